#include "ui/views/MQuestionWidget.h"

#include "generator/MQuestion.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

MQuestionWidget::MQuestionWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MQuestionWidget::sizeHint() const
{
    return QSize(m_trueRect.right - m_trueRect.left + 1, m_trueRect.bottom - m_trueRect.top + 1);
}

int MQuestionWidget::topPadding() const
{
    return MulDiv(2, m_nZoom, 100);
}

void MQuestionWidget::updateTrueRect()
{
    if (!m_pQuestion) {
        m_trueRect = CRect(0, 0, -1, -1);
        return;
    }
    m_trueRect = m_pQuestion->getTrueOutputRect(m_nZoom, false);
    m_trueRect.bottom += topPadding();
}

void MQuestionWidget::setQuestion(MQuestion* pQuestion)
{
    if (pQuestion == m_pQuestion)
        return;
    m_pQuestion = pQuestion;
    updateTrueRect();
    updateGeometry();
    update();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_nZoom)
        return;
    m_nZoom = zoom;
    updateTrueRect();
    updateGeometry();
    update();
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_pQuestion)
        return;
    DvPainter painter(this);
    prepareOutputPD(&painter, 0, m_nZoom / 100.0);
    CPoint origin(-m_trueRect.left, topPadding() - m_trueRect.top);
    DPtoLP(&painter, origin);
    m_pQuestion->DCOutputQuestion(&painter, origin, 0, 1, 0);
}

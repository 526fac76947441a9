#include "ui/views/MPresentationViewWidget.h"

#include <algorithm>

#include "foundation/CRect.h"
#include "generator/MExpQuestion.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"

namespace {

// Space between the directions and the question, and the ruled lines'
// spacing, in logical units.
constexpr int kDirectionsGap = 500;
constexpr int kLineStep = 650;

} // namespace

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent) : QWidget(parent) {}

void MPresentationViewWidget::setQuestion(MQuestion* pQuestion)
{
    m_pQuestion = pQuestion;
    update();
}

void MPresentationViewWidget::setPrintNumber(int printNumber)
{
    if ((printNumber != 0) == (m_bPrintNumber != 0))
        return;
    m_bPrintNumber = printNumber;
    update();
}

void MPresentationViewWidget::setDirections(CString directions)
{
    if (directions == m_strDirections)
        return;
    m_strDirections = directions;
    update();
}

void MPresentationViewWidget::setZoom(int zoom)
{
    if (zoom == m_nZoom)
        return;
    m_nZoom = zoom;
    update();
}

void MPresentationViewWidget::showLines(int show)
{
    if ((show != 0) == (m_bShowLines != 0))
        return;
    m_bShowLines = show;
    update();
}

void MPresentationViewWidget::showAnswers(int show)
{
    if ((show != 0) == (m_bShowAnswers != 0))
        return;
    m_bShowAnswers = show;
    update();
}

void MPresentationViewWidget::paintInto(DvPainter& painter, int w, int h)
{
    if (!m_pQuestion)
        return;
    prepareOutputPD(&painter, 0, m_nZoom / 100.0);
    int const W = DPtoLP(&painter, w);
    int const H = DPtoLP(&painter, h);

    int top = 0;
    if (!m_strDirections.IsEmpty()) {
        MMathList directions;
        directions.parseString(m_strDirections, W, &painter);
        CPoint at(0, 0);
        MTextSize const size = directions.PDOutput(&painter, at, 1);
        at = CPoint(0, -int(size.ascent()));
        directions.PDOutput(&painter, at, 0);
        top = -int(size.height() + kDirectionsGap);
    }

    m_pQuestion->showAnswer = m_bShowAnswers ? 1 : 0;
    m_pQuestion->resetSizeData();
    auto* expQuestion = dynamic_cast<MExpQuestion*>(m_pQuestion);
    bool const compact = expQuestion ? expQuestion->choicesArentTooWide(8000) : true;

    // Measured with the answers shown, so that showing them never moves the
    // question.
    int const shown = m_pQuestion->showAnswer;
    m_pQuestion->showAnswer = 1;
    CRect const ink = m_pQuestion->getTrueOutputRect(m_nZoom, compact);
    m_pQuestion->showAnswer = shown;
    m_pQuestion->resetSizeData();
    CPoint inkCorner(-ink.left, -ink.top);
    DPtoLP(&painter, inkCorner);

    CPoint origin(25, top + std::min(inkCorner.y, 0));
    CSize const used = m_pQuestion->DCOutputQuestion(&painter, origin, 0, m_bPrintNumber ? 1 : 0, compact ? 1 : 0);

    if (!m_bShowLines)
        return;
    QPen const saved = painter.pen();
    painter.setPen(QPen(QColor(0, 0, 255), 4));
    int const b = top - (used.cy - m_pQuestion->spaceTrailing);
    for (int y = b - 410; y >= -H; y -= kLineStep)
        painter.drawLine(QLineF(0, y, W, y));
    if (used.cy >= 1591 && b - 410 + 660 < top - kLineStep && W - used.cx >= 1951) {
        for (int k = 0; b + 250 + 660 * k < top - kLineStep; ++k) {
            int const y = b + 240 + kLineStep * k;
            painter.drawLine(QLineF(used.cx, y, W, y));
        }
    }
    painter.setPen(saved);
}

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    DvPainter painter(this);
    paintInto(painter, width(), height());
}

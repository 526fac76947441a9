#include "ui/views/MPreviewWidget.h"

#include <QVBoxLayout>

#include <algorithm>

#include "ui/views/MQuestionWidget.h"

MPreviewWidget::MPreviewWidget(QWidget* parent)
    : MLightBackgroundFrame(parent, AlwaysLight), m_pLayout(new QVBoxLayout(this))
{
    setFrameShape(QFrame::StyledPanel);
    m_pLayout->setSpacing(8);
    m_pLayout->setContentsMargins(10, 8, 10, 10);
}

void MPreviewWidget::addWidget(MQuestionWidget* pWidget)
{
    if (!pWidget || m_widgets.contains(pWidget))
        return;
    m_widgets.append(pWidget);
    m_pLayout->addWidget(pWidget, 0);
}

void MPreviewWidget::setQuestion(int index, MQuestion* pQuestion)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    m_widgets[index]->setQuestion(pQuestion);
}

QSize MPreviewWidget::sizeQuestions(int count) const
{
    QMargins const m = m_pLayout->contentsMargins();
    int const n = std::min<int>(count, m_widgets.size());
    if (count < 1)
        return QSize(m.left() + m.right(), m.top() + (m_widgets.isEmpty() ? m.bottom() : 0));
    int width = 0;
    int height = m.top();
    for (int i = 0; i < n; ++i) {
        QSize const hint = m_widgets[i]->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height() + (i > 0 ? m_pLayout->spacing() : 0);
    }
    if (count == m_widgets.size())
        height += m.bottom();
    return QSize(m.left() + m.right() + std::max(width, 0), height);
}

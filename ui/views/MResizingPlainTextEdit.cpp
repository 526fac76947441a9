#include "ui/views/MResizingPlainTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_lineSpacing(QFontMetrics(font()).lineSpacing())
    , m_frameOverhead(height() - viewport()->height())
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    docSizeChanged();
}

void MResizingPlainTextEdit::setMinNumLines(int lines)
{
    if (lines == m_minLines)
        return;
    m_minLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaxNumLines(int lines)
{
    if (lines == m_maxLines)
        return;
    m_maxLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::docSizeChanged()
{
    // A plain-text layout gives its height in lines.
    double const lines = std::round(document()->documentLayout()->documentSize().height());
    m_visibleLines = std::max(m_minLines, std::min(int(lines), m_maxLines));
    double const margins = 2 * document()->documentMargin();
    int const height = int(std::trunc(m_frameOverhead + margins + double(m_lineSpacing) * m_visibleLines + 1));
    if (height != m_height) {
        m_height = height;
        updateGeometry();
    }
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    return QSize(QPlainTextEdit::sizeHint().width(), m_height);
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}

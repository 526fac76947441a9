#include "ui/views/MMathTextSyntaxHighlighter.h"

#include <QColor>

#include <algorithm>

#include "app/MGlobalObject.h"

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_format.setFontWeight(QFont::Bold);
    m_format.setForeground(g.useDarkTheme() ? QColor(0, 172, 236) : QColor(0, 105, 180));
}

void MMathTextSyntaxHighlighter::highlightBlock(QString const& text)
{
    int depth = std::max(previousBlockState(), 0);
    int start = 0;
    qsizetype const n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar const c = text[i];
        if (c == u']') {
            // A stray closing bracket leaves the depth at 0 and marks nothing.
            if (depth > 0 && --depth == 0)
                setFormat(start, int(i) + 1 - start, m_format);
        } else if (c == u'[' && (i == 0 || text[i - 1] != u'\\')) {
            if (depth == 0)
                start = int(i);
            ++depth;
        }
    }
    if (depth > 0)
        setFormat(start, int(n) - start, m_format);
    setCurrentBlockState(depth);
}

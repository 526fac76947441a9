// Marks math in typed text: everything between matching top-level square
// brackets, brackets included, in bold and a theme colour. A block that
// stays open carries on into the next line.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

    QTextCharFormat const& mathFormat() const { return m_format; }

protected:
    void highlightBlock(QString const& text) override;

private:
    QTextCharFormat m_format;
};

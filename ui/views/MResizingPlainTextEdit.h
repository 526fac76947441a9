// A plain-text edit whose height follows its number of lines, between a
// minimum and a maximum number of visible lines.
#pragma once

#include <QPlainTextEdit>

class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    // The minimum wins when it exceeds the maximum.
    void setMinNumLines(int lines);
    void setMaxNumLines(int lines);
    int visibleLines() const { return m_visibleLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void docSizeChanged();

private:
    int m_lineSpacing;
    int m_frameOverhead;
    int m_minLines = 1;
    int m_maxLines = 4;
    int m_visibleLines = 0;
    int m_height = -1;
};

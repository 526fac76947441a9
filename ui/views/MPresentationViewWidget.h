// One question of the presentation view: optional directions above it,
// optional answers and optional ruled answer lines below and beside it.
#pragma once

#include <QWidget>

#include "foundation/CString.h"

class DvPainter;
class MQuestion;

class MPresentationViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    // Draws into any painter, for an area of w x h pixels; nothing without a
    // question.
    void paintInto(DvPainter& painter, int w, int h);

    MQuestion* question() const { return m_pQuestion; }
    int zoom() const { return m_nZoom; }

public slots:
    void setQuestion(MQuestion* pQuestion);
    void setPrintNumber(int printNumber);
    void setDirections(CString directions);
    void setZoom(int zoom);
    void showLines(int show);
    void showAnswers(int show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MQuestion* m_pQuestion = nullptr;
    int m_nZoom = 100;
    int m_bPrintNumber = 1;
    CString m_strDirections;
    int m_bShowLines = 0;
    int m_bShowAnswers = 0;
};

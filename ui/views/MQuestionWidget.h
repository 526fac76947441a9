// One question drawn at a zoom, exactly as large as the area it inks, so
// that a stack of them shows samples without gaps or clipping.
#pragma once

#include <QWidget>

#include "foundation/CRect.h"

class MQuestion;

class MQuestionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MQuestionWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    MQuestion* question() const { return m_pQuestion; }
    int zoom() const { return m_nZoom; }
    CRect trueRect() const { return m_trueRect; }
    // The blank above the ink: 2 pixels at 100 %.
    int topPadding() const;
    // Re-measures the ink without asking the layout again.
    void updateTrueRect();

public slots:
    void setQuestion(MQuestion* pQuestion);
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nZoom = 100;
    CRect m_trueRect{0, 0, -1, -1};
    MQuestion* m_pQuestion = nullptr;
};

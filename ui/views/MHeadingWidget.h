// A strip of a page with the worksheet heading at its printed size, over a
// grey gradient with a soft shadow: the heading dialog's preview.
#pragma once

#include <QFrame>

class DvPainter;
class MHeading;

class MHeadingWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MHeadingWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Draws into any painter, for an area of w x h pixels.
    void paintInto(DvPainter& painter, int w, int h);

    MHeading* heading() const { return m_pHeading; }

public slots:
    void setHeading(MHeading* pHeading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_pHeading = nullptr;
};

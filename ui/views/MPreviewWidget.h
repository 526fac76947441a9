// The paper-coloured panel of an options dialog's preview: sample question
// widgets stacked top to bottom.
#pragma once

#include <QList>

#include "ui/views/MLightBackgroundFrame.h"

class MQuestion;
class MQuestionWidget;
class QVBoxLayout;

class MPreviewWidget : public MLightBackgroundFrame
{
    Q_OBJECT
public:
    explicit MPreviewWidget(QWidget* parent = nullptr);

    QVBoxLayout* boxLayout() const { return m_pLayout; }
    QList<MQuestionWidget*> const& questionWidgets() const { return m_widgets; }
    // The size that shows the first count widgets whole; the bottom margin
    // only counts once every widget is shown.
    QSize sizeQuestions(int count) const;

public slots:
    void addWidget(MQuestionWidget* pWidget);
    // Null clears the widget; an index outside the list does nothing.
    void setQuestion(int index, MQuestion* pQuestion);

private:
    QVBoxLayout* m_pLayout;
    QList<MQuestionWidget*> m_widgets;
};

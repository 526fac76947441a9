// "Change Assignment Length": asks for the total number of questions the
// assignment is to have; OK stays disabled until the total is in range.
#pragma once

#include "forms/DvForm.h"
#include "ui/views/DvButtonBox.h"
#include "ui/views/MFixedSizeDialog.h"

#include "app/ColorScheme.h"

class QIntValidator;

class MQueryNumQuestionsDlg : public MFixedSizeDialog, public DvFormHost
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent = nullptr);
    ~MQueryNumQuestionsDlg() override;

    // Arguments in this order: minimum, current, maximum.
    void setMinMaxCur(int minimum, int current, int maximum);
    // The number in the field; 0 when it is none.
    int getNumDesired() const;

    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvButtonBox m_buttonBox{QStringLiteral("buttonBox")};
    DvLabel* m_label = nullptr;
    DvLineEdit* m_numQuestions = nullptr;
    DvLabel* m_errorMsg = nullptr;

public slots:
    void on_numQuestions_textChanged(QString const& text);
    void updateColors(MColorScheme scheme);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildWidgets();

    QIntValidator* m_validator;
    bool m_showMinimum = false;
};

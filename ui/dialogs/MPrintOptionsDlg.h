// "Printing Options": what to print (assignment, answers or both), how the
// answers are printed, how many versions and how each further version
// differs. The choices are remembered in the settings group "PrintOptions"
// on OK only; the number of versions and "Save each new version" never are.
#pragma once

#include "document/MAnswerFormat.h"
#include "forms/DvForm.h"
#include "ui/views/DvButtonBox.h"
#include "ui/views/MFixedSizeDialog.h"

class MPrintOptionsDlg : public MFixedSizeDialog, public DvFormHost
{
    Q_OBJECT

public:
    explicit MPrintOptionsDlg(QWidget* parent = nullptr);
    ~MPrintOptionsDlg() override;

    // 1 when the field holds no number.
    int getNumVersions() const;
    MAnswerFormat::Type getAnswerFormat() const;
    bool doPrintAssignment() const;
    bool doSaveNewVersions() const;
    // 1 regenerate, 2 scramble choices, 4/8/16 scramble questions within
    // each set / by directions / across the entire assignment.
    int getVariationMethod() const;

    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvButtonBox m_buttonBox{QStringLiteral("buttonBox")};
    DvComboBox* m_toPrint = nullptr;
    DvComboBox* m_ansFormat = nullptr;
    DvLineEdit* m_numVersions = nullptr;
    DvGroupBox* m_variationBox = nullptr;
    DvCheckBox* m_scrambleChoices = nullptr;
    DvCheckBox* m_scrambleQuestions = nullptr;
    DvComboBox* m_scrambleType = nullptr;
    DvCheckBox* m_regenQuestions = nullptr;
    DvCheckBox* m_saveVersions = nullptr;

public slots:
    void on_numVersions_textChanged(QString const& text);
    void on_toPrint_currentIndexChanged(int index);
    void loadOptions();
    void storeOptions();

private:
    void buildWidgets();
};

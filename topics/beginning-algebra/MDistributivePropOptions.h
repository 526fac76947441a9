// MDistributivePropOptions: the options dialog of the distributive-property
// question type. Besides the controls every options dialog has, it offers
// the size of the numbers with a read-out of their bound, the number
// format, three switches about the distributed factor and the complexity of
// the problems. Made and used on the GUI thread only.
#pragma once

#include "forms/DvForm.h"
#include "generator/MQueryOptions.h"
#include "topics/beginning-algebra/MDistributivePropOptionsRecord.h"

class MDistributivePropOptions;
class Ui_MDistributivePropOptions;

namespace DvUi::Tolmar {

// The dialog's form and typed handles to its nodes; the designer widgets
// when they exist.
class MDistributivePropOptions
{
public:
    MDistributivePropOptions() = default;
    ~MDistributivePropOptions();
    MDistributivePropOptions(MDistributivePropOptions const&) = delete;
    MDistributivePropOptions& operator=(MDistributivePropOptions const&) = delete;

    void buildForm();

    // Creates the designer widgets on a dialog and binds the form to them,
    // and deletes them again.
    struct QtBacking
    {
        void (*create)(QDialog* dialog, MDistributivePropOptions* view);
        void (*destroy)(Ui_MDistributivePropOptions* ui);
    };
    static QtBacking const& qtBacking();

    DvLabel* numQuestionsLabel = nullptr;
    DvLineEdit* quantity = nullptr;
    DvPushButton* ok = nullptr;
    DvPushButton* addContinue = nullptr;
    DvPushButton* cancel = nullptr;
    DvGroupBox* presetsGroup = nullptr;
    DvPushButton* easy = nullptr;
    DvPushButton* medium = nullptr;
    DvPushButton* hard = nullptr;
    DvGroupBox* typeGroup = nullptr;
    DvRadioButton* freeResponse = nullptr;
    DvRadioButton* multipleChoice = nullptr;
    DvGroupBox* groupBox_Options = nullptr;
    DvLabel* label_3 = nullptr;
    DvLabel* rangeLabel = nullptr;
    DvSlider* numRange = nullptr;
    DvGroupBox* groupBox_Number_Format = nullptr;
    DvRadioButton* IDC_INTEGERS = nullptr;
    DvRadioButton* IDC_FRACTIONS = nullptr;
    DvRadioButton* IDC_DECIMALS = nullptr;
    DvCheckBox* IDC_DISTVAR = nullptr;
    DvCheckBox* IDC_LEFTONLY = nullptr;
    DvCheckBox* IDC_NEG = nullptr;
    DvGroupBox* groupBox_Complexity = nullptr;
    DvRadioButton* IDC_ADDLIKETERMS = nullptr;
    DvRadioButton* IDC_DISTONE = nullptr;
    DvRadioButton* IDC_DISTANDADD = nullptr;
    DvRadioButton* IDC_DISTTWO = nullptr;
    DvLineEdit* directions = nullptr;

    DvForm form;
    ::MDistributivePropOptions* dialog = nullptr;
    Ui_MDistributivePropOptions* ui = nullptr;
};

} // namespace DvUi::Tolmar

class MDistributivePropOptions : public MQueryOptions
{
    Q_OBJECT
public:
    explicit MDistributivePropOptions(QWidget* parent);
    ~MDistributivePropOptions() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    DvUi::Tolmar::MDistributivePropOptions* view() const { return m_view; }

    // The dialog's copy of the options: what the controls show, and what
    // the samples and every generation read.
    MDistributivePropOptionsRecord m_options;

public slots:
    void optionsChanged() override;

private:
    DvUi::Tolmar::MDistributivePropOptions* m_view = nullptr;
};

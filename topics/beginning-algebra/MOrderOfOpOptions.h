// MOrderOfOpOptions: the options dialog of the order-of-operations question
// type. Besides the controls every options dialog has, it offers the size
// of the numbers with a read-out of their range, the number format,
// avoiding negatives, absolute values, parentheses around negatives, the
// notation of products and quotients, numeric or algebraic problems and the
// number of operations. Made and used on the GUI thread only.
#pragma once

#include "forms/DvForm.h"
#include "generator/MQueryOptions.h"
#include "topics/beginning-algebra/MOrderOfOpOptionsRecord.h"

class MOrderOfOpOptions;
class Ui_MOrderOfOpOptions;

namespace DvUi::Tolmar {

// The dialog's form and typed handles to its nodes; the designer widgets
// when they exist.
class MOrderOfOpOptions
{
public:
    MOrderOfOpOptions() = default;
    ~MOrderOfOpOptions();
    MOrderOfOpOptions(MOrderOfOpOptions const&) = delete;
    MOrderOfOpOptions& operator=(MOrderOfOpOptions const&) = delete;

    void buildForm();

    // Creates the designer widgets on a dialog and binds the form to them,
    // and deletes them again.
    struct QtBacking
    {
        void (*create)(QDialog* dialog, MOrderOfOpOptions* view);
        void (*destroy)(Ui_MOrderOfOpOptions* ui);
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
    DvLabel* label_1 = nullptr;
    DvLabel* rangeLabel = nullptr;
    DvSlider* numRange = nullptr;
    DvGroupBox* groupBox_Number_Format = nullptr;
    DvRadioButton* IDC_INTEGERS = nullptr;
    DvRadioButton* IDC_FRACTIONS = nullptr;
    DvRadioButton* IDC_DECIMALS = nullptr;
    DvCheckBox* IDC_NONEG = nullptr;
    DvCheckBox* IDC_USEABS = nullptr;
    DvCheckBox* IDC_USEPAREN = nullptr;
    DvGroupBox* groupBox_Multiplication = nullptr;
    DvRadioButton* IDC_MULTX = nullptr;
    DvRadioButton* IDC_MULTPAREN = nullptr;
    DvRadioButton* IDC_MULTDOT = nullptr;
    DvGroupBox* groupBox_Division = nullptr;
    DvRadioButton* IDC_DIVLINE = nullptr;
    DvRadioButton* IDC_DIVSIGN = nullptr;
    DvGroupBox* groupBox_Complexity = nullptr;
    DvRadioButton* IDC_NUMERIC = nullptr;
    DvRadioButton* IDC_ALGEBRAIC = nullptr;
    DvGroupBox* groupBox_Number_of_Operations = nullptr;
    DvRadioButton* IDC_NUMOP2 = nullptr;
    DvRadioButton* IDC_NUMOP5 = nullptr;
    DvRadioButton* IDC_NUMOP3 = nullptr;
    DvRadioButton* IDC_NUMOP6 = nullptr;
    DvRadioButton* IDC_NUMOP4 = nullptr;
    DvRadioButton* IDC_NUMOP7 = nullptr;
    DvLineEdit* directions = nullptr;

    DvForm form;
    ::MOrderOfOpOptions* dialog = nullptr;
    Ui_MOrderOfOpOptions* ui = nullptr;
};

} // namespace DvUi::Tolmar

class MOrderOfOpOptions : public MQueryOptions
{
    Q_OBJECT
public:
    explicit MOrderOfOpOptions(QWidget* parent);
    ~MOrderOfOpOptions() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    DvUi::Tolmar::MOrderOfOpOptions* view() const { return m_view; }

    // The dialog's copy of the options: what the controls show, and what
    // the samples and every generation read.
    MOrderOfOpOptionsRecord m_options;

public slots:
    void optionsChanged() override;

private:
    DvUi::Tolmar::MOrderOfOpOptions* m_view = nullptr;
};

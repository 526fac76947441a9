// MOrderOfOpOptions: the options dialog of the order-of-operations question
// type. Besides the controls every options dialog has, it offers the size
// of the numbers with a read-out of their range, the number format,
// avoiding negatives, absolute values, parentheses around negatives, the
// notation of products and quotients, numeric or algebraic problems and the
// number of operations. Made and used on the GUI thread only.
#pragma once

#include "generator/MOptionsFormView.h"
#include "generator/MRecordOptionsDialog.h"
#include "topics/beginning-algebra/MOrderOfOpOptionsRecord.h"

class Ui_MOrderOfOpOptions;

namespace DvUi::Tolmar {

// The dialog's own form nodes; the designer widgets when they exist.
class MOrderOfOpOptions : public MOptionsFormView
{
public:
    ~MOrderOfOpOptions() override;

    void buildForm() override;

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

    Ui_MOrderOfOpOptions* ui = nullptr;

private:
    void createWidgets(QDialog* dialog) override;
};

} // namespace DvUi::Tolmar

class MOrderOfOpOptions
    : public MRecordOptionsDialog<MOrderOfOpOptionsRecord, DvUi::Tolmar::MOrderOfOpOptions>
{
    Q_OBJECT
public:
    explicit MOrderOfOpOptions(QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;

public slots:
    void optionsChanged() override;
};

// MDistributivePropOptions: the options dialog of the distributive-property
// question type. Besides the controls every options dialog has, it offers
// the size of the numbers with a read-out of their bound, the number
// format, three switches about the distributed factor and the complexity of
// the problems. Made and used on the GUI thread only.
#pragma once

#include "generator/MOptionsFormView.h"
#include "generator/MRecordOptionsDialog.h"
#include "topics/beginning-algebra/MDistributivePropOptionsRecord.h"

class Ui_MDistributivePropOptions;

namespace DvUi::Tolmar {

// The dialog's own form nodes; the designer widgets when they exist.
class MDistributivePropOptions : public MOptionsFormView
{
public:
    ~MDistributivePropOptions() override;

    void buildForm() override;

    DvCheckBox* IDC_DISTVAR = nullptr;
    DvCheckBox* IDC_LEFTONLY = nullptr;
    DvCheckBox* IDC_NEG = nullptr;
    DvGroupBox* groupBox_Complexity = nullptr;
    DvRadioButton* IDC_ADDLIKETERMS = nullptr;
    DvRadioButton* IDC_DISTONE = nullptr;
    DvRadioButton* IDC_DISTANDADD = nullptr;
    DvRadioButton* IDC_DISTTWO = nullptr;

    Ui_MDistributivePropOptions* ui = nullptr;

private:
    void createWidgets(QDialog* dialog) override;
};

} // namespace DvUi::Tolmar

class MDistributivePropOptions
    : public MRecordOptionsDialog<MDistributivePropOptionsRecord,
                                  DvUi::Tolmar::MDistributivePropOptions>
{
    Q_OBJECT
public:
    explicit MDistributivePropOptions(QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;

public slots:
    void optionsChanged() override;
};

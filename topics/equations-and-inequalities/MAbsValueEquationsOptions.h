// The options dialog of "Absolute value equations": number size and format,
// operations inside and outside the bars, special cases, and two ways of
// writing steps.
#pragma once

#include <memory>

#include "generator/MOptionsFormView.h"
#include "generator/MRecordOptionsDialog.h"

class Ui_MAbsValueEquationsOptions;

// The option record, kept twice: the set's saved copy and the dialog's
// working copy.
struct MAbsValueEquationsRecord
{
    int questionType = 0;
    int numberSize = 7;
    int numberFormat = 0;
    int numInside = 1;
    int numOutside = 0;
    int includeSpecialCases = 0;
    int subtractFromAsOneStep = 0;
    int divisionFirst = 1;

    // A document can hold values the dialog never produces.
    void clampToDialogRanges();
    // The number size of the slider; 13 for a position off the slider.
    int range() const;
    bool operator==(MAbsValueEquationsRecord const&) const = default;
};

namespace DvUi::Tolmar {
// The dialog's form model.
class MAbsValueEquationsOptions : public MFormView
{
public:
    ~MAbsValueEquationsOptions() override;
    void buildForm() override;

private:
    void createWidgets(QDialog* dialog) override;
    std::unique_ptr<Ui_MAbsValueEquationsOptions> m_ui;
};
} // namespace DvUi::Tolmar

class MAbsValueEquationsOptions : public MFormOptionsDialog<DvUi::Tolmar::MAbsValueEquationsOptions>
{
    Q_OBJECT
public:
    explicit MAbsValueEquationsOptions(QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

    MAbsValueEquationsRecord m_record;
};

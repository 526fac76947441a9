// The options dialog of "Multi-step equations": number size and format, the
// side that holds the variable, how much distributing, one or both sides,
// and whether identities and contradictions may occur.
#pragma once

#include <memory>

#include "generator/MOptionsFormView.h"
#include "generator/MRecordOptionsDialog.h"

class Ui_MMultiStepEquationsOptions;

// The option record, kept twice: the set's saved copy and the dialog's
// working copy.
struct MMultiStepEquationsRecord
{
    int questionType = 0;
    int numberSize = 5;
    int numberFormat = 0;
    int variableSide = 2;
    int distributeCount = 1;
    int bothSides = 0;
    int includeIdentities = 1;

    // A document can hold values the dialog never produces.
    void clampToDialogRanges();
    // r of the "Size of numbers:" slider; 13 for a position off the slider.
    int range() const;
    bool operator==(MMultiStepEquationsRecord const&) const = default;
};

namespace DvUi::Tolmar {
// The dialog's form model.
class MMultiStepEquationsOptions : public MFormView
{
public:
    ~MMultiStepEquationsOptions() override;
    void buildForm() override;

private:
    void createWidgets(QDialog* dialog) override;
    std::unique_ptr<Ui_MMultiStepEquationsOptions> m_ui;
};
} // namespace DvUi::Tolmar

class MMultiStepEquationsOptions : public MFormOptionsDialog<DvUi::Tolmar::MMultiStepEquationsOptions>
{
    Q_OBJECT
public:
    explicit MMultiStepEquationsOptions(QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

    MMultiStepEquationsRecord m_record;
};

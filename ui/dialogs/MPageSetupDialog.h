// "Page Setup": paper size, orientation and the four margins of the open
// document, the margins in inches or centimetres as remembered.
#pragma once

#include <QPageLayout>
#include <QPageSize>

#include "forms/DvForm.h"
#include "ui/dialogs/MarginUnits.h"
#include "ui/views/DvButtonBox.h"
#include "ui/views/MFixedSizeDialog.h"

class CRect;

class MPageSetupDialog : public MFixedSizeDialog, public DvFormHost
{
    Q_OBJECT

public:
    struct Margins
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit MPageSetupDialog(QWidget* parent = nullptr);
    // Stores the units, accepted or not.
    ~MPageSetupDialog() override;

    // In twips.
    void setMargins(double left, double top, double right, double bottom);
    Margins getMargins() const;
    // Rounded to whole twips, half away from zero.
    CRect getRoundedMargins() const;
    void setOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation getOrientation() const;
    void setPageSizeId(QPageSize::PageSizeId id);
    QPageSize::PageSizeId getPageSizeId() const;

    // Refuses margins that leave less than an inch to print.
    void accept() override;
    bool marginsLeaveRoom() const;

    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvButtonBox m_buttonBox{QStringLiteral("buttonBox")};
    DvComboBox* m_paperSize = nullptr;
    DvComboBox* m_pageOrientation = nullptr;
    DvComboBox* m_unitsCombo = nullptr;
    DvDoubleSpinBox* m_leftMargin = nullptr;
    DvDoubleSpinBox* m_topMargin = nullptr;
    DvDoubleSpinBox* m_rightMargin = nullptr;
    DvDoubleSpinBox* m_bottomMargin = nullptr;

public slots:
    void on_pageOrientation_currentIndexChanged(int);
    void on_unitsCombo_currentIndexChanged(int);

private:
    void buildWidgets();
    MarginUnits::Boxes boxes() const;
    // The unit the boxes show now; tracked so a change converts from it.
    int m_shownUnits = 0;
};

// The warning shown when margins leave no room; shared with the preferences.
QString marginsTooLargeText();

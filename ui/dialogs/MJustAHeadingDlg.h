// "Not a Topic": the item activated in the topic list is only a heading.
// Accepting it with "Don't show this again" checked switches the notice off.
#pragma once

#include <memory>

#include "forms/DvForm.h"
#include "ui/views/DvButtonBox.h"
#include "ui/views/MFixedSizeDialog.h"

class MJustAHeadingDlg;

namespace DvUi::QtLayer {

// The notice's form and handles to its nodes; the widgets when they exist.
class MJustAHeadingDlg
{
public:
    MJustAHeadingDlg() = default;
    ~MJustAHeadingDlg();
    MJustAHeadingDlg(MJustAHeadingDlg const&) = delete;
    MJustAHeadingDlg& operator=(MJustAHeadingDlg const&) = delete;

    void buildForm();
    // Builds the form, registers it for the dialog and, when widgets are in
    // use, makes them and binds the nodes to them.
    void setupUi(QDialog* dialog);

    DvWidget* label = nullptr;
    DvWidget* dontShowAgain = nullptr;
    // Only its OK node is bound: the box has no Cancel button.
    std::unique_ptr<DvButtonBox> buttonBox;

    DvForm form;
    QDialog* dialog = nullptr;
};

} // namespace DvUi::QtLayer

class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent = nullptr);
    ~MJustAHeadingDlg() override;

    DvUi::QtLayer::MJustAHeadingDlg* view() const { return m_view; }

public slots:
    void dialogAccepted();

private:
    DvUi::QtLayer::MJustAHeadingDlg* m_view;
};

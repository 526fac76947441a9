// "Change Directions": the user retypes a question set's directions and sees
// them typeset while typing. The text lives in the form node
// "plainTextEdit", so the dialog works the same with or without widgets.
#pragma once

#include <QDialog>

#include <memory>

#include "forms/DvForm.h"
#include "foundation/CString.h"
#include "ui/views/DvButtonBox.h"

class MChangeDirectionsDlg;
class MMathListWidget;
class MSystemWatcher;
class QDialogButtonBox;

namespace DvUi::QtLayer {

// The dialog's form, its nodes, its button box and the preview widget.
class MChangeDirectionsDlg
{
public:
    MChangeDirectionsDlg() = default;
    ~MChangeDirectionsDlg();
    MChangeDirectionsDlg(MChangeDirectionsDlg const&) = delete;
    MChangeDirectionsDlg& operator=(MChangeDirectionsDlg const&) = delete;

    void buildForm();
    void setupUi(QDialog* dialog);

    DvWidget* label = nullptr;
    DvWidget* plainTextEdit = nullptr;
    DvWidget* label_2 = nullptr;
    std::unique_ptr<DvButtonBox> buttonBox;
    MMathListWidget* preview = nullptr;

    DvForm form;
    QDialog* dialog = nullptr;
};

} // namespace DvUi::QtLayer

class MChangeDirectionsDlg : public QDialog, public DvFormHost
{
    Q_OBJECT

public:
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr);
    ~MChangeDirectionsDlg() override;

    // Only a different text touches the edit and the preview.
    void setDirections(CString const& text);
    void updatePreview(CString const& text);
    void dvWidgetChanged(DvWidget* node, bool clicked) override;
    MMathListWidget* dvPreview() const;
    DvUi::QtLayer::MChangeDirectionsDlg* view() const { return m_view; }
    // 0x00BBGGRR
    unsigned textColor() const { return m_textColor; }

    // Set by setDirections; the edited text once the dialog is accepted.
    CString directions;

public slots:
    void on_plainTextEdit_textChanged();
    void dialogAccepted();
    void updateForDarkLightMode();

private:
    CString editText() const;

    DvUi::QtLayer::MChangeDirectionsDlg* m_view;
    MSystemWatcher* m_watcher;
    unsigned m_textColor = 0;
};

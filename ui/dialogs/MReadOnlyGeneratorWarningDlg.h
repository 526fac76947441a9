// "Read-Only Questions": some question sets of a loaded assignment cannot be
// regenerated. Accepting with "Don't show this again" switches it off.
#pragma once

#include "ui/views/MFixedSizeDialog.h"

class QCheckBox;
class QDialogButtonBox;

class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorWarningDlg() override;

    QCheckBox* dontShowAgain() const { return m_dontShowAgain; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    QCheckBox* m_dontShowAgain;
    QDialogButtonBox* m_buttonBox;
};

class MDocument;
// Shows the notice once when the document holds a read-only question set and
// the preference asks for it; for files just opened or merged.
void showReadOnlyNoticeIfNeeded(MDocument const& document, QWidget* parent);

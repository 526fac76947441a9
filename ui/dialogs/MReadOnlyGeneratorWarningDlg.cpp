#include "ui/dialogs/MReadOnlyGeneratorWarningDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/MGlobalObject.h"
#include "generator/MReadOnlyGenerator.h"

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_dontShowAgain(new QCheckBox(this)), m_buttonBox(new QDialogButtonBox(this))
{
    setObjectName(QStringLiteral("MReadOnlyGeneratorWarningDlg"));
    setWindowTitle(tr("Read-Only Questions"));
    auto* layout = new QVBoxLayout(this);
    auto addLabel = [&](char const* name, QString const& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(label);
        layout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    };
    addLabel("label", tr("Some questions in this assignment are from a different program, or a newer version "
                         "of this program.  You will be able to move, delete, and toggle them between free "
                         "response and multiple choice, but you will not be able to regenerate them."));
    addLabel("label_2", tr("This is indicated by text like [Quenx] in front of the question set's description."));
    m_dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    m_dontShowAgain->setText(tr("Don't show this again"));
    m_dontShowAgain->setChecked(true);
    layout->addWidget(m_dontShowAgain);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(this, &QDialog::accepted, this, &MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted);
    resize(420, sizeHint().height());
}

MReadOnlyGeneratorWarningDlg::~MReadOnlyGeneratorWarningDlg() = default;

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    int const wanted = m_dontShowAgain->isChecked() ? 0 : 1;
    if (wanted != g.m_prefs.m_showReadOnlyNotice) {
        g.m_prefs.m_showReadOnlyNotice = wanted;
        g.m_prefs.store();
    }
}

void showReadOnlyNoticeIfNeeded(MDocument const& document, QWidget* parent)
{
    if (!g.m_prefs.m_showReadOnlyNotice)
        return;
    for (CPtrList::Node* n = document.generators.m_head; n; n = n->next) {
        if (dynamic_cast<MReadOnlyGenerator*>(static_cast<MGenerator*>(n->item))) {
            MReadOnlyGeneratorWarningDlg dialog(parent);
            dialog.exec();
            return;
        }
    }
}

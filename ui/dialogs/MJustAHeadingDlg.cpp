#include "ui/dialogs/MJustAHeadingDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "app/MGlobalObject.h"

namespace {

QString trDlg(char const* text)
{
    return QCoreApplication::translate("MJustAHeadingDlg", text);
}

char const kLabelText[] = "What you selected is just a heading.  Please select a topic below this heading "
                          "to generate questions.";

} // namespace

namespace DvUi::QtLayer {

MJustAHeadingDlg::~MJustAHeadingDlg()
{
    if (dialog)
        dv_unregisterForm(dialog);
}

void MJustAHeadingDlg::buildForm()
{
    form.m_title = trDlg("Not a Topic");
    form.m_className = "MJustAHeadingDlg";
    form.m_root.m_name = "MJustAHeadingDlg";
    form.m_root.m_ordered = true;
    DvWidget* box = form.m_root.addChild(new DvWidget(DvWidget::VBox));
    box->m_spacing = 8;
    label = box->addChild(new DvWidget(DvWidget::Label, "label"));
    label->setText(trDlg(kLabelText));
    label->setWordWrap(true);
    box->addChild(new DvWidget(DvWidget::Stretch));
    dontShowAgain = box->addChild(new DvWidget(DvWidget::CheckBox, "dontShowAgain"));
    dontShowAgain->setText(trDlg("Don't show this again"));
    dontShowAgain->setChecked(true);
}

void MJustAHeadingDlg::setupUi(QDialog* host)
{
    dialog = host;
    buildForm();
    dv_registerForm(dialog, &form);
    buttonBox = std::make_unique<DvButtonBox>(QStringLiteral("buttonBox"));
    if (dv_uiMode() != DvUiMode::Widgets)
        return;

    dialog->setObjectName("MJustAHeadingDlg");
    dialog->resize(400, 118);
    dialog->setWindowTitle(trDlg("Not a Topic"));
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(8);
    auto* text = new QLabel(dialog);
    text->setObjectName("label");
    text->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    text->setText(trDlg(kLabelText));
    layout->addWidget(text);
    layout->addItem(new QSpacerItem(380, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* check = new QCheckBox(dialog);
    check->setObjectName("dontShowAgain");
    check->setText(trDlg("Don't show this again"));
    check->setChecked(true);
    layout->addWidget(check);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, dialog);
    buttons->setObjectName("buttonBox");
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    form.bindTo(dialog);
    buttonBox->bind(buttons);
}

} // namespace DvUi::QtLayer

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_view(new DvUi::QtLayer::MJustAHeadingDlg)
{
    m_view->setupUi(this);
    connect(this, &QDialog::accepted, this, &MJustAHeadingDlg::dialogAccepted);
    resize(sizeHint());
}

MJustAHeadingDlg::~MJustAHeadingDlg()
{
    delete m_view;
}

void MJustAHeadingDlg::dialogAccepted()
{
    bool const checked = m_view->dontShowAgain->isChecked();
    int& warn = g.m_prefs.m_warnOnHeadingClick;
    bool changed = false;
    if (checked && warn != 0) {
        warn = 0;
        changed = true;
    } else if (!checked && warn == 0) {
        warn = 1;
        changed = true;
    }
    if (changed)
        g.m_prefs.store();
}

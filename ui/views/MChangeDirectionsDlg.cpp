#include "ui/views/MChangeDirectionsDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "ui/views/MMathListWidget.h"
#include "ui/views/MSystemWatcher.h"

namespace {

QString trDlg(char const* text)
{
    return QCoreApplication::translate("MChangeDirectionsDlg", text);
}

// 0x00BBGGRR, the colour form of the typesetting code.
unsigned toColorRef(QColor const& color)
{
    return unsigned(color.red()) | unsigned(color.green()) << 8 | unsigned(color.blue()) << 16;
}

} // namespace

namespace DvUi::QtLayer {

MChangeDirectionsDlg::~MChangeDirectionsDlg()
{
    if (dialog)
        dv_unregisterForm(dialog);
}

void MChangeDirectionsDlg::buildForm()
{
    form.m_title = trDlg("Change Directions");
    form.m_className = "MChangeDirectionsDlg";
    form.m_root.m_name = "MChangeDirectionsDlg";
    form.m_root.m_ordered = true;
    DvWidget* box = form.m_root.addChild(new DvWidget(DvWidget::VBox));
    box->m_spacing = 6;
    label = box->addChild(new DvWidget(DvWidget::Label, "label"));
    label->setText(trDlg("Directions:"));
    plainTextEdit = box->addChild(new DvWidget(DvWidget::PlainTextEdit, "plainTextEdit"));
    plainTextEdit->setAccessibleName(trDlg("Directions"));
    plainTextEdit->m_grow = true;
    label_2 = box->addChild(new DvWidget(DvWidget::Label, "label_2"));
    label_2->setText(trDlg("Preview:"));
}

void MChangeDirectionsDlg::setupUi(QDialog* host)
{
    dialog = host;
    buildForm();
    dv_registerForm(dialog, &form);
    buttonBox = std::make_unique<DvButtonBox>(QStringLiteral("buttonBox"));
    if (dv_uiMode() == DvUiMode::Widgets) {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MChangeDirectionsDlg");
        dialog->resize(637, 179);
        dialog->setWindowTitle(trDlg("Change Directions"));
        auto* layout = new QVBoxLayout(dialog);
        layout->setObjectName("verticalLayout");
        auto* first = new QLabel(trDlg("Directions:"), dialog);
        first->setObjectName("label");
        layout->addWidget(first);
        auto* edit = new QPlainTextEdit(dialog);
        edit->setObjectName("plainTextEdit");
        edit->setTabChangesFocus(true);
        edit->setAccessibleName(trDlg("Directions"));
        layout->addWidget(edit);
        auto* second = new QLabel(trDlg("Preview:"), dialog);
        second->setObjectName("label_2");
        layout->addWidget(second);
        preview = new MMathListWidget(dialog);
        preview->setObjectName("preview");
        layout->addWidget(preview);
        QDialogButtonBox* buttons = dvAddOkCancelBox(dialog, layout);
        form.bindTo(dialog);
        buttonBox->bind(buttons);
        QMetaObject::connectSlotsByName(dialog);
    }
    if (!preview) {
        preview = new MMathListWidget(dialog);
        preview->setObjectName("preview");
    }
}

} // namespace DvUi::QtLayer

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent)
    : QDialog(parent), m_view(new DvUi::QtLayer::MChangeDirectionsDlg),
      m_watcher(new MSystemWatcher(this, this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_view->setupUi(this);
    connect(this, &QDialog::accepted, this, &MChangeDirectionsDlg::dialogAccepted);
    updateForDarkLightMode();
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MChangeDirectionsDlg::updateForDarkLightMode);
}

MChangeDirectionsDlg::~MChangeDirectionsDlg()
{
    delete m_view;
}

CString MChangeDirectionsDlg::editText() const
{
    return CString(m_view->plainTextEdit->text());
}

void MChangeDirectionsDlg::setDirections(CString const& text)
{
    if (text == directions)
        return;
    directions = text;
    m_view->plainTextEdit->setText(QString(text));
    updatePreview(text);
}

void MChangeDirectionsDlg::updatePreview(CString const& text)
{
    CSize const usable = g.m_doc.getUsablePageSize();
    int const width = MulDiv(usable.cx, 35, 40);
    MMathList list;
    list.parseString(text, width, nullptr);
    list.setTextBoldness(700);
    list.setTextColor(m_textColor);
    m_view->preview->setList(list);
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    updatePreview(editText());
}

void MChangeDirectionsDlg::dvWidgetChanged(DvWidget* node, bool)
{
    if (node && node->m_name == QLatin1String("plainTextEdit"))
        on_plainTextEdit_textChanged();
}

void MChangeDirectionsDlg::dialogAccepted()
{
    directions = editText();
}

void MChangeDirectionsDlg::updateForDarkLightMode()
{
    QPalette const palette = QApplication::palette("QDialog");
    m_view->preview->setBackgroundColor(palette.color(QPalette::Base).rgba());
    m_textColor = toColorRef(palette.color(QPalette::WindowText));
    updatePreview(editText());
}

MMathListWidget* MChangeDirectionsDlg::dvPreview() const
{
    return m_view->preview;
}

// A small options dialog built the way every form-hosting dialog is: form
// built and registered, widgets created and bound, values loaded through the
// nodes. Its picture, light and dark, is kept as a test artefact.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ColorScheme.h"
#include "common/TestPaths.h"
#include "forms/DvDataExchange.h"
#include "forms/DvForm.h"
#include "foundation/CString.h"
#include "generator/MMFCDialog.h"
#include "ui/views/MColorPickerWidget.h"

namespace {

class SmallOptionsDialog : public MMFCDialog
{
public:
    SmallOptionsDialog() : MMFCDialog(nullptr)
    {
        buildForm();
        dv_registerForm(this, &m_form);
        if (dv_uiMode() == DvUiMode::Widgets) {
            buildWidgets();
            m_missing = m_form.bindTo(this);
        }
    }

    ~SmallOptionsDialog() override { dv_unregisterForm(this); }

    void DoDataExchange(CDataExchange* pDX) override
    {
        MMFCDialog::DoDataExchange(pDX);
        DDX_Radio(pDX, m_freeResponse, m_type);
        DDX_Check(pDX, m_scramble, m_scrambleChoices);
        DDX_CBString(pDX, m_size, m_sizeText);
        DDX_SpinBox(pDX, m_quantity, m_count);
    }

    DvForm m_form;
    QList<QString> m_missing;
    int m_type = 1;
    bool m_scrambleChoices = true;
    CString m_sizeText = "Large";
    int m_count = 12;

private:
    void buildForm()
    {
        m_form.m_title = "Small options";
        m_form.m_className = "SmallOptionsDialog";
        m_form.m_root.m_name = "SmallOptionsDialog";
        m_form.m_root.m_ordered = true;
        DvWidget* vbox = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
        DvWidget* group = vbox->addChild(new DvGroupBox("typeGroup"));
        group->m_ordered = true;
        DvWidget* row = group->addChild(new DvWidget(DvWidget::HBox));
        m_freeResponse = static_cast<DvRadioButton*>(row->addChild(new DvRadioButton("freeResponse")));
        DvWidget* multiple = row->addChild(new DvRadioButton("multipleChoice"));
        for (DvWidget* radio : {static_cast<DvWidget*>(m_freeResponse), multiple}) {
            radio->m_groupName = "auto:typeGroup#0";
            m_form.registerRadio(radio);
        }
        m_scramble = static_cast<DvCheckBox*>(vbox->addChild(new DvCheckBox("scramble")));
        m_size = static_cast<DvComboBox*>(vbox->addChild(new DvComboBox("size")));
        m_size->addItem("Small");
        m_size->addItem("Large");
        m_quantity = static_cast<DvSpinBox*>(vbox->addChild(new DvSpinBox("quantity")));
        m_quantity->setRangeF(0, 100);
        vbox->addChild(new DvWidget(DvWidget::ColorPicker, "accent"));
    }

    void buildWidgets()
    {
        setWindowTitle("Small options");
        auto* layout = new QVBoxLayout(this);
        auto* group = new QGroupBox("Question format", this);
        group->setObjectName("typeGroup");
        auto* row = new QHBoxLayout(group);
        for (auto [name, text] : {std::pair{"freeResponse", "Free response"}, {"multipleChoice", "Multiple choice"}}) {
            auto* radio = new QRadioButton(text, group);
            radio->setObjectName(name);
            row->addWidget(radio);
        }
        layout->addWidget(group);
        auto* scramble = new QCheckBox("Scramble the choices", this);
        scramble->setObjectName("scramble");
        layout->addWidget(scramble);
        auto* size = new QComboBox(this);
        size->setObjectName("size");
        size->addItems({"Small", "Large"});
        layout->addWidget(size);
        auto* quantity = new QSpinBox(this);
        quantity->setObjectName("quantity");
        quantity->setRange(0, 100);
        layout->addWidget(quantity);
        auto* accent = new MColorPickerWidget(this);
        accent->setObjectName("accent");
        layout->addWidget(accent);
    }

    DvRadioButton* m_freeResponse = nullptr;
    DvCheckBox* m_scramble = nullptr;
    DvComboBox* m_size = nullptr;
    DvSpinBox* m_quantity = nullptr;
};

QImage grabIn(MColorScheme scheme, QString const& file)
{
    applyApplicationColorScheme(scheme);
    QApplication::processEvents();
    SmallOptionsDialog dialog;
    dialog.UpdateData(false);
    dialog.adjustSize();
    QImage const image = dialog.grab().toImage();
    EXPECT_TRUE(image.save(QDir(dvTestOutputDir("forms")).filePath(file), "PNG")) << file.toStdString();
    return image;
}

} // namespace

TEST(BoundDialog, LoadsThroughNodesAndSavesOnOk)
{
    SmallOptionsDialog dialog;
    EXPECT_TRUE(dialog.m_missing.isEmpty());
    EXPECT_EQ(dv_formFor(&dialog), &dialog.m_form);
    dialog.UpdateData(false);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("multipleChoice")->isChecked());
    EXPECT_EQ(dialog.findChild<QComboBox*>("size")->currentText(), "Large");
    EXPECT_EQ(dialog.findChild<QSpinBox*>("quantity")->value(), 12);

    dialog.findChild<QRadioButton*>("freeResponse")->setChecked(true);
    dialog.findChild<QComboBox*>("size")->setCurrentIndex(0);
    dialog.m_form.find("quantity")->setValueF(30);
    dialog.accept();
    EXPECT_EQ(dialog.m_type, 0);
    EXPECT_EQ(QString(dialog.m_sizeText), "Small");
    EXPECT_EQ(dialog.m_count, 30);

    // Without widgets the same dialog code runs on the model.
    dv_setUiMode(DvUiMode::ModelOnly);
    SmallOptionsDialog model;
    dv_setUiMode(DvUiMode::Widgets);
    EXPECT_EQ(model.findChild<QWidget*>(), nullptr);
    model.UpdateData(false);
    model.m_form.find("freeResponse")->setChecked(true);
    model.UpdateData(true);
    EXPECT_EQ(model.m_type, 0);
    EXPECT_EQ(QString(model.m_sizeText), "Large");
    EXPECT_EQ(model.m_form.find("quantity")->value(), 12);
}

TEST(BoundDialog, PicturesLightAndDark)
{
    QImage const light = grabIn(MColorScheme::Light, "bound-dialog-light.png");
    QImage const dark = grabIn(MColorScheme::Dark, "bound-dialog-dark.png");
    applyApplicationColorScheme(MColorScheme::Unknown);
    QApplication::processEvents();
    ASSERT_FALSE(light.isNull());
    ASSERT_FALSE(dark.isNull());
    EXPECT_GT(QColor(light.pixel(1, 1)).lightness(), 160);
    EXPECT_LT(QColor(dark.pixel(1, 1)).lightness(), 96);
}

#include "topics/equations-and-inequalities/MMultiStepEquationsOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include "forms/DvDataExchange.h"
#include "generator/OptionsDialogParts.h"

namespace {

int const kRanges[14] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100};

} // namespace

void MMultiStepEquationsRecord::clampToDialogRanges()
{
    questionType = dvClampOption(questionType, 0, 1);
    numberSize = dvClampOption(numberSize, 0, 13);
    numberFormat = dvClampOption(numberFormat, 0, 2);
    variableSide = dvClampOption(variableSide, 0, 2);
    distributeCount = dvClampOption(distributeCount, 0, 2);
    bothSides = dvClampOption(bothSides, 0, 1);
    includeIdentities = dvClampOption(includeIdentities, 0, 1);
}

int MMultiStepEquationsRecord::range() const
{
    return numberSize >= 0 && numberSize <= 13 ? kRanges[numberSize] : 13;
}

// The designer side of the dialog: the Qt widgets, named as the form's nodes.
class Ui_MMultiStepEquationsOptions
{
public:
    void setupUi(QDialog* dialog)
    {
        DvOptionsDialogBuilder b(dialog);
        QGroupBox* options = b.optionsGroup();
        auto* box = new QVBoxLayout(options);
        auto* sizeRow = new QHBoxLayout;
        sizeRow->addWidget(b.label(options, "label_4", "Size of numbers:"));
        sizeRow->addWidget(b.label(options, "rangeLabel", QStringLiteral("(\u00b15)")));
        sizeRow->addWidget(b.slider(options, "numRange", 0, 13), 1);
        box->addLayout(sizeRow);
        auto* groups = new QHBoxLayout;
        groups->addWidget(b.radioGroup(options, "groupBox_Number_Format", "Number Format", "buttonGroup11",
                                       {{"IDC_INTEGERS", "Integers"},
                                        {"IDC_FRACTIONS", "Fractions"},
                                        {"IDC_DECIMALS", "Decimals"}}));
        groups->addWidget(b.radioGroup(options, "groupBox_Variable_on_the", "Variable on the", "buttonGroup12",
                                       {{"IDC_LEFT", "Left side"},
                                        {"IDC_RIGHT", "Right side"},
                                        {"IDC_EITHER", "Either side"}}));
        box->addLayout(groups);
        box->addWidget(b.checkBox(options, "IDC_IDENTITYNOSOLUTION",
                                  "Include identities and equations with no solution"));
        auto* complexity = new QGroupBox(QStringLiteral("Complexity"), dialog);
        complexity->setObjectName("groupBox_Complexity");
        auto* columns = new QHBoxLayout(complexity);
        columns->addLayout(b.radioColumn(complexity, "buttonGroup13",
                                         {{"IDC_NODIST", "No distributing required"},
                                          {"IDC_DISTONCE", "Must distribute once"},
                                          {"IDC_DISTTWO", "Must distribute twice"}}));
        auto* line = new QFrame(complexity);
        line->setObjectName("line");
        line->setFrameShape(QFrame::VLine);
        columns->addWidget(line);
        columns->addLayout(b.radioColumn(complexity, "buttonGroup14",
                                         {{"IDC_ONESIDE", "Variable on one side"},
                                          {"IDC_BOTHSIDES", "Variable on both sides"}}));
        b.addBelowOptions(complexity);
        b.finish();
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog) { dialog->setWindowTitle(QStringLiteral("Solving Multi-Step Equations")); }
};

namespace DvUi::Tolmar {

MMultiStepEquationsOptions::~MMultiStepEquationsOptions() = default;

void MMultiStepEquationsOptions::createWidgets(QDialog* dialog)
{
    m_ui = std::make_unique<Ui_MMultiStepEquationsOptions>();
    m_ui->setupUi(dialog);
}

void MMultiStepEquationsOptions::buildForm()
{
    nameForm("Solving Multi-Step Equations", "MMultiStepEquationsOptions");
    DvFormBuilder b(form);
    DvWidget* options = b.commonControls();
    b.add(options, new DvLabel("label_4"), "Size of numbers:");
    b.add(options, new DvLabel("rangeLabel"), QStringLiteral("(\u00b15)"));
    b.add(options, new DvSlider("numRange"))->setRangeF(0, 13);
    b.radioGroup(options, "groupBox_Number_Format", "Number Format", "buttonGroup11",
                 {{"IDC_INTEGERS", "Integers"}, {"IDC_FRACTIONS", "Fractions"}, {"IDC_DECIMALS", "Decimals"}});
    b.radioGroup(options, "groupBox_Variable_on_the", "Variable on the", "buttonGroup12",
                 {{"IDC_LEFT", "Left side"}, {"IDC_RIGHT", "Right side"}, {"IDC_EITHER", "Either side"}});
    b.add(options, new DvCheckBox("IDC_IDENTITYNOSOLUTION"), "Include identities and equations with no solution");
    DvWidget* complexity = b.add(&form.m_root, new DvGroupBox("groupBox_Complexity"), "Complexity");
    b.radios(complexity, "buttonGroup13",
             {{"IDC_NODIST", "No distributing required"},
              {"IDC_DISTONCE", "Must distribute once"},
              {"IDC_DISTTWO", "Must distribute twice"}});
    b.add(complexity, new DvWidget(DvWidget::VLine, "line"));
    b.radios(complexity, "buttonGroup14",
             {{"IDC_ONESIDE", "Variable on one side"}, {"IDC_BOTHSIDES", "Variable on both sides"}});
    b.trailingControls();
}

} // namespace DvUi::Tolmar

MMultiStepEquationsOptions::MMultiStepEquationsOptions(QWidget* parent) : MFormOptionsDialog(parent)
{
    m_view->attachTo(this);
    dvNode("numRange")->setRangeF(0, 13);
    oneTimeInit();
}

void MMultiStepEquationsOptions::DoDataExchange(CDataExchange* pDX)
{
    MQueryOptions::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<DvLineEdit*>(dvNode("quantity")), m_nQuantity);
    DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("freeResponse")), m_record.questionType);
    DDX_Slider(pDX, static_cast<DvSlider*>(dvNode("numRange")), m_record.numberSize);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_LEFT")), m_record.variableSide);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_NODIST")), m_record.distributeCount);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_ONESIDE")), m_record.bothSides);
    DDX_Check(pDX, static_cast<DvCheckBox*>(dvNode("IDC_IDENTITYNOSOLUTION")), m_record.includeIdentities);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_INTEGERS")), m_record.numberFormat);
}

namespace {

void setPreset(MMultiStepEquationsRecord& r, int size, int dist, int both, int identities)
{
    r.numberSize = size;
    r.numberFormat = 0;
    r.variableSide = 2;
    r.distributeCount = dist;
    r.bothSides = both;
    r.includeIdentities = identities;
}

} // namespace

void MMultiStepEquationsOptions::setEasyOptions()
{
    setPreset(m_record, 3, 0, 0, 0);
}

void MMultiStepEquationsOptions::setMediumOptions()
{
    setPreset(m_record, 5, 1, 1, 1);
}

void MMultiStepEquationsOptions::setHardOptions()
{
    setPreset(m_record, 8, 2, 1, 1);
}

void MMultiStepEquationsOptions::optionsChanged()
{
    UpdateData(true);
    dvNode("rangeLabel")->setText(QStringLiteral("\u00b1%1").arg(m_record.range()));
    bool const oneSide = m_record.bothSides != 1;
    for (char const* name : {"IDC_LEFT", "IDC_RIGHT", "IDC_EITHER"})
        dvNode(name)->setEnabled(oneSide);
    updateExamples();
}

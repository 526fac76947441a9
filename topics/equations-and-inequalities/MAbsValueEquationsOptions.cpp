#include "topics/equations-and-inequalities/MAbsValueEquationsOptions.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "forms/DvDataExchange.h"
#include "generator/OptionsDialogParts.h"

namespace {

int const kSizes[13] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 60};
char const kBigDivCaption[] = "Include problems with division as first step, like |2x - 1| / 5";

} // namespace

void MAbsValueEquationsRecord::clampToDialogRanges()
{
    questionType = dvClampOption(questionType, 0, 1);
    numberSize = dvClampOption(numberSize, 0, 12);
    numberFormat = dvClampOption(numberFormat, 0, 2);
    numInside = dvClampOption(numInside, 0, 2);
    numOutside = dvClampOption(numOutside, 0, 2);
    includeSpecialCases = dvClampOption(includeSpecialCases, 0, 1);
    subtractFromAsOneStep = dvClampOption(subtractFromAsOneStep, 0, 1);
    divisionFirst = dvClampOption(divisionFirst, 0, 1);
}

int MAbsValueEquationsRecord::range() const
{
    return numberSize >= 0 && numberSize <= 12 ? kSizes[numberSize] : 13;
}

// The designer side of the dialog: the Qt widgets, named as the form's nodes.
class Ui_MAbsValueEquationsOptions
{
public:
    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("MAbsValueEquationsOptions");
        DvOptionsDialogBuilder b(dialog);
        QGroupBox* options = b.optionsGroup();
        auto* box = new QVBoxLayout(options);
        auto* sizeRow = new QHBoxLayout;
        sizeRow->addWidget(b.label(options, "label_2", "Size of numbers:"));
        sizeRow->addWidget(b.label(options, "rangeLabel", QStringLiteral("(\u00b15)")));
        sizeRow->addWidget(b.slider(options, "numRange", 0, 12), 1);
        box->addLayout(sizeRow);
        auto* row = new QHBoxLayout;
        row->addWidget(b.radioGroup(options, "groupBox_Number_Format", "Number Format", "buttonGroup4",
                                    {{"IDC_INTEGERS", "Integers"},
                                     {"IDC_FRACTIONS", "Fractions"},
                                     {"IDC_DECIMALS", "Decimals"}}));
        auto* checks = new QVBoxLayout;
        checks->addWidget(b.checkBox(options, "IDC_IDENTITYNOSOLUTION", "Include special cases"));
        checks->addWidget(b.checkBox(options, "IDC_SUBVAR2", "Treat 10 - x as one step"));
        checks->addWidget(b.checkBox(options, "IDC_BIGDIV", kBigDivCaption));
        row->addLayout(checks);
        box->addLayout(row);
        auto* complexity = new QGroupBox(QStringLiteral("Complexity"), dialog);
        complexity->setObjectName("groupBox_Complexity");
        auto* columns = new QHBoxLayout(complexity);
        columns->addLayout(b.radioColumn(complexity, "buttonGroup5",
                                         {{"IDC_ZERO", "No operations inside"},
                                          {"IDC_ONE", "One operation inside"},
                                          {"IDC_TWO", "Two operations inside"}}));
        auto* line = new QFrame(complexity);
        line->setObjectName("line");
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        columns->addWidget(line);
        columns->addLayout(b.radioColumn(complexity, "buttonGroup6",
                                         {{"IDC_ZEROOUT", "No operations outside"},
                                          {"IDC_ONEOUT", "One operation outside"},
                                          {"IDC_TWOOUT", "Two operations outside"}}));
        b.addBelowOptions(complexity);
        b.finish();
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog) { dialog->setWindowTitle(QStringLiteral("Solving Absolute Value Equations")); }
};

namespace DvUi::Tolmar {

MAbsValueEquationsOptions::~MAbsValueEquationsOptions() = default;

void MAbsValueEquationsOptions::createWidgets(QDialog* dialog)
{
    m_ui = std::make_unique<Ui_MAbsValueEquationsOptions>();
    m_ui->setupUi(dialog);
}

void MAbsValueEquationsOptions::buildForm()
{
    nameForm("Solving Absolute Value Equations", "MAbsValueEquationsOptions");
    DvFormBuilder b(form);
    DvWidget* options = b.commonControls();
    b.add(options, new DvLabel("label_2"), "Size of numbers:");
    b.add(options, new DvLabel("rangeLabel"), QStringLiteral("(\u00b15)"));
    b.add(options, new DvSlider("numRange"))->setRangeF(0, 99);
    b.radioGroup(options, "groupBox_Number_Format", "Number Format", "buttonGroup4",
                 {{"IDC_INTEGERS", "Integers"}, {"IDC_FRACTIONS", "Fractions"}, {"IDC_DECIMALS", "Decimals"}});
    b.add(options, new DvCheckBox("IDC_IDENTITYNOSOLUTION"), "Include special cases");
    b.add(options, new DvCheckBox("IDC_SUBVAR2"), "Treat 10 - x as one step");
    b.add(options, new DvCheckBox("IDC_BIGDIV"), kBigDivCaption);
    DvWidget* complexity = b.add(&form.m_root, new DvGroupBox("groupBox_Complexity"), "Complexity");
    b.radios(complexity, "buttonGroup5",
             {{"IDC_ZERO", "No operations inside"},
              {"IDC_ONE", "One operation inside"},
              {"IDC_TWO", "Two operations inside"}});
    b.add(complexity, new DvWidget(DvWidget::VLine, "line"));
    b.radios(complexity, "buttonGroup6",
             {{"IDC_ZEROOUT", "No operations outside"},
              {"IDC_ONEOUT", "One operation outside"},
              {"IDC_TWOOUT", "Two operations outside"}});
    b.trailingControls();
}

} // namespace DvUi::Tolmar

MAbsValueEquationsOptions::MAbsValueEquationsOptions(QWidget* parent) : MFormOptionsDialog(parent)
{
    m_view->attachTo(this);
    dvNode("numRange")->setRangeF(0, 12);
    oneTimeInit();
}

void MAbsValueEquationsOptions::DoDataExchange(CDataExchange* pDX)
{
    MQueryOptions::DoDataExchange(pDX);
    DDX_Text(pDX, static_cast<DvLineEdit*>(dvNode("quantity")), m_nQuantity);
    DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("freeResponse")), m_record.questionType);
    DDX_Slider(pDX, static_cast<DvSlider*>(dvNode("numRange")), m_record.numberSize);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_INTEGERS")), m_record.numberFormat);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_ZERO")), m_record.numInside);
    DDX_Radio(pDX, static_cast<DvRadioButton*>(dvNode("IDC_ZEROOUT")), m_record.numOutside);
    DDX_Check(pDX, static_cast<DvCheckBox*>(dvNode("IDC_IDENTITYNOSOLUTION")), m_record.includeSpecialCases);
    DDX_Check(pDX, static_cast<DvCheckBox*>(dvNode("IDC_SUBVAR2")), m_record.subtractFromAsOneStep);
    DDX_Check(pDX, static_cast<DvCheckBox*>(dvNode("IDC_BIGDIV")), m_record.divisionFirst);
}

namespace {

void setPreset(MAbsValueEquationsRecord& r, int size, int inside, int outside, int special, int subtract,
               int division)
{
    r.numberSize = size;
    r.numberFormat = 0;
    r.numInside = inside;
    r.numOutside = outside;
    r.includeSpecialCases = special;
    r.subtractFromAsOneStep = subtract;
    r.divisionFirst = division;
}

} // namespace

void MAbsValueEquationsOptions::setEasyOptions()
{
    setPreset(m_record, 3, 1, 0, 0, 0, 0);
}

void MAbsValueEquationsOptions::setMediumOptions()
{
    setPreset(m_record, 7, 2, 0, 1, 0, 1);
}

void MAbsValueEquationsOptions::setHardOptions()
{
    setPreset(m_record, 7, 2, 1, 1, 1, 1);
}

void MAbsValueEquationsOptions::optionsChanged()
{
    UpdateData(true);
    dvNode("rangeLabel")->setText(QStringLiteral("\u00b1%1").arg(m_record.range()));
    dvNode("IDC_SUBVAR2")->setEnabled(m_record.numInside == 1 || m_record.numOutside == 1);
    dvNode("IDC_BIGDIV")->setEnabled(m_record.numInside > 0 && m_record.numOutside == 1);
    updateExamples();
}

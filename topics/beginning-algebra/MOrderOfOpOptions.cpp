#include "topics/beginning-algebra/MOrderOfOpOptions.h"

#include "forms/DvDataExchange.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"
#include "topics/beginning-algebra/Ui_MOrderOfOpOptions.h"

namespace DvUi::Tolmar {

MOrderOfOpOptions::~MOrderOfOpOptions()
{
    delete ui;
}

void MOrderOfOpOptions::createWidgets(QDialog* dialog)
{
    ui = new Ui_MOrderOfOpOptions;
    ui->setupUi(dialog);
}

} // namespace DvUi::Tolmar

MOrderOfOpOptions::MOrderOfOpOptions(QWidget* parent) : MRecordOptionsDialog(parent)
{
    m_view->attachTo(this);
    m_view->numRange->setRangeF(0, 5);
    oneTimeInit();
}

void MOrderOfOpOptions::DoDataExchange(CDataExchange* pDX)
{
    MQueryOptions::DoDataExchange(pDX);
    DvUi::Tolmar::MOrderOfOpOptions& v = *m_view;
    MOrderOfOpOptionsRecord& o = m_options;
    DDX_Radio(pDX, v.freeResponse, o.m_nType);
    DDX_Radio(pDX, v.IDC_INTEGERS, o.m_nNumberFormat);
    DDX_Radio(pDX, v.IDC_MULTX, o.m_nMultiplication);
    DDX_Radio(pDX, v.IDC_DIVLINE, o.m_nDivision);
    DDX_Check(pDX, v.IDC_NONEG, o.m_bNoNeg);
    DDX_Check(pDX, v.IDC_USEABS, o.m_bUseAbs);
    DDX_Radio(pDX, v.IDC_NUMERIC, o.m_nComplexity);
    DDX_Radio(pDX, v.IDC_NUMOP2, o.m_nNumOps);
    DDX_Text(pDX, v.quantity, m_nQuantity);
    DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
    DDX_Slider(pDX, v.numRange, o.m_nRange);
    DDX_Check(pDX, v.IDC_USEPAREN, o.m_bUseParen);
}

void MOrderOfOpOptions::optionsChanged()
{
    UpdateData(true);
    DvUi::Tolmar::MOrderOfOpOptions& v = *m_view;
    if (m_options.m_bNoNeg) {
        m_options.m_bUseAbs = 0;
        m_options.m_bUseParen = 0;
        v.IDC_USEABS->setChecked(false);
        v.IDC_USEABS->setEnabled(false);
        v.IDC_USEPAREN->setChecked(false);
    } else {
        v.IDC_USEABS->setEnabled(true);
    }
    v.IDC_USEPAREN->setEnabled(!m_options.m_bNoNeg);
    int low = m_options.rangeLow();
    int high = m_options.rangeHigh();
    if (auto* generator = dynamic_cast<MOrderOfOpGenerator*>(m_pGenerator))
        generator->getOOONumRange(low, high);
    v.rangeLabel->setText(QString::asprintf("%i to %i", low, high));
    updateExamples();
}

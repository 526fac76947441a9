#include "topics/beginning-algebra/MDistributivePropOptions.h"

#include "forms/DvDataExchange.h"
#include "topics/beginning-algebra/MDistributivePropGenerator.h"
#include "topics/beginning-algebra/Ui_MDistributivePropOptions.h"

namespace DvUi::Tolmar {

MDistributivePropOptions::~MDistributivePropOptions()
{
    delete ui;
}

void MDistributivePropOptions::createWidgets(QDialog* dialog)
{
    ui = new Ui_MDistributivePropOptions;
    ui->setupUi(dialog);
}

} // namespace DvUi::Tolmar

MDistributivePropOptions::MDistributivePropOptions(QWidget* parent) : MRecordOptionsDialog(parent)
{
    m_view->attachTo(this);
    m_view->numRange->setRangeF(0, 8);
    oneTimeInit();
}

void MDistributivePropOptions::DoDataExchange(CDataExchange* pDX)
{
    MQueryOptions::DoDataExchange(pDX);
    DvUi::Tolmar::MDistributivePropOptions& v = *m_view;
    MDistributivePropOptionsRecord& o = m_options;
    DDX_Text(pDX, v.quantity, m_nQuantity);
    DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
    DDX_Radio(pDX, v.freeResponse, o.m_nType);
    DDX_Slider(pDX, v.numRange, o.m_nRange);
    DDX_Radio(pDX, v.IDC_INTEGERS, o.m_nNumberFormat);
    DDX_Radio(pDX, v.IDC_ADDLIKETERMS, o.m_nComplexity);
    DDX_Check(pDX, v.IDC_DISTVAR, o.m_bDistVar);
    DDX_Check(pDX, v.IDC_LEFTONLY, o.m_bLeftOnly);
    DDX_Check(pDX, v.IDC_NEG, o.m_bNeg);
}

void MDistributivePropOptions::optionsChanged()
{
    UpdateData(true);
    int bound = m_options.range();
    if (auto* generator = dynamic_cast<MDistributivePropGenerator*>(m_pGenerator))
        bound = generator->getRange();
    m_view->rangeLabel->setText(QString::asprintf("\u00b1%i", bound));
    updateExamples();
}

#include "generator/MStandardQueryOptions.h"

#include <QRadioButton>

#include "forms/DvDataExchange.h"
#include "forms/DvForm.h"

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent) : MQueryOptions(parent) {}

void MStandardQueryOptions::DoDataExchange(CDataExchange* pDX)
{
    if (m_bFormMode) {
        MMFCDialog::DoDataExchange(pDX);
        DvWidget* quantity = dvNode("quantity");
        if (quantity && quantity->m_kind == DvWidget::LineEdit)
            DDX_Text(pDX, static_cast<DvLineEdit*>(quantity), m_nQuantity);
        DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
        DvWidget* freeResponse = dvNode("freeResponse");
        if (freeResponse && freeResponse->m_kind == DvWidget::RadioButton)
            DDX_Radio(pDX, static_cast<DvRadioButton*>(freeResponse), m_nType);
        return;
    }
    if (!m_pFreeResponseButton)
        m_pFreeResponseButton = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    MMFCDialog::DoDataExchange(pDX);
    if (m_pQuantityEdit)
        DDX_Text(pDX, m_pQuantityEdit, m_nQuantity);
    DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
    if (m_pFreeResponseButton)
        DDX_Radio(pDX, m_pFreeResponseButton, m_nType);
}

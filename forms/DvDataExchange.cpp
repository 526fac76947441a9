#include "forms/DvDataExchange.h"

#include <QRadioButton>

#include "forms/DvForm.h"
#include "foundation/CString.h"

namespace {

// Blocks the bound widget's signals for one change and restores the state.
class NodeSignalBlocker
{
public:
    explicit NodeSignalBlocker(DvWidget* node) : m_node(node), m_was(node->blockSignals(true)) {}
    ~NodeSignalBlocker() { m_node->blockSignals(m_was); }

    NodeSignalBlocker(NodeSignalBlocker const&) = delete;
    NodeSignalBlocker& operator=(NodeSignalBlocker const&) = delete;

private:
    DvWidget* m_node;
    bool m_was;
};

void exchangeText(CDataExchange* pDX, DvWidget* node, CString& value)
{
    if (pDX->m_bSaveAndValidate) {
        value = CString(node->text());
    } else {
        NodeSignalBlocker const blocker(node);
        node->setText(value.toUnicode());
    }
}

} // namespace

void DDX_Text(CDataExchange* pDX, DvLineEdit* edit, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ddxTextToInt(edit->text());
    else
        edit->setText(QString::number(value));
}

void DDX_Text(CDataExchange* pDX, DvLineEdit* edit, CString& value)
{
    exchangeText(pDX, edit, value);
}

void DDX_Text(CDataExchange* pDX, DvLineEdit* edit, double& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ddxTextToDouble(edit->text());
    else
        edit->setText(ddxDoubleToText(value));
}

void DDX_Text(CDataExchange* pDX, DvPlainTextEdit* edit, CString& value)
{
    exchangeText(pDX, edit, value);
}

void DDX_Radio(CDataExchange* pDX, DvRadioButton* first, int& index)
{
    if (auto* radio = qobject_cast<QRadioButton*>(first->m_widget)) {
        DDX_Radio(pDX, radio, index);
        return;
    }
    if (!first->m_form)
        return;
    QList<DvWidget*> const group = first->m_form->m_radioGroups.value(first->m_groupName);
    if (pDX->m_bSaveAndValidate) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked()) {
                index = int(i);
                return;
            }
        }
    } else if (index >= 0 && index < group.size()) {
        group[index]->setChecked(true);
    }
}

void DDX_Slider(CDataExchange* pDX, DvSlider* slider, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = slider->value();
    else
        slider->setValueF(value);
}

void DDX_Check(CDataExchange* pDX, DvCheckBox* box, bool& value)
{
    ddxExchangeChecked(pDX, box, value);
}

void DDX_Check(CDataExchange* pDX, DvCheckBox* box, int& value)
{
    ddxExchangeChecked(pDX, box, value);
}

void DDX_Check(CDataExchange* pDX, DvToolButton* button, bool& value)
{
    ddxExchangeChecked(pDX, button, value);
}

void DDX_Check(CDataExchange* pDX, DvToolButton* button, int& value)
{
    ddxExchangeChecked(pDX, button, value);
}

void DDX_CBIndex(CDataExchange* pDX, DvComboBox* combo, int& index)
{
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        unsignaledSetCurrentIndex(combo, index);
}

void DDX_CBString(CDataExchange* pDX, DvComboBox* combo, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = CString(combo->currentText());
    else
        unsignaledSetCurrentIndex(combo, combo->findText(value.toUnicode()));
}

void DDX_SpinBox(CDataExchange* pDX, DvSpinBox* spin, int& value)
{
    if (pDX->m_bSaveAndValidate) {
        value = spin->value();
    } else {
        NodeSignalBlocker const blocker(spin);
        spin->setValueF(value);
    }
}

void DDX_DoubleSpinBox(CDataExchange* pDX, DvDoubleSpinBox* spin, double& value)
{
    if (pDX->m_bSaveAndValidate) {
        value = spin->valueF();
    } else {
        NodeSignalBlocker const blocker(spin);
        spin->setValueF(value);
    }
}

void unsignaledSetCurrentIndex(DvComboBox* combo, int index)
{
    NodeSignalBlocker const blocker(combo);
    combo->setCurrentIndex(index);
}

void unsignaledSetText(DvLineEdit* edit, CString const& text)
{
    NodeSignalBlocker const blocker(edit);
    edit->setText(text.toUnicode());
}

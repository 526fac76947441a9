#include "generator/MMFCDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

#include "foundation/CString.h"

MMFCDialog::MMFCDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::UpdateData(bool save)
{
    CDataExchange dx(save);
    DoDataExchange(&dx);
}

void MMFCDialog::DoDataExchange(CDataExchange*)
{
}

void MMFCDialog::onAccepted()
{
    UpdateData(true);
}

namespace {

// The run of sibling radio buttons that holds the button; any other child
// widget ends a run.
QList<QRadioButton*> siblingRun(QRadioButton* button)
{
    QWidget* parent = button->parentWidget();
    if (!parent)
        return {button};
    QList<QRadioButton*> run;
    bool found = false;
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(child)) {
            run.append(radio);
            found = found || radio == button;
        } else if (found) {
            break;
        } else {
            run.clear();
        }
    }
    return run;
}

} // namespace

int getSelectedRadioButton(QRadioButton* button)
{
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return -3;
        qsizetype const index = group->buttons().indexOf(checked);
        return index < 0 ? -4 : int(index);
    }
    int selected = -2;
    QList<QRadioButton*> const run = siblingRun(button);
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (!run[i]->isChecked())
            continue;
        if (selected >= 0)
            return -1;
        selected = int(i);
    }
    return selected;
}

bool selectRadioButtonByIndex(QRadioButton* button, int index)
{
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = button->group()) {
        members = group->buttons();
    } else {
        for (QRadioButton* radio : siblingRun(button))
            members.append(radio);
    }
    if (index < 0 || index >= members.size())
        return false;
    if (!members[index]->isChecked())
        members[index]->setChecked(true);
    return true;
}

int ddxTextToInt(QString const& text)
{
    bool ok = false;
    int const value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double ddxTextToDouble(QString const& text)
{
    bool ok = false;
    double const value = text.toDouble(&ok);
    // "nan" and "inf" are no numbers a dialog can use.
    return ok && std::isfinite(value) ? value : 0.0;
}

QString ddxDoubleToText(double value)
{
    return QString::number(value, 'g', 6);
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ddxTextToInt(edit->text());
    else
        edit->setText(QString::number(value));
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = CString(edit->text());
    else
        unsignaledSetText(edit, value);
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ddxTextToDouble(edit->text());
    else
        edit->setText(ddxDoubleToText(value));
}

void DDX_Text(CDataExchange* pDX, QPlainTextEdit* edit, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = CString(edit->toPlainText());
    else
        unsignaledSetPlainText(edit, value);
}

void DDX_Radio(CDataExchange* pDX, QRadioButton* first, int& index)
{
    if (pDX->m_bSaveAndValidate) {
        int const selected = getSelectedRadioButton(first);
        if (selected >= 0)
            index = selected;
    } else {
        selectRadioButtonByIndex(first, index);
    }
}

void DDX_Slider(CDataExchange* pDX, QSlider* slider, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = slider->value();
    else
        slider->setValue(value);
}

void DDX_Check(CDataExchange* pDX, QCheckBox* box, bool& value)
{
    ddxExchangeChecked(pDX, box, value);
}

void DDX_Check(CDataExchange* pDX, QCheckBox* box, int& value)
{
    ddxExchangeChecked(pDX, box, value);
}

void DDX_Check(CDataExchange* pDX, QToolButton* button, bool& value)
{
    ddxExchangeChecked(pDX, button, value);
}

void DDX_Check(CDataExchange* pDX, QToolButton* button, int& value)
{
    ddxExchangeChecked(pDX, button, value);
}

void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& index)
{
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        unsignaledSetCurrentIndex(combo, index);
}

void DDX_CBString(CDataExchange* pDX, QComboBox* combo, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = CString(combo->currentText());
    else
        unsignaledSetCurrentIndex(combo, combo->findText(value.toUnicode(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DDX_SpinBox(CDataExchange* pDX, QSpinBox* spin, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = spin->value();
    else
        unsignaledSetValue(spin, value);
}

void DDX_DoubleSpinBox(CDataExchange* pDX, QDoubleSpinBox* spin, double& value)
{
    if (pDX->m_bSaveAndValidate)
        value = spin->value();
    else
        unsignaledSetValue(spin, value);
}

void DDV_MinMaxInt(CDataExchange*, int, int, int)
{
}

void unsignaledSetText(QLineEdit* edit, CString const& text)
{
    QSignalBlocker const blocker(edit);
    edit->setText(text.toUnicode());
}

void unsignaledSetText(QTextEdit* edit, CString const& text)
{
    QSignalBlocker const blocker(edit);
    edit->setText(text.toUnicode());
}

void unsignaledSetPlainText(QPlainTextEdit* edit, CString const& text)
{
    QSignalBlocker const blocker(edit);
    edit->setPlainText(text.toUnicode());
}

void unsignaledSetValue(QSpinBox* spin, int value)
{
    QSignalBlocker const blocker(spin);
    spin->setValue(value);
}

void unsignaledSetValue(QDoubleSpinBox* spin, double value)
{
    QSignalBlocker const blocker(spin);
    spin->setValue(value);
}

void unsignaledSetCurrentIndex(QComboBox* combo, int index)
{
    QSignalBlocker const blocker(combo);
    combo->setCurrentIndex(index);
}

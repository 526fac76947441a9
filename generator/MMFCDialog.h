// MFC-style dialogs: settings live in member variables and are copied to and
// from the controls in one DoDataExchange, driven by UpdateData. The DDX_*
// functions here work on Qt widgets; those over form nodes take node handles
// and form one overload set with these.
#pragma once

#include <QDialog>

#include "foundation/CObject.h"

class CString;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;
class QToolButton;

class MMFCDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MMFCDialog(QWidget* parent);

    // true saves the controls into the variables, false loads them.
    virtual void UpdateData(bool save);
    // Derived dialogs call their base's first, then one exchange per control.
    virtual void DoDataExchange(CDataExchange* pDX);

public slots:
    // Closing with OK saves the controls before the caller reads the result.
    void onAccepted();
};

// A radio group is named by one of its buttons: its QButtonGroup in the
// group's order, else its unbroken run of sibling radio buttons.
// The index of the checked button, or -1 (run: several checked), -2 (run:
// none checked), -3 (group: none checked), -4 (group: checked button not
// listed).
int getSelectedRadioButton(QRadioButton* button);
// Checks the button at the index unless it is checked; false and no change
// for an index outside the group. Emits no click.
bool selectRadioButtonByIndex(QRadioButton* button, int index);

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value);
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, CString& value);
void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value);
void DDX_Text(CDataExchange* pDX, QPlainTextEdit* edit, CString& value);
void DDX_Radio(CDataExchange* pDX, QRadioButton* first, int& index);
void DDX_Slider(CDataExchange* pDX, QSlider* slider, int& value);
void DDX_Check(CDataExchange* pDX, QCheckBox* box, bool& value);
void DDX_Check(CDataExchange* pDX, QCheckBox* box, int& value);
void DDX_Check(CDataExchange* pDX, QToolButton* button, bool& value);
void DDX_Check(CDataExchange* pDX, QToolButton* button, int& value);
void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& index);
void DDX_CBString(CDataExchange* pDX, QComboBox* combo, CString& value);
void DDX_SpinBox(CDataExchange* pDX, QSpinBox* spin, int& value);
void DDX_DoubleSpinBox(CDataExchange* pDX, QDoubleSpinBox* spin, double& value);

// Validation hook; the controls' own ranges do the limiting.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);

// Setters that emit no change signal; the previous blocking state returns.
void unsignaledSetText(QLineEdit* edit, CString const& text);
void unsignaledSetText(QTextEdit* edit, CString const& text);
void unsignaledSetPlainText(QPlainTextEdit* edit, CString const& text);
void unsignaledSetValue(QSpinBox* spin, int value);
void unsignaledSetValue(QDoubleSpinBox* spin, double value);
void unsignaledSetCurrentIndex(QComboBox* combo, int index);

// Numbers in text fields, alike for widgets and form nodes: text that is no
// number (or no 32-bit integer) reads as 0; doubles are written with six
// significant digits.
int ddxTextToInt(QString const& text);
double ddxTextToDouble(QString const& text);
QString ddxDoubleToText(double value);

// Check-state exchange, alike for buttons and form nodes.
template<typename Button>
void ddxExchangeChecked(CDataExchange* pDX, Button* button, bool& value)
{
    if (pDX->m_bSaveAndValidate)
        value = button->isChecked();
    else
        button->setChecked(value);
}

template<typename Button>
void ddxExchangeChecked(CDataExchange* pDX, Button* button, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}

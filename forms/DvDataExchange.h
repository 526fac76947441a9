// Data exchange over form nodes: the DDX_* family of the MFC-style dialogs
// for node handles. A bound node forwards to its widget, an unbound one keeps
// the value in the model, so one DoDataExchange serves both.
#pragma once

#include "forms/DvWidget.h"
#include "generator/MMFCDialog.h"

void DDX_Text(CDataExchange* pDX, DvLineEdit* edit, int& value);
void DDX_Text(CDataExchange* pDX, DvLineEdit* edit, CString& value);
void DDX_Text(CDataExchange* pDX, DvLineEdit* edit, double& value);
void DDX_Text(CDataExchange* pDX, DvPlainTextEdit* edit, CString& value);
// Bound to a Qt radio button: the toolkit's grouping; else the form's group
// of the node's group name.
void DDX_Radio(CDataExchange* pDX, DvRadioButton* first, int& index);
void DDX_Slider(CDataExchange* pDX, DvSlider* slider, int& value);
void DDX_Check(CDataExchange* pDX, DvCheckBox* box, bool& value);
void DDX_Check(CDataExchange* pDX, DvCheckBox* box, int& value);
void DDX_Check(CDataExchange* pDX, DvToolButton* button, bool& value);
void DDX_Check(CDataExchange* pDX, DvToolButton* button, int& value);
void DDX_CBIndex(CDataExchange* pDX, DvComboBox* combo, int& index);
void DDX_CBString(CDataExchange* pDX, DvComboBox* combo, CString& value);
void DDX_SpinBox(CDataExchange* pDX, DvSpinBox* spin, int& value);
void DDX_DoubleSpinBox(CDataExchange* pDX, DvDoubleSpinBox* spin, double& value);

void unsignaledSetCurrentIndex(DvComboBox* combo, int index);
void unsignaledSetText(DvLineEdit* edit, CString const& text);

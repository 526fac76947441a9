// Call texts such as shade(x^2, 0, 1): the argument texts.
#pragma once

class CString;
class CStringArray;

// The argument texts between the call's opening parenthesis and its last
// character. An empty argument clears them and sets the error text.
void parseFunctionArgumentsStr(CString text, CStringArray& args, CString& error);

class MExpression;

// The name of a call such as shade(x, 1); an empty name and the error text
// set when the text is no call.
CString getFunctionNameIfValidCall(CString text, CString& error);
// The call's name and its arguments as expressions in the angle unit (90
// degrees, 91 radians); null with the error text set on any failure. The
// caller deletes the array with delete[].
MExpression* parseExpFunction(CString text, CString& name, int& count, CString& error, int angleUnit);
// The same with each argument approximated as a double.
double* parseExpDoubleFunction(CString text, CString& name, int& count, CString& error, int angleUnit);
// The value of a math text; false with the error text set when it is no
// expression or has no value.
bool strToDouble(CString const& text, double& value, CString& error, int angleUnit);

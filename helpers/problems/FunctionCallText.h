// Call texts such as shade(x^2, 0, 1): the argument texts.
#pragma once

class CString;
class CStringArray;

// The argument texts between the call's opening parenthesis and its last
// character. An empty argument clears them and sets the error text.
void parseFunctionArgumentsStr(CString text, CStringArray& args, CString& error);

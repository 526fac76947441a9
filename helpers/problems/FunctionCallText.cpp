#include "helpers/problems/FunctionCallText.h"

#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "helpers/problems/MathTextScan.h"

void parseFunctionArgumentsStr(CString text, CStringArray& args, CString& error)
{
    error = CString();
    args.m_strings.clear();
    text.Trim(' ');
    int p = text.Find('(');
    if (p < 0)
        return;
    int const last = text.GetLength() - 1;
    while (p < last) {
        int c = getNextArgumentCommaPos(text, p);
        if (c < 0)
            c = last;
        if (c - p < 2) {
            error = CString("Two commas with nothing between them");
            args.m_strings.clear();
            return;
        }
        args.Add(text.Mid(p + 1, c - p - 1));
        p = c;
    }
}

#include "helpers/problems/TextFormat.h"
#include "math/expression/MExpression.h"

CString getFunctionNameIfValidCall(CString text, CString& error)
{
    text.Trim(' ');
    int const open = text.Find('(');
    if (open < 0) {
        error = CString("No open paren");
        return CString();
    }
    if (open == 0) {
        error = CString("No function name");
        return CString();
    }
    int const last = text.GetLength() - 1;
    if (text[last] != ')') {
        error = CString("Function call must end with ')'");
        return CString();
    }
    int depth = 0;
    for (int i = open; i < last; ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')')
            --depth;
        if (depth == 0) {
            error = CString("Last character does not close function call");
            return CString();
        }
    }
    if (!isLetter(text[0])) {
        error = CString("First character in function name must be a letter");
        return CString();
    }
    CString const name = text.Left(open);
    for (int i = 0; i < name.GetLength(); ++i) {
        char const c = name[i];
        if (!isLetter(c) && !isNumber(c) && c != '_') {
            // The name is the call's own text: an argument of the format only.
            error = formatString("Function name '%s' cannot contain the character '%c'", name.data(), c);
            return CString();
        }
    }
    return name;
}

MExpression* parseExpFunction(CString text, CString& name, int& count, CString& error, int angleUnit)
{
    count = 0;
    error = CString();
    name = getFunctionNameIfValidCall(text, error);
    if (name.IsEmpty())
        return nullptr;
    return parseFunctionArgumentsExp(text, count, error, angleUnit);
}

double* parseExpDoubleFunction(CString text, CString& name, int& count, CString& error, int angleUnit)
{
    count = 0;
    error = CString();
    name = getFunctionNameIfValidCall(text, error);
    if (name.IsEmpty())
        return nullptr;
    return parseFunctionArgumentsExpToDouble(text, count, error, angleUnit);
}

bool strToDouble(CString const& text, double& value, CString& error, int angleUnit)
{
    MExpression e(text.data());
    if (e.getType() == MExpression::TypeInvalid) {
        error = formatString("Invalid expression '%s'", text.data());
        return false;
    }
    e.setTrigUnits(angleUnit);
    double v = 0;
    if (!e.asDecimal(v, 0, 0.0)) {
        error = formatString("Could not approximate '%s'", e.print().data());
        return false;
    }
    value = v;
    return true;
}

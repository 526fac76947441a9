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

#include "ui/views/PrintTestRowsVerticalList.h"

#include <iterator>

#include "geometry/graphs/MGraph.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedNTuple.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MVerticalList.h"
#include "ui/views/PrintTestPages.h"

void printSurroundListRow(DvPainter* painter, CPoint& cursor, int surround)
{
    static char const* const middles[] = {
        "Line 2",
        "Surround style: PAREN_BOTH",
        "Surround style: PAREN_LEFT",
        "Surround style: PAREN_RIGHT",
        "Surround style: BRACE_BOTH",
        "Surround style: BRACE_LEFT",
        "Surround style: BRACE_RIGHT",
    };
    if (surround < 0 || surround >= int(std::size(middles)))
        return;
    MVerticalList list;
    list.append(MMathObject("Line 1"));
    list.append(MMathObject(middles[surround]));
    list.append(MMathObject("Line 3"));
    list.setSurround(surround);
    printWithSize(painter, list, cursor);
}

void printMixedListRow(DvPainter* painter, CPoint& cursor)
{
    MEquation equation("E = mc^2");
    equation.simplify(605, nullptr);
    MVerticalList list;
    list.append(MMathObject(equation));
    list.append(MMathObject(MFancyText(CString("Dravo Software LLC"), 0, 16, CString("Times New Roman"), 0)));
    list.append(MMathObject(MGraph(-4, 4, -4, 4, 1.5, 1.5)));
    list.append(MMathObject(MOrderedNTuple(MExpression("1/x"), MExpression("1/x^2"), MExpression("1/x^3"))));
    printWithSize(painter, list, cursor);
}

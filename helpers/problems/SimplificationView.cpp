#include "helpers/problems/SimplificationView.h"

#include "foundation/CString.h"
#include "geometry/elements/MPoint.h"
#include "geometry/shapes/MLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

CString getSimplificationModeName(int mode)
{
    struct Entry
    {
        int mode;
        char const* name;
    };
    static Entry const names[] = {
        {600, "SIQUOTIENTOFSUMS"},
        {601, "SIQUOTIENTOFPRODUCTS"},
        {603, "SISUMOFQUOTIENTS"},
        {604, "SIMINIMIZE"},
        {605, "SICONSTANTFORM"},
        {606, "SIPRODUCTS"},
        {607, "SIRATIONALEXPONENTS"},
        {610, "SIBASICSIMPLIFY"},
        {630, "SISIMPLEARITHMETIC"},
        {631, "SIARITHMETICWITHTERMS"},
        {632, "SITEMPTEMP"},
        {641, "SIPOSITIVEEXPONENTS"},
        {642, "SIEXPONENTSINNUMERATOR"},
        {643, "SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS"},
        {644, "SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS"},
        {646, "SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS"},
        {647, "SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS"},
        {660, "SIDOUBLENEGATIVES"},
        {670, "SICALCULUS_BASIC"},
        {671, "SICONFUSING"},
        {672, "SICALCULUS_CUSTOM_18"},
        {710, "SIPROOF_STEP"},
    };
    for (Entry const& e : names) {
        if (e.mode == mode)
            return CString(e.name);
    }
    CString unknown;
    unknown.Format("UNKNOWN (%i)", mode);
    return unknown;
}

namespace {

MFancyText captionText(CString const& text)
{
    return MFancyText(text, 0, 6, CString("Courier New"), 0);
}

} // namespace

MMathList makeTreeBeforeAndAfter(MExpression const& e, int mode, MExpression const* wanted)
{
    CString const name = getSimplificationModeName(mode);
    MMathList list;
    list.append(e.getTreeDiagramWithOutputForm());

    MFancyText const caption = captionText(CString("  ") + name + CString("  "));
    long const width = MFancyText(caption).getSize().width();
    auto* arrow = new MLineSegment(144, -144, double(width - 144), -144, CString());
    arrow->addOutwardArrowAtP2(1.0, 0);
    arrow->addHoldingPoint(MPoint(0, 0), 0xffffff);
    arrow->setBaselineMode(3);
    MVerticalList column;
    column.append(MMathObject(CString(" ")));
    column.append(MMathObject(caption));
    column.append(MMathObject(static_cast<MShape*>(arrow)));
    list.append(MMathObject(column));

    MExpression after(e);
    after.realSimplifyExpression(mode, nullptr);
    list.append(after.getTreeDiagramWithOutputForm());

    if (wanted) {
        list.append(MMathObject(captionText(CString(" Desired Answer: "))));
        list.append(wanted->getTreeDiagramWithOutputForm());
    }
    return list;
}

void displayTreeBeforeAndAfter(MExpression const& e, int mode, int zoom, MExpression const* wanted)
{
    MMathList list = makeTreeBeforeAndAfter(e, mode, wanted);
    list.showInNewWindow(zoom, true, CString());
}

void displayTreeBeforeAndAfter(MExpression const& e, MExpression const& wanted, int mode, int zoom)
{
    displayTreeBeforeAndAfter(e, mode, zoom, &wanted);
}

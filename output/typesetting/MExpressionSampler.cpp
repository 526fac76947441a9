// The simplification sampler: an expression simplified in every mode, the
// results side by side with the modes' names, equal results sharing a colour.
#include <memory>
#include <vector>

#include "geometry/elements/MElementStyle.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/simplify/MSimplificationModes.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTableHelper.h"

namespace {

struct ModeName
{
    int mode;
    char const* name;
};

// In the order of the mode list.
constexpr ModeName kModes[] = {
    {SIQUOTIENTOFSUMS, "SIQUOTIENTOFSUMS"},
    {SIQUOTIENTOFPRODUCTS, "SIQUOTIENTOFPRODUCTS"},
    {SISUMOFQUOTIENTS, "SISUMOFQUOTIENTS"},
    {SIMINIMIZE, "SIMINIMIZE"},
    {SICONSTANTFORM, "SICONSTANTFORM"},
    {SIPRODUCTS, "SIPRODUCTS"},
    {SIRATIONALEXPONENTS, "SIRATIONALEXPONENTS"},
    {SIBASICSIMPLIFY, "SIBASICSIMPLIFY"},
    {SISIMPLEARITHMETIC, "SISIMPLEARITHMETIC"},
    {SIARITHMETICWITHTERMS, "SIARITHMETICWITHTERMS"},
    {SITEMPTEMP, "SITEMPTEMP"},
    {SIPOSITIVEEXPONENTS, "SIPOSITIVEEXPONENTS"},
    {SIEXPONENTSINNUMERATOR, "SIEXPONENTSINNUMERATOR"},
    {SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, "SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS"},
    {SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS, "SIPOSITIVEEXPONENTS_SUMOFQUOTIENTS"},
    {SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS, "SIEXPONENTSINNUMERATOR_QUOTIENTOFSUMS"},
    {SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS, "SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS"},
    {SIDOUBLENEGATIVES, "SIDOUBLENEGATIVES"},
    {SICALCULUS_BASIC, "SICALCULUS_BASIC"},
    {SICONFUSING, "SICONFUSING"},
    {SICALCULUS_CUSTOM_18, "SICALCULUS_CUSTOM_18"},
    {SITERMSONLY, "SITERMSONLY"},
    {SIPROOF_STEP, "SIPROOF_STEP"},
};

// Backgrounds of the distinct results, by their number modulo 9 (0x00BBGGRR).
constexpr unsigned kResultColors[] = {0xFFFFFF, 0xDCFFFF, 0xFFD2FF, 0xFFFFDC, 0xE6E6FF,
                                      0xDCFFDC, 0xFFDCDC, 0xDCDCDC, 0xFFFFFF};
constexpr int kRemembered = 24;
constexpr int kRowsPerColumn = 12;
constexpr long kTooWide = 4320;
constexpr unsigned kNameBackground = 0xFF0000;   // blue
constexpr unsigned kRuleColor = 0x969696;

MMathList textList(char const* text, int size, unsigned color)
{
    return MMathList(MMathObject(MFancyText(text, 0, size, "Times New Roman", color)));
}

} // namespace

void MExpression::simplificationSampler(int zoom, int checkWidth) const
{
    MTableHelper table;
    int const pairs = (int(std::size(kModes)) + kRowsPerColumn - 1) / kRowsPerColumn;
    table.setSize(kRowsPerColumn, pairs * 3 - 1);
    std::vector<MExpression> distinct;
    for (int i = 0; i < int(std::size(kModes)); ++i) {
        int const row = i % kRowsPerColumn;
        int const column = i / kRowsPerColumn * 3;
        MTableEntry* name = table.setEntry(row, column, textList(kModes[i].name, 10, 0xFFFFFF));
        name->m_bgColor = kNameBackground;

        MExpression result(*this);
        result.simplifyExpression(kModes[i].mode, nullptr, 0);
        MMathList content(MMathObject(result, 0));
        if (checkWidth && content.getSize().width() > kTooWide)
            content = textList("<Too Wide>", 12, 0);
        unsigned background = kResultColors[0];
        int n = -1;
        for (int k = 0; k < int(distinct.size()); ++k) {
            if (distinct[k].treeEqualExact(result)) {
                n = k;
                break;
            }
        }
        if (n < 0 && int(distinct.size()) < kRemembered) {
            n = int(distinct.size());
            distinct.push_back(result);
        }
        if (n >= 0)
            background = kResultColors[n % 9];
        table.setEntry(row, column + 1, content)->m_bgColor = background;
    }
    for (int p = 1; p < pairs; ++p)
        table.setEntry(0, p * 3 - 1, textList("    ", 12, 0));
    table.setPadding(CRect(150, 150, 150, 150));
    MElementStyle const rule(kRuleColor, 10, 0);
    for (int p = 0; p < pairs; ++p) {
        for (int row = 1; row < kRowsPerColumn; ++row)
            table.drawBorderHorz(p * 3, row, 2, rule);
    }
    std::unique_ptr<MShape> const figure(table.asShape());
    if (!figure)
        return;

    // The original above the table, boxed and centred over it.
    MTableHelper heading;
    heading.setSize(1, 2);
    heading.setEntry(0, 0, textList("Original: ", 12, 0));
    heading.setEntry(0, 1, MMathList(MMathObject(*this, 0)));
    heading.setPaddingTop(200);
    heading.setPaddingBottom(200);
    heading.drawBorderBox(0, 0, 2, 1, MElementStyle(0, 10, 0));
    std::unique_ptr<MShape> const box(heading.asShape());
    if (box) {
        CRect const below = figure->getOutputRect(CPoint(0, 0));
        CRect const above = box->getOutputRect(CPoint(0, 0));
        double const dx = (below.left + below.right) / 2.0 - (above.left + above.right) / 2.0;
        double const dy = below.top - above.bottom;
        box->translate(dx, dy);
        figure->addElement(*box);
    }
    figure->translateToQuadrant(4);
    figure->showInNewWindow(zoom, true, CString());
}

#include "math/objects/MApproximation.h"

#include <string>
#include <utility>

#include <QFont>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

MApproximation::MApproximation() = default;

MApproximation::MApproximation(MExpression const& left, MExpression const& right)
    : MEquation(left, right)
{
}

MApproximation::MApproximation(char const* text)
{
    std::string s = text ? text : "";
    std::size_t at = s.find("~=");
    if (at == std::string::npos || at == 0)
        at = s.find("=~");
    // The sign counts only after the first character.
    if (at == std::string::npos || at == 0)
        return;
    s.erase(s[at] == '~' ? at : at + 1, 1);
    static_cast<MEquation&>(*this) = MEquation(s.c_str());
}

MApproximation::~MApproximation() = default;

CString MApproximation::print() const
{
    CString s = m_Left.print();
    s += " ~= ";
    s += m_Right.print();
    return s;
}

MTextSize MApproximation::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MApproximation::PDOutput(DvPainter* painter, CPoint& origin, QFont* font,
                                   int measureOnly)
{
    MTextSize size = m_Left.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    QFont const symbol = getSymbolFont(font, false);
    size += appendToPD(painter, symbol, QStringLiteral(" ") + getChar(49) + QStringLiteral(" "),
                       origin, measureOnly);
    size += m_Right.PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
    return size;
}

CString MApproximation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return MMathJax::concat(type, m_Left.printToMathJax(type, 0, 0, 0, 0, 0),
                            type == MMathJax::TeX ? "\\approx" : "~~",
                            m_Right.printToMathJax(type, 0, 0, 0, 0, 0));
}

unsigned int MApproximation::getSignature() const
{
    int a = int(m_Left.getSignature());
    int b = int(m_Right.getSignature());
    if (a > b)
        std::swap(a, b);
    return unsigned(a) * 91u + unsigned(b);
}

CArchive& operator<<(CArchive& ar, MApproximation& e)
{
    ar << 1u;
    ar << static_cast<MEquation&>(e);
    return ar;
}

CArchive& operator>>(CArchive& ar, MApproximation& e)
{
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> static_cast<MEquation&>(e);
    return ar;
}

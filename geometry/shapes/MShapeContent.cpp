// What a shape answers as a math object: its MathJax form (from a notation's
// manual-edit format kept in its name), the expressions and numbers its
// labels show, and whether it depends on the line-thickness preference.
#include <algorithm>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/elements/MSimpleBezierFigure.h"
#include "helpers/problems/MathTextScan.h"
#include "math/objects/MPiecewiseFunction.h"
#include "output/typesetting/MMathJax.h"

namespace {

char const kManualEditPrefix[] = "ManualEdit=";
constexpr int kManualEditPrefixLength = 11;

enum class Form { Plain, Braced, Parenthesised, None };

struct NotationForm
{
    char const* keyword;
    char const* tex;
    Form texForm;
    char const* ascii;
    Form asciiForm;
};

// In the order the keywords are tried.
NotationForm const kNotations[] = {
    {"line ", "\\overleftrightarrow", Form::Braced, "oversetharr", Form::Parenthesised},
    {"ray ", "\\overrightarrow", Form::Braced, "vec", Form::Parenthesised},
    {"segment ", "\\overline", Form::Braced, "bar", Form::Parenthesised},
    {"arc ", "\\overarc", Form::Braced, "", Form::None},
    {"triangle ", "\\triangle", Form::Plain, "", Form::None},
    {"angle ", "\\angle", Form::Plain, "/_", Form::Plain},
    {"circle ", "\\circledot", Form::Plain, "", Form::None},
    {"measure of segment ", "", Form::Plain, "", Form::Plain},
    {"measure of arc ", "m\\overarc", Form::Braced, "", Form::None},
    {"length of arc ", "l\\overarc", Form::Braced, "", Form::None},
    {"measure of angle ", "m\\angle", Form::Plain, "m/_", Form::Plain},
};

CString applyForm(MMathJax::Type type, char const* head, Form form, CString const& x)
{
    switch (form) {
    case Form::None: return CString();
    case Form::Braced: return MMathJax::concat(type, head, MMathJax::makeTeXFracArgument(x));
    case Form::Parenthesised:
        return MMathJax::concat(type, head, x.GetLength() == 1 ? x : "(" + x + ")");
    case Form::Plain: break;
    }
    return CString(head).IsEmpty() ? x : MMathJax::concat(type, head, x);
}

} // namespace

bool MShape::canGetForMathJax(MMathJax::Type type)
{
    if (type == MMathJax::Shortest)
        type = MMathJax::TeX;
    return !getForMathJaxInsideMathOnly(type).IsEmpty();
}

CString MShape::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    CString const format = getSpecialManualEditFormat();
    if (!hasGlobalBrackets(format.data()))
        return CString();
    CString const inner = format.Mid(1, format.GetLength() - 2);
    CString lower = inner;
    lower.MakeLower();
    bool const tex = type == MMathJax::TeX;
    for (NotationForm const& n : kNotations) {
        CString const keyword(n.keyword);
        if (!lower.BeginsWith(keyword))
            continue;
        // The argument keeps its letters as typed.
        CString const x = MMathJax::formatItalicText(type, inner.Mid(keyword.GetLength()));
        if (x.IsEmpty())
            return CString();
        return tex ? applyForm(type, n.tex, n.texForm, x) : applyForm(type, n.ascii, n.asciiForm, x);
    }
    if (lower.BeginsWith("piecewise")) {
        MPiecewiseFunction pieces;
        if (pieces.parse(inner) && pieces.canGetForMathJax(type))
            return pieces.getForMathJaxInsideMathOnly(type);
    }
    return CString();
}

QList<MExpression*> MShape::collectExpressions() const
{
    QList<MExpression*> all;
    for (MGeometryElement const* e : m_elements)
        all.append(e->collectExpressions());
    return all;
}

bool MShape::containsIllegalExpression() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](MGeometryElement const* e) {
        if (auto const* s = dynamic_cast<MShape const*>(e))
            return s->containsIllegalExpression();
        auto const* label = dynamic_cast<MLabel const*>(e);
        return label && label->containsIllegalExpression();
    });
}

bool MShape::containsExpressionType(int type) const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [type](MGeometryElement const* e) {
        if (auto const* s = dynamic_cast<MShape const*>(e))
            return s->containsExpressionType(type);
        auto const* label = dynamic_cast<MLabel const*>(e);
        return label && label->content().containsExpressionType(type);
    });
}

bool MShape::getMaxValue(double& out) const
{
    bool found = false;
    double best = 0;
    for (MGeometryElement const* e : m_elements) {
        double value = 0;
        bool answered = false;
        if (auto const* s = dynamic_cast<MShape const*>(e))
            answered = s->getMaxValue(value);
        else if (auto const* label = dynamic_cast<MLabel const*>(e))
            answered = label->getMaxValue(value);
        else
            continue;
        if (!answered)
            return false;
        if (!found || value > best)
            best = value;
        found = true;
    }
    if (found)
        out = best;
    return found;
}

void MShape::setSpecialManualEditFormat(CString const& format)
{
    if (!format.IsEmpty())
        setName(CString(kManualEditPrefix) + format);
}

CString MShape::getSpecialManualEditFormat() const
{
    if (m_name.GetLength() <= kManualEditPrefixLength
        || m_name.Left(kManualEditPrefixLength).CompareNoCase(kManualEditPrefix) != 0)
        return CString();
    return m_name.Mid(kManualEditPrefixLength);
}

bool MShape::changesWithLineThicknessPreference() const
{
    // Stroked primitives only; labels and dots keep their look.
    return hasElementOfType<MSimpleArc>() || hasElementOfType<MSimpleCircle>()
           || hasElementOfType<MSimpleEllipse>() || hasElementOfType<MSimpleLineSegment>()
           || hasElementOfType<MSimplePolygon>() || hasElementOfType<MSimplePolyLine>()
           || hasElementOfType<MSimpleBezierFigure>();
}

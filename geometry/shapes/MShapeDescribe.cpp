// Spoken descriptions of shapes, composed from the shape's own text, the noun
// of its class and the roles its children's names give them; and the debug
// dump of a shape's element tree.
#include <cctype>

#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "helpers/problems/TextFormat.h"

namespace {

bool isAnswerColoured(MElementStyle const& style)
{
    QColor const& c = style.color();
    return c.red() == 200 && c.green() == 0 && c.blue() == 0;
}

bool endsWithFullStop(CString const& s)
{
    return !s.IsEmpty() && s[s.GetLength() - 1] == '.';
}

void appendItem(CString& list, CString const& item, char const* separator)
{
    if (item.IsEmpty())
        return;
    if (!list.IsEmpty())
        list += separator;
    list += item;
}

// The angle number written right after the first "Angle " of the name, or 0.
int angleNumberIn(CString const& name)
{
    int const at = name.Find("Angle ", 0);
    if (at < 0)
        return 0;
    long n = 0;
    int digits = 0;
    for (int i = at + 6; i < name.GetLength() && std::isdigit(static_cast<unsigned char>(name[i]))
                         && digits < 9;
         ++i, ++digits)
        n = n * 10 + (name[i] - '0');
    return digits > 0 && n >= 1 && n <= 12 ? int(n) : 0;
}

char const* plural(int n)
{
    return n == 1 ? "" : "s";
}

// Depth first through child shapes: the labels' descriptions joined by
// blanks, and the number of tick strokes.
void readSideParts(MShape const& shape, int includeAnswers, CString& text, int& ticks)
{
    for (MGeometryElement const* e : shape.elements()) {
        if (dynamic_cast<MLabel const*>(e))
            appendItem(text, e->dvDescribe(includeAnswers), " ");
        else if (dynamic_cast<MSimpleLineSegment const*>(e) && e->getName().Find(" Tick ", 0) >= 0)
            ++ticks;
        if (auto const* sub = dynamic_cast<MShape const*>(e))
            readSideParts(*sub, includeAnswers, text, ticks);
    }
}

bool isSideName(CString const& name)
{
    return (name.Find(" Side ", 0) >= 0 || name.Left(5) == "Side ") && name.Find("Bisector", 0) < 0;
}

struct NounEntry
{
    char const* className;
    char const* noun;
};

NounEntry const kNouns[] = {
    {"MTriangle", "a triangle"},
    {"MRectangle", "a rectangle"},
    {"MSquare", "a square"},
    {"MParallelogram", "a parallelogram"},
    {"MRhombus", "a rhombus"},
    {"MTrapezoid", "a trapezoid"},
    {"MKite", "a kite"},
    {"MQuadrilateral", "a quadrilateral"},
    {"MPolygon", "a polygon"},
    {"MCircle", "a circle"},
    {"MArc", "an arc"},
    {"MLineSegment", "a line segment"},
    {"MPolyLine", "a curve"},
    {"MBezierFigure", "a figure"},
    {"MSpiral", "a spiral"},
    {"MCone", "a cone"},
    {"MCylinder", "a cylinder"},
    {"MSphere", "a sphere"},
    {"MPrism", "a prism"},
    {"MRectangularPrism", "a rectangular prism"},
    {"MPyramid", "a pyramid"},
    {"MRectangularPyramid", "a pyramid"},
    {"MParallelAndTransversal", "parallel lines cut by a transversal"},
    {"MBarGraph", "a bar graph"},
    {"MHistogram", "a histogram"},
    {"MCumulativeHistogram", "a cumulative histogram"},
    {"MScatterPlot", "a scatter plot"},
    {"MBoxWhiskersPlot", "a box-and-whisker plot"},
    {"MDotPlot", "a dot plot"},
    {"MStemAndLeafPlot", "a stem-and-leaf plot"},
    {"MFrequencyTable", "a frequency table"},
    {"MGeometryGraph", "a coordinate plane"},
    {"MPolarGraph", "a polar graph"},
    {"M3DGraph", "a three-dimensional graph"},
};

} // namespace

CString MShape::dvShapeNoun() const
{
    // By exact class name: a subclass the table does not list has no noun.
    CString const name = GetRuntimeClass()->GetClassName();
    for (NounEntry const& n : kNouns)
        if (name == n.className)
            return n.noun;
    return CString();
}

CString MShape::dvDescribe(int includeAnswers) const
{
    if (!includeAnswers && isAnswerColoured(m_style))
        return CString();
    CString const& own = m_description;
    if (!endsWithFullStop(own)) {
        bool recognised = false;
        CString parts = dvComposeFigure(includeAnswers, recognised);
        if (!recognised) {
            parts = CString();
            for (MGeometryElement const* e : m_elements) {
                CString const d = e->dvDescribe(includeAnswers);
                if (d.IsEmpty() || d == "a line segment")
                    continue;
                if (!parts.IsEmpty())
                    parts += endsWithFullStop(parts) ? "  " : ", ";
                parts += d;
            }
        }
        if (parts.Find("A blank number line", 0) >= 0 && parts.Find("On the number line:", 0) >= 0)
            parts.Replace("A blank number line", "A number line");
        CString const head = own.IsEmpty() ? dvShapeNoun() : own;
        if (head.IsEmpty())
            return parts;
        if (parts.IsEmpty())
            return head;
        return head + " with " + parts;
    }
    CString told;
    for (MGeometryElement const* e : m_elements)
        if (endsWithFullStop(e->getDescription()))
            appendItem(told, e->dvDescribe(includeAnswers), "  ");
    if (told.IsEmpty())
        return own;
    CString result = own;
    result.Replace("A blank number line", "A number line");
    return result + "  " + told;
}

CString MShape::dvComposeFigure(int includeAnswers, bool& recognised) const
{
    CString vertices;
    CString sides;
    CString angleLabels;
    CString others;
    int arcMarks[13] = {};
    int rightMarks[13] = {};
    recognised = false;
    for (MGeometryElement const* e : m_elements) {
        CString const& name = e->getName();
        if (auto const* side = dynamic_cast<MLineSegment const*>(e); side && isSideName(name)) {
            CString text;
            int ticks = 0;
            readSideParts(*side, includeAnswers, text, ticks);
            if (ticks > 0) {
                CString const marks = formatString("%i tick mark%s", ticks, plural(ticks));
                text = text.IsEmpty() ? "an unlabeled side with " + marks : text + " with " + marks;
            }
            appendItem(sides, text, ", ");
            recognised = true;
            continue;
        }
        if (dynamic_cast<MLabel const*>(e) && name.Find("Label", 0) >= 0) {
            bool const vertex = name.Find("Point", 0) >= 0;
            if (vertex || name.Find("Angle", 0) >= 0) {
                CString const d = e->dvDescribe(includeAnswers);
                appendItem(vertex ? vertices : angleLabels, d, ", ");
                recognised = recognised || !d.IsEmpty();
                continue;
            }
        }
        if (dynamic_cast<MSimpleArc const*>(e) && name.Find("Arc", 0) >= 0) {
            ++arcMarks[angleNumberIn(name)];
            recognised = true;
            continue;
        }
        if (name.Find("Right Angle Bracket", 0) >= 0 && name.Find(" Part ", 0) < 0) {
            ++rightMarks[angleNumberIn(name)];
            recognised = true;
            continue;
        }
        CString const d = e->dvDescribe(includeAnswers);
        if (!d.IsEmpty() && d != "a line segment") {
            appendItem(others, d, ", ");
            recognised = true;
        }
    }
    if (!recognised)
        return CString();
    CString result;
    if (!vertices.IsEmpty())
        appendItem(result, "vertices labeled " + vertices, "; ");
    if (!sides.IsEmpty())
        appendItem(result, "sides: " + sides, "; ");
    if (!angleLabels.IsEmpty())
        appendItem(result, "angles labeled " + angleLabels, "; ");
    for (int n = 1; n <= 12; ++n) {
        if (arcMarks[n] > 0)
            appendItem(result,
                       formatString("%i arc mark%s on angle %i", arcMarks[n], plural(arcMarks[n]), n),
                       "; ");
        if (rightMarks[n] > 0)
            appendItem(result, formatString("a right-angle mark at angle %i", n), "; ");
    }
    if (arcMarks[0] > 0)
        appendItem(result, formatString("%i angle arc mark%s", arcMarks[0], plural(arcMarks[0])),
                   "; ");
    if (rightMarks[0] > 0)
        appendItem(result,
                   formatString("%i right-angle mark%s", rightMarks[0], plural(rightMarks[0])),
                   "; ");
    appendItem(result, others, "; ");
    return result;
}

void MShape::dvClearChildDescriptions()
{
    for (MGeometryElement* e : std::as_const(m_elements)) {
        e->setDescription(CString());
        if (auto* s = dynamic_cast<MShape*>(e))
            s->dvClearChildDescriptions();
    }
}

CString MShape::dumpShapeNamesStr(int level) const
{
    CString text = dumpLine(level, true);
    for (MGeometryElement const* e : m_elements)
        text += e->dumpShapeNamesStr(level + 1);
    return text;
}

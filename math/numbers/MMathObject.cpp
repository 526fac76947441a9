#include "math/numbers/MMathObject.h"

#include <QFont>
#include <QPen>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "foundation/CArchive.h"
#include "foundation/CRect.h"
#include "foundation/MException.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "helpers/problems/MathTextScan.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MVerticalList.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MMathObject, "CObject", 1)

namespace {
char const kIllegal[] = "ILLEGAL MMATHOBJECT (55.3)";
char const kInternalError[] = "Internal error 76.";

template <typename T>
T* cloneOf(T const* p)
{
    return p ? new T(*p) : nullptr;
}
} // namespace

template <class F>
bool MMathObject::forPayloadSlot(int kind, F&& f)
{
    switch (kind) {
    case Expression: f(&MMathObject::m_pExpression); return true;
    case Equation: f(&MMathObject::m_pEquation); return true;
    case Inequality: f(&MMathObject::m_pInequality); return true;
    case SolutionSet: f(&MMathObject::m_pSolutionSet); return true;
    case Text: f(&MMathObject::m_pString); return true;
    case OrderedPair: f(&MMathObject::m_pOrderedPair); return true;
    case OrderedNTuple: f(&MMathObject::m_pOrderedNTuple); return true;
    case Approximation: f(&MMathObject::m_pApproximation); return true;
    case VerticalList: f(&MMathObject::m_pVerticalList); return true;
    case FancyText: f(&MMathObject::m_pFancyText); return true;
    case Shape: f(&MMathObject::m_pShape); return true;
    case CompoundInequality: f(&MMathObject::m_pCompoundInequality); return true;
    case Graph: f(&MMathObject::m_pGraph); return true;
    case LineGraph: f(&MMathObject::m_pLineGraph); return true;
    default: return false;
    }
}

template <class F>
bool MMathObject::withExpressionHolder(F&& f)
{
    bool called = false;
    forPayloadSlot(m_nKind, [&](auto slot) {
        auto* payload = this->*slot;
        using T = std::remove_pointer_t<decltype(payload)>;
        if constexpr (!std::is_same_v<T, MExpression> && !std::is_same_v<T, CString>
                      && !std::is_same_v<T, MFancyText> && !std::is_same_v<T, MGraph>
                      && !std::is_same_v<T, MLineGraph>) {
            if (payload) {
                f(*payload);
                called = true;
            }
        }
    });
    return called;
}

MMathObject::MMathObject() = default;

MMathObject::MMathObject(MExpression const& e, int)
    : m_nKind(Expression), m_pExpression(new MExpression(e))
{
}

MMathObject::MMathObject(MEquation const& e) : m_nKind(Equation), m_pEquation(new MEquation(e)) {}

MMathObject::MMathObject(MInequality const& e)
    : m_nKind(Inequality), m_pInequality(new MInequality(e))
{
}

MMathObject::MMathObject(MSolutionSet const& s)
    : m_nKind(SolutionSet), m_pSolutionSet(new MSolutionSet(s))
{
}

MMathObject::MMathObject(CString const& text) : m_nKind(Text), m_pString(new CString(text)) {}

MMathObject::MMathObject(char const* text) : m_nKind(Text), m_pString(new CString(text)) {}

MMathObject::MMathObject(MOrderedPair const& p)
    : m_nKind(OrderedPair), m_pOrderedPair(new MOrderedPair(p))
{
}

MMathObject::MMathObject(MOrderedNTuple const& t)
    : m_nKind(OrderedNTuple), m_pOrderedNTuple(new MOrderedNTuple(t))
{
}

MMathObject::MMathObject(MApproximation const& a)
    : m_nKind(Approximation), m_pApproximation(new MApproximation(a))
{
}

MMathObject::MMathObject(MVerticalList const& lines)
    : m_nKind(VerticalList), m_pVerticalList(new MVerticalList(lines))
{
}

MMathObject::MMathObject(MVerticalList* lines)
    : m_nKind(VerticalList), m_pVerticalList(lines ? lines : new MVerticalList)
{
}

MMathObject::MMathObject(MFancyText const& t) : m_nKind(FancyText), m_pFancyText(new MFancyText(t))
{
}

MMathObject::MMathObject(MShape const& shape) : m_nKind(Shape), m_pShape(new MShape(shape)) {}

MMathObject::MMathObject(MShape* shape) : m_nKind(Shape), m_pShape(shape ? shape : new MShape) {}

MMathObject::MMathObject(MCompoundInequality const& c)
    : m_nKind(CompoundInequality), m_pCompoundInequality(new MCompoundInequality(c))
{
}

MMathObject::MMathObject(MGraph const& graph) : m_nKind(Graph), m_pGraph(new MGraph(graph)) {}

MMathObject::MMathObject(MLineGraph const& line)
    : m_nKind(LineGraph), m_pLineGraph(new MLineGraph(line))
{
}

MMathObject::MMathObject(MMathObject const& other) : CObject(), MPrintable()
{
    copyObject(other);
}

MMathObject& MMathObject::operator=(MMathObject const& other)
{
    if (this != &other) {
        resetObject();
        copyObject(other);
    }
    return *this;
}

MMathObject::~MMathObject()
{
    resetObject();
}

void MMathObject::initObject()
{
    m_nKind = Empty;
    m_pExpression = nullptr;
    m_pEquation = nullptr;
    m_pInequality = nullptr;
    m_pSolutionSet = nullptr;
    m_pString = nullptr;
    m_pOrderedPair = nullptr;
    m_pOrderedNTuple = nullptr;
    m_pApproximation = nullptr;
    m_pVerticalList = nullptr;
    m_pFancyText = nullptr;
    m_pShape = nullptr;
    m_pCompoundInequality = nullptr;
    m_pGraph = nullptr;
    m_pLineGraph = nullptr;
    m_pSimplified = nullptr;
    m_nBaseFontSize = 0;
    m_nTextColor = 0;
    m_nTextBoldness = 400;
    m_bItalic = 0;
    m_bUnderlined = 0;
}

void MMathObject::resetObject()
{
    delete m_pExpression;
    delete m_pEquation;
    delete m_pInequality;
    delete m_pSolutionSet;
    delete m_pString;
    delete m_pOrderedPair;
    delete m_pOrderedNTuple;
    delete m_pApproximation;
    delete m_pVerticalList;
    delete m_pFancyText;
    delete m_pShape;
    delete m_pCompoundInequality;
    delete m_pGraph;
    delete m_pLineGraph;
    delete m_pSimplified;
    initObject();
}

void MMathObject::copyObject(MMathObject const& other)
{
    m_nKind = other.m_nKind;
    m_nBaseFontSize = other.m_nBaseFontSize;
    m_nTextColor = other.m_nTextColor;
    m_nTextBoldness = other.m_nTextBoldness;
    m_bItalic = other.m_bItalic;
    m_bUnderlined = other.m_bUnderlined;
    forPayloadSlot(m_nKind, [&](auto slot) { this->*slot = cloneOf(other.*slot); });
    if (m_nKind == Expression)
        m_pSimplified = cloneOf(other.m_pSimplified);
}

void const* MMathObject::getObject() const
{
    void const* payload = nullptr;
    forPayloadSlot(m_nKind, [&](auto slot) { payload = this->*slot; });
    return payload;
}

void MMathObject::dropSimplified()
{
    delete m_pSimplified;
    m_pSimplified = nullptr;
}

void* MMathObject::getObject()
{
    // A caller that may change the expression must not leave a stale
    // simplified copy behind for the next comparison.
    dropSimplified();
    return const_cast<void*>(static_cast<MMathObject const*>(this)->getObject());
}

CString MMathObject::extractString() const
{
    return m_nKind == Text && m_pString ? *m_pString : CString();
}

MExpression MMathObject::extractExpression() const
{
    return m_nKind == Expression && m_pExpression ? *m_pExpression : MExpression(0);
}

CString extractString(MMathObject* object)
{
    return object ? object->extractString() : CString();
}

MExpression extractExpression(MMathObject* object)
{
    return object ? object->extractExpression() : MExpression(0);
}

void MMathObject::setBaseFontSize(int size)
{
    m_nBaseFontSize = std::abs(size);
    if (m_nKind == VerticalList && m_pVerticalList)
        m_pVerticalList->setBaseFontSize(size);
}

bool MMathObject::baseFontSizeIsNormal() const
{
    return m_nBaseFontSize == 0 || std::abs(m_nBaseFontSize) == 240;
}

bool MMathObject::operator==(MMathObject& other)
{
    if (m_nKind != other.m_nKind)
        return false;
    switch (m_nKind) {
    case Expression:
        if (!m_pExpression || !other.m_pExpression)
            return false;
        for (MMathObject* side : {this, &other}) {
            if (!side->m_pSimplified) {
                side->m_pSimplified = new MExpression(*side->m_pExpression);
                side->m_pSimplified->simplifyExpression(600, nullptr, 0);
            }
        }
        return *m_pSimplified == *other.m_pSimplified;
    default: {
        bool same = false;
        forPayloadSlot(m_nKind, [&](auto slot) {
            same = this->*slot && other.*slot && *(this->*slot) == *(other.*slot);
        });
        return same;
    }
    }
}

unsigned int MMathObject::getSignature() const
{
    switch (m_nKind) {
    case Expression: return m_pExpression ? m_pExpression->getSignature() : 99;
    case Equation: return m_pEquation ? m_pEquation->getSignature() : 99;
    case Inequality: return m_pInequality ? m_pInequality->getSignature() : 99;
    case SolutionSet: return m_pSolutionSet ? m_pSolutionSet->getSignature() : 99;
    case Text: return m_pString ? static_cast<unsigned>(getStringSignature(*m_pString)) : 99;
    case OrderedPair:
        return m_pOrderedPair ? static_cast<unsigned>(m_pOrderedPair->getSignature()) : 99;
    case OrderedNTuple:
        return m_pOrderedNTuple ? static_cast<unsigned>(m_pOrderedNTuple->getSignature()) : 99;
    case Approximation: return m_pApproximation ? m_pApproximation->getSignature() : 99;
    case VerticalList: return m_pVerticalList ? m_pVerticalList->getSignature() : 99;
    case FancyText:
        return m_pFancyText ? static_cast<unsigned>(getStringSignature(m_pFancyText->getText()))
                            : 99;
    case CompoundInequality:
        return m_pCompoundInequality ? m_pCompoundInequality->getSignature() : 99;
    case Graph:
    case LineGraph:
    case Shape: return static_cast<unsigned>(m_nKind);
    default: return 99;
    }
}

namespace {

// A missing payload is written as a blank one of its kind, so the record
// keeps its shape. The loaders hand the new payload to the holder before
// reading it, so that a failed read leaks nothing.
template <class T>
void storePayload(CArchive& ar, T* payload)
{
    T blank;
    (payload ? *payload : blank).Serialize(ar);
}

template <class T>
void streamPayload(CArchive& ar, T* payload)
{
    T blank;
    ar << (payload ? *payload : blank);
}

template <class T>
void loadPayload(CArchive& ar, T*& slot)
{
    slot = new T;
    slot->Serialize(ar);
}

template <class T>
void loadStreamed(CArchive& ar, T*& slot)
{
    slot = new T;
    ar >> *slot;
}

} // namespace

void MMathObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 3u;
        ar << static_cast<unsigned>(m_nKind);
        switch (m_nKind) {
        case Expression: {
            MExpression zero(0);
            ar << (m_pExpression ? *m_pExpression : zero);
            if (m_pSimplified) {
                ar << 1u;
                ar << *m_pSimplified;
            } else {
                ar << 0u;
            }
            break;
        }
        case Equation: streamPayload(ar, m_pEquation); break;
        case Inequality: streamPayload(ar, m_pInequality); break;
        case SolutionSet: streamPayload(ar, m_pSolutionSet); break;
        case Text: ar << (m_pString ? *m_pString : CString()); break;
        case OrderedPair: storePayload(ar, m_pOrderedPair); break;
        case OrderedNTuple: storePayload(ar, m_pOrderedNTuple); break;
        case Approximation: streamPayload(ar, m_pApproximation); break;
        case VerticalList: storePayload(ar, m_pVerticalList); break;
        case FancyText: storePayload(ar, m_pFancyText); break;
        case Shape: storePayload(ar, m_pShape); break;
        case CompoundInequality: storePayload(ar, m_pCompoundInequality); break;
        case Graph: storePayload(ar, m_pGraph); break;
        case LineGraph: storePayload(ar, m_pLineGraph); break;
        default: break;
        }
        ar << static_cast<unsigned>(m_nBaseFontSize);
        ar << m_nTextColor;
        ar << m_nTextBoldness;
        ar << m_bItalic;
        ar << m_bUnderlined;
        return;
    }

    unsigned version = 0;
    ar >> version;
    if (version > 3)
        throwLoadingFutureVersionException();
    resetObject();
    int kind = 0;
    ar >> kind;
    m_nKind = kind;
    switch (m_nKind) {
    case Expression: {
        m_pExpression = new MExpression;
        ar >> *m_pExpression;
        unsigned flag = 0;
        ar >> flag;
        if (flag) {
            m_pSimplified = new MExpression;
            ar >> *m_pSimplified;
        }
        break;
    }
    case Equation: loadStreamed(ar, m_pEquation); break;
    case Inequality: loadStreamed(ar, m_pInequality); break;
    case SolutionSet: loadStreamed(ar, m_pSolutionSet); break;
    case Text: loadStreamed(ar, m_pString); break;
    case OrderedPair: loadPayload(ar, m_pOrderedPair); break;
    case OrderedNTuple: loadPayload(ar, m_pOrderedNTuple); break;
    case Approximation: loadStreamed(ar, m_pApproximation); break;
    case VerticalList: loadPayload(ar, m_pVerticalList); break;
    case FancyText: loadPayload(ar, m_pFancyText); break;
    case Shape: loadPayload(ar, m_pShape); break;
    case CompoundInequality: loadPayload(ar, m_pCompoundInequality); break;
    case Graph: loadPayload(ar, m_pGraph); break;
    case LineGraph: loadPayload(ar, m_pLineGraph); break;
    default: break;
    }
    if (version >= 2) {
        int size = 0;
        ar >> size;
        m_nBaseFontSize = size;
        ar >> m_nTextColor;
    }
    if (version >= 3) {
        ar >> m_nTextBoldness;
        ar >> m_bItalic;
        ar >> m_bUnderlined;
    }
}

CArchive& operator<<(CArchive& ar, MMathObject& m)
{
    m.Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MMathObject& m)
{
    m.Serialize(ar);
    return ar;
}

CString MMathObject::print() const
{
    switch (m_nKind) {
    case Expression: return m_pExpression ? m_pExpression->print() : CString(kIllegal);
    case Equation: return m_pEquation ? m_pEquation->print() : CString(kIllegal);
    case Inequality: return m_pInequality ? m_pInequality->print() : CString(kIllegal);
    case SolutionSet: return m_pSolutionSet ? m_pSolutionSet->print() : CString(kIllegal);
    case Text: return m_pString ? *m_pString : CString(kIllegal);
    case OrderedPair: return m_pOrderedPair ? m_pOrderedPair->print() : CString(kIllegal);
    case OrderedNTuple: return m_pOrderedNTuple ? m_pOrderedNTuple->print() : CString(kIllegal);
    case Approximation: return m_pApproximation ? m_pApproximation->print() : CString(kIllegal);
    case FancyText: return m_pFancyText ? m_pFancyText->getText() : CString(kIllegal);
    case CompoundInequality:
        return m_pCompoundInequality ? m_pCompoundInequality->print() : CString(kIllegal);
    case Graph: return "(GRAPH)";
    case LineGraph: return "(LINE GRAPH)";
    case VerticalList: return "(VERTICAL LIST)";
    case Shape: return "(Shape)";
    default: return kIllegal;
    }
}

CString MMathObject::dump(CString const& indent) const
{
    switch (m_nKind) {
    case Text: return CString("\"") + extractString() + "\"";
    case VerticalList: return m_pVerticalList ? m_pVerticalList->dump(indent) : print();
    case Graph: return "(Graph)";
    case LineGraph: return "(Line graph)";
    case Shape: return m_pShape ? m_pShape->dumpShapeNamesStr(0) : print();
    default: return print();
    }
}

MTextSize MMathObject::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    painter->save();
    QFont* base = setBaseFont();
    QFont styled = *base;
    QFont* font = base;
    if (!baseFontSizeIsNormal() || m_nTextBoldness > 400 || m_bItalic || m_bUnderlined) {
        styled.setWeight(m_nTextBoldness > 400 ? QFont::Bold : QFont::Normal);
        styled.setItalic(m_bItalic != 0);
        styled.setUnderline(m_bUnderlined != 0);
        if (!baseFontSizeIsNormal())
            styled.setPixelSize(drawingPixelSize());
        font = &styled;
    }
    if (painter->pen().color() == QColor(Qt::black)) {
        QPen pen = painter->pen();
        pen.setColor(QColor(m_nTextColor & 0xFF, (m_nTextColor >> 8) & 0xFF,
                            (m_nTextColor >> 16) & 0xFF));
        painter->setPen(pen);
    }
    MTextSize size;
    switch (m_nKind) {
    case Expression:
        if (m_pExpression)
            size = m_pExpression->PDOutput(painter, origin, font, 0, 0, 0, measureOnly, 0);
        break;
    case Equation:
        if (m_pEquation)
            size = m_pEquation->PDOutput(painter, origin, font, measureOnly);
        break;
    case Inequality:
        if (m_pInequality)
            size = m_pInequality->PDOutput(painter, origin, font, measureOnly);
        break;
    case SolutionSet:
        if (m_pSolutionSet)
            size = m_pSolutionSet->PDOutput(painter, origin, font, measureOnly);
        break;
    case Text:
        if (m_pString)
            size = appendToPD(painter, *font, m_pString->toUnicode(), origin, measureOnly);
        break;
    case OrderedPair:
        if (m_pOrderedPair)
            size = m_pOrderedPair->PDOutput(painter, origin, font, measureOnly);
        break;
    case OrderedNTuple:
        if (m_pOrderedNTuple)
            size = m_pOrderedNTuple->PDOutput(painter, origin, font, measureOnly);
        break;
    case Approximation:
        if (m_pApproximation)
            size = m_pApproximation->PDOutput(painter, origin, font, measureOnly);
        break;
    case VerticalList:
        if (m_pVerticalList)
            size = m_pVerticalList->PDOutputEx(painter, origin, measureOnly, 0);
        break;
    case FancyText:
        // Styled text draws in its own font and colour.
        if (m_pFancyText)
            size = m_pFancyText->PDOutput(painter, origin, measureOnly);
        break;
    case Shape:
        if (m_pShape)
            size = m_pShape->PDOutputAligned(painter, origin, measureOnly);
        break;
    case CompoundInequality:
        if (m_pCompoundInequality)
            size = m_pCompoundInequality->PDOutput(painter, origin, font, measureOnly);
        break;
    case Graph:
        if (m_pGraph) {
            // The graph hangs below the baseline.
            CSize const box = m_pGraph->PDOutputGraph(painter, origin, measureOnly);
            size = MTextSize(box.cx, box.cy, box.cy);
            if (!measureOnly)
                advanceCursor(origin, box.cx);
        }
        break;
    case LineGraph:
        if (m_pLineGraph) {
            CPoint local(0, 0);
            size = m_pLineGraph->PDOutputGraph(painter, local, 1);
            if (!measureOnly && size.width() > 0) {
                // The line's box starts at its top; drawing moves origin
                // right by its width.
                origin.y += int(size.ascent());
                m_pLineGraph->PDOutputGraph(painter, origin, 0);
                origin.y -= int(size.ascent());
            }
        }
        break;
    default: break;
    }
    painter->restore();
    return size;
}

MTextSize MMathObject::getSize(DvPainter* painter)
{
    CPoint origin(0, 0);
    if (painter)
        return PDOutput(painter, origin, 1);
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    return PDOutput(&measure, origin, 1);
}

bool MMathObject::canGetForMathJax(MMathJax::Type type)
{
    if (containsMExpression()
        && ((type == MMathJax::AsciiMath && m_nTextBoldness > 400) || m_bItalic || m_bUnderlined))
        return false;
    if (m_nKind == Text)
        return true;
    auto* p = static_cast<MPrintable*>(nullptr);
    forPayloadSlot(m_nKind, [&](auto slot) {
        if constexpr (std::is_convertible_v<decltype(this->*slot), MPrintable*>)
            p = this->*slot;
    });
    return p && p->canGetForMathJax(type);
}

CString MMathObject::getForMathJax(MMathJax::Type type)
{
    if (containsMExpression()) {
        if (m_nTextBoldness > 400) {
            if (type == MMathJax::AsciiMath)
                return CString();
            if (type == MMathJax::Shortest)
                type = MMathJax::TeX;
        }
        if (m_bItalic || m_bUnderlined)
            return CString();
    }
    CString style;
    if (m_nBaseFontSize != 0 && std::abs(m_nBaseFontSize) != 240) {
        CString rule;
        rule.Format("font-size:%gpt;", std::round(std::abs(m_nBaseFontSize) / 20.0 * 10) / 10);
        style += rule;
    }
    if (m_nTextColor != 0)
        style += CString("color:") + getCssColor(m_nTextColor) + ";";
    if (m_nTextBoldness > 400)
        style += "font-weight:bold;";
    if (m_bItalic)
        style += "font-style:italic;";
    if (m_bUnderlined)
        style += "text-decoration:underline;";
    if (!style.IsEmpty() && style[style.GetLength() - 1] == ';')
        style = style.Left(style.GetLength() - 1);

    CString content;
    if (m_nKind == Text) {
        content = MMathJax::textToHtml(extractString());
    } else {
        bool written = false;
        forPayloadSlot(m_nKind, [&](auto slot) {
            auto* payload = this->*slot;
            if constexpr (std::is_convertible_v<decltype(payload), MPrintable*>) {
                if (payload) {
                    content = payload->getForMathJax(type);
                    written = true;
                }
            }
        });
        if (!written)
            return kInternalError;
    }
    if (style.IsEmpty())
        return content;
    return CString("<span style=\"") + style + "\">" + content + "</span>";
}

CString MMathObject::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!baseFontSizeIsNormal() || m_nTextBoldness > 400 || m_bItalic || m_bUnderlined
        || m_nTextColor != 0)
        return CString();
    MPrintable* p = nullptr;
    switch (m_nKind) {
    case Expression: p = m_pExpression; break;
    case Equation: p = m_pEquation; break;
    case Inequality: p = m_pInequality; break;
    case OrderedPair: p = m_pOrderedPair; break;
    case OrderedNTuple: p = m_pOrderedNTuple; break;
    case Approximation: p = m_pApproximation; break;
    case VerticalList: p = m_pVerticalList; break;
    case CompoundInequality: p = m_pCompoundInequality; break;
    case SolutionSet:
        if (m_pSolutionSet && m_pSolutionSet->getMeaning() == -3 && m_pSolutionSet->count() > 0)
            return m_pSolutionSet->getForMathJaxInsideMathOnly(type);
        return CString();
    default: return CString();
    }
    if (p && p->canGetForMathJax(type))
        return p->getForMathJaxInsideMathOnly(type);
    return CString();
}

QList<MExpression*> MMathObject::collectExpressions() const
{
    switch (m_nKind) {
    case Expression:
        return m_pExpression ? QList<MExpression*>{m_pExpression} : QList<MExpression*>{};
    case Equation: return m_pEquation ? m_pEquation->collectExpressions() : QList<MExpression*>{};
    case Inequality:
        return m_pInequality ? m_pInequality->collectExpressions() : QList<MExpression*>{};
    case SolutionSet:
        return m_pSolutionSet ? m_pSolutionSet->collectExpressions() : QList<MExpression*>{};
    case OrderedPair:
        return m_pOrderedPair ? m_pOrderedPair->collectExpressions() : QList<MExpression*>{};
    case OrderedNTuple:
        return m_pOrderedNTuple ? m_pOrderedNTuple->collectExpressions() : QList<MExpression*>{};
    case Approximation:
        return m_pApproximation ? m_pApproximation->collectExpressions() : QList<MExpression*>{};
    case VerticalList:
        return m_pVerticalList ? m_pVerticalList->collectExpressions() : QList<MExpression*>{};
    case Shape: return m_pShape ? m_pShape->collectExpressions() : QList<MExpression*>{};
    case CompoundInequality:
        return m_pCompoundInequality ? m_pCompoundInequality->collectExpressions()
                                     : QList<MExpression*>{};
    default: return {};
    }
}

bool MMathObject::containsIllegalExpression()
{
    if (m_nKind == Expression)
        return m_pExpression && !m_pExpression->isCompletelyValid();
    bool illegal = false;
    withExpressionHolder([&](auto& holder) { illegal = holder.containsIllegalExpression(); });
    return illegal;
}

bool MMathObject::containsExpressionType(int type)
{
    if (m_nKind == Expression)
        return m_pExpression && m_pExpression->containsType(type);
    bool contains = false;
    withExpressionHolder([&](auto& holder) {
        if constexpr (std::is_base_of_v<MBinaryRelation, std::decay_t<decltype(holder)>>)
            contains = holder.containsType(type);
        else
            contains = holder.containsExpressionType(type);
    });
    return contains;
}

int MMathObject::getMaxValue(double& out)
{
    if (m_nKind == Expression)
        return m_pExpression ? m_pExpression->getMaxValue(out) : 0;
    // A yes or no answer counts as 1 or 0.
    int found = 0;
    withExpressionHolder([&](auto& holder) { found = holder.getMaxValue(out); });
    return found;
}

void MMathObject::resetSizeData()
{
    if (m_nKind == Expression && m_pExpression)
        m_pExpression->resetSizeData();
    else
        withExpressionHolder([](auto& holder) { holder.resetSizeData(); });
}

bool MMathObject::containsMExpression() const
{
    switch (m_nKind) {
    case Expression:
    case Equation:
    case Inequality:
    case CompoundInequality:
    case OrderedPair:
    case OrderedNTuple:
    case Approximation: return true;
    case SolutionSet: return m_pSolutionSet && m_pSolutionSet->count() > 0;
    case VerticalList: return m_pVerticalList && m_pVerticalList->containsMExpression();
    default: return false;
    }
}

MExpression::MExpression(char letter, MExpression const& subscript, int power)
    : MExpression(MTerm(MVar(letter, power, MMathObject(subscript, 1))))
{
}

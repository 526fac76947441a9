#include "output/typesetting/MMathList.h"

#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/objects/MEquation.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MVerticalList.h"
#include "output/typesetting/RasterTools.h"

DV_IMPLEMENT_SERIAL(MMathList, "CObject", 1)

MMathList::MMathList() = default;

MMathList::MMathList(MMathObject const& object)
{
    m_objects.append(new MMathObject(object));
}

MMathList::MMathList(MMathList const& other) : CObject(), MPrintable()
{
    append(other);
}

MMathList::MMathList(MMathList&& other) noexcept
    : CObject(), MPrintable(), m_objects(std::move(other.m_objects)),
      m_bSizeValid(other.m_bSizeValid), m_Size(other.m_Size)
{
    other.m_objects.clear();
    other.m_bSizeValid = 0;
}

MMathList::~MMathList()
{
    deleteObjects();
}

void MMathList::deleteObjects()
{
    QList<MMathObject*> doomed;
    doomed.swap(m_objects);
    qDeleteAll(doomed);
}

MMathList& MMathList::operator=(MMathList const& other)
{
    if (this != &other) {
        deleteObjects();
        append(other);
    }
    return *this;
}

MMathList& MMathList::operator=(MMathList&& other) noexcept
{
    if (this != &other) {
        deleteObjects();
        m_objects = std::move(other.m_objects);
        other.m_objects.clear();
        m_bSizeValid = other.m_bSizeValid;
        m_Size = other.m_Size;
        other.m_bSizeValid = 0;
    }
    return *this;
}

MMathList& MMathList::operator=(CString const& text)
{
    deleteObjects();
    m_objects.append(new MMathObject(text));
    m_bSizeValid = 0;
    return *this;
}

void swap(MMathList& a, MMathList& b)
{
    MMathList const temp(a);
    a = b;
    b = temp;
}

void MMathList::append(MMathObject const& object)
{
    m_objects.append(new MMathObject(object));
    m_bSizeValid = 0;
}

void MMathList::append(MMathObject* object)
{
    if (!object)
        return;
    m_objects.append(object);
    m_bSizeValid = 0;
}

void MMathList::append(MShape* shape)
{
    if (shape)
        append(new MMathObject(shape));
}

void MMathList::append(MMathList const& other)
{
    bool const wasEmpty = m_objects.isEmpty();
    // Counted first: appending a list to itself copies what it held.
    qsizetype const n = other.m_objects.size();
    for (qsizetype i = 0; i < n; ++i)
        m_objects.append(new MMathObject(*other.m_objects.at(i)));
    if (wasEmpty) {
        m_bSizeValid = other.m_bSizeValid;
        m_Size = other.m_Size;
    } else {
        m_bSizeValid = 0;
    }
}

bool MMathList::removeAt(int index)
{
    if (index < 0 || index >= m_objects.size())
        return false;
    delete m_objects.takeAt(index);
    m_bSizeValid = 0;
    return true;
}

void MMathList::removeAll()
{
    deleteObjects();
    m_bSizeValid = 0;
}

MMathObject* MMathList::operator[](int index) const
{
    if (index < 0 || index >= m_objects.size())
        return nullptr;
    return m_objects.at(index);
}

void MMathList::removeLeadingSpaces()
{
    if (m_objects.isEmpty())
        return;
    MMathObject* first = m_objects.first();
    if (first->getKind() == MMathObject::Text) {
        if (auto* text = static_cast<CString*>(first->getObject())) {
            text->TrimLeft(' ');
            m_bSizeValid = 0;
        }
    } else if (first->getKind() == MMathObject::FancyText) {
        if (auto* styled = static_cast<MFancyText*>(first->getObject())) {
            CString text = styled->getText();
            text.TrimLeft(' ');
            styled->setText(text);
            m_bSizeValid = 0;
        }
    }
}

// Lines

MVerticalList* MMathList::lineHolder()
{
    if (m_objects.isEmpty())
        m_objects.append(new MMathObject(new MVerticalList));
    m_bSizeValid = 0;
    if (m_objects.size() == 1 && m_objects.first()->getKind() == MMathObject::VerticalList)
        return static_cast<MVerticalList*>(m_objects.first()->getObject());
    auto* lines = new MVerticalList;
    lines->append(*this);
    deleteObjects();
    m_objects.append(new MMathObject(lines));
    return lines;
}

MMathList* MMathList::getLine(int n)
{
    if (n < 0)
        return nullptr;
    // The caller may change the line, so the row's size is no longer known.
    return lineHolder()->getList(n, 1);
}

int MMathList::getNumLines() const
{
    if (m_objects.isEmpty())
        return 0;
    if (m_objects.size() == 1 && m_objects.first()->getKind() == MMathObject::VerticalList) {
        auto const* lines = static_cast<MVerticalList const*>(
            static_cast<MMathObject const*>(m_objects.first())->getObject());
        return lines ? lines->count() : 0;
    }
    return 1;
}

void MMathList::appendToLine(int n, MMathObject* object)
{
    if (MMathList* line = getLine(n))
        line->append(object);
    else
        delete object;
}

void MMathList::appendToLine(int n, MMathObject const& object)
{
    // A copy first: the object may be one of this row's, which the change
    // to the multi-line form deletes.
    auto* copy = new MMathObject(object);
    appendToLine(n, copy);
}

void MMathList::appendToLine(int n, MMathList const& other)
{
    // A copy first: other may be this list or one of its lines, which the
    // change to the multi-line form replaces.
    MMathList const copy(other);
    if (MMathList* line = getLine(n))
        line->append(copy);
}

void MMathList::appendToNewLine(MMathList const& other)
{
    appendToLine(getNumLines(), other);
}

void MMathList::appendToLastLine(MMathList const& other)
{
    appendToLine(std::max(0, getNumLines() - 1), other);
}

// Drawing and measuring

MTextSize MMathList::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    if (measureOnly && m_bSizeValid)
        return m_Size;
    if (!painter) {
        // Nothing to draw on: measure on a painter of our own.
        DvPainter measure{DvPainter::MeasureTag{}};
        prepareOutputPD(&measure, 0, 1.0);
        return PDOutput(&measure, origin, 1);
    }
    MTextSize total;
    for (MMathObject* object : std::as_const(m_objects))
        total += object->PDOutput(painter, origin, measureOnly);
    if (!m_bSizeValid) {
        m_Size = total;
        m_bSizeValid = 1;
    }
    return m_Size;
}

MTextSize MMathList::getSize(DvPainter* painter)
{
    CPoint origin(0, 0);
    if (painter)
        return PDOutput(painter, origin, 1);
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    return PDOutput(&measure, origin, 1);
}

namespace {

struct InkMargins
{
    MTextSize measured;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool inked = false;
};

// Draws the list at one pixel per logical unit with a 50-pixel blank border
// and finds the blank margins around its ink.
InkMargins findInk(MMathList& list, double zoom)
{
    InkMargins ink;
    {
        DvPainter measure{DvPainter::MeasureTag{}};
        prepareOutputPD(&measure, 0, 1.0);
        CPoint origin(0, 0);
        ink.measured = list.PDOutput(&measure, origin, 1);
    }
    long const w = ink.measured.width() + 100;
    long const h = ink.measured.height() + 100;
    // Sizes beyond what an image can hold give no ink to find; a full page
    // row is far below the pixel bound, which keeps a damaged file's giant
    // font from asking for gigabytes.
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767 || w * h > (1L << 27))
        return ink;
    QImage image(int(w), int(h), QImage::Format_RGB32);
    if (image.isNull())
        return ink;
    image.fill(0xFFFFFFFFu);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, zoom);
        QRect const viewport = painter.viewport();
        painter.setWindow(QRect(0, 0, viewport.width(), -viewport.height()));
        CPoint at(50, int(-ink.measured.ascent() - 50));
        list.PDOutput(&painter, at, 0);
    }
    getGapsInBitmap(&image, ink.top, ink.bottom, ink.left, ink.right, 0xFFFFFFFFu);
    ink.inked = ink.top < image.height();
    return ink;
}

} // namespace

MTextSize MMathList::getTrueSize()
{
    InkMargins const ink = findInk(*this, 1.0);
    MTextSize size = ink.measured;
    // A list without ink keeps its measured size rather than a negative one.
    if (ink.inked)
        size.changeSize(50 - ink.right, 100 - ink.top - ink.bottom, 50 - ink.bottom);
    return size;
}

CRect MMathList::getTrueOutputRect(double zoom)
{
    InkMargins const ink = findInk(*this, zoom);
    MTextSize const& m = ink.measured;
    if (!ink.inked)
        return CRect(0, int(m.ascent()), int(m.width()), int(-m.descent()));
    return CRect(ink.left - 50, int(m.ascent() - ink.top + 50), int(m.width() - ink.right + 50),
                 int(ink.bottom - m.descent() - 50));
}

namespace {

QMutex& listImageMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

QImage MMathList::getAsImage(int dpi, double marginInches)
{
    static int screenDpi = 0;
    QImage measuringImage;
    {
        QMutexLocker lock(&listImageMutex());
        if (screenDpi == 0) {
            QScreen* screen =
                qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                    ? QGuiApplication::primaryScreen()
                    : nullptr;
            screenDpi = screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
            if (screenDpi <= 0)
                screenDpi = 96;
        }
        // An image at the screen's resolution stands in for a screen pixmap:
        // it may be made on any thread.
        measuringImage = QImage(screenDpi, screenDpi, QImage::Format_ARGB32_Premultiplied);
        int const dotsPerMeter = int(std::lround(screenDpi / 0.0254));
        measuringImage.setDotsPerMeterX(dotsPerMeter);
        measuringImage.setDotsPerMeterY(dotsPerMeter);
        measuringImage.fill(Qt::transparent);
    }
    MTextSize size;
    CRect device;
    int margin = 0;
    {
        DvPainter painter(&measuringImage);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, 0);
        size = PDOutput(&painter, origin, 1);
        prepareOutputPD(&painter, 0, dpi / 72.0);
        margin = int(std::lround(marginInches * 1440));
        device = CRect(0, 0, int(size.width() + 2 * margin), int(-size.height() - 2 * margin));
        LPtoDP(&painter, device);
    }
    int const width = device.right - device.left;
    int const height = std::abs(device.bottom - device.top);
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(0xFFFFFFFFu);
    DvPainter painter(&image);
    prepareOutputPD(&painter, 0, dpi / 72.0);
    CPoint at(margin, int(-margin - size.ascent()));
    PDOutput(&painter, at, 0);
    return image;
}

bool MMathList::saveAsImage(QString const& path, int dpi, char const* format)
{
    QImage const image = getAsImage(dpi, 0.1);
    if (image.isNull())
        return false;
    return image.save(path, format);
}

void MMathList::resetSizeData(int deep)
{
    m_bSizeValid = 0;
    if (deep) {
        for (MMathObject* object : std::as_const(m_objects))
            object->resetSizeData();
    }
}

// Comparison, identity, archive

bool MMathList::operator==(MMathList const& other) const
{
    if (m_objects.size() != other.m_objects.size())
        return false;
    for (qsizetype i = 0; i < m_objects.size(); ++i) {
        if (*m_objects.at(i) != *other.m_objects.at(i))
            return false;
    }
    return true;
}

unsigned int MMathList::getSignature() const
{
    unsigned int value = 0;
    for (MMathObject const* object : m_objects)
        value = object->getSignature() - 3u * value;
    return value;
}

void MMathList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar.WriteCount(unsigned(m_objects.size()));
        for (MMathObject const* object : std::as_const(m_objects))
            ar.WriteObject(object);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    deleteObjects();
    m_bSizeValid = 0;
    // Every entry takes at least its two-byte tag.
    unsigned const n = ar.ReadCheckedCount(2);
    for (unsigned i = 0; i < n; ++i) {
        // Each object belongs to exactly one list, so a valid record never
        // refers back to one read before; copying such references would let
        // a small file nest copies of copies without limit.
        if (MMathObject* object = dvReadOwnedObject<MMathObject>(ar))
            m_objects.append(object);
    }
}

CArchive& operator<<(CArchive& ar, MMathList& list)
{
    list.Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MMathList& list)
{
    list.Serialize(ar);
    return ar;
}

// Content queries

namespace {

template <typename T>
T* onlyOfKind(QList<MMathObject*> const& objects, int kind)
{
    if (objects.size() != 1 || objects.first()->getKind() != kind)
        return nullptr;
    return static_cast<T*>(objects.first()->getObject());
}

} // namespace

MExpression* MMathList::getIfJustOneExpression() const
{
    return onlyOfKind<MExpression>(m_objects, MMathObject::Expression);
}

MEquation* MMathList::getIfJustOneEquation() const
{
    return onlyOfKind<MEquation>(m_objects, MMathObject::Equation);
}

MInequality* MMathList::getIfJustOneInequality() const
{
    return onlyOfKind<MInequality>(m_objects, MMathObject::Inequality);
}

MCompoundInequality* MMathList::getIfJustOneCompoundInequality() const
{
    return onlyOfKind<MCompoundInequality>(m_objects, MMathObject::CompoundInequality);
}

MApproximation* MMathList::getIfJustOneApproximation() const
{
    return onlyOfKind<MApproximation>(m_objects, MMathObject::Approximation);
}

MShape* MMathList::getIfJustOneShape() const
{
    return onlyOfKind<MShape>(m_objects, MMathObject::Shape);
}

bool MMathList::containsType(int kind, int deep) const
{
    for (MMathObject const* object : m_objects) {
        if (object->getKind() == kind)
            return true;
        if (deep && object->getKind() == MMathObject::VerticalList) {
            auto const* lines = static_cast<MVerticalList const*>(object->getObject());
            if (lines && lines->containsType(kind))
                return true;
        }
    }
    return false;
}

bool MMathList::containsMExpression() const
{
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [](MMathObject const* o) { return o->containsMExpression(); });
}

bool MMathList::containsIllegalExpression() const
{
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [](MMathObject* o) { return o->containsIllegalExpression(); });
}

bool MMathList::containsExpressionType(int type) const
{
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [type](MMathObject* o) { return o->containsExpressionType(type); });
}

bool MMathList::containsTerm(MTerm const& term) const
{
    for (MMathObject const* object : m_objects) {
        switch (object->getKind()) {
        case MMathObject::Expression: {
            auto const* e = static_cast<MExpression const*>(object->getObject());
            if (e && e->containsTerm(term))
                return true;
            break;
        }
        case MMathObject::Equation: {
            auto const* e = static_cast<MEquation const*>(object->getObject());
            if (e && e->containsTerm(term))
                return true;
            break;
        }
        case MMathObject::Inequality: {
            auto const* e = static_cast<MInequality const*>(object->getObject());
            if (e && e->containsTerm(term))
                return true;
            break;
        }
        default: break;
        }
    }
    return false;
}

bool MMathList::changesWithLineThicknessPreference() const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [](MMathObject const* o) {
        return o->changesWithLineThicknessPreference();
    });
}

bool MMathList::getMaxValue(double& out) const
{
    if (m_objects.isEmpty())
        return false;
    double best = 0;
    bool first = true;
    for (MMathObject* object : m_objects) {
        double value = 0;
        if (!object->getMaxValue(value))
            return false;
        if (first || value > best)
            best = value;
        first = false;
    }
    out = best;
    return true;
}

QList<MExpression*> MMathList::collectExpressions() const
{
    QList<MExpression*> all;
    for (MMathObject const* object : m_objects)
        all += object->collectExpressions();
    return all;
}

// Style and content changes

void MMathList::setBaseFontSize(int size)
{
    for (MMathObject* object : std::as_const(m_objects))
        object->setBaseFontSize(size);
    m_bSizeValid = 0;
}

void MMathList::setTextColor(unsigned color)
{
    for (MMathObject* object : std::as_const(m_objects))
        object->setTextColor(color);
}

void MMathList::setTextBoldness(long weight)
{
    for (MMathObject* object : std::as_const(m_objects))
        object->setTextBoldness(weight);
    m_bSizeValid = 0;
}

void MMathList::makeTextItalic(int on)
{
    for (MMathObject* object : std::as_const(m_objects))
        object->makeTextItalic(on);
    m_bSizeValid = 0;
}

void MMathList::makeTextUnderlined(int on)
{
    for (MMathObject* object : std::as_const(m_objects))
        object->makeTextUnderlined(on);
}

void MMathList::changeToRed()
{
    for (MMathObject* object : std::as_const(m_objects))
        object->changeToRed();
}

void MMathList::resetStyle()
{
    for (MMathObject* object : std::as_const(m_objects)) {
        object->setBaseFontSize(0);
        object->setTextColor(0);
        object->setTextBoldness(400);
        object->makeTextItalic(0);
        object->makeTextUnderlined(0);
    }
    m_bSizeValid = 0;
}

void MMathList::simplifyAllExpressions(int mode, MSimplificationOptions* options)
{
    for (MMathObject* object : std::as_const(m_objects)) {
        switch (object->getKind()) {
        case MMathObject::Expression:
            if (auto* e = static_cast<MExpression*>(object->getObject()))
                e->simplifyExpression(mode, options, 0);
            break;
        case MMathObject::Equation:
            if (auto* e = static_cast<MEquation*>(object->getObject()))
                e->simplify(mode, options);
            break;
        case MMathObject::Inequality:
            if (auto* e = static_cast<MInequality*>(object->getObject()))
                e->simplify(mode, options);
            break;
        default: break;
        }
    }
    m_bSizeValid = 0;
}

// Text forms

CString MMathList::print() const
{
    CString text;
    for (MMathObject const* object : m_objects)
        text += object->print();
    return text;
}

CString MMathList::dump(CString const& indent) const
{
    CString text;
    text.Format("MMathList (%i %s)", int(m_objects.size()),
                m_objects.size() == 1 ? "object" : "objects");
    CString const inner = indent + "|   ";
    for (MMathObject const* object : m_objects)
        text += CString("\n") + inner + object->dump(inner);
    return text;
}

bool MMathList::canManualEdit(int) const
{
    return std::all_of(m_objects.begin(), m_objects.end(),
                       [](MMathObject const* o) { return o->canManualEdit(); });
}

CString MMathList::getManualEditFormat() const
{
    CString text;
    for (MMathObject* object : m_objects)
        text += object->getManualEditFormat();
    return text;
}

CString MMathList::dvAccessibleText(int detail) const
{
    CString text;
    for (MMathObject* object : m_objects) {
        // A figure that describes itself is spoken, not written as markup.
        auto const* shape = object->getKind() == MMathObject::Shape
                                ? static_cast<MShape const*>(std::as_const(*object).getObject())
                                : nullptr;
        bool const spokenShape = shape && !shape->getDescription().IsEmpty();
        if (!spokenShape && object->canGetForMathJax(MMathJax::Shortest)) {
            text += object->getForMathJax(MMathJax::Shortest);
            continue;
        }
        CString spoken = object->dvDescribe(detail);
        if (spoken.IsEmpty())
            spoken = object->getManualEditFormat();
        if (spoken.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += "  ";
        text += spoken + "  ";
    }
    return text;
}

// MathJax

bool MMathList::canGetForMathJax(MMathJax::Type type)
{
    return std::all_of(m_objects.begin(), m_objects.end(),
                       [type](MMathObject* o) { return o->canGetForMathJax(type); });
}

CString MMathList::getForMathJax(MMathJax::Type type)
{
    CString text;
    for (MMathObject* object : std::as_const(m_objects))
        text += object->getForMathJax(type);
    return text;
}

CString MMathList::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (m_objects.size() != 1)
        return CString();
    return m_objects.first()->getForMathJaxInsideMathOnly(type);
}

#include "geometry/solids/MRectangularPrismEx.h"

#include "foundation/CArchive.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/solids/SolidFaces.h"
#include "geometry/solids/SolidStyles.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"

DV_IMPLEMENT_SERIAL(MRectangularPrismEx, "MPrism", 1)

MRectangularPrismEx::MRectangularPrismEx(CString name) : MPrismEx(name + " Ex") {}

MRectangularPrismEx::MRectangularPrismEx(double length, double width, double height, CString name)
    : MPrismEx(name), m_length(length), m_width(width), m_prismHeight(height)
{
    createTurned(getRandom(35, 55, 0), getRandom(45, 75, 0));
    if (meetsChance(50))
        reflectAcrossYAxis();
}

MRectangularPrismEx::MRectangularPrismEx(double length, double width, double height, bool,
                                         CString name)
    : MPrismEx(name), m_length(length), m_width(width), m_prismHeight(height)
{
    createTurned(35, 75);
}

MRectangularPrismEx::MRectangularPrismEx(MRectangularPrismEx const& other) : MPrismEx(CString())
{
    *this = other;
}

MRectangularPrismEx& MRectangularPrismEx::operator=(MRectangularPrismEx const& other)
{
    if (this == &other)
        return *this;
    MPrism::operator=(other);
    m_length = other.m_length;
    m_width = other.m_width;
    m_prismHeight = other.m_prismHeight;
    return *this;
}

MRectangularPrismEx::~MRectangularPrismEx() = default;

void MRectangularPrismEx::initObject()
{
    m_length = m_width = m_prismHeight = 0;
}

void MRectangularPrismEx::createTurned(double turn, double viewAngle)
{
    // (0, 0), (0, length), (width, length), (width, 0): not centred.
    MRectangle rectangle(m_length, m_width, CString());
    rectangle.rotate(MPoint(0, 0), turn);
    createPrism(rectangle, m_prismHeight, viewAngle, 0, CString(), 0);
}

MLabel* MRectangularPrismEx::labelLength(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* side = base ? base->getSide(1) : nullptr;
    return side ? side->labelSide(label, 1, 0.5, 0, 40, CString(), 0) : nullptr;
}

MLabel* MRectangularPrismEx::labelWidth(MLabel const& label)
{
    MPolygon* base = getProjectedBase();
    MLineSegment* side = base ? base->getSide(4) : nullptr;
    return side ? side->labelSide(label, 1, 0.5, 0, 40, CString(), 0) : nullptr;
}

int MRectangularPrismEx::getHeightEdgeNumber() const
{
    int const k = roundToInt(nonRand(roundToInt(getBase().getArea())));
    return 2 + 2 * k;
}

MLabel* MRectangularPrismEx::labelHeight(MLabel const& label)
{
    int const edgeNumber = getHeightEdgeNumber();
    MLineSegment* edge = getLateralEdge(edgeNumber);
    if (!edge)
        return nullptr;
    return edge->labelSide(label, edgeNumber == 2 ? 1 : 0, 0.5, 0, 40, CString(), 0);
}

MShape* MRectangularPrismEx::drawNet(MLabel length, MLabel width, MLabel height, int layout,
                                     MShape** outline)
{
    if (layout > 1)
        return nullptr;
    double const l = m_length, w = m_width, h = m_prismHeight;
    auto* net = new MShape(CString());
    MRectangle* r1 = newRectangleFace(0, w, l, 0);
    MRectangle* r2 = newRectangleFace(0, w, l + h, l);
    MRectangle* r3 = newRectangleFace(0, w, 2 * l + h, l + h);
    MRectangle* r4 = newRectangleFace(0, w, 2 * l + 2 * h, 2 * l + h);
    net->addElement(r4);
    net->addElement(r3);
    net->addElement(r2);
    net->addElement(r1);
    MRectangle* r5 = newRectangleFace(-h, 0, 2 * l + h, l + h);
    MRectangle* r6 = newRectangleFace(w, w + h, 2 * l + h, l + h);

    int p5 = 2, p6 = 2;
    if (layout == 1) {
        p5 = getRandom(1, 4, 0);
        p6 = getRandom(1, 4, 0);
    }
    // Positions 1 to 4 sit beside R4 to R1; each turn keeps a shared edge.
    if (p5 == 1) {
        r5->rotate(r5->getPoint(2), -90);
    } else if (p5 >= 3) {
        r5->rotate(r5->getPoint(3), 90);
        if (p5 == 4)
            r5->rotate(r5->getPoint(4), 90);
    }
    if (p6 == 1) {
        r6->rotate(r6->getPoint(1), 90);
    } else if (p6 >= 3) {
        r6->rotate(r6->getPoint(4), -90);
        if (p6 == 4)
            r6->rotate(r6->getPoint(3), -90);
    }
    net->addElement(r5);
    net->addElement(r6);

    MShape* faces = nullptr;
    if (outline) {
        faces = new MShape(CString());
        for (MRectangle* f : {r4, r3, r2, r1, r5, r6})
            faces->addElement(new MRectangle(*f));
    }

    if (length.hasContent()) {
        labelFaceSide(*r3, 2, length, 0);
        labelFaceSide(*r1, 2, length, 0);
        if (p5 == 1 || p5 == 3)
            labelFaceSide(*r5, 4, length, 1);
        if (p6 == 1 || p6 == 3)
            labelFaceSide(*r6, 4, length, 1);
    }
    if (height.hasContent()) {
        labelFaceSide(*r4, 2, height, 0);
        labelFaceSide(*r2, 2, height, 0);
        if (p5 == 2 || p5 == 4)
            labelFaceSide(*r5, 3, height, 1);
        if (p6 == 2 || p6 == 4)
            labelFaceSide(*r6, 3, height, 1);
    }
    if (width.hasContent())
        labelFaceSide(*r4, 1, width, 1);

    net->rotate(MPoint(0, 0), 90);
    if (faces) {
        faces->rotate(MPoint(0, 0), 90);
        *outline = faces;
    }
    MLabel const* all[] = {&length, &width, &height};
    net->setDescription(netDescription("A flattened net of six rectangles.", all, 3));
    return net;
}

void MRectangularPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeVersionOne(ar);
    if (ar.IsStoring())
        ar << m_length << m_width << m_prismHeight;
    else
        ar >> m_length >> m_width >> m_prismHeight;
}

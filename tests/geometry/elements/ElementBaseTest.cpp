#include <gtest/gtest.h>

#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPoint.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"

namespace {

// An element that is a plain box of integer bounds.
class Box : public MGeometryElement
{
public:
    Box(int minX, int maxX, int minY, int maxY, CString const& name = CString())
        : MGeometryElement(name), x0(minX), x1(maxX), y0(minY), y1(maxY)
    {
    }
    using MGeometryElement::translate;
    void scale(double) override {}
    void rotate(MPoint, double) override {}
    void translate(double dx, double dy) override
    {
        moved = moved + MVector(dx, dy);
        x0 += dx;
        x1 += dx;
        y0 += dy;
        y1 += dy;
    }
    void reflectAcross(MSimpleLineSegment const&) override {}
    void apply3DTransform(double, double, double) override {}
    void applyAffineTransformation(MVector const&, MVector const&) override {}
    CSize PDOutputOrigin(DvPainter*, CPoint const&, int) override { return getSize(); }
    bool getOutputExtents(CPoint o, int& minX, int& maxX, int& minY, int& maxY, int) override
    {
        minX = int(x0) + o.x;
        maxX = int(x1) + o.x;
        minY = int(y0) + o.y;
        maxY = int(y1) + o.y;
        return true;
    }

    double x0, x1, y0, y1;
    MVector moved;
};

} // namespace

TEST(ElementBase, NamesAreTrimmedAndMatched)
{
    Box b(0, 0, 0, 0, "  Side 1\t\n");
    EXPECT_STREQ(b.getName(), "Side 1");
    EXPECT_TRUE(b.isNamed("side 1", 1));
    EXPECT_FALSE(b.isNamed("side 1", 0));
    EXPECT_TRUE(b.isNamed("Side 1", 0));
    b.setName("\t X ");
    EXPECT_STREQ(b.getName(), "X");
}

TEST(ElementBase, DescriptionsAndAnswerColour)
{
    Box b(0, 0, 0, 0);
    b.appendDvDescription("A");
    b.appendDvDescription("");
    b.appendDvDescription("B");
    EXPECT_STREQ(b.getDescription(), "A  B");
    EXPECT_STREQ(b.dvDescribe(0), "A  B");
    b.style().setColor(QColor(200, 0, 0, 10));
    EXPECT_STREQ(b.dvDescribe(0), "");
    EXPECT_STREQ(b.dvDescribe(1), "A  B");
}

TEST(ElementBase, SizeRectAndPrintableSize)
{
    Box b(3, 3, 5, 5);
    EXPECT_EQ(b.getSize(), CSize(1, 1));
    EXPECT_EQ(b.getOutputRect(CPoint(0, 0)), CRect(3, 5, 3, 5));
    EXPECT_EQ(b.getOutputRect(CPoint(10, -10)), CRect(13, -5, 13, -5));

    Box c(0, 9, 0, 4);
    CPoint pos(100, 7);
    MTextSize const measured = c.PDOutput(nullptr, pos, 1);
    EXPECT_EQ(pos, CPoint(100, 7));
    EXPECT_EQ(measured, MTextSize(10, 5, 5));
    c.PDOutput(nullptr, pos, 0);
    EXPECT_EQ(pos, CPoint(110, 7));
}

TEST(ElementBase, TranslateToQuadrant)
{
    struct Case { int q; double dx, dy; };
    for (Case c : {Case{1, -10, 5}, Case{2, -30, 5}, Case{3, -30, -15}, Case{4, -10, -15},
                   Case{0, 0, 0}, Case{5, 0, 0}}) {
        Box b(10, 30, -5, 15);
        b.translateToQuadrant(c.q);
        EXPECT_EQ(b.moved, MVector(c.dx, c.dy)) << c.q;
    }
}

TEST(ElementBase, AlignmentMovesOnlyTheSecond)
{
    Box a(0, 10, 0, 0);
    Box b(0, 3, 0, 0);
    alignCenters(a, b);
    EXPECT_EQ(b.moved, MVector(3.0, 0.0));
    EXPECT_EQ(a.moved, MVector(0.0, 0.0));
    Box c(0, 3, 0, 0);
    Box d(0, 10, 0, 0);
    alignCenters(c, d);
    EXPECT_EQ(d.moved, MVector(-3.0, 0.0));

    Box e(0, 200, 0, 100);
    Box f(50, 80, 10, 20);
    positionSideBySide(e, f, 100.5);
    EXPECT_EQ(f.moved, MVector(250.5, 35.0));
    // The pointer form moves alike, and not at all with a null element.
    Box e2(0, 200, 0, 100);
    Box f2(50, 80, 10, 20);
    positionSideBySide(&e2, &f2, 100.5);
    EXPECT_EQ(f2.moved, MVector(250.5, 35.0));
    positionSideBySide(nullptr, &f2, 10);
    positionSideBySide(&e2, nullptr, 10);
    EXPECT_EQ(f2.moved, MVector(250.5, 35.0));

    Box h(0, 100, 0, 100);
    Box k(0, 50, 300, 400);
    positionTopAndBottom(h, k, 10);
    EXPECT_EQ(k.moved, MVector(25.0, -410.0));

    Box l(5, 9, 1, 8);
    Box m(0, 2, 20, 30);
    alignLefts(l, m);
    alignTops(l, m);
    EXPECT_EQ(m.moved, MVector(5.0, -22.0));
    alignRights(l, m);
    alignBottoms(l, m);
    EXPECT_EQ(m.x1, 9);
    EXPECT_EQ(m.y0, 1);
}

TEST(ElementBase, SignatureFromRectangle)
{
    Box b(1, 3, 0, 2);
    EXPECT_EQ(b.getSignature(), unsigned(10300000 * 1 + 7000 * 3 + 2 + 115000 * 0));
    // Wraps in 32 bits rather than failing.
    Box big(1000, 1000, 1000, 1000);
    EXPECT_EQ(big.getSignature(), 10300000u * 1000u + 7000u * 1000u + 1000u + 115000u * 1000u);
}

TEST(ElementBase, BaseRecordLeadsEveryElement)
{
    MSimpleLineSegment s(1, 2, 3, 4, "AB");
    s.setDescription("spoken");
    s.style() = MElementStyle(0x0000C8u, 15, 0);
    QByteArray const bytes = storedBytes(s);
    QByteArray const expected = RecordBytes()
                                    .u32(1)
                                    .str("AB")
                                    .style(0xC8, 15, 0x2200, 255)
                                    .u32(1)
                                    .point(1, 2)
                                    .point(3, 4)
                                    .bytes();
    EXPECT_EQ(bytes, expected);

    MSimpleLineSegment back;
    loadBytes(back, bytes);
    EXPECT_STREQ(back.getName(), "AB");
    EXPECT_EQ(back.style(), s.style());
    EXPECT_STREQ(back.getDescription(), "");
    EXPECT_EQ(back, s);
}

TEST(ElementBase, NewerBaseRecordIsRefused)
{
    MSimpleLineSegment s;
    EXPECT_THROW(loadBytes(s, RecordBytes().u32(2).str("X").bytes()),
                 MLoadingFutureVersionException);
    // A newer segment record after a good base.
    MSimpleLineSegment t;
    EXPECT_THROW(loadBytes(t, RecordBytes().base("T").u32(2).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_STREQ(t.getName(), "T");
}

TEST(ElementBase, DumpLineNamesClassRoleStyleAndSize)
{
    MSimpleLineSegment s(0, 0, 1, 1, "Side");
    s.style() = MElementStyle::answerStyle();
    CString const line = s.dumpShapeNamesStr(2);
    int const bytes = int(storedBytes(s).size());
    CString const expected = CString(" | | Side (MSimpleLineSegment)  - Answer Element\t [15 x "
                                     "RGBA(200, 0, 0, 255) x Solid-Miter-Flat]   ")
                             + CString(std::to_string(bytes).c_str()) + " bytes\n";
    EXPECT_STREQ(line, expected);
    MSimpleLineSegment plain;
    CString const unnamed = plain.dumpShapeNamesStr(0);
    EXPECT_TRUE(unnamed.BeginsWith(" (MSimpleLineSegment)\t [10 x Black"));
}

TEST(ElementBase, DumpOfAnElementNoRecordCanHoldSaysSo)
{
    // A power beyond 32 bits has no archive record; the dump must not throw.
    MVar x('x', 3000000000L, nullptr);
    MExpression const huge{MTerm(x)};
    MLabel label(MMathObject(huge, 0), MPoint(0, 0), 0, CString("Big"));
    CString line;
    EXPECT_NO_THROW(line = label.dumpShapeNamesStr(0));
    EXPECT_TRUE(line.Find("cannot be saved") >= 0) << line.data();
}

TEST(ElementBase, AxisHelpersReflectScaleAndSkew)
{
    MSimpleLineSegment s(1, 2, 3, 4, "");
    s.reflectAcrossXAxis();
    EXPECT_EQ(s.p1, MPoint(1, -2));
    s.reflectAcrossYAxis();
    EXPECT_EQ(s.p1, MPoint(-1, -2));
    s.scaleXAxis(2);
    s.scaleYAxis(3);
    EXPECT_EQ(s.p2, MPoint(-6, -12));
    MSimpleLineSegment t(0, 0, 0, 10, "");
    t.skewLeftRight(30);
    EXPECT_EQ(t.p2, MPoint(10 * 0.5, 10 * std::cos(30 * 3.141592653589793 / 180)));
    MSimpleLineSegment u(0, 0, 10, 0, "");
    u.skewUpDown(30);
    EXPECT_EQ(u.p2, MPoint(10 * std::cos(30 * 3.141592653589793 / 180), 5));
}

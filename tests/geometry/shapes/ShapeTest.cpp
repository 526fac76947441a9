#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/CObList.h"
#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MPointElement.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MShape.h"
#include "geometry/elements/MSimpleCircle.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "common/RecordingSink.h"

namespace {

MSimpleLineSegment* seg(double x1, double y1, double x2, double y2, char const* name = "")
{
    return new MSimpleLineSegment(x1, y1, x2, y2, name);
}

MLabel* numberLabel(int n, char const* name = "")
{
    return new MLabel(MMathObject(MExpression(n), 0), MPoint(0, 0), 68, name);
}

// Root: "A", Sub { "B", Sub2 { "Dup" } }, "Dup"
MShape* namedTree()
{
    auto* root = new MShape("Root");
    root->addElement(seg(0, 0, 1, 1, "A"));
    auto* sub = new MShape("Sub");
    sub->addElement(seg(0, 0, 2, 2, "B"));
    auto* sub2 = new MShape("Sub2");
    sub2->addElement(seg(0, 0, 3, 3, "Dup"));
    sub->addElement(sub2);
    root->addElement(sub);
    root->addElement(seg(0, 0, 4, 4, "Dup"));
    return root;
}

QByteArray u16(unsigned short v)
{
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
    return b;
}

} // namespace

TEST(Shape, EmptyShapeHasNoExtentsAndDrawsNothing)
{
    MShape empty("E");
    int minX = 7, maxX = 7, minY = 7, maxY = 7;
    EXPECT_FALSE(empty.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(empty.getSize(), CSize(0, 0));
    RecordingSink sink;
    DvPainter painter(&sink, 100, 100);
    EXPECT_EQ(empty.PDOutput(&painter, CPoint(30, 40), 0), CSize(0, 0));
    CPoint cursor(50, 60);
    EXPECT_EQ(empty.PDOutputAligned(&painter, cursor, 0), MTextSize(1, 1, 1));
    EXPECT_EQ(cursor, CPoint(51, 60));
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST(Shape, LookupIsDepthFirstWithTheShapeFirst)
{
    std::unique_ptr<MShape> root(namedTree());
    EXPECT_EQ(root->getElement("Root", 0), root.get());
    EXPECT_EQ(root->getElement("root", 0), nullptr);
    EXPECT_EQ(root->getElement("root", 1), root.get());
    // The nested "Dup" comes before the later sibling of the same name.
    auto* dup = dynamic_cast<MSimpleLineSegment*>(root->getElement("Dup", 0));
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->p2, MPoint(3, 3));
    EXPECT_TRUE(root->hasElement(static_cast<MGeometryElement const*>(dup)));
    EXPECT_EQ(root->getElement(1), root->getElement("Sub", 0));
    EXPECT_EQ(root->getElement(3), nullptr);
    EXPECT_EQ(root->getElement(-1), nullptr);
    EXPECT_EQ(root->findElementsByType<MSimpleLineSegment>().size(), 4);
    CObList found;
    root->getObjectTypes<MSimpleLineSegment>(found);
    EXPECT_EQ(found.GetCount(), 4);
    EXPECT_EQ(found.GetHead(), root->getElement("A", 0));
}

TEST(Shape, RemovalNeverTakesTheShapeItselfAndActsOnTheFirstMatch)
{
    std::unique_ptr<MShape> root(namedTree());
    EXPECT_EQ(root->removeElement("Root", 0), nullptr);
    EXPECT_EQ(root->removeElement(root.get()), nullptr);
    EXPECT_FALSE(root->deleteElementSafe(root.get()));
    EXPECT_EQ(root->count(), 3);

    EXPECT_TRUE(root->deleteElementSafe("Dup", 0));
    auto* sub2 = dynamic_cast<MShape*>(root->getElement("Sub2", 0));
    ASSERT_NE(sub2, nullptr);
    EXPECT_EQ(sub2->count(), 0);
    EXPECT_EQ(root->count(), 3);
    EXPECT_TRUE(root->deleteElementSafe("Dup", 0));
    EXPECT_EQ(root->count(), 2);
    EXPECT_FALSE(root->deleteElementSafe("Dup", 0));

    // Detaching a nested element hands it over.
    std::unique_ptr<MGeometryElement> b(root->removeElement(root->getElement("B", 0)));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(root->hasElement(static_cast<MGeometryElement const*>(b.get())));
    EXPECT_EQ(root->deleteEmptySubshapes(), 2);
    EXPECT_EQ(root->count(), 1);
}

TEST(Shape, InsertBeyondTheEndAppends)
{
    MShape s("S");
    s.addElement(seg(0, 0, 1, 0, "a"));
    s.addElement(seg(0, 0, 2, 0, "b"));
    s.addElement(seg(0, 0, 3, 0, "c"));
    MGeometryElement* late = s.insertElement(99, seg(0, 0, 4, 0, "late"));
    EXPECT_EQ(s.getElement(3), late);
    MGeometryElement* early = s.insertElement(1, seg(0, 0, 5, 0, "early"));
    EXPECT_EQ(s.getElement(1), early);
    EXPECT_EQ(s.getElement(2)->getName(), CString("b"));

    MShape other("O");
    other.addElement(seg(0, 0, 6, 0, "x"));
    s.inheritElements(&other);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(s.getElement(5)->getName(), CString("x"));
}

TEST(Shape, CopyIsDeepAndKeepsTheBaselineMode)
{
    std::unique_ptr<MShape> root(namedTree());
    root->setBaselineMode(3);
    root->addElement(new MPointElement(5, 6, "P"));
    root->addElement(new MSimpleCircle(0, 0, 10, "C"));
    root->addElement(numberLabel(7, "L"));
    MShape const copy(*root);
    EXPECT_EQ(copy.getBaselineMode(), 3);
    EXPECT_EQ(copy.getName(), CString("Root"));
    ASSERT_EQ(copy.count(), root->count());
    for (int i = 0; i < copy.count(); ++i) {
        EXPECT_NE(copy.getElement(i), root->getElement(i));
        EXPECT_EQ(copy.getElement(i)->GetRuntimeClass(), root->getElement(i)->GetRuntimeClass());
    }
    MShape& c = const_cast<MShape&>(copy);
    EXPECT_NE(c.getElement("Dup", 0), root->getElement("Dup", 0));
    EXPECT_TRUE(c == *root);

    // Assigning a shape's own child to it keeps the data intact.
    auto* sub = dynamic_cast<MShape*>(root->getElement("Sub", 0));
    *root = *sub;
    EXPECT_EQ(root->count(), 2);
    EXPECT_NE(root->getElement("Dup", 0), nullptr);
}

TEST(Shape, TransformsReachEveryDepth)
{
    std::unique_ptr<MShape> root(namedTree());
    root->translate(10, 20);
    auto* dup = dynamic_cast<MSimpleLineSegment*>(root->getElement("Dup", 0));
    EXPECT_EQ(dup->p2, MPoint(13, 23));
    root->scale(2);
    EXPECT_EQ(dup->p2, MPoint(26, 46));
    root->reflectAcross(MSimpleLineSegment(0, 0, 1, 0, ""));
    EXPECT_EQ(dup->p2, MPoint(26, -46));
}

TEST(Shape, ColourPassesDownExceptTheSparedColour)
{
    unsigned const c = 0x0000F0;
    unsigned const spared = 0xFFFEFE;
    MShape root("R");
    auto* keep = seg(0, 0, 1, 1, "keep");
    keep->style().setColor(int(spared), 255);
    root.addElement(keep);
    auto* plain = seg(0, 0, 1, 1, "plain");
    plain->style().setColor(0, 100);
    root.addElement(plain);
    auto* sub = new MShape("sub");
    sub->style().setColor(int(spared), 255);
    auto* inner = seg(0, 0, 1, 1, "inner");
    inner->style().setColor(0x123456, 50);
    sub->addElement(inner);
    root.addElement(sub);

    root.passDownColor(c, &spared, 1);
    EXPECT_EQ(root.style().colorRef(), c);
    EXPECT_EQ(keep->style().colorRef(), spared);
    EXPECT_EQ(plain->style().colorRef(), c);
    EXPECT_EQ(plain->style().color().alpha(), 100);
    // A spared sub-shape still takes the colour for its own style.
    EXPECT_EQ(sub->style().colorRef(), c);
    EXPECT_EQ(sub->style().color().alpha(), 255);
    EXPECT_EQ(inner->style().colorRef(), c);
    EXPECT_EQ(inner->style().color().alpha(), 50);

    root.passDownColor(0x00FF00, nullptr, 0);
    EXPECT_EQ(keep->style().colorRef(), 0x00FF00u);
    EXPECT_EQ(inner->style().color().alpha(), 255);
}

TEST(Shape, StyleAndThicknessPassDown)
{
    std::unique_ptr<MShape> root(namedTree());
    auto* dup = root->getElement("Dup", 0);
    auto* sub = root->getElement("Sub", 0);
    int const own = sub->style().thickness();
    root->scaleThickness(1.0);
    EXPECT_EQ(dup->style().thickness(), 10);
    root->scaleThickness(2);
    EXPECT_EQ(dup->style().thickness(), 20);
    EXPECT_EQ(root->getElement("A", 0)->style().thickness(), 20);
    EXPECT_EQ(sub->style().thickness(), own);

    root->passDownStyle(MElementStyle(0x0000FFu, 33, 2));
    EXPECT_EQ(dup->style(), MElementStyle(0x0000FFu, 33, 2));
    EXPECT_EQ(sub->style(), MElementStyle(0x0000FFu, 33, 2));
}

TEST(Shape, InlineSizesByBaselineMode)
{
    struct Case
    {
        int mode;
        double y1, y2;
        MTextSize size;
        double drawnTop; // page y of the segment's upper end, baseline at 2000
    };
    Case const cases[] = {
        {1, -300, 500, MTextSize(101, 801, 801), 2000},
        {7, -300, 500, MTextSize(101, 801, 801), 2000},
        {2, -300, 500, MTextSize(101, 801, 0), 2800},
        {3, -300, 500, MTextSize(101, 801, 300), 2500},
        {3, 100, 500, MTextSize(101, 500, 0), 2500},
        {3, -500, -100, MTextSize(101, 500, 500), 1900},
    };
    for (Case const& k : cases) {
        MShape s("S");
        s.setBaselineMode(k.mode);
        s.addElement(seg(10, k.y1, 110, k.y2));
        CPoint cursor(1000, 2000);
        EXPECT_EQ(s.PDOutputAligned(nullptr, cursor, 1), k.size) << k.mode << " " << k.y1;
        EXPECT_EQ(cursor, CPoint(1000, 2000));

        RecordingSink sink;
        DvPainter painter(&sink, 4000, 4000);
        EXPECT_EQ(s.PDOutputAligned(&painter, cursor, 0), k.size);
        EXPECT_EQ(cursor, CPoint(1101, 2000));
        ASSERT_EQ(sink.count("drawLine"), 1);
        QLineF const line = sink.calls.first().line;
        EXPECT_EQ(line.x1(), 1000) << k.mode;
        EXPECT_EQ(std::max(line.y1(), line.y2()), k.drawnTop) << k.mode << " " << k.y1;
    }
}

TEST(Shape, DrawsWithTheTopLeftOfItsExtentsAtThePoint)
{
    MShape s("S");
    s.addElement(seg(-50, -30, 70, 90));
    auto* sub = new MShape("sub");
    sub->addElement(seg(0, 0, 100, 0));
    s.addElement(sub);
    RecordingSink sink;
    DvPainter painter(&sink, 4000, 4000);
    EXPECT_EQ(s.PDOutput(&painter, CPoint(200, 300), 0), CSize(151, 121));
    ASSERT_EQ(sink.count("drawLine"), 2);
    EXPECT_EQ(sink.calls[0].line, QLineF(200, 180, 320, 300));
    EXPECT_EQ(sink.calls[1].line, QLineF(250, 210, 350, 210));
}

TEST(Shape, ArchiveLayout)
{
    MShape s("Fig");
    s.setBaselineMode(3);
    MSimpleLineSegment child(1, 2, 3, 4, "L");
    s.addElement(child);
    QByteArray const childRecord = storedBytes(child);
    QByteArray const expected = RecordBytes()
                                    .base("Fig")
                                    .u32(2)
                                    .raw(u16(1))
                                    .raw(u16(0xFFFF))
                                    .raw(u16(1))
                                    .raw(u16(18))
                                    .raw("MSimpleLineSegment")
                                    .raw(childRecord)
                                    .u32(3)
                                    .bytes();
    EXPECT_EQ(storedBytes(s), expected);

    MShape back;
    loadBytes(back, expected);
    EXPECT_EQ(back.getName(), CString("Fig"));
    EXPECT_EQ(back.getBaselineMode(), 3);
    ASSERT_EQ(back.count(), 1);
    auto* line = dynamic_cast<MSimpleLineSegment*>(back.getElement(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line, child);
    EXPECT_EQ(line->getName(), CString("L"));
}

TEST(Shape, ArchiveVersionsOneAndThree)
{
    // Version 1 has no baseline mode: it becomes 1.
    MShape s("S");
    s.setBaselineMode(2);
    s.addElement(seg(0, 0, 1, 1));
    loadBytes(s, RecordBytes().base("Old").u32(1).raw(u16(0)).bytes());
    EXPECT_EQ(s.getBaselineMode(), 1);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.getName(), CString("Old"));

    // A newer record is refused before the children are touched.
    s.addElement(seg(0, 0, 1, 1));
    EXPECT_THROW(loadBytes(s, RecordBytes().base("New").u32(3).raw(u16(0)).u32(1).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(s.count(), 1);
}

TEST(Shape, ArchiveRefusesForeignAndRepeatedRecords)
{
    // A style record where an element belongs is damage, not a child.
    MElementStyle style;
    QByteArray foreign = RecordBytes()
                             .base("S")
                             .u32(2)
                             .raw(u16(1))
                             .raw(u16(0xFFFF))
                             .raw(u16(1))
                             .raw(u16(13))
                             .raw("MElementStyle")
                             .raw(storedBytes(style))
                             .u32(1)
                             .bytes();
    MShape s;
    EXPECT_THROW(loadBytes(s, foreign), MArchiveException);
    EXPECT_EQ(s.count(), 0);

    // An element listed twice would be owned twice: the record is damaged.
    MShape twice("T");
    auto* e = twice.addElement(seg(0, 0, 5, 5));
    twice.addElement(e);
    QByteArray const bytes = storedBytes(twice);
    twice.removeElement(1);
    MShape back;
    EXPECT_THROW(loadBytes(back, bytes), MArchiveCorrupt);
    EXPECT_EQ(back.count(), 1);
}

TEST(Shape, EqualityLooksThroughGrouping)
{
    MShape flat("F");
    flat.addElement(seg(0, 0, 1, 0));
    flat.addElement(seg(0, 0, 0, 1));
    flat.addElement(seg(1, 0, 0, 1));
    MShape grouped("G");
    grouped.addElement(seg(1, 0, 0, 1));
    auto* sub = new MShape("sub");
    sub->addElement(seg(0, 1, 0, 0));
    sub->addElement(seg(0, 0, 1, 0));
    grouped.addElement(sub);
    EXPECT_TRUE(flat == grouped);
    EXPECT_FALSE(flat != grouped);
    EXPECT_EQ(flat.getSignature(), grouped.getSignature());
    EXPECT_EQ(flat.countSimpleElements(), 3);

    // Multiplicity is not compared element by element.
    MShape ssc("A");
    ssc.addElement(seg(0, 0, 1, 0));
    ssc.addElement(seg(0, 0, 1, 0));
    ssc.addElement(new MSimpleCircle(0, 0, 5, ""));
    MShape scc("B");
    scc.addElement(seg(0, 0, 1, 0));
    scc.addElement(new MSimpleCircle(0, 0, 5, ""));
    scc.addElement(new MSimpleCircle(0, 0, 5, ""));
    EXPECT_TRUE(ssc == scc);

    flat.addElement(new MPointElement(3, 3, ""));
    EXPECT_FALSE(flat == grouped);
    EXPECT_FALSE(grouped.isSubsetOf(flat) && flat.isSubsetOf(grouped));

    MShape e1("e1");
    MShape e2("e2");
    EXPECT_TRUE(e1 == e2);
    EXPECT_EQ(e1.getSignature(), 0u);
}

TEST(Shape, DeletesEqualElementsAtEveryDepth)
{
    std::unique_ptr<MShape> root(namedTree());
    root->addElement(new MLabel("A", MPoint(5, 5), 68, "first"));
    auto* sub = static_cast<MShape*>(root->getElement("Sub", 0));
    sub->addElement(new MLabel("A", MPoint(5, 5), 68, "second"));
    sub->addElement(new MLabel("B", MPoint(5, 5), 68, "other"));
    // Compared by value, so one of the shape's own children serves as the model.
    MGeometryElement const& own = *root->getElement("first", 0);
    EXPECT_TRUE(root->deleteElementSafe(own));
    EXPECT_EQ(root->getElement("first", 0), nullptr);
    EXPECT_EQ(root->getElement("second", 0), nullptr);
    EXPECT_NE(root->getElement("other", 0), nullptr);
    EXPECT_FALSE(root->deleteElementSafe(MLabel("A", MPoint(5, 5), 68, "")));

    // Both "Dup" segments are one element by value.
    MSimpleLineSegment const dup(0, 0, 3, 3, "");
    EXPECT_TRUE(root->hasElement(dup));
    MShape models;
    models.addElement(seg(0, 0, 1, 1));
    auto* nested = new MShape("n");
    nested->addElement(seg(0, 0, 3, 3));
    models.addElement(nested);
    EXPECT_TRUE(root->deleteElementsSafe(&models));
    EXPECT_EQ(root->getElement("A", 0), nullptr);
    EXPECT_FALSE(root->hasElement(dup));
    EXPECT_EQ(models.countSimpleElements(), 2);
    // One model found nothing this time.
    models.addElement(seg(0, 0, 2, 2));
    EXPECT_FALSE(root->deleteElementsSafe(&models));
    EXPECT_EQ(root->getElement("B", 0), nullptr);
    MShape empty;
    EXPECT_TRUE(root->deleteElementsSafe(&empty));
    // A shape emptied by its own elements.
    EXPECT_TRUE(root->deleteElementsSafe(root.get()));
    EXPECT_EQ(root->countSimpleElements(), 0);
}

TEST(Shape, ModerateSignatureIgnoresPosition)
{
    auto figure = [](double f, double dx, double dy) {
        MShape s;
        s.addElement(seg(dx, dy, dx + 300 * f, dy));
        auto* sub = new MShape("sub");
        sub->addElement(seg(dx, dy, dx, dy + 200 * f));
        s.addElement(sub);
        return s;
    };
    MShape here = figure(1, 0, 0);
    // Moved by whole multiples of its size, so that the normalised copies
    // land on the same whole units.
    CSize const size = here.getSize();
    double const step = std::max(size.cx, size.cy);
    MShape there = figure(1, 2 * step, -step);
    EXPECT_EQ(here.getModerateSignature(0), here.getSimpleSignature());
    EXPECT_NE(here.getModerateSignature(0), there.getModerateSignature(0));
    EXPECT_EQ(here.getModerateSignature(1), there.getModerateSignature(1));
    // Brought to one size: a larger drawing no longer gives its own sum.
    MShape larger = figure(3, 0, 0);
    EXPECT_NE(larger.getModerateSignature(1), larger.getModerateSignature(0));
    // Normalising works on a copy.
    EXPECT_EQ(there.getModerateSignature(0), figure(1, 2 * step, -step).getModerateSignature(0));
    EXPECT_EQ(MShape().getModerateSignature(1), 0u);
}

TEST(Shape, ChildrenMovedOutByStyleOrColour)
{
    unsigned const red = 0x0000FF;
    unsigned const blue = 0xFF0000;
    auto coloured = [](MGeometryElement* e, unsigned colour) {
        e->style().setColor(int(colour), 255);
        return e;
    };
    auto build = [&] {
        auto* s = new MShape("S");
        s->addElement(coloured(seg(0, 0, 1, 0, "red 1"), red));
        s->addElement(coloured(seg(0, 0, 2, 0, "blue 1"), blue));
        auto* mixed = new MShape("mixed");
        mixed->addElement(coloured(seg(0, 0, 3, 0, "red 2"), red));
        mixed->addElement(coloured(seg(0, 0, 4, 0, "blue 2"), blue));
        s->addElement(mixed);
        auto* allRed = coloured(new MShape("all red"), red);
        static_cast<MShape*>(allRed)->addElement(coloured(seg(0, 0, 5, 0, "red 3"), red));
        s->addElement(allRed);
        return std::unique_ptr<MShape>(s);
    };

    std::unique_ptr<MShape> s = build();
    EXPECT_FALSE(s->childrenAllShareColor());
    EXPECT_FALSE(s->childrenAllShareStyle());
    EXPECT_TRUE(static_cast<MShape*>(s->getElement("all red", 0))->childrenAllShareColor());
    EXPECT_TRUE(MShape().childrenAllShareStyle());

    MShape target("T");
    s->removeElementsByColor(red, &target);
    // Simple elements one by one, the uniform shape as a whole.
    EXPECT_EQ(target.count(), 3);
    EXPECT_NE(target.getElement("red 2", 0), nullptr);
    EXPECT_EQ(target.getElement(2)->getName(), CString("all red"));
    EXPECT_EQ(s->getElement("red 1", 0), nullptr);
    EXPECT_EQ(s->getElement("red 3", 0), nullptr);
    EXPECT_NE(s->getElement("blue 2", 0), nullptr);

    // Style: colour, thickness and line style all count; null deletes.
    s = build();
    MElementStyle const redStyle = s->getElement("red 1", 0)->style();
    s->getElement("red 2", 0)->style().setThickness(redStyle.thickness() + 5);
    s->removeElementsByStyle(redStyle, nullptr);
    EXPECT_EQ(s->getElement("red 1", 0), nullptr);
    EXPECT_NE(s->getElement("red 2", 0), nullptr);
    EXPECT_EQ(s->getElement("all red", 0), nullptr);
    EXPECT_EQ(s->countSimpleElements(), 3);

    // A target inside the shape itself is filled once.
    s = build();
    auto* inside = new MShape("inside");
    s->addElement(inside);
    s->removeElementsByColor(blue, inside);
    EXPECT_EQ(inside->count(), 2);
    EXPECT_EQ(s->countSimpleElements(), 5);
}

TEST(Shape, ManualEditFormatGivesTheNotationsMathJax)
{
    MShape s;
    s.setSpecialManualEditFormat("[segment AB]");
    EXPECT_EQ(s.getName(), CString("ManualEdit=[segment AB]"));
    EXPECT_TRUE(s.canManualEdit());
    EXPECT_EQ(s.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("\\overline{AB}"));
    CString const ascii = s.getForMathJaxInsideMathOnly(MMathJax::AsciiMath);
    EXPECT_TRUE(ascii.BeginsWith("bar(")) << ascii.data();
    EXPECT_EQ(ascii[ascii.GetLength() - 1], ')');

    s.setName("manualedit=[Line PQ]");
    EXPECT_EQ(s.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("\\overleftrightarrow{PQ}"));
    s.setName("ManualEdit=[angle B]");
    EXPECT_EQ(s.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("\\angle B"));
    EXPECT_EQ(s.getForMathJaxInsideMathOnly(MMathJax::AsciiMath), CString("/_B"));
    s.setName("ManualEdit=[arc AB]");
    EXPECT_FALSE(s.canGetForMathJax(MMathJax::AsciiMath));
    EXPECT_TRUE(s.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(s.canGetForMathJax(MMathJax::Shortest));
    EXPECT_EQ(s.getForMathJax(MMathJax::Shortest), CString("\\(\\overarc{AB}\\)"));
    s.setName("ManualEdit=[measure of angle ABC]");
    EXPECT_EQ(s.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("m\\angle ABC"));
    s.setName("ManualEdit=[measure of segment AB]");
    EXPECT_EQ(s.getForMathJaxInsideMathOnly(MMathJax::TeX), CString("AB"));

    for (char const* name : {"ManualEdit=", "ManualEdit=[line AB][ray CD]", "ManualEdit=[line ]",
                             "Line AB", "ManualEdit=[square AB]"}) {
        s.setName(name);
        EXPECT_TRUE(s.getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty()) << name;
    }
    s.setName("ManualEdit=");
    EXPECT_FALSE(s.canManualEdit());
    s.setName("Keep");
    s.setSpecialManualEditFormat("");
    EXPECT_EQ(s.getName(), CString("Keep"));
}

TEST(Shape, LabelContentQueries)
{
    MShape s("S");
    double value = -1;
    EXPECT_FALSE(s.getMaxValue(value));
    s.addElement(seg(0, 0, 1, 1));
    EXPECT_FALSE(s.getMaxValue(value));
    s.addElement(numberLabel(3));
    auto* sub = new MShape("sub");
    sub->addElement(numberLabel(12));
    s.addElement(sub);
    EXPECT_TRUE(s.getMaxValue(value));
    EXPECT_EQ(value, 12);
    EXPECT_EQ(s.collectExpressions().size(), 2);
    EXPECT_FALSE(s.containsIllegalExpression());
    EXPECT_TRUE(s.containsExpressionType(MExpression::TypeTerm));

    MShape labelsOnly("L");
    labelsOnly.addElement(numberLabel(1));
    labelsOnly.addElement(new MPointElement(0, 0, "dot"));
    EXPECT_FALSE(labelsOnly.changesWithLineThicknessPreference());
    auto* nested = new MShape("n");
    nested->addElement(new MSimpleArc(MPoint(0, 0), 10, 0, 90, "", 1));
    labelsOnly.addElement(nested);
    EXPECT_TRUE(labelsOnly.changesWithLineThicknessPreference());
}

TEST(Shape, SpokenDescriptions)
{
    MShape plain;
    auto* circle = new MSimpleCircle(0, 0, 10, "");
    circle->setDescription("a circle");
    plain.addElement(circle);
    auto* point = new MPointElement(0, 0, "");
    point->setDescription("a point");
    plain.addElement(point);
    EXPECT_EQ(plain.dvDescribe(0), CString("a circle, a point"));

    MShape tri;
    tri.setDescription("a triangle");
    char const* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new MLabel(letters[i], MPoint(0, 0), 68,
                                 CString("T Point ") + CString(char('1' + i)) + " Label");
        label->setDescription(letters[i]);
        tri.addElement(label);
    }
    EXPECT_EQ(tri.dvDescribe(0), CString("a triangle with vertices labeled A, B, C"));

    MShape marks;
    marks.addElement(new MSimpleArc(MPoint(0, 0), 10, 0, 40, "T Angle 2 Arc", 1));
    marks.addElement(new MSimpleArc(MPoint(0, 0), 12, 0, 40, "T Angle 2 Arc 2", 1));
    marks.addElement(new MShape("Right Angle Bracket"));
    EXPECT_EQ(marks.dvDescribe(0), CString("2 arc marks on angle 2; 1 right-angle mark"));

    MShape told;
    told.setDescription("A drawing.");
    told.addElement(seg(0, 0, 1, 1));
    EXPECT_EQ(told.dvDescribe(0), CString("A drawing."));
    told.style().setColor(200, 255);
    EXPECT_TRUE(told.dvDescribe(0).IsEmpty());
    EXPECT_EQ(told.dvDescribe(1), CString("A drawing."));

    EXPECT_TRUE(MShape().dvShapeNoun().IsEmpty());

    // Sides: ticks counted inside the figure, labels read depth first.
    MShape sides;
    sides.setDescription("a triangle");
    auto* ticked = new MLineSegment(0, 0, 100, 0, "T Side 1");
    ticked->addTickMarks(2, 0.5, 1, 0, MVector(0, 0));
    sides.addElement(ticked);
    auto* labelled = new MLineSegment(0, 0, 0, 100, "T Side 2");
    labelled->addTickMarks(2, 0.5, 1, 0, MVector(0, 0));
    auto* five = numberLabel(5);
    five->setDescription("5");
    labelled->labelSide(*five, 0, 0.5, 50, 0, CString(), 0);
    delete five;
    sides.addElement(labelled);
    auto* single = new MLineSegment(0, 0, 50, 50, "Side 3");
    single->addTickMarks(1, 0.5, 1, 0, MVector(0, 0));
    sides.addElement(single);
    // Neither a bisector nor a bare side says anything.
    auto* bisector = new MLineSegment(0, 0, 50, 0, "T Side 1 Bisector");
    bisector->addTickMarks(3, 0.5, 1, 0, MVector(0, 0));
    sides.addElement(bisector);
    sides.addElement(new MLineSegment(0, 0, 1, 1, "T Side 4"));
    EXPECT_EQ(sides.dvDescribe(0),
              CString("a triangle with sides: an unlabeled side with 2 tick marks, "
                      "5 with 2 tick marks, an unlabeled side with 1 tick mark"));
    MShape bare;
    bare.setDescription("a square");
    bare.addElement(new MLineSegment(0, 0, 1, 1, "Q Side 1"));
    EXPECT_EQ(bare.dvDescribe(0), CString("a square"));

    CString const dump = tri.dumpShapeNamesStr(0);
    EXPECT_EQ(dump.Find("(MShape)", 0), 1);
    EXPECT_GT(dump.Find(" | T Point 1 Label (MLabel)", 0), 0);
}

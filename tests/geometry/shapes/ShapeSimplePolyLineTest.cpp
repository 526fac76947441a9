// Traced chains of points inside shapes: they take part in equality, make a
// shape depend on the line thickness, and keep their class when copied.
#include <gtest/gtest.h>

#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimplePolyLine.h"
#include "geometry/shapes/MShape.h"

namespace {

MSimplePolyLine* chain(std::initializer_list<MPoint> points)
{
    return new MSimplePolyLine(QList<MPoint>(points), CString("curve"));
}

} // namespace

TEST(ShapeSimplePolyLine, TakesPartInEquality)
{
    MShape a(CString("A"));
    a.addElement(chain({MPoint(0, 0), MPoint(100, 50), MPoint(200, 0)}));
    MShape same(CString("B"));
    // The same chain read backwards, grouped in a sub-shape.
    auto* group = new MShape(CString("G"));
    group->addElement(chain({MPoint(200, 0), MPoint(100, 50), MPoint(0, 0)}));
    same.addElement(group);
    MShape other(CString("C"));
    other.addElement(chain({MPoint(0, 0), MPoint(100, 60), MPoint(200, 0)}));

    EXPECT_TRUE(a == same);
    EXPECT_TRUE(a.hasElement(*same.findElementsByType<MSimplePolyLine>().first()));
    EXPECT_FALSE(a == other);
    EXPECT_TRUE(a.deleteElementSafe(*same.findElementsByType<MSimplePolyLine>().first()));
    EXPECT_EQ(a.count(), 0);
}

TEST(ShapeSimplePolyLine, DependsOnTheLineThickness)
{
    MShape labelOnly(CString("L"));
    labelOnly.addElement(new MLabel());
    EXPECT_FALSE(labelOnly.changesWithLineThicknessPreference());

    MShape nested(CString("N"));
    auto* inner = new MShape(CString("I"));
    inner->addElement(chain({MPoint(0, 0), MPoint(10, 10)}));
    nested.addElement(inner);
    EXPECT_TRUE(nested.changesWithLineThicknessPreference());
}

TEST(ShapeSimplePolyLine, CopiesKeepTheChain)
{
    MShape source(CString("S"));
    source.addElement(chain({MPoint(0, 0), MPoint(30, 40), MPoint(60, 0)}));
    MSimplePolyLine const loose({MPoint(5, 5), MPoint(6, 6)}, CString("loose"));
    source.addElement(loose);

    MShape const copy(source);
    ASSERT_EQ(copy.count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto const* original = dynamic_cast<MSimplePolyLine*>(source.getElement(i));
        auto const* copied = dynamic_cast<MSimplePolyLine*>(copy.getElement(i));
        ASSERT_TRUE(original && copied) << i;
        EXPECT_NE(original, copied);
        EXPECT_TRUE(*copied == *original);
        EXPECT_EQ(copied->getName(), original->getName());
    }
}

// The nets' faces are the figure classes of their shapes, in the net, in
// the outline and after an archive round trip: rectangles, triangles, and
// for the cone an arc and a circle.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/solids/MCone.h"
#include "geometry/solids/MRectangularPrismEx.h"
#include "geometry/solids/MTriangularPrismEx.h"

namespace {

std::vector<CString> classNames(MShape const& shape)
{
    std::vector<CString> names;
    for (int i = 0; i < shape.count(); ++i)
        names.push_back(shape.getElement(i)->GetRuntimeClass()->m_className);
    return names;
}

// The net, its outline and the net loaded back from its record.
void expectFaceClasses(MShape* net, MShape* outline, std::vector<CString> const& expected)
{
    std::unique_ptr<MShape> owned(net), ownedOutline(outline);
    ASSERT_TRUE(net && outline);
    EXPECT_EQ(classNames(*net), expected);
    EXPECT_EQ(classNames(*outline), expected);
    MShape loaded;
    loadBytes(loaded, storedBytes(*net));
    EXPECT_EQ(classNames(loaded), expected);
}

} // namespace

TEST(NetFaceClasses, EachSolidsFacesKeepTheirClass)
{
    MLabel const none;
    MShape* outline = nullptr;

    MRectangularPrismEx box(30, 20, 10, true, "R");
    MShape* boxNet = box.drawNet(none, none, none, 0, &outline);
    expectFaceClasses(boxNet, outline, std::vector<CString>(6, CString("MRectangle")));

    MTriangularPrismEx prism(30, 40, 50, 100, true, "T");
    MShape* prismNet = prism.drawNet(none, none, none, none, none, 2, &outline);
    expectFaceClasses(prismNet, outline,
                      {"MRectangle", "MRectangle", "MRectangle", "MTriangle", "MTriangle"});

    MCone cone(1600, 400, 65, "C");
    MShape* coneNet = cone.drawNet(none, none, none, 0, &outline);
    expectFaceClasses(coneNet, outline, {"MArc", "MCircle"});
}

TEST(NetFaceClasses, BoxBaseIsTheRectangleOfLengthAndWidth)
{
    // The base before projection: (0, 0), (0, length), (width, length),
    // (width, 0), turned by the build.
    MRectangularPrismEx box(30, 20, 10, true, "R");
    MPolygon const& base = box.getBase();
    ASSERT_EQ(base.getNumSides(), 4);
    EXPECT_NEAR(dist(base.getPoint(1), base.getPoint(2)), 30, 1e-9);
    EXPECT_NEAR(dist(base.getPoint(2), base.getPoint(3)), 20, 1e-9);
}

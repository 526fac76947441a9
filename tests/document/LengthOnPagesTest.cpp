// The length members measured by the real page layout, not a test layout.
#include <gtest/gtest.h>

#include <cmath>

#include "PageRenderSupport.h"

namespace {

TEST_F(PageRenderTest, ModifyLengthFitsTheRenderedAssignment)
{
    addSet("Simplify.", 12, 0);
    addSet("Solve.", 8, 0);
    double const shortest = doc().computeMinLength();
    ASSERT_GT(shortest, 0.0);
    ASSERT_LT(shortest, 2.0);

    // Below the shortest length: every space stays 0.
    EXPECT_TRUE(doc().modifyLength(shortest / 2, false));
    EXPECT_EQ(doc().getAllSpaceTrailing(), 0);

    // Stretched to 2.5 pages: the rendered assignment reaches into page 3,
    // no further, and the shortest length is measured without moving it.
    EXPECT_TRUE(doc().modifyLength(2.5, false));
    double const length = doc().computeLength(false, false);
    EXPECT_NEAR(length, 2.5, 0.1);
    EXPECT_EQ(doc().assignmentPageCount, 3);
    QList<int> const spaces = doc().saveSpaceTrailing();
    EXPECT_NEAR(doc().computeMinLength(), shortest, 1e-9);
    EXPECT_EQ(doc().saveSpaceTrailing(), spaces);
}

} // namespace

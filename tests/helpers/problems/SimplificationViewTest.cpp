#include <gtest/gtest.h>

#include "common/ModalWindowProbe.h"
#include "foundation/CString.h"
#include "helpers/problems/SimplificationView.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathList.h"

TEST(SimplificationView, ModeNames)
{
    EXPECT_STREQ(getSimplificationModeName(600), "SIQUOTIENTOFSUMS");
    EXPECT_STREQ(getSimplificationModeName(647), "SIEXPONENTSINNUMERATOR_SUMOFQUOTIENTS");
    EXPECT_STREQ(getSimplificationModeName(710), "SIPROOF_STEP");
    EXPECT_STREQ(getSimplificationModeName(602), "UNKNOWN (602)");
    EXPECT_STREQ(getSimplificationModeName(-1), "UNKNOWN (-1)");
}

TEST(SimplificationView, PictureHoldsBothTreesAndLeavesTheExpression)
{
    MExpression const e("2x+3x");
    CString const before = e.print();
    MMathList plain = makeTreeBeforeAndAfter(e, 600, nullptr);
    ASSERT_EQ(plain.count(), 3); // tree, captioned arrow, tree after
    EXPECT_STREQ(e.print(), before);
    MExpression const wanted("5x");
    MMathList withAnswer = makeTreeBeforeAndAfter(e, 600, &wanted);
    EXPECT_EQ(withAnswer.count(), 5);
    EXPECT_GT(withAnswer.getSize().width(), plain.getSize().width());
}

TEST(SimplificationView, OpensAModalWindowWithoutTitle)
{
    MExpression const e("(x^2-1)/(x-1)");
    MExpression const wanted("x+1");
    ModalWindowSeen const w = whileModalWindowOpen([&] { displayTreeBeforeAndAfter(e, wanted, 600, 125); });
    ASSERT_TRUE(w.seen);
    EXPECT_TRUE(w.title.isEmpty());
    EXPECT_EQ(w.zoom, 125);
    EXPECT_GT(w.ink, 100);
}

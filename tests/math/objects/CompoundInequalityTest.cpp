// Compound inequalities: typed text, the chained form, text and MathJax,
// hash, the archive record, the holder's kind 808, solving (checked by
// sample points inside and outside the solution) and random compounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MSolutionSet.h"
#include "common/MathTestUtil.h"

#include <QFile>

#include "common/TestPaths.h"

namespace {

std::string str(CString const& s)
{
    return s.data();
}

MCompoundInequality parsed(char const* text)
{
    return MCompoundInequality(CString(text));
}

QByteArray store(MCompoundInequality& c)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    c.Serialize(ar);
    return bytes;
}

// Whether the value lies in what solve wrote: an equation x = v, an
// inequality, all reals or no solution, or a compound.
bool holds(MMathObject const& result, MExpression const& value, MExpression const& x)
{
    switch (result.getKind()) {
    case MMathObject::Equation: {
        auto const* e = static_cast<MEquation const*>(result.getObject());
        MInequality const atMost(e->m_Left, MInequality::AtMost, e->m_Right);
        MInequality const atLeast(e->m_Left, MInequality::AtLeast, e->m_Right);
        return atMost.isSolution(value, x) && atLeast.isSolution(value, x);
    }
    case MMathObject::Inequality:
        return static_cast<MInequality const*>(result.getObject())->isSolution(value, x);
    case MMathObject::SolutionSet:
        return static_cast<MSolutionSet const*>(result.getObject())->getMeaning()
            == MSolutionSet::AllReals;
    case MMathObject::CompoundInequality:
        return static_cast<MCompoundInequality const*>(result.getObject())->isSolution(value, x);
    default: ADD_FAILURE() << "unexpected kind " << result.getKind(); return false;
    }
}

// Every sample point from -10 to 10 in quarter steps lies in the solution
// exactly when it satisfies the compound as given; the points on both sides of
// each boundary are among them. Returns how many points were inside.
int expectSameSolutions(MCompoundInequality const& c, MMathObject const& result)
{
    MExpression const x("x");
    int inside = 0;
    for (int k = -40; k <= 40; ++k) {
        MExpression const v(k / 4.0);
        bool const expected = c.isSolution(v, x);
        EXPECT_EQ(holds(result, v, x), expected) << "at " << k / 4.0;
        inside += expected ? 1 : 0;
    }
    return inside;
}

} // namespace

TEST(CompoundInequality, ParsesTypedText)
{
    struct Case {
        char const* text;
        int junction;
        char const* first;
        char const* second;
        char const* print;
    };
    Case const cases[] = {
        {"x < 1 or x > 4", 56, "x < 1", "x > 4", "x < 1 or x > 4"},
        {"x < 1 OR x > 4", 56, "x < 1", "x > 4", "x < 1 or x > 4"},
        {"x < 1 Or x > 4", 56, "x < 1", "x > 4", "x < 1 or x > 4"},
        {"x >= 2 AND x <= 7", 55, "x >= 2", "x <= 7", "x >= 2 and x <= 7"},
        {"-2 < x <= 5", 55, "-2 < x", "x <= 5", "-2 < x <= 5"},
        {"1<=x<5", 55, "1 <= x", "x < 5", "1 <= x < 5"},
        {"5 > x >= 1", 55, "5 > x", "x >= 1", "5 > x >= 1"},
        {"2x+1 > 3 and x - 4 < 2x", 55, "2x + 1 > 3", "x - 4 < 2x", "2x + 1 > 3 and x - 4 < 2x"},
        // One sign, a sign at the start, or a piece with no sign at all is
        // no compound.
        // (Two equal parts print as one, even without a junction.)
        {"x < 5", 0, "0 <= 0", "0 <= 0", "0 <= 0"},
        {"< x < 5", 0, "0 <= 0", "0 <= 0", "0 <= 0"},
        {"x < 1 or 5", 0, "0 <= 0", "0 <= 0", "0 <= 0"},
        {"x > 1 and", 0, "0 <= 0", "0 <= 0", "0 <= 0"},
        {"", 0, "0 <= 0", "0 <= 0", "0 <= 0"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MCompoundInequality const m = parsed(c.text);
        EXPECT_EQ(m.getJunctionCode(), c.junction);
        EXPECT_EQ(m.isValid(), c.junction != 0);
        EXPECT_EQ(str(m.getFirst().print()), c.first);
        EXPECT_EQ(str(m.getSecond().print()), c.second);
        EXPECT_EQ(str(m.print()), c.print);
    }
    // " or " is sought before " and "; the rest does not read as one
    // inequality, so the compound is refused.
    MCompoundInequality const mixed = parsed("x < 1 or x > 4 and x < 9");
    EXPECT_EQ(str(mixed.getFirst().print()), "x < 1");
    EXPECT_EQ(mixed.getJunctionCode(), 0);
    // Junction words in other cases, or without their blanks, are not junctions.
    EXPECT_NE(parsed("x < 1 oR x > 4").getJunctionCode(), 56);
    EXPECT_NE(parsed("x < 1or x > 4").getJunctionCode(), 56);
    // A junction whose parts are not both valid is cleared; the parts stay.
    MCompoundInequality const badSide = parsed("x < 1 or x > ((");
    EXPECT_EQ(badSide.getJunctionCode(), 0);
    EXPECT_EQ(str(badSide.print()), "ERROR 197.7");
}

TEST(CompoundInequality, ConstructionAndJunction)
{
    MCompoundInequality const d;
    EXPECT_EQ(str(d.print()), "1 < 1 and 1 > 1");
    EXPECT_TRUE(d.isValid());

    MExpression const x("x");
    MCompoundInequality const chain(MExpression(-3), 60, x, 40, MExpression(2));
    EXPECT_EQ(str(chain.print()), "-3 <= x < 2");
    EXPECT_EQ(str(chain.getManualEditFormat()), "[-3 <= x < 2]");

    MInequality const a("x<1");
    MInequality const b("x>4");
    MCompoundInequality bad(a, 57, b);
    EXPECT_EQ(bad.getJunctionCode(), 0);
    EXPECT_FALSE(bad.isValid());
    EXPECT_FALSE(bad.canManualEdit());
    EXPECT_FALSE(bad.setJunctionCode(0));
    EXPECT_EQ(bad.getJunctionCode(), 0);
    EXPECT_TRUE(bad.setJunctionCode(56));
    EXPECT_EQ(str(bad.print()), "x < 1 or x > 4");

    // A part with an invalid side makes the whole invalid; relation codes are
    // not examined.
    EXPECT_FALSE(MCompoundInequality(MInequality(x, 40, MExpression::invalidExp()), 55, b)
                     .isValid());
    EXPECT_TRUE(MCompoundInequality(MInequality(x, 99, MExpression(1)), 55, b).isValid());
}

TEST(CompoundInequality, ShortForm)
{
    struct Case {
        char const* text;
        char const* after;
    };
    Case const cases[] = {
        {"x > 1 and x < 5", "1 < x < 5"},
        {"5 > x and x > 1", "1 < x < 5"},
        {"x >= -2 and x < 5", "-2 <= x < 5"},
        {"1 < x and x <= 5", "1 < x <= 5"},
        {"x < 1 or x > 5", "x < 1 or x > 5"},
        {"x > 1 and x > 5", "x > 1 and x > 5"},
        {"x > 1 and y < 5", "x > 1 and y < 5"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MCompoundInequality m = parsed(c.text);
        MCompoundInequality const before = m;
        m.tryToWriteInShortForm();
        EXPECT_EQ(str(m.print()), c.after);
        EXPECT_EQ(m.getJunctionCode(), before.getJunctionCode());
        // Only the writing changes, never the values it describes.
        for (int k = -2; k <= 14; ++k) {
            MExpression const v(k / 2.0);
            for (char const* letter : {"x", "y"})
                EXPECT_EQ(m.isSolution(v, MExpression(letter)),
                          before.isSolution(v, MExpression(letter)))
                    << k / 2.0 << letter;
        }
    }
    EXPECT_TRUE(pointInSameDirection(MInequality("x<1"), MInequality("x<=2")));
    EXPECT_TRUE(pointInSameDirection(MInequality("x>1"), MInequality("x>=2")));
    EXPECT_FALSE(pointInSameDirection(MInequality("x<1"), MInequality("x>2")));
    EXPECT_FALSE(pointInSameDirection(MInequality("x<>1"), MInequality("x<>2")));
}

TEST(CompoundInequality, EqualityAndSignature)
{
    MCompoundInequality const both = parsed("x < 1 and x > 4");
    MCompoundInequality const either = parsed("x < 1 or x > 4");
    MCompoundInequality const swapped = parsed("x > 4 or x < 1");
    EXPECT_TRUE(both == either);
    EXPECT_TRUE(either == swapped);
    EXPECT_TRUE(parsed("x < 1 or x > 5") != either);

    unsigned const s1 = MInequality("x<1").getSignature();
    unsigned const s2 = MInequality("x>4").getSignature();
    EXPECT_EQ(both.getSignature(), s1 + s2);
    EXPECT_EQ(either.getSignature(), 7u * (s1 - s2));
    EXPECT_NE(both.getSignature(), either.getSignature());
    EXPECT_EQ(parsed("x < 5").getSignature(), 0xFFFFFFFFu);
}

TEST(CompoundInequality, EqualPartsShowOnce)
{
    MInequality one("x<3");
    MCompoundInequality twice(one, 56, one);
    EXPECT_EQ(str(twice.print()), "x < 3");
    EXPECT_EQ(str(twice.getForMathJaxInsideMathOnly(MMathJax::TeX)),
              str(one.getForMathJaxInsideMathOnly(MMathJax::TeX)));
    // Even without a junction the one inequality prints.
    MCompoundInequality broken(one, 0, one);
    EXPECT_EQ(str(broken.print()), "x < 3");
    EXPECT_TRUE(broken.getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty());
}

TEST(CompoundInequality, MathJax)
{
    MCompoundInequality chained = parsed("1 < x <= 5");
    EXPECT_EQ(str(chained.getForMathJaxInsideMathOnly(MMathJax::TeX)), "1\\lt x\\le5");
    EXPECT_EQ(str(chained.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), "1ltxlt=5");
    MCompoundInequality joined = parsed("x < 1 or x >= 4");
    EXPECT_EQ(str(joined.getForMathJaxInsideMathOnly(MMathJax::TeX)),
              "x\\lt1\\text{ or }x\\ge4");
    EXPECT_EQ(str(joined.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), "xlt1orx>=4");
    // "andx" would read as "an" and "dx".
    MMathJax::initMathJaxData();
    MCompoundInequality both = parsed("x > 1 and x > 4");
    EXPECT_EQ(str(both.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), "x>1and x>4");
    EXPECT_TRUE(joined.canGetForMathJax(MMathJax::TeX));
    EXPECT_EQ(str(joined.getForMathJax(MMathJax::TeX)), "\\(x\\lt1\\text{ or }x\\ge4\\)");

    MCompoundInequality bad(MInequality("x<1"), 0, MInequality("x>4"));
    EXPECT_FALSE(bad.canGetForMathJax(MMathJax::TeX));
    EXPECT_TRUE(bad.getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty());
    MCompoundInequality wrongCode(MInequality(MExpression("x"), 99, MExpression(1)), 55,
                                  MInequality("x>4"));
    EXPECT_FALSE(wrongCode.canGetForMathJax(MMathJax::TeX));
}

TEST(CompoundInequality, Queries)
{
    MCompoundInequality c = parsed("x > 1 and x < 2.5");
    double v = 0;
    EXPECT_TRUE(c.getMaxValue(v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(c.collectExpressions().size(), 4);
    EXPECT_EQ(c.collectExpressions()[3], &c.getSecond().m_Right);
    EXPECT_FALSE(c.containsIllegalExpression());
    EXPECT_FALSE(c.containsExpressionType(MExpression::TypeRoot));
    MCompoundInequality r = parsed("x < sqrt(2) or x > 3");
    EXPECT_TRUE(r.containsExpressionType(MExpression::TypeRoot));
}

TEST(CompoundInequality, ArchiveRecord)
{
    MCompoundInequality c = parsed("x < 1 or x > 4");
    MInequality first("x<1");
    MInequality second("x>4");
    QByteArray const bytes = store(c);
    EXPECT_EQ(bytes, le32({1}) + storeBytes(first) + storeBytes(second) + le32({56}));

    MCompoundInequality back;
    {
        QByteArray in = bytes;
        CArchive ar(&in, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(back.getJunctionCode(), 56);
    EXPECT_EQ(str(back.print()), "x < 1 or x > 4");
    EXPECT_EQ(store(back), bytes);

    // Any junction word is kept as stored.
    QByteArray odd = le32({1}) + storeBytes(first) + storeBytes(second) + le32({0});
    {
        CArchive ar(&odd, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(back.getJunctionCode(), 0);

    // A newer record fails before anything is read.
    MCompoundInequality kept = parsed("x >= 2 and x <= 7");
    QByteArray future = le32({2}) + storeBytes(first) + storeBytes(second) + le32({55});
    {
        CArchive ar(&future, CArchive::load);
        EXPECT_THROW(kept.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(str(kept.print()), "x >= 2 and x <= 7");
}

TEST(CompoundInequality, HeldByTheMathObject)
{
    MCompoundInequality const c = parsed("2 <= x <= 7");
    MMathObject held(c);
    ASSERT_EQ(held.getKind(), MMathObject::CompoundInequality);
    EXPECT_EQ(str(held.print()), "2 <= x <= 7");
    EXPECT_EQ(str(held.dump("")), "2 <= x <= 7");
    EXPECT_EQ(held.getSignature(), c.getSignature());
    EXPECT_TRUE(held.canManualEdit());
    EXPECT_EQ(str(held.getManualEditFormat()), "[2 <= x <= 7]");
    EXPECT_TRUE(held.containsMExpression());
    EXPECT_EQ(held.collectExpressions().size(), 4);
    double v = 0;
    EXPECT_EQ(held.getMaxValue(v), 1);
    EXPECT_DOUBLE_EQ(v, 7);
    EXPECT_EQ(str(held.getForMathJaxInsideMathOnly(MMathJax::TeX)), "2\\le x\\le7");

    MMathObject copy(held);
    EXPECT_TRUE(copy == held);
    MMathObject other(parsed("x > 2 or x < 7"));
    EXPECT_FALSE(other == held);
    MMathObject inequality(MInequality("x>=2"));
    EXPECT_FALSE(inequality == held);

    // The holder record carries the compound's own record.
    held.setTextColor(200);
    QByteArray const bytes = storeBytes(held);
    MCompoundInequality payload = c;
    EXPECT_EQ(bytes, le32({3, 808}) + store(payload) + le32({0, 200, 400, 0, 0}));
    MMathObject back;
    loadBytes(bytes, back);
    ASSERT_EQ(back.getKind(), MMathObject::CompoundInequality);
    EXPECT_TRUE(back == held);
    EXPECT_EQ(back.getTextColor(), 200u);
    EXPECT_EQ(storeBytes(back), bytes);
}

TEST(CompoundInequality, TypedIntoTheMathObject)
{
    struct Case {
        char const* text;
        int kind;
        char const* print;
    };
    Case const cases[] = {
        {"[x >= 2 and x <= 7]", MMathObject::CompoundInequality, "x >= 2 and x <= 7"},
        {"[2<=x<=7]", MMathObject::CompoundInequality, "2 <= x <= 7"},
        {"x < 1 or x > 4", MMathObject::CompoundInequality, "x < 1 or x > 4"},
        {"-2<x<=5", MMathObject::CompoundInequality, "-2 < x <= 5"},
        // Not-equal is a single inequality, never part of a chain.
        {"x<>3", MMathObject::Inequality, "x <> 3"},
        {"1 < x <> 3", MMathObject::FancyText, "1 < x <> 3"},
        {"x < 5", MMathObject::Inequality, "x < 5"},
        // "1 or 5" alone is a term (1 o r_5): the text must fail elsewhere.
        {"x < 1 or 5!", MMathObject::FancyText, "x < 1 or 5!"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MMathObject m;
        m.autoDetect(c.text);
        EXPECT_EQ(m.getKind(), c.kind);
        EXPECT_EQ(str(m.print()), c.print);
    }
    // The editable text reads back as the same object.
    MMathObject typed;
    typed.autoDetect("x <= -1 OR x > 2/3");
    ASSERT_EQ(typed.getKind(), MMathObject::CompoundInequality);
    MMathObject again;
    again.autoDetect(typed.getManualEditFormat());
    ASSERT_EQ(again.getKind(), MMathObject::CompoundInequality);
    EXPECT_TRUE(again == typed);
    EXPECT_EQ(str(again.print()), str(typed.print()));
}

TEST(CompoundInequality, Solve)
{
    struct Case {
        char const* text;
        int kind;
        char const* print;
        bool flag;
    };
    Case const cases[] = {
        {"x < 1 or x > 4", 808, "x < 1 or x > 4", true},
        {"x >= 2 and x <= 7", 808, "2 <= x <= 7", true},
        {"x > 1 and x < 5", 808, "1 < x < 5", true},
        {"2x + 1 > 7 and 3 - x > -4", 808, "3 < x < 7", true},
        {"-2x >= 4 or 3x - 1 > 8", 808, "x <= -2 or x > 3", true},
        {"x > 5 or x < 7", 408, "", false},
        {"x > 5 and x < 1", 408, "No solution.", false},
        {"x < 3 and x <= 3", 308, "x < 3", true},
        {"x <= 3 and x <= 3", 308, "x <= 3", true},
        {"x < 3 or x <= 3", 308, "x <= 3", true},
        {"x < 3 and x < 5", 308, "x < 3", true},
        {"x < 3 or x < 5", 308, "x < 5", true},
        {"x > 3 and x >= 1", 308, "x > 3", true},
        {"x > 3 or x >= 1", 308, "x >= 1", true},
        {"x < 3 or x >= 3", 408, "", true},
        {"x < 3 or x > 3", 808, "x < 3 or x > 3", true},
        {"x <= 2 and x >= 2", 208, "x = 2", true},
        {"x < 2 and x >= 2", 408, "No solution.", true},
        // One bound written as a fraction and as a decimal.
        {"2x < 1 and x <= 0.5", 308, "x < 0.5", true},
        {"2x < 1 or x <= 0.5", 308, "x <= 0.5", true},
        {"2x <= 1 and x >= 0.5", 208, "x = 1 / 2", true},
        {"2x < 1 or x > 0.5", 808, "x < 1 / 2 or x > 0.5", true},
        {"0 < 1 and x > 3", 308, "x > 3", true},
        {"x > 3 and 0 < 1", 308, "x > 3", true},
        {"0 > 1 or x > 3", 308, "x > 3", true},
        {"x > 3 or 0 > 1", 308, "x > 3", true},
        {"0 > 1 and x > 3", 408, "No solution.", false},
        {"0 < 1 or x > 3", 408, "", false},
        {"0 < 1 and 2 > 1", 408, "", false},
        {"0 > 1 or 2 < 1", 408, "No solution.", false},
    };
    MExpression const x("x");
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        MCompoundInequality compound = parsed(c.text);
        ASSERT_TRUE(compound.isValid());
        MMathObject result;
        EXPECT_EQ(compound.solve(result), c.flag);
        ASSERT_EQ(result.getKind(), c.kind);
        if (c.kind == 408) {
            auto const* set = static_cast<MSolutionSet const*>(result.getObject());
            bool const all = *c.print == '\0';
            EXPECT_EQ(set->getMeaning(), all ? MSolutionSet::AllReals : MSolutionSet::Listed);
            EXPECT_EQ(set->count(), 0);
        } else {
            EXPECT_EQ(str(result.print()), c.print);
        }
        int const inside = expectSameSolutions(compound, result);
        EXPECT_EQ(compound.isSpecialCase(), c.kind != 808);
        // The sample range meets every non-empty answer here.
        EXPECT_EQ(inside > 0, !(c.kind == 408 && *c.print != '\0'));
    }
}

TEST(CompoundInequality, SolveKeepsWhatItCannotReduce)
{
    // Parts in different variables are no single number line: no rays are
    // merged across them.
    MMathObject result;
    MCompoundInequality twoLetters = parsed("x > 5 or y < 7");
    EXPECT_TRUE(twoLetters.solve(result));
    ASSERT_EQ(result.getKind(), MMathObject::CompoundInequality);
    EXPECT_EQ(str(result.print()), "x > 5 or y < 7");
    MCompoundInequality apart = parsed("2x > 10 and y < 1");
    EXPECT_TRUE(apart.solve(result));
    EXPECT_EQ(str(result.print()), "x > 5 and y < 1");

    // The part left when the other drops out stays as written when it does
    // not solve, instead of becoming 0 <= 0.
    MCompoundInequality other = parsed("0 > 1 or x*x > 4");
    EXPECT_TRUE(other.solve(result));
    ASSERT_EQ(result.getKind(), MMathObject::Inequality);
    EXPECT_EQ(str(result.print()), str(MInequality("x*x>4").print()));
    EXPECT_FALSE(static_cast<MInequality const*>(result.getObject())
                     ->isSolution(MExpression(1), MExpression("x")));
    EXPECT_TRUE(static_cast<MInequality const*>(result.getObject())
                    ->isSolution(MExpression(3), MExpression("x")));

    // Nothing reducible: the result is left alone.
    MMathObject untouched("kept");
    MCompoundInequality neither = parsed("x*y > 3 and x*y < 5");
    EXPECT_FALSE(neither.solve(untouched));
    EXPECT_EQ(str(untouched.print()), "kept");
    EXPECT_TRUE(neither.isSpecialCase());

    // A junction other than and/or keeps both solved parts.
    MCompoundInequality odd(MInequality("2x<4"), 0, MInequality("x>1"));
    EXPECT_TRUE(odd.solve(result));
    ASSERT_EQ(result.getKind(), MMathObject::CompoundInequality);
    auto const* kept = static_cast<MCompoundInequality const*>(result.getObject());
    EXPECT_EQ(kept->getJunctionCode(), 0);
    EXPECT_EQ(str(kept->getFirst().print()), "x < 2");
}

TEST(CompoundInequality, IsSolutionAndInvertAll)
{
    MExpression const x("x");
    MCompoundInequality c = parsed("x > 1 and x < 5");
    EXPECT_TRUE(c.isSolution(MExpression(3), x));
    EXPECT_FALSE(c.isSolution(MExpression(1), x));
    EXPECT_FALSE(c.isSolution(MExpression(6), x));
    c.invertAll();
    EXPECT_EQ(c.getJunctionCode(), 56);
    EXPECT_EQ(str(c.print()), "x < 1 or x > 5");
    EXPECT_TRUE(c.isSolution(MExpression(0), x));
    EXPECT_TRUE(c.isSolution(MExpression(6), x));
    EXPECT_FALSE(c.isSolution(MExpression(3), x));
    c.invertAll();
    EXPECT_EQ(str(c.print()), "x > 1 and x < 5");

    MCompoundInequality none(MInequality("x>1"), 0, MInequality("x<5"));
    EXPECT_FALSE(none.isSolution(MExpression(3), x));
    none.invertAll();
    EXPECT_EQ(none.getJunctionCode(), 56);
}

TEST(CompoundInequality, RandomCompounds)
{
    MExpression const x("x");
    srand(7);
    bool seenAnd = false;
    bool seenOr = false;
    for (int i = 0; i < 40; ++i) {
        MCompoundInequality c;
        ASSERT_TRUE(c.createRandom(x, -9, 9, 3));
        MInequality const& a = c.getFirst();
        MInequality const& b = c.getSecond();
        EXPECT_TRUE(a.m_Left == x);
        EXPECT_TRUE(b.m_Left == x);
        double lo = 0;
        double hi = 0;
        ASSERT_TRUE(a.m_Right.asDecimal(lo, 0, 0.0));
        ASSERT_TRUE(b.m_Right.asDecimal(hi, 0, 0.0));
        EXPECT_LT(lo, hi);
        EXPECT_GE(lo, -9);
        EXPECT_LE(hi, 9);
        if (c.getJunctionCode() == 55) {
            seenAnd = true;
            EXPECT_TRUE(a.hasAnyGreaterThan());
            EXPECT_TRUE(b.hasAnyLessThan());
        } else {
            ASSERT_EQ(c.getJunctionCode(), 56);
            seenOr = true;
            EXPECT_TRUE(a.hasAnyLessThan());
            EXPECT_TRUE(b.hasAnyGreaterThan());
        }
        // A bounded interval or two rays apart: never a special case, and its
        // solution agrees with the compound at every sample point.
        MMathObject result;
        EXPECT_TRUE(c.solve(result));
        ASSERT_EQ(result.getKind(), MMathObject::CompoundInequality);
        expectSameSolutions(c, result);
    }
    EXPECT_TRUE(seenAnd);
    EXPECT_TRUE(seenOr);

    // Fractions and decimals order by value too.
    for (int type : {1, 2, 505}) {
        MCompoundInequality c;
        ASSERT_TRUE(c.createRandom(x, -5, 5, type)) << type;
        double lo = 0;
        double hi = 0;
        ASSERT_TRUE(c.getFirst().m_Right.asDecimal(lo, 0, 0.0));
        ASSERT_TRUE(c.getSecond().m_Right.asDecimal(hi, 0, 0.0));
        EXPECT_LT(lo, hi) << type;
    }

    // A range with one number, or a number type that gives none, cannot give
    // two ends: refused, object unchanged, instead of drawing forever.
    MCompoundInequality kept = parsed("x > 1 and x < 5");
    EXPECT_FALSE(kept.createRandom(x, 3, 3, 3));
    EXPECT_FALSE(kept.createRandom(x, -5, 5, 9));
    EXPECT_EQ(str(kept.print()), "x > 1 and x < 5");

    bool greater[2] = {false, false};
    bool less[2] = {false, false};
    for (int i = 0; i < 100; ++i) {
        int const g = MCompoundInequality::getRandGreaterThan();
        int const l = MCompoundInequality::getRandLessThan();
        ASSERT_TRUE(g == 50 || g == 70);
        ASSERT_TRUE(l == 40 || l == 60);
        greater[g == 70] = true;
        less[l == 60] = true;
    }
    EXPECT_TRUE(greater[0] && greater[1] && less[0] && less[1]);
}

TEST(FuzzSeeds, WriteCompoundInequalityAutoDetectSeeds)
{
    QByteArray const seeds[] = {"x < 1 or x > 4", "[-2 < x <= 5]", "5 > x >= 1",
                                "x >= 2 AND x <= 7", "x < 1 or 5", "1 < x <> 3"};
    int n = 0;
    for (QByteArray const& s : seeds) {
        QFile f(dvTestOutputDir("corpus-fuzz_auto_detect") + "/compound" + QString::number(n++));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s);
    }
}

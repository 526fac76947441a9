// Linear inequalities in two variables: relation codes, standardising with
// the half-plane kept, the written forms (checked with points on both
// sides) and the archive record.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "math/expression/MExpression.h"
#include "math/objects/MInequality.h"
#include "math/objects/MLinearInequality.h"
#include "math/objects/MOrderedPair.h"
#include "common/MathTestUtil.h"

namespace {

struct State
{
    long a, b, c;
    int code;
    bool operator==(State const&) const = default;
};

std::ostream& operator<<(std::ostream& os, State const& s)
{
    return os << s.a << "x + " << s.b << "y ? " << s.c << " (" << s.code << ")";
}

State state(MLinearInequality const& l)
{
    int a, b, c;
    l.getConstants(a, b, c);
    return {a, b, c, l.getIRCode()};
}

bool relationHolds(double d, int code)
{
    switch (code) {
    case 40: return d < 0;
    case 50: return d > 0;
    case 60: return d <= 0;
    case 70: return d >= 0;
    }
    ADD_FAILURE() << code;
    return false;
}

// Whether (x, y) satisfies the written inequality.
bool holds(MInequality const& q, double x, double y)
{
    MExpression d = q.m_Left - q.m_Right;
    d.substitute('x', MExpression(x), 0);
    d.substitute('y', MExpression(y), 0);
    double v = 0;
    EXPECT_TRUE(d.asDecimal(v, 0, 0)) << d.print().data();
    return relationHolds(v, q.getRelationCode());
}

// Whether (x, y) lies in the half-plane a x + b y op c given by numbers.
bool inHalfPlane(State const& s, double x, double y)
{
    return relationHolds(s.a * x + s.b * y - s.c, s.code);
}

QByteArray store(MLinearInequality& l)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    l.Serialize(ar);
    return bytes;
}

} // namespace

TEST(LinearInequality, RelationCodes)
{
    struct
    {
        int in, out;
    } const flips[] = {{40, 50}, {50, 40}, {60, 70}, {70, 60}, {100, 80}, {80, 80}, {0, 80}};
    for (auto const& f : flips)
        EXPECT_EQ(flipSymbol(f.in), f.out) << f.in;

    MLinearInequality q;
    EXPECT_EQ(state(q), (State{0, 0, 0, 40}));
    EXPECT_FALSE(q.setIRCode(100));
    EXPECT_EQ(q.getIRCode(), 40);
    EXPECT_TRUE(q.setIRCode(70));
    EXPECT_EQ(q.getIRCode(), 70);
    EXPECT_EQ(MLinearInequality(MLinearEquation(1, 2, 3, 0), 100).getIRCode(), 80);
    q.setDefaultValues();
    EXPECT_EQ(state(q), (State{0, 0, 0, 40}));
}

TEST(LinearInequality, StandardisingKeepsTheHalfPlane)
{
    struct Case
    {
        State in, out;
    } const cases[] = {
        {{-2, 4, 6, 40}, {1, -2, -3, 50}},  // -2x + 4y < 6 is x - 2y > -3
        {{0, -2, 4, 40}, {0, -1, 2, 40}},
        {{-3, 0, 6, 60}, {1, 0, -2, 70}},
        {{4, 6, 8, 70}, {2, 3, 4, 70}},
        {{-1, -1, -1, 50}, {1, 1, 1, 40}},
    };
    for (Case const& k : cases) {
        MLinearInequality const q(k.in.a, k.in.b, k.in.c, k.in.code, 1);
        EXPECT_EQ(state(q), k.out) << k.in;
        for (double x = -4; x <= 4; x += 1.5)
            for (double y = -4; y <= 4; y += 1.5)
                EXPECT_EQ(inHalfPlane(state(q), x, y), inHalfPlane(k.in, x, y)) << k.in;
    }
    EXPECT_EQ(state(MLinearInequality(-2, 4, 6, 40, 0)), (State{-2, 4, 6, 40}));
    EXPECT_NE(MLinearInequality(1, 2, 3, 40, 0), MLinearInequality(1, 2, 3, 60, 0));
    EXPECT_EQ(MLinearInequality(2, 4, 6, 40, 1), MLinearInequality(1, 2, 3, 40, 0));
}

TEST(LinearInequality, WrittenFormsDescribeTheSameHalfPlane)
{
    MLinearInequality const q(2, -3, 6, 40, 1);
    EXPECT_EQ(std::string(q.getStandardForm().print().data()), "2x - 3y < 6");
    EXPECT_EQ(std::string(q.getSlopeInterceptForm().print().data()), "y > ((2 / 3) * x) - 2");

    State const cases[] = {
        {2, -3, 6, 40}, {2, 3, 6, 60},  {1, 0, 2, 50},  {0, -1, 2, 70}, {0, 3, 1, 40},
        {-2, 0, 6, 40},  // never standardised: solving for x divides by -2
        {-2, 5, 1, 60},  {3, 4, 0, 70},
    };
    for (State const& s : cases) {
        MLinearInequality const q(s.a, s.b, s.c, s.code, 0);
        for (MInequality const& form : {q.getStandardForm(), q.getSlopeInterceptForm()}) {
            // Points off every line, where rounding cannot decide.
            for (double x : {-4.3, -2.1, -0.7, 0.9, 2.6, 4.4})
                for (double y : {-4.1, -1.9, -0.3, 1.7, 3.2, 4.6})
                    EXPECT_EQ(holds(form, x, y), inHalfPlane(s, x, y))
                        << s << " form " << form.print().data() << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(std::string(MLinearInequality(-2, 0, 6, 40, 0).getSlopeInterceptForm().print().data()),
              "x > -3");
}

TEST(LinearInequality, ArchiveRecord)
{
    MLinearInequality q(1, -2, -3, 50, 0);
    QByteArray bytes = store(q);
    EXPECT_EQ(bytes.toHex(' '), le32({1, 1, -2, -3, 1, 50}).toHex(' '));
    MLinearInequality back;
    {
        CArchive ar(&bytes, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(back, q);

    // Through the class record.
    QByteArray objectBytes;
    {
        CArchive ar(&objectBytes, CArchive::store);
        ar << static_cast<CObject const*>(&q);
    }
    CArchive ar(&objectBytes, CArchive::load);
    CObject* object = nullptr;
    ar >> object;
    auto* loaded = dynamic_cast<MLinearInequality*>(object);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(state(*loaded), (State{1, -2, -3, 50}));
    delete object;

    // Either version above 1 is refused.
    for (QByteArray future : {le32({2, 1, 1, 1, 1, 40}), le32({1, 1, 1, 1, 2, 40})}) {
        CArchive in(&future, CArchive::load);
        MLinearInequality r;
        EXPECT_THROW(r.Serialize(in), MLoadingFutureVersionException);
    }
    // A code no relation has reads as the unusable code.
    QByteArray odd = le32({1, 1, 1, 1, 1, 12345});
    CArchive in(&odd, CArchive::load);
    MLinearInequality r;
    r.Serialize(in);
    EXPECT_EQ(r.getIRCode(), 80);
}

TEST(LinearInequality, RandomInequalitiesHoldTheirPoints)
{
    srand(31);
    int seen[4] = {0, 0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        MOrderedPair p1, p2;
        MLinearInequality const q = createRandomInequality(p1, p2, 30, i % 2, 6);
        State const s = state(q);
        ASSERT_TRUE(s.code == 40 || s.code == 50 || s.code == 60 || s.code == 70) << s.code;
        ++seen[(s.code - 40) / 10];
        for (MOrderedPair const* p : {&p1, &p2}) {
            MExpression px(p->m_x), py(p->m_y);
            int x = 0, y = 0;
            ASSERT_TRUE(px.isInteger(x) && py.isInteger(y));
            EXPECT_EQ(s.a * x + s.b * y, s.c);
        }
    }
    for (int n : seen)
        EXPECT_GT(n, 20);
}

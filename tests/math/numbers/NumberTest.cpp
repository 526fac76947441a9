#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "common/MathTestUtil.h"
#include "foundation/MException.h"
#include "math/numbers/MNumber.h"

namespace {

MNumber frac(long n, long d)
{
    return MNumber(n, d, 0, 0);
}

MNumber mixed(long n, long d)
{
    return MNumber(n, d, 1, 0);
}

MNumber dec(double v)
{
    return MNumber(v, 0);
}

MNumber num(long v, int imaginary = 0)
{
    return MNumber(v, imaginary);
}

MNumber simplified(MNumber n)
{
    n.simplify();
    return n;
}

MNumber sum(MNumber const& a, MNumber const& b)
{
    MNumber c(99L, 0);
    EXPECT_TRUE(addNumbers(a, b, c));
    return c;
}

} // namespace

TEST(Number, ConstructionAndNormalForm)
{
    struct Case
    {
        MNumber n;
        char const* before;
        char const* after;
    };
    Case const cases[] = {
        {frac(6, 4), "frac 6/4", "frac 3/2"},
        {frac(-6, -4), "frac -6/-4", "frac 3/2"},
        {frac(6, -4), "frac 6/-4", "frac -3/2"},
        {mixed(8, 4), "mixed 2 0/4", "int 2"},
        {mixed(7, 2), "mixed 3 1/2", "mixed 3 1/2"},
        {mixed(-14, 4), "mixed -3 2/4", "mixed -3 1/2"},
        {mixed(1, 2), "frac 1/2", "frac 1/2"},
        {frac(0, 5), "frac 0/5", "int 0"},
        {frac(1, 0), "error", "error"},
        {dec(2.0000000000000004), "int 2", "int 2"},
        {dec(2.9999999999999996), "dec 3", "dec 3"},
        {dec(3e9), "dec 3000000000", "dec 3000000000"},
        {MNumber(0.0, 1), "int 0", "int 0"},
        {num(0, 1), "int 0i", "int 0"},
        {dec(-2.5), "dec -2.5", "dec -2.5"},
        {dec(std::nan("")), "dec nan", "dec nan"},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(describe(c.n), c.before) << c.after;
        EXPECT_EQ(describe(simplified(c.n)), c.after) << c.before;
    }
    // simplifyType changes kinds without reducing or moving the sign.
    MNumber t = frac(6, -4);
    t.simplifyType();
    EXPECT_EQ(describe(t), "frac 6/-4");
    t = frac(-8, 4);
    t.simplifyType();
    EXPECT_EQ(describe(t), "int -2");
}

TEST(Number, SumTable)
{
    struct Row
    {
        MNumber a, b;
        char const* expected;
    };
    Row const rows[] = {
        {frac(1, 2), frac(1, 3), "frac 5/6"},
        {frac(1, 2), frac(1, 2), "int 1"},
        {dec(0.5), frac(1, 4), "dec 0.75"},
        {frac(1, 4), dec(0.5), "dec 0.75"},
        {mixed(7, 2), num(1), "frac 9/2"},
        {num(3), frac(-1, 3), "frac 8/3"},
        {num(2), num(-7), "int -5"},
        {dec(0.5), dec(0.5), "int 1"},
        {num(0), num(3, 1), "int 3i"},
        {num(2, 1), num(-2, 1), "int 0"},
        {MNumber(1L, 3L, 0, 1), MNumber(1L, 6L, 0, 1), "frac 1/2i"},
        // Cross products beyond 64 bits that reduce to a fitting result.
        {frac(1, 1L << 40), frac(1, 1L << 40), "frac 1/549755813888"},
        // Results that do not fit are errors, never wrapped values.
        {num(LONG_MAX), num(1), "error"},
        {num(-LONG_MAX), num(-1), "error"},
        {frac(1, LONG_MAX), frac(1, LONG_MAX - 1), "error"},
        {frac(1, 0), num(2), "error"},
    };
    for (Row const& r : rows)
        EXPECT_EQ(describe(sum(r.a, r.b)), r.expected) << describe(r.a) << " + " << describe(r.b);

    MNumber d(1L, 0);
    EXPECT_TRUE(subtractNumbers(frac(1, 2), frac(1, 3), d));
    EXPECT_EQ(describe(d), "frac 1/6");
    MNumber a = frac(1, 4);
    MNumber b = frac(3, 4);
    EXPECT_TRUE(addNumbersOptimized(a, b));
    EXPECT_EQ(describe(a), "int 1");
}

TEST(Number, RealAndImaginaryOnlyAddThroughZero)
{
    MNumber c(42L, 0);
    EXPECT_FALSE(addNumbers(num(5), num(3, 1), c));
    EXPECT_EQ(describe(c), "int 42");
    EXPECT_FALSE(addNumbers(num(0, 1), num(5), c));
    EXPECT_EQ(describe(c), "int 42");
    EXPECT_FALSE(subtractNumbers(num(5), num(3, 1), c));
    EXPECT_TRUE(addNumbers(num(3, 1), num(0), c));
    EXPECT_EQ(describe(c), "int 3i");
    MNumber a = num(5);
    MNumber b = dec(0.5);
    b.makeImaginary();
    EXPECT_FALSE(addNumbersOptimized(a, b));
    EXPECT_EQ(describe(a), "int 5");
}

TEST(Number, ProductAndQuotientTable)
{
    struct Row
    {
        MNumber a, b;
        char const* product;
        char const* quotient;
    };
    Row const rows[] = {
        {num(6), num(3, 1), "int 18i", "int -2i"},
        {num(6, 1), num(3, 1), "int -18", "int 2"},
        {num(1, 1), num(1, 1), "int -1", "int 1"},
        {num(2, 1), num(3), "int 6i", "frac 2/3i"},
        {frac(2, 3), frac(3, 4), "frac 1/2", "frac 8/9"},
        {mixed(7, 2), num(2), "int 7", "frac 7/4"},
        {num(3), frac(-3, 4), "frac -9/4", "int -4"},
        {num(7), num(-14), "int -98", "frac -1/2"},
        {dec(0.5), frac(1, 4), "dec 0.125", "int 2"},
        {frac(1, 4), dec(0.5), "dec 0.125", "dec 0.5"},
        {num(3), dec(1.5), "dec 4.5", "int 2"},
        {num(1), num(0), "int 0", "error"},
        {num(1), dec(0.0), "int 0", "error"},
        {num(1), frac(0, 3), "int 0", "error"},
        {frac(1, 0), num(2), "error", "error"},
        // Exact parts beyond 64 bits: an error, or exact when they reduce.
        {num(1L << 32), num(1L << 31), "error", "int 2"},
        {frac(1L << 40, 3), frac(3, 1L << 40), "int 1", "error"},
        {frac(1L << 40, 3), frac(1, 1L << 40), "frac 1/3", "error"},
    };
    for (Row const& r : rows) {
        EXPECT_EQ(describe(r.a * r.b), r.product) << describe(r.a) << " * " << describe(r.b);
        EXPECT_EQ(describe(r.a / r.b), r.quotient) << describe(r.a) << " / " << describe(r.b);
    }
    // An error quotient comes back at once, unsimplified.
    EXPECT_EQ((num(1) / num(0)).getType(), MNumber::TypeError);

    MNumber m = frac(2, 3);
    m *= num(3);
    EXPECT_EQ(describe(m), "int 2");
    m /= num(4);
    EXPECT_EQ(describe(m), "frac 1/2");
    EXPECT_EQ(describe(-frac(1, 2)), "frac -1/2");
    EXPECT_EQ(describe(-num(5, 1)), "int -5i");
    EXPECT_EQ(describe(-dec(0.25)), "dec -0.25");
    EXPECT_EQ(describe(-frac(1, 0)), "error");
}

TEST(Number, Comparisons)
{
    EXPECT_TRUE(sum(dec(0.1), dec(0.2)) == dec(0.3));
    EXPECT_TRUE(frac(1, 3) == dec(0.3333333333333333));
    EXPECT_FALSE(num(2) == num(2, 1));
    EXPECT_TRUE(num(2) != num(2, 1));
    EXPECT_TRUE(sum(dec(0.1), dec(0.2)) > dec(0.3));
    EXPECT_TRUE(sum(dec(0.1), dec(0.2)) >= dec(0.3));
    EXPECT_TRUE(dec(0.3) <= sum(dec(0.1), dec(0.2)));
    EXPECT_TRUE(frac(1, 2) < num(1));
    EXPECT_TRUE(frac(2, 4) == frac(1, 2));
    EXPECT_TRUE(num(LONG_MAX) != num(LONG_MAX - 1));   // integers compare exactly

    // The error value equals nothing, not even 1 or another error.
    MNumber const err = frac(1, 0);
    for (MNumber const& other : {num(1), err, dec(1.0), num(0)}) {
        EXPECT_FALSE(err == other);
        EXPECT_TRUE(err != other);
        EXPECT_FALSE(err > other);
        EXPECT_FALSE(err < other);
        EXPECT_FALSE(err >= other);
        EXPECT_FALSE(err <= other);
        EXPECT_FALSE(other >= err);
    }
    EXPECT_FALSE(err.isZero());
    EXPECT_FALSE(err.hasNegativeRealValue());
    EXPECT_FALSE(err.hasNonnegativeRealValue());
}

TEST(Number, Accessors)
{
    EXPECT_EQ(int(dec(-2.7)), -2);
    EXPECT_EQ(int(mixed(7, 2)), 3);
    EXPECT_EQ(int(num(5, 1)), 5);
    EXPECT_EQ(int(frac(1, 0)), 1);
    EXPECT_EQ(int(dec(1e20)), INT_MAX);
    EXPECT_EQ(int(num(-(1L << 40))), INT_MIN);
    EXPECT_DOUBLE_EQ(double(frac(3, 4)), 0.75);
    EXPECT_DOUBLE_EQ(frac(1, 0).asDecimal(), 1.0);

    long v = 0;
    MNumber n = frac(8, 4);
    EXPECT_TRUE(n.asLong(v));
    EXPECT_EQ(v, 2);
    MNumber im = num(3, 1);
    v = 7;
    EXPECT_FALSE(im.asLong(v));
    EXPECT_EQ(v, 7);

    EXPECT_EQ(describe(frac(-3, 4).getNumerator()), "int -3");
    EXPECT_EQ(describe(frac(-3, 4).getDenominator()), "int 4");
    EXPECT_EQ(describe(num(5).getNumerator()), "int 0");
    EXPECT_TRUE(g_NumVar_i.isI());
    EXPECT_TRUE(num(-1, 1).isNegativeI());
    EXPECT_TRUE(num(4).isValueUnsimplified(4));
    EXPECT_FALSE(num(4, 1).isValueUnsimplified(4));
    EXPECT_TRUE(dec(1e-14).isZero());
    EXPECT_TRUE(num(0, 1).isZero());
    EXPECT_FALSE(num(-3, 1).hasNegativeRealValue());
    EXPECT_TRUE(frac(-1, 3).hasNegativeRealValue());
    EXPECT_TRUE(num(0).hasNonnegativeRealValue());
    EXPECT_FALSE(num(0).hasPositiveRealValue());
    EXPECT_EQ(describe(absReal(MNumber(-3L, -4L, 0, 1))), "frac 3/4");
    EXPECT_FALSE(bothRealOrImag(num(1, 1), dec(0.5)));
    EXPECT_TRUE(bothRealOrImag(num(1, 1), num(2, 1)));

    MNumber c = frac(3, 4);
    EXPECT_TRUE(c.changeSign());
    EXPECT_EQ(describe(c), "frac -3/4");
    MNumber e = frac(1, 0);
    EXPECT_FALSE(e.changeSign());
    MNumber low(LONG_MIN, 0);
    EXPECT_FALSE(low.changeSign());
    EXPECT_EQ(low.getType(), MNumber::TypeError);

    EXPECT_EQ(powInt(3, 4), 81);
    EXPECT_EQ(powInt(7, 0), 1);
    EXPECT_EQ(powInt(-2, 3), -8);
}

TEST(Number, ConstantsAreTheirValues)
{
    EXPECT_EQ(describe(g_Num_0), "int 0");
    EXPECT_EQ(describe(g_Num_1), "int 1");
    EXPECT_EQ(describe(g_Num_Neg_1), "int -1");
    EXPECT_EQ(describe(g_NumVar_i), "int i");
    EXPECT_EQ(describe(g_NumVar_i * g_NumVar_i), "int -1");
}

TEST(Number, ConstantsReadFromManyThreads)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                MNumber const square = g_NumVar_i * g_NumVar_i;
                MNumber s;
                bool ok = square == g_Num_Neg_1 && addNumbers(g_Num_1, g_Num_Neg_1, s)
                          && s == g_Num_0 && g_Num_1.getSignature() == 890554240u
                          && g_Num_Neg_1.print() == "-1" && !(g_NumVar_i == g_Num_1);
                if (!ok)
                    ++failures[t];
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}

TEST(Number, CancelGCF)
{
    struct Row
    {
        MNumber a, b;
        char const* ra;
        char const* rb;
    };
    Row const rows[] = {
        {num(4), num(6), "int 2", "int 3"},
        {frac(1, 2), frac(1, 3), "int 3", "int 2"},
        {num(3), num(-6), "int -1", "int 2"},
        {dec(1.5), dec(0.5), "int 3", "int 1"},
        {dec(0.5), dec(1.5), "int 1", "int 3"},
        {mixed(7, 2), num(3), "int 7", "int 6"},
        {num(6), dec(1.5), "int 4", "int 1"},
        {dec(1.5), num(6), "dec 1.5", "int 6"},   // a decimal a is left
        {dec(0.3), dec(0.7), "dec 0.3", "dec 0.7"},
        {num(4, 1), num(6, 1), "int 2", "int 3"},
        {num(4, 1), num(6), "int 2i", "int 3"},
        {frac(1, 0), num(2), "error", "int 2"},
        // A multiplier too large for exact parts leaves the ratio alone.
        {frac(1, LONG_MAX), frac(1, LONG_MAX - 1), "frac 1/9223372036854775807",
         "frac 1/9223372036854775806"},
    };
    for (Row const& r : rows) {
        MNumber a = r.a;
        MNumber b = r.b;
        cancelGCF(a, b);
        EXPECT_EQ(describe(a), r.ra) << describe(r.a) << " : " << describe(r.b);
        EXPECT_EQ(describe(b), r.rb) << describe(r.a) << " : " << describe(r.b);
    }
}

TEST(Number, Roots)
{
    struct Row
    {
        MNumber n;
        int index;
        char const* outside;
        char const* inside;
    };
    Row const rows[] = {
        {num(72), 2, "int 6", "int 2"},
        {num(7), 2, "int 1", "int 7"},
        {num(-8), 2, "int 1", "int -8"},
        {num(-8), 3, "int 1", "int -8"},
        {frac(8, 9), 2, "frac 2/3", "int 2"},
        {num(54), 3, "int 3", "int 2"},
        {dec(2.25), 2, "dec 1.5", "int 1"},
        {dec(-2.25), 2, "int 1", "dec -2.25"},
        {num(12, 1), 2, "int 2", "int 3"},
        {num(1L << 62), 2, "int 2147483648", "int 1"},
        // b^n passes the 64-bit range before any factor is found.
        {num(LONG_MAX), 40, "int 1", "int 9223372036854775807"},
        // Large factors: 4 * (2^61 - 1, a prime), 2147483647^2, 8 * (2^31 - 1).
        {num(4 * 2305843009213693951L / 4 * 4 / 4), 2, "int 1", "int 2305843009213693951"},
        {num(2147483647L * 2147483647L), 2, "int 2147483647", "int 1"},
        {num(8 * 2147483647L), 3, "int 2", "int 2147483647"},
        {num(1000000007L * 1000000009L), 2, "int 1", "int 1000000016000000063"},
        {num(9L * 1000000007L * 1000000007L), 2, "int 3000000021", "int 1"},
        {num(12), 1, "int 12", "int 1"},
        {frac(1, 0), 2, "error", "error"},
    };
    for (Row const& r : rows) {
        MNumber o, in;
        r.n.reduceRoot(r.index, o, in);
        EXPECT_EQ(describe(o), r.outside) << describe(r.n) << " root " << r.index;
        EXPECT_EQ(describe(in), r.inside) << describe(r.n) << " root " << r.index;
    }

    struct Can
    {
        MNumber n;
        int index;
        bool expected;
    };
    Can const cans[] = {
        {num(12), 2, true},  {num(15), 2, false}, {num(-4), 2, true},  {num(1), 2, false},
        {num(-16), 4, false}, {num(-8), 3, true},  {num(81), 4, true},  {num(80), 4, true},
        {num(79), 4, false}, {num(LONG_MAX), 62, false}, {num(-4, 1), 2, false},
        {dec(2.5), 2, true}, {frac(1, 0), 2, true}, {frac(8, 9), 2, true}, {frac(2, 3), 2, false},
        {frac(3, 4), 2, true},
    };
    for (Can const& c : cans)
        EXPECT_EQ(c.n.canReduceRoot(c.index), c.expected) << describe(c.n) << " root " << c.index;
}

TEST(Number, Signatures)
{
    // Equal value and imaginary state give equal signatures, whatever the type.
    EXPECT_EQ(frac(1, 2).getSignature(), 1898158838u);
    EXPECT_EQ(frac(2, 4).getSignature(), 1898158838u);
    EXPECT_EQ(dec(0.5).getSignature(), 1898158838u);
    EXPECT_EQ(num(2).getSignature(), 2797323564u);
    EXPECT_EQ(num(2, 1).getSignature(), 2344519076u);
}

TEST(Number, PlainTextAndDigits)
{
    struct Row
    {
        MNumber n;
        char const* text;
        int digits;
        int places;
    };
    MNumber threeQuartersI = frac(3, 4);
    threeQuartersI.makeImaginary();
    MNumber errI = frac(1, 0);
    errI.makeImaginary();
    Row const rows[] = {
        {dec(-0.25), "-0.25", 2, 2},
        {dec(1e-7), "1e-07", 5, 0},
        {dec(2.5e20), "2.5e+20", 6, 5},
        {dec(0.05), "0.05", 2, 2},
        {dec(12.5), "12.5", 3, 1},
        {dec(0.125), "0.125", 3, 3},
        {dec(1.0 / 3.0), "0.333333333333", 12, 12},
        {num(-40), "-40", 2, 0},
        {num(-1, 1), "-i", 1, 0},
        {num(1, 1), "i", 1, 0},
        {num(3, 1), "3i", 1, 0},
        {threeQuartersI, "3/4i", 1, 0},
        {frac(3, 250), "3/250", 3, 0},
        {frac(-3, 4), "-3/4", 1, 0},
        {mixed(7, 2), "3 1/2", 1, 0},
        {mixed(-7, 2), "-3 1/2", 1, 0},
        {mixed(19, 12), "1 7/12", 2, 0},
        {frac(1, 0), "ERROR 011.4", 1, 0},
        {errI, "ERROR 011.4i", 1, 0},
    };
    for (Row const& r : rows) {
        EXPECT_EQ(CString(r.text), r.n.print());
        EXPECT_EQ(r.n.numSignificantDigits(), r.digits) << r.text;
        EXPECT_EQ(r.n.numDecimalPlaces(), r.places) << r.text;
    }
    EXPECT_EQ(dec(-2.5).getDecimalAbsDisplayString(), CString("2.5"));
    EXPECT_EQ(MNumber::numSignificantDigits(-12345L), 5);
    EXPECT_EQ(MNumber::numSignificantDigits(7L, -1234L), 4);
}

TEST(NumberArchive, RecordsAreByteExact)
{
    struct Row
    {
        MNumber n;
        QByteArray bytes;
    };
    MNumber halfI = dec(0.5);
    halfI.makeImaginary();
    Row const rows[] = {
        {num(5), le32({1003, 2, 0, 5})},
        {num(-2, 1), le32({1003, 2, 1, -2})},
        {frac(-3, 4), le32({1002, 2, 0, -3, 4})},
        {mixed(7, 2), le32({1004, 2, 0, 7, 2})},
        {halfI, le32({1001, 2, 1}) + le64Double(0.5)},
        {frac(1, 0), le32({901, 2, 0})},
    };
    for (Row const& r : rows) {
        MNumber n = r.n;
        EXPECT_EQ(storeBytes(n).toHex(' '), r.bytes.toHex(' ')) << describe(r.n);
        MNumber back(77L, 0);
        loadBytes(r.bytes, back);
        EXPECT_EQ(describe(back), describe(r.n));
    }
}

TEST(NumberArchive, OlderRecordsAndSignExtension)
{
    struct Row
    {
        QByteArray bytes;
        char const* expected;
    };
    Row const rows[] = {
        {le32({3, 9}), "int 9"},                      // no version, real
        {le32({3, -1}), "int -1"},
        {le32({2, 1, 3}), "frac 1/3"},
        {le32({1003, 1, 4}), "int 4"},                // version 1: no imaginary word
        {le32({1003, 2, 0, 0xFFFFFFFE}), "int -2"},   // sign-extended
        {le32({1002, 2, 1, 0x80000000, 3}), "frac -2147483648/3i"},
        {le32({1007, 2, 0}), "error"},                // unknown type: not a number
        {le32({1002, 2, 0, 1, 0}), "error"},          // zero denominator
    };
    for (Row const& r : rows) {
        MNumber n(77L, 0);
        loadBytes(r.bytes, n);
        EXPECT_EQ(describe(n), r.expected) << r.bytes.toHex(' ').constData();
    }
}

TEST(NumberArchive, NewerVersionRaises)
{
    MNumber n;
    EXPECT_THROW(loadBytes(le32({1003, 4, 0, 5}), n), MLoadingFutureVersionException);
}

TEST(NumberArchive, WidePartsKeepTheirValueInAWideRecord)
{
    // 32-bit parts cannot hold these; the low 32 bits would be other numbers.
    MNumber big = num((1L << 40) + 5);
    EXPECT_EQ(storeBytes(big).toHex(' '),
              (le32({1003, 3, 0, 5, 256})).toHex(' '));
    MNumber back;
    loadBytes(storeBytes(big), back);
    EXPECT_EQ(describe(back), describe(big));

    MNumber wideFraction = frac(1, 3000000000L);
    wideFraction.makeImaginary();
    EXPECT_EQ(storeBytes(wideFraction).toHex(' '),
              le32({1002, 3, 1, 1, 0, int(3000000000L & 0xFFFFFFFF), 0}).toHex(' '));
    loadBytes(storeBytes(wideFraction), back);
    EXPECT_EQ(describe(back), describe(wideFraction));

    MNumber deep = frac(-(1L << 50) - 1, 3);
    loadBytes(storeBytes(deep), back);
    EXPECT_EQ(describe(back), describe(deep));

    // Every value that fits keeps its exact record.
    MNumber edge = frac(INT_MIN, INT_MAX);
    EXPECT_EQ(storeBytes(edge).toHex(' '), le32({1002, 2, 0, INT_MIN, INT_MAX}).toHex(' '));
}

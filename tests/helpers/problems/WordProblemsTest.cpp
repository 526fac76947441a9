// Word-problem vocabulary, number words, money and text formatting: the
// tables as they must print, the draws each call consumes, and the limits
// that keep prices and cash believable.
#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/MGlobalObject.h"
#include "foundation/CPtrList.h"
#include "foundation/CString.h"
#include "helpers/problems/FunctionCallText.h"
#include "helpers/problems/Money.h"
#include "helpers/problems/NumberWords.h"
#include "helpers/problems/TextFormat.h"
#include "helpers/problems/WordProblemVocabulary.h"
#include "math/expression/MExpression.h"

namespace {

// How many values of the C generator a call took: the first value after it
// is found in the generator's sequence from the same seed.
int drawsUsed(std::function<void()> const& call, unsigned seed = 20261217)
{
    std::srand(seed);
    call();
    int const next = std::rand();
    std::srand(seed);
    for (int k = 0; k < 64; ++k) {
        if (std::rand() == next)
            return k;
    }
    return -1;
}

// Sets the unit preference for a test and puts the old one back.
struct UnitsPreference
{
    explicit UnitsPreference(int value)
        : saved(g.m_prefs.m_units)
    {
        g.m_prefs.m_units = MUnits::Type(value);
    }
    ~UnitsPreference() { g.m_prefs.m_units = saved; }
    MUnits::Type saved;
};

std::string s(CString const& c)
{
    return std::string(c.data());
}

} // namespace

TEST(NumberWords, DigitStrings)
{
    std::map<std::string, std::string> const cases = {
        {"1234567", "one million, two hundred thirty-four thousand, five hundred sixty-seven"},
        {"2,000,005", "two million, five"},
        {"1,000", "one thousand"},
        {"12.5", "twelve and five tenths"},
        {"0.25", "twenty-five hundredths"},
        {"0.05", "five hundredths"},
        {"0", "zero"},
        {"000", "zero"},
        {"", ""},
        {"21", "twenty-one"},
        {"105", "one hundred five"},
        {"100", "one hundred"},
        {"1,000,000", "one million"},
        {"1,000,001", "one million, one"},
        {"1,001,000", "one million, one thousand"},
        {"0.1", "one tenth"},
        {"3.01", "three and one hundredth"},
        {"3.11", "three and eleven hundredths"},
        {"11", "eleven"},
        {"40", "forty"},
        {"1000000000000000", "one zillion"},
        // Outside the digit-string domain the text comes back as printed.
        {"-5", "-5"},
        {"1.23457e+06", "1.23457e+06"},
    };
    for (auto const& [in, out] : cases)
        EXPECT_EQ(s(getNumberName(CString(in.c_str()))), out) << in;
}

TEST(NumberWords, PlacesDurationsAndTheChanceOfWords)
{
    EXPECT_EQ(s(getPlaceName(0, 1)), "ones");
    EXPECT_EQ(s(getPlaceName(4, 1)), "ten thousands");
    EXPECT_EQ(s(getPlaceName(-1, 1)), "tenths");
    EXPECT_EQ(s(getPlaceName(-3, 0)), "thousandth");
    EXPECT_EQ(s(getPlaceName(-4, 1)), "ten-thousandths");
    EXPECT_EQ(s(getPlaceName(-6, 1)), "millionths");
    EXPECT_EQ(s(getPlaceName(15, 0)), "Error 644p");

    EXPECT_EQ(s(formatTime(1, "hour", 1)), "one hour");
    EXPECT_EQ(s(formatTime(1, "hour", 0)), "1 hour");
    EXPECT_EQ(s(formatTime(7, "hour", 1)), "seven hours");
    EXPECT_EQ(s(formatTime(10, "hour", 1)), "ten hours");
    EXPECT_EQ(s(formatTime(11, "hour", 1)), "11 hours");
    EXPECT_EQ(s(formatTime(0.5, "hour", 1)), "0.5 hours");
    EXPECT_EQ(s(formatTime(3, "%s%n", 1)), "three %s%ns"); // a unit is never a format

    EXPECT_EQ(s(getNumberName(47, 100)), "forty-seven");
    EXPECT_EQ(s(getNumberName(47, 0)), "47");
    EXPECT_EQ(s(getNumberName(2.5, 100)), "two and five tenths");
    EXPECT_EQ(s(getNumberName(MExpression("3/4"), 100)), "seventy-five hundredths");
    EXPECT_EQ(s(getNumberName(MExpression("x+1"), 100)), "Can't approximate value [e2].");
    for (int percent : {0, 50, 100})
        EXPECT_EQ(drawsUsed([&] { getNumberName(12, percent); }), 1);
}

TEST(TextFormat, NumbersAndLists)
{
    struct Ord
    {
        long n;
        char const* text;
    };
    Ord const ords[] = {{1, "1st"},   {2, "2nd"},    {3, "3rd"},    {4, "4th"},     {11, "11th"},
                        {12, "12th"}, {13, "13th"},  {21, "21st"},  {22, "22nd"},   {23, "23rd"},
                        {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {0, "0th"},
                        {-2, "-2nd"}, {-11, "-11th"}};
    for (Ord const& o : ords)
        EXPECT_EQ(s(getOrdinalNumber(o.n)), o.text) << o.n;

    EXPECT_EQ(s(numberToString(1234567, 1)), "1,234,567");
    EXPECT_EQ(s(numberToString(999, 1)), "999");
    EXPECT_EQ(s(numberToString(5000000000L, 0)), "5000000000");
    EXPECT_EQ(s(numberToString(-123456, 1)), "-123,456");
    EXPECT_EQ(s(numberToString(-123, 1)), "-123");
    EXPECT_EQ(s(addCommasToNumber(CString("0012345.678"))), "12,345.678");
    EXPECT_EQ(s(addCommasToNumber(1234567.5, 0)), "1,234,567.5");
    EXPECT_EQ(s(addCommasToNumber(2.50, 0)), "2.5");
    EXPECT_EQ(s(addCommasToNumber(1000, 0)), "1,000");
    EXPECT_EQ(s(addCommasToNumber(3.14159265, 1)), "3.14 159 265");
    EXPECT_EQ(s(addCommasToNumber(1.5e15, 0)), "1.5e+15");

    int position = 4; // the "4" of 0012345
    EXPECT_EQ(s(formatStringNumber(CString("0012345"), position, 1, 0)), "12,345");
    EXPECT_EQ(position, 3);

    struct List
    {
        char const* in;
        char const* word;
        char const* out;
    };
    List const lists[] = {{"2, 4, 6", "and", "2, 4, and 6"}, {"2, 4", "and", "2 and 4"},
                          {"x, y", "or", "x or y"},          {"x", "or", "x"}};
    for (List const& l : lists) {
        CString text(l.in);
        punctuateStringList(text, l.word);
        EXPECT_EQ(s(text), l.out);
    }
    CString caps("new york-style");
    initialCaps(caps);
    EXPECT_EQ(s(caps), "New York-Style");
    CString empty;
    initialCaps(empty);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(s(asString(MExpression("1/8"))), "0.125");
    EXPECT_EQ(s(asString(MExpression("y"))), "Value could not be approximated [e16].");
}

TEST(FunctionCalls, ErrorTextsWordForWord)
{
    struct Case
    {
        char const* call;
        char const* error;
    };
    Case const cases[] = {
        {"shade", "No open paren"},
        {"(x)", "No function name"},
        {"f(x", "Function call must end with ')'"},
        {"f(x)(y)", "Last character does not close function call"},
        {"2f(x)", "First character in function name must be a letter"},
        {"my-f(x)", "Function name 'my-f' cannot contain the character '-'"},
        {"f (x)", "Function name 'f ' cannot contain the character ' '"},
        {"f%n(x)", "Function name 'f%n' cannot contain the character '%'"},
    };
    for (Case const& c : cases) {
        CString error;
        EXPECT_TRUE(getFunctionNameIfValidCall(CString(c.call), error).IsEmpty()) << c.call;
        EXPECT_EQ(s(error), c.error) << c.call;
    }
    struct ArgCase
    {
        char const* call;
        char const* error;
    };
    ArgCase const argCases[] = {
        {"f()", "Two commas with nothing between them"},
        {"f(x,)", "Two commas with nothing between them"},
        {"f(x,,y)", "Two commas with nothing between them"},
    };
    for (ArgCase const& c : argCases) {
        CStringArray args;
        CString error;
        parseFunctionArgumentsStr(CString(c.call), args, error);
        EXPECT_EQ(s(error), c.error) << c.call;
        EXPECT_EQ(args.GetSize(), 0);
    }
    CStringArray args;
    CString error;
    parseFunctionArgumentsStr(CString("  region([1,2], g(x, y), \"a, b\",  z )  "), args, error);
    ASSERT_EQ(args.GetSize(), 4);
    EXPECT_EQ(s(args[0]), "[1,2]");
    EXPECT_EQ(s(args[1]), " g(x, y)");
    EXPECT_EQ(s(args[2]), " \"a, b\"");
    EXPECT_EQ(s(args[3]), "  z ");

    CString name;
    int count = 0;
    MExpression* exps = parseExpFunction(CString("shade(x^2, 0, 1)"), name, count, error, 91);
    ASSERT_NE(exps, nullptr);
    EXPECT_EQ(s(name), "shade");
    EXPECT_EQ(count, 3);
    delete[] exps;
    double* values = parseExpDoubleFunction(CString("at(1/4, 2+3)"), name, count, error, 91);
    ASSERT_NE(values, nullptr);
    EXPECT_DOUBLE_EQ(values[0], 0.25);
    EXPECT_DOUBLE_EQ(values[1], 5);
    delete[] values;
    EXPECT_EQ(parseExpDoubleFunction(CString("at(x, 1)"), name, count, error, 91), nullptr);
    EXPECT_FALSE(error.IsEmpty());

    double v = 0;
    EXPECT_TRUE(strToDouble(CString("sin(90)"), v, error, 90));
    EXPECT_NEAR(v, 1.0, 1e-12);
    EXPECT_FALSE(strToDouble(CString("x+1"), v, error, 91));
    EXPECT_EQ(s(error).rfind("Could not approximate '", 0), 0u);
}

TEST(Vocabulary, RowsStayTogetherAndNamesDiffer)
{
    std::set<std::string> names;
    int she = 0;
    int he = 0;
    for (int i = 0; i < 4000; ++i) {
        CString name, subject, possessive;
        getRandomName(name, subject, possessive);
        names.insert(s(name));
        if (s(subject) == "she") {
            ++she;
            EXPECT_EQ(s(possessive), "her");
        } else {
            EXPECT_EQ(s(subject), "he");
            EXPECT_EQ(s(possessive), "his");
            ++he;
        }
        EXPECT_NE(s(getRandomName(name)), s(name));
    }
    EXPECT_EQ(names.size(), 86u);
    int endingInS = 0;
    for (std::string const& n : names)
        endingInS += n.back() == 's' ? 1 : 0;
    EXPECT_EQ(endingInS, 2);
    EXPECT_GT(she, he * 0.8);

    EXPECT_EQ(s(addPossession("Ann")), "Ann's");
    EXPECT_EQ(s(addPossession("Frances")), "Frances'");
    EXPECT_EQ(s(addPossession("JAMES")), "JAMES's");
    EXPECT_EQ(s(addPossession("")), "'s");

    std::map<std::string, int> relatives;
    for (int i = 0; i < 8000; ++i) {
        CString r, subj, poss;
        getRandomRelative(r, subj, poss);
        if (s(r) == "mother" || s(r) == "aunt" || s(r) == "grandmother")
            EXPECT_EQ(s(subj), "she");
        if (s(r) == "father" || s(r) == "uncle" || s(r) == "grandfather")
            EXPECT_EQ(s(subj), "he");
        ++relatives[s(getRandomRelative())];
    }
    EXPECT_GT(relatives["cousin"], 1.6 * relatives["aunt"]);

    // One draw per table draw; the name that must differ takes one when the
    // other name is not in the table.
    EXPECT_EQ(drawsUsed([] { CString a, b, c; getRandomName(a, b, c); }), 1);
    EXPECT_EQ(drawsUsed([] { getRandomName(CString("Nobody")); }), 1);
    EXPECT_EQ(drawsUsed([] { getRandomDayOfWorkWeek(); }), 1);
    EXPECT_EQ(drawsUsed([] { getRandomCityName(); }), 1);
    EXPECT_EQ(drawsUsed([] { CString a, b, c; double r; getRandomCurrency(a, b, c, r); }), 1);
    EXPECT_EQ(drawsUsed([] { CString a, b, c, d; double p; getRandomFoodItem(a, b, c, d, p); }), 1);
}

TEST(Vocabulary, UnitsFollowThePreferenceAtEveryCall)
{
    std::set<std::string> const metric = {"cm", "m", "km", "L", "ml", "kg", "mg", "mm"};
    for (int pref : {0, 1, 2, 3}) {
        UnitsPreference p(pref);
        std::set<std::string> seen;
        int metricSystems = 0;
        for (int i = 0; i < 400; ++i) {
            for (CString u : {getRandomUnits(), getRandomLiquidMeasure(), getRandomWeightMeasure()}) {
                seen.insert(s(u));
                bool const isMetric = metric.count(s(u)) > 0;
                if (pref == 1)
                    EXPECT_TRUE(isMetric) << s(u);
                if (pref >= 2)
                    EXPECT_FALSE(isMetric) << s(u);
            }
            CString larger, smaller;
            double factor = 0;
            getMixedUnits(larger, smaller, factor);
            EXPECT_EQ(metric.count(s(larger)) > 0, pref == 1 || (pref == 0 && metric.count(s(smaller)) > 0));
            metricSystems += getUnitSystem() == 1 ? 1 : 0;
        }
        EXPECT_EQ(isUnitsMetricOnly(), pref == 1);
        EXPECT_EQ(isUnitsImperialOnly(), pref == 2);
        if (pref == 0) {
            EXPECT_EQ(seen.size(), 7u + 5u + 4u);
            EXPECT_GT(metricSystems, 140);
            EXPECT_LT(metricSystems, 260);
        } else {
            EXPECT_EQ(metricSystems, pref == 1 ? 400 : 0);
        }
        EXPECT_EQ(drawsUsed([] { getUnitSystem(); }), pref == 0 ? 1 : 0);
    }
    UnitsPreference p(2);
    std::set<std::string> liquids;
    for (int i = 0; i < 300; ++i)
        liquids.insert(s(getRandomLiquidMeasure()));
    EXPECT_EQ(liquids, (std::set<std::string>{"gal.", "fl. oz.", "qt."}));
}

TEST(Money, TextsPricesAndCash)
{
    EXPECT_EQ(s(formatMoney(25)), "$25");
    EXPECT_EQ(s(formatMoney(3.5)), "$3.50");
    EXPECT_EQ(s(formatMoney(0.1)), "$0.10");
    EXPECT_EQ(s(formatMoney(1.999)), "$2.00");
    EXPECT_EQ(s(formatMoney(1500000)), "$1500000");
    EXPECT_EQ(s(formatMoney(1234567)), "$1234567");
    EXPECT_EQ(s(formatMoney(-3.5)), "$-3.50");
    EXPECT_EQ(s(formatMoney(MExpression("7/2"))), "$3.50");
    EXPECT_EQ(s(formatMoney(MExpression("x"))), "");

    std::srand(4);
    std::set<double> fromFive;
    for (int i = 0; i < 2000; ++i) {
        double const p = choosePrice(5, 5);
        fromFive.insert(p);
        double const q = choosePrice(1, 9);
        EXPECT_GT(q, 0);
        double const big = choosePrice(1000, 60000);
        if (big >= 1000 && big == std::floor(big))
            SUCCEED();
    }
    EXPECT_EQ(fromFive, (std::set<double>{5, 4.99, 4.95, 4.5}));
    for (int i = 0; i < 500; ++i) {
        double const p = choosePrice(5000, 60000);
        EXPECT_EQ(p, std::floor(p)) << "whole prices of 1,000 or more stay as drawn";
    }

    struct Cash
    {
        double price;
        std::set<int> allowed;
    };
    Cash const cash[] = {
        {7, {10}}, {9.5, {10}}, {3.2, {4, 5, 10}}, {45.5, {50, 60, 100}}, {250, {260, 300}}, {300, {300}},
    };
    for (Cash const& c : cash) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(choosePaymentAmount(c.price));
        EXPECT_EQ(seen, c.allowed) << c.price;
    }
    std::srand(12);
    for (int i = 0; i < 3000; ++i) {
        double const price = choosePrice(1 + i % 50, 2 + i % 50 + (i % 7) * 20);
        EXPECT_GE(choosePaymentAmount(price), price) << price;
    }
}

TEST(Money, SaleItemsAndGroceries)
{
    std::srand(7);
    for (int i = 0; i < 300; ++i) {
        CString item;
        int lo = 0;
        int hi = 0;
        getRandomSaleItem(item, lo, hi, 3);
        EXPECT_EQ(s(item), "a pen");
        getRandomSaleItem(item, lo, hi, 4);
        EXPECT_TRUE(s(item) == "a pen" || s(item) == "a comic book" || s(item) == "a comb") << s(item);
        EXPECT_LT(lo, hi);

        double price = 0;
        getRandomSaleItem(item, price, 1, 0, 1);
        EXPECT_NE(price, std::floor(price));
        getRandomSaleItem(item, price, 3, 50, 1);
        EXPECT_EQ(price, std::floor(price));
        EXPECT_GE(price, 1);
        EXPECT_LE(price, 50);
        getRandomSaleItem(item, price, 3, 50, 0);
        EXPECT_GE(price, 1);
        EXPECT_LE(price, 50);
    }
    // Requests no row can meet end instead of spinning.
    CString item;
    int lo = 0;
    int hi = 0;
    getRandomSaleItem(item, lo, hi, 1);
    double price = 0;
    getRandomSaleItem(item, price, 3, 0, 0);
    SUCCEED();

    std::set<std::string> singular;
    for (int i = 0; i < 3000; ++i) {
        CString a, b, c, d;
        double p = 0;
        getRandomFoodItem(a, b, c, d, p);
        singular.insert(s(a));
        EXPECT_GT(p, 0);
        EXPECT_EQ(s(a).find("seedlees"), std::string::npos);
        if (s(a) == "kiwi fruit" || s(a) == "star fruit")
            EXPECT_EQ(s(a), s(b));
    }
    EXPECT_EQ(singular.size(), 57u);
}

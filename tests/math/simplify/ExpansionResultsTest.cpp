// Products and powers of sums multiplied out, compared with results recorded
// from the earlier expansion code: coefficients that are fractions, decimals
// or past the 64-bit limit, unit and single-term factors, cancelling terms,
// and factors that are no plain terms. Each text is simplified in several
// modes, so the expansion runs inside simplifying and inside factoring.
#include <gtest/gtest.h>

#include <string>

#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

struct Expansion
{
    char const* text;
    char const* quotientOfSums;     // mode 600
    char const* quotientOfProducts; // mode 601
    char const* sumOfQuotients;     // mode 603
};

std::string simplifiedIn(char const* text, int mode)
{
    MExpression e(text);
    e.simplifyExpression(mode, nullptr, 0);
    CString const s = e.print();
    return std::string(s.data(), static_cast<size_t>(s.GetLength()));
}

} // namespace

TEST(ExpansionResults, MatchTheRecordedResults)
{
    Expansion const cases[] = {
#include "math/simplify/ExpansionResults.inc"
    };
    for (Expansion const& c : cases) {
        EXPECT_EQ(simplifiedIn(c.text, SIQUOTIENTOFSUMS), c.quotientOfSums) << c.text;
        EXPECT_EQ(simplifiedIn(c.text, SIQUOTIENTOFPRODUCTS), c.quotientOfProducts) << c.text;
        EXPECT_EQ(simplifiedIn(c.text, SISUMOFQUOTIENTS), c.sumOfQuotients) << c.text;
    }
}

#include "helpers/problems/MatricesAndComplex.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MNumber.h"
#include "math/numbers/MTerm.h"
#include "math/objects/MMatrix.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

MExpression numberOfType(int range, int numberType)
{
    return getRand(-range, range, numberType, 0, 0, 0, 0);
}

void finishEntry(MExpression& e)
{
    e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    e.makeFractionsIntoCoefficients(0);
}

} // namespace

MMatrix getRandomMatrix(int rows, int columns, MExpression const& v1, MExpression const& v2,
                        MExpression const& v3, int range, int numberType, int p)
{
    MMatrix m;
    m.setSize(rows, columns);
    if (!m.isValid())
        return m;
    std::vector<MExpression const*> vars;
    for (MExpression const* v : {&v1, &v2, &v3})
        if (!v->isValueUnsimplified(1))
            vars.push_back(v);
    int const k = int(vars.size());
    auto pick = [&]() -> MExpression const& {
        return *vars[k == 1 ? 0 : std::size_t(rand() % k)];
    };
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            MExpression e;
            if (rand() % 100 < 25 || k == 0) {
                e = numberOfType(range, numberType);
                if (k > 0 && rand() % 100 < p) {
                    int const u = rand();
                    MExpression const& v = pick();
                    e = u % 100 > 69 ? e + v : v + e;
                }
            } else {
                int const s = rand();
                e = pick();
                for (int round = 0; round < kRedrawLimit; ++round) {
                    if (rand() % 100 < 50)
                        e = e * numberOfType(range, numberType);
                    if (rand() % 100 < 20)
                        e = e * pick();
                    if (rand() % 100 < p) {
                        if (rand() % 100 < 50) {
                            int const u = rand();
                            MExpression const n = numberOfType(range, numberType);
                            e = u % 100 > 69 ? n + e : e + n;
                        } else {
                            int const u = rand();
                            MExpression const& v = pick();
                            e = u % 100 > 61 ? e + v : v + e;
                        }
                    }
                    if (s % 100 < 16 || (!(e == v1) && !(e == v2) && !(e == v3)))
                        break;
                }
            }
            finishEntry(e);
            *m.getAt(row, column) = e;
        }
    }
    return m;
}

MMatrix getRandomMatrix(int rows, int columns, MExpression const& v1, MExpression const& v2,
                        int range, int numberType, int p)
{
    return getRandomMatrix(rows, columns, v1, v2, MExpression(1), range, numberType, p);
}

MMatrix getRandomMatrix(int rows, int columns, MExpression const& v1, int range, int numberType,
                        int p)
{
    MExpression const one(1);
    return getRandomMatrix(rows, columns, v1, one, one, range, numberType, p);
}

MMatrix getRandomMatrix(int rows, int columns, int range, int numberType)
{
    MMatrix m;
    m.setSize(rows, columns);
    if (!m.isValid())
        return m;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            MExpression e = numberOfType(range, numberType);
            finishEntry(e);
            *m.getAt(row, column) = e;
        }
    }
    return m;
}

MMatrix randomlyAlterMatrix(MMatrix const& original, int alterValues, int exchangeEntries,
                            int transpose, int deleteRowOrColumn)
{
    MMatrix m(original);
    if (alterValues)
        m = m.randomlyAlterValues(10, 40, 0);
    if (exchangeEntries) {
        int const rows = m.getNumRows();
        int const columns = m.getNumColumns();
        if (columns > 1 || rows > 1) {
            int n = rows * columns / 3;
            if (n < 1)
                n = 1;
            auto draw = [](int count) { return count == 1 ? 1 : rand() % count + 1; };
            for (int i = 0; i < n; ++i) {
                int r1, c1, r2, c2;
                do {
                    r1 = draw(rows);
                    c1 = draw(columns);
                    r2 = draw(rows);
                    c2 = draw(columns);
                } while (r1 == r2 && c1 == c2);
                std::swap(*m.getAt(r1, c1), *m.getAt(r2, c2));
            }
        }
    }
    if (transpose)
        m = m.transpose();
    if (deleteRowOrColumn) {
        bool const both = rand() % 100 < 30;
        bool const rowOnly = !both && rand() % 100 < 50;
        if ((both || rowOnly) && m.getNumRows() > 1)
            m = m.deleteRow(rand() % m.getNumRows() + 1);
        if (!rowOnly && m.getNumColumns() > 1)
            m = m.deleteColumn(rand() % m.getNumColumns() + 1);
    }
    return m;
}

MExpression formatComplexNumber(long a, long b, int mode)
{
    MExpression e = MExpression(a) + MExpression(MTerm(MNumber(b, 0), 1, nullptr));
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

MExpression formatComplexNumber(MExpression a, MExpression b, int mode)
{
    MExpression e = a + b * MExpression("i");
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

MExpression getRandomComplexNumber(long low, long high, int numberType, int withReal,
                                   int withImaginary, int mode)
{
    MExpression re(0);
    MExpression im(0);
    if (withReal)
        re = getRand(low, high, numberType, 1, 0, 0, 0);
    if (withImaginary)
        im = getRand(low, high, numberType, 1, 0, 0, 0);
    return formatComplexNumber(re, im, mode);
}

MExpression getRandomComplexNumber(long range, int withReal, int withImaginary, int mode)
{
    return getRandomComplexNumber(-range, range, MRandInteger, withReal, withImaginary, mode);
}

MExpression addParenIfImaginary(MExpression const& e)
{
    MExpression copy(e);
    if (!copy.isImaginary())
        return copy;
    if (copy.getNumTerms() == 1) {
        copy.setOutputOption(401, 1);
        return copy;
    }
    return MExpression(1) * copy;
}

// Random lines, scrambled forms, wrong-answer lines and systems of two lines.
// The order of the draws is fixed, so that a seeded generator gives the same
// questions. Every loop that waits for a draw to meet a condition is bounded;
// past the bound a construction that always meets it is taken instead.
#include <algorithm>
#include <utility>

#include "foundation/MLogFile.h"
#include "helpers/problems/RandomNumbers.h"
#include "helpers/problems/RandomSource.h"
#include "math/objects/MEquation.h"
#include "math/expression/MExpression.h"
#include "math/objects/MLinearEquation.h"
#include "math/objects/MOrderedPair.h"

namespace {

// Far beyond what any request that can be met needs.
constexpr int kMaxDraws = 1000;

MExpression variable(char letter)
{
    return MExpression(MTerm(letter, 1));
}

// An integer drawn from -range to range, zero allowed.
int drawCoordinate(int range)
{
    MExpression e = getRandom(-range, range, MRandInteger, 0, 0, 0, 0);
    int v = 0;
    e.isInteger(v);
    return v;
}

MOrderedPair pairOf(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// A neighbour of v inside -range ... range (range >= 1).
int neighbour(int v, int range)
{
    return v < range ? v + 1 : v - 1;
}

} // namespace

MLinearEquation createRandomLine(MOrderedPair& p1, MOrderedPair& p2, int specialChance,
                                 int throughYIntercept, int range)
{
    if (range < 1) {
        globalLog().add(MLogLevel_Warning, "createRandomLine - range %d raised to 1", range);
        range = 1;
    }
    bool const special = meetsChance(specialChance);
    int x1, y1;
    if (throughYIntercept) {
        x1 = 0;
        y1 = drawCoordinate(range);
    } else {
        x1 = drawCoordinate(range);
        y1 = drawCoordinate(range);
    }
    int x2 = 0, y2 = 0;
    if (special) {
        if (meetsChance(50)) {
            // Vertical.
            if (throughYIntercept) {
                x1 = drawCoordinate(range);
                y1 = drawCoordinate(range);
            }
            x2 = x1;
            int n = 0;
            do
                y2 = ++n > kMaxDraws ? neighbour(y1, range) : drawCoordinate(range);
            while (y2 == y1);
        } else {
            // Horizontal.
            y2 = y1;
            int n = 0;
            do
                x2 = ++n > kMaxDraws ? neighbour(x1, range) : drawCoordinate(range);
            while (x2 == x1);
        }
    } else {
        int n = 0;
        do {
            if (++n > kMaxDraws) {
                x2 = neighbour(x1, range);
                y2 = neighbour(y1, range);
            } else {
                x2 = drawCoordinate(range);
                y2 = drawCoordinate(range);
            }
        } while (x2 == x1 || y2 == y1);
    }
    p1 = pairOf(x1, y1);
    p2 = pairOf(x2, y2);
    return MLinearEquation(p1, p2);
}

MLinearEquation createRandomLine(int specialChance, int throughYIntercept, int range)
{
    MOrderedPair p1, p2;
    return createRandomLine(p1, p2, specialChance, throughYIntercept, range);
}

MExpression getRandSlope(int specialChance)
{
    MExpression slope;
    if (!meetsChance(specialChance)) {
        MExpression const n = getRand(-5, 5, MRandInteger, 1, 0, 0, 0);
        MExpression const d = getRand(-5, 5, MRandInteger, 1, 0, 0, 0);
        slope = n / d;
    } else if (meetsChance(50)) {
        slope = MExpression(1) / MExpression(0);
    } else {
        slope = MExpression(0);
    }
    slope.simplifyExpression(600, nullptr, 0);
    return slope;
}

MEquation MLinearEquation::getScrambledForm() const
{
    MExpression terms[3] = {MExpression(m_a) * variable('x'), MExpression(m_b) * variable('y'),
                            MExpression(-m_c)};
    auto scaleAll = [&terms](MExpression const& factor, bool divide) {
        for (MExpression& t : terms)
            t = divide ? t / factor : t * factor;
    };
    if (meetsChance(40))
        scaleAll(MExpression(-1), false);
    if (meetsChance(7) && m_a != 0)
        scaleAll(MExpression(m_a), true);
    else if (meetsChance(7) && m_b != 0)
        scaleAll(MExpression(m_b), true);
    else if (meetsChance(7) && m_c != 0)
        scaleAll(MExpression(m_c), true);
    if (meetsChance(20))
        scaleAll(MExpression(getRand(2, 3)), false);
    for (int i = 0; i < 3; ++i) {
        terms[i].simplifyExpression(600, nullptr, 0);
        if (i < 2)
            terms[i].makeFractionsIntoCoefficients(0);
    }
    int const h = getRand(0, 2);
    if (h != 0)
        std::swap(terms[0], terms[h]);
    if (getRand(1, 2) == 2)
        std::swap(terms[1], terms[2]);

    MExpression left(0), right(0);
    bool leftEmpty = true, rightEmpty = true;
    for (MExpression const& t : terms) {
        if (meetsChance(50)) {
            right = rightEmpty ? -t : right - t;
            rightEmpty = false;
        } else {
            left = leftEmpty ? t : left + t;
            leftEmpty = false;
        }
    }
    for (MExpression* side : {&left, &right}) {
        side->simplifyExpression(603, nullptr, 0);
        side->makeFractionsIntoCoefficients(0);
    }
    return MEquation(left, right);
}

MLinearEquation MLinearEquation::getVariant(int mode) const
{
    long const a = m_a, b = m_b, c = m_c;
    if (mode == 0) {
        for (int round = 0; round < kMaxDraws; ++round) {
            bool S, Na, Nb, Nc, Tac, Tbc, K, Ra;
            int n = 0;
            do {
                S = meetsChance(20);
                Na = meetsChance(50);
                Nb = meetsChance(50);
                Nc = meetsChance(50);
                Tac = meetsChance(10);
                Tbc = meetsChance(10);
                K = meetsChance(30);
                Ra = meetsChance(30);
                // Past the bound, the replaced x coefficient is the alteration.
                if (++n > kMaxDraws)
                    Ra = true;
            } while (!(S || Na || Nb || Nc || Tac || Tbc || K || Ra));
            long a1 = Na ? -a : a;
            long const b1 = Nb ? -b : b;
            long c1 = Nc ? -c : c;
            if (K)
                c1 = getRand(-5, 5, 0) * b1;
            if (Ra)
                a1 = getRand(-5, 5, 1);
            long const p = S ? b1 : a1;
            long const q = S ? a1 : b1;
            long const A = Tac ? c1 : p;
            long const r = Tac ? p : c1;
            long const B = Tbc ? r : q;
            long const C = Tbc ? q : r;
            if (A == 0 && B == 0)
                continue;
            MLinearEquation line(A, B, C, 1);
            // A line beyond 32 bits comes back degenerate: draw again.
            if (!line.isDegenerate())
                return line;
        }
    } else {
        // Once on, a switch stays on for the rest of the call; E is drawn
        // afresh each round for horizontal and vertical lines.
        bool E = false, W = false, Y = false, Z = false, R = false;
        bool const axisLine = a == 0 || b == 0;
        auto drawSwitches = [&] {
            if (meetsChance(30)) {
                R = true;
            } else if (meetsChance(47)) {
                Y = Z = true;
            } else if (meetsChance(80)) {
                W = Z = true;
            }
        };
        for (int round = 0; round < kMaxDraws; ++round) {
            if (axisLine)
                E = meetsChance(50);
            drawSwitches();
            for (int n = 0; !(E || W || Y || Z || R); ++n) {
                if (n >= kMaxDraws) {
                    R = true;
                    break;
                }
                E = axisLine && meetsChance(50);
                drawSwitches();
            }
            long a1 = W ? -a : a;
            long const b1 = Y ? -b : b;
            long const c1 = Z ? -c : c;
            if (R)
                a1 = getRand(-5, 5, 1);
            long const p = E ? b1 : a1;
            long const q = E ? a1 : b1;
            long const A = W ? c1 : p;
            long const C = W ? p : c1;
            if (A == 0 && q == 0)
                continue;
            MLinearEquation line(A, q, C, 1);
            if (!line.isDegenerate())
                return line;
        }
    }
    // Only reached when the draws never gave a line: replace the x
    // coefficient, which keeps a line whatever b is.
    MLinearEquation line(getRand(-5, 5, 1), b, c, 1);
    if (line.isDegenerate())
        line = MLinearEquation(getRand(-5, 5, 1), 0, 0, 1);
    return line;
}

void createSystemOfEquations(MLinearEquation& first, MLinearEquation& second, int& kind,
                             MOrderedPair& point, int parallelChance, int sameLineChance,
                             int axisChance, int yInterceptMode, int range, int minAngle)
{
    // Non-zero coordinates need range 2; on the y-axis the two auxiliary
    // points need two distinct values besides the solution's y: range 3.
    int const smallest = yInterceptMode ? 3 : 2;
    if (range < smallest) {
        globalLog().add(MLogLevel_Warning, "createSystemOfEquations - range %d raised to %d",
                        range, smallest);
        range = smallest;
    }
    if (minAngle > 90) {
        globalLog().add(MLogLevel_Warning, "createSystemOfEquations - angle %d lowered to 90",
                        minAngle);
        minAngle = 90;
    }
    int const lo = 1 - range;
    int const hi = range - 1;
    int x0 = 0;
    getRand(lo, hi, MRandInteger, yInterceptMode, 0, 0, 0).isInteger(x0);
    int const y0 = getRand(lo, hi, 1);
    point = pairOf(x0, y0);
    bool const parallel = meetsChance(parallelChance);
    bool const same = meetsChance(sameLineChance);

    for (int round = 0; round < kMaxDraws; ++round) {
        int px = 0, py = 0, qx = 0, qy = 0;
        bool drawn = false;
        for (int n = 0; n < kMaxDraws && !drawn; ++n) {
            if (!yInterceptMode)
                px = getRand(lo, hi, 1);
            py = getRand(lo, hi, 1);
            if (!yInterceptMode)
                qx = getRand(lo, hi, 1);
            qy = getRand(lo, hi, 1);
            drawn = !(px == qx && py == qy) && py != y0 && qy != y0;
        }
        if (!drawn)
            continue;
        MOrderedPair P = pairOf(px, py);
        MOrderedPair Q = pairOf(qx, qy);
        bool const axis = meetsChance(axisChance);
        if (parallel) {
            first = MLinearEquation(P, point);
            second = MLinearEquation(Q, first.getSlope());
            kind = MSystemNoSolution;
            // Q on the first line would make the two lines one.
            if (first != second)
                return;
            continue;
        }
        if (same) {
            first = MLinearEquation(P, point);
            second = first;
            kind = MSystemSameLine;
            return;
        }
        if (axis) {
            MOrderedPair& changed = meetsChance(50) ? P : Q;
            changed = meetsChance(50) ? pairOf(x0, y0 + 1) : pairOf(x0 + 1, y0);
        }
        first = MLinearEquation(P, point);
        second = MLinearEquation(Q, point);
        kind = MSystemOneSolution;
        // P, Q and the solution in one line would give the same line twice.
        if (first != second && angleBetween(first, second) >= minAngle)
            return;
    }

    // The draws never met the conditions: take the lines through the
    // solution parallel to the axes, which always exist.
    globalLog().add(MLogLevel_Warning,
                    "createSystemOfEquations - no system after %d draws (range %d, angle %d)",
                    kMaxDraws, range, minAngle);
    MLinearEquation const vertical(pairOf(x0, y0), pairOf(x0, y0 + 1));
    if (parallel) {
        first = vertical;
        second = MLinearEquation(pairOf(x0 + 1, y0), pairOf(x0 + 1, y0 + 1));
        kind = MSystemNoSolution;
    } else if (same) {
        first = second = vertical;
        kind = MSystemSameLine;
    } else {
        first = vertical;
        second = MLinearEquation(pairOf(x0, y0), pairOf(x0 + 1, y0));
        kind = MSystemOneSolution;
    }
}

#include "math/objects/MExpInterval.h"

#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MSolutionSet.h"
#include "math/numbers/MTerm.h"
#include "math/numbers/MVar.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {
constexpr int kInfinity = 3;
}

MExpInterval::MExpInterval() : m_Low(0L), m_High(0L) {}

MExpInterval::MExpInterval(MExpression const& low, MExpression const& high, bool lowClosed,
                           bool highClosed)
    : m_Low(low), m_High(high), m_bLowClosed(lowClosed), m_bHighClosed(highClosed)
{
}

MExpression MExpInterval::negativeInfinity()
{
    return MExpression(MTerm(kInfinity, 1, -1L));
}

MExpression MExpInterval::positiveInfinity()
{
    return MExpression(MTerm(kInfinity, 1, 1L));
}

bool MExpInterval::operator==(MExpInterval const& other) const
{
    return m_bLowClosed == other.m_bLowClosed && m_bHighClosed == other.m_bHighClosed
        && m_Low == other.m_Low && m_High == other.m_High;
}

MVerticalList MExpInterval::asVerticalList() const
{
    MVerticalList lines;
    if (m_Low == m_High) {
        MSolutionSet single;
        single.addSolution(m_Low, 1);
        lines.append(MMathObject(single));
        return lines;
    }
    MMathList line;
    line.append(MMathObject(m_Low, 0));
    line.append(MMathObject(", "));
    line.append(MMathObject(m_High, 0));
    lines.append(line);
    if (m_bLowClosed)
        lines.setSurround(m_bHighClosed ? 9 : 10);
    else
        lines.setSurround(m_bHighClosed ? 11 : 1);
    return lines;
}

MMathList MExpInterval::asMathList() const
{
    return MMathList(MMathObject(asVerticalList()));
}

MMathObject MExpInterval::asInequality(MExpression const& var) const
{
    bool const fromMinusInfinity = (m_Low == negativeInfinity()) != 0;
    bool const toPlusInfinity = (m_High == positiveInfinity()) != 0;
    if (fromMinusInfinity && toPlusInfinity)
        return MMathObject("All real numbers");
    if (m_Low == m_High)
        return MMathObject(MEquation(var, m_Low));
    if (fromMinusInfinity)
        return MMathObject(MInequality(var, m_bHighClosed ? MInequality::AtMost
                                                          : MInequality::LessThan,
                                       m_High));
    if (toPlusInfinity)
        return MMathObject(MInequality(var, m_bLowClosed ? MInequality::AtLeast
                                                         : MInequality::GreaterThan,
                                       m_Low));
    return MMathObject(MCompoundInequality(
        m_Low, m_bLowClosed ? MInequality::AtMost : MInequality::LessThan, var,
        m_bHighClosed ? MInequality::AtMost : MInequality::LessThan, m_High));
}

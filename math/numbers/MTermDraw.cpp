// Typeset output of a term: its coefficient (with the sign and unit rules of
// a coefficient in front of variables), then its variables.
#include "math/numbers/MTerm.h"

#include <QFont>

#include "foundation/CRect.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

MTextSize MTerm::PDOutput(DvPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutput(painter, point, setBaseFont(), 0, 0, measureOnly);
}

MTextSize MTerm::PDOutput(DvPainter* painter, CPoint& point, QFont* font, int noSign,
                          int asCoefficient, int measureOnly)
{
    if (measureOnly && m_bSizeCached)
        return m_CachedSize;

    bool const onlyDegrees = m_Vars.isOneVar(27, 1);
    bool const noVars = m_Vars.count(0, 0) == 0;
    MTextSize size;
    if (m_Coef.isValueUnsimplified(1)) {
        if (asCoefficient || noVars || onlyDegrees)
            size = m_Coef.PDOutput(painter, point, font, noSign, asCoefficient, measureOnly);
    } else if (m_Coef.isValueUnsimplified(-1) && !noVars && !onlyDegrees) {
        if (!noSign)
            size = appendToPD(painter, getSymbolFont(font, false), getChar(12), point, measureOnly);
    } else {
        size = m_Coef.PDOutput(painter, point, font, noSign, asCoefficient, measureOnly);
    }
    size += m_Vars.PDOutput(painter, point, font, measureOnly);

    if (!m_bSizeCached) {
        m_CachedSize = size;
        m_bSizeCached = 1;
    }
    return m_CachedSize;
}

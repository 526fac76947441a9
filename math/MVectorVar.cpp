#include "math/MVectorVar.h"

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "helpers/MathTextScan.h"
#include "math/MSimplificationModes.h"
#include "math/MTerm.h"

DV_IMPLEMENT_SERIAL(MVectorVar, "CObject", 1)

MVectorVar::MVectorVar() : m_Var('0', 1, nullptr) {}

MVectorVar::MVectorVar(char letter, MMathObject* subscript) : m_Var(letter, 1, subscript) {}

MVectorVar::MVectorVar(CString const& text) : MVectorVar()
{
    parse(text);
}

MVectorVar::~MVectorVar() = default;

bool MVectorVar::parse(CString const& text)
{
    int const n = text.GetLength();
    if (n == 1 && isLetter(text[0])) {
        m_Var = MVar(text[0], 1, nullptr);
        m_strName = CString();
        return true;
    }
    if (n > 0) {
        MTerm t;
        if (t.parse(text.data())) {
            MVariableList vars = t.getVarList();
            vars.simplify(SIMINIMIZE);
            if (t.getCoef().isValueUnsimplified(1) && vars.count(0, 0) == 1
                && vars[0].m_nPower == 1) {
                m_Var = vars[0];
                m_strName = CString();
                return true;
            }
        }
    }
    if (n >= 2 && isLetter(text[0])) {
        m_strName = text;
        return true;
    }
    return false;
}

bool MVectorVar::hasSubscript() const
{
    return m_strName.IsEmpty() && m_Var.m_pSubscript;
}

CString MVectorVar::print() const
{
    return m_strName.IsEmpty() ? m_Var.print() : m_strName;
}

void MVectorVar::resetSizeData()
{
    // A subscript's cached sizes are cleared by the math-object holder.
}

void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u;
        ar << m_Var;
        ar << m_strName;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    ar >> m_Var;
    ar >> m_strName;
}

MTextSize MVectorVar::PDOutput(DvPainter*, CPoint&, int)
{
    // Laid out by the typesetting code; nothing to draw until it exists.
    return MTextSize();
}

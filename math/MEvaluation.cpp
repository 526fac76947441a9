#include "math/MEvaluation.h"

#include <utility>

#include <QColor>
#include <QFont>

#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "foundation/MException.h"
#include "math/MExpression.h"
#include "output/DvPainter.h"
#include "output/TextOutput.h"
#include "output/TypesetFonts.h"

DV_IMPLEMENT_SERIAL(MEvaluation, "CObject", 1)

MEvaluation::MEvaluation(MEvaluation const& other) : CObject(), MPrintable(other)
{
    *this = other;
}

MEvaluation& MEvaluation::operator=(MEvaluation const& other)
{
    if (this == &other)
        return *this;
    resetAll();
    // Only a valid evaluation has parts to copy, and none can be valid until
    // its limits (math lists) exist.
    if (other.isValid())
        m_nStyle = other.m_nStyle;
    return *this;
}

MEvaluation::~MEvaluation()
{
    resetAll();
}

void MEvaluation::initObject()
{
    m_pExpression = nullptr;
    m_pLower = nullptr;
    m_pUpper = nullptr;
    m_nStyle = 1;
}

void MEvaluation::resetAll()
{
    delete std::exchange(m_pExpression, nullptr);
    // Limits are never set while math lists do not exist.
    m_pLower = nullptr;
    m_pUpper = nullptr;
    m_nStyle = 1;
}

CString MEvaluation::print() const
{
    // Only a valid evaluation has a text of its own.
    return "Invalid Evaluation";
}

void MEvaluation::resetSizeData()
{
    if (m_pExpression)
        m_pExpression->resetSizeData();
}

int MEvaluation::asDecimal(double&, char, double)
{
    // An evaluation needs its limits to be carried out.
    return 0;
}

void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1u << 0u;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersionException();
    unsigned valid = 0;
    ar >> valid;
    resetAll();
    if (valid == 0)
        return;
    throw MArchiveException(CString("An evaluation with limits cannot be read by this version"));
}

MTextSize MEvaluation::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MEvaluation::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    if (!font)
        font = setBaseFont();
    // Only an invalid evaluation can be held until limits (math lists) exist:
    // it shows its error text in red instead of nothing.
    if (measureOnly)
        return appendToPD(painter, *font, QStringLiteral("Invalid Evaluation"), origin, 1);
    painter->save();
    painter->setPen(QColor(255, 0, 0));
    MTextSize const size =
        appendToPD(painter, *font, QStringLiteral("Invalid Evaluation"), origin, measureOnly);
    painter->restore();
    return size;
}

bool MEvaluation::canGetForMathJax(MMathJax::Type)
{
    // An invalid evaluation has no markup.
    return isValid() && isCompletelyValid();
}

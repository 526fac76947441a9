// The typeset form of a piecewise function.
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MShape.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MPiecewiseFunction.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTableHelper.h"
#include "output/typesetting/MVerticalList.h"

MMathList MPiecewiseFunction::getAsList()
{
    MTableHelper table;
    for (int i = 0; i < count(); ++i) {
        MMathList piece(MMathObject(*m_Pieces[i], 0));
        piece.append(MMathObject(","));
        table.setEntry(i, 0, piece);
        table.setEntry(i, 1, *m_Conditions[i]);
    }
    table.m_verticalPosition = MTableHelper::CentreOnMathAxis;

    MVerticalList braced;
    MMathList* rows = table.asList();
    braced.append(*rows);
    delete rows;
    braced.setSurround(MVerticalList::LeftBrace);

    auto* shape = new MShape(CString());
    shape->addElement(new MLabel(MMathObject(braced), MPoint(0, 0),
                                 MLabel::AlignLeft | MLabel::AlignBaseline, CString()));
    shape->setBaselineMode(MShape::OwnLineOnBaseline);
    shape->setSpecialManualEditFormat(getManualEditFormat());

    MMathList out;
    out.append(shape);
    return out;
}

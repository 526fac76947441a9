// Vectors given by expression components: the leaf objects of the vector
// nodes 43 (two components) and 44 (three). Components live in an n x 1
// matrix; component k is the entry (k, 1).
#pragma once

#include <QList>

#include "foundation/CObject.h"
#include "geometry/elements/MPoint.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedNTuple.h"
#include "output/painting/MPrintable.h"

class CArchive;
class CString;
class MExpression;
class MLineSegment;
class MMathList;
class QFont;

class MExpVectorBase : public CObject, public MPrintable
{
public:
    explicit MExpVectorBase(int n);
    MExpVectorBase(MExpVectorBase const& other) = default;
    MExpVectorBase& operator=(MExpVectorBase const& other);
    ~MExpVectorBase() override;

    int getDimension() const { return m_nDimension; }
    // Component k, 1-based; null out of range.
    MExpression const* getComponent(int k) const;
    // "<" components joined by ", " ">".
    CString print() const;
    CString getManualEditFormat() const;
    // The square root of the sum of the squared components, not simplified.
    MExpression magnitude() const;
    // a i + b j (+ c k) of the unit vectors, leaving out zero terms and unit
    // factors; 0 when every component is 0.
    MExpression toLinearCombinationForm() const;
    // Component by component; a vector of another dimension changes nothing.
    MExpVectorBase& operator+=(MExpVectorBase const& other);
    // Every component times the scalar, not simplified.
    MExpVectorBase& operator*=(MExpression const& scalar);
    void resetSizeData();

    // Comparison and queries (defined with the expression equality and
    // structural queries).
    unsigned int getSignature() const;
    bool containsExpressionType(int type);

    MTextSize PDOutput(DvPainter* painter, CPoint& origin, int measureOnly) override;
    // The components between angle brackets.
    MTextSize PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    // The components separated by ", ", without the brackets.
    MTextSize outputInnerPart(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;

    MMatrix m_Components;
    int m_nDimension;

protected:
    // Each component divided by the simplified magnitude, then simplified.
    void divideByMagnitude();
    // Refuses a record whose matrix is not n x 1.
    void serializeComponents(CArchive& ar);
};

class MExpVector2D : public MExpVectorBase
{
    DV_DECLARE_SERIAL(MExpVector2D)
public:
    MExpVector2D();
    MExpVector2D(MExpression const& x, MExpression const& y);
    MExpVector2D(MExpVector2D const& other) = default;
    MExpVector2D& operator=(MExpVector2D const& other) = default;
    void Serialize(CArchive& ar) override;

    MExpVector2D operator+(MExpVector2D const& other) const;
    MExpVector2D operator-(MExpVector2D const& other) const;
    MExpVector2D operator*(MExpression const& scalar) const;
    MExpVector2D asUnitVector() const;

    // The decimal values of the components; (0, 0) with *ok false when
    // either has none.
    MVector toMVector(bool* ok = nullptr) const;
    // The direction in degrees, to hundredths in [0, 360), with a degree
    // sign at 12 points.
    MMathList getAngle() const;
    // A blue arrow from `from` to `to`; when both are the origin, the
    // vector's own direction at length x 1000 from `from`. Thickness is in
    // points. The caller owns the result.
    virtual MLineSegment* drawVector(double length, MPoint from, MPoint to, double thickness);

    // The components' decimal values when made from two expressions;
    // copied with the vector, not archived.
    MPoint m_Head;
    MPoint m_Tail;
};

class MExpVector3D : public MExpVectorBase
{
    DV_DECLARE_SERIAL(MExpVector3D)
public:
    MExpVector3D();
    MExpVector3D(MExpression const& x, MExpression const& y, MExpression const& z);
    MExpVector3D(MExpVector3D const& other) = default;
    MExpVector3D& operator=(MExpVector3D const& other) = default;
    void Serialize(CArchive& ar) override;

    MExpVector3D operator+(MExpVector3D const& other) const;
    MExpVector3D operator-(MExpVector3D const& other) const;
    MExpVector3D operator*(MExpression const& scalar) const;
    MExpVector3D asUnitVector() const;
    // u x w, each component simplified with the basic simplification.
    MExpVector3D cross(MExpVector3D const& other) const;

    // Copied with the vector; not archived and not set here.
    MOrderedNTuple m_Tuple1;
    MOrderedNTuple m_Tuple2;
};

// The scalar on the left.
MExpVector2D operator*(MExpression const& scalar, MExpVector2D const& v);
MExpVector3D operator*(MExpression const& scalar, MExpVector3D const& v);

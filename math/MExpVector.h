// Vectors given by expression components: the leaf objects of the vector
// nodes 43 (two components) and 44 (three). Components live in an n x 1
// matrix; component k is the entry (k, 1).
#pragma once

#include "foundation/CObject.h"
#include "math/MMatrix.h"
#include "output/MPrintable.h"

class CArchive;
class CString;
class MExpression;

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

    MMatrix m_Components;
    int m_nDimension;

protected:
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
};

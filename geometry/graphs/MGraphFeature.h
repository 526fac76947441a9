// The features a painted graph (MGraph) draws: function curves, vertical
// lines and points. MGraphFeature carries what all of them share (colour,
// pen width, line style) and turns it into a Qt pen and brush. A curve or a
// vertical line also carries a relation code, so that it can stand for an
// equation (the curve alone) or an inequality (the curve and a shaded side).
//
// Colours are 0x00BBGGRR. Line style 10 is solid, any other value dashed;
// these codes belong to the painted graph, not to element styles.
#pragma once

#include "foundation/CObject.h"
#include "math/expression/MExpression.h"
#include "math/objects/MOrderedPair.h"

class QBrush;
class QPen;

class MGraphFeature : public CObject
{
    DV_DECLARE_SERIAL(MGraphFeature)

public:
    enum Relation : int
    {
        LessThan = 40,
        GreaterThan = 50,
        AtMost = 60,
        AtLeast = 70,
        Equal = 90,
    };
    enum LineStyle : int
    {
        Solid = 10,
        Dashed = 20,
    };

    MGraphFeature();
    MGraphFeature(unsigned int colour, int penWidth, int style);
    MGraphFeature(MGraphFeature const& other);
    MGraphFeature& operator=(MGraphFeature const& other) = default;
    ~MGraphFeature() override;

    // The pen width is used as given: the line-thickness preference does not
    // widen painted-graph features.
    virtual QPen getPen() const;
    virtual QBrush getBrush() const;

    unsigned int getColor() const { return m_nColor; }
    void setColor(unsigned int colour) { m_nColor = colour; }
    int getPenWidth() const { return m_nPenWidth; }
    int getLineStyle() const { return m_nLineStyle; }

    void Serialize(CArchive& ar) override;

protected:
    unsigned int m_nColor = 0xFF0000;
    int m_nPenWidth = 18;
    int m_nLineStyle = Solid;
};

class MVerticalLine : public MGraphFeature
{
    DV_DECLARE_SERIAL(MVerticalLine)

public:
    MVerticalLine();
    // Strict relations (40, 50) are always dashed: the style stored is 20.
    MVerticalLine(double x, unsigned int colour, int penWidth, int style, int relation);
    MVerticalLine(MVerticalLine const& other);
    MVerticalLine& operator=(MVerticalLine const& other) = default;
    ~MVerticalLine() override;

    // The positions alone, compared exactly.
    bool operator==(MVerticalLine const& other) const;
    bool operator!=(MVerticalLine const& other) const { return !(*this == other); }

    double getX() const { return m_x; }
    int getRelation() const { return m_nRelation; }

    void Serialize(CArchive& ar) override;

private:
    double m_x = -1.0;
    int m_nRelation = Equal;
};

class MGraphFunction : public MGraphFeature
{
    DV_DECLARE_SERIAL(MGraphFunction)

public:
    // The constant 1, no variable, relation 90.
    MGraphFunction();
    // The relation is stored as passed even when the function is refused.
    MGraphFunction(MExpression const& function, unsigned int colour, int penWidth, int style,
                   int relation);
    MGraphFunction(MGraphFunction const& other);
    MGraphFunction& operator=(MGraphFunction const& other) = default;
    ~MGraphFunction() override;

    // Function, variable and relation back to their defaults; the drawing
    // attributes stay.
    void setDefaultValues();
    // 0, with the defaults restored, for an expression of two or more
    // variables; 1 otherwise.
    int setFunction(MExpression const& function);
    // Accepts 40, 50, 60, 70 and 90.
    int setInequality(int relation);
    // y = function(x); 0 (y untouched) where it has no value.
    int asDecimal(double x, double& y) const;

    // Same relation and the same function up to the name of its variable.
    bool operator==(MGraphFunction const& other) const;
    bool operator!=(MGraphFunction const& other) const { return !(*this == other); }

    MExpression const& getFunction() const { return m_function; }
    char getVariable() const { return m_variable; }
    int getRelation() const { return m_nRelation; }

    void Serialize(CArchive& ar) override;

private:
    MExpression m_function{1};
    char m_variable = 0;
    int m_nRelation = Equal;
};

class MGraphPoint : public MGraphFeature
{
    DV_DECLARE_SERIAL(MGraphPoint)

public:
    MGraphPoint();
    MGraphPoint(MOrderedPair const& position, unsigned int colour, int penWidth, int style);
    MGraphPoint(MGraphPoint const& other);
    MGraphPoint& operator=(MGraphPoint const& other) = default;
    ~MGraphPoint() override;

    // The positions alone.
    bool operator==(MGraphPoint const& other) const;
    bool operator!=(MGraphPoint const& other) const { return !(*this == other); }

    MOrderedPair const& getPosition() const { return m_position; }

    void Serialize(CArchive& ar) override;

private:
    MOrderedPair m_position;
};

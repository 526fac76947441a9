// MShape: the composite drawable. It owns an ordered list of child elements
// (primitives, labels and other shapes, nested to any depth) and has no
// geometry of its own: extents, drawing, transforms, archive, comparison and
// description are computed over the children in list order, which is also
// the drawing order and the search order of every lookup by name.
//
// Ownership: the shape deletes its children; "remove" operations detach a
// child and hand it to the caller, "delete" operations destroy it.
#pragma once

#include <QList>

#include "geometry/elements/MGeometryElement.h"

class CObList;
class MLabel;
class MLineSegment;
class MPointElement;
class MSimpleArc;
class MSimpleCircle;
class MSimpleEllipse;
class MAngle;
class MMathList;
class MExpression;
class MSimplePolygon;
class MSimplePolyLine;
class MPoint;
// Bezier curve element and figures.
class MSimpleBezierFigure;
class MBezierFigure;
class MSpiral;
// Circle and arc figures.
class MCircle;
class MArc;
class MGeometryGraph;
class MPolyLine;
class MRectangle;
class MParallelogram;
class MTrapezoid;
class MCylinder;
class MPyramid;
class MRectangularPrism;
class MRectangularPyramid;

class MShape : public MGeometryElement
{
    DV_DECLARE_SERIAL(MShape)

public:
    // How the shape sits on a text line when drawn inline.
    enum BaselineMode {
        HangBelowBaseline = 1,
        StandOnBaseline = 2,
        OwnLineOnBaseline = 3,
    };

    explicit MShape(CString const& name = CString());
    // Takes ownership of the element.
    MShape(MGeometryElement* element, CString const& name);
    MShape(MShape const& other);
    MShape& operator=(MShape const& other);
    ~MShape() override;

    // Appends deep copies of the source's children.
    void copyElementsFrom(MShape const& source);

    // Each returns the element it appended. The pointer form takes
    // ownership; the reference forms append a copy of the declared type.
    MGeometryElement* addElement(MGeometryElement* element);
    MGeometryElement* addElement(MLabel const& e);
    MGeometryElement* addElement(MPointElement const& e);
    MGeometryElement* addElement(MSimpleLineSegment const& e);
    MGeometryElement* addElement(MSimpleArc const& e);
    MGeometryElement* addElement(MSimpleCircle const& e);
    MGeometryElement* addElement(MSimpleEllipse const& e);
    // A copy of a traced chain of points.
    MGeometryElement* addElement(MSimplePolyLine const& e);
    MGeometryElement* addElement(MShape const& e);
    // Copies of the Bezier curve element and figures, keeping their class.
    MGeometryElement* addElement(MSimpleBezierFigure const& e);
    MGeometryElement* addElement(MBezierFigure const& e);
    MGeometryElement* addElement(MSpiral const& e);
    // Copies of circle and arc figures, keeping their class.
    MGeometryElement* addElement(MCircle const& e);
    MGeometryElement* addElement(MArc const& e);
    // Copies of graphs and traced polylines keep their own kind.
    MGeometryElement* addElement(MGeometryGraph const& e);
    MGeometryElement* addElement(MPolyLine const& e);
    // Quadrilaterals: copies that keep their class (QuadrilateralSupport.cpp).
    MGeometryElement* addElement(MRectangle const& e);
    MGeometryElement* addElement(MParallelogram const& e);
    MGeometryElement* addElement(MTrapezoid const& e);
    // Solids: copies of the declared class (geometry/solids).
    MGeometryElement* addElement(MCylinder const& e);
    MGeometryElement* addElement(MPyramid const& e);
    MGeometryElement* addElement(MRectangularPrism const& e);
    MGeometryElement* addElement(MRectangularPyramid const& e);
    // Before the child at the index; past the end it appends.
    MGeometryElement* insertElement(int index, MGeometryElement* element);
    // Moves all of the other shape's children to the end of this one.
    void inheritElements(MShape* other);

    int count() const { return int(m_elements.size()); }
    void initObject() { m_nBaselineMode = HangBelowBaseline; }
    int getBaselineMode() const { return m_nBaselineMode; }
    void setBaselineMode(int mode) { m_nBaselineMode = mode; }

    MGeometryElement* getElement(int index) const;
    // Depth-first, the shape itself first; ignoreCase non-zero folds case.
    MGeometryElement* getElement(CString const& name, int ignoreCase);
    // The shape itself, a child, or inside a child shape (pointer identity).
    bool hasElement(MGeometryElement const* element) const;
    template <class T>
    QList<T*> findElementsByType();
    template <class T>
    void getObjectTypes(CObList& out);
    template <class T>
    bool hasElementOfType() const;

    MGeometryElement* removeElement(int index);
    // Never the shape itself.
    MGeometryElement* removeElement(CString const& name, int ignoreCase);
    MGeometryElement* removeElement(MGeometryElement* element);
    bool deleteElementSafe(int index);
    bool deleteElementSafe(CString const& name, int ignoreCase);
    bool deleteElementSafe(MGeometryElement* element);
    void removeAll();
    // Deletes child shapes left without children, at every depth; returns
    // how many.
    int deleteEmptySubshapes();

    using MGeometryElement::translate;
    void scale(double f) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(MSimpleLineSegment const& s) override;
    void apply3DTransform(double z, double a, double b) override;
    void applyAffineTransformation(MVector const& u, MVector const& v) override;

    void passDownStyle(MElementStyle const& style);
    void passDownStyle();
    void scaleThickness(double factor);
    // Children coloured exactly as *spared (red, green, blue) keep their
    // colour; keepAlpha non-zero keeps each child's own alpha.
    void passDownColor(unsigned color, unsigned const* spared, int keepAlpha);
    void resetSizeData();

    CSize PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly) override;
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int option) override;
    using MGeometryElement::PDOutput;
    // The top-left corner of the extents at the point.
    virtual CSize PDOutput(DvPainter* p, CPoint const& topLeft, int measureOnly);
    // Inline in a line of text whose baseline is the cursor's y; drawing
    // advances the cursor by the width.
    MTextSize PDOutputAligned(DvPainter* p, CPoint& cursor, int measureOnly);

    void Serialize(CArchive& ar) override;

    // Comparison and signatures (MShapeCompare.cpp). Grouping into
    // sub-shapes, order, names and styles do not count.
    virtual bool operator==(MShape& other);
    virtual bool operator!=(MShape& other);
    int countSimpleElements() const;
    // An element equal to the given simple element, at any depth.
    bool hasElement(MGeometryElement const& element) const;
    bool isSubsetOf(MShape& other) const;
    unsigned int getSimpleSignature();
    unsigned int getSignature() override;
    // Non-zero normalise: independent of the drawing's size and position.
    unsigned int getModerateSignature(int normalise);
    // Every simple element equal to the given one, at any depth; true when
    // one was deleted.
    bool deleteElementSafe(MGeometryElement const& element);
    // deleteElementSafe of each simple element of the other shape; false
    // when any of them deleted nothing.
    bool deleteElementsSafe(MShape* other);
    // Every child in this shape's style (colour alone: red, green, blue),
    // child shapes recursively.
    bool childrenAllShareStyle() const;
    bool childrenAllShareColor() const;
    // Moves the matching children (a uniform child shape as a whole) to the
    // target, or deletes them when the target is null.
    void removeElementsByStyle(MElementStyle const& style, MShape* target);
    void removeElementsByColor(unsigned int color, MShape* target);

    // Math content (MShapeContent.cpp).
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int type) const;
    bool getMaxValue(double& out) const;
    void setSpecialManualEditFormat(CString const& format);
    CString getSpecialManualEditFormat() const;
    bool canManualEdit() const { return !getSpecialManualEditFormat().IsEmpty(); }
    bool changesWithLineThicknessPreference() const;

    // Spoken description and debug dump (MShapeDescribe.cpp).
    CString dvDescribe(int includeAnswers) const override;
    CString dvComposeFigure(int includeAnswers, bool& recognised) const;
    virtual CString dvShapeNoun() const;
    void dvClearChildDescriptions();
    CString dumpShapeNamesStr(int level) const override;

    // Decorations (MShapeDecorations.cpp). Each appends the mark it makes
    // and returns it. Angle marks take a point on the first ray, the
    // vertex and a point on the second ray.
    MSimplePolygon* addFancyArrowhead(MPoint tip, MVector direction, double size, CString name);
    MSimplePolygon* addSimpleArrowhead(MPoint tip, MVector direction, double size, CString name);
    MSimpleLineSegment* addTickMark(MPoint centre, MVector direction, double size, CString name);
    // Returns the outer radius, 0 when count is below 1.
    double addAngleArcs(int count, MPoint a, MPoint vertex, MPoint b, double radius, int reflex,
                        double size, CString name, unsigned int colour);
    double addAngleArcs(int count, MAngle const& angle, double radius, double size, CString name,
                        unsigned int colour);
    MShape* addRightAngleBracket(MPoint a, MPoint vertex, MPoint b, double size,
                                 unsigned int colour, CString name);
    MShape* addRightAngleBracket(MAngle const& angle, double size, unsigned int colour,
                                 CString name);
    MSimpleArc* addConstructionArc(MPoint const& centre, MPoint const& through, CString name);
    MPointElement* addConstructionPoint(MPoint const& p);
    MPointElement* addHoldingPoint(MPoint p, unsigned int colour);
    MShape* addDebugGrid(int spacing, int behind);

    // Labelling (MShapeLabels.cpp). Placement codes: 45 centred and pushed
    // out by half the label's diagonal, 50 along an alignment vector, 60 and
    // 65 in the opening of an angle, any other value (40) the flow centre.
    MLabel* labelPoint(MLabel const& label, MPoint const& point, MVector direction,
                       double distance, int placement, CString name);
    MLabel* labelAngleVertex(MLabel const& label, MPoint a, MPoint vertex, MPoint b,
                             double distance, int placement, CString name, int reflex);
    MLabel* labelInsideAngle(MLabel const& label, MPoint a, MPoint vertex, MPoint b,
                             double distance, int placement, CString name, int reflex,
                             int clearArcs);
    MLabel* labelInsideAngle(MLabel const& label, MAngle const& angle, double distance,
                             int placement, CString name, int clearArcs);
    // The measure (or the angle's own, when 0 or less), rounded to the step,
    // with a degree sign in the opening. Null when a right-angle bracket was
    // drawn instead.
    MLabel* labelAngleWithMeasure(MAngle const& angle, double measure, double step,
                                  int bracketRightAngle);
    MLabel* labelAngleWithMeasure(MPoint a, MPoint vertex, MPoint b, double measure, double step,
                                  int bracketRightAngle);
    // A binomial in the variable that takes the angle's (or the given)
    // measure at the hidden solution a, in the opening.
    MLabel* labelAngleWithExpression(MAngle const& angle, MExpression variable, int a, int bound,
                                     int positive, int measure, int step);
    // Expressions in the variable for two to four angles, which take the
    // angles' (or the given) measures at one hidden solution and satisfy the
    // relation check of assembleAlgebraicParts; a part that came out a
    // plain number is shown as a measure. Returns 0 and adds nothing when
    // no such parts were found.
    int labelAnglesWithExpressions(MAngle const& a1, MAngle const& a2, MExpression variable,
                                   int a, int bound, int unused, MExpression relation, int m1,
                                   int m2, int step, int selector);
    int labelAnglesWithExpressions(MAngle const& a1, MAngle const& a2, MAngle const& a3,
                                   MExpression variable, int a, int bound, int unused,
                                   MExpression relation, int m1, int m2, int m3, int step,
                                   int selector1, int selector2);
    int labelAnglesWithExpressions(MAngle const& a1, MAngle const& a2, MAngle const& a3,
                                   MAngle const& a4, MExpression variable, int a, int bound,
                                   int unused, MExpression relation, int m1, int m2, int m3,
                                   int m4, int step, int selector1, int selector2, int selector3);
    // Null for a shape without extents.
    MLabel* addToBottomLeft(MMathList const& text, int dx, int dy, CString name);
    // Every label at any depth, depth first; the caller deletes the list only.
    CObList* getAllLabels();
    bool labelsOverlap(int margin, int flag);
    bool labelsPoorlyPlaced(int margin, int flag);
    void lockAllLabels();
    void shrinkUntilLabelsAlmostOverlap(double factor);
    // A label outside a small angle with an arrow pointing into it.
    MLabel* labelInsideAngleWithArrow(MLabel const& label, int arcCount, MAngle const& angle,
                                      MVector direction, double arrowLength, double distance,
                                      int placement, unsigned int colour, CString name);
    MLabel* labelInsideAngleWithArrow(MLabel const& label, int arcCount, MPoint a,
                                      MPoint vertex, MPoint b, MVector direction,
                                      double arrowLength, double distance, int placement,
                                      unsigned int colour, CString name, int reflex);
    // A dimension line between the points, with the label beside it.
    MLabel* labelDistance(MLabel const& label, MPoint p1, MPoint p2, unsigned int colour,
                          int side, double position, double distance, int placement);

    // Compass construction of an angle's bisector, from a point on the first
    // ray, the vertex and a point on the second (MLineSegmentConstructions.cpp).
    MLineSegment* constructAngleBisector(MPoint a, MPoint vertex, MPoint b, double length,
                                         int showConstruction, CString name);
    MLineSegment* constructAngleBisector(MAngle const& angle, double length,
                                         int showConstruction, CString name);

    QList<MGeometryElement*> const& elements() const { return m_elements; }

    // Graph adjustments: every T at any depth whose name contains the text
    // (exactly when caseSensitive is non-zero), or every T, moved to dest
    // in depth-first order, or deleted without a destination.
    template <class T>
    void removeElementsNameContains(CString const& text, int caseSensitive, MShape* dest);
    template <class T>
    void removeElementsByType(MShape* dest);

private:
    void deleteElements();

    QList<MGeometryElement*> m_elements;
    int m_nBaselineMode = HangBelowBaseline;
};

// A new element of the same kind as the given one (its nearest kind that
// can be copied); the caller owns it.
MGeometryElement* copyGeometryElement(MGeometryElement const& element);

// A copy of the element when it is a T (or derives from one), else null.
template <class T>
MGeometryElement* copyAs(MGeometryElement const& e)
{
    if (auto const* t = dynamic_cast<T const*>(&e))
        return new T(*t);
    return nullptr;
}

template <class T>
QList<T*> MShape::findElementsByType()
{
    QList<T*> found;
    for (MGeometryElement* e : std::as_const(m_elements)) {
        if (T* t = dynamic_cast<T*>(e))
            found.append(t);
        else if (auto* s = dynamic_cast<MShape*>(e))
            found.append(s->findElementsByType<T>());
    }
    return found;
}

template <class T>
bool MShape::hasElementOfType() const
{
    for (MGeometryElement* e : m_elements) {
        if (dynamic_cast<T*>(e))
            return true;
        if (auto* s = dynamic_cast<MShape*>(e); s && s->hasElementOfType<T>())
            return true;
    }
    return false;
}

template <class T>
void MShape::removeElementsNameContains(CString const& text, int caseSensitive, MShape* dest)
{
    for (int i = 0; i < m_elements.size();) {
        MGeometryElement* e = m_elements[i];
        if (T* t = dynamic_cast<T*>(e)) {
            bool const hit = caseSensitive ? t->getName().Find(text) >= 0
                                           : t->getName().FindNoCase(text) >= 0;
            if (hit) {
                m_elements.removeAt(i);
                if (dest)
                    dest->addElement(t);
                else
                    delete t;
                continue;
            }
        } else if (auto* s = dynamic_cast<MShape*>(e)) {
            s->removeElementsNameContains<T>(text, caseSensitive, dest);
        }
        ++i;
    }
}

template <class T>
void MShape::removeElementsByType(MShape* dest)
{
    for (int i = 0; i < m_elements.size();) {
        MGeometryElement* e = m_elements[i];
        if (T* t = dynamic_cast<T*>(e)) {
            m_elements.removeAt(i);
            if (dest)
                dest->addElement(t);
            else
                delete t;
            continue;
        }
        if (auto* s = dynamic_cast<MShape*>(e))
            s->removeElementsByType<T>(dest);
        ++i;
    }
}

// True when the output extents of the two elements, each grown by the
// margin, meet; the flag is passed to the extents.
bool doOverlap(MGeometryElement* a, MGeometryElement* b, int margin, int flag);

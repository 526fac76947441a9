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

#include "geometry/MGeometryElement.h"

class CObList;
class MLabel;
class MPointElement;
class MSimpleArc;
class MSimpleCircle;
class MSimpleEllipse;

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
    MGeometryElement* addElement(MShape const& e);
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

    QList<MGeometryElement*> const& elements() const { return m_elements; }

private:
    void deleteElements();

    QList<MGeometryElement*> m_elements;
    int m_nBaselineMode = HangBelowBaseline;
};

// A new element of the same kind as the given one (its nearest kind that
// can be copied); the caller owns it.
MGeometryElement* copyGeometryElement(MGeometryElement const& element);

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

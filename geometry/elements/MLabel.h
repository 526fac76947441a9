// MLabel: text or mathematics (a math list) tied to an anchor point of a
// drawing. The alignment code says which point of the text's box sits on
// the anchor: one horizontal bit (1 left edge, 2 right edge, 4 middle) and
// one vertical bit (8 top, 16 baseline, 32 bottom, 64 middle), or 128 alone
// (the text is centred on the flow centre, which lies beside the anchor in
// the alignment direction). Labelling routines give a direction instead of
// a code; the label then picks the code that puts it beside the anchor on
// that side.
#pragma once

#include "geometry/elements/MGeometryElement.h"
#include "geometry/elements/MPoint.h"
#include "output/typesetting/MMathList.h"

class MMathObject;

class MLabel : public MGeometryElement
{
    DV_DECLARE_SERIAL(MLabel)

public:
    enum AlignBits {
        AlignLeft = 1,
        AlignRight = 2,
        AlignCenter = 4,
        AlignTop = 8,
        AlignBaseline = 16,
        AlignBottom = 32,
        AlignMiddle = 64,
        AlignFlowCenter = 128,
    };

    MLabel();
    MLabel(MPoint anchor, int code, CString const& name);
    // Plain text as styled text: 8 points, "Arial", colour 0.
    MLabel(char const* text, MPoint anchor, int code, CString const& name);
    MLabel(CString const& text, MPoint anchor, int code, CString const& name);
    MLabel(MMathObject const& object, MPoint anchor, int code, CString const& name);
    MLabel(MMathList const& list, MPoint anchor, int code, CString const& name);
    MLabel(MMathObject const& object, MPoint anchor, MVector direction, CString const& name);
    MLabel(MMathList const& list, MPoint anchor, MVector direction, CString const& name);
    MLabel(MLabel const& other);
    MLabel& operator=(MLabel const& other);
    ~MLabel() override;

    friend void swap(MLabel& a, MLabel& b);

    MMathList& content() { return m_content; }
    MMathList const& content() const { return m_content; }
    bool hasContent() const { return m_content.count() > 0; }

    MPoint const& getAnchor() const { return m_anchor; }
    void setAnchor(MPoint const& p) { m_anchor = p; }
    MPoint const& getFlowCenter() const { return m_flowCenter; }
    int getTextAlign() const { return m_align; }
    MVector const& getAlignmentVector() const { return m_alignVector; }
    MPoint const& getLockPoint() const { return m_lockPoint; }
    int isLocked() const { return m_locked; }
    int getRotation() const { return m_rotation; }
    void setRotation(int degrees) { m_rotation = degrees; }

    // A code; the alignment vector is cleared.
    void setTextAlign(int code);
    // A direction in degrees from the anchor toward the label.
    void setTextAlign(double degrees);
    void setAlignmentVector(MVector const& v);
    void recalcFlowCenter(double degrees);
    // Where the left end of the text's baseline lies.
    MPoint getLeftBaselinePosition(MTextSize const& size) const;
    void lockToPoint(MPoint const& p);
    void lockToPoint();
    // Moves the anchor (the flow centre with code 128) by d along the
    // alignment direction.
    void moveAwayFromOutputPoint(double d);
    double getDistanceTo(MPoint p);
    // True when the segment crosses a side of the label's box.
    bool intersects(MSimpleLineSegment* segment, int inkSize);
    bool isRoughlySquare();
    // 0x00BBGGRR to every object of the content.
    void passDownColor(unsigned color);
    bool containsIllegalExpression() const;
    bool getMaxValue(double& value) const;
    QList<MExpression*> collectExpressions() const override;
    void resetSizeData();

    // Same anchor and same content.
    bool operator==(MLabel const& o) const;
    bool operator!=(MLabel const& o) const { return !(*this == o); }

    CString dvDescribe(int includeAnswers) const override;
    using MGeometryElement::translate;
    void scale(double f) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(MSimpleLineSegment const& s) override;
    void apply3DTransform(double z, double a, double b) override;
    void applyAffineTransformation(MVector const& u, MVector const& v) override;
    CSize PDOutputOrigin(DvPainter* p, CPoint const& origin, int measureOnly) override;
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inkSize) override;
    unsigned int getSignature() override;
    void Serialize(CArchive& ar) override;

private:
    void initFields(int code);
    // The point the text turns about: the flow centre with code 128.
    MPoint const& turnCentre() const;
    // Content measured at (0, 0) on a measuring painter.
    MTextSize measuredSize();
    template <class Map>
    void transformPoints(Map map);

    MMathList m_content;
    MPoint m_anchor;
    MPoint m_flowCenter;
    int m_align = 68;
    MPoint m_lockPoint;
    int m_locked = 0;
    int m_rotation = 0;
    MVector m_alignVector;
};

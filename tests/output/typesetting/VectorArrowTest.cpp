// The arrow over a named vector and the arrow a 2D vector draws: a named
// vector AB must draw a line with an arrowhead over its letters, or it reads
// as the product AB.
#include <gtest/gtest.h>

#include <QFont>
#include <QRect>

#include <memory>

#include "app/MGlobalObject.h"
#include "foundation/CRect.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/objects/MVectorVar.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"
#include "common/RecordingSink.h"

TEST(VectorArrow, NamedVectorDrawsArrowSpanningItsLetters)
{
    QFont font("Times New Roman");
    font.setPixelSize(240);
    RecordingSink sink;
    DvPainter painter(&sink, 20000, 20000);
    painter.setPen(QColor(0, 128, 0));

    MVectorVar v(CString("AB"));
    CPoint origin(1000, 2000);
    v.PDOutput(&painter, origin, &font, 0);

    ASSERT_EQ(sink.count("drawLine"), 1);
    ASSERT_EQ(sink.count("drawPolygon"), 1);
    SinkCall line;
    SinkCall head;
    for (SinkCall const& c : sink.calls) {
        if (c.op == "drawLine")
            line = c;
        if (c.op == "drawPolygon")
            head = c;
    }

    // Where the letters' ink lies.
    QFont const italic = getVariableFont(&font);
    DvPainter measure{DvPainter::MeasureTag{}};
    measure.setFont(italic);
    QRect const ink = stringBoundingBox(measure.fontMetrics(), QStringLiteral("AB"));
    int const e = getSpaceWidth(&measure, italic);
    int const lead = MVectorVar::getVectorVarLeadingSpace(e, '0');
    double const inkLeft = 1000 + lead + ink.left();
    double const inkRight = 1000 + lead + ink.right();
    double const inkTop = 2000 + std::abs(ink.top());

    // A horizontal line above the ink from its left edge past its right edge.
    EXPECT_DOUBLE_EQ(line.line.y1(), line.line.y2());
    EXPECT_DOUBLE_EQ(line.line.y1(), inkTop + e);
    EXPECT_DOUBLE_EQ(std::min(line.line.x1(), line.line.x2()), inkLeft);
    EXPECT_GT(std::max(line.line.x1(), line.line.x2()), inkRight);
    EXPECT_EQ(line.pen.color(), QColor(0, 128, 0));
    EXPECT_EQ(line.pen.capStyle(), Qt::SquareCap);

    // The arrowhead's tip is the rightmost point, at the line's height, and
    // the head is filled in the pen's colour.
    ASSERT_EQ(head.polygon.size(), 6);
    QPointF const tip = head.polygon.at(0);
    for (QPointF const& p : head.polygon)
        EXPECT_LE(p.x(), tip.x());
    EXPECT_NEAR(tip.y(), line.line.y1(), 1);
    EXPECT_GE(tip.x(), std::max(line.line.x1(), line.line.x2()) - 20);
    EXPECT_EQ(head.brush.style(), Qt::SolidPattern);
    EXPECT_EQ(head.brush.color(), QColor(0, 128, 0));
}

TEST(VectorArrow, BoldSingleLetterDrawsNoArrow)
{
    MVectorNotationStyle::Type const saved = g.m_prefs.m_vectorStyle;
    g.m_prefs.m_vectorStyle = MVectorNotationStyle::Bold;
    QFont font("Times New Roman");
    font.setPixelSize(240);
    RecordingSink sink;
    DvPainter painter(&sink, 20000, 20000);
    MVectorVar v('v', nullptr);
    CPoint origin(0, 0);
    v.PDOutput(&painter, origin, &font, 0);
    EXPECT_EQ(sink.count("drawLine"), 0);
    EXPECT_EQ(sink.count("drawPolygon"), 0);
    g.m_prefs.m_vectorStyle = saved;
}

TEST(VectorArrow, DrawVectorFromComponents)
{
    MExpVector2D vec(MExpression(3), MExpression(4));
    std::unique_ptr<MLineSegment> own(vec.drawVector(2, MPoint(0, 0), MPoint(0, 0), 1.5));
    ASSERT_TRUE(own->getBasicShape());
    EXPECT_EQ(own->getName(), CString("Vector Group"));
    EXPECT_EQ(own->getBasicShape()->getName(), CString("Vector"));
    // Along (3, 4) scaled to length 2000.
    EXPECT_NEAR(own->getPoint2().x, 1200, 1e-9);
    EXPECT_NEAR(own->getPoint2().y, 1600, 1e-9);
    EXPECT_EQ(own->getBasicShape()->style().thickness(), 15);
    EXPECT_EQ(own->getBasicShape()->style().colorRef(), 0xFF0000u);
    auto* head = dynamic_cast<MSimplePolygon*>(own->getElement(CString("Vector Group Point 2 Arrow"), 0));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->style().colorRef(), 0xFF0000u);
    // The tip stands 1.75 thickness beyond the end, along the vector.
    MPoint tip;
    ASSERT_TRUE(head->getPoint(0, tip));
    EXPECT_NEAR(tip.x, 1200 + 0.6 * 1.75 * 15, 1e-9);
    EXPECT_NEAR(tip.y, 1600 + 0.8 * 1.75 * 15, 1e-9);

    std::unique_ptr<MLineSegment> between(vec.drawVector(2, MPoint(10, 20), MPoint(110, 20), 1));
    EXPECT_EQ(between->getPoint1(), MPoint(10, 20));
    EXPECT_EQ(between->getPoint2(), MPoint(110, 20));
}

// Figure names drawn as inline glyphs: bars and arrows over letters, the
// triangle sign, the measure of a segment and the congruence sign.
#include <gtest/gtest.h>

#include "foundation/CString.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "geometry/elements/MSimplePolygon.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MShape.h"
#include "helpers/geometry/GeometryNotation.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MMathList.h"

namespace {

MShape* only(MMathList const& list)
{
    MShape* shape = list.getIfJustOneShape();
    EXPECT_NE(shape, nullptr);
    return shape;
}

std::string format(MShape const* shape)
{
    return shape ? shape->getSpecialManualEditFormat().data() : "";
}

} // namespace

TEST(GeometryNotation, BarsOverLettersWidenForShortNames)
{
    struct Case
    {
        MMathList (*write)(CString const&);
        char const* keyword;
        int arrows;
        double start;
    };
    Case const cases[] = {
        {writeUsingNotationForLine, "line", 2, 21},
        {writeUsingNotationForRay, "ray", 1, 6},
        {writeUsingNotationForSegment, "segment", 0, 6},
        {formatSegmentName, "segment", 0, 6},
    };
    for (Case const& c : cases) {
        for (char const* name : {"A", "PQRSTUVW"}) {
            SCOPED_TRACE(std::string(c.keyword) + " " + name);
            MMathList const list = c.write(name);
            auto* bar = dynamic_cast<MLineSegment*>(only(list));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(format(bar), std::string("[") + c.keyword + " " + name + "]");
            EXPECT_EQ(bar->getBaselineMode(), MShape::OwnLineOnBaseline);
            EXPECT_EQ(bar->findElementsByType<MSimplePolygon>().size(), c.arrows);
            EXPECT_EQ(bar->getBasicShape()->style().style(), 256);

            QList<MLabel*> const labels = bar->findElementsByType<MLabel>();
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0]->getTextAlign(), 17);
            EXPECT_EQ(labels[0]->content().getManualEditFormat(), CString(name));
            CSize const size = labels[0]->getSize();
            int const widen = size.cx < 100 ? (100 - size.cx) / 2 : 0;
            MSimpleLineSegment const* s = bar->getBasicShape();
            EXPECT_DOUBLE_EQ(s->p1.x, c.start - widen);
            EXPECT_DOUBLE_EQ(s->p2.x, size.cx + 20 + widen);
            EXPECT_DOUBLE_EQ(s->p1.y, size.cy - 60);
            EXPECT_DOUBLE_EQ(s->p2.y, s->p1.y);
            if (size.cx < 100)
                EXPECT_GE(s->p2.x - s->p1.x, 100 + 20 - c.start - 1);
        }
    }
    // The arrowhead of a ray is at its right end.
    MMathList const rayList = writeUsingNotationForRay("AB");
    auto* ray = dynamic_cast<MLineSegment*>(only(rayList));
    ASSERT_NE(ray, nullptr);
    QList<MSimplePolygon*> const heads = ray->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(heads.size(), 1);
    MPoint tip;
    ASSERT_TRUE(heads[0]->getPoint(0, tip));
    EXPECT_GT(tip.x, ray->getMidpoint().x);
}

TEST(GeometryNotation, TriangleMeasureAndCongruenceSigns)
{
    MMathList const triangleList = formatTriangleName("ABC");
    MShape* triangle = only(triangleList);
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(format(triangle), "[triangle ABC]");
    EXPECT_EQ(triangle->getBaselineMode(), MShape::OwnLineOnBaseline);
    QList<MSimplePolygon*> const signs = triangle->findElementsByType<MSimplePolygon>();
    ASSERT_EQ(signs.size(), 1);
    EXPECT_EQ(signs[0]->getFill(), 0);
    EXPECT_EQ(signs[0]->style().style(), 8704);
    EXPECT_EQ(signs[0]->style().thickness(), 8);
    MPoint const corners[] = {{0, 7}, {70, 157}, {140, 7}};
    for (int i = 0; i < 3; ++i) {
        MPoint p;
        ASSERT_TRUE(signs[0]->getPoint(i, p));
        EXPECT_DOUBLE_EQ(p.x, corners[i].x);
        EXPECT_DOUBLE_EQ(p.y, corners[i].y);
    }
    QList<MLabel*> const letters = triangle->findElementsByType<MLabel>();
    ASSERT_EQ(letters.size(), 1);
    EXPECT_DOUBLE_EQ(letters[0]->getAnchor().x, 155);

    MMathObject measure = formatSegmentMeasure("AB");
    ASSERT_EQ(measure.getKind(), MMathObject::Shape);
    EXPECT_EQ(measure.getManualEditFormat(), CString("[measure of segment AB]"));
    auto* plain = static_cast<MShape*>(measure.getObject());
    EXPECT_EQ(plain->count(), 1);
    EXPECT_TRUE(plain->findElementsByType<MLineSegment>().isEmpty());

    MMathObject congruent = getCongruentSymbol();
    ASSERT_EQ(congruent.getKind(), MMathObject::Shape);
    auto* sign = static_cast<MShape*>(congruent.getObject());
    EXPECT_TRUE(sign->getSpecialManualEditFormat().IsEmpty());
    QList<MLabel*> const text = sign->findElementsByType<MLabel>();
    ASSERT_EQ(text.size(), 1);
    ASSERT_EQ(text[0]->content().count(), 1);
    MMathObject const* glyph = text[0]->content()[0];
    ASSERT_EQ(glyph->getKind(), MMathObject::FancyText);
    EXPECT_EQ(static_cast<MFancyText const*>(glyph->getObject())->getText(),
              CString("\xE2\x89\x85"));

    MMathObject letter = formatLineNameLetter('P', 14, 0x0000FF);
    ASSERT_EQ(letter.getKind(), MMathObject::FancyText);
    auto const* styled = static_cast<MFancyText const*>(std::as_const(letter).getObject());
    EXPECT_EQ(styled->getText(), CString("P"));
    EXPECT_EQ(styled->getStyle(), unsigned(MFancyText::Italic));
    EXPECT_EQ(styled->getPointSize(), 14);
    EXPECT_EQ(styled->getFace(), CString("Times New Roman"));
    EXPECT_EQ(styled->getColor(), 0x0000FFu);
}

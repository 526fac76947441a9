#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MException.h"
#include "common/GeometryTestSupport.h"
#include "geometry/elements/MLabel.h"
#include "geometry/elements/MSimpleLineSegment.h"
#include "math/numbers/MMathObject.h"
#include "common/RecordingSink.h"

namespace {

// A label whose measured box is fixed, for the direction rules.
class FixedSizeLabel : public MLabel
{
public:
    FixedSizeLabel(int code, CSize size) : MLabel(MPoint(0, 0), code, ""), m_size(size) {}
    CSize getSize() override { return m_size; }

private:
    CSize m_size;
};

MLabel textLabel(char const* text, int code, MPoint anchor = MPoint(0, 0))
{
    return MLabel(MMathObject(text), anchor, code, "");
}

} // namespace

TEST(Label, BaselinePositionByCode)
{
    MTextSize const size(100, 40, 10);
    struct Case { int code; MPoint at; };
    Case const cases[] = {{68, MPoint(-50, -10)}, {17, MPoint(0, 0)},   {9, MPoint(0, -30)},
                          {34, MPoint(-100, 10)}, {66, MPoint(-100, -10)}, {36, MPoint(-50, 10)},
                          {20, MPoint(-50, 0)},   {12, MPoint(-50, -30)}};
    for (Case const& c : cases) {
        MLabel label(MPoint(0, 0), c.code, "");
        EXPECT_EQ(label.getLeftBaselinePosition(size), c.at) << c.code;
    }
    FixedSizeLabel flow(128, CSize(100, 40));
    flow.setTextAlign(0.0);
    EXPECT_EQ(flow.getLeftBaselinePosition(size), MPoint(0, -10));
    // Odd heights halve in whole units.
    MLabel middle(MPoint(0, 0), 64, "");
    EXPECT_EQ(middle.getLeftBaselinePosition(MTextSize(10, 41, 10)), MPoint(0, -11));
}

TEST(Label, CodeFromDirection)
{
    struct Case { double degrees; int code; };
    Case const cases[] = {{0, 65},  {70, 33}, {80, 36},  {90, 36},  {110, 34},
                          {180, 66}, {250, 10}, {270, 12}, {315, 9}, {-45, 9}};
    for (Case const& c : cases) {
        FixedSizeLabel label(68, CSize(100, 40));
        label.setTextAlign(c.degrees);
        EXPECT_EQ(label.getTextAlign(), c.code) << c.degrees;
    }
}

TEST(Label, DirectionPutsTheBoxBesideTheAnchor)
{
    // Whatever code is picked, the box of a real text lies on the asked side.
    for (double d = 0; d < 360; d += 15) {
        MLabel label(MMathObject("Wxyz"), MPoint(500, 500), MVector(d), "");
        CRect const r = label.getOutputRect(CPoint(0, 0));
        MPoint const centre((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
        EXPECT_LT(angleBetween(MVector(MPoint(500, 500), centre), MVector(d)), 80) << d;
        EXPECT_EQ(label.getAlignmentVector(), MVector(d));
    }
}

TEST(Label, FlowCentreTouchesTheAnchor)
{
    FixedSizeLabel label(128, CSize(100, 40));
    label.setTextAlign(0.0);
    EXPECT_EQ(label.getFlowCenter(), MPoint(50, 0));
    EXPECT_EQ(label.getTextAlign(), 128);
    label.setTextAlign(90.0);
    EXPECT_EQ(label.getFlowCenter(), MPoint(0, 20));
    // Toward a corner of the box that corner sits on the anchor.
    label.setTextAlign(MVector(100.0, 40.0).getAngle());
    EXPECT_EQ(label.getFlowCenter(), MPoint(50, 20));
    label.setTextAlign(MVector(-100.0, -40.0).getAngle());
    EXPECT_EQ(label.getFlowCenter(), MPoint(-50, -20));
}

TEST(Label, EmptyLabelHasNoBox)
{
    MLabel empty(MPoint(5, 5), 68, "x");
    empty.setTextAlign(45.0);
    EXPECT_EQ(empty.getTextAlign(), 68);
    int minX = 7, maxX = 7, minY = 7, maxY = 7;
    EXPECT_FALSE(empty.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    EXPECT_EQ(minX, 7);
    EXPECT_EQ(empty.getSize(), CSize(0, 0));
    RecordingSink sink;
    DvPainter painter(&sink, 100, 100);
    EXPECT_EQ(empty.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(0, 0));
    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_FALSE(empty.isRoughlySquare());
}

TEST(Label, CodeAndVector)
{
    MLabel label = textLabel("A", 68);
    label.setAlignmentVector(MVector(0.0, 1.0));
    EXPECT_EQ(label.getTextAlign(), 36);
    EXPECT_EQ(label.getAlignmentVector(), MVector(0.0, 1.0));
    label.setTextAlign(65);
    EXPECT_EQ(label.getAlignmentVector(), MVector(0.0, 0.0));
    EXPECT_EQ(label.getTextAlign(), 65);
}

TEST(Label, ExtentsFollowTheContent)
{
    MLabel label = textLabel("Label", 68, MPoint(1000, 2000));
    MTextSize const s = label.content().getSize();
    ASSERT_GT(s.width(), 0);
    double const x = 1000 - s.width() * 0.5 + 10;
    double const y = 2000 - double(s.ascent() - s.height() / 2) - 20;
    EXPECT_EQ(label.getOutputRect(CPoint(10, -20)),
              CRect(int(x), int(y) + int(s.ascent()), int(x) + int(s.width()),
                    int(y) - int(s.descent())));
    EXPECT_EQ(label.getSize(), CSize(int(s.width()) + 1, int(s.height()) + 1));

    // Turned a quarter about its anchor, the box stands upright.
    label.setRotation(90);
    CRect const r = label.getOutputRect(CPoint(0, 0));
    EXPECT_NEAR(r.top - r.bottom, s.width(), 1);
    EXPECT_NEAR(r.right - r.left, s.height(), 1);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, 2000, 1);
    EXPECT_EQ(label.PDOutputOrigin(nullptr, CPoint(0, 0), 1),
              CSize(std::abs(r.right - r.left), std::abs(r.top - r.bottom)));
}

TEST(Label, DrawsContentAtBaselinePosition)
{
    RecordingSink sink;
    DvPainter painter(&sink, 1000, 1000);
    MLabel label = textLabel("Hi", 17, MPoint(100.7, 50.2));
    CSize const size = label.PDOutputOrigin(&painter, CPoint(10, 20), 0);
    MTextSize const s = label.content().getSize(&painter);
    EXPECT_EQ(size, CSize(int(s.width()), int(s.height())));
    ASSERT_GE(sink.count("drawTextPoint"), 1);
    // Text draws on a flipped axis; the mapped start is the baseline position.
    QPointF const at = sink.calls[0].transform.map(sink.calls[0].point);
    EXPECT_EQ(at, QPointF(110, 70));

    RecordingSink turnedSink;
    DvPainter turnedPainter(&turnedSink, 1000, 1000);
    label.setRotation(90);
    label.PDOutputOrigin(&turnedPainter, CPoint(10, 20), 0);
    ASSERT_GE(turnedSink.count("drawTextPoint"), 1);
    SinkCall const& c = turnedSink.calls[0];
    // The text starts on the anchor and runs upward.
    QPointF const start = c.transform.map(c.point);
    EXPECT_NEAR(start.x(), 110.7, 1);
    EXPECT_NEAR(start.y(), 70.2, 1);
    QPointF const further = c.transform.map(c.point + QPointF(10, 0));
    EXPECT_NEAR(further.x(), start.x(), 1e-6);
    EXPECT_NEAR(further.y() - start.y(), 10, 1e-6);
    EXPECT_EQ(turnedPainter.transform(), QTransform());
}

TEST(Label, IntersectsOnlyCrossingSegments)
{
    MLabel label = textLabel("Wide text", 68, MPoint(0, 0));
    CRect const r = label.getOutputRect(CPoint(0, 0));
    MSimpleLineSegment inside(r.left + 1, 0, r.right - 1, 0, "");
    EXPECT_FALSE(label.intersects(&inside, 0));
    MSimpleLineSegment across(r.left - 10, 0, r.right + 10, 0, "");
    EXPECT_TRUE(label.intersects(&across, 0));
    MSimpleLineSegment down(0, r.top + 10, 0, 0, "");
    EXPECT_TRUE(label.intersects(&down, 0));
    MSimpleLineSegment away(r.right + 5, r.top + 10, r.right + 50, r.bottom - 10, "");
    EXPECT_FALSE(label.intersects(&away, 0));
    EXPECT_FALSE(label.intersects(nullptr, 0));
    EXPECT_EQ(label.getDistanceTo(MPoint(r.left, r.bottom)), 0);
    EXPECT_EQ(label.getDistanceTo(MPoint(r.right + 3, r.top + 4)), 5);
}

TEST(Label, ScalingFollowsTheLock)
{
    MLabel locked = textLabel("A", 68, MPoint(12, 3));
    locked.lockToPoint(MPoint(10, 0));
    locked.scale(2);
    EXPECT_EQ(locked.getLockPoint(), MPoint(20, 0));
    EXPECT_EQ(locked.getAnchor(), MPoint(22, 3));
    EXPECT_TRUE(locked.isLocked());

    MLabel loose = textLabel("A", 68, MPoint(12, 3));
    loose.scale(2);
    EXPECT_EQ(loose.getAnchor(), MPoint(24, 6));
    EXPECT_EQ(loose.getLockPoint(), MPoint(0, 0));

    MLabel self = textLabel("A", 68, MPoint(4, 4));
    self.lockToPoint();
    EXPECT_EQ(self.getLockPoint(), MPoint(4, 4));
}

TEST(Label, TransformsTurnTheDirection)
{
    MLabel label(MMathObject("A"), MPoint(10, 0), MVector(1.0, 0.0), "");
    EXPECT_EQ(label.getTextAlign(), 65);
    label.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(label.getAnchor(), MPoint(0, 10));
    EXPECT_EQ(label.getAlignmentVector(), MVector(0.0, 1.0));
    EXPECT_EQ(label.getTextAlign(), 36);
    EXPECT_EQ(label.getRotation(), 0);

    label.reflectAcrossXAxis();
    EXPECT_EQ(label.getAnchor(), MPoint(0, -10));
    EXPECT_EQ(label.getAlignmentVector(), MVector(0.0, -1.0));
    EXPECT_EQ(label.getTextAlign(), 12);

    label.scaleXAxis(3);
    EXPECT_EQ(label.getTextAlign(), 12);
    label.applyAffineTransformation(MVector(0.0, 1.0), MVector(1.0, 0.0));
    EXPECT_EQ(label.getAnchor(), MPoint(-10, 0));
    EXPECT_EQ(label.getTextAlign(), 66);

    label.translate(5, 5);
    EXPECT_EQ(label.getAnchor(), MPoint(-5, 5));
    label.moveAwayFromOutputPoint(2);
    EXPECT_EQ(label.getAnchor(), MPoint(-7, 5));
}

TEST(Label, CentredLabelFollowsAMirrorWithoutDirection)
{
    FixedSizeLabel label(128, CSize(100, 40));
    label.setTextAlign(0.0);
    EXPECT_EQ(label.getFlowCenter(), MPoint(50, 0));
    label.reflectAcrossYAxis();
    EXPECT_EQ(label.getFlowCenter(), MPoint(-50, 0));
}

TEST(Label, ColourDescriptionAndSignature)
{
    MLabel label = textLabel("x", 68, MPoint(2.4, 3.6));
    EXPECT_EQ(label.getSignature(), unsigned(2 * 321010 + 4) ^ label.content().getSignature());
    label.passDownColor(0x0000C8);
    EXPECT_EQ(label.content()[0]->getTextColor(), 0x0000C8u);

    EXPECT_STREQ(label.dvDescribe(1), label.content().getForMathJax(MMathJax::Shortest));
    label.setDescription("the vertex");
    EXPECT_STREQ(label.dvDescribe(0), "the vertex");
    label.style().setColor(0x0000C8, 255);
    EXPECT_STREQ(label.dvDescribe(0), "");
    EXPECT_STREQ(label.dvDescribe(1), "the vertex");

    MLabel other = textLabel("x", 12, MPoint(2.4, 3.6));
    EXPECT_EQ(label, other);
    EXPECT_NE(label, textLabel("y", 68, MPoint(2.4, 3.6)));
    EXPECT_NE(label, textLabel("x", 68, MPoint(2.5, 3.6)));
}

TEST(Label, CopyAndSwap)
{
    MLabel a(MMathObject("a"), MPoint(1, 2), MVector(0.0, 1.0), "A");
    a.lockToPoint();
    a.setRotation(30);
    MLabel b = textLabel("b", 17, MPoint(9, 9));
    MLabel const a0(a);
    swap(a, b);
    EXPECT_EQ(b, a0);
    EXPECT_STREQ(b.getName(), "A");
    EXPECT_EQ(b.getRotation(), 30);
    EXPECT_TRUE(b.isLocked());
    EXPECT_EQ(b.getAlignmentVector(), MVector(0.0, 1.0));
    EXPECT_EQ(a.getTextAlign(), 17);
}

TEST(Label, ArchiveRecordVersions)
{
    MLabel label = textLabel("T", 36, MPoint(3, 4));
    label.setName("Lbl");
    label.lockToPoint(MPoint(1, 1));
    QByteArray const content = storedBytes(label.content());
    QByteArray const unrotated = storedBytes(label);
    RecordBytes expected;
    expected.base("Lbl").u32(2).u32(36).point(0, 0).point(3, 4).raw(content).point(0, 0).u32(1).point(1, 1);
    EXPECT_EQ(unrotated, expected.bytes());

    label.setRotation(-90);
    QByteArray const rotated = storedBytes(label);
    RecordBytes expected3;
    expected3.base("Lbl").u32(3).u32(36).point(0, 0).point(3, 4).raw(content).point(0, 0).u32(1)
        .point(1, 1).u32(std::uint32_t(-90));
    EXPECT_EQ(rotated, expected3.bytes());

    MLabel back;
    loadBytes(back, rotated);
    EXPECT_EQ(back, label);
    EXPECT_EQ(back.getRotation(), -90);
    EXPECT_EQ(back.getTextAlign(), 36);
    EXPECT_TRUE(back.isLocked());
    EXPECT_EQ(back.getLockPoint(), MPoint(1, 1));
}

TEST(Label, OldRecordsLoadUnlockedAndNewerAreRefused)
{
    MLabel label = textLabel("T", 36, MPoint(3, 4));
    QByteArray const content = storedBytes(label.content());
    MLabel back;
    back.lockToPoint(MPoint(7, 7));
    back.setRotation(45);
    loadBytes(back, RecordBytes().base("").u32(1).u32(9).point(5, 6).point(3, 4).raw(content)
                        .point(1, 0).bytes());
    EXPECT_FALSE(back.isLocked());
    EXPECT_EQ(back.getRotation(), 0);
    EXPECT_EQ(back.getLockPoint(), MPoint(7, 7));
    EXPECT_EQ(back.getTextAlign(), 9);
    EXPECT_EQ(back.getFlowCenter(), MPoint(5, 6));
    EXPECT_EQ(back.getAlignmentVector(), MVector(1.0, 0.0));
    EXPECT_EQ(back, label);

    MLabel newer;
    EXPECT_THROW(loadBytes(newer, RecordBytes().base("").u32(4).u32(9).bytes()),
                 MLoadingFutureVersionException);
    EXPECT_EQ(newer.getTextAlign(), 68);

    CObject* copy = copyObject(&label);
    ASSERT_NE(dynamic_cast<MLabel*>(copy), nullptr);
    EXPECT_EQ(*dynamic_cast<MLabel*>(copy), label);
    delete copy;
}

#include "helpers/geometry/GeometryLabels.h"
#include "output/typesetting/MFancyText.h"
#include "output/typesetting/MVerticalList.h"

namespace {

MFancyText const* onlyStyledText(MLabel const& label)
{
    if (label.content().count() != 1 || label.content()[0]->getKind() != MMathObject::FancyText)
        return nullptr;
    return static_cast<MFancyText const*>(
        static_cast<MMathObject const*>(label.content()[0])->getObject());
}

} // namespace

TEST(Label, PlainTextIsSmallArial)
{
    for (MLabel const& label : {MLabel("AB", MPoint(1, 2), 17, " n "),
                                MLabel(CString("AB"), MPoint(1, 2), 17, " n ")}) {
        MFancyText const* text = onlyStyledText(label);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text->getText(), "AB");
        EXPECT_EQ(text->getStyle(), 0u);
        EXPECT_EQ(text->getPointSize(), 8);
        EXPECT_STREQ(text->getFace(), "Arial");
        EXPECT_EQ(text->getColor(), 0u);
        EXPECT_EQ(label.getAnchor(), MPoint(1, 2));
        EXPECT_EQ(label.getTextAlign(), 17);
        EXPECT_STREQ(label.getName(), "n");
    }
    MLabel const made = createTextLabel("C", 11, "Times New Roman");
    ASSERT_NE(onlyStyledText(made), nullptr);
    EXPECT_EQ(onlyStyledText(made)->getPointSize(), 11);
    EXPECT_STREQ(onlyStyledText(made)->getFace(), "Times New Roman");
    EXPECT_EQ(made.getTextAlign(), 68);
    EXPECT_EQ(made.getAnchor(), MPoint(0, 0));
    EXPECT_STREQ(made.getName(), "");
}

TEST(Label, ColourReachesEveryKindOfContent)
{
    MMathList list;
    list.append(MMathObject(MFancyText("s", 0, 8, "Arial", 0)));
    list.append(MMathObject("t"));
    MVerticalList lines;
    lines.append(MMathList(MMathObject("u")));
    list.append(MMathObject(lines));
    MLabel label(list, MPoint(0, 0), 68, "");
    label.passDownColor(0x00FF00);
    EXPECT_EQ(static_cast<MFancyText*>(label.content()[0]->getObject())->getColor(), 0x00FF00u);
    EXPECT_EQ(label.content()[1]->getTextColor(), 0x00FF00u);
    auto* held = static_cast<MVerticalList*>(label.content()[2]->getObject());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getColor(), 0x00FF00u);
    ASSERT_NE((*held)[0], nullptr);
    EXPECT_EQ((*(*held)[0])[0]->getTextColor(), 0x00FF00u);
}

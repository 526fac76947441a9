// The label rotation demo: two copies of one rhombus, the left labelled
// before it is turned and scaled, the right after; both rebuilt from the
// same base whenever a slider moves.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/GeometryTestSupport.h"
#include "foundation/CObList.h"
#include "geometry/elements/MLabel.h"
#include "geometry/shapes/MLineSegment.h"
#include "geometry/shapes/MParallelogram.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/views/MPrintableWidget.h"
#include "ui/views/MRotateScaleLabelDemo.h"
#include "ui/views/Ui_MPrintableWidgetGroup.h"
#include "ui/views/Ui_MRotateScaleLabelDemo.h"

namespace {

// A copy's vertices and labels, measured from its first vertex so that
// copies at different places compare.
struct Picture {
    std::vector<MPoint> vertices;
    std::vector<std::string> texts;
    std::vector<MPoint> anchors;
};

Picture pictureOf(MRhombus* r)
{
    Picture p;
    MPoint const o = r->getPoint(1);
    for (int i = 1; i <= 4; ++i)
        p.vertices.emplace_back(r->getPoint(i).x - o.x, r->getPoint(i).y - o.y);
    std::unique_ptr<CObList> labels(r->getAllLabels());
    for (void* pos = labels->GetHeadPosition(); pos;) {
        auto* label = static_cast<MLabel*>(labels->GetNext(pos));
        p.texts.push_back(label->dvDescribe(1).data());
        p.anchors.emplace_back(label->getAnchor().x - o.x, label->getAnchor().y - o.y);
    }
    return p;
}

void expectSamePoints(std::vector<MPoint> const& a, std::vector<MPoint> const& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-6) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-6) << i;
    }
}

double largestGap(std::vector<MPoint> const& a, std::vector<MPoint> const& b)
{
    double gap = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        gap = std::max(gap, dist(a[i], b[i]));
    return gap;
}

MRhombus* copyAt(MRotateScaleLabelDemo& demo, int i)
{
    return dynamic_cast<MRhombus*>(demo.shape()->getElement(i));
}

// Moves the slider as a drag does, so the slot runs through its by-name
// connection; the slider announces the move before its value changes.
void drag(QSlider* slider, int value)
{
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
}

} // namespace

TEST(RotateScaleLabelDemo, BothCopiesFollowTheSliders)
{
    std::srand(2024);
    MRotateScaleLabelDemo demo;
    Ui_MRotateScaleLabelDemo* ui = demo.form();
    EXPECT_EQ(ui->scaleSlider->value(), 100);
    EXPECT_EQ(ui->rotationSlider->value(), 0);
    EXPECT_EQ(demo.letters().GetLength(), 4);
    EXPECT_EQ(ui->widgetGroup->getPrintableWidget()->object(), demo.shape());
    EXPECT_TRUE(ui->widgetGroup->getPrintableWidget()->isUserDragEnabled());
    EXPECT_TRUE(ui->widgetGroup->getPrintableWidget()->isUserDragZoom());
    EXPECT_TRUE(ui->widgetGroup->getPrintableWidget()->isUserBoundingBox());

    // At the start both copies are the same labelled figure, side by side.
    ASSERT_EQ(demo.shape()->count(), 2);
    MRhombus* left = copyAt(demo, 0);
    MRhombus* right = copyAt(demo, 1);
    ASSERT_TRUE(left && right);
    Picture const l0 = pictureOf(left), r0 = pictureOf(right);
    expectSamePoints(l0.vertices, r0.vertices);
    expectSamePoints(l0.anchors, r0.anchors);
    EXPECT_EQ(l0.texts, r0.texts);
    // Four vertex letters and four angle measures.
    EXPECT_EQ(l0.texts.size(), 8u);
    CRect const lr = left->getOutputRect(CPoint(0, 0)), rr = right->getOutputRect(CPoint(0, 0));
    EXPECT_NEAR(rr.left - lr.right, 180, 2);
    CRect const all = demo.shape()->getOutputRect(CPoint(0, 0));
    EXPECT_GE(all.left, -1);
    EXPECT_LE(all.top, 1);
    QByteArray const first = storedBytes(*demo.shape());
    double const side = demo.baseRhombus()->getSideLength();

    // Turned and scaled: the same rhombus twice, labels placed differently.
    drag(ui->rotationSlider, 37);
    drag(ui->scaleSlider, 150);
    ASSERT_EQ(demo.shape()->count(), 2);
    left = copyAt(demo, 0);
    right = copyAt(demo, 1);
    Picture const l1 = pictureOf(left), r1 = pictureOf(right);
    expectSamePoints(l1.vertices, r1.vertices);
    EXPECT_NEAR(left->getSideLength(), 1.5 * side, 1e-6);
    MRhombus expected(*demo.baseRhombus());
    expected.rotate(expected.getCenter(), 37);
    expected.scale(1.5);
    expectSamePoints(l1.vertices, pictureOf(&expected).vertices);
    EXPECT_EQ(l1.texts, r1.texts);
    EXPECT_GT(largestGap(l1.anchors, r1.anchors), 5);
    // The left copy's labels went round with it.
    MRhombus carried(*demo.baseRhombus());
    carried.labelAllAnglesWithMeasures(1.0, 1);
    carried.labelAllPoints(demo.letters().data(), CString(), 9, 30);
    carried.rotate(carried.getCenter(), 37);
    carried.scale(1.5);
    expectSamePoints(l1.anchors, pictureOf(&carried).anchors);
    grabBothSchemes(&demo, "MRotateScaleLabelDemo-turned");

    // Scale 1 is a hundredth, 1000 ten times the start; moves do not add up.
    drag(ui->scaleSlider, 1);
    EXPECT_NEAR(copyAt(demo, 0)->getSideLength(), side / 100, 1e-6);
    EXPECT_NEAR(copyAt(demo, 1)->getSideLength(), side / 100, 1e-6);
    drag(ui->scaleSlider, 1000);
    EXPECT_NEAR(copyAt(demo, 1)->getSideLength(), side * 10, 1e-6);
    drag(ui->rotationSlider, -360);
    drag(ui->rotationSlider, 360);
    EXPECT_EQ(demo.shape()->count(), 2);

    // Going back restores the first picture exactly.
    drag(ui->rotationSlider, 0);
    drag(ui->scaleSlider, 100);
    EXPECT_EQ(storedBytes(*demo.shape()), first);

    grabBothSchemes(&demo, "MRotateScaleLabelDemo");
}

TEST(RotateScaleLabelDemo, OkAndCancelClose)
{
    for (auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        MRotateScaleLabelDemo demo;
        demo.show();
        demo.form()->buttonBox->button(button)->click();
        EXPECT_FALSE(demo.isVisible());
        EXPECT_EQ(demo.result(), button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

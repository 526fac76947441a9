// Evaluation notation layout: what holds while its limits cannot be built.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "foundation/CRect.h"
#include "math/MEvaluation.h"
#include "math/MExpression.h"
#include "output/DvPainter.h"
#include "output/LogicalUnits.h"
#include "output/TypesetFonts.h"

TEST(EvaluationLayout, InvalidEvaluationDrawsItsErrorTextInRed)
{
    MEvaluation ev;
    EXPECT_FALSE(ev.isValid());
    EXPECT_STREQ(ev.print().data(), "Invalid Evaluation");
    EXPECT_FALSE(ev.canGetForMathJax(MMathJax::Type(0)));
    EXPECT_FALSE(ev.canGetForMathJax(MMathJax::Type(1)));

    QImage image(1600, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MExpression node(ev);
    {
        DvPainter p(&image);
        prepareOutputPD(&p, 0, 2.0);

        CPoint at(600, -3000);
        MTextSize const measured = node.PDOutput(&p, at, setBaseFont(), 0, 0, 0, 1, 0);
        EXPECT_GT(measured.width(), 0);
        EXPECT_GT(measured.height(), 0);
        EXPECT_EQ(at, CPoint(600, -3000));

        node.resetSizeData();
        MTextSize const drawn = node.PDOutput(&p, at, setBaseFont(), 0, 0, 0, 0, 0);
        EXPECT_EQ(drawn.width(), measured.width());
        EXPECT_EQ(at.x, 600 + measured.width());
    }

    int red = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor const c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            (c.red() > 200 && c.green() < 60 && c.blue() < 60 ? red : other)++;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_LT(other, red);
}

// The display widgets: a question drawn exactly in its ink, the stacked
// preview, a math list placed by its alignment bits, the presentation panel
// with directions and ruled lines, and the heading strip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>

#include <memory>

#include "app/ColorScheme.h"
#include "app/MGlobalObject.h"
#include "common/RecordingSink.h"
#include "common/RunTestGenerator.h"
#include "document/MHeading.h"
#include "generator/MQuestion.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "ui/views/MHeadingWidget.h"
#include "ui/views/MMathListWidget.h"
#include "ui/views/MPresentationViewWidget.h"
#include "ui/views/MPreviewWidget.h"
#include "ui/views/MQuestionWidget.h"

namespace {

// First and last rows that hold a pixel other than the corner's, or -1.
std::pair<int, int> inkRows(QImage const& image)
{
    QRgb const background = image.pixel(image.width() - 1, image.height() - 1);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
            }
    return {first, last};
}

QList<SinkCall> linesOf(RecordingSink const& sink, QColor const& color)
{
    QList<SinkCall> out;
    for (SinkCall const& c : sink.calls)
        if (c.op == QLatin1String("drawLine") && c.pen.color() == color)
            out.append(c);
    return out;
}

// The sink keeps points with y growing downward; this gives them back in
// logical units, y growing upward.
QPointF firstTextAt(RecordingSink const& sink, QString const& text)
{
    for (SinkCall const& c : sink.calls)
        if (c.op == QLatin1String("drawTextPoint") && c.text.contains(text))
            return QPointF(c.point.x(), -c.point.y());
    ADD_FAILURE() << "no text " << text.toStdString();
    return {};
}

} // namespace

TEST(QuestionWidget, IsTheSizeOfItsInk)
{
    MQuestionWidget empty;
    EXPECT_EQ(empty.sizeHint(), QSize(0, 0));
    EXPECT_EQ(empty.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    struct Case
    {
        int zoom;
        int padding;
    };
    for (Case c : {Case{100, 2}, {120, 2}, {125, 3}, {25, 1}, {300, 6}}) {
        MQuestionWidget w;
        w.setZoom(c.zoom);
        EXPECT_EQ(w.topPadding(), c.padding) << c.zoom;
    }

    std::unique_ptr<MQuestion> q(makeRunTestQuestion(42));
    q->setQuestionNum(3);
    MQuestionWidget widget;
    widget.setZoom(150);
    widget.setQuestion(q.get());
    CRect const ink = q->getTrueOutputRect(150, false);
    EXPECT_EQ(widget.sizeHint(), QSize(ink.right - ink.left + 1, ink.bottom - ink.top + 1 + widget.topPadding()));
    widget.resize(widget.sizeHint());
    auto const [first, last] = inkRows(widget.grab().toImage());
    EXPECT_EQ(first, widget.topPadding());
    EXPECT_LT(last, widget.height());

    widget.setQuestion(nullptr);
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
}

TEST(PreviewWidget, StacksWidgetsAndSizesTheFirstOnes)
{
    MPreviewWidget preview;
    EXPECT_EQ(preview.sizeQuestions(0), QSize(20, 18));
    std::unique_ptr<MQuestion> q1(makeRunTestQuestion(1));
    std::unique_ptr<MQuestion> q2(makeRunTestQuestion(22222));
    auto* a = new MQuestionWidget;
    auto* b = new MQuestionWidget;
    preview.addWidget(a);
    preview.addWidget(b);
    preview.addWidget(a);
    EXPECT_EQ(preview.questionWidgets().size(), 2);
    preview.setQuestion(0, q1.get());
    preview.setQuestion(1, q2.get());
    preview.setQuestion(2, q1.get());
    preview.setQuestion(-1, q1.get());
    EXPECT_EQ(a->question(), q1.get());
    EXPECT_EQ(b->question(), q2.get());

    QSize const ha = a->sizeHint();
    QSize const hb = b->sizeHint();
    // Margins 10, 8, 10, 10 and spacing 8; the bottom margin only once
    // every widget counts.
    EXPECT_EQ(preview.sizeQuestions(0), QSize(20, 8));
    EXPECT_EQ(preview.sizeQuestions(1), QSize(20 + ha.width(), 8 + ha.height()));
    EXPECT_EQ(preview.sizeQuestions(2), QSize(20 + std::max(ha.width(), hb.width()), 8 + ha.height() + 8 + hb.height() + 10));
    EXPECT_EQ(preview.frameShape(), QFrame::StyledPanel);
}

TEST(MathListWidget, AlignmentBitsPlaceTheList)
{
    MMathListWidget widget;
    MMathList list;
    list.parseString("Solve [x+1=2].", 100000, nullptr);
    widget.setList(list);
    widget.setPadding(10);
    int const w = 400;
    int const h = 200;

    auto placed = [&](int bits) {
        widget.setAlignment(bits);
        RecordingSink sink;
        DvPainter painter(&sink, w, h);
        widget.paintInto(painter, w, h);
        return firstTextAt(sink, "Solve");
    };
    QPointF const corner = placed(0);
    // Logical units: 15 a pixel at 100 %.
    MTextSize const size = MMathList(list).getSize();
    double const W = w * 15;
    double const H = h * 15;
    double const pad = 150;
    struct Case
    {
        int bits;
        double dx;
        double dy;
    };
    for (Case c : {Case{1, pad, 0}, {9, pad, -pad}, {2, W - pad - size.width(), 0}, {1 | 4, (W - size.width()) / 2, 0},
                   {2 | 4, (W - size.width()) / 2, 0}, {0x20, 0, -H + pad + size.height()},
                   {0x40 | 8, 0, (-H + size.height()) / 2}, {0x10, 0, 0}}) {
        QPointF const at = placed(c.bits);
        EXPECT_NEAR(at.x() - corner.x(), c.dx, 1.0) << c.bits;
        EXPECT_NEAR(at.y() - corner.y(), c.dy, 1.0) << c.bits;
    }
    EXPECT_EQ(widget.sizeHint(), QSize(int(std::lround(size.width() / 15.0)) + 20,
                                       int(std::lround(size.height() / 15.0)) + 20));
}

TEST(PresentationViewWidget, DirectionsStand500AboveTheQuestion)
{
    std::unique_ptr<MQuestion> q(makeRunTestQuestion(7));
    q->setQuestionNum(1);
    MPresentationViewWidget widget;
    widget.setQuestion(q.get());
    int const w = 800;
    int const h = 600;
    auto draw = [&](RecordingSink& sink) {
        DvPainter painter(&sink, w, h);
        widget.paintInto(painter, w, h);
    };
    RecordingSink plain;
    draw(plain);
    widget.setDirections("Simplify each expression.");
    RecordingSink directed;
    draw(directed);

    MMathList directions;
    {
        RecordingSink scratch;
        DvPainter painter(&scratch, w, h);
        prepareOutputPD(&painter, 0, 1.0);
        directions.parseString("Simplify each expression.", w * 15, &painter);
    }
    double const dropped = firstTextAt(plain, "7").y() - firstTextAt(directed, "7").y();
    EXPECT_NEAR(dropped, directions.getSize().height() + 500, 1.0);
    EXPECT_TRUE(linesOf(directed, QColor(0, 0, 255)).isEmpty());

    // Without a question nothing is drawn.
    MPresentationViewWidget none;
    RecordingSink nothing;
    DvPainter painter(&nothing, w, h);
    none.paintInto(painter, w, h);
    EXPECT_TRUE(nothing.calls.isEmpty());
}

TEST(PresentationViewWidget, RuledLinesBelowAndBesideATallQuestion)
{
    int const w = 800;
    int const h = 600;
    struct Case
    {
        int trailing;
        bool beside;
    };
    for (Case c : {Case{0, false}, {3000, true}}) {
        std::unique_ptr<MQuestion> q(makeRunTestQuestion(5));
        q->spaceTrailing = c.trailing;
        MPresentationViewWidget widget;
        widget.setQuestion(q.get());
        widget.showLines(1);
        RecordingSink sink;
        DvPainter painter(&sink, w, h);
        widget.paintInto(painter, w, h);
        QList<SinkCall> const lines = linesOf(sink, QColor(0, 0, 255));
        ASSERT_FALSE(lines.isEmpty()) << c.trailing;
        QList<double> full;
        int besideCount = 0;
        for (SinkCall const& l : lines) {
            EXPECT_EQ(l.pen.width(), 4);
            EXPECT_DOUBLE_EQ(l.line.y1(), l.line.y2());
            EXPECT_DOUBLE_EQ(l.line.x2(), w * 15);
            if (l.line.x1() == 0)
                full.append(l.line.y1());
            else
                ++besideCount;
        }
        ASSERT_FALSE(full.isEmpty());
        for (int i = 1; i < full.size(); ++i)
            EXPECT_DOUBLE_EQ(full[i - 1] - full[i], 650);
        EXPECT_GE(full.last(), -h * 15);
        EXPECT_LT(full.last() - 650, -h * 15);
        EXPECT_EQ(besideCount > 0, c.beside) << c.trailing;
    }
}

TEST(HeadingWidget, PageStripAtPrintedSize)
{
    g.m_doc.init();
    MHeadingWidget widget;
    int const pageWidth = int(std::lround(g.m_doc.getPhysicalPageSize().cx / 15.0));
    EXPECT_EQ(widget.sizeHint(), QSize(pageWidth + 48, 240));
    EXPECT_EQ(widget.minimumSizeHint(), widget.sizeHint());

    MHeading heading;
    heading.init();
    heading.title = "Quiz";
    widget.setHeading(&heading);
    QSize const size = widget.sizeHint() + QSize(0, 40);
    widget.resize(size);
    for (auto [scheme, paper] : {std::pair{MColorScheme::Light, QColor(Qt::white)},
                                 std::pair{MColorScheme::Dark, QColor(240, 240, 240)}}) {
        applyApplicationColorScheme(scheme);
        QApplication::processEvents();
        QImage const image = widget.grab().toImage();
        // A bare spot of the page, and the gradient beside it.
        EXPECT_EQ(QColor(image.pixel(size.width() / 2, 24 + widget.sizeHint().height() - 5)), paper);
        QColor const side(image.pixel(2, 2));
        EXPECT_EQ(side.red() < 100, scheme == MColorScheme::Dark);
    }
    applyApplicationColorScheme(MColorScheme::Unknown);
    QApplication::processEvents();
}

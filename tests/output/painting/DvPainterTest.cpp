#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QSvgGenerator>

#include "common/RecordingSink.h"
#include "common/TestPaths.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

namespace {

void expectSameTransform(QTransform const& a, QTransform const& b)
{
    EXPECT_NEAR(a.m11(), b.m11(), 1e-9);
    EXPECT_NEAR(a.m12(), b.m12(), 1e-9);
    EXPECT_NEAR(a.m21(), b.m21(), 1e-9);
    EXPECT_NEAR(a.m22(), b.m22(), 1e-9);
    EXPECT_NEAR(a.dx(), b.dx(), 1e-6);
    EXPECT_NEAR(a.dy(), b.dy(), 1e-6);
}

} // namespace

TEST(DvPainter, SinkFacadeWithoutSinkDrawsNothingAndAnswersQueries)
{
    DvPainter p(nullptr, 1, 1);
    p.drawLine(QLineF(0, 0, 10, 10));
    p.drawRect(QRectF(0, 0, 5, 5));
    p.drawText(QPointF(0, 0), "x");
    QImage img(3, 3, QImage::Format_ARGB32);
    p.drawImage(0, 0, img);
    EXPECT_EQ(p.qpainter(), nullptr);
    EXPECT_EQ(p.device(), nullptr);
    EXPECT_EQ(p.logicalDpiX(), 96);
    EXPECT_EQ(p.logicalDpiY(), 96);
    EXPECT_EQ(p.deviceKind(), 3);
    EXPECT_FALSE(p.newPage());
    QFont f(QStringLiteral("dravo-zephra-1"));
    f.setPixelSize(240);
    p.setFont(f);
    DvTextMetrics const fm = p.fontMetrics();
    EXPECT_TRUE(fm.usesBuiltInMetrics());
    EXPECT_EQ(fm.horizontalAdvance("AV"), DvFontMetrics(f).horizontalAdvance("AV"));
    EXPECT_EQ(fm.height(), fm.ascent() + fm.descent() + 1);
}

TEST(DvPainter, DeviceKinds)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    EXPECT_EQ(DvPainter(&image).deviceKind(), 2);
    QPixmap pixmap(10, 10);
    EXPECT_EQ(DvPainter(&pixmap).deviceKind(), 2);
    EXPECT_EQ(DvPainter(DvPainter::MeasureTag{}).deviceKind(), 2);
    QBuffer svgBuffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&svgBuffer);
    svg.setSize(QSize(10, 10));
    EXPECT_EQ(DvPainter(&svg).deviceKind(), 3);
    QPdfWriter pdf(dvTestOutputDir("painter") + "/kind.pdf");
    EXPECT_EQ(DvPainter(&pdf).deviceKind(), 4);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dvTestOutputDir("painter") + "/kind-printer.pdf");
    EXPECT_EQ(DvPainter(&printer).deviceKind(), 5);
    RecordingSink sink;
    EXPECT_EQ(DvPainter(&sink, 1, 1).deviceKind(), 3);
}

TEST(DvPainter, DeviceFacadeUsesTheQPainterState)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    DvPainter p(&image);
    ASSERT_NE(p.qpainter(), nullptr);
    EXPECT_EQ(p.device(), &image);
    p.setPen(QColor(Qt::red));
    EXPECT_EQ(p.qpainter()->pen().color(), QColor(Qt::red));
    EXPECT_EQ(p.qpainter()->pen().style(), Qt::SolidLine);
    p.setBrush(Qt::Dense3Pattern);
    EXPECT_EQ(p.qpainter()->brush().style(), Qt::Dense3Pattern);
    p.setWindow(QRect(0, 0, 100, 100));
    EXPECT_EQ(p.qpainter()->window(), QRect(0, 0, 100, 100));
    EXPECT_FALSE(p.fontMetrics().usesBuiltInMetrics());
    // Painting on an image has no pages.
    EXPECT_FALSE(p.newPage());
}

TEST(DvPainter, OwnTransformComposesLikeQPainter)
{
    QImage image(50, 50, QImage::Format_ARGB32);
    DvPainter device(&image);
    RecordingSink sink;
    DvPainter own(&sink, 1, 1);
    for (DvPainter* p : {&device, &own}) {
        p->setWindow(QRect(0, 0, 144000, -144000));
        p->setViewport(QRect(3, 5, 9600, 9600));
        p->translate(100, -50);
        p->scale(2, -0.5);
        p->rotate(30);
        p->translate(QPointF(7, 11));
        p->setTransform(QTransform::fromTranslate(1, 2), true);
    }
    expectSameTransform(own.combinedTransform(), device.combinedTransform());
    expectSameTransform(own.transform(), device.transform());
}

TEST(DvPainter, CombinedTransformOfAPreparedSinkFacade)
{
    for (double zoom : {1.0, 1.5}) {
        DvPainter p(nullptr, 1, 1);
        prepareOutputPD(&p, 0, zoom);
        QTransform const t = p.combinedTransform();
        EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(0, 0));
        QPointF const q = t.map(QPointF(1440, -1440));
        EXPECT_NEAR(q.x(), 96 * zoom, 1e-9);
        EXPECT_NEAR(q.y(), 96 * zoom, 1e-9);
    }
}

TEST(DvPainter, ZeroWidthWindowLeavesTheWorldTransform)
{
    DvPainter p(nullptr, 1, 1);
    p.setWindow(QRect(0, 0, 0, 100));
    p.setViewport(QRect(0, 0, 500, 500));
    p.translate(4, 5);
    EXPECT_EQ(p.combinedTransform(), QTransform::fromTranslate(4, 5));
}

TEST(DvPainter, SaveRestoreOfTheOwnState)
{
    DvPainter p(nullptr, 10, 10);
    p.setPen(QColor(Qt::blue));
    p.restore();   // nothing saved: nothing changes
    EXPECT_EQ(p.pen().color(), QColor(Qt::blue));
    EXPECT_EQ(p.window(), QRect(0, 0, 10, 10));

    p.save();
    p.setPen(QColor(Qt::green));
    p.setBrush(QBrush(Qt::red));
    QFont f(QStringLiteral("Arimo"));
    f.setPixelSize(99);
    p.setFont(f);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.translate(3, 3);
    p.setWindow(QRect(1, 2, 3, 4));
    p.setViewport(QRect(5, 6, 7, 8));
    p.restore();
    EXPECT_EQ(p.pen().color(), QColor(Qt::blue));
    EXPECT_EQ(p.brush().style(), Qt::NoBrush);
    EXPECT_NE(p.font().pixelSize(), 99);
    EXPECT_EQ(p.backgroundMode(), Qt::TransparentMode);
    EXPECT_TRUE(p.transform().isIdentity());
    EXPECT_EQ(p.window(), QRect(0, 0, 10, 10));
    EXPECT_EQ(p.viewport(), QRect(0, 0, 10, 10));
}

TEST(DvPainter, ResetTransformMakesWindowAndViewportCoincide)
{
    DvPainter p(nullptr, 1, 1);
    p.setWindow(QRect(0, 0, 144000, -144000));
    p.setViewport(QRect(10, 20, 300, 400));
    p.rotate(45);
    p.resetTransform();
    EXPECT_TRUE(p.transform().isIdentity());
    EXPECT_EQ(p.window(), QRect(QPoint(0, 0), QPoint(309, 419)));
    EXPECT_EQ(p.viewport(), p.window());
    EXPECT_TRUE(p.combinedTransform().isIdentity());
}

TEST(DvPainter, EveryDrawingCallReachesTheSink)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    p.setPen(QColor(Qt::red));
    QPointF const pts[] = {{0, 0}, {1, 1}, {2, 0}};
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, 4, 4));
    p.drawLine(QLineF(1, 2, 3, 4));
    p.drawRect(QRectF(1, 2, 3, 4));
    p.drawRoundedRect(QRectF(1, 2, 3, 4), 5, 6);
    p.fillRect(QRectF(1, 2, 3, 4), QBrush(Qt::green));
    p.drawEllipse(QRectF(1, 2, 3, 4));
    p.drawArc(QRectF(1, 2, 3, 4), 160, 320);
    p.drawPolyline(pts, 3);
    p.drawPolygon(pts, 3, Qt::WindingFill);
    p.drawPath(path);
    p.fillPath(path, QBrush(Qt::blue));
    p.strokePath(path, QPen(Qt::yellow));
    p.drawText(QPointF(5, 6), "abc");
    p.drawText(QRect(1, 2, 30, 40), Qt::AlignRight, "def");
    p.drawForeignSvg(QRectF(0, 0, 9, 9), QByteArray("<svg/>"), "star");
    EXPECT_TRUE(p.newPage());

    QStringList ops;
    for (SinkCall const& c : sink.calls) {
        ops << c.op;
        EXPECT_EQ(c.painter, &p);
        EXPECT_EQ(c.pen.color(), QColor(Qt::red));
    }
    EXPECT_EQ(ops, QStringList({"drawLine", "drawRect", "drawRoundedRect", "fillRect", "drawEllipse",
                                "drawArc", "drawPolyline", "drawPolygon", "drawPath", "fillPath",
                                "strokePath", "drawTextPoint", "drawTextRect", "drawForeignSvg",
                                "newPage"}));
    EXPECT_EQ(sink.calls[2].x, 5);
    EXPECT_EQ(sink.calls[3].argBrush.color(), QColor(Qt::green));
    EXPECT_EQ(sink.calls[5].a, 160);
    EXPECT_EQ(sink.calls[5].b, 320);
    EXPECT_EQ(sink.calls[6].polygon.size(), 3);
    EXPECT_EQ(sink.calls[7].a, 1);
    EXPECT_EQ(sink.calls[10].argPen.color(), QColor(Qt::yellow));
    EXPECT_EQ(sink.calls[11].point, QPointF(5, 6));
    EXPECT_EQ(sink.calls[12].rect, QRectF(1, 2, 30, 40));
    EXPECT_EQ(sink.calls[12].flags, int(Qt::AlignRight));
    EXPECT_STREQ(sink.calls[13].stem, "star");
    EXPECT_EQ(sink.calls[13].bytes, QByteArray("<svg/>"));
}

TEST(DvPainter, DrawImageSendsTheRemainingImageForNegativeSizes)
{
    RecordingSink sink;
    DvPainter p(&sink, 1, 1);
    QImage img(40, 30, QImage::Format_ARGB32);
    p.drawImage(5, 6, img, 10, 4);
    ASSERT_EQ(sink.count("drawImage"), 1);
    EXPECT_EQ(sink.calls[0].rect, QRectF(5, 6, 30, 26));
    EXPECT_EQ(sink.calls[0].source, QRectF(10, 4, 30, 26));
    p.drawImage(0, 0, img, 1, 2, 3, 4);
    EXPECT_EQ(sink.calls[1].rect, QRectF(0, 0, 3, 4));
    EXPECT_EQ(sink.calls[1].source, QRectF(1, 2, 3, 4));
}

TEST(DvPainter, DrawImageOnTheDevice)
{
    QImage src(4, 4, QImage::Format_ARGB32);
    src.fill(Qt::red);
    src.setPixelColor(3, 3, Qt::blue);
    QImage dst(10, 10, QImage::Format_ARGB32);
    dst.fill(Qt::white);
    {
        DvPainter p(&dst);
        p.drawImage(1, 1, src);
        p.drawImage(6, 6, src, 3, 3, 1, 1);
    }
    EXPECT_EQ(dst.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(dst.pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(dst.pixelColor(6, 6), QColor(Qt::blue));
    EXPECT_EQ(dst.pixelColor(7, 7), QColor(Qt::white));
}

TEST(DvPainter, TextRectPlacement)
{
    DvPainter p(nullptr, 1, 1);
    QFont f(QStringLiteral("dravo-zephra-1"));
    f.setPixelSize(100);
    p.setFont(f);
    DvTextMetrics const fm = p.fontMetrics();
    int const w = fm.horizontalAdvance("Hello");
    ASSERT_GT(w, 0);
    QRectF const r(10, 20, 400, 300);
    EXPECT_EQ(dvTextRectOrigin(p, r, 0, "Hello"), QPointF(10, 20 + fm.ascent()));
    EXPECT_EQ(dvTextRectOrigin(p, r, Qt::AlignRight | Qt::AlignBottom, "Hello"),
              QPointF(410 - w, 320 - fm.descent()));
    QPointF const c = dvTextRectOrigin(p, r, Qt::AlignCenter, "Hello");
    EXPECT_DOUBLE_EQ(c.x(), 10 + (400 - w) * 0.5);
    EXPECT_DOUBLE_EQ(c.y(), 20 + (300 - (fm.ascent() + fm.descent() + 1)) * 0.5 + fm.ascent());
    // Centred in a rectangle narrower than the text: starts left of it.
    EXPECT_LT(dvTextRectOrigin(p, QRectF(10, 20, 5, 5), Qt::AlignHCenter, "Hello").x(), 10);
}

TEST(DvPainter, TextWidthOfAHugeFontStaysInRange)
{
    // A damaged file can ask for any size; the sum of advances must not wrap.
    QFont font(QStringLiteral("dravo-zephra-1"));
    font.setPixelSize(1 << 20);
    QString const text(20000, QLatin1Char('W'));
    int const width = DvTextMetrics(font).horizontalAdvance(text);
    EXPECT_GT(width, 0);
}

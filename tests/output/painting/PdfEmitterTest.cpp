// The PDF writer's pages: the operators each drawing call writes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>

#include <cmath>

#include "output/painting/DvFontMetrics.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvPdfEmitter.h"
#include "output/painting/DvSvgAssets.h"

namespace {

// A writer with one open page and a painter whose transform is the identity.
struct Page
{
    DvPdfEmitter e;
    std::unique_ptr<DvPainter> p;
    qsizetype prologue = 0;

    Page()
    {
        e.beginDocument();
        e.beginPage(100, 100, 0, 0);
        prologue = e.pages().first().content.size();
        p = std::make_unique<DvPainter>(&e, 100, 100);
    }
    // What the calls since the prologue wrote.
    std::string written() const { return e.pages().last().content.mid(prologue).toStdString(); }
};

QPen pen(int width, Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, cap, join);
}

TEST(PdfPages, Numbers)
{
    std::pair<double, char const*> const cases[] = {
        {3, "3"}, {1.5, "1.5"}, {0.33333, "0.3333"}, {-0.00001, "0"}, {-2.5, "-2.5"}, {100, "100"}, {0.00005, "0.0001"},
    };
    for (auto const& [v, text] : cases)
        EXPECT_EQ(DvPdfEmitter::num(v).toStdString(), text) << v;
    EXPECT_EQ(DvPdfEmitter::numHi(0.0666666666).toStdString(), "0.06666667");
    EXPECT_EQ(DvPdfEmitter::matrixOp(QTransform(1, 0, 0, -1, 2.5, 0)).toStdString(), "1 0 0 -1 2.5 0 cm\n");
}

TEST(PdfPages, PrologueAndPages)
{
    DvPdfEmitter e;
    e.beginDocument();
    e.beginPage(816, 1056, 0, 0);
    EXPECT_EQ(e.pages().first().content.toStdString(), "q 0.75 0 0 -0.75 0 792 cm\n");
    DvPainter p(&e, 816, 1056);
    p.newPage();
    ASSERT_EQ(e.pages().size(), 2);
    EXPECT_EQ(e.pages().first().content.toStdString(), "q 0.75 0 0 -0.75 0 792 cm\nQ\n");
    // A page still open is closed when the next begins.
    e.beginPage(100, 200, 10, 20);
    EXPECT_EQ(e.pages().at(1).content.toStdString(), "q 0.75 0 0 -0.75 0 792 cm\nQ\n");
    EXPECT_EQ(e.pages().last().content.toStdString(), "q 0.75 0 0 -0.75 7.5 135 cm\n");
    e.endPage();

    // No open page: newPage does nothing and drawing is dropped.
    p.newPage();
    p.setPen(pen(1));
    p.drawLine(QLineF(0, 0, 1, 1));
    EXPECT_EQ(e.pages().size(), 3);
    EXPECT_EQ(e.pages().last().content.toStdString(), "q 0.75 0 0 -0.75 7.5 135 cm\nQ\n");
}

TEST(PdfPages, ShapeOperators)
{
    Page t;
    t.p->setPen(pen(2));
    t.p->drawLine(QLineF(10, 20, 30, 40));
    EXPECT_EQ(t.written(), "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n2 w\n0 J\n0 j\n10 20 m\n30 40 l\nS\nQ\n");

    Page r;
    r.p->setPen(QPen(Qt::NoPen));
    r.p->setBrush(QColor(255, 0, 0));
    r.p->drawRect(QRectF(1, 2, 3, 4));
    EXPECT_EQ(r.written(), "q\n1 0 0 1 0 0 cm\n1 0 0 rg\n1 2 3 4 re\nf\nQ\n");

    // A closed subpath ends in h; the path's own even-odd rule gives B*.
    Page c;
    c.p->setPen(pen(1, Qt::RoundCap, Qt::RoundJoin));
    c.p->setBrush(QColor(0, 0, 255));
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.lineTo(10, 10);
    path.closeSubpath();
    c.p->drawPath(path);
    EXPECT_EQ(c.written(), "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n1 J\n1 j\n0 0 1 rg\n0 0 m\n10 0 l\n10 10 l\nh\nB*\nQ\n");

    // A polygon always closes; the winding rule gives plain B.
    Page g;
    g.p->setPen(pen(1, Qt::SquareCap, Qt::BevelJoin));
    g.p->setBrush(Qt::black);
    QPointF const pts[] = {{0, 0}, {5, 0}, {5, 5}};
    g.p->drawPolygon(pts, 3, Qt::WindingFill);
    EXPECT_EQ(g.written(), "q\n1 0 0 1 0 0 cm\n0 0 0 RG\n1 w\n2 J\n2 j\n0 0 0 rg\n0 0 m\n5 0 l\n5 5 l\nh\nB\nQ\n");

    // Brush only with the even-odd rule.
    Page f;
    QPainterPath evenOdd;
    evenOdd.addRect(0, 0, 1, 1);
    f.p->fillPath(evenOdd, Qt::black);
    EXPECT_EQ(f.written().substr(f.written().size() - 5), "f*\nQ\n");

    // Neither pen nor brush, or no points: nothing.
    Page n;
    n.p->setPen(QPen(Qt::NoPen));
    n.p->setBrush(Qt::NoBrush);
    n.p->drawRect(QRectF(0, 0, 1, 1));
    n.p->setPen(pen(1));
    n.p->drawPolyline(pts, 0);
    n.p->setBrush(Qt::black);
    n.p->drawPolygon(pts, 0);
    EXPECT_EQ(n.written(), "");
}

TEST(PdfPages, StrokeWidthsAndDashes)
{
    Page t;
    t.p->scale(20, 20);
    t.p->setPen(pen(0));
    t.p->drawLine(QLineF(0, 0, 1, 0));
    EXPECT_NE(t.written().find("\n0.05 w\n"), std::string::npos) << t.written();

    Page d;
    QPen dashed = pen(2);
    dashed.setDashPattern({4, 2});
    d.p->setPen(dashed);
    d.p->drawLine(QLineF(0, 0, 1, 0));
    EXPECT_NE(d.written().find("\n[8 4] 0 d\n"), std::string::npos) << d.written();
}

TEST(PdfPages, AlphaStatesAreShared)
{
    Page t;
    t.p->setPen(QPen(Qt::NoPen));
    t.p->setBrush(QColor(0, 0, 0, 128));
    t.p->drawRect(QRectF(0, 0, 1, 1));
    t.p->drawRect(QRectF(2, 0, 1, 1));
    t.p->setBrush(QColor(0, 0, 0));
    t.p->drawRect(QRectF(4, 0, 1, 1));
    t.p->setPen(QPen(QColor(0, 0, 0, 64), 1));
    t.p->drawRect(QRectF(6, 0, 1, 1));
    ASSERT_EQ(t.e.alphaStates().size(), 2);
    EXPECT_EQ(t.e.alphaStates().at(0), qMakePair(255, 128));
    EXPECT_EQ(t.e.alphaStates().at(1), qMakePair(64, 255));
    std::string const w = t.written();
    size_t const first = w.find("/GS0 gs\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(w.find("/GS0 gs\n", first + 1), std::string::npos);
    EXPECT_NE(w.find("/GS1 gs\n"), std::string::npos);
}

TEST(PdfPages, TextRuns)
{
    // At a pixel size equal to units per em the laid-out advances are the
    // nominal ones: one hex string.
    Page t;
    QFont font(QStringLiteral("Arimo"));
    font.setPixelSize(2048);
    t.p->setFont(font);
    t.p->setPen(QColor(255, 0, 0));
    t.p->drawText(QPointF(10, 20), QStringLiteral("HH"));
    DvFontMetrics const m(font);
    QByteArray const h = QByteArray::number(m.findGlyph('H')->glyphIndex, 16).rightJustified(4, '0');
    EXPECT_EQ(t.written(), "q\n1 0 0 1 0 0 cm\n1 0 0 rg\nBT\n/F0 2048 Tf\n1 0 0 -1 10 20 Tm\n[<" + h.toStdString()
            + h.toStdString() + ">] TJ\nET\nQ\n");
    EXPECT_EQ(t.e.faceGlyphs().at(0), QList<int>({m.findGlyph('H')->glyphIndex, m.findGlyph('H')->glyphIndex}));

    // Kerning moves the next glyph: a number between two hex strings.
    font.setPixelSize(240);
    t.p->setFont(font);
    ASSERT_NE(m.kern('A', 'V'), 0);
    t.p->drawText(QPointF(0, 0), QStringLiteral("AV"));
    EXPECT_NE(t.written().find("> "), std::string::npos);
    EXPECT_EQ(t.e.faces().size(), 1);

    // Translucent text: stroke alpha 255, fill alpha the pen's.
    t.p->setPen(QColor(0, 0, 0, 100));
    t.p->drawText(QPointF(0, 0), QStringLiteral("A"));
    EXPECT_TRUE(t.e.alphaStates().contains(qMakePair(255, 100)));

    // A second face, in order of first use.
    QFont symbol(QStringLiteral("Symbol Dravo"));
    symbol.setPixelSize(240);
    symbol.setBold(true);
    t.p->setFont(symbol);
    t.p->drawText(QPointF(0, 0), QStringLiteral("x"));
    ASSERT_EQ(t.e.faces().size(), 2);
    EXPECT_STREQ(t.e.faces().at(1)->family, "Symbol Dravo");
    EXPECT_NE(t.written().find("/F1 240 Tf"), std::string::npos);
}

TEST(PdfPages, TextThatCantBeShownWritesNothing)
{
    Page t;
    QFont font(QStringLiteral("Arimo"));
    font.setPixelSize(240);
    t.p->setFont(font);
    t.p->drawText(QPointF(0, 0), QString());
    t.p->drawText(QPointF(0, 0), QStringLiteral("\u200b"));
    EXPECT_EQ(t.written(), "");
}

// A family no bundled face answers to is drawn in the text face, never left
// out and never taken from the machine's fonts.
TEST(PdfPages, UnknownFamilyIsDrawnInTheTextFace)
{
    Page t;
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(240);
    t.p->setFont(font);
    t.p->drawText(QPointF(0, 0), QStringLiteral("abc"));
    ASSERT_EQ(t.e.faces().size(), 1);
    EXPECT_STREQ(t.e.faces().at(0)->family, "dravo-zephra-1");
    EXPECT_NE(t.written().find("/F0 240 Tf"), std::string::npos);
}

TEST(PdfPages, TextInARectangle)
{
    Page t;
    QFont font(QStringLiteral("Arimo"));
    font.setPixelSize(2048);
    t.p->setFont(font);
    t.p->drawText(QRect(100, 200, 3000, 4000), 0, QStringLiteral("H"));
    DvFontMetrics const m(font);
    EXPECT_NE(t.written().find("1 0 0 -1 100 " + std::to_string(200 + m.ascent()) + " Tm"), std::string::npos);
}

TEST(PdfPages, Images)
{
    Page t;
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(2, 1, QColor(40, 50, 60));
    t.p->drawImage(5, 6, image);
    t.p->drawImage(5, 6, image);
    ASSERT_EQ(t.e.images().size(), 2);
    DvPdfEmitter::PdfImage const& im = t.e.images().first();
    EXPECT_EQ(im.width, 3);
    EXPECT_EQ(im.height, 2);
    EXPECT_EQ(im.rgb, QByteArray("\x0a\x14\x1e\x0a\x14\x1e\x0a\x14\x1e\x0a\x14\x1e\x0a\x14\x1e\x28\x32\x3c", 18));
    EXPECT_TRUE(im.alpha.isEmpty());
    EXPECT_NE(t.written().find("q\n1 0 0 1 0 0 cm\n3 0 0 -2 5 8 cm\n/Im0 Do\nQ\n"), std::string::npos) << t.written();
    EXPECT_NE(t.written().find("/Im1 Do"), std::string::npos);

    // A part of the image.
    t.p->drawImage(0, 0, image, 1, 0, 2, 2);
    EXPECT_EQ(t.e.images().last().width, 2);
    EXPECT_EQ(t.e.images().last().rgb.left(3), QByteArray("\x0a\x14\x1e", 3));

    // Translucent pixels keep their alpha; an opaque image with an alpha
    // channel needs none.
    QImage translucent(2, 1, QImage::Format_ARGB32);
    translucent.setPixel(0, 0, qRgba(0, 0, 255, 255));
    translucent.setPixel(1, 0, qRgba(0, 0, 0, 0));
    t.p->drawImage(0, 0, translucent);
    EXPECT_EQ(t.e.images().last().alpha, QByteArray("\xff\x00", 2));
    QImage opaque(2, 1, QImage::Format_ARGB32);
    opaque.fill(Qt::red);
    t.p->drawImage(0, 0, opaque);
    EXPECT_TRUE(t.e.images().last().alpha.isEmpty());

    // Nothing for a null image.
    qsizetype const before = t.e.images().size();
    t.p->drawImage(0, 0, QImage());
    EXPECT_EQ(t.e.images().size(), before);
}

TEST(PdfPages, ClipArtForms)
{
    Page t;
    t.p->drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray("ignored"), "cat");
    t.p->drawForeignSvg(QRectF(10, 20, 50, 200), QByteArray(), "cat");
    ASSERT_EQ(t.e.forms().size(), 1);
    DvPdfEmitter::PdfForm const& form = t.e.forms().first();
    EXPECT_EQ(form.asset, dv_svgAssetForStem("cat"));
    EXPECT_TRUE(form.content.startsWith("0 0 0 rg\n"));
    EXPECT_TRUE(form.content.endsWith("f\n"));
    EXPECT_TRUE(form.minX >= 0 && form.minY >= 0 && form.maxX <= 100 && form.maxY <= 100);
    EXPECT_EQ(t.written(), "q\n1 0 0 1 0 0 cm\n/Fm0 Do\nQ\nq\n1 0 0 1 0 0 cm\n0.5 0 0 2 10 20 cm\n/Fm0 Do\nQ\n");

    Page n;
    n.p->drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "no-such-picture");
    n.p->drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), nullptr);
    n.p->drawForeignSvg(QRectF(0, 0, 0, 100), QByteArray(), "cat");
    EXPECT_EQ(n.written(), "");
    EXPECT_TRUE(n.e.forms().isEmpty());
}

TEST(PdfPages, NonFiniteCoordinatesNeverReachThePage)
{
    Page t;
    double const nan = std::nan("");
    t.p->setPen(pen(1));
    t.p->drawLine(QLineF(0, 0, nan, 1));
    t.p->drawRect(QRectF(0, 0, INFINITY, 1));
    QFont font(QStringLiteral("Arimo"));
    font.setPixelSize(240);
    t.p->setFont(font);
    t.p->drawText(QPointF(nan, 0), QStringLiteral("A"));
    t.p->drawForeignSvg(QRectF(0, 0, 100, 100), QByteArray(), "cat"); // fine
    QImage image(1, 1, QImage::Format_RGB32);
    t.p->save();
    t.p->scale(nan, 1);
    t.p->drawImage(0, 0, image);
    t.p->restore();
    EXPECT_EQ(t.written().find("nan"), std::string::npos);
    EXPECT_EQ(t.written().find("inf"), std::string::npos);
    EXPECT_EQ(t.written(), "q\n1 0 0 1 0 0 cm\n/Fm0 Do\nQ\n");
    EXPECT_TRUE(t.e.images().isEmpty());
    EXPECT_TRUE(t.e.faceGlyphs().isEmpty() || t.e.faceGlyphs().first().isEmpty());
    // Drawing goes on afterwards.
    t.p->drawLine(QLineF(0, 0, 1, 1));
    EXPECT_NE(t.written().find("0 0 m\n1 1 l\nS\n"), std::string::npos);
}

TEST(PdfPages, PainterOnTheWriterReportsPdf)
{
    DvPdfEmitter e;
    DvPainter p(&e, 1, 1);
    EXPECT_EQ(p.deviceKind(), 4);
    EXPECT_EQ(p.logicalDpiX(), 96);
}

} // namespace

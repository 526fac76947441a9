// Draws the pictures of the preference pages into resources/Images: the
// layout pictures (spacious and tight worksheets) and the notation samples,
// each in a light and a dark variant.
//
// Build and run from the project root:
//   c++ -std=c++20 -fPIC tools/draw_preference_pictures.cpp -o /tmp/draw_pictures \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_pictures resources/Images
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QColor const Yellow(241, 192, 32);
QColor const Blue(36, 170, 226);
QColor const Green(148, 191, 64);
QColor const Purple(191, 146, 195);

struct Box
{
    int number;
    int column;
    int row;
    QColor colour;
    bool firstOfSet;
};

// A miniature worksheet: heading, then numbered boxes on a 2-column grid.
QImage layoutPicture(QList<Box> const& boxes, bool dark)
{
    QImage image(98, 128, QImage::Format_ARGB32);
    image.fill(dark ? QColor(77, 77, 79) : Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor const ink = dark ? QColor(200, 200, 200) : QColor(120, 120, 120);
    // Heading: two title bars at the left, three write-in lines at the right.
    p.fillRect(QRectF(6, 6, 30, 3), ink);
    p.fillRect(QRectF(6, 12, 22, 4), ink);
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(56, 6 + 5 * i, 36, 1.5), ink);
    double const left = 6, top = 27, width = 41, height = 13, gapX = 4, gapY = 7;
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    for (Box const& b : boxes) {
        QRectF const r(left + b.column * (width + gapX), top + b.row * (height + gapY), width, height);
        if (b.firstOfSet)
            p.fillRect(QRectF(r.left(), r.top() - 4, width * 0.8, 1.5), b.colour.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(b.colour);
        p.drawRoundedRect(r, 2, 2);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(b.number));
    }
    return image;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QFont serif(int pixels, bool italic, bool bold = false)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

// Brackets around an italic x: kind 0 floor, 1 square, 2 double-struck.
QImage integerSample(int width, int kind, QColor const& ink)
{
    QImage image = blank(width, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    double const top = 18, bottom = 110, arm = 12;
    double const inner = kind == 2 ? 8 : 0;
    auto bracket = [&](double x, int side) {
        QPainterPath path;
        if (kind == 0) {
            path.moveTo(x, top);
            path.lineTo(x, bottom);
            path.lineTo(x + side * arm, bottom);
        } else {
            path.moveTo(x + side * (arm + inner), top);
            path.lineTo(x, top);
            path.lineTo(x, bottom);
            path.lineTo(x + side * (arm + inner), bottom);
            if (kind == 2) {
                path.moveTo(x + side * inner, top);
                path.lineTo(x + side * inner, bottom);
            }
        }
        p.drawPath(path);
    };
    bracket(5, 1);
    bracket(width - 5, -1);
    p.setFont(serif(72, true));
    p.drawText(QRectF(0, 0, width, 128), Qt::AlignCenter, QStringLiteral("x"));
    return image;
}

QImage subscriptSample(QColor const& ink)
{
    QImage image = blank(128, 117);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ink);
    p.setFont(serif(44, true));
    p.drawText(QRectF(4, 50, 34, 60), Qt::AlignCenter, QStringLiteral("n"));
    p.drawText(QRectF(92, 50, 34, 60), Qt::AlignCenter, QStringLiteral("r"));
    p.setFont(serif(96, true));
    p.drawText(QRectF(26, 0, 76, 100), Qt::AlignCenter, QStringLiteral("C"));
    return image;
}

QImage functionSample(QColor const& ink)
{
    QImage image = blank(128, 65);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ink);
    QFont italic = serif(40, true), upright = serif(40, false);
    double x = 2;
    for (auto [text, isItalic] : {std::pair{"C", true}, {"(", false}, {"n", true}, {", ", false}, {"r", true},
                                  {")", false}}) {
        QFont const& f = isItalic ? italic : upright;
        p.setFont(f);
        QString const s = QString::fromLatin1(text);
        p.drawText(QPointF(x, 46), s);
        x += QFontMetricsF(f).horizontalAdvance(s);
    }
    return image;
}

// u = <1, 9>, the u bold and upright or italic under an arrow.
QImage vectorSample(bool arrow, QColor const& ink)
{
    QImage image = blank(128, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ink);
    QFont const letter = arrow ? serif(28, true) : serif(28, false, true);
    QFont const plain = serif(28, false);
    double x = 4;
    double const base = 34;
    p.setFont(letter);
    p.drawText(QPointF(x, base), QStringLiteral("u"));
    double const uWidth = QFontMetricsF(letter).horizontalAdvance(QStringLiteral("u"));
    if (arrow) {
        QPen pen(ink, 2);
        p.setPen(pen);
        p.drawLine(QPointF(x, 6), QPointF(x + uWidth + 2, 6));
        p.drawLine(QPointF(x + uWidth + 2, 6), QPointF(x + uWidth - 3, 2));
        p.drawLine(QPointF(x + uWidth + 2, 6), QPointF(x + uWidth - 3, 10));
        p.setPen(ink);
    }
    x += uWidth + 6;
    p.setFont(plain);
    p.drawText(QPointF(x, base), QStringLiteral("="));
    x += QFontMetricsF(plain).horizontalAdvance(QStringLiteral("=")) + 6;
    QPen pen(ink, 2);
    auto angle = [&](double at, int side) {
        p.setPen(pen);
        p.drawLine(QPointF(at + side * 6, 10), QPointF(at, 24));
        p.drawLine(QPointF(at, 24), QPointF(at + side * 6, 38));
        p.setPen(ink);
    };
    angle(x, 1);
    x += 9;
    p.drawText(QPointF(x, base), QStringLiteral("1, 9"));
    x += QFontMetricsF(plain).horizontalAdvance(QStringLiteral("1, 9")) + 3;
    angle(qMin(x + 6, 124.0), -1);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QDir const out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/Images"));
    QDir().mkpath(out.path());
    // Spacious: every set starts a new row at the left.
    QList<Box> const spacious = {{1, 0, 0, Yellow, true}, {2, 1, 0, Yellow, false}, {3, 0, 1, Yellow, false},
                                 {4, 0, 2, Blue, true},   {5, 0, 3, Green, true},   {6, 0, 4, Purple, true}};
    // Tight: a set may start in the next free column.
    QList<Box> const tight = {{1, 0, 0, Yellow, true}, {2, 1, 0, Yellow, false}, {3, 0, 1, Yellow, false},
                              {4, 1, 1, Blue, true},   {5, 0, 2, Green, true},   {6, 1, 2, Purple, true}};
    int failures = 0;
    auto save = [&](QImage const& image, QString const& name) {
        if (!image.save(out.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ++failures;
        }
    };
    for (bool dark : {false, true}) {
        QString const suffix = dark ? QStringLiteral(" Dark") : QString();
        QColor const ink = dark ? Qt::white : Qt::black;
        save(layoutPicture(spacious, dark), "Layout Spacious" + suffix);
        save(layoutPicture(tight, dark), "Layout Tight" + suffix);
        save(integerSample(87, 0, ink), "Int Floor" + suffix);
        save(integerSample(73, 1, ink), "Int Bracket" + suffix);
        save(integerSample(82, 2, ink), "Int Hollow" + suffix);
        save(subscriptSample(ink), "Combinatorics Subscript" + suffix);
        save(functionSample(ink), "Combinatorics Function" + suffix);
        save(vectorSample(false, ink), "Vector Bold" + suffix);
        save(vectorSample(true, ink), "Vector Arrow" + suffix);
    }
    return failures == 0 ? 0 : 1;
}

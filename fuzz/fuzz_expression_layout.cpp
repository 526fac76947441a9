// fuzz-seeds: test_output
// fuzz-seconds: 30
// Expression layout from arbitrary text. The first byte picks the output
// options and the preferred notations, the rest is expression text. Every
// tree must measure and draw without a crash, hang or leak, the drawing pass
// must return the measured size and move the origin by its width, and the
// number and degree-mark walks must run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include "app/MGlobalObject.h"
#include "foundation/CRect.h"
#include "math/expression/MExpression.h"
#include "output/painting/DvPaintSink.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

namespace {

class NullSink : public DvPaintSink
{
public:
    void newPage(DvPainter const&) override {}
    void drawLine(DvPainter const&, QLineF const&) override {}
    void drawRect(DvPainter const&, QRectF const&) override {}
    void drawRoundedRect(DvPainter const&, QRectF const&, double, double) override {}
    void fillRect(DvPainter const&, QRectF const&, QBrush const&) override {}
    void drawEllipse(DvPainter const&, QRectF const&) override {}
    void drawArc(DvPainter const&, QRectF const&, int, int) override {}
    void drawPolyline(DvPainter const&, QPolygonF const&) override {}
    void drawPolygon(DvPainter const&, QPolygonF const&, int) override {}
    void drawPath(DvPainter const&, QPainterPath const&) override {}
    void fillPath(DvPainter const&, QPainterPath const&, QBrush const&) override {}
    void strokePath(DvPainter const&, QPainterPath const&, QPen const&) override {}
    void drawTextPoint(DvPainter const&, QPointF const&, QString const&) override {}
    void drawTextRect(DvPainter const&, QRectF const&, int, QString const&) override {}
    void drawImage(DvPainter const&, QRectF const&, QImage const&, QRectF const&) override {}
    void drawForeignSvg(DvPainter const&, QByteArray const&, QRectF const&, char const*) override
    {
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    unsigned const pick = data[0];
    std::string const text(reinterpret_cast<char const*>(data + 1), size - 1);
    MExpression e(text.c_str());
    e.setOutputOption(101 + int(pick % 3), 0);
    e.setOutputOption(201 + int((pick / 3) % 3), 0);
    e.setOutputOption(301 + int((pick / 9) % 2), 0);
    e.setOutputOption(401 + int((pick / 18) % 2), 0);
    g.m_prefs.m_greatIntStyle = MGreatestIntStyle::Type(1 + (pick / 36) % 3);
    g.m_prefs.m_combinatoricsStyle = MCombinatoricsStyle::Type((pick / 108) % 2);

    NullSink sink;
    DvPainter painter(&sink, 2000, 2000);
    prepareOutputPD(&painter, 0, 1.0);
    CPoint origin(0, 0);
    MTextSize const measured = e.PDOutput(&painter, origin, 1);
    if (origin != CPoint(0, 0))
        std::abort();
    MExpression fresh(e);
    fresh.resetSizeData();
    MTextSize const drawn = fresh.PDOutput(&painter, origin, 0);
    if (drawn != measured || origin.x != measured.width() || origin.y != 0)
        std::abort();

    e.digitsInLongestNumber();
    e.maxNumDecimalPlaces();
    if (e.addDegreesToAllNumericTerms() && !e.stripDegreesSymbolFromEverywhere())
        std::abort();
    return 0;
}

#include "services/MPellamImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdlib>

#include "foundation/CRect.h"
#include "helpers/problems/NumericUtils.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/painting/MPrintable.h"
#include "output/painting/MSvgCleaner.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/RasterTools.h"

namespace {

constexpr int kMinGap = 18;
// Ink that runs ever further out stops the widening here.
constexpr int kMaxMargin = 8192;

} // namespace

QByteArray MPellamImage::drawSVG(MPrintable& printable)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(96);
        if (auto* list = dynamic_cast<MMathList*>(&printable))
            list->resetSizeData(1);
        else if (auto* object = dynamic_cast<MMathObject*>(&printable))
            object->resetSizeData();
        DvPainter painter(&generator);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, 0);
        printable.PDOutput(&painter, origin, 0);
    }
    CRect const crop = getSvgViewport(printable, CRect(20, 20, 20, 20));
    int const width = crop.right - crop.left + 6;
    int const height = crop.bottom - crop.top + 4;
    MSvgCleaner cleaner(bytes);
    cleaner.fix();
    cleaner.optimize();
    cleaner.setSize(QSize(width, height));
    cleaner.setViewBox(QRect(crop.left - 2, crop.top - 2, width, height));
    return cleaner.result(-1);
}

CRect MPellamImage::getSvgViewport(MPrintable& printable, CRect margins)
{
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    CPoint at(0, 0);
    MTextSize const size = printable.PDOutput(&measure, at, 1);
    long const W = size.width();
    long const H = size.height();
    long const D = size.descent();
    long const A = H - D;
    CSize device{int(W), int(H)};
    LPtoDP(&measure, device);
    CRect logicalMargins(margins);
    DPtoLP(&measure, logicalMargins);

    int const L = margins.left;
    int const T = margins.top;
    int const R = margins.right;
    int const B = margins.bottom;
    QImage image(L + R + device.cx, T + B + device.cy, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    double dpi = 96;
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        dpi = painter.logicalDpiX();
        CPoint origin(logicalMargins.left, int(-(std::abs(logicalMargins.top) + A)));
        printable.PDOutput(&painter, origin, 0);
    }
    int gT = 0;
    int gB = 0;
    int gL = 0;
    int gR = 0;
    getGapsInBitmap(&image, gT, gB, gL, gR, 0);
    bool const room = std::max({L, T, R, B}) < kMaxMargin;
    if (room && (gT < kMinGap || gB < kMinGap || gL < kMinGap || gR < kMinGap)) {
        CRect wider(margins);
        if (gL < kMinGap)
            wider.left += std::max(margins.left, kMinGap);
        if (gT < kMinGap)
            wider.top += std::max(margins.top, kMinGap);
        if (gR < kMinGap)
            wider.right += std::max(margins.right, kMinGap);
        if (gB < kMinGap)
            wider.bottom += std::max(margins.bottom, kMinGap);
        return getSvgViewport(printable, wider);
    }
    int const l = roundToInt((L - gL) * 96.0 / dpi);
    int const r = roundToInt((R - gR) * 96.0 / dpi);
    int const t = roundToInt((T - gT) * 96.0 / dpi);
    int const b = roundToInt((B - gB) * 96.0 / dpi);
    return CRect(-l, int(-(A / 15) - t), int(W / 15 + r), int(D / 15 + b));
}

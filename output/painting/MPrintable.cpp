#include "output/painting/MPrintable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "foundation/CRect.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/RasterTools.h"

#include "math/expression/MExpression.h"

namespace {

// Redraws of the cropping asImage before it gives up cropping. Every redraw
// at least doubles the margins of the sides that were too close, so a drawing
// that reaches past every edge would otherwise grow the image without end.
constexpr int kMaxCropRetries = 4;

CString texForm(CString const& s)
{
    return CString("\\(") + s + "\\)";
}

CString asciiForm(CString const& s)
{
    return CString("`") + s + "`";
}

} // namespace

bool MPrintable::canGetForMathJax(MMathJax::Type)
{
    return false;
}

CString MPrintable::getForMathJax(MMathJax::Type type)
{
    auto inner = [this](MMathJax::Type t) {
        return canGetForMathJax(t) ? getForMathJaxInsideMathOnly(t) : CString();
    };
    switch (type) {
    case MMathJax::TeX: {
        CString const s = inner(MMathJax::TeX);
        return s.IsEmpty() ? CString() : texForm(s);
    }
    case MMathJax::AsciiMath: {
        CString const s = inner(MMathJax::AsciiMath);
        return s.IsEmpty() ? CString() : asciiForm(s);
    }
    case MMathJax::Shortest: {
        CString const t = inner(MMathJax::TeX);
        CString const a = inner(MMathJax::AsciiMath);
        if (t.IsEmpty() && a.IsEmpty())
            return CString();
        if (t.IsEmpty())
            return asciiForm(a);
        if (a.IsEmpty())
            return texForm(t);
        // The delimited TeX form is the shorter one only when the AsciiMath
        // text is longer by two or more.
        return a.GetLength() >= t.GetLength() + 2 ? texForm(t) : asciiForm(a);
    }
    }
    return CString();
}

CString MPrintable::getForMathJaxInsideMathOnly(MMathJax::Type)
{
    return CString();
}

QList<MExpression*> MPrintable::collectExpressions() const
{
    return {};
}

int MPrintable::digitsInLongestNumber() const
{
    int best = 0;
    for (MExpression const* e : collectExpressions())
        best = std::max(best, static_cast<MPrintable const*>(e)->digitsInLongestNumber());
    return best;
}

int MPrintable::maxNumDecimalPlaces() const
{
    int best = 0;
    for (MExpression const* e : collectExpressions())
        best = std::max(best, static_cast<MPrintable const*>(e)->maxNumDecimalPlaces());
    return best;
}

MTextSize MPrintable::getSize()
{
    DvPainter painter{DvPainter::MeasureTag{}};
    prepareOutputPD(&painter, 0, 1.0);
    CPoint origin(0, 0);
    return PDOutput(&painter, origin, 1);
}

void MPrintable::copyToClipboard(int zoomPercent, double marginInches)
{
    double const zoom = zoomPercent / 100.0;
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, zoom);
    CPoint origin(0, 0);
    MTextSize const size = PDOutput(&measure, origin, 1);
    int const m = inchesToTWIPS(marginInches);
    CSize device(int(size.width()) + 2 * m, int(size.height()) + 2 * m);
    LPtoDP(&measure, device);

    QImage image(device.cx, device.cy, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, zoom);
        CPoint at(m, int(-m - size.ascent()));
        PDOutput(&painter, at, 0);
        painter.qpainter()->end();
    }
    ::copyToClipboard(image, zoom);
}

QImage MPrintable::asImage(double zoomPercent, int marginPixels)
{
    double const zoom = zoomPercent / 100.0;
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, zoom);
    CPoint origin(0, 0);
    MTextSize const size = PDOutput(&measure, origin, 1);
    CSize device(int(size.width()), int(size.height()));
    LPtoDP(&measure, device);
    int const d = DPtoLP(&measure, marginPixels);

    QImage image(device.cx + 2 * marginPixels, device.cy + 2 * marginPixels,
                 QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 0));
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, zoom);
        CPoint at(d, int(-d - size.ascent()));
        PDOutput(&painter, at, 0);
        painter.qpainter()->end();
    }
    return image;
}

QImage MPrintable::asImage(double zoomPercent, CRect marginsPixels, int minGap, int border)
{
    double const zoom = zoomPercent / 100.0;
    unsigned const fill = 0;   // transparent black, as a 32-bit pixel
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, zoom);
    CPoint origin(0, 0);
    MTextSize const size = PDOutput(&measure, origin, 1);
    CSize device(int(size.width()), int(size.height()));
    LPtoDP(&measure, device);

    for (int attempt = 0;; ++attempt) {
        CRect logical = marginsPixels;
        DPtoLP(&measure, logical);

        QImage image(marginsPixels.left + marginsPixels.right + device.cx,
                     marginsPixels.top + marginsPixels.bottom + device.cy,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(fill);
        {
            DvPainter painter(&image);
            prepareOutputPD(&painter, 0, zoom);
            CPoint at(logical.left, int(-std::abs(logical.top) - size.ascent()));
            PDOutput(&painter, at, 0);
            painter.qpainter()->end();
        }

        int top = 0, bottom = 0, left = 0, right = 0;
        getGapsInBitmap(&image, top, bottom, left, right, fill);
        if (top >= minGap && bottom >= minGap && left >= minGap && right >= minGap) {
            // Nothing drawn leaves gaps of the full size: the crop is 1 x 1.
            int const cw = std::max(1, image.width() - left - right);
            int const ch = std::max(1, image.height() - top - bottom);
            if (border == 0)
                return image.copy(left, top, cw, ch);
            QImage framed(cw + 2 * border, ch + 2 * border, QImage::Format_ARGB32_Premultiplied);
            framed.fill(fill);
            {
                DvPainter painter(&framed);
                painter.drawImage(border, border, image, left, top, cw, ch);
                painter.qpainter()->end();
            }
            return framed;
        }
        if (attempt >= kMaxCropRetries)
            return image;   // still touching an edge: give it back uncropped
        if (top < minGap)
            marginsPixels.top += std::max(marginsPixels.top, minGap);
        if (bottom < minGap)
            marginsPixels.bottom += std::max(marginsPixels.bottom, minGap);
        if (left < minGap)
            marginsPixels.left += std::max(marginsPixels.left, minGap);
        if (right < minGap)
            marginsPixels.right += std::max(marginsPixels.right, minGap);
    }
}

void copyToClipboard(QImage const& image, double zoom)
{
    QImage copy = image;
    int const dpm = int(std::lround(96.0 * zoom / 0.0254));
    copy.setDotsPerMeterX(dpm);
    copy.setDotsPerMeterY(dpm);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(copy, QClipboard::Clipboard);
}

// Layout, drawing, plain text and MathJax markup of a matrix.
#include "math/objects/MMatrix.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <cstdlib>
#include <vector>

#include "foundation/CRect.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// Layout lengths at 12 pt, scaled with the font.
constexpr int kSideInset = 110;
constexpr int kVerticalMargin = 20;
constexpr int kRowGap = 30;
constexpr int kColumnGap = 260;
constexpr int kBracketArm = 90;
constexpr int kPenWidth = 12;
// Inset of the augmented divider from the top and bottom, not scaled.
constexpr int kDividerInset = 40;

int scaled(int k, QFont const* font)
{
    return MulDiv(k, std::abs(getFontSize(font)), 240);
}

// One entry in the font, by the expression layout.
MTextSize layoutEntry(MExpression& e, DvPainter* painter, CPoint& at, QFont* font,
                      int measureOnly)
{
    return e.PDOutput(painter, at, font, 0, 0, 0, measureOnly, 0);
}

// An augmented matrix of two or more columns is written as a TeX array
// with a dashed rule, which AsciiMath cannot express; the shortest-form
// type then means TeX.
bool augmentedArray(MMatrix const& m)
{
    return m.m_bAugmented && m.getNumColumns() >= 2;
}

} // namespace

QPen MMatrix::getBracketPen(DvPainter* painter, QFont* font)
{
    QPen pen(painter ? painter->pen().color() : QColor(Qt::black));
    pen.setWidth(scaled(kPenWidth, font));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

MTextSize MMatrix::PDOutput(DvPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutput(painter, origin, setBaseFont(), measureOnly);
}

MTextSize MMatrix::PDOutput(DvPainter* painter, CPoint& origin, QFont* font, int measureOnly)
{
    if (!isValid()) {
        MMatrix stand("[[Invalid], [Matrix]]");
        if (!stand.isValid())
            return MTextSize();
        return stand.PDOutput(painter, origin, font, measureOnly);
    }

    int const inset = scaled(kSideInset, font);
    int const margin = scaled(kVerticalMargin, font);
    int const rowGap = scaled(kRowGap, font);
    int const columnGap = scaled(kColumnGap, font);
    int const arm = scaled(kBracketArm, font);
    int const pen = scaled(kPenWidth, font);

    std::vector<MTextSize> entrySizes(std::size_t(m_nRows) * std::size_t(m_nColumns));
    std::vector<MTextSize> rowSizes(static_cast<std::size_t>(m_nRows));
    std::vector<long> columnWidths(std::size_t(m_nColumns), 0);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            CPoint scratch(origin);
            MTextSize const size = layoutEntry(m_pEntries[r][c], painter, scratch, font, 1);
            entrySizes[std::size_t(r) * std::size_t(m_nColumns) + std::size_t(c)] = size;
            rowSizes[std::size_t(r)] += size;
            if (size.width() > columnWidths[std::size_t(c)])
                columnWidths[std::size_t(c)] = size.width();
        }
    }

    long width = 2L * (inset + pen) + long(m_nColumns - 1) * columnGap;
    for (long w : columnWidths)
        width += w;
    long height = 2L * (margin + pen) + long(m_nRows - 1) * rowGap;
    for (MTextSize const& row : rowSizes)
        height += row.height();
    long descent = 0;
    if (m_nRows % 2 == 1) {
        int const middle = m_nRows / 2;
        descent = margin + pen + rowSizes[std::size_t(middle)].descent();
        for (int r = middle + 1; r < m_nRows; ++r)
            descent += rowGap + rowSizes[std::size_t(r)].height();
    } else {
        descent = height / 2 - (3L * getLineHeight(font)) / 5;
    }
    MTextSize const size(width, height, descent);
    if (measureOnly)
        return size;

    long const ascent = height - descent;
    long y = origin.y + ascent - (margin + pen);
    for (int r = 0; r < m_nRows; ++r) {
        long x = origin.x + inset + pen;
        y -= rowSizes[std::size_t(r)].ascent();
        for (int c = 0; c < m_nColumns; ++c) {
            long const entryWidth =
                entrySizes[std::size_t(r) * std::size_t(m_nColumns) + std::size_t(c)].width();
            CPoint at(int(x + (columnWidths[std::size_t(c)] - entryWidth) / 2), int(y));
            layoutEntry(m_pEntries[r][c], painter, at, font, 0);
            x += columnWidths[std::size_t(c)] + columnGap;
        }
        y -= rowSizes[std::size_t(r)].descent() + rowGap;
    }

    QPen const bracketPen = getBracketPen(painter, font);
    long const x0 = origin.x + pen / 2 + arm;
    long const top = origin.y + ascent - pen / 2;
    long const bottom = top - height + pen;
    long const x1 = x0 + width - pen - 2L * arm;
    auto bar = [&](long x) {
        painter->save();
        painter->setPen(bracketPen);
        painter->drawLine(QLineF(double(x), double(top), double(x), double(bottom)));
        painter->restore();
    };
    auto bracket = [&](long tip, long spine) {
        QPainterPath path;
        path.moveTo(double(tip), double(top));
        path.lineTo(double(spine), double(top));
        path.lineTo(double(spine), double(bottom));
        path.lineTo(double(tip), double(bottom));
        painter->strokePath(path, bracketPen);
    };
    if (painter) {
        if (m_bDeterminant) {
            bar(x0 - arm);
            bar(x1 + arm);
        } else {
            bracket(x0, x0 - arm);
            bracket(x1, x1 + arm);
        }
        if (m_bAugmented) {
            long x = origin.x + inset + pen - columnGap / 2;
            for (int c = 0; c + 1 < m_nColumns; ++c)
                x += columnWidths[std::size_t(c)] + columnGap;
            QPen dotted(bracketPen);
            dotted.setStyle(Qt::DotLine);
            painter->save();
            painter->setPen(dotted);
            painter->drawLine(QLineF(double(x), double(origin.y + ascent - kDividerInset),
                                     double(x), double(origin.y - descent + kDividerInset)));
            painter->restore();
        }
    }
    origin.x += int(width);
    return size;
}

CString MMatrix::print() const
{
    CString s = m_bDeterminant ? "det([" : "[";
    if (!isValid()) {
        s += "Empty Matrix";
    } else {
        for (int r = 0; r < m_nRows; ++r) {
            if (r > 0)
                s += ", ";
            s += "[";
            for (int c = 0; c < m_nColumns; ++c) {
                if (c > 0)
                    s += ", ";
                s += m_pEntries[r][c].print();
            }
            s += "]";
        }
    }
    s += m_bDeterminant ? "])" : "]";
    return s;
}

QList<MExpression*> MMatrix::collectExpressions() const
{
    QList<MExpression*> list;
    if (!isValid())
        return list;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c)
            list.append(&m_pEntries[r][c]);
    }
    return list;
}

bool MMatrix::canGetForMathJax(MMathJax::Type type)
{
    if (!isValid())
        return false;
    if (augmentedArray(*this)) {
        if (type == MMathJax::AsciiMath)
            return false;
        if (type == MMathJax::Shortest)
            type = MMathJax::TeX;
    }
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            if (!m_pEntries[r][c].canGetForMathJax(type))
                return false;
        }
    }
    return true;
}

CString MMatrix::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (!isValid())
        return CString();
    bool const array = augmentedArray(*this);
    if (array && type == MMathJax::Shortest)
        type = MMathJax::TeX;

    CString s;
    if (type == MMathJax::AsciiMath) {
        s = m_bDeterminant ? "abs(" : "[";
        for (int r = 0; r < m_nRows; ++r) {
            if (r > 0)
                s += ",";
            s += "[";
            for (int c = 0; c < m_nColumns; ++c) {
                if (c > 0)
                    s += ",";
                s += m_pEntries[r][c].getForMathJaxInsideMathOnly(type);
            }
            s += "]";
        }
        s += m_bDeterminant ? ")" : "]";
        return s;
    }

    CString close;
    if (array) {
        CString alignment = "{";
        for (int c = 0; c < m_nColumns - 1; ++c)
            alignment += "r";
        alignment += ":r}";
        s = CString(m_bDeterminant ? "\\left|\\begin{array}" : "\\left[\\begin{array}") + alignment;
        close = m_bDeterminant ? "\\end{array}\\right|" : "\\end{array}\\right]";
    } else {
        s = m_bDeterminant ? "\\begin{vmatrix}" : "\\begin{bmatrix}";
        close = m_bDeterminant ? "\\end{vmatrix}" : "\\end{bmatrix}";
    }
    for (int r = 0; r < m_nRows; ++r) {
        if (r > 0)
            s += "\\\\";
        for (int c = 0; c < m_nColumns; ++c) {
            if (c > 0)
                s += "&";
            s += m_pEntries[r][c].getForMathJaxInsideMathOnly(type);
        }
    }
    s += close;
    return s;
}

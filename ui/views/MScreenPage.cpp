#include "ui/views/MScreenPage.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "generator/MQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "output/typesetting/LogicalUnits.h"
#include "ui/views/MScreenAssignment.h"

namespace {

constexpr int kPadding = 12;

bool isPresent(QRect const& r)
{
    return !r.isNull();
}

} // namespace

int dv_pageShadowAlpha(int k, int p)
{
    return p > 0 ? 150 * (p - k) * (p - k) / (p * p) : 0;
}

MScreenPage::MScreenPage(int pageNum_, MDocument* document_, MScreenAssignment* assignment_)
    : QWidget(assignment_)
    , pageNum(pageNum_)
    , document(document_)
    , assignment(assignment_)
    , pageImage(1, 1)
    , measureImage(5, 5)
    , measurePainter(&measureImage)
    , systemWatcher(this, this)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    zoomConnection = assignment->zoomChangedSignal.connect([this] { pixelSizeChanged(); });
    if (document)
        pageSetupConnection = document->pageSetupSignal.connect([this] { pixelSizeChanged(); });
    devicePixelRatio = devicePixelRatioF();
    connect(&systemWatcher, &MSystemWatcher::devicePixelRatioChanged, this,
            &MScreenPage::devicePixelRatioChanged);
    connect(&systemWatcher, &MSystemWatcher::paletteChanged, this, [this] {
        renderPage();
        update();
    });
}

MScreenPage::~MScreenPage()
{
    assignment->zoomChangedSignal.disconnect(zoomConnection);
    if (document)
        document->pageSetupSignal.disconnect(pageSetupConnection);
}

double MScreenPage::zoomFactor() const
{
    return assignment->getZoom() / 100.0;
}

void MScreenPage::prepareMeasure()
{
    prepareOutputPD(&measurePainter, 0, zoomFactor());
}

QSize MScreenPage::sizeHint() const
{
    if (!document)
        return QSize(0, 0);
    QPixmap pixmap(5, 5);
    DvPainter painter(&pixmap);
    prepareOutputPD(&painter, 0, zoomFactor());
    CSize size = document->getPhysicalPageSize();
    LPtoDP(&painter, size);
    return QSize(std::abs(size.cx) + 2 * kPadding, std::abs(size.cy) + 2 * kPadding);
}

CPoint MScreenPage::getPagePos(int x, int y)
{
    prepareMeasure();
    CPoint p(x - kPadding, y - kPadding);
    DPtoLP(&measurePainter, p);
    return p;
}

QPoint MScreenPage::getPixelPos(CPoint point)
{
    prepareMeasure();
    LPtoDP(&measurePainter, point);
    return QPoint(point.x + kPadding, point.y + kPadding);
}

int MScreenPage::getPadding() const
{
    return roundToInt(kPadding * devicePixelRatio);
}

QRect MScreenPage::getPageRect() const
{
    QSize const hint = sizeHint();
    int const w = roundToInt(hint.width() * devicePixelRatio);
    int const h = roundToInt(hint.height() * devicePixelRatio);
    int const p = getPadding();
    return QRect(QPoint(p, p), QPoint(w - p - 1, h - p - 1));
}

void MScreenPage::renderPage()
{
    QSize const hint = sizeHint();
    QSize const wanted(roundToInt(hint.width() * devicePixelRatio),
                       roundToInt(hint.height() * devicePixelRatio));
    if (pageImage.size() != wanted)
        pageImage = QPixmap(wanted);
    pageImage.fill(QColor(0, 0, 0, 0));
    if (wanted.isEmpty())
        return;
    DvPainter painter(&pageImage);
    drawPageOutline(painter);
    double const f = zoomFactor() * devicePixelRatio;
    prepareOutputPD(&painter, 0, f);
    int const p = getPadding();
    CSize pad(p, p);
    DPtoLP(&painter, pad);
    painter.translate(pad.cx, -pad.cy);
    drawQuestionHighlighting(painter);
    if (g.m_prefs.m_showPunchHoles)
        dv_drawPunchHoles(painter, document, p);
    if (isPresent(outlineRect))
        drawOutlineRect(painter);
    if (isPresent(dragDropRect))
        drawDragDropIndicator(painter);
    if (document)
        document->renderPageToScreen(&painter, pageNum);
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSize const size(roundToInt(pageImage.width() / devicePixelRatio),
                     roundToInt(pageImage.height() / devicePixelRatio));
    painter.drawPixmap(QRect(QPoint(0, 0), size), pageImage, pageImage.rect());
}

void MScreenPage::drawPageOutline(DvPainter& painter)
{
    int const p = getPadding();
    int const w = pageImage.width();
    int const h = pageImage.height();
    bool const dark = g.useDarkTheme();
    QRectF const paper(p, p, w - 2 * p, h - 2 * p);
    painter.fillRect(paper, dark ? QColor(240, 240, 240) : QColor(Qt::white));

    painter.save();
    if (QPainter* qp = painter.qpainter())
        qp->setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QRectF ring = paper.adjusted(0.5, 0.5, -0.5, -0.5);
    QColor const shade = dark ? QColor(10, 10, 10) : QColor(150, 150, 150);
    for (int k = 0; k < p; ++k) {
        ring.adjust(-1, -1, 1, 1);
        QColor c = shade;
        c.setAlpha(dv_pageShadowAlpha(k, p));
        painter.setPen(QPen(c, 1));
        double const radius = 20.0 * devicePixelRatio * k / p;
        painter.drawRoundedRect(ring, radius, radius);
    }
    painter.restore();
}

void MScreenPage::drawQuestionHighlighting(DvPainter& painter)
{
    for (MQuestion* question : assignment->getSelectedQuestions()) {
        MOutputLocation const& at = question->location;
        if (at.page != pageNum)
            continue;
        CRect const box = at.getRect();
        QRectF r(box.left, box.top, box.right - box.left, box.bottom - box.top);
        snapToDevicePixelsForFill(&painter, r);
        r.setHeight(r.height() + 30);
        painter.fillRect(r, QColor(255, 242, 0));
    }
}

void MScreenPage::drawOutlineRect(DvPainter& painter)
{
    painter.save();
    QRectF r(outlineRect.x(), outlineRect.y(), outlineRect.right() - outlineRect.left() + 1,
             outlineRect.bottom() - outlineRect.top() + 1);
    snapToDevicePixelsForStroke(&painter, r, 15);
    r.setHeight(r.height() + 30);
    painter.setPen(QPen(QBrush(Qt::blue), 15, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.restore();
}

void MScreenPage::drawDragDropIndicator(DvPainter& painter)
{
    int const x1 = dragDropRect.left();
    int const y1 = dragDropRect.top();
    int const x2 = dragDropRect.right();
    int const y2 = dragDropRect.bottom();
    int const m = std::min(y1 - y2, 500);
    painter.save();
    painter.setPen(QPen(QBrush(Qt::blue), 35, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath path;
    if (dragDropFromNum > dragDropToNum) {
        path.moveTo(x1 + 500, y1);
        path.lineTo(x1, y1);
        path.lineTo(x1, y1 - m);
    } else {
        path.moveTo(x2 - 500, y2);
        path.lineTo(x2, y2);
        path.lineTo(x2, y2 + m);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void MScreenPage::drawPunchHoles(DvPainter& painter)
{
    dv_drawPunchHoles(painter, document, getPadding());
}

void MScreenPage::drawMargins(DvPainter& painter)
{
    CRect const usable = document->getUsablePageRect();
    CSize const paper = document->getPhysicalPageSize();
    painter.save();
    painter.setPen(QPen(QBrush(Qt::gray), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QLineF(usable.left, 0, usable.left, -paper.cy));
    painter.drawLine(QLineF(usable.right, 0, usable.right, -paper.cy));
    painter.drawLine(QLineF(0, usable.top, paper.cx, usable.top));
    painter.drawLine(QLineF(0, usable.bottom, paper.cx, usable.bottom));
    painter.restore();
}

void MScreenPage::pixelSizeChanged()
{
    clearOutlineRect(true);
    renderPage();
    updateGeometry();
}

void MScreenPage::setOutlineRect(QRect& rect)
{
    if (rect == outlineRect)
        return;
    outlineRect = rect;
    renderPage();
    update();
}

void MScreenPage::clearOutlineRect(bool redraw)
{
    if (!isPresent(outlineRect))
        return;
    outlineRect = QRect();
    if (redraw) {
        renderPage();
        update();
    }
}

void MScreenPage::setDragDropIndicator(QRect& rect, int toNum, int fromNum)
{
    if (rect == dragDropRect)
        return;
    dragDropToNum = toNum;
    dragDropFromNum = fromNum;
    dragDropRect = rect;
    renderPage();
    update();
}

void MScreenPage::clearDragDropIndicatorRect(bool redraw)
{
    if (!isPresent(dragDropRect))
        return;
    dragDropRect = QRect();
    if (redraw) {
        renderPage();
        update();
    }
}

void MScreenPage::devicePixelRatioChanged(double ratio)
{
    if (ratio == devicePixelRatio)
        return;
    devicePixelRatio = ratio;
    renderPage();
    update();
}

void dv_drawPunchHoles(DvPainter& painter, MDocument* document, int rings)
{
    if (!document)
        return;
    bool const landscape = document->orientation == QPageLayout::Landscape;
    CSize const size = document->getPhysicalPageSize();
    int const longSide = landscape ? size.cx : size.cy;
    int const c = -(longSide / 2);

    int edge = 0;
    int r = 0;
    QList<int> positions;
    switch (document->pageSizeId) {
    case QPageSize::Letter: {
        edge = inchesToTWIPS(0.5);
        r = inchesToTWIPS(0.15625);
        int const d = inchesToTWIPS(4.25);
        positions = {c, c + d, c - d};
        break;
    }
    case QPageSize::A3:
    case QPageSize::A4:
    case QPageSize::A5: {
        edge = millimetersToTWIPS(12);
        r = millimetersToTWIPS(3);
        int const d = millimetersToTWIPS(80);
        if (document->pageSizeId == QPageSize::A3)
            positions = {c + d / 2, c - d / 2};
        else
            positions = {c + d + d / 2, c + d / 2, c - d / 2, c - d / 2 - d};
        break;
    }
    default:
        return;
    }

    QList<QPoint> centres;
    for (int y : positions)
        centres.append(landscape ? QPoint(-y, -edge) : QPoint(edge, y));

    bool const dark = g.useDarkTheme();
    QColor const fill = dark ? QColor(45, 45, 45) : QColor(180, 180, 180);
    QColor const ringColor = dark ? QColor(25, 25, 25) : QColor(100, 100, 100);

    painter.save();
    painter.setPen(QPen(Qt::NoPen));
    painter.setBrush(QBrush(fill));
    for (QPoint const& o : centres)
        painter.drawEllipse(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r));

    int const e = DPtoLP(&painter, 1);
    painter.setBrush(Qt::NoBrush);
    double radius = r;
    for (int k = 0; k < rings; ++k) {
        radius -= e;
        int const cube = std::abs((k - rings) * (k - rings) * (k - rings));
        QColor c = ringColor;
        c.setAlpha(cube * 150 / (rings * rings * rings));
        painter.setPen(QPen(QBrush(c), e, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (QPoint const& o : centres)
            painter.drawEllipse(QRectF(o.x() - radius, o.y() - radius, 2 * radius, 2 * radius));
    }
    painter.restore();
}

// Printing the presentation view: its shown panels scaled together to one
// page, with divider lines between them.
#include <QApplication>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPen>
#include <QTransform>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "output/painting/DvPainter.h"
#include "ui/views/MPresentationView.h"
#include "ui/views/MPresentationViewWidget.h"
#include "ui/views/Ui_MPresentationView.h"

namespace {

// Space between neighbouring panels, in screen pixels.
constexpr int kGap = 100;

} // namespace

void MPresentationView::setUpPrinter(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(g.m_doc.pageSizeId));
    if (QPrinterInfo::availablePrinters().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(QStringLiteral(" "));
    printer.setPageOrientation(m_defaultPrintOrientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0.675, 0.4, 0.5, 0.3), QPageLayout::Inch);
}

void MPresentationView::takePrintOrientation(QPrinter const& printer)
{
    int const chosen = printer.pageLayout().orientation() == QPageLayout::Portrait ? 1 : 0;
    if (chosen != m_defaultPrintOrientation) {
        m_defaultPrintOrientation = chosen;
        saveRegistrySettings();
    }
}

void MPresentationView::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    takePrintOrientation(printer);
    if (printer.resolution() >= 1200)
        printer.setResolution(600);
    renderProblemPanelsToDevice(&printer);
}

void MPresentationView::renderProblemPanelsToDevice(QPaintDevice* device)
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device);
    if (!paged)
        return;
    QRect const paint = paged->pageLayout().paintRectPixels(device->logicalDpiX());
    double const pw = paint.width();
    double const ph = paint.height();

    QSize const tl = m_ui->questionWidgetTL->size();
    QSize const tr = m_ui->questionWidgetTR->size();
    QSize const bl = m_ui->questionWidgetBL->size();
    bool const wide = m_layout != 0 && m_layout != 2;
    bool const tall = m_layout != 0 && m_layout != 1;
    double const W = tl.width() + (wide ? tr.width() + kGap : 0);
    double const H = tl.height() + (tall ? bl.height() + kGap : 0);
    if (W <= 0 || H <= 0)
        return;
    double const s = std::min(pw / W, ph / H);

    DvPainter dv(device);
    if (!dv.qpainter())
        return;
    bool const dark = g.useDarkTheme();
    if (dark) {
        QPalette palette = QApplication::palette("QFrame");
        palette.setColor(QPalette::Window, Qt::white);
        for (QFrame* f : {m_ui->frameTL, m_ui->frameTR, m_ui->frameBL, m_ui->frameBR})
            f->setPalette(palette);
    }

    // Each panel draws itself as on screen, on its own background, shrunk or
    // grown by s. Drawn straight onto the page rather than through
    // QWidget::render, which hands printers a bitmap: text stays text.
    auto draw = [&](MPresentationViewWidget* w, int x, int y) {
        dv.fillRect(QRectF(x * s, y * s, w->width() * s, w->height() * s), w->palette().color(QPalette::Window));
        dv.save();
        // The panel maps twips to the page at the page's resolution; the
        // world transform (applied before that mapping, in twips) brings it
        // to the screen's size times s and to its place.
        double const pagePerScreen = double(device->logicalDpiX()) / w->logicalDpiX();
        double const pixelsPerTwip = device->logicalDpiX() * (w->zoom() / 100.0) / 1440.0;
        double const k = s / pagePerScreen;
        dv.setTransform(QTransform(k, 0, 0, k, x * s / pixelsPerTwip, -y * s / pixelsPerTwip));
        w->paintInto(dv, int(w->width() * pagePerScreen), int(w->height() * pagePerScreen));
        dv.restore();
    };
    draw(m_ui->questionWidgetTL, 0, 0);
    if (wide)
        draw(m_ui->questionWidgetTR, tl.width() + kGap, 0);
    if (tall)
        draw(m_ui->questionWidgetBL, 0, tl.height() + kGap);
    if (m_layout != 0 && m_layout != 1 && m_layout != 2 && m_layout != 3)
        draw(m_ui->questionWidgetBR, tl.width() + kGap, tl.height() + kGap);

    // Lines in the middle of the gaps; a full-height or full-width line
    // reaches the edge of the paint rectangle.
    dv.setPen(QPen());
    double const vx = (tl.width() + kGap / 2.0) * s;
    double const hy = (tl.height() + kGap / 2.0) * s;
    if (wide)
        dv.drawLine(QLineF(vx, 0, vx, ph));
    if (m_layout == 2 || (tall && wide && m_layout != 3))
        dv.drawLine(QLineF(0, hy, pw, hy));
    else if (m_layout == 3)
        dv.drawLine(QLineF(0, hy, vx, hy));

    if (dark)
        updateForDarkLightMode();
}

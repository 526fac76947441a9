// Printing: the print and Print to PDF commands, and the one routine that
// prints one or several versions of the worksheet on a printer, a PDF writer
// or the program's own PDF writer.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include "app/MGlobalObject.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvPdfEmitter.h"
#include "output/typesetting/LogicalUnits.h"
#include "ui/dialogs/MPrintOptionsDlg.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

QString productName()
{
    return QString(g.m_programInfo.m_productName);
}

QString documentTitle()
{
    return productName() + QStringLiteral(" - ") + QString(g.m_doc.heading.title);
}

void abortJob(QPaintDevice* device)
{
    if (auto* printer = dynamic_cast<QPrinter*>(device))
        printer->abort();
}

} // namespace

void MainWindow::on_actionPrint_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    int const versions = options.getNumVersions();
    MAnswerFormat::Type const format = options.getAnswerFormat();
    bool const printAssignment = options.doPrintAssignment();

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(g.m_doc.pageSizeId));
    printer.setPageOrientation(g.m_doc.orientation);
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setPrinterName(QStringLiteral(" "));

    QPrintDialog dialog(&printer, this);
    if (versions == 1) {
        int const total = g.m_doc.getNumPages(format, printAssignment);
        dialog.setMinMax(1, total);
        dialog.setFromTo(1, total);
    } else {
        // Every version prints the whole job.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() == QDialog::Accepted)
        finishPrinting(&printer, &options, printer.fromPage(), printer.toPage());
}

void MainWindow::on_actionPrint_to_PDF_triggered()
{
    MPrintOptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    QFileDialog dialog(this, QString(), getLastDirectory());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF (*.pdf)"));
    dialog.selectFile(suggestedFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().size() != 1)
        return;
    QPdfWriter writer(dialog.selectedFiles().first());
    writer.setPageSize(QPageSize(g.m_doc.pageSizeId));
    writer.setPageOrientation(g.m_doc.orientation);
    writer.setTitle(documentTitle());
    finishPrinting(&writer, &options, 1, 0);
}

bool MainWindow::readyToSaveVersions(MPrintOptionsDlg* options)
{
    if (options->getNumVersions() > 1 && options->doSaveNewVersions() && m_currentFile.isEmpty())
        return on_actionSaveAs_triggered();
    return true;
}

void MainWindow::finishPrinting(QPagedPaintDevice* device, MPrintOptionsDlg* options, int fromPage, int toPage)
{
    if (!readyToSaveVersions(options)) {
        abortJob(device);
        return;
    }
    DvPainter painter(device);
    if (!painter.qpainter() || !painter.qpainter()->isActive()) {
        abortJob(device);
        MDocument::showWarning(productName(), tr("Could not print: the print device could not be initialized."));
        return;
    }
    prepareOutputPD(&painter, 0, 1.0);
    // Logical coordinates count from the paper's corner, the device from
    // its printable area.
    QPageLayout layout = device->pageLayout();
    layout.setUnits(QPageLayout::Inch);
    QMarginsF const minimum = layout.minimumMargins();
    painter.translate(-minimum.left() * 1440, minimum.top() * 1440);
    helpPrintVersions(&painter, options, fromPage, toPage);
}

QByteArray MainWindow::finishPrintingNative(MPrintOptionsDlg* options, int fromPage, int toPage)
{
    if (!readyToSaveVersions(options))
        return QByteArray();
    // Twips to whole pixels at 96 per inch.
    CSize const size = g.m_doc.getPhysicalPageSize();
    int const width = int(std::lround(size.cx / 15.0));
    int const height = int(std::lround(size.cy / 15.0));
    DvPdfEmitter emitter;
    emitter.beginDocument();
    emitter.setTitle(documentTitle());
    emitter.beginPage(width, height, 0, 0);
    {
        DvPainter painter(&emitter, width, height);
        prepareOutputPD(&painter, 0, 1.0);
        helpPrintVersions(&painter, options, fromPage, toPage);
    }
    return emitter.endDocument();
}

QString MainWindow::versionFileName(int version) const
{
    QString dir = QFileInfo(m_currentFile).canonicalPath();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\')))
        dir += QLatin1Char('/');
    QString base = QFileInfo(m_currentFile).completeBaseName();
    if (m_currentFile.isEmpty())
        base = QString(g.m_doc.heading.title);
    return dir + base + QStringLiteral(" %1.").arg(version) + g.m_programInfo.m_documentExtension;
}

QString MainWindow::freeVersionFileName(int version)
{
    QString path = versionFileName(version);
    if (!QFileInfo::exists(path))
        return path;
    QMessageBox box(QMessageBox::Question, productName(),
                    tr("'%1' already exists.  Do you want to replace it?").arg(QFileInfo(path).fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes)
        return path;
    // Keep the other file: take the next name that is free.
    QFileInfo const info(path);
    QString const stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (int n = 2;; ++n) {
        QString const candidate = stem + QStringLiteral(" (%1).").arg(n) + info.suffix();
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void MainWindow::helpPrintVersions(DvPainter* painter, MPrintOptionsDlg* options, int fromPage, int toPage)
{
    int const versions = options->getNumVersions();
    MAnswerFormat::Type const format = options->getAnswerFormat();
    bool const printAssignment = options->doPrintAssignment();
    int const flags = options->getVariationMethod();
    double const length = g.m_doc.computeLength(false, false);
    bool const wasModified = g.m_doc.modified;

    if (versions < 1)
        return;
    if (versions == 1) {
        helpPrintDocument(painter, fromPage, toPage, format, printAssignment, true);
        return;
    }

    QByteArray backup;
    if (!g.m_doc.saveToBuffer(backup)) {
        abortJob(painter->device());
        MDocument::showWarning(productName(),
                               tr("Could not print multiple versions: failed to save a backup of the document."));
        return;
    }
    for (int i = 1; i <= versions; ++i) {
        helpPrintDocument(painter, fromPage, toPage, format, printAssignment, i == 1);
        if (i > 1 && options->doSaveNewVersions()) {
            QString const path = freeVersionFileName(g.m_doc.heading.version);
            if (!g.m_doc.saveToFile(path))
                MDocument::showWarning(productName(), tr("Could not save version file:\n%1").arg(path));
        }
        if (i < versions) {
            g.m_doc.applyVariation(flags);
            g.m_doc.modifyLength(length, false);
            g.m_doc.setVersion(g.m_doc.heading.version + 1);
        }
    }
    if (!g.m_doc.load(backup))
        MDocument::showWarning(productName(), tr("Could not restore the original document after printing.\n\n"
                                                 "Your assignment may have been modified."));
    g.m_doc.setModifiedFlag(wasModified);
}

void MainWindow::helpPrintDocument(DvPainter* painter, int fromPage, int toPage, MAnswerFormat::Type format,
                                   bool printAssignment, bool atPageStart)
{
    int const total = g.m_doc.getNumPages(format, printAssignment);
    int const assignmentPages = g.m_doc.getNumPages(MAnswerFormat::NoAnswers, true);
    int from = std::max(fromPage, 1);
    int to = toPage <= 0 ? total : std::min(toPage, total);

    if (printAssignment && from <= assignmentPages) {
        bool const shown = g.m_doc.revealAnswers != 0;
        g.m_doc.setRevealAnswers(false);
        g.m_doc.renderPages(painter, from, std::max(from, std::min(assignmentPages, to)), false, atPageStart);
        g.m_doc.setRevealAnswers(shown);
        atPageStart = false;
    }
    int const firstAnswerPage = printAssignment ? assignmentPages + 1 : 1;
    if (to < firstAnswerPage)
        return;
    from = std::max(firstAnswerPage, std::min(from, to));
    // Job page numbers of the answer part against document pages: with the
    // assignment printed they already count past it; without, they start at 1.
    int const shift = printAssignment ? 0 : assignmentPages;
    switch (format) {
    case MAnswerFormat::AnswerSheet:
    case MAnswerFormat::OddAnswerSheet:
        g.m_doc.renderPages(painter, from + shift, to + shift, format == MAnswerFormat::OddAnswerSheet, atPageStart);
        break;
    case MAnswerFormat::AnswersInContext: {
        // The answer part repeats the assignment pages.
        int const back = printAssignment ? assignmentPages : 0;
        bool const shown = g.m_doc.revealAnswers != 0;
        g.m_doc.setRevealAnswers(true);
        g.m_doc.renderPages(painter, from - back, to - back, false, atPageStart);
        g.m_doc.setRevealAnswers(shown);
        break;
    }
    case MAnswerFormat::NoAnswers:
        break;
    }
}

// Reading back the PDF files the writer makes: objects by number through
// the cross-reference table, stream data inflated; and the poppler and qpdf
// checks every file must pass.
#pragma once

#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMap>

#include <functional>

#include "common/TestPaths.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvPdfEmitter.h"
#include "common/ExternalTools.h"
#include "output/typesetting/LogicalUnits.h"

// Letter size at 96 dpi.
inline constexpr int kPageWidth = 816;
inline constexpr int kPageHeight = 1056;

// One page drawn by draw on a painter prepared as the export prepares it
// (twips, y up); text is drawn by the callers under a second flip.
inline QByteArray onePagePdf(std::function<void(DvPainter&)> const& draw, QString const& title = QString())
{
    DvPdfEmitter e;
    e.beginDocument();
    e.setTitle(title);
    e.beginPage(kPageWidth, kPageHeight, 0, 0);
    {
        DvPainter p(&e, kPageWidth, kPageHeight);
        prepareOutputPD(&p, 0, 1.0);
        draw(p);
    }
    return e.endDocument();
}

inline QByteArray inflateBytes(QByteArray const& data)
{
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    char buffer[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof(buffer);
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof(buffer) - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

struct PdfReader
{
    QByteArray file;
    QMap<int, QByteArray> objects; // number -> text between "n 0 obj\n" and "\nendobj"
    qint64 startxref = -1;

    explicit PdfReader(QByteArray const& pdf) : file(pdf)
    {
        qsizetype const sx = pdf.lastIndexOf("startxref\n");
        if (sx < 0)
            return;
        startxref = pdf.mid(sx + 10, pdf.indexOf('\n', sx + 10) - sx - 10).toLongLong();
        qsizetype at = startxref;
        if (pdf.mid(at, 5) != "xref\n")
            return;
        at = pdf.indexOf('\n', at + 5) + 1; // "0 N"
        at += 20;                           // the free entry
        for (int n = 1; pdf.mid(at, 7) != "trailer"; ++n, at += 20) {
            qint64 const offset = pdf.mid(at, 10).toLongLong();
            QByteArray const head = QByteArray::number(n) + " 0 obj\n";
            if (pdf.mid(offset, head.size()) != head)
                return;
            qsizetype const end = pdf.indexOf("\nendobj\n", offset);
            objects.insert(n, pdf.mid(offset + head.size(), end - offset - head.size()));
        }
    }

    // The stream's bytes, inflated when the dictionary says so.
    QByteArray stream(int n) const
    {
        QByteArray const o = objects.value(n);
        qsizetype const s = o.indexOf(">>\nstream\n");
        qsizetype const e = o.lastIndexOf("\nendstream");
        if (s < 0 || e < 0)
            return QByteArray();
        QByteArray const data = o.mid(s + 10, e - s - 10);
        return o.left(s).contains("/Filter/FlateDecode") ? inflateBytes(data) : data;
    }

    QByteArray dictionary(int n) const
    {
        QByteArray const o = objects.value(n);
        qsizetype const s = o.indexOf(">>\nstream\n");
        return s < 0 ? o : o.left(s + 2);
    }
};

inline QString writePdf(QByteArray const& pdf, QString const& name)
{
    QString const path = dvTestOutputDir("pdf") + "/" + name + ".pdf";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    return path;
}

inline ToolResult qpdfCheck(QString const& path)
{
    return runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
}

inline QString pdfText(QString const& path)
{
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).out);
}

// The first page as poppler renders it.
inline QImage pdfRender(QString const& path, int dpi)
{
    QString const base = path + QStringLiteral("-render");
    ToolResult const r = runTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), path, base});
    if (r.exitCode != 0)
        return QImage();
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
}

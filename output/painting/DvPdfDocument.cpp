// The PDF writer's file assembly: objects in a fixed order, Type 0 fonts with
// subset embedded programs and ToUnicode maps, images, forms, the shared
// resource dictionary, Info, cross-reference table and trailer.
#include <QFile>

#include <vector>

#include "foundation/DvBuffer.h"
#include "output/painting/DvFontMetrics.h"
#include "output/painting/DvFontSubset.h"
#include "output/painting/DvPdfEmitter.h"

namespace {

class PdfFile
{
public:
    QByteArray out;
    QList<qint64> offsets;

    int writeObject(QByteArray const& body)
    {
        offsets.append(out.size());
        int const n = int(offsets.size());
        out += QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n";
        return n;
    }

    int writeStream(QByteArray const& extras, QByteArray const& data)
    {
        return writeObject("<<" + extras + "/Length " + QByteArray::number(data.size()) + ">>\nstream\n" + data
            + "\nendstream");
    }

    // Compressed only when that makes the stream shorter.
    int writeFlateStream(QByteArray const& extras, QByteArray const& data)
    {
        dv::ByteArray const packed = dv::ByteArray::compressZlib(dv::ByteArray(data), -1);
        if (!packed.isNull() && packed.size() - 4 < data.size())
            return writeStream(extras + "/Filter/FlateDecode",
                QByteArray(packed.constData() + 4, packed.size() - 4));
        return writeStream(extras, data);
    }
};

QByteArray hex4(unsigned value)
{
    return QByteArray::number(value & 0xFFFF, 16).rightJustified(4, '0');
}

QByteArray ref(int n)
{
    return QByteArray::number(n) + " 0 R";
}

QByteArray fontName(DvFaceRecord const* face, int k)
{
    QByteArray name = "DVFAA";
    name += char('A' + k);
    name += '+';
    name += QByteArray(face->family).replace(" ", "#20");
    if (face->bold)
        name += "-Bold";
    if (face->italic)
        name += "-Italic";
    return name;
}

QByteArray toUnicodeCMap(DvFaceRecord const* face, std::vector<char> const& used)
{
    QList<QByteArray> lines;
    for (int i = 0; i < face->glyphCount; ++i) {
        DvGlyphRecord const& g = face->glyphs[i];
        if (!used[g.glyphIndex])
            continue;
        unsigned const c = g.codePoint;
        if (c > 0xFFFF) {
            unsigned const high = 0xD800 + ((c - 0x10000) >> 10);
            unsigned const low = 0xDC00 + (c & 0x3FF);
            lines.append('<' + hex4(g.glyphIndex) + "><" + hex4(high) + hex4(low) + ">\n");
        } else {
            lines.append('<' + hex4(g.glyphIndex) + "><" + hex4(c) + ">\n");
        }
    }
    QByteArray text = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CMapName /DV-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000><FFFF>\n"
                      "endcodespacerange\n";
    for (qsizetype i = 0; i < lines.size(); i += 100) {
        qsizetype const count = std::min<qsizetype>(100, lines.size() - i);
        text += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype k = 0; k < count; ++k)
            text += lines.at(i + k);
        text += "endbfchar\n";
    }
    text += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return text;
}

} // namespace

QByteArray DvPdfEmitter::endDocument()
{
    endPage();

    int const P = int(m_pages.size());
    int const F = int(m_faces.size());
    int const I = int(m_images.size());
    int const M = int(m_forms.size());
    int const resources = 2 * P + 5 * F + I + M + 3;
    int const info = m_title.isEmpty() ? 0 : resources + 1;
    // Soft masks of translucent images come after every other object, so
    // that the numbers above stay as they are.
    int nextObject = (info ? info : resources) + 1;
    QList<int> masks;
    for (PdfImage const& image : m_images)
        masks.append(image.alpha.isEmpty() ? 0 : nextObject++);

    PdfFile pdf;
    pdf.out = QByteArray("%PDF-1.7\n%\xB5\xB5\xB5\xB5\n", 15);

    pdf.writeObject("<</Type/Catalog/Pages 2 0 R>>");
    QByteArray kids;
    for (int i = 0; i < P; ++i)
        kids += ref(3 + 2 * i) + ' ';
    pdf.writeObject("<</Type/Pages/Count " + QByteArray::number(P) + "/Kids[" + kids + "]>>");

    for (int i = 0; i < P; ++i) {
        Page const& page = m_pages.at(i);
        pdf.writeObject("<</Type/Page/Parent 2 0 R/MediaBox[0 0 " + num(page.width * 0.75) + ' '
            + num(page.height * 0.75) + "]/Resources " + ref(resources) + "/Contents " + ref(4 + 2 * i) + ">>");
        pdf.writeFlateStream(QByteArray(), page.content);
    }

    for (int k = 0; k < F; ++k) {
        DvFaceRecord const* face = m_faces.at(k);
        int const b = 2 * P + 3 + 5 * k;
        double const s = 1000.0 / face->unitsPerEm;
        bool const cff = face->cffOutlines != 0;

        std::vector<char> used(65536, 0);
        QList<int> keep;
        for (int id : m_faceGlyphs.at(k)) {
            if (id >= 0 && id < 65536 && !used[size_t(id)]) {
                used[size_t(id)] = 1;
                keep.append(id);
            }
        }
        QByteArray const name = fontName(face, k);

        pdf.writeObject("<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts["
            + ref(b + 1) + "]/ToUnicode " + ref(b + 4) + ">>");

        QByteArray widths = "[";
        for (int i = 0; i < face->glyphCount; ++i) {
            DvGlyphRecord const& g = face->glyphs[i];
            if (used[g.glyphIndex])
                widths += QByteArray::number(g.glyphIndex) + '[' + num(g.advance * s) + ']';
        }
        widths += ']';
        pdf.writeObject(QByteArray("<</Type/Font/Subtype/") + (cff ? "CIDFontType0" : "CIDFontType2") + "/BaseFont/"
            + name + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor "
            + ref(b + 2) + "/DW 1000/W " + widths + (cff ? "" : "/CIDToGIDMap/Identity") + ">>");

        pdf.writeObject("<</Type/FontDescriptor/FontName/" + name
            + "/Flags 4/FontBBox[-300 -400 1400 1200]/ItalicAngle " + (face->italic ? "-12" : "0") + "/Ascent "
            + num(face->ascender * s) + "/Descent " + num(face->descender * s) + "/CapHeight 700/StemV 80/"
            + (cff ? "FontFile3 " : "FontFile2 ") + ref(b + 3) + ">>");

        QByteArray program;
        QFile file(QString::fromLatin1(face->file));
        if (file.open(QIODevice::ReadOnly))
            program = file.readAll();
        QByteArray const extras = cff ? QByteArray("/Subtype/OpenType") : "/Length1 " + QByteArray::number(program.size());
        QByteArray const subset = program.isEmpty() ? QByteArray() : dv_subsetFontFile(program, cff, keep);
        if (!subset.isEmpty())
            pdf.writeFlateStream(extras, subset);
        else
            pdf.writeStream(extras, program);

        pdf.writeFlateStream(QByteArray(), toUnicodeCMap(face, used));
    }

    for (int j = 0; j < I; ++j) {
        PdfImage const& image = m_images.at(j);
        QByteArray extras = "/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.width) + "/Height "
            + QByteArray::number(image.height) + "/ColorSpace/DeviceRGB/BitsPerComponent 8";
        if (masks.at(j))
            extras += "/SMask " + ref(masks.at(j));
        pdf.writeFlateStream(extras, image.rgb);
    }
    for (PdfForm const& form : m_forms) {
        pdf.writeFlateStream("/Type/XObject/Subtype/Form/BBox[" + num(form.minX) + ' ' + num(form.minY) + ' '
                + num(form.maxX) + ' ' + num(form.maxY) + ']',
            form.content);
    }

    QByteArray fonts, xobjects, states;
    for (int k = 0; k < F; ++k)
        fonts += "/F" + QByteArray::number(k) + ' ' + ref(2 * P + 3 + 5 * k);
    for (int j = 0; j < I; ++j)
        xobjects += "/Im" + QByteArray::number(j) + ' ' + ref(2 * P + 5 * F + 3 + j);
    for (int j = 0; j < M; ++j)
        xobjects += "/Fm" + QByteArray::number(j) + ' ' + ref(2 * P + 5 * F + I + 3 + j);
    for (qsizetype n = 0; n < m_alphaStates.size(); ++n) {
        states += "/GS" + QByteArray::number(n) + "<</Type/ExtGState/CA " + num(m_alphaStates.at(n).first / 255.0)
            + "/ca " + num(m_alphaStates.at(n).second / 255.0) + ">>";
    }
    pdf.writeObject("<</Font<<" + fonts + ">>/XObject<<" + xobjects + ">>/ExtGState<<" + states + ">>>>");

    if (info) {
        QByteArray title = "<FEFF";
        for (QChar c : m_title)
            title += hex4(c.unicode());
        title += '>';
        pdf.writeObject("<</Title " + title + "/Producer(Dravo Software)>>");
    }

    for (int j = 0; j < I; ++j) {
        PdfImage const& image = m_images.at(j);
        if (!masks.at(j))
            continue;
        pdf.writeFlateStream("/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.width) + "/Height "
                + QByteArray::number(image.height) + "/ColorSpace/DeviceGray/BitsPerComponent 8",
            image.alpha);
    }

    qint64 const startxref = pdf.out.size();
    int const count = int(pdf.offsets.size());
    pdf.out += "xref\n0 " + QByteArray::number(count + 1) + "\n0000000000 65535 f \n";
    for (qint64 offset : pdf.offsets)
        pdf.out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf.out += "trailer\n<</Size " + QByteArray::number(count + 1) + "/Root 1 0 R"
        + (info ? "/Info " + ref(info) : QByteArray()) + ">>\nstartxref\n" + QByteArray::number(startxref)
        + "\n%%EOF\n";
    return pdf.out;
}

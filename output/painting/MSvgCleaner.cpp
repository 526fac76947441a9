// The clean-up driver: parsing, repair, the choice of sequence, size and
// view box, and the compact serialiser.
#include "output/painting/MSvgCleaner.h"

#include <QRect>
#include <QSize>

#include <mutex>

#include "foundation/MLogFile.h"
#include "output/painting/DvXmlText.h"
#include "output/painting/SvgDomUtil.h"
#include "output/painting/Tarvik.h"

using namespace svgdom;

MSvgAttribute const g_Attrib[] = {
    {QStringLiteral("fill"), QStringLiteral("#000"), true},
    {QStringLiteral("fill-opacity"), QStringLiteral("1"), true},
    {QStringLiteral("fill-rule"), QStringLiteral("nonzero"), true},
    {QStringLiteral("font-family"), QStringLiteral("<Depends>"), true},
    {QStringLiteral("font-size"), QStringLiteral("medium"), true},
    {QStringLiteral("font-style"), QStringLiteral("normal"), true},
    {QStringLiteral("font-variant"), QStringLiteral("normal"), true},
    {QStringLiteral("font-weight"), QStringLiteral("400"), true},
    {QStringLiteral("stroke"), QStringLiteral("none"), true},
    {QStringLiteral("stroke-dasharray"), QStringLiteral("none"), true},
    {QStringLiteral("stroke-dashoffset"), QStringLiteral("0"), true},
    {QStringLiteral("stroke-linecap"), QStringLiteral("butt"), true},
    {QStringLiteral("stroke-linejoin"), QStringLiteral("miter"), true},
    {QStringLiteral("stroke-miterlimit"), QStringLiteral("4"), true},
    {QStringLiteral("stroke-opacity"), QStringLiteral("1"), true},
    {QStringLiteral("stroke-width"), QStringLiteral("1"), true},
    {QStringLiteral("transform"), QStringLiteral("none"), false},
    {QStringLiteral("vector-effect"), QStringLiteral("none"), false},
    {QStringLiteral("xml:space"), QStringLiteral("default"), false},
};
int const g_AttribCount = int(sizeof(g_Attrib) / sizeof(g_Attrib[0]));

QHash<QString, MSvgAttribute const*> g_SvgAttributeMap;

void MSvgCleaner::initSvgData()
{
    // Cleaners run on several threads; the map is written exactly once.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < g_AttribCount; ++i)
            g_SvgAttributeMap.insert(g_Attrib[i].name, &g_Attrib[i]);
    });
}

MSvgAttribute const* MSvgCleaner::attributeRow(QString const& name)
{
    return g_SvgAttributeMap.value(name, nullptr);
}

namespace {

// The rules walk the tree recursively: a picture nested deeper than any
// drawing is refused rather than run out of stack.
int const kMaxDepth = 512;

int treeDepth(QDomNode const& root)
{
    int depth = 0;
    int deepest = 0;
    QDomNode n = root;
    while (!n.isNull()) {
        deepest = std::max(deepest, depth);
        if (deepest > kMaxDepth)
            return deepest;
        if (n.hasChildNodes()) {
            n = n.firstChild();
            ++depth;
            continue;
        }
        while (!n.isNull() && n.nextSibling().isNull()) {
            n = n.parentNode();
            --depth;
            if (depth <= 0)
                return deepest;
        }
        if (!n.isNull())
            n = n.nextSibling();
    }
    return deepest;
}

} // namespace

MSvgCleaner::MSvgCleaner(QByteArray const& svg)
{
    initSvgData();
    QString message;
    int line = 0;
    int column = 0;
    if (!m_doc.setContent(svg, false, &message, &line, &column))
        m_parseError = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
    else if (treeDepth(m_doc.documentElement()) > kMaxDepth)
        m_parseError = QStringLiteral("elements nested more than %1 deep").arg(kMaxDepth);
    if (!m_parseError.isEmpty()) {
        m_doc = QDomDocument();
        globalLog().add(MLogLevel_Warning, "SVG clean-up: the picture can't be read: %s",
            m_parseError.toLocal8Bit().constData());
    }
}

// ---------------------------------------------------------------- repair

void MSvgCleaner::fix()
{
    fixSpaces();
    fixStrokeMiterLimit();
}

void MSvgCleaner::fixSpaces()
{
    QChar const nbsp(0x00A0);
    for (QDomElement& text : elementsNamed(m_doc, QStringLiteral("text"))) {
        if (!text.hasChildNodes()) {
            text.parentNode().removeChild(text);
            continue;
        }
        QDomNode first = text.firstChild();
        if (!first.isText())
            continue;
        QString value = first.nodeValue();
        if (value.startsWith(QLatin1Char(' ')))
            value[0] = nbsp;
        for (qsizetype i = 0; i + 1 < value.size();) {
            if (value.at(i) == QLatin1Char(' ') && value.at(i + 1) == QLatin1Char(' ')) {
                value[i + 1] = nbsp;
                i += 2;
            } else {
                ++i;
            }
        }
        first.setNodeValue(value);
    }
}

namespace {

void removeAttributeBelow(QDomElement const& e, QString const& name)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        c.removeAttribute(name);
        removeAttributeBelow(c, name);
    }
}

bool hasTransform(QDomElement const& e)
{
    return e.hasAttribute(QStringLiteral("transform"))
        && e.attribute(QStringLiteral("transform")) != QLatin1String("none");
}

bool nestedTransforms(QDomElement const& e, bool underTransform)
{
    bool const here = hasTransform(e);
    if (here && underTransform)
        return true;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (nestedTransforms(c, underTransform || here))
            return true;
    }
    return false;
}

} // namespace

void MSvgCleaner::fixStrokeMiterLimit()
{
    QDomElement group = m_doc.documentElement().firstChildElement(QStringLiteral("g"));
    if (group.isNull())
        return;
    group.setAttribute(QStringLiteral("stroke-miterlimit"), QStringLiteral("5"));
    removeAttributeBelow(group, QStringLiteral("stroke-miterlimit"));
}

// ---------------------------------------------------------------- sequences

bool MSvgCleaner::safeToFlatten() const
{
    for (QDomElement const& g : elementsNamed(m_doc, QStringLiteral("g"))) {
        for (QString const& name : attributeNames(g)) {
            if (name == QLatin1String("transform"))
                continue;
            MSvgAttribute const* row = attributeRow(name);
            if (!row || !row->inherited)
                return false;
        }
        for (QDomNode c = g.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (!c.isElement())
                return false;
        }
    }
    QDomElement const root = m_doc.documentElement();
    return root.isNull() || !nestedTransforms(root, false);
}

void MSvgCleaner::optimize()
{
    if (safeToFlatten())
        optimizeV2();
    else
        optimizeV1();
}

void MSvgCleaner::optimizeV1()
{
    removeEmptyG();
    removeTitleDescDefsXlink();
    standardizeColors(QDomNode());
    optimizePathCommands();
    convertPolylinesToPaths();
    optimizeTransforms(QDomNode());
    removeIrrelevantXmlSpaceAttrib();
    removeRedundantAttributes(QDomNode());
    removeUselessFontAttributes();
    mergeIdenticalConsecutiveGroups(QDomElement());
    mergePaths(QDomElement());
    pullOutCommonAttributes(QDomElement());
    flattenGroupsWithOneChild();
}

void MSvgCleaner::optimizeV2()
{
    removeEmptyG();
    removeTitleDescDefsXlink();
    standardizeColors(QDomNode());
    optimizePathCommands();
    convertPolylinesToPaths();
    optimizeTransforms(QDomNode());
    removeIrrelevantXmlSpaceAttrib();
    flatten(QDomElement());
    removeUselessAttributes();
    mergePaths(QDomElement());
    pullOutBestAttributeValues(QDomElement(), 0, false);
    createOptimalGroups(QDomElement());
}

// ---------------------------------------------------------------- path data

void MSvgCleaner::optimizePathCommands()
{
    for (QDomElement& path : elementsNamed(m_doc, QStringLiteral("path"))) {
        QString const d = path.attribute(QStringLiteral("d"));
        path.setAttribute(QStringLiteral("d"), Tarvik::optimizePathCommands(d, true));
    }
}

void MSvgCleaner::convertPolylinesToPaths()
{
    for (QDomElement& polyline : elementsNamed(m_doc, QStringLiteral("polyline"))) {
        QString const points = polyline.attribute(QStringLiteral("points"));
        // Only the "x,y x,y" form becomes path data; any other spelling of
        // the points would turn into a broken path, so it stays a polyline.
        if (!Tarvik::isSimplePointList(points))
            continue;
        polyline.removeAttribute(QStringLiteral("points"));
        polyline.setAttribute(QStringLiteral("d"), Tarvik::polylinePointsToPathData(points));
        polyline.setTagName(QStringLiteral("path"));
    }
}

// ---------------------------------------------------------------- size

void MSvgCleaner::setSize(QSize const& size)
{
    QDomElement root = m_doc.documentElement();
    if (root.isNull())
        return;
    root.setAttribute(QStringLiteral("width"), QString::number(size.width()));
    root.setAttribute(QStringLiteral("height"), QString::number(size.height()));
}

void MSvgCleaner::setViewBox(QRect const& box)
{
    QDomElement root = m_doc.documentElement();
    if (root.isNull())
        return;
    root.setAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                     .arg(box.left())
                                                     .arg(box.top())
                                                     .arg(box.width())
                                                     .arg(box.height()));
}

// ---------------------------------------------------------------- output

QByteArray MSvgCleaner::result(int indent) const
{
    if (!isValid()) {
        globalLog().add(MLogLevel_Warning, "SVG clean-up: no result for a picture that did not parse: %s",
            m_parseError.toLocal8Bit().constData());
        return QByteArray();
    }
    QByteArray prefix;
    QByteArray step;
    if (indent >= 0) {
        prefix = "\n";
        step = QByteArray(indent, ' ');
    }
    QByteArray const body = output(m_doc.documentElement(), prefix, step);
    if (!body.isNull())
        return QByteArray("<?xml version='1.0' encoding='UTF-8'?>") + body;

    QByteArray all = m_doc.toByteArray(indent);
    qsizetype const at = all.indexOf(" standalone='no'");
    if (at >= 0 && at <= 39)
        all.remove(at, 16);
    return all;
}

namespace {

QByteArray escapedValue(QString const& value)
{
    QString v = dvXmlAllowedText(value);
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return v.toUtf8();
}

QByteArray escapedText(QString const& text)
{
    QString v = dvXmlAllowedText(text);
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    // "]]>" may not stand in character data.
    v.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return v.toUtf8();
}

} // namespace

QByteArray MSvgCleaner::output(QDomNode const& node, QByteArray const& prefix, QByteArray const& step) const
{
    if (node.isElement()) {
        QDomElement const e = node.toElement();
        QString const tag = e.tagName();
        QByteArray out(prefix);
        out += '<';
        out += tag.toUtf8();
        QStringList names = attributeNames(e);
        std::sort(names.begin(), names.end());
        for (QString const& name : names) {
            out += ' ';
            out += name.toUtf8();
            out += "=\"";
            out += escapedValue(e.attribute(name));
            out += '"';
        }
        if (!e.hasChildNodes()) {
            out += "/>";
            return out;
        }
        out += '>';
        QByteArray const childPrefix = prefix + step;
        for (QDomNode c = e.firstChild(); !c.isNull(); c = c.nextSibling()) {
            QByteArray const part = output(c, childPrefix, step);
            if (part.isNull())
                return QByteArray();
            out += part;
        }
        if (tag != QLatin1String("text"))
            out += prefix;
        out += "</";
        out += tag.toUtf8();
        out += '>';
        return out;
    }
    if (node.isText() && !node.isCDATASection())
        return QByteArray("") + escapedText(node.nodeValue());
    if (node.isComment())
        return QByteArray("");

    globalLog().add(MLogLevel_Warning, "Unexpected SVG node type: %i, nodeName='%s', nodeValue='%s'",
        int(node.nodeType()), node.nodeName().toLocal8Bit().constData(),
        node.nodeValue().toLocal8Bit().constData());
    return QByteArray();
}

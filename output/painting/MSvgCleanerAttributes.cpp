// Clean-up rules that only drop or shorten attributes.
#include <QSet>

#include "helpers/problems/NumericUtils.h"
#include "output/painting/MSvgCleaner.h"
#include "output/painting/SvgDomUtil.h"

using namespace svgdom;

namespace {

QStringList const& fontAttributeNames()
{
    static QStringList const names = {QStringLiteral("font-family"), QStringLiteral("font-size"),
        QStringLiteral("font-style"), QStringLiteral("font-variant"), QStringLiteral("font-weight")};
    return names;
}

QStringList const& strokeDetailNames()
{
    static QStringList const names = {QStringLiteral("stroke-dasharray"), QStringLiteral("stroke-dashoffset"),
        QStringLiteral("stroke-linecap"), QStringLiteral("stroke-linejoin"), QStringLiteral("stroke-miterlimit"),
        QStringLiteral("stroke-opacity"), QStringLiteral("stroke-width")};
    return names;
}

QDomElement rootOrNode(QDomDocument const& doc, QDomNode const& node)
{
    return node.isNull() ? doc.documentElement() : node.toElement();
}

void visitElements(QDomElement e, std::function<void(QDomElement&)> const& f)
{
    if (e.isNull())
        return;
    f(e);
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        visitElements(c, f);
}

bool usesXlinkPrefix(QDomElement const& e)
{
    for (QString const& name : attributeNames(e)) {
        if (name.startsWith(QLatin1String("xlink:")))
            return true;
    }
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (usesXlinkPrefix(c))
            return true;
    }
    return false;
}

void collectIds(QDomElement const& e, QSet<QString>& ids)
{
    QString const id = e.attribute(QStringLiteral("id"));
    if (!id.isEmpty())
        ids.insert(id);
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        collectIds(c, ids);
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(':');
}

// "#id" somewhere in the text, not as the start of a longer name.
bool refersTo(QString const& text, QSet<QString> const& ids)
{
    for (qsizetype at = text.indexOf(QLatin1Char('#')); at >= 0; at = text.indexOf(QLatin1Char('#'), at + 1)) {
        qsizetype end = at + 1;
        while (end < text.size() && isNameChar(text.at(end)))
            ++end;
        if (ids.contains(text.mid(at + 1, end - at - 1)))
            return true;
    }
    return false;
}

// Anything outside skip that points at one of the ids.
bool referencedOutside(QDomElement const& e, QDomElement const& skip, QSet<QString> const& ids)
{
    if (e == skip)
        return false;
    QDomNamedNodeMap const attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        if (refersTo(attrs.item(i).nodeValue(), ids))
            return true;
    }
    if (e.tagName() == QLatin1String("style") && refersTo(e.text(), ids))
        return true;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (referencedOutside(c, skip, ids))
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- terms

QString MSvgCleaner::inheritedValue(QDomNode const& node, MSvgAttribute const* row)
{
    if (!row)
        return QString();
    for (QDomNode p = node.parentNode(); !p.isNull() && p.isElement(); p = p.parentNode()) {
        QDomElement const e = p.toElement();
        if (e.hasAttribute(row->name))
            return e.attribute(row->name);
    }
    return row->defaultValue;
}

bool MSvgCleaner::isTextContentElement(QDomNode const& node)
{
    if (!node.isElement())
        return false;
    QString const tag = node.toElement().tagName();
    return tag == QLatin1String("text") || tag == QLatin1String("textarea");
}

bool MSvgCleaner::containsTextContentElement(QDomNode const& node)
{
    for (QDomElement c = node.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (isTextContentElement(c) || containsTextContentElement(c))
            return true;
    }
    return false;
}

namespace {

bool valueIsNone(QDomElement const& e, QString const& name)
{
    if (e.hasAttribute(name))
        return e.attribute(name) == QLatin1String("none");
    return MSvgCleaner::inheritedValue(e, MSvgCleaner::attributeRow(name)) == QLatin1String("none");
}

} // namespace

bool MSvgCleaner::strokeIsNone(QDomElement const& element)
{
    return valueIsNone(element, QStringLiteral("stroke"));
}

bool MSvgCleaner::fillIsNone(QDomElement const& element)
{
    return valueIsNone(element, QStringLiteral("fill"));
}

bool MSvgCleaner::isWhitespace(QChar c)
{
    char16_t const u = c.unicode();
    return u == 0x09 || u == 0x0A || u == 0x20 || u == 0xA0;
}

bool MSvgCleaner::hasCollapsibleWhitespace(QString const& text)
{
    if (text.isEmpty())
        return false;
    if (isWhitespace(text.at(0)))
        return true;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (isWhitespace(text.at(i)) && isWhitespace(text.at(i + 1)))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- rules

void MSvgCleaner::removeTitleDescDefsXlink()
{
    QDomElement root = m_doc.documentElement();
    if (root.isNull())
        return;
    for (char const* name : {"title", "desc"}) {
        QDomElement e = root.firstChildElement(QString::fromLatin1(name));
        if (!e.isNull())
            root.removeChild(e);
    }
    // Definitions go only when nothing points into them: Qt's generator keeps
    // its gradients there.
    QDomElement defs = root.firstChildElement(QStringLiteral("defs"));
    if (!defs.isNull()) {
        QSet<QString> ids;
        collectIds(defs, ids);
        if (ids.isEmpty() || !referencedOutside(root, defs, ids))
            root.removeChild(defs);
    }
    // The prefix must stay declared while an attribute still uses it.
    if (!usesXlinkPrefix(root))
        root.removeAttribute(QStringLiteral("xmlns:xlink"));
}

void MSvgCleaner::standardizeColors(QDomNode node)
{
    visitElements(rootOrNode(m_doc, node), [](QDomElement& e) {
        for (QString const& name : {QStringLiteral("stroke"), QStringLiteral("fill")}) {
            if (e.hasAttribute(name))
                e.setAttribute(name, optimalColor(e.attribute(name)));
        }
    });
}

QString MSvgCleaner::optimalColor(QString const& value)
{
    QString const u = value.toUpper();
    if (u == QLatin1String("BLACK"))
        return QStringLiteral("#000");
    if (u == QLatin1String("#FF0000") || u == QLatin1String("#F00"))
        return QStringLiteral("red");
    if (u.size() == 7 && u.at(0) == QLatin1Char('#') && u.at(1) == u.at(2) && u.at(3) == u.at(4)
        && u.at(5) == u.at(6))
        return QLatin1Char('#') + u.at(1) + u.at(3) + u.at(5);
    return value;
}

void MSvgCleaner::optimizeTransforms(QDomNode node)
{
    visitElements(rootOrNode(m_doc, node), [](QDomElement& e) {
        if (e.hasAttribute(QStringLiteral("transform")))
            e.setAttribute(QStringLiteral("transform"), optimalTransform(e.attribute(QStringLiteral("transform"))));
    });
}

QString MSvgCleaner::optimalTransform(QString const& value)
{
    QString s = value;
    s.remove(QLatin1Char(' '));
    if (!s.startsWith(QLatin1String("matrix(")) || s.count(QLatin1Char('(')) != 1
        || s.count(QLatin1Char(')')) != 1 || !s.endsWith(QLatin1Char(')')) || s.count(QLatin1Char(',')) != 5)
        return value;
    QStringList parts = s.mid(7, s.size() - 8).split(QLatin1Char(','));
    double v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = parts.at(i).toDouble(&ok);
        if (!ok || !std::isfinite(v[i]))
            return value;
    }
    if (!areEqual(v[1], 0, 4) || !areEqual(v[2], 0, 4) || !areEqual(v[4], 0, 4) || !areEqual(v[5], 0, 4))
        return value;
    for (int i : {0, 3}) {
        QString& t = parts[i];
        if (t.startsWith(QLatin1String("0.")))
            t.remove(0, 1);
        else if (t.startsWith(QLatin1String("-0.")))
            t.remove(1, 1);
    }
    if (areEqual(v[0], v[3], 4))
        return QStringLiteral("scale(%1)").arg(parts.at(0));
    return QStringLiteral("scale(%1,%2)").arg(parts.at(0), parts.at(3));
}

void MSvgCleaner::removeIrrelevantXmlSpaceAttrib()
{
    for (QDomElement& text : elementsNamed(m_doc, QStringLiteral("text"))) {
        if (text.hasAttribute(QStringLiteral("xml:space")) && !hasCollapsibleWhitespace(text.text()))
            text.removeAttribute(QStringLiteral("xml:space"));
    }
}

namespace {

void removeRedundantBelow(QDomElement e)
{
    for (QString const& name : attributeNames(e)) {
        MSvgAttribute const* row = MSvgCleaner::attributeRow(name);
        if (!row)
            continue;
        QString const value = e.attribute(name);
        QString const reference = row->inherited ? MSvgCleaner::inheritedValue(e, row) : row->defaultValue;
        if (value == reference)
            e.removeAttribute(name);
    }
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        removeRedundantBelow(c);
}

} // namespace

void MSvgCleaner::removeRedundantAttributes(QDomNode node)
{
    QDomElement start = node.isNull() ? m_doc.documentElement().firstChildElement(QStringLiteral("g"))
                                      : node.toElement();
    if (!start.isNull())
        removeRedundantBelow(start);
}

void MSvgCleaner::removeUselessFontAttributes()
{
    for (QDomElement& g : elementsNamed(m_doc, QStringLiteral("g"))) {
        if (containsTextContentElement(g))
            continue;
        for (QString const& name : fontAttributeNames())
            g.removeAttribute(name);
    }
}

void MSvgCleaner::removeUselessAttributes()
{
    QDomElement const root = m_doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!isTextContentElement(e)) {
            for (QString const& name : fontAttributeNames())
                e.removeAttribute(name);
        }
        if (strokeIsNone(e)) {
            for (QString const& name : strokeDetailNames())
                e.removeAttribute(name);
        }
        if (fillIsNone(e)) {
            e.removeAttribute(QStringLiteral("fill-rule"));
            e.removeAttribute(QStringLiteral("fill-opacity"));
        }
        // Only the root stands above these elements now: an inherited row
        // matches what the root gives (its own value or the default).
        for (QString const& name : attributeNames(e)) {
            MSvgAttribute const* row = attributeRow(name);
            if (!row)
                continue;
            QString const reference = row->inherited ? inheritedValue(e, row) : row->defaultValue;
            if (e.attribute(name) == reference)
                e.removeAttribute(name);
        }
    }
}

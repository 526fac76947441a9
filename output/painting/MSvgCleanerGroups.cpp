// Clean-up rules that change the element structure: empty and identical
// groups, joined paths, attributes moved into groups, dissolved groups and
// the cost model that builds new groups.
#include <QPainterPath>
#include <QTransform>

#include <cmath>

#include "output/painting/DvSvgAssets.h"
#include "output/painting/MSvgCleaner.h"
#include "output/painting/SvgDomUtil.h"

using namespace svgdom;

namespace {

QString const kInherited = QStringLiteral("dv-Inherited");
QString const kTransform = QStringLiteral("transform");

QDomElement nextElementNamed(QDomElement const& e, QString const& name)
{
    return e.isNull() ? QDomElement() : e.nextSiblingElement(name);
}

bool isPathWithData(QDomElement const& e)
{
    return !e.isNull() && e.tagName() == QLatin1String("path") && e.hasAttribute(QStringLiteral("d"));
}

// ---- The picture must not change when two paths become one.

// One SVG transform list ("matrix(...) scale(...) ...") as a QTransform.
bool parseTransformList(QString const& text, QTransform& result)
{
    QTransform total;
    qsizetype i = 0;
    qsizetype const n = text.size();
    auto skipSeparators = [&] {
        while (i < n && (text.at(i).isSpace() || text.at(i) == QLatin1Char(',')))
            ++i;
    };
    for (;;) {
        skipSeparators();
        if (i >= n)
            break;
        qsizetype const nameStart = i;
        while (i < n && text.at(i).isLetter())
            ++i;
        QString const name = text.mid(nameStart, i - nameStart);
        while (i < n && text.at(i).isSpace())
            ++i;
        if (name.isEmpty() || i >= n || text.at(i) != QLatin1Char('('))
            return false;
        qsizetype const close = text.indexOf(QLatin1Char(')'), i);
        if (close < 0)
            return false;
        QString args = text.mid(i + 1, close - i - 1);
        args.replace(QLatin1Char(','), QLatin1Char(' '));
        QList<double> v;
        for (QString const& part : args.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            double const d = part.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(d))
                return false;
            v.append(d);
        }
        i = close + 1;
        QTransform t;
        if (name == QLatin1String("matrix") && v.size() == 6)
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (name == QLatin1String("scale") && (v.size() == 1 || v.size() == 2))
            t.scale(v[0], v.size() == 2 ? v[1] : v[0]);
        else if (name == QLatin1String("translate") && (v.size() == 1 || v.size() == 2))
            t.translate(v[0], v.size() == 2 ? v[1] : 0);
        else if (name == QLatin1String("rotate") && (v.size() == 1 || v.size() == 3))
            t.rotate(v[0]);
        else if (name == QLatin1String("skewX") && v.size() == 1)
            t.shear(std::tan(v[0] * M_PI / 180), 0);
        else if (name == QLatin1String("skewY") && v.size() == 1)
            t.shear(0, std::tan(v[0] * M_PI / 180));
        else
            return false;
        // The rightmost entry acts first.
        total = t * total;
    }
    result = total;
    return true;
}

// The smallest factor by which the element's own coordinates are scaled on
// the way to the document's units; 0 when it can't be told.
double smallestScale(QDomElement const& e)
{
    QTransform total;
    for (QDomNode n = e; !n.isNull() && n.isElement(); n = n.parentNode()) {
        QDomElement const el = n.toElement();
        if (!el.hasAttribute(kTransform) || el.attribute(kTransform) == QLatin1String("none"))
            continue;
        QTransform t;
        if (!parseTransformList(el.attribute(kTransform), t))
            return 0;
        total = total * t;
    }
    double const a = total.m11(), b = total.m12(), c = total.m21(), d = total.m22();
    double const s = a * a + b * b + c * c + d * d;
    double const det = a * d - b * c;
    double const disc = std::sqrt(std::max(0.0, s * s - 4 * det * det));
    double const smallest = std::sqrt(std::max(0.0, (s - disc) / 2));
    return std::isfinite(smallest) ? smallest : 0;
}

QString valueInForce(QDomElement const& e, QString const& name)
{
    if (e.hasAttribute(name))
        return e.attribute(name);
    return MSvgCleaner::inheritedValue(e, MSvgCleaner::attributeRow(name));
}

bool hasMarkers(QDomElement const& e)
{
    for (QDomNode n = e; !n.isNull() && n.isElement(); n = n.parentNode()) {
        for (QString const& name : attributeNames(n.toElement())) {
            if (name.startsWith(QLatin1String("marker")))
                return true;
        }
    }
    return false;
}

// Two paths drawn with the same attributes draw the same as one path only
// when their painted areas stay apart: overlapping fills would cancel under
// the even-odd rule, translucent colours would no longer add up, and edges
// sharing a pixel would blend differently. Apart means at least 1.5 units of
// the document (its pixels) between the outlines widened by the stroke.
bool joiningKeepsPicture(QDomElement const& kept, QString const& first, QString const& second)
{
    QString const fill = valueInForce(kept, QStringLiteral("fill"));
    QString const stroke = valueInForce(kept, QStringLiteral("stroke"));
    if (fill.startsWith(QLatin1String("url(")) || stroke.startsWith(QLatin1String("url(")) || hasMarkers(kept))
        return false;

    double reach = 0;
    if (stroke != QLatin1String("none")) {
        bool ok = false;
        double const width = valueInForce(kept, QStringLiteral("stroke-width")).toDouble(&ok);
        if (!ok || !std::isfinite(width) || width < 0)
            return false;
        double factor = M_SQRT2; // square caps and bevels reach this far
        QString const join = valueInForce(kept, QStringLiteral("stroke-linejoin"));
        if (join != QLatin1String("round") && join != QLatin1String("bevel")) {
            double const limit = valueInForce(kept, QStringLiteral("stroke-miterlimit")).toDouble(&ok);
            if (!ok || !std::isfinite(limit))
                return false;
            factor = std::max(factor, limit);
        }
        reach = width / 2 * factor;
    }
    double const scale = smallestScale(kept);
    if (!(scale > 0))
        return false;
    reach += 1.5 / scale;

    QByteArray const a = first.toLatin1();
    QByteArray const b = second.toLatin1();
    QPainterPath pa;
    QPainterPath pb;
    if (!dvParseSvgPathData(a.constData(), int(a.size()), pa) || !dvParseSvgPathData(b.constData(), int(b.size()), pb))
        return false;
    QRectF const ra = pa.controlPointRect().adjusted(-reach, -reach, reach, reach);
    QRectF const rb = pb.controlPointRect().adjusted(-reach, -reach, reach, reach);
    bool const overlap = ra.left() <= rb.right() && rb.left() <= ra.right() && ra.top() <= rb.bottom()
        && rb.top() <= ra.bottom();
    return !overlap && std::isfinite(ra.width() + ra.height() + rb.width() + rb.height());
}

// ---- Dissolving a group must keep what its attributes meant.

bool canDissolve(QDomElement const& group)
{
    for (QString const& name : attributeNames(group)) {
        if (name == kTransform || name == QLatin1String("xml:space"))
            continue;
        MSvgAttribute const* row = MSvgCleaner::attributeRow(name);
        if (row && row->inherited)
            continue;
        if (name == QLatin1String("vector-effect") && group.attribute(name) == QLatin1String("none"))
            continue;
        return false;
    }
    return true;
}

// ---- Statistics of runs

bool skipRow(QString const& name, bool strokeNone, bool fillNone, bool textOrGroup, bool group)
{
    if (name.startsWith(QLatin1String("font-")) && !textOrGroup)
        return true;
    // A group's stroke and fill details reach children that may paint.
    if (group)
        return false;
    if (strokeNone && name.startsWith(QLatin1String("stroke-")))
        return true;
    if (fillNone && name.startsWith(QLatin1String("fill-")))
        return true;
    return false;
}

struct ElementKind
{
    bool strokeNone;
    bool fillNone;
    bool textOrGroup;
    bool group;
};

ElementKind kindOf(QDomElement const& e)
{
    bool const group = e.tagName() == QLatin1String("g");
    return {MSvgCleaner::strokeIsNone(e), MSvgCleaner::fillIsNone(e),
        MSvgCleaner::isTextContentElement(e) || group, group};
}

void addElementStats(QDomElement const& e, MSvgCleaner::AttributeStats& stats)
{
    ElementKind const k = kindOf(e);
    for (int i = 0; i < g_AttribCount; ++i) {
        MSvgAttribute const& row = g_Attrib[i];
        if (!row.inherited || skipRow(row.name, k.strokeNone, k.fillNone, k.textOrGroup, k.group))
            continue;
        if (e.hasAttribute(row.name)) {
            QString const value = e.attribute(row.name);
            if (value != MSvgCleaner::inheritedValue(e, &row)) {
                stats[row.name][value] += 1;
                continue;
            }
        }
        stats[row.name][kInherited] += 1;
    }
    stats[kTransform][e.hasAttribute(kTransform) ? e.attribute(kTransform) : QStringLiteral("none")] += 1;
}

struct GroupChoice
{
    int total = 0;
    QMap<QString, QString> values;    // name -> value for the new group
    QMap<QString, QString> inherited; // name -> what the run's first element inherited
};

GroupChoice chooseValues(MSvgCleaner::AttributeStats const& stats, QDomElement const& first)
{
    GroupChoice choice;
    for (auto it = stats.constBegin(); it != stats.constEnd(); ++it) {
        QString const& name = it.key();
        QMap<QString, int> const& counts = it.value();
        if (name == kTransform) {
            if (counts.size() == 1 && counts.constBegin().key() != QLatin1String("none")) {
                QString const value = counts.constBegin().key();
                choice.values.insert(name, value);
                choice.total += (counts.constBegin().value() - 1) * (int(value.size()) + 13);
            }
            continue;
        }
        int const inheritedCount = counts.value(kInherited, 0);
        QString const firstInherits = MSvgCleaner::inheritedValue(first, MSvgCleaner::attributeRow(name));
        int const L = int(firstInherits.size());
        int const N = int(name.size());
        int best = 0;
        QString bestValue;
        for (auto v = counts.constBegin(); v != counts.constEnd(); ++v) {
            if (v.key() == kInherited || v.value() < 2)
                continue;
            int const saving = (v.value() - 1) * (N + int(v.key().size()) + 4) - (L + N + 4) * inheritedCount;
            if (saving > best) {
                best = saving;
                bestValue = v.key();
            }
        }
        if (best > 0) {
            choice.values.insert(name, bestValue);
            choice.inherited.insert(name, firstInherits);
            choice.total += best;
        }
    }
    return choice;
}

} // namespace

// ---------------------------------------------------------------- groups

void MSvgCleaner::removeEmptyG()
{
    for (QDomElement& g : elementsNamed(m_doc, QStringLiteral("g"))) {
        if (!g.hasChildNodes() && !g.parentNode().isNull())
            g.parentNode().removeChild(g);
    }
}

bool MSvgCleaner::attributesAreIdentical(QDomElement const& a, QDomElement const& b, QString const& ignored)
{
    QDomNamedNodeMap const attrs = a.attributes();
    if (attrs.count() != b.attributes().count())
        return false;
    for (int i = 0; i < attrs.count(); ++i) {
        QDomNode const attr = attrs.item(i);
        QString const name = attr.nodeName();
        if (!ignored.isEmpty() && name == ignored)
            continue;
        if (!b.hasAttribute(name) || b.attribute(name) != attr.nodeValue())
            return false;
    }
    return true;
}

void MSvgCleaner::mergeIdenticalConsecutiveGroups(QDomElement start)
{
    if (start.isNull())
        start = m_doc.documentElement().firstChildElement(QStringLiteral("g"));
    if (start.isNull())
        return;
    QDomElement current = start;
    QDomElement candidate = current.nextSiblingElement();
    while (!candidate.isNull()) {
        if (current.tagName() == QLatin1String("g") && candidate.tagName() == QLatin1String("g")
            && attributesAreIdentical(current, candidate, QString())) {
            while (candidate.hasChildNodes())
                current.appendChild(candidate.firstChild());
            current.parentNode().removeChild(candidate);
            candidate = current.nextSiblingElement();
        } else {
            current = candidate;
            candidate = current.nextSiblingElement();
        }
    }
    for (QDomElement c = start.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        mergeIdenticalConsecutiveGroups(c);
}

void MSvgCleaner::mergePaths(QDomElement start)
{
    if (start.isNull())
        start = m_doc.documentElement().firstChildElement();
    if (start.isNull())
        return;
    QDomElement kept = start;
    QDomElement candidate = kept.nextSiblingElement();
    while (!candidate.isNull()) {
        if (!isPathWithData(candidate)) {
            kept = nextElementNamed(candidate, QStringLiteral("path"));
            candidate = kept.isNull() ? QDomElement() : kept.nextSiblingElement();
            continue;
        }
        QString const keptData = kept.attribute(QStringLiteral("d"));
        QString const candidateData = candidate.attribute(QStringLiteral("d"));
        // Only an absolute moveto may start the appended data: a leading "m"
        // would turn relative to the end of the first path.
        if (isPathWithData(kept) && attributesAreIdentical(kept, candidate, QStringLiteral("d"))
            && !keptData.contains(QLatin1Char('z'), Qt::CaseInsensitive)
            && !candidateData.contains(QLatin1Char('z'), Qt::CaseInsensitive)
            && candidateData.startsWith(QLatin1Char('M'))
            && joiningKeepsPicture(kept, keptData, candidateData)) {
            kept.setAttribute(QStringLiteral("d"), keptData + candidateData);
            candidate.parentNode().removeChild(candidate);
            candidate = kept.nextSiblingElement();
        } else {
            kept = candidate;
            candidate = kept.nextSiblingElement();
        }
    }
    QDomNode const parent = start.parentNode();
    for (QDomElement g = parent.firstChildElement(QStringLiteral("g")); !g.isNull();
         g = g.nextSiblingElement(QStringLiteral("g"))) {
        QDomElement const first = g.firstChildElement();
        if (!first.isNull())
            mergePaths(first);
    }
}

void MSvgCleaner::pullOutCommonAttributes(QDomElement group)
{
    if (group.isNull())
        group = m_doc.documentElement().firstChildElement(QStringLiteral("g"));
    if (group.isNull())
        return;
    for (QDomElement g = group.firstChildElement(QStringLiteral("g")); !g.isNull();
         g = g.nextSiblingElement(QStringLiteral("g")))
        pullOutCommonAttributes(g);
    if (group.childNodes().count() <= 1)
        return;

    QMap<QString, QString> common;
    QDomNode child = group.firstChild();
    if (child.isElement()) {
        QDomElement const e = child.toElement();
        for (QString const& name : attributeNames(e)) {
            MSvgAttribute const* row = attributeRow(name);
            if (row && row->inherited)
                common.insert(name, e.attribute(name));
        }
    }
    for (child = child.nextSibling(); !child.isNull() && !common.isEmpty(); child = child.nextSibling()) {
        QDomElement const e = child.toElement(); // null for other nodes: lacks everything
        for (auto it = common.begin(); it != common.end();) {
            if (e.isNull() || !e.hasAttribute(it.key()) || e.attribute(it.key()) != it.value())
                it = common.erase(it);
            else
                ++it;
        }
    }
    for (auto it = common.constBegin(); it != common.constEnd(); ++it) {
        group.setAttribute(it.key(), it.value());
        for (QDomElement c = group.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            c.removeAttribute(it.key());
    }
}

void MSvgCleaner::flattenGroupsWithOneChild()
{
    for (QDomElement& g : elementsNamed(m_doc, QStringLiteral("g"))) {
        if (isAttached(g) && g.childNodes().count() == 1)
            flatten(g);
    }
}

void MSvgCleaner::flatten(QDomElement element)
{
    if (element.isNull())
        element = m_doc.documentElement();
    if (element.isNull())
        return;
    // Depth first; a group that can't go keeps its place and its children.
    QDomElement g = element.firstChildElement(QStringLiteral("g"));
    while (!g.isNull()) {
        QDomElement const next = g.nextSiblingElement(QStringLiteral("g"));
        flatten(g);
        g = next;
    }
    if (element.tagName() != QLatin1String("g") || !canDissolve(element))
        return;

    QDomNode parent = element.parentNode();
    if (parent.isNull())
        return;
    QDomNamedNodeMap const attrs = element.attributes();
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        for (int i = 0; i < attrs.count(); ++i) {
            QString const name = attrs.item(i).nodeName();
            QString const value = attrs.item(i).nodeValue();
            if (!c.hasAttribute(name)) {
                c.setAttribute(name, value);
            } else if (name == kTransform && value != QLatin1String("none")
                && c.attribute(name) != QLatin1String("none")) {
                // Both transforms act: the group's on top of the child's.
                c.setAttribute(name, value + QLatin1Char(' ') + c.attribute(name));
            }
        }
    }
    while (element.hasChildNodes())
        parent.insertBefore(element.firstChild(), element);
    parent.removeChild(element);
}

int MSvgCleaner::numSiblingElements(QDomElement const& element)
{
    QDomNode const parent = element.parentNode();
    if (parent.isNull())
        return -1;
    int n = 0;
    for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        ++n;
    return n - 1;
}

MSvgCleaner::AttributeStats MSvgCleaner::analyzeAttributes(QDomElement first, int count) const
{
    AttributeStats stats;
    int n = 0;
    for (QDomElement e = first; !e.isNull() && (count <= 0 || n < count); e = e.nextSiblingElement(), ++n)
        addElementStats(e, stats);
    return stats;
}

int MSvgCleaner::pullOutBestAttributeValues(QDomElement first, int count, bool evaluateOnly)
{
    if (first.isNull())
        first = m_doc.documentElement().firstChildElement();
    if (first.isNull() || numSiblingElements(first) <= 0)
        return 0;

    GroupChoice const choice = chooseValues(analyzeAttributes(first, count), first);
    if (choice.total < 8)
        return 0;
    if (evaluateOnly)
        return choice.total - 7;

    QDomElement group = m_doc.createElement(QStringLiteral("g"));
    first.parentNode().insertBefore(group, first);
    for (auto it = choice.values.constBegin(); it != choice.values.constEnd(); ++it)
        group.setAttribute(it.key(), it.value());

    int n = 0;
    QDomElement e = first;
    while (!e.isNull() && (count <= 0 || n < count)) {
        QDomElement const next = e.nextSiblingElement();
        ElementKind const k = kindOf(e);
        for (auto it = choice.values.constBegin(); it != choice.values.constEnd(); ++it) {
            QString const& name = it.key();
            if (name != kTransform && skipRow(name, k.strokeNone, k.fillNone, k.textOrGroup, k.group))
                continue;
            if (e.hasAttribute(name)) {
                if (e.attribute(name) == it.value())
                    e.removeAttribute(name);
            } else {
                e.setAttribute(name, choice.inherited.value(name));
            }
        }
        group.appendChild(e);
        e = next;
        ++n;
    }
    return choice.total - 7;
}

int MSvgCleaner::createOptimalGroups(QDomElement container)
{
    if (container.isNull()) {
        container = m_doc.documentElement();
        if (container.isNull())
            return 0;
        if (container.childNodes().count() == 1 && container.firstChild().nodeName() == QLatin1String("g"))
            container = container.firstChild().toElement();
    }
    // The container's children, kept up to date as runs become groups.
    QList<QDomElement> children = childElements(container);
    int total = 0;
    while (children.size() >= 2) {
        bool created = false;
        for (qsizetype i = 0; i + 1 < children.size(); ++i) {
            QDomElement const child = children.at(i);
            // Grow the run while the saving grows; statistics are added up
            // element by element instead of being counted again for each k.
            AttributeStats stats;
            addElementStats(child, stats);
            addElementStats(children.at(i + 1), stats);
            int const first2 = chooseValues(stats, child).total;
            int best = first2 >= 8 ? first2 - 7 : 0;
            int bestK = 2;
            for (qsizetype k = 3; i + k <= children.size(); ++k) {
                addElementStats(children.at(i + k - 1), stats);
                int const t = chooseValues(stats, child).total;
                int const saving = t >= 8 ? t - 7 : 0;
                if (saving <= best)
                    break;
                best = saving;
                bestK = int(k);
            }
            if (best <= 0)
                continue;
            total += pullOutBestAttributeValues(child, bestK, false);
            created = true;
            QDomElement const group = child.parentNode().toElement();
            children.remove(i, bestK);
            children.insert(i, group);
            if (bestK >= 3)
                createOptimalGroups(group);
        }
        if (!created)
            break;
    }
    return total;
}

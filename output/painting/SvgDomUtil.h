// Small walks over a DOM tree shared by the SVG clean-up's rule files.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QList>
#include <QStringList>

namespace svgdom {

// Every element named name from the root down, in document order.
inline void collectNamed(QDomElement const& e, QString const& name, QList<QDomElement>& out)
{
    if (e.tagName() == name)
        out.append(e);
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        collectNamed(c, name, out);
}

inline QList<QDomElement> elementsNamed(QDomDocument const& doc, QString const& name)
{
    QList<QDomElement> out;
    QDomElement const root = doc.documentElement();
    if (!root.isNull())
        collectNamed(root, name, out);
    return out;
}

inline QStringList attributeNames(QDomElement const& e)
{
    QStringList names;
    QDomNamedNodeMap const attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i)
        names.append(attrs.item(i).nodeName());
    return names;
}

inline QList<QDomElement> childElements(QDomNode const& n)
{
    QList<QDomElement> out;
    for (QDomElement c = n.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out.append(c);
    return out;
}

// Still part of the document (not removed with an ancestor).
inline bool isAttached(QDomNode n)
{
    while (!n.isNull()) {
        if (n.isDocument())
            return true;
        n = n.parentNode();
    }
    return false;
}

} // namespace svgdom

// MSvgCleaner: shrinks an SVG picture (as Qt's SVG generator writes it)
// without changing what it draws. Parse, repair, rewrite the tree by one of
// two fixed sequences, set size and view box, serialise compactly.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QMap>
#include <QString>

class QDomElement;
class QDomNode;
class QRect;
class QSize;

// One presentation attribute: its value when nothing sets it, and whether a
// child takes the value from its group.
struct MSvgAttribute
{
    QString name;
    QString defaultValue;
    bool inherited;
};

extern MSvgAttribute const g_Attrib[];
extern int const g_AttribCount;
// Filled once by MSvgCleaner::initSvgData(); read-only afterwards.
extern QHash<QString, MSvgAttribute const*> g_SvgAttributeMap;

class MSvgCleaner
{
public:
    // name -> (value -> number of elements)
    using AttributeStats = QMap<QString, QMap<QString, int>>;

    // Fills the attribute map; runs once however often it is called.
    static void initSvgData();

    explicit MSvgCleaner(QByteArray const& svg);

    // False when the input was not well-formed XML or nested deeper than
    // any drawing; result() is then null.
    bool isValid() const { return m_parseError.isEmpty(); }
    QString errorString() const { return m_parseError; }

    void fix();
    void optimize();
    bool safeToFlatten() const;
    void setSize(QSize const& size);
    void setViewBox(QRect const& box);
    // indent < 0: no line breaks at all.
    QByteArray result(int indent) const;
    // Null when a node can't be written.
    QByteArray output(QDomNode const& node, QByteArray const& prefix, QByteArray const& step) const;

    QDomDocument const& document() const { return m_doc; }

    // Repair
    void fixSpaces();
    void fixStrokeMiterLimit();
    // The two sequences
    void optimizeV1();
    void optimizeV2();

    // Attribute rules
    void removeTitleDescDefsXlink();
    void standardizeColors(QDomNode node);
    static QString optimalColor(QString const& value);
    void optimizeTransforms(QDomNode node);
    static QString optimalTransform(QString const& value);
    void removeIrrelevantXmlSpaceAttrib();
    void removeRedundantAttributes(QDomNode node);
    void removeUselessFontAttributes();
    void removeUselessAttributes();

    // Group rules
    void removeEmptyG();
    void mergeIdenticalConsecutiveGroups(QDomElement start);
    static bool attributesAreIdentical(QDomElement const& a, QDomElement const& b, QString const& ignored);
    void mergePaths(QDomElement start);
    void pullOutCommonAttributes(QDomElement group);
    void flattenGroupsWithOneChild();
    void flatten(QDomElement element);
    static int numSiblingElements(QDomElement const& element);
    AttributeStats analyzeAttributes(QDomElement first, int count) const;
    int pullOutBestAttributeValues(QDomElement first, int count, bool evaluateOnly);
    int createOptimalGroups(QDomElement container);

    // Path data rules
    void optimizePathCommands();
    void convertPolylinesToPaths();

    // Terms shared by the rules
    static QString inheritedValue(QDomNode const& node, MSvgAttribute const* row);
    static bool isTextContentElement(QDomNode const& node);
    static bool containsTextContentElement(QDomNode const& node);
    static bool strokeIsNone(QDomElement const& element);
    static bool fillIsNone(QDomElement const& element);
    static bool isWhitespace(QChar c);
    static bool hasCollapsibleWhitespace(QString const& text);
    static MSvgAttribute const* attributeRow(QString const& name);

private:
    QDomDocument m_doc;
    QString m_parseError;
};

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>
#include <QTextStream>

#include "common/ExternalTools.h"
#include "common/TestPaths.h"
#include "output/painting/DvSvgAssets.h"
#include "output/painting/MSvgCleaner.h"

#include <thread>

namespace {

QByteArray const kHead = "<svg xmlns=\"http://www.w3.org/2000/svg\">";

// The body of result(-1) without the declaration and the root's own tags.
std::string body(MSvgCleaner const& c)
{
    QByteArray r = c.result(-1);
    qsizetype const open = r.indexOf('>', r.indexOf("<svg"));
    qsizetype const close = r.lastIndexOf("</svg>");
    if (open < 0 || close < 0)
        return r.toStdString();
    return r.mid(open + 1, close - open - 1).toStdString();
}

std::string bodyAfter(QByteArray const& inner, void (*step)(MSvgCleaner&))
{
    MSvgCleaner c(kHead + inner + "</svg>");
    step(c);
    return body(c);
}

// ---------------------------------------------------------------- output

TEST(SvgCleanerOutput, WritesOneLineWithSortedAttributes)
{
    QByteArray const in = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\">\n"
                          "  <path stroke=\"red\" d=\"M0,0 L1,1\" Fill=\"x\" xml:space=\"a\"/>\n</svg>\n";
    MSvgCleaner c(in);
    EXPECT_TRUE(c.isValid());
    EXPECT_EQ(c.result(-1).toStdString(),
        "<?xml version='1.0' encoding='UTF-8'?><svg width=\"10\" xmlns=\"http://www.w3.org/2000/svg\">"
        "<path Fill=\"x\" d=\"M0,0 L1,1\" stroke=\"red\" xml:space=\"a\"/></svg>");
}

TEST(SvgCleanerOutput, IndentsElementsButNotInsideText)
{
    QByteArray const in = kHead + "<g><path d=\"M0,0\"/><text x=\"1\">a<tspan>b</tspan></text></g></svg>";
    MSvgCleaner c(in);
    EXPECT_EQ(c.result(2).toStdString(),
        "<?xml version='1.0' encoding='UTF-8'?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n  <g>\n    <path d=\"M0,0\"/>"
        "\n    <text x=\"1\">a\n      <tspan>b\n      </tspan></text>\n  </g>\n</svg>");
    EXPECT_EQ(c.result(0).toStdString(),
        "<?xml version='1.0' encoding='UTF-8'?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>\n<path d=\"M0,0\"/>"
        "\n<text x=\"1\">a\n<tspan>b\n</tspan></text>\n</g>\n</svg>");
}

TEST(SvgCleanerOutput, EscapesValuesAndText)
{
    QByteArray const in = kHead + "<text a=\"&amp;&lt;&quot;&gt;'\">&amp;&lt;\"&gt;]]&gt;</text></svg>";
    MSvgCleaner c(in);
    // ">" is escaped in text too: "]]>" may not appear in character data.
    EXPECT_EQ(body(c), "<text a=\"&amp;&lt;&quot;>'\">&amp;&lt;\"&gt;]]&gt;</text>");
    EXPECT_EQ(xmllintCheck(c.result(-1)).exitCode, 0);
}

TEST(SvgCleanerOutput, DropsCommentsAndFallsBackOnOtherNodes)
{
    MSvgCleaner plain(kHead + "<!-- a --><g><!-- b --><path d=\"M0,0\"/></g></svg>");
    EXPECT_EQ(body(plain), "<g><path d=\"M0,0\"/></g>");

    QByteArray const withPi = "<?xml version=\"1.0\" standalone=\"no\"?>" + kHead + "<?pi data?><path d=\"M0,0\"/></svg>";
    MSvgCleaner c(withPi);
    QByteArray const r = c.result(-1);
    EXPECT_TRUE(r.contains("<?pi data?>")) << r.toStdString();
    EXPECT_FALSE(r.contains("standalone")) << r.toStdString();
}

TEST(SvgCleanerOutput, SizeAndViewBox)
{
    MSvgCleaner c(kHead + "</svg>");
    c.setSize(QSize(106, 54));
    c.setViewBox(QRect(QPoint(10, 20), QPoint(109, 69)));
    EXPECT_EQ(c.result(-1).toStdString(), "<?xml version='1.0' encoding='UTF-8'?><svg height=\"54\" viewBox=\"10 20 100 50\" "
                                          "width=\"106\" xmlns=\"http://www.w3.org/2000/svg\"/>");
}

TEST(SvgCleanerOutput, ReportsInputThatDoesNotParse)
{
    for (char const* bad : {"", "<svg", "<svg><g></svg>", "not xml at all", "<svg>\x01</svg>"}) {
        MSvgCleaner c{QByteArray(bad)};
        EXPECT_FALSE(c.isValid()) << bad;
        EXPECT_FALSE(c.errorString().isEmpty()) << bad;
        c.fix();
        c.optimize();
        EXPECT_TRUE(c.result(-1).isNull()) << bad;
    }
}

TEST(SvgCleanerOutput, DeepNestingIsRefusedNotOverflowed)
{
    auto nested = [](int depth) {
        return kHead + QByteArray("<g>").repeated(depth) + "<path d=\"M0,0 L1,1\"/>" + QByteArray("</g>").repeated(depth)
            + "</svg>";
    };
    MSvgCleaner fine(nested(200));
    EXPECT_TRUE(fine.isValid());
    fine.fix();
    fine.optimize();
    EXPECT_FALSE(fine.result(-1).isEmpty());
    MSvgCleaner deep(nested(20000));
    EXPECT_FALSE(deep.isValid());
    deep.fix();
    deep.optimize();
    EXPECT_TRUE(deep.result(-1).isNull());
}

TEST(SvgCleanerOutput, NoExternalEntitiesAndBoundedExpansion)
{
    QFile secret(dvTestOutputDir("svg-cleaner") + "/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET-CONTENT");
    secret.close();
    QByteArray const xxe = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY x SYSTEM \"file://"
        + secret.fileName().toUtf8() + "\">]>" + kHead + "<text>&x;</text></svg>";
    MSvgCleaner c(xxe);
    c.fix();
    c.optimize();
    EXPECT_FALSE(c.result(-1).contains("TOP-SECRET"));

    // A billion laughs either fails to parse or stays small.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i)
        bomb += QStringLiteral("<!ENTITY %1 \"%2%2%2%2%2%2%2%2%2%2\">").arg(QChar('a' + i)).arg(QChar('a' + i - 1)).toUtf8();
    bomb += "]>" + kHead + "<text>&j;</text></svg>";
    MSvgCleaner b(bomb);
    EXPECT_LT(b.result(-1).size(), 100000);
}

// ---------------------------------------------------------------- repair

TEST(SvgCleanerFix, SpacesInText)
{
    MSvgCleaner c(kHead + "<text/><text> a  b   c</text><text><tspan>x</tspan></text></svg>");
    c.fix();
    EXPECT_EQ(body(c), "<text>\xc2\xa0" "a \xc2\xa0" "b \xc2\xa0 c</text><text><tspan>x</tspan></text>");
}

TEST(SvgCleanerFix, MiterLimitOnTheFirstGroupOnly)
{
    MSvgCleaner c(kHead + "<path stroke-miterlimit=\"2\"/><g stroke-miterlimit=\"10\"><g stroke-miterlimit=\"3\">"
                          "<path stroke-miterlimit=\"4\"/></g></g><g stroke-miterlimit=\"7\"/></svg>");
    c.fix();
    EXPECT_EQ(body(c), "<path stroke-miterlimit=\"2\"/><g stroke-miterlimit=\"5\"><g><path/></g></g>"
                       "<g stroke-miterlimit=\"7\"/>");
}

TEST(SvgCleanerFix, ChoiceOfSequence)
{
    struct Case
    {
        char const* inner;
        bool flatten;
    } const cases[] = {
        {"<g transform=\"scale(2)\" fill=\"red\" font-size=\"3\"><path/><text>a</text></g>", true},
        {"<g id=\"a\"><path/></g>", false},
        {"<g vector-effect=\"none\"><path/></g>", false},
        {"<g><!-- c --><path/></g>", false},
        {"<g><text>a</text></g>", true}, // text inside a text element is fine
        {"<g>b<path/></g>", false},
        {"<g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g>", false},
        {"<g transform=\"scale(2)\"><g><g><path transform=\"scale(3)\"/></g></g></g>", false},
        {"<g transform=\"none\"><path transform=\"scale(3)\"/></g>", true},
        {"<path transform=\"scale(2)\"/><g transform=\"scale(3)\"><path/></g>", true},
    };
    for (Case const& k : cases) {
        MSvgCleaner c(kHead + k.inner + "</svg>");
        EXPECT_EQ(c.safeToFlatten(), k.flatten) << k.inner;
    }
}

// ---------------------------------------------------------------- attributes

TEST(SvgCleanerAttributes, Colours)
{
    std::pair<char const*, char const*> const cases[] = {
        {"black", "#000"}, {"BLACK", "#000"}, {"#aabbcc", "#ABC"}, {"#FFFFFF", "#FFF"}, {"#ff0000", "red"},
        {"#f00", "red"}, {"#abcdef", "#abcdef"}, {"White", "White"}, {"none", "none"}, {"url(#g)", "url(#g)"},
    };
    for (auto const& [in, out] : cases)
        EXPECT_EQ(MSvgCleaner::optimalColor(in).toStdString(), out) << in;
    EXPECT_EQ(bodyAfter("<g fill=\"black\" stroke=\"#ffffff\" color=\"black\"/>",
                  [](MSvgCleaner& c) { c.standardizeColors(QDomNode()); }),
        "<g color=\"black\" fill=\"#000\" stroke=\"#FFF\"/>");
}

TEST(SvgCleanerAttributes, Transforms)
{
    std::pair<char const*, char const*> const cases[] = {
        {"matrix(0.5,0,0,0.5,0,0)", "scale(.5)"},
        {"matrix(2, 0, 0, 3, 0, 0)", "scale(2,3)"},
        {"matrix(-0.5,0,0,-0.5,0,0)", "scale(-.5)"},
        {"matrix(1,0,0,1,0,0)", "scale(1)"},
        {"matrix(1,0,0,1,10,20)", "matrix(1,0,0,1,10,20)"},
        {"matrix(0.8,0.6,-0.6,0.8,0,0)", "matrix(0.8,0.6,-0.6,0.8,0,0)"},
        {"matrix(1 0 0 1 0 0)", "matrix(1 0 0 1 0 0)"},
        {"matrix(1,0,0,1,0,x)", "matrix(1,0,0,1,0,x)"},
        {"translate(3)", "translate(3)"},
        {"matrix(1,0,0,1,0,0) scale(2)", "matrix(1,0,0,1,0,0) scale(2)"},
    };
    for (auto const& [in, out] : cases)
        EXPECT_EQ(MSvgCleaner::optimalTransform(in).toStdString(), out) << in;
}

TEST(SvgCleanerAttributes, XmlSpaceOnlyWhereWhiteSpaceWouldCollapse)
{
    std::pair<QByteArray, bool> const cases[] = {
        {"a b", false}, {"a b ", false}, {" a", true}, {"\ta", true}, {"\xc2\xa0" "a", true}, {"a  b", true},
    };
    for (auto const& [text, kept] : cases) {
        MSvgCleaner c(kHead + "<text xml:space=\"preserve\">" + text + "</text></svg>");
        c.removeIrrelevantXmlSpaceAttrib();
        EXPECT_EQ(c.result(-1).contains("xml:space"), kept) << text.toStdString();
    }
}

TEST(SvgCleanerAttributes, TitleDescAndUnusedDefsGo)
{
    QByteArray const in = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                          "<title>t</title><title>t2</title><desc>d</desc><defs><linearGradient id=\"u\"/></defs>"
                          "<g><title>t3</title></g></svg>";
    MSvgCleaner c(in);
    c.removeTitleDescDefsXlink();
    EXPECT_EQ(c.result(-1).toStdString(), "<?xml version='1.0' encoding='UTF-8'?><svg xmlns=\"http://www.w3.org/2000/svg\">"
                                          "<title>t2</title><g><title>t3</title></g></svg>");
}

TEST(SvgCleanerAttributes, DefsAndXlinkStayWhileUsed)
{
    QByteArray const in = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                          "<defs><linearGradient id=\"g1\"/></defs><rect fill=\"url(#g1)\"/>"
                          "<image xlink:href=\"data:image/png;base64,AA\"/></svg>";
    MSvgCleaner c(in);
    c.removeTitleDescDefsXlink();
    std::string const r = c.result(-1).toStdString();
    EXPECT_NE(r.find("<defs>"), std::string::npos);
    EXPECT_NE(r.find("xmlns:xlink"), std::string::npos);
    EXPECT_EQ(xmllintCheck(c.result(-1)).exitCode, 0);

    // A reference to a longer name is no reference.
    MSvgCleaner d("<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"g1\"/></defs><rect fill=\"url(#g10)\"/></svg>");
    d.removeTitleDescDefsXlink();
    EXPECT_EQ(body(d), "<rect fill=\"url(#g10)\"/>");
}

TEST(SvgCleanerAttributes, RedundantAttributesInTheCautiousSequence)
{
    std::string const r = bodyAfter(
        "<g fill=\"#000\" stroke=\"#000\" transform=\"none\" data-x=\"none\"><path stroke=\"#000\" vector-effect=\"none\"/>"
        "<path stroke=\"none\" fill=\"#000\"/><g stroke=\"red\"><path stroke=\"red\" fill=\"#000\"/></g></g>",
        [](MSvgCleaner& c) { c.removeRedundantAttributes(QDomNode()); });
    EXPECT_EQ(r, "<g data-x=\"none\" stroke=\"#000\"><path/><path stroke=\"none\"/><g stroke=\"red\"><path/></g></g>");
}

TEST(SvgCleanerAttributes, FontAttributesOnlyWhereTextIs)
{
    std::string const r = bodyAfter(
        "<g font-size=\"3\" font-family=\"A\"><path font-size=\"3\"/></g><g font-size=\"4\"><g><text>a</text></g></g>",
        [](MSvgCleaner& c) { c.removeUselessFontAttributes(); });
    EXPECT_EQ(r, "<g><path font-size=\"3\"/></g><g font-size=\"4\"><g><text>a</text></g></g>");
}

TEST(SvgCleanerAttributes, UselessAttributesAfterFlattening)
{
    std::string const r = bodyAfter(
        "<path stroke-width=\"2\" stroke-linecap=\"round\" font-size=\"3\"/>"
        "<path fill=\"none\" fill-rule=\"evenodd\" stroke=\"#000\" stroke-miterlimit=\"4\" stroke-width=\"2\"/>"
        "<text font-size=\"3\" fill=\"#000\">a</text><rect transform=\"none\" x=\"1\"/>",
        [](MSvgCleaner& c) { c.removeUselessAttributes(); });
    EXPECT_EQ(r, "<path/><path fill=\"none\" stroke=\"#000\" stroke-width=\"2\"/><text font-size=\"3\">a</text><rect x=\"1\"/>");

    // A value the root itself sets is no default for its children.
    MSvgCleaner c("<svg xmlns=\"http://www.w3.org/2000/svg\" fill=\"red\"><path fill=\"#000\"/><path fill=\"red\"/></svg>");
    c.removeUselessAttributes();
    EXPECT_EQ(body(c), "<path fill=\"#000\"/><path/>");
}

// ---------------------------------------------------------------- groups

TEST(SvgCleanerGroups, EmptyGroups)
{
    EXPECT_EQ(bodyAfter("<g/><g><g/></g><g><path/></g>", [](MSvgCleaner& c) { c.removeEmptyG(); }),
        "<g/><g><path/></g>");
}

TEST(SvgCleanerGroups, IdenticalNeighbouringGroupsMerge)
{
    EXPECT_EQ(bodyAfter("<g a=\"1\"><path d=\"1\"/></g><g a=\"1\"><path d=\"2\"/></g><g a=\"1\"><path d=\"3\"/></g>"
                        "<g a=\"2\"><path d=\"4\"/></g><g a=\"1\"><path d=\"5\"/></g>",
                  [](MSvgCleaner& c) { c.mergeIdenticalConsecutiveGroups(QDomElement()); }),
        "<g a=\"1\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/></g><g a=\"2\"><path d=\"4\"/></g><g a=\"1\"><path d=\"5\"/></g>");
    // Groups inside groups too.
    EXPECT_EQ(bodyAfter("<g><g b=\"1\"><x/></g><g b=\"1\"><y/></g></g>",
                  [](MSvgCleaner& c) { c.mergeIdenticalConsecutiveGroups(QDomElement()); }),
        "<g><g b=\"1\"><x/><y/></g></g>");
}

TEST(SvgCleanerGroups, NeighbouringPathsJoinWhereThatDrawsTheSame)
{
    auto merge = [](MSvgCleaner& c) { c.mergePaths(QDomElement()); };
    // Apart from each other: one path.
    EXPECT_EQ(bodyAfter("<path fill=\"red\" d=\"M0,0L10,0L10,10\"/><path fill=\"red\" d=\"M50,50L60,50L60,60\"/>"
                        "<path fill=\"red\" d=\"M90,90L95,95\"/>", merge),
        "<path d=\"M0,0L10,0L10,10M50,50L60,50L60,60M90,90L95,95\" fill=\"red\"/>");
    // Closed data, different attributes, a text between: apart.
    for (char const* inner : {
             "<path d=\"M0,0L10,0z\"/><path d=\"M50,50L60,50\"/>",
             "<path d=\"M0,0L10,0\"/><path d=\"M50,50L60,50Z\"/>",
             "<path d=\"M0,0L10,0\" fill=\"red\"/><path d=\"M50,50L60,50\"/>",
             "<path d=\"M0,0L10,0\"/><text>a</text><path d=\"M50,50L60,50\"/>",
             // A leading relative moveto would move with the first path's end.
             "<path d=\"M0,0L10,0\"/><path d=\"m50,50l10,0\"/>",
             // Overlapping areas: even-odd filling would cut a hole.
             "<path fill-rule=\"evenodd\" d=\"M0,0L20,0L20,20L0,20\"/><path fill-rule=\"evenodd\" d=\"M10,10L30,10L30,30L10,30\"/>",
             // Strokes reaching into each other.
             "<path stroke=\"#000\" stroke-width=\"10\" fill=\"none\" d=\"M0,0L20,0\"/><path stroke=\"#000\" stroke-width=\"10\" fill=\"none\" d=\"M0,12L20,12\"/>",
         }) {
        EXPECT_EQ(bodyAfter(inner, merge), bodyAfter(inner, [](MSvgCleaner&) {})) << inner;
    }
    // Level by level inside groups.
    EXPECT_EQ(bodyAfter("<g><path d=\"M0,0L1,1\"/><path d=\"M50,50L51,51\"/></g>", merge),
        "<g><path d=\"M0,0L1,1M50,50L51,51\"/></g>");
}

TEST(SvgCleanerGroups, CommonAttributesMoveToTheGroup)
{
    auto pull = [](MSvgCleaner& c) { c.pullOutCommonAttributes(QDomElement()); };
    EXPECT_EQ(bodyAfter("<g fill=\"x\"><path fill=\"red\" d=\"1\"/><path fill=\"red\" d=\"2\"/><path fill=\"red\" id=\"3\"/></g>", pull),
        "<g fill=\"red\"><path d=\"1\"/><path d=\"2\"/><path id=\"3\"/></g>");
    EXPECT_EQ(bodyAfter("<g><path fill=\"red\"/><path fill=\"blue\"/><path fill=\"red\"/></g>", pull),
        "<g><path fill=\"red\"/><path fill=\"blue\"/><path fill=\"red\"/></g>");
    EXPECT_EQ(bodyAfter("<g><text>a</text></g>", pull), "<g><text>a</text></g>");
    MSvgCleaner c(kHead + "<g>t<path fill=\"red\"/><path fill=\"red\"/></g></svg>");
    c.pullOutCommonAttributes(QDomElement());
    EXPECT_EQ(body(c), "<g>t<path fill=\"red\"/><path fill=\"red\"/></g>");
}

TEST(SvgCleanerGroups, GroupsWithOneChildDissolve)
{
    auto flatten = [](MSvgCleaner& c) { c.flattenGroupsWithOneChild(); };
    EXPECT_EQ(bodyAfter("<g fill=\"red\" transform=\"scale(2)\"><path fill=\"blue\" d=\"1\"/></g><g><a/><b/></g>", flatten),
        "<path d=\"1\" fill=\"blue\" transform=\"scale(2)\"/><g><a/><b/></g>");
    // Both transforms act after dissolving.
    EXPECT_EQ(bodyAfter("<g transform=\"scale(2)\"><path transform=\"translate(5,0)\"/></g>", flatten),
        "<path transform=\"scale(2) translate(5,0)\"/>");
    // A group whose attributes can't move to its child keeps its place; the
    // groups inside it still go.
    EXPECT_EQ(bodyAfter("<g opacity=\".5\"><g fill=\"red\"><path/><path/></g></g>", flatten),
        "<g opacity=\".5\"><path fill=\"red\"/><path fill=\"red\"/></g>");
    EXPECT_EQ(bodyAfter("<g><g stroke=\"red\"><path/></g></g>", flatten), "<path stroke=\"red\"/>");
}

TEST(SvgCleanerGroups, BestValuesMoveIntoANewGroup)
{
    QByteArray ten;
    for (int i = 0; i < 10; ++i)
        ten += "<path stroke=\"#000\" stroke-width=\"2\" d=\"M" + QByteArray::number(i) + "\"/>";
    MSvgCleaner c(kHead + ten + "</svg>");
    EXPECT_GT(c.pullOutBestAttributeValues(QDomElement(), 0, false), 0);
    std::string r = body(c);
    std::string const open = "<g stroke=\"#000\" stroke-width=\"2\">";
    EXPECT_EQ(r.substr(0, open.size()), open);
    EXPECT_EQ(r.find("stroke=", open.size()), std::string::npos);

    MSvgCleaner two(kHead + "<path stroke=\"#000\" stroke-width=\"2\" d=\"1\"/><path stroke=\"#000\" stroke-width=\"2\" d=\"2\"/></svg>");
    EXPECT_EQ(two.pullOutBestAttributeValues(QDomElement(), 0, true), 24);
    EXPECT_EQ(body(two), "<path d=\"1\" stroke=\"#000\" stroke-width=\"2\"/><path d=\"2\" stroke=\"#000\" stroke-width=\"2\"/>");
    EXPECT_EQ(two.pullOutBestAttributeValues(QDomElement(), 0, false), 24);
    EXPECT_EQ(body(two), "<g stroke=\"#000\" stroke-width=\"2\"><path d=\"1\"/><path d=\"2\"/></g>");

    // Four share red, the fifth inherits black and gets it written out.
    MSvgCleaner five(kHead + "<path fill=\"red\" d=\"1\"/><path fill=\"red\" d=\"2\"/><path fill=\"red\" d=\"3\"/>"
                             "<path fill=\"red\" d=\"4\"/><path d=\"5\"/></svg>");
    EXPECT_EQ(five.pullOutBestAttributeValues(QDomElement(), 0, false), 21 - 7);
    EXPECT_EQ(body(five), "<g fill=\"red\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/><path d=\"4\"/><path d=\"5\" fill=\"#000\"/></g>");

    MSvgCleaner three(kHead + "<path fill=\"red\" d=\"1\"/><path fill=\"red\" d=\"2\"/><path d=\"5\"/></svg>");
    EXPECT_EQ(three.pullOutBestAttributeValues(QDomElement(), 0, false), 0);

    MSvgCleaner alone(kHead + "<path fill=\"red\" d=\"1\"/></svg>");
    EXPECT_EQ(alone.pullOutBestAttributeValues(QDomElement(), 0, false), 0);
}

TEST(SvgCleanerGroups, TransformsMoveOnlyWhenAllShareOne)
{
    MSvgCleaner same(kHead + "<path transform=\"scale(2)\" d=\"1\"/><path transform=\"scale(2)\" d=\"2\"/></svg>");
    EXPECT_EQ(same.pullOutBestAttributeValues(QDomElement(), 0, false), 21 - 7);
    EXPECT_EQ(body(same), "<g transform=\"scale(2)\"><path d=\"1\"/><path d=\"2\"/></g>");
    for (QByteArray inner : {QByteArray("<path transform=\"scale(2)\"/><path transform=\"scale(3)\"/><path transform=\"scale(2)\"/>"),
             QByteArray("<path transform=\"scale(2)\"/><path/><path transform=\"scale(2)\"/>")}) {
        MSvgCleaner c(kHead + inner + "</svg>");
        c.pullOutBestAttributeValues(QDomElement(), 0, false);
        EXPECT_EQ(body(c), inner.toStdString());
    }
}

TEST(SvgCleanerGroups, OptimalGroupsFollowRunsOfSharedValues)
{
    QByteArray inner;
    for (int i = 0; i < 4; ++i)
        inner += "<path stroke=\"#000\" stroke-width=\"3\" d=\"a" + QByteArray::number(i) + "\"/>";
    for (int i = 0; i < 4; ++i)
        inner += "<path fill=\"none\" stroke=\"blue\" d=\"b" + QByteArray::number(i) + "\"/>";
    MSvgCleaner c(kHead + inner + "</svg>");
    EXPECT_GT(c.createOptimalGroups(QDomElement()), 0);
    EXPECT_EQ(body(c), "<g stroke=\"#000\" stroke-width=\"3\"><path d=\"a0\"/><path d=\"a1\"/><path d=\"a2\"/><path d=\"a3\"/></g>"
                       "<g fill=\"none\" stroke=\"blue\"><path d=\"b0\"/><path d=\"b1\"/><path d=\"b2\"/><path d=\"b3\"/></g>");
}

// ---------------------------------------------------------------- whole pictures

// A drawing as the worksheet's SVG export makes it: Qt's SVG generator at 96
// dpi, logical units in twips with y up.
QByteArray qtGeneratorDrawing()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(QSize(240, 160));
    generator.setViewBox(QRect(0, 0, 240, 160));
    QPainter p(&generator);
    p.setRenderHint(QPainter::Antialiasing);
    p.setWindow(QRect(0, 0, 3600, -2400));
    p.setViewport(QRect(0, 0, 240, 160));

    p.setPen(QPen(Qt::black, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QLineF(150, -150, 1500, -150));
    p.drawLine(QLineF(150, -450, 1500, -450));
    QPolygonF radical;
    radical << QPointF(150, -900) << QPointF(300, -1050) << QPointF(450, -600) << QPointF(600, -1350) << QPointF(1500, -1350);
    p.drawPolyline(radical);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(QRectF(1800, -300, 600, -450));
    p.setBrush(QColor(0, 0, 255, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2100, -600, 900, -900));
    p.drawEllipse(QRectF(2550, -600, 900, -900));
    QPainterPath curve;
    curve.moveTo(150, -2250);
    curve.cubicTo(600, -1500, 1200, -2400, 1650, -1650);
    curve.lineTo(150, -2250);
    p.setBrush(Qt::darkGreen);
    p.drawPath(curve);
    QLinearGradient gradient(QPointF(1800, -1800), QPointF(3400, -1800));
    gradient.setColorAt(0, Qt::yellow);
    gradient.setColorAt(1, Qt::magenta);
    p.fillRect(QRectF(1800, -1650, 1600, -600), gradient);
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(1, 1, Qt::black);
    image.setPixelColor(2, 2, QColor(0, 128, 0));
    p.drawImage(QRectF(3000, -150, 450, -450), image);
    p.setPen(QPen(QColor(0, 0, 0), 15, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QLineF(150, -750, 1500, -750));
    // Text is drawn upright under a second flip, as the text layer does.
    QFont font(QStringLiteral("Arimo"));
    font.setPixelSize(240);
    p.setFont(font);
    p.setPen(Qt::black);
    p.save();
    p.scale(1, -1);
    p.drawText(QPointF(1650, 1000), QStringLiteral("x  = 2 & y < 3"));
    p.drawText(QPointF(1650, 1300), QStringLiteral(" a\u00a0b"));
    p.restore();
    p.end();
    return buffer.data();
}

TEST(SvgCleanerPictures, QtGeneratorOutputKeepsItsPixels)
{
    DV_REQUIRE_TOOL("rsvg-convert");
    DV_REQUIRE_TOOL("xmllint");
    QByteArray const before = qtGeneratorDrawing();
    MSvgCleaner c(before);
    ASSERT_TRUE(c.isValid());
    c.fix();
    EXPECT_TRUE(c.safeToFlatten());
    c.optimize();
    QByteArray const after = c.result(-1);
    {
        QFile f(dvTestOutputDir("svg-cleaner") + "/before.svg");
        f.open(QIODevice::WriteOnly);
        f.write(before);
        QFile g(dvTestOutputDir("svg-cleaner") + "/after.svg");
        g.open(QIODevice::WriteOnly);
        g.write(after);
    }
    EXPECT_EQ(xmllintCheck(after).exitCode, 0) << xmllintCheck(after).err.toStdString();
    EXPECT_LT(after.size(), before.size() * 2 / 3);
    QImage const a = rsvgRender(before, 480, 320);
    QImage const b = rsvgRender(after, 480, 320);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    EXPECT_GT(countInkedPixels(a), 10000);
    EXPECT_EQ(countDifferentPixels(a, b), 0);
}

TEST(SvgCleanerPictures, CautiousSequenceKeepsThePicture)
{
    DV_REQUIRE_TOOL("rsvg-convert");
    QByteArray const before =
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
        "<!-- drawn by hand --><title>x</title>"
        "<g id=\"outer\" fill=\"black\" stroke=\"none\" transform=\"matrix(1,0,0,1,0,0)\">"
        "<g transform=\"matrix(2,0,0,2,0,0)\"><g fill=\"#ff0000\"><path d=\"M5,5 L20,5 L20,20 L5,5\"/></g></g>"
        "<g fill=\"#0000ff\" stroke=\"#000000\" stroke-width=\"2\"><polyline points=\"30,30 60,30 60,60 \"/>"
        "<polyline points=\"70,70 90,70 90,90\"/></g>"
        "<g fill=\"#0000ff\" stroke=\"#000000\" stroke-width=\"2\"><rect x=\"5\" y=\"60\" width=\"20\" height=\"30\"/></g>"
        "<text x=\"50\" y=\"20\" font-family=\"Arimo\" font-size=\"12\" xml:space=\"preserve\">a  b</text>"
        "</g></svg>";
    MSvgCleaner c(before);
    c.fix();
    EXPECT_FALSE(c.safeToFlatten());
    c.optimize();
    QByteArray const after = c.result(-1);
    EXPECT_LT(after.size(), before.size());
    EXPECT_EQ(countDifferentPixels(rsvgRender(before, 200, 200), rsvgRender(after, 200, 200)), 0) << after.toStdString();
}

TEST(SvgCleanerPictures, ClipArtKeepsItsPixels)
{
    DV_REQUIRE_TOOL("rsvg-convert");
    for (char const* stem : {"apple", "cat", "owl", "watermelon"}) {
        DvSvgAsset const* a = dv_svgAssetForStem(stem);
        ASSERT_NE(a, nullptr);
        QByteArray const before(a->svg, a->size);
        MSvgCleaner c(before);
        c.fix();
        c.optimize();
        QByteArray const after = c.result(-1);
        EXPECT_EQ(countDifferentPixels(rsvgRender(before, 200, 200), rsvgRender(after, 200, 200)), 0) << stem;
    }
}

TEST(SvgCleanerPictures, CleanersOnSeveralThreadsAgree)
{
    QByteArray const input = qtGeneratorDrawing();
    auto clean = [&input] {
        MSvgCleaner c(input);
        c.fix();
        c.optimize();
        return c.result(-1);
    };
    QByteArray const expected = clean();
    QList<QByteArray> results(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { results[i] = clean(); });
    for (std::thread& t : threads)
        t.join();
    for (QByteArray const& r : results)
        EXPECT_EQ(r, expected);
}

} // namespace

// Layout of vector variables and vectors of expressions: measuring leaves the
// origin, drawing advances it; letters stand as tall as a plus sign; bold
// letters get their own spacing; names keep room for their arrow.
#include <gtest/gtest.h>

#include <QFont>
#include <QRect>

#include "app/MGlobalObject.h"
#include "foundation/CRect.h"
#include "math/objects/MExpVector.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MVectorVar.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

class VectorLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = g.m_prefs.m_vectorStyle;
        m_font = QFont("Times New Roman");
        m_font.setPixelSize(240);
    }
    void TearDown() override { g.m_prefs.m_vectorStyle = m_saved; }

    MTextSize measure(MVectorVar& v)
    {
        CPoint at(0, 0);
        return v.PDOutput(&m_painter, at, &m_font, 1);
    }

    MTextSize text(QFont const& font, QString const& s)
    {
        CPoint at(0, 0);
        return appendToPD(&m_painter, font, s, at, 1);
    }

    QFont bold() const
    {
        QFont b(m_font);
        b.setWeight(QFont::Bold);
        return b;
    }

    DvPainter m_painter{DvPainter::MeasureTag{}};
    QFont m_font;
    MVectorNotationStyle::Type m_saved = MVectorNotationStyle::Bold;
};

} // namespace

TEST_F(VectorLayout, MeasureThenDraw)
{
    MVectorVar letter('v', nullptr);
    MVectorVar named(CString("AB"));
    MVectorVar sub('v', MMathObject(MExpression(2), 0));
    for (auto style : {MVectorNotationStyle::Bold, MVectorNotationStyle::Arrow}) {
        g.m_prefs.m_vectorStyle = style;
        for (MVectorVar* v : {&letter, &named, &sub}) {
            CPoint origin(100, 200);
            MTextSize const measured = v->PDOutput(&m_painter, origin, &m_font, 1);
            EXPECT_EQ(origin, CPoint(100, 200));
            MTextSize const drawn = v->PDOutput(&m_painter, origin, &m_font, 0);
            EXPECT_EQ(drawn, measured) << v->print().data();
            EXPECT_EQ(origin.x, 100 + measured.width()) << v->print().data();
        }
    }

    MExpVector3D vec(MExpression(3), MExpression(-4), MExpression("x/2"));
    CPoint origin(50, 60);
    MTextSize const measured = vec.PDOutput(&m_painter, origin, &m_font, 1);
    EXPECT_EQ(origin, CPoint(50, 60));
    EXPECT_EQ(vec.PDOutput(&m_painter, origin, &m_font, 0), measured);
    EXPECT_EQ(origin.x, 50 + measured.width());
}

TEST_F(VectorLayout, LettersAreAsTallAsAPlusSign)
{
    MTextSize const plus = text(getSymbolFont(&m_font, false), QStringLiteral("+"));
    for (auto style : {MVectorNotationStyle::Bold, MVectorNotationStyle::Arrow}) {
        g.m_prefs.m_vectorStyle = style;
        for (char const* name : {"v", "j", "theta", "AB"}) {
            MVectorVar v{CString(name)};
            MTextSize const s = measure(v);
            EXPECT_EQ(s.height(), plus.height()) << name;
            EXPECT_EQ(s.descent(), plus.descent()) << name;
        }
    }
}

TEST_F(VectorLayout, BoldSpacing)
{
    g.m_prefs.m_vectorStyle = MVectorNotationStyle::Bold;
    QFont const b = bold();
    int const e = getSpaceWidth(&m_painter, b);
    struct Row
    {
        char letter;
        int extra;
    };
    Row const rows[] = {{'v', 0}, {'j', e / 5}, {'f', 2 * e / 5}, {'K', e / 10}};
    for (Row const& r : rows) {
        MVectorVar v(r.letter, nullptr);
        EXPECT_EQ(measure(v).width(), text(b, QString(QChar(r.letter))).width() + r.extra)
            << r.letter;
    }
}

TEST_F(VectorLayout, NamesKeepRoomForTheArrow)
{
    for (auto style : {MVectorNotationStyle::Bold, MVectorNotationStyle::Arrow}) {
        g.m_prefs.m_vectorStyle = style;
        MVectorVar v(CString("AB"));
        QFont const italic = getVariableFont(&m_font);
        m_painter.setFont(italic);
        QRect const ink = stringBoundingBox(m_painter.fontMetrics(), QStringLiteral("AB"));
        int const e = getSpaceWidth(&m_painter, italic);
        int const lead = MVectorVar::getVectorVarLeadingSpace(e, '0');
        long const width = measure(v).width();
        EXPECT_EQ(width, std::max<long>(lead + ink.right() + 7 * e / 12,
                                        lead + text(italic, QStringLiteral("AB")).width()
                                            + MVectorVar::getVectorVarTrailingSpace(e, '0')));
        EXPECT_GE(width, lead + ink.right() + 7 * e / 12);
    }
}

TEST_F(VectorLayout, SubscriptHangsBelow)
{
    g.m_prefs.m_vectorStyle = MVectorNotationStyle::Bold;
    MVectorVar plain('v', nullptr);
    MVectorVar sub('v', MMathObject(MExpression(2), 0));
    MTextSize const a = measure(plain);
    MTextSize const b = measure(sub);
    EXPECT_GT(b.width(), a.width());
    EXPECT_GT(b.descent(), a.descent());
    EXPECT_EQ(b.ascent(), a.ascent());
}

TEST_F(VectorLayout, VectorIsBracketedComponents)
{
    MExpVector2D v(MExpression(3), MExpression(-4));
    CPoint at(0, 0);
    MTextSize const inner = v.outputInnerPart(&m_painter, at, &m_font, 1);
    MTextSize const three = MExpression(3).PDOutput(&m_painter, at, &m_font, 0, 0, 0, 1, 0);
    MTextSize const minusFour = MExpression(-4).PDOutput(&m_painter, at, &m_font, 0, 0, 0, 1, 0);
    EXPECT_EQ(inner.width(),
              three.width() + text(m_font, QStringLiteral(", ")).width() + minusFour.width());
    MTextSize const bracket = drawAngledBracket(inner, true, &m_painter, at, &m_font, 1);
    EXPECT_EQ(v.PDOutput(&m_painter, at, &m_font, 1).width(), inner.width() + 2 * bracket.width());
}

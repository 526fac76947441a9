// Order-of-operations questions over the presets and the corners of the
// options, checked by value against the printed problems; the sets they
// fill; the option record and its archive form.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QThread>

#include <cstdlib>
#include <functional>

#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "generator/MExpQuestion.h"
#include "generator/MGeneratorThreadController.h"
#include "math/expression/MExpression.h"
#include "output/typesetting/MMathJax.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"
#include "topics/beginning-algebra/OrderOfOpTestSupport.h"

namespace {

QString idText(MQuestion const& q)
{
    QStringList parts;
    for (int v : q.id)
        parts << QString::number(v);
    return parts.join(' ');
}

// Fills a set of the corner with up to `wanted` questions through the
// set's own checks, and checks every question made on the way.
struct FillResult
{
    int made = 0;
    int refused = 0;
    int failures = 0;
};

FillResult fillAndCheck(MOrderOfOpGenerator& set, OrderOfOpCorner const& corner, int wanted,
                        int calls)
{
    FillResult r;
    QHash<QString, QString> idOfPrint;
    for (int call = 0; call < calls && set.count() < wanted; ++call) {
        auto* q = dynamic_cast<MExpQuestion*>(set.safeGenerate());
        if (!q) {
            ++r.refused;
            continue;
        }
        ++r.made;
        QStringList const bad = checkOrderOfOpQuestion(*q, set.dialogOptions());
        if (!bad.isEmpty() && r.failures++ < 5)
            ADD_FAILURE() << corner.name << ": " << printedQuestion(*q).toStdString() << "\n  "
                          << bad.join("\n  ").toStdString();
        // Canonical identifiers: a question printed alike has the same one.
        QString const printed = printedQuestion(*q);
        QString const id = idText(*q);
        if (idOfPrint.contains(printed) && idOfPrint[printed] != id && r.failures++ < 5)
            ADD_FAILURE() << corner.name << ": " << printed.toStdString() << " has ids "
                          << idOfPrint[printed].toStdString() << " and " << id.toStdString();
        idOfPrint.insert(printed, id);
        if (!set.addQuestion(q))
            delete q;
    }
    QSet<QString> prints;
    for (int i = 0; i < set.count(); ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(set.getQuestion(i));
        EXPECT_FALSE(prints.contains(printedQuestion(*q))) << corner.name;
        prints.insert(printedQuestion(*q));
    }
    return r;
}

TEST(OrderOfOpGenerator, CornersGiveQuestionsThatCheckByValue)
{
    int seed = 1;
    for (OrderOfOpCorner const& corner : orderOfOpCorners()) {
        SCOPED_TRACE(corner.name);
        MOrderOfOpGenerator set;
        corner.apply(set.dialogOptions());
        set.dialogOptions().m_nType = seed % 2;
        set.transferOptionsToGenerator();
        std::srand(unsigned(seed++));
        FillResult const r = fillAndCheck(set, corner, 100, 400);
        EXPECT_EQ(r.failures, 0);
        EXPECT_EQ(set.count(), 100) << "made " << r.made << ", refused " << r.refused;
    }
}

OrderOfOpCorner corner(char const* name)
{
    for (OrderOfOpCorner const& c : orderOfOpCorners()) {
        if (QByteArray(c.name) == name)
            return c;
    }
    return {name, [](MOrderOfOpOptionsRecord&) {}};
}

// Every node of e, depth first, to f.
void eachNode(MExpression const& e, std::function<void(MExpression const&)> const& f)
{
    f(e);
    for (int i = 0; i < e.numChildren(); ++i)
        eachNode(*e.getChild(i), f);
}

double valueOf(MExpression const& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0.0)) << e.print().operator QString().toStdString();
    return v;
}

TEST(OrderOfOpGenerator, ThreadedRunGivesCheckedQuestions)
{
    OrderOfOpCorner const hard = corner("hard");
    MOrderOfOpGenerator set;
    hard.apply(set.setOptions());
    set.transferOptionsToDialog();
    MRegenerateThreadController controller(true);
    QList<std::pair<int, int>> finished;
    QObject::connect(&controller, &MGeneratorThreadController::finished, &controller,
                     [&](int n, int total) { finished.append({n, total}); },
                     Qt::QueuedConnection);
    controller.addGenerator(&set, 60);
    EXPECT_EQ(controller.start(), 60);
    QElapsedTimer clock;
    clock.start();
    // A machine busy enough to stall the workers for the give-up time ends
    // the run short; "Keep trying..." then goes on, as a user would.
    for (int retries = 0; retries < 3; ++retries) {
        while (finished.size() <= retries && clock.elapsed() < 120000) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
        if (finished.isEmpty() || finished.last().first == 60)
            break;
        controller.retry();
    }
    ASSERT_FALSE(finished.isEmpty());
    ASSERT_EQ(finished.last(), (std::pair<int, int>{60, 60}));
    controller.setQuestionOptions();
    ASSERT_EQ(set.count(), 60);
    for (int i = 0; i < set.count(); ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(set.getQuestion(i));
        ASSERT_NE(q, nullptr);
        QStringList const bad = checkOrderOfOpQuestion(*q, set.setOptions());
        EXPECT_TRUE(bad.isEmpty()) << printedQuestion(*q).toStdString() << "\n  "
                                   << bad.join("\n  ").toStdString();
    }
}

// The smallest numbers and fewest operations allow fewer questions than a
// large set asks for: the run stops short instead of spinning.
TEST(OrderOfOpGenerator, FewerPossibleQuestionsEndTheRunShort)
{
    MOrderOfOpGenerator set;
    set.setOptions().setEasy();
    set.setOptions().m_nRange = 0;
    set.transferOptionsToDialog();
    MRegenerateThreadController controller(true);
    QList<std::pair<int, int>> finished;
    QObject::connect(&controller, &MGeneratorThreadController::finished, &controller,
                     [&](int n, int total) { finished.append({n, total}); },
                     Qt::QueuedConnection);
    controller.addGenerator(&set, 2000);
    controller.start();
    QElapsedTimer clock;
    clock.start();
    while (finished.isEmpty() && clock.elapsed() < 120000) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0].second, 2000);
    EXPECT_LT(finished[0].first, 2000);
    EXPECT_EQ(set.count(), finished[0].first);
    controller.setQuestionOptions();
    QSet<QString> prints;
    for (int i = 0; i < set.count(); ++i) {
        auto const* q = dynamic_cast<MExpQuestion const*>(set.getQuestion(i));
        EXPECT_FALSE(prints.contains(printedQuestion(*q)));
        prints.insert(printedQuestion(*q));
    }
}

TEST(OrderOfOpGenerator, NestedSumsAndProductsIdentifyAlike)
{
    MExpression const a = MExpression(2) + MExpression(3) + MExpression(4) * MExpression(5);
    MExpression const b = MExpression(2) + (MExpression(3) + MExpression(4) * MExpression(5));
    MExpression const c = MExpression(2) * (MExpression(3) * (MExpression(4) - MExpression(1)));
    MExpression const d = (MExpression(2) * MExpression(3)) * (MExpression(4) - MExpression(1));
    for (auto const& [x, y] : {std::pair{a, b}, std::pair{c, d}}) {
        // They print alike...
        EXPECT_EQ(MExpression(x).getForMathJax(MMathJax::AsciiMath),
                  MExpression(y).getForMathJax(MMathJax::AsciiMath));
        // ...so they identify alike.
        int tx[3];
        int ty[3];
        MOrderOfOpGenerator::identifierTypes(x, tx[0], tx[1], tx[2]);
        MOrderOfOpGenerator::identifierTypes(y, ty[0], ty[1], ty[2]);
        EXPECT_EQ(std::vector<int>(tx, tx + 3), std::vector<int>(ty, ty + 3));
    }
}

TEST(OrderOfOpGenerator, TextsFollowComplexityAndFormat)
{
    struct Case
    {
        int complexity;
        int format;
        char const* description;
        char const* directions;
    };
    Case const cases[] = {
        {0, 0, "Order of Operations with Integers", "Evaluate each expression."},
        {0, 1, "Order of Operations with Fractions", "Evaluate each expression."},
        {1, 2, "Evaluating Expressions with Decimals", "Evaluate each using the values given."},
    };
    std::srand(7);
    for (Case const& c : cases) {
        MOrderOfOpGenerator set;
        set.dialogOptions().m_nComplexity = c.complexity;
        set.dialogOptions().m_nNumberFormat = c.format;
        EXPECT_EQ(set.directions, CString("DIRECTIONS NOT INITIALIZED (MOrderOfOpGenerator)"));
        delete set.generate();
        EXPECT_EQ(set.description, CString(c.description));
        EXPECT_EQ(set.directions, CString(c.directions));
        delete set.safeGenerate();
        EXPECT_EQ(set.description, MGenerator::enforceDescriptionCapitalization(c.description));
    }
    MOrderOfOpGenerator set;
    EXPECT_EQ(set.description, CString("Order of Operations"));
    EXPECT_EQ(set.m_nSpaceTrailing, 800);
}

TEST(OrderOfOpGenerator, NumberRangeAndRandomNumbers)
{
    struct Case
    {
        int range;
        int noNeg;
        int low;
        int high;
    };
    Case const cases[] = {{1, 1, 1, 6}, {5, 0, -30, 30}, {4, 1, 1, 20}, {4, 0, -20, 20},
                          {0, 1, 1, 4}, {6, 0, -10, 10}, {-1, 1, 1, 10}};
    std::srand(3);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.range);
        MOrderOfOpGenerator set;
        set.dialogOptions().m_nRange = c.range;
        set.dialogOptions().m_bNoNeg = c.noNeg;
        int low = 0;
        int high = 0;
        set.getOOONumRange(low, high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        int seenLow = 1000;
        int seenHigh = -1000;
        for (int i = 0; i < 400; ++i) {
            MExpression const n = set.getNum(0);
            long v = 0;
            ASSERT_TRUE(MExpression(n).isInteger(v));
            EXPECT_NE(v, 0);
            seenLow = std::min(seenLow, int(v));
            seenHigh = std::max(seenHigh, int(v));
        }
        EXPECT_EQ(seenLow, c.low);
        EXPECT_EQ(seenHigh, c.high);
    }
    MOrderOfOpGenerator set;
    set.dialogOptions().m_nNumberFormat = 3;
    EXPECT_FALSE(set.getNum(0).isValid());
}

TEST(OrderOfOpGenerator, NumericBuilderShapes)
{
    MOrderOfOpGenerator set;
    EXPECT_EQ(valueOf(set.createOOOProblem(21, 0, 0, 0)), 1);
    EXPECT_EQ(valueOf(set.createOOOProblem(-1, 0, 0, 0)), 1);
    EXPECT_EQ(valueOf(set.createOOOProblem(0, 7, 0, 0)), 7);

    std::srand(11);
    for (int noNeg = 0; noNeg < 2; ++noNeg) {
        set.dialogOptions().setMedium();
        set.dialogOptions().m_bNoNeg = noNeg;
        set.dialogOptions().m_bUseAbs = 1;
        int low = 0;
        int high = 0;
        set.getOOONumRange(low, high);
        for (int i = 0; i < 300; ++i) {
            MExpression const e = set.createOOOProblem(1 + i % 5, 0, i % 3 == 0, 0);
            ASSERT_TRUE(e.isValid());
            eachNode(e, [&](MExpression const& n) {
                if (n.getType() == MExpression::TypeQuotient) {
                    EXPECT_NE(i % 3, 0) << "a quotient under noDivision";
                    double const q = valueOf(n);
                    double const d = valueOf(*n.getChild(1));
                    EXPECT_EQ(q, std::trunc(q));
                    EXPECT_GE(q, low);
                    EXPECT_LE(q, high);
                    EXPECT_NE(d, 0);
                    EXPECT_NE(d, 1);
                }
                if (n.getType() == MExpression::TypeAbs)
                    EXPECT_NE(n.getChild(0)->getType(), MExpression::TypeAbs);
                if (noNeg && n.getType() == MExpression::TypeSum)
                    EXPECT_GE(valueOf(n), 0) << n.print().operator QString().toStdString();
            });
        }
    }
}

TEST(OrderOfOpGenerator, AlgebraicBuilderDividesIntegersBySmallNumbers)
{
    MOrderOfOpGenerator set;
    set.dialogOptions().setHard();
    std::srand(5);
    MExpression x("x"), y("y"), z("z");
    MExpression const vx(3), vy(4), vz(-2);
    int quotients = 0;
    for (int i = 0; i < 300; ++i) {
        MExpression const e =
            set.createAlgebraicOOOProblem(2 + i % 4, x, vx, y, vy, z, vz, 0, 0);
        ASSERT_TRUE(e.isValid());
        eachNode(e, [&](MExpression const& n) {
            if (n.getType() != MExpression::TypeQuotient)
                return;
            ++quotients;
            long d = 0;
            ASSERT_TRUE(const_cast<MExpression*>(n.getChild(1))->isInteger(d));
            EXPECT_TRUE(d >= 2 && d <= 6) << d;
        });
    }
    EXPECT_GT(quotients, 0);
    // A damaged operation count is refused, not recursed into.
    EXPECT_FALSE(set.createAlgebraicOOOProblem(100000, x, vx, y, vy, z, vz, 0, 0).isValid());
}

// A record no document can load (the format is brought into range then)
// still ends generation: each loop gives up after its bound.
TEST(OrderOfOpGenerator, NoPossibleProblemGivesNoQuestion)
{
    for (int complexity : {0, 1}) {
        MOrderOfOpGenerator set;
        set.dialogOptions().m_nNumberFormat = 3;
        set.dialogOptions().m_nComplexity = complexity;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(set.generate(), nullptr);
        EXPECT_LT(clock.elapsed(), 60000);
    }
    MOrderOfOpGenerator set;
    set.dialogOptions().m_nComplexity = 2;
    EXPECT_EQ(set.generate(), nullptr);
}

TEST(OrderOfOpGenerator, DisplayOptions)
{
    struct Case
    {
        int division;
        int format;
        int multiplication;
        int paren;
        int divisionStyle;
        int multiplicationStyle;
        int negativeStyle;
    };
    Case const cases[] = {
        {0, 0, 0, 0, 101, 202, 302}, {1, 0, 1, 1, 102, 203, 301},
        {1, 1, 2, 0, 103, 201, 302}, {1, 2, 0, 0, 102, 202, 302},
    };
    for (Case const& c : cases) {
        MOrderOfOpGenerator set;
        set.dialogOptions().m_nDivision = c.division;
        set.dialogOptions().m_nNumberFormat = c.format;
        set.dialogOptions().m_nMultiplication = c.multiplication;
        set.dialogOptions().m_bUseParen = c.paren;
        MExpression e = MExpression(6) / (MExpression(2) * MExpression(-3));
        set.setDisplayOptions(e);
        eachNode(e, [&](MExpression const& n) {
            EXPECT_EQ(n.m_nDivisionStyle, c.divisionStyle);
            EXPECT_EQ(n.m_nMultiplicationStyle, c.multiplicationStyle);
            EXPECT_EQ(n.m_nNegativeStyle, c.negativeStyle);
        });
    }
}

} // namespace

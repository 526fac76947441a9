// Word wrap of math lists and the lists built from sets, solution sets and
// sentence pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MSolutionSet.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {

using Rows = std::vector<std::string>;

// The rows of a list: its lines when multi-line, else its one row.
Rows rows(MMathList& list)
{
    Rows out;
    if (list.count() == 1 && list[0]->getKind() == MMathObject::VerticalList) {
        for (int i = 0; i < list.getNumLines(); ++i)
            out.push_back(list.getLine(i)->print().data());
    } else if (list.count() > 0) {
        out.push_back(list.print().data());
    }
    return out;
}

long widthOf(char const* text)
{
    return MMathObject(text).getSize(nullptr).width();
}

MMathList wrapped(char const* text, long width)
{
    MMathList list{MMathObject(text)};
    list.applyWordWrap(int(width), nullptr);
    return list;
}

} // namespace

TEST(WordWrap, LineBreaks)
{
    struct Case {
        char const* text;
        Rows expected;
    };
    Case const cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\n\nb", {"a", " ", "b"}},
        {"\na", {" ", "a"}},
        {"a\n", {"a"}},
        {"\n", {}},
    };
    for (Case const& c : cases) {
        MMathList list = wrapped(c.text, 10000);
        EXPECT_EQ(rows(list), c.expected) << c.text;
    }
    MMathList empty;
    empty.applyWordWrap(100, nullptr);
    EXPECT_EQ(empty.count(), 0);
}

TEST(WordWrap, FittingListStaysOneRow)
{
    MMathList list(MMathObject("Solve "));
    list.append(MMathObject(MExpression("x+1"), 1));
    list.append(MMathObject(" now."));
    list.applyWordWrap(int(list.getSize().width() + 100), nullptr);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list[1]->getKind(), MMathObject::Expression);
}

TEST(WordWrap, CutsTextAtBlanks)
{
    long const width = widthOf("alpha beta") + 1;
    MMathList list = wrapped("alpha beta alpha beta", width);
    EXPECT_EQ(rows(list), Rows({"alpha beta", "alpha beta"}));

    // Only the blank at the cut is dropped; a second one starts the next row.
    MMathList two = wrapped("alpha beta  beta", width);
    EXPECT_EQ(rows(two), Rows({"alpha beta", " beta"}));

    // A word wider than the width stands alone, uncut.
    MMathList longWord = wrapped("a extraordinarily b", widthOf("a extra"));
    EXPECT_EQ(rows(longWord), Rows({"a", "extraordinarily", "b"}));

    // Every row fits, except a lone word that cannot.
    MMathList text = wrapped("the quick brown fox jumps over the lazy dog", widthOf("the quick"));
    for (int i = 0; i < text.getNumLines(); ++i)
        EXPECT_LE(text.getLine(i)->getSize().width(), widthOf("the quick")) << i;
}

TEST(WordWrap, WholeObjectsMoveOrStandAlone)
{
    MExpression const wide("x^2+2x*y+y^2+3x+4y+5");
    long const exprWidth = MMathObject(wide, 1).getSize(nullptr).width();

    MMathList after(MMathObject("Expand "));
    after.append(MMathObject(wide, 1));
    after.applyWordWrap(int(exprWidth - 10), nullptr);
    ASSERT_EQ(after.getNumLines(), 2);
    EXPECT_EQ(std::string(after.getLine(0)->print().data()), "Expand ");
    EXPECT_EQ(after.getLine(1)->count(), 1);
    EXPECT_EQ((*after.getLine(1))[0]->getKind(), MMathObject::Expression);

    MMathList first(MMathObject(wide, 1));
    first.append(MMathObject(" is long"));
    first.applyWordWrap(int(exprWidth - 10), nullptr);
    ASSERT_EQ(first.getNumLines(), 2);
    EXPECT_EQ((*first.getLine(0))[0]->getKind(), MMathObject::Expression);
    EXPECT_EQ(std::string(first.getLine(1)->print().data()), " is long");

    // A width of 0 puts every piece on a row of its own.
    MMathList narrow = wrapped("a b", 0);
    EXPECT_EQ(rows(narrow), Rows({"a", "b"}));
}

TEST(WordWrap, PiecesKeepTheirStyle)
{
    MMathList list(MMathObject("red bold words\nhere"));
    list[0]->setTextColor(200);
    list[0]->setTextBoldness(700);
    list.applyWordWrap(int(widthOf("red bold")), nullptr);
    ASSERT_GE(list.getNumLines(), 2);
    for (int i = 0; i < list.getNumLines(); ++i) {
        MMathObject* piece = (*list.getLine(i))[0];
        EXPECT_EQ(piece->getTextColor(), 200u) << i;
        EXPECT_EQ(piece->getTextBoldness(), 700) << i;
    }
}

TEST(ListConversions, SetLayouts)
{
    MMathSet set;
    MMathObject a("a"), b("b"), c("c");
    set.addObject(a);
    set.addObject(b);
    MMathList plain(set, 1);
    EXPECT_EQ(rows(plain), Rows({"a, b"}));
    MMathList two(set, 2);
    EXPECT_EQ(rows(two), Rows({"a and b"}));
    set.addObject(c);
    MMathList three(set, 2);
    EXPECT_EQ(rows(three), Rows({"a, b, c"}));
    MMathList column(set, 3);
    EXPECT_EQ(rows(column), Rows({"a", "b", "c"}));
    MMathList other(set, 7);
    EXPECT_EQ(rows(other), Rows({"a, b, c"}));

    MMathSet none;
    MMathList emptyColumn(none, 3);
    ASSERT_EQ(emptyColumn.count(), 1);
    EXPECT_EQ(emptyColumn.getNumLines(), 0);
    EXPECT_EQ(MMathList(none, 1).count(), 0);
}

TEST(ListConversions, SolutionSets)
{
    MSolutionSet none;
    none.setNoSolutionText("no solution.");
    MMathList noSolution = convertToList(none, 1);
    EXPECT_EQ(rows(noSolution), Rows({"No solution."}));

    MSolutionSet all;
    all.setMeaning(-1);
    MMathList reals = convertToList(all, 3);
    EXPECT_EQ(rows(reals), Rows({"All real numbers"}));

    MSolutionSet two;
    two.addSolution(MExpression("2"));
    two.addSolution(MExpression("-5"));
    MMathList joined = convertToList(two, 2);
    EXPECT_EQ(rows(joined), Rows({"2 and -5"}));
    EXPECT_EQ(joined[0]->getKind(), MMathObject::Expression);
    MMathList listed = convertToList(two, 1);
    EXPECT_EQ(rows(listed), Rows({"2, -5"}));

    MSolutionSet except;
    except.setMeaning(-2);
    MMathList nothingExcepted = convertToList(except, 1);
    EXPECT_EQ(rows(nothingExcepted), Rows({"All reals except "}));
    except.append(MExpression("3"), 1);
    except.append(MExpression("4"), 1);
    MMathList column = convertToList(except, 3);
    EXPECT_EQ(rows(column), Rows({"All reals except:", "3", "4"}));
    MMathList row = convertToList(except, 2);
    EXPECT_EQ(rows(row), Rows({"All reals except 3 and 4"}));
}

TEST(ListConversions, FlowingSentencePieces)
{
    MVerticalList pieces;
    pieces.append(MMathObject(" Find "));
    pieces.append(MMathObject("the area"));
    pieces.append(MMathObject(" if x is 3."));

    MMathList oneRow = convertToList(pieces, 100000);
    EXPECT_EQ(rows(oneRow), Rows({"Find the area if x is 3."}));

    // A row exactly as wide as the width is accepted.
    MMathList firstRow{MMathObject("Find ")};
    firstRow.append(MMathObject("the area"));
    long const exact = firstRow.getSize().width();
    MMathList flowed = convertToList(pieces, int(exact));
    EXPECT_EQ(rows(flowed), Rows({"Find the area", "if x is 3."}));

    // A first piece wider than the width does not leave an empty row.
    MMathList narrow = convertToList(pieces, 10);
    EXPECT_EQ(rows(narrow), Rows({"Find ", "the area", "if x is 3."}));

    MVerticalList items;
    items.append(MMathObject("a"));
    MMathList single = convertToListWithSeparators(items, 100000);
    EXPECT_EQ(rows(single), Rows({"a"}));
    items.append(MMathObject("b"));
    MMathList pair = convertToListWithSeparators(items, 100000);
    EXPECT_EQ(rows(pair), Rows({"a and b"}));
    items.append(MMathObject("c"));
    items.append(MMathObject("d"));
    MMathList four = convertToListWithSeparators(items, 100000);
    EXPECT_EQ(rows(four), Rows({"a, b, c and d"}));
    EXPECT_EQ(convertToListWithSeparators(MVerticalList(), 100).count(), 0);
}

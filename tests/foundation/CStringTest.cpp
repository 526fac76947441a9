#include <gtest/gtest.h>

#include <QDebug>
#include <QHash>
#include <QString>
#include <string>
#include <thread>

#include "foundation/CString.h"

namespace {

std::string str(CString const& s)
{
    return std::string(s.data(), size_t(s.GetLength()));
}

} // namespace

// --- Storage ------------------------------------------------------------------

TEST(CStringStorage, EmptyStringsShareTheStaticBuffer)
{
    CString const a;
    CString const b("");
    CString const c(static_cast<char const*>(nullptr));
    CString const d('\0');
    CString const e("abc", 0);
    for (CString const* s : {&a, &b, &c, &d, &e}) {
        EXPECT_TRUE(s->usesSharedEmptyBuffer());
        EXPECT_EQ(s->data(), g_pEmpty_string);
        EXPECT_EQ(s->GetLength(), 0);
    }
}

TEST(CStringStorage, ConstructorsAllocateExactly)
{
    EXPECT_EQ(CString('x').capacity(), 2);
    EXPECT_EQ(CString("abc").capacity(), 4);
    // The counted form sizes for n even when the text ends earlier.
    CString const counted("ab", 10);
    EXPECT_EQ(str(counted), "ab");
    EXPECT_EQ(counted.capacity(), 11);
    EXPECT_EQ(str(CString("abcdef", 3)), "abc");
    // A copy always allocates, even of an empty string.
    CString const empty;
    CString const copy(empty);
    EXPECT_EQ(copy.capacity(), 1);
    EXPECT_FALSE(copy.usesSharedEmptyBuffer());
}

TEST(CStringStorage, CountedConstructorReadsNoFurtherThanN)
{
    char const unterminated[3] = {'x', 'y', 'z'};
    EXPECT_EQ(str(CString(unterminated, 3)), "xyz");
}

TEST(CStringStorage, GrowToIsExactAndNeverShrinks)
{
    CString s;
    s.growTo(10);
    EXPECT_EQ(s.capacity(), 10);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_STREQ(s.data(), "");
    s.growTo(5);
    EXPECT_EQ(s.capacity(), 10);
    s = "abc";
    EXPECT_EQ(s.capacity(), 10);
}

TEST(CStringStorage, MoveConstructionTakesTheBuffer)
{
    CString a("hello");
    char const* buffer = a.data();
    CString b(std::move(a));
    EXPECT_EQ(b.data(), buffer);
    EXPECT_EQ(str(b), "hello");
    EXPECT_TRUE(a.usesSharedEmptyBuffer());
    EXPECT_EQ(a.GetLength(), 0);
}

TEST(CStringStorage, MoveAssignmentTakesOnlyALargerBuffer)
{
    CString small("ab");
    CString large("a longer text");
    char const* largeBuffer = large.data();
    small = std::move(large);
    EXPECT_EQ(small.data(), largeBuffer);
    EXPECT_TRUE(large.usesSharedEmptyBuffer());

    CString big("0123456789");
    char const* bigBuffer = big.data();
    CString source("xy");
    big = std::move(source);
    EXPECT_EQ(big.data(), bigBuffer);
    EXPECT_EQ(str(big), "xy");
    EXPECT_EQ(str(source), "xy"); // kept: its text was copied
}

TEST(CStringStorage, CopyAssignmentReusesLargeEnoughBuffer)
{
    CString target("0123456789");
    char const* buffer = target.data();
    target = CString("abc");
    EXPECT_EQ(target.data(), buffer);
    EXPECT_EQ(str(target), "abc");
    CString& alias = target;
    target = alias;
    EXPECT_EQ(str(target), "abc");
    CString shared;
    shared = CString(); // copy of a temporary that allocated
    EXPECT_EQ(shared.GetLength(), 0);
}

TEST(CStringStorage, AssigningToALockedStringUnlocksIt)
{
    CString s("abcdef");
    char* p = s.GetBuffer(10);
    std::strcpy(p, "xy");
    s = CString("123");
    EXPECT_FALSE(s.isLocked());
    EXPECT_EQ(str(s), "123");
}

// --- Buffer access --------------------------------------------------------------

TEST(CStringBuffer, GetBufferOnSharedEmptyAllocatesAtLeastFive)
{
    CString s;
    char* p = s.GetBuffer(1);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, g_pEmpty_string);
    EXPECT_EQ(s.capacity(), 5);
    EXPECT_TRUE(s.isLocked());
    EXPECT_EQ(s.GetBuffer(1), nullptr); // already locked
    std::strcpy(p, "abcd");
    s.ReleaseBuffer();
    EXPECT_EQ(str(s), "abcd");
    EXPECT_FALSE(s.isLocked());
}

TEST(CStringBuffer, ReleaseBufferTerminatesAtNOrAtTheBufferEnd)
{
    CString s;
    char* p = s.GetBuffer(8);
    std::memcpy(p, "abcdefgh", 8);
    s.ReleaseBuffer(3);
    EXPECT_EQ(str(s), "abc");

    CString t("xyz");
    p = t.GetBuffer(2); // fits: no growth
    EXPECT_EQ(t.capacity(), 4);
    std::memcpy(p, "1234", 4); // overwrites the terminator
    t.ReleaseBuffer(100);
    EXPECT_EQ(str(t), "123");

    CString u("abc");
    u.ReleaseBuffer(0); // not locked: nothing
    EXPECT_EQ(str(u), "abc");
}

// --- Format ---------------------------------------------------------------------

TEST(CStringFormat, FormatsWithoutLengthLimit)
{
    CString s;
    s.Format("%s-%d-%.2f-%%", "x", 42, 1.5);
    EXPECT_EQ(str(s), "x-42-1.50-%");
    EXPECT_EQ(s.capacity(), s.GetLength() + 1);

    std::string const big(5000, 'q');
    s.Format("<%s>", big.c_str());
    EXPECT_EQ(str(s), "<" + big + ">");

    s.Format("%s", "");
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_STREQ(s.data(), "");
}

TEST(CStringFormat, LockedStringIsLeftUnchanged)
{
    CString s("keep");
    s.GetBuffer(4);
    s.Format("%d", 7);
    s.ReleaseBuffer();
    EXPECT_EQ(str(s), "keep");
}

TEST(CStringFormat, OwnTextAsArgument)
{
    CString s("abc");
    s.Format("%s|%s|%s", s.data(), s.data(), s.data());
    EXPECT_EQ(str(s), "abc|abc|abc");
    CString t("0123456789");
    t.Format("%.3s", t.data()); // output fits the existing buffer
    EXPECT_EQ(str(t), "012");
}

// --- Access, comparison, hashing -------------------------------------------------

TEST(CStringAccess, IndexAndSetAt)
{
    CString const abc("abc");
    EXPECT_EQ(abc[0], 'a');
    EXPECT_EQ(abc[3], 0);
    EXPECT_EQ(abc[-1], 0);
    EXPECT_EQ(abc[4], 0);

    CString s("abc");
    s.SetAt(1, 'X');
    s.SetAt(3, 'Y');
    s.SetAt(-1, 'Y');
    EXPECT_EQ(str(s), "aXc");
    s.SetAt(2, '\0');
    EXPECT_EQ(str(s), "aX");
    s.SetAt(1, '\0');
    EXPECT_EQ(str(s), "a");
}

TEST(CStringCompare, EqualityAndCompare)
{
    CString const abc("abc");
    EXPECT_TRUE(abc == CString("abc"));
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE("abc" == abc);
    EXPECT_TRUE(abc != "abd");
    EXPECT_TRUE("ab" != abc);
    EXPECT_TRUE(CString() == "");
    EXPECT_LT(abc.Compare("abd"), 0);
    EXPECT_EQ(abc.Compare("abc"), 0);
    EXPECT_GT(abc.Compare("ab"), 0);
}

TEST(CStringCompare, CompareNoCaseFoldsAsciiOnly)
{
    CString const abc("abc");
    EXPECT_EQ(abc.CompareNoCase("ABC"), 0);
    EXPECT_LT(abc.CompareNoCase("abd"), 0);
    EXPECT_GT(abc.CompareNoCase("AB"), 0);
    EXPECT_EQ(abc.CompareNoCase(abc.data()), 0);
    EXPECT_EQ(abc.CompareNoCase(nullptr), -1);
    // Bytes compare unsigned: 0xC3 is above 'z'.
    EXPECT_GT(CString("\xC3\x89").CompareNoCase("z"), 0);
    EXPECT_NE(CString("\xC3\xA9").CompareNoCase("\xC3\x89"), 0);
}

TEST(CStringCompare, ServesAsHashKey)
{
    EXPECT_EQ(qHash(CString("key"), 7), qHash(CString("key", 3), 7));
    QHash<CString, int> map;
    map.insert(CString("one"), 1);
    map.insert(CString("two"), 2);
    EXPECT_EQ(map.value(CString("two")), 2);
    EXPECT_FALSE(map.contains(CString("three")));
}

// --- Concatenation ----------------------------------------------------------------

TEST(CStringConcat, OperatorsJoinWithExactCapacity)
{
    CString const ab("ab");
    struct Case { CString result; char const* text; };
    Case const cases[] = {
        {ab + CString("cd"), "abcd"}, {ab + "cd", "abcd"}, {"cd" + ab, "cdab"},
        {ab + 'x', "abx"},           {'x' + ab, "xab"},    {CString() + "", ""},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(str(c.result), c.text);
        EXPECT_EQ(c.result.capacity(), c.result.GetLength() + 1) << c.text;
    }
}

TEST(CStringConcat, AppendInPlace)
{
    CString s;
    s += "ab";
    EXPECT_EQ(s.capacity(), 3);
    s += 'c';
    EXPECT_EQ(s.capacity(), 4);
    s += CString("de");
    s += static_cast<char const*>(nullptr);
    s += "";
    EXPECT_EQ(str(s), "abcde");
    EXPECT_EQ(s.capacity(), 6);
}

TEST(CStringConcat, AppendingOwnTextIsSafe)
{
    CString s("abc");
    s += s;
    EXPECT_EQ(str(s), "abcabc");
    s += s.data() + 4; // "bc", a pointer into the buffer that grows
    EXPECT_EQ(str(s), "abcabcbc");
}

// --- Substrings ---------------------------------------------------------------------

TEST(CStringSubstring, MidLeftRight)
{
    CString const s("abcdef");
    struct Case { CString result; char const* text; };
    Case const cases[] = {
        {s.Mid(-2, 3), "abc"}, {s.Mid(4, 10), "ef"}, {s.Mid(6, 1), ""},
        {s.Mid(-5), "abcdef"}, {s.Mid(2), "cdef"},   {s.Mid(2, -1), ""},
        {s.Mid(10), ""},       {s.Left(0), ""},      {s.Left(2), "ab"},
        {s.Left(10), "abcdef"}, {s.Right(-1), ""},   {s.Right(2), "ef"},
        {s.Right(6), "abcdef"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(str(c.result), c.text);
    EXPECT_TRUE(s.Mid(6, 1).usesSharedEmptyBuffer());
    EXPECT_EQ(s.Mid(1, 2).capacity(), 3);
}

// --- Search ---------------------------------------------------------------------------

TEST(CStringSearch, FindByteAndText)
{
    CString const abc("abc");
    EXPECT_EQ(abc.Find('c', 3), -1);
    EXPECT_EQ(abc.Find('c', -1), -1);
    EXPECT_EQ(abc.Find('c', 1), 2);
    EXPECT_EQ(abc.Find('z'), -1);
    EXPECT_EQ(abc.Find("", 2), 2);
    EXPECT_EQ(abc.Find("", 3), 3);
    EXPECT_EQ(abc.Find("", 4), -1);
    EXPECT_EQ(abc.Find("bc", 1), 1);
    EXPECT_EQ(abc.Find("bc", 2), -1);
    EXPECT_EQ(abc.Find(static_cast<char const*>(nullptr)), -1);
    EXPECT_EQ(CString("abab").Find("ab", 1), 2);
}

TEST(CStringSearch, FindNoCase)
{
    CString const s("xAbC");
    EXPECT_EQ(s.FindNoCase('a'), 1);
    EXPECT_EQ(s.FindNoCase('C', 2), 3);
    EXPECT_EQ(s.FindNoCase("abc"), 1);
    EXPECT_EQ(s.FindNoCase("ABC", 2), -1);
    EXPECT_EQ(s.Find("abc"), -1);
}

TEST(CStringSearch, FindOneOfReverseFindBeginsEnds)
{
    CString const s("hello.txt");
    EXPECT_EQ(s.FindOneOf("xt."), 5);
    EXPECT_EQ(s.FindOneOf(""), -1);
    EXPECT_EQ(CString().FindOneOf("a"), -1);
    EXPECT_EQ(s.ReverseFind('t'), 8);
    EXPECT_EQ(s.ReverseFind('z'), -1);
    EXPECT_EQ(CString().ReverseFind('a'), -1);

    EXPECT_TRUE(s.BeginsWith("hel"));
    EXPECT_TRUE(s.BeginsWith(""));
    EXPECT_FALSE(s.BeginsWith(nullptr));
    EXPECT_FALSE(CString("he").BeginsWith("hel"));
    EXPECT_TRUE(s.EndsWith(".txt"));
    EXPECT_TRUE(s.EndsWith(""));
    EXPECT_FALSE(s.EndsWith(nullptr));
    EXPECT_FALSE(CString("xt").EndsWith(".txt"));
}

TEST(CStringSearch, Tokenize)
{
    struct Step { char const* token; int pos; };
    struct Case { char const* text; int startPos; std::vector<Step> steps; };
    Case const cases[] = {
        {"a,b", 0, {{"a", 2}, {"b", -1}}},
        {"a,,b", 0, {{"a", 2}, {"b", -1}}},
        {",", 0, {{"", -1}}},
        {"", 0, {{"", -1}}},
        {"abc", 5, {{"", -1}}},
        {"abc", -1, {{"", -1}}},
        {",,ab,cd,", 0, {{"ab", 5}, {"cd", -1}}},
    };
    for (Case const& c : cases) {
        CString const s(c.text);
        int pos = c.startPos;
        for (Step const& step : c.steps) {
            EXPECT_EQ(str(s.Tokenize(",", pos)), step.token) << c.text;
            EXPECT_EQ(pos, step.pos) << c.text;
        }
    }
}

TEST(CStringSearch, TokenizeVersionLoop)
{
    CString const version("3.7.0.12");
    int pos = 0;
    std::vector<std::string> parts;
    do
        parts.push_back(str(version.Tokenize(".", pos)));
    while (pos > 0);
    EXPECT_EQ(parts, (std::vector<std::string>{"3", "7", "0", "12"}));
}

// --- Editing ------------------------------------------------------------------------

TEST(CStringEdit, InsertByteAndText)
{
    CString s("ab");
    EXPECT_EQ(s.Insert(10, 'x'), 3);
    EXPECT_EQ(str(s), "abx");
    EXPECT_EQ(s.Insert(-4, 'y'), 4);
    EXPECT_EQ(str(s), "yabx");

    CString t("abc");
    EXPECT_EQ(t.Insert(1, '\0'), 1);
    EXPECT_EQ(str(t), "a");
    CString empty;
    EXPECT_EQ(empty.Insert(0, '\0'), 0);
    EXPECT_TRUE(empty.usesSharedEmptyBuffer());

    CString u("ad");
    EXPECT_EQ(u.Insert(1, "bc"), 4);
    EXPECT_EQ(str(u), "abcd");
    EXPECT_EQ(u.Insert(99, "e"), 5);
    EXPECT_EQ(u.Insert(0, ""), 5);
    EXPECT_EQ(u.Insert(0, static_cast<char const*>(nullptr)), 5);
    EXPECT_EQ(str(u), "abcde");
    u.Insert(1, u.data() + 3); // own text
    EXPECT_EQ(str(u), "adebcde");
}

TEST(CStringEdit, DeleteRemoveShorten)
{
    CString s("abc");
    EXPECT_EQ(s.Delete(1, 100), 1);
    EXPECT_EQ(str(s), "a");
    CString t("abc");
    EXPECT_EQ(t.Delete(5, 1), 3);
    EXPECT_EQ(t.Delete(1, 0), 3);
    EXPECT_EQ(t.Delete(-3, 1), 2);
    EXPECT_EQ(str(t), "bc");

    CString r("banana");
    EXPECT_EQ(r.Remove('a'), 3);
    EXPECT_EQ(str(r), "bnn");
    CString empty;
    EXPECT_EQ(empty.Remove('a'), 0);

    CString u("abc");
    EXPECT_EQ(u.ShortenBy(5), 3);
    EXPECT_EQ(str(u), "");
    CString v("abc");
    EXPECT_EQ(v.ShortenBy(1), 1);
    EXPECT_EQ(v.ShortenBy(0), 0);
    EXPECT_EQ(str(v), "ab");
    EXPECT_EQ(CString().ShortenBy(2), 0);
}

TEST(CStringEdit, ReplaceByte)
{
    CString s("abcb");
    EXPECT_EQ(s.Replace('b', 'x'), 2);
    EXPECT_EQ(str(s), "axcx");
    CString t("abcb");
    EXPECT_EQ(t.Replace('b', '\0'), 1);
    EXPECT_EQ(str(t), "a");
    EXPECT_EQ(t.Replace('z', '\0'), 0);
    CString empty;
    EXPECT_EQ(empty.Replace('a', 'b'), 0);
}

TEST(CStringEdit, ReplaceText)
{
    struct Case { char const* text; char const* oldText; char const* newText; int count; char const* result; };
    Case const cases[] = {
        {"aaaa", "aa", "b", 2, "bb"},
        {"aba", "a", "aa", 2, "aabaa"},
        {"aaa", "a", "aa", 3, "aaaaaa"}, // inserted text is not matched again
        {"abc", "", "x", 0, "abc"},
        {"abc", nullptr, "x", 0, "abc"},
        {"axbx", "x", nullptr, 2, "ab"},
        {"abc", "zz", "y", 0, "abc"},
        {"one two one", "one", "three", 2, "three two three"},
        {"", "a", "b", 0, ""},
    };
    for (Case const& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.oldText, c.newText), c.count) << c.text;
        EXPECT_EQ(str(s), c.result) << c.text;
    }
}

TEST(CStringEdit, ReplaceGrowsExactlyOnce)
{
    CString s("a-a-a");
    s.Replace("a", "xyz");
    EXPECT_EQ(str(s), "xyz-xyz-xyz");
    EXPECT_EQ(s.capacity(), s.GetLength() + 1);
}

TEST(CStringEdit, ReplaceNoCase)
{
    CString s("Abc aBC abc");
    EXPECT_EQ(s.ReplaceNoCase("ABC", "x"), 3);
    EXPECT_EQ(str(s), "x x x");

    CString t("Banana");
    EXPECT_EQ(t.ReplaceNoCase('b', 'z', true), 1);
    EXPECT_EQ(str(t), "Zanana");
    EXPECT_EQ(t.ReplaceNoCase('A', 'o', true), 3);
    EXPECT_EQ(str(t), "Zonono");
    EXPECT_EQ(t.ReplaceNoCase('Z', 'q', false), 1);
    EXPECT_EQ(str(t), "qonono");
    EXPECT_EQ(t.ReplaceNoCase('O', '\0', true), 1);
    EXPECT_EQ(str(t), "q");
}

TEST(CStringEdit, ReplaceWithOwnText)
{
    CString s("abab");
    s.Replace(s.data(), "x"); // old is the whole own text
    EXPECT_EQ(str(s), "x");
}

TEST(CStringEdit, CaseMappingIsAsciiOnly)
{
    CString s("caf\xC3\xA9 Abc-9");
    s.MakeUpper();
    EXPECT_EQ(str(s), "CAF\xC3\xA9 ABC-9");
    s.MakeLower();
    EXPECT_EQ(str(s), "caf\xC3\xA9 abc-9");
    EXPECT_TRUE(isLowercase('q'));
    EXPECT_FALSE(isLowercase('Q'));
    EXPECT_TRUE(isUppercase('Q'));
    EXPECT_FALSE(isUppercase('\xC9'));
    EXPECT_EQ(toUppercase('a'), 'A');
    EXPECT_EQ(toUppercase('1'), '1');
    EXPECT_EQ(toLowercase('Z'), 'z');
    EXPECT_EQ(toLowercase('\xC9'), '\xC9');
}

TEST(CStringEdit, Trimming)
{
    CString blanks("   ");
    EXPECT_EQ(str(blanks.Trim(" ")), "");
    CString s("xxa");
    EXPECT_EQ(str(s.TrimLeft('x')), "a");
    CString t(" \t a b \t");
    EXPECT_EQ(str(t.Trim(" \t")), "a b");
    CString u("--a--");
    EXPECT_EQ(str(u.TrimRight('-')), "--a");
    EXPECT_EQ(str(u.TrimLeft("")), "--a");
    EXPECT_EQ(str(u.TrimLeft(static_cast<char const*>(nullptr))), "--a");
    EXPECT_EQ(str(u.Trim('\0')), "--a");
    EXPECT_EQ(str(u.Trim('-')), "a");
    CString empty;
    EXPECT_EQ(str(empty.Trim(" ")), "");
}

// --- Diagnostics and threads -----------------------------------------------------------

TEST(CStringDebug, WritesUnquotedText)
{
    QString out;
    QDebug(&out) << CString("caf\xC3\xA9") << 1;
    EXPECT_TRUE(out.startsWith(QStringLiteral(u"café 1"))) << out.toStdString();
    QString bare;
    QDebug(&bare).nospace() << CString("a b") << CString("c");
    EXPECT_EQ(bare, QStringLiteral("a bc"));
    // Quoting is restored for what follows.
    QString after;
    QDebug(&after).nospace() << CString("x") << QStringLiteral("y");
    EXPECT_EQ(after, QStringLiteral("x\"y\""));
}

TEST(CStringThreads, ConcurrentConversionsStayIndependent)
{
    auto work = [](char const* text, bool* ok) {
        CString const s(text);
        for (int i = 0; i < 2000; ++i) {
            QString const u = s;
            if (CString(u) != s) {
                *ok = false;
                return;
            }
        }
        *ok = true;
    };
    bool ok1 = false, ok2 = false;
    std::thread t1(work, "\xE2\x82\xAC 10", &ok1);
    std::thread t2(work, "na\xC3\xAFve", &ok2);
    t1.join();
    t2.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
}

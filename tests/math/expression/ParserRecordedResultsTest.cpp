// The reader's trees and the ordinary simplification's results, compared with
// a table recorded from an earlier build over the worksheet corpora and the
// expression and factoring fuzz seeds. Any change in what a text means, or in
// what it simplifies to, shows here as the first differing text.
//
// To record the table afresh (only when a change of meaning is intended):
//   DV_RECORD_PARSER_TABLE=<source>/tests/math/expression/ParserRecordedResults.inc \
//     ./test_math --gtest_filter='FuzzSeeds.WriteExpressionCorpus:FuzzSeeds.WriteFactorCorpus:ParserRecordedResults.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include "common/TestPaths.h"
#include "common/WorksheetCorpus.h"
#include "foundation/CString.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

namespace {

struct Row
{
    char const* text;
    char const* tree;
    char const* simplified;
};

Row const kRecorded[] = {
#include "math/expression/ParserRecordedResults.inc"
};

// Simplifying a sum raised to a large power builds every term of the
// result; such seeds are kept for their trees only.
constexpr char kNotSimplified[] = "(not simplified)";

bool affordable(std::string const& text)
{
    return text.size() <= 512 && text.find("^2^") == std::string::npos
           && text.find("^21") == std::string::npos && text.find("^22") == std::string::npos
           && text.find("^3^") == std::string::npos && text.find("^4^") == std::string::npos
           && text.find("^33") == std::string::npos && text.find("^66") == std::string::npos
           && text.find("^112") == std::string::npos && text.find("^31") == std::string::npos
           && text.find("^42") == std::string::npos && text.find("^44") == std::string::npos
           && text.find("^30") == std::string::npos && text.find("^32") == std::string::npos;
}

std::string str(CString const& s)
{
    return std::string(s.data(), static_cast<size_t>(s.GetLength()));
}

struct Result
{
    std::string tree;
    std::string simplified;
};

Result readAndSimplify(std::string const& text, bool simplify)
{
    MExpression e(text.c_str());
    Result r{str(e.recursivePrint()), kNotSimplified};
    if (simplify) {
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        r.simplified = str(e.print());
    }
    return r;
}

// A C string literal: printable ASCII as is, everything else in octal.
std::string literal(std::string const& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127 && c != '?') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::vector<std::string> seedTexts(char const* corpus)
{
    std::vector<std::string> out;
    QDir dir(dvTestOutputDir(corpus));
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (QString const& name : names) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray const bytes = f.readAll();
            out.emplace_back(bytes.constData(), static_cast<size_t>(bytes.size()));
        }
    }
    return out;
}

} // namespace

TEST(ParserRecordedResults, TreesAndResultsMatchTheTable)
{
    QByteArray const recordTo = qgetenv("DV_RECORD_PARSER_TABLE");
    if (!recordTo.isEmpty()) {
        std::vector<std::string> texts;
        for (auto set : worksheet_corpus::allSets())
            for (auto const& t : worksheet_corpus::makeSet(set))
                texts.push_back(t.typed);
        for (char const* corpus : {"corpus-fuzz_expression", "corpus-fuzz_factor"})
            for (std::string& s : seedTexts(corpus))
                texts.push_back(s.substr(0, s.find('\0')));
        ASSERT_GT(texts.size(), 1800u);
        std::string out = "// Recorded by ParserRecordedResultsTest.cpp: text, tree, mode-600 result.\n";
        for (std::string const& text : texts) {
            Result const r = readAndSimplify(text, affordable(text));
            out += "{" + literal(text) + ",\n " + literal(r.tree) + ",\n " + literal(r.simplified)
                   + "},\n";
        }
        QFile f(QString::fromLocal8Bit(recordTo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(out.data(), static_cast<qint64>(out.size()));
        return;
    }

    ASSERT_GT(std::size(kRecorded), 1800u);
    for (Row const& row : kRecorded) {
        bool const simplify = std::string(row.simplified) != kNotSimplified;
        Result const r = readAndSimplify(row.text, simplify);
        EXPECT_EQ(r.tree, row.tree) << "text: " << row.text;
        EXPECT_EQ(r.simplified, row.simplified) << "text: " << row.text;
    }
}

// Title case for question-set descriptions: every word capitalised, except
// short function words and symbols, and except fixed terms (theorem names,
// abbreviations, squared variables) that keep their own spelling.
#include <QMutex>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "generator/MGenerator.h"

namespace {

QMutex g_MutexFor_enforceDescriptionCapitalization;

// Whole words kept in lower case, except at the very start.
QStringList noCap = {
    "a", "an", "and", "as", "at", "b", "but", "by", "cm", QString::fromUtf8("e\u02E3"), "f",
    "f(x)", "for", "from", "g", "g(x)", "h", "h(x)", "if", "in", "into", "it", "its", "km",
    "mm", "nor", "of", "off", "on", "onto", "or", "out", "over", "the", "to", "up", "vs",
    "w/", "with", "x", "x-coordinate", "x-coordinates", "y", "y-coordinate",
    "y-coordinates", "z-coordinate", "z-coordinates",
};

// Whole words written as given wherever they stand.
QStringList yesCap = {
    "2D", "3D", "AAS", "ASA", QString::fromUtf8("a\u00B2"), "Base e", QString::fromUtf8("b\u00B2"),
    "Co-vertex", "Co-vertices", QString::fromUtf8("c\u00B2"), "De Moivre's Theorem",
    "Descartes' Rule of Signs", "Euler's Formula", "GCF", "Heron's Formula", "HL", "IQR",
    QString::fromUtf8("l'H\u00F4pital"), QString::fromUtf8("L'H\u00F4pital's Rule"), "LCM",
    "Limits - At", "Limits - By", "Limits - In Form of Definition of Derivative", "MAD", "nCr",
    "nPr", QString::fromUtf8("r\u00B2"), "SA", "SA + V", "SAS", "SSA", "SSS",
    "The Binomial Theorem", "The Conjugate Root Theorem", "The Distance Formula",
    "The Distributive Property", "The Exterior Angle Theorem",
    "The First Fundamental Theorem of Calculus", "The Fundamental Theorem of Algebra",
    "The Mean Value Theorem", "The Midpoint Formula", "The Product Property",
    "The Pythagorean Theorem", "The Quadratic Formula", "The Quotient Property",
    "The Rational Root Theorem", "The Remainder Theorem",
    "The Second Fundamental Theorem of Calculus", "The Triangle Angle Bisector Theorem",
    "The Triangle Inequality Theorem", "VLT", QString::fromUtf8("x\u00B2"), "X-Int",
    "X-Intercept", "X-Intercepts", QString::fromUtf8("y\u00B2"), "Y-Int", "Y-Intercept",
    "Y-Intercepts",
};

int const nNoCap = int(noCap.size());
int const nYesCap = int(yesCap.size());
bool bDidInitLists = false;

QString const breakChars = QStringLiteral(" ()[]{},./:-");

bool isBreak(QChar c)
{
    return breakChars.contains(c);
}

// Descending, so that an entry that continues another is tried first.
void sortDescending(QStringList& list)
{
    std::sort(list.begin(), list.end(), [](QString const& a, QString const& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    std::reverse(list.begin(), list.end());
}

// The entry matches the whole word at i.
bool matchesAt(QString const& text, int i, QString const& entry, Qt::CaseSensitivity cs)
{
    int const end = i + int(entry.size());
    if (end > text.size())
        return false;
    if (QStringView(text).mid(i, entry.size()).compare(entry, cs) != 0)
        return false;
    return end == text.size() || isBreak(text[end]);
}

} // namespace

CString MGenerator::enforceDescriptionCapitalization(CString const& input)
{
    QMutexLocker lock(&g_MutexFor_enforceDescriptionCapitalization);
    if (!bDidInitLists) {
        sortDescending(noCap);
        sortDescending(yesCap);
        bDidInitLists = true;
    }

    QString text = QString::fromUtf8(input.data(), input.GetLength()).toLower();
    int const n = int(text.size());
    int i = 0;
    while (i < n) {
        if (i != 0 && !isBreak(text[i - 1])) {
            ++i;
            continue;
        }
        auto const yes = std::find_if(yesCap.cbegin(), yesCap.cbegin() + nYesCap,
                                      [&](QString const& e) {
                                          return matchesAt(text, i, e, Qt::CaseInsensitive);
                                      });
        if (yes != yesCap.cbegin() + nYesCap) {
            text.replace(i, yes->size(), *yes);
            i += int(yes->size());
            continue;
        }
        if (i != 0) {
            auto const no = std::find_if(noCap.cbegin(), noCap.cbegin() + nNoCap,
                                         [&](QString const& e) {
                                             return matchesAt(text, i, e, Qt::CaseSensitive);
                                         });
            if (no != noCap.cbegin() + nNoCap) {
                i += int(no->size());
                continue;
            }
        }
        text[i] = text[i].toUpper();
        ++i;
    }
    return CString(text);
}

#include "helpers/problems/WordProblemVocabulary.h"

#include <cstdlib>

#include "app/MGlobalObject.h"
#include "foundation/CString.h"

namespace {

struct Person
{
    char const* name;
    char const* subject;
    char const* possessive;
};

Person const kNames[86] = {
    {"Ava", "she", "her"},
    {"Aaron", "he", "his"},
    {"Bella", "she", "her"},
    {"Ben", "he", "his"},
    {"Chloe", "she", "her"},
    {"Carl", "he", "his"},
    {"Daisy", "she", "her"},
    {"David", "he", "his"},
    {"Elena", "she", "her"},
    {"Ethan", "he", "his"},
    {"Fatima", "she", "her"},
    {"Felix", "he", "his"},
    {"Grace", "she", "her"},
    {"Gabriel", "he", "his"},
    {"Hannah", "she", "her"},
    {"Hector", "he", "his"},
    {"Ivy", "she", "her"},
    {"Isaac", "he", "his"},
    {"Julia", "she", "her"},
    {"Jamal", "he", "his"},
    {"Kayla", "she", "her"},
    {"Kenji", "he", "his"},
    {"Lena", "she", "her"},
    {"Liam", "he", "his"},
    {"Maya", "she", "her"},
    {"Marcus", "he", "his"},
    {"Nadia", "she", "her"},
    {"Nathan", "he", "his"},
    {"Olivia", "she", "her"},
    {"Omar", "he", "his"},
    {"Priya", "she", "her"},
    {"Pedro", "he", "his"},
    {"Rosa", "she", "her"},
    {"Raj", "he", "his"},
    {"Sofia", "she", "her"},
    {"Samuel", "he", "his"},
    {"Tara", "she", "her"},
    {"Tyler", "he", "his"},
    {"Uma", "she", "her"},
    {"Victor", "he", "his"},
    {"Vanessa", "she", "her"},
    {"Wesley", "he", "his"},
    {"Wendy", "she", "her"},
    {"Xavier", "he", "his"},
    {"Ximena", "she", "her"},
    {"Yusuf", "he", "his"},
    {"Yasmin", "she", "her"},
    {"Zach", "he", "his"},
    {"Zoe", "she", "her"},
    {"Andre", "he", "his"},
    {"Amara", "she", "her"},
    {"Bruno", "he", "his"},
    {"Brianna", "she", "her"},
    {"Caleb", "he", "his"},
    {"Carmen", "she", "her"},
    {"Diego", "he", "his"},
    {"Delia", "she", "her"},
    {"Elijah", "he", "his"},
    {"Emily", "she", "her"},
    {"Farid", "he", "his"},
    {"Fiona", "she", "her"},
    {"Grant", "he", "his"},
    {"Gloria", "she", "her"},
    {"Hugo", "he", "his"},
    {"Hazel", "she", "her"},
    {"Ivan", "he", "his"},
    {"Ingrid", "she", "her"},
    {"Jorge", "he", "his"},
    {"Jasmine", "she", "her"},
    {"Kevin", "he", "his"},
    {"Keiko", "she", "her"},
    {"Leo", "he", "his"},
    {"Lucia", "she", "her"},
    {"Mateo", "he", "his"},
    {"Mei", "she", "her"},
    {"Noah", "he", "his"},
    {"Noor", "she", "her"},
    {"Oscar", "he", "his"},
    {"Paula", "she", "her"},
    {"Pablo", "he", "his"},
    {"Ruth", "she", "her"},
    {"Rafael", "he", "his"},
    {"Sienna", "she", "her"},
    {"Tessa", "she", "her"},
    {"Valerie", "she", "her"},
    {"Frances", "she", "her"}
};

Person const kRelatives[8] = {
    {"father", "he", "his"},       {"mother", "she", "her"},      {"cousin", "he", "his"},
    {"cousin", "she", "her"},      {"aunt", "she", "her"},        {"uncle", "he", "his"},
    {"grandmother", "she", "her"}, {"grandfather", "he", "his"},
};

char const* const kWorkDays[5] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

char const* const kCities[50] = {
    "New York City", "Baltimore", "Cleveland", "Des Moines", "Ft. Worth", "Phoenix",
    "Los Angeles", "San Francisco", "Seattle", "Cheyenne", "Toronto", "Mexico City", "Miami",
    "Paris", "Havana", "San Salvador", "Casablanca", "Lagos", "Abuja", "Dar es Salaam",
    "Kinshasa", "Riyadh", "Helsinki", "Warsaw", "Berlin", "Bangkok", "Jakarta", "Perth",
    "Singapore", "Madrid", "Rome", "London", "Ankara", "Kampala", "Cairo", "Tahiti", "Tokyo",
    "Shanghai", "Seoul", "Lisbon", "Athens", "Munich", "Moscow", "Chicago", "Las Vegas",
    "Albuquerque", "Austin", "Houston", "Jacksonville", "Carson City",
};

char const* const kMetals[6] = {"gold", "silver", "platinum", "copper", "nickel", "iron"};

char const* const kLengthMetric[] = {"cm", "m", "km"};
char const* const kLengthImperial[] = {"in", "ft", "yd", "mi"};
char const* const kLengthEither[] = {"cm", "m", "km", "in", "ft", "yd", "mi"};
char const* const kLiquidMetric[] = {"L", "ml"};
char const* const kLiquidImperial[] = {"gal.", "fl. oz.", "qt."};
char const* const kLiquidEither[] = {"L", "ml", "gal.", "fl. oz.", "qt."};
char const* const kWeightMetric[] = {"kg", "mg"};
char const* const kWeightImperial[] = {"oz.", "lb."};
char const* const kWeightEither[] = {"kg", "oz.", "lb.", "mg"};

int drawIndex(int size)
{
    return std::rand() % size;
}

template <int N>
CString drawFrom(char const* const (&table)[N])
{
    return CString(table[drawIndex(N)]);
}

// 1 metric, 0 either, anything else imperial.
int unitPreference()
{
    return static_cast<int>(g.m_prefs.m_units);
}

template <int M, int I, int E>
CString drawUnit(char const* const (&metric)[M], char const* const (&imperial)[I],
                 char const* const (&either)[E])
{
    int const pref = unitPreference();
    if (pref == 1)
        return drawFrom(metric);
    if (pref == 0)
        return drawFrom(either);
    return drawFrom(imperial);
}

void writeRow(Person const& row, CString& a, CString& b, CString& c)
{
    a = CString(row.name);
    b = CString(row.subject);
    c = CString(row.possessive);
}

} // namespace

void getRandomName(CString& name, CString& subject, CString& possessive)
{
    writeRow(kNames[drawIndex(86)], name, subject, possessive);
}

CString getRandomName(CString const& other)
{
    // The table holds 86 distinct names, so a redraw ends; the bound only
    // guards against a table that someone shrinks to one row.
    CString name(kNames[drawIndex(86)].name);
    for (int tries = 0; name.Compare(other) == 0 && tries < 10000; ++tries)
        name = CString(kNames[drawIndex(86)].name);
    return name;
}

CString addPossession(CString name)
{
    if (!name.IsEmpty() && name[name.GetLength() - 1] == 's')
        return name + "'";
    return name + "'s";
}

void getRandomRelative(CString& relative, CString& subject, CString& possessive)
{
    writeRow(kRelatives[drawIndex(8)], relative, subject, possessive);
}

CString getRandomRelative()
{
    return CString(kRelatives[drawIndex(8)].name);
}

CString getRandomDayOfWorkWeek()
{
    return drawFrom(kWorkDays);
}

CString getRandomCityName()
{
    return drawFrom(kCities);
}

CString getRandomElementalMetal()
{
    return drawFrom(kMetals);
}

CString getRandomUnits()
{
    return drawUnit(kLengthMetric, kLengthImperial, kLengthEither);
}

CString getRandomLiquidMeasure()
{
    return drawUnit(kLiquidMetric, kLiquidImperial, kLiquidEither);
}

CString getRandomWeightMeasure()
{
    return drawUnit(kWeightMetric, kWeightImperial, kWeightEither);
}

void getMixedUnits(CString& larger, CString& smaller, double& factor)
{
    struct Pair
    {
        char const* larger;
        char const* smaller;
        double factor;
    };
    static Pair const feetInches = {"ft", "in", 12};
    static Pair const yardsFeet = {"yd", "ft", 3};
    static Pair const cmMm = {"cm", "mm", 10};
    static Pair const mCm = {"m", "cm", 100};
    static Pair const* const either[4] = {&feetInches, &yardsFeet, &cmMm, &mCm};
    int const pref = unitPreference();
    int const r = std::rand();
    Pair const* p = nullptr;
    if (pref == 1)
        p = (r % 2) ? &mCm : &cmMm;
    else if (pref == 0)
        p = either[r % 4];
    else
        p = (r % 2) ? &yardsFeet : &feetInches;
    larger = CString(p->larger);
    smaller = CString(p->smaller);
    factor = p->factor;
}

int getUnitSystem()
{
    int const pref = unitPreference();
    if (pref == 1)
        return 1;
    if (pref == 0)
        return std::rand() % 100 >= 50 ? 2 : 1;
    return 2;
}

bool isUnitsMetricOnly()
{
    return unitPreference() == 1;
}

bool isUnitsImperialOnly()
{
    return unitPreference() == 2;
}

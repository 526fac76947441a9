// Words for word problems: people with their pronouns, relatives, working
// days, cities, metals and units of measure. Units follow the "Units"
// preference at every call.
#pragma once

class CString;

// A given name with its subject and possessive pronouns, from one row.
void getRandomName(CString& name, CString& subject, CString& possessive);
// A given name other than the one in use.
CString getRandomName(CString const& other);
// "Ann's", "Frances'".
CString addPossession(CString name);
void getRandomRelative(CString& relative, CString& subject, CString& possessive);
CString getRandomRelative();
CString getRandomDayOfWorkWeek();

CString getRandomCityName();
CString getRandomElementalMetal();
CString getRandomUnits();
CString getRandomLiquidMeasure();
CString getRandomWeightMeasure();
// A larger unit, a smaller one and how many smaller units make the larger.
void getMixedUnits(CString& larger, CString& smaller, double& factor);
// 1 metric or 2 imperial, by the preference (a coin toss for either).
int getUnitSystem();
bool isUnitsMetricOnly();
bool isUnitsImperialOnly();

#include "app/MPreferences.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSize>

#include "app/AppTestSupport.h"
#include "app/MGlobalObject.h"

namespace {

class Preferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings identity and the default subtitle come from here.
        g.m_programInfo.init();
        clearTestSettings();
    }

    static void put(char const* key, QVariant const& value)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Defaults"));
        settings.setValue(QLatin1String(key), value);
    }

    static QVariant stored(char const* key)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Defaults"));
        return settings.value(QLatin1String(key));
    }

    static bool isStored(char const* key)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Defaults"));
        return settings.contains(QLatin1String(key));
    }

    static MPreferences loaded()
    {
        MPreferences p;
        p.load();
        return p;
    }
};

// Every member but the dates, so that two records can be compared.
void expectSameRecord(MPreferences const& a, MPreferences const& b)
{
    EXPECT_EQ(a.m_colorScheme, b.m_colorScheme);
    EXPECT_EQ(a.m_greatIntStyle, b.m_greatIntStyle);
    EXPECT_EQ(a.m_combinatoricsStyle, b.m_combinatoricsStyle);
    EXPECT_EQ(a.m_vectorStyle, b.m_vectorStyle);
    EXPECT_EQ(a.m_units, b.m_units);
    EXPECT_EQ(a.m_variablePreference, b.m_variablePreference);
    EXPECT_DOUBLE_EQ(a.m_lineThickness, b.m_lineThickness);
    EXPECT_STREQ(a.m_letters.data(), b.m_letters.data());
    EXPECT_EQ(a.m_tightLayout, b.m_tightLayout);
    EXPECT_EQ(a.m_scramble, b.m_scramble);
    EXPECT_EQ(a.m_showReadOnlyNotice, b.m_showReadOnlyNotice);
    EXPECT_EQ(a.m_mergeMethod, b.m_mergeMethod);
    EXPECT_EQ(a.m_autoCheckForUpdates, b.m_autoCheckForUpdates);
    EXPECT_EQ(a.m_showNotifications, b.m_showNotifications);
    EXPECT_EQ(a.m_showTips, b.m_showTips);
    EXPECT_EQ(a.m_multiThreaded, b.m_multiThreaded);
    EXPECT_EQ(a.m_warnOnHeadingClick, b.m_warnOnHeadingClick);
    EXPECT_EQ(a.m_sortBy, b.m_sortBy);
    EXPECT_EQ(a.m_useHttps, b.m_useHttps);
    EXPECT_EQ(a.m_largeToolbarIcons, b.m_largeToolbarIcons);
    EXPECT_EQ(a.m_defaultPageSize, b.m_defaultPageSize);
    EXPECT_EQ(a.m_defaultPageOrientation, b.m_defaultPageOrientation);
    EXPECT_EQ(a.m_margins, b.m_margins);
    EXPECT_STREQ(a.m_subtitle.data(), b.m_subtitle.data());
    EXPECT_STREQ(a.m_title.data(), b.m_title.data());
    EXPECT_STREQ(a.m_nameLineLabel.data(), b.m_nameLineLabel.data());
    EXPECT_STREQ(a.m_dateLineLabel.data(), b.m_dateLineLabel.data());
    EXPECT_STREQ(a.m_periodLineLabel.data(), b.m_periodLineLabel.data());
    EXPECT_STREQ(a.m_additionalLineLabel.data(), b.m_additionalLineLabel.data());
    EXPECT_EQ(a.m_nameLine, b.m_nameLine);
    EXPECT_EQ(a.m_dateLine, b.m_dateLine);
    EXPECT_EQ(a.m_periodLine, b.m_periodLine);
    EXPECT_EQ(a.m_version, b.m_version);
    EXPECT_EQ(a.m_additionalLine, b.m_additionalLine);
    EXPECT_EQ(a.m_numChoices, b.m_numChoices);
    EXPECT_EQ(a.m_noneOfThese, b.m_noneOfThese);
    EXPECT_EQ(a.m_showPunchHoles, b.m_showPunchHoles);
    EXPECT_EQ(a.m_pageNum, b.m_pageNum);
    EXPECT_EQ(a.m_pellamRememberEmail, b.m_pellamRememberEmail);
    EXPECT_EQ(a.m_pellamAutoSignOut, b.m_pellamAutoSignOut);
}

} // namespace

TEST_F(Preferences, ConstructorLeavesTextsMarginsAndDatesEmpty)
{
    MPreferences const p;
    EXPECT_TRUE(p.m_letters.IsEmpty());
    EXPECT_TRUE(p.m_title.IsEmpty());
    EXPECT_EQ(p.m_margins, CRect());
    EXPECT_FALSE(p.m_lastUpdateCheck.isValid());
    EXPECT_FALSE(p.m_nextNotificationCheck.isValid());
}

TEST_F(Preferences, InitSetsTheBuiltInDefaults)
{
    MPreferences p;
    p.m_lastUpdateCheck = QDate(2024, 5, 6);
    p.init();
    EXPECT_EQ(p.m_colorScheme, MColorSchemePreference::System);
    EXPECT_EQ(p.m_greatIntStyle, MGreatestIntStyle::Floor);
    EXPECT_DOUBLE_EQ(p.m_lineThickness, 1.0);
    EXPECT_STREQ(p.m_letters.data(), "ABCDE");
    EXPECT_EQ(p.m_mergeMethod, 2);
    EXPECT_EQ(p.m_defaultPageSize, QPageSize::Letter);
    EXPECT_EQ(p.m_margins, CRect(972, 576, 720, 432));
    EXPECT_STREQ(p.m_subtitle.data(), "Tolmar");
    EXPECT_STREQ(p.m_title.data(), "Assignment");
    EXPECT_STREQ(p.m_nameLineLabel.data(), "Name");
    EXPECT_STREQ(p.m_dateLineLabel.data(), "Date");
    EXPECT_STREQ(p.m_periodLineLabel.data(), "Period");
    EXPECT_TRUE(p.m_additionalLineLabel.IsEmpty());
    EXPECT_EQ(p.m_numChoices, 4);
    EXPECT_EQ(p.m_scramble, 1);
    EXPECT_EQ(p.m_pageNum, 1);
    EXPECT_EQ(p.m_version, 1);
    EXPECT_EQ(p.m_additionalLine, 0);
    EXPECT_EQ(p.m_pellamRememberEmail, 1);
    EXPECT_EQ(p.m_pellamAutoSignOut, 0);
    // The dates are not defaults.
    EXPECT_EQ(p.m_lastUpdateCheck, QDate(2024, 5, 6));
}

TEST_F(Preferences, EmptyGroupLoadsEveryDefaultWhateverTheRecordHeld)
{
    MPreferences defaults;
    defaults.init();

    MPreferences p;
    p.init();
    p.m_numChoices = 9;
    p.m_letters = "XYZ";
    p.m_colorScheme = MColorSchemePreference::Dark;
    p.m_defaultPageSize = QPageSize::A4;
    p.m_lastUpdateCheck = QDate(2020, 1, 1);
    p.load();

    expectSameRecord(p, defaults);
    EXPECT_EQ(p.m_defaultPageSize, QPageSize::Letter);
    EXPECT_EQ(p.m_mergeMethod, 2);
    EXPECT_FALSE(p.m_lastUpdateCheck.isValid());
}

TEST_F(Preferences, EveryPreferenceRoundTripsThroughTheSettings)
{
    MPreferences p;
    p.init();
    p.m_colorScheme = MColorSchemePreference::Dark;
    p.m_greatIntStyle = MGreatestIntStyle::HollowBracket;
    p.m_combinatoricsStyle = MCombinatoricsStyle::Function;
    p.m_vectorStyle = MVectorNotationStyle::Arrow;
    p.m_units = MUnits::Metric;
    p.m_variablePreference = MVariablePreference::PreferX;
    p.m_lineThickness = 1.4;
    p.m_letters = "abcde";
    p.m_tightLayout = 1;
    p.m_scramble = 0;
    p.m_showReadOnlyNotice = 0;
    p.m_mergeMethod = 0;
    p.m_autoCheckForUpdates = 0;
    p.m_showNotifications = 0;
    p.m_showTips = 0;
    p.m_multiThreaded = 0;
    p.m_warnOnHeadingClick = 0;
    p.m_sortBy = 1;
    p.m_useHttps = 1;
    p.m_largeToolbarIcons = 1;
    p.m_defaultPageSize = QPageSize::Legal;
    p.m_defaultPageOrientation = 1;
    p.m_margins = CRect(1, 2, 3, 4);
    p.m_subtitle = "\xC3\x81lgebra II";  // Álgebra II
    p.m_title = "Quiz \xE2\x80\x94 Unit 3";
    p.m_nameLineLabel = "Nombre";
    p.m_dateLineLabel = "Fecha";
    p.m_periodLineLabel = "Per\xC3\xADodo";
    p.m_additionalLineLabel = "Score";
    p.m_nameLine = 0;
    p.m_dateLine = 0;
    p.m_periodLine = 0;
    p.m_version = 0;
    p.m_additionalLine = 1;
    p.m_numChoices = 5;
    p.m_noneOfThese = MUseNoneOfThese::Sometimes;
    p.m_showPunchHoles = 1;
    p.m_pageNum = 0;
    p.m_pellamRememberEmail = 0;
    p.m_pellamAutoSignOut = 1;
    p.store();

    MPreferences const back = loaded();
    expectSameRecord(back, p);
    EXPECT_STREQ(back.m_lastRunVersion.data(), "3.07");
}

TEST_F(Preferences, StoreWritesTheKeysAsTheSettingsHoldThem)
{
    MPreferences p;
    p.init();
    p.m_lastRunVersion = "2.05";
    p.m_tightLayout = 1;
    p.m_lastUpdateCheck = QDate(2024, 1, 2);
    p.store();

    EXPECT_EQ(stored("DefaultPageSize2").toInt(), 1001);
    EXPECT_FALSE(isStored("DefaultPageSize"));
    EXPECT_EQ(stored("LineThickness").toInt(), 100);
    EXPECT_EQ(stored("TightLayout").toBool(), true);
    EXPECT_EQ(stored("Letters").toString(), QStringLiteral("ABCDE"));
    EXPECT_EQ(stored("Left").toInt(), 972);
    EXPECT_EQ(stored("Bottom").toInt(), 432);
    EXPECT_EQ(stored("Auto check for updates").toInt(), 1);
    EXPECT_EQ(stored("Sort By").toInt(), 0);
    // The running version, not the one loaded.
    EXPECT_EQ(stored("LastRunVersion").toString(), QStringLiteral("3.07"));
    // The dates are written only by their own setters.
    EXPECT_FALSE(isStored("LastUpdateCheck"));
    EXPECT_FALSE(isStored("NextNotificationCheck"));
}

TEST_F(Preferences, OlderPageSizeKeyIsReadAndReplacedOnStore)
{
    struct Case
    {
        int older;
        QPageSize::PageSizeId size;
        int newer;
    };
    Case const cases[] = {
        {0, QPageSize::A4, 1003},
        {3, QPageSize::Legal, 1002},
        {2, QPageSize::Letter, 1001},
        {1003, QPageSize::A4, 1003},
        {7, QPageSize::Letter, 1001},
    };
    for (Case const& c : cases) {
        clearTestSettings();
        put("DefaultPageSize", c.older);
        MPreferences p = loaded();
        EXPECT_EQ(p.m_defaultPageSize, c.size) << c.older;
        p.store();
        EXPECT_EQ(stored("DefaultPageSize2").toInt(), c.newer) << c.older;
    }

    // The newer key wins over the older one.
    clearTestSettings();
    put("DefaultPageSize", 0);
    put("DefaultPageSize2", 1002);
    EXPECT_EQ(loaded().m_defaultPageSize, QPageSize::Legal);
}

TEST_F(Preferences, LineThicknessIsHeldInHundredths)
{
    put("LineThickness", 140);
    MPreferences p = loaded();
    EXPECT_DOUBLE_EQ(p.m_lineThickness, 1.4);
    p.store();
    EXPECT_EQ(stored("LineThickness").toInt(), 140);

    p.m_lineThickness = 2.0;
    p.store();
    EXPECT_EQ(stored("LineThickness").toInt(), 200);
}

// A factor of 0 or less would break what divides by it; a choice count
// outside the list's 2 to 5 would leave the list without a selection.
TEST_F(Preferences, ThicknessAndChoiceCountLoadInRange)
{
    struct Case
    {
        int thickness;
        double factor;
        int choices;
        int loadedChoices;
    };
    for (Case c : {Case{0, 1.0, 1, 2}, Case{-50, 1.0, 9, 5}, Case{140, 1.4, 3, 3}}) {
        put("LineThickness", c.thickness);
        put("NumChoices", c.choices);
        MPreferences const p = loaded();
        EXPECT_DOUBLE_EQ(p.m_lineThickness, c.factor) << c.thickness;
        EXPECT_EQ(p.m_numChoices, c.loadedChoices) << c.choices;
    }
}

TEST_F(Preferences, StoredValuesAreBroughtIntoRange)
{
    struct Case
    {
        char const* key;
        int storedValue;
        int loadedValue;
    };
    Case const cases[] = {
        {"GreatIntStyle", 0, 1}, {"GreatIntStyle", 2, 2}, {"GreatIntStyle", 3, 3}, {"GreatIntStyle", 4, 1},
        {"CombinatoricsStyle", 5, 1}, {"CombinatoricsStyle", -1, 1}, {"CombinatoricsStyle", 0, 0},
        {"VectorStyle", 9, 1}, {"VariablePreference", 2, 1}, {"Sort By", 3, 1}, {"Sort By", 0, 0},
        {"Units", 7, 2}, {"Units", 1, 1}, {"Units", -1, 2},
        {"NoneOfThese", 1, 1}, {"NoneOfThese", 5, 2},
        {"UseHttps", 2, 2}, {"UseHttps", 1, 1}, {"UseHttps", 5, 0},
        {"MergeMethod", 0, 0}, {"MergeMethod", 1, 1}, {"MergeMethod", 2, 2}, {"MergeMethod", 7, 1},
        {"ColorScheme", 5, 0}, {"ColorScheme", 1, 1}, {"ColorScheme", 2, 2},
    };
    for (Case const& c : cases) {
        clearTestSettings();
        put(c.key, c.storedValue);
        MPreferences const p = loaded();
        int value = -100;
        QString const key = QLatin1String(c.key);
        if (key == "GreatIntStyle") value = p.m_greatIntStyle;
        else if (key == "CombinatoricsStyle") value = p.m_combinatoricsStyle;
        else if (key == "VectorStyle") value = p.m_vectorStyle;
        else if (key == "VariablePreference") value = p.m_variablePreference;
        else if (key == "Sort By") value = p.m_sortBy;
        else if (key == "Units") value = p.m_units;
        else if (key == "NoneOfThese") value = p.m_noneOfThese;
        else if (key == "UseHttps") value = p.m_useHttps;
        else if (key == "MergeMethod") value = p.m_mergeMethod;
        else if (key == "ColorScheme") value = p.m_colorScheme;
        EXPECT_EQ(value, c.loadedValue) << c.key << " " << c.storedValue;
    }
}

TEST_F(Preferences, UseHttpsIsWrittenOnlyWhenNonZero)
{
    MPreferences p;
    p.init();
    p.store();
    EXPECT_FALSE(isStored("UseHttps"));

    put("UseHttps", 2);
    MPreferences back = loaded();
    EXPECT_EQ(back.m_useHttps, 2);
    back.store();
    EXPECT_EQ(stored("UseHttps").toInt(), 2);
}

TEST_F(Preferences, TightLayoutReadsAsZeroOrOne)
{
    put("TightLayout", 5);
    EXPECT_EQ(loaded().m_tightLayout, 1);
    put("TightLayout", false);
    EXPECT_EQ(loaded().m_tightLayout, 0);
}

TEST_F(Preferences, DatesAreWrittenAtOnceAndReloaded)
{
    MPreferences p;
    p.init();
    p.setLastUpdateCheck(QDate(2025, 3, 14));
    p.setNextNotificationCheck(QDate(2025, 3, 16));
    EXPECT_EQ(p.m_lastUpdateCheck, QDate(2025, 3, 14));
    EXPECT_EQ(stored("LastUpdateCheck").toDate(), QDate(2025, 3, 14));

    // Another run changes the notification date; a reload sees it.
    put("NextNotificationCheck", QDate(2025, 4, 1));
    p.reloadNextNotificationCheck();
    EXPECT_EQ(p.m_nextNotificationCheck, QDate(2025, 4, 1));
    p.m_lastUpdateCheck = QDate();
    p.reloadLastUpdateCheck();
    EXPECT_EQ(p.m_lastUpdateCheck, QDate(2025, 3, 14));

    MPreferences const back = loaded();
    EXPECT_EQ(back.m_lastUpdateCheck, QDate(2025, 3, 14));
    EXPECT_EQ(back.m_nextNotificationCheck, QDate(2025, 4, 1));
}

TEST_F(Preferences, PageSizeCodes)
{
    MPreferences const p;
    EXPECT_EQ(p.pageSizeFromInt(0), QPageSize::A4);
    EXPECT_EQ(p.pageSizeFromInt(1003), QPageSize::A4);
    EXPECT_EQ(p.pageSizeFromInt(3), QPageSize::Legal);
    EXPECT_EQ(p.pageSizeFromInt(1002), QPageSize::Legal);
    EXPECT_EQ(p.pageSizeFromInt(1001), QPageSize::Letter);
    EXPECT_EQ(p.pageSizeFromInt(-1), QPageSize::Letter);
    EXPECT_EQ(p.pageSizeToInt(QPageSize::A4), 1003);
    EXPECT_EQ(p.pageSizeToInt(QPageSize::Legal), 1002);
    EXPECT_EQ(p.pageSizeToInt(QPageSize::Letter), 1001);
    EXPECT_EQ(p.pageSizeToInt(QPageSize::A5), 1001);
}

TEST_F(Preferences, ToolbarIconSize)
{
    MPreferences p;
    p.m_largeToolbarIcons = 0;
    EXPECT_EQ(p.getToolbarIconSize(), QSize(16, 16));
    p.m_largeToolbarIcons = 3;
    EXPECT_EQ(p.getToolbarIconSize(), QSize(32, 32));
}

TEST_F(Preferences, EnumerationNames)
{
    EXPECT_STREQ(MPreferences::toString(MGreatestIntStyle::Type(0)).data(), "Unknown");
    EXPECT_STREQ(MPreferences::toString(MGreatestIntStyle::SingleBracket).data(), "SingleBracket");
    EXPECT_STREQ(MPreferences::toString(MGreatestIntStyle::HollowBracket).data(), "HollowBracket");
    EXPECT_STREQ(MPreferences::toString(MGreatestIntStyle::Floor).data(), "Floor");
    EXPECT_STREQ(MPreferences::toString(MCombinatoricsStyle::Function).data(), "Function");
    EXPECT_STREQ(MPreferences::toString(MCombinatoricsStyle::Type(2)).data(), "Unknown");
    EXPECT_STREQ(MPreferences::toString(MVectorNotationStyle::Bold).data(), "Bold");
    EXPECT_STREQ(MPreferences::toString(MVectorNotationStyle::Arrow).data(), "Arrow");
    EXPECT_STREQ(MPreferences::toString(MUnits::Either).data(), "Either");
    EXPECT_STREQ(MPreferences::toString(MUnits::Metric).data(), "Metric");
    EXPECT_STREQ(MPreferences::toString(MUnits::Imperial).data(), "Imperial");
    EXPECT_STREQ(MPreferences::toString(MUnits::Type(3)).data(), "Unknown");
    EXPECT_STREQ(MPreferences::toString(MVariablePreference::TopicDefault).data(), "TopicDefault");
    EXPECT_STREQ(MPreferences::toString(MVariablePreference::PreferX).data(), "PreferX");
    EXPECT_STREQ(MPreferences::toString(MUseNoneOfThese::Never).data(), "Never");
    EXPECT_STREQ(MPreferences::toString(MUseNoneOfThese::Sometimes).data(), "Sometimes");
    EXPECT_STREQ(MPreferences::toString(MUseNoneOfThese::Always).data(), "Always");
    EXPECT_STREQ(MPreferences::toString(MUseNoneOfThese::Type(-1)).data(), "Unknown");
}

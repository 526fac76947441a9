// MPreferences: the user's preferences, stored in the settings group
// "Defaults". One record lives in the global object; the question types, the
// document, the views and the services read it from there.
#pragma once

#include <QDate>
#include <QPageSize>

#include <cstdint>

#include "foundation/CRect.h"
#include "foundation/CString.h"

class MHeading;
class QSettings;
class QSize;

struct MColorSchemePreference
{
    enum Type : std::int32_t { System = 0, Light = 1, Dark = 2 };
};

struct MGreatestIntStyle
{
    enum Type : std::int32_t { SingleBracket = 1, HollowBracket = 2, Floor = 3 };
};

struct MCombinatoricsStyle
{
    enum Type : std::int32_t { Subscript = 0, Function = 1 };
};

struct MVectorNotationStyle
{
    enum Type : std::int32_t { Bold = 0, Arrow = 1 };
};

struct MUnits
{
    enum Type : std::int32_t { Either = 0, Metric = 1, Imperial = 2 };
};

struct MVariablePreference
{
    enum Type : std::int32_t { TopicDefault = 0, PreferX = 1 };
};

struct MUseNoneOfThese
{
    enum Type : std::int32_t { Never = 0, Sometimes = 1, Always = 2 };
};

class MPreferences
{
public:
    // Merge methods.
    enum : std::int32_t { MergeGroupSimilar = 0, MergeEndToEnd = 1, MergeAsk = 2 };

    // Every text empty, margins empty, dates invalid; init() sets the defaults.
    MPreferences();

    void init();
    void load();
    void store() const;

    QPageSize::PageSizeId pageSizeFromInt(int code) const;
    int pageSizeToInt(QPageSize::PageSizeId size) const;
    QSize getToolbarIconSize() const;
    // Merge method for one merge: asks the user when the preference says so;
    // MergeCancelled when the user cancelled (MQueryMergeBehaviorDlg.cpp).
    enum : std::int32_t { MergeCancelled = 3 };
    std::int32_t getMergeMethod();
    // The heading of a new document: the six texts, version 1, the switches.
    MHeading getHeading() const;

    static CString toString(MGreatestIntStyle::Type value);
    static CString toString(MCombinatoricsStyle::Type value);
    static CString toString(MVectorNotationStyle::Type value);
    static CString toString(MUnits::Type value);
    static CString toString(MVariablePreference::Type value);
    static CString toString(MUseNoneOfThese::Type value);

    // Each writes its date at once and flushes the settings.
    void setLastUpdateCheck(QDate const& date);
    void setNextNotificationCheck(QDate const& date);
    // From settings already in the group "Defaults".
    void readLastUpdateCheck(QSettings& settings);
    void readNextNotificationCheck(QSettings& settings);
    void reloadLastUpdateCheck();
    void reloadNextNotificationCheck();

    MColorSchemePreference::Type m_colorScheme = MColorSchemePreference::System;
    MGreatestIntStyle::Type m_greatIntStyle = MGreatestIntStyle::SingleBracket;
    MCombinatoricsStyle::Type m_combinatoricsStyle = MCombinatoricsStyle::Subscript;
    MVectorNotationStyle::Type m_vectorStyle = MVectorNotationStyle::Bold;
    MUnits::Type m_units = MUnits::Either;
    MVariablePreference::Type m_variablePreference = MVariablePreference::TopicDefault;
    double m_lineThickness = 0;
    CString m_letters;
    std::int32_t m_tightLayout = 0;
    std::int32_t m_scramble = 0;
    std::int32_t m_showReadOnlyNotice = 0;
    std::int32_t m_mergeMethod = 0;
    std::int32_t m_autoCheckForUpdates = 0;
    std::int32_t m_showNotifications = 0;
    std::int32_t m_showTips = 0;
    std::int32_t m_multiThreaded = 0;
    std::int32_t m_warnOnHeadingClick = 0;
    std::int32_t m_sortBy = 0;
    // 2 asks that plain HTTP addresses stay unchanged; the request layer
    // sends every request over TLS whatever this holds.
    std::int32_t m_useHttps = 0;
    std::int32_t m_largeToolbarIcons = 0;
    QPageSize::PageSizeId m_defaultPageSize = QPageSize::Letter;
    std::int32_t m_defaultPageOrientation = 0;
    CRect m_margins;  // left, top, right, bottom in 1/1440 inch
    CString m_subtitle;
    CString m_title;
    CString m_nameLineLabel;
    CString m_dateLineLabel;
    CString m_periodLineLabel;
    CString m_additionalLineLabel;
    std::int32_t m_nameLine = 0;
    std::int32_t m_dateLine = 0;
    std::int32_t m_periodLine = 0;
    std::int32_t m_version = 0;
    std::int32_t m_additionalLine = 0;
    std::int32_t m_numChoices = 0;
    MUseNoneOfThese::Type m_noneOfThese = MUseNoneOfThese::Never;
    std::int32_t m_showPunchHoles = 0;
    std::int32_t m_pageNum = 0;
    std::int32_t m_pellamRememberEmail = 0;
    std::int32_t m_pellamAutoSignOut = 0;
    CString m_lastRunVersion;
    QDate m_lastUpdateCheck;
    QDate m_nextNotificationCheck;
};

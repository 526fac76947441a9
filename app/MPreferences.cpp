#include "app/MPreferences.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSettings>
#include <QSize>

#include "app/MGlobalObject.h"
#include "document/MHeading.h"
#include "helpers/problems/NumericUtils.h"

namespace {

QString const kGroup = QStringLiteral("Defaults");

CString readText(QSettings& settings, char const* key, CString const& fallback)
{
    return CString(settings.value(QLatin1String(key), QString(fallback)).toString());
}

std::int32_t readInt(QSettings& settings, char const* key, std::int32_t fallback)
{
    return settings.value(QLatin1String(key), fallback).toInt();
}

} // namespace

MPreferences::MPreferences() = default;

void MPreferences::init()
{
    m_colorScheme = MColorSchemePreference::System;
    m_greatIntStyle = MGreatestIntStyle::Floor;
    m_combinatoricsStyle = MCombinatoricsStyle::Subscript;
    m_vectorStyle = MVectorNotationStyle::Bold;
    m_units = MUnits::Either;
    m_variablePreference = MVariablePreference::TopicDefault;
    m_lineThickness = 1.0;
    m_letters = "ABCDE";
    m_tightLayout = 0;
    m_scramble = 1;
    m_showReadOnlyNotice = 1;
    m_mergeMethod = MergeAsk;
    m_autoCheckForUpdates = 1;
    m_showNotifications = 1;
    m_showTips = 1;
    m_multiThreaded = 1;
    m_warnOnHeadingClick = 1;
    m_sortBy = 0;
    m_useHttps = 0;
    m_largeToolbarIcons = 0;
    m_defaultPageSize = QPageSize::Letter;
    m_defaultPageOrientation = 0;
    m_margins = CRect(972, 576, 720, 432);
    m_subtitle = CString(g.m_programInfo.m_translatedCourseName);
    m_title = CString(QCoreApplication::translate("MPreferences", "Assignment"));
    m_nameLineLabel = CString(QCoreApplication::translate("MPreferences", "Name", "Name of student"));
    m_dateLineLabel = CString(QCoreApplication::translate("MPreferences", "Date"));
    m_periodLineLabel =
        CString(QCoreApplication::translate("MPreferences", "Period", "Period of school, ie period 2"));
    m_additionalLineLabel = CString();
    m_nameLine = 1;
    m_dateLine = 1;
    m_periodLine = 1;
    m_version = 1;
    m_additionalLine = 0;
    m_numChoices = 4;
    m_noneOfThese = MUseNoneOfThese::Never;
    m_showPunchHoles = 0;
    m_pageNum = 1;
    m_pellamRememberEmail = 1;
    m_pellamAutoSignOut = 0;
    m_lastRunVersion = CString();
}

void MPreferences::load()
{
    QSettings settings;
    settings.beginGroup(kGroup);

    // A missing key yields the built-in default, whatever this record held.
    MPreferences d;
    d.init();

    m_letters = readText(settings, "Letters", d.m_letters);
    m_subtitle = readText(settings, "Subtitle", d.m_subtitle);
    m_title = readText(settings, "Title", d.m_title);
    m_nameLineLabel = readText(settings, "NameLineLabel", d.m_nameLineLabel);
    m_dateLineLabel = readText(settings, "DateLineLabel", d.m_dateLineLabel);
    m_periodLineLabel = readText(settings, "PeriodLineLabel", d.m_periodLineLabel);
    m_additionalLineLabel = readText(settings, "AdditionalLineLabel", d.m_additionalLineLabel);
    m_lastRunVersion = readText(settings, "LastRunVersion", d.m_lastRunVersion);

    // The choice count list offers 2 to 5 only.
    m_numChoices = std::clamp(readInt(settings, "NumChoices", d.m_numChoices), 2, 5);
    m_margins.left = readInt(settings, "Left", d.m_margins.left);
    m_margins.right = readInt(settings, "Right", d.m_margins.right);
    m_margins.top = readInt(settings, "Top", d.m_margins.top);
    m_margins.bottom = readInt(settings, "Bottom", d.m_margins.bottom);
    m_scramble = readInt(settings, "Scramble", d.m_scramble);
    m_pageNum = readInt(settings, "PageNum", d.m_pageNum);
    m_showTips = readInt(settings, "ShowTips", d.m_showTips);
    m_multiThreaded = readInt(settings, "MultiThreaded", d.m_multiThreaded);
    m_showNotifications = readInt(settings, "ShowNotifications", d.m_showNotifications);
    m_autoCheckForUpdates = readInt(settings, "Auto check for updates", d.m_autoCheckForUpdates);
    m_warnOnHeadingClick = readInt(settings, "WarnOnHeadingClick", d.m_warnOnHeadingClick);
    m_showReadOnlyNotice = readInt(settings, "ShowReadOnlyNotice", d.m_showReadOnlyNotice);
    m_showPunchHoles = readInt(settings, "ShowPunchHoles", d.m_showPunchHoles);
    m_nameLine = readInt(settings, "NameLine", d.m_nameLine);
    m_dateLine = readInt(settings, "DateLine", d.m_dateLine);
    m_periodLine = readInt(settings, "PeriodLine", d.m_periodLine);
    m_version = readInt(settings, "Version", d.m_version);
    m_additionalLine = readInt(settings, "AdditionalLine", d.m_additionalLine);
    m_largeToolbarIcons = readInt(settings, "LargeToolbarIcons", d.m_largeToolbarIcons);
    m_pellamRememberEmail = readInt(settings, "PellamRememberEmail", d.m_pellamRememberEmail);
    m_pellamAutoSignOut = readInt(settings, "PellamAutoSignOut", d.m_pellamAutoSignOut);
    m_defaultPageOrientation = readInt(settings, "DefaultPageOrientation", d.m_defaultPageOrientation);

    m_lineThickness = readInt(settings, "LineThickness", roundToInt(d.m_lineThickness * 100)) / 100.0;
    // Previews divide by this factor.
    if (!(m_lineThickness > 0))
        m_lineThickness = d.m_lineThickness;

    readLastUpdateCheck(settings);
    readNextNotificationCheck(settings);

    m_tightLayout = settings.value(QStringLiteral("TightLayout"), d.m_tightLayout != 0).toBool() ? 1 : 0;

    // Stored values brought into the range of each enumeration.
    int const greatInt = readInt(settings, "GreatIntStyle", d.m_greatIntStyle);
    m_greatIntStyle = (greatInt == 2 || greatInt == 3) ? MGreatestIntStyle::Type(greatInt)
                                                      : MGreatestIntStyle::SingleBracket;
    m_combinatoricsStyle = readInt(settings, "CombinatoricsStyle", d.m_combinatoricsStyle) != 0
                               ? MCombinatoricsStyle::Function
                               : MCombinatoricsStyle::Subscript;
    m_vectorStyle = readInt(settings, "VectorStyle", d.m_vectorStyle) != 0 ? MVectorNotationStyle::Arrow
                                                                         : MVectorNotationStyle::Bold;
    m_variablePreference = readInt(settings, "VariablePreference", d.m_variablePreference) != 0
                               ? MVariablePreference::PreferX
                               : MVariablePreference::TopicDefault;
    m_sortBy = readInt(settings, "Sort By", d.m_sortBy) != 0 ? 1 : 0;
    int const units = readInt(settings, "Units", d.m_units);
    m_units = (units == 0 || units == 1) ? MUnits::Type(units) : MUnits::Imperial;
    int const noneOfThese = readInt(settings, "NoneOfThese", d.m_noneOfThese);
    m_noneOfThese = (noneOfThese == 0 || noneOfThese == 1) ? MUseNoneOfThese::Type(noneOfThese)
                                                          : MUseNoneOfThese::Always;
    int const useHttps = readInt(settings, "UseHttps", d.m_useHttps);
    m_useHttps = (useHttps == 1 || useHttps == 2) ? useHttps : 0;
    int const merge = readInt(settings, "MergeMethod", d.m_mergeMethod);
    m_mergeMethod = (merge == MergeGroupSimilar || merge == MergeAsk) ? merge : MergeEndToEnd;
    int const scheme = readInt(settings, "ColorScheme", d.m_colorScheme);
    m_colorScheme = (scheme == 1 || scheme == 2) ? MColorSchemePreference::Type(scheme)
                                                 : MColorSchemePreference::System;

    // "DefaultPageSize" is the older key, holding 0 for A4 and 3 for Legal.
    if (settings.contains(QStringLiteral("DefaultPageSize2")))
        m_defaultPageSize = pageSizeFromInt(readInt(settings, "DefaultPageSize2", 0));
    else
        m_defaultPageSize = pageSizeFromInt(readInt(settings, "DefaultPageSize", 2));
}

void MPreferences::store() const
{
    QSettings settings;
    settings.beginGroup(kGroup);

    auto text = [&](char const* key, CString const& value) {
        settings.setValue(QLatin1String(key), QString(value));
    };
    auto integer = [&](char const* key, int value) { settings.setValue(QLatin1String(key), value); };

    integer("NumChoices", m_numChoices);
    text("Letters", m_letters);
    integer("NoneOfThese", m_noneOfThese);
    text("Subtitle", m_subtitle);
    text("Title", m_title);
    integer("Left", m_margins.left);
    integer("Right", m_margins.right);
    integer("Top", m_margins.top);
    integer("Bottom", m_margins.bottom);
    integer("Scramble", m_scramble);
    integer("PageNum", m_pageNum);
    integer("LineThickness", roundToInt(m_lineThickness * 100));
    integer("ShowTips", m_showTips);
    integer("MultiThreaded", m_multiThreaded);
    integer("ShowNotifications", m_showNotifications);
    settings.setValue(QStringLiteral("TightLayout"), m_tightLayout == 1);
    integer("GreatIntStyle", m_greatIntStyle);
    integer("CombinatoricsStyle", m_combinatoricsStyle);
    integer("VectorStyle", m_vectorStyle);
    integer("Units", m_units);
    integer("VariablePreference", m_variablePreference);
    integer("Auto check for updates", m_autoCheckForUpdates);
    integer("WarnOnHeadingClick", m_warnOnHeadingClick);
    integer("ShowReadOnlyNotice", m_showReadOnlyNotice);
    integer("Sort By", m_sortBy);
    integer("NameLine", m_nameLine);
    integer("DateLine", m_dateLine);
    integer("PeriodLine", m_periodLine);
    integer("Version", m_version);
    integer("AdditionalLine", m_additionalLine);
    text("NameLineLabel", m_nameLineLabel);
    text("DateLineLabel", m_dateLineLabel);
    text("PeriodLineLabel", m_periodLineLabel);
    text("AdditionalLineLabel", m_additionalLineLabel);
    // The version now running, not the one loaded.
    text("LastRunVersion", g.m_programInfo.m_version.print(2));
    integer("MergeMethod", m_mergeMethod);
    integer("ShowPunchHoles", m_showPunchHoles);
    integer("DefaultPageSize2", pageSizeToInt(m_defaultPageSize));
    integer("DefaultPageOrientation", m_defaultPageOrientation);
    integer("LargeToolbarIcons", m_largeToolbarIcons);
    integer("PellamRememberEmail", m_pellamRememberEmail);
    integer("PellamAutoSignOut", m_pellamAutoSignOut);
    if (m_useHttps != 0)
        integer("UseHttps", m_useHttps);
    integer("ColorScheme", m_colorScheme);
}

QPageSize::PageSizeId MPreferences::pageSizeFromInt(int code) const
{
    switch (code) {
    case 0:
    case 1003: return QPageSize::A4;
    case 3:
    case 1002: return QPageSize::Legal;
    default: return QPageSize::Letter;
    }
}

int MPreferences::pageSizeToInt(QPageSize::PageSizeId size) const
{
    switch (size) {
    case QPageSize::A4: return 1003;
    case QPageSize::Legal: return 1002;
    default: return 1001;
    }
}

QSize MPreferences::getToolbarIconSize() const
{
    return m_largeToolbarIcons != 0 ? QSize(32, 32) : QSize(16, 16);
}

MHeading MPreferences::getHeading() const
{
    MHeading heading;
    heading.subtitle = m_subtitle;
    heading.title = m_title;
    heading.nameLabel = m_nameLineLabel;
    heading.dateLabel = m_dateLineLabel;
    heading.periodLabel = m_periodLineLabel;
    heading.additionalLabel = m_additionalLineLabel;
    heading.version = 1;
    heading.includeName = m_nameLine != 0;
    heading.includeDate = m_dateLine != 0;
    heading.includePeriod = m_periodLine != 0;
    heading.includeAdditional = m_additionalLine != 0;
    heading.includeVersion = m_version != 0;
    return heading;
}

CString MPreferences::toString(MGreatestIntStyle::Type value)
{
    switch (value) {
    case MGreatestIntStyle::SingleBracket: return "SingleBracket";
    case MGreatestIntStyle::HollowBracket: return "HollowBracket";
    case MGreatestIntStyle::Floor: return "Floor";
    }
    return "Unknown";
}

CString MPreferences::toString(MCombinatoricsStyle::Type value)
{
    switch (value) {
    case MCombinatoricsStyle::Subscript: return "Subscript";
    case MCombinatoricsStyle::Function: return "Function";
    }
    return "Unknown";
}

CString MPreferences::toString(MVectorNotationStyle::Type value)
{
    switch (value) {
    case MVectorNotationStyle::Bold: return "Bold";
    case MVectorNotationStyle::Arrow: return "Arrow";
    }
    return "Unknown";
}

CString MPreferences::toString(MUnits::Type value)
{
    switch (value) {
    case MUnits::Either: return "Either";
    case MUnits::Metric: return "Metric";
    case MUnits::Imperial: return "Imperial";
    }
    return "Unknown";
}

CString MPreferences::toString(MVariablePreference::Type value)
{
    switch (value) {
    case MVariablePreference::TopicDefault: return "TopicDefault";
    case MVariablePreference::PreferX: return "PreferX";
    }
    return "Unknown";
}

CString MPreferences::toString(MUseNoneOfThese::Type value)
{
    switch (value) {
    case MUseNoneOfThese::Never: return "Never";
    case MUseNoneOfThese::Sometimes: return "Sometimes";
    case MUseNoneOfThese::Always: return "Always";
    }
    return "Unknown";
}

void MPreferences::setLastUpdateCheck(QDate const& date)
{
    m_lastUpdateCheck = date;
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("LastUpdateCheck"), date);
    settings.sync();
}

void MPreferences::setNextNotificationCheck(QDate const& date)
{
    m_nextNotificationCheck = date;
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("NextNotificationCheck"), date);
    settings.sync();
}

void MPreferences::readLastUpdateCheck(QSettings& settings)
{
    m_lastUpdateCheck = settings.value(QStringLiteral("LastUpdateCheck"), QDate()).toDate();
}

void MPreferences::readNextNotificationCheck(QSettings& settings)
{
    m_nextNotificationCheck = settings.value(QStringLiteral("NextNotificationCheck"), QDate()).toDate();
}

void MPreferences::reloadLastUpdateCheck()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    readLastUpdateCheck(settings);
}

void MPreferences::reloadNextNotificationCheck()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    readNextNotificationCheck(settings);
}

#include "helpers/problems/WidgetUtils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QOperatingSystemVersion>
#include <QPalette>
#include <QRect>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>

#include "app/MGlobalObject.h"
#include "foundation/CString.h"
#include "ui/views/MSystemWatcher.h"

namespace {

// The maker's help site; each topic is a fragment of its root page.
QString const kHelpRoot = QStringLiteral("https://help.dravosoftware.com/");

QPalette::ColorRole accentRole()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return QPalette::Accent;
#else
    // Qt 6.4 has no accent role; the highlight stands in for it.
    return QPalette::Highlight;
#endif
}

} // namespace

CString getPathToLogDirectory()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (path.isEmpty())
        path = QStringLiteral("./");
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return CString(path);
}

void pushWaitCursor()
{
    QGuiApplication::setOverrideCursor(MWaitCursor::cursor());
}

void popWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

QString helpAddress(int type)
{
    static char const* const fragments[] = {
        "#/home",
        "#/features/custom-question",
        "#/features/configure-question-graph",
        "#/features/configure-choice-graph",
        "#/features/graph",
    };
    if (type < 0 || type > 4)
        return {};
    return kHelpRoot + QLatin1String(fragments[type]);
}

void launchHelp(MHelpDlg::Type type)
{
    QString const address = helpAddress(type);
    if (address.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

QString toString(QRect const& rect)
{
    return QStringLiteral("(%1, %2) and %3 x %4")
        .arg(rect.top())
        .arg(rect.left())
        .arg(rect.width())
        .arg(rect.height());
}

void forceQLabelRefresh(QLabel* label)
{
    if (!label)
        return;
    QString const text = label->text();
    label->clear();
    label->setText(text);
}

void forceQLabelRefreshAllChildren(QWidget* widget)
{
    if (!widget)
        return;
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1String("<a"), Qt::CaseInsensitive))
            forceQLabelRefresh(label);
    }
}

void updateToolButtonToggledColor(QWidget* widget)
{
    if (!widget)
        return;
    QList<QToolButton*> const buttons = widget->findChildren<QToolButton*>();
    if (buttons.isEmpty())
        return;
    QPalette palette = QApplication::palette("QPushButton");
    QColor color = palette.color(QPalette::Button);
    color = g.useDarkTheme() ? color.lighter(150) : color.darker(114);
    QPalette::ColorRole const accent = accentRole();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, accent, QBrush(color));
    for (QToolButton* button : buttons)
        button->setPalette(palette);
}

void darkModePatch(QWidget* widget)
{
    if (!widget)
        return;
    // Qt 6.4 has no colour-scheme signal: a scheme change reaches the widget
    // as a palette change, which the watcher reports.
    auto* watcher = new MSystemWatcher(widget, widget);
    QObject::connect(watcher, &MSystemWatcher::paletteChanged, widget,
                     [widget] { forceQLabelRefreshAllChildren(widget); });
    if (g.isWin11Style()) {
        updateToolButtonToggledColor(widget);
        QObject::connect(watcher, &MSystemWatcher::paletteChanged, widget,
                         [widget] { updateToolButtonToggledColor(widget); });
    }
}

QPalette crazyPalette()
{
    QPalette palette;
    struct Entry
    {
        QPalette::ColorRole role;
        Qt::GlobalColor color;
    };
    QPalette::ColorRole const accent = accentRole();
    Entry const entries[] = {
        {QPalette::Window, Qt::yellow},
        {QPalette::Base, Qt::red},
        {QPalette::Text, Qt::blue},
        {accent, Qt::green},
        {QPalette::AlternateBase, Qt::cyan},
        {QPalette::ToolTipBase, Qt::cyan},
        {QPalette::WindowText, Qt::cyan},
        {QPalette::ToolTipText, Qt::cyan},
        {QPalette::PlaceholderText, Qt::cyan},
        {QPalette::Button, Qt::magenta},
        {QPalette::ButtonText, Qt::magenta},
        {QPalette::BrightText, Qt::magenta},
        {QPalette::Light, Qt::magenta},
        {QPalette::Midlight, Qt::magenta},
        {QPalette::Dark, Qt::magenta},
        {QPalette::Mid, Qt::darkBlue},
        {QPalette::Shadow, Qt::darkBlue},
        {QPalette::Highlight, Qt::darkBlue},
        {QPalette::HighlightedText, Qt::darkBlue},
        {QPalette::Link, Qt::darkBlue},
        {QPalette::LinkVisited, Qt::darkBlue},
    };
    for (Entry const& e : entries)
        palette.setBrush(QPalette::All, e.role, QBrush(QColor(e.color)));
    return palette;
}

bool isMacTahoeOrLater()
{
    return QOperatingSystemVersion::current().majorVersion() >= 26;
}

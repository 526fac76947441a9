#include <QKeyEvent>
#include <QLabel>

#include "app/MGlobalObject.h"
#include "app/MPreferences.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/WidgetUtils.h"
#include "ui/dialogs/MConfigureProxy.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"
#include "ui/views/MPrintableWidget.h"

namespace {
double const Thickness[3] = {1.0, 1.4, 2.0};
}

MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageGeneral"), tr("Form"));
    auto root = b.root();
    m_printPageNumbers = b.checkBox(root, QStringLiteral("printPageNumbers"), tr("Print page numbers"));
    m_checkForUpdates = b.checkBox(root, QStringLiteral("checkForUpdates"), tr("Automatically check for updates"));
    m_showNotifications =
        b.checkBox(root, QStringLiteral("showNotifications"), tr("Show notifications from Dravo Software"));
    auto schemeRow = b.hbox(root);
    m_colorSchemeLabel = b.label(schemeRow, QStringLiteral("colorSchemeLabel"), tr("Color scheme:"));
    m_colorSchemeCombo = b.comboBox(schemeRow, QStringLiteral("colorSchemeCombo"),
                                    {tr("Auto (system)"), tr("Light"), tr("Dark")});
    b.stretch(schemeRow);
    b.line(root, QStringLiteral("line"));
    auto merge = b.vbox(root);
    b.label(merge, QStringLiteral("label"), tr("When merging two assignments together"));
    auto mergeRow = b.hbox(merge);
    b.spacer(mergeRow, 15, 20, true);
    m_mergeMethodCombo = b.comboBox(mergeRow, QStringLiteral("mergeMethodCombo"),
                                    {tr("Put similar questions together"),
                                     tr("Just put one assignment after the other"), tr("Ask me what to do")});
    b.stretch(mergeRow);
    b.line(root, QStringLiteral("line_4"));
    DvLabel* thicknessLabel = b.label(root, QStringLiteral("lineBoldnessLabel"),
                                      tr("Thickness and darkness of lines in diagrams and graphs:"));
    auto thicknessRow = b.hbox(root);
    auto thicknessColumn = b.vbox(thicknessRow);
    m_lineBoldness = b.comboBox(thicknessColumn, QStringLiteral("lineBoldness"),
                                {tr("Normal"), tr("Bolder"), tr("Boldest")});
    b.stretch(thicknessColumn);
    b.spacer(thicknessRow, 13, 20, true);
    m_preview = new MPrintableWidget(this);
    m_preview->setObjectName(QStringLiteral("diagramPreview"));
    m_preview->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    b.custom(thicknessRow, m_preview);
    b.stretch(thicknessRow, 1);
    b.line(root, QStringLiteral("line_3"));
    b.label(root, QStringLiteral("networkSettingsLabel"), tr("Network settings:"));
    b.label(root, QStringLiteral("proxySettings"), tr("<a href=\"1\">Configure proxy</a>"));
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    if (auto* label = findChild<QLabel*>(QStringLiteral("lineBoldnessLabel")))
        label->setWordWrap(true);
    thicknessLabel->setAccessibleName(tr("Thickness and darkness of lines in diagrams and graphs"));
    m_colorSchemeCombo->setAccessibleName(tr("Color scheme"));
    m_mergeMethodCombo->setAccessibleName(tr("When merging two assignments together"));
    m_lineBoldness->setAccessibleName(tr("Thickness and darkness of lines in diagrams and graphs"));
    m_showNotifications->setVisible(false);
    // A small margin, and a background that follows the light or dark theme.
    m_preview->m_nPadding = 10;
    m_preview->updateGeometry();
    m_preview->setDesiredColorScheme(MLightBackgroundFrame::FollowApplication);
    updateControls();
    if (auto* link = findChild<QLabel*>(QStringLiteral("proxySettings"))) {
        link->setFocusPolicy(Qt::StrongFocus);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        forceQLabelRefresh(link);
        link->installEventFilter(this);
    }
    if (auto* label = findChild<QLabel*>(QStringLiteral("networkSettingsLabel")))
        label->setWordWrap(true);
}

void MPreferencePageGeneral::colorSchemeChanged(MColorScheme)
{
    if (auto* link = findChild<QLabel*>(QStringLiteral("proxySettings")))
        forceQLabelRefresh(link);
    updateThicknessPreviewWidget();
}

void MPreferencePageGeneral::openProxySettings()
{
    MConfigureProxy dialog(this);
    dialog.exec();
}

void MPreferencePageGeneral::on_proxySettings_linkActivated(QString const&)
{
    openProxySettings();
}

bool MPreferencePageGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == findChild<QLabel*>(QStringLiteral("proxySettings")) && event->type() == QEvent::KeyPress) {
        int const key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openProxySettings();
            return true;
        }
    }
    return MPreferencePage::eventFilter(watched, event);
}

MPreferencePageGeneral::~MPreferencePageGeneral()
{
    dv_unregisterForm(this);
}

void MPreferencePageGeneral::updateControls()
{
    if (g.isWin10Style()) {
        m_colorSchemeCombo->setCurrentIndex(1);
        m_colorSchemeCombo->setEnabled(false);
        m_colorSchemeLabel->setEnabled(false);
    } else {
        int const scheme = m_prefs->m_colorScheme;
        m_colorSchemeCombo->setCurrentIndex(scheme == 2 ? 2 : scheme == 1 ? 1 : 0);
    }
    m_printPageNumbers->setChecked(m_prefs->m_pageNum != 0);
    m_checkForUpdates->setChecked(m_prefs->m_autoCheckForUpdates != 0);
    m_showNotifications->setChecked(m_prefs->m_showNotifications != 0);
    for (int i = 0; i < 3; ++i) {
        if (areEqual(m_prefs->m_lineThickness, Thickness[i]))
            m_lineBoldness->setCurrentIndex(i);
    }
    if (m_prefs->m_mergeMethod >= 0 && m_prefs->m_mergeMethod <= 2)
        m_mergeMethodCombo->setCurrentIndex(m_prefs->m_mergeMethod);
    updateThicknessPreviewWidget();
}

void MPreferencePageGeneral::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_colorScheme = defaults.m_colorScheme;
    m_prefs->m_pageNum = defaults.m_pageNum;
    m_prefs->m_lineThickness = defaults.m_lineThickness;
    m_prefs->m_mergeMethod = defaults.m_mergeMethod;
    m_prefs->m_autoCheckForUpdates = defaults.m_autoCheckForUpdates;
    m_prefs->m_showNotifications = defaults.m_showNotifications;
    updateControls();
}

void MPreferencePageGeneral::on_colorSchemeCombo_currentIndexChanged(int index)
{
    m_prefs->m_colorScheme = index == 1   ? MColorSchemePreference::Light
                             : index == 2 ? MColorSchemePreference::Dark
                                          : MColorSchemePreference::System;
    g.applyColorSchemePreference(m_prefs->m_colorScheme);
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    m_prefs->m_pageNum = checked;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    m_prefs->m_autoCheckForUpdates = checked;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    m_prefs->m_showNotifications = checked;
}

void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_prefs->m_mergeMethod = index;
}

void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_prefs->m_lineThickness = Thickness[index];
    updateThicknessPreviewWidget();
}

void MPreferencePageGeneral::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    QString const& name = node->m_name;
    if (name == QLatin1String("colorSchemeCombo"))
        on_colorSchemeCombo_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("printPageNumbers"))
        on_printPageNumbers_clicked(node->isChecked());
    else if (name == QLatin1String("checkForUpdates"))
        on_checkForUpdates_clicked(node->isChecked());
    else if (name == QLatin1String("lineBoldness"))
        on_lineBoldness_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("mergeMethodCombo"))
        on_mergeMethodCombo_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("showNotifications"))
        on_showNotifications_clicked(node->isChecked());
    else if (name == QLatin1String("proxySettings"))
        openProxySettings();
}

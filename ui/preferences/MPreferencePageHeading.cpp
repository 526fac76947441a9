#include "app/MPreferences.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

namespace {
enum Line { Name, Date, Period, Additional };
}

MPreferencePageHeading::MPreferencePageHeading(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageHeading"), tr("Default Heading"));
    auto root = b.root();
    auto titles = b.grid(root, 2);
    b.label(titles, QStringLiteral("label"), tr("Default title 1:"));
    m_subtitle = b.lineEdit(titles, QStringLiteral("subtitleLineEdit"));
    b.label(titles, QStringLiteral("label_2"), tr("Default title 2:"));
    m_title = b.lineEdit(titles, QStringLiteral("titleLineEdit"));
    b.spacer(root, 20, 20, true);
    auto lines = b.grid(root, 2);
    struct Row
    {
        char const* check;
        char const* edit;
        QString caption;
    };
    Row const rows[4] = {{"showNameLine", "nameLineEdit", tr("Show name line && label it")},
                         {"showDateLine", "dateLineEdit", tr("Show date line && label it")},
                         {"showPeriodLine", "periodLineEdit", tr("Show period line && label it")},
                         {"showAdditionalLine", "additionalLineEdit", tr("Show additional field && label it")}};
    for (int i = 0; i < 4; ++i) {
        m_show[i] = b.checkBox(lines, QLatin1String(rows[i].check), rows[i].caption);
        m_label[i] = b.lineEdit(lines, QLatin1String(rows[i].edit));
    }
    m_showVersion = b.checkBox(lines, QStringLiteral("showVersionNumber"), tr("Print the version number"));
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    m_subtitle->setAccessibleName(tr("Default title 1"));
    m_title->setAccessibleName(tr("Default title 2"));
    QString const names[4] = {tr("Name line label"), tr("Date line label"), tr("Period line label"),
                              tr("Additional field label")};
    for (int i = 0; i < 4; ++i) {
        m_label[i]->setAccessibleName(names[i]);
        m_label[i]->setMinimumWidth(100);
    }
    m_subtitle->setMinimumWidth(250);
    m_title->setMinimumWidth(250);
    updateControls();
}

MPreferencePageHeading::~MPreferencePageHeading()
{
    dv_unregisterForm(this);
}

void MPreferencePageHeading::updateControls()
{
    std::int32_t const* flags[4] = {&m_prefs->m_nameLine, &m_prefs->m_dateLine, &m_prefs->m_periodLine,
                                    &m_prefs->m_additionalLine};
    CString const* labels[4] = {&m_prefs->m_nameLineLabel, &m_prefs->m_dateLineLabel, &m_prefs->m_periodLineLabel,
                                &m_prefs->m_additionalLineLabel};
    for (int i = 0; i < 4; ++i) {
        m_show[i]->setChecked(*flags[i] != 0);
        m_label[i]->setText(*labels[i]);
    }
    m_showVersion->setChecked(m_prefs->m_version != 0);
    m_subtitle->setText(m_prefs->m_subtitle);
    m_title->setText(m_prefs->m_title);
}

void MPreferencePageHeading::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_nameLine = defaults.m_nameLine;
    m_prefs->m_dateLine = defaults.m_dateLine;
    m_prefs->m_periodLine = defaults.m_periodLine;
    m_prefs->m_additionalLine = defaults.m_additionalLine;
    m_prefs->m_version = defaults.m_version;
    m_prefs->m_subtitle = defaults.m_subtitle;
    m_prefs->m_title = defaults.m_title;
    m_prefs->m_nameLineLabel = defaults.m_nameLineLabel;
    m_prefs->m_dateLineLabel = defaults.m_dateLineLabel;
    m_prefs->m_periodLineLabel = defaults.m_periodLineLabel;
    m_prefs->m_additionalLineLabel = defaults.m_additionalLineLabel;
    updateControls();
}

void MPreferencePageHeading::lineClicked(int line, bool checked)
{
    std::int32_t* flags[4] = {&m_prefs->m_nameLine, &m_prefs->m_dateLine, &m_prefs->m_periodLine,
                              &m_prefs->m_additionalLine};
    *flags[line] = checked ? 1 : 0;
    m_switched[line] = true;
}

// Until the user operates a line's check box, its label switches it.
void MPreferencePageHeading::labelEdited(int line, QString const& text)
{
    CString* labels[4] = {&m_prefs->m_nameLineLabel, &m_prefs->m_dateLineLabel, &m_prefs->m_periodLineLabel,
                          &m_prefs->m_additionalLineLabel};
    std::int32_t* flags[4] = {&m_prefs->m_nameLine, &m_prefs->m_dateLine, &m_prefs->m_periodLine,
                              &m_prefs->m_additionalLine};
    *labels[line] = text;
    if (m_switched[line])
        return;
    *flags[line] = text.isEmpty() ? 0 : 1;
    m_show[line]->setChecked(!text.isEmpty());
}

void MPreferencePageHeading::on_showNameLine_clicked(bool checked) { lineClicked(Name, checked); }
void MPreferencePageHeading::on_showDateLine_clicked(bool checked) { lineClicked(Date, checked); }
void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked) { lineClicked(Period, checked); }
void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked) { lineClicked(Additional, checked); }
void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked) { m_prefs->m_version = checked ? 1 : 0; }
void MPreferencePageHeading::on_subtitleLineEdit_textEdited(QString const& text) { m_prefs->m_subtitle = text; }
void MPreferencePageHeading::on_titleLineEdit_textEdited(QString const& text) { m_prefs->m_title = text; }
void MPreferencePageHeading::on_nameLineEdit_textEdited(QString const& text) { labelEdited(Name, text); }
void MPreferencePageHeading::on_dateLineEdit_textEdited(QString const& text) { labelEdited(Date, text); }
void MPreferencePageHeading::on_periodLineEdit_textEdited(QString const& text) { labelEdited(Period, text); }
void MPreferencePageHeading::on_additionalLineEdit_textEdited(QString const& text)
{
    labelEdited(Additional, text);
}

void MPreferencePageHeading::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    QString const& name = node->m_name;
    for (int i = 0; i < 4; ++i) {
        if (name == m_show[i]->m_name)
            return lineClicked(i, node->isChecked());
    }
    if (name == QLatin1String("showVersionNumber"))
        return on_showVersionNumber_clicked(node->isChecked());
    if (name == QLatin1String("subtitleLineEdit"))
        return on_subtitleLineEdit_textEdited(node->text());
    if (name == QLatin1String("titleLineEdit"))
        return on_titleLineEdit_textEdited(node->text());
    for (int i = 0; i < 4; ++i) {
        if (name == m_label[i]->m_name)
            return labelEdited(i, node->text());
    }
}

#include "app/MPreferences.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

MPreferencePageProblems::MPreferencePageProblems(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageProblems"), tr("Form"));
    auto root = b.root();
    auto units = b.group(root, QStringLiteral("groupBoxUnits"), tr("Units"), false);
    auto unitsRow = b.hbox(units);
    QString const unitsGroup = QStringLiteral("auto:groupBoxUnits#0");
    m_either = b.radio(unitsRow, QStringLiteral("radioButtonUnitsEither"), tr("Either"), unitsGroup);
    m_metric = b.radio(unitsRow, QStringLiteral("radioButtonUnitsMetric"), tr("Metric"), unitsGroup);
    m_imperial = b.radio(unitsRow, QStringLiteral("radioButtonUnitsImperial"), tr("Imperial"), unitsGroup);
    b.stretch(unitsRow);
    auto variables = b.group(root, QStringLiteral("groupBoxVariables"), tr("Variables"), false);
    QString const variablesGroup = QStringLiteral("auto:groupBoxVariables#0");
    m_defaultVar = b.radio(variables, QStringLiteral("radioButtonDefaultVar"), tr("Topic default"), variablesGroup);
    m_preferX = b.radio(variables, QStringLiteral("radioButtonPreferX"), tr("Prefer x"), variablesGroup);
    b.stretch(variables);
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    updateControls();
}

MPreferencePageProblems::~MPreferencePageProblems()
{
    dv_unregisterForm(this);
}

void MPreferencePageProblems::updateControls()
{
    int const units = m_prefs->m_units;
    (units == 1 ? m_metric : units == 0 ? m_either : m_imperial)->setChecked(true);
    (m_prefs->m_variablePreference ? m_preferX : m_defaultVar)->setChecked(true);
}

void MPreferencePageProblems::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_units = defaults.m_units;
    m_prefs->m_variablePreference = defaults.m_variablePreference;
    updateControls();
}

void MPreferencePageProblems::on_radioButtonUnitsEither_clicked() { m_prefs->m_units = MUnits::Either; }
void MPreferencePageProblems::on_radioButtonUnitsMetric_clicked() { m_prefs->m_units = MUnits::Metric; }
void MPreferencePageProblems::on_radioButtonUnitsImperial_clicked() { m_prefs->m_units = MUnits::Imperial; }
void MPreferencePageProblems::on_radioButtonDefaultVar_clicked()
{
    m_prefs->m_variablePreference = MVariablePreference::TopicDefault;
}
void MPreferencePageProblems::on_radioButtonPreferX_clicked()
{
    m_prefs->m_variablePreference = MVariablePreference::PreferX;
}

void MPreferencePageProblems::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    QString const& name = node->m_name;
    if (name == QLatin1String("radioButtonUnitsEither"))
        on_radioButtonUnitsEither_clicked();
    else if (name == QLatin1String("radioButtonUnitsMetric"))
        on_radioButtonUnitsMetric_clicked();
    else if (name == QLatin1String("radioButtonUnitsImperial"))
        on_radioButtonUnitsImperial_clicked();
    else if (name == QLatin1String("radioButtonDefaultVar"))
        on_radioButtonDefaultVar_clicked();
    else if (name == QLatin1String("radioButtonPreferX"))
        on_radioButtonPreferX_clicked();
}

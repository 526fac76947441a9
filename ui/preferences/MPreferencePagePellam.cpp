#include "app/MPreferences.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

MPreferencePagePellam::MPreferencePagePellam(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePagePellam"), tr("Form"));
    auto root = b.root();
    m_rememberEmail = b.checkBox(root, QStringLiteral("rememberEmail"), tr("Remember my e-mail address"));
    m_autoSignOut = b.checkBox(root, QStringLiteral("autoSignOut"), tr("Sign out automatically when I quit"));
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    updateControls();
}

MPreferencePagePellam::~MPreferencePagePellam()
{
    dv_unregisterForm(this);
}

void MPreferencePagePellam::updateControls()
{
    m_rememberEmail->setChecked(m_prefs->m_pellamRememberEmail != 0);
    m_autoSignOut->setChecked(m_prefs->m_pellamAutoSignOut != 0);
}

void MPreferencePagePellam::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_pellamRememberEmail = defaults.m_pellamRememberEmail;
    m_prefs->m_pellamAutoSignOut = defaults.m_pellamAutoSignOut;
    updateControls();
}

void MPreferencePagePellam::on_rememberEmail_clicked(bool checked)
{
    m_prefs->m_pellamRememberEmail = checked ? 1 : 0;
}

void MPreferencePagePellam::on_autoSignOut_clicked(bool checked)
{
    m_prefs->m_pellamAutoSignOut = checked ? 1 : 0;
}

void MPreferencePagePellam::dvWidgetChanged(DvWidget* node, bool)
{
    if (node && node->m_name == QLatin1String("rememberEmail"))
        on_rememberEmail_clicked(node->isChecked());
    else if (node && node->m_name == QLatin1String("autoSignOut"))
        on_autoSignOut_clicked(node->isChecked());
}

#include <QLayout>

#include "app/MGlobalObject.h"
#include "app/MPreferences.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

namespace {
QString picture(char const* name, bool dark)
{
    return QStringLiteral(":/res/Images/Layout %1%2.png").arg(QLatin1String(name), dark ? " Dark" : "");
}
}  // namespace

MPreferencePageLayout::MPreferencePageLayout(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageLayout"), tr("Form"));
    auto root = b.root();
    auto row = b.hbox(root);
    QString const group = QStringLiteral("layoutButtonGroup");
    auto option = [&](char const* labelName, QString const& caption, char const* name) {
        auto column = b.vbox(row, 2);
        auto captionRow = b.hbox(column);
        b.spacer(captionRow, 16, 10, true);
        b.label(captionRow, QLatin1String(labelName), caption);
        DvRadioButton* radio = b.radio(column, QLatin1String(name), QString(), group);
        return radio;
    };
    m_spacious = option("label", tr("Spacious layout"), "spacious");
    b.spacer(row, 40, 20, true);
    m_tight = option("label_2", tr("Tight layout"), "tight");
    b.stretch(row);
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    if (QLayout* layout = this->layout())
        layout->setContentsMargins(20, 20, layout->contentsMargins().right(), layout->contentsMargins().bottom());
    m_spacious->setAccessibleName(tr("Spacious layout"));
    m_tight->setAccessibleName(tr("Tight layout"));
    m_spacious->setIconSize(100, 130);
    m_tight->setIconSize(100, 130);
    m_spacious->setChecked(true);
    updateIcons(g.colorScheme());
    updateControls();
}

MPreferencePageLayout::~MPreferencePageLayout()
{
    dv_unregisterForm(this);
}

void MPreferencePageLayout::updateIcons(MColorScheme scheme)
{
    bool const dark = scheme == MColorScheme::Dark;
    m_spacious->setIcon(picture("Spacious", dark));
    m_tight->setIcon(picture("Tight", dark));
}

void MPreferencePageLayout::updateControls()
{
    (m_prefs->m_tightLayout == 0 ? m_spacious : m_tight)->setChecked(true);
}

void MPreferencePageLayout::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_tightLayout = defaults.m_tightLayout;
    updateControls();
}

void MPreferencePageLayout::on_spacious_clicked()
{
    m_prefs->m_tightLayout = 0;
}

void MPreferencePageLayout::on_tight_clicked()
{
    m_prefs->m_tightLayout = 1;
}

void MPreferencePageLayout::dvWidgetChanged(DvWidget* node, bool)
{
    if (node && node->m_name == QLatin1String("spacious"))
        on_spacious_clicked();
    else if (node && node->m_name == QLatin1String("tight"))
        on_tight_clicked();
}

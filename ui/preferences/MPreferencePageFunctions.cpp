#include <QLayout>

#include "app/MGlobalObject.h"
#include "app/MPreferences.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

namespace {
enum Radio { Floor, Bracket, Hollow, CombSubscript, CombFunction, VectBold, VectArrow };

struct Sample
{
    char const* name;
    char const* label;
    char const* picture;
    int width;
    int height;
};

Sample const Samples[7] = {{"floor", "label", "Int Floor", 19, 28},
                           {"bracket", "label_2", "Int Bracket", 16, 28},
                           {"hollow", "label_3", "Int Hollow", 18, 28},
                           {"combSubscript", "label_4", "Combinatorics Subscript", 24, 22},
                           {"combFunction", "label_5", "Combinatorics Function", 43, 22},
                           {"vectBold", "label_6", "Vector Bold", 60, 19},
                           {"vectArrow", "label_7", "Vector Arrow", 60, 19}};
}  // namespace

MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageFunctions"), tr("Form"));
    auto root = b.root();
    QString const captions[7] = {tr("Floor"),    tr("Bracket"), tr("Hollow bracket"), tr("Subscript"),
                                 tr("Function"), tr("Bold"),    tr("Arrow")};
    struct Group
    {
        char const* name;
        QString title;
        char const* buttons;
        int first;
        int last;
    };
    Group const groups[3] = {{"groupBox", tr("Greatest integer"), "intButtonGroup", Floor, Hollow},
                             {"groupBox_2", tr("Permutations and Combinations"), "combButtonGroup", CombSubscript,
                              CombFunction},
                             {"groupBox_3", tr("Vectors"), "vectButtonGroup", VectBold, VectArrow}};
    for (int gi = 0; gi < 3; ++gi) {
        if (gi > 0)
            b.spacer(root, 20, 15, false, true);
        auto row = b.hbox(root);
        auto box = b.group(row, QLatin1String(groups[gi].name), groups[gi].title, false);
        if (box.layout)
            box.layout->setSpacing(10);
        box.node->m_spacing = 10;
        for (int i = groups[gi].first; i <= groups[gi].last; ++i) {
            auto column = b.vbox(box);
            auto captionRow = b.hbox(column);
            b.spacer(captionRow, 16, 10, true);
            b.label(captionRow, QLatin1String(Samples[i].label), captions[i]);
            m_radios[i] = b.radio(column, QLatin1String(Samples[i].name), QString(),
                                  QLatin1String(groups[gi].buttons));
        }
        b.spacer(row, 40, 20, false);
    }
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    QString const accessible[7] = {tr("Floor notation"),     tr("Bracket notation"),  tr("Hollow bracket notation"),
                                   tr("Subscript notation"), tr("Function notation"), tr("Bold notation"),
                                   tr("Arrow notation")};
    for (int i = 0; i < 7; ++i) {
        m_radios[i]->setAccessibleName(accessible[i]);
        m_radios[i]->setIconSize(Samples[i].width, Samples[i].height);
    }
    m_radios[Floor]->setChecked(true);
    updateWidgets(g.colorScheme());
    updateControls();
}

MPreferencePageFunctions::~MPreferencePageFunctions()
{
    dv_unregisterForm(this);
}

void MPreferencePageFunctions::updateWidgets(MColorScheme scheme)
{
    QString const suffix = scheme == MColorScheme::Dark ? QStringLiteral(" Dark") : QString();
    for (int i = 0; i < 7; ++i)
        m_radios[i]->setIcon(QStringLiteral(":/res/Images/%1%2.png").arg(QLatin1String(Samples[i].picture), suffix));
}

void MPreferencePageFunctions::updateControls()
{
    int const style = m_prefs->m_greatIntStyle;
    m_radios[style == 1 ? Bracket : style == 3 ? Floor : Hollow]->setChecked(true);
    m_radios[m_prefs->m_combinatoricsStyle ? CombFunction : CombSubscript]->setChecked(true);
    m_radios[m_prefs->m_vectorStyle ? VectArrow : VectBold]->setChecked(true);
}

void MPreferencePageFunctions::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_greatIntStyle = defaults.m_greatIntStyle;
    m_prefs->m_combinatoricsStyle = defaults.m_combinatoricsStyle;
    m_prefs->m_vectorStyle = defaults.m_vectorStyle;
    updateControls();
}

void MPreferencePageFunctions::select(int index)
{
    switch (index) {
    case Floor:
        m_prefs->m_greatIntStyle = MGreatestIntStyle::Floor;
        break;
    case Bracket:
        m_prefs->m_greatIntStyle = MGreatestIntStyle::SingleBracket;
        break;
    case Hollow:
        m_prefs->m_greatIntStyle = MGreatestIntStyle::HollowBracket;
        break;
    case CombSubscript:
        m_prefs->m_combinatoricsStyle = MCombinatoricsStyle::Subscript;
        break;
    case CombFunction:
        m_prefs->m_combinatoricsStyle = MCombinatoricsStyle::Function;
        break;
    case VectBold:
        m_prefs->m_vectorStyle = MVectorNotationStyle::Bold;
        break;
    case VectArrow:
        m_prefs->m_vectorStyle = MVectorNotationStyle::Arrow;
        break;
    default:
        break;
    }
}

void MPreferencePageFunctions::on_floor_clicked() { select(Floor); }
void MPreferencePageFunctions::on_bracket_clicked() { select(Bracket); }
void MPreferencePageFunctions::on_hollow_clicked() { select(Hollow); }
void MPreferencePageFunctions::on_combSubscript_clicked() { select(CombSubscript); }
void MPreferencePageFunctions::on_combFunction_clicked() { select(CombFunction); }
void MPreferencePageFunctions::on_vectBold_clicked() { select(VectBold); }
void MPreferencePageFunctions::on_vectArrow_clicked() { select(VectArrow); }

void MPreferencePageFunctions::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    for (int i = 0; i < 7; ++i) {
        if (node->m_name == QLatin1String(Samples[i].name))
            return select(i);
    }
}

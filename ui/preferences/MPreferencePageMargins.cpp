#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "app/MPreferences.h"
#include "helpers/problems/NumericUtils.h"
#include "ui/dialogs/MPageSetupDialog.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

namespace {
// Largest margins, across (left, right) and down (top, bottom), per unit.
double maxAcross(int units)
{
    return units == 0 ? 8 : 20;
}
double maxDown(int units)
{
    return units == 0 ? 10 : 25;
}
}  // namespace

MPreferencePageMargins::MPreferencePageMargins(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageMargins"), tr("Default Page Settings"));
    auto root = b.root();
    auto paper = b.group(root, QStringLiteral("groupBox_2"), QString());
    auto paperGrid = b.grid(paper, 2);
    b.at(0, 0);
    b.label(paperGrid, QStringLiteral("label_7"), tr("Paper Size:"));
    b.at(1, 0);
    b.label(paperGrid, QStringLiteral("label_8"), tr("Page Orientation:"));
    b.at(0, 1);
    m_paperSize = b.comboBox(paperGrid, QStringLiteral("paperSize"), MarginUnits::paperItems());
    b.at(1, 1);
    m_pageOrientation = b.comboBox(paperGrid, QStringLiteral("pageOrientation"), {tr("Portrait"), tr("Landscape")});
    auto margins = b.group(root, QStringLiteral("groupBox_3"), tr("Margins"));
    auto unitsRow = b.hbox(margins);
    b.label(unitsRow, QStringLiteral("label_6"), tr("Units:"));
    m_unitsCombo = b.comboBox(unitsRow, QStringLiteral("unitsCombo"), {tr("Inches"), tr("Centimeters")});
    b.stretch(unitsRow);
    auto grid = b.grid(margins, 5);
    b.label(grid, QStringLiteral("label_3"), tr("Left"));
    m_leftMargin = b.doubleSpinBox(grid, QStringLiteral("leftMargin"));
    auto middle = b.vbox(grid, 4);
    b.label(middle, QStringLiteral("label"), tr("Top"));
    m_topMargin = b.doubleSpinBox(middle, QStringLiteral("topMargin"));
    b.spacer(middle, 20, 40, true, false);
    m_bottomMargin = b.doubleSpinBox(middle, QStringLiteral("bottomMargin"));
    b.label(middle, QStringLiteral("label_4"), tr("Bottom"));
    m_rightMargin = b.doubleSpinBox(grid, QStringLiteral("rightMargin"));
    b.label(grid, QStringLiteral("label_2"), tr("Right"));
    auto note = b.group(root, QStringLiteral("groupBox"), tr("Note"));
    b.label(note, QStringLiteral("label_5"),
            tr("This changes the default margins.  To change the current margins click File > Page Setup on the "
               "main menu."));
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    if (auto* label = findChild<QLabel*>(QStringLiteral("label_5")))
        label->setWordWrap(true);
    if (auto* label = findChild<QLabel*>(QStringLiteral("label_3")))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (char const* name : {"label", "label_4"}) {
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setAlignment(Qt::AlignCenter);
    }
    m_paperSize->setAccessibleName(tr("Paper size"));
    m_pageOrientation->setAccessibleName(tr("Page orientation"));
    m_unitsCombo->setAccessibleName(tr("Units"));
    m_leftMargin->setAccessibleName(tr("Left margin"));
    m_topMargin->setAccessibleName(tr("Top margin"));
    m_rightMargin->setAccessibleName(tr("Right margin"));
    m_bottomMargin->setAccessibleName(tr("Bottom margin"));
    m_paperSize->setMinimumWidth(125);
    m_pageOrientation->setMinimumWidth(125);
    MarginUnits::setUpBoxes(boxes(), 0);
    // Slots are connected by now: showing values must not write them back.
    bool const blocked = m_unitsCombo->blockSignals(true);
    m_unitsCombo->setCurrentIndex(MarginUnits::read());
    m_unitsCombo->blockSignals(blocked);
    applyMaxima(units());
    updateControls();
}

MPreferencePageMargins::~MPreferencePageMargins()
{
    MarginUnits::write(m_unitsCombo->currentIndex());
    dv_unregisterForm(this);
}

int MPreferencePageMargins::units() const
{
    return m_unitsCombo->currentIndex() == 0 ? 0 : 1;
}

MarginUnits::Boxes MPreferencePageMargins::boxes() const
{
    return {m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin};
}

void MPreferencePageMargins::applyMaxima(int unitsIndex)
{
    for (DvWidget* box : {static_cast<DvWidget*>(m_leftMargin), static_cast<DvWidget*>(m_rightMargin)}) {
        bool const blocked = box->blockSignals(true);
        box->setRangeF(0, maxAcross(unitsIndex));
        box->blockSignals(blocked);
    }
    for (DvWidget* box : {static_cast<DvWidget*>(m_topMargin), static_cast<DvWidget*>(m_bottomMargin)}) {
        bool const blocked = box->blockSignals(true);
        box->setRangeF(0, maxDown(unitsIndex));
        box->blockSignals(blocked);
    }
}

void MPreferencePageMargins::updateControls()
{
    double const f = MarginUnits::factor(units());
    CRect const& m = m_prefs->m_margins;
    int const values[4] = {m.left, m.top, m.right, m.bottom};
    DvWidget* const all[4] = {m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin};
    for (int i = 0; i < 4; ++i) {
        bool const blocked = all[i]->blockSignals(true);
        all[i]->setValueF(values[i] / f);
        all[i]->blockSignals(blocked);
    }
    QPageSize::PageSizeId const size = m_prefs->m_defaultPageSize;
    if (size == QPageSize::Letter || size == QPageSize::A4 || size == QPageSize::Legal)
        m_paperSize->setCurrentIndex(MarginUnits::paperIndex(size));
    bool const blocked = m_pageOrientation->blockSignals(true);
    m_pageOrientation->setCurrentIndex(m_prefs->m_defaultPageOrientation == 0 ? 0 : 1);
    m_pageOrientation->blockSignals(blocked);
}

void MPreferencePageMargins::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_defaultPageSize = defaults.m_defaultPageSize;
    m_prefs->m_defaultPageOrientation = defaults.m_defaultPageOrientation;
    m_prefs->m_margins = defaults.m_margins;
    updateControls();
}

bool MPreferencePageMargins::okToAccept()
{
    CRect const& m = m_prefs->m_margins;
    double const twips[4] = {double(m.left), double(m.top), double(m.right), double(m.bottom)};
    if (MarginUnits::leaveRoom(m_prefs->m_defaultPageSize, m_prefs->m_defaultPageOrientation, twips))
        return true;
    QMessageBox::warning(QApplication::activeWindow(), tr("Default Page Settings"), marginsTooLargeText());
    return false;
}

// Stored margins are whole twips, rounded so that shown values come back.
void MPreferencePageMargins::on_leftMargin_valueChanged(double value)
{
    m_prefs->m_margins.left = roundToInt(value * MarginUnits::factor(units()));
}
void MPreferencePageMargins::on_topMargin_valueChanged(double value)
{
    m_prefs->m_margins.top = roundToInt(value * MarginUnits::factor(units()));
}
void MPreferencePageMargins::on_rightMargin_valueChanged(double value)
{
    m_prefs->m_margins.right = roundToInt(value * MarginUnits::factor(units()));
}
void MPreferencePageMargins::on_bottomMargin_valueChanged(double value)
{
    m_prefs->m_margins.bottom = roundToInt(value * MarginUnits::factor(units()));
}

void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(int)
{
    applyMaxima(units());
    updateControls();
}

void MPreferencePageMargins::on_paperSize_currentIndexChanged(int)
{
    int const index = m_paperSize->currentIndex();
    if (index >= 0 && index <= 2)
        m_prefs->m_defaultPageSize = MarginUnits::paperId(index);
}

// Turns through the boxes; a box whose value changes stores its margin.
void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int)
{
    DvWidget* const all[4] = {m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin};
    double before[4];
    bool blocked[4];
    for (int i = 0; i < 4; ++i) {
        before[i] = all[i]->valueF();
        blocked[i] = all[i]->blockSignals(true);
    }
    int const orientation = m_pageOrientation->currentIndex() == 0 ? 0 : 1;
    MarginUnits::turn(boxes(), orientation);
    m_prefs->m_defaultPageOrientation = orientation;
    for (int i = 0; i < 4; ++i)
        all[i]->blockSignals(blocked[i]);
    void (MPreferencePageMargins::*const store[4])(double) = {
        &MPreferencePageMargins::on_leftMargin_valueChanged, &MPreferencePageMargins::on_topMargin_valueChanged,
        &MPreferencePageMargins::on_rightMargin_valueChanged, &MPreferencePageMargins::on_bottomMargin_valueChanged};
    for (int i = 0; i < 4; ++i) {
        if (all[i]->valueF() != before[i])
            (this->*store[i])(all[i]->valueF());
    }
}

void MPreferencePageMargins::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    QString const& name = node->m_name;
    if (name == QLatin1String("leftMargin"))
        on_leftMargin_valueChanged(node->valueF());
    else if (name == QLatin1String("topMargin"))
        on_topMargin_valueChanged(node->valueF());
    else if (name == QLatin1String("rightMargin"))
        on_rightMargin_valueChanged(node->valueF());
    else if (name == QLatin1String("bottomMargin"))
        on_bottomMargin_valueChanged(node->valueF());
    else if (name == QLatin1String("unitsCombo"))
        on_unitsCombo_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("paperSize"))
        on_paperSize_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("pageOrientation"))
        on_pageOrientation_currentIndexChanged(node->currentIndex());
}

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QSettings>

#include "app/MPreferences.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

namespace {
QString const CustomLettersKey = QStringLiteral("Defaults/CustomLetters");

QString withoutSeparators(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    return text;
}
}  // namespace

MPreferencePageChoices::MPreferencePageChoices(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent),
      m_validator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ ]?"
                                            "[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]")),
          this))
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencePageChoices"), tr("Multiple Choice"));
    auto root = b.root();
    auto counts = b.grid(root, 3);
    b.label(counts, QStringLiteral("label"), tr("Number of Choices:"));
    m_numChoices = b.comboBox(counts, QStringLiteral("numChoices"), {tr("Two"), tr("Three"), tr("Four"), tr("Five")});
    b.spacer(counts, 40, 20, false);
    b.label(counts, QStringLiteral("label_4"), tr("Include \"None of these\" as a choice:"));
    m_noneOfThese =
        b.comboBox(counts, QStringLiteral("noneOfThese"), {tr("Never"), tr("Sometimes"), tr("Always")});
    b.spacer(counts, 40, 20, false);
    auto lettersRow = b.hbox(root);
    auto letters = b.group(lettersRow, QStringLiteral("groupBox"), tr("Letters"));
    auto grid = b.grid(letters, 3);
    QString const group = QStringLiteral("lettersButtonGroup");
    b.at(0, 0);
    m_presetLettersRadio = b.radio(grid, QStringLiteral("presetLettersRadio"), tr("Preset:"), group);
    b.at(0, 1, 1, 2);
    m_letterChoices = b.comboBox(grid, QStringLiteral("letterChoices"),
                                 {QStringLiteral("ABCDE"), QStringLiteral("ABCDE - FGHIJ"),
                                  QStringLiteral("ABCDE - FGHJK"), QStringLiteral("ABCDE - JKLMN"),
                                  QStringLiteral("FGHIJ - ABCDE"), QStringLiteral("FGHJK - ABCDE"),
                                  QStringLiteral("JKLMN - ABCDE")});
    b.at(1, 0);
    m_customLettersRadio = b.radio(grid, QStringLiteral("customLettersRadio"), tr("Custom:"), group);
    b.at(1, 1, 2, 2);
    m_customLetters = b.lineEdit(grid, QStringLiteral("customLetters"));
    b.at(3, 1);
    b.label(grid, QStringLiteral("label_3"), tr("Format:"));
    b.at(3, 2);
    b.label(grid, QStringLiteral("label_2"), tr("VWXYZ  or \nQSRTU - VWXYZ"));
    b.stretch(lettersRow);
    m_alwaysChangeAnswers = b.checkBox(root, QStringLiteral("alwaysChangeAnswers"),
                                       tr("Scrambling choices always changes the answer"));
    b.stretch(root, 1);
    b.finish();
    dv_registerForm(this, &m_form);
    m_numChoices->setAccessibleName(tr("Number of choices"));
    m_noneOfThese->setAccessibleName(tr("Include none of these as a choice"));
    m_letterChoices->setAccessibleName(tr("Preset letter choices"));
    m_customLetters->setAccessibleName(tr("Custom letter choices"));
    m_presetLettersRadio->setChecked(true);
    m_customLetters->setValidator(m_validator);
    if (QSettings().value(CustomLettersKey, false).toBool())
        m_customLettersRadio->setChecked(true);
    updateControls();
}

MPreferencePageChoices::~MPreferencePageChoices()
{
    QSettings().setValue(CustomLettersKey, m_customLettersRadio->isChecked());
    dv_unregisterForm(this);
}

void MPreferencePageChoices::updateControls()
{
    m_numChoices->setCurrentIndex(m_prefs->m_numChoices - 2);
    m_alwaysChangeAnswers->setChecked(m_prefs->m_scramble != 0);
    if (m_numChoices->currentIndex() <= 0) {
        m_noneOfThese->setEnabled(false);
        m_prefs->m_noneOfThese = MUseNoneOfThese::Never;
        m_noneOfThese->setCurrentIndex(0);
    } else {
        m_noneOfThese->setEnabled(true);
        int const none = m_prefs->m_noneOfThese;
        m_noneOfThese->setCurrentIndex(none == 0 ? 0 : none == 1 ? 1 : 2);
    }
    if (m_presetLettersRadio->isChecked()) {
        int const preset = m_letterChoices->findText(m_prefs->m_letters);
        if (preset >= 0)
            m_letterChoices->setCurrentIndex(preset);
    } else {
        m_customLetters->setText(m_prefs->m_letters);
    }
}

void MPreferencePageChoices::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_prefs->m_numChoices = defaults.m_numChoices;
    m_prefs->m_letters = defaults.m_letters;
    m_prefs->m_scramble = defaults.m_scramble;
    m_prefs->m_noneOfThese = defaults.m_noneOfThese;
    m_presetLettersRadio->setChecked(true);
    m_customLetters->clear();
    updateControls();
}

bool MPreferencePageChoices::okToAccept()
{
    qsizetype const n = withoutSeparators(m_customLetters->text()).size();
    if (m_customLettersRadio->isChecked() && n != 5 && n != 10) {
        QMessageBox::warning(QApplication::activeWindow(), tr("Multiple Choice Custom Letters"),
                             tr("The multiple-choice letters you entered will not be used.  You must enter\n"
                                "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")"));
        return false;
    }
    return true;
}

void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    // Only the four entries give a count; no selection leaves it.
    if (index < 0 || index > 3)
        return;
    m_prefs->m_numChoices = index + 2;
    updateControls();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_prefs->m_noneOfThese = static_cast<MUseNoneOfThese::Type>(index);
}

void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool checked)
{
    m_prefs->m_scramble = checked ? 1 : 0;
}

void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    m_prefs->m_letters = m_letterChoices->currentText();
}

// The letters shown in the field are the ones used once Custom is chosen.
void MPreferencePageChoices::on_customLettersRadio_clicked(bool)
{
    storeCustomLetters(m_customLetters->text());
}

void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    m_presetLettersRadio->setChecked(true);
    m_prefs->m_letters = m_letterChoices->currentText();
}

void MPreferencePageChoices::on_customLetters_textEdited(QString const& text)
{
    m_customLettersRadio->setChecked(true);
    storeCustomLetters(text);
}

void MPreferencePageChoices::storeCustomLetters(QString const& text)
{
    m_prefs->m_letters = text.size() <= 8 ? withoutSeparators(text) : text;
}

void MPreferencePageChoices::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    QString const& name = node->m_name;
    if (name == QLatin1String("numChoices"))
        on_numChoices_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("noneOfThese"))
        on_noneOfThese_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("presetLettersRadio"))
        on_presetLettersRadio_clicked(node->isChecked());
    else if (name == QLatin1String("customLettersRadio"))
        on_customLettersRadio_clicked(node->isChecked());
    else if (name == QLatin1String("letterChoices"))
        on_letterChoices_currentIndexChanged(node->currentIndex());
    else if (name == QLatin1String("alwaysChangeAnswers"))
        on_alwaysChangeAnswers_clicked(node->isChecked());
    else if (name == QLatin1String("customLetters"))
        on_customLetters_textEdited(node->text());
}

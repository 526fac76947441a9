// The pages of the preferences dialog.
#pragma once

#include "forms/DvForm.h"
#include "ui/dialogs/MarginUnits.h"
#include "ui/preferences/MPreferencePage.h"

class MPrintableWidget;
class QRegularExpressionValidator;

class MPreferencePageGeneral : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageGeneral(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageGeneral() override;
    void updateControls();
    void restoreDefaults() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvCheckBox* m_printPageNumbers = nullptr;
    DvCheckBox* m_checkForUpdates = nullptr;
    DvCheckBox* m_showNotifications = nullptr;
    DvComboBox* m_colorSchemeCombo = nullptr;
    DvLabel* m_colorSchemeLabel = nullptr;
    DvComboBox* m_mergeMethodCombo = nullptr;
    DvComboBox* m_lineBoldness = nullptr;

public slots:
    void on_colorSchemeCombo_currentIndexChanged(int index);
    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_showNotifications_clicked(bool checked);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_proxySettings_linkActivated(QString const& link);

protected:
    // Return, Enter or Space on the link opens the proxy settings too.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void colorSchemeChanged(MColorScheme scheme) override;

private:
    void openProxySettings();

public:
    // The line-thickness preview: a small graph drawn at the edited thickness.
    void updateThicknessPreviewWidget();
    MPrintableWidget* m_preview = nullptr;
};

class MPreferencePageProblems : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageProblems(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageProblems() override;
    void updateControls();
    void restoreDefaults() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvRadioButton* m_either = nullptr;
    DvRadioButton* m_metric = nullptr;
    DvRadioButton* m_imperial = nullptr;
    DvRadioButton* m_defaultVar = nullptr;
    DvRadioButton* m_preferX = nullptr;

public slots:
    void on_radioButtonUnitsEither_clicked();
    void on_radioButtonUnitsMetric_clicked();
    void on_radioButtonUnitsImperial_clicked();
    void on_radioButtonDefaultVar_clicked();
    void on_radioButtonPreferX_clicked();
};

class MPreferencePageHeading : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageHeading(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageHeading() override;
    void updateControls();
    void restoreDefaults() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvLineEdit* m_subtitle = nullptr;
    DvLineEdit* m_title = nullptr;
    DvCheckBox* m_show[4] = {};
    DvLineEdit* m_label[4] = {};
    DvCheckBox* m_showVersion = nullptr;

public slots:
    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_subtitleLineEdit_textEdited(QString const& text);
    void on_titleLineEdit_textEdited(QString const& text);
    void on_nameLineEdit_textEdited(QString const& text);
    void on_dateLineEdit_textEdited(QString const& text);
    void on_periodLineEdit_textEdited(QString const& text);
    void on_additionalLineEdit_textEdited(QString const& text);

private:
    void lineClicked(int line, bool checked);
    void labelEdited(int line, QString const& text);
    // Set once the user has operated that line's check box.
    bool m_switched[4] = {};
};

class MPreferencePageChoices : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageChoices(MPreferences* preferences, QWidget* parent);
    // Stores whether the custom letters are chosen, accepted or not.
    ~MPreferencePageChoices() override;
    void updateControls();
    void restoreDefaults() override;
    bool okToAccept() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvComboBox* m_numChoices = nullptr;
    DvComboBox* m_noneOfThese = nullptr;
    DvRadioButton* m_presetLettersRadio = nullptr;
    DvComboBox* m_letterChoices = nullptr;
    DvRadioButton* m_customLettersRadio = nullptr;
    DvLineEdit* m_customLetters = nullptr;
    DvCheckBox* m_alwaysChangeAnswers = nullptr;

public slots:
    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_alwaysChangeAnswers_clicked(bool checked);
    void on_presetLettersRadio_clicked(bool);
    void on_customLettersRadio_clicked(bool);
    void on_letterChoices_currentIndexChanged(int);
    void on_customLetters_textEdited(QString const& text);

private:
    void storeCustomLetters(QString const& text);
    QRegularExpressionValidator* m_validator;
};

class MPreferencePageLayout : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageLayout(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageLayout() override;
    void updateControls();
    void restoreDefaults() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvRadioButton* m_spacious = nullptr;
    DvRadioButton* m_tight = nullptr;

public slots:
    void updateIcons(MColorScheme scheme);
    void on_spacious_clicked();
    void on_tight_clicked();

protected:
    void colorSchemeChanged(MColorScheme scheme) override { updateIcons(scheme); }
};

class MPreferencePageFunctions : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageFunctions(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageFunctions() override;
    void updateControls();
    void restoreDefaults() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    // floor, bracket, hollow, combSubscript, combFunction, vectBold, vectArrow
    DvRadioButton* m_radios[7] = {};

public slots:
    void updateWidgets(MColorScheme scheme);
    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();

protected:
    void colorSchemeChanged(MColorScheme scheme) override { updateWidgets(scheme); }

private:
    void select(int index);
};

class MPreferencePageMargins : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePageMargins(MPreferences* preferences, QWidget* parent);
    // Stores the units, accepted or not.
    ~MPreferencePageMargins() override;
    void updateControls();
    void restoreDefaults() override;
    // Refuses margins that leave less than an inch to print.
    bool okToAccept() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvComboBox* m_paperSize = nullptr;
    DvComboBox* m_pageOrientation = nullptr;
    DvComboBox* m_unitsCombo = nullptr;
    DvDoubleSpinBox* m_leftMargin = nullptr;
    DvDoubleSpinBox* m_topMargin = nullptr;
    DvDoubleSpinBox* m_rightMargin = nullptr;
    DvDoubleSpinBox* m_bottomMargin = nullptr;

public slots:
    void on_leftMargin_valueChanged(double value);
    void on_topMargin_valueChanged(double value);
    void on_rightMargin_valueChanged(double value);
    void on_bottomMargin_valueChanged(double value);
    void on_unitsCombo_currentIndexChanged(int index);
    void on_paperSize_currentIndexChanged(int);
    void on_pageOrientation_currentIndexChanged(int);

private:
    void applyMaxima(int unitsIndex);
    int units() const;
    MarginUnits::Boxes boxes() const;
};

// The online-service page: whether to remember the e-mail address and to
// sign out automatically.
class MPreferencePagePellam : public MPreferencePage, public DvFormHost
{
    Q_OBJECT
public:
    MPreferencePagePellam(MPreferences* preferences, QWidget* parent);
    ~MPreferencePagePellam() override;
    void updateControls();
    void restoreDefaults() override;
    void dvWidgetChanged(DvWidget* node, bool changed) override;

    DvForm m_form;
    DvCheckBox* m_rememberEmail = nullptr;
    DvCheckBox* m_autoSignOut = nullptr;

public slots:
    void on_rememberEmail_clicked(bool checked);
    void on_autoSignOut_clicked(bool checked);
};

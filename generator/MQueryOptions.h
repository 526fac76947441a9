// MQueryOptions: the base of every question type's options dialog. It holds
// what these dialogs share: the number of questions, the directions line,
// the presets, the question-type choice, the live preview of sample
// questions made with the settings on screen, the OK, "Add && Continue" and
// Cancel buttons, the size and place of the first showing, and the wiring
// that remakes the samples when an option changes. Made and used on the GUI
// thread only.
#pragma once

#include "foundation/CString.h"
#include "generator/MMFCDialog.h"
#include "ui/views/MSystemWatcher.h"

class DvWidget;
class MGenerator;
class MPreviewWidget;
class MQuestion;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;

class MQueryOptions : public MMFCDialog
{
    Q_OBJECT
public:
    // The result of "Add && Continue"; OK ends with 1, Cancel with 0.
    enum { AddContinueResult = 909 };

    explicit MQueryOptions(QWidget* parent);
    ~MQueryOptions() override;

    // Once, by the derived constructor, after its form is built, registered
    // and bound.
    void oneTimeInit();
    // 0 to 3 stay, anything else gives 4; only before oneTimeInit.
    void setNumExamples(int n);
    int numExamples() const { return m_nNumExamples; }
    // For derived dialogs whose combo boxes or plain-text edits must not
    // remake the samples; after oneTimeInit.
    void disconnectComboBoxSignals();
    void disconnectPlainTextEditSignals();

    // The per-showing set-up for a dialog driven without being shown.
    void openHeadless();

    // The Qt widget when there is one, else the form node of that name.
    void dvSetButtonsEnabled(bool enabled);
    void dvSetQuantityText(QString const& text);
    QString dvQuantityText(bool* found = nullptr) const;
    void dvSetDirectionsText(QString const& text);
    void updateDirectionsText();
    DvWidget* dvNode(char const* name) const;

    MQuestion* example(int index) const;
    // Deletes the samples without touching the preview panel.
    void removeAllExamples();

    static bool layoutContains(QLayout* layout, QWidget* widget);

    virtual void setInitialSize();
    virtual void everyTimeInit();
    virtual void setEasyOptions();
    virtual void setMediumOptions();
    virtual void setHardOptions();

public slots:
    void updateExamples();
    void addAndContinue();
    void onQuantityChanged();
    void onDirectionsChanged(QString const& text);
    // Saves the controls, then remakes the samples.
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    bool fitToScreenHeight(int height);
    bool makeOptionsScrollable();

private:
    void connectCheckboxSignals();
    void connectRadioButtonSignals();
    void connectSliderSignals();
    void connectComboBoxSignals();
    void connectPlainEditSignals();
    void setSliderProperties();
    void translateCommonControls();
    void retintDirections();
    void applyDirectionsTint();
    void makeSamples();

public:
    MQuestion* m_pExamples[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_nNumExamples = 4;
    MSystemWatcher m_systemWatcher;
    int m_bShowAddContinue = 0;
    CString m_strAddContinueCaption;
    MGenerator* m_pGenerator = nullptr;
    int m_nQuantity = 0;
    CString m_strCustomDirections;
    int m_bUseCustomDirections = 0;
    QLineEdit* m_pQuantityEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pAddContinueButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QLabel* m_pMoreExamplesLabel = nullptr;
    QLineEdit* m_pDirectionsEdit = nullptr;
    MPreviewWidget* m_pPreview = nullptr;
    bool m_bSized = false;
    QScrollArea* m_pOptionsScrollArea = nullptr;
    bool m_bFormMode = false;

private:
    // A request to remake the samples while they are being made only marks
    // a rerun: events processed between samples could otherwise delete the
    // questions being shown.
    bool m_bSampling = false;
    bool m_bRerunSamples = false;
};

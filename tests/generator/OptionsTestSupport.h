// A question type with an options dialog, built the way every question
// type's dialog is: a form with every common control, registered, its
// designer widgets created and bound, then the one-time set-up. Its
// questions carry the dialog's options in their identifiers, so tests see
// which options a question was made with.
#pragma once

#include <QList>

#include <atomic>
#include <functional>

#include "common/TestFormDialog.h"
#include "generator/MGenerator.h"
#include "generator/MQueryOptions.h"

class OptionsTestDialog : public TestFormDialog<MQueryOptions>
{
    Q_OBJECT
public:
    // extraHeight makes the options column at least that tall, to try
    // screens shorter than the dialog.
    explicit OptionsTestDialog(QWidget* parent, int numExamples = 4, int extraHeight = 0);

    void DoDataExchange(CDataExchange* pDX) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    QList<QString> m_missing;

    int m_nType = 1;
    int m_nSize = 3;
    int m_nStyle = 0;
    int m_bScramble = 0;

private:
    void buildForm();
    void buildWidgets(int extraHeight);

    DvLineEdit* m_quantity = nullptr;
    DvRadioButton* m_freeResponse = nullptr;
    DvSlider* m_size = nullptr;
    DvComboBox* m_style = nullptr;
    DvCheckBox* m_scramble = nullptr;
};

class OptionsTestGenerator : public MGenerator
{
    DV_DECLARE_SERIAL(OptionsTestGenerator)

public:
    OptionsTestGenerator();
    ~OptionsTestGenerator() override;

    // A question with identifier (79, serial, type, size, style, scramble,
    // 0); null once nullAfter calls have been made (never when negative).
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;
    void Serialize(CArchive& ar) override;

    OptionsTestDialog* dialog() const { return static_cast<OptionsTestDialog*>(m_pQueryOptions); }
    // Replaces the set's dialog by one of another shape.
    void replaceDialog(OptionsTestDialog* dialog);

    int p_nType = 1;
    int p_nSize = 3;
    int p_nStyle = 0;
    int p_bScramble = 0;

    int nullAfter = -1;
    // generate() also rewrites the directions, as some types do.
    bool rewritesDirections = false;
    std::atomic<int> calls{0};
    // Called in generate() before the question is made.
    std::function<void()> onGenerate;

    // Serial numbers of the questions, shared by every set.
    static std::atomic<int>& nextSerial();
};

class QWidget;

// Answers modal windows once their own event loop runs (not while they are
// still being shown, when the samples' event processing could otherwise
// end a dialog before its loop starts).
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QWidget*)> act);
    ~ModalDriver();

private:
    struct Impl;
    Impl* m_impl;
};

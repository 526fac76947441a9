// Tests-only question types on the restart generator, each a registered
// class so that questiondump and generation runs can make them by name:
//   RestartTestFinite        sums lo + hi with 1 <= lo <= hi <= 4: ten
//                            problems in all; wrong choices from the
//                            default getChoice
//   RestartTestAnswerChoice  sums of two numbers up to 40 whose getChoice
//                            always returns the answer, so only problems
//                            that queue four distinct distractors (an even
//                            first number) can be completed
//   RestartTestNeverLegal    never builds a legal problem: the restart
//                            flag and an illegal answer by turns
// Their dialog is a standard options dialog with the common controls.
#pragma once

#include <atomic>

#include "common/TestFormDialog.h"
#include "generator/MModernGenerator.h"
#include "generator/MStandardQueryOptions.h"

class RestartTestDialog : public TestFormDialog<MStandardQueryOptions>
{
public:
    explicit RestartTestDialog(QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;

    // Exchanges made off the GUI thread, by every dialog of the process.
    static std::atomic<int>& exchangesOffGuiThread();

private:
    void buildForm();
    void buildWidgets();
};

class RestartTestType : public MModernGenerator<RestartTestDialog>
{
public:
    RestartTestType();

    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;
    void Serialize(CArchive& ar) override;
    void setDirectionsAndDescription() override;

    // Calls made on this object.
    int problemsBuilt = 0;
    int choicesAsked = 0;

protected:
    // "Evaluate " and the sum a + b; the answer is its value.
    void setSum(int a, int b);
};

class RestartTestFinite : public RestartTestType
{
    DV_DECLARE_SERIAL(RestartTestFinite)
public:
    RestartTestFinite();
    void createProblem(bool forChoice) override;
    MMathList getChoice() override;
};

class RestartTestAnswerChoice : public RestartTestType
{
    DV_DECLARE_SERIAL(RestartTestAnswerChoice)
public:
    RestartTestAnswerChoice();
    void createProblem(bool forChoice) override;
    MMathList getChoice() override;
};

class RestartTestNeverLegal : public RestartTestType
{
    DV_DECLARE_SERIAL(RestartTestNeverLegal)
public:
    RestartTestNeverLegal();
    void createProblem(bool forChoice) override;
};

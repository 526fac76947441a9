// MReadOnlyGenerator: a question set whose question type this program does
// not re-create. It keeps the finished questions, the program that made
// them, and the original set's class, description and option bytes, so that
// a document can show, print and save them, and so that a set this program
// made can be turned back into a working one.
#pragma once

#include <QByteArray>

#include "generator/MGenerator.h"

class MExpQuestion;
class MReadOnlyGeneratorDlg;
namespace dv { class Buffer; }

class MReadOnlyGenerator : public MGenerator
{
    DV_DECLARE_SERIAL(MReadOnlyGenerator)

public:
    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    void Serialize(CArchive& ar) override;
    // Only 8 and 9; the problem type follows unless a question cannot be
    // multiple choice.
    void setType(int type) override;
    // An empty question of the set's problem type: the set cannot make more.
    MQuestion* generate() override;
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    // Shows the dialog that says the set cannot be regenerated; always 0,
    // so that nothing is regenerated or added.
    int queryOptions(int modify, int showAddContinue, int quantity, CString caption) override;

    CString getClassNameForPellam() const override;
    QByteArray getSettingsForPellam() const override;
    CString getDescriptionForPellam() const override;
    CString getProductIdForPellam() const override;

    // The original set rebuilt from the option bytes, holding this set's
    // questions (this set is left empty), or null when this program may not
    // or cannot rebuild it. The caller owns the result.
    MGenerator* getOriginalGenerator();

    // Copies the wrapper's own values (not the base set's) from another.
    void copyWrapperValues(MReadOnlyGenerator const& other);
    // Sets the option bytes, taking ownership; null clears them.
    void setOriginalOptions(dv::Buffer* bytes);
    dv::Buffer const* originalOptions() const { return m_originalOptions; }

    // Over a document's list of sets: each wrapper whose original can be
    // rebuilt is replaced by it, in place; whether any set is a wrapper; a
    // new list (owned by the caller) of read-only copies of every set.
    static void convertBackInList(CObList& sets);
    static bool anyInList(CObList const& sets);
    static CObList* copiesOfList(CObList const& sets);
    // The question sets of a stored list: every element a distinct set, or
    // MArchiveWrongClass is raised and the list with its elements deleted.
    static void checkSetList(CObject* stored);

    // The abbreviation and the service code of a program of the product line.
    static QString abbreviationOf(CString const& productName);
    static CString productIdOf(CString const& productName);

    // 1 multiple choice, 0 free response.
    int problemType = 0;
    // Untranslated product name of the program that made the set.
    CString importedFrom;
    CString originalDescription;
    CString originalClass;
    QByteArray originalSettings;

private:
    void resetWrapperValues();

    // Made on the GUI thread only; a set read anywhere else has none.
    MReadOnlyGeneratorDlg* m_pDialog = nullptr;

    dv::Buffer* m_originalOptions = nullptr;
};

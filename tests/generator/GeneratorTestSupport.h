// Shared by the question and question-set tests: a question type whose
// generate() follows a script (repeated identifiers, null results, equal
// choices, questions without wrong answers), a guard for the preferences the
// framework reads, and a little-endian byte writer for expected records.
#pragma once

#include <QByteArray>
#include <QList>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/CString.h"
#include "generator/MExpQuestion.h"
#include "generator/MGenerator.h"

class ScriptedGenerator : public MGenerator
{
    DV_DECLARE_SERIAL(ScriptedGenerator)

public:
    enum Kind { Null, Good, EqualChoices, NoWrongAnswers };
    struct Step
    {
        Kind kind;
        int id;
    };

    ScriptedGenerator();

    MQuestion* generate() override;
    void transferOptionsToDialog() override { ++dialogTransfers; }
    void transferOptionsToGenerator() override {}
    // Base record, then schema 5 and the three options.
    void Serialize(CArchive& ar) override;

    // Consumed from the front; once empty, good questions with new ids.
    QList<Step> script;
    int nextId = 1000;
    int calls = 0;
    int dialogTransfers = 0;
    // The description each generate() call found.
    QList<CString> descriptionAtCall;
    int options[3] = {1, 0, 5};
};

// A good multiple-choice question: answer id*10 at 0, then id*10+1 ... +4.
MExpQuestion* makeQuestion(int id);

// Saves the preferences the question framework reads and puts them back.
class PreferencesGuard
{
public:
    PreferencesGuard();
    ~PreferencesGuard();

private:
    CString m_letters;
    int m_scramble;
    MUseNoneOfThese::Type m_noneOfThese;
    MUnits::Type m_units;
    MVariablePreference::Type m_variablePreference;
};

// Expected bytes, written as the archive writes them.
class Bytes
{
public:
    Bytes& u32(unsigned v);
    Bytes& u8(int v);
    Bytes& u64(unsigned long long v);
    // One named int of a named-value record.
    Bytes& namedInt(CString const& name, int v);
    Bytes& text(CString const& s);
    Bytes& raw(QByteArray const& b);
    QByteArray const& data() const { return m_data; }

private:
    QByteArray m_data;
};

// The object's own Serialize record (no class record).
QByteArray storeRecord(CObject& object);
// Loads a record written by storeRecord into a new object of type T.
template <class T>
T* loadRecord(QByteArray bytes)
{
    auto* t = new T;
    try {
        CArchive ar(&bytes, CArchive::load);
        t->Serialize(ar);
    } catch (...) {
        delete t;
        throw;
    }
    return t;
}

// Shared by the reorganising and length tests: documents made of sets of the
// run-test question type, a set type that counts as typed-in questions, an
// answerer for the message boxes the document shows, and a plain layout
// pass that stacks questions of one height down the pages.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include "common/RunTestGenerator.h"
#include "document/MDocument.h"

// Reports the class name of typed-in question sets, under a registry name
// of its own.
class CustomLikeSet : public RunTestGenerator
{
public:
    static CObject* CreateObject();
    CRuntimeClass* GetRuntimeClass() const override;
};

// A set whose options dialog is a script: each call takes the next answer
// and, on OK or Add & Continue, fills the set with the quantity the answer
// names (or the one offered) and may switch to custom directions.
class ScriptedOptionsSet : public RunTestGenerator
{
    DV_DECLARE_SERIAL(ScriptedOptionsSet)

public:
    struct Answer
    {
        // quantity -1: the one offered.
        Answer(int result, int quantity = -1, CString customDirections = CString())
            : result(result), quantity(quantity), customDirections(customDirections)
        {
        }
        int result;
        int quantity;
        CString customDirections;
    };
    struct Call
    {
        int modify;
        int showAddContinue;
        int quantity;
        CString caption;
    };
    // Shared by the set and its copies.
    static QList<Answer>& answers();
    static QList<Call>& calls();

    int queryOptions(int modify, int showAddContinue, int quantity, CString caption) override;
};

// Appends a set holding questions with these identifiers, under the given
// standard directions, and renumbers; the document owns it.
RunTestGenerator* addSet(MDocument& doc, QList<int> const& ids, CString const& directions = "X");
CustomLikeSet* addCustomSet(MDocument& doc, QList<int> const& ids, CString const& directions = "X");
ScriptedOptionsSet* addScriptedSet(MDocument& doc, QList<int> const& ids, CString const& directions = "X");
// A read-only copy of a set of the run-test type holding these questions.
MGenerator* addReadOnlySet(MDocument& doc, QList<int> const& ids);

// The identifiers of every set's questions, set by set.
QList<QList<int>> idsBySet(MDocument const& doc);
// The sets in order.
QList<MGenerator*> setsOf(MDocument const& doc);
// Every question's number, in document order.
QList<int> numbersOf(MDocument const& doc);

// Seeds the C generator and the shuffle engine alike.
void seedAll(unsigned seed);

// Answers every message box that opens while it lives, noting title and text.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer);

    struct Seen
    {
        QString title;
        QString text;
    };
    QList<Seen> seen;

private:
    void poll();

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// Places each question full width, as tall as `height` plus its space, and
// records where it landed (its box includes the space); the length in pages
// is the result.
struct StackedLayout
{
    explicit StackedLayout(MDocument& doc) : doc(doc) {}
    double operator()();
    // The lowest question bottom on a page (0 when none lies there).
    int lowestBottomOn(int page) const;

    MDocument& doc;
    int height = 1000;
    int passes = 0;
};

// What the document's reorganising and scaling share: walking the sets and
// their questions, the window their dialogs belong to, the generation run
// behind the progress dialog, and how custom and read-only question sets
// are told apart.
#pragma once

#include "foundation/CObList.h"

class MGenerator;
class MQuestion;
class MRegenerateThreadController;
class QWidget;

namespace documentSupport {

template <class Fn>
void eachSet(CObList const& sets, Fn fn)
{
    for (CPtrList::Node* n = sets.m_head; n; n = n->next)
        fn(static_cast<MGenerator*>(n->item));
}


// The window the document's questions and messages are shown over.
QWidget* parentWindow();

// Runs the queued generation behind the modal progress dialog; nothing
// when nothing was queued.
void runGeneration(MRegenerateThreadController& controller, bool reportFailures);

// Sets of typed-in questions: never merged with another set, never resized.
bool isCustomSet(MGenerator const* set);
// Sets this program cannot make more questions for.
bool isReadOnlySet(MGenerator const* set);

} // namespace documentSupport

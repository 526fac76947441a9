#include "SetTestSupport.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

#include "document/MPrintLocator.h"
#include "generator/MQuestion.h"
#include "generator/MReadOnlyGenerator.h"
#include "helpers/problems/RandomSource.h"

namespace {

// A record under its own registry name that answers the typed-in sets'
// class name, so that it never displaces that class in the registry.
class CustomLikeRecord : public CRuntimeClass
{
public:
    CustomLikeRecord()
        : CRuntimeClass("CustomLikeSet", "MGenerator", &CustomLikeSet::CreateObject, 1)
    {
    }
    CString GetClassName() const override { return "MCustomQuestionGenerator"; }
};

CustomLikeRecord customLikeRecord;

template <class T>
T* fill(MDocument& doc, T* set, QList<int> const& ids, CString const& directions)
{
    set->directions = directions;
    for (int id : ids)
        set->addQuestion(makeRunTestQuestion(id));
    doc.generators.AddTail(set);
    doc.renumberGenerators();
    return set;
}

template <class Fn>
void eachQuestion(MDocument const& doc, Fn fn)
{
    for (CPtrList::Node* s = doc.generators.m_head; s; s = s->next) {
        auto* set = static_cast<MGenerator*>(s->item);
        for (int i = 0; i < set->count(); ++i)
            fn(set->getQuestion(i));
    }
}

} // namespace

DV_IMPLEMENT_SERIAL(ScriptedOptionsSet, "MGenerator", 1)

QList<ScriptedOptionsSet::Answer>& ScriptedOptionsSet::answers()
{
    static QList<Answer> list;
    return list;
}

QList<ScriptedOptionsSet::Call>& ScriptedOptionsSet::calls()
{
    static QList<Call> list;
    return list;
}

int ScriptedOptionsSet::queryOptions(int modify, int showAddContinue, int quantity, CString caption)
{
    calls().append({modify, showAddContinue, quantity, caption});
    Answer const answer = answers().isEmpty() ? Answer{0} : answers().takeFirst();
    if (answer.result != 1 && answer.result != 909)
        return 0;
    if (!answer.customDirections.IsEmpty())
        setDirections(answer.customDirections);
    removeAll();
    int const wanted = answer.quantity >= 0 ? answer.quantity : quantity;
    for (int i = 0; i < wanted; ++i)
        addQuestion(makeRunTestQuestion(record().nextId++));
    return answer.result;
}

CObject* CustomLikeSet::CreateObject()
{
    return new CustomLikeSet;
}

CRuntimeClass* CustomLikeSet::GetRuntimeClass() const
{
    return &customLikeRecord;
}

RunTestGenerator* addSet(MDocument& doc, QList<int> const& ids, CString const& directions)
{
    return fill(doc, new RunTestGenerator, ids, directions);
}

CustomLikeSet* addCustomSet(MDocument& doc, QList<int> const& ids, CString const& directions)
{
    return fill(doc, new CustomLikeSet, ids, directions);
}

ScriptedOptionsSet* addScriptedSet(MDocument& doc, QList<int> const& ids, CString const& directions)
{
    return fill(doc, new ScriptedOptionsSet, ids, directions);
}

MGenerator* addReadOnlySet(MDocument& doc, QList<int> const& ids)
{
    RunTestGenerator original;
    for (int id : ids)
        original.addQuestion(makeRunTestQuestion(id));
    MGenerator* set = original.copyToReadOnly();
    doc.generators.AddTail(set);
    doc.renumberGenerators();
    return set;
}

QList<QList<int>> idsBySet(MDocument const& doc)
{
    QList<QList<int>> out;
    for (MGenerator* set : setsOf(doc)) {
        QList<int> ids;
        for (int i = 0; i < set->count(); ++i)
            ids.append(set->getQuestion(i)->id[1]);
        out.append(ids);
    }
    return out;
}

QList<MGenerator*> setsOf(MDocument const& doc)
{
    QList<MGenerator*> out;
    for (CPtrList::Node* n = doc.generators.m_head; n; n = n->next)
        out.append(static_cast<MGenerator*>(n->item));
    return out;
}

QList<int> numbersOf(MDocument const& doc)
{
    QList<int> out;
    eachQuestion(doc, [&out](MQuestion* q) { out.append(q->questionNum); });
    return out;
}

void seedAll(unsigned seed)
{
    std::srand(seed);
    seedStdRandom(seed);
    seedRandWithWeights(seed);
}

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start(10);
}

void MessageBoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    seen.append({box->windowTitle(), box->text()});
    if (QAbstractButton* button = box->button(m_answer))
        button->click();
    else
        box->reject();
}

double StackedLayout::operator()()
{
    ++passes;
    MPrintLocator locator;
    locator.setPageSize(doc.getPhysicalPageSize(), doc.margins);
    eachQuestion(doc, [&](MQuestion* q) {
        CSize size(0, height + q->spaceTrailing);
        CPoint point;
        locator.getPrintLocation(size, point, 1);
        // A question's box takes in the space under it, as drawn questions' do.
        q->location = MOutputLocation(locator.page, point);
        q->location.size = size;
    });
    return locator.getLength();
}

int StackedLayout::lowestBottomOn(int page) const
{
    int lowest = 0;
    eachQuestion(doc, [&](MQuestion* q) {
        if (q->location.page == page)
            lowest = std::min(lowest, q->location.getRect().bottom);
    });
    return lowest;
}

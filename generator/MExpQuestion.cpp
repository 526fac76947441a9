#include "generator/MExpQuestion.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "helpers/problems/NumericUtils.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

DV_IMPLEMENT_SERIAL(MExpQuestion, "CObject", 1)

namespace {

constexpr unsigned kExpQuestionVersion = 4;

MMathList zeroList()
{
    return MMathList(MMathObject(MExpression(0), 0));
}

template <class T>
void replaceOwned(T*& slot, T* value)
{
    if (slot != value)
        delete slot;
    slot = value;
}

template <class T>
T* copyOrNull(T const* source)
{
    return source ? new T(*source) : nullptr;
}

// "1 and the record, or 0".
template <class T>
void storeOptional(CArchive& ar, T* object)
{
    if (object) {
        ar << 1u;
        object->Serialize(ar);
    } else {
        ar << 0u;
    }
}

template <class T, class Make>
void loadOptional(CArchive& ar, T*& slot, Make make)
{
    unsigned present = 0;
    ar >> present;
    if (!present)
        return;
    // Owned before it reads, so a failed read cannot leak it.
    replaceOwned(slot, make());
    slot->Serialize(ar);
}

} // namespace

bool isPlaceholderChoice(MMathList const& choice)
{
    MExpression const* e = choice.getIfJustOneExpression();
    return e && e->isValueUnsimplified(0);
}

MExpQuestion::MExpQuestion()
{
    setDefaultValues();
}

MExpQuestion::MExpQuestion(MExpQuestion const& other) : MQuestion()
{
    setDefaultValues();
    *this = other;
}

MExpQuestion& MExpQuestion::operator=(MExpQuestion const& other)
{
    if (this == &other)
        return *this;
    deleteAttachments();
    setDefaultValues();
    MQuestion::operator=(other);
    workGraph = copyOrNull(other.workGraph);
    workLineGraph = copyOrNull(other.workLineGraph);
    supplementaryGraph = copyOrNull(other.supplementaryGraph);
    workShape = copyOrNull(other.workShape);
    if (workShape)
        alwaysShowWorkShape = other.alwaysShowWorkShape;
    answerShape = copyOrNull(other.answerShape);
    multipleChoiceShape = copyOrNull(other.multipleChoiceShape);
    specialFreeResponseAnswer = other.specialFreeResponseAnswer;
    showAnswerWithWorkShape = other.showAnswerWithWorkShape;
    question = other.question;
    for (int i = 0; i < 5; ++i)
        choices[i] = other.choices[i];
    answerIndex = other.answerIndex;
    return *this;
}

MExpQuestion::~MExpQuestion()
{
    deleteAttachments();
}

void MExpQuestion::deleteAttachments()
{
    replaceOwned(workGraph, static_cast<MGraph*>(nullptr));
    replaceOwned(workLineGraph, static_cast<MLineGraph*>(nullptr));
    replaceOwned(supplementaryGraph, static_cast<MGraph*>(nullptr));
    replaceOwned(workShape, static_cast<MShape*>(nullptr));
    replaceOwned(answerShape, static_cast<MShape*>(nullptr));
    replaceOwned(multipleChoiceShape, static_cast<MShape*>(nullptr));
}

void MExpQuestion::setDefaultValues()
{
    MQuestion::setDefaultValues();
    question = zeroList();
    workGraph = nullptr;
    workLineGraph = nullptr;
    supplementaryGraph = nullptr;
    workShape = nullptr;
    answerShape = nullptr;
    multipleChoiceShape = nullptr;
    specialFreeResponseAnswer.removeAll();
    alwaysShowWorkShape = 0;
    showAnswerWithWorkShape = 0;
    omitChoices = false;
    resetChoices();
}

void MExpQuestion::resetChoices()
{
    for (MMathList& c : choices)
        c = zeroList();
    answerIndex = 0;
    sizeValid = 0;
}

void MExpQuestion::AssertValid() const {}

int MExpQuestion::shownChoices() const
{
    return std::clamp(numChoices, 0, 5);
}

// Serialize

void MExpQuestion::Serialize(CArchive& ar)
{
    MQuestion::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kExpQuestionVersion;
        ar << question;
        for (MMathList& c : choices)
            ar << c;
        ar << answerIndex;
        storeOptional(ar, workGraph);
        storeOptional(ar, workLineGraph);
        storeOptional(ar, supplementaryGraph);
        if (workShape) {
            ar << 1u;
            workShape->Serialize(ar);
            ar << alwaysShowWorkShape;
        } else {
            ar << 0u;
        }
        storeOptional(ar, answerShape);
        storeOptional(ar, multipleChoiceShape);
        ar << specialFreeResponseAnswer;
        ar << showAnswerWithWorkShape;
        return;
    }

    unsigned version = 0;
    ar >> version;
    if (version > kExpQuestionVersion)
        throwLoadingFutureVersionException();
    ar >> question;
    for (MMathList& c : choices)
        ar >> c;
    ar >> answerIndex;
    auto newGraph = [] { return new MGraph; };
    auto newShape = [] { return new MShape(CString("")); };
    loadOptional(ar, workGraph, newGraph);
    loadOptional(ar, workLineGraph, [] { return new MLineGraph; });
    loadOptional(ar, supplementaryGraph, newGraph);
    if (version < 2)
        return;
    unsigned hasWorkShape = 0;
    ar >> hasWorkShape;
    if (hasWorkShape) {
        replaceOwned(workShape, newShape());
        workShape->Serialize(ar);
        ar >> alwaysShowWorkShape;
    }
    loadOptional(ar, answerShape, newShape);
    if (version < 3)
        return;
    loadOptional(ar, multipleChoiceShape, newShape);
    ar >> specialFreeResponseAnswer;
    if (version < 4)
        return;
    ar >> showAnswerWithWorkShape;
}

// Text and choices

void MExpQuestion::setQuestion(MMathList const& text)
{
    question = text;
    sizeValid = 0;
    captureGlobalPreferences();
}

bool MExpQuestion::getChoice(int i, MMathList& out) const
{
    if (i < 0 || i > 4)
        return false;
    out = choices[i];
    return true;
}

bool MExpQuestion::getAnswer(MMathList& out) const
{
    return getChoice(answerIndex, out);
}

void MExpQuestion::setSpecialFreeResponseAnswer(MMathList const& answer)
{
    specialFreeResponseAnswer = answer;
}

bool MExpQuestion::useSpecialFreeReponseAnswerForAnswer() const
{
    return specialFreeResponseAnswer.count() > 0 && type == FreeResponse && multipleChoiceShape
        && !(workShape && answerShape);
}

bool MExpQuestion::acceptChoice(int i, MMathList const& choice, int isAnswer, Test test,
                                bool trimToPage)
{
    if (i < 0 || i > 4)
        return false;
    MShape* const shape = test == Test::Shape ? choice.getIfJustOneShape() : nullptr;
    if (test == Test::Shape && !shape)
        return false;
    for (int k = 0; k < i; ++k) {
        MMathList const& earlier = choices[k];
        switch (test) {
        case Test::Equal:
            if (earlier == choice)
                return false;
            break;
        case Test::Signature:
            if (earlier.getSignature() == choice.getSignature())
                return false;
            break;
        case Test::Shape: {
            MShape* const other = earlier.getIfJustOneShape();
            if (!other || other->getSignature() == shape->getSignature())
                return false;
            break;
        }
        case Test::None:
            break;
        }
    }
    choices[i] = choice;
    if (isAnswer)
        answerIndex = i;
    if (i == 4 && trimToPage)
        removeChoicesToFitPageHeight();
    sizeValid = 0;
    return true;
}

bool MExpQuestion::setChoice(int i, MMathObject const& choice, int isAnswer)
{
    return setChoice(i, MMathList(choice), isAnswer);
}

bool MExpQuestion::setChoice(int i, MMathList const& choice, int isAnswer)
{
    return acceptChoice(i, choice, isAnswer, Test::Equal);
}

bool MExpQuestion::setChoice2(int i, MMathObject const& choice, int isAnswer)
{
    return setChoice2(i, MMathList(choice), isAnswer);
}

bool MExpQuestion::setChoice2(int i, MMathList const& choice, int isAnswer)
{
    return acceptChoice(i, choice, isAnswer, Test::Signature);
}

bool MExpQuestion::setChoiceWithShape(int i, MMathList const& choice, int isAnswer)
{
    return acceptChoice(i, choice, isAnswer, Test::Shape);
}

bool MExpQuestion::setChoice3(int i, MMathList const& choice, int isAnswer)
{
    return acceptChoice(i, choice, isAnswer, Test::None);
}

bool MExpQuestion::setChoice4(int i, MMathList const& choice, int isAnswer)
{
    return acceptChoice(i, choice, isAnswer, Test::Equal, false);
}

int MExpQuestion::setNumChoices(int n)
{
    int const k = MQuestion::setNumChoices(n);
    if (!k)
        return 0;
    int const b = getRand(0, k - 1, 0);
    if (answerIndex >= 0 && answerIndex < 5)
        std::swap(choices[b], choices[answerIndex]);
    answerIndex = b;
    return k;
}

void MExpQuestion::scrambleChoices(int allowSameAnswer)
{
    int const n = shownChoices();
    if (n < 2) {
        sizeValid = 0;
        return;
    }
    int const a0 = answerIndex;
    // Only an answer among the shuffled choices can be made to move.
    bool const mustMove =
        g.m_prefs.m_scramble && !allowSameAnswer && a0 >= 0 && a0 < n;
    do {
        for (int i = 0; i < n - 1; ++i) {
            int const j = i + std::rand() % (n - i);
            std::swap(choices[i], choices[j]);
            if (answerIndex == i)
                answerIndex = j;
            else if (answerIndex == j)
                answerIndex = i;
            if (choiceIsNoneOfThese == i)
                choiceIsNoneOfThese = j;
            else if (choiceIsNoneOfThese == j)
                choiceIsNoneOfThese = i;
        }
    } while (mustMove && answerIndex == a0);
    sizeValid = 0;
}

// Pictures

void MExpQuestion::setWorkGraph(MGraph const& graph)
{
    replaceOwned(workGraph, new MGraph(graph));
    replaceOwned(workLineGraph, static_cast<MLineGraph*>(nullptr));
    sizeValid = 0;
}

void MExpQuestion::setWorkLineGraph(MLineGraph const& line)
{
    replaceOwned(workLineGraph, new MLineGraph(line));
    replaceOwned(workGraph, static_cast<MGraph*>(nullptr));
    sizeValid = 0;
}

void MExpQuestion::setSupplementaryGraph(MGraph const& graph)
{
    replaceOwned(supplementaryGraph, new MGraph(graph));
}

void MExpQuestion::setWorkShape(MShape const& shape) { replaceOwned(workShape, new MShape(shape)); }
void MExpQuestion::setWorkShape(MShape* shape) { replaceOwned(workShape, shape); }
void MExpQuestion::setAnswerShape(MShape const& shape) { replaceOwned(answerShape, new MShape(shape)); }
void MExpQuestion::setAnswerShape(MShape* shape) { replaceOwned(answerShape, shape); }

void MExpQuestion::setMultipleChoiceShape(MShape const& shape)
{
    replaceOwned(multipleChoiceShape, new MShape(shape));
}

void MExpQuestion::setMultipleChoiceShape(MShape* shape)
{
    replaceOwned(multipleChoiceShape, shape);
}

int MExpQuestion::answerObjectIndex(int kind) const
{
    if (answerIndex < 0 || answerIndex > 4)
        return -1;
    MMathList const& answer = choices[answerIndex];
    for (int i = 0; i < answer.count(); ++i) {
        if (answer[i]->getKind() == kind)
            return i;
    }
    return -1;
}

int MExpQuestion::getAnsGraphIndex() const
{
    return answerObjectIndex(MMathObject::Graph);
}

int MExpQuestion::getAnsLineGraphIndex() const
{
    return answerObjectIndex(MMathObject::LineGraph);
}

// Checks

bool MExpQuestion::seemsToOnlySupportFreeResponse() const
{
    if (maxNumChoices < 3)
        return false;
    int const n = std::min(maxNumChoices, 5);
    int real = 0;
    for (int i = 0; i < n; ++i) {
        if (!isPlaceholderChoice(choices[i]))
            ++real;
    }
    return real <= 1;
}

bool MExpQuestion::hasEquivalentChoices(int n) const
{
    if (n == -1)
        n = maxNumChoices;
    if (n == 1)
        return true;
    n = std::min(n, 5);
    QList<double> values;
    for (int i = 0; i < n; ++i) {
        MExpression const* e = choices[i].getIfJustOneExpression();
        double v = 0;
        if (!e || !e->asDecimal(v, 0, 0.0))
            continue;
        for (double const& kept : values) {
            if (areEqual(kept, v, 4))
                return true;
        }
        values.append(v);
    }
    return false;
}

bool MExpQuestion::containsError(int freeResponseOnly)
{
    if (freeResponseOnly || seemsToOnlySupportFreeResponse())
        return false;
    return hasEquivalentChoices(-1);
}

namespace {

// One test over the text, the choices, the three figures and the special
// answer; the graphs take no part.
template <class ListTest, class ShapeTest>
bool anyPart(MExpQuestion const& q, ListTest onList, ShapeTest onShape)
{
    if (onList(q.question) || onList(q.specialFreeResponseAnswer))
        return true;
    for (MMathList const& c : q.choices) {
        if (onList(c))
            return true;
    }
    for (MShape const* s : {q.workShape, q.answerShape, q.multipleChoiceShape}) {
        if (s && onShape(*s))
            return true;
    }
    return false;
}

} // namespace

bool MExpQuestion::containsIllegalExpression() const
{
    return anyPart(
        *this, [](MMathList const& l) { return l.containsIllegalExpression(); },
        [](MShape const& s) { return s.containsIllegalExpression(); });
}

bool MExpQuestion::containsExpressionType(int kind)
{
    return anyPart(
        *this, [kind](MMathList const& l) { return l.containsExpressionType(kind); },
        [kind](MShape const& s) { return s.containsExpressionType(kind); });
}

bool MExpQuestion::changesWithLineThicknessPreference()
{
    return anyPart(
        *this, [](MMathList const& l) { return l.changesWithLineThicknessPreference(); },
        [](MShape const& s) { return s.changesWithLineThicknessPreference(); });
}

void MExpQuestion::resetSizeData()
{
    question.resetSizeData(1);
    for (MMathList& c : choices)
        c.resetSizeData(1);
    specialFreeResponseAnswer.resetSizeData(1);
    for (MShape* s : {workShape, answerShape, multipleChoiceShape}) {
        if (s)
            s->resetSizeData();
    }
    MQuestion::resetSizeData();
}

// Manual editing

bool MExpQuestion::canManualEdit() const
{
    if (workGraph || workLineGraph || workShape)
        return false;
    if (!question.canManualEdit(1))
        return false;
    return std::all_of(std::begin(choices), std::end(choices),
                       [](MMathList const& c) { return c.canManualEdit(1); });
}

CString MExpQuestion::getManualEditFormatQuestion() const
{
    if (!question.canManualEdit(1))
        return "This question can not be manually edited.";
    return question.getManualEditFormat();
}

CString MExpQuestion::getManualEditFormatChoice(int i) const
{
    if (i < 0 || i > 4)
        return "Internal error 75";
    if (!choices[i].canManualEdit(1))
        return "This choice can not be manually edited.";
    if (i >= maxNumChoices)
        return "";
    return choices[i].getManualEditFormat();
}

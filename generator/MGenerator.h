// MGenerator: the base of every question type. One object is one question
// set of a document: it owns the set's questions, its directions and
// description, its numbering and spacing, and makes one more question of
// its type with generate(). The base supplies the list operations, the
// retry loop around generate(), replacing one question in place, the
// archive record and the copies the generation threads work on.
#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <functional>

#include "document/MOutputLocation.h"
#include "foundation/CObList.h"
#include "foundation/CObject.h"
#include "foundation/CString.h"

class CArchive;
class MQuestion;
class MQueryOptions;
class MReadOnlyGenerator;
class QDataStream;
// Page output of a set.
class DvPainter;
class MPrintLocator;
class MTextSize;

class MGenerator : public CObject
{
public:
    using QuestionId = std::array<int, 7>;

    MGenerator();
    ~MGenerator() override;
    MGenerator(MGenerator const&) = delete;
    MGenerator& operator=(MGenerator const&) = delete;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    virtual bool generatesOnServer() const;
    // Only 8 and 9 act: every question that can takes the type.
    virtual void setType(int type);
    // 10 empty, 8 or 9 when all questions share it, else 11.
    virtual int getType();
    virtual void resetSizeData();
    // A new question owned by the caller, or null.
    virtual MQuestion* generate() = 0;
    virtual void transferOptionsToDialog() = 0;
    virtual void transferOptionsToGenerator() = 0;

    // Editing the set's options: runs its options dialog and, when confirmed
    // with a quantity, remakes its questions. 1 OK, 909 Add && Continue, 0
    // otherwise (also for a new set that received no question).
    virtual int queryOptions(int modify, int showAddContinue, int quantity, CString caption);
    void transferOptionsToQueryBox();
    void transferOptionsToBaseGenerator();

    // Question list
    int count() const { return questionList.GetCount(); }
    MQuestion* getQuestion(int index) const;
    bool ownsQuestion(MQuestion* question) const;
    MQuestion* ownsQuestion(int number) const;
    // Refuses (false) a faulty question or one already in the set; the
    // caller keeps a refused question.
    bool addQuestion(MQuestion* question);
    bool isInList(MQuestion* question) const;
    void addExcludedId(int t, int p1, int p2, int p3, int p4, int p5, int p6);
    void clearExcludedIds() { excludedIds.clear(); }
    bool remove(MQuestion* question);
    void removeAll();
    bool removeAndDeleteLastQuestion();
    bool replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion);
    bool swapQuestions(MQuestion* a, MQuestion* b);
    bool moveQuestionToNewLocation(MQuestion* moved, MQuestion* target);
    // Hands every question over to into, in order; the set ends empty.
    void stealQuestionList(CObList* into);
    // After a remake: carries show-answer flag, spacing and type over from
    // the old questions.
    void setQuestionOptions(CObList const* old);
    int getStartNum() const { return startNum; }
    bool setStartNum(int n);
    void renumberQuestions();
    int countNumberedQuestions() const;
    bool scrambleQuestions();
    void scrambleChoices();

    // Options copied to every question
    void setRevealAns(int show);
    int getRevealAns() const { return revealAnswers; }
    void setNumChoices(int n);
    int getNumChoices() const;
    void setSpaceTrailing(int n);
    void increaseSpaceTrailing(int step);

    // Directions
    CString getActiveDirections() const;
    bool hasDirections() const;
    void setDirections(CString text);
    bool didHitDirections(int page, CPoint const& point, CRect& rect) const;
    bool didHitQuestion(int page, CPoint const& point, CRect& rect, MQuestion** hit) const;

    // Queries over the questions
    bool allQuestionsAreOfType(int type) const;
    bool anyQuestionCanChangeToMultipleChoice() const;
    bool hasQuestionWhichIsFreeResponseOnly() const;
    bool allQuestionsAreFreeResponseOnly() const;
    bool hasQuestionWhichContainsExpressionType(int kind) const;
    bool hasQuestionWhichChangesWithLineThicknessPreference() const;
    // 0 never, 1 sometimes, 2 always.
    int isUsingChoiceNoneOfThese() const;
    int effectivePreferenceForUnits() const;
    int effectivePreferenceForVariablePreference() const;
    bool generatesFreeResponseOnly() const;

    // Generation
    // generate() with up to five retries of a faulty question; the set is
    // not changed (apart from its title-cased description).
    MQuestion* safeGenerate();
    // The question now at old's place: a new one, or old when five tries
    // found none.
    MQuestion* regenerate(MQuestion* oldQuestion);

    // Title case for set descriptions; thread-safe.
    static CString enforceDescriptionCapitalization(CString const& text);

    // Page output (MGeneratorPageOutput.cpp): directions and questions laid
    // out with the page cursor; only what lands on page is drawn (all when
    // page is 0). Twips, y decreasing down the page.
    CSize PDOutput(DvPainter* painter, MPrintLocator& cursor, int sameDirections, int page,
                   MGenerator* next);
    void DCOutputAnswers(DvPainter* painter, MPrintLocator& cursor, int page, int oddOnly);
    // kind 2 and 3 wrap to a half or third of the usable width, else the
    // whole width. Bold; empty directions give an empty size.
    MTextSize printDirections(DvPainter* painter, CPoint& point, int measureOnly, int kind);
    bool shouldUseTightLayout(DvPainter* painter, MPrintLocator cursor, int sameDirections,
                              int unused, MGenerator* next);
    CSize outputInTightLayout(DvPainter* painter, MPrintLocator& cursor, int page);
    // after receives the cursor as it would be after placing the tight block.
    bool canSqueezeIntoCurrentRow(DvPainter* painter, MPrintLocator cursor, MPrintLocator& after);
    bool canSqueezeIntoCurrentRow(DvPainter* painter, MPrintLocator cursor);
    // This set's questions and those of the sets right after it in the open
    // document that share its directions.
    int countProceedingQuestionWithTheseActiveDirections() const;

    // Archive forms and copies
    // The type's own part of the archive: equal for equal options.
    QByteArray stripDownSerialize() const;
    // The whole archive without questions and with start number 0.
    QByteArray getSerializeGeneratorBytes() const;
    // n new sets of this class with its options and texts, no questions;
    // the caller owns them.
    QList<MGenerator*> copyWithoutQuestions(int n) const;
    void copyValuesAndQuestions(MGenerator const& other);

    // Read-only copies and the set's identity for the online service
    // A read-only wrapper of this set, owned by the caller (MReadOnlyGenerator.cpp).
    MReadOnlyGenerator* copyToReadOnly() const;
    // u32 1, then the set written as an object without its questions.
    QByteArray storeAsObjectWithoutQuestions() const;
    virtual CString getClassNameForPellam() const;
    virtual QByteArray getSettingsForPellam() const;
    virtual CString getDescriptionForPellam() const;
    virtual CString getProductIdForPellam() const;

    // A process-unique number of this set (never reused), for references to
    // it that leave the process's own pointers, such as drag and drop.
    quint64 registryId() const { return m_registryId; }
    // The live set with that number, or null.
    static MGenerator* findLive(quint64 registryId);

    CObList questionList;
    int startNum = 0;
    CString directions;
    CString description;
    CString p_strCustomDirections;
    int p_bUseCustomDirections = 0;
    int revealAnswers = 0;
    int m_nSpaceTrailing = 480;
    MOutputLocation directionsLocation;
    MQueryOptions* m_pQueryOptions = nullptr;
    QList<QuestionId> excludedIds;

private:
    // Questions' containsError is asked with this.
    bool freeResponseOnlyFlag() const;
    void titleCaseDescription();
    int indexOf(MQuestion* question) const;
    void setAt(int index, MQuestion* question);
    void takeOverPlace(MQuestion* oldQuestion, MQuestion* newQuestion);
    void loadQuestions(CObList* list);
    struct StoreOverride;
    static StoreOverride const*& currentStoreOverride();
    QByteArray storeWith(StoreOverride const& override, bool baseRecordOnly) const;
    // What write stores with the override in force; the one before is back
    // however writing ends.
    QByteArray storeUnder(StoreOverride const& override,
                          std::function<void(CArchive&)> const& write) const;

    quint64 m_registryId = 0;
};

// The stream form of a set reference carries the process's token and the
// set's registry number, never its address; reading gives null unless the
// token is this process's and the set is still alive.
QDataStream& operator<<(QDataStream& stream, MGenerator* const& set);
QDataStream& operator>>(QDataStream& stream, MGenerator*& set);

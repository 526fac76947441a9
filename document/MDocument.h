// MDocument: the open worksheet: its question sets in order, its heading,
// its page setup and layout switches, and the modified flag. Every change
// ends with setModifiedFlag, which raises the page-setup signal (when size or
// orientation changed) and then the document-changed signal, so the window
// and the views follow the document without it knowing them.
#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPageSize>

#include <cstdint>
#include <functional>

#include "document/MAnswerFormat.h"
#include "document/MHeading.h"
#include "document/MPrintLocator.h"
#include "foundation/CObList.h"
#include "foundation/CRect.h"
#include "foundation/DvSignal.h"

class CArchive;
class MGenerator;
// Page rendering.
class DvPainter;
class MOutputLocation;
class MQuestion;
class MMFCDocument;

struct MLayoutTechnique
{
    enum Type : std::int32_t { Standard = 0, Tight = 1 };
};

class MDocument : public QObject
{
    Q_OBJECT

public:
    // Empty, with no page size yet: init() gives the working values.
    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;
    MDocument(MDocument const&) = delete;
    MDocument& operator=(MDocument const&) = delete;

    // Removes and deletes every set, first to last.
    void removeAll();
    // Back to the preferences' defaults; raises nothing.
    void init();

    // Page geometry, in twips.
    void setPageSizeId(QPageSize::PageSizeId id);
    void recalcPhysicalPageSize();
    // The open document tells questions its usable height and columns.
    void publishPageFacts() const;
    CSize getPhysicalPageSize() const;
    CSize getUsablePageSize() const;
    // Page coordinates: y is 0 at the paper's top edge and negative below.
    CRect getUsablePageRect() const;
    int getWholePageWrapWidth() const;
    int getHalfPageWrapWidth() const;

    // Setters raise nothing: the caller marks the change with setModifiedFlag.
    void setMargins(CRect const& value);
    void setPageOrientation(QPageLayout::Orientation value);
    void setStartNum(int value);
    void setLayoutTechnique(MLayoutTechnique::Type value);
    void setVersion(int value);
    void setHeading(MHeading const& value);
    void setRevealAnswers(bool value);
    // Only 1 or 2, and only a change: otherwise false and nothing touched.
    bool setNumColumns(int n);
    void resetAllSizeData();

    void setModifiedFlag(bool value);

    // 10 when the document holds no question, otherwise 11.
    int getType() const;

    // Reorganising and regenerating question sets (MDocumentReorganize.cpp).
    void renumberGenerators();
    void scrambleChoices();
    bool scrambleQuestionsWithinSet();
    void setType(int type);
    bool changeGeneratorDirections(MGenerator* set, CString oldText, CString newText, bool dontAsk);
    bool queryForAndMakeChanges(MGenerator* set);
    bool regenerate(bool reportFailures);
    MGenerator* getGeneratorFor(MQuestion* question) const;
    MQuestion* getQuestion(int number) const;
    bool allGeneratorsAreCustomOrReadOnly() const;
    bool allGeneratorsAreCustom() const;
    bool allQuestionsAreOfType(int type) const;
    bool anyQuestionCanChangeToMultipleChoice() const;
    void setAllNumChoices(int n);
    void organizeGenerators();
    void applyVariation(int flags);
    bool scrambleByDirections();
    bool scrambleAll();
    bool scrambleAll(CObList& sets);
    bool consolidateByQuestionSet();
    bool consolidateByQuestionSet(CObList& sets);
    bool regroupByDirections();

    // Spacing, length fitting and question-count scaling (MDocumentLength.cpp).
    // layout lays the whole assignment out again, so that every question's
    // location is current, and returns its length in pages.
    using LayoutPass = std::function<double()>;
    // The same, measuring the assignment with computeLength.
    bool modifyLength(double wanted, bool ask);
    double computeMinLength();
    void respaceWithinEachPage(int n);
    void respaceWithinPage(int page, double fraction);
    // Lays the assignment out again and gives its length in pages.
    LayoutPass assignmentLayout();
    bool modifyLength(double wanted, bool ask, LayoutPass const& layout);
    double computeMinLength(LayoutPass const& layout);
    void respaceWithinEachPage(int n, LayoutPass const& layout);
    void respaceWithinPage(int page, double fraction, LayoutPass const& layout);
    void increaseAllSpaceTrailing(int step);
    void setAllSpaceTrailing(int n);
    int getAllSpaceTrailing() const;
    QList<int> saveSpaceTrailing() const;
    void restoreSpaceTrailing(QList<int> const& saved);
    bool scaleNumQuestions(int total);
    void initScaleSizes(QList<int>& sizes, QList<int>& minimums, QList<int>& maximums,
                        QList<double>& ideals, int& current, int& minimum, int& maximum) const;
    void initScaleSizes(int& current, int& minimum, int& maximum) const;

    // Page rendering, answer keys and hit tests (MDocumentRender.cpp). No
    // layout is stored: every page comes from one pass from the top of
    // page 1 that draws only what lands on it. Pages count from 1.
    MPrintLocator getLocator() const;
    // cursor null: a fresh one; a given cursor is advanced by the pass.
    void renderPage(DvPainter* painter, int page, bool oddOnly, bool answerKey,
                    MPrintLocator* cursor = nullptr, bool noWatermark = false);
    void renderPageToScreen(DvPainter* painter, int page);
    // Only on a printer, a PDF writer or a paint sink; freshPage: the
    // painter's current page is still blank.
    void renderPages(DvPainter* painter, int first, int last, bool oddOnly, bool freshPage);
    void drawWatermark(DvPainter* painter);
    // Pages, with the used part of the last one as the fraction.
    double computeLength(bool answerKey, bool oddOnly);
    // withAssignment false: only the pages after the assignment.
    int getNumPages(MAnswerFormat::Type format, bool withAssignment);
    CRect getHeadingBounds();
    bool didHitHeading(int page, CPoint const& point, CRect* box);
    bool didHitHeading(MOutputLocation const& at, CRect& box);
    bool didHitDirections(int page, CPoint const& point, CRect& box, MGenerator** hit) const;
    bool didHitDirections(MOutputLocation const& at, CRect& box, MGenerator** hit) const;
    bool didHitQuestion(int page, CPoint const& point, CRect& box, MQuestion** hit) const;
    bool didHitQuestion(MOutputLocation const& at, CRect& box, MQuestion** hit) const;
    // The questions last laid out on the page; the list does not own them.
    void getQuestionsByPage(int page, CObList& list) const;
    bool toggleAnswers();
    int countQuestions() const;
    // Sets that hold at least one question.
    int countGenerators() const;
    // Document files, legacy files and read-only sets (MDocumentFile.cpp)
    // Store: writes the whole file; false when nothing could be written.
    // Load: reads a file of any supported version; false with a message.
    virtual bool Serialize(CArchive& ar);
    QByteArray storeData();
    bool loadData(QByteArray& bytes, bool showMessages);
    QByteArray storeDataCompressed();
    bool loadDataCompressed(QByteArray const& bytes, bool showMessages);
    bool SerializeV1V2(CArchive& ar);
    bool saveToBuffer(QByteArray& bytes);
    bool load(QByteArray& bytes);
    // Written through a temporary file: on failure the old file stays.
    bool saveToFile(QString path);
    bool load(QString path);
    QByteArray saveForPellam();
    void convertReadOnlyGeneratorsBackToOriginalForm();
    bool hasAnyReadOnlyGenerators() const;
    CObList* createImportableGeneratorList() const;
    void fromMFCDocument(MMFCDocument& legacy);
    // Shows a loading failure (title, text); by default a warning box. Runs
    // without a user (tests, fuzzing) put their own presenter in its place.
    using WarningPresenter = std::function<void(QString const& title, QString const& text)>;
    static void setWarningPresenter(WarningPresenter presenter);
    static void showWarning(QString const& title, QString const& text);

    // Sets in worksheet order; owned.
    CObList generators;
    QPageSize::PageSizeId pageSizeId = QPageSize::Custom;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Millimetres, portrait sense.
    double paperWidth = -1;
    double paperHeight = -1;
    // Left, top, right and bottom margin, each a positive distance.
    CRect margins;
    MLayoutTechnique::Type layoutTechnique = MLayoutTechnique::Standard;
    int revealAnswers = 0;
    int startNum = 0;
    MHeading heading;
    int numColumns = 0;
    bool modified = false;
    // What the page-setup signal last announced.
    int lastPageSizeId = 0;
    int lastOrientation = 0;
    int assignmentPageCount = 0;
    bool savingForPellam = false;
    dv::Signal<> docChangedSignal;
    dv::Signal<> pageSetupSignal;

private:
    template <class Fn> void eachGenerator(Fn fn) const;
};

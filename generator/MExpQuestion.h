// MExpQuestion: the one concrete question. On top of the base it holds the
// question text, five answer choices (one of them the answer), and the
// graphs and figures that belong to the question. It refuses equal choices,
// shuffles them, and tells when it can only be asked as free response.
#pragma once

#include "generator/MQuestion.h"
#include <QStringList>

#include "output/typesetting/MMathList.h"

class MGraph;
class MLineGraph;
class MMathObject;
class MShape;
class QFont;

class MExpQuestion : public MQuestion
{
    DV_DECLARE_SERIAL(MExpQuestion)

public:
    MExpQuestion();
    MExpQuestion(MExpQuestion const& other);
    MExpQuestion& operator=(MExpQuestion const& other);
    ~MExpQuestion() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    // Also moves the answer to a random place among the choices shown.
    int setNumChoices(int n) override;
    void resetSizeData() override;
    // The spoken text and the four-mode window (MExpQuestionAccess.cpp).
    CString dvAccessibleText() override;
    void displayInAllFourModes() override;
    // The labels of the special options the question uses, in window order.
    QStringList specialOptionsUsed() const;
    bool containsError(int freeResponseOnly) override;
    bool seemsToOnlySupportFreeResponse() const override;
    bool containsExpressionType(int kind) override;
    bool changesWithLineThicknessPreference() override;
    void scrambleChoices(int allowSameAnswer) override;
    CSize DCOutputQuestion(DvPainter* painter, CPoint& point, int measureOnly, int withNumber,
                           int gridChoices) override;
    CSize DCOutputAnswer(DvPainter* painter, CPoint& point, int measureOnly) override;

    void setDefaultValues();
    // Every choice becomes the number 0, the mark of a choice that holds no
    // answer, and the answer index 0.
    void resetChoices();

    MMathList getQuestion() const { return question; }
    void setQuestion(MMathList const& text);
    bool getChoice(int i, MMathList& out) const;
    bool getAnswer(MMathList& out) const;
    void setSpecialFreeResponseAnswer(MMathList const& answer);
    bool useSpecialFreeReponseAnswerForAnswer() const;

    // Each refuses an index outside 0 to 4; they differ in how the new
    // choice is compared with the earlier ones.
    bool setChoice(int i, MMathObject const& choice, int isAnswer);
    bool setChoice(int i, MMathList const& choice, int isAnswer);
    bool setChoice2(int i, MMathObject const& choice, int isAnswer);
    bool setChoice2(int i, MMathList const& choice, int isAnswer);
    bool setChoiceWithShape(int i, MMathList const& choice, int isAnswer);
    bool setChoice3(int i, MMathList const& choice, int isAnswer);
    bool setChoice4(int i, MMathList const& choice, int isAnswer);

    void setWorkGraph(MGraph const& graph);
    void setWorkLineGraph(MLineGraph const& line);
    void setSupplementaryGraph(MGraph const& graph);
    void setWorkShape(MShape const& shape);
    void setWorkShape(MShape* shape);
    void setAnswerShape(MShape const& shape);
    void setAnswerShape(MShape* shape);
    void setMultipleChoiceShape(MShape const& shape);
    void setMultipleChoiceShape(MShape* shape);
    void doAlwaysShowWorkShape(int on) { alwaysShowWorkShape = on; }
    void doShowAnswerWithWorkShape(int on) { showAnswerWithWorkShape = on; }

    bool ansHasGraph() const { return getAnsGraphIndex() >= 0; }
    int getAnsGraphIndex() const;
    bool ansHasLineGraph() const { return getAnsLineGraphIndex() >= 0; }
    int getAnsLineGraphIndex() const;

    // Some two of the first n choices (n -1: maxNumChoices) have equal
    // decimal values.
    bool hasEquivalentChoices(int n) const;
    bool containsIllegalExpression() const;

    // Choice layout (MExpQuestionDraw.cpp). xs and ys hold five baseline
    // starts; size receives the block's width and height.
    bool choicesCanUseOneRow(DvPainter* painter, CPoint const& start, int width, int* xs,
                             int* ys, CSize& size, int force);
    bool choicesCanSqueeze(DvPainter* painter, CPoint const& start, int width, int* xs, int* ys,
                           CSize& size, int force);
    // first choices in row 1, second in row 2, the rest in row 3.
    bool tryChoicesArrangement(int first, int second, CPoint const& start, int width,
                               MTextSize const* sizes, int* xs, int* ys, CSize& size, int force);
    void PDOutputChoicesAtPoints(DvPainter* painter, QFont* font, MTextSize const& markSize,
                                 CPoint& point, int& right, int const* xs, int const* ys,
                                 CSize const& size, int countWidth, int measureOnly);
    // Lowers the number of choices of a question too tall for the open
    // document's page; the answer always stays.
    void removeChoicesToFitPageHeight();
    void removeChoicesToFitPageHeight(int usablePageHeight);
    bool choicesArentTooWide(int limit);
    int currentMinimumQuestionWidth() const;
    // The free-response answer in the answer colour.
    MMathList getAnsWithRedGraphs() const;

    bool canManualEdit() const;
    CString getManualEditFormatQuestion() const;
    CString getManualEditFormatChoice(int i) const;
    void dumpChoices() {}

    MMathList question;
    MMathList choices[5];
    MGraph* workGraph = nullptr;
    MLineGraph* workLineGraph = nullptr;
    MGraph* supplementaryGraph = nullptr;
    MShape* workShape = nullptr;
    int alwaysShowWorkShape = 0;
    MShape* answerShape = nullptr;
    MShape* multipleChoiceShape = nullptr;
    MMathList specialFreeResponseAnswer;
    int showAnswerWithWorkShape = 0;
    int answerIndex = 0;
    bool omitChoices = false;

private:
    enum class Test { Equal, Signature, Shape, None };
    // trimToPage: setting the fifth choice may lower the choice count.
    bool acceptChoice(int i, MMathList const& choice, int isAnswer, Test test,
                      bool trimToPage = true);
    void measureChoices(DvPainter* painter, QFont const& font, MTextSize* sizes);
    // Label and choice (or "None of these"); draws unless measureOnly.
    MTextSize outputChoice(DvPainter* painter, QFont const& font, int i, CPoint at,
                           int measureOnly);
    void deleteAttachments();
    // Choices taking part in shuffles and checks: never past the fifth.
    int shownChoices() const;
    int answerObjectIndex(int kind) const;
};

// True for a choice that holds the 0 resetChoices writes: no answer was
// given for it.
bool isPlaceholderChoice(MMathList const& choice);

extern CRuntimeClass runtimeclassMExpQuestion;

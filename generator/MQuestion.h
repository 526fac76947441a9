// MQuestion: the part of a generated question that does not depend on what it
// shows: its type, number, choice count and letters, the "None of these"
// slot, the space under it, its seven-integer identifier, where it was last
// drawn and when it was last edited by hand. Subclasses supply the content
// and the drawing.
#pragma once

#include <QDateTime>

#include "document/MOutputLocation.h"
#include "foundation/CObject.h"
#include "foundation/CString.h"
#include "output/painting/MPrintable.h"

class CArchive;
class DvPainter;
class QByteArray;

class MQuestion : public CObject, public MPrintable
{
public:
    enum Type { MultipleChoice = 8, FreeResponse = 9, NotSet = 10 };
    enum ModificationStatus { EditedByHand = 0, AsGenerated = 1, Undetermined = 2 };

    MQuestion();
    // Everything but the location's page; the cached size only when valid.
    MQuestion(MQuestion const& other);
    MQuestion& operator=(MQuestion const& other);
    ~MQuestion() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    virtual CString dvAccessibleText();
    // The new count, or 0 when n lies outside 2 to 5.
    virtual int setNumChoices(int n);
    virtual void displayInAllFourModes();
    virtual void resetSizeData();
    virtual bool containsError(int freeResponseOnly) = 0;
    virtual bool seemsToOnlySupportFreeResponse() const = 0;
    virtual bool containsExpressionType(int kind);
    virtual bool changesWithLineThicknessPreference();
    virtual void scrambleChoices(int allowSameAnswer) = 0;
    // Measures (measureOnly set) or draws the question hanging below point.
    virtual CSize DCOutputQuestion(DvPainter* painter, CPoint& point, int measureOnly,
                                   int withNumber, int gridChoices) = 0;
    // The question's entry in the answer key.
    virtual CSize DCOutputAnswer(DvPainter* painter, CPoint& point, int measureOnly) = 0;
    // Without number, free choice layout; the question hangs below its point.
    MTextSize PDOutput(DvPainter* painter, CPoint& point, int measureOnly) override;
    virtual void collectStrings();

    void setDefaultValues();

    // Equal exactly when the seven identifier integers are.
    bool operator==(MQuestion const& other) const;
    bool operator!=(MQuestion const& other) const { return !(*this == other); }

    bool setMaxNumChoices(int n);
    bool setSpaceTrailing(int n);
    void increaseSpaceTrailing(int step);
    bool setQuestionNum(int n);
    bool setType(int t);
    // As setType, but only free response for a question without real choices.
    bool safeSetType(int t);
    void setChoiceLetters(char const* five);
    void getChoiceLetters(char* five) const;
    void setID(int type, int p1, int p2, int p3, int p4, int p5, int p6);
    void setLastModifiedDateTime(QDateTime const& when);
    void useNoneOfTheseIndex();
    void captureGlobalPreferences();

    bool canChangeToMultipleChoice() const;
    bool didHit(int page, CPoint const& point, CRect& rect) const;
    // The box the numbered question's ink covers at zoom percent, in device
    // pixels relative to the drawing origin.
    CRect getTrueOutputRect(int zoom, bool gridChoices);
    // The numbered question as SVG, cropped to its drawing plus margin.
    QByteArray dvSvgBytesNumbered(int margin);

    int spaceTrailing;
    int questionNum;
    int numbered;
    int type;
    int numChoices;
    int maxNumChoices;
    int choiceIsNoneOfThese;
    int allowChoiceIsNoneOfThese;
    char choiceLetters[5];
    CString label;
    int showAnswer;
    int showLabel;
    int sizeValid;
    MOutputLocation location;
    int modificationStatus;
    QDateTime lastModifiedDateTime;
    int preferenceUnits = 0;
    int preferenceVariablePreference = 0;
    int id[7];

private:
    void copyBaseFrom(MQuestion const& other);
};

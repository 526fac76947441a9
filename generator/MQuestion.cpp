#include "generator/MQuestion.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstring>

#include "app/MGlobalObject.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "foundation/MSerializeHelper.h"
#include "helpers/problems/RandomSource.h"
#include "output/painting/DvPainter.h"
#include "output/painting/DvSvgEmitter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/RasterTools.h"

namespace {

constexpr unsigned kQuestionVersion = 4;

} // namespace

MQuestion::MQuestion()
{
    setDefaultValues();
}

MQuestion::MQuestion(MQuestion const& other) : CObject(), MPrintable(other)
{
    setDefaultValues();
    copyBaseFrom(other);
}

MQuestion& MQuestion::operator=(MQuestion const& other)
{
    if (this != &other)
        copyBaseFrom(other);
    return *this;
}

MQuestion::~MQuestion() = default;

void MQuestion::copyBaseFrom(MQuestion const& other)
{
    spaceTrailing = other.spaceTrailing;
    questionNum = other.questionNum;
    numbered = other.numbered;
    type = other.type;
    numChoices = other.numChoices;
    maxNumChoices = other.maxNumChoices;
    choiceIsNoneOfThese = other.choiceIsNoneOfThese;
    allowChoiceIsNoneOfThese = other.allowChoiceIsNoneOfThese;
    std::memcpy(choiceLetters, other.choiceLetters, sizeof choiceLetters);
    label = other.label;
    showAnswer = other.showAnswer;
    showLabel = other.showLabel;
    // The page stays: it says where this object was placed, not the source.
    location.point = other.location.point;
    location.size = other.sizeValid ? other.location.size : CSize();
    sizeValid = other.sizeValid;
    modificationStatus = other.modificationStatus;
    lastModifiedDateTime = other.lastModifiedDateTime;
    preferenceUnits = other.preferenceUnits;
    preferenceVariablePreference = other.preferenceVariablePreference;
    std::memcpy(id, other.id, sizeof id);
}

void MQuestion::setDefaultValues()
{
    spaceTrailing = 480;
    questionNum = 0;
    numbered = 1;
    type = NotSet;
    numChoices = 4;
    maxNumChoices = 5;
    choiceIsNoneOfThese = -1;
    allowChoiceIsNoneOfThese = 1;
    std::memcpy(choiceLetters, "ABCDE", 5);
    label = CString();
    showAnswer = 0;
    showLabel = 0;
    sizeValid = 0;
    location.point = CPoint();
    location.size = CSize();
    modificationStatus = AsGenerated;
    lastModifiedDateTime = QDateTime();
    preferenceUnits = 0;
    preferenceVariablePreference = 0;
    std::fill(std::begin(id), std::end(id), 0);
}

void MQuestion::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kQuestionVersion << spaceTrailing << questionNum << type << numChoices;
        for (char c : choiceLetters)
            ar << static_cast<unsigned char>(c);
        ar << label << showAnswer << showLabel;
        for (int v : id)
            ar << v;
        ar << maxNumChoices << numbered;
        MSerializeHelper helper;
        helper.addValue("choiceIsNoneOfThese", choiceIsNoneOfThese);
        helper.addValue("lastModifiedDateTime", lastModifiedDateTime);
        helper.addValue("allowChoiceIsNoneOfThese", allowChoiceIsNoneOfThese);
        helper.addValue("modificationStatus", modificationStatus);
        helper.addValue("preferenceUnits", preferenceUnits);
        helper.addValue("preferenceVariablePreference", preferenceVariablePreference);
        helper.store(ar);
        return;
    }

    unsigned version = 0;
    ar >> version;
    if (version > kQuestionVersion)
        throwLoadingFutureVersionException();
    ar >> spaceTrailing >> questionNum >> type >> numChoices;
    for (char& c : choiceLetters) {
        unsigned char b = 0;
        ar >> b;
        c = char(b);
    }
    ar >> label >> showAnswer >> showLabel;
    for (int& v : id)
        ar >> v;

    if (version <= 1) {
        maxNumChoices = 5;
        numbered = 1;
    } else if (version == 2) {
        ar >> maxNumChoices;
        numbered = 1;
    } else {
        ar >> maxNumChoices >> numbered;
    }
    if (version < 4) {
        choiceIsNoneOfThese = -1;
        lastModifiedDateTime = QDateTime();
        allowChoiceIsNoneOfThese = 1;
        modificationStatus = Undetermined;
        return;
    }

    MSerializeHelper helper;
    helper.load(ar);
    helper.getValue("choiceIsNoneOfThese", choiceIsNoneOfThese);
    helper.getValue("lastModifiedDateTime", lastModifiedDateTime);
    helper.getValue("allowChoiceIsNoneOfThese", allowChoiceIsNoneOfThese);
    int status = Undetermined;
    helper.getValue("modificationStatus", status);
    if (status == EditedByHand || !lastModifiedDateTime.isNull())
        modificationStatus = EditedByHand;
    else
        modificationStatus = status == AsGenerated ? AsGenerated : Undetermined;
    preferenceUnits = 0;
    preferenceVariablePreference = 0;
    helper.getValue("preferenceUnits", preferenceUnits);
    helper.getValue("preferenceVariablePreference", preferenceVariablePreference);
}

void MQuestion::AssertValid() const {}

CString MQuestion::dvAccessibleText()
{
    return CString();
}

int MQuestion::setNumChoices(int n)
{
    if (n < 2 || n > 5)
        return 0;
    // A damaged record may hold any bound; the count stays within 2 to 5.
    numChoices = std::min(n, std::clamp(maxNumChoices, 2, 5));
    sizeValid = 0;
    return numChoices;
}

void MQuestion::resetSizeData()
{
    sizeValid = 0;
}

bool MQuestion::containsExpressionType(int)
{
    return false;
}

bool MQuestion::changesWithLineThicknessPreference()
{
    return false;
}

MTextSize MQuestion::PDOutput(DvPainter* painter, CPoint& point, int measureOnly)
{
    CSize const s = DCOutputQuestion(painter, point, measureOnly, 0, 0);
    return MTextSize(s.cx, s.cy, s.cy);
}

void MQuestion::collectStrings() {}

bool MQuestion::operator==(MQuestion const& other) const
{
    return std::equal(std::begin(id), std::end(id), std::begin(other.id));
}

bool MQuestion::setMaxNumChoices(int n)
{
    if (n < 2 || n > 5)
        return false;
    maxNumChoices = n;
    return true;
}

bool MQuestion::setSpaceTrailing(int n)
{
    spaceTrailing = n;
    sizeValid = 0;
    return true;
}

void MQuestion::increaseSpaceTrailing(int step)
{
    spaceTrailing = std::max(0, spaceTrailing + step);
    sizeValid = 0;
}

bool MQuestion::setQuestionNum(int n)
{
    if (n <= 0)
        return false;
    if (n != questionNum) {
        questionNum = n;
        sizeValid = 0;
    }
    return true;
}

bool MQuestion::setType(int t)
{
    if (t < MultipleChoice || t > NotSet)
        return false;
    if (t != type) {
        type = t;
        sizeValid = 0;
    }
    return true;
}

bool MQuestion::safeSetType(int t)
{
    if (t != FreeResponse && seemsToOnlySupportFreeResponse())
        return false;
    return setType(t);
}

void MQuestion::setChoiceLetters(char const* five)
{
    std::memcpy(choiceLetters, five, sizeof choiceLetters);
}

void MQuestion::getChoiceLetters(char* five) const
{
    std::memcpy(five, choiceLetters, sizeof choiceLetters);
}

void MQuestion::setID(int t, int p1, int p2, int p3, int p4, int p5, int p6)
{
    int const values[7] = {t, p1, p2, p3, p4, p5, p6};
    std::copy(std::begin(values), std::end(values), std::begin(id));
}

void MQuestion::setLastModifiedDateTime(QDateTime const& when)
{
    lastModifiedDateTime = when;
    modificationStatus = EditedByHand;
}

void MQuestion::useNoneOfTheseIndex()
{
    if (allowChoiceIsNoneOfThese && maxNumChoices >= 3)
        choiceIsNoneOfThese = getRandom(0, numChoices - 1, 0);
}

void MQuestion::captureGlobalPreferences()
{
    preferenceUnits = g.m_prefs.m_units;
    preferenceVariablePreference = g.m_prefs.m_variablePreference;
}

bool MQuestion::canChangeToMultipleChoice() const
{
    return type == FreeResponse && !seemsToOnlySupportFreeResponse();
}

bool MQuestion::didHit(int page, CPoint const& point, CRect& rect) const
{
    if (!location.didHit(page, point))
        return false;
    rect = location.getRect();
    return true;
}

CRect MQuestion::getTrueOutputRect(int zoom, bool gridChoices)
{
    double const scale = zoom / 100.0;
    CSize total;
    {
        DvPainter measure{DvPainter::MeasureTag{}};
        prepareOutputPD(&measure, 0, scale);
        CPoint origin(0, 0);
        CSize const q = DCOutputQuestion(&measure, origin, 1, 1, gridChoices);
        origin = CPoint(0, 0);
        CSize const a = DCOutputAnswer(&measure, origin, 1);
        total = CSize(q.cx + a.cx, q.cy + a.cy);
        LPtoDP(&measure, total);
    }

    int const m = zoom / 2;
    QImage image(std::max(1, total.cx + 2 * m), std::max(1, total.cy + 2 * m),
                 QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    int drawnHeight = 0;
    {
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, scale);
        CPoint start(m, m);
        DPtoLP(&painter, start);
        CSize drawn = DCOutputQuestion(&painter, start, 0, 1, gridChoices);
        LPtoDP(&painter, drawn);
        drawnHeight = drawn.cy;
    }

    int top = 0, bottom = 0, left = 0, right = 0;
    getGapsInBitmap(&image, top, bottom, left, right, 0xFFFFFFFFu);
    CRect r(left - m, top - m, image.width() - right - m, image.height() - bottom - m);
    if (drawnHeight >= r.bottom - r.top + 1)
        r.bottom = r.top + drawnHeight + 1;
    return r;
}

QByteArray MQuestion::dvSvgBytesNumbered(int margin)
{
    DvSvgEmitter emitter;
    emitter.begin(1, 1);
    {
        DvPainter painter(&emitter, 1, 1);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, 0);
        DCOutputQuestion(&painter, origin, 0, 1, 0);
    }
    return emitter.endCropped(margin);
}

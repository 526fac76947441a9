// How a question lays itself out and draws itself. One routine does both, so
// that the size the page layout uses is exactly the size drawn. Coordinates
// are twips with y growing upward; a question hangs below its point.
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <algorithm>

#include "generator/MExpQuestion.h"
#include "generator/MQuestionPage.h"
#include "geometry/graphs/MGraph.h"
#include "geometry/graphs/MLineGraph.h"
#include "geometry/shapes/MShape.h"
#include "math/numbers/MMathObject.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MathMarks.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

constexpr int kRightMargin = 576;
constexpr int kChoiceIndent = 200;
constexpr int kChoiceGap = 720;
constexpr int kChoiceRowGap = 20;
constexpr int kGraphIndent = 200;
constexpr int kFigureIndent = 100;
constexpr int kGapAbovePicture = 140;
constexpr int kGapAboveNumberLine = 240;
constexpr int kMinimumKeyWidth = 2232;
constexpr int kKeyPadding = 360;
// A record may hold any space under a question; more than the logical
// window (100 inches) would only overflow the layout.
constexpr int kMaxSpaceTrailing = 144000;

QString const kAnswerMark = QStringLiteral("*");
QString const kNoneOfThese = QStringLiteral("None of these");

QColor answerColor()
{
    return QColor(255, 10, 10);
}

QString choiceLabel(char letter)
{
    return QString::asprintf("%c)  ", letter);
}

// Swaps the painter's pen colour for the answer colour while it lives.
class AnswerPen
{
public:
    explicit AnswerPen(DvPainter* painter) : m_painter(painter), m_old(painter->pen())
    {
        QPen red = m_old;
        red.setColor(answerColor());
        painter->setPen(red);
    }
    ~AnswerPen() { m_painter->setPen(m_old); }
    AnswerPen(AnswerPen const&) = delete;
    AnswerPen& operator=(AnswerPen const&) = delete;

private:
    DvPainter* m_painter;
    QPen m_old;
};

// The work shape with the answer shape (if any) added: its size is the
// figure's whether or not the answer shows, so showing it moves nothing.
MShape combinedShape(MShape const& work, MShape const* answer)
{
    MShape combined;
    combined.addElement(work);
    if (answer)
        combined.addElement(*answer);
    return combined;
}

template <class T>
T const* answerObject(MMathList const& answer, int index)
{
    return index >= 0 ? static_cast<T const*>(answer[index]->getObject()) : nullptr;
}

} // namespace

int MExpQuestion::currentMinimumQuestionWidth() const
{
    return MQuestionPage::numColumns() == 1 ? 10080 : 4320;
}

MTextSize MExpQuestion::outputChoice(DvPainter* painter, QFont const& font, int i, CPoint at,
                                     int measureOnly)
{
    MTextSize size = appendToPD(painter, font, choiceLabel(choiceLetters[i]), at, measureOnly);
    if (i == choiceIsNoneOfThese)
        size += appendToPD(painter, font, kNoneOfThese, at, measureOnly);
    else
        size += choices[i].PDOutput(painter, at, measureOnly);
    return size;
}

void MExpQuestion::measureChoices(DvPainter* painter, QFont const& font, MTextSize* sizes)
{
    int const n = shownChoices();
    for (int i = 0; i < 5; ++i)
        sizes[i] = i < n ? outputChoice(painter, font, i, CPoint(), 1) : MTextSize();
}

CSize MExpQuestion::DCOutputQuestion(DvPainter* painter, CPoint& point, int measureOnly,
                                     int withNumber, int gridChoices)
{
    // The cache holds the size the page layout asks for; other modes (no
    // number, no choices, forced grid) are measured afresh so that one of
    // them can never leave its size behind for the pages.
    bool const cacheable = !gridChoices && withNumber && !omitChoices;
    if (cacheable && measureOnly && sizeValid)
        return location.size;

    QFont font = *setBaseFont();
    int const space = std::clamp(spaceTrailing, 0, kMaxSpaceTrailing);
    int const L = point.x;
    int const T = point.y;
    CPoint D = point;
    int R = L;
    int const W = currentMinimumQuestionWidth();
    int const g = getLineHeight(&font);
    CPoint scratch = point;
    MTextSize const markSize = appendToPD(painter, font, kAnswerMark, scratch, 1);

    QString prefix;
    if (withNumber && numbered)
        prefix = QString::asprintf("%i)  ", questionNum);
    if (showLabel)
        prefix += QString(label);

    // The question line.
    MTextSize H;
    if (!prefix.isEmpty()) {
        CPoint m = D;
        H = appendToPD(painter, font, prefix, m, 1);
    }
    {
        CPoint m = D;
        H += question.PDOutput(painter, m, 1);
    }
    D.y -= H.ascent();
    if (!measureOnly) {
        CPoint at = D;
        if (!prefix.isEmpty())
            appendToPD(painter, font, prefix, at, 0);
        question.PDOutput(painter, at, 0);
    }
    R = std::max(R, L + int(H.width()));

    MMathList const* answer = answerIndex >= 0 && answerIndex < 5 ? &choices[answerIndex] : nullptr;
    MGraph const* answerGraph = answer ? answerObject<MGraph>(*answer, getAnsGraphIndex()) : nullptr;
    MLineGraph const* answerLine =
        answer ? answerObject<MLineGraph>(*answer, getAnsLineGraphIndex()) : nullptr;

    if (type == FreeResponse && workGraph) {
        CPoint m = D;
        CSize const G = workGraph->PDOutputGraph(painter, m, 1);
        if (!measureOnly) {
            CPoint at(L + kGraphIndent, D.y - int(H.descent()) - kGapAbovePicture);
            MGraph const* features = showAnswer ? (answerGraph ? answerGraph : supplementaryGraph)
                                                : nullptr;
            if (features) {
                MGraph shown(*workGraph);
                shown.copyFeatures(*features);
                shown.makeFeaturesRed();
                shown.PDOutputGraph(painter, at, 0);
            } else {
                workGraph->PDOutputGraph(painter, at, 0);
            }
        }
        D.y -= G.cy + kGapAbovePicture;
        R = std::max(R, L + G.cx);
    }

    if (type == FreeResponse && workLineGraph) {
        CPoint m = D;
        MTextSize const N = workLineGraph->PDOutputGraph(painter, m, 1);
        if (!measureOnly) {
            CPoint at(L + kGraphIndent, D.y - int(H.descent()) - kGapAboveNumberLine);
            if (showAnswer && answerLine) {
                MLineGraph shown(*workLineGraph);
                shown.copyIntervals(*answerLine);
                shown.setColorMode(2);
                shown.PDOutputGraph(painter, at, 0);
            } else {
                workLineGraph->PDOutputGraph(painter, at, 0);
            }
        }
        D.y -= int(N.height()) + kGapAboveNumberLine;
        R = std::max(R, L + int(N.width()));
    }

    if (workShape && (type == FreeResponse || (alwaysShowWorkShape && !multipleChoiceShape))) {
        MShape combined = combinedShape(*workShape, answerShape);
        CSize const S = combined.getSize();
        if (!measureOnly) {
            CPoint at(L + kFigureIndent, D.y - int(H.descent()) - kGapAbovePicture);
            if (showAnswer) {
                combined.PDOutput(painter, static_cast<CPoint const&>(at), 0);
            } else {
                // Where the work shape sits inside the combined figure.
                int wl = 0, wr = 0, wb = 0, wt = 0, al = 0, ar = 0, ab = 0, atop = 0;
                if (answerShape && workShape->getOutputExtents(CPoint(), wl, wr, wb, wt, 0)
                    && answerShape->getOutputExtents(CPoint(), al, ar, ab, atop, 0)) {
                    at.x += std::max(0, wl - al);
                    at.y += std::min(0, wt - atop);
                }
                workShape->PDOutput(painter, static_cast<CPoint const&>(at), 0);
            }
        }
        D.y -= S.cy + kGapAbovePicture;
        R = std::max(R, L + S.cx);
    }

    if (type == MultipleChoice && multipleChoiceShape) {
        CSize const S = multipleChoiceShape->getSize();
        if (!measureOnly) {
            CPoint const at(L + kFigureIndent, D.y - int(H.descent()) - kGapAbovePicture);
            multipleChoiceShape->PDOutput(painter, at, 0);
        }
        D.y -= S.cy + kGapAbovePicture;
        R = std::max(R, L + S.cx);
    }

    // A shown free-response answer never changes the size.
    bool const picturesShowAnswer = (workGraph && ansHasGraph())
                                    || (workLineGraph && ansHasLineGraph())
                                    || (workShape && answerShape && !showAnswerWithWorkShape);
    if (type == FreeResponse && !measureOnly && showAnswer && numbered && !picturesShowAnswer) {
        MMathList A = getAnsWithRedGraphs();
        CPoint m = D;
        MTextSize const As = A.PDOutput(painter, m, 1);
        AnswerPen red(painter);
        if (As.height() < space) {
            int const drop = int(H.descent() + As.ascent())
                             + std::min(g, int(space - As.height()) / 3);
            CPoint at(L + 3 * g, D.y - drop);
            A.PDOutput(painter, at, 0);
        } else {
            CPoint at(L + g + int(H.width()), D.y);
            A.PDOutput(painter, at, 0);
        }
    }

    D.y -= int(H.descent());

    if (type == MultipleChoice && !omitChoices) {
        D.y -= g / 2;
        int const B = std::max(R - L, W - kRightMargin);
        D.x = L + kChoiceIndent;
        int xs[5] = {};
        int ys[5] = {};
        CSize block;
        if (!gridChoices && choicesCanUseOneRow(painter, D, B, xs, ys, block, 0)) {
            PDOutputChoicesAtPoints(painter, &font, markSize, D, R, xs, ys, block, 0, measureOnly);
        } else if (choicesCanSqueeze(painter, D, B, xs, ys, block, gridChoices)) {
            PDOutputChoicesAtPoints(painter, &font, markSize, D, R, xs, ys, block, gridChoices,
                                    measureOnly);
        } else {
            int const n = shownChoices();
            for (int i = 0; i < n; ++i) {
                D.x = L + kChoiceIndent;
                MTextSize const C = outputChoice(painter, font, i, D, 1);
                D.y -= int(C.ascent());
                if (!measureOnly) {
                    if (showAnswer && i == answerIndex) {
                        AnswerPen red(painter);
                        CPoint mark(D.x - int(markSize.width()), D.y);
                        appendToPD(painter, font, kAnswerMark, mark, 0);
                    }
                    outputChoice(painter, font, i, D, 0);
                }
                D.y -= int(C.descent()) + kChoiceRowGap;
                R = std::max(R, L + kChoiceIndent + int(C.width()));
            }
        }
    }

    D.y -= space;

    CSize const size(std::max(R - L + kRightMargin, W), T - D.y);
    if (!cacheable)
        return size;
    // A redraw never changes a question's layout size.
    if (sizeValid)
        return location.size;
    location.size = size;
    sizeValid = 1;
    return size;
}

bool MExpQuestion::choicesCanUseOneRow(DvPainter* painter, CPoint const& start, int width,
                                       int* xs, int* ys, CSize& size, int force)
{
    MTextSize sizes[5];
    measureChoices(painter, *setBaseFont(), sizes);
    int const n = shownChoices();
    MTextSize row;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            row += MTextSize(kChoiceGap, 0, 0);
        row += sizes[i];
    }
    if (!force && row.width() > width)
        return false;
    size = CSize(int(row.width()), int(row.height()));
    xs[0] = start.x;
    for (int k = 0; k < 5; ++k) {
        ys[k] = start.y - int(row.ascent());
        if (k < 4)
            xs[k + 1] = xs[k] + int(sizes[k].width()) + kChoiceGap;
    }
    return true;
}

bool MExpQuestion::choicesCanSqueeze(DvPainter* painter, CPoint const& start, int width, int* xs,
                                     int* ys, CSize& size, int force)
{
    MTextSize sizes[5];
    measureChoices(painter, *setBaseFont(), sizes);
    if (force) {
        tryChoicesArrangement(2, 2, start, width, sizes, xs, ys, size, 1);
        return true;
    }
    if (numChoices == 4)
        return tryChoicesArrangement(2, 2, start, width, sizes, xs, ys, size, 0);

    CSize twoTwo;
    CSize threeTwo;
    bool const fits22 = tryChoicesArrangement(2, 2, start, width, sizes, xs, ys, twoTwo, 0);
    bool const fits32 = tryChoicesArrangement(3, 2, start, width, sizes, xs, ys, threeTwo, 0);
    // Ties in height go to 2-2.
    if (fits22 && (!fits32 || twoTwo.cy <= threeTwo.cy))
        return tryChoicesArrangement(2, 2, start, width, sizes, xs, ys, size, 0);
    if (fits32 && (!fits22 || threeTwo.cy <= twoTwo.cy))
        return tryChoicesArrangement(3, 2, start, width, sizes, xs, ys, size, 0);
    return false;
}

bool MExpQuestion::tryChoicesArrangement(int first, int second, CPoint const& start, int width,
                                         MTextSize const* sizes, int* xs, int* ys, CSize& size,
                                         int force)
{
    // Slot ranges [begin, end) of the three rows.
    int const bounds[4] = {0, std::min(first, 5), std::min(first + second, 5),
                           first + second <= 4 ? 5 : std::min(first + second, 5)};
    MTextSize rows[3];
    int columns[4] = {};
    for (int r = 0; r < 3; ++r) {
        for (int i = bounds[r]; i < bounds[r + 1]; ++i) {
            rows[r] += sizes[i];
            int const c = i - bounds[r];
            if (c < 4)
                columns[c] = std::max(columns[c], int(sizes[i].width()));
        }
    }

    int total = columns[0];
    for (int c = 1; c < 4; ++c) {
        if (columns[c] > 0)
            total += columns[c] + kChoiceGap;
    }
    size.cx = total;
    if (!force && total > width)
        return false;
    int height = int(rows[0].height());
    for (int r = 1; r < 3; ++r) {
        if (rows[r].height() > 0)
            height += int(rows[r].height()) + kChoiceRowGap;
    }
    size.cy = height;

    int columnStart[4] = {start.x};
    for (int c = 1; c < 4; ++c)
        columnStart[c] = columnStart[c - 1] + columns[c - 1] + kChoiceGap;
    int y = start.y - int(rows[0].ascent());
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            y -= int(rows[r - 1].descent()) + kChoiceRowGap + int(rows[r].ascent());
        for (int i = bounds[r]; i < bounds[r + 1]; ++i) {
            xs[i] = columnStart[std::min(i - bounds[r], 3)];
            ys[i] = y;
        }
    }
    return true;
}

void MExpQuestion::PDOutputChoicesAtPoints(DvPainter* painter, QFont* font,
                                           MTextSize const& markSize, CPoint& point, int& right,
                                           int const* xs, int const* ys, CSize const& size,
                                           int countWidth, int measureOnly)
{
    point.y -= size.cy;
    if (countWidth)
        right = std::max(right, point.x + size.cx);
    if (measureOnly)
        return;
    int const n = shownChoices();
    for (int i = 0; i < n; ++i) {
        outputChoice(painter, *font, i, CPoint(xs[i], ys[i]), 0);
        if (showAnswer && i == answerIndex) {
            AnswerPen red(painter);
            CPoint mark(xs[i] - int(markSize.width()), ys[i]);
            appendToPD(painter, *font, kAnswerMark, mark, 0);
        }
    }
}

MMathList MExpQuestion::getAnsWithRedGraphs() const
{
    MMathList red;
    if (useSpecialFreeReponseAnswerForAnswer())
        red = specialFreeResponseAnswer;
    else
        getAnswer(red);
    red.changeToRed();
    return red;
}

CSize MExpQuestion::DCOutputAnswer(DvPainter* painter, CPoint& point, int measureOnly)
{
    QFont const font = *setBaseFont();
    QString text;
    MMathList* list = nullptr;
    char const letter = answerIndex >= 0 && answerIndex < 5 ? choiceLetters[answerIndex] : '?';
    if (!numbered) {
        text = QStringLiteral("***");
    } else if (type == MultipleChoice) {
        text = QString::asprintf("%i)  %c", questionNum, letter);
    } else if (type == FreeResponse) {
        text = QString::asprintf("%i)  ", questionNum);
        if (specialFreeResponseAnswer.count() > 0 && multipleChoiceShape)
            list = &specialFreeResponseAnswer;
        else if (answerIndex >= 0 && answerIndex < 5)
            list = &choices[answerIndex];
    }

    CPoint P = point;
    MTextSize E;
    {
        CPoint m = P;
        if (!text.isEmpty())
            E = appendToPD(painter, font, text, m, 1);
        if (list)
            E += list->PDOutput(painter, m, 1);
    }
    P.y -= int(E.ascent());
    if (!measureOnly) {
        if (!text.isEmpty())
            appendToPD(painter, font, text, P, 0);
        if (list)
            list->PDOutput(painter, P, 0);
    } else {
        P.x += int(E.width());
    }
    P.y -= int(E.descent());
    return CSize(std::max(P.x - point.x, kMinimumKeyWidth) + kKeyPadding, point.y - P.y);
}

void MExpQuestion::removeChoicesToFitPageHeight()
{
    removeChoicesToFitPageHeight(MQuestionPage::usablePageHeight());
}

void MExpQuestion::removeChoicesToFitPageHeight(int usablePageHeight)
{
    // Pictures make their own room; without a known page nothing is trimmed.
    if (workGraph || workLineGraph || supplementaryGraph || multipleChoiceShape)
        return;
    int const P = usablePageHeight;
    if (P <= 0)
        return;

    long const questionHeight = question.getSize().height();
    long h = questionHeight + 85;
    if (workShape && alwaysShowWorkShape)
        h = questionHeight + combinedShape(*workShape, answerShape).getSize().cy + 225;

    MMathList labelList{MMathObject("A)")};
    MMathList noneList{MMathObject(CString(kNoneOfThese))};
    MTextSize const labelSize = labelList.getSize();
    int const last = std::clamp(maxNumChoices, 0, 5);
    for (int k = 0; k < last; ++k) {
        MTextSize const c =
            labelSize + (k == choiceIsNoneOfThese ? noneList.getSize() : choices[k].getSize());
        h += k == 0 ? c.height() : c.height() + kChoiceRowGap;
        if (k >= 2 && answerIndex < k && h >= P) {
            setMaxNumChoices(k);
            if (numChoices > k)
                setNumChoices(k);
            sizeValid = 0;
            break;
        }
    }
    if (type == MultipleChoice && h <= P && spaceTrailing > P - h)
        spaceTrailing = int(P - h);
}

bool MExpQuestion::choicesArentTooWide(int limit)
{
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    int xs[5] = {};
    int ys[5] = {};
    CSize size;
    choicesCanSqueeze(&measure, CPoint(0, 0), 50000, xs, ys, size, 1);
    return size.cx < limit;
}

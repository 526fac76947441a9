// How a question set places itself on the pages of a worksheet: its bold
// directions above its questions, each question in the columns its width
// allows, and the answers on the answer pages. A one-question set may share
// a row with its neighbours as one narrow block (the tight layout). Every
// part is laid out on every pass; only the parts on the page asked for are
// drawn, so any page comes out as in one pass from the top.
#include "generator/MGenerator.h"

#include <algorithm>

#include "app/MGlobalObject.h"
#include "document/MPrintLocator.h"
#include "generator/MQuestion.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MTextSize.h"

namespace {

// Space under a directions block.
constexpr int kDirectionsGap = 200;
// Directions wrap at this share of the width they may use.
constexpr int kWrapNumerator = 35;
constexpr int kWrapDenominator = 40;
constexpr long kBold = 700;

// Placement kinds of the page cursor.
constexpr int kFitToWidth = 0;
constexpr int kFullWidth = 1;

bool onPage(MPrintLocator const& cursor, int page)
{
    return page == 0 || cursor.getPosPage(0) == page;
}

// A cursor standing at the top of an empty page: moving on cannot make
// anything fit better there.
bool atTopOfEmptyPage(MPrintLocator const& cursor)
{
    return cursor.rowBottom == cursor.getNextTop() && cursor.nextLeft == cursor.getLeftStart();
}

CSize measureQuestion(DvPainter* painter, MQuestion* question)
{
    CPoint at;
    return question->DCOutputQuestion(painter, at, 1, 1, 0);
}

} // namespace

MTextSize MGenerator::printDirections(DvPainter* painter, CPoint& point, int measureOnly, int kind)
{
    int width = g.m_doc.getUsablePageSize().cx;
    if (kind == 2)
        width = width / 2 - kDirectionsGap;
    else if (kind == 3)
        width = width / 3 - kDirectionsGap;
    MMathList list;
    CString const text = getActiveDirections();
    if (!text.IsEmpty()) {
        list.parseString(text, MulDiv(width, kWrapNumerator, kWrapDenominator), painter);
        list.setTextBoldness(kBold);
    }
    return list.PDOutput(painter, point, measureOnly);
}

CSize MGenerator::PDOutput(DvPainter* painter, MPrintLocator& cursor, int sameDirections, int page,
                           MGenerator* next)
{
    if (questionList.IsEmpty())
        return CSize(0, 0);
    if (shouldUseTightLayout(painter, cursor, sameDirections, page, next))
        return outputInTightLayout(painter, cursor, page);

    CSize extent(0, 0);
    if (!sameDirections && hasDirections()) {
        CPoint scratch;
        MTextSize const directionsSize = printDirections(painter, scratch, 1, kFullWidth);
        int const ascent = int(directionsSize.ascent());
        CSize block(int(directionsSize.width()), int(directionsSize.height()) + kDirectionsGap);
        CSize const first = measureQuestion(painter, getQuestion(0));
        // Directions never end a page alone: they go over with their first
        // question, unless the page is empty already.
        CSize together(block.cx, block.cy + first.cy);
        if (!cursor.fitsOnCurrentPage(together, kFullWidth) && !atTopOfEmptyPage(cursor))
            cursor.moveToNextPage();
        extent = block;
        CPoint p;
        cursor.getPrintLocation(block, p, kFullWidth);
        if (onPage(cursor, page)) {
            CPoint at(p.x, p.y - ascent);
            MTextSize const drawn = printDirections(painter, at, 0, kFullWidth);
            directionsLocation.point = p;
            directionsLocation.size =
                CSize(int(drawn.width()), int(drawn.height()) + kDirectionsGap);
            directionsLocation.page = cursor.getPosPage(0);
        }
    }

    for (CPtrList::Node* n = questionList.m_head; n; n = n->next) {
        auto* question = static_cast<MQuestion*>(n->item);
        CSize const measured = measureQuestion(painter, question);
        CSize cell = measured;
        CPoint p;
        cursor.getPrintLocation(cell, p, kFitToWidth);
        question->location.point = p;
        question->location.page = cursor.getPosPage(0);
        if (onPage(cursor, page)) {
            CPoint at = p;
            question->DCOutputQuestion(painter, at, 0, 1, 0);
        }
        extent.cy += measured.cy;
    }
    return extent;
}

bool MGenerator::shouldUseTightLayout(DvPainter* painter, MPrintLocator cursor, int sameDirections,
                                      int /*unused*/, MGenerator* next)
{
    if (sameDirections)
        return false;
    if (!hasDirections() || g.m_doc.layoutTechnique != MLayoutTechnique::Tight)
        return false;
    if (next && (!next->hasDirections() || next->getActiveDirections() == getActiveDirections()))
        return false;

    if (!cursor.nextOutputFlushLeft()) {
        MPrintLocator scratch;
        bool const squeezes = canSqueezeIntoCurrentRow(painter, cursor, scratch);
        if (!next || squeezes)
            return squeezes;
    } else if (!next) {
        return false;
    }

    // At the start of a row the block only pays when the next set joins it.
    if (countProceedingQuestionWithTheseActiveDirections() != 1)
        return false;
    MPrintLocator after;
    canSqueezeIntoCurrentRow(painter, cursor, after);
    return next->canSqueezeIntoCurrentRow(painter, after);
}

namespace {

// The tight block: directions at a half width over the first question.
struct TightBlock
{
    CSize directions;
    int ascent = 0;
    CSize question;

    CSize size() const
    {
        return CSize(std::max(directions.cx, question.cx), directions.cy + question.cy);
    }
};

TightBlock measureTightBlock(MGenerator* set, DvPainter* painter)
{
    TightBlock block;
    CPoint scratch;
    MTextSize const d = set->printDirections(painter, scratch, 1, 2);
    block.ascent = int(d.ascent());
    block.directions = CSize(int(d.width()), int(d.height()) + kDirectionsGap);
    block.question = measureQuestion(painter, set->getQuestion(0));
    return block;
}

} // namespace

bool MGenerator::canSqueezeIntoCurrentRow(DvPainter* painter, MPrintLocator cursor,
                                          MPrintLocator& after)
{
    if (countProceedingQuestionWithTheseActiveDirections() != 1 || !hasDirections()
        || questionList.IsEmpty())
        return false;
    CSize const block = measureTightBlock(this, painter).size();
    after = cursor;
    CSize cell = block;
    CPoint scratch;
    after.getPrintLocation(cell, scratch, kFitToWidth);
    CSize probe = block;
    return cursor.nextOutputIsOnSameRow(&probe);
}

bool MGenerator::canSqueezeIntoCurrentRow(DvPainter* painter, MPrintLocator cursor)
{
    MPrintLocator after;
    return canSqueezeIntoCurrentRow(painter, cursor, after);
}

CSize MGenerator::outputInTightLayout(DvPainter* painter, MPrintLocator& cursor, int page)
{
    TightBlock const block = measureTightBlock(this, painter);
    CSize cell = block.size();
    CPoint p;
    cursor.getPrintLocation(cell, p, kFitToWidth);
    MQuestion* first = getQuestion(0);
    bool const draw = onPage(cursor, page);
    if (draw) {
        CPoint at(p.x, p.y - block.ascent);
        printDirections(painter, at, 0, 2);
        directionsLocation.point = p;
        directionsLocation.size = block.directions;
        directionsLocation.page = cursor.getPosPage(0);
    }
    p.y -= block.directions.cy;
    first->location.point = p;
    first->location.page = cursor.getPosPage(0);
    if (draw) {
        CPoint at = p;
        first->DCOutputQuestion(painter, at, 0, 1, 0);
    }
    return block.size();
}

int MGenerator::countProceedingQuestionWithTheseActiveDirections() const
{
    int total = count();
    CPtrList::Node* n = g.m_doc.generators.m_head;
    while (n && n->item != this)
        n = n->next;
    if (!n)
        return total;
    CString const mine = getActiveDirections();
    for (n = n->next; n; n = n->next) {
        auto const* set = static_cast<MGenerator const*>(n->item);
        if (set->getActiveDirections() != mine)
            break;
        total += set->count();
    }
    return total;
}

void MGenerator::DCOutputAnswers(DvPainter* painter, MPrintLocator& cursor, int page, int oddOnly)
{
    for (CPtrList::Node* n = questionList.m_head; n; n = n->next) {
        auto* question = static_cast<MQuestion*>(n->item);
        CPoint scratch;
        CSize cell = question->DCOutputAnswer(painter, scratch, 1);
        // Negative numbers count as not odd.
        if (oddOnly && question->questionNum % 2 != 1)
            continue;
        CPoint p;
        cursor.getPrintLocation(cell, p, kFitToWidth);
        if (onPage(cursor, page)) {
            CPoint at = p;
            question->DCOutputAnswer(painter, at, 0);
        }
    }
}

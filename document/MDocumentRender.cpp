// Drawing the worksheet one page at a time. Nothing of the layout is kept:
// each page is laid out again from the top of page 1 with a fresh cursor,
// and only what lands on that page is drawn. The same pass on a measuring
// painter gives the length. Also: where the heading, directions and
// questions were last placed, and the counts the window shows.
#include "document/MDocument.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <cstdlib>

#include "app/MGlobalObject.h"
#include "document/MOutputLocation.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MTextSize.h"
#include "output/typesetting/TextOutput.h"
#include "output/typesetting/TypesetFonts.h"

namespace {

// A page no document reaches: laying it out places everything, draws nothing.
constexpr int kBeyondAnyPage = 9999;
constexpr int kWatermarkPixelSize = 120;
constexpr int kFullWidthSlot = 1;

int ceilPages(double length)
{
    return int(std::ceil(length));
}

// The printable rectangle of a page: (left, top, right, bottom), y negative
// downward.
CRect printableRect(CSize const& paper, CRect const& margins)
{
    return CRect(margins.left, -margins.top, paper.cx - margins.right, margins.bottom - paper.cy);
}

template <class Fn>
void forEachSet(CObList const& sets, Fn fn)
{
    for (CPtrList::Node* n = sets.m_head; n; n = n->next) {
        if (!fn(static_cast<MGenerator*>(n->item), n->next))
            return;
    }
}

} // namespace

MPrintLocator MDocument::getLocator() const
{
    MPrintLocator cursor;
    cursor.setPageSize(getPhysicalPageSize(), margins);
    return cursor;
}

void MDocument::renderPage(DvPainter* painter, int page, bool oddOnly, bool answerKey,
                           MPrintLocator* givenCursor, bool noWatermark)
{
    MPrintLocator fresh = getLocator();
    MPrintLocator& cursor = givenCursor ? *givenCursor : fresh;

    if (!noWatermark)
        drawWatermark(painter);

    // The heading is drawn on page 1 only; elsewhere it only takes its place.
    CPoint origin(0, 0);
    MTextSize const headingSize = heading.PDOutput(painter, origin, page != 1);
    CSize headingCell(int(headingSize.width()), int(headingSize.height()));
    CPoint at;
    cursor.getPrintLocation(headingCell, at, kFullWidthSlot);

    CRect const frame = printableRect(getPhysicalPageSize(), margins);
    if (g.m_prefs.m_pageNum && assignmentPageCount >= 2) {
        QFont const small = scaleGivenFont(setBaseFont(), 5, 6);
        QString const number = QStringLiteral("-%1-").arg(page);
        CPoint scratch;
        MTextSize const size = appendToPD(painter, small, number, scratch, 1);
        CPoint where((frame.left + frame.right - int(size.width())) / 2,
                     frame.bottom + int(size.descent()));
        appendToPD(painter, small, number, where, 0);
    }

    CString lastDirections;
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node* following) {
        if (cursor.getPosPage(0) > page)
            return false;
        auto* next = following ? static_cast<MGenerator*>(following->item) : nullptr;
        CString const directions = set->getActiveDirections();
        set->PDOutput(painter, cursor, directions == lastDirections ? 1 : 0, page, next);
        if (set->count() > 0)
            lastDirections = directions;
        return true;
    });

    if (!answerKey || cursor.getPosPage(0) > page)
        return;
    cursor.moveToNextPage();
    CString title = heading.title;
    title.Trim(" \t");
    QString const text = heading.includeVersion
        ? QCoreApplication::translate("MDocument", "Answers to %1 (ID: %2)")
              .arg(QString(title))
              .arg(heading.version)
        : QCoreApplication::translate("MDocument", "Answers to %1").arg(QString(title));
    QFont const titleFont = getHeadingFont();
    CPoint scratch;
    MTextSize const titleSize = appendToPD(painter, titleFont, text, scratch, 1);
    CSize titleCell(int(titleSize.width()), int(titleSize.height()));
    cursor.getPrintLocation(titleCell, at, kFullWidthSlot);
    if (cursor.getPosPage(0) == page) {
        CPoint where(frame.left + (frame.right - frame.left - int(titleSize.width())) / 2,
                     at.y - int(titleSize.ascent()));
        appendToPD(painter, titleFont, text, where, 0);
    }
    CSize gap(0, int(titleSize.height()) / 2);
    cursor.getPrintLocation(gap, at, kFullWidthSlot);

    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        if (cursor.getPosPage(0) > page)
            return false;
        set->DCOutputAnswers(painter, cursor, page, oddOnly ? 1 : 0);
        return true;
    });
}

void MDocument::renderPageToScreen(DvPainter* painter, int page)
{
    renderPage(painter, page, false, true, nullptr, true);
}

void MDocument::renderPages(DvPainter* painter, int first, int last, bool oddOnly, bool freshPage)
{
    if (QPainter* qp = painter->qpainter()) {
        if (!dynamic_cast<QPagedPaintDevice*>(qp->device()))
            return;
    } else if (!painter->sink()) {
        return;
    }
    for (int page = first; page <= last; ++page) {
        if (page != first || !freshPage)
            painter->newPage();
        renderPage(painter, page, oddOnly, true, nullptr, false);
    }
}

void MDocument::drawWatermark(DvPainter* painter)
{
    QFont font = *setBaseFont();
    font.setPixelSize(kWatermarkPixelSize);
    QColor const nearWhite(254, 254, 254);
    QColor const white(Qt::white);
    QColor const ink = isPrintingToFile(painter) ? QColor(Qt::black) : nearWhite;

    // A printer's own margins, where it has them, frame the line.
    CRect frameMargins = margins;
    if (auto* printer = dynamic_cast<QPrinter*>(painter->device())) {
        QMarginsF const m = printer->pageLayout().margins(QPageLayout::Inch);
        frameMargins = CRect(inchesToTWIPS(m.left()), inchesToTWIPS(m.top()),
                             inchesToTWIPS(m.right()), inchesToTWIPS(m.bottom()));
    }
    frameMargins.top = std::abs(frameMargins.top);
    frameMargins.bottom = std::abs(frameMargins.bottom);
    CRect const frame = printableRect(getPhysicalPageSize(), frameMargins);

    QString const line = QCoreApplication::translate("MDocument", "Copyright %1 Dravo Software, %2")
                             .arg(QDate::currentDate().year())
                             .arg(g.m_programInfo.m_translatedProductName);
    CPoint scratch;
    MTextSize const size = appendToPD(painter, font, line, scratch, 1);
    CPoint at(frame.left, frame.bottom + int(size.descent()));
    appendWithHiddenCharsToPD(painter, font, line, at, ink, white);
}

double MDocument::computeLength(bool answerKey, bool oddOnly)
{
    MPrintLocator cursor = getLocator();
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    // Nothing lands on this page, so nothing is drawn, the watermark neither.
    renderPage(&measure, kBeyondAnyPage, oddOnly, answerKey, &cursor, true);
    double const length = cursor.getLength();
    if (!answerKey)
        assignmentPageCount = ceilPages(length);
    return length;
}

int MDocument::getNumPages(MAnswerFormat::Type format, bool withAssignment)
{
    int pages = 0;
    switch (format) {
    case MAnswerFormat::AnswerSheet:
        pages = ceilPages(computeLength(true, false));
        break;
    case MAnswerFormat::OddAnswerSheet:
        pages = ceilPages(computeLength(true, true));
        break;
    case MAnswerFormat::AnswersInContext:
        pages = 2 * ceilPages(computeLength(false, false));
        break;
    case MAnswerFormat::NoAnswers:
        pages = ceilPages(computeLength(false, false));
        break;
    default:
        // Not a format: no pages, never a negative count.
        return 0;
    }
    if (!withAssignment)
        pages -= ceilPages(computeLength(false, false));
    return pages;
}

CRect MDocument::getHeadingBounds()
{
    MPrintLocator cursor = getLocator();
    DvPainter measure{DvPainter::MeasureTag{}};
    prepareOutputPD(&measure, 0, 1.0);
    CPoint origin(0, 0);
    MTextSize const size = heading.PDOutput(&measure, origin, 1);
    CSize cell(int(size.width()), int(size.height()));
    CPoint at;
    cursor.getPrintLocation(cell, at, kFullWidthSlot);
    return CRect(at.x, at.y, at.x + cell.cx, at.y - cell.cy);
}

bool MDocument::didHitHeading(int page, CPoint const& point, CRect* box)
{
    if (page != 1)
        return false;
    CRect const bounds = getHeadingBounds();
    // Left and bottom edges inside, right and top outside.
    bool const hit = bounds.left <= point.x && point.x < bounds.right && bounds.bottom <= point.y
        && point.y < bounds.top;
    if (hit && box)
        *box = bounds;
    return hit;
}

bool MDocument::didHitHeading(MOutputLocation const& at, CRect& box)
{
    return didHitHeading(at.page, at.point, &box);
}

bool MDocument::didHitDirections(int page, CPoint const& point, CRect& box, MGenerator** hit) const
{
    bool found = false;
    CString lastDirections;
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        CString const directions = set->getActiveDirections();
        // Only printed directions can be hit: a set without questions prints
        // none, nor does one that repeats the directions before it.
        if (set->count() > 0 && !directions.IsEmpty() && directions != lastDirections
            && set->didHitDirections(page, point, box)) {
            if (hit)
                *hit = set;
            found = true;
            return false;
        }
        if (set->count() > 0)
            lastDirections = directions;
        return true;
    });
    return found;
}

bool MDocument::didHitDirections(MOutputLocation const& at, CRect& box, MGenerator** hit) const
{
    return didHitDirections(at.page, at.point, box, hit);
}

bool MDocument::didHitQuestion(int page, CPoint const& point, CRect& box, MQuestion** hit) const
{
    bool found = false;
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        found = set->didHitQuestion(page, point, box, hit);
        return !found;
    });
    return found;
}

bool MDocument::didHitQuestion(MOutputLocation const& at, CRect& box, MQuestion** hit) const
{
    return didHitQuestion(at.page, at.point, box, hit);
}

void MDocument::getQuestionsByPage(int page, CObList& list) const
{
    list.RemoveAll();
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        for (CPtrList::Node* n = set->questionList.m_head; n; n = n->next) {
            if (static_cast<MQuestion*>(n->item)->location.page == page)
                list.AddTail(n->item);
        }
        return true;
    });
}

bool MDocument::toggleAnswers()
{
    revealAnswers = revealAnswers ? 0 : 1;
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        set->setRevealAns(revealAnswers);
        return true;
    });
    return revealAnswers != 0;
}

int MDocument::countQuestions() const
{
    int total = 0;
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        total += set->count();
        return true;
    });
    return total;
}

int MDocument::countGenerators() const
{
    int total = 0;
    forEachSet(generators, [&](MGenerator* set, CPtrList::Node*) {
        total += set->count() > 0 ? 1 : 0;
        return true;
    });
    return total;
}

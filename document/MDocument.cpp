#include "document/MDocument.h"

#include "generator/MQuestionPage.h"

#include <QSizeF>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "generator/MGenerator.h"
#include "helpers/problems/NumericUtils.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kTwipsPerInch = 1440;
// Wrapped text keeps this much clear of a column's right edge...
constexpr int kWrapAllowance = 1152;
// ...and never wraps narrower than this.
constexpr int kMinimumWrapWidth = 3168;

} // namespace

template <class Fn>
void MDocument::eachGenerator(Fn fn) const
{
    for (CPtrList::Node* n = generators.m_head; n; n = n->next)
        fn(static_cast<MGenerator*>(n->item));
}

MDocument::MDocument(QObject* parent)
    : QObject(parent), lastPageSizeId(g.m_prefs.m_defaultPageSize),
      lastOrientation(g.m_prefs.m_defaultPageOrientation)
{
}

MDocument::~MDocument()
{
    removeAll();
    docChangedSignal.disconnectAll();
    pageSetupSignal.disconnectAll();
}

void MDocument::removeAll()
{
    while (!generators.IsEmpty())
        delete static_cast<MGenerator*>(generators.RemoveHead());
}

void MDocument::init()
{
    MPreferences const& prefs = g.m_prefs;
    removeAll();
    setPageSizeId(prefs.m_defaultPageSize);
    orientation = prefs.m_defaultPageOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    margins = prefs.m_margins;
    layoutTechnique = prefs.m_tightLayout ? MLayoutTechnique::Tight : MLayoutTechnique::Standard;
    revealAnswers = 1;
    startNum = 1;
    modified = false;
    assignmentPageCount = 1;
    heading = prefs.getHeading();
    numColumns = 2;
    savingForPellam = false;
    publishPageFacts();
}

void MDocument::publishPageFacts() const
{
    // Only the open document: copies and documents read for merging do not
    // change what questions measure against.
    if (this != &g.m_doc)
        return;
    MQuestionPage::setUsablePageHeight(getUsablePageSize().cy);
    MQuestionPage::setNumColumns(numColumns);
}

void MDocument::setPageSizeId(QPageSize::PageSizeId id)
{
    if (id == pageSizeId)
        return;
    pageSizeId = id;
    recalcPhysicalPageSize();
    publishPageFacts();
}

void MDocument::recalcPhysicalPageSize()
{
    switch (pageSizeId) {
    case QPageSize::Letter:
        paperWidth = 215.9;
        paperHeight = 279.4;
        break;
    case QPageSize::Legal:
        paperWidth = 215.9;
        paperHeight = 355.6;
        break;
    case QPageSize::A4:
        paperWidth = 210;
        paperHeight = 297;
        break;
    default: {
        QSizeF const size = QPageSize(pageSizeId).size(QPageSize::Millimeter);
        paperWidth = size.width();
        paperHeight = size.height();
        break;
    }
    }
}

CSize MDocument::getPhysicalPageSize() const
{
    int const width = roundToInt(paperWidth * kTwipsPerInch / kMillimetresPerInch);
    int const height = roundToInt(kTwipsPerInch * paperHeight / kMillimetresPerInch);
    if (orientation == QPageLayout::Landscape)
        return CSize(height, width);
    return CSize(width, height);
}

CSize MDocument::getUsablePageSize() const
{
    CSize const page = getPhysicalPageSize();
    return CSize(page.cx - margins.left - margins.right, page.cy - margins.top - margins.bottom);
}

CRect MDocument::getUsablePageRect() const
{
    CSize const page = getPhysicalPageSize();
    return CRect(margins.left, -margins.top, page.cx - margins.right, margins.bottom - page.cy);
}

int MDocument::getWholePageWrapWidth() const
{
    return std::max(getUsablePageSize().cx - kWrapAllowance, kMinimumWrapWidth);
}

int MDocument::getHalfPageWrapWidth() const
{
    return std::max(getUsablePageSize().cx / 2 - kWrapAllowance, kMinimumWrapWidth);
}

void MDocument::setMargins(CRect const& value)
{
    if (!(value == margins))
        margins = value;
    publishPageFacts();
}

void MDocument::setPageOrientation(QPageLayout::Orientation value)
{
    if (value != orientation)
        orientation = value;
    publishPageFacts();
}

void MDocument::setStartNum(int value)
{
    if (value != startNum)
        startNum = value;
}

void MDocument::setLayoutTechnique(MLayoutTechnique::Type value)
{
    if (value != layoutTechnique)
        layoutTechnique = value;
}

void MDocument::setVersion(int value)
{
    if (value != heading.version)
        heading.version = value;
}

void MDocument::setHeading(MHeading const& value)
{
    if (heading != value)
        heading = value;
}

void MDocument::setRevealAnswers(bool value)
{
    revealAnswers = value ? 1 : 0;
    eachGenerator([&](MGenerator* set) { set->setRevealAns(revealAnswers); });
}

bool MDocument::setNumColumns(int n)
{
    if ((n != 1 && n != 2) || n == numColumns)
        return false;
    numColumns = n;
    resetAllSizeData();
    publishPageFacts();
    return true;
}

void MDocument::resetAllSizeData()
{
    eachGenerator([](MGenerator* set) { set->resetSizeData(); });
}

void MDocument::setModifiedFlag(bool value)
{
    modified = value;
    if (pageSizeId != lastPageSizeId || orientation != lastOrientation)
        pageSetupSignal.raise();
    lastPageSizeId = pageSizeId;
    lastOrientation = orientation;
    docChangedSignal.raise();
}

int MDocument::getType() const
{
    bool anyQuestion = false;
    eachGenerator([&](MGenerator* set) { anyQuestion = anyQuestion || set->count() > 0; });
    return anyQuestion ? 11 : 10;
}

#include "ui/views/MScreenAssignment.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "output/painting/DvPainter.h"
#include "ui/views/MQuestionSelection.h"
#include "ui/views/MScreenPage.h"

MScreenAssignment::MScreenAssignment(QWidget* parent) : QWidget(parent)
{
    pageLayout = new QVBoxLayout;
    pageLayout->setSpacing(10);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addStretch();
    row->addLayout(pageLayout);
    row->addStretch();

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Assignment view"));

    createActions();
    setDocument(&g.m_doc);
    docChangedConnection = g.m_doc.docChangedSignal.connect([this] { docChanged(); });
}

MScreenAssignment::~MScreenAssignment()
{
    g.m_doc.docChangedSignal.disconnect(docChangedConnection);
    delete m_questionSelection;
    // The pages leave the zoom signal while it still exists.
    while (QLayoutItem* item = pageLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void MScreenAssignment::setDocument(MDocument* doc)
{
    if (doc == document)
        return;
    document = doc;
    adjustNumPages();
    redrawAllPages();
    updateGeometry();
}

int MScreenAssignment::pageCount() const
{
    return pageLayout->count();
}

MScreenPage* MScreenAssignment::pageWidget(int page) const
{
    if (page < 1 || page > pageLayout->count())
        return nullptr;
    return qobject_cast<MScreenPage*>(pageLayout->itemAt(page - 1)->widget());
}

void MScreenAssignment::adjustNumPages()
{
    int const wanted = document ? roundUp(document->computeLength(true, false)) : 0;
    int have = pageLayout->count();
    if (have == wanted)
        return;
    bool const wasVisible = isVisible();
    bool const hadFocus = hasFocus();
    hide();
    while (have < wanted) {
        ++have;
        pageLayout->addWidget(new MScreenPage(have, document, this), 0);
    }
    while (have > wanted) {
        QLayoutItem* item = pageLayout->takeAt(have - 1);
        delete item->widget();
        delete item;
        --have;
    }
    if (wasVisible)
        show();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void MScreenAssignment::redrawAllPages()
{
    for (int i = 1; i <= pageCount(); ++i)
        redrawPage(i);
}

void MScreenAssignment::redrawPage(int page)
{
    if (MScreenPage* w = pageWidget(page)) {
        w->renderPage();
        w->update();
    }
}

void MScreenAssignment::clearAllOutlineRects()
{
    for (int i = 1; i <= pageCount(); ++i)
        pageWidget(i)->clearOutlineRect(true);
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int i = 1; i <= pageCount(); ++i)
        pageWidget(i)->clearDragDropIndicatorRect(true);
}

void MScreenAssignment::purgeDeletedQuestions()
{
    for (qsizetype i = selectedQuestions.size() - 1; i >= 0; --i) {
        if (!document || !document->getGeneratorFor(selectedQuestions[i]))
            selectedQuestions.removeAt(i);
    }
}

void MScreenAssignment::clearSelectedQuestions()
{
    selectedQuestions.clear();
    dragPending = false;
    draggedQuestion = nullptr;
    redrawAllPages();
}

void MScreenAssignment::docChanged()
{
    purgeDeletedQuestions();
    // The page numbers drawn on each page need the assignment's page count
    // of this change, not of the one before: measure it before rendering.
    if (document)
        document->computeLength(false, false);
    adjustNumPages();
    redrawAllPages();
    update();
}

void MScreenAssignment::setZoom(int percent)
{
    if (percent < 1 || percent > 1000 || percent == zoom)
        return;
    zoom = percent;
    hide();
    zoomChangedSignal.raise();
    show();
}

MOutputLocation MScreenAssignment::getPagePos(int x, int y)
{
    auto* page = qobject_cast<MScreenPage*>(childAt(x, y));
    if (!page)
        return MOutputLocation(-1, CPoint(x, y));
    return MOutputLocation(page->pageNumber(), page->getPagePos(x - page->x(), y - page->y()));
}

QPoint MScreenAssignment::getPixelPos(MOutputLocation const& location)
{
    return getPixelPos(location.page, location.point);
}

QPoint MScreenAssignment::getPixelPos(int page, CPoint point)
{
    MScreenPage* w = pageWidget(page);
    if (!w)
        return QPoint(point.x, point.y);
    return w->getPixelPos(point) + w->pos();
}

QRect MScreenAssignment::questionRect(MQuestion* question)
{
    QPoint const a = getPixelPos(question->location);
    QPoint const b = getPixelPos(question->location.page, question->location.bottomRight());
    return QRect(a, QPoint(b.x() - 1, b.y() - 1));
}

void MScreenAssignment::ensureVisible(MQuestion* question)
{
    if (question)
        ensureVisible(questionRect(question));
}

void MScreenAssignment::ensureVisible(MGenerator* set)
{
    if (!set || set->questionList.GetCount() == 0)
        return;
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;
    for (CPtrList::Node* n = set->questionList.m_head; n; n = n->next) {
        auto* q = static_cast<MQuestion*>(n->item);
        QPoint const a = getPixelPos(q->location);
        QPoint const b = getPixelPos(q->location.page, q->location.bottomRight());
        minX = std::min({minX, a.x(), b.x()});
        minY = std::min({minY, a.y(), b.y()});
        maxX = std::max({maxX, a.x(), b.x()});
        maxY = std::max({maxY, a.y(), b.y()});
    }
    ensureVisible(QRect(QPoint(minX, minY), QPoint(maxX - 1, maxY - 1)));
}

void MScreenAssignment::ensureVisible(QRect rect)
{
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area)
        return;
    int const vh = viewport->height();
    int const x = (rect.left() + rect.right()) / 2;
    int const bottom = rect.height() > vh ? rect.top() + vh - 1 : rect.bottom();
    int const y = (rect.top() + bottom) / 2;
    area->ensureVisible(x, y, rect.width() / 2 + 20, vh / 2);
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    DvPainter painter(this);
    int const w = width();
    QLinearGradient gradient(QPointF(w / 10, 0), QPointF(w - 1 - w / 10, 0));
    bool const dark = g.useDarkTheme();
    gradient.setColorAt(0, dark ? QColor(50, 50, 50) : QColor(200, 200, 200));
    gradient.setColorAt(1, dark ? QColor(30, 30, 30) : QColor(160, 160, 160));
    painter.fillRect(QRectF(rect()), QBrush(gradient));
}

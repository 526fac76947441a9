// Fitting a worksheet to the paper: the blank space after questions is
// stretched, shrunk or spread over each page, or the number of questions is
// scaled, shared among the sets in proportion to their sizes.
#include "document/MDocument.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/MDocumentSupport.h"
#include "generator/MGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MQuestion.h"
#include "helpers/problems/NumericUtils.h"
#include "ui/dialogs/MQueryLengthDlg.h"

using documentSupport::eachSet;

namespace {

// Space steps of the length search, in twips.
constexpr int kGrowStep = 50;
constexpr int kShrinkStep = 5;
// Growing stops this far short of a whole printable page of added space.
constexpr int kGrowAllowance = 298;
// A spread page keeps at least this much clear above its bottom edge.
constexpr int kMinimumReserve = 75;
constexpr int kReserveFloor = 74;

template <class Fn>
void eachQuestionOf(CObList const& sets, Fn fn)
{
    for (CPtrList::Node* s = sets.m_head; s; s = s->next) {
        auto const* set = static_cast<MGenerator const*>(s->item);
        for (CPtrList::Node* q = set->questionList.m_head; q; q = q->next)
            fn(static_cast<MQuestion*>(q->item));
    }
}

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(WaitCursor const&) = delete;
    WaitCursor& operator=(WaitCursor const&) = delete;
};

// The lowest bottom edge of the questions, 0 when none lies lower.
int lowestBottom(QList<MQuestion*> const& questions)
{
    int lowest = 0;
    for (MQuestion* q : questions)
        lowest = std::min(lowest, q->location.getRect().bottom);
    return lowest;
}

void increaseEach(QList<MQuestion*> const& questions, int step)
{
    for (MQuestion* q : questions)
        q->increaseSpaceTrailing(step);
}

void scalingMessage(QString const& title, QString const& text)
{
    QMessageBox::information(documentSupport::parentWindow(), title, text, QMessageBox::Ok);
}

// The set whose size, one step on, stays closest to its ideal in
// proportion; the first on ties; -1 when none may take the step.
int closestStep(QList<int> const& sizes, QList<int> const& limits, QList<double> const& ideals,
                int step)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < sizes.size(); ++i) {
        bool const mayStep = step > 0 ? sizes[i] < limits[i] : sizes[i] > limits[i];
        if (!mayStep)
            continue;
        double const distance = std::abs(ideals[i] - (sizes[i] + step)) / ideals[i];
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

bool MDocument::modifyLength(double wanted, bool ask, LayoutPass const& layout)
{
    WaitCursor const wait;
    QList<int> const before = saveSpaceTrailing();
    setAllSpaceTrailing(0);
    double length = layout();
    // Already at or past the wanted length without any space: the user may
    // keep it that short, round up to whole pages or change nothing.
    if (!(length < wanted)) {
        if (!ask)
            return true;
        int const roundedUp = roundedUpPageCount(length);
        MQueryLengthDlg dialog(QApplication::activeWindow());
        dialog.setLengths(length, roundedUp);
        int const answer = dialog.exec();
        if (answer == MQueryLengthDlg::RoundUp)
            return modifyLength(roundedUp, false, layout);
        if (answer == MQueryLengthDlg::KeepShortest)
            return true;
        restoreSpaceTrailing(before);
        layout();
        return false;
    }

    int const limit = getUsablePageSize().cy - kGrowAllowance;
    if (wanted > length && limit > 0) {
        int added = 0;
        do {
            increaseAllSpaceTrailing(kGrowStep);
            length = layout();
            if (!(length < wanted))
                break;
            added += kGrowStep;
        } while (added < limit);
    }
    // The spaces reaching 0 ends the shrinking too: no layout gets shorter.
    while (length > wanted && getAllSpaceTrailing() != 0) {
        increaseAllSpaceTrailing(-kShrinkStep);
        length = layout();
    }

    int const whole = int(wanted + 0.0005);
    int const fullPages = whole > 0 ? whole : int(std::ceil(length));
    for (int page = 1; page <= fullPages; ++page)
        respaceWithinPage(page, 1.0, layout);
    if (!areEqual(wanted, whole))
        respaceWithinPage(whole + 1, wanted - whole, layout);
    return true;
}

double MDocument::computeMinLength(LayoutPass const& layout)
{
    QList<int> const saved = saveSpaceTrailing();
    setAllSpaceTrailing(0);
    double const length = layout();
    restoreSpaceTrailing(saved);
    return length;
}

void MDocument::respaceWithinEachPage(int n, LayoutPass const& layout)
{
    if (n <= 0)
        n = int(std::ceil(layout()));
    for (int page = 1; page <= n; ++page)
        respaceWithinPage(page, 1.0, layout);
}

void MDocument::respaceWithinPage(int page, double fraction, LayoutPass const& layout)
{
    QList<MQuestion*> onPage;
    eachQuestionOf(generators, [&](MQuestion* q) {
        if (q->location.page == page)
            onPage.append(q);
    });
    if (onPage.isEmpty())
        return;

    CRect const printable = getUsablePageRect();
    int reserve = roundToInt(getUsablePageSize().cy * (1.0 - fraction));
    if (reserve < kMinimumReserve)
        reserve = kReserveFloor;
    int const target = printable.bottom + reserve;

    int const lowest = lowestBottom(onPage);
    int const step = (lowest - target) / int(onPage.size());
    if (step == 0)
        return;
    increaseEach(onPage, step);
    layout();

    // Only the questions stacked above the lowest one push it down: share
    // what is left among them.
    int const newLowest = lowestBottom(onPage);
    int const stacked = (lowest - newLowest) / step;
    if (stacked != 0)
        increaseEach(onPage, (newLowest - target) / stacked);
    layout();
}

void MDocument::increaseAllSpaceTrailing(int step)
{
    eachSet(generators, [step](MGenerator* set) { set->increaseSpaceTrailing(step); });
}

void MDocument::setAllSpaceTrailing(int n)
{
    eachSet(generators, [n](MGenerator* set) { set->setSpaceTrailing(n); });
}

int MDocument::getAllSpaceTrailing() const
{
    int shared = -1;
    bool differ = false;
    eachQuestionOf(generators, [&](MQuestion* q) {
        if (shared < 0)
            shared = q->spaceTrailing;
        else if (q->spaceTrailing != shared)
            differ = true;
    });
    return differ ? -1 : shared;
}

QList<int> MDocument::saveSpaceTrailing() const
{
    QList<int> saved;
    eachQuestionOf(generators, [&saved](MQuestion* q) { saved.append(q->spaceTrailing); });
    return saved;
}

void MDocument::restoreSpaceTrailing(QList<int> const& saved)
{
    int i = 0;
    eachQuestionOf(generators, [&](MQuestion* q) {
        if (i < saved.size())
            q->setSpaceTrailing(saved[i]);
        ++i;
    });
}

void MDocument::initScaleSizes(QList<int>& sizes, QList<int>& minimums, QList<int>& maximums,
                               QList<double>& ideals, int& current, int& minimum,
                               int& maximum) const
{
    sizes.clear();
    minimums.clear();
    maximums.clear();
    ideals.clear();
    current = minimum = maximum = 0;
    eachSet(generators, [&](MGenerator* set) {
        int const size = set->countNumberedQuestions();
        int most = 100;
        double ideal = 0.0;
        if (documentSupport::isCustomSet(set)) {
            most = 1;
            ideal = 1.0;
        } else if (documentSupport::isReadOnlySet(set)) {
            most = size;
        }
        sizes.append(size);
        minimums.append(1);
        maximums.append(most);
        ideals.append(ideal);
        current += size;
        minimum += 1;
        maximum += most;
    });
}

void MDocument::initScaleSizes(int& current, int& minimum, int& maximum) const
{
    QList<int> sizes, minimums, maximums;
    QList<double> ideals;
    initScaleSizes(sizes, minimums, maximums, ideals, current, minimum, maximum);
}

bool MDocument::scaleNumQuestions(int total)
{
    if (generators.IsEmpty())
        return false;
    QList<int> sizes, minimums, maximums;
    QList<double> ideals;
    int current = 0, minimum = 0, maximum = 0;
    initScaleSizes(sizes, minimums, maximums, ideals, current, minimum, maximum);
    if (total == current)
        return false;
    if (total < minimum) {
        scalingMessage(tr("Quantity Too Low"),
                       tr("The minimum number of questions that you can scale to is %1.").arg(minimum)
                           + "\n"
                           + tr("Shorten the assignment by deleting some question sets and then try "
                                "again."));
        return false;
    }
    if (total > maximum) {
        scalingMessage(tr("Quantity Too High"),
                       tr("You can only scale the number of questions into the range %1 to %2.")
                               .arg(minimum)
                               .arg(maximum)
                           + "\n" + tr("Custom questions cannot be duplicated.") + "\n"
                           + tr("Question sets from other programs can only be shortened."));
        return false;
    }

    // Sets that hold no questions yet give no proportion: each starts from
    // nothing and the shares below even the total out.
    double const factor = current > 0 ? double(total) / double(current) : 0.0;
    int sum = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        if (areEqual(ideals[i], 0.0)) {
            ideals[i] = sizes[i] * factor;
            sizes[i] = roundToInt(ideals[i]);
            if (areEqual(ideals[i], 0.0))
                ideals[i] = 0.75;
            sizes[i] = std::max(std::min(sizes[i], maximums[i]), minimums[i]);
        }
        sum += sizes[i];
    }
    for (; sum < total; ++sum) {
        int const i = closestStep(sizes, maximums, ideals, 1);
        if (i < 0) {
            scalingMessage(tr("Scaling Error 1"), tr("Unable to make that many questions."));
            return false;
        }
        ++sizes[i];
    }
    for (; sum > total; --sum) {
        int const i = closestStep(sizes, minimums, ideals, -1);
        if (i < 0) {
            scalingMessage(tr("Scaling Error 2"), tr("Unable to make so few questions."));
            return false;
        }
        --sizes[i];
    }

    MRegenerateThreadController controller(true);
    int i = 0;
    eachSet(generators, [&](MGenerator* set) {
        int const size = sizes[i++];
        if (!documentSupport::isReadOnlySet(set)) {
            controller.addGenerator(set, size);
            return;
        }
        // Questions from another program cannot be made again: the set
        // only loses its last ones.
        while (set->count() > size) {
            if (!set->removeAndDeleteLastQuestion()) {
                scalingMessage(tr("Scaling Error 3"), tr("Failed to shorten read-only question set."));
                break;
            }
        }
    });
    documentSupport::runGeneration(controller, true);
    return true;
}

MDocument::LayoutPass MDocument::assignmentLayout()
{
    return [this] { return computeLength(false, false); };
}

bool MDocument::modifyLength(double wanted, bool ask)
{
    return modifyLength(wanted, ask, assignmentLayout());
}

double MDocument::computeMinLength()
{
    return computeMinLength(assignmentLayout());
}

void MDocument::respaceWithinEachPage(int n)
{
    respaceWithinEachPage(n, assignmentLayout());
}

void MDocument::respaceWithinPage(int page, double fraction)
{
    respaceWithinPage(page, fraction, assignmentLayout());
}

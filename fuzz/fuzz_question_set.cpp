// fuzz-seeds: test_generator
// fuzz-seconds: 30
// Questions and question sets from arbitrary bytes: a selector byte (0 a
// question record, 1 a question set record, 2 a set reference of a data
// stream), then the record. A record must read or raise an archive
// exception; what was read must survive the list and choice operations,
// copying, drawing (measured and drawn sizes agree), page layout (measured
// and drawn placements agree, in the standard and the tight layout), and
// storing and reading back.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>

#include "app/MGlobalObject.h"
#include "document/MPrintLocator.h"
#include "foundation/CArchive.h"
#include "foundation/MException.h"
#include "generator/MExpQuestion.h"
#include "generator/MGenerator.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

namespace {

// A question type that makes nothing: only its records are read.
class FuzzSet : public MGenerator
{
    DV_DECLARE_SERIAL(FuzzSet)
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};

template <class T>
QByteArray store(T& object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return bytes;
}

template <class T>
void reload(QByteArray bytes)
{
    T back;
    CArchive ar(&bytes, CArchive::load);
    back.Serialize(ar);
}

void exercise(MExpQuestion& q)
{
    MExpQuestion copy(q);
    copy.containsError(0);
    copy.hasEquivalentChoices(-1);
    copy.scrambleChoices(0);
    copy.setNumChoices(3);
    copy.useNoneOfTheseIndex();
    copy.ansHasGraph();
    MMathList answer;
    copy.getAnswer(answer);
    copy.safeSetType(8);

    DvPainter measure{DvPainter::MeasureTag{}};
    DvPainter draw(nullptr, 1000, 1000);
    for (int grid = 0; grid < 2; ++grid) {
        copy.resetSizeData();
        CPoint at;
        CSize const measured = copy.DCOutputQuestion(&measure, at, 1, 1, grid);
        copy.resetSizeData();
        if (copy.DCOutputQuestion(&draw, at, 0, 1, grid) != measured)
            __builtin_trap();
    }
    CPoint at;
    copy.DCOutputQuestion(&draw, at, 0, 0, 0);
    if (copy.DCOutputAnswer(&measure, at, 1) != copy.DCOutputAnswer(&draw, at, 0))
        __builtin_trap();
    copy.removeChoicesToFitPageHeight(14400);
    reload<MExpQuestion>(store(copy));
}

bool samePlace(MPrintLocator const& a, MPrintLocator const& b)
{
    return a.page == b.page && a.rowTop == b.rowTop && a.rowBottom == b.rowBottom
        && a.nextLeft == b.nextLeft;
}

// The set placed on pages after a narrow item, measured only, then drawn.
void layOut(FuzzSet& set)
{
    DvPainter measure{DvPainter::MeasureTag{}};
    DvPainter draw(nullptr, 1000, 1000);
    prepareOutputPD(&measure, 0, 1.0);
    prepareOutputPD(&draw, 0, 1.0);
    MPrintLocator measured = g.m_doc.getLocator();
    CSize item(3000, 500);
    CPoint p;
    measured.getPrintLocation(item, p, 0);
    MPrintLocator drawn = measured;
    CSize const a = set.PDOutput(&measure, measured, 0, 9999, nullptr);
    CSize const b = set.PDOutput(&draw, drawn, 0, 0, nullptr);
    if (a != b || !samePlace(measured, drawn))
        __builtin_trap();
    set.DCOutputAnswers(&measure, measured, 9999, 1);
    set.DCOutputAnswers(&draw, drawn, 0, 1);
    if (!samePlace(measured, drawn))
        __builtin_trap();
}

void exercise(FuzzSet& set)
{
    layOut(set);
    set.getType();
    set.renumberQuestions();
    set.scrambleQuestions();
    set.scrambleChoices();
    set.setType(8);
    set.stripDownSerialize();
    qDeleteAll(set.copyWithoutQuestions(1));
    FuzzSet copy;
    copy.copyValuesAndQuestions(set);
    reload<FuzzSet>(store(set));
    if (set.count() > 1)
        set.moveQuestionToNewLocation(set.getQuestion(0), set.getQuestion(set.count() - 1));
}

} // namespace

DV_IMPLEMENT_SERIAL(FuzzSet, "MGenerator", 1)

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication app(*argc, *argv);
    g.m_prefs.m_scramble = 1;
    g.m_prefs.m_letters = "ABCDEFGHJK";
    g.m_doc.init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    if (size < 1)
        return 0;
    QByteArray bytes(reinterpret_cast<char const*>(data + 1), qsizetype(size - 1));
    try {
        switch (data[0] % 3) {
        case 0: {
            MExpQuestion q;
            {
                CArchive ar(&bytes, CArchive::load);
                q.Serialize(ar);
            }
            exercise(q);
            break;
        }
        case 1: {
            // The selector's next bit picks the layout technique.
            g.m_doc.layoutTechnique =
                (data[0] / 3) % 2 ? MLayoutTechnique::Tight : MLayoutTechnique::Standard;
            FuzzSet set;
            {
                CArchive ar(&bytes, CArchive::load);
                set.Serialize(ar);
            }
            exercise(set);
            break;
        }
        default: {
            QDataStream in(&bytes, QIODevice::ReadOnly);
            MGenerator* set = nullptr;
            in >> set;
            if (set)
                __builtin_trap();   // no set is alive here
            break;
        }
        }
    } catch (MArchiveException const&) {
    }
    return 0;
}

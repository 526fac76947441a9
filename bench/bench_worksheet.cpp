// The worksheet's own costs, with fixed seeds on one thread: making a
// 20-question "Order of operations" set on the calling thread, laying out and
// drawing one full page, exporting a four-page worksheet with its answer key
// to PDF, and saving and opening a 50-set document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

#include "app/MGlobalObject.h"
#include "document/MDocument.h"
#include "generator/MQuestion.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"

namespace {

MOrderOfOpGenerator* makeSet(int count)
{
    auto* set = new MOrderOfOpGenerator;
    for (int tries = 0; set->count() < count && tries < 50 * count; ++tries) {
        MQuestion* q = set->safeGenerate();
        if (q && !set->addQuestion(q))
            delete q;
    }
    return set;
}

// A fresh document of sets of 20 questions, added until it is at least
// pages long (or holds maxSets sets).
void fillDocument(double pages, int maxSets = 1000)
{
    std::srand(7);
    g.m_doc.init();
    g.m_doc.setPageSizeId(QPageSize::Letter);
    while (g.m_doc.generators.GetCount() < maxSets
           && (pages <= 0 || g.m_doc.computeLength(false, false) < pages)) {
        g.m_doc.generators.AddTail(makeSet(20));
        g.m_doc.renumberGenerators();
    }
}

void BM_GenerateOrderOfOperations20(benchmark::State& state)
{
    std::srand(11);
    for (auto _ : state) {
        MOrderOfOpGenerator* set = makeSet(20);
        benchmark::DoNotOptimize(set->count());
        delete set;
    }
}
BENCHMARK(BM_GenerateOrderOfOperations20)->Unit(benchmark::kMillisecond);

void BM_LayOutAndDrawOnePage(benchmark::State& state)
{
    fillDocument(1.5);
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        DvPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        g.m_doc.renderPage(&painter, 1, false, false);
    }
    g.m_doc.init();
}
BENCHMARK(BM_LayOutAndDrawOnePage)->Unit(benchmark::kMillisecond);

void BM_ExportFourPagesWithAnswerKeyToPdf(benchmark::State& state)
{
    fillDocument(3.5);
    QTemporaryDir dir;
    QString const path = dir.filePath("worksheet.pdf");
    int const pages = int(std::ceil(g.m_doc.computeLength(false, false)));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(1200);
        DvPainter painter(&writer);
        prepareOutputPD(&painter, 0, writer.resolution() / 96.0);
        g.m_doc.renderPages(&painter, 1, g.m_doc.getNumPages(MAnswerFormat::AnswerSheet, true), false, true);
    }
    state.counters["pages"] = pages;
    g.m_doc.init();
}
BENCHMARK(BM_ExportFourPagesWithAnswerKeyToPdf)->Unit(benchmark::kMillisecond);

void BM_SaveFiftySets(benchmark::State& state)
{
    fillDocument(0, 50);
    QTemporaryDir dir;
    QString const path = dir.filePath("fifty.dv");
    for (auto _ : state)
        benchmark::DoNotOptimize(g.m_doc.saveToFile(path));
    g.m_doc.init();
}
BENCHMARK(BM_SaveFiftySets)->Unit(benchmark::kMillisecond);

void BM_OpenFiftySets(benchmark::State& state)
{
    fillDocument(0, 50);
    QTemporaryDir dir;
    QString const path = dir.filePath("fifty.dv");
    g.m_doc.saveToFile(path);
    for (auto _ : state) {
        g.m_doc.init();
        benchmark::DoNotOptimize(g.m_doc.load(path));
    }
    state.counters["sets"] = g.m_doc.generators.GetCount();
    g.m_doc.init();
}
BENCHMARK(BM_OpenFiftySets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    g.m_prefs.init();
    g.m_prefs.m_multiThreaded = 0;
    g.m_doc.init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

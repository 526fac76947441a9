// The engine beside GiNaC on nine fixed sets of 200 worksheet expressions:
// per set, the time per expression of each and their ratio (medians over
// repetitions). Each set pairs like work: reading alone; reading and the
// ordinary simplification (mode 600) against reading and `normal` with the
// numerator and denominator expanded; expansions against `expand`; factoring
// (mode 601) against `factor`. Before anything is timed, every result of both
// sides is checked equal by value to its input at random points.
//
// Built without GiNaC (libginac-dev absent) it times the engine alone.
// --only=dravo or --only=ginac runs one side, so the printed peak resident
// size is that side's own.
//
// The ratios use processor time, not elapsed time: both sides run on one
// thread, and on a busy machine elapsed time mostly measures the others.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/WorksheetCorpus.h"
#include "math/expression/MExpression.h"
#include "math/simplify/MSimplificationModes.h"

#ifdef DV_HAVE_GINAC
#include <ginac/ginac.h>
#endif

namespace {

using worksheet_corpus::Set;

struct Corpus
{
    Set set;
    std::vector<std::string> typed;
    std::vector<std::string> plain;
};

std::vector<Corpus> const& corpora()
{
    static std::vector<Corpus> const all = [] {
        std::vector<Corpus> out;
        for (Set s : worksheet_corpus::allSets()) {
            Corpus c{s, {}, {}};
            for (auto const& t : worksheet_corpus::makeSet(s)) {
                c.typed.push_back(t.typed);
                c.plain.push_back(t.plain);
            }
            out.push_back(std::move(c));
        }
        return out;
    }();
    return all;
}

// ---------------------------------------------------------------------------
// The engine

MExpression engineWork(Set s, std::string const& text)
{
    MExpression e(text.c_str());
    if (s == Set::Parsing)
        return e;
    e.simplifyExpression(s == Set::Factoring ? SIQUOTIENTOFPRODUCTS : SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

bool engineValue(MExpression const& e, double x, double y, double& out)
{
    MExpression at(e);
    at.substitute('y', MExpression(y), 1);
    return at.asDecimal(out, 'x', x) != 0;
}

void BM_Dravo(benchmark::State& state, Corpus const* c)
{
    for (auto _ : state) {
        for (std::string const& text : c->typed) {
            MExpression e = engineWork(c->set, text);
            benchmark::DoNotOptimize(e.m_nType);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(c->typed.size()));
}

// ---------------------------------------------------------------------------
// GiNaC

#ifdef DV_HAVE_GINAC
struct Ginac
{
    GiNaC::symbol x{"x"};
    GiNaC::symbol y{"y"};
    GiNaC::symtab table{{"x", x}, {"y", y}};
};

Ginac& ginac()
{
    static Ginac g;
    return g;
}

GiNaC::ex ginacWork(Set s, std::string const& text)
{
    GiNaC::parser reader(ginac().table, true);
    GiNaC::ex e = reader(text);
    switch (s) {
    case Set::Parsing:
        return e;
    case Set::Expansions:
        return GiNaC::expand(e);
    case Set::Factoring:
        return GiNaC::factor(e);
    default: {
        GiNaC::ex const nd = GiNaC::normal(e).numer_denom();
        return GiNaC::expand(nd.op(0)) / GiNaC::expand(nd.op(1));
    }
    }
}

bool ginacValue(GiNaC::ex const& e, double x, double y, double& out)
{
    GiNaC::ex const v = GiNaC::evalf(e.subs(GiNaC::lst{ginac().x == x, ginac().y == y}));
    if (!GiNaC::is_a<GiNaC::numeric>(v) || !GiNaC::ex_to<GiNaC::numeric>(v).is_real())
        return false;
    out = GiNaC::ex_to<GiNaC::numeric>(v).to_double();
    return std::isfinite(out);
}

void BM_GiNaC(benchmark::State& state, Corpus const* c)
{
    for (auto _ : state) {
        for (std::string const& text : c->plain) {
            GiNaC::ex e = ginacWork(c->set, text);
            benchmark::DoNotOptimize(e);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(c->plain.size()));
}
#endif

// ---------------------------------------------------------------------------
// Checks by value

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Each text's results against its input, read by the engine, at three
// random points where the input is defined. Returns the texts that differ.
size_t checkSet(Corpus const& c, bool engine, bool other)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coordinate(0.35, 2.65);
    size_t bad = 0;
    for (size_t i = 0; i < c.typed.size(); ++i) {
        MExpression const input(c.typed[i].c_str());
        MExpression const mine = engine ? engineWork(c.set, c.typed[i]) : MExpression();
#ifdef DV_HAVE_GINAC
        GiNaC::ex theirs;
        try {
            if (other)
                theirs = ginacWork(c.set, c.plain[i]);
        } catch (std::exception const& e) {
            std::fprintf(stderr, "GiNaC cannot read %s: %s\n", c.plain[i].c_str(), e.what());
            return c.typed.size();
        }
#else
        (void)other;
#endif
        int points = 0;
        bool ok = true;
        for (int attempt = 0; attempt < 12 && points < 3; ++attempt) {
            double const x = coordinate(rng), y = coordinate(rng);
            double want = 0;
            if (!engineValue(input, x, y, want))
                continue;
            ++points;
            double got = 0;
            if (engine && !(engineValue(mine, x, y, got) && close(got, want)))
                ok = false;
#ifdef DV_HAVE_GINAC
            if (other && !(ginacValue(theirs, x, y, got) && close(got, want)))
                ok = false;
#endif
        }
        if (!ok || points == 0) {
            if (++bad <= 3)
                std::fprintf(stderr, "value differs in %s: %s\n", worksheet_corpus::setName(c.set),
                             c.typed[i].c_str());
        }
    }
    return bad;
}

// ---------------------------------------------------------------------------
// The table of ratios

double peakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        for (Run const& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                m_Seconds[r.run_name.function_name].push_back(r.cpu_accumulated_time
                                                              / static_cast<double>(r.iterations));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median microseconds per expression, or a negative value when not run.
    double median(std::string const& name, size_t count) const
    {
        auto it = m_Seconds.find(name);
        if (it == m_Seconds.end() || it->second.empty())
            return -1;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        double const m = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        return m * 1e6 / static_cast<double>(count);
    }

private:
    std::map<std::string, std::vector<double>> m_Seconds;
};

} // namespace

int main(int argc, char** argv)
{
    bool runEngine = true;
    bool runGinac = true;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only=dravo") == 0)
            runGinac = false;
        else if (std::strcmp(argv[i], "--only=ginac") == 0)
            runEngine = false;
        else
            args.push_back(argv[i]);
    }
#ifndef DV_HAVE_GINAC
    runGinac = false;
    std::fprintf(stderr, "built without GiNaC: timing the engine alone\n");
#endif
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    size_t bad = 0;
    for (Corpus const& c : corpora())
        bad += checkSet(c, runEngine, runGinac);
    std::fprintf(stderr, "checked by value: %zu texts differ\n", bad);

    for (Corpus const& c : corpora()) {
        std::string const name = worksheet_corpus::setName(c.set);
        if (runEngine)
            benchmark::RegisterBenchmark(("dravo/" + name).c_str(), BM_Dravo, &c)
                ->Unit(benchmark::kMillisecond);
#ifdef DV_HAVE_GINAC
        if (runGinac)
            benchmark::RegisterBenchmark(("ginac/" + name).c_str(), BM_GiNaC, &c)
                ->Unit(benchmark::kMillisecond);
#endif
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-22s %12s %12s %8s\n", "set", "engine us", "GiNaC us", "ratio");
    double logSum = 0;
    int ratios = 0;
    for (Corpus const& c : corpora()) {
        std::string const name = worksheet_corpus::setName(c.set);
        double const mine = reporter.median("dravo/" + name, c.typed.size());
        double const theirs = reporter.median("ginac/" + name, c.plain.size());
        if (mine < 0 && theirs < 0)
            continue;
        std::printf("%-22s %12.2f %12.2f", name.c_str(), mine, theirs);
        if (mine > 0 && theirs > 0) {
            std::printf(" %8.2f", mine / theirs);
            logSum += std::log(mine / theirs);
            ++ratios;
        }
        std::printf("\n");
    }
    if (ratios > 0)
        std::printf("geometric mean of ratios: %.2f\n", std::exp(logSum / ratios));
    std::printf("peak resident size: %.1f MB\n", peakResidentMB());
    benchmark::Shutdown();
    return bad == 0 ? 0 : 2;
}

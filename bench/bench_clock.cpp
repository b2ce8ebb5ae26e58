// Costs of Timer2's work: the live fact alone, the four texts one tick produces, and a
// whole tick on real labels, both within one second (nothing to write) and at the turn
// of a second (every label written). Ten ticks a second must cost almost nothing.

#include "bench/BenchSupport.h"
#include "core/ReleaseFacts.h"
#include "dashboard/ClockAndFacts.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace kestrova;

namespace {

const QDateTime Example(QDate(2018, 8, 21), QTime(15, 4, 5));

void BM_CalcDiff2Dates(benchmark::State& state)
{
    const ConsoleProfile& p = ProfileOf(ConsoleId::Xbox);
    const QDateTime launch = parseLaunchMoment(p.launchDateTime);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcDiff2Dates(launch, Example, p));
}

void BM_ClockText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(clockText(Example, QLocale()));
}

// The four texts of one tick, each from the present moment read anew, as the tick does.
void BM_FourTextsOfOneTick(benchmark::State& state)
{
    std::array<QDateTime, 3> launches;
    for (ConsoleId id : AllConsoles)
        launches[std::size_t(id)] = parseLaunchMoment(ProfileOf(id).launchDateTime);
    for (auto _ : state) {
        benchmark::DoNotOptimize(clockText(QDateTime::currentDateTime(), QLocale()));
        for (ConsoleId id : AllConsoles)
            benchmark::DoNotOptimize(CalcDiff2Dates(launches[std::size_t(id)],
                                                    QDateTime::currentDateTime(), ProfileOf(id)));
    }
}

struct ShownLabels
{
    QWidget window;
    QLabel* clock = new QLabel(&window);
    std::unique_ptr<ClockAndFacts> clockAndFacts;
    QDateTime now = Example;

    ShownLabels()
    {
        window.resize(900, 500);
        clock->setGeometry(700, 20, 190, 21);
        std::array<ClockAndFacts::Fact, 3> facts;
        for (ConsoleId id : AllConsoles) {
            auto* label = new QLabel(&window);
            label->move(8, 40 + 120 * int(id));
            facts[std::size_t(id)] = {label, &ProfileOf(id)};
        }
        clockAndFacts = std::make_unique<ClockAndFacts>(clock, facts);
        clockAndFacts->setNowSource([this] { return now; });
        window.show();
        clockAndFacts->tick();
        QApplication::processEvents();
    }
};

// Nine ticks in ten: the second has not changed, nothing is written or drawn.
void BM_TickWithinASecond(benchmark::State& state)
{
    ShownLabels labels;
    for (auto _ : state) {
        labels.clockAndFacts->tick();
        QApplication::processEvents();
    }
}

// The tenth: every label gets its new text and is drawn.
void BM_TickAtANewSecond(benchmark::State& state)
{
    ShownLabels labels;
    for (auto _ : state) {
        labels.now = labels.now.addSecs(1);
        labels.clockAndFacts->tick();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_CalcDiff2Dates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourTextsOfOneTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithinASecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickAtANewSecond)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    return bench::runBenchmarks<QApplication>(argc, argv, [] {});
}

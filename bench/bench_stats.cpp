// The "My Stats" figures over the largest catalogue (Xbox 360): the computation alone at
// 1,000 / 10,000 / 32,767 lines, and the tab's whole refresh (figures, charts, the list of
// games not owned) as the user waits for it after an add with the tab in front.

#include "app/console/StatsPanel.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "catalogue/Catalogue.h"
#include "core/CollectionEntry.h"
#include "core/CollectionList.h"
#include "core/CollectionStats.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>

#include <benchmark/benchmark.h>

using namespace kestrova;

namespace {

const Catalogue& xbox360Catalogue()
{
    static const Catalogue rows = LoadCatalogue(ConsoleId::Xbox360).rows;
    return rows;
}

// A list of the given length in collection order: a third of it catalogue rows as an add
// writes them (with and without notes and conditions, duplicates among them), drawn from the
// first `drawn` game rows of the catalogue; the rest made-up entries that share the
// catalogue's bullet and shape but own nothing.
CollectionList collectionOf(int lines, int drawn)
{
    const Catalogue& rows = xbox360Catalogue();
    const std::array<ConditionLabel, 5>& labels = ProfileOf(ConsoleId::Xbox360).conditionLabels;
    drawn = std::clamp(drawn, 1, int(rows.size()) - 1);
    QRandomGenerator gen(5);
    QStringList entries = bench::randomEntries(lines);
    for (int i = 0; i < lines; i += 3) {
        const QString& row = rows[std::size_t(1 + gen.bounded(drawn))].text;
        const int slot = gen.bounded(-1, 5);
        entries[i] =
            ComposeCollectionEntry(row, gen.bounded(2) ? QStringLiteral("boxed") : QString(),
                                   slot < 0 ? QString() : labels[std::size_t(slot)].text);
    }
    CollectionList list;
    list.assign(std::move(entries));
    return list;
}

void BM_ComputeCollectionStats(benchmark::State& state)
{
    if (xbox360Catalogue().size() < 1000) {
        state.SkipWithError("the Xbox 360 catalogue is not beside the program");
        return;
    }
    const QStringList rows = rowTexts(xbox360Catalogue());
    const CollectionList list = collectionOf(int(state.range(0)), int(state.range(1)));
    const std::array<ConditionLabel, 5>& labels = ProfileOf(ConsoleId::Xbox360).conditionLabels;
    int owned = 0;
    for (auto _ : state) {
        const CollectionStats stats = computeCollectionStats(rows, list.entries(), labels);
        owned = stats.ownedGames;
        benchmark::DoNotOptimize(owned);
    }
    state.counters["owned"] = owned;
    state.counters["catalogue"] = double(rows.size() - 1);
}

// The page's call after an add with the tab in front: the figures worked out, the charts
// and the list filled, and the tab painted.
void BM_StatsPanelRefresh(benchmark::State& state)
{
    if (xbox360Catalogue().size() < 1000) {
        state.SkipWithError("the Xbox 360 catalogue is not beside the program");
        return;
    }
    const CollectionList list = collectionOf(int(state.range(0)), int(state.range(1)));
    QTabWidget tabs;
    tabs.resize(432, 415);
    StatsPanel panel(&tabs, ConsoleId::Xbox360);
    tabs.setCurrentWidget(panel.tabViewStats);
    tabs.show();
    panel.showFigures(xbox360Catalogue(), [&list] { return list.entries(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        panel.showFigures(xbox360Catalogue(), [&list] { return list.entries(); });
        tabs.repaint();
    }
    if (!panel.upToDate())
        state.SkipWithError("the tab was not in front");
    state.counters["listed"] = panel.lstNotOwned->count();
}

// One keystroke in the filter: the title search over the catalogue and the list refilled.
void BM_StatsFilterKeystroke(benchmark::State& state)
{
    const CollectionList list = collectionOf(32767, 140);
    QTabWidget tabs;
    StatsPanel panel(&tabs, ConsoleId::Xbox360);
    panel.showFigures(xbox360Catalogue(), [&list] { return list.entries(); });
    panel.refresh();
    panel.txtStatsFilter->setText(QStringLiteral("ha")); // the search index is built once
    bool longer = false;
    for (auto _ : state) {
        panel.txtStatsFilter->setText(longer ? QStringLiteral("hal") : QStringLiteral("ha"));
        longer = !longer;
    }
    state.counters["listed"] = panel.lstNotOwned->count();
}

} // namespace

// Lines, and how many catalogue rows the list's catalogue lines are drawn from.
BENCHMARK(BM_ComputeCollectionStats)
    ->Args({1000, 700})
    ->Args({10000, 700})
    ->Args({32767, 700})
    ->Unit(benchmark::kMillisecond);
// Few rows owned (the list of games not owned is long) and nearly all.
BENCHMARK(BM_StatsPanelRefresh)
    ->Args({32767, 140})
    ->Args({32767, 1427})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatsFilterKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

// A list with three lines of a megabyte each (a damaged or foreign file): how long a console
// page takes to open with it, from the read of its files to the first screen laid out and
// coloured, and how long an add then takes. The goal: the page opens in under 2 s.

#include "app/console/ConsolePage.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrova;

namespace {

constexpr qsizetype LineLength = 1 << 20;

// Three 1 MB lines among ordinary ones, in the games list and the accessories list.
void writeLongLines()
{
    QDir().mkpath(DataFolder());
    QStringList lines = bench::randomEntries(200);
    for (char c : {'A', 'M', 'T'})
        lines << QStringLiteral("\u2022 ") + QString(LineLength, QLatin1Char(c)) +
                     QStringLiteral(" | Disc Only");
    lines.sort();
    WriteLines(listFilePath(ConsoleId::Xbox), lines);
    WriteLines(dataFilePath(ProfileOf(ConsoleId::Xbox).accessoriesFile), lines);
}

std::unique_ptr<ConsolePage> openPage()
{
    auto page = std::make_unique<ConsolePage>(ConsoleId::Xbox, testsupport::testDesktop());
    page->resize(896, 460);
    page->show();
    using Step = ConsolePage::LoadStep;
    for (Step step : {Step::GamesView, Step::Accessories, Step::PresetList, Step::CollectionList,
                      Step::GameTotal, Step::Colours})
        page->load(step, DataFolder());
    QApplication::processEvents();
    return page;
}

void BM_OpenPageWithThreeMegabyteLines(benchmark::State& state)
{
    writeLongLines();
    for (auto _ : state) {
        auto page = openPage();
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_AddWithThreeMegabyteLines(benchmark::State& state)
{
    writeLongLines();
    auto page = openPage();
    auto* add = page->findChild<QPushButton*>("cmdAdd");
    page->findChild<QComboBox*>("cboPreset")->setEditText("\u2022 Middle Game | May 1, 2005");
    for (auto _ : state) {
        add->click();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_OpenPageWithThreeMegabyteLines)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddWithThreeMegabyteLines)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

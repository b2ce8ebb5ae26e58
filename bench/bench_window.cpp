// Costs of the window's own work: filling the preset lists, showing a cover, and a whole
// add or Save Changes against the plain file write and view load they contain.

#include "app/console/ConsolePage.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "catalogue/Catalogue.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace kestrova;

namespace {

// Creates the data folder if it is missing and writes count generated entries as the Xbox list
// file, so the page loaded next reads a list of that length from disk.
void writeListFile(int count)
{
    QDir().mkpath(DataFolder());
    CollectionList list;
    list.assign(bench::randomEntries(count));
    WriteCollectionFile(ConsoleId::Xbox, list);
}

// A shown page with its list loaded, as after start-up.
std::unique_ptr<ConsolePage> loadedPage(int count)
{
    writeListFile(count);
    auto page = std::make_unique<ConsolePage>(ConsoleId::Xbox, testsupport::testDesktop());
    page->resize(896, 460);
    page->show();
    using Step = ConsolePage::LoadStep;
    // The four load steps run in this order on the already shown page, reading the file written
    // just above.
    for (Step step : {Step::GamesView, Step::CollectionList, Step::GameTotal, Step::Colours})
        page->load(step, DataFolder());
    // Lets the shown page lay itself out and paint before any timing begins.
    QApplication::processEvents();
    return page;
}

void BM_FillThreePresetLists(benchmark::State& state)
{
    // The pages are built once, outside the timed loop, so only the preset-list fill is measured;
    // each console's id, cast to an index, picks its slot.
    std::array<std::unique_ptr<ConsolePage>, 3> pages;
    for (ConsoleId id : AllConsoles)
        pages[std::size_t(id)] = std::make_unique<ConsolePage>(id, testsupport::testDesktop());
    // One iteration refills the preset lists of all three pages, so each figure covers all three
    // together.
    for (auto _ : state) {
        for (ConsoleId id : AllConsoles)
            pages[std::size_t(id)]->load(ConsolePage::LoadStep::PresetList, DataFolder());
    }
}

void BM_SelectionToPicture(benchmark::State& state)
{
    ConsolePage page(ConsoleId::Xbox, testsupport::testDesktop());
    page.show();
    page.load(ConsolePage::LoadStep::PresetList, DataFolder());
    // Positions cycle from 1 to 800 (799 gives 800, and 800 gives 1), so row 0, the custom row, is
    // never shown.
    int position = 1;
    for (auto _ : state) {
        page.ShowBoxArt(position);
        // Flushes events so the box's repaint counts in the timing.
        QApplication::processEvents();
        position = position % 800 + 1;
    }
}

void BM_Add(benchmark::State& state)
{
    auto page = loadedPage(int(state.range(0)));
    auto* add = page->findChild<QPushButton*>("cmdAdd");
    // Set once before the loop, so the same entry text stands in the preset box for every click.
    page->findChild<QComboBox*>("cboPreset")->setEditText("\u2022 Middle Game | May 1, 2005");
    for (auto _ : state) {
        // Each click is followed by an event flush, so the work the click queues is timed along
        // with it.
        add->click();
        QApplication::processEvents();
    }
}

void BM_SaveChanges(benchmark::State& state)
{
    auto page = loadedPage(int(state.range(0)));
    auto* save = page->findChild<QPushButton*>("cmdSaveChanges");
    for (auto _ : state) {
        save->click();
        QApplication::processEvents();
    }
}

// The floor of both: one write of the same content and one load of it into the view.
void BM_WriteAndViewLoad(benchmark::State& state)
{
    auto page = loadedPage(int(state.range(0)));
    auto* view = page->findChild<QTextEdit*>("rtbGames");
    // The entries are taken once; every iteration writes these same lines and reads them back into
    // the view through the text codec.
    const QStringList lines = page->collection().entries();
    for (auto _ : state) {
        WriteLines(listFilePath(ConsoleId::Xbox), lines);
        view->setPlainText(
            textcodec::toViewText(ReadWholeText(listFilePath(ConsoleId::Xbox)).text));
        QApplication::processEvents();
    }
}

// The goal as one figure each: ratio = the whole action ÷ (one write + one view load).
void actionOverFloor(benchmark::State& state, const char* button)
{
    // Hands bench::pairedRatio three closures: an event flush, the floor (write the page's
    // entries, then reload the view) and the action (a click, then a flush). The floor reads
    // page->collection() each time it runs, not a copy taken beforehand.
    auto page = loadedPage(int(state.range(0)));
    auto* action = page->findChild<QPushButton*>(button);
    // The preset text is set whichever button is measured.
    page->findChild<QComboBox*>("cboPreset")->setEditText("\u2022 Middle Game | May 1, 2005");
    auto* view = page->findChild<QTextEdit*>("rtbGames");
    bench::pairedRatio(
        state, [] { QApplication::processEvents(); },
        [&page, view] {
            WriteLines(listFilePath(ConsoleId::Xbox), page->collection().entries());
            view->setPlainText(
                textcodec::toViewText(ReadWholeText(listFilePath(ConsoleId::Xbox)).text));
            QApplication::processEvents();
        },
        [action] {
            action->click();
            QApplication::processEvents();
        });
}

void BM_AddOverFloor(benchmark::State& state)
{
    actionOverFloor(state, "cmdAdd");
}

void BM_SaveChangesOverFloor(benchmark::State& state)
{
    actionOverFloor(state, "cmdSaveChanges");
}

} // namespace

BENCHMARK(BM_FillThreePresetLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionToPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Add)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChanges)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAndViewLoad)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddOverFloor)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChangesOverFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

// Start-up and rewrite costs of a console's list at growing sizes.

#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using namespace kestrova;

namespace {

// Makes sure the data folder exists so that WriteLines has a folder to write into, then writes
// that many random entries as the Xbox list. Each benchmark calls it once, before its timed loop,
// so every size argument starts from a freshly written file.
void writeListFile(int count)
{
    QDir().mkpath(DataFolder());
    WriteLines(listFilePath(ConsoleId::Xbox), bench::randomEntries(count));
}

// Baseline: reading and decoding the file into lines.
void BM_ReadAndDecode(benchmark::State& state)
{
    writeListFile(int(state.range(0)));
    for (auto _ : state) {
        LinesResult r = ReadLines(listFilePath(ConsoleId::Xbox));
        benchmark::DoNotOptimize(r.lines.size());
    }
}

void BM_LoadCollectionList(benchmark::State& state)
{
    writeListFile(int(state.range(0)));
    // The list is made once, outside the loop, so every iteration loads into the same object.
    CollectionList list;
    for (auto _ : state) {
        LoadCollectionList(ConsoleId::Xbox, list);
        benchmark::DoNotOptimize(list.count());
    }
}

// The usual start: a file Kestrova wrote itself, already in order.
void BM_LoadCollectionListSorted(benchmark::State& state)
{
    writeListFile(int(state.range(0)));
    CollectionList list;
    // Loading and writing the list back, both untimed, leaves the file on disk in the form
    // WriteCollectionFile gives it; the timed loop then loads that file.
    LoadCollectionList(ConsoleId::Xbox, list);
    WriteCollectionFile(ConsoleId::Xbox, list);
    for (auto _ : state) {
        LoadCollectionList(ConsoleId::Xbox, list);
        benchmark::DoNotOptimize(list.count());
    }
}

// The goal as one figure: ratio = loading into the sorted list ÷ reading and decoding.
void BM_LoadOverRead(benchmark::State& state)
{
    writeListFile(int(state.range(0)));
    CollectionList list;
    // No untimed preparation is needed between rounds, so the first step is empty; the second step
    // (reading and decoding) is the divisor and the third (loading into the list) the dividend.
    bench::pairedRatio(
        state, [] {},
        [] {
            LinesResult r = ReadLines(listFilePath(ConsoleId::Xbox));
            benchmark::DoNotOptimize(r.lines.size());
        },
        [&list] {
            LoadCollectionList(ConsoleId::Xbox, list);
            benchmark::DoNotOptimize(list.count());
        });
}

void BM_WriteCollectionFile(benchmark::State& state)
{
    writeListFile(int(state.range(0)));
    CollectionList list;
    // Loaded once and untimed, so the loop times only the rewriting of the same file.
    LoadCollectionList(ConsoleId::Xbox, list);
    for (auto _ : state)
        WriteCollectionFile(ConsoleId::Xbox, list);
}

// The start-up view load: the file as plain text into the games view.
void BM_StartupViewLoad(benchmark::State& state)
{
    writeListFile(int(state.range(0)));
    QTextEdit view;
    view.setAcceptRichText(false);
    view.resize(420, 364);
    // The view is shown at a fixed size so that setting its text is laid out in a real widget.
    view.show();
    for (auto _ : state) {
        view.setPlainText(ReadWholeText(listFilePath(ConsoleId::Xbox)).text);
        // Events left over from setting the text are handled inside the timed part.
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_ReadAndDecode)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCollectionList)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
// Only the largest size is measured here.
BENCHMARK(BM_LoadCollectionListSorted)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOverRead)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCollectionFile)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupViewLoad)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

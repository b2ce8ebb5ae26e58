// Start-up cost of the preset lists, and the cost of one box-art selection.

#include "bench/BenchSupport.h"
#include "catalogue/BoxArt.h"
#include "catalogue/Catalogue.h"
#include "catalogue/PictureLoader.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace kestrova;

namespace {

// Reads the shipped catalogue beside the program (build the kestrova_assets target first).
void BM_LoadCatalogue(benchmark::State& state)
{
    const auto console = ConsoleId(state.range(0));
    state.SetLabel(consoleKey(console).toStdString());
    size_t rows = 0;
    for (auto _ : state) {
        CatalogueLoad load = LoadCatalogue(console);
        if (!load.ok()) {
            state.SkipWithError(load.problem.toStdString().c_str());
            break;
        }
        rows = load.rows.size();
        benchmark::DoNotOptimize(load.rows.data());
    }
    state.counters["rows"] = double(rows);
}

// One selection: resolve the row's picture (here the placeholder, as no covers are shipped)
// and decode it over white.
void BM_ShowBoxArtPicture(benchmark::State& state)
{
    const CatalogueLoad rows = LoadCatalogue(ConsoleId::Xbox);
    if (!rows.ok()) {
        state.SkipWithError("the Xbox catalogue is not beside the program");
        return;
    }
    for (auto _ : state) {
        const std::optional<BoxArtChoice> choice =
            resolveBoxArt(ConsoleId::Xbox, rows.rows, 1, AppFolder(), DataFolder());
        modGDIPlusResize::PictureLoad load =
            modGDIPlusResize::LoadPictureFile(choice->path, Qt::white);
        benchmark::DoNotOptimize(load.picture.constBits());
    }
}

} // namespace

BENCHMARK(BM_LoadCatalogue)
    ->Arg(int(ConsoleId::Xbox))
    ->Arg(int(ConsoleId::Xbox360))
    ->Arg(int(ConsoleId::XboxOne))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBoxArtPicture)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return kestrova::bench::runBenchmarks<QGuiApplication>(argc, argv, [] {});
}

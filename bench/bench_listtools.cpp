// The collector's list tools at the largest list: an import of a 32,767-row CSV file into a
// 32,767-line list, set against one load of the merged list; and the table sorted by
// release date at 32,767 rows.

#include "app/console/CollectionTableModel.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "core/CollectionCsv.h"
#include "core/CollectionImport.h"
#include "core/ConsoleCollection.h"
#include "core/CsvReader.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <optional>

using namespace kestrova;

namespace {

constexpr int Rows = 32767;

QString csvPath()
{
    return DataFolder() + QStringLiteral("import.csv");
}

// The list of 32,767 lines, and a CSV file of 32,767 other games (Kestrova's own export
// of another list), as a collector moving from a spreadsheet has them.
void writeFixtures()
{
    QDir().mkpath(DataFolder());
    WriteLines(listFilePath(ConsoleId::Xbox), bench::randomEntries(Rows, 1));
    const QByteArray csv =
        collectionCsvBytes(ProfileOf(ConsoleId::Xbox), bench::randomEntries(Rows, 2).join(u'\n'));
    writeFileAtomically(csvPath(), csv);
}

QStringList catalogueRows()
{
    return bench::randomEntries(1000, 3);
}

// Base: one load of the merged list (65,534 lines) as the console page's load step reads
// it: the file's bytes for the games view, then the sorted list and the wishlist beside it.
// Step: the whole import, from reading the CSV file to the list written, with the bytes the
// games view is then filled from.
void BM_ImportOverMergedLoad(benchmark::State& state)
{
    writeFixtures();
    const QByteArray list = readFileBytes(listFilePath(ConsoleId::Xbox)).bytes;
    const QString merged = DataFolder() + QStringLiteral("merged/");
    QDir().mkpath(merged);
    {
        ConsoleCollection c(ConsoleId::Xbox, DataFolder());
        c.loadList();
        const CsvReadResult read = readCsvFile(csvPath());
        const ImportPlan plan =
            planImport(*read.table, ConsoleId::Xbox, catalogueRows(), c.list(), true);
        c.addLines(plan.owned);
        writeFileAtomically(merged + ProfileOf(ConsoleId::Xbox).listFile,
                            readFileBytes(c.listFilePath()).bytes);
    }
    const QStringList rows = catalogueRows();
    // The list is loaded before the import, as the page's load step reads it: the file's
    // bytes for the games view, then the list.
    std::optional<ConsoleCollection> page;
    bench::pairedRatio(
        state,
        [&list, &page] {
            writeFileAtomically(listFilePath(ConsoleId::Xbox), list);
            page.emplace(ConsoleId::Xbox, DataFolder());
            benchmark::DoNotOptimize(page->readViewText().fileBytes.size());
            page->loadList();
        },
        [&merged] {
            ConsoleCollection c(ConsoleId::Xbox, merged);
            const ConsoleCollection::ViewLoad view = c.readViewText();
            c.loadList();
            c.loadWishlist();
            benchmark::DoNotOptimize(view.viewText.size());
            benchmark::DoNotOptimize(c.list().count());
        },
        [&rows, &page] {
            const CsvReadResult read = readCsvFile(csvPath());
            // Every row imported, duplicates too: the most an import writes.
            const ImportPlan plan =
                planImport(*read.table, ConsoleId::Xbox, rows, page->list(), true);
            const CollectionChange change = page->addLines(plan.owned);
            // The page fills the games view from the written bytes, a piece at a time, as
            // a load fills it from the bytes it read.
            benchmark::DoNotOptimize(change.fileBytes.size());
        });
}

// A click on the "Release Date" header of the table at 32,767 rows: the model sorted and the
// view laid out again.
void BM_TableSortByDate(benchmark::State& state)
{
    CollectionTableModel model(ConsoleId::Xbox);
    model.showLines(bench::randomEntries(Rows, 4));
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.resize(420, 380);
    view.show();
    QApplication::processEvents();
    bool ascending = true;
    for (auto _ : state) {
        model.sort(int(TableColumn::ReleaseDate),
                   ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        QApplication::processEvents();
        ascending = !ascending;
    }
}

} // namespace

BENCHMARK(BM_ImportOverMergedLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TableSortByDate)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

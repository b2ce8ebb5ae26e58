// The collector's list tools at the largest list: an import of a 32,767-row CSV file into a
// 32,767-line list, set against one load of the merged list; and the table sorted by
// release date at 32,767 rows.

#include "app/console/CollectionTableModel.h"
#include "app/console/ConsolePage.h"
#include "app/console/ImportDialog.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "bench/ShownPage.h"
#include "core/CollectionCsv.h"
#include "core/CollectionImport.h"
#include "core/ConsoleCollection.h"
#include "core/CsvReader.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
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
// The data folder of the merged list: the list file as the import writes it.
QString writeMergedList()
{
    const QString merged = DataFolder() + QStringLiteral("merged/");
    QDir().mkpath(merged);
    ConsoleCollection c(ConsoleId::Xbox, DataFolder());
    c.loadList();
    const CsvReadResult read = readCsvFile(csvPath());
    const ImportPlan plan =
        planImport(*read.table, ConsoleId::Xbox, catalogueRows(), c.list(), true);
    c.addLines(plan.owned);
    writeFileAtomically(merged + ProfileOf(ConsoleId::Xbox).listFile,
                        readFileBytes(c.listFilePath()).bytes);
    return merged;
}

void BM_ImportOverMergedLoad(benchmark::State& state)
{
    writeFixtures();
    const QByteArray list = readFileBytes(listFilePath(ConsoleId::Xbox)).bytes;
    const QString merged = writeMergedList();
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

// A console page as the window shows it, before its list is read.
std::unique_ptr<ConsolePage> shownPage()
{
    std::unique_ptr<ConsolePage> page = bench::shownPage();
    // Import… stands on the Resources tab.
    page->findChild<QTabWidget*>(QStringLiteral("tabEdit"))->setCurrentIndex(1);
    QApplication::processEvents();
    return page;
}

// The load steps that read and show a games list, as the window runs them, and the paint.
void showList(ConsolePage& page, const QString& dataFolder)
{
    using Step = ConsolePage::LoadStep;
    for (Step step : {Step::GamesView, Step::CollectionList, Step::GameTotal, Step::Colours})
        page.load(step, dataFolder);
    page.findChild<QTextEdit*>(QStringLiteral("rtbGames"))->viewport()->repaint();
    QApplication::processEvents();
}

// The same pair as the user meets it, on a shown console page. Base: the page's load of the
// merged list, until the games view is filled, coloured and painted, with the total. Step:
// Import… clicked on a page that shows the 32,767-line list, the CSV file chosen, the
// preview's Import clicked (duplicates imported too, as above), until the view shows the
// written list, painted.
void BM_PageImportOverPageLoad(benchmark::State& state)
{
    writeFixtures();
    const QByteArray list = readFileBytes(listFilePath(ConsoleId::Xbox)).bytes;
    const QString merged = writeMergedList();
    std::unique_ptr<ConsolePage> fresh;
    std::unique_ptr<ConsolePage> loaded;
    testsupport::testDesktop().setOpenFileHandler(
        [](QWidget*, const OpenFileRequest&) { return csvPath(); });
    qsizetype shownLines = 0;
    bench::pairedRatio(
        state,
        [&list, &fresh, &loaded] {
            fresh.reset();
            loaded.reset();
            writeFileAtomically(listFilePath(ConsoleId::Xbox), list);
            fresh = shownPage();
            loaded = shownPage();
            showList(*loaded, DataFolder());
        },
        [&merged, &fresh] { showList(*fresh, merged); },
        [&loaded, &shownLines] {
            QTimer::singleShot(0, [] {
                if (auto* preview =
                        qobject_cast<ImportDialog*>(QApplication::activeModalWidget())) {
                    preview->chkImportDuplicates->setChecked(true);
                    preview->cmdImportNow->click();
                }
            });
            loaded->findChild<QPushButton*>(QStringLiteral("cmdImport"))->click();
            auto* view = loaded->findChild<QTextEdit*>(QStringLiteral("rtbGames"));
            view->viewport()->repaint();
            QApplication::processEvents();
            shownLines = view->document()->blockCount();
        });
    testsupport::testDesktop().setOpenFileHandler({});
    // The view shows both lists, each line once (and the empty block after the last).
    state.counters["lines_shown"] = double(shownLines);
    fresh.reset();
    loaded.reset();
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
BENCHMARK(BM_PageImportOverPageLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TableSortByDate)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

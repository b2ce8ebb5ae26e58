// A restore rebuilds the whole window from the files: what it costs against the start-up
// load step of the same data, and whether a long run of restores lets the memory creep.

#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "bench/BenchSupport.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrova;

namespace {

// Every console with `entries` games and about `accessoryBytes` of accessories, and both
// backups equal to the live files, so every restore does the same work.
void writeData(int entries, int accessoryBytes)
{
    QDir(DataFolder()).removeRecursively();
    QDir().mkpath(DataFolder());
    QString stuff;
    for (int i = 0; stuff.size() < accessoryBytes; ++i)
        stuff +=
            QStringLiteral("Controller %1 & charging cable <wired>, spare batteries\r\n").arg(i);
    for (ConsoleId id : AllConsoles) {
        const ConsoleProfile& p = ProfileOf(id);
        CollectionList list;
        list.assign(bench::randomEntries(entries, 42 + quint32(id)));
        WriteCollectionFile(id, list);
        WriteWholeText(dataFilePath(p.accessoriesFile), stuff);
        QFile::remove(dataFilePath(p.listBackupFile));
        QFile::remove(dataFilePath(p.accessoriesBackupFile));
        QFile::copy(dataFilePath(p.listFile), dataFilePath(p.listBackupFile));
        QFile::copy(dataFilePath(p.accessoriesFile), dataFilePath(p.accessoriesBackupFile));
    }
}

// The shown window after its load step, with every question answered OK.
std::unique_ptr<MainWindow> shownWindow()
{
    testsupport::testDesktop().setMessageHandler(
        [](QWidget*, const MessageRequest&) { return QMessageBox::Ok; });
    auto window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
    window->load();
    window->show();
    QApplication::processEvents();
    return window;
}

// One click on the page's toggle, through the rebuild, until the window has drawn.
void restoreOnce(MainWindow& window)
{
    auto* page = window.page(ConsoleId::Xbox360);
    page->findChild<QPushButton*>(QStringLiteral("chkRestore"))->click();
    QApplication::processEvents();
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// ratio = restore (from the OK to the rebuilt window drawn) ÷ the load step of the same data.
void BM_RestoreOverLoadStep(benchmark::State& state)
{
    writeData(int(state.range(0)), 1 << 20);
    auto window = shownWindow();
    bench::pairedRatio(
        state, [] { QApplication::processEvents(); },
        [&window] {
            window->load();
            QApplication::processEvents();
        },
        [&window] { restoreOnce(*window); });
    testsupport::testDesktop().setMessageHandler({});
}

// Resident memory after the first restore and after the hundredth.
void BM_RestoreMemory(benchmark::State& state)
{
    writeData(int(state.range(0)), int(state.range(1)));
    auto window = shownWindow();
    long afterOne = 0, afterHundred = 0;
    for (auto _ : state) {
        restoreOnce(*window);
        afterOne = residentKb();
        for (int i = 2; i <= 100; ++i)
            restoreOnce(*window);
        afterHundred = residentKb();
    }
    state.counters["rss_1_kb"] = double(afterOne);
    state.counters["rss_100_kb"] = double(afterHundred);
    state.counters["growth_pct"] = 100.0 * double(afterHundred - afterOne) / double(afterOne);
    testsupport::testDesktop().setMessageHandler({});
}

} // namespace

BENCHMARK(BM_RestoreOverLoadStep)->Arg(32767)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RestoreMemory)->Args({32767, 1 << 20})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

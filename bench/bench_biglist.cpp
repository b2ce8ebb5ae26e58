// A games list far larger than any collector's: a list file of about 233 MB (some 2.6
// million lines, in the file's own form: Windows-1252, CR LF, sorted as Kestrova writes it,
// with varied titles, notes and conditions). Measured on a shown console page:
//
// - the load: the page's load steps, from the file to the view filled, coloured and painted
//   with the total shown (show_s), and on until the program has gone idle (settled_s);
// - one add to that list of a game typed into the picker, until the view shows the rewritten
//   file (add_s) and until idle; then one of a catalogue game picked from the picker's list
//   (add_catalogue_s: such an add first looks for the game in the list, to ask before a
//   second copy).
//
// Memory is read from the kernel: the peak resident size (VmHWM) above what the page took
// before the list was read, in MiB and as a multiple of the file's size (growth_x). Every
// benchmark runs once; run one at a time (--benchmark_filter) for figures of its own.
// KESTROVA_BIG_LIST_MB sets the file's size (default 233); the file is written by a child
// process, so that making it costs this process no memory. KESTROVA_BIG_LIST_FILE names a list
// file to copy instead (made by "bench_biglist --write-big-list FILE BYTES").

#include "app/console/ConsolePage.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "bench/ShownPage.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

using namespace kestrova;

namespace {

// Resident and peak resident size of this process, in KiB.
struct Memory
{
    qint64 rss = 0;
    qint64 peak = 0;
};

Memory memoryNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Memory m;
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto valueOf = [&line] { return line.simplified().split(' ').value(1).toLongLong(); };
        if (line.startsWith("VmRSS:"))
            m.rss = valueOf();
        else if (line.startsWith("VmHWM:"))
            m.peak = valueOf();
    }
    return m;
}

// From here on, the peak counts from the present resident size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop until a quarter second passes in which the program uses less than a
// twentieth of it (the layout's idle-time steps are done), or for at most the limit
// (KESTROVA_SETTLE_LIMIT_S, default 300 s; 0: not at all); false when the limit ended it.
bool runUntilIdle()
{
    const int limit = qEnvironmentVariableIsSet("KESTROVA_SETTLE_LIMIT_S")
                          ? qEnvironmentVariableIntValue("KESTROVA_SETTLE_LIMIT_S")
                          : 300;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000 * qint64(limit)) {
        const double cpu = threadCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        if (threadCpuSeconds() - cpu < 0.0125)
            return true;
    }
    return false;
}

qint64 listMegabytes()
{
    const qint64 mb = qEnvironmentVariableIntValue("KESTROVA_BIG_LIST_MB");
    return mb > 0 ? mb : 233;
}

// The list file: entries like the catalogue's, about half with a note of the kind people
// write (some naming a condition word themselves) and half with a condition, sorted.
int writeBigList(const QString& path, qint64 bytes)
{
    const QStringList& words = bench::titleWords();
    static const char* months[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
    static const char* conditions[] = {"Disc Only", "Disc & Manual", "Disc & Case", "* Complete *",
                                       "* Sealed *"};
    static const char* notes[] = {"bought at a car boot sale",
                                  "signed by the studio",
                                  "from Ann, birthday",
                                  "case cracked, disc fine",
                                  "German import",
                                  "Platinum Hits",
                                  "2 discs",
                                  "game of the year edition, steelbook",
                                  "Disc Only copy, manual lost",
                                  "sealed spare in the loft",
                                  "lent to Tom",
                                  "complete in box, map included",
                                  "rental copy",
                                  "collector's edition with art book"};
    QRandomGenerator gen(233);
    QStringList lines;
    qint64 total = 0;
    while (total < bytes) {
        QString line = QStringLiteral("\u2022 ");
        for (int w = 0, n = 2 + gen.bounded(4); w < n; ++w) {
            if (w)
                line += u' ';
            line += words[gen.bounded(int(words.size()))];
        }
        if (gen.bounded(3) == 0)
            line += QStringLiteral(" %1").arg(gen.bounded(2, 5));
        line += QStringLiteral(" | %1 %2, %3")
                    .arg(QLatin1String(months[gen.bounded(12)]))
                    .arg(gen.bounded(1, 29))
                    .arg(gen.bounded(2001, 2016));
        if (gen.bounded(10) < 9) {
            line +=
                QStringLiteral(" | ") + QLatin1String(notes[gen.bounded(int(std::size(notes)))]);
            if (gen.bounded(4) != 0)
                line +=
                    QStringLiteral("; ") + QLatin1String(notes[gen.bounded(int(std::size(notes)))]);
        }
        if (gen.bounded(2) == 0)
            line += QStringLiteral(" | ") + QLatin1String(conditions[gen.bounded(5)]);
        total += line.size() + 2;
        lines << line;
    }
    CollectionList list;
    list.assign(std::move(lines));
    return WriteCollectionFile(path, list) ? 0 : 1;
}

// The list file of the Xbox page, written once for the whole run.
bool writeListFileOnce(benchmark::State& state)
{
    static int result = -1;
    const QString given = qEnvironmentVariable("KESTROVA_BIG_LIST_FILE");
    if (result < 0 && !given.isEmpty()) {
        QDir().mkpath(DataFolder());
        result = QFile::copy(given, listFilePath(ConsoleId::Xbox)) ? 0 : 1;
    }
    if (result < 0) {
        QDir().mkpath(DataFolder());
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--write-big-list"), listFilePath(ConsoleId::Xbox),
                     QString::number(listMegabytes() * 1000 * 1000)});
        child.waitForFinished(-1);
        result = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
    }
    if (result != 0)
        state.SkipWithError("the list file could not be written");
    return result == 0;
}

double fileMiB()
{
    return double(QFileInfo(listFilePath(ConsoleId::Xbox)).size()) / (1024.0 * 1024.0);
}

// A page as the window shows it, before its list is read, once the program is idle.
std::unique_ptr<ConsolePage> shownPage()
{
    std::unique_ptr<ConsolePage> page = bench::shownPage();
    runUntilIdle();
    return page;
}

// The load step of a page, as the window runs it for each page, and the first paint.
void loadList(ConsolePage& page)
{
    using Step = ConsolePage::LoadStep;
    for (Step step : {Step::GamesView, Step::Accessories, Step::PresetList, Step::CollectionList,
                      Step::GameTotal, Step::Colours, Step::ConflictCopies})
        page.load(step, DataFolder());
    page.findChild<QTextEdit*>(QStringLiteral("rtbGames"))->viewport()->repaint();
    QApplication::processEvents();
}

struct Phase
{
    double shown = 0;        // s until the page shows the result
    double settled = 0;      // s until the program is idle
    double peakMiB = 0;      // above the resident size before the phase
    double wholePeakMiB = 0; // the process's own peak during the phase
    bool idle = true;        // false: still busy when the settling limit was reached
};

template <typename Work> Phase measure(Work work)
{
    const Memory before = memoryNow();
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    work();
    Phase p;
    p.shown = double(clock.nsecsElapsed()) / 1e9;
    p.idle = runUntilIdle();
    // The quarter second that showed the program idle is not part of its work.
    p.settled = std::max(p.shown, double(clock.nsecsElapsed()) / 1e9 - 0.25);
    const Memory after = memoryNow();
    p.peakMiB = double(after.peak - before.rss) / 1024.0;
    p.wholePeakMiB = double(after.peak) / 1024.0;
    return p;
}

void report(benchmark::State& state, const char* name, const Phase& p, double baseMiB)
{
    const std::string n(name);
    state.counters[n + "_s"] = p.shown;
    state.counters[n + "_settled_s"] = p.settled;
    state.counters[n + "_peak_MiB"] = p.peakMiB;
    state.counters[n + "_growth_x"] = p.peakMiB / baseMiB;
    state.counters[n + "_process_peak_MiB"] = p.wholePeakMiB;
    if (!p.idle)
        state.counters[n + "_not_idle"] = 1;
    std::fprintf(stderr,
                 "%s: %.2f s shown, %.2f s settled%s, peak +%.0f MiB (%.2fx), process peak %.0f "
                 "MiB\n",
                 name, p.shown, p.settled, p.idle ? "" : " (still busy)", p.peakMiB,
                 p.peakMiB / baseMiB, p.wholePeakMiB);
}

// The load of the page with the big list, then one add to it.
void BM_BigListLoadAndAdd(benchmark::State& state)
{
    if (!writeListFileOnce(state))
        return;
    const double listMiB = fileMiB();
    for (auto _ : state) {
        std::unique_ptr<ConsolePage> page = shownPage();
        const double emptyMiB = double(memoryNow().rss) / 1024.0;
        const Phase load = measure([&page] { loadList(*page); });
        state.SetIterationTime(load.shown);
        report(state, "load", load, listMiB);

        auto* picker = page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
        picker->setEditText(QStringLiteral("\u2022 Middle Game | May 1, 2005"));
        auto* add = page->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        const auto addOnce = [add] {
            add->click();
            QApplication::processEvents();
        };
        const Phase added = measure(addOnce);

        // A catalogue game, picked as a user picks a row of the list (its box art shows before
        // the add); none of the list's made-up titles is one.
        const int row = picker->count() / 2;
        picker->setCurrentIndex(row);
        Q_EMIT picker->activated(row);
        runUntilIdle();
        const Phase addedFromCatalogue = measure(addOnce);

        state.counters["list_MiB"] = listMiB;
        state.counters["empty_page_MiB"] = emptyMiB;
        report(state, "add", added, listMiB);
        report(state, "add_catalogue", addedFromCatalogue, listMiB);
        state.counters["total"] = page->findChild<QLineEdit*>(QStringLiteral("txtTotal"))
                                      ->text()
                                      .section(u' ', -1)
                                      .toDouble();
    }
}

} // namespace

BENCHMARK(BM_BigListLoadAndAdd)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--write-big-list") == 0) {
        QCoreApplication app(argc, argv);
        return writeBigList(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    }
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

// What the music player and the web panes cost a start: the time from starting the program
// to its main window's first show, and the peak memory then, with three lists of 10,000
// games; and what opening the About tab costs once, from the click to both pages shown (the
// pages run in the web panes' helper process, whose memory is counted apart).
//
// A build without them (-DKESTROVA_MEDIA=OFF) is the baseline: run its bench_startup too,
// or name its program in KESTROVA_BENCH_BASELINE to time both here, start for start.
//
// The start with empty lists, up to the moment the program has shown its window and gone
// idle, is measured the same way (BM_StartEmptyToIdle, and against the baseline's program
// BM_StartEmptyAgainstBaseline): what every start pays that opens nothing. Run it with a
// DISPLAY (Xvfb and a window manager) to see what a desktop start costs. Through the splash
// as a user starts it (BM_StartEmptyThroughSplashToIdle), with its sound. Both give the CPU
// used up to idle and the shared libraries loaded then, as medians with their spread; the
// comparison gives both programs' CPU the same way.

#include "app/desktop/WebEngineStart.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "bench/BenchSupport.h"
#include "core/AppFolder.h"
#include "core/CollectionList.h"
#include "core/ConsoleCollection.h"
#include "core/DataFolder.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace kestrova;

namespace {

constexpr int ListSize = 10000;

// A figure of the process's own /proc status, in MiB ("VmHWM" is the peak).
double statusMiB(qint64 pid, const char* field)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            const QByteArray kb =
                line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').first();
            return kb.toDouble() / 1024.0;
        }
    }
    return -1;
}

void writeLists()
{
    static bool written = false;
    if (written)
        return;
    written = true;
    QDir().mkpath(DataFolder());
    quint32 seed = 1;
    for (ConsoleId id : AllConsoles) {
        CollectionList list;
        list.assign(bench::randomEntries(ListSize, seed++));
        WriteCollectionFile(id, list);
    }
}

struct Start
{
    double ms = -1;
    double peakMiB = -1;
};

// Starts the program and waits for the report it writes once its window has shown.
Start startOnce(const QString& program)
{
    QTemporaryDir scratch;
    const QString report = scratch.filePath("report");
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--report-window"), report});
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(10000))
        return {};
    Start result;
    while (clock.elapsed() < 60000) {
        if (QFile::exists(report)) {
            result.ms = double(clock.nsecsElapsed()) / 1e6;
            result.peakMiB = statusMiB(process.processId(), "VmHWM:");
            break;
        }
        if (process.state() == QProcess::NotRunning)
            break;
        QThread::usleep(500);
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return result;
}

// The CPU time the process has used so far, in clock ticks (all its threads).
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which may hold blanks, in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// The shared libraries the process has mapped (each file once).
int sharedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.endsWith(".so") || path.contains(".so."))
            files.insert(path);
    }
    return int(files.size());
}

// Starts the program on empty lists (without its splash, or through it as a user's start
// does) and waits until it has shown its window and used no CPU for a while: the time is
// that of its last busy moment; the CPU it used up to then; the memory its peak and
// resident set then, and the shared libraries it has loaded.
struct Idle
{
    double ms = -1;
    double cpuS = -1;
    double peakMiB = -1;
    double rssMiB = -1;
    int libraries = -1;
};

Idle startEmptyToIdle(const QString& program, bool throughSplash = false)
{
    constexpr qint64 QuietMs = 300;
    QTemporaryDir scratch;
    const QString report = scratch.filePath("report");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", scratch.filePath("home"));
    process.setProcessEnvironment(env);
    process.setProgram(program);
    QStringList arguments{"--report-window", report};
    if (!throughSplash)
        arguments.prepend(QStringLiteral("--no-splash"));
    process.setArguments(arguments);
    // The first start makes the data folder and its empty files: not what is measured.
    {
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(program, arguments);
        first.waitForStarted(10000);
        QElapsedTimer wait;
        wait.start();
        while (!QFile::exists(report) && wait.elapsed() < 60000 &&
               first.state() != QProcess::NotRunning)
            QThread::usleep(2000);
        first.terminate();
        first.waitForFinished(10000);
        QFile::remove(report);
    }
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(10000))
        return {};
    const qint64 pid = process.processId();
    Idle result;
    bool shown = false;
    qint64 ticks = -1;
    qint64 busyAt = 0;
    while (clock.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        const qint64 now = clock.nsecsElapsed();
        const qint64 t = cpuTicks(pid);
        if (t != ticks) {
            ticks = t;
            busyAt = now;
        }
        shown = shown || QFile::exists(report);
        if (shown && (now - busyAt) / 1000000 >= QuietMs) {
            result.ms = double(busyAt) / 1e6;
            result.cpuS = double(ticks) / double(sysconf(_SC_CLK_TCK));
            result.peakMiB = statusMiB(pid, "VmHWM:");
            result.rssMiB = statusMiB(pid, "VmRSS:");
            result.libraries = sharedLibraries(pid);
            break;
        }
        QThread::usleep(1000);
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return result;
}

// The median of the figures and their spread (lowest and highest).
void reportSpread(benchmark::State& state, const char* name, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    state.counters[name] = values[values.size() / 2];
    state.counters[std::string(name) + "_min"] = values.front();
    state.counters[std::string(name) + "_max"] = values.back();
}

void startEmptyToIdleBench(benchmark::State& state, bool throughSplash)
{
    const QString program = AppFolder() + "/kestrova";
    std::vector<double> cpu, peak, rss, libraries;
    for (auto _ : state) {
        const Idle s = startEmptyToIdle(program, throughSplash);
        if (s.ms < 0) {
            state.SkipWithError("the program did not show its window");
            return;
        }
        state.SetIterationTime(s.ms / 1000.0);
        cpu.push_back(s.cpuS);
        peak.push_back(s.peakMiB);
        rss.push_back(s.rssMiB);
        libraries.push_back(s.libraries);
    }
    reportSpread(state, "cpu_s", cpu);
    reportSpread(state, "peak_MiB", peak);
    reportSpread(state, "rss_MiB", rss);
    reportSpread(state, "libraries", libraries);
}

void BM_StartEmptyToIdle(benchmark::State& state)
{
    startEmptyToIdleBench(state, false);
}

// A user's start: the splash first, with its sound, then the main window (about 6 s of
// splash, most of it idle).
void BM_StartEmptyThroughSplashToIdle(benchmark::State& state)
{
    startEmptyToIdleBench(state, true);
}

// The same, this build's program against the baseline's, start for start.
void BM_StartEmptyAgainstBaseline(benchmark::State& state)
{
    const QString program = AppFolder() + "/kestrova";
    const QString baseline = qEnvironmentVariable("KESTROVA_BENCH_BASELINE");
    std::vector<double> ratios, baseCpu, stepCpu;
    double baseMs = 0, stepMs = 0, basePeak = 0, stepPeak = 0, baseRss = 0, stepRss = 0;
    for (auto _ : state) {
        const Idle b = startEmptyToIdle(baseline);
        const Idle s = startEmptyToIdle(program);
        if (b.ms < 0 || s.ms < 0) {
            state.SkipWithError("a program did not show its window");
            return;
        }
        state.SetIterationTime((b.ms + s.ms) / 1000.0);
        baseMs += b.ms;
        stepMs += s.ms;
        basePeak += b.peakMiB;
        stepPeak += s.peakMiB;
        baseRss += b.rssMiB;
        stepRss += s.rssMiB;
        ratios.push_back(s.ms / b.ms);
        baseCpu.push_back(b.cpuS);
        stepCpu.push_back(s.cpuS);
    }
    reportSpread(state, "base_cpu_s", baseCpu);
    reportSpread(state, "this_cpu_s", stepCpu);
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2),
                     ratios.end());
    const double n = double(state.iterations());
    state.counters["base_ms"] = baseMs / n;
    state.counters["this_ms"] = stepMs / n;
    state.counters["time_ratio"] = ratios[ratios.size() / 2];
    state.counters["base_peak_MiB"] = basePeak / n;
    state.counters["this_peak_MiB"] = stepPeak / n;
    state.counters["peak_ratio"] = stepPeak / basePeak;
    state.counters["base_rss_MiB"] = baseRss / n;
    state.counters["this_rss_MiB"] = stepRss / n;
    state.counters["rss_ratio"] = stepRss / baseRss;
}

void BM_StartToFirstShow(benchmark::State& state)
{
    writeLists();
    const QString program = AppFolder() + "/kestrova";
    double peak = 0;
    for (auto _ : state) {
        const Start s = startOnce(program);
        if (s.ms < 0) {
            state.SkipWithError("the program did not show its window");
            return;
        }
        state.SetIterationTime(s.ms / 1000.0);
        peak += s.peakMiB;
    }
    state.counters["peak_MiB"] = peak / double(state.iterations());
}

// This build's program against the baseline's, start for start.
void BM_StartAgainstBaseline(benchmark::State& state)
{
    writeLists();
    const QString program = AppFolder() + "/kestrova";
    const QString baseline = qEnvironmentVariable("KESTROVA_BENCH_BASELINE");
    std::vector<double> ratios;
    double baseMs = 0, stepMs = 0, basePeak = 0, stepPeak = 0;
    for (auto _ : state) {
        const Start b = startOnce(baseline);
        const Start s = startOnce(program);
        if (b.ms < 0 || s.ms < 0) {
            state.SkipWithError("a program did not show its window");
            return;
        }
        state.SetIterationTime((b.ms + s.ms) / 1000.0);
        baseMs += b.ms;
        stepMs += s.ms;
        basePeak += b.peakMiB;
        stepPeak += s.peakMiB;
        ratios.push_back(s.ms / b.ms);
    }
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2),
                     ratios.end());
    const double n = double(state.iterations());
    state.counters["base_ms"] = baseMs / n;
    state.counters["this_ms"] = stepMs / n;
    state.counters["time_ratio"] = ratios[ratios.size() / 2];
    state.counters["base_peak_MiB"] = basePeak / n;
    state.counters["this_peak_MiB"] = stepPeak / n;
    state.counters["peak_ratio"] = stepPeak / basePeak;
}

// The resident memory of the process and of every process it has started, in MiB.
double treeRssMiB(qint64 root)
{
    const QList<qint64> tree = testsupport::processTree(root);
    double sum = 0;
    for (qint64 pid : tree)
        sum += std::max(0.0, statusMiB(pid, "VmRSS:"));
    return sum;
}

// One fresh process per measure: the engine starts only once in a process. Besides the
// time and memory, the longest time the window did not come back to its event loop while
// the tab started its panes (that long it neither painted nor answered input), and how soon
// after the click the tab first painted.
void BM_AboutTabToPanesShown(benchmark::State& state)
{
    writeLists();
    double before = 0, after = 0, rss = 0, stall = 0, longest = 0, paint = 0, helper = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--about-child"});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError("the About tab did not show both pages");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 7) {
            state.SkipWithError("unexpected report");
            return;
        }
        state.SetIterationTime(figures[0].toDouble() / 1000.0);
        before += figures[1].toDouble();
        after += figures[2].toDouble();
        rss += figures[3].toDouble();
        stall += figures[4].toDouble();
        longest = std::max(longest, figures[4].toDouble());
        paint += figures[5].toDouble();
        helper += figures[6].toDouble();
    }
    const double n = double(state.iterations());
    state.counters["peak_before_MiB"] = before / n;
    state.counters["peak_after_MiB"] = after / n;
    state.counters["rss_after_MiB"] = rss / n;
    state.counters["stall_ms"] = stall / n;
    state.counters["stall_max_ms"] = longest;
    state.counters["first_paint_ms"] = paint / n;
    state.counters["helper_rss_MiB"] = helper / n;
}

// The first paint of the widget or of anything in it, once armed.
class PaintProbe : public QObject
{
public:
    explicit PaintProbe(QWidget* watched) : m_watched(watched) {}
    void arm() { m_clock.start(); }
    double firstMs() const { return m_first; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_first < 0 && m_clock.isValid()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && (w == m_watched || m_watched->isAncestorOf(w)))
                m_first = double(m_clock.nsecsElapsed()) / 1e6;
        }
        return false;
    }

private:
    QWidget* m_watched;
    QElapsedTimer m_clock;
    double m_first = -1;
};

// Asks for a tick every few milliseconds and keeps the longest wait beyond that between two
// ticks: the longest time the thread was held up away from its event loop.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }

    double longestMs() const
    {
        const qint64 sinceLast = m_clock.nsecsElapsed() - m_last;
        return std::max(0.0, double(std::max(m_longest, sinceLast)) / 1e6 - TickMs);
    }

private:
    static constexpr int TickMs = 5;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The child's side: the window up as after a start, then a click on the About tab.
int aboutChild(int argc, char** argv)
{
    prepareProcess();
    QApplication app(argc, argv);
    prepareApplication();
    MainWindow window(testsupport::testDesktop(), DataFolder());
    window.load();
    window.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    auto* about = window.findChild<AboutTab*>("tabAbout");
    if (!about)
        return 1;
    const double peakBefore = statusMiB(0, "VmHWM:");
    bool shown = false;
    QObject::connect(about, &AboutTab::panesShown, [&shown] { shown = true; });
    PaintProbe painted(about);
    app.installEventFilter(&painted);
    QElapsedTimer clock;
    clock.start();
    painted.arm();
    std::optional<StallProbe> probe(std::in_place);
    // When each step of the start was done, to the benchmark's error output.
    QObject::connect(about, &AboutTab::startStepDone, [&clock](const QString& step) {
        std::fprintf(stderr, "%s %.1f ms\n", qPrintable(step), double(clock.nsecsElapsed()) / 1e6);
    });
    window.findChild<QTabWidget*>("SSTab1")->setCurrentWidget(about);
    while (!shown && clock.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (!shown)
        return 2;
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double stall = probe->longestMs();
    probe.reset();
    const WebPaneHelper* helper = about->webPaneHelper();
    std::printf("%.2f %.1f %.1f %.1f %.1f %.1f %.1f\n", ms, peakBefore, statusMiB(0, "VmHWM:"),
                statusMiB(0, "VmRSS:"), stall, painted.firstMs(),
                helper ? treeRssMiB(helper->processId()) : 0.0);
    return 0;
}

} // namespace

BENCHMARK(BM_StartToFirstShow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEmptyToIdle)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEmptyThroughSplashToIdle)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AboutTabToPanesShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--about-child") == 0)
        return aboutChild(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("KESTROVA_BENCH_BASELINE"))
        benchmark::RegisterBenchmark("BM_StartAgainstBaseline", BM_StartAgainstBaseline)
            ->UseManualTime()
            ->Iterations(30)
            ->Unit(benchmark::kMillisecond);
    if (qEnvironmentVariableIsSet("KESTROVA_BENCH_BASELINE"))
        benchmark::RegisterBenchmark("BM_StartEmptyAgainstBaseline", BM_StartEmptyAgainstBaseline)
            ->UseManualTime()
            ->Iterations(15)
            ->Unit(benchmark::kMillisecond);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

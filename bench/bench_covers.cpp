// "Download Covers…" for 500 games from a thumbnail server on the loopback address, through
// the real window: the time it takes, and the longest time the window's event loop was held
// up meanwhile (the goal is below 50 ms), measured by a 1 ms timer.

#include "app/console/ConsolePage.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "bench/BenchSupport.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CoverStore.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "tests/support/CoverServer.h"
#include "tests/support/ScriptedDesktop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <ctime>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

using namespace kestrova;

namespace {

// A cover-like picture: 512 x 720 with detail enough that PNG does not squeeze it to nothing.
QByteArray coverLike(int seed)
{
    QImage image(512, 720, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] =
                qRgb((x + seed) & 255, (y * 3) & 255,
                     ((x ^ y) + seed * 7 + int(QRandomGenerator::global()->bounded(24))) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QByteArray tinyPicture()
{
    QImage image(8, 11, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

void BM_DownloadCovers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // 1: cover-like pictures of 512 x 720 (checked, scaled and written as PNG); 0: tiny ones,
    // which shows what the requests alone cost the loop.
    const bool coverSized = state.range(1) != 0;
    // The server answers from a thread of its own: its work is not the window's.
    QThread serverThread;
    serverThread.start();
    QObject anchor;
    anchor.moveToThread(&serverThread);
    std::unique_ptr<testsupport::CoverServer> serverOwner;
    QHash<QString, testsupport::CoverServer::Answer> answers;
    const auto inServerThread = [&anchor](const std::function<void()>& work) {
        QMetaObject::invokeMethod(&anchor, work, Qt::BlockingQueuedConnection);
    };
    inServerThread([&] { serverOwner = std::make_unique<testsupport::CoverServer>(); });
    const auto stopServer = qScopeGuard([&] {
        inServerThread([&] { serverOwner.reset(); });
        serverThread.quit();
        serverThread.wait();
    });
    testsupport::CoverServer& server = *serverOwner;
    if (!server.listening()) {
        state.SkipWithError("no loopback server");
        return;
    }
    qputenv("KESTROVA_COVERS_URL", server.base().toString().toUtf8());

    // The list: the first catalogue rows with a thumbnail name that Windows-1252 holds.
    const CatalogueLoad catalogue = LoadCatalogue(ConsoleId::Xbox);
    QByteArray list;
    int listed = 0;
    for (std::size_t k = 1; k < catalogue.rows.size() && listed < count; ++k) {
        const CatalogueRow& row = catalogue.rows[k];
        const QString title = row.text.mid(1);
        bool latin1 = !row.boxArt.isEmpty();
        for (QChar c : title)
            latin1 = latin1 && c.unicode() < 0x80;
        if (!latin1)
            continue;
        list += "\x95" + title.toLatin1() + "\r\n";
        answers[thumbnailFileName(row.boxArt)] = {
            200, coverSized ? coverLike(listed % 16) : tinyPicture(), 0, {}};
        ++listed;
    }
    if (listed < count) {
        state.SkipWithError("the catalogue has too few named rows");
        return;
    }
    inServerThread([&] { server.answers = answers; });
    state.counters["picture_kb"] = double(answers.cbegin()->body.size()) / 1024;

    testsupport::ScriptedDesktop& desktop = testsupport::testDesktop();
    bool ended = false;
    desktop.setMessageHandler([&](QWidget*, const MessageRequest& request) {
        if (request.buttons.testFlag(QMessageBox::YesToAll))
            return QMessageBox::YesToAll;
        ended = true;
        return QMessageBox::Ok;
    });

    double longestStall = 0;
    double longestBusyStall = 0;
    int gapsOver50 = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        QFile file(listFilePath(ConsoleId::Xbox));
        file.open(QIODevice::WriteOnly);
        file.write(list);
        file.close();
        MainWindow window(desktop, DataFolder());
        window.load();
        window.show();
        QCoreApplication::processEvents();
        auto* download = window.page(ConsoleId::Xbox)->findChild<QAction*>("mnuDownloadCovers");
        ended = false;

        // The gaps between the ticks of a 1 ms timer: how long the loop was held up.
        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longest = 0;
        // The same gaps in the window thread's own CPU time: how long the loop was busy,
        // whatever else the computer was doing meanwhile.
        qint64 lastBusy = threadCpuNs();
        qint64 longestBusy = 0;
        int over50 = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - lastTick);
            over50 += now - lastTick > 50'000'000 ? 1 : 0;
            lastTick = now;
            const qint64 busy = threadCpuNs();
            longestBusy = std::max(longestBusy, busy - lastBusy);
            lastBusy = busy;
        });
        state.ResumeTiming();

        const QElapsedTimer wall = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        download->trigger();
        clock.start();
        ticker.start();
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ticker.stop();
        seconds = double(wall.nsecsElapsed()) / 1e9;
        longestStall = std::max(longestStall, double(longest) / 1e6);
        longestBusyStall = std::max(longestBusyStall, double(longestBusy) / 1e6);
        gapsOver50 += over50;

        state.PauseTiming();
        const int stored = int(QDir(DataFolder() + "Box-Art/xbox/").entryList(QDir::Files).size());
        if (stored != count)
            state.SkipWithError("not every cover was stored");
        state.ResumeTiming();
    }
    state.counters["covers"] = count;
    state.counters["seconds"] = seconds;
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["longest_busy_stall_ms"] = longestBusyStall;
    state.counters["stalls_over_50ms"] = gapsOver50;
    int mostOpen = 0;
    inServerThread([&] { mostOpen = server.mostOpen; });
    state.counters["most_open_requests"] = mostOpen;
    desktop.setMessageHandler({});
}

// What a thumbnail beside each of the 15 suggestions would cost a keystroke: looking for
// the 15 covers in the data folder (all present), and reading and drawing down one stored
// cover (480 x 600) to a 24 x 32 thumbnail.
void BM_ThumbnailLookup(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray bytes = coverLike(3);
    QStringList paths;
    for (int k = 0; k < 15; ++k) {
        paths << folder.path() + QStringLiteral("/Game %1 (USA).png").arg(k);
        QFile file(paths.last());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    for (auto _ : state) {
        int found = 0;
        for (const QString& path : paths)
            found += QFileInfo(path).isFile() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

void BM_ThumbnailDecode(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/cover.png");
    {
        QImage scaled = QImage::fromData(coverLike(5)).scaled(480, 600);
        scaled.save(path, "png");
    }
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setScaledSize(QSize(24, 30));
        const QImage thumbnail = reader.read();
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
}

} // namespace

BENCHMARK(BM_ThumbnailLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbnailDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadCovers)
    ->Args({500, 1})
    ->Args({500, 0})
    ->ArgNames({"covers", "cover_sized"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

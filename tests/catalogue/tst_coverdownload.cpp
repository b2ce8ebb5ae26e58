// Covers downloaded from a thumbnail server: a small HTTP server on this computer's
// loopback address answers with pictures, a 404, a slow answer, text, an oversized file, a
// redirect elsewhere and a server error; the test checks the files written, the counts and
// the summary, cancelling half-way, and that a user's own picture is never replaced.

#include "catalogue/CoverDownloader.h"
#include "tests/support/CoverServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

namespace {

QByteArray pictureBytes(int w, int h, const char* format)
{
    return testsupport::coverPictureBytes(w, h, format, QColor(40, 120, 200));
}

using testsupport::CoverServer;

// The console's subfolder for box art, relative to a data folder and ending in a slash, so a file
// name can be appended directly; every path the tests build or compare for Xbox covers goes
// through it.
const QString Folder = QStringLiteral("Box-Art/xbox/");

} // namespace

// Address building is checked on its own, the base address through the environment, and whole
// downloads against a CoverServer that answers each cover name as set in its answers map.
class TestCoverDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a cover file name with the fully encoded path expected under the base path
    // "/thumbs", after the console's folder and Named_Boxarts.
    void names_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "Halo - Combat Evolved (USA).png"
                               << "/thumbs/Microsoft%20-%20Xbox/Named_Boxarts/"
                                  "Halo%20-%20Combat%20Evolved%20(USA).png";
        // Each of & * : ` < > ? | and the double quote becomes an underscore, so the ten letters
        // come out joined by nine underscores.
        QTest::newRow("set's replaced characters")
            << "A&B*C:D`E<F>G?H|I\"J.png"
            << "/thumbs/Microsoft%20-%20Xbox/Named_Boxarts/A_B_C_D_E_F_G_H_I_J.png";
        // A literal % must become %25 and # must become %23, or the server would read an escape or
        // a fragment; each blank becomes %20.
        QTest::newRow("percent and hash")
            << "100% #1.png"
            << "/thumbs/Microsoft%20-%20Xbox/Named_Boxarts/100%25%20%231.png";
    }
    void names()
    {
        QFETCH(QString, cover);
        QFETCH(QString, path);
        const QUrl address =
            coverAddress(QUrl(QStringLiteral("https://h.example/thumbs")), ConsoleId::Xbox, cover);
        // Comparing the FullyEncoded form checks the bytes actually sent, and the host check shows
        // that no cover name can change the server asked.
        QCOMPARE(address.path(QUrl::FullyEncoded), path);
        QCOMPARE(address.host(), QStringLiteral("h.example"));
    }

    void consoles()
    {
        const QUrl base(QStringLiteral("https://h.example/"));
        // The base ends in a slash, yet the path starts with a single "/Microsoft", so the joined
        // path never gets a doubled slash.
        QCOMPARE(coverAddress(base, ConsoleId::Xbox360, "X.png").path(),
                 QStringLiteral("/Microsoft - Xbox 360/Named_Boxarts/X.png"));
        // The tests expect an invalid address when there is no thumbnail folder for the console or
        // no cover name at all, and an invalid address means no request is made.
        QVERIFY(!coverAddress(base, ConsoleId::XboxOne, "X.png").isValid());
        QVERIFY(!coverAddress(base, ConsoleId::Xbox, QString()).isValid());
        // Names that climb out of the folder, reach into a subfolder, are ".." or are empty all
        // give an empty path, so a name taken from the catalogue cannot write outside Box-Art.
        for (const char* unsafe : {"../x.png", "a/b.png", "a\\b.png", "..", ""})
            QVERIFY(userCoverPath(ConsoleId::Xbox, "/d/", QString::fromLatin1(unsafe)).isEmpty());
        QCOMPARE(userCoverPath(ConsoleId::Xbox, "/d/", "X.png"),
                 QStringLiteral("/d/") + Folder + "X.png");
    }

    void baseAddress_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("usable");
        QTest::newRow("https") << "https://thumbs.example/set" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("http localhost") << "http://localhost/" << true;
        QTest::newRow("http elsewhere") << "http://thumbs.example/" << false;
        QTest::newRow("file") << "file:///etc/" << false;
        QTest::newRow("junk") << "not an address" << false;
    }
    void baseAddress()
    {
        QFETCH(QString, configured);
        QFETCH(bool, usable);
        // KESTROVA_COVERS_URL overrides the built-in base; it is unset again afterwards, so later
        // tests and rows start from the built-in address.
        qputenv("KESTROVA_COVERS_URL", configured.toUtf8());
        QString problem;
        QCOMPARE(coverBaseAddress(&problem).isValid(), usable);
        // A refused address always comes with a reason in problem, and an accepted one leaves
        // problem empty.
        QCOMPARE(problem.isEmpty(), usable);
        qunsetenv("KESTROVA_COVERS_URL");
        QVERIFY(coverBaseAddress().isValid()); // the built-in address is usable
    }

    // Every kind of answer in one run, checked on disk and in the summary.
    void download()
    {
        CoverServer server;
        QVERIFY(server.listening());
        // 1200 by 800 is scaled so that its longer side is 600, which gives the 600 by 400 checked
        // below.
        const QByteArray big = pictureBytes(1200, 800, "png");
        server.answers["Big (USA).png"] = CoverServer::answer(200, big);
        // JPEG bytes are served under a .png name; at 300 by 400 the picture is already within 600
        // and keeps its size.
        server.answers["Jpeg (USA).png"] = CoverServer::answer(200, pictureBytes(300, 400, "jpg"));
        server.answers["Text (USA).png"] = CoverServer::answer(200, "<html>no picture</html>");
        // The body is larger than MaxCoverBytes, so the job fails with the "larger than 8 MB"
        // reason in the summary.
        server.answers["Huge (USA).png"] =
            CoverServer::answer(200, QByteArray(MaxCoverBytes + 1000, 'x'));
        server.answers["Boom (USA).png"] = CoverServer::answer(500, "oops");
        // Answers long after the timeout, which is generous, so that the other answers come
        // in time on a busy machine.
        server.answers["Slow (USA).png"] =
            CoverServer::answer(200, pictureBytes(10, 10, "png"), 600000);
        // The redirect points at the same loopback server, but over plain http; the requested
        // check below shows the downloader never follows it.
        server.answers["Away (USA).png"] = CoverServer::answer(
            302, {}, 0, "http://localhost:" + QByteArray::number(server.port()) + "/x.png");
        // The server could answer for this name, but the user's file written below already exists,
        // so no request is made and the job counts as kept.
        server.answers["Mine (USA).png"] = CoverServer::answer(200, pictureBytes(20, 20, "png"));

        QTemporaryDir data;
        const QString dataFolder = data.path() + u'/';
        QDir().mkpath(dataFolder + Folder);
        QFile mine(dataFolder + Folder + "Mine (USA).png");
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("the user's own bytes");
        mine.close();

        // The timeout is 4000 ms, against an answer delayed by 600000 ms, so Slow always fails
        // with the time reason.
        CoverDownloader downloader(ConsoleId::Xbox, dataFolder, server.base());
        downloader.setTimeout(4000);
        QSignalSpy done(&downloader, &CoverDownloader::finished);
        QSignalSpy progress(&downloader, &CoverDownloader::progress);
        // "Missing" has no entry in answers and lands in notFound; the tenth job has an empty
        // cover name and lands in noName.
        std::vector<CoverJob> jobs;
        for (const char* name :
             {"Big", "Jpeg", "Missing", "Text", "Huge", "Boom", "Slow", "Away", "Mine"})
            jobs.push_back({QString::fromLatin1(name), QString::fromLatin1(name) + " (USA).png"});
        jobs.push_back({QStringLiteral("No name"), QString()});
        downloader.start(jobs);
        QVERIFY(done.wait(30000));

        const CoverSummary& s = downloader.summary();
        // Ten jobs in all: Big and Jpeg downloaded, Missing not found, Mine kept, one without a
        // name, and Text, Huge, Boom, Slow and Away failed, which makes 2 + 1 + 1 + 1 + 5 = 10.
        QCOMPARE(s.downloaded, 2);
        QCOMPARE(s.notFound, 1);
        QCOMPARE(s.kept, 1);
        QCOMPARE(s.noName, 1);
        QCOMPARE(s.failed, 5);
        QCOMPARE(s.text(), QStringLiteral("Downloaded 2 covers; 1 not found; 1 already there; "
                                          "1 without a cover name; 5 failed (HTTP 500, larger "
                                          "than 8 MB, no answer in time, not a picture, "
                                          "redirected to a non-HTTPS address)."));
        QCOMPARE(progress.size(), 8); // the requests made; skipped rows are counted at once
        // done() counts all ten jobs, including the two that never reached the server (ten less
        // these two gives the eight progress signals).
        QCOMPARE(downloader.done(), 10);
        QVERIFY(!server.requested.contains(QStringLiteral("/x.png")));
        // No request ever names Mine, so a user's own file is never fetched over, let alone
        // replaced.
        QVERIFY(!server.requested.join(' ').contains(QStringLiteral("Mine")));
        // mostOpen is the largest number of connections the server had open at once; it must stay
        // within MaxParallel.
        QVERIFY(server.mostOpen <= CoverDownloader::MaxParallel);

        // Stored scaled to 600 px on the longer side, as PNG; the user's file untouched;
        // nothing else in the folder (no temporary file, nothing for the failures).
        QImageReader stored(dataFolder + Folder + "Big (USA).png");
        QCOMPARE(stored.format(), QByteArray("png"));
        QCOMPARE(stored.size(), QSize(600, 400));
        // The JPEG is not enlarged to 600; a picture already within the limit keeps its size.
        QCOMPARE(QImageReader(dataFolder + Folder + "Jpeg (USA).png").size(), QSize(300, 400));
        QFile again(dataFolder + Folder + "Mine (USA).png");
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("the user's own bytes"));
        // Hidden and system entries are listed too, so a leftover temporary file or a file written
        // for a failed job would make this comparison fail.
        QCOMPARE(QDir(dataFolder + Folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"Big (USA).png", "Jpeg (USA).png", "Mine (USA).png"}));
    }

    void cancelHalfWay()
    {
        CoverServer server;
        QVERIFY(server.listening());
        std::vector<CoverJob> jobs;
        // Twenty covers, each answered after a 150 ms delay, so that cancelling lands while later
        // requests are still pending.
        for (int i = 0; i < 20; ++i) {
            const QString name = QStringLiteral("G%1.png").arg(i);
            server.answers[name] = CoverServer::answer(200, pictureBytes(50, 50, "png"), 150);
            jobs.push_back({name, name});
        }
        QTemporaryDir data;
        CoverDownloader downloader(ConsoleId::Xbox, data.path() + u'/', server.base());
        QSignalSpy done(&downloader, &CoverDownloader::finished);
        // The downloader itself is the connection's context, and cancel() is called from inside
        // the progress handler as soon as the value 5 arrives.
        connect(&downloader, &CoverDownloader::progress, &downloader, [&downloader](int n) {
            if (n == 5)
                downloader.cancel();
        });
        downloader.start(jobs);
        QVERIFY(done.wait(10000));
        // finished is emitted once only, even though cancel() comes while requests are still open.
        QCOMPARE(done.size(), 1);
        QVERIFY(downloader.summary().cancelled);
        QTest::qWait(400); // answers still on their way change nothing
        const QStringList files =
            QDir(data.path() + u'/' + Folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // Every file on disk is a counted download, and no partial file is left by a request cut
        // off by the cancel.
        QCOMPARE(files.size(), downloader.summary().downloaded);
        // At least the five covers reported before the cancel are stored, but not all twenty, and
        // the server never received requests for the jobs that were not yet started.
        QVERIFY(files.size() >= 5 && files.size() < 20);
        QVERIFY(server.requested.size() < 20);
    }

    void noNetwork()
    {
        // A port nothing listens on: every request is refused at once.
        quint16 port = 0;
        {
            // Port 0 lets the system choose a free port; the probe closes when the block ends, and
            // the port is left with nothing listening.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QTemporaryDir data;
        CoverDownloader downloader(ConsoleId::Xbox, data.path() + u'/',
                                   QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        QSignalSpy done(&downloader, &CoverDownloader::finished);
        downloader.start({{"A", "A.png"}, {"B", "B.png"}});
        QVERIFY(done.wait(10000));
        // Both jobs fail with the same reason; categories with a count of zero are left out of the
        // text, apart from the downloaded count.
        QCOMPARE(downloader.summary().text(),
                 QStringLiteral("Downloaded 0 covers; 2 failed (no network)."));
        // After a total failure the cover folder may not even exist; if it does, it must be empty.
        QVERIFY(!QDir(data.path() + u'/' + Folder).exists() ||
                QDir(data.path() + u'/' + Folder).isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, whose event loop the signal spy
// waits and the network replies need.
QTEST_GUILESS_MAIN(TestCoverDownload)
#include "tst_coverdownload.moc"

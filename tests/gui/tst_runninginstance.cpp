// A second start asks the running one to come to the front; the socket takes nothing else.
#include "app/shell/RunningInstance.h"
#include "tests/gui/GuiTestMain.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <future>
#include <memory>

using namespace kestrova;

namespace {

// The asking side blocks as a second start does, so it runs beside the event loop.
bool askWhileServing(const QString& folder)
{
    std::future<bool> asked =
        std::async(std::launch::async, [folder] { return RunningInstance::askToRaise(folder); });
    while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return asked.get();
}

} // namespace

class TestRunningInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameFollowsTheFolder()
    {
        QTemporaryDir a, b;
        QCOMPARE(RunningInstance::serverName(a.path()), RunningInstance::serverName(a.path()));
        QCOMPARE(RunningInstance::serverName(a.path() + u'/'),
                 RunningInstance::serverName(a.path()));
        QVERIFY(RunningInstance::serverName(a.path()) != RunningInstance::serverName(b.path()));
    }

    void raiseRequestIsAnswered()
    {
        QTemporaryDir folder;
        int raised = 0;
        RunningInstance running(folder.path(), [&raised] { ++raised; });
        QVERIFY2(running.isListening(), qPrintable(running.problem()));
        QVERIFY(askWhileServing(folder.path()));
        QCOMPARE(raised, 1);
        QVERIFY(askWhileServing(folder.path()));
        QCOMPARE(raised, 2);
    }

    void nobodyRunning()
    {
        QTemporaryDir folder;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!RunningInstance::askToRaise(folder.path()));
        QVERIFY(clock.elapsed() < 2000);
    }

    // A copy started at the same moment as the running one may ask before that one
    // listens: with patience it is answered once it does.
    void askerWaitsForACopyStartingNow()
    {
        QTemporaryDir folder;
        int raised = 0;
        std::unique_ptr<RunningInstance> running;
        QTimer::singleShot(700, [&] {
            running = std::make_unique<RunningInstance>(folder.path(), [&raised] { ++raised; });
        });
        const QString path = folder.path();
        std::future<bool> asked = std::async(
            std::launch::async, [path] { return RunningInstance::askToRaise(path, 3000, 5000); });
        while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        QVERIFY(asked.get());
        QCOMPARE(raised, 1);
    }

    // A stale socket from a run that ended without closing it does not stop the next run.
    void staleSocketIsReplaced()
    {
        QTemporaryDir folder;
        int raised = 0;
        {
            RunningInstance first(folder.path(), [] {});
            QVERIFY(first.isListening());
        }
        RunningInstance second(folder.path(), [&raised] { ++raised; });
        QVERIFY(second.isListening());
        QVERIFY(askWhileServing(folder.path()));
        QCOMPARE(raised, 1);
    }

    void otherInputDoesNothing_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("other word") << QByteArray("hello\n");
        QTest::newRow("shouted") << QByteArray("RAISE\n");
        QTest::newRow("no line end") << QByteArray("raise!");
        QTest::newRow("half") << QByteArray("rai");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("binary") << QByteArray("\0\xff\x01raise\n", 9);
    }

    void otherInputDoesNothing()
    {
        QFETCH(QByteArray, sent);
        QTemporaryDir folder;
        int raised = 0;
        RunningInstance running(folder.path(), [&raised] { ++raised; });
        QLocalSocket client;
        client.connectToServer(RunningInstance::serverName(folder.path()));
        QVERIFY(client.waitForConnected(2000));
        client.write(sent);
        client.flush();
        // The server lets the client go, at once or after its patience runs out.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(raised, 0);
        QVERIFY(!client.readAll().contains("raised"));
    }
};

KESTROVA_GUI_TEST_MAIN(TestRunningInstance)
#include "tst_runninginstance.moc"

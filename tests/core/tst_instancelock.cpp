/*
 * Tests InstanceLock, which takes the lock file Kestrova.lock in a data folder and reports a State
 * of Acquired, HeldElsewhere, Unproven or Failed. When it does not hold the lock, it also reports
 * the owner's pid, host, app name and time. The cases plant files, folders, links and pipes where
 * the lock goes, and plant locks from another host or naming a live process that does not hold
 * them. Others impose a file-size limit, or hold a live lock from a child process or from a
 * QLockFile in this process. The child is this same binary started with --hold-lock; main then
 * takes the lock, prints "locked", and keeps it until its standard input closes, so the parent
 * ends it with closeWriteChannel.
 */
#include "core/InstanceLock.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrova;

// Lets InstanceLock::State serve as a QTest data column.
Q_DECLARE_METATYPE(kestrova::InstanceLock::State)

namespace {

// When main sees this flag as the first argument, it runs as the lock-holding child instead of
// running the tests.
constexpr char HoldLock[] = "--hold-lock";

// Writes the bytes as the file's whole content. On failure the macros return from this helper
// only, and the failure is recorded for the running test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Takes the lock on another thread; should it wait on a pipe, each blocked read is given
// its end of file so that the test ends with a failure instead of hanging.
std::unique_ptr<InstanceLock> lockWithin(const QString& folder, bool& blocked)
{
    // The lock is built on its own thread so this thread can notice a constructor stuck reading a
    // pipe.
    auto taking =
        std::async(std::launch::async, [folder] { return std::make_unique<InstanceLock>(folder); });
    blocked = false;
    // The first wait allows five seconds; once blocked, each later check does not wait, and the 20
    // ms sleep paces the loop instead.
    while (taking.wait_for(std::chrono::seconds(blocked ? 0 : 5)) != std::future_status::ready) {
        blocked = true;
        // Opening a FIFO write-only and non-blocking succeeds only while a reader has it open, and
        // closing it gives that reader end of file. On a regular file, the open without truncation
        // leaves the content alone.
        const int fd =
            ::open(QFile::encodeName(folder + "Kestrova.lock").constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        QThread::msleep(20);
    }
    // get() returns the constructed lock, or rethrows anything the constructor threw.
    return taking.get();
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever is in the lock file's place and cannot be shown to belong to a running copy
    // never keeps Kestrova from starting.
    void whatStandsInTheLocksPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<InstanceLock::State>("state");
        using S = InstanceLock::State;
        QTest::newRow("nothing") << "none" << S::Acquired;
        QTest::newRow("lock of a copy that ended on this computer") << "crashed" << S::Acquired;
        // Only a lock naming another host comes out Unproven, since its process cannot be checked
        // from here. The takeover test shows what the user can then do.
        QTest::newRow("lock from another computer") << "other-host" << S::Unproven;
        QTest::newRow("content that is no lock") << "garbage" << S::Acquired;
        QTest::newRow("empty file") << "empty" << S::Acquired;
        QTest::newRow("empty folder") << "folder" << S::Acquired;
        QTest::newRow("dangling link") << "dangling" << S::Acquired;
        QTest::newRow("pipe") << "pipe" << S::Acquired;
        QTest::newRow("folder with a file in it") << "full-folder" << S::Failed;
        QTest::newRow("data folder missing") << "no-folder" << S::Failed;
    }

    void whatStandsInTheLocksPlace()
    {
        QFETCH(QString, kind);
        QFETCH(InstanceLock::State, state);
        QTemporaryDir home;
        // The trailing slash matters, because the expected lock path is the folder string with the
        // file name appended directly.
        QString folder = home.path() + "/";
        const QString path = folder + "Kestrova.lock";
        const QByteArray pathBytes = QFile::encodeName(path);
        // Each kind puts one thing at the lock path, while "no-folder" points folder at a path
        // that was never created. The "crashed" lock carries this computer's host name, so it
        // reads as local, and the row expects its pid to name no running copy.
        if (kind == "crashed")
            writeBytes(path, "999999999\ntst_instancelock\n" +
                                 QSysInfo::machineHostName().toUtf8() + "\n");
        else if (kind == "other-host")
            writeBytes(path, "4242\nkestrova\nattic-pc\n");
        else if (kind == "garbage")
            writeBytes(path, "\x95 Halo\r\n");
        else if (kind == "empty")
            writeBytes(path, "");
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "dangling")
            QVERIFY(QFile::link(folder + "gone", path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(pathBytes.constData(), 0600), 0);
        else if (kind == "full-folder")
            QVERIFY(QDir().mkpath(path + "/inside"));
        else if (kind == "no-folder")
            folder = home.path() + "/not/there/";

        bool blocked = false;
        const std::unique_ptr<InstanceLock> lock = lockWithin(folder, blocked);
        // A blocked read on the pipe fails the row here instead of hanging the run.
        QVERIFY2(!blocked, "taking the lock waited on a pipe");
        // The path is reported even when the folder does not exist.
        QCOMPARE(lock->lockFilePath(), folder + "Kestrova.lock");
        QCOMPARE(lock->state(), state);
        // Acquired means whatever stood there was replaced by a regular file, not a link or
        // folder, whose first line is this process's pid.
        if (state == InstanceLock::State::Acquired) {
            QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        }
        if (state == InstanceLock::State::Failed) {
            // The message has to name the lock path in native form, so the user can find what is
            // in the way.
            QVERIFY2(lock->problem().contains(QDir::toNativeSeparators(lock->lockFilePath())),
                     qPrintable(lock->problem()));
            if (kind == "full-folder")
                QVERIFY(QFileInfo::exists(path + "/inside"));
        }
    }

    // The user is told whose lock it is and may take it over.
    void lockFromAnotherComputerCanBeTakenOver()
    {
        QTemporaryDir home;
        const QString folder = home.path() + "/";
        const QString path = folder + "Kestrova.lock";
        // The lines are pid, app name and host, in the same layout the other tests write.
        writeBytes(path, "4242\nkestrova\nattic-pc\n");
        // The file's modification time is set here, and owner().since is expected to report this
        // same time.
        const QDateTime since(QDate(2023, 11, 5), QTime(21, 30), Qt::UTC);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(since, QFileDevice::FileModificationTime));
        }

        InstanceLock lock(folder);
        QCOMPARE(lock.state(), InstanceLock::State::Unproven);
        QCOMPARE(lock.owner().pid, 4242);
        QCOMPARE(lock.owner().hostName, "attic-pc");
        QCOMPARE(lock.owner().appName, "kestrova");
        QCOMPARE(lock.owner().since.toUTC(), since);
        // While the lock is Unproven the foreign file is left in place.
        QCOMPARE(QFile::exists(path), true);

        QVERIFY(lock.takeOver());
        QCOMPARE(lock.state(), InstanceLock::State::Acquired);
        // A second object now sees HeldElsewhere with this process's pid, which shows the takeover
        // left a live lock and not just a changed state.
        InstanceLock second(folder);
        QCOMPARE(second.state(), InstanceLock::State::HeldElsewhere);
        QCOMPARE(second.owner().pid, QCoreApplication::applicationPid());
    }

    // A lock that names a running copy which does not hold it (a copy working on another
    // data folder, whose number the crashed owner had) keeps nobody from starting.
    void lockNamingACopyOfAnotherFolderIsStale()
    {
        QTemporaryDir otherHome, home;
        const QString folder = home.path() + "/";
        QProcess holder;
        // The child locks the other folder, so its pid is alive but does not hold this folder's
        // lock.
        holder.start(QCoreApplication::applicationFilePath(), {HoldLock, otherHome.path() + "/"});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), "locked");
        // A local lock naming that live child, with this app's name and host: a pid that is alive
        // is not enough to keep the lock.
        writeBytes(folder + "Kestrova.lock", QByteArray::number(holder.processId()) + '\n' +
                                                 QCoreApplication::applicationName().toUtf8() +
                                                 '\n' + QSysInfo::machineHostName().toUtf8() +
                                                 '\n');

        InstanceLock lock(folder);
        QCOMPARE(lock.state(), InstanceLock::State::Acquired);
        // The other folder's copy keeps its own lock.
        InstanceLock other(otherHome.path() + "/");
        // The child's own lock is still reported as held, with its pid as the owner.
        QCOMPARE(other.state(), InstanceLock::State::HeldElsewhere);
        QCOMPARE(other.owner().pid, holder.processId());

        // Closing the child's input ends its getchar loop, so it exits and releases its lock.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }

    // When the lock file cannot be written the message says why, as the system says it
    // (here a file-size limit stands in for a full disk).
    void failureNamesTheReason()
    {
        // With SIGXFSZ ignored, writing past the limit fails with the "File too large" error
        // instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        QTemporaryDir home;
        const QString folder = home.path() + "/";
        std::unique_ptr<InstanceLock> lock;
        {
            // The lock is taken only inside this block, while limit is alive; the checks run after
            // the block.
            testsupport::FileSizeLimit limit(4);
            QVERIFY(limit.ok());
            lock = std::make_unique<InstanceLock>(folder);
        }
        QCOMPARE(lock->state(), InstanceLock::State::Failed);
        QVERIFY2(lock->problem().contains(QStringLiteral("File too large")),
                 qPrintable(lock->problem()));
        // The folder must be left empty, with no partial lock file or leftover temporary.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A running copy keeps its lock: in another process, or (as QLockFile sees it) another
    // lock object of this one. Taking over is never offered for it.
    void liveLockIsKept_data()
    {
        QTest::addColumn<bool>("otherProcess");
        QTest::newRow("another process") << true;
        QTest::newRow("this process") << false;
    }

    void liveLockIsKept()
    {
        QFETCH(bool, otherProcess);
        QTemporaryDir home;
        const QString folder = home.path() + "/";
        QProcess holder;
        std::unique_ptr<QLockFile> held;
        // For the in-process case the expected owner is this process itself.
        qint64 holderPid = QCoreApplication::applicationPid();
        if (otherProcess) {
            holder.start(QCoreApplication::applicationFilePath(), {HoldLock, folder});
            QVERIFY(holder.waitForStarted());
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readLine().trimmed(), "locked");
            holderPid = holder.processId();
        } else {
            held = std::make_unique<QLockFile>(folder + "Kestrova.lock");
            // tryLock(0) takes the lock without waiting, so a failure shows at once.
            QVERIFY(held->tryLock(0));
        }

        InstanceLock lock(folder);
        // Even a QLockFile of this same process counts as another holder.
        QCOMPARE(lock.state(), InstanceLock::State::HeldElsewhere);
        QCOMPARE(lock.owner().pid, holderPid);
        // Takeover is refused for a live lock, and the state does not change.
        QVERIFY(!lock.takeOver());
        QCOMPARE(lock.state(), InstanceLock::State::HeldElsewhere);

        if (otherProcess) {
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
        } else {
            // Destroying the QLockFile unlocks it, freeing the path for the check below.
            held.reset();
        }
        // Once the holder is gone, a new lock is Acquired, so nothing stale is left behind.
        InstanceLock after(folder);
        QCOMPARE(after.state(), InstanceLock::State::Acquired);
    }
};

int main(int argc, char* argv[])
{
    // The second process of liveLockIsKept: holds the lock until its input closes.
    if (argc == 3 && qstrcmp(argv[1], HoldLock) == 0) {
        QCoreApplication app(argc, argv);
        // argv[2] is the data folder the parent passed, trailing slash included.
        InstanceLock lock(QString::fromLocal8Bit(argv[2]));
        // The parent reads this line to know the lock is in place before it goes on.
        std::puts(lock.state() == InstanceLock::State::Acquired ? "locked" : "not locked");
        std::fflush(stdout);
        // Reads until end of file, which comes when the parent closes the child's input.
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    // The test run needs an application object for applicationPid and applicationFilePath.
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"

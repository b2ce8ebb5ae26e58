#include "DataFolder.h"
#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsInOneSeparator_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "";
        QTest::newRow("trailing slash") << "/";
        QTest::newRow("two trailing slashes") << "//";
    }

    void endsInOneSeparator()
    {
        QFETCH(QString, suffix);
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", (home.path() + suffix).toLocal8Bit());
        QCOMPARE(DataFolder(), home.path() + "/Kestrova/");
        QCOMPARE(DataFilePath("XBOX.txt"), home.path() + "/Kestrova/XBOX.txt");
    }

    void firstStartCreatesEmptyFiles()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", (home.path() + "/not/yet").toLocal8Bit());
        QVERIFY(!QDir(DataFolder()).exists());

        QVERIFY(PrepareDataFolder().problems.isEmpty());
        const QStringList expected{"XBOX.txt",         "XBOXstuff.txt", "XBOX360.txt",
                                   "XBOX360stuff.txt", "XBOXONE.txt",   "XBOXONEstuff.txt"};
        QDir dir(DataFolder());
        for (const QString& name : expected) {
            QVERIFY2(dir.exists(name), qPrintable(name));
            QCOMPARE(QFileInfo(dir.filePath(name)).size(), 0);
        }
        QCOMPARE(dir.entryList(QDir::Files).size(), expected.size());
    }

    void existingFilesAreLeftAlone()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(DataFolder()));
        QFile f(DataFilePath("XBOX.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x95 Halo\r\n");
        f.close();
        QVERIFY(QDir().mkpath(DataFilePath("XBOX360.txt")));

        QVERIFY(PrepareDataFolder().problems.isEmpty());
        QCOMPARE(QFileInfo(DataFilePath("XBOX.txt")).size(), 8);
        QVERIFY(QFileInfo(DataFilePath("XBOX360.txt")).isDir());
        QVERIFY(QFileInfo(DataFilePath("XBOXONE.txt")).isFile());
    }

    void oneInstancePerDataFolder()
    {
        QTemporaryDir home;
        const QString folder = home.path() + "/";
        InstanceLock first(folder);
        QCOMPARE(first.state(), InstanceLock::State::Acquired);
        // A second process sees the lock held; within one process QLockFile reports
        // the same for a second lock object on the same file.
        InstanceLock second(folder);
        QCOMPARE(second.state(), InstanceLock::State::HeldElsewhere);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"

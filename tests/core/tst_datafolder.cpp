#include "core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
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

        QVERIFY(PrepareDataFolder(DataFolder()).problems.isEmpty());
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

        QVERIFY(PrepareDataFolder(DataFolder()).problems.isEmpty());
        QCOMPARE(QFileInfo(DataFilePath("XBOX.txt")).size(), 8);
        QVERIFY(QFileInfo(DataFilePath("XBOX360.txt")).isDir());
        QVERIFY(QFileInfo(DataFilePath("XBOXONE.txt")).isFile());
    }

    // What a save that was cut short left beside the program's own files goes; nothing else.
    void leftoverTemporariesAreRemoved()
    {
        QTemporaryDir home;
        const QString folder = home.path() + "/";
        QDir dir(folder);
        const auto make = [&](const QString& name) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x95 Halo\r\n");
        };
        make("XBOX.txt");
        // Named as the safe write names its temporary file.
        QTemporaryFile leftover(folder + "XBOX.txt");
        leftover.setAutoRemove(false);
        QVERIFY(leftover.open());
        leftover.write("\x95 Halo\r\n\x95 Halo 2\r\n");
        leftover.close();
        const QString leftoverName = QFileInfo(leftover.fileName()).fileName();
        QVERIFY2(leftoverName.startsWith("XBOX.txt.") && leftoverName.size() == 15,
                 qPrintable(leftoverName));
        const QStringList gone{"XBOX360stuff.txt.AbCdEf", "XBOXONEbackup.txt.qwerty",
                               "XBOXstuffbackup.txt.ZZZZZZ"};
        for (const QString& name : gone)
            make(name);
        const QStringList kept{"XBOX.txt",
                               "XBOX.txt.bak",
                               "XBOX.txt.abc123",
                               "XBOX.txt.abcdefg",
                               "XBOX.txt.abcde",
                               "XBOX.TXT.AbCdEf",
                               "notes.txt.AbCdEf",
                               "XBOX.txtAbCdEfG",
                               "Kestrova.lock.AbCdEf",
                               "XBOX.txt.AbCdE\u00E9"};
        for (const QString& name : kept)
            make(name);
        QVERIFY(dir.mkdir("XBOX360.txt.QwErTy"));
        QVERIFY(QFile::link(folder + "XBOX.txt", folder + "XBOXONE.txt.ZxCvBn"));

        QVERIFY(removeLeftoverTemporaries(folder).problems.isEmpty());

        QVERIFY(!QFile::exists(leftover.fileName()));
        for (const QString& name : gone)
            QVERIFY2(!dir.exists(name), qPrintable(name));
        QStringList left =
            dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList expected = kept + QStringList{"XBOX360.txt.QwErTy", "XBOXONE.txt.ZxCvBn"};
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"

/*
 * Tests how the data folder is found under XDG_DATA_HOME, created with readable failure messages,
 * and filled on first start with six empty list files. They also test how it is cleared of
 * temporaries that an interrupted save leaves behind. Every test works inside its own
 * QTemporaryDir, and tests that use DataFolder or dataFilePath set XDG_DATA_HOME first because
 * both paths follow it. prepareDataFolder and removeLeftoverTemporaries return reports where an
 * empty problems list means success, and removeLeftoverTemporaries may also add notes. The cleanup
 * is checked against a real StagedFile name and against many near-miss names that must survive.
 */
#include "core/DataFolder.h"
#include "core/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        // Each row adds zero, one or two slashes to XDG_DATA_HOME. DataFolder must still end with
        // a single "/" after "Kestrova", and dataFilePath appends the file name straight to it.
        qputenv("XDG_DATA_HOME", (home.path() + suffix).toLocal8Bit());
        QCOMPARE(DataFolder(), home.path() + "/Kestrova/");
        QCOMPARE(dataFilePath("XBOX.txt"), home.path() + "/Kestrova/XBOX.txt");
    }

    // A data folder that cannot be made is reported with the system's reason, first.
    void dataFolderThatCannotBeCreated_data()
    {
        QTest::addColumn<QString>("inTheWay"); // a file at this place under the temp folder
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        // In the first row a file already holds the folder's own name, so the system reason
        // mentions that it exists. In the second row a file sits where the parent "share" should
        // be, giving "Not a directory". The reason text comes from the system, so it is matched
        // without case.
        QTest::newRow("a file where the folder goes") << "Kestrova"
                                                      << "Kestrova/"
                                                      << "exists";
        QTest::newRow("a file where a parent goes") << "share"
                                                    << "share/Kestrova/"
                                                    << "Not a directory";
    }

    void dataFolderThatCannotBeCreated()
    {
        QFETCH(QString, inTheWay);
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QTemporaryDir home;
        QFile file(home.filePath(inTheWay));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const QString problem = createDataFolder(home.filePath(folder));
        // The message names the folder, trailing separator included, with native separators, and
        // puts it before the system's reason.
        QVERIFY2(problem.startsWith(QStringLiteral("Could not create the data folder \"%1\": ")
                                        .arg(QDir::toNativeSeparators(home.filePath(folder)))),
                 qPrintable(problem));
        QVERIFY2(problem.contains(reason, Qt::CaseInsensitive), qPrintable(problem));
        // An empty string means success. The parent "fine" does not exist yet, so creation must
        // also make missing parents.
        QCOMPARE(createDataFolder(home.filePath(QStringLiteral("fine/Kestrova/"))), QString());
        QVERIFY(QFileInfo(home.filePath(QStringLiteral("fine/Kestrova"))).isDir());
    }

    void firstStartCreatesEmptyFiles()
    {
        QTemporaryDir home;
        // Two levels are missing under the temporary folder, so the first start must create the
        // whole chain.
        qputenv("XDG_DATA_HOME", (home.path() + "/not/yet").toLocal8Bit());
        QVERIFY(!QDir(DataFolder()).exists());

        QVERIFY(prepareDataFolder(DataFolder()).problems.isEmpty());
        const QStringList expected{"XBOX.txt",         "XBOXstuff.txt", "XBOX360.txt",
                                   "XBOX360stuff.txt", "XBOXONE.txt",   "XBOXONEstuff.txt"};
        QDir dir(DataFolder());
        for (const QString& name : expected) {
            QVERIFY2(dir.exists(name), qPrintable(name));
            QCOMPARE(QFileInfo(dir.filePath(name)).size(), 0);
        }
        // The new folder must hold the six list files and nothing else.
        QCOMPARE(dir.entryList(QDir::Files).size(), expected.size());
    }

    void existingFilesAreLeftAlone()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(DataFolder()));
        QFile f(dataFilePath("XBOX.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // These are eight bytes (the byte \x95, a space, "Halo" and CR LF), and the same size is
        // checked again after prepareDataFolder.
        f.write("\x95 Halo\r\n");
        f.close();
        // This makes a directory under a list file's name. prepareDataFolder must leave it a
        // directory and not report it as a problem.
        QVERIFY(QDir().mkpath(dataFilePath("XBOX360.txt")));

        QVERIFY(prepareDataFolder(DataFolder()).problems.isEmpty());
        QCOMPARE(QFileInfo(dataFilePath("XBOX.txt")).size(), 8);
        QVERIFY(QFileInfo(dataFilePath("XBOX360.txt")).isDir());
        // A file that is absent is still created next to the ones that were kept.
        QVERIFY(QFileInfo(dataFilePath("XBOXONE.txt")).isFile());
    }

    // What the writer leaves when a save is cut short goes; nothing else.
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
        // A save killed before its rename, made by the writer itself.
        QString staged;
        {
            // The staged file is copied aside while the StagedFile still exists and put back after
            // it leaves scope. This leaves it on disk as if the save had died before its rename,
            // whatever the StagedFile does when destroyed.
            StagedFile file;
            QVERIFY(file.stage(folder + "XBOX.txt", "\x95 Halo\r\n\x95 Halo 2\r\n"));
            staged = file.stagedPath();
            QVERIFY(QFile::copy(staged, staged + ".kept"));
        }
        QVERIFY(QFile::rename(staged + ".kept", staged));
        const QString stagedName = QFileInfo(staged).fileName();
        // 25 characters is the 19 of ".XBOX.txt.kestrova-" plus a 6-character suffix, the form
        // that removal has to match.
        QVERIFY2(stagedName.startsWith(".XBOX.txt.kestrova-") && stagedName.size() == 25,
                 qPrintable(stagedName));
        // Each of these is removed: a leading dot, a data file name such as these list and backup
        // names, then ".kestrova-" and exactly six ASCII letters or digits.
        const QStringList gone{".XBOX360stuff.txt.kestrova-AbCd3f",
                               ".XBOXONEbackup.txt.kestrova-qwerty",
                               ".XBOXstuffbackup.txt.kestrova-ZZZZZZ"};
        for (const QString& name : gone)
            make(name);
        // Each kept name breaks one part of that form: a suffix of 3 or 7 characters, the wrong
        // case in the file name or in "Kestrova", no leading dot, a name that is not a data file,
        // a non-ASCII letter, or no such suffix at all.
        const QStringList kept{"XBOX.txt",
                               "XBOX.txt.bak",
                               ".XBOX.txt.kestrova-abc",
                               ".XBOX.txt.kestrova-abcdefg",
                               ".XBOX.TXT.kestrova-AbCdEf",
                               "XBOX.txt.kestrova-AbCdEf",
                               ".notes.txt.kestrova-AbCdEf",
                               ".XBOX.txt.Kestrova-AbCdEf",
                               ".XBOX.txt.kestrova-AbCd\u00E9f"};
        for (const QString& name : kept)
            make(name);
        // A directory and a symbolic link whose names fit the form are not regular files and must
        // also stay.
        QVERIFY(dir.mkdir(".XBOX360.txt.kestrova-QwErTy"));
        QVERIFY(QFile::link(folder + "XBOX.txt", folder + ".XBOXONE.txt.kestrova-ZxCvBn"));

        // Deleting leftovers counts as success, so the problems list stays empty.
        QVERIFY(removeLeftoverTemporaries(folder).problems.isEmpty());

        QVERIFY(!QFile::exists(staged));
        for (const QString& name : gone)
            QVERIFY2(!dir.exists(name), qPrintable(name));
        // Hidden and system entries are listed too, so dot-files and the link are counted. Sorting
        // both lists makes the comparison ignore order.
        QStringList left =
            dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList expected =
            kept + QStringList{".XBOX360.txt.kestrova-QwErTy", ".XBOXONE.txt.kestrova-ZxCvBn"};
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Names a user gives copies of their own lists: every one survives the start, whatever
    // the form earlier versions gave their temporary files.
    void usersOwnFilesSurvive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("earlierForm"); // as an earlier version named its temporaries
        // The first seven rows are a data file name followed by a dot and a word. The others
        // differ by extension, a tilde, a leading dot, or the ".kestrova-" form without its
        // leading dot.
        QTest::newRow("XBOX.txt.backup") << "XBOX.txt.backup" << true;
        QTest::newRow("XBOX.txt.BACKUP") << "XBOX.txt.BACKUP" << true;
        QTest::newRow("XBOXbackup.txt.oldone") << "XBOXbackup.txt.oldone" << true;
        QTest::newRow("XBOXstuff.txt.before") << "XBOXstuff.txt.before" << true;
        QTest::newRow("XBOX360.txt.zipped") << "XBOX360.txt.zipped" << true;
        QTest::newRow("XBOXONEstuff.txt.copied") << "XBOXONEstuff.txt.copied" << true;
        QTest::newRow("XBOX360stuffbackup.txt.second") << "XBOX360stuffbackup.txt.second" << true;
        QTest::newRow("XBOX.txt.bak") << "XBOX.txt.bak" << false;
        QTest::newRow("XBOX.txt~") << "XBOX.txt~" << false;
        QTest::newRow("XBOX.txt.copy1") << "XBOX.txt.copy1" << false;
        QTest::newRow(".XBOX.txt.backup") << ".XBOX.txt.backup" << false;
        QTest::newRow("XBOX.txt.kestrova-backup") << "XBOX.txt.kestrova-backup" << false;
    }

    void usersOwnFilesSurvive()
    {
        QFETCH(QString, name);
        QFETCH(bool, earlierForm);
        QTemporaryDir home;
        const QString folder = home.path() + "/";
        const QByteArray bytes = "\x95 Halo | November 15, 2001\r\n";
        // The data file and the user's copy hold the same bytes, so the last check shows the copy
        // was not touched.
        for (const QString& file : {QStringLiteral("XBOX.txt"), name}) {
            QFile f(folder + file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        // The first start names a file of the earlier form once; later starts do not.
        const DataFolderReport first = removeLeftoverTemporaries(folder);
        QVERIFY(first.problems.isEmpty());
        QCOMPARE(first.notes.size(), earlierForm ? 1 : 0);
        // The note quotes the copy's full path with native separators.
        if (earlierForm)
            QVERIFY2(first.notes[0].contains(u'"' + QDir::toNativeSeparators(folder + name) + u'"'),
                     qPrintable(first.notes[0]));
        const DataFolderReport second = removeLeftoverTemporaries(folder);
        QVERIFY(second.problems.isEmpty());
        QCOMPARE(second.notes, QStringList());

        // The copy's bytes are unchanged after both passes, so noting it neither rewrote nor
        // removed it.
        QFile kept(folder + name);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"

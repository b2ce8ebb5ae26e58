// The games-list use cases without any widget: what lands on disk and in the list.

#include "core/ConsoleCollection.h"
#include "core/DataFolder.h"
#include "core/StagedCopy.h"
#include "core/StagedFile.h"
#include "core/TextCodec.h"
#include "tests/support/ConsoleRows.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <tuple>

using namespace kestrova;
using namespace testsupport;

namespace {

// A fixed three-entry list file with CR LF line ends, whose lines are not in the order the list
// sorts them: the sorted form elsewhere is Fable, Halo 2, zeta. Many tests compare the file
// against these exact bytes afterwards to prove that nothing was written, truncated or reordered.
const QByteArray ThreeEntries = "\x95 Halo 2 | November 9, 2004\r\nzeta | Disc Only\r\n"
                                "\x95 Fable | September 14, 2004\r\n";

using Folder = testsupport::TempDataFolder;

// What went before an add, for addHandsTheViewItsLine.
enum class Before
{
    Loaded,           // the load step, the file in order
    LoadedOutOfOrder, // the file's lines not in the list's order
    ListOnly,         // the list read without the view's read
    ChangedBetween,   // the file changed between the view's read and the list's
    ChangedAfter,     // an editor added a line after the load
    LineFeedInALine,  // a lone LF inside a line of the file
    AddedBefore,      // a first add, then this one
};

} // namespace

// Each private slot is one Qt Test case. A slot with the same name plus _data supplies rows, and
// the case runs once per row with its columns read through QFETCH.
class TestConsoleCollection : public QObject
{
    Q_OBJECT

    enum Action
    {
        // Passed through data rows as a plain int, since act and the rows take int.
        Add,
        Save
    };

    // Performs one writing action so that the refusal tests can check both writers the same way.
    // Add adds a fixed catalogue entry with no note and no ticked conditions, keeping only the
    // change part of the AddOutcome. Save hands saveChanges a one-line view text. Both yield a
    // CollectionChange whose status says whether the write was allowed.
    static CollectionChange act(ConsoleCollection& c, int action)
    {
        if (action == Add)
            return c.add(QStringLiteral("\u2022 Jade Empire | April 12, 2005"), {}, {}).change;
        return c.saveChanges(QStringLiteral("new line\n"));
    }

    // Builds one row per console and action, named like "<key>: add", for the tests that must hold
    // for every console and for both writers.
    static void actionRows()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<int>("action");
        for (ConsoleId id : AllConsoles) {
            QTest::addRow("%s: add", qPrintable(consoleKey(id))) << id << int(Add);
            QTest::addRow("%s: save", qPrintable(consoleKey(id))) << id << int(Save);
        }
    }

private Q_SLOTS:
    // SIGXFSZ would otherwise end the whole test process when a FileSizeLimit is exceeded. With
    // the signal ignored, the oversized write returns an error instead, and the code under test
    // can report it.
    void initTestCase()
    {
        // A file-size limit must turn into a write error, as in the program.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    // A list file the reader refused at start-up is never replaced: not by an add, not by
    // Save Changes, and the user is told which file and why.
    void unreadableListIsNeverOverwritten_data() { actionRows(); }
    // The list file is made unreadable only after a known file is written. Every writer is then
    // tried against it, and the bytes are checked once the file can be read again.
    void unreadableListIsNeverOverwritten()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, action);
        QTemporaryDir home;
        // The data folder is a fresh subfolder of a temporary home, created below, so the folder
        // holds nothing but what this test writes.
        const QString folder = home.path() + QStringLiteral("/Kestrova/");
        QVERIFY(QDir().mkpath(folder));
        ConsoleCollection c(id, folder);
        // The file is written while still readable so that its exact bytes can be compared after
        // the refused write.
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));

        {
            // The guard lives only inside this block. After the closing brace the file can be read
            // again, so the comparison below can check its bytes.
            testsupport::UnreadableFile unreadable(folder, c.listFilePath());
            QVERIFY(unreadable.ok());

            // readViewText is the first read, so it is the one that reports the problem, and it
            // names the file by its native path.
            const ConsoleCollection::ViewLoad view = c.readViewText();
            QVERIFY2(view.problem.contains(QDir::toNativeSeparators(c.listFilePath())),
                     qPrintable(view.problem));
            // The same file failing again at the next read is not reported twice.
            QCOMPARE(c.loadList(), QString());
            // The failed read is remembered: the collection marks the list as not writable for the
            // rest of its life.
            QVERIFY(!c.listWritable());

            // Whichever action the row picks, it must be refused rather than writing the empty
            // in-memory list over the unread file.
            const CollectionChange change = act(c, action);
            QVERIFY(!change.status);
            QVERIFY2(change.status.message.contains(QDir::toNativeSeparators(c.listFilePath())),
                     qPrintable(change.status.message));
            // The message must say both why, that the file could not be read, and what it will not
            // do, that it will not overwrite it.
            QVERIFY(change.status.message.contains(QStringLiteral("could not be read")));
            QVERIFY(change.status.message.contains(QStringLiteral("will not be overwritten")));
            // Nothing was loaded from the refused file, so the list stays empty even after a
            // refused add.
            QCOMPARE(c.list().count(), 0);
        }
        // The guard has ended, so the bytes are readable again and must equal the original ones:
        // no replacement and no truncation.
        QCOMPARE(readBytes(c.listFilePath()), ThreeEntries);
        // Only the list file is in the folder, so a refused write leaves no backup, staged file or
        // record behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{ProfileOf(id).listFile});

        // A new start that can read the file works as usual again.
        ConsoleCollection next(id, folder);
        // A new collection over the same folder has no memory of the earlier failure. It reads,
        // loads all three entries and lets the same action succeed.
        QCOMPARE(next.readViewText().problem, QString());
        QCOMPARE(next.loadList(), QString());
        QCOMPARE(next.list().count(), 3);
        QVERIFY(act(next, action).status);
    }

    // A file that was read at the view's load but fails at the list's load is reported
    // there, once, and is not written either.
    void failureAtTheSecondReadIsReported()
    {
        // The data folder is built by hand, as in the test above, to control exactly which files
        // exist.
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/Kestrova/");
        QVERIFY(QDir().mkpath(folder));
        ConsoleCollection c(ConsoleId::Xbox, folder);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        // The first read succeeds, so the failure must be caught by the second, separate read that
        // loadList does.
        QCOMPARE(c.readViewText().problem, QString());

        testsupport::UnreadableFile unreadable(folder, c.listFilePath());
        QVERIFY(unreadable.ok());
        // loadList reports the failure itself, with the native path, because the view's read gave
        // no problem to report.
        const QString problem = c.loadList();
        QVERIFY2(problem.contains(QDir::toNativeSeparators(c.listFilePath())), qPrintable(problem));
        // A second loadList on the same unreadable file returns no message: each failure is told
        // to the user once.
        QCOMPARE(c.loadList(), QString());
        // Even though the first read succeeded, the failed second read is enough to refuse an add.
        QVERIFY(!act(c, Add).status);
    }

    // Without a data folder nothing is read from or written to the working folder.
    void noDataFolderRefusesEveryWrite_data() { actionRows(); }
    // The working folder is switched to a temporary one that holds a list file under the profile's
    // own name. A relative fallback path would then find and use it, which the checks below rule
    // out.
    void noDataFolderRefusesEveryWrite()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, action);
        QTemporaryDir cwd;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        QVERIFY(writeBytes(ProfileOf(id).listFile, ThreeEntries));

        // An empty folder string means no data folder at all.
        ConsoleCollection c(id, QString());
        QCOMPARE(c.readViewText().viewText, QString());
        // The returned message is ignored; only the effect on the following action matters.
        c.loadList();
        const CollectionChange change = act(c, action);
        // The old working folder is restored before any check. A failing QVERIFY returns from the
        // test at once and would otherwise leave every later test running in the deleted temporary
        // folder.
        QVERIFY(QDir::setCurrent(before));

        QVERIFY(!change.status);
        QVERIFY2(change.status.message.contains(QStringLiteral("cannot keep your lists")),
                 qPrintable(change.status.message));
        QCOMPARE(c.list().count(), 0);
        // The decoy file in the working folder is untouched, and no other file was created beside
        // it.
        QCOMPARE(readBytes(cwd.filePath(ProfileOf(id).listFile)), ThreeEntries);
        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{ProfileOf(id).listFile});
    }

    // The accessories file reaches the editor as it is stored, line ends aside, and a save
    // writes the editor's text back with CR LF line breaks and no line end added.
    void accessoriesRoundTrip_data()
    {
        // stored is the file's bytes before the read, shown is the editor text expected from
        // readAccessories, and saved is the file's bytes after saving that text unchanged.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");

        // An empty file shows as empty text and saves back as an empty file, with no line end
        // added.
        QTest::newRow("empty") << QByteArray() << QString() << QByteArray();
        // Markup-like text passes through as plain characters; only the CR LF becomes LF in the
        // view and CR LF again on disk.
        QTest::newRow("markup characters") << QByteArray("<PRE>&amp; <b>\r\n") << "<PRE>&amp; <b>\n"
                                           << QByteArray("<PRE>&amp; <b>\r\n");
        // Leading and trailing blanks, tabs and runs of blank lines survive. A last line without a
        // line end stays without one.
        QTest::newRow("tabs, blanks, blank lines, no final end")
            << QByteArray("  pad \t\r\n\r\n\r\nlast ") << "  pad \t\n\n\nlast "
            << QByteArray("  pad \t\r\n\r\n\r\nlast ");
        // Any of LF, CR or CR LF reads as one LF and is always saved as CR LF, so a file using LF
        // only changes on its first save.
        QTest::newRow("LF only") << QByteArray("a\nb\n") << "a\nb\n" << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR only") << QByteArray("a\rb") << "a\nb" << QByteArray("a\r\nb");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd"
                               << QByteArray("a\r\nb\r\nc\r\nd");
        // The row covers every byte from 0x80 to 0x9F, one each, with the exact text expected for
        // them. The saved bytes equal the stored ones, so the mapping must hold both ways for the
        // whole range.
        QByteArray high;
        QString highText;
        for (int b = 0x80; b < 0xA0; ++b)
            high += char(b);
        highText = QStringLiteral("\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030"
                                  "\u0160\u2039\u0152\u008D\u017D\u008F\u0090\u2018\u2019\u201C"
                                  "\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D"
                                  "\u017E\u0178");
        QTest::newRow("Windows-1252 0x80-0x9F") << high << highText << high;
        // Text that needs more than a single-byte encoding keeps its UTF-8 form and byte order
        // mark on save.
        QTest::newRow("UTF-8 with BOM, non-Latin")
            << QByteArray("\xEF\xBB\xBF\xD0\x9F\xD1\x80\xD0\xB8\r\n")
            << QStringLiteral("\u041F\u0440\u0438\n")
            << QByteArray("\xEF\xBB\xBF\xD0\x9F\xD1\x80\xD0\xB8\r\n");
        // Here the stored file has a byte order mark, but its text fits Windows-1252, so the save
        // writes the single byte E9 and no mark. The encoding on save follows the text, not the
        // way the file was read.
        QTest::newRow("UTF-8 with BOM that fits Windows-1252")
            << QByteArray("\xEF\xBB\xBF"
                          "Caf\xC3\xA9")
            << QStringLiteral("Caf\u00E9") << QByteArray("Caf\xE9");
        QByteArray big;
        QString bigText;
        // The lines are numbered so that no two are alike, and the loop stops as soon as the bytes
        // reach 1024 * 1024. The row checks that a file of about a megabyte goes through read and
        // save intact.
        for (int i = 0; big.size() < 1024 * 1024; ++i) {
            const QByteArray line = "controller " + QByteArray::number(i) + " & cable";
            big += line + "\r\n";
            bigText += QString::fromLatin1(line) + u'\n';
        }
        QTest::newRow("1 MB") << big << bigText << big;
    }

    // All consoles share one data folder, so each console must read and write only its own
    // accessories file.
    void accessoriesRoundTrip()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        Folder folder;
        for (ConsoleId id : AllConsoles) {
            ConsoleCollection c(id, folder.path);
            QVERIFY(writeBytes(c.accessoriesFilePath(), stored));
            const ConsoleCollection::ViewLoad read = c.readAccessories();
            QCOMPARE(read.problem, QString());
            QCOMPARE(read.viewText, shown);
            // The text saved is the text just read, so any difference in the bytes comes from the
            // save's own line-end and encoding rules.
            QVERIFY(c.saveAccessories(read.viewText));
            QCOMPARE(readBytes(c.accessoriesFilePath()), saved);
            // After a good save, accessoriesText holds the saved text in view form.
            QCOMPARE(c.accessoriesText(), shown);
            // Reading and saving accessories never loads anything into the games list.
            QCOMPARE(c.list().count(), 0);
        }
    }

    // A save that cannot write names the file and keeps it byte for byte.
    void accessoriesSaveFailures_data()
    {
        // how picks the failure: 0 puts a folder where the file is, 1 removes the data folder, and
        // 2 sets a file-size limit. reason is a word the message must contain, matched ignoring
        // case.
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder in the way") << 0 << "folder";
        QTest::newRow("missing data folder") << 1 << "does not exist";
        QTest::newRow("file-size limit") << 2 << "too large";
    }

    // The file is read first so the collection has a good baseline. Each failure is then set up
    // just before one save, and the message and the remembered text are checked afterwards.
    void accessoriesSaveFailures()
    {
        QFETCH(int, how);
        QFETCH(QString, reason);
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox360, folder.path);
        const QByteArray before("old text\r\n");
        QVERIFY(writeBytes(c.accessoriesFilePath(), before));
        QCOMPARE(c.readAccessories().problem, QString());
        FileResult saved;
        if (how == 0) {
            QVERIFY(QFile::remove(c.accessoriesFilePath()));
            // mkpath on the file's own path creates a folder with the file's name, so the save
            // cannot open it as a file.
            QVERIFY(QDir().mkpath(c.accessoriesFilePath()));
            saved = c.saveAccessories(QStringLiteral("new text"));
            // The folder is still there afterwards: the save did not remove what stood in its way.
            QVERIFY(QFileInfo(c.accessoriesFilePath()).isDir());
        } else if (how == 1) {
            // This removes the data folder itself, together with the accessories file inside it.
            QVERIFY(QDir(folder.path).removeRecursively());
            saved = c.saveAccessories(QStringLiteral("new text"));
            QVERIFY(!QFileInfo::exists(c.accessoriesFilePath()));
        } else {
            // The limit object holds only for this one save; it ends at the closing brace, so
            // later reads are not limited.
            FileSizeLimit limit(4);
            saved = c.saveAccessories(QStringLiteral("new text"));
        }
        QVERIFY(!saved);
        QVERIFY2(saved.message.contains(QDir::toNativeSeparators(c.accessoriesFilePath())),
                 qPrintable(saved.message));
        QVERIFY2(saved.message.contains(reason, Qt::CaseInsensitive), qPrintable(saved.message));
        // Only in the size-limit case does the old file still exist. In the other two cases the
        // test itself removed it.
        if (how == 2)
            QCOMPARE(readBytes(c.accessoriesFilePath()), before);
        // A failed save keeps the text last read, CR LF shown as LF, rather than the text that
        // could not be written.
        QCOMPARE(c.accessoriesText(), QStringLiteral("old text\n"));
    }

    void unreadableAccessoriesAreNeverOverwritten()
    {
        // Like the list, an accessories file that failed its read must never be replaced by
        // whatever the user types in the empty editor.
        Folder folder;
        ConsoleCollection c(ConsoleId::XboxOne, folder.path);
        QVERIFY(writeBytes(c.accessoriesFilePath(), "my consoles"));
        {
            testsupport::UnreadableFile unreadable(folder.path, c.accessoriesFilePath());
            QVERIFY(unreadable.ok());
            const ConsoleCollection::ViewLoad read = c.readAccessories();
            // The editor is given nothing from the refused file, and the problem names it by its
            // native path.
            QCOMPARE(read.viewText, QString());
            QVERIFY2(read.problem.contains(QDir::toNativeSeparators(c.accessoriesFilePath())),
                     qPrintable(read.problem));
            // The failed read is remembered as "not writable" for this collection.
            QVERIFY(!c.accessoriesWritable());
            const FileResult saved = c.saveAccessories(QStringLiteral("typed over"));
            QVERIFY(!saved);
            QVERIFY(saved.message.contains(QStringLiteral("will not be overwritten")));
        }
        // The guard has ended, so the file can be read again and must hold its original bytes.
        QCOMPARE(readBytes(c.accessoriesFilePath()), QByteArray("my consoles"));
    }

    // Backups are byte copies of the live pair; a second backup replaces the first.
    void createBackupCopiesBothFiles_data() { testsupport::addConsoleRows(); }

    // Backups are checked as exact copies of the live pair. A second backup then overwrites both,
    // and the folder is counted for files of other consoles.
    void createBackupCopiesBothFiles()
    {
        QFETCH(ConsoleId, id);
        Folder folder;
        const ConsoleProfile& p = ProfileOf(id);
        ConsoleCollection c(id, folder.path);
        QVERIFY(writeBytes(folder.file(p.listFile), ThreeEntries));
        // The byte 0x80 and the CR LF show that the copy is byte for byte, not decoded and encoded
        // again.
        QVERIFY(writeBytes(folder.file(p.accessoriesFile), "pad\r\n\x80"));
        QVERIFY(c.createBackup());
        QCOMPARE(readBytes(folder.file(p.listBackupFile)), ThreeEntries);
        QCOMPARE(readBytes(folder.file(p.accessoriesBackupFile)), QByteArray("pad\r\n\x80"));

        // The live pair changes, and the accessories file even becomes empty, so the second backup
        // must replace both old backups, down to an empty one.
        QVERIFY(writeBytes(folder.file(p.listFile), "one\r\n"));
        QVERIFY(writeBytes(folder.file(p.accessoriesFile), QByteArray()));
        QVERIFY(c.createBackup());
        QCOMPARE(readBytes(folder.file(p.listBackupFile)), QByteArray("one\r\n"));
        QCOMPARE(readBytes(folder.file(p.accessoriesBackupFile)), QByteArray());
        // Only this console's files.
        QCOMPARE(QDir(folder.path).entryList(QDir::Files).size(), 4);
    }

    // A copy that fails leaves both previous backups whole: the two backups are always from
    // the same moment.
    void createBackupFailures_data()
    {
        // The names are the Xbox profile's four file names, written out so that the message check
        // can look for them literally.
        QTest::addColumn<QString>("broken"); // the file made unusable
        QTest::newRow("live list missing") << "XBOX.txt";
        QTest::newRow("folder where the list backup goes") << "XBOXbackup.txt";
        QTest::newRow("live accessories missing") << "XBOXstuff.txt";
        QTest::newRow("folder where the accessories backup goes") << "XBOXstuffbackup.txt";
    }

    // Four distinct files "old <name>" are set up, then one is broken. The backup must fail as a
    // whole, name the broken file, and leave the previous backups and the folder's contents
    // exactly as they were.
    void createBackupFailures()
    {
        QFETCH(QString, broken);
        Folder folder;
        for (const char* name :
             {"XBOX.txt", "XBOXstuff.txt", "XBOXbackup.txt", "XBOXstuffbackup.txt"})
            QVERIFY(writeBytes(folder.file(name), QByteArray("old ") + name));
        // The live list gets real entries, so a partial copy would show up as ThreeEntries in a
        // backup.
        QVERIFY(writeBytes(folder.file("XBOX.txt"), ThreeEntries));
        QFile::remove(folder.file(broken));
        // A broken backup target is replaced by a folder of the same name, so the copy onto it
        // cannot succeed.
        if (broken.contains("backup"))
            QVERIFY(QDir().mkpath(folder.file(broken)));

        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        const FileResult made = c.createBackup();
        QVERIFY(!made);
        QVERIFY2(made.message.contains(broken), qPrintable(made.message));
        QVERIFY2(made.message.contains("No backup was made."), qPrintable(made.message));
        // The broken backup is now a folder and cannot be read as a file, so it is skipped. Every
        // other backup must still hold its old "old <name>" bytes.
        for (const QString name : {"XBOXbackup.txt", "XBOXstuffbackup.txt"}) {
            if (name != broken)
                QCOMPARE(readBytes(folder.file(name)), "old " + name.toLatin1());
        }
        // Hidden entries are listed too, so a staged or record file left behind would make the
        // comparison fail.
        QStringList left =
            QDir(folder.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList expected{"XBOX.txt", "XBOXstuff.txt", "XBOXbackup.txt", "XBOXstuffbackup.txt"};
        // A missing live file stays missing. A backup path turned into a folder is still listed,
        // since folders count here too.
        if (!broken.contains("backup"))
            expected.removeOne(broken);
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Which backups exist decides what is restored; nothing else is touched.
    void restoreBackup_data()
    {
        // The rows cover all four mixes of which backups exist, for every console.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>("listBackup");
        QTest::addColumn<bool>("accessoriesBackup");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s: none", key.constData()) << id << false << false;
            QTest::addRow("%s: list only", key.constData()) << id << true << false;
            QTest::addRow("%s: accessories only", key.constData()) << id << false << true;
            QTest::addRow("%s: both", key.constData()) << id << true << true;
        }
    }

    // Only the live files that have a backup are replaced, and the outcome's flags say which. With
    // no backup at all, the status is still good and noBackup is set.
    void restoreBackup()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, listBackup);
        QFETCH(bool, accessoriesBackup);
        Folder folder;
        const ConsoleProfile& p = ProfileOf(id);
        QVERIFY(writeBytes(folder.file(p.listFile), "live list\r\n"));
        QVERIFY(writeBytes(folder.file(p.accessoriesFile), "live stuff"));
        if (listBackup)
            QVERIFY(writeBytes(folder.file(p.listBackupFile), ThreeEntries));
        if (accessoriesBackup)
            QVERIFY(writeBytes(folder.file(p.accessoriesBackupFile), "saved stuff\r\n"));

        ConsoleCollection c(id, folder.path);
        const ConsoleCollection::RestoreOutcome restored = c.restoreBackup();
        QVERIFY(restored.status);
        // noBackup is set only when neither backup exists.
        QCOMPARE(restored.noBackup, !listBackup && !accessoriesBackup);
        QCOMPARE(restored.listRestored, listBackup);
        QCOMPARE(restored.accessoriesRestored, accessoriesBackup);
        QCOMPARE(readBytes(folder.file(p.listFile)),
                 listBackup ? ThreeEntries : QByteArray("live list\r\n"));
        QCOMPARE(readBytes(folder.file(p.accessoriesFile)),
                 accessoriesBackup ? QByteArray("saved stuff\r\n") : QByteArray("live stuff"));
        // The count stays two live files plus the backups that were there: a restore neither
        // deletes a backup nor leaves extra files.
        QCOMPARE(QDir(folder.path).entryList(QDir::Files).size(),
                 2 + int(listBackup) + int(accessoriesBackup));
    }

    // A restore that fails leaves every live file as it was, or says which one was restored.
    void restoreFailures_data()
    {
        // how 0 and 1 each put a folder where one live file should be, and how 2 sets a file-size
        // limit. named is the file the message must mention.
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("named");
        QTest::newRow("folder where the live list is") << 0 << "XBOX360.txt";
        QTest::newRow("folder where the live accessories are") << 1 << "XBOX360stuff.txt";
        QTest::newRow("file-size limit") << 2 << "XBOX360.txt";
    }

    // Every failure must leave both live files as they were. The message names the file and says
    // that nothing was restored.
    void restoreFailures()
    {
        QFETCH(int, how);
        QFETCH(QString, named);
        Folder folder;
        QVERIFY(writeBytes(folder.file("XBOX360.txt"), "live list\r\n"));
        QVERIFY(writeBytes(folder.file("XBOX360stuff.txt"), "live stuff"));
        QVERIFY(writeBytes(folder.file("XBOX360backup.txt"), ThreeEntries));
        QVERIFY(writeBytes(folder.file("XBOX360stuffbackup.txt"), "saved stuff"));
        // For the first two rows the named live file is swapped for a folder of the same name.
        if (how < 2) {
            QFile::remove(folder.file(named));
            QVERIFY(QDir().mkpath(folder.file(named)));
        }
        ConsoleCollection c(ConsoleId::Xbox360, folder.path);
        ConsoleCollection::RestoreOutcome restored;
        if (how == 2) {
            // The limit holds only during the restore and ends with this block.
            FileSizeLimit limit(8);
            restored = c.restoreBackup();
        } else {
            restored = c.restoreBackup();
        }
        QVERIFY(!restored.status);
        QVERIFY2(restored.status.message.contains(named), qPrintable(restored.status.message));
        QVERIFY(restored.status.message.contains("Nothing was restored"));
        // Neither flag is set: the restore is all or nothing, even when the second file is the one
        // that fails.
        QVERIFY(!restored.listRestored && !restored.accessoriesRestored);
        // The live file swapped for a folder has no bytes to compare, so each check is skipped for
        // the row that broke that file.
        if (how != 0)
            QCOMPARE(readBytes(folder.file("XBOX360.txt")), QByteArray("live list\r\n"));
        if (how != 1)
            QCOMPARE(readBytes(folder.file("XBOX360stuff.txt")), QByteArray("live stuff"));
        // The pattern matches dot-named entries, which covers the staged files: none may be left
        // after a failed restore.
        QCOMPARE(QDir(folder.path).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A restore gives each live file its backup's content and keeps what the user set up:
    // its permissions and owner, and a link to a synced copy stays a link.
    void restoreKeepsModeOwnerAndLinks_data()
    {
        // Each mode is applied with chmod below, so the result does not depend on the umask.
        QTest::addColumn<int>("listMode");
        QTest::addColumn<int>("stuffMode");
        QTest::addColumn<bool>("otherOwner"); // the list belongs to another user (as root)
        QTest::addColumn<bool>("linked");     // the live list is a link to a synced copy
        QTest::newRow("shared with the group") << 0664 << 0644 << false << false;
        QTest::newRow("readable by all") << 0644 << 0604 << false << false;
        QTest::newRow("private") << 0600 << 0640 << false << false;
        QTest::newRow("owned by another user") << 0640 << 0644 << true << false;
        QTest::newRow("list is a link") << 0644 << 0644 << false << true;
    }

    // Each live file must keep its permission bits after the restore. The list must also keep its
    // owner and group, and when it is a link, the link stays and the target gets the content.
    void restoreKeepsModeOwnerAndLinks()
    {
        QFETCH(int, listMode);
        QFETCH(int, stuffMode);
        QFETCH(bool, otherOwner);
        QFETCH(bool, linked);
        // chown to another user needs root, so this row is skipped for other users.
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        Folder folder;
        QTemporaryDir synced;
        const ConsoleProfile& p = ProfileOf(ConsoleId::XboxOne);
        // With linked set, the real list lives in a second temporary folder and the data folder
        // holds only a symbolic link to it. list always names the real file, so the checks look at
        // what the link points to.
        const QString list = linked ? synced.filePath(p.listFile) : folder.file(p.listFile);
        QVERIFY(writeBytes(list, "live list\r\n"));
        if (linked)
            QVERIFY(QFile::link(list, folder.file(p.listFile)));
        QVERIFY(writeBytes(folder.file(p.accessoriesFile), "live stuff"));
        QVERIFY(writeBytes(folder.file(p.listBackupFile), ThreeEntries));
        QVERIFY(writeBytes(folder.file(p.accessoriesBackupFile), "saved stuff"));
        // The permissions are set explicitly, after writing, so that they differ from what a
        // freshly created file would get.
        QCOMPARE(::chmod(QFile::encodeName(list).constData(), mode_t(listMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder.file(p.accessoriesFile)).constData(),
                         mode_t(stuffMode)),
                 0);
        if (otherOwner)
            QCOMPARE(::chown(QFile::encodeName(list).constData(), 65534, 65534), 0);
        // The struct is zero-initialised before stat fills it.
        struct stat before
        {
        };
        QCOMPARE(::stat(QFile::encodeName(list).constData(), &before), 0);

        ConsoleCollection c(ConsoleId::XboxOne, folder.path);
        const ConsoleCollection::RestoreOutcome restored = c.restoreBackup();
        QVERIFY2(restored.status, qPrintable(restored.status.message));

        // The backup's content reached the real file, through the link when there is one.
        QCOMPARE(readBytes(list), ThreeEntries);
        QCOMPARE(readBytes(folder.file(p.accessoriesFile)), QByteArray("saved stuff"));
        // The data folder's list is still a link exactly when it was one before, so a restore that
        // replaced the link with a plain file fails here.
        QCOMPARE(QFileInfo(folder.file(p.listFile)).isSymLink(), linked);
        struct stat after
        {
        };
        QCOMPARE(::stat(QFile::encodeName(list).constData(), &after), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file type bits.
        QCOMPARE(int(after.st_mode & 07777), listMode);
        // A replacement written as a new file would belong to the process's own user and group, so
        // these checks catch a restore that does not carry them over.
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(::stat(QFile::encodeName(folder.file(p.accessoriesFile)).constData(), &after), 0);
        QCOMPARE(int(after.st_mode & 07777), stuffMode);
    }

    // A list file its user may not write is refused by a restore as by an add, with the same
    // reason, and neither live file changes.
    void restoreRefusesReadOnlyLists_data()
    {
        // The read-only file is either the live list or the live accessories.
        QTest::addColumn<QString>("readOnly");
        QTest::newRow("list") << "XBOX.txt";
        QTest::newRow("accessories") << "XBOXstuff.txt";
    }

    // With one live file read-only, a restore must refuse before touching either file. For the
    // list, an add must refuse with the very same reason text.
    void restoreRefusesReadOnlyLists()
    {
        QFETCH(QString, readOnly);
        Folder folder;
        QVERIFY(writeBytes(folder.file("XBOX.txt"), "live list\r\n"));
        QVERIFY(writeBytes(folder.file("XBOXstuff.txt"), "live stuff"));
        QVERIFY(writeBytes(folder.file("XBOXbackup.txt"), ThreeEntries));
        QVERIFY(writeBytes(folder.file("XBOXstuffbackup.txt"), "saved stuff"));
        // 0444 leaves the file readable by all but writable by no one except root.
        QCOMPARE(::chmod(QFile::encodeName(folder.file(readOnly)).constData(), 0444), 0);
        ConsoleCollection::RestoreOutcome restored;
        FileResult added;
        {
            // Root writes any file: the test takes an ordinary user's identity.
            OrdinaryUser user(folder.home.path());
            // The collection is built and used only while the ordinary identity is in force, and
            // the checks come after the block.
            QVERIFY(user.ok());
            ConsoleCollection c(ConsoleId::Xbox, folder.path);
            restored = c.restoreBackup();
            if (readOnly == "XBOX.txt") {
                // A read-only file still loads, so the add below is refused because of writing,
                // not reading.
                QVERIFY(c.loadList().isEmpty());
                added = c.add(QStringLiteral("\u2022 Jade Empire | April 12, 2005"), {}, {})
                            .change.status;
            }
        }
        QVERIFY(!restored.status);
        QVERIFY(!restored.listRestored && !restored.accessoriesRestored);
        // The expected reason carries the native path, and the same text is required from the
        // restore and from the add.
        const QString reason = QStringLiteral("Existing file %1 is not writable")
                                   .arg(QDir::toNativeSeparators(folder.file(readOnly)));
        QVERIFY2(restored.status.message.contains(reason), qPrintable(restored.status.message));
        if (readOnly == "XBOX.txt") {
            QVERIFY(!added);
            QVERIFY2(added.message.contains(reason), qPrintable(added.message));
        }
        // Both live files keep their bytes, including the one that was writable.
        QCOMPARE(readBytes(folder.file("XBOX.txt")), QByteArray("live list\r\n"));
        QCOMPARE(readBytes(folder.file("XBOXstuff.txt")), QByteArray("live stuff"));
    }

    // A replacement stopped between its renames is finished at the next start, which says
    // so by name; the record and the staged files are gone afterwards.
    void interruptedReplacementIsFinished()
    {
        // A two-file replacement is run for real, and a snapshot of the disk is taken after its
        // first rename. That state is then put back on disk to stand for a process killed at that
        // moment, and finishInterruptedCopies must complete it.
        Folder folder;
        QVERIFY(writeBytes(folder.file("XBOX.txt"), "live list\r\n"));
        QVERIFY(writeBytes(folder.file("XBOXstuff.txt"), "live stuff"));
        QVERIFY(writeBytes(folder.file("XBOXbackup.txt"), ThreeEntries));
        QVERIFY(writeBytes(folder.file("XBOXstuffbackup.txt"), "saved stuff"));
        // The record path for this data folder; it exists on disk only while a replacement is in
        // progress.
        const QString record = interruptedCopiesRecord(folder.path);
        // What a kill at that moment leaves on disk: the record and the staged files not yet
        // renamed, kept aside here and put back once the call has tidied up.
        const QString aside = folder.home.filePath("aside");
        // The snapshot is kept outside the data folder, so that the replacement's tidying up does
        // not touch it.
        QVERIFY(QDir().mkpath(aside));
        QStringList stagedNames;
        // QVERIFY inside a lambda returns only from the lambda: a failed copy is recorded as a
        // failure, but the replacement goes on.
        const auto keepAside = [&] {
            QVERIFY(QFile::copy(record, aside + "/record"));
            for (const QString& name :
                 QDir(folder.path).entryList({".*.kestrova-*"}, QDir::Files | QDir::Hidden)) {
                stagedNames << name;
                QVERIFY(QFile::copy(folder.file(name), aside + u'/' + name));
            }
        };
        // Each copy pairs a backup as source with a live file as target, in this order: list
        // first, then accessories.
        const auto copies = std::vector<StagedCopy>{
            {folder.file("XBOXbackup.txt"), folder.file("XBOX.txt")},
            {folder.file("XBOXstuffbackup.txt"), folder.file("XBOXstuff.txt")}};
        // The callback is given the number of copies done so far. At one, the list has been
        // replaced and the accessories have not.
        QVERIFY(replaceWithCopies(copies, record, QStringLiteral("restoring your XBOX lists"),
                                  [&](int done) {
                                      if (done == 1)
                                          keepAside();
                                  })
                    .status);
        // The completed replacement has removed its record.
        QVERIFY(!QFile::exists(record));
        // The disk is now set back to the snapshot: the record returns, the accessories get their
        // pre-restore bytes again, and the staged files go back.
        QVERIFY(QFile::copy(aside + "/record", record));
        QVERIFY(writeBytes(folder.file("XBOXstuff.txt"), "live stuff"));
        for (const QString& name : stagedNames)
            QVERIFY(QFile::copy(aside + u'/' + name, folder.file(name)));
        // At that moment exactly one staged file was waiting, the one for the accessories.
        QCOMPARE(stagedNames.size(), 1);
        // The list already holds the backup, while the accessories do not yet, as a killed process
        // would leave them.
        QCOMPARE(readBytes(folder.file("XBOX.txt")), ThreeEntries);
        QCOMPARE(readBytes(folder.file("XBOXstuff.txt")), QByteArray("live stuff"));

        // finishInterruptedCopies returns one message per unfinished replacement it completes.
        const QStringList said = finishInterruptedCopies(record);

        QCOMPARE(said.size(), 1);
        // The message carries the purpose text given to replaceWithCopies and names both files by
        // native path.
        QVERIFY2(said[0].contains("restoring your XBOX lists"), qPrintable(said[0]));
        for (const char* name : {"XBOX.txt", "XBOXstuff.txt"})
            QVERIFY2(said[0].contains(QDir::toNativeSeparators(folder.file(name))),
                     qPrintable(said[0]));
        QCOMPARE(readBytes(folder.file("XBOX.txt")), ThreeEntries);
        // The accessories now hold the backup content taken from the staged file.
        QCOMPARE(readBytes(folder.file("XBOXstuff.txt")), QByteArray("saved stuff"));
        QVERIFY(!QFile::exists(record));
        // Neither the record nor any staged file is left.
        QCOMPARE(QDir(folder.path).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
        // A second call finds nothing to finish and says nothing.
        QCOMPARE(finishInterruptedCopies(record), QStringList());
    }

    // An add, from a list file of three entries: the line composed, sorted in, and the
    // whole file as it then stands.
    void addWritesTheSortedFile_data()
    {
        // Each row starts from ThreeEntries and gives the add's input and the whole file expected
        // after it.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("note");
        // Bit k of ticked ticks slot k: 0b00101 ticks slots 0 and 2.
        QTest::addColumn<int>("ticked"); // one bit a slot
        QTest::addColumn<bool>("tooMany");
        QTest::addColumn<QByteArray>("bytes");
        // The three lines of ThreeEntries, kept apart so that each expected file can be put
        // together in sorted order: Fable, Halo 2, the new line, zeta.
        const QByteArray fable = "\x95 Fable | September 14, 2004\r\n";
        const QByteArray halo = "\x95 Halo 2 | November 9, 2004\r\n";
        const QByteArray zeta = "zeta | Disc Only\r\n";
        const QString jade = QStringLiteral("\u2022 Jade Empire | April 12, 2005");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            const auto& labels = ProfileOf(id).conditionLabels;
            // One row per single slot. The line gets " | " and that slot's label. The label is
            // written with toLatin1, so the labels are expected to be Latin-1 text.
            for (int slot = 0; slot < 5; ++slot)
                QTest::addRow("%s: catalogue row, slot %d", key.constData(), slot)
                    << id << jade << QString() << (1 << slot) << false
                    << fable + halo + "\x95 Jade Empire | April 12, 2005 | " +
                           labels[std::size_t(slot)].text.toLatin1() + "\r\n" + zeta;
            // With nothing ticked, the entry is written as given, without a trailing separator.
            QTest::addRow("%s: no condition", key.constData())
                << id << jade << QString() << 0 << false
                << fable + halo + "\x95 Jade Empire | April 12, 2005\r\n" + zeta;
            // Two ticked conditions are refused. The file keeps its original bytes, not even
            // sorted, and tooManyConditions is set.
            QTest::addRow("%s: two ticked", key.constData())
                << id << jade << QString() << 0b00101 << true << ThreeEntries;
            // Free text not from the catalogue is added as is and sorted in like any other line.
            QTest::addRow("%s: typed text", key.constData())
                << id << QStringLiteral("my own game") << QString() << 0 << false
                << fable + halo + "my own game\r\n" + zeta;
            // A note comes before the condition, each after its own " | "; 0b01000 ticks slot 3.
            QTest::addRow("%s: a note and a condition", key.constData())
                << id << jade << QStringLiteral("boxed") << 0b01000 << false
                << fable + halo + "\x95 Jade Empire | April 12, 2005 | boxed | " +
                       labels[3].text.toLatin1() + "\r\n" + zeta;
            // A CR LF inside the note becomes one space, so the entry stays on one line of the
            // file.
            QTest::addRow("%s: a note of two lines", key.constData())
                << id << jade << QStringLiteral("boxed\r\nmint") << 0 << false
                << fable + halo + "\x95 Jade Empire | April 12, 2005 | boxed mint\r\n" + zeta;
        }
    }

    // The slots are filled from the row's bits, the add is made, and the file, the count and the
    // view text are checked.
    void addWritesTheSortedFile()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, entry);
        QFETCH(QString, note);
        QFETCH(int, ticked);
        QFETCH(bool, tooMany);
        QFETCH(QByteArray, bytes);
        Folder folder;
        const QString file = folder.file(ProfileOf(id).listFile);
        QVERIFY(writeBytes(file, ThreeEntries));
        ConsoleCollection c(id, folder.path);
        QVERIFY(c.loadList().isEmpty());
        // The slots are value-initialised, then set from bit k of ticked for each k up to the
        // array's size.
        ConditionSlots slots{};
        for (std::size_t k = 0; k < slots.size(); ++k)
            slots[k] = (ticked >> k) & 1;
        const ConsoleCollection::AddOutcome added = c.add(entry, note, slots);
        QCOMPARE(added.tooManyConditions, tooMany);
        QCOMPARE(readBytes(file), bytes);
        // A refused add leaves three entries; a good one makes four.
        QCOMPARE(c.list().count(), tooMany ? 3 : 4);
        if (!tooMany) {
            QVERIFY(added.change.status);
            // The view text handed back is exactly the new file decoded and turned into view form.
            QCOMPARE(added.change.viewText(), textcodec::toViewText(textcodec::decode(bytes)));
        }
    }

    // An add tells the view that it may take in just the new line when the file it writes is
    // the file the view was given with that line put in, and only then.
    void addHandsTheViewItsLine_data()
    {
        // before picks one of the Before steps, passed as int and cast back in the test.
        // lineForLine is whether the add may hand the view just the new line.
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("lineForLine");
        QTest::newRow("after the load") << int(Before::Loaded) << true;
        QTest::newRow("after another add") << int(Before::AddedBefore) << true;
        QTest::newRow("file out of order") << int(Before::LoadedOutOfOrder) << false;
        QTest::newRow("view not given the file") << int(Before::ListOnly) << false;
        QTest::newRow("file changed between the reads") << int(Before::ChangedBetween) << false;
        QTest::newRow("file changed after the load") << int(Before::ChangedAfter) << false;
        QTest::newRow("a lone LF in a line") << int(Before::LineFeedInALine) << false;
    }

    // The view's copy of the file is recorded the way the page would get it. An add is made, and
    // inserted must appear exactly when putting its line into the view's text gives the new file's
    // text.
    void addHandsTheViewItsLine()
    {
        QFETCH(int, before);
        QFETCH(bool, lineForLine);
        const QByteArray sorted = "\x95 Fable | September 14, 2004\r\n\x95 Halo 2 | November 9, "
                                  "2004\r\nzeta | Disc Only\r\n";
        const auto step = Before(before);
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        // Only the out-of-order row starts from ThreeEntries. All the others start from the file
        // already in sorted order.
        QByteArray file = step == Before::LoadedOutOfOrder ? ThreeEntries : sorted;
        // "ze\nta" puts an LF without a CR inside the zeta line, and the row expects no
        // line-for-line hand-off.
        if (step == Before::LineFeedInALine)
            file.replace("zeta", "ze\nta");
        QVERIFY(writeBytes(c.listFilePath(), file));
        QByteArray shown;
        // For ListOnly, shown stays empty and the view is never given the file.
        if (step != Before::ListOnly)
            shown = c.readViewText().fileBytes;
        if (step == Before::ChangedBetween)
            QVERIFY(writeBytes(c.listFilePath(), file.replace("Fable", "Fab1e")));
        QCOMPARE(c.loadList(), QString());
        if (step == Before::ChangedAfter)
            QVERIFY(writeBytes(c.listFilePath(), file + "\x95 Outrun 2 | 2004\r\n"));
        // A first add stands in for the earlier state: its fileBytes become what the view holds
        // before the second add.
        if (step == Before::AddedBefore) {
            const CollectionChange first = c.add(QStringLiteral("\u2022 Aero"), {}, {}).change;
            QVERIFY(first.status);
            shown = first.fileBytes;
        }

        const QString entry = QStringLiteral("\u2022 Jade Empire | April 12, 2005");
        const CollectionChange change = c.add(entry, {}, {}).change;
        QVERIFY2(change.status, qPrintable(change.status.message));
        // fileBytes is exactly what is now on disk, and viewFileBytes keeps that same copy for the
        // next add.
        QCOMPARE(change.fileBytes, readBytes(c.listFilePath()));
        QCOMPARE(c.viewFileBytes(), change.fileBytes);
        // inserted is present for the in-order and after-another-add rows only.
        QCOMPARE(change.inserted.has_value(), lineForLine);
        if (lineForLine) {
            // The view's lines with the new one put in at its number: the file's lines.
            QStringList viewLines = textcodec::toViewText(textcodec::decode(shown)).split(u'\n');
            // The view's earlier lines with the new text put in at inserted->number must rebuild
            // the new view text exactly, so a view can take in just this line.
            viewLines.insert(change.inserted->number, change.inserted->text);
            QCOMPARE(change.inserted->text, entry);
            QCOMPARE(viewLines.join(u'\n'), change.viewText());
        }
    }

    // An add whose write fails leaves the list as it was, entry for entry, and the next add
    // goes on from there.
    void failedAddLeavesTheList()
    {
        // One add is forced to fail on the write. The in-memory list must be unchanged, entry for
        // entry and byte for byte, and the same add must then succeed from that state.
        Folder folder;
        ConsoleCollection c(ConsoleId::XboxOne, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        // The view is given the file first, as the page does. The return value is not needed.
        c.readViewText();
        QCOMPARE(c.loadList(), QString());
        const QStringList entries = c.list().entries();
        const QByteArray bytes = c.list().fileBytes();
        {
            // The limit applies only to this add and ends at the closing brace.
            FileSizeLimit limit(8);
            const CollectionChange failed = c.add(QStringLiteral("\u2022 Aero"), {}, {}).change;
            QVERIFY(!failed.status);
            // A failed add hands no line to the view.
            QVERIFY(!failed.inserted);
        }
        QCOMPARE(c.list().entries(), entries);
        QCOMPARE(c.list().fileBytes(), bytes);
        QCOMPARE(readBytes(c.listFilePath()), ThreeEntries);
        const CollectionChange next = c.add(QStringLiteral("\u2022 Aero"), {}, {}).change;
        QVERIFY(next.status);
        QCOMPARE(c.list().count(), 4);
        // The added entry sorts first, ahead of the bullet lines already there.
        QCOMPARE(c.list().at(0), QStringLiteral("\u2022 Aero"));
    }

    // Save Changes: the view's text becomes the sorted list and the file.
    void saveChangesWritesTheSortedFile_data()
    {
        // view is the editor text given to saveChanges, and bytes is the whole list file expected
        // after it, starting from ThreeEntries.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("bytes");
        // The entries are sorted; the bullet becomes the byte 0x95 on disk; every line gets CR LF.
        QTest::newRow("sorted") << QStringLiteral("zeta\n\u2022 Fable\nmy game\n")
                                << QByteArray("\x95 Fable\r\nmy game\r\nzeta\r\n");
        // A blank line in the middle is kept as an empty entry, and it sorts first.
        QTest::newRow("blank line kept as an empty entry")
            << QStringLiteral("b\n\na\n") << QByteArray("\r\na\r\nb\r\n");
        // Without a final line break the last entry is still written with CR LF.
        QTest::newRow("no final line break") << QStringLiteral("b\na") << QByteArray("a\r\nb\r\n");
        // A final line break does not add an empty entry at the end.
        QTest::newRow("final line break adds no entry")
            << QStringLiteral("a\n") << QByteArray("a\r\n");
        // An empty view writes an empty file, with no line end.
        QTest::newRow("empty view") << QString() << QByteArray();
        // Blanks and tabs are not trimmed. " b " sorts before "a\t" because of its leading space.
        QTest::newRow("blanks kept")
            << QStringLiteral(" b \na\t\n") << QByteArray(" b \r\na\t\r\n");
    }

    // Every console is tried in its own folder. The file must hold the row's bytes, and the view
    // text handed back must be the list's entries, each ended by LF.
    void saveChangesWritesTheSortedFile()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, bytes);
        for (ConsoleId id : AllConsoles) {
            Folder folder;
            const QString file = folder.file(ProfileOf(id).listFile);
            QVERIFY(writeBytes(file, ThreeEntries));
            ConsoleCollection c(id, folder.path);
            QVERIFY(c.loadList().isEmpty());
            const CollectionChange saved = c.saveChanges(view);
            QVERIFY(saved.status);
            QCOMPARE(readBytes(file), bytes);
            // The view text is the entries joined with LF plus one final LF, or empty when there
            // are no entries.
            QCOMPARE(c.list().entries().join(u'\n') + (c.list().count() ? "\n" : ""),
                     saved.viewText());
        }
    }

    // The export writes the chosen format to the chosen path, replacing a file there; a
    // path it cannot write leaves what was there.
    void exportTo_data()
    {
        // format is an ExportFormat passed as int, name is the target path inside the data folder,
        // and bytes is the expected file when written is true.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("bytes");
        // The text export puts the games heading, the games, two empty lines, the accessories
        // heading and the accessories, each line ended by CR LF.
        const QByteArray text = "XBOX Games Collection\r\nb game\r\n\r\n\r\n"
                                "XBOX Systems and Accessories\r\npad\r\n";
        // The CSV export has a header row and one row per game. Here the entry has no date, note
        // or condition, so those columns are empty.
        const QByteArray csv = "Console,Title,Release Date,Note,Condition\r\nXBOX,b game,,,\r\n";
        QTest::newRow("text") << int(ExportFormat::Text) << "copy.txt" << true << text;
        QTest::newRow("csv") << int(ExportFormat::Csv) << "copy.csv" << true << csv;
        // old.txt already exists with other content and must be replaced completely.
        QTest::newRow("text over an older file")
            << int(ExportFormat::Text) << "old.txt" << true << text;
        // "folder" is a folder created by the test, so a file of that name cannot be written.
        QTest::newRow("a folder in the way")
            << int(ExportFormat::Csv) << "folder" << false << QByteArray();
        // The parent folder "missing" does not exist and must not be created.
        QTest::newRow("a missing folder")
            << int(ExportFormat::Text) << "missing/copy.txt" << false << QByteArray();
    }

    // The target path is taken from the row, and the collection is const, so exporting does not
    // alter it. A failed export must name the path and leave no file and no hidden leftovers.
    void exportTo()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QByteArray, bytes);
        Folder folder;
        QVERIFY(writeBytes(folder.file("old.txt"), "older"));
        QVERIFY(QDir().mkpath(folder.file("folder")));
        const ConsoleCollection c(ConsoleId::Xbox, folder.path);
        const FileResult result = c.exportTo(folder.file(name), ExportFormat(format),
                                             QStringLiteral("b game\n"), QStringLiteral("pad"));
        QCOMPARE(bool(result), written);
        if (written) {
            QCOMPARE(readBytes(folder.file(name)), bytes);
        } else {
            // The path may appear either in native form or as given.
            QVERIFY(result.message.contains(QDir::toNativeSeparators(folder.file(name))) ||
                    result.message.contains(folder.file(name)));
            // Where the export failed, the path is still not a file: the folder stays a folder and
            // the missing path stays missing.
            QVERIFY(!QFileInfo(folder.file(name)).isFile());
        }
        // No hidden staged file is left in the data folder, whether the export worked or not.
        QCOMPARE(QDir(folder.path).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The exported file, byte for byte.
    void exportBytes_data()
    {
        // Each row is a console, the games text and accessories text as the editors hold them, and
        // the exact bytes exportBytes must return.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("accessories");
        QTest::addColumn<QByteArray>("bytes");
        // With both texts empty, each heading is still written, followed by empty lines.
        QTest::newRow("Xbox: both empty")
            << ConsoleId::Xbox << QString() << QString()
            << QByteArray("XBOX Games Collection\r\n\r\n\r\nXBOX Systems and Accessories\r\n\r\n");
        // A final LF in the games text ends the last game's line without adding an extra blank
        // line before the two separating ones.
        QTest::newRow("Xbox360: games end in a line break")
            << ConsoleId::Xbox360 << "b game\na game\n"
            << "pad"
            << QByteArray("XBOX360 Games Collection\r\nb game\r\na game\r\n\r\n\r\n"
                          "XBOX360 Systems and Accessories\r\npad\r\n");
        // A CR LF and a lone CR in the editor text each become CR LF, and a missing final break
        // gets one.
        QTest::newRow("XboxOne: no final line break, CR in the editor text")
            << ConsoleId::XboxOne << QStringLiteral("\u2022 Halo 5") << "a\r\nb\rc"
            << QByteArray("XBOX ONE Games Collection\r\n\x95 Halo 5\r\n\r\n"
                          "XBOX ONE Systems and Accessories\r\na\r\nb\r\nc\r\n");
        // One character outside Windows-1252 switches the whole export to UTF-8 with a byte order
        // mark, headings included.
        QTest::newRow("Xbox: a note outside Windows-1252")
            << ConsoleId::Xbox << QStringLiteral("\u041F") << QString()
            << QByteArray("\xEF\xBB\xBFXBOX Games Collection\r\n\xD0\x9F\r\n\r\n"
                          "XBOX Systems and Accessories\r\n\r\n");
    }

    // The folder does not exist, so the bytes can come only from the given texts and the console's
    // headings.
    void exportBytes()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, games);
        QFETCH(QString, accessories);
        QFETCH(QByteArray, bytes);
        const ConsoleCollection c(id, QStringLiteral("/nonexistent/"));
        QCOMPARE(c.exportBytes(games, accessories), bytes);
    }

    // The print-out takes the stored list, never the view's unsaved text.
    void printLines_data()
    {
        // after holds the lines expected after the entries: an empty line, the accessories
        // heading, then the accessories text split on LF.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("accessories");
        QTest::addColumn<QStringList>("after"); // the lines after the entries
        // Empty accessories still give one empty line after the heading.
        QTest::newRow("Xbox: empty editor")
            << ConsoleId::Xbox << QString() << QStringList{"", "XBOX Systems and Accessories", ""};
        QTest::newRow("Xbox360: two lines")
            << ConsoleId::Xbox360 << "pad\nwheel"
            << QStringList{"", "XBOX360 Systems and Accessories", "pad", "wheel"};
        // A final LF in the editor text gives a trailing empty line.
        QTest::newRow("XboxOne: final line break")
            << ConsoleId::XboxOne << "pad\n"
            << QStringList{"", "XBOX ONE Systems and Accessories", "pad", ""};
    }

    // The print lines are the games heading, the loaded list's entries in list order, then the
    // accessories part. The file's unsorted order therefore does not show.
    void printLines()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, accessories);
        QFETCH(QStringList, after);
        Folder folder;
        ConsoleCollection c(id, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        // The returned message is ignored, and the count check below confirms the load.
        c.loadList();
        const QStringList expected =
            QStringList{ProfileOf(id).printGamesHeading} + c.list().entries() + after;
        QCOMPARE(c.list().count(), 3);
        QCOMPARE(c.printLines(accessories), expected);
    }

private:
    // What happens to the list file outside Kestrova between the load and the next write.
    enum Outside
    {
        // Each value is one change made by changeOutside. The rows built by outsideRows pair it
        // with whether the collection must see the file as changed.
        NothingOutside,
        LineAppended,     // an editor added a line
        SameSizeSameTime, // a sync client replaced it: other bytes, same size and time
        Touched,          // the same bytes, a new time
        Deleted
    };

    // Rows for every console and outside change. changed is true only for the appended line and
    // for the same-size, same-time replacement. The second of these shows that detection cannot
    // rest on size and modification time alone.
    static void outsideRows()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<int>("outside");
        QTest::addColumn<bool>("changed");
        // Each tuple is an outside change, its row name, and whether it must count as changed.
        const std::array<std::tuple<Outside, const char*, bool>, 5> rows{
            {{NothingOutside, "nothing", false},
             {LineAppended, "line appended by an editor", true},
             {SameSizeSameTime, "replaced, same size and time", true},
             {Touched, "touched only", false},
             {Deleted, "deleted", false}}};
        for (ConsoleId id : AllConsoles)
            for (const auto& [outside, name, changed] : rows)
                QTest::addRow("%s: %s", qPrintable(consoleKey(id)), name)
                    << id << int(outside) << changed;
    }

    // The loaded list, and the file as the outside left it (empty: deleted).
    static QByteArray changeOutside(ConsoleCollection& c, int outside)
    {
        // The file's modification time is taken before any write, so it can be set back
        // afterwards.
        const QString path = c.listFilePath();
        const QDateTime time = QFileInfo(path).lastModified();
        QByteArray now = readBytes(path);
        switch (outside) {
        case LineAppended:
            now += "\x95 Outrun 2 | September 28, 2004\r\n";
            break;
        case SameSizeSameTime:
            // "Halo 2" and "Halo 3" have the same length, so the file keeps its size.
            now.replace("Halo 2", "Halo 3");
            break;
        case Deleted:
            QFile::remove(path);
            // A deleted file returns empty bytes, and the caller uses the loaded bytes instead.
            return {};
        default:
            break;
        }
        if (outside != NothingOutside) {
            // The QVERIFY is wrapped in a lambda that is called at once, because QVERIFY returns
            // with no value and this function returns a QByteArray.
            [&] { QVERIFY(writeBytes(path, now)); }();
            QFile file(path);
            // Touched moves the time 60 seconds ahead. Every other change sets the original time
            // back, so only bytes and size differ.
            const QDateTime stamp = outside == Touched ? time.addSecs(60) : time;
            [&] {
                // QFile::setFileTime needs an open file, hence the open for read and write first.
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
            }();
        }
        // For NothingOutside these are the loaded bytes, unchanged.
        return now;
    }

private Q_SLOTS:
    // An add inserts into what the file holds now: a line another program wrote stays; a
    // deleted file is written again from the list. Whether the file was in order or not, and
    // whether it was read for the list alone or, as the page reads it, for the view first.
    void addKeepsWhatChangedOnDisk_data() { outsideRows(); }
    // For each outside change, four starts are tried: the file in order or not, and read for the
    // list alone or for the view first. The add must keep what is on disk now and write the sorted
    // result.
    void addKeepsWhatChangedOnDisk()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, outside);
        QFETCH(bool, changed);
        const QByteArray inOrder = "\x95 Fable | September 14, 2004\r\n"
                                   "\x95 Halo 2 | November 9, 2004\r\nzeta | Disc Only\r\n";
        for (const QByteArray& before : {ThreeEntries, inOrder}) {
            for (const bool viewFirst : {false, true}) {
                const QByteArray how = (before == inOrder ? "in order, " : "out of order, ") +
                                       QByteArray(viewFirst ? "view first" : "list alone");
                Folder folder;
                ConsoleCollection c(id, folder.path);
                QVERIFY(writeBytes(c.listFilePath(), before));
                // When the view reads first, it must get the file's exact bytes.
                if (viewFirst)
                    QCOMPARE(c.readViewText().fileBytes, before);
                QCOMPARE(c.loadList(), QString());
                const QByteArray onDisk = changeOutside(c, outside);
                // Whether a change is seen must match the row in all four variants, and how names
                // the variant if it does not.
                QVERIFY2(c.listChangedOnDisk() == changed, how.constData());

                const ConsoleCollection::AddOutcome added =
                    c.add(QStringLiteral("\u2022 Jade Empire | April 12, 2005"), {}, {});

                QVERIFY2(added.change.status, qPrintable(added.change.status.message));
                // The expected entries are the lines on disk now, or the loaded ones when the file
                // was deleted, plus the new entry. A CollectionList gives them the list's own
                // order.
                QStringList lines =
                    textcodec::splitLines(textcodec::decode(outside == Deleted ? before : onDisk));
                lines << QStringLiteral("\u2022 Jade Empire | April 12, 2005");
                CollectionList expected;
                expected.assign(lines);
                QVERIFY2(c.list().entries() == expected.entries(), how.constData());
                // The file must be exactly those entries joined and encoded as the list writes
                // them.
                QVERIFY2(readBytes(c.listFilePath()) ==
                             textcodec::encode(textcodec::joinLines(expected.entries())),
                         how.constData());
                // After the add, the file on disk is the one the collection wrote, so it no longer
                // counts as changed.
                QVERIFY(!c.listChangedOnDisk());
            }
        }
    }

    // Save Changes writes nothing over a file changed outside Kestrova unless told to; then
    // either the view's text is written or the file's text is loaded.
    void saveChangesOverAChangedFile_data() { outsideRows(); }
    // A plain save over a file changed outside is refused and names the file. The test then tries
    // both ways on: loading the file's text, and saving again with the override.
    void saveChangesOverAChangedFile()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, outside);
        QFETCH(bool, changed);
        Folder folder;
        ConsoleCollection c(id, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        QCOMPARE(c.loadList(), QString());
        const QByteArray onDisk = changeOutside(c, outside);
        const QString typed = QStringLiteral("typed game\n");

        // The first save is made without the override argument.
        const CollectionChange asked = c.saveChanges(typed);
        QCOMPARE(asked.changedOnDisk, changed);
        // Nothing, touched and deleted are not changes: the save writes at once, and a deleted
        // file is created again.
        if (!changed) {
            QVERIFY(asked.status);
            QCOMPARE(readBytes(c.listFilePath()), QByteArray("typed game\r\n"));
            return;
        }
        // Refused: the file keeps the outside change, and the list keeps its three loaded entries.
        QVERIFY(!asked.status);
        QVERIFY2(asked.status.message.contains(QDir::toNativeSeparators(c.listFilePath())),
                 qPrintable(asked.status.message));
        QCOMPARE(readBytes(c.listFilePath()), onDisk);
        QCOMPARE(c.list().count(), 3);

        // Load the file's text: the list and the view follow the file, which stays as it is.
        const CollectionChange loaded = c.reloadFromDisk();
        // Reloading makes the list and the view follow the file without writing it, after which
        // the file no longer counts as changed.
        QVERIFY(loaded.status);
        QCOMPARE(loaded.viewText(), textcodec::toViewText(textcodec::decode(onDisk)));
        QCOMPARE(c.list().count(), textcodec::splitLines(textcodec::decode(onDisk)).size());
        QCOMPARE(readBytes(c.listFilePath()), onDisk);
        QVERIFY(!c.listChangedOnDisk());

        // Keep mine: the view's text overwrites the file.
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        // A new outside write must be noticed again after the reload.
        QVERIFY(c.listChangedOnDisk());
        // Without the override the save is still refused.
        QVERIFY(!c.saveChanges(typed).status);
        // true as the second argument writes the view's text over the changed file.
        const CollectionChange kept = c.saveChanges(typed, true);
        QVERIFY(kept.status);
        QCOMPARE(readBytes(c.listFilePath()), QByteArray("typed game\r\n"));
        QCOMPARE(c.list().entries(), QStringList{QStringLiteral("typed game")});
    }

    // The accessories: a save over a changed file waits for the user's word; a file deleted
    // while Kestrova runs is created again.
    void accessoriesChangedOrDeletedOnDisk_data() { testsupport::addConsoleRows(); }
    // A save over a changed accessories file is refused until it is forced. A deleted file does
    // not count as changed, and the next save creates it again.
    void accessoriesChangedOrDeletedOnDisk()
    {
        QFETCH(ConsoleId, id);
        Folder folder;
        ConsoleCollection c(id, folder.path);
        QVERIFY(writeBytes(c.accessoriesFilePath(), "pad\r\n"));
        QCOMPARE(c.readAccessories().problem, QString());
        QVERIFY(!c.accessoriesChangedOnDisk());

        QVERIFY(writeBytes(c.accessoriesFilePath(), "pad\r\nwheel\r\n"));
        // The file was rewritten with more content after the read, which counts as a change.
        QVERIFY(c.accessoriesChangedOnDisk());
        // Without the override nothing is written, and the outside bytes stay.
        QVERIFY(!c.saveAccessories(QStringLiteral("mine")));
        QCOMPARE(readBytes(c.accessoriesFilePath()), QByteArray("pad\r\nwheel\r\n"));
        // With true the typed text replaces the file, written without a final line end because the
        // text has none.
        QVERIFY(c.saveAccessories(QStringLiteral("mine"), true));
        QCOMPARE(readBytes(c.accessoriesFilePath()), QByteArray("mine"));
        QVERIFY(!c.accessoriesChangedOnDisk());

        QVERIFY(QFile::remove(c.accessoriesFilePath()));
        // A deleted file is not a change to guard, so the save that follows may simply create it.
        QVERIFY(!c.accessoriesChangedOnDisk());
        const FileResult saved = c.saveAccessories(QStringLiteral("again\nand again"));
        QVERIFY2(saved, qPrintable(saved.message));
        // The LF in the text becomes CR LF, and no line end is added at the end.
        QCOMPARE(readBytes(c.accessoriesFilePath()), QByteArray("again\r\nand again"));
    }

    // A sync client's conflict copies beside the lists are found by name and left alone;
    // the user's own copies and other consoles' files are not taken for them.
    void conflictCopies_data()
    {
        // Each row is a file name placed beside the Xbox list, with whether conflictCopies must
        // report it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("Syncthing") << "XBOX.sync-conflict-20261213-101500-ABCDEFG.txt" << true;
        QTest::newRow("Syncthing, accessories")
            << "XBOXstuff.sync-conflict-20261213-101500-ABCDEFG.txt" << true;
        QTest::newRow("Dropbox") << "XBOX (conflicted copy 2026-12-13).txt" << true;
        QTest::newRow("Dropbox, named") << "XBOX (Ann's conflicted copy 2026-12-13).txt" << true;
        // Names of other consoles' files, the user's own copies and backups must not be taken for
        // conflict copies.
        QTest::newRow("other console") << "XBOX360.sync-conflict-20261213-101500-ABC.txt" << false;
        QTest::newRow("user's copy") << "XBOX copy.txt" << false;
        QTest::newRow("backup") << "XBOXbackup.txt" << false;
        QTest::newRow("user's bak") << "XBOX.txt.bak" << false;
    }

    // A file with the row's name is put beside the list. It must be reported only when it is a
    // conflict copy of this console's files, and in no case read into the list or changed.
    void conflictCopies()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeEntries));
        const QByteArray copy = "\x95 Fable | September 14, 2004\r\n";
        QVERIFY(writeBytes(folder.file(name), copy));
        QCOMPARE(c.loadList(), QString());

        // conflictCopies returns bare file names, not paths.
        QCOMPARE(c.conflictCopies(), found ? QStringList{name} : QStringList());
        // The conflict copy's entry is not merged into the list.
        QCOMPARE(c.list().count(), 3);
        QCOMPARE(readBytes(folder.file(name)), copy);
    }
};

// This provides a main that runs the tests with no GUI application. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestConsoleCollection)
#include "tst_consolecollection.moc"

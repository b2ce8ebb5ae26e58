// "Create Backup!" and the "Restore Backup!" toggle on the Resources tab of each console page,
// through the real widgets: the files on disk, the questions and reports, and the window a
// restore rebuilds.

#include "tests/gui/ListsHarness.h"

using namespace lists;

namespace {

const QByteArray LiveStuff("live stuff\r\n");
// Two entries, one of each colour, and text the editor must give back as stored.
const QByteArray ListBackup("\x95 Backup game | Disc Only\r\n\x95 Another | * Complete *\r\n");
const QByteArray StuffBackup("saved & <stuff>\rline 2");

enum class Backups
{
    None,
    ListOnly,
    AccessoriesOnly,
    Both
};

// Where a backup or a restore is made to fail.
enum class Fault
{
    FolderAtListBackup,
    FolderAtAccessoriesBackup,
    SizeLimitDuringBackup,
    FolderAtLiveList,
    FolderAtLiveAccessories,
    SizeLimitDuringRestore
};

} // namespace

Q_DECLARE_METATYPE(Backups)
Q_DECLARE_METATYPE(Fault)

class TestBackupRestore : public ListsHarness
{
    Q_OBJECT

    ConsoleId otherConsole() const
    {
        return console == ConsoleId::Xbox ? ConsoleId::XboxOne : ConsoleId::Xbox;
    }

    Files liveFiles(ConsoleId id, Backups backups) const
    {
        const ConsoleProfile& p = ProfileOf(id);
        Files files{{p.accessoriesFile, LiveStuff}};
        if (backups == Backups::ListOnly || backups == Backups::Both)
            files[p.listBackupFile] = ListBackup;
        if (backups == Backups::AccessoriesOnly || backups == Backups::Both)
            files[p.accessoriesBackupFile] = StuffBackup;
        return files;
    }

    // Unsaved edits in both views of this page and of another one; a rebuild discards them.
    struct Edits
    {
        QString otherGames;
        QString otherStuff;
    };
    Edits editTwoPages()
    {
        typeAtEndOf(txtAccessories, "unsaved");
        auto* otherGames = controlOf<QTextEdit>(otherConsole(), "rtbGames");
        auto* otherStuff = controlOf<QPlainTextEdit>(otherConsole(), "txtAccessories");
        otherGames->setPlainText(otherGames->toPlainText() + QStringLiteral("unsaved game\n"));
        otherStuff->setPlainText(QStringLiteral("unsaved pad"));
        return {otherGames->toPlainText(), otherStuff->toPlainText()};
    }

    // The pages and lists editTwoPages leaves unsaved, as the question names them.
    QStringList editedLists() const
    {
        const QString here = profile().pageCaption + QStringLiteral(": ") + AccessoriesList;
        const QString other = ProfileOf(otherConsole()).pageCaption + QStringLiteral(": ") +
                              GamesList + QStringLiteral(", ") + AccessoriesList;
        return otherConsole() < console ? QStringList{other, here} : QStringList{here, other};
    }

    // The edits of editTwoPages are there (kept) or gone (rebuilt from the files).
    void expectEdits(const Edits& edits, bool kept)
    {
        auto* otherGames = controlOf<QTextEdit>(otherConsole(), "rtbGames");
        auto* otherStuff = controlOf<QPlainTextEdit>(otherConsole(), "txtAccessories");
        QVERIFY(otherGames && otherStuff);
        QCOMPARE(otherGames->toPlainText() == edits.otherGames, kept);
        QCOMPARE(otherStuff->toPlainText() == edits.otherStuff, kept);
        QCOMPARE(txtAccessories->toPlainText().endsWith(QStringLiteral("unsaved")), kept);
        if (!kept) {
            QVERIFY(!otherGames->toPlainText().contains(QStringLiteral("unsaved game")));
            QCOMPARE(otherStuff->toPlainText(), QString());
        }
    }

    void expectAtRest(QPushButton* button, const QString& caption)
    {
        QCOMPARE(button->text(), caption);
        QCOMPARE(buttonBackground(button), std::optional<Rgb>());
        QVERIFY(!button->isChecked());
        expectControlFont(button);
    }

    // Every editor shows its own file; every view its list, counted and coloured.
    void expectWindowShowsTheFiles()
    {
        for (ConsoleId id : AllConsoles) {
            auto* editor = controlOf<QPlainTextEdit>(id, "txtAccessories");
            QVERIFY(editor);
            QCOMPARE(editor->toPlainText(),
                     shownText(readBytes(dataFile(ProfileOf(id).accessoriesFile))));
        }
        const QStringList lines = shownText(readBytes(listPath())).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(lines.size()));
        QCOMPARE(int(page->collection().count()), int(lines.size()));
        QCOMPARE(colouringMismatch(rtbGames), QString());
    }

    void clickRestore(QMessageBox::StandardButton reply)
    {
        answer = reply;
        click(chkRestore);
    }

    void clickCreateBackup(QMessageBox::StandardButton reply)
    {
        answer = reply;
        click(cmdCreateBackup);
    }

private Q_SLOTS:
    void restore_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<Backups>("backups");
        QTest::addColumn<bool>("ok");
        const std::array<std::pair<Backups, const char*>, 4> kinds{
            {{Backups::None, "no backup"},
             {Backups::ListOnly, "list backup only"},
             {Backups::AccessoriesOnly, "accessories backup only"},
             {Backups::Both, "both backups"}}};
        for (ConsoleId id : AllConsoles) {
            for (const auto& [backups, name] : kinds) {
                for (bool ok : {true, false})
                    QTest::addRow("%s: %s, %s", qPrintable(consoleKey(id)), name,
                                  ok ? "OK" : "Cancel")
                        << id << backups << ok;
            }
        }
    }

    void restore()
    {
        QFETCH(ConsoleId, id);
        QFETCH(Backups, backups);
        QFETCH(bool, ok);

        openWith(id, liveFiles(id, backups));
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> before = folderState();
        const Edits edits = editTwoPages();

        clickRestore(ok ? QMessageBox::Ok : QMessageBox::Cancel);

        // Without any backup that is said at once, before any warning, and nothing changes.
        if (backups == Backups::None) {
            expectMessage(0, QMessageBox::Information, NoBackup, QMessageBox::Ok);
            QCOMPARE(seen.size(), 1);
            QCOMPARE(folderState(), before);
            expectAtRest(chkRestore, RestoreDone);
            QCOMPARE(SSTab1->currentIndex(), profile().pageTabIndex);
            expectEdits(edits, true);
            return;
        }

        // The question, asked once, with the toggle red and already released; it names a
        // list that stays because its backup is missing.
        const QString missing = backups == Backups::ListOnly          ? profile().accessoriesFile
                                : backups == Backups::AccessoriesOnly ? profile().listFile
                                                                      : QString();
        expectMessage(0, QMessageBox::Warning, restoreQuestion(missing),
                      QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(seen[0].restoreCaption, Caution);
        QCOMPARE(seen[0].restoreBackground, std::optional<Rgb>(CautionRed));
        QVERIFY(!seen[0].restorePressed);

        const bool restoreList = ok && (backups == Backups::ListOnly || backups == Backups::Both);
        const bool restoreStuff =
            ok && (backups == Backups::AccessoriesOnly || backups == Backups::Both);
        QMap<QString, QByteArray> after = before;
        if (restoreList)
            after[profile().listFile] = ListBackup;
        if (restoreStuff)
            after[profile().accessoriesFile] = StuffBackup;
        QCOMPARE(folderState(), after);

        if (!ok) {
            QCOMPARE(seen.size(), 1);
            expectAtRest(chkRestore, RestoreDone);
            QCOMPARE(SSTab1->currentIndex(), profile().pageTabIndex);
            expectEdits(edits, true);
            return;
        }

        // Before the rebuild throws the unsaved edits away, the user is asked (and discards),
        // and told that this page's own edits go with the restore.
        expectMessage(1, QMessageBox::Warning,
                      unsavedQuestion(editedLists(), true, profile().pageCaption), UnsavedButtons);
        // Rebuilt: the restoring page in front when the report shows, and after it.
        expectMessage(2, QMessageBox::Information, profile().restoredMessage, QMessageBox::Ok);
        QCOMPARE(seen[2].frontTab, profile().pageTabIndex);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(SSTab1->currentIndex(), profile().pageTabIndex);
        QCOMPARE(SSTab1->currentWidget()->objectName(), QString(u"page_" + consoleKey(id)));
        // The edit panel is back on its first tab, as at a start (before the test opens the
        // tabs of the controls it looks at).
        auto* tabEdit = window->findChild<ConsolePage*>(u"page_" + consoleKey(id))
                            ->findChild<QTabWidget*>(QStringLiteral("tabEdit"));
        QVERIFY(tabEdit);
        QCOMPARE(tabEdit->tabText(tabEdit->currentIndex()),
                 QStringLiteral("Custom Edit - Add, Remove, Customize!"));
        findControls();
        expectAtRest(chkRestore, RestoreRest);
        expectAtRest(cmdCreateBackup, BackupRest);
        expectEdits(edits, false);
        expectWindowShowsTheFiles();
        if (restoreList) {
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 2"));
            QCOMPARE(looksOnLine(rtbGames, 0, QStringLiteral("Disc Only")), QString(9, u'R'));
            QCOMPARE(looksOnLine(rtbGames, 1, QStringLiteral("Complete")), QString(8, u'G'));
        }
        if (restoreStuff)
            QCOMPARE(txtAccessories->toPlainText(), QStringLiteral("saved & <stuff>\nline 2"));
    }

    // Create Backup copies the page's two files over its backups, or nothing on Cancel.
    void createBackup_data() { addConsoleFlagRows("ok", "Cancel", "OK"); }

    void createBackup()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, ok);

        const QByteArray stuff("my pad\r\n\x80 & <cable>");
        openWith(id, {{ProfileOf(id).accessoriesFile, stuff}});
        if (QTest::currentTestFailed())
            return;
        expectAtRest(cmdCreateBackup, BackupRest);
        const QMap<QString, QByteArray> before = folderState();

        clickCreateBackup(ok ? QMessageBox::Ok : QMessageBox::Cancel);

        expectMessage(0, QMessageBox::Warning, BackupQuestion,
                      QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(seen[0].backupCaption, Caution);
        QCOMPARE(seen[0].backupBackground, std::optional<Rgb>(CautionRed));
        QMap<QString, QByteArray> after = before;
        if (ok) {
            expectMessage(1, QMessageBox::Information, BackupsCreated, QMessageBox::Ok);
            after[profile().listBackupFile] = readBytes(listPath());
            after[profile().accessoriesBackupFile] = stuff;
        }
        QCOMPARE(seen.size(), ok ? 2 : 1);
        QCOMPARE(folderState(), after);
        expectAtRest(cmdCreateBackup, BackupDone);
        expectAtRest(chkRestore, RestoreRest);
    }

    // A restore right after a backup changes no byte; a second backup replaces the first.
    void backupRestoreBackup_data() { testsupport::addConsoleRows(); }

    void backupRestoreBackup()
    {
        QFETCH(ConsoleId, id);

        openWith(id, {{ProfileOf(id).accessoriesFile, "pad\rwheel"}});
        if (QTest::currentTestFailed())
            return;
        clickCreateBackup(QMessageBox::Ok);
        const QMap<QString, QByteArray> backedUp = folderState();
        QCOMPARE(backedUp.value(profile().accessoriesBackupFile), QByteArray("pad\rwheel"));

        clickRestore(QMessageBox::Ok);

        QCOMPARE(seenTexts().last(), profile().restoredMessage);
        QCOMPARE(folderState(), backedUp);
        findControls();
        expectWindowShowsTheFiles();

        // New content in both files, saved through the page, then a second backup.
        typeAtEndOf(txtAccessories, "\nheadset");
        click(cmdSaveAccessories);
        page->findChild<QTabWidget*>(QStringLiteral("tabView"))->setCurrentIndex(0);
        typeAtEndOfView(QStringLiteral("New game | * Sealed *"));
        click(cmdSaveChanges);
        const QByteArray list = readBytes(listPath());
        QVERIFY(list.contains("New game | * Sealed *\r\n"));
        QCOMPARE(readBytes(accessoriesPath()), QByteArray("pad\r\nwheel\r\nheadset"));
        seen.clear();

        clickCreateBackup(QMessageBox::Ok);

        QCOMPARE(seenTexts(), (QStringList{BackupQuestion, BackupsCreated}));
        QCOMPARE(readBytes(dataFile(profile().listBackupFile)), list);
        QCOMPARE(readBytes(dataFile(profile().accessoriesBackupFile)),
                 QByteArray("pad\r\nwheel\r\nheadset"));
    }

    // A backup or restore that cannot finish says which file and why; every file is as it
    // was or wholly replaced, never cut off, and a failed restore rebuilds nothing.
    void failures_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<Fault>("fault");
        const std::array<std::pair<Fault, const char*>, 6> faults{
            {{Fault::FolderAtListBackup, "folder where the list backup goes"},
             {Fault::FolderAtAccessoriesBackup, "folder where the accessories backup goes"},
             {Fault::SizeLimitDuringBackup, "file-size limit during a backup"},
             {Fault::FolderAtLiveList, "folder where the live list is"},
             {Fault::FolderAtLiveAccessories, "folder where the live accessories are"},
             {Fault::SizeLimitDuringRestore, "file-size limit during a restore"}}};
        for (ConsoleId id : AllConsoles) {
            for (const auto& [fault, name] : faults)
                QTest::addRow("%s: %s", qPrintable(consoleKey(id)), name) << id << fault;
        }
    }

    void failures()
    {
        QFETCH(ConsoleId, id);
        QFETCH(Fault, fault);

        const ConsoleProfile& p = ProfileOf(id);
        const QByteArray oldList("old list backup\r\n");
        const QByteArray oldStuff("old stuff backup");
        openWith(id, {{p.accessoriesFile, LiveStuff},
                      {p.listBackupFile, oldList},
                      {p.accessoriesBackupFile, oldStuff}});
        if (QTest::currentTestFailed())
            return;
        const bool backup = fault == Fault::FolderAtListBackup ||
                            fault == Fault::FolderAtAccessoriesBackup ||
                            fault == Fault::SizeLimitDuringBackup;
        QString blocked; // the file a folder stands in for
        QString named;   // the file the message must name
        switch (fault) {
        case Fault::FolderAtListBackup:
            blocked = named = p.listBackupFile;
            break;
        case Fault::FolderAtAccessoriesBackup:
            blocked = named = p.accessoriesBackupFile;
            break;
        case Fault::SizeLimitDuringBackup:
            named = p.listBackupFile;
            break;
        case Fault::FolderAtLiveList:
            blocked = named = p.listFile;
            break;
        case Fault::FolderAtLiveAccessories:
            blocked = named = p.accessoriesFile;
            break;
        case Fault::SizeLimitDuringRestore:
            named = p.listFile;
            break;
        }
        if (!blocked.isEmpty()) {
            QVERIFY(QFile::remove(dataFile(blocked)));
            QVERIFY(QDir().mkpath(dataFile(blocked)));
        }
        const Edits edits = editTwoPages();
        const QMap<QString, QByteArray> before = folderState();
        {
            std::optional<FileSizeLimit> limit;
            if (blocked.isEmpty()) {
                // Smaller than every file a copy writes.
                limit.emplace(rlim_t(8));
                QVERIFY(limit->ok());
            }
            if (backup)
                clickCreateBackup(QMessageBox::Ok);
            else
                clickRestore(QMessageBox::Ok);
        }

        // Both backups or neither: a failed backup leaves the previous pair whole.
        QCOMPARE(folderState(), before);

        // A restore with a backup there asks about the unsaved edits first (discarded here).
        QCOMPARE(seen.size(), backup ? 2 : 3);
        if (!backup)
            expectMessage(1, QMessageBox::Warning,
                          unsavedQuestion(editedLists(), true, p.pageCaption), UnsavedButtons);
        const MessageRequest& report = seen.last().request;
        QVERIFY2(report.text.contains(named), qPrintable(report.text));
        QCOMPARE(report.icon, QMessageBox::Warning);
        QCOMPARE(report.title, QStringLiteral("Kestrova"));
        QVERIFY(!seenTexts().contains(BackupsCreated));
        QVERIFY(!seenTexts().contains(p.restoredMessage));
        if (backup)
            QVERIFY2(report.text.contains(QStringLiteral("No backup was made.")),
                     qPrintable(report.text));
        expectAtRest(cmdCreateBackup, backup ? BackupDone : BackupRest);
        expectAtRest(chkRestore, backup ? RestoreRest : RestoreDone);
        // Nothing rebuilt.
        expectEdits(edits, true);
        QCOMPARE(SSTab1->currentIndex(), p.pageTabIndex);
    }

    // The toggle acts on the click that presses it, once, and never stays pressed: by mouse
    // or by the space bar.
    void toggleActsOnceAndNeverStaysPressed_data()
    {
        addConsoleFlagRows("key", "mouse", "space bar");
    }

    void toggleActsOnceAndNeverStaysPressed()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, key);

        openWith(id, liveFiles(id, Backups::Both));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(chkRestore->isCheckable());
        expectAtRest(chkRestore, RestoreRest);
        answer = QMessageBox::Cancel;
        for (int round = 1; round <= 2; ++round) {
            if (key) {
                chkRestore->setFocus();
                QTest::keyClick(chkRestore, Qt::Key_Space);
            } else {
                click(chkRestore);
            }
            QCOMPARE(seen.size(), round);
            QCOMPARE(seen.last().request.text, RestoreQuestion);
            QVERIFY(!seen.last().restorePressed);
            expectAtRest(chkRestore, RestoreDone);
        }
    }

    // A hundred restores in a row: each rebuild leaves the window holding no more objects
    // than the first one did.
    void hundredRestoresDoNotGrowTheWindow()
    {
        openWith(ConsoleId::Xbox360, liveFiles(ConsoleId::Xbox360, Backups::Both));
        if (QTest::currentTestFailed())
            return;
        clickRestore(QMessageBox::Ok);
        QCOMPARE(seenTexts().last(), profile().restoredMessage);
        const int first = objectCount();
        for (int i = 2; i <= 100; ++i) {
            findControls();
            clickRestore(QMessageBox::Ok);
        }
        QCOMPARE(seen.size(), 200);
        QCOMPARE(seenTexts().last(), profile().restoredMessage);
        const int last = objectCount();
        QVERIFY2(last <= first, qPrintable(QStringLiteral("%1 -> %2").arg(first).arg(last)));
        findControls();
        expectWindowShowsTheFiles();
    }
};

KESTROVA_GUI_TEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"

// Text typed into a games view or an accessories editor and not yet saved is not thrown away
// without a word: closing the window, or a restore that rebuilds it, asks first. Driven
// through the real widgets; the files are compared byte for byte.

#include "tests/gui/ListsHarness.h"

#include "core/TextCodec.h"

using namespace lists;

namespace {

// One list left with unsaved text: the page and which of its two lists.
struct Edit
{
    // Page whose list is edited; the caption in the question comes from this page's profile.
    ConsoleId id;
    // True picks the games view (rtbGames, a QTextEdit), false the accessories editor
    // (txtAccessories, a QPlainTextEdit). editorOf and savedFile both branch on it.
    bool games;
};

// What happens to the window before it is closed.
enum class Before
{
    NothingEdited,
    GamesSaved,
    AccessoriesSaved,
    GameAdded,
    EditUndone,
    // The restore is confirmed before the close, so the window is rebuilt and the controls must be
    // looked up again.
    Restored,
    // openWith is given the Xbox accessories file as its third argument. The editor then loads
    // read-only, and typing into it leaves no text.
    AccessoriesUnreadable
};

// savedFile expects this as the last line of the saved games file, after the fixture's sorted
// lines.
const QString TypedGame = QStringLiteral("zz unsaved game");
// Appended with no trailing line break, so a saved file ends in it. For example, "pad\r\n" becomes
// "pad\r\nheadset".
const QString TypedAccessory = QStringLiteral("headset");

} // namespace

// Needed so addColumn and QFETCH can carry Edit, a QList<Edit>, and Before as test data.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Before)

class TestUnsavedLists : public ListsHarness
{
    Q_OBJECT

    // Every console's accessories file, each ending in a line break.
    static Files accessoriesFiles()
    {
        // One file for each of the three consoles. The trailing CRLF means text typed after
        // Ctrl+End lands on a new line. Each expected saved file is its entry here plus
        // TypedAccessory.
        return {{ProfileOf(ConsoleId::Xbox).accessoriesFile, "pad\r\n"},
                {ProfileOf(ConsoleId::Xbox360).accessoriesFile, "wheel\r\n"},
                {ProfileOf(ConsoleId::XboxOne).accessoriesFile, "cable\r\n"}};
    }

    // Finds the list's editor on the page of edit.id by object name. typeInto checks that a widget
    // came back.
    QWidget* editorOf(const Edit& edit) const
    {
        if (edit.games)
            return controlOf<QTextEdit>(edit.id, "rtbGames");
        return controlOf<QPlainTextEdit>(edit.id, "txtAccessories");
    }

    // The editor must be one of the two editor types. Anything that is not a QTextEdit is treated
    // as a QPlainTextEdit.
    static QString textOf(QWidget* editor)
    {
        if (auto* view = qobject_cast<QTextEdit*>(editor))
            return view->toPlainText();
        return qobject_cast<QPlainTextEdit*>(editor)->toPlainText();
    }

    // Types at the end of the list, as a user who opened its tab and clicked into it: a new
    // game on a line of its own, or one more accessory.
    void typeInto(const Edit& edit)
    {
        // A failed QVERIFY here returns only from this helper, so every caller checks
        // QTest::currentTestFailed afterwards.
        QWidget* editor = editorOf(edit);
        QVERIFY(editor);
        // Brings the list's tab forward so the editor can be shown. A hidden editor would not take
        // the clicks and keys below, which is what the next check guards.
        guitest::bringToFront(editor);
        QVERIFY(editor->isVisible());
        click(editor);
        // Ctrl+End moves the cursor to the end of the document, so the text is appended rather
        // than inserted where the click landed.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        type(editor, edit.games ? TypedGame : TypedAccessory);
    }

    // The file of the list, as Save Changes writes the typed text.
    static std::pair<QString, QByteArray> savedFile(const Edit& edit)
    {
        // Returns the file name, as folderState keys it, and the exact bytes the file should hold
        // once saved. The games file is the sorted fixture plus TypedGame, in ANSI. The
        // accessories file is the loaded bytes plus TypedAccessory.
        const ConsoleProfile& p = ProfileOf(edit.id);
        if (edit.games)
            return {p.listFile, ansi(FixtureSorted + QStringList{TypedGame})};
        return {p.accessoriesFile,
                accessoriesFiles().at(p.accessoriesFile) + TypedAccessory.toLatin1()};
    }

    // Builds one entry of the unsaved question, such as the XBOX page caption, then ": ", then
    // GamesList. When both lists of a page are pending, they share one entry, joined by ", ".
    QString named(ConsoleId id, const QString& lists) const
    {
        return ProfileOf(id).pageCaption + QStringLiteral(": ") + lists;
    }

    // Any seen message that offers a Discard button counts as the unsaved question. Its position
    // among the messages is not checked.
    bool askedAboutUnsaved() const
    {
        for (const SeenMessage& m : seen) {
            if (m.request.buttons.testFlag(QMessageBox::Discard))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    // The close asks once, naming the pages and lists, and does as answered.
    void closeQuestion_data()
    {
        // The edits to type, the entries the question must list in order, and the button the
        // harness answers with.
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<int>("reply");

        // Games before accessories, whatever order they were typed in.
        const QString both = GamesList + QStringLiteral(", ") + AccessoriesList;
        const std::array<std::pair<QMessageBox::StandardButton, const char*>, 3> replies{
            {{QMessageBox::SaveAll, "Save All"},
             {QMessageBox::Discard, "Discard"},
             {QMessageBox::Cancel, "Cancel"}}};
        // Each reply gives three rows, so there are nine rows in all.
        for (const auto& [reply, name] : replies) {
            QTest::addRow("games view of XBOX 360, %s", name)
                << QList<Edit>{{ConsoleId::Xbox360, true}}
                << QStringList{named(ConsoleId::Xbox360, GamesList)} << int(reply);
            QTest::addRow("accessories of XBOX, %s", name)
                << QList<Edit>{{ConsoleId::Xbox, false}}
                << QStringList{named(ConsoleId::Xbox, AccessoriesList)} << int(reply);
            // Typed as XBOX ONE accessories, then games, then XBOX games. The expected question
            // lists XBOX first and puts games before accessories, so its order does not follow the
            // typing.
            QTest::addRow("both lists of XBOX ONE and the games of XBOX, %s", name)
                << QList<Edit>{{ConsoleId::XboxOne, false},
                               {ConsoleId::XboxOne, true},
                               {ConsoleId::Xbox, true}}
                << QStringList{named(ConsoleId::Xbox, GamesList), named(ConsoleId::XboxOne, both)}
                << int(reply);
        }
    }

    void closeQuestion()
    {
        QFETCH(QList<Edit>, edits);
        QFETCH(QStringList, lists);
        QFETCH(int, reply);

        // openWith reports problems through QVERIFY. The return below stops the test before it
        // works on a half-opened window.
        openWith(ConsoleId::Xbox, accessoriesFiles());
        if (QTest::currentTestFailed())
            return;
        // Snapshot taken after the load and before any typing. Discard and Cancel must leave the
        // folder exactly like this.
        const QMap<QString, QByteArray> before = folderState();
        QStringList typed;
        for (const Edit& edit : edits) {
            typeInto(edit);
            if (QTest::currentTestFailed())
                return;
        }
        // Recorded after all typing, so each entry is that editor's final text. Cancel must leave
        // these unchanged.
        for (const Edit& edit : edits)
            typed << textOf(editorOf(edit));
        // unsavedAnswer is what the harness replies to the unsaved question only. Other message
        // boxes use answer.
        unsavedAnswer = QMessageBox::StandardButton(reply);

        // close() returns false when the close is refused, which Cancel must do.
        const bool closed = window->close();

        // A single question covers every pending list, even three lists across two pages.
        QCOMPARE(seen.size(), 1);
        // The false flag is the non-restore form of the question. The restore tests pass true
        // along with the restoring page's caption.
        expectMessage(0, QMessageBox::Warning, unsavedQuestion(lists, false), UnsavedButtons);
        // Starts from the snapshot. Only Save All writes a file for each edit, so the other
        // replies expect the folder as it was.
        QMap<QString, QByteArray> after = before;
        switch (reply) {
        case QMessageBox::SaveAll:
            for (const Edit& edit : edits) {
                const auto [name, bytes] = savedFile(edit);
                after[name] = bytes;
            }
            QVERIFY(closed);
            QVERIFY(!window->isVisible());
            break;
        case QMessageBox::Discard:
            QVERIFY(closed);
            QVERIFY(!window->isVisible());
            break;
        default:
            // Cancel keeps the window open, and each editor's text is compared with what was
            // recorded before the close.
            QVERIFY(!closed);
            QVERIFY(window->isVisible());
            for (qsizetype i = 0; i < edits.size(); ++i)
                QCOMPARE(textOf(editorOf(edits[i])), typed[i]);
            break;
        }
        QCOMPARE(folderState(), after);
    }

    // Save All with a list that cannot be written: its message, the window stays open with
    // the text in place, the other lists are saved; the next close asks about that one alone.
    void failedSaveAllKeepsTheWindowOpen()
    {
        openWith(ConsoleId::Xbox, accessoriesFiles());
        if (QTest::currentTestFailed())
            return;
        // Two pending lists on two pages: XBOX games, whose list file is broken below, and XBOX
        // 360 accessories, which can still be written.
        typeInto({ConsoleId::Xbox, true});
        typeInto({ConsoleId::Xbox360, false});
        // rtbGames is the games view of the opened XBOX page, the one whose save fails.
        const QString view = rtbGames->toPlainText();
        breakListFile(Breakage::FolderInTheWay);
        // Snapshot taken after the breakage, so whatever it put in the folder is part of the
        // baseline.
        const QMap<QString, QByteArray> before = folderState();
        unsavedAnswer = QMessageBox::SaveAll;

        QVERIFY(!window->close());

        QVERIFY(window->isVisible());
        // The unsaved question, then the failure message for the one list that could not be
        // written.
        QCOMPARE(seen.size(), 2);
        expectMessage(0, QMessageBox::Warning,
                      unsavedQuestion({named(ConsoleId::Xbox, GamesList),
                                       named(ConsoleId::Xbox360, AccessoriesList)},
                                      false),
                      UnsavedButtons);
        const MessageRequest& failure = seen[1].request;
        // The failure names the list file's path with native separators, and it mentions the
        // folder.
        QVERIFY2(failure.text.contains(QDir::toNativeSeparators(listPath())),
                 qPrintable(failure.text));
        QVERIFY2(failure.text.contains(QStringLiteral("folder")), qPrintable(failure.text));
        QCOMPARE(failure.icon, QMessageBox::Warning);
        QCOMPARE(failure.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QMap<QString, QByteArray> after = before;
        // The writable list is saved despite the other failure: the XBOX 360 accessories become
        // "wheel\r\n" plus "headset".
        after[QStringLiteral("XBOX360stuff.txt")] = "wheel\r\nheadset";
        QCOMPARE(folderState(), after);
        // The unsaved games text survives the failed save.
        QCOMPARE(rtbGames->toPlainText(), view);

        // Second close. Only the XBOX games are still pending, so the question names that list
        // alone, and Discard closes without writing.
        seen.clear();
        unsavedAnswer = QMessageBox::Discard;
        QVERIFY(window->close());
        QCOMPARE(seenTexts(),
                 QStringList{unsavedQuestion({named(ConsoleId::Xbox, GamesList)}, false)});
        QCOMPARE(folderState(), after);
    }

    // Nothing is asked when no list holds unsaved text.
    void noQuestion_data()
    {
        QTest::addColumn<Before>("before");
        QTest::newRow("nothing edited, views coloured by the load") << Before::NothingEdited;
        QTest::newRow("games edited and saved") << Before::GamesSaved;
        QTest::newRow("accessories edited and saved") << Before::AccessoriesSaved;
        QTest::newRow("a game added") << Before::GameAdded;
        QTest::newRow("an edit undone") << Before::EditUndone;
        QTest::newRow("a restore rebuilt the window") << Before::Restored;
        QTest::newRow("accessories file unreadable") << Before::AccessoriesUnreadable;
    }

    void noQuestion()
    {
        QFETCH(Before, before);

        // The XBOX list backup is needed by the Restored case, whose restore reads it. The other
        // cases leave it unused.
        Files files = accessoriesFiles();
        files[ProfileOf(ConsoleId::Xbox).listBackupFile] = "\x95 Backup game | Disc Only\r\n";
        // Only AccessoriesUnreadable names a file for openWith to make unreadable.
        openWith(ConsoleId::Xbox, files,
                 before == Before::AccessoriesUnreadable
                     ? ProfileOf(ConsoleId::Xbox).accessoriesFile
                     : QString());
        if (QTest::currentTestFailed())
            return;
        switch (before) {
        case Before::NothingEdited:
            // The load coloured the view; that is no edit.
            QCOMPARE(colouringMismatch(rtbGames), QString());
            // The expected string is nine characters long, the length of "Disc Only".
            QCOMPARE(looksOnLine(rtbGames, 1, QStringLiteral("Disc Only")), QString(9, u'R'));
            break;
        case Before::GamesSaved:
            typeInto({ConsoleId::Xbox, true});
            // Save Changes writes the list, and its text no longer counts as unsaved. The file
            // check shows the save really happened.
            click(cmdSaveChanges);
            QVERIFY(readBytes(listPath()).contains(TypedGame.toLatin1()));
            break;
        case Before::AccessoriesSaved:
            typeInto({ConsoleId::Xbox, false});
            click(cmdSaveAccessories);
            QCOMPARE(readBytes(accessoriesPath()), QByteArray("pad\r\nheadset"));
            break;
        case Before::GameAdded:
            // cboPreset and cmdAdd are looked up here on the current page before the add is used.
            cboPreset = page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
            cmdAdd = page->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
            QVERIFY(cboPreset && cmdAdd);
            guitest::bringToFront(cmdAdd);
            pickPreset(1);
            click(cmdAdd);
            // The fixture holds three games, so one add makes four. An add changes the list
            // without leaving unsaved text.
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 4"));
            break;
        case Before::EditUndone:
            typeInto({ConsoleId::Xbox, false});
            // One Ctrl+Z per typed character, seven for "headset". The check below confirms the
            // text is back to the loaded "pad\n", which must no longer count as an edit.
            for (int i = 0; i < TypedAccessory.size(); ++i)
                QTest::keyClick(txtAccessories, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(txtAccessories->toPlainText(), QStringLiteral("pad\n"));
            break;
        case Before::Restored:
            // Confirms the restore's own warning. findControls then picks up the rebuilt window's
            // widgets, and seen is cleared of the restore's messages.
            answer = QMessageBox::Ok;
            click(chkRestore);
            QCOMPARE(seenTexts().last(), profile().restoredMessage);
            findControls();
            seen.clear();
            break;
        case Before::AccessoriesUnreadable:
            // The unreadable file leaves the editor read-only, so the typing changes nothing and
            // its text stays empty.
            QVERIFY(txtAccessories->isReadOnly());
            typeInto({ConsoleId::Xbox, false});
            QCOMPARE(txtAccessories->toPlainText(), QString());
            seen.clear(); // the load's report
            break;
        }
        // A failed check inside the switch ends the test here, before the close.
        if (QTest::currentTestFailed())
            return;
        seen.clear();
        // Cancel is set as the reply so that a question asked by mistake would also refuse the
        // close, and the QVERIFY below would fail.
        unsavedAnswer = QMessageBox::Cancel;

        QVERIFY(window->close());

        QCOMPARE(seenTexts(), QStringList());
        QVERIFY(!window->isVisible());
    }

    // Before a restore rebuilds the window the same question comes, after the restore's
    // warning: Save All saves and restores, Discard restores, Cancel changes nothing.
    void restoreQuestion_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("Save All") << int(QMessageBox::SaveAll);
        QTest::newRow("Discard") << int(QMessageBox::Discard);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }

    void restoreQuestion()
    {
        QFETCH(int, reply);

        // Backups for both XBOX 360 lists. The restore must replace each live file with these
        // bytes.
        const QByteArray listBackup("\x95 Backup game | Disc Only\r\n");
        const QByteArray stuffBackup("backed-up pad\r\n");
        Files files = accessoriesFiles();
        files[ProfileOf(ConsoleId::Xbox360).listBackupFile] = listBackup;
        files[ProfileOf(ConsoleId::Xbox360).accessoriesBackupFile] = stuffBackup;
        openWith(ConsoleId::Xbox360, files);
        if (QTest::currentTestFailed())
            return;
        // One edit on another page and one on the restoring page's games view. Both must appear in
        // the question.
        typeInto({ConsoleId::Xbox, false});
        typeInto({ConsoleId::Xbox360, true});
        const QString otherStuff = textOf(editorOf({ConsoleId::Xbox, false}));
        const QString view = rtbGames->toPlainText();
        const QMap<QString, QByteArray> before = folderState();
        // typeInto left the XBOX tab in front. This shows the restoring page again, and
        // findControls makes the control pointers refer to its widgets.
        SSTab1->setCurrentIndex(profile().pageTabIndex);
        findControls();
        // answer confirms the restore's warning. unsavedAnswer answers the question that follows
        // it.
        answer = QMessageBox::Ok;
        unsavedAnswer = QMessageBox::StandardButton(reply);

        click(chkRestore);

        // The restore's warning comes first, with Ok and Cancel. The unsaved question comes only
        // after it is confirmed.
        expectMessage(0, QMessageBox::Warning, RestoreQuestion,
                      QMessageBox::Ok | QMessageBox::Cancel);
        // The restoring page's own edits go with the restore even when saved: it says so.
        expectMessage(1, QMessageBox::Warning,
                      unsavedQuestion({named(ConsoleId::Xbox, AccessoriesList),
                                       named(ConsoleId::Xbox360, GamesList)},
                                      true, ProfileOf(ConsoleId::Xbox360).pageCaption),
                      UnsavedButtons);
        // Still the restore's warning look while the question is up.
        QCOMPARE(seen[1].restoreCaption, Caution);
        // Cancel stops the restore with two messages. The files, both typed texts and the
        // unchecked restore control with no background colour all stay as they were.
        if (reply == QMessageBox::Cancel) {
            QCOMPARE(seen.size(), 2);
            QCOMPARE(folderState(), before);
            QCOMPARE(chkRestore->text(), RestoreDone);
            QCOMPARE(buttonBackground(chkRestore), std::optional<Rgb>());
            QVERIFY(!chkRestore->isChecked());
            QCOMPARE(rtbGames->toPlainText(), view);
            QCOMPARE(textOf(editorOf({ConsoleId::Xbox, false})), otherStuff);
            return;
        }

        // Save All and Discard both go on to restore, which adds the restored message as the
        // third.
        QCOMPARE(seen.size(), 3);
        expectMessage(2, QMessageBox::Information, profile().restoredMessage, QMessageBox::Ok);
        QMap<QString, QByteArray> after = before;
        // Both XBOX 360 files now hold their backups, so the restoring page's typed games are gone
        // even under Save All.
        after[profile().listFile] = listBackup;
        after[profile().accessoriesFile] = stuffBackup;
        // Save All also writes the other page's pending accessories, so that file becomes
        // "pad\r\n" plus "headset".
        if (reply == QMessageBox::SaveAll)
            after[QStringLiteral("XBOXstuff.txt")] = "pad\r\nheadset";
        QCOMPARE(folderState(), after);
        // The restore rebuilt the window, so the widgets are looked up again before they are read.
        findControls();
        QCOMPARE(chkRestore->text(), RestoreRest);
        QCOMPARE(rtbGames->toPlainText(), QStringLiteral("\u2022 Backup game | Disc Only\n"));
        // The other page shows its saved text under Save All, and its loaded "pad\n" under
        // Discard.
        QCOMPARE(textOf(editorOf({ConsoleId::Xbox, false})),
                 reply == QMessageBox::SaveAll ? otherStuff : QStringLiteral("pad\n"));
    }

    // Save All before a restore with a list that cannot be written: its message, and the
    // restore stops with nothing changed.
    void restoreStopsWhenASaveFails()
    {
        Files files = accessoriesFiles();
        // A backup for the XBOX ONE list, so that the restore would have something to apply if it
        // went on.
        files[ProfileOf(ConsoleId::XboxOne).listBackupFile] = "\x95 Backup game\r\n";
        openWith(ConsoleId::XboxOne, files);
        if (QTest::currentTestFailed())
            return;
        typeInto({ConsoleId::XboxOne, true});
        const QString view = rtbGames->toPlainText();
        // Broken after the typing, so the pending games cannot be written when Save All is chosen.
        breakListFile(Breakage::FolderInTheWay);
        const QMap<QString, QByteArray> before = folderState();
        SSTab1->setCurrentIndex(profile().pageTabIndex);
        findControls();
        answer = QMessageBox::Ok;
        unsavedAnswer = QMessageBox::SaveAll;

        click(chkRestore);

        // The restore's warning, the unsaved question, and the failure, in that order.
        QCOMPARE(seen.size(), 3);
        // Written as lists::restoreQuestion because the test slot restoreQuestion hides the free
        // function inside this class.
        QCOMPARE(seen[0].request.text,
                 lists::restoreQuestion(ProfileOf(ConsoleId::XboxOne).accessoriesFile));
        QVERIFY(askedAboutUnsaved());
        QVERIFY2(seen[2].request.text.contains(QDir::toNativeSeparators(listPath())),
                 qPrintable(seen[2].request.text));
        // No restored message, and the folder, the view and the restore control are all unchanged,
        // so the failed save stopped the restore.
        QVERIFY(!seenTexts().contains(profile().restoredMessage));
        QCOMPARE(folderState(), before);
        QCOMPARE(rtbGames->toPlainText(), view);
        QCOMPARE(chkRestore->text(), RestoreDone);
        QVERIFY(!chkRestore->isChecked());
    }
    // An add rewrites the list from its file and reloads the view: typed text in that view
    // is asked about first, for that one list, and saved, dropped or kept as answered.
    void addAsksAboutTheGamesView_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<int>("reply");
        const std::array<std::pair<QMessageBox::StandardButton, const char*>, 3> replies{
            {{QMessageBox::Save, "Save"},
             {QMessageBox::Discard, "Discard"},
             {QMessageBox::Cancel, "Cancel"}}};
        // Three rows for each console, one per reply.
        for (ConsoleId id : AllConsoles)
            for (const auto& [reply, name] : replies)
                QTest::addRow("%s, %s", qPrintable(consoleKey(id)), name) << id << int(reply);
    }

    void addAsksAboutTheGamesView()
    {
        QFETCH(ConsoleId, id);
        QFETCH(int, reply);
        openWith(id, accessoriesFiles());
        if (QTest::currentTestFailed())
            return;
        // The add controls are looked up on the opened page.
        cboPreset = page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
        cmdAdd = page->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        QVERIFY(cboPreset && cmdAdd);
        // The accessories are typed too, so the question must name only the games view.
        typeInto({id, false}); // unsaved accessories are no concern of the add
        typeInto({id, true});
        const QString typedView = rtbGames->toPlainText();
        guitest::bringToFront(cmdAdd);
        pickPreset(1);
        // The preset's text is kept to find the added game in the reloaded view.
        const QString picked = cboPreset->currentText();
        unsavedAnswer = QMessageBox::StandardButton(reply);

        click(cmdAdd);

        QVERIFY(!seen.isEmpty());
        expectMessage(0, QMessageBox::Warning,
                      QStringLiteral("These lists have changes that are not saved yet:\n\n") +
                          named(id, GamesList) +
                          QStringLiteral("\n\nThe add reloads this list from its file, so these "
                                         "changes would be lost. Save them before the add?"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // No other message follows the question, whatever the reply.
        QCOMPARE(seen.size(), 1);
        const QByteArray file = readBytes(listPath());
        switch (reply) {
        // Save writes the typed game first, then the add appends the picked one: 3 + 1 + 1 makes
        // Total Games 5.
        case QMessageBox::Save:
            QVERIFY(file.contains(TypedGame.toLatin1()));
            QVERIFY(rtbGames->toPlainText().contains(picked));
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 5"));
            break;
        // Discard drops the typed game before the add: 3 + 1 makes 4.
        case QMessageBox::Discard:
            QVERIFY(!file.contains(TypedGame.toLatin1()));
            QVERIFY(!rtbGames->toPlainText().contains(TypedGame));
            QVERIFY(rtbGames->toPlainText().contains(picked));
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 4"));
            break;
        // Cancel stops the add entirely. The file still equals the fixture, the typed view stays,
        // the total stays at 3 and the button keeps its text.
        default:
            QCOMPARE(file, readBytes(fixturePath()));
            QCOMPARE(rtbGames->toPlainText(), typedView);
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
            QCOMPARE(cmdAdd->text(), QStringLiteral("Add To Collection"));
            break;
        }
        // After an add, the view is exactly the file's decoded text in view form.
        if (reply != QMessageBox::Cancel)
            QCOMPARE(rtbGames->toPlainText(), textcodec::toViewText(textcodec::decode(file)));
        // The accessories editor still holds its own typed text.
        QVERIFY(txtAccessories->toPlainText().endsWith(TypedAccessory));
    }

    // Save Changes over a list file changed outside Kestrova asks: keep my text (the file is
    // overwritten), load the file's text (the edits are dropped) or cancel (nothing changes).
    void saveOverAFileChangedOutside_data()
    {
        QTest::addColumn<bool>("games");
        QTest::addColumn<int>("reply");
        const std::array<std::pair<QMessageBox::StandardButton, const char*>, 3> replies{
            {{QMessageBox::Yes, "keep mine"},
             {QMessageBox::No, "load the file's"},
             {QMessageBox::Cancel, "cancel"}}};
        // Six rows: each list with each of the three replies.
        for (const bool games : {true, false})
            for (const auto& [reply, name] : replies)
                QTest::addRow("%s, %s", games ? "games" : "accessories", name)
                    << games << int(reply);
    }

    void saveOverAFileChangedOutside()
    {
        QFETCH(bool, games);
        QFETCH(int, reply);
        openWith(ConsoleId::Xbox360, accessoriesFiles());
        if (QTest::currentTestFailed())
            return;
        const Edit edit{ConsoleId::Xbox360, games};
        typeInto(edit);
        const QString typed = textOf(editorOf(edit));
        const QString path = games ? listPath() : accessoriesPath();
        // New content written after the load, so the file no longer matches what the editor loaded
        // from. For games it is the fixture plus "outside game"; for accessories, a replaced line.
        const QByteArray outside = games ? ansi(FixtureSorted + QStringList{"outside game"})
                                         : QByteArray("wheel\r\nsynced pedals\r\n");
        QVERIFY(writeBytes(path, outside));
        // This question is answered through answer, not unsavedAnswer.
        answer = QMessageBox::StandardButton(reply);

        // The two buttons differ in type, so one is cast to make QWidget* the common type of the
        // conditional.
        click(games ? static_cast<QWidget*>(cmdSaveChanges) : cmdSaveAccessories);

        QVERIFY(!seen.isEmpty());
        const QString list = games ? GamesList : AccessoriesList;
        expectMessage(0, QMessageBox::Warning,
                      QStringLiteral("\"%1\" was changed outside Kestrova since it was loaded, "
                                     "and \"%2\" on the XBOX 360 page has changes that are not "
                                     "saved yet.\n\nKeep your text and overwrite the file, or "
                                     "load the file's text and drop your changes?")
                          .arg(QDir::toNativeSeparators(path), list),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Only two of the three buttons carry texts of their own.
        QCOMPARE(seen[0].request.buttonTexts.size(), 2);
        switch (reply) {
        case QMessageBox::Yes:
            // Keep mine writes the editor's text, so the outside change is lost. The accessories
            // file becomes the loaded "wheel\r\n" plus "headset", not the outside bytes.
            QCOMPARE(readBytes(path), games ? savedFile(edit).second
                                            : QByteArray("wheel\r\n") + TypedAccessory.toLatin1());
            break;
        // Loading the file's text leaves the file alone and shows it in the editor. For games, the
        // added "outside game" makes the total 4.
        case QMessageBox::No:
            QCOMPARE(readBytes(path), outside);
            QCOMPARE(textOf(editorOf(edit)),
                     games ? viewOf(FixtureSorted + QStringList{"outside game"})
                           : shownText(outside));
            if (games)
                QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 4"));
            break;
        default:
            QCOMPARE(readBytes(path), outside);
            QCOMPARE(textOf(editorOf(edit)), typed);
            break;
        }
        // The watcher, once it has seen the change, does not ask about it again.
        QTest::qWait(600);
        QCOMPARE(seen.size(), 1);
    }

    // A file changed on disk while Kestrova runs: a view without unsaved text follows it
    // quietly, its total with it and the scroll position kept; a view with unsaved text
    // asks, once for that change.
    void changeOnDiskWhileRunning_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("reply");
        QTest::newRow("no edits") << false << int(QMessageBox::Cancel);
        QTest::newRow("edits, keep mine") << true << int(QMessageBox::Yes);
        QTest::newRow("edits, load the file's") << true << int(QMessageBox::No);
        QTest::newRow("edits, cancel") << true << int(QMessageBox::Cancel);
    }

    void changeOnDiskWhileRunning()
    {
        QFETCH(bool, edited);
        QFETCH(int, reply);
        QStringList many;
        // Three hundred zero-padded names, "game 000" to "game 299" (for example, i = 7 gives
        // "game 007"). This is enough lines for the view to scroll.
        for (int i = 0; i < 300; ++i)
            many << QStringLiteral("game %1").arg(i, 3, 10, QLatin1Char('0'));
        Files files = accessoriesFiles();
        files[ProfileOf(ConsoleId::Xbox).listFile] = ansi(many);
        openWith(ConsoleId::Xbox, files);
        if (QTest::currentTestFailed())
            return;
        guitest::bringToFront(rtbGames);
        QScrollBar* scroll = rtbGames->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        // Scrolls to the middle. The quiet reload must keep this exact position.
        scroll->setValue(scroll->maximum() / 2);
        const int at = scroll->value();
        if (edited)
            typeInto({ConsoleId::Xbox, true});
        const QString typed = rtbGames->toPlainText();
        answer = QMessageBox::StandardButton(reply);
        // Adds one line, so a reload of this file shows Total Games 301.
        const QByteArray outside = ansi(many + QStringList{QStringLiteral("game 999 synced")});
        QVERIFY(writeBytes(listPath(), outside));

        if (!edited) {
            // QTRY_COMPARE waits for the watcher's reload. No message appears, and the file is not
            // rewritten.
            QTRY_COMPARE(txtTotal->text(), QStringLiteral("Total Games 301"));
            QCOMPARE(rtbGames->toPlainText(), shownText(outside));
            QCOMPARE(scroll->value(), at);
            QCOMPARE(seenTexts(), QStringList());
            QCOMPARE(readBytes(listPath()), outside);
            return;
        }
        // Waits for the single question that a change under unsaved text brings.
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY2(seen[0].request.text.startsWith(
                     QStringLiteral("\"%1\" was changed outside Kestrova, and \"Your Games\"")
                         .arg(QDir::toNativeSeparators(listPath()))),
                 qPrintable(seen[0].request.text));
        QCOMPARE(seen[0].request.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        switch (reply) {
        // Keep mine rewrites the file from the view: the typed game goes in and the outside line
        // is dropped, giving 300 + 1 = 301.
        case QMessageBox::Yes:
            QVERIFY(readBytes(listPath()).contains(TypedGame.toLatin1()));
            QVERIFY(!readBytes(listPath()).contains("game 999 synced"));
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 301"));
            break;
        case QMessageBox::No:
            QCOMPARE(readBytes(listPath()), outside);
            QCOMPARE(rtbGames->toPlainText(), shownText(outside));
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 301"));
            break;
        // Cancel leaves the new file on disk and the typed view in place, and the total stays at
        // the loaded 300.
        default:
            QCOMPARE(readBytes(listPath()), outside);
            QCOMPARE(rtbGames->toPlainText(), typed);
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 300"));
            break;
        }
        // No second question about the same change once the watcher has had time.
        QTest::qWait(600);
        QCOMPARE(seen.size(), 1);
    }

    // A sync client's conflict copy beside a list is named once, and never read or removed.
    void conflictCopyIsNamedOnce()
    {
        openWith(ConsoleId::Xbox, accessoriesFiles());
        if (QTest::currentTestFailed())
            return;
        const QString name = QStringLiteral("XBOX (conflicted copy 2026-12-13).txt");
        const QByteArray copy = "zz from the laptop\r\n";
        // Written beside the list files, under a name built from the list's name.
        QVERIFY(writeBytes(dataFile(name), copy));

        // One information message that names the copy.
        QTRY_COMPARE(seen.size(), 1);
        QCOMPARE(seen[0].request.icon, QMessageBox::Information);
        QVERIFY2(seen[0].request.text.contains(name), qPrintable(seen[0].request.text));
        // An unrelated file brings no further message.
        QVERIFY(writeBytes(dataFile(QStringLiteral("unrelated.txt")), "x"));
        QTest::qWait(600);
        QCOMPARE(seen.size(), 1);
        // The copy keeps its bytes, and its games are neither loaded nor counted: the total is
        // still the fixture's 3.
        QCOMPARE(readBytes(dataFile(name)), copy);
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
        QVERIFY(!rtbGames->toPlainText().contains(QStringLiteral("laptop")));
    }
};

// The moc include below is needed because the class declares Q_OBJECT inside a .cpp file.
KESTROVA_GUI_TEST_MAIN(TestUnsavedLists)
#include "tst_unsavedlists.moc"

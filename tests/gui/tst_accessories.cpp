// The "*Systems / Accessories" tab of each console page through the real widgets: what the
// editor shows of the stored file, what Save Changes writes, and what a failed save or an
// unreadable file leaves behind.

#include "tests/gui/ListsHarness.h"

using namespace lists;

class TestAccessories : public ListsHarness
{
    Q_OBJECT

    void expectEditorLook(const QPlainTextEdit* editor)
    {
        QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The colour is masked to its low 24 bits, so only red, green and blue are compared and
        // alpha is ignored.
        QCOMPARE(editor->palette().color(QPalette::Base).rgb() & 0xFFFFFF, 0xC0C0C0u);
    }

private Q_SLOTS:
    // File bytes -> editor text -> what a typed addition and Save Changes write.
    void loadEditAndSave_data()
    {
        // Each row holds the stored file bytes, the text the editor must show from them, the text
        // typed at the end, and the exact bytes Save Changes must then write.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");

        // The note is built as UTF-8 bytes from the same code points the shown column expects, so
        // the BOM row checks that those bytes read back to exactly those characters.
        const QByteArray russian = QStringLiteral("\u041F\u0443\u043B\u044C\u0442").toUtf8();
        // Every case is added once per console and named "<key>: <case>". The key is converted to
        // Latin-1 bytes because addRow formats its name with %s.
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            // The lambda returns the new row's QTestData reference, so the five columns can be
            // streamed straight after it.
            auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", key.data(), name);
            };
            // An empty file shows nothing, and saving writes only the typed text, with no line end
            // added.
            row("empty file") << id << QByteArray() << QString() << "pad" << QByteArray("pad");
            // Ampersands and angle brackets pass through as plain text both ways. The stored CR LF
            // shows as a single line break.
            row("markup characters")
                << id << QByteArray("A & B <wired> > C\r\n") << "A & B <wired> > C\n"
                << "</PRE>" << QByteArray("A & B <wired> > C\r\n</PRE>");
            // Worked example: "one\ntwo\n\nthree" plus the typed "\n4" is written as
            // "one\r\ntwo\r\n\r\nthree\r\n4". Every line end becomes CR LF, including the typed
            // one, whatever the file used before.
            row("LF only") << id << QByteArray("one\ntwo\n\nthree") << "one\ntwo\n\nthree"
                           << "\n4" << QByteArray("one\r\ntwo\r\n\r\nthree\r\n4");
            // A lone CR also counts as a line end. The trailing CR shows as the final "\n" and is
            // written back as CR LF before the typed "3".
            row("CR only") << id << QByteArray("one\rtwo\r") << "one\ntwo\n"
                           << "3" << QByteArray("one\r\ntwo\r\n3");
            // Each of CR LF, LF and a lone CR becomes exactly one break, never two. All of them
            // come back as CR LF.
            row("mixed line ends") << id << QByteArray("a\r\nb\nc\rd") << "a\nb\nc\nd"
                                   << "!" << QByteArray("a\r\nb\r\nc\r\nd!");
            // Leading and trailing blanks and the tab are kept as they are. No final line end is
            // added when the stored file had none.
            row("blanks, tab, no final line end")
                << id << QByteArray("  lead\tTab  \r\n\r\ntrail  ") << "  lead\tTab  \n\ntrail  "
                << " end" << QByteArray("  lead\tTab  \r\n\r\ntrail   end");
            // Bytes 0x80 to 0x9F are read as Windows-1252 and written back as the same bytes. The
            // typed U+00E9 is written as the single byte 0xE9, so the file stays in that code
            // page.
            row("Windows-1252 0x80-0x9F")
                << id << QByteArray("\x80 \x85 \x95 \x99 \x9F\r\n")
                << QStringLiteral("\u20AC \u2026 \u2022 \u2122 \u0178\n")
                << QStringLiteral("\u00E9") << QByteArray("\x80 \x85 \x95 \x99 \x9F\r\n\xE9");
            // The editor shows a no-break space as a blank; the file keeps it.
            row("no-break space") << id
                                  << QByteArray("Elite\xA0"
                                                "Controller\r\n")
                                  << "Elite Controller\n"
                                  << "!"
                                  << QByteArray("Elite\xA0"
                                                "Controller\r\n!");
            // A file that starts with the UTF-8 BOM is read as UTF-8. It is saved with the BOM
            // kept and the typed text appended in UTF-8.
            row("UTF-8 with BOM, a non-Latin note")
                << id << QByteArray("\xEF\xBB\xBF") + russian + "\r\n"
                << QStringLiteral("\u041F\u0443\u043B\u044C\u0442\n") << "ok"
                << QByteArray("\xEF\xBB\xBF") + russian + "\r\nok";
        }
    }

    void loadEditAndSave()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);

        // openWith seeds only this console's accessories file before the window opens. It reports
        // a failed setup through QTest, hence the early return before any widget is touched.
        openWith(id, {{ProfileOf(id).accessoriesFile, stored}});
        if (QTest::currentTestFailed())
            return;
        expectEditorLook(txtAccessories);
        QCOMPARE(txtAccessories->toPlainText(), shown);
        QVERIFY(!txtAccessories->isReadOnly());
        // Before anything is saved, the button must show its rest caption on the grey control
        // background.
        expectRestLook(cmdSaveAccessories, SaveRest, ControlGrey);

        typeAtEndOf(txtAccessories, typed);
        // Typing at the end appends, so the expected editor text is simply the shown text followed
        // by the typed text.
        const QString edited = shown + typed;
        QCOMPARE(txtAccessories->toPlainText(), edited);
        // The caret is recorded before the save, to show afterwards that the save did not move it.
        const int caret = txtAccessories->textCursor().position();

        click(cmdSaveAccessories);

        // The file is read straight after the click, so the save must have written it before click
        // returned.
        QCOMPARE(readBytes(accessoriesPath()), saved);
        QCOMPARE(cmdSaveAccessories->text(), SaveDone);
        // Straight after the save, the button shows SaveDone on the green feedback colour while
        // the feedback runs. Within 3000 ms it must be back at rest.
        QCOMPARE(buttonBackground(cmdSaveAccessories), std::optional<Rgb>(FeedbackGreen));
        QVERIFY(window->feedback()->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(cmdSaveAccessories->text(), SaveRest, 3000);
        expectRestLook(cmdSaveAccessories, SaveRest, ControlGrey);
        // Not reloaded: the typing can still be undone and the caret has not moved.
        QCOMPARE(txtAccessories->toPlainText(), edited);
        QVERIFY(txtAccessories->document()->isUndoAvailable());
        QCOMPARE(txtAccessories->textCursor().position(), caret);
        // seen collects every message box the window raised; a successful save raises none.
        QVERIFY(seen.isEmpty());
        // The other consoles' files are none of this save's business.
        for (ConsoleId other : AllConsoles) {
            // Only this console's file was seeded, so each other console's file must still read as
            // no bytes after the save.
            if (other != id)
                QCOMPARE(readBytes(dataFile(ProfileOf(other).accessoriesFile)), QByteArray());
        }
    }

    // A save that cannot write names the file and why; the file, the editor and the button
    // stay as they were.
    void failedSaveKeepsFileAndText_data() { addBreakageRows(); }

    // Each row from addBreakageRows gives a console, how the write is broken, and a reason the
    // message must contain regardless of case.
    void failedSaveKeepsFileAndText()
    {
        QFETCH(ConsoleId, id);
        QFETCH(Breakage, how);
        QFETCH(QString, reason);

        // These bytes are shorter than the edited text. A size limit of exactly before.size()
        // bytes therefore stops the longer write while leaving the old file valid.
        const QByteArray before("old stuff\r\n");
        openWith(id, {{ProfileOf(id).accessoriesFile, before}});
        if (QTest::currentTestFailed())
            return;
        typeAtEndOf(txtAccessories, "a longer line of new stuff");
        // The editor text is captured before the breakage, so it can later be shown to be
        // untouched by the failed save.
        const QString edited = txtAccessories->toPlainText();
        switch (how) {
        // A directory is put at the file's own path, so opening that path as a file for writing
        // fails.
        case Breakage::FolderInTheWay:
            QVERIFY(QFile::remove(accessoriesPath()));
            QVERIFY(QDir().mkpath(accessoriesPath()));
            break;
        case Breakage::MissingFolder:
            // The whole data folder is removed, so the save has no folder to write into.
            QVERIFY(QDir(DataFolder()).removeRecursively());
            break;
        // Nothing on disk changes for this case; the limit is set only around the click below.
        case Breakage::FileSizeLimit:
            break;
        }
        // The folder is captured after the breakage, so the comparison shows the failed save
        // created, removed or changed nothing.
        const QMap<QString, QByteArray> folder = folderState();
        {
            // The optional limit lives in this inner block so that it covers the click and nothing
            // after it.
            std::optional<FileSizeLimit> limit;
            if (how == Breakage::FileSizeLimit) {
                limit.emplace(rlim_t(before.size()));
                QVERIFY(limit->ok());
            }
            click(cmdSaveAccessories);
        }

        QCOMPARE(folderState(), folder);
        // Only under the size limit does the file still exist, so only then are its bytes compared
        // with the old ones.
        if (how == Breakage::FileSizeLimit)
            QCOMPARE(readBytes(accessoriesPath()), before);
        QCOMPARE(seen.size(), 1);
        const MessageRequest& shown = seen.first().request;
        // The message must name the file in native separators and give the row's reason; on
        // failure the whole text is printed.
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(accessoriesPath())),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason, Qt::CaseInsensitive), qPrintable(shown.text));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.title, QStringLiteral("Kestrova"));
        // Never "Saved!!", not even behind the message.
        QCOMPARE(seen.first().accessoriesCaption, SaveRest);
        // These values were recorded while the message was up. The button must already be at rest
        // then, not only after the message closes.
        QCOMPARE(seen.first().accessoriesBackground, std::optional<Rgb>(ControlGrey));
        expectRestLook(cmdSaveAccessories, SaveRest, ControlGrey);
        QVERIFY(!window->feedback()->isRunning());
        QCOMPARE(txtAccessories->toPlainText(), edited);
        QVERIFY(!txtAccessories->isReadOnly());
    }

    // A file that exists but cannot be read: an empty, read-only editor, one problem naming
    // the file, and no save ever writes over it in this run.
    void unreadableFileIsNeverOverwritten_data() { testsupport::addConsoleRows(); }

    void unreadableFileIsNeverOverwritten()
    {
        QFETCH(ConsoleId, id);
        const QByteArray stored("my consoles\r\n");
        // The third argument names the file to be made unreadable. It is seeded with bytes so that
        // a later overwrite would be visible.
        openWith(id, {{ProfileOf(id).accessoriesFile, stored}}, ProfileOf(id).accessoriesFile);
        if (QTest::currentTestFailed())
            return;
        // Opening records exactly one load problem, and it names this file.
        QCOMPARE(window->loadProblems().size(), 1);
        QVERIFY2(
            window->loadProblems().first().contains(QDir::toNativeSeparators(accessoriesPath())),
            qPrintable(window->loadProblems().first()));
        QCOMPARE(txtAccessories->toPlainText(), QString());
        QVERIFY(txtAccessories->isReadOnly());
        // Only this console's editor becomes read-only; each other console's editor stays
        // editable.
        for (ConsoleId other : AllConsoles) {
            if (other != id)
                QVERIFY(!controlOf<QPlainTextEdit>(other, "txtAccessories")->isReadOnly());
        }

        typeAtEndOf(txtAccessories, "typed over");
        // Typing into the read-only editor leaves it empty.
        QCOMPARE(txtAccessories->toPlainText(), QString());
        // The save is still tried, and answers with a warning naming the file instead of writing.
        click(cmdSaveAccessories);

        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().request.text.contains(QDir::toNativeSeparators(accessoriesPath())),
                 qPrintable(seen.first().request.text));
        QCOMPARE(seen.first().request.icon, QMessageBox::Warning);
        expectRestLook(cmdSaveAccessories, SaveRest, ControlGrey);
        QVERIFY(!window->feedback()->isRunning());
        // The window is closed and the unreadable state released before the file is read. This
        // shows that closing did not write the file either, and that the file can now be read.
        window.reset();
        unreadable.reset();
        QCOMPARE(readBytes(accessoriesPath()), stored);
    }

    // Lines that look like games in the accessories count for nothing in the games list.
    void gamesListIgnoresTheAccessories_data() { testsupport::addConsoleRows(); }

    void gamesListIgnoresTheAccessories()
    {
        QFETCH(ConsoleId, id);
        // Both lines are shaped like game entries, starting with the byte the list file uses for
        // its bullet and carrying a bar and a condition.
        const QByteArray lookAlike("\x95 Halo 3 | Disc Only\r\n\x95 Aaa first | * Sealed *\r\n");
        openWith(id, {{ProfileOf(id).accessoriesFile, lookAlike}});
        if (QTest::currentTestFailed())
            return;
        // The list bytes and view text are captured before the save, so it can be shown to leave
        // them alone.
        const QByteArray listBytes = readBytes(listPath());
        const QString view = rtbGames->toPlainText();
        QCOMPARE(page->collection().entries(), FixtureSorted);
        // The total stays at the fixture's three games; the look-alike lines add nothing.
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
        QVERIFY(!view.contains(QStringLiteral("Halo 3")));
        // An empty string from colouringMismatch means the view's colouring matches what its text
        // calls for.
        QCOMPARE(colouringMismatch(rtbGames), QString());

        // The typed text starts with a line break, so it becomes its own line and is written after
        // a CR LF.
        typeAtEndOf(txtAccessories, "\nzz | Complete");
        click(cmdSaveAccessories);

        QCOMPARE(readBytes(accessoriesPath()), lookAlike + "\r\nzz | Complete");
        QCOMPARE(readBytes(listPath()), listBytes);
        QCOMPARE(page->collection().entries(), FixtureSorted);
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
        QCOMPARE(rtbGames->toPlainText(), view);
        QCOMPARE(colouringMismatch(rtbGames), QString());
        QVERIFY(seen.isEmpty());
    }
};

KESTROVA_GUI_TEST_MAIN(TestAccessories)
#include "tst_accessories.moc"

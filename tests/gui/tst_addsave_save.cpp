// "Save Changes" under the games view of each console page, and the feedback run that
// follows an add or a save, through the real widgets.

#include "tests/gui/AddSaveHarness.h"

#include <QElapsedTimer>

using namespace addsave;

// Drives each console page's games view and its "Save Changes" and add buttons through real widget
// input, then checks the list file's bytes, the reloaded collection, the view, the total and the
// button feedback. editView replaces the view's text the way a user would. expectSaved holds the
// common checks that a successful save must pass, so each save case only supplies the sorted
// entries and the bytes it expects. Data-driven slots pair each `_data` table with a test of the
// same name. Every case opens its page with OPEN_PAGE first, because the harness members the
// checks read (rtbGames, cmdSaveChanges, txtTotal, page) refer to that page's controls.
class TestSaveChanges : public Harness
{
    Q_OBJECT

    // Replaces the whole view by the text, typed key by key or pasted; an empty text is
    // deleted.
    void editView(const QString& text, bool typed)
    {
        // Clicking first gives the view focus, so the select-all and the keys that follow go to
        // it; with the whole text selected, the typing, the paste or the Delete replaces it all.
        click(rtbGames);
        selectAll(rtbGames);
        if (text.isEmpty())
            QTest::keyClick(rtbGames, Qt::Key_Delete);
        else if (typed)
            type(rtbGames, text);
        else
            paste(rtbGames, text);
        // Confirms the edit landed exactly before the save is tried, so a later failure points at
        // the save and not at the input.
        QCOMPARE(rtbGames->toPlainText(), text);
    }

    // A successful save must have written `bytes`, reloaded the collection as `sorted` and redrawn
    // the view from it. It must also show the count, turn the button green with its done caption,
    // start the feedback run, put the cursor at the top with no selection and the scroll bar at
    // zero, and raise no message.
    void expectSaved(const QStringList& sorted, const QByteArray& bytes)
    {
        QCOMPARE(readBytes(listPath()), bytes);
        QCOMPARE(page->collection().entries(), sorted);
        QCOMPARE(rtbGames->toPlainText(), viewOf(sorted));
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(sorted.size()));
        QCOMPARE(cmdSaveChanges->text(), SaveDone);
        QCOMPARE(buttonBackground(cmdSaveChanges), std::optional<Rgb>(FeedbackGreen));
        QVERIFY(window->feedback()->isRunning());
        QCOMPARE(rtbGames->textCursor().position(), 0);
        QVERIFY(!rtbGames->textCursor().hasSelection());
        QCOMPARE(rtbGames->verticalScrollBar()->value(), 0);
        QVERIFY(messages.isEmpty());
    }

private Q_SLOTS:
    void saveSortsReloadsColoursAndCounts_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("edited"); // the view's whole text after the edit
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QStringList>("sorted");
        // When true, the expected file is UTF-8 with a byte-order mark; when false, it goes
        // through ansi().
        QTest::addColumn<bool>("utf8");

        const QString fable = QStringLiteral("\u2022 Fable | September 14, 2004");
        const QString halo = QStringLiteral("\u2022 Halo 2 | November 9, 2004 | * Complete *");
        const QString zeta = QStringLiteral("zeta custom game | Disc Only");
        const QString halo3 = QStringLiteral("\u2022 Halo 3 | September 25, 2007 | Disc Only");

        QTest::newRow("Xbox: a typed game sorts in")
            << ConsoleId::Xbox
            << zeta + "\n" + halo + "\nA hand-typed game | * Sealed *\n" + fable + "\n"
            << true << QStringList{fable, halo, "A hand-typed game | * Sealed *", zeta} << false;
        QTest::newRow("Xbox: final line break adds no entry")
            << ConsoleId::Xbox << "c game\nB game\n"
            << false << QStringList{"B game", "c game"} << false;
        // The text splits into "b game", "", "a game" and ""; the final line break adds no fifth
        // line. The two empty entries come first after sorting.
        QTest::newRow("Xbox360: empty lines are entries, first")
            << ConsoleId::Xbox360 << "b game\n\na game\n\n"
            << false << QStringList{"", "", "a game", "b game"} << false;
        QTest::newRow("Xbox360: duplicates stay") << ConsoleId::Xbox360 << halo3 + "\n" + halo3
                                                  << false << QStringList{halo3, halo3} << false;
        QTest::newRow("Xbox360: information on a line of its own")
            << ConsoleId::Xbox360 << fable + "\nmy own note\n" + halo << true
            << QStringList{fable, halo, "my own note"} << false;
        // Windows-1252 bytes that happen to be valid UTF-8 would come back as other text.
        QTest::newRow("Xbox360: text whose Windows-1252 bytes read as UTF-8")
            << ConsoleId::Xbox360 << QStringLiteral("\u00C3\u00A9tude | Disc Only\n") << true
            << QStringList{QStringLiteral("\u00C3\u00A9tude | Disc Only")} << true;
        QTest::newRow("XboxOne: last line without line end")
            << ConsoleId::XboxOne << "c game\nB game" << false << QStringList{"B game", "c game"}
            << false;
        QTest::newRow("XboxOne: emptied by hand")
            << ConsoleId::XboxOne << QString() << false << QStringList{} << false;
        // Characters such as Greek and CJK cannot go into the ansi encoding, so this row expects
        // the whole file in UTF-8 with a BOM.
        QTest::newRow("XboxOne: typed text outside Windows-1252")
            << ConsoleId::XboxOne << zeta + QStringLiteral("\n\u2022 \u03A9mega | \u65E5\u672C\n")
            << true << QStringList{QStringLiteral("\u2022 \u03A9mega | \u65E5\u672C"), zeta}
            << true;
    }

    void saveSortsReloadsColoursAndCounts()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, edited);
        QFETCH(bool, typed);
        QFETCH(QStringList, sorted);
        QFETCH(bool, utf8);

        OPEN_PAGE(id);
        editView(edited, typed);
        // Before the click, the save button must still show its rest caption and no background, so
        // the green checked afterwards comes from this save.
        expectRestLook(cmdSaveChanges, SaveRest, std::nullopt);

        click(cmdSaveChanges);

        // The expected bytes are built from the same sorted list in the encoding the row names.
        expectSaved(sorted, utf8 ? utf8WithBom(sorted) : ansi(sorted));
        // An empty string from colouringMismatch is the pass value: the reloaded view's colouring
        // must agree with its text.
        QCOMPARE(colouringMismatch(rtbGames), QString());
    }

    void twoSavesLeaveTheFileByteIdentical_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("appended");
        QTest::addColumn<QByteArray>("firstSave");

        // An empty `appended` means no edit, so saving the file as loaded must give the fixture's
        // sorted list back.
        QTest::newRow("Xbox: as loaded") << ConsoleId::Xbox << QString() << ansi(FixtureSorted);
        // Typing only a line break adds an empty entry, which sorts to index 0.
        QTest::newRow("Xbox360: an empty line") << ConsoleId::Xbox360 << "\n"
                                                << ansi(inserted(FixtureSorted, 0, QString()));
        QTest::newRow("XboxOne: UTF-8")
            << ConsoleId::XboxOne << QStringLiteral("\u03A9")
            << utf8WithBom(inserted(FixtureSorted, 3, QStringLiteral("\u03A9")));
    }

    void twoSavesLeaveTheFileByteIdentical()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, appended);
        QFETCH(QByteArray, firstSave);

        OPEN_PAGE(id);
        // The empty-text row skips typing entirely, leaving the view as loaded.
        if (!appended.isEmpty()) {
            typeAtEndOfView(appended);
        }
        click(cmdSaveChanges);
        QCOMPARE(readBytes(listPath()), firstSave);
        const QString view = rtbGames->toPlainText();

        // A second save with no edit in between must not change a byte or the view, whichever
        // encoding the first save chose.
        click(cmdSaveChanges);

        QCOMPARE(readBytes(listPath()), firstSave);
        QCOMPARE(rtbGames->toPlainText(), view);
        QVERIFY(messages.isEmpty());
    }

    // A save that cannot write its file says which file and why, and the user's edits
    // stay in the view.
    void failedSaveKeepsTheEdits_data() { addBreakageRows(); }

    void failedSaveKeepsTheEdits()
    {
        QFETCH(ConsoleId, id);
        QFETCH(Breakage, how);
        QFETCH(QString, reason);

        OPEN_PAGE(id);
        typeAtEndOfView("\nA new game | Disc Only");
        // The file is broken after the edit, so the typing itself meets no error and only the save
        // fails.
        breakListFile(how);
        // These snapshots of the folder, the entries, the view and the file's bytes are what the
        // failed save must leave unchanged.
        const QMap<QString, QByteArray> folder = folderState();
        const QStringList entries = page->collection().entries();
        const QString view = rtbGames->toPlainText();
        const QByteArray bytesBefore = readBytes(listPath());

        // The click goes through the harness helper for the chosen breakage, not through the plain
        // click.
        clickWhileBroken(cmdSaveChanges, how);

        // Nothing written, and never a cut-off file.
        QCOMPARE(readBytes(listPath()), bytesBefore);
        expectWriteFailureMessage(reason);
        expectRestLook(cmdSaveChanges, SaveRest, std::nullopt);
        QVERIFY(!window->feedback()->isRunning());
        QCOMPARE(folderState(), folder);
        QCOMPARE(page->collection().entries(), entries);
        QCOMPARE(rtbGames->toPlainText(), view);
        QVERIFY(view.endsWith("A new game | Disc Only"));
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
    }

    // Ten thousand pasted lines save sorted; an add then still starts the view at the top.
    void tenThousandPastedLines_data() { testsupport::addConsoleRows(); }

    void tenThousandPastedLines()
    {
        QFETCH(ConsoleId, id);

        OPEN_PAGE(id);
        QStringList ascending;
        QString pasted;
        // Field width 5, base 10 and '0' fill pad each number, e.g. 42 becomes "Game 00042". Text
        // order then equals numeric order, so `ascending` is already the sorted result.
        for (int i = 0; i < 10000; ++i)
            ascending << QStringLiteral("\u2022 Game %1 | Disc Only").arg(i, 5, 10, QChar(u'0'));
        // The lines are pasted in reverse, so the save has to re-sort all ten thousand of them.
        for (auto it = ascending.crbegin(); it != ascending.crend(); ++it)
            pasted += *it + u'\n';
        editView(pasted, false);

        click(cmdSaveChanges);

        expectSaved(ascending, ansi(ascending));
        QCOMPARE(looksOnLine(rtbGames, 9999, "| Disc Only"), "B." + QString(9, u'R'));

        // Scrolled to the end, then an add.
        click(rtbGames);
        // Ctrl+End moves the cursor to the end of the text, and QTRY_VERIFY then waits until the
        // view has actually scrolled away from the top.
        QTest::keyClick(rtbGames, Qt::Key_End, Qt::ControlModifier);
        QTRY_VERIFY(rtbGames->verticalScrollBar()->value() > 0);
        retype(txtNotes, QStringLiteral("last"));
        click(cmdAdd);
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 10001"));
        QCOMPARE(rtbGames->textCursor().position(), 0);
        QCOMPARE(rtbGames->verticalScrollBar()->value(), 0);
        // The file now begins with the added entry and then the first sorted game, so the add was
        // written to the file as well as counted.
        QVERIFY(
            readBytes(listPath()).startsWith("\x95  | last\r\n\x95 Game 00000 | Disc Only\r\n"));
    }

    // The feedback: green from the click, every add and save button back at rest about
    // 0.7 s later.
    void feedbackRunResetsAllNineButtons_data() { addConsoleFlagRows("save", "add", "save"); }

    void feedbackRunResetsAllNineButtons()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, save);

        OPEN_PAGE(id);
        // Every other button in its feedback look, as earlier adds and saves leave them.
        QList<QPushButton*> adds, saves, accessories;
        // Each console page is found by the object name "page_" plus its console key, and its
        // three buttons by their object names.
        for (ConsoleId c : AllConsoles) {
            auto* p = window->findChild<QWidget*>(u"page_" + consoleKey(c));
            adds << p->findChild<QPushButton*>("cmdAdd");
            saves << p->findChild<QPushButton*>("cmdSaveChanges");
            accessories << p->findChild<QPushButton*>("cmdSaveAccessories");
        }
        // The loop indexes three pages, giving the nine buttons the test name counts.
        for (int i = 0; i < 3; ++i) {
            // This fails the test before any missing button is dereferenced.
            QVERIFY(adds[i] && saves[i] && accessories[i]);
            // The accessories button starts at rest with the ControlGrey background; the other two
            // have none.
            expectRestLook(accessories[i], SaveRest, ControlGrey);
            setButtonLook(adds[i], AddDone, FeedbackGreen);
            setButtonLook(saves[i], SaveDone, FeedbackGreen);
            setButtonLook(accessories[i], SaveDone, FeedbackGreen);
        }
        QPushButton* pressed = save ? cmdSaveChanges : cmdAdd;
        const QString done = save ? SaveDone : AddDone;
        // The click counter is read before the click, so exactly one click sound per run can be
        // checked afterwards.
        const int clicks = window->feedback()->clicksPlayed();
        QElapsedTimer clock;

        clock.start();
        click(pressed);

        QCOMPARE(pressed->text(), done);
        QCOMPARE(buttonBackground(pressed), std::optional<Rgb>(FeedbackGreen));
        // This page's bar fills while the button is still green.
        QTRY_VERIFY_WITH_TIMEOUT(prgFeedback->value() > 0, 2000);
        QCOMPARE(pressed->text(), done);
        QCOMPARE(buttonBackground(pressed), std::optional<Rgb>(FeedbackGreen));
        expectControlFont(pressed);
        // This waits up to 3 s for the pressed button to go back to its rest caption, which ends
        // the feedback run.
        QTRY_COMPARE_WITH_TIMEOUT(pressed->text(), save ? SaveRest : AddRest, 3000);
        const qint64 took = clock.elapsed();
        // The run must end between 600 and 2500 ms after the click, bracketing the intended 0.7 s.
        // The elapsed time is printed if the check fails.
        QVERIFY2(took >= 600 && took < 2500, qPrintable(QString::number(took)));
        QVERIFY(!window->feedback()->isRunning());
        QCOMPARE(window->feedback()->clicksPlayed(), clicks + 1);
        // The run resets every page's buttons, not just the pressed one: add and save lose their
        // background, and accessories goes back to ControlGrey.
        for (int i = 0; i < 3; ++i) {
            expectRestLook(adds[i], AddRest, std::nullopt);
            expectRestLook(saves[i], SaveRest, std::nullopt);
            expectRestLook(accessories[i], SaveRest, ControlGrey);
        }
        // The progress bar must be back at zero once the run is over.
        QCOMPARE(prgFeedback->value(), 0);
        QVERIFY(messages.isEmpty());
    }
};

KESTROVA_GUI_TEST_MAIN(TestSaveChanges)
#include "tst_addsave_save.moc"

// "Add To Collection" on each console page, through the real widgets.

#include "core/ShownText.h"
#include "tests/gui/AddSaveHarness.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

using namespace addsave;

namespace {

// A catalogue row of each page, picked from the drop-down.
QString halo(ConsoleId id)
{
    switch (id) {
    case ConsoleId::Xbox:
        return QStringLiteral("\u2022 Halo 2 | November 9, 2004");
    case ConsoleId::Xbox360:
        return QStringLiteral("\u2022 Halo 3 | September 25, 2007");
    case ConsoleId::XboxOne:
        return QStringLiteral("\u2022 Halo 5: Guardians | October 27, 2015");
    }
    // For a value outside the three consoles this returns an empty string.
    return {};
}

// This is the look of " | " in letterFor's letters: a plain blank, a bold bar and a plain blank.
const QString Pipe = QStringLiteral(".B.");

QString dots(int n)
{
    return QString(n, u'.');
}

QString run(QChar letter, int n)
{
    return QString(n, letter);
}

} // namespace

// TestAdd runs on the addsave Harness. That harness supplies OPEN_PAGE, the page's widgets, the
// list-file helpers, and the messages and unsavedQuestions records used below.
class TestAdd : public Harness
{
    Q_OBJECT

    // Everything an add must leave as it found it when it refuses or fails.
    struct Snapshot
    {
        // folder maps each file in the data folder to its bytes. The other fields hold the page's
        // entries, the view's text and the total caption.
        QMap<QString, QByteArray> folder;
        QStringList entries;
        QString view;
        QString total;
    };

    Snapshot snapshot() const
    {
        return {folderState(), page->collection().entries(), rtbGames->toPlainText(),
                txtTotal->text()};
    }

    // A refused or failed add must also not start the feedback; only a completed add runs it.
    void expectUnchanged(const Snapshot& before)
    {
        QCOMPARE(folderState(), before.folder);
        QCOMPARE(page->collection().entries(), before.entries);
        QCOMPARE(rtbGames->toPlainText(), before.view);
        QCOMPARE(txtTotal->text(), before.total);
        QVERIFY(!window->feedback()->isRunning());
    }

    // The file, the list, the view and the total all hold `sorted`, in Windows-1252.
    void expectCollection(const QStringList& sorted)
    {
        // The file must hold the Windows-1252 bytes of exactly these entries, and the page must
        // show the same entries and their count.
        QCOMPARE(readBytes(listPath()), ansi(sorted));
        QCOMPARE(page->collection().entries(), sorted);
        QCOMPARE(rtbGames->toPlainText(), viewOf(sorted));
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(sorted.size()));
    }

private Q_SLOTS:
    void addComposesTheEntry_data()
    {
        QTest::addColumn<ConsoleId>("id");
        // An empty title means the page's catalogue row is picked from the drop-down instead of
        // typed.
        QTest::addColumn<QString>("typedTitle"); // empty: the page's catalogue row is picked
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("slot"); // 0: no box ticked
        QTest::addColumn<QString>("entry");
        // The fixture has three sorted entries, so at ranges from 0 to 3.
        QTest::addColumn<int>("at"); // its place among the fixture's sorted entries
        // needle is the text looked up on the entry's line; needleLooks is its expected look, one
        // letter per character.
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("needleLooks");

        const QString x = halo(ConsoleId::Xbox);
        const QString x360 = halo(ConsoleId::Xbox360);
        const QString x1 = halo(ConsoleId::XboxOne);

        // The entry is the catalogue row itself. Its own " | " shows as Pipe.
        QTest::newRow("Xbox: catalogue text alone")
            << ConsoleId::Xbox << QString() << QString() << 0 << x << 1 << " | " << Pipe;
        // Box 5 appends " | * Sealed *". The ten characters read "..OOOOOO..": the asterisks and
        // their blanks are plain, and "Sealed" is bold on orange.
        QTest::newRow("Xbox: no note, Sealed") << ConsoleId::Xbox << QString() << QString() << 5
                                               << x + " | * Sealed *" << 2 << "* Sealed *"
                                               << ".." + run(u'O', 6) + "..";
        // Three blanks are not trimmed away. The entry ends in " | " plus three blanks, and only
        // the bar of those six characters is bold.
        QTest::newRow("Xbox: a note of three blanks is a note")
            << ConsoleId::Xbox << QString() << "   " << 0 << x + " |    " << 1 << " |    "
            << ".B....";
        // A bar inside the note is drawn bold like a real separator. "Disc & Case" (11 characters)
        // is bold on yellow, with no asterisks around it.
        QTest::newRow("Xbox: note with a bar, Disc & Case")
            << ConsoleId::Xbox << QString() << "mint | boxed" << 3
            << x + " | mint | boxed | Disc & Case" << 2 << "mint | boxed | Disc & Case"
            << dots(4) + Pipe + dots(5) + Pipe + run(u'Y', 11);
        // The words "Disc Only" inside the note are coloured red even though box 4 was ticked.
        // Only the final "Complete" is green.
        QTest::newRow("Xbox360: note naming a condition, Complete")
            << ConsoleId::Xbox360 << QString() << "Disc Only copy" << 4
            << x360 + " | Disc Only copy | * Complete *" << 2 << "Disc Only copy | * Complete *"
            << run(u'R', 9) + dots(5) + Pipe + ".." + run(u'G', 8) + "..";
        // A typed title replaces the catalogue row. It sorts after all three fixture entries, at
        // 3, and box 1's "Disc Only" is red.
        QTest::newRow("Xbox360: typed title, Disc Only")
            << ConsoleId::Xbox360 << "ZZ Typed Game" << QString() << 1
            << "ZZ Typed Game | Disc Only" << 3 << "ZZ Typed Game | Disc Only"
            << dots(13) + Pipe + run(u'R', 9);
        // "sealed" in lower case gets no colour. Box 2's "Disc & Manual" (13 characters) is bold
        // on blue.
        QTest::newRow("XboxOne: lower-case sealed stays plain, Disc & Manual")
            << ConsoleId::XboxOne << QString() << "sealed copy" << 2
            << x1 + " | sealed copy | Disc & Manual" << 2 << "sealed copy | Disc & Manual"
            << dots(11) + Pipe + run(u'U', 13);
        // Per its name, this row expects a place that ignores case, so "halo custom" sorts at 2
        // among the fixture's bulleted entries.
        QTest::newRow("XboxOne: typed title without bullet, case-insensitive place")
            << ConsoleId::XboxOne << "halo custom" << QString() << 0 << "halo custom" << 2
            << "halo custom" << dots(11);
    }

    void addComposesTheEntry()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, typedTitle);
        QFETCH(QString, note);
        QFETCH(int, slot);
        QFETCH(QString, entry);
        QFETCH(int, at);
        QFETCH(QString, needle);
        QFETCH(QString, needleLooks);

        OPEN_PAGE(id);
        // The expected drop-down text after the add is the picked row or the typed title,
        // whichever was used.
        const QString title = typedTitle.isEmpty() ? halo(id) : typedTitle;
        if (typedTitle.isEmpty())
            pickPreset(title);
        else
            retype(cboPreset->lineEdit(), typedTitle);
        if (!note.isEmpty())
            retype(txtNotes, note);
        if (slot)
            tick(slot);
        // The caret away from the start, so that the add has to bring it back.
        click(rtbGames);
        QTest::keyClick(rtbGames, Qt::Key_End, Qt::ControlModifier);
        // Before the add, the button shows its rest caption and has no background of its own.
        expectRestLook(cmdAdd, AddRest, std::nullopt);

        click(cmdAdd);

        QCOMPARE(cmdAdd->text(), AddDone);
        QCOMPARE(buttonBackground(cmdAdd), std::optional<Rgb>(FeedbackGreen));
        QVERIFY(window->feedback()->isRunning());
        QVERIFY(messages.isEmpty());
        // inserted puts the entry at index at of the fixture's sorted entries, giving the whole
        // expected collection.
        const QStringList sorted = inserted(FixtureSorted, at, entry);
        expectCollection(sorted);
        // After an add every box is cleared, while the title and the note stay for the next add.
        for (QCheckBox* box : chkCondition)
            QVERIFY(!box->isChecked());
        QCOMPARE(cboPreset->currentText(), title);
        QCOMPARE(txtNotes->text(), note);
        // The add brings the caret back to the start of the view, with nothing selected.
        QCOMPARE(rtbGames->textCursor().position(), 0);
        QVERIFY(!rtbGames->textCursor().hasSelection());
        // looksOnLine gives the letters of the needle's characters on view line at.
        QCOMPARE(looksOnLine(rtbGames, at, needle), needleLooks);
        QCOMPARE(colouringMismatch(rtbGames), QString());
    }

    void moreThanOneBoxIsRefused_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QList<int>>("slots");

        // Box numbers are 1-based, from 1 to 5.
        QTest::newRow("Xbox: 1 and 2") << ConsoleId::Xbox << QList<int>{1, 2};
        QTest::newRow("Xbox: 2, 4 and 5") << ConsoleId::Xbox << QList<int>{2, 4, 5};
        QTest::newRow("Xbox360: 3 and 5") << ConsoleId::Xbox360 << QList<int>{3, 5};
        QTest::newRow("Xbox360: 1 to 4") << ConsoleId::Xbox360 << QList<int>{1, 2, 3, 4};
        QTest::newRow("XboxOne: all five") << ConsoleId::XboxOne << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("XboxOne: 4 and 5") << ConsoleId::XboxOne << QList<int>{4, 5};
    }

    void moreThanOneBoxIsRefused()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QList<int>, slots);

        OPEN_PAGE(id);
        pickPreset(halo(id));
        retype(txtNotes, QStringLiteral("a note"));
        for (int slot : slots)
            tick(slot);
        // The snapshot is taken after the boxes are ticked, so only the add's own effect is
        // compared.
        const Snapshot before = snapshot();

        click(cmdAdd);

        // Exactly one message appears, with this exact text and title, a warning icon and only an
        // OK button.
        QCOMPARE(messages.size(), 1);
        const ShownMessage& shown = messages.first();
        QCOMPARE(shown.request.text, QStringLiteral("Please Select Only One Check Box At A Time."));
        QCOMPARE(shown.request.title, QStringLiteral("Kestrova Alert"));
        QCOMPARE(shown.request.icon, QMessageBox::Warning);
        QCOMPARE(shown.request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Nothing was added: the button stays at rest while the message is up, and the bar
        // is hidden.
        QCOMPARE(shown.addCaption, AddRest);
        // No background was recorded while the message was up, matching the rest look.
        QCOMPARE(shown.addBackground, std::optional<Rgb>());
        QVERIFY(shown.barHidden);

        expectRestLook(cmdAdd, AddRest, std::nullopt);
        QVERIFY(prgFeedback->isHidden());
        // k is 1-based while chkCondition is 0-based. The refusal leaves exactly the ticked boxes
        // ticked.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(chkCondition[k - 1]->isChecked(), slots.contains(k));
        expectUnchanged(before);
        // The list file still matches the fixture byte for byte.
        QCOMPARE(readBytes(listPath()), readBytes(fixturePath()));

        // The bar that was hidden for the message comes back with the next add.
        for (int slot : slots)
            tick(slot);
        // Straight after the same boxes are clicked again, this add must raise no new message and
        // must run the feedback with its bar visible.
        click(cmdAdd);
        QCOMPARE(messages.size(), 1);
        QVERIFY(window->feedback()->isRunning());
        QVERIFY(prgFeedback->isVisible());
    }

    // What is typed is what is added: a prefix of a real title is not completed into its
    // row, and a typed text equal to a row selects nothing and leaves the picture alone.
    void typedTextStaysAsTyped_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>("wholeRow");
        for (ConsoleId id : AllConsoles) {
            QTest::addRow("%s: prefix of a title", qPrintable(consoleKey(id))) << id << false;
            QTest::addRow("%s: a whole row", qPrintable(consoleKey(id))) << id << true;
        }
    }

    void typedTextStaysAsTyped()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, wholeRow);

        OPEN_PAGE(id);
        // "• Halo" starts each page's Halo row, as the findText check with MatchStartsWith
        // confirms. The whole-row case types that row exactly.
        const QString typed = wholeRow ? halo(id) : QStringLiteral("• Halo");
        QVERIFY(cboPreset->findText(typed, Qt::MatchStartsWith) >= 0);
        auto* picBoxArt = page->findChild<QLabel*>(QStringLiteral("picBoxArt"));
        QVERIFY(picBoxArt);
        // The pixmap's cache key and the tooltip are recorded, to show below that the picture was
        // not replaced.
        const qint64 pictureBefore = picBoxArt->pixmap().cacheKey();
        const QString tipBefore = picBoxArt->toolTip();

        retype(cboPreset->lineEdit(), typed);
        // No completion is offered as a selection after the typing.
        QVERIFY(!cboPreset->lineEdit()->hasSelectedText());
        // Leaving the field, then coming back and pressing Return.
        click(txtNotes);
        click(cboPreset->lineEdit());
        QTest::keyClick(cboPreset->lineEdit(), Qt::Key_End);
        QTest::keyClick(cboPreset->lineEdit(), Qt::Key_Return);
        click(txtNotes);
        QCOMPARE(cboPreset->currentText(), typed);
        // Index -1: even text equal to a row selects no row.
        QCOMPARE(cboPreset->currentIndex(), -1);
        QCOMPARE(picBoxArt->pixmap().cacheKey(), pictureBefore);
        QCOMPARE(picBoxArt->toolTip(), tipBefore);

        click(cmdAdd);
        QVERIFY(messages.isEmpty());
        QVERIFY(page->collection().entries().contains(typed));
        // Four: the fixture's three entries plus the typed one.
        QCOMPARE(page->collection().count(), 4);
    }

    // A list file the reader refused at start-up: an add refuses, names the file and
    // changes nothing, on disk or on the page.
    void unreadableListIsNeverOverwritten_data() { addConsoleFlagRows("save", "add", "save"); }

    void unreadableListIsNeverOverwritten()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, save);

        // Per the comment above, this opens the page with its list file refused at start-up, so
        // the page starts with no entries.
        open(id, true);
        if (QTest::currentTestFailed())
            return;
        // The save case edits the view and clicks Save Changes; the add case picks the Halo row,
        // ticks box 3 and clicks Add.
        if (save) {
            typeAtEndOfView("a line");
        } else {
            pickPreset(halo(id));
            tick(3);
        }
        const QString viewBefore = rtbGames->toPlainText();

        click(save ? cmdSaveChanges : cmdAdd);

        QCOMPARE(messages.size(), 1);
        const MessageRequest& shown = messages.first().request;
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(listPath())), qPrintable(shown.text));
        QVERIFY2(shown.text.contains("could not be read when Kestrova started"),
                 qPrintable(shown.text));
        QVERIFY(shown.text.contains("will not be overwritten"));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(rtbGames->toPlainText(), viewBefore);
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 0"));
        QCOMPARE(page->collection().count(), 0);
        QVERIFY(!window->feedback()->isRunning());
        expectRestLook(cmdAdd, AddRest, std::nullopt);
        expectRestLook(cmdSaveChanges, SaveRest, std::nullopt);
        // The unreadable state is released before the list file is read for comparison.
        unreadable.reset();
        QCOMPARE(readBytes(listPath()), readBytes(fixturePath()));
        // Exactly six XBOX* files must be in the data folder, so neither click created a file
        // beside the list.
        QCOMPARE(QDir(DataFolder()).entryList({"XBOX*"}, QDir::Files).size(), 6);
    }

    // The drop-down's own rows, picked by index: a launch title keeps its TAB, a title
    // never released is added like any other.
    void catalogueRowIsAddedAsItStands_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("rowEnd");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("slot");
        // lineEnd is looked for in the raw file bytes, so it includes the CR LF.
        QTest::addColumn<QByteArray>("lineEnd"); // how the entry ends on disk

        // The launch row's trailing TAB stays in the entry, before the note, the condition or the
        // CR LF.
        QTest::newRow("XboxOne: launch title") << ConsoleId::XboxOne << "LAUNCH TITLE\t"
                                               << QString() << 0 << QByteArray("TITLE\t\r\n");
        QTest::newRow("XboxOne: launch title, note and Complete")
            << ConsoleId::XboxOne << "LAUNCH TITLE\t"
            << "mint" << 4 << QByteArray("TITLE\t | mint | * Complete *\r\n");
        QTest::newRow("Xbox360: not released") << ConsoleId::Xbox360 << "(Not released" << QString()
                                               << 0 << QByteArray("(Not released\r\n");
        QTest::newRow("Xbox360: not released, Sealed")
            << ConsoleId::Xbox360 << "(Not released" << QString() << 5
            << QByteArray("(Not released | * Sealed *\r\n");
    }

    void catalogueRowIsAddedAsItStands()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, rowEnd);
        QFETCH(QString, note);
        QFETCH(int, slot);
        QFETCH(QByteArray, lineEnd);

        OPEN_PAGE(id);
        int index = -1;
        // The search takes the first row whose text ends with rowEnd and stops there.
        for (int i = 0; i < cboPreset->count() && index < 0; ++i) {
            if (cboPreset->itemText(i).endsWith(rowEnd))
                index = i;
        }
        // index > 0 also rules out row 0.
        QVERIFY2(index > 0, "no such catalogue row");
        const QString row = cboPreset->itemText(index);
        pickPreset(index);
        QCOMPARE(cboPreset->currentText(), row);
        if (!note.isEmpty())
            retype(txtNotes, note);
        if (slot)
            tick(slot);

        click(cmdAdd);

        // The expected entry is the row, then " | note" when there is a note, then " | " and the
        // box's label when a box is ticked.
        QString entry = row;
        if (!note.isEmpty())
            entry += " | " + note;
        if (slot)
            entry += " | " + ProfileOf(id).conditionLabels[slot - 1].text;
        // The rows used here start with a digit or an early letter: before "• Fable".
        QVERIFY(row.startsWith(QStringLiteral("\u2022 1")) ||
                row.startsWith(QStringLiteral("\u2022 A")));
        const QByteArray bytes = readBytes(listPath());
        QVERIFY2(bytes.contains(lineEnd), bytes.left(200).constData());
        // Both rows sort before the whole fixture, at 0.
        expectCollection(inserted(FixtureSorted, 0, entry));
        QCOMPARE(colouringMismatch(rtbGames), QString());
    }

    void sameGameTwiceGivesTwoLines_data() { testsupport::addConsoleRows(); }

    void sameGameTwiceGivesTwoLines()
    {
        QFETCH(ConsoleId, id);

        OPEN_PAGE(id);
        pickPreset(halo(id));
        // Box 4 appends " | * Complete *", as the expected entry below shows.
        tick(4);
        click(cmdAdd);
        // After one add, the total is four.
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 4"));
        // The boxes are cleared; the drop-down and the note stay for the next add.
        tick(4);
        click(cmdAdd);

        const QString entry = halo(id) + " | * Complete *";
        QStringList sorted = FixtureSorted;
        // On the Xbox page the fixture already holds this very line.
        sorted.insert(2, entry);
        // Two inserts at 2 put two copies of the entry side by side.
        sorted.insert(2, entry);
        expectCollection(sorted);
        QCOMPARE(messages.size(), 0);
        for (int line : {1, 2, 3})
            QCOMPARE(looksOnLine(rtbGames, line, "Complete"), run(u'G', 8));
    }

    void emptyDropDownTextAddsAnEmptyEntryFirst_data() { sameGameTwiceGivesTwoLines_data(); }

    void emptyDropDownTextAddsAnEmptyEntryFirst()
    {
        QFETCH(ConsoleId, id);

        OPEN_PAGE(id);
        // On opening, the drop-down shows a bullet and a blank.
        QCOMPARE(cboPreset->currentText(), QStringLiteral("\u2022 "));
        retype(cboPreset->lineEdit(), QString());

        click(cmdAdd);

        // The empty entry sorts first, so the file starts with a bare CR LF before the fixture's
        // first line.
        expectCollection(inserted(FixtureSorted, 0, QString()));
        QVERIFY(readBytes(listPath()).startsWith("\r\n\x95 Fable"));
        // The drop-down stays empty after the add.
        QCOMPARE(cboPreset->currentText(), QString());
    }

    // One add is one line, whatever the pasted note or title holds.
    void pastedLineBreakBecomesABlank_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>("intoTitle");
        QTest::addColumn<QString>("lineBreak");

        QTest::newRow("Xbox: CR LF in the note") << ConsoleId::Xbox << false << "\r\n";
        QTest::newRow("Xbox360: LF in the note") << ConsoleId::Xbox360 << false << "\n";
        QTest::newRow("XboxOne: CR in the note") << ConsoleId::XboxOne << false << "\r";
        QTest::newRow("Xbox: paragraph separator in the note")
            << ConsoleId::Xbox << false << QString(QChar::ParagraphSeparator);
        QTest::newRow("Xbox360: line separator in the note")
            << ConsoleId::Xbox360 << false << QString(QChar::LineSeparator);
        QTest::newRow("XboxOne: LF in the title") << ConsoleId::XboxOne << true << "\n";
        QTest::newRow("Xbox: CR LF in the title") << ConsoleId::Xbox << true << "\r\n";
    }

    void pastedLineBreakBecomesABlank()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, intoTitle);
        QFETCH(QString, lineBreak);

        OPEN_PAGE(id);
        QLineEdit* target = intoTitle ? cboPreset->lineEdit() : txtNotes;
        click(target);
        // Everything is selected first, so the paste replaces the field's text instead of adding
        // to it.
        selectAll(target);
        paste(target, "first" + lineBreak + "second");
        QVERIFY(!target->text().isEmpty());

        click(cmdAdd);

        // The break becomes one blank. With the note, the title is the default bullet and blank,
        // giving "•  | first second".
        const QString entry =
            intoTitle ? QStringLiteral("first second") : QStringLiteral("\u2022  | first second");
        // "• " with the note sorts before every titled entry; a typed title among them.
        const QStringList sorted = inserted(FixtureSorted, intoTitle ? 2 : 0, entry);
        expectCollection(sorted);
        // Still one entry after the view's text has been saved back.
        click(cmdSaveChanges);
        // Saving the view's text back must still give one entry, so the blank did not turn back
        // into a break.
        expectCollection(sorted);
    }

    // Text Windows-1252 cannot hold: the whole file becomes UTF-8 with a BOM, CR LF.
    void textOutsideWindows1252_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("typedTitle");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("at");

        // The title stays the default bullet and blank, so the note's entry sorts first.
        QTest::newRow("Xbox: typed Greek note")
            << ConsoleId::Xbox << QString() << QStringLiteral("\u03A9mega \u00F1") << false
            << QStringLiteral("\u2022  | \u03A9mega \u00F1") << 0;
        // The typed title sorts after every fixture entry, at 3.
        QTest::newRow("Xbox360: typed Japanese title")
            << ConsoleId::Xbox360 << QStringLiteral("\u65E5\u672C\u306E\u30B2\u30FC\u30E0")
            << QString() << false << QStringLiteral("\u65E5\u672C\u306E\u30B2\u30FC\u30E0") << 3;
        // The emoji lies outside the Basic Multilingual Plane and is pasted, not typed.
        QTest::newRow("XboxOne: pasted emoji note")
            << ConsoleId::XboxOne << QString() << QStringLiteral("pad \U0001F3AE") << true
            << QStringLiteral("\u2022  | pad \U0001F3AE") << 0;
    }

    void textOutsideWindows1252()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, typedTitle);
        QFETCH(QString, note);
        QFETCH(bool, pasted);
        QFETCH(QString, entry);
        QFETCH(int, at);

        OPEN_PAGE(id);
        if (!typedTitle.isEmpty())
            retype(cboPreset->lineEdit(), typedTitle);
        if (pasted) {
            click(txtNotes);
            paste(txtNotes, note);
            QCOMPARE(txtNotes->text(), note);
        } else if (!note.isEmpty()) {
            retype(txtNotes, note);
        }

        click(cmdAdd);

        const QStringList sorted = inserted(FixtureSorted, at, entry);
        // The whole file is rewritten, the fixture's lines included, as UTF-8 with a BOM.
        QCOMPARE(readBytes(listPath()), utf8WithBom(sorted));
        QCOMPARE(page->collection().entries(), sorted);
        QCOMPARE(rtbGames->toPlainText(), viewOf(sorted));
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 4"));
    }

    // 100,000 pasted characters are taken whole.
    void longTextIsKeptWhole_data() { addConsoleFlagRows("intoTitle", "note", "title"); }

    void longTextIsKeptWhole()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, intoTitle);

        OPEN_PAGE(id);
        // Ten characters repeated 10,000 times make 100,000.
        const QString text = QStringLiteral("long text ").repeated(10000);
        QCOMPARE(text.size(), 100000);
        QLineEdit* target = intoTitle ? cboPreset->lineEdit() : txtNotes;
        click(target);
        selectAll(target);
        paste(target, text);
        QCOMPARE(target->text().size(), text.size());
        // Box 1 appends " | Disc Only".
        tick(1);

        click(cmdAdd);

        // With the note, the title is the default bullet and blank; a long typed title sorts at 2
        // instead.
        const QString entry = (intoTitle ? text : "\u2022  | " + text) + " | Disc Only";
        const int at = intoTitle ? 2 : 0;
        // The file and the list hold the entry whole; the view shows so long a line cut
        // with a mark, and keeps the rest for the next save.
        const QStringList sorted = inserted(FixtureSorted, at, entry);
        QCOMPARE(readBytes(listPath()), ansi(sorted));
        QCOMPARE(page->collection().entries(), sorted);
        // The view shows shownForm's cut text, and the entry's block ends with CutMark.
        QCOMPARE(rtbGames->toPlainText(), shown::shownForm(viewOf(sorted)).text);
        QVERIFY(rtbGames->document()->findBlockByNumber(at).text().endsWith(QChar(shown::CutMark)));
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(sorted.size()));
        // Saving from the view still writes the entry whole, not its cut form.
        click(cmdSaveChanges);
        QCOMPARE(readBytes(listPath()), ansi(sorted));
    }

    // Ctrl+Z right after an add has nothing of the add to take back.
    void undoAfterAddKeepsTextAndColours_data() { sameGameTwiceGivesTwoLines_data(); }

    void undoAfterAddKeepsTextAndColours()
    {
        QFETCH(ConsoleId, id);

        OPEN_PAGE(id);
        // An edit before the add, which the add's reload discards once the user says so.
        typeAtEndOfView("typed");
        pickPreset(halo(id));
        tick(5);
        click(cmdAdd);
        // The edit made before the add raised exactly one unsaved-changes question.
        QCOMPARE(unsavedQuestions.size(), 1);
        const QString text = rtbGames->toPlainText();
        // looks turns every character of the view into its letter, so the colours are compared as
        // one string.
        const QString shown = looks(rtbGames, 0, int(text.size()));
        QCOMPARE(colouringMismatch(rtbGames), QString());

        click(rtbGames);
        // Two presses of Ctrl+Z must change neither the text nor the colours.
        QTest::keyClick(rtbGames, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(rtbGames, Qt::Key_Z, Qt::ControlModifier);

        QCOMPARE(rtbGames->toPlainText(), text);
        QCOMPARE(looks(rtbGames, 0, int(text.size())), shown);
        // The Sealed entry's orange run is among the kept looks.
        QVERIFY(shown.contains(run(u'O', 6)));
    }

    // An add that cannot write its file says which file and why, and changes nothing.
    void failedWriteChangesNothing_data() { addBreakageRows(); }

    void failedWriteChangesNothing()
    {
        QFETCH(ConsoleId, id);
        QFETCH(Breakage, how);
        QFETCH(QString, reason);

        OPEN_PAGE(id);
        typeAtEndOfView("unsaved line");
        pickPreset(halo(id));
        retype(txtNotes, QStringLiteral("n"));
        tick(2);
        // The list file is broken only after the edits, so they are part of what must survive.
        breakListFile(how);
        const Snapshot before = snapshot();
        const QByteArray bytesBefore = readBytes(listPath());

        // clickWhileBroken clicks while the row's breakage is in force.
        clickWhileBroken(cmdAdd, how);

        // Nothing written, and never a cut-off file.
        QCOMPARE(readBytes(listPath()), bytesBefore);
        // The message must name the file and the reason, as expectWriteFailureMessage checks.
        expectWriteFailureMessage(reason);
        expectRestLook(cmdAdd, AddRest, std::nullopt);
        expectUnchanged(before);
        // The unsaved view line, box 2 (index 1) and the note all survive the failed add.
        QVERIFY(rtbGames->toPlainText().endsWith("unsaved line"));
        QVERIFY(chkCondition[1]->isChecked());
        QCOMPARE(txtNotes->text(), QStringLiteral("n"));
    }
};

KESTROVA_GUI_TEST_MAIN(TestAdd)
#include "tst_addsave_add.moc"

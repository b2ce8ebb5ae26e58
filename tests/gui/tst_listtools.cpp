// The collector's list tools as the user meets them on a console page: the question before
// a second copy, "Remove From Collection" in the games view's menu, and Import… on the
// Resources tab with its preview.

#include "app/console/ConditionDialog.h"
#include "app/console/ImportDialog.h"
#include "catalogue/Catalogue.h"
#include "core/TextCodec.h"
#include "tests/gui/AddSaveHarness.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

using namespace addsave;

namespace {

// The catalogue row for this game as the picker lists it. Its collection line with " | * Complete
// *" is FixtureSorted[1] and the first line of the view.
const QString Halo2 = QStringLiteral("\u2022 Halo 2 | November 9, 2004");

} // namespace

class TestListTools : public Harness
{
    Q_OBJECT

    void expectCollection(const QStringList& sorted)
    {
        // One call checks that the file bytes, the page's collection, the view text and the total
        // all agree on the same sorted lines.
        QCOMPARE(readBytes(listPath()), ansi(sorted));
        QCOMPARE(page->collection().entries(), sorted);
        QCOMPARE(rtbGames->toPlainText(), viewOf(sorted));
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(sorted.size()));
    }

    // Right-clicks the games view on the line and returns the menu that opened.
    QMenu* openMenuOnLine(int line)
    {
        // Takes the centre of the caret rectangle at the start of that line, in viewport
        // coordinates, so the event hits that line.
        QTextCursor cursor(rtbGames->document()->findBlockByNumber(line));
        const QPoint at = rtbGames->cursorRect(cursor).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                rtbGames->viewport()->mapToGlobal(at));
        // sendEvent is synchronous. A menu is found right after it only if the view shows it as a
        // popup rather than through a blocking exec; otherwise the cast gives null.
        QApplication::sendEvent(rtbGames->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu;
    }

    // Chooses "Remove From Collection" on the line; false when the menu or item is missing.
    bool removeLine(int line)
    {
        QMenu* menu = openMenuOnLine(line);
        if (!menu)
            return false;
        auto* remove = menu->findChild<QAction*>(QStringLiteral("mnuRemoveFromCollection"));
        if (!remove || !remove->isEnabled())
            return false;
        remove->trigger();
        // The menu is closed so a later activePopupWidget lookup cannot find this one again.
        menu->close();
        return true;
    }

    // Opens the context menu of the widget at the point and chooses the named item.
    bool chooseFromMenu(QWidget* on, QPoint at, const char* item)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
        QApplication::sendEvent(on, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
        // A disabled item counts as missing. The menu is closed in both cases.
        const bool found = action && action->isEnabled();
        if (found)
            action->trigger();
        menu->close();
        return found;
    }

    QString wishlistPath() const { return DataFolder() + ProfileOf(console).wishlistFile; }

    template <class W> W* find(const char* name) const
    {
        return page->findChild<W*>(QString::fromLatin1(name));
    }

    // Puts the picked catalogue row on the wishlist through the game field's menu.
    void wishFromPicker(const QString& row)
    {
        pickPreset(row);
        // The point 4,4 lies just inside the top-left of the game field's line edit.
        QVERIFY(chooseFromMenu(cboPreset->lineEdit(), {4, 4}, "mnuAddToWishlist"));
    }

    // Answers the preview dialog of the next import as the function says, once it shows.
    void answerPreview(std::function<void(ImportDialog*)> answer)
    {
        // The zero timer is queued before the click that opens the dialog. It fires inside the
        // dialog's own event loop, while the dialog is the active modal widget.
        QTimer::singleShot(0, this, [this, answer] {
            auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                // QFAIL inside the lambda only leaves the lambda, hence the explicit return.
                QFAIL("no preview dialog");
                return;
            }
            answer(dialog);
        });
    }

    QString writeCsv(const QTemporaryDir& dir, const QByteArray& bytes)
    {
        const QString path = dir.path() + QStringLiteral("/games.csv");
        QFile file(path);
        // An empty path signals a failed or short write; callers check for it with QVERIFY.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    void clickImport(const QString& path)
    {
        // The handler hands back the path as if the user chose it. It is cleared after the click
        // so no later test reuses it.
        testsupport::testDesktop().setOpenFileHandler(
            [path](QWidget*, const OpenFileRequest&) { return path; });
        auto* cmdImport = page->findChild<QPushButton*>(QStringLiteral("cmdImport"));
        QVERIFY(cmdImport);
        QCOMPARE(cmdImport->text(), QStringLiteral("Import\u2026"));
        auto* tabEdit = page->findChild<QTabWidget*>(QStringLiteral("tabEdit"));
        // The import button sits on the second tab of tabEdit and is only visible while that tab
        // is current.
        tabEdit->setCurrentIndex(1);
        QVERIFY(cmdImport->isVisible());
        click(cmdImport);
        testsupport::testDesktop().setOpenFileHandler({});
    }

private Q_SLOTS:
    // A catalogue game already in the list: asked, and added only on Yes.
    void duplicateIsAsked_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes adds another copy") << true;
        QTest::newRow("No changes nothing") << false;
    }
    void duplicateIsAsked()
    {
        QFETCH(bool, yes);
        OPEN_PAGE(ConsoleId::Xbox);
        // The harness gives this answer to the duplicate question and records the question's text
        // in duplicateQuestions.
        duplicateAnswer = yes ? QMessageBox::Yes : QMessageBox::No;
        pickPreset(Halo2);
        tick(1);
        // Kept to prove that a No leaves the file byte for byte as it was.
        const QByteArray before = readBytes(listPath());

        click(cmdAdd);

        // The question names the existing copy's condition, Complete, so the user sees which copy
        // is already owned.
        QCOMPARE(duplicateQuestions,
                 QStringList{"You already have Halo 2 in your XBOX list (* Complete *). Add "
                             "another copy?"});
        QCOMPARE(messages.size(), 0);
        if (yes) {
            // The new "Disc Only" copy is inserted at sorted index 2, right after the existing
            // Halo 2 line; the line that stood there moves to index 3.
            expectCollection(inserted(FixtureSorted, 2, Halo2 + " | Disc Only"));
        } else {
            QCOMPARE(readBytes(listPath()), before);
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
            QCOMPARE(cmdAdd->text(), AddRest);
            // The box stays ticked for another try.
            QVERIFY(chkCondition[0]->isChecked());
        }
    }

    // Typed text is never asked about, even the text of a line already there.
    void typedTextIsNotAsked()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        // "zeta custom game" is already the fixture's third line, as the table test shows. Even
        // so, typed text raises no question, and the new copy lands at index 2.
        retype(cboPreset->lineEdit(), QStringLiteral("zeta custom game"));
        tick(1);
        click(cmdAdd);
        QCOMPARE(duplicateQuestions, QStringList());
        expectCollection(
            inserted(FixtureSorted, 2, QStringLiteral("zeta custom game | Disc Only")));
    }

    // The view's menu keeps its edit items and offers the removal, which asks first.
    void removeFromCollection_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>("ok");
        // Two rows per console, named like "<key>: OK" and "<key>: Cancel".
        for (ConsoleId id : AllConsoles) {
            QTest::addRow("%s: OK", qPrintable(consoleKey(id))) << id << true;
            QTest::addRow("%s: Cancel", qPrintable(consoleKey(id))) << id << false;
        }
    }
    void removeFromCollection()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, ok);
        OPEN_PAGE(id);
        // The fixture's own order: Halo 2 is the first line of the view.
        QMenu* menu = openMenuOnLine(0);
        QVERIFY(menu);
        QStringList items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                items << a->text().section(u'\t', 0, 0).remove(u'&');
        QVERIFY2(items.contains(QStringLiteral("Copy")), qPrintable(items.join(u',')));
        QVERIFY2(items.contains(QStringLiteral("Paste")), qPrintable(items.join(u',')));
        QCOMPARE(items.last(), QStringLiteral("Remove From Collection"));
        menu->close();

        // Each message is recorded and answered with the row's choice. OK confirms the removal;
        // Cancel refuses it.
        testsupport::testDesktop().setMessageHandler(
            [this, ok](QWidget*, const MessageRequest& request) {
                messages.append({request, {}, std::nullopt, false});
                return ok ? QMessageBox::Ok : QMessageBox::Cancel;
            });
        const QByteArray before = readBytes(listPath());
        QVERIFY(removeLine(0));

        QCOMPARE(messages.size(), 1);
        const MessageRequest& asked = messages.first().request;
        // The question names the page caption and the whole line being removed, condition
        // included.
        QCOMPARE(asked.text, QStringLiteral("Remove this line from your %1 list?\n\n%2")
                                 .arg(ProfileOf(id).pageCaption, Halo2 + " | * Complete *"));
        QCOMPARE(asked.icon, QMessageBox::Warning);
        QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        if (ok) {
            expectCollection({FixtureSorted[0], FixtureSorted[2]});
            // An empty result means the view's colours still match its text after the removal.
            QCOMPARE(colouringMismatch(rtbGames), QString());
            QVERIFY(window->feedback()->isRunning());
        } else {
            QCOMPARE(readBytes(listPath()), before);
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
        }
    }

    // Unsaved hand edits are asked about first, as on closing; dropped, the line still goes.
    void removeWithUnsavedEdits()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        typeAtEndOfView(QStringLiteral("typed, not saved"));
        // The unsaved-changes question is kept apart from messages. That is why messages holds
        // only the removal question here.
        QVERIFY(removeLine(2)); // "• Fable | September 14, 2004"
        QCOMPARE(unsavedQuestions.size(), 1);
        QVERIFY(unsavedQuestions.first().startsWith(QStringLiteral(
            "These lists have changes that are not saved yet:\n\nXBOX: Your Games")));
        QVERIFY(unsavedQuestions.first().contains(QStringLiteral("Save them before the removal?")));
        QCOMPARE(messages.size(), 1); // the removal's own question
        // Fable, FixtureSorted[0], is gone, and the typed text is not in the file, so the edit was
        // dropped rather than saved.
        expectCollection({FixtureSorted[1], FixtureSorted[2]});
    }

    // An empty line offers no removal.
    void emptyLineOffersNoRemoval()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        // Adding a newline leaves an empty fourth line, index 3, under the three fixture lines.
        typeAtEndOfView(QStringLiteral("\n"));
        QMenu* menu = openMenuOnLine(3);
        QVERIFY(menu);
        auto* remove = menu->findChild<QAction*>(QStringLiteral("mnuRemoveFromCollection"));
        QVERIFY(remove);
        QVERIFY(!remove->isEnabled());
        menu->close();
    }

    // A CSV file: the preview says what it holds, and Import writes the list once.
    void importThroughThePreview_data()
    {
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("duplicates skipped")
            << false
            << QStringList{"\u2022 Another Game | 2005", FixtureSorted[0], FixtureSorted[1],
                           FixtureSorted[2]};
        QTest::newRow("duplicates imported")
            << true
            << QStringList{"\u2022 Another Game | 2005", FixtureSorted[0], FixtureSorted[1],
                           Halo2 + " | Disc Only", FixtureSorted[2]};
    }
    void importThroughThePreview()
    {
        QFETCH(bool, duplicates);
        QFETCH(QStringList, sorted);
        OPEN_PAGE(ConsoleId::Xbox);
        QTemporaryDir dir;
        const QString path = writeCsv(dir, "Title,Release Date,Condition\r\n"
                                           "halo 2,,Disc Only\r\n"
                                           "Another Game,2005,\r\n"
                                           "\"broken\r\n");
        QVERIFY(!path.isEmpty());
        QString summary;
        // The answer is queued before the click. summary is captured by reference and filled while
        // the dialog is open.
        answerPreview([&](ImportDialog* dialog) {
            if (duplicates)
                dialog->chkImportDuplicates->click();
            summary = dialog->lblImportSummary->text();
            dialog->cmdImportNow->click();
        });
        clickImport(path);
        // Skipped duplicates leave only the new entry, "1 game"; imported ones add the second Halo
        // 2 copy as well, "2 games".
        QCOMPARE(
            summary,
            QStringLiteral("1 row matches a catalogue game\n1 row is a new text entry\n"
                           "1 row is already in your list (%1)\n"
                           "1 row cannot be read (skipped): line 4\n"
                           "%2 will be added to your XBOX list.")
                .arg(duplicates ? "imported again" : "skipped", duplicates ? "2 games" : "1 game"));
        QCOMPARE(messages.size(), 0);
        // The new entry gets the bullet and its year, and sorts first.
        expectCollection(sorted);
    }

    void cancelledPreviewChangesNothing()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        QTemporaryDir dir;
        const QString path = writeCsv(dir, "Game\r\nNew One\r\n");
        const QByteArray before = readBytes(listPath());
        // Rejecting the preview must leave the file, the total and the messages untouched.
        answerPreview([](ImportDialog* dialog) { dialog->reject(); });
        clickImport(path);
        QCOMPARE(readBytes(listPath()), before);
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
        QCOMPARE(messages.size(), 0);
    }

    // A file that cannot be imported: a message naming it and why; nothing changes.
    void badFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no title column") << QByteArray("Price\r\n5\r\n") << "names no column";
        QTest::newRow("not a CSV file")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "not a CSV text file";
        QTest::newRow("no rows") << QByteArray("Title\r\n") << "holds no games";
    }
    void badFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        OPEN_PAGE(ConsoleId::Xbox);
        QTemporaryDir dir;
        const QString path = writeCsv(dir, bytes);
        const QByteArray before = readBytes(listPath());
        clickImport(path);
        QCOMPARE(messages.size(), 1);
        const MessageRequest& shown = messages.first().request;
        // The message shows the path with native separators, so the test converts before
        // searching.
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(path)), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(readBytes(listPath()), before);
    }

    // "Add To Wishlist" from the game field: the file, the tab and a word to the user; a
    // second time the game is not added again.
    void addToWishlistFromPicker()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        wishFromPicker(Halo2);
        // The file holds the row in its byte encoding, ending in CRLF. The wishlist widget shows
        // the same row as Halo2.
        QCOMPARE(readBytes(wishlistPath()), QByteArray("\x95 Halo 2 | November 9, 2004\r\n"));
        auto* list = find<QListWidget>("lstWishlist");
        QVERIFY(list);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), Halo2);
        QCOMPARE(find<QLabel>("lblWishlistCount")->text(), QStringLiteral("1 game wanted"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].request.text, QStringLiteral("Halo 2 is now on your XBOX wishlist."));

        // A second wish for the same game only raises a message; the file stays as it was.
        wishFromPicker(Halo2);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[1].request.text,
                 QStringLiteral("Halo 2 is already on your XBOX wishlist."));
        QCOMPARE(readBytes(wishlistPath()), QByteArray("\x95 Halo 2 | November 9, 2004\r\n"));
        // The games list is as it was.
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 3"));
    }

    // "Add To Wishlist" on a game of the stats tab's list of games not owned.
    void addToWishlistFromStats()
    {
        OPEN_PAGE(ConsoleId::Xbox360);
        auto* notOwned = find<QListWidget>("lstNotOwned");
        QVERIFY(notOwned);
        guitest::bringToFront(notOwned);
        // QTRY because the not-owned list may be filled after the page opens.
        QTRY_VERIFY(notOwned->count() > 0);
        const QString row = notOwned->item(0)->text();
        const QPoint at = notOwned->visualItemRect(notOwned->item(0)).center();
        QVERIFY(chooseFromMenu(notOwned->viewport(), at, "mnuAddToWishlist"));
        const QString wished = textcodec::decode(readBytes(wishlistPath()));
        QVERIFY2(wished.endsWith(QStringLiteral("\r\n")), qPrintable(wished));
        // The trailing CRLF is cut off before the wished line is compared with the row the list
        // showed.
        QCOMPARE(shownRowText(wished.chopped(2)), row);
        QCOMPARE(find<QListWidget>("lstWishlist")->count(), 1);
    }

    // "I Bought It" asks for the condition, then moves the game to the collection.
    void boughtIt()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        wishFromPicker(QStringLiteral("\u2022 Fable | September 14, 2004"));
        auto* list = find<QListWidget>("lstWishlist");
        guitest::bringToFront(list);
        list->setCurrentRow(0);
        QString asked;
        // Queued before the click, this answers the condition dialog from inside its own event
        // loop. The third option gives "Disc & Case" on the collection line.
        QTimer::singleShot(0, this, [&asked] {
            auto* dialog = qobject_cast<ConditionDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QFAIL("no condition dialog");
                return;
            }
            asked = dialog->findChild<QLabel*>(QStringLiteral("lblConditionQuestion"))->text();
            dialog->optCondition[2]->click();
            dialog->accept();
        });
        click(find<QPushButton>("cmdBoughtIt"));
        QCOMPARE(asked, QStringLiteral("In which condition did you buy it?\n\n\u2022 Fable | "
                                       "September 14, 2004"));
        // Moving the game to the collection empties both the wishlist file and its widget.
        QCOMPARE(readBytes(wishlistPath()), QByteArray());
        QCOMPARE(list->count(), 0);
        // Fable sorts before the fixture's second line, so it lands at index 1.
        expectCollection({FixtureSorted[0], "\u2022 Fable | September 14, 2004 | Disc & Case",
                          FixtureSorted[1], FixtureSorted[2]});
    }

    void removeFromWishlist()
    {
        OPEN_PAGE(ConsoleId::XboxOne);
        pickPreset(1);
        // The row is read back from the picker, so the expected text needs no hard-coded game.
        const QString row = cboPreset->currentText();
        QVERIFY(chooseFromMenu(cboPreset->lineEdit(), {4, 4}, "mnuAddToWishlist"));
        auto* list = find<QListWidget>("lstWishlist");
        guitest::bringToFront(list);
        const QPoint at = list->visualItemRect(list->item(0)).center();
        QVERIFY(chooseFromMenu(list->viewport(), at, "mnuRemoveFromWishlist"));
        // The first message is the notice of the wish; the second is the removal question.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[1].request.text,
                 QStringLiteral("Remove this game from your XBOX ONE wishlist?\n\n") + row);
        QCOMPARE(readBytes(wishlistPath()), QByteArray());
        QCOMPARE(list->count(), 0);
    }

    // The list as a table: sorted by a header click (dates as dates), narrowed by words and
    // condition; a double-click shows the line in the games view.
    void table()
    {
        OPEN_PAGE(ConsoleId::Xbox);
        auto* view = find<QTableView>("tblGames");
        QVERIFY(view);
        guitest::bringToFront(view);
        // Reads one column of the model, row by row, as shown after any sort or filter.
        const auto column = [view](int c) {
            QStringList out;
            for (int r = 0; r < view->model()->rowCount(); ++r)
                out << view->model()->index(r, c).data().toString();
            return out;
        };
        QCOMPARE(column(0), (QStringList{"Fable", "Halo 2", "zeta custom game"}));
        QHeaderView* header = view->horizontalHeader();
        // Clicks 5 pixels into section 1, the date header, to sort by it.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        // Sorted as dates, September 14 comes before November 9 and the empty date comes last.
        // Sorted as text, "November" would come first.
        QCOMPARE(column(1), (QStringList{"September 14, 2004", "November 9, 2004", ""}));
        QCOMPARE(column(3), (QStringList{"", "* Complete *", "Disc Only"}));

        // The filter ignores case: "CUSTOM" finds "zeta custom game", and the count shows 1 of 3.
        retype(find<QLineEdit>("txtTableFilter"), QStringLiteral("CUSTOM"));
        QCOMPARE(column(0), QStringList{"zeta custom game"});
        QCOMPARE(find<QLabel>("lblTableCount")->text(), QStringLiteral("1 of 3 games"));
        retype(find<QLineEdit>("txtTableFilter"), QString());
        auto* condition = find<QComboBox>("cboTableCondition");
        condition->setCurrentIndex(condition->findText(QStringLiteral("* Complete *")));
        QCOMPARE(column(0), QStringList{"Halo 2"});

        // A new add shows in the table.
        condition->setCurrentIndex(0);
        retype(cboPreset->lineEdit(), QStringLiteral("a typed game"));
        click(cmdAdd);
        guitest::bringToFront(view);
        // Four rows confirm that the add reached the table and that both filters are off.
        QCOMPARE(view->model()->rowCount(), 4);

        // The Halo 2 row is looked up again because the sort and the add move rows.
        const QModelIndex halo = view->model()->index(column(0).indexOf("Halo 2"), 0);
        const QPoint at = view->visualRect(halo).center();
        // A double-click, as a mouse sends it: a press and release, then the second press.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(rtbGames->isVisible());
        // QTRY waits until the games view is shown; the selection must then be the Halo 2 line,
        // FixtureSorted[1].
        QCOMPARE(rtbGames->textCursor().selectedText(), FixtureSorted[1]);
    }
};

KESTROVA_GUI_TEST_MAIN(TestListTools)
#include "tst_listtools.moc"

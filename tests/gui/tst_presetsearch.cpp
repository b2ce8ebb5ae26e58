// Finding a game by typing words into the game picker, through the real widgets on each
// console page with the shipped catalogues.

#include "core/AppFolder.h"
#include "tests/gui/AddSaveHarness.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QWheelEvent>

using namespace addsave;

namespace {

QImage shownPicture(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The text of each line of a list file, the bytes as they are.
QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Opens the console's page (TestPresetSearch::openPage) and ends the test function when that
// failed.
#define OPEN_SEARCH_PAGE(id)                                                                       \
    do {                                                                                           \
        openPage(id);                                                                              \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

class TestPresetSearch : public Harness
{
    Q_OBJECT

    QLabel* picBoxArt = nullptr;
    // Where key presses go. None: where the keyboard sends them, to the focused control of
    // the active window (or to an open pop-up that holds the keyboard). A test may hand them
    // to the picker's line edit itself instead, as the other tests of the picker do.
    QWidget* keysTo = nullptr;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keysTo, key, modifiers);
    }

    // Types the text key by key; characters without a key of their own arrive as text, the
    // way an input method delivers them.
    void typeKeys(const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                QTest::keyClick(keysTo, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, keysTo, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    QLineEdit* field() const { return cboPreset->lineEdit(); }

    // A click as the window system delivers it: to the window under the pointer, which
    // passes it to the control there (or to an open pop-up that holds the mouse).
    static void clickAt(QWidget* target, QPoint at = {})
    {
        if (at.isNull())
            at = target->rect().center();
        QWidget* window = target->window();
        QVERIFY(window->windowHandle());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, at));
    }

    QListView* suggestions() const
    {
        return cboPreset->findChild<QListView*>(QStringLiteral("lstSuggestions"));
    }

    // The rows the suggestions show, top first; none while they are closed.
    QStringList shownRows() const
    {
        QListView* list = suggestions();
        QStringList rows;
        if (!list || !list->isVisible())
            return rows;
        for (int k = 0; k < list->model()->rowCount(); ++k)
            rows << list->model()->index(k, 0).data().toString();
        return rows;
    }

    void openPage(ConsoleId id)
    {
        keysTo = nullptr;
        open(id);
        if (QTest::currentTestFailed())
            return;
        picBoxArt = page->findChild<QLabel*>(QStringLiteral("picBoxArt"));
        QVERIFY(picBoxArt);
        QVERIFY(suggestions());
        QVERIFY(!suggestions()->isVisible());
        QCOMPARE(suggestions()->accessibleName(), QStringLiteral("Suggestions"));
    }

    // A user clicks into the field, selects what it holds and types over it.
    void typeIntoField(const QString& text)
    {
        clickAt(field());
        QVERIFY(field()->hasFocus());
        press(Qt::Key_A, Qt::ControlModifier);
        typeKeys(text);
        QCOMPARE(field()->text(), text);
    }

    // A cover of one colour for the catalogue row, in the user's box-art folder, where it
    // is found before the shipped one.
    void putCover(int position, QColor colour)
    {
        const QString name = page->catalogue()[std::size_t(position)].boxArt;
        QVERIFY2(!name.isEmpty(), "the row has a picture name");
        const QString folder =
            QDir(DataFolder()).filePath(page->profile().boxArtFolder.mid(1)); // without '/'
        QVERIFY(QDir().mkpath(folder));
        QImage cover(40, 50, QImage::Format_RGB32);
        cover.fill(colour);
        QVERIFY(cover.save(QDir(folder).filePath(name)));
    }

    // The catalogue position of a row as the suggestions show it.
    int positionOf(const QString& shownRow) const
    {
        for (int k = 0; k < cboPreset->count(); ++k) {
            if (QStringView(cboPreset->itemText(k)).trimmed() == shownRow)
                return k;
        }
        return -1;
    }

    // The typed text was left alone: no row selected, no picture changed, nothing added to
    // the picker.
    void expectNoChoice(const QString& typed, qint64 pictureBefore, int countBefore)
    {
        QCOMPARE(field()->text(), typed);
        QCOMPARE(cboPreset->currentIndex(), -1);
        QCOMPARE(picBoxArt->pixmap().cacheKey(), pictureBefore);
        QCOMPARE(cboPreset->count(), countBefore);
    }

private Q_SLOTS:
    // The rows whose titles hold every typed word, whatever the case, order, accents,
    // bullet and punctuation; titles that start with the words first.
    void suggestsTheMatchingRows_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");

        const QStringList halo2{QStringLiteral("\u2022 Halo 2 | November 9, 2004")};
        QTest::newRow("Xbox: lower case") << ConsoleId::Xbox << "halo 2" << halo2;
        QTest::newRow("Xbox: upper case") << ConsoleId::Xbox << "HALO 2" << halo2;
        QTest::newRow("Xbox: words in any order") << ConsoleId::Xbox << "2 halo" << halo2;
        QTest::newRow("Xbox: bullet typed") << ConsoleId::Xbox << "\u2022 Halo 2" << halo2;
        QTest::newRow("Xbox: one word, both titles")
            << ConsoleId::Xbox << "Halo"
            << QStringList{"\u2022 Halo | November 15, 2001", "\u2022 Halo 2 | November 9, 2004"};
        QTest::newRow("Xbox: accent typed")
            << ConsoleId::Xbox << "F\u00c1BLE lost"
            << QStringList{"\u2022 Fable: The Lost Chapters | October 18, 2005"};
        QTest::newRow("Xbox: hyphen typed") << ConsoleId::Xbox << "spider-man 2"
                                            << QStringList{"\u2022 Spider-Man 2 | June 29, 2004"};
        QTest::newRow("Xbox360: titles that start with it, in catalogue order")
            << ConsoleId::Xbox360 << "halo"
            << QStringList{"\u2022 Halo 3 | September 25, 2007",
                           "\u2022 Halo 3: ODST | September 22, 2009",
                           "\u2022 Halo 4 | November 6, 2012",
                           "\u2022 Halo Wars | March 3, 2009",
                           "\u2022 Halo: Combat Evolved Anniversary | November 15, 2011",
                           "\u2022 Halo: Reach | September 14, 2010"};
        QTest::newRow("Xbox360: colon left out, words swapped")
            << ConsoleId::Xbox360 << "reach HALO"
            << QStringList{"\u2022 Halo: Reach | September 14, 2010"};
        QTest::newRow("Xbox360: starts with it before holds it")
            << ConsoleId::Xbox360 << "spiderman"
            << QStringList{"\u2022 Spider-Man 3 | May 4, 2007",
                           "\u2022 Spider-Man: Edge of Time | October 4, 2011",
                           "\u2022 Spider-Man: Friend or Foe | October 2, 2007",
                           "\u2022 Spider-Man: Shattered Dimensions | September 7, 2010",
                           "\u2022 Spider-Man: Web of Shadows | October 21, 2008",
                           "\u2022 The Amazing Spider-Man | June 26, 2012",
                           "\u2022 The Amazing Spider-Man 2 | April 29, 2014"};
        QTest::newRow("XboxOne: launch title shown without its TAB")
            << ConsoleId::XboxOne << "assassin's creed iv"
            << QStringList{
                   "\u2022 Assassin's Creed IV: Black Flag | November 22, 2013 - LAUNCH TITLE"};
        QTest::newRow("XboxOne: two words, three titles")
            << ConsoleId::XboxOne << "for SPEED"
            << QStringList{"\u2022 Need for Speed | November 3, 2015",
                           "\u2022 Need for Speed Payback | November 10, 2017",
                           "\u2022 Need for Speed Rivals | November 22, 2013 - LAUNCH TITLE"};
        // Nothing to look for, or nothing found: no list.
        QTest::newRow("Xbox: no title holds it") << ConsoleId::Xbox << "zzz" << QStringList{};
        QTest::newRow("Xbox360: one word missing")
            << ConsoleId::Xbox360 << "halo zzz" << QStringList{};
        QTest::newRow("XboxOne: the start text")
            << ConsoleId::XboxOne << "\u2022 " << QStringList{};
        QTest::newRow("XboxOne: punctuation only") << ConsoleId::XboxOne << ":-'" << QStringList{};
        QTest::newRow("XboxOne: the date is not the title")
            << ConsoleId::XboxOne << "november" << QStringList{};
    }

    void suggestsTheMatchingRows()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);

        OPEN_SEARCH_PAGE(id);
        const int count = cboPreset->count();
        typeIntoField(typed);

        QCOMPARE(shownRows(), rows);
        QCOMPARE(suggestions()->isVisible(), !rows.isEmpty());
        // Listing chose nothing, and focus stayed in the field.
        QCOMPARE(field()->text(), typed);
        QCOMPARE(cboPreset->currentIndex(), -1);
        QCOMPARE(cboPreset->count(), count);
        QVERIFY(field()->hasFocus());
        if (!rows.isEmpty()) {
            QVERIFY(suggestions()->currentIndex().row() < 0); // nothing highlighted yet
            // Shown under the field, as wide as the picker at least; pulled onto the screen
            // where the window reaches past its edge.
            const QRect picker(cboPreset->mapToGlobal(QPoint(0, 0)), cboPreset->size());
            const QRect list = suggestions()->geometry();
            const QRect screen = cboPreset->screen()->availableGeometry();
            QCOMPARE(list.left(), std::max(picker.left(), screen.left()));
            QCOMPARE(list.top(), picker.bottom());
            QVERIFY(list.width() >= picker.width());
        }
    }

    // When more rows match than are shown: the fifteen best, titles that start with the
    // word first.
    void showsTheBestFifteen()
    {
        OPEN_SEARCH_PAGE(ConsoleId::Xbox360);
        typeIntoField(QStringLiteral("man"));
        const QStringList rows = shownRows();
        QCOMPARE(rows.size(), 15);
        QVERIFY(rows[0].startsWith(QStringLiteral("\u2022 Man Vs. Wild")));
        // The rest in catalogue order, every title holding the word.
        int last = positionOf(rows[1]);
        QVERIFY(last > 0);
        QVERIFY(last < positionOf(rows[0]));
        for (qsizetype k = 2; k < rows.size(); ++k) {
            const int at = positionOf(rows[k]);
            QVERIFY2(at > last, qPrintable(rows[k]));
            const QString title = rows[k].section(QStringLiteral(" | "), 0, 0);
            QVERIFY2(QString(title)
                         .remove(QRegularExpression(QStringLiteral("[^A-Za-z]")))
                         .contains(u"man", Qt::CaseInsensitive),
                     qPrintable(rows[k]));
            last = at;
        }
    }

    // The list follows each keystroke while it is open: keys keep going to the field, focus
    // stays there, and a text the program sets brings up nothing.
    void followsEveryKeystroke_data()
    {
        QTest::addColumn<ConsoleId>("id");
        for (ConsoleId c : AllConsoles)
            QTest::newRow(qPrintable(consoleKey(c))) << c;
    }

    void followsEveryKeystroke()
    {
        QFETCH(ConsoleId, id);
        OPEN_SEARCH_PAGE(id);
        typeIntoField(QStringLiteral("h"));
        QVERIFY(suggestions()->isVisible());
        const QStringList afterH = shownRows();
        QCOMPARE(afterH.size(), 15);

        typeKeys(QStringLiteral("alo"));
        QCOMPARE(field()->text(), QStringLiteral("halo"));
        QVERIFY(field()->hasFocus());
        const QStringList afterHalo = shownRows();
        QVERIFY(!afterHalo.isEmpty());
        QVERIFY(afterHalo != afterH);
        for (const QString& row : afterHalo)
            QVERIFY2(row.startsWith(QStringLiteral("\u2022 Halo")), qPrintable(row));

        typeKeys(QStringLiteral(" zz"));
        QCOMPARE(field()->text(), QStringLiteral("halo zz"));
        QVERIFY(!suggestions()->isVisible());

        press(Qt::Key_Backspace);
        press(Qt::Key_Backspace);
        press(Qt::Key_Backspace);
        QCOMPARE(field()->text(), QStringLiteral("halo"));
        QCOMPARE(shownRows(), afterHalo);

        // Emptied: nothing to look for.
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        QCOMPARE(field()->text(), QString());
        QVERIFY(!suggestions()->isVisible());

        // The program's own changes of the text list nothing.
        cboPreset->setEditText(QStringLiteral("halo"));
        QVERIFY(!suggestions()->isVisible());
        const int picked = positionOf(afterHalo[0]);
        pickPreset(picked);
        QVERIFY(!suggestions()->isVisible());
        // The offscreen platform leaves the closed drop-down's window the active one.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // A row picked with the mouse wheel over the picker closes the list.
        typeIntoField(QStringLiteral("halo"));
        QVERIFY(suggestions()->isVisible());
        const QPointF inside(cboPreset->width() / 2.0, cboPreset->height() / 2.0);
        QWheelEvent wheel(inside, cboPreset->mapToGlobal(inside), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cboPreset, &wheel);
        QCOMPARE(cboPreset->currentIndex(), picked + 1);
        QCOMPARE(field()->text(), cboPreset->itemText(picked + 1));
        QVERIFY(!suggestions()->isVisible());
    }

    // Arrows move in the list without touching the field; Enter or a click chooses the row
    // as the drop-down would: the field holds the row's text and its cover shows.
    void choosesLikeTheDropDown_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");    // among the suggestions, top is 0
        QTest::addColumn<bool>("click"); // else arrows and Enter
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("toField"); // keys handed to the line edit itself

        QTest::newRow("Xbox: Down, Down, Enter") << ConsoleId::Xbox << "halo" << 1 << false
                                                 << "\u2022 Halo 2 | November 9, 2004" << false;
        QTest::newRow("Xbox360: Down, Down, Enter")
            << ConsoleId::Xbox360 << "halo" << 1 << false
            << "\u2022 Halo 3: ODST | September 22, 2009" << false;
        QTest::newRow("XboxOne: Down, Down, Enter")
            << ConsoleId::XboxOne << "call of duty" << 1 << false
            << "\u2022 Call of Duty: Black Ops 3 | November 6, 2015" << false;
        QTest::newRow("Xbox: click")
            << ConsoleId::Xbox << "HALO" << 0 << true << "\u2022 Halo | November 15, 2001" << false;
        QTest::newRow("Xbox360: click") << ConsoleId::Xbox360 << "halo" << 3 << true
                                        << "\u2022 Halo Wars | March 3, 2009" << false;
        QTest::newRow("XboxOne: click")
            << ConsoleId::XboxOne << "duty call" << 1 << true
            << "\u2022 Call of Duty: Black Ops 3 | November 6, 2015" << false;
        // A launch title keeps its TAB in the field, as when picked from the drop-down.
        QTest::newRow("XboxOne: launch title by keys")
            << ConsoleId::XboxOne << "call of duty" << 2 << false
            << "\u2022 Call of Duty: Ghosts | November 22, 2013 - LAUNCH TITLE\t" << false;
        QTest::newRow("Xbox360: keys to the line edit")
            << ConsoleId::Xbox360 << "halo" << 1 << false
            << "\u2022 Halo 3: ODST | September 22, 2009" << true;
    }

    void choosesLikeTheDropDown()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(bool, click);
        QFETCH(QString, chosen);
        QFETCH(bool, toField);

        OPEN_SEARCH_PAGE(id);
        const int position = positionOf(QString(chosen).remove(u'\t'));
        QVERIFY(position > 0);
        const bool hasCover = !page->catalogue()[std::size_t(position)].boxArt.isEmpty();
        const QColor coverColour(30, 160, 90);
        if (hasCover)
            putCover(position, coverColour);
        const QImage picture = shownPicture(picBoxArt);
        QVERIFY(QColor(picture.pixel(5, 5)) != coverColour);
        const int count = cboPreset->count();

        typeIntoField(typed);
        if (toField)
            keysTo = field();
        QListView* list = suggestions();
        QVERIFY(list->isVisible());
        QVERIFY(shownRows().size() > row);
        QCOMPARE(shownRows()[row], QString(chosen).remove(u'\t'));

        if (click) {
            const QModelIndex index = list->model()->index(row, 0);
            clickAt(list->viewport(), list->visualRect(index).center());
        } else {
            for (int k = 0; k <= row; ++k) {
                press(Qt::Key_Down);
                // Moving in the list leaves the field and the picker alone.
                QCOMPARE(list->currentIndex().row(), k);
                QCOMPARE(field()->text(), typed);
                QCOMPARE(cboPreset->currentIndex(), -1);
            }
            press(Qt::Key_Return);
        }

        QVERIFY(!list->isVisible());
        QCOMPARE(field()->text(), chosen);
        QCOMPARE(cboPreset->currentIndex(), position);
        QCOMPARE(cboPreset->count(), count); // nothing inserted
        if (hasCover) {
            QCOMPARE(QColor(shownPicture(picBoxArt).pixel(5, 5)), coverColour);
            QVERIFY(picBoxArt->toolTip().isEmpty());
        } else {
            const QImage placeholder(AppFolder() + page->profile().boxArtPlaceholder);
            QCOMPARE(shownPicture(picBoxArt), placeholder.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(picBoxArt->accessibleName(), u"Box art: " + chosen.trimmed());
        // Choosing is not adding.
        QVERIFY(messages.isEmpty());
        QCOMPARE(readBytes(listPath()), readBytes(fixturePath()));
        QCOMPARE(page->collection().count(), 3);
        QVERIFY(field()->hasFocus());
    }

    // Closing the list without a choice leaves the typed text exactly as typed.
    void closesWithoutChoosing_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("toField"); // keys handed to the line edit itself

        const QList<int> escape{Qt::Key_Escape};
        const QList<int> arrowsThenEscape{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down,
                                          Qt::Key_Escape};
        const QList<int> returnAlone{Qt::Key_Return};
        for (ConsoleId c : AllConsoles) {
            const QByteArray key = consoleKey(c).toLatin1();
            QTest::addRow("%s: Escape", key.constData()) << c << "Halo" << escape << false;
            QTest::addRow("%s: arrows, then Escape", key.constData())
                << c << "\u2022 Halo" << arrowsThenEscape << false;
            QTest::addRow("%s: Return with nothing highlighted", key.constData())
                << c << "halo" << returnAlone << false;
        }
        QTest::newRow("Xbox360: arrows, then Escape, keys to the line edit")
            << ConsoleId::Xbox360 << "halo" << arrowsThenEscape << true;
        QTest::newRow("XboxOne: Return, keys to the line edit")
            << ConsoleId::XboxOne << "halo" << returnAlone << true;
    }

    void closesWithoutChoosing()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(bool, toField);

        OPEN_SEARCH_PAGE(id);
        const qint64 picture = picBoxArt->pixmap().cacheKey();
        const int count = cboPreset->count();
        typeIntoField(typed);
        QVERIFY(suggestions()->isVisible());
        if (toField)
            keysTo = field();
        for (int key : keys) {
            press(Qt::Key(key));
            expectNoChoice(typed, picture, count);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!suggestions()->isVisible());
        QVERIFY(field()->hasFocus());

        // Typing goes on where it stopped.
        press(Qt::Key_Backspace);
        QCOMPARE(field()->text(), typed.chopped(1));
        QVERIFY(suggestions()->isVisible());
    }

    // Add writes exactly what was typed when nothing was chosen, whether the list is still
    // open or was closed after arrowing through it.
    void addWritesTheTypedText_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("arrowed");
        for (ConsoleId c : AllConsoles) {
            const QByteArray key = consoleKey(c).toLatin1();
            QTest::addRow("%s: list open", key.constData()) << c << "\u2022 Halo" << false;
            QTest::addRow("%s: arrowed, then Escape", key.constData()) << c << "halo" << true;
        }
    }

    void addWritesTheTypedText()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, typed);
        QFETCH(bool, arrowed);

        OPEN_SEARCH_PAGE(id);
        typeIntoField(typed);
        QVERIFY(suggestions()->isVisible());
        if (arrowed) {
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            press(Qt::Key_Escape);
        }
        clickAt(cmdAdd); // one click, the list open or not

        QVERIFY(!suggestions()->isVisible());
        QVERIFY(messages.isEmpty());
        QCOMPARE(page->collection().count(), 4);
        // The file is the fixture with one line more, which holds the typed text's bytes.
        QList<QByteArray> lines = fileLines(readBytes(listPath()));
        const QByteArray typedLine = ansi({typed});
        const qsizetype at = lines.indexOf(typedLine.chopped(1));
        QVERIFY2(at >= 0, readBytes(listPath()).constData());
        lines.removeAt(at);
        QCOMPARE(lines, fileLines(ansi(FixtureSorted)));
    }

    // A click elsewhere closes the list and does what it always does: one click puts the
    // cursor into the note; a click on the picture leaves the typing where it was.
    void aClickElsewhereClosesTheList_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>("onNote"); // else on the picture
        for (ConsoleId c : AllConsoles) {
            const QByteArray key = consoleKey(c).toLatin1();
            QTest::addRow("%s: on the note", key.constData()) << c << true;
            QTest::addRow("%s: on the picture", key.constData()) << c << false;
        }
    }

    void aClickElsewhereClosesTheList()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, onNote);

        OPEN_SEARCH_PAGE(id);
        const qint64 picture = picBoxArt->pixmap().cacheKey();
        const int count = cboPreset->count();
        typeIntoField(QStringLiteral("halo"));
        QVERIFY(suggestions()->isVisible());

        clickAt(onNote ? static_cast<QWidget*>(txtNotes) : picBoxArt);
        QVERIFY(!suggestions()->isVisible());
        expectNoChoice(QStringLiteral("halo"), picture, count);
        QVERIFY((onNote ? static_cast<QWidget*>(txtNotes) : field())->hasFocus());
        typeKeys(QStringLiteral(" mint"));
        QCOMPARE(txtNotes->text(), onNote ? QStringLiteral(" mint") : QString());
        QCOMPARE(field()->text(), onNote ? QStringLiteral("halo") : QStringLiteral("halo mint"));
    }

    // With the list open, Tab still moves on to the next control and F4 still opens the
    // drop-down, the list closing and the typed text left alone.
    void fieldKeysStillWork()
    {
        OPEN_SEARCH_PAGE(ConsoleId::Xbox);
        clickAt(field());
        press(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next != cboPreset);

        typeIntoField(QStringLiteral("halo"));
        QVERIFY(suggestions()->isVisible());
        press(Qt::Key_Tab);
        QVERIFY(!suggestions()->isVisible());
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(field()->text(), QStringLiteral("halo"));

        typeIntoField(QStringLiteral("halo"));
        QVERIFY(suggestions()->isVisible());
        press(Qt::Key_F4);
        QVERIFY(!suggestions()->isVisible());
        QTRY_VERIFY(cboPreset->view()->isVisible());
        QCOMPARE(field()->text(), QStringLiteral("halo"));
        cboPreset->hidePopup();
    }

    // The list does not stay behind where the window was.
    void movingTheWindowClosesTheList()
    {
        OPEN_SEARCH_PAGE(ConsoleId::XboxOne);
        typeIntoField(QStringLiteral("halo"));
        QVERIFY(suggestions()->isVisible());
        window->move(window->pos() + QPoint(10, 10));
        QTRY_VERIFY(!suggestions()->isVisible());
        QCOMPARE(field()->text(), QStringLiteral("halo"));
    }

    // The list searches the catalogue the page holds now.
    void followsTheLoadedCatalogue()
    {
        OPEN_SEARCH_PAGE(ConsoleId::Xbox);
        page->resetToStart();
        typeIntoField(QStringLiteral("halo"));
        QVERIFY(!suggestions()->isVisible());

        QVERIFY(page->load(ConsolePage::LoadStep::PresetList, DataFolder()).isEmpty());
        typeIntoField(QStringLiteral("halo 2"));
        QCOMPARE(shownRows(), QStringList{QStringLiteral("\u2022 Halo 2 | November 9, 2004")});
    }
};

KESTROVA_GUI_TEST_MAIN(TestPresetSearch)
#include "tst_presetsearch.moc"

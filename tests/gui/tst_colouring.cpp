/*
 * GUI tests for colouring a collection view: ColourCollectionView and setColouredText style
 * condition words and bars in a QTextEdit, and these tests check the result character by
 * character. Each check turns the view into a string holding one look letter per character through
 * letterFor, read both from what the view shows and from the block layouts, with newlines kept in
 * place, and compares it with an expected pattern. Other tests cover edits, undo, reloads and
 * second passes, whether the colours reach the screen with enough contrast, and whether the result
 * equals merging a format onto every occurrence of each word in turn.
 */
#include "app/console/CollectionViewColouring.h"
#include "app/look/Look.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/gui/ViewLooks.h"

#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace kestrova;

namespace {

// Walks the plain text and asks shownCharFormat for the format at each index, so a newline in the
// text also gets its own letter in the result.
QString shownLooks(const QTextEdit& view)
{
    const QString text = view.toPlainText();
    QString looks;
    for (int i = 0; i < text.size(); ++i)
        looks += letterFor(shownCharFormat(&view, i), text[i]);
    return looks;
}

// The same, read from the block layouts directly.
QString layoutLooks(const QTextEdit& view)
{
    QString looks;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // Blocks are joined by a newline, the same way toPlainText joins them, so both readings
        // can be compared with one expected string.
        if (block != view.document()->begin())
            looks += u'\n';
        // length() counts the block separator, so "A | Sealed" (length 11) starts as 10 dots; each
        // layout format range then overwrites its characters, and the bound on i keeps a range
        // that runs onto the separator out of the line.
        QString line(block.length() - 1, u'.');
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            for (int i = range.start; i < range.start + range.length && i < line.size(); ++i)
                line[i] = letterFor(range.format, block.text()[i]);
        looks += line;
    }
    return looks;
}

// The colouring never touches the document's own formats, so nothing can be inherited
// from them and nothing lands in the undo history.
bool documentFormatsPlain(const QTextEdit& view)
{
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Only foreground and weight are checked: either one on a fragment means the document
            // itself was styled rather than just its layouts.
            if (f.hasProperty(QTextFormat::ForegroundBrush) ||
                f.hasProperty(QTextFormat::FontWeight))
                return false;
        }
    return true;
}

// Plain text only, a fixed 421 by 364 size, and a wait until the window is exposed, so layouts
// exist and later grabs see painted pixels.
void showLikeTheGamesView(QTextEdit& view)
{
    view.setAcceptRichText(false);
    view.resize(421, 364);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// Pixels of about that colour: smoothed edges of small letters rarely hit it exactly.
int pixelsOf(const QImage& image, QRgb colour)
{
    // Each channel may be off by up to 40: for 0xFF8000 a pixel of (230, 140, 20) still counts,
    // since the gaps are 25, 12 and 20.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 40; };
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) &&
                     near(qBlue(p), qBlue(colour));
        }
    return count;
}

// The two ways a page loads a coloured view: the text first and the colours after it, or
// both in one pass.
void loadColoured(QTextEdit& view, const QString& text, bool onePass)
{
    if (onePass) {
        setColouredText(&view, text);
    } else {
        view.setPlainText(text);
        ColourCollectionView(&view);
    }
}

// The same seed always gives the same list, so a failure can be repeated; the pieces mix condition
// words with lower-case, upper-case and joined near misses, asterisks, bullets and bars.
QString generatedList(int lines, quint32 seed)
{
    static const char* pieces[] = {
        "Halo",      "Complete",    "complete",       "Sealed", "SEALED", "|",
        "Disc Only", "Disc & Case", "Disc & Manual",  "Disc",   "Only",   "* ",
        " *",        "\u2022 ",     "CompleteSealed", "||"};
    QRandomGenerator gen(seed);
    QStringList out;
    for (int i = 0; i < lines; ++i) {
        QString line;
        // bounded(7) gives 0 to 6 pieces, so some lines are empty, and each piece is followed by a
        // space only half the time.
        for (int n = gen.bounded(7); n > 0; --n)
            line += QString::fromUtf8(pieces[gen.bounded(int(std::size(pieces)))]) +
                    (gen.bounded(2) ? QStringLiteral(" ") : QString());
        out << line;
    }
    return out.join(u'\n');
}

} // namespace

class TestColouring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the expected strings '.' is a plain character and each styled kind repeats one letter
    // over its characters, e.g. B for a bar, O for Sealed, G for Complete and R for Disc Only.
    void looks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("looks");

        QTest::newRow("empty") << ""
                               << "";
        // Complete is coloured even inside a title: the bullet, space, Silent, space, Scope and
        // space come to 15 dots before the 8 G letters.
        QTest::newRow("catalogue title with Complete (Xbox)")
            << "\u2022 Silent Scope Complete | February 10, 2004"
            << "...............GGGGGGGG.B..................";
        QTest::newRow("catalogue title with Complete (Xbox 360)")
            << "\u2022 LEGO Star Wars: The Complete Saga | November 6, 2007"
            << "......................GGGGGGGG......B.................";
        // Lower-case complete, sealed, disc and only stay plain; only the bar is styled.
        QTest::newRow("small letters stay plain") << "\u2022 Halo | complete sealed disc only"
                                                  << ".......B..........................";
        // Disc Only is coloured inside free text as well, and Disc & Manual gets its own letter,
        // U.
        QTest::newRow("Disc Only in a note") << "\u2022 Halo | my Disc Only copy | Disc & Manual"
                                             << ".......B....RRRRRRRRR......B.UUUUUUUUUUUUU";
        QTest::newRow("Sealed between plain asterisks") << "\u2022 Halo | * Sealed *"
                                                        << ".......B...OOOOOO..";
        // Every bar is bold, including the two side by side in "||": indices 1, 3, 4 and 7.
        QTest::newRow("every bar, two in a row too") << "a|b||c | Disc & Case"
                                                     << ".B.BB..B.YYYYYYYYYYY";
        // Empty lines keep their newlines in the looks, and a bar alone on the last line is still
        // styled.
        QTest::newRow("positions after line breaks") << "A | Disc Only\n\nB | * Complete *\n|"
                                                     << "..B.RRRRRRRRR\n\n..B...GGGGGGGG..\nB";
    }

    void looks()
    {
        QFETCH(QString, text);
        QFETCH(QString, looks);

        // Each load path runs over a view that was already coloured once, so nothing left over
        // from "Old | Sealed" may show through on the new text.
        for (bool onePass : {false, true}) {
            QTextEdit view;
            showLikeTheGamesView(view);
            view.setPlainText(QStringLiteral("Old | Sealed"));
            ColourCollectionView(&view);
            loadColoured(view, text, onePass);

            // The text must be unchanged, the shown and layout readings must agree, the document's
            // own formats must stay untouched, and the caret must sit at 0 with no selection.
            QCOMPARE(view.toPlainText(), text);
            QCOMPARE(shownLooks(view), looks);
            QCOMPARE(layoutLooks(view), looks);
            QVERIFY(documentFormatsPlain(view));
            QCOMPARE(view.textCursor().position(), 0);
            QVERIFY(!view.textCursor().hasSelection());
        }
    }

    // Text the document stores differently from how it came: the looks follow the
    // document's own text, whichever way the view was loaded.
    void storedDifferently_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("looks");

        // CR LF becomes a single newline, and the positions of the looks follow that shorter text.
        QTest::newRow("CR LF is one break") << "A | Sealed\r\nB | Disc Only"
                                            << "A | Sealed\nB | Disc Only"
                                            << "..B.OOOOOO\n..B.RRRRRRRRR";
        // The no-break space comes back as a plain blank, and Disc Only still matches across it.
        QTest::newRow("no-break space reads as a blank") << "A | Disc\u00A0Only"
                                                         << "A | Disc Only"
                                                         << "..B.RRRRRRRRR";
        // A lone CR, U+2029 and U+2028 each become a newline in the plain text, and every line is
        // styled on its own.
        QTest::newRow("lone CR and separators") << "A |\rB | Sealed\u2029C |\u2028D"
                                                << "A |\nB | Sealed\nC |\nD"
                                                << "..B\n..B.OOOOOO\n..B\n.";
    }

    void storedDifferently()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, looks);

        for (bool onePass : {false, true}) {
            QTextEdit view;
            showLikeTheGamesView(view);
            loadColoured(view, text, onePass);
            QCOMPARE(view.toPlainText(), plain);
            QCOMPARE(shownLooks(view), looks);
        }
    }

    void caretBackAtTheStart()
    {
        QTextEdit view;
        showLikeTheGamesView(view);
        QStringList lines;
        // 300 lines with the last word selected scroll the view down first, so the test can see
        // that the pass puts caret, anchor and both scroll bars back to 0.
        for (int i = 0; i < 300; ++i)
            lines << QStringLiteral("\u2022 Game %1 | * Sealed *").arg(i);
        view.setPlainText(lines.join(u'\n'));
        QTextCursor selection(view.document());
        selection.movePosition(QTextCursor::End);
        selection.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        view.setTextCursor(selection);
        QVERIFY(view.verticalScrollBar()->value() > 0);

        ColourCollectionView(&view);

        QCOMPARE(view.textCursor().position(), 0);
        QCOMPARE(view.textCursor().anchor(), 0);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QCOMPARE(view.horizontalScrollBar()->value(), 0);
        QCOMPARE(shownLooks(view).section(u'\n', 299), QStringLiteral("...........B...OOOOOO.."));
    }

    // Pressing Ctrl+Z right after a load or an add (a second load) takes back nothing.
    void undoKeepsTextAndColours_data()
    {
        // onePass applies only from the second load on (i > 0), so the add row colours its first
        // load in two steps and its second in one.
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("onePass");
        QTest::newRow("after the start-up load") << 1 << false;
        QTest::newRow("after an add") << 2 << true;
    }

    void undoKeepsTextAndColours()
    {
        QFETCH(int, loads);
        QFETCH(bool, onePass);

        QTextEdit view;
        showLikeTheGamesView(view);
        QString text = QStringLiteral("A | Disc Only");
        for (int i = 0; i < loads; ++i) {
            text += QStringLiteral("\nB%1 | * Sealed *").arg(i);
            loadColoured(view, text, onePass && i > 0);
        }
        const QString looks = shownLooks(view);
        QVERIFY(looks.contains(u'O'));
        // The loads must leave no undo step, which is why the Ctrl+Z below changes neither the
        // text nor the looks.
        QVERIFY(!view.document()->isUndoAvailable());

        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);

        QCOMPARE(view.toPlainText(), text);
        QCOMPARE(shownLooks(view), looks);
    }

    // Typing, line breaks, deletions and pastes: the coloured characters keep their look
    // wherever they move to, and whatever the user puts in stays plain.
    void editsStayPlain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor"); // -1: where the pass left it
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("keys"); // \n Return, \b Backspace, \x7f Delete, \x1a Ctrl+Z
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("looks");

        // The caret is where the pass left it, at 0, so "ab" lands before Sealed, stays plain, and
        // Sealed moves two places right with its colour.
        QTest::newRow("at the caret the pass left") << "Sealed | x" << -1 << 0 << "ab"
                                                    << "abSealed | x"
                                                    << "..OOOOOO.B..";
        QTest::newRow("at the end, after a coloured word") << "A | Sealed" << 10 << 0 << "xy"
                                                           << "A | Sealedxy"
                                                           << "..B.OOOOOO..";
        // Text typed into the middle of Sealed stays plain, and both halves of the word keep their
        // colour.
        QTest::newRow("inside a coloured word") << "A | Sealed" << 7 << 0 << "xy"
                                                << "A | Seaxyled"
                                                << "..B.OOO..OOO";
        QTest::newRow("before a coloured word") << "A | Sealed" << 4 << 0 << "xy"
                                                << "A | xySealed"
                                                << "..B...OOOOOO";
        // A bar typed by hand stays plain even right after a styled bar.
        QTest::newRow("a bar typed after a bar") << "A |" << 3 << 0 << "|"
                                                 << "A ||"
                                                 << "..B.";
        QTest::newRow("Return moves the word down") << "A | Sealed" << 3 << 0 << "\n"
                                                    << "A |\n Sealed"
                                                    << "..B\n.OOOOOO";
        // Return at index 7 splits Sealed, and both halves keep their colour on their own lines.
        QTest::newRow("Return inside a word splits it") << "A | Sealed\nB |" << 7 << 0 << "\n"
                                                        << "A | Sea\nled\nB |"
                                                        << "..B.OOO\nOOO\n..B";
        // Index 11 is the start of the second line, so Backspace removes the break and both lines
        // keep their looks side by side.
        QTest::newRow("Backspace joins two lines") << "A | Sealed\nB | Complete" << 11 << 0 << "\b"
                                                   << "A | SealedB | Complete"
                                                   << "..B.OOOOOO..B.GGGGGGGG";
        QTest::newRow("Delete a bar") << "A || B" << 3 << 0 << "\x7f"
                                      << "A | B"
                                      << "..B..";
        // The selection runs from 4 over 11 characters, "Sealed\nB | ", and the typed Z that
        // replaces it stays plain.
        QTest::newRow("typing over a selection across lines")
            << "A | Sealed\nB | Disc Only\nC | Complete" << 4 << 11 << "Z"
            << "A | ZDisc Only\nC | Complete"
            << "..B..RRRRRRRRR\n..B.GGGGGGGG";
        // Ctrl+Z after typing takes back only the typing, and the looks return to those of the
        // pass.
        QTest::newRow("typing taken back") << "A | Sealed" << 7 << 0 << "xy\x1a"
                                           << "A | Sealed"
                                           << "..B.OOOOOO";
        // Pasted text stays plain, and its newline splits Sealed the same way Return does.
        QTest::newRow("pasting lines into a word") << "A | Sealed" << 7 << 0 << "paste:x\ny"
                                                   << "A | Seax\nyled"
                                                   << "..B.OOO.\n.OOO";
    }

    void editsStayPlain()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QString, keys);
        QFETCH(QString, edited);
        QFETCH(QString, looks);

        QTextEdit view;
        showLikeTheGamesView(view);
        view.setPlainText(text);
        ColourCollectionView(&view);
        // With cursor -1 the selection is left alone, so typing starts where the pass put the
        // caret.
        if (cursor >= 0) {
            QTextCursor c(view.document());
            c.setPosition(cursor);
            c.setPosition(cursor + selected, QTextCursor::KeepAnchor);
            view.setTextCursor(c);
        }
        // The six characters of "paste:" are dropped and the rest goes in as plain text.
        if (keys.startsWith(QLatin1String("paste:"))) {
            view.insertPlainText(keys.mid(6));
        } else {
            for (QChar key : keys) {
                if (key == u'\n')
                    QTest::keyClick(&view, Qt::Key_Return);
                else if (key == u'\b')
                    QTest::keyClick(&view, Qt::Key_Backspace);
                else if (key == u'\x7f')
                    QTest::keyClick(&view, Qt::Key_Delete);
                else if (key == u'\x1a')
                    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
                else
                    QTest::keyClicks(&view, key);
            }
        }

        QCOMPARE(view.toPlainText(), edited);
        QCOMPARE(shownLooks(view), looks);
        QCOMPARE(layoutLooks(view), looks);
        QVERIFY(documentFormatsPlain(view));
    }

    void reloadDropsTheColours()
    {
        QTextEdit view;
        showLikeTheGamesView(view);
        view.setPlainText(QStringLiteral("A | Sealed\nB | Disc Only"));
        ColourCollectionView(&view);
        // Replacing the text without a new pass shows everything plain, even the bars, and
        // "Sealed" typed at the caret (the start of the first line) stays plain as well.
        view.setPlainText(QStringLiteral("X | Y\nZ | W"));
        QCOMPARE(shownLooks(view), QStringLiteral(".....\n....."));
        QTest::keyClicks(&view, QStringLiteral("Sealed"));
        QCOMPARE(shownLooks(view), QStringLiteral("...........\n....."));
    }

    // A second pass restyles from the current text, dropping what no longer applies.
    void secondPassFollowsTheText()
    {
        QTextEdit view;
        showLikeTheGamesView(view);
        // "Seal" matches nothing at first; typing "ed" completes Sealed, and retyping the 'i' at
        // index 16 puts a plain character inside Disc Only, both left plain until the next pass.
        view.setPlainText(QStringLiteral("A | Seal\nB | Disc Only"));
        ColourCollectionView(&view);
        QTextCursor c(view.document());
        c.setPosition(8);
        view.setTextCursor(c);
        QTest::keyClicks(&view, QStringLiteral("ed"));
        c.setPosition(16);
        c.setPosition(17, QTextCursor::KeepAnchor);
        view.setTextCursor(c);
        QTest::keyClicks(&view, QStringLiteral("i"));
        QCOMPARE(view.toPlainText(), QStringLiteral("A | Sealed\nB | Disc Only"));
        QCOMPARE(shownLooks(view), QStringLiteral("..B.......\n..B.R.RRRRRRR"));

        // A new pass styles from the current text, so Sealed and the retyped 'i' are now coloured.
        ColourCollectionView(&view);
        QCOMPARE(shownLooks(view), QStringLiteral("..B.OOOOOO\n..B.RRRRRRRRR"));

        c.setPosition(16);
        c.setPosition(17, QTextCursor::KeepAnchor);
        view.setTextCursor(c);
        QTest::keyClicks(&view, QStringLiteral("I"));
        ColourCollectionView(&view);
        QCOMPARE(shownLooks(view), QStringLiteral("..B.OOOOOO\n..B.........."));
    }

    // The colours reach the screen: on the lines the load had laid out already, on a view
    // coloured before it was shown, and far down a long list.
    void drawnOnScreen_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("scrollToEnd");
        QTest::addColumn<bool>("onePass");

        // Five lines fit on screen; 3000 lines with the caret moved to the end test lines far
        // below the first screen.
        QTest::newRow("laid out before the pass") << 5 << true << false << false;
        QTest::newRow("shown after the pass") << 5 << false << false << false;
        QTest::newRow("end of a long list") << 3000 << true << true << false;
        QTest::newRow("one pass, over a laid-out list") << 5 << true << false << true;
        QTest::newRow("one pass, end of a long list") << 3000 << true << true << true;
    }

    void drawnOnScreen()
    {
        QFETCH(int, lines);
        QFETCH(bool, shownBefore);
        QFETCH(bool, scrollToEnd);
        QFETCH(bool, onePass);

        // The words cycle by line, so every condition word, and with it every colour, is on screen
        // in each case.
        const QStringList words{"Disc Only", "Disc & Manual", "Disc & Case", "Complete", "Sealed"};
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("Game %1 | ").arg(i) + words[i % words.size()];
        // One chip colour per word, in the same order as the words.
        const QRgb colours[] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0xFF8000};

        QTextEdit view;
        view.setAcceptRichText(false);
        view.resize(421, 364);
        if (shownBefore)
            showLikeTheGamesView(view);
        view.setPlainText(text.join(u'\n'));
        // Lets layout and painting happen before the grab, so the image shows the current state.
        QApplication::processEvents();
        if (shownBefore) {
            // Before colouring, no pixel is near any chip colour, so the pixels counted after the
            // pass come from the colouring.
            const QImage before = view.viewport()->grab().toImage();
            for (QRgb colour : colours)
                QCOMPARE(pixelsOf(before, colour), 0);
        }

        if (onePass) // the same text again, loaded and coloured together
            setColouredText(&view, text.join(u'\n'));
        else
            ColourCollectionView(&view);
        if (!shownBefore)
            showLikeTheGamesView(view);
        if (scrollToEnd)
            view.moveCursor(QTextCursor::End);
        QApplication::processEvents();
        const QImage after = view.viewport()->grab().toImage();
        // More than 10 near pixels for every colour; the failure message gives the missing colour
        // in hex.
        for (QRgb colour : colours)
            QVERIFY2(pixelsOf(after, colour) > 10, qPrintable(QString::number(colour, 16)));
        if (scrollToEnd)
            QVERIFY(view.verticalScrollBar()->value() > 0);
    }

    // A large view gets what styling one occurrence at a time through the document gives.
    // Every condition word reads well on the view: drawn on a chip of its colour, its
    // letters and the chip differ by at least 4.5 to 1 on the screen.
    void conditionWordsReadable_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QRgb>("chip");
        QTest::newRow("Disc Only") << "Disc Only" << QRgb(0xFF0000);
        QTest::newRow("Disc & Manual") << "Disc & Manual" << QRgb(0x0000FF);
        QTest::newRow("Disc & Case") << "Disc & Case" << QRgb(0xFFFF00);
        QTest::newRow("Complete") << "* Complete *" << QRgb(0x008000);
        QTest::newRow("Sealed") << "* Sealed *" << QRgb(0xFF8000);
    }

    void conditionWordsReadable()
    {
        QFETCH(QString, word);
        QFETCH(QRgb, chip);
        QTextEdit view;
        showLikeTheGamesView(view);
        loadColoured(view, QStringLiteral("\u2022 Halo 2 | November 9, 2004 | ") + word, false);
        QCoreApplication::processEvents();
        const QImage image = view.viewport()->grab().toImage();
        // The chip: the pixels of its colour; the letters: the others inside its bounds.
        QRect bounds;
        // Only exact matches of the chip colour, alpha ignored, mark the chip, and the union of
        // those pixels gives its bounding rectangle.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (chip & 0xFFFFFF))
                    bounds |= QRect(x, y, 1, 1);
        // A chip must be at least 21 by 7 pixels, so a few stray pixels of the same colour cannot
        // pass for one.
        QVERIFY2(bounds.width() > 20 && bounds.height() > 6, "no chip behind the word");
        // Starts at 1.0, the ratio of a colour with itself, and keeps the highest contrastRatio of
        // any pixel in the bounds against the chip, which the letters supply.
        double strongest = 1.0;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            for (int x = bounds.left(); x <= bounds.right(); ++x)
                strongest = std::max(strongest,
                                     contrastRatio(image.pixelColor(x, y), QColor::fromRgb(chip)));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));
    }

    void sameAsStylingEachOccurrence()
    {
        // The fixed seed 7 keeps the generated list the same on every run.
        const QString text = generatedList(1500, 7);
        QTextEdit literal;
        literal.setPlainText(text);
        // The formats are merged word by word in this order; the bar gets bold only, and the
        // foreground is white on blue and green chips and black on the others.
        const struct
        {
            const char* word;
            QRgb colour;
        } table[] = {{"Disc Only", 0xFF0000},
                     {"Disc & Manual", 0x0000FF},
                     {"Disc & Case", 0xFFFF00},
                     {"Complete", 0x008000},
                     {"|", 0},
                     {"Sealed", 0xFF8000}};
        for (const auto& row : table) {
            const QString word = QString::fromUtf8(row.word);
            QTextCursor c(literal.document());
            // Each search resumes after the previous match, so a match is never counted twice,
            // "||" gives two bar matches, and the search is case-sensitive, so "complete" is
            // skipped.
            for (qsizetype at = text.indexOf(word); at >= 0;
                 at = text.indexOf(word, at + word.size())) {
                c.setPosition(int(at));
                c.setPosition(int(at + word.size()), QTextCursor::KeepAnchor);
                QTextCharFormat f;
                if (row.colour) {
                    f.setBackground(QColor::fromRgb(row.colour));
                    f.setForeground(QColor::fromRgb(
                        row.colour == 0x0000FF || row.colour == 0x008000 ? 0xFFFFFF : 0x000000));
                }
                f.setFontWeight(QFont::Bold);
                c.mergeCharFormat(f);
            }
        }
        QString expected;
        // Selecting one character and reading charFormat gives the format of that character, the
        // same one letterFor reads in the view.
        for (int i = 0; i < text.size(); ++i) {
            QTextCursor c(literal.document());
            c.setPosition(i);
            c.setPosition(i + 1, QTextCursor::KeepAnchor);
            expected += letterFor(c.charFormat(), text[i]);
        }
        // The guard makes sure the list has plenty of styled Sealed letters and bars, so the
        // comparison below is meaningful.
        QVERIFY(expected.count(u'O') > 100 && expected.count(u'B') > 100);

        QTextEdit view;
        showLikeTheGamesView(view);
        view.setPlainText(text);
        ColourCollectionView(&view);
        // One pass over a fresh view must match the occurrence-by-occurrence styling letter for
        // letter, both as shown and in the block layouts.
        QCOMPARE(shownLooks(view), expected);
        QCOMPARE(layoutLooks(view), expected);
    }
};

KESTROVA_GUI_TEST_MAIN(TestColouring)
#include "tst_colouring.moc"

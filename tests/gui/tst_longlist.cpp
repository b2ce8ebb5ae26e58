// A games list far longer than the view: the page shows it whole and coloured, lays out only
// what it shows, and an add takes the new line into the view rather than loading the whole
// list again, with the same text, colours, caret and history as that load would give.

#include "app/console/CollectionViewColouring.h"
#include "app/console/ListViewLayout.h"
#include "core/CollectionList.h"
#include "core/TextCodec.h"
#include "tests/gui/ListsHarness.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

using namespace lists;

namespace {

constexpr int LineCount = 4 * ListViewLayout::WholeLayoutLimit;

// Sorted list lines, each with a condition or a bar to colour.
QStringList longList()
{
    static const char* labels[] = {"Disc Only", "* Sealed *", "* Complete *", "Disc & Case"};
    QStringList lines;
    for (int i = 0; i < LineCount; ++i)
        lines << QStringLiteral("\u2022 Game %1 | May 1, 2005 | boxed | %2")
                     .arg(i, 6, 10, QChar(u'0'))
                     .arg(QLatin1String(labels[i % 4]));
    CollectionList sorted;
    sorted.assign(lines);
    return sorted.entries();
}

// Lines that hold a layout (were laid out and keep it).
int laidOutLines(const QTextDocument* document)
{
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        count += block.layout()->lineCount() > 0;
    return count;
}

// A list short enough to be laid out whole, some lines long enough to wrap.
QStringList shortList()
{
    QStringList lines;
    for (int i = 0; i < ListViewLayout::WholeLayoutLimit / 4; ++i)
        lines << QStringLiteral("\u2022 Game %1 | May 1, 2005 | %2boxed | Disc Only")
                     .arg(i, 6, 10, QChar(u'0'))
                     .arg(QStringLiteral("with the map and the manual, ").repeated(i % 6));
    CollectionList sorted;
    sorted.assign(lines);
    return sorted.entries();
}

// The scroll range of the view when its viewport first paints.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QTextEdit* view) : m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

    int range = -1;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && range < 0) {
            const QScrollBar* scroll = m_view->verticalScrollBar();
            range = scroll->maximum() + scroll->pageStep();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTextEdit* m_view;
};

// The height of the view's document with every line laid out.
qreal exactHeight(const QTextDocument* document)
{
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        layout->blockBoundingRect(block);
    return layout->documentSize().height();
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace

class TestLongList : public ListsHarness
{
    Q_OBJECT

    QStringList lines;

    void openLongList()
    {
        lines = longList();
        openWith(ConsoleId::Xbox, {{ProfileOf(ConsoleId::Xbox).listFile, ansi(lines)}});
        if (QTest::currentTestFailed())
            return;
        cboPreset = page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
        cmdAdd = page->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        QVERIFY(cboPreset && cmdAdd);
        guitest::bringToFront(rtbGames);
    }

    // Adds a game typed into the drop-down, as a user does.
    void addTyped(const QString& game)
    {
        guitest::bringToFront(cmdAdd);
        cboPreset->setEditText(game);
        click(cmdAdd);
        guitest::bringToFront(rtbGames);
    }

private Q_SLOTS:
    // The whole list, coloured, and only what is shown laid out; the caret and the
    // positions the view reports agree far down the list too.
    void showsTheWholeListColoured()
    {
        openLongList();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(LineCount));
        QCOMPARE(rtbGames->toPlainText(), viewOf(lines));
        QCOMPARE(colouringMismatch(rtbGames), QString());
        QVERIFY2(laidOutLines(rtbGames->document()) < LineCount / 4,
                 qPrintable(QString::number(laidOutLines(rtbGames->document()))));
        QVERIFY(rtbGames->verticalScrollBar()->maximum() > LineCount);

        const QRgb red = 0xFF0000;
        QVERIFY(pixelsOf(rtbGames->viewport()->grab().toImage(), red) > 10);
        click(rtbGames);
        QTest::keyClick(rtbGames, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(rtbGames->verticalScrollBar()->value() > 0);
        QCOMPARE(rtbGames->textCursor().blockNumber(), LineCount);
        QVERIFY(rtbGames->viewport()->rect().contains(rtbGames->cursorRect()));
        const QImage end = rtbGames->viewport()->grab().toImage();
        QVERIFY(pixelsOf(end, red) + pixelsOf(end, 0x0000FF) + pixelsOf(end, 0xFFFF00) > 10);

        for (int line : {LineCount / 3, 2 * LineCount / 3, 7}) {
            QTextCursor at(rtbGames->document()->findBlockByNumber(line));
            at.movePosition(QTextCursor::NextWord);
            rtbGames->setTextCursor(at);
            rtbGames->ensureCursorVisible();
            QCoreApplication::processEvents();
            const QRect rect = rtbGames->cursorRect();
            QVERIFY(rtbGames->viewport()->rect().contains(rect));
            QCOMPARE(rtbGames->cursorForPosition(rect.center()).position(), at.position());
            // A page down and back up lands on the same line.
            QTest::keyClick(rtbGames, Qt::Key_PageDown);
            QVERIFY(rtbGames->textCursor().blockNumber() > line);
            QTest::keyClick(rtbGames, Qt::Key_PageUp);
            QCOMPARE(rtbGames->textCursor().blockNumber(), line);
        }
        // Lines far from the view let their layouts go again.
        QVERIFY2(laidOutLines(rtbGames->document()) < LineCount / 2,
                 qPrintable(QString::number(laidOutLines(rtbGames->document()))));
    }

    void estimateFollowsWidthAndFont_data()
    {
        QTest::addColumn<int>("widthPercent");
        QTest::addColumn<int>("fontPercent");
        QTest::newRow("narrower: lines wrap") << 30 << 100;
        QTest::newRow("wider") << 160 << 100;
        QTest::newRow("larger font") << 100 << 160;
        QTest::newRow("smaller font") << 100 << 70;
        QTest::newRow("narrower, larger font") << 50 << 140;
    }

    // After the view's width or font changed, the lines not laid out yet are counted at
    // heights measured at the new width and font: the scroll range is near the one laying out
    // every line gives.
    void estimateFollowsWidthAndFont()
    {
        QFETCH(int, widthPercent);
        QFETCH(int, fontPercent);
        openLongList();
        if (QTest::currentTestFailed())
            return;
        rtbGames->resize(rtbGames->width() * widthPercent / 100, rtbGames->height());
        QFont font = rtbGames->font();
        font.setPointSizeF(font.pointSizeF() * fontPercent / 100);
        rtbGames->setFont(font);
        QCoreApplication::processEvents();
        rtbGames->viewport()->repaint();
        QCoreApplication::processEvents();
        QTextDocument* document = rtbGames->document();
        QVERIFY(laidOutLines(document) < LineCount / 4);
        const qreal estimated = document->documentLayout()->documentSize().height();
        const qreal exact = exactHeight(document);
        QVERIFY2(qAbs(estimated - exact) < exact / 20,
                 qPrintable(QStringLiteral("estimated %1, exact %2").arg(estimated).arg(exact)));
        // The scroll bar spans the exact height once it is known.
        QCoreApplication::processEvents();
        QScrollBar* scroll = rtbGames->verticalScrollBar();
        QCOMPARE(scroll->maximum() + scroll->pageStep(), qRound(exact));
    }

    // A list laid out whole, on a page not in front: the view holds it whole and coloured, and
    // when it shows it is laid out before it paints, so that its first paint has the exact
    // scroll range.
    void hiddenViewShowsExactRange()
    {
        const QStringList shortLines = shortList();
        openWith(ConsoleId::XboxOne, {{ProfileOf(ConsoleId::Xbox).listFile, ansi(shortLines)}});
        if (QTest::currentTestFailed())
            return;
        ConsolePage* hidden = window->page(ConsoleId::Xbox);
        auto* view = hidden->findChild<QTextEdit*>(QStringLiteral("rtbGames"));
        QVERIFY(view && !view->isVisible());
        QCOMPARE(hidden->findChild<QLineEdit*>(QStringLiteral("txtTotal"))->text(),
                 QStringLiteral("Total Games %1").arg(shortLines.size()));
        QCOMPARE(view->toPlainText(), viewOf(shortLines));
        QCOMPARE(colouringMismatch(view), QString());

        const FirstPaint first(view);
        SSTab1->setCurrentIndex(ProfileOf(ConsoleId::Xbox).pageTabIndex);
        QTRY_VERIFY(first.range >= 0);
        QTextDocument* document = view->document();
        QCOMPARE(laidOutLines(document), document->blockCount());
        const qreal exact = exactHeight(document);
        QCOMPARE(first.range, qRound(exact));
        QCOMPARE(view->verticalScrollBar()->maximum() + view->verticalScrollBar()->pageStep(),
                 qRound(exact));
        QCOMPARE(colouringMismatch(view), QString());
        const QImage shown = view->viewport()->grab().toImage();
        QVERIFY(pixelsOf(shown, 0xFF0000) > 10);
    }

    // An add takes the new line in where the file has it: nothing of the view is loaded
    // again, and the view is what loading the file would show.
    void addTakesTheLineIn()
    {
        openLongList();
        if (QTest::currentTestFailed())
            return;
        QSignalSpy changes(rtbGames->document(), &QTextDocument::contentsChange);
        const QString game = QStringLiteral("\u2022 Game 010000x | June 1, 2006 | * Sealed *");
        addTyped(game);

        QCOMPARE(txtTotal->text(), QStringLiteral("Total Games %1").arg(LineCount + 1));
        const QByteArray file = readBytes(listPath());
        QCOMPARE(rtbGames->toPlainText(), textcodec::toViewText(textcodec::decode(file)));
        for (const QList<QVariant>& change : changes)
            QCOMPARE(change.at(1).toInt(), 0); // nothing taken out: no reload
        QCOMPARE(colouringMismatch(rtbGames), QString());
        QCOMPARE(looksOnLine(rtbGames, 10001, QStringLiteral("Sealed")), QString(6, u'O'));
        QCOMPARE(rtbGames->textCursor().position(), 0);
        QVERIFY(!rtbGames->textCursor().hasSelection());
        QCOMPARE(rtbGames->verticalScrollBar()->value(), 0);
        QVERIFY(!rtbGames->document()->isUndoAvailable());
        QVERIFY(page->unsavedLists().isEmpty());

        // What a user types next stays plain, and every other colour stays where it was.
        const QString before = looksOnLine(rtbGames, 10002, QStringLiteral("Sealed")) +
                               looksOnLine(rtbGames, 1, QStringLiteral("Sealed"));
        QCOMPARE(before, QString(12, u'O'));
        click(rtbGames);
        QTest::keyClick(rtbGames, Qt::Key_Home, Qt::ControlModifier);
        type(rtbGames, QStringLiteral("Sealed "));
        QCOMPARE(looksOnLine(rtbGames, 0, QStringLiteral("Sealed")), QString(6, u'.'));
        QCOMPARE(looksOnLine(rtbGames, 10002, QStringLiteral("Sealed")) +
                     looksOnLine(rtbGames, 1, QStringLiteral("Sealed")),
                 before);
        QCOMPARE(page->unsavedLists(), QStringList{GamesList});
    }

    // With unsaved text in the view that the user lets go, the add shows the file whole.
    void addOverAnEditLoadsTheFile()
    {
        openLongList();
        if (QTest::currentTestFailed())
            return;
        click(rtbGames);
        type(rtbGames, QStringLiteral("typed "));
        unsavedAnswer = QMessageBox::Discard;
        addTyped(QStringLiteral("\u2022 Aaa | Disc Only"));
        const QByteArray file = readBytes(listPath());
        QCOMPARE(rtbGames->toPlainText(), textcodec::toViewText(textcodec::decode(file)));
        QVERIFY(!rtbGames->toPlainText().contains(QStringLiteral("typed")));
        QCOMPARE(looksOnLine(rtbGames, 0, QStringLiteral("Disc Only")), QString(9, u'R'));
        QCOMPARE(colouringMismatch(rtbGames), QString());
        QVERIFY(page->unsavedLists().isEmpty());
    }
};

KESTROVA_GUI_TEST_MAIN(TestLongList)
#include "tst_longlist.moc"

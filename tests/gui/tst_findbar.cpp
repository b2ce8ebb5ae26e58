// Ctrl+F in the games view and the accessories editor of each console page, through the real
// widgets: the find bar over the view's lower edge, the count, the marks the view draws,
// Enter and Shift+Enter, Escape, and what the view's text, colours and undo history keep.

#include "tests/gui/ListsHarness.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

using namespace lists;

namespace {

enum class View
{
    Games,
    Accessories
};

// 201 lines; "halo" in two spellings on one line in five, and on the very last line.
QStringList fixtureLines()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i) {
        if (i % 10 == 0)
            lines << QStringLiteral("\u2022 Halo %1 | November 9, 2004 | * Complete *").arg(i);
        else if (i % 10 == 5)
            lines << QStringLiteral("\u2022 HALO Wars %1 | March 3, 2009 | Disc Only").arg(i);
        else
            lines << QStringLiteral("\u2022 Fable %1 | September 14, 2004 | boxed").arg(i);
    }
    lines << QStringLiteral("\u2022 The last line: halo");
    return lines;
}

constexpr int HaloCount = 41;

// Where each "halo" of the text starts, found without the program's finder.
QList<int> startsOf(const QString& text, const QString& query)
{
    QList<int> starts;
    for (qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(query, at + query.size(), Qt::CaseInsensitive))
        starts << int(at);
    return starts;
}

} // namespace

Q_DECLARE_METATYPE(View)

class TestFindBar : public ListsHarness
{
    Q_OBJECT

    View kind = View::Games;

    QAbstractScrollArea* view() const
    {
        return kind == View::Games ? static_cast<QAbstractScrollArea*>(rtbGames)
                                   : static_cast<QAbstractScrollArea*>(txtAccessories);
    }
    QTextDocument* document() const
    {
        return kind == View::Games ? rtbGames->document() : txtAccessories->document();
    }
    QString text() const { return document()->toPlainText(); }
    QList<QTextEdit::ExtraSelection> marks() const
    {
        return kind == View::Games ? rtbGames->extraSelections()
                                   : txtAccessories->extraSelections();
    }
    QTextCursor caret() const
    {
        return kind == View::Games ? rtbGames->textCursor() : txtAccessories->textCursor();
    }
    QRect rectOf(const QTextCursor& c) const
    {
        return kind == View::Games ? rtbGames->cursorRect(c) : txtAccessories->cursorRect(c);
    }

    QWidget* bar() const { return view()->findChild<QWidget*>(QStringLiteral("findBar")); }
    QLineEdit* field() const { return view()->findChild<QLineEdit*>(QStringLiteral("txtFind")); }
    QString count() const
    {
        return view()->findChild<QLabel*>(QStringLiteral("lblFindCount"))->text();
    }

    // The look of the text as the view draws it without marks: the document's own formats
    // and, in the games view, the condition colours laid over them.
    QString looksOfText() const
    {
        QString shown = document()->toHtml();
        if (kind == View::Games)
            shown += looks(rtbGames, 0, int(text().size()));
        return shown;
    }

    // The fixture as the console's list and accessories file, the page shown and active,
    // the view's tab in front and the focus in the view.
    void openView(ConsoleId id, View which)
    {
        kind = which;
        const QByteArray bytes = ansi(fixtureLines());
        openWith(id, {{ProfileOf(id).listFile, bytes}, {ProfileOf(id).accessoriesFile, bytes}});
        if (QTest::currentTestFailed())
            return;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        guitest::bringToFront(view());
        QCOMPARE(text(), viewOf(fixtureLines()));
        QVERIFY(bar() && field());
        QVERIFY(!bar()->isVisible());
        view()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(view()->hasFocus());
    }

    void pressCtrlF(QWidget* where) { QTest::keyClick(where, Qt::Key_F, Qt::ControlModifier); }

    // The marks the view draws: every one on a match of the query; the current match (when
    // marked) in the look of a selection, the others all in one other look; every match
    // that shows (fully or partly) in the view is marked, under the bar too.
    void expectMarks(const QString& query, int current)
    {
        const QList<int> starts = startsOf(text(), query);
        const QList<QTextEdit::ExtraSelection> shown = marks();
        QSet<int> marked;
        QSet<QRgb> otherLooks;
        const QColor selected = view()->palette().color(QPalette::Active, QPalette::Highlight);
        for (const QTextEdit::ExtraSelection& mark : shown) {
            const int at = mark.cursor.selectionStart();
            QVERIFY2(starts.contains(at), qPrintable(QStringLiteral("mark at %1").arg(at)));
            QCOMPARE(mark.cursor.selectionEnd() - at, int(query.size()));
            marked.insert(at);
            if (at == current)
                QCOMPARE(mark.format.background().color(), selected);
            else
                otherLooks.insert(mark.format.background().color().rgb());
        }
        QCOMPARE(marked.size(), shown.size());
        QVERIFY(otherLooks.size() <= 1);
        QVERIFY(!otherLooks.contains(selected.rgb()));

        const QRect area = view()->viewport()->rect();
        int visible = 0;
        for (int at : starts) {
            QTextCursor c(document());
            c.setPosition(at);
            const QRect from = rectOf(c);
            c.setPosition(at + int(query.size()));
            const QRect to = rectOf(c);
            if (area.intersects(from) || area.intersects(to)) {
                ++visible;
                QVERIFY2(marked.contains(at), qPrintable(QStringLiteral("%1 not marked").arg(at)));
            }
        }
        QVERIFY(visible > 0);
    }

    // The current match is the view's selection, shown and not under the bar.
    void expectCurrentShown(int current, const QString& query)
    {
        QCOMPARE(caret().selectionStart(), current);
        QCOMPARE(caret().selectionEnd(), current + int(query.size()));
        QTextCursor start(document());
        start.setPosition(current);
        const QRect match = rectOf(start).united(rectOf(caret()));
        QVERIFY(view()->viewport()->rect().contains(match));
        const QRect barArea(view()->viewport()->mapFrom(view(), bar()->pos()), bar()->size());
        QVERIFY2(!match.intersects(barArea), qPrintable(QStringLiteral("match %1,%2 bar at %3")
                                                            .arg(match.top())
                                                            .arg(match.bottom())
                                                            .arg(barArea.top())));
    }

    // Where every named control of the window sits, the find bars' own parts aside.
    QMap<QString, QRect> designedPlaces() const
    {
        QMap<QString, QRect> places;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
                continue;
            bool ofBar = false;
            for (QWidget* p = w; p && !ofBar; p = p->parentWidget())
                ofBar = p->objectName() == u"findBar";
            if (!ofBar)
                places.insert(w->objectName() + u'@' + QString::number(quintptr(w), 16),
                              w->geometry());
        }
        return places;
    }

    static void addViewRows()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<View>("which");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s games", key.constData()) << id << View::Games;
            QTest::addRow("%s accessories", key.constData()) << id << View::Accessories;
        }
    }

private Q_SLOTS:
    void findsAndMarks_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<View>("which");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            for (View which : {View::Games, View::Accessories}) {
                const char* name = which == View::Games ? "games" : "accessories";
                QTest::addRow("%s %s: halo", key.constData(), name)
                    << id << which << "halo" << QStringLiteral("1 of %1").arg(HaloCount);
                QTest::addRow("%s %s: other case", key.constData(), name)
                    << id << which << "hAlO" << QStringLiteral("1 of %1").arg(HaloCount);
                QTest::addRow("%s %s: none", key.constData(), name) << id << which << "zebra"
                                                                    << "No matches";
            }
        }
    }

    // Ctrl+F, a query typed, Escape: the count, the marks, and the view left as it was.
    void findsAndMarks()
    {
        QFETCH(ConsoleId, id);
        QFETCH(View, which);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        openView(id, which);
        if (QTest::currentTestFailed())
            return;
        const QString textBefore = text();
        const QString looksBefore = looksOfText();
        const QMap<QString, QRect> placesBefore = designedPlaces();
        QVERIFY(!document()->isUndoAvailable());
        QVERIFY(marks().isEmpty());

        pressCtrlF(view());
        QTRY_VERIFY(bar()->isVisible());
        QVERIFY(field()->hasFocus());
        // Every part of the bar has a name for a screen reader.
        QCOMPARE(bar()->accessibleName(), QStringLiteral("Find"));
        QCOMPARE(field()->accessibleName(), QStringLiteral("Find"));
        const QList<QWidget*> parts = bar()->findChildren<QWidget*>();
        QVERIFY(parts.size() >= 5);
        for (QWidget* part : parts)
            QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
        // Over the lower edge of the text area, inside the view.
        QCOMPARE(bar()->parentWidget(), view());
        const QRect textArea = view()->viewport()->geometry();
        QCOMPARE(bar()->geometry().bottom(), textArea.bottom());
        QCOMPARE(bar()->geometry().left(), textArea.left());
        QCOMPARE(bar()->geometry().width(), textArea.width());
        QVERIFY(bar()->height() < textArea.height() / 4);
        QCOMPARE(count(), QString());

        QTest::keyClicks(field(), query);
        QCOMPARE(count(), expected);
        const QList<int> starts = startsOf(text(), query);
        if (starts.isEmpty()) {
            QVERIFY(marks().isEmpty());
        } else {
            QCOMPARE(starts.size(), HaloCount);
            expectMarks(query, starts.first());
            if (QTest::currentTestFailed())
                return;
            expectCurrentShown(starts.first(), query);
            if (QTest::currentTestFailed())
                return;
        }

        // Marks are drawn over the text, not written into it.
        QCOMPARE(text(), textBefore);
        QCOMPARE(looksOfText(), looksBefore);
        QVERIFY(!document()->isUndoAvailable());
        QCOMPARE(designedPlaces(), placesBefore);
        if (which == View::Games)
            QCOMPARE(colouringMismatch(rtbGames), QString());

        QTest::keyClick(field(), Qt::Key_Escape);
        QVERIFY(!bar()->isVisible());
        QVERIFY(marks().isEmpty());
        QTRY_VERIFY(view()->hasFocus());
        QCOMPARE(text(), textBefore);
        QCOMPARE(looksOfText(), looksBefore);
        QVERIFY(!document()->isUndoAvailable());
        // Escape in the view still leaves it for its Save Changes button.
        QTest::keyClick(view(), Qt::Key_Escape);
        QTRY_VERIFY(view()
                        ->parentWidget()
                        ->findChild<QPushButton*>(which == View::Games
                                                      ? QStringLiteral("cmdSaveChanges")
                                                      : QStringLiteral("cmdSaveAccessories"))
                        ->hasFocus());
    }

    void enterMovesAndWraps_data() { addViewRows(); }

    // Enter and Shift+Enter move the current match, wrapping round at both ends, and bring it
    // into view clear of the bar (the last line's match too).
    void enterMovesAndWraps()
    {
        QFETCH(ConsoleId, id);
        QFETCH(View, which);
        openView(id, which);
        if (QTest::currentTestFailed())
            return;
        const QString textBefore = text();
        const QString looksBefore = looksOfText();
        const QString query = QStringLiteral("halo");
        const QList<int> starts = startsOf(text(), query);
        QCOMPARE(starts.size(), HaloCount);
        const QString of = QStringLiteral(" of %1").arg(HaloCount);

        pressCtrlF(view());
        QTest::keyClicks(field(), query);
        QCOMPARE(count(), u'1' + of);

        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(count(), u'2' + of);
        expectCurrentShown(starts[1], query);
        if (QTest::currentTestFailed())
            return;
        expectMarks(query, starts[1]);
        if (QTest::currentTestFailed())
            return;

        QTest::keyClick(field(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(count(), u'1' + of);
        expectCurrentShown(starts[0], query);
        if (QTest::currentTestFailed())
            return;

        // Back round to the last match, on the view's last line.
        QTest::keyClick(field(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(count(), QString::number(HaloCount) + of);
        expectCurrentShown(starts.last(), query);
        if (QTest::currentTestFailed())
            return;
        expectMarks(query, starts.last());
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(field(), Qt::Key_Enter, Qt::ShiftModifier);
        QCOMPARE(count(), QString::number(HaloCount - 1) + of);
        expectCurrentShown(starts[HaloCount - 2], query);
        if (QTest::currentTestFailed())
            return;

        // And forward round to the first.
        QTest::keyClick(field(), Qt::Key_Return);
        QTest::keyClick(field(), Qt::Key_Enter);
        QCOMPARE(count(), u'1' + of);
        expectCurrentShown(starts.first(), query);
        if (QTest::currentTestFailed())
            return;
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(field()->hasFocus());
        // F3 and Shift+F3 do the same.
        QTest::keyClick(field(), Qt::Key_F3);
        QCOMPARE(count(), u'2' + of);
        QTest::keyClick(field(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(count(), u'1' + of);

        // From the middle: the match under the view's caret is the next one.
        for (int k = 0; k < 20; ++k)
            QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(count(), QStringLiteral("21") + of);
        expectCurrentShown(starts[20], query);
        if (QTest::currentTestFailed())
            return;
        expectMarks(query, starts[20]);
        if (QTest::currentTestFailed())
            return;

        // The bar's buttons, for the mouse.
        click(bar()->findChild<QToolButton*>(QStringLiteral("cmdFindNext")));
        QCOMPARE(count(), QStringLiteral("22") + of);
        click(bar()->findChild<QToolButton*>(QStringLiteral("cmdFindPrevious")));
        QCOMPARE(count(), QStringLiteral("21") + of);
        QVERIFY(field()->hasFocus());
        click(bar()->findChild<QToolButton*>(QStringLiteral("cmdFindClose")));
        QVERIFY(!bar()->isVisible());
        QVERIFY(marks().isEmpty());
        QTRY_VERIFY(view()->hasFocus());
        QCOMPARE(caret().selectionStart(), starts[20]);

        QCOMPARE(text(), textBefore);
        QCOMPARE(looksOfText(), looksBefore);
        QVERIFY(!document()->isUndoAvailable());
    }

    void countFollowsEdits_data() { addViewRows(); }

    // Typing in the view while the bar is open: the count and marks follow; so does Undo.
    void countFollowsEdits()
    {
        QFETCH(ConsoleId, id);
        QFETCH(View, which);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
        openView(id, which);
        if (QTest::currentTestFailed())
            return;
        const QString query = QStringLiteral("halo");
        pressCtrlF(view());
        QTest::keyClicks(field(), query);
        QCOMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount));

        // The user goes back to the view and adds a line at its end.
        view()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(view()->hasFocus());
        QTest::keyClick(view(), Qt::Key_End, Qt::ControlModifier);
        type(view(), QStringLiteral("\nOne more Halo"));
        QVERIFY(bar()->isVisible());
        // The current match is the first one from the caret, which is after the last now.
        QTRY_COMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount + 1));
        QList<int> starts = startsOf(text(), query);
        QCOMPARE(starts.size(), HaloCount + 1);
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;

        // Undo takes the line back out; so do the count and the marks.
        QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(startsOf(text(), query).size(), HaloCount);
        QTRY_COMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount));
        starts = startsOf(text(), query);
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;

        // The first half deleted and the view scrolled to the end before the count has
        // followed: no mark is put on text that is gone.
        QTest::keyClick(view(), Qt::Key_Home, Qt::ControlModifier);
        for (int k = 0; k < 100; ++k)
            QTest::keyClick(view(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view(), Qt::Key_Delete);
        QScrollBar* scroll = view()->verticalScrollBar();
        scroll->setValue(scroll->minimum());
        scroll->setValue(scroll->maximum());
        QCOMPARE(startsOf(text(), query).size(), HaloCount / 2 + 1);
        QTRY_COMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount / 2 + 1));
        starts = startsOf(text(), query);
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;
    }

    void followsSaveChanges_data() { testsupport::addConsoleRows(); }

    // Save Changes loads the sorted list into the view: the marks go with the new text.
    void followsSaveChanges()
    {
        QFETCH(ConsoleId, id);
        openView(id, View::Games);
        if (QTest::currentTestFailed())
            return;
        const QString query = QStringLiteral("halo");
        pressCtrlF(view());
        QTest::keyClicks(field(), query);
        QCOMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount));
        typeAtEndOfView(QStringLiteral("\nA Halo added"));
        click(cmdSaveChanges);
        QCOMPARE(cmdSaveChanges->text(), SaveDone);
        QVERIFY(text().contains(QStringLiteral("A Halo added\n")));
        QTRY_COMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount + 1));
        const QList<int> starts = startsOf(text(), query);
        QCOMPARE(starts.size(), HaloCount + 1);
        // The reload shows the top of the sorted list; Enter goes to the first match.
        QTest::keyClick(field(), Qt::Key_Return);
        QCOMPARE(count(), QStringLiteral("1 of %1").arg(HaloCount + 1));
        expectCurrentShown(starts.first(), query);
        if (QTest::currentTestFailed())
            return;
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(colouringMismatch(rtbGames), QString());
    }

    void oneLetterMarksWhatShows_data() { addViewRows(); }

    // A one-letter query counts every match but marks only those in and near view, and the
    // marks follow when the view scrolls.
    void oneLetterMarksWhatShows()
    {
        QFETCH(ConsoleId, id);
        QFETCH(View, which);
        openView(id, which);
        if (QTest::currentTestFailed())
            return;
        const QString query = QStringLiteral("E");
        const QList<int> starts = startsOf(text(), query);
        pressCtrlF(view());
        QTest::keyClicks(field(), query);
        QCOMPARE(count(), QStringLiteral("1 of %1").arg(starts.size()));
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(marks().size() < starts.size());

        QScrollBar* scroll = view()->verticalScrollBar();
        for (int value : {scroll->maximum() / 2, scroll->maximum()}) {
            scroll->setValue(value);
            QCoreApplication::processEvents();
            expectMarks(query, starts.first());
            if (QTest::currentTestFailed())
                return;
        }
        // Resizing the window does not move the view; its marks stay right.
        window->resize(window->size() + QSize(40, 40));
        QCoreApplication::processEvents();
        expectMarks(query, starts.first());
        if (QTest::currentTestFailed())
            return;
    }

    void ctrlFAgainSelectsField_data() { addViewRows(); }

    // Ctrl+F while the bar is open, from the view or from the field, selects the field's
    // text; a closed bar opens again with the query it had.
    void ctrlFAgainSelectsField()
    {
        QFETCH(ConsoleId, id);
        QFETCH(View, which);
        openView(id, which);
        if (QTest::currentTestFailed())
            return;
        pressCtrlF(view());
        QTest::keyClicks(field(), QStringLiteral("halo"));
        field()->deselect();
        pressCtrlF(field());
        QCOMPARE(field()->selectedText(), QStringLiteral("halo"));

        view()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(view()->hasFocus());
        pressCtrlF(view());
        QTRY_VERIFY(field()->hasFocus());
        QCOMPARE(field()->selectedText(), QStringLiteral("halo"));

        QTest::keyClick(field(), Qt::Key_Escape);
        QVERIFY(!bar()->isVisible());
        pressCtrlF(view());
        QTRY_VERIFY(field()->hasFocus());
        QCOMPARE(field()->selectedText(), QStringLiteral("halo"));
        QVERIFY(count().endsWith(QStringLiteral(" of %1").arg(HaloCount)));
        QVERIFY(!marks().isEmpty());
        // Typing replaces the query.
        QTest::keyClicks(field(), QStringLiteral("fable 1"));
        QCOMPARE(field()->text(), QStringLiteral("fable 1"));
        QVERIFY(count().endsWith(QStringLiteral(" of %1").arg(startsOf(text(), "fable 1").size())));
    }

    void ctrlFElsewhereOnPage_data() { testsupport::addConsoleRows(); }

    // Ctrl+F from another control of the page finds in the view in front; with a tab in
    // front that holds no view, it does nothing.
    void ctrlFElsewhereOnPage()
    {
        QFETCH(ConsoleId, id);
        openView(id, View::Accessories);
        if (QTest::currentTestFailed())
            return;
        txtNotes = page->findChild<QLineEdit*>(QStringLiteral("txtNotes"));
        QVERIFY(txtNotes);
        txtNotes->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(txtNotes->hasFocus());
        pressCtrlF(txtNotes);
        QTRY_VERIFY(bar()->isVisible());
        QVERIFY(field()->hasFocus());
        QTest::keyClick(field(), Qt::Key_Escape);

        auto* tabView = page->findChild<QTabWidget*>(QStringLiteral("tabView"));
        QVERIFY(tabView);
        tabView->setCurrentIndex(2);
        txtNotes->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(txtNotes->hasFocus());
        pressCtrlF(txtNotes);
        QCoreApplication::processEvents();
        QVERIFY(txtNotes->hasFocus());
        for (QWidget* found : page->findChildren<QWidget*>(QStringLiteral("findBar")))
            QVERIFY(found->isHidden());
    }
};

KESTROVA_GUI_TEST_MAIN(TestFindBar)
#include "tst_findbar.moc"

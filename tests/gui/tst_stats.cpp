// The "My Stats" tab of each console page, through the real widgets, on the real
// catalogues and a small list per console.

#include "core/AppFolder.h"
#include "core/CollectionStats.h"
#include "core/TitleSearch.h"
#include "dashboard/BarChart.h"
#include "tests/gui/ListsHarness.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>

using namespace lists;

namespace {

struct Fixture
{
    QStringList lines;
    int owned = 0;
    // Lines per condition slot, then lines without a condition.
    QList<qsizetype> conditions;
    // The year chart, caption and count a bar.
    QList<QPair<QString, qsizetype>> years;
};

// A list per console: rows with and without conditions, a duplicate, a hand-typed line, a
// line that only begins a row, a launch title with and without its TAB, a row without a
// date, a condition word inside a note, the custom row.
Fixture fixtureOf(ConsoleId id)
{
    switch (id) {
    case ConsoleId::Xbox:
        return {{QStringLiteral("\u2022 Halo 2 | November 9, 2004 | * Complete *"),
                 QStringLiteral("\u2022 Halo 2 | November 9, 2004 | Disc Only"),
                 QStringLiteral("\u2022 Fable | September 14, 2004"),
                 QStringLiteral("\u2022 Halo | November 15, 2001 | mint | * Sealed *"),
                 QStringLiteral("zeta custom game | Disc Only"),
                 QStringLiteral("\u2022 Halo 2 | Nov")},
                3,
                {2, 0, 0, 1, 1, 2},
                {{"2001", 1}, {"2002", 0}, {"2003", 0}, {"2004", 2}}};
    case ConsoleId::Xbox360:
        return {{QStringLiteral("\u2022 Halo 3 | September 25, 2007 | Disc & Case"),
                 QStringLiteral("\u2022 Gears of War | November 7, 2006 | Disc & Manual"),
                 QStringLiteral("\u2022 11eyes CrossOver - (Not released"),
                 QStringLiteral("\u2022 Halo: Reach | September 14, 2010 | Disc Only is missing"),
                 QStringLiteral("zeta custom game | Disc Only")},
                4,
                {1, 1, 1, 0, 0, 2},
                {{"2006", 1}, {"2007", 1}, {"2008", 0}, {"2009", 0}, {"2010", 1}, {"No date", 1}}};
    case ConsoleId::XboxOne:
        return {{QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t | "
                                "* Complete *"),
                 QStringLiteral("\u2022 Forza Motorsport 5 | November 22, 2013 - LAUNCH TITLE | "
                                "Disc Only"),
                 QStringLiteral("\u2022 Halo 5: Guardians | October 27, 2015 | Disc & Case  "),
                 QStringLiteral("\u2022 Custom | Company | Release Date | Disc Only")},
                2,
                {2, 0, 1, 1, 0, 0},
                {{"2013", 1}, {"2014", 0}, {"2015", 1}}};
    }
    return {};
}

// A catalogue row of each page that the fixture does not own, and a word that finds it.
QString notOwnedRow(ConsoleId id)
{
    switch (id) {
    case ConsoleId::Xbox:
        return QStringLiteral("\u2022 Jade Empire | April 12, 2005");
    case ConsoleId::Xbox360:
        return QStringLiteral("\u2022 Halo 3: ODST | September 22, 2009");
    case ConsoleId::XboxOne:
        return QStringLiteral("\u2022 Forza Motorsport 5 | November 22, 2013 - LAUNCH TITLE\t");
    }
    return {};
}

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QImage shownPicture(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestStats : public ListsHarness
{
    Q_OBJECT

    QTabWidget* tabView = nullptr;
    QLabel* lblStatsOwned = nullptr;
    QLabel* lblNotOwned = nullptr;
    BarChart* chtConditions = nullptr;
    BarChart* chtYears = nullptr;
    QLineEdit* txtStatsFilter = nullptr;
    QListWidget* lstNotOwned = nullptr;

    // The console's page on its fixture list, with the controls of the stats tab and of the
    // selection panel found.
    void openStats(ConsoleId id, Files more = {})
    {
        more[ProfileOf(id).listFile] = ansi(fixtureOf(id).lines);
        openWith(id, more);
        if (QTest::currentTestFailed())
            return;
        findStatsControls();
    }

    // The controls again, also after a restore has rebuilt the window.
    void findStatsControls()
    {
        tabView = page->findChild<QTabWidget*>(QStringLiteral("tabView"));
        lblStatsOwned = page->findChild<QLabel*>(QStringLiteral("lblStatsOwned"));
        lblNotOwned = page->findChild<QLabel*>(QStringLiteral("lblNotOwned"));
        chtConditions = page->findChild<BarChart*>(QStringLiteral("chtConditions"));
        chtYears = page->findChild<BarChart*>(QStringLiteral("chtYears"));
        txtStatsFilter = page->findChild<QLineEdit*>(QStringLiteral("txtStatsFilter"));
        lstNotOwned = page->findChild<QListWidget*>(QStringLiteral("lstNotOwned"));
        QVERIFY(tabView && lblStatsOwned && lblNotOwned && chtConditions && chtYears &&
                txtStatsFilter && lstNotOwned);
        cboPreset = page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
        txtNotes = page->findChild<QLineEdit*>(QStringLiteral("txtNotes"));
        cmdAdd = page->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
        prgFeedback = page->findChild<QProgressBar*>(QStringLiteral("prgFeedback"));
        for (int k = 0; k < 5; ++k)
            chkCondition[k] = page->findChild<QCheckBox*>(u"chkCondition" + QString::number(k + 1));
        QVERIFY(cboPreset && txtNotes && cmdAdd && prgFeedback && chkCondition[4]);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void showStats() { guitest::bringToFront(lstNotOwned); }
    void showGames() { guitest::bringToFront(rtbGames); }

    int catalogueGames() const { return cboPreset->count() - 1; }

    QString ownedText(int owned) const
    {
        return QStringLiteral("You own %1 of %2 catalogue games (%3%)")
            .arg(owned)
            .arg(catalogueGames())
            .arg(percentText(owned, catalogueGames()));
    }

    QStringList listed() const
    {
        QStringList texts;
        for (int i = 0; i < lstNotOwned->count(); ++i)
            texts << lstNotOwned->item(i)->text();
        return texts;
    }

    QList<qsizetype> conditionCounts() const
    {
        QList<qsizetype> counts;
        for (const BarChart::Bar& bar : chtConditions->bars())
            counts << bar.count;
        return counts;
    }

    QList<QPair<QString, qsizetype>> yearBars() const
    {
        QList<QPair<QString, qsizetype>> bars;
        for (const BarChart::Bar& bar : chtYears->bars())
            bars.append({bar.caption, bar.count});
        return bars;
    }

    static qsizetype countOf(const QList<QPair<QString, qsizetype>>& bars, const QString& caption)
    {
        for (const auto& [c, n] : bars)
            if (c == caption)
                return n;
        return 0;
    }

    // The list's row that shows the catalogue row, or -1.
    int listRowOf(const QString& row) const
    {
        return int(listed().indexOf(withoutTrailingBlanks(row)));
    }

private Q_SLOTS:
    void tabAfterFunFacts_data() { testsupport::addConsoleRows(); }

    void tabAfterFunFacts()
    {
        QFETCH(ConsoleId, id);
        openStats(id);
        // The wishlist follows it.
        QCOMPARE(tabView->count(), 5);
        QCOMPARE(tabView->tabText(2), QStringLiteral("Fun Facts"));
        QCOMPARE(tabView->tabText(3), QStringLiteral("My Stats"));
        QCOMPARE(tabView->tabText(4), QStringLiteral("Wishlist"));
        QCOMPARE(tabView->widget(3)->objectName(), QStringLiteral("tabViewStats"));
        QVERIFY(tabView->widget(3)->isAncestorOf(lstNotOwned));

        // Every control of the tab has a name for the screen reader.
        QStringList unnamed;
        for (QWidget* w : tabView->widget(3)->findChildren<QWidget*>()) {
            // Qt's own parts, and the see-through panel that places a tab's controls.
            if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") ||
                w->objectName().endsWith(u"_origin"))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << w->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    }

    // The figures of the fixture list, worked out when the tab first shows.
    void figures_data() { testsupport::addConsoleRows(); }

    void figures()
    {
        QFETCH(ConsoleId, id);
        openStats(id);
        const Fixture fixture = fixtureOf(id);
        QVERIFY(lblStatsOwned->text() != ownedText(fixture.owned)); // not before it shows
        showStats();
        // A picture of the tab for a person to look at; not part of the checks.
        if (const QString folder = qEnvironmentVariable("KESTROVA_GRAB_DIR"); !folder.isEmpty())
            window->grab().save(folder + "/kestrova-stats-" + consoleKey(id) + ".png");
        QCOMPARE(lblStatsOwned->text(), ownedText(fixture.owned));
        QCOMPARE(conditionCounts(), fixture.conditions);
        QCOMPARE(yearBars(), fixture.years);
        QCOMPARE(lstNotOwned->count(), catalogueGames() - fixture.owned);
        QCOMPARE(lblNotOwned->text(),
                 QStringLiteral("Not yet owned: %1").arg(catalogueGames() - fixture.owned));

        // The not-owned rows in catalogue order, the custom row never among them.
        const Catalogue& rows = page->catalogue();
        QStringList expected;
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const QString& row = rows[k].text;
            if (std::none_of(fixture.lines.begin(), fixture.lines.end(),
                             [&row](const QString& line) { return line.startsWith(row); }))
                expected << withoutTrailingBlanks(row);
        }
        QCOMPARE(listed(), expected);
    }

    // Each condition's bar carries its words, its count and its colour; the lines without a
    // condition have a grey bar of their own.
    void conditionBars()
    {
        openStats(ConsoleId::Xbox);
        showStats();
        const ConsoleProfile& p = profile();
        const std::vector<BarChart::Bar>& bars = chtConditions->bars();
        QCOMPARE(bars.size(), std::size_t(6));
        const QImage shown = chtConditions->grab().toImage();
        for (int k = 0; k < 6; ++k) {
            const BarChart::Bar& bar = bars[std::size_t(k)];
            const QString caption =
                k < 5 ? p.conditionLabels[std::size_t(k)].text : QStringLiteral("No condition");
            QCOMPARE(bar.caption, caption);
            QVERIFY2(chtConditions->accessibleDescription().contains(
                         QStringLiteral("%1: %2").arg(caption).arg(bar.count)),
                     qPrintable(chtConditions->accessibleDescription()));
            const QRect filled = chtConditions->barRect(k);
            QCOMPARE(filled.isEmpty(), bar.count == 0);
            if (filled.isEmpty())
                continue;
            const QColor expected =
                k < 5 ? colourOf(p.conditionLabels[std::size_t(k)].colour) : colourOf(StripGrey);
            const qreal dpr = shown.devicePixelRatio();
            QCOMPARE(shown.pixelColor((QPointF(filled.center()) * dpr).toPoint()), expected);
        }
        // The longest bar is the one with the most lines.
        QVERIFY(chtConditions->barRect(0).width() > chtConditions->barRect(3).width());
        QCOMPARE(chtConditions->barRect(0).width(), chtConditions->barRect(5).width());
    }

    // An add through the selection panel shows in the figures, at once when the tab is in
    // front, else when it comes to the front.
    void addChangesFigures_data() { addConsoleFlagRows("inFront", "tab behind", "tab in front"); }

    void addChangesFigures()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, inFront);
        openStats(id);
        const Fixture fixture = fixtureOf(id);
        const QString row = notOwnedRow(id);
        const QString year = QString::number(releaseYearOf(row).value_or(0));
        showStats();
        const qsizetype yearBefore = countOf(yearBars(), year);
        QVERIFY(listRowOf(row) >= 0);
        const int listedBefore = lstNotOwned->count();
        if (!inFront)
            showGames();

        pickPreset(row);
        tick(5);
        click(cmdAdd);
        QCOMPARE(cmdAdd->text(), AddDone);
        QVERIFY(page->collection().entries().contains(row + QStringLiteral(" | * Sealed *")));

        if (!inFront) {
            QCOMPARE(lblStatsOwned->text(), ownedText(fixture.owned)); // not worked out yet
            showStats();
        }
        QCOMPARE(lblStatsOwned->text(), ownedText(fixture.owned + 1));
        QList<qsizetype> conditions = fixture.conditions;
        ++conditions[4];
        QCOMPARE(conditionCounts(), conditions);
        QCOMPARE(countOf(yearBars(), year), yearBefore + 1);
        QCOMPARE(lstNotOwned->count(), listedBefore - 1);
        QCOMPARE(listRowOf(row), -1);
    }

    // Save Changes of a hand-edited view: a line taken out, a row typed in.
    void saveChangesFigures()
    {
        openStats(ConsoleId::Xbox360);
        const Fixture fixture = fixtureOf(console);
        showStats();
        QCOMPARE(lblStatsOwned->text(), ownedText(fixture.owned));
        const QString removed = QStringLiteral("\u2022 Halo 3 | September 25, 2007");
        const QString typed = notOwnedRow(console);
        QCOMPARE(listRowOf(removed), -1);
        QVERIFY(listRowOf(typed) >= 0);

        showGames();
        QVERIFY(rtbGames->toPlainText().startsWith(removed)); // the file's first line
        click(rtbGames);
        QTest::keyClick(rtbGames, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(rtbGames, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(rtbGames, Qt::Key_Delete);
        typeAtEndOfView(typed + QStringLiteral(" | Disc & Manual"));
        click(cmdSaveChanges);
        QCOMPARE(cmdSaveChanges->text(), SaveDone);

        showStats();
        QCOMPARE(lblStatsOwned->text(), ownedText(fixture.owned));
        QList<qsizetype> conditions = fixture.conditions;
        --conditions[2];
        ++conditions[1];
        QCOMPARE(conditionCounts(), conditions);
        QList<QPair<QString, qsizetype>> years = fixture.years;
        years[1].second = 0; // 2007
        years[3].second = 1; // 2009
        QCOMPARE(yearBars(), years);
        QVERIFY(listRowOf(removed) >= 0);
        QCOMPARE(listRowOf(typed), -1);
    }

    // A restore rebuilds the window from the backup list: the figures are the backup's.
    void restoreChangesFigures()
    {
        const QString sealed = notOwnedRow(ConsoleId::Xbox360) + QStringLiteral(" | * Sealed *");
        openStats(ConsoleId::Xbox360, {{ProfileOf(ConsoleId::Xbox360).listBackupFile,
                                        ansi({sealed, QStringLiteral("my own game")})}});
        showStats();
        QCOMPARE(lblStatsOwned->text(), ownedText(fixtureOf(console).owned));

        click(chkRestore);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].request.text, profile().restoredMessage);
        findControls();
        findStatsControls();
        showStats();
        QCOMPARE(lblStatsOwned->text(), ownedText(1));
        QCOMPARE(conditionCounts(), (QList<qsizetype>{0, 0, 0, 0, 1, 1}));
        QCOMPARE(yearBars(), (QList<QPair<QString, qsizetype>>{{"2009", 1}}));
        QCOMPARE(listRowOf(notOwnedRow(console)), -1);
        QVERIFY(listRowOf(QStringLiteral("\u2022 Halo 3 | September 25, 2007")) >= 0);
    }

    // The filter narrows the list with the title search: words in any order, any case.
    void filterNarrows()
    {
        openStats(ConsoleId::Xbox360);
        showStats();
        const int all = lstNotOwned->count();
        click(txtStatsFilter);
        QTest::keyClicks(txtStatsFilter, "HALO");
        const QStringList halo = listed();
        QVERIFY(halo.size() > 2 && halo.size() < all);
        for (const QString& text : halo)
            QVERIFY2(text.contains(u"halo", Qt::CaseInsensitive), qPrintable(text));
        QVERIFY(!halo.contains(QStringLiteral("\u2022 Halo 3 | September 25, 2007"))); // owned
        QCOMPARE(lblNotOwned->text(),
                 QStringLiteral("Not yet owned: %1 of %2 shown").arg(halo.size()).arg(all));

        QTest::keyClicks(txtStatsFilter, " odst");
        QCOMPARE(listed(), QStringList{notOwnedRow(console)});

        selectAll(txtStatsFilter);
        QTest::keyClicks(txtStatsFilter, "reach halo");
        QCOMPARE(listed(), QStringList{}); // Halo: Reach is owned

        selectAll(txtStatsFilter);
        QTest::keyClick(txtStatsFilter, Qt::Key_Delete);
        QCOMPARE(lstNotOwned->count(), all);
        QCOMPARE(lblNotOwned->text(), QStringLiteral("Not yet owned: %1").arg(all));
    }

    // A row of the list chosen by mouse or by keyboard goes to the picker, with its box art,
    // and the note is next.
    void chooseForAdding_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("how");
        for (ConsoleId id : AllConsoles) {
            for (const char* how : {"double-click", "Enter", "filter, Down, Enter"})
                QTest::addRow("%s: %s", qPrintable(consoleKey(id)), how) << id << QString(how);
        }
    }

    void chooseForAdding()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, how);
        openStats(id);
        showStats();
        const QString row = notOwnedRow(id);
        const int position = cboPreset->findText(row, Qt::MatchExactly);
        QVERIFY(position > 0);

        // A cover of its own, where the row has a picture name.
        const QString cover = page->catalogue()[std::size_t(position)].boxArt;
        const QString coverPath = AppFolder() + profile().boxArtFolder + cover;
        auto removeCover = qScopeGuard([&] {
            if (!cover.isEmpty())
                QFile::remove(coverPath);
        });
        if (!cover.isEmpty()) {
            QImage made(QSize(40, 50), QImage::Format_RGB32);
            made.fill(QColor(20, 160, 90));
            QVERIFY(made.save(coverPath));
        }

        if (how == "double-click") {
            const int listRow = listRowOf(row);
            QVERIFY(listRow >= 0);
            lstNotOwned->scrollToItem(lstNotOwned->item(listRow));
            const QPoint at = lstNotOwned->visualItemRect(lstNotOwned->item(listRow)).center();
            // What a double-click delivers: a click, then a press that the system reports
            // as the second of a double-click, and its release.
            QWidget* surface = lstNotOwned->viewport();
            QTest::mouseClick(surface, Qt::LeftButton, {}, at);
            QTest::mousePress(surface, Qt::LeftButton, {}, at);
            QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
            QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
        } else if (how == "Enter") {
            lstNotOwned->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(lstNotOwned->hasFocus());
            lstNotOwned->setCurrentRow(listRowOf(row));
            QTest::keyClick(lstNotOwned, Qt::Key_Return);
        } else {
            click(txtStatsFilter);
            QTest::keyClicks(txtStatsFilter, titleOf(row).toString());
            QCOMPARE(lstNotOwned->item(0)->text(), withoutTrailingBlanks(row));
            QTest::keyClick(txtStatsFilter, Qt::Key_Down);
            QTRY_VERIFY(lstNotOwned->hasFocus());
            QCOMPARE(lstNotOwned->currentRow(), 0);
            QTest::keyClick(lstNotOwned, Qt::Key_Enter);
        }

        QCOMPARE(cboPreset->currentText(), row); // a launch title's TAB included
        QCOMPARE(cboPreset->currentIndex(), position);
        QTRY_VERIFY(txtNotes->hasFocus());
        QLabel* art = page->findChild<QLabel*>(QStringLiteral("picBoxArt"));
        if (cover.isEmpty()) {
            const QImage placeholder(AppFolder() + profile().boxArtPlaceholder);
            QCOMPARE(shownPicture(art), placeholder.convertToFormat(QImage::Format_RGB32));
            QVERIFY(art->accessibleName().contains(titleOf(row).toString()));
        } else {
            QCOMPARE(art->pixmap().size(), QSize(40, 50));
            QCOMPARE(QColor(shownPicture(art).pixel(10, 10)), QColor(20, 160, 90));
            QVERIFY(art->toolTip().isEmpty());
        }
        // Nothing was added by the choice.
        QCOMPARE(page->collection().count(), fixtureOf(id).lines.size());
    }

    // Tab goes from the filter to the list.
    void keyboardOrder()
    {
        openStats(ConsoleId::Xbox);
        showStats();
        txtStatsFilter->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(txtStatsFilter->hasFocus());
        QTest::keyClick(txtStatsFilter, Qt::Key_Tab);
        QTRY_VERIFY(lstNotOwned->hasFocus());
    }
};

KESTROVA_GUI_TEST_MAIN(TestStats)
#include "tst_stats.moc"

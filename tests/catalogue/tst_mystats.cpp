// What the "My Stats" tab shows, without any widget: the bars of its charts and the games
// not yet owned that a filter lets through.

#include "catalogue/MyStats.h"

#include <QTest>

using namespace kestrova;

// Registering std::vector<int> as a metatype lets it be a QTest data column in notOwned_data.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Catalogue rows: row 0 is the custom row and no game, rows 1 to 5 are the five games, Jade Empire
// keeps a trailing TAB, and the last row has no date.
const QStringList Rows{QStringLiteral("\u2022 Custom"),
                       QStringLiteral("\u2022 Fable | September 14, 2004"),
                       QStringLiteral("\u2022 Halo 2 | November 9, 2004"),
                       QStringLiteral("\u2022 Halo 3 | September 25, 2007"),
                       QStringLiteral("\u2022 Jade Empire | April 12, 2005\t"),
                       QStringLiteral("\u2022 11eyes CrossOver - (Not released")};

// The user's list owns Halo 2, which carries a condition label, and 11eyes, which carries the note
// "mine"; "zeta" matches no catalogue row.
const QStringList Lines{QStringLiteral("\u2022 Halo 2 | November 9, 2004 | Disc Only"),
                        QStringLiteral("\u2022 11eyes CrossOver - (Not released | mine"),
                        QStringLiteral("zeta")};

} // namespace

class TestMyStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bars()
    {
        MyStats figures(ConsoleId::Xbox);
        figures.compute(Rows, Lines);
        const auto& labels = ProfileOf(ConsoleId::Xbox).conditionLabels;
        // The condition bars count all three lines: Halo 2's label falls on the first label, while
        // 11eyes and zeta have none, which gives 2 under "No condition".
        const std::vector<ChartBar> conditions{
            {labels[0].text, 1, labels[0].colour}, {labels[1].text, 0, labels[1].colour},
            {labels[2].text, 0, labels[2].colour}, {labels[3].text, 0, labels[3].colour},
            {labels[4].text, 0, labels[4].colour}, {QStringLiteral("No condition"), 2, {}}};
        QCOMPARE(figures.conditionBars(), conditions);
        // The year bars count only the two owned catalogue games, Halo 2 in 2004 and 11eyes with
        // no date; zeta is left out.
        const std::vector<ChartBar> years{{QStringLiteral("2004"), 1, {}},
                                          {QStringLiteral("No date"), 1, {}}};
        QCOMPARE(figures.yearBars(), years);
        // Two owned out of the five games in rows 1 to 5 is 40.0%, given with one decimal.
        QCOMPARE(figures.ownedText(), QStringLiteral("You own 2 of 5 catalogue games (40.0%)"));
    }

    void notOwned_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("caption");
        const QString fable = QStringLiteral("\u2022 Fable | September 14, 2004");
        const QString halo3 = QStringLiteral("\u2022 Halo 3 | September 25, 2007");
        // Jade Empire is expected without the TAB its catalogue row ends in, so the shown texts
        // are trimmed.
        const QString jade = QStringLiteral("\u2022 Jade Empire | April 12, 2005");
        // Without a filter, the unowned games are rows 1, 3 and 4, and the caption carries no "of
        // ... shown" part.
        QTest::newRow("no filter")
            << QString() << std::vector<int>{1, 3, 4} << QStringList{fable, halo3, jade}
            << QStringLiteral("Not yet owned: 3");
        // A filter of blanks only counts as no filter.
        QTest::newRow("only blanks")
            << QStringLiteral("  ") << std::vector<int>{1, 3, 4} << QStringList{fable, halo3, jade}
            << QStringLiteral("Not yet owned: 3");
        // The match ignores case: HALO matches rows 2 and 3, but row 2 is owned, which leaves 1 of
        // the 3 unowned shown.
        QTest::newRow("a word, the owned row left out")
            << QStringLiteral("HALO") << std::vector<int>{3} << QStringList{halo3}
            << QStringLiteral("Not yet owned: 1 of 3 shown");
        QTest::newRow("only an owned row")
            << QStringLiteral("halo 2") << std::vector<int>{} << QStringList{}
            << QStringLiteral("Not yet owned: 0 of 3 shown");
        // "custom" matches row 0 only, and that row is never listed as a game.
        QTest::newRow("the custom row is no game")
            << QStringLiteral("custom") << std::vector<int>{} << QStringList{}
            << QStringLiteral("Not yet owned: 0 of 3 shown");
    }

    void notOwned()
    {
        QFETCH(QString, filter);
        MyStats figures(ConsoleId::Xbox360);
        figures.compute(Rows, Lines);
        const MyStats::NotOwned shown = figures.notOwned(filter);
        QTEST(shown.rows, "rows");
        QTEST(shown.texts, "texts");
        QTEST(shown.caption, "caption");
    }

    // A second computation follows a changed list and a changed catalogue.
    void followsChanges()
    {
        // Each call to compute replaces the previous figures, so every check reflects only the
        // latest rows and lines.
        MyStats figures(ConsoleId::XboxOne);
        figures.compute(Rows, Lines);
        QCOMPARE(figures.notOwned(QStringLiteral("halo")).rows, std::vector<int>{3});
        // Owning Halo 3 removes row 3 from the "halo" matches.
        figures.compute(Rows,
                        Lines + QStringList{QStringLiteral("\u2022 Halo 3 | September 25, 2007")});
        QCOMPARE(figures.notOwned(QStringLiteral("halo")).rows, std::vector<int>{});
        // Back to the old list, with Halo 4 appended as row 6, since Rows holds rows 0 to 5; both
        // Halo 3 and Halo 4 are unowned again.
        figures.compute(Rows + QStringList{QStringLiteral("\u2022 Halo 4 | November 6, 2012")},
                        Lines);
        QCOMPARE(figures.notOwned(QStringLiteral("halo")).rows, (std::vector<int>{3, 6}));
    }
};

QTEST_GUILESS_MAIN(TestMyStats)
#include "tst_mystats.moc"

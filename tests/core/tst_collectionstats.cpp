/*
 * Checks the statistics built from a catalogue of rows and the lines of a collection: which rows
 * are owned, which condition label ends a line, release years, and the percent and owned texts. A
 * row is owned when some line begins with its exact text. Row 0 is a custom placeholder that never
 * counts as a game, so catalogueGames is one less than the row count and row indices in the
 * results start at 1. Most lines are made with ComposeCollectionEntry through the added helper, so
 * they have the form an add writes. The five condition labels come from one console profile.
 * ownedByEveryLine restates the ownership rule by brute force and serves as the reference on
 * random data.
 */
#include "core/CollectionEntry.h"
#include "core/CollectionStats.h"
#include "core/ConsoleProfile.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kestrova;

namespace {

// Always the first row, the custom placeholder.
const QString Custom = QStringLiteral("\u2022 Custom | Company | Release Date");
const QString Halo2 = QStringLiteral("\u2022 Halo 2 | November 9, 2004");
const QString Fable = QStringLiteral("\u2022 Fable | September 14, 2004");
// The TAB is part of the row text, so a line owns this row only if it keeps the TAB.
const QString Battlefield =
    QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t");
const QString Rugby = QStringLiteral("\u2022 Rugby League Live - (Not released");
// Rugby is a prefix of Rugby2, so a line of Rugby2 also begins with Rugby.
const QString Rugby2 = QStringLiteral("\u2022 Rugby League Live - (Not released 2");

// Slot numbers in these tests index this five-entry array.
const std::array<ConditionLabel, 5>& labels()
{
    return ProfileOf(ConsoleId::Xbox360).conditionLabels;
}

// The lines an add writes for the row with the slot's condition (-1: none).
QString added(const QString& row, const QString& note, int slot)
{
    // A slot of -1 passes an empty label, so the line gets no condition.
    return ComposeCollectionEntry(row, note,
                                  slot < 0 ? QString() : labels()[std::size_t(slot)].text);
}

// The definition, one comparison per row and line.
std::vector<int> ownedByEveryLine(const QStringList& rows, const QStringList& lines)
{
    // Tests each game row against every line, which costs rows times lines comparisons. Row 0 is
    // skipped, and the indices come out ascending.
    std::vector<int> owned;
    for (qsizetype row = 1; row < rows.size(); ++row) {
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const QString& line) { return line.startsWith(rows[row]); }))
            owned.push_back(int(row));
    }
    return owned;
}

} // namespace

class TestCollectionStats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void owned_data();
    void owned();
    void ownedAsEveryLineWouldSay_data();
    void ownedAsEveryLineWouldSay();
    void conditionOfALine_data();
    void conditionOfALine();
    void conditionCounts();
    void releaseYear_data();
    void releaseYear();
    void years();
    void percent_data();
    void percent();
    void ownedText();
};

void TestCollectionStats::owned_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("games");
    QTest::addColumn<QList<int>>("notOwned");

    // Six rows, so five games, numbered 1 to 5.
    const QStringList rows{Custom, Halo2, Fable, Battlefield, Rugby, Rugby2};

    QTest::newRow("a line equal to a row")
        << rows << QStringList{Halo2} << 5 << QList<int>{2, 3, 4, 5};
    QTest::newRow("the row, a note and a condition")
        << rows << QStringList{added(Fable, "mint", 4)} << 5 << QList<int>{1, 3, 4, 5};
    QTest::newRow("the row and a condition")
        << rows << QStringList{added(Fable, {}, 0)} << 5 << QList<int>{1, 3, 4, 5};
    // Lines shorter than a row never own it, even when they are its prefix.
    QTest::newRow("a shorter shared prefix")
        << rows
        << QStringList{QStringLiteral("\u2022 Halo 2 | November 9"), QStringLiteral("\u2022 Fable"),
                       QStringLiteral("\u2022 ")}
        << 5 << QList<int>{1, 2, 3, 4, 5};
    // The match is case-sensitive, so a lowercase copy owns nothing.
    QTest::newRow("other letters")
        << rows << QStringList{QStringLiteral("\u2022 halo 2 | november 9, 2004")} << 5
        << QList<int>{1, 2, 3, 4, 5};
    // A row whose text begins another row's: a line of the longer row begins with both.
    QTest::newRow("the shorter of two rows")
        << rows << QStringList{added(Rugby, {}, 1)} << 5 << QList<int>{1, 2, 3, 5};
    // A line of Rugby2 begins with both rows 4 and 5, so both are owned and only rows 1 to 3 are
    // left.
    QTest::newRow("the longer of two rows")
        << rows << QStringList{added(Rugby2, {}, 1)} << 5 << QList<int>{1, 2, 3};
    QTest::newRow("a launch title with its TAB")
        << rows << QStringList{added(Battlefield, "day one", 3)} << 5 << QList<int>{1, 2, 4, 5};
    // Without its TAB the line stops matching the row at that character.
    QTest::newRow("a launch title without its TAB")
        << rows << QStringList{Battlefield.chopped(1) + QStringLiteral(" | * Complete *")} << 5
        << QList<int>{1, 2, 3, 4, 5};
    // Four lines that own the same row count as one owned game.
    QTest::newRow("duplicates count once")
        << rows << QStringList{Halo2, Halo2, added(Halo2, {}, 2), added(Halo2, "x", 4)} << 5
        << QList<int>{2, 3, 4, 5};
    QTest::newRow("the custom row is no game")
        << rows << QStringList{Custom, added(Custom, "my game", 0)} << 5
        << QList<int>{1, 2, 3, 4, 5};
    // Rows 1 to 5 are all owned, even with an empty line and unrelated lines among them.
    QTest::newRow("all of them, among other lines")
        << rows
        << QStringList{QString(),
                       QStringLiteral("zeta custom game | Disc Only"),
                       added(Rugby2, {}, -1),
                       Halo2,
                       added(Battlefield, {}, 0),
                       added(Fable, "pal", -1),
                       QStringLiteral("\u2022 Zoo")}
        << 5 << QList<int>{};
    QTest::newRow("empty list") << rows << QStringList{} << 5 << QList<int>{1, 2, 3, 4, 5};
    // With no rows there are 0 games, not -1.
    QTest::newRow("empty catalogue") << QStringList{} << QStringList{Halo2} << 0 << QList<int>{};
    QTest::newRow("the custom row alone")
        << QStringList{Custom} << QStringList{Custom} << 0 << QList<int>{};
}

void TestCollectionStats::owned()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, games);
    QFETCH(QList<int>, notOwned);

    const CollectionStats stats = computeCollectionStats(rows, lines, labels());
    QCOMPARE(stats.catalogueGames, games);
    // ownedGames is whatever of the games is not in notOwned.
    QCOMPARE(stats.ownedGames, games - int(notOwned.size()));
    QCOMPARE(QList<int>(stats.notOwnedRows.begin(), stats.notOwnedRows.end()), notOwned);
    // lines counts every line, including duplicates and empty lines.
    QCOMPARE(stats.lines, lines.size());
}

// Many rows and lines that share beginnings, against the definition itself: rows that fall
// into small groups by their first characters, rows that all begin alike (one large group),
// and a row of one character.
void TestCollectionStats::ownedAsEveryLineWouldSay_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("extraRow");

    // Rows begin with the bullet and then one of the words, so they fall into groups by their
    // first word.
    QTest::newRow("small groups") << QStringLiteral("\u2022 ") << 200 << QString();
    // All rows share a long beginning, so they form one large group.
    QTest::newRow("one large group")
        << QStringLiteral("\u2022 Tom Clancy's Ghost Recon ") << 300 << QString();
    // The one-character row "H" is never the start of a generated text, since those all begin with
    // the prefix. Only lines taken from the row itself can own it.
    QTest::newRow("a row of one character") << QStringLiteral("\u2022 ") << 200 << "H";
}

void TestCollectionStats::ownedAsEveryLineWouldSay()
{
    QFETCH(QString, prefix);
    QFETCH(int, rows);
    QFETCH(QString, extraRow);

    // A fixed seed keeps the random catalogue and lines the same on every run.
    QRandomGenerator gen(11);
    // The words include pairs where one begins the other, case variants, an accented word, blanks,
    // the separator, digits, and a code point above U+FFFF that QString stores as two UTF-16
    // units.
    const QStringList words{"Halo", "Halo 2", "halo",      "Fable",  "Fable II", "\u00c9t\u00e9",
                            "A",    "a",      "Zoo",       "\u2022", "\t",       " ",
                            "|",    "2004",   "\U0001F3AE"};
    const auto text = [&] {
        QString t = prefix;
        for (int i = 0, n = 1 + gen.bounded(4); i < n; ++i)
            t += words[gen.bounded(int(words.size()))];
        return t;
    };
    QStringList catalogue{Custom};
    for (int i = 0; i < rows; ++i)
        catalogue << text();
    if (!extraRow.isEmpty())
        catalogue << extraRow;
    QStringList lines;
    for (int i = 0; i < 2 * rows; ++i) {
        const QString& row = catalogue[gen.bounded(int(catalogue.size()))];
        // One in four lines is each of: a row as it is, a composed line, a strict prefix of a row,
        // or unrelated text.
        switch (gen.bounded(4)) {
        case 0:
            lines << row;
            break;
        case 1:
            // bounded(-1, 5) gives -1 to 4, so some composed lines have no condition.
            lines << added(row, text(), gen.bounded(-1, 5));
            break;
        case 2:
            // first() with a length from 0 to size - 1 always cuts the row short, so this line
            // owns the row only if it happens to equal another row's beginning.
            lines << row.first(gen.bounded(int(row.size())));
            break;
        default:
            lines << text();
        }
    }
    const CollectionStats stats = computeCollectionStats(catalogue, lines, labels());
    const std::vector<int> expected = ownedByEveryLine(catalogue, lines);
    QCOMPARE(stats.ownedGames, int(expected.size()));
    // The owned count must fall between a fifth and four fifths of the rows, so the data has no
    // trivial outcome.
    QVERIFY(stats.ownedGames > rows / 5 && stats.ownedGames < rows * 4 / 5);
    std::vector<int> all = expected;
    all.insert(all.end(), stats.notOwnedRows.begin(), stats.notOwnedRows.end());
    std::sort(all.begin(), all.end());
    // The owned rows and the not-owned rows together must cover every game row from 1 to n exactly
    // once, with no overlap.
    QCOMPARE(all.size(), std::size_t(catalogue.size() - 1));
    for (std::size_t i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], int(i) + 1);
}

void TestCollectionStats::conditionOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("slot"); // -1: none

    // Each label is tried alone and after a note.
    for (int slot = 0; slot < 5; ++slot) {
        const QByteArray label = labels()[std::size_t(slot)].text.toUtf8();
        QTest::addRow("%s", label.constData()) << added(Halo2, {}, slot) << slot;
        QTest::addRow("%s after a note", label.constData()) << added(Halo2, "mint", slot) << slot;
    }
    QTest::newRow("no condition") << Halo2 << -1;
    QTest::newRow("a note, no condition") << added(Halo2, "mint", -1) << -1;
    QTest::newRow("a launch title") << added(Battlefield, {}, 3) << 3;
    // Blanks or a TAB after the label do not hide it.
    QTest::newRow("blanks after") << added(Halo2, {}, 1) + "   " << 1;
    QTest::newRow("a TAB after") << added(Halo2, {}, 2) + "\t" << 2;
    // Only a label at the end of a line counts; one inside the note does not.
    QTest::newRow("a label inside the note") << added(Halo2, "Disc Only is missing", -1) << -1;
    QTest::newRow("a label inside the note, another after")
        << added(Halo2, "Disc Only is missing", 4) << 4;
    // The label at the end decides, even when the note before it is itself a label.
    QTest::newRow("a note that is a label") << added(Halo2, "Disc Only", 1) << 1;
    // Text after the label means the line has no condition.
    QTest::newRow("a note after the label") << Halo2 + " | * Complete * | boxed" << -1;
    QTest::newRow("no separator") << Halo2 + " Disc Only" << -1;
    // The label must follow the full separator, with the blank, and match in case and in full.
    QTest::newRow("a separator without blanks") << Halo2 + " |Disc Only" << -1;
    QTest::newRow("other letters") << Halo2 + " | disc only" << -1;
    QTest::newRow("half a label") << Halo2 + " | Complete *" << -1;
    // With no separator before it, a bare label is no condition.
    QTest::newRow("the label alone") << "Disc Only" << -1;
    // The line need not begin with a catalogue row; the ending alone decides.
    QTest::newRow("a hand-typed line") << "zeta custom game | Disc Only" << 0;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("blanks") << "  \t " << -1;
}

void TestCollectionStats::conditionOfALine()
{
    QFETCH(QString, line);
    QFETCH(int, slot);
    // value_or maps an empty optional to -1, the column's "none".
    QCOMPARE(conditionSlotOf(line, labels()).value_or(-1), slot);
}

void TestCollectionStats::conditionCounts()
{
    // Per slot: two lines with slot 0, one with 1, none with 2, three with 3, and one with 4 (a
    // trailing blank does not hide it). Three lines have no condition: the plain row, the unknown
    // " | sealed" ending, and the empty line.
    const QStringList lines{added(Halo2, {}, 0),
                            added(Fable, "x", 0),
                            added(Halo2, {}, 1),
                            added(Halo2, {}, 3),
                            added(Halo2, {}, 3),
                            added(Halo2, {}, 3),
                            Halo2,
                            Halo2 + " | sealed",
                            QString(),
                            added(Halo2, {}, 4) + " "};
    const CollectionStats stats = computeCollectionStats({Custom, Halo2}, lines, labels());
    QCOMPARE(stats.lines, 10);
    QCOMPARE(stats.conditionLines, (std::array<qsizetype, 5>{2, 1, 0, 3, 1}));
    QCOMPARE(stats.linesWithoutCondition, 3);
}

void TestCollectionStats::releaseYear_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("year"); // 0: none

    // The year is read from the date field after the separator.
    QTest::newRow("a date") << Halo2 << 2004;
    QTest::newRow("a launch title") << Battlefield << 2013;
    QTest::newRow("not released") << QStringLiteral("\u2022 11eyes CrossOver - (Not released") << 0;
    // A year in the title is ignored; the one in the date field is taken.
    QTest::newRow("a year in the title")
        << QStringLiteral("\u2022 2006 FIFA World Cup | April 24, 2006") << 2006;
    // A row with digits only in its title has no year.
    QTest::newRow("digits in the title only")
        << QStringLiteral("\u2022 Tour de France 2011 - (Not released") << 0;
    QTest::newRow("the custom row") << Custom << 0;
    // Five digits are not a year.
    QTest::newRow("five digits") << QStringLiteral("\u2022 X | May 1, 20045") << 0;
    // A bare four-digit year in the date field is enough.
    QTest::newRow("a year alone") << QStringLiteral("\u2022 X | 2010") << 2010;
}

void TestCollectionStats::releaseYear()
{
    QFETCH(QString, row);
    QFETCH(int, year);
    QCOMPARE(releaseYearOf(row).value_or(0), year);
}

void TestCollectionStats::years()
{
    const QStringList rows{Custom,
                           Halo2,
                           Fable,
                           QStringLiteral("\u2022 Jade Empire | April 12, 2005"),
                           QStringLiteral("\u2022 Prey | July 11, 2006"),
                           QStringLiteral("\u2022 Gears of War | November 7, 2006"),
                           Rugby,
                           Battlefield};
    // Jade Empire and Battlefield are not owned: 2005 is a year without games, and 2013
    // does not show.
    const QStringList lines{
        added(Halo2, {}, 0), Fable, Fable, added(rows[4], {}, -1), added(rows[5], "x", 3),
        added(Rugby, {}, 1)};
    // Five rows are owned: Halo2, Fable (counted once for two lines), rows 4 and 5, and Rugby.
    // 2004 holds Halo2 and Fable, and 2006 holds rows 4 and 5. Rugby has no date, so it counts in
    // ownedWithoutYear.
    const CollectionStats stats = computeCollectionStats(rows, lines, labels());
    QCOMPARE(stats.ownedGames, 5);
    // The years run from the earliest owned year to the latest, and a year inside that span with
    // no owned game shows as 0.
    QCOMPARE(stats.years, (std::vector<YearCount>{{2004, 2}, {2005, 0}, {2006, 2}}));
    QCOMPARE(stats.ownedWithoutYear, 1);

    // With no lines nothing is owned, so there is no span of years and nothing without a year.
    const CollectionStats none = computeCollectionStats(rows, {}, labels());
    QVERIFY(none.years.empty());
    QCOMPARE(none.ownedWithoutYear, 0);
}

void TestCollectionStats::percent_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QString>("text");

    // A whole of 0 gives "0.0" rather than a division by zero.
    QTest::newRow("nothing of nothing") << 0 << 0 << "0.0";
    QTest::newRow("none") << 0 << 1427 << "0.0";
    QTest::newRow("all") << 1427 << 1427 << "100.0";
    QTest::newRow("a third") << 1 << 3 << "33.3";
    QTest::newRow("two thirds") << 2 << 3 << "66.7";
    QTest::newRow("an eighth") << 1 << 8 << "12.5";
    // 1/16 is 6.25, and the half rounds up to 6.3.
    QTest::newRow("a half tenth goes up") << 1 << 16 << "6.3";
    QTest::newRow("one of many") << 1 << 1427 << "0.1";
    // 1/3000 is about 0.033, which plain rounding makes 0.0. A part that is not zero still shows
    // "0.1".
    QTest::newRow("one of very many") << 1 << 3000 << "0.1";
    // 2999/3000 is about 99.967, which plain rounding makes 100.0. A part short of the whole stays
    // "99.9".
    QTest::newRow("all but one of very many") << 2999 << 3000 << "99.9";
    QTest::newRow("all but one") << 1426 << 1427 << "99.9";
}

void TestCollectionStats::percent()
{
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(QString, text);
    QCOMPARE(percentText(part, whole), text);
}

void TestCollectionStats::ownedText()
{
    const CollectionStats stats = computeCollectionStats({Custom, Halo2, Fable, Rugby},
                                                         {Halo2, added(Rugby, {}, 4)}, labels());
    // Four rows are three games after the custom row. Halo2 and Rugby are owned, and 2 of 3 gives
    // 66.7%.
    QCOMPARE(ownedGamesText(stats), QStringLiteral("You own 2 of 3 catalogue games (66.7%)"));
    QCOMPARE(ownedGamesText(computeCollectionStats({}, {}, labels())),
             QStringLiteral("You own 0 of 0 catalogue games (0.0%)"));
}

QTEST_APPLESS_MAIN(TestCollectionStats)
#include "tst_collectionstats.moc"

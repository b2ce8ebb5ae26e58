// The games list as a table: lines read into columns, sorted, narrowed.

#include "core/CollectionTable.h"

#include <QTest>

using namespace kestrova;

namespace {

// Lines with a catalogue date and condition, a note before a condition, a typed line, an m/d/yyyy
// date, a bare year with a note, and a blank line.
const QStringList Lines{
    QStringLiteral("\u2022 Halo 2 | November 9, 2004 | * Complete *"),
    QStringLiteral("\u2022 Fable | September 14, 2004 | Disc Only"),
    QStringLiteral("\u2022 Jade Empire | April 12, 2005 | signed | Disc Only"),
    QStringLiteral("zeta typed game"),
    QStringLiteral("\u2022 Crackdown | 2/20/2007"),
    QStringLiteral("\u2022 Blinx | 2002 | my note"),
    QStringLiteral("   "),
};

// Titles in the order the table now shows its rows.
QStringList titles(const CollectionTable& t)
{
    QStringList out;
    for (qsizetype i = 0; i < t.rowCount(); ++i)
        out << t.recordAt(i).title;
    return out;
}

} // namespace

// Registers TableColumn so QTest can use it as a data column type.
Q_DECLARE_METATYPE(kestrova::TableColumn)

class TestCollectionTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        // The key is year times 10000 plus month times 100 plus day: November 9, 2004 gives
        // 20041109.
        QTest::newRow("catalogue") << "November 9, 2004" << 20041109;
        QTest::newRow("short month") << "Sept 1, 2005" << 20050901;
        QTest::newRow("with a remark") << "November 19, 2013 - LAUNCH TITLE" << 20131119;
        QTest::newRow("m/d/yyyy") << "2/20/2007" << 20070220;
        QTest::newRow("iso") << "2004-11-09" << 20041109;
        // A year alone gets month and day 0, so it sorts before any full date in that year.
        QTest::newRow("year") << "2002" << 20020000;
        QTest::newRow("no date") << "soon" << 0;
        QTest::newRow("empty") << "" << 0;
        // Month 13 is rejected, which gives 0 and means no date.
        QTest::newRow("month 13") << "13/1/2004" << 0;
    }
    void dateKey()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QCOMPARE(releaseDateKey(text), key);
    }

    void sort_data()
    {
        QTest::addColumn<TableColumn>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("title") << TableColumn::Title << true
                               << QStringList{"Blinx",  "Crackdown",   "Fable",
                                              "Halo 2", "Jade Empire", "zeta typed game"};
        QTest::newRow("title, descending")
            << TableColumn::Title << false
            << QStringList{"zeta typed game", "Jade Empire", "Halo 2",
                           "Fable",           "Crackdown",   "Blinx"};
        // As dates, not as text; a line without a date last either way.
        QTest::newRow("date") << TableColumn::ReleaseDate << true
                              << QStringList{"Blinx",       "Fable",     "Halo 2",
                                             "Jade Empire", "Crackdown", "zeta typed game"};
        // Descending reverses the dated rows only, and the line with no date stays last.
        QTest::newRow("date, descending")
            << TableColumn::ReleaseDate << false
            << QStringList{"Crackdown", "Jade Empire", "Halo 2",
                           "Fable",     "Blinx",       "zeta typed game"};
        // Equal conditions keep the list's order.
        QTest::newRow("condition") << TableColumn::Condition << true
                                   << QStringList{"zeta typed game", "Crackdown", "Blinx",
                                                  "Halo 2",          "Fable",     "Jade Empire"};
    }
    void sort()
    {
        QFETCH(TableColumn, column);
        QFETCH(bool, ascending);
        QFETCH(QStringList, order);
        CollectionTable t;
        t.assign(Lines, ProfileOf(ConsoleId::Xbox));
        t.sortBy(column, ascending);
        QCOMPARE(titles(t), order);
        // There are seven lines but six rows.
        QCOMPARE(t.totalCount(), 6); // the blank line is no row
    }

    void filter_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QStringList>("shown");
        // AnyCondition with no words shows every row.
        QTest::newRow("all") << "" << CollectionTable::AnyCondition
                             << QStringList{"Blinx",  "Crackdown",   "Fable",
                                            "Halo 2", "Jade Empire", "zeta typed game"};
        QTest::newRow("words in any order, case aside")
            << "EMPIRE jade" << CollectionTable::AnyCondition << QStringList{"Jade Empire"};
        QTest::newRow("a note's word")
            << "signed" << CollectionTable::AnyCondition << QStringList{"Jade Empire"};
        // Condition 0 picks the two lines whose condition is the slot-0 label.
        QTest::newRow("condition") << "" << 0 << QStringList{"Fable", "Jade Empire"};
        QTest::newRow("words and condition") << "fable" << 0 << QStringList{"Fable"};
        // NoCondition shows only rows with no condition label at the end.
        QTest::newRow("no condition") << "" << CollectionTable::NoCondition
                                      << QStringList{"Blinx", "Crackdown", "zeta typed game"};
        // A word and a condition that no row has together give an empty table.
        QTest::newRow("nothing") << "halo" << 0 << QStringList{};
    }
    void filter()
    {
        QFETCH(QString, words);
        QFETCH(int, condition);
        QFETCH(QStringList, shown);
        CollectionTable t;
        t.assign(Lines, ProfileOf(ConsoleId::Xbox));
        t.setFilter(words, condition);
        QCOMPARE(titles(t), shown);
        // The filter stays through a new list and a new sort.
        t.assign(Lines, ProfileOf(ConsoleId::Xbox));
        t.sortBy(TableColumn::Title, true);
        QCOMPARE(titles(t), shown);
    }

    void columns()
    {
        CollectionTable t;
        // A line with both a note and a condition splits into four columns, and lineAt still gives
        // the whole raw line.
        t.assign({Lines[2]}, ProfileOf(ConsoleId::Xbox));
        QCOMPARE(t.textAt(0, TableColumn::Title), QStringLiteral("Jade Empire"));
        QCOMPARE(t.textAt(0, TableColumn::ReleaseDate), QStringLiteral("April 12, 2005"));
        QCOMPARE(t.textAt(0, TableColumn::Note), QStringLiteral("signed"));
        QCOMPARE(t.textAt(0, TableColumn::Condition), QStringLiteral("Disc Only"));
        QCOMPARE(t.lineAt(0), Lines[2]);
        // A typed line keeps its whole text but its condition.
        t.assign({QStringLiteral("my own game | Disc Only ")}, ProfileOf(ConsoleId::Xbox));
        QCOMPARE(t.textAt(0, TableColumn::Title), QStringLiteral("my own game"));
        QCOMPARE(t.textAt(0, TableColumn::Condition), QStringLiteral("Disc Only"));
    }
};

QTEST_GUILESS_MAIN(TestCollectionTable)
#include "tst_collectiontable.moc"

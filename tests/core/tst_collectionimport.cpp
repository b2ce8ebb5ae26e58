// Finding a game already in the list, and planning an import of a spreadsheet's rows.

#include "core/CollectionImport.h"

#include <QTest>

using namespace kestrova;

namespace {

// The catalogue row that most tests use, with its leading bullet and release date. Lines of the
// list are this text, possibly followed by more parts.
const QString Halo2 = QStringLiteral("\u2022 Halo 2 | November 9, 2004");
// Two rows share a title and differ only by date, and one title has an accent. Matching by title,
// date, letter case and accents can each be tried against them.
const QStringList Catalogue{
    Halo2,
    QStringLiteral("\u2022 Pok\u00E9mon Snap | June 1, 2003"),
    QStringLiteral("\u2022 Spider-Man | April 16, 2002"),
    QStringLiteral("\u2022 Spider-Man | November 8, 2009"),
    QStringLiteral("\u2022 Tom Clancy's Rainbow Six 3 | October 28, 2003"),
};

// Reads the CSV bytes, loads current into a fresh list and plans the import for ConsoleId::Xbox
// against Catalogue. By default duplicates are skipped. A fixture that does not read stops the
// whole run with qFatal, because every caller needs the table.
ImportPlan plan(const QByteArray& csv, const QStringList& current = {}, bool duplicates = false)
{
    const CsvReadResult read = readCsv(csv);
    if (!read.table)
        qFatal("fixture not read: %s", qPrintable(read.message));
    CollectionList list;
    list.assign(current);
    return planImport(*read.table, ConsoleId::Xbox, Catalogue, list, duplicates);
}

} // namespace

class TestCollectionImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // found is the index of the line that holds the entry, or -1. A line with further parts after
    // the entry still holds it, but extra text on the title or a different date is another game.
    void lineWithEntry_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("found");
        QTest::newRow("the entry alone") << QStringList{"a", Halo2} << 1;
        QTest::newRow("with a note and a condition")
            << QStringList{Halo2 + " | mine | Disc Only"} << 0;
        QTest::newRow("a longer title is another game")
            << QStringList{"\u2022 Halo 2 | November 9, 2004 Limited", Halo2 + "x"} << -1;
        QTest::newRow("another date is another game")
            << QStringList{"\u2022 Halo 2 | November 9, 2005"} << -1;
        QTest::newRow("empty list") << QStringList{} << -1;
    }
    void lineWithEntry()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, found);
        // The optional is mapped to -1 when empty, so that it can be compared with the found
        // column.
        const std::optional<qsizetype> at = kestrova::lineWithEntry(lines, Halo2);
        QCOMPARE(at ? int(*at) : -1, found);
    }

    // The question names the game by its title alone, the profile's console name, and the
    // condition label from the line. A line with only a note is asked about as having no
    // condition.
    void question_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("asked");
        QTest::newRow("condition") << Halo2 + " | Disc & Case"
                                   << "You already have Halo 2 in your XBOX list (Disc & Case). "
                                      "Add another copy?";
        QTest::newRow("note, no condition") << Halo2 + " | signed"
                                            << "You already have Halo 2 in your XBOX list (no "
                                               "condition). Add another copy?";
    }
    void question()
    {
        QFETCH(QString, line);
        QFETCH(QString, asked);
        QCOMPARE(duplicateQuestion(ProfileOf(ConsoleId::Xbox), Halo2, line), asked);
    }

    // Rows of every kind in one file: the lines planned, in file order, and the counts.
    void planKinds()
    {
        const ImportPlan p =
            plan("Console,Title,Release Date,Note,Condition,Status\r\n"
                 "XBOX,HALO 2,,first,Disc Only,Owned\r\n"               // catalogue, by title alone
                 "Xbox,Pokemon snap,,,complete,\r\n"                    // accents and case aside
                 "Microsoft Xbox,spiderman,\"November 8, 2009\",,,\r\n" // the dated one of two
                 "Xbox,My Own Game,2004,,Boxed,\r\n" // text entry; no label: note
                 "Xbox 360,Halo 3,,,,\r\n"           // another console
                 ",,,,,\r\n"                         // blank: left out
                 "Xbox,---,,,,\r\n"                  // a title of punctuation
                 "Xbox,Rainbow Six,,,,Wanted\r\n"    // text entry (not the same title)
                 "Xbox,Tom Clancy's Rainbow Six 3,,,* Sealed *,Wanted\r\n");
        // owned keeps the file's order. Missing dates are filled in from the catalogue, and
        // "complete" becomes the label "* Complete *". "Boxed" is no known label, so it is kept as
        // a note after the typed date.
        QCOMPARE(p.owned, (QStringList{Halo2 + " | first | Disc Only",
                                       "\u2022 Pok\u00E9mon Snap | June 1, 2003 | * Complete *",
                                       "\u2022 Spider-Man | November 8, 2009",
                                       "\u2022 My Own Game | 2004 | Boxed"}));
        QCOMPARE(p.wanted, (QStringList{"\u2022 Rainbow Six",
                                        "\u2022 Tom Clancy's Rainbow Six 3 | October 28, 2003 | "
                                        "* Sealed *"}));
        // These counts include the wanted rows: the four matches take in the dated wanted row, and
        // the two text entries take in the short wanted title.
        QCOMPARE(p.catalogueMatches, 4);
        QCOMPARE(p.textEntries, 2);
        QCOMPARE(p.otherConsole, 1);
        QCOMPARE(p.duplicates, 0);
        QCOMPARE(p.unreadable.size(), size_t(1));
        QCOMPARE(p.unreadable[0].line, 8);
    }

    // A release date, a condition label and a status are taken whatever their letter case,
    // and only when they are the same but for case.
    void caseAside_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QStringList>("owned");
        QTest::addColumn<QStringList>("wanted");
        // Even in capitals the date picks the 2009 row of the two, and the label and status are
        // written in the catalogue's spelling.
        QTest::newRow("all in capitals")
            << QByteArray("spiderman,\"NOVEMBER 8, 2009\",DISC ONLY,WANTED") << QStringList{}
            << QStringList{"\u2022 Spider-Man | November 8, 2009 | Disc Only"};
        QTest::newRow("mixed case")
            << QByteArray("Spider-Man,\"april 16, 2002\",* sEALED *,wAnTeD") << QStringList{}
            << QStringList{"\u2022 Spider-Man | April 16, 2002 | * Sealed *"};
        // Near misses are not taken: "Disc Onl" stays as a note in its own spelling, and "Wanteds"
        // leaves the row owned.
        QTest::newRow("one letter more or other")
            << QByteArray("Spider-Man,\"April 16, 2003\",Disc Onl,Wanteds")
            << QStringList{"\u2022 Spider-Man | April 16, 2002 | Disc Onl"} << QStringList{};
    }
    void caseAside()
    {
        QFETCH(QByteArray, row);
        QFETCH(QStringList, owned);
        QFETCH(QStringList, wanted);
        // The header has no Console column, yet the row is still planned for the Xbox list.
        const ImportPlan p = plan("Title,Release Date,Condition,Status\r\n" + row + "\r\n");
        QCOMPARE(p.owned, owned);
        QCOMPARE(p.wanted, wanted);
    }

    // When skipped, only the first row that is not held is planned. When imported, the rows keep
    // file order and each keeps its own note.
    void duplicates_data()
    {
        QTest::addColumn<bool>("include");
        QTest::addColumn<QStringList>("owned");
        QTest::newRow("skipped") << false << QStringList{"\u2022 Fable"};
        QTest::newRow("imported when asked")
            << true << QStringList{Halo2 + " | again", "\u2022 Fable", "\u2022 Fable | twice"};
    }
    void duplicates()
    {
        QFETCH(bool, include);
        QFETCH(QStringList, owned);
        // The list already holds Halo2 with a condition, and that still counts as holding the
        // game, because lineWithEntry matches the entry before the later parts.
        const ImportPlan p = plan("Title,Note\nHalo 2,again\nFable,\nFable,twice\n",
                                  {Halo2 + " | Disc Only"}, include);
        QCOMPARE(p.duplicates, 2); // one already in the list, one repeated in the file
        QCOMPARE(p.owned, owned);
    }

    // The plan finds the games the list holds with an index; each row must count as a
    // duplicate exactly when lineWithEntry finds its entry among the list's lines and the
    // entries imported before it.
    void duplicatesAsLineWithEntryFindsThem_data()
    {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QByteArray>("csv");
        // Each listed line can be cut at one separator or another, so rows whose entry ends at the
        // first, a later or no separator are all tried.
        QTest::newRow("starts at each separator")
            << QStringList{Halo2 + " | Disc Only", "\u2022 Fable | 2005 | note | * Complete *",
                           "\u2022 Jade | x"}
            << QByteArray("Title,Release Date\nHalo 2,\nFable,\nFable,2005\nJade,\nJade,x\n"
                          "Jade,y\n");
        // These lines begin with the row's title but not at a separator; the last has a bar with
        // no blank after it.
        QTest::newRow("a start that is no entry's end")
            << QStringList{"\u2022 Fable 2", "\u2022 Fablex | 1", "\u2022 Fable |x"}
            << QByteArray("Title\nFable\nFable 2\n");
        QTest::newRow("bars side by side")
            << QStringList{"\u2022 A | | B", "\u2022 C || D | E"}
            << QByteArray("Title,Release Date\nA |,\nA,\nA,| B\nC || D,\nC || D,E\nC,\n");
        // Titles with letters and a dash beyond ASCII. The unaccented row differs from a listed
        // line by one letter only.
        QTest::newRow("past ASCII, kept packed")
            << QStringList{"\u2022 Pok\u00E9mon | 1999", "\u2022 Caf\u00E9 \u2013 Tycoon"}
            << QStringLiteral("Title,Release Date\nPok\u00E9mon,1999\nPok\u00E9mon,\n"
                              "Caf\u00E9 \u2013 Tycoon,\nCafe \u2013 Tycoon,\n")
                   .toUtf8();
        // A title in another script, and a row holding just its first two characters.
        QTest::newRow("a line past the code page")
            << QStringList{"\u2022 \u30B2\u30FC\u30E0 | note", "\u2022 Halo 2 | x"}
            << QStringLiteral("Title\n\u30B2\u30FC\u30E0\nHalo 2\n\u30B2\u30FC\n").toUtf8();
        // With an empty list, a repeat can only be found among the lines planned earlier in the
        // same file.
        QTest::newRow("repeats within the file")
            << QStringList{} << QByteArray("Title,Release Date\nKya,\nKya,2003\nKya,\nKya,2003\n");
    }

    void duplicatesAsLineWithEntryFindsThem()
    {
        QFETCH(QStringList, current);
        QFETCH(QByteArray, csv);
        // Every row imported, so that each planned line is the row's entry as it stands.
        const ImportPlan p = plan(csv, current, true);
        // Replays the plan: a planned line counts when lineWithEntry finds it among the list and
        // the lines before it, and it then joins held for the rows after it.
        QStringList held = current;
        int expected = 0;
        for (const QString& line : p.owned) {
            if (kestrova::lineWithEntry(held, line))
                ++expected;
            held << line;
        }
        // Each data row must hold at least one duplicate, so that no case passes while testing
        // nothing.
        QVERIFY(expected > 0);
        QCOMPARE(p.duplicates, expected);
    }

    void unclosedQuoteIsUnreadable()
    {
        const ImportPlan p = plan("Title\nHalo 2\n\"Fable\n");
        QCOMPARE(p.owned, QStringList{Halo2});
        QCOMPARE(p.unreadable.size(), size_t(1));
        QCOMPARE(p.unreadable[0].line, 3);
    }
};

QTEST_GUILESS_MAIN(TestCollectionImport)
#include "tst_collectionimport.moc"

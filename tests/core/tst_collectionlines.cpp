// The list tools on whole lines of a console's games list, without widgets: the question
// before a second copy, one line removed, an import's lines written at once.

#include "core/CollectionImport.h"
#include "core/ConsoleCollection.h"
#include "core/CsvReader.h"
#include "core/TextCodec.h"
#include "tests/support/ConsoleRows.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace testsupport;

namespace {

// The same catalogue row as the list line that carries a condition in ThreeLines.
const QString Halo2 = QStringLiteral("\u2022 Halo 2 | November 9, 2004");
// Held in ThreeLines with no condition or note.
const QString Fable = QStringLiteral("\u2022 Fable | September 14, 2004");
// The first row is a custom row, and duplicateQuestionFor does not ask about it even though it has
// the bullet.
const QStringList CatalogueRows{QStringLiteral("\u2022 Custom | Company | Release Date"), Fable,
                                Halo2};

// Fable, Halo 2 with a condition, and a typed line: the file as Kestrova writes it.
const QByteArray ThreeLines = "\x95 Fable | September 14, 2004\r\n"
                              "\x95 Halo 2 | November 9, 2004 | Disc & Case\r\n"
                              "zeta | Disc Only\r\n";

} // namespace

class TestCollectionLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty QString in asked means no question is put.
    void duplicateQuestion_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("asked");
        QTest::newRow("catalogue game in the list")
            << Halo2
            << "You already have Halo 2 in your XBOX list (Disc & Case). Add another copy?";
        QTest::newRow("catalogue game in the list, no condition")
            << Fable
            << "You already have Fable in your XBOX list (no condition). Add another copy?";
        // Another date is another game, so no line of the list holds it.
        QTest::newRow("catalogue game not in the list")
            << QStringLiteral("\u2022 Halo 2 | November 9, 2005") << QString();
        // Typed text is never asked about, even when a line holds it.
        QTest::newRow("typed text in the list") << QStringLiteral("zeta") << QString();
        QTest::newRow("the custom row") << CatalogueRows.first() << QString();
        // The title without its date is no catalogue row, so nothing is asked, though a line
        // begins with it.
        QTest::newRow("a catalogue row's text cut short")
            << QStringLiteral("\u2022 Halo 2") << QString();
    }
    void duplicateQuestion()
    {
        QFETCH(QString, entry);
        QFETCH(QString, asked);
        // Each run writes ThreeLines into a fresh data folder and loads it; loadList gives back
        // nothing when the file loaded.
        TempDataFolder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeLines));
        QVERIFY(c.loadList().isEmpty());
        QCOMPARE(c.duplicateQuestionFor(entry, CatalogueRows), asked);
    }

    // One line out; the rest of the file as it was, rewritten whole.
    void remove_data()
    {
        // The middle and last line cases run for each console in AllConsoles, and the rows are
        // named by consoleKey; the later rows use Xbox only.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("after");
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s: the middle line", key.constData())
                << id << ThreeLines << Halo2 + " | Disc & Case"
                << QByteArray("\x95 Fable | September 14, 2004\r\nzeta | Disc Only\r\n");
            QTest::addRow("%s: the last line", key.constData())
                << id << ThreeLines << QStringLiteral("zeta | Disc Only")
                << QByteArray("\x95 Fable | September 14, 2004\r\n"
                              "\x95 Halo 2 | November 9, 2004 | Disc & Case\r\n");
        }
        // Only one of two equal lines goes.
        QTest::newRow("one of two copies") << ConsoleId::Xbox << QByteArray("a\r\na\r\nb\r\n")
                                           << QStringLiteral("a") << QByteArray("a\r\nb\r\n");
        // A file with no final line end still loads, and removing its only line leaves an empty
        // file.
        QTest::newRow("the only line")
            << ConsoleId::Xbox << QByteArray("a") << QStringLiteral("a") << QByteArray();
        // The rewrite sorts what remains: c, b, a with b removed comes out as a, c.
        QTest::newRow("a file out of order comes out sorted")
            << ConsoleId::Xbox << QByteArray("c\r\nb\r\na\r\n") << QStringLiteral("b")
            << QByteArray("a\r\nc\r\n");
    }
    void remove()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QByteArray, before);
        QFETCH(QString, line);
        QFETCH(QByteArray, after);
        TempDataFolder folder;
        ConsoleCollection c(id, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), before));
        QVERIFY(c.loadList().isEmpty());
        // Three views must agree: the bytes on disk, the change's view text and the list's
        // entries. The last two are derived from the expected bytes through textcodec.
        const CollectionChange change = c.remove(line);
        QVERIFY2(change.status, qPrintable(change.status.message));
        QCOMPARE(readBytes(c.listFilePath()), after);
        QCOMPARE(change.viewText(), textcodec::toViewText(textcodec::decode(after)));
        QCOMPARE(c.list().entries(), textcodec::splitLines(textcodec::decode(after)));
    }

    // A line that is not in the file (any more) is refused: nothing written, and why.
    void removeWhatIsNotThere_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("outside"); // what another program wrote meanwhile
        QTest::newRow("never there") << QStringLiteral("zeta") << QByteArray();
        // After loading, the file is replaced by one without the line, so the refusal is decided
        // by the file on disk, not by the loaded list.
        QTest::newRow("removed outside Kestrova")
            << QStringLiteral("zeta | Disc Only") << QByteArray("\x95 Fable\r\n");
    }
    void removeWhatIsNotThere()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, outside);
        TempDataFolder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeLines));
        QVERIFY(c.loadList().isEmpty());
        if (!outside.isEmpty())
            QVERIFY(writeBytes(c.listFilePath(), outside));
        // Kept to show that a refused removal writes nothing.
        const QByteArray onDisk = readBytes(c.listFilePath());
        const CollectionChange change = c.remove(line);
        // A failed status carries the line in double quotes and the words "nothing to remove".
        QVERIFY(!change.status);
        QVERIFY2(change.status.message.contains(u'"' + line + u'"'),
                 qPrintable(change.status.message));
        QVERIFY(change.status.message.contains(QStringLiteral("nothing to remove")));
        QCOMPARE(readBytes(c.listFilePath()), onDisk);
        // The list in memory keeps its three lines; a refusal does not replace them with what is
        // on disk.
        QCOMPARE(c.list().count(), 3);
    }

    // What another program added since is kept by a removal.
    void removeKeepsWhatChangedOnDisk()
    {
        TempDataFolder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeLines));
        QVERIFY(c.loadList().isEmpty());
        // Written after loadList, so the list in memory never saw this line.
        QVERIFY(writeBytes(c.listFilePath(), ThreeLines + "added elsewhere\r\n"));
        QVERIFY(c.remove(QStringLiteral("zeta | Disc Only")).status);
        QCOMPARE(readBytes(c.listFilePath()),
                 QByteArray("\x95 Fable | September 14, 2004\r\n"
                            "\x95 Halo 2 | November 9, 2004 | Disc & Case\r\n"
                            "added elsewhere\r\n"));
    }

    // An import's lines go in at their places, in one write; line breaks in a line become
    // blanks, so that one line stays one line.
    void addLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("after");
        // The new lines are not appended: each lands in its sorted place among the three, the
        // bullet one after the two catalogue lines and the typed one before zeta.
        QTest::newRow("sorted in")
            << QStringList{QStringLiteral("\u2022 Jade Empire"), QStringLiteral("a typed game")}
            << QByteArray("\x95 Fable | September 14, 2004\r\n"
                          "\x95 Halo 2 | November 9, 2004 | Disc & Case\r\n"
                          "\x95 Jade Empire\r\n"
                          "a typed game\r\n"
                          "zeta | Disc Only\r\n");
        // The CR LF inside the note becomes a single blank, so the entry stays on one line of the
        // file.
        QTest::newRow("a line break in a note")
            << QStringList{QStringLiteral("\u2022 Zoo | two\r\nlines")}
            << QByteArray("\x95 Fable | September 14, 2004\r\n"
                          "\x95 Halo 2 | November 9, 2004 | Disc & Case\r\n"
                          "\x95 Zoo | two lines\r\n"
                          "zeta | Disc Only\r\n");
        // Adding no lines leaves the file byte for byte as ThreeLines.
        QTest::newRow("nothing") << QStringList{} << ThreeLines;
    }
    void addLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, after);
        TempDataFolder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeLines));
        QVERIFY(c.loadList().isEmpty());
        const CollectionChange change = c.addLines(lines);
        QVERIFY2(change.status, qPrintable(change.status.message));
        QCOMPARE(readBytes(c.listFilePath()), after);
        // The count grows by exactly the number of lines given: each import line is one list line.
        QCOMPARE(c.list().count(), 3 + lines.size());
    }

    // A whole import, file to file: the CSV read, planned against the list, written once.
    void importMerge()
    {
        TempDataFolder folder;
        const QString csvPath = folder.home.path() + QStringLiteral("/games.csv");
        // A semicolon-separated file with bytes before its header, a title and condition in lower
        // case, and a quoted note that holds a semicolon.
        QVERIFY(writeBytes(csvPath, "\xEF\xBB\xBFTitle;Release Date;Condition;Notes\r\n"
                                    "fable;;disc & case;\"mine; signed\"\r\n"
                                    "Halo 2;November 9, 2004;;\r\n"
                                    "Own Game;2006;;\r\n"));
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ThreeLines));
        QVERIFY(c.loadList().isEmpty());
        const CsvReadResult read = readCsvFile(csvPath);
        QVERIFY2(read.table, qPrintable(read.message));
        // The first two rows are already held, one found by its title alone. That makes two
        // duplicates, and only the typed title is planned, so the file gains one line.
        const ImportPlan plan =
            planImport(*read.table, ConsoleId::Xbox, CatalogueRows, c.list(), false);
        QCOMPARE(plan.duplicates, 2);
        QVERIFY(c.addLines(plan.owned).status);
        QCOMPARE(readBytes(c.listFilePath()), QByteArray("\x95 Fable | September 14, 2004\r\n"
                                                         "\x95 Halo 2 | November 9, 2004 | Disc "
                                                         "& Case\r\n"
                                                         "\x95 Own Game | 2006\r\n"
                                                         "zeta | Disc Only\r\n"));
    }

    // Files an import refuses, with a message and nothing read into a table.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // a file grown to this size, when not 0
        QTest::addColumn<QString>("said");
        // Bytes that are not text, with an explicit length so that the zero bytes are kept.
        QTest::newRow("not text") << QByteArray("PK\x03\x04\0\0binary", 12) << qint64(0)
                                  << "not a CSV text file";
        QTest::newRow("no title column")
            << QByteArray("Price,Store\r\n5,Shop\r\n") << qint64(0) << "names no column";
        QTest::newRow("no rows") << QByteArray("Title\r\n\r\n") << qint64(0)
                                 << "no games after its first line";
        QTest::newRow("empty") << QByteArray() << qint64(0) << "empty";
        // The header alone, in a file grown to 50 MB; the message names that size.
        QTest::newRow("50 MB") << QByteArray("Title\r\n") << qint64(50) * 1024 * 1024 << "50 MB";
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, said);
        QTemporaryDir home;
        const QString path = home.path() + QStringLiteral("/bad.csv");
        QVERIFY(writeBytes(path, bytes));
        if (size > 0) {
            QFile file(path);
            QVERIFY(file.resize(size)); // sparse: costs no disk
        }
        const CsvReadResult read = readCsvFile(path);
        QVERIFY(!read.table);
        QVERIFY2(read.message.contains(said), qPrintable(read.message));
        // Every refusal ends with the same closing sentence.
        QVERIFY(read.message.contains(QStringLiteral("Nothing was imported.")));
    }

    void missingFile()
    {
        QTemporaryDir home;
        const QString path = home.path() + QStringLiteral("/gone.csv");
        const CsvReadResult read = readCsvFile(path);
        QVERIFY(!read.table);
        // The message shows the path with the platform's native separators.
        QVERIFY2(read.message.contains(QDir::toNativeSeparators(path)), qPrintable(read.message));
    }

    void summary_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("every kind")
            << QByteArray("Title,Console,Status\r\nHalo 2,,\r\nFable,,\r\nNew,,\r\nOther,Xbox "
                          "360,\r\nWish,,Wanted\r\n\"open\r\n")
            << false
            << QStringList{"2 rows match a catalogue game",
                           "2 rows are new text entries",
                           "1 row is already in your list (skipped)",
                           "1 row is for another console (skipped)",
                           "1 row is marked Wanted (for your wishlist)",
                           "1 row cannot be read (skipped): line 7",
                           "2 games will be added to your XBOX list.",
                           "1 game will be put on your XBOX wishlist."};
        // With duplicates imported, the held row is still counted as already in the list, and it
        // is also added.
        QTest::newRow("duplicates imported")
            << QByteArray("Title\r\nHalo 2\r\n") << true
            << QStringList{"1 row matches a catalogue game", "0 rows are new text entries",
                           "1 row is already in your list (imported again)",
                           "1 game will be added to your XBOX list."};
        // When the only row is skipped, the summary ends with "Nothing would be added" rather than
        // a count of 0.
        QTest::newRow("nothing to add")
            << QByteArray("Title\r\nHalo 2\r\n") << false
            << QStringList{"1 row matches a catalogue game", "0 rows are new text entries",
                           "1 row is already in your list (skipped)",
                           "Nothing would be added to your XBOX list."};
    }
    void summary()
    {
        QFETCH(QByteArray, csv);
        QFETCH(bool, duplicates);
        QFETCH(QStringList, said);
        const CsvReadResult read = readCsv(csv);
        QVERIFY2(read.table, qPrintable(read.message));
        CollectionList current;
        // Every row of summary_data is planned against a list that holds Halo2 with a condition.
        current.assign({Halo2 + " | Disc & Case"});
        const ImportPlan plan =
            planImport(*read.table, ConsoleId::Xbox, CatalogueRows, current, duplicates);
        QCOMPARE(importSummary(plan, ProfileOf(ConsoleId::Xbox), duplicates), said);
    }
};

QTEST_GUILESS_MAIN(TestCollectionLines)
#include "tst_collectionlines.moc"

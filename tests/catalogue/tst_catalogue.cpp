/*
 * Checks how catalogues are loaded: each shipped per-console file, written back row by row, gives
 * its bytes again, and CatalogueRowAt rejects positions outside the rows. Named rows must appear
 * exactly once. Damaged fixture files keep their readable rows and produce a single one-line
 * problem message. The console overloads read from a given app folder. Most tests are data-driven:
 * each *_data slot fills columns that the matching slot QFETCHes.
 */
#include "catalogue/Catalogue.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

// Lets ConsoleId serve as a QTest data column and be read by QFETCH.
Q_DECLARE_METATYPE(kestrova::ConsoleId)

namespace {

// The text of row 0 in every catalogue. It has no picture, so as a file line it is a TAB followed
// by this text.
const QString Custom = QStringLiteral("\u2022 Custom | Company | Release Date");

QString fixture(const QString& name)
{
    // qEnvironmentVariable returns an empty string when the variable is unset, and the path then
    // begins with "/catalogue/".
    return qEnvironmentVariable("KESTROVA_TEST_DATA") + QStringLiteral("/catalogue/") + name;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives no bytes, and the line count of 0 then fails the "more
    // than 100 lines" check, which names the path.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A row as its file line, so a whole catalogue can be compared with the file's bytes.
QString asLine(const CatalogueRow& row)
{
    // Joins the picture name and the text with one TAB, the inverse of a file line; row 0 becomes
    // "\t" + Custom.
    return row.boxArt + u'\t' + row.text;
}

QStringList asLines(const Catalogue& rows)
{
    QStringList lines;
    for (const CatalogueRow& row : rows)
        lines << asLine(row);
    return lines;
}

// The rows of fixtures/good.txt, one form of entry each.
const QStringList GoodRows{
    u'\t' + Custom,
    QStringLiteral("187 Ride or Die (USA).png\t\u2022 187: Ride or Die | September 1, 2005"),
    QStringLiteral("\t\u2022 NHL 15 - (Not released"),
    QStringLiteral("\t\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t"),
    QStringLiteral("halo reach.png\t\u2022 Halo: Reach | September 14, 2010"),
};

// Adds one data row per console, named by its key.
void addConsoleRows()
{
    QTest::addColumn<ConsoleId>("console");
    for (ConsoleId id : AllConsoles)
        QTest::newRow(qPrintable(consoleKey(id))) << id;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every line of the shipped file is one row, in file order, unchanged: writing the rows
    // back as lines gives the file byte for byte.
    void shippedCatalogueIsTheFile_data() { addConsoleRows(); }
    void shippedCatalogueIsTheFile()
    {
        QFETCH(ConsoleId, console);
        // The expected path is built by hand so that catalogueFilePath is checked against it and
        // not against itself.
        const QString path = AppFolder() + "/catalogue/" + consoleKey(console) + ".txt";
        QCOMPARE(catalogueFilePath(console, AppFolder()), path);
        const QByteArray bytes = fileBytes(path);
        // Counting '\n' gives the row count only if every line ends with one; a blank line would
        // also be counted and then fail the next size check.
        const qsizetype lineCount = bytes.count('\n');
        QVERIFY2(lineCount > 100, qPrintable(path));

        const CatalogueLoad load = LoadCatalogue(console);
        QCOMPARE(load.problem, QString());
        QCOMPARE(qsizetype(load.rows.size()), lineCount);
        QCOMPARE(load.rows.front(), customCatalogueRow());
        QCOMPARE(load.rows.front().text, Custom);
        QVERIFY(load.rows.front().boxArt.isEmpty());

        QByteArray rebuilt;
        for (const CatalogueRow& row : load.rows)
            rebuilt += (asLine(row) + u'\n').toUtf8();
        QCOMPARE(rebuilt, bytes);
    }

    // Item k is row k.
    void rowAtIsRowK_data() { addConsoleRows(); }
    void rowAtIsRowK()
    {
        QFETCH(ConsoleId, console);
        const CatalogueLoad load = LoadCatalogue(console);
        QVERIFY(load.ok());
        const int count = int(load.rows.size());
        for (int k = 0; k < count; ++k) {
            // Every position from 0 to count - 1 must give a copy of rows[k].
            const std::optional<CatalogueRow> row = CatalogueRowAt(load.rows, k);
            QVERIFY(row);
            QCOMPARE(*row, load.rows[size_t(k)]);
            // Every row, row 0 included, must begin with a bullet and a space.
            QVERIFY2(row->text.startsWith(QStringLiteral("\u2022 ")), qPrintable(row->text));
        }
        // One past the end, negative positions and any position in an empty catalogue all give
        // nullopt.
        QVERIFY(!CatalogueRowAt(load.rows, -1));
        QVERIFY(!CatalogueRowAt(load.rows, count));
        QVERIFY(!CatalogueRowAt(load.rows, std::numeric_limits<int>::min()));
        QVERIFY(!CatalogueRowAt(Catalogue{}, 0));
    }

    void quotedRows_data()
    {
        QTest::addColumn<ConsoleId>("console");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boxArt");
        for (ConsoleId id : AllConsoles)
            QTest::addRow("%s custom", qPrintable(consoleKey(id))) << id << Custom << "";
        QTest::newRow("187") << ConsoleId::Xbox << "\u2022 187: Ride or Die | September 1, 2005"
                             << "187 Ride or Die (USA).png";
        QTest::newRow("Halo") << ConsoleId::Xbox << "\u2022 Halo | November 15, 2001"
                              << "Halo - Combat Evolved (USA).png";
        QTest::newRow("Scrapland")
            << ConsoleId::Xbox << "\u2022 American Mcgee Presents: Scrapland | March 1, 2005"
            << "";
        QTest::newRow("Halo: Reach")
            << ConsoleId::Xbox360 << "\u2022 Halo: Reach | September 14, 2010"
            << "halo reach.png";
        QTest::newRow("NHL 15 not released")
            << ConsoleId::Xbox360 << "\u2022 NHL 15 - (Not released"
            << "";
        QTest::newRow("Battlefield 4 launch title")
            << ConsoleId::XboxOne << "\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t"
            << "";
    }

    // The rows quoted in the design are there once, verbatim (a launch title's trailing TAB
    // included), with their pictures, at whatever position they have.
    void quotedRows()
    {
        QFETCH(ConsoleId, console);
        QFETCH(QString, text);
        QFETCH(QString, boxArt);
        const CatalogueLoad load = LoadCatalogue(console);
        QVERIFY(load.ok());
        int found = 0;
        // Counts matches instead of stopping at the first, so a duplicated row fails the check
        // that found equals 1.
        for (const CatalogueRow& row : load.rows) {
            if (row.text == text) {
                ++found;
                QCOMPARE(row.boxArt, boxArt);
            }
        }
        QCOMPARE(found, 1);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("reason"); // empty: read whole, nothing to tell

        // What every whole-file failure falls back to: only row 0.
        const QStringList customOnly{u'\t' + Custom};

        // These variants (CR LF, a byte-order mark, no final line end, blank lines) must read to
        // the same five rows with no problem message.
        QTest::newRow("sound") << "good.txt" << GoodRows << "";
        QTest::newRow("CR LF line ends") << "crlf.txt" << GoodRows << "";
        QTest::newRow("byte-order mark") << "bom.txt" << GoodRows << "";
        QTest::newRow("no last line end") << "no-final-line-end.txt" << GoodRows << "";
        QTest::newRow("blank lines") << "blank-lines.txt" << GoodRows << "";

        // An empty file name makes fixture() return the fixture folder itself.
        QTest::newRow("missing") << "no-such-catalogue.txt" << customOnly
                                 << "the file does not exist";
        QTest::newRow("folder") << "" << customOnly << "it is a folder";
        QTest::newRow("empty") << "empty.txt" << customOnly << "the file is empty";
        QTest::newRow("ANSI, not UTF-8")
            << "ansi.txt" << customOnly << "the file is not UTF-8 text";
        QTest::newRow("only a cut UTF-8 sequence")
            << "cut-sequence.txt" << customOnly << "the file is not UTF-8 text";
        QTest::newRow("only a byte-order mark")
            << "bom-only.txt" << customOnly << "the file holds no text";
        QTest::newRow("first row missing")
            << "no-custom-row.txt" << customOnly << "it does not begin with the custom row";
        QTest::newRow("custom row with a picture") << "custom-row-with-picture.txt" << customOnly
                                                   << "it does not begin with the custom row";

        // A bad line is left out; the sound ones keep their pictures with them.
        QTest::newRow("line without TAB") << "no-tab.txt" << GoodRows
                                          << "one of its lines could not be read and is missing "
                                             "from the preset list (line 3: there is no TAB";
        // contains() is used, so the expected reason can stop partway through the message. Here
        // three bad lines are dropped and the five good rows still come through in order.
        QTest::newRow("'|' counts") << "bad-bars.txt" << GoodRows
                                    << "3 of its lines could not be read and are missing from "
                                       "the preset list (line 3: the entry has 2 '|'";
        QTest::newRow("no bullet")
            << "no-bullet.txt" << GoodRows << "(line 4: the entry does not begin with \"\u2022 \")";
        QTest::newRow("picture name with a folder")
            << "picture-path.txt" << GoodRows
            << "3 of its lines could not be read and are missing from the preset list (line 2: "
               "the picture name is not a plain file name)";
    }

    // A damaged file still gives at least row 0, and one message naming the file and why.
    void damagedFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, rows);
        QFETCH(QString, reason);
        const QString path = fixture(file);
        // The path overload, so each fixture can be loaded directly.
        const CatalogueLoad load = LoadCatalogue(path);
        QCOMPARE(asLines(load.rows), rows);
        if (reason.isEmpty()) {
            QCOMPARE(load.problem, QString());
            QVERIFY(load.ok());
            return;
        }
        QVERIFY(!load.ok());
        // The message must quote the path in double quotes, using the platform's native
        // separators.
        QVERIFY2(load.problem.contains(u'"' + QDir::toNativeSeparators(path) + u'"'),
                 qPrintable(load.problem));
        QVERIFY2(load.problem.contains(reason), qPrintable(load.problem));
        // The message must fit on one line.
        QVERIFY2(!load.problem.contains(u'\n'), qPrintable(load.problem));
        // Only when nothing past row 0 survives must the message end with the fixed closing
        // sentence.
        if (rows.size() == 1)
            QVERIFY2(load.problem.endsWith("The preset list offers only the custom row."),
                     qPrintable(load.problem));
    }

    // The console overloads read <app folder>/catalogue/<key>.txt, also when it gives only
    // row 0.
    void consoleLoadReadsItsFile()
    {
        // A temporary app folder with only the xbox360 catalogue, copied from a fixture with an
        // unreadable line.
        QTemporaryDir app;
        QVERIFY(QDir().mkpath(app.path() + "/catalogue"));
        QVERIFY(QFile::copy(fixture("no-tab.txt"), app.path() + "/catalogue/xbox360.txt"));

        CatalogueLoad load = LoadCatalogue(ConsoleId::Xbox360, app.path());
        QCOMPARE(asLines(load.rows), GoodRows);
        QVERIFY(load.problem.contains(app.path() + "/catalogue/xbox360.txt"));
        // Row 4 keeps its own picture even though a line before it was dropped, so skipped lines
        // do not shift pictures onto other rows.
        QCOMPARE(CatalogueRowAt(load.rows, 4)->boxArt, "halo reach.png");

        // No xboxone file exists in the temporary folder, so the load gives only row 0, and the
        // message names the path it tried.
        load = LoadCatalogue(ConsoleId::XboxOne, app.path());
        QCOMPARE(load.rows, Catalogue{customCatalogueRow()});
        QVERIFY(load.problem.contains(app.path() + "/catalogue/xboxone.txt"));
        QVERIFY(!CatalogueRowAt(load.rows, 1));
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

// Reading CSV files for an import: delimiters, encodings, quotes, header names, and the
// files that are refused.

#include "core/CsvReader.h"

#include <QTest>

using namespace kestrova;

class TestCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each file is read into its titles and notes (joined by "/" for the comparison) and the
    // lines its records start on.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("delimiter");

        QTest::newRow("own export, CR LF")
            << QByteArray("Console,Title,Release Date,Note,Condition\r\n"
                          "Xbox,Halo 2,\"November 9, 2004\",mine,Disc Only\r\n"
                          "Xbox,Fable,,,\r\n")
            << QStringList{"Halo 2", "Fable"} << QStringList{"mine", ""} << QList<int>{2, 3} << ",";
        // The comma inside "a, b" must not sway detection toward commas. The last record has no
        // line end and still counts, and its empty field after ";" gives "".
        QTest::newRow("semicolons, LF, no end")
            << QByteArray("Game;Notes\nHalo 2;a, b\nFable;") << QStringList{"Halo 2", "Fable"}
            << QStringList{"a, b", ""} << QList<int>{2, 3} << ";";
        // The BOM is dropped, so the header's first name still matches. The accented letter and
        // the bullet are multi-byte UTF-8 sequences.
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBFName,Note\r\nPok\xC3\xA9mon,\xE2\x80\xA2 x\r\n")
            << QStringList{QStringLiteral("Pok\u00E9mon")}
            << QStringList{QStringLiteral("\u2022 x")} << QList<int>{2} << ",";
        // There is no Note column here, so every note reads as an empty string.
        QTest::newRow("UTF-8 without BOM")
            << QByteArray("Title\nPok\xC3\xA9mon\n") << QStringList{QStringLiteral("Pok\u00E9mon")}
            << QStringList{""} << QList<int>{2} << ",";
        // These bytes are not valid UTF-8, so the reader must fall back to Windows-1252, which
        // gives the expected curly quotes and euro sign.
        QTest::newRow("Windows-1252")
            << QByteArray("Title;Note\r\nPok\xE9mon;\x93quoted\x94 \x80\r\n")
            << QStringList{QStringLiteral("Pok\u00E9mon")}
            << QStringList{QStringLiteral("\u201Cquoted\u201D \u20AC")} << QList<int>{2} << ";";
        QTest::newRow("quotes doubled, line ends inside")
            << QByteArray("Title,Note\r\n\"Tom Clancy's \"\"Rainbow\"\" Six\",\"one\r\ntwo\"\r\n"
                          "Halo,x\r\n")
            << QStringList{"Tom Clancy's \"Rainbow\" Six", "Halo"} << QStringList{"one\r\ntwo", "x"}
            << QList<int>{2, 4} << ",";
        QTest::newRow("lone CR record ends")
            << QByteArray("Title\rHalo\rFable\r") << QStringList{"Halo", "Fable"}
            << QStringList{"", ""} << QList<int>{2, 3} << ",";
        QTest::newRow("blank lines and short rows")
            << QByteArray("\r\nTitle,Note\r\n\r\nHalo\r\n , \r\nFable,n,extra\r\n")
            << QStringList{"Halo", "Fable"} << QStringList{"", "n"} << QList<int>{4, 6} << ",";
        // Header names are matched after trimming and without regard to case, and "GAME" counts as
        // the Title column.
        QTest::newRow("header names in any case, with blanks")
            << QByteArray(" NOTE , GAME \nn1,Halo\n") << QStringList{"Halo"} << QStringList{"n1"}
            << QList<int>{2} << ",";
        // When both names are present, the Title column is used and Name is ignored.
        QTest::newRow("Title preferred over Name")
            << QByteArray("Name,Title\nwrong,Halo\n") << QStringList{"Halo"} << QStringList{""}
            << QList<int>{2} << ",";
        // A quote that does not open a field is kept as text and does not start a quoted section.
        QTest::newRow("a stray quote inside a field")
            << QByteArray("Title\nHalo 2 \"Limited\" Edition\n")
            << QStringList{"Halo 2 \"Limited\" Edition"} << QStringList{""} << QList<int>{2} << ",";
    }
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, notes);
        QFETCH(QList<int>, lines);
        QFETCH(QString, delimiter);

        const CsvReadResult result = readCsv(bytes);
        // A null table means the file was refused, and the reader's message is printed on failure.
        QVERIFY2(result.table, qPrintable(result.message));
        const CsvTable& table = *result.table;
        QCOMPARE(QString(table.delimiter), delimiter);
        QStringList gotTitles;
        QStringList gotNotes;
        QList<int> gotLines;
        // field takes a column kind, not an index, so a file whose header lacks Note still yields
        // "" for every row.
        for (const CsvRow& row : table.rows) {
            gotTitles << table.field(row, CsvColumn::Title);
            gotNotes << table.field(row, CsvColumn::Note);
            gotLines << row.line;
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotNotes, notes);
        QCOMPARE(gotLines, lines);
        // None of the accepted files may leave a record the reader gave up on.
        QVERIFY(table.unreadableLines.empty());
    }

    void ownExportColumns()
    {
        const CsvReadResult result =
            readCsv("Console,Title,Release Date,Note,Condition\r\n"
                    "Xbox 360,Halo 3,\"September 25, 2007\",,Disc & Case\r\n");
        QVERIFY(result.table);
        const CsvRow& row = result.table->rows.at(0);
        QCOMPARE(result.table->field(row, CsvColumn::Console), QStringLiteral("Xbox 360"));
        QCOMPARE(result.table->field(row, CsvColumn::ReleaseDate),
                 QStringLiteral("September 25, 2007"));
        QCOMPARE(result.table->field(row, CsvColumn::Condition), QStringLiteral("Disc & Case"));
        // Status is not in the header, so columnOf gives nothing and field returns an empty string
        // instead of failing.
        QVERIFY(!result.table->columnOf(CsvColumn::Status));
        QCOMPARE(result.table->field(row, CsvColumn::Status), QString());
    }

    // A quote opened and never closed swallows the rest of the file: that record is named
    // by its line and the records before it are kept.
    void unclosedQuote()
    {
        const CsvReadResult result = readCsv("Title\nHalo\n\"Fable\nGears\n");
        QVERIFY(result.table);
        QCOMPARE(result.table->rows.size(), size_t(1));
        QCOMPARE(result.table->unreadableLines, std::vector<int>{3});
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");

        // Each message must contain the text in the second column and end with the same closing
        // sentence, as checked in refused.
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("only blank lines") << QByteArray("\r\n \r\n") << "empty";
        QTest::newRow("no title column")
            << QByteArray("Console,Year\nXbox,2004\n") << "names no column \"Title\"";
        // A header with no records under it is refused rather than read as an empty table.
        QTest::newRow("header only") << QByteArray("Title,Note\r\n") << "no games";
        // The explicit length of 11 keeps the bytes after the first NUL, which the plain
        // char-pointer constructor would cut off.
        QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0title", 11) << "not a CSV";
        // A file one byte over the limit is refused, and the message states the size in MB.
        QTest::newRow("too large") << QByteArray(MaxCsvBytes + 1, 'a') << "MB";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const CsvReadResult result = readCsv(bytes);
        QVERIFY(!result.table);
        QVERIFY2(result.message.contains(says), qPrintable(result.message));
        QVERIFY(result.message.endsWith(QStringLiteral("Nothing was imported.")));
    }
};

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"

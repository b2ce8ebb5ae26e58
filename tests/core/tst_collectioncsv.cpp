// The games view as a CSV file: how a line of the view is read back into its parts, how a
// record is quoted, and the bytes of the whole file.

#include "core/CollectionCsv.h"
#include "core/ConsoleCollection.h"

#include <QTest>

using namespace kestrova;

// Registering ConsoleId as a metatype lets it be a QTest data column in csvBytes_data.
Q_DECLARE_METATYPE(kestrova::ConsoleId)

class TestCollectionCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A line of the view, in each shape an add gives it and some a user types.
    void readGameRecord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("condition");

        const QString halo = QStringLiteral("\u2022 Halo 2 | November 9, 2004");
        const QString h = QStringLiteral("Halo 2");
        const QString nov = QStringLiteral("November 9, 2004");
        // The bullet and its blank are dropped, and the parts are split at " | "; with only two
        // parts, note and condition stay empty.
        QTest::newRow("text") << halo << h << nov << ""
                              << "";
        QTest::newRow("text | note") << halo + " | my copy" << h << nov << "my copy"
                                     << "";
        // Each condition label of the Xbox profile, as the last part, becomes the condition;
        // readGameRecord repeats this under every console's profile.
        for (const ConditionLabel& label : ProfileOf(ConsoleId::Xbox).conditionLabels)
            QTest::addRow("text | label %s", qPrintable(label.text))
                << halo + " | " + label.text << h << nov << "" << label.text;
        QTest::newRow("text | note | label")
            << halo + " | signed | Disc & Manual" << h << nov << "signed"
            << "Disc & Manual";

        // A launch title keeps " - LAUNCH TITLE" in its date, but the trailing TAB is dropped from
        // the parts.
        const QString bf =
            QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t");
        const QString launch = QStringLiteral("November 19, 2013 - LAUNCH TITLE");
        QTest::newRow("launch title with its TAB") << bf << "Battlefield 4" << launch << ""
                                                   << "";
        QTest::newRow("launch title with its TAB | label") << bf + " | Disc & Case"
                                                           << "Battlefield 4" << launch << ""
                                                           << "Disc & Case";
        QTest::newRow("launch title with its TAB | note | label")
            << bf + " | day one, boxed | * Sealed *"
            << "Battlefield 4" << launch << "day one, boxed"
            << "* Sealed *";

        // Without " | ", the whole rest of the line, brackets included, is the title.
        const QString eyes = QStringLiteral("\u2022 11eyes CrossOver - (Not released");
        const QString e = QStringLiteral("11eyes CrossOver - (Not released");
        QTest::newRow("no date") << eyes << e << ""
                                 << ""
                                 << "";
        // "import" does not look like a release date, so the second part becomes the note and the
        // date stays empty.
        QTest::newRow("no date | note") << eyes + " | import" << e << ""
                                        << "import"
                                        << "";
        QTest::newRow("no date | label") << eyes + " | Disc Only" << e << ""
                                         << ""
                                         << "Disc Only";
        QTest::newRow("no date | note | label") << eyes + " | import | Disc Only" << e << ""
                                                << "import"
                                                << "Disc Only";

        // "Company" is no date, so "Company | Release Date" is all taken as the note.
        QTest::newRow("custom row as offered")
            << QStringLiteral("\u2022 Custom | Company | Release Date") << "Custom"
            << ""
            << "Company | Release Date"
            << "";
        // A numeric date typed by the user is accepted as the release date.
        QTest::newRow("custom row with a typed date")
            << QStringLiteral("\u2022 My Homebrew | 10/12/2010 | mint | * Complete *")
            << "My Homebrew"
            << "10/12/2010"
            << "mint"
            << "* Complete *";

        // Quotes and commas stay as they are in the note; quoting is left to csvRecord.
        QTest::newRow("note with quotes and commas")
            << halo + " | \"Limited\", sealed, 2 copies | Disc Only" << h << nov
            << "\"Limited\", sealed, 2 copies"
            << "Disc Only";
        // Every part between the date and a trailing label is joined back with " | " into a single
        // note.
        QTest::newRow("note holding the separator")
            << halo + " | a | b | * Sealed *" << h << nov << "a | b"
            << "* Sealed *";
        QTest::newRow("note of blanks") << halo + " |    " << h << nov << ""
                                        << "";
        // A label counts only as the last part; anywhere else it is note text.
        QTest::newRow("a label before the end is part of the note")
            << halo + " | Disc Only | mine" << h << nov << "Disc Only | mine"
            << "";
        // Labels match only in the exact letters given, so lower case makes this a note.
        QTest::newRow("a label in other letters is a note")
            << halo + " | disc only" << h << nov << "disc only"
            << "";
        QTest::newRow("other scripts")
            << QStringLiteral("\u2022 Pok\u00E9mon \u0418\u0433\u0440\u0430 | 2004 | "
                              "\u30E1\u30E2 \u20AC5 | Disc Only")
            << QStringLiteral("Pok\u00E9mon \u0418\u0433\u0440\u0430") << "2004"
            << QStringLiteral("\u30E1\u30E2 \u20AC5") << "Disc Only";

        // A line without the bullet is no entry: the whole line is the title, bars and label
        // included.
        QTest::newRow("not an entry: no bullet") << "zeta custom game | Disc Only"
                                                 << "zeta custom game | Disc Only"
                                                 << ""
                                                 << ""
                                                 << "";
        // For a line that is no entry, blanks and TABs around it are trimmed from the title.
        QTest::newRow("not an entry: blanks around") << "  my wish list\t"
                                                     << "my wish list"
                                                     << ""
                                                     << ""
                                                     << "";
        QTest::newRow("bullet without a bar") << QStringLiteral("\u2022  Some game ") << "Some game"
                                              << ""
                                              << ""
                                              << "";
        // A bullet alone leaves every part empty.
        QTest::newRow("bullet alone") << QStringLiteral("\u2022") << ""
                                      << ""
                                      << ""
                                      << "";
    }

    void readGameRecord()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, note);
        QFETCH(QString, condition);
        // Every console's profile must give the same parts for the same line.
        for (ConsoleId id : AllConsoles) {
            const GameRecord r = kestrova::readGameRecord(line, ProfileOf(id));
            QCOMPARE(r.title, title);
            QCOMPARE(r.releaseDate, date);
            QCOMPARE(r.note, note);
            QCOMPARE(r.condition, condition);
        }
    }

    void looksLikeReleaseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("date");
        // Accepted: full or short month names in any case, numeric and ISO forms, a bare year, and
        // a trailing launch remark with blanks or a TAB around it.
        QTest::newRow("catalogue") << "September 14, 2004" << true;
        QTest::newRow("catalogue, blanks around") << " May 1, 2005 " << true;
        QTest::newRow("launch remark and TAB") << "November 22, 2013 - LAUNCH TITLE\t" << true;
        QTest::newRow("short month") << "Sept 1, 2005" << true;
        QTest::newRow("lower case") << "november 9, 2004" << true;
        QTest::newRow("numeric") << "11/9/2004" << true;
        QTest::newRow("ISO") << "2004-11-09" << true;
        QTest::newRow("year") << "2004" << true;
        QTest::newRow("company") << "Company" << false;
        QTest::newRow("catalogue heading") << "Release Date" << false;
        // A year followed by other words, a month name alone, and empty text are not dates.
        QTest::newRow("note starting with a year") << "2004 edition" << false;
        QTest::newRow("month alone") << "November" << false;
        QTest::newRow("empty") << "" << false;
    }

    void looksLikeReleaseDate()
    {
        QFETCH(QString, text);
        QTEST(kestrova::looksLikeReleaseDate(text), "date");
    }

    // Quoting after RFC 4180.
    void csvRecord_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("record");
        // Fields are joined with commas and each record ends in CR LF.
        QTest::newRow("plain") << QStringList{"XBOX", "Halo 2"} << "XBOX,Halo 2\r\n";
        QTest::newRow("empty fields") << QStringList{"", "a", ""} << ",a,\r\n";
        // A single empty field is written as nothing at all, not as a pair of quotes.
        QTest::newRow("one empty field") << QStringList{""} << "\r\n";
        QTest::newRow("comma") << QStringList{"November 9, 2004"} << "\"November 9, 2004\"\r\n";
        QTest::newRow("quotes doubled")
            << QStringList{"the \"Limited\" one", "x"} << "\"the \"\"Limited\"\" one\",x\r\n";
        // A quote alone is doubled and the field enclosed, which gives four quotes.
        QTest::newRow("a quote alone") << QStringList{"\""} << "\"\"\"\"\r\n";
        // Only a comma, a quote, CR or LF causes quoting; blanks, TABs and other scripts do not.
        QTest::newRow("LF") << QStringList{"a\nb"} << "\"a\nb\"\r\n";
        QTest::newRow("CR") << QStringList{"a\rb"} << "\"a\rb\"\r\n";
        QTest::newRow("CR LF") << QStringList{"a\r\nb", "c"} << "\"a\r\nb\",c\r\n";
        QTest::newRow("blanks and TABs stay unquoted")
            << QStringList{" a ", "b\tc"} << " a ,b\tc\r\n";
        QTest::newRow("other scripts unquoted")
            << QStringList{QStringLiteral("\u30E1\u30E2")} << QStringLiteral("\u30E1\u30E2\r\n");
    }

    void csvRecord()
    {
        QFETCH(QStringList, fields);
        QTEST(kestrova::csvRecord(fields), "record");
    }

    // The whole file through the console's collection, byte for byte.
    void csvBytes_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("games");
        QTest::addColumn<QByteArray>("bytes");

        // The header line comes first even when the view holds no games.
        const QByteArray header("Console,Title,Release Date,Note,Condition\r\n");
        QTest::newRow("Xbox: empty view") << ConsoleId::Xbox << QString() << header;
        QTest::newRow("Xbox360: only empty and blank lines") << ConsoleId::Xbox360 << "\n \n\t\n"
                                                             << header;
        // The note with quotes and a comma is enclosed and its quotes doubled; dates are enclosed
        // because of their comma.
        QTest::newRow("Xbox: the four shapes, empty lines left out")
            << ConsoleId::Xbox
            << QStringLiteral("\u2022 Fable | September 14, 2004\n"
                              "\n"
                              "\u2022 Halo 2 | November 9, 2004 | * Complete *\n"
                              "\u2022 Jade Empire | April 12, 2005 | mine\n"
                              "\u2022 Ninja Gaiden | March 2, 2004 | \"Black\", boxed | "
                              "Disc Only\n")
            << header +
                   "XBOX,Fable,\"September 14, 2004\",,\r\n"
                   "XBOX,Halo 2,\"November 9, 2004\",,* Complete *\r\n"
                   "XBOX,Jade Empire,\"April 12, 2005\",mine,\r\n"
                   "XBOX,Ninja Gaiden,\"March 2, 2004\",\"\"\"Black\"\", boxed\",Disc Only\r\n";
        // The last line still becomes a record without a final line break; its TAB is dropped and
        // the launch remark stays in the date.
        QTest::newRow("XboxOne: launch title with its TAB, no final line break")
            << ConsoleId::XboxOne
            << QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t | "
                              "Disc & Case")
            << header + "XBOX ONE,Battlefield 4,\"November 19, 2013 - LAUNCH TITLE\",,"
                        "Disc & Case\r\n";
        // Lines that are no entries keep their whole text as the title, with the other fields
        // empty; the wanted line is quoted for its quotes and its comma.
        QTest::newRow("Xbox360: lines that are not entries, no date")
            << ConsoleId::Xbox360
            << QStringLiteral("zeta custom game | Disc Only\n"
                              "wanted: \"Halo 3\", cheap\n"
                              "\u2022 11eyes CrossOver - (Not released | import\n")
            << header + "XBOX 360,zeta custom game | Disc Only,,,\r\n"
                        "XBOX 360,\"wanted: \"\"Halo 3\"\", cheap\",,,\r\n"
                        "XBOX 360,11eyes CrossOver - (Not released,,import,\r\n";
        // CR LF, CR, U+2028, U+2029 and LF each end a line; the empty line made by "\n\r\n" is
        // dropped, which leaves six records.
        QTest::newRow("Xbox: every line end ends a line")
            << ConsoleId::Xbox << QStringLiteral("a\r\nb\rc\u2028d\u2029e\n\r\nf")
            << header + "XBOX,a,,,\r\nXBOX,b,,,\r\nXBOX,c,,,\r\nXBOX,d,,,\r\nXBOX,e,,,\r\n"
                        "XBOX,f,,,\r\n";
        // Text in other scripts is written as UTF-8 with no byte-order mark, so the file starts
        // directly with the header.
        QTest::newRow("XboxOne: other scripts as UTF-8 without a byte-order mark")
            << ConsoleId::XboxOne
            << QStringLiteral("\u2022 Pok\u00E9mon | 2014 | \u30E1\u30E2 \u20AC5\n")
            << header + QByteArray("XBOX ONE,Pok\xC3\xA9mon,2014,\xE3\x83\xA1\xE3\x83\xA2 "
                                   "\xE2\x82\xAC"
                                   "5,\r\n");
    }

    void csvBytes()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, games);
        QFETCH(QByteArray, bytes);
        // The folder does not exist; csvBytes builds the file from the given text alone.
        const ConsoleCollection c(id, QStringLiteral("/nonexistent/"));
        QCOMPARE(c.csvBytes(games), bytes);
    }
};

QTEST_GUILESS_MAIN(TestCollectionCsv)
#include "tst_collectioncsv.moc"

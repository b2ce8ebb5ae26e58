/*
 * Checks how ComposeCollectionEntry joins a drop-down text, a note and a condition label into one
 * list line, and how joinedToOneLine turns line breaks into blanks. compose runs once for each row
 * of compose_data, and QTEST compares its result with the entry column. joinsEveryBreakWherever
 * tries every UTF-16 unit at every position of two sample lines.
 */
#include "core/CollectionEntry.h"

#include <QTest>

using namespace kestrova;

class TestCollectionEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Parts that are empty are left out together with their " | " separator. No part is trimmed,
    // so a note of blanks counts as present, a bar inside a note stays, and a trailing TAB
    // survives.
    void compose_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("entry");

        const QString halo = QStringLiteral("\u2022 Halo 2 | November 9, 2004");
        QTest::newRow("text alone") << halo << ""
                                    << "" << halo;
        QTest::newRow("label only") << halo << ""
                                    << "* Complete *" << halo + " | * Complete *";
        QTest::newRow("note only") << halo << "my copy"
                                   << "" << halo + " | my copy";
        QTest::newRow("note and label") << halo << "signed"
                                        << "Disc Only" << halo + " | signed | Disc Only";
        // The note is taken as it is, so the separator " | " is followed by the three blanks: four
        // blanks after the bar in all.
        QTest::newRow("three blanks are a note") << halo << "   "
                                                 << "" << halo + " |    ";
        QTest::newRow("bar inside the note") << halo << "a|b"
                                             << "* Sealed *" << halo + " | a|b | * Sealed *";
        QTest::newRow("launch title keeps its TAB")
            << QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t") << ""
            << "Disc & Case"
            << QStringLiteral(
                   "\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t | Disc & Case");
        // With all three parts empty the entry is empty too, not a lone separator.
        QTest::newRow("empty drop-down text") << ""
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("pasted line breaks become blanks") << "Typed\ngame"
                                                          << "line one\r\nline two\rthree"
                                                          << ""
                                                          << "Typed game | line one line two three";
        // A CR LF pair is one line end and gives one blank, while CR then CR LF gives two, and so
        // does LF then CR: "a\r\r\nb" becomes "a  b".
        QTest::newRow("each line end one blank") << "a\r\r\nb\n\rc"
                                                 << "end\r\n"
                                                 << ""
                                                 << "a  b  c | end ";
        QTest::newRow("Unicode line and paragraph separators")
            << QStringLiteral("A\u2028B") << QStringLiteral("c\u2029d") << ""
            << "A B | c d";
        QTest::newRow("other scripts kept") << "Игра" << QStringLiteral("\u30B2\u30FC\u30E0") << ""
                                            << QStringLiteral("Игра | \u30B2\u30FC\u30E0");
    }

    // A runtime row name would be needed to tell which case failed; QTest supplies it from
    // compose_data.
    void compose()
    {
        QFETCH(QString, text);
        QFETCH(QString, note);
        QFETCH(QString, label);
        QTEST(ComposeCollectionEntry(text, note, label), "entry");
    }

    // Every UTF-16 unit, at every place among plain characters and in an entry that starts
    // with the bullet: CR, LF and the Unicode line and paragraph separators become a blank,
    // anything else stays as it was.
    void joinsEveryBreakWherever()
    {
        // The second base begins with the bullet, so units placed right after it are tried as
        // well.
        for (const QString& plain : {QStringLiteral("Halo 2 | 2004"),
                                     QStringLiteral("\u2022 Halo 2 | November 9, 2004")}) {
            // The counter is char32_t so that the loop can end: a char16_t would wrap from 0xFFFF
            // to 0 and never pass the bound. Lone surrogate halves are inserted too, each as one
            // QChar.
            for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
                const QChar c{char16_t(unit)};
                const bool breaks = c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
                                    c == QChar::ParagraphSeparator;
                // at runs up to plain.size() inclusive, so the unit is also appended at the end.
                for (qsizetype at = 0; at <= plain.size(); ++at) {
                    QString text = plain;
                    text.insert(at, c);
                    // Only the inserted position may change, and it keeps its length: a break is
                    // replaced by a blank, never dropped.
                    QString expected = text;
                    if (breaks)
                        expected[at] = u' ';
                    const QString joined = joinedToOneLine(text);
                    // The first mismatch fails at once and names the unit in four hex digits, the
                    // position and the base line. Comparing whole strings would report none of
                    // these.
                    if (joined != expected)
                        QFAIL(qPrintable(QStringLiteral("U+%1 at %2 of \"%3\"")
                                             .arg(unit, 4, 16, QLatin1Char('0'))
                                             .arg(at)
                                             .arg(plain)));
                }
            }
        }
    }
};

// Runs the slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestCollectionEntry)
#include "tst_collectionentry.moc"

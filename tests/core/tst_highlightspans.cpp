/*
 * Checks that findHighlightSpans lists one span per occurrence of each table row's word, grouped
 * by row in table order. It also checks that resolveHighlightRuns turns those overlapping spans
 * into sorted, non-overlapping runs, and that highlightRuns gives the same runs in one call.
 * Expected results are compared as text built by describe. The runs are also expanded to one look
 * per character and compared with literalPass, a plain restyling pass used as the reference. The
 * fixed cases use collectionHighlightTable or small tables built by rows() from OverlapWords. A
 * seeded random test repeats the comparison over two thousand generated tables and texts.
 */
#include "core/HighlightSpans.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace kestrova;

// Lets a QTest data column hold a vector of spans, as resolveSpans_data needs.
Q_DECLARE_METATYPE(std::vector<kestrova::HighlightSpan>)

namespace {

// "position+length #RRGGBB bold", comma-separated: readable when a comparison fails.
QString describe(const std::vector<HighlightSpan>& spans)
{
    QStringList parts;
    for (const HighlightSpan& s : spans) {
        QString part = QStringLiteral("%1+%2").arg(s.position).arg(s.length);
        // The colour is zero-padded to six hex digits and uppercased, so 0x8000 prints as
        // "#008000", matching the expected strings. A span without a colour gets no colour part.
        if (s.colour)
            part += QStringLiteral(" #%1").arg(*s.colour, 6, 16, QLatin1Char('0')).toUpper();
        // A span that is not bold gets no suffix, as in "0+2 #FF0000".
        if (s.bold)
            part += QStringLiteral(" bold");
        parts << part;
    }
    // An empty vector gives an empty string, which is what the rows with nothing to style expect.
    return parts.join(QStringLiteral(", "));
}

// The look of one character; the defaulted == lets whole vectors of looks be compared with == and
// QCOMPARE.
struct CharLook
{
    std::optional<Rgb> colour;
    bool bold = false;
    bool operator==(const CharLook&) const = default;
};

// The pass as the view would do it, character by character: each row selects every
// occurrence in turn and styles it.
std::vector<CharLook> literalPass(const QString& text, std::span<const HighlightRow> table)
{
    // Holds one look per UTF-16 code unit, because span positions are QString indices.
    std::vector<CharLook> looks(static_cast<std::size_t>(text.size()));
    for (const HighlightRow& row : table) {
        qsizetype from = 0;
        // An empty word is skipped: indexOf would find it at from every time, and from would never
        // advance, so the loop would not end.
        while (!row.word.isEmpty()) {
            // The default case-sensitive search is why "complete" and "COMPLETE" stay plain in the
            // table cases.
            const qsizetype at = text.indexOf(row.word, from);
            if (at < 0)
                break;
            for (qsizetype i = at; i < at + row.word.size(); ++i) {
                // A row without a colour leaves whatever colour an earlier row gave, while every
                // matched character becomes bold.
                if (row.colour)
                    looks[std::size_t(i)].colour = row.colour;
                looks[std::size_t(i)].bold = true;
            }
            // The search resumes after the whole match, so one word's occurrences never overlap:
            // "aa" in "aaaaa" matches at 0 and 2, and index 4 stays plain.
            from = at + row.word.size();
        }
    }
    return looks;
}

// Paints runs onto blank looks with no bounds check, so every run must lie inside the text. A
// later run replaces both colour and bold, so the result only matches literalPass if the runs were
// already resolved.
std::vector<CharLook> expand(const std::vector<HighlightSpan>& runs, qsizetype size)
{
    std::vector<CharLook> looks(static_cast<std::size_t>(size));
    for (const HighlightSpan& r : runs)
        for (qsizetype i = r.position; i < r.position + r.length; ++i)
            looks[std::size_t(i)] = {r.colour, r.bold};
    return looks;
}

// Rows for the overlap cases, by name; words are stored here so the views stay valid.
const QStringList OverlapWords{"abc", "b", "bcd", "aa"};

// Builds a table from "word:hex" items; each word must be one of OverlapWords, which the Q_ASSERT
// checks in debug builds.
std::vector<HighlightRow> rows(const QString& words)
{
    // "abc:FF0000 b bcd:008000" — a word, then its colour if it has one.
    std::vector<HighlightRow> table;
    // SkipEmptyParts ignores repeated spaces; an empty string gives an empty table.
    for (const QString& item : words.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList bits = item.split(u':');
        const int index = int(OverlapWords.indexOf(bits[0]));
        Q_ASSERT(index >= 0);
        HighlightRow row{OverlapWords[index], std::nullopt};
        if (bits.size() > 1)
            row.colour = bits[1].toUInt(nullptr, 16);
        // Duplicates are kept, so "b:FF0000 b:008000" gives two rows, as the same-word case needs.
        table.push_back(row);
    }
    return table;
}

} // namespace

class TestHighlightSpans : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the order and colours of the collection table, since later rows restyle earlier ones.
    // QString::number adds no padding, so blue prints as "ff" and green as "8000"; the bar row has
    // no colour and only makes text bold.
    void table()
    {
        QStringList seen;
        for (const HighlightRow& row : collectionHighlightTable())
            seen << row.word.toString() + u'=' +
                        (row.colour ? QString::number(*row.colour, 16) : QStringLiteral("none"));
        QCOMPARE(seen, (QStringList{"Disc Only=ff0000", "Disc & Manual=ff", "Disc & Case=ffff00",
                                    "Complete=8000", "|=none", "Sealed=ff8000"}));
    }

    void collectionSpans_data()
    {
        QTest::addColumn<QString>("text");
        // The spans column lists all occurrences of one row before those of the next row, each row
        // in text order.
        QTest::addColumn<QString>("spans"); // in the order the pass applies them
        QTest::addColumn<QString>("runs");  // the resulting look, by position

        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("nothing to style") << "\u2022 Halo 2 - November 9, 2004"
                                          << ""
                                          << "";
        // With the bullet at 0, "Complete" starts at 15 and runs for 8, and the bar after the next
        // space is at 24.
        QTest::newRow("catalogue title with Complete (Xbox)")
            << "\u2022 Silent Scope Complete | February 10, 2004"
            << "15+8 #008000 bold, 24+1 bold"
            << "15+8 #008000 bold, 24+1 bold";
        QTest::newRow("catalogue title with Complete (Xbox 360)")
            << "\u2022 LEGO Star Wars: The Complete Saga | November 6, 2007"
            << "22+8 #008000 bold, 36+1 bold"
            << "22+8 #008000 bold, 36+1 bold";
        // Only the bar at 7 (bullet 0, space 1, "Halo" 2 to 5, space 6) is found, because the
        // search matches case exactly.
        QTest::newRow("small letters stay plain")
            << "\u2022 Halo | complete, sealed, disc only, COMPLETE"
            << "7+1 bold"
            << "7+1 bold";
        QTest::newRow("Disc Only in a note")
            << "\u2022 Halo | Disc Only copy, box lost | Disc & Case"
            << "9+9 #FF0000 bold, 36+11 #FFFF00 bold, 7+1 bold, 34+1 bold"
            << "7+1 bold, 9+9 #FF0000 bold, 34+1 bold, 36+11 #FFFF00 bold";
        // The bullet is 0 and the bar 8, so "Disc & Manual" starts at 10 with length 13. Its row
        // comes before the bar's row, so it is listed first in the spans, but the runs are sorted
        // by position.
        QTest::newRow("Disc & Manual") << "\u2022 Fable | Disc & Manual"
                                       << "10+13 #0000FF bold, 8+1 bold"
                                       << "8+1 bold, 10+13 #0000FF bold";
        QTest::newRow("Sealed between plain asterisks") << "\u2022 Halo | * Sealed *"
                                                        << "7+1 bold, 11+6 #FF8000 bold"
                                                        << "7+1 bold, 11+6 #FF8000 bold";
        QTest::newRow("Complete between plain asterisks") << "\u2022 Halo | * Complete *"
                                                          << "11+8 #008000 bold, 7+1 bold"
                                                          << "7+1 bold, 11+8 #008000 bold";
        // Adjacent runs with the same look are merged into one run.
        QTest::newRow("two bars are two spans, one look") << "||"
                                                          << "0+1 bold, 1+1 bold"
                                                          << "0+2 bold";
        QTest::newRow("bars around a word") << "|Sealed|"
                                            << "0+1 bold, 7+1 bold, 1+6 #FF8000 bold"
                                            << "0+1 bold, 1+6 #FF8000 bold, 7+1 bold";
        // There is no word-boundary check: "Completed" yields "Complete" at 0, and "UnSealed"
        // (starting at 10) yields "Sealed" at 12.
        QTest::newRow("inside longer words") << "Completed UnSealed"
                                             << "0+8 #008000 bold, 12+6 #FF8000 bold"
                                             << "0+8 #008000 bold, 12+6 #FF8000 bold";
        // Two occurrences of the same word that touch become a single 16-long run.
        QTest::newRow("word twice in a row") << "CompleteComplete"
                                             << "0+8 #008000 bold, 8+8 #008000 bold"
                                             << "0+16 #008000 bold";
        QTest::newRow("words touching")
            << "Disc OnlySealed|Complete"
            << "0+9 #FF0000 bold, 16+8 #008000 bold, 15+1 bold, 9+6 #FF8000 bold"
            << "0+9 #FF0000 bold, 9+6 #FF8000 bold, 15+1 bold, 16+8 #008000 bold";
        // Positions count across the whole text, with each newline as one unit: the bar on the
        // second line is at 16 and "Complete" at 20.
        QTest::newRow("positions after a line break")
            << "A | Disc Only\nB | * Complete *"
            << "4+9 #FF0000 bold, 20+8 #008000 bold, 2+1 bold, 16+1 bold"
            << "2+1 bold, 4+9 #FF0000 bold, 16+1 bold, 20+8 #008000 bold";
        QTest::newRow("positions after empty lines") << "\n\n|\nSealed"
                                                     << "2+1 bold, 4+6 #FF8000 bold"
                                                     << "2+1 bold, 4+6 #FF8000 bold";
        // A newline where a space or letter is expected breaks the match, so neither "Disc Only"
        // nor "Complete" is found.
        QTest::newRow("a word never spans a line break") << "Disc\nOnly Comp\nlete"
                                                         << ""
                                                         << "";
        // The bullet is one code unit, but the game-controller character is two (a surrogate pair
        // at 3 and 4), so the second bar is at 5.
        QTest::newRow("search is by code unit: the bullet is one") << "\u2022\u2022|\U0001F3AE|"
                                                                   << "2+1 bold, 5+1 bold"
                                                                   << "2+1 bold, 5+1 bold";
    }

    // Runs four checks per row: the raw spans, the resolved runs, the one-call path, and
    // per-character agreement with the sequential pass.
    void collectionSpans()
    {
        QFETCH(QString, text);
        QFETCH(QString, spans);
        QFETCH(QString, runs);

        const std::vector<HighlightSpan> found = findHighlightSpans(text);
        QCOMPARE(describe(found), spans);
        QCOMPARE(describe(resolveHighlightRuns(found)), runs);
        QCOMPARE(describe(highlightRuns(text)), runs);
        QCOMPARE(expand(resolveHighlightRuns(found), text.size()),
                 literalPass(text, collectionHighlightTable()));
    }

    // Later rows restyle characters earlier rows styled: the last colour wins, a row
    // without a colour leaves the colour alone, bold stays.
    void overlappingWords_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QString>("runs");

        // "abc" paints 0 to 2 red, then "bcd" repaints 1 to 3 green, so only index 0 stays red.
        QTest::newRow("later colour wins") << "abc:FF0000 bcd:008000"
                                           << "abcd"
                                           << "0+3 #FF0000 bold, 1+3 #008000 bold"
                                           << "0+1 #FF0000 bold, 1+3 #008000 bold";
        // Here "abc" comes last, so it repaints 0 to 2 red, and only index 3 keeps the green from
        // "bcd".
        QTest::newRow("order of rows, not of positions") << "bcd:008000 abc:FF0000"
                                                         << "abcd"
                                                         << "1+3 #008000 bold, 0+3 #FF0000 bold"
                                                         << "0+3 #FF0000 bold, 3+1 #008000 bold";
        // The uncoloured "b" only adds bold, which is already there, so the look stays one red
        // run.
        QTest::newRow("row without colour keeps the earlier colour") << "abc:FF0000 b"
                                                                     << "abc"
                                                                     << "0+3 #FF0000 bold, 1+1 bold"
                                                                     << "0+3 #FF0000 bold";
        // Both "b" spans are listed first because their row comes first; "abc" then colours 0 to
        // 2, and index 3 stays bold without a colour.
        QTest::newRow("row without colour before a coloured one")
            << "b abc:FF0000"
            << "abcb"
            << "1+1 bold, 3+1 bold, 0+3 #FF0000 bold"
            << "0+3 #FF0000 bold, 3+1 bold";
        QTest::newRow("three rows over one character")
            << "abc:FF0000 b bcd:008000"
            << "abcd"
            << "0+3 #FF0000 bold, 1+1 bold, 1+3 #008000 bold"
            << "0+1 #FF0000 bold, 1+3 #008000 bold";
        // Matches at 0 and 2 only; they touch, so they join into 0+4, and index 4 stays plain.
        QTest::newRow("one word never overlaps itself") << "aa:0000FF"
                                                        << "aaaaa"
                                                        << "0+2 #0000FF bold, 2+2 #0000FF bold"
                                                        << "0+4 #0000FF bold";
        // Each row finds both characters; the later green row recolours both.
        QTest::newRow("same word twice in the table") << "b:FF0000 b:008000"
                                                      << "bb"
                                                      << "0+1 #FF0000 bold, 1+1 #FF0000 bold, "
                                                         "0+1 #008000 bold, 1+1 #008000 bold"
                                                      << "0+2 #008000 bold";
    }

    // Same four checks as collectionSpans, but with a table built from the row's own word list.
    void overlappingWords()
    {
        QFETCH(QString, table);
        QFETCH(QString, text);
        QFETCH(QString, spans);
        QFETCH(QString, runs);

        const std::vector<HighlightRow> t = rows(table);
        const std::vector<HighlightSpan> found = findHighlightSpans(text, t);
        QCOMPARE(describe(found), spans);
        QCOMPARE(describe(resolveHighlightRuns(found)), runs);
        QCOMPARE(describe(highlightRuns(text, t)), runs);
        QCOMPARE(expand(resolveHighlightRuns(found), text.size()), literalPass(text, t));
    }

    // Hand-made spans probe cases findHighlightSpans never gives. The initialisers read as
    // position, length, colour and bold.
    void resolveSpans_data()
    {
        QTest::addColumn<std::vector<HighlightSpan>>("spans");
        QTest::addColumn<QString>("runs");

        const Rgb red = 0xFF0000;
        const Rgb green = 0x008000;
        QTest::newRow("none") << std::vector<HighlightSpan>{} << "";
        // A zero or negative length styles nothing, and neither does a span with no colour that is
        // not bold.
        QTest::newRow("empty and unstyled spans style nothing")
            << std::vector<HighlightSpan>{{3, 0, red, true}, {4, -2, red, true}, {1, 5, {}, false}}
            << "";
        // The uncoloured bold span keeps the red underneath and adds bold only at index 2: 0+5
        // splits into 0+2, 2+1 and 3+2.
        QTest::newRow("bold inside a colour, not bold around it")
            << std::vector<HighlightSpan>{{0, 5, red, false}, {2, 1, {}, true}}
            << "0+2 #FF0000, 2+1 #FF0000 bold, 3+2 #FF0000";
        // Green replaces the colour on 2 and 3, while bold from the red span carries through them.
        QTest::newRow("colour inside a colour")
            << std::vector<HighlightSpan>{{0, 6, red, true}, {2, 2, green, false}}
            << "0+2 #FF0000 bold, 2+2 #008000 bold, 4+2 #FF0000 bold";
        // The later red covers the green, but bold from the green span survives on 2 and 3: colour
        // goes to the last span, while bold adds up.
        QTest::newRow("earlier colour inside a later one is covered")
            << std::vector<HighlightSpan>{{2, 2, green, true}, {0, 6, red, false}}
            << "0+2 #FF0000, 2+2 #FF0000 bold, 4+2 #FF0000";
        // The output is sorted by position, so 0+2 and 2+3 join into 0+5; the gap from 5 to 7 gets
        // no run.
        QTest::newRow("gaps stay unstyled, equal neighbours join")
            << std::vector<HighlightSpan>{{8, 2, red, true}, {0, 2, red, true}, {2, 3, red, true}}
            << "0+5 #FF0000 bold, 8+2 #FF0000 bold";
        // For identical stretches the later span's colour wins.
        QTest::newRow("same stretch twice")
            << std::vector<HighlightSpan>{{1, 2, green, true}, {1, 2, red, true}}
            << "1+2 #FF0000 bold";
    }

    void resolveSpans()
    {
        QFETCH(std::vector<HighlightSpan>, spans);
        QFETCH(QString, runs);

        // Only the resolving step is checked, because these spans belong to no text.
        QCOMPARE(describe(resolveHighlightRuns(spans)), runs);
    }

    // Many small texts and tables where words overlap all the time: the runs give every
    // character the look the one-occurrence-at-a-time pass gives it.
    void matchesTheSequentialPass()
    {
        // Words draw from the first three symbols only, so no word contains a newline, while the
        // text may contain one.
        const QStringList alphabet{"a", "b", "|", "\n"};
        // A fixed seed makes every round repeat exactly, so a failure can be reproduced.
        QRandomGenerator gen(20240611);
        for (int round = 0; round < 2000; ++round) {
            QStringList words;
            std::vector<HighlightRow> table;
            // Each table has one to six rows of words one to three units long, so duplicate and
            // overlapping words are common.
            const int rowCount = 1 + gen.bounded(6);
            for (int r = 0; r < rowCount; ++r) {
                QString word;
                for (int n = 1 + gen.bounded(3); n > 0; --n)
                    word += alphabet[gen.bounded(3)];
                words << word;
            }
            for (int r = 0; r < rowCount; ++r) {
                HighlightRow row{words[r], std::nullopt};
                // Three rows in four get one of only three colours, which produces many touching
                // equal looks that must merge.
                if (gen.bounded(4) != 0)
                    row.colour = Rgb(gen.bounded(1, 4));
                table.push_back(row);
            }
            QString text;
            // The text is 0 to 39 units long, so the empty text is covered too.
            for (int n = gen.bounded(40); n > 0; --n)
                text += alphabet[gen.bounded(4)];

            const std::vector<HighlightSpan> runs =
                resolveHighlightRuns(findHighlightSpans(text, table));
            // The failure message shows the table's words and the text, enough to turn the round
            // into a fixed case.
            QVERIFY2(expand(runs, text.size()) == literalPass(text, table),
                     qPrintable(words.join(u' ') + " on " + text));
            QVERIFY2(describe(highlightRuns(text, table)) == describe(runs),
                     qPrintable(words.join(u' ') + " on " + text));
            // Runs must be in order and must not overlap; they may touch only if their looks
            // differ, which the describe comparison above covers.
            for (std::size_t i = 1; i < runs.size(); ++i)
                QVERIFY(runs[i - 1].position + runs[i - 1].length <= runs[i].position);
        }
    }
};

// No QCoreApplication is needed, because these tests use only strings and the pure span functions.
QTEST_APPLESS_MAIN(TestHighlightSpans)
#include "tst_highlightspans.moc"

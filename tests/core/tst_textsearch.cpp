/*
 * Tests the case-insensitive substring search and the folding it runs on. findAllMatches is
 * checked by turning each reported start back into a slice of the original text. That only works
 * because searchFolded keeps one output unit per input unit, a rule foldingKeepsPositions checks
 * directly. findAllFolded writes into a vector the caller passes in, and its test shows the
 * vector's earlier contents are replaced, not added to.
 */
#include "core/TextSearch.h"

#include <QTest>

#include <vector>

using namespace kestrova;

Q_DECLARE_METATYPE(std::vector<qsizetype>)

namespace {

// The occurrences as the matched pieces of the text, "start:piece": a failure shows what
// was found where.
QStringList pieces(const QString& text, const std::vector<qsizetype>& starts, qsizetype length)
{
    QStringList out;
    // The slice is cut from the unfolded text with the needle's length, so an expected piece shows
    // the text's own case, e.g. "5:HALO" for the needle "hALo".
    for (qsizetype at : starts)
        out << QStringLiteral("%1:%2").arg(at).arg(text.mid(at, length));
    return out;
}

} // namespace

class TestTextSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findAllMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("found");

        // An empty needle gives no starts at all, rather than a start at every position.
        QTest::newRow("empty needle") << "Halo"
                                      << "" << QStringList();
        QTest::newRow("empty text") << ""
                                    << "a" << QStringList();
        QTest::newRow("both empty") << ""
                                    << "" << QStringList();
        QTest::newRow("needle longer than text") << "Hal"
                                                 << "Halo" << QStringList();
        QTest::newRow("whole text") << "Halo"
                                    << "halo" << QStringList{"0:Halo"};
        QTest::newRow("case ignored both ways")
            << "halo HALO Halo hAlO"
            << "hALo" << QStringList{"0:halo", "5:HALO", "10:Halo", "15:hAlO"};
        QTest::newRow("at both ends") << "ab cd ab"
                                      << "AB" << QStringList{"0:ab", "6:ab"};
        QTest::newRow("last character") << "xyz"
                                        << "z" << QStringList{"2:z"};
        // After a match at 0 the search goes on from 0 + 2. So "aaa" has one unit left and no
        // second match, and "aaaa" gives 2, never 1.
        QTest::newRow("repeats do not overlap: aa in aaa") << "aaa"
                                                           << "aa" << QStringList{"0:aa"};
        QTest::newRow("repeats do not overlap: aa in aaaa") << "aaaa"
                                                            << "aa" << QStringList{"0:aa", "2:aa"};
        // The match at 0 covers units 0 to 2, and from 3 only "ba" remains, so the overlapping
        // occurrence at 2 is not reported.
        QTest::newRow("repeats do not overlap: aba in ababa") << "ababa"
                                                              << "aba" << QStringList{"0:aba"};
        // The needle's first letter repeats three times before the real occurrence; the tries at
        // 0, 1 and 2 fail and the match at 3 must still be found.
        QTest::newRow("first letter often, whole needle once") << "hhhhalo"
                                                               << "halo" << QStringList{"3:halo"};
        QTest::newRow("inside longer words")
            << "Completed Incomplete"
            << "complete" << QStringList{"0:Complete", "12:complete"};
        // A line break is an ordinary unit here: "c\no" matches across one, and the piece keeps
        // the text's capital O.
        QTest::newRow("across a line break") << "Disc\nOnly"
                                             << "c\no" << QStringList{"3:c\nO"};
        // The bullet is one UTF-16 unit, so "Fable" starts at 2 with its a at 3. The second line
        // starts at 8, and the a of "Halo" sits at 11.
        QTest::newRow("one letter, every line") << "\u2022 Fable\n\u2022 Halo 2\n"
                                                << "A" << QStringList{"3:a", "11:a"};
        QTest::newRow("bullet is one unit") << "\u2022\u2022 x"
                                            << "\u2022 x" << QStringList{"1:\u2022 x"};
        QTest::newRow("Latin-1 letters") << "\u00c6ON \u00e6on \u00c9t\u00e9"
                                         << "\u00e6on" << QStringList{"0:\u00c6ON", "4:\u00e6on"};
        QTest::newRow("accents are not ignored") << "Pok\u00e9mon Pokemon"
                                                 << "pokemon" << QStringList{"8:Pokemon"};
        // Capital Σ, small σ and final ς must all fold to one unit to meet the needle's σ. The
        // last piece "υς" at 15 shows ς is searched as σ.
        QTest::newRow("Greek, final sigma") << "\u039f\u0394\u03a5\u03a3\u03a3\u0395\u03a5\u03a3 "
                                               "\u03bf\u03b4\u03c5\u03c3\u03c3\u03b5\u03c5\u03c2"
                                            << "\u03c5\u03c3"
                                            << QStringList{"2:\u03a5\u03a3", "6:\u03a5\u03a3",
                                                           "11:\u03c5\u03c3", "15:\u03c5\u03c2"};
        QTest::newRow("Cyrillic") << "\u0425\u0430\u043b\u043e \u0445\u0410\u041b\u041e"
                                  << "\u0445\u0430\u043b\u043e"
                                  << QStringList{"0:\u0425\u0430\u043b\u043e",
                                                 "5:\u0445\u0410\u041b\u041e"};
        // U+1E9E folds to ß, one unit for one. "STRASSE" is not found, because folding ß to "ss"
        // would change the text's length and shift every later position.
        QTest::newRow("capital sharp s folds to sharp s, not to ss")
            << "Stra\u00dfe STRA\u1e9eE STRASSE"
            << "stra\u00dfe" << QStringList{"0:Stra\u00dfe", "7:STRA\u1e9eE"};
        // The Kelvin sign folds to the letter k, so position 0 holds a match.
        QTest::newRow("Kelvin sign is a k") << "\u212aart kart"
                                            << "KART" << QStringList{"0:\u212aart", "5:kart"};
        // Each Deseret letter is a surrogate pair and the needle is three units long. So the piece
        // at 1 spans both units of the capital plus the y, and the fold has to change the pair as
        // a whole.
        QTest::newRow("outside the basic plane: Deseret capital and small")
            << "x\U00010400y \U00010428Y"
            << "\U00010428y" << QStringList{"1:\U00010400y", "5:\U00010428Y"};
        QTest::newRow("emoji, two units, found whole")
            << "a\U0001F3AEb\U0001F3AE"
            << "\U0001F3AE" << QStringList{"1:\U0001F3AE", "4:\U0001F3AE"};
        // A no-break space and a plain space fold to the same unit, so either one in the text
        // meets either one in the needle.
        QTest::newRow("a no-break space is a space")
            << "Halo\u00a02 Halo 2"
            << "halo\u00a02" << QStringList{"0:Halo\u00a02", "7:Halo 2"};
        // U+2029 and U+2028 fold to \n, so a needle typed with \n finds all three. The starts 0, 4
        // and 8 show that each separator stays one unit.
        QTest::newRow("separators between lines are line breaks")
            << "a\u2029b a\u2028b a\nb"
            << "A\nB" << QStringList{"0:a\u2029b", "4:a\u2028b", "8:a\nb"};
        QTest::newRow("needle ends at the text's end") << "xhalo"
                                                       << "HALO" << QStringList{"1:halo"};
    }

    void findAllMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(QStringList, found);
        const std::vector<qsizetype> starts = kestrova::findAllMatches(text, needle);
        QCOMPARE(pieces(text, starts, needle.size()), found);
    }

    // Every position of the folded text is the same character of the text, folded.
    void foldingKeepsPositions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ASCII") << "Halo 2 | * Complete *"
                               << "halo 2 | * complete *";
        QTest::newRow("Latin-1 and bullet") << "\u2022 \u00c9T\u00c9 \u00dc"
                                            << "\u2022 \u00e9t\u00e9 \u00fc";
        // These are lone surrogates: 0xD800 has no low unit after it and 0xDC00 has no high unit
        // before it. The fold leaves both as they are and still lowers the B between them.
        const QChar high(0xD800);
        const QChar low(0xDC00);
        QTest::newRow("lone surrogates stay")
            << u"a" + QString(high) + u"B" + low << u"a" + QString(high) + u"b" + low;
        QTest::newRow("pair outside the basic plane") << "\U00010400A"
                                                      << "\U00010428a";
        QTest::newRow("line breaks and no-break spaces")
            << "A\nB\u2029C\u2028D\ufdd0E\ufdd1F\u00a0G"
            << "a\nb\nc\nd\ne\nf g";
    }

    void foldingKeepsPositions()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(searchFolded(text), folded);
        QCOMPARE(searchFolded(text).size(), text.size());
    }

    // The result replaces what the list held before.
    void startsAreReplaced()
    {
        // The vector is seeded with stale values, so appending instead of replacing would show up
        // as {7, 8, 9, 0, 3}.
        std::vector<qsizetype> starts{7, 8, 9};
        findAllFolded(u"abcab", u"ab", starts);
        QCOMPARE(starts, (std::vector<qsizetype>{0, 3}));
        // An empty needle empties the vector as well, rather than leaving the previous {0, 3}.
        findAllFolded(u"abcab", u"", starts);
        QVERIFY(starts.empty());
    }
};

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"

#include "core/TitleSearch.h"

#include <QTest>

using namespace kestrova;

namespace {

// A small catalogue in catalogue order, as the rows read.
const QStringList Rows = {
    QStringLiteral("\u2022 Custom | Company | Release Date"),
    QStringLiteral("\u2022 007: Quantum of Solace | November 4, 2008"),
    QStringLiteral("\u2022 Fable II | October 21, 2008"),
    QStringLiteral("\u2022 Halo 3: ODST | September 22, 2009"),
    QStringLiteral("\u2022 Halo 2 | November 9, 2004"),
    QStringLiteral("\u2022 Halo: Reach | September 14, 2010"),
    QStringLiteral("\u2022 Assassin's Creed | November 13, 2007"),
    QStringLiteral("\u2022 The Amazing Spider-Man | June 26, 2012"),
    QStringLiteral("\u2022 Pok\u00e9mon Stadium | March 1, 2000"),
    QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t"),
    QStringLiteral("\u2022 11eyes CrossOver - (Not released"),
    QStringLiteral("\u2022 Crimson Dragon | November 22, 2013 - LAUNCH TITLE\t"),
};

} // namespace

class TestTitleSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void finds_data();
    void finds();
    void limitKeepsTheBestFirst();
    void foldsLikeTheUserReads_data();
    void foldsLikeTheUserReads();
};

void TestTitleSearch::finds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("rows");

    // Every typed word somewhere in the title, whatever the case and order.
    QTest::newRow("lower case") << "halo 2" << QList<int>{4};
    QTest::newRow("upper case") << "HALO 2" << QList<int>{4};
    QTest::newRow("any order") << "2 halo" << QList<int>{4};
    QTest::newRow("blanks around") << "   halo    2  " << QList<int>{4};
    // Titles that start with the words come first, the rest in catalogue order.
    QTest::newRow("starts with first") << "halo" << QList<int>{3, 4, 5};
    QTest::newRow("prefix ranks") << "reach halo" << QList<int>{5};
    QTest::newRow("start beats order") << "a" << QList<int>{6, 1, 2, 3, 4, 5, 7, 8, 9, 11};
    QTest::newRow("in the middle") << "dragon" << QList<int>{11};
    QTest::newRow("inner words in order") << "o" << QList<int>{0, 1, 3, 4, 5, 8, 10, 11};
    // The bullet and punctuation are not part of a word.
    QTest::newRow("bullet typed") << "\u2022 Halo 2" << QList<int>{4};
    QTest::newRow("colon left out") << "halo3 odst" << QList<int>{3};
    QTest::newRow("colon typed") << "halo: reach" << QList<int>{5};
    QTest::newRow("apostrophe left out") << "assassins creed" << QList<int>{6};
    QTest::newRow("apostrophe typed") << "ASSASSIN'S" << QList<int>{6};
    QTest::newRow("hyphen left out") << "spiderman" << QList<int>{7};
    QTest::newRow("hyphen typed") << "spider-man amazing" << QList<int>{7};
    QTest::newRow("digits") << "007" << QList<int>{1};
    // Accents on either side.
    QTest::newRow("accent in title") << "pokemon" << QList<int>{8};
    QTest::newRow("accent typed") << "POK\u00c9MON" << QList<int>{8};
    QTest::newRow("decomposed accent typed") << "poke\u0301mon stadium" << QList<int>{8};
    // The date and the rest of the row are not the title.
    QTest::newRow("date is not title") << "november" << QList<int>{};
    QTest::newRow("launch is not title") << "launch" << QList<int>{};
    QTest::newRow("row without date") << "crossover" << QList<int>{10};
    QTest::newRow("not released is not title") << "released" << QList<int>{};
    QTest::newRow("custom row") << "custom" << QList<int>{0};
    // Nothing to look for, or nothing there.
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("blanks only") << "   " << QList<int>{};
    QTest::newRow("punctuation only") << ":-'" << QList<int>{};
    QTest::newRow("one word missing") << "halo zelda" << QList<int>{};
}

void TestTitleSearch::finds()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, rows);
    const TitleIndex index(Rows);
    const std::vector<int> found = index.find(query);
    QCOMPARE(QList<int>(found.begin(), found.end()), rows);
}

void TestTitleSearch::limitKeepsTheBestFirst()
{
    QStringList rows;
    for (int i = 0; i < 40; ++i)
        rows << QStringLiteral("\u2022 The Halo Collection %1 | May 1, 2010").arg(i);
    rows << QStringLiteral("\u2022 Halo Wars | March 3, 2009");
    const TitleIndex index(rows);

    // The one title that starts with the word is found although forty others come first.
    const std::vector<int> top = index.find(u"halo", 15);
    QCOMPARE(top.size(), 15u);
    QCOMPARE(top.front(), 40);
    QCOMPARE(top[1], 0);
    QCOMPARE(top.back(), 13);
    QCOMPARE(index.find(u"halo").size(), 41u);
    QVERIFY(index.find(u"halo", 0).empty());
}

void TestTitleSearch::foldsLikeTheUserReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("plain") << "Halo 2"
                           << "halo2";
    QTest::newRow("bullet and bar") << "\u2022 Halo | x"
                                    << "halox";
    QTest::newRow("accents") << "\u00c9l\u00e8ve Cr\u00e8me"
                             << "elevecreme";
    QTest::newRow("ligature") << "\ufb01re"
                              << "fire";
    QTest::newRow("full-width") << "\uff28\uff41\uff4c\uff4f"
                                << "halo";
    QTest::newRow("non-Latin kept") << "\u30bc\u30eb\u30c0 \u0394"
                                    << "\u30bb\u30eb\u30bf\u03b4";
    QTest::newRow("astral letter") << "\U0001D400x"
                                   << "ax";
    // Plain ASCII takes a shorter path than other text; each character must fold the same
    // way on both (the bullet sends the second row down the general one).
    QString ascii;
    for (char16_t c = 1; c < 128; ++c)
        ascii += QChar(c);
    const QString asciiFolded =
        QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    QTest::newRow("every ASCII character") << ascii << asciiFolded;
    QTest::newRow("every ASCII character, general path") << ascii + u'\u2022' << asciiFolded;
}

void TestTitleSearch::foldsLikeTheUserReads()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
    // Folded into room that held a longer text before, as an import folds title after title.
    for (const QString& before :
         {QStringLiteral("An earlier title, longer than any row's: 1234567890"),
          QStringLiteral("An earlier \u00e9 title, longer than any row's")}) {
        QString room;
        foldForSearchInto(before, room);
        foldForSearchInto(text, room);
        QCOMPARE(room, folded);
    }
}

QTEST_APPLESS_MAIN(TestTitleSearch)
#include "tst_titlesearch.moc"

/*
 * Checks, one row per console, that the profile ProfileOf returns holds the expected page caption,
 * tab index, list file, messages, headings, box-art placeholder, launch text, condition labels and
 * price-guide link. texts_data supplies the rows and texts reads each column by name through
 * QTEST. secondFacts checks the multi-line fact texts by their line counts and fixed fragments.
 */
#include "core/ConsoleProfile.h"

#include <QTest>

using namespace kestrova;

// Lets ConsoleId serve as a QTest column type and as a QFETCH variable.
Q_DECLARE_METATYPE(kestrova::ConsoleId)

class TestProfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("listFile");
        QTest::addColumn<QString>("restored");
        QTest::addColumn<QString>("gamesHeading");
        QTest::addColumn<QString>("printHeading");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("launch");
        // The two colours that differ between consoles are stored as unsigned integers, and texts
        // casts the label colour to uint before comparing.
        QTest::addColumn<uint>("manualColour");
        QTest::addColumn<uint>("sealedColour");

        QTest::newRow("Xbox") << ConsoleId::Xbox << "XBOX" << 1 << "XBOX.txt"
                              << "Your XBOX collection has been restored!"
                              << "XBOX Games Collection"
                              << "XBOX Games List"
                              << "/Box-Art/xbox/no.png"
                              << "11/15/2001 22:00:00" << 0x0000FFu << 0xFF8000u;
        QTest::newRow("Xbox360") << ConsoleId::Xbox360 << "XBOX 360" << 2 << "XBOX360.txt"
                                 << "Your XBOX 360 Collection has been restored!"
                                 << "XBOX360 Games Collection"
                                 << "XBOX360 Games List"
                                 << "/Box-Art/xbox360/no.png"
                                 << "11/22/2005 22:00:00" << 0x0000C0u << 0xFF8000u;
        QTest::newRow("XboxOne") << ConsoleId::XboxOne << "XBOX ONE" << 3 << "XBOXONE.txt"
                                 << "Your XBOX ONE collection has been restored!"
                                 << "XBOX ONE Games Collection"
                                 << "XBOX ONE Games List"
                                 << "/Box-Art/xboxone/no.png"
                                 << "11/22/2013 22:00:00" << 0x0000C0u << 0xF48F3Eu;
    }

    void texts()
    {
        QFETCH(ConsoleId, id);
        const ConsoleProfile& p = ProfileOf(id);
        QCOMPARE(p.id, id);
        QTEST(p.pageCaption, "caption");
        QTEST(p.pageTabIndex, "tab");
        QTEST(p.listFile, "listFile");
        // The export file name has no column of its own, because it must equal the list file name.
        QCOMPARE(p.exportDefaultFileName, p.listFile);
        QTEST(p.restoredMessage, "restored");
        QTEST(p.exportGamesHeading, "gamesHeading");
        QTEST(p.printGamesHeading, "printHeading");
        QTEST(p.boxArtPlaceholder, "placeholder");
        QVERIFY(p.boxArtPlaceholder.startsWith(p.boxArtFolder));
        QTEST(p.launchDateTime, "launch");
        // left(10) takes the date part of the launch text, for example "11/15/2001" out of
        // "11/15/2001 22:00:00", and the released suffix must contain it.
        QVERIFY(p.releasedSuffix.contains(p.launchDateTime.left(10)));
        // Label 1 (Disc & Manual) and label 4 (Sealed) are the two whose colours vary by console.
        QTEST(uint(p.conditionLabels[1].colour), "manualColour");
        QTEST(uint(p.conditionLabels[4].colour), "sealedColour");
        // The same labels everywhere; only two colours differ.
        const QStringList labels{"Disc Only", "Disc & Manual", "Disc & Case", "* Complete *",
                                 "* Sealed *"};
        // A zero marks a label whose colour is checked from the row's data, so the loop skips it.
        const uint colours[] = {0xFF0000, 0, 0xFFFF00, 0x008000, 0};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(p.conditionLabels[k].text, labels[k]);
            if (colours[k])
                QCOMPARE(uint(p.conditionLabels[k].colour), colours[k]);
        }
        QVERIFY(p.priceGuideLink.url.startsWith("https://"));
        QVERIFY(p.priceGuideLink.caption.startsWith(QStringLiteral("\u2022  Xbox")));
        QVERIFY(p.priceGuideLink.caption.endsWith(" "));
        QVERIFY(p.priceGuideLink.caption.contains(" - Price guide from "));
    }

    void secondFacts()
    {
        const QString xbox = ProfileOf(ConsoleId::Xbox).secondFact;
        QCOMPARE(xbox.split("\r\n").size(), 8);
        QVERIFY(xbox.contains(QStringLiteral("Before \u2018Xbox\u2019 Was Settled On. \r\n")));
        QVERIFY(!xbox.endsWith("\r\n"));
        QCOMPARE(ProfileOf(ConsoleId::Xbox360).secondFact.split("\r\n").size(), 6);
        // The Xbox One fact is one line, with no CR LF at all.
        QCOMPARE(ProfileOf(ConsoleId::XboxOne).secondFact,
                 QStringLiteral("\u2022  XBOX ONE is a stupid name! "));
        QCOMPARE(ProfileOf(ConsoleId::Xbox360).exportAccessoriesHeading,
                 QStringLiteral("XBOX360 Systems and Accessories"));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestProfiles)
#include "tst_profiles.moc"

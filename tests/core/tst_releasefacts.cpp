/*
 * Tests how CalcDiff2Dates words the time since a console's launch, how parseLaunchMoment reads a
 * profile's fixed launch text, and that wallClockNow drops milliseconds. Each difference is
 * counted in wall-clock terms. Below one day it reads as a bare hh:mm:ss. From one whole day on it
 * becomes the released fact that testsupport::releasedFact builds from a day count and a clock
 * part. The parser must read month/day/year with a 24-hour time whatever the default locale or TZ,
 * and it must reject other shapes.
 */
#include "core/ConsoleProfile.h"
#include "core/ReleaseFacts.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>

using namespace kestrova;

Q_DECLARE_METATYPE(kestrova::ConsoleId)

namespace {

// Builds a moment from a date and a time with no zone given, so both moments in a row share the
// same local time spec.
QDateTime wall(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// The two-line fact as the user reads it.
} // namespace

class TestReleaseFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calcDiff2Dates_data()
    {
        QTest::addColumn<ConsoleId>("console");
        QTest::addColumn<QDateTime>("launch");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");

        const ConsoleId xbox = ConsoleId::Xbox;
        const QDateTime xboxLaunch = wall(2001, 11, 15, 22, 0, 0);
        const QDateTime x360Launch = wall(2005, 11, 22, 22, 0, 0);
        const QDateTime oneLaunch = wall(2013, 11, 22, 22, 0, 0);
        const QDateTime example = wall(2018, 8, 21, 15, 4, 5);

        // The launch is at 22:00:00 and now is 20:59:58, so the result is the time to go,
        // 01:00:02, with no day count.
        QTest::newRow("an hour and 2 s before the launch: time to go alone")
            << xbox << xboxLaunch << wall(2001, 11, 15, 20, 59, 58) << "01:00:02";
        // Exactly five days early, the part under a day is zero and no day count is shown, so the
        // result is 00:00:00.
        QTest::newRow("five days before the launch: no day count")
            << xbox << xboxLaunch << wall(2001, 11, 10, 22, 0, 0) << "00:00:00";
        QTest::newRow("0 s") << xbox << xboxLaunch << xboxLaunch << "00:00:00";
        QTest::newRow("1 s") << xbox << xboxLaunch << wall(2001, 11, 15, 22, 0, 1) << "00:00:01";
        // One second short of 86,400 is still under a day, so it stays a plain clock reading.
        QTest::newRow("86,399 s: still no day")
            << xbox << xboxLaunch << wall(2001, 11, 16, 21, 59, 59) << "23:59:59";
        // At exactly 86,400 s the result switches to the released fact, with "1" day and a zero
        // clock part.
        QTest::newRow("86,400 s: 1 Days") << xbox << xboxLaunch << wall(2001, 11, 16, 22, 0, 0)
                                          << testsupport::releasedFact(xbox, "1", "00:00:00");
        QTest::newRow("1 day 00:00:01") << xbox << xboxLaunch << wall(2001, 11, 16, 22, 0, 1)
                                        << testsupport::releasedFact(xbox, "1", "00:00:01");
        // 15:04:05 falls before the 22:00 launch clock, so the last day is incomplete: 24:00:00
        // minus 6:55:55 gives 17:04:05.
        QTest::newRow("the design's example")
            << xbox << xboxLaunch << example << testsupport::releasedFact(xbox, "6122", "17:04:05");
        QTest::newRow("Xbox 360 at the example moment")
            << ConsoleId::Xbox360 << x360Launch << example
            << testsupport::releasedFact(ConsoleId::Xbox360, "4654", "17:04:05");
        QTest::newRow("Xbox One at the example moment")
            << ConsoleId::XboxOne << oneLaunch << example
            << testsupport::releasedFact(ConsoleId::XboxOne, "1732", "17:04:05");
        // Two years of 365 days, then 92 days to 22 Feb 2008 and 7 days to 29 Feb at 22:00, make
        // 829 days; 12:00 is 10 h short of that, so the result is 828 days and 14:00:00.
        QTest::newRow("on a leap day")
            << ConsoleId::Xbox360 << x360Launch << wall(2008, 2, 29, 12, 0, 0)
            << testsupport::releasedFact(ConsoleId::Xbox360, "828", "14:00:00");
        // The days from 22 Feb to 1 Mar 2016 are 8, because 29 Feb is counted. That gives 830 days
        // at 22:00, and one second earlier is 829 days and 23:59:59.
        QTest::newRow("across a leap day")
            << ConsoleId::XboxOne << oneLaunch << wall(2016, 3, 1, 21, 59, 59)
            << testsupport::releasedFact(ConsoleId::XboxOne, "829", "23:59:59");
        // The day count is written as "10000", with no thousands separator.
        QTest::newRow("over 10,000 days: no grouping")
            << xbox << xboxLaunch << wall(2029, 4, 2, 23, 2, 3)
            << testsupport::releasedFact(xbox, "10000", "01:02:03");
        // 999 ms short of a full day is truncated to 23:59:59 rather than rounded up into a day.
        QTest::newRow("parts of a second are not counted")
            << xbox << xboxLaunch << wall(2001, 11, 16, 21, 59, 59, 999) << "23:59:59";

        // Wall-clock time: a day is a day whatever the zone does in between.
        const QTimeZone newYork("America/New_York");
        // Only 23 real hours pass here, yet one wall-clock day is counted.
        QTest::newRow("across the spring daylight-saving change")
            << xbox << QDateTime(QDate(2018, 3, 10), QTime(22, 0), newYork)
            << QDateTime(QDate(2018, 3, 11), QTime(22, 0), newYork)
            << testsupport::releasedFact(xbox, "1", "00:00:00");
        // Here 24 h 59 m 59 s really pass, but the wall clock shows 23:59:59, so no day is
        // counted.
        QTest::newRow("across the autumn daylight-saving change")
            << xbox << QDateTime(QDate(2018, 11, 3), QTime(22, 0), newYork)
            << QDateTime(QDate(2018, 11, 4), QTime(21, 59, 59), newYork) << "23:59:59";
        // One moment is in UTC and the other in Tokyo, yet the result matches the example row,
        // because only the dates and clock times are used.
        QTest::newRow("zones of the two moments ignored")
            << xbox << QDateTime(xboxLaunch.date(), xboxLaunch.time(), Qt::UTC)
            << QDateTime(example.date(), example.time(), QTimeZone("Asia/Tokyo"))
            << testsupport::releasedFact(xbox, "6122", "17:04:05");
        // A launch that is not a valid moment gives an empty text rather than a fact.
        QTest::newRow("invalid launch") << xbox << QDateTime() << example << "";
    }

    void calcDiff2Dates()
    {
        QFETCH(ConsoleId, console);
        QFETCH(QDateTime, launch);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        QCOMPARE(CalcDiff2Dates(launch, now, ProfileOf(console)), expected);
    }

    void launchMomentsReadAsMonthDayYear_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<ConsoleId>("console");
        QTest::addColumn<QDateTime>("expected");
        // The list covers day-first and non-Latin-digit locales as well as "C", so the parse
        // cannot rely on the default locale's date order or digits.
        for (const char* locale : {"en_US", "en_GB", "de_DE", "ja_JP", "ar_EG", "C"}) {
            QTest::addRow("%s/xbox", locale)
                << QString(locale) << ConsoleId::Xbox << wall(2001, 11, 15, 22, 0, 0);
            QTest::addRow("%s/xbox360", locale)
                << QString(locale) << ConsoleId::Xbox360 << wall(2005, 11, 22, 22, 0, 0);
            QTest::addRow("%s/xboxone", locale)
                << QString(locale) << ConsoleId::XboxOne << wall(2013, 11, 22, 22, 0, 0);
        }
    }

    void launchMomentsReadAsMonthDayYear()
    {
        QFETCH(QString, locale);
        QFETCH(ConsoleId, console);
        QFETCH(QDateTime, expected);
        // The default locale is restored before any check, so a failing check cannot leave the
        // locale set for the later tests.
        QLocale::setDefault(QLocale(locale));
        const QDateTime parsed = parseLaunchMoment(ProfileOf(console).launchDateTime);
        QLocale::setDefault(QLocale::c());
        QVERIFY(parsed.isValid());
        // Date and time are compared apart from the time spec, so only the wall reading matters.
        QCOMPARE(parsed.date(), expected.date());
        QCOMPARE(parsed.time(), expected.time());
    }

    void launchMomentInAZoneGap()
    {
        // 2:30 am did not happen in New York that night; the fixed wall time still reads.
        qputenv("TZ", "America/New_York");
        const QDateTime parsed = parseLaunchMoment(QStringLiteral("3/11/2018 02:30:00"));
        qputenv("TZ", "UTC");
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.time(), QTime(2, 30));
    }

    void malformedLaunchTextsAreInvalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        // Read month first, 15 is no month, so a day-first text is rejected.
        QTest::newRow("day first past 12") << "15/11/2001 22:00:00";
        QTest::newRow("no time") << "11/15/2001";
        // A twelve-hour time with AM/PM is rejected; only the 24-hour form reads.
        QTest::newRow("twelve-hour") << "11/15/2001 10:00:00 PM";
    }

    void malformedLaunchTextsAreInvalid()
    {
        QFETCH(QString, text);
        QVERIFY(!parseLaunchMoment(text).isValid());
    }

    void wallClockNowHasWholeSeconds()
    {
        const QDateTime now = wallClockNow();
        // The current moment is cut to whole seconds, which matches the whole-second differences
        // above.
        QCOMPARE(now.time().msec(), 0);
        QCOMPARE(now.date(), QDate::currentDate());
    }
};

QTEST_GUILESS_MAIN(TestReleaseFacts)
#include "tst_releasefacts.moc"

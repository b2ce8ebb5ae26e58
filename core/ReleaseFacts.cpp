#include "core/ReleaseFacts.h"

#include "core/ShownProfileText.h"

#include "core/UiLanguage.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTime>

#include <cstdlib>

namespace kestrova {

namespace {

constexpr qint64 SecondsPerDay = 86400;

// The date and time fields as a moment on a clock without zone changes, whole seconds.
QDateTime asWallClock(const QDateTime& moment)
{
    const QTime t = moment.time();
    return QDateTime(moment.date(), QTime(t.hour(), t.minute(), t.second()), Qt::UTC);
}

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString CalcDiff2Dates(const QDateTime& launch, const QDateTime& now, const ConsoleProfile& profile)
{
    if (!launch.isValid() || !now.isValid())
        return {};
    const qint64 s = asWallClock(launch).secsTo(asWallClock(now));
    const qint64 h = s / 3600; // C++ division cuts toward zero, as designed
    const qint64 d = h > 23 ? h / 24 : 0;
    // The time of day of the difference: what exceeds the whole days. Before the launch it
    // is read off the distance, as a negative difference shown as a time of day reads.
    const qint64 rest = std::llabs(s) % SecondsPerDay;
    const QString t =
        twoDigits(rest / 3600) + u':' + twoDigits(rest / 60 % 60) + u':' + twoDigits(rest % 60);
    if (d == 0)
        return t;
    // The release date of the second line in the window's language's form; in English the
    // profile's own words.
    const QString released =
        uiLocaleIsTranslated()
            ? QCoreApplication::translate("kestrova::ReleaseFacts", " Released in the US on %1 ")
                  .arg(uiDateText(launch.date()))
            : profile.releasedSuffix;
    //: The first line of a console's fact: "• The XBOX was released 9160 Days, 05:04:03 ago"
    return QCoreApplication::translate("kestrova::ReleaseFacts", "%1%2 Days, %3 ago")
               .arg(shownProfileText(profile.releasedPrefix), QString::number(d), t) +
           QStringLiteral(" \r\n") + released;
}

QDateTime parseLaunchMoment(const QString& text)
{
    // Format strings read digits the same in every locale. Date and time are read apart so
    // that a wall time the local zone skips (a daylight-saving gap) still reads as written.
    const QStringList parts = text.split(u' ');
    if (parts.size() != 2)
        return {};
    const QDate date = QDate::fromString(parts[0], QStringLiteral("M/d/yyyy"));
    const QTime time = QTime::fromString(parts[1], QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QDateTime wallClockNow()
{
    return asWallClock(QDateTime::currentDateTime());
}

} // namespace kestrova

#pragma once

#include "core/ConsoleProfile.h"

#include <QDateTime>
#include <QString>

namespace kestrova {

// The live fact of a console: the time from its launch moment to the present one.
//
// Both moments are read as wall-clock times (their date and time fields; whatever zone
// they carry is ignored) and counted in whole seconds, so the fact never depends on the
// machine's time zone nor jumps by an hour when a daylight-saving change lies between
// launch and now: the launch is a fixed local wall time, "10 pm on launch day wherever
// you are", and a day is always 86,400 seconds of that wall clock.
//
// Less than 24 hours after the launch, or before it, the result is the time part alone,
// "hh:mm:ss" (before the launch: the time still to go). Otherwise it is the profile's
// releasedPrefix, the whole days without grouping, " Days, ", the time part, " ago ",
// CR LF and the profile's releasedSuffix. Pure; an invalid moment gives an empty text.
QString CalcDiff2Dates(const QDateTime& launch, const QDateTime& now,
                       const ConsoleProfile& profile);

// A profile's launchDateTime ("11/15/2001 22:00:00": month/day/year, 24-hour clock) as a
// wall-clock moment, read the same way in every regional setting. Invalid if the text
// is not in that form.
QDateTime parseLaunchMoment(const QString& text);

// The present wall-clock moment to whole seconds, as CalcDiff2Dates counts it.
QDateTime wallClockNow();

} // namespace kestrova

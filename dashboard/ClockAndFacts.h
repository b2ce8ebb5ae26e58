#pragma once

#include "core/ConsoleProfile.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace kestrova {

// The home tab's clock for a moment: " ddd.  m/d/yyyy  h:mm:ss AM/PM". The weekday
// abbreviation and the date and time separators are the locale's; the numbers, their
// order and "AM"/"PM" are fixed. With United States settings, Tuesday 21 August 2018 at
// 3:04:05 PM reads " Tue.  8/21/2018  3:04:05 PM".
QString clockText(const QDateTime& moment, const QLocale& locale);

// The text the locale writes between the fields of a short date ("/" in the United
// States, "." in Germany), and between those of a time (":" mostly, "." in Finland).
QString dateSeparator(const QLocale& locale);
QString timeSeparator(const QLocale& locale);

// Timer2: ten times a second it brings the home tab's clock and each console page's live
// fact up to date. A label is written only when its text changes, so a shown window that
// nothing happens in stays all but idle: one repaint of the clock a second.
class ClockAndFacts : public QObject
{
    Q_OBJECT
public:
    struct Fact
    {
        QLabel* label = nullptr; // lblFact1 of the page
        const ConsoleProfile* profile = nullptr;
    };

    // facts in page order (Xbox, Xbox360, XboxOne).
    ClockAndFacts(QLabel* clock, const std::array<Fact, 3>& facts, QObject* parent = nullptr);

    // Enables Timer2 with 100 ms and brings everything up to date at once, so a window
    // shown right after the load step is already current. Starting again restarts the
    // one timer; nothing is doubled.
    void start();
    void stop();

    // One tick's work: the clock, then each page's fact, each from the present moment.
    void tick();

    // Where the present moment comes from (tests fix it); the default is the system clock.
    void setNowSource(std::function<QDateTime()> now);

    QTimer* timer() const { return m_timer; }

private:
    // The present moment as milliseconds since the epoch (cheap to read), and as a moment.
    qint64 nowMs() const;
    QDateTime momentAt(qint64 ms) const;
    // What a label was last given, and in which second: its text changes with the second
    // only, so within that second it is not worked out again.
    struct Shown
    {
        qint64 second = -1;
        QString text;
    };
    void show(Shown& shown, QLabel* label, bool sizeToText,
              const std::function<QString(const QDateTime&)>& textAt);

    QTimer* m_timer;
    QLabel* m_clock;
    std::array<Fact, 3> m_facts;
    // The launch moments, read once from the profiles: they never change.
    std::array<QDateTime, 3> m_launches;
    std::function<QDateTime()> m_now;
    // The clock's, then the pages' in page order.
    std::array<Shown, 4> m_shown;
};

} // namespace kestrova

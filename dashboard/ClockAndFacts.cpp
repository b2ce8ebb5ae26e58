#include "dashboard/ClockAndFacts.h"

#include "core/ReleaseFacts.h"
#include "core/UiLanguage.h"

#include <QLabel>
#include <QTimer>

namespace kestrova {

namespace {

// The text between the first field and the next one of a date or time format, quoted
// literals read as their text. Blanks around a separator are dropped ("d. M. yy" gives
// "."), a separator of blanks alone stays one blank.
QString separatorIn(const QString& format, QStringView fields, const QString& fallback)
{
    qsizetype i = 0;
    while (i < format.size() && !fields.contains(format[i]))
        ++i;
    if (i == format.size())
        return fallback;
    const QChar first = format[i];
    while (i < format.size() && format[i] == first)
        ++i;
    QString between;
    bool quoted = false;
    for (; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && fields.contains(c))
            break;
        between += c;
    }
    if (between.isEmpty())
        return fallback;
    const QString trimmed = between.trimmed();
    return trimmed.isEmpty() ? QStringLiteral(" ") : trimmed;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

void setTextIfChanged(QLabel* label, const QString& text, bool sizeToText)
{
    if (!label || label->text() == text)
        return;
    label->setText(text);
    if (sizeToText)
        label->adjustSize();
}

} // namespace

QString dateSeparator(const QLocale& locale)
{
    return separatorIn(locale.dateFormat(QLocale::ShortFormat), u"dMy", QStringLiteral("/"));
}

QString timeSeparator(const QLocale& locale)
{
    return separatorIn(locale.timeFormat(QLocale::ShortFormat), u"hHms", QStringLiteral(":"));
}

QString clockText(const QDateTime& moment, const QLocale& given)
{
    // A system without regional settings (C, POSIX) gets the clock's own United States
    // look rather than the C locale's "d MMM yyyy", whose separator is a blank.
    const QLocale locale =
        given.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : given;
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString day = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    // Some locales abbreviate with a full stop of their own ("Di."); the clock adds one.
    if (day.endsWith(u'.'))
        day.chop(1);
    const QString dateSep = dateSeparator(locale);
    const QString timeSep = timeSeparator(locale);
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return u' ' + day + QStringLiteral(".  ") + QString::number(date.month()) + dateSep +
           QString::number(date.day()) + dateSep + QString::number(date.year()) +
           QStringLiteral("  ") + QString::number(hour12) + timeSep + twoDigits(time.minute()) +
           timeSep + twoDigits(time.second()) +
           (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

ClockAndFacts::ClockAndFacts(QLabel* clock, const std::array<Fact, 3>& facts, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_clock(clock), m_facts(facts)
{
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &ClockAndFacts::tick);
    for (std::size_t i = 0; i < m_facts.size(); ++i) {
        if (m_facts[i].profile)
            m_launches[i] = parseLaunchMoment(m_facts[i].profile->launchDateTime);
    }
}

void ClockAndFacts::start()
{
    m_shown = {};
    m_timer->start();
    tick();
}

void ClockAndFacts::stop()
{
    m_timer->stop();
}

void ClockAndFacts::setNowSource(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

qint64 ClockAndFacts::nowMs() const
{
    return m_now ? m_now().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime ClockAndFacts::momentAt(qint64 ms) const
{
    return m_now ? m_now() : QDateTime::fromMSecsSinceEpoch(ms);
}

void ClockAndFacts::show(Shown& shown, QLabel* label, bool sizeToText,
                         const std::function<QString(const QDateTime&)>& textAt)
{
    if (!label)
        return;
    const qint64 ms = nowMs();
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second == shown.second && label->text() == shown.text)
        return;
    setTextIfChanged(label, textAt(momentAt(ms)), sizeToText);
    shown = {second, label->text()};
}

void ClockAndFacts::tick()
{
    // The present moment is read anew for the clock and for each page, as designed: a
    // tick that straddles a second shows the later second on the later labels.
    show(m_shown[0], m_clock, false, [](const QDateTime& moment) {
        return uiLocaleIsTranslated() ? translatedClockText(moment) : clockText(moment, QLocale());
    });
    for (std::size_t i = 0; i < m_facts.size(); ++i) {
        const Fact& fact = m_facts[i];
        if (!fact.profile)
            continue;
        show(m_shown[i + 1], fact.label, true, [this, i, &fact](const QDateTime& moment) {
            return CalcDiff2Dates(m_launches[i], moment, *fact.profile);
        });
    }
}

} // namespace kestrova

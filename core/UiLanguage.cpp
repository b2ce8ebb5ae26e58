/*
 * Picks the interface language from an explicit request or from the locale environment variables,
 * and keeps it in one process-wide value that the date, time and clock formatters read.
 * setUiLanguage stores the choice. Until it is called, and whenever the choice is "en", the
 * formatters give fixed US English forms; otherwise they use that language's QLocale short forms,
 * with the year in full and seconds added.
 */
#include "core/UiLanguage.h"

namespace kestrova {

namespace {

QString g_uiLanguage = QStringLiteral("en");

// "de_AT.UTF-8@euro" -> "de_AT"; "C.UTF-8" -> "C".
QString withoutCodeset(const QString& name)
{
    QString result = name.trimmed();
    const qsizetype at = result.indexOf(u'@');
    if (at >= 0)
        result.truncate(at);
    const qsizetype dot = result.indexOf(u'.');
    if (dot >= 0)
        result.truncate(dot);
    // Hyphens become underscores so that "pt-BR" compares as "pt_BR".
    return result.replace(u'-', u'_');
}

bool isUntranslated(const QString& name)
{
    const QString bare = withoutCodeset(name);
    return bare == u"C" || bare == u"POSIX";
}

// The translation that fits one name, "en" for English, or empty when none fits.
QString fitting(const QString& name, const QStringList& available)
{
    const QString bare = withoutCodeset(name);
    if (bare.isEmpty())
        return {};
    if (isUntranslated(bare))
        return QStringLiteral("en");
    // The full name is tried before its language part, "de_AT" before "de". A match returns the
    // spelling found in available, and English is accepted even when it is not listed.
    for (const QString& candidate : {bare, bare.section(u'_', 0, 0)}) {
        for (const QString& code : available) {
            if (candidate.compare(code, Qt::CaseInsensitive) == 0)
                return code;
        }
        if (candidate.compare(u"en", Qt::CaseInsensitive) == 0)
            return QStringLiteral("en");
    }
    return {};
}

} // namespace

LocaleEnvironment LocaleEnvironment::fromProcess()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString chooseUiLanguage(const QString& requested, const LocaleEnvironment& environment,
                         const QStringList& available)
{
    if (!requested.isEmpty()) {
        const QString chosen = fitting(requested, available);
        // A requested name that fits nothing gives English; the environment is not consulted then.
        return chosen.isEmpty() ? QStringLiteral("en") : chosen;
    }
    QString locale;
    // The locale is the first non-empty value of LC_ALL, LC_MESSAGES and LANG. If none is set, or
    // it is C or POSIX, LANGUAGE is ignored and English is chosen.
    for (const QString* variable :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!variable->isEmpty()) {
            locale = *variable;
            break;
        }
    }
    if (locale.isEmpty() || isUntranslated(locale))
        return QStringLiteral("en");
    // LANGUAGE is a colon-separated list tried in order, with empty entries skipped: with "fr:de"
    // and only "de" available, "fr" fits nothing and "de" is chosen.
    const QStringList preferred = environment.language.split(u':', Qt::SkipEmptyParts);
    for (const QString& name : preferred) {
        const QString chosen = fitting(name, available);
        if (!chosen.isEmpty())
            return chosen;
    }
    const QString chosen = fitting(locale, available);
    return chosen.isEmpty() ? QStringLiteral("en") : chosen;
}

QLocale uiLocale()
{
    if (!uiLocaleIsTranslated())
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(g_uiLanguage);
}

bool uiLocaleIsTranslated()
{
    return g_uiLanguage != u"en";
}

QString uiDateText(const QDate& date)
{
    // English gives month/day/year without leading zeros and with the full year.
    if (!uiLocaleIsTranslated())
        return QString::number(date.month()) + u'/' + QString::number(date.day()) + u'/' +
               QString::number(date.year());
    // The locale's short form, with the year in full.
    const QLocale locale = uiLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Only a two-digit year is widened: "dd.MM.yy" becomes "dd.MM.yyyy", whereas a format already
    // holding "yyyy" would otherwise become eight y's.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString uiTimeText(const QTime& time)
{
    if (!uiLocaleIsTranslated()) {
        // Hours 0 and 12 both show as 12, hour 0 as AM and 12 as PM; hour 13 shows as 1 PM.
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        return QString::number(hour12) + time.toString(QStringLiteral(":mm:ss")) +
               (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    }
    // The locale's short form, with the seconds.
    const QLocale locale = uiLocale();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // A format without seconds gets them after the minutes: "HH:mm" becomes "HH:mm:ss".
    if (!format.contains(u's'))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return locale.toString(time, format);
}

QString translatedClockText(const QDateTime& moment)
{
    // The designed layout (weekday, date, time, two blanks apart) with the language's own
    // forms of each: " Mo.  14.12.2026  14:05:09".
    QString day = uiLocale().dayName(moment.date().dayOfWeek(), QLocale::ShortFormat);
    // A trailing period is removed because the layout adds its own, so "Mo." and "Mo" both end up
    // as "Mo.".
    if (day.endsWith(u'.'))
        day.chop(1);
    return u' ' + day + QStringLiteral(".  ") + uiDateText(moment.date()) + QStringLiteral("  ") +
           uiTimeText(moment.time());
}

void setUiLanguage(const QString& language)
{
    g_uiLanguage = language.isEmpty() ? QStringLiteral("en") : language;
}

} // namespace kestrova

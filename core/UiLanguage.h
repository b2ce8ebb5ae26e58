#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kestrova {

// The variables that name the user's language, as gettext reads them.
struct LocaleEnvironment
{
    QString language;   // LANGUAGE: a list by preference, "de_AT:de:en"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    // The process's own variables.
    static LocaleEnvironment fromProcess();
};

// The language the window speaks: "en" or one of the available translations ("de", "es").
// A language asked for on the command line wins when a translation fits it. Otherwise,
// as gettext: LANGUAGE's entries in order, unless the locale (LC_ALL, LC_MESSAGES, LANG,
// the first one set) is C or POSIX, which means untranslated; then the locale itself.
// "de_AT.UTF-8@euro" fits "de_AT", then "de". English where nothing fits.
QString chooseUiLanguage(const QString& requested, const LocaleEnvironment& environment,
                         const QStringList& available);

// The locale dates and times are shown in: the designed United States form in English, the
// chosen language's own form in a translation. Only what is shown follows it; nothing that
// is stored or sorted does.
QLocale uiLocale();
bool uiLocaleIsTranslated();
// A date as the window shows it: "12/14/2026" in English, "14.12.2026" in German.
QString uiDateText(const QDate& date);
// A time of day with seconds: "2:05:09 PM" in English, "14:05:09" in German.
QString uiTimeText(const QTime& time);
void setUiLanguage(const QString& language);

// The clock in a translated window: the designed layout (weekday, date, time, two blanks
// apart) in the forms of uiLocale(): " Mo.  14.12.2026  14:05:09" in German.
QString translatedClockText(const QDateTime& moment);

} // namespace kestrova

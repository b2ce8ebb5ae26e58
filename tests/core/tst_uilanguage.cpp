/*
 * Tests how the interface language is picked from a --lang request and the locale variables, and
 * that the chosen language changes how dates are written. The translations on offer are German and
 * Spanish, with English as the fallback. chooseUiLanguage takes the request, a LocaleEnvironment
 * filled from four variables and the available codes. The rows trace its order: the request, then
 * LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. setUiLanguage changes state that uiDateText reads,
 * so that test sets English back at its end.
 */
#include "core/UiLanguage.h"

#include <QTest>

using namespace kestrova;

class TestUiLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseUiLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");

        // A default QString stands for a variable that is not set.
        const QString none;
        QTest::newRow("nothing set") << none << none << none << none << none << "en";
        QTest::newRow("LANG German") << none << none << none << none << "de_DE.UTF-8"
                                     << "de";
        // Only the language code counts: region, encoding and @modifier are dropped, so
        // "es_ES.UTF-8@euro" gives "es".
        QTest::newRow("LANG Spanish, modifier")
            << none << none << none << none << "es_ES.UTF-8@euro"
            << "es";
        QTest::newRow("LANG Austrian German fits German") << none << none << none << none << "de_AT"
                                                          << "de";
        QTest::newRow("LANG bare code") << none << none << none << none << "es"
                                        << "es";
        // A locale language with no translation gives English; the next variable is not tried.
        QTest::newRow("LANG French: English") << none << none << none << none << "fr_FR.UTF-8"
                                              << "en";
        QTest::newRow("LANG English") << none << none << none << none << "en_GB.UTF-8"
                                      << "en";
        QTest::newRow("LC_MESSAGES before LANG") << none << none << none << "es_MX.UTF-8"
                                                 << "de_DE.UTF-8"
                                                 << "es";
        QTest::newRow("LC_ALL before LC_MESSAGES") << none << none << "de_CH.UTF-8"
                                                   << "es_ES.UTF-8"
                                                   << "en_US.UTF-8"
                                                   << "de";
        // LANGUAGE is a colon-separated list read ahead of LC_ALL, LC_MESSAGES and LANG, but only
        // when a real locale is set.
        QTest::newRow("LANGUAGE before the locale")
            << none << "es:de" << none << none << "de_DE.UTF-8"
            << "es";
        // "fr_FR" and "pt" have no translation, so the third entry, "de_DE", gives "de".
        QTest::newRow("LANGUAGE: first entry that fits")
            << none << "fr_FR:pt:de_DE" << none << none << "es_ES.UTF-8"
            << "de";
        // English counts as available though it is not in the list, so "en_US" ends the walk
        // before "de" is reached.
        QTest::newRow("LANGUAGE: English entry wins")
            << none << "en_US:de" << none << none << "de_DE.UTF-8"
            << "en";
        QTest::newRow("LANGUAGE: nothing fits, the locale does")
            << none << "fr:it" << none << none << "es_AR.UTF-8"
            << "es";
        // LC_ALL=C.UTF-8 outranks LANG=de_DE, so the locale is C and LANGUAGE is not read.
        QTest::newRow("LANGUAGE ignored under the C locale") << none << "de"
                                                             << "C.UTF-8" << none << "de_DE.UTF-8"
                                                             << "en";
        QTest::newRow("LANGUAGE ignored without a locale")
            << none << "de" << none << none << none << "en";
        // POSIX in LC_MESSAGES hides the German LANG and is treated like C.
        QTest::newRow("POSIX locale") << none << none << none << "POSIX"
                                      << "de_DE"
                                      << "en";
        // A --lang request beats LANGUAGE and every locale variable.
        QTest::newRow("--lang overrides the locale") << "es"
                                                     << "de" << none << none << "de_DE.UTF-8"
                                                     << "es";
        QTest::newRow("--lang overrides the C locale")
            << "de" << none << "C.UTF-8" << none << none << "de";
        // The request is cut at '_' or '-' and lowered, so "es_ES", "de-CH" and "DE" all match a
        // translation.
        QTest::newRow("--lang with region") << "es_ES" << none << none << none << none << "es";
        QTest::newRow("--lang with hyphen") << "de-CH" << none << none << none << none << "de";
        QTest::newRow("--lang upper case") << "DE" << none << none << none << none << "de";
        QTest::newRow("--lang en under a German locale")
            << "en" << none << none << none << "de_DE.UTF-8"
            << "en";
        // A request with no translation gives English; it does not fall back to the German locale.
        QTest::newRow("--lang without a translation: English")
            << "fr" << none << none << none << "de_DE.UTF-8"
            << "en";
    }

    void chooseUiLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        const LocaleEnvironment env{language, lcAll, lcMessages, lang};
        // English is never in the list passed here, yet it can still be chosen.
        QCOMPARE(kestrova::chooseUiLanguage(requested, env,
                                            {QStringLiteral("de"), QStringLiteral("es")}),
                 expected);
    }

    void uiLocaleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English: the designed US form") << "en"
                                                       << "12/14/2026";
        QTest::newRow("German") << "de"
                                << "14.12.2026";
        QTest::newRow("Spanish") << "es"
                                 << "14/12/2026";
    }

    void uiLocaleFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        setUiLanguage(language);
        QCOMPARE(uiDateText(QDate(2026, 12, 14)), expected);
        // The UI language is shared state, so each row sets English back for whatever runs after
        // it.
        setUiLanguage(QStringLiteral("en"));
    }
};

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"

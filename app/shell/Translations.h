#pragma once

#include <QString>
#include <QStringList>

namespace kestrova {

// The translations the program ships, by language code ("de", "es"), compiled in.
QStringList shippedTranslations();

// Makes the window speak the given language ("en", "de", "es"): the program's translation
// and Qt's own for its dialogs' buttons, when the system has it. Call before any widget is
// made; the language is that of chooseUiLanguage(). A second call replaces the first's
// translations. False when the translation could not be read: the window speaks English.
bool installTranslations(const QString& language);

} // namespace kestrova

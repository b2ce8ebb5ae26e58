/*
 * Lists the compiled-in translations and swaps the application's translators for one language. The
 * two translators installed last are kept in function-local QPointers, so each call first removes
 * and deletes them; the language is recorded before loading and falls back to "en" when the
 * program's own file cannot be read.
 */
#include "app/shell/Translations.h"

#include "core/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kestrova {

QStringList shippedTranslations()
{
    QStringList codes;
    const QStringList files =
        QDir(QStringLiteral(":/i18n"))
            .entryList({QStringLiteral("kestrova_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(9, file.size() - 9 - 3);
    return codes;
}

bool installTranslations(const QString& language)
{
    // A second call replaces the first one's translations ("en" takes them away).
    static QPointer<QTranslator> own;
    static QPointer<QTranslator> qt;
    for (QPointer<QTranslator>* installed : {&own, &qt}) {
        if (!installed->isNull()) {
            QApplication::removeTranslator(installed->data());
            // Deleting a QObject nulls every QPointer to it, so a later call finds nothing left to
            // remove.
            delete installed->data();
        }
    }
    setUiLanguage(language);
    if (language.isEmpty() || language == u"en")
        return true;
    auto* mine = new QTranslator(qApp);
    if (!mine->load(QStringLiteral(":/i18n/kestrova_") + language + QStringLiteral(".qm"))) {
        delete mine;
        setUiLanguage(QStringLiteral("en"));
        return false;
    }
    QApplication::installTranslator(mine);
    own = mine;
    // Qt's own texts (the dialogs' buttons, the line edits' menus), where the system has them.
    auto* qtOwn = new QTranslator(qApp);
    if (qtOwn->load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtOwn);
        qt = qtOwn;
    } else {
        delete qtOwn;
    }
    return true;
}

} // namespace kestrova

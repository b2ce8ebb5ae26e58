/*
 * Gathers every page's unsaved lists into one message, asks once, and turns the answer into
 * whether the views may be discarded. The wording of the question follows the ViewsDiscarded case,
 * and a further warning is added when the page being restored has changes of its own.
 */
#include "app/shell/UnsavedLists.h"

#include "app/console/ConsolePage.h"
#include "app/desktop/DesktopServices.h"

#include <QCoreApplication>
#include <QStringList>

namespace kestrova {

bool settleUnsavedLists(DesktopServices& desktop, QWidget* parent,
                        const std::array<ConsolePage*, 3>& pages, ViewsDiscarded when,
                        const ConsolePage* restoring)
{
    QStringList named;
    // Each page with unsaved lists gives one line, "caption: list1, list2"; pages with none are
    // left out, and an empty result means there is nothing to ask.
    for (const ConsolePage* page : pages) {
        const QStringList lists = page->unsavedLists();
        if (!lists.isEmpty())
            named << page->profile().pageCaption + QStringLiteral(": ") +
                         lists.join(QStringLiteral(", "));
    }
    if (named.isEmpty())
        return true;

    QString question = when == ViewsDiscarded::WindowCloses
                           ? QCoreApplication::translate("kestrova::UnsavedLists",
                                                         "Save them before Kestrova closes?")
                           : QCoreApplication::translate(
                                 "kestrova::UnsavedLists",
                                 "The restore reloads every list from its file, so these changes "
                                 "would be lost. Save them before the restore?");
    if (restoring && !restoring->unsavedLists().isEmpty())
        question +=
            //: %1: the console whose lists are restored ("XBOX")
            QCoreApplication::translate("kestrova::UnsavedLists",
                                        "\n\nThe restore then replaces the %1 lists with their "
                                        "backups: the %1 changes are lost even when saved.")
                .arg(restoring->profile().pageCaption);
    const QMessageBox::StandardButton answer = desktop.showMessage(
        parent,
        {QMessageBox::Warning, appTitle(),
         QCoreApplication::translate("kestrova::UnsavedLists",
                                     "These lists have changes that are not saved yet:\n\n") +
             named.join(u'\n') + QStringLiteral("\n\n") + question,
         QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel});
    if (answer == QMessageBox::Discard)
        return true;
    // Cancel, and any other button, such as the one a closed box returns, counts as not settled.
    if (answer != QMessageBox::SaveAll)
        return false;
    // Every page is saved even after a failure, so that as little as possible stays unsaved.
    bool allSaved = true;
    for (ConsolePage* page : pages)
        allSaved = page->saveUnsavedLists() && allSaved;
    return allSaved;
}

} // namespace kestrova

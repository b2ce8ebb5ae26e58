// A console page's wishlist: games put on it from the picker or the stats tab, taken off,
// and moved to the collection once bought.

#include "app/console/ConsolePage.h"

#include "app/console/ConditionDialog.h"
#include "app/console/WishlistPanel.h"
#include "app/desktop/DesktopServices.h"
#include "core/TitleSearch.h"

namespace kestrova {

void ConsolePage::showWishlist()
{
    m_wishlist->showEntries(m_collection->wishlist().entries());
}

void ConsolePage::addToWishlist(const QString& entryText)
{
    if (foldForSearch(titleOf(entryText)).isEmpty())
        return;
    const ConsoleCollection::WishlistChange change = m_collection->addToWishlist(entryText);
    showWishlist();
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    const QString title = titleOf(entryText).toString().trimmed();
    m_desktop.showMessage(
        this, {QMessageBox::Information, appTitle(),
               change.alreadyThere
                   //: %1: the game; %2: the console ("XBOX 360")
                   ? tr("%1 is already on your %2 wishlist.").arg(title, profile().pageCaption)
                   //: %1: the game; %2: the console ("XBOX 360")
                   : tr("%1 is now on your %2 wishlist.").arg(title, profile().pageCaption),
               QMessageBox::Ok});
}

void ConsolePage::removeFromWishlist(const QString& line)
{
    const QMessageBox::StandardButton answer = m_desktop.showMessage(
        this, {QMessageBox::Warning, appTitle(),
               //: %1: the console ("XBOX 360"); %2: the game
               tr("Remove this game from your %1 wishlist?\n\n%2").arg(profile().pageCaption, line),
               QMessageBox::Ok | QMessageBox::Cancel});
    if (answer != QMessageBox::Ok)
        return;
    const FileResult removed = m_collection->removeFromWishlist(line);
    showWishlist();
    if (!removed)
        reportFailure(removed.message);
}

void ConsolePage::boughtIt(const QString& line)
{
    ConditionDialog ask(this, m_id, line);
    if (ask.exec() != QDialog::Accepted)
        return;
    // The add rewrites the list and reloads the view.
    if (!settleGamesEditsBefore(
            //: What reloads the list, in "Save them before the %1?"
            tr("add")))
        return;
    const ConsoleCollection::BoughtOutcome bought = m_collection->boughtIt(line, ask.chosenSlot());
    showWishlist();
    if (!bought.change.status) {
        reportFailure(bought.change.status.message);
        return;
    }
    showListChange(bought.change);
    if (!bought.wishlistStatus)
        reportFailure(bought.wishlistStatus.message +
                      tr("\n\nThe game is in your collection and still on your "
                         "wishlist."));
}

} // namespace kestrova

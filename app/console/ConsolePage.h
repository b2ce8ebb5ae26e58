#pragma once

#include "catalogue/Catalogue.h"
#include "core/ConsoleCollection.h"
#include "core/ConsoleProfile.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace kestrova {

class AccessoriesPanel;
class CoverActions;
class DesktopServices;
class FactsPanel;
class GamesPanel;
class PageFoot;
class ResourcesPanel;
class SelectionPanel;
class StatsPanel;
class TablePanel;
class WishlistPanel;

// One console page; the three pages are three instances built from their profiles. The
// page is cut along the panels it shows; it keeps the use cases, each of which reads its
// panels, makes one call into the console's collection and shows what came back.
class ConsolePage : public QWidget
{
    Q_OBJECT
public:
    // Its messages, dialogs and printer come from the desktop given.
    ConsolePage(ConsoleId id, DesktopServices& desktop, QWidget* parent = nullptr);
    ~ConsolePage() override;

    ConsoleId consoleId() const { return m_id; }
    const ConsoleProfile& profile() const { return ProfileOf(m_id); }

    // The pieces of the main window's load step that a page does, in the designed order.
    enum class LoadStep
    {
        Facts,          // the launch date and the second fact
        GamesView,      // the list file into the games view, in file order
        Accessories,    // the accessories file into its editor
        PresetList,     // the catalogue into the drop-down
        CollectionList, // the list file into the sorted list
        GameTotal,      // "Total Games N"
        Colours,        // the games view coloured
        ConflictCopies, // copies a sync client left beside the lists, named once
    };

    // Runs one step; returns the problem to report, or an empty text. The data folder is
    // the one the load step worked out; each load starts afresh from the files.
    QString load(LoadStep step, const QString& dataFolder);

    // Every control back to how the constructor left it, for a reload.
    void resetToStart();

    const CollectionList& collection() const { return m_collection->list(); }
    const Catalogue& catalogue() const { return m_catalogue; }

    // The bar the feedback run fills on this page.
    QProgressBar* feedbackBar() const;

    // The rest look of this page's add and save buttons, when a feedback run ends.
    void restButtons();

    // The captions of this page's lists whose view holds text not yet saved, in tab order.
    QStringList unsavedLists() const;
    // Saves each list with unsaved text as its Save Changes button does, messages included;
    // true when none is left unsaved.
    bool saveUnsavedLists();
    // Asked before a restore rebuilds the window, once the user has confirmed it and a
    // backup is there to restore: false stops the restore with nothing changed.
    void setRebuildCheck(std::function<bool()> mayRebuild) { m_mayRebuild = std::move(mayRebuild); }

    // User actions, as the panels ask for them.
    void AddToCollection(const QString& entryText, const QString& note,
                         const ConditionSlots& ticked);
    void saveChanges(const QString& viewText);
    void ShowBoxArt(int position);
    void saveAccessories(const QString& text);
    void createBackup();
    void restoreBackup();
    void saveToPhone();
    void printLists();
    // The line of the games view the user asked to remove, as the view holds it.
    void removeFromCollection(const QString& line);
    // Asks for a CSV file, shows what it would add and adds it in one write.
    void importList();
    // The wishlist: a game put on it, one taken off, one bought (asking for its condition).
    void addToWishlist(const QString& entryText);
    void removeFromWishlist(const QString& line);
    void boughtIt(const QString& line);

    // Looks at the page's files as they are on disk now: a list changed outside Kestrova is
    // loaded again when its view holds no unsaved text, and asked about when it does; a new
    // conflict copy of a sync client is named once. The file watcher calls it.
    void checkFilesOnDisk();

    // The covers' actions (download, a picture of the user's own), for tests.
    CoverActions* coverActions() const { return m_covers; }

Q_SIGNALS:
    // A successful add or save asks the window to start the feedback run.
    void feedbackRequested();
    // The page's live files now hold its backups: the window is to be rebuilt from them.
    void backupRestored(kestrova::ConsoleId id);

private:
    // The two lists the page keeps in files.
    enum class PageList
    {
        Games,
        Accessories
    };
    // Before a change (an add, a removal, an import: the action's name) rewrites the list
    // from its file: unsaved text in the games view is saved or dropped as the user says.
    // False when the change is not to go on.
    bool settleGamesEditsBefore(const QString& action);
    // A change to the list has been written: the view, the total and the feedback show it.
    void showListChange(const CollectionChange& change);
    // The games view in front with the line selected (a row chosen in the table).
    void showLineInView(const QString& line);
    void showWishlist();
    void saveGames(const QString& viewText, bool overwrite);
    void saveAccessoriesText(const QString& text, bool overwrite);
    // A list changed on disk: loaded again, or asked about when its view holds unsaved text.
    void checkListOnDisk(PageList list);
    // The list's file changed outside Kestrova while its view holds `text`, not yet saved
    // (whileSaving: found by a save): asks whether to keep the text, which then overwrites
    // the file, or to load the file's text, and does what the user chose.
    void settleDiskChange(PageList list, const QString& text, bool whileSaving);
    void reloadFromDisk(PageList list);
    void watchFiles();
    QString newConflictCopies();
    void buildPanels();
    void connectActions();
    void connectCovers();
    void UpdateGameTotal();
    void reportFailure(const QString& message);

    ConsoleId m_id;
    DesktopServices& m_desktop;
    // The sorted list lstCollection and the files behind it.
    std::unique_ptr<ConsoleCollection> m_collection;
    Catalogue m_catalogue;

    // The panels, in the order they are built (which is also the focus order).
    std::unique_ptr<SelectionPanel> m_selection;
    std::unique_ptr<ResourcesPanel> m_resources;
    QTabWidget* tabView = nullptr; // holds the games, accessories, facts and stats tabs
    std::unique_ptr<GamesPanel> m_games;
    std::unique_ptr<AccessoriesPanel> m_accessories;
    std::unique_ptr<FactsPanel> m_facts;
    std::unique_ptr<StatsPanel> m_stats;
    std::unique_ptr<WishlistPanel> m_wishlist;
    std::unique_ptr<TablePanel> m_table;
    std::unique_ptr<PageFoot> m_foot;
    CoverActions* m_covers = nullptr;
    std::function<bool()> m_mayRebuild;
    // Watches the data folder and the page's two files; changes are looked at together
    // once they settle.
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_diskCheckTimer = nullptr;
    bool m_checkingDisk = false;
    // What the files held when the user chose to keep editing: the watcher does not ask
    // again about the same change.
    QByteArray m_listChangeLeft;
    QByteArray m_accessoriesChangeLeft;
    // Conflict copies already named in this run.
    QStringList m_namedConflictCopies;
};

} // namespace kestrova

#include "app/console/ConsolePage.h"

#include "app/console/AccessoriesPanel.h"
#include "app/console/CoverActions.h"
#include "app/console/FactsPanel.h"
#include "app/console/FindBar.h"
#include "app/console/GamesPanel.h"
#include "app/console/PageFoot.h"
#include "app/console/ResourcesPanel.h"
#include "app/console/SelectionPanel.h"
#include "app/console/StatsPanel.h"
#include "app/console/TablePanel.h"
#include "app/console/WishlistPanel.h"
#include "app/desktop/DesktopServices.h"
#include "app/look/PanelParts.h"
#include "app/look/Twips.h"

#include <QFileSystemWatcher>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

namespace kestrova {

ConsolePage::ConsolePage(ConsoleId id, DesktopServices& desktop, QWidget* parent)
    : QWidget(parent), m_id(id), m_desktop(desktop),
      m_collection(std::make_unique<ConsoleCollection>(id, QString()))
{
    setObjectName(QStringLiteral("page_") + consoleKey(id));
    m_diskCheckTimer = new QTimer(this);
    m_diskCheckTimer->setSingleShot(true);
    // A sync client or an editor may write a file in several steps.
    m_diskCheckTimer->setInterval(200);
    connect(m_diskCheckTimer, &QTimer::timeout, this, &ConsolePage::checkFilesOnDisk);
    buildPanels();
    restButtons();
    connectActions();
}

ConsolePage::~ConsolePage() = default;

void ConsolePage::buildPanels()
{
    QWidget* page = tabOriginPanel(this);
    m_selection = std::make_unique<SelectionPanel>(page, m_id);
    m_resources = std::make_unique<ResourcesPanel>(page, m_id);
    tabView = makePanelTabs(page, "tabView", ViewTabFont, m_id);
    m_games = std::make_unique<GamesPanel>(tabView, m_id);
    m_accessories = std::make_unique<AccessoriesPanel>(tabView, m_id);
    m_facts = std::make_unique<FactsPanel>(tabView, m_id);
    m_stats = std::make_unique<StatsPanel>(tabView, m_id);
    m_wishlist = std::make_unique<WishlistPanel>(tabView, m_id);
    // The list as a table shares the stats tab.
    m_table = std::make_unique<TablePanel>(m_stats->tabViewStats, m_id);
    m_stats->placeBelow(m_table->fraTable);
    tabView->setCurrentIndex(0);
    // Ctrl+F finds in the view in front; each view owns its find bar.
    findWithCtrlF(this, tabView);
    m_foot = std::make_unique<PageFoot>(page, m_id);
}

void ConsolePage::connectActions()
{
    m_games->setShownFile([this] { return m_collection->viewFileBytes(); });
    connect(m_selection.get(), &SelectionPanel::addRequested, this, &ConsolePage::AddToCollection);
    connect(m_selection.get(), &SelectionPanel::boxArtRequested, this, &ConsolePage::ShowBoxArt);
    connect(m_games.get(), &GamesPanel::saveRequested, this, &ConsolePage::saveChanges);
    connect(m_games.get(), &GamesPanel::removeRequested, this, &ConsolePage::removeFromCollection);
    connect(m_resources.get(), &ResourcesPanel::importRequested, this, &ConsolePage::importList);
    connect(m_table.get(), &TablePanel::lineChosen, this, &ConsolePage::showLineInView);
    connect(m_selection.get(), &SelectionPanel::wishlistRequested, this,
            &ConsolePage::addToWishlist);
    connect(m_stats.get(), &StatsPanel::wishlistRequested, this,
            [this](int position) { addToWishlist(rowTexts(m_catalogue).value(position)); });
    connect(m_wishlist.get(), &WishlistPanel::removeRequested, this,
            &ConsolePage::removeFromWishlist);
    connect(m_wishlist.get(), &WishlistPanel::boughtRequested, this, &ConsolePage::boughtIt);
    connect(m_accessories.get(), &AccessoriesPanel::saveRequested, this,
            &ConsolePage::saveAccessories);
    connect(m_resources.get(), &ResourcesPanel::backupRequested, this, &ConsolePage::createBackup);
    connect(m_resources.get(), &ResourcesPanel::restoreRequested, this,
            &ConsolePage::restoreBackup);
    connect(m_foot.get(), &PageFoot::exportRequested, this, &ConsolePage::saveToPhone);
    connect(m_foot.get(), &PageFoot::printRequested, this, &ConsolePage::printLists);
    // A game picked on the stats tab goes to the picker, ready for a note and a condition.
    connect(m_stats.get(), &StatsPanel::presetChosen, m_selection.get(),
            &SelectionPanel::pickForAdding);
    connectCovers();
}

QProgressBar* ConsolePage::feedbackBar() const
{
    return m_foot->feedbackBar();
}

QString ConsolePage::load(LoadStep step, const QString& dataFolder)
{
    switch (step) {
    case LoadStep::Facts:
        m_facts->showFacts(profile());
        return {};
    case LoadStep::GamesView: {
        // A new start: what an earlier load could not read is tried afresh. The view shows
        // the file in file order, as plain text; the sorted list is read separately.
        m_collection = std::make_unique<ConsoleCollection>(m_id, dataFolder);
        watchFiles();
        ConsoleCollection::ViewLoad read = m_collection->readViewText();
        m_games->showPlainFile(read.fileBytes);
        return read.problem;
    }
    case LoadStep::Accessories: {
        const ConsoleCollection::ViewLoad read = m_collection->readAccessories();
        m_accessories->showText(read.viewText, read.problem.isEmpty());
        return read.problem;
    }
    case LoadStep::PresetList: {
        // A missing or damaged catalogue still offers the custom row.
        CatalogueLoad loaded = LoadCatalogue(m_id);
        m_catalogue = std::move(loaded.rows);
        m_selection->fillPresetList(m_catalogue);
        return loaded.problem;
    }
    case LoadStep::CollectionList: {
        const QString listProblem = m_collection->loadList();
        // The wishlist is read with the list it stands beside.
        const QString wishlistProblem = m_collection->loadWishlist();
        showWishlist();
        if (listProblem.isEmpty() || wishlistProblem.isEmpty())
            return listProblem + wishlistProblem;
        return listProblem + QStringLiteral("\n\n") + wishlistProblem;
    }
    case LoadStep::GameTotal:
        UpdateGameTotal();
        return {};
    case LoadStep::Colours:
        m_games->colour();
        return {};
    case LoadStep::ConflictCopies:
        return newConflictCopies();
    }
    return {};
}

void ConsolePage::resetToStart()
{
    delete m_watcher;
    m_watcher = nullptr;
    m_diskCheckTimer->stop();
    m_covers->cancelQuietly();
    m_collection = std::make_unique<ConsoleCollection>(m_id, QString());
    m_catalogue.clear();
    m_selection->resetToStart();
    m_games->resetToStart();
    m_accessories->resetToStart();
    m_facts->resetToStart();
    m_stats->resetToStart();
    m_wishlist->resetToStart();
    m_table->resetToStart();
    m_resources->resetToStart();
    m_foot->resetToStart();
    tabView->setCurrentIndex(0);
    restButtons();
}

void ConsolePage::restButtons()
{
    m_selection->showAdding(false);
    m_games->showSaved(false);
    m_accessories->showSaved(false);
}

void ConsolePage::UpdateGameTotal()
{
    m_games->showTotal(m_collection->list().count());
    // Every load, add and save ends here: the stats follow the list.
    const auto lines = [this] { return m_collection->list().entries(); };
    m_stats->showFigures(m_catalogue, lines);
    m_table->showLines(lines);
}

void ConsolePage::reportFailure(const QString& message)
{
    m_desktop.showMessage(this, {QMessageBox::Warning, appTitle(), message, QMessageBox::Ok});
}

void ConsolePage::AddToCollection(const QString& entryText, const QString& note,
                                  const ConditionSlots& ticked)
{
    if (!ConsoleCollection::tooManyConditions(ticked)) {
        // A second copy of a catalogue game is added only when the user says so.
        if (const QString asked =
                m_collection->duplicateQuestionFor(entryText, rowTexts(m_catalogue));
            !asked.isEmpty() &&
            m_desktop.showMessage(this, {QMessageBox::Question, appTitle(), asked,
                                         QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
            return;
        // A refused add changes nothing, so the edits need no question then.
        if (!settleGamesEditsBefore(
                //: What reloads the list, in "Save them before the %1?"
                tr("add")))
            return;
    }

    const ConsoleCollection::AddOutcome added = m_collection->add(entryText, note, ticked);
    if (added.tooManyConditions) {
        m_foot->hideFeedback();
        m_desktop.showMessage(this,
                              {QMessageBox::Warning, tr("Kestrova Alert"),
                               tr("Please Select Only One Check Box At A Time."), QMessageBox::Ok});
        m_selection->showAdding(false);
        return;
    }
    const CollectionChange& change = added.change;
    if (!change.status) {
        m_selection->showAdding(false);
        reportFailure(change.status.message);
        return;
    }

    // The view takes just the new line when it shows the file as it was before the add.
    if (!change.inserted ||
        !m_games->takeInsertedLine(change.inserted->number, change.inserted->text,
                                   m_collection->list().count()))
        m_games->showListFile(change.fileBytes);
    // Only now is there something to celebrate.
    m_selection->showAdding(true);
    Q_EMIT feedbackRequested();
    UpdateGameTotal();
    m_selection->clearConditions();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::saveChanges(const QString& viewText)
{
    saveGames(viewText, false);
}

void ConsolePage::saveGames(const QString& viewText, bool overwrite)
{
    const CollectionChange change = m_collection->saveChanges(viewText, overwrite);
    if (change.changedOnDisk) {
        m_listChangeLeft = m_collection->listHashOnDisk();
        settleDiskChange(PageList::Games, viewText, true);
        return;
    }
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    m_games->showListFile(change.fileBytes);
    UpdateGameTotal();
    m_games->showSaved(true);
    Q_EMIT feedbackRequested();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

} // namespace kestrova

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
#include "app/desktop/DesktopServices.h"
#include "app/desktop/PrintOut.h"
#include "app/look/PanelParts.h"
#include "app/look/Twips.h"
#include "catalogue/BoxArt.h"
#include "catalogue/OwnCovers.h"
#include "core/AppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPrinter>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <array>

namespace kestrova {

namespace {

// Where the last export of this run went: the next one starts there (any page's).
QString& lastExportFolder()
{
    static QString folder;
    return folder;
}

} // namespace

ConsolePage::ConsolePage(ConsoleId id, DesktopServices& desktop, QWidget* parent)
    : QWidget(parent), m_id(id), m_desktop(desktop),
      m_collection(std::make_unique<ConsoleCollection>(id, QString()))
{
    setObjectName(QStringLiteral("page_") + ConsoleKey(id));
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
    tabView->setCurrentIndex(0);
    // Ctrl+F finds in the view in front; each view owns its find bar.
    findWithCtrlF(this, tabView);
    m_foot = std::make_unique<PageFoot>(page, m_id);
}

void ConsolePage::connectActions()
{
    connect(m_selection.get(), &SelectionPanel::addRequested, this, &ConsolePage::AddToCollection);
    connect(m_selection.get(), &SelectionPanel::boxArtRequested, this, &ConsolePage::ShowBoxArt);
    connect(m_games.get(), &GamesPanel::saveRequested, this, &ConsolePage::SaveChanges);
    connect(m_accessories.get(), &AccessoriesPanel::saveRequested, this,
            &ConsolePage::SaveAccessories);
    connect(m_resources.get(), &ResourcesPanel::backupRequested, this, &ConsolePage::CreateBackup);
    connect(m_resources.get(), &ResourcesPanel::restoreRequested, this,
            &ConsolePage::RestoreBackup);
    connect(m_foot.get(), &PageFoot::exportRequested, this, &ConsolePage::SaveToPhone);
    connect(m_foot.get(), &PageFoot::printRequested, this, &ConsolePage::PrintLists);
    // A game picked on the stats tab goes to the picker, ready for a note and a condition.
    connect(m_stats.get(), &StatsPanel::presetChosen, m_selection.get(),
            &SelectionPanel::pickForAdding);
    connectCovers();
}

void ConsolePage::connectCovers()
{
    m_covers = new CoverActions(this, m_id, m_desktop);
    // What the picker stands on when the user asks.
    const auto state = [this] {
        return CoverActions::PageState{
            &m_catalogue,
            coverRowFor(m_catalogue, m_selection->pickedIndex(), m_selection->entryText()),
            m_collection->list().entries(), m_collection->dataFolder()};
    };
    connect(m_selection.get(), &SelectionPanel::coverDownloadRequested, this,
            [this, state] { m_covers->download(state()); });
    connect(m_resources.get(), &ResourcesPanel::coverDownloadRequested, this,
            [this, state] { m_covers->download(state()); });
    connect(m_selection.get(), &SelectionPanel::coverChooseRequested, this,
            [this, state] { m_covers->chooseCover(state()); });
    connect(m_selection.get(), &SelectionPanel::coverRemoveRequested, this,
            [this, state] { m_covers->removeCover(state()); });
    connect(m_selection.get(), &SelectionPanel::coverFileDropped, this,
            [this, state](const QString& path) { m_covers->takeFile(state(), path); });
    connect(m_selection.get(), &SelectionPanel::coverImageDropped, this,
            [this, state](const QImage& image) { m_covers->takeImage(state(), image); });
    connect(m_selection.get(), &SelectionPanel::coverMenuOpening, this,
            [this, state] { m_selection->offerCoverRemoval(m_covers->hasOwnCover(state())); });
    // The row whose cover changed is shown picked, with its new picture.
    connect(m_covers, &CoverActions::coversChanged, this, [this](int position) {
        if (position > 0)
            m_selection->choosePreset(position);
        else if (m_selection->pickedIndex() > 0)
            ShowBoxArt(m_selection->pickedIndex());
    });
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
        m_games->showPlainText(read.viewText);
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
    case LoadStep::CollectionList:
        return m_collection->loadList();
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

QStringList ConsolePage::unsavedLists() const
{
    // The captions of the tabs the user sees, "Your Games" and "*Systems / Accessories".
    QStringList lists;
    if (m_games->hasUnsavedText())
        lists << m_games->caption();
    if (m_accessories->hasUnsavedText())
        lists << m_accessories->caption();
    return lists;
}

bool ConsolePage::saveUnsavedLists()
{
    // A failed save keeps the view's text, so the list stays unsaved.
    if (m_games->hasUnsavedText())
        SaveChanges(m_games->viewText());
    if (m_accessories->hasUnsavedText())
        SaveAccessories(m_accessories->text());
    return !m_games->hasUnsavedText() && !m_accessories->hasUnsavedText();
}

void ConsolePage::UpdateGameTotal()
{
    m_games->showTotal(m_collection->list().count());
    // Every load, add and save ends here: the stats follow the list.
    m_stats->showFigures(m_catalogue, m_collection->list());
}

void ConsolePage::reportFailure(const QString& message)
{
    m_desktop.showMessage(this, {QMessageBox::Warning, appTitle(), message, QMessageBox::Ok});
}

bool ConsolePage::settleGamesEditsBeforeAdd()
{
    if (!m_games->hasUnsavedText())
        return true;
    const QMessageBox::StandardButton answer = m_desktop.showMessage(
        this, {QMessageBox::Warning, appTitle(),
               QStringLiteral("These lists have changes that are not saved yet:\n\n") +
                   profile().pageCaption + QStringLiteral(": ") + m_games->caption() +
                   QStringLiteral("\n\nThe add reloads this list from its file, so these "
                                  "changes would be lost. Save them before the add?"),
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel});
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // A save that fails (or is cancelled) keeps the text, and the add waits.
    SaveChanges(m_games->viewText());
    return !m_games->hasUnsavedText();
}

void ConsolePage::AddToCollection(const QString& entryText, const QString& note,
                                  const ConditionSlots& ticked)
{
    // A refused add changes nothing, so the edits need no question then.
    if (!ConsoleCollection::tooManyConditions(ticked) && !settleGamesEditsBeforeAdd())
        return;

    const ConsoleCollection::AddOutcome added = m_collection->add(entryText, note, ticked);
    if (added.tooManyConditions) {
        m_foot->hideFeedback();
        m_desktop.showMessage(this, {QMessageBox::Warning, QStringLiteral("Kestrova Alert"),
                                     QStringLiteral("Please Select Only One Check Box At A Time."),
                                     QMessageBox::Ok});
        m_selection->showAdding(false);
        return;
    }
    const CollectionChange& change = added.change;
    if (!change.status) {
        m_selection->showAdding(false);
        reportFailure(change.status.message);
        return;
    }

    m_games->showList(change.viewText);
    // Only now is there something to celebrate.
    m_selection->showAdding(true);
    Q_EMIT feedbackRequested();
    UpdateGameTotal();
    m_selection->clearConditions();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::SaveChanges(const QString& viewText)
{
    saveGames(viewText, false);
}

void ConsolePage::saveGames(const QString& viewText, bool overwrite)
{
    const CollectionChange change = m_collection->saveChanges(viewText, overwrite);
    if (change.changedOnDisk) {
        m_listChangeLeft = m_collection->listHashOnDisk();
        switch (askAboutDiskChange(m_games->caption(), m_collection->listFilePath(), true)) {
        case DiskAnswer::KeepMine:
            saveGames(viewText, true);
            break;
        case DiskAnswer::LoadFile:
            reloadGamesFromDisk();
            break;
        case DiskAnswer::Cancel:
            break;
        }
        return;
    }
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    m_games->showList(change.viewText);
    UpdateGameTotal();
    m_games->showSaved(true);
    Q_EMIT feedbackRequested();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::ShowBoxArt(int position)
{
    if (const std::optional<BoxArtPicture> shown =
            loadBoxArt(m_id, m_catalogue, position, AppFolder(), m_collection->dataFolder(),
                       m_selection->boxArtSize()))
        m_selection->showBoxArt(*shown);
}

void ConsolePage::SaveAccessories(const QString& text)
{
    saveAccessoriesText(text, false);
}

void ConsolePage::saveAccessoriesText(const QString& text, bool overwrite)
{
    if (!overwrite && m_collection->accessoriesChangedOnDisk()) {
        m_accessoriesChangeLeft = m_collection->accessoriesHashOnDisk();
        switch (askAboutDiskChange(m_accessories->caption(), m_collection->accessoriesFilePath(),
                                   true)) {
        case DiskAnswer::KeepMine:
            saveAccessoriesText(text, true);
            break;
        case DiskAnswer::LoadFile:
            reloadAccessoriesFromDisk();
            break;
        case DiskAnswer::Cancel:
            break;
        }
        return;
    }
    const FileResult saved = m_collection->saveAccessories(text, overwrite);
    if (!saved) {
        reportFailure(saved.message);
        return;
    }
    m_accessories->markSaved();
    m_accessories->showSaved(true);
    Q_EMIT feedbackRequested();
}

void ConsolePage::CreateBackup()
{
    m_resources->showBackupCaution(true);
    const QMessageBox::StandardButton answer =
        m_desktop.showMessage(this, {QMessageBox::Warning, appTitle(),
                                     QStringLiteral("Are you sure you want to create a backup?"),
                                     QMessageBox::Ok | QMessageBox::Cancel});
    m_resources->showBackupCaution(false);
    if (answer != QMessageBox::Ok)
        return;
    if (const FileResult made = m_collection->createBackup(); !made) {
        reportFailure(made.message);
        return;
    }
    m_desktop.showMessage(this,
                          {QMessageBox::Information, appTitle(),
                           QStringLiteral("Your backups have been created!"), QMessageBox::Ok});
}

void ConsolePage::RestoreBackup()
{
    // Without a backup there is nothing to warn about: that is said first.
    if (!m_collection->hasBackup()) {
        m_desktop.showMessage(this, {QMessageBox::Information, appTitle(),
                                     QStringLiteral("You have no backup, create one first!"),
                                     QMessageBox::Ok});
        m_resources->showRestoreCaution(false);
        return;
    }
    m_resources->showRestoreCaution(true);
    QString warning = QStringLiteral("You're about to delete your lists and replace them with "
                                     "your backups.\r\n\r\nKestrova will now restore your "
                                     "backups.");
    if (const QString kept = m_collection->keptWithoutBackup(); !kept.isEmpty())
        warning += QStringLiteral("\r\n\r\nThere is no backup of %1: it stays as it is.").arg(kept);
    const QMessageBox::StandardButton answer = m_desktop.showMessage(
        this, {QMessageBox::Warning, appTitle(), warning, QMessageBox::Ok | QMessageBox::Cancel});
    // The rebuild discards what every page's views hold: the window may ask about unsaved
    // text first, and the user may stop here.
    if (answer != QMessageBox::Ok || (m_mayRebuild && !m_mayRebuild())) {
        m_resources->showRestoreCaution(false);
        return;
    }
    const ConsoleCollection::RestoreOutcome restored = m_collection->restoreBackup();
    if (restored.noBackup) {
        // Removed while the question was open.
        m_desktop.showMessage(this, {QMessageBox::Information, appTitle(),
                                     QStringLiteral("You have no backup, create one first!"),
                                     QMessageBox::Ok});
        m_resources->showRestoreCaution(false);
        return;
    }
    if (!restored.status) {
        m_resources->showRestoreCaution(false);
        reportFailure(restored.status.message);
        return;
    }
    // The window rebuilds every page, this one included: nothing may follow here.
    Q_EMIT backupRestored(m_id);
}

void ConsolePage::SaveToPhone()
{
    // The filters offered, each with what it writes: the CSV one writes the games view as a
    // spreadsheet table instead of the copy of both lists. A name typed without an extension
    // is used as typed.
    const QStringList filters{QStringLiteral("Text Files(*.txt)"), QStringLiteral("All Files(*.*)"),
                              QStringLiteral("CSV Files(*.csv)")};
    constexpr std::array<ExportFormat, 3> formats{ExportFormat::Text, ExportFormat::Text,
                                                  ExportFormat::Csv};
    const SaveFileChoice choice = m_desktop.chooseSaveFile(
        this, {QStringLiteral("Save - Browse To Phone Dir."),
               QFileInfo(lastExportFolder()).isDir() ? lastExportFolder() : QDir::homePath(),
               profile().exportDefaultFileName, filters});
    if (choice.path.isEmpty())
        return;
    // No filter named stands for the first.
    const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(choice.filter));
    const FileResult written = m_collection->exportTo(choice.path, formats[std::size_t(chosen)],
                                                      m_games->viewText(), m_accessories->text());
    if (!written) {
        reportFailure(written.message);
        return;
    }
    lastExportFolder() = QFileInfo(choice.path).absolutePath();
}

void ConsolePage::PrintLists()
{
    QPrinter printer;
    if (!m_desktop.choosePrinter(this, printer))
        return;
    const FileResult printed =
        PrintLines(printer, m_collection->printLines(m_accessories->text()), this);
    if (!printed)
        reportFailure(printed.message);
}

} // namespace kestrova

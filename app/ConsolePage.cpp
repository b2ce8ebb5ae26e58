/*
 * Runs one console page: selection, resources, a view tab widget (games, accessories, facts,
 * stats) and a footer, each built as a panel object. The window drives loading through `load` one
 * step at a time; the GamesView step replaces `m_collection`, so it must run before any step that
 * reads the list or accessories. A `QFileSystemWatcher` feeds a 200 ms single-shot timer, and
 * `checkFilesOnDisk` then reloads views that have no unsaved text or asks about the rest. Saves,
 * adds, backups and exports go through `ConsoleCollection` and report failures in message boxes.
 */
#include "app/ConsolePage.h"

#include "app/AccessoriesPanel.h"
#include "app/FactsPanel.h"
#include "app/FileDialogs.h"
#include "app/FindBar.h"
#include "app/GamesPanel.h"
#include "app/MessageBoxes.h"
#include "app/PageFoot.h"
#include "app/PanelParts.h"
#include "app/PresetSuggestions.h"
#include "app/PrintOut.h"
#include "app/ResourcesPanel.h"
#include "app/SelectionPanel.h"
#include "app/StatsPanel.h"
#include "app/Twips.h"
#include "catalogue/BoxArt.h"
#include "catalogue/PictureLoader.h"
#include "core/TextFile.h"
#include "dashboard/ButtonLook.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace kestrova {

namespace {

// These captions are shared by `restButtons` and by the failure paths of `AddToCollection`, so the
// rest look is the same whichever path ran.
const QString AddCaption = QStringLiteral("Add To Collection");
const QString SaveCaption = QStringLiteral("Save Changes");

// Where the last export of this run went: the next one starts there (any page's).
QString& lastExportFolder()
{
    // The static local holds one folder for the whole process. It stays empty until the first
    // successful export, and `SaveToPhone` falls back to the home folder whenever it is not a
    // directory.
    static QString folder;
    return folder;
}

} // namespace

// The collection starts with an empty data folder, so `collection()` works before any load; the
// GamesView step replaces it. The panels must exist before `restButtons` and `connectActions`,
// because both dereference panel members.
ConsolePage::ConsolePage(ConsoleId id, QWidget* parent)
    : QWidget(parent), m_id(id), m_collection(std::make_unique<ConsoleCollection>(id, QString()))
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
    new FindBar(m_games->rtbGames);
    new FindBar(m_accessories->txtAccessories);
    findWithCtrlF(this, tabView);
    m_foot = std::make_unique<PageFoot>(page, m_id);
}

void ConsolePage::connectActions()
{
    connect(m_selection->cmdAdd, &QPushButton::clicked, this, &ConsolePage::AddToCollection);
    connect(m_games->cmdSaveChanges, &QPushButton::clicked, this, &ConsolePage::SaveChanges);
    // activated is the user's pick, by mouse or arrow keys; typing raises nothing.
    connect(m_selection->cboPreset, &QComboBox::activated, this, &ConsolePage::ShowBoxArt);
    connect(m_selection->presetSuggestions, &PresetSuggestions::chosen, this,
            &ConsolePage::choosePreset);
    connect(m_accessories->cmdSaveAccessories, &QPushButton::clicked, this,
            &ConsolePage::SaveAccessories);
    connect(m_resources->cmdCreateBackup, &QPushButton::clicked, this, &ConsolePage::CreateBackup);
    // The toggle acts on a click that leaves it pressed; the handler releases it at once.
    connect(m_resources->chkRestore, &QPushButton::clicked, this, [this](bool pressed) {
        if (pressed)
            RestoreBackup();
    });
    connect(m_foot->cmdSave, &QPushButton::clicked, this, &ConsolePage::SaveToPhone);
    connect(m_foot->cmdPrint, &QPushButton::clicked, this, &ConsolePage::PrintLists);
    // A game picked on the stats tab goes to the picker, ready for a note and a condition.
    connect(m_stats.get(), &StatsPanel::presetChosen, this, [this](int position) {
        choosePreset(position);
        m_selection->txtNotes->setFocus(Qt::OtherFocusReason);
    });
}

QProgressBar* ConsolePage::feedbackBar() const
{
    return m_foot->prgFeedback;
}

// Runs one step and returns an empty string on success. GamesView builds a fresh collection, so
// Accessories, CollectionList, GameTotal and ConflictCopies read the new files only after it.
// PresetList must come before GameTotal, because the stats are drawn from `m_catalogue`.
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
        // The second argument is true only when the read reported no problem.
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
        // Only conflict copies not yet named by this page object produce a message.
        return newConflictCopies();
    }
    return {};
}

// Tears down the old watch and any pending check first, so a timer started for the old files
// cannot run against the new collection. With no list path, or no folder on disk, the page stays
// unwatched, and `checkFilesOnDisk` then returns at once.
void ConsolePage::watchFiles()
{
    delete m_watcher;
    m_watcher = nullptr;
    m_diskCheckTimer->stop();
    const QString folder = QFileInfo(m_collection->listFilePath()).absolutePath();
    if (m_collection->listFilePath().isEmpty() || !QFileInfo(folder).isDir())
        return;
    m_watcher = new QFileSystemWatcher(this);
    // The folder tells of files replaced by a rename (as every save here and most editors
    // and sync clients do), which ends the watch on the old file.
    m_watcher->addPath(folder);
    // Only existing files are watched. A file that appears later shows up as a folder change, and
    // `checkFilesOnDisk` adds it then.
    for (const QString& file : {m_collection->listFilePath(), m_collection->accessoriesFilePath()})
        if (QFileInfo::exists(file))
            m_watcher->addPath(file);
    // Both signals just restart the timer; the check itself always runs from the timeout.
    const auto changed = [this] { m_diskCheckTimer->start(); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

// `m_namedConflictCopies` lives as long as the page, so each name is reported at most once. For
// example, copies {a, b} are reported first; if {a, b, c} are found later, only c is named, with
// "a conflicting copy" and "it".
QString ConsolePage::newConflictCopies()
{
    QStringList fresh;
    for (const QString& name : m_collection->conflictCopies()) {
        if (!m_namedConflictCopies.contains(name)) {
            m_namedConflictCopies << name;
            fresh << name;
        }
    }
    if (fresh.isEmpty())
        return {};
    // `%4` appears three times; a multi-argument `arg` fills every occurrence with the same
    // pronoun.
    return QStringLiteral("A sync client left %1 beside your %2 lists:\n\n%3\n\nKestrova does not "
                          "read or change %4. Compare %4 with your lists and copy over what you "
                          "want to keep; then you may delete %4.")
        .arg(fresh.size() == 1 ? QStringLiteral("a conflicting copy")
                               : QStringLiteral("conflicting copies"),
             profile().pageCaption, fresh.join(u'\n'),
             fresh.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

// The flag blocks re-entry, because the message boxes run an event loop in which the timer can
// fire again. Without a watcher the page is reset or was never loaded, so there is nothing to
// check.
void ConsolePage::checkFilesOnDisk()
{
    if (m_checkingDisk || !m_watcher)
        return;
    m_checkingDisk = true;
    // A file replaced by a rename is watched afresh.
    for (const QString& file : {m_collection->listFilePath(), m_collection->accessoriesFilePath()})
        if (QFileInfo::exists(file) && !m_watcher->files().contains(file))
            m_watcher->addPath(file);

    // A view with no unsaved text is reloaded silently. Otherwise the user is asked only when the
    // on-disk hash differs from the one last asked about, so Cancel is not followed by the same
    // question until the file changes again.
    if (m_collection->listChangedOnDisk()) {
        if (!m_games->hasUnsavedText()) {
            reloadGamesFromDisk();
        } else if (const QByteArray now = m_collection->listHashOnDisk(); now != m_listChangeLeft) {
            m_listChangeLeft = now;
            switch (askAboutDiskChange(m_games->rtbGames, m_collection->listFilePath(), false)) {
            case DiskAnswer::KeepMine:
                // Keep Mine saves with `overwrite` set, which passes over the changed-on-disk test
                // that brought us here.
                saveGames(true);
                break;
            case DiskAnswer::LoadFile:
                reloadGamesFromDisk();
                break;
            case DiskAnswer::Cancel:
                break;
            }
        }
    }
    if (m_collection->accessoriesChangedOnDisk()) {
        if (!m_accessories->hasUnsavedText()) {
            reloadAccessoriesFromDisk();
        } else if (const QByteArray now = m_collection->accessoriesHashOnDisk();
                   now != m_accessoriesChangeLeft) {
            m_accessoriesChangeLeft = now;
            switch (askAboutDiskChange(m_accessories->txtAccessories,
                                       m_collection->accessoriesFilePath(), false)) {
            case DiskAnswer::KeepMine:
                saveAccessoriesText(true);
                break;
            case DiskAnswer::LoadFile:
                reloadAccessoriesFromDisk();
                break;
            case DiskAnswer::Cancel:
                break;
            }
        }
    }
    // Conflict copies a sync client has just written are reported after both lists are settled.
    if (const QString named = newConflictCopies(); !named.isEmpty())
        showMessage(this, {QMessageBox::Information, appTitle(), named, QMessageBox::Ok});
    m_checkingDisk = false;
}

// `view` is used only to name its tab in the question. Yes maps to KeepMine and No to LoadFile;
// closing the box or any other button gives Cancel. `whileSaving` adds "since it was loaded".
ConsolePage::DiskAnswer ConsolePage::askAboutDiskChange(const QWidget* view, const QString& path,
                                                        bool whileSaving)
{
    const QString text =
        QStringLiteral("\"%1\" was changed outside Kestrova%2, and \"%3\" on the %4 page has "
                       "changes that are not saved yet.\n\nKeep your text and overwrite the "
                       "file, or load the file's text and drop your changes?")
            .arg(QDir::toNativeSeparators(path),
                 whileSaving ? QStringLiteral(" since it was loaded") : QString(), captionOf(view),
                 profile().pageCaption);
    MessageRequest request{QMessageBox::Warning, appTitle(), text,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    request.buttonTexts = {{QMessageBox::Yes, QStringLiteral("Keep My Text")},
                           {QMessageBox::No, QStringLiteral("Load The File's Text")}};
    switch (showMessage(this, request)) {
    case QMessageBox::Yes:
        return DiskAnswer::KeepMine;
    case QMessageBox::No:
        return DiskAnswer::LoadFile;
    default:
        return DiskAnswer::Cancel;
    }
}

// The scroll position is kept across the reload. `setValue` clamps it if the new text is shorter.
// On failure the view is left as it was, and the total is not updated.
void ConsolePage::reloadGamesFromDisk()
{
    QScrollBar* scroll = m_games->rtbGames->verticalScrollBar();
    const int at = scroll->value();
    const CollectionChange change = m_collection->reloadFromDisk();
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    m_games->showList(change.viewText);
    scroll->setValue(at);
    UpdateGameTotal();
}

void ConsolePage::reloadAccessoriesFromDisk()
{
    QPlainTextEdit* editor = m_accessories->txtAccessories;
    const int at = editor->verticalScrollBar()->value();
    const ConsoleCollection::ViewLoad read = m_collection->readAccessories();
    // The text is shown even when the read had a problem; the problem is reported after the scroll
    // position is restored.
    m_accessories->showText(read.viewText, read.problem.isEmpty());
    editor->verticalScrollBar()->setValue(at);
    if (!read.problem.isEmpty())
        reportFailure(read.problem);
}

// Drops the watch and any pending check, as `watchFiles` does, then gives the page a collection
// with no data folder. Each panel and find bar is put back to its start.
void ConsolePage::resetToStart()
{
    delete m_watcher;
    m_watcher = nullptr;
    m_diskCheckTimer->stop();
    m_collection = std::make_unique<ConsoleCollection>(m_id, QString());
    m_catalogue.clear();
    m_selection->resetToStart();
    m_games->resetToStart();
    m_accessories->resetToStart();
    m_facts->resetToStart();
    m_stats->resetToStart();
    m_resources->resetToStart();
    m_foot->resetToStart();
    for (FindBar* bar : findChildren<FindBar*>()) {
        bar->closeBar();
        bar->txtFind->clear();
    }
    tabView->setCurrentIndex(0);
    restButtons();
}

// Only the accessories save button gets a fixed grey face; the other two get no colour.
void ConsolePage::restButtons()
{
    SetButtonLook(m_selection->cmdAdd, AddCaption, std::nullopt);
    SetButtonLook(m_games->cmdSaveChanges, SaveCaption, std::nullopt);
    SetButtonLook(m_accessories->cmdSaveAccessories, SaveCaption, ControlGrey);
}

// Walks the view tabs and returns the caption of the tab whose page contains `control`. For a
// control outside `tabView` it returns an empty string.
QString ConsolePage::captionOf(const QWidget* control) const
{
    // The captions of the tabs the user sees, "Your Games" and "*Systems / Accessories".
    for (int i = 0; i < tabView->count(); ++i) {
        if (tabView->widget(i)->isAncestorOf(control))
            return tabView->tabText(i);
    }
    return QString();
}

// Lists up to two tab captions, games first, for the lists holding text not yet saved.
QStringList ConsolePage::unsavedLists() const
{
    QStringList lists;
    if (m_games->hasUnsavedText())
        lists << captionOf(m_games->rtbGames);
    if (m_accessories->hasUnsavedText())
        lists << captionOf(m_accessories->txtAccessories);
    return lists;
}

// Returns true only when both views are clean after the save attempts. A failed or cancelled save
// leaves the view unsaved, so the result is false.
bool ConsolePage::saveUnsavedLists()
{
    // A failed save keeps the view's text, so the list stays unsaved.
    if (m_games->hasUnsavedText())
        SaveChanges();
    if (m_accessories->hasUnsavedText())
        SaveAccessories();
    return !m_games->hasUnsavedText() && !m_accessories->hasUnsavedText();
}

// The total is the number of entries in the sorted list, not the number of lines in the view.
void ConsolePage::UpdateGameTotal()
{
    m_games->showTotal(m_collection->list().count());
    // Every load, add and save ends here: the stats follow the list.
    m_stats->showFigures(m_catalogue, m_collection->list());
}

void ConsolePage::reportFailure(const QString& message)
{
    showMessage(this, {QMessageBox::Warning, appTitle(), message, QMessageBox::Ok});
}

// Returns true when the add may go on. Discard lets it go on, and the edits are lost when the add
// reloads the view. Cancel or closing the box stops it.
bool ConsolePage::settleGamesEditsBeforeAdd()
{
    if (!m_games->hasUnsavedText())
        return true;
    const QMessageBox::StandardButton answer = showMessage(
        this, {QMessageBox::Warning, appTitle(),
               QStringLiteral("These lists have changes that are not saved yet:\n\n") +
                   profile().pageCaption + QStringLiteral(": ") + captionOf(m_games->rtbGames) +
                   QStringLiteral("\n\nThe add reloads this list from its file, so these "
                                  "changes would be lost. Save them before the add?"),
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel});
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // A save that fails (or is cancelled) keeps the text, and the add waits.
    SaveChanges();
    return !m_games->hasUnsavedText();
}

// `tooManyConditions` is tested first, so no question is asked for an add that `add` will refuse
// anyway. On success the view shows the new text, the button turns green, the feedback run is
// requested, the totals and stats follow, and the ticks are cleared.
void ConsolePage::AddToCollection()
{
    QPushButton* cmdAdd = m_selection->cmdAdd;
    const ConditionSlots ticked = m_selection->tickedConditions();
    // A refused add changes nothing, so the edits need no question then.
    if (!ConsoleCollection::tooManyConditions(ticked) && !settleGamesEditsBeforeAdd())
        return;

    const ConsoleCollection::AddOutcome added =
        m_collection->add(m_selection->entryText(), m_selection->note(), ticked);
    if (added.tooManyConditions) {
        // The feedback bar is hidden before the alert.
        feedbackBar()->hide();
        showMessage(this, {QMessageBox::Warning, QStringLiteral("Kestrova Alert"),
                           QStringLiteral("Please Select Only One Check Box At A Time."),
                           QMessageBox::Ok});
        SetButtonLook(cmdAdd, AddCaption, std::nullopt);
        return;
    }
    const CollectionChange& change = added.change;
    if (!change.status) {
        SetButtonLook(cmdAdd, AddCaption, std::nullopt);
        reportFailure(change.status.message);
        return;
    }

    m_games->showList(change.viewText);
    // Only now is there something to celebrate.
    SetButtonLook(cmdAdd, QStringLiteral("Added and Saved!!"), FeedbackGreen);
    Q_EMIT feedbackRequested();
    UpdateGameTotal();
    m_selection->clearConditions();
    // A reload problem after a successful add is reported only after the success look is shown.
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::SaveChanges()
{
    saveGames(false);
}

// The first attempt does not overwrite. When the collection reports a change on disk, its hash is
// stored first, so a timer check running during the question does not ask about the same change
// again. Keep Mine then repeats the save with `overwrite` set.
void ConsolePage::saveGames(bool overwrite)
{
    const CollectionChange change = m_collection->saveChanges(m_games->viewText(), overwrite);
    if (change.changedOnDisk) {
        m_listChangeLeft = m_collection->listHashOnDisk();
        switch (askAboutDiskChange(m_games->rtbGames, m_collection->listFilePath(), true)) {
        case DiskAnswer::KeepMine:
            saveGames(true);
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
    SetButtonLook(m_games->cmdSaveChanges, QStringLiteral("Saved!!"), FeedbackGreen);
    Q_EMIT feedbackRequested();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::ShowBoxArt(int position)
{
    const std::optional<BoxArtChoice> choice = ResolveBoxArt(m_id, m_catalogue, position);
    if (!choice)
        return;
    const modGDIPlusResize::PictureLoad loaded =
        modGDIPlusResize::LoadPictureFile(choice->path, Qt::white);
    if (!loaded.ok()) {
        // Even the placeholder is gone: an empty white box that says what was looked for.
        m_selection->showNoBoxArt(loaded.error->description);
        return;
    }
    m_selection->showBoxArt(
        QPixmap::fromImage(
            modGDIPlusResize::ScaleDownToFit(loaded.picture, m_selection->boxArtSize())),
        choice->missingFileName.isEmpty()
            ? QString()
            : QStringLiteral("No cover picture: %1").arg(choice->missingFileName));
}

// Positions outside the list are ignored; with 10 rows, position 10 or -1 does nothing.
void ConsolePage::choosePreset(int position)
{
    if (position < 0 || position >= m_selection->cboPreset->count())
        return;
    QComboBox* picker = m_selection->cboPreset;
    picker->setCurrentIndex(position);
    // The same index again leaves whatever was typed since: the row's text replaces it.
    picker->setEditText(picker->itemText(position));
    ShowBoxArt(position);
}

void ConsolePage::SaveAccessories()
{
    saveAccessoriesText(false);
}

// The disk test happens here, before writing, and is skipped only when the user has already chosen
// to overwrite. The hash is stored before the question, as in `saveGames`.
void ConsolePage::saveAccessoriesText(bool overwrite)
{
    if (!overwrite && m_collection->accessoriesChangedOnDisk()) {
        m_accessoriesChangeLeft = m_collection->accessoriesHashOnDisk();
        switch (askAboutDiskChange(m_accessories->txtAccessories,
                                   m_collection->accessoriesFilePath(), true)) {
        case DiskAnswer::KeepMine:
            saveAccessoriesText(true);
            break;
        case DiskAnswer::LoadFile:
            reloadAccessoriesFromDisk();
            break;
        case DiskAnswer::Cancel:
            break;
        }
        return;
    }
    QPushButton* button = m_accessories->cmdSaveAccessories;
    const FileResult saved = m_collection->saveAccessories(m_accessories->text(), overwrite);
    if (!saved) {
        reportFailure(saved.message);
        return;
    }
    // `markSaved` clears the unsaved state only after a successful write.
    m_accessories->markSaved();
    SetButtonLook(button, QStringLiteral("Saved!!"), FeedbackGreen);
    Q_EMIT feedbackRequested();
}

// The button shows the caution look only while the question is open. It is put back before any
// outcome, so failure and success both leave it at rest.
void ConsolePage::CreateBackup()
{
    QPushButton* button = m_resources->cmdCreateBackup;
    SetButtonLook(button, QStringLiteral("Caution!!"), CautionRed);
    const QMessageBox::StandardButton answer =
        showMessage(this, {QMessageBox::Warning, appTitle(),
                           QStringLiteral("Are you sure you want to create a backup?"),
                           QMessageBox::Ok | QMessageBox::Cancel});
    SetButtonLook(button, QStringLiteral("Create Backup"), std::nullopt);
    if (answer != QMessageBox::Ok)
        return;
    if (const FileResult made = m_collection->createBackup(); !made) {
        reportFailure(made.message);
        return;
    }
    showMessage(this, {QMessageBox::Information, appTitle(),
                       QStringLiteral("Your backups have been created!"), QMessageBox::Ok});
}

// Every early exit calls `rest` to put the toggle back. The success path does not, because the
// window rebuilds the page.
void ConsolePage::RestoreBackup()
{
    QPushButton* toggle = m_resources->chkRestore;
    // At rest the toggle is never pressed.
    toggle->setChecked(false);
    const auto rest = [toggle] {
        SetButtonLook(toggle, QStringLiteral("Restore Backup"), std::nullopt);
    };
    // Without a backup there is nothing to warn about: that is said first.
    if (!m_collection->hasBackup()) {
        showMessage(this,
                    {QMessageBox::Information, appTitle(),
                     QStringLiteral("You have no backup, create one first!"), QMessageBox::Ok});
        rest();
        return;
    }
    SetButtonLook(toggle, QStringLiteral("Caution!!"), CautionRed);
    QString warning = QStringLiteral("You're about to delete your lists and replace them with "
                                     "your backups.\r\n\r\nKestrova will now restore your "
                                     "backups.");
    // If the collection names a list that has no backup, the warning adds that this list is left
    // untouched by the restore.
    if (const QString kept = m_collection->keptWithoutBackup(); !kept.isEmpty())
        warning += QStringLiteral("\r\n\r\nThere is no backup of %1: it stays as it is.").arg(kept);
    const QMessageBox::StandardButton answer = showMessage(
        this, {QMessageBox::Warning, appTitle(), warning, QMessageBox::Ok | QMessageBox::Cancel});
    if (answer != QMessageBox::Ok) {
        rest();
        return;
    }
    // The rebuild discards what every page's views hold: the window may ask about unsaved
    // text first, and the user may stop here.
    if (m_mayRebuild && !m_mayRebuild()) {
        rest();
        return;
    }
    const ConsoleCollection::RestoreOutcome restored = m_collection->restoreBackup();
    if (restored.noBackup) {
        // Removed while the question was open.
        showMessage(this,
                    {QMessageBox::Information, appTitle(),
                     QStringLiteral("You have no backup, create one first!"), QMessageBox::Ok});
        rest();
        return;
    }
    if (!restored.status) {
        rest();
        reportFailure(restored.status.message);
        return;
    }
    // The window rebuilds every page, this one included: nothing may follow here.
    Q_EMIT backupRestored(m_id);
}

// An empty path means the dialog was cancelled. The last-export folder changes only after the
// write succeeds.
void ConsolePage::SaveToPhone()
{
    // The third choice writes the games view as a spreadsheet table instead of the copy of
    // both lists. As with the text copy, a name typed without an extension is used as typed.
    const QString csvFilter = QStringLiteral("CSV Files(*.csv)");
    const SaveFileChoice choice = askSaveFileName(
        this, {QStringLiteral("Save - Browse To Phone Dir."),
               QFileInfo(lastExportFolder()).isDir() ? lastExportFolder() : QDir::homePath(),
               profile().exportDefaultFileName,
               {QStringLiteral("Text Files(*.txt)"), QStringLiteral("All Files(*.*)"), csvFilter}});
    if (choice.path.isEmpty())
        return;
    const QByteArray bytes =
        choice.filter == csvFilter
            ? m_collection->csvBytes(m_games->viewText())
            : m_collection->exportBytes(m_games->viewText(), m_accessories->text());
    // The chosen bytes are written to the chosen path through `writeFileAtomically`; a failure is
    // reported and the folder is not remembered.
    const FileResult written = writeFileAtomically(choice.path, bytes);
    if (!written) {
        reportFailure(written.message);
        return;
    }
    lastExportFolder() = QFileInfo(choice.path).absolutePath();
}

// A cancelled printer dialog prints nothing. The printed lines come from the collection together
// with the accessories view's current text.
void ConsolePage::PrintLists()
{
    QPrinter printer;
    if (!askPrinter(this, printer))
        return;
    const FileResult printed =
        PrintLines(printer, m_collection->printLines(m_accessories->text()), this);
    if (!printed)
        reportFailure(printed.message);
}

} // namespace kestrova

#include "app/console/ConsolePage.h"

#include "app/console/AccessoriesPanel.h"
#include "app/console/FactsPanel.h"
#include "app/console/FindBar.h"
#include "app/console/GamesPanel.h"
#include "app/console/PageFoot.h"
#include "app/console/PresetSuggestions.h"
#include "app/console/ResourcesPanel.h"
#include "app/console/SelectionPanel.h"
#include "app/console/StatsPanel.h"
#include "app/desktop/FileDialogs.h"
#include "app/desktop/MessageBoxes.h"
#include "app/desktop/PrintOut.h"
#include "app/look/ButtonLook.h"
#include "app/look/PanelParts.h"
#include "app/look/Twips.h"
#include "catalogue/BoxArt.h"
#include "catalogue/PictureLoader.h"
#include "core/TextFile.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace kestrova {

namespace {

const QString AddCaption = QStringLiteral("Add To Collection");
const QString SaveCaption = QStringLiteral("Save Changes");

} // namespace

ConsolePage::ConsolePage(ConsoleId id, QWidget* parent)
    : QWidget(parent), m_id(id), m_collection(std::make_unique<ConsoleCollection>(id, QString()))
{
    setObjectName(QStringLiteral("page_") + ConsoleKey(id));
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
    }
    return {};
}

void ConsolePage::resetToStart()
{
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

void ConsolePage::restButtons()
{
    SetButtonLook(m_selection->cmdAdd, AddCaption, std::nullopt);
    SetButtonLook(m_games->cmdSaveChanges, SaveCaption, std::nullopt);
    SetButtonLook(m_accessories->cmdSaveAccessories, SaveCaption, ControlGrey);
}

QStringList ConsolePage::unsavedLists() const
{
    // The captions of the tabs the user sees, "Your Games" and "*Systems / Accessories".
    const auto captionOf = [this](const QWidget* control) {
        for (int i = 0; i < tabView->count(); ++i) {
            if (tabView->widget(i)->isAncestorOf(control))
                return tabView->tabText(i);
        }
        return QString();
    };
    QStringList lists;
    if (m_games->hasUnsavedText())
        lists << captionOf(m_games->rtbGames);
    if (m_accessories->hasUnsavedText())
        lists << captionOf(m_accessories->txtAccessories);
    return lists;
}

bool ConsolePage::saveUnsavedLists()
{
    // A failed save keeps the view's text, so the list stays unsaved.
    if (m_games->hasUnsavedText())
        SaveChanges();
    if (m_accessories->hasUnsavedText())
        SaveAccessories();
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
    showMessage(this, {QMessageBox::Warning, appTitle(), message, QMessageBox::Ok});
}

void ConsolePage::AddToCollection()
{
    QPushButton* cmdAdd = m_selection->cmdAdd;
    SetButtonLook(cmdAdd, QStringLiteral("Added and Saved!!"), FeedbackGreen);

    const ConsoleCollection::AddOutcome added = m_collection->add(
        m_selection->entryText(), m_selection->note(), m_selection->tickedConditions());
    if (added.tooManyConditions) {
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
    Q_EMIT feedbackRequested();
    UpdateGameTotal();
    m_selection->clearConditions();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::SaveChanges()
{
    const CollectionChange change = m_collection->saveChanges(m_games->viewText());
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
    QPushButton* button = m_accessories->cmdSaveAccessories;
    const FileResult saved = m_collection->saveAccessories(m_accessories->text());
    if (!saved) {
        reportFailure(saved.message);
        return;
    }
    m_accessories->markSaved();
    SetButtonLook(button, QStringLiteral("Saved!!"), FeedbackGreen);
    Q_EMIT feedbackRequested();
}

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

void ConsolePage::RestoreBackup()
{
    QPushButton* toggle = m_resources->chkRestore;
    // At rest the toggle is never pressed.
    toggle->setChecked(false);
    SetButtonLook(toggle, QStringLiteral("Caution!!"), CautionRed);
    const QMessageBox::StandardButton answer = showMessage(
        this, {QMessageBox::Warning, appTitle(),
               QStringLiteral("You're about to delete your lists and replace them with your "
                              "backups.\r\n\r\nKestrova will now restore your backups."),
               QMessageBox::Ok | QMessageBox::Cancel});
    if (answer != QMessageBox::Ok) {
        SetButtonLook(toggle, QStringLiteral("Restore Backup"), std::nullopt);
        return;
    }
    // The rebuild discards what every page's views hold: the window may ask about unsaved
    // text first, and the user may stop here.
    if (m_collection->hasBackup() && m_mayRebuild && !m_mayRebuild()) {
        SetButtonLook(toggle, QStringLiteral("Restore Backup"), std::nullopt);
        return;
    }
    const ConsoleCollection::RestoreOutcome restored = m_collection->restoreBackup();
    if (restored.noBackup) {
        showMessage(this,
                    {QMessageBox::Information, appTitle(),
                     QStringLiteral("You have no backup, create one first!"), QMessageBox::Ok});
        SetButtonLook(toggle, QStringLiteral("Restore Backup"), std::nullopt);
        return;
    }
    if (!restored.status) {
        SetButtonLook(toggle, QStringLiteral("Restore Backup"), std::nullopt);
        reportFailure(restored.status.message);
        return;
    }
    // The window rebuilds every page, this one included: nothing may follow here.
    Q_EMIT backupRestored(m_id);
}

void ConsolePage::SaveToPhone()
{
    // The third choice writes the games view as a spreadsheet table instead of the copy of
    // both lists. As with the text copy, a name typed without an extension is used as typed.
    const QString csvFilter = QStringLiteral("CSV Files(*.csv)");
    const SaveFileChoice choice = askSaveFileName(
        this, {QStringLiteral("Save - Browse To Phone Dir."),
               QDir::homePath(),
               profile().exportDefaultFileName,
               {QStringLiteral("Text Files(*.txt)"), QStringLiteral("All Files(*.*)"), csvFilter}});
    if (choice.path.isEmpty())
        return;
    const QByteArray bytes =
        choice.filter == csvFilter
            ? m_collection->csvBytes(m_games->viewText())
            : m_collection->exportBytes(m_games->viewText(), m_accessories->text());
    const FileResult written = writeFileAtomically(choice.path, bytes);
    if (!written)
        reportFailure(written.message);
}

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

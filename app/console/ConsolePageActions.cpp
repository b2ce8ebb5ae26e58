// A console page's actions on its accessories list and on both files at once: the
// accessories' Save Changes, the box art and its covers, backup and restore, export and print.

#include "app/console/ConsolePage.h"

#include "app/console/AccessoriesPanel.h"
#include "app/console/CoverActions.h"
#include "app/console/GamesPanel.h"
#include "app/console/PageFoot.h"
#include "app/console/ResourcesPanel.h"
#include "app/console/SelectionPanel.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/PrintOut.h"
#include "catalogue/BoxArt.h"
#include "catalogue/OwnCovers.h"
#include "core/AppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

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

void ConsolePage::ShowBoxArt(int position)
{
    if (const std::optional<BoxArtPicture> shown =
            loadBoxArt(m_id, m_catalogue, position, AppFolder(), m_collection->dataFolder(),
                       m_selection->boxArtSize()))
        m_selection->showBoxArt(*shown);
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

void ConsolePage::saveAccessories(const QString& text)
{
    saveAccessoriesText(text, false);
}

void ConsolePage::saveAccessoriesText(const QString& text, bool overwrite)
{
    if (!overwrite && m_collection->accessoriesChangedOnDisk()) {
        m_accessoriesChangeLeft = m_collection->accessoriesHashOnDisk();
        settleDiskChange(PageList::Accessories, text, true);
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

void ConsolePage::createBackup()
{
    m_resources->showBackupCaution(true);
    const QMessageBox::StandardButton answer = m_desktop.showMessage(
        this, {QMessageBox::Warning, appTitle(), tr("Are you sure you want to create a backup?"),
               QMessageBox::Ok | QMessageBox::Cancel});
    m_resources->showBackupCaution(false);
    if (answer != QMessageBox::Ok)
        return;
    if (const FileResult made = m_collection->createBackup(); !made) {
        reportFailure(made.message);
        return;
    }
    m_desktop.showMessage(this, {QMessageBox::Information, appTitle(),
                                 tr("Your backups have been created!"), QMessageBox::Ok});
}

void ConsolePage::restoreBackup()
{
    // Without a backup there is nothing to warn about: that is said first.
    if (!m_collection->hasBackup()) {
        m_desktop.showMessage(this, {QMessageBox::Information, appTitle(),
                                     tr("You have no backup, create one first!"), QMessageBox::Ok});
        m_resources->showRestoreCaution(false);
        return;
    }
    m_resources->showRestoreCaution(true);
    QString warning = tr("You're about to delete your lists and replace them with "
                         "your backups.\r\n\r\nKestrova will now restore your "
                         "backups.");
    if (const QString kept = m_collection->keptWithoutBackup(); !kept.isEmpty())
        //: %1: the list file that has no backup ("XBOXwish.txt")
        warning += tr("\r\n\r\nThere is no backup of %1: it stays as it is.").arg(kept);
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
                                     tr("You have no backup, create one first!"), QMessageBox::Ok});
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

void ConsolePage::saveToPhone()
{
    // The filters offered, each with what it writes: the CSV one writes the games view as a
    // spreadsheet table instead of the copy of both lists. A name typed without an extension
    // is used as typed.
    const QStringList filters{tr("Text Files(*.txt)"), tr("All Files(*.*)"),
                              tr("CSV Files(*.csv)")};
    constexpr std::array<ExportFormat, 3> formats{ExportFormat::Text, ExportFormat::Text,
                                                  ExportFormat::Csv};
    const SaveFileChoice choice = m_desktop.chooseSaveFile(
        this, {tr("Save - Browse To Phone Dir."),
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

void ConsolePage::printLists()
{
    QPrinter printer;
    if (!m_desktop.choosePrinter(this, printer))
        return;
    const FileResult printed =
        printLines(printer, m_collection->printLines(m_accessories->text()), this);
    if (!printed)
        reportFailure(printed.message);
}

} // namespace kestrova

// A console page's watch over its files: a list changed outside Kestrova is loaded again,
// or asked about when its view holds unsaved text, and a sync client's conflict copies are
// named once.

#include "app/console/ConsolePage.h"

#include "app/console/AccessoriesPanel.h"
#include "app/console/GamesPanel.h"
#include "app/desktop/DesktopServices.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace kestrova {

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
    for (const QString& file : {m_collection->listFilePath(), m_collection->accessoriesFilePath()})
        if (QFileInfo::exists(file))
            m_watcher->addPath(file);
    const auto changed = [this] { m_diskCheckTimer->start(); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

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
    return QStringLiteral("A sync client left %1 beside your %2 lists:\n\n%3\n\nKestrova does not "
                          "read or change %4. Compare %4 with your lists and copy over what you "
                          "want to keep; then you may delete %4.")
        .arg(fresh.size() == 1 ? QStringLiteral("a conflicting copy")
                               : QStringLiteral("conflicting copies"),
             profile().pageCaption, fresh.join(u'\n'),
             fresh.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

void ConsolePage::checkFilesOnDisk()
{
    if (m_checkingDisk || !m_watcher)
        return;
    m_checkingDisk = true;
    // A file replaced by a rename is watched afresh.
    for (const QString& file : {m_collection->listFilePath(), m_collection->accessoriesFilePath()})
        if (QFileInfo::exists(file) && !m_watcher->files().contains(file))
            m_watcher->addPath(file);

    if (m_collection->listChangedOnDisk()) {
        if (!m_games->hasUnsavedText()) {
            reloadGamesFromDisk();
        } else if (const QByteArray now = m_collection->listHashOnDisk(); now != m_listChangeLeft) {
            m_listChangeLeft = now;
            switch (askAboutDiskChange(m_games->caption(), m_collection->listFilePath(), false)) {
            case DiskAnswer::KeepMine:
                saveGames(m_games->viewText(), true);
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
            switch (askAboutDiskChange(m_accessories->caption(),
                                       m_collection->accessoriesFilePath(), false)) {
            case DiskAnswer::KeepMine:
                saveAccessoriesText(m_accessories->text(), true);
                break;
            case DiskAnswer::LoadFile:
                reloadAccessoriesFromDisk();
                break;
            case DiskAnswer::Cancel:
                break;
            }
        }
    }
    if (const QString named = newConflictCopies(); !named.isEmpty())
        m_desktop.showMessage(this, {QMessageBox::Information, appTitle(), named, QMessageBox::Ok});
    m_checkingDisk = false;
}

ConsolePage::DiskAnswer ConsolePage::askAboutDiskChange(const QString& caption, const QString& path,
                                                        bool whileSaving)
{
    const QString text =
        QStringLiteral("\"%1\" was changed outside Kestrova%2, and \"%3\" on the %4 page has "
                       "changes that are not saved yet.\n\nKeep your text and overwrite the "
                       "file, or load the file's text and drop your changes?")
            .arg(QDir::toNativeSeparators(path),
                 whileSaving ? QStringLiteral(" since it was loaded") : QString(), caption,
                 profile().pageCaption);
    MessageRequest request{QMessageBox::Warning, appTitle(), text,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    request.buttonTexts = {{QMessageBox::Yes, QStringLiteral("Keep My Text")},
                           {QMessageBox::No, QStringLiteral("Load The File's Text")}};
    switch (m_desktop.showMessage(this, request)) {
    case QMessageBox::Yes:
        return DiskAnswer::KeepMine;
    case QMessageBox::No:
        return DiskAnswer::LoadFile;
    default:
        return DiskAnswer::Cancel;
    }
}

void ConsolePage::reloadGamesFromDisk()
{
    const CollectionChange change = m_collection->reloadFromDisk();
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    m_games->showListKeepingPlace(change.viewText);
    UpdateGameTotal();
}

void ConsolePage::reloadAccessoriesFromDisk()
{
    const ConsoleCollection::ViewLoad read = m_collection->readAccessories();
    m_accessories->showTextKeepingPlace(read.viewText, read.problem.isEmpty());
    if (!read.problem.isEmpty())
        reportFailure(read.problem);
}

} // namespace kestrova

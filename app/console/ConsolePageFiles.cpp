// A console page's lists against their files: the text not saved yet, and the watch over
// the files: a list changed outside Kestrova is loaded again, or asked about when its view
// holds unsaved text, and a sync client's conflict copies are named once.

#include "app/console/ConsolePage.h"

#include "app/console/AccessoriesPanel.h"
#include "app/console/GamesPanel.h"
#include "app/desktop/DesktopServices.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace kestrova {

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
        saveChanges(m_games->viewText());
    if (m_accessories->hasUnsavedText())
        saveAccessories(m_accessories->text());
    return !m_games->hasUnsavedText() && !m_accessories->hasUnsavedText();
}

bool ConsolePage::settleGamesEditsBefore(const QString& action)
{
    if (!m_games->hasUnsavedText())
        return true;
    const QMessageBox::StandardButton answer = m_desktop.showMessage(
        this, {QMessageBox::Warning, appTitle(),
               tr("These lists have changes that are not saved yet:\n\n") + profile().pageCaption +
                   QStringLiteral(": ") + m_games->caption() +
                   //: %1: what reloads the list, a word translated on its own ("add", "removal",
                   //: "import")
                   tr("\n\nThe %1 reloads this list from its file, so these "
                      "changes would be lost. Save them before the %1?")
                       .arg(action),
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel});
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // A save that fails (or is cancelled) keeps the text, and the add waits.
    saveChanges(m_games->viewText());
    return !m_games->hasUnsavedText();
}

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
    // One sentence for one copy and one for several: the words around them differ.
    if (fresh.size() == 1)
        //: %1: the console ("XBOX 360"); %2: the copy's file name
        return tr("A sync client left a conflicting copy beside your %1 lists:\n\n%2\n\n"
                  "Kestrova does not read or change it. Compare it with your lists and copy "
                  "over what you want to keep; then you may delete it.")
            .arg(profile().pageCaption, fresh.first());
    //: %1: the console ("XBOX 360"); %2: the copies' file names, one a line
    return tr("A sync client left conflicting copies beside your %1 lists:\n\n%2\n\n"
              "Kestrova does not read or change them. Compare them with your lists and copy "
              "over what you want to keep; then you may delete them.")
        .arg(profile().pageCaption, fresh.join(u'\n'));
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
    checkListOnDisk(PageList::Games);
    checkListOnDisk(PageList::Accessories);
    if (const QString named = newConflictCopies(); !named.isEmpty())
        m_desktop.showMessage(this, {QMessageBox::Information, appTitle(), named, QMessageBox::Ok});
    m_checkingDisk = false;
}

void ConsolePage::checkListOnDisk(PageList list)
{
    const bool games = list == PageList::Games;
    if (!(games ? m_collection->listChangedOnDisk() : m_collection->accessoriesChangedOnDisk()))
        return;
    if (!(games ? m_games->hasUnsavedText() : m_accessories->hasUnsavedText())) {
        reloadFromDisk(list);
        return;
    }
    // The same change is asked about once.
    QByteArray& left = games ? m_listChangeLeft : m_accessoriesChangeLeft;
    const QByteArray now =
        games ? m_collection->listHashOnDisk() : m_collection->accessoriesHashOnDisk();
    if (now == left)
        return;
    left = now;
    settleDiskChange(list, games ? m_games->viewText() : m_accessories->text(), false);
}

void ConsolePage::settleDiskChange(PageList list, const QString& text, bool whileSaving)
{
    const bool games = list == PageList::Games;
    const QString question =
        //: %1: the file; %2: " since it was loaded" or nothing; %3: the list; %4: the console
        //: ("XBOX 360")
        tr("\"%1\" was changed outside Kestrova%2, and \"%3\" on the %4 page has "
           "changes that are not saved yet.\n\nKeep your text and overwrite the "
           "file, or load the file's text and drop your changes?")
            .arg(QDir::toNativeSeparators(games ? m_collection->listFilePath()
                                                : m_collection->accessoriesFilePath()),
                 whileSaving ? tr(" since it was loaded") : QString(),
                 games ? m_games->caption() : m_accessories->caption(), profile().pageCaption);
    MessageRequest request{QMessageBox::Warning, appTitle(), question,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    request.buttonTexts = {{QMessageBox::Yes, tr("Keep My Text")},
                           {QMessageBox::No, tr("Load The File's Text")}};
    const QMessageBox::StandardButton answer = m_desktop.showMessage(this, request);
    if (answer == QMessageBox::Yes && games)
        saveGames(text, true);
    else if (answer == QMessageBox::Yes)
        saveAccessoriesText(text, true);
    else if (answer == QMessageBox::No)
        reloadFromDisk(list);
}

void ConsolePage::reloadFromDisk(PageList list)
{
    if (list == PageList::Accessories) {
        const ConsoleCollection::ViewLoad read = m_collection->readAccessories();
        m_accessories->showTextKeepingPlace(read.viewText, read.problem.isEmpty());
        if (!read.problem.isEmpty())
            reportFailure(read.problem);
        return;
    }
    const CollectionChange change = m_collection->reloadFromDisk();
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    m_games->showListFileKeepingPlace(change.fileBytes);
    UpdateGameTotal();
}

} // namespace kestrova

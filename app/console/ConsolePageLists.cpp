// A console page's list tools on whole lines: one line removed from the games list, and the
// games of a spreadsheet imported into it.

#include "app/console/ConsolePage.h"

#include "app/console/GamesPanel.h"
#include "app/console/ImportDialog.h"
#include "app/desktop/DesktopServices.h"

#include "core/CsvReader.h"

#include <QDir>
#include <QFileInfo>

namespace kestrova {

namespace {

// Where the last import of this run came from: the next one starts there (any page's).
QString& lastImportFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void ConsolePage::showListChange(const CollectionChange& change)
{
    m_games->showListFile(change.fileBytes);
    Q_EMIT feedbackRequested();
    UpdateGameTotal();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::showLineInView(const QString& line)
{
    m_games->selectLine(line);
}

void ConsolePage::removeFromCollection(const QString& line)
{
    if (!settleGamesEditsBefore(
            //: What reloads the list, in "Save them before the %1?"
            tr("removal")))
        return;
    const QMessageBox::StandardButton answer = m_desktop.showMessage(
        this, {QMessageBox::Warning, appTitle(),
               //: %1: the console ("XBOX 360"); %2: the line
               tr("Remove this line from your %1 list?\n\n%2").arg(profile().pageCaption, line),
               QMessageBox::Ok | QMessageBox::Cancel});
    if (answer != QMessageBox::Ok)
        return;
    const CollectionChange change = m_collection->remove(line);
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    showListChange(change);
}

void ConsolePage::importList()
{
    const QString path = m_desktop.chooseOpenFile(
        this, {tr("Import - Choose A CSV File"),
               QFileInfo(lastImportFolder()).isDir() ? lastImportFolder() : QDir::homePath(),
               {tr("CSV Files(*.csv)"), tr("Text Files(*.txt)"), tr("All Files(*.*)")}});
    if (path.isEmpty())
        return;
    lastImportFolder() = QFileInfo(path).absolutePath();
    CsvReadResult read = readCsvFile(path);
    if (!read.table) {
        reportFailure(tr("\"%1\" cannot be imported.\n\n%2")
                          .arg(QDir::toNativeSeparators(path), read.message));
        return;
    }
    // The import rewrites the list and reloads the view, as an add does; the preview then
    // compares with the list as it is saved.
    if (!settleGamesEditsBefore(
            //: What reloads the list, in "Save them before the %1?"
            tr("import")))
        return;
    ImportDialog preview(this, QFileInfo(path).fileName(), std::move(*read.table), m_id,
                         rowTexts(m_catalogue), m_collection->list());
    if (preview.exec() != QDialog::Accepted)
        return;
    const ImportPlan& plan = preview.plan();
    if (!plan.owned.isEmpty()) {
        const CollectionChange change = m_collection->addLines(plan.owned);
        if (!change.status) {
            reportFailure(change.status.message);
            return;
        }
        showListChange(change);
    }
    if (!plan.wanted.isEmpty()) {
        const FileResult wished = m_collection->addLinesToWishlist(plan.wanted);
        showWishlist();
        if (!wished)
            reportFailure(wished.message);
    }
}

} // namespace kestrova

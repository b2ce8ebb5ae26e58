// A console's backup: the second pair of files (and the wishlist's backup), made and restored.

#include "core/ConsoleCollection.h"

#include "core/DataFolder.h"
#include "core/StagedCopy.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kestrova {

FileResult ConsoleCollection::createBackup()
{
    if (m_dataFolder.isEmpty())
        return refusalToWrite({}, false);
    const ConsoleProfile& p = profile();
    // All backups from the same moment, or none replaced. The wishlist is backed up as the
    // third file once it exists.
    std::vector<StagedCopy> copies{
        {dataFile(p.listFile), dataFile(p.listBackupFile)},
        {dataFile(p.accessoriesFile), dataFile(p.accessoriesBackupFile)}};
    // A wishlist never made has nothing to back up, unless an older backup of one would
    // come back with a restore: then the backup is of the empty wishlist.
    if (!QFileInfo::exists(wishlistFilePath()) &&
        QFileInfo::exists(dataFile(p.wishlistBackupFile)) && !m_wishlistUnreadable)
        writeFileAtomically(wishlistFilePath(), {});
    if (QFileInfo::exists(wishlistFilePath()))
        copies.push_back({wishlistFilePath(), dataFile(p.wishlistBackupFile)});
    const StagedCopyResult made = replaceWithCopies(
        copies, interruptedCopiesRecord(m_dataFolder),
        // Written into the record of an unfinished copy in English; shown translated.
        QStringLiteral("creating the backup of your %1 lists").arg(p.pageCaption));
    if (made.status)
        return FileResult::success();
    if (made.replaced == 0)
        return FileResult::failure(made.status.message +
                                   QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                                               "\n\nNo backup was made."));
    const QStringList names{p.listFile, p.accessoriesFile, p.wishlistFile};
    const QStringList backups{p.listBackupFile, p.accessoriesBackupFile, p.wishlistBackupFile};
    QStringList done;
    for (int i = 0; i < made.replaced; ++i)
        //: %1: a list file ("XBOX.txt"); %2: its backup file
        done << QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                            "%1 was backed up to %2")
                    .arg(names[i], backups[i]);
    return FileResult::failure(
        made.status.message +
        //: %1: the files backed up; %2: the files that were not, joined by " and "
        QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                    "\n\n%1, but %2 was not backed up.")
            .arg(done.join(QStringLiteral(", ")),
                 names.mid(made.replaced, qsizetype(copies.size()) - made.replaced)
                     .join(QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                                       " and "))));
}

bool ConsoleCollection::hasBackup() const
{
    if (m_dataFolder.isEmpty())
        return false;
    const ConsoleProfile& p = profile();
    return QFileInfo::exists(dataFile(p.listBackupFile)) ||
           QFileInfo::exists(dataFile(p.accessoriesBackupFile));
}

QString ConsoleCollection::keptWithoutBackup() const
{
    if (m_dataFolder.isEmpty())
        return {};
    const ConsoleProfile& p = profile();
    const bool list = QFileInfo::exists(dataFile(p.listBackupFile));
    const bool accessories = QFileInfo::exists(dataFile(p.accessoriesBackupFile));
    if (list == accessories)
        return {};
    return list ? p.accessoriesFile : p.listFile;
}

ConsoleCollection::RestoreOutcome ConsoleCollection::restoreBackup()
{
    RestoreOutcome outcome;
    if (m_dataFolder.isEmpty()) {
        outcome.status = refusalToWrite({}, false);
        return outcome;
    }
    const ConsoleProfile& p = profile();
    const bool listBackup = QFileInfo::exists(dataFile(p.listBackupFile));
    const bool accessoriesBackup = QFileInfo::exists(dataFile(p.accessoriesBackupFile));
    if (!listBackup && !accessoriesBackup) {
        outcome.noBackup = true;
        return outcome;
    }
    std::vector<StagedCopy> copies;
    QStringList names;
    QStringList backups;
    const auto restoreFrom = [&](const QString& backup, const QString& live) {
        copies.push_back({dataFile(backup), dataFile(live)});
        names << live;
        backups << backup;
    };
    if (listBackup)
        restoreFrom(p.listBackupFile, p.listFile);
    if (accessoriesBackup)
        restoreFrom(p.accessoriesBackupFile, p.accessoriesFile);
    // A backup made before there was a wishlist leaves the wishlist as it is.
    const bool wishlistBackup = QFileInfo::exists(dataFile(p.wishlistBackupFile));
    if (wishlistBackup)
        restoreFrom(p.wishlistBackupFile, p.wishlistFile);
    const StagedCopyResult replaced = replaceWithCopies(
        copies, interruptedCopiesRecord(m_dataFolder),
        // Written into the record of an unfinished copy in English; shown translated.
        QStringLiteral("restoring your %1 lists from their backups").arg(p.pageCaption));
    outcome.listRestored = listBackup && replaced.replaced >= 1;
    outcome.accessoriesRestored = accessoriesBackup && replaced.replaced >= (listBackup ? 2 : 1);
    outcome.wishlistRestored = wishlistBackup && replaced.replaced == int(copies.size());
    outcome.status = replaced.status;
    if (!replaced.status) {
        if (replaced.replaced == 0) {
            outcome.status.message += QCoreApplication::translate(
                "kestrova::ConsoleCollectionBackup", "\n\nNothing was restored.");
        } else {
            QStringList done;
            for (int i = 0; i < replaced.replaced; ++i)
                //: %1: a list file ("XBOX.txt"); %2: its backup file
                done << QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                                    "%1 was restored from %2")
                            .arg(names[i], backups[i]);
            outcome.status.message +=
                QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                            "\n\n%1, but %2 was not.")
                    .arg(done.join(QStringLiteral(", ")),
                         names.mid(replaced.replaced)
                             .join(QCoreApplication::translate("kestrova::ConsoleCollectionBackup",
                                                               " and ")));
        }
    }
    return outcome;
}

} // namespace kestrova

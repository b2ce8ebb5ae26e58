#include "core/DataFolder.h"

#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace kestrova {

QString DataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    while (base.endsWith(u'/') && base.size() > 1)
        base.chop(1);
    return base + QStringLiteral("/Kestrova/");
}

QString DataFilePath(const QString& fileName)
{
    return DataFolder() + fileName;
}

QStringList ownFileNames()
{
    QStringList names;
    for (ConsoleId id : AllConsoles) {
        const ConsoleProfile& p = ProfileOf(id);
        names << p.listFile << p.accessoriesFile << p.listBackupFile << p.accessoriesBackupFile;
    }
    return names;
}

namespace {

// QSaveFile names its temporary file as QTemporaryFile does: the target's name, a dot and
// six random ASCII letters.
bool isTemporaryOf(QStringView name, QStringView ownName)
{
    constexpr qsizetype Letters = 6;
    if (name.size() != ownName.size() + 1 + Letters || !name.startsWith(ownName) ||
        name[ownName.size()] != u'.')
        return false;
    for (QChar c : name.last(Letters)) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

} // namespace

DataFolderReport removeLeftoverTemporaries(const QString& folder)
{
    DataFolderReport report;
    if (folder.isEmpty())
        return report;
    const QStringList own = ownFileNames();
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        if (std::none_of(own.begin(), own.end(),
                         [&name](const QString& o) { return isTemporaryOf(name, o); }))
            continue;
        const QFileInfo info(dir.filePath(name));
        if (info.isSymLink() || !info.isFile())
            continue;
        if (QFile file(info.filePath()); !file.remove())
            report.problems << QStringLiteral("Could not remove \"%1\", left by an interrupted "
                                              "save: %2")
                                   .arg(QDir::toNativeSeparators(info.filePath()),
                                        file.errorString());
    }
    return report;
}

DataFolderReport PrepareDataFolder(const QString& folder)
{
    DataFolderReport report;
    if (folder.isEmpty()) {
        report.problems << QStringLiteral("The system names no folder for application data; "
                                          "Kestrova cannot keep your lists.");
        return report;
    }
    if (!QDir().mkpath(folder)) {
        report.problems << QStringLiteral("Could not create the data folder \"%1\".")
                               .arg(QDir::toNativeSeparators(folder));
        return report;
    }
    for (ConsoleId id : AllConsoles) {
        const ConsoleProfile& p = ProfileOf(id);
        for (const QString& name : {p.listFile, p.accessoriesFile}) {
            const QString path = folder + name;
            const QFileInfo info(path);
            // Anything already there (even a folder in the way) is left alone; the load
            // reports what it cannot read.
            if (!info.exists() && !info.isSymLink()) {
                if (FileResult made = writeFileAtomically(path, {}); !made)
                    report.problems << made.message;
            }
        }
    }
    return report;
}

} // namespace kestrova

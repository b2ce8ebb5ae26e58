/*
 * Finds the per-user data folder, creates it with empty list and accessories files for each
 * console, and clears out what an interrupted save left behind. DataFolder builds the folder path
 * from the platform's generic data location, and dataFilePath, prepareDataFolder and
 * removeLeftoverTemporaries append file names to it, so it must end in '/'.
 * removeLeftoverTemporaries deletes files that isOwnTemporaryName matches against the program's
 * own files and records. Files in the earlier temporary form are only named once, and their names
 * are kept in a ".kestrova-named" record in the folder. Problems reach the user as translated
 * messages, never as exceptions.
 */
#include "core/DataFolder.h"

#include "core/StagedFile.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kestrova {

QString DataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    // Trailing slashes are stripped but a lone "/" is kept, so "/home/u/.local/share/" becomes
    // "/home/u/.local/share/Kestrova/", ending in exactly one slash.
    while (base.endsWith(u'/') && base.size() > 1)
        base.chop(1);
    return base + QStringLiteral("/Kestrova/");
}

QString dataFilePath(const QString& fileName)
{
    return DataFolder() + fileName;
}

QStringList ownFileNames()
{
    QStringList names;
    for (ConsoleId id : AllConsoles) {
        const ConsoleProfile& p = ProfileOf(id);
        // Four names per console, twelve in all across the three consoles in AllConsoles.
        names << p.listFile << p.accessoriesFile << p.listBackupFile << p.accessoriesBackupFile;
    }
    return names;
}

namespace {

// The form earlier versions gave their temporary files: the target's name, a dot and six
// ASCII letters, as QSaveFile names them.
bool hasEarlierTemporaryForm(QStringView name, QStringView ownName)
{
    // Example: for an own name "list.txt" (8 characters), "list.txt.aBcDeF" has 8 + 1 + 6 = 15
    // characters and matches; so does "list.txt.backup", which is why such files are only named,
    // never removed.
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

const QLatin1String NamedRecord(".kestrova-named");

} // namespace

QString interruptedCopiesRecord(const QString& folder)
{
    return folder.isEmpty() ? QString() : folder + QStringLiteral(".kestrova-replacing");
}

DataFolderReport removeLeftoverTemporaries(const QString& folder)
{
    DataFolderReport report;
    if (folder.isEmpty())
        return report;
    const QStringList own = ownFileNames();
    // The program's records are written by the same writer.
    const QStringList written =
        own + QStringList{NamedRecord, QFileInfo(interruptedCopiesRecord(folder)).fileName()};
    const QDir dir(folder);
    QStringList named;
    // A missing or unreadable record leaves named empty, so every earlier-form file is noted
    // again.
    if (const BytesResult read = readFileBytes(folder + NamedRecord); read.status)
        named = QString::fromUtf8(read.bytes).split(u'\n', Qt::SkipEmptyParts);
    QStringList newlyNamed;
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        const QFileInfo info(dir.filePath(name));
        // Only regular files are handled; links and folders are skipped even when their names
        // match.
        if (info.isSymLink() || !info.isFile())
            continue;
        if (std::any_of(own.begin(), own.end(),
                        [&name](const QString& o) { return hasEarlierTemporaryForm(name, o); })) {
            if (!named.contains(name)) {
                newlyNamed << name;
                report.notes
                    << QCoreApplication::translate(
                           "kestrova::DataFolder",
                           "\"%1\" is in Kestrova's data folder. Earlier versions of Kestrova "
                           "named the file of a save in progress like this, so it may be left "
                           "over from a save that was cut short; it may also be a copy of your "
                           "own. Kestrova leaves it alone and will not mention it again.")
                           .arg(QDir::toNativeSeparators(info.filePath()));
            }
            // Earlier-form names are checked first and never reach removal, whatever
            // isOwnTemporaryName would say of them.
            continue;
        }
        if (std::none_of(written.begin(), written.end(),
                         [&name](const QString& o) { return isOwnTemporaryName(name, o); }))
            continue;
        if (QFile file(info.filePath()); !file.remove())
            report.problems << QCoreApplication::translate(
                                   "kestrova::DataFolder",
                                   "Could not remove \"%1\", left by an interrupted "
                                   "save: %2")
                                   .arg(QDir::toNativeSeparators(info.filePath()),
                                        file.errorString());
    }
    if (!newlyNamed.isEmpty()) {
        named += newlyNamed;
        // The whole list, old and new names joined by line ends, is rewritten; a failed write is
        // not reported, and the same names would then be noted again on a later start.
        writeFileAtomically(folder + NamedRecord, named.join(u'\n').toUtf8() + '\n');
    }
    return report;
}

QString createDataFolder(const QString& folder)
{
    std::error_code error;
    // The error_code overload does not throw; success is judged afterwards by whether the folder
    // exists, not by the call's result.
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (QFileInfo(folder).isDir())
        return {};
    // When no error was set yet the path is not a folder, not_a_directory supplies the reason for
    // the message.
    if (!error)
        error = std::make_error_code(std::errc::not_a_directory);
    return QCoreApplication::translate("kestrova::DataFolder",
                                       "Could not create the data folder \"%1\": %2.")
        .arg(QDir::toNativeSeparators(folder), QString::fromStdString(error.message()));
}

DataFolderReport prepareDataFolder(const QString& folder)
{
    DataFolderReport report;
    if (folder.isEmpty()) {
        report.problems << QCoreApplication::translate(
            "kestrova::DataFolder", "The system names no folder for application data; "
                                    "Kestrova cannot keep your lists.");
        return report;
    }
    if (QString problem = createDataFolder(folder); !problem.isEmpty()) {
        report.problems << problem;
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
                // Empty contents give an empty file; a failure adds the writer's message to
                // problems, and the loop goes on with the other files.
                if (FileResult made = writeFileAtomically(path, {}); !made)
                    report.problems << made.message;
            }
        }
    }
    return report;
}

} // namespace kestrova

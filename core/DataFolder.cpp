#include "DataFolder.h"

#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString AppFolder()
{
    return QCoreApplication::applicationDirPath();
}

DataFolderReport PrepareDataFolder()
{
    DataFolderReport report;
    const QString folder = DataFolder();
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

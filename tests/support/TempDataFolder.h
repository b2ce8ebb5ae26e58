#pragma once

// A temporary data folder for the headless tests of a console's files: "<temp>/Kestrova/",
// made at once and removed with the object.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

struct TempDataFolder
{
    QTemporaryDir home;
    QString path = home.path() + QStringLiteral("/Kestrova/");
    TempDataFolder() { QDir().mkpath(path); }
    QString file(const QString& name) const { return path + name; }
};

} // namespace testsupport

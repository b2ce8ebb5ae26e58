#include "core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kestrova {

QString AppFolder()
{
    // Built from source the data sits beside the program; installed it is in its own
    // read-only folder (bin/../share/kestrova).
    const QString program = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(program + QStringLiteral("/catalogue")))
        return program;
    const QString installed =
        QDir::cleanPath(program + u'/' + QStringLiteral(KESTROVA_DATA_FROM_BIN));
    return QFileInfo::exists(installed + QStringLiteral("/catalogue")) ? installed : program;
}

} // namespace kestrova

#pragma once

// Tables that run a test once on each console page.

#include "core/ConsoleProfile.h"

#include <QTest>

Q_DECLARE_METATYPE(kestrova::ConsoleId)

namespace testsupport {

// One row per console, named by its key, in the column "id".
inline void addConsoleRows()
{
    QTest::addColumn<kestrova::ConsoleId>("id");
    for (kestrova::ConsoleId id : kestrova::AllConsoles)
        QTest::newRow(qPrintable(kestrova::consoleKey(id))) << id;
}

} // namespace testsupport

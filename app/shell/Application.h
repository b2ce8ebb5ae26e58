#pragma once

#include <QIcon>

namespace kestrova {

// Process-wide set-up shared by the program and its GUI tests; call before QApplication.
void prepareProcess();

// Set-up that needs the QApplication: fonts and the application's names.
void prepareApplication();

// The program's icon for its windows, read once for all of them.
QIcon windowIconOnce();

} // namespace kestrova

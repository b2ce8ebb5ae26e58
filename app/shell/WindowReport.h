#pragma once

#include <QString>

namespace kestrova {

class MainWindow;

// Writes what the shown window shows, for scripts and bug reports (--report-window FILE):
// its title, each page's total, where the program found its read-only data, how many
// catalogue rows each page read, the screen's scale and where the key controls are drawn,
// in the screen's pixels within the window's client area. Nothing is written when the file
// cannot be opened.
void writeWindowReport(const MainWindow& window, const QString& path);

} // namespace kestrova

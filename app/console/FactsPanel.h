#pragma once

#include "core/ConsoleProfile.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace kestrova {

// The "Fun Facts" tab of a console page: the two facts, the console's photo and the two
// hidden boxes the live count works from. The panel keeps pointers to the tab's controls.
class FactsPanel
{
public:
    // Adds the tab to the view panel.
    FactsPanel(QTabWidget* tabView, ConsoleId id);

    // The launch date and the second fact of the console.
    void showFacts(const ConsoleProfile& profile);

    void resetToStart();

    QLabel* lblFact1 = nullptr;
    QLabel* lblFact2 = nullptr;
    QLabel* imgConsolePhoto = nullptr;
    QLineEdit* txtLaunchDate = nullptr;
    QLineEdit* txtNow = nullptr;
};

} // namespace kestrova

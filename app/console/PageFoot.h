#pragma once

#include "core/ConsoleProfile.h"

class QProgressBar;
class QPushButton;
class QWidget;

namespace kestrova {

// Along the bottom of a console page: Print, Save To Phone / PC and the thin feedback bar.
// The controls belong to the page; the foot keeps pointers to them.
class PageFoot
{
public:
    PageFoot(QWidget* page, ConsoleId id);

    void resetToStart();

    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QProgressBar* prgFeedback = nullptr;
};

} // namespace kestrova

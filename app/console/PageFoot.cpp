/*
 * Builds the page's Print and Save To Phone / PC buttons and its feedback bar, and relays the
 * button clicks as the foot's own signals. hideFeedback hides the bar, and resetToStart shows it
 * again, empty.
 */
#include "app/console/PageFoot.h"

#include "app/look/PanelParts.h"

#include <QProgressBar>
#include <QPushButton>

namespace kestrova {

PageFoot::PageFoot(QWidget* page, ConsoleId id)
{
    cmdPrint = makeButton(page, "cmdPrint", tr("Print"), ControlGrey, id);
    cmdSave = makeButton(page, "cmdSave", tr("Save To Phone / PC"), ControlGrey, id);

    prgFeedback = makeControl<QProgressBar>(page, "prgFeedback", id);
    // The bar runs from empty at 0 to full at 100, and starts empty with no percentage text.
    prgFeedback->setRange(0, 100);
    prgFeedback->setValue(0);
    prgFeedback->setTextVisible(false);

    QObject::connect(cmdSave, &QPushButton::clicked, this, &PageFoot::exportRequested);
    QObject::connect(cmdPrint, &QPushButton::clicked, this, &PageFoot::printRequested);
}

void PageFoot::hideFeedback()
{
    prgFeedback->hide();
}

void PageFoot::resetToStart()
{
    prgFeedback->setValue(0);
    prgFeedback->show();
}

} // namespace kestrova

#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>

class QProgressBar;
class QPushButton;
class QWidget;

namespace kestrova {

// Along the bottom of a console page: Print, Save To Phone / PC and the thin feedback bar.
// The controls belong to the page; the foot keeps pointers to them.
class PageFoot : public QObject
{
    Q_OBJECT
public:
    PageFoot(QWidget* page, ConsoleId id);

    void resetToStart();

    // The bar the feedback run fills on this page.
    QProgressBar* feedbackBar() const { return prgFeedback; }
    // The bar out of sight until the next load (an add refused before it ran).
    void hideFeedback();

Q_SIGNALS:
    // "Save To Phone / PC" and "Print" were pressed.
    void exportRequested();
    void printRequested();

public:
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QProgressBar* prgFeedback = nullptr;
};

} // namespace kestrova

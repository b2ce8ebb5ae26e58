#pragma once

#include "core/ConsoleProfile.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace kestrova {

// The lower left of a console page, the tabEdit panel: the hand-editing help on its first
// tab, and on "Resources" the web links, Create Backup and Restore Backup. The panel keeps
// pointers to the controls, which belong to the panel's tabs.
class ResourcesPanel
{
public:
    ResourcesPanel(QWidget* page, ConsoleId id);

    void resetToStart();

    QTabWidget* tabEdit = nullptr;
    QTextEdit* txtCusEdit = nullptr;
    QLabel* lblPriceGuide = nullptr;
    QLabel* lblForumLink = nullptr;
    QLabel* lblHomeLink = nullptr;
    QLabel* lblDownloadOther = nullptr;
    QLabel* lblReviewLink = nullptr;
    QPushButton* cmdCreateBackup = nullptr;
    QPushButton* chkRestore = nullptr;
};

} // namespace kestrova

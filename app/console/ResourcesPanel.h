#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace kestrova {

// The lower left of a console page, the tabEdit panel: the hand-editing help on its first
// tab, and on "Resources" the web links, Create Backup and Restore Backup. The panel keeps
// pointers to the controls, which belong to the panel's tabs.
class ResourcesPanel : public QObject
{
    Q_OBJECT
public:
    ResourcesPanel(QWidget* page, ConsoleId id);

    void resetToStart();

    // The button while the user is asked whether to go on ("Caution!!" in red), or at rest.
    void showBackupCaution(bool caution);
    // The toggle likewise; it is never left pressed.
    void showRestoreCaution(bool caution);

Q_SIGNALS:
    void backupRequested();
    void restoreRequested();
    void importRequested();
    void coverDownloadRequested();

public:
    QTabWidget* tabEdit = nullptr;
    QTextEdit* txtCusEdit = nullptr;
    QLabel* lblPriceGuide = nullptr;
    QLabel* lblForumLink = nullptr;
    QLabel* lblHomeLink = nullptr;
    QLabel* lblDownloadOther = nullptr;
    QLabel* lblReviewLink = nullptr;
    QPushButton* cmdCreateBackup = nullptr;
    QPushButton* chkRestore = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdDownloadCovers = nullptr;
};

} // namespace kestrova

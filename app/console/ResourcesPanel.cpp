#include "app/console/ResourcesPanel.h"

#include "app/look/ButtonLook.h"
#include "app/look/FixedTexts.h"
#include "app/look/PanelParts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace kestrova {

ResourcesPanel::ResourcesPanel(QWidget* page, ConsoleId id)
{
    tabEdit = makePanelTabs(page, "tabEdit", PanelTabFont, id);
    QWidget* custom = addPanelPage(tabEdit, QStringLiteral("tabEditCustom"),
                                   QStringLiteral("Custom Edit - Add, Remove, Customize!"));
    QWidget* resources =
        addPanelPage(tabEdit, QStringLiteral("tabEditResources"), QStringLiteral("Resources"));

    txtCusEdit = makeHelpText(custom, "txtCusEdit", fixed::CustomEditHelp, id);
    txtCusEdit->setAccessibleName(tabEdit->tabText(0));

    lblPriceGuide =
        makeLinkLabel(resources, "lblPriceGuide", ProfileOf(id).priceGuideLink.caption, id);
    lblForumLink = makeLinkLabel(resources, "lblForumLink", fixed::ForumLinkCaption.toString(), id);
    lblHomeLink = makeLinkLabel(resources, "lblHomeLink", fixed::HomeLinkCaption.toString(), id);
    lblDownloadOther =
        makeLinkLabel(resources, "lblDownloadOther", fixed::DownloadOtherCaption.toString(), id);
    lblReviewLink = makeLinkLabel(resources, "lblReviewLink", fixed::reviewLinkCaption(), id);

    cmdCreateBackup = makeButton(resources, "cmdCreateBackup", QStringLiteral("Create Backup!"),
                                 std::nullopt, id);
    chkRestore =
        makeButton(resources, "chkRestore", QStringLiteral("Restore Backup!"), std::nullopt, id);
    chkRestore->setCheckable(true);
    cmdImport =
        makeButton(resources, "cmdImport", QStringLiteral("Import\u2026"), std::nullopt, id);
    cmdImport->setToolTip(QStringLiteral("Add the games of a spreadsheet's CSV file to this list"));
    cmdDownloadCovers = makeButton(resources, "cmdDownloadCovers",
                                   QStringLiteral("Download Covers\u2026"), std::nullopt, id);
    cmdDownloadCovers->setToolTip(
        QStringLiteral("Box art for your games from the public libretro thumbnail set"));

    tabEdit->setCurrentIndex(0);

    QObject::connect(cmdCreateBackup, &QPushButton::clicked, this,
                     &ResourcesPanel::backupRequested);
    QObject::connect(cmdImport, &QPushButton::clicked, this, &ResourcesPanel::importRequested);
    QObject::connect(cmdDownloadCovers, &QPushButton::clicked, this,
                     &ResourcesPanel::coverDownloadRequested);
    // The toggle acts on a click that leaves it pressed; the page releases it at once.
    QObject::connect(chkRestore, &QPushButton::clicked, this, [this](bool pressed) {
        if (pressed) {
            chkRestore->setChecked(false);
            Q_EMIT restoreRequested();
        }
    });
}

void ResourcesPanel::showBackupCaution(bool caution)
{
    if (caution)
        setButtonLook(cmdCreateBackup, QStringLiteral("Caution!!"), CautionRed);
    else
        setButtonLook(cmdCreateBackup, QStringLiteral("Create Backup"), std::nullopt);
}

void ResourcesPanel::showRestoreCaution(bool caution)
{
    if (caution) {
        // At rest the toggle is never pressed.
        chkRestore->setChecked(false);
        setButtonLook(chkRestore, QStringLiteral("Caution!!"), CautionRed);
    } else {
        setButtonLook(chkRestore, QStringLiteral("Restore Backup"), std::nullopt);
    }
}

void ResourcesPanel::resetToStart()
{
    chkRestore->setChecked(false);
    // A rebuilt window starts as a new one does, on the help for hand edits.
    tabEdit->setCurrentIndex(0);
    setButtonLook(cmdCreateBackup, QStringLiteral("Create Backup!"), std::nullopt);
    setButtonLook(chkRestore, QStringLiteral("Restore Backup!"), std::nullopt);
}

} // namespace kestrova

/*
 * Builds the tabEdit panel on a console page: the hand-edit help on its first tab and, on
 * Resources, the link labels and the backup, restore, import and cover buttons, whose clicks it
 * relays as its own signals. The caution methods swap a backup button's caption and colour while
 * the user is asked whether to go on. resetToStart brings back the first tab and the captions a
 * new window starts with.
 */
#include "app/console/ResourcesPanel.h"

#include "app/look/ButtonLook.h"
#include "app/look/FixedTexts.h"
#include "app/look/PanelParts.h"
#include "app/look/ShownFixedTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace kestrova {

ResourcesPanel::ResourcesPanel(QWidget* page, ConsoleId id)
{
    tabEdit = makePanelTabs(page, "tabEdit", PanelTabFont, id);
    QWidget* custom = addPanelPage(tabEdit, QStringLiteral("tabEditCustom"),
                                   tr("Custom Edit - Add, Remove, Customize!"));
    // Tab 0 is the custom-edit help and tab 1 Resources; the help's accessible name and every
    // setCurrentIndex(0) rely on that order.
    QWidget* resources = addPanelPage(tabEdit, QStringLiteral("tabEditResources"), tr("Resources"));

    txtCusEdit = makeHelpText(custom, "txtCusEdit", fixed::shownText(fixed::CustomEditHelp), id);
    // A screen reader names the help after the first tab's caption, translated or not.
    txtCusEdit->setAccessibleName(tabEdit->tabText(0));

    // Only the joining words are translated; the console and site names in the profile's caption
    // pass through unchanged, and a caption without those words shows as it stands.
    lblPriceGuide = makeLinkLabel(
        resources, "lblPriceGuide",
        // "•  Xbox - Price guide from SITE ": the words between the names.
        QString(ProfileOf(id).priceGuideLink.caption)
            .replace(QStringLiteral(" - Price guide from "), tr(" - Price guide from ")),
        id);
    lblForumLink =
        makeLinkLabel(resources, "lblForumLink", fixed::shownText(fixed::ForumLinkCaption), id);
    lblHomeLink =
        makeLinkLabel(resources, "lblHomeLink", fixed::shownText(fixed::HomeLinkCaption), id);
    lblDownloadOther = makeLinkLabel(resources, "lblDownloadOther",
                                     fixed::shownText(fixed::DownloadOtherCaption), id);
    lblReviewLink = makeLinkLabel(resources, "lblReviewLink", fixed::shownReviewLinkCaption(), id);

    cmdCreateBackup =
        makeButton(resources, "cmdCreateBackup", tr("Create Backup!"), std::nullopt, id);
    chkRestore = makeButton(resources, "chkRestore", tr("Restore Backup!"), std::nullopt, id);
    // Checkable so a click reports whether it pressed the toggle; the handler below releases it at
    // once.
    chkRestore->setCheckable(true);
    cmdImport = makeButton(resources, "cmdImport", tr("Import\u2026"), std::nullopt, id);
    cmdImport->setToolTip(tr("Add the games of a spreadsheet's CSV file to this list"));
    cmdDownloadCovers =
        makeButton(resources, "cmdDownloadCovers", tr("Download Covers\u2026"), std::nullopt, id);
    cmdDownloadCovers->setToolTip(
        tr("Box art for your games from the public libretro thumbnail set"));

    tabEdit->setCurrentIndex(0);

    QObject::connect(cmdCreateBackup, &QPushButton::clicked, this,
                     &ResourcesPanel::backupRequested);
    QObject::connect(cmdImport, &QPushButton::clicked, this, &ResourcesPanel::importRequested);
    QObject::connect(cmdDownloadCovers, &QPushButton::clicked, this,
                     &ResourcesPanel::coverDownloadRequested);
    // The toggle acts on a click that leaves it pressed; the page releases it at once.
    QObject::connect(chkRestore, &QPushButton::clicked, this, [this](bool pressed) {
        // A click on the released toggle arrives with pressed true. It is released before the
        // signal, so any slot that looks sees it up; a click that finds it pressed only releases
        // it and emits nothing.
        if (pressed) {
            chkRestore->setChecked(false);
            Q_EMIT restoreRequested();
        }
    });
}

void ResourcesPanel::showBackupCaution(bool caution)
{
    if (caution)
        setButtonLook(cmdCreateBackup, tr("Caution!!"), CautionRed);
    else
        setButtonLook(cmdCreateBackup, tr("Create Backup"), std::nullopt);
}

void ResourcesPanel::showRestoreCaution(bool caution)
{
    if (caution) {
        // At rest the toggle is never pressed.
        chkRestore->setChecked(false);
        setButtonLook(chkRestore, tr("Caution!!"), CautionRed);
    } else {
        setButtonLook(chkRestore, tr("Restore Backup"), std::nullopt);
    }
}

void ResourcesPanel::resetToStart()
{
    chkRestore->setChecked(false);
    // A rebuilt window starts as a new one does, on the help for hand edits.
    tabEdit->setCurrentIndex(0);
    setButtonLook(cmdCreateBackup, tr("Create Backup!"), std::nullopt);
    setButtonLook(chkRestore, tr("Restore Backup!"), std::nullopt);
}

} // namespace kestrova

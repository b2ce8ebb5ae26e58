/*
 * Builds the "Fun Facts" tab of a console page and fills it from a console profile. The
 * constructor adds the tab page, creates its labels, the console's photo and two hidden line
 * edits, and keeps pointers to them; showFacts writes the launch date and the second fact, and
 * resetToStart clears them along with txtNow.
 */
#include "app/console/FactsPanel.h"

#include "core/ShownProfileText.h"

#include "app/look/PanelParts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace kestrova {

FactsPanel::FactsPanel(QTabWidget* tabView, ConsoleId id)
{
    QWidget* facts = addPanelPage(tabView, QStringLiteral("tabViewFacts"),
                                  QCoreApplication::translate("kestrova::FactsPanel", "Fun Facts"));

    // Plain text, so a fact is shown literally and never read as markup.
    lblFact1 = makeControl<QLabel>(facts, "lblFact1", id);
    lblFact1->setTextFormat(Qt::PlainText);
    lblFact2 = makeControl<QLabel>(facts, "lblFact2", id);
    lblFact2->setTextFormat(Qt::PlainText);

    imgConsolePhoto = makePicture(facts, "imgConsolePhoto",
                                  u":/ui/photo-" + consoleKey(id) + u".png", Qt::AlignCenter, id);
    // The photo carries the console's caption as its accessible name.
    imgConsolePhoto->setAccessibleName(ProfileOf(id).pageCaption);

    txtLaunchDate = makeControl<QLineEdit>(facts, "txtLaunchDate", id);
    // These boxes only hold values for other code and are never shown.
    txtLaunchDate->hide();
    txtNow = makeControl<QLineEdit>(facts, "txtNow", id);
    txtNow->hide();
}

void FactsPanel::showFacts(const ConsoleProfile& profile)
{
    txtLaunchDate->setText(profile.launchDateTime);
    lblFact2->setText(shownProfileText(profile.secondFact));
    // Resizes the label to fit the new fact.
    lblFact2->adjustSize();
}

void FactsPanel::resetToStart()
{
    txtLaunchDate->clear();
    txtNow->clear();
    lblFact2->clear();
}

} // namespace kestrova

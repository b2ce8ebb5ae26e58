#include "ConsolePage.h"

#include "TextCodec.h"
#include "TextFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace kestrova {

ConsolePage::ConsolePage(ConsoleId id, QWidget* parent)
    : QWidget(parent)
    , m_id(id)
{
    setObjectName(QStringLiteral("page_") + ConsoleKey(id));
    buildControls();
}

void ConsolePage::setUpFacts()
{
    txtLaunchDate->setText(profile().launchDateTime);
    lblFact2->setText(profile().secondFact);
    lblFact2->adjustSize();
}

QString ConsolePage::loadGamesViewFromFile()
{
    // Shown in file order, as plain text; the sorted list is read separately.
    TextResult read = ReadWholeText(ListFilePath(m_id));
    rtbGames->setPlainText(textcodec::toViewText(read.text));
    return read.status || read.status.isMissing() ? QString() : read.status.message;
}

QString ConsolePage::loadCollectionList()
{
    FileResult loaded = LoadCollectionList(m_id, lstCollection);
    return loaded || loaded.isMissing() ? QString() : loaded.message;
}

void ConsolePage::updateGameTotal()
{
    txtTotal->setText(GameTotalText(lstCollection.count()));
}

} // namespace kestrova

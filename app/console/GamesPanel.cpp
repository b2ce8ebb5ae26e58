#include "app/console/GamesPanel.h"

#include "app/console/CollectionViewColouring.h"
#include "app/desktop/Accessibility.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "core/CollectionList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace kestrova {

GamesPanel::GamesPanel(QTabWidget* tabView, ConsoleId id)
{
    QWidget* games =
        addPanelPage(tabView, QStringLiteral("tabViewGames"), QStringLiteral("Your Games"));

    rtbGames = makeControl<QTextEdit>(games, "rtbGames", id);
    rtbGames->setAcceptRichText(false);
    rtbGames->setUndoRedoEnabled(true);
    rtbGames->setLineWrapMode(QTextEdit::WidgetWidth);

    txtTotal = makeControl<QLineEdit>(games, "txtTotal", id);
    txtTotal->setReadOnly(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);
    txtTotal->setAlignment(Qt::AlignCenter);
    txtTotal->setFont(fontOf(ReadoutFont));
    setRoleColour(txtTotal, QPalette::Base, colourOf(ControlGrey));
    setRoleColour(txtTotal, QPalette::Text, colourOf(CaptionGreen));

    cmdSaveChanges =
        makeButton(games, "cmdSaveChanges", QStringLiteral("Save Changes"), std::nullopt, id);

    rtbGames->setAccessibleName(QStringLiteral("Your Games"));
    txtTotal->setAccessibleName(QStringLiteral("Total"));
    leaveWithEscape(rtbGames, cmdSaveChanges);
    saveWithCtrlS(games, cmdSaveChanges);
}

QString GamesPanel::viewText() const
{
    return editorText(rtbGames->document());
}

void GamesPanel::showPlainText(const QString& text)
{
    rtbGames->setPlainText(text);
    m_shownText = viewText();
}

void GamesPanel::showList(const QString& text)
{
    SetColouredText(rtbGames, text);
    m_shownText = viewText();
}

bool GamesPanel::hasUnsavedText() const
{
    return viewText() != m_shownText;
}

void GamesPanel::colour()
{
    ColourCollectionView(rtbGames);
}

void GamesPanel::showTotal(qsizetype count)
{
    txtTotal->setText(GameTotalText(count));
}

void GamesPanel::resetToStart()
{
    rtbGames->clear();
    txtTotal->clear();
    m_shownText.clear();
}

} // namespace kestrova

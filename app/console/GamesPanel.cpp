#include "app/console/GamesPanel.h"

#include "app/console/CollectionViewColouring.h"
#include "app/console/FindBar.h"
#include "app/desktop/Accessibility.h"
#include "app/look/ButtonLook.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "core/CollectionList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace kestrova {

namespace {

const QString SaveCaption = QStringLiteral("Save Changes");

} // namespace

GamesPanel::GamesPanel(QTabWidget* tabView, ConsoleId id)
    : m_tabs(tabView),
      m_tab(addPanelPage(tabView, QStringLiteral("tabViewGames"), QStringLiteral("Your Games")))
{
    QWidget* games = m_tab;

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

    cmdSaveChanges = makeButton(games, "cmdSaveChanges", SaveCaption, std::nullopt, id);
    QObject::connect(cmdSaveChanges, &QPushButton::clicked, this,
                     [this] { Q_EMIT saveRequested(viewText()); });

    rtbGames->setAccessibleName(QStringLiteral("Your Games"));
    txtTotal->setAccessibleName(QStringLiteral("Total"));
    m_find = new FindBar(rtbGames);
    typeBulletWithAlt7(rtbGames);
    leaveWithEscape(rtbGames, cmdSaveChanges);
    saveWithCtrlS(games, cmdSaveChanges);
}

QString GamesPanel::viewText() const
{
    return editorText(rtbGames->document());
}

void GamesPanel::showPlainText(const QString& text)
{
    showText(rtbGames, text);
    m_shownText = viewText();
}

void GamesPanel::showList(const QString& text)
{
    const ShownText shownText = shown::shownForm(text);
    SetColouredText(rtbGames, shownText.text);
    keepAside(rtbGames->document(), shownText.kept);
    m_shownText = viewText();
}

void GamesPanel::showListKeepingPlace(const QString& text)
{
    QScrollBar* scroll = rtbGames->verticalScrollBar();
    const int at = scroll->value();
    showList(text);
    scroll->setValue(at);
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

void GamesPanel::showSaved(bool saved)
{
    if (saved)
        SetButtonLook(cmdSaveChanges, QStringLiteral("Saved!!"), FeedbackGreen);
    else
        SetButtonLook(cmdSaveChanges, SaveCaption, std::nullopt);
}

QString GamesPanel::caption() const
{
    return m_tabs->tabText(m_tabs->indexOf(m_tab->parentWidget()));
}

void GamesPanel::resetToStart()
{
    m_find->reset();
    rtbGames->clear();
    txtTotal->clear();
    m_shownText.clear();
}

} // namespace kestrova

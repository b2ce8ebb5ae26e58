#include "app/console/GamesPanel.h"

#include "app/console/CollectionViewColouring.h"
#include "app/console/FindBar.h"
#include "app/desktop/Accessibility.h"
#include "app/look/ButtonLook.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "core/CollectionList.h"
#include "core/FileStamp.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kestrova {

namespace {

QString saveCaption()
{
    return GamesPanel::tr("Save Changes");
}

// What the view showed is kept as a fingerprint, not as a second copy of a list that may run
// to megabytes: the view's own text is the one copy.
QByteArray fingerprintOf(const QString& text)
{
    return contentHash(QByteArrayView(reinterpret_cast<const char*>(text.constData()),
                                      text.size() * qsizetype(sizeof(QChar))));
}

} // namespace

GamesPanel::GamesPanel(QTabWidget* tabView, ConsoleId id)
    : m_tabs(tabView),
      m_tab(addPanelPage(tabView, QStringLiteral("tabViewGames"), tr("Your Games"))),
      m_shownFingerprint(fingerprintOf(QString()))
{
    QWidget* games = m_tab;

    rtbGames = makeControl<QTextEdit>(games, "rtbGames", id);
    rtbGames->setAcceptRichText(false);
    rtbGames->setUndoRedoEnabled(true);
    rtbGames->setLineWrapMode(QTextEdit::WidgetWidth);
    prepareCollectionView(rtbGames);

    txtTotal = makeControl<QLineEdit>(games, "txtTotal", id);
    txtTotal->setReadOnly(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);
    txtTotal->setAlignment(Qt::AlignCenter);
    txtTotal->setFont(fontOf(ReadoutFont));
    setRoleColour(txtTotal, QPalette::Base, colourOf(ControlGrey));
    setRoleColour(txtTotal, QPalette::Text, colourOf(CaptionGreen));

    cmdSaveChanges = makeButton(games, "cmdSaveChanges", saveCaption(), std::nullopt, id);
    QObject::connect(cmdSaveChanges, &QPushButton::clicked, this,
                     [this] { Q_EMIT saveRequested(viewText()); });

    rtbGames->setAccessibleName(tr("Your Games"));
    txtTotal->setAccessibleName(tr("Total"));
    rtbGames->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(rtbGames, &QTextEdit::customContextMenuRequested, this,
                     &GamesPanel::showContextMenu);
    m_find = new FindBar(rtbGames);
    typeBulletWithAlt7(rtbGames);
    leaveWithEscape(rtbGames, cmdSaveChanges);
    saveWithCtrlS(games, cmdSaveChanges);
}

void GamesPanel::showContextMenu(const QPoint& at)
{
    QMenu* menu = rtbGames->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("mnuGames"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The line as the view holds it (what a save would write), not as it is drawn.
    const int lineNumber = rtbGames->cursorForPosition(at).blockNumber();
    const QString line = viewText().split(u'\n').value(lineNumber);
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("Remove From Collection"));
    remove->setObjectName(QStringLiteral("mnuRemoveFromCollection"));
    remove->setEnabled(!line.trimmed().isEmpty());
    QObject::connect(remove, &QAction::triggered, this,
                     [this, line] { Q_EMIT removeRequested(line); });
    menu->popup(rtbGames->viewport()->mapToGlobal(at));
}

bool GamesPanel::selectLine(const QString& line)
{
    const qsizetype at = viewText().split(u'\n').indexOf(line);
    if (at < 0)
        return false;
    m_tabs->setCurrentIndex(m_tabs->indexOf(m_tab->parentWidget()));
    QTextCursor cursor(rtbGames->document()->findBlockByNumber(int(at)));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    rtbGames->setTextCursor(cursor);
    rtbGames->ensureCursorVisible();
    rtbGames->setFocus(Qt::OtherFocusReason);
    return true;
}

QString GamesPanel::viewText() const
{
    return editorText(rtbGames->document());
}

void GamesPanel::showPlainText(const QString& text)
{
    showText(rtbGames, text);
    m_shownFingerprint = fingerprintOf(viewText());
}

void GamesPanel::showList(const QString& text)
{
    const ShownText shownText = shown::shownForm(text);
    setColouredText(rtbGames, shownText.text);
    keepAside(rtbGames->document(), shownText.kept);
    m_shownFingerprint = fingerprintOf(viewText());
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
    return fingerprintOf(viewText()) != m_shownFingerprint;
}

void GamesPanel::colour()
{
    ColourCollectionView(rtbGames);
}

void GamesPanel::showTotal(qsizetype count)
{
    txtTotal->setText(gameTotalText(count));
}

void GamesPanel::showSaved(bool saved)
{
    if (saved)
        setButtonLook(cmdSaveChanges, tr("Saved!!"), FeedbackGreen);
    else
        setButtonLook(cmdSaveChanges, saveCaption(), std::nullopt);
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
    m_shownFingerprint = fingerprintOf(QString());
}

} // namespace kestrova

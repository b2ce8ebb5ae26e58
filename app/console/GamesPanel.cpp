#include "app/console/GamesPanel.h"

#include "app/console/CollectionViewColouring.h"
#include "app/console/FindBar.h"
#include "app/desktop/Accessibility.h"
#include "app/look/ButtonLook.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "core/CollectionList.h"
#include "core/ShownText.h"
#include "core/TextCodec.h"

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
// to hundreds of megabytes: the view's own text is the one copy.
QByteArray fingerprintOf(const QTextDocument* document)
{
    return editorTextFingerprint(document);
}

// Fills the view with the file's text a piece at a time, as showText() shows it whole: no
// copy of the whole text is made.
void fillWithFile(QTextEdit* view, const QByteArray& fileBytes)
{
    view->clear();
    QTextDocument* document = view->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QList<KeptAside> kept;
    qsizetype shownSoFar = 0;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    textcodec::forEachViewPiece(fileBytes, [&](QString&& piece) {
        ShownText shownText = shown::shownForm(piece);
        for (KeptAside& k : shownText.kept) {
            k.position += shownSoFar;
            kept.append(std::move(k));
        }
        shownSoFar += shownText.text.size();
        cursor.insertText(shownText.text, QTextCharFormat());
    });
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    keepAside(document, kept);
    view->setTextCursor(QTextCursor(document));
}

} // namespace

GamesPanel::GamesPanel(QTabWidget* tabView, ConsoleId id)
    : m_tabs(tabView),
      m_tab(addPanelPage(tabView, QStringLiteral("tabViewGames"), tr("Your Games")))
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
    QObject::connect(rtbGames->document(), &QTextDocument::contentsChange, this,
                     [this] { m_changedSinceShown = true; });
    shown();
}

namespace {

// The line of the view as a save would write it.
QString lineAsSaved(const QTextDocument* document, int number)
{
    if (holdsKeptAside(document))
        return editorText(document).split(u'\n').value(number);
    QString text = document->findBlockByNumber(number).text();
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

void GamesPanel::showContextMenu(const QPoint& at)
{
    QMenu* menu = rtbGames->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("mnuGames"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The line as the view holds it (what a save would write), not as it is drawn.
    const int lineNumber = rtbGames->cursorForPosition(at).blockNumber();
    const QString line = lineAsSaved(rtbGames->document(), lineNumber);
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
    // The first line of the view that is the line, as a save would write it.
    const QTextDocument* document = rtbGames->document();
    qsizetype at = -1;
    if (holdsKeptAside(document)) {
        at = viewText().split(u'\n').indexOf(line);
    } else {
        int number = 0;
        for (QTextBlock block = document->begin(); block.isValid();
             block = block.next(), ++number) {
            if (block.length() - 1 == line.size() && lineAsSaved(document, number) == line) {
                at = number;
                break;
            }
        }
    }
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
    shown();
}

void GamesPanel::showPlainFile(const QByteArray& fileBytes)
{
    fillWithFile(rtbGames, fileBytes);
    shown();
}

void GamesPanel::showList(const QString& text)
{
    const ShownText shownText = shown::shownForm(text);
    setColouredText(rtbGames, shownText.text);
    keepAside(rtbGames->document(), shownText.kept);
    shown();
}

void GamesPanel::showListFile(const QByteArray& fileBytes)
{
    fillWithFile(rtbGames, fileBytes);
    ColourCollectionView(rtbGames);
    shown();
}

void GamesPanel::showListFileKeepingPlace(const QByteArray& fileBytes)
{
    QScrollBar* scroll = rtbGames->verticalScrollBar();
    const int at = scroll->value();
    showListFile(fileBytes);
    scroll->setValue(at);
}

bool GamesPanel::takeInsertedLine(qsizetype number, const QString& line, qsizetype lineCount)
{
    QTextDocument* document = rtbGames->document();
    // The view holds the file's lines and the empty line after the last line break.
    if (hasUnsavedText() || document->blockCount() != lineCount || number < 0 ||
        number >= lineCount || !shown::shownForm(line).kept.isEmpty() || line.contains(u'\n'))
        return false;
    // Not an edit to take back: the history goes, as it does when the text is loaded.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document->findBlockByNumber(int(number)));
    cursor.insertText(line + u'\n', QTextCharFormat());
    document->setUndoRedoEnabled(undo);
    colourLine(rtbGames, int(number));
    rtbGames->setTextCursor(QTextCursor(document));
    rtbGames->verticalScrollBar()->setValue(rtbGames->verticalScrollBar()->minimum());
    shown();
    return true;
}

void GamesPanel::shown()
{
    QTextDocument* document = rtbGames->document();
    document->setModified(false);
    m_shownFingerprint = fingerprintOf(document);
    m_changedSinceShown = false;
}

bool GamesPanel::hasUnsavedText() const
{
    // Only a text that changed since it was shown is looked at; an edit undone, or typed and
    // deleted again, leaves the text as shown.
    return m_changedSinceShown && fingerprintOf(rtbGames->document()) != m_shownFingerprint;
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
    shown();
}

} // namespace kestrova

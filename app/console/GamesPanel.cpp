#include "app/console/GamesPanel.h"

#include "app/console/CollectionViewColouring.h"
#include "app/console/FindBar.h"
#include "app/console/ListViewLayout.h"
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

// Fills the view with the file's text a piece at a time, as showText() shows it whole: no
// copy of the whole text is made, and nothing is laid out until it is all in. The colours of
// the text are found on the way.
void fillWithFile(QTextEdit* view, const QByteArray& fileBytes, ColourCollector& colours)
{
    view->clear();
    QTextDocument* document = view->document();
    ListViewLayout* layout = ListViewLayout::install(view);
    layout->hold();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QList<KeptAside> kept;
    qsizetype shownSoFar = 0;
    QTextCursor cursor(document);
    textcodec::forEachViewPiece(fileBytes, [&](QString&& piece) {
        ShownText shownText = shown::shownForm(piece);
        for (KeptAside& k : shownText.kept) {
            k.position += shownSoFar;
            kept.append(std::move(k));
        }
        cursor.insertText(shownText.text, QTextCharFormat());
        colours.add(shownText.text, shownSoFar);
        shownSoFar += shownText.text.size();
    });
    document->setUndoRedoEnabled(undo);
    layout->letGo();
    keepAside(document, kept);
    view->setTextCursor(QTextCursor(document));
}

// The document's text, read a line at a time.
class DocumentReader
{
public:
    explicit DocumentReader(const QTextDocument* document) : m_block(document->begin()) {}

    // The text not read yet, up to the end of the next line; empty at the end.
    QStringView next()
    {
        while (m_at == m_text.size()) {
            if (!m_block.isValid())
                return {};
            m_text = m_block.text();
            m_text.replace(QChar::LineSeparator, u'\n');
            m_block = m_block.next();
            if (m_block.isValid())
                m_text += u'\n';
            m_at = 0;
        }
        return QStringView(m_text).sliced(m_at);
    }
    void skip(qsizetype n) { m_at += n; }

private:
    QTextBlock m_block;
    QString m_text;
    qsizetype m_at = 0;
};

// Whether editorText(document) is the text of the file as a view shows it, compared a piece
// at a time.
bool documentShows(const QTextDocument* document, const QByteArray& fileBytes)
{
    if (holdsKeptAside(document))
        return editorText(document) == textcodec::toViewText(textcodec::decode(fileBytes));
    DocumentReader reader(document);
    bool same = true;
    textcodec::forEachViewPiece(fileBytes, [&](QString&& piece) {
        for (QStringView rest(piece); same && !rest.isEmpty();) {
            const QStringView line = reader.next();
            const qsizetype n = std::min(line.size(), rest.size());
            same = n > 0 && line.first(n) == rest.first(n);
            reader.skip(n);
            rest = rest.sliced(n);
        }
    });
    return same && reader.next().isEmpty();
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

GamesPanel::~GamesPanel() = default;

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

void GamesPanel::showPlainFile(const QByteArray& fileBytes)
{
    m_prepared = std::make_unique<ColourCollector>(rtbGames);
    fillWithFile(rtbGames, fileBytes, *m_prepared);
    shown();
}

void GamesPanel::showListFile(const QByteArray& fileBytes)
{
    m_prepared.reset();
    ColourCollector colours(rtbGames);
    fillWithFile(rtbGames, fileBytes, colours);
    colours.colour(rtbGames);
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
    if (m_changedSinceShown || document->blockCount() != lineCount || number < 0 ||
        number >= lineCount || !shown::shownForm(line).kept.isEmpty() || line.contains(u'\n'))
        return false;
    m_prepared.reset();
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
    rtbGames->document()->setModified(false);
    m_changedSinceShown = false;
}

bool GamesPanel::hasUnsavedText() const
{
    // Only a text that changed since it was shown is compared; an edit undone, or typed and
    // deleted again, leaves it as shown.
    return m_changedSinceShown &&
           !documentShows(rtbGames->document(), m_shownFile ? m_shownFile() : QByteArray());
}

void GamesPanel::colour()
{
    // The colours found while the file went in, when the text is still the file's.
    const std::unique_ptr<ColourCollector> prepared = std::move(m_prepared);
    if (prepared && !m_changedSinceShown)
        prepared->colour(rtbGames);
    else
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
    m_prepared.reset();
    rtbGames->clear();
    txtTotal->clear();
    shown();
}

} // namespace kestrova

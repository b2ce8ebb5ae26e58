#include "app/look/PanelParts.h"

#include "app/look/ButtonLook.h"
#include "app/look/FixedTexts.h"
#include "app/look/Twips.h"
#include "app/look/WhenShown.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace kestrova {

void placeControl(QWidget* control, ConsoleId id)
{
    // Placement reads the control's objectName, so every maker sets the name first; a name missing
    // from the table asserts in debug builds and leaves the control unplaced.
    placeByName(control, id);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        std::optional<Rgb> background, ConsoleId id)
{
    auto* button = makeControl<QPushButton>(parent, name, id);
    setButtonLook(button, caption, background);
    return button;
}

QLabel* makeLinkLabel(QWidget* parent, const char* name, const QString& caption, ConsoleId id)
{
    // Built with its caption instead of through makeControl: a place of 0 x 0 in the table, as for
    // the lbl...Link entries, only moves the label and calls adjustSize, which needs the text
    // already there.
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(false);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextFormat(Qt::PlainText);
    placeControl(label, id);
    return label;
}

QLabel* makePicture(QWidget* parent, const char* name, const QString& path, Qt::Alignment alignment,
                    ConsoleId id)
{
    auto* picture = makeControl<QLabel>(parent, name, id);
    // Runs after placing, because showPictureWhenShown takes the label's room from its current
    // contents rectangle; the picture itself is only read when the label first shows.
    showPictureWhenShown(picture, path, alignment);
    return picture;
}

QTextEdit* makeHelpText(QWidget* parent, const char* name, QStringView keptText, ConsoleId id)
{
    auto* text = makeControl<QTextEdit>(parent, name, id);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFocusPolicy(Qt::NoFocus);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->document()->setDocumentMargin(1);
    // The base colour is taken from the palette's button colour, so the borderless box matches the
    // button face behind it.
    setRoleColour(text, QPalette::Base, text->palette().color(QPalette::Button));
    text->setPlainText(fixed::widgetText(keptText));
    return text;
}

QTabWidget* makePanelTabs(QWidget* page, const char* name, const LayoutFont& captionFont,
                          ConsoleId id)
{
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->tabBar()->setFont(fontOf(captionFont));
    tabs->setElideMode(Qt::ElideNone);
    placeControl(tabs, id);
    return tabs;
}

QWidget* tabPageHolder(QTabWidget* tabs)
{
    // Looks for the stacked widget that QTabWidget makes for its pages, as a direct child; if none
    // is found, the tab control itself serves as the parent.
    auto* holder = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return holder ? static_cast<QWidget*>(holder) : tabs;
}

QWidget* addPanelPage(QTabWidget* panel, const QString& objectName, const QString& caption)
{
    // Made on the holder so that addTab takes it in where it is, without moving it, which would
    // restyle a finished page.
    auto* page = new QWidget(tabPageHolder(panel));
    page->setObjectName(objectName);
    panel->addTab(page, caption);
    // Callers get the origin panel, not the page: controls made on it are placed relative to the
    // tab control's top-left corner, caption row included.
    return tabOriginPanel(page);
}

namespace {

// What a stand-in or cut mark stands for, on its character's format.
constexpr int KeptProperty = QTextFormat::UserProperty + 0x4B;
// Set on a document that holds such characters.
const char* const HoldsKeptAside = "kestrovaHoldsKeptAside";

} // namespace

void keepAside(QTextDocument* document, const QList<KeptAside>& kept)
{
    document->setProperty(HoldsKeptAside, !kept.isEmpty());
    if (kept.isEmpty())
        return;
    // Marking the characters is part of showing the text, not an edit to take back.
    const bool undo = document->isUndoRedoEnabled();
    // The previous undo setting is saved here and restored after the loop.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (const KeptAside& k : kept) {
        cursor.setPosition(int(k.position));
        cursor.setPosition(int(k.position) + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(KeptProperty, k.original);
        // The first kept character's code as at least four upper-case hex digits: code 0x9 becomes
        // "0009", while 0x2028 stays "2028".
        const QString code =
            QString::number(k.original.at(0).unicode(), 16).toUpper().rightJustified(4, u'0');
        format.setToolTip(cursor.selectedText() == QChar(shown::CutMark)
                              ? QCoreApplication::translate(
                                    "kestrova::PanelParts",
                                    "The rest of this line (%L1 characters) is not shown; it is "
                                    "kept and saved as it is.")
                                    .arg(k.original.size())
                              : QCoreApplication::translate(
                                    "kestrova::PanelParts",
                                    "A character the view cannot show (U+%1); it is kept and "
                                    "saved as it is.")
                                    .arg(code));
        // Merged, so the property is added to the character's existing format instead of replacing
        // it.
        cursor.mergeCharFormat(format);
    }
    document->setUndoRedoEnabled(undo);
}

bool holdsKeptAside(const QTextDocument* document)
{
    return document->property(HoldsKeptAside).toBool();
}

QString editorText(const QTextDocument* document)
{
    // toRawText keeps characters such as no-break spaces unchanged; only the two separator kinds
    // are turned into LF.
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    // Without the flag there is nothing to give back, and the raw text is already the result.
    if (!document->property(HoldsKeptAside).toBool())
        return text;
    // The raw text has one character per document position, block breaks included.
    QList<KeptAside> kept;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant original = fragment.charFormat().property(KeptProperty);
            if (!original.isValid())
                continue;
            // Text typed beside a stand-in takes on its format; only the stand-ins count.
            const int end = fragment.position() + fragment.length();
            // Also bounded by the text's length, so a fragment that reaches past the raw text is
            // never indexed out of range.
            for (int p = fragment.position(); p < end && p < text.size(); ++p) {
                if (text[p] == QChar(shown::StandIn) || text[p] == QChar(shown::CutMark))
                    kept.append({p, original.toString()});
            }
        }
    }
    // Blocks and fragments are walked in document order, so kept reaches originalForm sorted by
    // position.
    return shown::originalForm(text, kept);
}

} // namespace kestrova

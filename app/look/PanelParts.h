#pragma once

// Small makers the console page's panels (and the other tabs, where they have the same
// kind of control) share, so that each kind of control is set up one way. Each maker names
// the control and puts it where the window's table of places (WindowGeometry.h) puts that
// name on the console's page.

#include "app/look/Look.h"
#include "core/ConsoleProfile.h"
#include "core/ShownText.h"

#include <QString>
#include <QStringView>

#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace kestrova {

// Places a control from the table by its objectName.
void placeControl(QWidget* control, ConsoleId id);

// A control of type W on the parent, named and placed.
template <class W> W* makeControl(QWidget* parent, const char* name, ConsoleId id)
{
    auto* control = new W(parent);
    control->setObjectName(QString::fromLatin1(name));
    placeControl(control, id);
    return control;
}

// A button in the graphical style: no colour is the system's button face.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        std::optional<Rgb> background, ConsoleId id);

// A caption that sizes itself to its text, with a see-through background and a hand
// cursor, for a web link.
QLabel* makeLinkLabel(QWidget* parent, const char* name, const QString& caption, ConsoleId id);

// A picture at its place; see showPicture for how it fits. It is read when it first shows.
QLabel* makePicture(QWidget* parent, const char* name, const QString& path, Qt::Alignment alignment,
                    ConsoleId id);

// A read-only help text without a border or scroll bars on the button face, as the help
// texts are shown.
QTextEdit* makeHelpText(QWidget* parent, const char* name, QStringView keptText, ConsoleId id);

// A panel of tabs with its captions in the given font, every caption shown whole.
QTabWidget* makePanelTabs(QWidget* page, const char* name, const LayoutFont& captionFont,
                          ConsoleId id);

// What an editor holds as the user left it, lines separated by LF: the raw text keeps what
// was typed or read (no-break spaces included), paragraph and line separators are the
// editor's line breaks, and every stand-in or cut mark that showText left is given back as
// what it stands for.
QString editorText(const QTextDocument* document);

// Whether showText left stand-ins or cut marks in the document (then editorText differs
// from its raw text).
bool holdsKeptAside(const QTextDocument* document);

// Shows the text (LF line breaks) in the editor as shown::shownForm has it: characters the
// editor would take as its own are shown as a stand-in and very long lines cut with a mark,
// each keeping what it stands for (a property of its character's format, which moves with
// it through edits and undo), so that editorText gives the text back whole.
template <class Editor> void showText(Editor* editor, const QString& text);
void keepAside(QTextDocument* document, const QList<KeptAside>& kept);

// A page of a panel, with the panel's origin for placing its controls.
QWidget* addPanelPage(QTabWidget* panel, const QString& objectName, const QString& caption);

// The widget a tab control keeps its pages in. A page made on it from the start is taken
// in by addTab or insertTab as it is; one made elsewhere is moved there, and moving a
// finished page restyles every control on it.
QWidget* tabPageHolder(QTabWidget* tabs);

template <class Editor> void showText(Editor* editor, const QString& text)
{
    const ShownText shownText = shown::shownForm(text);
    editor->setPlainText(shownText.text);
    keepAside(editor->document(), shownText.kept);
}

} // namespace kestrova

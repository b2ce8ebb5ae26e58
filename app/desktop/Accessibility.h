#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kestrova {

// Screen readers on Linux take a combo box's name from its current text and a label's role
// from its being a label: the game picker would be read as "•" and the links as plain text.
// These interfaces read a combo box by its accessible name, and a linked label as a link
// that can be pressed. Installed once, before any window is built.
void installAccessibleInterfaces();

// Marks a label as a link to the address, for the screen reader.
void markAsLink(QWidget* label, const QString& address);

// The games view and the accessories editor take Tab as text. Escape leaves such an editor
// for the control given (its Save Changes button), from where Tab goes on; Ctrl+Tab stays the
// tabs' own.
void leaveWithEscape(QWidget* editor, QWidget* next);

// Ctrl+S anywhere inside the view clicks its save button, with the button's own feedback.
void saveWithCtrlS(QWidget* view, QPushButton* save);

} // namespace kestrova

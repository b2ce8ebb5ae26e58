#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kestrova {

// Screen readers on Linux take a combo box's name from its current text: the game picker
// would be read as "•". This interface reads a combo box by its accessible name. Installed
// once, before any window is built; the links install their own (Links.h).
void installAccessibleInterfaces();

// The games view and the accessories editor take Tab as text. Escape leaves such an editor
// for the control given (its Save Changes button), from where Tab goes on; Ctrl+Tab stays the
// tabs' own.
void leaveWithEscape(QWidget* editor, QWidget* next);

// Alt+7 (on the number pad, with or without Num Lock, or on the main row) types a bullet
// "•" into the editor, as the help text promises; the editor takes it as typed text.
void typeBulletWithAlt7(QWidget* editor);

// Ctrl+S anywhere inside the view clicks its save button, with the button's own feedback.
void saveWithCtrlS(QWidget* view, QPushButton* save);

} // namespace kestrova

/*
 * Turns a MessageRequest into a modal QMessageBox and returns the button the user pressed.
 */
#include "app/desktop/MessageBoxes.h"

#include <QAbstractButton>

namespace kestrova {

QMessageBox::StandardButton messageBox(QWidget* parent, const MessageRequest& request)
{
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    if (request.textSelectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A caption for a button not among the request's buttons finds no button and is skipped.
    for (const auto& [button, caption] : request.buttonTexts)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(caption);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace kestrova

/*
 * Shows a modal message box built from a request's icon, title, text, buttons and button captions,
 * unless a handler has been installed with setMessageHandler, in which case each request goes to
 * that handler instead.
 */
#include "app/MessageBoxes.h"

#include <QAbstractButton>

namespace kestrova {

namespace {

MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

} // namespace

void setMessageHandler(MessageHandler h)
{
    handler() = std::move(h);
}

QMessageBox::StandardButton showMessage(QWidget* parent, const MessageRequest& request)
{
    // An empty handler means the box itself is built and shown.
    if (handler())
        return handler()(parent, request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    if (request.textSelectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (const auto& [button, caption] : request.buttonTexts)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(caption);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace kestrova

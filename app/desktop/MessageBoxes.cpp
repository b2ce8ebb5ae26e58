#include "app/desktop/MessageBoxes.h"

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
    if (handler())
        return handler()(parent, request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    if (request.textSelectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace kestrova

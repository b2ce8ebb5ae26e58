#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace kestrova {

// Every message box of the program goes through here, so tests can answer it and read
// its text without a modal loop.
struct MessageRequest
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // For a text the user may want to copy, such as an address.
    bool textSelectable = false;
};

using MessageHandler =
    std::function<QMessageBox::StandardButton(QWidget* parent, const MessageRequest&)>;

// Replaces the real message box (pass an empty handler to restore it).
void setMessageHandler(MessageHandler handler);

QMessageBox::StandardButton showMessage(QWidget* parent, const MessageRequest& request);

// The application's own title for plain reports.
inline QString appTitle()
{
    return QStringLiteral("Kestrova");
}

} // namespace kestrova

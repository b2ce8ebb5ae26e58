#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>

namespace kestrova {

// A message box or a question, as the desktop's services show it (DesktopServices.h).
struct MessageRequest
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // For a text the user may want to copy, such as an address.
    bool textSelectable = false;
    // Captions that say what a button does where the standard one would not.
    QList<QPair<QMessageBox::StandardButton, QString>> buttonTexts = {};
};

// Qt's modal message box: the real desktop's answer to a request.
QMessageBox::StandardButton messageBox(QWidget* parent, const MessageRequest& request);

// The application's own title for plain reports.
inline QString appTitle()
{
    return QStringLiteral("Kestrova");
}

} // namespace kestrova

/*
 * Answers each desktop request with Qt's dialogs or the system browser, every method passing its
 * request straight to one helper; the save dialog reports back through this object's own
 * showMessage.
 */
#include "app/desktop/DesktopServices.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestrova {

QMessageBox::StandardButton SystemDesktop::showMessage(QWidget* parent,
                                                       const MessageRequest& request)
{
    return messageBox(parent, request);
}

SaveFileChoice SystemDesktop::chooseSaveFile(QWidget* parent, const SaveFileRequest& request)
{
    // A missing-folder warning offers only Ok, so the button pressed is dropped.
    return saveFileDialog(parent, request, [this](QWidget* on, const MessageRequest& told) {
        showMessage(on, told);
    });
}

QString SystemDesktop::chooseOpenFile(QWidget* parent, const OpenFileRequest& request)
{
    return openFileDialog(parent, request);
}

bool SystemDesktop::choosePrinter(QWidget* parent, QPrinter& printer)
{
    return printDialog(parent, printer);
}

bool SystemDesktop::openAddress(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

} // namespace kestrova

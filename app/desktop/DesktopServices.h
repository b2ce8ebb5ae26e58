#pragma once

#include "app/desktop/FileDialogs.h"
#include "app/desktop/MessageBoxes.h"

class QPrinter;
class QUrl;
class QWidget;

namespace kestrova {

// Everything the window asks of the desktop: questions and messages, the open-file,
// save-file and print dialogs, and the browser. One is handed to the main window when it is built
// and passed on to whatever shows a dialog or opens a page; the program hands it the real desktop
// (SystemDesktop), tests one that answers as a script says, without a modal loop.
class DesktopServices
{
public:
    virtual ~DesktopServices() = default;

    // Shows a message or asks a question; the button the user pressed.
    virtual QMessageBox::StandardButton showMessage(QWidget* parent,
                                                    const MessageRequest& request) = 0;

    // Asks for a file to save to; an empty path when the user cancelled.
    virtual SaveFileChoice chooseSaveFile(QWidget* parent, const SaveFileRequest& request) = 0;

    // Asks for an existing file to read; an empty path when the user cancelled.
    virtual QString chooseOpenFile(QWidget* parent, const OpenFileRequest& request) = 0;

    // True when the user chose to print; the printer is then set up as chosen.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // Opens the address in the user's browser; false when no browser could be started.
    virtual bool openAddress(const QUrl& address) = 0;

protected:
    DesktopServices() = default;
    DesktopServices(const DesktopServices&) = default;
    DesktopServices& operator=(const DesktopServices&) = default;
};

// The real desktop: Qt's message boxes and dialogs, and the system's browser.
class SystemDesktop final : public DesktopServices
{
public:
    QMessageBox::StandardButton showMessage(QWidget* parent,
                                            const MessageRequest& request) override;
    SaveFileChoice chooseSaveFile(QWidget* parent, const SaveFileRequest& request) override;
    QString chooseOpenFile(QWidget* parent, const OpenFileRequest& request) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    bool openAddress(const QUrl& address) override;
};

} // namespace kestrova

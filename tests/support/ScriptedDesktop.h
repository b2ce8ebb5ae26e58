#pragma once

// The desktop the window is built with in tests: each service answers as the test's script
// says, without a modal loop, and falls back to the real desktop where no script is set.

#include "app/desktop/DesktopServices.h"

#include <QUrl>

#include <functional>
#include <utility>

namespace testsupport {

class ScriptedDesktop final : public kestrova::DesktopServices
{
public:
    using MessageHandler = std::function<QMessageBox::StandardButton(
        QWidget* parent, const kestrova::MessageRequest&)>;
    using SaveFileHandler =
        std::function<kestrova::SaveFileChoice(QWidget* parent, const kestrova::SaveFileRequest&)>;
    using OpenFileHandler =
        std::function<QString(QWidget* parent, const kestrova::OpenFileRequest&)>;
    using PrintDialogHandler = std::function<bool(QWidget* parent, QPrinter& printer)>;
    using AddressOpener = std::function<bool(const QUrl& address)>;

    // Each replaces the real service; an empty one gives the real service back.
    void setMessageHandler(MessageHandler h) { m_message = std::move(h); }
    void setSaveFileHandler(SaveFileHandler h) { m_saveFile = std::move(h); }
    void setOpenFileHandler(OpenFileHandler h) { m_openFile = std::move(h); }
    void setPrintDialogHandler(PrintDialogHandler h) { m_print = std::move(h); }
    void setAddressOpener(AddressOpener o) { m_open = std::move(o); }

    QMessageBox::StandardButton showMessage(QWidget* parent,
                                            const kestrova::MessageRequest& request) override
    {
        return m_message ? m_message(parent, request) : m_system.showMessage(parent, request);
    }
    kestrova::SaveFileChoice chooseSaveFile(QWidget* parent,
                                            const kestrova::SaveFileRequest& request) override
    {
        // The real dialog, whose own messages (a folder that does not exist) go by the script.
        if (m_saveFile)
            return m_saveFile(parent, request);
        return kestrova::saveFileDialog(
            parent, request,
            [this](QWidget* on, const kestrova::MessageRequest& told) { showMessage(on, told); });
    }
    QString chooseOpenFile(QWidget* parent, const kestrova::OpenFileRequest& request) override
    {
        return m_openFile ? m_openFile(parent, request) : m_system.chooseOpenFile(parent, request);
    }
    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        return m_print ? m_print(parent, printer) : m_system.choosePrinter(parent, printer);
    }
    bool openAddress(const QUrl& address) override
    {
        return m_open ? m_open(address) : m_system.openAddress(address);
    }

private:
    kestrova::SystemDesktop m_system;
    MessageHandler m_message;
    SaveFileHandler m_saveFile;
    OpenFileHandler m_openFile;
    PrintDialogHandler m_print;
    AddressOpener m_open;
};

// The one scripted desktop of a test program, which its windows are built with.
inline ScriptedDesktop& testDesktop()
{
    static ScriptedDesktop desktop;
    return desktop;
}

} // namespace testsupport

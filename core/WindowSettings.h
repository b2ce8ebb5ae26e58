#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace kestrova {

// The main window's size and whether it was maximised when it was last closed: the
// program's one setting, kept in a small file of its own under the user's config folder.
struct WindowSettings
{
    QSize size;             // the window's normal size, in pixels
    bool maximised = false; // whether it was closed maximised

    bool operator==(const WindowSettings&) const = default;

    // The file's text.
    QByteArray toText() const;
    // The settings a file's text holds; nothing for a text that is damaged or holds a size
    // no window could have.
    static std::optional<WindowSettings> fromText(const QByteArray& text);

    // Where the settings live: "window.conf" in the program's folder of the user's config
    // folder ($XDG_CONFIG_HOME/Kestrova/ on Linux).
    static QString defaultPath();
    // The settings in the file; nothing when the file is missing, unreadable or damaged.
    static std::optional<WindowSettings> read(const QString& path);
    // Writes the file whole or leaves the old one (a new file replaces it only once
    // complete); gives the reason it could not, or an empty text.
    QString write(const QString& path) const;
};

} // namespace kestrova

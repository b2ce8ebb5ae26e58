/*
 * Saves and restores the main window's size and whether it was maximised, as a short text file of
 * keyed lines. toText writes a heading line and then width, height and maximised; fromText reads
 * that text back and rejects it when the first non-blank line is not the heading, when a line has
 * no key, or when a side lies outside 100 to 32767. read caps the file's size before parsing.
 * write goes through QSaveFile, so the old file stays until the new text is committed, and it
 * reports any failure as text.
 */
#include "core/WindowSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrova {

namespace {

constexpr char Heading[] = "[Kestrova window]";
// Sizes a window can have: from a very small one to several screens side by side.
constexpr int SmallestSide = 100;
constexpr int LargestSide = 32767;
// The file is a few lines; anything much larger is not one of ours.
constexpr qint64 LargestFile = 4096;

// Blanks around the digits are ignored; text that is not a whole number, or that lies outside 100
// to 32767, gives nothing, so "99" and "40000" fail while " 800 " gives 800.
std::optional<int> sideOf(const QByteArray& digits)
{
    bool ok = false;
    const int value = digits.trimmed().toInt(&ok);
    if (!ok || value < SmallestSide || value > LargestSide)
        return std::nullopt;
    return value;
}

} // namespace

QByteArray WindowSettings::toText() const
{
    // An 800 by 600 window closed maximised gives "[Kestrova
    // window]\nwidth=800\nheight=600\nmaximised=true\n".
    return QByteArray(Heading) + "\nwidth=" + QByteArray::number(size.width()) +
           "\nheight=" + QByteArray::number(size.height()) +
           "\nmaximised=" + (maximised ? "true" : "false") + "\n";
}

std::optional<WindowSettings> WindowSettings::fromText(const QByteArray& text)
{
    std::optional<int> width, height;
    std::optional<bool> maximised;
    bool headed = false;
    // Blank lines are skipped anywhere, and a key given twice keeps its last value.
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!headed) {
            if (line != Heading)
                return std::nullopt;
            headed = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // This rejects both a line with no '=' (index -1) and a line that starts with '=' (index
        // 0), since neither has a key.
        if (equals <= 0)
            return std::nullopt;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "width") {
            width = sideOf(value);
            if (!width)
                return std::nullopt;
        } else if (key == "height") {
            height = sideOf(value);
            if (!height)
                return std::nullopt;
        } else if (key == "maximised") {
            if (value != "true" && value != "false")
                return std::nullopt;
            maximised = value == "true";
        }
        // A key of a later version is left alone.
    }
    // Width and height are required; a missing maximised line reads as not maximised.
    if (!width || !height)
        return std::nullopt;
    return WindowSettings{QSize(*width, *height), maximised.value_or(false)};
}

QString WindowSettings::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // With no config location the path is empty, and both read and write treat an empty path as
    // nowhere to keep the file.
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/window.conf");
}

std::optional<WindowSettings> WindowSettings::read(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the limit tells a file of exactly 4096 bytes from a larger one without
    // loading a large file whole.
    const QByteArray text = file.read(LargestFile + 1);
    if (text.size() > LargestFile)
        return std::nullopt;
    return fromText(text);
}

QString WindowSettings::write(const QString& path) const
{
    if (path.isEmpty())
        return QCoreApplication::translate(
            "kestrova::WindowSettings", "There is no config folder to keep the window's size in.");
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("kestrova::WindowSettings",
                                           "The folder %1 could not be created.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray text = toText();
    // After a short write the save is cancelled and the old file is left as it was; the reason is
    // read before cancelling.
    if (file.write(text) != text.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // The old file is replaced only by commit; if commit fails, the old file stays.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace kestrova

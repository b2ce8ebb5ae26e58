/*
 * Turns a catalogue cover name into two places: the thumbnail set's address, and the path of the
 * user's own copy. It also turns raw bytes or an image into checked, scaled PNG bytes that
 * storeCover writes. prepareCover(bytes) checks the size, the format and the claimed dimensions
 * before decoding, then hands the image to prepareCover(image), which scales and encodes it.
 * storeCover writes only a PreparedCover whose problem is empty. The functions keep no state of
 * their own between calls.
 */
#include "catalogue/CoverStore.h"

#include "core/TextFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace kestrova {

QString thumbnailFileName(const QString& coverName)
{
    // The name is copied and changed in place, and only the eleven listed characters change. For
    // example, "Halo: Combat Evolved" becomes "Halo_ Combat Evolved", while spaces and every other
    // character stay.
    QString name = coverName;
    for (QChar& c : name) {
        switch (c.unicode()) {
        case u'&':
        case u'*':
        case u'/':
        case u':':
        case u'`':
        case u'<':
        case u'>':
        case u'?':
        case u'\\':
        case u'|':
        case u'"':
            c = u'_';
            break;
        default:
            break;
        }
    }
    return name;
}

QString thumbnailSystem(ConsoleId console)
{
    // Only the original Xbox and the Xbox 360 have a folder. Xbox One falls through to the empty
    // result, which coverAddress turns into no address.
    switch (console) {
    case ConsoleId::Xbox:
        return QStringLiteral("Microsoft - Xbox");
    case ConsoleId::Xbox360:
        return QStringLiteral("Microsoft - Xbox 360");
    case ConsoleId::XboxOne:
        break;
    }
    return {};
}

QUrl coverAddress(const QUrl& base, ConsoleId console, const QString& coverName)
{
    const QString system = thumbnailSystem(console);
    // Any of these cases gives a default, invalid QUrl, so a caller need only test isValid().
    if (system.isEmpty() || coverName.isEmpty() || !base.isValid())
        return {};
    // The base path is taken already encoded so that the encoded parts appended below are not
    // encoded twice. StrictMode in setPath then keeps the escapes as given, so "Microsoft - Xbox"
    // arrives as "Microsoft%20-%20Xbox".
    QString path = base.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    path += QString::fromLatin1(QUrl::toPercentEncoding(system)) +
            QStringLiteral("/Named_Boxarts/") +
            QString::fromLatin1(QUrl::toPercentEncoding(thumbnailFileName(coverName), "()'!,"));
    QUrl address = base;
    address.setPath(path, QUrl::StrictMode);
    return address;
}

QString userCoverPath(ConsoleId console, const QString& dataFolder, const QString& coverName)
{
    // A name is a file name: one that would reach out of the folder is no cover name.
    if (coverName.isEmpty() || coverName == u"." || coverName == u".." ||
        coverName.contains(u'/') || coverName.contains(u'\\'))
        return {};
    // The first character of the profile's box-art folder is dropped before dataFolder, that
    // folder and the cover name are joined; no separator is added here.
    return dataFolder + ProfileOf(console).boxArtFolder.mid(1) + coverName;
}

PreparedCover prepareCover(const QImage& image)
{
    if (image.isNull())
        return {{}, QCoreApplication::translate("kestrova::CoverStore", "The picture is empty.")};
    QImage scaled = image;
    // Scaling happens only when a side exceeds MaxCoverSide, so a smaller picture is never
    // enlarged. For example, 1200×900 becomes 600×450.
    if (std::max(image.width(), image.height()) > MaxCoverSide)
        scaled =
            image.scaled(MaxCoverSide, MaxCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes into png, so the encoded bytes are there once write() succeeds.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(scaled))
        return {{},
                QCoreApplication::translate("kestrova::CoverStore",
                                            "The picture could not be converted: %1.")
                    .arg(writer.errorString())};
    return {png, {}};
}

PreparedCover prepareCover(const QByteArray& bytes)
{
    // This check runs before any decoding. The message gives the limit in whole megabytes: 8 with
    // the present constant.
    if (bytes.size() > MaxCoverBytes)
        return {
            {},
            QCoreApplication::translate("kestrova::CoverStore", "The picture is larger than %1 MB.")
                .arg(MaxCoverBytes / (1024 * 1024))};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The buffer has no file name, so the format is found from the content; GIF, BMP or any other
    // format is refused.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return {{},
                QCoreApplication::translate("kestrova::CoverStore",
                                            "The answer is not a PNG or JPEG picture.")};
    // A small file may still claim a huge picture: refuse what would not fit in memory.
    if (const QSize size = reader.size();
        size.isValid() && qint64(size.width()) * size.height() > 50'000'000)
        return {{},
                QCoreApplication::translate("kestrova::CoverStore", "The picture is too large.")};
    const QImage image = reader.read();
    if (image.isNull())
        return {{},
                QCoreApplication::translate("kestrova::CoverStore",
                                            "The picture could not be read: %1.")
                    .arg(reader.errorString())};
    return prepareCover(image);
}

StoreResult storeCover(const QString& path, const PreparedCover& cover, bool keepExisting)
{
    // A refused cover becomes a failure carrying its own problem text, with stored false.
    if (!cover.ok())
        return {FileResult::failure(cover.problem), false};
    const QFileInfo info(path);
    // With keepExisting, any file at the path counts as success without being read or compared.
    if (keepExisting && info.exists())
        return {FileResult::success(), false};
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return {FileResult::failure(
                    QCoreApplication::translate("kestrova::CoverStore",
                                                "The folder \"%1\" could not be created.")
                        .arg(info.absolutePath())),
                false};
    // stored simply mirrors whether the atomic write succeeded; a failed write's result keeps its
    // own message.
    FileResult written = writeFileAtomically(path, cover.png);
    const bool stored = written.ok();
    return {std::move(written), stored};
}

} // namespace kestrova

#include "catalogue/BoxArt.h"

#include "catalogue/PictureLoader.h"
#include "core/AppFolder.h"

#include <QFileInfo>

namespace kestrova {

std::optional<QString> BoxArtPathFor(ConsoleId console, const Catalogue& rows, int position,
                                     const QString& appFolder)
{
    const std::optional<CatalogueRow> row = CatalogueRowAt(rows, position);
    if (!row)
        return std::nullopt;
    const ConsoleProfile& profile = ProfileOf(console);
    if (row->boxArt.isEmpty())
        return appFolder + profile.boxArtPlaceholder;
    return appFolder + profile.boxArtFolder + row->boxArt;
}

std::optional<QString> BoxArtPathFor(ConsoleId console, const Catalogue& rows, int position)
{
    return BoxArtPathFor(console, rows, position, AppFolder());
}

std::optional<BoxArtChoice> resolveBoxArt(ConsoleId console, const Catalogue& rows, int position,
                                          const QString& appFolder, const QString& dataFolder)
{
    const std::optional<CatalogueRow> row = CatalogueRowAt(rows, position);
    if (!row)
        return std::nullopt;
    const ConsoleProfile& profile = ProfileOf(console);
    const QString placeholder = appFolder + profile.boxArtPlaceholder;
    if (row->boxArt.isEmpty())
        return BoxArtChoice{placeholder, {}};
    if (!dataFolder.isEmpty()) {
        const QString own = dataFolder + profile.boxArtFolder.mid(1) + row->boxArt;
        if (QFileInfo(own).isFile())
            return BoxArtChoice{own, {}};
    }
    const QString cover = appFolder + profile.boxArtFolder + row->boxArt;
    if (QFileInfo(cover).isFile())
        return BoxArtChoice{cover, {}};
    return BoxArtChoice{placeholder, row->boxArt};
}

std::optional<BoxArtPicture> loadBoxArt(ConsoleId console, const Catalogue& rows, int position,
                                        const QString& appFolder, const QString& dataFolder,
                                        QSize box)
{
    const std::optional<BoxArtChoice> choice =
        resolveBoxArt(console, rows, position, appFolder, dataFolder);
    if (!choice)
        return std::nullopt;
    const modGDIPlusResize::PictureLoad loaded =
        modGDIPlusResize::LoadPictureFile(choice->path, Qt::white);
    // Even the placeholder is gone: an empty white box that says what was looked for.
    if (!loaded.ok())
        return BoxArtPicture{{}, loaded.error->description};
    return BoxArtPicture{modGDIPlusResize::scaleDownToFit(loaded.picture, box),
                         choice->missingFileName.isEmpty()
                             ? QString()
                             : QStringLiteral("No cover picture: %1").arg(choice->missingFileName)};
}

} // namespace kestrova

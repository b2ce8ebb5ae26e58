/*
 * Turns a catalogue position into the picture the box shows. BoxArtPathFor builds the shipped path
 * from strings alone, and coverNameOf gives the name a user's own cover is kept under.
 * resolveBoxArt checks the disk in a fixed order: the user's cover, then the placeholder for a row
 * with no picture, then the shipped cover, and finally the placeholder together with the name it
 * looked for. loadBoxArt reads the chosen file and scales it down to the box, and turns that
 * missing name into a tooltip. A position outside the rows gives none from all but coverNameOf,
 * which gives an empty name.
 */
#include "catalogue/BoxArt.h"

#include "catalogue/CoverStore.h"
#include "catalogue/PictureLoader.h"
#include "core/AppFolder.h"

#include <QCoreApplication>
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
    // The short form looks under the program's own folder.
    return BoxArtPathFor(console, rows, position, AppFolder());
}

QString coverNameOf(const Catalogue& rows, int position)
{
    const std::optional<CatalogueRow> row = CatalogueRowAt(rows, position);
    // CatalogueRowAt does find position 0, the custom row, so it has to be turned away here by its
    // number.
    if (!row || position == 0)
        return {};
    if (!row->boxArt.isEmpty())
        return row->boxArt;
    // The title: the text between the bullet and the first " | ".
    QString title = shownRowText(row->text);
    if (title.startsWith(u'\u2022'))
        title.remove(0, 1);
    if (const qsizetype bar = title.indexOf(QStringLiteral(" | ")); bar >= 0)
        title.truncate(bar);
    title = title.trimmed().replace(QStringLiteral(": "), QStringLiteral(" - "));
    // A blank title gives no name rather than a bare ".png".
    if (title.isEmpty())
        return {};
    return thumbnailFileName(title) + QStringLiteral(".png");
}

std::optional<BoxArtChoice> resolveBoxArt(ConsoleId console, const Catalogue& rows, int position,
                                          const QString& appFolder, const QString& dataFolder)
{
    const std::optional<CatalogueRow> row = CatalogueRowAt(rows, position);
    if (!row)
        return std::nullopt;
    const ConsoleProfile& profile = ProfileOf(console);
    const QString placeholder = appFolder + profile.boxArtPlaceholder;
    // The user's cover must be a regular file, so a folder of that name does not count; an empty
    // data folder or an empty cover name skips this step.
    if (const QString own = userCoverPath(console, dataFolder, coverNameOf(rows, position));
        !dataFolder.isEmpty() && !own.isEmpty() && QFileInfo(own).isFile())
        return BoxArtChoice{own, {}};
    // The row has no picture of its own, so nothing was looked for and no missing name is
    // reported.
    if (row->boxArt.isEmpty())
        return BoxArtChoice{placeholder, {}};
    const QString cover = appFolder + profile.boxArtFolder + row->boxArt;
    if (QFileInfo(cover).isFile())
        return BoxArtChoice{cover, {}};
    // The shipped cover is absent: the placeholder stands in, and the row's picture name goes
    // along for the tooltip.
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
    // The tooltip stays empty unless the placeholder stands in for a named picture.
    return BoxArtPicture{
        modGDIPlusResize::scaleDownToFit(loaded.picture, box),
        choice->missingFileName.isEmpty()
            ? QString()
            : QCoreApplication::translate("kestrova::BoxArt", "No cover picture: %1")
                  .arg(choice->missingFileName)};
}

} // namespace kestrova

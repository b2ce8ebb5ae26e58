/*
 * Maps the box art's cover actions onto catalogue rows and files. coverRowFor finds the row the
 * picker means, coverJobFor and missingCoverJobs build CoverJob downloads, and ownCoverPath,
 * prepareCoverFile, storeOwnCover and removeOwnCover handle a picture the user supplies. Row 0,
 * the custom row, gets no cover: coverRowFor returns -1 for it, coverJobFor an empty job, and
 * missingCoverJobs starts at row 1. A user's picture is first prepared by prepareCoverFile or
 * prepareCover; storeOwnCover then writes it, replacing any file there.
 */
#include "catalogue/OwnCovers.h"

#include "catalogue/BoxArt.h"
#include "core/CollectionStats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrova {

int coverRowFor(const Catalogue& rows, int pickedIndex, const QString& fieldText)
{
    int position = -1;
    // The picked row wins only while the field holds exactly its text, so a duplicate text
    // elsewhere does not move the choice. Otherwise the first row with that text is taken.
    if (const std::optional<CatalogueRow> picked = CatalogueRowAt(rows, pickedIndex);
        picked && picked->text == fieldText) {
        position = pickedIndex;
    } else {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].text == fieldText) {
                position = static_cast<int>(k);
                break;
            }
        }
    }
    // Position 0 is the custom row, so it gives -1, as does a text found nowhere.
    return position > 0 ? position : -1;
}

CoverJob coverJobFor(const Catalogue& rows, int position)
{
    const std::optional<CatalogueRow> row = CatalogueRowAt(rows, position);
    if (!row || position == 0)
        return {};
    QString title = shownRowText(row->text);
    // When the shown text begins with a bullet and a space, those two characters are removed from
    // the title the progress names.
    if (title.startsWith(QStringLiteral("\u2022 ")))
        title.remove(0, 2);
    return {title, row->boxArt};
}

std::vector<CoverJob> missingCoverJobs(ConsoleId console, const Catalogue& rows,
                                       const QStringList& lines, const QString& appFolder,
                                       const QString& dataFolder)
{
    // owned is indexed by catalogue row, and starting at 1 skips the custom row.
    const std::vector<bool> owned = ownedCatalogueRows(rowTexts(rows), lines);
    std::vector<CoverJob> jobs;
    for (std::size_t k = 1; k < owned.size(); ++k) {
        if (!owned[k])
            continue;
        const int position = static_cast<int>(k);
        const std::optional<BoxArtChoice> shown =
            resolveBoxArt(console, rows, position, appFolder, dataFolder);
        // A row is queued only when the resolved picture is the placeholder file in the app
        // folder; a row for which resolveBoxArt gives nothing is skipped.
        if (shown && shown->path == appFolder + ProfileOf(console).boxArtPlaceholder)
            jobs.push_back(coverJobFor(rows, position));
    }
    return jobs;
}

QString ownCoverPath(ConsoleId console, const Catalogue& rows, int position,
                     const QString& dataFolder)
{
    // Without a data folder there is nowhere to keep a user's picture, so the row can have none.
    if (dataFolder.isEmpty())
        return {};
    return userCoverPath(console, dataFolder, coverNameOf(rows, position));
}

PreparedCover prepareCoverFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.isFile())
        return {
            {},
            QCoreApplication::translate("kestrova::OwnCovers", "\"%1\" is not a file.").arg(shown)};
    // The size is checked before the file is opened. Reading MaxCoverBytes + 1 below still lets
    // prepareCover refuse a file that grew in between.
    if (info.size() > MaxCoverBytes)
        return {
            {},
            QCoreApplication::translate("kestrova::OwnCovers",
                                        "\"%1\" is larger than %2 MB: it is not taken as a cover.")
                .arg(shown)
                .arg(MaxCoverBytes / (1024 * 1024))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("kestrova::OwnCovers", "\"%1\" could not be read: %2.")
                    .arg(shown, file.errorString())};
    PreparedCover cover = prepareCover(file.read(MaxCoverBytes + 1));
    // prepareCover's messages speak of an answer. Replacing the translated "The answer" with "The
    // file" makes them fit a file, and the file's name is put in front.
    if (!cover.ok())
        cover.problem =
            QCoreApplication::translate("kestrova::OwnCovers", "\"%1\" is not taken as a cover. %2")
                .arg(shown, cover.problem.replace(
                                QCoreApplication::translate("kestrova::OwnCovers", "The answer"),
                                QCoreApplication::translate("kestrova::OwnCovers", "The file")));
    return cover;
}

QString coverNeedsCatalogueGameText()
{
    return QCoreApplication::translate(
        "kestrova::OwnCovers", "A cover needs a catalogue game: pick the game from the list first. "
                               "The custom row and titles typed by hand have no cover.");
}

FileResult storeOwnCover(ConsoleId console, const Catalogue& rows, int position,
                         const QString& dataFolder, const PreparedCover& cover)
{
    const QString path = ownCoverPath(console, rows, position, dataFolder);
    if (path.isEmpty())
        return FileResult::failure(coverNeedsCatalogueGameText());
    // keepExisting is false, so the user's choice replaces a picture already at the path.
    return storeCover(path, cover, false).file;
}

FileResult removeOwnCover(ConsoleId console, const Catalogue& rows, int position,
                          const QString& dataFolder)
{
    const QString path = ownCoverPath(console, rows, position, dataFolder);
    // A row that can have no cover and an absent file both give missing rather than failure.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return FileResult::missing(QCoreApplication::translate(
            "kestrova::OwnCovers", "There is no cover of your own for this game."));
    QFile file(path);
    if (!file.remove())
        return FileResult::failure(
            QCoreApplication::translate("kestrova::OwnCovers",
                                        "The cover \"%1\" could not be removed: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    return FileResult::success();
}

} // namespace kestrova

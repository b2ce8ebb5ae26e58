#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace kestrova::modGDIPlusResize {

// Why a picture could not be loaded, in the form the box-art lookup reports it.
struct PictureLoadError
{
    int number = 999;
    QString source;
    QString description;
};

// An opaque picture, or the error with no picture.
struct PictureLoad
{
    QImage picture;
    std::optional<PictureLoadError> error;

    bool ok() const { return !error.has_value(); }
};

// Decodes the file and composites it over the background colour, at the file's own pixel
// size and without scaling: fully transparent pixels come out as the background, opaque ones
// as in the file, translucent ones blended. The picture is opaque and owned by the caller;
// every call decodes the file anew. A missing, unreadable or undecodable file gives the error
// 999 from "GDI+ Module" with the text "Error loading picture " followed by the path exactly
// as passed.
PictureLoad LoadPictureFile(const QString& path, const QColor& background);

// The picture as a box of the given size shows it: unchanged when it fits, so that it stands
// at its own size in the box's top-left corner; otherwise scaled down smoothly to fit,
// keeping its proportions (covers from the public sets are hundreds of pixels wide).
QImage scaleDownToFit(const QImage& picture, const QSize& box);

} // namespace kestrova::modGDIPlusResize

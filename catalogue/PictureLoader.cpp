#include "catalogue/PictureLoader.h"

#include <QImageReader>
#include <QPainter>

namespace kestrova::modGDIPlusResize {

PictureLoad LoadPictureFile(const QString& path, const QColor& background)
{
    const auto failed = [&path] {
        return PictureLoad{{},
                           PictureLoadError{999, QStringLiteral("GDI+ Module"),
                                            QStringLiteral("Error loading picture ") + path}};
    };
    if (path.isEmpty())
        return failed();
    QImageReader reader(path);
    QImage source = reader.read();
    if (source.isNull())
        return failed();

    // The reader gives a file named "…@2x.png" a pixel ratio of 2, which would halve the
    // drawn size; the box shows pictures pixel for pixel.
    source.setDevicePixelRatio(1.0);

    QImage picture(source.size(), QImage::Format_RGB32);
    picture.fill(background.rgb());
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, source);
    painter.end();
    return {std::move(picture), std::nullopt};
}

QImage scaleDownToFit(const QImage& picture, const QSize& box)
{
    if (picture.isNull() || box.isEmpty() ||
        (picture.width() <= box.width() && picture.height() <= box.height()))
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace kestrova::modGDIPlusResize

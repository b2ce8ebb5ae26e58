/*
 * Tests LoadPictureFile and scaleDownToFit. Loading must composite translucent pixels over the
 * given background into an opaque image at the file's pixel size, with a pixel ratio of 1. Opaque
 * pictures come back unchanged. Every failure gives the same error number and source, with the
 * path in the description. Two loads of one file must not share pixels. Scaling shrinks only
 * pictures larger than the box and keeps their proportions.
 */
#include "catalogue/PictureLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova::modGDIPlusResize;

namespace {

// 7 × 5, so a swapped width and height shows. Transparent red everywhere but three pixels.
constexpr QRgb Opaque = qRgba(10, 200, 30, 255);
// Partial alphas (128 and 40) exercise the blend path; Opaque and the transparent fill cover the
// two exact cases.
constexpr QRgb Half = qRgba(0, 64, 255, 128);
constexpr QRgb Faint = qRgba(200, 100, 50, 40);

// Built fresh on each call, so compositing can read the source colour of any pixel.
QImage sample()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    // Transparent red, so a loader that ignored alpha would show red instead of the background.
    image.fill(qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, Opaque);
    image.setPixel(2, 3, Half);
    image.setPixel(6, 4, Faint);
    return image;
}

// Reference source-over blend with rounding. One channel with s=0, b=255 and a=128 gives (0 +
// 255*127 + 127) / 255 = 127.
QRgb over(QRgb source, QColor background)
{
    const int a = qAlpha(source);
    auto mix = [a](int s, int b) { return (s * a + b * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(source), background.red()), mix(qGreen(source), background.green()),
                mix(qBlue(source), background.blue()));
}

// Allows 1 per channel, since the loader may round differently from over().
bool near(QRgb actual, QRgb expected)
{
    return qAbs(qRed(actual) - qRed(expected)) <= 1 &&
           qAbs(qGreen(actual) - qGreen(expected)) <= 1 &&
           qAbs(qBlue(actual) - qBlue(expected)) <= 1;
}

QString hex(QRgb rgb)
{
    // Drops alpha and prints the colour in lowercase hex without padding, for failure messages.
    return QString::number(rgb & 0xffffff, 16);
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&buffer, "PNG"));
        // cut.png holds only the first half of a valid 40×40 PNG, for the errors test.
        QFile cut(m_dir.filePath("cut.png"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QVERIFY(cut.write(bytes.left(bytes.size() / 2)) > 0);
    }

    void compositing_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("white") << QColor(Qt::white) << "cover.png";
        QTest::newRow("dark") << QColor(0x12, 0x34, 0x56) << "cover.png";
        // The reader gives "@2x" names a pixel ratio; the box still shows file pixels.
        QTest::newRow("@2x name") << QColor(Qt::white) << "cover@2x.png";
    }

    void compositing()
    {
        QFETCH(QColor, background);
        QFETCH(QString, fileName);
        const QString path = m_dir.filePath(fileName);
        QVERIFY(sample().save(path, "PNG"));

        const PictureLoad load = LoadPictureFile(path, background);
        QVERIFY(load.ok());
        const QImage& picture = load.picture;
        QCOMPARE(picture.size(), QSize(7, 5));
        // The ratio must be 1 even for an "@2x" file name.
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QVERIFY(!picture.hasAlphaChannel());

        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                const QRgb source = sample().pixel(x, y);
                // Forces the alpha byte, so the comparison depends only on colour.
                const QRgb actual = picture.pixel(x, y) | 0xff000000;
                const QByteArray where =
                    QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(hex(actual)).toLatin1();
                // Fully transparent pixels must equal the background, opaque ones the source, and
                // the rest must be close to the reference blend.
                if (qAlpha(source) == 0)
                    QVERIFY2(actual == background.rgb(), where.constData());
                else if (qAlpha(source) == 255)
                    QVERIFY2(actual == source, where.constData());
                else
                    QVERIFY2(near(actual, over(source, background)), where.constData());
            }
        }
        // Translucent pixels really are blended, not copied or dropped.
        QVERIFY(picture.pixel(2, 3) != (Half | 0xff000000));
        QVERIFY(picture.pixel(2, 3) != background.rgb());
    }

    // An opaque picture comes back pixel for pixel.
    void opaqueUnchanged()
    {
        // The channel values stay within 0–255: at most 32*7=224, 19*12=228, and the product is
        // taken mod 256.
        QImage source(33, 20, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgb(x * 7, y * 12, (x * y) % 256));
        const QString path = m_dir.filePath("opaque.png");
        QVERIFY(source.save(path, "PNG"));
        const PictureLoad load = LoadPictureFile(path, QColor(Qt::magenta));
        QVERIFY(load.ok());
        // The result is converted to RGB32 first, because the loader's output format may differ
        // from the source's.
        QCOMPARE(load.picture.convertToFormat(QImage::Format_RGB32), source);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing, full path") << m_dir.filePath("Box-Art/xbox/Halo (USA).png");
        // Backslash separators and a relative path, which must still fail with this path quoted
        // unchanged in the description.
        QTest::newRow("missing, relative path") << "Box-Art\\xbox\\no such picture.png";
        QTest::newRow("text named .png")
            << qEnvironmentVariable("KESTROVA_TEST_DATA") + "/catalogue/not-a-picture.png";
        QTest::newRow("cut-off PNG") << m_dir.filePath("cut.png");
        QTest::newRow("folder") << m_dir.path();
        QTest::newRow("empty path") << "";
    }

    void errors()
    {
        QFETCH(QString, path);
        const PictureLoad load = LoadPictureFile(path, Qt::white);
        QVERIFY(!load.ok());
        QVERIFY(load.picture.isNull());
        // The number and source are fixed, and the description is a fixed prefix followed by the
        // path as given.
        QCOMPARE(load.error->number, 999);
        QCOMPARE(load.error->source, "GDI+ Module");
        QCOMPARE(load.error->description, "Error loading picture " + path);
    }

    // Two loads of one file are two pictures: changing one leaves the other alone.
    void loadsAreIndependent()
    {
        const QString path = m_dir.filePath("twice.png");
        QVERIFY(sample().save(path, "PNG"));
        PictureLoad first = LoadPictureFile(path, Qt::white);
        const PictureLoad second = LoadPictureFile(path, Qt::white);
        QVERIFY(first.ok() && second.ok());
        QCOMPARE(first.picture, second.picture);
        // Different buffers prove the two loads do not share pixel data.
        QVERIFY(first.picture.constBits() != second.picture.constBits());

        const QImage kept = second.picture.copy();
        // Painting and then releasing the first picture must leave the second untouched; its pixel
        // (0, 0) is transparent in the file, so it shows the white background.
        first.picture.fill(Qt::black);
        first.picture = QImage();
        QCOMPARE(second.picture, kept);
        QCOMPARE(second.picture.pixel(0, 0), QColor(Qt::white).rgb());
    }

    // A cover larger than the box is drawn down to fit, proportions kept; one that fits
    // stays as it is.
    void scaleDownToFit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("shown");
        // 600×850 in 74×99 is limited by height: 600*99/850 = 69.9, kept as 69. In the same way,
        // 300×100 gives 74×24.
        QTest::newRow("public cover set size") << QSize(600, 850) << QSize(74, 99) << QSize(69, 99);
        QTest::newRow("wide") << QSize(300, 100) << QSize(74, 99) << QSize(74, 24);
        QTest::newRow("only too tall") << QSize(60, 200) << QSize(74, 100) << QSize(30, 100);
        QTest::newRow("fits") << QSize(67, 96) << QSize(74, 99) << QSize(67, 96);
        QTest::newRow("exactly the box") << QSize(74, 99) << QSize(74, 99) << QSize(74, 99);
    }

    void scaleDownToFit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, shown);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::white);
        // A black left half: smooth scaling keeps it on the left, greys only at the edge.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        // The left half stays black and the right edge white, so the picture was scaled, not
        // cropped or mirrored.
        const QImage fitted = kestrova::modGDIPlusResize::scaleDownToFit(image, box);
        QCOMPARE(fitted.size(), shown);
        QCOMPARE(QColor(fitted.pixel(0, fitted.height() / 2)), QColor(Qt::black));
        QCOMPARE(QColor(fitted.pixel(fitted.width() - 1, fitted.height() / 2)), QColor(Qt::white));
        // A picture that already fits is returned with the same pixels.
        if (shown == picture)
            QCOMPARE(fitted, image);
    }
};

QTEST_MAIN(TestPictureLoader)
#include "tst_catalogue_pictureloader.moc"

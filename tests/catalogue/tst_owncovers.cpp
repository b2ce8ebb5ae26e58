// The cover actions without widgets: the name a row's cover is kept under, the row the
// picker stands on, the games of a list that still lack a cover, and a picture of the
// user's own stored and removed. Catalogues are small fixtures built here.

#include "catalogue/BoxArt.h"
#include "catalogue/OwnCovers.h"
#include "core/AppFolder.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

namespace {

const QString bullet = QStringLiteral("\u2022 ");

// Row 0 the custom row, then games with and without a thumbnail name.
Catalogue fixture()
{
    return {customCatalogueRow(),
            {bullet + "Fable | September 14, 2004", "Fable (USA).png"},
            {bullet + "Halo 3: ODST | September 22, 2009", {}},
            {bullet + "Halo 2 | November 9, 2004\t", "Halo 2 (USA).png"},
            {bullet + "Who? What/Why | 2005", {}},
            {bullet + "Jade Empire | April 12, 2005", "Jade Empire (USA).png"}};
}

QByteArray pictureBytes(int w, int h, const char* format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOwnCovers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coverName_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::newRow("custom row") << 0 << "";
        QTest::newRow("thumbnail name") << 1 << "Fable (USA).png";
        QTest::newRow("made from the title") << 2 << "Halo 3 - ODST.png";
        QTest::newRow("launch title's TAB") << 3 << "Halo 2 (USA).png";
        QTest::newRow("characters a file cannot hold") << 4 << "Who_ What_Why.png";
        QTest::newRow("past the end") << 6 << "";
        QTest::newRow("below 0") << -1 << "";
    }
    void coverName()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QCOMPARE(coverNameOf(fixture(), position), name);
    }

    void rowFor_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("row");
        const Catalogue rows = fixture();
        QTest::newRow("picked row") << 1 << rows[1].text << 1;
        QTest::newRow("picked, then typed over") << 1 << "Fable 2" << -1;
        QTest::newRow("typed a row's text") << -1 << rows[5].text << 5;
        QTest::newRow("picked one, typed another") << 1 << rows[3].text << 3;
        QTest::newRow("custom row picked") << 0 << rows[0].text << -1;
        QTest::newRow("nothing") << -1 << bullet << -1;
    }
    void rowFor()
    {
        QFETCH(int, picked);
        QFETCH(QString, field);
        QFETCH(int, row);
        QCOMPARE(coverRowFor(fixture(), picked, field), row);
    }

    // The games of the list that show the placeholder, each once, in catalogue order; a
    // cover of the user's own (also one kept under a name made from the title) or a
    // shipped one takes a game off.
    void missingJobs()
    {
        const Catalogue rows = fixture();
        QTemporaryDir app;
        QTemporaryDir data;
        const QString dataFolder = data.path() + u'/';
        const QStringList lines{rows[5].text + " | * Sealed *",
                                rows[1].text,
                                rows[1].text + " | again",
                                rows[2].text,
                                rows[3].text,
                                "zeta custom game"};
        auto titles = [&] {
            QStringList names;
            for (const CoverJob& job :
                 missingCoverJobs(ConsoleId::Xbox, rows, lines, app.path(), dataFolder))
                names << job.title + u'=' + job.coverName;
            return names;
        };
        QCOMPARE(titles(), (QStringList{"Fable | September 14, 2004=Fable (USA).png",
                                        "Halo 3: ODST | September 22, 2009=",
                                        "Halo 2 | November 9, 2004=Halo 2 (USA).png",
                                        "Jade Empire | April 12, 2005=Jade Empire (USA).png"}));
        QVERIFY(writeFile(dataFolder + "Box-Art/xbox/Fable (USA).png", pictureBytes(8, 8, "png")));
        QVERIFY(
            writeFile(dataFolder + "Box-Art/xbox/Halo 3 - ODST.png", pictureBytes(8, 8, "png")));
        QVERIFY(writeFile(app.path() + "/Box-Art/xbox/Jade Empire (USA).png",
                          pictureBytes(8, 8, "png")));
        QCOMPARE(titles(), (QStringList{"Halo 2 | November 9, 2004=Halo 2 (USA).png"}));
    }

    // A row without a thumbnail name shows the picture the user keeps under the name made
    // from its title; without one, the placeholder, as before.
    void ownCoverOfUnnamedRow()
    {
        const Catalogue rows = fixture();
        QTemporaryDir data;
        const QString dataFolder = data.path() + u'/';
        const QString placeholder = AppFolder() + ProfileOf(ConsoleId::Xbox360).boxArtPlaceholder;
        QCOMPARE(resolveBoxArt(ConsoleId::Xbox360, rows, 2, AppFolder(), dataFolder),
                 (BoxArtChoice{placeholder, {}}));
        const QString own = dataFolder + "Box-Art/xbox360/Halo 3 - ODST.png";
        QVERIFY(writeFile(own, pictureBytes(8, 8, "png")));
        QCOMPARE(resolveBoxArt(ConsoleId::Xbox360, rows, 2, AppFolder(), dataFolder),
                 (BoxArtChoice{own, {}}));
        QCOMPARE(resolveBoxArt(ConsoleId::Xbox360, rows, 0, AppFolder(), dataFolder),
                 (BoxArtChoice{placeholder, {}}));
    }

    // A picture of the user's own replaces the one there, scaled as a download is; removing
    // it leaves nothing behind.
    void storeAndRemove()
    {
        const Catalogue rows = fixture();
        QTemporaryDir data;
        const QString dataFolder = data.path() + u'/';
        const QString path = dataFolder + "Box-Art/xbox360/Halo 3 - ODST.png";
        QVERIFY(writeFile(path, "older picture"));
        const FileResult stored = storeOwnCover(ConsoleId::Xbox360, rows, 2, dataFolder,
                                                prepareCover(pictureBytes(900, 1200, "jpg")));
        QVERIFY2(stored.ok(), qPrintable(stored.message));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(450, 600));
        QCOMPARE(QDir(dataFolder + "Box-Art/xbox360").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Halo 3 - ODST.png"});

        QVERIFY(!storeOwnCover(ConsoleId::Xbox360, rows, 0, dataFolder,
                               prepareCover(pictureBytes(9, 9, "png")))
                     .ok());
        QVERIFY(removeOwnCover(ConsoleId::Xbox360, rows, 2, dataFolder).ok());
        QVERIFY(!QFile::exists(path));
        QVERIFY(removeOwnCover(ConsoleId::Xbox360, rows, 2, dataFolder).isMissing());
    }

    // A file that is no picture is refused with a message naming it, and the picture the
    // row had stays as it was.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("word");
        QTest::newRow("text") << QByteArray("<html>hello</html>") << "not a PNG or JPEG";
        QTest::newRow("BMP") << pictureBytes(10, 10, "bmp") << "not a PNG or JPEG";
        QTest::newRow("cut short")
            << pictureBytes(200, 200, "png").left(100) << "could not be read";
        QTest::newRow("oversized") << QByteArray(MaxCoverBytes + 1, 'x') << "larger than 8 MB";
        QTest::newRow("missing") << QByteArray() << "is not a file";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, word);
        const Catalogue rows = fixture();
        QTemporaryDir data;
        const QString dataFolder = data.path() + u'/';
        const QString dropped = data.path() + "/dropped.png";
        if (!bytes.isEmpty())
            QVERIFY(writeFile(dropped, bytes));
        const QString own = dataFolder + "Box-Art/xbox/Fable (USA).png";
        const QByteArray before = pictureBytes(30, 40, "png");
        QVERIFY(writeFile(own, before));

        const PreparedCover cover = prepareCoverFile(dropped);
        QVERIFY(!cover.ok());
        QVERIFY2(cover.problem.contains(word), qPrintable(cover.problem));
        QVERIFY2(cover.problem.contains(QDir::toNativeSeparators(dropped)),
                 qPrintable(cover.problem));
        QVERIFY(!storeOwnCover(ConsoleId::Xbox, rows, 1, dataFolder, cover).ok());
        QCOMPARE(testsupport::readBytes(own), before);
        QCOMPARE(QDir(dataFolder + "Box-Art/xbox").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Fable (USA).png"});
    }
};

QTEST_GUILESS_MAIN(TestOwnCovers)
#include "tst_owncovers.moc"

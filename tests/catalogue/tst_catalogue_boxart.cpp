/*
 * Tests how a catalogue position becomes a box-art path: BoxArtPathFor builds the path, and
 * resolveBoxArt checks the files on disk. initTestCase loads the shipped catalogues once into a
 * shared array that the later slots read. Rows are found by their text, so the tests do not depend
 * on row order. Temporary app and data folders show the placeholder fallback, the rule that a
 * folder is not a picture, and a user's own cover in the data folder taking precedence over the
 * shipped one.
 */
#include "catalogue/BoxArt.h"
#include "catalogue/PictureLoader.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace kestrova;

// Lets ConsoleId serve as a QTest data column.
Q_DECLARE_METATYPE(kestrova::ConsoleId)

namespace {

// The shipped catalogues, loaded once.
std::array<Catalogue, 3> catalogues;

const Catalogue& rowsOf(ConsoleId console)
{
    // Indexes by the enum's underlying value, the same index initTestCase stores each catalogue
    // under.
    return catalogues[size_t(console)];
}

// Positions are looked up by text, so the tests hold whatever order the catalogue has.
int positionOf(ConsoleId console, const QString& text)
{
    // A linear search that returns the first matching row, or -1 when none matches; the callers
    // then fail on their range checks.
    const Catalogue& rows = rowsOf(console);
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].text == text)
            return int(k);
    return -1;
}

} // namespace

class TestBoxArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        for (ConsoleId id : AllConsoles) {
            // If a shipped catalogue fails to load, initTestCase fails and QTest runs none of the
            // other slots.
            CatalogueLoad load = LoadCatalogue(id);
            QVERIFY2(load.ok(), qPrintable(consoleKey(id)));
            // The rows are moved into the shared array, which every later slot reads.
            catalogues[size_t(id)] = std::move(load.rows);
        }
    }

    void pathFor_data()
    {
        QTest::addColumn<ConsoleId>("console");
        QTest::addColumn<QString>("text"); // empty: row 0
        QTest::addColumn<QString>("path"); // after the app folder
        QTest::newRow("xbox custom") << ConsoleId::Xbox << ""
                                     << "/Box-Art/xbox/no.png";
        QTest::newRow("xbox360 custom") << ConsoleId::Xbox360 << ""
                                        << "/Box-Art/xbox360/no.png";
        QTest::newRow("xboxone custom") << ConsoleId::XboxOne << ""
                                        << "/Box-Art/xboxone/no.png";
        QTest::newRow("187") << ConsoleId::Xbox << "\u2022 187: Ride or Die | September 1, 2005"
                             << "/Box-Art/xbox/187 Ride or Die (USA).png";
        QTest::newRow("Halo") << ConsoleId::Xbox << "\u2022 Halo | November 15, 2001"
                              << "/Box-Art/xbox/Halo - Combat Evolved (USA).png";
        QTest::newRow("Scrapland, no picture")
            << ConsoleId::Xbox << "\u2022 American Mcgee Presents: Scrapland | March 1, 2005"
            << "/Box-Art/xbox/no.png";
        QTest::newRow("Halo: Reach")
            << ConsoleId::Xbox360 << "\u2022 Halo: Reach | September 14, 2010"
            << "/Box-Art/xbox360/halo reach.png";
        QTest::newRow("not released") << ConsoleId::Xbox360 << "\u2022 NHL 15 - (Not released"
                                      << "/Box-Art/xbox360/no.png";
        QTest::newRow("Titanfall") << ConsoleId::XboxOne << "\u2022 Titanfall | March 11, 2014"
                                   << "/Box-Art/xboxone/titanfall.png";
    }

    void pathFor()
    {
        QFETCH(ConsoleId, console);
        QFETCH(QString, text);
        QFETCH(QString, path);
        // An empty text stands for row 0, the custom row.
        const int position = text.isEmpty() ? 0 : positionOf(console, text);
        QVERIFY(position >= 0);
        // The explicit-folder overload and the AppFolder() default must agree. Rows without a
        // picture map to the console's no.png, e.g. "/opt/kestrova/Box-Art/xbox360/no.png".
        QCOMPARE(BoxArtPathFor(console, rowsOf(console), position, "/opt/kestrova"),
                 "/opt/kestrova" + path);
        QCOMPARE(BoxArtPathFor(console, rowsOf(console), position), AppFolder() + path);
    }

    void outOfRange_data()
    {
        QTest::addColumn<ConsoleId>("console");
        // -2 is a marker that outOfRange replaces with the row count.
        QTest::addColumn<int>("position"); // -2: the row count
        for (ConsoleId id : AllConsoles) {
            const QByteArray key = consoleKey(id).toLatin1();
            QTest::addRow("%s -1", key.constData()) << id << -1;
            QTest::addRow("%s count", key.constData()) << id << -2;
            QTest::addRow("%s int max", key.constData()) << id << std::numeric_limits<int>::max();
            QTest::addRow("%s int min", key.constData()) << id << std::numeric_limits<int>::min();
        }
    }

    void outOfRange()
    {
        QFETCH(ConsoleId, console);
        QFETCH(int, position);
        // With N rows, N is one past the last valid position.
        if (position == -2)
            position = int(rowsOf(console).size());
        QCOMPARE(BoxArtPathFor(console, rowsOf(console), position), std::nullopt);
        QCOMPARE(BoxArtPathFor(console, rowsOf(console), position, "/opt/kestrova"), std::nullopt);
        // resolveBoxArt gives an empty optional for a bad position, with or without a data folder.
        QVERIFY(!resolveBoxArt(console, rowsOf(console), position, AppFolder(), DataFolder()));
        QVERIFY(!resolveBoxArt(console, rowsOf(console), position, "/opt/kestrova"));
        // The last row is still a position.
        QVERIFY(BoxArtPathFor(console, rowsOf(console), int(rowsOf(console).size()) - 1));
    }

    void resolve_data()
    {
        QTest::addColumn<ConsoleId>("console");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boxArt");
        QTest::newRow("xbox") << ConsoleId::Xbox << "\u2022 Halo | November 15, 2001"
                              << "Halo - Combat Evolved (USA).png";
        QTest::newRow("xbox360") << ConsoleId::Xbox360 << "\u2022 Halo: Reach | September 14, 2010"
                                 << "halo reach.png";
        QTest::newRow("xboxone") << ConsoleId::XboxOne << "\u2022 Titanfall | March 11, 2014"
                                 << "titanfall.png";
    }

    // A cover that is there is shown; one that is not gives the placeholder and its name.
    void resolve()
    {
        QFETCH(ConsoleId, console);
        QFETCH(QString, text);
        QFETCH(QString, boxArt);
        const int position = positionOf(console, text);
        // A position above 0 keeps the test off the custom row, which has no picture.
        QVERIFY(position > 0);

        QTemporaryDir app;
        const ConsoleProfile& profile = ProfileOf(console);
        // The profile's folder and placeholder strings are joined by plain concatenation, so they
        // begin with a slash, and the folder also ends with one.
        const QString placeholder = app.path() + profile.boxArtPlaceholder;
        const QString cover = app.path() + profile.boxArtFolder + boxArt;
        QVERIFY(QDir().mkpath(app.path() + profile.boxArtFolder));
        // Only the placeholder is copied at first, so the cover starts out missing.
        QVERIFY(QFile::copy(AppFolder() + profile.boxArtPlaceholder, placeholder));

        // The second member names a cover that was looked for and not found. Row 0 has no picture
        // name, so it is left empty.
        const BoxArtChoice placeholderOnly{placeholder, {}};
        const BoxArtChoice missing{placeholder, boxArt};
        QCOMPARE(resolveBoxArt(console, rowsOf(console), 0, app.path()), placeholderOnly);
        QCOMPARE(resolveBoxArt(console, rowsOf(console), position, app.path()), missing);

        // A folder of that name is no picture either.
        QVERIFY(QDir().mkpath(cover));
        QCOMPARE(resolveBoxArt(console, rowsOf(console), position, app.path()), missing);
        QVERIFY(QDir().rmdir(cover));

        // The placeholder is copied in as the cover, so the found file is a real image that loads.
        QVERIFY(QFile::copy(placeholder, cover));
        const std::optional<BoxArtChoice> found =
            resolveBoxArt(console, rowsOf(console), position, app.path());
        QCOMPARE(found, (BoxArtChoice{cover, {}}));
        const modGDIPlusResize::PictureLoad picture =
            modGDIPlusResize::LoadPictureFile(found->path, Qt::white);
        QVERIFY(picture.ok());
        // The loaded image has the placeholder's size, which proves the cover file itself was
        // read.
        QCOMPARE(picture.picture.size(), QImage(placeholder).size());

        // After removal the result is missing again, so the lookup checks the disk on each call.
        QVERIFY(QFile::remove(cover));
        QCOMPARE(resolveBoxArt(console, rowsOf(console), position, app.path()), missing);
    }

    // As shipped, covers are not part of the program; whatever is installed, each row gets a
    // picture that is there and loads.
    void shippedPictures_data() { resolve_data(); }
    void shippedPictures()
    {
        QFETCH(ConsoleId, console);
        QFETCH(QString, text);
        QFETCH(QString, boxArt);
        const ConsoleProfile& profile = ProfileOf(console);
        // The expected choice depends on whether this cover is installed: the cover itself, or the
        // placeholder with the missing name.
        const QString cover = AppFolder() + profile.boxArtFolder + boxArt;
        const BoxArtChoice expected =
            QFile::exists(cover) ? BoxArtChoice{cover, {}}
                                 : BoxArtChoice{AppFolder() + profile.boxArtPlaceholder, boxArt};
        const std::optional<BoxArtChoice> choice = resolveBoxArt(
            console, rowsOf(console), positionOf(console, text), AppFolder(), DataFolder());
        QCOMPARE(choice, expected);
        // Whichever file is chosen must load.
        QVERIFY(modGDIPlusResize::LoadPictureFile(choice->path, Qt::white).ok());
    }

    // A cover the user put into the data folder wins over the shipped one, and a missing
    // one there falls back to it.
    void ownCoverComesFirst_data() { resolve_data(); }
    void ownCoverComesFirst()
    {
        QFETCH(ConsoleId, console);
        QFETCH(QString, text);
        QFETCH(QString, boxArt);
        const int position = positionOf(console, text);
        QTemporaryDir app;
        QTemporaryDir data;
        // The data folder ends with '/', so the folder string is used without its leading slash.
        const QString dataFolder = data.path() + u'/';
        const ConsoleProfile& profile = ProfileOf(console);
        const QString shipped = app.path() + profile.boxArtFolder + boxArt;
        const QString own = dataFolder + profile.boxArtFolder.mid(1) + boxArt;
        QVERIFY(QDir().mkpath(app.path() + profile.boxArtFolder));
        QVERIFY(QFile::copy(AppFolder() + profile.boxArtPlaceholder, shipped));

        // With no cover of its own in the data folder, the shipped cover is chosen.
        QCOMPARE(resolveBoxArt(console, rowsOf(console), position, app.path(), dataFolder),
                 (BoxArtChoice{shipped, {}}));
        QVERIFY(QDir().mkpath(dataFolder + profile.boxArtFolder.mid(1)));
        QVERIFY(QFile::copy(shipped, own));
        // Once the same name exists in the data folder, that file is chosen instead.
        QCOMPARE(resolveBoxArt(console, rowsOf(console), position, app.path(), dataFolder),
                 (BoxArtChoice{own, {}}));
        // The own cover is still chosen after the shipped one is gone.
        QVERIFY(QFile::remove(shipped));
        QCOMPARE(resolveBoxArt(console, rowsOf(console), position, app.path(), dataFolder),
                 (BoxArtChoice{own, {}}));
    }
};

QTEST_MAIN(TestBoxArt)
#include "tst_catalogue_boxart.moc"

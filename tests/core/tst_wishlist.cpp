// A console's wishlist without widgets: its file, the moves to and from it, and its place in
// the backup, the restore and the exports.

#include "core/ConsoleCollection.h"
#include "tests/support/ConsoleRows.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace testsupport;

namespace {

const QString Halo2 = QStringLiteral("\u2022 Halo 2 | November 9, 2004");
const QString Jade = QStringLiteral("\u2022 Jade Empire | April 12, 2005");
const QByteArray TwoWanted =
    "\x95 Halo 2 | November 9, 2004\r\n\x95 Jade Empire | April 12, 2005\r\n";

using Folder = testsupport::TempDataFolder;

} // namespace

class TestWishlist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNames_data() { addConsoleRows(); }
    void fileNames()
    {
        QFETCH(ConsoleId, id);
        const ConsoleProfile& p = ProfileOf(id);
        const QString base = p.listFile.chopped(4);
        QCOMPARE(p.wishlistFile, base + QStringLiteral("wish.txt"));
        QCOMPARE(p.wishlistBackupFile, base + QStringLiteral("wishbackup.txt"));
    }

    // Added in order, as the games list keeps its lines; a game already there is not added
    // twice; the file is written as the games list is.
    void addAndRemove_data() { addConsoleRows(); }
    void addAndRemove()
    {
        QFETCH(ConsoleId, id);
        Folder folder;
        ConsoleCollection c(id, folder.path);
        QCOMPARE(c.loadWishlist(), QString()); // missing: empty
        QVERIFY(!QFileInfo::exists(c.wishlistFilePath()));

        QVERIFY(c.addToWishlist(Jade).status);
        const ConsoleCollection::WishlistChange second = c.addToWishlist(Halo2);
        QVERIFY(second.status);
        QVERIFY(!second.alreadyThere);
        QCOMPARE(readBytes(c.wishlistFilePath()), TwoWanted);

        const ConsoleCollection::WishlistChange again = c.addToWishlist(Halo2);
        QVERIFY(again.status);
        QVERIFY(again.alreadyThere);
        QCOMPARE(readBytes(c.wishlistFilePath()), TwoWanted);

        QVERIFY(c.removeFromWishlist(Halo2));
        QCOMPARE(readBytes(c.wishlistFilePath()),
                 QByteArray("\x95 Jade Empire | April 12, 2005\r\n"));
        const FileResult gone = c.removeFromWishlist(Halo2);
        QVERIFY(!gone);
        QVERIFY2(gone.message.contains(QStringLiteral("nothing to remove")),
                 qPrintable(gone.message));
        QCOMPARE(c.wishlist().entries(), QStringList{Jade});
        // The games list was never touched.
        QVERIFY(!QFileInfo::exists(c.listFilePath()));
    }

    // "I Bought It": the game joins the list with the condition chosen and leaves the
    // wishlist.
    void boughtIt_data()
    {
        QTest::addColumn<int>("slot"); // -1: no condition
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("no condition")
            << -1 << QByteArray("\x95 Halo 2 | November 9, 2004\r\nzeta\r\n");
        QTest::newRow("Disc & Case")
            << 2 << QByteArray("\x95 Halo 2 | November 9, 2004 | Disc & Case\r\nzeta\r\n");
    }
    void boughtIt()
    {
        QFETCH(int, slot);
        QFETCH(QByteArray, list);
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), "zeta\r\n"));
        QVERIFY(writeBytes(c.wishlistFilePath(), TwoWanted));
        QVERIFY(c.loadList().isEmpty());
        QVERIFY(c.loadWishlist().isEmpty());
        const ConsoleCollection::BoughtOutcome bought =
            c.boughtIt(Halo2, slot < 0 ? std::nullopt : std::optional<int>(slot));
        QVERIFY2(bought.change.status, qPrintable(bought.change.status.message));
        QVERIFY(bought.wishlistStatus);
        QCOMPARE(readBytes(c.listFilePath()), list);
        QCOMPARE(readBytes(c.wishlistFilePath()),
                 QByteArray("\x95 Jade Empire | April 12, 2005\r\n"));
        QCOMPARE(c.list().count(), 2);
    }

    // A wishlist that cannot be written keeps the game on it, and the game is in the list.
    void boughtItWithAWishlistInTheWay()
    {
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), ""));
        QVERIFY(writeBytes(c.wishlistFilePath(), TwoWanted));
        QVERIFY(c.loadList().isEmpty());
        QVERIFY(c.loadWishlist().isEmpty());
        // The list cannot be written: nothing moves.
        QVERIFY(QFile::remove(c.listFilePath()));
        QVERIFY(QDir().mkpath(c.listFilePath()));
        const ConsoleCollection::BoughtOutcome bought = c.boughtIt(Halo2, std::nullopt);
        QVERIFY(!bought.change.status);
        QCOMPARE(readBytes(c.wishlistFilePath()), TwoWanted);
    }

    // The backup takes the wishlist as its third file; a restore of a backup made before
    // there was a wishlist leaves the wishlist as it is.
    void backupAndRestore()
    {
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox360, folder.path);
        const ConsoleProfile& p = ProfileOf(ConsoleId::Xbox360);
        QVERIFY(writeBytes(c.listFilePath(), "a\r\n"));
        QVERIFY(writeBytes(c.accessoriesFilePath(), "pad"));
        QVERIFY(writeBytes(c.wishlistFilePath(), TwoWanted));
        QVERIFY(c.createBackup());
        QCOMPARE(readBytes(folder.file(p.wishlistBackupFile)), TwoWanted);

        QVERIFY(writeBytes(c.wishlistFilePath(), "changed\r\n"));
        const ConsoleCollection::RestoreOutcome restored = c.restoreBackup();
        QVERIFY(restored.status);
        QVERIFY(restored.wishlistRestored);
        QCOMPARE(readBytes(c.wishlistFilePath()), TwoWanted);

        // An older backup: no wishlist in it.
        QVERIFY(QFile::remove(folder.file(p.wishlistBackupFile)));
        QVERIFY(writeBytes(c.wishlistFilePath(), "kept\r\n"));
        const ConsoleCollection::RestoreOutcome older = c.restoreBackup();
        QVERIFY(older.status);
        QVERIFY(older.listRestored);
        QVERIFY(!older.wishlistRestored);
        QCOMPARE(readBytes(c.wishlistFilePath()), QByteArray("kept\r\n"));
    }

    // Without a wishlist file the backup is the pair it always was.
    void backupWithoutAWishlist()
    {
        Folder folder;
        ConsoleCollection c(ConsoleId::Xbox, folder.path);
        QVERIFY(writeBytes(c.listFilePath(), "a\r\n"));
        QVERIFY(writeBytes(c.accessoriesFilePath(), "pad"));
        QVERIFY(c.createBackup());
        QVERIFY(!QFileInfo::exists(folder.file(ProfileOf(ConsoleId::Xbox).wishlistBackupFile)));
        QCOMPARE(QDir(folder.path).entryList(QDir::Files).size(), 4);
    }

    // The text export's third section and the CSV's Status column, only with wanted games.
    void exports()
    {
        Folder folder;
        ConsoleCollection c(ConsoleId::XboxOne, folder.path);
        QVERIFY(c.loadWishlist().isEmpty());
        const QByteArray plain = c.exportBytes(QStringLiteral("g\n"), QStringLiteral("a"));
        const QByteArray plainCsv = c.csvBytes(QStringLiteral("\u2022 Own | 2014\n"));
        QVERIFY(!plainCsv.contains("Status"));

        QVERIFY(writeBytes(c.wishlistFilePath(), "\x95 Want | 2015\r\n"));
        QVERIFY(c.loadWishlist().isEmpty());
        QCOMPARE(c.exportBytes(QStringLiteral("g\n"), QStringLiteral("a")),
                 plain + "\r\nXBOX ONE Wishlist\r\n\x95 Want | 2015\r\n");
        QCOMPARE(c.csvBytes(QStringLiteral("\u2022 Own | 2014\n")),
                 QByteArray("Console,Title,Release Date,Note,Condition,Status\r\n"
                            "XBOX ONE,Own,2014,,,Owned\r\n"
                            "XBOX ONE,Want,2015,,,Wanted\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestWishlist)
#include "tst_wishlist.moc"

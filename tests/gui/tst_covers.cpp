// The box art's covers through the real window: a picture dropped on the box (a file and
// image data), one chosen in the file dialog, "Remove My Cover", and "Download Covers…"
// against a thumbnail server on the loopback address (counts, files, cancel, offline).

#include "app/console/ConsolePage.h"
#include "app/shell/MainWindow.h"
#include "catalogue/BoxArt.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CoverStore.h"
#include "core/AppFolder.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ConsoleRows.h"
#include "tests/support/CoverServer.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>

using namespace kestrova;
using testsupport::coverPictureBytes;
using testsupport::CoverServer;

namespace {

// The one colour painted into every test picture; each check reads a pixel and compares it with
// this colour to tell a stored or shown cover from the console's placeholder.
const QColor Drawn(12, 200, 90);

// The catalogue's first rows on the page with only ASCII in their text, with or without
// a thumbnail name.
QList<int> asciiRows(const Catalogue& rows, bool named, int count)
{
    // Row 0 is skipped because the tests use it as the custom row. The scan stops once count rows
    // are found, and it may return fewer, so callers check the size.
    QList<int> found;
    for (int k = 1; k < int(rows.size()) && found.size() < count; ++k) {
        // The first two characters are left out of the ASCII check. Characters below 0x7F are the
        // same in Latin-1, so these rows survive ansiLine's toLatin1 unchanged.
        const QString& text = rows[std::size_t(k)].text;
        bool ascii = true;
        for (QChar c : text.mid(2))
            ascii = ascii && c.unicode() < 0x7F;
        // Keeps a row when its thumbnail name fits the wanted kind. For example, with named true
        // and boxArt "abc", isEmpty() is false, which differs from true, so the row is taken.
        if (ascii && rows[std::size_t(k)].boxArt.isEmpty() != named)
            found << k;
    }
    // Rows come back in catalogue order, so the first entry is the lowest matching row.
    return found;
}

// Builds one line of the console's list file: the row text with its first character replaced by a
// fixed leading byte, the rest in Latin-1, ended with CRLF.
QByteArray ansiLine(const QString& text)
{
    QByteArray out("\x95");
    out += text.mid(1).toLatin1();
    return out + "\r\n";
}

// Samples the centre pixel of the label's picture. When there is no picture, the null image gives
// an invalid QColor, so a comparison fails instead of reading pixels.
QColor shownColour(QLabel* box)
{
    const QImage image = box->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Samples the centre of the console's placeholder picture from the application folder, for
// comparison with shownColour on an empty cover slot.
QColor placeholderColour(ConsoleId id)
{
    const QImage image(AppFolder() + ProfileOf(id).boxArtPlaceholder);
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Hidden and system entries are listed too, so a leftover temporary file makes the comparisons
// fail. Name order is what the sorted expected lists rely on.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Each test opens a fresh MainWindow on an emptied data folder. The scripted desktop routes every
// message box into m_messages and answers it with m_answer, so tests can count and read messages
// without a real dialog.
class TestCovers : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // The page, its preset combo and its box art label are found anew by object name on each
    // open() and point into m_window.
    ConsolePage* m_page = nullptr;
    QComboBox* m_preset = nullptr;
    QLabel* m_box = nullptr;
    // Every message request made since open() finished, in order; tests use its size to tell when
    // a question and a final summary have arrived.
    QList<MessageRequest> m_messages;
    // Not reset in cleanup(), so each test that expects a question sets it before the action that
    // asks.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;

    // Callers append a cover file name directly to this string.
    QString coverFolder(ConsoleId id) const
    {
        return DataFolder() + ProfileOf(id).boxArtFolder.mid(1);
    }

    // The window on a fresh data folder whose list of the console holds these rows.
    void open(ConsoleId id, const QList<int>& listed = {})
    {
        // The previous window is destroyed before its data folder is deleted beneath it.
        m_window.reset();
        QDir(DataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder()));
        // Loaded here only for the row texts written into the list file; the window loads its own
        // catalogue.
        const CatalogueLoad catalogue = LoadCatalogue(id);
        QFile list(listFilePath(id));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // With no rows given, the list file is still created, but empty.
        for (int row : listed)
            list.write(ansiLine(catalogue.rows[std::size_t(row)].text));
        list.close();

        m_messages.clear();
        // A request that does not offer m_answer gets Cancel. For example, with m_answer Ok and
        // only Yes and No offered, the handler returns Cancel.
        testsupport::testDesktop().setMessageHandler(
            [this](QWidget*, const MessageRequest& request) {
                m_messages << request;
                return request.buttons.testFlag(m_answer) ? m_answer : QMessageBox::Cancel;
            });
        // The window is shown and waited for, so key clicks, drag events and menus reach real,
        // exposed widgets.
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_page = m_window->page(id);
        // The console's page is made the current tab so that its widgets are visible.
        m_window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentWidget(m_page);
        m_preset = m_page->findChild<QComboBox*>(QStringLiteral("cboPreset"));
        m_box = m_page->findChild<QLabel*>(QStringLiteral("picBoxArt"));
        QVERIFY(m_preset && m_box);
        // Cleared again to drop anything raised while loading, so the tests count only the
        // messages their own actions cause.
        m_messages.clear();
    }

    // Picks the row with the arrow keys, as a user does.
    void pick(int row)
    {
        // Setting the index to row - 1 and then pressing Down makes the final change come from a
        // key press. For pick(0) the start is -1, meaning no selection.
        m_preset->setFocus();
        m_preset->setCurrentIndex(row - 1);
        QTest::keyClick(m_preset, Qt::Key_Down);
        QCOMPARE(m_preset->currentIndex(), row);
    }

    // Returns null when the menu or the action is not found.
    QAction* menuAction(const char* name)
    {
        // Opened as a right-click opens it, so that the menu is up to date.
        Q_EMIT m_box->customContextMenuRequested(QPoint(5, 5));
        auto* menu = m_box->findChild<QMenu*>(QStringLiteral("mnuBoxArt"));
        // The QTRY macro returns from its enclosing function on failure; the lambda gives it a
        // void function to return from, since menuAction returns a pointer.
        [&] { QTRY_VERIFY(menu && menu->isVisible()); }();
        auto* action = menu ? menu->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
        // Hidden again so that the next right-click opens a fresh menu. The returned action can
        // still be triggered while the menu is hidden.
        if (menu)
            menu->hide();
        return action;
    }

    // A drag of the data over the box art and its drop; whether the box took it.
    bool drop(QMimeData* data)
    {
        // The drop is only sent when the drag enter was accepted, as with a real drag. An accepted
        // drop can still end in a warning, as dropRefused shows.
        const QPoint at(m_box->width() / 2, m_box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &dropped);
        return dropped.isAccepted();
    }

    // Compared with an empty QString to assert that no message was shown, and printed on failures
    // to show what was said.
    QString messageTexts() const
    {
        QStringList texts;
        for (const MessageRequest& m : m_messages)
            texts << m.text;
        return texts.join(QStringLiteral("\n---\n"));
    }

private Q_SLOTS:
    // Runs after each test function, so no handler or cover server address carries over into the
    // next test's window.
    void cleanup()
    {
        m_window.reset();
        testsupport::testDesktop().setMessageHandler({});
        testsupport::testDesktop().setOpenFileHandler({});
        // Without this, a later window would still be pointed at a server from an earlier test.
        qunsetenv("KESTROVA_COVERS_URL");
    }

    // A picture dropped on the box art (as a file, or as the image itself) is stored for
    // the picked row under its cover name, scaled, and shown at once.
    void dropPicture_data()
    {
        // One row per console and per drop form, each on a row without a thumbnail name, plus a
        // single Xbox row that has one.
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<bool>("asFile");
        QTest::addColumn<bool>("named"); // a row with a thumbnail name
        for (ConsoleId id : AllConsoles) {
            for (bool asFile : {true, false}) {
                QTest::addRow("%s: %s, unnamed row", qPrintable(consoleKey(id)),
                              asFile ? "file" : "image data")
                    << id << asFile << false;
            }
        }
        QTest::newRow("xbox: file, named row") << ConsoleId::Xbox << true << true;
    }
    void dropPicture()
    {
        QFETCH(ConsoleId, id);
        QFETCH(bool, asFile);
        QFETCH(bool, named);
        // Opened with an empty list; only the catalogue row matters here.
        open(id);
        const Catalogue& rows = m_page->catalogue();
        const QList<int> candidates = asciiRows(rows, named, 1);
        QCOMPARE(candidates.size(), 1);
        const int row = candidates.first();
        pick(row);
        // Before the drop the slot shows the console's placeholder, so the later Drawn check
        // proves the cover changed.
        QCOMPARE(shownColour(m_box), placeholderColour(id));

        QTemporaryDir elsewhere;
        auto data = std::make_unique<QMimeData>();
        const QByteArray bytes = coverPictureBytes(800, 1000, "png", Drawn);
        if (asFile) {
            // The space in the file name is part of what the drop must handle.
            const QString path = elsewhere.path() + "/my scan.png";
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            data->setUrls({QUrl::fromLocalFile(path)});
        } else {
            // The image-data form carries a decoded QImage rather than a file, so no source path
            // exists.
            data->setImageData(QImage::fromData(bytes));
        }
        QVERIFY(drop(data.get()));
        QCOMPARE(messageTexts(), QString());

        // Even a row without a thumbnail name gets a cover name; for a named row it must equal
        // that thumbnail name.
        const QString name = coverNameOf(rows, row);
        QCOMPARE(name.isEmpty(), false);
        if (named)
            QCOMPARE(name, rows[std::size_t(row)].boxArt);
        // Exactly one file, so no temporary file is left beside the stored cover.
        QCOMPARE(filesIn(coverFolder(id)), QStringList{name});
        QImageReader stored(coverFolder(id) + name);
        QCOMPARE(stored.format(), QByteArray("png"));
        // The 800×1000 picture is stored as 480×600, the same 4:5 shape at 0.6 of its size.
        // chooseFile's 300×420 JPEG keeps its size.
        QCOMPARE(stored.size(), QSize(480, 600));
        QCOMPARE(stored.read().pixelColor(10, 10), Drawn);
        // The new cover is shown without picking the row again.
        QCOMPARE(shownColour(m_box), Drawn);
    }

    // Only pictures are taken; a drag of text is refused by the box.
    void dropRefused()
    {
        open(ConsoleId::Xbox);
        pick(asciiRows(m_page->catalogue(), true, 1).first());
        QMimeData text;
        text.setText(QStringLiteral("Halo"));
        // Plain text is refused at drag enter, so no drop is sent.
        QVERIFY(!drop(&text));
        QTemporaryDir elsewhere;
        const QString path = elsewhere.path() + "/notes.png";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just some words");
        file.close();
        QMimeData notPicture;
        notPicture.setUrls({QUrl::fromLocalFile(path)});
        // A file URL passes drag enter even though its content is text. The drop is taken, and the
        // content check after it ends in one warning and no stored file.
        QVERIFY(drop(&notPicture));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
        QVERIFY2(m_messages.first().text.contains(QStringLiteral("not a PNG or JPEG")),
                 qPrintable(messageTexts()));
        QVERIFY(filesIn(coverFolder(ConsoleId::Xbox)).isEmpty());
        QCOMPARE(shownColour(m_box), placeholderColour(ConsoleId::Xbox));
    }

    // "Choose Cover…" asks for a picture file and stores it; a cancelled dialog writes
    // nothing.
    void chooseFile()
    {
        open(ConsoleId::Xbox360);
        const int row = asciiRows(m_page->catalogue(), false, 1).first();
        pick(row);
        QTemporaryDir elsewhere;
        const QString path = elsewhere.path() + "/photo.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(coverPictureBytes(300, 420, "jpg", Drawn));
        file.close();

        QList<OpenFileRequest> asked;
        QString answer;
        // An empty answer means the dialog was cancelled; the same handler later returns the real
        // path.
        testsupport::testDesktop().setOpenFileHandler(
            [&](QWidget*, const OpenFileRequest& request) {
                asked << request;
                return answer;
            });
        QAction* choose = menuAction("mnuChooseCover");
        QVERIFY(choose && choose->isEnabled());
        choose->trigger();
        QCOMPARE(asked.size(), 1);
        // The first filter of the request must offer both PNG and JPEG files.
        QVERIFY(asked.first().filters.first().contains(QStringLiteral("*.png")));
        QVERIFY(asked.first().filters.first().contains(QStringLiteral("*.jpg")));
        QVERIFY(filesIn(coverFolder(ConsoleId::Xbox360)).isEmpty());

        answer = path;
        // The menu is opened again instead of reusing the earlier action pointer.
        menuAction("mnuChooseCover")->trigger();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(messageTexts(), QString());
        const QStringList files = filesIn(coverFolder(ConsoleId::Xbox360));
        QCOMPARE(files.size(), 1);
        QImageReader stored(coverFolder(ConsoleId::Xbox360) + files.first());
        // The JPEG source is stored as PNG, at its own 300×420 size.
        QCOMPARE(stored.format(), QByteArray("png"));
        QCOMPARE(stored.size(), QSize(300, 420));
        const QColor shown = shownColour(m_box);
        // Only a small drift in red and green is allowed, since the JPEG source's colours need not
        // match Drawn exactly; blue is not checked.
        QVERIFY2(qAbs(shown.green() - Drawn.green()) < 8 && qAbs(shown.red() - Drawn.red()) < 8,
                 qPrintable(shown.name()));
    }

    // The custom row or a typed title has no cover: the user is told, nothing is asked
    // for or written.
    void needsCatalogueGame_data()
    {
        // Each case runs once with a drop and once with the file dialog.
        QTest::addColumn<QString>("typed"); // empty: the custom row picked
        QTest::addColumn<QString>("how");
        for (const char* how : {"drop", "choose"}) {
            QTest::addRow("custom row, %s", how) << QString() << how;
            QTest::addRow("typed title, %s", how) << "My own homebrew" << how;
        }
    }
    void needsCatalogueGame()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        open(ConsoleId::Xbox);
        if (typed.isEmpty()) {
            // The custom row at index 0 is reached from another row.
            pick(1);
            pick(0);
        } else {
            pick(asciiRows(m_page->catalogue(), true, 1).first());
            // The catalogue title in the editable combo is replaced by typed text, so no catalogue
            // row matches what is shown.
            m_preset->lineEdit()->selectAll();
            QTest::keyClicks(m_preset->lineEdit(), typed);
            QCOMPARE(m_preset->currentText(), typed);
        }
        int dialogs = 0;
        // Counts file dialogs; it must stay zero, because the check happens before anything is
        // asked.
        testsupport::testDesktop().setOpenFileHandler([&](QWidget*, const OpenFileRequest&) {
            ++dialogs;
            return QString();
        });
        if (how == u"drop") {
            QMimeData data;
            data.setImageData(QImage::fromData(coverPictureBytes(50, 70, "png", Drawn)));
            QVERIFY(drop(&data));
        } else {
            menuAction("mnuChooseCover")->trigger();
        }
        QCOMPARE(dialogs, 0);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().text.startsWith(QStringLiteral("A cover needs a catalogue "
                                                                   "game")),
                 qPrintable(messageTexts()));
        // The cover folder may not even have been created.
        QVERIFY(!QDir(coverFolder(ConsoleId::Xbox)).exists() ||
                filesIn(coverFolder(ConsoleId::Xbox)).isEmpty());
    }

    // "Remove My Cover" is offered only for a cover of the user's own; after the question
    // it deletes the picture and the placeholder shows again. Cancel keeps it.
    void removeCover()
    {
        open(ConsoleId::Xbox);
        const Catalogue& rows = m_page->catalogue();
        const int row = asciiRows(rows, true, 1).first();
        pick(row);
        // The row has a thumbnail name but no picture of the user's own yet, so removal is not
        // offered.
        QVERIFY(!menuAction("mnuRemoveCover")->isEnabled());

        QMimeData data;
        data.setImageData(QImage::fromData(coverPictureBytes(60, 80, "png", Drawn)));
        QVERIFY(drop(&data));
        // The dropped cover is stored under the row's thumbnail name.
        const QString path = coverFolder(ConsoleId::Xbox) + rows[std::size_t(row)].boxArt;
        QVERIFY(QFile::exists(path));
        QCOMPARE(shownColour(m_box), Drawn);

        QAction* remove = menuAction("mnuRemoveCover");
        QVERIFY(remove->isEnabled());
        // With Cancel, the question is asked, but the file and the shown cover stay.
        m_answer = QMessageBox::Cancel;
        remove->trigger();
        QCOMPARE(m_messages.size(), 1);
        // The question shows the cover's path with native separators.
        QVERIFY(m_messages.first().text.contains(QDir::toNativeSeparators(path)));
        QVERIFY(QFile::exists(path));
        QCOMPARE(shownColour(m_box), Drawn);

        m_answer = QMessageBox::Ok;
        menuAction("mnuRemoveCover")->trigger();
        QCOMPARE(m_messages.size(), 2);
        QVERIFY(!QFile::exists(path));
        QVERIFY(filesIn(coverFolder(ConsoleId::Xbox)).isEmpty());
        QCOMPARE(shownColour(m_box), placeholderColour(ConsoleId::Xbox));
        // With the picture gone, removal is offered no more.
        QVERIFY(!menuAction("mnuRemoveCover")->isEnabled());
    }

    // "Download Covers…" on the Resources tab fetches the covers of the list's games that
    // have none: pictures stored, a 404, a text answer and a redirect to plain HTTP counted
    // and explained, a game without a thumbnail name skipped; the box shows its cover.
    void downloadAll()
    {
        CoverServer server;
        QVERIFY(server.listening());
        // Points the application's cover downloads at the loopback server for this test; cleanup()
        // removes it.
        qputenv("KESTROVA_COVERS_URL", server.base().toString().toUtf8());
        const CatalogueLoad catalogue = LoadCatalogue(ConsoleId::Xbox);
        const QList<int> named = asciiRows(catalogue.rows, true, 6);
        const QList<int> unnamed = asciiRows(catalogue.rows, false, 1);
        QCOMPARE(named.size(), 6);
        // Answers are keyed by the thumbnail file name each game's cover name maps to.
        auto nameOf = [&](int k) { return catalogue.rows[std::size_t(k)].boxArt; };
        server.answers[thumbnailFileName(nameOf(named[0]))] = {
            200, coverPictureBytes(800, 1000, "png", Drawn), 0, {}};
        server.answers[thumbnailFileName(nameOf(named[1]))] = {
            200, coverPictureBytes(200, 280, "jpg", Drawn), 0, {}};
        server.answers[thumbnailFileName(nameOf(named[2]))] = {
            200, coverPictureBytes(120, 160, "png", Drawn), 300, {}};
        // named[3]: not in the set.
        server.answers[thumbnailFileName(nameOf(named[4]))] = {200, "<html>moved</html>", 0, {}};
        // named[5] redirects to a plain-HTTP address on the same server, which must not be
        // followed.
        server.answers[thumbnailFileName(nameOf(named[5]))] = {
            302, {}, 0, "http://localhost:" + QByteArray::number(server.port()) + "/x.png"};

        // The list holds 7 games: six with thumbnail names and one without. That gives 3 stored, 1
        // not found, 1 skipped and 2 failed.
        open(ConsoleId::Xbox, named + unnamed);
        pick(named[0]);
        m_answer = QMessageBox::YesToAll;
        auto* button = m_page->findChild<QPushButton*>(QStringLiteral("cmdDownloadCovers"));
        QVERIFY(button);
        // The button sits on the Resources tab, so it is brought into view before the click.
        guitest::bringToFront(button);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().buttons.testFlag(QMessageBox::Yes));
        // The single question before starting counts all 7 listed games, including the one without
        // a cover name.
        QVERIFY2(m_messages.first().text.contains(QStringLiteral("without a cover: 7")),
                 qPrintable(messageTexts()));
        // Gone once the download ends.
        QPointer<QProgressDialog> dialog =
            m_page->findChild<QProgressDialog*>(QStringLiteral("dlgCoverProgress"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->maximum(), 7);
        // The second message is the end summary; the 10 s timeout covers all the network answers.
        QTRY_VERIFY_WITH_TIMEOUT(m_messages.size() == 2, 10000);
        QVERIFY(!dialog || !dialog->isVisible());
        QTRY_VERIFY(!dialog);

        const MessageRequest& end = m_messages.last();
        // Any failure makes the summary a warning.
        QCOMPARE(end.icon, QMessageBox::Warning);
        QVERIFY2(end.text.startsWith(QStringLiteral(
                     "Downloaded 3 covers; 1 not found; 1 without a cover name; 2 failed (not a "
                     "picture, redirected to a non-HTTPS address).")),
                 qPrintable(end.text));
        QVERIFY(end.text.contains(QStringLiteral("not a PNG or JPEG picture")));
        QVERIFY(end.text.contains(QStringLiteral("not secure (not HTTPS)")));
        // The redirect target was never requested, so the plain-HTTP redirect was not followed.
        QVERIFY(!server.requested.contains(QStringLiteral("/x.png")));

        // Sorted because filesIn lists by name.
        QStringList expected{nameOf(named[0]), nameOf(named[1]), nameOf(named[2])};
        expected.sort();
        QCOMPARE(filesIn(coverFolder(ConsoleId::Xbox)), expected);
        QCOMPARE(QImageReader(coverFolder(ConsoleId::Xbox) + nameOf(named[0])).size(),
                 QSize(480, 600));
        // The JPEG answer is stored as PNG under the game's cover name.
        QCOMPARE(QImageReader(coverFolder(ConsoleId::Xbox) + nameOf(named[1])).format(),
                 QByteArray("png"));
        // The picked game's new cover appears without picking it again.
        QCOMPARE(shownColour(m_box), Drawn);
    }

    // The selected game alone; a picture the user put there is never replaced.
    void downloadThisGame()
    {
        CoverServer server;
        QVERIFY(server.listening());
        qputenv("KESTROVA_COVERS_URL", server.base().toString().toUtf8());
        open(ConsoleId::Xbox);
        const QList<int> named = asciiRows(m_page->catalogue(), true, 2);
        for (int k : named)
            server.answers[thumbnailFileName(m_page->catalogue()[std::size_t(k)].boxArt)] = {
                200, coverPictureBytes(100, 140, "png", Drawn), 0, {}};
        // A small blue picture of the user's own for named[1], written before any download.
        const QString mine =
            coverFolder(ConsoleId::Xbox) + m_page->catalogue()[std::size_t(named[1])].boxArt;
        QVERIFY(QDir().mkpath(coverFolder(ConsoleId::Xbox)));
        QFile own(mine);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write(coverPictureBytes(10, 10, "png", Qt::blue));
        own.close();
        const QByteArray mineBefore = testsupport::readBytes(mine);

        m_answer = QMessageBox::Yes;
        pick(named[1]);
        // Triggered from the box art menu, so only the selected game is considered.
        menuAction("mnuDownloadCovers")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(m_messages.size() == 2, 10000);
        // The existing picture is counted as already there, kept byte for byte, and the server is
        // never asked.
        QCOMPARE(m_messages.last().text, QStringLiteral("Downloaded 0 covers; 1 already there."));
        QCOMPARE(testsupport::readBytes(mine), mineBefore);
        QVERIFY(server.requested.isEmpty());

        pick(named[0]);
        menuAction("mnuDownloadCovers")->trigger();
        // Four messages: the first pair plus this download's question and summary.
        QTRY_VERIFY_WITH_TIMEOUT(m_messages.size() == 4, 10000);
        QCOMPARE(m_messages.last().text, QStringLiteral("Downloaded 1 cover."));
        // An Information icon when nothing failed, unlike downloadAll's warning.
        QCOMPARE(m_messages.last().icon, QMessageBox::Information);
        // Two files: the user's own picture and the one just downloaded.
        QCOMPARE(filesIn(coverFolder(ConsoleId::Xbox)).size(), 2);
        QCOMPARE(shownColour(m_box), Drawn);
    }

    // Cancel in the progress dialog mid-way: the download stops, no partial or temporary
    // file is left, and the message says how far it came.
    void cancelMidWay()
    {
        CoverServer server;
        QVERIFY(server.listening());
        qputenv("KESTROVA_COVERS_URL", server.base().toString().toUtf8());
        const CatalogueLoad catalogue = LoadCatalogue(ConsoleId::Xbox);
        // 24 games, so the download is still running when the test cancels.
        const QList<int> named = asciiRows(catalogue.rows, true, 24);
        for (int k : named)
            server.answers[thumbnailFileName(catalogue.rows[std::size_t(k)].boxArt)] = {
                200, coverPictureBytes(400, 560, "png", Drawn), 150, {}};
        open(ConsoleId::Xbox, named);
        m_answer = QMessageBox::YesToAll;
        menuAction("mnuDownloadCovers")->trigger();
        auto* dialog = m_page->findChild<QProgressDialog*>(QStringLiteral("dlgCoverProgress"));
        QVERIFY(dialog);
        // Cancels only after at least 5 games are done, so the partial count is non-zero.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->value() >= 5, 10000);
        // The label reports progress as "n of 24" using the dialog's current value.
        QVERIFY2(dialog->labelText().startsWith(
                     QStringLiteral("Downloading covers: %1 of 24\n").arg(dialog->value())),
                 qPrintable(dialog->labelText()));
        // The dialog's push button is taken as its Cancel button.
        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        // The question and the final message are both present right after the click, with no wait.
        QCOMPARE(m_messages.size(), 2);
        const QString end = m_messages.last().text;
        QVERIFY2(end.endsWith(QStringLiteral("Cancelled before the end.")), qPrintable(end));
        // Answers still arriving after the cancel must not add files or messages.
        QTest::qWait(400); // answers still on their way change nothing
        const QStringList files = filesIn(coverFolder(ConsoleId::Xbox));
        QVERIFY(files.size() >= 5 && files.size() < 24);
        // The count in the message equals the files on disk, which are fewer than 24.
        QVERIFY2(end.startsWith(QStringLiteral("Downloaded %1 covers").arg(files.size())),
                 qPrintable(end));
        // Every stored file must read as a picture, so no half-written cover is left.
        for (const QString& file : files)
            QVERIFY2(!QImageReader(coverFolder(ConsoleId::Xbox) + file).read().isNull(),
                     qPrintable(file));
    }

    // No server: one clear message, nothing written, the placeholder stays.
    void offline()
    {
        // The probe's listener closes at the end of the block, leaving a loopback port the test
        // expects no server to answer.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        qputenv("KESTROVA_COVERS_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(port));
        const CatalogueLoad catalogue = LoadCatalogue(ConsoleId::Xbox);
        // Three named games, all of which must fail the same way.
        const QList<int> named = asciiRows(catalogue.rows, true, 3);
        open(ConsoleId::Xbox, named);
        pick(named[0]);
        m_answer = QMessageBox::YesToAll;
        menuAction("mnuDownloadCovers")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(m_messages.size() == 2, 10000);
        const QString end = m_messages.last().text;
        // All three failures are counted once under one reason, in a single summary.
        QVERIFY2(end.startsWith(QStringLiteral("Downloaded 0 covers; 3 failed (no network).")),
                 qPrintable(end));
        QVERIFY(end.contains(QStringLiteral("check that this computer is online")));
        QVERIFY(!QDir(coverFolder(ConsoleId::Xbox)).exists() ||
                filesIn(coverFolder(ConsoleId::Xbox)).isEmpty());
        // The placeholder stays on the picked game.
        QCOMPARE(shownColour(m_box), placeholderColour(ConsoleId::Xbox));
    }
};

// The moc output included below is needed because TestCovers is declared with Q_OBJECT inside this
// .cpp file.
KESTROVA_GUI_TEST_MAIN(TestCovers)
#include "tst_covers.moc"

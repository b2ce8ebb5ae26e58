/*
 * Tests the Home tab's music player. init() builds a fresh HomeTab, shows it at a fixed size and
 * clears the texts collected from the scripted desktop's message handler, and cleanup() destroys
 * it. Each test picks tracks the way a user does, with arrow keys or a mouse click in the open
 * list, then checks the player's source and state, the volume, mute and loop settings, the
 * background picture and whether txtTextEQ is shown. Some tests rebuild the tab on a temporary
 * program folder holding only some subfolders, or a damaged track, and the last test drives a
 * reload of the whole MainWindow.
 */
#include "app/shell/MainWindow.h"
#include "app/tabs/HomeTab.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "dashboard/MusicPlayer.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QAbstractItemView>
#include <QAudioOutput>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace kestrova;

namespace {

// The order matches the rows of cboMusic, so MusicFiles[row] is the track expected for that row.
// PictureFiles[row] is the picture expected for the same row.
const QStringList MusicFiles{"FableII.mp3", "forza motorsport 4 menu 6.mp3", "gearsofwar.mp3",
                             "halo.mp3", "Viva Pinata.mp3"};
const QStringList PictureFiles{"1b.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"};

// What the label shows for a picture file, scaled to fit as the tab shows pictures.
QImage shownAs(const QString& path, const QLabel* label)
{
    // A picture larger than the label's contents rect in either direction is scaled down with its
    // aspect ratio kept, while a smaller one keeps its size. For example, 1000x500 in an 800x400
    // room becomes 800x400, and 400x200 stays as it is.
    QPixmap picture(path);
    const QSize room = label->contentsRect().size();
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture.toImage();
}

// A program folder with only the named subfolders copied in.
void copyFolder(const QString& name, const QString& to)
{
    // Only the files at the top of the subfolder are copied, and no deeper folders.
    QDir().mkpath(to + "/" + name);
    const QDir from(AppFolder() + "/" + name);
    for (const QString& f : from.entryList(QDir::Files))
        QVERIFY(QFile::copy(from.filePath(f), to + "/" + name + "/" + f));
}

} // namespace

class TestMusicPlayer : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeTab> m_home;
    // Holds the text of each message the tab asks the desktop to show. Every test that checks it
    // expects none.
    QStringList m_messages;

    // Looks a child up by object name anywhere below the current HomeTab, so a lookup made after
    // makeHome() replaces the tab finds the new one.
    template <typename T> T* child(const char* name) const
    {
        return m_home->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* cboMusic() const { return child<QComboBox>("cboMusic"); }
    QLabel* imgBackground() const { return child<QLabel>("imgBackground"); }
    QLineEdit* txtTextEQ() const { return child<QLineEdit>("txtTextEQ"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    MusicPlayer* music() const { return m_home->musicPlayer(); }

    void makeHome(const QString& appFolder = {})
    {
        m_home =
            std::make_unique<HomeTab>(testsupport::testDesktop(), DataFolder(), nullptr, appFolder);
        // The fixed size keeps the label's room, and with it the scaling in shownAs, the same in
        // every test.
        m_home->resize(896, 460);
        m_home->show();
        // Key and mouse events only reach the tab once it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_home.get()));
    }

    // Chooses a row as a person does with the keyboard: arrow keys from where the list is.
    void chooseWithArrows(int row)
    {
        QComboBox* box = cboMusic();
        box->setFocus();
        // Each key press moves one row, and the loops stop when the current row equals the target.
        // For example, going from no choice to row 2 takes three Down presses.
        while (box->currentIndex() < row)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > row)
            QTest::keyClick(box, Qt::Key_Up);
    }

    // Chooses a row in the open list with the mouse, also the one already chosen.
    void chooseWithMouse(int row)
    {
        QComboBox* box = cboMusic();
        // The list opens asynchronously, so the test waits for it before clicking the item's
        // centre and again until it closes. A click chooses the row even when it is already
        // current, which the arrow keys cannot do.
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The handler is installed once for the whole test case. It answers Ok so no dialog waits
        // for input, and it keeps the text so tests can check that no message was asked for.
        testsupport::testDesktop().setMessageHandler([this](QWidget*, const MessageRequest& r) {
            m_messages << r.text;
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        // A second makeHome() call in a test replaces this tab, and the old one is destroyed with
        // it.
        m_messages.clear();
        makeHome();
    }

    void cleanup() { m_home.reset(); }

    void startState()
    {
        // The row texts differ from the file names, and the Forza entry ends with a space.
        QCOMPARE(cboMusic()->placeholderText(), QStringLiteral("XBOX Media Player"));
        QCOMPARE(cboMusic()->currentIndex(), -1);
        const QStringList items{"Fable II", "Forza Motorsport 4 ", "Gears of War", "Halo",
                                "Viva Pinata"};
        QCOMPARE(cboMusic()->count(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(cboMusic()->itemText(i), items[i]);
        QVERIFY(music());
        QMediaPlayer* player = music()->player();
        QCOMPARE(player->objectName(), QStringLiteral("wmpMusic"));
        QCOMPARE(player->source(), QUrl());
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(player->loops(), int(QMediaPlayer::Once));
        QCOMPARE(music()->audioOutput()->volume(), 0.5f);
        QVERIFY(!music()->audioOutput()->isMuted());
        QVERIFY(txtTextEQ()->isVisible());
    }

    void chooseTrack_data()
    {
        QTest::addColumn<int>("row");
        // Rows are named after the picture each track is expected to show.
        for (int row = 0; row < 5; ++row)
            QTest::addRow("%s", qPrintable(PictureFiles[row])) << row;
    }

    void chooseTrack()
    {
        QFETCH(int, row);
        // The picture is taken before choosing so the test can show that it changed.
        const QImage before = imgBackground()->pixmap().toImage();
        chooseWithArrows(row);
        QMediaPlayer* player = music()->player();
        QCOMPARE(player->source(), QUrl::fromLocalFile(AppFolder() + "/Music/" + MusicFiles[row]));
        // Playback starts asynchronously, so the test waits for the state to change.
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
        const QImage shown = imgBackground()->pixmap().toImage();
        QVERIFY(shown != before);
        QCOMPARE(shown, shownAs(AppFolder() + "/Images/" + PictureFiles[row], imgBackground()));
        // txtTextEQ is hidden while a track is chosen.
        QVERIFY(txtTextEQ()->isHidden());
        QVERIFY(m_messages.isEmpty());
    }

    // A track the user put into the data folder plays instead of the shipped one.
    void ownMusicComesFirst()
    {
        const QString own = DataFolder() + QStringLiteral("Music/") + MusicFiles[2];
        QVERIFY(QDir().mkpath(DataFolder() + QStringLiteral("Music")));
        // The user's copy under the Gears of War name is really the Fable II track, and only the
        // source URL shows which of the two files was picked.
        QVERIFY(QFile::copy(AppFolder() + "/Music/" + MusicFiles[0], own));
        // The guard removes the copy even if a check fails, so later tests do not pick it up.
        auto removeOwn = qScopeGuard([&own] { QFile::remove(own); });
        chooseWithArrows(2);
        QCOMPARE(music()->player()->source(), QUrl::fromLocalFile(own));
        // No copy of the Halo track is in the data folder, so that row falls back to the program
        // folder.
        chooseWithArrows(3);
        QCOMPARE(music()->player()->source(),
                 QUrl::fromLocalFile(AppFolder() + "/Music/" + MusicFiles[3]));
    }

    void sameTrackTwiceStartsOver()
    {
        chooseWithMouse(3);
        QMediaPlayer* player = music()->player();
        QCOMPARE(player->source(), QUrl::fromLocalFile(AppFolder() + "/Music/halo.mp3"));
        // Waiting until 400 ms have played makes a restart measurable. Choosing the same row again
        // must bring the position back under 400.
        QTRY_VERIFY(player->position() >= 400);
        chooseWithMouse(3);
        QCOMPARE(player->source(), QUrl::fromLocalFile(AppFolder() + "/Music/halo.mp3"));
        QVERIFY2(player->position() < 400, qPrintable(QString::number(player->position())));
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    }

    void typingPlaysNothing()
    {
        cboMusic()->setFocus();
        // Typed text must not choose a row. The check allows for the player not having been
        // created yet.
        QTest::keyClicks(cboMusic(), "Halo");
        QTest::keyClicks(cboMusic(), "v");
        QTest::keyClick(cboMusic(), Qt::Key_Tab);
        QCOMPARE(cboMusic()->currentIndex(), -1);
        QVERIFY(!music()->hasPlayer() || music()->player()->source().isEmpty());
        QVERIFY(txtTextEQ()->isVisible());
    }

    void volumeSteps_data()
    {
        // Each press moves the volume by 0.1 from 0.5 and stops at 0.0 or 1.0. For example,
        // "-------+" reaches 0.0 after five presses, stays there for two more, then rises to 0.1.
        QTest::addColumn<QString>("presses"); // '+' and '-' in order
        QTest::addColumn<float>("volume");
        QTest::newRow("start") << "" << 0.5f;
        QTest::newRow("one up") << "+" << 0.6f;
        QTest::newRow("one down") << "-" << 0.4f;
        QTest::newRow("five up: the top") << "+++++" << 1.0f;
        QTest::newRow("a press at the top stays") << "+++++++" << 1.0f;
        QTest::newRow("five down: silence") << "-----" << 0.0f;
        QTest::newRow("a press at the bottom stays") << "-------" << 0.0f;
        QTest::newRow("bottom then up") << "-------+" << 0.1f;
        QTest::newRow("top then down") << "+++++++-" << 0.9f;
    }

    void volumeSteps()
    {
        QFETCH(QString, presses);
        QFETCH(float, volume);
        // A track is chosen first so the player exists before the buttons are pressed.
        chooseWithArrows(0);
        for (QChar press : presses)
            QTest::mouseClick(button(press == u'+' ? "cmdVolumeUp" : "cmdVolumeDown"),
                              Qt::LeftButton);
        // The comparison allows a small tolerance because tenth steps are not exact in float.
        QVERIFY(qAbs(music()->audioOutput()->volume() - volume) < 1e-4f);
        // The volume is the player's, not the track's.
        chooseWithArrows(2);
        QVERIFY(qAbs(music()->audioOutput()->volume() - volume) < 1e-4f);
    }

    void muteCaptions()
    {
        QPushButton* mute = button("cmdMute");
        QCOMPARE(mute->text(), QStringLiteral("Mute"));
        QTest::mouseClick(mute, Qt::LeftButton);
        QVERIFY(music()->audioOutput()->isMuted());
        QCOMPARE(mute->text(), QStringLiteral("UnMute"));
        QTest::mouseClick(mute, Qt::LeftButton);
        QVERIFY(!music()->audioOutput()->isMuted());
        QCOMPARE(mute->text(), QStringLiteral("Mute"));
    }

    void loopCaptions()
    {
        QPushButton* loop = button("chkloop");
        QTest::mouseClick(loop, Qt::LeftButton);
        QVERIFY(loop->isChecked());
        QCOMPARE(loop->text(), QStringLiteral("UnLoop"));
        QCOMPARE(music()->player()->loops(), int(QMediaPlayer::Infinite));
        QTest::mouseClick(loop, Qt::LeftButton);
        QVERIFY(!loop->isChecked());
        QCOMPARE(loop->text(), QStringLiteral("Loop"));
        QCOMPARE(music()->player()->loops(), int(QMediaPlayer::Once));
    }

    void stopKeepsSettings()
    {
        // Two presses raise the volume from 0.5 to 0.7, and mute and loop are set before any track
        // plays.
        QTest::mouseClick(button("cmdVolumeUp"), Qt::LeftButton);
        QTest::mouseClick(button("cmdVolumeUp"), Qt::LeftButton);
        QTest::mouseClick(button("cmdMute"), Qt::LeftButton);
        QTest::mouseClick(button("chkloop"), Qt::LeftButton);
        chooseWithArrows(1);
        QMediaPlayer* player = music()->player();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        // Stop clears the source, brings back main.jpg and shows txtTextEQ again, but keeps the
        // volume, mute and loop settings.
        QTest::mouseClick(button("cmdStop"), Qt::LeftButton);
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(player->source(), QUrl());
        QCOMPARE(imgBackground()->pixmap().toImage(),
                 shownAs(AppFolder() + "/Images/main.jpg", imgBackground()));
        QVERIFY(txtTextEQ()->isVisible());
        QVERIFY(qAbs(music()->audioOutput()->volume() - 0.7f) < 1e-4f);
        QVERIFY(music()->audioOutput()->isMuted());
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
        QCOMPARE(button("cmdMute")->text(), QStringLiteral("UnMute"));
        QCOMPARE(button("chkloop")->text(), QStringLiteral("UnLoop"));

        // The next track plays with the same settings.
        chooseWithArrows(4);
        QCOMPARE(player->source(), QUrl::fromLocalFile(AppFolder() + "/Music/Viva Pinata.mp3"));
        QVERIFY(qAbs(music()->audioOutput()->volume() - 0.7f) < 1e-4f);
        QVERIFY(music()->audioOutput()->isMuted());
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
    }

    void missingTrackPlaysNothing()
    {
        QTemporaryDir folder;
        // Only Images is copied, so no track can be found while its picture still is.
        copyFolder("Images", folder.path());
        makeHome(folder.path());
        chooseWithArrows(3);
        QMediaPlayer* player = music()->player();
        QCOMPARE(player->source(), QUrl());
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        // The picture changes to 4.jpg even though nothing plays, and no message is shown.
        QCOMPARE(imgBackground()->pixmap().toImage(),
                 shownAs(folder.path() + "/Images/4.jpg", imgBackground()));
        QVERIFY(txtTextEQ()->isHidden());
        QVERIFY(m_messages.isEmpty());
    }

    void unplayableTrackPlaysNothing()
    {
        QTemporaryDir folder;
        QDir().mkpath(folder.path() + "/Music");
        QFile bad(folder.path() + "/Music/halo.mp3");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The file has the track's name but holds text, so the media backend cannot decode it.
        bad.write("this is no sound at all");
        bad.close();
        makeHome(folder.path());
        chooseWithArrows(3);
        QMediaPlayer* player = music()->player();
        // A backend may report this as an error or as invalid media, so either one is accepted,
        // and no message may be shown to the user.
        QTRY_VERIFY(player->error() != QMediaPlayer::NoError ||
                    player->mediaStatus() == QMediaPlayer::InvalidMedia);
        QVERIFY(player->playbackState() != QMediaPlayer::PlayingState ||
                player->error() != QMediaPlayer::NoError);
        QVERIFY(m_messages.isEmpty());
    }

    void missingPictureKeepsTheOld()
    {
        QTemporaryDir folder;
        // Only Music is copied, so tracks play but no picture for them can be found.
        copyFolder("Music", folder.path());
        makeHome(folder.path());
        const QImage before = imgBackground()->pixmap().toImage();
        QVERIFY(!before.isNull());
        chooseWithArrows(0);
        QCOMPARE(music()->player()->source(),
                 QUrl::fromLocalFile(folder.path() + "/Music/FableII.mp3"));
        // Both choosing a track and stopping leave the picture that was there at the start.
        QCOMPARE(imgBackground()->pixmap().toImage(), before);
        QTest::mouseClick(button("cmdStop"), Qt::LeftButton);
        QCOMPARE(imgBackground()->pixmap().toImage(), before);
        QVERIFY(txtTextEQ()->isVisible());
        QVERIFY(m_messages.isEmpty());
    }

    // A restore rebuilds the window: the music stops and the player starts afresh.
    void reloadStopsTheMusic()
    {
        MainWindow window(testsupport::testDesktop(), DataFolder());
        window.load();
        window.show();
        // The test keeps pointers taken before the reload, so it relies on the same HomeTab and
        // player living on through it, each reset to its starting state.
        auto* home = window.findChild<HomeTab*>("tabHome");
        QVERIFY(home && home->musicPlayer());
        auto* box = home->findChild<QComboBox*>("cboMusic");
        const QImage start = home->findChild<QLabel*>("imgBackground")->pixmap().toImage();
        box->setFocus();
        // From no choice, one Down press chooses the first row, and the presses that follow move
        // the volume to 0.4, mute and loop away from their starting values.
        QTest::keyClick(box, Qt::Key_Down);
        QTest::mouseClick(home->findChild<QPushButton*>("cmdVolumeDown"), Qt::LeftButton);
        QTest::mouseClick(home->findChild<QPushButton*>("cmdMute"), Qt::LeftButton);
        QTest::mouseClick(home->findChild<QPushButton*>("chkloop"), Qt::LeftButton);
        QMediaPlayer* player = home->musicPlayer()->player();
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);

        window.reload();
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(player->source(), QUrl());
        QCOMPARE(home->musicPlayer()->audioOutput()->volume(), 0.5f);
        QVERIFY(!home->musicPlayer()->audioOutput()->isMuted());
        QCOMPARE(player->loops(), int(QMediaPlayer::Once));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(home->findChild<QPushButton*>("cmdMute")->text(), QStringLiteral("Mute"));
        auto* loop = home->findChild<QPushButton*>("chkloop");
        QVERIFY(!loop->isChecked());
        QCOMPARE(loop->text(), QStringLiteral("Loop"));
        QVERIFY(!home->findChild<QLineEdit*>("txtTextEQ")->isHidden());
        QCOMPARE(home->findChild<QLabel*>("imgBackground")->pixmap().toImage(), start);
    }
};

// The macro supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
KESTROVA_GUI_TEST_MAIN(TestMusicPlayer)
#include "tst_musicplayer.moc"

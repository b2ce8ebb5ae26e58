/*
 * Tests the start-up splash as the program wires it. A Startup fixture holds the splash and the
 * main window: the splash's hide callback creates, loads and hides the window, and its show
 * callback shows it. Sound goes into a RecordingOutput that reads samples only when the test pulls
 * them, so playback moves at the test's pace. Most tests stop the splash timer and tick it by hand
 * to check the bar's value and colour at each step, and that the tenth tick or an early close
 * shows the main window exactly once and stops the timer and the sound. The rest cover the version
 * caption, sounds that cannot play, command-line parsing and the version and help texts.
 */
#include "app/look/Twips.h"
#include "app/shell/CommandLine.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/Version.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "core/ReleaseFacts.h"
#include "core/SoundFile.h"
#include "dashboard/ClockAndFacts.h"
#include "dashboard/ProgressColor.h"
#include "dashboard/SoundPlayer.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestSupport.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include <memory>

using namespace kestrova;

// Registers the enum with the meta-type system so that commandLine_data can use it as a column
// type and commandLine can QFETCH it.
Q_DECLARE_METATYPE(kestrova::CommandLine::Action)

namespace {

// Takes the splash player's samples in place of the sound device, and reads them only when
// the test pulls, as a device would at its own pace.
class RecordingOutput final : public SoundOutput
{
public:
    // Keeps the samples device without reading from it. It records the format and volume the
    // player asked for, and counts calls so tests can check the player started exactly once or not
    // at all.
    bool start(QIODevice* samples, const QAudioFormat& asked, qreal at) override
    {
        m_samples = samples;
        format = asked;
        volume = at;
        ++starts;
        return true;
    }
    // Dropping the device makes isStarted false and makes later pulls return nothing; tests use
    // this to see that closing the splash stopped playback.
    void stop() override { m_samples = nullptr; }

    bool isStarted() const { return m_samples != nullptr; }

    // What the device would take next, up to `bytes`; at the end it says it is done.
    QByteArray pull(qint64 bytes)
    {
        // Reads at most `bytes` bytes; after stop, or before any start, it yields an empty array,
        // which ends the test's pull loop.
        const QByteArray got = m_samples ? m_samples->read(bytes) : QByteArray();
        // Reaching the end of the samples is what signals the player that playback is done; the
        // sound test relies on this to see playingChanged fire a second time.
        if (m_samples && m_samples->atEnd())
            Q_EMIT finished();
        return got;
    }

    QAudioFormat format;
    // -1 means start was never called; the sound test expects 0.5 once the player starts at volume
    // 50.
    qreal volume = -1;
    int starts = 0;

private:
    QIODevice* m_samples = nullptr;
};

// The sound file in the application folder, for tests that need a sound that actually decodes and
// plays.
QString shippedSound()
{
    return AppFolder() + QStringLiteral("/xbox.mp3");
}

// The start-up as the program wires it: the main window is held outside the splash,
// created and loaded by the splash's "hide", shown by its "show".
struct Startup
{
    // Null until the splash first calls its hide callback; the show callback relies on that call
    // having come first.
    std::unique_ptr<MainWindow> window;
    int hides = 0;
    int shows = 0;
    // Declared after `window`, so it is destroyed first, while the window its callbacks reach is
    // still alive.
    std::unique_ptr<SplashWindow> splash;

    // Set only when `device` is false; tests that use the real device must not touch it.
    RecordingOutput* output = nullptr;

    // The splash plays into a RecordingOutput, or with `device` into the sound device.
    explicit Startup(const QString& sound = QStringLiteral("/nonexistent/xbox.mp3"),
                     bool device = false)
    {
        // The default sound path does not exist, so the player gets no source. The first hide
        // builds and loads the window; any later hide only hides it again, and `hides` counts
        // every call.
        splash = std::make_unique<SplashWindow>(
            [this] {
                ++hides;
                if (!window) {
                    window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
                    window->load();
                }
                // Hidden even right after load, so the main window stays out of sight until the
                // show callback runs.
                window->hide();
            },
            [this] {
                ++shows;
                // Dereferences `window` without a check, so this only works after a hide has
                // created it.
                window->show();
            },
            sound);
        // The output is swapped before any load step, so no real sound device is opened in these
        // tests.
        if (!device) {
            output = new RecordingOutput;
            splash->player()->setOutput(output);
        }
    }

    // Found by object name; returns null if the bar has another name, and callers would then
    // crash.
    QProgressBar* bar() const { return splash->findChild<QProgressBar*>("prgSplash"); }

    // One tick, as the timer delivers it.
    void tick() const { QMetaObject::invokeMethod(splash->timer(), "timeout"); }
};

// What the user sees of the bar at a point, in its own coordinates (negative: from the end).
QColor barColourAt(QProgressBar* bar, int x)
{
    // Negative x counts back from the right edge: on an image 400 pixels wide, x = -3 reads column
    // 397. The row is always the vertical middle.
    const QImage image = bar->grab().toImage();
    return image.pixelColor(x < 0 ? image.width() + x : x, image.height() / 2);
}

struct UserCloseEvent : QCloseEvent
{
    // Marks the event as spontaneous, so the splash treats it as a close from the window system
    // and not as its own close() call.
    UserCloseEvent() { QSpontaneKeyEvent::setSpontaneous(this); }
};

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before each test. Any message box the program asks for is logged as a warning and
        // answered Ok, so a stray message never blocks a test.
        testsupport::testDesktop().setMessageHandler([](QWidget*, const MessageRequest& request) {
            qWarning("unexpected message: %s", qPrintable(request.text));
            return QMessageBox::Ok;
        });
    }

    void versionCaption_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        // The revision is always shown, even when it is 0, and the two-digit minor in the last row
        // has no padding.
        QTest::newRow("revision 0 shown") << 1 << 1 << 0 << "Version 1.1.0";
        QTest::newRow("all 0") << 0 << 0 << 0 << "Version 0.0.0";
        QTest::newRow("no leading zeros, two digits") << 2 << 10 << 7 << "Version 2.10.7";
    }

    void versionCaption()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(kestrova::versionCaption(major, minor, revision), expected);
    }

    void theWindowAsDesigned()
    {
        Startup start;
        SplashWindow& s = *start.splash;
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        // A splash screen has no task-bar entry and no title bar.
        QCOMPARE(s.windowType(), Qt::SplashScreen);
        QCOMPARE(s.size(), QSize(twips(&s, 7185), twips(&s, 3915)));
        // Equal minimum and maximum sizes fix the window at its designed size so it cannot be
        // resized.
        QCOMPARE(s.minimumSize(), s.maximumSize());
        QCOMPARE(s.palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
        auto* picture = s.findChild<QLabel*>("imgSplash");
        QVERIFY(picture && !picture->pixmap().isNull());
        // The picture must cover the whole window, not just part of it.
        QVERIFY(picture->geometry().contains(s.rect()));
        auto* warning = s.findChild<QLabel*>("lblWarning");
        QCOMPARE(warning->text(), QStringLiteral("Loading....."));
        QCOMPARE(warning->pos(), QPoint(twips(&s, 360), twips(&s, 3120)));
        for (QLabel* label : {warning, s.findChild<QLabel*>("lblVersion")}) {
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
            QCOMPARE(label->font().pointSizeF(), 8.25);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        QCOMPARE(start.bar()->minimum(), 0);
        QCOMPARE(start.bar()->maximum(), 100);
        QCOMPARE(start.bar()->value(), 0);
        QCOMPARE(start.bar()->geometry(),
                 QRect(twips(&s, 315), twips(&s, 3360), twips(&s, 6630), twips(&s, 300)));
        // The start-up sound's player, at volume 50, and silent before the load step.
        QCOMPARE(s.findChild<SoundPlayer*>("wmpSplash"), s.player());
        QCOMPARE(s.player()->volume(), 50);
        QVERIFY(!s.player()->isPlaying());
        QCOMPARE(start.output->starts, 0);
        // Nothing happens before the load step.
        QVERIFY(!s.timer()->isActive());
        QCOMPARE(start.hides, 0);
    }

    // The load step triggers exactly one hide and no show, leaves the window hidden, and starts
    // the 600 ms timer.
    void loadStepLoadsTheMainWindowHiddenFirst()
    {
        Startup start;
        start.splash->load();
        QCOMPARE(start.hides, 1);
        QCOMPARE(start.shows, 0);
        QVERIFY(start.window);
        QVERIFY(!start.window->isVisible());
        // The main window's own load step ran: its clock runs already.
        QVERIFY(start.window->findChild<QTimer*>("Timer2")->isActive());

        auto* version = start.splash->findChild<QLabel*>("lblVersion");
        QCOMPARE(version->text(), QStringLiteral("Version " KESTROVA_VERSION_STRING));
        // Sized to its text and inside the window, right edge where the designed one was.
        QCOMPARE(version->size(), version->sizeHint());
        QVERIFY(start.splash->rect().contains(version->geometry()));

        QCOMPARE(start.splash->timer()->objectName(), QStringLiteral("Timer1"));
        QCOMPARE(start.splash->timer()->interval(), 600);
        QVERIFY(start.splash->timer()->isActive());
    }

    void barColouredFromTheFirstTickAndMainWindowShownOnceAtTheTenth()
    {
        Startup start(shippedSound());
        start.splash->load();
        start.splash->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(start.splash.get()));
        // With the timer stopped, only start.tick() moves the bar, so each step can be checked on
        // its own.
        start.splash->timer()->stop(); // the test ticks itself
        const QColor green(0x92, 0xC8, 0x3E);

        // At 0 the bar has the system's look: drawn as a plain bar in its place is drawn.
        QProgressBar plain(start.bar()->parentWidget());
        plain.setRange(0, 100);
        plain.setValue(0);
        plain.setTextVisible(false);
        plain.setGeometry(start.bar()->geometry());
        QCOMPARE(start.bar()->grab().toImage(), plain.grab().toImage());
        // The same check sees the designed colours once they are there.
        modProgressColor::SetProgressBarColors(&plain, 0xFFFFFF, 0x92C83E);
        // The colours must change the grab; otherwise the equality check above would prove
        // nothing.
        QVERIFY(start.bar()->grab().toImage() != plain.grab().toImage());

        // Each tick adds 10. At tick 3 the value is 30, so column 3 lies in the green fill and the
        // last columns are still white; even at tick 9 (90) the right end is white.
        for (int tick = 1; tick <= 9; ++tick) {
            start.tick();
            QCOMPARE(start.bar()->value(), 10 * tick);
            QCOMPARE(barColourAt(start.bar(), 3), green);
            QCOMPARE(barColourAt(start.bar(), -3), QColor(Qt::white));
            QCOMPARE(start.shows, 0);
            QVERIFY(start.splash->isVisible());
            QVERIFY(!start.window->isVisible());
        }
        // Nobody pulled the sound: it still plays when the splash ends.
        QVERIFY(start.splash->player()->isPlaying());
        // The tenth tick reaches 100, and that one step shows the main window once, hides the
        // splash, stops the timer and stops the sound that never finished.
        start.tick();
        QCOMPARE(start.bar()->value(), 100);
        QCOMPARE(start.shows, 1);
        QVERIFY(start.window->isVisible());
        QVERIFY(!start.splash->isVisible());
        QVERIFY(!start.splash->timer()->isActive());
        QVERIFY(!start.splash->player()->isPlaying());
        QVERIFY(!start.output->isStarted());

        // A tick that was already due changes nothing.
        start.tick();
        // The extra timeout after the end leaves the value and the show count unchanged.
        QCOMPARE(start.bar()->value(), 100);
        QCOMPARE(start.shows, 1);
    }

    void theTimerItselfEndsTheSplash()
    {
        Startup start;
        start.splash->load();
        start.splash->showCentred();
        // A 1 ms interval lets the real timer run all ten ticks within QTRY_COMPARE's default
        // wait.
        start.splash->timer()->setInterval(1); // ten ticks in no time
        QTRY_COMPARE(start.shows, 1);
        QCOMPARE(start.bar()->value(), 100);
        QVERIFY(start.window->isVisible());
    }

    void closingEarlyStillShowsTheMainWindow_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("byWindowSystem");
        // One close comes from the program's own close() before any tick; the others come from the
        // window system partway through the ticks.
        QTest::newRow("before any tick, by the program") << 0 << false;
        QTest::newRow("after three ticks, by the window system") << 3 << true;
        QTest::newRow("after nine ticks, by the window system") << 9 << true;
    }

    void closingEarlyStillShowsTheMainWindow()
    {
        QFETCH(int, ticks);
        QFETCH(bool, byWindowSystem);
        Startup start(shippedSound());
        start.splash->load();
        start.splash->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(start.splash.get()));
        start.splash->timer()->stop();
        for (int i = 0; i < ticks; ++i)
            start.tick();
        // Restarting the timer makes the close itself responsible for stopping a running timer.
        start.splash->timer()->start();
        QVERIFY(start.splash->player()->isPlaying());

        if (byWindowSystem) {
            UserCloseEvent close; // Alt+F4 or the window manager's close
            // Delivers the close event straight to the splash, bypassing the event queue, so its
            // handler runs before the checks.
            qApp->notify(start.splash.get(), &close);
            QVERIFY(close.isAccepted());
            // The window system hides a window after its close is accepted; this call does the
            // same by hand.
            start.splash->hide();
        } else {
            start.splash->close();
        }
        QCOMPARE(start.shows, 1);
        QVERIFY(start.window->isVisible());
        QVERIFY(!start.splash->timer()->isActive());
        QVERIFY(!start.splash->player()->isPlaying());
        QVERIFY(!start.output->isStarted());

        // Nothing more comes of the splash.
        start.tick();
        // A second close and a stray tick must not show the main window again; the wait lets any
        // queued events run before the count is checked.
        start.splash->close();
        QTest::qWait(50);
        QCOMPARE(start.shows, 1);
    }

    void soundThatCannotPlayChangesNothingButTheSound_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "<none>": no file at all
        QTest::addColumn<bool>("given");       // handed to the player
        QTest::newRow("missing") << QByteArray("<none>") << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a sound") << QByteArray("ID3 but only text\r\n") << true;
    }

    void soundThatCannotPlayChangesNothingButTheSound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, given);
        QTemporaryDir dir;
        const QString sound = dir.filePath("xbox.mp3");
        if (bytes != "<none>")
            QVERIFY(testsupport::writeBytes(sound, bytes));
        int messages = 0;
        testsupport::testDesktop().setMessageHandler([&messages](QWidget*, const MessageRequest&) {
            ++messages;
            return QMessageBox::Ok;
        });
        Startup start(sound);
        start.splash->load();
        // The empty file and the non-sound file are still handed to the player as its source, but
        // the missing file is not; in every row nothing plays and the timer still starts.
        QCOMPARE(start.splash->player()->source(), given ? sound : QString());
        QVERIFY(!start.splash->player()->isPlaying());
        QCOMPARE(start.output->starts, 0);
        QCOMPARE(start.splash->timer()->interval(), 600);
        QVERIFY(start.splash->timer()->isActive());
        start.splash->showCentred();
        start.splash->timer()->setInterval(1);
        QTRY_COMPARE(start.shows, 1);
        // No message box is raised for a bad sound; the splash simply goes on without it.
        QCOMPARE(messages, 0);
    }

    void theStartUpSoundPlaysFromItsFileAtVolume50()
    {
        const QString sound = shippedSound();
        // Decodes the same file separately, so the bytes the output receives can be compared with
        // the real samples.
        SoundFileReader expected(sound);
        QVERIFY2(expected.isOpen(), qPrintable(sound));
        Startup start(sound);
        SoundPlayer* player = start.splash->player();
        QSignalSpy playing(player, &SoundPlayer::playingChanged);
        start.splash->load();
        QCOMPARE(player->source(), sound);
        QVERIFY(player->isPlaying());
        QCOMPARE(start.output->starts, 1);
        QCOMPARE(start.output->volume, 0.5);
        QCOMPARE(start.output->format.sampleRate(), expected.sampleRate());
        QCOMPARE(start.output->format.channelCount(), expected.channels());
        QCOMPARE(start.output->format.sampleFormat(), QAudioFormat::Int16);

        // The output gets the file's sound, sample for sample, in steps as a device asks.
        QByteArray heard;
        // Pulls fixed steps until an empty read, the way a device asks for data; the last
        // non-empty pull reaches the end and emits finished.
        for (QByteArray step = start.output->pull(1764); !step.isEmpty();
             step = start.output->pull(1764))
            heard += step;
        // The total byte count must equal frames times bytes per frame, so no samples are dropped
        // or padded.
        QCOMPARE(qint64(heard.size()), expected.frames() * expected.bytesPerFrame());
        QCOMPARE(heard, expected.read(expected.frames()));
        // Played to its end, the player is done; the splash goes on.
        QVERIFY(!player->isPlaying());
        // Two changes: playing on at load and off at the end.
        QCOMPARE(playing.count(), 2);
        // The end of the sound does not end the splash; its timer keeps running.
        QVERIFY(start.splash->timer()->isActive());
        start.splash->close();
        QVERIFY(!start.output->isStarted());
    }

    void theStartUpSoundLeavesTheMediaBackEndAsleep()
    {
        // Through the real sound device, or none: the splash runs and closes all the same.
        int messages = 0;
        testsupport::testDesktop().setMessageHandler([&messages](QWidget*, const MessageRequest&) {
            ++messages;
            return QMessageBox::Ok;
        });
        // `device` true keeps the player's own output, so `start.output` stays null here.
        Startup start(shippedSound(), true);
        start.splash->load();
        QCOMPARE(start.splash->player()->source(), shippedSound());
        start.splash->showCentred();
        // Gives the real playback time to begin before the splash closes.
        QTest::qWait(200);
        start.splash->close();
        QVERIFY(!start.splash->player()->isPlaying());
        QCOMPARE(start.shows, 1);
        QCOMPARE(messages, 0);
        // The media back end and its decoders (GStreamer, libav) are never loaded for it.
        const QByteArray maps = testsupport::readBytes(QStringLiteral("/proc/self/maps"));
        // /proc/self/maps lists the libraries mapped into this process. The Multimedia library
        // must appear, so the absence checks below cannot pass just because nothing was read.
        QVERIFY(maps.contains("libQt6Multimedia"));
        QVERIFY2(!maps.contains("libgst"), "GStreamer is loaded");
        QVERIFY2(!maps.contains("libavcodec"), "libav is loaded");
    }

    void splashIsCentred()
    {
        Startup start;
        start.splash->load();
        start.splash->showCentred();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of slack allows for rounding when a size is odd.
        QVERIFY(qAbs(start.splash->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(start.splash->geometry().center().y() - screen.center().y()) <= 1);
    }

    void commandLine_data()
    {
        using A = CommandLine::Action;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<A>("action");
        QTest::addColumn<bool>("splash");
        QTest::addColumn<QString>("message");
        QTest::newRow("none: the designed splash")
            << QStringList{"kestrova"} << A::Run << true << "";
        QTest::newRow("--no-splash")
            << QStringList{"kestrova", "--no-splash"} << A::Run << false << "";
        QTest::newRow("--version")
            << QStringList{"kestrova", "--version"} << A::ShowVersion << true << "";
        QTest::newRow("-v") << QStringList{"kestrova", "-v"} << A::ShowVersion << true << "";
        QTest::newRow("--help") << QStringList{"kestrova", "--help"} << A::ShowHelp << true << "";
        // With both options given, help wins over version even though -h comes after --version.
        QTest::newRow("-h beats --version")
            << QStringList{"kestrova", "--version", "-h"} << A::ShowHelp << true << "";
        // Qt's own -platform option and its value on the raw line do not stop --version from being
        // recognised.
        QTest::newRow("version despite a Qt option on the raw line")
            << QStringList{"kestrova", "-platform", "offscreen", "--version"} << A::ShowVersion
            << true << "";
        // A failed parse still reports the splash as on when --no-splash is absent.
        QTest::newRow("unknown option") << QStringList{"kestrova", "--splash-off"} << A::Fail
                                        << true << "Unknown option '--splash-off'.";
        // Here --no-splash is parsed before the stray argument fails, so splash is already false.
        QTest::newRow("stray argument") << QStringList{"kestrova", "--no-splash", "list.txt"}
                                        << A::Fail << false << "Unexpected argument 'list.txt'.";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(bool, splash);
        QFETCH(QString, message);
        const CommandLine parsed = parseCommandLine(arguments);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.splash, splash);
        QCOMPARE(parsed.message, message);
    }

    void versionAndHelpTexts()
    {
        QCOMPARE(versionText(), QStringLiteral("Kestrova " KESTROVA_VERSION_STRING));
        QVERIFY(helpText().contains(QStringLiteral("--no-splash")));
        QVERIFY(helpText().contains(QStringLiteral("--version")));
    }
};

// Provides main() for this test class under the GUI test setup.
KESTROVA_GUI_TEST_MAIN(TestSplash)
#include "tst_splash.moc"

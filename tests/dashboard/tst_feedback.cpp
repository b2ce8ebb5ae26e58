/*
 * Tests FeedbackAnimation, which fills three progress bars in turn on a 100 ms timer, plays one
 * click and emits runEnded, along with the progress bar colouring helper. The Rig records the
 * three bar values at every timeout and counts runEnded, so each test compares that sequence, the
 * click count and the end count.
 */
#include "dashboard/FeedbackAnimation.h"
#include "dashboard/ProgressColor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace kestrova;

class TestFeedback : public QObject
{
    Q_OBJECT

    struct Rig
    {
        std::array<QProgressBar, 3> bars;
        std::unique_ptr<FeedbackAnimation> animation;
        QList<std::array<int, 3>> ticks; // bar values after each tick
        int ends = 0;

        // The default sound path names no file, so runs need no audio device; withRealSoundFile
        // passes a real one.
        explicit Rig(const QString& sound = QStringLiteral("/nonexistent/button.wav"))
        {
            std::array<QProgressBar*, 3> pages;
            for (int i = 0; i < 3; ++i) {
                bars[i].setRange(0, 100);
                bars[i].setValue(0);
                pages[i] = &bars[i];
            }
            animation = std::make_unique<FeedbackAnimation>(pages, sound);
            // Samples all three bars at every timeout of the animation's own timer; this list is
            // what the tests compare.
            QObject::connect(animation->timer(), &QTimer::timeout, [this] {
                ticks.append({bars[0].value(), bars[1].value(), bars[2].value()});
            });
            QObject::connect(animation.get(), &FeedbackAnimation::runEnded, [this] { ++ends; });
        }
    };

private Q_SLOTS:
    void runFillsBarsInPageOrderThenEnds()
    {
        Rig rig;
        rig.bars[1].hide();
        rig.animation->start();
        QCOMPARE(rig.animation->timer()->interval(), 100);
        QCOMPARE(rig.animation->timer()->objectName(), QStringLiteral("Timer1"));
        // A bar hidden for a refusal comes back with the run.
        QVERIFY(!rig.bars[1].isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.animation->isRunning(), 3000);

        // Seven ticks: each bar rises by 50 per tick in page order, two ticks per bar, and the
        // seventh tick sets all three back to 0.
        const QList<std::array<int, 3>> expected{{50, 0, 0},    {100, 0, 0},    {100, 50, 0},
                                                 {100, 100, 0}, {100, 100, 50}, {100, 100, 100},
                                                 {0, 0, 0}};
        QCOMPARE(rig.ticks, expected);
        QCOMPARE(rig.animation->clicksPlayed(), 1);
        QCOMPARE(rig.ends, 1);
    }

    void stopEndsARunWithoutItsClick()
    {
        Rig rig;
        rig.animation->start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.ticks.size(), 3, 3000);
        rig.animation->stop();
        QVERIFY(!rig.animation->isRunning());
        // stop() resets every bar at once; the 300 ms wait then shows that no tick, click or
        // runEnded follows.
        for (const QProgressBar& bar : rig.bars)
            QCOMPARE(bar.value(), 0);
        QTest::qWait(300);
        QCOMPARE(rig.ticks.size(), 3);
        QCOMPARE(rig.animation->clicksPlayed(), 0);
        QCOMPARE(rig.ends, 0);
    }

    void startDuringRunDoesNotLengthenIt()
    {
        Rig rig;
        rig.animation->start();
        QTRY_COMPARE_WITH_TIMEOUT(rig.ticks.size(), 3, 3000);
        rig.animation->start();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.animation->isRunning(), 3000);
        // A start during a run still leaves seven ticks and one click, so it neither restarts the
        // run nor queues another.
        QCOMPARE(rig.ticks.size(), 7);
        QCOMPARE(rig.animation->clicksPlayed(), 1);
    }

    // Starts 70 ms apart while a run goes on: the run still ends 0.7 s after it began,
    // not 0.7 s after the last start.
    void startsDuringRunDoNotMoveItsEnd()
    {
        Rig rig;
        QElapsedTimer clock;
        clock.start();
        qint64 lastStart = 0;
        // Starts again every 70 ms while the run goes on, at most ten times; the first start
        // always happens.
        for (int i = 0; i < 10 && (i == 0 || rig.animation->isRunning()); ++i) {
            lastStart = clock.elapsed();
            rig.animation->start();
            QTest::qWait(70);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rig.animation->isRunning(), 3000);
        const qint64 end = clock.elapsed();
        // Less than 500 ms from the last start to the end shows the end stays tied to the first
        // start, not pushed a full run past the latest one.
        QVERIFY2(end - lastStart < 500,
                 qPrintable(QStringLiteral("ended %1 ms after the last start, %2 ms in all")
                                .arg(end - lastStart)
                                .arg(end)));
        QCOMPARE(rig.ticks.size(), 7);
    }

    void withRealSoundFile()
    {
        // A real wave file plays without blocking the run (or is silent without a device).
        Rig rig(QStringLiteral(KESTROVA_ASSETS_DIR "/button.wav"));
        rig.animation->start();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.animation->isRunning(), 3000);
        QCOMPARE(rig.ticks.size(), 7);
    }

    void progressBarColours()
    {
        QProgressBar bar;
        bar.setRange(0, 100);
        bar.setValue(50);
        bar.setTextVisible(false);
        bar.resize(200, 20);
        modProgressColor::SetProgressBarColors(&bar, 0xFFFFFF, 0x92C83E);
        // With value 50 on a 200-pixel bar, x = 40 lies in the filled half and shows the third
        // argument's colour; x = 160 lies in the empty half and shows the second.
        const QImage shot = bar.grab().toImage();
        QCOMPARE(QColor(shot.pixel(40, 10)), QColor(0x92, 0xC8, 0x3E));
        QCOMPARE(QColor(shot.pixel(160, 10)), QColor(Qt::white));
    }
};

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"

/*
 * Tests the dashboard clock and the three release facts without a real clock: Rig builds a window
 * of labels and gives ClockAndFacts a now-source that returns Rig's own now field. Each test sets
 * that time and then lets the 100 ms timer tick or calls tick() itself. clockText is also checked
 * on its own across locales.
 */
#include "core/ReleaseFacts.h"
#include "dashboard/ClockAndFacts.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kestrova;

namespace {

// Counts the paints a label gets: what an idle window costs is what it redraws.
class PaintCounter : public QObject
{
public:
    // Shared by every label the filter is installed on, so it counts paints across the clock and
    // all three facts.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Falls through to the base filter so the paint is still delivered; counting must not
        // swallow the redraw.
        return QObject::eventFilter(watched, event);
    }
};

struct Rig
{
    QWidget window;
    QLabel* clock = new QLabel(QStringLiteral(" Clock"), &window);
    std::array<QLabel*, 3> facts{new QLabel(&window), new QLabel(&window), new QLabel(&window)};
    std::unique_ptr<ClockAndFacts> clockAndFacts;
    // The time the now-source reports; tests move it, and the next tick reads it through the
    // lambda.
    QDateTime now = QDateTime(QDate(2018, 8, 21), QTime(15, 4, 5));

    Rig()
    {
        window.resize(600, 400);
        clock->setGeometry(0, 0, 300, 20);
        for (int i = 0; i < 3; ++i)
            facts[i]->move(0, 40 + 60 * i);
        std::array<ClockAndFacts::Fact, 3> pages;
        // Each fact label goes to the page indexed by its console id cast to size_t, so facts[i]
        // shows console i; this needs AllConsoles to hold ids 0 to 2.
        for (ConsoleId id : AllConsoles)
            pages[std::size_t(id)] = {facts[std::size_t(id)], &ProfileOf(id)};
        clockAndFacts = std::make_unique<ClockAndFacts>(clock, pages);
        // Replaces the real clock with the Rig's now field, so results do not depend on when the
        // test runs.
        clockAndFacts->setNowSource([this] { return now; });
    }
};

} // namespace

class TestClockAndFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Some tests set en_US as the default locale; resetting to C here keeps the next test's
    // formatting independent of them.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void clockText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        const QDateTime example(QDate(2018, 8, 21), QTime(15, 4, 5));
        // Each expected string is a leading space, the weekday's abbreviation with one full stop,
        // two spaces, month/day/year, two spaces and a 12-hour time: 15:04:05 gives 3:04:05 PM.
        QTest::newRow("United States, the design's example")
            << "en_US" << example << " Tue.  8/21/2018  3:04:05 PM";
        QTest::newRow("United States, midnight")
            << "en_US" << QDateTime(QDate(2018, 1, 7), QTime(0, 0, 0))
            << " Sun.  1/7/2018  12:00:00 AM";
        QTest::newRow("United States, noon")
            << "en_US" << QDateTime(QDate(2018, 12, 31), QTime(12, 59, 9))
            << " Mon.  12/31/2018  12:59:09 PM";
        QTest::newRow("United States, parts of a second dropped")
            << "en_US" << QDateTime(QDate(2018, 8, 21), QTime(9, 0, 7, 999))
            << " Tue.  8/21/2018  9:00:07 AM";
        QTest::newRow("Germany: dots between the date's numbers, no double full stop")
            << "de_DE" << example << " Di.  8.21.2018  3:04:05 PM";
        QTest::newRow("Finland: dots between the time's numbers")
            << "fi_FI" << example << " ti.  8.21.2018  3.04.05 PM";
        QTest::newRow("no regional settings (C): as in the United States")
            << "C" << example << " Tue.  8/21/2018  3:04:05 PM";
        // Whatever the locale's own date order, the clock keeps month/day/year; only the weekday's
        // abbreviation and the separators follow the locale, as the German, Finnish and French
        // rows show.
        QTest::newRow("Britain: day-first dates, the clock keeps its own order")
            << "en_GB" << example << " Tue.  8/21/2018  3:04:05 PM";
        QTest::newRow("France: the weekday's own abbreviation")
            << "fr_FR" << example << " mar.  8/21/2018  3:04:05 PM";
    }

    void clockText()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(kestrova::clockText(moment, QLocale(locale)), expected);
    }

    void startBringsEverythingUpToDateAtOnce()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Rig rig;
        QTimer* timer = rig.clockAndFacts->timer();
        QCOMPARE(timer->objectName(), QStringLiteral("Timer2"));
        QVERIFY(!timer->isActive());
        QCOMPARE(rig.clock->text(), QStringLiteral(" Clock"));

        rig.clockAndFacts->start();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);
        // start() writes the clock at once from the Rig's now instead of waiting for the first
        // tick.
        QCOMPARE(rig.clock->text(), QStringLiteral(" Tue.  8/21/2018  3:04:05 PM"));
        QCOMPARE(rig.facts[0]->text(),
                 testsupport::releasedFact(ConsoleId::Xbox, "6122", "17:04:05"));
        QCOMPARE(rig.facts[1]->text(),
                 testsupport::releasedFact(ConsoleId::Xbox360, "4654", "17:04:05"));
        QCOMPARE(rig.facts[2]->text(),
                 testsupport::releasedFact(ConsoleId::XboxOne, "1732", "17:04:05"));
        // start() also sizes each fact label to its size hint, so a longer text is not clipped.
        for (QLabel* label : rig.facts)
            QCOMPARE(label->size(), label->sizeHint());

        // A second start (a reload) leaves one timer running, not two.
        rig.clockAndFacts->start();
        // A restart must reuse its one timer rather than add a second child timer.
        QCOMPARE(rig.clockAndFacts->findChildren<QTimer*>().size(), 1);
        QVERIFY(timer->isActive());
    }

    void eachTickFollowsThePresent()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Rig rig;
        rig.clockAndFacts->start();
        rig.now = QDateTime(QDate(2001, 11, 16), QTime(21, 59, 59));
        // 250 ms gives the 100 ms timer at least two ticks to read the new now.
        QTest::qWait(250); // the timer's own ticks
        QCOMPARE(rig.clock->text(), QStringLiteral(" Fri.  11/16/2001  9:59:59 PM"));
        QCOMPARE(rig.facts[0]->text(), QStringLiteral("23:59:59"));
        // Before the launch of the other two: the bare time part.
        QCOMPARE(rig.facts[1]->text(), QStringLiteral("00:00:01"));
        for (QLabel* label : rig.facts)
            QCOMPARE(label->size(), label->sizeHint());
        rig.now = rig.now.addSecs(1);
        // A direct tick() updates the labels without waiting for the timer.
        rig.clockAndFacts->tick();
        QCOMPARE(rig.facts[0]->text(), testsupport::releasedFact(ConsoleId::Xbox, "1", "00:00:00"));
        QCOMPARE(rig.facts[0]->size(), rig.facts[0]->sizeHint());
    }

    void aTickWithinTheSameSecondRedrawsNothing()
    {
        Rig rig;
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        // A first tick and processEvents flush any pending repaint before the counter goes in, so
        // only the later ticks are counted.
        rig.clockAndFacts->tick();
        QCoreApplication::processEvents();
        PaintCounter counter;
        rig.clock->installEventFilter(&counter);
        for (QLabel* label : rig.facts)
            label->installEventFilter(&counter);

        // Nine ticks with now unchanged: every text stays the same, so no label may be repainted.
        for (int i = 0; i < 9; ++i) {
            rig.clockAndFacts->tick();
            QCoreApplication::processEvents();
        }
        QCOMPARE(counter.paints, 0);

        // The next second is drawn.
        rig.now = rig.now.addSecs(1);
        rig.clockAndFacts->tick();
        // QTRY_VERIFY because the repaint arrives through the event loop, not inside tick().
        QTRY_VERIFY(counter.paints > 0);
    }

    void stopEndsTheTicks()
    {
        Rig rig;
        rig.clockAndFacts->start();
        rig.clockAndFacts->stop();
        QVERIFY(!rig.clockAndFacts->timer()->isActive());
    }
};

QTEST_MAIN(TestClockAndFacts)
#include "tst_clockandfacts.moc"

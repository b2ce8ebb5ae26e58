/*
 * GUI tests that build a real MainWindow and check its clock label, the timer named Timer2 and the
 * fact labels on each console page, before load(), right after it, on later ticks and across
 * reloads. The helpers find labels by object name, on a console's page or anywhere in the window.
 * The tick test swaps the time source through clockAndFacts() before calling load(), and the test
 * that sets an en_US default locale puts the C locale back at its end.
 */
#include "app/console/ConsolePage.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/HomeTab.h"
#include "core/DataFolder.h"
#include "core/ReleaseFacts.h"
#include "dashboard/ClockAndFacts.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QLabel>
#include <QTimer>

using namespace kestrova;

namespace {

QLabel* fact1(MainWindow& w, ConsoleId id)
{
    return w.page(id)->findChild<QLabel*>(QStringLiteral("lblFact1"));
}

QLabel* clock(MainWindow& w)
{
    return w.findChild<QLabel*>(QStringLiteral("lblClock"));
}

} // namespace

// The clock and the live facts inside the real window.
class TestClockFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingTicksBeforeTheLoadStep()
    {
        MainWindow w(testsupport::testDesktop(), DataFolder());
        auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        // Before load() the clock label still shows its starting text, so nothing has written the
        // time yet.
        QCOMPARE(clock(w)->text(), QStringLiteral(" Clock"));
    }

    void currentAsSoonAsTheLoadStepEnds()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        MainWindow w(testsupport::testDesktop(), DataFolder());
        // The load can cross a second boundary, so the texts are accepted if they match the moment
        // just before load() or just after it.
        const QDateTime before = wallClockNow();
        w.load();
        const QDateTime after = wallClockNow();
        auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);

        // Still hidden, no event handled yet: the window would show current texts.
        QVERIFY(!w.isVisible());
        QVERIFY2(clock(w)->text() == clockText(before, QLocale()) ||
                     clock(w)->text() == clockText(after, QLocale()),
                 qPrintable(clock(w)->text()));
        // For every console the first fact must equal CalcDiff2Dates from its parsed launch
        // moment, start with its released prefix and already be resized to its size hint, while
        // the second fact is the profile's fixed text.
        for (ConsoleId id : AllConsoles) {
            const QDateTime launch = parseLaunchMoment(ProfileOf(id).launchDateTime);
            const QString text = fact1(w, id)->text();
            QVERIFY2(text == CalcDiff2Dates(launch, before, ProfileOf(id)) ||
                         text == CalcDiff2Dates(launch, after, ProfileOf(id)),
                     qPrintable(text));
            QVERIFY(text.startsWith(ProfileOf(id).releasedPrefix));
            QCOMPARE(fact1(w, id)->size(), fact1(w, id)->sizeHint());
            auto* fact2 = w.page(id)->findChild<QLabel*>(QStringLiteral("lblFact2"));
            QCOMPARE(fact2->text(), ProfileOf(id).secondFact);
        }
        // Puts the default locale back so tests run after this one format with the C locale again.
        QLocale::setDefault(QLocale::c());
    }

    void ticksMoveTheClockOn()
    {
        MainWindow w(testsupport::testDesktop(), DataFolder());
        // The lambda captures now by reference, so moving now later on is what the next tick
        // reads.
        QDateTime now(QDate(2018, 8, 21), QTime(15, 4, 5));
        w.clockAndFacts()->setNowSource([&now] { return now; });
        w.load();
        QCOMPARE(fact1(w, ConsoleId::Xbox)->text(),
                 CalcDiff2Dates(parseLaunchMoment(ProfileOf(ConsoleId::Xbox).launchDateTime), now,
                                ProfileOf(ConsoleId::Xbox)));
        now = now.addSecs(1);
        // Waits up to one second for a timer tick to rewrite the Xbox fact from the source that
        // has moved on by one second.
        QTRY_VERIFY_WITH_TIMEOUT(fact1(w, ConsoleId::Xbox)->text().contains(u"17:04:06"), 1000);
        QVERIFY(clock(w)->text().contains(u"3:04:06 PM"));
    }

    void reloadKeepsOneClockRunning()
    {
        MainWindow w(testsupport::testDesktop(), DataFolder());
        w.load();
        w.reload();
        w.reload();
        // Two reloads must still leave exactly one Timer2 child, and that one must be running.
        const QList<QTimer*> timers = w.findChildren<QTimer*>(QStringLiteral("Timer2"));
        QCOMPARE(timers.size(), 1);
        QVERIFY(timers.first()->isActive());
    }
};

KESTROVA_GUI_TEST_MAIN(TestClockFacts)
#include "tst_clockfacts.moc"

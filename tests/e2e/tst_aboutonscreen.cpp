// The About tab on a real X screen with a window manager: the main window's native window,
// its place and the keyboard focus before and after the tab first opens and after a
// restore, how soon the tab draws after the click, that the window gets back to its event
// loop while the panes' helper starts and its windows come, and that those windows fill their
// panes. Run by run_onscreen.sh, which provides the screen.

#include "app/desktop/WebEngineStart.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "core/DataFolder.h"
#include "dashboard/webpanes/WebPaneProtocol.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

using namespace kestrova;

namespace {

// What the window manager and the user see of the main window.
struct Seen
{
    WId id = 0;
    QRect geometry;
    QRect frame;
    Qt::WindowStates state;
};

Seen seen(const QWidget& w)
{
    return {w.winId(), w.geometry(), w.frameGeometry(), w.windowState()};
}

// Ticks once on every pass of the event loop while it lives: how often the thread came back
// to its event loop, and the longest time it was held up away from it.
class LoopProbe
{
public:
    LoopProbe()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
            ++m_ticks;
        });
        m_clock.start();
        m_timer.start();
    }

    int ticks() const { return m_ticks; }
    qint64 longestStallMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_ticks = 0;
};

// Where the helper's window of the pane lies in its container, as the X server has it.
QRect embeddedGeometry(const WebPane* pane)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {"-id", QString::number(pane->windowId())});
    if (!info.waitForFinished(5000))
        return {};
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&out](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromLatin1(name) + ":\\s*(-?\\d+)").match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -99999;
    };
    return {field("Relative upper-left X"), field("Relative upper-left Y"), field("Width"),
            field("Height")};
}

// The page's own idea of its size, from the helper (started for the tests).
QSize pageSize(WebPane* pane)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    pane->runScript(QStringLiteral("window.innerWidth + 'x' + window.innerHeight"),
                    [result](const QVariant& v) { *result = v; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 10000))
        return {};
    const QStringList wh = result->value().toString().split('x');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

} // namespace

class TestAboutOnScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    AboutTab* m_about = nullptr;
    QElapsedTimer m_sinceClick;
    // The first paint of each widget since the click, in ms.
    QHash<QString, qint64> m_firstPaint;
    qint64 m_firstTabPaint = -1;
    int m_idChanges = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && watched == m_window.get())
            ++m_idChanges;
        if (event->type() == QEvent::Paint && m_sinceClick.isValid()) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == m_about || m_about->isAncestorOf(w))) {
                if (m_firstTabPaint < 0)
                    m_firstTabPaint = m_sinceClick.elapsed();
                if (!m_firstPaint.contains(w->objectName()))
                    m_firstPaint.insert(w->objectName(), m_sinceClick.elapsed());
            }
        }
        return false;
    }

    // The window manager has framed the window and nothing is pending.
    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_window->frameGeometry() != m_window->geometry(), 10000);
        QTest::qWait(300);
    }

    static void click(QWidget* w)
    {
        guitest::bringToFront(w);
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The helper runs the tests' scripts.
        qputenv(webpanes::TestScriptsVariable, "1");
        testsupport::testDesktop().setMessageHandler([](QWidget*, const MessageRequest& r) {
            return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        settle();
        m_about = m_window->findChild<AboutTab*>("tabAbout");
        QVERIFY(m_about);
        QVERIFY(!m_about->panesStarted());
        qApp->installEventFilter(this);
    }

    void cleanupTestCase()
    {
        qApp->removeEventFilter(this);
        m_window.reset();
    }

    // The click on "About / Help" draws the tab at once, with a note in each pane, and the
    // window stays the one the user had: same native window, place, size and state. The
    // helper's windows come one by one with the event loop running between them, and the
    // panes take no keyboard focus from where the user put it meanwhile.
    void openingAbout()
    {
        const Seen before = seen(*m_window);
        auto* tabs = m_window->findChild<QTabWidget*>("SSTab1");
        QTabBar* bar = tabs->tabBar();
        const int index = tabs->indexOf(m_about);
        QCOMPARE(bar->tabText(index), QStringLiteral("About / Help"));

        QSignalSpy shown(m_about, &AboutTab::panesShown);
        LoopProbe probe;
        // The probe's ticks when each step of the start was done.
        QList<std::pair<QString, int>> steps;
        const QMetaObject::Connection recording =
            connect(m_about, &AboutTab::startStepDone, this, [&](const QString& step) {
                steps.append({step, probe.ticks()});
            });
        const auto stopRecording = qScopeGuard([recording] { disconnect(recording); });
        m_sinceClick.start();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QTRY_VERIFY_WITH_TIMEOUT(m_firstPaint.contains("webVideoLoading") &&
                                     m_firstPaint.contains("webUpdateLoading"),
                                 30000);
        qInfo("first paint of the tab %lld ms, of the notes %lld and %lld ms after the click",
              m_firstTabPaint, m_firstPaint.value("webVideoLoading"),
              m_firstPaint.value("webUpdateLoading"));
        QVERIFY2(m_firstTabPaint <= 100, qPrintable(QString::number(m_firstTabPaint)));
        QVERIFY(m_firstPaint.value("webVideoLoading") <= 100);
        QVERIFY(m_firstPaint.value("webUpdateLoading") <= 100);
        for (const char* name : {"webVideoLoading", "webUpdateLoading"})
            QCOMPARE(m_about->findChild<QLabel*>(name)->text(), QStringLiteral("Loading\u2026"));
        // The user clicks into the about text while the panes are still coming.
        auto* text = m_about->findChild<QTextEdit*>("txtAbout");
        QTest::mouseClick(text->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), text);

        QVERIFY(shown.wait(60000) || !shown.isEmpty());
        QVERIFY(!m_about->findChild<QLabel*>("webVideoLoading"));
        settle();
        qInfo("longest time the window was held up while the tab started: %lld ms",
              probe.longestStallMs());
        QStringList names;
        for (const auto& [name, ticks] : steps)
            names << name;
        QCOMPARE(names, QStringList({"helper", "webVideo", "webUpdate"}));
        // The window came back to its event loop between each two steps.
        for (qsizetype i = 1; i < steps.size(); ++i)
            QVERIFY2(steps[i].second > steps[i - 1].second, qPrintable(steps[i].first));
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(m_window->isActiveWindow());
        const Seen after = seen(*m_window);
        QCOMPARE(after.id, before.id);
        QCOMPARE(m_idChanges, 0);
        QCOMPARE(after.geometry, before.geometry);
        QCOMPARE(after.frame, before.frame);
        QCOMPARE(after.state, before.state);
        QTRY_VERIFY(m_window->isActiveWindow());
    }

    // A restore rebuilds what the window shows in the same native window, where the user
    // moved it, with the keyboard focus as near as it can be to where the user put it: the
    // rebuild turns the panel back to its first tab, which hides the restore toggle, so the
    // panel's row of tabs has it.
    void restoreKeepsTheWindow()
    {
        auto* page = m_window->page(ConsoleId::Xbox);
        auto* backup = page->findChild<QPushButton*>("cmdCreateBackup");
        auto* restore = page->findChild<QPushButton*>("chkRestore");
        QVERIFY(backup && restore);
        click(backup);
        settle();
        // The user has moved the window away from the middle of the screen.
        const QPoint moved = m_window->pos() + QPoint(-97, 61);
        m_window->move(moved);
        QTRY_COMPARE(m_window->pos(), moved);
        settle();
        const Seen before = seen(*m_window);
        const int changes = m_idChanges;
        click(restore);
        auto* tabs = m_window->findChild<QTabWidget*>("SSTab1");
        QTRY_COMPARE(tabs->currentWidget(), static_cast<QWidget*>(page));
        settle();
        const Seen after = seen(*m_window);
        QCOMPARE(after.id, before.id);
        QCOMPARE(m_idChanges, changes);
        QCOMPARE(after.geometry, before.geometry);
        QCOMPARE(after.frame, before.frame);
        QCOMPARE(after.state, before.state);
        QTRY_VERIFY(m_window->isActiveWindow());
        auto* panel = page->findChild<QTabWidget*>("tabEdit");
        QVERIFY(!restore->isVisible());
        QCOMPARE(QApplication::focusWidget(), panel->tabBar());
    }

    // Each pane's window lies in its pane and takes its size, also after the main window
    // was made larger: the page is as large as the pane shows it.
    void panesFollowTheWindow()
    {
        auto* tabs = m_window->findChild<QTabWidget*>("SSTab1");
        tabs->setCurrentWidget(m_about);
        settle();
        QHash<QString, QSize> before;
        for (const char* name : {"webVideo", "webUpdate"}) {
            WebPane* pane = m_about->webPane(name);
            QVERIFY(pane && pane->container() && pane->windowId());
            QTRY_COMPARE(embeddedGeometry(pane), QRect(QPoint(0, 0), pane->size()));
            QTRY_COMPARE(pageSize(pane), pane->size());
            before.insert(name, pane->size());
        }
        m_window->resize(m_window->size() + QSize(160, 120));
        settle();
        for (const char* name : {"webVideo", "webUpdate"}) {
            WebPane* pane = m_about->webPane(name);
            QVERIFY(pane->size() != before.value(name));
            QTRY_COMPARE(embeddedGeometry(pane), QRect(QPoint(0, 0), pane->size()));
            QTRY_COMPARE(pageSize(pane), pane->size());
        }
    }
};

KESTROVA_GUI_TEST_MAIN(TestAboutOnScreen)
#include "tst_aboutonscreen.moc"

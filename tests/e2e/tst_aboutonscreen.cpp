// The About tab on a real X screen with a window manager: the main window's native window
// and its place before and after the tab first opens and after a restore, and how soon the
// tab draws after the click. Run by run_onscreen.sh, which provides the screen.

#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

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
    // window stays the one the user had: same native window, place, size and state.
    void openingAbout()
    {
        const Seen before = seen(*m_window);
        auto* tabs = m_window->findChild<QTabWidget*>("SSTab1");
        QTabBar* bar = tabs->tabBar();
        const int index = tabs->indexOf(m_about);
        QCOMPARE(bar->tabText(index), QStringLiteral("About / Help"));

        QSignalSpy shown(m_about, &AboutTab::panesShown);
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

        QVERIFY(shown.wait(60000) || !shown.isEmpty());
        QVERIFY(!m_about->findChild<QLabel*>("webVideoLoading"));
        settle();
        const Seen after = seen(*m_window);
        QCOMPARE(after.id, before.id);
        QCOMPARE(m_idChanges, 0);
        QCOMPARE(after.geometry, before.geometry);
        QCOMPARE(after.frame, before.frame);
        QCOMPARE(after.state, before.state);
        QTRY_VERIFY(m_window->isActiveWindow());
    }

    // A restore rebuilds what the window shows in the same native window.
    void restoreKeepsTheWindow()
    {
        auto* page = m_window->page(ConsoleId::Xbox);
        auto* backup = page->findChild<QPushButton*>("cmdCreateBackup");
        auto* restore = page->findChild<QPushButton*>("chkRestore");
        QVERIFY(backup && restore);
        click(backup);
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
    }
};

KESTROVA_GUI_TEST_MAIN(TestAboutOnScreen)
#include "tst_aboutonscreen.moc"

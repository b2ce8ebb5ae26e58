// The main window on a real X screen with a window manager: resized and maximised up to a
// 3840 x 2160 screen (the extra room goes to the views, nothing overlaps or is cut), its
// size and state after a restart, and on a screen smaller than the window. Run by
// run_onscreen.sh, which provides the screen (KESTROVA_SCREEN gives its size).

#include "app/look/Twips.h"
#include "app/shell/MainWindow.h"
#include "core/DataFolder.h"
#include "core/WindowSettings.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>

using namespace kestrova;

namespace {

const QSize DesignedClient(896, 485);

// Every control placed from the table of places, with its place at the designed size.
QHash<QWidget*, QRect> placedControls(QWidget* window)
{
    QHash<QWidget*, QRect> placed;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property(PlaceNameProperty).isValid())
            placed.insert(w, w->geometry());
    return placed;
}

int thickness(const QRect& r)
{
    return std::min(r.width(), r.height());
}

void settle(QWidget* w)
{
    QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry() != w->geometry(), 10000);
    QTest::qWait(300);
}

} // namespace

class TestWindowOnScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QHash<QWidget*, QRect> m_designed;

    QWidget* client() const { return m_window->findChild<QWidget*>("clientArea"); }

    std::unique_ptr<MainWindow> start()
    {
        auto w = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        w->load();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        settle(w.get());
        return w;
    }

    bool bigScreen() const
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen && screen->availableGeometry().width() >= 1920;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!bigScreen())
            return;
        m_window = start();
        QVERIFY(m_window);
        // At its designed size the window has no more room than designed.
        QCOMPARE(client()->size(), DesignedClient);
        m_designed = placedControls(m_window.get());
        QVERIFY(m_designed.size() > 100);
    }

    void cleanupTestCase() { m_window.reset(); }

    // Larger sizes give their extra room to the views; no two controls overlap more than
    // they do at the designed size, and none sticks out of what holds it.
    void grows_data()
    {
        QTest::addColumn<QSize>("size"); // the window's; empty: maximised

        QTest::newRow("designed") << DesignedClient;
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("maximised 3840x2160") << QSize();
    }

    void grows()
    {
        if (!bigScreen())
            QSKIP("needs a 3840 x 2160 screen");
        QFETCH(QSize, size);

        if (size.isEmpty()) {
            m_window->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(m_window->isMaximized(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(m_window->width() > 3000, 5000);
        } else {
            m_window->showNormal();
            m_window->resize(size);
            QTRY_COMPARE_WITH_TIMEOUT(m_window->size(), size, 5000);
        }
        QTest::qWait(200);

        // No scroll bars: the whole window is client area.
        auto* scroll = m_window->findChild<QScrollArea*>("clientScroll");
        QVERIFY(scroll);
        QCOMPARE(client()->size(), m_window->centralWidget()->size());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        const QSize extra = client()->size() - DesignedClient;
        if (!size.isEmpty() && size != DesignedClient)
            QVERIFY(extra.width() > 0 && extra.height() > 0);

        // The games views, the accessories editors and the About panes take all of it.
        for (auto* games : m_window->findChildren<QTextEdit*>("rtbGames")) {
            QCOMPARE(games->size(), m_designed.value(games).size() + extra);
        }
        for (QWidget* editor : m_window->findChildren<QWidget*>("txtAccessories"))
            QCOMPARE(editor->size(), m_designed.value(editor).size() + extra);
        for (QWidget* tabs : m_window->findChildren<QTabWidget*>("tabView"))
            QCOMPARE(tabs->size(), m_designed.value(tabs).size() + extra);
        // The selection column keeps its width.
        for (QWidget* tabs : m_window->findChildren<QTabWidget*>("tabSelect"))
            QCOMPARE(tabs->geometry(), m_designed.value(tabs));
        QWidget* strip = m_window->findChild<QWidget*>("SSTab1");
        QCOMPARE(strip->width(), client()->width());

        const QList<QWidget*> placed = m_designed.keys();
        for (QWidget* w : placed) {
            const QRect now = w->geometry();
            const QRect then = m_designed.value(w);
            // Inside what holds it, where it was at the designed size.
            const QRect holder = w->parentWidget()->rect();
            const QRect designedHolder = QRect(QPoint(0, 0), holder.size() - extra);
            if (designedHolder.contains(then))
                QVERIFY2(holder.contains(now), qPrintable(w->objectName() + u" is cut"));
            for (QWidget* other : placed) {
                if (other == w || other->parentWidget() != w->parentWidget() || other->isHidden() ||
                    w->isHidden() || w > other)
                    continue;
                // Controls that touch at the designed size (by a pixel or two, from
                // the twips) may go on touching along a longer edge, no deeper.
                const QRect overlap = now & other->geometry();
                const QRect designedOverlap = then & m_designed.value(other);
                QVERIFY2(overlap.isEmpty() || (!designedOverlap.isEmpty() &&
                                               thickness(overlap) <= thickness(designedOverlap)),
                         qPrintable(w->objectName() + u" overlaps " + other->objectName()));
            }
        }
    }

    // The size and state the window was closed with come back at the next start; a file
    // that is missing or damaged gives the designed size.
    void restart_data()
    {
        QTest::addColumn<QSize>("closedAt"); // empty: no window closed first
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QByteArray>("file"); // written instead, when not empty
        QTest::addColumn<QSize>("expected");

        QTest::newRow("resized") << QSize(1500, 900) << false << QByteArray() << QSize(1500, 900);
        QTest::newRow("maximised") << QSize(1300, 800) << true << QByteArray() << QSize(1300, 800);
        QTest::newRow("damaged") << QSize() << false << QByteArray("[Kestrova window]\nwidth=x\n")
                                 << DesignedClient;
        QTest::newRow("not ours") << QSize() << false << QByteArray("\x89PNG\r\n\x1a\n")
                                  << DesignedClient;
        QTest::newRow("missing") << QSize() << false << QByteArray() << DesignedClient;
    }

    void restart()
    {
        if (!bigScreen())
            QSKIP("needs a 3840 x 2160 screen");
        QFETCH(QSize, closedAt);
        QFETCH(bool, maximised);
        QFETCH(QByteArray, file);
        QFETCH(QSize, expected);

        m_window.reset();
        const QString path = WindowSettings::defaultPath();
        QFile::remove(path);
        if (closedAt.isValid()) {
            std::unique_ptr<MainWindow> first = start();
            QVERIFY(first);
            first->resize(closedAt);
            QTRY_COMPARE_WITH_TIMEOUT(first->size(), closedAt, 5000);
            if (maximised) {
                first->showMaximized();
                QTRY_VERIFY_WITH_TIMEOUT(first->isMaximized(), 5000);
            }
            QVERIFY(first->close());
        } else if (!file.isEmpty()) {
            QFile out(path);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }

        std::unique_ptr<MainWindow> next = start();
        QVERIFY(next);
        QTRY_COMPARE_WITH_TIMEOUT(next->isMaximized(), maximised, 5000);
        if (maximised) {
            QVERIFY(next->width() > 3000);
            next->showNormal();
        }
        QTRY_COMPARE_WITH_TIMEOUT(next->size(), expected, 5000);
        next->close();
        QFile::remove(path);
    }

    // On a screen smaller than the window, the whole window, title bar and close box
    // included, lies on the screen's free area, and the client area scrolls.
    void smallScreen()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect free = screen->availableGeometry();
        if (free.width() >= 1000)
            QSKIP("needs a screen smaller than the window");
        std::unique_ptr<MainWindow> w = start();
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(free.contains(w->frameGeometry()), 5000);
        auto* scroll = w->findChild<QScrollArea*>("clientScroll");
        QVERIFY(scroll);
        QCOMPARE(w->findChild<QWidget*>("clientArea")->size(), DesignedClient);
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        // The controls at the far right can be scrolled into view.
        QWidget* clock = w->findChild<QWidget*>("lblClock");
        scroll->ensureWidgetVisible(clock);
        const QPoint right = clock->mapTo(scroll->viewport(), QPoint(clock->width() - 1, 0));
        QVERIFY(scroll->viewport()->rect().contains(right));
    }
};

KESTROVA_GUI_TEST_MAIN(TestWindowOnScreen)
#include "tst_windowonscreen.moc"

/*
 * Exercises the application's main window as a user would see it: the tab strip, each control's
 * name and type, its place in twips converted to pixels, its properties, fixed texts, colours read
 * back from grabbed images, and the deferred-work helper doWhenShown. initTestCase builds, loads
 * and shows one window that every test slot then shares through m_window. The window slot checks
 * the first look, so it depends on running before other slots bring tabs forward. The About tab
 * makes its web panes only when it first shows, so any lookup of a "web" name there goes through
 * showAboutPanes first. cleanupTestCase can save pictures of every tab before the window is
 * destroyed.
 */
#include "app/desktop/WebEngineStart.h"
#include "app/look/FixedTexts.h"
#include "app/look/Look.h"
#include "app/look/Twips.h"
#include "app/look/WhenShown.h"
#include "app/look/WindowGeometry.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "app/Version.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <memory>

using namespace kestrova;

namespace {

const QStringList ConsolePages{"page_xbox", "page_xbox360", "page_xboxone"};

// Brings every tab that holds the widget to the front, so that it is laid out and drawn
// as the user would see it.
QColor colourAt(QWidget* w, QPoint at)
{
    // Grabbing a widget whose tab is behind would give an image of a widget that was never laid
    // out for display, so the tab is brought forward first.
    guitest::bringToFront(w);
    const QImage image = w->grab().toImage();
    // Negative coordinates count back from the far edge, so for a 100-pixel-wide image x = -2
    // becomes 98, two pixels in from the right.
    if (at.x() < 0)
        at.rx() += image.width();
    if (at.y() < 0)
        at.ry() += image.height();
    return image.pixelColor(at);
}

// Ends every line with CR LF, the last one included, so {"a", "b"} gives "a\r\nb\r\n", six
// characters; this is the form in which the fixed texts are kept.
QString joinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

// A single fixture for all slots: one MainWindow lives from initTestCase to cleanupTestCase, and
// each slot finds its controls by object name and leaves tab and check state as other slots
// expect.
class TestControls : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    // Finds the named ancestor anywhere in the window, then the first descendant carrying the
    // name, and returns null if either is missing. Web names on the About tab need their panes
    // made first, or the lookup would find nothing.
    QWidget* widget(const QString& parent, const QString& name) const
    {
        if (parent == "tabAbout" && name.startsWith("web"))
            showAboutPanes();
        auto* root = m_window->findChild<QWidget*>(parent);
        return root ? root->findChild<QWidget*>(name) : nullptr;
    }

    // The web pane of the About tab, if `name` is one.
    QWidget* webView(const QString& parent, const QString& name) const
    {
        // Returns null for anything that is not a web name on the About tab, so callers can write
        // `webView(...) ? webView(...) : widget(...)` and fall back to the plain lookup.
        if (parent != "tabAbout" || !name.startsWith("web"))
            return nullptr;
        showAboutPanes();
        auto* about = m_window->findChild<AboutTab*>("tabAbout");
        // The widget returned by the About tab for the name is what the type and property checks
        // look at, rather than the named child itself.
        return about ? about->webPane(name) : nullptr;
    }

    // The web panes are made when the About tab first shows, not with the window.
    void showAboutPanes() const
    {
        auto* about = m_window->findChild<AboutTab*>("tabAbout");
        // Returns at once when the panes have already been started, so the spy and the wait happen
        // at most once per window.
        if (!about || about->panesStarted())
            return;
        // The spy is attached before the tab is brought forward, so a panesShown emitted during
        // bringToFront is still caught.
        QSignalSpy shown(about, &AboutTab::panesShown);
        guitest::bringToFront(about);
        // On timeout this only warns, and the calling test goes on; any later check on a missing
        // pane is what fails.
        if (!QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 30000))
            qWarning("the About tab's panes did not report within 30 s");
    }

    // Converts each field of a twip rectangle on its own against the window, so the pixel width is
    // twips(width) and not the difference of two converted edges.
    QRect pixels(const QRect& tw) const
    {
        const QWidget* w = m_window.get();
        return {twips(w, tw.x()), twips(w, tw.y()), twips(w, tw.width()), twips(w, tw.height())};
    }

    // Sets every tab widget to its first page, then saves one picture per top tab as
    // "kestrova-<objectName>.png". For console pages it also steps tabView from index 1 and turns
    // tabEdit to v % count. With five view tabs and two edit tabs this gives edit indices 1, 0, 1,
    // 0 for pictures -1 to -4. Both panels, and finally the strip, are put back on index 0.
    void grabTabs(const QString& folder)
    {
        auto* strip = m_window->findChild<QTabWidget*>("SSTab1");
        QDir().mkpath(folder);
        for (auto* panel : m_window->findChildren<QTabWidget*>())
            panel->setCurrentIndex(0);
        for (int i = 0; i < strip->count(); ++i) {
            strip->setCurrentIndex(i);
            QWidget* page = strip->widget(i);
            const QString base = folder + "/kestrova-" + page->objectName();
            // Lets the tab change be laid out and painted before the grab; without it the picture
            // can show the previous tab.
            QCoreApplication::processEvents();
            m_window->grab().save(base + ".png");
            if (!page->objectName().startsWith("page_"))
                continue;
            auto* edit = page->findChild<QTabWidget*>("tabEdit");
            auto* view = page->findChild<QTabWidget*>("tabView");
            for (int v = 1; v < view->count(); ++v) {
                edit->setCurrentIndex(v % edit->count());
                view->setCurrentIndex(v);
                QCoreApplication::processEvents();
                m_window->grab().save(base + "-" + QString::number(v) + ".png");
            }
            edit->setCurrentIndex(0);
            view->setCurrentIndex(0);
        }
        strip->setCurrentIndex(0);
    }

private Q_SLOTS:
    // The window is loaded before it is shown, and the strip must already be on its first tab
    // after load. Waiting for exposure means later grabs draw real content.
    void initTestCase()
    {
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        QCOMPARE(m_window->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        // Pictures of every tab for a person to look at; not part of the checks.
        if (const QString folder = qEnvironmentVariable("KESTROVA_GRAB_DIR"); !folder.isEmpty())
            grabTabs(folder);
        m_window.reset();
    }

    void window()
    {
        // The expected title is put together at compile time from the version macro, so it follows
        // the build's short version string.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Kestrova v" KESTROVA_VERSION_SHORT));
        // The designed client area, which the window shows whole at its designed size and
        // scrolls where the screen is smaller; the window can be maximised and resized.
        QCOMPARE(m_window->findChild<QWidget*>("clientArea")->size(), QSize(896, 485));
        // Together with the next check this means the window can be maximised and has room to grow
        // past the designed 896 by 485 client area in both directions.
        QVERIFY(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(m_window->maximumSize().width() > 896 && m_window->maximumSize().height() > 485);

        auto* strip = m_window->findChild<QTabWidget*>("SSTab1");
        QVERIFY(strip);
        const QStringList captions{"Kestrova", "XBOX", "XBOX 360", "XBOX ONE", "About / Help"};
        const QStringList pages{"tabHome", "page_xbox", "page_xbox360", "page_xboxone", "tabAbout"};
        // The count must match first, so the loop below can index captions and pages; both lists
        // are in strip order.
        QCOMPARE(strip->count(), captions.size());
        for (int i = 0; i < strip->count(); ++i) {
            QCOMPARE(strip->tabText(i), captions[i]);
            QCOMPARE(strip->widget(i)->objectName(), pages[i]);
        }

        // The first look: the home tab, and every panel with its first tab, in front. This
        // runs first; later tests bring other tabs forward.
        QCOMPARE(strip->currentIndex(), 0);
        // Three pages by three panels makes nine checks, all expecting index 0 as the window first
        // appears.
        for (const QString& page : ConsolePages) {
            for (const char* panel : {"tabSelect", "tabEdit", "tabView"}) {
                auto* tabs = qobject_cast<QTabWidget*>(widget(page, panel));
                QVERIFY(tabs);
                QCOMPARE(tabs->currentIndex(), 0);
            }
        }
    }

    void homeTab()
    {
        QWidget* background = widget("tabHome", "imgBackground");
        QWidget* loop = widget("tabHome", "chkloop");
        QWidget* line = widget("tabHome", "Line5");
        QVERIFY(background && loop && line);
        // The picture lies beneath the strip and the line.
        const QObjectList stack = background->parentWidget()->children();
        QVERIFY(stack.indexOf(background) < stack.indexOf(loop));
        QVERIFY(stack.indexOf(background) < stack.indexOf(line));
        // The line: 2 pixels at top 625, across the whole width.
        guitest::bringToFront(line);
        auto* strip = m_window->findChild<QWidget*>("SSTab1");
        // The top is converted from 625 twips against the strip, but the height is exactly 2
        // pixels and the width is the strip's full width.
        QCOMPARE(QRect(line->mapTo(strip, QPoint(0, 0)), line->size()),
                 QRect(0, twips(strip, 625), strip->width(), 2));
    }

    // Every control of the home tab, the three console pages and the About tab, by name
    // and type.
    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("type");

        // Each row is named "parent/name", so a failure report names the control directly.
        const auto row = [](const QString& parent, const char* name, const char* type) {
            QTest::addRow("%s/%s", qPrintable(parent), name)
                << parent << QString(name) << QByteArray(type);
        };
        // chkloop is listed as a push button, not a check box; properties checks that it is
        // checkable.
        for (const char* name :
             {"chkloop", "cmdVolumeDown", "cmdMute", "cmdStop", "cmdVolumeUp", "cmdHome"})
            row("tabHome", name, "QPushButton");
        row("tabHome", "cboMusic", "QComboBox");
        row("tabHome", "txtTextEQ", "QLineEdit");
        row("tabHome", "lblClock", "QLabel");
        row("tabHome", "imgBackground", "QLabel");
        row("tabHome", "Line5", "QFrame");

        // The same set of rows is added for each of the three console pages, so every control must
        // exist once on each page.
        for (const QString& page : ConsolePages) {
            for (const char* name : {"imgBanner", "picBoxArt", "imgLegend", "lblPriceGuide",
                                     "lblForumLink", "lblHomeLink", "lblDownloadOther",
                                     "lblReviewLink", "lblFact1", "lblFact2", "imgConsolePhoto"})
                row(page, name, "QLabel");
            for (const char* name : {"tabSelect", "tabEdit", "tabView"})
                row(page, name, "QTabWidget");
            for (const char* name : {"cmdAdd", "cmdCreateBackup", "chkRestore", "cmdSaveChanges",
                                     "cmdSaveAccessories", "cmdPrint", "cmdSave"})
                row(page, name, "QPushButton");
            for (const char* name : {"chkCondition1", "chkCondition2", "chkCondition3",
                                     "chkCondition4", "chkCondition5"})
                row(page, name, "QCheckBox");
            for (const char* name : {"txtNotes", "txtTotal", "txtLaunchDate", "txtNow"})
                row(page, name, "QLineEdit");
            for (const char* name : {"txtSelect", "txtCusEdit", "rtbGames"})
                row(page, name, "QTextEdit");
            row(page, "cboPreset", "QComboBox");
            row(page, "txtAccessories", "QPlainTextEdit");
            row(page, "prgFeedback", "QProgressBar");
        }

        for (const char* name : {"fraAbout", "fraVideo", "fraUpdate", "fraDonate"})
            row("tabAbout", name, "QGroupBox");
        row("tabAbout", "txtAbout", "QTextEdit");
        row("tabAbout", "txtDonate", "QTextEdit");
        row("tabAbout", "imgDonate", "QLabel");
        // inherits compares against the class name given by the meta-object, which includes the
        // namespace, so the type is written with it.
        row("tabAbout", "webVideo", "kestrova::WebPane");
        row("tabAbout", "webUpdate", "kestrova::WebPane");
    }

    void controls()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QByteArray, type);

        // The panes must exist before findChildren, or a web name would count zero matches.
        if (parent == "tabAbout" && name.startsWith("web"))
            showAboutPanes();
        auto* root = m_window->findChild<QWidget*>(parent);
        QVERIFY(root);
        const QList<QWidget*> found = root->findChildren<QWidget*>(name);
        // Exactly one match is required: a missing control or two controls sharing the name both
        // fail here.
        QCOMPARE(found.size(), 1);
        // A web pane shows its page in a window of the web panes' helper.
        const QWidget* control = webView(parent, name) ? webView(parent, name) : found[0];
        // The failure message is the actual class name, which shows at once what the control was
        // made as.
        QVERIFY2(control->inherits(type.constData()), control->metaObject()->className());
    }

    // Places in twips, relative to the tab control or frame that holds the control, its row
    // of captions included, as the window's table of places gives them. A size of 0 × 0
    // stands for a control that sizes itself.
    void places_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("console"); // a ConsoleId

        // Rows outside the console pages default to the first console, because placeOf always
        // needs a console to look the name up.
        const auto row = [](const QString& parent, const char* name, const char* reference,
                            ConsoleId console = ConsoleId::Xbox) {
            QTest::addRow("%s/%s", qPrintable(parent), name)
                << parent << QString(name) << QString(reference) << int(console);
        };
        row("tabHome", "chkloop", "SSTab1");
        row("tabHome", "cboMusic", "SSTab1");
        row("tabHome", "cmdHome", "SSTab1");
        row("tabHome", "lblClock", "SSTab1");
        row("tabHome", "imgBackground", "SSTab1");

        // ConsolePages[int(c)] holds only while the ConsoleId values follow the list's order, 0 to
        // 2.
        for (ConsoleId c : AllConsoles) {
            const QString& page = ConsolePages[int(c)];
            row(page, "imgBanner", "SSTab1", c);
            row(page, "picBoxArt", "SSTab1", c);
            row(page, "tabSelect", "SSTab1", c);
            row(page, "cboPreset", "tabSelect", c);
            row(page, "txtNotes", "tabSelect", c);
            row(page, "txtSelect", "tabSelect", c);
            row(page, "imgLegend", "tabSelect", c);
            row(page, "chkCondition1", "tabSelect", c);
            row(page, "chkCondition5", "tabSelect", c);
            row(page, "cmdAdd", "tabSelect", c);
            row(page, "tabEdit", "SSTab1", c);
            row(page, "txtCusEdit", "tabEdit", c);
            row(page, "lblPriceGuide", "tabEdit", c);
            row(page, "lblReviewLink", "tabEdit", c);
            row(page, "chkRestore", "tabEdit", c);
            row(page, "cmdDownloadCovers", "tabEdit", c);
            row(page, "tabView", "SSTab1", c);
            row(page, "rtbGames", "tabView", c);
            row(page, "txtTotal", "tabView", c);
            row(page, "cmdSaveChanges", "tabView", c);
            row(page, "txtAccessories", "tabView", c);
            row(page, "cmdSaveAccessories", "tabView", c);
            row(page, "lblFact2", "tabView", c);
            row(page, "imgConsolePhoto", "tabView", c);
            row(page, "cmdPrint", "SSTab1", c);
            row(page, "cmdSave", "SSTab1", c);
            row(page, "prgFeedback", "SSTab1", c);
        }

        row("tabAbout", "fraAbout", "SSTab1");
        row("tabAbout", "txtAbout", "fraAbout");
        row("tabAbout", "fraVideo", "SSTab1");
        row("tabAbout", "webVideo", "fraVideo");
        row("tabAbout", "fraUpdate", "SSTab1");
        row("tabAbout", "webUpdate", "fraUpdate");
        row("tabAbout", "fraDonate", "SSTab1");
        row("tabAbout", "txtDonate", "fraDonate");
        row("tabAbout", "imgDonate", "fraDonate");
    }

    void places()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(int, console);

        // An empty optional means the table has no place for this name and console; the row then
        // fails with the name as its message.
        const std::optional<QRect> place = placeOf(name, ConsoleId(console));
        QVERIFY2(place, qPrintable(name));
        QWidget* w = widget(parent, name);
        QVERIFY(w);
        // SSTab1 lies above the page, so it is looked up from the window; every other reference is
        // a panel or frame inside the page.
        QWidget* ref = reference == "SSTab1" ? m_window->findChild<QWidget*>(reference)
                                             : widget(parent, reference);
        // mapTo needs ref on w's parent chain; checking it here turns a wrong reference into a
        // clear failure rather than a wrong position.
        QVERIFY(ref && ref->isAncestorOf(w));
        // Brought forward so the position is read after the tab has been laid out as the user sees
        // it.
        guitest::bringToFront(w);

        const QRect expected = pixels(*place);
        QCOMPARE(w->mapTo(ref, QPoint(0, 0)), expected.topLeft());
        // QSize::isNull is true only when both sides are 0, so a 0 by 0 entry just requires some
        // non-empty size, while 0 by 5 would still be compared exactly.
        if (!place->size().isNull())
            QCOMPARE(w->size(), expected.size());
        else
            QVERIFY(w->width() > 0 && w->height() > 0);
    }

    // The game picker's list opens as wide as its longest row, within the screen; a row
    // that must still be cut shows whole as its tooltip.
    void presetListWidth_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : ConsolePages)
            QTest::newRow(qPrintable(page)) << page;
    }

    void presetListWidth()
    {
        QFETCH(QString, page);
        auto* picker = qobject_cast<QComboBox*>(widget(page, "cboPreset"));
        // More than 100 entries makes the width check meaningful on a list that needs room.
        QVERIFY(picker && picker->count() > 100);
        guitest::bringToFront(picker);
        picker->showPopup();
        QAbstractItemView* list = picker->view();
        // The popup appears through the event loop, so visibility is polled rather than checked
        // once.
        QTRY_VERIFY(list->isVisible());
        const QFontMetrics metrics(list->font());
        int widest = 0;
        for (int i = 0; i < picker->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(picker->itemText(i)));
        const int room = picker->screen()->availableGeometry().width();
        const int shown = list->viewport()->width();
        // The list must show at least the widest row, or the screen width less 60 pixels if that
        // is smaller. With a 1920-pixel screen, a 500-pixel row needs 500, and a 2000-pixel row
        // needs 1860.
        QVERIFY2(shown >= std::min(widest, room - 60),
                 qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(widest)));
        QVERIFY(list->window()->frameGeometry().width() <= room);
        for (int i = 0; i < picker->count(); ++i) {
            const QString text = picker->itemText(i);
            // A row counts as cut when its text plus 8 pixels of margin is wider than the
            // viewport; only then must its tooltip carry the full text.
            if (metrics.horizontalAdvance(text) + 8 > shown)
                QCOMPARE(picker->itemData(i, Qt::ToolTipRole).toString(), text);
        }
        // The popup is closed and awaited, so later slots do not find it covering the page.
        picker->hidePopup();
        QTRY_VERIFY(!list->isVisible());
    }

    // Each picture shows once its tab is in front: the logo, the legend, the console's photo
    // and the donate button fitted into their boxes, the box art's placeholder at its own
    // size.
    void picturesShowWithTheirTab_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fitted");
        for (ConsoleId id : AllConsoles) {
            const QString page = ConsolePages[int(id)];
            // The console key picks the logo and photo resources, so each page must have its own
            // pair of files under :/ui.
            const QString key = consoleKey(id);
            QTest::addRow("%s imgBanner", qPrintable(page)) << page << "imgBanner"
                                                            << ":/ui/logo-" + key + ".png" << true;
            QTest::addRow("%s imgLegend", qPrintable(page)) << page << "imgLegend"
                                                            << ":/ui/legend.png" << true;
            QTest::addRow("%s imgConsolePhoto", qPrintable(page))
                << page << "imgConsolePhoto"
                << ":/ui/photo-" + key + ".png" << true;
            // The box-art placeholder comes from the application folder rather than from
            // resources, and it is not fitted: it must show at its own size.
            QTest::addRow("%s picBoxArt", qPrintable(page))
                << page << "picBoxArt" << AppFolder() + ProfileOf(id).boxArtPlaceholder << false;
        }
        QTest::addRow("tabAbout imgDonate") << "tabAbout"
                                            << "imgDonate"
                                            << ":/ui/donate.png" << true;
    }

    void picturesShowWithTheirTab()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(bool, fitted);
        auto* label = qobject_cast<QLabel*>(widget(parent, name));
        QVERIFY(label);
        guitest::bringToFront(label);
        // Visibility is checked after bringing the tab forward; a picture that only loads when its
        // tab shows has had its chance by now.
        QVERIFY(label->isVisible());
        QImage expected(file);
        // A null image means the resource or file could not be read, and the comparison below
        // would be meaningless.
        QVERIFY(!expected.isNull());
        const QSize room = label->contentsRect().size();
        // Only fitted pictures larger than the label's contents are scaled down with aspect kept;
        // a 400 by 100 picture in a 200 by 200 box becomes 200 by 50, while smaller pictures stay
        // as they are.
        if (fitted && (expected.width() > room.width() || expected.height() > room.height()))
            expected = QPixmap::fromImage(expected)
                           .scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           .toImage();
        // Both sides are converted to one format so the comparison is of pixels, not of how each
        // image happens to be stored.
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Work kept for a widget's first show runs then, once; at once when the widget shows
    // already. Newer work takes the place of older, and dropped work never runs.
    void workWaitsForTheFirstShow()
    {
        // top lives on the stack and owns child and gone, so whatever is left is deleted when the
        // slot returns.
        QWidget top;
        auto* child = new QWidget(&top);
        QStringList done;
        doWhenShown(child, [&done] { done << "old"; });
        // The second call replaces the first, so only "new" may appear when the widget first
        // shows.
        doWhenShown(child, [&done] { done << "new"; });
        QCOMPARE(done, QStringList());
        top.show();
        QCOMPARE(done, QStringList{"new"});
        top.hide();
        // Showing the widget again must not repeat work that already ran on the first show.
        top.show();
        QCOMPARE(done, QStringList{"new"});
        // The child is already showing, so the work runs within the call and the list grows at
        // once.
        doWhenShown(child, [&done] { done << "at once"; });
        QCOMPARE(done, (QStringList{"new", "at once"}));

        child->hide();
        doWhenShown(child, [&done] { done << "dropped"; });
        // dropWhenShown discards the work kept for the hidden child, so showing it again adds
        // nothing.
        dropWhenShown(child);
        child->show();
        QCOMPARE(done, (QStringList{"new", "at once"}));
        // A widget that goes before it shows leaves nothing behind.
        auto* gone = new QWidget(&top);
        gone->hide();
        doWhenShown(gone, [&done] { done << "gone"; });
        // Deleting a widget that still has work kept must run nothing and leave nothing that would
        // run later.
        delete gone;
        QCOMPARE(done, (QStringList{"new", "at once"}));
    }

    // A ticked condition box shows its tick clearly on each box colour: the tick's pixels
    // stand out from what lies behind them by at least 3 to 1.
    void conditionTick_data()
    {
        QTest::addColumn<int>("console");
        QTest::addColumn<int>("box");
        // Three consoles by five boxes gives fifteen rows.
        for (ConsoleId c : AllConsoles)
            for (int k = 1; k <= 5; ++k)
                QTest::addRow("%s box %d", qPrintable(ConsolePages[int(c)]), k) << int(c) << k;
    }

    void conditionTick()
    {
        QFETCH(int, console);
        QFETCH(int, box);
        const ConsoleId id = ConsoleId(console);
        auto* check = qobject_cast<QCheckBox*>(
            widget(ConsolePages[console], QStringLiteral("chkCondition%1").arg(box)));
        QVERIFY(check);
        guitest::bringToFront(check);
        // The box shows its colour round the tick.
        const QColor colour = QColor::fromRgb(ProfileOf(id).conditionLabels[box - 1].colour);
        const QImage unticked = check->grab().toImage();
        // Only the RGB bits are compared, so the colour's alpha plays no part.
        QCOMPARE(unticked.pixelColor(0, 0).rgb() & 0xFFFFFF, colour.rgb() & 0xFFFFFF);
        check->setChecked(true);
        const QImage ticked = check->grab().toImage();
        // The box is unticked right after the grab; lookAtStart expects every box unticked.
        check->setChecked(false);
        // Equal sizes are needed for the pixel-by-pixel comparison below to match the same
        // positions.
        QCOMPARE(ticked.size(), unticked.size());
        // The tick: what the tick changed; its strongest pixel against the same pixel unticked.
        int changed = 0;
        // Starts at 1.0, the ratio of two equal colours, so the maximum can only rise from the
        // lowest possible value.
        double strongest = 1.0;
        for (int y = 0; y < ticked.height(); ++y)
            for (int x = 0; x < ticked.width(); ++x)
                if (ticked.pixel(x, y) != unticked.pixel(x, y)) {
                    ++changed;
                    strongest = std::max(strongest, contrastRatio(ticked.pixelColor(x, y),
                                                                  unticked.pixelColor(x, y)));
                }
        // At least 6 pixels must change, so a tick that draws almost nothing fails even if one
        // pixel has strong contrast.
        QVERIFY2(changed >= 6, qPrintable(QString::number(changed)));
        QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
    }

    // What the controls show at start and how they behave, as Qt properties.
    void properties_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");

        const auto row = [](const QString& parent, const char* name, const char* property,
                            const QVariant& expected) {
            QTest::addRow("%s/%s.%s", qPrintable(parent), name, property)
                << parent << QString(name) << QByteArray(property) << expected;
        };
        // Cursor shapes are stored as int so that properties compares them as integers, matching
        // the int it reads from the cursor.
        const int hand = Qt::PointingHandCursor;

        row("tabHome", "chkloop", "text", "Loop");
        row("tabHome", "chkloop", "checkable", true);
        row("tabHome", "cboMusic", "editable", false);
        row("tabHome", "cboMusic", "placeholderText", "XBOX Media Player");
        row("tabHome", "cmdVolumeDown", "text", "-");
        row("tabHome", "cmdMute", "text", "Mute");
        row("tabHome", "cmdStop", "text", "Stop");
        row("tabHome", "cmdVolumeUp", "text", "+");
        row("tabHome", "cmdHome", "text", "Kestrova Home");
        // lblClock: its designed caption " Clock" lasts until the load step starts Timer2;
        // tst_clockfacts checks both.
        row("tabHome", "lblClock", "alignment", int(Qt::AlignCenter));
        row("tabHome", "txtTextEQ", "text", "");

        // Indexed by the same counter as ConsolePages, so each entry must sit in console order.
        const QString priceGuide[] = {
            QStringLiteral("\u2022  Xbox - Price guide from PriceCharting "),
            QStringLiteral("\u2022  Xbox 360 - Price guide from PriceCharting "),
            QStringLiteral("\u2022  Xbox One - Price guide from PriceCharting ")};
        for (int c = 0; c < 3; ++c) {
            const QString& page = ConsolePages[c];
            row(page, "tabSelect", "tabPosition", int(QTabWidget::North));
            row(page, "cboPreset", "editable", true);
            row(page, "cboPreset", "insertPolicy", int(QComboBox::NoInsert));
            // The picker starts with a bullet followed by a space as its current text.
            row(page, "cboPreset", "currentText", QStringLiteral("\u2022 "));
            row(page, "txtNotes", "toolTip",
                "You can add any info in this area you like, such as game condition, value, "
                "etc...");
            row(page, "txtSelect", "readOnly", true);
            row(page, "txtSelect", "frameShape", int(QFrame::NoFrame));
            row(page, "txtCusEdit", "readOnly", true);
            row(page, "cmdAdd", "text", "Add To Collection");
            row(page, "cmdAdd", "checkable", false);
            row(page, "cmdCreateBackup", "text", "Create Backup!");
            row(page, "chkRestore", "text", "Restore Backup!");
            row(page, "chkRestore", "checkable", true);
            row(page, "chkRestore", "checked", false);
            row(page, "lblPriceGuide", "text", priceGuide[c]);
            row(page, "lblForumLink", "text", QStringLiteral("\u2022  Forums - Xbox Scene"));
            row(page, "lblHomeLink", "text", QStringLiteral("\u2022  Kestrova - Home Page"));
            row(page, "lblDownloadOther", "text",
                QStringLiteral("\u2022  Download Other Programs by: Dovrik"));
            row(page, "lblReviewLink", "text",
                QString(u"\u2022  " + fixed::ReviewChannelName.toString() +
                        u" - Video Game Reviews and Much More."));
            for (const char* link : {"lblPriceGuide", "lblForumLink", "lblHomeLink",
                                     "lblDownloadOther", "lblReviewLink"}) {
                row(page, link, "cursorShape", hand);
                row(page, link, "autoFillBackground", false);
            }
            row(page, "rtbGames", "acceptRichText", false);
            row(page, "rtbGames", "undoRedoEnabled", true);
            row(page, "rtbGames", "readOnly", false);
            row(page, "txtTotal", "readOnly", true);
            row(page, "txtTotal", "alignment", int(Qt::AlignCenter));
            // Given as a double so properties compares it numerically with pointSizeF; 9 written
            // as an int would be compared after toInt.
            row(page, "txtTotal", "fontPointSize", 9.0);
            row(page, "cmdSaveChanges", "text", "Save Changes");
            row(page, "txtAccessories", "lineWrapMode", int(QPlainTextEdit::NoWrap));
            row(page, "txtAccessories", "horizontalScrollBarPolicy", int(Qt::ScrollBarAlwaysOn));
            row(page, "txtAccessories", "verticalScrollBarPolicy", int(Qt::ScrollBarAlwaysOn));
            row(page, "cmdSaveAccessories", "text", "Save Changes");
            // Checks isHidden, so the control must be explicitly hidden, not merely on a tab that
            // is behind.
            row(page, "txtLaunchDate", "hidden", true);
            row(page, "txtNow", "hidden", true);
            row(page, "cmdPrint", "text", "Print");
            row(page, "cmdSave", "text", "Save To Phone / PC");
            row(page, "prgFeedback", "minimum", 0);
            row(page, "prgFeedback", "maximum", 100);
            row(page, "prgFeedback", "value", 0);
            row(page, "prgFeedback", "textVisible", false);
        }

        row("tabAbout", "fraAbout", "title", "About");
        row("tabAbout", "fraVideo", "title", "Video");
        row("tabAbout", "fraUpdate", "title", "Update Notifier");
        row("tabAbout", "fraDonate", "title", "Donate");
        for (const char* frame : {"fraAbout", "fraVideo", "fraUpdate", "fraDonate"}) {
            row("tabAbout", frame, "fontFamily", "Arial Narrow");
            row("tabAbout", frame, "fontPointSize", 9.0);
            row("tabAbout", frame, "fontBold", true);
        }
        row("tabAbout", "txtAbout", "readOnly", true);
        row("tabAbout", "txtDonate", "readOnly", true);
        row("tabAbout", "txtDonate", "frameShape", int(QFrame::NoFrame));
        row("tabAbout", "txtDonate", "fontFamily", "Tahoma");
        row("tabAbout", "imgDonate", "cursorShape", hand);
        row("tabAbout", "imgDonate", "toolTip", "Click to Donate!");
        // The expected URL is a string built from the application folder, compared as text with
        // the pane's url property.
        row("tabAbout", "webVideo", "url",
            QUrl::fromLocalFile(AppFolder() + "/Web/index.html").toString());
        row("tabAbout", "webUpdate", "url",
            QUrl::fromLocalFile(AppFolder() + "/Web/update1.html").toString());
    }

    void properties()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);

        // Web names are read from the pane the About tab returns; everything else comes from the
        // plain lookup.
        QWidget* w = webView(parent, name) ? webView(parent, name) : widget(parent, name);
        QVERIFY(w);
        QVariant actual;
        // These names are not Qt properties, so they are read straight from the widget; every
        // other name goes through property().
        if (property == "cursorShape")
            actual = int(w->cursor().shape());
        else if (property == "hidden")
            actual = w->isHidden();
        else if (property == "fontFamily")
            actual = w->font().family();
        else if (property == "fontPointSize")
            actual = w->font().pointSizeF();
        else if (property == "fontBold")
            actual = w->font().bold();
        else
            actual = w->property(property.constData());
        // An invalid value means the widget has no property of that name, which fails with the
        // name rather than comparing empty values.
        QVERIFY2(actual.isValid(), property.constData());
        // The expected value's type picks the comparison: ints and doubles are compared as
        // numbers, and everything else as text, so a bool true matches an actual value whose text
        // is "true".
        if (expected.typeId() == QMetaType::Int)
            QCOMPARE(actual.toInt(), expected.toInt());
        else if (expected.typeId() == QMetaType::Double)
            QCOMPARE(actual.toDouble(), expected.toDouble());
        else
            QCOMPARE(actual.toString(), expected.toString());
    }

    // The tab panels of each console page: captions, their order and their fonts.
    void panels_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");

        for (const QString& page : ConsolePages) {
            // The single caption is 16 characters, 71 spaces and 20 characters, 107 in all, which
            // panels checks separately.
            QTest::addRow("%s/tabSelect", qPrintable(page))
                << page << "tabSelect"
                << QStringList{"Select Your Game" + QString(71, u' ') + "Optional Information"}
                << "Arial Narrow" << true;
            QTest::addRow("%s/tabEdit", qPrintable(page))
                << page << "tabEdit"
                << QStringList{"Custom Edit - Add, Remove, Customize!", "Resources"}
                << "Arial Narrow" << true;
            QTest::addRow("%s/tabView", qPrintable(page))
                << page << "tabView"
                << QStringList{"Your Games", "*Systems / Accessories", "Fun Facts", "My Stats",
                               "Wishlist"}
                << "Arial" << false;
        }
    }

    void panels()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        QFETCH(QString, family);
        QFETCH(bool, bold);

        auto* tabs = qobject_cast<QTabWidget*>(widget(parent, name));
        QVERIFY(tabs);
        QStringList actual;
        for (int i = 0; i < tabs->count(); ++i)
            actual << tabs->tabText(i);
        QCOMPARE(actual, captions);
        if (name == "tabSelect")
            QCOMPARE(tabs->tabText(0).size(), 107);
        const QFont font = tabs->tabBar()->font();
        QCOMPARE(font.family(), family);
        // All three panels share the 8.25-point size; only family and boldness vary by row.
        QCOMPARE(font.pointSizeF(), 8.25);
        QCOMPARE(font.bold(), bold);

        // Every caption is shown whole, without eliding or scrolling.
        guitest::bringToFront(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabBar()->tabRect(i);
            // A tab rectangle reaching outside the bar would mean the bar has to scroll to show
            // it.
            QVERIFY2(tabs->tabBar()->rect().contains(tab), qPrintable(tabs->tabText(i)));
            // A tab narrower than its text's advance would have to elide the caption.
            QVERIFY(tab.width() >=
                    tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i)));
        }
    }

    // The fixed texts, character for character as the program keeps them (lines ending in
    // CR LF, trailing blanks included) and as the widgets show them.
    void fixedTexts_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("length");

        // Trailing spaces in these lines are part of the kept text and count toward the lengths
        // given below.
        const QStringList select{"This area allows you to select a game from the drop down",
                                 "list above. It contains a list of all officially released US",
                                 "games. If a game is missing you can add it to your list by ",
                                 "selecting the custom preset and filling in the info manually",
                                 "(or use the custom edit feature below). Then click the ",
                                 "\"Add To Collection\" button to add & save the game."};
        const QStringList customEdit{
            "You can manually edit your collection to add games that are not included in the "
            "preset ",
            "list, remove games that you already added or add optional information. Use the ",
            "\"Save Changes\" button below your list to save changes. If adding more "
            "information ",
            "always begin on the same line the game is on, as the game list will "
            "automatically ",
            "alphabetize it'self." + QString(42, u' ') +
                QStringLiteral("Hint: ALT + 7 (on number pad) makes a \u2022 "),
            "",
            "The System/Accessories area is different you can put anything on any line.  Use "
            "the",
            "\"Save Changes\" button under that list to save your changes.   "};
        for (const QString& page : ConsolePages) {
            QTest::addRow("%s/txtSelect", qPrintable(page))
                << page << "txtSelect" << fixed::SelectHelp.toString() << select << 352;
            QTest::addRow("%s/txtCusEdit", qPrintable(page))
                << page << "txtCusEdit" << fixed::CustomEditHelp.toString() << customEdit << 593;
        }
        QTest::newRow("txtDonate") << "tabAbout"
                                   << "txtDonate" << fixed::DonateText.toString()
                                   << QStringList{"If you like this program consider donating "
                                                  "by clicking the donate button on the right.",
                                                  "", "Help keep this project alive! Thank You!"}
                                   << 132;
    }

    void fixedTexts()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QFETCH(QStringList, lines);
        QFETCH(int, length);

        // The kept text must equal the lines each ended by CR LF, the last one included.
        QCOMPARE(kept, joinLines(lines));
        QCOMPARE(kept.size(), length);
        auto* text = qobject_cast<QTextEdit*>(widget(parent, name));
        QVERIFY(text);
        // The widget shows the same text with LF alone, and with a final LF, so {"a", "b"} reads
        // back as "a\nb\n".
        QCOMPARE(text->toPlainText(), lines.join(u'\n') + u'\n');
    }

    void aboutText()
    {
        const QString kept = fixed::aboutText();
        QVERIFY(kept.endsWith("\r\n"));
        // The final CR LF is dropped before splitting, so 25 terminated lines give 25 entries, not
        // 26 with an empty last one.
        const QStringList lines = kept.chopped(2).split("\r\n");
        QCOMPARE(lines.size(), 25);
        QCOMPARE(kept.count("\r\n"), 25);
        // The LF count equals the CR LF count, so every line feed belongs to a CR LF pair.
        QCOMPARE(kept.count(u'\n'), 25); // no bare line feeds
        QCOMPARE(lines[0], QString("Program Name: Kestrova"));
        QCOMPARE(lines[1], QString("Program Version: 1.1"));
        QCOMPARE(lines[2], QString("Program Description: Helps keep track of your XBOX "
                                   "collection."));
        QCOMPARE(lines[8], QString("Help: For help using this program please referr to the "
                                   "video"));
        QCOMPARE(lines[11], QString("please feel free to contact me."));
        QCOMPARE(lines[14], QString("Video guide and update notifier require a online "
                                    "connection."));
        QCOMPARE(lines[23], QString("I hope you enjoy using Kestrova and find it usefull."));
        // These ten lines must be empty, which fixes where the blank spacing falls between the
        // paragraphs.
        for (int empty : {3, 4, 6, 7, 12, 13, 15, 16, 21, 22})
            QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty)));
        for (int maker : {5, 17}) {
            QVERIFY(lines[maker].contains(u"Dovrik"));
            QVERIFY(lines[maker].contains(u"dovrik@example.org"));
        }
        QVERIFY(lines[18].contains("NO WARRANTY"));
        QVERIFY(lines[24].contains("money back"));

        auto* text = qobject_cast<QTextEdit*>(widget("tabAbout", "txtAbout"));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), lines.join(u'\n') + u'\n');
    }

    // What the user sees of the background colours: the condition boxes per console, and
    // the controls with colours of their own.
    void colours_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");     // negative: from the right or bottom edge
        // An invalid colour is resolved in colours from the application palette at run time, not
        // fixed here.
        QTest::addColumn<QColor>("colour"); // invalid: the system button face

        const auto row = [](const QString& parent, const char* name, QPoint at,
                            const QColor& colour) {
            QTest::addRow("%s/%s", qPrintable(parent), name)
                << parent << QString(name) << at << colour;
        };
        const QColor silver("#C0C0C0");
        const QColor grey("#B0B0B0");
        // Two pixels in from the right edge and six down from the top: beside the check indicator,
        // where only the box colour shows.
        const QPoint right(-2, 6); // beside the indicator, away from any text

        // One row of five box colours per console, in ConsolePages order, box 1 first.
        const QList<QList<QColor>> conditions{
            {"#FF0000", "#0000FF", "#FFFF00", "#008000", "#FF8000"},
            {"#FF0000", "#0000C0", "#FFFF00", "#008000", "#FF8000"},
            {"#FF0000", "#0000C0", "#FFFF00", "#008000", "#F48F3E"}};
        for (int c = 0; c < 3; ++c) {
            const QString& page = ConsolePages[c];
            for (int k = 0; k < 5; ++k) {
                const QByteArray name = "chkCondition" + QByteArray::number(k + 1);
                row(page, name.constData(), right, conditions[c][k]);
            }
            row(page, "cmdAdd", {4, 4}, QColor());
            row(page, "cmdSaveChanges", {4, 4}, QColor());
            row(page, "cmdSaveAccessories", {4, 4}, silver);
            row(page, "cmdPrint", {4, 4}, silver);
            row(page, "cmdSave", {4, 4}, silver);
            row(page, "cboPreset", {-30, -5}, silver);
            row(page, "txtNotes", {-5, -5}, silver);
            row(page, "txtTotal", {5, 5}, silver);
            row(page, "txtAccessories", {5, 5}, silver);
            row(page, "txtSelect", {-3, -3}, QColor());
            row(page, "txtCusEdit", {-3, -3}, QColor());
            // Bottom-right of the box-art box, which the top-left placeholder does not cover, so
            // the box's own white shows there.
            row(page, "picBoxArt", {-2, -2}, Qt::white);
        }
        row("tabHome", "chkloop", {4, 4}, silver);
        for (const char* name : {"cmdVolumeDown", "cmdMute", "cmdStop", "cmdVolumeUp", "cmdHome"})
            row("tabHome", name, {4, 4}, grey);
        row("tabHome", "cboMusic", {-30, 4}, grey);
        row("tabHome", "lblClock", {4, 4}, grey);
        row("tabHome", "txtTextEQ", {4, 4}, Qt::black);
        // y = 1 stays inside the line's 2-pixel height.
        row("tabHome", "Line5", {4, 1}, grey);
        row("tabAbout", "txtAbout", {-30, -5}, silver);
        row("tabAbout", "txtDonate", {-3, -3}, QColor());
    }

    void colours()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);

        QWidget* w = widget(parent, name);
        QVERIFY(w);
        // The system button face is read from the application palette, so these rows follow the
        // platform style.
        const QColor expected =
            colour.isValid() ? colour : QApplication::palette().button().color();
        // Comparing name() compares #rrggbb text and leaves out alpha.
        QCOMPARE(colourAt(w, at).name(), expected.name());
    }

    void lookAtStart_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : ConsolePages)
            QTest::newRow(qPrintable(page)) << page;
    }

    void lookAtStart()
    {
        QFETCH(QString, page);

        for (int k = 1; k <= 5; ++k) {
            auto* box = qobject_cast<QCheckBox*>(widget(page, "chkCondition" + QString::number(k)));
            QVERIFY(box);
            // The condition boxes carry no caption and start unticked.
            QVERIFY(box->text().isEmpty());
            QVERIFY(!box->isChecked());
        }
        // The placeholder sits at its own size in the top-left corner of the box-art box.
        auto* boxArt = qobject_cast<QLabel*>(widget(page, "picBoxArt"));
        QVERIFY(boxArt);
        // mid(5) drops "page_", so "page_xbox360" reads the placeholder from
        // Box-Art/xbox360/no.png beside the executable.
        const QString placeholder =
            QCoreApplication::applicationDirPath() + "/Box-Art/" + page.mid(5) + "/no.png";
        const QImage expected(placeholder);
        QVERIFY2(!expected.isNull(), qPrintable(placeholder));
        // Equal sizes mean the placeholder was not scaled into the box.
        QCOMPARE(boxArt->pixmap().size(), expected.size());
        QCOMPARE(boxArt->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // Because the placeholder sits at the top-left at its own size, pixel (1, 1) of the grab
        // must equal the image's own pixel (1, 1).
        QCOMPARE(colourAt(boxArt, {1, 1}), expected.pixelColor(1, 1));
        // The bottom-right pixel lies outside the placeholder, so the box's white background shows
        // there.
        QCOMPARE(colourAt(boxArt, {-1, -1}), QColor(Qt::white));
    }
};

KESTROVA_GUI_TEST_MAIN(TestControls)

#include "tst_controls.moc"

/*
 * Checks which address each clickable label or button of the main window hands to the desktop
 * layer. The desktop's address opener and message handler are replaced by lambdas that record into
 * m_opened and m_messages. initTestCase installs those hooks before it builds the window, and init
 * empties both lists and resets m_browserStarts before each test. The data-driven test clicks each
 * listed control once and expects exactly one address and no message. The other tests cover a
 * press dragged off a label, a browser that fails to start, and the shipped HTML pages on disk. As
 * root, they also check how webEngineBlocker reacts to the sandbox environment variables.
 */
#include "app/desktop/Links.h"
#include "app/desktop/WebEngineStart.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace kestrova;

namespace {

QString shipped(const QString& page)
{
    // Gives the file URL, as a string, of a page in the Web folder under the application folder.
    // Rows and notes compare the window's addresses with this exact text, so both must build it
    // the same way.
    return QUrl::fromLocalFile(AppFolder() + "/Web/" + page).toString();
}

// Restores an environment variable when the test ends.
struct EnvironmentGuard
{
    QByteArray name;
    QByteArray value;
    // Kept apart from value because qgetenv gives an empty array both for an unset variable and
    // for one set to empty. The destructor uses it to choose between putting the value back and
    // removing the variable.
    bool wasSet;
    explicit EnvironmentGuard(const char* n)
        : name(n), value(qgetenv(n)), wasSet(qEnvironmentVariableIsSet(n))
    {}
    ~EnvironmentGuard()
    {
        if (wasSet)
            qputenv(name.constData(), value);
        else
            qunsetenv(name.constData());
    }
};

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Every URL the address opener received since init, in order, so a double open shows up as two
    // entries.
    QList<QUrl> m_opened;
    QStringList m_messages;
    // What the opener reports back. True stands for a browser that started; false makes the window
    // fall back to a message.
    bool m_browserStarts = true;

private Q_SLOTS:
    void initTestCase()
    {
        // The address is recorded before the result is returned, so a browser that fails still
        // counts as one opened address.
        testsupport::testDesktop().setAddressOpener([this](const QUrl& address) {
            m_opened << address;
            return m_browserStarts;
        });
        // Each message is recorded and answered Ok at once, so no modal box blocks a test.
        testsupport::testDesktop().setMessageHandler([this](QWidget*, const MessageRequest& r) {
            m_messages << r.text;
            return QMessageBox::Ok;
        });
        // Both hooks are in place before the window is built and loaded, so anything it opens or
        // shows from then on is recorded.
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        // Clicks need an exposed window; without this wait the first test could click before the
        // window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Destroys the window while the application object still exists.
    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        m_opened.clear();
        m_messages.clear();
        m_browserStarts = true;
    }

    // Every link of the window, one click each: the address it opens, once.
    void linkOpensItsAddress_data()
    {
        // The parent is searched first because the same control names occur on all three console
        // pages. A findChild from the window alone would return only the first match.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");

        const QStringList pages{"page_xbox", "page_xbox360", "page_xboxone"};
        const QStringList priceGuides{"https://www.pricecharting.com/console/xbox?sort=name",
                                      "https://www.pricecharting.com/console/xbox-360?sort=name",
                                      "https://www.pricecharting.com/console/xbox-one?sort=name"};
        // Five rows per page, named like "page_xbox360/lblForumLink". For i = 1 the price-guide
        // row expects priceGuides[1], the second address.
        for (int i = 0; i < 3; ++i) {
            const auto row = [&](const char* name, const QString& address) {
                QTest::addRow("%s/%s", qPrintable(pages[i]), name)
                    << pages[i] << QString(name) << address;
            };
            row("lblPriceGuide", priceGuides[i]);
            row("lblForumLink", "https://www.xbox-scene.info/");
            row("lblHomeLink", shipped("home.html"));
            row("lblDownloadOther", shipped("other.html"));
            row("lblReviewLink", "https://www.youtube.com/@PixelPorch");
        }
        QTest::newRow("tabHome/cmdHome") << "tabHome"
                                         << "cmdHome" << shipped("home.html");
        QTest::newRow("tabAbout/imgDonate")
            << "tabAbout"
            << "imgDonate"
            << "https://www.paypal.com/donate/?business=dovrik%40example.org&currency_code=USD";
    }

    void linkOpensItsAddress()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, address);
        auto* root = m_window->findChild<QWidget*>(parent);
        QVERIFY(root);
        auto* control = root->findChild<QWidget*>(name);
        QVERIFY(control);
        guitest::bringToFront(control);
        QVERIFY(control->isVisible());
        if (qobject_cast<QLabel*>(control))
            QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
        // Clicks at the centre so the press and release both fall inside the control.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        // Comparing the whole list checks both the address and that one click opens it exactly
        // once.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(address)});
        // No message means the true result from the opener was taken as success.
        QVERIFY(m_messages.isEmpty());
    }

    void homeButtonAndHomeLinkAgree()
    {
        auto* home = m_window->findChild<QWidget*>("tabHome")->findChild<QPushButton*>("cmdHome");
        QTest::mouseClick(home, Qt::LeftButton);
        for (const char* page : {"page_xbox", "page_xbox360", "page_xboxone"}) {
            auto* link = m_window->findChild<QWidget*>(page)->findChild<QLabel*>("lblHomeLink");
            guitest::bringToFront(link);
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        }
        // One button click and three label clicks give four addresses. Each is compared with the
        // first, so all four agree without the test naming the address.
        QCOMPARE(m_opened.size(), 4);
        for (const QUrl& opened : m_opened)
            QCOMPARE(opened, m_opened.first());
    }

    // A press that leaves the label before the release is no click.
    void pressAndDragAwayOpensNothing()
    {
        auto* link = m_window->findChild<QWidget*>("page_xbox")->findChild<QLabel*>("lblForumLink");
        guitest::bringToFront(link);
        QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
        // The release lands 30 pixels beyond the bottom-right corner, outside the label. The right
        // click that follows checks that a non-left button opens nothing either.
        QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(30, 30));
        QTest::mouseClick(link, Qt::RightButton, {}, link->rect().center());
        QVERIFY(m_opened.isEmpty());
    }

    // Without a browser the user gets the address to copy.
    void noBrowserShowsTheAddress()
    {
        // The opener now returns false, as if no browser started.
        m_browserStarts = false;
        auto* link =
            m_window->findChild<QWidget*>("page_xbox360")->findChild<QLabel*>("lblPriceGuide");
        guitest::bringToFront(link);
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        // The address is still offered to the opener once; the message then carries it so the user
        // can copy it.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains("https://www.pricecharting.com/console/xbox-360?sort=name"),
                 qPrintable(m_messages[0]));
    }

    void shippedPagesExist_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* page : {"home.html", "other.html", "index.html", "update1.html"})
            QTest::newRow(page) << QString(page);
    }

    void shippedPagesExist()
    {
        QFETCH(QString, page);
        // Reads the real file path, not the URL from shipped, because QFile needs a local path.
        QFile file(AppFolder() + "/Web/" + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("Kestrova"));
        QVERIFY(text.contains("<body>"));
    }

    // As root with the sandbox on, the engine would end the program; each pane shows a note
    // with its page's address instead, and the address opens in the browser.
    void rootWithSandboxShowsNotes()
    {
#ifdef Q_OS_UNIX
        // Only an effective user id of 0 is root. On non-Unix platforms nothing is skipped.
        if (::geteuid() != 0)
            QSKIP("Only root meets the engine's refusal.");
#endif
        EnvironmentGuard sandbox("QTWEBENGINE_DISABLE_SANDBOX");
        EnvironmentGuard flags("QTWEBENGINE_CHROMIUM_FLAGS");
        // The sandbox switch is removed and the flags hold one that does not turn the sandbox off.
        // That leaves the blocked case, so webEngineBlocker must report a reason.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        QVERIFY(!webEngineBlocker().isEmpty());

        AboutTab about(testsupport::testDesktop());
        QSignalSpy shown(&about, &AboutTab::panesShown);
        about.resize(896, 460);
        about.show();
        // Waits for the single panesShown emission, which may arrive after show returns.
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(!about.findChild<QWidget*>("webVideo"));
        QVERIFY(!about.findChild<QWidget*>("webUpdate"));
        const QStringList pages{"index.html", "update1.html"};
        const QStringList notes{"webVideoNote", "webUpdateNote"};
        for (int i = 0; i < 2; ++i) {
            auto* note = about.findChild<QLabel*>(notes[i]);
            QVERIFY(note);
            QVERIFY(note->isVisible());
            QVERIFY(note->text().contains("root"));
            // The note is rich text, so the address appears HTML-escaped in it.
            QVERIFY(note->text().contains(shipped(pages[i]).toHtmlEscaped()));
            m_opened.clear();
            // A foreign href is emitted on purpose: the note must open its own page's address
            // whatever link text is activated.
            Q_EMIT note->linkActivated(QStringLiteral("https://elsewhere.example/"));
            QCOMPARE(m_opened, QList<QUrl>{QUrl(shipped(pages[i]))});
        }
    }

    void sandboxSwitchedOffLetsTheEngineStart_data()
    {
        QTest::addColumn<QByteArray>("disable");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << true;
        QTest::newRow("variable 1") << QByteArray("1") << QByteArray() << false;
        QTest::newRow("variable 0") << QByteArray("0") << QByteArray() << true;
        QTest::newRow("no-sandbox flag")
            << QByteArray() << QByteArray("--disable-gpu --no-sandbox") << false;
        // "--no-sandboxes" stays blocked, so the flag must match as a whole word, not as a prefix.
        QTest::newRow("other flag") << QByteArray() << QByteArray("--no-sandboxes") << true;
    }

    void sandboxSwitchedOffLetsTheEngineStart()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0)
            QSKIP("Only root meets the engine's refusal.");
#endif
        QFETCH(QByteArray, disable);
        QFETCH(QByteArray, flags);
        QFETCH(bool, blocked);
        EnvironmentGuard sandbox("QTWEBENGINE_DISABLE_SANDBOX");
        EnvironmentGuard chromium("QTWEBENGINE_CHROMIUM_FLAGS");
        // A null array in the data means unset; an empty but non-null one would set the variable
        // to empty.
        disable.isNull() ? qunsetenv("QTWEBENGINE_DISABLE_SANDBOX")
                         : qputenv("QTWEBENGINE_DISABLE_SANDBOX", disable);
        flags.isNull() ? qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS")
                       : qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        QCOMPARE(!webEngineBlocker().isEmpty(), blocked);
    }
};

KESTROVA_GUI_TEST_MAIN(TestLinks)
#include "tst_links.moc"

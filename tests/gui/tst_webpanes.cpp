#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using namespace kestrova;

namespace {

QUrl shipped(const QString& page)
{
    return QUrl::fromLocalFile(AppFolder() + "/Web/" + page);
}

// Runs a script in the view's page and waits for its result.
QVariant evaluate(QWebEngineView* view, const QString& script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [result](const QVariant& v) { *result = v; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 10000))
        qWarning("the page did not answer within 10 s");
    return result->value_or(QVariant());
}

// How the page stands in its view: the room the scroll bars take across and down, and
// whether its content is larger than the view (so that scroll bars would be due).
struct PageScroll
{
    int barWidth = -1;
    int barHeight = -1;
    bool overflows = false;
};

PageScroll scrollOf(QWebEngineView* view)
{
    const QVariant v = evaluate(
        view,
        QStringLiteral("JSON.stringify([window.innerWidth - document.documentElement.clientWidth,"
                       " window.innerHeight - document.documentElement.clientHeight,"
                       " document.documentElement.scrollHeight > window.innerHeight ||"
                       " document.documentElement.scrollWidth > window.innerWidth])"));
    const QJsonArray a = QJsonDocument::fromJson(v.toString().toUtf8()).array();
    if (a.size() != 3)
        return {};
    return {a[0].toInt(), a[1].toInt(), a[2].toBool()};
}

bool waitForLoad(QWebEngineView* view, bool* ok = nullptr)
{
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    if (!finished.wait(20000))
        return false;
    if (ok)
        *ok = finished.first().first().toBool();
    return true;
}

} // namespace

class TestWebPanes : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    AboutTab* m_about = nullptr;
    QStringList m_messages;

    QWebEngineView* pane(const char* name) const
    {
        return qobject_cast<QWebEngineView*>(m_about->webView(QString::fromLatin1(name)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::testDesktop().setMessageHandler([this](QWidget*, const MessageRequest& r) {
            m_messages << r.text;
            return QMessageBox::Ok;
        });
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_about = m_window->findChild<AboutTab*>("tabAbout");
        QVERIFY(m_about);
        // Nothing of the engine is made before the tab shows.
        QVERIFY(!m_about->panesStarted());
        QVERIFY(!pane("webVideo") && !pane("webUpdate"));

        QSignalSpy shown(m_about, &AboutTab::panesShown);
        m_window->findChild<QTabWidget*>("SSTab1")->setCurrentWidget(m_about);
        QVERIFY(shown.wait(30000));
    }

    void cleanupTestCase() { m_window.reset(); }

    void startPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("page");
        QTest::newRow("webVideo") << "webVideo"
                                  << "fraVideo"
                                  << "index.html";
        QTest::newRow("webUpdate") << "webUpdate"
                                   << "fraUpdate"
                                   << "update1.html";
    }

    // Each pane shows its shipped page, with the page's scroll bars off although its
    // content is larger than the pane.
    void startPages()
    {
        QFETCH(QString, name);
        QFETCH(QString, frame);
        QFETCH(QString, page);
        QWebEngineView* view = pane(name.toLatin1().constData());
        QVERIFY(view);
        // The pane in its frame holds the view, and the view fills it.
        auto* holder = m_about->findChild<QWidget*>(name);
        QVERIFY(holder);
        QCOMPARE(holder->parentWidget()->objectName(), frame);
        QVERIFY(holder->isVisible());
        QVERIFY(view->isVisible());
        QCOMPARE(view->size(), holder->size());
        QCOMPARE(view->url(), shipped(page));
        QVERIFY(view->title().contains("Kestrova"));
        PageScroll scroll;
        QTRY_VERIFY_WITH_TIMEOUT((scroll = scrollOf(view)).barWidth == 0 && scroll.barHeight == 0,
                                 10000);
        QVERIFY(scroll.overflows);

        // The same page in a plain view of the same size does show a scroll bar: what the
        // pane does is what takes it away.
        QWebEngineView plain;
        plain.resize(view->size());
        plain.show();
        plain.load(shipped(page));
        QVERIFY(waitForLoad(&plain));
        const PageScroll unchanged = scrollOf(&plain);
        QVERIFY(unchanged.overflows);
        QVERIFY2(unchanged.barWidth > 0 || unchanged.barHeight > 0,
                 "a plain view shows no scroll bars: the check above proves nothing");
    }

    // A page reached by a link inside the pane loses its scroll bars too.
    void pageReachedInsideThePane()
    {
        QWebEngineView* view = pane("webVideo");
        QSignalSpy finished(view, &QWebEngineView::loadFinished);
        evaluate(view, QStringLiteral("document.querySelector('a[href=\"home.html\"]').click()"));
        QVERIFY(finished.wait(20000));
        QCOMPARE(view->url(), shipped("home.html"));
        PageScroll scroll;
        QTRY_VERIFY_WITH_TIMEOUT((scroll = scrollOf(view)).barWidth == 0 && scroll.barHeight == 0,
                                 10000);
        QVERIFY(scroll.overflows);
        // Still readable to its end with the wheel or the keys.
        evaluate(view, QStringLiteral("window.scrollTo(0, 100000)"));
        QTRY_VERIFY(evaluate(view, QStringLiteral("window.scrollY")).toInt() > 0);
    }

    // A document without a body (a picture drawn in SVG) is left as it is, and nothing
    // fails.
    void pageWithoutBody()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("nobody.svg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\">"
                   "<rect width=\"2000\" height=\"2000\" fill=\"green\"/></svg>");
        file.close();
        QWebEngineView* view = pane("webUpdate");
        view->load(QUrl::fromLocalFile(path));
        QVERIFY(waitForLoad(view));
        QTest::qWait(200);
        QCOMPARE(evaluate(view, "document.body === null").toBool(), true);
        QCOMPARE(evaluate(view, "document.getElementsByTagName('style').length").toInt(), 0);
        QVERIFY(m_messages.isEmpty());
    }

    // Without the network the pane shows the engine's own page and the program says
    // nothing.
    void unreachablePage()
    {
        QWebEngineView* view = pane("webVideo");
        view->load(QUrl("http://kestrova.invalid/index.html"));
        bool ok = true;
        QVERIFY(waitForLoad(view, &ok));
        QVERIFY(!ok);
        QTest::qWait(200);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(m_window->isVisible());
    }

    // A rebuilt window opens the start pages again.
    void reloadOpensTheStartPages()
    {
        QWebEngineView* video = pane("webVideo");
        QWebEngineView* update = pane("webUpdate");
        QSignalSpy videoDone(video, &QWebEngineView::loadFinished);
        QSignalSpy updateDone(update, &QWebEngineView::loadFinished);
        m_window->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!videoDone.isEmpty() && !updateDone.isEmpty(), 20000);
        QCOMPARE(video->url(), shipped("index.html"));
        QCOMPARE(update->url(), shipped("update1.html"));
    }
};

KESTROVA_GUI_TEST_MAIN(TestWebPanes)
#include "tst_webpanes.moc"

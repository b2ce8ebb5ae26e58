#include "app/desktop/WebEngineStart.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/AboutTab.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "core/WebAddresses.h"
#include "dashboard/webpanes/WebPaneProtocol.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/ScriptedDesktop.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>
#include <memory>
#include <optional>

using namespace kestrova;

namespace {

// The plain view below runs the engine in this process too, which wants the shared OpenGL
// context from before the application object.
[[maybe_unused]] const bool SharedContexts =
    (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

QUrl shipped(const QString& page)
{
    return QUrl::fromLocalFile(AppFolder() + "/Web/" + page);
}

// Runs a script in the pane's page (in the helper, which was started for the tests) and
// waits for its result.
QVariant evaluate(WebPane* pane, const QString& script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    pane->runScript(script, [result](const QVariant& v) { *result = v; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 10000))
        qWarning("the page did not answer within 10 s");
    return result->value_or(QVariant());
}

QVariant evaluate(QWebEngineView* view, const QString& script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [result](const QVariant& v) { *result = v; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 10000))
        qWarning("the page did not answer within 10 s");
    return result->value_or(QVariant());
}

// How the page stands in its view: the room the scroll bars take across and down, whether
// its content is larger than the view (so that scroll bars would be due), and the view's
// size.
struct PageScroll
{
    int barWidth = -1;
    int barHeight = -1;
    bool overflows = false;
    QSize size;
};

template <typename View> PageScroll scrollOf(View* view)
{
    const QVariant v = evaluate(
        view,
        QStringLiteral("JSON.stringify([window.innerWidth - document.documentElement.clientWidth,"
                       " window.innerHeight - document.documentElement.clientHeight,"
                       " document.documentElement.scrollHeight > window.innerHeight ||"
                       " document.documentElement.scrollWidth > window.innerWidth,"
                       " window.innerWidth, window.innerHeight])"));
    const QJsonArray a = QJsonDocument::fromJson(v.toString().toUtf8()).array();
    if (a.size() != 5)
        return {};
    return {a[0].toInt(), a[1].toInt(), a[2].toBool(), QSize(a[3].toInt(), a[4].toInt())};
}

template <typename View> bool waitForLoad(View* view, bool* ok = nullptr)
{
    QSignalSpy finished(view, &View::loadFinished);
    if (!finished.wait(20000))
        return false;
    if (ok)
        *ok = finished.first().first().toBool();
    return true;
}

// Whether the process is still there, zombie or not.
bool exists(qint64 pid)
{
    return QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

class TestWebPanes : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    AboutTab* m_about = nullptr;
    QStringList m_messages;

    WebPane* pane(const char* name) const { return m_about->webPane(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        // The helper runs the tests' scripts.
        qputenv(webpanes::TestScriptsVariable, "1");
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
        QVERIFY(!m_about->webPaneHelper());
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
        WebPane* view = pane(name.toLatin1().constData());
        QVERIFY(view);
        QCOMPARE(m_about->findChild<QWidget*>(name), view);
        QCOMPARE(view->parentWidget()->objectName(), frame);
        QVERIFY(view->isVisible());
        QVERIFY(view->hasWindow());
        QCOMPARE(view->url(), shipped(page));
        QVERIFY(view->title().contains("Kestrova"));
        // The page fills the pane, and its scroll bars are off.
        PageScroll scroll;
        QTRY_VERIFY_WITH_TIMEOUT((scroll = scrollOf(view)).barWidth == 0 && scroll.barHeight == 0 &&
                                     scroll.size == view->size(),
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

    // The page follows the pane's size.
    void pageFollowsThePane()
    {
        WebPane* view = pane("webUpdate");
        const QSize before = view->size();
        const QSize larger = before + QSize(40, 30);
        view->resize(larger);
        PageScroll scroll;
        QTRY_COMPARE_WITH_TIMEOUT((scroll = scrollOf(view)).size, larger, 10000);
        view->resize(before);
        QTRY_COMPARE_WITH_TIMEOUT(scrollOf(view).size, before, 10000);
    }

    // A page reached by a link inside the pane loses its scroll bars too.
    void pageReachedInsideThePane()
    {
        WebPane* view = pane("webVideo");
        QSignalSpy finished(view, &WebPane::loadFinished);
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
        WebPane* view = pane("webUpdate");
        QSignalSpy finished(view, &WebPane::loadFinished);
        evaluate(view, QStringLiteral("window.location.href = '%1'")
                           .arg(QUrl::fromLocalFile(path).toString()));
        QVERIFY(finished.wait(20000));
        QCOMPARE(view->url(), QUrl::fromLocalFile(path));
        QTest::qWait(200);
        QCOMPARE(evaluate(view, "document.body === null").toBool(), true);
        QCOMPARE(evaluate(view, "document.getElementsByTagName('style').length").toInt(), 0);
        QVERIFY(m_messages.isEmpty());
    }

    // Without the network the pane shows the engine's own page and the program says
    // nothing.
    void unreachablePage()
    {
        WebPane* view = pane("webVideo");
        QSignalSpy finished(view, &WebPane::loadFinished);
        evaluate(view,
                 QStringLiteral("window.location.href = 'http://kestrova.invalid/index.html'"));
        QVERIFY(finished.wait(20000));
        QVERIFY(!finished.first().first().toBool());
        QTest::qWait(200);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(m_window->isVisible());
    }

    // A rebuilt window opens the start pages again.
    void reloadOpensTheStartPages()
    {
        WebPane* video = pane("webVideo");
        WebPane* update = pane("webUpdate");
        QSignalSpy videoDone(video, &WebPane::loadFinished);
        QSignalSpy updateDone(update, &WebPane::loadFinished);
        m_window->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!videoDone.isEmpty() && !updateDone.isEmpty(), 20000);
        QCOMPARE(video->url(), shipped("index.html"));
        QCOMPARE(update->url(), shipped("update1.html"));
        QCOMPARE(evaluate(video, "window.location.href").toString(),
                 shipped("index.html").toString());
    }

    // The helper carries out only well-formed requests for the program's own pages, and
    // runs no script unless started for the tests; anything else is left aside with a
    // warning, and it goes on. Its input closed, it ends by itself.
    void helperTakesOnlyRequests()
    {
        const QString page = shipped("index.html").toString();
        const QString pane = QStringLiteral(
            "{\"op\":\"pane\",\"name\":\"webVideo\",\"url\":\"%1\",\"width\":200,\"height\":100}");
        const QStringList refused{
            "not a message",
            "[1, 2]",
            "{\"name\":\"webVideo\"}",
            pane.arg("javascript:alert(1)"),
            pane.arg("data:text/html,<p>hello</p>"),
            pane.arg("file:///etc/passwd"),
            pane.arg(shipped("../../outside.html").toString()),
            pane.arg("https://example.org/index.html"),
            QString(pane).replace("webVideo", "web Video!").arg(page),
            QString(pane).replace("200", "\"wide\"").arg(page),
            "{\"op\":\"open\",\"name\":\"nothing\",\"url\":\"" + page + "\"}",
            "{\"op\":\"resize\",\"name\":\"webVideo\",\"width\":10,\"height\":10}",
            "{\"op\":\"erase\",\"name\":\"webVideo\"}",
        };
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(webpanes::TestScriptsVariable);
        helper.setProcessEnvironment(env);
        helper.start(AppFolder() + "/kestrova-webpanes",
                     {"--site", web::makerSiteBase().toString()});
        QVERIFY(helper.waitForStarted(10000));
        for (const QString& line : refused)
            helper.write(line.toUtf8() + '\n');
        helper.write(pane.arg(page).toUtf8() + '\n');
        helper.write("{\"op\":\"run\",\"name\":\"webVideo\",\"id\":7,\"script\":\"1 + 1\"}"
                     "\n");
        QList<QJsonObject> answers;
        const auto answered = [&helper, &answers] {
            while (helper.canReadLine()) {
                answers << QJsonDocument::fromJson(helper.readLine()).object();
            }
            return answers.size() >= 3;
        };
        QVERIFY(QTest::qWaitFor(answered, 20000));
        QTest::qWait(200);
        answered();
        QCOMPARE(answers.size(), 3);
        QHash<QString, QJsonObject> byOp;
        for (const QJsonObject& a : answers)
            byOp.insert(a.value("op").toString(), a);
        QCOMPARE(byOp.value("window").value("name").toString(), QStringLiteral("webVideo"));
        QCOMPARE(byOp.value("loaded").value("url").toString(), page);
        QCOMPARE(byOp.value("loaded").value("ok").toBool(), true);
        QCOMPARE(byOp.value("result").value("id").toInt(), 7);
        QVERIFY(!byOp.value("result").contains("value"));
        QVERIFY(!byOp.value("result").value("error").toString().isEmpty());
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        const QString warnings = QString::fromLocal8Bit(helper.readAllStandardError());
        QCOMPARE(warnings.count("left aside"), refused.size());
    }

    // The tab's end ends the helper, and with it every process the engine started: nothing
    // is left behind, not even a process nobody has waited for.
    void endingLeavesNoProcess()
    {
        auto about = std::make_unique<AboutTab>(testsupport::testDesktop());
        about->resize(800, 600);
        QSignalSpy shown(about.get(), &AboutTab::panesShown);
        about->show();
        QVERIFY(shown.wait(30000));
        QVERIFY(about->webPane("webVideo"));
        const qint64 helper = about->webPaneHelper()->processId();
        QVERIFY(helper > 0);
        const QList<qint64> tree = testsupport::processTree(helper);
        // The engine's own processes (its zygote and the pages' renderers) are there too.
        QVERIFY2(tree.size() > 1, qPrintable(QString::number(tree.size())));
        about.reset();
        QVERIFY(!exists(helper));
        for (qint64 pid : tree)
            QTRY_VERIFY2_WITH_TIMEOUT(!exists(pid), qPrintable(QString::number(pid)), 10000);
    }

    // When the helper dies, each pane shows its note with the address instead, and the
    // window goes on as before.
    void helperDeathShowsTheNotes()
    {
        auto* tabs = m_window->findChild<QTabWidget*>("SSTab1");
        tabs->setCurrentWidget(m_about);
        const qint64 helper = m_about->webPaneHelper()->processId();
        QVERIFY(helper > 0);
        QVERIFY(::kill(pid_t(helper), SIGKILL) == 0);
        for (const char* name : {"webVideo", "webUpdate"}) {
            const QString noteName = QString::fromLatin1(name) + "Note";
            QTRY_VERIFY_WITH_TIMEOUT(m_about->findChild<QLabel*>(noteName), 10000);
            auto* note = m_about->findChild<QLabel*>(noteName);
            QVERIFY(note->isVisible());
            QVERIFY2(note->text().contains("stopped unexpectedly"), qPrintable(note->text()));
            QVERIFY(!pane(name));
            QVERIFY(!m_about->findChild<WebPane*>(name));
        }
        QVERIFY(m_about->findChild<QLabel*>("webVideoNote")
                    ->text()
                    .contains(shipped("index.html").toString().toHtmlEscaped()));
        QVERIFY(m_about->findChild<QLabel*>("webUpdateNote")
                    ->text()
                    .contains(shipped("update1.html").toString().toHtmlEscaped()));
        QVERIFY(m_messages.isEmpty());
        // The window answers as before: another tab, and back.
        tabs->setCurrentIndex(0);
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentWidget(m_about);
        auto* text = m_about->findChild<QTextEdit*>("txtAbout");
        QVERIFY(text->isVisible());
        m_window->reload();
        QVERIFY(m_window->isVisible());
        QVERIFY(m_about->findChild<QLabel*>("webVideoNote"));
    }
};

KESTROVA_GUI_TEST_MAIN(TestWebPanes)
#include "tst_webpanes.moc"

/*
 * Runs the web engine in a helper process of its own and shows that process's native windows
 * inside this program's widgets. WebPaneHelper owns the QProcess and writes JSON requests, encoded
 * by webpanes::encodeMessage, to its standard input. It reads line-delimited answers from its
 * standard output and turns them into paneWindow and pageLoaded signals, or into calls of the
 * callbacks of scripts still waiting, keyed by id. m_stopping and m_lost together make ended()
 * report only ends nobody asked for; once the helper is lost, further requests are dropped. A
 * WebPane, named as its pane, asks for its pane, embeds the window that answers in a window
 * container (or, without a screen, keeps sending its size), and keeps the url and title from
 * pageLoaded.
 */
#include "app/desktop/WebEngineStart.h"

#include "core/WebAddresses.h"
#include "dashboard/webpanes/WebPaneProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kestrova {

namespace {

// True when either variable switches the sandbox off: QTWEBENGINE_DISABLE_SANDBOX exactly "1", or
// --no-sandbox among the Chromium flags.
bool sandboxSwitchedOff()
{
    if (qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX") == u"1")
        return true;
    // The flag must stand alone between whitespace or the string's ends: "--x --no-sandbox"
    // matches, "--no-sandbox-x" does not.
    static const QRegularExpression noSandbox(QStringLiteral("(^|\\s)--no-sandbox(\\s|$)"));
    return noSandbox.match(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")).hasMatch();
}

// Screens where nothing is seen: the helper's windows are shown there by themselves.
bool withoutScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"offscreen" || platform == u"minimal";
}

// Beside the program when built from source; installed, among the program's own libraries
// (bin/../lib/<triplet>/kestrova).
QString helperProgram()
{
    // The executable's directory; the helper beside it is preferred even in an installed build,
    // and when neither path exists start() reports the returned path as missing.
    const QString program = QCoreApplication::applicationDirPath();
    const QString name = QString::fromLatin1(webpanes::HelperName);
    const QString beside = program + u'/' + name;
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef KESTROVA_MODULES_FROM_BIN
    return QDir::cleanPath(program + u'/' + QStringLiteral(KESTROVA_MODULES_FROM_BIN) + u'/' +
                           name);
#else
    return beside;
#endif
}

// The head of every request, the operation and the pane's name; each caller inserts the rest.
QJsonObject request(const char* op, const QString& name)
{
    return {{QStringLiteral("op"), QLatin1String(op)}, {QStringLiteral("name"), name}};
}

} // namespace

QString webEngineBlocker()
{
#ifdef Q_OS_UNIX
    // Only an effective user id of 0 with the sandbox on blocks the engine; root with the sandbox
    // off may start it.
    if (::geteuid() == 0 && !sandboxSwitchedOff())
        return QCoreApplication::translate(
            "kestrova::WebPanes", "Running as root, Kestrova cannot start its web view safely.");
#endif
    return {};
}

QString webPaneEmbedProblem()
{
#ifndef KESTROVA_MEDIA
    return QCoreApplication::translate("kestrova::WebPanes",
                                       "This copy of Kestrova was built without the web view.");
#else
    const QString platform = QGuiApplication::platformName();
    // Only xcb embeds another process's window; the screenless platforms need no embedding, so
    // they have no problem either.
    if (platform == u"xcb" || withoutScreen())
        return {};
    return QCoreApplication::translate(
               "kestrova::WebPanes",
               "Kestrova cannot show its web view in its window on this display "
               "(%1).")
        .arg(platform);
#endif
}

WebPaneHelper::WebPaneHelper(QObject* parent) : QObject(parent)
{
    // The engine's own messages go where the program's go.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &WebPaneHelper::readAnswers);
    // Only FailedToStart, Crashed and WriteError count as a loss here; other process errors are
    // left alone.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            lost(QCoreApplication::translate("kestrova::WebPanes",
                                             "The built-in web view could not be started (%1).")
                     .arg(m_process.errorString()));
        else if (error == QProcess::Crashed || error == QProcess::WriteError)
            lost(QCoreApplication::translate("kestrova::WebPanes",
                                             "The built-in web view stopped unexpectedly."));
    });
    // Every finish, even with exit code 0, goes to lost(), which alone decides whether it is
    // reported; after a crash, errorOccurred and finished both arrive and the m_lost check keeps
    // ended() to one emission.
    connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
        lost(QCoreApplication::translate(
                 "kestrova::WebPanes", "The built-in web view stopped unexpectedly (exit code %1).")
                 .arg(code));
    });
}

WebPaneHelper::~WebPaneHelper()
{
    // stop() sets m_stopping, so destroying the helper never emits ended().
    stop();
}

bool WebPaneHelper::start(QString* problem)
{
    const QString program = helperProgram();
    // A helper that is not there marks this object lost, so isRunning() stays false and every
    // later request or script is dropped; `problem` may be null.
    if (!QFileInfo(program).isExecutable()) {
        m_lost = true;
        if (problem)
            *problem =
                QCoreApplication::translate("kestrova::WebPanes",
                                            "The built-in web view is missing (%1 was not found).")
                    .arg(QDir::toNativeSeparators(program));
        return false;
    }
    m_process.setProgram(program);
    // The helper opens only the maker's pages on request.
    m_process.setArguments({QStringLiteral("--site"), web::makerSiteBase().toString()});
    // Told about a failure here, not through ended().
    m_stopping = true;
    m_process.start();
    const bool started = m_process.waitForStarted(5000);
    // Reset so that a crash after a good start is reported through ended().
    m_stopping = false;
    if (!started) {
        m_lost = true;
        if (problem)
            *problem = QCoreApplication::translate(
                           "kestrova::WebPanes", "The built-in web view could not be started (%1).")
                           .arg(m_process.errorString());
        return false;
    }
    return true;
}

bool WebPaneHelper::isRunning() const
{
    // Both checks are needed: after a WriteError the process may still be Running, but m_lost
    // already stops further writes.
    return !m_lost && m_process.state() == QProcess::Running;
}

qint64 WebPaneHelper::processId() const
{
    return m_process.processId();
}

void WebPaneHelper::stop()
{
    // Nothing running: m_stopping is left as it is.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_stopping = true;
    // Three stages, the helper ending on its closed input, then terminate, then kill, each with a
    // wait: at most about seven seconds of blocking.
    m_process.closeWriteChannel();
    if (m_process.waitForFinished(3000))
        return;
    m_process.terminate();
    if (m_process.waitForFinished(2000))
        return;
    m_process.kill();
    m_process.waitForFinished(2000);
}

void WebPaneHelper::lost(const QString& why)
{
    if (m_stopping || m_lost)
        return;
    m_lost = true;
    // Scripts waiting for an answer get none.
    const auto scripts = std::exchange(m_scripts, {});
    for (const auto& done : scripts)
        done(QVariant());
    Q_EMIT ended(why);
}

void WebPaneHelper::send(const QJsonObject& message)
{
    // Requests made while the helper is not running are dropped without notice.
    if (isRunning())
        m_process.write(webpanes::encodeMessage(message));
}

void WebPaneHelper::requestPane(const QString& name, const QUrl& start, const QSize& size)
{
    QJsonObject message = request("pane", name);
    message.insert(QStringLiteral("url"), start.toString());
    // At least 1 pixel each way: a pane not laid out yet, 0 by 0, still asks for a 1 by 1 window.
    message.insert(QStringLiteral("width"), std::max(1, size.width()));
    message.insert(QStringLiteral("height"), std::max(1, size.height()));
    // The helper's own note until the first page, in the user's language.
    message.insert(QStringLiteral("loading"),
                   QCoreApplication::translate("kestrova::AboutTab", "Loading\u2026"));
    send(message);
}

void WebPaneHelper::resizePane(const QString& name, const QSize& size)
{
    QJsonObject message = request("resize", name);
    message.insert(QStringLiteral("width"), std::max(1, size.width()));
    message.insert(QStringLiteral("height"), std::max(1, size.height()));
    send(message);
}

void WebPaneHelper::openPage(const QString& name, const QUrl& url)
{
    QJsonObject message = request("open", name);
    message.insert(QStringLiteral("url"), url.toString());
    send(message);
}

void WebPaneHelper::runScript(const QString& name, const QString& script,
                              std::function<void(const QVariant&)> done)
{
    if (!isRunning()) {
        // Not running: the callback gets its null result at once and no id is used.
        done(QVariant());
        return;
    }
    // Ids start at 1, so an answer without an id (toInt gives 0) never matches a waiting script.
    const int id = m_nextScript++;
    m_scripts.insert(id, std::move(done));
    QJsonObject message = request("run", name);
    message.insert(QStringLiteral("id"), id);
    message.insert(QStringLiteral("script"), script);
    send(message);
}

void WebPaneHelper::readAnswers()
{
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine(webpanes::MaxLine + 1);
        if (const std::optional<QJsonObject> answer = webpanes::decodeMessage(line))
            handleAnswer(*answer);
    }
    // A line that never ends is no answer of the helper's.
    if (m_process.bytesAvailable() > webpanes::MaxLine)
        m_process.readAll();
}

void WebPaneHelper::handleAnswer(const QJsonObject& answer)
{
    const QString op = answer.value(QStringLiteral("op")).toString();
    const QString name = answer.value(QStringLiteral("name")).toString();
    if (op == u"window") {
        bool ok = false;
        // The window id arrives as a decimal string, parsed into 64 bits: "23068679" gives WId
        // 23068679; text that is not a number, or 0, emits nothing.
        const quint64 id = answer.value(QStringLiteral("id")).toString().toULongLong(&ok);
        if (ok && id != 0)
            Q_EMIT paneWindow(name, WId(id));
    } else if (op == u"loaded") {
        Q_EMIT pageLoaded(name, answer.value(QStringLiteral("ok")).toBool(),
                          QUrl(answer.value(QStringLiteral("url")).toString()),
                          answer.value(QStringLiteral("title")).toString());
    } else if (op == u"result") {
        // take() removes the callback, so a second result with the same id is ignored.
        if (auto done = m_scripts.take(answer.value(QStringLiteral("id")).toInt()))
            done(answer.value(QStringLiteral("value")).toVariant());
    }
}

WebPane::WebPane(WebPaneHelper& helper, QWidget* parent, const QString& name)
    : QWidget(parent), m_helper(helper)
{
    setObjectName(name);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&m_helper, &WebPaneHelper::paneWindow, this, [this](const QString& pane, WId id) {
        // Every pane hears every helper signal, so it filters by name; once a window has come (or
        // failed), another window for the same pane is ignored.
        if (pane == objectName() && !m_hasWindow)
            embed(id);
    });
    connect(&m_helper, &WebPaneHelper::pageLoaded, this,
            [this](const QString& pane, bool ok, const QUrl& url, const QString& title) {
                // Answers for other panes leave this pane's url and title as they are.
                if (pane != objectName())
                    return;
                m_url = url;
                m_title = title;
                Q_EMIT loadFinished(ok);
            });
}

void WebPane::start(const QUrl& start)
{
    m_url = start;
    // The helper makes the window at this size; later resizes matter only once the window has
    // come.
    m_helper.requestPane(objectName(), start, size());
}

void WebPane::embed(WId id)
{
    m_hasWindow = true;
    // Set before embedding, so a window that cannot be wrapped also ends further attempts for this
    // pane.
    if (!withoutScreen()) {
        QWindow* window = QWindow::fromWinId(id);
        if (!window) {
            // m_windowId stays 0 and windowShown() is not emitted.
            Q_EMIT embedFailed();
            return;
        }
        // The container places and sizes the window from now on, itself: the helper's side
        // of it knows nothing of where it lies, so it is never told a size (which would
        // move it back to where it thinks it is).
        m_container = QWidget::createWindowContainer(window);
        m_container->setObjectName(objectName() + QStringLiteral("Container"));
        m_container->setAccessibleName(accessibleName());
        // The container alone is native: the widgets around it stay drawn as before, and the
        // window keeps the native window it was made with.
        m_container->setAttribute(Qt::WA_DontCreateNativeAncestors);
        m_container->setParent(this);
        layout()->addWidget(m_container);
        setFocusProxy(m_container);
        m_container->show();
    } else {
        // Nothing embeds the window: it is told the pane's size itself.
        m_helper.resizePane(objectName(), size());
    }
    // Kept in both branches, so windowId() is non-zero once windowShown() has been emitted.
    m_windowId = id;
    Q_EMIT windowShown();
}

void WebPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before, the window is made at the size the pane has when it comes; embedded, it
    // follows its container.
    if (m_hasWindow && !m_container)
        m_helper.resizePane(objectName(), size());
}

void WebPane::open(const QUrl& url)
{
    m_helper.openPage(objectName(), url);
}

void WebPane::runScript(const QString& script, std::function<void(const QVariant&)> done)
{
    m_helper.runScript(objectName(), script, std::move(done));
}

} // namespace kestrova

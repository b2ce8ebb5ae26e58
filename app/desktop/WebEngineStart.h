#pragma once

#include <QHash>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

class QJsonObject;

namespace kestrova {

// Whether the web engine can start at all. Running as root it refuses to start with its
// sandbox on and then ends its whole process, so it is only started when the user has
// switched the sandbox off. Empty: it may start; otherwise the reason, for the user.
QString webEngineBlocker();

// Whether this display lets the program show a window of another process inside its own
// (X11 does; tests without a screen show nothing anyway). Empty: it does; otherwise the
// reason, for the user.
QString webPaneEmbedProblem();

// The web panes' helper, kestrova-webpanes: the web engine runs in a process of its own, so
// that its start (most of a second, in one call) never holds up the window. Started on
// demand; ended with this object, cleanly, or with the program however it ends.
class WebPaneHelper : public QObject
{
    Q_OBJECT
public:
    explicit WebPaneHelper(QObject* parent = nullptr);
    ~WebPaneHelper() override;

    // Starts the helper. False, with the reason for the user, when it cannot start.
    bool start(QString* problem);
    // Whether it runs (started and not ended).
    bool isRunning() const;
    qint64 processId() const;
    // Ends it: closes its input, which it ends on, and waits for it a short while; then ends
    // it by force. Nothing is reported then.
    void stop();

    // The requests of WebPaneProtocol.h.
    void requestPane(const QString& name, const QUrl& start, const QSize& size);
    void resizePane(const QString& name, const QSize& size);
    void openPage(const QString& name, const QUrl& url);
    // Runs `script` in the pane's page, calling `done` with its result (null when the helper
    // would not run it): only a helper started for the tests does.
    void runScript(const QString& name, const QString& script,
                   std::function<void(const QVariant&)> done);

Q_SIGNALS:
    // The native window of pane `name`, to embed.
    void paneWindow(const QString& name, WId id);
    // A page of pane `name` has completed (or failed, `ok` false).
    void pageLoaded(const QString& name, bool ok, const QUrl& url, const QString& title);
    // The helper has ended or could not be started, unasked: why, for the user.
    void ended(const QString& why);

private:
    void send(const QJsonObject& message);
    void readAnswers();
    void handleAnswer(const QJsonObject& answer);
    void lost(const QString& why);

    QProcess m_process;
    bool m_stopping = false;
    bool m_lost = false;
    int m_nextScript = 1;
    QHash<int, std::function<void(const QVariant&)>> m_scripts;
};

// A web pane: the window the helper shows a page in, embedded here. Named as the pane; it
// has the page's address and title as the properties url and title.
class WebPane : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url)
    Q_PROPERTY(QString title READ title)
public:
    WebPane(WebPaneHelper& helper, QWidget* parent, const QString& name);

    // Asks the helper for the pane, opening `start`, at this widget's size now.
    void start(const QUrl& start);

    QUrl url() const { return m_url; }
    QString title() const { return m_title; }
    // Whether the helper's window has come and is embedded (or shown, without a screen).
    bool hasWindow() const { return m_hasWindow; }
    // The widget that holds the helper's window; null until it is there, and without a
    // screen.
    QWidget* container() const { return m_container; }
    // The helper's native window; 0 until it has come.
    WId windowId() const { return m_windowId; }

    // Opens `url`.
    void open(const QUrl& url);
    // For the tests: see WebPaneHelper::runScript.
    void runScript(const QString& script, std::function<void(const QVariant&)> done);

Q_SIGNALS:
    // The helper's window is there.
    void windowShown();
    // The helper's window could not be embedded.
    void embedFailed();
    // A page has completed (or failed, `ok` false), as QWebEngineView::loadFinished.
    void loadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void embed(WId id);

    WebPaneHelper& m_helper;
    QWidget* m_container = nullptr;
    QUrl m_url;
    QString m_title;
    bool m_hasWindow = false;
    WId m_windowId = 0;
};

} // namespace kestrova

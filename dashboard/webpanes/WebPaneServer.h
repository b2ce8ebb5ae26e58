#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <functional>

class QLabel;
class QWebEngineView;
class QWidget;

namespace kestrova {

// The web panes' helper's side of the talk with the program (see WebPaneProtocol.h): makes
// each pane the program asks for, a web view in a borderless window of its own that the
// program embeds in its window, and tells it when a page has completed.
//
// Every pane's view has no context menu and, after every completed page of its top
// document, also one reached by a link inside the view, the page's scroll bars turned off;
// a page without a body is left as it is. Until its first page is there the pane says
// "Loading…".
class WebPaneServer : public QObject
{
    Q_OBJECT
public:
    // Messages go out through `send`, one line each. Only pages of the folder or site
    // `site` are opened on request (what their links reach is the page's own business).
    // `acceptScripts`: whether "run" requests are carried out (the tests' way into the
    // pages).
    WebPaneServer(std::function<void(const QByteArray&)> send, const QUrl& site,
                  bool acceptScripts);
    ~WebPaneServer() override;

    // One line from the program. What is no well-formed request is left aside with a
    // warning; the answer is false then.
    bool handleLine(const QByteArray& line);

private:
    struct Pane
    {
        QWidget* window = nullptr;
        QWebEngineView* view = nullptr;
        QLabel* loading = nullptr;
    };

    bool makePane(const QString& name, const QJsonObject& request);
    QUrl addressOf(const QJsonObject& request) const;
    void send(const QJsonObject& message);
    Pane* paneOf(const QJsonObject& request);

    std::function<void(const QByteArray&)> m_send;
    QUrl m_site;
    bool m_acceptScripts = false;
    QHash<QString, Pane> m_panes;
};

} // namespace kestrova

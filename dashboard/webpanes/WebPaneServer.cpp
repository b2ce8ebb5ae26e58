#include "dashboard/webpanes/WebPaneServer.h"

#include "dashboard/webpanes/WebPaneProtocol.h"

#include <QGridLayout>
#include <QJsonValue>
#include <QLabel>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace kestrova {

namespace {

// Turns the page's scroll bars off: the old "scroll" attribute on the body for pages
// written for it, and a style that gives this engine's scroll bars no room. The page can
// still be moved with the wheel and the keys, so a guide longer than its pane stays
// readable. A document without a body (a drawing, say) is left alone.
const QString HideScrollBars = QStringLiteral(
    "(function () {"
    "  var body = document.body;"
    "  if (!body) return false;"
    "  body.setAttribute('scroll', 'no');"
    "  if (!document.getElementById('kestrova-no-scroll-bars')) {"
    "    var style = document.createElement('style');"
    "    style.id = 'kestrova-no-scroll-bars';"
    "    style.textContent = '::-webkit-scrollbar { display: none; width: 0; height: 0; }';"
    "    (document.head || body).appendChild(style);"
    "  }"
    "  return true;"
    "})();");

// No more panes than this: the program asks for two.
constexpr int MaxPanes = 8;
constexpr int MaxSide = 16384;
// Beyond the screen's top left by more than any pane is wide (X's places reach to -32768).
constexpr int OutOfSight = 30000;

QString nameOf(const QJsonObject& request)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9]{0,31}$"));
    const QString name = request.value(QStringLiteral("name")).toString();
    return plain.match(name).hasMatch() ? name : QString();
}

QSize sizeOf(const QJsonObject& request)
{
    const QJsonValue w = request.value(QStringLiteral("width"));
    const QJsonValue h = request.value(QStringLiteral("height"));
    if (!w.isDouble() || !h.isDouble())
        return {};
    return {std::clamp(w.toInt(), 1, MaxSide), std::clamp(h.toInt(), 1, MaxSide)};
}

} // namespace

WebPaneServer::WebPaneServer(std::function<void(const QByteArray&)> send, const QUrl& site,
                             bool acceptScripts)
    : m_send(std::move(send)), m_site(site.adjusted(QUrl::NormalizePathSegments)),
      m_acceptScripts(acceptScripts)
{}

// Only the program's own pages, shipped as files or hosted: nothing that runs a script or
// reaches elsewhere by its address alone.
QUrl WebPaneServer::addressOf(const QJsonObject& request) const
{
    const QUrl url = QUrl(request.value(QStringLiteral("url")).toString(), QUrl::StrictMode)
                         .adjusted(QUrl::NormalizePathSegments);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"file" && scheme != u"http" && scheme != u"https"))
        return {};
    const QString site = m_site.toString(QUrl::StripTrailingSlash) + u'/';
    if (!m_site.isValid() || m_site.isEmpty() || !url.toString().startsWith(site))
        return {};
    return url;
}

WebPaneServer::~WebPaneServer()
{
    for (const Pane& pane : std::as_const(m_panes))
        delete pane.window;
}

void WebPaneServer::send(const QJsonObject& message)
{
    m_send(webpanes::encodeMessage(message));
}

WebPaneServer::Pane* WebPaneServer::paneOf(const QJsonObject& request)
{
    auto it = m_panes.find(nameOf(request));
    return it == m_panes.end() ? nullptr : &it.value();
}

bool WebPaneServer::handleLine(const QByteArray& line)
{
    const std::optional<QJsonObject> message = webpanes::decodeMessage(line);
    if (!message) {
        qWarning("kestrova-webpanes: a line that is no request was left aside");
        return false;
    }
    const QString op = message->value(QStringLiteral("op")).toString();
    bool done = false;
    if (op == u"pane") {
        const QString name = nameOf(*message);
        done = !name.isEmpty() && !m_panes.contains(name) && m_panes.size() < MaxPanes &&
               makePane(name, *message);
    } else if (op == u"resize") {
        Pane* pane = paneOf(*message);
        const QSize size = sizeOf(*message);
        if (pane && size.isValid()) {
            pane->window->resize(size);
            done = true;
        }
    } else if (op == u"open") {
        Pane* pane = paneOf(*message);
        const QUrl url = addressOf(*message);
        if (pane && !url.isEmpty()) {
            pane->view->load(url);
            done = true;
        }
    } else if (op == u"run") {
        Pane* pane = paneOf(*message);
        const QJsonValue id = message->value(QStringLiteral("id"));
        const QJsonValue script = message->value(QStringLiteral("script"));
        if (pane && id.isDouble() && script.isString()) {
            done = true;
            if (!m_acceptScripts) {
                send({{QStringLiteral("op"), QStringLiteral("result")},
                      {QStringLiteral("id"), id},
                      {QStringLiteral("error"), QStringLiteral("scripts are not accepted")}});
            } else {
                pane->view->page()->runJavaScript(
                    script.toString(), [this, id](const QVariant& value) {
                        send({{QStringLiteral("op"), QStringLiteral("result")},
                              {QStringLiteral("id"), id},
                              {QStringLiteral("value"), QJsonValue::fromVariant(value)}});
                    });
            }
        }
    }
    if (!done)
        qWarning("kestrova-webpanes: a request \"%s\" that cannot be carried out was left aside",
                 qPrintable(op));
    return done;
}

bool WebPaneServer::makePane(const QString& name, const QJsonObject& request)
{
    const QUrl start = addressOf(request);
    const QSize size = sizeOf(request);
    if (start.isEmpty() || !size.isValid())
        return false;
    Pane pane;
    // Shown before the program embeds it, the window must not reach the window manager
    // (which would frame it and take it over) nor the screen: it bypasses the manager and
    // lies out of sight until then. Bypassing the manager also lets a click in it take the
    // keyboard focus by itself.
    pane.window =
        new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    pane.window->setObjectName(name + QStringLiteral("Window"));
    pane.window->setWindowTitle(name);
    pane.window->setGeometry(QRect(QPoint(-OutOfSight, -OutOfSight), size));
    pane.view = new QWebEngineView(pane.window);
    pane.view->setObjectName(name);
    pane.view->setContextMenuPolicy(Qt::NoContextMenu);
    // Until the first page is there, which takes the engine a moment to start.
    // The program says it in its user's language; a short plain text, shown as such.
    QString note = request.value(QStringLiteral("loading")).toString();
    if (note.isEmpty() || note.size() > 200)
        note = QStringLiteral("Loading\u2026");
    pane.loading = new QLabel(note, pane.window);
    pane.loading->setTextFormat(Qt::PlainText);
    pane.loading->setObjectName(name + QStringLiteral("Starting"));
    pane.loading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pane.loading->setAutoFillBackground(true);
    auto* layout = new QGridLayout(pane.window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pane.view, 0, 0);
    layout->addWidget(pane.loading, 0, 0);
    QWebEngineView* view = pane.view;
    connect(view, &QWebEngineView::loadFinished, pane.loading, &QObject::deleteLater);
    // Every completed page of the top document, whoever navigated there.
    connect(view, &QWebEngineView::loadFinished, this, [this, view, name](bool ok) {
        view->page()->runJavaScript(HideScrollBars);
        send({{QStringLiteral("op"), QStringLiteral("loaded")},
              {QStringLiteral("name"), name},
              {QStringLiteral("ok"), ok},
              {QStringLiteral("url"), view->url().toString()},
              {QStringLiteral("title"), view->title()}});
    });
    view->load(start);
    // The view draws only while its window is shown; the program embeds the window next.
    pane.window->show();
    const WId id = pane.window->winId();
    m_panes.insert(name, pane);
    send({{QStringLiteral("op"), QStringLiteral("window")},
          {QStringLiteral("name"), name},
          {QStringLiteral("id"), QString::number(quint64(id))}});
    return true;
}

} // namespace kestrova

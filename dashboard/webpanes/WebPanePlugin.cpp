#include "dashboard/webpanes/WebPanePlugin.h"

#include "dashboard/webpanes/WebPaneHolder.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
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

} // namespace

void WebPanePlugin::startEngine()
{
    // The default profile is made with the engine's context, which starts the browser.
    QWebEngineProfile::defaultProfile();
}

QWidget* WebPanePlugin::createPane(QWidget* parent, const QString& name, const QUrl& start)
{
    auto* holder = new WebPaneHolder(parent, name, start);
    QWebEngineView* view = holder->view();
    view->setContextMenuPolicy(Qt::NoContextMenu);
    // Every completed page of the top document, whoever navigated there.
    QObject::connect(view, &QWebEngineView::loadFinished, view,
                     [view](bool) { view->page()->runJavaScript(HideScrollBars); });
    return holder;
}

QWidget* WebPanePlugin::viewOf(QWidget* pane)
{
    auto* holder = qobject_cast<WebPaneHolder*>(pane);
    return holder ? holder->view() : nullptr;
}

void WebPanePlugin::reopen(QWidget* pane, const QUrl& start)
{
    if (auto* view = qobject_cast<QWebEngineView*>(viewOf(pane)))
        view->load(start);
}

} // namespace kestrova

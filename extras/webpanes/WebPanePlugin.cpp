#include "WebPanePlugin.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace kestrova {

namespace {

// Turns the page's scroll bars off: the old "scroll" attribute on the body for pages
// written for it, and hidden overflow, which is what this engine heeds. A document
// without a body (an XML file, say) is left alone.
const QString HideScrollBars = QStringLiteral(
    "(function () {"
    "  var body = document.body;"
    "  if (!body) return false;"
    "  body.setAttribute('scroll', 'no');"
    "  body.style.overflow = 'hidden';"
    "  if (document.documentElement) document.documentElement.style.overflow = 'hidden';"
    "  return true;"
    "})();");

} // namespace

QWidget* WebPanePlugin::createPane(QWidget* parent, const QString& name, const QUrl& start)
{
    auto* view = new QWebEngineView(parent);
    view->setObjectName(name);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    // Every completed page of the top document, whoever navigated there.
    QObject::connect(view, &QWebEngineView::loadFinished, view,
                     [view](bool) { view->page()->runJavaScript(HideScrollBars); });
    view->load(start);
    return view;
}

void WebPanePlugin::reopen(QWidget* pane, const QUrl& start)
{
    if (auto* view = qobject_cast<QWebEngineView*>(pane))
        view->load(start);
}

} // namespace kestrova

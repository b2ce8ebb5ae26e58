#pragma once

#include <QtPlugin>

class QUrl;
class QWidget;

namespace kestrova {

// Makes the About tab's web panes. It lives in a module of its own that the program loads
// only when a pane is first needed, because loading the web engine at all costs a large
// share of the start-up and of the memory.
class WebPaneFactory
{
public:
    virtual ~WebPaneFactory() = default;

    // Starts the engine itself (its browser side and the default profile), which takes the
    // longest of all and holds up the calling thread meanwhile. Done first by itself, it
    // lets the caller draw before and after it; createPane() does it when it was not done.
    virtual void startEngine() = 0;

    // A pane named `name` in `parent` showing a web view, opening `start` at once. The
    // view lives in a native window of its own that the pane embeds, so that the window
    // `parent` lies in keeps its native window (see WebPaneHolder). After every completed
    // page, also one reached by a link inside the view, the page's scroll bars are turned
    // off; a page without a body is left as it is. The pane has the signal
    // loadFinished(bool) of a QWebEngineView.
    virtual QWidget* createPane(QWidget* parent, const QString& name, const QUrl& start) = 0;

    // The pane's web view (a QWebEngineView), or null for what is not a pane.
    virtual QWidget* viewOf(QWidget* pane) = 0;

    // Opens the start page again, as after a new start of the window.
    virtual void reopen(QWidget* pane, const QUrl& start) = 0;
};

} // namespace kestrova

#define KestrovaWebPaneFactory_iid "org.kestrova.WebPaneFactory/3"
Q_DECLARE_INTERFACE(kestrova::WebPaneFactory, KestrovaWebPaneFactory_iid)

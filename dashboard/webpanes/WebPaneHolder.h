#pragma once

#include <QWidget>

class QUrl;
class QWebEngineView;

namespace kestrova {

// Holds a web view in a pane of a window drawn in plain raster, such as the main window.
// The view draws through OpenGL, and Qt composes such a view only into a native window
// made for it: placed directly in the main window, it would make Qt destroy the main
// window's native window and make it anew (it vanishes and comes back, and the window
// manager and screen readers see a new window). So the view lives in a borderless window
// of its own, made for OpenGL, which this widget embeds as a native child window; the
// main window keeps the native window it was made with.
class WebPaneHolder : public QWidget
{
    Q_OBJECT
public:
    // The holder is named `name`, as is its view; the view opens `start` at once.
    WebPaneHolder(QWidget* parent, const QString& name, const QUrl& start);
    ~WebPaneHolder() override;

    QWebEngineView* view() const { return m_view; }

Q_SIGNALS:
    // The view's own loadFinished(bool).
    void loadFinished(bool ok);

private:
    QWidget* m_viewWindow = nullptr; // owned: a window, not a child widget
    QWebEngineView* m_view = nullptr;
};

} // namespace kestrova

#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace kestrova {

// The window's client area at its designed size or larger. A window smaller than designed
// (a small screen) scrolls the client area; a larger one gives the extra room to the
// controls that grow (WindowGeometry.h), and the tab strip fills the client area, its
// designed overhang below included.
class GrowingClient : public QObject
{
public:
    // `client` is the scroll area's widget, `strip` the tab strip on it; the sizes are in
    // pixels.
    GrowingClient(QWidget* client, QWidget* strip, QSize designedClient, QSize designedStrip);

    // A frameless scroll area for the window's centre, holding a client widget that is never
    // smaller than `designedClient`.
    static QScrollArea* makeScrollArea(QWidget* parent, QWidget* client, QSize designedClient);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* m_client;
    QWidget* m_strip;
    QSize m_designedClient;
    QSize m_designedStrip;
};

} // namespace kestrova

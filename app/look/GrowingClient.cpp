#include "app/look/GrowingClient.h"

#include "app/look/Twips.h"

#include <QEvent>
#include <QScrollArea>

namespace kestrova {

GrowingClient::GrowingClient(QWidget* client, QWidget* strip, QSize designedClient,
                             QSize designedStrip)
    : QObject(client), m_client(client), m_strip(strip), m_designedClient(designedClient),
      m_designedStrip(designedStrip)
{
    client->installEventFilter(this);
    follow();
}

QScrollArea* GrowingClient::makeScrollArea(QWidget* parent, QWidget* client, QSize designedClient)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Only a frame round the client area: a click on a picture or a label leaves the focus
    // where it was, as on a window without it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    client->setMinimumSize(designedClient);
    scroll->setWidget(client);
    return scroll;
}

bool GrowingClient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        follow();
    return QObject::eventFilter(watched, event);
}

void GrowingClient::follow()
{
    const QSize extra(qMax(0, m_client->width() - m_designedClient.width()),
                      qMax(0, m_client->height() - m_designedClient.height()));
    m_strip->setGeometry(0, 0, m_designedStrip.width() + extra.width(),
                         m_designedStrip.height() + extra.height());
    growPlacedControls(m_client, extra);
}

} // namespace kestrova

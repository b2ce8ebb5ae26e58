/*
 * Qt plugin class for WebPaneFactory; its metadata and Q_INTERFACES let a plugin loader cast the
 * loaded instance to that interface by its id.
 */
#pragma once

#include "dashboard/webpanes/WebPaneFactory.h"

#include <QObject>

namespace kestrova {

class WebPanePlugin : public QObject, public WebPaneFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KestrovaWebPaneFactory_iid)
    Q_INTERFACES(kestrova::WebPaneFactory)
public:
    void startEngine() override;
    // Builds a WebPaneHolder with no context menu, and hides the page's scroll bars after each
    // finished load.
    QWidget* createPane(QWidget* parent, const QString& name, const QUrl& start) override;
    QWidget* viewOf(QWidget* pane) override;
    void reopen(QWidget* pane, const QUrl& start) override;
};

} // namespace kestrova

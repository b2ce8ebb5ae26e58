#pragma once

#include <QString>

namespace kestrova {

class WebPaneFactory;

// Whether the web engine can start in this process. Running as root it refuses to start
// with its sandbox on and then ends the whole process, so it is only started when the user
// has switched the sandbox off. Empty: it may start; otherwise the reason, for the user.
QString webEngineBlocker();

// Makes the OpenGL context the engine shares its drawing through, unless it exists: the
// first step of starting the engine, done by webPaneFactory() too when it was not done.
void prepareWebShareContext();

// Loads the web panes' module from the program's folder on first use. Null when this build
// has none or it cannot be loaded; `problem` then says why.
WebPaneFactory* webPaneFactory(QString* problem = nullptr);

} // namespace kestrova

#include "Application.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

#include <csignal>

namespace kestrova {

void prepareProcess()
{
    // A file-size limit must turn into a write error we can report, not kill us.
    std::signal(SIGXFSZ, SIG_IGN);
    // The web engine is not prepared for here: it starts only when a web pane is first
    // shown, and prepares itself then (WebEngineStart).
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    // The layout is drawn for Tahoma and MS Sans Serif; use free metric-compatible ones when the
    // system has it but does not list it.
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
          "/usr/share/wine/fonts/ms_sans_serif.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
    // The controls' own font. Also what a widget falls back to when a style sheet is
    // given to it, as the feedback does to its buttons.
    QFont controls(QStringLiteral("Tahoma"));
    controls.setPointSizeF(8.25);
    QApplication::setFont(controls);
}

} // namespace kestrova

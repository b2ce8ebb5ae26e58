#include "app/shell/Application.h"

#include "app/desktop/Accessibility.h"
#include "app/desktop/Links.h"
#include "app/look/ButtonLook.h"
#include "app/look/Look.h"
#include "app/Version.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <csignal>

namespace kestrova {

void prepareProcess()
{
    // A file-size limit must turn into a write error we can report, not kill us.
    std::signal(SIGXFSZ, SIG_IGN);
    // The web engine is not prepared for here: it starts only when a web pane is first
    // shown, and prepares itself then (WebEngineStart).
    // Qt Multimedia's FFmpeg back end ends the process where there is no sound device; the
    // GStreamer one plays silently there. A user's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION_STRING));
    // The layout is drawn for Tahoma and MS Sans Serif; use free metric-compatible ones when the
    // system has it but does not list it.
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
          "/usr/share/wine/fonts/ms_sans_serif.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
    // The designed look is drawn on Fusion's light palette: a dark desktop theme would give
    // the buttons' fixed black captions a near-black face, and another style other edges.
    // Setting both here also drops what a desktop theme set for single classes of widget.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    // The controls' own font, whatever the desktop's font settings are. Also what a widget falls
    // back to under a style sheet, as every button with a look is.
    QApplication::setFont(fontOf(ControlFont));
    // The looks of the buttons whose colour shows, picked by each button's "look" property.
    qApp->setStyleSheet(buttonLookStyleSheet());
    installAccessibleInterfaces();
    installLinkAccessibility();
}

} // namespace kestrova

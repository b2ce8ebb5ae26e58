#include "app/desktop/WebEngineStart.h"

#include "dashboard/webpanes/WebPaneFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The engine shares its textures through Qt's global OpenGL context. Made before the
// application object, as the engine asks, it would cost every start an OpenGL context
// (Mesa and LLVM on a screen without a GPU); made here, just before the engine loads, only
// a start that shows a pane pays. These are the calls the engine itself uses to find it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace kestrova {

namespace {

QOpenGLContext* s_shareContext = nullptr;

void deleteShareContext()
{
    if (qt_gl_global_share_context() == s_shareContext)
        qt_gl_set_global_share_context(nullptr);
    delete s_shareContext;
    s_shareContext = nullptr;
}

void prepareShareContext()
{
    if (qt_gl_global_share_context())
        return;
    s_shareContext = new QOpenGLContext;
    // Without OpenGL (offscreen, or no driver) the engine draws in software; the context
    // still tells it that it was prepared for.
    s_shareContext->create();
    qt_gl_set_global_share_context(s_shareContext);
    qAddPostRoutine(deleteShareContext);
}

bool sandboxSwitchedOff()
{
    if (qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX") == u"1")
        return true;
    static const QRegularExpression noSandbox(QStringLiteral("(^|\\s)--no-sandbox(\\s|$)"));
    return noSandbox.match(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")).hasMatch();
}

} // namespace

QString webEngineBlocker()
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0 && !sandboxSwitchedOff())
        return QStringLiteral("Running as root, Kestrova cannot start its web view safely.");
#endif
    return {};
}

void prepareWebShareContext()
{
#ifdef KESTROVA_MEDIA
    prepareShareContext();
#endif
}

WebPaneFactory* webPaneFactory(QString* problem)
{
#ifdef KESTROVA_MEDIA
    static WebPaneFactory* factory = nullptr;
    static QString failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        prepareShareContext();
        // Beside the program when built from source; installed, among the program's own
        // libraries (bin/../lib/<triplet>/kestrova).
        const QString program = QCoreApplication::applicationDirPath();
        QPluginLoader loader(program + QStringLiteral("/kestrova_webpanes"));
        if (!loader.load())
            loader.setFileName(QDir::cleanPath(program + u'/' +
                                               QStringLiteral(KESTROVA_MODULES_FROM_BIN) +
                                               QStringLiteral("/kestrova_webpanes")));
        factory = qobject_cast<WebPaneFactory*>(loader.instance());
        if (!factory)
            failure = QStringLiteral("The built-in web view could not be loaded (%1).")
                          .arg(loader.errorString());
    }
    if (problem)
        *problem = failure;
    return factory;
#else
    if (problem)
        *problem = QStringLiteral("This copy of Kestrova was built without the web view.");
    return nullptr;
#endif
}

} // namespace kestrova

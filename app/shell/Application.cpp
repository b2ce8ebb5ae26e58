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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>

#include <csignal>
#include <initializer_list>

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

namespace {

// The classes of widget a platform theme may give palettes of their own (Qt asks the theme
// for these when it starts and whenever the theme changes).
constexpr const char* ThemedClasses[] = {"QToolButton",
                                         "QAbstractButton",
                                         "QPushButton",
                                         "QCheckBox",
                                         "QRadioButton",
                                         "QHeaderView",
                                         "QAbstractItemView",
                                         "QListView",
                                         "QTreeView",
                                         "QMessageBoxLabel",
                                         "QTabBar",
                                         "QLabel",
                                         "QGroupBox",
                                         "QMenu",
                                         "QMenuBar",
                                         "QTextEdit",
                                         "QTextControl",
                                         "QLineEdit",
                                         "QComboBox",
                                         "QComboMenuItem",
                                         "QComboLineEdit",
                                         "QTipLabel",
                                         "QStatusBar",
                                         "QDockWidgetTitle",
                                         "QMdiSubWindowTitleBar",
                                         "QSmallFont",
                                         "QMiniFont",
                                         "QPlainTextEdit"};

void applyDesignedLook()
{
    const QPalette light = designedPalette();
    QApplication::setPalette(light);
    // The controls' own font, whatever the desktop's font settings are (this also drops the
    // fonts a theme set for single classes). Also what a widget falls back to under a style
    // sheet, as every button with a look is.
    const QFont font = fontOf(ControlFont);
    QApplication::setFont(font);
    for (const char* className : ThemedClasses)
        QApplication::setPalette(light, className);
}

bool designedLookHolds()
{
    const QPalette light = designedPalette();
    if (QApplication::palette() != light)
        return false;
    QPushButton button;
    QLineEdit line;
    QTextEdit text;
    QListWidget list;
    QLabel label;
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{&button, &line, &text, &list, &label})
        if (QApplication::palette(w) != light)
            return false;
    return QApplication::font() == fontOf(ControlFont);
}

class DesignedLookKeeper : public QObject
{
public:
    explicit DesignedLookKeeper(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The theme's change reaches every window and palette; the look is set again once,
        // after them, where the theme changed it.
        Q_UNUSED(watched)
        const QEvent::Type type = event->type();
        if ((type == QEvent::ThemeChange || type == QEvent::ApplicationPaletteChange) &&
            !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                if (!designedLookHolds())
                    applyDesignedLook();
            });
        }
        return false;
    }

private:
    bool m_pending = false;
};

} // namespace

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
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    applyDesignedLook();
    // A desktop theme (GTK's through its platform theme) sets its palettes and fonts again
    // whenever it changes, also a moment after the start: the designed ones follow at once.
    new DesignedLookKeeper(qApp);
    installAccessibleInterfaces();
    installLinkAccessibility();
}

QIcon windowIconOnce()
{
    // Reading the picture is most of what an icon costs; the windows share one.
    static const QIcon icon(QStringLiteral(":/ui/icon.png"));
    return icon;
}

} // namespace kestrova

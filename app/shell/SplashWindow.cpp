#include "app/shell/SplashWindow.h"

#include "app/look/Look.h"
#include "app/look/Twips.h"
#include "app/shell/Application.h"
#include "dashboard/ProgressColor.h"
#include "dashboard/SoundPlayer.h"

#include "app/Version.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace kestrova {

namespace {

constexpr int ClientWidthTw = 7185;
constexpr int ClientHeightTw = 3915;
constexpr QRgb Background = 0x404040;
constexpr int TickMs = 600;
constexpr int Step = 10;

QLabel* whiteLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(fontOf(SplashTextFont));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setAutoFillBackground(false);
    return label;
}

} // namespace

QString versionCaption(int major, int minor, int revision)
{
    return QCoreApplication::translate("kestrova::SplashWindow", "Version %1.%2.%3")
        .arg(major)
        .arg(minor)
        .arg(revision);
}

QString builtVersionCaption()
{
    return versionCaption(KESTROVA_VERSION_MAJOR, KESTROVA_VERSION_MINOR, KESTROVA_VERSION_PATCH);
}

SplashWindow::SplashWindow(std::function<void()> hideMainWindow,
                           std::function<void()> showMainWindow, const QString& soundPath,
                           QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_hideMainWindow(std::move(hideMainWindow)), m_showMainWindow(std::move(showMainWindow)),
      m_soundPath(soundPath)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Named for task switchers and window lists; there is no title bar to show it.
    setWindowTitle(QStringLiteral("Kestrova"));
    setWindowIcon(windowIconOnce());
    // Closing the splash is never the end of the program: the main window takes over.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::buildControls()
{
    setFixedSize(twips(this, ClientWidthTw), twips(this, ClientHeightTw));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(Background));
    setPalette(pal);
    setAutoFillBackground(true);

    fraSplash = new QFrame(this);
    fraSplash->setObjectName(QStringLiteral("fraSplash"));
    fraSplash->setFrameShape(QFrame::NoFrame);
    fraSplash->setAutoFillBackground(true);
    placeTw(fraSplash, 0, 0, ClientWidthTw, ClientHeightTw);

    imgSplash = new QLabel(fraSplash);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setScaledContents(true);
    imgSplash->setPixmap(QPixmap(QStringLiteral(":/ui/splash.png")));
    placeTw(imgSplash, 0, 0, 7200, 3930);

    lblWarning = whiteLabel(QStringLiteral("lblWarning"), tr("Loading....."), fraSplash);
    moveTw(lblWarning, 360, 3120);

    // Right-aligned and sized to its text: the designed caption fixes the right edge, and a
    // longer version grows to the left, so it stays inside the window.
    lblVersion = whiteLabel(QStringLiteral("lblVersion"), tr("Version"), fraSplash);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moveTw(lblVersion, 6240, 3120);
    m_versionRight = lblVersion->geometry().right();

    prgSplash = new QProgressBar(fraSplash);
    prgSplash->setObjectName(QStringLiteral("prgSplash"));
    prgSplash->setRange(0, 100);
    prgSplash->setValue(0);
    prgSplash->setTextVisible(false);
    placeTw(prgSplash, 315, 3360, 6630, 300);

    // A player of short sounds, which plays on the audio server and leaves the media back
    // end asleep; the sound device is only asked for once there is a file to play.
    wmpSplash = new SoundPlayer(this);
    wmpSplash->setObjectName(QStringLiteral("wmpSplash"));
    wmpSplash->setVolume(50);

    // It does not tick until the load step sets it going.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::load()
{
    // 1. The main window is created and loaded, and stays hidden.
    if (m_hideMainWindow)
        m_hideMainWindow();
    // 2. The version.
    lblVersion->setText(builtVersionCaption());
    lblVersion->adjustSize();
    lblVersion->move(m_versionRight - lblVersion->width() + 1, lblVersion->y());
    // 3. The start-up sound. A missing file is not handed to the player at all, and one it
    // cannot play plays nothing, without a word.
    if (QFileInfo(m_soundPath).isFile())
        wmpSplash->play(m_soundPath);
    // 4. The timer.
    Timer1->setInterval(TickMs);
    Timer1->start();
}

void SplashWindow::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
}

void SplashWindow::tick()
{
    // The colours come with the first step, so the bar is never white and green at 0.
    modProgressColor::SetProgressBarColors(prgSplash, 0xFFFFFF, 0x92C83E);
    prgSplash->setValue(prgSplash->value() + Step);
    if (prgSplash->value() == prgSplash->maximum())
        close();
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    wmpSplash->stop();
    QWidget::closeEvent(event);
    // Early or on time, the program never goes on without a window to show.
    if (!m_mainWindowShown) {
        m_mainWindowShown = true;
        if (m_showMainWindow)
            m_showMainWindow();
    }
}

} // namespace kestrova

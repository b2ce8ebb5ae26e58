#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

namespace kestrova {

class SoundPlayer;

// "Version 1.1.0": each number in plain decimal, the revision shown even when it is 0.
QString versionCaption(int major, int minor, int revision);

// The caption for the version this build was made as (the project's version in CMake).
QString builtVersionCaption();

// frmSplash, the program's entry: it loads the main window hidden, then shows the product
// picture with a start-up sound while its bar fills in ten ticks of 600 ms, and at the end
// closes itself and shows the main window. However it closes, early (Alt+F4, the window
// manager) or on the last tick, the main window is shown, exactly once.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    // hideMainWindow creates the main window the first time it is called and runs its
    // whole load step, leaving it hidden; showMainWindow shows it. The main window belongs
    // to the caller, since it outlives the splash. soundPath: the start-up sound.
    SplashWindow(std::function<void()> hideMainWindow, std::function<void()> showMainWindow,
                 const QString& soundPath, QWidget* parent = nullptr);
    ~SplashWindow() override;

    // The splash's load step: the main window loaded hidden, the version, the sound and
    // Timer1 at 600 ms. The splash itself is not shown yet.
    void load();

    // Shows the splash in the centre of the screen.
    void showCentred();

    // The designed Timer1, which paces the bar (tests drive it).
    QTimer* timer() const { return Timer1; }
    // wmpSplash, the player of the start-up sound.
    SoundPlayer* player() const { return wmpSplash; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void tick();

    std::function<void()> m_hideMainWindow;
    std::function<void()> m_showMainWindow;
    QString m_soundPath;
    bool m_mainWindowShown = false;
    int m_versionRight = 0; // lblVersion grows to the left from here

    QFrame* fraSplash = nullptr;
    QLabel* imgSplash = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* lblVersion = nullptr;
    QProgressBar* prgSplash = nullptr;
    SoundPlayer* wmpSplash = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace kestrova

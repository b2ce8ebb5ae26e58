#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova {

class DesktopServices;
class MusicPlayer;

// The first tab: music player strip, home-page button, clock and background picture.
class HomeTab : public QWidget
{
    Q_OBJECT
public:
    // Music and pictures are looked up below `appFolder`, the program's own by default, and
    // the user's own music in the data folder; the home link opens through the desktop.
    HomeTab(DesktopServices& desktop, const QString& dataFolder, QWidget* parent = nullptr,
            const QString& appFolder = {});

    QLabel* clockLabel() const { return lblClock; }

    // The theme-music player; null in a build without it.
    MusicPlayer* musicPlayer() const { return m_music; }

    // The player and its controls as at a new start: nothing plays, the home picture shows.
    void resetToStart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showArtwork(const QString& path);
    void connectPlayer();
    void chooseTrack(int row);
    void stopMusic();
    void showBackground(const QString& path);

    QString m_appFolder;
    QString m_artwork; // the picture the home tab shows
    MusicPlayer* m_music = nullptr;
    QPushButton* chkloop = nullptr;
    QComboBox* cboMusic = nullptr;
    QPushButton* cmdVolumeDown = nullptr;
    QPushButton* cmdMute = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdVolumeUp = nullptr;
    QLineEdit* txtTextEQ = nullptr;
    QPushButton* cmdHome = nullptr;
    QLabel* lblClock = nullptr;
    QLabel* imgBackground = nullptr;
    QFrame* Line5 = nullptr;
};

} // namespace kestrova

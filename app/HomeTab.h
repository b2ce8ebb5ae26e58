/*
 * Declares the home tab widget. Its constructor builds every control, and the private pointers
 * refer to them by their object names. Only the clock label is handed out.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova {

// The first tab: music player strip, home-page button, clock and background picture.
class HomeTab : public QWidget
{
    Q_OBJECT
public:
    explicit HomeTab(QWidget* parent = nullptr);

    // Lets outside code reach the clock label; the tab itself only sets its initial text.
    QLabel* clockLabel() const { return lblClock; }

private:
    // A checkable push button whose caption flips between Loop and UnLoop.
    QPushButton* chkloop = nullptr;
    QComboBox* cboMusic = nullptr;
    QPushButton* cmdVolumeDown = nullptr;
    QPushButton* cmdMute = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdVolumeUp = nullptr;
    // Hidden while a track plays and shown again on Stop or reset.
    QLineEdit* txtTextEQ = nullptr;
    QPushButton* cmdHome = nullptr;
    QLabel* lblClock = nullptr;
    QLabel* imgBackground = nullptr;
    QFrame* Line5 = nullptr;
};

} // namespace kestrova

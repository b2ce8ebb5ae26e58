#pragma once

#include <QObject>
#include <QString>

#include <array>

class QProgressBar;
class QPushButton;
class QSoundEffect;
class QTimer;

namespace kestrova {

// The confirmation after a successful add or save: the three pages' bars fill one after
// another in steps of 50, then empty, a click sounds and all nine add/save buttons return
// to their rest look. A start while a run is under way does not lengthen it.
class FeedbackAnimation : public QObject
{
    Q_OBJECT
public:
    struct PageControls
    {
        QProgressBar* prgFeedback = nullptr;
        QPushButton* cmdAdd = nullptr;
        QPushButton* cmdSaveChanges = nullptr;
        QPushButton* cmdSaveAccessories = nullptr;
    };

    // pages in page order (Xbox, Xbox360, XboxOne); timer is the window's Timer1.
    FeedbackAnimation(QTimer* timer, const std::array<PageControls, 3>& pages,
                      const QString& soundPath, QObject* parent = nullptr);

    // Enables the timer with 100 ms; an active run carries on unchanged.
    void start();
    bool isRunning() const;

    // How many runs have played their click sound (tests read it; there may be no
    // sound device).
    int clicksPlayed() const { return m_clicks; }

    // The rest look of every add and save button.
    void resetButtons();

private:
    void tick();

    QTimer* m_timer;
    std::array<PageControls, 3> m_pages;
    QString m_soundPath;
    QSoundEffect* m_sound = nullptr;
    int m_clicks = 0;
};

} // namespace kestrova

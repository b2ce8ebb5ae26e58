#pragma once

#include <QObject>
#include <QString>

#include <array>

class QProgressBar;
class QSoundEffect;
class QTimer;

namespace kestrova {

// The confirmation after a successful add or save: the three pages' bars fill one after
// another in steps of 50, then empty, a click sounds and the run ends (runEnded), at which
// each page puts its add and save buttons back to rest. A start while a run is under way
// does not lengthen it.
class FeedbackAnimation : public QObject
{
    Q_OBJECT
public:
    // bars in page order (Xbox, Xbox360, XboxOne).
    FeedbackAnimation(const std::array<QProgressBar*, 3>& bars, const QString& soundPath,
                      QObject* parent = nullptr);

    // Enables Timer1 with 100 ms; an active run carries on unchanged. Every bar is shown.
    void start();
    bool isRunning() const;

    // Ends a run at once, without the click, with every bar empty (a reload).
    void stop();

    // How many runs have played their click sound (tests read it; there may be no
    // sound device).
    int clicksPlayed() const { return m_clicks; }

    // The designed Timer1, which paces the run.
    QTimer* timer() const { return m_timer; }

Q_SIGNALS:
    void runEnded();

private:
    void tick();

    QTimer* m_timer;
    std::array<QProgressBar*, 3> m_bars;
    QString m_soundPath;
    QSoundEffect* m_sound = nullptr;
    int m_clicks = 0;
};

} // namespace kestrova

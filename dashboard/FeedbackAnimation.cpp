#include "dashboard/FeedbackAnimation.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace kestrova {

FeedbackAnimation::FeedbackAnimation(const std::array<QProgressBar*, 3>& bars,
                                     const QString& soundPath, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_bars(bars), m_soundPath(soundPath)
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &FeedbackAnimation::tick);
}

void FeedbackAnimation::start()
{
    // A bar hidden while a refusal was shown comes back with the next feedback.
    for (QProgressBar* bar : m_bars)
        bar->show();
    // Starting a running timer restarts it: a run under way is left alone.
    if (!m_timer->isActive())
        m_timer->start();
}

bool FeedbackAnimation::isRunning() const
{
    return m_timer->isActive();
}

void FeedbackAnimation::stop()
{
    m_timer->stop();
    for (QProgressBar* bar : m_bars)
        bar->setValue(0);
}

void FeedbackAnimation::tick()
{
    // Only the first bar that is not yet full moves.
    for (QProgressBar* bar : m_bars) {
        if (bar->value() <= 90) {
            bar->setValue(bar->value() + 50);
            return;
        }
    }

    stop();
    // The click plays on its own; a missing file or no sound device is simply silent.
    if (QFileInfo::exists(m_soundPath)) {
        if (!m_sound) {
            m_sound = new QSoundEffect(this);
            m_sound->setSource(QUrl::fromLocalFile(m_soundPath));
        }
        m_sound->play();
    }
    ++m_clicks;
    Q_EMIT runEnded();
}

} // namespace kestrova

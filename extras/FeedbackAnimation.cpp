#include "FeedbackAnimation.h"

#include "ButtonLook.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace kestrova {

FeedbackAnimation::FeedbackAnimation(QTimer* timer, const std::array<PageControls, 3>& pages,
                                     const QString& soundPath, QObject* parent)
    : QObject(parent), m_timer(timer), m_pages(pages), m_soundPath(soundPath)
{
    connect(m_timer, &QTimer::timeout, this, &FeedbackAnimation::tick);
}

void FeedbackAnimation::start()
{
    // A bar hidden while a refusal was shown comes back with the next feedback.
    for (const PageControls& page : m_pages)
        page.prgFeedback->show();
    // Setting the interval of a running timer restarts it: a run under way is left alone.
    if (!m_timer->isActive())
        m_timer->start(100);
}

bool FeedbackAnimation::isRunning() const
{
    return m_timer->isActive();
}

void FeedbackAnimation::tick()
{
    // Only the first bar that is not yet full moves.
    for (const PageControls& page : m_pages) {
        if (page.prgFeedback->value() <= 90) {
            page.prgFeedback->setValue(page.prgFeedback->value() + 50);
            return;
        }
    }

    m_timer->stop();
    for (const PageControls& page : m_pages)
        page.prgFeedback->setValue(0);

    // The click plays on its own; a missing file or no sound device is simply silent.
    if (QFileInfo::exists(m_soundPath)) {
        if (!m_sound) {
            m_sound = new QSoundEffect(this);
            m_sound->setSource(QUrl::fromLocalFile(m_soundPath));
        }
        m_sound->play();
    }
    ++m_clicks;
    resetButtons();
}

void FeedbackAnimation::resetButtons()
{
    const auto& [xbox, xbox360, xboxOne] = m_pages;
    for (const PageControls* page : {&xbox, &xboxOne, &xbox360})
        SetButtonLook(page->cmdAdd, QStringLiteral("Add To Collection"), std::nullopt);
    for (const PageControls* page : {&xbox, &xbox360, &xboxOne})
        SetButtonLook(page->cmdSaveChanges, QStringLiteral("Save Changes"), std::nullopt);
    for (const PageControls* page : {&xboxOne, &xbox360, &xbox})
        SetButtonLook(page->cmdSaveAccessories, QStringLiteral("Save Changes"), ControlGrey);
}

} // namespace kestrova

/*
 * Plays the home tab's fixed theme tracks through a QMediaPlayer that player() creates on first
 * use and then sets up with the stored volume, mute and looping. These settings are kept in plain
 * fields, so they can change before any player exists: each setter stores the value first and then
 * calls applySettings, which does nothing until the player is made. play finds a row's file
 * through trackFile, which prefers the user's data folder, and stop clears the source while
 * keeping the settings.
 */
#include "dashboard/MusicPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>

#include <algorithm>

namespace kestrova {

const std::array<MusicTrack, 5>& musicTracks()
{
    // Built once, on the first call, and returned by reference. Each path begins with '/':
    // trackFile appends it as it is to the program's folder, and without the '/' to the data
    // folder.
    static const std::array<MusicTrack, 5> tracks{{
        {QStringLiteral("Fable II"), QStringLiteral("/Music/FableII.mp3"),
         QStringLiteral("/Images/1b.jpg")},
        // The trailing blank is part of the item's text.
        {QStringLiteral("Forza Motorsport 4 "),
         QStringLiteral("/Music/forza motorsport 4 menu 6.mp3"), QStringLiteral("/Images/2.jpg")},
        {QStringLiteral("Gears of War"), QStringLiteral("/Music/gearsofwar.mp3"),
         QStringLiteral("/Images/3.jpg")},
        {QStringLiteral("Halo"), QStringLiteral("/Music/halo.mp3"),
         QStringLiteral("/Images/4.jpg")},
        {QStringLiteral("Viva Pinata"), QStringLiteral("/Music/Viva Pinata.mp3"),
         QStringLiteral("/Images/5.jpg")},
    }};
    return tracks;
}

QString stoppedPicture()
{
    return QStringLiteral("/Images/main.jpg");
}

MusicPlayer::MusicPlayer(const QString& appFolder, QObject* parent, const QString& dataFolder)
    : QObject(parent), m_appFolder(appFolder), m_dataFolder(dataFolder)
{}

QMediaPlayer* MusicPlayer::player()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setObjectName(QStringLiteral("wmpMusic"));
        // The output is parented to the player, so it is deleted along with the player.
        m_output = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_output);
        // Settings changed before the player existed take effect here.
        applySettings();
    }
    return m_player;
}

QAudioOutput* MusicPlayer::audioOutput()
{
    player();
    return m_output;
}

void MusicPlayer::applySettings()
{
    if (!m_player)
        return;
    // QAudioOutput takes 0.0 to 1.0, so a volume of 50 becomes 0.5.
    m_output->setVolume(float(m_volume) / 100.0f);
    m_output->setMuted(m_muted);
    m_player->setLoops(m_looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

QString MusicPlayer::trackFile(int row) const
{
    const QString& name = musicTracks()[std::size_t(row)].musicFile; // begins with '/'
    if (!m_dataFolder.isEmpty()) {
        // mid(1) drops the leading '/', so the data folder must end in a separator:
        // "/home/u/Kestrova/" plus "Music/halo.mp3".
        const QString own = m_dataFolder + name.mid(1);
        if (QFileInfo(own).isFile())
            return own;
    }
    return m_appFolder + name;
}

bool MusicPlayer::play(int row)
{
    if (row < 0 || row >= int(musicTracks().size()))
        return false;
    QMediaPlayer* media = player();
    const QString path = trackFile(row);
    // A missing file still returns true, because the row was valid; stopping ensures that no
    // earlier track keeps playing.
    if (!QFileInfo(path).isFile()) {
        stop();
        return true;
    }
    const QUrl source = QUrl::fromLocalFile(path);
    if (media->source() == source) {
        // The same address again starts the track over rather than being ignored.
        media->stop();
        media->setPosition(0);
    } else {
        media->setSource(source);
    }
    media->play();
    return true;
}

void MusicPlayer::stop()
{
    if (!m_player)
        return;
    m_player->stop();
    // With the source cleared, the next play of the same track sets the source again rather than
    // taking the restart branch.
    m_player->setSource(QUrl());
}

int MusicPlayer::stepVolume(int delta)
{
    // A press at either end leaves the volume there rather than handing the player a value
    // it does not take.
    m_volume = std::clamp(m_volume + delta, 0, 100);
    applySettings();
    return m_volume;
}

void MusicPlayer::setMuted(bool muted)
{
    m_muted = muted;
    applySettings();
}

void MusicPlayer::setLooping(bool looping)
{
    m_looping = looping;
    applySettings();
}

void MusicPlayer::reset()
{
    stop();
    m_volume = StartVolume;
    m_muted = false;
    m_looping = false;
    applySettings();
}

} // namespace kestrova

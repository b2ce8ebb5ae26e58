#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>

class QAudioOutput;
class QMediaPlayer;

namespace kestrova {

// One row of the home tab's track list: what the list shows, and the files (relative to the
// program's folder) it plays and shows.
struct MusicTrack
{
    QString itemText;
    QString musicFile;
    QString pictureFile;
};

const std::array<MusicTrack, 5>& musicTracks();

// The picture the home tab shows after Stop, relative to the program's folder.
QString stoppedPicture();

// The theme-music player of the home tab, `wmpMusic`, with no surface of its own. Volume
// (0 to 100), mute and looping belong to it and outlive track changes and Stop. The media
// back end is only woken when the first track is chosen, so a start that plays nothing
// does not pay for it.
class MusicPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int StartVolume = 50;
    static constexpr int VolumeStep = 10;

    // Tracks are looked up below `dataFolder` (the user's own, "Music/…") first, then below
    // `appFolder` (the shipped ones). An empty dataFolder looks only among the shipped.
    explicit MusicPlayer(const QString& appFolder, QObject* parent = nullptr,
                         const QString& dataFolder = {});

    // The file a track plays from: the user's own when there is one.
    QString trackFile(int row) const;

    // Plays the track of that row from its beginning, also when it is already playing. A
    // row outside the table does nothing and returns false. A missing track file stops
    // whatever played, so that nothing plays; the player reports no error of its own.
    bool play(int row);
    // Stops playback and closes the media; the settings stay.
    void stop();

    // Steps the volume by `delta`, kept within 0 to 100; returns the new volume.
    int stepVolume(int delta);
    int volume() const { return m_volume; }

    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }

    void setLooping(bool looping);
    bool isLooping() const { return m_looping; }

    // Everything as at a new start: nothing playing, volume 50, sound on, no looping.
    void reset();

    // The media objects, made on first use with the settings above.
    QMediaPlayer* player();
    QAudioOutput* audioOutput();
    bool hasPlayer() const { return m_player != nullptr; }

private:
    void applySettings();

    QString m_appFolder;
    QString m_dataFolder;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    int m_volume = StartVolume;
    bool m_muted = false;
    bool m_looping = false;
};

} // namespace kestrova

#pragma once

#include <QAudioFormat>
#include <QObject>
#include <QString>

class QAudioSink;
class QIODevice;

namespace kestrova {

// Where a SoundPlayer's samples go. The player hands it the sound as a device to read from
// at the pace it plays, and learns from it when the sound has been played to its end.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts playing what `samples` gives, in `format`, at `volume` (0 to 1, linear). False
    // when there is nothing to play it on; the output has then read nothing and stays stopped.
    virtual bool start(QIODevice* samples, const QAudioFormat& format, qreal volume) = 0;
    // Stops at once and lets go of the samples' device: nothing more is read from it.
    virtual void stop() = 0;

Q_SIGNALS:
    // The samples were read to their end, or the sound device gave up.
    void finished();
};

// The sound device, through Qt Multimedia's QAudioSink, which plays on the audio server
// itself: the media back end (GStreamer and its plugins) stays asleep.
class DeviceSoundOutput final : public SoundOutput
{
    Q_OBJECT
public:
    using SoundOutput::SoundOutput;
    bool start(QIODevice* samples, const QAudioFormat& format, qreal volume) override;
    void stop() override;

private:
    QAudioSink* m_sink = nullptr;
};

// A player of short sounds from files, such as the splash's start-up sound: it begins
// playing when it is given a file, and decodes while it plays, the few milliseconds the
// output asks for at a time, so the window never waits for it. A missing file, one that is
// not a sound, or no sound device: nothing plays and nothing is reported.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int StartVolume = 50;

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays the file from its beginning, in place of whatever played.
    void play(const QString& path);
    // Stops playing and closes the file.
    void stop();
    // From play() until the sound has been played to its end, or stop().
    bool isPlaying() const { return m_playing; }
    // The file last given to play(); empty before.
    QString source() const { return m_source; }

    // 0 to 100, linear; from the next play() on.
    void setVolume(int volume);
    int volume() const { return m_volume; }

    // Where the samples go: the sound device, unless a test puts its own output here
    // before anything plays. The player takes it over.
    void setOutput(SoundOutput* output);
    SoundOutput* output() const { return m_output; }

Q_SIGNALS:
    void playingChanged(bool playing);

private:
    void setPlaying(bool playing);

    QString m_source;
    int m_volume = StartVolume;
    bool m_playing = false;
    QIODevice* m_samples = nullptr;
    SoundOutput* m_output = nullptr;
};

} // namespace kestrova

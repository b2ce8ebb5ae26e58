#include "dashboard/SoundPlayer.h"

#include "core/SoundFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <cstring>
#include <memory>

namespace kestrova {

namespace {

// A sound file as a device the output reads from: each read decodes just what it asks for.
class DecodingDevice final : public QIODevice
{
public:
    DecodingDevice(std::unique_ptr<SoundFileReader> reader, QObject* parent)
        : QIODevice(parent), m_reader(std::move(reader))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_ended; }
    qint64 bytesAvailable() const override
    {
        return m_ended ? 0 : qMax<qint64>(0, m_reader->frames() - m_framesRead) * frameBytes();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 frames = maxSize / frameBytes();
        if (m_ended || frames == 0)
            return 0;
        const QByteArray samples = m_reader->read(frames);
        // The decoder gives fewer frames than asked only at the end of the file.
        if (samples.size() < frames * frameBytes())
            m_ended = true;
        std::memcpy(data, samples.constData(), size_t(samples.size()));
        m_framesRead += samples.size() / frameBytes();
        return samples.size();
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int frameBytes() const { return m_reader->bytesPerFrame(); }

    std::unique_ptr<SoundFileReader> m_reader;
    qint64 m_framesRead = 0;
    bool m_ended = false;
};

} // namespace

bool DeviceSoundOutput::start(QIODevice* samples, const QAudioFormat& format, qreal volume)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format))
        return false;
    m_sink = new QAudioSink(device, format, this);
    m_sink->setVolume(volume);
    m_sink->start(samples);
    if (m_sink->state() == QAudio::StoppedState) {
        stop();
        return false;
    }
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle: everything was read (what is left in the server's buffer still plays out
        // unless the output is stopped). Stopped of itself: the audio server went away.
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            Q_EMIT finished();
    });
    return true;
}

void DeviceSoundOutput::stop()
{
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->stop();
    delete m_sink;
    m_sink = nullptr;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    // The output reads from the samples' device until it is stopped.
    if (m_output)
        m_output->stop();
}

void SoundPlayer::play(const QString& path)
{
    stop();
    m_source = path;
    auto reader = std::make_unique<SoundFileReader>(path);
    if (!reader->isOpen())
        return;
    // Before the samples' device: setting an output stops whatever played.
    if (!m_output)
        setOutput(new DeviceSoundOutput);
    QAudioFormat format;
    format.setSampleRate(reader->sampleRate());
    format.setChannelCount(reader->channels());
    format.setSampleFormat(QAudioFormat::Int16);
    m_samples = new DecodingDevice(std::move(reader), this);
    if (!m_output->start(m_samples, format, qreal(m_volume) / 100.0)) {
        stop();
        return;
    }
    setPlaying(true);
}

void SoundPlayer::stop()
{
    if (m_output)
        m_output->stop();
    delete m_samples;
    m_samples = nullptr;
    setPlaying(false);
}

void SoundPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
}

void SoundPlayer::setOutput(SoundOutput* output)
{
    if (output == m_output)
        return;
    stop();
    delete m_output;
    m_output = output;
    if (!m_output)
        return;
    m_output->setParent(this);
    // The end of the sound; the output is left to play out what it holds.
    connect(m_output, &SoundOutput::finished, this, [this] { setPlaying(false); });
}

void SoundPlayer::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    Q_EMIT playingChanged(playing);
}

} // namespace kestrova

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace kestrova {

// A sound file read as 16-bit samples, a few at a time, so whoever plays it never waits for
// the whole file: MP3 (MPEG layer III), WAV, FLAC, Ogg and the other kinds libsndfile reads.
// A file that is missing, empty, not a sound or that holds no samples does not open; that is
// all a caller learns of it.
class SoundFileReader
{
public:
    explicit SoundFileReader(const QString& path);
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    // Frames (one sample per channel) in the whole file, as its header or a scan tells.
    qint64 frames() const { return m_frames; }
    // Bytes of one frame as read: two per channel.
    int bytesPerFrame() const { return 2 * m_channels; }

    // The next frames, up to maxFrames, as signed 16-bit samples in the machine's byte order,
    // the channels interleaved; empty at the end, on an error or when the file is not open.
    // Louder-than-full-scale samples of decoded MP3 are clipped, never wrapped round.
    QByteArray read(qint64 maxFrames);

private:
    struct SndFile;
    std::unique_ptr<SndFile> m_file;
    int m_sampleRate = 0;
    int m_channels = 0;
    qint64 m_frames = 0;
};

} // namespace kestrova

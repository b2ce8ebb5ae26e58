#pragma once

// Sounds the tests make for themselves, written with libsndfile's own encoders: MP3 through
// LAME, WAV as 16-bit PCM. A test that links this links libsndfile too.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <cstring>

namespace testsupport {

enum class SoundKind
{
    Mp3,
    Wav
};

// Interleaved 16-bit samples in the machine's byte order, as SoundFileReader gives them.
using Samples = QByteArray;

// The tone of each channel: `hz` on the first, half as high again on the next, and so on.
inline double toneHz(double hz, int channel)
{
    return hz * (1.0 + 0.5 * channel);
}

// Sines at `amplitude` (of full scale), each channel at its own toneHz().
inline Samples toneSamples(int rate, int channels, int frames, double hz, double amplitude)
{
    Samples samples(qsizetype(frames) * channels * 2, '\0');
    auto* out = reinterpret_cast<qint16*>(samples.data());
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[qsizetype(i) * channels + c] = qint16(
                std::lround(32767.0 * amplitude * std::sin(2 * M_PI * toneHz(hz, c) * i / rate)));
    return samples;
}

// A square wave at full scale on every channel: what a decoder overshoots.
inline Samples squareSamples(int rate, int channels, int frames, double hz)
{
    Samples samples(qsizetype(frames) * channels * 2, '\0');
    auto* out = reinterpret_cast<qint16*>(samples.data());
    const int half = int(rate / hz / 2);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[qsizetype(i) * channels + c] = (i / half) % 2 ? -32767 : 32767;
    return samples;
}

// Writes the samples as a sound file of that kind; false when libsndfile cannot.
inline bool writeSound(const QString& path, SoundKind kind, int rate, int channels,
                       const Samples& samples)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = kind == SoundKind::Mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                         : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = samples.size() / (2 * channels);
    const sf_count_t written =
        sf_writef_short(file, reinterpret_cast<const short*>(samples.constData()), frames);
    return sf_close(file) == 0 && written == frames;
}

} // namespace testsupport

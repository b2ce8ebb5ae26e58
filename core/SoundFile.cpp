#include "core/SoundFile.h"

#include <QFile>

#include <sndfile.h>

namespace kestrova {

struct SoundFileReader::SndFile
{
    SNDFILE* handle = nullptr;
    ~SndFile()
    {
        if (handle)
            sf_close(handle);
    }
};

namespace {

// More would be no sound a person hears, and only a fault in the file.
constexpr int MostChannels = 8;

} // namespace

SoundFileReader::SoundFileReader(const QString& path)
{
    SF_INFO info{};
    auto file = std::make_unique<SndFile>();
    file->handle = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file->handle || info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0 ||
        info.channels > MostChannels)
        return;
    // MP3 decodes to floating point; a peak above full scale is cut off at full scale.
    sf_command(file->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    m_file = std::move(file);
    m_sampleRate = info.samplerate;
    m_channels = info.channels;
    m_frames = info.frames;
}

SoundFileReader::~SoundFileReader() = default;

QByteArray SoundFileReader::read(qint64 maxFrames)
{
    if (!m_file || maxFrames <= 0)
        return {};
    QByteArray samples(qsizetype(maxFrames) * bytesPerFrame(), Qt::Uninitialized);
    const sf_count_t got = sf_readf_short(m_file->handle, reinterpret_cast<short*>(samples.data()),
                                          sf_count_t(maxFrames));
    samples.truncate(got > 0 ? qsizetype(got) * bytesPerFrame() : 0);
    return samples;
}

} // namespace kestrova

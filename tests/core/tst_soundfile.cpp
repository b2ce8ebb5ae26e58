#include "core/SoundFile.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace kestrova;
using namespace testsupport;

Q_DECLARE_METATYPE(testsupport::SoundKind)

namespace {

// One channel of interleaved samples.
QList<qint16> channelOf(const Samples& samples, int channels, int channel)
{
    const auto* s = reinterpret_cast<const qint16*>(samples.constData());
    QList<qint16> out;
    for (qsizetype i = channel; i < samples.size() / 2; i += channels)
        out.append(s[i]);
    return out;
}

double rms(const QList<qint16>& samples)
{
    double sum = 0;
    for (qint16 s : samples)
        sum += double(s) * s;
    return samples.isEmpty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// How loud a tone of that frequency is in the samples (its amplitude, as a fraction of full
// scale), over their middle half, away from the coder's ramps at either end.
double toneIn(const QList<qint16>& samples, int rate, double hz)
{
    const qsizetype from = samples.size() / 4;
    const qsizetype to = 3 * samples.size() / 4;
    double re = 0;
    double im = 0;
    for (qsizetype i = from; i < to; ++i) {
        re += samples[i] * std::cos(2 * M_PI * hz * double(i) / rate);
        im += samples[i] * std::sin(2 * M_PI * hz * double(i) / rate);
    }
    return 2 * std::hypot(re, im) / double(to - from) / 32767;
}

} // namespace

class TestSoundFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEverySampleInSteps_data()
    {
        QTest::addColumn<SoundKind>("kind");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<double>("hz"); // the first channel's tone (toneHz); 0: a full-scale square
        QTest::addColumn<double>("amplitude");

        // The splash's own sound is a mono MP3 at 22,050 Hz.
        QTest::newRow("MP3, mono, 22,050 Hz")
            << SoundKind::Mp3 << 22050 << 1 << toneSamples(22050, 1, 11025, 440, 0.5) << 440.0
            << 0.5;
        QTest::newRow("MP3, stereo, 44,100 Hz, a tone of its own on each side")
            << SoundKind::Mp3 << 44100 << 2 << toneSamples(44100, 2, 22050, 660, 0.5) << 660.0
            << 0.5;
        QTest::newRow("MP3 at full scale: overshoot clipped, not wrapped round")
            << SoundKind::Mp3 << 44100 << 1 << squareSamples(44100, 1, 11025, 100) << 0.0 << 1.0;
        QTest::newRow("WAV, 16-bit stereo: the very samples")
            << SoundKind::Wav << 8000 << 2 << toneSamples(8000, 2, 4001, 300, 0.8) << 300.0 << 0.8;
    }

    void readsEverySampleInSteps()
    {
        QFETCH(SoundKind, kind);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(Samples, samples);
        QFETCH(double, hz);
        QFETCH(double, amplitude);
        QTemporaryDir dir;
        const QString path = dir.filePath(kind == SoundKind::Mp3 ? "sound.mp3" : "sound.wav");
        QVERIFY(writeSound(path, kind, rate, channels, samples));

        SoundFileReader reader(path);
        QVERIFY(reader.isOpen());
        QCOMPARE(reader.sampleRate(), rate);
        QCOMPARE(reader.channels(), channels);
        QCOMPARE(reader.bytesPerFrame(), 2 * channels);
        const qint64 frames = samples.size() / (2 * channels);
        QCOMPARE(reader.frames(), frames);

        // In steps that do not divide the sound, as a player asks for it.
        Samples decoded;
        for (QByteArray step = reader.read(1000); !step.isEmpty(); step = reader.read(1000)) {
            QVERIFY(step.size() <= 1000 * reader.bytesPerFrame());
            decoded += step;
        }
        QCOMPARE(decoded.size(), samples.size());
        QCOMPARE(reader.read(1000), QByteArray());

        if (kind == SoundKind::Wav) {
            QCOMPARE(decoded, samples);
            return;
        }
        if (hz == 0) {
            // Decoded MP3 swings a little past full scale; a sample that wrapped round shows
            // up as a loud one of the wrong sign.
            const QList<qint16> in = channelOf(samples, 1, 0);
            const QList<qint16> out = channelOf(decoded, 1, 0);
            int wrapped = 0;
            for (qsizetype i = 0; i < in.size(); ++i)
                wrapped += double(in[i]) * out[i] < -16000.0 * 32767;
            QCOMPARE(wrapped, 0);
            QVERIFY(rms(out) > 0.8 * 32767);
            return;
        }
        // Lossy, but each channel keeps its own tone, well above the other channel's. (The
        // encoder, as libsndfile drives it, writes a stereo tone at about half its level.)
        for (int c = 0; c < channels; ++c) {
            const QList<qint16> got = channelOf(decoded, channels, c);
            const double own = toneIn(got, rate, toneHz(hz, c));
            QVERIFY2(own > 0.4 * amplitude && own < 1.1 * amplitude,
                     qPrintable(QString::number(own)));
            for (int other = 0; other < channels; ++other) {
                const double leaked = toneIn(got, rate, toneHz(hz, other));
                QVERIFY2(other == c || leaked < own / 4, qPrintable(QString::number(leaked)));
            }
        }
    }

    void fileThatIsNoSoundDoesNotOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "<none>": no file at all

        QTest::newRow("missing") << QByteArray("<none>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Halo 2\r\nFable\r\n");
        QTest::newRow("a picture's header")
            << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f"
                                   "15c4890000000d4944415478da63f8ffff3f0005fe02fea7d6a4f1000000"
                                   "0049454e44ae426082");
        // The first 300 bytes of an MP3: its tag and less than one frame of sound.
        QTemporaryDir dir;
        const QString mp3 = dir.filePath("whole.mp3");
        writeSound(mp3, SoundKind::Mp3, 22050, 1, toneSamples(22050, 1, 11025, 440, 0.5));
        QTest::newRow("an MP3 cut short") << readBytes(mp3).left(300);
    }

    void fileThatIsNoSoundDoesNotOpen()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("xbox.mp3");
        if (bytes != "<none>")
            QVERIFY(writeBytes(path, bytes));

        SoundFileReader reader(path);
        QVERIFY(!reader.isOpen());
        QCOMPARE(reader.sampleRate(), 0);
        QCOMPARE(reader.channels(), 0);
        QCOMPARE(reader.frames(), qint64(0));
        QCOMPARE(reader.read(1000), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestSoundFile)
#include "tst_soundfile.moc"

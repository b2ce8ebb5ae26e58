/*
 * Tests the stored window size and maximised state: parsing them from bytes, writing them as text,
 * and keeping them in a file. fromText gives an empty optional for anything that is not a
 * well-formed block. Whatever toText makes from a result parses back to an equal value. write
 * returns an error text that is empty on success, and read gives nothing when the path cannot be
 * read as the file.
 */
#include "core/WindowSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace kestrova;

class TestWindowSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a file's text gives: a size and the maximised state, or nothing for a file that
    // is not one of ours or holds a size no window has.
    void fromText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximised");

        // Every accepted text opens with this heading line.
        const QByteArray head = "[Kestrova window]\n";
        QTest::newRow("normal") << head + "width=1600\nheight=1000\nmaximised=false\n"
                                << true << QSize(1600, 1000) << false;
        QTest::newRow("maximised") << head + "width=900\nheight=500\nmaximised=true\n"
                                   << true << QSize(900, 500) << true;
        // CR LF endings, blanks around keys and values, and a blank line are all accepted. With no
        // maximised line, the state reads as false.
        QTest::newRow("CR LF and blanks") << QByteArray("[Kestrova window]\r\n width = 1200 \r\n"
                                                        "height=700\r\n\r\n")
                                          << true << QSize(1200, 700) << false;
        // An unknown key after the size is skipped, not refused.
        QTest::newRow("a later key") << head + "width=1000\nheight=600\nzoom=2\n"
                                     << true << QSize(1000, 600) << false;
        QTest::newRow("empty") << QByteArray() << false << QSize() << false;
        QTest::newRow("no heading")
            << QByteArray("width=1600\nheight=1000\n") << false << QSize() << false;
        QTest::newRow("no height") << head + "width=1600\n" << false << QSize() << false;
        QTest::newRow("not a number") << head + "width=wide\nheight=1000\n"
                                      << false << QSize() << false;
        QTest::newRow("negative") << head + "width=-800\nheight=600\n" << false << QSize() << false;
        QTest::newRow("too small") << head + "width=10\nheight=600\n" << false << QSize() << false;
        // 99999999999 does not fit in an int, so the height is refused rather than cut down.
        QTest::newRow("too large") << head + "width=800\nheight=99999999999\n"
                                   << false << QSize() << false;
        QTest::newRow("bad state") << head + "width=800\nheight=600\nmaximised=maybe\n"
                                   << false << QSize() << false;
        // A text cut off in the middle of a key is refused; it is not read as a width alone.
        QTest::newRow("cut off") << head + "width=800\nhei" << false << QSize() << false;
        // The explicit length 20 keeps the leading zero byte plus the 3 leading bytes and the 17
        // of the heading. A heading that is not at the start is refused.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Kestrova window]", 20) << false
                                << QSize() << false;
    }

    void fromText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(QSize, size);
        QFETCH(bool, maximised);

        const std::optional<WindowSettings> read = WindowSettings::fromText(text);
        QCOMPARE(read.has_value(), valid);
        if (valid) {
            QCOMPARE(read->size, size);
            QCOMPARE(read->maximised, maximised);
            // What is written reads back the same.
            QCOMPARE(WindowSettings::fromText(read->toText()), read);
        }
    }

    // The file: written whole in a folder that is made when missing, read back; a missing
    // file or a folder in its place reads as nothing.
    void file()
    {
        QTemporaryDir dir;
        // The path lies two folders deep inside a fresh temporary folder, so neither folder exists
        // before write runs.
        const QString path = dir.filePath(QStringLiteral("config/Kestrova/window.conf"));
        // Reading before anything is written gives nothing.
        QVERIFY(!WindowSettings::read(path));

        const WindowSettings kept{QSize(1700, 950), true};
        // An empty error text means the write succeeded.
        QCOMPARE(kept.write(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("[Kestrova window]\nwidth=1700\nheight=950\nmaximised=true\n"));
        QCOMPARE(WindowSettings::read(path), std::optional<WindowSettings>(kept));
        // No temporary file stays beside it.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("window.conf")});

        // A folder is made at a file's path. Reading it gives nothing, and writing fails with an
        // error text while the folder stays in place.
        const QString folder = dir.filePath(QStringLiteral("folder.conf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!WindowSettings::read(folder));
        const WindowSettings other{QSize(900, 500), false};
        QVERIFY(!other.write(folder).isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"

/*
 * Tests the list-file reader and writer and the textcodec helpers beneath them. A file is read as
 * UTF-8 when its bytes are valid UTF-8, with or without BOM, and as Windows-1252 otherwise. Lines
 * end at CR LF or a lone CR, never at a lone LF. Writing picks Windows-1252 when every character
 * fits and the bytes would not read back as UTF-8, and UTF-8 with BOM otherwise, so unedited bytes
 * come back unchanged. Further slots cover the view text (every line end one LF) and its piecewise
 * form, whole-file comparison, and failures on missing files, folders, size limits and non-regular
 * files, which must leave the old file and no temporary behind.
 */
#include "core/TextCodec.h"
#include "core/TextFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrova;
using testsupport::readBytes;

namespace {

// A failed QVERIFY or QCOMPARE here is recorded but returns only from this helper, so the calling
// test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of ending the
    // process, which failedWriteKeepsOldFile needs.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    // Each row gives the bytes on disk, the lines ReadLines must return, and the bytes WriteLines
    // must write for those lines.
    void readAndWriteBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("written");

        const QString bullet = QStringLiteral("\u2022");
        QTest::newRow("empty file") << QByteArray() << QStringList() << QByteArray();
        // A lone CR LF is one empty line, not zero lines.
        QTest::newRow("only CR LF")
            << QByteArray("\r\n") << QStringList{QString()} << QByteArray("\r\n");
        QTest::newRow("two lines")
            << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
        // The writer ends every line with CR LF, so a last line without one gains it.
        QTest::newRow("last line without end")
            << QByteArray("a\r\nb") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone CR ends a line")
            << QByteArray("a\rb\r\n") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
        // A lone LF does not end a line; it stays inside the line's text and is written back as it
        // was.
        QTest::newRow("lone LF stays in the line")
            << QByteArray("a\nb\r\n") << QStringList{"a\nb"} << QByteArray("a\nb\r\n");
        // In "d\r\r\n" the first CR ends the line "c\nd" and the CR LF then ends an empty line, so
        // both come back as CR LF.
        QTest::newRow("mixed line ends")
            << QByteArray("a\r\nb\rc\nd\r\r\n") << QStringList{"a", "b", "c\nd", ""}
            << QByteArray("a\r\nb\r\nc\nd\r\n\r\n");
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"}
                                          << QByteArray("\r\n\r\nx\r\n");
        QTest::newRow("bullet is 0x95") << QByteArray("\x95 Halo 2 | November 9, 2004\r\n")
                                        << QStringList{bullet + " Halo 2 | November 9, 2004"}
                                        << QByteArray("\x95 Halo 2 | November 9, 2004\r\n");
        // Bytes with no Windows-1252 character are read as the control characters of the same
        // value and written back as the same bytes.
        QTest::newRow("undefined Windows-1252 bytes survive")
            << QByteArray("\x81\x8D\x8F\x90\x9D\r\n")
            << QStringList{QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) +
                           QChar(0x9D)}
            << QByteArray("\x81\x8D\x8F\x90\x9D\r\n");
        QTest::newRow("every high byte survives")
            << QByteArray("\x80\x9F\xA0\xE9\xFF\r\n")
            << QStringList{QStringLiteral("\u20AC\u0178\u00A0\u00E9\u00FF")}
            << QByteArray("\x80\x9F\xA0\xE9\xFF\r\n");
        QTest::newRow("NUL bytes")
            << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromUtf16(u"a\0b", 3)}
            << QByteArray("a\0b\r\n", 5);
        // After reading, every character fits Windows-1252, so the writer drops the BOM and writes
        // the bullet as 0x95.
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBF\xE2\x80\xA2 Halo\r\n") << QStringList{bullet + " Halo"}
            << QByteArray("\x95 Halo\r\n");
        QTest::newRow("UTF-8 without BOM")
            << QByteArray("caf\xC3\xA9\r\n") << QStringList{QStringLiteral("caf\u00E9")}
            << QByteArray("caf\xE9\r\n");
        // 0xE9 followed by a space is no valid UTF-8 sequence, so the whole file falls back to
        // Windows-1252, and 0xC3 becomes U+00C3.
        QTest::newRow("invalid UTF-8 is Windows-1252")
            << QByteArray("caf\xE9 \xC3\r\n") << QStringList{QStringLiteral("caf\u00E9 \u00C3")}
            << QByteArray("caf\xE9 \xC3\r\n");
        // These two characters fit Windows-1252, but written that way they would be C3 A9, which
        // reads back as UTF-8; so the writer keeps UTF-8 with BOM.
        QTest::newRow("Windows-1252 bytes that would read as UTF-8")
            << QByteArray("\xEF\xBB\xBF\xC3\x83\xC2\xA9tude\r\n")
            << QStringList{QStringLiteral("\u00C3\u00A9tude")}
            << QByteArray("\xEF\xBB\xBF\xC3\x83\xC2\xA9tude\r\n");
        // Cyrillic has no Windows-1252 bytes, so the file stays UTF-8 with BOM.
        QTest::newRow("text beyond Windows-1252 as UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBF\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xE2\x80\xA2\r\n")
            << QStringList{QStringLiteral("\u0418\u0433\u0440\u0430 \u2022")}
            << QByteArray("\xEF\xBB\xBF\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xE2\x80\xA2\r\n");
        // Long lines: the writer narrows runs of plain characters a block at a time.
        const QByteArray run(40, 'x');
        // Each high byte sits after a 40-byte run, so the block-at-a-time path meets a non-ASCII
        // character at a run's end.
        QTest::newRow("high bytes between long runs")
            << run + "\xE9" + run + "\x81" + run + "\x95\r\n"
            << QStringList{QString::fromLatin1(run) + QChar(0xE9) + QString::fromLatin1(run) +
                           QChar(0x81) + QString::fromLatin1(run) + QChar(0x2022)}
            << run + "\xE9" + run + "\x81" + run + "\x95\r\n";
        QTest::newRow("text beyond Windows-1252 after a long run")
            << "\xEF\xBB\xBF" + run + "\xD0\x96\r\n"
            << QStringList{QString::fromLatin1(run) + QChar(0x416)}
            << "\xEF\xBB\xBF" + run + "\xD0\x96\r\n";
    }

    void readAndWriteBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, written);

        QTemporaryDir dir;
        const QString in = dir.filePath("in.txt");
        const QString out = dir.filePath("out.txt");
        writeBytes(in, bytes);

        const LinesResult read = ReadLines(in);
        QVERIFY(read.status.ok());
        QCOMPARE(read.lines, lines);

        QVERIFY(WriteLines(out, read.lines).ok());
        QCOMPARE(readBytes(out), written);

        // The whole-text read keeps the line ends as they were.
        const TextResult whole = ReadWholeText(in);
        QVERIFY(whole.status.ok());
        // Splitting the whole text gives the same lines as ReadLines, which shows the whole text
        // still carries its CR LF and lone CR line ends.
        QCOMPARE(textcodec::splitLines(whole.text), lines);
    }

    // What the user did not edit keeps its bytes, whichever way the file is saved: from
    // the list (an add) or from the whole text (Save Changes, accessories).
    // What a view shows of a file's text: every line end one LF, nothing else touched.
    // Every character the code page holds is written as the byte that reads back as it, at
    // any place among ASCII text (which is written four characters at a time), and nothing
    // else is written at all.
    // Each byte reads as the same character wherever it stands among ASCII text (which is
    // read eight bytes at a time), and the code page's own characters are where they belong.
    void decodesEachByteWherever()
    {
        QCOMPARE(textcodec::decodeWindows1252("\x80\x81\x95\x9F\xA0\xE9"),
                 QStringLiteral("\u20AC\u0081\u2022\u0178\u00A0\u00E9"));
        const QByteArray around = "abcdefghijklmnopqr";
        // For every byte value, inserted at each of the 19 positions in an 18-byte ASCII string,
        // the result must be that string with the byte's lone one-character decoding at the same
        // place.
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            const QString alone = textcodec::decodeWindows1252(one);
            QCOMPARE(alone.size(), 1);
            for (int at = 0; at <= around.size(); ++at) {
                QByteArray bytes = around;
                bytes.insert(at, one);
                QString expected = QString::fromLatin1(around);
                expected.insert(at, alone);
                QCOMPARE(textcodec::decodeWindows1252(bytes), expected);
            }
        }
        // An empty input decodes to an empty, not a null, QString.
        QVERIFY(!textcodec::decodeWindows1252(QByteArrayView()).isNull());
    }

    void encodesWhatReadsBack()
    {
        // Decoding all 256 bytes and inverting the result gives the one byte each decodable
        // character must be written as.
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = textcodec::decodeWindows1252(all);
        QHash<char16_t, char> byteOf;
        for (int b = 0; b < 256; ++b)
            byteOf.insert(decoded[b].unicode(), char(b));
        const QString around = QStringLiteral("abcdefghi");
        // For every code unit below 0x2200, encoding must succeed exactly when the table holds it,
        // and must then give that table byte at the same place among the ASCII.
        for (char32_t c = 0; c < 0x2200; ++c) {
            for (int at = 0; at <= 5; ++at) {
                QString text = around;
                text.insert(at, QChar(char16_t(c)));
                QByteArray out;
                // The output bytes are compared only when every character fits.
                const bool fits = textcodec::encodeWindows1252(text, out);
                QCOMPARE(fits, byteOf.contains(char16_t(c)));
                if (fits) {
                    QByteArray expected = around.toLatin1();
                    expected.insert(at, byteOf.value(char16_t(c)));
                    QCOMPARE(out, expected);
                }
            }
        }
    }

    // The view's text split as the file written from it would be read back.
    void viewLinesAsWrittenAndReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << "a";
        QTest::newRow("final line end") << "a\nb\n";
        QTest::newRow("only a line end") << "\n";
        QTest::newRow("empty lines") << "\n\na\n\n";
        QTest::newRow("CR in the view") << "a\rb\r\nc\r";
        // U+2028 is no line end for the view; only LF is.
        QTest::newRow("past ASCII") << QStringLiteral("\u2022 Pok\u00e9\n\u2028x");
    }

    void viewLinesAsWrittenAndReadBack()
    {
        QFETCH(QString, text);
        QString written = text;
        // Writing a view turns each LF into CR LF, so splitViewLines must agree with splitLines on
        // that written form; "a\rb\r\nc\r" is written as "a\rb\r\r\nc\r".
        written.replace(u'\n', QStringLiteral("\r\n"));
        QCOMPARE(textcodec::splitViewLines(text), textcodec::splitLines(written));
    }

    void viewText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no line end") << "Halo 2 | x"
                                     << "Halo 2 | x";
        QTest::newRow("CR LF") << "a\r\nb\r\n"
                               << "a\nb\n";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\nb";
        QTest::newRow("lone LF") << "a\nb"
                                 << "a\nb";
        // A CR followed by CR LF is two line ends, so two LFs are shown.
        QTest::newRow("CR before CR LF") << "a\r\r\nb"
                                         << "a\n\nb";
        QTest::newRow("CR at the end") << "x\r"
                                       << "x\n";
        // CR LF, CR LF, LF and CR are four line ends and become four LFs.
        QTest::newRow("only line ends") << "\r\n\r\n\n\r"
                                        << "\n\n\n\n";
        QTest::newRow("past ASCII") << QStringLiteral("\u2022 Pok\u00e9\r\n\u00c6\r")
                                    << QStringLiteral("\u2022 Pok\u00e9\n\u00c6\n");
    }

    void viewText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(textcodec::toViewText(text), shown);
    }

    // A file's view text handed over in pieces is the same text: whatever the encoding, the
    // pieces cut at line ends only (never between CR and LF, nor inside a character).
    void viewTextInPieces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252") << QByteArray("\x95 Caf\xE9 | May\r\n\x95 B\r\nc");
        QTest::newRow("lone CR and lone LF") << QByteArray("a\rb\nc\r\n\r\rd\n");
        QTest::newRow("UTF-8") << QByteArray("\xD0\x98\xE2\x80\xA2 x\r\n\xC3\xA9\r\nyz\r\n");
        QTest::newRow("UTF-8 with a BOM, a mark inside") << QByteArray("\xEF\xBB\xBF"
                                                                       "a\r\n\xEF\xBB\xBF"
                                                                       "b\r\n\xE2\x80\xA2\r\n");
        QTest::newRow("BOM, bytes that are not UTF-8")
            << QByteArray("\xEF\xBB\xBF\x43\x61\x66\xE9\r\n\xE2\x80\r\nok\r\n");
        // A 100-byte line is longer than every piece size tried, so its piece grows to the next
        // line end instead of being cut inside it.
        QTest::newRow("one long line") << QByteArray(100, 'x') + "\r\n";
        QTest::newRow("empty") << QByteArray();
    }

    void viewTextInPieces()
    {
        QFETCH(QByteArray, bytes);
        const QString whole = textcodec::toViewText(textcodec::decode(bytes));
        // The third argument is the piece size. Sizes as small as 1 give a chance to cut at nearly
        // every byte, so a cut inside CR LF or inside a UTF-8 sequence would show up.
        for (qsizetype size : {1, 2, 3, 5, 64}) {
            QStringList pieces;
            textcodec::forEachViewPiece(
                bytes, [&pieces](QString&& piece) { pieces << piece; }, size);
            QCOMPARE(pieces.join(QString()), whole);
            // Only the last piece may lack a final LF.
            for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
                QVERIFY2(pieces[i].endsWith(u'\n'), qPrintable(pieces[i]));
        }
    }

    // Whether a file holds given bytes, found without reading it whole: any difference, in
    // size or in a byte far in, says no; a missing or unreadable file says why.
    void fileHoldsBytesComparesEveryByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        // 9 << 20 is 9,437,184 bytes, and the one differing byte sits three bytes from the end.
        QByteArray bytes(9 << 20, 'a');
        bytes[(9 << 20) - 3] = 'b';
        writeBytes(path, bytes);
        QVERIFY(fileHoldsBytes(path, bytes).same);
        QVERIFY(fileHoldsBytes(path, bytes).status.ok());
        QByteArray other = bytes;
        other[(9 << 20) - 3] = 'c';
        QVERIFY(!fileHoldsBytes(path, other).same);
        // Files one byte shorter and one byte longer must both differ on size alone.
        QVERIFY(!fileHoldsBytes(path, bytes.left(bytes.size() - 1)).same);
        QVERIFY(!fileHoldsBytes(path, QByteArray(bytes + 'x')).same);
        // A missing file is reported as missing even when the expected bytes are empty.
        QVERIFY(fileHoldsBytes(dir.filePath(QStringLiteral("none.txt")), {}).status.isMissing());
        // A directory in the file's place is a failure, not a missing file.
        QCOMPARE(fileHoldsBytes(dir.path(), {}).status.kind, FileResult::Kind::Failed);
    }

    void untouchedBytesSurviveLoadAndSave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252") << QByteArray("\x95 Caf\xE9 | May 1, 2005\r\n");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF\xD0\x98\xE2\x80\xA2\r\n");
        QTest::newRow("BOM, then a byte that is not UTF-8")
            << QByteArray("\xEF\xBB\xBF\x43\x61\x66\xE9\r\n");
        QTest::newRow("BOM, a cut sequence before the line end")
            << QByteArray("\xEF\xBB\xBF\xD0\x98 \xE2\x80\r\nb\r\n");
        QTest::newRow("BOM, lone continuation and bytes never in UTF-8")
            << QByteArray("\xEF\xBB\xBF\x80\xBF\xC0\xC1\xF5\xFF\r\n");
        QTest::newRow("BOM, encoded surrogate and overlong")
            << QByteArray("\xEF\xBB\xBF\xED\xA0\x80\xE0\x80\xAF\r\n");
        QTest::newRow("BOM, four-byte character next to a bad byte")
            << QByteArray("\xEF\xBB\xBF\xF0\x9F\x8E\xAE\x80\xF0\x9F\x8E\xAE\r\n");
        QTest::newRow("BOM, U+FEFF right after it") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n");
        QTest::newRow("BOM, U+FEFF twice after it")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\xD0\x98\r\n");
        QTest::newRow("BOM, U+FEFF after a bad byte")
            << QByteArray("\xEF\xBB\xBF\xE9\xEF\xBB\xBFx\r\n");
    }

    // Both save paths, the list and the whole text, are tried on the same file in place, and each
    // must leave its bytes exactly as they were.
    void untouchedBytesSurviveLoadAndSave()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("XBOX.txt");
        writeBytes(path, bytes);

        const LinesResult lines = ReadLines(path);
        QVERIFY(lines.status.ok());
        QVERIFY(WriteLines(path, lines.lines).ok());
        QCOMPARE(readBytes(path), bytes);

        const TextResult whole = ReadWholeText(path);
        QVERIFY(whole.status.ok());
        QVERIFY(WriteWholeText(path, whole.text).ok());
        QCOMPARE(readBytes(path), bytes);
    }

    // A bad byte is shown as one character of its own, not as text it is not; what the user
    // types beside it is saved as UTF-8 and the byte stays as it was.
    void editBesideUndecodableByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("XBOXstuff.txt");
        // The file holds a BOM, "Caf" and 0xE9, which is no valid UTF-8, with no line end.
        writeBytes(path, "\xEF\xBB\xBF\x43\x61\x66\xE9");
        const TextResult read = ReadWholeText(path);
        // "Caf" plus one character standing for the 0xE9 byte makes 4.
        QCOMPARE(read.text.size(), 4);
        QVERIFY(read.text.startsWith("Caf"));
        QVERIFY(read.text[3] != QChar(QChar::ReplacementCharacter));
        QVERIFY(WriteWholeText(path, read.text + QStringLiteral(" \u00E9")).ok());
        // The typed é is written as C3 A9, while the original 0xE9 stays one raw byte after the
        // BOM.
        QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF\x43\x61\x66\xE9 \xC3\xA9"));
    }

    void writeWholeTextKeepsTextAsIs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("stuff.txt");
        writeBytes(path, "old");
        QVERIFY(WriteWholeText(path, QStringLiteral("a\r\nb\n\u2022")).ok());
        // The mixed line ends are written as given, and the bullet becomes 0x95 with no BOM
        // because every character fits Windows-1252.
        QCOMPARE(readBytes(path), QByteArray("a\r\nb\n\x95"));
    }

    void writeWholeTextDoesNotCreate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("absent.txt");
        // WriteWholeText only replaces an existing file; a missing one is reported by name and not
        // created.
        const FileResult r = WriteWholeText(path, "x");
        QVERIFY(r.isMissing());
        QVERIFY(r.message.contains("absent.txt"));
        QVERIFY(!QFile::exists(path));
    }

    void largeFilesAreReadWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.txt");
        // A 1 MiB line comes first, followed by fixed-length lines until the file reaches at least
        // 10 MiB.
        const QByteArray longLine(1024 * 1024, 'x');
        QByteArray bytes = longLine + "\r\n";
        const QByteArray line("\x95 Some Game Title Of Fair Length | November 9, 2004\r\n");
        while (bytes.size() < 10 * 1024 * 1024)
            bytes += line;
        writeBytes(path, bytes);

        const LinesResult read = ReadLines(path);
        QVERIFY(read.status.ok());
        QCOMPARE(read.lines.first().size(), longLine.size());
        // Whole lines are appended, so the division is exact: one long line plus the bytes after
        // it and its CR LF, divided by the fixed line length.
        QCOMPARE(read.lines.size(), 1 + (bytes.size() - longLine.size() - 2) / line.size());
        QVERIFY(WriteLines(path, read.lines).ok());
        QCOMPARE(readBytes(path), bytes);
        // Every byte here is ASCII or 0x95, each read as one character, and the CR LFs are kept,
        // so the text length equals the byte count.
        QCOMPARE(ReadWholeText(path).text.size(), bytes.size());
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder in the way") << "folder";
        QTest::newRow("missing folder") << "missing-folder";
        QTest::newRow("file-size limit") << "size-limit";
        QTest::newRow("file-size limit, small write") << "size-limit-small";
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QString path = dir.filePath("XBOX.txt");
        const QByteArray old("\x95 Old | January 1, 2001\r\n");
        writeBytes(path, old);

        QStringList lines;
        // 2000 lines are far past the 4096-byte limit, so the write must fail partway.
        for (int i = 0; i < 2000; ++i)
            lines << QStringLiteral("\u2022 Game %1 | May 1, 2005").arg(i);

        FileResult r;
        if (how == "folder") {
            path = dir.filePath("folder.txt");
            // A folder that carries the target's name cannot be replaced by the file.
            QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
            r = WriteLines(path, lines);
            QVERIFY(QFileInfo(path).isDir());
        } else if (how == "missing-folder") {
            path = dir.filePath("nowhere/XBOX.txt");
            r = WriteLines(path, lines);
            QVERIFY(!QFile::exists(path));
        } else {
            if (how == "size-limit-small")
                lines = lines.mid(0, 20); // stays inside the save file's buffer
            // The old limit is saved and put back right after the write, so the readBytes and
            // later tests are not held to it.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit small = saved;
            // With 20 lines and a 100-byte limit, the write is still refused even though it fits
            // the buffer.
            small.rlim_cur = how == "size-limit-small" ? 100 : 4096;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            r = WriteLines(path, lines);
            setrlimit(RLIMIT_FSIZE, &saved);
            // The old contents must survive the failure, so the writer may not cut the target
            // short in place.
            QCOMPARE(readBytes(path), old);
        }
        QVERIFY(!r.ok());
        QVERIFY2(r.message.contains(QFileInfo(path).fileName()), qPrintable(r.message));
        QVERIFY(r.message.startsWith("Could not save"));
        // No temporary file left behind.
        QVERIFY(QDir(dir.path()).entryList({"*.txt.*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void readFailures()
    {
        QTemporaryDir dir;
        const LinesResult missing = ReadLines(dir.filePath("none.txt"));
        QVERIFY(missing.status.isMissing());
        QVERIFY(missing.lines.isEmpty());

        // A folder named like the list file fails to read, with its name in the message.
        QVERIFY(QDir(dir.path()).mkdir("XBOX.txt"));
        const LinesResult folder = ReadLines(dir.filePath("XBOX.txt"));
        QCOMPARE(folder.status.kind, FileResult::Kind::Failed);
        QVERIFY(folder.status.message.contains("XBOX.txt"));
    }

    // A pipe or a device in a list file's place is reported at once and never replaced.
    void nonRegularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
    }

    void nonRegularFilesAreRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("XBOX.txt");
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/null", path));
        // The pipe must still exist as a non-regular file, and the link must still point at
        // /dev/null.
        const auto unchanged = [&] {
            return kind == "pipe" ? QFileInfo(path).isFile() == false && QFileInfo::exists(path)
                                  : QFileInfo(path).symLinkTarget() == "/dev/null";
        };

        // The reads run on another thread because opening a FIFO for reading blocks until a writer
        // opens it.
        auto reading = std::async(std::launch::async, [&] {
            return std::pair(ReadLines(path).status, ReadWholeText(path).status);
        });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Give each blocked read its end of file so that the test can end.
            do {
                // Opening the write end without blocking lets a blocked reader go on and then see
                // end of file once it is closed; while no reader is waiting the open fails, hence
                // the fd check.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            } while (reading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
            // The reads are unblocked before failing, because the future's destructor waits for
            // the thread to finish.
            QFAIL("reading a pipe waited for a writer");
        }
        const auto [lines, whole] = reading.get();
        for (const FileResult& r : {lines, whole}) {
            QCOMPARE(r.kind, FileResult::Kind::Failed);
            QVERIFY2(r.message.startsWith("Could not read") && r.message.contains("XBOX.txt"),
                     qPrintable(r.message));
        }

        // Writing either way, or copying from the path, must fail and name the file.
        for (const FileResult& r :
             {WriteLines(path, {"x"}), WriteWholeText(path, "x"), CopyFile(path, path + "2")}) {
            QVERIFY(!r.ok());
            QVERIFY2(r.message.contains("XBOX.txt"), qPrintable(r.message));
        }
        writeBytes(dir.filePath("a.txt"), "a\r\n");
        // Copying a regular file onto the path must also fail and leave the pipe or the link as it
        // was, with no copy named path + "2".
        QVERIFY(!CopyFile(dir.filePath("a.txt"), path).ok());
        QVERIFY(unchanged());
        QVERIFY(!QFile::exists(path + "2"));
    }

    void copyAndDelete()
    {
        QTemporaryDir dir;
        // The bytes include 0x81, a lone CR and a lone LF, which a byte-for-byte copy keeps
        // unchanged.
        const QByteArray bytes("\x81\x95\r\nx\ry\n", 8);
        writeBytes(dir.filePath("a.txt"), bytes);
        QVERIFY(CopyFile(dir.filePath("a.txt"), dir.filePath("b.txt")).ok());
        QCOMPARE(readBytes(dir.filePath("b.txt")), bytes);
        QVERIFY(DeleteFile(dir.filePath("a.txt")).ok());
        QVERIFY(!QFile::exists(dir.filePath("a.txt")));
        // Deleting a file that is already gone still counts as success.
        QVERIFY(DeleteFile(dir.filePath("a.txt")).ok());
        // A copy from a missing source is reported as missing and leaves the existing
        // destination's bytes untouched.
        QVERIFY(CopyFile(dir.filePath("a.txt"), dir.filePath("b.txt")).isMissing());
        QCOMPARE(readBytes(dir.filePath("b.txt")), bytes);
    }
};

// The tests need no GUI, only a QCoreApplication.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

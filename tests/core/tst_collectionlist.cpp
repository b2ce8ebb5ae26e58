/*
 * Checks that CollectionList, a list of entry strings kept in the order an EntryCollator gives,
 * places every line the same way whichever route fills it: insert one at a time, assign, insertAll
 * or assignFileBytes. Most tests build the same entries by two routes and compare the entries and
 * the encoded file bytes, and they check both against a case-insensitive QCollator with a stable
 * sort as the reference. The file tests drive LoadCollectionList and WriteCollectionFile inside a
 * temporary data folder. initTestCase must run before them so that the folder exists.
 */
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "core/EntryCollator.h"
#include "core/TextCodec.h"
#include "tests/support/TestSupport.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace testsupport;

namespace {

// US English collation; the expected orders below are written for its rules.
const QLocale English(QLocale::English, QLocale::UnitedStates);

} // namespace

// m_home lives as long as the test object, so the data folder made under it stays for every test
// and QTemporaryDir removes it when the object is destroyed.
class TestCollectionList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // The variable is set before DataFolder() is first asked for, so the folder it returns is
        // the one created on the next line, and the file tests below write there.
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        // mkpath also succeeds when the folder already exists, so a second run does not fail here.
        QVERIFY(QDir().mkpath(DataFolder()));
    }

    // Each row gives lines in arrival order and the order the list must end in.
    void order_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("sorted");

        QTest::newRow("case-insensitive")
            << QStringList{"B", "a", "C"} << QStringList{"a", "B", "C"};
        // Lines that differ only in case compare equal, and ties keep the order they arrived in:
        // the three spellings stay as they came, and "Zoo" goes after them.
        QTest::newRow("equal in case keep arrival order (1)")
            << QStringList{"halo", "Zoo", "Halo", "HALO"}
            << QStringList{"halo", "Halo", "HALO", "Zoo"};
        QTest::newRow("equal in case keep arrival order (2)")
            << QStringList{"HALO", "halo"} << QStringList{"HALO", "halo"};
        // The empty string sorts before everything else, and equal lines are all kept rather than
        // merged.
        QTest::newRow("empty first, duplicates stay")
            << QStringList{"x", "", "x", ""} << QStringList{"", "", "x", "x"};
        // Punctuation sorts before digits and digits before letters, so "#" comes first, then
        // "187". After the shared "Halo", " |" sorts before " 2" because '|' is punctuation.
        // Between the two "halo 2" lines, "note" sorts before "November" because 't' sorts before
        // 'v', whatever the case.
        QTest::newRow("catalogue entries")
            << QStringList{"\u2022 Halo 2 | November 9, 2004", "\u2022 Halo | November 15, 2001",
                           "\u2022 187: Ride or Die | September 1, 2005",
                           "\u2022 #IDARB | February 1, 2015", "\u2022 halo 2 | note"}
            << QStringList{"\u2022 #IDARB | February 1, 2015",
                           "\u2022 187: Ride or Die | September 1, 2005",
                           "\u2022 Halo | November 15, 2001", "\u2022 halo 2 | note",
                           "\u2022 Halo 2 | November 9, 2004"};
        // The leading bullet counts as punctuation and is not ignored, so every bulleted line goes
        // before "Banjo", even one that continues with 'Z'.
        QTest::newRow("bullet is punctuation, before letters")
            << QStringList{"\u2022 Zathura | October 25, 2005", "Banjo", "\u2022 Amped"}
            << QStringList{"\u2022 Amped", "\u2022 Zathura | October 25, 2005", "Banjo"};
        QTest::newRow("accents and other scripts")
            << QStringList{"\u00C9clair", "Eclair", "Zebra", "\u0418\u0433\u0440\u0430", "eclair"}
            << QStringList{"Eclair", "eclair", "\u00C9clair", "Zebra", "\u0418\u0433\u0440\u0430"};
    }

    // The same expectations must hold for one-by-one insertion, for assign, and for a collator
    // built on the C locale.
    void order()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, sorted);

        EntryCollator collator(English);
        CollectionList inserted(collator);
        for (const QString& s : input)
            inserted.insert(s);
        QCOMPARE(inserted.entries(), sorted);

        CollectionList assigned(collator);
        assigned.assign(input);
        QCOMPARE(assigned.entries(), sorted);

        // The C locale must not fall back to code-point order.
        EntryCollator cCollator(QLocale::c());
        CollectionList c(cCollator);
        c.assign(input);
        QCOMPARE(c.entries(), sorted);
    }

    // The fast comparison must agree with the platform collator on every pair.
    void fastPathAgreesWithCollator()
    {
        EntryCollator collator(English);
        QCollator reference(English);
        reference.setCaseSensitivity(Qt::CaseInsensitive);

        // The alphabet mixes ASCII punctuation, digits, letters in both cases, TAB, CR, control
        // characters and the bullet, which are the characters where a shortcut comparison is most
        // likely to part from the collator.
        const QString alphabet = QStringLiteral(
            " !\"#$%&'()*+,-./0123456789:;<=>?@ABCXYZ[\\]^_`abcxyz{|}~\t\u2022\x01\x7F\r");
        // A fixed seed makes every run draw the same 20000 pairs, so a failure can be repeated.
        QRandomGenerator gen(20261213);
        std::string key;
        for (int i = 0; i < 20000; ++i) {
            QString a, b;
            const int la = gen.bounded(6), lb = gen.bounded(6);
            for (int k = 0; k < la; ++k)
                a += alphabet[gen.bounded(int(alphabet.size()))];
            // b starts with a random prefix of a, which may be empty or all of it. Many pairs
            // therefore share a beginning and differ late, or one is a prefix of the other.
            b = a.left(gen.bounded(la + 1));
            for (int k = 0; k < lb; ++k)
                b += alphabet[gen.bounded(int(alphabet.size()))];
            // Every generated string from this alphabet must be accepted by fastKey; key is passed
            // in as a buffer that is reused across calls.
            QVERIFY(collator.fastKey(a, key));
            const int want = reference.compare(a, b);
            const int got = collator.compare(a, b);
            // Only the sign of each result is compared, because the two comparisons may return
            // different magnitudes.
            if ((want < 0) != (got < 0) || (want == 0) != (got == 0))
                QFAIL(qPrintable(QStringLiteral("'%1' vs '%2': collator %3, fast %4")
                                     .arg(a, b)
                                     .arg(want)
                                     .arg(got)));
        }
    }

    // parts are glued together at random into lines; maxParts is an exclusive bound, so a line has
    // from 0 up to maxParts - 1 parts.
    void bulkLoadMatchesInsertion_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("maxParts");

        // Lines that share long beginnings and differ only far in.
        QTest::newRow("shared beginnings")
            << QStringList{"\u2022 Halo", "\u2022 halo",     " | Disc Only", "\t",
                           "3",           " Combat Evolved", "\x01",         ":",
                           " ",           "\u00E9",          "ODST"}
            << 9;
        // Lines that differ early, at every place of the sorted head.
        QStringList letters;
        // Each letter comes in both cases, so lines differ in case early on as well as in letters.
        for (char c = 'a'; c <= 'z'; ++c)
            letters << QString(QChar(c)) << QString(QChar(c)).toUpper();
        letters << " "
                << "-"
                << "'"
                << "0"
                << "9"
                << "\u2022 "
                << "\u00FC";
        QTest::newRow("varied") << letters << 30;
    }

    // The bulk load must place every line exactly where one-by-one insertion would.
    void bulkLoadMatchesInsertion()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, maxParts);
        EntryCollator collator(English);
        QCollator reference(English);
        reference.setCaseSensitivity(Qt::CaseInsensitive);
        QRandomGenerator gen(99);
        QStringList lines;
        // 3000 lines, some of them empty (zero parts) and many repeated, so ties and duplicates
        // are common.
        for (int i = 0; i < 3000; ++i) {
            QString line;
            for (int k = 0, n = gen.bounded(maxParts); k < n; ++k)
                line += parts[gen.bounded(int(parts.size()))];
            lines << line;
        }
        CollectionList bulk(collator);
        bulk.assign(lines);
        CollectionList oneByOne(collator);
        for (const QString& line : lines)
            oneByOne.insert(line);
        QCOMPARE(bulk.entries(), oneByOne.entries());

        QStringList expected = lines;
        // A stable sort keeps equal lines in input order, which is the order one-by-one insertion
        // gives to ties.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
            return reference.compare(a, b) < 0;
        });
        QCOMPARE(bulk.entries(), expected);

        // Already in order: the same again.
        CollectionList again(collator);
        again.assign(bulk.entries());
        QCOMPARE(again.entries(), expected);
        // Read from a file: taken as it is when in order, sorted when not.
        CollectionList inOrder(collator);
        // Bytes the list wrote are already in order, and reading them back must give the same
        // entries.
        inOrder.assignFileBytes(bulk.fileBytes());
        QCOMPARE(inOrder.entries(), expected);
        CollectionList unordered(collator);
        // encodeLines of the unsorted lines gives a file out of order, which must be sorted on
        // reading.
        unordered.assignFileBytes(textcodec::encodeLines(lines));
        QCOMPARE(unordered.entries(), expected);

        // In order with lines put after it, as an import does: each line lands where
        // inserting it would place it, copies after their equals.
        const QStringList added = lines.mid(0, 700);
        CollectionList merged(collator);
        // A sorted block of 3000 followed by an unsorted tail of 700 copies, in the form an import
        // produces.
        merged.assign(bulk.entries() + added);
        for (const QString& line : added)
            oneByOne.insert(line);
        QCOMPARE(merged.entries(), oneByOne.entries());

        // The same lines put in at once, into the list and into an empty one.
        CollectionList atOnce = bulk;
        atOnce.insertAll(QStringList(added));
        QCOMPARE(atOnce.entries(), oneByOne.entries());
        // The bytes are compared as well as the entries, which catches a list that keeps its
        // entries right but its encoded form stale.
        QCOMPARE(atOnce.fileBytes(), oneByOne.fileBytes());
        CollectionList fromEmpty(collator);
        fromEmpty.insertAll(QStringList(lines));
        QCOMPARE(fromEmpty.entries(), expected);
    }

    // A list file read into the list gives the entries the lines are, whatever form it has:
    // a file Kestrova wrote is taken as it is, any other is read line by line and sorted.
    void fileBytesReadBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row is raw bytes for a list file; its expected entries come from decoding and
        // splitting the same bytes, so no row spells out its result.
        QTest::newRow("written by Kestrova") << QByteArray("\x95 A\r\n\x95 b\r\nc\r\n");
        QTest::newRow("equal in case, in order") << QByteArray("halo\r\nHALO\r\nHalo\r\n");
        QTest::newRow("out of order") << QByteArray("b\r\na\r\n\x95 c\r\n");
        // A CR without an LF also ends a line; a lone LF does not, as the row below shows.
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r\n");
        QTest::newRow("last line without CR LF") << QByteArray("a\r\nb");
        QTest::newRow("lone LF stays in its line") << QByteArray("a\nx\r\nb\r\n");
        QTest::newRow("empty lines") << QByteArray("\r\n\r\na\r\n");
        QTest::newRow("only CR LF") << QByteArray("\r\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("undefined code page bytes") << QByteArray("\x81\x8D\x8F\x90\x9D\r\n");
        QTest::newRow("UTF-8 with a BOM") << QByteArray("\xEF\xBB\xBF"
                                                        "a\r\n\xD0\x98\r\n");
        QTest::newRow("UTF-8 without a BOM") << QByteArray("caf\xC3\xA9\r\nz\r\n");
        // Each byte the code page gives a character of its own (0x80..0x9F), at each place of
        // a line of ASCII (read eight bytes at a time where they are all ASCII).
        QByteArray placed;
        // 32 byte values times 17 positions give 544 lines, each 16 ASCII bytes plus one high byte
        // and CR LF.
        for (int b = 0x80; b < 0xA0; ++b) {
            // Positions 0 to 16 put the high byte before, inside and after each eight-byte run of
            // the 16-byte line.
            for (int at = 0; at <= 16; ++at) {
                QByteArray line = "abcdefghijklmnop";
                line.insert(at, char(b));
                placed += line + "\r\n";
            }
        }
        QTest::newRow("code page bytes at every place") << placed;
    }

    void fileBytesReadBack()
    {
        QFETCH(QByteArray, bytes);
        EntryCollator collator(English);
        // expected goes through decode, splitLines and assign, the general route, and
        // assignFileBytes below must match it.
        CollectionList expected(collator);
        expected.assign(textcodec::splitLines(textcodec::decode(bytes)));
        const QStringList entries = expected.entries();

        CollectionList list(collator);
        // The stale entry must be gone after assignFileBytes, which replaces the list's contents.
        list.insert(QStringLiteral("stale"));
        list.assignFileBytes(bytes);
        QCOMPARE(list.entries(), entries);
        QCOMPARE(list.count(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            QCOMPARE(list.at(i), entries[i]);
        QCOMPARE(list.fileBytes(), textcodec::encodeLines(entries));
        // hasLineFeeds is true exactly when some entry holds an LF, as in the lone-LF row.
        QCOMPARE(list.hasLineFeeds(), entries.join(QString()).contains(u'\n'));
        // value() gives an empty string when the list is empty, and indexOf then returns -1, so
        // indexWhere must also return -1 when no entry matches.
        const QString wanted = entries.value(entries.size() / 2);
        QCOMPARE(list.indexWhere([&wanted](QStringView e) { return e == wanted; }),
                 entries.indexOf(wanted));
        QStringList each;
        list.forEachEntry([&each](QStringView e) { each << e.toString(); });
        QCOMPARE(each, entries);
    }

    // Entries put in and taken out of a list kept packed, and one that does not fit
    // Windows-1252 (the list goes on as strings): the list and its file bytes stay those of
    // the same entries sorted from scratch; taking an entry out again gives the bytes back.
    void packedListTakesEntriesInAndOut_data()
    {
        // Each row's entries are inserted one after another into the same four-entry list.
        QTest::addColumn<QStringList>("added");
        // These entries land at the front, in the middle and at the end, next to an entry equal to
        // them but for case, and as the empty string.
        QTest::newRow("first, middle, last, equal, empty")
            << QStringList{"\u2022 Aa", "\u2022 Halo 2 | Disc Only", "zz", "\u2022 halo 2", ""};
        QTest::newRow("one outside Windows-1252")
            << QStringList{"\u2022 Halo", "\u0418\u0433\u0440\u0430", "\u2022 Fable"};
        // Encoded one byte each, these two characters give the byte pair C3 A9, which is also
        // valid UTF-8. The bytes written must still be the same as encodeLines gives.
        QTest::newRow("bytes that would read as UTF-8") << QStringList{"\u00C3\u00A9 game"};
    }

    void packedListTakesEntriesInAndOut()
    {
        QFETCH(QStringList, added);
        EntryCollator collator(English);
        // Four entries already in collation order, in the form the list writes.
        const QByteArray file("\x95 Fable\r\n\x95 Halo 2\r\n\x95 Halo 2 | * Sealed *\r\nzeta\r\n");
        CollectionList list(collator);
        list.assignFileBytes(file);
        QStringList all = list.entries();
        for (const QString& entry : added) {
            const QByteArray before = list.fileBytes();
            const QStringList entriesBefore = list.entries();
            const qsizetype at = list.insert(entry);
            all << entry;
            // The list after each insert is checked against one built from scratch with all
            // entries so far.
            CollectionList fresh(collator);
            fresh.assign(all);
            QCOMPARE(list.entries(), fresh.entries());
            // insert returns the index where the entry landed.
            QCOMPARE(list.at(at), entry);
            QCOMPARE(list.fileBytes(), textcodec::encodeLines(fresh.entries()));

            // Removing the entry just inserted, from a copy, must give back the entries and the
            // exact bytes from before that insert.
            CollectionList taken = list;
            taken.removeAt(at);
            QCOMPARE(taken.entries(), entriesBefore);
            QCOMPARE(taken.fileBytes(), before);
        }
        // All of them at once: the same list, the same bytes.
        CollectionList atOnce(collator);
        atOnce.assignFileBytes(file);
        // The whole batch at once must end where the inserts one by one ended.
        atOnce.insertAll(QStringList(added));
        QCOMPARE(atOnce.entries(), list.entries());
        QCOMPARE(atOnce.fileBytes(), list.fileBytes());
    }

    void loadKeepsFileOrderOutOfTheList()
    {
        QFile f(listFilePath(ConsoleId::Xbox360));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Out of order and with no CR LF after the last line.
        f.write("B\r\na\r\nC");
        f.close();

        CollectionList list;
        // The load sorts the lines read from the file.
        QVERIFY(LoadCollectionList(ConsoleId::Xbox360, list).ok());
        QCOMPARE(list.entries(), (QStringList{"a", "B", "C"}));

        list.insert("b2");
        QVERIFY(WriteCollectionFile(ConsoleId::Xbox360, list).ok());
        // The file is written in list order with CR LF after every line, including the last. "b2"
        // goes after "B", which is its prefix apart from case.
        QCOMPARE(readBytes(listFilePath(ConsoleId::Xbox360)), QByteArray("a\r\nB\r\nb2\r\nC\r\n"));
        QCOMPARE(gameTotalText(list.count()), QStringLiteral("Total Games 4"));
    }

    void emptyAndMissingFiles()
    {
        CollectionList list;
        list.insert("stale");
        // Removing the file first makes sure it is missing, whatever an earlier run left behind.
        QFile::remove(listFilePath(ConsoleId::XboxOne));
        // A missing file is reported as missing, not as failed, and it still empties the list: the
        // stale entry is gone.
        QVERIFY(LoadCollectionList(ConsoleId::XboxOne, list).isMissing());
        QCOMPARE(list.count(), 0);
        QCOMPARE(gameTotalText(list.count()), QStringLiteral("Total Games 0"));

        // An empty list writes an empty file. Loading that file then gives ok rather than missing,
        // with zero entries.
        QVERIFY(WriteCollectionFile(ConsoleId::XboxOne, list).ok());
        QCOMPARE(readBytes(listFilePath(ConsoleId::XboxOne)), QByteArray());
        QVERIFY(LoadCollectionList(ConsoleId::XboxOne, list).ok());
        QCOMPARE(list.count(), 0);
    }

    void unreadableFileIsReportedAndKept()
    {
        const QString path = listFilePath(ConsoleId::Xbox);
        QFile::remove(path);
        // A directory at the file's path makes reading fail in a way that a missing file does not.
        QVERIFY(QDir().mkpath(path));
        CollectionList list;
        const FileResult r = LoadCollectionList(ConsoleId::Xbox, list);
        QCOMPARE(r.kind, FileResult::Kind::Failed);
        // The error message names the file.
        QVERIFY(r.message.contains("XBOX.txt"));
        // A failed load leaves what is at the path in place.
        QVERIFY(QFileInfo(path).isDir());
        // Removing the directory frees the path for the other tests.
        QVERIFY(QDir().rmdir(path));
    }
};

QTEST_GUILESS_MAIN(TestCollectionList)
#include "tst_collectionlist.moc"

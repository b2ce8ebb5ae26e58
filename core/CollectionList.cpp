#include "core/CollectionList.h"

#include "core/DataFolder.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <QCoreApplication>
#include <vector>

namespace kestrova {

CollectionList::CollectionList(const EntryCollator& collator) : m_collator(&collator) {}

namespace {

constexpr char CrLf[] = "\r\n";

// The packed entry at the index, without its CR LF.
QByteArrayView packedEntry(const QByteArray& packed, const QList<quint32>& starts, qsizetype i)
{
    const qsizetype start = starts[i];
    const qsizetype end = (i + 1 < starts.size() ? qsizetype(starts[i + 1]) : packed.size()) - 2;
    return QByteArrayView(packed).sliced(start, end - start);
}

// Packed text is kept below 4 GiB, where a start fits 32 bits.
constexpr qsizetype PackedLimit = qsizetype(0xFFFFFFFFU);

// What each Windows-1252 byte decodes to.
const std::array<char16_t, 256>& windows1252Table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = textcodec::decodeWindows1252(all);
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = decoded[b].unicode();
        return t;
    }();
    return table;
}

// Decodes the packed entry into the buffer, which keeps its room from one entry to the next.
void decodeInto(QByteArrayView bytes, QString& out)
{
    const std::array<char16_t, 256>& table = windows1252Table();
    out.resize(bytes.size());
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (const char b : bytes)
        *dst++ = table[static_cast<unsigned char>(b)];
}

// Orders packed entries as the collator orders their text. Entries whose every byte has a
// weight of its own (EntryCollator::weightOf) are compared weight by weight on the bytes, up
// to the first difference, as EntryCollator::compare compares their fast keys; any other
// pair is decoded and given to the collator.
class PackedOrder
{
public:
    explicit PackedOrder(const EntryCollator& collator) : m_collator(collator)
    {
        const std::array<char16_t, 256>& table = windows1252Table();
        for (std::size_t b = 0; b < 256; ++b)
            m_weight[b] =
                collator.hasFastPath() ? collator.weightOf(table[b]) : EntryCollator::NoWeight;
    }

    // An entry and whether the fast comparison applies to it, for a side of a comparison.
    struct Side
    {
        QByteArrayView bytes;
        bool fast = false;
    };
    Side side(QByteArrayView bytes) const
    {
        // Only NUL and bytes past ASCII can lack a weight: eight bytes are looked at a time
        // for one, past the bullet (0x95) that starts catalogue entries, and the table is
        // read only for an entry that has one.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        const qsizetype n = bytes.size();
        constexpr quint64 Ones = 0x0101010101010101ULL, Highs = 0x8080808080808080ULL;
        quint64 flagged = 0;
        qsizetype i = n > 0 && p[0] == 0x95 ? 1 : 0;
        for (; i + 8 <= n; i += 8) {
            quint64 w;
            std::memcpy(&w, p + i, 8);
            flagged |= (w | ((w - Ones) & ~w)) & Highs; // a high bit, or a zero byte
        }
        for (; i < n; ++i)
            flagged |= p[i] == 0 || p[i] >= 0x80;
        bool fast = true;
        if (flagged) {
            for (qsizetype k = 0; k < n; ++k)
                fast &= m_weight[p[k]] != EntryCollator::NoWeight;
        }
        return {bytes, fast};
    }

    int compare(const Side& a, const Side& b)
    {
        if (!a.fast || !b.fast) {
            decodeInto(a.bytes, m_a);
            decodeInto(b.bytes, m_b);
            return m_collator.compare(m_a, m_b);
        }
        // The empty text first, even before a text of only ignorable characters.
        if (a.bytes.isEmpty() || b.bytes.isEmpty())
            return int(!a.bytes.isEmpty()) - int(!b.bytes.isEmpty());
        const auto* pa = reinterpret_cast<const unsigned char*>(a.bytes.data());
        const auto* pb = reinterpret_cast<const unsigned char*>(b.bytes.data());
        const qsizetype na = a.bytes.size(), nb = b.bytes.size();
        // Bytes both share from the start weigh the same: the weights are compared from the
        // first byte that differs on (neighbours in a list share long beginnings).
        qsizetype same = 0;
        for (const qsizetype common = std::min(na, nb); same + 8 <= common; same += 8) {
            quint64 wa, wb;
            std::memcpy(&wa, pa + same, 8);
            std::memcpy(&wb, pb + same, 8);
            if (wa != wb)
                break;
        }
        while (same < na && same < nb && pa[same] == pb[same])
            ++same;
        for (qsizetype i = same, j = same;;) {
            unsigned char wa = EntryCollator::Ignorable, wb = EntryCollator::Ignorable;
            while (i < na && (wa = m_weight[pa[i]]) == EntryCollator::Ignorable)
                ++i;
            while (j < nb && (wb = m_weight[pb[j]]) == EntryCollator::Ignorable)
                ++j;
            const bool endA = i >= na, endB = j >= nb;
            if (endA || endB)
                return int(!endA) - int(!endB);
            if (wa != wb)
                return wa < wb ? -1 : 1;
            ++i;
            ++j;
        }
    }

private:
    const EntryCollator& m_collator;
    std::array<unsigned char, 256> m_weight{};
    QString m_a, m_b; // the decoded text of a pair the collator compares
};

} // namespace

qsizetype CollectionList::insert(const CollectionEntry& entry)
{
    QByteArray encoded;
    if (!m_wide && (!textcodec::encodeWindows1252(entry, encoded) ||
                    m_packed.size() + encoded.size() + 2 > PackedLimit))
        unpack();
    const auto before = [this, &entry](qsizetype i) {
        return m_collator->compare(entry, at(i)) < 0;
    };
    // The first entry the new one sorts before.
    qsizetype low = 0, high = count();
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        if (before(mid))
            high = mid;
        else
            low = mid + 1;
    }
    if (m_wide) {
        m_entries.insert(low, entry);
        return low;
    }
    const qsizetype offset = low < m_starts.size() ? qsizetype(m_starts[low]) : m_packed.size();
    encoded += CrLf;
    m_packed.insert(offset, encoded);
    m_starts.insert(low, quint32(offset));
    const auto grown = quint32(encoded.size());
    for (qsizetype i = low + 1; i < m_starts.size(); ++i)
        m_starts[i] += grown;
    return low;
}

void CollectionList::removeAt(qsizetype index)
{
    if (m_wide) {
        m_entries.removeAt(index);
        return;
    }
    const qsizetype start = m_starts[index];
    const qsizetype end =
        index + 1 < m_starts.size() ? qsizetype(m_starts[index + 1]) : m_packed.size();
    m_packed.remove(start, end - start);
    m_starts.removeAt(index);
    const auto shrunk = quint32(end - start);
    for (qsizetype i = index; i < m_starts.size(); ++i)
        m_starts[i] -= shrunk;
}

qsizetype CollectionList::indexWhere(const std::function<bool(QStringView)>& test) const
{
    if (m_wide) {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (test(m_entries[i]))
                return i;
        return -1;
    }
    QString buffer;
    for (qsizetype i = 0; i < m_starts.size(); ++i) {
        decodeInto(packedEntry(m_packed, m_starts, i), buffer);
        if (test(buffer))
            return i;
    }
    return -1;
}

void CollectionList::forEachEntry(const std::function<void(QStringView)>& take) const
{
    indexWhere([&take](QStringView entry) {
        take(entry);
        return false;
    });
}

void CollectionList::clear()
{
    m_wide = false;
    m_entries.clear();
    m_packed.clear();
    m_starts.clear();
}

CollectionEntry CollectionList::at(qsizetype index) const
{
    if (m_wide)
        return m_entries.at(index);
    return textcodec::decodeWindows1252(packedEntry(m_packed, m_starts, index));
}

QStringList CollectionList::entries() const
{
    if (m_wide)
        return m_entries;
    QStringList out;
    out.reserve(m_starts.size());
    for (qsizetype i = 0; i < m_starts.size(); ++i)
        out.append(at(i));
    return out;
}

QByteArray CollectionList::fileBytes() const
{
    // Windows-1252 that would read as UTF-8 is written as UTF-8 (textcodec::encode).
    if (!m_wide && !textcodec::readsAsUtf8(m_packed))
        return m_packed;
    return textcodec::encodeLines(entries());
}

bool CollectionList::hasLineFeeds() const
{
    if (!m_wide)
        return m_packed.count('\n') != m_starts.size(); // one LF ends each entry
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [](const QString& e) { return e.contains(u'\n'); });
}

void CollectionList::store(QStringList&& sorted)
{
    qsizetype total = 0;
    for (const QString& line : std::as_const(sorted))
        total += line.size() + 2;
    if (total <= PackedLimit) {
        QByteArray packed(total, Qt::Uninitialized);
        QList<quint32> starts;
        starts.reserve(sorted.size());
        qsizetype at = 0;
        bool fits = true;
        char* const out = packed.data();
        for (const QString& line : std::as_const(sorted)) {
            if (!textcodec::encodeWindows1252Into(line, out + at)) {
                fits = false;
                break;
            }
            starts.append(quint32(at));
            at += line.size();
            out[at++] = '\r';
            out[at++] = '\n';
        }
        if (fits) {
            m_wide = false;
            m_entries.clear();
            m_packed = std::move(packed);
            m_starts = std::move(starts);
            return;
        }
    }
    m_wide = true;
    m_entries = std::move(sorted);
    m_packed.clear();
    m_starts.clear();
}

void CollectionList::unpack()
{
    if (m_wide)
        return;
    QStringList all = entries();
    m_packed.clear();
    m_starts.clear();
    m_entries = std::move(all);
    m_wide = true;
}

bool CollectionList::adoptPacked(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        clear();
        return true;
    }
    // Windows-1252 (decode() reads the bytes as such), each line ending in CR LF.
    if (bytes.size() > PackedLimit || textcodec::readsAsUtf8(bytes) || !bytes.endsWith(CrLf))
        return false;
    QList<quint32> starts;
    starts.append(0);
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    for (qsizetype at = 0;;) {
        const void* cr = std::memchr(data + at, '\r', std::size_t(n - at));
        if (!cr)
            break;
        const qsizetype i = static_cast<const char*>(cr) - data;
        if (i + 1 >= n || data[i + 1] != '\n')
            return false; // a lone CR ends a line too
        at = i + 2;
        if (at < n)
            starts.append(quint32(at));
    }
    // In order: every entry sorts after the one before it or equal to it.
    PackedOrder order(*m_collator);
    PackedOrder::Side previous;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const PackedOrder::Side current = order.side(packedEntry(bytes, starts, i));
        if (i > 0 && order.compare(previous, current) > 0)
            return false;
        previous = current;
    }
    m_wide = false;
    m_entries.clear();
    m_packed = bytes;
    m_starts = std::move(starts);
    return true;
}

void CollectionList::assignFileBytes(const QByteArray& bytes)
{
    if (!adoptPacked(bytes))
        assign(textcodec::splitLines(textcodec::decode(bytes)));
}

namespace {

// What the sort moves: the first 16 bytes of a line's key (see EntryCollator::fastKey)
// packed big-endian, so most lines are placed by those bytes alone; the rest of the key
// is read from the line itself, from `resume` on, only when two heads are equal.
struct SortKey
{
    static constexpr quint32 Slow = 0xFFFFFFFF; // a line the collator must compare

    quint64 head0 = 0;
    quint64 head1 = 0;
    quint32 index = 0;
    quint32 resume = Slow;

    bool fast() const { return resume != Slow; }
    unsigned byteAt(int b) const
    {
        const quint64 word = b < 8 ? head0 : head1;
        return unsigned(word >> (56 - 8 * (b & 7))) & 0xFF;
    }
};

// Fills the key's head and resume position; leaves it slow when some character of the
// line has no fast weight.
void makeHead(const EntryCollator& collator, QStringView line, SortKey& key)
{
    unsigned char head[16] = {};
    const qsizetype n = line.size();
    head[0] = n ? 1 : 0; // as in fastKey: the empty text first
    int k = 1;
    qsizetype i = 0;
    const char16_t* s = line.utf16();
    for (; i < n && k < 16; ++i) {
        const unsigned char w = collator.weightOf(s[i]);
        if (w == EntryCollator::NoWeight)
            return;
        if (w != EntryCollator::Ignorable)
            head[k++] = w;
    }
    const qsizetype resume = i;
    // Only NUL and characters past ASCII can lack a weight: one test a character, which
    // the compiler does many at a time, and a closer look only for a line that has one.
    bool suspect = false;
    for (qsizetype j = i; j < n; ++j)
        suspect |= quint16(s[j] - 1u) >= 127u;
    if (suspect) {
        for (; i < n; ++i) {
            if (collator.weightOf(s[i]) == EntryCollator::NoWeight)
                return;
        }
    }
    for (int b = 0; b < 8; ++b) {
        key.head0 = (key.head0 << 8) | head[b];
        key.head1 = (key.head1 << 8) | head[b + 8];
    }
    key.resume = static_cast<quint32>(resume);
}

// Orders keys by their head bytes from `byte` on, one byte a pass (a most-significant-
// digit radix sort), which costs no guessing by the processor the way comparing pairs
// does; small groups, and keys equal in all 16 bytes, go to `less`.
template <typename Less>
void radixSort(SortKey* keys, SortKey* spare, std::size_t n, int byte, const Less& less)
{
    constexpr std::size_t SmallGroup = 48;
    if (n <= SmallGroup) {
        std::sort(keys, keys + n, less);
        return;
    }
    // Skip the bytes all keys share (the bullet and blank that start catalogue entries)
    // in one pass.
    quint64 differ0 = 0, differ1 = 0;
    for (std::size_t i = 1; i < n; ++i) {
        differ0 |= keys[i].head0 ^ keys[0].head0;
        differ1 |= keys[i].head1 ^ keys[0].head1;
    }
    const int firstDiffering = differ0   ? std::countl_zero(differ0) / 8
                               : differ1 ? 8 + std::countl_zero(differ1) / 8
                                         : 16;
    byte = std::max(byte, firstDiffering);
    if (byte >= 16) {
        std::sort(keys, keys + n, less);
        return;
    }
    std::array<std::size_t, 256> count{};
    for (std::size_t i = 0; i < n; ++i)
        ++count[keys[i].byteAt(byte)];
    std::array<std::size_t, 256> start{};
    for (std::size_t b = 1; b < 256; ++b)
        start[b] = start[b - 1] + count[b - 1];
    std::array<std::size_t, 256> next = start;
    for (std::size_t i = 0; i < n; ++i)
        spare[next[keys[i].byteAt(byte)]++] = keys[i];
    std::copy(spare, spare + n, keys);
    for (std::size_t b = 0; b < 256; ++b) {
        if (count[b] > 1)
            radixSort(keys + start[b], spare + start[b], count[b], byte + 1, less);
    }
}

// The indices of the lines in the order inserting each in turn gives. Sorting with the
// arrival index as the last key places equal entries in arrival order, exactly as inserting
// each line after its equals would, without moving a list once per line.
std::vector<quint32> sortedOrder(const EntryCollator& collator, const QStringList& in)
{
    const auto n = static_cast<std::size_t>(in.size());
    const bool fastPath = collator.hasFastPath();

    // The keys, and as much room again for the radix sort to move them through.
    std::vector<SortKey> keys(2 * n);
    SortKey* const order = keys.data();
    SortKey* const spare = order + n;
    for (std::size_t i = 0; i < n; ++i) {
        order[i].index = static_cast<quint32>(i);
        if (fastPath)
            makeHead(collator, in[static_cast<qsizetype>(i)], order[i]);
    }

    const auto less = [&](const SortKey& a, const SortKey& b) {
        int c;
        if (a.fast() && b.fast()) {
            if (a.head0 != b.head0)
                return a.head0 < b.head0;
            if (a.head1 != b.head1)
                return a.head1 < b.head1;
            c = collator.compareWeightsFrom(in[a.index], a.resume, in[b.index], b.resume);
        } else {
            c = collator.compare(in[a.index], in[b.index]);
        }
        return c != 0 ? c < 0 : a.index < b.index;
    };
    // Lines the fast weights cover are sorted by radix; the others (text past ASCII) by
    // the collator; then the two runs are merged.
    const auto sortRun = [&less](SortKey* run, SortKey* room, std::size_t count) {
        SortKey* const end = run + count;
        SortKey* const slow = std::partition(run, end, [](const SortKey& k) { return k.fast(); });
        radixSort(run, room, static_cast<std::size_t>(slow - run), 0, less);
        if (slow != end) {
            std::sort(slow, end, less);
            std::merge(run, slow, slow, end, room, less);
            std::copy(room, room + count, run);
        }
    };
    // A list file the program wrote is already in order: then there is nothing to do. A
    // list in order with lines put after it (an add, an import) sorts only those lines and
    // merges them in; with the index as the last key the result is the one a whole sort
    // gives.
    SortKey* const end = order + n;
    SortKey* const unsorted = std::is_sorted_until(order, end, less);
    if (unsorted != end) {
        const auto inOrder = static_cast<std::size_t>(unsorted - order);
        sortRun(unsorted, spare + inOrder, n - inOrder);
        if (inOrder > 0) {
            std::merge(order, unsorted, unsorted, end, spare, less);
            std::copy(spare, spare + n, order);
        }
    }
    std::vector<quint32> indices(n);
    for (std::size_t i = 0; i < n; ++i)
        indices[i] = order[i].index;
    return indices;
}

} // namespace

void CollectionList::assign(const QStringList& lines)
{
    assign(QStringList(lines));
}

void CollectionList::assign(QStringList&& lines)
{
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const quint32 i : sortedOrder(*m_collator, lines))
        sorted.append(std::move(lines[i]));
    store(std::move(sorted));
}

void CollectionList::insertAll(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // The new lines sorted among themselves (in arrival order where equal), then merged in
    // after their equals: what inserting them one by one gives, with the list's own part
    // neither read into strings nor sorted again, and each new line encoded straight into
    // the merged bytes.
    if (m_wide || !mergeSorted(lines, sortedOrder(*m_collator, lines))) {
        QStringList all = entries();
        all += lines;
        assign(std::move(all));
    }
}

bool CollectionList::mergeSorted(const QStringList& lines, const std::vector<quint32>& order)
{
    qsizetype total = m_packed.size();
    for (const QString& line : lines)
        total += line.size() + 2;
    if (total > PackedLimit)
        return false;
    const qsizetype n = m_starts.size(), m = lines.size();
    QByteArray packed(total, Qt::Uninitialized);
    QList<quint32> starts;
    starts.reserve(n + m);
    char* const out = packed.data();
    qsizetype written = 0;
    // Copies this list's entries [from, to), their CR LF included, to the end of the merge.
    const auto takeMine = [&](qsizetype from, qsizetype to) {
        if (from == to)
            return;
        const qsizetype begin = m_starts[from];
        const qsizetype end = to < n ? qsizetype(m_starts[to]) : m_packed.size();
        const auto shift = quint32(written - begin);
        for (qsizetype k = from; k < to; ++k)
            starts.append(m_starts[k] + shift);
        std::memcpy(out + written, m_packed.constData() + begin, std::size_t(end - begin));
        written += end - begin;
    };
    PackedOrder packedOrder(*m_collator);
    PackedOrder::Side mine, theirs;
    // The next new line, encoded: false when the code page cannot hold it.
    QByteArray next;
    qsizetype j = 0;
    const auto encodeTheirs = [&] {
        const QString& line = lines[order[std::size_t(j)]];
        if (next.size() < line.size())
            next.resize(line.size());
        if (!textcodec::encodeWindows1252Into(line, next.data()))
            return false;
        theirs = packedOrder.side(QByteArrayView(next.constData(), line.size()));
        return true;
    };
    const auto takeTheirs = [&] {
        starts.append(quint32(written));
        std::memcpy(out + written, theirs.bytes.data(), std::size_t(theirs.bytes.size()));
        written += theirs.bytes.size();
        out[written++] = '\r';
        out[written++] = '\n';
    };
    if (!encodeTheirs())
        return false;
    qsizetype i = 0;
    if (n > 0)
        mine = packedOrder.side(packedEntry(m_packed, m_starts, 0));
    while (j < m) {
        // A new line goes before the first of this list's entries it sorts before; until
        // then this list's entries are taken a run at a time.
        const qsizetype runStart = i;
        while (i < n && packedOrder.compare(theirs, mine) >= 0) {
            if (++i < n)
                mine = packedOrder.side(packedEntry(m_packed, m_starts, i));
        }
        takeMine(runStart, i);
        // Then the new lines that sort before that entry (past this list's end, all).
        do {
            takeTheirs();
            if (++j == m)
                break;
            if (!encodeTheirs())
                return false;
        } while (i == n || packedOrder.compare(theirs, mine) < 0);
    }
    takeMine(i, n);
    m_packed = std::move(packed);
    m_starts = std::move(starts);
    return true;
}

QString listFilePath(ConsoleId id)
{
    return dataFilePath(ProfileOf(id).listFile);
}

FileResult LoadCollectionList(const QString& path, CollectionList& list)
{
    list.clear();
    BytesResult read = readFileBytes(path);
    if (read.status)
        list.assignFileBytes(read.bytes);
    return read.status;
}

FileResult LoadCollectionList(ConsoleId id, CollectionList& list)
{
    return LoadCollectionList(listFilePath(id), list);
}

FileResult WriteCollectionFile(const QString& path, const CollectionList& list)
{
    return writeFileAtomically(path, list.fileBytes());
}

FileResult WriteCollectionFile(ConsoleId id, const CollectionList& list)
{
    return WriteCollectionFile(listFilePath(id), list);
}

QString gameTotalText(qsizetype count)
{
    //: Followed by the number of games in the list
    return QCoreApplication::translate("kestrova::CollectionList", "Total Games ") +
           QString::number(count);
}

} // namespace kestrova

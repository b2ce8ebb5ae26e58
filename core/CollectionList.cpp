#include "CollectionList.h"

#include "DataFolder.h"
#include "TextFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrova {

CollectionList::CollectionList(const EntryCollator& collator) : m_collator(&collator) {}

void CollectionList::insert(const CollectionEntry& entry)
{
    const auto at = std::upper_bound(
        m_entries.cbegin(), m_entries.cend(), entry,
        [this](const QString& a, const QString& b) { return m_collator->compare(a, b) < 0; });
    m_entries.insert(at - m_entries.cbegin(), entry);
}

namespace {

// What the sort moves: the first 8 bytes of a line's key packed big-endian, so most
// comparisons are one integer compare, and the line's index. The rest of the key lives
// beside it in Tail.
struct SortKey
{
    quint64 head = 0;
    quint32 index = 0;
};

struct Tail
{
    static constexpr quint32 Slow = 0xFFFFFFFF; // a line the collator must compare

    quint32 offset = 0;
    quint32 length = Slow;

    bool fast() const { return length != Slow; }
};

quint64 packBigEndian(const char* p, std::size_t n)
{
    quint64 v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v = (v << 8) | (i < n ? static_cast<unsigned char>(p[i]) : 0u);
    return v;
}

} // namespace

void CollectionList::assign(const QStringList& lines)
{
    assign(QStringList(lines));
}

void CollectionList::assign(QStringList&& lines)
{
    // Sorting with the arrival index as the last key places equal entries in arrival
    // order, exactly as inserting each line after its equals would, without moving the
    // list once per line.
    const auto n = static_cast<std::size_t>(lines.size());
    const QStringList& in = lines;
    std::string keys;
    qsizetype total = 0;
    for (const QString& line : in)
        total += line.size();
    keys.reserve(static_cast<std::size_t>(total));

    std::vector<SortKey> order(n);
    std::vector<Tail> tails(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[i].index = static_cast<quint32>(i);
        const std::size_t offset = keys.size();
        if (!m_collator->appendFastKey(in[static_cast<qsizetype>(i)], keys))
            continue;
        tails[i] = {static_cast<quint32>(offset), static_cast<quint32>(keys.size() - offset)};
    }
    for (SortKey& key : order) {
        const Tail& tail = tails[key.index];
        if (tail.fast())
            key.head = packBigEndian(keys.data() + tail.offset, tail.length);
    }

    const auto less = [&](const SortKey& a, const SortKey& b) {
        const Tail& ta = tails[a.index];
        const Tail& tb = tails[b.index];
        int c;
        if (ta.fast() && tb.fast()) {
            if (a.head != b.head)
                return a.head < b.head;
            // Equal heads: both keys run past 8 bytes, or both end inside them alike.
            const std::size_t skip = std::min<std::size_t>({8, ta.length, tb.length});
            const std::string_view ka(keys.data() + ta.offset + skip, ta.length - skip);
            const std::string_view kb(keys.data() + tb.offset + skip, tb.length - skip);
            c = ka.compare(kb);
        } else {
            c = m_collator->compare(in[a.index], in[b.index]);
        }
        return c != 0 ? c < 0 : a.index < b.index;
    };
    // A list file the program wrote is already in order: then there is nothing to do.
    if (!std::is_sorted(order.begin(), order.end(), less))
        std::sort(order.begin(), order.end(), less);

    QStringList sorted;
    sorted.reserve(lines.size());
    for (const SortKey& key : order)
        sorted.append(std::move(lines[key.index]));
    m_entries = std::move(sorted);
}

QString ListFilePath(ConsoleId id)
{
    return DataFilePath(ProfileOf(id).listFile);
}

FileResult LoadCollectionList(ConsoleId id, CollectionList& list)
{
    list.clear();
    LinesResult read = ReadLines(ListFilePath(id));
    if (read.status)
        list.assign(std::move(read.lines));
    return read.status;
}

FileResult WriteCollectionFile(ConsoleId id, const CollectionList& list)
{
    return WriteLines(ListFilePath(id), list.entries());
}

QString GameTotalText(qsizetype count)
{
    return QStringLiteral("Total Games ") + QString::number(count);
}

} // namespace kestrova

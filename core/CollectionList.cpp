#include "CollectionList.h"

#include "DataFolder.h"
#include "TextFile.h"

#include <algorithm>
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

// What the sort moves: the first 16 bytes of a line's key (see EntryCollator::fastKey)
// packed big-endian, so most
// comparisons are one or two integer compares; the rest of the key is read from the line
// itself, from `resume` on, only when two heads are equal.
struct SortKey
{
    static constexpr quint32 Slow = 0xFFFFFFFF; // a line the collator must compare

    quint64 head0 = 0;
    quint64 head1 = 0;
    quint32 index = 0;
    quint32 resume = Slow;

    bool fast() const { return resume != Slow; }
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
    for (; i < n; ++i) {
        if (collator.weightOf(s[i]) == EntryCollator::NoWeight)
            return;
    }
    for (int b = 0; b < 8; ++b) {
        key.head0 = (key.head0 << 8) | head[b];
        key.head1 = (key.head1 << 8) | head[b + 8];
    }
    key.resume = static_cast<quint32>(resume);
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
    const bool fastPath = m_collator->hasFastPath();

    std::vector<SortKey> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[i].index = static_cast<quint32>(i);
        if (fastPath)
            makeHead(*m_collator, in[static_cast<qsizetype>(i)], order[i]);
    }

    const auto less = [&](const SortKey& a, const SortKey& b) {
        int c;
        if (a.fast() && b.fast()) {
            if (a.head0 != b.head0)
                return a.head0 < b.head0;
            if (a.head1 != b.head1)
                return a.head1 < b.head1;
            c = m_collator->compareWeightsFrom(in[a.index], a.resume, in[b.index], b.resume);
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

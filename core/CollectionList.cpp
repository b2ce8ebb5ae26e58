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

// A line's sort key as the sort sees it: the first 16 key bytes packed big-endian so
// most comparisons are two integer compares, the rest in one shared buffer.
struct SortItem
{
    quint64 head0 = 0;
    quint64 head1 = 0;
    quint32 offset = 0;
    quint32 length = 0;
    quint32 index = 0;
    bool fast = false;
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
    // Sorting with the arrival index as the last key places equal entries in arrival
    // order, exactly as inserting each line after its equals would, without moving the
    // list once per line.
    const auto n = static_cast<std::size_t>(lines.size());
    std::string keys;
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size();
    keys.reserve(static_cast<std::size_t>(total));

    std::vector<SortItem> items(n);
    for (std::size_t i = 0; i < n; ++i) {
        SortItem& item = items[i];
        item.index = static_cast<quint32>(i);
        const std::size_t offset = keys.size();
        item.fast = m_collator->appendFastKey(lines[static_cast<qsizetype>(i)], keys);
        if (!item.fast)
            continue;
        item.offset = static_cast<quint32>(offset);
        item.length = static_cast<quint32>(keys.size() - offset);
    }
    for (SortItem& item : items) {
        if (!item.fast)
            continue;
        const char* p = keys.data() + item.offset;
        item.head0 = packBigEndian(p, item.length);
        item.head1 = packBigEndian(p + std::min<std::size_t>(8, item.length),
                                   item.length > 8 ? item.length - 8 : 0);
    }

    std::sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) {
        int c;
        if (a.fast && b.fast) {
            if (a.head0 != b.head0)
                return a.head0 < b.head0;
            if (a.head1 != b.head1)
                return a.head1 < b.head1;
            const std::string_view ka(keys.data() + a.offset, a.length);
            const std::string_view kb(keys.data() + b.offset, b.length);
            c = ka.compare(kb);
        } else {
            c = m_collator->compare(lines[a.index], lines[b.index]);
        }
        return c != 0 ? c < 0 : a.index < b.index;
    });

    QStringList sorted;
    sorted.reserve(lines.size());
    for (const SortItem& item : items)
        sorted.append(lines[item.index]);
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
        list.assign(read.lines);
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

#include "CollectionList.h"

#include "DataFolder.h"
#include "TextFile.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace kestrova {

CollectionList::CollectionList(const EntryCollator& collator)
    : m_collator(&collator)
{
}

void CollectionList::insert(const CollectionEntry& entry)
{
    const auto at = std::upper_bound(m_entries.cbegin(), m_entries.cend(), entry,
                                     [this](const QString& a, const QString& b) {
                                         return m_collator->compare(a, b) < 0;
                                     });
    m_entries.insert(at - m_entries.cbegin(), entry);
}

void CollectionList::assign(const QStringList& lines)
{
    // A stable sort places equal entries in arrival order, exactly as inserting each
    // line after its equals would, without moving the list once per line.
    const auto n = static_cast<std::size_t>(lines.size());
    std::vector<std::string> keys(n);
    std::vector<char> fast(n);
    for (std::size_t i = 0; i < n; ++i)
        fast[i] = m_collator->fastKey(lines[static_cast<qsizetype>(i)], keys[i]);

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (fast[a] && fast[b])
            return keys[a] < keys[b];
        return m_collator->compare(lines[static_cast<qsizetype>(a)],
                                   lines[static_cast<qsizetype>(b)]) < 0;
    });

    QStringList sorted;
    sorted.reserve(lines.size());
    for (std::size_t i : order)
        sorted.append(lines[static_cast<qsizetype>(i)]);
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

#pragma once

#include "core/ConsoleProfile.h"
#include "core/EntryCollator.h"
#include "core/FileResult.h"

#include <QString>
#include <QStringList>

namespace kestrova {

// One line of a list file, never holding a line break.
using CollectionEntry = QString;

// A console's games, always in collection order (EntryCollator). Entries that compare
// equal keep the order in which they came; duplicates and empty entries stay; there is
// no limit on the count.
class CollectionList
{
public:
    explicit CollectionList(const EntryCollator& collator = EntryCollator::forSystem());

    // Puts the entry after every entry that does not sort after it.
    void insert(const CollectionEntry& entry);

    // Replaces the content with the lines, as if each were inserted in turn.
    void assign(const QStringList& lines);
    void assign(QStringList&& lines);

    void clear() { m_entries.clear(); }
    const QStringList& entries() const { return m_entries; }
    qsizetype count() const { return m_entries.size(); }

private:
    const EntryCollator* m_collator;
    QStringList m_entries;
};

// The list file of a console: DataFolder() + its profile's listFile.
QString listFilePath(ConsoleId id);

// Empties the list and fills it from the list file, line by line. A missing file is an
// empty list (and Missing status); an unreadable one leaves the list empty and says why.
FileResult LoadCollectionList(const QString& path, CollectionList& list);
FileResult LoadCollectionList(ConsoleId id, CollectionList& list);

// Replaces the list file with the entries, each followed by CR LF, creating it if need
// be. On failure the file stays as it was and the message says why.
FileResult WriteCollectionFile(const QString& path, const CollectionList& list);
FileResult WriteCollectionFile(ConsoleId id, const CollectionList& list);

// "Total Games " followed by the count.
QString gameTotalText(qsizetype count);

} // namespace kestrova

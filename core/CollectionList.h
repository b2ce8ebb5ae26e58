#pragma once

#include "core/ConsoleProfile.h"
#include "core/EntryCollator.h"
#include "core/FileResult.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kestrova {

// One line of a list file, never holding a line break.
using CollectionEntry = QString;

// A console's games, always in collection order (EntryCollator). Entries that compare
// equal keep the order in which they came; duplicates and empty entries stay; there is
// no limit on the count.
//
// A list may run to millions of entries. When every entry fits Windows-1252 (as nearly every
// list does) the list keeps them packed the way its file holds them, each followed by CR LF,
// a byte a character: a list read from a file Kestrova wrote shares that file's bytes and
// needs no copy of its text at all. Otherwise each entry is a string of its own.
class CollectionList
{
public:
    explicit CollectionList(const EntryCollator& collator = EntryCollator::forSystem());

    // Puts the entry after every entry that does not sort after it; returns its index.
    qsizetype insert(const CollectionEntry& entry);
    // Takes the entry at the index out; the others keep their order.
    void removeAt(qsizetype index);

    // Puts the lines in as inserting each in turn would: after the entries they equal, in
    // the order they come.
    void insertAll(const QStringList& lines);
    // Replaces the content with the lines, as if each were inserted in turn.
    void assign(const QStringList& lines);
    void assign(QStringList&& lines);
    // Replaces the content with the lines of a list file (textcodec::splitLines of
    // textcodec::decode), as assign does.
    void assignFileBytes(const QByteArray& bytes);

    void clear();
    qsizetype count() const { return m_wide ? m_entries.size() : m_starts.size(); }
    bool isEmpty() const { return count() == 0; }
    CollectionEntry at(qsizetype index) const;
    // Every entry, in order: for a long list, a copy of all its text.
    QStringList entries() const;
    // The index of the first entry the test holds for, or -1; the view it is given lasts
    // for the call only.
    qsizetype indexWhere(const std::function<bool(QStringView entry)>& test) const;
    // Calls `take` with every entry, in order; each view lasts for its call only.
    void forEachEntry(const std::function<void(QStringView entry)>& take) const;

    // What the list file holds for the entries: textcodec::encodeLines(entries()).
    QByteArray fileBytes() const;
    // Whether some entry holds a line feed (a lone LF read from a file).
    bool hasLineFeeds() const;

private:
    // Keeps the sorted entries, packed when they all fit.
    void store(QStringList&& sorted);
    // Makes the list one of strings, for an entry that does not fit Windows-1252.
    void unpack();
    // Takes the bytes as they are when they are a packed list in order; false otherwise.
    bool adoptPacked(const QByteArray& bytes);
    // This list packed: merges the lines in, in the order of the indices `order` gives them
    // in (each after the equal ones of this list), encoded; false, with nothing changed,
    // when one does not fit Windows-1252 or the whole would not fit packed.
    bool mergeSorted(const QStringList& lines, const std::vector<quint32>& order);

    const EntryCollator* m_collator;
    bool m_wide = false;
    QStringList m_entries;   // m_wide
    QByteArray m_packed;     // !m_wide: the entries, each followed by CR LF
    QList<quint32> m_starts; // !m_wide: where each entry starts in m_packed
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

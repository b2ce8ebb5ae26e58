// A console's wishlist: the games wanted, in a list file of their own beside the games list.

#include "core/ConsoleCollection.h"

#include "core/CollectionEntry.h"
#include "core/CollectionImport.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>

namespace kestrova {

QString ConsoleCollection::wishlistFilePath() const
{
    return dataFile(profile().wishlistFile);
}

// Starts from an empty wishlist with the unreadable flag cleared, so a reload never keeps entries
// or a refusal from an earlier load. A file that exists but cannot be read sets
// m_wishlistUnreadable, and wishlistAsOnDisk then refuses every later change, so that file is
// never written over. A missing file is not an error and gives an empty wishlist.
QString ConsoleCollection::loadWishlist()
{
    m_wishlist.clear();
    m_wishlistUnreadable = false;
    if (m_dataFolder.isEmpty())
        return {};
    BytesResult read = readFileBytes(wishlistFilePath());
    if (!read.status && !read.status.isMissing()) {
        m_wishlistUnreadable = true;
        return read.status.message;
    }
    m_wishlist.assign(textcodec::splitLines(textcodec::decode(read.bytes)));
    return {};
}

// Each wishlist change starts here from the file's bytes as they are now, not from m_wishlist, so
// lines another program wrote since the load are kept. A file flagged unreadable at the load is
// refused before any read.
FileResult ConsoleCollection::wishlistAsOnDisk(CollectionList& out) const
{
    if (FileResult refused = refusalToWrite(wishlistFilePath(), m_wishlistUnreadable); !refused)
        return refused;
    BytesResult read = readFileBytes(wishlistFilePath());
    if (!read.status && !read.status.isMissing())
        return FileResult::failure(
            read.status.message + QCoreApplication::translate("kestrova::ConsoleCollectionWishlist",
                                                              "\n\nThe wishlist was not changed."));
    out.assign(textcodec::splitLines(textcodec::decode(read.bytes)));
    return FileResult::success();
}

// m_wishlist takes the new list only after the file was written, so on failure memory and disk
// both keep the list as it was.
FileResult ConsoleCollection::writeWishlist(CollectionList&& updated)
{
    if (FileResult written = WriteCollectionFile(wishlistFilePath(), updated); !written)
        return written;
    m_wishlist = std::move(updated);
    return FileResult::success();
}

// The entry is joined to one line first, so an entry with line breaks is still stored and compared
// as a single line. lineWithEntry looks for a line holding that entry's game. When one is found
// nothing is written, but m_wishlist still takes the list just read, so the page shows the file as
// it is.
ConsoleCollection::WishlistChange ConsoleCollection::addToWishlist(const QString& entry)
{
    CollectionList updated;
    if (FileResult ready = wishlistAsOnDisk(updated); !ready)
        return {ready, false};
    const QString line = joinedToOneLine(entry);
    if (lineWithEntry(updated.entries(), line)) {
        m_wishlist = std::move(updated);
        return {FileResult::success(), true};
    }
    updated.insert(line);
    return {writeWishlist(std::move(updated)), false};
}

FileResult ConsoleCollection::removeFromWishlist(const QString& line)
{
    CollectionList updated;
    if (FileResult ready = wishlistAsOnDisk(updated); !ready)
        return ready;
    QStringList entries = updated.entries();
    const qsizetype at = entries.indexOf(line);
    // The line is looked for in the file as reread, so a line another program already removed is
    // refused here and not written again.
    if (at < 0) {
        // Even on refusal m_wishlist takes the reread file, so the page then shows the wishlist as
        // it is saved.
        m_wishlist = std::move(updated);
        return FileResult::failure(
            QCoreApplication::translate(
                "kestrova::ConsoleCollectionWishlist",
                "\"%1\" is not on your %2 wishlist as it is saved in \"%3\", so there "
                "is nothing to remove.")
                .arg(line, profile().pageCaption, QDir::toNativeSeparators(wishlistFilePath())));
    }
    entries.removeAt(at);
    updated.assign(std::move(entries));
    return writeWishlist(std::move(updated));
}

FileResult ConsoleCollection::addLinesToWishlist(const QStringList& lines)
{
    CollectionList updated;
    if (FileResult ready = wishlistAsOnDisk(updated); !ready)
        return ready;
    updated.insertAll(eachJoinedToOneLine(lines));
    return writeWishlist(std::move(updated));
}

// The steps run in this order: the wishlist is read and checked, the games list is read, the games
// list is committed, and only then is the wishlist rewritten. A failure in any step before the
// last leaves both files as they were.
ConsoleCollection::BoughtOutcome ConsoleCollection::boughtIt(const QString& line,
                                                             std::optional<int> slot)
{
    BoughtOutcome outcome;
    CollectionList wished;
    if (FileResult ready = wishlistAsOnDisk(wished); !ready) {
        outcome.change.status = ready;
        return outcome;
    }
    if (!wished.entries().contains(line)) {
        m_wishlist = std::move(wished);
        outcome.change.status = FileResult::failure(
            QCoreApplication::translate(
                "kestrova::ConsoleCollectionWishlist",
                "\"%1\" is not on your %2 wishlist any more. Nothing was added.")
                .arg(line, profile().pageCaption));
        return outcome;
    }
    CollectionList owned;
    if (FileResult ready =
            listAsOnDisk(owned, QCoreApplication::translate("kestrova::ConsoleCollectionWishlist",
                                                            "Nothing was added."));
        !ready) {
        outcome.change.status = ready;
        return outcome;
    }
    // A slot outside 0 to 4, or none, gives an empty label, which means no condition. For example,
    // slot 3 picks the fourth entry made by conditions(), "* Complete *".
    const QString label = slot && *slot >= 0 && *slot < 5
                              ? profile().conditionLabels[std::size_t(*slot)].text
                              : QString();
    owned.insert(ComposeCollectionEntry(line, QString(), label));
    outcome.change = commit(std::move(owned));
    if (!outcome.change.status)
        return outcome;
    QStringList entries = wished.entries();
    // indexOf cannot come back negative here, because the check above found the line in this same
    // wished list.
    entries.removeAt(entries.indexOf(line));
    wished.assign(std::move(entries));
    // By this point the games list is already written. A failure here only leaves the line on both
    // lists.
    outcome.wishlistStatus = writeWishlist(std::move(wished));
    return outcome;
}

} // namespace kestrova

#pragma once

#include "core/CollectionList.h"
#include "core/ConsoleProfile.h"
#include "core/FileResult.h"
#include "core/FileStamp.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kestrova {

// A line put into the games list at its number, when the list file now holds what it held
// before with that one line added.
struct InsertedLine
{
    qsizetype number = 0;
    QString text;
};

// What a change to the games list gives back to the page. On success the list file holds
// the new list, fileBytes are its bytes, and viewText() is that file as the games view
// shows it; reloadProblem says why the file could not be read back (the view then shows the
// list as written). On failure nothing changed, on disk or in memory, and status carries
// the message.
struct CollectionChange
{
    FileResult status;
    QByteArray fileBytes;
    QString reloadProblem;
    // Save Changes only: the file was changed outside Kestrova since it was last read or
    // written, so nothing was written (status carries a message naming the file). The page
    // asks whether to keep the view's text or to load the file's.
    bool changedOnDisk = false;
    // An add whose file is the file the view was last given with one line put in: the view,
    // if it still holds that text, may take the line in rather than load the whole file.
    std::optional<InsertedLine> inserted = std::nullopt;

    // The file as the games view shows it (one LF a line end).
    QString viewText() const;
};

// The ticked condition boxes of the page, in slot order.
using ConditionSlots = std::array<bool, 5>;

// What an export writes: both lists as text, or the games list as a CSV table.
enum class ExportFormat
{
    Text,
    Csv
};

// One console's games and files, without any widget: the sorted list, whether the list file
// may be written, and the use cases that change them. The page reads its widgets, makes one
// call and shows what came back.
class ConsoleCollection
{
public:
    // dataFolder ends in '/' (DataFolder()); an empty one means the platform gave no place
    // for the lists, and then nothing is read or written.
    ConsoleCollection(ConsoleId id, QString dataFolder);

    ConsoleId consoleId() const { return m_id; }
    const ConsoleProfile& profile() const { return ProfileOf(m_id); }
    QString listFilePath() const;
    // The data folder the collection reads and writes in (empty: none).
    const QString& dataFolder() const { return m_dataFolder; }

    const CollectionList& list() const { return m_list; }

    // Whether the list file was readable (or absent) at every read of the load step. A
    // file that could not be read is never written over until a later start reads it.
    bool listWritable() const { return !m_dataFolder.isEmpty() && !m_listUnreadable; }

    // Load step: the list file in file order, as the view shows it. A problem is returned
    // once per file: a later read of the same file that fails again returns nothing new.
    // The games list gives the file's bytes (fileBytes; a view decodes them a piece at a time,
    // textcodec::forEachViewPiece) and leaves viewText empty; the accessories give viewText.
    struct ViewLoad
    {
        QString viewText;
        QString problem;
        QByteArray fileBytes = {};
    };
    ViewLoad readViewText();
    // The list file's bytes as the games view was last given them: by the load, a change or
    // a reload (empty when it was given none).
    const QByteArray& viewFileBytes() const { return m_viewBytes; }

    // Load step: the list file read into the sorted list; the problem to report, if it
    // was not reported already.
    QString loadList();

    // Whether an add with these boxes ticked is refused (more than one condition).
    static bool tooManyConditions(const ConditionSlots& ticked);

    // The designed add: at most one condition, the entry composed, inserted, the file
    // rewritten. tooManyConditions is set (and nothing done) when more than one box is
    // ticked. A list file changed outside Kestrova since it was last read or written is
    // read again and the entry inserted into what it holds now; a file deleted meanwhile
    // is written again from the list.
    struct AddOutcome
    {
        bool tooManyConditions = false;
        CollectionChange change;
    };
    AddOutcome add(const QString& catalogueText, const QString& note, const ConditionSlots& ticked);

    // The question to ask before an add of entryText: empty when entryText is none of the
    // catalogue's rows (text the user typed) or no line of the list holds its game yet.
    QString duplicateQuestionFor(const QString& entryText, const QStringList& catalogueRows) const;

    // Takes the first entry that is the line out of the list and rewrites the file, as an add
    // does. A file changed outside Kestrova since it was last read or written is read again
    // and the line taken out of what it holds now; a line that is not there (any more) is
    // refused with a message saying so, and nothing is written.
    CollectionChange remove(const QString& line);

    // Inserts all the lines at their places and writes the file once (an import). A file
    // changed outside Kestrova is read again first, as for an add.
    CollectionChange addLines(const QStringList& lines);

    // The wishlist: the games wanted, kept as the games list is (one entry a line, sorted,
    // the same encoding and line ends) in the profile's wishlistFile.
    const CollectionList& wishlist() const { return m_wishlist; }
    QString wishlistFilePath() const;
    // Load step: the wishlist file into the sorted wishlist; a missing file is an empty one.
    // The problem to report, if any: a file that cannot be read is never written over.
    QString loadWishlist();
    struct WishlistChange
    {
        FileResult status;
        bool alreadyThere = false; // nothing added: a line holds the game already
    };
    // Puts the entry on the wishlist, unless a line there holds its game already. Each
    // change to the wishlist starts from its file as it is now.
    WishlistChange addToWishlist(const QString& entry);
    // Takes the first entry that is the line off the wishlist; a line no longer there is
    // refused with a message.
    FileResult removeFromWishlist(const QString& line);
    // Puts all the lines on the wishlist in one write (an import's wanted rows).
    FileResult addLinesToWishlist(const QStringList& lines);
    // "I Bought It": the line joins the games list as an add composes it with the condition
    // (slot 0 to 4; none: no condition) and leaves the wishlist. The games list is written
    // first, so that the game is never lost: when only the wishlist could not be written,
    // wishlistStatus says so and the line is on both lists.
    struct BoughtOutcome
    {
        CollectionChange change;
        FileResult wishlistStatus;
    };
    BoughtOutcome boughtIt(const QString& line, std::optional<int> slot);

    // Save Changes: the view's text (LF line breaks) becomes the sorted list and the file.
    // When the file was changed outside Kestrova since it was last read or written, nothing
    // is written unless overwrite is set (changedOnDisk tells the page to ask).
    CollectionChange saveChanges(const QString& viewText, bool overwrite = false);

    // The list file as it is now becomes the list, and viewText the file in file order, as
    // the load shows it. On failure the list stays as it was and status says why.
    CollectionChange reloadFromDisk();

    // Whether the list file now holds other bytes than Kestrova last read or wrote (a
    // deleted or unreadable file is not such a change: the next write deals with it).
    bool listChangedOnDisk() const;
    bool accessoriesChangedOnDisk() const;
    // The hash of what the files hold now (empty when missing or unreadable), so that a
    // change the user was asked about is told apart from a newer one.
    QByteArray listHashOnDisk() const;
    QByteArray accessoriesHashOnDisk() const;

    // Copies of the list and accessories files that a sync client left beside them when two
    // computers changed a file at once ("XBOX.sync-conflict-….txt", "XBOX (conflicted copy
    // ….txt"), by name. They are never read or changed.
    QStringList conflictCopies() const;

    // The accessories file as the editor shows it: every line end (CR LF, LF, CR) one line
    // break, nothing else changed. A file that cannot be read gives an empty text and a
    // problem, and is not written over until a later start reads it.
    ViewLoad readAccessories();
    bool accessoriesWritable() const { return !m_dataFolder.isEmpty() && !m_accessoriesUnreadable; }
    QString accessoriesFilePath() const;
    // The accessories text as last loaded or saved.
    const QString& accessoriesText() const { return m_accessoriesText; }

    // Writes the editor's whole text (LF line breaks) with each line break as CR LF and no
    // line end added, creating the file if it went missing; the file stays as it was on
    // failure. A file changed outside Kestrova since it was last read or written is not
    // written unless overwrite is set (accessoriesChangedOnDisk tells it beforehand).
    FileResult saveAccessories(const QString& editorText, bool overwrite = false);

    // Copies the list file and the accessories file over their backups as a pair: both
    // copies are made beside their backups first and take their places only when both are
    // complete, so the two backups are always from the same moment. On failure the message
    // says which file was backed up and which was not.
    FileResult createBackup();

    // Whether either backup file exists, so that a restore would replace a live file.
    bool hasBackup() const;
    // The live file a restore leaves as it is because its backup is missing while the other
    // one exists; empty when both backups exist or neither does.
    QString keptWithoutBackup() const;

    // What a restore found and did.
    struct RestoreOutcome
    {
        bool noBackup = false; // neither backup exists: nothing was touched
        bool listRestored = false;
        bool accessoriesRestored = false;
        bool wishlistRestored = false;
        FileResult status;
    };
    // Replaces the live files by their backups: both when the accessories backup exists
    // (the list only if its backup exists too), the list alone otherwise. The live files are
    // either all as before or all restored, unless the message says which one was.
    RestoreOutcome restoreBackup();

    // The exported file: the games heading, the games text, an empty line, the accessories
    // heading and the accessories text, each line ending in CR LF; then, when the wishlist
    // holds games, an empty line, the wishlist heading and its entries.
    QByteArray exportBytes(const QString& gamesText, const QString& accessoriesText) const;

    // The games text as a CSV file for a spreadsheet: a header row and one row per line of
    // the text with the console, title, release date, note and condition (collectionCsvBytes);
    // when the wishlist holds games, its entries follow with a last column Status ("Owned",
    // "Wanted"). The accessories are not part of it.
    QByteArray csvBytes(const QString& gamesText) const;

    // The export: writes the file at path in the format (Text: exportBytes of both texts;
    // Csv: csvBytes of the games text) through the safe write. On failure the file at path is
    // as it was and the message names it and the reason.
    FileResult exportTo(const QString& path, ExportFormat format, const QString& gamesText,
                        const QString& accessoriesText) const;

    // The print-out, line by line: the heading, every entry of the sorted list, an empty
    // line, the accessories heading and the accessories text's lines.
    QStringList printLines(const QString& accessoriesText) const;

private:
    FileResult refusalToWrite(const QString& path, bool unreadable) const;
    QString dataFile(const QString& name) const;
    CollectionChange commit(CollectionList&& updated);
    // Writes the list file from m_list, which already holds the change.
    CollectionChange writeList();
    // What a change that wrote these bytes gives back.
    CollectionChange written(const QByteArray& bytes);
    // The list as the file holds it now, for a change that follows: the list in memory, or the
    // file read again when it changed outside Kestrova. On failure the message ends with
    // nothingDone.
    FileResult listAsOnDisk(CollectionList& out, const QString& nothingDone) const;
    // The wishlist as its file holds it now, for a change that follows.
    FileResult wishlistAsOnDisk(CollectionList& out) const;
    FileResult writeWishlist(CollectionList&& updated);
    QString reportOnce(const FileResult& read);
    FileResult changedMessage(const QString& path) const;
    // checkOnDisk for the list file.
    DiskCheck checkList() const;

    ConsoleId m_id;
    QString m_dataFolder;
    CollectionList m_list;
    CollectionList m_wishlist;
    bool m_wishlistUnreadable = false;
    bool m_listUnreadable = false;
    bool m_listProblemReported = false;
    bool m_accessoriesUnreadable = false;
    QString m_accessoriesText;
    // What the files held when last read or written here.
    FileStamp m_listStamp;
    // Whether the list's entries, written, give the bytes the file held when last read or
    // written here; and whether the games view was last given the file as it is now (so an
    // add may hand the view just the new line).
    bool m_listMatchesFile = false;
    bool m_viewShowsFile = false;
    // The list file as the games view was last given it (after the load, shared with the
    // list when the second read finds the same bytes: one copy of the file).
    QByteArray m_viewBytes;
    FileStamp m_accessoriesStamp;
};

} // namespace kestrova

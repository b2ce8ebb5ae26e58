// The list tools that work on whole lines of a console's games list: a game already there,
// one line taken out, many lines put in at once.

#include "core/ConsoleCollection.h"

#include "core/CollectionEntry.h"
#include "core/CollectionImport.h"
#include "core/FileStamp.h"
#include "core/TextCodec.h"
#include "core/TitleSearch.h"

#include <QCoreApplication>
#include <QDir>

namespace kestrova {

QString ConsoleCollection::duplicateQuestionFor(const QString& entryText,
                                                const QStringList& catalogueRows) const
{
    // Text the user typed is theirs to repeat; only a catalogue game is looked for. The
    // custom row names no game.
    if (foldForSearch(titleOf(entryText)).isEmpty() || !catalogueRows.contains(entryText))
        return {};
    // lineWithEntry's rule, over the list as it is kept (a list may be too long to copy).
    const qsizetype at = m_list.indexWhere([&entryText](QStringView line) {
        return line.startsWith(entryText) &&
               (line.size() == entryText.size() ||
                line.sliced(entryText.size()).startsWith(EntrySeparator));
    });
    if (at < 0)
        return {};
    return duplicateQuestion(profile(), entryText, m_list.at(at));
}

FileResult ConsoleCollection::listAsOnDisk(CollectionList& out, const QString& nothingDone) const
{
    if (FileResult refused = refusalToWrite(listFilePath(), m_listUnreadable); !refused)
        return refused;
    out = m_list;
    // What another program wrote since is kept: the change applies to the file as it is now.
    const DiskCheck disk = checkList();
    if (disk.kind == DiskCheck::Kind::Unreadable)
        return FileResult::failure(disk.status.message + QStringLiteral("\n\n") + nothingDone);
    if (disk.kind == DiskCheck::Kind::Changed)
        out.assignFileBytes(disk.bytes);
    return FileResult::success();
}

CollectionChange ConsoleCollection::remove(const QString& line)
{
    CollectionList updated;
    if (FileResult ready =
            listAsOnDisk(updated, QCoreApplication::translate("kestrova::ConsoleCollectionLines",
                                                              "Nothing was removed."));
        !ready)
        return {ready, {}, {}};
    const qsizetype at = updated.indexWhere([&line](QStringView entry) { return entry == line; });
    if (at < 0)
        return {
            FileResult::failure(
                QCoreApplication::translate(
                    "kestrova::ConsoleCollectionLines",
                    "\"%1\" is not in your %2 list as it is saved in \"%3\", so "
                    "there is nothing to remove.")
                    .arg(line, profile().pageCaption, QDir::toNativeSeparators(listFilePath()))),
            {},
            {}};
    // The rest keeps its order: taking a line out never reorders the others.
    updated.removeAt(at);
    return commit(std::move(updated));
}

CollectionChange ConsoleCollection::addLines(const QStringList& lines)
{
    CollectionList updated;
    if (FileResult ready =
            listAsOnDisk(updated, QCoreApplication::translate("kestrova::ConsoleCollectionLines",
                                                              "Nothing was imported."));
        !ready)
        return {ready, {}, {}};
    updated.insertAll(eachJoinedToOneLine(lines));
    return commit(std::move(updated));
}

} // namespace kestrova

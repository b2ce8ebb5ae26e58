#include "core/ConsoleCollection.h"

#include "core/CollectionCsv.h"
#include "core/CollectionEntry.h"
#include "core/DataFolder.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kestrova {

namespace {

// Appends the text with every line end in it (CR LF, LF, CR) written as CR LF, in one pass.
// Works on text and on single-byte encoded bytes alike.
template <typename Out, typename View> void appendWithCrLf(Out& out, View text)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        out += text.sliced(start, i - start);
        out += "\r\n";
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    out += text.sliced(start);
}

void appendWithCrLf(QString& out, const QString& text)
{
    appendWithCrLf(out, QStringView(text));
}

void appendWithCrLf(QByteArray& out, const QByteArray& bytes)
{
    appendWithCrLf(out, QByteArrayView(bytes));
}

} // namespace

ConsoleCollection::ConsoleCollection(ConsoleId id, QString dataFolder)
    : m_id(id), m_dataFolder(std::move(dataFolder))
{}

QString ConsoleCollection::dataFile(const QString& name) const
{
    return m_dataFolder.isEmpty() ? QString() : m_dataFolder + name;
}

QString ConsoleCollection::listFilePath() const
{
    return dataFile(profile().listFile);
}

QString ConsoleCollection::accessoriesFilePath() const
{
    return dataFile(profile().accessoriesFile);
}

QString ConsoleCollection::reportOnce(const FileResult& read)
{
    if (read || read.isMissing())
        return {};
    m_listUnreadable = true;
    if (m_listProblemReported)
        return {};
    m_listProblemReported = true;
    return read.message;
}

QString CollectionChange::viewText() const
{
    return textcodec::toViewText(textcodec::decode(fileBytes));
}

ConsoleCollection::ViewLoad ConsoleCollection::readViewText()
{
    m_viewBytes = {};
    m_viewShowsFile = false;
    if (m_dataFolder.isEmpty())
        return {};
    BytesResult read = readFileBytes(listFilePath());
    ViewLoad load;
    load.problem = reportOnce(read.status);
    if (read.status || read.status.isMissing()) {
        load.fileBytes = std::move(read.bytes);
        m_viewBytes = load.fileBytes;
    }
    return load;
}

QString ConsoleCollection::loadList()
{
    m_list.clear();
    m_listStamp = {};
    m_listMatchesFile = false;
    m_viewShowsFile = false;
    if (m_dataFolder.isEmpty())
        return {};
    // The second read of the load step. When it finds the bytes the view was given, the list
    // keeps those: one copy of the file, shared.
    const SameBytesResult check = fileHoldsBytes(listFilePath(), m_viewBytes);
    m_viewShowsFile = check.status ? check.same : check.status.isMissing() && m_viewBytes.isEmpty();
    BytesResult read;
    if (check.status && check.same)
        read = {m_viewBytes, check.status};
    else if (!check.status)
        read = {{}, check.status};
    else
        read = readFileBytes(listFilePath());
    if (read.status || read.status.isMissing()) {
        if (read.status)
            m_listStamp = FileStamp::of(listFilePath(), read.bytes);
        m_list.assignFileBytes(read.bytes);
        m_listMatchesFile = m_list.fileBytes() == read.bytes;
    }
    return reportOnce(read.status);
}

DiskCheck ConsoleCollection::checkList() const
{
    // The list, or else the games view's bytes, holds the file as last read or written (a
    // list read from a file out of order is sorted, the view's bytes are not): compared
    // with the file a piece at a time, unchanged bytes need no copy of the file and no hash.
    if ((m_listMatchesFile || m_viewShowsFile) && m_listStamp.exists) {
        const SameBytesResult same =
            fileHoldsBytes(listFilePath(), m_listMatchesFile ? m_list.fileBytes() : m_viewBytes);
        if (same.status && same.same) {
            DiskCheck unchanged;
            unchanged.stamp = m_listStamp;
            return unchanged;
        }
    }
    return checkOnDisk(listFilePath(), m_listStamp);
}

FileResult ConsoleCollection::changedMessage(const QString& path) const
{
    return FileResult::failure(
        QCoreApplication::translate("kestrova::ConsoleCollection",
                                    "\"%1\" was changed outside Kestrova since it was loaded.")
            .arg(QDir::toNativeSeparators(path)));
}

bool ConsoleCollection::listChangedOnDisk() const
{
    if (m_dataFolder.isEmpty() || m_listUnreadable)
        return false;
    return checkList().kind == DiskCheck::Kind::Changed;
}

bool ConsoleCollection::accessoriesChangedOnDisk() const
{
    if (m_dataFolder.isEmpty() || m_accessoriesUnreadable)
        return false;
    return checkOnDisk(accessoriesFilePath(), m_accessoriesStamp).kind == DiskCheck::Kind::Changed;
}

QByteArray ConsoleCollection::listHashOnDisk() const
{
    return m_dataFolder.isEmpty() ? QByteArray()
                                  : checkOnDisk(listFilePath(), m_listStamp).stamp.hash;
}

QByteArray ConsoleCollection::accessoriesHashOnDisk() const
{
    return m_dataFolder.isEmpty()
               ? QByteArray()
               : checkOnDisk(accessoriesFilePath(), m_accessoriesStamp).stamp.hash;
}

CollectionChange ConsoleCollection::reloadFromDisk()
{
    if (m_dataFolder.isEmpty())
        return {refusalToWrite({}, false), {}, {}};
    BytesResult read = readFileBytes(listFilePath());
    if (!read.status && !read.status.isMissing())
        return {read.status, {}, {}};
    m_list.assignFileBytes(read.bytes);
    m_listMatchesFile = m_list.fileBytes() == read.bytes;
    m_viewShowsFile = true;
    m_viewBytes = read.bytes;
    m_listStamp = read.status ? FileStamp::of(listFilePath(), read.bytes) : FileStamp{};
    m_listUnreadable = false;
    return {FileResult::success(), std::move(read.bytes), {}};
}

QStringList ConsoleCollection::conflictCopies() const
{
    if (m_dataFolder.isEmpty())
        return {};
    QStringList found;
    const QStringList names =
        QDir(m_dataFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& file : {profile().listFile, profile().accessoriesFile}) {
        const QString base = QFileInfo(file).completeBaseName();
        const QString suffix = u'.' + QFileInfo(file).suffix();
        for (const QString& name : names) {
            if (!name.endsWith(suffix) || name == file)
                continue;
            // Syncthing: "XBOX.sync-conflict-<date>-<time>-<device>.txt"; Dropbox and its
            // kin: "XBOX (conflicted copy <date>).txt", "XBOX (Ann's conflicted copy …).txt".
            const bool syncthing = name.startsWith(base + QStringLiteral(".sync-conflict-"));
            const bool dropbox = name.startsWith(base + QStringLiteral(" (")) &&
                                 name.contains(QStringLiteral("conflicted copy"));
            if (syncthing || dropbox)
                found << name;
        }
    }
    return found;
}

FileResult ConsoleCollection::refusalToWrite(const QString& path, bool unreadable) const
{
    if (m_dataFolder.isEmpty())
        return FileResult::failure(QCoreApplication::translate(
            "kestrova::ConsoleCollection",
            "The system names no folder for application data; Kestrova cannot keep your lists. "
            "Nothing was saved."));
    if (unreadable)
        return FileResult::failure(
            QCoreApplication::translate(
                "kestrova::ConsoleCollection",
                "\"%1\" could not be read when Kestrova started, so it will not be "
                "overwritten. Nothing was saved. Once the file can be read, start "
                "Kestrova again.")
                .arg(QDir::toNativeSeparators(path)));
    return FileResult::success();
}

CollectionChange ConsoleCollection::commit(CollectionList&& updated)
{
    // The list changes only once the file holds the new content.
    const QByteArray bytes = updated.fileBytes();
    if (FileResult written = writeFileAtomically(listFilePath(), bytes); !written)
        return {written, {}, {}};
    m_list = std::move(updated);
    return written(bytes);
}

CollectionChange ConsoleCollection::writeList()
{
    const QByteArray bytes = m_list.fileBytes();
    if (FileResult written = writeFileAtomically(listFilePath(), bytes); !written)
        return {written, {}, {}};
    return written(bytes);
}

CollectionChange ConsoleCollection::written(const QByteArray& bytes)
{
    // The file now holds these bytes: they are what the view shows, without reading them
    // back; only whether the file can be read is asked.
    m_listStamp = FileStamp::of(listFilePath(), bytes);
    m_listMatchesFile = true;
    m_viewShowsFile = true;
    m_viewBytes = bytes;
    CollectionChange change{FileResult::success(), bytes, {}};
    if (const FileResult readable = checkReadable(listFilePath()); !readable)
        change.reloadProblem = readable.message;
    return change;
}

bool ConsoleCollection::tooManyConditions(const ConditionSlots& ticked)
{
    return std::count(ticked.begin(), ticked.end(), true) > 1;
}

ConsoleCollection::AddOutcome ConsoleCollection::add(const QString& catalogueText,
                                                     const QString& note,
                                                     const ConditionSlots& ticked)
{
    if (tooManyConditions(ticked))
        return {true, {}};
    QString label;
    for (std::size_t k = 0; k < ticked.size(); ++k) {
        if (ticked[k])
            label = profile().conditionLabels[k].text;
    }
    if (FileResult refused = refusalToWrite(listFilePath(), m_listUnreadable); !refused)
        return {false, {refused, {}, {}}};

    // What another program wrote since is kept: the entry goes into the file as it is now.
    DiskCheck disk = checkList();
    if (disk.kind == DiskCheck::Kind::Unreadable)
        return {false,
                {FileResult::failure(disk.status.message +
                                     QCoreApplication::translate("kestrova::ConsoleCollection",
                                                                 "\n\nNothing was added.")),
                 {},
                 {}}};
    const QString entry = ComposeCollectionEntry(catalogueText, note, label);
    if (disk.kind != DiskCheck::Kind::Changed)
        disk.bytes = {}; // not wanted: the list is what the file holds
    if (disk.kind == DiskCheck::Kind::Changed) {
        CollectionList updated = m_list;
        updated.assignFileBytes(disk.bytes);
        updated.insert(entry);
        return {false, commit(std::move(updated))};
    }
    // The file is the view's text with the new line put in when the view was given the file
    // and the list's entries are the file's lines, one a line.
    const bool lineForLine = m_viewShowsFile && m_listMatchesFile &&
                             disk.kind == DiskCheck::Kind::Unchanged && !m_list.hasLineFeeds();
    // The list takes the entry in place, without a copy of its text (the view's bytes are
    // the list's then, and are let go for the while); a write that fails takes it out again.
    const bool viewIsList = m_viewShowsFile && m_listMatchesFile;
    if (viewIsList)
        m_viewBytes = {};
    const qsizetype at = m_list.insert(entry);
    CollectionChange change = writeList();
    if (!change.status) {
        m_list.removeAt(at);
        if (viewIsList)
            m_viewBytes = m_list.fileBytes();
        return {false, change};
    }
    if (lineForLine)
        change.inserted = InsertedLine{at, entry};
    return {false, change};
}

CollectionChange ConsoleCollection::saveChanges(const QString& viewText, bool overwrite)
{
    if (FileResult refused = refusalToWrite(listFilePath(), m_listUnreadable); !refused)
        return {refused, {}, {}};
    if (!overwrite) {
        const DiskCheck disk = checkList();
        if (disk.kind == DiskCheck::Kind::Changed)
            return {changedMessage(listFilePath()), {}, {}, true};
    }
    // The lines are those the list file would give back if the view's text were written
    // as it stands: an empty line is an empty entry, a final line break adds none. The
    // sorted result is written once, so a failure never leaves an unsorted file.
    CollectionList updated = m_list;
    updated.assign(textcodec::splitViewLines(viewText));
    return commit(std::move(updated));
}

ConsoleCollection::ViewLoad ConsoleCollection::readAccessories()
{
    m_accessoriesText.clear();
    m_accessoriesStamp = {};
    if (m_dataFolder.isEmpty())
        return {};
    BytesResult read = readFileBytes(accessoriesFilePath());
    if (!read.status && !read.status.isMissing()) {
        m_accessoriesUnreadable = true;
        return {{}, read.status.message};
    }
    m_accessoriesUnreadable = false;
    m_accessoriesText = textcodec::toViewText(textcodec::decode(read.bytes));
    if (read.status)
        m_accessoriesStamp = FileStamp::of(accessoriesFilePath(), read.bytes);
    return {m_accessoriesText, {}};
}

FileResult ConsoleCollection::saveAccessories(const QString& editorText, bool overwrite)
{
    if (FileResult refused = refusalToWrite(accessoriesFilePath(), m_accessoriesUnreadable);
        !refused)
        return refused;
    if (!overwrite && accessoriesChangedOnDisk())
        return changedMessage(accessoriesFilePath());
    QString text;
    text.reserve(editorText.size() + editorText.size() / 16);
    appendWithCrLf(text, editorText);
    // A file deleted while Kestrova runs is created again, as the start does.
    const QByteArray bytes = textcodec::encode(text);
    if (FileResult written = writeFileAtomically(accessoriesFilePath(), bytes); !written)
        return written;
    m_accessoriesText = editorText;
    m_accessoriesStamp = FileStamp::of(accessoriesFilePath(), bytes);
    return FileResult::success();
}

QByteArray ConsoleCollection::exportBytes(const QString& gamesText,
                                          const QString& accessoriesTextAlone) const
{
    const ConsoleProfile& p = profile();
    // The wishlist, when it holds games, follows the accessories under its own heading.
    QString accessoriesText = accessoriesTextAlone;
    if (m_wishlist.count() > 0) {
        accessoriesText += QStringLiteral("\n\n") + p.exportWishlistHeading;
        for (const QString& entry : m_wishlist.entries())
            accessoriesText += u'\n' + entry;
    }
    // Most lists fit Windows-1252: then each piece is encoded on its own and its line ends
    // become CR LF on the bytes (CR and LF are single bytes there), with no whole text built.
    QByteArray games, accessories, gamesHeading, accessoriesHeading;
    if (textcodec::encodeWindows1252(gamesText, games) &&
        textcodec::encodeWindows1252(accessoriesText, accessories) &&
        textcodec::encodeWindows1252(p.exportGamesHeading, gamesHeading) &&
        textcodec::encodeWindows1252(p.exportAccessoriesHeading, accessoriesHeading)) {
        QByteArray out;
        out.reserve(games.size() + accessories.size() + (games.size() + accessories.size()) / 16 +
                    gamesHeading.size() + accessoriesHeading.size() + 16);
        out += gamesHeading;
        out += "\r\n";
        appendWithCrLf(out, games);
        out += "\r\n\r\n";
        out += accessoriesHeading;
        out += "\r\n";
        appendWithCrLf(out, accessories);
        out += "\r\n";
        if (!textcodec::readsAsUtf8(out))
            return out;
    }
    const QLatin1String crLf("\r\n");
    QString text;
    text.reserve(gamesText.size() + accessoriesText.size() + 256);
    text += p.exportGamesHeading;
    text += crLf;
    appendWithCrLf(text, gamesText);
    text += crLf;
    text += crLf;
    text += p.exportAccessoriesHeading;
    text += crLf;
    appendWithCrLf(text, accessoriesText);
    text += crLf;
    return textcodec::encode(text);
}

QByteArray ConsoleCollection::csvBytes(const QString& gamesText) const
{
    return collectionCsvBytes(profile(), gamesText, m_wishlist.entries());
}

FileResult ConsoleCollection::exportTo(const QString& path, ExportFormat format,
                                       const QString& gamesText,
                                       const QString& accessoriesText) const
{
    return writeFileAtomically(path, format == ExportFormat::Csv
                                         ? csvBytes(gamesText)
                                         : exportBytes(gamesText, accessoriesText));
}

QStringList ConsoleCollection::printLines(const QString& accessoriesText) const
{
    const ConsoleProfile& p = profile();
    QStringList lines;
    lines.reserve(m_list.count() + 4);
    lines << p.printGamesHeading;
    lines << m_list.entries();
    lines << QString() << p.printAccessoriesHeading;
    lines << textcodec::toViewText(accessoriesText).split(u'\n');
    return lines;
}

} // namespace kestrova

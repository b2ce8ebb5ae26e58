#include "core/ConsoleCollection.h"

#include "core/CollectionCsv.h"
#include "core/CollectionEntry.h"
#include "core/StagedCopy.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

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

ConsoleCollection::ViewLoad ConsoleCollection::readViewText()
{
    if (m_dataFolder.isEmpty())
        return {};
    TextResult read = ReadWholeText(listFilePath());
    return {textcodec::toViewText(read.text), reportOnce(read.status)};
}

QString ConsoleCollection::loadList()
{
    m_list.clear();
    if (m_dataFolder.isEmpty())
        return {};
    return reportOnce(LoadCollectionList(listFilePath(), m_list));
}

FileResult ConsoleCollection::refusalToWrite(const QString& path, bool unreadable) const
{
    if (m_dataFolder.isEmpty())
        return FileResult::failure(QStringLiteral(
            "The system names no folder for application data; Kestrova cannot keep your lists. "
            "Nothing was saved."));
    if (unreadable)
        return FileResult::failure(
            QStringLiteral("\"%1\" could not be read when Kestrova started, so it will not be "
                           "overwritten. Nothing was saved. Once the file can be read, start "
                           "Kestrova again.")
                .arg(QDir::toNativeSeparators(path)));
    return FileResult::success();
}

CollectionChange ConsoleCollection::commit(CollectionList&& updated)
{
    // The list changes only once the file holds the new content.
    if (FileResult written = WriteCollectionFile(listFilePath(), updated); !written)
        return {written, {}, {}};
    m_list = std::move(updated);

    TextResult read = ReadWholeText(listFilePath());
    if (!read.status) {
        // Just written, yet unreadable: show what was written.
        QString shown = m_list.entries().join(u'\n');
        if (m_list.count())
            shown += u'\n';
        return {FileResult::success(), shown, read.status.message};
    }
    return {FileResult::success(), textcodec::toViewText(read.text), {}};
}

ConsoleCollection::AddOutcome ConsoleCollection::add(const QString& catalogueText,
                                                     const QString& note,
                                                     const ConditionSlots& ticked)
{
    int count = 0;
    QString label;
    for (std::size_t k = 0; k < ticked.size(); ++k) {
        if (ticked[k]) {
            ++count;
            label = profile().conditionLabels[k].text;
        }
    }
    if (count > 1)
        return {true, {}};
    if (FileResult refused = refusalToWrite(listFilePath(), m_listUnreadable); !refused)
        return {false, {refused, {}, {}}};

    CollectionList updated = m_list;
    updated.insert(ComposeCollectionEntry(catalogueText, note, label));
    return {false, commit(std::move(updated))};
}

CollectionChange ConsoleCollection::saveChanges(const QString& viewText)
{
    if (FileResult refused = refusalToWrite(listFilePath(), m_listUnreadable); !refused)
        return {refused, {}, {}};
    // The lines are those the list file would give back if the view's text were written
    // as it stands: an empty line is an empty entry, a final line break adds none. The
    // sorted result is written once, so a failure never leaves an unsorted file.
    QString text = viewText;
    const QStringList lines = textcodec::splitLines(text.replace(u'\n', QLatin1String("\r\n")));
    CollectionList updated = m_list;
    updated.assign(lines);
    return commit(std::move(updated));
}

ConsoleCollection::ViewLoad ConsoleCollection::readAccessories()
{
    m_accessoriesText.clear();
    if (m_dataFolder.isEmpty())
        return {};
    TextResult read = ReadWholeText(accessoriesFilePath());
    if (!read.status && !read.status.isMissing()) {
        m_accessoriesUnreadable = true;
        return {{}, read.status.message};
    }
    m_accessoriesUnreadable = false;
    m_accessoriesText = textcodec::toViewText(read.text);
    return {m_accessoriesText, {}};
}

FileResult ConsoleCollection::saveAccessories(const QString& editorText)
{
    if (FileResult refused = refusalToWrite(accessoriesFilePath(), m_accessoriesUnreadable);
        !refused)
        return refused;
    QString text;
    text.reserve(editorText.size() + editorText.size() / 16);
    appendWithCrLf(text, editorText);
    if (FileResult written = WriteWholeText(accessoriesFilePath(), text); !written)
        return written;
    m_accessoriesText = editorText;
    return FileResult::success();
}

FileResult ConsoleCollection::createBackup()
{
    if (m_dataFolder.isEmpty())
        return refusalToWrite({}, false);
    const ConsoleProfile& p = profile();
    if (FileResult list = CopyFile(dataFile(p.listFile), dataFile(p.listBackupFile)); !list)
        return FileResult::failure(list.message + QStringLiteral("\n\nNo backup was made."));
    if (FileResult accessories =
            CopyFile(dataFile(p.accessoriesFile), dataFile(p.accessoriesBackupFile));
        !accessories)
        return FileResult::failure(
            accessories.message +
            QStringLiteral("\n\n%1 was backed up to %2, but %3 was not backed up.")
                .arg(p.listFile, p.listBackupFile, p.accessoriesFile));
    return FileResult::success();
}

bool ConsoleCollection::hasBackup() const
{
    if (m_dataFolder.isEmpty())
        return false;
    const ConsoleProfile& p = profile();
    return QFileInfo::exists(dataFile(p.listBackupFile)) ||
           QFileInfo::exists(dataFile(p.accessoriesBackupFile));
}

ConsoleCollection::RestoreOutcome ConsoleCollection::restoreBackup()
{
    RestoreOutcome outcome;
    if (m_dataFolder.isEmpty()) {
        outcome.status = refusalToWrite({}, false);
        return outcome;
    }
    const ConsoleProfile& p = profile();
    const bool listBackup = QFileInfo::exists(dataFile(p.listBackupFile));
    const bool accessoriesBackup = QFileInfo::exists(dataFile(p.accessoriesBackupFile));
    if (!listBackup && !accessoriesBackup) {
        outcome.noBackup = true;
        return outcome;
    }
    std::vector<StagedCopy> copies;
    if (listBackup)
        copies.push_back({dataFile(p.listBackupFile), dataFile(p.listFile)});
    if (accessoriesBackup)
        copies.push_back({dataFile(p.accessoriesBackupFile), dataFile(p.accessoriesFile)});
    const StagedCopyResult replaced = ReplaceWithCopies(copies);
    outcome.listRestored = listBackup && replaced.replaced >= 1;
    outcome.accessoriesRestored = accessoriesBackup && replaced.replaced == int(copies.size());
    outcome.status = replaced.status;
    if (!replaced.status) {
        if (replaced.replaced == 0)
            outcome.status.message += QStringLiteral("\n\nNothing was restored.");
        else
            outcome.status.message += QStringLiteral("\n\n%1 was restored from %2, but %3 was not.")
                                          .arg(p.listFile, p.listBackupFile, p.accessoriesFile);
    }
    return outcome;
}

QByteArray ConsoleCollection::exportBytes(const QString& gamesText,
                                          const QString& accessoriesText) const
{
    const ConsoleProfile& p = profile();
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
    return collectionCsvBytes(profile(), gamesText);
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

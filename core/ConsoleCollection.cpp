#include "ConsoleCollection.h"

#include "CollectionEntry.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QDir>

namespace kestrova {

ConsoleCollection::ConsoleCollection(ConsoleId id, QString dataFolder)
    : m_id(id), m_dataFolder(std::move(dataFolder))
{
}

QString ConsoleCollection::listFilePath() const
{
    return m_dataFolder.isEmpty() ? QString() : m_dataFolder + profile().listFile;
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
    LinesResult read = ReadLines(listFilePath());
    if (read.status)
        m_list.assign(std::move(read.lines));
    return reportOnce(read.status);
}

FileResult ConsoleCollection::refusalToWrite() const
{
    if (m_dataFolder.isEmpty())
        return FileResult::failure(QStringLiteral(
            "The system names no folder for application data; Kestrova cannot keep your lists. "
            "Nothing was saved."));
    if (m_listUnreadable)
        return FileResult::failure(
            QStringLiteral("\"%1\" could not be read when Kestrova started, so it will not be "
                           "overwritten. Nothing was saved. Once the file can be read, start "
                           "Kestrova again.")
                .arg(QDir::toNativeSeparators(listFilePath())));
    return FileResult::success();
}

CollectionChange ConsoleCollection::commit(CollectionList&& updated)
{
    // The list changes only once the file holds the new content.
    if (FileResult written = WriteLines(listFilePath(), updated.entries()); !written)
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
    if (FileResult refused = refusalToWrite(); !refused)
        return {false, {refused, {}, {}}};

    CollectionList updated = m_list;
    updated.insert(ComposeCollectionEntry(catalogueText, note, label));
    return {false, commit(std::move(updated))};
}

CollectionChange ConsoleCollection::saveChanges(const QString& viewText)
{
    if (FileResult refused = refusalToWrite(); !refused)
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

} // namespace kestrova

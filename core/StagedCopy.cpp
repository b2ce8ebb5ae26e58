/*
 * Replaces a set of files as one step and, after a kill between the renames, finishes the step at
 * the next start. replaceWithCopies stages each source beside its target with StagedFile and
 * writes a record. Each record line holds a staged path, the final path and the name the user
 * knows. It then renames the staged files in order and removes the record. finishInterruptedCopies
 * reads that record back, renames whatever staged files are still there, removes the record and
 * builds one message in the window's language.
 */
#include "core/StagedCopy.h"

#include "core/StagedFile.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace kestrova {

namespace {

// The first line of every record; a record whose first line differs is removed without anything
// being finished.
const QByteArray RecordHeader = "kestrova staged copies 1";

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Example: "a/b.txt" and "c" give "a/b.txt", "c", each quoted, with the platform's separators.
QString quotedNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << u'"' + shown(path) + u'"';
    return names.join(QStringLiteral(", "));
}

// One line per copy: the staged file, the file it replaces, the name the user knows.
// The record names what was being done in English, whatever the language it was written
// under; the known purposes are shown in the window's language.
QString shownPurpose(const QString& purpose)
{
    struct Known
    {
        const char* pattern;
        const char* text;
    };
    // Each pattern captures the console name: "creating the backup of your XBOX lists" matches the
    // first and gives its translation with "XBOX" in place of %1. A purpose that matches neither
    // is shown as written.
    static const Known known[] = {
        {"^creating the backup of your (.+) lists$",
         QT_TRANSLATE_NOOP("kestrova::StagedCopy", "creating the backup of your %1 lists")},
        {"^restoring your (.+) lists from their backups$",
         QT_TRANSLATE_NOOP("kestrova::StagedCopy", "restoring your %1 lists from their backups")}};
    for (const Known& k : known) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromLatin1(k.pattern)).match(purpose);
        if (m.hasMatch())
            return QCoreApplication::translate("kestrova::StagedCopy", k.text).arg(m.captured(1));
    }
    return purpose;
}

// Line i pairs staged[i] with copies[i], so staged must hold an entry for every copy;
// replaceWithCopies calls this only after all copies are staged.
QByteArray recordOf(const QString& purpose, const std::vector<std::unique_ptr<StagedFile>>& staged,
                    const std::vector<StagedCopy>& copies)
{
    QByteArray record = RecordHeader + '\n' + purpose.toUtf8() + '\n';
    for (std::size_t i = 0; i < copies.size(); ++i)
        record += staged[i]->stagedPath().toUtf8() + '\t' + staged[i]->finalPath().toUtf8() + '\t' +
                  copies[i].target.toUtf8() + '\n';
    return record;
}

} // namespace

StagedCopyResult replaceWithCopies(const std::vector<StagedCopy>& copies, const QString& recordPath,
                                   const QString& purpose,
                                   const std::function<void(int)>& afterRename)
{
    // Each StagedFile lives until return: on an early return its destructor removes the temporary
    // file, and no target has been touched yet.
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const StagedCopy& copy : copies) {
        BytesResult read = readFileBytes(copy.source);
        if (!read.status)
            return {FileResult::failure(read.status.message), 0};
        staged.push_back(std::make_unique<StagedFile>());
        if (FileResult done =
                staged.back()->stage(copy.target, read.bytes, QStringLiteral("replace"), true);
            !done)
            return {done, 0};
    }
    // The record is on disk before the first rename; if it cannot be written, nothing is renamed.
    if (!recordPath.isEmpty()) {
        if (FileResult recorded =
                writeFileAtomically(recordPath, recordOf(purpose, staged, copies));
            !recorded)
            return {recorded, 0};
    }
    StagedCopyResult result{FileResult::success(), 0};
    // Renames stop at the first failure, and replaced counts those before it: with three copies
    // and the second rename failing, replaced is 1 and the status is the failure.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (FileResult renamed = staged[i]->commit(); !renamed) {
            result.status = renamed;
            break;
        }
        result.replaced = int(i) + 1;
        if (afterRename)
            afterRename(result.replaced);
    }
    // The user hears now what was and was not replaced: nothing is left to finish.
    if (!recordPath.isEmpty())
        QFile::remove(recordPath);
    return result;
}

QStringList finishInterruptedCopies(const QString& recordPath)
{
    // Without a record file no replacement was cut short, so there is nothing to say.
    if (recordPath.isEmpty() || !QFileInfo(recordPath).isFile())
        return {};
    BytesResult read = readFileBytes(recordPath);
    if (!read.status)
        return {read.status.message};
    const QList<QByteArray> lines = read.bytes.split('\n');
    // A record needs at least the header and the purpose line.
    if (lines.size() < 2 || lines[0] != RecordHeader) {
        QFile::remove(recordPath);
        return {};
    }
    const QString purpose = QString::fromUtf8(lines[1]);
    QStringList finished, failed, notes;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        // Lines that do not split into three fields, such as the empty one after the last line
        // end, are skipped.
        if (fields.size() != 3)
            continue;
        const QString stagedPath = QString::fromUtf8(fields[0]);
        const QString finalPath = QString::fromUtf8(fields[1]);
        const QString target = QString::fromUtf8(fields[2]);
        // A staged file that is gone was renamed before the stop.
        if (!QFileInfo(stagedPath).isFile() ||
            !isOwnTemporaryName(QFileInfo(stagedPath).fileName(),
                                QFileInfo(finalPath).fileName())) {
            finished << target;
            continue;
        }
        // A failed rename is reported with its reason, and the remaining lines are still tried.
        if (FileResult renamed = renameOver(stagedPath, finalPath); !renamed) {
            failed << target;
            notes << QCoreApplication::translate("kestrova::StagedCopy",
                                                 "\"%1\" could not be replaced: %2")
                         .arg(shown(target), renamed.message);
            continue;
        }
        finished << target;
    }
    // The record is removed whatever the outcome, so an interruption is reported only once.
    QFile::remove(recordPath);
    //: %1: what was being done ("creating the backup of your XBOX lists")
    QString message = QCoreApplication::translate("kestrova::StagedCopy",
                                                  "Kestrova was stopped in the middle of %1.")
                          .arg(shownPurpose(purpose));
    // When every file was finished, one sentence names them all; otherwise the finished and failed
    // files are named, followed by one reason line per failure.
    if (failed.isEmpty()) {
        message +=
            QCoreApplication::translate("kestrova::StagedCopy",
                                        " It has now finished it: %1 hold their new content.")
                .arg(quotedNames(finished));
    } else {
        //: %1: the files finished; %2: the files left as they were
        message += QCoreApplication::translate(
                       "kestrova::StagedCopy",
                       " %1 hold their new content, but %2 were left as they were.\n\n")
                       .arg(finished.isEmpty()
                                ? QCoreApplication::translate("kestrova::StagedCopy", "No files")
                                : quotedNames(finished),
                            quotedNames(failed)) +
                   notes.join(u'\n');
    }
    return {message};
}

} // namespace kestrova

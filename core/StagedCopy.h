#pragma once

#include "core/FileResult.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kestrova {

struct StagedCopy
{
    QString source;
    QString target;
};

struct StagedCopyResult
{
    FileResult status;
    // How many targets, in order, hold their new content. On success all of them; on a
    // failure before the first rename none, so every target is as it was.
    int replaced = 0;
};

// Copies that land together: every source is first copied whole to a temporary file beside
// its target (StagedFile: links written through, permissions and owner kept, files the user
// may not write refused), and only when all copies are complete are they renamed over their
// targets, in order. A target is never deleted first, so a failure at any point leaves it
// either as it was or wholly replaced; the message names the file and the reason. No
// temporary file stays behind.
//
// With a record path, what is about to be renamed is written there before the first rename
// and removed after the last, so that a start after a kill between the renames can finish
// them (finishInterruptedCopies). afterRename, if set, is called after each rename with the
// number of targets replaced so far (for the kill harness).
StagedCopyResult replaceWithCopies(const std::vector<StagedCopy>& copies,
                                   const QString& recordPath = {}, const QString& purpose = {},
                                   const std::function<void(int)>& afterRename = {});

// At start, before left-over temporary files are removed: renames what a replacement that
// was cut short between its renames had staged, removes the record and says what was done
// (or which file could not be finished and why). Nothing to say when there is no record.
QStringList finishInterruptedCopies(const QString& recordPath);

} // namespace kestrova

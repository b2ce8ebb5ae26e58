#pragma once

#include "core/FileResult.h"

#include <QString>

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
// its target, and only when all copies are complete are they renamed over their targets, in
// order. A target is never deleted first, so a failure at any point leaves it either as it
// was or wholly replaced; the message names the file and the reason. No temporary file
// stays behind.
StagedCopyResult ReplaceWithCopies(const std::vector<StagedCopy>& copies);

} // namespace kestrova

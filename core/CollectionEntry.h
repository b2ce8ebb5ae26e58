#pragma once

#include "core/ConsoleProfile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace kestrova {

// What an add puts between the parts of an entry.
inline constexpr QStringView EntrySeparator = u" | ";

// Builds the line an add writes, in one of four shapes:
//   text | text " | " note | text " | " label | text " | " note " | " label.
// The note counts as empty only when it is the empty text (blanks are a note). A line
// break pasted into the note or the catalogue text becomes a blank, so that one add is
// always one line of the list file. An empty label means no condition was ticked.
QString ComposeCollectionEntry(QStringView catalogueText, QStringView note,
                               QStringView conditionLabel);

// The slot (0 to 4) of the condition a line ends with, or none. See the rule beside the
// definition.
std::optional<int> conditionSlotOf(QStringView line, const std::array<ConditionLabel, 5>& labels);

// The text with every line end (CR LF, CR, LF, U+2028, U+2029) replaced by one blank.
QString joinedToOneLine(QString text);
// Each of the lines so.
QStringList eachJoinedToOneLine(const QStringList& lines);

} // namespace kestrova

#pragma once

#include "core/FileResult.h"

#include <QStringList>

class QPrinter;
class QWidget;

namespace kestrova {

// Prints the lines, one printed line each, in the printer's default font and margins: a
// long line wraps, a long list runs over as many pages as it needs. A job that takes a
// while shows its progress and can be cancelled. A printer or file that refuses the job
// gives a failure that says so.
FileResult printLines(QPrinter& printer, const QStringList& lines, QWidget* parent);

} // namespace kestrova

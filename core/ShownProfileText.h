#pragma once

#include <QString>

namespace kestrova {

// A console profile's text (a condition label, the restore message, a fact) as the window
// shows it, in its language. The profile holds the English words, which are what lists
// store and what is compared.
QString shownProfileText(const QString& text);

} // namespace kestrova

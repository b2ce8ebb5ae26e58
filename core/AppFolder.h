#pragma once

#include <QString>

namespace kestrova {

// The folder of the program's read-only data, without a trailing separator: the running
// executable's own folder in a build tree, <prefix>/share/kestrova once installed. Asset
// paths are formed by appending a relative path that begins with '/'.
QString AppFolder();

} // namespace kestrova

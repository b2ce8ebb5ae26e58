#pragma once

#include "core/ConsoleProfile.h"

class QProgressBar;

namespace kestrova::modProgressColor {

// Gives a progress bar its background and bar colours (0xRRGGBB).
void SetProgressBarColors(QProgressBar* bar, Rgb background, Rgb barColour);

} // namespace kestrova::modProgressColor

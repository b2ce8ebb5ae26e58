#pragma once

#include "ConsoleProfile.h"

#include <QString>

#include <optional>

class QPushButton;

namespace kestrova {

// The feedback colours of the add and save buttons.
inline constexpr Rgb FeedbackGreen = 0x00C000;
inline constexpr Rgb CautionRed = 0xFF0000;
inline constexpr Rgb ControlGrey = 0xC0C0C0;

// The style sheet of a button drawn in the graphical style: its background colour shows,
// with a raised edge that sinks while pressed or checked. `background` is any style-sheet
// colour, e.g. "#00C000" or "palette(button)".
QString GraphicalButtonStyleSheet(const QString& objectName, const QString& background);

// Gives a button its caption and background. No colour means the system's button-face
// colour. The background is drawn through a style sheet so it shows on every style.
void SetButtonLook(QPushButton* button, const QString& caption, std::optional<Rgb> background);

// The background a button shows now: its colour, or nothing for the button face.
std::optional<Rgb> ButtonBackground(const QPushButton* button);

} // namespace kestrova

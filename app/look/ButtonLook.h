#pragma once

#include "app/look/Look.h"
#include "core/ConsoleProfile.h"

#include <QString>

#include <optional>

class QPushButton;

namespace kestrova {

// Buttons whose colour shows are drawn in the graphical style: their background colour
// shows, with a raised edge that sinks while pressed or checked. One style sheet
// (buttonLookStyleSheet), each such button's own, draws every such look, picked by the
// button's "look" property: "face" (the system's button face), "grey", "strip", "green" and
// "red".
QString buttonLookStyleSheet();

// Gives a button its background: no colour means the system's button face. Only the
// named colours above have a look; another colour is a programming error and shows the
// button face. The first call gives the button the style sheet.
void setButtonBackground(QPushButton* button, std::optional<Rgb> background);

// Gives a button its caption and background, as setButtonBackground.
void setButtonLook(QPushButton* button, const QString& caption, std::optional<Rgb> background);

// The background a button shows now: its colour, or nothing for the button face.
std::optional<Rgb> buttonBackground(const QPushButton* button);

} // namespace kestrova

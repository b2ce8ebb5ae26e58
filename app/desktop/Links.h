#pragma once

#include "core/ConsoleProfile.h"

#include <QUrl>

class QWidget;

namespace kestrova {

class DesktopServices;

// Opens the address once through the desktop's browser. When no browser starts, the user is
// shown the address so it can be copied by hand; returns whether a browser took it.
bool openLink(DesktopServices& desktop, QWidget* parent, const QUrl& address);

// A label made a link by linkControl is read by a screen reader as a link that can be
// pressed, not as plain text. Installed once, before any window is built.
void installLinkAccessibility();

// Makes a click on the control (a button, or a label under a pointing hand) open the
// address. The address is fixed here; nothing shown in the control can change it.
void linkControl(DesktopServices& desktop, QWidget* control, const QUrl& address);

// The address each link of the program opens, by the link's objectName; empty for a name
// that is no link. The price guide is the one link that differs per console.
QUrl linkAddress(const QString& controlName, ConsoleId console = ConsoleId::Xbox);

// Links the five labels of a console page's "Resources" tab, found by their names.
void linkResources(DesktopServices& desktop, QWidget* page, ConsoleId console);

} // namespace kestrova

#pragma once

#include "core/ConsoleProfile.h"

#include <QUrl>

#include <functional>

class QWidget;

namespace kestrova {

// Opens an address in the user's browser; false when no browser could be started. Every
// link of the program goes through here, so tests can see which address a click opened.
using AddressOpener = std::function<bool(const QUrl& address)>;

// Replaces the system's browser (pass an empty opener to restore it).
void setAddressOpener(AddressOpener opener);

// Opens the address once. When no browser starts, the user is shown the address so it can
// be copied by hand; returns whether a browser took it.
bool openAddress(QWidget* parent, const QUrl& address);

// Makes a click on the control (a button, or a label under a pointing hand) open the
// address. The address is fixed here; nothing shown in the control can change it.
void linkControl(QWidget* control, const QUrl& address);

// The address each link of the program opens, by the link's objectName; empty for a name
// that is no link. The price guide is the one link that differs per console.
QUrl LinkAddress(const QString& controlName, ConsoleId console = ConsoleId::Xbox);

// Links the five labels of a console page's "Resources" tab, found by their names.
void linkResources(QWidget* page, ConsoleId console);

} // namespace kestrova

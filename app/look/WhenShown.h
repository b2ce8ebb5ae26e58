#pragma once

// Work that only a widget on screen needs (a picture to decode, a list to measure) is done
// the first time the widget shows, not while the window is built: most of the window is
// on tabs in the background at start.

#include <QString>
#include <Qt>

#include <functional>

class QLabel;
class QWidget;

namespace kestrova {

// Runs the work the first time the widget is shown, before it is drawn; at once when it
// shows already. A widget has at most one such work waiting: a new one takes the place of
// the one before.
void doWhenShown(QWidget* widget, std::function<void()> work);

// Drops the work still waiting for the widget to show, if any.
void dropWhenShown(QWidget* widget);

// showPicture, fitted to the label's size as it is now, done when the label first shows.
// Until then the label holds no picture.
void showPictureWhenShown(QLabel* label, const QString& path,
                          Qt::Alignment alignment = Qt::AlignCenter);

} // namespace kestrova

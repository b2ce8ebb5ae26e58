/*
 * Builds the style sheet for a flat, edged push button and applies a caption and background colour
 * to a button. The chosen colour is also stored as a dynamic property on the button, so
 * ButtonBackground can read it back without parsing the sheet.
 */
#include "ButtonLook.h"

#include <QPushButton>
#include <QVariant>

namespace kestrova {

namespace {

constexpr char BackgroundProperty[] = "kestrovaBackground";

} // namespace

QString GraphicalButtonStyleSheet(const QString& objectName, const QString& background)
{
    // An empty object name gives a selector that matches every QPushButton the sheet reaches.
    // Otherwise "#name" limits the rules to that one button.
    const QString sel =
        objectName.isEmpty() ? QStringLiteral("QPushButton") : u"QPushButton#" + objectName;
    return sel + u" { background-color: " + background +
           u"; color: black; border: 2px outset #B8B8B8; border-radius: 0px; padding: 0px; }" +
           sel + u":pressed, " + sel + u":checked { border-style: inset; }" + sel +
           u":disabled { color: #808080; }" + sel + u":focus { outline: none; }";
}

void SetButtonLook(QPushButton* button, const QString& caption, std::optional<Rgb> background)
{
    if (!button)
        return;
    button->setText(caption);
    // The colour is formatted in base 16, padded with '0' to six digits, so 0x00C000 gives
    // "#00c000".
    const QString colour = background
                               ? QStringLiteral("#%1").arg(*background, 6, 16, QLatin1Char('0'))
                               : QStringLiteral("palette(button)");
    button->setStyleSheet(GraphicalButtonStyleSheet(button->objectName(), colour));
    // An invalid QVariant records "no colour", and ButtonBackground turns that into nullopt.
    button->setProperty(BackgroundProperty,
                        background ? QVariant::fromValue<uint>(*background) : QVariant());
}

std::optional<Rgb> ButtonBackground(const QPushButton* button)
{
    // A null button and a button never styled both give an invalid variant, so both read as the
    // button face.
    const QVariant v = button ? button->property(BackgroundProperty) : QVariant();
    if (!v.isValid())
        return std::nullopt;
    return v.value<uint>();
}

} // namespace kestrova

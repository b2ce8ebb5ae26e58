#include "ButtonLook.h"

#include <QPushButton>
#include <QVariant>

namespace kestrova {

namespace {

constexpr char BackgroundProperty[] = "kestrovaBackground";

} // namespace

void SetButtonLook(QPushButton* button, const QString& caption, std::optional<Rgb> background)
{
    if (!button)
        return;
    button->setText(caption);
    const QString colour = background ? QStringLiteral("#%1").arg(*background, 6, 16, QLatin1Char('0'))
                                      : QStringLiteral("palette(button)");
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #808080;"
                       " padding: 1px; }"
                       "QPushButton:pressed { border: 2px inset #606060; }"
                       "QPushButton:focus { border: 1px dotted #000000; }")
            .arg(colour));
    button->setProperty(BackgroundProperty,
                        background ? QVariant::fromValue<uint>(*background) : QVariant());
}

std::optional<Rgb> ButtonBackground(const QPushButton* button)
{
    const QVariant v = button ? button->property(BackgroundProperty) : QVariant();
    if (!v.isValid())
        return std::nullopt;
    return v.value<uint>();
}

} // namespace kestrova

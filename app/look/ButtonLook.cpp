#include "app/look/ButtonLook.h"

#include <QPushButton>
#include <QStyle>
#include <QVariant>

#include <array>

namespace kestrova {

namespace {

constexpr char LookProperty[] = "look";
constexpr char BackgroundProperty[] = "kestrovaBackground";

struct NamedLook
{
    const char* name;
    std::optional<Rgb> background;
};

constexpr std::array<NamedLook, 5> Looks{{
    {"face", std::nullopt},
    {"grey", ControlGrey},
    {"strip", StripGrey},
    {"green", FeedbackGreen},
    {"red", CautionRed},
}};

const NamedLook& lookOf(std::optional<Rgb> background)
{
    for (const NamedLook& look : Looks)
        if (look.background == background)
            return look;
    Q_ASSERT_X(false, "setButtonBackground", "a button colour without a look");
    return Looks.front();
}

} // namespace

QString buttonLookStyleSheet()
{
    QString sheet;
    for (const NamedLook& look : Looks) {
        const QString colour =
            look.background ? styleColour(*look.background) : QStringLiteral("palette(button)");
        sheet += u"QPushButton[look=\"" + QLatin1String(look.name) + u"\"] { background-color: " +
                 colour + u"; }\n";
    }
    // The edge and the caption's colour are the same for every look.
    sheet += QStringLiteral(
        "QPushButton[look] { color: black; border: 2px outset #B8B8B8; border-radius: 0px; "
        "padding: 0px; }\n"
        // Focus: the edge turns into a dotted black frame of the same width, so the face and
        // the caption keep their colours and places; pressed, the sunken edge shows instead.
        "QPushButton[look]:focus { border-style: dotted; border-color: black; outline: none; }\n"
        "QPushButton[look]:pressed, QPushButton[look]:checked { border-style: inset; "
        "border-color: #B8B8B8; }\n"
        "QPushButton[look]:disabled { color: #808080; }\n");
    return sheet;
}

void setButtonBackground(QPushButton* button, std::optional<Rgb> background)
{
    if (!button)
        return;
    button->setProperty(LookProperty, QLatin1String(lookOf(background).name));
    button->setProperty(BackgroundProperty,
                        background ? QVariant::fromValue<uint>(*background) : QVariant());
    // The sheet is the button's own: on the application it would style every widget of
    // the window, which costs each start dearly.
    static const QString sheet = buttonLookStyleSheet();
    if (button->styleSheet() != sheet) {
        button->setStyleSheet(sheet);
    } else {
        // A style sheet reads a property when it polishes the widget, not when it changes.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    button->update();
}

void setButtonLook(QPushButton* button, const QString& caption, std::optional<Rgb> background)
{
    if (!button)
        return;
    button->setText(caption);
    setButtonBackground(button, background);
}

std::optional<Rgb> buttonBackground(const QPushButton* button)
{
    const QVariant v = button ? button->property(BackgroundProperty) : QVariant();
    if (!v.isValid())
        return std::nullopt;
    return v.value<uint>();
}

} // namespace kestrova

#pragma once

#include "core/ConsoleProfile.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <algorithm>
#include <cmath>

// The window's named colours and fonts. Every control takes its look from here, so a
// colour or a font is written once; the condition colours are the profiles' own.
namespace kestrova {

// Colours, 0xRRGGBB.
inline constexpr Rgb ControlGrey = 0xC0C0C0;   // silver: text boxes, lists, grey buttons
inline constexpr Rgb StripGrey = 0xB0B0B0;     // the home tab's strip and its rule
inline constexpr Rgb FeedbackGreen = 0x00C000; // a button after a successful add or save
inline constexpr Rgb CautionRed = 0xFF0000;    // a button about to do something destructive
inline constexpr Rgb CaptionGreen = 0x008000;  // the total's text, the About tab's frame titles
inline constexpr Rgb BoxArtWhite = 0xFFFFFF;   // behind a box-art picture

inline QColor colourOf(Rgb rgb)
{
    return QColor::fromRgb(rgb);
}

// "#RRGGBB", as a style sheet takes a colour.
inline QString styleColour(Rgb rgb)
{
    return colourOf(rgb).name(QColor::HexRgb).toUpper();
}

// Gives one colour role of a widget's palette a colour, keeping the others.
inline void setRoleColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

// The contrast of two colours as WCAG 2 measures it: 1 (the same) to 21 (black on white).
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever reads better on the colour.
inline QColor textColourOn(const QColor& background)
{
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

// A font as the layout gives it: family, points (8.25, 9.75, ...), weight.
struct LayoutFont
{
    QStringView family;
    double points;
    bool bold = false;
};

inline constexpr LayoutFont ControlFont{u"Tahoma", 8.25};              // every control's default
inline constexpr LayoutFont MainTabFont{u"Arial Narrow", 9.75, true};  // the five tabs' captions
inline constexpr LayoutFont PanelTabFont{u"Arial Narrow", 8.25, true}; // selection and edit panels
inline constexpr LayoutFont ViewTabFont{u"Arial", 8.25};               // the games/facts panel
inline constexpr LayoutFont ReadoutFont{u"Tahoma", 9};                 // the total and the clock
inline constexpr LayoutFont VolumeDownFont{u"Tahoma", 9, true};
inline constexpr LayoutFont VolumeUpFont{u"Tahoma", 8.25, true};
inline constexpr LayoutFont FrameTitleFont{u"Arial Narrow", 9, true}; // the About tab's frames
inline constexpr LayoutFont AboutTextFont{u"MS Sans Serif", 8.25};
inline constexpr LayoutFont SplashTextFont{u"Arial", 8.25, true}; // the splash's two captions

inline QFont fontOf(const LayoutFont& look)
{
    QFont f(look.family.toString());
    f.setPointSizeF(look.points);
    f.setBold(look.bold);
    return f;
}

} // namespace kestrova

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

// The light palette the window is drawn on, whatever the desktop's theme is (a dark theme
// would give the buttons' fixed black captions a near-black face): Fusion's light colours.
inline QPalette designedPalette()
{
    const QColor face(0xEF, 0xEF, 0xEF);
    const QColor dark = face.darker(150);
    const QColor mid = face.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor grey(0xBE, 0xBE, 0xBE);
    QPalette p(Qt::black, face, face.lighter(150), dark, mid, Qt::black, Qt::white);
    p.setColor(QPalette::Midlight, mid.lighter(110));
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Shadow, shadow);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xCC));
    p.setColor(QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(0xD1, 0xD1, 0xD1).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return p;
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

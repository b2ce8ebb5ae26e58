#pragma once

#include "core/ConsoleProfile.h"

#include <QRect>
#include <QSize>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

namespace kestrova {

// Where each control of the window sits, in twips, relative to the tab control or frame
// that holds it, its row of captions included. A size of 0 x 0 stands for a control that
// sizes itself to its content. The layout code places the controls from this table and
// the tests check them against it, so a place is written once.
struct ControlPlace
{
    QStringView name;               // the control's objectName
    std::array<QRect, 3> byConsole; // in page order; the same three off the console pages
};

namespace detail {

constexpr ControlPlace everywhere(QStringView name, QRect place)
{
    return {name, {place, place, place}};
}

} // namespace detail

inline constexpr ControlPlace ControlPlaces[] = {
    // The home tab's strip and picture.
    detail::everywhere(u"chkloop", {10, 320, 800, 325}),
    detail::everywhere(u"cboMusic", {800, 320, 1960, 315}),
    detail::everywhere(u"cmdVolumeDown", {2760, 320, 510, 325}),
    detail::everywhere(u"cmdMute", {3240, 320, 800, 325}),
    detail::everywhere(u"cmdStop", {3970, 320, 810, 325}),
    detail::everywhere(u"cmdVolumeUp", {4760, 320, 520, 325}),
    detail::everywhere(u"txtTextEQ", {5280, 320, 2895, 325}),
    detail::everywhere(u"cmdHome", {8140, 320, 2400, 325}),
    detail::everywhere(u"lblClock", {10545, 315, 2895, 315}),
    detail::everywhere(u"imgBackground", {-15, 315, 13500, 7050}),

    // A console page.
    detail::everywhere(u"imgBanner", {120, 480, 5580, 1500}),
    {u"picBoxArt", {{{5640, 480, 1110, 1490}, {5640, 480, 1100, 1500}, {5640, 480, 1100, 1515}}}},
    detail::everywhere(u"tabSelect", {120, 2040, 6615, 2535}),
    detail::everywhere(u"tabEdit", {120, 4680, 6615, 2295}),
    detail::everywhere(u"tabView", {6840, 480, 6480, 6225}),
    detail::everywhere(u"cmdPrint", {6840, 6670, 3260, 285}),
    detail::everywhere(u"cmdSave", {10080, 6670, 3260, 285}),
    detail::everywhere(u"prgFeedback", {120, 7050, 13215, 135}),
    // Inside tabSelect.
    detail::everywhere(u"cboPreset", {120, 360, 4420, 315}),
    detail::everywhere(u"txtNotes", {4540, 360, 1965, 315}),
    {u"txtSelect", {{{120, 800, 4290, 1455}, {120, 800, 4290, 1215}, {120, 800, 4290, 1455}}}},
    detail::everywhere(u"imgLegend", {4560, 800, 1440, 1110}),
    detail::everywhere(u"chkCondition1", {6220, 780, 255, 195}),
    detail::everywhere(u"chkCondition2", {6220, 1020, 255, 195}),
    detail::everywhere(u"chkCondition3", {6220, 1260, 255, 195}),
    detail::everywhere(u"chkCondition4", {6220, 1500, 255, 195}),
    detail::everywhere(u"chkCondition5", {6220, 1740, 255, 195}),
    detail::everywhere(u"cmdAdd", {120, 2040, 6360, 375}),
    // Inside tabEdit.
    detail::everywhere(u"txtCusEdit", {120, 480, 6440, 1650}),
    detail::everywhere(u"lblPriceGuide", {120, 480, 0, 0}),
    detail::everywhere(u"lblForumLink", {120, 840, 0, 0}),
    detail::everywhere(u"lblHomeLink", {120, 1200, 0, 0}),
    detail::everywhere(u"lblDownloadOther", {120, 1560, 0, 0}),
    detail::everywhere(u"lblReviewLink", {120, 1920, 0, 0}),
    detail::everywhere(u"cmdCreateBackup", {4560, 480, 1965, 375}),
    detail::everywhere(u"chkRestore", {4560, 960, 1965, 375}),
    detail::everywhere(u"cmdImport", {4560, 1440, 1965, 375}),
    detail::everywhere(u"cmdDownloadCovers", {2640, 960, 1800, 375}),
    // Inside tabView.
    detail::everywhere(u"rtbGames", {75, 360, 6315, 5460}),
    detail::everywhere(u"txtTotal", {75, 5800, 2100, 360}),
    detail::everywhere(u"cmdSaveChanges", {2190, 5800, 4190, 360}),
    detail::everywhere(u"txtAccessories", {60, 360, 6360, 5420}),
    detail::everywhere(u"cmdSaveAccessories", {60, 5740, 6360, 360}),
    detail::everywhere(u"lblFact1", {120, 600, 0, 0}),
    detail::everywhere(u"lblFact2", {120, 1320, 0, 0}),
    {u"imgConsolePhoto",
     {{{1320, 3360, 3840, 2235}, {1320, 3360, 3840, 1560}, {1200, 3240, 3840, 1455}}}},
    detail::everywhere(u"txtLaunchDate", {5400, 480, 855, 285}),
    detail::everywhere(u"txtNow", {5400, 840, 855, 285}),
    // Beyond the designed controls: the body of the "My Stats" tab, inside which its own
    // controls are laid out.
    detail::everywhere(u"fraStats", {75, 360, 6315, 5800}),

    // The About tab's frames, and inside them.
    detail::everywhere(u"fraAbout", {120, 480, 5055, 5415}),
    detail::everywhere(u"txtAbout", {120, 240, 4815, 5055}),
    detail::everywhere(u"fraVideo", {5280, 480, 8055, 5415}),
    detail::everywhere(u"webVideo", {120, 240, 7815, 5055}),
    detail::everywhere(u"fraUpdate", {120, 6000, 5055, 1095}),
    detail::everywhere(u"webUpdate", {120, 240, 4815, 735}),
    detail::everywhere(u"fraDonate", {5280, 6000, 8055, 1095}),
    detail::everywhere(u"txtDonate", {120, 240, 6135, 735}),
    detail::everywhere(u"imgDonate", {6240, 160, 1755, 870}),
};

// How a control follows the window when it is larger than designed: each edge moves by its
// share of the extra width (left, right) or height (top, bottom). A control not listed
// keeps its designed place, as does every control at the designed size.
struct ControlGrowth
{
    QStringView name;
    double left, top, right, bottom;
};

inline constexpr ControlGrowth ControlGrowths[] = {
    // The home tab: the strip keeps its buttons, the clock stays at its right end, the
    // picture fills the tab.
    {u"txtTextEQ", 0, 0, 1, 0},
    {u"cmdHome", 1, 0, 1, 0},
    {u"lblClock", 1, 0, 1, 0},
    {u"imgBackground", 0, 0, 1, 1},

    // A console page: the selection column keeps its place and width, the view panel takes
    // the rest, the buttons and the bar below it stay below it.
    {u"tabView", 0, 0, 1, 1},
    {u"cmdPrint", 0, 1, 0.5, 1},
    {u"cmdSave", 0.5, 1, 1, 1},
    {u"prgFeedback", 0, 1, 1, 1},
    {u"rtbGames", 0, 0, 1, 1},
    {u"txtTotal", 0, 1, 0, 1},
    {u"cmdSaveChanges", 0, 1, 1, 1},
    {u"txtAccessories", 0, 0, 1, 1},
    {u"cmdSaveAccessories", 0, 1, 1, 1},
    {u"imgConsolePhoto", 0.5, 0.5, 0.5, 0.5},
    {u"fraStats", 0, 0, 1, 1},

    // The About tab: the text and the video share the width, both grow in height; the
    // lower frames stay below them.
    {u"fraAbout", 0, 0, 0.4, 1},
    {u"txtAbout", 0, 0, 0.4, 1},
    {u"fraVideo", 0.4, 0, 1, 1},
    {u"webVideo", 0, 0, 0.6, 1},
    {u"fraUpdate", 0, 1, 0.4, 1},
    {u"webUpdate", 0, 0, 0.4, 0},
    {u"fraDonate", 0.4, 1, 1, 1},
    {u"txtDonate", 0, 0, 0.6, 0},
    {u"imgDonate", 0.6, 0, 0.6, 0},
};

// The place of a control grown by the window's extra size (in pixels, never negative).
inline QRect grownPlace(QStringView name, QRect designed, QSize extra)
{
    if (extra.width() <= 0 && extra.height() <= 0)
        return designed;
    const int dx = qMax(0, extra.width());
    const int dy = qMax(0, extra.height());
    for (const ControlGrowth& row : ControlGrowths) {
        if (row.name != name)
            continue;
        const auto share = [](double part, int extraPixels) {
            return static_cast<int>(part * extraPixels + 0.5);
        };
        const int left = designed.left() + share(row.left, dx);
        const int top = designed.top() + share(row.top, dy);
        const int right = designed.left() + designed.width() + share(row.right, dx);
        const int bottom = designed.top() + designed.height() + share(row.bottom, dy);
        return {left, top, right - left, bottom - top};
    }
    return designed;
}

// The place of the control with this objectName on the console's page (or anywhere else
// in the window, where the console does not matter), or nothing for a name not in the table.
inline std::optional<QRect> placeOf(QStringView name, ConsoleId id = ConsoleId::Xbox)
{
    for (const ControlPlace& row : ControlPlaces)
        if (row.name == name)
            return row.byConsole[static_cast<std::size_t>(id)];
    return std::nullopt;
}

} // namespace kestrova

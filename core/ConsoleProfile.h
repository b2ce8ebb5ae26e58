#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace kestrova {

// The three console pages, in page order.
enum class ConsoleId
{
    Xbox,
    Xbox360,
    XboxOne
};

inline constexpr std::array<ConsoleId, 3> AllConsoles{ConsoleId::Xbox, ConsoleId::Xbox360,
                                                      ConsoleId::XboxOne};

// Colours are 0xRRGGBB; core stays free of Qt Gui.
using Rgb = quint32;

// One condition box: the text it adds to an entry and the box's background.
struct ConditionLabel
{
    QString text;
    Rgb colour;
};

struct WebLink
{
    QString url;
    QString caption;
};

// Everything that differs between the three console pages. Constant, built in.
struct ConsoleProfile
{
    ConsoleId id;
    QString pageCaption;
    int pageTabIndex;
    QString listFile;
    QString listBackupFile;
    QString accessoriesFile;
    QString accessoriesBackupFile;
    QString restoredMessage;
    QString exportDefaultFileName;
    QString exportGamesHeading;
    QString exportAccessoriesHeading;
    QString printGamesHeading;
    QString printAccessoriesHeading;
    QString boxArtFolder;      // relative to AppFolder, begins and ends with '/'
    QString boxArtPlaceholder; // relative to AppFolder, begins with '/'
    QString launchDateTime;    // M/d/yyyy HH:mm:ss
    QString releasedPrefix;
    QString releasedSuffix;
    QString secondFact;
    WebLink priceGuideLink;
    std::array<ConditionLabel, 5> conditionLabels;
    // The games wanted, kept as the games list is ("XBOXwish.txt"), its backup, and its
    // heading in the text export.
    QString wishlistFile;
    QString wishlistBackupFile;
    QString exportWishlistHeading;
};

// The constant profile of a console. Cannot fail.
const ConsoleProfile& ProfileOf(ConsoleId id);

// Short stable key ("xbox", "xbox360", "xboxone") for file and object names.
QString consoleKey(ConsoleId id);

// The order in which the accessories editors are loaded: Xbox One, Xbox 360, Xbox at
// start-up; after a restore the restoring console's editor comes last.
std::array<ConsoleId, 3> accessoriesLoadOrder(std::optional<ConsoleId> restoring);

} // namespace kestrova

/*
 * Builds the fixed profile of each of the three consoles: its file names, captions, box art paths,
 * release text, facts, price guide link and condition labels. ProfileOf builds all three once and
 * hands out references to them. The texts marked with QT_TRANSLATE_NOOP are stored in English, and
 * shownProfileText looks up what the window shows for them at display time. consoleKey gives each
 * console a lowercase key. accessoriesLoadOrder gives the order in which the three consoles'
 * accessories are loaded.
 */
#include "core/ConsoleProfile.h"
#include "core/ShownProfileText.h"

#include "core/WebAddresses.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

// Colours for the condition labels. conditions() uses Red, Yellow and Green for every console, and
// each profile picks its own manual and sealed colour from the others.
constexpr Rgb Red = 0xFF0000;
constexpr Rgb Blue = 0x0000FF;
constexpr Rgb DarkBlue = 0x0000C0;
constexpr Rgb Yellow = 0xFFFF00;
constexpr Rgb Green = 0x008000;
constexpr Rgb Orange = 0xFF8000;
constexpr Rgb LightOrange = 0xF48F3E;

// The five labels come in slot order, and a slot number from the page indexes this array: 0 Disc
// Only, 1 Disc & Manual, 2 Disc & Case, 3 Complete, 4 Sealed. Only slot 1 (manual) and slot 4
// (sealed) change colour per console; for example, the XBOX ONE passes DarkBlue and LightOrange.
std::array<ConditionLabel, 5> conditions(Rgb manual, Rgb sealed)
{
    // Written into the lists as they stand, in every language; shownProfileText() gives the
    // words the window shows.
    return {
        {{QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "Disc Only")), Red},
         {QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "Disc & Manual")),
          manual},
         {QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "Disc & Case")), Yellow},
         {QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "* Complete *")), Green},
         {QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "* Sealed *")), sealed}}};
}

// The link text is a bullet and two spaces, the console name, " - Price guide from ", the site
// name and a closing space. For example, "Xbox 360" gives "•  Xbox 360 - Price guide from <site>
// ". The URL is taken as Latin-1 text.
WebLink priceGuide(const QString& consoleName, const char* url)
{
    return {QString::fromLatin1(url),
            QStringLiteral("\u2022  ") + consoleName + QStringLiteral(" - Price guide from ") +
                QString::fromLatin1(web::PriceGuideSiteName) + QStringLiteral(" ")};
}

// The values fill ConsoleProfile's members positionally, in declaration order, so a member added
// or moved there shifts every value after it. The backup files sit beside their live files, with
// "backup" appended before the extension.
ConsoleProfile makeXbox()
{
    return {
        ConsoleId::Xbox,
        QStringLiteral("XBOX"),
        1,
        QStringLiteral("XBOX.txt"),
        QStringLiteral("XBOXbackup.txt"),
        QStringLiteral("XBOXstuff.txt"),
        QStringLiteral("XBOXstuffbackup.txt"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile",
                                            "Your XBOX collection has been restored!")),
        QStringLiteral("XBOX.txt"),
        QStringLiteral("XBOX Games Collection"),
        QStringLiteral("XBOX Systems and Accessories"),
        QStringLiteral("XBOX Games List"),
        QStringLiteral("XBOX Systems and Accessories"),
        QStringLiteral("/Box-Art/xbox/"),
        QStringLiteral("/Box-Art/xbox/no.png"),
        QStringLiteral("11/15/2001 22:00:00"),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "\u2022 The XBOX was released ")),
        QStringLiteral(" Released in the US on 11/15/2001 "),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "kestrova::ConsoleProfile",
            "\u2022 The top selling XBOX game was Halo 2 at 8.43 million sold!\r\n"
            " Madden NFL 09 was the last game to release on the original Xbox on "
            "12 August 2008. \r\n"
            "\r\n"
            "\r\n"
            "\u2022 There Were 35 Discarded Names Before \u2018Xbox\u2019 Was Settled "
            "On. \r\n"
            " Some of the best of the worst were: E2 (Extreme Experience)\r\n"
            "MIND (Microsoft Interactive Network Device) FACE (Full Action Center)\r\n"
            "R&R (Reality and Revolution) MTG (Microsoft Total Gaming) AIO (All In "
            "One).")),
        priceGuide(QStringLiteral("Xbox"), web::PriceGuideXbox),
        conditions(Blue, Orange),
        QStringLiteral("XBOXwish.txt"),
        QStringLiteral("XBOXwishbackup.txt"),
        QStringLiteral("XBOX Wishlist"),
    };
}

// Built like makeXbox, with the XBOX360 file names and DarkBlue as the manual colour.
ConsoleProfile makeXbox360()
{
    return {
        ConsoleId::Xbox360,
        QStringLiteral("XBOX 360"),
        2,
        QStringLiteral("XBOX360.txt"),
        QStringLiteral("XBOX360backup.txt"),
        QStringLiteral("XBOX360stuff.txt"),
        QStringLiteral("XBOX360stuffbackup.txt"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile",
                                            "Your XBOX 360 Collection has been restored!")),
        QStringLiteral("XBOX360.txt"),
        QStringLiteral("XBOX360 Games Collection"),
        QStringLiteral("XBOX360 Systems and Accessories"),
        QStringLiteral("XBOX360 Games List"),
        QStringLiteral("XBOX360 Systems and Accessories"),
        QStringLiteral("/Box-Art/xbox360/"),
        QStringLiteral("/Box-Art/xbox360/no.png"),
        QStringLiteral("11/22/2005 22:00:00"),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "\u2022 The XBOX 360 was released ")),
        QStringLiteral(" Released in the US on 11/22/2005 "),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "kestrova::ConsoleProfile",
            "\u2022 The top selling XBOX 360 game was Kinect Adventures! at 24 million "
            "sold! \r\n"
            "Second place goes to Grand Theft Auto V at 18 million and third is Halo 3 "
            "at 15 million.\r\n"
            "\r\n"
            "\r\n"
            "\u2022 The XBOX 360 had 18 games at launch. \r\n"
            " It takes 485 billion Original XBOX 360's stacked end-on-end to reach the "
            "sun.")),
        priceGuide(QStringLiteral("Xbox 360"), web::PriceGuideXbox360),
        conditions(DarkBlue, Orange),
        QStringLiteral("XBOX360wish.txt"),
        QStringLiteral("XBOX360wishbackup.txt"),
        QStringLiteral("XBOX360 Wishlist"),
    };
}

// Built like makeXbox, with the XBOXONE file names and LightOrange as the sealed colour. Its facts
// text is a single line.
ConsoleProfile makeXboxOne()
{
    return {
        ConsoleId::XboxOne,
        QStringLiteral("XBOX ONE"),
        3,
        QStringLiteral("XBOXONE.txt"),
        QStringLiteral("XBOXONEbackup.txt"),
        QStringLiteral("XBOXONEstuff.txt"),
        QStringLiteral("XBOXONEstuffbackup.txt"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("kestrova::ConsoleProfile",
                                            "Your XBOX ONE collection has been restored!")),
        QStringLiteral("XBOXONE.txt"),
        QStringLiteral("XBOX ONE Games Collection"),
        QStringLiteral("XBOX ONE Systems and Accessories"),
        QStringLiteral("XBOX ONE Games List"),
        QStringLiteral("XBOX ONE Systems and Accessories"),
        QStringLiteral("/Box-Art/xboxone/"),
        QStringLiteral("/Box-Art/xboxone/no.png"),
        QStringLiteral("11/22/2013 22:00:00"),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "\u2022 The XBOX ONE was released ")),
        QStringLiteral(" Released in the US on 11/22/2013 "),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("kestrova::ConsoleProfile", "\u2022  XBOX ONE is a stupid name! ")),
        priceGuide(QStringLiteral("Xbox One"), web::PriceGuideXboxOne),
        conditions(DarkBlue, LightOrange),
        QStringLiteral("XBOXONEwish.txt"),
        QStringLiteral("XBOXONEwishbackup.txt"),
        QStringLiteral("XBOX ONE Wishlist"),
    };
}

} // namespace

// The stored English text is the lookup key in the same context it was marked in with
// QT_TRANSLATE_NOOP. It goes through UTF-8 because translate takes a char pointer, and the texts
// were made with fromUtf8. A text with no translation comes back as it is.
QString shownProfileText(const QString& text)
{
    return QCoreApplication::translate("kestrova::ConsoleProfile", text.toUtf8().constData());
}

const ConsoleProfile& ProfileOf(ConsoleId id)
{
    // The function-local static is built on the first call only, and every later call returns
    // references into it. The array is indexed by the enum's value, so its order must follow
    // ConsoleId's values, and id must be one of the three.
    static const std::array<ConsoleProfile, 3> profiles{makeXbox(), makeXbox360(), makeXboxOne()};
    return profiles[static_cast<std::size_t>(id)];
}

QString consoleKey(ConsoleId id)
{
    switch (id) {
    case ConsoleId::Xbox:
        return QStringLiteral("xbox");
    case ConsoleId::Xbox360:
        return QStringLiteral("xbox360");
    case ConsoleId::XboxOne:
        return QStringLiteral("xboxone");
    }
    // Reached only for a value that is none of the three enumerators; it gives an empty key.
    return {};
}

// The console being restored, if any, always comes last. For example, restoring the XBOX 360 gives
// XBOX ONE, XBOX, XBOX 360. With no restore, or when restoring the XBOX, the order is XBOX ONE,
// XBOX 360, XBOX.
std::array<ConsoleId, 3> accessoriesLoadOrder(std::optional<ConsoleId> restoring)
{
    if (restoring == ConsoleId::Xbox360)
        return {ConsoleId::XboxOne, ConsoleId::Xbox, ConsoleId::Xbox360};
    if (restoring == ConsoleId::XboxOne)
        return {ConsoleId::Xbox, ConsoleId::Xbox360, ConsoleId::XboxOne};
    return {ConsoleId::XboxOne, ConsoleId::Xbox360, ConsoleId::Xbox};
}

} // namespace kestrova

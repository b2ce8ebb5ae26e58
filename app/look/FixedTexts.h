#pragma once

#include "app/Version.h"

#include <QString>
#include <QStringView>

// Texts the window shows that never change. The multi-line ones are kept as the program
// has always held them, each line ending in CR LF and trailing blanks included, so they
// can be compared character for character; widgetText() gives the form a Qt widget shows.
namespace kestrova::fixed {

// Deployment values: who made the program, and the review channel the Resources tab links.
inline constexpr QStringView MakerName = u"Dovrik";
inline constexpr QStringView MakerEmail = u"dovrik@example.org";
inline constexpr QStringView ReviewChannelName = u"Pixel Porch";

// The one caption of the selection panel: the two halves stand over the drop-down list
// and over the note box.
inline constexpr QStringView SelectTabCaption =
    u"Select Your Game"
    u"                                                                       "
    u"Optional Information";

// Help beside the condition boxes of every console page.
inline constexpr QStringView SelectHelp =
    u"This area allows you to select a game from the drop down\r\n"
    u"list above. It contains a list of all officially released US\r\n"
    u"games. If a game is missing you can add it to your list by \r\n"
    u"selecting the custom preset and filling in the info manually\r\n"
    u"(or use the custom edit feature below). Then click the \r\n"
    u"\"Add To Collection\" button to add & save the game.\r\n";

// The rules of hand editing, on the "Custom Edit" tab of every console page.
inline constexpr QStringView CustomEditHelp =
    u"You can manually edit your collection to add games that are not included in the "
    u"preset \r\n"
    u"list, remove games that you already added or add optional information. Use the \r\n"
    u"\"Save Changes\" button below your list to save changes. If adding more information \r\n"
    u"always begin on the same line the game is on, as the game list will automatically \r\n"
    u"alphabetize it'self."
    u"                                          "
    u"Hint: ALT + 7 (on number pad) makes a \u2022 \r\n"
    u"\r\n"
    u"The System/Accessories area is different you can put anything on any line.  Use the\r\n"
    u"\"Save Changes\" button under that list to save your changes.   \r\n";

inline constexpr QStringView DonateText =
    u"If you like this program consider donating by clicking the donate button on the "
    u"right.\r\n"
    u"\r\n"
    u"Help keep this project alive! Thank You!\r\n";

// The about text: 25 lines, each ending in CR LF.
inline QString aboutText()
{
    const QString maker = MakerName.toString();
    const QString email = MakerEmail.toString();
    return u"Program Name: Kestrova\r\n"
           u"Program Version: " KESTROVA_VERSION_SHORT "\r\n"
           u"Program Description: Helps keep track of your XBOX collection.\r\n"
           u"\r\n"
           u"\r\n"
           u"Contact: " +
           maker + u" - " + email +
           u"\r\n"
           u"\r\n"
           u"\r\n"
           u"Help: For help using this program please referr to the video\r\n"
           u"guide. It should answer any questions you might have on how to\r\n"
           u"use it. If your questions are not answered or you have suggestions\r\n"
           u"please feel free to contact me.\r\n"
           u"\r\n"
           u"\r\n"
           u"Video guide and update notifier require a online connection.\r\n"
           u"\r\n"
           u"\r\n"
           u"Kestrova was written by " +
           maker + u" (" + email +
           u").\r\n"
           u"This program comes with ABSOLUTELY NO WARRANTY.\r\n"
           u"This is free software, and you are welcome to redistribute it\r\n"
           u"under certain conditions.\r\n"
           u"\r\n"
           u"\r\n"
           u"I hope you enjoy using Kestrova and find it usefull.\r\n"
           u"If you paid for this program, ask for your money back.\r\n";
}

// Captions of the link labels on the Resources tab of every console page.
inline constexpr QStringView ForumLinkCaption = u"\u2022  Forums - Xbox Scene";
inline constexpr QStringView HomeLinkCaption = u"\u2022  Kestrova - Home Page";
inline constexpr QStringView DownloadOtherCaption = u"\u2022  Download Other Programs by: Dovrik";

inline QString reviewLinkCaption()
{
    return u"\u2022  " + ReviewChannelName.toString() + u" - Video Game Reviews and Much More.";
}

// A text as a Qt widget holds it: Qt separates lines with LF alone.
inline QString widgetText(QStringView keptText)
{
    return keptText.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace kestrova::fixed

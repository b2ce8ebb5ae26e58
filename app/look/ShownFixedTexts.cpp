/*
 * Gives the window's fixed texts in the user's language. A list of the English literals, wrapped
 * in QT_TRANSLATE_NOOP under the context "kestrova::fixed", exists only for the translation tools
 * to extract. At run time, shownText looks up a constant's English text under that same context,
 * and Qt returns the English text itself when no translation is found. The about text and the
 * review caption are translated here directly, with their changing parts filled in after the
 * lookup.
 */
#include "app/look/ShownFixedTexts.h"

#include "app/look/FixedTexts.h"

#include <QCoreApplication>

// The fixed texts once more, as plain literals, so that the translation tools find them;
// shownText() looks each translation up by the English text of its constant.
namespace kestrova::fixed {

namespace {

[[maybe_unused]] constexpr const char* Translated[] = {
    // SelectTabCaption
    QT_TRANSLATE_NOOP("kestrova::fixed",
                      "Select Your Game"
                      "                                                                       "
                      "Optional Information"),
    // SelectHelp
    QT_TRANSLATE_NOOP("kestrova::fixed",
                      "This area allows you to select a game from the drop down\r\n"
                      "list above. It contains a list of all officially released US\r\n"
                      "games. If a game is missing you can add it to your list by \r\n"
                      "selecting the custom preset and filling in the info manually\r\n"
                      "(or use the custom edit feature below). Then click the \r\n"
                      "\"Add To Collection\" button to add & save the game.\r\n"),
    // CustomEditHelp
    QT_TRANSLATE_NOOP(
        "kestrova::fixed",
        "You can manually edit your collection to add games that are not included in the "
        "preset \r\n"
        "list, remove games that you already added or add optional information. Use the \r\n"
        "\"Save Changes\" button below your list to save changes. If adding more information \r\n"
        "always begin on the same line the game is on, as the game list will automatically \r\n"
        "alphabetize it'self."
        "                                          "
        "Hint: ALT + 7 (on number pad) makes a \u2022 \r\n"
        "\r\n"
        "The System/Accessories area is different you can put anything on any line.  Use the\r\n"
        "\"Save Changes\" button under that list to save your changes.   \r\n"),
    // DonateText
    QT_TRANSLATE_NOOP(
        "kestrova::fixed",
        "If you like this program consider donating by clicking the donate button on the "
        "right.\r\n"
        "\r\n"
        "Help keep this project alive! Thank You!\r\n"),
    // ForumLinkCaption
    QT_TRANSLATE_NOOP("kestrova::fixed", "\u2022  Forums - Xbox Scene"),
    // HomeLinkCaption
    QT_TRANSLATE_NOOP("kestrova::fixed", "\u2022  Kestrova - Home Page"),
    // DownloadOtherCaption
    QT_TRANSLATE_NOOP("kestrova::fixed", "\u2022  Download Other Programs by: Dovrik"),
};

} // namespace

QString shownText(QStringView english)
{
    // translate takes the source text as a UTF-8 byte string, so the view is converted first; this
    // keeps a character such as U+2022 matching the literal above.
    return QCoreApplication::translate("kestrova::fixed", english.toString().toUtf8().constData());
}

// The line starting with //: is a note that the translation tools pass on to translators. %2 and
// %3 each appear twice, and arg fills every occurrence. The version comes from the
// KESTROVA_VERSION_SHORT macro, which QStringLiteral needs as a string literal.
QString shownAboutText()
{
    //: %1: the version; %2: the maker; %3: the maker's address. Keep each line's CR LF.
    return QCoreApplication::translate(
               "kestrova::fixed",
               "Program Name: Kestrova\r\n"
               "Program Version: %1\r\n"
               "Program Description: Helps keep track of your XBOX collection.\r\n"
               "\r\n"
               "\r\n"
               "Contact: %2 - %3\r\n"
               "\r\n"
               "\r\n"
               "Help: For help using this program please referr to the video\r\n"
               "guide. It should answer any questions you might have on how to\r\n"
               "use it. If your questions are not answered or you have suggestions\r\n"
               "please feel free to contact me.\r\n"
               "\r\n"
               "\r\n"
               "Video guide and update notifier require a online connection.\r\n"
               "\r\n"
               "\r\n"
               "Kestrova was written by %2 (%3).\r\n"
               "This program comes with ABSOLUTELY NO WARRANTY.\r\n"
               "This is free software, and you are welcome to redistribute it\r\n"
               "under certain conditions.\r\n"
               "\r\n"
               "\r\n"
               "I hope you enjoy using Kestrova and find it usefull.\r\n"
               "If you paid for this program, ask for your money back.\r\n")
        .arg(QStringLiteral(KESTROVA_VERSION_SHORT), MakerName.toString(), MakerEmail.toString());
}

// The bullet and its two spaces stay outside the translated text, so only the words after them are
// looked up; the channel name is inserted after translation.
QString shownReviewLinkCaption()
{
    //: %1: the review channel's name
    return u"\u2022  " +
           QCoreApplication::translate("kestrova::fixed", "%1 - Video Game Reviews and Much More.")
               .arg(ReviewChannelName.toString());
}

} // namespace kestrova::fixed

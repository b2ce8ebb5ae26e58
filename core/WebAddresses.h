#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

// Every web address the program opens or shows lives here, so that a moved site is
// one edit.
namespace kestrova::web {

inline constexpr char PriceGuideSiteName[] = "PriceCharting";
inline constexpr char PriceGuideXbox[] = "https://www.pricecharting.com/console/xbox?sort=name";
inline constexpr char PriceGuideXbox360[] =
    "https://www.pricecharting.com/console/xbox-360?sort=name";
inline constexpr char PriceGuideXboxOne[] =
    "https://www.pricecharting.com/console/xbox-one?sort=name";

inline constexpr char ForumFrontPage[] = "https://www.xbox-scene.info/";
inline constexpr char ReviewChannelPage[] = "https://www.youtube.com/@PixelPorch";
inline constexpr char DonationPage[] =
    "https://www.paypal.com/donate/?business=dovrik%40example.org&currency_code=USD";

// The maker's four pages, all in one folder of its site.
inline constexpr QStringView HomePageFile = u"home.html";
inline constexpr QStringView OtherProgramsFile = u"other.html";
inline constexpr QStringView VideoGuideFile = u"index.html";
inline constexpr QStringView UpdateNoticeFile = u"update1.html";

// Where the maker's pages live: the copy shipped in the program's "Web" folder, unless the
// build names a hosted copy. Never empty; always ends in '/'.
QUrl makerSiteBase();

// A page of the maker's site by its file name.
QUrl makerPage(QStringView fileName);

} // namespace kestrova::web

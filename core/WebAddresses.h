#pragma once

// Every web address the program opens or shows lives here, so that a moved site is
// one edit.
namespace kestrova::web {

inline constexpr char PriceGuideSiteName[] = "PriceCharting";
inline constexpr char PriceGuideXbox[] = "https://www.pricecharting.com/console/xbox?sort=name";
inline constexpr char PriceGuideXbox360[] =
    "https://www.pricecharting.com/console/xbox-360?sort=name";
inline constexpr char PriceGuideXboxOne[] =
    "https://www.pricecharting.com/console/xbox-one?sort=name";

} // namespace kestrova::web

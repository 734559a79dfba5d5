#pragma once
// The name lists that generated rookies draw from: common English-language first names,
// surnames and nicknames, and small lists of Spanish-language, Arabic and East-Asian
// names. Every list has room beyond its filled entries; an empty entry makes the draw
// try again, so the sizes set how often a draw misses.

#include <string>

#include "core/data/arrays.hpp"

namespace tolvane {

struct RookieNameLists {
  Arr<std::string, 1, 500> RookieFirstNames;
  Arr<std::string, 1, 1500> RookieSurnames;
  Arr<std::string, 1, 200> RookieNicknames;
  Arr<std::string, 1, 250> RookieHispanicFirstNames;
  Arr<std::string, 1, 250> RookieHispanicSurnames;
  Arr<std::string, 1, 100> RookieArabicFirstNames;
  Arr<std::string, 1, 100> RookieArabicSurnames;
  Arr<std::string, 1, 100> RookieEastAsianFirstNames;
  Arr<std::string, 1, 100> RookieEastAsianSurnames;
};

// Fills all nine lists, entry by entry from index 1.
void LoadNames(RookieNameLists& names);

}  // namespace tolvane

#pragma once
// The tests write the offence's calls, sides and routes in their tables as the words of the
// play log: "DIVE", "HOOK&LAD", ..., "" none; "L", "R", "" none; "SLANT", "OUT", ..., "" none.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/offense_words.hpp"

namespace tolvane {

namespace test {

inline FieldSide SideOf(std::string_view letter) {
  for (FieldSide side : {FieldSide::None, FieldSide::Left, FieldSide::Right})
    if (SideLetter(side) == letter) return side;
  throw std::invalid_argument("no side \"" + std::string(letter) + "\"");
}

inline Route RouteOf(std::string_view word) {
  if (word.empty()) return Route::None;
  if (const auto route = ParseRoute(word)) return *route;
  throw std::invalid_argument("no route \"" + std::string(word) + "\"");
}

inline OffenseCall CallOf(std::string_view word) {
  if (const auto call = ParseOffenseCall(word); call && OffenseCallWord(*call) == word) return *call;
  throw std::invalid_argument("no call \"" + std::string(word) + "\"");
}

}  // namespace test

// A failed expectation names the side or route by its word.
inline void PrintTo(FieldSide side, std::ostream* out) { *out << '"' << SideLetter(side) << '"'; }
inline void PrintTo(Route route, std::ostream* out) { *out << '"' << RouteWord(route) << '"'; }
inline void PrintTo(OffenseCall call, std::ostream* out) { *out << '"' << OffenseCallWord(call) << '"'; }
inline std::ostream& operator<<(std::ostream& out, OffenseCall call) { return out << OffenseCallWord(call); }

}  // namespace tolvane

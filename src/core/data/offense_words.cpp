#include "core/data/offense_words.hpp"

#include <array>
#include <utility>

namespace tolvane {

namespace {

constexpr std::array<std::pair<Route, std::string_view>, 16> kRouteWords{{
    {Route::Slant, "SLANT"},
    {Route::Cross, "CROSS"},
    {Route::Out, "OUT"},
    {Route::In, "IN"},
    {Route::Fly, "FLY"},
    {Route::Flat, "FLAT"},
    {Route::Hitch, "HITCH"},
    {Route::Straight, "STRAIGHT"},
    {Route::Post, "POST"},
    {Route::Seam, "SEAM"},
    {Route::Isolate, "ISOLATE"},
    {Route::Fade, "FADE"},
    {Route::Ladder, "LADDER"},
    {Route::Shovel, "SHOVEL"},
    {Route::Screen, "SCREEN"},
    {Route::Flicker, "Flicker"},
}};

}  // namespace

std::string_view SideLetter(FieldSide side) {
  switch (side) {
    case FieldSide::Left: return "L";
    case FieldSide::Right: return "R";
    case FieldSide::None: return "";
  }
  return "";
}

FieldSide OtherSide(FieldSide side) {
  switch (side) {
    case FieldSide::Left: return FieldSide::Right;
    case FieldSide::Right: return FieldSide::Left;
    case FieldSide::None: return FieldSide::None;
  }
  return FieldSide::None;
}

std::string_view RouteWord(Route route) {
  for (const auto& [r, word] : kRouteWords)
    if (r == route) return word;
  return "";
}

std::optional<Route> ParseRoute(std::string_view word) {
  for (const auto& [r, w] : kRouteWords)
    if (w == word) return r;
  return std::nullopt;
}

}  // namespace tolvane

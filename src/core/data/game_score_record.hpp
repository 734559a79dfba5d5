#pragma once
// SCORES: the league's finished games, two records per game (visitor, then home) in
// 40-byte slots; the position of a game's pair is its game number, which also names
// its box file BOX<n>.BOX.

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr std::size_t kScoresRecordLength = 40;
inline constexpr Byte kCurrentBoxFormat = 3;  // any other value: the older box layout

struct GameScoreRecord {
  Byte Team = 0;
  Byte Opponent = 0;
  Byte HomeTeam = 0;
  Byte Points = 0;
  Byte OppPoints = 0;
  Byte Side = 0;  // 1 visitor, 2 home
  Integer Temperature = 0;
  std::string WindText;
  std::string WeatherText;
  Byte WinsAfter = 0;
  Byte LossesAfter = 0;
  Byte TiesAfter = 0;
  std::string ImportedMark;  // "Y" for an imported game
  Integer BoxNumber = 0;
  Byte BoxFormat = 0;
  Byte Week = 0;
  std::string NetworkGame;  // "Y" / "N"
  bool operator==(const GameScoreRecord&) const = default;
};

template <class R>
  requires std::same_as<R, GameScoreRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "GameScoreRecord";
  static constexpr std::size_t size = 38;
  static constexpr auto fields = std::make_tuple(
      field("Team", 0, 1, &R::Team), field("Opponent", 1, 1, &R::Opponent), field("HomeTeam", 2, 1, &R::HomeTeam),
      field("Points", 3, 1, &R::Points), field("OppPoints", 4, 1, &R::OppPoints), field("Side", 5, 1, &R::Side),
      field("Temperature", 6, 2, &R::Temperature), field("WindText", 8, 6, &R::WindText),
      field("WeatherText", 14, 15, &R::WeatherText), field("WinsAfter", 29, 1, &R::WinsAfter),
      field("LossesAfter", 30, 1, &R::LossesAfter), field("TiesAfter", 31, 1, &R::TiesAfter),
      field("ImportedMark", 32, 1, &R::ImportedMark), field("BoxNumber", 33, 2, &R::BoxNumber),
      field("BoxFormat", 35, 1, &R::BoxFormat), field("Week", 36, 1, &R::Week),
      field("NetworkGame", 37, 1, &R::NetworkGame));
};

// A score file holds whole games when its length is that of whole pairs of slots, the last
// record ending short of its slot (2 * 40 * g - 2 bytes) or not (2 * 40 * g).
inline constexpr std::size_t kScoresGameLength = 2 * kScoresRecordLength;
inline bool ScoresLengthWhole(std::size_t length) {
  const std::size_t rest = length % kScoresGameLength;
  return rest == 0 || rest == kScoresGameLength - 2;
}
// The length the next game's records are placed by: that of a whole file of the games the
// file holds, a cut-off last game counted whole, so that a score file cut short has its
// cut-off records kept as they are and the next game starts a pair of its own.
inline std::size_t ScoresAppendLength(std::size_t length) {
  if (ScoresLengthWhole(length)) return length;
  return (length + kScoresGameLength - 1) / kScoresGameLength * kScoresGameLength - 2;
}

}  // namespace tolvane

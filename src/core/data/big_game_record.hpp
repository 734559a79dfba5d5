#pragma once
// BIGGAME: the league's running list of outstanding single-game performances (100-yard
// rushers and receivers, 300-yard passers, 10-tackle, 2-interception and 2-sack games,
// 400-yard offences and defences that held the opponent under 200). Each 70-byte record
// sits in an 80-byte slot whose last 10 bytes are never written.

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr std::size_t kBigGameSlotLength = 80;

struct BigGameRecord {
  std::string PlayerName;    // the player's short name; a team's city in team records
  Integer Value = 0;         // the figure of the category
  std::string TeamCode;      // the player's team; blank in team records
  std::string OpponentCode;
  double GameDate = 0;       // days since 30 December 1899, no time of day
  std::string Description;   // the performance in words
  std::string Category;      // "RUSH100", "REC100", ..., "OFFENSE400", "DEFENSE200"
  Integer SpareInteger = 0;
  bool operator==(const BigGameRecord&) const = default;
};

template <class R>
  requires std::same_as<R, BigGameRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "BigGameRecord";
  static constexpr std::size_t size = 70;
  static constexpr auto fields = std::make_tuple(
      field("PlayerName", 0, 10, &R::PlayerName), field("Value", 10, 2, &R::Value),
      field("TeamCode", 12, 3, &R::TeamCode), field("OpponentCode", 15, 3, &R::OpponentCode),
      field("GameDate", 18, 8, &R::GameDate), field("Description", 26, 30, &R::Description),
      field("Category", 56, 12, &R::Category), field("SpareInteger", 68, 2, &R::SpareInteger));
};

}  // namespace tolvane

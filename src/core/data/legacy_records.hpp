#pragma once
// Records of the two league files that leagues of the older three-record roster layout
// kept beside their rosters: PHOTO (the players' photo names) and STAT2000 (their split
// statistics in one record). Nothing writes them any more; the team loader reads them
// once, and the next save keeps what it read in the seven-record entries. The combined
// split record also lives on in the box-score files.

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr std::size_t kLegacyPhotoRecordLength = 40;
inline constexpr std::size_t kCombinedSplitsRecordLength = 250;
inline constexpr int kLegacyPhotosPerTeam = 75;
inline constexpr int kLegacySplitsPerTeam = 30;

// PHOTO record (n - 1) x 75 + p: the photo name of player p of team n.
struct LegacyPhotoRecord {
  std::string PhotoFile;
  Byte Spare39 = 0;
  bool operator==(const LegacyPhotoRecord&) const = default;
};

template <class R>
  requires std::same_as<R, LegacyPhotoRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "LegacyPhotoRecord";
  static constexpr std::size_t size = 40;
  static constexpr auto fields =
      std::make_tuple(field("PhotoFile", 0, 39, &R::PhotoFile), field("Spare39", 39, 1, &R::Spare39));
};

// Both split records of one player in one: the pass arrays become PassSplitsRecord, the
// catch and run arrays RushReceiveSplitsRecord (same element numbering).
struct CombinedSplitsRecord {
  Byte TeamSlot = 0;
  Byte PlayerIndex = 0;
  Arr<Integer, 1, 10> PassAttempts;
  Arr<Byte, 1, 10> PassCompletions;
  Arr<Integer, 1, 10> PassYards;
  Arr<Byte, 1, 10> PassTouchdowns;
  Arr<Byte, 1, 10> PassInterceptions;
  Arr<Byte, 1, 10> PassSacks;
  Arr<Byte, 1, 10> Targets;
  Arr<Byte, 1, 10> Receptions;
  Arr<Integer, 1, 10> ReceivingYards;
  Arr<Byte, 1, 10> ReceivingTouchdowns;
  Arr<Byte, 1, 10> RushAttempts;
  Arr<Integer, 1, 10> RushYards;
  Arr<Byte, 1, 10> RushTouchdowns;
  Arr<Byte, 1, 10> RushGains;
  std::string SpareText;
  bool operator==(const CombinedSplitsRecord&) const = default;
};

template <class R>
  requires std::same_as<R, CombinedSplitsRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "CombinedSplitsRecord";
  static constexpr std::size_t size = 241;
  static constexpr auto fields = std::make_tuple(
      field("TeamSlot", 0, 1, &R::TeamSlot), field("PlayerIndex", 1, 1, &R::PlayerIndex),
      field("PassAttempts", 2, 20, &R::PassAttempts), field("PassCompletions", 22, 10, &R::PassCompletions),
      field("PassYards", 32, 20, &R::PassYards), field("PassTouchdowns", 52, 10, &R::PassTouchdowns),
      field("PassInterceptions", 62, 10, &R::PassInterceptions), field("PassSacks", 72, 10, &R::PassSacks),
      field("Targets", 82, 10, &R::Targets), field("Receptions", 92, 10, &R::Receptions),
      field("ReceivingYards", 102, 20, &R::ReceivingYards),
      field("ReceivingTouchdowns", 122, 10, &R::ReceivingTouchdowns),
      field("RushAttempts", 132, 10, &R::RushAttempts), field("RushYards", 142, 20, &R::RushYards),
      field("RushTouchdowns", 162, 10, &R::RushTouchdowns), field("RushGains", 172, 10, &R::RushGains),
      field("SpareText", 182, 59, &R::SpareText));
};

}  // namespace tolvane

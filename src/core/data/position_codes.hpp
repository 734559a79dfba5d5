#pragma once
// Position codes as bits: a player's code is read once and a list of codes is a mask, so
// the coach, the line-up filler, the platoon ratings and the play formulas ask "does he
// play one of these" without comparing texts. A code not listed has no bit and fits
// nothing.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/data/player_records.hpp"
#include "core/data/text.hpp"

namespace tolvane::positions {

// The codes with a bit.
constexpr std::array<std::string_view, 36> kCodeWords = {
    "",    "RB", "RB-WR", "QB-RB", "WR",   "TE-WR", "TE",  "HB",  "QB",    "QB-WR", "T",  "G-T",
    "OL",  "C-T", "G",    "C",     "C-G",  "DL",    "DE",  "DT",  "DE-LB", "LB",    "ILB", "LB-S",
    "OLB", "CB", "DB",    "S",     "ALL",  "PR",    "KR-PR", "RET", "KR",  "K",     "K-P", "P"};

using CodeSet = std::uint64_t;

// A code of up to seven letters and its length as one number, so a roster's codes are
// looked up without comparing texts; a longer word is no code.
constexpr std::uint64_t Packed(std::string_view word) {
  if (word.size() > 7) return ~std::uint64_t{0};
  std::uint64_t packed = 0;
  for (char c : word) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed | static_cast<std::uint64_t>(word.size()) << 56;
}

constexpr std::array<std::uint64_t, kCodeWords.size()> kPackedCodes = [] {
  std::array<std::uint64_t, kCodeWords.size()> packed{};
  for (std::size_t i = 0; i < kCodeWords.size(); ++i) packed[i] = Packed(kCodeWords[i]);
  return packed;
}();

// A multiplier that sends every packed code to a slot of its own among 256 (the top
// byte of the product), so a lookup is one multiplication and one comparison.
constexpr std::uint64_t kCodeHash = [] {
  for (std::uint64_t m = 0x9E3779B97F4A7C15ull;; m += 0x2545F4914F6CDD1Eull) {
    std::array<bool, 256> taken{};
    bool clash = false;
    for (std::uint64_t packed : kPackedCodes) {
      bool& slot = taken[(packed * m) >> 56];
      clash = clash || slot;
      slot = true;
    }
    if (!clash) return m;
  }
}();

// The index of the code in each slot; kNoCode where none lands.
inline constexpr std::uint8_t kNoCode = 0xFF;
constexpr std::array<std::uint8_t, 256> kCodeSlots = [] {
  std::array<std::uint8_t, 256> table{};  // not "slots": Qt defines that word as a macro
  table.fill(kNoCode);
  for (std::size_t i = 0; i < kPackedCodes.size(); ++i)
    table[(kPackedCodes[i] * kCodeHash) >> 56] = static_cast<std::uint8_t>(i);
  return table;
}();

constexpr CodeSet CodeOf(std::string_view word) {
  const std::uint64_t packed = Packed(word);
  const std::uint8_t i = kCodeSlots[(packed * kCodeHash) >> 56];
  return i != kNoCode && kPackedCodes[i] == packed ? CodeSet{1} << i : 0;
}

consteval CodeSet Codes(std::initializer_list<std::string_view> words) {
  CodeSet set = 0;
  for (std::string_view word : words) {
    const CodeSet code = CodeOf(word);
    if (code == 0) throw "a position code missing from kCodeWords";
    set |= code;
  }
  return set;
}

inline bool In(CodeSet code, CodeSet set) { return (code & set) != 0; }

// A position field's code: without its padding blanks.
inline CodeSet CodeOfField(std::string_view field) { return CodeOf(Trimmed(field)); }

// A position field's code read without its trailing blanks only: a code with a blank
// before it is none.
inline CodeSet CodeOfFieldAsWritten(std::string_view field) { return CodeOf(TrimmedRight(field)); }

inline constexpr CodeSet kBlank = Codes({""});

// Groups of the league code, by what they are for.
// The awards: the kickers' table, the punters' and the returners'.
inline constexpr CodeSet kAwardKickers = Codes({"K", "K-P"});
inline constexpr CodeSet kAwardPunters = Codes({"P", "K-P"});
inline constexpr CodeSet kAwardReturners = Codes({"PR", "RET", "KR"});

// The codes a player may be given on each side, as the player editor accepts them.
inline constexpr CodeSet kOffenseCodes =
    Codes({"HB", "QB", "RB", "TE", "RB-WR", "WR", "TE-WR", "QB-WR", "QB-RB", "C", "G", "T", "C-G", "C-T", "OL", "G-T"});
inline constexpr CodeSet kDefenseCodes =
    Codes({"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "CB", "S", "LB-S"});
inline constexpr CodeSet kSpecialCodes = Codes({"ALL", "RET", "K", "P", "K-P", "PR", "KR"});
// The editor's rating rules, by the offence code they apply to.
inline constexpr CodeSet kEditorLinemen = Codes({"C", "G", "T", "C-G", "C-T", "OL", "G-T"});
inline constexpr CodeSet kEditorPassers = Codes({"QB", "QB-RB", "QB-WR"});
inline constexpr CodeSet kEditorRunners = Codes({"RB", "RB-WR"});
inline constexpr CodeSet kEditorTightEnds = Codes({"TE", "TE-WR", "HB"});
inline constexpr CodeSet kEditorDefensiveLinemen = Codes({"DE", "DL", "DT"});

// The player database's position groups: each holds every code that lets a player play
// the group's position.
inline constexpr CodeSet kGroupOffensiveLinemen = Codes({"G", "T", "C", "G-T", "C-G", "C-T", "OL"});
inline constexpr CodeSet kGroupSkillPlayers = Codes({"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-WR", "QB-RB"});
inline constexpr CodeSet kGroupQuarterbacks = Codes({"QB", "QB-RB", "QB-WR"});
inline constexpr CodeSet kGroupRunningBacks = Codes({"RB", "QB-RB", "RB-WR", "HB"});
inline constexpr CodeSet kGroupReceivers = Codes({"WR", "RB-WR", "QB-WR", "TE-WR"});
inline constexpr CodeSet kGroupTightEnds = Codes({"TE", "TE-WR", "HB"});
inline constexpr CodeSet kGroupGuards = Codes({"G", "C-G", "G-T", "OL"});
inline constexpr CodeSet kGroupTackles = Codes({"T", "G-T", "C-T", "OL"});
inline constexpr CodeSet kGroupCenters = Codes({"C", "C-G", "C-T", "OL"});
inline constexpr CodeSet kGroupDefensiveLinemen = Codes({"DE", "DL", "DT", "DE-LB"});
inline constexpr CodeSet kGroupLinebackers = Codes({"OLB", "LB", "ILB", "DE-LB", "LB-S"});
inline constexpr CodeSet kGroupDefensiveBacks = Codes({"CB", "S", "DB", "LB-S"});
inline constexpr CodeSet kGroupDefensiveTackles = Codes({"DT", "DL"});
inline constexpr CodeSet kGroupDefensiveEnds = Codes({"DE", "DL", "DE-LB"});
inline constexpr CodeSet kGroupInsideLinebackers = Codes({"ILB", "LB"});
inline constexpr CodeSet kGroupOutsideLinebackers = Codes({"OLB", "LB", "DE-LB"});
inline constexpr CodeSet kGroupCornerbacks = Codes({"CB", "DB"});
inline constexpr CodeSet kGroupSafeties = Codes({"S", "DB", "LB-S"});
inline constexpr CodeSet kGroupKickers = Codes({"K", "K-P"});
inline constexpr CodeSet kGroupPunters = Codes({"P", "K-P"});
inline constexpr CodeSet kGroupKickReturners = Codes({"KR", "RET"});
inline constexpr CodeSet kGroupPuntReturners = Codes({"PR", "RET"});

// A player's position codes, each read from its text without the blanks around it; a
// team slot keeps them for every player it holds (SlotState::PositionCodes). The personnel
// count and the pass coverage have always read the offence and defence texts with only
// their trailing blanks dropped, so a text with a leading blank is no code to them: they
// read the codes "as written".
struct PlayerCodes {
  CodeSet offense = kBlank;
  CodeSet defense = kBlank;
  CodeSet special = kBlank;
  CodeSet offenseAsWritten = kBlank;
  CodeSet defenseAsWritten = kBlank;
  friend bool operator==(const PlayerCodes&, const PlayerCodes&) = default;
};

// A text that does not start with a blank reads the same both ways (nearly every text):
// its code is looked up once for the two.
inline void CodesOfField(std::string_view field, CodeSet& trimmed, CodeSet& asWritten) {
  const std::string_view right = TrimmedRight(field);
  asWritten = CodeOf(right);
  trimmed = right.empty() || right.front() != ' ' ? asWritten : CodeOf(Trimmed(right));
}

inline PlayerCodes CodesOf(const PlayerRecord& r) {
  // Three empty texts are no position at all, as a slot's entries past its roster mostly
  // are: their codes need no look-up.
  if (r.OffensePosition.empty() && r.DefensePosition.empty() && r.SpecialPosition.empty()) return {};
  PlayerCodes codes;
  CodesOfField(r.OffensePosition, codes.offense, codes.offenseAsWritten);
  CodesOfField(r.DefensePosition, codes.defense, codes.defenseAsWritten);
  codes.special = CodeOfField(r.SpecialPosition);
  return codes;
}

}  // namespace tolvane::positions

#pragma once
// What every phrase builder works with: the game state under short names, the two ways of
// writing a line (add a line, replace the line), the drawn phrases, the draws, and the
// players looked up without ever reading past a table (an empty place names nobody).

#include <initializer_list>
#include <string>
#include <utility>

#include "core/data/position_codes.hpp"
#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane::narration {

// Plain digits ("45", "-3"), as most lines write numbers.
inline std::string Plain(long long n) { return std::to_string(n); }

// A line number held to the lines a play has room for.
inline int ClampLine(int line) { return line < 0 ? 0 : (line > kPbpLineCapacity ? kPbpLineCapacity : line); }
// A new line of the play's narration; with every line in use the last one is written again.
inline void AddPlayLine(NarrationState& n, const std::string& text) {
  if (n.PbpLineCount < kPbpLineCapacity) ++n.PbpLineCount;
  n.PbpLineCount = ClampLine(n.PbpLineCount);
  n.PlayTextLines[n.PbpLineCount] = text;
}
// The line count set back to `count`; the lines above keep their text until the next
// play's lines are cleared.
inline void SetLineCountBack(NarrationState& n, int count) {
  if (n.PbpLineCount > n.PbpLinesReached) n.PbpLinesReached = n.PbpLineCount;
  n.PbpLineCount = count;
}
// The current line of the play's narration written again.
inline void ReplacePlayLine(NarrationState& n, const std::string& text) { n.PlayTextLines[ClampLine(n.PbpLineCount)] = text; }

class Narrator {
 public:
  // The phrase builders read two things of the league: the goal-post rule and the
  // play-by-play settings.
  Narrator(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng)
      : s(state),
        rules(rules),
        settings(settings),
        rng(rng),
        n(state.narration),
        sit(state.situation),
        calls(state.calls),
        play(state.lastPlay),
        t(state.teamSlots),
        off(ValidSlot(state.situation.OffenseSlot) ? state.situation.OffenseSlot : 1),
        def(ValidSlot(state.situation.DefenseSlot) ? state.situation.DefenseSlot : 2) {}

  Game& s;
  const RulesState& rules;
  const SettingsRecord& settings;
  Random& rng;
  NarrationState& n;
  Situation& sit;
  Calls& calls;
  LastPlay& play;
  SlotState& t;
  const int off;
  const int def;

  // ---- draws ----
  long Draw(long count) { return rng.RandomNumber(count); }
  bool OneIn(long count) { return Draw(count) == 1; }
  // A draw of the sum of the shares; the first text owns the first share's values, and so on.
  std::string Pick(std::initializer_list<std::pair<int, std::string>> shares) {
    long total = 0;
    for (const auto& sh : shares) total += sh.first;
    long d = Draw(total);
    for (const auto& sh : shares) {
      if (d <= sh.first) return sh.second;
      d -= sh.first;
    }
    return std::string();
  }

  // ---- lines ----
  int Line() const { return n.PbpLineCount; }
  static int Clamp(int line) { return ClampLine(line); }
  void AddLine(const std::string& text) { AddPlayLine(n, text); }
  void ReplaceLine(const std::string& text) { ReplacePlayLine(n, text); }
  std::string& Current() { return n.PlayTextLines[Clamp(n.PbpLineCount)]; }
  // Adds to the line in hand; a mark ("!") closes up to the last word, so a line padded
  // with blanks ("draw  ") does not end in "draw  !".
  void Append(const std::string& text) {
    std::string& line = Current();
    if (!text.empty() && text.front() != ' ')
      while (!line.empty() && line.back() == ' ') line.pop_back();
    line += text;
  }
  // The line count goes back by one: the line just added is taken back.
  void TakeBack() {
    if (n.PbpLineCount > 0) SetLineCountBack(n, n.PbpLineCount - 1);
  }
  void SoundAt(int line, int code) {
    if (line >= 0 && line <= kPbpLineCapacity) n.LineSoundCodes[line] = static_cast<Byte>(code);
  }
  void Sound(int code) { SoundAt(n.PbpLineCount, code); }
  void SpotAt(int line, long long spot) {
    if (line >= 0 && line <= kPbpLineCapacity) n.LineBallSpots[line] = static_cast<Integer>(spot);
  }
  void Spot(long long spot) { SpotAt(n.PbpLineCount, spot); }
  Integer SpotOf(int line) const { return line >= 0 && line <= kPbpLineCapacity ? n.LineBallSpots[line] : kNoBallSpot; }
  void InAir() {
    if (n.PbpLineCount >= 0 && n.PbpLineCount <= kPbpLineCapacity) n.LineBallInAirFlags[n.PbpLineCount] = 1;
  }
  // An added line with the in-air mark.
  void AddInAir(const std::string& text) {
    AddLine(text);
    InAir();
  }

  // ---- phrases and settings ----
  const std::string& Phrase(int p) const { return n.PlayPhrases[p]; }
  bool ShortPbp() const { return settings.ShortPlayByPlay != 0; }
  bool VerticalField() const { return settings.FieldView == 0; }

  // ---- players ----
  static bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlots; }
  static bool ValidPlayer(int slot, int player) { return ValidSlot(slot) && player >= 1 && player <= kMaxPlayers; }
  const PlayerRecord& Player(int slot, int player) const {
    static const PlayerRecord kNobody{};
    return ValidPlayer(slot, player) ? t.Players(slot, player) : kNobody;
  }
  const StatLineRecord& RealLine(int slot, int player) const { return StatLine(StatKind::RealLife, slot, player); }
  const StatLineRecord& StatLine(StatKind kind, int slot, int player) const {
    static const StatLineRecord kNoLine{};
    return ValidPlayer(slot, player) ? t.PlayerStats(kind, slot, player) : kNoLine;
  }
  std::string LastNameRaw(int slot, int player) const {
    return ValidPlayer(slot, player) ? t.PlayerLastNames(slot, player) : std::string();
  }
  std::string LastName(int slot, int player) const { return TrimRight(LastNameRaw(slot, player)); }
  std::string ShortName(int slot, int player) const { return TrimRight(Player(slot, player).ShortName); }
  positions::CodeSet OffenseCode(int player) const {
    return positions::CodeOfFieldAsWritten(Player(off, player).OffensePosition);
  }
  // The player at place 1..11 of the line-up in use; 0 for an empty or impossible place.
  int OffenseAt(int place) const { return OffensePlayerAt(s, place); }
  int DefenseAt(int place) const { return DefensePlayerAt(s, place); }
  bool Blitzing(int defender) const {
    return defender >= 1 && defender <= kMaxPlayers && calls.BlitzingPlayers[defender] == 1;
  }
  std::string OffenseCity() const { return TrimRight(t.SlotTeams[off].City); }
  std::string DefenseCity() const { return TrimRight(t.SlotTeams[def].City); }

  // ---- the play ----
  int Yards() const { return play.PlayYards; }
  int ToGoal() const { return sit.YardsToGoal; }
  const OffenseCall& Call() const { return calls.PlayCall; }
  Pass Outcome() const { return play.PassOutcome; }
};

// The yard-line number of a spot given as yards to the goal: the spot itself up to 50,
// 100 less it beyond.
inline int YardLineNumber(int spot) { return spot <= 50 ? spot : 100 - spot; }

}  // namespace tolvane::narration

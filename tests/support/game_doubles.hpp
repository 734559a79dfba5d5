/*
 * Builds a repeatable two-team game and stands in for the play, coach and statistics routines, so
 * that the game flow can be driven without the real ones. TwoTeamState fills slots 1 and 2 through
 * FillTeam and fixes the random seed. The engine then calls StandInRoutines, whose run, kickoff,
 * punt and field goal change the situation and finish in EndPlay, while the extra-point try sets
 * up the kickoff itself. Public counters, the play log and the saved file names record what was
 * called, for a test to read afterwards.
 */
#pragma once
// Two small teams in the game slots and stand-ins for the routines other parts of the
// engine provide (plays, computer coaches, statistics), for tests of the game flow.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/game/autosave.hpp"
#include "core/game/downs.hpp"
#include "core/game/game_clock.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/game/quarters.hpp"
#include "support/phase_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane::test {

// Offence: 1-2 RB, 3-4 WR, 5 TE, 6 QB, 7-11 line; defence: 12-13 DE, 14-15 DT, 16 ILB,
// 17-18 OLB, 19-20 CB, 21-22 S. Every platoon holds the same players.
inline void FillTeam(ProgramState& state, int slot, const std::string& city, const std::string& code) {
  SlotState& t = state.teamSlots;
  t.SlotTeams[slot].City = city;
  t.SlotTeams[slot].Nickname = city + "s";
  t.SlotTeams[slot].Abbreviation = code;
  t.SlotTeams[slot].BaseYear = 2000;
  t.SlotTeamNumbers[slot] = slot;
  static const char* const kOffence[] = {"RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  static const char* const kDefence[] = {"DE", "DE", "DT", "DT", "ILB", "OLB", "OLB", "CB", "CB", "S", "S"};
  t.PlayerCounts[slot] = 22;
  for (int p = 1; p <= 22; ++p) {
    PlayerRecord& r = t.Players(slot, p);
    r.ShortName = code + std::to_string(p);
    t.PlayerLastNames(slot, p) = "Last" + std::to_string(p);
    if (p <= 11) {
      r.OffensePosition = kOffence[p - 1];
    } else {
      r.DefensePosition = kDefence[p - 12];
      // The remainders vary the ratings from player to player: player 12 gets pass rush 2 and pass
      // defence 5, player 14 gets 4 and 0.
      r.PassRush = static_cast<Byte>(p % 5);
      r.PassDefense = static_cast<Byte>(p % 7);
    }
  }
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    for (int place = 1; place <= kLineupPlaces; ++place) {
      t.OffenseLineups(lineup, place, slot) = static_cast<Byte>(place);
      // Defenders follow the eleven attackers in the roster, so place 1 holds player 12 and place
      // 11 holds player 22.
      t.DefenseLineups(lineup, place, slot) = static_cast<Byte>(place + 11);
    }
  t.FieldGoalKickers[slot] = 11;
  // Comes last because it works on the slot whose position strings are filled in above.
  ReadPositionCodes(t, slot);
}

inline std::unique_ptr<ProgramState> TwoTeamState() {
  auto state = std::make_unique<ProgramState>();
  // A fixed seed makes the drawn run lengths the same in each test run.
  state->rng.Seed(12345);
  state->rng.SetFixedSeed(true);
  state->rules.LeagueRules.QuarterMinutes = 15;
  state->rules.KickoffYardLine = 35;
  state->rules.RulesYear = 2000;
  state->rules.LeagueType = LeagueKind::Pro;
  state->rules.TwoPointRule = true;
  state->switches.GameType = GameKind::League;
  FillTeam(*state, 1, "Alpha", "ALP");
  FillTeam(*state, 2, "Beta", "BET");
  state->situation.CoachTypes[1] = CoachKind::Computer;
  state->situation.CoachTypes[2] = CoachKind::Computer;
  return state;
}

// Plays that move the game on in the simplest way the rules allow: runs of a drawn length,
// punts of 40 yards, kicks that are always good. Each ends as the real plays do: next phase,
// clock, end of quarter, per-play reset and the autosave.
class StandInRoutines : public PlayRoutines {
 public:
  // A column that was never set has no entry here, and PlayLogText reads it as empty.
  struct Row {
    std::map<PlayLogColumn, std::string> texts;
  };

  void RunPlay(ProgramState& state) override {
    ++plays;
    CheckNesting(state);
    // Calls the playbox from inside a running play, for tests of re-entry; off by default.
    if (reenterPlaybox) SetPlaybox(state);
    Situation& s = state.situation;
    LastPlay& p = state.lastPlay;
    state.calls.PlayKind = 1;
    // A draw of 5 gains 3 yards and a draw of 1 loses one.
    p.PlayYards = static_cast<int>(state.RandomNumber(9)) - 2;
    if (p.PlayYards >= s.YardsToGoal) {
      // A run can't go past the goal line: with 3 yards left, a draw of 9 gives 7, cut to 3, and
      // scores.
      p.PlayYards = s.YardsToGoal;
      p.TouchdownFlag = true;
      s.ScoreBySlot[s.OffenseSlot] += 6;
    }
    p.MeasurementResult = Measurement::Short;
    UpdateDownAndDistance(state);
    RunGameClock(state);
    // The next phase is chosen here, while the touchdown flag still stands; EndPlay resets the
    // play flags.
    EndPlay(state, p.TouchdownFlag ? "EXTRAPOINT" : "OFFENSE");
  }
  void RunKickoff(ProgramState& state) override {
    ++kickoffs;
    CheckNesting(state);
    Situation& s = state.situation;
    // The slots aren't swapped: the receiving side is already the offence and starts 75 yards from
    // the goal.
    s.YardsToGoal = 75;
    s.Down = 1;
    s.YardsToGo = 10;
    s.QuarterClock = std::max(s.QuarterClock - 5, 0);
    EndPlay(state, "OFFENSE");
  }
  void RunPunt(ProgramState& state) override {
    ++punts;
    CheckNesting(state);
    Situation& s = state.situation;
    // A punt that would come down inside the 20 is brought out to it. From 85 yards out the spot
    // is 45 and the receivers have 55 to go; from 50 out, 10 becomes 20 and they have 80.
    const int spot = std::max(s.YardsToGoal - 40, 20);
    std::swap(s.OffenseSlot, s.DefenseSlot);
    s.YardsToGoal = 100 - spot;
    s.Down = 1;
    s.YardsToGo = 10;
    s.QuarterClock = std::max(s.QuarterClock - 8, 0);
    EndPlay(state, "OFFENSE");
  }
  void RunFieldGoal(ProgramState& state) override {
    ++fieldGoals;
    Situation& s = state.situation;
    s.ScoreBySlot[s.OffenseSlot] += 3;
    std::swap(s.OffenseSlot, s.DefenseSlot);  // the scorer kicks off
    s.YardsToGoal = KickoffSpot(state.rules);
    s.QuarterClock = std::max(s.QuarterClock - 5, 0);
    EndPlay(state, "KICKOFF");
  }
  void RunExtraPointTry(ProgramState& state) override {
    ++tries;
    Situation& s = state.situation;
    // The points depend on TryState, so it is cleared only at the end of the try.
    s.ScoreBySlot[s.OffenseSlot] += s.TryState == Try::TwoPoint ? 2 : 1;
    std::swap(s.OffenseSlot, s.DefenseSlot);
    s.YardsToGoal = KickoffSpot(state.rules);
    // Sets the next phase directly instead of through EndPlay, so a try uses no clock, checks no
    // quarter end and saves nothing.
    s.PlayCallMode = PlayPhase::Kickoff;
    ResetPlayFlags(state);
    s.TryState = Try::None;
  }
  void CallOffensePlay(Game& game, const RulesState&, Random&) override {
    ++offenceCalls;
    const Situation& s = game.situation;
    // On fourth down a side 30 yards or less from the goal kicks, and one farther out punts; any
    // other down is a dive.
    if (s.Down == 4) game.calls.PlayCall = s.YardsToGoal <= 30 ? OffenseCall::FieldGoalTry : OffenseCall::Punt;
    else game.calls.PlayCall = OffenseCall::Dive;
  }
  void CallDefensePlay(Game& game, Random&) override {
    ++defenceCalls;
    game.calls.DefenseCall = DefensivePlay::Basic;
  }
  void StartPlayLogEntry(Game& game) override { AddPlayLogRow(game); }
  void UpdatePlayStats(ProgramState&) override {}
  void FinishGame(ProgramState& state) override {
    ++finishCalls;
    // A repeated call raises finishCalls but not finishedGames, so a test can tell being asked
    // twice from finishing twice.
    if (state.switches.GameDoneProcessed) return;
    state.switches.GameDoneProcessed = true;
    ++finishedGames;
  }
  void SaveBoxScore(const League&, Game& state, const std::filesystem::path& file) override {
    savedFiles.push_back(file);
    // A saved game as big as a real one, marked with the play it follows.
    std::string content(200, '.');
    // The number adds up runs, kickoffs and punts; field goals and tries don't raise it.
    content += "play " + std::to_string(plays + kickoffs + punts) + " q" + std::to_string(state.situation.Quarter) +
               " clock " + std::to_string(state.situation.QuarterClock);
    WriteWholeFile(file, content);
  }
  int PlayCount(const Game&) const override { return plays; }
  int PlayLogCount(const Game&) const override { return static_cast<int>(log.size()); }
  void AddPlayLogRow(Game&) override { log.emplace_back(); }
  std::string PlayLogText(const Game&, int row, PlayLogColumn column) const override {
    // Rows count from 1 while the vector counts from 0; a row outside the log reads as empty, and
    // SetPlayLogText ignores one.
    if (row < 1 || row > static_cast<int>(log.size())) return "";
    auto it = log[row - 1].texts.find(column);
    return it == log[row - 1].texts.end() ? "" : it->second;
  }
  void SetPlayLogText(Game&, int row, PlayLogColumn column, std::string_view text) override {
    if (row >= 1 && row <= static_cast<int>(log.size())) log[row - 1].texts[column] = text;
  }
  std::string LatestScoringSummaryLine(const Game&) const override { return latestScoringLine; }
  void AddTeamGameTotal(Game&, TeamGameTotal total, int slot, int amount) override {
    // A total not yet in the map starts from 0.
    totals[{total, slot}] += amount;
  }

  int plays = 0, kickoffs = 0, punts = 0, fieldGoals = 0, tries = 0;
  int offenceCalls = 0, defenceCalls = 0, finishCalls = 0, finishedGames = 0;
  int maxBusy = 0;
  bool reenterPlaybox = false;
  std::vector<std::filesystem::path> savedFiles;
  std::vector<Row> log;
  std::string latestScoringLine;
  std::map<std::pair<TeamGameTotal, int>, int> totals;

 private:
  // Keeps the highest EngineBusy seen at the start of a run, kickoff or punt, which shows how
  // deeply the engine was nested.
  void CheckNesting(const ProgramState& state) { maxBusy = std::max(maxBusy, state.flow.EngineBusy); }

  // The end of every play: next phase, end of quarter, per-play reset, autosave.
  void EndPlay(ProgramState& state, const char* next) {
    Situation& s = state.situation;
    // Set before the quarter check, so a phase chosen by that check would stand.
    s.PlayCallMode = test::PhaseOf(next);
    // Skipped after a touchdown, so the try still follows even when the clock has reached 0. This
    // needs the flag, so it must precede ResetPlayFlags.
    if (!state.lastPlay.TouchdownFlag && s.QuarterClock < 150) CheckEndOfQuarter(state);
    // The offence is derived again from DefenseSlot, after the quarter check, so the two slots
    // always differ here.
    s.OffenseSlot = OtherSlot(s.DefenseSlot);
    ResetPlayFlags(state);
    // Saving comes last, so the file holds the next phase with the play's flags already reset.
    if (Shown(state)) SaveHaltedGame(state);
  }
};

}  // namespace tolvane::test

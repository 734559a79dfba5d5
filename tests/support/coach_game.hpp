#pragma once
// Two computer-coached teams in a game, ready for the play callers: sample rosters with
// their default coach programs and filled line-ups, and helpers that put the ball in a
// situation and clear the call the way the play box and the per-play reset do.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/default_programs.hpp"
#include "core/coach/defense_calls.hpp"
#include "core/coach/lineups.hpp"
#include "core/coach/offense_calls.hpp"
#include "core/data/text.hpp"
#include "support/formula_inputs.hpp"
#include "support/offense_words.hpp"
#include "support/sample_roster.hpp"

namespace tolvane::test {

inline const std::set<OffenseCall> kOffenseRunCalls = {
    OffenseCall::Dive,    OffenseCall::Trap,      OffenseCall::OffTackle,  OffenseCall::Sweep,     OffenseCall::Pitch,
    OffenseCall::Stretch, OffenseCall::Draw,      OffenseCall::DelayDraw,  OffenseCall::DirectSnap, OffenseCall::EndAround,
    OffenseCall::Reverse, OffenseCall::Bootleg,   OffenseCall::OverTop,    OffenseCall::QbKneel};
inline const std::set<OffenseCall> kOffensePassCalls = {
    OffenseCall::Screen,   OffenseCall::Short,       OffenseCall::Medium,        OffenseCall::Long,   OffenseCall::Bomb,
    OffenseCall::HailMary, OffenseCall::FleaFlicker, OffenseCall::HookAndLadder, OffenseCall::Shovel, OffenseCall::RbPass};
inline const std::set<Route> kPassRoutes = {Route::None,     Route::Out,  Route::Slant, Route::Cross, Route::Hitch,
                                            Route::Straight, Route::Flat, Route::Fade,  Route::Post,  Route::Fly};
// The calls a computer defence makes.
inline const std::set<DefensivePlay> kDefenseCalls = {
    DefensivePlay::Basic,    DefensivePlay::Key,  DefensivePlay::Double,  DefensivePlay::Run,
    DefensivePlay::RunStuff, DefensivePlay::Pass, DefensivePlay::Prevent, DefensivePlay::GoalLine};

// The state is the whole program's for the tests of a play, and only what the calls read
// (FormulaInputs) for the tests of the calls.
template <class State>
class BasicCoachGame {
 public:
  std::unique_ptr<State> owner = std::make_unique<State>();
  State& s = *owner;

  // Both slots filled from rosters of the given seasons, with default programs.
  void Load(const std::vector<PlayerEntry>& visitors, const std::vector<PlayerEntry>& home, int visitorYear = 2004,
            int homeYear = 2004) {
    s.switches.GameInProgress = false;
    LoadSlot(1, visitors, visitorYear);
    LoadSlot(2, home, homeYear);
    s.switches.GameInProgress = true;
    s.switches.GameStarted = true;
    s.switches.GameType = GameKind::League;
    s.switches.NoDisplayMode = true;
    s.switches.HurryUpRequested = false;
    s.switches.ClockWasStopped = false;
    s.switches.RedrawLineups = false;
    s.calls.StrongSide = FieldSide::Right;
    s.situation.SpecialFormation = 0;
    s.rules.LeagueType = LeagueKind::Pro;
    s.rules.GoalPostRule = GoalPostLine::EndLine;
    Situation& sit = s.situation;
    for (int slot = 1; slot <= kSlots; ++slot) {
      sit.CoachTypes[slot] = CoachKind::Computer;
      sit.TimeoutsLeft[slot] = 3;
    }
    sit.OffenseSlot = 1;
    sit.DefenseSlot = 2;
    sit.OffenseLineupNumber = 1;
    sit.DefenseLineupNumber = 1;
    Ball(1, 900, 1, 10, 75, 0);
  }

  void LoadSlot(int slot, const std::vector<PlayerEntry>& roster, int year) {
    LoadRoster(s, slot, slot, roster, year);
    BuildDefaultOffenseProgram(s.teamSlots, slot);
    BuildDefaultDefenseProgram(s.teamSlots, slot);
    s.teamSlots.CoachPrograms[slot].ValidMark = 56;
    FillLineups(s, s.rules, s.rng, slot);
  }

  // The ball in a situation; margin is the offence's points minus the defence's.
  void Ball(int quarter, int clock, int down, int toGo, int toGoal, int margin) {
    Situation& sit = s.situation;
    sit.Quarter = quarter;
    sit.QuarterClock = clock;
    sit.Down = down;
    sit.YardsToGo = toGo;
    sit.YardsToGoal = toGoal;
    sit.ScoreBySlot[sit.OffenseSlot] = 10 + (margin > 0 ? margin : 0);
    sit.ScoreBySlot[sit.DefenseSlot] = 10 + (margin < 0 ? -margin : 0);
    sit.DrivePlays = 3;
    sit.TryState = Try::None;
  }

  int OffensePlayer(int place) const {
    return s.teamSlots.OffenseLineups(s.situation.OffenseLineupNumber, place, s.situation.OffenseSlot);
  }
  int DefensePlayer(int place) const {
    return s.teamSlots.DefenseLineups(s.situation.DefenseLineupNumber, place, s.situation.DefenseSlot);
  }
  std::string OffensePosition(int player) const {
    return Trim(s.teamSlots.Players(s.situation.OffenseSlot, player).OffensePosition);
  }

  // The play box before the offence is asked, after the per-play reset.
  void ClearOffense() {
    Calls& c = s.calls;
    c.PlayCall = OffenseCall::None;
    c.PassRoute = Route::None;
    c.PlayKind = 0;
    c.BallCarrier = 0;
    c.Passer = 0;
    c.RunCounterOption = c.RolloutOption = c.ShotgunOption = c.QbOptionPlay = false;
    c.NoScrambleOption = c.PlayFakeOption = c.HeadOutOfBoundsOption = c.StayInBoundsOption = false;
    c.MotionOption = c.NoDumpOffOption = false;
    c.RbWideFlags.fill(0);
    c.RbWidePlayers.fill(0);
    s.lastPlay.TimeoutRequests[1] = false;
    s.lastPlay.TimeoutRequests[2] = false;
    s.situation.PlayCallMode = PlayPhase::Offense;
    CountPersonnel();
  }

  void ClearDefense() {
    Calls& c = s.calls;
    c.KeyedPlayer = 0;
    c.DoubledReceivers.fill(0);
    c.BlitzingPlayers.fill(0);
    c.BlitzerCount = 0;
    c.LineShading = Shade::Normal;
    c.PassSpread = Spread::Normal;
    c.DefenseStyle = Aggression::Normal;
    c.CoverageDepth = CoverDepth::Normal;
    s.lastPlay.SecondDoubleChosen = false;
  }

  // Backs and receivers at places 1..5, as the game counts them before a snap.
  void CountPersonnel() {
    int backs = 0;
    int receivers = 0;
    for (int place = 1; place <= 5; ++place) {
      const int p = OffensePlayer(place);
      if (p == 0) continue;
      const std::string position = OffensePosition(p);
      if (position == "RB" || position == "QB-RB" || (position == "RB-WR" && place <= 2)) ++backs;
      if (position == "WR" || position == "TE-WR") ++receivers;
    }
    s.flow.RunningBackCount = backs;
    s.flow.WideReceiverCount = receivers;
  }

  void CallOffense() {
    ClearOffense();
    CallOffensePlay(s, s.rules, s.rng);
  }
  void CallDefense() {
    ClearDefense();
    s.situation.PlayCallMode = PlayPhase::Defense;
    CallDefensePlay(s, s.rng);
  }
};

using CoachGame = BasicCoachGame<ProgramState>;
using CoachCallGame = BasicCoachGame<FormulaInputs>;

// The sample roster with every statistics line emptied.
inline std::vector<PlayerEntry> RosterWithoutFigures(int teamNumber) {
  std::vector<PlayerEntry> roster = SampleRoster(teamNumber);
  for (PlayerEntry& e : roster) {
    e.RealLine = StatLineRecord{};
    e.SeasonLine = StatLineRecord{};
  }
  return roster;
}

}  // namespace tolvane::test

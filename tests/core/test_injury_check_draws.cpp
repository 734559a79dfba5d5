// The injury check draws a rule's number only while the situation leaves the rule open.
// The earlier way of drawing it, with every rule's number drawn whatever the situation, is
// kept here as the reference: on plays that reach the rules, both are drawn many times and
// every injury, breather and fight comes out equally often.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "core/coach/player_codes.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/game_common.hpp"
#include "core/game/injuries.hpp"
#include "support/coach_game.hpp"
#include "support/draw_comparison.hpp"

namespace tolvane {

// The injury check as it was drawn before: its own steps and the rules that decide
// whether there is anything to check and whether a breather is due. The injury and fight
// themselves are drawn as they always were, by the program's own routines.
namespace earlier_injury_check {

void EarlierCheckInjuriesAndBreathers(ProgramState& state);

namespace {

long R(Random& rng, long n) { return rng.RandomNumber(n); }

bool InjuriesOn(const RulesState& rules) { return rules.InjuriesRule; }

// ---- the checks after the whistle --------------------------------------------------------

bool NothingToCheck(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  if (p.FumbleResult != Fumble::None || p.PassOutcome == Pass::Intercepted || p.SafetyFlag || p.TouchdownFlag ||
      p.FlagOnPlay || s.Down == 4)
    return true;
  if (static_cast<long>(Trim(state.stats.InjuryList).size()) > R(rng, 40) + 30) return true;
  if (state.switches.PlayoffGame && R(rng, 2) == 1) return true;
  if (IsOneOf(s.PlayCallMode, {PlayPhase::ExtraPoint, PlayPhase::ExtraPointOffense, PlayPhase::ExtraPointDefense,
                               PlayPhase::ExtraPointOffensePlayer, PlayPhase::FieldGoal, PlayPhase::FieldGoalReturn}))
    return true;
  if (p.PossessionChanged) return true;
  if (s.QuarterClock < 180 && (s.Quarter == 2 || s.Quarter > 3)) return true;
  return state.calls.PlayCall == OffenseCall::QbKneel;
}

// Rules that call for a breather on this play.
bool BreatherDue(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const SlotState& t = state.teamSlots;
  const int quarter = s.Quarter;
  const int o = s.OffenseSlot;
  bool due = false;

  {  // A hot day.
    const bool hot = state.weather.Temperature > R(rng, 20) + 80;
    const bool late = quarter >= R(rng, 2) + 2;
    const bool drawn = R(rng, 4) == 1;
    due = due || (hot && late && drawn && s.DrivePlays > 3);
  }
  {  // A long play.
    const bool drawn = R(rng, 3) == 1;
    due = due || ((p.PlayYards > 30 || p.AirYards > 30) && drawn);
  }
  due = due || p.PlayYards > R(rng, 20) + 50;  // a very long gain
  {                                              // A long drive.
    const bool longDrive = s.DrivePlays > R(rng, 4) + 4;
    const bool late = R(rng, 3) < quarter;
    due = due || (longDrive && late);
  }
  {  // Late in the game.
    const bool late = R(rng, 2) < quarter;
    const bool drawn = R(rng, 10) == 1;
    due = due || (late && drawn);
  }
  if (c.PlayCall == OffenseCall::Bomb) due = (R(rng, 4) == 1) || due;

  const int carrier = c.BallCarrier;
  if (ValidSlot(o) && ValidPlayer(carrier)) {
    const coach::CodeSet position = OffenseCode(state, o, carrier);
    const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, o, carrier);
    const StatLineRecord& game = t.PlayerStats(StatKind::Game, o, carrier);
    const double q = std::max(quarter, 1);
    // A workhorse runner: many more carries than his share of a real-life game.
    if (c.PlayKind == 1 && coach::In(position, coach::Codes({"RB", "HB", "QB"}))) {
      const double share = real.RushAttempts / (real.Games + 1.0) / 4.0;
      const double carries = game.RushAttempts;
      if (carries >= 5) {
        const bool late = quarter >= R(rng, 5);
        if (late && carries / (q - 0.5) > 3 * share + 1) due = true;
        const bool keyedLate = quarter >= R(rng, 5);
        const bool gain = p.PlayYards > R(rng, 10) + 10;
        const bool many = carries > R(rng, 15) + 10;
        if (c.KeyedPlayer == carrier && keyedLate && gain && many && carries / q > share) due = true;
      }
    }
    // A busy receiver.
    if (c.PlayKind == 2 && coach::In(position, coach::Codes({"WR", "TE", "TE-WR"}))) {
      const double share = real.Receptions / (real.Games + 1.0) / 4.0;
      const double catches = game.Receptions;
      if (catches >= 2) {
        if (catches / (q - 0.5) > 2 * share + 1) due = true;
        for (int k = 1; k <= 2; ++k) {
          if (c.DoubledReceivers[k] != carrier) continue;
          const bool late = quarter >= R(rng, 5);
          const bool many = catches > R(rng, 2) + 3;
          if (late && many && catches / q > share) due = true;
        }
      }
    }
  }
  if (c.PlayKind == 2 && p.AirYards > 35) {  // A deep pass.
    const bool late = quarter >= R(rng, 5);
    const bool drawn = R(rng, 3) == 1;
    if (late && drawn) due = true;
  }
  if (!due) return false;

  // Early in a drive, late in the game and in overtime nobody is rested.
  const bool shortDrive = s.DrivePlays < 3;
  if (shortDrive && c.PlayKind == 1 && p.PlayYards < 10) return false;
  if (shortDrive && c.PlayKind == 2 && p.AirYards < 30) return false;
  if (quarter == 4 && s.QuarterClock < 300) return false;
  if (quarter > 4) return false;
  if (state.switches.PlayoffGame && R(rng, 2) == 1) return false;
  return true;
}

void RedrawAfterTakenOut(ProgramState& state) {
  if (!Shown(state)) return;
  state.display->DrawOffenseFormation(state);
  state.display->DrawDefenseFormation(state);
  UpdateGameDisplay(state, *state.display);
}

}  // namespace

void EarlierCheckInjuriesAndBreathers(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  Situation& s = state.situation;
  GameSwitches& w = state.switches;
  p.InjuryOnPlay = false;

  // 1.
  if (NothingToCheck(state, state.rng)) return;

  // 2.
  p.FatigueCheckDue = 0;
  p.InjuryLength = 0;
  long plays = 6L * state.rules.LeagueRules.InjuryFrequency + 6;
  if (w.PlayoffGame) plays *= 3;
  const bool roll = R(state.rng, plays) == 1;
  if (roll && InjuriesOn(state.rules)) {
    p.InjuredPlayerSlot = 0;
    p.InjuryOnPlay = false;
    CheckInjuryAndFatigue(state, state.rules, state.rng, state.playReports);
    if (p.InjuryOnPlay) {
      w.HurryUpRequested = w.HurryUpActive = false;
      RedrawAfterTakenOut(state);
    }
  }

  // 3.
  if (R(state.rng, 1200) == 1 && !p.InjuryOnPlay && s.Quarter > 2)
    StartFight(state, state.rules, state.rng, state.playReports);

  // 4.
  p.FatigueCheckDue = 0;
  s.GameSecondsLeft = s.Quarter >= 4 ? s.QuarterClock : 900;
  if (state.rules.LeagueRules.GameFatigue == 0 || p.InjuryOnPlay || state.calls.PlayKind >= 3 ||
      s.GameSecondsLeft <= 300)
    return;
  if (s.Quarter < R(state.rng, 3) + 1) return;
  if (!BreatherDue(state, state.rng)) return;
  p.FatigueCheckDue = 1;
  CheckInjuryAndFatigue(state, state.rules, state.rng, state.playReports);
  if (p.InjuryOnPlay) RedrawAfterTakenOut(state);
}

}  // namespace earlier_injury_check

namespace {

struct InjuryCase {
  const char* what;
  int quarter, clock, down;
  int playKind;           // 1 a run, 2 a pass
  int playYards, airYards;
  int drivePlays;
  int temperature;
  bool playoff;
  int carries, catches;  // the ball carrier's today
};

class InjuryCheckDraws : public ::testing::Test, public test::CoachGame {
 protected:
  void SetUp() override { Load(test::SampleRoster(1), test::SampleRoster(2)); }

  void Situation(const InjuryCase& c) {
    Ball(c.quarter, c.clock, c.down, 10, 60, 0);
    ClearOffense();
    s.rules.InjuriesRule = true;
    s.rules.LeagueRules.InjuryFrequency = 0;
    s.rules.LeagueRules.GameFatigue = 1;
    s.switches.PlayoffGame = c.playoff;
    s.switches.NoDisplayMode = true;
    s.weather.Temperature = static_cast<Integer>(c.temperature);
    s.situation.DrivePlays = c.drivePlays;
    s.calls.PlayKind = c.playKind;
    s.calls.PlayCall = c.playKind == 1 ? OffenseCall::Dive : OffenseCall::Long;
    const int carrier = OffensePlayer(c.playKind == 1 ? 2 : 4);
    s.calls.BallCarrier = carrier;
    s.calls.KeyedPlayer = carrier;
    s.calls.DoubledReceivers[1] = carrier;
    StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, 1, carrier);
    game.RushAttempts = static_cast<Integer>(c.carries);
    game.Receptions = static_cast<Integer>(c.catches);
    LastPlay& p = s.lastPlay;
    p.FumbleResult = Fumble::None;
    p.PassOutcome = Pass::Complete;
    p.SafetyFlag = p.TouchdownFlag = p.FlagOnPlay = p.PossessionChanged = false;
    p.PlayYards = c.playYards;
    p.AirYards = c.airYards;
  }

  // The outcomes of `check` over `trials` plays from a generator seeded with `seed`: who
  // was taken out, for how long, whether for a breather, and how many lines the check
  // wrote. The game is put back as it was after a check that wrote anything.
  std::map<long long, int> Outcomes(void (*check)(ProgramState&), std::uint64_t seed, int trials,
                                    std::uint64_t& numbers) {
    const SlotState teams = s.teamSlots;
    const NarrationState narration = s.narration;
    const auto stats = s.stats;
    const LastPlay lastPlay = s.lastPlay;
    const GameSwitches switches = s.switches;
    const tolvane::Situation situation = s.situation;
    s.rng = Random(seed);
    std::map<long long, int> seen;
    for (int i = 0; i < trials; ++i) {
      check(s);
      const LastPlay& p = s.lastPlay;
      long long key = p.InjuryOnPlay ? 1 : 0;
      key = key * 2 + p.FatigueCheckDue;
      key = key * 4 + p.InjuredPlayerSlot;
      key = key * 128 + p.InjuredPlayer;
      key = key * 256 + std::clamp(p.InjuryLength, 0, 255);
      key = key * 64 + s.narration.PbpLineCount;
      ++seen[key];
      if (s.narration.PbpLineCount != narration.PbpLineCount) {
        s.teamSlots = teams;
        s.narration = narration;
        s.stats = stats;
        s.switches = switches;
      }
      s.lastPlay = lastPlay;
      s.situation = situation;
    }
    numbers = s.rng.DrawCount();
    return seen;
  }
};

TEST_F(InjuryCheckDraws, EveryInjuryAndBreatherComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const InjuryCase cases[] = {
      {"a run in the first quarter", 1, 800, 1, 1, 4, 0, 5, 70, false, 16, 0},
      {"a long pass on a hot day", 3, 500, 2, 2, 45, 40, 6, 95, false, 0, 6},
      {"a long run in the third, a playoff game", 3, 400, 3, 1, 60, 0, 9, 85, true, 16, 0},
      {"a pass early in a drive", 2, 600, 1, 2, 8, 12, 1, 60, false, 0, 2},
      {"a short run on a hot day in the third", 3, 500, 2, 1, 4, 0, 4, 95, false, 0, 0},
      {"a busy runner in the fourth", 4, 700, 2, 1, 15, 0, 5, 70, false, 16, 0},
      {"a busy receiver, doubled, in the fourth", 4, 700, 2, 2, 12, 12, 5, 70, false, 0, 6},
      {"a run late in the fourth", 4, 250, 2, 1, 12, 0, 7, 75, false, 8, 0},
  };
  const int trials = 30000;
  for (const InjuryCase& c : cases) {
    Situation(c);
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto earlier = Outcomes(earlier_injury_check::EarlierCheckInjuriesAndBreathers, 37, trials, earlierNumbers);
    const auto now = Outcomes(CheckInjuriesAndBreathers, 41, trials, newNumbers);
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the check to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    // Breathers and injuries alone, where a small change of one rule's chance shows best.
    test::ExpectSameDistribution(test::PartOf(earlier, 64LL * 256 * 128 * 4, 4), test::PartOf(now, 64LL * 256 * 128 * 4, 4),
                                 trials, std::string(c.what) + ", taken out and breather");
    EXPECT_LE(newNumbers, earlierNumbers) << c.what;
  }
}

}  // namespace
}  // namespace tolvane

/*
 * Takes the time of each finished play off the quarter clock and settles what follows from it:
 * timeouts, hurry-up, time of possession and the end of a zoom. RunGameClock is the entry point
 * and works on the shared ProgramState, which must still describe the play just run. It first
 * gathers reasons to stop the clock and timeout wishes, then takes either the running-clock or the
 * stopped-clock branch, and only afterwards charges timeouts and clamps the clock. The pace and
 * era functions give the time between snaps, and Spike plays a whole extra down inside the running
 * branch.
 */
#include "core/game/game_clock.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_log_texts.hpp"
#include "core/game/ticker.hpp"
#include "core/narration/narration.hpp"

namespace tolvane {

// Base seconds between snaps, before the era factor and the random part are added. Pace 0, which
// RunGameClock stores when it resets the paces, takes the default of 27.
int PaceSeconds(int pace) {
  switch (pace) {
    case 1: return 19;
    case 2: return 7;
    case 3: return 34;
    case 4: return 39;
    default: return 27;
  }
}

namespace {

// The factor of each era as the rules tell the eras apart.
constexpr double EraClockFactorByRules(int year) {
  // The first match wins, so the years must stay in rising order and this exception must come
  // before the 1929 line: 1927 gives 2.7, while 1928 falls through to 2.2.
  if (year == 1926 || year == 1927) return 2.7;
  if (year <= 1929) return 2.2;
  if (year <= 1939) return 1.5;
  if (year <= 1954) return 1.08;
  if (year <= 1958) return 1.06;
  if (year <= 1970) return 1.16;
  if (year <= 1972) return 1.1;
  if (year <= 1979) return 1.03;
  if (year <= 1985) return 1.05;
  if (year == 1986) return 1.1;
  if (year <= 1989) return 1.06;
  if (year <= 1991) return 1.04;
  if (year <= 2003) return 1;
  if (year == 2004) return 1.01;
  if (year == 2005) return 1.007;
  return 1;
}

// Asked on most plays of a game: the years where the eras differ are read from a table.
constexpr int kFirstEraYear = 1926;
constexpr int kLastEraYear = 2005;
// Filled at compile time, with index 0 standing for 1926 and both end years included, which makes
// 80 entries. 1986 sits at index 60 and holds 1.1.
constexpr auto kEraClockFactors = [] {
  std::array<double, kLastEraYear - kFirstEraYear + 1> factors{};
  for (int year = kFirstEraYear; year <= kLastEraYear; ++year)
    factors[static_cast<std::size_t>(year - kFirstEraYear)] = EraClockFactorByRules(year);
  return factors;
}();

}  // namespace

// Years outside the table are answered before the index is formed, since an earlier year would
// give a negative one. Callers pass year 0 when the offence slot is not valid, and that yields
// 2.2.
double EraClockFactor(int year) {
  if (year < kFirstEraYear) return 2.2;
  if (year > kLastEraYear) return 1;
  return kEraClockFactors[static_cast<std::size_t>(year - kFirstEraYear)];
}

namespace {

// Books the play twice by pass length, once under the play first called and once under the play in
// the current calls, so a changed play can land in two different rows.
void TallyDepths(ProgramState& state) {
  RunTallies& f = state.tallies;
  const LastPlay& p = state.lastPlay;
  auto tally = [&](int k, Arr<int, 1, 5>& plays, Arr<int, 1, 5>& yards, Arr<int, 1, 5>& attempts,
                   Arr<int, 1, 5>& completions, Arr<int, 1, 5>& interceptions) {
    // Length 0 has no row in arrays that run from 1 to 5, so such a play is left out.
    if (k == 0) return;
    ++plays[k];
    yards[k] += p.PlayYards;
    // Plays and yards count for each outcome, but attempts only for incomplete, intercepted and
    // completed passes. A sack therefore raises the plays and not the attempts.
    if (p.PassOutcome == Pass::Incomplete || p.PassOutcome == Pass::Intercepted) ++attempts[k];
    if (p.PassOutcome == Pass::Intercepted) ++interceptions[k];
    if (p.PassOutcome == Pass::Complete) {
      ++completions[k];
      ++attempts[k];
    }
  };
  // Nearly always the pass thrown is the one called: its length is looked up once.
  const int called = PassLength(p.OriginalPlayCall);
  const int thrown = state.calls.PlayCall == p.OriginalPlayCall ? called : PassLength(state.calls.PlayCall);
  tally(called, f.CalledDepthPlays, f.CalledDepthYards, f.CalledDepthAttempts, f.CalledDepthCompletions,
        f.CalledDepthInterceptions);
  tally(thrown, f.ThrownDepthPlays, f.ThrownDepthYards, f.ThrownDepthAttempts, f.ThrownDepthCompletions,
        f.ThrownDepthInterceptions);
}

bool Wants(const Game& state, int slot) { return state.lastPlay.TimeoutRequests[slot]; }
void Want(Game& state, int slot, bool on) { state.lastPlay.TimeoutRequests[slot] = on; }
void ClearWishes(Game& state) { state.lastPlay.TimeoutRequests.fill(false); }
void HurryUpOff(Game& state) { state.switches.HurryUpRequested = state.switches.HurryUpActive = false; }

// Plays the spike as a down of its own: it uses time, raises the down, charges the passer with an
// attempt and writes a log row. It runs after the previous play's time has been taken off.
void Spike(ProgramState& state) {
  Situation& s = state.situation;
  SlotState& t = state.teamSlots;
  const int o = s.OffenseSlot;
  s.QuarterClock -= static_cast<int>(state.RandomNumber(4)) + 5;
  if (s.QuarterClock < 0) s.QuarterClock = 0;
  state.lastPlay.ClockStops = true;
  ++s.Down;
  const int qb = OffensePlayerAt(state, 6);
  state.calls.Passer = qb;
  const std::string name = ValidPlayer(qb) ? Trim(t.Players(o, qb).ShortName) : "";
  state.flow.GameMessageText = TrimRight(t.SlotTeams[o].Abbreviation) + " " + name + " spikes the ball";
  if (!BothComputer(s)) state.decisions->GameMessage(state, state.flow.GameMessageText);
  if (ValidPlayer(qb)) {
    Integer& attempts = t.PlayerStats(StatKind::Game, o, qb).PassAttempts;
    // The counter stays at the largest value its type holds instead of overflowing.
    if (attempts < std::numeric_limits<Integer>::max()) ++attempts;
  }
  PlayRoutines* r = state.GameRoutines();
  // Without game routines the clock, the down and the player's attempt are already booked; only
  // the team total and the log row are left out.
  if (r == nullptr) return;
  r->AddTeamGameTotal(state, TeamGameTotal::PassAttempts, o, 1);
  const int before = r->PlayLogCount(state);
  r->AddPlayLogRow(state);
  const int row = r->PlayLogCount(state);
  std::string togo = std::to_string(s.YardsToGo);
  std::string downDistance = std::to_string(s.Down);
  // Pads between down and distance to fill five characters: down 2 with 10 to go has three digits
  // and gets two spaces, "2  10". The down was raised above, so the row shows the new one.
  downDistance += std::string(downDistance.size() + togo.size() < 5 ? 5 - downDistance.size() - togo.size() : 1, ' ') + togo;
  r->SetPlayLogText(state, row, PlayLogColumn::DownDistance, downDistance.substr(0, 5));
  // The spike has no formation of its own, so field position and formations are copied from the
  // row before it. In an empty log there is nothing to copy.
  if (before >= 1) {
    for (PlayLogColumn column :
         {PlayLogColumn::FieldPosition, PlayLogColumn::OffensiveFormation, PlayLogColumn::DefensiveFormation})
      r->SetPlayLogText(state, row, column, r->PlayLogText(state, before, column));
  }
  r->SetPlayLogText(state, row, PlayLogColumn::ClockText, ClockText(s.QuarterClock));
  r->SetPlayLogText(state, row, PlayLogColumn::OffensiveCall, "Spike Ball");
  r->SetPlayLogText(state, row, PlayLogColumn::ResultText, state.flow.GameMessageText.substr(0, 25));
}

// Seconds for each of the lines 10, 30 and 50 the gain went past. The lines rise: a gain
// that did not pass the first passed none, as most do not.
int BigGainSeconds(Random& rng, int gain, int extra) {
  // Each line passed adds the extra seconds and a fresh draw. With extra 2, a gain of 35 passes 10
  // and 30 and costs 4 seconds plus two draws; a gain of exactly 10 costs nothing.
  if (gain <= 10) return 0;
  int t = extra + static_cast<int>(rng.RandomNumber(3));
  if (gain > 30) t += extra + static_cast<int>(rng.RandomNumber(3));
  if (gain > 50) t += extra + static_cast<int>(rng.RandomNumber(3));
  return t;
}

}  // namespace

// Returns true only if the clock window was opened for a coach during this play. An invalid
// defence slot and college overtime both leave early with false, before any timeout is charged or
// possession time booked.
bool RunGameClock(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  GameSwitches& w = state.switches;
  GameFlow& f = state.flow;
  const Calls& c = state.calls;
  const int quarterLength = QuarterSeconds(state.rules);
  auto R = [&](long n) { return static_cast<int>(state.RandomNumber(n)); };
  bool clockWindowShown = false;

  // 1.
  if (p.ClockStops) {
    HurryUpOff(state);
    ClearWishes(state);
  }
  // 2-3.
  TallyDepths(state);
  if (state.GameWritesTicker() && w.ScheduleGame) WriteTickerEntryQuietly(state);

  // 4.
  const int o = OtherSlot(s.DefenseSlot);
  const int d = s.DefenseSlot;
  if (!ValidSlot(d)) return false;
  s.ScoreMargin = s.ScoreBySlot[o] - s.ScoreBySlot[d];
  // A full quarter clock means no time has run in this quarter yet, so both teams go back to the
  // default pace.
  if (s.QuarterClock == quarterLength) f.OffensePaces.fill(0);

  // 5. College overtime runs on possessions, not on the clock.
  if (IsCollegeOvertime(state, state.rules)) {
    PerSlot<int>& poss = s.OvertimePossessions;
    if ((poss[1] > 5 && poss[1] + poss[2] > 1) || poss[1] + poss[2] > 14) poss.fill(1);
  }
  if (state.rules.LeagueType == LeagueKind::College && s.Quarter >= 5) {
    const PerSlot<int>& poss = s.OvertimePossessions;
    const int diff = std::abs(s.ScoreBySlot[1] - s.ScoreBySlot[2]);
    // The game ends only after equal possessions with a score difference, and not while an extra
    // point is due. A margin of 3 after one possession each ends it; a margin of 6 or 1 plays on.
    if (poss[1] == poss[2] && diff != 0 && poss[1] + poss[2] > 1 && s.PlayCallMode != PlayPhase::ExtraPoint &&
        diff != 6 && diff != 1)
      w.GameOver = true;
    // The clock is pinned at 300 after each play, so it can never run out in college overtime.
    s.QuarterClock = 300;
    UpdateGameDisplay(state, *state.display, true);
    return false;
  }

  // 6.
  p.ClockChoice = ClockAction::None;
  if (p.SafetyFlag || p.TouchdownFlag) p.ClockStops = true;
  // Kept for the time of possession in step 18, because the branches below change the clock in
  // several places.
  const int clockBefore = s.QuarterClock;
  f.OvertimeBegun = false;
  // 999 stands for no half ending in this quarter. It lies above the limits tested below, so the
  // late-half rules stay quiet in quarters 1 and 3.
  f.HalfSecondsLeft = s.Quarter == 2 || s.Quarter >= 4 ? s.QuarterClock : 999;
  s.GameSecondsLeft = s.Quarter >= 4 ? s.QuarterClock : 999;
  const bool runOrPass = c.PlayKind == 1 || c.PlayKind == 2;

  // 7. A computer offence manages the end of a half.
  if (s.CoachTypes[o] == CoachKind::Computer) {
    const int half = f.HalfSecondsLeft;
    if (half >= 60 && half <= 119) {
      w.HurryUpRequested = true;
      if (runOrPass && !p.OutOfBounds && s.TimeoutsLeft[o] > 0) Want(state, o, true);
    } else if (half >= 0 && half <= 59) {
      if (s.TimeoutsLeft[o] > 0) Want(state, o, true);
      w.HurryUpRequested = true;
    }
    // A timeout stops the clock by itself, so hurry-up is dropped when one is wished for. The veto
    // below may still remove the wish, and hurry-up then stays off.
    if (Wants(state, o) && s.TimeoutsLeft[o] > 0) w.HurryUpRequested = false;
    const int m = s.ScoreMargin;
    const bool noTimeout =
        (s.Quarter == 2 && (s.YardsToGoal > 85 || (s.Down == 4 && s.YardsToGoal > 50))) ||
        (s.Quarter >= 4 && m > 0) || (s.Quarter == 4 && (m < -14 || std::abs(m) > 21)) ||
        (s.Quarter == 2 && ((s.QuarterClock < 60 && s.YardsToGoal > 70) ||
                            (s.QuarterClock < 90 && s.Down >= 3 && s.YardsToGo > 7 && s.YardsToGoal > 65)));
    if (noTimeout) Want(state, o, false);
  }
  // 8. A computer defence saves time when it trails late.
  if (s.CoachTypes[d] == CoachKind::Computer) {
    const int m = s.ScoreMargin;
    if (s.Quarter == 4 && m >= 1 && m <= 14 && !Wants(state, o)) {
      // The last timeout is held back until under 90 seconds. With 120 seconds left, a defence
      // with two timeouts asks for one, while a defence with a single timeout waits.
      if ((s.GameSecondsLeft < 90 && s.TimeoutsLeft[d] > 0) || (s.GameSecondsLeft < 150 && s.TimeoutsLeft[d] > 1))
        Want(state, d, true);
    }
    if ((s.Quarter >= 4 && m < 0) || std::abs(m) > 13) Want(state, d, false);
  }
  // One play can cost only one timeout, and the offence's wish goes first.
  if (Wants(state, o)) Want(state, d, false);

  // 9.
  w.HurryUpActive = false;
  if (IsCollegeLeague(state.rules) && p.FirstDownMade) p.ClockStops = true;
  if (p.PassOutcome == Pass::Sack && s.Down == 4 && s.Quarter == 2) Want(state, o, false);
  const bool recovered = p.FumbleResult == Fumble::Kept || p.FumbleResult == Fumble::Lost;
  if (p.ClockStops || p.TouchdownFlag || recovered) ClearWishes(state);

  // 10. Clock stops of the rules.
  if (p.OutOfBounds && ((s.Quarter == 2 && s.QuarterClock < 120) || (s.Quarter >= 4 && s.QuarterClock < 300)))
    p.ClockStops = true;
  if (p.OutOfBounds && state.rules.RulesYear < 1990) p.ClockStops = true;
  if (p.FumbleResult == Fumble::Lost) p.ClockStops = true;

  // 11.
  const bool bothComputer = BothComputer(s);
  if (!bothComputer && Shown(state) && (s.Quarter >= 4 || s.Quarter == 2) && s.QuarterClock < 181) p.ClockChoice = ClockAction::Ask;

  // 12.
  if (p.ClockStops) {
    // Done again because steps 9 and 10 may have stopped the clock since step 1. It must come
    // before the loop below, which itself sets the stop for a timeout and needs the wish to
    // survive.
    HurryUpOff(state);
    ClearWishes(state);
  }
  for (int slot = 1; slot <= 2; ++slot) {
    if (!Wants(state, slot)) continue;
    if (s.TimeoutsLeft[slot] <= 0) {
      Want(state, slot, false);
      continue;
    }
    p.ClockChoice = ClockAction::None;
    // This sends the play into the stopped-clock branch, so only its own time runs. The timeout
    // itself is charged in step 16.
    p.ClockStops = true;
    AppendPlayLogMark(state, slot == o ? PlayLogColumn::OffensiveCall : PlayLogColumn::DefensiveCall, "/to");
  }

  if (!p.ClockStops) {
    // 13.1 The play's own time.
    int used = R(3) + 2;
    const bool pass = c.PlayKind == 2;
    if (c.PlayKind == 1) used += R(3) + 3;
    if (pass && p.PlayYards - p.AirYards > 2) used += 1;
    // A pass lasts as long as the longer of its flight and its gain, so a deep ball takes time
    // even when it gains little.
    const int reach = pass ? std::max(p.PlayYards, p.AirYards) : p.PlayYards;
    used += BigGainSeconds(state.rng, reach, 2);
    if (p.PassOutcome == Pass::Intercepted && p.InterceptionReturnYards > 0) used += 5;
    const int year = ValidSlot(o) ? state.teamSlots.SlotTeams[o].BaseYear : 0;
    if (year < 1920 - R(20)) used += 1;
    // Short plays in the last three minutes of any quarter are trimmed, which leaves more than 2
    // seconds: 8 becomes 5. Long throws keep their full time.
    if (p.PlayYards < 2 && s.QuarterClock < 180 && used > 5 && c.PlayCall != OffenseCall::Long &&
        c.PlayCall != OffenseCall::HailMary)
      used -= 3;
    s.QuarterClock = std::max(s.QuarterClock - used, 0);

    // 13.2-13.3
    if ((s.CoachTypes[o] == CoachKind::Human && w.HurryUpRequested) || f.ShowClockFlags[1] || f.ShowClockFlags[2])
      p.ClockChoice = ClockAction::Ask;
    // The request is used up here. From this point only pace 2 or the coach's hurry-up choice sets
    // it again for the next snap.
    w.HurryUpRequested = false;
    // A spike costs a down, so fourth down is excluded, and so is a team that is level or ahead in
    // the fourth quarter or later.
    if (s.CoachTypes[o] == CoachKind::Computer && s.Down != 4 && s.QuarterClock < 60 && s.Quarter != 1 &&
        s.Quarter != 3 && !(s.Quarter == 2 && s.YardsToGoal > 70) && !(s.Quarter >= 4 && s.ScoreMargin >= 0) &&
        R(2) == s.TimeoutsLeft[o] + 1)
      p.ClockChoice = ClockAction::Spike;

    // 13.4-13.6 Time between the snaps.
    if (p.ClockChoice == ClockAction::None) {
      const double factor = EraClockFactor(ValidSlot(o) ? state.teamSlots.SlotTeams[o].BaseYear : 0);
      const int pace = f.OffensePaces[o];
      if (pace == 2) w.HurryUpRequested = true;
      // Halves round to the even number: pace 2 in 1935 gives 7 * 1.5 = 10.5, so 10 seconds. The
      // floor of 3 applies before the random part is added.
      const int between = std::max(static_cast<int>(RoundHalfEven(PaceSeconds(pace) * factor)), 3);
      int run = between + R(9);
      if (IsCollegeLeague(state.rules)) run += R(2) + 3;
      if (Shown(state)) run += R(2);
      s.QuarterClock -= run;
    } else {
      if (p.ClockChoice == ClockAction::Ask) {
        if (s.CoachTypes[o] == CoachKind::Computer && s.CoachTypes[d] == CoachKind::Human && Wants(state, o) &&
            s.TimeoutsLeft[o] > 0) {
          p.ClockChoice = o == 2 ? ClockAction::Timeout2 : ClockAction::Timeout1;
        } else if (Shown(state) && runOrPass && !p.TouchdownFlag && s.QuarterClock > 0) {
          // Redrawn first so that the coach decides on a clock that already includes the play.
          UpdateGameDisplay(state, *state.display);
          clockWindowShown = true;  // a replay review pending on this play is dropped
          p.ClockChoice = state.decisions->ClockManagement(state);
          UpdateGameDisplay(state, *state.display);
          HurryUpOff(state);
        }
      }
      const ClockAction& choice = p.ClockChoice;
      const bool runDown = choice == ClockAction::RunDownTimeout1 || choice == ClockAction::RunDownTimeout2;
      if (choice == ClockAction::Ask) {
        // No window: no time runs between the plays.
      } else if (choice == ClockAction::Timeout1 || choice == ClockAction::Timeout2 || runDown) {
        const int slot = choice == ClockAction::Timeout1 || choice == ClockAction::RunDownTimeout1 ? 1 : 2;
        // This wish comes after step 12, so the clock does not stop there; steps 16 and 19 still
        // charge and announce it.
        Want(state, slot, true);
        HurryUpOff(state);
        if (choice == ClockAction::RunDownTimeout1 || choice == ClockAction::RunDownTimeout2) s.QuarterClock = 3;
      } else if (choice == ClockAction::HurryUp) {
        w.HurryUpRequested = true;
        s.QuarterClock -= R(6) + 12;
      } else if (choice == ClockAction::SlowDown) {
        s.QuarterClock -= R(7) + 33;
      } else if (choice == ClockAction::Spike) {
        Spike(state);
      } else if (!p.OutOfBounds) {
        s.QuarterClock -= R(9) + 24;
      } else if (!(s.Quarter >= 4 && s.QuarterClock < 500)) {
        s.QuarterClock -= R(9) + 12;
      }
      UpdateGameDisplay(state, *state.display, true);
    }
  } else {
    // 15. The play stopped the clock: only its own time runs.
    const bool pass = c.PlayKind == 2;
    const bool outRoute = c.PassRoute == Route::Out;
    int t = R(3) + 3;
    if (c.HeadOutOfBoundsOption) t -= 1;
    if (c.PlayKind == 1) t += 3;
    // Replaces the time so far instead of adding to it, so the order of these lines matters: later
    // additions go on top of the new value.
    if (pass && !p.PassRushPressure && p.PlayYards < R(8)) t = R(5) + 3;
    if (pass && !outRoute && p.PlayYards - p.AirYards > 2) t += 2;
    const int reach = pass && !outRoute ? std::max(p.PlayYards, p.AirYards) : p.PlayYards;
    t += BigGainSeconds(state.rng, reach, 2);
    if (p.PassOutcome == Pass::Incomplete) {
      // Starts the count afresh, because an incomplete pass is timed by its flight alone. A throw
      // of 35 yards costs 2 seconds, a draw and 3 more, plus extra under pressure.
      t = R(3) + 2;
      const int air = p.AirYards;
      t += air >= 51 ? 5 : air >= 41 ? 4 : air >= 31 ? 3 : air >= 21 ? 2 : air >= 11 ? 4 : 0;
      if (p.PassRushPressure) t += 1 + R(3);
    }
    if (p.PassOutcome == Pass::Intercepted && p.InterceptionReturnYards > 0) t += 5;
    if (c.PlayCall == OffenseCall::HailMary && t < 10) t = R(6) + 9;
    s.QuarterClock -= t;
  }

  // 16. Each standing timeout wish costs a timeout.
  for (int slot = 1; slot <= 2; ++slot)
    if (Wants(state, slot) && s.TimeoutsLeft[slot] > 0) --s.TimeoutsLeft[slot];

  // 17. The try after a last-second touchdown, and the untimed down after a defensive foul.
  if (s.Quarter == 4 && s.QuarterClock <= 0 && p.TouchdownFlag) s.QuarterClock = 1;
  if (s.QuarterClock <= 0) {
    f.OffensePaces.fill(0);
    if ((s.Quarter == 2 || s.Quarter == 4 || s.Quarter == 5) && p.PenaltyYards > 0) s.QuarterClock = 1;
  }
  // The runoffs above may take the clock below zero. It is clamped here, before the time spent is
  // worked out.
  if (s.QuarterClock < 1) s.QuarterClock = 0;

  // 18. Time of possession.
  const int spent = std::max(clockBefore - s.QuarterClock, 0);
  if (ValidSlot(o)) state.teamSlots.TeamMiscs[o].PossessionSeconds[StatKind::Game] += spent;
  if (state.situation.DrivePlays != 0) state.situation.DriveSeconds += spent;

  // 19. The timeout's message is put together only for a game on the screen.
  for (int slot = 1; slot <= 2; ++slot) {
    if (!Wants(state, slot)) continue;
    if (Shown(state)) {
      std::string text = Trim(state.teamSlots.SlotTeams[slot].City) + " timeout";
      // Step 16 has already taken the timeout off, so 0 here means that this was the last one.
      if (s.TimeoutsLeft[slot] == 0) text += "....their last timeout.";
      f.GameMessageText = text;
      TellAfterPlay(state, text);
      state.decisions->GameMessage(state, text);
      UpdateGameDisplay(state, *state.display);
    }
  }

  // 20.
  if (w.HurryUpRequested) w.HurryUpActive = true;
  // Replaces the 999 used above with the real rest of the game. With quarters of 900 seconds, 100
  // left in the second gives 900 * 2 + 100 = 1900. The zoom check below depends on it.
  s.GameSecondsLeft = s.Quarter < 4 ? quarterLength * (4 - s.Quarter) + s.QuarterClock : s.QuarterClock;

  // 21. The zoom has reached its target: the real coaches take over again.
  if (w.ZoomTarget != Zoom::None && ZoomSecondsLeft(w.ZoomTarget) >= s.GameSecondsLeft) {
    for (int slot = 1; slot <= 2; ++slot)
      if (f.SavedCoachTypes[slot] != CoachKind::Unset) s.CoachTypes[slot] = f.SavedCoachTypes[slot];
    f.GamePbpSpeed = state.setup.PbpSpeed;
    w.NoDisplayMode = false;
    // Clearing the target keeps this block from running again after the next play.
    w.ZoomTarget = Zoom::None;
    state.messages->MessageBox("Zoom complete!", "Zoom complete!", MessageIcon::Information);
    RedrawGame(state, *state.display);
    state.display->ReturnFromZoom(state);
  }

  // 22.
  if (Wants(state, 1) || Wants(state, 2)) HurryUpOff(state);
  return clockWindowShown;
}

}  // namespace tolvane

/*
 * Moves the game clock's bookkeeping across period boundaries and decides when the game is over.
 * CheckEndOfQuarter first notes whether the two-minute warning is due, then closes an expired
 * period, then gives the warning, then judges an overtime score. These stages talk through the
 * shared game state and one local snapshot, quarterEnded, so their order matters. A tied game asks
 * OvertimeByRule for the default answer, and StartOvertime prepares the next period, leaving a
 * flag that SetNextPhase uses and clears.
 */
#include "core/game/quarters.hpp"

#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/ticker.hpp"
#include "core/narration/narration.hpp"

namespace tolvane {

namespace {

// The row is appended first, so the row count then addresses the new last row. Without play
// routines the heading is dropped.
void AddLogHeading(ProgramState& state, const std::string& heading) {
  PlayRoutines* r = state.GameRoutines();
  if (r == nullptr) return;
  r->AddPlayLogRow(state);
  r->SetPlayLogText(state, r->PlayLogCount(state), PlayLogColumn::ResultText, heading);
}

// Silent in an unshown game, so nothing that affects the result may depend on it.
void Message(ProgramState& state, const std::string& text) {
  if (!Shown(state)) return;
  state.flow.GameMessageText = text;
  TellAfterPlay(state, text);
  state.decisions->GameMessage(state, text);
}

// Builds the record as it stands after this game without changing the team: 9 wins and 3 losses
// with `won` set gives "9+1" wins, so "10-3". Ties are added only when there are some, as in
// "10-3-1".
std::string RecordText(const TeamRecord& team, bool won, bool lost) {
  const int wins = team.Wins + (won ? 1 : 0);
  const int losses = team.Losses + (lost ? 1 : 0);
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (team.Ties > 0) text += "-" + std::to_string(team.Ties);
  return text;
}

void HurryUpOff(Game& state) { state.switches.HurryUpRequested = state.switches.HurryUpActive = false; }

// Overtime starts: returns after setting it up.
void StartOvertime(ProgramState& state) {
  Situation& s = state.situation;
  GameFlow& f = state.flow;
  AddLogHeading(state, "Overtime");
  s.TimeoutsLeft.fill(2);
  state.stats.LiveUpdateText = "Overtime";
  // Quarter has already been advanced, so 5 is the first overtime period. Only there are the sides
  // drawn; later periods keep sides, down and spot as they are.
  if (s.Quarter == 5) {
    s.Down = 1;
    s.YardsToGo = 10;
    s.OffenseSlot = static_cast<int>(state.RandomNumber(2));
    s.DefenseSlot = OtherSlot(s.OffenseSlot);
    const bool college = IsCollegeLeague(state.rules);
    Message(state, Trim(state.teamSlots.SlotTeams[s.OffenseSlot].City) +
                       (college ? " will receive the ball first" : " will receive the overtime kick"));
    if (college) {
      s.YardsToGoal = 25;
      s.PlayCallMode = PlayPhase::Offense;
    } else {
      s.YardsToGoal = 65;
      s.PlayCallMode = PlayPhase::Kickoff;
    }
  }
  // SetNextPhase reads this after CheckEndOfQuarter returns and forces the kickoff phase in a
  // first overtime outside the college leagues, then clears it.
  f.OvertimeBegun = true;
  f.PhaseChangeMark = true;
  RedrawGame(state, *state.display);
}

}  // namespace

// Later tests override earlier ones, so their order is the rule: in 1980 period 6 goes from yes to
// no, and back to yes in a playoff game. `quarter` is the period about to start, not the one just
// ended.
bool OvertimeByRule(const Game& state, const RulesState& rules, int quarter) {
  bool yes = rules.RulesYear > 1973;
  if (quarter >= 6) yes = false;
  if (state.switches.PlayoffGame) yes = true;
  return yes;
}

void CheckEndOfQuarter(ProgramState& state) {
  Situation& s = state.situation;
  GameFlow& f = state.flow;
  GameSwitches& w = state.switches;
  LastPlay& p = state.lastPlay;
  const int quarterLength = QuarterSeconds(state.rules);

  // 1.
  if (s.QuarterClock > 200) f.TwoMinuteClock = 120;
  // A clock of 1 fails the "less than 1" test below, so a computer team's touchdown on the last
  // play of the half does not close the half at once.
  if (s.Quarter == 2 && s.QuarterClock <= 0 && p.TouchdownFlag && ValidSlot(s.OffenseSlot) &&
      s.CoachTypes[s.OffenseSlot] == CoachKind::Computer)
    s.QuarterClock = 1;

  // 2.
  f.TwoMinuteWarningDue = false;
  const bool warningQuarter = s.Quarter == 2 || (s.Quarter >= 4 && s.Quarter <= kWarningQuarters);
  // The window catches a play that jumps over 120: from 130 down to 95 still makes the warning
  // due, while a drop straight to 55 gives none. The given-flag is set further down, when the
  // warning is carried out.
  if (warningQuarter && s.QuarterClock >= 60 && s.QuarterClock <= 120 && !f.TwoMinuteWarningsGiven[s.Quarter] &&
      !IsCollegeLeague(state.rules)) {
    f.TwoMinuteWarningDue = true;
    HurryUpOff(state);
    p.ClockChoice = ClockAction::None;
  }

  // 3. The period has ended.
  const bool quarterEnded = s.QuarterClock < 1;
  if (quarterEnded) {
    // Positive when the side in slot 1 leads. It must be read with the old quarter number, so that
    // 4 still means the end of regulation.
    const int scoreDiff = s.ScoreBySlot[1] - s.ScoreBySlot[2];
    if (s.Quarter == 4 && scoreDiff != 0) {
      const TeamRecord& v = state.teamSlots.SlotTeams[1];
      const TeamRecord& h = state.teamSlots.SlotTeams[2];
      state.stats.LiveUpdateText = "Game Over: " + Trim(v.City) + " " + RecordText(v, scoreDiff > 0, scoreDiff < 0) + ", " +
                         Trim(h.City) + " " + RecordText(h, scoreDiff < 0, scoreDiff > 0);
    }
    p.TimeoutRequests.fill(false);
    f.ShowClockFlags.fill(false);
    HurryUpOff(state);
    // From here on Quarter names the new period: 2 and 4 follow the first and third quarters, 3 is
    // half time, and 5 or more means regulation or an overtime period has run out.
    ++s.Quarter;
    s.QuarterClock = quarterLength;

    if (s.Quarter == 2 || s.Quarter == 4) {
      Message(state, "End Of The Quarter.");
      UpdateGameDisplay(state, *state.display, true);
      AddLogHeading(state, s.Quarter == 2 ? "2nd Quarter" : "4th Quarter");
    } else if (s.Quarter == 3) {
      // Half time: the team that kicked off the game receives.
      p.TimeoutRequests.fill(false);
      f.OffensePaces.fill(0);
      s.TimeoutsLeft.fill(3);
      HurryUpOff(state);
      // If the opening sides are unknown or equal, the current sides are kept rather than both
      // slots ending up the same.
      if (ValidSlot(f.OpeningKickerSlot) && ValidSlot(f.OpeningReceiverSlot) &&
          f.OpeningKickerSlot != f.OpeningReceiverSlot) {
        s.OffenseSlot = f.OpeningKickerSlot;
        s.DefenseSlot = f.OpeningReceiverSlot;
      }
      state.calls.PlayCall = OffenseCall::StartHalf;
      Message(state, "End Of The 1st Half.");
      // Asked of a human coach in a game without network play. Phase, spot and down are written
      // after the question, so they hold whatever the answer changed.
      if (ValidSlot(f.SecondHalfChooserSlot) && s.CoachTypes[f.SecondHalfChooserSlot] == CoachKind::Human &&
          w.HostSlot == 0 && !w.InternetHost && !w.InternetClient)
        state.decisions->SecondHalfChoice(state);
      f.OffensePaces.fill(0);
      s.PlayCallMode = PlayPhase::Kickoff;
      AddLogHeading(state, "3rd Quarter");
      state.calls.CoverageType = Coverage::Zone;
      s.YardsToGoal = KickoffSpot(state.rules);
      s.Down = 1;
      s.YardsToGo = 10;
      f.PhaseChangeMark = true;
      UpdateGameDisplay(state, *state.display, true);
    } else {
      // After the 4th quarter and every overtime period.
      if (s.ScoreBySlot[1] == s.ScoreBySlot[2]) {
        const bool byRule = OvertimeByRule(state, state.rules, s.Quarter);
        bool overtime = byRule;
        // Quarter is at least 5 here, so both branches set the kickoff phase just for the first
        // overtime; they differ in doing it before or after the question. StartOvertime replaces
        // it with the offense phase for a college game.
        if (state.switches.GameType == GameKind::Exhibition) {
          if (s.Quarter <= 5) s.PlayCallMode = PlayPhase::Kickoff;
          // Without display nobody could answer: decide by the rules.
          if (Shown(state)) overtime = state.messages->AskYesNo("Overtime?", "OVERTIME", byRule);
        } else {
          if (Shown(state)) overtime = state.messages->AskYesNo("Overtime?", "OVERTIME", byRule);
          if (s.Quarter == 5) s.PlayCallMode = PlayPhase::Kickoff;
        }
        if (!overtime) {
          w.GameOver = true;
        } else {
          StartOvertime(state);
          // Leaves before the ticker entry and the final clearing of timeout requests; those
          // requests were already cleared when the period ended.
          return;
        }
      } else {
        w.GameOver = true;
      }
    }
  }

  // 5. The two-minute warning.
  if (!quarterEnded && (s.Quarter == 2 || s.Quarter == 4)) {
    // A scenario that has less than 110 seconds left in the fourth quarter counts its warning as
    // already given.
    if (w.ScenarioGame && s.Quarter == 4 && s.QuarterClock < 110) f.TwoMinuteWarningsGiven[4] = true;
    if (f.TwoMinuteWarningDue && !f.TwoMinuteWarningsGiven[s.Quarter]) {
      if (f.TwoMinuteClock == 0) f.TwoMinuteClock = 120 - static_cast<int>(state.RandomNumber(3));
      if (f.TwoMinuteClock > 125)
        f.TwoMinuteClock = 120;
      else if (f.TwoMinuteClock < 125)
        f.TwoMinuteClock = 120 - static_cast<int>(state.RandomNumber(5));
      const int before = s.QuarterClock;
      // At 120 or more the clock becomes 120, otherwise the drawn value but at least 100. With 97
      // on the clock and 117 drawn, it goes back to 117 and putBack is 20, which the offense loses
      // from its possession time. A putBack of zero or less changes no totals.
      s.QuarterClock = s.QuarterClock > 119 ? 120 : std::max(f.TwoMinuteClock, 100);
      f.TwoMinuteWarningsGiven[s.Quarter] = true;
      const int putBack = s.QuarterClock - before;
      if (putBack > 0 && ValidSlot(s.OffenseSlot)) {
        state.teamSlots.TeamMiscs[s.OffenseSlot].PossessionSeconds[StatKind::Game] -= putBack;
        // Only what the drive has counted can be given back: its first play before the
        // warning was not counted, and a drive never lasts less than nothing.
        state.situation.DriveSeconds = std::max(0, state.situation.DriveSeconds - putBack);
      }
      if (Shown(state)) {
        UpdateGameDisplay(state, *state.display);
        Message(state, "Two Minute Warning!");
        if (s.QuarterClock > 120) s.QuarterClock = 120;
        UpdateGameDisplay(state, *state.display);
        // The warning stops play anyway, so a side that had asked for a timeout gets one back.
        // This must run before the requests are cleared at the end.
        for (int slot = 1; slot <= 2; ++slot)
          if (p.TimeoutRequests[slot]) ++s.TimeoutsLeft[slot];
      }
    }
  }

  // 6. A score in overtime.
  if (!quarterEnded && !w.GameOver && s.Quarter >= 5 && s.ScoreBySlot[1] != s.ScoreBySlot[2]) {
    if (!IsCollegeLeague(state.rules)) {
      w.GameOver = true;  // sudden death
    } else if (s.PlayCallMode != PlayPhase::ExtraPoint) {
      const PerSlot<int>& poss = s.OvertimePossessions;
      // Equal counts above zero end the game, since both sides have had the same number of turns.
      // Counts of 1 and 0 let it go on, and two zeros set up a fresh series from the 25 with empty
      // drive totals.
      if (poss[1] == 0 && poss[2] == 0) {
        s.Down = 1;
        s.YardsToGo = 10;
        s.YardsToGoal = 25;
        state.situation.DrivePlays = state.situation.DriveYards = state.situation.DriveSeconds = 0;
        HurryUpOff(state);
        p.PossessionChanged = true;
      } else if (poss[1] == poss[2]) {
        if (poss[1] > 0) w.GameOver = true;
      } else {
        RedrawGame(state, *state.display);
      }
    }
  }

  // 7.
  if (state.GameWritesTicker() && w.ScheduleGame) WriteTickerEntryQuietly(state);
  p.TimeoutRequests.fill(false);
}

}  // namespace tolvane

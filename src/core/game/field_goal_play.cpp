// The field goal: the kicker's reach, the pre-snap foul and the flag, the fakes (played by
// the scrimmage play), the kick, a fumbled snap or blocked kick as a loose ball, the spot
// of a miss by the league's rule, the score, the kicker's statistics and the end of the play.
#include <algorithm>
#include <cmath>

#include "core/data/counters.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/downs.hpp"
#include "core/game/game_clock.hpp"
#include "core/game/game_common.hpp"
#include "core/game/penalties.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/game/quarters.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/resolution/fumbles.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/play_common.hpp"
#include "core/game/kicking_plays.hpp"
#include "core/game/kicking_play_common.hpp"
#include "core/results/play_log.hpp"
#include "core/results/scoring_summary.hpp"

namespace tolvane {

namespace {

// Resolves one field goal attempt, from the refusal of a hopeless distance to the state the next
// play starts from. Run fixes the slots and players, sets up the log and flags, and then either
// hands a fake to the scrimmage play or draws the kick's result and narrates it. An enforced
// penalty cancels the result; otherwise exactly one of the miss, good or loose-ball steps books
// statistics and possession. All steps share the program state by reference, so their order
// matters: the distance is stored before the kick, and a good kick's points are booked after the
// penalty decision. In college overtime the next possession starts first and ten at the 25 instead
// of with a kickoff.
void StartCollegePossession(Situation& s) {
  s.PlayCallMode = PlayPhase::Offense;
  s.Down = 1;
  s.YardsToGo = 10;
  s.YardsToGoal = 25;
}

// Holds references into the program state and lives for one Run. The slots are copied at the start
// because the later steps exchange OffenseSlot and DefenseSlot, while the statistics must still go
// to the team that kicked.
class FieldGoalPlay {
 public:
  explicit FieldGoalPlay(ProgramState& state)
      : s_(state), sit_(state.situation), calls_(state.calls), play_(state.lastPlay), t_(state.teamSlots) {}

  void Run();

 private:
  int R(long n) { return static_cast<int>(s_.RandomNumber(n)); }
  bool Shown() const { return tolvane::Shown(s_); }
  // Returns a reference, so callers see changes to PlayCall as they happen. Kick replaces the call
  // with FumblePunt after a fumble or block.
  const OffenseCall& Call() const { return calls_.PlayCall; }
  FieldGoal Result() const { return play_.FieldGoalResult; }
  // Can be null, so each caller tests it before adding to the kicker's counters.
  StatLineRecord* KickerLine() { return GameLineOf(s_, kick_, kicker_); }

  bool Refused();
  void SetUp();
  void PreSnapFoul();
  void Fake();
  void Kick();
  void Narrate();
  bool PenaltyEnforced();
  void Missed();
  void Good();
  void Loose();
  void End();

  ProgramState& s_;
  Situation& sit_;
  Calls& calls_;
  LastPlay& play_;
  SlotState& t_;
  int kick_ = 1;
  int defence_ = 2;
  int kicker_ = 0;
  int holder_ = 0;
  bool college_ = false;  // college overtime
};

void FieldGoalPlay::Run() {
  // An invalid defence falls back to slot 2, and the offence is then derived from it instead of
  // being read on its own.
  if (!ValidSlot(sit_.DefenseSlot)) sit_.DefenseSlot = 2;
  sit_.OffenseSlot = OtherSlot(sit_.DefenseSlot);
  kick_ = sit_.OffenseSlot;
  defence_ = sit_.DefenseSlot;
  kicker_ = t_.FieldGoalKickers[kick_];
  holder_ = t_.Holders[kick_];
  college_ = IsCollegeOvertime(s_, s_.rules);
  // Must come before SetUp, so a refused try marks no player, opens no log row and uses up no
  // overtime possession.
  if (Refused()) return;
  SetUp();
  if (play_.KickPreSnapFoul) {
    PreSnapFoul();
    End();
    return;
  }
  // RunFakeKick takes over the rest of the play, so neither the kick steps nor End run here.
  if (IsFakeFieldGoal(Call())) {
    Fake();
    return;
  }
  Kick();
  Narrate();
  // On true the penalty step has already run the clock, reset the flags and saved, which is why
  // End is skipped.
  if (PenaltyEnforced()) return;
  if (Result() == FieldGoal::Missed)
    Missed();
  else if (Result() == FieldGoal::Good)
    Good();
  else
    Loose();
  End();
}

// 1: beyond the kicker's reach the offence is asked again.
bool FieldGoalPlay::Refused() {
  const int distance = FieldGoalDistance(s_.rules, sit_.YardsToGoal);
  // The reach is the longest real-life kick plus 10, but at least 45. A kicker with a long of 30
  // is raised from 40 to 45 and may try up to 52 yards; one with a long of 52 may try up to 69.
  const int reach = std::max(resolution::RealLine(s_, kick_, kicker_).FieldGoalLong + 10, 45);
  if (distance <= reach + 7) return false;
  sit_.PlayCallMode = PlayPhase::Offense;
  SetPlaybox(s_);
  return true;
}

void FieldGoalPlay::SetUp() {
  // 2.
  MarkPlayed(s_, kick_, t_.LongSnappers[kick_]);
  MarkPlayed(s_, kick_, holder_);
  sit_.SpecialFormation = 0;
  play_.PenaltyFlagLine = 0;
  if (college_) ++sit_.OvertimePossessions[kick_];
  // 3.
  if (Shown()) {
    // The call reads FieldGoal just while the formations are drawn, so a fake lines up on the
    // screen like a real kick. It must be put back before the fake test below, which would
    // otherwise take every fake for a kick.
    play_.SavedPlayCall = calls_.PlayCall;
    calls_.PlayCall = OffenseCall::FieldGoal;
    s_.display->DrawOffenseFormation(s_);
    s_.display->DrawDefenseFormation(s_);
    calls_.PlayCall = play_.SavedPlayCall;
  }
  // 4.
  if (!IsFakeFieldGoal(Call())) {
    StartPlayLogEntry(s_);
    PlayLogLine& row = CurrentPlayLogRow(s_.stats);
    PutColumn(row.OffensiveCall, "FG");
    PutColumn(row.OffensiveFormation, "--");
    PutColumn(row.DefensiveFormation, "--");
    const FieldGoalDefense answer = calls_.FieldGoalDefenseCall;
    PutColumn(row.DefensiveCall, answer == FieldGoalDefense::Block ? "Block" : LowerCase(FieldGoalDefenseWord(answer)));
  }
  // 5.
  s_.switches.RedrawLineups = true;
  // Cleared outside the college test because college overtime skips both draws and would keep the
  // flags of an earlier play.
  play_.KickPreSnapFoul = false;
  play_.FlagOnPlay = false;
  if (!college_) {
    play_.KickPreSnapFoul = R(656) < 4;
    // The draw stands before Shown(), so a hidden game uses as many random numbers here as a shown
    // one. Swapping the two tests would change the draws that follow.
    if (R(100) < 2 && Shown()) play_.FlagOnPlay = true;
  }
  calls_.CoverageType = Coverage::Zone;
  if (Shown()) s_.display->SetCoverageOptionZone();
  s_.switches.HurryUpRequested = false;
  play_.ClockStops = true;
  // 6.
  const FieldGoalReach reach = FieldGoalRange(s_, s_.rules);
  // Narration, log and statistics read this stored distance later. It has to be set before a miss
  // moves YardsToGoal.
  s_.flow.FieldGoalDistance = reach.distance;
  s_.narration.KickerName = PlayerLastName(s_, kick_, kicker_);
  s_.flow.KickerRange = reach.range;
}

// 7.
void FieldGoalPlay::PreSnapFoul() {
  play_.FlagOnPlay = true;
  const bool offence = R(12) <= 8;
  // CallPenalty receives nothing but the state, so the kind of foul must be stored first.
  play_.PenaltyKind = offence ? FoulKind::OffensePreSnap : FoulKind::DefensePreSnap;
  CallPenalty(s_);
  LogKickPreSnapFoul(s_, kick_, offence ? kick_ : defence_, IsFakeFieldGoal(Call()), "Fake FG");
  sit_.PlayCallMode = PlayPhase::Offense;
}

// 8: the fakes are scrimmage plays of the holder or the kicker.
void FieldGoalPlay::Fake() {
  const bool pass = Call() == OffenseCall::FakePassHolder;
  // A fake pass and any other fake run go to the holder; FakeRunKicker gives the ball to the
  // kicker.
  RunFakeKick(s_, kick_, pass, !pass && Call() == OffenseCall::FakeRunKicker ? kicker_ : holder_);
}

// 9-11.
void FieldGoalPlay::Kick() {
  const StatLineRecord& real = resolution::RealLine(s_, kick_, kicker_);
  // The success rate needs at least two real attempts: 8 of 10 gives 0.8, while none or one gives
  // 0.2. That also keeps a zero out of the division, and the cast keeps the division from dropping
  // the fraction.
  const double rate =
      real.FieldGoalAttempts > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalAttempts : 0.2;
  play_.FieldGoalResult = KickFieldGoal(s_, s_.rules, s_.rng, rate, real.FieldGoalLong);
  if (Result() == FieldGoal::Fumbled || Result() == FieldGoal::Blocked) {
    // Turns the play into a loose ball behind the line, with the holder as carrier, for
    // ResolveFumble to settle in Narrate.
    calls_.PlayCall = OffenseCall::FumblePunt;
    play_.FumbleResult = Fumble::Loose;
    calls_.BallCarrier = holder_;
    play_.PlayYards = -(R(5) + 6);
    if (Result() == FieldGoal::Blocked) {
      // A blocked kick counts as an attempt for kicker and team, a fumbled snap does not. Loose
      // books no attempt, so this is the one place for it.
      if (StatLineRecord* line = KickerLine()) AddToCounter(line->FieldGoalAttempts, 1);
      s_.stats.FieldGoalAttemptsBySlot[kick_] += 1;
    }
    // 100 - YardsToGoal is the room back to the kicking team's own goal line; a loss equal to that
    // room is already a safety.
    if (std::abs(play_.PlayYards) >= 100 - sit_.YardsToGoal) play_.SafetyFlag = true;
  }
  if (!college_) {
    const bool flag = R(100) < 4 && Shown();
    // The cut-off is drawn anew, 20 seconds plus a draw of up to 20. Below it the flag is dropped,
    // including one SetUp raised.
    const bool late = sit_.QuarterClock < R(20) + 20;
    if (flag) play_.FlagOnPlay = true;
    if (late) play_.FlagOnPlay = false;
  } else {
    play_.FlagOnPlay = false;
  }
}

// 12.
void FieldGoalPlay::Narrate() {
  StartPlayLines(s_.narration);
  // Set before CallPenalty, because the foul tables treat a PlayKind above 2 as a kicking play.
  calls_.PlayKind = 4;
  if (Shown()) BuildPlayDescription(s_, s_.rules, s_.setup.Settings, s_.phrases, s_.narrationRng);
  if (Result() == FieldGoal::Fumbled || Result() == FieldGoal::Blocked) ResolveFumble(s_, s_.rules, s_.phrases, s_.rng);
  if (Result() == FieldGoal::Good) {
    // The score as it will stand with the three points.
    sit_.ScoreBySlot[kick_] += 3;
    narration::Narrator line(s_, s_.rules, s_.setup.Settings, s_.narrationRng);
    line.AddLine("");
    line.AddLine(NarrationScoreLine(s_));
    // Taken back because Good books the points through AddPoints. Left in, they would count twice,
    // and a kick wiped out by a penalty would still score.
    sit_.ScoreBySlot[kick_] -= 3;
  }
  PublishNarration(s_);
  if (play_.FlagOnPlay) {
    play_.PenaltyKind = R(100) <= 75 ? FoulKind::Offense : FoulKind::Defense;
    CallPenalty(s_);
  }
}

// 13, with a penalty enforced: the kick does not count.
bool FieldGoalPlay::PenaltyEnforced() {
  // Written straight into the column, which drops what passes its width.
  auto& result = CurrentPlayLogRow(s_.stats).ResultText;
  result.clear();
  AppendTeamCode(result, s_, kick_);
  if (Result() == FieldGoal::Good || Result() == FieldGoal::Missed) {
    AppendNumberText(result << " FG " << s_.narration.KickerName, s_.flow.FieldGoalDistance);
    result << (Result() == FieldGoal::Good ? " good" : " no good");
  }
  if (!play_.PenaltyEnforced) return false;
  // The result text above was built from the old result; from here on the kick counts as neither
  // good nor missed.
  play_.FieldGoalResult = FieldGoal::None;
  const FoulKind kind = play_.PenaltyKind;
  if (kind == FoulKind::Offense || kind == FoulKind::Defense) {
    const int fouling = kind == FoulKind::Offense ? kick_ : defence_;
    result.clear();
    AppendTeamCode(result, s_, kick_).TrimRight() << " Pen:";
    AppendTeamCode(result, s_, fouling).TrimRight();
  }
  // Yards, fumble and scoring flags are cleared before UpdateDownAndDistance, so the cancelled
  // play brings none of its own.
  play_.FumbleReturnYards = 0;
  play_.PlayYards = 0;
  play_.FumbleResult = Fumble::None;
  play_.TouchdownFlag = false;
  play_.SafetyFlag = false;
  UpdateDownAndDistance(s_);
  RunGameClock(s_);
  ResetPlayFlags(s_);
  sit_.PlayCallMode = s_.flow.OvertimeBegun ? PlayPhase::Kickoff : PlayPhase::Offense;
  play_.FlagOnPlay = false;
  if (Shown()) SaveHaltedGame(s_);
  return true;
}

// 13, a miss: the other team's ball by the league's rule.
void FieldGoalPlay::Missed() {
  const int distance = s_.flow.FieldGoalDistance;
  if (StatLineRecord* line = KickerLine()) {
    AddToCounter(line->FieldGoalAttempts, 1);
    // The distance groups overlap: a miss from 52 counts under both 40Plus and 50Plus, one from 45
    // under 40Plus alone.
    if (distance > 39) AddToCounter(line->FieldGoalAttempts40Plus, 1);
    if (distance > 49) AddToCounter(line->FieldGoalAttempts50Plus, 1);
  }
  s_.stats.FieldGoalAttemptsBySlot[kick_] += 1;
  sit_.Down = 1;
  sit_.YardsToGo = 10;
  // YardsToGoal is still the kicking team's here and is turned into the other team's view. From
  // 33, the scrimmage line gives 67 and the kick spot 60.
  switch (s_.rules.MissedFieldGoalSpotRule) {
    case MissSpot::TwentyYardLine:
      sit_.YardsToGoal = 80;
      break;
    case MissSpot::ScrimmageLine:
      sit_.YardsToGoal = 100 - sit_.YardsToGoal;
      break;
    case MissSpot::KickSpot:  // where the ball was kicked from
      sit_.YardsToGoal = std::max(100 - sit_.YardsToGoal - 7, 20);
      break;
  }
  // Keeps the new offence from starting inside its own 20: a miss from 15 under the scrimmage line
  // rule gives 85, cut to 80.
  sit_.YardsToGoal = std::clamp(sit_.YardsToGoal, 0, 80);
  RunGameClock(s_);
  sit_.DrivePlays = sit_.DriveYards = sit_.DriveSeconds = 0;
  std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
  sit_.PlayCallMode = PlayPhase::Offense;
}

// 13, good: three points, and the scorer kicks off.
void FieldGoalPlay::Good() {
  const int distance = s_.flow.FieldGoalDistance;
  const std::string kickerName = PlayerLastName(s_, kick_, kicker_);
  const std::string clock = TrimmedClockText(sit_.QuarterClock);
  StartScoringEntry(s_, kick_, " FG " + kickerName + NumberText(distance) + " " + DriveText(sit_));
  GameStats& g = s_.stats;
  // Adds the clock to the entry just started, trimming it first so padding does not come between.
  // This must happen before CloseScoringSummaryLine.
  g.ScoringSummaryLines[g.ScoringLineCount] = Trim(g.ScoringSummaryLines[g.ScoringLineCount]) + " " + clock;
  if (StatLineRecord* line = KickerLine()) {
    AddToCounter(line->FieldGoalAttempts, 1);
    AddToCounter(line->FieldGoalsMade, 1);
    KeepLarger(line->FieldGoalLong, distance);
    if (distance > 39) {
      AddToCounter(line->FieldGoalsMade40Plus, 1);
      AddToCounter(line->FieldGoalAttempts40Plus, 1);
    }
    if (distance > 49) {
      AddToCounter(line->FieldGoalsMade50Plus, 1);
      AddToCounter(line->FieldGoalAttempts50Plus, 1);
    }
  }
  g.FieldGoalAttemptsBySlot[kick_] += 1;
  g.FieldGoalsMadeBySlot[kick_] += 1;
  AddPoints(s_, kick_, 3, sit_.Quarter);
  CloseScoringSummaryLine(s_);
  ReportLive(s_, s_.playReports,
             SlotAbbreviation(s_, kick_) + " FG " + kickerName + NumberText(distance) + " yards " + clock);
  RunGameClock(s_);
  // The scorer becomes the defence, which is the side that kicks off. In college overtime the same
  // exchange hands the other team its possession.
  std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
  RecordScoreInSummary(s_, s_.rules);
  sit_.PlayCallMode = PlayPhase::Kickoff;
  if (college_) StartCollegePossession(sit_);
}

// 13, a fumbled snap or a blocked kick: the defence has the loose ball.
void FieldGoalPlay::Loose() {
  PutColumn(CurrentPlayLogRow(s_.stats).ResultText,
            SlotAbbreviation(s_, kick_) + (Result() == FieldGoal::Fumbled ? " FG fumbled" : " FG blocked"));
  UpdateDownAndDistance(s_);
  RunGameClock(s_);
  if (play_.TouchdownFlag && play_.FumbleResult == Fumble::Lost) {
    // Recovered behind the goal line it is the defence's touchdown, not a safety.
    play_.SafetyFlag = false;
    // Six points here; End then asks for the extra point.
    AddPoints(s_, defence_, 6, sit_.Quarter);
    const int recoverer = play_.FumbleRecoveredBy;
    const std::string name = PlayerLastName(s_, defence_, recoverer);
    if (StatLineRecord* line = GameLineOf(s_, defence_, recoverer)) {
      AddToCounter(line->FumbleTouchdowns, 1);
      AddToCounter(line->FumblesRecovered, 1);
    }
    AddScoringSummaryLine(s_, TrimmedNumber(sit_.Quarter) + " " + Trim(SlotAbbreviation(s_, defence_)) + " TD " +
                                  name + " " + NumberText(play_.FumbleReturnYards) + " blk FG return");
    ReportLive(s_, s_.playReports, Trim(SlotAbbreviation(s_, defence_)) + " TD " + name + " blocked FG return");
    // Set outright instead of swapped, so the scoring defence tries the extra point whatever the
    // slots hold after UpdateDownAndDistance.
    sit_.OffenseSlot = defence_;
    sit_.DefenseSlot = kick_;
  }
}

// 14.
void FieldGoalPlay::End() {
  s_.flow.PhaseChangeMark = true;
  // Remembered before the quarter check and the flag reset, since it is needed after them.
  const bool touchdown = play_.TouchdownFlag;
  if (sit_.Quarter > 4 || sit_.QuarterClock < 165) CheckEndOfQuarter(s_);
  if (s_.flow.OvertimeBegun) sit_.PlayCallMode = PlayPhase::Kickoff;
  // Asked again instead of using college_, because the quarter check just above may have changed
  // the period.
  if (IsCollegeOvertime(s_, s_.rules) && !s_.switches.GameOver) StartCollegePossession(sit_);
  if (calls_.PlayCall == OffenseCall::StartHalf) {
    sit_.PlayCallMode = PlayPhase::Kickoff;
    // Both opening slots must be valid and different; otherwise the current sides stay as they
    // are.
    if (ValidSlot(s_.flow.OpeningKickerSlot) && ValidSlot(s_.flow.OpeningReceiverSlot) &&
        s_.flow.OpeningKickerSlot != s_.flow.OpeningReceiverSlot) {
      sit_.OffenseSlot = s_.flow.OpeningKickerSlot;
      sit_.DefenseSlot = s_.flow.OpeningReceiverSlot;
    }
  }
  // Comes after the kickoff and college settings, so a touchdown's extra point takes precedence
  // over them.
  if (touchdown) sit_.PlayCallMode = PlayPhase::ExtraPoint;
  play_.FlagOnPlay = false;
  play_.PenaltyYards = 0;
  sit_.OffenseLineupNumber = sit_.DefenseLineupNumber = 1;
  ResetPlayFlags(s_);
  if (Shown()) SaveHaltedGame(s_);
  HostPause(s_, *s_.waits);
}

}  // namespace

void RunFieldGoal(ProgramState& state) { FieldGoalPlay(state).Run(); }

}  // namespace tolvane

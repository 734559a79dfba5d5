// The punt and the free kick after a safety: the pre-snap foul, the block and the bad
// snap, the fakes (played by the scrimmage play), the distance, out of bounds, touchback,
// fair catch or return, the muffed catch, the flag during the kick, the statistics, the
// change of possession and the end of the play.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/coach/lineups.hpp"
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
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/fumbles.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/returns.hpp"
#include "core/game/kicking_plays.hpp"
#include "core/game/kicking_play_common.hpp"
#include "core/results/play_log.hpp"

namespace tolvane {

namespace {

constexpr int kTackleLimit = 250;

// Plays one kick from set-up to the next step of the game. The references point into the program
// state, so the routines called between the steps see each change at once, and the object must not
// outlive that state. SetUp decides what kind of kick it is, Block and BadSnap may settle the
// result early, Kick settles the rest, and Flag, Book and PlaceBall turn it into penalties,
// statistics and a new spot.
class PuntPlay {
 public:
  explicit PuntPlay(ProgramState& state)
      : s_(state), sit_(state.situation), calls_(state.calls), play_(state.lastPlay), t_(state.teamSlots),
        line_(state, state.rules, state.setup.Settings, state.rng) {}

  void Run();

 private:
  int R(long n) { return static_cast<int>(s_.RandomNumber(n)); }
  const StatLineRecord& Real(int slot, int player) const { return resolution::RealLine(s_, slot, player); }
  bool Shown() const { return tolvane::Shown(s_); }
  const OffenseCall& Call() const { return calls_.PlayCall; }
  Punt Result() const { return play_.PuntResult; }
  bool ResultIs(std::initializer_list<Punt> results) const {
    return std::find(results.begin(), results.end(), play_.PuntResult) != results.end();
  }

  void SetUp();
  void LogRow();
  void ChangeReturner();
  bool PreSnapFoul();
  void Block();
  void BadSnap();
  void Fake();
  void Kick();
  void Narrate();
  bool Flag();  // true when an enforced penalty wiped out the kick
  void Book();
  void PlaceBall();
  void LooseBall();
  void LogResult(bool enforced);
  void End();

  ProgramState& s_;
  Situation& sit_;
  Calls& calls_;
  LastPlay& play_;
  SlotState& t_;
  narration::Narrator line_;
  int punt_ = 1;
  int recv_ = 2;
  int punter_ = 0;
  int returner_ = 0;
  bool freeKick_ = false;
  bool fake_ = false;
  bool block_ = false;  // the return team called for the block
  SpecialTeamsParticipants who_;
};

// A foul before the snap and a fake or fumbled snap leave early and never reach End; other kicks,
// wiped out or not, go through LogResult and End.
void PuntPlay::Run() {
  SetUp();
  if (!freeKick_ && PreSnapFoul()) return;
  // A free kick overrides whatever both sides called, which rules out the let-roll and fair-catch
  // calls in Kick and, since block_ is read afterwards, the called block.
  if (freeKick_) {
    calls_.PlayCall = OffenseCall::PuntDeep;
    calls_.ReturnTeamCall = ReturnCall::Return;
  }
  block_ = calls_.ReturnTeamCall == ReturnCall::Block;
  // 9. A provisional tackler from the punting team.
  {
    const int place = R(11);
    const int lineup = R(7);
    play_.Tackler = t_.DefenseLineups(lineup, place, punt_);
    play_.TacklerName = PlayerLastName(s_, punt_, play_.Tackler);
  }
  if (!freeKick_) Block();
  BadSnap();
  if (fake_ || Call() == OffenseCall::FumblePunt) {
    Fake();
    return;
  }
  Kick();
  Narrate();
  const bool enforced = Flag();
  // After an enforced penalty that wipes out the kick nothing is booked and the ball is not placed
  // here, as Flag has already updated down and distance.
  if (!enforced) {
    if (StatLineRecord* punter = GameLineOf(s_, punt_, punter_); punter != nullptr && !freeKick_)
      KeepLarger(punter->PuntLong, play_.PuntDistance);
    sit_.DrivePlays = sit_.DriveYards = sit_.DriveSeconds = 0;
    if (play_.PlayStands) Book();
    PlaceBall();
  }
  LogResult(enforced);
  End();
}

void PuntPlay::SetUp() {
  if (!ValidSlot(sit_.DefenseSlot)) sit_.DefenseSlot = 2;
  sit_.OffenseSlot = OtherSlot(sit_.DefenseSlot);
  punt_ = sit_.OffenseSlot;
  recv_ = sit_.DefenseSlot;
  punter_ = t_.Punters[punt_];
  // A SafetyFlag still raised from the previous play is what marks a free kick; it must survive
  // until this line and is lowered in PlaceBall.
  freeKick_ = play_.SafetyFlag;
  fake_ = Call() == OffenseCall::FakeRun || Call() == OffenseCall::FakePass;
  // 1-2.
  sit_.SpecialFormation = 0;
  play_.PenaltyFlagLine = 0;
  play_.PuntResult = Punt::Returned;
  calls_.PlayKind = 3;
  sit_.OffenseLineupNumber = sit_.DefenseLineupNumber = 1;
  if (!fake_) LogRow();
  // 3.
  s_.switches.RedrawLineups = true;
  calls_.DefenseCall = DefensivePlay::Basic;
  // 4.
  if (sit_.CoachTypes[recv_] == CoachKind::Computer) ChangeReturner();
  // 5.
  returner_ = t_.PuntReturners[recv_];
  // The returner is read after ChangeReturner, so a replacement is the one named and marked as
  // having played.
  play_.ReturnerName = PlayerLastName(s_, recv_, returner_);
  MarkPlayed(s_, recv_, returner_);
  MarkPlayed(s_, punt_, punter_);
  MarkPlayed(s_, punt_, t_.LongSnappers[punt_]);
  // 6.
  play_.KickPreSnapFoul = false;
  play_.FlagOnPlay = false;
  // A free kick draws no flags. For a punt the pre-snap foul comes on 14 of 656 draws and a flag
  // during the kick on 11 of 100, with a second draw of 5 in 100 when the block is called; college
  // overtime skips the flag during the kick.
  if (!freeKick_) {
    play_.KickPreSnapFoul = R(656) < 15;
    if (!IsCollegeOvertime(s_, s_.rules)) {
      if (R(100) <= 11) play_.FlagOnPlay = true;
      if (calls_.ReturnTeamCall == ReturnCall::Block && R(100) < 6) play_.FlagOnPlay = true;
    }
  }
  // 7.
  calls_.CoverageType = Coverage::Zone;
  if (Shown()) s_.display->SetCoverageOptionZone();
  s_.switches.HurryUpRequested = false;
  play_.ClockStops = true;
  // Unsettled is the value Kick looks for before it draws a ball out of bounds, so Block and
  // BadSnap can settle the result first.
  play_.PuntResult = Punt::Unsettled;
  play_.PenaltyEnforced = false;
}

void PuntPlay::LogRow() {
  StartPlayLogEntry(s_);
  PlayLogLine& row = CurrentPlayLogRow(s_.stats);
  PutColumn(row.OffensiveFormation, "--");
  PutColumn(row.DefensiveFormation, "--");
  // The answers the log spells its own way; any other is its word in small letters, made
  // only then.
  const ReturnCall answer = calls_.ReturnTeamCall;
  std::string_view defence;
  if (calls_.WatchFakeCall) defence = "WatchFake";
  else if (answer == ReturnCall::Return) defence = "Return";
  else if (answer == ReturnCall::LetRoll) defence = "LetRoll";
  else if (answer == ReturnCall::Block) defence = "Block";
  if (!defence.empty()) PutColumn(row.DefensiveCall, defence);
  else PutColumn(row.DefensiveCall, LowerCase(ReturnCallWord(answer)));
  if (Call() == OffenseCall::PuntDeep) PutColumn(row.OffensiveCall, "Pt-deep");
  if (Call() == OffenseCall::PuntSideline) PutColumn(row.OffensiveCall, "Pt-side");
}

// A computer coach gives an overused punt returner a rest, and old-time teams shared the job.
void PuntPlay::ChangeReturner() {
  const int returner = t_.PuntReturners[recv_];
  const bool usage = s_.rules.SeasonUsagePenaltiesRule;
  const double real = Real(recv_, returner).PuntReturns;
  const double season = resolution::SeasonLine(s_, recv_, returner).PuntReturns;
  const int a = R(2);
  const int b = R(10), c = R(2);
  // With 20 real returns the limit is 22, so from the 23rd this season he rests on one draw in
  // two.
  const bool overused = usage && RoundHalfEven(1.1 * real) < season && a == 1;
  // A team of 1930 passes on a draw b of 5 or more, six in ten, and the second draw halves that to
  // three in ten; from 1936 on it never passes.
  const bool oldTime = b + 1925 >= resolution::TeamBaseYear(s_, recv_) && c == 1;
  if (!overused && !oldTime) return;
  t_.PuntReturners[recv_] = 0;
  RefillLineups(s_, s_.rules, s_.rng, recv_, LineupSet(), LineupSet());  // no line-up changed
}

// 8: a foul before the snap ends the punt.
bool PuntPlay::PreSnapFoul() {
  if (!play_.KickPreSnapFoul) return false;
  const bool offence = R(12) <= 8;
  play_.PenaltyKind = offence ? FoulKind::OffensePreSnap : FoulKind::DefensePreSnap;
  CallPenalty(s_);
  LogKickPreSnapFoul(s_, punt_, offence ? punt_ : recv_, fake_, "Pt-fake");
  // The sides are not swapped, so the same offence answers again; the flags are reset here because
  // returning true skips End.
  sit_.PlayCallMode = PlayPhase::Offense;
  if (Shown()) SaveHaltedGame(s_);
  ResetPlayFlags(s_);
  return true;
}

// 10.
void PuntPlay::Block() {
  const StatLineRecord& real = Real(punt_, punter_);
  const int P = real.Punts;
  const int B = real.PuntsBlocked;
  bool blocked = false;
  if (!block_) {
    // A real season of 60 punts and 1 block gives one chance in 62; with no real blocks it can
    // never happen here.
    blocked = R(P + B + 1) <= B;
  } else {
    // The same season gives 5 chances in 72 when the block is called, plus a separate one in 75.
    // Even a punter never blocked can lose one this way.
    const bool rush = R(P + B + 11) <= 4 * B + 1;
    const bool lucky = R(B == 0 ? 200 : B == 1 ? 75 : 25) == 1;
    blocked = rush || lucky;
  }
  if (blocked && calls_.WatchFakeCall && R(10) < 10) blocked = false;
  if (blocked) {
    play_.PuntResult = Punt::Blocked;
    play_.KickBlocked = true;
  }
}

// 11.
void PuntPlay::BadSnap() {
  // Any result but Unsettled keeps Kick from drawing out of bounds for a free kick; Kick opens the
  // result again once the distance is known.
  if (freeKick_) {
    play_.PuntResult = Punt::Returned;
    return;
  }
  if (Result() == Punt::Blocked) return;
  const int snapper = t_.LongSnappers[punt_];
  const PlayerRecord& p = resolution::PlayerOf(s_, punt_, snapper);
  const int points = SnapAndHoldRisk(s_, true);
  // Ratings adding up to 10 and a risk of 2 points give 100 + 100, one bad snap in 200; more risk
  // points shorten the odds.
  calls_.BadSnapOdds = static_cast<int>(RoundHalfEven((p.RunBlock + p.PassBlock) * 10 + 200.0 / points));
  if (R(calls_.BadSnapOdds) == 1) {
    play_.PuntResult = Punt::Fumbled;
    calls_.PlayCall = OffenseCall::FumblePunt;
  }
}

// 12: the fakes and the fumbled snap are scrimmage plays of the punter.
void PuntPlay::Fake() {
  // The scrimmage play opens the row of a fumbled snap itself.
  if (Call() == OffenseCall::FumblePunt && !fake_ && s_.stats.PlayLogCount > 0) --s_.stats.PlayLogCount;
  RunFakeKick(s_, punt_, Call() == OffenseCall::FakePass, punter_);
}

// 13-21.
void PuntPlay::Kick() {
  FindTackler(s_, s_.rng);
  if (Result() == Punt::Unsettled) {
    // A deep punt goes out three times in a hundred, a sideline punt 86 times; a touchback by
    // distance can still override either.
    if (Call() == OffenseCall::PuntDeep && R(100) <= 3) play_.PuntResult = Punt::OutOfBounds;
    if (Call() == OffenseCall::PuntSideline && R(100) <= 86) play_.PuntResult = Punt::OutOfBounds;
  }
  const int ytg = sit_.YardsToGoal;
  // 14.
  if (Result() == Punt::Blocked) {
    // A blocked punt travels backwards, 6 to 15 yards, and the spot formulas rely on the negative
    // sign.
    play_.PuntDistance = -(R(10) + 5);
  } else {
    const StatLineRecord& real = Real(punt_, punter_);
    const double average = real.Punts > 0 ? static_cast<double>(real.PuntYards) / real.Punts : 30.0;
    play_.PuntDistance = ComputePuntDistance(s_, s_.rules, s_.rng, average);
  }
  if (freeKick_) play_.PuntResult = Punt::Unsettled;
  // 15.
  if (Result() != Punt::Blocked) {
    if (play_.PuntDistance >= ytg) play_.PuntResult = Punt::Touchback;
    if (calls_.ReturnTeamCall == ReturnCall::LetRoll && !ResultIs({Punt::Touchback, Punt::Blocked})) play_.PuntResult = Punt::OutOfBounds;
    if (calls_.ReturnTeamCall == ReturnCall::FairCatch && play_.PuntDistance > 10 && !ResultIs({Punt::OutOfBounds, Punt::Touchback, Punt::Blocked}))
      play_.PuntResult = Punt::FairCatch;
    // A ball coming down inside a drawn limit of 6 to 12 yards from the goal may still become a
    // touchback, once in 20. A touchback counts only to the goal line: 52 yards kicked from 40 out
    // become 40.
    if (ytg - play_.PuntDistance < R(7) + 5) {
      if (R(20) == 1) play_.PuntResult = Punt::Touchback;
      if (Result() == Punt::Touchback) play_.PuntDistance = ytg;
    }
  }
  // 16. The returner's habit of calling for the fair catch.
  if (!freeKick_ && ResultIs({Punt::Returned, Punt::FairCatch, Punt::Unsettled, Punt::None})) {
    const StatLineRecord& ret = Real(recv_, returner_);
    const StatLineRecord& punter = Real(punt_, punter_);
    double q = ret.FairCatches;
    // For a team from before 1950, a returner with more than 5 returns and no fair catches gets an
    // estimate: 20 returns count as 6.8.
    if (ret.PuntReturns > 5 && ret.FairCatches == 0 && resolution::TeamBaseYear(s_, recv_) < 1950)
      q = 0.34 * ret.PuntReturns;
    // The returner's fair catches are scaled by the share of this punter's kicks that were not
    // returned, measured against 0.48. Ten fair catches against 60 punts with 30 returned give 10
    // * 0.5 / 0.48, about 10.4.
    double f = q * (punter.Punts - punter.PuntReturnsAllowed) / std::max<int>(punter.Punts, 1) / 0.48;
    f = std::min<double>(f, ret.PuntReturns);
    if (resolution::TeamBaseYear(s_, recv_) == 1965) f *= 0.65;
    // With 20 returns and 10 fair catches, an f of 10.4 is met by draws 1 to 10 of 30. Close to
    // the goal the catch then nearly always turns into a ball out of bounds or, once in seven, a
    // touchback.
    if (play_.PuntDistance > 10 && R(ret.PuntReturns + ret.FairCatches) <= f) {
      play_.PuntResult = Punt::FairCatch;
      const int a = R(100);
      if (a < 100 && ytg - play_.PuntDistance < R(5) + 3) play_.PuntResult = R(7) == 1 ? Punt::Touchback : Punt::OutOfBounds;
    }
    // A called fair catch has the last word here, even over the out of bounds or touchback just
    // drawn.
    if (calls_.ReturnTeamCall == ReturnCall::FairCatch && play_.PuntDistance > 10) play_.PuntResult = Punt::FairCatch;
  }
  // 17. Whatever is left is returned (the free kick too).
  if (!ResultIs({Punt::Blocked, Punt::Fumbled, Punt::OutOfBounds, Punt::Touchback, Punt::FairCatch})) play_.PuntResult = Punt::Returned;
  // 18.
  const StatLineRecord& ret = Real(recv_, returner_);
  // A returner averaging 10 against a punter who allows 11 gives 10 + 3 under rules after 1959 and
  // 10 + 5 under earlier ones; without real returns the start is 3.
  double a = ret.PuntReturns > 0 ? static_cast<double>(ret.PuntReturnYards) / ret.PuntReturns : 3.0;
  const StatLineRecord& punter = Real(punt_, punter_);
  if (punter.PuntReturnsAllowed > 0)
    a += static_cast<double>(punter.PuntReturnYardsAllowed) / punter.PuntReturnsAllowed -
         (s_.rules.RulesYear > 1959 ? 8 : 6);
  if (resolution::TeamBaseYear(s_, punt_) < 1945) a += 7;
  if (resolution::TeamBaseYear(s_, recv_) < 1945) a -= 7;
  a = std::max(a, 0.0);
  const double average = a;
  // 19.
  calls_.BallCarrier = returner_;
  play_.PuntReturnYards = 0;
  auto fumbleCheck = [&] {
    play_.FumbleResult = CheckFumble(s_, s_.rules, s_.rng, ret.Fumbles, ret.RushAttempts, ret.Receptions, ret.PuntReturns,
                                     ret.KickReturns, ret.TimesSacked);
  };
  if (Result() == Punt::Returned) {
    if (!play_.TouchdownFlag) fumbleCheck();
    play_.PuntReturnYards = ComputePuntReturn(s_, s_.rules, s_.rng, a, ret.PuntReturns, ret.PuntReturnTouchdowns, ret.PuntReturnLong);
    // The fumble is drawn before the return is computed, so a return that scores has to take it
    // back.
    if (play_.TouchdownFlag) play_.FumbleResult = Fumble::None;
  } else if (Result() == Punt::FairCatch) {
    if (R(7) == 1) fumbleCheck();  // a muffed catch
  }
  // 20.
  const int n = resolution::OddsPlay(s_);
  ByPlay(s_.odds.PuntReturnAverageByPlay, n) = average;
  ByPlay(s_.odds.PlayResultByPlay, n) = Result() == Punt::Returned ? TrimmedNumber(play_.PuntReturnYards) : std::string(PuntWord(Result()));
  // 21.
  who_.punter = {punter_, punt_};
  who_.returner = {returner_, recv_};
  who_.tackler = {play_.Tackler, punt_};
}

// 22.
void PuntPlay::Narrate() {
  StartPlayLines(s_.narration);
  calls_.PlayKind = 3;
  const bool blocked = Result() == Punt::Blocked;
  if (blocked) {
    play_.PlayYards = -(R(7) + 7);
    if (sit_.YardsToGoal < 70 && R(10) == 1) play_.PlayYards = -(R(15) + 15);
    // From 90 yards out the punting side's own goal is 10 yards behind, so a loss of 10 or more is
    // a safety.
    if (std::abs(play_.PlayYards) >= 100 - sit_.YardsToGoal) play_.SafetyFlag = true;
  }
  // The description is handed narrationRng and not the generator that ResolveFumble gets, so
  // wording and outcome draw from separate sources.
  if (Shown()) BuildPlayDescription(s_, s_.rules, s_.setup.Settings, s_.phrases, s_.narrationRng);
  if (play_.FumbleResult == Fumble::Loose || blocked) ResolveFumble(s_, s_.rules, s_.phrases, s_.rng);
  if (blocked && play_.TouchdownFlag) sit_.PlayCallMode = PlayPhase::ExtraPoint;
  if (!blocked && !play_.TouchdownFlag) {
    const int k = R(10);
    const int d = play_.PuntDistance;
    if (k <= 2)
      line_.AddLine("Punt of" + NumberText(d));
    else if (k <= 4)
      line_.AddLine(TrimmedNumber(d) + " yard punt");
    else
      line_.AddLine("Punt of" + NumberText(d) + " yards");
  }
  s_.narration.PunterName = PlayerShortName(s_, punt_, punter_);
  PublishNarration(s_);
}

// 23: returns true when the kick was wiped out by an enforced penalty of the kicking side
// or of the return team before the kick.
bool PuntPlay::Flag() {
  if (freeKick_ || !play_.FlagOnPlay) return false;
  FoulKind kind = FoulKind::None;
  // When the kick was not returned, the foul goes to the kicking side on 85 draws in 100, or to
  // the return team if it called the block; the other 15 go to the return team.
  if (ResultIs({Punt::Touchback, Punt::OutOfBounds, Punt::FairCatch})) {
    kind = R(100) <= 85 ? (block_ ? FoulKind::Defense : FoulKind::Offense) : FoulKind::Defense;
  } else if (play_.PuntReturnYards < 4) {
    kind = R(100) <= 80 ? (block_ ? FoulKind::Defense : FoulKind::Offense) : FoulKind::Defense;
  } else {
    // After a longer return, a recovered fumble or a called block leaves only a Defense foul;
    // otherwise one flag in ten is a foul on the return itself and nine fall on the kicking side.
    const bool recovered = play_.FumbleResult == Fumble::Kept || play_.FumbleResult == Fumble::Lost;
    if (!recovered && !block_) {
      if (R(10) == 1) {
        kind = FoulKind::KickReturn;
        play_.ReturnTeamFoul = true;
      } else {
        kind = FoulKind::Offense;
      }
    } else {
      kind = FoulKind::Defense;
    }
  }
  play_.PenaltyKind = kind;
  CallPenalty(s_);
  if (!play_.PenaltyEnforced) return false;
  play_.TouchdownFlag = false;
  sit_.PlayCallMode = PlayPhase::Offense;
  // A foul during the return leaves the kick standing: PlaceBall still runs, and the penalty yards
  // enter the new spot.
  if (play_.ReturnTeamFoul) return false;
  // The kick does not count: the penalty alone moves the ball.
  play_.FumbleResult = Fumble::None;
  play_.PlayYards = 0;
  play_.PuntDistance = 0;
  play_.PuntReturnYards = 0;
  play_.FumbleReturnYards = 0;
  play_.SafetyFlag = false;
  UpdateDownAndDistance(s_);
  // PlaceBall runs the clock for the kicks that are not wiped out, so it runs once either way.
  RunGameClock(s_);
  return true;
}

// 25.
void PuntPlay::Book() {
  GameStats& g = s_.stats;
  const bool loose = play_.FumbleResult != Fumble::None;
  const bool returned = Result() == Punt::Returned;
  // Nobody is tackled on a fair catch, a touchback or a ball out of bounds.
  if (!play_.TouchdownFlag && (returned || loose)) {
    if (StatLineRecord* tackler = GameLineOf(s_, punt_, play_.Tackler)) {
      AddToCounter(tackler->Tackles, 1, kTackleLimit);
      tackler->Games = 1;
      if (loose) AddToCounter(tackler->ForcedFumbles, 1);
    }
  }
  if (freeKick_) return;
  StatLineRecord* punter = GameLineOf(s_, punt_, punter_);
  // A block is counted in PuntsBlocked and not in Punts, in keeping with the P + B total that
  // Block draws from.
  if (Result() == Punt::Blocked) {
    if (punter != nullptr) AddToCounter(punter->PuntsBlocked, 1);
    return;
  }
  if (punter != nullptr) {
    AddToCounter(punter->Punts, 1);
    AddToCounter(punter->PuntYards, play_.PuntDistance);
  }
  g.PuntsBySlot[punt_] += 1;
  g.PuntYardsBySlot[punt_] += play_.PuntDistance;
  // Yards from the receiving side's goal line to where the ball ends up: a 45-yard punt from 60
  // out brought back 5 gives 20. That is too far for the inside-20 count on a return, though a
  // fair catch at 20 counts.
  const int e = sit_.YardsToGoal - play_.PuntDistance + play_.PuntReturnYards;
  StatLineRecord* returner = GameLineOf(s_, recv_, returner_);
  if (returned) {
    if (punter != nullptr) {
      AddToCounter(punter->PuntReturnsAllowed, 1);
      AddToCounter(punter->PuntReturnYardsAllowed, play_.PuntReturnYards);
      if (e > 0 && e <= 19) AddToCounter(punter->PuntsInside20, 1);
    }
    if (returner != nullptr) {
      AddToCounter(returner->PuntReturns, 1);
      AddToCounter(returner->PuntReturnYards, play_.PuntReturnYards);
      KeepLarger(returner->PuntReturnLong, play_.PuntReturnYards);
    }
    g.PuntReturnsBySlot[recv_] += 1;
    g.PuntReturnYardsBySlot[recv_] += play_.PuntReturnYards;
  } else if (Result() == Punt::FairCatch) {
    if (returner != nullptr) AddToCounter(returner->FairCatches, 1);
    if (punter != nullptr && e > 0 && e <= 20) AddToCounter(punter->PuntsInside20, 1);
  } else if (Result() == Punt::Touchback) {
    if (punter != nullptr) AddToCounter(punter->PuntTouchbacks, 1);
  } else if (Result() == Punt::OutOfBounds) {
    if (punter != nullptr && e > 0 && e <= 20) AddToCounter(punter->PuntsInside20, 1);
  }
}

// 26-29.
void PuntPlay::PlaceBall() {
  play_.SafetyFlag = false;  // the free kick is over
  const bool touchback = Result() == Punt::Touchback;
  if (touchback) sit_.YardsToGoal = 80;
  if (play_.FumbleResult == Fumble::None) {
    sit_.Down = 1;
    sit_.YardsToGo = 10;
    if (touchback) {
      sit_.YardsToGoal = 80;
    } else {
      // The spot is turned round to the receiving side's view: a 45-yard punt from 60 out,
      // returned 5, gives 45 - 60 - 5 + 100 = 80.
      sit_.YardsToGoal =
          std::max(play_.PuntDistance + play_.PenaltyYards - sit_.YardsToGoal - play_.PuntReturnYards + 100, 0);
    }
    sit_.YardsToGo = std::min(sit_.YardsToGo, sit_.YardsToGoal);
    if (play_.TouchdownFlag) {
      if (StatLineRecord* line = GameLineOf(s_, recv_, returner_)) AddToCounter(line->PuntReturnTouchdowns, 1);
      AddPoints(s_, recv_, 6, sit_.Quarter);
      const std::string yards = NumberText(play_.PuntReturnYards);
      StartScoringEntry(s_, recv_, " TD " + play_.ReturnerName + yards + " punt return");
      ReportLive(s_, s_.playReports,
                 Trim(SlotAbbreviation(s_, recv_)) + " TD " + play_.ReturnerName + yards + " yard punt return");
      // The scoring side becomes the offence for the extra point. The swap that closes the method
      // skips touchdowns and fumbles, so it cannot undo this one or what LooseBall has set.
      std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
    }
  } else {
    LooseBall();
  }
  RunGameClock(s_);
  sit_.PlayCallMode = play_.TouchdownFlag ? PlayPhase::ExtraPoint : PlayPhase::Offense;
  if (!play_.TouchdownFlag && play_.FumbleResult == Fumble::None) std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
}

// 28: a muffed or blocked punt recovered by either side.
void PuntPlay::LooseBall() {
  GameStats& g = s_.stats;
  const bool punting = play_.FumbleResult == Fumble::Kept;
  const int m = punting ? punt_ : recv_;
  const int recoverer = play_.FumbleRecoveredBy;
  const bool blocked = Result() == Punt::Blocked;
  who_.recoverer = {recoverer, m};
  // On a blocked punt the returner had no part in the loose ball, so no fumble is charged to him
  // or his side.
  if (!blocked) {
    if (StatLineRecord* line = GameLineOf(s_, recv_, returner_)) AddToCounter(line->Fumbles, 1);
    g.FumblesBySlot[recv_] += 1;
    if (punting) g.TurnoversBySlot[recv_] += 1;
  }
  StatLineRecord* rec = GameLineOf(s_, m, recoverer);
  if (play_.TouchdownFlag) {
    if (rec != nullptr) {
      AddToCounter(rec->FumbleTouchdowns, 1);
      AddToCounter(rec->FumblesRecovered, 1);
    }
    AddPoints(s_, m, 6, sit_.Quarter);
    const std::string name = PlayerLastName(s_, m, recoverer);
    StartScoringEntry(s_, m,
                      blocked ? " TD " + name + " blk punt ret " + TrimmedNumber(play_.FumbleReturnYards)
                              : " TD " + name + " fumble recovery");
    ReportLive(s_, s_.playReports, Trim(SlotAbbreviation(s_, m)) + " TD " + name + " fumble return");
    sit_.OffenseSlot = m;
    sit_.DefenseSlot = OtherSlot(m);
    return;
  }
  sit_.Down = 1;
  sit_.YardsToGo = 10;
  // From 60 out, a 40-yard punt returned 5 and then lost leaves the punting side 60 + 5 - 40 = 25
  // yards and a fresh first down. For a punt blocked 10 yards back and recovered by the receivers,
  // the other formula gives -10 - 60 + 100 = 30.
  if (punting)
    sit_.YardsToGoal = sit_.YardsToGoal + play_.PuntReturnYards + play_.PenaltyYards - play_.PuntDistance -
                       play_.FumbleReturnYards;
  else
    sit_.YardsToGoal = play_.PuntDistance - sit_.YardsToGoal - play_.PuntReturnYards + 100;
  sit_.YardsToGoal = std::max(sit_.YardsToGoal, 0);
  if (rec != nullptr) AddToCounter(rec->FumblesRecovered, 1);
  sit_.YardsToGo = std::min(sit_.YardsToGo, sit_.YardsToGoal);
  if (!punting) std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
}

// 30.
void PuntPlay::LogResult(bool enforced) {
  // Written straight into the column, which drops what passes its width.
  auto& text = CurrentPlayLogRow(s_.stats).ResultText;
  text.clear();
  // A foul on the return also logs only the penalty, although Flag let that kick stand.
  if (enforced || (play_.PenaltyEnforced && play_.ReturnTeamFoul)) {
    text << "Penalty";
    return;
  }
  AppendTeamCode(text, s_, punt_);
  if (Result() == Punt::Blocked) {
    text << " Punt blocked";
  } else {
    AppendNumberText(text << ' ' << PlayerLastNameView(s_, punt_, punter_), play_.PuntDistance) << ',';
    AppendNumberText(text << PlayerLastNameView(s_, recv_, t_.PuntReturners[recv_]), play_.PuntReturnYards);
  }
  if (play_.FumbleResult == Fumble::Loose) text << " FMB";
  if (play_.TouchdownFlag) text << " TD";
}

// 31-32.
void PuntPlay::End() {
  const bool touchdown = play_.TouchdownFlag;
  // An overtime touchdown asks for the check as soon as time has run off that quarter; without a
  // touchdown it waits until under 165 seconds are left.
  const bool overtimeScore = touchdown && sit_.Quarter > 4 && sit_.QuarterClock < QuarterSeconds(s_.rules);
  if ((!touchdown && sit_.QuarterClock < 165) || overtimeScore)
    CheckEndOfQuarter(s_);
  ResetPlayFlags(s_);
  if (calls_.PlayCall == OffenseCall::StartHalf) sit_.PlayCallMode = PlayPhase::Kickoff;
  if (Shown()) {
    s_.display->DrawOffenseFormation(s_);
    s_.display->DrawDefenseFormation(s_);
    UpdateGameDisplay(s_, *s_.display);
  }
  SendSpecialTeamsUpdate(s_, s_.playReports, *s_.waits, who_);
  if (Shown()) SaveHaltedGame(s_);
  // This comes last because it moves on to the next answer, which needs the new spot, phase and
  // sides in place.
  SetPlaybox(s_);
}

}  // namespace

void RunPunt(ProgramState& state) { PuntPlay(state).Run(); }

}  // namespace tolvane

// The kickoff: the welcome of the opening kick, the kick of the chosen kind, a kick out of
// bounds, the returner, touchbacks and kicks downed in the end zone, the return with its
// fumble and clip, the onside kick, the scores and statistics, and the end of the play.
#include <algorithm>

#include "core/coach/lineups.hpp"
#include "core/data/counters.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/game_clock.hpp"
#include "core/game/game_common.hpp"
#include "core/game/penalties.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/quarters.hpp"
#include "core/game/weather.hpp"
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
#include "core/results/scoring_summary.hpp"

namespace tolvane {

namespace {

// Plays one kickoff from setting up the state to choosing the next phase. RunKickoff builds a
// Kickoff and calls Run, which goes through SetUp, then Onside or RegularKick, then End. A regular
// kick turns its landing spot into YardsToGoal and branches on it to InTheField, InTheEndZone or
// Touchback; a ball that is brought out reaches Return, which books statistics, scores, fumbles
// and safeties. The steps work on the game state through shared references, while downed_ and who_
// carry results forward to End. SetUp has to come first because it fixes the slots and the kicker
// the other steps use.
constexpr int kTackleLimit = 250;

// Any call other than the three named falls through to the deep text, which matches SetUp, where
// an unknown call is turned into KickDeep before this is asked.
const char* KickLogText(OffenseCall call) {
  if (call == OffenseCall::KickOnside) return "KO-onside";
  if (call == OffenseCall::KickAngle) return "KO-angle";
  if (call == OffenseCall::KickSquib) return "KO-squib";
  return "KO-deep";
}

// One object serves one kickoff: downed_ and who_ start empty and are not cleared again, so a
// second Run on the same object would carry over the first kick's results.
class Kickoff {
 public:
  // The members are references into the state, not copies. What the free functions change through
  // the state is therefore seen at once through sit_, calls_ and play_, and the state must outlive
  // the object.
  explicit Kickoff(ProgramState& state)
      : s_(state), sit_(state.situation), calls_(state.calls), play_(state.lastPlay), t_(state.teamSlots),
        line_(state, state.rules, state.setup.Settings, state.rng) {}

  void Run();

 private:
  int R(long n) { return static_cast<int>(s_.RandomNumber(n)); }
  const StatLineRecord& Real(int slot, int player) const { return resolution::RealLine(s_, slot, player); }
  int Returner(int k) const { return t_.KickReturners(k, recv_); }
  // Keeps the returner's place and the ball carrier in step. It does not touch ReturnerName, so a
  // caller that changes the returner after the name was read has to read the name again.
  void UseReturner(int k) {
    play_.KickReturnerUsed = k;
    calls_.BallCarrier = Returner(k);
  }
  void Line(const std::string& text) { line_.AddLine(text); }
  const OffenseCall& Call() const { return calls_.PlayCall; }
  bool Shown() const { return tolvane::Shown(s_); }

  void SetUp();
  void OpeningWords();
  void RotateReturners();
  void KickLines();
  bool OutOfBounds();
  void KickOutOfBounds();
  void RegularKick();
  void ChooseReturner();
  void InTheField();
  void InTheEndZone();
  void Touchback();
  void Return();
  void Flag();
  void BookReturn();
  void BookFumble();
  void Safety();
  void Onside();
  void End();

  ProgramState& s_;
  Situation& sit_;
  Calls& calls_;
  LastPlay& play_;
  SlotState& t_;
  narration::Narrator line_;
  // The receiving and kicking slots as they stood at the kick. They stay put when OffenseSlot and
  // DefenseSlot are swapped after a recovery, so statistics and points go by these two and not by
  // the situation's slots.
  int recv_ = 1;
  int kick_ = 2;
  int kicker_ = 0;
  double average_ = 10;  // the returner's return average
  bool downed_ = false;  // a touchback or a kick downed in the end zone
  bool returned_ = false;
  // Filled in along the way by Return, BookFumble, Onside and End; a pair left at 0 means nobody
  // had that part in the play.
  SpecialTeamsParticipants who_;
};

void Kickoff::Run() {
  SetUp();
  if (Call() == OffenseCall::KickOnside) {
    Onside();
  } else {
    RegularKick();
    // KickOutOfBounds finishes the play by itself, with its own narration, penalty, log text and
    // next spot, so the clock and the return text of End must not follow.
    if (play_.KickoffOutOfBounds) return;
  }
  End();
}

void Kickoff::SetUp() {
  // An invalid kicking slot falls back to 2, and the receiving slot is derived from it, so the two
  // always differ and can index the slot tables.
  if (!ValidSlot(sit_.DefenseSlot)) sit_.DefenseSlot = 2;
  sit_.OffenseSlot = OtherSlot(sit_.DefenseSlot);
  recv_ = sit_.OffenseSlot;
  kick_ = sit_.DefenseSlot;
  kicker_ = t_.KickoffKickers[kick_];
  // A safety can only come from this play.
  play_.SafetyFlag = false;
  play_.KickoffOutOfBounds = false;
  play_.KickReturnerUsed = 0;

  // 1.
  sit_.SpecialFormation = 0;
  play_.PenaltyFlagLine = 0;
  StartPlayLines(s_.narration);
  // 2.
  OpeningWords();
  // 3.
  calls_.PlayKind = 5;
  using enum OffenseCall;
  if (!IsOneOf(Call(), {KickDeep, KickAngle, KickSquib, KickOnside})) calls_.PlayCall = KickDeep;
  sit_.PlayCallMode = PlayPhase::Offense;
  // 4. The ball on the tee, seen from the kicking team's side.
  sit_.YardsToGoal = KickoffSpot(s_.rules);
  line_.Spot(100 - sit_.YardsToGoal);
  // The flag belongs to the line about to be written, one past the current one, so the capacity is
  // tested first to keep the index inside the array.
  if (line_.Line() + 1 <= kPbpLineCapacity) s_.narration.LineBallInAirFlags[line_.Line() + 1] = 1;
  // The display is dereferenced here without asking Shown, so state.display has to be set even for
  // a game that is not on the screen.
  UpdateGameDisplay(s_, *s_.display, true);
  // 5.
  sit_.OffenseLineupNumber = sit_.DefenseLineupNumber = 1;
  s_.switches.RedrawLineups = true;
  GameStats& g = s_.stats;
  // The count goes up before the row is fetched, which makes this the current row that
  // KickOutOfBounds and End later complete. Clearing it drops whatever the row held before.
  ++g.PlayLogCount;
  PlayLogLine& row = PlayLogRow(g, g.PlayLogCount);
  row = PlayLogLine{};
  PutColumn(row.DownDistance, "  KO");
  std::string clock = TrimmedClockText(sit_.QuarterClock);
  // Pads a time below ten minutes to the width of the others: "9:05" becomes "9:05 ", as long as
  // "12:05".
  if (clock.size() == 4) clock += " ";
  PutColumn(row.ClockText, clock);
  PutColumn(row.OffensiveCall, KickLogText(Call()));
  PutColumn(row.OffensiveFormation, "--");
  PutColumn(row.DefensiveFormation, "--");
  PutColumn(row.DefensiveCall, calls_.WatchOnsideCall ? "Watch Onside" : "Return");
  // 6.
  for (int k = 1; k <= 3; ++k) MarkPlayed(s_, recv_, Returner(k));
  // Players are marked before a computer coach rotates his returners, so the three listed at the
  // start count as having played even if one is then taken off.
  MarkPlayed(s_, kick_, kicker_);
  // The landing spot of the kick is measured from this line, so a penalty carried over to the
  // kickoff moves the whole play by its shift.
  s_.flow.KickoffLine = static_cast<int>(s_.rules.KickoffYardLine) + play_.KickoffPenaltyShift;
  // 7.
  if (sit_.CoachTypes[recv_] == CoachKind::Computer) RotateReturners();
  // 8.
  play_.ClockStops = true;
  s_.narration.KickerName = PlayerLastName(s_, kick_, kicker_);
  calls_.CoverageType = Coverage::Zone;
  if (Shown()) s_.display->SetCoverageOptionZone();
  // The receiving team's drive starts from nothing, with first and ten. Onside relies on the down
  // and distance set here, as it does not set them itself.
  sit_.DrivePlays = sit_.DriveYards = sit_.DriveSeconds = 0;
  s_.switches.HurryUpRequested = false;
  sit_.Down = 1;
  sit_.YardsToGo = 10;
  // The tackler is drawn before the kick is known to be returned at all; Return credits him only
  // when the play stands and brings no touchdown.
  FindTackler(s_, s_.rng);
  // 9.
  if (calls_.WatchOnsideCall) Line("they're looking for an onside kick");
  // 10-11.
  KickLines();
  line_.Sound(kSoundKick);
}

void Kickoff::OpeningWords() {
  // The full clock of the first quarter marks the opening kick; any later kickoff leaves here
  // without a line.
  if (!(sit_.Quarter == 1 && sit_.QuarterClock == QuarterSeconds(s_.rules))) return;
  ReportLive(s_, s_.playReports, "Game Underway: " + Trim(PointSpreadText(s_, s_)));
  std::string park = s_.weather.GamePark.StadiumName;
  // Brings the name to exactly 25 characters: a shorter one is filled with blanks, a longer one is
  // cut.
  park.resize(25, ' ');
  Line("Welcome to " + park);
  if (s_.switches.PlayoffGame) {
    const int game = s_.switches.PlayoffGameNumber;
    if (game == 15)
      Line("for the Tolvane Championship!");
    else if (game >= 1 && game <= 8)
      Line("for a first round playoff game");
    else
      Line("for this Tolvane playoff game");
  }
  Line("  ");
}

// A computer coach spares a returner who has carried more than his share.
void Kickoff::RotateReturners() {
  // The real season's returns plus one are the measure, so a player with none still has an
  // allowance above zero. Against it stand his returns in the replayed season and in this game
  // together.
  const StatLineRecord& real = Real(recv_, Returner(1));
  const double a1 = real.KickReturns + 1;
  const double a2 = resolution::SeasonLine(s_, recv_, Returner(1)).KickReturns +
                    resolution::GameLine(s_, recv_, Returner(1)).KickReturns;
  const bool usage = s_.rules.SeasonUsagePenaltiesRule;
  const int played = t_.SlotGamesPlayed[recv_];
  // The six numbers are drawn before any test, so the rule and the usage figures do not change how
  // many are taken here.
  const int d1 = R(3), d2 = R(5);
  const int d3 = R(6), d4 = R(3);
  const int d5 = R(10), d6 = R(2);
  // Total use against the real total. With 19 real returns a1 is 20 and the allowance 22; a draw
  // of 3 for d2 raises it to 25, so the 26th return can bring the change, provided d1 is 1.
  bool rotate = usage && d1 == 1 && d2 + 1.1 * a1 < a2;
  // Pace per game, for a player ahead of schedule but not yet over his total. With 19 real returns
  // and SeasonGames 15 the limit is 22 / 16 = 1.375; 12 returns in 8 games make 1.5 and exceed it.
  // The d3 test holds this back early in the season.
  if (usage && d3 + 6 < played && d4 == 1 && played > 0 && a2 / played > 1.1 * a1 / (t_.SeasonGames[recv_] + 1))
    rotate = true;
  // Teams of early years change returners whatever the usage rule says: a d5 of 4 takes in base
  // years before 1932.
  if (resolution::TeamBaseYear(s_, recv_) < 1928 + d5 && d6 == 1) rotate = true;
  if (!rotate) return;
  // The second and third men move up in this order, since copying the third place first would lose
  // the second man. The old first man drops out and the third place is left at 0 before the
  // line-ups are refilled.
  t_.KickReturners(1, recv_) = t_.KickReturners(2, recv_);
  t_.KickReturners(2, recv_) = t_.KickReturners(3, recv_);
  t_.KickReturners(3, recv_) = 0;
  RefillLineups(s_, s_.rules, s_.rng, recv_, LineupSet(), LineupSet());  // no line-up changed
}

void Kickoff::KickLines() {
  if (!Shown()) return;
  const std::string& kicker = s_.narration.KickerName;
  const int k = R(10);
  if (k <= 2)
    Line(kicker + " to kick off");
  else if (k == 3)
    Line("the kick from " + kicker);
  else if (k == 4)
    Line(kicker + " with the kick");
  else if (k == 5)
    Line(kicker + " boots it");
  else
    Line("here's the kick from " + kicker);
  if (Call() == OffenseCall::KickSquib) Line(R(10) <= 2 ? "short squib kick" : "squib kick");
  // The dotted lines stand for the flight of a long kick; squibs do without them, and so does the
  // short play-by-play.
  if ((Call() == OffenseCall::KickDeep || Call() == OffenseCall::KickAngle) && s_.setup.Settings.ShortPlayByPlay == 0) {
    Line("..");
    Line("..");
  }
}

// 12-13: whether the kick goes out of bounds, and the line when it heads for the sideline.
bool Kickoff::OutOfBounds() {
  bool out = false;
  // Under rules before 1995 no kick goes out of bounds here. From then on the angled kick runs the
  // greatest risk, the squib less and the deep kick least.
  if (s_.rules.RulesYear >= 1995) {
    if (Call() == OffenseCall::KickAngle) out = R(20) == 1;
    else if (Call() == OffenseCall::KickSquib) out = R(60) == 1;
    else out = R(100) == 1;
  }
  bool sideline = false;
  if (Call() == OffenseCall::KickAngle) sideline = R(3) < 3;
  else if (Call() == OffenseCall::KickDeep) sideline = R(25) == 1;
  else if (Call() == OffenseCall::KickSquib) sideline = R(13) == 1;
  // The sideline is drawn apart from the result, so a ball heading there may stay in play, while a
  // kick that does go out always gets the line first.
  if (sideline || out) {
    const int k = R(10);
    Line(k <= 2 ? "toward the sideline" : k <= 4 ? "near the sideline" : "heading towards the sideline");
  }
  return out;
}

// 14: out of bounds ends the play at the receiving team's 40.
void Kickoff::KickOutOfBounds() {
  play_.KickoffOutOfBounds = true;
  Line(R(10) <= 2 ? "the kick goes out of bounds" : "out of bounds");
  // The flag is raised before the narration is published, because publishing adds the flag's line
  // only when a flag fell.
  play_.FlagOnPlay = true;
  PublishNarration(s_);
  play_.PenaltyKind = FoulKind::KickoffOutOfBounds;
  CallPenalty(s_);
  PutColumn(CurrentPlayLogRow(s_.stats).ResultText, SlotAbbreviation(s_, kick_) + " Pen-kick ob ");
  sit_.PlayCallMode = PlayPhase::Offense;
  if (Shown()) SaveHaltedGame(s_);
  // 60 yards from the kicking team's goal is the receiving team's 40; set last, it replaces any
  // spot left by the penalty.
  sit_.YardsToGoal = 60;
}

void Kickoff::RegularKick() {
  if (OutOfBounds()) {
    KickOutOfBounds();
    return;
  }
  // 15.
  const PlayerRecord& kicker = resolution::PlayerOf(s_, kick_, kicker_);
  // The kicker's own distance, slightly raised for a deep kick and cut for the others, with a
  // floor for weak legs. A 62-yard kicker gets 64 deep and 55 angled; a 40-yard kicker gets the
  // floors, 45 and 40.
  double base = 0;
  if (Call() == OffenseCall::KickDeep)
    base = std::max(kicker.KickoffDistance + 2.0, 45.0);
  else
    base = std::max(kicker.KickoffDistance - 7.0, 40.0);
  play_.KickoffDistance = ComputeKickoffDistance(s_, s_.rng, base);
  // A squib gives up further yards after the formula: a draw of 10 takes 15 off.
  if (Call() == OffenseCall::KickSquib) play_.KickoffDistance -= R(20) + 5;
  // 16-18.
  ChooseReturner();
  play_.ReturnerName = PlayerLastName(s_, recv_, calls_.BallCarrier);
  const StatLineRecord& real = Real(recv_, calls_.BallCarrier);
  // The kicker's adjustment is added to the returner's real average: 500 yards on 20 returns with
  // an adjustment of -1.5 give 23.5. Without real returns the flat 10 avoids a division by zero,
  // and no adjustment is made.
  average_ = real.KickReturns > 0
                 ? static_cast<double>(real.KickReturnYards) / real.KickReturns + kicker.KickReturnAdjust
                 : 10.0;
  ByPlay(s_.odds.KickReturnAverageByPlay, resolution::OddsPlay(s_)) = average_;
  // 19.
  sit_.YardsToGoal = s_.flow.KickoffLine + play_.KickoffDistance;
  line_.Spot(sit_.YardsToGoal);
  line_.InAir();
  // 100 is the receiving team's goal line. From a kickoff line of 30, a kick of 65 yards gives 95
  // and is fielded at the 5, one of 74 gives 104, four yards deep, and one of 82 gives 112,
  // through the end zone.
  if (sit_.YardsToGoal <= 100)
    InTheField();
  else if (sit_.YardsToGoal <= 109)
    InTheEndZone();
  else
    Touchback();
}

void Kickoff::ChooseReturner() {
  if (Call() == OffenseCall::KickAngle || Call() == OffenseCall::KickSquib) {
    // The first returner takes draws up to 65, the second those up to 95 and the third the rest.
    const int u = R(100);
    UseReturner(u <= 65 ? 1 : u <= 95 ? 2 : 3);
    if (Call() == OffenseCall::KickSquib && R(3) == 1) {
      // An up man fields the squib: a lineman of the receiving team.
      const int k = R(7);
      const int place = R(5) + 6;
      calls_.BallCarrier = t_.OffenseLineups(k, place, recv_);
      // For an up man this holds the number of the line-up he was taken from, not a returner's
      // place from 1 to 3.
      play_.KickReturnerUsed = k;
    }
    return;
  }
  int share = 98;
  // The more kicks the first returner really brought back, the larger his share. Each limit is
  // drawn afresh: with 5 real returns a draw of 9 gives him 65 in 100, while a man past the high
  // limits gets 99 or 100.
  const int v = Real(recv_, Returner(1)).KickReturns;
  if (v < R(15))
    share = 65;
  else if (v < R(35))
    share = 85;
  else if (R(50) + 80 < v)
    share = 100;
  else if (R(50) + 50 < v)
    share = 99;
  if (R(100) > share)
    UseReturner(R(3) == 1 ? 3 : 2);
  else
    UseReturner(1);
  // A short deep kick goes to the up man.
  if (R(3) == 1 && play_.KickoffDistance < R(10) + 50) UseReturner(R(3) == 1 ? 3 : 2);
}

// 20-22: caught in the field of play or on the goal line.
void Kickoff::InTheField() {
  const std::string& name = play_.ReturnerName;
  line_.Spot(sit_.YardsToGoal);
  if (sit_.YardsToGoal == 100) {
    const int k = R(10);
    Line(k <= 2 ? name + " from the goal line" : k <= 4 ? name + " at the goal line"
                                                        : "taken by " + name + " at the goal line");
  } else {
    // A kick fielded well upfield is remarked on.
    if (100 - sit_.YardsToGoal > R(10) + 14) {
      const int k = R(10);
      Line(k <= 2 ? "short kick" : k == 3 ? "shallow kick" : k == 4 ? "not a very deep kick" : "not deep");
    }
    // The distance to the receiving goal, so 93 reads as the 7. The number text brings its own
    // leading blank, which is why the phrases below end in "the" without one.
    const std::string y = NumberText(100 - sit_.YardsToGoal);
    const int k = R(10);
    if (k == 1) {
      Line("taken by " + name + " at the" + y);
    } else if (k == 2) {
      Line(name + " has it at the" + y);
    } else if (k == 3) {
      Line(name + " catches it at the" + y);
    } else if (k == 4) {
      Line(name + " at the" + y);
    } else if (k <= 6) {
      Line("at the" + y);
      Line("it's " + name);
    } else if (k == 7) {
      Line("it's " + name + " at the" + y);
    } else {
      Line(name + " from the" + y);
    }
  }
  Return();
}

// 23-25: caught in the end zone: downed there, or brought out.
void Kickoff::InTheEndZone() {
  const int n = sit_.YardsToGoal - 100;
  const std::string yardsDeep = n == 1 ? " yard deep" : " yards deep";
  {
    const int k = R(10);
    Line(k == 1 ? "very high and deep" : k == 2 ? "very deep!" : k == 3 ? "deep kick" : k <= 6 ? "deep" : "very deep");
  }
  // The returner's longest real return. If it would cover the whole way from here to a touchdown,
  // he brings the ball out whatever the earlier tests said.
  const int longest = Real(recv_, calls_.BallCarrier).KickReturnLong;
  bool downed = false;  // the returner downs the ball in the end zone rather than bring it out
  if (sit_.CoachTypes[recv_] != CoachKind::Computer) {
    const std::string& name = play_.ReturnerName;
    const int k = R(10);
    if (k <= 3) {
      Line(TrimmedNumber(n) + yardsDeep);
      Line("it's " + name);
    } else if (k <= 5) {
      Line("it's " + name);
      Line(TrimmedNumber(n) + yardsDeep);
    } else {
      Line("taken by " + name + NumberText(n) + yardsDeep);
    }
    // For a team not run by the computer the tests go from weak to strong, each able to overrule
    // the one before. At 103 a draw of 2 opens this block; the coin toss then stands unless his
    // average is low enough to down the ball or high enough to bring it out.
    if (sit_.YardsToGoal > 100 + R(4)) {
      if (R(2) == 1) downed = true;
      const StatLineRecord& real = Real(recv_, calls_.BallCarrier);
      // Dividing by one more than the returns avoids a zero divisor and marks down men with few
      // returns: 100 yards on 4 returns count as 20.
      const double avg = static_cast<double>(real.KickReturnYards) / (real.KickReturns + 1);
      if (avg < R(5) + 12) downed = true;
      if (avg > R(10) + 25) downed = false;
    }
    // Beyond 103 plus the draw the ball is downed even for a man with a good average, unless his
    // longest return reaches that far.
    if (sit_.YardsToGoal > 103 + R(2) && longest < sit_.YardsToGoal) downed = true;
    if (longest >= sit_.YardsToGoal) downed = false;
    if (downed) {
      const int d = R(10);
      if (d <= 2) {
        Line("he won't bring it out");
      } else if (d <= 4) {
        Line("he'll down it there");
      } else if (R(50) == 1) {
        Line("he'll bring it out");
        Line("now he changes his mind");
        Line("and downs it");
      } else {
        Line("he'll down it");
      }
    }
  } else {
    const int a = R(3), b = R(5);
    if (sit_.YardsToGoal > 100 + a || b == 1) downed = true;
    if (longest >= sit_.YardsToGoal) downed = false;
    if (downed) {
      // A kick downed by a computer team is put down to the first returner, whoever was chosen
      // before, so the name has to be read again.
      UseReturner(1);
      play_.ReturnerName = PlayerLastName(s_, recv_, calls_.BallCarrier);
      if (R(2) == 1)
        Line("The kick from " + s_.narration.KickerName + " is downed by " + play_.ReturnerName);
      else
        Line("The kick is downed" + NumberText(n) + " yards deep by " + play_.ReturnerName);
    } else {
      if (R(10) <= 2)
        Line("taken by " + play_.ReturnerName + NumberText(n) + " yards deep");
      else
        Line("The kick is taken" + NumberText(n) + " yards deep by " + play_.ReturnerName);
    }
  }
  if (downed) {
    Touchback();
    return;
  }
  Line(R(10) <= 3 ? "he'll return it" : "he'll bring it out");
  // A kick brought out from very deep gets a livelier line in place of the one just added: at 107
  // a draw of 2 is enough.
  if (sit_.YardsToGoal > 104 + R(3)) line_.ReplaceLine("he's going to bring it out!");
  Return();
}

// 26: through the end zone, or downed in it: the receiving team starts at its 20.
void Kickoff::Touchback() {
  // A ball downed by the returner also ends here, but lies below 110 and already has its words, so
  // it skips these lines.
  if (sit_.YardsToGoal >= 110) {
    int k = R(10);
    Line(k == 1 ? "very high and deep" : k <= 3 ? "very deep!" : k <= 5 ? "deep kick" : k == 6 ? "deep" : "very deep");
    k = R(10);
    Line(k <= 2   ? "it's out of the end zone"
         : k == 3 ? "out of bounds through the end zone"
         : k <= 5 ? "through the end zone"
                  : "the kick travels out of the end zone");
    Line(R(10) <= 3 ? "they'll get it on the 20" : "touchback");
    Line("");
  }
  sit_.YardsToGoal = 80;
  sit_.Down = 1;
  sit_.YardsToGo = 10;
  sit_.PlayCallMode = PlayPhase::Offense;
  // Tells End to run no time off the clock and to log the kick as downed. As Return is not
  // reached, the narration has to be published here.
  downed_ = true;
  PublishNarration(s_);
}

// 27-33.
void Kickoff::Return() {
  returned_ = true;
  const int returner = calls_.BallCarrier;
  const StatLineRecord& real = Real(recv_, returner);
  // A team set up against the onside kick blocks less well for a deep one: an average of 23.5
  // becomes 18.5. The floor of 1 keeps the formula's input positive.
  const double a = std::max(average_ - (calls_.WatchOnsideCall ? 5 : 0), 1.0);
  play_.PlayYards = ComputeKickoffReturn(s_, s_.rules, s_.rng, a, real.KickReturns, real.KickReturnTouchdowns, real.KickReturnLong);
  // The yards in the end zone count as well, so a ball taken at 103 needs 103 yards to score.
  // Anything longer is cut to that, so the books show no more yards than the field allowed.
  if (play_.PlayYards >= sit_.YardsToGoal) {
    play_.PlayYards = sit_.YardsToGoal;
    play_.TouchdownFlag = true;
  }
  // A return that scores skips the fumble test. A loose ball is settled further down by
  // ResolveFumble, before anything is booked.
  play_.FumbleResult = play_.TouchdownFlag ? Fumble::None
                                           : CheckFumble(s_, s_.rules, s_.rng, real.Fumbles, real.RushAttempts, real.Receptions,
                                                         real.PuntReturns, real.KickReturns, real.TimesSacked);
  if (Shown()) {
    calls_.PlayKind = 5;
    BuildPlayDescription(s_, s_.rules, s_.setup.Settings, s_.phrases, s_.narrationRng);
  }
  if (play_.FumbleResult == Fumble::Loose) ResolveFumble(s_, s_.rules, s_.phrases, s_.rng);
  PublishNarration(s_);
  Flag();
  who_.tackler = {play_.Tackler, kick_};
  who_.returner = {returner, recv_};
  // CallPenalty has run by now, so a return that does not stand leaves no tackles, yards or
  // points.
  if (play_.PlayStands) {
    if (!play_.TouchdownFlag) {
      if (StatLineRecord* tackler = GameLineOf(s_, kick_, play_.Tackler)) {
        AddToCounter(tackler->Tackles, 1, kTackleLimit);
        tackler->Games = 1;
        if (play_.FumbleResult != Fumble::None) AddToCounter(tackler->ForcedFumbles, 1);
      }
    }
    BookReturn();
    if (play_.FumbleResult == Fumble::None) {
      if (play_.TouchdownFlag) {
        if (StatLineRecord* line = GameLineOf(s_, recv_, returner)) AddToCounter(line->KickReturnTouchdowns, 1);
        AddPoints(s_, recv_, 6, sit_.Quarter);
        // A touchdown's entry is started but not closed here, unlike the one in Safety, as End
        // sends a touchdown on to the try.
        StartScoringEntry(s_, recv_, " TD " + play_.ReturnerName + NumberText(play_.PlayYards) + " kick return");
        ReportLive(s_, s_.playReports,
                   Trim(SlotAbbreviation(s_, recv_)) + " TD " + play_.ReturnerName + NumberText(play_.PlayYards) +
                       " yard kick return");
      } else {
        sit_.Down = 1;
        sit_.YardsToGo = 10;
        // The return shortens the way to the goal, and negative penalty yards lengthen it again:
        // from 95, a 20-yard return and -10 give 85, the receiving team's own 15.
        sit_.YardsToGoal = std::clamp(sit_.YardsToGoal - play_.PlayYards - play_.PenaltyYards, 0, 99);
        // Inside the ten the goal is nearer than a first down: at the 6 it is first and 6.
        sit_.YardsToGo = std::min(sit_.YardsToGo, sit_.YardsToGoal);
        // A foul by the return team takes the ball back from where the return ended: the
        // play-by-play says where the next snap is.
        if (play_.ReturnTeamFoul && play_.PenaltyEnforced)
          TellAfterPlay(s_, "the ball is placed at the " + std::to_string(narration::YardLineNumber(sit_.YardsToGoal)));
      }
    } else {
      BookFumble();
    }
  }
  Safety();
}

// 30: a flag on the return is a clip by the return team, and only on a long enough return
// without a fumble.
void Kickoff::Flag() {
  if (IsCollegeOvertime(s_, s_.rules)) return;
  int chance = 13;
  // A longer return raises the chance slightly, but a flag still needs the second test: with a
  // draw of 4 the return must exceed 14 yards.
  if (play_.PlayYards > R(20) + 10) chance = 15;
  if (R(100) > chance) return;
  if (play_.PlayYards > R(10) + 10 && play_.FumbleResult == Fumble::None) {
    play_.FlagOnPlay = true;
    play_.PenaltyKind = FoulKind::KickReturn;
    // Kind and side are set before CallPenalty, which is handed nothing but the state. The side
    // also decides in End whether the kick is repeated.
    play_.ReturnTeamFoul = true;
    CallPenalty(s_);
  }
}

// The player's line may be missing, in which case his figures are skipped, but the team's totals
// are kept either way.
void Kickoff::BookReturn() {
  GameStats& g = s_.stats;
  if (StatLineRecord* line = GameLineOf(s_, recv_, calls_.BallCarrier)) {
    KeepLarger(line->KickReturnLong, play_.PlayYards);
    AddToCounter(line->KickReturns, 1);
    AddToCounter(line->KickReturnYards, play_.PlayYards);
  }
  g.KickReturnsBySlot[recv_] += 1;
  g.KickReturnYardsBySlot[recv_] += play_.PlayYards;
}

// 32: a loose ball on the return, recovered by either team.
void Kickoff::BookFumble() {
  GameStats& g = s_.stats;
  // Lost is seen from the receiving team, so it means the kicking team has the ball. The fumble is
  // charged to the receivers in both cases, the turnover only in this one.
  const bool kickingRecovered = play_.FumbleResult == Fumble::Lost;
  const int m = kickingRecovered ? kick_ : recv_;
  const int recoverer = play_.FumbleRecoveredBy;
  who_.recoverer = {recoverer, m};
  if (StatLineRecord* line = GameLineOf(s_, recv_, calls_.BallCarrier)) AddToCounter(line->Fumbles, 1);
  g.FumblesBySlot[recv_] += 1;
  if (kickingRecovered) g.TurnoversBySlot[recv_] += 1;
  StatLineRecord* rec = GameLineOf(s_, m, recoverer);
  if (rec != nullptr) AddToCounter(rec->FumblesRecovered, 1);
  if (play_.TouchdownFlag) {
    if (rec != nullptr) AddToCounter(rec->FumbleTouchdowns, 1);
    AddPoints(s_, m, 6, sit_.Quarter);
    const std::string name = PlayerLastName(s_, m, recoverer);
    StartScoringEntry(s_, m, " TD " + name + " fumble recovery");
    ReportLive(s_, s_.playReports, Trim(SlotAbbreviation(s_, m)) + " TD " + name + " fumble return");
    // The try takes the scoring team from OffenseSlot, so the slots change over when the kicking
    // team scored. No new spot is worked out, because the try follows.
    if (kickingRecovered) std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
    return;
  }
  sit_.Down = 1;
  sit_.YardsToGo = 10;
  // After a loss the spot is turned round to the new offence's view. Caught at 95, returned 20 and
  // carried back 5, it is 20 - 95 - 5 + 100 = 20 yards to go. If the receivers kept the ball, the
  // same figures give 95 - 20 - 5 = 70.
  if (kickingRecovered)
    sit_.YardsToGoal = play_.PlayYards - sit_.YardsToGoal - play_.FumbleReturnYards + 100;
  else
    sit_.YardsToGoal = sit_.YardsToGoal - play_.PlayYards - play_.FumbleReturnYards;
  sit_.YardsToGoal = std::clamp(sit_.YardsToGoal, 0, 99);
  sit_.YardsToGo = std::min(sit_.YardsToGo, sit_.YardsToGoal);
  if (kickingRecovered) std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
}

// 33: the receiving team downed in its own end zone.
void Kickoff::Safety() {
  if (!play_.SafetyFlag) return;
  s_.switches.HurryUpRequested = false;
  play_.ClockStops = true;
  // The points go to the kicking team, and the entry is closed below since no try follows a
  // safety.
  AddPoints(s_, kick_, 2, sit_.Quarter);
  int credited = play_.Tackler;
  if (play_.PassOutcome == Pass::Nullified) {
    FindSacker(s_, s_.rng);
    credited = play_.Sacker;
  }
  if (StatLineRecord* line = GameLineOf(s_, kick_, credited)) AddToCounter(line->Safeties, 1);
  const std::string name = PlayerLastName(s_, kick_, credited);
  StartScoringEntry(s_, kick_, " SAFETY " + name + " " + KickClockText(sit_.QuarterClock));
  CloseScoringSummaryLine(s_);
  Line("SAFETY by " + PlayerShortName(s_, kick_, credited));
  s_.stats.SafetiesBySlot[kick_] += 1;
  ReportLive(s_, s_.playReports,
             SlotAbbreviation(s_, kick_) + " SAFETY " + name + " " + KickClockText(sit_.QuarterClock));
}

// 34-37.
void Kickoff::Onside() {
  // Out of 100, the kicking team recovers on draws up to 25, but only up to 10 when the other side
  // expected the onside kick.
  const int chance = calls_.WatchOnsideCall ? 10 : 25;
  int k = R(10);
  const std::string callLine = k <= 3 ? "onside kick!" : k == 4 ? "onside" : "onside kick";
  k = R(10);
  const std::string scramble = k <= 2 ? "there's big pile up"
                               : k <= 4 ? "who has it?"
                               : k == 5 ? "high hopper"
                                        : "there's a scramble for it";
  const bool kickingRecovers = R(100) <= chance;
  play_.PlayYards = 0;
  if (!kickingRecovers) {
    int distance = R(5) + 9;
    if (R(3) == 1) distance += R(10);
    if (R(3) == 1) distance += R(10);
    play_.KickoffDistance = distance;
    // The receivers' view of the spot: a kick of 12 yards from the 30 leaves 42 yards to the
    // kicking team's goal.
    sit_.YardsToGoal = s_.flow.KickoffLine + distance;
    // A team watching for the kick has the first five places of a line-up up front to recover it;
    // otherwise one of the later places does.
    const int place = calls_.WatchOnsideCall ? R(5) : R(5) + 6;
    const int lineup = R(7);
    const int recoverer = t_.OffenseLineups(lineup, place, recv_);
    play_.KickReturnerUsed = lineup;
    calls_.BallCarrier = recoverer;
    Line(callLine);
    const bool pile = R(5) == 1;
    if (pile && distance < 15) Line(scramble);
    const bool fight = R(20) == 1;
    if (fight && distance < 12) {
      Line("they're still fighting for it!");
      Line(".");
      Line(".");
    }
    if (distance > 15) Line(s_.narration.KickerName + " kicked it to far");
    play_.ReturnerName = PlayerLastName(s_, recv_, recoverer);
    Line(play_.ReturnerName + " recovers it");
    if (StatLineRecord* line = GameLineOf(s_, recv_, recoverer)) AddToCounter(line->KickReturns, 1);
    who_.returner = {recoverer, recv_};
    if (Shown()) BuildPlayDescription(s_, s_.rules, s_.setup.Settings, s_.phrases, s_.narrationRng);
    PublishNarration(s_);
    sit_.PlayCallMode = PlayPhase::Offense;
  } else {
    const int distance = R(5) + 9;
    play_.KickoffDistance = distance;
    // The kicking team keeps the ball, so the same 12 yards from the 30 leave it 100 - 30 - 12 =
    // 58 to go.
    sit_.YardsToGoal = 100 - s_.flow.KickoffLine - distance;
    const int place = R(5) + 6;
    const int lineup = R(7);
    const int recoverer = t_.OffenseLineups(lineup, place, kick_);
    play_.KickReturnerUsed = place;
    play_.ReturnerName = PlayerLastName(s_, kick_, recoverer);
    Line(callLine);
    if (R(2) == 1) Line(scramble);
    if (R(7) == 1) {
      Line("they're still fighting for it!");
      Line(".");
      Line(".");
    }
    Line(play_.ReturnerName + " recovers it!");
    Line(SlotCity(s_, kick_) + " has the ball!");
    who_.recoverer = {recoverer, kick_};
    if (Shown()) BuildPlayDescription(s_, s_.rules, s_.setup.Settings, s_.phrases, s_.narrationRng);
    PublishNarration(s_);
    // Makes the kicking team the offence, after its player and city have been named through kick_,
    // which the swap does not change.
    std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
  }
  // The kind of kick went into the log row in SetUp, so End does not need the call any more.
  calls_.PlayCall = OffenseCall::None;
}

// 38-41.
void Kickoff::End() {
  const bool enforced = play_.FlagOnPlay && play_.PenaltyEnforced;
  // Later assignments to the phase win over earlier ones: a touchdown replaces the normal next
  // down, an enforced foul by the other side brings the kickoff again, and a safety without a
  // touchdown leads to the free kick, which RunPunt plays.
  if (!downed_) {
    RunGameClock(s_);
    sit_.PlayCallMode = PlayPhase::Offense;
  }
  if (play_.TouchdownFlag) sit_.PlayCallMode = PlayPhase::ExtraPoint;
  if (enforced && !play_.ReturnTeamFoul) sit_.PlayCallMode = PlayPhase::Kickoff;
  if (play_.SafetyFlag && !play_.TouchdownFlag) {
    // The team scored on kicks from its own 20.
    sit_.YardsToGoal = 80;
    sit_.PlayCallMode = PlayPhase::Punt;
  }

  // Written straight into the column, which drops what passes its width. Each of the texts
  // ends in a letter or a digit, so the touchdown's mark follows it without a blank to trim.
  auto& result = CurrentPlayLogRow(s_.stats).ResultText;
  result.clear();
  // The slots may have been swapped by now, so the code is that of the team that ended up with the
  // ball. A plain return reads like "BOS Smith ret of 23", a touchback "BOS kick downed".
  AppendTeamCode(result, s_, sit_.OffenseSlot);
  if (enforced && !play_.ReturnTeamFoul) {
    AppendNumberText(result << " Pen", play_.PenaltyYards);
  } else if (downed_) {
    result << " kick downed";
  } else {
    AppendNumberText(result << ' ' << play_.ReturnerName << " ret of", play_.PlayYards);
    if (play_.FumbleResult != Fumble::None) result << " FMB";
    // The return team's foul, enforced from where it was committed: the yards it cost.
    if (enforced && play_.ReturnTeamFoul) AppendNumberText(result << " Pen", play_.PenaltyYards);
  }
  if (play_.TouchdownFlag) result << " TD";

  const bool touchdown = play_.TouchdownFlag;
  // In overtime a touchdown may settle the game, so it goes to the end-of-quarter check once time
  // has run off the clock. One in regulation skips the check, which leaves room for the try.
  const bool overtimeScore = touchdown && sit_.Quarter > 4 && sit_.QuarterClock < QuarterSeconds(s_.rules);
  if ((!touchdown && sit_.QuarterClock < 165) || overtimeScore)
    CheckEndOfQuarter(s_);
  // SetUp admits just the four kicks, so StartHalf can only have been put there during this play;
  // the next half then opens with a kickoff.
  if (calls_.PlayCall == OffenseCall::StartHalf) sit_.PlayCallMode = PlayPhase::Kickoff;

  who_.kicker = {kicker_, kick_};
  // The recoverer is copied into who_ before the flags are reset, so the update sent afterwards
  // does not depend on what the reset leaves.
  if (play_.FumbleResult == Fumble::Kept || play_.FumbleResult == Fumble::Lost)
    who_.recoverer = {play_.FumbleRecoveredBy, play_.FumbleResult == Fumble::Kept ? recv_ : kick_};
  ResetPlayFlags(s_);
  SendSpecialTeamsUpdate(s_, s_.playReports, *s_.waits, who_);
  // A touchdown return from the end zone can leave a spot such as 104 here, since only the other
  // results work out a new one; it is brought back onto the field.
  sit_.YardsToGoal = std::min(sit_.YardsToGoal, 99);
  if (Shown()) {
    // Saved last, so the file holds the next phase and the reset flags and the game resumes after
    // this kick.
    SaveHaltedGame(s_);
    UpdateGameDisplay(s_, *s_.display);
  }
}

}  // namespace

void RunKickoff(ProgramState& state) { Kickoff(state).Run(); }

}  // namespace tolvane

// The try after a touchdown: the kick, or the run or pass for two from the 2-yard line;
// the touchdown's scoring entry, play-log text and live report completed; the points and
// statistics; the overtime rules; the ball handed to the team that kicks off.
#include <algorithm>

#include "core/data/counters.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/game/quarters.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/resolution/completion_yards.hpp"
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/play_common.hpp"
#include "core/resolution/run_formula.hpp"
#include "core/game/kicking_plays.hpp"
#include "core/game/kicking_play_common.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_reports.hpp"
#include "core/results/scoring_summary.hpp"

namespace tolvane {

namespace {

// A closed scoring entry holds the score from column 76 on; an open one is shorter.
constexpr std::size_t kOpenScoringEntryWidth = 74;

bool CollegeRules(const RulesState& rules) {
  return rules.LeagueType == LeagueKind::College;
}

// Plays one try and is then discarded. Run settles sides, kicker and kind of try, Attempt plays,
// tells and counts it, and Finish moves the game on. The reference members are parts of the same
// ProgramState, so a change made through one is seen at once by the functions given the whole
// state.
class ExtraPointTry {
 public:
  explicit ExtraPointTry(ProgramState& state)
      : s_(state), sit_(state.situation), calls_(state.calls), play_(state.lastPlay), t_(state.teamSlots),
        line_(state, state.rules, state.setup.Settings, state.rng) {}

  void Run();

 private:
  int R(long n) { return static_cast<int>(s_.RandomNumber(n)); }
  bool Shown() const { return tolvane::Shown(s_); }
  bool CollegeOvertime() const { return sit_.Quarter > 4 && CollegeRules(s_.rules); }
  void Line(const std::string& text) { line_.AddLine(text); }

  void Attempt();
  void TwoPointRun();
  void TwoPointPass();
  void Narrate();
  void Count();
  void Finish();
  void NextPhase();

  ProgramState& s_;
  Situation& sit_;
  Calls& calls_;
  LastPlay& play_;
  SlotState& t_;
  narration::Narrator line_;
  // Fixed at the start of Run, so they still name the scoring and defending sides after Finish
  // swaps the slots in the situation.
  int off_ = 1;
  int def_ = 2;
  int kicker_ = 0;
  bool kick_ = true;
  bool openEntry_ = false;  // the touchdown's scoring entry waits for the try
};

void ExtraPointTry::Run() {
  // An unusable defence slot falls back to 2, which makes the offence slot 1.
  if (!ValidSlot(sit_.DefenseSlot)) sit_.DefenseSlot = 2;
  sit_.OffenseSlot = OtherSlot(sit_.DefenseSlot);
  off_ = sit_.OffenseSlot;
  def_ = sit_.DefenseSlot;
  kicker_ = t_.FieldGoalKickers[off_];
  // Anything but TwoPoint counts as a kick. The choice is remembered because TryState is later
  // overwritten with the result.
  kick_ = sit_.TryState != Try::TwoPoint;
  {
    const GameStats& g = s_.stats;
    // Decided before the try, since Count lengthens the entry past this width; Finish uses the
    // same answer to close it.
    openEntry_ = g.ScoringLineCount >= 1 && g.ScoringSummaryLines.size() >= g.ScoringLineCount &&
                 g.ScoringSummaryLines[g.ScoringLineCount].size() <= kOpenScoringEntryWidth;
  }
  // 1.
  MarkPlayed(s_, off_, t_.Holders[off_]);
  s_.narration.KickerName = PlayerLastName(s_, off_, kicker_);
  play_.PenaltyFlagLine = 0;
  s_.narration.LineSoundCodes.fill(kSoundNone);
  if (kick_) calls_.PlayKind = 6;
  calls_.Passer = OffensePlayerAt(s_, 6);
  // 2. Sudden death: the touchdown has won the game.
  bool played = true;
  if (sit_.Quarter > 4) {
    // Outside college rules an overtime touchdown ends the matter: the reports go out and neither
    // the try nor Finish runs, so the phase, sides and play flags are left untouched.
    if (!CollegeRules(s_.rules)) {
      SendLiveUpdates(s_, s_.playReports);
      return;
    }
    // The scoring side's possession is counted before the comparison. With one possession each and
    // the scorer ahead 13 to 7, the other side has no answer left, so the try is skipped but
    // Finish still runs.
    ++sit_.OvertimePossessions[off_];
    const PerSlot<int>& possessions = sit_.OvertimePossessions;
    if (possessions[1] == possessions[2] && sit_.ScoreBySlot[off_] > sit_.ScoreBySlot[def_]) played = false;
  }
  if (played) Attempt();
  Finish();
}

// 3-12.
void ExtraPointTry::Attempt() {
  sit_.OffenseLineupNumber = sit_.DefenseLineupNumber = 1;
  sit_.YardsToGoal = 2;
  sit_.DisplayYardLine = 2;
  // The touchdown play's results are cleared, or its yards and flags would carry over into the
  // try.
  play_.TouchdownFlag = false;
  play_.PlayYards = 0;
  play_.ClockStops = true;
  play_.KickoffPenaltyShift = 0;
  play_.PenaltyYards = 0;
  play_.PenaltyKind = FoulKind::None;
  play_.FlagOnPlay = false;
  s_.switches.HurryUpRequested = false;
  UpdateGameDisplay(s_, *s_.display, true);
  if (kick_) {
    const StatLineRecord& real = resolution::RealLine(s_, off_, kicker_);
    // A kicker without attempts gets rate 0 instead of a division by zero; 45 of 48 gives 0.9375.
    const double rate =
        real.ExtraPointAttempts > 0 ? static_cast<double>(real.ExtraPointsMade) / real.ExtraPointAttempts : 0.0;
    sit_.TryState = KickedTry(KickExtraPoint(s_, s_.rng, rate));
  } else if (calls_.PlayKind == 1) {
    TwoPointRun();
  } else {
    // Any kind other than a run is played as a pass.
    calls_.PlayKind = 2;
    TwoPointPass();
  }
  // Must come before Count: for a two-point try it is Narrate that turns the yards into the
  // TryState that Count reads.
  Narrate();
  Count();
}

// 5.
void ExtraPointTry::TwoPointRun() {
  const int carrier = calls_.BallCarrier;
  const StatLineRecord& real = resolution::RealLine(s_, off_, carrier);
  double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
  // Each rating point away from 28 for the defence and 34 for the offence is worth a tenth of a
  // yard. A 4.0 average with a defence of 25 and an offence of 37 becomes 4.0 + 0.3 + 0.3 = 4.6.
  average += (28 - t_.DefenseRunRatings(1, def_)) * 0.1 + (t_.OffenseRunRatings(1, off_) - 34) * 0.1;
  play_.PlayYards = ComputeRunYards(s_, s_.rules, s_.rng, average, real.RushLong);
}

// 6.
void ExtraPointTry::TwoPointPass() {
  const StatLineRecord& passer = resolution::RealLine(s_, off_, calls_.Passer);
  const StatLineRecord& target = resolution::RealLine(s_, off_, calls_.BallCarrier);
  const double a = passer.PassAttempts;
  // All adjustments scale with the passer's attempts. For 240 completions in 400 attempts against
  // a defence of 30, the fixed part adds 2; a target with 20 receptions takes off 0.04 * 400 = 16,
  // leaving 226. A target with 40 receptions changes nothing.
  const double completions = passer.PassCompletions + 0.008 * (30 - t_.DefensePassRatings(1, def_)) * a + 0.005 * a +
                             (target.Receptions / 40.0 * 0.08 - 0.08) * a;
  // A rush rating of 8 is neutral, and each point above it adds 0.7 percent of the attempts: a
  // rating of 10 over 400 attempts adds 5.6 sacks.
  double sacks = passer.TimesSacked + (t_.DefenseRushRatings(1, def_) - 8) * 0.007 * a;
  // The pass protection of an ordinary pass: draft offences block by their rating.
  if (t_.SlotTeams[off_].TeamKind == TeamType::Draft) sacks -= (t_.OffensePassRatings(1, off_) - 31) * 0.012 * a;
  // Good protection can push the figure below zero, so it is held at no less than one percent of
  // the attempts.
  sacks = std::max(sacks, 0.01 * a);
  play_.PassOutcome = ResolvePassPlay(s_, s_.rules, s_.rng, a, completions, 0, 0, sacks, calls_.PlayCall,
                                     OffenseVenue::FromGame);
  if (play_.PassOutcome == Pass::Sack) {
    play_.PlayYards = -7;
    FindSacker(s_, s_.rng);
  } else if (play_.PassOutcome == Pass::Complete || play_.PassOutcome == Pass::DumpOff) {
    play_.PlayYards = ComputePassGain(s_, s_.rng, 10, 10);
  } else {
    // No gain is short of the 2 yards needed, so every remaining outcome fails the try.
    play_.PlayYards = 0;
  }
}

// 7.
void ExtraPointTry::Narrate() {
  NarrationState& n = s_.narration;
  // Only the lines up to the highest count can hold text, as when any play's lines are
  // cleared; each is emptied where it stands, keeping its buffer.
  const int last = narration::ClampLine(std::max(n.PbpLineCount, n.PbpLinesReached));
  for (int line = 0; line <= last; ++line) n.PlayTextLines[line].clear();
  n.PbpLineCount = 1;
  n.PlayLinesTold = false;
  const Try result = sit_.TryState;
  if (kick_) {
    n.PlayTextLines[1] = PlayerShortName(s_, off_, kicker_) + " will try the point after";
    if (result == Try::KickFumbled) {
      Line("the snap is fumbled!");
    } else {
      if (result == Try::KickBlocked) {
        Line("the kick is blocked!");
      } else if (result == Try::KickMissed) {
        // The result is already settled; this draw picks only the wording. A 1 tells of a bad
        // snap, 2 to 30 give the first phrase and higher numbers the second.
        const int k = R(100);
        if (k == 1) {
          Line("the snap is fumbled!");
          Line("but he got the kick off");
          Line("he missed it");
        } else {
          Line(k <= 30 ? "he missed it!" : "it's no good");
        }
      } else {
        // Again wording only: 1 is the rescued snap, 2 to 25 the plain success, 26 to 30 the
        // upright, and the rest the usual phrase.
        const int k = R(300);
        if (k == 1) {
          Line("the snap is fumbled!");
          Line("but he got the kick off");
          Line("it's good!");
        } else if (k <= 25) {
          Line("he made it");
        } else if (k <= 30) {
          Line("it hit the upright");
          Line("but it's good!");
        } else {
          Line("it's good");
        }
      }
      // Skipped when the snap was fumbled, as no ball was kicked.
      line_.SoundAt(2, kSoundKick);
    }
    return;
  }
  n.PlayTextLines[1] = "they're going for two!";
  line_.SoundAt(1, kSoundKick);
  play_.BallCarrierName = PlayerShortName(s_, off_, calls_.BallCarrier);
  n.PasserName = PlayerLastName(s_, off_, OffensePlayerAt(s_, 6));
  if (Shown()) BuildPlayDescription(s_, s_.rules, s_.setup.Settings, s_.phrases, s_.narrationRng);
  // Two yards reach the goal line: a gain of 2 succeeds and 1 fails.
  play_.TouchdownFlag = play_.PlayYards >= 2;
  if (n.PbpLineCount < kPbpLineCapacity) ++n.PbpLineCount;
  sit_.TryState = play_.PlayYards >= 2 ? Try::TwoPointGood : Try::TwoPointFailed;
}

// 8-12: the touchdown's scoring entry, log text and live report completed.
void ExtraPointTry::Count() {
  GameStats& g = s_.stats;
  g.ScoreClockText = KickClockText(sit_.QuarterClock);
  const std::string drive = DriveText(sit_);
  int quarter = sit_.Quarter;
  // A clock showing a full quarter means the next quarter is already set up, so the points go to
  // the one before: a full clock in quarter 3 credits quarter 2. Quarter 1 is the lowest.
  if (sit_.QuarterClock == QuarterSeconds(s_.rules)) quarter = std::max(sit_.Quarter - 1, 1);
  // Only the touchdown's own entry, still open, is completed.
  std::string unused;
  // With no open entry the text goes into a throwaway string, so the branches below can append
  // without checking and no finished entry is altered.
  std::string& entry = openEntry_ ? g.ScoringSummaryLines[g.ScoringLineCount] : unused;
  PlayLogLine& row = CurrentPlayLogRow(g);
  std::string& live = g.LiveUpdateText;
  const Try result = sit_.TryState;
  const std::string kickerShort = PlayerShortName(s_, off_, kicker_);
  const std::string& kickerName = s_.narration.KickerName;
  if (result == Try::TwoPointGood) {
    const int scorer = calls_.BallCarrier;
    const std::string name = PlayerLastName(s_, off_, scorer);
    // The player's counter is raised only when he has a game line; the points are added either
    // way.
    if (StatLineRecord* line = GameLineOf(s_, off_, scorer)) AddToCounter(line->TwoPointConversions, 1);
    AddPoints(s_, off_, 2, quarter);
    entry.append(" (2 - ").append(name).append(") ").append(drive);
    row.ResultText << " (2-" << name << ") ";
    RecordScoreInSummary(s_, s_.rules);
    live.append(" (2 - ").append(name).append(") ");
  } else if (result == Try::TwoPointFailed) {
    entry += " (2 - failed) " + drive;
    live += " (2 - failed)";
  } else if (result == Try::KickFumbled) {
    // A fumbled snap counts as no kicking attempt, for neither the kicker nor the team.
    entry += " (fumbled) " + drive;
    live += " (fumbled attempt)";
  } else if (result == Try::KickBlocked || result == Try::KickMissed) {
    // Blocked and missed kicks count as attempts for both kicker and team, but the play-log row
    // gets no text.
    if (StatLineRecord* line = GameLineOf(s_, off_, kicker_)) AddToCounter(line->ExtraPointAttempts, 1);
    g.ExtraPointAttemptsBySlot[off_] += 1;
    entry += " (no good) " + drive;
    live += " (no good)";
  } else {
    // What remains is a good kick. The team's totals rise even if the kicker has no game line.
    g.ExtraPointAttemptsBySlot[off_] += 1;
    g.ExtraPointsMadeBySlot[off_] += 1;
    if (StatLineRecord* line = GameLineOf(s_, off_, kicker_)) {
      AddToCounter(line->ExtraPointAttempts, 1);
      AddToCounter(line->ExtraPointsMade, 1);
    }
    AddPoints(s_, off_, 1, quarter);
    entry.append(" (").append(kickerShort).append(") ").append(drive);
    row.ResultText << " (" << kickerName << ')';
    RecordScoreInSummary(s_, s_.rules);
    live.append(" (").append(kickerName).append(")");
  }
  // 10. The clock text set above still holds: nothing since has run the clock.
  const std::string clock = Trim(g.ScoreClockText);
  // Trimmed first so that a single space parts the entry from the clock.
  entry = Trim(entry);
  entry.append(" ").append(clock);
  RecordScoreInSummary(s_, s_.rules);
  live.append(" ").append(clock);
  // Sent only now that the live text holds both the result of the try and the clock.
  SendLiveUpdates(s_, s_.playReports);
  // 11.
  Line("");
  Line(NarrationScoreLine(s_));
  if (s_.switches.PlayoffGame && s_.switches.PlayoffGameNumber == 15 && sit_.Quarter == 4 &&
      sit_.ScoreBySlot[off_] - sit_.ScoreBySlot[def_] > 14) {
    Line("");
    Line(SlotCity(s_, off_) + " can smell the championship!");
  }
  // 12.
  PublishNarration(s_);
}

// In college overtime the next series starts at once, first and 10 from the 25; otherwise a
// kickoff follows. Quarter is read afresh on each call.
void ExtraPointTry::NextPhase() {
  if (CollegeOvertime()) {
    sit_.PlayCallMode = PlayPhase::Offense;
    sit_.Down = 1;
    sit_.YardsToGo = 10;
    sit_.YardsToGoal = 25;
  } else {
    sit_.PlayCallMode = PlayPhase::Kickoff;
  }
}

// 13-16.
void ExtraPointTry::Finish() {
  NextPhase();
  UpdateGameDisplay(s_, *s_.display, true);
  // Done after the display update, which still sees the scoring side as the offence.
  std::swap(sit_.OffenseSlot, sit_.DefenseSlot);
  // The quarter's end is looked at only in overtime or with less than 2:45 on the clock.
  if (sit_.Quarter > 4 || sit_.QuarterClock < 165) CheckEndOfQuarter(s_);
  ResetPlayFlags(s_);
  if (openEntry_) CloseScoringSummaryLine(s_);
  // Set a second time because the quarter check and the flag reset come in between; the phase has
  // to fit the quarter as it now stands.
  NextPhase();
  // Cleared only after the result has been counted, and before the save, so that a saved game does
  // not hold a finished try.
  sit_.TryState = Try::None;
  if (Shown()) SaveHaltedGame(s_);
  play_.SuppressTouchdown = false;
  if (Shown()) SetPlaybox(s_);
}

}  // namespace

void RunExtraPointTry(ProgramState& state) { ExtraPointTry(state).Run(); }

}  // namespace tolvane

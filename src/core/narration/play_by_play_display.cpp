#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/narration/play_by_play.hpp"

namespace tolvane {

namespace {

// The pauses of the panel, in seconds.
constexpr double kHeaderSeconds = 0.75;       // the header alone, before the lines
constexpr double kHeaderPauseStep = 0.1;      // and this for every step of the pause preference
constexpr double kLastPauseStep = 0.4;        // after the lines, per step of the pause preference
constexpr double kNetworkSeconds = 0.3;       // after the lines of a network game
constexpr double kLineSecondsPerSpeed = 1.0 / 14;
constexpr double kLineWithSoundSeconds = 0.2;  // a short sound is heard before the next line cuts it off
const char* const kFilmSeparator = ".....";

// A pause of the panel; none at all for a length of 0.
void Wait(ProgramState& state, double seconds) {
  if (seconds > 0) state.waits->Pause(seconds);
}

bool Named(int player) { return player >= 1 && player <= kMaxPlayers; }

// An offensive player's short name, right-trimmed.
std::string OffenseName(const Game& state, int player) {
  const int slot = state.situation.OffenseSlot;
  if (slot < 1 || slot > kSlots || !Named(player)) return {};
  return TrimRight(state.teamSlots.Players(slot, player).ShortName);
}

std::string PlatoonName(int lineup) {
  static const char* const kPlatoons[] = {"Basic-1", "Basic-2", "Nickel", "Dime", "Quarter", "Run-1", "Run-2"};
  return lineup >= 1 && lineup <= 7 ? kPlatoons[lineup - 1] : "";
}

std::string DepthMark(CoverDepth depth) {
  switch (depth) {
    case CoverDepth::Tight: return " t-";
    case CoverDepth::Short: return " s-";
    case CoverDepth::Deep: return " d-";
    case CoverDepth::VeryDeep: return " vd-";
    case CoverDepth::Normal: break;
  }
  return "   ";
}

// The call of a run or pass: platoon, call, blitz, keys and double teams, coverage.
std::string ScrimmageDefenseText(const Game& state, bool summary) {
  const Calls& c = state.calls;
  std::string text =
      PlatoonName(state.situation.DefenseLineupNumber) + " '" + std::string(DefensivePlayWord(c.DefenseCall)) + "'";
  if (c.BlitzerCount > 0) text += " Bz" + std::to_string(c.BlitzerCount);
  const bool basic = c.DefenseCall == DefensivePlay::Basic;
  if (basic || c.DefenseCall == DefensivePlay::Pass) {
    if (basic && Named(c.KeyedPlayer)) text += " Key-" + OffenseName(state, c.KeyedPlayer);
    if (Named(c.DoubledReceivers[1])) text += " Dbl-" + OffenseName(state, c.DoubledReceivers[1]);
    if (Named(c.DoubledReceivers[2])) text += " & " + OffenseName(state, c.DoubledReceivers[2]);
    if (Named(c.TripleCoveredReceiver)) text += " Triple-" + OffenseName(state, c.TripleCoveredReceiver);
  } else if (c.DefenseCall == DefensivePlay::Run && Named(c.KeyedPlayer)) {
    text += (summary ? " Key-" : "-") + OffenseName(state, c.KeyedPlayer);
  }
  return text + DepthMark(c.CoverageDepth) + LowerCase(CoverageWord(c.CoverageType));
}

// What the play came to, for the grid's last row; the kicks' call lines for the analysis.
void RecordPlayResult(Game& state, int play) {
  const Calls& c = state.calls;
  const LastPlay& p = state.lastPlay;
  std::string result;
  if (c.PlayKind == 2 || (c.PlayKind == 1 && c.PlayCall == OffenseCall::Scramble)) {
    if (p.PassOutcome == Pass::Intercepted) result = " Int";
    else if (p.PassOutcome == Pass::Incomplete) result = " Inc";
    else if (p.PassOutcome == Pass::Sack) result = NumberText(p.PlayYards) + " Sack";
    else result = NumberText(p.PlayYards);
  } else if (c.PlayKind == 1 || c.PlayKind == 5) {
    result = NumberText(p.PlayYards);
  }
  if (c.PlayKind != 3 && c.PlayKind != 4) ByPlay(state.odds.PlayResultByPlay, play) = result;
  const char* kick = c.PlayKind == 3 ? "Punt" : c.PlayKind == 4 ? "Field Goal" : c.PlayKind == 5 ? "Kickoff" : nullptr;
  if (kick != nullptr) {
    GameFlow& f = state.flow;
    if (f.OffenseCallLinesByPlay.size() < play) f.OffenseCallLinesByPlay.resize(play);
    if (f.DefenseCallLinesByPlay.size() < play) f.DefenseCallLinesByPlay.resize(play);
    f.OffenseCallLinesByPlay[play][2] = kick;
    f.DefenseCallLinesByPlay[play][2] = kick;
  }
}

// "#0.0": one decimal, at least one digit before the point.
std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Right-aligned in four characters; a longer text keeps all of it.
std::string RightIn4(const std::string& text) {
  return text.size() >= 4 ? text : std::string(4 - text.size(), ' ') + text;
}

// The number a text starts with, after blanks; 0 when it starts with none.
double LeadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

void StoreFilmOfNewPlay(Game& state) {
  NarrationState& n = state.narration;
  const int play = ++state.situation.PlayCount;
  if (n.GameFilmLines.size() < play) n.GameFilmLines.resize(play);
  const int last = std::clamp(n.PbpLineCount, 0, kFilmLinesKept);
  for (int line = 1; line <= last; ++line) n.GameFilmLines[play][line] = TrimRight(n.PlayTextLines[line]);
  n.PbpShownPlay = play;
  RecordPlayResult(state, play);
}

// The defence's summary two labels below the last line (at most on label 24); the film
// keeps it below a separator.
void ShowDefenseSummary(ProgramState& state) {
  NarrationState& n = state.narration;
  const int kind = state.calls.PlayKind;
  const bool scrimmage = kind == 1 || kind == 2;
  const std::string summary = scrimmage ? DefenseCallText(state, true) : std::string();
  const int label = SummaryLabel(n.PbpLineCount);
  state.display->SetPbpLabel(label, summary);
  auto& film = n.GameFilmLines[state.situation.PlayCount];
  film[label] = TrimRight(n.PlayTextLines[label]);
  if (scrimmage) {
    film[label + 1] = kFilmSeparator;
    film[label + 2] = summary;
  }
}

// The lines of the play just narrated, paced, with their sounds and the flag; the play
// counted and filmed; the home crowd; the summary.
void ShowLinesOfNewPlay(ProgramState& state, bool horizontalReplay) {
  NarrationState& n = state.narration;
  const SettingsRecord& settings = state.setup.Settings;
  const Situation& s = state.situation;
  const bool humanCoach = s.CoachTypes[1] == CoachKind::Human || s.CoachTypes[2] == CoachKind::Human;
  if (humanCoach) Wait(state, kHeaderSeconds + settings.PbpPause * kHeaderPauseStep);

  const bool sounds = settings.SoundEffects != 0;
  const int last = std::clamp(n.PbpLineCount, 0, kPbpLineCapacity);
  n.LineBallSpots[last] = static_cast<Integer>(s.YardsToGoal - state.lastPlay.PlayYards);
  double lineSeconds = static_cast<double>(std::max(state.setup.PbpSpeed, 0L)) * kLineSecondsPerSpeed;
  if (sounds) lineSeconds = std::max(lineSeconds, kLineWithSoundSeconds);
  for (int line = 1; line <= last; ++line) {
    const int label = PbpLabelOfLine(line);
    int sound = kSoundNone;
    if (sounds) {
      sound = n.LineSoundCodes[line];
      PlayLineSound(n, settings, state.narrationRng, *state.sounds, *state.waits, line);
    }
    state.display->ShowNarrationLine(label, Trim(n.PlayTextLines[line]), sound,
                                     state.lastPlay.PenaltyFlagLine == label);
    if (!horizontalReplay) Wait(state, lineSeconds);
  }
  StoreFilmOfNewPlay(state);

  if (sounds && HomeCrowdCheers(state, state.narrationRng)) {
    const bool big = state.lastPlay.TouchdownFlag && state.lastPlay.PlayYards > 50;
    n.LineSoundCodes[last] = big ? kSoundBigCheer : kSoundCheer;
    PlayLineSound(n, settings, state.narrationRng, *state.sounds, *state.waits, last);
  }
  ShowDefenseSummary(state);
}

// A new play: its replay on the whole field first, then its lines with the closing pauses.
// A foul before the snap has no play to replay.
void ShowNewPlay(ProgramState& state, bool replayOnField = true) {
  NarrationState& n = state.narration;
  const SettingsRecord& settings = state.setup.Settings;
  const bool horizontalReplay = replayOnField && settings.ShowVideo != 0 && settings.FieldView == 1;
  n.PlayLinesTold = false;
  if (replayOnField && settings.ShowVideo != 0) {
    state.display->AnimatePlay(state);
    // The replay on the whole field played the lines' sounds frame by frame.
    if (settings.FieldView == 1) n.LineSoundCodes.fill(kSoundNone);
  }
  state.display->StartPlayByPlay(DefenseCallText(state, false), true);
  state.waits->Hourglass(true);
  n.PbpShowing = true;
  try {
    ShowLinesOfNewPlay(state, horizontalReplay);
  } catch (...) {
    // The window takes calls again and the pointer comes back before the failure is recorded.
    n.PbpShowing = false;
    state.display->FinishPlayByPlay();
    state.waits->Hourglass(false);
    throw;
  }
  n.PbpReplaying = false;
  n.PbpShowing = false;
  n.PlayLinesTold = true;
  n.LineBallSpots.fill(kNoBallSpot);
  state.display->FinishPlayByPlay();
  if (state.switches.InternetHost || state.switches.InternetClient) Wait(state, kNetworkSeconds);
  Wait(state, settings.PbpPause * kLastPauseStep);
  state.waits->Hourglass(false);
  n.LineSoundCodes.fill(kSoundNone);
}

// A stored play from the film, as the paging buttons ask: no sound, no flag, no change.
void ShowStoredPlay(NarrationState& n, GameDisplay& display) {
  display.StartPlayByPlay("Replay", false);
  const int play = n.PbpShownPlay;
  const bool stored = play >= 1 && play <= n.GameFilmLines.size();
  for (int label = 1; label <= kPbpLabels; ++label)
    display.SetPbpLabel(label, stored ? Trim(n.GameFilmLines[play][label]) : std::string());
  n.PbpReplaying = false;
  n.PbpShowing = false;
  display.FinishPlayByPlay();
}

}  // namespace

std::string DefenseCallText(const Game& state, bool summary) {
  const Calls& c = state.calls;
  const int kind = c.PlayKind;
  std::string text;
  if (kind == 1 || kind == 2) {
    text = ScrimmageDefenseText(state, summary);
  } else if (summary) {
    return {};
  } else if (state.situation.PlayCallMode == PlayPhase::ExtraPoint) {
    text = "Extra Point";
  } else if (kind == 3) {
    text = "Punt: " + LowerCase(OffenseCallWord(c.PlayCall)) + "/" + LowerCase(ReturnCallWord(c.ReturnTeamCall));
  } else if (kind == 4) {
    text = "Field Goal Attempt";
  } else if (kind == 5) {
    text = "Kickoff: " + LowerCase(OffenseCallWord(c.PlayCall));
  }
  if (c.PassSpread == Spread::In || c.PassSpread == Spread::Out) text += "-" + LowerCase(SpreadWord(c.PassSpread));
  if (c.LineShading == Shade::Outside) text += " line-out";
  else if (c.LineShading == Shade::Inside) text += " line-I";
  else if (c.LineShading == Shade::Left) text += " line-L";
  else if (c.LineShading == Shade::Right) text += " line-R";
  if (c.DefenseStyle == Aggression::Aggressive || c.DefenseStyle == Aggression::Conservative)
    text += " " + LowerCase(AggressionWord(c.DefenseStyle));
  return text;
}

PlayAnalysis AnalyzePlay(const Game& state, int play) {
  PlayAnalysis a;
  const GameFlow& f = state.flow;
  const PlayOdds& o = state.odds;
  const Arr<std::string, 1, 4> off = ByPlayOrZero(f.OffenseCallLinesByPlay, play);
  const Arr<std::string, 1, 6> def = ByPlayOrZero(f.DefenseCallLinesByPlay, play);
  int kind = ByPlayOrZero(o.PlayKindByPlay, play);
  if (kind == 0) kind = ByPlayOrZero(f.PlayKindByPlay, play);
  a.offenseCaption = "  " + off[2];
  for (int line : {1, 3, 4}) a.offenseLines.push_back(" " + off[line]);
  const int badSnap = state.calls.BadSnapOdds;
  a.offenseLines.push_back((kind == 1 || kind == 2) && badSnap >= 1 ? " Bad Snap: 1/" + std::to_string(badSnap) : "");
  a.defenseCaption = "  " + def[2];
  for (int line : {1, 3, 4, 5, 6}) a.defenseLines.push_back(" " + def[line]);

  auto at = [play](const auto& list) { return static_cast<double>(ByPlayOrZero(list, play)); };
  auto row = [&a](const char* label, const std::string& value) { a.rows.emplace_back(label, value); };
  switch (kind) {
    case 1:
      row("Average Gain", RightIn4(OneDecimal(at(o.RunAverageGainByPlay))));
      row("Gain%", RightIn4(OneDecimal(at(o.RunGainChanceByPlay))));
      row("Gain of 10+", RightIn4(OneDecimal(at(o.RunGain10ChanceByPlay))));
      row("Gain of 30+", RightIn4(OneDecimal(at(o.RunGain30ChanceByPlay))));
      row("Worst", RightIn4(std::to_string(ByPlayOrZero(o.RunWorstGainByPlay, play))));
      row("Fumble%", RightIn4(OneDecimal(at(o.FumbleChanceByPlay))));
      break;
    case 2:
      row("Complete", RightIn4(OneDecimal(at(o.CompletionChanceByPlay))));
      row("Incomplete", RightIn4(OneDecimal(at(o.IncompletionChanceByPlay))));
      row("Intercepted", RightIn4(OneDecimal(at(o.InterceptionChanceByPlay))));
      row("Sacked", RightIn4(OneDecimal(at(o.SackChanceByPlay))));
      row("Quarterback Run", RightIn4(OneDecimal(at(o.QbRunChanceByPlay))));
      row("Dumpoff", RightIn4(OneDecimal(at(o.DumpoffChanceByPlay))));
      row("Average Gain", RightIn4(OneDecimal(at(o.PassAverageGainByPlay))));
      break;
    case 3:
      row("Punt", OneDecimal(at(o.PuntAverageByPlay)));
      row("Ret", OneDecimal(at(o.PuntReturnAverageByPlay)));
      break;
    case 4: row("FG%", OneDecimal(at(o.FieldGoalChanceByPlay))); break;
    case 5:
      row("Kick", OneDecimal(at(o.KickoffDistanceByPlay)));
      row("Ret", OneDecimal(at(o.KickReturnAverageByPlay)));
      break;
    default: break;
  }
  // A result led by a number other than 0 is cut to its last four characters ("Sack").
  const std::string result = ByPlayOrZero(o.PlayResultByPlay, play);
  a.result = LeadingNumber(result) != 0 ? std::string("    " + result).substr(result.size()) : result;
  return a;
}

void ShowPlayByPlay(ProgramState& state) {
  NarrationState& n = state.narration;
  if (state.switches.NoDisplayMode) {
    n.PbpReplaying = false;
    return;
  }
  if (n.PbpReplaying) ShowStoredPlay(n, *state.display);
  else ShowNewPlay(state);
}

void TellAfterPlay(ProgramState& state, const std::string& text) {
  NarrationState& n = state.narration;
  if (state.switches.NoDisplayMode) return;
  const int before = n.PbpLineCount;
  narration::AddPlayLine(n, text);
  if (!n.PlayLinesTold) return;
  const int play = state.situation.PlayCount;
  const int label = PbpLabelOfLine(n.PbpLineCount);
  // The summary below the lines makes room: its label and the film's lines from there are
  // written anew.
  const int oldSummary = SummaryLabel(before);
  if (oldSummary != SummaryLabel(n.PbpLineCount)) state.display->SetPbpLabel(oldSummary, std::string());
  state.display->ShowNarrationLine(label, Trim(text), kSoundNone, false);
  if (play >= 1 && play <= n.GameFilmLines.size()) {
    auto& film = n.GameFilmLines[play];
    for (int line = std::min(before + 1, kFilmLinesKept); line <= kFilmLinesKept; ++line) film[line].clear();
    film[label] = TrimRight(text);
    ShowDefenseSummary(state);
  }
  // Told after the play's closing pause (a foul on a return and the spot it leaves the ball
  // at, a measurement): the line gets that pause too, or the next play would clear it unread.
  Wait(state, state.setup.Settings.PbpPause * kLastPauseStep);
}

void ShowFoulBeforeSnap(ProgramState& state) {
  NarrationState& n = state.narration;
  if (state.switches.NoDisplayMode || n.PlayLinesTold || n.PbpLineCount < 1) return;
  n.PbpReplaying = false;
  ShowNewPlay(state, false);
}

std::vector<std::string> TabPlayLines(const NarrationState& n, int play) {
  std::vector<std::string> lines;
  if (play < 1 || play > n.GameFilmLines.size()) return lines;
  const auto& film = n.GameFilmLines[play];
  for (int line = 1; line <= kPbpLabels; ++line) {
    const std::string text = Trim(film[line]);
    if (text.size() > 1) lines.push_back(" " + text);
  }
  return lines;
}

void RedisplayPlayByPlay(Game& game, GameDisplay& display, int step) {
  NarrationState& n = game.narration;
  const int plays = std::min(game.situation.PlayCount, n.GameFilmLines.size());
  if (plays < 1 || game.switches.NoDisplayMode) return;
  n.PbpShownPlay = std::clamp(n.PbpShownPlay + step, 1, plays);
  // The tab pictures and the analysis follow the play shown (the window reads them from the
  // film when the display finishes); the panel's lines stay as they are.
  display.FinishPlayByPlay();
  n.PbpShowing = false;
}

void PagePlayByPlay(Game& game, GameDisplay& display, int step) {
  NarrationState& n = game.narration;
  const int plays = std::min(game.situation.PlayCount, n.GameFilmLines.size());
  if (plays < 1) return;
  n.PbpShownPlay = std::clamp(n.PbpShownPlay + step, 1, plays);
  // A stored play is shown from the film alone: no sound, no wait.
  if (!game.switches.NoDisplayMode) ShowStoredPlay(n, display);
  n.PbpReplaying = false;
}

}  // namespace tolvane

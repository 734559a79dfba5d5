#include "core/game/play_log_texts.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/data/short_text.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

namespace {

// Room for a call line or a call text of the log: above the widest of them (21 and 25
// characters for the log's call and result columns) before it is cut.
using CallText = ShortText<48>;

// The plays of a game as the lists by play hold them: room for a whole game at once
// spares each list from being moved, play by play, as it grows.
constexpr std::size_t kPlaysOfAGame = 256;

template <class List>
auto& Entry(List& list, int n) {
  if (list.size() < n) {
    if (list.raw().capacity() < kPlaysOfAGame) list.raw().reserve(kPlaysOfAGame);
    list.resize(n);
  }
  return list[n];
}

std::string_view LastName(const Game& state, int slot, int player) {
  if (!ValidSlot(slot) || !ValidPlayer(player)) return {};
  return TrimmedRight(state.teamSlots.PlayerLastNames(slot, player));
}

std::string_view ShortName(const Game& state, int slot, int player) {
  if (!ValidSlot(slot) || !ValidPlayer(player)) return {};
  return Trimmed(state.teamSlots.Players(slot, player).ShortName);
}

bool Named(int player) { return player != 0 && player != 999; }

// A play's counters are a score of adds: each is written out where it is counted.
template <class T>
[[gnu::always_inline]] inline void Add(T& counter) {
  if (counter < std::numeric_limits<T>::max()) ++counter;
}

// Both scopes, season and game. A two-byte counter keeps its two scopes side by side,
// season then game: both are raised in one add that stops each at the field's largest
// value, as each add alone stops it.
template <class T>
[[gnu::always_inline]] inline void Count(Scoped<T>& scoped) {
#if defined(__SSE2__)
  if constexpr (std::is_same_v<T, std::int16_t>) {
    static_assert(ScopeColumn(StatKind::Game) == ScopeColumn(StatKind::Season) + 1 &&
                  sizeof(Scoped<T>) == 2 * sizeof(T));
    T* const both = &scoped[StatKind::Season];
    std::int32_t pair;
    std::memcpy(&pair, both, sizeof pair);
    pair = _mm_cvtsi128_si32(_mm_adds_epi16(_mm_cvtsi32_si128(pair), _mm_set1_epi16(1)));
    std::memcpy(both, &pair, sizeof pair);
    return;
  }
#endif
  Add(scoped[StatKind::Season]);
  Add(scoped[StatKind::Game]);
}
template <class T, int N>
[[gnu::always_inline]] inline void Count(ScopedBy<T, N>& scoped, int column) {
  Add(scoped(column, StatKind::Season));
  Add(scoped(column, StatKind::Game));
}

int NextPlay(ProgramState& state) {
  return (state.GameRoutines() != nullptr ? state.GameRoutines()->PlayCount(state) : 0) + 1;
}

// The call lines are read only by the play analysis of the game window. A game of two
// computer coaches played at once, with no window and no zoom that hands it back to one,
// ends with the window hidden and never shows the analysis of any of its plays.
bool AnalysisCanBeShown(const Game& state) {
  const GameSwitches& w = state.switches;
  return !(w.ComputerOnlyGame && w.NoDisplayMode && w.ZoomTarget == Zoom::None);
}

}  // namespace

void WriteCallLines(ProgramState& state) {
  const Calls& c = state.calls;
  const Situation& s = state.situation;
  GameFlow& f = state.flow;
  const int play = NextPlay(state);
  const bool run = c.PlayKind == 1, pass = c.PlayKind == 2;
  Entry(f.PlayKindByPlay, play) = c.PlayKind;  // kept in every game, as the audibles keep it
  if (!AnalysisCanBeShown(state)) return;

  auto& off = Entry(f.OffenseCallLinesByPlay, play);
  for (std::string& line : off) line.clear();
  if (run || pass) {
    if (c.PlayFakeOption) off[4] += "Play ";
    if (c.RolloutOption) off[4] += "Roll ";
    if (c.ShotgunOption) off[4] += "Shot ";
    if (c.MaxProtectOption) off[4] += "Max ";
  }
  static const char* const kOffPlatoons[] = {"Basic-1", "Basic-2", "Basic-3", "Pass-1", "Pass-2", "Run-1", "Run-2"};
  if (s.OffenseLineupNumber >= 1 && s.OffenseLineupNumber <= 7) off[1] = kOffPlatoons[s.OffenseLineupNumber - 1];
  CallText call(OffenseCallWord(c.PlayCall));
  if (run && !IsOneOf(c.PlayCall, {OffenseCall::Draw, OffenseCall::Dive, OffenseCall::OverTop,
                                   OffenseCall::DirectSnap, OffenseCall::Reverse, OffenseCall::DoubleReverse, OffenseCall::EndAround, OffenseCall::QbKneel}))
    call << '-' << SideLetter(c.RunSide);
  if (pass) {
    if (c.PlayCall == OffenseCall::Secondary)
      call << "-Dump";
    else if (!IsOneOf(c.PlayCall, {OffenseCall::Screen, OffenseCall::HailMary, OffenseCall::RbPass,
                                   OffenseCall::WrPass, OffenseCall::FleaFlicker, OffenseCall::FakePassHolder}))
      call << '-' << RouteWord(c.PassRoute);
  }
  off[2] = call.view();
  off[3] = LastName(state, s.OffenseSlot, c.BallCarrier);

  auto& def = Entry(f.DefenseCallLinesByPlay, play);
  for (std::string& line : def) line.clear();
  static const char* const kDefPlatoons[] = {"Basic-1", "Basic-2", "Nickel", "Dime", "Quarter", "Run-1", "Run-2"};
  if (s.DefenseLineupNumber >= 1 && s.DefenseLineupNumber <= 7) def[1] = kDefPlatoons[s.DefenseLineupNumber - 1];
  def[2] = c.DefenseCall == DefensivePlay::Key || c.DefenseCall == DefensivePlay::Double
               ? std::string_view("Basic")
               : DefensivePlayWord(c.DefenseCall);
  const CoverDepth depth = c.CoverageDepth;
  CallText coverage(depth == CoverDepth::Tight ? "Tight-" : depth == CoverDepth::Short ? "Short-"
                    : depth == CoverDepth::Deep ? "Deep-" : depth == CoverDepth::VeryDeep ? "Very Deep-" : "Normal-");
  def[3] = coverage.AppendLower(CoverageWord(c.CoverageType)).view();
  if (c.LineShading != Shade::Normal) def[4] = CallText("Def Line-").AppendLower(ShadeWord(c.LineShading)).view();
  if (c.BlitzerCount > 0) def[5] = (CallText() << c.BlitzerCount << " blitzer(s)").view();
  const int o = s.OffenseSlot;
  CallText marked;
  if (Named(c.KeyedPlayer)) marked = CallText(LastName(state, o, c.KeyedPlayer)) << " keyed";
  if (Named(c.DoubledReceivers[1])) {
    marked = CallText(LastName(state, o, c.DoubledReceivers[1]));
    if (Named(c.DoubledReceivers[2])) marked << '/' << LastName(state, o, c.DoubledReceivers[2]);
    marked << " doubled";
  }
  if (Named(c.TripleCoveredReceiver)) marked = CallText(LastName(state, o, c.TripleCoveredReceiver)) << " tripled";
  def[6] = marked.view();
}

namespace {

// The play log's word for a run call; none (empty) for a call the log spells with its own
// word. Each word comes with its length, so none is measured as the log is written.
std::string_view RunLogWord(OffenseCall call) {
  using enum OffenseCall;
  switch (call) {
    case Dive: return "Dive";
    case Trap: return "Trap";
    case Sweep: return "Sweep";
    case Stretch: return "Stretch";
    case Pitch: return "Pitch";
    case OffTackle: return "OffTkl";
    case Bootleg: return "Bootleg";
    case Draw: return "Draw";
    case Reverse: return "Reverse";
    case EndAround: return "EndAround";
    case QbKneel: return "QbKneel";
    case OverTop: return "Overtop";
    case DirectSnap: return "DirectSnap";
    default: return {};
  }
}

// The play log's word for a pass route after the length of the pass ("S-", "M-"...);
// nothing for a route it does not name.
std::string_view RouteLogWord(Route route) {
  switch (route) {
    case Route::Hitch: return "Hitch";
    case Route::Fly: return "Fly";
    case Route::Post: return "Post";
    case Route::Flat: return "Flat";
    case Route::Out: return "Out";
    case Route::In: return "In";
    case Route::Slant: return "Slant";
    case Route::Cross: return "Cross";
    case Route::Straight: return "Straight";
    case Route::Seam: return "Seam";
    case Route::Isolate: return "Isolate";
    default: return {};
  }
}

}  // namespace

CallLogText OffensiveCallLogText(const Game& state) {
  const Calls& c = state.calls;
  const OffenseCall& call = c.PlayCall;
  CallLogText text;
  if (c.PlayKind == 1) {
    if (const std::string_view shown = RunLogWord(call); !shown.empty()) text << shown;
    else text.AppendLower(OffenseCallWord(call));
    if (IsSidedRun(call)) text << '-' << SideLetter(c.RunSide);
  } else {
    using enum OffenseCall;
    switch (call) {
      case Short: text << "S-" << RouteLogWord(c.PassRoute); break;
      case Medium: text << "M-" << RouteLogWord(c.PassRoute); break;
      case Long: text << "L-" << RouteLogWord(c.PassRoute); break;
      case Bomb: text << "B-" << RouteLogWord(c.PassRoute); break;
      case Screen: text << "Screen"; break;
      case RbPass:
      case WrPass: text << "Trick"; break;
      case FleaFlicker: text << "Flea"; break;
      case HailMary: text << "Hail"; break;
      case HookAndLadder: text << "Hook&Lad"; break;
      default:
        if (IsFakeFieldGoal(call)) text << "Fake FG";
        else (text << OffenseCallWord(call).substr(0, 1) << '-').AppendLower(RouteWord(c.PassRoute));
    }
  }
  const bool run = c.PlayKind == 1, pass = c.PlayKind == 2;
  text.TrimRight();
  if (state.lastPlay.AudibleCalled) text << "/A";
  if (c.ShotgunOption) text << "/SG";
  if (c.PlayFakeOption && run) text << "/PA";
  if (c.RolloutOption && run) text << "/RO";
  if (c.NoDumpOffOption && pass) text << "/ND";
  if (c.NoScrambleOption && pass) text << "/NS";
  if (c.HeadOutOfBoundsOption) text << "/HO";
  if (c.StayInBoundsOption) text << "/SI";
  if (c.RunSafeOption) text << "/RS";
  if (c.MaxProtectOption && pass) text << "/MP";
  if (c.RbWideFlags[1] == 1 || c.RbWideFlags[2] == 1) text << "/RB";
  text.Cut(kCallLogWidth);
  return text;  // the buffer itself is the result, not a copy of it
}

CallLogText DefensiveCallLogText(const Game& state) {
  const Calls& c = state.calls;
  const int o = state.situation.OffenseSlot;
  const DefensivePlay call = c.DefenseCall;
  CallLogText text;
  if (call == DefensivePlay::Basic) text << "Basic";
  else if (call == DefensivePlay::Prevent) text << "Prevent";
  else if (call == DefensivePlay::GoalLine) text << "Goalline";
  else if (call == DefensivePlay::RunStuff) text << "Stuff";
  else if (call == DefensivePlay::Pass) {
    if (c.CoverageType == Coverage::Man && Named(c.DoubledReceivers[1]))
      text << "Dbl-" << ShortName(state, o, c.DoubledReceivers[1]);
    else
      text << "Pass";
  } else if (call == DefensivePlay::Run) {
    if (Named(c.KeyedPlayer)) text << "Run-" << ShortName(state, o, c.KeyedPlayer);
    else text << "Run";
  } else if (call == DefensivePlay::Double) {
    if (Named(c.TripleCoveredReceiver)) text << "Tpl-" << ShortName(state, o, c.TripleCoveredReceiver);
    else if (Named(c.DoubledReceivers[1])) text << "Dbl-" << ShortName(state, o, c.DoubledReceivers[1]);
    else text << "Basic";
  } else if (call == DefensivePlay::Key) {
    if (Named(c.KeyedPlayer)) text << "Key-" << ShortName(state, o, c.KeyedPlayer);
    else text << "Basic";
  } else {
    return text;  // empty: left as the row was started
  }
  text.TrimRight();
  if (c.BlitzerCount > 0) text << "/Bz" << c.BlitzerCount;
  if (c.LineShading != Shade::Normal) (text << "/L").AppendLower(ShadeWord(c.LineShading).substr(0, 1));
  if (c.DefenseStyle != Aggression::Normal) text << '/' << AggressionWord(c.DefenseStyle).substr(0, 1);
  text.Cut(kCallLogWidth);
  return text;  // the buffer itself is the result, not a copy of it
}

void WritePlayLogCalls(ProgramState& state) {
  PlayRoutines* r = state.GameRoutines();
  if (r == nullptr) return;
  r->StartPlayLogEntry(state);
  const int row = r->PlayLogCount(state);
  if (row < 1) return;
  r->SetPlayLogText(state, row, PlayLogColumn::OffensiveCall, OffensiveCallLogText(state).view());
  const CallLogText defence = DefensiveCallLogText(state);
  if (!defence.empty()) r->SetPlayLogText(state, row, PlayLogColumn::DefensiveCall, defence.view());
}

void CountTendencies(Game& state) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  if (!ValidSlot(s.OffenseSlot) || !ValidSlot(s.DefenseSlot)) return;
  TeamMiscRecord& off = state.teamSlots.TeamMiscs[s.OffenseSlot];
  TeamMiscRecord& def = state.teamSlots.TeamMiscs[s.DefenseSlot];
  if (s.OffenseLineupNumber >= 1 && s.OffenseLineupNumber <= 7) Count(off.OffensiveFormationUse, s.OffenseLineupNumber);
  if (c.LineShading != Shade::Normal) Count(def.DefensiveStyleUse, 1);
  if (c.DefenseStyle == Aggression::Aggressive) Count(def.DefensiveStyleUse, 2);
  if (c.DefenseStyle == Aggression::Conservative) Count(def.DefensiveStyleUse, 3);

  const int downClass = s.Down <= 1 ? 1 : s.Down == 2 ? 2 : 3;
  // Distance bands: 1 yard or less, 2-4, 5-8, 9-13, more.
  constexpr std::array<std::int8_t, 14> kBands = {1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4};
  const int togo = s.YardsToGo;
  const int band = togo <= 1 ? 1 : togo > 13 ? 5 : kBands[togo];
  const OffenseCall& call = c.PlayCall;
  if (c.PlayKind == 1) {
    Count(off.RunPlays);
    const int type = call == OffenseCall::Dive ? 1 : call == OffenseCall::Draw ? 2 : call == OffenseCall::Trap ? 3 : call == OffenseCall::OffTackle ? 4
                   : call == OffenseCall::Sweep ? 5 : call == OffenseCall::Pitch ? 6 : 7;
    Count(off.RunsByType, type);
    if (IsSidedRun(call)) {
      if (c.RunSide == FieldSide::Left) Count(off.RunsBySide, 1);
      if (c.RunSide == FieldSide::Right) Count(off.RunsBySide, 2);
    }
    Add(off.RunCallsBySituation(downClass, band, StatKind::Season));
    Add(off.RunCallsBySituation(downClass, band, StatKind::Game));
  } else if (c.PlayKind == 2) {
    Count(off.PassPlays);
    const int depth = call == OffenseCall::Screen ? 1 : call == OffenseCall::Short ? 2 : call == OffenseCall::Medium ? 3 : call == OffenseCall::Long ? 4
                    : call == OffenseCall::Bomb ? 5 : 6;
    Count(off.PassesByDepth, depth);
    const Route& route = c.PassRoute;
    const int routeClass = route == Route::Cross || route == Route::Post ? 1 : route == Route::Out || route == Route::Flat ? 2
                         : route == Route::Slant ? 3 : route == Route::Hitch ? 4 : route == Route::Straight || route == Route::Fly ? 5 : 6;
    Count(off.PassesByRoute, routeClass);
    Add(off.PassCallsBySituation(downClass, band, StatKind::Season));
    Add(off.PassCallsBySituation(downClass, band, StatKind::Game));
  }

  if (s.DefenseLineupNumber >= 1 && s.DefenseLineupNumber <= 7) Count(def.DefensiveFormationUse, s.DefenseLineupNumber);
  const DefensivePlay dcall = c.DefenseCall;
  if (dcall == DefensivePlay::Run || dcall == DefensivePlay::RunStuff) Count(def.RunDefenseCalls);
  else if (dcall == DefensivePlay::Pass) Count(def.PassDefenseCalls);
  else if (dcall == DefensivePlay::Prevent) Count(def.PreventDefenseCalls);
  else if (dcall == DefensivePlay::GoalLine) Count(def.GoalLineDefenseCalls);
  else Count(def.BasicDefenseCalls);
  if (c.CoverageType == Coverage::Man) Count(def.ManCoverage);
  if (c.CoverageType == Coverage::Zone) Count(def.ZoneCoverage);
  switch (c.CoverageDepth) {
    case CoverDepth::Tight: Count(def.TightCoverage); break;
    case CoverDepth::Short: Count(def.ShortCoverage); break;
    case CoverDepth::Normal: Count(def.NormalCoverage); break;
    case CoverDepth::Deep: Count(def.DeepCoverage); break;
    case CoverDepth::VeryDeep: Count(def.VeryDeepCoverage); break;
  }
  if (c.BlitzerCount > 0) {
    if (dcall == DefensivePlay::Pass) Count(def.PassBlitzes);
    else if (dcall == DefensivePlay::Run) Count(def.RunBlitzes);
    else Count(def.BasicBlitzes);
  }
}

// Every play records its calls: the log's and the tendencies' steps and the texts they put
// together are taken into this one routine rather than called and handed back one by one.
[[gnu::flatten]] void RecordPlayCalls(ProgramState& state) {
  WriteCallLines(state);
  WritePlayLogCalls(state);
  CountTendencies(state);
}

void AppendPlayLogMark(ProgramState& state, PlayLogColumn column, std::string_view mark) {
  PlayRoutines* r = state.GameRoutines();
  if (r == nullptr) return;
  const int row = r->PlayLogCount(state);
  if (row < 1) return;
  const std::size_t width = column == PlayLogColumn::ResultText ? PlayLogLine::kResultTextWidth : kCallLogWidth;
  // Put together in a buffer wider than any column: the mark goes after the trimmed text
  // and the whole is cut only at the end.
  CallLogText text(r->PlayLogText(state, row, column));
  r->SetPlayLogText(state, row, column, (text.TrimRight() << mark).Cut(width).view());
}

ResultLogText PenaltyLogText(const Game& state, bool preSnap) {
  const LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  int fouler = 0;
  if (preSnap) {
    if (p.PenaltyKind == FoulKind::OffensePreSnap) fouler = s.OffenseSlot;
    else if (p.PenaltyKind == FoulKind::DefensePreSnap) fouler = s.DefenseSlot;
  } else {
    if (p.PenaltyYards == 0) return ResultLogText("Pen/Offset");
    fouler = p.PenaltyYards < 0 ? s.OffenseSlot : s.DefenseSlot;
  }
  ResultLogText text;
  if (ValidSlot(fouler)) text << TrimmedRight(state.teamSlots.SlotTeams[fouler].Abbreviation);
  text << " Pen" << std::abs(p.PenaltyYards) << '(' << p.PenaltyOffenderName << ')';
  return text;
}

void LogPreSnapPenalty(ProgramState& state) {
  PlayRoutines* r = state.GameRoutines();
  if (r == nullptr || state.calls.PlayCall == OffenseCall::Delay) return;
  const int row = r->PlayLogCount(state);
  if (row >= 1) r->SetPlayLogText(state, row, PlayLogColumn::ResultText, PenaltyLogText(state, true).view());
}

void LogPostPlayMarks(ProgramState& state) {
  PlayRoutines* r = state.GameRoutines();
  if (r == nullptr) return;
  const int row = r->PlayLogCount(state);
  if (row < 1) return;
  const LastPlay& p = state.lastPlay;
  if (p.FlagOnPlay && (!p.PenaltyAddedToPlay || p.PlayYards < 1))
    r->SetPlayLogText(state, row, PlayLogColumn::ResultText, PenaltyLogText(state, false).view());
  if (p.OutOfBounds) AppendPlayLogMark(state, PlayLogColumn::ResultText, "/ob");
}

}  // namespace tolvane

#include "core/results/box_file.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/record_in_place.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/play_log.hpp"

namespace tolvane {

namespace {

// A run of equal records in the file: record `first` at record length `length`, `count` of them.
struct Region {
  long first;
  std::size_t length;
  int count;
  constexpr std::size_t Offset(int i) const { return static_cast<std::size_t>(first - 1 + i - 1) * length; }
};

struct Layout {
  std::size_t bytes;
  Region header;      // game header, team headers of slot 1 and 2, situation
  Region scoring;     // scoring-summary lines
  Region boxText;     // the printed box score
  Region finePrint;   // the printed play log
  Region teamMiscs;   // slot 1, slot 2
  Region statLines;   // slot 1 players 1..75, then slot 2
  Region splits;      // player split lines
};

constexpr Layout kCurrentLayout{kBoxFileBytes, {1, 100, 4},    {5, 100, 30},   {35, 100, 126},
                                {161, 100, 260}, {43, 1000, 2}, {441, 100, 150}, {237, 250, 60}};
// In the older layout the team-extras records overlie fine-print lines 191..215, and the
// first split slot's blank fill overlies the end of slot 2's game lines.
constexpr Layout kOlderLayout{kOldBoxFileBytes, {1, 100, 4},    {6, 80, 30},    {36, 80, 125},
                              {161, 80, 220},   {29, 1000, 2}, {301, 100, 150}, {181, 250, 60}};

const Layout& LayoutOf(BoxLayout layout) { return layout == BoxLayout::Current ? kCurrentLayout : kOlderLayout; }

constexpr int kScoringLines = 30;
constexpr int kPlayLogRowsKept = 255;
constexpr int kFinePrintMarkerLine = 220;
constexpr int kPeriodsKept = 5;
constexpr int kInjuryTextWidth = 40;
constexpr int kMaxPlatoon = 7;
constexpr int kChampionshipGame = 15;
constexpr const char* kEndBox = "ENDBOX";
constexpr const char* kEndFinePrint = "ENDFINEPRINT";

// Written field by field with each field's place fixed when compiling: a box file holds
// 150 game lines and up to 59 split lines, written at every end of game.
template <class R>
void Put(std::span<Byte> file, const Region& region, int i, const R& record) {
  WriteInPlace(record, file.subspan(region.Offset(i), RecordSize<R>));
}

template <class R>
R Get(std::span<const Byte> file, const Region& region, int i) {
  const std::size_t at = region.Offset(i);
  if (at >= file.size()) return DecodeRecord<R>({});
  return DecodeRecord<R>(file.subspan(at, std::min(RecordSize<R>, file.size() - at)));
}

// A text line of either layout is one blank-padded text as wide as its record, so it is
// written straight from the text: some 400 lines a game, each of which would otherwise
// be copied into a line record first.
static_assert(std::tuple_size_v<decltype(RecordLayout<BoxTextLine>::fields)> == 1 &&
              std::get<0>(RecordLayout<BoxTextLine>::fields).width == RecordSize<BoxTextLine>);
static_assert(std::tuple_size_v<decltype(RecordLayout<OldBoxTextLine>::fields)> == 1 &&
              std::get<0>(RecordLayout<OldBoxTextLine>::fields).width == RecordSize<OldBoxTextLine>);

// The lines the writer puts are those of the current layout, all 100 characters wide.
constexpr std::size_t kTextLineBytes = 100;
static_assert(kCurrentLayout.scoring.length == kTextLineBytes && kCurrentLayout.boxText.length == kTextLineBytes &&
              kCurrentLayout.finePrint.length == kTextLineBytes);

// A text line put in place: the line blanked whole, in stores of a size known when
// compiling, and the text's characters laid over it in pieces of 16 (the last one ending
// where the text ends, over the one before), or for a short text in two pieces from its two
// ends. Some 150 lines a game, each of which would otherwise take a call to copy and one
// to fill the rest, each measuring its length again.
void PutLine(std::span<Byte> file, const Region& region, int i, std::string_view text) {
  assert(region.length == kTextLineBytes);
  Byte* line = file.subspan(region.Offset(i), kTextLineBytes).data();
  const std::size_t n = std::min(text.size(), kTextLineBytes);
  const char* in = text.data();
  std::memset(line, ' ', kTextLineBytes);
  auto ends = [&]<std::size_t Size>() {
    char head[Size], tail[Size];
    std::memcpy(head, in, Size);
    std::memcpy(tail, in + n - Size, Size);
    std::memcpy(line, head, Size);
    std::memcpy(line + n - Size, tail, Size);
  };
  if (n >= 16) {
    std::size_t at = 0;
    for (; at + 16 <= n; at += 16) std::memcpy(line + at, in + at, 16);
    if (at < n) std::memcpy(line + n - 16, in + n - 16, 16);
  } else if (n >= 8) {
    ends.template operator()<8>();
  } else if (n >= 4) {
    ends.template operator()<4>();
  } else {
    for (std::size_t k = 0; k < n; ++k) line[k] = static_cast<Byte>(in[k]);
  }
}

std::string GetLine(std::span<const Byte> file, const Region& region, int i) {
  return region.length == RecordSize<BoxTextLine> ? Get<BoxTextLine>(file, region, i).Text
                                                  : Get<OldBoxTextLine>(file, region, i).Text;
}

// A value stored in a field too narrow for it stops at the field's limit.
template <class T>
T Fit(long long value) {
  return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

std::string YesNo(bool b) { return b ? "Y" : "N"; }

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Ten counts each held to a byte, as Fit<Byte> holds them. On x86-64 one saturating pack
// holds eight at a time: the counts of two overlapping halves, written over one another
// where they meet. The split table packs them for all 150 players at every end of game.
void HeldToBytes(const Arr<Integer, 1, 10>& counts, Arr<Byte, 1, 10>& out) {
#if defined(__SSE2__)
  static_assert(sizeof counts.items == 20 && sizeof out.items == 10);
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts.items.data()));
  const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts.items.data() + 2));
  const __m128i held = _mm_packus_epi16(first, last);  // counts 1..8, then 3..10
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out.items.data()), held);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out.items.data() + 2), _mm_unpackhi_epi64(held, held));
#else
  for (std::size_t i = 0; i < counts.items.size(); ++i) out.items[i] = Fit<Byte>(counts.items[i]);
#endif
}

bool IsPlayerLine(const CombinedSplitsRecord& r) {
  return r.PlayerIndex >= 1 && r.PlayerIndex <= kMaxPlayers && r.TeamSlot >= 1 && r.TeamSlot <= kSlots;
}

// The whole record from the player's two split records: their arrays as they stand, the
// completions held to a byte, the slot, index and spare text cleared. Copied array by array,
// for all 150 players at every end of game.
void PackSplits(const PassSplitsRecord& pass, const RushReceiveSplitsRecord& run, CombinedSplitsRecord& out) {
  static_assert(std::tuple_size_v<decltype(RecordLayout<CombinedSplitsRecord>::fields)> == 17,
                "every field of the record is set here");
  out.TeamSlot = 0;
  out.PlayerIndex = 0;
  out.PassAttempts = pass.Attempts;
  HeldToBytes(pass.Completions, out.PassCompletions);
  out.PassYards = pass.Yards;
  out.PassTouchdowns = pass.Touchdowns;
  out.PassInterceptions = pass.Interceptions;
  out.PassSacks = pass.Sacks;
  out.Targets = run.Targets;
  out.Receptions = run.Receptions;
  out.ReceivingYards = run.ReceivingYards;
  out.ReceivingTouchdowns = run.ReceivingTouchdowns;
  out.RushAttempts = run.RushAttempts;
  out.RushYards = run.RushYards;
  out.RushTouchdowns = run.RushTouchdowns;
  out.RushGains = run.RushGains;
  out.SpareText.clear();
}

void UnpackSplits(const CombinedSplitsRecord& in, PassSplitsRecord& pass, RushReceiveSplitsRecord& run) {
  pass = PassSplitsRecord{};
  run = RushReceiveSplitsRecord{};
  for (int j = 1; j <= 10; ++j) {
    pass.Attempts[j] = in.PassAttempts[j];
    pass.Completions[j] = in.PassCompletions[j];
    pass.Yards[j] = in.PassYards[j];
    pass.Touchdowns[j] = in.PassTouchdowns[j];
    pass.Interceptions[j] = in.PassInterceptions[j];
    pass.Sacks[j] = in.PassSacks[j];
    run.Targets[j] = in.Targets[j];
    run.Receptions[j] = in.Receptions[j];
    run.ReceivingYards[j] = in.ReceivingYards[j];
    run.ReceivingTouchdowns[j] = in.ReceivingTouchdowns[j];
    run.RushAttempts[j] = in.RushAttempts[j];
    run.RushYards[j] = in.RushYards[j];
    run.RushTouchdowns[j] = in.RushTouchdowns[j];
    run.RushGains[j] = in.RushGains[j];
  }
}

BoxTeamRecord TeamHeader(Game& state, int slot) {
  SlotState& t = state.teamSlots;
  Situation& sit = state.situation;
  GameStats& g = state.stats;
  // Counts a byte cannot hold below zero are set right in the game itself.
  if (t.SeasonGames[slot] < 0) t.SeasonGames[slot] = 0;
  if (sit.TimeoutsLeft[slot] < 0) sit.TimeoutsLeft[slot] = 0;
  if (state.flow.StartingTimeouts[slot] < 0) state.flow.StartingTimeouts[slot] = 0;
  if (g.PenaltyYardsBySlot[slot] > 255) g.PenaltyYardsBySlot[slot] = 255;
  if (sit.ChallengesLeft[slot] < 0) sit.ChallengesLeft[slot] = 0;

  BoxTeamRecord r;
  r.SeasonGames = Fit<Byte>(t.SeasonGames[slot]);
  r.TimeoutsLeft = Fit<Byte>(sit.TimeoutsLeft[slot]);
  r.KickoffTimeouts = Fit<Byte>(state.flow.StartingTimeouts[slot]);
  r.TeamNumber = Fit<Byte>(t.SlotTeamNumbers[slot]);
  r.PlayerCount = t.PlayerCounts[slot];
  r.CoachType = sit.CoachTypes[slot];
  r.Fumbles = Fit<Byte>(g.FumblesBySlot[slot]);
  r.RushAttempts = Fit<Byte>(g.RushAttemptsBySlot[slot]);
  r.RushYards = Fit<Integer>(g.RushYardsBySlot[slot]);
  r.RushTouchdowns = Fit<Byte>(g.RushingTouchdownsBySlot[slot]);
  r.PassAttempts = Fit<Byte>(g.PassAttemptsBySlot[slot]);
  r.PassCompletions = Fit<Byte>(g.PassCompletionsBySlot[slot]);
  r.PassYards = Fit<Integer>(g.PassYardsBySlot[slot]);
  r.TimesSacked = Fit<Byte>(g.TimesSackedBySlot[slot]);
  r.InterceptionsThrown = Fit<Byte>(g.InterceptionsThrownBySlot[slot]);
  r.PassTouchdowns = Fit<Byte>(g.TouchdownPassesBySlot[slot]);
  r.Safeties = Fit<Byte>(g.SafetiesBySlot[slot]);
  r.ThirdDownConversions = Fit<Byte>(g.ThirdDownConversionsBySlot[slot]);
  r.ThirdDownAttempts = Fit<Byte>(g.ThirdDownAttemptsBySlot[slot]);
  r.NetOffense = Fit<Integer>(g.NetOffenseBySlot[slot]);
  r.Penalties = Fit<Byte>(g.PenaltiesBySlot[slot]);
  r.PenaltyYards = Fit<Byte>(g.PenaltyYardsBySlot[slot]);
  r.SackYardsLost = Fit<Byte>(g.SackYardsLostBySlot[slot]);
  r.Turnovers = Fit<Byte>(g.TurnoversBySlot[slot]);
  r.FirstDowns = Fit<Byte>(g.FirstDownsBySlot[slot]);
  r.Points = Fit<Byte>(sit.ScoreBySlot[slot]);
  r.Punts = Fit<Byte>(g.PuntsBySlot[slot]);
  r.PuntYards = Fit<Integer>(g.PuntYardsBySlot[slot]);
  r.PuntReturns = Fit<Byte>(g.PuntReturnsBySlot[slot]);
  r.PuntReturnYards = Fit<Integer>(g.PuntReturnYardsBySlot[slot]);
  r.KickReturns = Fit<Byte>(g.KickReturnsBySlot[slot]);
  r.KickReturnYards = Fit<Integer>(g.KickReturnYardsBySlot[slot]);
  r.ExtraPointAttempts = Fit<Byte>(g.ExtraPointAttemptsBySlot[slot]);
  r.ExtraPointsMade = Fit<Byte>(g.ExtraPointsMadeBySlot[slot]);
  r.FieldGoalAttempts = Fit<Byte>(g.FieldGoalAttemptsBySlot[slot]);
  r.FieldGoalsMade = Fit<Byte>(g.FieldGoalsMadeBySlot[slot]);
  for (int p = 1; p <= kPeriodsKept; ++p) r.PointsByPeriod[p] = Fit<Byte>(sit.ScoreByQuarter(slot, p));
  r.PossessionSeconds = Fit<Long>(RoundHalfEven(t.TeamMiscs[slot].PossessionSeconds[StatKind::Game]));
  r.FourthDownConversions = Fit<Byte>(g.FourthDownConversionsBySlot[slot]);
  r.FourthDownAttempts = Fit<Byte>(g.FourthDownAttemptsBySlot[slot]);
  r.ChallengesLeft = Fit<Byte>(sit.ChallengesLeft[slot]);
  // The injury list is kept in two halves of 40 characters, the rest is lost; each half is
  // cut from the list where it stands and padded, in one text of its own.
  const std::string_view list = g.InjuryList;
  const std::size_t from = static_cast<std::size_t>(slot - 1) * kInjuryTextWidth;
  r.InjuryText.assign(from < list.size() ? list.substr(from, kInjuryTextWidth) : std::string_view());
  r.InjuryText.resize(kInjuryTextWidth, ' ');
  return r;
}

// The file's records, read and checked before anything of the game state is replaced.
struct ParsedBox {
  BoxGameRecord game;
  PerSlot<BoxTeamRecord> teams;
  BoxStateRecord situation;
  Arr<std::string, 1, kScoringLines> scoring;
  std::vector<PlayLogLine> rows;
  PerSlot<TeamMiscRecord> miscs;
  PerSlotPlayer<StatLineRecord> lines;
  std::vector<CombinedSplitsRecord> splits;  // the player lines, in file order
};

// What is wrong with the file's counts and indexes; empty when nothing is.
std::string CheckHeader(const ParsedBox& b, const Layout& layout) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const BoxTeamRecord& team = b.teams[slot];
    if (team.PlayerCount > kMaxPlayers)
      return "slot " + std::to_string(slot) + " has " + std::to_string(team.PlayerCount) + " players";
    if (team.TeamNumber < 1 || team.TeamNumber > kMaxTeams)
      return "slot " + std::to_string(slot) + " holds team number " + std::to_string(team.TeamNumber);
  }
  const BoxStateRecord& s = b.situation;
  if (s.ScoringLines > kScoringLines) return std::to_string(s.ScoringLines) + " scoring lines";
  if (s.PlayLogLines > layout.finePrint.count) return std::to_string(s.PlayLogLines) + " play-log rows";
  if (s.OffensePlatoon < 1 || s.OffensePlatoon > kMaxPlatoon)
    return "offensive platoon " + std::to_string(s.OffensePlatoon);
  if (s.DefensePlatoon < 1 || s.DefensePlatoon > kMaxPlatoon)
    return "defensive platoon " + std::to_string(s.DefensePlatoon);
  if (s.TossOffenseSlot > kSlots || s.TossDefenseSlot > kSlots) return "opening kickoff slots out of range";
  if (s.PlayoffGameNumber > kChampionshipGame) return "playoff game " + std::to_string(s.PlayoffGameNumber);
  const BoxGameRecord& g = b.game;
  if (g.OffenseSlot < 1 || g.OffenseSlot > kSlots || g.DefenseSlot < 1 || g.DefenseSlot > kSlots ||
      g.WindTeam > kSlots) {
    return "team slots of the header out of range";
  }
  return {};
}

std::unique_ptr<ParsedBox> Parse(std::span<const Byte> file, BoxLayout which) {
  const Layout& layout = LayoutOf(which);
  auto b = std::make_unique<ParsedBox>();
  b->game = Get<BoxGameRecord>(file, layout.header, 1);
  b->teams[1] = Get<BoxTeamRecord>(file, layout.header, 2);
  b->teams[2] = Get<BoxTeamRecord>(file, layout.header, 3);
  b->situation = Get<BoxStateRecord>(file, layout.header, 4);
  if (!CheckHeader(*b, layout).empty()) return b;

  for (int i = 1; i <= kScoringLines; ++i) b->scoring[i] = GetLine(file, layout.scoring, i);
  // Play-log row r is fine-print line r, its fields in their columns; an older line
  // carries only the first 80 characters.
  for (int r = 1; r <= b->situation.PlayLogLines; ++r) {
    const std::span<const Byte> line = file.subspan(layout.finePrint.Offset(r), layout.finePrint.length);
    b->rows.push_back(DecodeRecord<PlayLogLine>(line));
  }
  for (int slot = 1; slot <= kSlots; ++slot) b->miscs[slot] = Get<TeamMiscRecord>(file, layout.teamMiscs, slot);
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p)
      b->lines(slot, p) = Get<StatLineRecord>(file, layout.statLines, (slot - 1) * kMaxPlayers + p);
  }
  for (int i = 1; i <= layout.splits.count; ++i) {
    const CombinedSplitsRecord r = Get<CombinedSplitsRecord>(file, layout.splits, i);
    if (IsPlayerLine(r)) {
      b->splits.push_back(r);
    } else if (which == BoxLayout::Older) {
      break;  // the older writer kept its lines together: the first gap ends them
    }
  }
  return b;
}

void ApplyParsedBox(Game& state, const ParsedBox& b) {
  SlotState& t = state.teamSlots;
  GameStats& g = state.stats;

  state.box.BoxGameHeader = b.game;
  state.box.BoxTeamHeaders = b.teams;
  state.box.BoxGameState = b.situation;
  ReadBoxHeader(state);

  g.ScoringSummaryLines.resize(kScoringLines);
  for (int i = 1; i <= kScoringLines; ++i) g.ScoringSummaryLines[i] = b.scoring[i];

  g.PlayLog.clear();
  for (const PlayLogLine& row : b.rows) g.PlayLog.push_back(row);

  for (int slot = 1; slot <= kSlots; ++slot) t.TeamMiscs[slot] = b.miscs[slot];
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      t.OutOfGameFlags(slot, p) = t.TeamMiscs[slot].PlayerInjuredInGame[p];
      t.Players(slot, p).InjuryGames = t.TeamMiscs[slot].PlayerInjuryWeeks[p];
      t.PlayerStats(StatKind::Game, slot, p) = b.lines(slot, p);
    }
  }

  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) t.PlayerGameLogTable(StatKind::Game, slot, p) = CombinedSplitsRecord{};
  }
  for (const CombinedSplitsRecord& r : b.splits) t.PlayerGameLogTable(StatKind::Game, r.TeamSlot, r.PlayerIndex) = r;
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      UnpackSplits(t.PlayerGameLogTable(StatKind::Game, slot, p), t.PassSplits(StatKind::Game, slot, p),
                   t.RushReceiveSplits(StatKind::Game, slot, p));
    }
  }
}

std::string CorruptMessage(std::string_view fileName) {
  return "The game file " + std::string(fileName) + " is corrupt!";
}

BoxLoadResult LoadFile(Game& game, const std::filesystem::path& file, BoxLayout layout) {
  const std::string name = file.filename().string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    return {false, "The game file " + name + " does not exist!", file.string()};
  }
  Bytes bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const FileError& e) {
    return {false, "Unable to read the game file " + name + "!", e.what()};
  }
  return LoadBoxBytes(game, bytes, layout, name);
}

}  // namespace

BoxLayout BoxLayoutOfLength(std::size_t bytes) { return bytes < 70000 ? BoxLayout::Older : BoxLayout::Current; }

std::string BoxFileName(int gameNumber) { return "BOX" + std::to_string(gameNumber) + ".BOX"; }

void WriteBoxHeader(Game& state, std::span<Byte> file) {
  SlotState& t = state.teamSlots;
  Situation& sit = state.situation;
  GameStats& g = state.stats;
  const GameSwitches& sw = state.switches;
  const GameWeather& w = state.weather;

  BoxStateRecord s;
  s.GameKind = GameKindLetter(sw.GameType);
  s.CoachTypes[1] = sit.CoachTypes[1];
  s.CoachTypes[2] = sit.CoachTypes[2];
  s.Down = Fit<Byte>(sit.Down);
  s.YardsToGo = Fit<Byte>(sit.YardsToGo);
  s.TwoMinuteWarningHalf1 = YesNo(state.flow.TwoMinuteWarningsGiven[2]);
  s.TwoMinuteWarningHalf2 = YesNo(state.flow.TwoMinuteWarningsGiven[4]);
  s.ScoringLines = Fit<Byte>(std::min(g.ScoringLineCount, kScoringLines));  // the lines the file keeps
  s.GameUnderWay = YesNo(sw.GameStarted);
  s.OffensePlatoon = Fit<Byte>(sit.OffenseLineupNumber);
  s.DefensePlatoon = Fit<Byte>(sit.DefenseLineupNumber);
  if (sit.YardsToGoal < 0) sit.YardsToGoal = 0;
  s.BallSpot = Fit<Byte>(sit.YardsToGoal);
  s.ScheduledGame = YesNo(sw.ScheduleGame);
  s.Quarter = Fit<Byte>(sit.Quarter);
  s.SecondsLeft = Fit<Integer>(sit.QuarterClock);
  s.FieldFactor = w.FieldConditionFactor;
  s.WindStrength = Fit<Byte>(w.WindSpeed);
  s.TossOffenseSlot = Fit<Byte>(std::max(state.flow.OpeningKickerSlot, 0));
  s.TossDefenseSlot = Fit<Byte>(std::max(state.flow.OpeningReceiverSlot, 0));
  s.PlayByPlaySpeed = state.flow.GamePbpSpeed;
  s.Temperature = Fit<Integer>(w.Temperature);
  s.WindText.text = w.WindText;
  s.WeatherText = w.WeatherText;
  s.PlayerOfGame.text = g.PlayerOfGameName;
  s.SnowLevel = Fit<Byte>(w.SnowLevel);
  s.RainLevel = Fit<Byte>(w.RainLevel);
  s.Week = g.GameResult.Week;
  if (g.PlayLogCount > kPlayLogRowsKept) g.PlayLogCount = kPlayLogRowsKept;
  s.PlayLogLines = Fit<Byte>(g.PlayLogCount);
  s.ScheduleGame = Fit<Integer>(state.switches.ScheduleGameIndex);
  s.NetworkGame = YesNo(sw.HostSlot > 0 || sw.InternetGamePlayed || sw.InternetHost);
  s.PlayoffGame = YesNo(sw.PlayoffGame);
  s.PlayoffGameNumber = Fit<Byte>(sw.PlayoffGameNumber);

  PerSlot<BoxTeamRecord> teams;
  teams[1] = TeamHeader(state, 1);
  teams[2] = TeamHeader(state, 2);

  BoxGameRecord h;
  // "ABC 21 XYZ 14", put together in the header's own text: a text for every piece and
  // every join would otherwise be made and copied again.
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slot > 1) h.ScoreLine += ' ';
    h.ScoreLine += UpperCase(TrimmedRight(t.SlotTeams[slot].Abbreviation));
    char digits[16];
    const std::to_chars_result score = std::to_chars(digits, digits + sizeof digits, sit.ScoreBySlot[slot]);
    h.ScoreLine += ' ';
    h.ScoreLine.append(digits, score.ptr);
  }
  h.CallPhase = PlayPhaseWord(sit.PlayCallMode);
  h.ScheduledGame = YesNo(sw.ScheduleGame);
  h.AutoplayGame = Fit<Integer>(sw.ScheduleIndex);
  h.ScheduleGame = Fit<Integer>(state.switches.ScheduleGameIndex);
  h.GameKind = GameKindLetter(sw.GameType);
  h.OffensiveCall = OffenseCallWord(state.calls.PlayCall);
  h.DefensiveCall = DefensivePlayWord(state.calls.DefenseCall);
  h.OffenseSlot = Fit<Byte>(sit.OffenseSlot);
  h.DefenseSlot = Fit<Byte>(sit.DefenseSlot);
  h.WindTeam = Fit<Byte>(state.flow.CoinTossWinnerSlot);
  h.ParkNumber = 0;
  h.WindText = w.WindText;
  h.WeatherText = w.WeatherText;
  h.Temperature = Fit<Integer>(w.Temperature);
  h.WindStrength = w.WindSpeed;
  h.FieldFactor = w.FieldConditionFactor;
  h.NetworkGame = YesNo(sw.InternetGamePlayed || sw.InternetHost);

  const Region& header = kCurrentLayout.header;
  Put(file, header, 1, h);
  Put(file, header, 2, teams[1]);
  Put(file, header, 3, teams[2]);
  Put(file, header, 4, s);
  state.box.BoxGameHeader = std::move(h);
  state.box.BoxTeamHeaders = std::move(teams);
  state.box.BoxGameState = std::move(s);
}

namespace {

// The file's bytes and what of the play log the fine print printed, which the hand-off
// file keeps.
struct BuiltBox {
  Bytes bytes;
  PrintedPlayLog finePrint;
};

// The file laid down front to back. A fresh file is zeros up to the split lines, which end
// it and start out blank; each place is given those bytes only when the file first reaches
// past it, and what a region writes there is written over them, so the file ends as one
// filled whole and written over would, without filling the 74,000 bytes first.
//
// The file grows a piece of 1,920 bytes at a time rather than a line at a time: some 430
// growths of a game, each a call to grow the vector and one to fill, become 39. A fill below 2 KB
// goes by vector stores, a few instructions for each 128 bytes; a longer one by a string
// store that repeats once for every byte.
class FreshFile {
 public:
  explicit FreshFile(Bytes& bytes) : bytes_(bytes) { bytes_.reserve(kCurrentLayout.bytes); }

  // The whole file, reaching at least to the end of record i of the region.
  std::span<Byte> Through(const Region& region, int i) {
    Reach(region.Offset(i) + region.length);
    return bytes_;
  }
  // Fills the file out to its full length.
  void Finish() { Reach(kCurrentLayout.bytes); }

 private:
  static constexpr std::size_t kBlankFrom = kCurrentLayout.splits.Offset(1);
  static_assert(kCurrentLayout.splits.Offset(1) + kCurrentLayout.splits.length * kCurrentLayout.splits.count ==
                kCurrentLayout.bytes);
  static constexpr std::size_t kPiece = 1920;  // fifteen times the 128 bytes of a step of the fill
  static_assert(kPiece < 2048);

  // Whole pieces up to `end`; a piece stops where the blanks begin.
  void Reach(std::size_t end) {
    while (bytes_.size() < end) {
      const std::size_t size = bytes_.size();
      std::size_t to = std::min(size / kPiece * kPiece + kPiece, kCurrentLayout.bytes);
      if (size < kBlankFrom) to = std::min(to, kBlankFrom);
      bytes_.resize(to, size < kBlankFrom ? Byte{0} : Byte{' '});
    }
  }

  Bytes& bytes_;
};

// The printed box score's lines, each written to its line of the region as it is finished;
// a box score too long for the region gives up its last lines so that the end mark is
// always kept.
class BoxTextLines final : public LineSink {
 public:
  BoxTextLines(FreshFile& file, const Region& region) : file_(file), region_(region) {}
  void TakeLine(std::string_view text) override {
    if (written_ + 1 >= region_.count) return;
    ++written_;
    PutLine(file_.Through(region_, written_), region_, written_, text);
  }
  int Written() const { return written_; }

 private:
  FreshFile& file_;
  const Region& region_;
  int written_ = 0;
};

BuiltBox Build(const League& league, Game& state, std::string_view dateText) {
  SlotState& t = state.teamSlots;
  GameStats& g = state.stats;
  const Layout& layout = kCurrentLayout;
  BuiltBox built;
  FreshFile file(built.bytes);
  // 1. The players' game splits, packed into set 3 of the split table.
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      CombinedSplitsRecord& entry = t.PlayerGameLogTable(StatKind::Game, slot, p);
      PackSplits(t.PassSplits(StatKind::Game, slot, p), t.RushReceiveSplits(StatKind::Game, slot, p), entry);
    }
  }

  // 3. The header, with the net offense the box score below prints.
  for (int slot = 1; slot <= kSlots; ++slot)
    g.NetOffenseBySlot[slot] = g.RushYardsBySlot[slot] + g.PassYardsBySlot[slot] - g.SackYardsLostBySlot[slot];
  WriteBoxHeader(state, file.Through(layout.header, layout.header.count));

  // 4. The scoring summary, blank lines where there is none.
  for (int i = 1; i <= layout.scoring.count; ++i) {
    PutLine(file.Through(layout.scoring, i), layout.scoring, i,
            i <= g.ScoringSummaryLines.size() ? g.ScoringSummaryLines[i] : std::string());
  }

  // 5-6. The printed box score, each line put in place as it is printed, and its end mark.
  BoxTextLines boxText(file, layout.boxText);
  PrintedText printed(boxText);
  PrintBoxScore(state, printed, league.setup.BoxStyle, dateText);
  printed.EndOpenLine();
  const int mark = boxText.Written() + 1;
  PutLine(file.Through(layout.boxText, mark), layout.boxText, mark, kEndBox);

  // 7. The fine print, then "GAME" and "ENDFINEPRINT"; line 220 carries the end mark too
  // when the log is shorter. The log's rows are as wide as the region's lines and are
  // written straight into them.
  static_assert(kPlayLogRowWidth == kCurrentLayout.finePrint.length);
  built.finePrint = ReadyPlayByPlay(state);
  const PrintedPlayLog& fine = built.finePrint;
  // The file is reached to the last row at once and the rows written one after another,
  // from the log's rows in place: readying the log reached every row it prints.
  const int printedRows = std::min(fine.rows, layout.finePrint.count);
  if (printedRows > 0) {
    assert(static_cast<std::size_t>(printedRows) <= g.PlayLog.raw().size());
    Byte* out = file.Through(layout.finePrint, printedRows).data() + layout.finePrint.Offset(1);
    const PlayLogLine* row = g.PlayLog.raw().data();
    for (int r = 1; r <= printedRows; ++r, ++row, out += kPlayLogRowWidth)
      WritePlayLogRow(*row, reinterpret_cast<char*>(out));
  }
  std::string_view after[3];
  int afterCount = 0;
  if (fine.gameLine) after[afterCount++] = "Game";
  after[afterCount++] = "GAME";
  after[afterCount++] = kEndFinePrint;
  const int lines = std::min(fine.rows + afterCount, layout.finePrint.count);
  for (int i = fine.rows + 1; i <= lines; ++i)
    PutLine(file.Through(layout.finePrint, i), layout.finePrint, i, after[i - fine.rows - 1]);
  if (lines < kFinePrintMarkerLine)
    PutLine(file.Through(layout.finePrint, kFinePrintMarkerLine), layout.finePrint, kFinePrintMarkerLine,
            kEndFinePrint);

  // 8-9. The team-extras records carry who left the game and each player's injury games.
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      t.TeamMiscs[slot].PlayerInjuredInGame[p] = Fit<Byte>(t.OutOfGameFlags(slot, p));
      t.TeamMiscs[slot].PlayerInjuryWeeks[p] = t.Players(slot, p).InjuryGames;
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    Put(file.Through(layout.teamMiscs, slot), layout.teamMiscs, slot,
        state.box.ImportingGames ? state.box.ImportedGameTeamStats[slot] : t.TeamMiscs[slot]);
  }

  // 10. Every player's game line, whether he played or not. The fresh file holds zeros
  // there already, which is all an empty line writes: the empty places of the rosters and
  // the players who never took the field (some half of the 150) are only looked at, in one
  // comparison of the record's memory; a line that differs only in its padding is written.
  // The file is reached to the last game line at once, not line by line.
  static_assert(kCurrentLayout.statLines.count == kSlots * kMaxPlayers);
  static const StatLineRecord kEmptyLine{};
  const std::span<Byte> lineBytes = file.Through(layout.statLines, kSlots * kMaxPlayers);
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const int line = (slot - 1) * kMaxPlayers + p;
      const StatLineRecord& record = t.PlayerStats(StatKind::Game, slot, p);
      if (std::memcmp(&record, &kEmptyLine, sizeof record) == 0) continue;
      Put(lineBytes, layout.statLines, line, record);
    }
  }

  // 11. Split lines of the players who ran, threw, were thrown at or were sacked; the first
  // slot stays blank, and the region holds 59 of them.
  const auto [spareAt, spareWidth] = FieldPlace<CombinedSplitsRecord>("SpareText");
  int next = 2;
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers && next <= layout.splits.count; ++p) {
      const StatLineRecord& s = t.PlayerStats(StatKind::Game, slot, p);
      if (!KeepsSplitLine(s)) continue;
      CombinedSplitsRecord& entry = t.PlayerGameLogTable(StatKind::Game, slot, p);
      entry.TeamSlot = static_cast<Byte>(slot);
      entry.PlayerIndex = static_cast<Byte>(p);
      const std::span<Byte> bytes = file.Through(layout.splits, next);
      Put(bytes, layout.splits, next, entry);
      // The spare end of the record is never written.
      std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(layout.splits.Offset(next) + spareAt), spareWidth,
                  Byte{0});
      ++next;
    }
  }
  file.Finish();
  return built;
}

}  // namespace

bool KeepsSplitLine(const StatLineRecord& game) {
  return game.RushAttempts > 0 || game.PassAttempts > 0 || game.Targets > 0 || game.TimesSacked > 0;
}

Bytes BuildBoxFile(const League& league, Game& game, std::string_view dateText) {
  return Build(league, game, dateText).bytes;
}

void SaveBoxScore(const League& league, Game& game) {
  if (game.box.GameFileName.empty()) throw FileError("No name for the box file");
  SaveBoxScore(league, game, league.LeagueFile(game.box.GameFileName));
}

void SaveBoxScore(const League& league, Game& game, const std::filesystem::path& file, std::string_view dateText) {
  const std::shared_ptr<PreparedEndFiles> prepared = std::exchange(game.box.Prepared, nullptr);
  PreparedEndFiles box =
      prepared && prepared->date == dateText ? std::move(*prepared) : MakeBoxScore(league, game, dateText);
  WriteReportText(file.parent_path(), std::move(box.reportText));
  WriteWholeFile(file, std::move(box.boxFile));
}

PreparedEndFiles MakeBoxScore(const League& league, Game& game, std::string_view dateText) {
  BuiltBox built = Build(league, game, dateText);
  // The printed text passes through the report hand-off file beside the box file; the
  // fine print, printed last, stays in it: its rows as the box file holds them (the log
  // keeps no more rows than the region has lines), then "Game" once the game is over.
  const Region& region = kCurrentLayout.finePrint;
  const int rows = std::min(built.finePrint.rows, region.count);
  // Each row is copied to its place as one piece of the row's fixed width: some 180 rows a
  // game, each of which would otherwise be appended a piece and a character at a time, the
  // room tested at every step. The text grows ten rows at a time, as a fill below 2 KB goes
  // by vector stores and a longer one by a string store that repeats once for every byte.
  constexpr std::string_view kGameLine = "Game\r\n";
  constexpr std::size_t kRowBytes = kPlayLogRowWidth + 2;
  constexpr int kRowsAPiece = 10;
  static_assert(kPlayLogRowWidth == kCurrentLayout.finePrint.length && kRowsAPiece * kRowBytes < 2048);
  const std::size_t rowBytes = static_cast<std::size_t>(rows) * kRowBytes;
  Bytes text;
  text.reserve(rowBytes + kGameLine.size());
  for (int r = 1; r <= rows; ++r) {
    if ((r - 1) % kRowsAPiece == 0)
      text.resize(std::min(static_cast<std::size_t>(r - 1 + kRowsAPiece) * kRowBytes, rowBytes));
    Byte* at = text.data() + static_cast<std::size_t>(r - 1) * kRowBytes;
    std::memcpy(at, built.bytes.data() + region.Offset(r), kPlayLogRowWidth);
    at[kPlayLogRowWidth] = '\r';
    at[kPlayLogRowWidth + 1] = '\n';
  }
  if (built.finePrint.gameLine) text.insert(text.end(), kGameLine.begin(), kGameLine.end());
  PreparedEndFiles made;
  made.boxFile = std::move(built.bytes);
  made.reportText = std::move(text);
  made.date = std::string(dateText);
  return made;
}

BoxLoadResult LoadBoxScore(Game& game, const std::filesystem::path& file) {
  return LoadFile(game, file, BoxLayout::Current);
}

BoxLoadResult LoadOldBoxScore(Game& game, const std::filesystem::path& file) {
  return LoadFile(game, file, BoxLayout::Older);
}

BoxLoadResult LoadBoxBytes(Game& game, std::span<const Byte> bytes, BoxLayout which,
                           std::string_view fileName) {
  const Layout& layout = LayoutOf(which);
  if (bytes.size() < layout.bytes) {
    return {false, CorruptMessage(fileName),
            std::to_string(bytes.size()) + " bytes, a box file holds " + std::to_string(layout.bytes)};
  }
  Bytes copy;
  if (which == BoxLayout::Older) {
    // The older writer blanked its first split slot over the end of slot 2's game lines;
    // those blanks are no statistics.
    const Region& blanked = layout.splits;
    const std::size_t at = blanked.Offset(1) - blanked.length;  // the slot before the first split line
    if (std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + blanked.length),
                    [](Byte b) { return b == ' '; })) {
      copy.assign(bytes.begin(), bytes.end());
      std::fill_n(copy.begin() + static_cast<std::ptrdiff_t>(at), blanked.length, Byte{0});
      bytes = copy;
    }
  }
  const std::unique_ptr<ParsedBox> parsed = Parse(bytes, which);
  if (const std::string wrong = CheckHeader(*parsed, layout); !wrong.empty()) {
    return {false, CorruptMessage(fileName), wrong};
  }
  ApplyParsedBox(game, *parsed);
  return {true, {}, {}};
}

void ReadBoxHeaderEnding(Game& state) {
  const BoxGameRecord& h = state.box.BoxGameHeader;
  Situation& sit = state.situation;
  // A side the file names is a slot, or none.
  auto slot = [](Byte b) { return b <= kSlots ? static_cast<int>(b) : 0; };
  sit.PlayCallMode = ParsePlayPhase(h.CallPhase).value_or(PlayPhase::None);
  state.switches.ScheduleIndex = h.AutoplayGame;
  state.calls.PlayCall = ParseOffenseCall(h.OffensiveCall).value_or(OffenseCall::None);
  state.calls.DefenseCall = ParseDefensivePlay(h.DefensiveCall).value_or(DefensivePlay::None);
  sit.OffenseSlot = slot(h.OffenseSlot);
  sit.DefenseSlot = slot(h.DefenseSlot);
  state.flow.CoinTossWinnerSlot = slot(h.WindTeam);
}

void ReadBoxHeader(Game& state) {
  const BoxGameRecord& h = state.box.BoxGameHeader;
  const BoxStateRecord& s = state.box.BoxGameState;
  SlotState& t = state.teamSlots;
  Situation& sit = state.situation;
  GameStats& g = state.stats;
  GameSwitches& sw = state.switches;
  GameWeather& w = state.weather;

  // The game header, for a resumed game only.
  if (sw.ResumingGame) {
    sw.GameType = ParseGameKind(h.GameKind);
    sw.ScheduleGame = h.ScheduledGame == "Y";
    state.switches.ScheduleGameIndex = h.ScheduleGame;
    ReadBoxHeaderEnding(state);
    w.ParkNumber = h.ParkNumber;
    w.WindText = h.WindText;
    w.WeatherText = h.WeatherText;
    w.Temperature = h.Temperature;
    w.WindSpeed = static_cast<int>(RoundHalfEven(h.WindStrength));
    w.FieldConditionFactor = h.FieldFactor;
  }

  // The situation; what it holds replaces the header's values.
  sw.InternetGamePlayed = s.NetworkGame == "Y";
  sw.PlayoffGame = s.PlayoffGame == "Y";
  sw.PlayoffGameNumber = s.PlayoffGameNumber;
  sit.CoachTypes[1] = s.CoachTypes[1];
  sit.CoachTypes[2] = s.CoachTypes[2];
  g.PlayLogCount = s.PlayLogLines;
  sw.GameType = ParseGameKind(s.GameKind);
  sit.Down = s.Down;
  sit.YardsToGo = s.YardsToGo;
  state.flow.TwoMinuteWarningsGiven[2] = s.TwoMinuteWarningHalf1 == "Y";
  state.flow.TwoMinuteWarningsGiven[4] = s.TwoMinuteWarningHalf2 == "Y";
  g.ScoringLineCount = s.ScoringLines;
  sw.GameStarted = s.GameUnderWay == "Y";
  sit.OffenseLineupNumber = s.OffensePlatoon;
  sit.DefenseLineupNumber = s.DefensePlatoon;
  sit.YardsToGoal = s.BallSpot;
  sw.ScheduleGame = s.ScheduledGame == "Y";
  state.switches.ScheduleGameIndex = s.ScheduleGame;
  sit.Quarter = s.Quarter;
  sit.QuarterClock = s.SecondsLeft;
  w.FieldConditionFactor = s.FieldFactor;
  w.WindSpeed = s.WindStrength;
  w.RainLevel = s.RainLevel;
  w.SnowLevel = s.SnowLevel;
  state.flow.OpeningKickerSlot = s.TossOffenseSlot;
  state.flow.OpeningReceiverSlot = s.TossDefenseSlot;
  state.flow.GamePbpSpeed = static_cast<int>(RoundHalfEven(s.PlayByPlaySpeed));
  w.Temperature = s.Temperature;
  w.WindText = s.WindText.text;
  g.PlayerOfGameName = s.PlayerOfGame.text;
  // A resumed game takes its weather from the situation's full-length copy; the header's
  // is cut to 8 characters ("Light Ra").
  if (sw.ResumingGame) w.WeatherText = s.WeatherText;

  g.InjuryList = Padded(state.box.BoxTeamHeaders[1].InjuryText, kInjuryTextWidth) +
                 Padded(state.box.BoxTeamHeaders[2].InjuryText, kInjuryTextWidth);

  for (int slot = 1; slot <= kSlots; ++slot) {
    const BoxTeamRecord& r = state.box.BoxTeamHeaders[slot];
    sit.ChallengesLeft[slot] = r.ChallengesLeft;
    sit.TimeoutsLeft[slot] = r.TimeoutsLeft;
    state.flow.StartingTimeouts[slot] = r.KickoffTimeouts;
    t.SlotTeamNumbers[slot] = r.TeamNumber;
    t.PlayerCounts[slot] = r.PlayerCount;
    g.FumblesBySlot[slot] = r.Fumbles;
    g.RushAttemptsBySlot[slot] = r.RushAttempts;
    g.RushYardsBySlot[slot] = r.RushYards;
    g.RushingTouchdownsBySlot[slot] = r.RushTouchdowns;
    g.PassAttemptsBySlot[slot] = r.PassAttempts;
    g.PassCompletionsBySlot[slot] = r.PassCompletions;
    g.PassYardsBySlot[slot] = r.PassYards;
    g.TimesSackedBySlot[slot] = r.TimesSacked;
    g.InterceptionsThrownBySlot[slot] = r.InterceptionsThrown;
    g.TouchdownPassesBySlot[slot] = r.PassTouchdowns;
    g.SafetiesBySlot[slot] = r.Safeties;
    t.TeamMiscs[slot].PossessionSeconds[StatKind::Game] = r.PossessionSeconds;
    g.ThirdDownConversionsBySlot[slot] = r.ThirdDownConversions;
    g.ThirdDownAttemptsBySlot[slot] = r.ThirdDownAttempts;
    g.FourthDownAttemptsBySlot[slot] = r.FourthDownAttempts;
    g.FourthDownConversionsBySlot[slot] = r.FourthDownConversions;
    g.NetOffenseBySlot[slot] = r.NetOffense;
    g.PenaltiesBySlot[slot] = r.Penalties;
    g.PenaltyYardsBySlot[slot] = r.PenaltyYards;
    g.SackYardsLostBySlot[slot] = r.SackYardsLost;
    g.TurnoversBySlot[slot] = r.Turnovers;
    g.FirstDownsBySlot[slot] = r.FirstDowns;
    sit.ScoreBySlot[slot] = r.Points;
    g.PuntsBySlot[slot] = r.Punts;
    g.PuntYardsBySlot[slot] = r.PuntYards;
    g.PuntReturnsBySlot[slot] = r.PuntReturns;
    g.PuntReturnYardsBySlot[slot] = r.PuntReturnYards;
    g.KickReturnsBySlot[slot] = r.KickReturns;
    g.KickReturnYardsBySlot[slot] = r.KickReturnYards;
    g.ExtraPointAttemptsBySlot[slot] = r.ExtraPointAttempts;
    g.ExtraPointsMadeBySlot[slot] = r.ExtraPointsMade;
    g.FieldGoalAttemptsBySlot[slot] = r.FieldGoalAttempts;
    g.FieldGoalsMadeBySlot[slot] = r.FieldGoalsMade;
    for (int p = 1; p <= kPeriodsKept; ++p) sit.ScoreByQuarter(slot, p) = r.PointsByPeriod[p];
  }
}

std::vector<std::string> StoredBoxScoreText(std::span<const Byte> bytes, BoxLayout which) {
  const Layout& layout = LayoutOf(which);
  std::vector<std::string> lines;
  for (int i = 1; i <= layout.boxText.count; ++i) {
    std::string line = GetLine(bytes, layout.boxText, i);
    if (line == kEndBox) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace tolvane

#include "core/game/game_start.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "core/data/file_mark.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/weather.hpp"

namespace tolvane {

namespace {

constexpr std::size_t kRosterRecordLength = 100;

// The current-game columns of the play-calling counters and game totals.
void ClearGameScope(TeamMiscRecord& m) {
  auto clear1 = [](auto& scoped) { scoped[StatKind::Game] = 0; };
  auto clear2 = [](auto& scopedBy, int n) {
    for (int i = 1; i <= n; ++i) scopedBy(i, StatKind::Game) = 0;
  };
  clear1(m.RunPlays);
  clear1(m.PassPlays);
  clear2(m.RunsByType, 7);
  clear2(m.PassesByDepth, 6);
  clear2(m.PassesByRoute, 6);
  clear2(m.OffensiveFormationUse, 7);
  clear1(m.ChallengesMade);
  clear1(m.ChallengesWon);
  clear2(m.PointsByPeriod, 6);
  clear2(m.OppPointsByPeriod, 6);
  clear2(m.DefensiveStyleUse, 20);
  clear1(m.TightCoverage);
  clear1(m.VeryDeepCoverage);
  clear1(m.BasicBlitzes);
  clear1(m.RunBlitzes);
  clear1(m.PassBlitzes);
  for (int d = 1; d <= 3; ++d)
    for (int t = 1; t <= 5; ++t) {
      m.RunCallsBySituation(d, t, StatKind::Game) = 0;
      m.PassCallsBySituation(d, t, StatKind::Game) = 0;
    }
  clear2(m.RunsBySide, 2);
  for (auto* scoped : {&m.BasicDefenseCalls, &m.RunDefenseCalls, &m.PassDefenseCalls, &m.PreventDefenseCalls,
                       &m.GoalLineDefenseCalls, &m.ManCoverage, &m.ZoneCoverage, &m.ShortCoverage, &m.NormalCoverage,
                       &m.DeepCoverage, &m.RushFirstDowns, &m.PassFirstDowns, &m.PenaltyFirstDowns,
                       &m.OppRushFirstDowns, &m.OppPassFirstDowns, &m.OppPenaltyFirstDowns, &m.FourthDownAttempts,
                       &m.FourthDownConversions, &m.OppFourthDownAttempts, &m.OppFourthDownConversions})
    clear1(*scoped);
  clear2(m.DefensiveFormationUse, 7);
  clear1(m.PossessionSeconds);
  clear1(m.OppPossessionSeconds);
  clear1(m.FumblesLost);
  clear1(m.OppFumblesLost);
}

// A statistics line of a roster entry, one record long.
using LineBytes = std::span<const Byte, kRosterRecordLength>;

// Where a statistics line keeps a figure of type T, checked against the line's table.
template <class T>
consteval std::size_t LineFieldAt(std::string_view name) {
  const auto [offset, width] = FieldPlace<StatLineRecord>(name);
  if (width != sizeof(T)) throw "the line's table holds the field at another width";
  if (offset + width > kRosterRecordLength) throw "the field lies past the end of a roster record";
  return offset;
}

}  // namespace

// The figures of a statistics line that the sample sums. Only these are read, where the
// line's table puts them: the sample takes every line of a quarter of the league's rosters
// before each game.
struct SampledLine {
  decltype(StatLineRecord::RushAttempts) RushAttempts;
  decltype(StatLineRecord::RushYards) RushYards;
  decltype(StatLineRecord::PassAttempts) PassAttempts;
  decltype(StatLineRecord::PassCompletions) PassCompletions;
  decltype(StatLineRecord::PassYards) PassYards;
  decltype(StatLineRecord::InterceptionsThrown) InterceptionsThrown;
  decltype(StatLineRecord::TimesSacked) TimesSacked;
};

// What the sample reads of a roster entry: the real-life line, the entry's second record,
// and the season line, its third.
struct SampledPlayer {
  SampledLine real;
  SampledLine season;
};

// What the sample adds of a roster, worked out when it is read: before nearly every game
// the sample adds a quarter of the league's rosters, ~53 players each, of whom few have a
// figure the expected sums take.
struct RosterSums {
  // The season figures of the roster added up. They are whole numbers, which a double sum
  // holds exactly, so a roster's total adds what its players add one by one.
  std::int64_t carries = 0, rushYards = 0, passes = 0, completions = 0, passYards = 0, interceptions = 0, sacks = 0;
  // What each player's real-life line expects of his season, one product per player and
  // sum as the sample works it out, kept in the players' order: a double sum must take its
  // terms one by one. A term of zero is left out: every sum starts at +0, which a zero of
  // either sign leaves as it is, and a sum that adds exact opposites is +0 again.
  enum Expected { kExpRushYards, kExpCompletions, kExpPassYards, kExpInterceptions, kExpSacks, kExpectedSums };
  std::vector<double> terms;  // by sum, in the order of Expected
  std::array<std::uint32_t, kExpectedSums> ends{};  // where each sum's terms end in `terms`
};

// What the sample read of each roster, with what tells whether its file may have changed
// since (FileMark). Only the two teams of a game write their rosters, so before the next
// game the others are summed from here. Games set up side by side may share one: each
// roster is looked at, read and added by one of them at a time.
struct RosterSample {
  struct Roster {
    std::mutex taken;
    FileMark mark;  // holds for no file until the roster is read
    fs::path path;  // the folder and the roster's name, once first looked for
    RosterSums sums;
  };
  fs::path folder;  // the league folder the rosters were read from
  std::vector<Roster> rosters = std::vector<Roster>(kMaxTeams + 1);
};

namespace {

// A figure at byte `at` of a line, copied at its fixed width.
template <class T>
T FigureAt(LineBytes line, std::size_t at) {
  T value;
  std::memcpy(&value, line.data() + at, sizeof value);
  return value;
}

SampledLine FiguresOf(LineBytes line) {
  SampledLine s;
  s.RushAttempts = FigureAt<decltype(s.RushAttempts)>(line, LineFieldAt<decltype(s.RushAttempts)>("RushAttempts"));
  s.RushYards = FigureAt<decltype(s.RushYards)>(line, LineFieldAt<decltype(s.RushYards)>("RushYards"));
  s.PassAttempts = FigureAt<decltype(s.PassAttempts)>(line, LineFieldAt<decltype(s.PassAttempts)>("PassAttempts"));
  s.PassCompletions =
      FigureAt<decltype(s.PassCompletions)>(line, LineFieldAt<decltype(s.PassCompletions)>("PassCompletions"));
  s.PassYards = FigureAt<decltype(s.PassYards)>(line, LineFieldAt<decltype(s.PassYards)>("PassYards"));
  s.InterceptionsThrown = FigureAt<decltype(s.InterceptionsThrown)>(
      line, LineFieldAt<decltype(s.InterceptionsThrown)>("InterceptionsThrown"));
  s.TimesSacked = FigureAt<decltype(s.TimesSacked)>(line, LineFieldAt<decltype(s.TimesSacked)>("TimesSacked"));
  return s;
}

// The figures of the line at byte `at` of the data, zeros past its end as in a whole
// record. A line inside the data is read where it lies, checked once for all its figures;
// only a line cut by the end of a short file is copied out, padded.
SampledLine ReadSampledLine(std::span<const Byte> data, std::size_t at) {
  if (at + kRosterRecordLength <= data.size()) return FiguresOf(data.subspan(at).first<kRosterRecordLength>());
  std::array<Byte, kRosterRecordLength> padded{};
  if (at < data.size()) std::copy(data.begin() + static_cast<std::ptrdiff_t>(at), data.end(), padded.begin());
  return FiguresOf(padded);
}

// The expected terms of a player, each as the sample works it out: a ratio whose divisor
// is not at least one gives zero.
std::array<double, RosterSums::kExpectedSums> ExpectedTerms(const SampledPlayer& player) {
  const auto& [real, season] = player;
  const double d = season.PassAttempts >= 1 && real.PassAttempts >= 1
                       ? static_cast<double>(season.PassAttempts) / real.PassAttempts
                       : 0;
  std::array<double, RosterSums::kExpectedSums> t{};
  if (real.RushAttempts >= 1)
    t[RosterSums::kExpRushYards] = static_cast<double>(season.RushAttempts) * real.RushYards / real.RushAttempts;
  t[RosterSums::kExpCompletions] = real.PassCompletions * d;
  if (real.PassCompletions >= 1)
    t[RosterSums::kExpPassYards] = static_cast<double>(season.PassCompletions) * real.PassYards / real.PassCompletions;
  t[RosterSums::kExpInterceptions] = real.InterceptionsThrown * d;
  t[RosterSums::kExpSacks] = real.TimesSacked * d;
  return t;
}

// What the sample adds of a roster file: its players, as many as the file holds whole
// entries of seven records, to the nearest, kMaxPlayers at most.
RosterSums SumsOf(std::span<const Byte> data) {
  const int players = std::min(static_cast<int>(RoundHalfEven(static_cast<double>(data.size()) / 700)), kMaxPlayers);
  RosterSums sums;
  // The terms not zero, by sum, in the players' order.
  std::array<std::array<double, kMaxPlayers>, RosterSums::kExpectedSums> expected;
  std::array<std::size_t, RosterSums::kExpectedSums> kept{};
  for (int p = 1; p <= players; ++p) {
    const std::size_t entry = static_cast<std::size_t>(7 * p - 7) * kRosterRecordLength;
    const SampledLine season = ReadSampledLine(data, entry + 2 * kRosterRecordLength);
    sums.carries += season.RushAttempts;
    sums.rushYards += season.RushYards;
    sums.passes += season.PassAttempts;
    sums.completions += season.PassCompletions;
    sums.passYards += season.PassYards;
    sums.interceptions += season.InterceptionsThrown;
    sums.sacks += season.TimesSacked;
    // Most players have no carry, pass or completion this season: every term is a product
    // of one of them, so the real-life line is read only for those who have.
    if (season.RushAttempts == 0 && season.PassAttempts < 1 && season.PassCompletions == 0) continue;
    const auto terms = ExpectedTerms({ReadSampledLine(data, entry + kRosterRecordLength), season});
    for (std::size_t k = 0; k < RosterSums::kExpectedSums; ++k)
      if (terms[k] != 0) expected[k][kept[k]++] = terms[k];
  }
  std::size_t terms = 0;
  for (const std::size_t n : kept) terms += n;
  sums.terms.reserve(terms);
  for (std::size_t k = 0; k < RosterSums::kExpectedSums; ++k) {
    sums.terms.insert(sums.terms.end(), expected[k].begin(), expected[k].begin() + static_cast<std::ptrdiff_t>(kept[k]));
    sums.ends[k] = static_cast<std::uint32_t>(sums.terms.size());
  }
  return sums;
}

void AddRoster(const RosterSums& roster, LeagueSample& sum) {
  sum.carries += static_cast<double>(roster.carries);
  sum.rushYards += static_cast<double>(roster.rushYards);
  sum.passes += static_cast<double>(roster.passes);
  sum.completions += static_cast<double>(roster.completions);
  sum.passYards += static_cast<double>(roster.passYards);
  sum.interceptions += static_cast<double>(roster.interceptions);
  sum.sacks += static_cast<double>(roster.sacks);
  double* const expected[RosterSums::kExpectedSums] = {&sum.expRushYards, &sum.expCompletions, &sum.expPassYards,
                                                       &sum.expInterceptions, &sum.expSacks};
  std::uint32_t at = 0;
  for (std::size_t k = 0; k < RosterSums::kExpectedSums; ++k) {
    double s = *expected[k];
    for (; at < roster.ends[k]; ++at) s += roster.terms[at];
    *expected[k] = s;
  }
}

// Reads a roster afresh. What tells a later change is taken before the contents, so a
// change made while they are read shows at the next look.
void ReadRoster(RosterSample::Roster& roster, const fs::path& path) {
  roster.mark = FileMark();
  FileMark mark = FileMark::Of(path);
  // Read in place: in a run of games the rosters are held by the open save batch.
  roster.sums = SumsOf(FileView(path).bytes());
  roster.mark = std::move(mark);
}

}  // namespace

std::shared_ptr<RosterSample> NewRosterSample(const fs::path& folder) {
  auto sample = std::make_shared<RosterSample>();
  sample->folder = folder;
  return sample;
}

LeagueSample SampleRosters(League& league, Random& rng) {
  // Another league's rosters are not this one's; the paths kept are spelled as the folder.
  if (!league.rosterSample || league.rosterSample->folder.native() != league.setup.LeagueFolder.native()) {
    league.rosterSample = std::make_shared<RosterSample>();
    league.rosterSample->folder = league.setup.LeagueFolder;
  }
  RosterSample& kept = *league.rosterSample;
  LeagueSample sum;
  for (int n = 1; n <= kMaxTeams; ++n) {
    if (rng.RandomNumber(4) != 1 || Trimmed(league.league.TeamCities[n]).empty()) continue;
    RosterSample::Roster& roster = kept.rosters[static_cast<std::size_t>(n)];
    const std::lock_guard<std::mutex> taken(roster.taken);
    if (roster.path.empty()) roster.path = kept.folder / ("FB3." + std::to_string(n));
    // A roster read under its name as spelled, whose file is still there as it was, is the
    // file a look for the name finds (FindFile): the folder need not be asked again.
    if (!roster.mark.Present() || !roster.mark.Holds(roster.path)) {
      const fs::path path = league.LeagueFile(roster.path.filename().native());
      if (!roster.mark.Holds(path)) ReadRoster(roster, path);
    }
    AddRoster(roster.sums, sum);
  }
  return sum;
}

void SampleLeagueEnvironment(League& league, Game& state) {
  const SlotState& t = state.teamSlots;
  const int visitorGames = t.SlotTeams[1].Wins + t.SlotTeams[1].Losses;
  const int homeGames = t.SlotTeams[2].Wins + t.SlotTeams[2].Losses;
  if (!(state.RandomNumber(4) < visitorGames)) return;
  if (!(state.RandomNumber(4) < homeGames)) return;

  const LeagueSample sum = SampleRosters(league, state.rng);
  if (sum.carries < 150 || sum.passes < 250 || sum.sacks < 1 || sum.interceptions < 1) return;

  GameFlow& f = state.flow;
  // Each factor is set in turn; a zero divisor stops the sampling with what it has.
  f.LeagueRunAdjustment = std::clamp((sum.expRushYards / sum.carries - sum.rushYards / sum.carries) * 1.75, -0.9, 0.9);
  if (sum.expCompletions <= 0 || sum.completions <= 0) return;
  f.LeaguePassGainAdjustment =
      std::clamp((sum.expPassYards / sum.expCompletions - sum.passYards / sum.completions) * 1.75, -1.5, 1.5);
  auto shaped = [](double ratio, double up, double down, double lo, double hi) {
    if (ratio > 1) ratio *= up;
    else if (ratio < 1) ratio *= down;
    return std::clamp(ratio, lo, hi);
  };
  f.LeagueCompletionFactor = shaped(sum.expCompletions / sum.completions, 1.15, 0.9, 0.9, 1.1);
  f.LeagueInterceptionFactor = shaped(sum.expInterceptions / sum.interceptions, 1.1, 0.9, 0.7, 1.3);
  f.LeagueSackFactor = shaped(sum.expSacks / sum.sacks, 1.1, 0.9, 0.7, 1.3);
}

namespace {

void StartNewGame(ProgramState& state, bool checkCodes) {
  // Every start makes a new game (ProgramState::NewGame), which has the defaults of a game
  // before its kickoff; what the league's rules decide is set here. The league's season
  // (SetLeagueEnvironment) is read once the teams are loaded.
  Situation& s = state.situation;
  s.ChallengesLeft.fill(state.rules.LeagueRules.ReplayChallenges);
  s.TimeoutsLeft.fill(3);
  s.QuarterClock = QuarterSeconds(state.rules);
  s.YardsToGoal = KickoffSpot(state.rules);
  s.PlayCallMode = PlayPhase::Kickoff;
  state.flow.KickoffLine = static_cast<int>(state.rules.KickoffYardLine);
  state.calls.CoverageType = Coverage::Zone;
  state.calls.CoverageDepth = CoverDepth::Normal;
  // Every writer of a position text in a slot reads the slot's codes again. Should one have
  // forgotten, the game still starts on the codes of its texts, and the slip is recorded so
  // that a test or the season run shows it.
  for (int slot = 1; slot <= kSlots && checkCodes; ++slot) {
    if (PositionCodesMatchTexts(state.teamSlots, slot)) continue;
    RecordStepFailure(state, "Position codes", "slot " + std::to_string(slot) + " held codes its texts do not give");
    ReadPositionCodes(state.teamSlots, slot);
  }

  // The play log opens on the first quarter.
  if (state.GameRoutines() != nullptr) {
    PlayRoutines& r = *state.GameRoutines();
    r.AddPlayLogRow(state);
    r.SetPlayLogText(state, 1, PlayLogColumn::ResultText, "1st Quarter");
  }
}

}  // namespace

void InitializeGame(ProgramState& state) { StartNewGame(state, true); }

void SetLeagueEnvironment(League& league, Game& state) {
  // Exhibition games always play neutral.
  if (state.switches.GameType == GameKind::Exhibition) return;
  try {
    SampleLeagueEnvironment(league, state);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "League environment", e.what());
  }
}

int AutoplayMonth(int gamesPlayed) {
  if (gamesPlayed <= 3) return 2;
  if (gamesPlayed <= 7) return 3;
  if (gamesPlayed <= 11) return 4;
  return 5;
}

void InitAutoplayGame(ProgramState& state, SlotsLoaded loaded) {
  GameFlow& f = state.flow;
  Situation& s = state.situation;
  GameSwitches& w = state.switches;
  SlotState& t = state.teamSlots;

  const bool intoNewGame = loaded == SlotsLoaded::IntoNewGame;
  ResetPlayFlags(state);
  // The load has just read the codes of the texts it left; nothing has written a text since.
  StartNewGame(state, !intoNewGame);
  SetLeagueEnvironment(state, state);
  w.GameInProgress = true;
  f.StartingTimeouts.fill(3);
  state.calls.PlayCall = OffenseCall::Kickoff;

  // The teams are loaded before this start (the bench's engine-alone games keep them loaded
  // from game to game): their lines of this game start at zero, nobody has left the game,
  // and an unattended game is played without the season usage levels the loading set.
  // Slots made new for the game hold zero lines and nobody out; the load writes neither.
  for (int slot = 1; slot <= 2; ++slot) {
    ClearGameScope(t.TeamMiscs[slot]);
    if (intoNewGame) continue;
    for (int p = 1; p <= kMaxPlayers; ++p) {
      t.PlayerStats(StatKind::Game, slot, p) = StatLineRecord{};
      t.PassSplits(StatKind::Game, slot, p) = PassSplitsRecord{};
      t.RushReceiveSplits(StatKind::Game, slot, p) = RushReceiveSplitsRecord{};
    }
  }
  if (!intoNewGame) t.OutOfGameFlags.fill(0);
  t.PassingUsagePenalties.fill(0);
  t.ReceivingUsagePenalties.fill(0);
  t.RushingUsagePenalties.fill(0);

  // The weather of the home stadium for the month the home team has reached.
  const TeamRecord& home = t.SlotTeams[2];
  state.weather.WeatherMonth = AutoplayMonth(home.Wins + home.Losses + home.Ties);
  state.weather.ParkNumber = home.ParkNumber;
  try {
    SetWeather(state, state);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Weather", e.what());
  }
  try {
    LoadRecords(state);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Record book", e.what());
  }

  // Two computer coaches: a random toss, and the winner receives.
  if (BothComputer(s)) {
    w.ComputerOnlyGame = true;
    if (InstantComputerGame(state.setup, state.run)) f.GamePbpSpeed = 0;
  }
  if (w.ComputerOnlyGame) {
    f.CoinTossWinnerSlot = static_cast<int>(state.RandomNumber(2));
    s.OffenseSlot = f.OpeningReceiverSlot = f.CoinTossWinnerSlot;
    s.DefenseSlot = f.OpeningKickerSlot = OtherSlot(f.CoinTossWinnerSlot);
  }
}

void TossCoin(Game& state, Random& rng) {
  rng.SeedFromClock();
  SettleCoinToss(state, static_cast<int>(rng.RandomNumber(2)));
}

void SettleCoinToss(Game& state, int winner) {
  GameFlow& f = state.flow;
  f.CoinTossWinnerSlot = winner;
  f.TossLoserSlot = OtherSlot(winner);
  f.SecondHalfChooserSlot = f.TossLoserSlot;
  state.situation.OffenseSlot = winner;
  state.situation.DefenseSlot = f.TossLoserSlot;
  f.TossChooserSlot = winner;
}

void AnnounceCoinToss(ProgramState& state) {
  GameFlow& f = state.flow;
  const Situation& s = state.situation;
  const int winner = f.CoinTossWinnerSlot;
  if (!ValidSlot(winner)) return;
  f.TossChooserSlot = winner;
  const int loser = OtherSlot(winner);
  if (s.CoachTypes[winner] == CoachKind::Human) {
    state.decisions->CoinToss(state);
    return;
  }
  // The computer receives; without a window's pairing the halves follow the toss.
  if (!ValidSlot(f.OpeningKickerSlot) || !ValidSlot(f.OpeningReceiverSlot) ||
      f.OpeningKickerSlot == f.OpeningReceiverSlot) {
    f.OpeningReceiverSlot = winner;
    f.OpeningKickerSlot = loser;
  }
  if (s.CoachTypes[loser] == CoachKind::Human) {
    f.GameMessageText = TrimRight(state.teamSlots.SlotTeams[winner].City) + " has won the toss and will receive.";
    state.decisions->GameMessage(state, f.GameMessageText);
  }
}

}  // namespace tolvane

/*
 * Puts a halted game back into the program state from two sources: the box file, which gives the
 * part already played, and the league files, which give the teams and their season. The box is
 * loaded first, its team counters are copied aside because the team load writes over them, and the
 * merge functions then join the two. The merges add the game to the season in place, so they must
 * run once per load. Injuries go in before the lineups are built, and their flags are cleared
 * after.
 */
#include "core/season/resume.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>

#include "core/coach/lineups.hpp"
#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/results/box_file.hpp"
#include "core/results/play_log.hpp"

namespace tolvane {

namespace {

// A season figure plus a game figure, held to what the field can keep.
template <class T>
T Added(T season, T game) {
  // Summed in long long so the total cannot wrap before it is held to the field: in an unsigned
  // 8-bit field, 250 plus 10 is kept as 255 instead of becoming 4.
  const long long sum = static_cast<long long>(season) + static_cast<long long>(game);
  return static_cast<T>(std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T, int N>
void AddColumns(Arr<T, 1, N>& season, const Arr<T, 1, N>& game) {
  for (int i = 1; i <= N; ++i) season[i] = Added(season[i], game[i]);
}

// Season scope = loaded season + saved game; game scope = saved game.
template <class T>
void AddScoped(Scoped<T>& loaded, const Scoped<T>& saved) {
  // The saved season figure is left unused, the loaded one being the base. Loaded season 40 and
  // saved game 12 give season 52 and game 12.
  loaded[StatKind::Season] = Added(loaded[StatKind::Season], saved[StatKind::Game]);
  loaded[StatKind::Game] = saved[StatKind::Game];
}
template <class T, int N>
void AddScoped(ScopedBy<T, N>& loaded, const ScopedBy<T, N>& saved) {
  for (int i = 1; i <= N; ++i) {
    loaded(i, StatKind::Season) = Added(loaded(i, StatKind::Season), saved(i, StatKind::Game));
    loaded(i, StatKind::Game) = saved(i, StatKind::Game);
  }
}
template <class T, int N1, int N2>
void AddScoped(ScopedGrid<T, N1, N2>& loaded, const ScopedGrid<T, N1, N2>& saved) {
  for (int d = 1; d <= N1; ++d) {
    for (int k = 1; k <= N2; ++k) {
      loaded(d, k, StatKind::Season) = Added(loaded(d, k, StatKind::Season), saved(d, k, StatKind::Game));
      loaded(d, k, StatKind::Game) = saved(d, k, StatKind::Game);
    }
  }
}

// Leaves the season side as loaded: the end of the game adds the game figure itself, so adding it
// here would count it twice.
template <class T>
void GameOnly(Scoped<T>& loaded, const Scoped<T>& saved) {
  loaded[StatKind::Game] = saved[StatKind::Game];
}
template <class T, int N>
void GameOnly(ScopeFirst<T, N>& loaded, const ScopeFirst<T, N>& saved) {
  for (int k = 1; k <= N; ++k) loaded(StatKind::Game, k) = saved(StatKind::Game, k);
}

// Ball carriers, receivers and passers: the players whose splits are kept.
bool KeepsSplits(const PlayerRecord& player) {
  static constexpr std::array<std::string_view, 8> kPositions = {"QB", "RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB",
                                                                  "QB-WR"};
  // The compare is exact, so trailing blanks have to go first; a position outside the list leaves
  // the player's splits unmerged.
  const std::string position = TrimRight(player.OffensePosition);
  return std::find(kPositions.begin(), kPositions.end(), position) != kPositions.end();
}

// Runs after the team load, since it picks players by their loaded position and adds to their
// season tables in place. The game tables are read, not changed.
void MergeSplits(SlotState& t, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (!KeepsSplits(t.Players(slot, p))) continue;
    const CombinedSplitsRecord& game = t.PlayerGameLogTable(StatKind::Game, slot, p);
    PassSplitsRecord& pass = t.PassSplits(StatKind::Season, slot, p);
    for (int c = 1; c <= 10; ++c) {
      // The named type sets the limits: attempts, completions and yards are held to Integer,
      // touchdowns, interceptions and sacks to Byte.
      pass.Attempts[c] = Added<Integer>(pass.Attempts[c], game.PassAttempts[c]);
      pass.Completions[c] = Added<Integer>(pass.Completions[c], game.PassCompletions[c]);
      pass.Yards[c] = Added<Integer>(pass.Yards[c], game.PassYards[c]);
      pass.Touchdowns[c] = Added<Byte>(pass.Touchdowns[c], game.PassTouchdowns[c]);
      pass.Interceptions[c] = Added<Byte>(pass.Interceptions[c], game.PassInterceptions[c]);
      pass.Sacks[c] = Added<Byte>(pass.Sacks[c], game.PassSacks[c]);
    }
    RushReceiveSplitsRecord& run = t.RushReceiveSplits(StatKind::Season, slot, p);
    AddColumns(run.Targets, game.Targets);
    AddColumns(run.Receptions, game.Receptions);
    AddColumns(run.ReceivingYards, game.ReceivingYards);
    AddColumns(run.ReceivingTouchdowns, game.ReceivingTouchdowns);
    AddColumns(run.RushAttempts, game.RushAttempts);
    AddColumns(run.RushYards, game.RushYards);
    AddColumns(run.RushTouchdowns, game.RushTouchdowns);
    AddColumns(run.RushGains, game.RushGains);
  }
}

void Refuse(League& state, const std::string& text) { state.messages->MessageBox(text, "", MessageIcon::None); }

// Blanks both slots before the box file is read, so what the file does not fill stays empty
// instead of showing an earlier team. The position codes are read again last, from players already
// blank.
void EmptyGameSlots(SlotState& t) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    t.SlotTeams[slot] = TeamRecord{};
    t.TeamMiscs[slot] = TeamMiscRecord{};
    for (int p = 1; p <= kMaxPlayers; ++p) {
      t.Players(slot, p) = PlayerRecord{};
      for (const StatKind kind : kStatKinds) t.PlayerStats(kind, slot, p) = StatLineRecord{};
    }
    ReadPositionCodes(t, slot);
  }
}

// "<short name>(<code>-<games left>)" for every player hurt in this game.
std::string InjuryListOf(const SlotState& t) {
  std::string list;
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      // Stored one above the games left, so 0 can mean not hurt: a stored 4 is listed as 3, and a
      // stored 1 as 0.
      const int out = t.PlayerStats(StatKind::Game, slot, p).InjuryGamesOut;
      if (out == 0) continue;
      if (!list.empty()) list += ", ";
      list += Trim(t.Players(slot, p).ShortName) + "(" + Trim(t.SlotTeams[slot].Abbreviation) + "-" +
              std::to_string(out - 1) + ")";
    }
  }
  return list;
}

}  // namespace

// Offense, Kickoff and ExtraPoint map to themselves, so mapping twice changes nothing. A phase
// without a case here is resumed as saved.
PlayPhase ResumedPhase(PlayPhase saved) {
  switch (saved) {
    case PlayPhase::Defense:
    case PlayPhase::Punt:
    case PlayPhase::PuntReturn: return PlayPhase::Offense;
    case PlayPhase::KickReturn: return PlayPhase::Kickoff;
    case PlayPhase::ExtraPointOffense:
    case PlayPhase::ExtraPointDefense:
    case PlayPhase::ExtraPointOffensePlayer: return PlayPhase::ExtraPoint;
    default: return saved;
  }
}

// Here m is the loaded record, changed in place, and s the halted one. The helper depends on when
// a counter's season figure grows: GameOnly for those the end of the game adds, AddScoped for the
// others. In the wrong group a counter would lose the part played before the halt or count it
// twice.
void MergeResumedCounters(TeamMiscRecord& m, const TeamMiscRecord& s) {
  // Play calling and points: the season as it would stand had the game never stopped.
  AddScoped(m.RunPlays, s.RunPlays);
  AddScoped(m.PassPlays, s.PassPlays);
  AddScoped(m.RunsByType, s.RunsByType);
  AddScoped(m.PassesByDepth, s.PassesByDepth);
  AddScoped(m.PassesByRoute, s.PassesByRoute);
  AddScoped(m.PointsByPeriod, s.PointsByPeriod);
  AddScoped(m.OppPointsByPeriod, s.OppPointsByPeriod);
  AddScoped(m.OffensiveFormationUse, s.OffensiveFormationUse);
  AddScoped(m.DefensiveFormationUse, s.DefensiveFormationUse);
  AddScoped(m.BasicDefenseCalls, s.BasicDefenseCalls);
  AddScoped(m.RunDefenseCalls, s.RunDefenseCalls);
  AddScoped(m.PassDefenseCalls, s.PassDefenseCalls);
  AddScoped(m.PreventDefenseCalls, s.PreventDefenseCalls);
  AddScoped(m.GoalLineDefenseCalls, s.GoalLineDefenseCalls);
  AddScoped(m.ManCoverage, s.ManCoverage);
  AddScoped(m.ZoneCoverage, s.ZoneCoverage);
  AddScoped(m.RunCallsBySituation, s.RunCallsBySituation);
  AddScoped(m.PassCallsBySituation, s.PassCallsBySituation);

  // Counters the end of the game adds to the season: only the game's part comes back.
  GameOnly(m.RushFirstDowns, s.RushFirstDowns);
  GameOnly(m.PassFirstDowns, s.PassFirstDowns);
  GameOnly(m.PenaltyFirstDowns, s.PenaltyFirstDowns);
  GameOnly(m.OppRushFirstDowns, s.OppRushFirstDowns);
  GameOnly(m.OppPassFirstDowns, s.OppPassFirstDowns);
  GameOnly(m.OppPenaltyFirstDowns, s.OppPenaltyFirstDowns);
  GameOnly(m.FourthDownAttempts, s.FourthDownAttempts);
  GameOnly(m.FourthDownConversions, s.FourthDownConversions);
  GameOnly(m.OppFourthDownAttempts, s.OppFourthDownAttempts);
  GameOnly(m.OppFourthDownConversions, s.OppFourthDownConversions);
  GameOnly(m.SpareGameCounters, s.SpareGameCounters);
  GameOnly(m.OppSpareGameCounters, s.OppSpareGameCounters);
  GameOnly(m.FumblesLost, s.FumblesLost);
  GameOnly(m.OppFumblesLost, s.OppFumblesLost);
  GameOnly(m.PossessionSeconds, s.PossessionSeconds);
  GameOnly(m.OppPossessionSeconds, s.OppPossessionSeconds);
}

// The file name and length are tested while the present game is still whole; after NewGame a
// refusal lowers GameStarted and ResumingGame but does not bring the earlier game back.
// GameInProgress is raised once both teams are loaded and merged.
ResumeOutcome ResumeHaltedGame(ProgramState& state, const std::string& fileName) {
  GameSwitches& sw = state.switches;
  SlotState& t = state.teamSlots;
  sw.RefreshNews = true;

  fs::path file;
  try {
    file = FileInsideFolder(state.setup.LeagueFolder, fileName);
  } catch (const FileError&) {
    Refuse(state, "The game file " + fileName + " is corrupt!");
    return ResumeOutcome::Refused;
  }
  if (FileLength(file) < kFewestHaltedGameBytes) {
    Refuse(state, "The game file " + fileName + " is corrupt!");
    return ResumeOutcome::Refused;
  }

  // The halted game comes back as a new game: nothing of the game before it stays.
  state.NewGame();
  sw.RefreshNews = true;
  sw.GameStarted = true;
  sw.ResumingGame = true;

  std::array<TeamMiscRecord, kSlots + 1> saved;
  try {
    InitializeGame(state);
    LoadRecords(state);
    LoadSchedule(state);
    LoadRules(state);
    EmptyGameSlots(t);

    state.box.GameFileName = file.filename().string();
    const BoxLoadResult loaded = LoadBoxScore(state, file);
    if (!loaded.ok) {
      sw.GameStarted = false;
      sw.ResumingGame = false;
      Refuse(state, loaded.message);
      return ResumeOutcome::Refused;
    }
    // A calling phase the game does not know could never be played on.
    if (!ParsePlayPhase(state.box.BoxGameHeader.CallPhase)) {
      sw.GameStarted = false;
      sw.ResumingGame = false;
      Refuse(state, "The game file " + fileName + " is corrupt!");
      return ResumeOutcome::Refused;
    }

    // The halted game's own counters, while the teams come back from the league files.
    for (int slot = 1; slot <= kSlots; ++slot) saved[static_cast<std::size_t>(slot)] = t.TeamMiscs[slot];
    for (int slot = 1; slot <= kSlots; ++slot) {
      // The team numbers come with the box file, so this load cannot go before it.
      LoadTeam(state, state, slot, t.SlotTeamNumbers[slot]);
    }
  } catch (const std::exception& e) {
    sw.GameStarted = false;
    sw.ResumingGame = false;
    Refuse(state, "The game file " + fileName + " could not be resumed: " + e.what());
    return ResumeOutcome::Refused;
  }
  // The halted game does not keep its league environment: it is measured again, on the
  // teams' records as the league files have them.
  SetLeagueEnvironment(state, state);

  for (int slot = 1; slot <= kSlots; ++slot) {
    const TeamMiscRecord& halted = saved[static_cast<std::size_t>(slot)];
    MergeResumedCounters(t.TeamMiscs[slot], halted);
    MergeSplits(t, slot);
    // Injuries suffered earlier in this game stay in force.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      t.OutOfGameFlags(slot, p) = halted.PlayerInjuredInGame[p];
      // The halted game's figure replaces the one just loaded, so this too must come after
      // LoadTeam.
      t.Players(slot, p).InjuryGames = halted.PlayerInjuryWeeks[p];
    }
  }

  sw.GameInProgress = true;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Lineups are made once the hurt players are marked and before the marks are cleared; built
    // earlier, they could put a hurt player back on the field.
    BuildLineups(state, slot);
    FillLineups(state, state.rules, state.rng, slot);
  }

  sw.GameStarted = true;
  sw.GameOver = false;
  sw.GameDoneProcessed = false;
  // Slot 2 is the home team. A park number below 1 becomes 1, so park 0 reads the record of park
  // 1.
  const int park = t.SlotTeams[2].ParkNumber;
  state.weather.ParkNumber = park < 1 ? 1 : park;
  try {
    state.weather.GamePark =
        RecordFile(state.ProgramFile("FBPARKS"), kParkRecordLength).read<ParkRecord>(state.weather.ParkNumber);
  } catch (const std::exception& e) {
    // The game goes on in the saved game's weather, but the stadium (its picture and its
    // home-field edge) could not be read: recorded with the game.
    RecordStepFailure(state, "Stadium of the resumed game", e.what());
  }

  sw.NoDisplayMode = false;
  sw.ZoomTarget = Zoom::None;
  // From here only the injury games keep a hurt player out.
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int p = 1; p <= kMaxPlayers; ++p) t.OutOfGameFlags(slot, p) = 0;
  state.flow.InjuryReturnOption = false;
  ResetPlayFlags(state);

  Situation& s = state.situation;
  s.PlayCallMode = ResumedPhase(s.PlayCallMode);
  // Upper case makes the test blind to case, so "Previous Play.HAL" matches; a name with a folder
  // in front would not.
  if (UpperCase(fileName).starts_with("PREVIOUS")) {
    GameStats& g = state.stats;
    // Counted up first, so the row fetched is the new last one; it is then blanked because it may
    // hold earlier text.
    ++g.PlayLogCount;
    PlayLogLine& row = PlayLogRow(g, g.PlayLogCount);
    row = PlayLogLine{};
    row.ResultText = "Game Resumed-Prev Play";
  }
  sw.AutoplayContinue = false;
  // Left until the teams are loaded, because the list takes its names and abbreviations from them.
  state.stats.InjuryList = InjuryListOf(t);
  return ResumeOutcome::Resumed;
}

}  // namespace tolvane

#include "core/data/team_load.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/coach_program.hpp"
#include "core/data/default_programs.hpp"
#include "core/data/files.hpp"
#include "core/data/legacy_files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/record_in_place.hpp"
#include "core/data/roster_entries.hpp"
#include "core/data/shown_text.hpp"
#include "core/data/team_repairs.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr Byte kParkConvertedMark = 99;

// Record n of a league file read into the slot's own record, field by field with each
// field's place fixed when compiling (as the roster is read): the records a team brings
// are read at every game start.
template <class R>
void ReadRecordInto(KeptOpenRecordFile& file, long n, R& r) {
  Bytes scratch;
  ReadInPlace(file.viewRaw(n, scratch), 0, r);
}

// A name the slot keeps set to `text`: emptied and appended to, as a record's texts are
// read, in the room it already has from the previous load (`text` is never a part of it).
void SetText(std::string& name, std::string_view text) {
  name.clear();
  name.append(text);
}

// The line-up maps and special-team roles of a slot, all empty.
void ClearSlotLineupMapsAndRoles(SlotState& ts, int slot) {
  for (int f = 1; f <= kLineups; ++f)
    for (int p = 1; p <= kMaxPlayers; ++p) {
      ts.OffenseLineupSlots(f, slot, p) = 0;
      ts.DefenseLineupSlots(f, slot, p) = 0;
    }
  for (int k = 1; k <= 3; ++k) ts.KickReturners(k, slot) = 0;
  for (int k = 1; k <= 2; ++k) ts.SpecialTeamers(k, slot) = 0;
  ts.PuntReturners[slot] = 0;
  ts.Punters[slot] = 0;
  ts.FieldGoalKickers[slot] = 0;
  ts.KickoffKickers[slot] = 0;
  ts.Holders[slot] = 0;
  ts.LongSnappers[slot] = 0;
}

// A roster entry that holds no player: emptied in memory, so the next save writes it
// back empty and nothing of the slot's previous occupant stays with it.
void EmptyRosterEntry(SlotState& ts, int slot, int p) {
  PlayerRecord& r = ts.Players(slot, p);
  r.TeamNumber = 0;
  r.OffensePosition.clear();
  r.DefensePosition.clear();
  r.SpecialPosition.clear();
  r.OffenseSlots.fill(0);
  r.DefenseSlots.fill(0);
  r.IsFieldGoalKicker = 0;
  r.IsKickoffKicker = 0;
  r.KickReturnerSlot = 0;
  r.IsPuntReturner = 0;
  r.IsPunter = 0;
  r.GunnerSpecialist = 0;
  r.HoldSpecialist = 0;
  r.LongSnapSpecialist = 0;
  ts.PlayerStats(StatKind::RealLife, slot, p) = {};
  ts.PlayerStats(StatKind::Season, slot, p) = {};
  ts.PassSplits(StatKind::Season, slot, p) = {};
  ts.RushReceiveSplits(StatKind::Season, slot, p) = {};
  ts.PlayerExtras(slot, p) = {};
  ts.DepthRanks(slot, p) = {};
  for (int f = 1; f <= kLineups; ++f) {
    ts.OffenseLineupSlots(f, slot, p) = 0;
    ts.DefenseLineupSlots(f, slot, p) = 0;
  }
}

// The player's places in the line-ups and his special-team roles, from his record.
void TakePlacesAndRoles(SlotState& ts, int slot, int p) {
  PlayerRecord& r = ts.Players(slot, p);
  // A player's places in the seven line-ups lie side by side in the slot's map as in his
  // record: each side is one copy.
  static_assert(sizeof(r.OffenseSlots.items) == kLineups && sizeof(r.DefenseSlots.items) == kLineups);
  std::memcpy(&ts.OffenseLineupSlots(1, slot, p), r.OffenseSlots.items.data(), kLineups);
  std::memcpy(&ts.DefenseLineupSlots(1, slot, p), r.DefenseSlots.items.data(), kLineups);
  if (r.KickReturnerSlot > 3) r.KickReturnerSlot = 0;
  if (r.KickReturnerSlot >= 1) ts.KickReturners(r.KickReturnerSlot, slot) = static_cast<Byte>(p);
  if (r.IsPuntReturner == 1) ts.PuntReturners[slot] = p;
  if (r.IsPunter == 1) ts.Punters[slot] = p;
  if (r.IsFieldGoalKicker == 1) ts.FieldGoalKickers[slot] = p;
  if (r.IsHolder == 1) ts.Holders[slot] = p;
  if (r.IsLongSnapper == 1) ts.LongSnappers[slot] = p;
  if (r.GunnerSlot == 1 || r.GunnerSlot == 2) ts.SpecialTeamers(r.GunnerSlot, slot) = p;
}

// During a game a player whose usage in his category is zero does not play in the
// line-ups built for that category.
void RemoveUnusedPlayer(SlotState& ts, int slot, int p) {
  using positions::Codes;
  const PlayerRecord& r = ts.Players(slot, p);
  const positions::CodeSet code = ts.PositionCodes(slot, p).offense;
  if (code == Codes({"QB"}) && r.PassingUsage == 0) {
    for (int f = 1; f <= kLineups; ++f) ts.OffenseLineupSlots(f, slot, p) = 0;
  } else if (code == Codes({"RB"}) && r.RushingUsage == 0) {
    ts.OffenseLineupSlots(1, slot, p) = 0;
    ts.OffenseLineupSlots(2, slot, p) = 0;
  } else if (positions::In(code, Codes({"WR", "TE", "TE-WR"})) && r.ReceivingUsage == 0) {
    ts.OffenseLineupSlots(3, slot, p) = 0;
    ts.OffenseLineupSlots(4, slot, p) = 0;
  }
}

// Games the player counts as having played in his real season, at least 6.
Byte RealGamesOf(const PlayerRecord& r, const StatLineRecord& real, int seasonGames) {
  double games = 12;
  switch (r.Durability) {
    case 5: games = seasonGames; break;
    case 4: games = seasonGames - 1; break;
    case 3: games = seasonGames - 3.5; break;
    case 2: games = seasonGames - 5.5; break;
    case 1: games = seasonGames - 7.5; break;
    default: break;
  }
  long long n = RoundHalfEven(games);
  if (real.Games != 0) n = real.Games;
  if (n < 6) n = 6;
  return static_cast<Byte>(std::min<long long>(n, 255));
}

// The rules' thresholds of the three season usage levels, the same for every player.
struct UsageThresholds {
  double threshold[4] = {0, 0, 0, 0};
};

UsageThresholds UsageThresholdsOf(const RulesState& rules) {
  UsageThresholds t;
  for (int k = 1; k <= 3; ++k) t.threshold[k] = (rules.LeagueRules.SeasonUsageLevels[k] * 5 + 100) / 100.0;
  return t;
}

// Season usage levels: how far the league season's use of a player runs ahead of his
// real season, in three levels from the rules' thresholds.
void ComputeUsageLevels(Game& state, const UsageThresholds& thresholds, int slot, int p) {
  SlotState& ts = state.teamSlots;
  const double ratio = ts.SeasonLengthRatios[slot];
  const double (&threshold)[4] = thresholds.threshold;
  auto level = [&](double u, Byte current) -> Byte {
    if (u > threshold[3]) return 3;
    if (u > threshold[2]) return 2;
    if (u > threshold[1]) return 1;
    return current;
  };
  const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
  const StatLineRecord& season = ts.PlayerStats(StatKind::Season, slot, p);
  const double rush = season.RushAttempts / ((real.RushAttempts + 1) * ratio);
  const double catches = season.Receptions / ((real.Receptions + 1) * ratio) * 1.03;
  const double passes = season.PassAttempts / ((real.PassAttempts + 1) * ratio);
  ts.RushingUsagePenalties(slot, p) = level(rush, ts.RushingUsagePenalties(slot, p));
  ts.ReceivingUsagePenalties(slot, p) = level(catches, ts.ReceivingUsagePenalties(slot, p));
  ts.PassingUsagePenalties(slot, p) = level(passes, ts.PassingUsagePenalties(slot, p));

  using positions::Codes;
  const positions::CodeSet code = ts.PositionCodes(slot, p).offense;
  Byte main = ts.ReceivingUsagePenalties(slot, p);
  if (positions::In(code, Codes({"QB", "QB-RB"})))
    main = ts.PassingUsagePenalties(slot, p);
  else if (positions::In(code, Codes({"RB", "RB-WR"})))
    main = ts.RushingUsagePenalties(slot, p);
  ts.RestedPlayers(slot, p) = main != 0 ? 1 : 0;
}

void ClearUsageLevels(SlotState& ts) {
  ts.RushingUsagePenalties.fill(0);
  ts.ReceivingUsagePenalties.fill(0);
  ts.PassingUsagePenalties.fill(0);
  ts.RestedPlayers.fill(0);
}

}  // namespace

void ZeroTeamCounters(TeamMiscRecord& m, StatKind scope) {
  ZeroScope(m.RunPlays, scope);
  ZeroScope(m.PassPlays, scope);
  ZeroScope(m.RunsByType, scope);
  ZeroScope(m.PassesByDepth, scope);
  ZeroScope(m.PassesByRoute, scope);
  ZeroScope(m.OffensiveFormationUse, scope);
  ZeroScope(m.DefensiveFormationUse, scope);
  ZeroScope(m.ChallengesMade, scope);
  ZeroScope(m.ChallengesWon, scope);
  ZeroScope(m.PointsByPeriod, scope);
  ZeroScope(m.OppPointsByPeriod, scope);
  ZeroScope(m.DefensiveStyleUse, scope);
  for (Scoped<Integer>* c : {&m.TightCoverage, &m.VeryDeepCoverage, &m.ManCoverage, &m.ZoneCoverage,
                             &m.ShortCoverage, &m.NormalCoverage, &m.DeepCoverage, &m.BasicBlitzes, &m.RunBlitzes,
                             &m.PassBlitzes, &m.BasicDefenseCalls, &m.RunDefenseCalls, &m.PassDefenseCalls,
                             &m.PreventDefenseCalls, &m.GoalLineDefenseCalls, &m.RushFirstDowns, &m.PassFirstDowns,
                             &m.PenaltyFirstDowns, &m.OppRushFirstDowns, &m.OppPassFirstDowns,
                             &m.OppPenaltyFirstDowns, &m.FourthDownAttempts, &m.FourthDownConversions,
                             &m.OppFourthDownAttempts, &m.OppFourthDownConversions})
    ZeroScope(*c, scope);
  for (int d = 1; d <= 3; ++d)
    for (int t = 1; t <= 5; ++t) {
      m.RunCallsBySituation(d, t, scope) = 0;
      m.PassCallsBySituation(d, t, scope) = 0;
    }
  ZeroScope(m.RunsBySide, scope);
  for (int k = 1; k <= 3; ++k) {
    m.SpareGameCounters(scope, k) = 0;
    m.OppSpareGameCounters(scope, k) = 0;
  }
  ZeroScope(m.FumblesLost, scope);
  ZeroScope(m.OppFumblesLost, scope);
  ZeroScope(m.PossessionSeconds, scope);
  ZeroScope(m.OppPossessionSeconds, scope);
}

void ClearGameTeamTotals(SlotState& ts, int slot) {
  ZeroTeamCounters(ts.TeamMiscs[slot], StatKind::Game);
}

void SplitPlayerNames(SlotState& ts, int slot) {
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    // "Last,First": the last name runs to the first comma, the first name is the rest
    // without its commas. Both are written into the names the slot keeps, straight from
    // the record's text without its outer blanks (no trimmed copy of it is made).
    const std::string_view name = Trimmed(ts.Players(slot, p).FullName);
    const std::size_t comma = std::min(name.find(','), name.size());
    SetText(ts.PlayerLastNames(slot, p), name.substr(0, comma));
    std::string& first = ts.PlayerFirstNames(slot, p);
    // Most names have one comma: the first name is all that follows it.
    const std::size_t rest = std::min(comma + 1, name.size());
    if (name.find(',', rest) == std::string_view::npos) {
      SetText(first, name.substr(rest));
      continue;
    }
    first.clear();
    // The pieces between the commas, one after another.
    for (std::size_t i = comma; i < name.size();) {
      const std::size_t next = std::min(name.find(',', i), name.size());
      first.append(name.substr(i, next - i));
      i = next + 1;
    }
  }
}

void ComputeSlotSeasonLength(SlotState& ts, RulesState& rules, int slot) {
  const TeamRecord& t = ts.SlotTeams[slot];
  int games = 16;
  if (t.BaseYear >= 1940 && t.BaseYear <= 1961)
    games = 12;
  else if (t.BaseYear >= 1962 && t.BaseYear <= 1977)
    games = 14;
  if (t.TeamKind == TeamType::College) {
    games -= 2;
    if (t.BaseYear > 1977) games -= 2;
  }
  ts.SlotGamesPlayed[slot] = t.Wins + t.Losses + t.Ties;
  long& leagueGames = rules.LeagueSeasonGames;
  if (leagueGames < 10) leagueGames = 10;
  if (games < 10) games = 10;
  ts.SeasonGames[slot] = games;
  double ratio = std::max(1.0, static_cast<double>(leagueGames) / games);
  // A team past the league season (playoffs) is allowed two more games' worth.
  if (ts.SlotGamesPlayed[slot] >= leagueGames)
    ratio = std::max(1.0, ratio * (ts.SlotGamesPlayed[slot] + 2) / games);
  ts.SeasonLengthRatios[slot] = ratio;
}

void LoadTeam(League& league, Game& game, int slot, int n) {
  TeamRecordFiles files;
  LoadTeam(league, game, slot, n, files);
}

void LoadTeam(League& league, Game& game, int slot, int n, TeamRecordFiles& files) {
  SlotState& ts = game.teamSlots;
  const GameSwitches& sw = game.switches;
  if (n < 1 || n > kMaxTeams) throw FileError("There is no team number " + std::to_string(n) + ".");
  if (slot < 1 || slot > kSlots) throw FileError("There is no team slot " + std::to_string(slot) + ".");

  // 1. The league folder.
  if (!files.leagueFolder.IsFolder(league.setup.LeagueFolder))
    throw FileError("Cannot open the league folder " + league.setup.LeagueFolder.string());
  // Outside a game nothing of the team the slot held before may reach this one: its
  // line-up places and roles would otherwise be saved into this team's players.
  if (!sw.GameInProgress) ClearSlotLineupMapsAndRoles(ts, slot);

  // Each league file is looked for where this load first reads it.
  auto teamFile = [&](std::optional<RecordFile>& kept, std::optional<KeptOpenRecordFile>& open, std::string_view name,
                      std::size_t length) -> KeptOpenRecordFile& {
    if (!kept) kept.emplace(league.LeagueFile(name), length);
    if (!open) open.emplace(*kept);
    return *open;
  };

  // 2. Team extras.
  ReadRecordInto(teamFile(files.misc, files.miscOpen, "TEAMMISC", kTeamMiscRecordLength), n, ts.TeamMiscs[slot]);
  ClearGameTeamTotals(ts, slot);
  RepairTeamMiscRecord(ts, slot);
  TeamMiscRecord& misc = ts.TeamMiscs[slot];

  // 3. Coach program. What the file holds of it is kept with the slot, marked before it is
  // read: the save at the end of the game finds an unchanged program there without reading
  // the file, which a game seldom changes, again.
  {
    KeptOpenRecordFile& coaches = teamFile(files.coaches, files.coachesOpen, "COACHES", kCoachesRecordLength);
    LoadedRecord& loaded = ts.LoadedCoachPrograms[slot];
    loaded.team = 0;
    if (!files.coachesMark) files.coachesMark = FileMark::Of(coaches.file().path());
    loaded.file = *files.coachesMark;
    Bytes scratch;
    const std::span<const Byte> held = coaches.viewRaw(n, scratch);
    ReadInPlace(held, 0, ts.CoachPrograms[slot]);
    loaded.bytes.assign(held.begin(), held.end());
    loaded.team = n;
  }

  // 4. Team record. Names that hold bytes no name holds mean the record was written over:
  // the team is not played with garbled data, and TEAMS is named, not the roster after it.
  KeptOpenRecordFile& teamsOpen = teamFile(files.teams, files.teamsOpen, "TEAMS", kTeamsRecordLength);
  const RecordFile& teamsFile = teamsOpen.file();
  ReadRecordInto(teamsOpen, n, ts.SlotTeams[slot]);
  {
    const TeamRecord& t = ts.SlotTeams[slot];
    for (const std::string* name : {&t.City, &t.Nickname, &t.CoachName, &t.Abbreviation})
      if (HoldsForeignBytes(*name))
        throw FileError(teamsFile.path().string() + " is damaged: the record of team " + std::to_string(n) +
                        " holds control or undecodable bytes in its names");
  }
  ValidateTeamRecord(ts, league.league, slot, n);
  TeamRecord& team = ts.SlotTeams[slot];

  // 5. Park numbers moved to a wider field once.
  if (misc.ParkConvertedMark != kParkConvertedMark) {
    misc.ParkConvertedMark = kParkConvertedMark;
    team.ParkNumber = team.OldParkNumber;
  }

  // 6. Roster layout.
  const bool olderLayout = team.FormatVersion != kTeamFormatVersion;
  const std::size_t entryBytes = olderLayout ? kOldEntryBytes : kEntryBytes;
  ts.AgentsConversionPending = n == 1 && team.BaseYear >= 1901 && team.BaseYear <= 2002 && olderLayout;

  // 7. The roster.
  const fs::path rosterFile = league.LeagueFile("FB3." + std::to_string(n));
  const std::size_t rosterBytes = FileLength(rosterFile);
  // A roster longer than a team can hold is refused: saving the team would cut it.
  if (rosterBytes / entryBytes > static_cast<std::size_t>(kMaxRosterPlayers)) {
    // A roster that fits the current layout, read by the older one because the team record
    // says so: the team record is what is wrong.
    if (olderLayout && rosterBytes / kEntryBytes <= static_cast<std::size_t>(kMaxRosterPlayers))
      throw FileError(teamsFile.path().string() + " is damaged: the record of team " + std::to_string(n) +
                      " names a roster layout that " + rosterFile.filename().string() + " does not have");
    throw FileError(rosterFile.string() + " holds " + std::to_string(rosterBytes / entryBytes) +
                    " players; a team has at most " + std::to_string(kMaxRosterPlayers));
  }
  ts.PlayerCounts[slot] = static_cast<Byte>(RosterEntryCount(rosterBytes, entryBytes));
  // Slots made new for this load may still hold the entries of the team before: those past
  // this roster are made new, as a new slot holds them; those of the roster are read below.
  if (ts.RosterLeftOver[slot]) {
    MakeRosterEntriesNew(ts, slot, ts.PlayerCounts[slot] + 1);
    ts.RosterLeftOver[slot] = false;
  }
  // Only the entries counted are read, from the file where it is held (staged by an earlier
  // game of the run, or read once from the disk) rather than from a copy; a partial last
  // entry reads as zeros where it ends.
  std::optional<FileView> rosterView;
  if (ts.PlayerCounts[slot] > 0) rosterView.emplace(rosterFile);
  const std::span<const Byte> roster = rosterView ? rosterView->bytes() : std::span<const Byte>{};

  // 8. The players. The tables of known errors are the same for every player (and most
  // seasons have none): they are asked for once.
  const std::span<const PlayerCorrection> corrections = FixedPlayerCorrections();
  const std::span<const char* const> insideRunners = InsideRunnerNames();
  const std::span<const char* const> outsideRunners = OutsideRunnerNames();
  bool seasonLengthSet = false;
  // Each record is read straight into its place in the slot.
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    // 8.1 - 8.2
    ReadEntryPlayer(roster, entryBytes, p, ts.Players(slot, p));
    ApplyEarlyPlayerRepairs(ts, slot, p);
    if (!corrections.empty()) ApplyFixedPlayerCorrections(ts, slot, p, CorrectionStage::PlayerRecord, corrections);
    // 8.3 - 8.4
    const bool empty = IsEmptyRosterEntry(ts.Players(slot, p));
    if (empty) EmptyRosterEntry(ts, slot, p);
    // The position texts are final here (the repairs above rename some): their codes are
    // read once, for the repairs and rules below as for the game.
    ReadPositionCodes(ts, slot, p);
    if (empty) continue;
    // A name of bytes no name holds: the roster was written over, and is not played.
    if (HoldsForeignBytes(ts.Players(slot, p).FullName) || HoldsForeignBytes(ts.Players(slot, p).ShortName))
      throw FileError(rosterFile.string() + " is damaged: the name of player " + std::to_string(p) +
                      " holds control or undecodable bytes");
    // 8.5 An older entry has no splits, extras or ranks of its own.
    ReadEntryRest(roster, entryBytes, p,
                  {ts.PlayerStats(StatKind::RealLife, slot, p), ts.PlayerStats(StatKind::Season, slot, p),
                   ts.PassSplits(StatKind::Season, slot, p), ts.RushReceiveSplits(StatKind::Season, slot, p),
                   ts.PlayerExtras(slot, p), ts.DepthRanks(slot, p)});
    // 8.6
    ApplyPlayerSeasonRepairs(ts, slot, p);
    if (!corrections.empty()) ApplyFixedPlayerCorrections(ts, slot, p, CorrectionStage::RealLifeLine, corrections);
    PlayerRecord& r = ts.Players(slot, p);
    r.TeamNumber = static_cast<Byte>(n);
    // The roster was saved with the team's letters, which it nearly always still has.
    std::string& letters = ts.PlayerExtras(slot, p).TeamAbbreviation;
    if (letters != team.Abbreviation) letters = team.Abbreviation;
    ValidatePlayerStats(ts, slot, p);
    // 8.7 Exhibition games ignore injuries.
    if (sw.GameInProgress && sw.GameType == GameKind::Exhibition) r.InjuryGames = 0;
    // 8.8 The same for every player of the team: worked out at the first.
    if (!seasonLengthSet) ComputeSlotSeasonLength(ts, league.rules, slot);
    seasonLengthSet = true;
    // 8.9 An injured player keeps out of a league game's line-ups and roles.
    if (!(sw.GameInProgress && sw.GameType == GameKind::League && r.InjuryGames != 0)) TakePlacesAndRoles(ts, slot, p);
    // 8.10
    if (sw.GameInProgress) RemoveUnusedPlayer(ts, slot, p);
    // 8.11
    ApplyLaterPlayerRepairs(ts, slot, p, insideRunners, outsideRunners);
  }
  // A roster without a single player still gets its season length.
  if (!seasonLengthSet) ComputeSlotSeasonLength(ts, league.rules, slot);
  // Entries past the roster keep what they held and their codes are read too.
  for (int p = ts.PlayerCounts[slot] + 1; p <= kMaxPlayers; ++p) ReadPositionCodes(ts, slot, p);

  // 9.
  if (ts.RawTeamLoad) return;

  // 10 - 13. Names and photos (from the older league file first, for older rosters).
  SplitPlayerNames(ts, slot);
  if (olderLayout) LoadLegacyPhotoNames(league, ts, slot, n);
  ApplyDefaultPhotoNames(ts, slot);
  if (olderLayout) LoadLegacyGameLogs(league, ts, slot, n);

  // 14. Salaries and reserved figures of an older team-extras record meant something else.
  const bool olderMisc = misc.ColorsSet != 1;
  if (olderMisc) {
    for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
      ts.Players(slot, p).Salary = 0;
      StatLineRecord& s = ts.PlayerStats(StatKind::Season, slot, p);
      s.Reserved92 = 0;
      s.Reserved94 = 0;
      s.Reserved96 = 0;
    }
  }

  // 15.
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) ApplyPostLoadPlayerRepairs(ts, slot, p);

  // 16.
  misc.FormatVersion = kTeamMiscFormatVersion;

  // 17. Real games and season usage.
  const bool usageRuleOn = league.rules.SeasonUsagePenaltiesRule;
  const UsageThresholds usageThresholds = UsageThresholdsOf(league.rules);
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    ts.RealGamesByPlayer(slot, p) =
        RealGamesOf(ts.Players(slot, p), ts.PlayerStats(StatKind::RealLife, slot, p), ts.SeasonGames[slot]);
    if (usageRuleOn) ComputeUsageLevels(game, usageThresholds, slot, p);
    // Usage levels only exist during a league game.
    if (sw.GameType == GameKind::Exhibition || !sw.GameInProgress) ClearUsageLevels(ts);
    ApplyLongestGainRepairs(ts, slot, p);
  }

  // 18. A computer coach benches an over-used quarterback (a reload during a game).
  if (sw.GameType != GameKind::Exhibition && game.situation.CoachTypes[slot] == CoachKind::Computer) {
    for (int f = 1; f <= kLineups; ++f) {
      const int q = ts.OffenseLineups(f, 6, slot);
      if (q < 1 || q > kMaxPlayers) continue;
      if (ts.PassingUsagePenalties(slot, q) > 0 || ts.RestedPlayers(slot, q) == 1) {
        ts.OffenseLineups(f, 6, slot) = 0;
        ts.OffenseLineupSlots(f, slot, q) = 0;
      }
    }
  }

  // 19.
  RepairTeamRatings(ts, slot);

  // 20.
  if (olderMisc) ConvertOlderTeamMisc(ts, slot);

  // 21. A damaged coach program is replaced by the defaults for this roster; the
  // password, its flag and the team number stay.
  CoachProgramRecord& program = ts.CoachPrograms[slot];
  if (!CoachProgramIsValid(program)) {
    BuildDefaultOffenseProgram(ts, slot);
    BuildDefaultDefenseProgram(ts, slot);
  }
  program.ValidMark = kCoachValidMark;
}

}  // namespace tolvane

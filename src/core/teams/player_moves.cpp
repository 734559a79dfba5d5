#include "core/teams/player_moves.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/roster_entries.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr const char* kMovesAgentsFile = "AGENTS";

// The entry as it goes into AGENTS or another team's roster, with `player` as its record.
void AppendSlotEntryTo(Bytes& out, const SlotState& ts, int slot, int p, const PlayerRecord& player) {
  AppendEntry(out, PlayerEntryRefs{player, ts.PlayerStats(StatKind::RealLife, slot, p),
                                   ts.PlayerStats(StatKind::Season, slot, p), ts.PassSplits(StatKind::Season, slot, p),
                                   ts.RushReceiveSplits(StatKind::Season, slot, p), ts.PlayerExtras(slot, p),
                                   ts.DepthRanks(slot, p)});
}

// A released player's record: no team but the free agents', no place, none of the five
// kicking and return jobs; his long-snapper, holder and gunner marks stay.
PlayerRecord ReleasedRecord(PlayerRecord r) {
  r.TeamNumber = kReleasedPlayerTeam;
  r.OffenseSlots.fill(0);
  r.DefenseSlots.fill(0);
  r.KickReturnerSlot = 0;
  r.IsPuntReturner = 0;
  r.IsPunter = 0;
  r.IsFieldGoalKicker = 0;
  r.IsKickoffKicker = 0;
  return r;
}

// AGENTS with `entries` appended after its last whole record, staged in the open transaction.
void AppendToFreeAgents(League& league, const Bytes& entries) {
  const fs::path file = league.LeagueFile(kMovesAgentsFile);
  Bytes agents = ReadWholeFile(file);
  agents.resize((agents.size() + kEntrySlot - 1) / kEntrySlot * kEntrySlot, 0);
  agents.insert(agents.end(), entries.begin(), entries.end());
  WriteWholeFile(file, std::move(agents));
}

void ForgetLoadedFreeAgents(League& league) { league.agents = FreeAgentPool{}; }

// The player leaves his kicking, return and special-teams jobs, in the slot's tables and
// his record (the kickoff-kicker mark stays), and the depth charts.
void LeaveKickingJobs(SlotState& ts, int slot, int player) {
  PlayerRecord& r = ts.Players(slot, player);
  if (r.KickReturnerSlot >= 1 && r.KickReturnerSlot <= 3 && ts.KickReturners(r.KickReturnerSlot, slot) == player)
    ts.KickReturners(r.KickReturnerSlot, slot) = 0;
  if (r.GunnerSlot >= 1 && r.GunnerSlot <= 2 && ts.SpecialTeamers(r.GunnerSlot, slot) == player)
    ts.SpecialTeamers(r.GunnerSlot, slot) = 0;
  for (int k = 1; k <= 3; ++k)
    if (ts.KickReturners(k, slot) == player) ts.KickReturners(k, slot) = 0;
  for (int k = 1; k <= 2; ++k)
    if (ts.SpecialTeamers(k, slot) == player) ts.SpecialTeamers(k, slot) = 0;
  for (int* job : {&ts.PuntReturners[slot], &ts.FieldGoalKickers[slot], &ts.Punters[slot], &ts.KickoffKickers[slot],
                   &ts.Holders[slot], &ts.LongSnappers[slot]})
    if (*job == player) *job = 0;
  r.IsPunter = r.IsFieldGoalKicker = r.IsPuntReturner = 0;
  r.KickReturnerSlot = r.GunnerSlot = 0;
  r.IsHolder = r.IsLongSnapper = 0;
  ts.DepthRanks(slot, player).QuarterbackRank = 0;
  ts.DepthRanks(slot, player).RunningBackRank = 0;
  ts.DepthRanks(slot, player).BlockingBackRank = 0;
  ts.DepthRanks(slot, player).WideReceiverRank = 0;
  ts.DepthRanks(slot, player).TightEndRank = 0;
}

// The season line and both split records of each entry: records 7p-4 .. 7p-2.
void ZeroRosterSeasonRecords(RecordFile& roster, int count) {
  const Bytes zeros(kEntrySlot, 0);
  for (int p = 1; p <= count; ++p)
    for (long record = 7L * p - 4; record <= 7L * p - 2; ++record) roster.writeRaw(record, zeros);
}

}  // namespace

int TeamPlayerCount(const SlotState& ts, int slot, int team) {
  int n = 0;
  for (int p = 1; p <= std::min<int>(ts.PlayerCounts[slot], kMaxPlayers); ++p)
    if (ts.Players(slot, p).TeamNumber == team) ++n;
  return n;
}

void LeaveLineups(SlotState& ts, int slot, int player) {
  PlayerRecord& r = ts.Players(slot, player);
  for (int l = 1; l <= kLineups; ++l) {
    for (int place = 1; place <= kLineupPlaces; ++place) {
      if (ts.OffenseLineups(l, place, slot) == player) ts.OffenseLineups(l, place, slot) = 0;
      if (ts.DefenseLineups(l, place, slot) == player) ts.DefenseLineups(l, place, slot) = 0;
    }
    ts.OffenseLineupSlots(l, slot, player) = 0;
    ts.DefenseLineupSlots(l, slot, player) = 0;
  }
  r.OffenseSlots.fill(0);
  r.DefenseSlots.fill(0);
}

bool ReleasePlayer(League& league, Game& game, int slot, int player) {
  SlotState& ts = game.teamSlots;
  if (player < 1 || player > kMaxPlayers) return false;
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  const PlayerRecord released = ReleasedRecord(ts.Players(slot, player));
  Bytes entry;
  AppendSlotEntryTo(entry, ts, slot, player, released);
  FileTransaction releasing;
  AppendToFreeAgents(league, entry);
  releasing.Commit();
  LeaveLineups(ts, slot, player);
  ts.Players(slot, player) = released;
  ForgetLoadedFreeAgents(league);
  return true;
}

void ErasePlayer(SlotState& ts, int slot, int player) {
  PlayerRecord& r = ts.Players(slot, player);
  r.TeamNumber = 0;
  r.ShortName.clear();
  r.FullName.clear();
  r.OffensePosition.clear();
  r.DefensePosition.clear();
  r.SpecialPosition.clear();
  ts.PlayerStats(StatKind::RealLife, slot, player) = StatLineRecord{};
  ts.PlayerStats(StatKind::Season, slot, player) = StatLineRecord{};
  ReadPositionCodes(ts, slot, player);
  SplitPlayerNames(ts, slot);
}

bool ReleaseAllPlayers(League& league, Game& game, int slot) {
  SlotState& ts = game.teamSlots;
  const int team = ts.SlotTeamNumbers[slot];
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  // Should the files not take it, the slot is put back as it was.
  const auto before = std::make_unique<SlotState>(ts);
  try {
    FileTransaction releasing;
    Bytes entries;
    for (int p = 1; p <= std::min<int>(ts.PlayerCounts[slot], kMaxPlayers); ++p) {
      if (ts.Players(slot, p).TeamNumber != team) continue;
      const PlayerRecord released = ReleasedRecord(ts.Players(slot, p));
      AppendSlotEntryTo(entries, ts, slot, p, released);
      LeaveLineups(ts, slot, p);
      ts.Players(slot, p) = released;
    }
    AppendToFreeAgents(league, entries);
    SaveTeam(league, game, slot, team);
    releasing.Commit();
  } catch (...) {
    ts = *before;
    throw;
  }
  LoadTeam(league, game, slot, team);
  ts.SlotTeamNumbers[slot] = team;
  ts.PlayerCounts[slot] = 0;
  ForgetLoadedFreeAgents(league);
  return true;
}

void RestOneWeek(SlotState& ts, int slot) {
  for (int p = 1; p <= std::min<int>(ts.PlayerCounts[slot], kMaxPlayers); ++p) {
    Byte& injury = ts.Players(slot, p).InjuryGames;
    if (injury > 0) --injury;
  }
}

void ResetSalaries(Game& game, int slot) {
  for (int p = 1; p <= std::min<int>(game.teamSlots.PlayerCounts[slot], kMaxPlayers); ++p)
    CalculateSalary(game, slot, p);
}

bool ResetTeamStatistics(League& league, Game& game, int slot) {
  SlotState& ts = game.teamSlots;
  const int team = ts.SlotTeamNumbers[slot];
  if (team < 1 || team > kMaxTeams) return false;
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  {
    FileTransaction resetting;
    // 3. Every entry in the current seven-record layout first.
    SaveTeam(league, game, slot, team);
    // 4.
    RecordFile roster(league.LeagueFile("FB3." + std::to_string(team)), kEntrySlot);
    ZeroRosterSeasonRecords(roster, std::min<int>(ts.PlayerCounts[slot], kMaxPlayers));
    // 5. The counters of the season and of the game; the spare counter and the record of
    // games played over the network stay, and so do the game's lost fumbles.
    RecordFile miscs(league.LeagueFile("TEAMMISC"), kTeamMiscRecordLength);
    TeamMiscRecord misc = miscs.read<TeamMiscRecord>(team);
    const Byte gameFumbles = misc.FumblesLost[StatKind::Game], gameOppFumbles = misc.OppFumblesLost[StatKind::Game];
    for (StatKind scope : {StatKind::Season, StatKind::Game}) ZeroTeamCounters(misc, scope);
    misc.FumblesLost[StatKind::Game] = gameFumbles;
    misc.OppFumblesLost[StatKind::Game] = gameOppFumbles;
    for (Byte* b : {&misc.HomeWins, &misc.HomeLosses, &misc.HomeTies, &misc.DivisionWins, &misc.DivisionLosses,
                    &misc.DivisionTies, &misc.ConferenceWins, &misc.ConferenceLosses, &misc.ConferenceTies})
      *b = 0;
    miscs.write(team, misc);
    // 6. The record and the season statistics, own and the opponents', stand together in
    // the stored record from the wins to the opponents' punt yards.
    RecordFile teams(league.LeagueFile("TEAMS"), kTeamsRecordLength);
    Bytes record = teams.readRaw(team);
    record.resize(kTeamsRecordLength, 0);
    const auto first = FieldPlace<TeamRecord>("Wins");
    const auto last = FieldPlace<TeamRecord>("OppPuntYards");
    std::memset(record.data() + first.first, 0, last.first + last.second - first.first);
    teams.writeRaw(team, record);
    resetting.Commit();
  }
  // 7.
  LoadTeam(league, game, slot, team);
  ts.SlotTeamNumbers[slot] = team;
  return true;
}

// ---- trades ------------------------------------------------------------------------------

TradeResult TradeRefusal(const League& league, const Game& game, int slot, int target) {
  TradeResult out;
  if (target < 1 || target > kMaxTeams || Trim(league.league.TeamCities[target]).empty()) {
    out.message = "There is not a team here!";
    out.title = "Trade Player";
    return out;
  }
  const int own = game.teamSlots.SlotTeamNumbers[slot];
  const bool sameName = own >= 1 && own <= kMaxTeams &&
                        TrimRight(league.league.TeamCities[target]) == TrimRight(league.league.TeamCities[own]);
  if (target == own || sameName) {
    out.message = "This player is already on this team!";
    out.title = "Trade Player";
  }
  return out;
}

TradeResult TradePlayer(League& league, Game& game, int slot, int player, int target) {
  TradeResult out = TradeRefusal(league, game, slot, target);
  if (!out.message.empty() || player < 1 || player > kMaxPlayers) return out;
  if (!HoldLeague(league, league.setup.LeagueFolder)) return out;
  SlotState& ts = game.teamSlots;

  // 6, 7. The target as its files have it, in a game of its own; the first place that holds
  // none of its players (places past its count hold none).
  auto receiving = std::make_unique<Game>();
  LoadTeam(league, *receiving, 1, target);
  int place = 0;
  for (int p = 1; p <= kMaxPlayers && place == 0; ++p) {
    const Byte owner = receiving->teamSlots.Players(1, p).TeamNumber;
    if (owner == 0 || owner == kReleasedPlayerTeam) place = p;
  }
  // 8. Looked for before the player is touched: a refused trade leaves him every role.
  if (place == 0) {
    out.message = "This team is full!";
    out.title = "Trade Player";
    return out;
  }

  // 9. His entry as the target receives it: no place, no job but the kickoff-kicker mark,
  // no depth-chart rank.
  PlayerRecord moved = ts.Players(slot, player);
  moved.TeamNumber = static_cast<Byte>(target);
  moved.OffenseSlots.fill(0);
  moved.DefenseSlots.fill(0);
  moved.IsPunter = moved.IsFieldGoalKicker = moved.IsPuntReturner = 0;
  moved.KickReturnerSlot = moved.GunnerSlot = 0;
  moved.IsHolder = moved.IsLongSnapper = 0;
  DepthRankRecord ranks = ts.DepthRanks(slot, player);
  ranks.QuarterbackRank = ranks.RunningBackRank = ranks.BlockingBackRank = 0;
  ranks.WideReceiverRank = ranks.TightEndRank = 0;
  PlayerEntry entry{moved,
                    ts.PlayerStats(StatKind::RealLife, slot, player),
                    ts.PlayerStats(StatKind::Season, slot, player),
                    ts.PassSplits(StatKind::Season, slot, player),
                    ts.RushReceiveSplits(StatKind::Season, slot, player),
                    ts.PlayerExtras(slot, player),
                    ranks};
  {
    FileTransaction trading;
    // A roster still in the older three-record layout is written in the current one first,
    // so that the seven records land on a place of their own.
    if (receiving->teamSlots.SlotTeams[1].FormatVersion != kTeamFormatVersion) {
      receiving->teamSlots.SlotTeamNumbers[1] = target;
      SaveTeam(league, *receiving, 1, target);
    }
    RecordFile roster(league.LeagueFile("FB3." + std::to_string(target)), kEntrySlot);
    const Bytes bytes = EncodeEntry(entry);
    for (int k = 0; k < 7; ++k)
      roster.writeRaw(7L * (place - 1) + k + 1,
                      std::span<const Byte>(bytes).subspan(static_cast<std::size_t>(k) * kEntrySlot, kEntrySlot));
    trading.Commit();
  }

  // 5, 10. He leaves this team.
  LeaveLineups(ts, slot, player);
  LeaveKickingJobs(ts, slot, player);
  ts.Players(slot, player).TeamNumber = kReleasedPlayerTeam;
  out.traded = true;
  return out;
}

// ---- photos ------------------------------------------------------------------------------

std::vector<int> PhotoListPlayers(const SlotState& ts, int slot, int team) {
  std::vector<int> listed;
  for (int p = 1; p <= std::min<int>(ts.PlayerCounts[slot], kMaxPlayers); ++p)
    if (ts.Players(slot, p).TeamNumber == team) listed.push_back(p);
  // Exchange sort: for each position, every later entry with a smaller name comes there.
  auto name = [&](int p) { return TrimRight(ts.Players(slot, p).FullName); };
  for (std::size_t s = 0; s < listed.size(); ++s)
    for (std::size_t i = s + 1; i < listed.size(); ++i)
      if (name(listed[i]) < name(listed[s])) std::swap(listed[i], listed[s]);
  return listed;
}

std::string DefaultPhotoName(const std::string& fullName) {
  std::string name = Trim(fullName);
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ',' || c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) c = '_';
  }
  return Trim(name) + ".JPG";
}

void AssignDefaultPhotoNames(SlotState& ts, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p)
    ts.PlayerExtras(slot, p).PhotoFile = DefaultPhotoName(ts.Players(slot, p).FullName).substr(0, 40);
}

void DeleteAllPhotoAssignments(SlotState& ts, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) ts.PlayerExtras(slot, p).PhotoFile = "";
}

fs::path PhotoFile(const fs::path& photoFolder, const std::string& name) {
  const std::string bare = Trim(name);
  if (photoFolder.empty() || !IsBareFileName(bare)) return {};
  const fs::path file = FindFile(photoFolder, bare);
  if (!IsPlainFile(file) || !LiesInsideFolder(photoFolder, file)) return {};
  return file;
}

std::vector<std::string> AvailablePhotos(const fs::path& photoFolder) {
  std::vector<std::string> names;
  if (photoFolder.empty()) return names;
  std::error_code ec;
  for (fs::directory_iterator it(photoFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string upper = UpperCase(name);
    if (upper.find(".JPG") == std::string::npos && upper.find(".WMF") == std::string::npos &&
        upper.find(".BMP") == std::string::npos)
      continue;
    if (IsPlainFile(it->path())) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tolvane

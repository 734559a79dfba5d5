#include "core/data/team_save.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/record_in_place.hpp"
#include "core/data/roster_entries.hpp"
#include "core/data/team_password.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The slot's record written as record n of a league file, field by field with each field's
// place fixed when compiling (as the roster is written): a team's records are written at
// every end of game. The bytes are those RecordFile::write writes.
template <class R>
void WriteRecordFrom(RecordFile& file, long n, const R& r, const LoadedRecord* loaded = nullptr,
                     const DiskIdentity* seen = nullptr) {
  // Only what the record leaves of the file's record length is blanked first, not the
  // whole: the coach's program fills half of its 2,500 bytes.
  const std::size_t length = std::max(file.recordLength(), RecordSize<R>);
  const std::unique_ptr<Byte[]> bytes = std::make_unique_for_overwrite<Byte[]>(length);
  WriteInPlace(r, std::span<Byte>(bytes.get(), length));
  std::memset(bytes.get() + RecordSize<R>, 0, length - RecordSize<R>);
  // A record the file already holds byte for byte is left where it is: a game changes its
  // teams' records and lines but seldom a coach's program, and a file none of whose records
  // changed is neither staged nor written again by the save. What the load read of the
  // record stands for the file while the file is as the load found it.
  Bytes scratch;
  const Bytes* const kept = loaded ? loaded->StillHeld(file.path(), static_cast<int>(n), seen) : nullptr;
  const std::span<const Byte> held = kept ? std::span<const Byte>(*kept) : file.viewRaw(n, scratch);
  if (held.size() == file.recordLength() && std::equal(held.begin(), held.end(), bytes.get())) return;
  file.writeRaw(n, std::span<const Byte>(bytes.get(), length));
}

}  // namespace

void SaveTeam(const League& league, Game& game, int slot, int n) {
  FolderCheck leagueFolder;
  TeamSaveFiles files(leagueFolder);
  SaveTeam(league, game, slot, n, files);
}

RecordFile& TeamSaveFiles::Of(const League& league, Table table) {
  static constexpr std::array<std::pair<std::string_view, std::size_t>, 3> kTables = {
      {{"COACHES", kCoachesRecordLength}, {"TEAMMISC", kTeamMiscRecordLength}, {"TEAMS", kTeamsRecordLength}}};
  const auto i = static_cast<std::size_t>(table);
  std::optional<RecordFile>& found = found_[i];
  if (!found) found.emplace(FindFile(league.setup.LeagueFolder, kTables[i].first, seen_[i]), kTables[i].second);
  return *found;
}

void SaveTeam(const League& league, Game& game, int slot, int n, TeamSaveFiles& files) {
  FolderCheck& leagueFolder = files.LeagueFolder();
  SlotState& ts = game.teamSlots;
  const GameSwitches& sw = game.switches;
  // 1.
  if (n == 0) return;
  if (n < 0 || n > kMaxTeams) throw FileError("There is no team number " + std::to_string(n) + ".");

  // 2.
  if (!leagueFolder.IsFolder(league.setup.LeagueFolder))
    throw FileError("Cannot open the league folder " + league.setup.LeagueFolder.string());

  ReadyTeamForSave(game, slot, n);

  // 4. A password an older copy kept in the clear is stored as its hash from now on.
  HashClearPassword(ts.CoachPrograms[slot]);
  // The file was looked at on the disk where it was found, for the piece's first save: that
  // look tells whether it is as the load found it.
  RecordFile& coaches = files.Of(league, TeamSaveFiles::Table::Coaches);
  WriteRecordFrom(coaches, n, ts.CoachPrograms[slot], &ts.LoadedCoachPrograms[slot],
                  files.SeenOnDisk(TeamSaveFiles::Table::Coaches));

  // 5. A playoff game counts for the season only when the bracket says so.
  const bool keepsSeason = !sw.PlayoffGame || league.league.PlayoffBracket.KeepSeasonStats == 1;
  if (keepsSeason)
    WriteRecordFrom(files.Of(league, TeamSaveFiles::Table::TeamMiscs), n, ts.TeamMiscs[slot]);

  // 7.
  if (keepsSeason) WriteRecordFrom(files.Of(league, TeamSaveFiles::Table::Teams), n, ts.SlotTeams[slot]);

  // 8.3 The roster, as made ahead for the team when it was.
  Bytes roster;
  PreparedEndFiles* const prepared = game.box.Prepared.get();
  if (prepared && prepared->rosters[slot] && prepared->rosterTeams[slot] == n) {
    roster = std::move(*prepared->rosters[slot]);
    prepared->rosters[slot].reset();
  } else {
    roster = RosterBytes(game, slot);
  }
  WriteWholeFile(league.LeagueFile("FB3." + std::to_string(n)), std::move(roster));
}

Bytes RosterBytes(const Game& game, int slot) {
  // Every entry (empty ones too, so no player's index moves), written from where the slot
  // keeps the records.
  const SlotState& ts = game.teamSlots;
  // The whole roster is made of zeros at once, and each entry written where it goes.
  const std::size_t count = static_cast<std::size_t>(std::clamp<int>(ts.PlayerCounts[slot], 0, kMaxPlayers));
  Bytes roster(count * kEntryBytes, 0);
  const std::span<Byte> entries(roster);
  for (std::size_t p = 1; p <= count; ++p)
    WriteSlotEntryOverZeros(entries.subspan((p - 1) * kEntryBytes, kEntryBytes), ts, slot, static_cast<int>(p));
  return roster;
}

void ReadyTeamForSave(Game& game, int slot, int n) {
  if (n <= 0 || n > kMaxTeams) return;
  SlotState& ts = game.teamSlots;
  const GameSwitches& sw = game.switches;
  // 3.
  TeamRecord& team = ts.SlotTeams[slot];
  ts.TeamMiscs[slot].FormatVersion = kTeamMiscFormatVersion;
  team.FormatVersion = kTeamFormatVersion;

  // 6. Old colour indexes: home and road must differ.
  if (team.OldRoadColor == 0 || team.OldRoadColor > 15) team.OldRoadColor = 15;
  if (team.OldHomeColor > 15) team.OldHomeColor = 0;
  if (team.OldHomeColor == team.OldRoadColor) {
    team.OldHomeColor = 0;
    team.OldRoadColor = 15;
  }

  // 8. The roster's entries as they are written.
  if (ts.PlayerCounts[slot] > kMaxPlayers) ts.PlayerCounts[slot] = kMaxPlayers;
  for (int p = 1; p <= ts.PlayerCounts[slot]; ++p) {
    PlayerRecord& r = ts.Players(slot, p);
    // 8.1
    if (r.TeamNumber != n) r.TeamNumber = 0;
    if (r.Status != 99) r.Status = 0;
    // 8.2
    if (sw.SavingHaltedGame) continue;
    if (sw.GameInProgress && sw.GameType == GameKind::League) {
      // Injuries heal one game per league game, and a team is saved once per game.
      if (r.InjuryGames != 0) --r.InjuryGames;
      ts.PlayerStats(StatKind::Game, slot, p).InjuryGamesOut = r.InjuryGames;
    } else if (!sw.GameInProgress) {
      // Changes to line-ups made during a game are not kept; outside one they are.
      for (int f = 1; f <= kLineups; ++f) {
        r.OffenseSlots[f] = ts.OffenseLineupSlots(f, slot, p);
        r.DefenseSlots[f] = ts.DefenseLineupSlots(f, slot, p);
      }
      for (int k = 1; k <= 3; ++k)
        if (ts.KickReturners(k, slot) == p) r.KickReturnerSlot = static_cast<Byte>(k);
      r.IsPuntReturner = ts.PuntReturners[slot] == p ? 1 : 0;
      r.IsPunter = ts.Punters[slot] == p ? 1 : 0;
      r.IsFieldGoalKicker = ts.FieldGoalKickers[slot] == p ? 1 : 0;
    }
  }
}

namespace {

// Era factor of salaries by the team's season.
double SalaryEraFactor(int baseYear) {
  if (baseYear <= 1950) return 0.005;
  if (baseYear <= 1955) return 0.01;
  if (baseYear <= 1960) return 0.015;
  if (baseYear <= 1965) return 0.02;
  if (baseYear <= 1970) return 0.03;
  if (baseYear <= 1975) return 0.05;
  if (baseYear <= 1980) return 0.11;
  if (baseYear <= 1985) return 0.21;
  if (baseYear <= 1990) return 0.41;
  return 1 + (baseYear - 1998) * 0.1;
}

}  // namespace

Long DefaultSalary(const PlayerRecord& r, const StatLineRecord& s, int eraYear) {
  const positions::CodeSet offense = positions::CodeOfField(r.OffensePosition);
  const positions::CodeSet defense = positions::CodeOfField(r.DefensePosition);
  const positions::CodeSet special = positions::CodeOfField(r.SpecialPosition);
  double v = 0;

  // 2. Offence.
  if (offense == positions::Codes({"QB"})) {
    const double rating = PasserRating(s);
    const int attempts = s.PassAttempts;
    double f = attempts / 7.0;
    if (attempts >= 501)
      f = 67;
    else if (attempts >= 401)
      f = 62;
    else if (attempts >= 301)
      f = 57;
    else if (attempts >= 201)
      f = 50;
    v = rating * f;
    if (s.PassTouchdowns > 25) v += 50.0 * s.PassTouchdowns - 1250;
    v += attempts / 3.0;
  } else if (positions::In(offense, positions::Codes({"RB", "HB", "WR", "TE", "RB-WR", "TE-WR"}))) {
    v = 2.0 * (s.RushYards + s.ReceivingYards);
    const double a = static_cast<double>(s.RushYards) / (s.RushAttempts + 1);
    if (s.RushAttempts > 250)
      v += 115 * (10 * a - 30);
    else if (s.RushAttempts >= 126)
      v += 55 * (10 * a - 30);
    if (s.RushTouchdowns > 12) v += 35.0 * s.RushTouchdowns - 420;
    if (s.ReceivingTouchdowns > 12) v += 45.0 * s.ReceivingTouchdowns - 540;
    if (s.Receptions > 60) v += 12.0 * s.Receptions - 720;
    v += 125.0 * r.RunBlock - 125;
  } else if (offense != positions::kBlank) {
    const long long w = RoundHalfEven((r.RunBlock + r.PassBlock) / 2.0);
    v += 355.0 * w - 1065;
    if (w > 5) v += 375.0 * w - 1875;
  }

  // 3. Defence.
  if (defense != positions::kBlank) {
    const int w = r.RunDefense + r.PassDefense + r.PassRush;
    v += 335.0 * w - 1005;
    if (w > 5) v += 365.0 * w - 1825;
    v += 15.0 * s.Sacks + 25.0 * s.Interceptions + s.InterceptionLong;
  }

  // 4. Special teams.
  if (special != positions::kBlank) {
    v += s.PuntReturnYards / 3.0 + s.KickReturnYards / 3.0;
    const double p = static_cast<double>(s.FieldGoalsMade) / (s.FieldGoalAttempts + 1);
    if (s.FieldGoalsMade > 15) v += 400 * p;
    if (s.FieldGoalsMade > 25) v += 15.0 * s.FieldGoalsMade - 375;
    if (s.ExtraPointsMade > 20 && s.ExtraPointsMade == s.ExtraPointAttempts) v += 100;
    if (s.FieldGoalLong > 53) v += 50;
    const double q = static_cast<double>(s.PuntYards) / (s.Punts + 1);
    if (s.Punts > 40 && q > 40) v += 80 * (q - 40);
  }

  // 5.
  v -= 50.0 * s.Fumbles;
  v += 75.0 * s.FumblesRecovered;

  // 6. Durability, then down to the ten.
  v = v * (r.Durability + 5) / 8.5;
  v = 10 * static_cast<double>(Int(v / 10));
  if (v < 150) v = 150;

  // 7.
  v *= SalaryEraFactor(eraYear);
  if (v < 1) v = 1;
  return static_cast<Long>(Int(v));
}

void CalculateSalary(Game& state, int teamSlot, int playerIndex) {
  // 1.
  if (playerIndex == 0 || teamSlot == 0) return;
  SlotState& ts = state.teamSlots;
  PlayerRecord& r = ts.Players(teamSlot, playerIndex);
  r.Salary =
      DefaultSalary(r, ts.PlayerStats(StatKind::RealLife, teamSlot, playerIndex), ts.SlotTeams[teamSlot].BaseYear);
}

}  // namespace tolvane

/*
 * Packs a team's computer-coach program and its usage settings into a coach file and applies such
 * a file to a team of another copy of the league. An export reads the program record, loads the
 * team into slot 1 of a scratch game, builds its line-ups and writes the record followed by the
 * usage block. An import runs the other way: it checks the file, puts its questions, loads the
 * receiving team, lays program and usage block over it and saves it in one transaction.
 * UsageBlockOf and ApplyUsageBlock are mirror images sharing the offsets below, so a change to the
 * layout has to reach both.
 */
#include "core/league/coach_exchange.hpp"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_password.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Offsets in the usage block; a per-player array is 76 bytes, its byte 0 unused.
constexpr std::size_t kRushingUsage = 0;
constexpr std::size_t kReceivingUsage = 76;
constexpr std::size_t kPassingUsage = 152;
constexpr std::size_t kStatus = 228;
// The same value as kStatus, without a clash: formations count from 1, so the first array starts
// at 304, right behind the status bytes. Formation 7 ends at 835, and the first defense array
// starts at 836.
constexpr std::size_t kOffenseSlots = 228;  // + 76 i, formation i = 1..7
constexpr std::size_t kDefenseSlots = 760;  // + 76 i
// With r from 1 the returners sit at 1369 to 1371, and byte 1368 stays zero.
constexpr std::size_t kKickReturners = 1368;  // + r, r = 1..3
constexpr std::size_t kPuntReturner = 1372;
constexpr std::size_t kPunter = 1373;
constexpr std::size_t kFieldGoalKicker = 1374;
constexpr std::size_t kKickoffKicker = 1375;
constexpr std::size_t kSpecialTeamer1 = 1377;
constexpr std::size_t kSpecialTeamer2 = 1378;
constexpr std::size_t kLongSnapper = 1379;
constexpr std::size_t kHolder = 1380;
// Four rank arrays of 76 bytes close the block: 1381 + 4 * 76 = 1685, which is kUsageBlockBytes.
constexpr std::size_t kQuarterbackRank = 1381;
constexpr std::size_t kRunningBackRank = 1457;
constexpr std::size_t kWideReceiverRank = 1533;
constexpr std::size_t kTightEndRank = 1609;

// A job number as one byte, clamped and not cut: 300 becomes 255, where a plain cast would give 44
// and name some other player. A negative number becomes 0, nobody.
Byte Job(int player) { return static_cast<Byte>(std::clamp(player, 0, 255)); }

// Loads `team` into slot 1 of the exchange's own game, outside any game in progress.
void LoadIntoSlot1(League& league, Game& game, int team) {
  LoadTeam(league, game, 1, team);
  game.teamSlots.SlotTeamNumbers[1] = team;
}

// The range is tested first, so a number read from a coach file, which may be 0 to 255, never
// indexes the city names outside 1..kMaxTeams. A team with a blank city counts as absent.
bool IsLeagueTeam(const League& state, int team) {
  return team >= 1 && team <= kMaxTeams && !TrimRight(state.league.TeamCities[team]).empty();
}

// Tries the plain name, then numbers from 2 upward until one is neither on disk nor in `taken`.
// With "Oakdale.COA" and "Oakdale (2).COA" present the result is "Oakdale (3).COA". The number
// goes before the extension, so CoachFilesIn still lists the file and CoachFileNamesTeam can strip
// the number again.
fs::path FreeNameIn(const fs::path& folder, const std::string& name, const std::vector<fs::path>& taken) {
  std::error_code ec;
  auto used = [&](const fs::path& p) { return fs::exists(p, ec) || std::find(taken.begin(), taken.end(), p) != taken.end(); };
  fs::path path = FileInsideFolder(folder, name);
  if (!used(path)) return path;
  const fs::path plain(name);
  for (int k = 2;; ++k) {
    path = FileInsideFolder(folder, SafeFileName(plain.stem().string() + " (" + std::to_string(k) + ")" +
                                                 plain.extension().string()));
    if (!used(path)) return path;
  }
}

}  // namespace

Bytes UsageBlockOf(const Game& state, int slot) {
  const SlotState& t = state.teamSlots;
  // Starting from zeros matters: places past the roster, byte 0 of each array and the bytes no
  // offset names are not written below.
  Bytes b(kUsageBlockBytes, 0);
  const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= count; ++p) {
    const PlayerRecord& r = t.Players(slot, p);
    const auto at = static_cast<std::size_t>(p);
    b[kRushingUsage + at] = r.RushingUsage;
    b[kReceivingUsage + at] = r.ReceivingUsage;
    b[kPassingUsage + at] = r.PassingUsage;
    b[kStatus + at] = r.Status;
    for (int i = 1; i <= kLineups; ++i) {
      // Formation 2 of player 10 lands at 228 + 152 + 10 = 390, and his defense place at 760 + 152
      // + 10 = 922.
      b[kOffenseSlots + 76 * static_cast<std::size_t>(i) + at] = r.OffenseSlots[i];
      b[kDefenseSlots + 76 * static_cast<std::size_t>(i) + at] = r.DefenseSlots[i];
    }
    const DepthRankRecord& d = t.DepthRanks(slot, p);
    b[kQuarterbackRank + at] = d.QuarterbackRank;
    b[kRunningBackRank + at] = d.RunningBackRank;
    b[kWideReceiverRank + at] = d.WideReceiverRank;
    b[kTightEndRank + at] = d.TightEndRank;
  }
  for (int k = 1; k <= 3; ++k) b[kKickReturners + static_cast<std::size_t>(k)] = t.KickReturners(k, slot);
  b[kPuntReturner] = Job(t.PuntReturners[slot]);
  b[kPunter] = Job(t.Punters[slot]);
  b[kFieldGoalKicker] = Job(t.FieldGoalKickers[slot]);
  b[kKickoffKicker] = Job(t.KickoffKickers[slot]);
  b[kSpecialTeamer1] = Job(t.SpecialTeamers(1, slot));
  b[kSpecialTeamer2] = Job(t.SpecialTeamers(2, slot));
  b[kLongSnapper] = Job(t.LongSnappers[slot]);
  b[kHolder] = Job(t.Holders[slot]);
  return b;
}

// `b` must hold at least kUsageBlockBytes, since the offsets are read without a length check here.
// The receiving roster sets the count: with 53 players here and 45 in the sending team, players 46
// to 53 get the block's zeros, and entries past this roster are ignored.
void ApplyUsageBlock(Game& state, int slot, std::span<const Byte> b) {
  SlotState& t = state.teamSlots;
  const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
  // A job whose player is beyond this roster goes to nobody.
  auto job = [&](std::size_t at) { return b[at] <= count ? static_cast<int>(b[at]) : 0; };
  for (int p = 1; p <= count; ++p) {
    PlayerRecord& r = t.Players(slot, p);
    const auto at = static_cast<std::size_t>(p);
    DepthRankRecord& d = t.DepthRanks(slot, p);
    d.QuarterbackRank = b[kQuarterbackRank + at];
    d.RunningBackRank = b[kRunningBackRank + at];
    d.WideReceiverRank = b[kWideReceiverRank + at];
    d.TightEndRank = b[kTightEndRank + at];
    r.RushingUsage = b[kRushingUsage + at];
    r.ReceivingUsage = b[kReceivingUsage + at];
    r.PassingUsage = b[kPassingUsage + at];
    r.Status = b[kStatus + at];
    for (int i = 1; i <= kLineups; ++i) {
      r.OffenseSlots[i] = b[kOffenseSlots + 76 * static_cast<std::size_t>(i) + at];
      r.DefenseSlots[i] = b[kDefenseSlots + 76 * static_cast<std::size_t>(i) + at];
      // A formation place is held both on the player and in the slot's line-up table; both are set
      // together so that they agree.
      t.OffenseLineupSlots(i, slot, p) = r.OffenseSlots[i];
      t.DefenseLineupSlots(i, slot, p) = r.DefenseSlots[i];
    }
    // The player flags come from the same job bytes as the slot's job numbers below. Each player
    // gets a 1 or a 0, so the former holder of a job loses his flag: with punter byte 12, player
    // 12 gets 1 and the others 0.
    r.IsKickoffKicker = job(kKickoffKicker) == p ? 1 : 0;
    r.IsFieldGoalKicker = job(kFieldGoalKicker) == p ? 1 : 0;
    r.IsPunter = job(kPunter) == p ? 1 : 0;
    r.IsPuntReturner = job(kPuntReturner) == p ? 1 : 0;
    r.KickReturnerSlot = 0;
    // A player named in two returner places keeps the higher one here, as later turns overwrite
    // earlier ones; the slot's own list still names him in both.
    for (int k = 1; k <= 3; ++k)
      if (job(kKickReturners + static_cast<std::size_t>(k)) == p) r.KickReturnerSlot = static_cast<Byte>(k);
    // The first job wins when one player holds both.
    r.GunnerSlot = job(kSpecialTeamer1) == p ? 1 : (job(kSpecialTeamer2) == p ? 2 : 0);
    r.IsHolder = job(kHolder) == p ? 1 : 0;
    r.IsLongSnapper = job(kLongSnapper) == p ? 1 : 0;
  }
  // The slot's numbers pass through `job` as well: byte 60 on a roster of 53 is stored as 0,
  // matching the flags, which then name nobody.
  t.KickoffKickers[slot] = job(kKickoffKicker);
  t.FieldGoalKickers[slot] = job(kFieldGoalKicker);
  t.Punters[slot] = job(kPunter);
  t.PuntReturners[slot] = job(kPuntReturner);
  for (int k = 1; k <= 3; ++k) t.KickReturners(k, slot) = static_cast<Byte>(job(kKickReturners + static_cast<std::size_t>(k)));
  t.LongSnappers[slot] = job(kLongSnapper);
  t.Holders[slot] = job(kHolder);
  t.SpecialTeamers(1, slot) = job(kSpecialTeamer1);
  t.SpecialTeamers(2, slot) = job(kSpecialTeamer2);
}

// `team` must be a valid index into the city names. A blank name gives "Team 7.COA" for team 7.
std::string CoachFileName(const League& state, int team) {
  std::string name = TrimRight(state.league.TeamCities[team]);
  if (name.empty()) name = "Team " + std::to_string(team);
  return SafeFileName(name + std::string(kCoachFileExtension));
}

CoachExportOutcome ExportCoaches(League& state, const std::vector<int>& teams, const fs::path& folder) {
  CoachExportOutcome out;
  // The teams pass through a game of the export's own; the program's slots keep theirs.
  auto scratch = std::make_unique<Game>();
  std::vector<int> sorted = teams;
  std::sort(sorted.begin(), sorted.end());
  // A team listed twice is exported once: 5, 2, 5 becomes 2, 5. Otherwise its second file would
  // look like that of another team with the same name.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (int team : sorted) {
    try {
      if (!IsLeagueTeam(state, team)) throw FileError("there is no team " + std::to_string(team));
      CoachProgramRecord program =
          RecordFile(state.LeagueFile("COACHES"), kCoachesRecordLength).read<CoachProgramRecord>(team);
      // The import finds the receiving team by this byte alone, so it is set from the number asked
      // for, whatever the record held.
      program.TeamNumber = static_cast<Byte>(team);
      // The password stays with the league that set it.
      ClearTeamPassword(program);
      {
        // Loading the team writes nothing of it.
        FileTransaction lookOnly;
        LoadIntoSlot1(state, *scratch, team);
        // UsageBlockOf expects built line-ups, so this comes between the load and the block.
        BuildLineups(*scratch, 1);
      }
      Bytes file = EncodeRecord(program, kCoachFileRecordLength);
      const Bytes block = UsageBlockOf(*scratch, 1);
      file.insert(file.end(), block.begin(), block.end());
      const fs::path target = FreeNameIn(folder, CoachFileName(state, team), out.written);
      WriteWholeFile(target, file);
      // Listed only once written, so after a failure `written` holds just the finished files,
      // which stay in the folder.
      out.written.push_back(target);
    } catch (const std::exception& e) {
      out.failure = "Team " + std::to_string(team) + ": " + e.what();
      break;
    }
  }
  return out;
}

std::vector<std::string> CoachFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty list and no
  // exception.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (!IsPlainFile(e.path())) continue;
    const std::string name = e.path().filename().string();
    if (name.size() > kCoachFileExtension.size() &&
        UpperCase(name.substr(name.size() - kCoachFileExtension.size())) == kCoachFileExtension)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Compares upper-cased names without extension, after dropping an export's number: "Oakdale
// (2).coa" becomes "OAKDALE (2)", then "OAKDALE". Only digits between the brackets count, at least
// one, so "Oakdale ()" and "Oakdale (B)" keep their endings.
bool CoachFileNamesTeam(const League& state, const std::string& fileName, int team) {
  std::string stem = UpperCase(fileName);
  if (stem.ends_with(kCoachFileExtension)) stem.resize(stem.size() - kCoachFileExtension.size());
  // " (k)": the name of a second team of the same name in one export.
  if (const std::size_t open = stem.rfind(" ("); open != std::string::npos && stem.ends_with(")") &&
                                                 open + 3 < stem.size() &&
                                                 stem.find_first_not_of("0123456789", open + 2) == stem.size() - 1)
    stem.resize(open);
  std::string own = UpperCase(CoachFileName(state, team));
  own.resize(own.size() - kCoachFileExtension.size());
  return stem == own;
}

std::vector<CoachImportResult> ImportCoaches(League& state, const fs::path& folder,
                                             const std::vector<std::string>& names, CoachImportQuestions& questions) {
  std::vector<CoachImportResult> results;
  // When the league cannot be held, the result is empty: no file is tried and none gets an entry.
  if (!HoldLeague(state, state.setup.LeagueFolder)) return results;
  // The teams pass through a game of the import's own; the program's slots keep theirs.
  auto scratch = std::make_unique<Game>();
  SlotState& ts = scratch->teamSlots;
  for (const std::string& name : names) {
    CoachImportResult r;
    r.fileName = name;
    try {
      const fs::path file = FileInsideFolder(folder, name);
      RequirePlainFile(file);
      std::error_code ec;
      // The length is tested before reading, so an oversized file is not pulled into memory. If
      // the length cannot be told, the read goes ahead.
      if (const std::uintmax_t length = fs::file_size(file, ec); !ec && length > kCoachFileBytes)
        throw FileError(std::to_string(length) + " bytes, a coach file holds " + std::to_string(kCoachFileBytes));
      const Bytes bytes = ReadWholeFile(file);
      // Tested on the bytes actually read, which keeps the two spans taken from them below within
      // range.
      if (bytes.size() < kCoachFileBytes)
        throw FileError(std::to_string(bytes.size()) + " bytes, a coach file holds " + std::to_string(kCoachFileBytes));
      CoachProgramRecord program = DecodeRecord<CoachProgramRecord>(std::span<const Byte>(bytes).first(kCoachFileRecordLength));
      // Set before the check, so a refused file's result still shows the number it carried.
      r.team = program.TeamNumber;
      if (!IsLeagueTeam(state, r.team))
        throw FileError("team number " + std::to_string(r.team) + " is no team of this league");
      // Asked before anything is written: a file named for one team that carries another's
      // number, and a team whose coaching only its password opens.
      const std::string teamName = TrimRight(state.league.TeamCities[r.team]);
      if (!CoachFileNamesTeam(state, name, r.team) && !questions.ApplyToOtherTeam(name, r.team, teamName)) {
        r.failure = "it carries team number " + std::to_string(r.team) + " (" + teamName +
                    "), not the team its name names; not applied";
        results.push_back(std::move(r));
        continue;
      }
      const CoachProgramRecord guard =
          RecordFile(state.LeagueFile("COACHES"), kCoachesRecordLength).read<CoachProgramRecord>(r.team);
      // The password is checked against the league's own record, not the file's. The callback
      // refers to the local `guard`, so it must not be kept beyond this call.
      if (TeamProtected(guard) &&
          !questions.PasswordGiven(r.team, teamName,
                                   [&guard](std::string_view typed) { return TeamPasswordMatches(guard, typed); })) {
        r.failure = teamName + " is protected by a password, which was not given; not applied";
        results.push_back(std::move(r));
        continue;
      }
      {
        FileTransaction saving;
        // The load comes first because it brings the roster whose player count limits
        // ApplyUsageBlock, and the password fields to be kept.
        LoadIntoSlot1(state, *scratch, r.team);
        // The league's own password and its mark stay.
        const CoachProgramRecord& own = ts.CoachPrograms[1];
        // `own` refers to the very record overwritten below, so its password fields have to be
        // copied out before that assignment.
        program.Password = own.Password;
        program.PasswordSet = own.PasswordSet;
        program.PasswordHash = own.PasswordHash;
        program.TeamNumber = static_cast<Byte>(r.team);
        ts.CoachPrograms[1] = program;
        ApplyUsageBlock(*scratch, 1, std::span<const Byte>(bytes).subspan(kCoachFileRecordLength, kUsageBlockBytes));
        // The line-ups are rebuilt from the places just applied, before the team is saved.
        BuildLineups(*scratch, 1);
        SaveTeam(state, *scratch, 1, r.team);
        saving.Commit();
      }
      // Set after the commit but before the removal: if the file cannot be removed, the result has
      // both `imported` and a failure text, as the team is already saved.
      r.imported = true;
      RemoveFile(file);
    } catch (const std::exception& e) {
      // Only this file fails; the loop goes on with the next name.
      r.failure = e.what();
    }
    results.push_back(std::move(r));
  }
  return results;
}

}  // namespace tolvane

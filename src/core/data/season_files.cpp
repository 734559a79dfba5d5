#include "core/data/season_files.hpp"

#include "core/data/files.hpp"

namespace tolvane {

namespace {

constexpr const char* kScheduleFile = "SKED";
constexpr const char* kRecordsFile = "RECORDS";
constexpr const char* kPlayoffsFile = "PLAYOFFS";

// Whole part of (length / recordLength + 0.75): a trailing quarter record counts.
int CountWithQuarter(std::size_t length, std::size_t recordLength) {
  return static_cast<int>(length / recordLength + (4 * (length % recordLength) >= recordLength ? 1 : 0));
}

bool TeamIsNamed(const ProgramState& state, int team) {
  return team >= 1 && team <= kMaxTeams && !state.league.TeamCities[team].empty();
}

void EraseGamesOfFreeTeams(ProgramState& state) {
  for (ScheduleGameRecord& game : state.league.Schedule)
    if (!TeamIsNamed(state, game.HomeTeam) || !TeamIsNamed(state, game.VisitorTeam)) game.Status = "E";
}

}  // namespace

void LoadSchedule(ProgramState& state) {
  const fs::path path = state.LeagueFile(kScheduleFile);
  Bytes data = ReadWholeFile(path);
  auto& league = state.league;

  if (RecordAt<ScheduleGameRecord>(data, kScheduleRecordLength, 1).FormatVersion != kScheduleFormatVersion) {
    const int count = CountWithQuarter(data.size(), kOldScheduleRecordLength);
    if (count > 0) {
      Bytes converted;
      converted.reserve(static_cast<std::size_t>(count) * kScheduleRecordLength);
      for (int g = 1; g <= count; ++g) {
        const auto old = RecordAt<OldScheduleGameRecord>(data, kOldScheduleRecordLength, g);
        ScheduleGameRecord game;
        game.FormatVersion = kScheduleFormatVersion;
        game.Week = old.Week;
        game.HomeTeam = old.HomeTeam;
        game.HomeCoach = old.HomeCoach;
        game.VisitorTeam = old.VisitorTeam;
        game.VisitorCoach = old.VisitorCoach;
        game.Score = old.Score;
        game.Status = old.Status;
        Bytes rec = EncodeRecord(game, kScheduleRecordLength);
        converted.insert(converted.end(), rec.begin(), rec.end());
      }
      WriteWholeFile(path, converted);
      data = std::move(converted);
    }
  }

  const int count = CountWithQuarter(data.size(), kScheduleRecordLength);
  league.Schedule.clear();
  for (int g = 1; g <= count; ++g)
    league.Schedule.push_back(RecordAt<ScheduleGameRecord>(data, kScheduleRecordLength, g));
  league.ScheduleCount = count;
  EraseGamesOfFreeTeams(state);
}

bool ScheduleGameIsSaved(const ScheduleGameRecord& game) {
  return (game.Status == "P" || game.Status == "U" || game.Status == "N") && game.Week >= 1 &&
         game.Week <= kMaxScheduleWeek;
}

int SaveSchedule(ProgramState& state) {
  auto& league = state.league;
  if (league.ScheduleCount > league.Schedule.size()) league.ScheduleCount = league.Schedule.size();
  for (int g = 1; g <= league.ScheduleCount; ++g) league.Schedule[g].FormatVersion = kScheduleFormatVersion;
  EraseGamesOfFreeTeams(state);

  Bytes out;
  int written = 0;
  for (int week = 1; week <= kMaxScheduleWeek; ++week) {
    for (int g = 1; g <= league.ScheduleCount; ++g) {
      const ScheduleGameRecord& game = league.Schedule[g];
      if (game.Week != week || !ScheduleGameIsSaved(game)) continue;
      Bytes rec = EncodeRecord(game, kScheduleRecordLength);
      out.insert(out.end(), rec.begin(), rec.end());
      ++written;
    }
  }
  WriteWholeFile(state.LeagueFile(kScheduleFile), out);
  return written;
}

void LoadRecords(ProgramState& state) {
  Bytes data = ReadWholeFile(state.LeagueFile(kRecordsFile));
  for (int k = 1; k <= kLeagueRecordEntries; ++k)
    state.league.LeagueRecords[k] = RecordAt<LeagueRecordEntry>(data, kRecordsRecordLength, k);
}

void SaveRecords(const ProgramState& state) {
  Bytes out;
  out.reserve(kRecordsRecordLength * kLeagueRecordEntries);
  for (int k = 1; k <= kLeagueRecordEntries; ++k) {
    Bytes rec = EncodeRecord(state.league.LeagueRecords[k], kRecordsRecordLength);
    out.insert(out.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(state.LeagueFile(kRecordsFile), out);
}

void LoadPlayoffs(ProgramState& state) {
  Bytes data = ReadWholeFile(state.LeagueFile(kPlayoffsFile));
  state.league.PlayoffBracket = RecordAt<PlayoffsRecord>(data, kPlayoffsRecordLength, 1);
}

void SavePlayoffs(const ProgramState& state) {
  const fs::path path = state.LeagueFile(kPlayoffsFile);
  // Keep whatever else the file's first record holds beyond the bracket.
  Bytes data = ReadWholeFile(path);
  data.resize(std::max(data.size(), kPlayoffsRecordLength), 0);
  EncodeRecord(state.league.PlayoffBracket, std::span<Byte>(data).subspan(0, kPlayoffsRecordLength));
  WriteWholeFile(path, data);
}

}  // namespace tolvane

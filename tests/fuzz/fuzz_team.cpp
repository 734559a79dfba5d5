// Fuzz target: team 1's records in TEAMS, TEAMMISC and COACHES and its roster FB3.1 as any
// bytes, loaded into slot 1 and saved back; a fifth part of the input, when there is one,
// makes it a reload during a league or exhibition game. A team of the older three-record
// layout also reads its photo names (PHOTO) and splits (STAT2000), the sixth and seventh.
#include <algorithm>

#include "core/data/legacy_records.hpp"

#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "fuzz_input.hpp"
#include "fuzz_sample_league.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  FuzzSampleLeague league{4, 3};
  const fs::path f = league.state->setup.LeagueFolder;
  // Team 1's record of each file as far as its fields go: the target reads no other.
  auto first = [&](const char* name, std::size_t length) {
    Bytes b = ReadWholeFile(f / name);
    b.resize(std::min(b.size(), length));
    return b;
  };
  const std::vector<Bytes> files{first("TEAMS", RecordLayout<TeamRecord>::size),
                                 first("TEAMMISC", RecordLayout<TeamMiscRecord>::size),
                                 first("COACHES", RecordLayout<CoachProgramRecord>::size), ReadWholeFile(f / "FB3.1")};
  std::vector<Bytes> inGame = files;
  inGame.push_back(Bytes{0x0f});

  // The same team in the older layout, with a game played: three records per player, its
  // photo names and a split record for each of its first players.
  auto team = RecordAt<TeamRecord>(files[0], RecordLayout<TeamRecord>::size, 1);
  team.FormatVersion = 2000;
  team.Wins = 1;
  Bytes oldRoster;
  const Bytes& roster = files[3];
  for (std::size_t at = 0; at + kEntryBytes <= roster.size(); at += kEntryBytes)
    oldRoster.insert(oldRoster.end(), roster.begin() + static_cast<std::ptrdiff_t>(at),
                     roster.begin() + static_cast<std::ptrdiff_t>(at + kOldEntryBytes));
  Bytes photos, splits;
  for (int p = 1; p <= kLegacyPhotosPerTeam; ++p) {
    const Bytes rec = EncodeRecord(LegacyPhotoRecord{"PLAYER" + std::to_string(p) + ".JPG"}, kLegacyPhotoRecordLength);
    photos.insert(photos.end(), rec.begin(), rec.end());
  }
  for (int i = 1; i <= kLegacySplitsPerTeam; ++i) {
    CombinedSplitsRecord r;
    r.TeamSlot = 1;
    r.PlayerIndex = static_cast<Byte>(i);
    r.PassAttempts[1] = 30;
    r.PassCompletions[1] = 20;
    r.PassYards[1] = 250;
    r.Receptions[2] = 5;
    r.RushAttempts[3] = 12;
    const Bytes rec = EncodeRecord(r, kCombinedSplitsRecordLength);
    splits.insert(splits.end(), rec.begin(), rec.end());
  }
  const std::vector<Bytes> older{EncodeRecord(team, RecordLayout<TeamRecord>::size), files[1], files[2], oldRoster,
                                 Bytes{},  photos, splits};
  return {JoinFiles(files), JoinFiles(inGame), JoinFiles(older), Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  ProgramState& s = league.state;
  const auto files = fuzz::SplitInput(data, size, 7);
  league.Put("TEAMS", files[0]);
  league.Put("TEAMMISC", files[1]);
  league.Put("COACHES", files[2]);
  league.Put("FB3.1", files[3]);
  league.Put("PHOTO", files[5]);
  league.Put("STAT2000", files[6]);

  // What the load reads besides the files: the slots as a new program has them, the rules,
  // and whether a game is under way (bit 1: a game, bit 2: an exhibition, bit 3: a computer
  // coach, bit 4: season usage penalties).
  static const SlotState newSlots;
  s.teamSlots = newSlots;
  s.rules = RulesState{};
  s.rules.LeagueSeasonGames = 16;
  const Byte mode = files[4].empty() ? 0 : files[4][0];
  s.switches.GameInProgress = (mode & 1) != 0;
  s.switches.GameType = (mode & 2) != 0 ? GameKind::Exhibition : GameKind::League;
  s.situation.CoachTypes[1] = (mode & 4) != 0 ? CoachKind::Computer : CoachKind::Human;
  s.rules.SeasonUsagePenaltiesRule = (mode & 8) != 0;
  try {
    LoadTeam(s, s, 1, 1);
    SaveTeam(s, s, 1, 1);
  } catch (const FileError&) {
    // A roster beyond what a team holds is refused.
  }
  return 0;
}

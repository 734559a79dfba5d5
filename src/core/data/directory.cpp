/*
 * Loads and saves the team names, the division names and the stadium table of the league state,
 * and works out a team's division and conference from its number. The loaders also repair short or
 * altered files, and note file trouble as startup problems while the state keeps usable values.
 * LoadDivisions may switch the league folder setting to the program folder, so code that runs
 * after it works with the new folder. Records are placed by number, which is why the savers write
 * them in order from 1.
 */
#include "core/data/directory.hpp"

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The first two files belong to the league folder and the stadium table to the program folder, so
// leagues run from the same program folder share their stadiums.
constexpr const char* kCityFile = "CITY";
constexpr const char* kDivisionFile = "DIVISION";
constexpr const char* kParksFile = "FBPARKS";

// Reads the 18 names from the file's text with the default names appended to it. An empty file
// thus gives East to West for divisions 1 to 6 and blanks for 7 to 18, while a file with all 18
// names never reaches the defaults.
void LoadDivisionsIn(League& state, const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw FileError("No folder " + folder.string());
  const fs::path file = FindFile(folder, kDivisionFile);
  Bytes raw = ReadWholeFile(file);
  std::string content(raw.begin(), raw.end());
  // A file that is no text gives no names: the defaults stand, and the file is left as it
  // is until the divisions are saved.
  const std::string fault = TextFileFault(content);
  if (!fault.empty()) {
    RecordStartupProblem(state, file, fault + "; the default division names are used");
    content.clear();
  }
  // Without a line end here the first default name would run into the last name of the file.
  if (!content.empty() && content.back() != '\n') content += "\r\n";
  CsvLineWriter defaults;
  for (const char* name : {"East", "Central", "West", "East", "Central", "West"}) defaults.text(name);
  for (int i = 0; i < 12; ++i) defaults.text("");
  defaults.endLine();
  content += defaults.str();

  CsvItemReader in(content);
  // Names are collected apart and reach the state only in the last step, so an exception on the
  // way leaves the division names as they were.
  Arr<std::string, 1, 18> names;
  for (int d = 1; d <= 18; ++d) names[d] = in.text();

  CsvLineWriter out;
  for (int d = 1; d <= 18; ++d) out.text(names[d]).endLine();
  if (fault.empty()) WriteWholeFileIfChanged(file, out.str());
  state.league.DivisionNames = names;
}

}  // namespace

void LoadCities(League& state) {
  auto& cities = state.league.TeamCities;
  cities.fill("");
  try {
    FileTransaction repair;
    RecordFile file(state.LeagueFile(kCityFile), kCityRecordLength);
    // A short directory is completed to the older layout's 48 teams, then to every team:
    // the records it holds stay as they are (a cut-off last one keeps what it has of its
    // name), only those past its end are written.
    const Bytes held = ReadWholeFile(file.path());
    const std::size_t wholeRecords = held.size() / kCityRecordLength;
    // Whole records are counted by integer division, so a cut-off last record is not among them
    // and is written anew from the bytes it has.
    auto complete = [&](int from, int to) {
      for (int n = from; n <= to; ++n)
        if (static_cast<std::size_t>(n) > wholeRecords) file.write(n, RecordAt<CityRecord>(held, kCityRecordLength, n));
    };
    if (held.size() < 100) complete(1, 48);
    // The length is asked for again because the step before may have lengthened the file.
    if (file.byteLength() < 750) complete(49, kMaxTeams);
    Bytes data = ReadWholeFile(file.path());
    for (int n = 1; n <= kMaxTeams; ++n) cities[n] = RecordAt<CityRecord>(data, kCityRecordLength, n).Name;
    // A league that cannot be written keeps the names read; the repair waits.
    try {
      // The names are already in the state at this point, so a failed commit costs only the
      // repair.
      repair.Commit();
    } catch (const std::exception& e) {
      RecordStartupProblem(state, file.path(), "The team directory could not be completed: " + std::string(e.what()));
    }
  } catch (const std::exception& e) {
    RecordStartupProblem(state, state.LeagueFile(kCityFile), std::string(e.what()) + "; the league shows no teams");
  }
}

// Either file is enough. With the error code passed in, a file that cannot be examined counts as
// absent instead of raising an exception.
bool HoldsLeague(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(FindFile(folder, kCityFile), ec) || fs::is_regular_file(FindFile(folder, "TEAMS"), ec);
}

// Teams without a name get a record too; skipping one would move every later team to a wrong
// number.
void SaveCities(const League& state) {
  Bytes out;
  out.reserve(kCityRecordLength * kMaxTeams);
  for (int n = 1; n <= kMaxTeams; ++n) {
    Bytes rec = EncodeRecord(CityRecord{TrimRight(state.league.TeamCities[n])});
    out.insert(out.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(state.LeagueFile(kCityFile), out);
}

bool LoadDivisions(League& state) {
  try {
    LoadDivisionsIn(state, state.setup.LeagueFolder);
    return true;
  } catch (const std::exception&) {
    // Told below.
  }
  // The league folder cannot be used (moved, deleted, unreadable): run this session on
  // the program folder, and keep the stored choice so nothing of the user's is lost.
  const fs::path missing = state.setup.LeagueFolder;
  // The old path was copied first because the message below still has to name it.
  state.setup.LeagueFolder = state.setup.ProgramFolder;
  try {
    LoadDivisionsIn(state, state.setup.LeagueFolder);
  } catch (const std::exception& e) {
    RecordStartupProblem(state, state.LeagueFile(kDivisionFile),
                         std::string(e.what()) + "; the divisions keep the names they had");
  }
  state.messages->MessageBox("The league folder " + missing.string() +
                                 " cannot be opened. The program folder is used as the league folder "
                                 "for this session.",
                             "League folder unavailable", MessageIcon::Exclamation);
  // False tells the caller that the folder was switched, even when the names were then read from
  // the program folder without trouble.
  return false;
}

void SaveDivisions(const League& state) {
  CsvLineWriter out;
  for (int d = 1; d <= 18; ++d) out.text(state.league.DivisionNames[d]).endLine();
  WriteWholeFile(state.LeagueFile(kDivisionFile), out.str());
}

// Serves both as record 1 of the stadium table and as the only stadium when the table cannot be
// read.
ParkRecord NeutralPark() {
  ParkRecord p;
  p.StadiumName = "Neutral Park";
  p.Location = "Anycity";
  p.AugTemp = 82;
  p.SepTemp = 67;
  p.OctTemp = 55;
  p.NovTemp = 45;
  p.DecTemp = 30;
  p.JanTemp = 25;
  p.Wind = 3;
  p.Surface = 3;
  p.Precipitation = 3;
  p.HomeAdvantage = 3;
  return p;
}

// The list starts with the neutral park alone, so a table that cannot be opened still leaves one
// stadium. The result says whether a stadium bearing the marker name was found, not whether the
// reading went well.
bool LoadParks(League& state) {
  auto& league = state.league;
  league.Stadiums.clear();
  league.Stadiums.push_back(NeutralPark());
  league.StadiumCount = 1;
  try {
    // Record 1 is always the neutral park; the file is written only when it is not.
    FileTransaction repair;
    RecordFile file(state.ProgramFile(kParksFile), kParkRecordLength);
    file.write(1, NeutralPark());
    Bytes data = ReadWholeFile(file.path());
    // Rounding lets a cut-off last record count when more than half of it is there: 10.6 records
    // give 11, 10.4 give 10.
    int count = static_cast<int>(RoundHalfEven(static_cast<double>(data.size()) / kParkRecordLength));
    if (count > kMaxStadiums) count = kMaxStadiums;
    // Drops the provisional neutral park, which comes back as record 1; otherwise every stadium
    // number would be one too high.
    league.Stadiums.clear();
    for (int k = 1; k <= count; ++k) league.Stadiums.push_back(RecordAt<ParkRecord>(data, kParkRecordLength, k));
    league.StadiumCount = count;
    // A program folder that cannot be written keeps the stadiums read; the repair waits.
    try {
      repair.Commit();
    } catch (const std::exception& e) {
      RecordStartupProblem(state, file.path(), "The stadium table could not be repaired: " + std::string(e.what()));
    }
  } catch (const std::exception& e) {
    RecordStartupProblem(state, state.ProgramFile(kParksFile), std::string(e.what()) + "; only the neutral park is known");
  }
  // Only the first six characters of a name are compared, so text after them does not matter.
  for (const ParkRecord& park : league.Stadiums)
    if (park.StadiumName.compare(0, 6, kMarkerStadium) == 0) return true;
  return false;
}

// Only shows the message; ending the program is left to the caller.
void ShowFatalStop(League& state) {
  const std::string table = Utf8ToCp1252(state.ProgramFile(kParksFile).string());
  const std::string text = std::string(kFatalStopText) + "\n\nThe stadium table " + table +
                           " is not the program's own: it is empty, damaged or from another program. "
                           "Put back a copy of it from a backup, or remove it: the next start gives the "
                           "program folder the stadium table shipped with the program (stadiums added "
                           "since are lost).";
  state.messages->MessageBox(text, kFatalStopText, MessageIcon::Critical);
}

void SaveParks(League& state) {
  auto& league = state.league;
  // The count is held to the table's limit and then to the entries present, so the loop cannot
  // read past the list. With a count of 12 and 10 entries, 10 are written and the state's count
  // becomes 10.
  if (league.StadiumCount > kMaxStadiums) league.StadiumCount = kMaxStadiums;
  if (league.StadiumCount > league.Stadiums.size()) league.StadiumCount = league.Stadiums.size();
  Bytes out;
  for (int k = 1; k <= league.StadiumCount; ++k) {
    Bytes rec = EncodeRecord(league.Stadiums[k]);
    out.insert(out.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(state.ProgramFile(kParksFile), out);
}

void WriteShippedParks(const fs::path& folder) {
  Bytes out;
  for (const ParkRecord& park : ShippedParks()) {
    Bytes rec = EncodeRecord(park);
    out.insert(out.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(FindFile(folder, kParksFile), out);
}

// Teams 1 to 48 go in blocks of eight to divisions that alternate between the two conferences:
// team 20 gives 19 / 8 = 2, the third entry, division 2. From 49 on the blocks hold twelve teams,
// the first being division 7. A number outside the range gives 0.
int DivisionOfTeam(int teamNumber) {
  static constexpr int kFirstDivisions[6] = {1, 4, 2, 5, 3, 6};
  if (teamNumber >= 1 && teamNumber <= 48) return kFirstDivisions[(teamNumber - 1) / 8];
  if (teamNumber >= 49 && teamNumber <= kMaxTeams) return 7 + (teamNumber - 49) / 12;
  return 0;
}

// Overwrites the mark of every team, so teams picked one by one before this call are lost.
void MarkTeamsOfChosenDivisions(ReportFilter& filter) {
  for (int n = 1; n <= kMaxTeams; ++n) filter.SelectedTeams[n] = filter.SelectedDivisions[DivisionOfTeam(n)] == 1 ? 1 : 0;
}

// Goes with DivisionOfTeam: team 9 is in division 4 and so in conference 2. Divisions 9 to 18, and
// the 0 of an unknown team, belong to no conference and give 0.
int ConferenceOfDivision(int division) {
  if (division == 1 || division == 2 || division == 3 || division == 7) return 1;
  if (division == 4 || division == 5 || division == 6 || division == 8) return 2;
  return 0;
}

}  // namespace tolvane

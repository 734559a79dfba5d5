/*
 * Draws a game's weather from its stadium's record and makes the texts of the set-up window, the
 * point spread included. SetWeather is the one writer: it reads the stadium table through a cache,
 * copies the park into the game, then settles temperature, wind and precipitation in that order,
 * since the temperature decides between rain and snow. The labels only format what it stored,
 * while the home-field text and the spread look stadiums up in the league's loaded tables instead.
 */
#include "core/game/weather.hpp"

#include <cmath>
#include <span>

#include "core/data/file_mark.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

namespace {

constexpr const char* kParksFile = "FBPARKS";

int MonthTemperature(const ParkRecord& park, int month) {
  switch (month) {
    case 1: return park.AugTemp;
    case 2: return park.SepTemp;
    case 3: return park.OctTemp;
    case 4: return park.NovTemp;
    case 5: return park.DecTemp;
    default: return park.JanTemp;
  }
}

// Takes the sum of two wind draws; SetWeather handles sums up to 2 as calm, so the bands start at
// 3.
std::string WindBand(int speed) {
  switch (speed) {
    case 3: return "0-5";
    case 4: return "0-10";
    case 5: return "5-15";
    case 6: return "10-20";
    case 7: return "15-25";
    case 8: return "20-30";
    case 9: return "30-40";
    default: return "40+";
  }
}

// The stadium table of the program folder as a read of it gives it now, kept while its
// file stays as it was (FileMark): every game reads its home stadium's record. `path` is
// where the table was looked for. Throws FileError when the file is there but cannot be
// read.
std::span<const Byte> StadiumTable(const League& league, fs::path& path) {
  struct Kept {
    FileMark mark;
    Bytes bytes;
    std::string folder;  // the program folder the spelled path below lies in
    fs::path spelled;
  };
  // Each thread has its own copy, and the returned span points into it: it holds only until the
  // same thread reads the table anew.
  thread_local Kept kept;
  // The joined path is rebuilt only when the program folder changes, which spares the work on each
  // call.
  if (kept.folder != league.setup.ProgramFolder.native()) {
    kept.folder = league.setup.ProgramFolder.native();
    kept.spelled = league.setup.ProgramFolder / kParksFile;
  }
  // A table read where its name is spelled, there still and unchanged: the look for the
  // name would find it there as spelled, so the mark's one look at the disk answers both.
  if (kept.mark.Present() && kept.mark.Holds(kept.spelled)) {
    path = kept.spelled;
    return kept.bytes;
  }
  path = league.ProgramFile(kParksFile);
  if (kept.mark.Holds(path)) return kept.bytes;
  // The old mark is dropped before the read, so a read that throws cannot leave it vouching for
  // bytes that are no longer its own.
  kept.mark = FileMark();
  // Taken before the bytes are read: if the file changes in between, the mark no longer fits and
  // the next call reads again.
  FileMark mark = FileMark::Of(path);
  kept.bytes = ReadWholeFile(path);
  kept.mark = std::move(mark);
  return kept.bytes;
}

// Stadium numbers count from 1; a number outside the table gives null, which callers must test.
const ParkRecord* StadiumAt(const LeagueTables& tables, int number) {
  if (number < 1 || number > tables.Stadiums.size()) return nullptr;
  return &tables.Stadiums[number];
}

}  // namespace

// Serves when no month was chosen: 8 games played give 4, November. Counts above 17 fall back to
// September, and August is never returned.
int MonthByGamesPlayed(int games) {
  if (games <= 3) return 2;
  if (games <= 7) return 3;
  if (games <= 11) return 4;
  if (games <= 16) return 5;
  if (games == 17) return 6;
  return 2;
}

void SetWeather(League& league, Game& state) {
  GameFlow& f = state.flow;
  if (f.WeatherDrawn == 1 || state.switches.GameStarted) return;
  // Set before the table is read, so an attempt that throws still counts as the one draw.
  f.WeatherDrawn = 1;
  state.weather.RainLevel = 0;
  state.weather.SnowLevel = 0;

  fs::path parksFile;
  // A table that cannot be read leaves the game at the neutral park when it holds no other,
  // as the length the folder tells shows.
  auto neutralWhenShort = [&](std::size_t length) {
    // A table shorter than two records can only serve park 1, and so can a park number of 0 or
    // less.
    if (length < 2 * kParkRecordLength || state.weather.ParkNumber <= 0) state.weather.ParkNumber = 1;
  };
  std::span<const Byte> parks;
  try {
    parks = StadiumTable(league, parksFile);
  } catch (const FileError&) {
    // The failed read gave no bytes to measure, so the length comes from the folder; the error
    // still goes on to the caller.
    neutralWhenShort(FileLength(parksFile));
    throw;
  }
  neutralWhenShort(parks.size());
  state.weather.GamePark = RecordAt<ParkRecord>(parks, kParkRecordLength, state.weather.ParkNumber);
  const ParkRecord& park = state.weather.GamePark;
  const bool dome = park.Surface == 1;
  if (dome) {
    state.weather.WindText = "Dome";
    state.weather.WindSpeed = 0;
  }

  if (state.weather.WeatherMonth < 1 || state.weather.WeatherMonth > 6) {
    const TeamRecord& home = state.teamSlots.SlotTeams[2];
    state.weather.WeatherMonth = MonthByGamesPlayed(home.Wins + home.Losses + home.Ties);
  }
  auto R = [&](long n) { return static_cast<int>(state.RandomNumber(n)); };
  // Subtracting two equal draws keeps the result centred on the month's figure, with small
  // deviations likelier than large ones. A dome takes its August figure in every month and draws
  // nothing.
  state.weather.Temperature = dome ? park.AugTemp : MonthTemperature(park, state.weather.WeatherMonth) + R(15) - R(15);

  if (park.Wind != 0) {
    // Two draws make middling winds the likeliest: 3 and 2 give 5, the band "5-15".
    state.weather.WindSpeed = R(park.Wind) + R(park.Wind);
    if (state.weather.WindSpeed <= 2) {
      state.weather.WindSpeed = 0;
      state.weather.WindText = "Calm";
    } else {
      state.weather.WindText = WindBand(state.weather.WindSpeed);
    }
  } else {
    state.weather.WindText = "Calm";
    state.weather.WindSpeed = 0;
  }
  // The wind branch has replaced the dome's text, so it is put back here.
  if (dome) state.weather.WindText = "Dome";

  state.weather.FieldConditionFactor = 0;
  state.weather.WeatherText = "None";
  // The dry-weather factor, from 0.05 to 0.25; any rain or snow below replaces it with a negative
  // one.
  if (park.Precipitation >= 1 && park.Precipitation <= 5) state.weather.FieldConditionFactor = 0.05 * park.Precipitation;
  // The second draw is made only when the first succeeds. A higher Precipitation passes it more
  // often, and 0 passes only a draw of 0 or less.
  if (R(10) > 5 && park.Precipitation >= R(5)) {
    // A draw below 3 leaves the day dry after all, with the text "None" and level 0.
    const int e = R(10);
    const bool snow = state.weather.Temperature <= 32;
    int level = 0;
    if (e >= 3 && e <= 5) {
      state.weather.WeatherText = snow ? "Light Snow" : "Light Rain";
      state.weather.FieldConditionFactor = snow ? -0.5 : -0.2;
      level = 1;
    } else if (e >= 6 && e <= 9) {
      state.weather.WeatherText = snow ? "Snow" : "Rain";
      state.weather.FieldConditionFactor = snow ? -0.7 : -0.3;
      level = 3;
    } else if (e == 10) {
      state.weather.WeatherText = snow ? "Heavy Snow" : "Heavy Rain";
      state.weather.FieldConditionFactor = snow ? -0.9 : -0.4;
      level = 4 + R(3);
    }
    (snow ? state.weather.SnowLevel : state.weather.RainLevel) = level;
  }
  if (dome) state.weather.WeatherText = "Dome";
}

// The later tests win: a fixed advantage replaces the stadium's, and a switched-off option
// replaces both. With the option on and no stadium found, the brackets stay empty.
std::optional<std::string> HomeFieldLabel(const League& league, const Game& game) {
  const bool option = league.rules.HomeFieldOption;
  const int fixedAdvantage = league.rules.LeagueRules.HomeFieldOverride;
  std::optional<std::string> label;
  if (option) {
    const int park = game.weather.ParkNumber;
    const ParkRecord* stadium = park >= 1 && park <= 2999 ? StadiumAt(league.league, park) : nullptr;
    label = "Homefield Advantage:ON(" + (stadium ? std::to_string(stadium->HomeAdvantage) : std::string()) + ")";
  }
  if (fixedAdvantage != 0) label = "Homefield Advantage:ON(" + std::to_string(fixedAdvantage) + ")";
  if (!option) label = "Homefield Advantage:OFF";
  return label;
}

std::string TemperatureLabel(const Game& state) { return "Temp: " + std::to_string(state.weather.Temperature); }
std::string WindLabel(const Game& state) { return "Wind: " + state.weather.WindText; }
std::string PrecipitationLabel(const Game& state) { return "Precip: " + state.weather.WeatherText; }

std::string PointSpreadText(const League& league, const Game& game) {
  const SlotState& t = game.teamSlots;
  double rating[3] = {0, 0, 0};
  for (int slot = 1; slot <= 2; ++slot) {
    const TeamRecord& team = t.SlotTeams[slot];
    const int games = team.Wins + team.Losses + team.Ties;
    if (games == 0) return "No line for this game";
    // Starts from 50 and adds a third of the average margin: 51 points ahead after 4 games is 51 /
    // 4.25 = 12, so 54. The 0.25 damps the margin most after few games.
    rating[slot] = 50 + (static_cast<double>(team.PointsFor - team.PointsAgainst) / (games + 0.25)) / 3;
    // A schedule strength of 8 is neutral: 2 * 8 - 16 = 0.
    if (team.TeamKind == TeamType::College) rating[slot] += 2.0 * team.ScheduleStrength - 16;
  }
  const int fixedAdvantage = league.rules.LeagueRules.HomeFieldOverride;
  // Slot 2 is the home team, so only its rating gains; a fixed advantage takes the place of the
  // stadium's.
  if (fixedAdvantage != 0) {
    rating[2] += fixedAdvantage;
  } else if (const ParkRecord* park = StadiumAt(league.league, t.SlotTeams[2].ParkNumber)) {
    rating[2] += park->HomeAdvantage;
  }
  // Rounds half up: 54 against 49.5 is 4.5, so 5 points.
  const long long spread = Int(std::fabs(rating[1] - rating[2]) + 0.5);
  // Ratings that round to no points between the teams make an even match.
  if (spread == 0) return "Even Matchup";
  const int favourite = rating[1] > rating[2] ? 1 : 2;
  return TrimRight(t.SlotTeams[favourite].Nickname) + " favored by " + std::to_string(spread);
}

}  // namespace tolvane

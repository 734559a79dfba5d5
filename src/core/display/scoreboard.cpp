/*
 * Turns the game state into the finished texts, stored colours and logo paths of the scoreboard,
 * without changing the state. BuildScoreboard gathers them into one Scoreboard, and the functions
 * it calls for the down, ratings, weather and yardage can also be called alone. The two statistics
 * captions stand apart and serve one line-up place at a time. Slot 1 is the visitor and slot 2 the
 * home team, while the pairs in Scoreboard count from 0.
 */
#include "core/display/scoreboard.hpp"

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/display/display_common.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane::display {

namespace {

using detail::Plain;
using detail::Platoon;
using detail::ValidPlayer;
// Callers join the number straight to a label, as "Run Block" and 38, so the blank in "Run Block
// 38 B+" has to come from NumberText.
std::string Padded(long long n) { return NumberText(n); }

// Anything but 2 counts as slot 1, so the result can index the per-slot arrays even when the
// situation holds 0.
int ValidSlot(int slot) { return slot == 2 ? 2 : 1; }

// Lower bounds of "A+" down to "D-", one column per unit; below the last bound is "F".
struct GradeRow {
  const char* grade;
  // The order must match GradedUnit, because Grade uses the enum value as the index.
  std::array<int, 5> bounds;  // run defence, pass defence, pass rush, run block, pass block
};
// Rows must run from the highest bounds to the lowest, since Grade stops at the first one reached.
constexpr std::array<GradeRow, 12> kGrades{{
    {"A+", {43, 45, 16, 48, 45}},
    {"A", {40, 42, 14, 45, 42}},
    {"A-", {37, 39, 12, 42, 39}},
    {"B+", {34, 36, 10, 38, 36}},
    {"B", {31, 33, 9, 35, 33}},
    {"B-", {26, 28, 8, 30, 28}},
    {"C+", {23, 25, 7, 27, 25}},
    {"C", {20, 22, 6, 24, 22}},
    {"C-", {18, 20, 5, 22, 20}},
    {"D+", {15, 17, 4, 19, 17}},
    // A run defence grades "D" from 12, three below "D+" as in every other column.
    {"D", {12, 14, 3, 16, 14}},
    {"D-", {9, 11, 2, 13, 11}},
}};

std::string Ordinal(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    case 4: return "4th";
    default: return Plain(down) + "th";
  }
}

// Empty before a team's first decided or tied game. Ties appear only when there are some: 3 wins
// and 1 loss give " (3-1) ", with one tie " (3-1-1) ".
std::string RecordText(const TeamRecord& team) {
  if (team.Wins + team.Losses + team.Ties <= 0) return "";
  std::string text = " (" + Plain(team.Wins) + "-" + Plain(team.Losses);
  if (team.Ties > 0) text += "-" + Plain(team.Ties);
  return text + ") ";
}

// Does not check the player number; both captions test it against 1..kMaxPlayers before they call.
const StatLineRecord& GameLine(const Game& state, int slot, int player) {
  return state.teamSlots.PlayerStats(StatKind::Game, slot, player);
}

}  // namespace

// Reaching a bound exactly is enough. A run block of 38 misses 48, 45 and 42 and gets "B+", while
// a pass rush of 38 passes the first bound, 16, and gets "A+".
std::string Grade(GradedUnit unit, int rating) {
  const auto column = static_cast<std::size_t>(unit);
  for (const GradeRow& row : kGrades) {
    if (rating >= row.bounds[column]) return row.grade;
  }
  return "F";
}

// A negative time shows as "0:00". Minutes are not carried into hours, so 3600 gives "60:00".
std::string ScoreboardTime(int seconds) {
  if (seconds < 0) seconds = 0;
  const int s = seconds % 60;
  return Plain(seconds / 60) + ":" + (s < 10 ? "0" : "") + Plain(s);
}

std::string WeatherLine(int temperature, const std::string& weatherTextAsKept, const std::string& windTextAsKept,
                        WindSide windSign) {
  // A dome shows no weather and no wind (the game keeps its texts for the box score).
  const std::string weatherText = Trim(weatherTextAsKept) == "Dome" ? "" : weatherTextAsKept;
  const std::string windText = Trim(windTextAsKept) == "Dome" ? "" : windTextAsKept;
  // The comparison ignores letter case, so "None" and "NONE" both read "Clear". A dome's text is
  // already empty here and stays empty.
  const std::string sky = UpperCase(weatherText) == "NONE" ? "Clear" : weatherText;
  // The blank after \xB0 also ends the hex escape, which would otherwise swallow a following hex
  // digit. Only a wind at the back gets "+"; the other values of the sign get "-".
  return Plain(temperature) + "\xB0 " + sky + "  " + windText + (windSign == WindSide::AtBack ? "+" : "-") + " ";
}

// The choice of colours follows the slot alone, so it does not change with possession.
TeamColours SlotColours(const Game& state, int slot) {
  slot = ValidSlot(slot);
  const TeamMiscRecord& misc = state.teamSlots.TeamMiscs[slot];
  if (slot == 1) return {misc.RoadForeColor, misc.RoadBackColor};
  return {misc.HomeForeColor, misc.HomeBackColor};
}

DownTexts DownAndSpot(const Game& state) {
  const Situation& s = state.situation;
  DownTexts t;
  // Folds the distance to the goal into a yard line of 50 or less: 35 stays 35, 65 becomes 35.
  t.displayYardLine = s.YardsToGoal < 51 ? s.YardsToGoal : 100 - s.YardsToGoal;
  const std::string ordinal = Ordinal(s.Down);
  std::string side;
  // Under 50 the ball is in the defence's half and carries its abbreviation, over 50 the
  // offence's. At exactly 50 the side stays empty.
  if (s.YardsToGoal < 50) {
    side = TrimRight(state.teamSlots.SlotTeams[ValidSlot(s.DefenseSlot)].Abbreviation);
    if (side.empty()) side = "Def";
  } else if (s.YardsToGoal > 50) {
    side = TrimRight(state.teamSlots.SlotTeams[ValidSlot(s.OffenseSlot)].Abbreviation);
    if (side.empty()) side = "Off";
  }
  std::string distance = Plain(s.YardsToGo);
  if (s.YardsToGo == 0) distance = "inches";
  // Tested after "inches" so that it wins: with 8 yards to the goal and 10 to go the text is "1st
  // and goal".
  if (s.YardsToGo >= s.YardsToGoal) distance = "goal";
  t.down = ordinal + " and " + distance;
  t.offenseDown = s.YardsToGo == 0 ? ordinal + " inches" : ordinal + "  " + distance;
  // A kickoff and a try have no down: the down left from the play before would be stale.
  const PlayPhase phase = s.PlayCallMode;
  // These overrides must come after the ordinary down texts are built, as they replace both of
  // them. The ball spot below is still filled in.
  if (phase == PlayPhase::Kickoff || phase == PlayPhase::KickReturn) t.down = t.offenseDown = "Kickoff";
  if (IsOneOf(phase, {PlayPhase::ExtraPoint, PlayPhase::ExtraPointOffense, PlayPhase::ExtraPointDefense,
                      PlayPhase::ExtraPointOffensePlayer}))
    t.down = t.offenseDown = "Try";
  t.ballOnOffense = side + " " + Plain(t.displayYardLine);
  t.ballOn = "Ball On: " + t.ballOnOffense;
  // Uses the distance to the goal, not the displayed yard line: on the offence's own 15 that
  // distance is 85, so the flag stays false.
  t.redZone = s.YardsToGoal <= 20;
  return t;
}

// A slot other than the defence's is rated as the offence. The empty first line gives the offence
// three lines like the defence. The ratings are those of the platoon now chosen for that side.
std::vector<std::string> RatingLines(const Game& state, int slot) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  auto line = [](const char* label, int rating, GradedUnit unit) {
    return std::string(label) + Padded(rating) + " " + Grade(unit, rating);
  };
  if (slot == s.DefenseSlot) {
    const int p = Platoon(s.DefenseLineupNumber);
    return {line("Run Defense", t.DefenseRunRatings(p, slot), GradedUnit::RunDefense),
            line("Pass Defense", t.DefensePassRatings(p, slot), GradedUnit::PassDefense),
            line("Pass Rush", t.DefenseRushRatings(p, slot), GradedUnit::PassRush)};
  }
  const int p = Platoon(s.OffenseLineupNumber);
  return {"", line("Run Block", t.OffenseRunRatings(p, slot), GradedUnit::RunBlock),
          line("Pass Block", t.OffensePassRatings(p, slot), GradedUnit::PassBlock)};
}

// Sack yards come off the passing, not the rushing: 88 rushing, 130 passing and 10 lost to sacks
// give "Run 88   Pass 120   Tot 208". The slot is used as given and must be 1 or 2.
std::string YardageTally(const Game& state, int slot) {
  const GameStats& g = state.stats;
  const int rush = g.RushYardsBySlot[slot];
  const int pass = g.PassYardsBySlot[slot] - g.SackYardsLostBySlot[slot];
  return "Run " + Plain(rush) + "   Pass " + Plain(pass) + "   Tot " + Plain(rush + pass);
}

// The position decides which figures are shown: passing for a quarterback, rushing for the backs,
// receiving for everyone else. An empty line-up place gives an empty text.
std::string OffenseStatCaption(const Game& state, int place) {
  const Situation& s = state.situation;
  const int slot = ValidSlot(s.OffenseSlot);
  const int player = state.teamSlots.OffenseLineups(Platoon(s.OffenseLineupNumber), place, slot);
  if (player < 1 || player > kMaxPlayers) return "";
  // Whoever stands in place 6 is treated as the quarterback, whatever position the roster gives
  // him.
  const std::string position =
      place == 6 ? "QB" : TrimRight(state.teamSlots.Players(slot, player).OffensePosition);
  const positions::CodeSet code = positions::CodeOf(position);
  const StatLineRecord& line = GameLine(state, slot, player);
  if (code == positions::Codes({"QB"})) {
    if (line.PassAttempts <= 0) return "";
    // Completions, attempts and yards, so 12 of 20 for 145 reads "12-20-145 yds".
    return Plain(line.PassCompletions) + "-" + Plain(line.PassAttempts) + "-" + Plain(line.PassYards) + " yds";
  }
  // "FB" is no code the program knows, but a text a roster may hold.
  if (positions::In(code, positions::Codes({"RB", "RB-WR", "QB-RB"})) || position == "FB") {
    if (line.RushAttempts <= 0) return "";
    return Plain(line.RushAttempts) + "-" + Plain(line.RushYards) + " yds";
  }
  if (line.Receptions == 0) return "";
  return Plain(line.Receptions) + "-" + Plain(line.ReceivingYards) + " yds";
}

// Parts with a zero count are left out, so a player with no tackle, sack or interception gets an
// empty text.
std::string DefenseStatCaption(const Game& state, int place) {
  const Situation& s = state.situation;
  const int slot = ValidSlot(s.DefenseSlot);
  const int player = state.teamSlots.DefenseLineups(Platoon(s.DefenseLineupNumber), place, slot);
  if (player < 1 || player > kMaxPlayers) return "";
  const StatLineRecord& line = GameLine(state, slot, player);
  std::string text;
  if (line.Tackles != 0) text += Plain(line.Tackles) + "-tk";
  if (line.Sacks != 0) text += " " + Plain(line.Sacks) + "-sk";
  if (line.Interceptions != 0) text += " " + Plain(line.Interceptions) + "-Int";
  // Without tackles the text begins with the separator, as in " 1-sk", and the trim removes it.
  return Trim(text);
}

// Both the situation and the slot data must be current before the call, since everything is read
// once and copied into the result.
Scoreboard BuildScoreboard(const Game& state, const RulesState& rules, const std::filesystem::path& logoFolder) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  Scoreboard b;
  b.offenseSlot = ValidSlot(s.OffenseSlot);

  b.weather = WeatherLine(state.weather.Temperature, state.weather.WeatherText, state.weather.WindText, s.WindSign);
  std::string matchUp = Trim(t.SlotTeams[1].City) + RecordText(t.SlotTeams[1]) + " vs " +
                        Trim(t.SlotTeams[2].City) + RecordText(t.SlotTeams[2]);
  const ParkRecord& park = state.weather.GamePark;
  if (Trim(park.Location).size() > 3) matchUp += "  @ " + TrimRight(park.StadiumName);
  // Without a stadium name the caption leaves the weather off, though b.weather still holds it.
  b.caption = Trim(park.StadiumName).empty() ? matchUp : matchUp + "  " + b.weather;

  for (int slot = 1; slot <= 2; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    b.timeouts[i] = "To: " + Plain(s.TimeoutsLeft[slot]);
    std::string tip = "  " + Plain(s.TimeoutsLeft[slot]) + " timeouts left";
    // The challenges are mentioned only when the league's rules have them.
    if (rules.LeagueRules.ReplayChallenges != 0) tip += ", " + Padded(s.ChallengesLeft[slot]) + " challenges";
    b.timeoutTips[i] = tip + "  ";
    b.tallies[i] = YardageTally(state, slot);
    b.ratings[i] = RatingLines(state, slot);
    b.colours[i] = SlotColours(state, slot);
    const std::string logo = TrimRight(t.TeamMiscs[slot].LogoFile);
    // A name that is not a bare file name is not looked up, and the logo path stays empty.
    if (IsBareFileName(logo)) b.logos[i] = FindFile(logoFolder, logo);
  }

  b.reloadLogos = s.Down == 1 || state.switches.ResumingGame;

  // At most one platoon tip is filled, for the side whose call is being made. In other phases,
  // such as a kickoff, both stay empty.
  const PlayPhase mode = s.PlayCallMode;
  if (mode == PlayPhase::Offense || mode == PlayPhase::ExtraPointOffense) {
    const int p = Platoon(s.OffenseLineupNumber);
    b.offensePlatoonTip = " Run:" + Plain(t.OffenseRunRatings(p, b.offenseSlot)) +
                          "   Pass:" + Plain(t.OffensePassRatings(p, b.offenseSlot));
  } else if (mode == PlayPhase::Defense || mode == PlayPhase::ExtraPointDefense) {
    const int p = Platoon(s.DefenseLineupNumber);
    const int d = ValidSlot(s.DefenseSlot);
    b.defensePlatoonTip = " Run:" + Plain(t.DefenseRunRatings(p, d)) + "   Pass:" + Plain(t.DefensePassRatings(p, d)) +
                          "   Rush:" + Plain(t.DefenseRushRatings(p, d));
  }

  // Stays empty until the drive has its first play; then 5 plays for 42 yards in 151 seconds read
  // "Drive: 5-42   2:31".
  if (s.DrivePlays > 0) {
    b.drive = "Drive: " + Plain(s.DrivePlays) + "-" + Plain(s.DriveYards) + "   " + ScoreboardTime(s.DriveSeconds);
  }
  b.teamLabels[0] = Trim(t.SlotTeams[1].Nickname) + " " + Padded(s.ScoreBySlot[1]);
  b.teamLabels[1] = " " + Trim(t.SlotTeams[2].Nickname) + " " + Padded(s.ScoreBySlot[2]);
  b.clock = ScoreboardTime(s.QuarterClock);
  b.quarter = Plain(s.Quarter);
  b.downs = DownAndSpot(state);
  return b;
}

}  // namespace tolvane::display

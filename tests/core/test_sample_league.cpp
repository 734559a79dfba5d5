// The sample league: the default 32-team league loads without a repair, its real-life
// lines make one modern professional season, every team's lines add up to one season,
// rosters and teams look like a professional league's, its defences sit on the play
// formulas' neutral points, and one seed makes one set of files. Smaller leagues get complete schedules; bad options are refused before
// anything is written.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/data/coach_program.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/season/league_rates.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/line_ratings.hpp"
#include "core/season/sample_seasons.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

using test::SampleLeague;

// Every file of a folder, by name.
std::map<std::string, Bytes> FolderBytes(const fs::path& folder) {
  std::map<std::string, Bytes> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) out[entry.path().filename().string()] = ReadWholeFile(entry.path());
  return out;
}

// The default league, made once for the tests that only read it.
class DefaultSampleLeague : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { league = new SampleLeague(kDefaultSampleTeams, kDefaultSampleSeed); }
  static void TearDownTestSuite() {
    delete league;
    league = nullptr;
  }
  static ProgramState& State() { return *league->state; }

  // Loads team `team` into slot 1 as the team tools do.
  static void Load(int team) {
    LoadTeam(State(), State(), 1, team);
  }

  static SampleLeague* league;
};
SampleLeague* DefaultSampleLeague::league = nullptr;

TEST_F(DefaultSampleLeague, EveryTeamLoadsAndSavesWithoutChangingAByte) {
  ProgramState& s = State();
  const std::vector<int> teams = OccupiedTeams(s);
  ASSERT_EQ(teams.size(), 32u);
  for (int team : teams) {
    SCOPED_TRACE("team " + std::to_string(team));
    const std::string roster = "FB3." + std::to_string(team);
    std::map<std::string, Bytes> before;
    for (const char* f : {"TEAMS", "TEAMMISC", "COACHES"}) before[f] = ReadWholeFile(s.LeagueFile(f));
    before[roster] = ReadWholeFile(s.LeagueFile(roster));
    Load(team);
    SaveTeam(s, s, 1, team);
    for (const auto& [name, bytes] : before) EXPECT_TRUE(ReadWholeFile(s.LeagueFile(name)) == bytes) << name;
  }
}

struct LeagueTotals {
  long passAttempts = 0, completions = 0, passYards = 0, interceptions = 0, sacked = 0;
  long runs = 0, rushYards = 0, fieldGoals = 0, fieldGoalsMade = 0, punts = 0, puntYards = 0;
  long sacks = 0, picks = 0, deflections = 0, tackles = 0, fumbles = 0, recoveries = 0;
  long puntReturns = 0, puntReturnYards = 0, returnsAllowed = 0, returnYardsAllowed = 0;
};

TEST_F(DefaultSampleLeague, RealLifeLinesMakeOneModernProfessionalSeason) {
  ProgramState& s = State();
  LeagueTotals t;
  const std::vector<int> teams = OccupiedTeams(s);
  for (int team : teams) {
    Load(team);
    const SlotState& ts = s.teamSlots;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      const StatLineRecord& l = ts.PlayerStats(StatKind::RealLife, 1, p);
      t.passAttempts += l.PassAttempts;
      t.completions += l.PassCompletions;
      t.passYards += l.PassYards;
      t.interceptions += l.InterceptionsThrown;
      t.sacked += l.TimesSacked;
      t.runs += l.RushAttempts;
      t.rushYards += l.RushYards;
      t.fieldGoals += l.FieldGoalAttempts;
      t.fieldGoalsMade += l.FieldGoalsMade;
      t.punts += l.Punts;
      t.puntYards += l.PuntYards;
      t.sacks += l.Sacks;
      t.picks += l.Interceptions;
      t.deflections += l.Deflections;
      t.tackles += l.Tackles;
      t.fumbles += l.Fumbles;
      t.recoveries += l.FumblesRecovered;
      t.puntReturns += l.PuntReturns;
      t.puntReturnYards += l.PuntReturnYards;
      t.returnsAllowed += l.PuntReturnsAllowed;
      t.returnYardsAllowed += l.PuntReturnYardsAllowed;
    }
  }
  const double n = static_cast<double>(teams.size());
  const double att = static_cast<double>(t.passAttempts);
  EXPECT_NEAR(att / n, 550, 25);
  EXPECT_GE(100.0 * t.completions / att, 62.0);
  EXPECT_LE(100.0 * t.completions / att, 65.0);
  EXPECT_GE(t.passYards / att, 6.8);
  EXPECT_LE(t.passYards / att, 7.2);
  EXPECT_GE(100.0 * t.interceptions / att, 2.2);
  EXPECT_LE(100.0 * t.interceptions / att, 2.6);
  const double dropbacks = att + static_cast<double>(t.sacked);
  EXPECT_GE(100.0 * t.sacked / dropbacks, 6.0);
  EXPECT_LE(100.0 * t.sacked / dropbacks, 7.0);
  EXPECT_NEAR(t.runs / n, 430, 20);
  EXPECT_GE(static_cast<double>(t.rushYards) / t.runs, 4.2);
  EXPECT_LE(static_cast<double>(t.rushYards) / t.runs, 4.4);
  EXPECT_NEAR(100.0 * t.fieldGoalsMade / t.fieldGoals, 85, 2.5);
  EXPECT_NEAR(static_cast<double>(t.puntYards) / t.punts, 45, 1);

  // What the defences took is what the offences lost.
  EXPECT_EQ(t.sacks, t.sacked);
  EXPECT_EQ(t.picks, t.interceptions);
  EXPECT_EQ(t.puntReturns, t.returnsAllowed);
  EXPECT_EQ(t.puntReturnYards, t.returnYardsAllowed);
  const long incompletions = t.passAttempts - t.completions - t.interceptions;
  EXPECT_GT(t.deflections, incompletions / 5);
  EXPECT_LT(t.deflections, incompletions / 2);
  // Nearly every run and catch ends in a tackle, and coverage teams make some more.
  EXPECT_GT(t.tackles, (t.runs + t.completions) * 8 / 10);
  EXPECT_LT(t.tackles, (t.runs + t.completions) * 11 / 10);
  EXPECT_LE(t.recoveries, t.fumbles);
  EXPECT_GT(t.recoveries, t.fumbles / 2);
}

TEST_F(DefaultSampleLeague, EachTeamsLinesAddUpToOneSeason) {
  ProgramState& s = State();
  for (int team : OccupiedTeams(s)) {
    SCOPED_TRACE("team " + std::to_string(team));
    Load(team);
    const SlotState& ts = s.teamSlots;
    long att = 0, comp = 0, yards = 0, tds = 0, away = 0, targets = 0, catches = 0, catchYards = 0, catchTds = 0;
    long long25 = 0, catches25 = 0, runs = 0, rushTds = 0, xp = 0, fieldGoals = 0, sacks = 0, picks = 0, returners = 0;
    int longestPass = 0, longestCatch = 0;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      const StatLineRecord& l = ts.PlayerStats(StatKind::RealLife, 1, p);
      att += l.PassAttempts;
      comp += l.PassCompletions;
      yards += l.PassYards;
      tds += l.PassTouchdowns;
      away += l.BadPasses;
      long25 += l.Passes25Plus;
      longestPass = std::max<int>(longestPass, l.PassLong);
      targets += l.Targets;
      catches += l.Receptions;
      catchYards += l.ReceivingYards;
      catchTds += l.ReceivingTouchdowns;
      catches25 += l.Receptions25Plus;
      longestCatch = std::max<int>(longestCatch, l.ReceivingLong);
      runs += l.RushAttempts;
      rushTds += l.RushTouchdowns;
      xp += l.ExtraPointAttempts;
      fieldGoals += l.FieldGoalAttempts;
      sacks += l.Sacks;
      picks += l.Interceptions;
      if (l.KickReturns > 0 || l.PuntReturns > 0) ++returners;
      // A line the play formulas can read: nothing beyond what its own figures allow.
      EXPECT_LE(l.PassCompletions, l.PassAttempts);
      EXPECT_LE(l.Receptions, l.Targets);
      EXPECT_LE(l.ReceivingTouchdowns, l.Receptions);
      EXPECT_LE(l.Rushes10Plus, l.RushAttempts);
      EXPECT_LE(l.Receptions25Plus, l.Receptions);
      if (l.Receptions25Plus > 0) { EXPECT_GE(l.ReceivingLong, 25); }
      if (l.Rushes10Plus > 0) { EXPECT_GE(l.RushLong, 10); }
      if (l.RushYards > 10) { EXPECT_GT(l.RushLong, 0); }
      if (l.ReceivingYards > 10) { EXPECT_GT(l.ReceivingLong, 0); }
      EXPECT_LE(l.FieldGoalsMade50Plus, l.FieldGoalsMade40Plus);
      EXPECT_LE(l.FieldGoalAttempts50Plus, l.FieldGoalAttempts40Plus);
      EXPECT_LE(l.FieldGoalsMade40Plus, l.FieldGoalAttempts40Plus);
      EXPECT_EQ(l.SeasonYear, kSampleSeasonYear - 1850);
      EXPECT_GE(l.Games, 1);
      EXPECT_LE(l.Games, 16);
    }
    EXPECT_EQ(catches, comp);
    EXPECT_EQ(catchYards, yards);
    EXPECT_EQ(catchTds, tds);
    EXPECT_EQ(targets, att - away);
    EXPECT_EQ(catches25, long25);
    EXPECT_EQ(longestPass, longestCatch);
    EXPECT_GT(att, 400);
    EXPECT_GT(runs, 300);
    EXPECT_GE(fieldGoals, 15);
    // A kicked try after most touchdowns.
    EXPECT_LE(xp, tds + rushTds + 8);
    EXPECT_GE(xp, tds + rushTds - 3);
    EXPECT_GT(sacks, 10);
    EXPECT_GT(picks, 3);
    EXPECT_EQ(returners, 2);
  }
}

TEST_F(DefaultSampleLeague, RostersLookLikeProfessionalRosters) {
  ProgramState& s = State();
  for (int team : OccupiedTeams(s)) {
    SCOPED_TRACE("team " + std::to_string(team));
    Load(team);
    const SlotState& ts = s.teamSlots;
    const int count = ts.PlayerCounts[1];
    EXPECT_GE(count, kMinSampleRoster);
    EXPECT_LE(count, kMaxSampleRoster);
    std::map<std::string, int> jobs;
    std::set<int> numbers;
    std::set<std::string> shortNames;
    for (int p = 1; p <= count; ++p) {
      const PlayerRecord& r = ts.Players(1, p);
      ++jobs[Trim(r.OffensePosition) + Trim(r.DefensePosition)];
      if (Trim(r.SpecialPosition) == "K" || Trim(r.SpecialPosition) == "P") ++jobs[Trim(r.SpecialPosition)];
      EXPECT_TRUE(numbers.insert(r.UniformNumber).second) << "number " << int(r.UniformNumber);
      EXPECT_TRUE(shortNames.insert(Trim(r.ShortName)).second) << r.ShortName;
      EXPECT_EQ(r.TeamNumber, team);
      EXPECT_GE(r.Durability, 1);
      EXPECT_LE(r.Durability, 5);
      EXPECT_GE(r.Breakaway, 1);
      EXPECT_LE(r.Breakaway, 5);
      EXPECT_GE(r.ShortYardage, 1);
      EXPECT_LE(r.ShortYardage, 5);
      EXPECT_TRUE(r.RushingStyle == "I" || r.RushingStyle == "O" || r.RushingStyle == "B");
      EXPECT_LE(r.RunDefense + r.PassDefense + r.PassRush, 10);
      EXPECT_LE(r.RunBlock, 10);
      EXPECT_LE(r.PassBlock, 10);
      EXPECT_GT(r.Salary, 0);
      EXPECT_GE(r.Age, 21);
      const std::string code = Trim(r.OffensePosition);
      if (code == "T" || code == "G" || code == "C") { EXPECT_GE(r.RunBlock + r.PassBlock, 2); }
      if (code == "RB" || code == "WR" || code == "QB") { EXPECT_LE(r.PassBlock, 3); }
      if (!Trim(r.DefensePosition).empty()) { EXPECT_GE(r.RunDefense + r.PassDefense + r.PassRush, 2); }
      if (Trim(r.SpecialPosition) == "K") {
        EXPECT_GE(r.KickoffDistance, 40);
        EXPECT_LE(r.KickoffDistance, 70);
      }
      if (code == "QB") {
        EXPECT_GE(r.Audible, 1);
        EXPECT_GE(r.Pressure, 1);
      }
      // Games of the real season that fit the durability the loader would give him.
      const StatLineRecord& l = ts.PlayerStats(StatKind::RealLife, 1, p);
      const int missed = 16 - l.Games;
      if (missed == 0) { EXPECT_EQ(r.Durability, 5); }
      if (missed >= 12) { EXPECT_EQ(r.Durability, 1); }
    }
    EXPECT_GE(jobs["QB"], 2);
    EXPECT_GE(jobs["RB"], 4);
    EXPECT_GE(jobs["WR"], 5);
    EXPECT_GE(jobs["TE"], 2);
    EXPECT_GE(jobs["T"] + jobs["G"] + jobs["C"], 8);
    EXPECT_GE(jobs["DE"] + jobs["DT"], 7);
    EXPECT_GE(jobs["OLB"] + jobs["ILB"], 5);
    EXPECT_GE(jobs["CB"] + jobs["S"], 8);
    EXPECT_EQ(jobs["K"], 1);
    EXPECT_EQ(jobs["P"], 1);
  }
}

TEST_F(DefaultSampleLeague, TeamsAreNumberedNamedAndReadyToPlay) {
  ProgramState& s = State();
  std::set<std::string> codes, nicknames, cities;
  std::map<int, int> perDivision;
  for (int team = 1; team <= 32; ++team) {
    SCOPED_TRACE("team " + std::to_string(team));
    ASSERT_TRUE(TeamIsOccupied(s, team));
    ++perDivision[DivisionOfTeam(team)];
    test::LoadLeagueTeam(s, 1, team);
    const SlotState& ts = s.teamSlots;
    const TeamRecord& t = ts.SlotTeams[1];
    EXPECT_EQ(t.City, s.league.TeamCities[team]);
    ASSERT_GE(t.ParkNumber, 2);
    ASSERT_LE(t.ParkNumber, 49);
    EXPECT_EQ(t.City, Trim(s.league.Stadiums[t.ParkNumber].Location));
    EXPECT_EQ(t.TeamKind, TeamType::Pro);
    EXPECT_EQ(t.BaseYear, kSampleSeasonYear);
    EXPECT_EQ(t.Abbreviation.size(), 3u);
    EXPECT_TRUE(codes.insert(t.Abbreviation).second) << t.Abbreviation;
    EXPECT_TRUE(nicknames.insert(t.Nickname).second) << t.Nickname;
    EXPECT_TRUE(cities.insert(t.City).second) << t.City;
    EXPECT_FALSE(Trim(t.CoachName).empty());
    EXPECT_NE(ts.TeamMiscs[1].HomeBackColor, ts.TeamMiscs[1].HomeForeColor);
    EXPECT_EQ(ts.TeamMiscs[1].ColorsSet, 1);
    EXPECT_TRUE(CoachProgramIsValid(ts.CoachPrograms[1]));
    // Every place of every line-up and every kicking job is filled.
    for (int f = 1; f <= kLineups; ++f)
      for (int place = 1; place <= kLineupPlaces; ++place) {
        EXPECT_NE(ts.OffenseLineups(f, place, 1), 0) << "offence " << f << " place " << place;
        EXPECT_NE(ts.DefenseLineups(f, place, 1), 0) << "defence " << f << " place " << place;
      }
    for (int job : {ts.FieldGoalKickers[1], ts.KickoffKickers[1], ts.Punters[1], ts.PuntReturners[1], ts.Holders[1],
                    ts.LongSnappers[1], int(ts.KickReturners(1, 1)), int(ts.KickReturners(2, 1))})
      EXPECT_NE(job, 0);
    EXPECT_EQ(Trim(ts.Players(1, ts.FieldGoalKickers[1]).SpecialPosition), "K");
    EXPECT_EQ(Trim(ts.Players(1, ts.Punters[1]).SpecialPosition), "P");
    EXPECT_EQ(Trim(ts.Players(1, ts.OffenseLineups(1, 6, 1)).OffensePosition), "QB");
    // The depth charts are the computer's own, but for the tight ends' (by their catches).
    int firstQuarterbacks = 0;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) firstQuarterbacks += ts.DepthRanks(1, p).QuarterbackRank == 10;
    EXPECT_EQ(firstQuarterbacks, 1);
  }
  EXPECT_EQ(perDivision, (std::map<int, int>{{1, 8}, {2, 8}, {4, 8}, {5, 8}}));
  // Every division is named, no two alike, and the names are in the league's DIVISION.
  auto reread = std::make_unique<League>();
  reread->setup = s.setup;
  ASSERT_TRUE(LoadDivisions(*reread));
  std::set<std::string> divisionNames;
  for (int d = 1; d <= 6; ++d) {
    const std::string& name = reread->league.DivisionNames[d];
    EXPECT_EQ(name, s.league.DivisionNames[d]);
    EXPECT_FALSE(Trim(name).empty()) << "division " << d;
    EXPECT_TRUE(divisionNames.insert(name).second) << name;
  }
  EXPECT_EQ(s.rules.RulesYear, kSampleSeasonYear);
  EXPECT_EQ(s.rules.LeagueName, kSampleLeagueName);
}

// The defences are rated on the scale the play formulas are built around: the league's
// base line-ups average the formulas' neutral points (28 run, 30 pass, 8 rush, 66 in
// all), teams differ, starters outrate backups, and every team kicks with a long-snapping
// specialist and the punter holding, so no kick carries the risk of makeshift hands.
TEST_F(DefaultSampleLeague, DefencesSitOnTheFormulasNeutralPointsWithSpecialistsOnKicks) {
  ProgramState& s = State();
  double run = 0, pass = 0, rush = 0, total = 0, totalSquares = 0;
  double starterSum = 0, starters = 0, backupSum = 0, backups = 0;
  const std::vector<int> teams = OccupiedTeams(s);
  for (int team : teams) {
    SCOPED_TRACE("team " + std::to_string(team));
    test::LoadLeagueTeam(s, 1, team);
    SlotState& ts = s.teamSlots;
    for (int platoon : {1, 2}) {
      run += ts.DefenseRunRatings(platoon, 1) / 2.0;
      pass += ts.DefensePassRatings(platoon, 1) / 2.0;
      rush += ts.DefenseRushRatings(platoon, 1) / 2.0;
      total += ts.DefenseTotalRatings(platoon, 1) / 2.0;
      totalSquares += ts.DefenseTotalRatings(platoon, 1) * ts.DefenseTotalRatings(platoon, 1) / 2.0;
    }
    std::set<int> onField;
    for (int place = 1; place <= kLineupPlaces; ++place) onField.insert(ts.DefenseLineups(1, place, 1));
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      const PlayerRecord& r = ts.Players(1, p);
      if (Trim(r.DefensePosition).empty()) continue;
      const int rating = r.RunDefense + r.PassDefense + r.PassRush;
      (onField.count(p) ? starterSum : backupSum) += rating;
      (onField.count(p) ? starters : backups) += 1;
    }
    // The kicking jobs go to the flagged specialists, and a kick carries the least risk.
    EXPECT_EQ(Trim(ts.Players(1, ts.Holders[1]).SpecialPosition), "P");
    EXPECT_EQ(ts.Players(1, ts.Holders[1]).HoldSpecialist, 1);
    EXPECT_EQ(Trim(ts.Players(1, ts.LongSnappers[1]).OffensePosition), "C");
    EXPECT_EQ(ts.Players(1, ts.LongSnappers[1]).LongSnapSpecialist, 1);
    s.situation.OffenseSlot = 1;
    EXPECT_EQ(SnapAndHoldRisk(s), 1);
  }
  const double n = static_cast<double>(teams.size());
  EXPECT_NEAR(run / n, 28, 1.0);
  EXPECT_NEAR(pass / n, 30, 1.0);
  EXPECT_NEAR(rush / n, 8, 0.6);
  // Teams differ: the base line-ups' totals spread by a few points, so the league's mean
  // lies within three standard errors of the neutral point (about 2.5 for 32 teams).
  const double spread = std::sqrt(totalSquares / n - (total / n) * (total / n));
  EXPECT_NEAR(total / n, 66, 3 * spread / std::sqrt(n)) << "run " << run / n << ", pass " << pass / n << ", rush " << rush / n;
  EXPECT_GT(spread, 1.5);
  EXPECT_LT(spread, 8.0);
  // A starter rates about 6 in all on the scale, a backup clearly less.
  EXPECT_NEAR(starterSum / starters, 6, 0.5);
  EXPECT_LT(backupSum / backups, starterSum / starters - 1);
}

// The ratings a line speaks for come from it: the blockers' from their starts, the
// runners', quarterbacks' and receivers' from their lines, the skill players' blocking
// by their job (the fullback's excepted: he is the lead blocker). The tight ends' chart
// follows their catches, so the receiving tight end lines up in every platoon and the
// second one joins him in the run platoons.
TEST_F(DefaultSampleLeague, RatingsAndTheTightEndsChartFollowTheLines) {
  ProgramState& s = State();
  for (int team : OccupiedTeams(s)) {
    SCOPED_TRACE("team " + std::to_string(team));
    test::LoadLeagueTeam(s, 1, team);
    const SlotState& ts = s.teamSlots;
    std::vector<int> ends;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      const PlayerRecord& r = ts.Players(1, p);
      const StatLineRecord& l = ts.PlayerStats(StatKind::RealLife, 1, p);
      const std::string code = Trim(r.OffensePosition);
      SCOPED_TRACE(r.FullName);
      if (code == "T" || code == "G" || code == "C") {
        EXPECT_EQ(r.RunBlock, BlockingFromStarts(r.GamesStarted, l.Games));
        EXPECT_EQ(r.PassBlock, r.RunBlock);
      }
      if (code == "RB" || code == "QB" || code == "WR" || code == "TE") {
        const RushingRatings rushing = RushingRatingsFromLine(code.c_str(), l);
        EXPECT_EQ(r.Breakaway, rushing.Breakaway);
        EXPECT_EQ(r.ShortYardage, rushing.ShortYardage);
        EXPECT_EQ(r.RushingStyle, rushing.Style);
      }
      if (code == "QB") {
        EXPECT_EQ(r.Audible, QuarterbackRatingFromLine(r.Age, l));
        EXPECT_EQ(r.Pressure, r.Audible);
      }
      Byte run = r.RunBlock, pass = r.PassBlock;
      SkillBlocking(code.c_str(), r.Age, run, pass);
      if (code == "WR" || code == "TE") {
        EXPECT_EQ(r.RunBlock, run);
        EXPECT_EQ(r.PassBlock, pass);
      }
      // A back blocks as backs do, unless he is a fullback: a blocker who seldom carries.
      if (code == "RB" && (r.RunBlock != run || r.PassBlock != pass)) {
        EXPECT_GE(r.RunBlock, 3);
        EXPECT_LT(l.RushAttempts, 60);
      }
      if (code == "TE") ends.push_back(p);
    }
    ASSERT_GE(ends.size(), 2u);
    std::stable_sort(ends.begin(), ends.end(), [&](int a, int b) {
      return ts.DepthRanks(1, a).TightEndRank > ts.DepthRanks(1, b).TightEndRank;
    });
    for (std::size_t k = 0; k < ends.size(); ++k) {
      EXPECT_EQ(ts.DepthRanks(1, ends[k]).TightEndRank, 10 - static_cast<int>(k));
      if (k > 0) {
        EXPECT_GE(ts.PlayerStats(StatKind::RealLife, 1, ends[k - 1]).Receptions,
                  ts.PlayerStats(StatKind::RealLife, 1, ends[k]).Receptions);
      }
    }
    for (int platoon = 1; platoon <= 5; ++platoon) EXPECT_EQ(ts.OffenseLineups(platoon, 5, 1), ends[0]);
    for (int platoon = 6; platoon <= 7; ++platoon) {
      EXPECT_EQ(ts.OffenseLineups(platoon, 4, 1), ends[0]);
      EXPECT_EQ(ts.OffenseLineups(platoon, 5, 1), ends[1]);
    }
    // The fullback leads the way in the base platoon.
    const int blocker = ts.OffenseLineups(1, 2, 1);
    EXPECT_EQ(ts.DepthRanks(1, blocker).BlockingBackRank, 10);
    EXPECT_GE(ts.Players(1, blocker).RunBlock, 3);
  }
}

// The league-wide rates add up every team's lines: before a game is played the real-life
// lines are the modern season the league was made from and the season lines are empty.
TEST_F(DefaultSampleLeague, LeagueRatesAddUpTheRealLinesAndTheStandings) {
  // The teams are summed in a game of their own; the program's slots keep their teams.
  const std::string cityBefore = State().teamSlots.SlotTeams[1].City;
  const PerSlot<Byte> countsBefore = State().teamSlots.PlayerCounts;
  const LeagueLines lines = SumLeagueLines(State());
  EXPECT_EQ(State().teamSlots.SlotTeams[1].City, cityBefore);
  EXPECT_EQ(State().teamSlots.PlayerCounts, countsBefore);
  EXPECT_EQ(lines.Real.TeamGames, 32 * 16);
  EXPECT_EQ(lines.Real.PassAttempts, 32 * 550);
  EXPECT_EQ(lines.Season.PassAttempts, 0);
  EXPECT_EQ(lines.Season.TeamGames, 0);
  const LeagueRates real = RatesOf(lines.Real);
  EXPECT_NEAR(real.Completion, 0.635, 0.001);
  EXPECT_NEAR(real.YardsPerAttempt, 7.0, 0.01);
  EXPECT_NEAR(real.YardsPerCarry, 4.3, 0.01);
  EXPECT_NEAR(real.FieldGoal, 0.85, 0.005);
  EXPECT_GT(real.PointsPerTeamGame, 18);
  EXPECT_LT(real.PointsPerTeamGame, 26);
  const LeagueRates none = RatesOf(lines.Season);
  EXPECT_EQ(none.Completion, 0);
  EXPECT_EQ(none.PointsPerTeamGame, 0);

  // Every way of scoring counts once: two touchdowns (a run and an interception return),
  // three extra points, two field goals, a two-point conversion and a safety.
  StatLineRecord line;
  line.RushTouchdowns = 1;
  line.InterceptionTouchdowns = 1;
  line.ExtraPointsMade = 3;
  line.FieldGoalsMade = 2;
  line.TwoPointConversions = 1;
  line.Safeties = 1;
  EXPECT_EQ(LinePoints(line), 12 + 3 + 6 + 2 + 2);
}

TEST_F(DefaultSampleLeague, EveryTeamHasSixteenGames) {
  ProgramState& s = State();
  LoadSchedule(s);
  ASSERT_EQ(s.league.ScheduleCount, 256);
  std::map<int, int> games;
  std::set<std::pair<int, int>> busy;  // (week, team)
  for (const ScheduleGameRecord& g : s.league.Schedule) {
    EXPECT_EQ(g.Status, ScheduleStatus::Unplayed);
    EXPECT_GE(g.Week, 1);
    EXPECT_LE(g.Week, 17);
    ++games[g.HomeTeam];
    ++games[g.VisitorTeam];
    EXPECT_TRUE(busy.insert({g.Week, g.HomeTeam}).second);
    EXPECT_TRUE(busy.insert({g.Week, g.VisitorTeam}).second);
  }
  ASSERT_EQ(games.size(), 32u);
  for (const auto& [team, n] : games) EXPECT_EQ(n, 16) << "team " << team;
}

TEST(SampleLeague, TheSameSeedMakesTheSameFiles) {
  test::TempFolder a, b, c;
  auto first = test::OpenSampleLeague(a.path(), kDefaultSampleTeams, 7);
  auto second = test::OpenSampleLeague(b.path(), kDefaultSampleTeams, 7);
  auto other = test::OpenSampleLeague(c.path(), kDefaultSampleTeams, 8);
  const auto one = FolderBytes(first->setup.LeagueFolder);
  const auto two = FolderBytes(second->setup.LeagueFolder);
  const auto three = FolderBytes(other->setup.LeagueFolder);
  // CITY and DIVISION, the three team files, 32 rosters, RULES and RULES2001, SKED.
  ASSERT_EQ(one.size(), 2u + 3u + 32u + 2u + 1u);
  EXPECT_TRUE(one == two);
  EXPECT_FALSE(one.at("FB3.1") == three.at("FB3.1"));
  EXPECT_FALSE(one.at("SKED") == three.at("SKED"));
}

TEST(SampleLeague, TwoTeamsMakeAGame) {
  SampleLeague league;
  ProgramState& s = *league.state;
  EXPECT_EQ(OccupiedTeams(s), (std::vector<int>{1, 2}));
  test::LoadLeagueTeam(s, 1, 1);
  test::LoadLeagueTeam(s, 2, 2);
  EXPECT_NE(s.teamSlots.SlotTeams[1].Abbreviation, s.teamSlots.SlotTeams[2].Abbreviation);
  for (int slot = 1; slot <= 2; ++slot) {
    EXPECT_GE(s.teamSlots.PlayerCounts[slot], kMinSampleRoster);
    EXPECT_NE(s.teamSlots.OffenseLineups(1, 6, slot), 0);
    EXPECT_NE(s.teamSlots.FieldGoalKickers[slot], 0);
  }
  // They meet home and away.
  LoadSchedule(s);
  ASSERT_EQ(s.league.ScheduleCount, 2);
  EXPECT_EQ(s.league.Schedule[1].HomeTeam, s.league.Schedule[2].VisitorTeam);
  EXPECT_EQ(s.league.Schedule[1].VisitorTeam, s.league.Schedule[2].HomeTeam);
}

TEST(SampleLeague, SmallerLeaguesGetEveryScheduledGame) {
  struct Case {
    int teams;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {3, {1, 2, 3}},
      {9, {1, 2, 3, 4, 5, 9, 10, 11, 12}},
      {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {19, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams");
    if (!c.numbers.empty()) { EXPECT_EQ(SampleTeamNumbers(c.teams), c.numbers); }
    SampleLeague league(c.teams, 3);
    ProgramState& s = *league.state;
    EXPECT_EQ(static_cast<int>(OccupiedTeams(s).size()), c.teams);
    LoadSchedule(s);
    std::map<int, int> games;
    for (const ScheduleGameRecord& g : s.league.Schedule) {
      ++games[g.HomeTeam];
      ++games[g.VisitorTeam];
    }
    ASSERT_EQ(static_cast<int>(games.size()), c.teams);
    const int first = games.begin()->second;
    for (const auto& [team, n] : games) EXPECT_EQ(n, first) << "team " << team;
    EXPECT_GE(first, c.teams <= 8 ? 2 * (c.teams - 1) : 10);
  }
}

// Past 48 teams the league grows into divisions 7 to 18 of twelve team numbers each; the
// teams spread as evenly as the division sizes allow.
TEST(SampleLeague, LargeLeaguesSpreadOverEighteenDivisions) {
  struct Case {
    int teams;
    std::map<int, int> perDivision;
  };
  const Case cases[] = {
      {48, {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}}},
      {50, {{1, 8}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}},
      {100, {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 11}, {8, 11}, {9, 10}, {10, 10}, {11, 10}}},
      {192, {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 12}, {8, 12}, {9, 12}, {10, 12},
             {11, 12}, {12, 12}, {13, 12}, {14, 12}, {15, 12}, {16, 12}, {17, 12}, {18, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams");
    const std::vector<int> numbers = SampleTeamNumbers(c.teams);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    std::map<int, int> perDivision;
    for (int n : numbers) ++perDivision[DivisionOfTeam(n)];
    EXPECT_EQ(perDivision, c.perDivision);
  }
}

// The largest league: every team number taken, every team named apart from the others and
// ready to play, its eighteen divisions named, and a schedule in which every team plays
// as often as every other and never twice in a week.
TEST(SampleLeague, TheLargestLeagueIsCompleteAndScheduled) {
  SampleLeague league(kMaxSampleTeams, 4);
  ProgramState& s = *league.state;
  ASSERT_EQ(static_cast<int>(OccupiedTeams(s).size()), kMaxSampleTeams);
  std::set<std::string> codes, names, cities;
  for (int team = 1; team <= kMaxSampleTeams; ++team) {
    SCOPED_TRACE("team " + std::to_string(team));
    test::LoadLeagueTeam(s, 1, team);
    const TeamRecord& t = s.teamSlots.SlotTeams[1];
    EXPECT_EQ(t.City, s.league.TeamCities[team]);
    EXPECT_TRUE(codes.insert(t.Abbreviation).second) << t.Abbreviation;
    EXPECT_TRUE(cities.insert(t.City).second) << t.City;
    EXPECT_TRUE(names.insert(t.Nickname).second) << t.Nickname;
    EXPECT_FALSE(Trim(t.Nickname).empty());
    EXPECT_GE(t.ParkNumber, 2);
    EXPECT_LE(t.ParkNumber, 49);
    EXPECT_GE(s.teamSlots.PlayerCounts[1], kMinSampleRoster);
    EXPECT_NE(s.teamSlots.OffenseLineups(1, 6, 1), 0);
  }
  auto reread = std::make_unique<ProgramState>();
  reread->setup = s.setup;
  ASSERT_TRUE(LoadDivisions(*reread));
  std::set<std::string> divisionNames;
  for (int d = 1; d <= 18; ++d) {
    const std::string name = Trim(reread->league.DivisionNames[d]);
    EXPECT_FALSE(name.empty()) << "division " << d;
    EXPECT_TRUE(divisionNames.insert(name).second) << name;
  }
  LoadSchedule(s);
  std::map<int, int> games;
  std::set<std::pair<int, int>> busy;  // (week, team)
  for (const ScheduleGameRecord& g : s.league.Schedule) {
    ++games[g.HomeTeam];
    ++games[g.VisitorTeam];
    EXPECT_NE(g.HomeTeam, g.VisitorTeam);
    EXPECT_TRUE(busy.insert({g.Week, g.HomeTeam}).second);
    EXPECT_TRUE(busy.insert({g.Week, g.VisitorTeam}).second);
  }
  ASSERT_EQ(static_cast<int>(games.size()), kMaxSampleTeams);
  for (const auto& [team, n] : games) EXPECT_EQ(n, games.begin()->second) << "team " << team;
  EXPECT_GE(games.begin()->second, 10);
}

TEST(SampleLeague, RefusesBeforeWritingAnything) {
  test::TempFolder dir;
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = dir.path();
  InstallShippedFiles(dir.path());
  ASSERT_EQ(RunStartupLoaders(*state), StartupOutcome::Ready);
  const auto before = FolderBytes(dir.path());
  const fs::path current = state->setup.LeagueFolder;

  auto refused = [&](SampleLeagueOptions options) {
    EXPECT_THROW(MakeSampleLeague(*state, *state, options), std::invalid_argument);
    EXPECT_EQ(state->setup.LeagueFolder, current);
  };
  SampleLeagueOptions options;
  options.Teams = 1;
  refused(options);
  options.Teams = kMaxSampleTeams + 1;
  refused(options);
  options.Teams = 2;
  for (const char* name : {"", "..", ".", "../Elsewhere", "a/b", "a\\b", " Leading", "Say \"hi\""}) {
    options.Name = name;
    refused(options);
  }
  // A folder with files in it is never written over.
  fs::create_directories(dir.path() / "Taken");
  WriteWholeFile(dir.path() / "Taken" / "CITY", std::string_view("mine"));
  options.Name = "Taken";
  refused(options);
  EXPECT_EQ(FolderBytes(dir.path() / "Taken").size(), 1u);
  // A stadium table that cannot house the teams.
  options.Name = "Crowded";
  options.Teams = 48;
  state->league.Stadiums.resize(20);
  refused(options);
  EXPECT_FALSE(fs::exists(dir.path() / "Crowded"));
  // A game in progress plays on in its league.
  options.Teams = 2;
  state->switches.GameInProgress = true;
  refused(options);
  EXPECT_FALSE(fs::exists(dir.path() / "Crowded"));
  EXPECT_TRUE(FolderBytes(dir.path()) == before);
}

// The teams are built in a game of the generator's own: the program's slots stay empty.
TEST(SampleLeague, TheGameSlotsAreNotTouched) {
  test::SampleLeague league{4, 2};
  const SlotState& ts = league.state->teamSlots;
  EXPECT_EQ(ts.SlotTeamNumbers[1], 0);
  EXPECT_EQ(ts.PlayerCounts[1], 0);
  EXPECT_EQ(ts.Players(1, 1).FullName, PlayerRecord{}.FullName);
}

TEST(SampleLeague, ApportionKeepsTotalsAndCaps) {
  struct Case {
    long total;
    std::vector<double> weights;
    std::vector<int> caps;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {10, {1, 1, 1}, {}, {4, 3, 3}},
      {10, {3, 1}, {}, {8, 2}},
      {10, {5, 1, 0}, {4, 10, 10}, {4, 6, 0}},
      {7, {1, 1}, {2, 3}, {2, 3}},     // what the caps cannot hold is left out
      {5, {0, 0}, {}, {0, 0}},         // nobody to give it to
      {0, {1, 2}, {}, {0, 0}},
      {3, {-1, 1}, {}, {0, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(Apportion(c.total, c.weights, c.caps), c.expected);
}

}  // namespace
}  // namespace tolvane

// Calibration of the pass and run formulas: many seeded plays of the sample roster's
// passers and runners against an average defence must give completion, interception and
// sack rates and yards per carry near the players' real-life lines. The formulas are long
// chains of factors; a wrong sign or a misplaced scale anywhere moves these averages far
// outside the bounds below.
//
// The checks run on the realistic sample roster of the test support, on a team of the
// bundled sample league (its starting quarterback and its two busiest runners), and on
// the whole sample league played against its own defences.
//
// Bounds. Each average is taken over enough plays that its sampling error is small (the
// standard error is quoted with each check); the bound is four standard errors plus an
// allowance for the model itself: the offence calls a fixed mix of passes and runs and the
// defence a fixed mix of calls, coverages and blitzes, where a season's real mix would
// move the averages a little.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/resolution/completion_yards.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/run_formula.hpp"
#include "core/season/league_teams.hpp"
#include "support/formula_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/pass_letters.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct Pick {
  const char* word;
  int weight;  // out of 100
};

template <std::size_t N>
const char* Choose(std::mt19937& chooser, const Pick (&picks)[N]) {
  int roll = static_cast<int>(chooser() % 100);
  for (const Pick& p : picks) {
    if (roll < p.weight) return p.word;
    roll -= p.weight;
  }
  return picks[0].word;
}

double StandardError(double rate, double n) { return std::sqrt(rate * (1 - rate) / n); }

struct CalibrationTest : ::testing::Test, test::BasicFormulaFixture<ProgramState> {
  std::mt19937 chooser{20240611};  // the scenario of each play, apart from the game's own draws

  CalibrationTest() {
    MakeAverageDefence(2);
    CountPersonnel();
    PairCoverage();
  }

  // An average defence: mostly basic, some pass and run calls, nickel and dime against
  // passing downs, zone more often than man, a blitz now and then.
  void CallDefence(bool passDown) {
    Calls& c = s.calls;
    static constexpr Pick kCalls[] = {{"BASIC", 55}, {"PASS", 30}, {"RUN", 15}};
    static constexpr Pick kRunDownCalls[] = {{"BASIC", 60}, {"RUN", 30}, {"PASS", 10}};
    c.DefenseCall = test::PlayOf(passDown ? Choose(chooser, kCalls) : Choose(chooser, kRunDownCalls));
    static constexpr Pick kPlatoons[] = {{"1", 50}, {"3", 40}, {"4", 10}};
    static constexpr Pick kRunPlatoons[] = {{"1", 70}, {"6", 20}, {"3", 10}};
    s.situation.DefenseLineupNumber = std::stoi(passDown ? Choose(chooser, kPlatoons) : Choose(chooser, kRunPlatoons));
    static constexpr Pick kCoverage[] = {{"ZONE", 65}, {"MAN", 35}};
    c.CoverageType = test::CoverageOf(Choose(chooser, kCoverage));
    static constexpr Pick kDepth[] = {{"NORMAL", 60}, {"SHORT", 15}, {"DEEP", 20}, {"TIGHT", 5}};
    c.CoverageDepth = test::DepthOf(Choose(chooser, kDepth));
    for (int p = 1; p <= kMaxPlayers; ++p) c.BlitzingPlayers[p] = 0;
    c.BlitzerCount = 0;
    const int blitz = static_cast<int>(chooser() % 100);
    if (blitz < 25) {  // one linebacker, sometimes a second or a safety with him
      const int first = Def(6);
      c.BlitzingPlayers[first] = 1;
      c.BlitzerCount = 1;
      if (blitz < 8) {
        c.BlitzingPlayers[Def(blitz < 4 ? 7 : 10)] = 1;
        c.BlitzerCount = 2;
      }
    }
    for (int k = 1; k <= 8; ++k) s.flow.BlitzCandidates[k] = Def(k + 3);
    PairCoverage();
  }

  // The pass as the play driver resolves it: the passer's line adjusted for the coverage
  // of the target, the ball hawks of the defence and its pass rush; a dump-off thrown
  // again to a back or the tight end as a pass to a secondary receiver.
  std::string ThrowPass(int passer, int& gained) {
    const StatLineRecord& real = Real(1, passer);
    const int def = s.situation.DefenseSlot;
    const int platoon = s.situation.DefenseLineupNumber;
    s.calls.Passer = passer;
    std::string outcome;
    for (int attempt = 0; attempt < 3; ++attempt) {
      const OffenseCall call = s.calls.PlayCall;
      const int target = s.calls.BallCarrier;
      const int cover = s.calls.CoverageAssignments[target];
      const double depth = call == OffenseCall::Screen ? 2 : call == OffenseCall::Short ? 3 : call == OffenseCall::Long ? 7
                         : call == OffenseCall::Bomb ? 8 : 5;
      const double single = 30 + (Player(def, cover).PassDefense - 4.7) * depth;
      const double team = s.teamSlots.DefensePassRatings(platoon, def);
      const double figure = s.calls.CoverageType == Coverage::Man ? (8 * single + 2 * team) / 10 : (3 * single + 7 * team) / 10;
      const double N = real.PassAttempts;
      const double M = real.PassCompletions + 0.0095 * (30 - figure) * N;
      double hawks = 0;
      for (int place = 4; place <= kLineupPlaces; ++place) hawks += Real(def, Def(place)).Interceptions;
      const double receiverFactor = std::clamp(43.0 / (Real(1, target).Receptions + 1), 0.5, 1.5);
      const double T = real.InterceptionsThrown * hawks / 14 * receiverFactor;
      const double K = std::max(real.TimesSacked + (s.teamSlots.DefenseRushRatings(platoon, def) - 8) * 0.012 * N, 0.01 * N);
      OffenseCall thrown = call;
      outcome = test::PassLetter(ResolvePassPlay(s, s.rules, s.rng, N, M, T, real.RushAttempts, K, thrown, OffenseVenue::FromGame));
      s.calls.PlayCall = thrown;
      if (outcome == "C") {
        const double perCatch = static_cast<double>(real.PassYards) / real.PassCompletions + 0.13 * (30 - figure);
        gained = ComputePassGain(s, s.rng, perCatch, Real(1, target).ReceivingLong);
      }
      if (outcome != "S") break;
      s.calls.BallCarrier = s.calls.BallCarrier == Off(1) ? Off(5) : Off(1);
    }
    return outcome;
  }

  // Plays of many passers or runners, and their real-life lines, added up.
  struct PassTally {
    double complete = 0, incomplete = 0, intercepted = 0, sacked = 0, yards = 0, squares = 0;
    long realAttempts = 0, realCompletions = 0, realInterceptions = 0, realSacked = 0, realYards = 0;
  };
  struct RunTally {
    double runs = 0, sum = 0, squares = 0;
    long realAttempts = 0, realYards = 0;
  };
  void ThrowPasses(int passer, int plays, PassTally& t);
  void ExpectPassesNearRealLines(const PassTally& t);
  void RunMany(int runner, int runs, RunTally& t);
  void ExpectRunsNearRealLines(const RunTally& t);
  void CheckPasser(int passer);
  void CheckRunner(int runner);

  void NewPlay(std::uint64_t seed) {
    s.rng.Seed(seed);
    s.lastPlay = LastPlay{};
    s.lastPlay.BaselineReceptions = 43;
    s.situation.DefenseLineupNumber = 1;
  }
};

// Many passes of one passer, counted into a tally that also adds up his real-life line.
void CalibrationTest::ThrowPasses(int passer, int plays, PassTally& t) {
  static constexpr Pick kPassCalls[] = {{"SCREEN", 6}, {"SHORT", 38}, {"MEDIUM", 32}, {"LONG", 17}, {"BOMB", 7}};
  const int targets[] = {3, 3, 3, 4, 4, 5, 5, 1};  // by share of the catches
  ASSERT_GT(passer, 0);
  const StatLineRecord& real = Real(1, passer);
  t.realAttempts += real.PassAttempts;
  t.realCompletions += real.PassCompletions;
  t.realInterceptions += real.InterceptionsThrown;
  t.realSacked += real.TimesSacked;
  t.realYards += real.PassYards;
  s.teamSlots.OffenseLineups(1, 6, 1) = static_cast<Byte>(passer);  // he starts at quarterback
  for (int i = 0; i < plays; ++i) {
    NewPlay(static_cast<std::uint64_t>(i) + 1);
    CallDefence(true);
    s.calls.PlayCall = test::CallOf(Choose(chooser, kPassCalls));
    s.calls.BallCarrier = Off(targets[chooser() % 8]);
    int gained = 0;
    const std::string outcome = ThrowPass(passer, gained);
    t.complete += outcome == "C";
    if (outcome == "C") {
      t.yards += gained;
      t.squares += static_cast<double>(gained) * gained;
    }
    t.incomplete += outcome == "X";
    t.intercepted += outcome == "I";
    t.sacked += outcome == "K";
  }
}

// Completion, interception and sack rates and yards per completion of a tally near the
// real-life lines it was thrown from.
void CalibrationTest::ExpectPassesNearRealLines(const PassTally& t) {
  const double attempts = t.complete + t.incomplete + t.intercepted;
  const double completionRate = t.complete / attempts;
  const double interceptionRate = t.intercepted / attempts;
  const double sackRate = t.sacked / (attempts + t.sacked);
  const double realCompletion = static_cast<double>(t.realCompletions) / t.realAttempts;
  const double realInterception = static_cast<double>(t.realInterceptions) / t.realAttempts;
  const double realSack = static_cast<double>(t.realSacked) / (t.realAttempts + t.realSacked);
  // Completion: standard error about 0.3 points. Against this defence mix the passers
  // complete four to six points more than in real life (their check-downs are caught at
  // a high rate); allowance 6 points.
  EXPECT_NEAR(completionRate, realCompletion, 4 * StandardError(realCompletion, attempts) + 0.06);
  // Interceptions: standard error about 0.1 points; allowance 1 point.
  EXPECT_NEAR(interceptionRate, realInterception, 4 * StandardError(realInterception, attempts) + 0.01);
  // Sacks: standard error about 0.15 points; allowance 1.5 points for the rush mix.
  EXPECT_NEAR(sackRate, realSack, 4 * StandardError(realSack, attempts + t.sacked) + 0.015);
  // Yards per completion: standard error about 0.1 yards; allowance 1.5 yards.
  const double perCatch = t.yards / t.complete;
  const double spread = std::sqrt(t.squares / t.complete - perCatch * perCatch);
  const double realPerCatch = static_cast<double>(t.realYards) / t.realCompletions;
  EXPECT_NEAR(perCatch, realPerCatch, 4 * spread / std::sqrt(t.complete) + 1.5);
}

// Many passes of one passer: his rates near his real-life line.
void CalibrationTest::CheckPasser(int passer) {
  PassTally t;
  ThrowPasses(passer, 30000, t);
  SCOPED_TRACE(s.teamSlots.PlayerLastNames(1, passer));
  ExpectPassesNearRealLines(t);
}

// Many runs of one runner from place 1, counted into a tally with his real-life line.
void CalibrationTest::RunMany(int runner, int runs, RunTally& t) {
  static constexpr Pick kRunCalls[] = {{"DIVE", 20}, {"OFFTACKLE", 25}, {"SWEEP", 15}, {"DRAW", 10},
                                       {"TRAP", 15}, {"PITCH", 10}, {"STRETCH", 5}};
  ASSERT_GT(runner, 0);
  s.teamSlots.OffenseLineups(1, 1, 1) = static_cast<Byte>(runner);
  CountPersonnel();
  const StatLineRecord& real = Real(1, runner);
  t.realAttempts += real.RushAttempts;
  t.realYards += real.RushYards;
  const double average = static_cast<double>(real.RushYards) / real.RushAttempts;
  for (int i = 0; i < runs; ++i) {
    NewPlay(static_cast<std::uint64_t>(i) + 1);
    CallDefence(false);
    const std::string call = Choose(chooser, kRunCalls);
    s.calls.PlayCall = test::CallOf(call);
    s.calls.RunSide = call == "DIVE" || call == "DRAW" ? FieldSide::None : (chooser() % 2 ? FieldSide::Left : FieldSide::Right);
    s.calls.BallCarrier = runner;
    const int yards = ComputeRunYards(s, s.rules, s.rng, average, real.RushLong);
    t.runs += 1;
    t.sum += yards;
    t.squares += static_cast<double>(yards) * yards;
  }
}

// Yards per carry of a tally near the real-life lines it was run from.
void CalibrationTest::ExpectRunsNearRealLines(const RunTally& t) {
  const double mean = t.sum / t.runs;
  const double spread = std::sqrt(t.squares / t.runs - mean * mean);
  const double average = static_cast<double>(t.realYards) / t.realAttempts;
  // Standard error about 0.04 yards; allowance half a yard for the call mix.
  EXPECT_NEAR(mean, average, 4 * spread / std::sqrt(t.runs) + 0.5);
}

// Many runs of one runner: yards per carry near his real-life line.
void CalibrationTest::CheckRunner(int runner) {
  RunTally t;
  RunMany(runner, 30000, t);
  SCOPED_TRACE(s.teamSlots.PlayerLastNames(1, runner));
  ExpectRunsNearRealLines(t);
}

TEST_F(CalibrationTest, PassersCompleteInterceptAndGetSackedNearTheirRealLines) {
  for (const char* name : {"Hollis", "Pruett"}) CheckPasser(Find(1, name));
}

TEST_F(CalibrationTest, RunnersGainNearTheirRealYardsPerCarry) {
  for (const char* name : {"Banner", "Okafor"}) CheckRunner(Find(1, name));
}

// The same checks on team 1 of the bundled sample league, loaded as a game loads it,
// against the same average defence.
struct SampleLeagueCalibration : CalibrationTest {
  test::SampleLeague league;
  SampleLeagueCalibration() {
    s.setup.ProgramFolder = league.folder.path();
    s.setup.LeagueFolder = league.state->setup.LeagueFolder;
    test::LoadLeagueTeam(s, 1, 1);
    s.situation.OffenseLineupNumber = 1;
    CountPersonnel();
    PairCoverage();
  }
  // The two players of the team with the most real-life carries.
  std::vector<int> BusiestRunners() {
    std::vector<int> players;
    for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p)
      if (Real(1, p).RushAttempts > 0 && Trim(Player(1, p).OffensePosition) == "RB") players.push_back(p);
    std::sort(players.begin(), players.end(),
              [&](int a, int b) { return Real(1, a).RushAttempts > Real(1, b).RushAttempts; });
    players.resize(std::min<std::size_t>(players.size(), 2));
    return players;
  }
};

TEST_F(SampleLeagueCalibration, StartingPasserNearHisRealLine) {
  const int passer = Off(6);
  ASSERT_GT(Real(1, passer).PassAttempts, 100);
  CheckPasser(passer);
}

TEST_F(SampleLeagueCalibration, BusiestRunnersNearTheirRealYardsPerCarry) {
  const std::vector<int> runners = BusiestRunners();
  ASSERT_EQ(runners.size(), 2u);
  for (int runner : runners) {
    ASSERT_GT(Real(1, runner).RushAttempts, 50);
    CheckRunner(runner);
  }
}

// Offences of the sample league against the league's own defences, as its games pair
// them: every team's starting passer and busiest runner against the next team's line-ups.
// Teams differ, so one pairing can sack or stop more than the lines say; over the league
// the defences are rated on the formulas' own scale, so the lines come back as closely as
// against the average defence.
struct SampleLeagueAgainstItself : CalibrationTest {
  static void SetUpTestSuite() { league = new test::SampleLeague(kDefaultSampleTeams, kDefaultSampleSeed); }
  static void TearDownTestSuite() {
    delete league;
    league = nullptr;
  }
  void Pair(int offence, int defence) {
    s.setup.ProgramFolder = league->folder.path();
    s.setup.LeagueFolder = league->state->setup.LeagueFolder;
    test::LoadLeagueTeam(s, 1, offence);
    test::LoadLeagueTeam(s, 2, defence);
    s.situation.OffenseLineupNumber = 1;
    s.situation.DefenseLineupNumber = 1;
    CountPersonnel();
    PairCoverage();
  }
  int BusiestRunner() {
    int best = 0;
    for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p)
      if (Trim(Player(1, p).OffensePosition) == "RB" &&
          (best == 0 || Real(1, p).RushAttempts > Real(1, best).RushAttempts))
        best = p;
    return best;
  }
  static test::SampleLeague* league;
};
test::SampleLeague* SampleLeagueAgainstItself::league = nullptr;

TEST_F(SampleLeagueAgainstItself, PassersAndRunnersNearTheirRealLinesOverTheLeague) {
  const std::vector<int> teams = OccupiedTeams(*league->state);
  ASSERT_EQ(teams.size(), static_cast<std::size_t>(kDefaultSampleTeams));
  PassTally passes;
  RunTally runs;
  for (std::size_t k = 0; k < teams.size(); ++k) {
    const int offence = teams[k], defence = teams[(k + 1) % teams.size()];
    SCOPED_TRACE("team " + std::to_string(offence) + " against " + std::to_string(defence));
    Pair(offence, defence);
    ASSERT_GT(Real(1, Off(6)).PassAttempts, 100);
    ThrowPasses(Off(6), 2000, passes);
    const int runner = BusiestRunner();
    ASSERT_GT(Real(1, runner).RushAttempts, 50);
    RunMany(runner, 2000, runs);
  }
  ExpectPassesNearRealLines(passes);
  ExpectRunsNearRealLines(runs);
}

}  // namespace
}  // namespace tolvane

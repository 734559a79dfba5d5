#pragma once
// The real-life season lines of the sample league. Each team gets one consistent season
// (its offence, what its defence took from the rest of the league, its kicking and its
// returns), and that season is spread over the team's players by their jobs, as the
// figures of a real season fall: the starter throws nearly every pass, the first back
// carries over half the runs, the middle linebacker makes the most tackles. The league as
// a whole matches a modern professional season.

#include <cmath>
#include <utility>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/random.hpp"

namespace tolvane {

// The draws of the sample league. Each draw is its own call, so the order of the draws
// never depends on how the compiler orders an expression, and one seed makes one league.
class SampleDice {
 public:
  explicit SampleDice(Random& rng) : rng_(rng) {}
  Random& rng() { return rng_; }
  double U() { return rng_.Uniform(); }
  long R(long n) { return rng_.RandomNumber(n); }
  // Roughly normal: mean 0, spread 1, never beyond 3.5.
  double Z() {
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += U();
    return (sum - 2.0) * std::sqrt(3.0);
  }
  // x to a neighbouring whole number, the upper one with the chance of its fraction.
  long Round(double x) {
    const double whole = std::floor(x);
    const double u = U();
    return static_cast<long>(whole) + (u < x - whole ? 1 : 0);
  }
  bool Chance(double p) { return U() < p; }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[static_cast<std::size_t>(R(static_cast<long>(i)) - 1)]);
  }

 private:
  Random& rng_;
};

// The jobs of a sample roster, in roster order.
enum class SampleRole {
  Quarterback,
  RunningBack,
  Fullback,
  WideReceiver,
  TightEnd,
  Tackle,
  Guard,
  Center,
  DefensiveEnd,
  DefensiveTackle,
  OutsideLinebacker,
  InsideLinebacker,
  Cornerback,
  Safety,
  Kicker,
  Punter,
};

// Starters of a job in the base line-up: two ends, two tackles, two outside and one
// inside linebacker, two corners, two safeties; one of every job on offence but the
// receivers and the line's pairs.
int SampleStarters(SampleRole role);

struct SamplePlayer {
  SampleRole Role = SampleRole::Quarterback;
  int Depth = 1;         // 1 = the first of his job on the team
  double Quality = 0.5;  // 0..1; the better players are the higher in their job
  int KickReturnRank = 0;  // 1 the first kickoff return man, 2 the second, 0 none
  int PuntReturnRank = 0;  // the same for punts
  PlayerRecord Player;   // ratings and durability, set before the lines are spread
  StatLineRecord Line;   // the real-life line, kind 1
};

// One team's season as a whole. The defence's figures are what the other teams'
// offences lost against it, so the league's sacks made equal its sacks suffered, and so
// on.
struct TeamSeason {
  // Offence.
  int PassAttempts = 0;
  int Completions = 0;
  int PassYards = 0;
  int PassTouchdowns = 0;
  int Interceptions = 0;
  int Sacked = 0;
  int ThrowAways = 0;
  int Runs = 0;
  int RushYards = 0;
  int RushTouchdowns = 0;
  int Fumbles = 0;
  int FumblesLost = 0;
  int TwoPointTries = 0;
  int TwoPointsMade = 0;
  // Kicking.
  int FieldGoalAttempts = 0;
  int FieldGoalsMade = 0;
  int ExtraPointAttempts = 0;
  int ExtraPointsMade = 0;
  int Punts = 0;
  int PuntYards = 0;
  int PuntTouchbacks = 0;
  int PuntsInside20 = 0;
  int PuntsBlocked = 0;
  int PuntReturnsAllowed = 0;
  int PuntReturnYardsAllowed = 0;
  // Returns.
  int KickReturns = 0;
  int KickReturnYards = 0;
  int KickReturnTouchdowns = 0;
  int PuntReturns = 0;
  int PuntReturnYards = 0;
  int PuntReturnTouchdowns = 0;
  int FairCatches = 0;
  // Defence.
  int PassAttemptsFaced = 0;
  int CompletionsFaced = 0;
  int RunsFaced = 0;
  int SacksMade = 0;
  int InterceptionsMade = 0;
  int InterceptionTouchdowns = 0;
  int FumblesForced = 0;
  int FumblesRecovered = 0;
  int FumbleTouchdowns = 0;
  int Safeties = 0;
  int KickReturnsFaced = 0;
  // How the defence stands against the league's middle, in spreads (about -3 to 3): the
  // sacks it made, the passes it stopped, its strength as a whole against the run.
  double PassRushEdge = 0;
  double CoverageEdge = 0;
  double RunStopEdge = 0;
};

// The seasons of `teams` teams, in team order.
std::vector<TeamSeason> DrawTeamSeasons(Random& rng, int teams);

// Spreads a team's season over the real-life lines of its players (and sets the few
// ratings that follow from the lines: kickoff distance, games started). Every player
// gets a line with at least one game; the lines of the team add up to the season.
void SpreadTeamSeason(Random& rng, const TeamSeason& season, std::vector<SamplePlayer>& roster);

// Whole numbers in proportion to `weights` that add up to `total` exactly (largest
// remainders; on equal remainders the earlier entry); no entry exceeds its cap, when caps
// are given, and what the caps cannot hold is left out. Negative weights count as 0.
std::vector<int> Apportion(long total, const std::vector<double>& weights, const std::vector<int>& caps = {});

}  // namespace tolvane

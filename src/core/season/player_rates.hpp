#pragma once
// Player by player: each regular's rates in his real-life line beside those of replayed
// seasons of his league. The league-wide rates can come back true while every star plays
// like the league's middle; this comparison shows whether each player plays like himself.
//
// A regular is a player whose real-life line holds enough of a rate to judge it: passers
// with 200 attempts, runners with 100 carries, receivers with 40 catches, kickers with 15
// field-goal tries. His replayed rate pools the seasons played (made over made, tried
// over tried); its noise is worked out from the spread of the seasons, so a replay that
// is true to the lines puts about two thirds of the real rates within one such spread of
// the replayed ones and nineteen in twenty within two.

#include <string>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// One player's two lines, as the league's files hold them.
struct PlayerLines {
  int Team = 0;    // team number
  int Player = 0;  // roster index
  std::string TeamAbbreviation;
  std::string Name;      // "Last,First", Windows-1252
  StatLineRecord Real;   // real-life line (statistics kind 1)
  StatLineRecord Season; // league-season line (kind 2)
};

// Every player of every occupied team of the current league, read as the league-wide rates
// read their lines (ForEachLeagueTeam). Throws FileError when a team cannot be loaded.
std::vector<PlayerLines> ReadPlayerLines(League& state);

// The rates judged, in the order they are shown.
enum class PlayerRate { Completion, YardsPerAttempt, Interception, Sack, YardsPerCarry, YardsPerCatch, FieldGoal };

struct PlayerRateRule {
  PlayerRate rate;
  const char* name;
  bool percent;    // shown as a percentage
  const char* of;  // whose rate it is, for the heading
};
const std::vector<PlayerRateRule>& PlayerRateRules();

// What a line holds of a rate: the made (or gained) and the tried.
struct RateParts {
  double made = 0;
  double tried = 0;
};
RateParts PartsOf(PlayerRate rate, const StatLineRecord& line);

// Whether a real-life line makes its player a regular of the rate.
bool IsRegular(PlayerRate rate, const StatLineRecord& real);

// One regular's rate.
struct PlayerRateRow {
  PlayerRate rate = PlayerRate::Completion;
  std::string TeamAbbreviation;
  std::string Name;
  double real = 0;
  double replay = 0;   // pooled over the seasons
  double spread = -1;  // standard deviation of the pooled rate; below 0 when unknown
  double z = 0;        // (replay - real) / spread; 0 when the spread is unknown or 0
  bool judged = false; // replayed at all and with a known spread
};

// One rate over its regulars.
struct PlayerRateSummary {
  PlayerRate rate = PlayerRate::Completion;
  int players = 0;      // regulars with a replayed rate
  int judged = 0;       // of them with a known spread
  double real = 0;      // pooled over the regulars
  double replay = 0;
  double within1 = 0;   // share of the judged within one spread
  double within2 = 0;   // within two
  double slope = 0;     // least-squares slope of replayed on real over the regulars
};

struct PlayerReplayReport {
  int seasons = 0;
  int regulars = 0;  // players who are regulars of at least one rate
  std::vector<PlayerRateRow> rows;             // by rate, then team and roster order
  std::vector<PlayerRateSummary> summaries;    // by rate
  PlayerRateSummary all;                       // every judged row together (no slope)
  std::vector<PlayerRateRow> furthest;         // the judged rows furthest off, by |z|
};

// The replayed seasons of one league, added up player by player. Every season must come
// from the same league (same teams, same rosters): a player is known by his team number
// and roster index, and his real-life line is taken from the first season.
class PlayerReplayTally {
 public:
  // Adds one replayed season. Throws std::invalid_argument when the players differ from
  // those of the first season.
  void AddSeason(const std::vector<PlayerLines>& players);
  int Seasons() const { return seasons_; }
  PlayerReplayReport Report(std::size_t furthest = 15) const;

 private:
  struct Tally {
    PlayerLines lines;                 // the real line and the names; season as first read
    std::vector<StatLineRecord> seasons;
  };
  std::vector<Tally> players_;
  int seasons_ = 0;
};

// Least-squares slope of y on x; 0 when x does not vary.
double Slope(const std::vector<double>& x, const std::vector<double>& y);

// The pooled rate made / tried over seasons and its standard deviation from the spread of
// the seasons about it (the ratio estimator's: sqrt(K / (K - 1) * sum (made_k - R tried_k)^2)
// / sum tried_k); the spread is below 0 with fewer than two seasons or nothing tried.
struct PooledRate {
  double rate = 0;
  double spread = -1;
};
PooledRate PoolSeasons(const std::vector<RateParts>& seasons);

}  // namespace tolvane

#pragma once
// The league awards: three all-league teams on offence, defence and special teams, twenty
// offensive and twenty defensive most valuable players and twenty coaches of the year, each
// scored by a fixed formula over the team record, the player's ratings and his league
// season line. The one chance element is where a player of a combined position ("G-T",
// "DL", "LB", ...) is placed.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/team_records.hpp"
#include "core/reports/league_report_common.hpp"

namespace tolvane {

struct League;
class Random;

inline constexpr const char* kAwardsKind = "AWARDS";

// A ranked table of `places` entries, highest score first; an entry pushed past the last
// place is dropped; a new entry goes below entries of the same score; a score of 0 or less
// never enters.
class AwardTable {
 public:
  explicit AwardTable(int places) : places_(places) {}
  void Insert(long long score, std::string label);
  int Places() const { return places_; }
  // Place p (1..Places()): its label, empty when unfilled, and score.
  const std::string& Label(int place) const;
  long long Score(int place) const;

 private:
  struct Entry {
    long long score = 0;
    std::string label;
  };
  int places_;
  std::vector<Entry> entries_;
};

enum class AwardPosition {
  Quarterback, RunningBack, WideReceiver, TightEnd, Center, Guard, Tackle,
  DefensiveTackle, DefensiveEnd, InsideLinebacker, OutsideLinebacker, Cornerback, Safety,
  Kicker, Punter, Returner,
};
inline constexpr int kAwardPositions = 16;

struct AwardTables {
  AwardTables();
  AwardTable& Position(AwardPosition p) { return positions[static_cast<std::size_t>(p)]; }
  const AwardTable& Position(AwardPosition p) const { return positions[static_cast<std::size_t>(p)]; }
  std::vector<AwardTable> positions;
  AwardTable offensiveMvp{20};
  AwardTable defensiveMvp{20};
  AwardTable coaches{20};
};

// The coach of the year score of a team: 1000 plus 1000 times its winning percentage, plus
// 100 times how far it won more than its points margin per game predicts.
long long CoachAwardScore(const TeamRecord& team);

// The offensive, defensive and special-teams scores of a player of a team whose record is
// `team` (G = its games + 1); the weight of the passer rating grows with the attempts.
long long OffensiveAwardScore(const PlayerRecord& player, const StatLineRecord& season, const TeamRecord& team);
long long DefensiveAwardScore(const PlayerRecord& player, const StatLineRecord& season, const TeamRecord& team);
// The kicker's, punter's ("K-P": the kicking points and the punting terms) and returner's
// score of a player by his special-teams position.
long long KickerAwardScore(const StatLineRecord& season);
long long PunterAwardScore(const StatLineRecord& season, long long from);
long long ReturnerAwardScore(const StatLineRecord& season);

// A player of the roster with his league season line.
struct AwardPlayer {
  PlayerRecord player;
  StatLineRecord season;
};

// Scores a team's coach and its players, in roster order, into the tables.
void ScoreTeamAwards(AwardTables& tables, const TeamRecord& team, const std::vector<AwardPlayer>& players,
                     Random& random);

// The report of the tables.
std::vector<std::string> AwardsLines(const AwardTables& tables);

// The awards of the teams marked in the league's report filter (with a directory name),
// each team loaded in number order; combined positions draw from `random`. Throws
// FileError.
std::vector<std::string> BuildAwardsReport(League& league, Random& random, const ReportProgress& progress = {});

}  // namespace tolvane

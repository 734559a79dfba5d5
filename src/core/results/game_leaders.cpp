#include "core/results/game_leaders.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

std::string Digits(long long n) { return std::to_string(n); }

std::string LeaderLine(const std::string& text) { return text.substr(0, kLeaderLineWidth); }

struct StarCandidate {
  bool (*applies)(const StatLineRecord&);
  double (*value)(const StatLineRecord&);
  long long (*shown)(const StatLineRecord&);  // the statistic the line shows
  const char* suffix;
};

using L = const StatLineRecord&;

// Tried in this order for every player; a later candidate needs a strictly larger value.
constexpr StarCandidate kStarCandidates[] = {
    {[](L l) { return l.Fumbles >= 2; }, [](L l) { return l.Fumbles * 5.0; }, [](L l) -> long long { return l.Fumbles; },
     " fumbles"},
    {[](L l) { return l.Interceptions >= 2; }, [](L l) { return l.Interceptions * 7.0; },
     [](L l) -> long long { return l.Interceptions; }, " ints"},
    {[](L l) { return l.Sacks >= 2; }, [](L l) { return l.Sacks * 4.5; }, [](L l) -> long long { return l.Sacks; },
     " sacks"},
    {[](L l) { return l.Tackles >= 10; }, [](L l) { return l.Tackles - 1.0; },
     [](L l) -> long long { return l.Tackles; }, " tackles"},
    {[](L l) { return l.RushLong >= 80; }, [](L l) { return l.RushLong - 79.0; },
     [](L l) -> long long { return l.RushLong; }, " yd run"},
    {[](L l) { return l.PassLong >= 80; }, [](L l) { return l.PassLong - 79.0; },
     [](L l) -> long long { return l.PassLong; }, " yd pass"},
    {[](L l) { return l.InterceptionLong >= 80; }, [](L l) { return l.InterceptionLong - 79.0; },
     [](L l) -> long long { return l.InterceptionLong; }, " yd Int"},
    {[](L l) { return l.KickReturnLong >= 85; }, [](L l) { return std::min(l.KickReturnLong - 84.0, 12.0); },
     [](L l) -> long long { return l.KickReturnLong; }, " yd KR"},
    {[](L l) { return l.PuntReturnLong >= 50; }, [](L l) { return std::min(l.PuntReturnLong - 49.0, 12.0); },
     [](L l) -> long long { return l.PuntReturnLong; }, " yd PR"},
    {[](L l) { return l.Receptions >= 10; }, [](L l) { return l.Receptions - 3.0; },
     [](L l) -> long long { return l.Receptions; }, " catches"},
    {[](L l) { return l.PassTouchdowns >= 4; }, [](L l) { return l.PassTouchdowns * 3.0 - 3; },
     [](L l) -> long long { return l.PassTouchdowns; }, " TD passes"},
};

// Whole part towards minus infinity: -5 rushing yards are -1 twelfths. Worked in whole
// numbers, as the real quotient of two such numbers never rounds onto a whole number.
int Down(int value, int by) {
  const int whole = value / by;
  return value % by != 0 && value < 0 ? whole - 1 : whole;
}

}  // namespace

void GameLeaders2005(const Game& state, ScheduleGameRecord& entry) {
  const SlotState& t = state.teamSlots;
  // The leaders are found first and each line is written once, for the player who leads at
  // the end: a line that leads is often passed by a later player.
  struct Leader {
    int slot = 0;
    int player = 0;
  };
  int bestRush = 0, bestReceiving = 0, bestPass = 0;
  double bestStar = 0;
  Leader rush, receiving, pass, star;
  const StarCandidate* starCandidate = nullptr;

  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      if (t.Players(slot, p).TeamNumber != t.SlotTeamNumbers[slot]) continue;
      const StatLineRecord& l = t.PlayerStats(StatKind::Game, slot, p);
      if (l.RushYards > bestRush) {
        bestRush = l.RushYards;
        rush = {slot, p};
      }
      if (l.ReceivingYards > bestReceiving) {
        bestReceiving = l.ReceivingYards;
        receiving = {slot, p};
      }
      if (l.PassYards > bestPass) {
        bestPass = l.PassYards;
        pass = {slot, p};
      }
      // Each candidate by its constant place, so that its test is made in line rather
      // than through its pointer: most players pass none of them.
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
              constexpr const StarCandidate& c = kStarCandidates[I];
              if (!c.applies(l)) return;
              const double value = c.value(l);
              if (value > bestStar) {
                bestStar = value;
                star = {slot, p};
                starCandidate = &c;
              }
            }(),
            ...);
      }(std::make_index_sequence<std::size(kStarCandidates)>{});
    }
  }

  auto lineOf = [&](const Leader& leader) -> const StatLineRecord& {
    return t.PlayerStats(StatKind::Game, leader.slot, leader.player);
  };
  auto nameOf = [&](const Leader& leader) -> const std::string& { return t.PlayerLastNames(leader.slot, leader.player); };
  if (bestRush > 0) {
    const StatLineRecord& l = lineOf(rush);
    std::string text = nameOf(rush) + " " + Digits(l.RushAttempts) + "-" + Digits(l.RushYards);
    if (l.RushTouchdowns != 0) text += " " + Digits(l.RushTouchdowns) + " Td";
    entry.RushingLeaderLine = LeaderLine(text);
  }
  if (bestReceiving > 0) {
    const StatLineRecord& l = lineOf(receiving);
    std::string text = nameOf(receiving) + " " + Digits(l.Receptions) + "-" + Digits(l.ReceivingYards);
    if (l.ReceivingTouchdowns != 0) text += " " + Digits(l.ReceivingTouchdowns) + " Td";
    entry.ReceivingLeaderLine = LeaderLine(text);
  }
  if (bestPass > 0) {
    const StatLineRecord& l = lineOf(pass);
    std::string text =
        nameOf(pass) + " " + Digits(l.PassAttempts) + "-" + Digits(l.PassCompletions) + "-" + Digits(l.PassYards);
    if (l.PassTouchdowns != 0) text += " " + Digits(l.PassTouchdowns) + " Td";
    if (l.InterceptionsThrown != 0) text += " " + Digits(l.InterceptionsThrown) + " Int";
    entry.PassingLeaderLine = LeaderLine(text);
  }
  if (bestStar > 0) {
    const std::string_view shortName = Trimmed(t.Players(star.slot, star.player).ShortName);
    entry.StarLine =
        LeaderLine(std::string(shortName) + " " + Digits(starCandidate->shown(lineOf(star))) + starCandidate->suffix);
  }
}

int PlayerOfGameScore(const Game& state, int slot, int player) {
  const StatLineRecord& l = state.teamSlots.PlayerStats(StatKind::Game, slot, player);
  return l.PassTouchdowns * 2 + l.RushTouchdowns * 3 + l.ReceivingTouchdowns * 2 + l.PuntReturnTouchdowns * 3 +
         l.InterceptionTouchdowns * 3 + l.KickReturnTouchdowns * 4 + l.FumbleTouchdowns * 4 + Down(l.PassYards, 40) +
         Down(l.ReceivingYards, 12) + Down(l.RushYards, 12) + Down(l.PuntReturnYards, 12) +
         Down(l.KickReturnYards, 12) + l.FieldGoalsMade * 2 + l.Sacks * 2 + l.Interceptions * 4 +
         Down(l.Tackles, 2) + l.FumblesRecovered * 2 - l.Fumbles * 3 - l.InterceptionsThrown * 2;
}

void ChoosePlayerOfGame(Game& state) {
  const SlotState& t = state.teamSlots;
  const Situation& s = state.situation;
  // A tie goes to the visitor.
  const int winner = s.ScoreBySlot[2] > s.ScoreBySlot[1] ? 2 : 1;
  int best = 0;
  int chosen = 0;  // none
  const int count = std::min<int>(t.PlayerCounts[winner], kMaxPlayers);
  for (int p = 1; p <= count; ++p) {
    if (t.Players(winner, p).TeamNumber != t.SlotTeamNumbers[winner]) continue;
    const int score = PlayerOfGameScore(state, winner, p);
    // At least the best so far: the later of equal scores is named.
    if (score >= best) {
      best = score;
      chosen = p;
    }
  }
  // The name is written once, for the player chosen at the end.
  state.stats.PlayerOfGameName = chosen != 0 ? TrimRight(t.Players(winner, chosen).ShortName) : " ";
}

}  // namespace tolvane

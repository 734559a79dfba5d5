/*
 * Builds and edits a slot's five depth charts, which are stored as a rank per chart in each
 * player's record: 10 is the top row, lower numbers follow, and 0 means not on that chart.
 * ComputerDepth wipes the ranks, scores players from their position and real-life statistics, then
 * sorts and ranks each list. PlaceOnDepthChart changes one row by hand, reaching the right field
 * through DepthRankOn. A slot out of range is ignored without any report.
 */
#include "core/coach/depth_chart.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

struct Candidate {
  int player;
  double value;
};

// Orders the list from the highest value down the way the chart has always been built:
// each row in turn takes every later entry that beats what the row holds at that moment.
// Equal values keep the order this leaves them in.
void SortChart(std::vector<Candidate>& list) {
  // Ties can come out reversed: A 5, B 5, C 9 becomes C, B, A, because C swaps places with A. A
  // stable sort would give C, A, B and so different ranks.
  for (std::size_t k = 0; k < list.size(); ++k)
    for (std::size_t j = k + 1; j < list.size(); ++j)
      if (list[j].value > list[k].value) std::swap(list[j], list[k]);
}

// Ranks 10, 9, ... 1 to the first ten of the list.
template <class Member>
void Rank(SlotState& ts, int slot, std::vector<Candidate>& list, Member rank) {
  SortChart(list);
  // Players past the tenth are not written, so they keep 0 only because ComputerDepth cleared the
  // charts first.
  for (std::size_t row = 0; row < list.size() && row < 10; ++row)
    ts.DepthRanks(slot, list[row].player).*rank = static_cast<Byte>(10 - row);
}

}  // namespace

void ClearDepthCharts(SlotState& ts, int slot) {
  if (slot < 1 || slot > kSlots) return;
  // Runs to kMaxPlayers, not the slot's player count, so ranks left on unused records go too.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    DepthRankRecord& ranks = ts.DepthRanks(slot, p);
    ranks.QuarterbackRank = 0;
    ranks.RunningBackRank = 0;
    ranks.BlockingBackRank = 0;
    ranks.WideReceiverRank = 0;
    ranks.TightEndRank = 0;
  }
}

void ComputerDepth(SlotState& ts, int slot) {
  if (slot < 1 || slot > kSlots) return;
  ClearDepthCharts(ts, slot);

  std::vector<Candidate> quarterbacks, runners, blockers, receivers, tightEnds;
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  // A player can stand on several charts; his team number is not looked at.
  for (int p = 1; p <= count; ++p) {
    const PlayerRecord& r = ts.Players(slot, p);
    const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
    const positions::CodeSet position = positions::CodeOfField(r.OffensePosition);
    if (positions::In(position, positions::Codes({"QB", "QB-RB"}))) quarterbacks.push_back({p, static_cast<double>(real.PassAttempts)});
    if (positions::In(position, positions::Codes({"RB", "HB", "RB-WR"}))) {
      // A reception counts as half a carry: 100 rushes and 41 receptions give 120.5.
      const double carries = real.RushAttempts + real.Receptions / 2.0;
      runners.push_back({p, carries});
      // Run blocking comes first and carries mostly split equals: a 3 with 50 carries (3050) beats
      // a 2 with 300 (2300).
      blockers.push_back({p, carries + 1000.0 * r.RunBlock});
    }
    if (positions::In(position, positions::Codes({"TE", "TE-WR", "HB"})))
      tightEnds.push_back({p, real.Receptions + 20.0 * r.RunBlock});
    if (positions::In(position, positions::Codes({"WR", "TE-WR", "RB-WR"})))
      receivers.push_back({p, static_cast<double>(real.Receptions)});
  }
  Rank(ts, slot, quarterbacks, &DepthRankRecord::QuarterbackRank);
  Rank(ts, slot, runners, &DepthRankRecord::RunningBackRank);
  Rank(ts, slot, blockers, &DepthRankRecord::BlockingBackRank);
  Rank(ts, slot, receivers, &DepthRankRecord::WideReceiverRank);
  Rank(ts, slot, tightEnds, &DepthRankRecord::TightEndRank);
}

const char* DepthChartTitle(DepthChart chart) {
  switch (chart) {
    case DepthChart::Quarterback: return "Quarterback";
    case DepthChart::RunningBack: return "Running Back";
    case DepthChart::BlockingBack: return "Blocking Back";
    case DepthChart::WideReceiver: return "Wide Receiver";
    case DepthChart::TightEnd: return "Tight End";
  }
  return "";
}

// Returns a reference so that callers can write the rank. The tight end return sits after the
// switch, so every path returns a field.
Byte& DepthRankOn(DepthRankRecord& ranks, DepthChart chart) {
  switch (chart) {
    case DepthChart::Quarterback: return ranks.QuarterbackRank;
    case DepthChart::RunningBack: return ranks.RunningBackRank;
    case DepthChart::BlockingBack: return ranks.BlockingBackRank;
    case DepthChart::WideReceiver: return ranks.WideReceiverRank;
    case DepthChart::TightEnd: break;
  }
  return ranks.TightEndRank;
}

Byte DepthRankOn(const DepthRankRecord& ranks, DepthChart chart) {
  // The cast only lets the other overload find the field; the rank is copied out and the record is
  // not changed.
  return DepthRankOn(const_cast<DepthRankRecord&>(ranks), chart);
}

bool FitsDepthChart(DepthChart chart, std::string_view position) {
  auto any = [position](std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), position) != codes.end();
  };
  switch (chart) {
    case DepthChart::Quarterback: return any({"QB", "QB-RB"});
    case DepthChart::RunningBack:
    case DepthChart::BlockingBack: return any({"RB", "QB-RB", "RB-WR", "HB"});
    case DepthChart::WideReceiver: return any({"WR", "RB-WR", "TE-WR"});
    case DepthChart::TightEnd: return any({"TE", "TE-WR", "HB"});
  }
  return false;
}

void PlaceOnDepthChart(SlotState& ts, int slot, DepthChart chart, int row, int player) {
  if (slot < 1 || slot > kSlots || row < 1 || row > kDepthRows || player < 1 || player > kMaxPlayers) return;
  const Byte rank = static_cast<Byte>(11 - row);
  // Takes the rank from its present holder before it is given out, so no two players share a row.
  // Nobody else shifts: moving a player from row 3 to row 1 leaves row 3 empty and the former
  // first man unranked.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    Byte& r = DepthRankOn(ts.DepthRanks(slot, p), chart);
    if (r == rank) r = 0;
  }
  DepthRankOn(ts.DepthRanks(slot, player), chart) = rank;
}

}  // namespace tolvane

#pragma once
// A game in progress for play-by-play tests: two small teams in their slots, the same
// line-up in every platoon (place p holds player p), and a listener that records every
// live report and statistics update instead of sending it.

#include <memory>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_reports.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane::test {

class RecordingReports : public PlayReports {
 public:
  void SendLiveUpdates(const Game& game) override { live.push_back(game.stats.LiveUpdateText); }
  void SendStatsUpdate(const Game& game) override { statsUpdates.push_back(game.stats.StatsUpdateMessage); }
  std::vector<std::string> live;
  std::vector<StatsUpdatePlayers> statsUpdates;
};

struct PlayFixture {
  // Visitor (slot 1) offence: backs 1-2, receivers 3-4, tight end 5, quarterback 6, line 7-11,
  // then the punter and the holder. Home (slot 2) defence: ends 1-2, tackles 3-4, linebackers
  // 5-7, corners 8-9, safeties 10-11.
  static constexpr const char* kVisitorNames[] = {"Runner", "Blocker", "Receiverman", "Wideout", "Tight",
                                                  "Quarterback", "Tackle7", "Guard8", "Center9", "Guard10",
                                                  "Tackle11", "Punter", "Holder", "Lateral"};
  static constexpr const char* kHomeNames[] = {"Rusher", "End", "Tackle", "Nose", "Mike", "Will",
                                               "Sam", "Corner", "Nickel", "Safety", "Deep"};
  static constexpr const char* kHomePositions[] = {"DE", "DE", "DT", "DT", "LB", "OLB", "OLB", "CB", "CB", "S", "S"};

  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  RecordingReports reports;

  PlayFixture() {
    s.playReports = &reports;
    SlotState& t = s.teamSlots;
    t.SlotTeams[1].Abbreviation = "VIS";
    t.SlotTeams[2].Abbreviation = "HOM";
    for (int slot = 1; slot <= 2; ++slot) {
      for (int p = 1; p <= 14; ++p) {
        t.PlayerLastNames(slot, p) = slot == 1 ? kVisitorNames[p - 1] : (p <= 11 ? kHomeNames[p - 1] : "Spare");
        t.Players(slot, p).TeamNumber = static_cast<Byte>(slot);  // a loaded roster entry, not an empty one
        if (p <= 11) t.Players(slot, p).DefensePosition = kHomePositions[p - 1];
      }
      for (int lineup = 1; lineup <= kLineups; ++lineup) {
        for (int place = 1; place <= kLineupPlaces; ++place) {
          t.OffenseLineups(lineup, place, slot) = static_cast<Byte>(place);
          t.DefenseLineups(lineup, place, slot) = static_cast<Byte>(place);
        }
      }
      t.Punters[slot] = 12;
      t.Holders[slot] = 13;
      t.SeasonLengthRatios[slot] = 1.0;
      ReadPositionCodes(t, slot);
    }
    s.rules.LeagueType = LeagueKind::Pro;
    s.rules.SeasonUsagePenaltiesRule = false;
    s.rules.GameUsagePenaltiesRule = false;
    s.rules.LeagueRules.QuarterMinutes = 15;
    s.switches.GameType = GameKind::League;
    s.calls.CoverageType = Coverage::Zone;
    s.calls.CoverageDepth = CoverDepth::Normal;
    s.calls.PassSpread = Spread::Normal;
    s.stats.PlayLogCount = 1;
    PlayLogRow(s.stats, 1).ResultText = "1st Quarter";
    s.situation.OffenseSlot = 1;
    s.situation.DefenseSlot = 2;
  }

  // The situation before the snap, the per-play values cleared, and the play's log row opened.
  void Snap(int down, int toGo, int toGoal, int clock, int quarter = 1) {
    s.lastPlay = LastPlay{};
    s.calls.PlayCall = OffenseCall::None;
    s.calls.PassRoute = Route::None;
    s.calls.BallCarrier = 0;
    s.calls.Passer = 6;
    s.calls.LateralReceiver = 0;
    s.situation.Down = down;
    s.situation.YardsToGo = toGo;
    s.situation.YardsToGoal = toGoal;
    s.situation.Quarter = quarter;
    s.situation.QuarterClock = clock;
    StartPlayLogEntry(s);
  }
  void RunPlay(const std::string& call, int carrier, int yards, int tackler) {
    s.calls.PlayKind = 1;
    s.calls.PlayCall = test::CallOf(call);
    s.calls.BallCarrier = carrier;
    s.lastPlay.PlayYards = yards;
    s.lastPlay.Tackler = tackler;
  }
  void PassPlay(const std::string& call, const std::string& outcome, int receiver, int yards) {
    s.calls.PlayKind = 2;
    s.calls.PlayCall = test::CallOf(call);
    s.calls.BallCarrier = receiver;
    s.lastPlay.PassOutcome = test::PassOf(outcome);
    s.lastPlay.PlayYards = yards;
  }

  StatLineRecord& Game(int slot, int player) { return s.teamSlots.PlayerStats(StatKind::Game, slot, player); }
  PlayLogLine& Row() { return CurrentPlayLogRow(s.stats); }
};

}  // namespace tolvane::test

#pragma once
// A league game between two copies of the realistic sample roster, line-ups filled and
// platoons rated, ready for the play formulas: first and ten at the own 30, both sides in
// their first platoon, a basic zone defence, and a simple man pairing of receivers and
// backs with corners, safeties and linebackers. Players are found by last name. The
// formulas read only the game and, of the league, its rules, phrase table and generator,
// so that is all the fixture builds; a test that also loads league files uses the whole
// state (BasicFormulaFixture<ProgramState>).

#include <memory>
#include <string>

#include "core/coach/lineups.hpp"
#include "core/coach/platoon_ratings.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "support/formula_inputs.hpp"
#include "support/sample_roster.hpp"

namespace tolvane::test {

// The sample roster's defenders are rated well above the scale the play formulas are
// tuned to (run, pass and rush ratings of a player add up to at most 10; an average
// "Basic 1" platoon rates about 28 against the run, 30 against the pass and 8 in the
// rush). This rates every defender of a slot as an average player of his position and
// rates the platoons again.
inline void MakeAverageDefence(Game& s, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& r = s.teamSlots.Players(slot, p);
    const std::string position = Trim(r.DefensePosition);
    auto rate = [&r](int run, int pass, int rush) {
      r.RunDefense = static_cast<Byte>(run);
      r.PassDefense = static_cast<Byte>(pass);
      r.PassRush = static_cast<Byte>(rush);
    };
    if (position == "DE") rate(3, 0, 3);
    else if (position == "DT" || position == "DL") rate(4, 0, 2);
    else if (position == "LB" || position == "ILB") rate(4, 2, 0);
    else if (position == "OLB" || position == "DE-LB") rate(3, 3, 0);
    else if (position == "CB") rate(1, 6, 0);
    else if (position == "S" || position == "DB" || position == "LB-S") rate(1, 5, 0);
  }
  RatePlatoons(s, slot);
}

template <class State>
struct BasicFormulaFixture {
  std::unique_ptr<State> owned = std::make_unique<State>();
  State& s = *owned;

  BasicFormulaFixture() {
    s.rng.Seed(1);
    for (int slot = 1; slot <= 2; ++slot) {
      LoadSampleTeam(s, slot, slot);
      s.teamSlots.SlotTeams[slot].TeamKind = TeamType::Pro;
      FillLineups(s, s.rules, s.rng, slot);
    }
    s.rules.LeagueType = LeagueKind::Pro;
    s.rules.HomeFieldOption = false;
    s.rules.LeagueRules.QuarterMinutes = 15;
    s.switches.GameInProgress = true;
    s.switches.GameType = GameKind::League;
    s.switches.NoDisplayMode = true;
    Situation& sit = s.situation;
    sit.OffenseSlot = 1;
    sit.DefenseSlot = 2;
    sit.OffenseLineupNumber = 1;
    sit.DefenseLineupNumber = 1;
    sit.Down = 1;
    sit.YardsToGo = 10;
    sit.YardsToGoal = 70;
    sit.Quarter = 2;
    sit.QuarterClock = 600;
    s.flow.CoinTossWinnerSlot = 1;
    s.lastPlay.BaselineReceptions = 43;
    Calls& c = s.calls;
    c.DefenseCall = DefensivePlay::Basic;
    c.CoverageType = Coverage::Zone;
    c.CoverageDepth = CoverDepth::Normal;
    c.PassSpread = Spread::Normal;
    c.LineShading = Shade::Normal;
    c.DefenseStyle = Aggression::Normal;
    c.StrongSide = FieldSide::Right;
    CountPersonnel();
    PairCoverage();
    c.Passer = Off(6);
    c.BallCarrier = Off(3);
  }

  // See MakeAverageDefence below.
  void MakeAverageDefence(int slot) { tolvane::test::MakeAverageDefence(s, slot); }

  // Player at place p of the line-ups in use.
  int Off(int place) const {
    return s.teamSlots.OffenseLineups(s.situation.OffenseLineupNumber, place, s.situation.OffenseSlot);
  }
  int Def(int place) const {
    return s.teamSlots.DefenseLineups(s.situation.DefenseLineupNumber, place, s.situation.DefenseSlot);
  }
  // Player index of a last name in a slot; 0 when none.
  int Find(int slot, const std::string& lastName) const {
    for (int p = 1; p <= kMaxPlayers; ++p)
      if (s.teamSlots.PlayerLastNames(slot, p) == lastName) return p;
    return 0;
  }
  PlayerRecord& Player(int slot, int p) { return s.teamSlots.Players(slot, p); }
  // The slots' position codes read again, after a test has changed position texts.
  void ReadCodes() {
    for (int slot = 1; slot <= 2; ++slot) ReadPositionCodes(s.teamSlots, slot);
  }
  StatLineRecord& Real(int slot, int p) { return s.teamSlots.PlayerStats(StatKind::RealLife, slot, p); }

  // Backs, tight ends and receivers among offensive places 1..5, the tailback and the
  // lead blocker, as the personnel count before the snap gives them.
  void CountPersonnel() {
    Situation& sit = s.situation;
    const int slot = sit.OffenseSlot;
    s.flow.RunningBackCount = s.flow.TightEndCount = s.flow.WideReceiverCount = 0;
    s.flow.Tailback = s.flow.LeadBlocker = 0;
    int candidate = 0;
    for (int place = 1; place <= 5; ++place) {
      const int p = Off(place);
      const std::string position = Trim(Player(slot, p).OffensePosition);
      std::string role = position;
      if (position == "HB") role = place <= 4 ? "RB" : "TE";
      else if (position == "TE-WR") role = place <= 4 ? "WR" : "TE";
      else if (position == "RB-WR") role = place <= 2 ? "RB" : "WR";
      else if (position == "QB-RB") role = "RB";
      else if (position == "QB-WR") role = "WR";
      else if (role != "RB" && role != "TE" && role != "WR") role = place <= 2 ? "RB" : place <= 4 ? "WR" : "TE";
      if (role == "RB") {
        ++s.flow.RunningBackCount;
        if (s.flow.Tailback == 0) s.flow.Tailback = p;
        const PlayerRecord& r = Player(slot, p);
        if (candidate == 0 || r.RunBlock > Player(slot, candidate).RunBlock ||
            (r.RunBlock == Player(slot, candidate).RunBlock && Real(slot, p).RushAttempts < Real(slot, candidate).RushAttempts))
          candidate = p;
      } else if (role == "TE") {
        ++s.flow.TightEndCount;
      } else {
        ++s.flow.WideReceiverCount;
      }
    }
    if (s.flow.RunningBackCount >= 2 && Player(slot, candidate).RunBlock >= 2) s.flow.LeadBlocker = candidate;
    if (s.flow.LeadBlocker != 0 && s.flow.LeadBlocker == s.flow.Tailback) {
      for (int place = 1; place <= 5; ++place)
        if (Off(place) != s.flow.LeadBlocker && Trim(Player(slot, Off(place)).OffensePosition) == "RB") s.flow.Tailback = Off(place);
    }
  }

  // Receivers on the corners, the tight end on a safety, the backs on linebackers.
  void PairCoverage() {
    Calls& c = s.calls;
    for (int p = 1; p <= kMaxPlayers; ++p) c.CoverageAssignments[p] = 0;
    const int pairs[][2] = {{3, 8}, {4, 9}, {5, 10}, {1, 6}, {2, 7}};
    for (const auto& pair : pairs)
      if (Off(pair[0]) > 0) c.CoverageAssignments[Off(pair[0])] = Def(pair[1]);
  }
};

using FormulaFixture = BasicFormulaFixture<FormulaInputs>;

}  // namespace tolvane::test

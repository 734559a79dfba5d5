#pragma once
// A shown game for play-by-play tests: two teams with names, short names and positions,
// the same line-up in every platoon (place p holds player p), the built-in wordings in
// every slot of the phrase table, and scripted draws that must all be used, in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/phrases.hpp"
#include "support/offense_words.hpp"
#include "support/pass_letters.hpp"

namespace tolvane::test {

// Draws handed out in order; Verify checks that the code made exactly these draws.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(Random& rng) : rng_(rng), start_(rng.DrawCount()) {}
  // The next draw of `of` gives `k`.
  ScriptedDraws& operator()(long k, long of) {
    rng_.ScriptNumber(k, of);
    ++count_;
    return *this;
  }
  // The wording draw of a play: wording 1 of every phrase, no wet-field slip.
  ScriptedDraws& Phrases() {
    for (int p = 1; p <= kPhrases; ++p) (*this)(1, 100);
    return (*this)(2, 5);
  }
  void Verify() const {
    EXPECT_EQ(rng_.ScriptedLeft(), 0u) << "scripted draws left unused";
    EXPECT_EQ(rng_.DrawCount() - start_, count_) << "draws made beyond the script";
  }

 private:
  Random& rng_;
  std::uint64_t start_;
  std::uint64_t count_ = 0;
};

struct NarrationFixture {
  // Offence (slot 1): backs 1-2, receivers 3-4, tight end 5, quarterback 6, line 7-11,
  // punter 12, holder 13, kicker 14, long snapper 15. Defence (slot 2): ends 1-2, tackles
  // 3-4, linebackers 5-7, corners 8-9, safeties 10-11, punter 12, returner 13, kicker 14.
  static constexpr const char* kVisitorNames[] = {"Runner",  "Fullback", "Wideout", "Flanker", "Tight",
                                                  "Passer",  "Ltackle",  "Lguard",  "Center",  "Rguard",
                                                  "Rtackle", "Punter",   "Holder",  "Kicker",  "Snapper"};
  static constexpr const char* kVisitorPositions[] = {"RB", "RB", "WR", "WR", "TE", "QB", "OT", "OG",
                                                      "C",  "OG", "OT", "P",  "QB", "K",  "C"};
  static constexpr const char* kHomeNames[] = {"Rusher", "End",     "Tackle",   "Nose",    "Mike",
                                               "Will",   "Sam",     "Corner",   "Nickel",  "Safety",
                                               "Deep",   "Hpunter", "Returner", "Hkicker", "Hsnapper"};
  static constexpr const char* kHomePositions[] = {"DE", "DE", "DT", "DT", "LB", "OLB", "OLB", "CB",
                                                   "CB", "S",  "S",  "P",  "WR", "K",   "C"};

  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  NarrationState& n = s.narration;

  NarrationFixture() {
    s.rng.Seed(7);
    s.rng.SetFixedSeed(true);
    SlotState& t = s.teamSlots;
    t.SlotTeams[1].City = "Boston";
    t.SlotTeams[1].Nickname = "Bears";
    t.SlotTeams[1].CoachName = "Vance";
    t.SlotTeams[1].Abbreviation = "BOS";
    t.SlotTeams[2].City = "Denver";
    t.SlotTeams[2].Nickname = "Hawks";
    t.SlotTeams[2].CoachName = "Holt";
    t.SlotTeams[2].Abbreviation = "DEN";
    for (int slot = 1; slot <= 2; ++slot) {
      for (int p = 1; p <= 15; ++p) {
        const std::string last = slot == 1 ? kVisitorNames[p - 1] : kHomeNames[p - 1];
        t.PlayerLastNames(slot, p) = last;
        PlayerRecord& player = t.Players(slot, p);
        player.ShortName = last.substr(0, 1) + "." + last;
        player.OffensePosition = slot == 1 ? kVisitorPositions[p - 1] : kHomePositions[p - 1];
        player.DefensePosition = slot == 1 ? kVisitorPositions[p - 1] : kHomePositions[p - 1];
        player.TeamNumber = static_cast<Byte>(slot);
      }
      for (int lineup = 1; lineup <= kLineups; ++lineup)
        for (int place = 1; place <= kLineupPlaces; ++place)
          t.OffenseLineups(lineup, place, slot) = t.DefenseLineups(lineup, place, slot) = static_cast<Byte>(place);
      t.Punters[slot] = 12;
      t.Holders[slot] = 13;
      t.FieldGoalKickers[slot] = 14;
      t.LongSnappers[slot] = 15;
      t.PuntReturners[slot] = 13;
      ReadPositionCodes(t, slot);
    }
    LoadDefaultPhrases(s);
    for (int p = 1; p <= kPhrases; ++p)
      for (int w = 1; w <= kWordings; ++w) s.phrases.PhraseWordings(w, p) = s.phrases.DefaultPhrases[p];

    s.situation.PlayCallMode = PlayPhase::Defense;
    s.situation.OffenseSlot = 1;
    s.situation.DefenseSlot = 2;
    s.situation.Quarter = 1;
    s.situation.QuarterClock = 900;
    s.situation.GameSecondsLeft = 3600;
    s.situation.DrivePlays = 1;
    s.calls.DefenseCall = DefensivePlay::Basic;
    s.calls.CoverageType = Coverage::Zone;
    s.calls.RunSide = FieldSide::Right;
    s.calls.Passer = 6;
    Down(1, 10, 80);
    StartPlayLines(n);
  }

  // The built-in wording of every phrase, for builders tested on their own.
  void UseDefaultPhrases() {
    for (int p = 1; p <= kPhrases; ++p) n.PlayPhrases[p] = std::string(DefaultPhraseText(p));
  }

  void Down(int down, int toGo, int toGoal) {
    s.situation.Down = down;
    s.situation.YardsToGo = toGo;
    s.situation.YardsToGoal = toGoal;
  }
  void RunPlay(const std::string& call, int carrier, int yards, int tackler) {
    s.calls.PlayKind = 1;
    s.calls.PlayCall = s.lastPlay.OriginalPlayCall = test::CallOf(call);
    s.calls.BallCarrier = carrier;
    s.lastPlay.PlayYards = yards;
    s.lastPlay.Tackler = tackler;
    s.lastPlay.TacklerName = tackler ? kHomeNames[tackler - 1] : "";
  }
  void PassPlay(const std::string& call, const std::string& route, const std::string& outcome, int target, int yards) {
    s.calls.PlayKind = 2;
    s.calls.PlayCall = s.lastPlay.OriginalPlayCall = test::CallOf(call);
    s.calls.PassRoute = test::RouteOf(route);
    s.calls.BallCarrier = target;
    s.lastPlay.PassOutcome = test::PassOf(outcome);
    s.lastPlay.PlayYards = yards;
  }

  // Draws of the scene before a plain first-quarter snap with no score, ending in the
  // single line "1st and 10 from the 20" (or whatever the situation reads).
  static void QuietScene(ScriptedDraws& d) {
    d(6, 10);                   // "... from the 20"
    d(500, 500)(2, 10)(5, 10);  // no clock line, its wording drawn anyway
    d(4, 4)(2, 3)(5, 5);        // no score line, the city, still "no score"
    d(2, 20)(2, 3);             // no signals, no conditions
    d(2, 3)(1, 5);              // no drive summary
    d(200, 200)(2, 3);          // not chewing up the clock
    d(2, 100);                  // no bad snap
  }

  std::vector<std::string> TextLines() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= n.PbpLineCount; ++i) lines.push_back(n.PlayTextLines[i]);
    return lines;
  }
  std::vector<int> SoundCodes() const {
    std::vector<int> sounds;
    for (int i = 1; i <= n.PbpLineCount; ++i) sounds.push_back(n.LineSoundCodes[i]);
    return sounds;
  }
  std::vector<int> BallSpots() const {
    std::vector<int> spots;
    for (int i = 1; i <= n.PbpLineCount; ++i) spots.push_back(n.LineBallSpots[i]);
    return spots;
  }
  std::vector<int> InAirFlags() const {
    std::vector<int> flags;
    for (int i = 1; i <= n.PbpLineCount; ++i) flags.push_back(n.LineBallInAirFlags[i]);
    return flags;
  }
};

}  // namespace tolvane::test

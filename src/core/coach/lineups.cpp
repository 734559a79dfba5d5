#include "core/coach/lineups.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "core/coach/defense_platoons.hpp"
#include "core/coach/lineup_contest.hpp"
#include "core/coach/lineup_places.hpp"
#include "core/coach/platoon_ratings.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/open_draws.hpp"

namespace tolvane {

using coach::CodeOfField;
using coach::Codes;
using coach::CodeSet;
using coach::In;
using coach::kBacks;
using coach::kQuarterbacks;
using coach::kBlank;
using coach::Best;
using coach::Contest;
using coach::LowScore;
using coach::PlayerSet;
using coach::EmptyPlaces;
using coach::EmptyPlacesOf;
using coach::kDefenseFits;

namespace {

// Defensive line-ups (core/coach/defense_platoons.hpp).
using enum coach::DefensePlatoon;
// Offensive line-ups by number: 1-3 "Basic", 4-5 "Pass", 6-7 "Run".

constexpr CodeSet kReceivers = Codes({"WR", "TE-WR", "TE", "HB"});
constexpr CodeSet kDefensiveLinemen = Codes({"DL", "DE", "DT"});
constexpr CodeSet kReturnSpecialists = Codes({"ALL", "PR", "KR-PR", "RET"});
constexpr CodeSet kKickReturnSpecialists = Codes({"ALL", "KR", "KR-PR", "RET"});
constexpr CodeSet kKickers = Codes({"K", "ALL", "K-P"});
constexpr CodeSet kPunters = Codes({"P", "ALL", "K-P"});

// ---- offensive places ------------------------------------------------------------------

constexpr CodeSet kTightEnds = Codes({"TE", "TE-WR", "HB"});
constexpr CodeSet kWideReceivers = Codes({"WR", "TE-WR"});

// The offensive codes that play `place` of offensive line-up `lineup`: such a player is
// offered a fixed score (Filler::FixedScore), everyone else a low one (LowScoresAt).
constexpr CodeSet PlaysPlace(int lineup, int place) {
  switch (place) {
    case 1: return kBacks;
    case 2: return lineup == 4 || lineup == 5 ? Codes({"RB-WR", "TE-WR", "WR", "RB"}) : kBacks;
    case 3: return kWideReceivers;
    case 4: return lineup >= 6 ? kTightEnds : kWideReceivers;
    case 5: return kTightEnds;
    case 6: return kQuarterbacks;
    case 7:
    case 11: return Codes({"T", "G-T", "OL", "C-T"});
    case 8:
    case 10: return Codes({"G", "G-T", "OL", "C-G"});
    default: return Codes({"C", "OL", "C-T", "C-G"});
  }
}

// Whoever plays a runner's or receiver's place is a back or a receiver (their rest checks
// weigh only those).
constexpr bool BacksAndReceiversPlayTheirPlaces() {
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    for (int place = 1; place <= 5; ++place)
      if ((PlaysPlace(lineup, place) & ~(kBacks | kReceivers)) != 0) return false;
  return true;
}
static_assert(BacksAndReceiversPlayTheirPlaces());

// The low scores of a place, drawn by those who do not play it: a little more for one
// listed at a place near it (a receiver at a back's place, another place of the line)
// and, on the line, for a defensive lineman.
struct LowScores {
  CodeSet nearOffense = 0;
  LowScore near{0, 0};
  CodeSet nearDefense = 0;  // none off the line
  LowScore defensive{0, 0};
  LowScore other{0, 0};
  // The highest low score of the place: a fixed score above it takes the place.
  constexpr long long Highest() const { return std::max({near.Highest(), defensive.Highest(), other.Highest()}); }
};

constexpr LowScores LowScoresAt(int lineup, int place) {
  constexpr LowScore three{0, 3};
  constexpr LowScore threePlusThree{3, 3};
  switch (place) {
    case 1: return {.other = three};
    case 2:
      if (lineup == 4 || lineup == 5) return {.other = three};
      return {Codes({"WR", "TE", "TE-WR", "HB"}), threePlusThree, 0, {0, 0}, three};
    case 3:
    case 4:
      if (place == 4 && lineup >= 6) return {Codes({"RB", "WR", "RB-WR"}), threePlusThree, 0, {0, 0}, three};
      return {Codes({"RB", "RB-WR"}), threePlusThree, 0, {0, 0}, three};
    case 5:
    case 6: return {Codes({"RB", "WR", "RB-WR"}), threePlusThree, 0, {0, 0}, three};
    case 7:
    case 11: return {Codes({"G", "C", "C-G"}), {10, 5}, kDefensiveLinemen, {3, 2}, {0, 2}};
    case 8:
    case 10: return {Codes({"T", "C", "C-T"}), {10, 5}, kDefensiveLinemen, {1, 2}, {0, 2}};
    default: return {Codes({"G", "T", "G-T"}), {10, 5}, kDefensiveLinemen, {1, 3}, {0, 2}};
  }
}

// The slot's roster as the filler sees it: the offence and special-teams codes copied once
// per fill into one small array, which the scoring loops read far more cheaply than the
// slot's table (about 1.5 % of a game); the defence code is read from the slot.
// Like the other lists of the roster below, it is written for every player before it is
// read, so a fill that finds nothing empty never clears it.
struct Positions {
  CodeSet offense;
  CodeSet special;  // read by PrepareSpecial
};

// A defender as the defensive places weigh him, worked out once per fill: his code and his
// score by kind of defence (Filler::OfferForDefense), which every empty place would
// otherwise read again from his record.
struct Defender {
  CodeSet position;
  std::array<long long, 3> scores;  // by DefenseKind
};

// A runner's carries and a receiver's catches as the filler weighs them (Filler::UsageOf),
// each worked out once per fill at the first place that asks for it: a receiver is seldom
// asked his carries, nor a runner outside the passing sets his catches.
enum class Usage { Runs, Catches };

// The runners' and receivers' places (1-5) by how a player who plays one is scored
// (Filler::FixedScore): the same place of line-ups of one kind scores him alike, and a
// refill mostly empties the same place of several line-ups.
constexpr int kSkillScoreKinds = 8;
constexpr int SkillScoreKind(int lineup, int place) {
  switch (place) {
    case 1: return 0;
    case 2: return lineup == 4 || lineup == 5 ? 1 : lineup == 1 || lineup == 2 ? 2 : 3;
    case 3: return 4;
    case 4: return lineup >= 6 ? 6 : 5;
    default: return 7;
  }
}

// A fixed score of a runner's or receiver's place as worked out once per fill: what the
// player scores when rested, and what he adds when not.
struct SkillScore {
  long long rested;
  long long fresh;  // added when not rested
};

// A kicking or return job one man holds (Filler::FillSpecialTeams): its holder in the slot's
// table, the mark it leaves in his record, and how a player is scored for it.
template <class Score>
struct OneManJob {
  int& holder;
  Byte PlayerRecord::*mark;
  bool alwaysMarked;
  bool laterTies;
  Score score;
};
// Spelled out for compilers that do not deduce an aggregate's arguments themselves.
template <class Score>
OneManJob(int&, Byte PlayerRecord::*, bool, bool, Score) -> OneManJob<Score>;

// The last pick of a league game's contest at a kind of place (Filler::ContestKeepingPicks).
// Outside the filler, so that it is complete, with its initialisers, where the filler's
// members are declared.
struct KeptPick {
  int player = 0;
  long long score = 0;
  bool rested = false;
  PlayerSet offered;  // the candidates who play the place, every one offered his score
};

class Filler {
 public:
  // Spelled tolvane::Game in the class: Game(p) below is a player's line of this game.
  // `keepPicks`: a league game's runners' and receivers' places keep the pick of a kind of
  // place for the next (ContestKeepingPicks); without it every candidate is offered his
  // score at every place, the plain form the kept picks are held to.
  Filler(tolvane::Game& state, const RulesState& rules, Random& rng, int slot, bool keepPicks = true)
      : state_(state),
        rules_(rules),
        rng_(rng),
        ts_(state.teamSlots),
        sw_(state.switches),
        sit_(state.situation),
        slot_(slot),
        rested_(&state.teamSlots.RestedPlayers(slot, 1)),
        players_(std::clamp<int>(state.teamSlots.PlayerCounts[slot], 0, kMaxPlayers)),
        exhibition_(state.switches.GameType == GameKind::Exhibition),
        clearsForGameKind_(!state.switches.GameInProgress || exhibition_),
        keepsPicks_(keepPicks && !clearsForGameKind_) {}

  // Fills the empty places and jobs and rates the platoons: all of them, or with
  // `emptied` (offence, defence) only those line-ups and the ones the fill changes.
  // `offenseBefore`, when given, holds the offensive line-ups as they were rated before
  // the places were emptied: one put back as it was keeps its ratings, and one whose line
  // is the same has only its run blocking moved.
  void Run(std::optional<std::pair<LineupSet, LineupSet>> emptied = std::nullopt,
           const PerLineupPlaceSlot<Byte>* offenseBefore = nullptr);

 private:
  long rnd(long n) { return rng_.RandomNumber(n); }

  const PlayerRecord& Player(int p) const { return ts_.Players(slot_, p); }
  const positions::PlayerCodes& CodesOf(int p) const { return ts_.PositionCodes(slot_, p); }
  const StatLineRecord& Real(int p) const { return ts_.PlayerStats(StatKind::RealLife, slot_, p); }
  const StatLineRecord& League(int p) const { return ts_.PlayerStats(StatKind::Season, slot_, p); }
  const StatLineRecord& Game(int p) const { return ts_.PlayerStats(StatKind::Game, slot_, p); }
  const DepthRankRecord& Ranks(int p) const { return ts_.DepthRanks(slot_, p); }

  // The roster as the places weigh it, read when the first empty place or job is met
  // (most fills during a game find nothing empty).
  void Prepare();
  // The special-teams codes, read only when a kicking or return job is empty.
  void PrepareSpecial();
  // The defenders' codes and scores, read at the first empty defensive place.
  void PrepareDefense();
  bool MayPlay(int p) const { return playableSet_.Has(p); }
  // Whether a player of record `r` whose out-of-game flag is `outOfGame` may play.
  bool MayPlay(const PlayerRecord& r, int outOfGame) const;
  // The players a line-up's empty places are offered to: those who may play and are not in
  // it yet, neither by a place (`places`) nor by their own record of it (`ownPlaces`). Made
  // at the line-up's first empty place; each place's pick leaves it.
  class Candidates {
   public:
    Candidates(const Filler& filler, int lineup, const PerLineupPlaceSlot<Byte>& places,
               const PerLineupSlotPlayer<Byte>& ownPlaces)
        : players_(filler.playableSet_), own_(&ownPlaces(lineup, filler.slot_, 1)) {
      // Whatever a place holds is marked without a test: nobody outside 1..kMaxPlayers may play.
      // The line-up's places lie kLineups apart (EntriesHolding).
      // Values from 128 on mark nothing: the two words are kept in registers.
      std::uint64_t low = 0;
      std::uint64_t high = 0;
      const Byte* row = &places(lineup, 1, filler.slot_);
      for (int place = 0; place < kLineupPlaces; ++place) {
        const Byte p = row[place * kLineups];
        const std::uint64_t bit = std::uint64_t{1} << (p & 63);
        low |= p < 64 ? bit : 0;
        high |= p >> 6 == 1 ? bit : 0;
      }
      players_ = players_.Without(PlayerSet::Of(low, high));
    }
    // Those who may play and hold no place of the line-up, each of them a candidate unless
    // his own record names a place in it (Listed). Hardly anyone has a record of a line-up
    // without its place, so the record is asked only of those a place comes to, instead of
    // the whole roster's being read for every fill. The fill writes a record only for the
    // pick of a place of this line-up, who leaves the candidates at once.
    const PlayerSet& Players() const { return players_; }
    bool Listed(int player) const { return own_[(player - 1) * kLineups * kSlots] != 0; }
    // Whether no candidate is left.
    bool Empty() const {
      bool empty = true;
      players_.ForEachWhile([&](int p) { return (empty = Listed(p)); });
      return empty;
    }
    void Remove(int player) { players_.Remove(player); }

   private:
    PlayerSet players_;
    const Byte* own_;  // the slot's first player's record of the line-up
  };
  // The players who may play and are listed at one of the offensive `codes`.
  PlayerSet PlayableAmong(CodeSet codes) const;
  // The defenders with a defensive position who are listed at one of `codes`.
  PlayerSet DefendersAmong(CodeSet codes) const;
  void ClearGameTables(bool rested, bool penalties);
  void Rest(int p) {
    rested_[Entry(p)] = 1;
    restedClear_ = false;
  }
  bool Rested(int p) const { return rested_[Entry(p)] == 1; }
  // Player `p`'s entry from the slot's first in a table by slot and player (Prepare).
  static int Entry(int p) { return (p - 1) * kSlots; }

  void FillDefense();
  void OfferForDefense(int kind, CodeSet fits, int p);

  void FillOffense();
  void ContestKeepingPicks(int lineup, int place, const PlayerSet& playing, const Candidates& candidates);
  PlayerSet RestCheckedOrScored(int place, const PlayerSet& playing, const PlayerSet& candidates) const;
  void CheckRest(int place, int p);
  void WeighRest(int place, int p);
  void ClearForGameKind();
  double UsageFigure(double real, double realGames, double leagueAndGame, double leagueGames) const;
  // Asked at every place the player plays, worked out at the first.
  long long UsageOf(Usage kind, int p) {
    const auto k = static_cast<std::size_t>(kind);
    return usageKnown_[k].Has(p) ? usage_[k][p] : WorkOutUsage(kind, p);
  }
  long long WorkOutUsage(Usage kind, int p);
  long long FixedScore(int lineup, int place, int p);
  // FixedScore at a runner's or receiver's place of kind `kind` (SkillScoreKind), whose
  // player's usage penalty is in `penalties`.
  long long SkillPlaceScore(int lineup, int place, int kind, const PerSlotPlayer<Byte>& penalties, int p) {
    const SkillScore& score =
        skillScoresKnown_[kind].Has(p) ? skillScores_[kind][p] : WorkOutSkillScore(lineup, place, kind, p);
    if ((&penalties(slot_, 1))[Entry(p)] != 0) Rest(p);
    return Rested(p) ? score.rested : score.rested + score.fresh;
  }
  // A runner's place asks a player's rushing penalty, a receiver's his receiving penalty.
  const PerSlotPlayer<Byte>& PenaltiesAt(int kind) const {
    return kind == 0 || kind == 2 || kind == 3 ? ts_.RushingUsagePenalties : ts_.ReceivingUsagePenalties;
  }
  [[gnu::noinline]] const SkillScore& WorkOutSkillScore(int lineup, int place, int kind, int p);
  // Kept out of line: the runners' and receivers' places are scored far more often, and
  // their loop is cheaper without the draws of this one.
  [[gnu::noinline]] long long QuarterbackScore(int p);

  void FillSpecialTeams();

  tolvane::Game& state_;
  const RulesState& rules_;
  Random& rng_;
  SlotState& ts_;
  GameSwitches& sw_;
  Situation& sit_;
  const int slot_;
  int* const rested_;  // the slot's first entry of its table of rested players
  const int players_;
  const bool exhibition_;  // the game type does not change while the line-ups are filled
  const bool clearsForGameKind_;  // whether ClearForGameKind can clear anything
  const bool keepsPicks_;  // whether ContestKeepingPicks takes the runners' and receivers' places
  bool prepared_ = false;
  bool specialPrepared_ = false;
  bool defensePrepared_ = false;
  std::array<Positions, kMaxPlayers + 1> positions_;
  std::array<Defender, kMaxPlayers + 1> defenders_;  // of those who may play
  PlayerSet positionedDefenders_;  // those of them with a defensive position
  // Those by their defensive code (its bit), as the two words of a PlayerSet each; one whose
  // code is none of the known ones fits no place and is in none. Cleared by PrepareDefense:
  // most fills never read them.
  std::array<std::array<std::uint64_t, 2>, positions::kCodeWords.size()> defendersByCode_;
  // By DefenseKind, the highest score of those with a defensive position (PrepareDefense).
  std::array<long long, 3> topDefenseScores_;
  PlayerSet playableSet_;  // the players who may play
  // The players who may play by their offensive code (its bit), the last for those whose
  // code is none of the known ones.
  std::array<PlayerSet, positions::kCodeWords.size() + 1> playableByCode_;
  PlayerSet backsAndReceivers_;  // of those who may play
  std::array<std::array<long long, kMaxPlayers + 1>, 2> usage_;  // by Usage
  std::array<PlayerSet, 2> usageKnown_;
  // By SkillScoreKind: nothing they read changes during the fill but whether the player
  // is rested, which SkillPlaceScore asks afresh at every place.
  std::array<std::array<SkillScore, kMaxPlayers + 1>, kSkillScoreKinds> skillScores_;
  std::array<PlayerSet, kSkillScoreKinds> skillScoresKnown_;
  // By SkillScoreKind, the last pick of a league game's contest at a place of the kind
  // (ContestKeepingPicks): 0 when it has none. Set up at the kind's first contest: most
  // fills contest few kinds, or none.
  using Pick = KeptPick;
  std::array<std::optional<Pick>, kSkillScoreKinds> picks_;
  // By kind of place (below), the players whose rest check there came to nothing without a
  // draw during this fill, or who are rested while rests hold (CheckRest).
  static constexpr int kRunnerOrReceiverPlace = 0;
  static constexpr int kQuarterbackPlace = 1;
  std::array<PlayerSet, 2> restChecksIdle_;
  Contest contest_;
  bool restedClear_ = false;
  bool penaltiesClear_ = false;
  LineupSet filledOffense_;  // the line-ups a place was filled in
  LineupSet filledDefense_;
};

// In a table by slot and player, one slot's players lie kSlots entries apart: the walks over
// the roster below read each table from the slot's first player on, without working out and
// checking every player's entry.
static_assert(PerSlotPlayer<Byte>::pos(1, 2) - PerSlotPlayer<Byte>::pos(1, 1) == kSlots);
static_assert(PerLineupSlotPlayer<Byte>::pos(1, 1, 2) - PerLineupSlotPlayer<Byte>::pos(1, 1, 1) == kLineups * kSlots);

void Filler::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  const PlayerRecord* records = &ts_.Players(slot_, 1);
  const positions::PlayerCodes* codes = &ts_.PositionCodes(slot_, 1);
  const int* outOfGame = &ts_.OutOfGameFlags(slot_, 1);
  for (int p = 1; p <= players_; ++p) {
    const int entry = Entry(p);
    Positions& at = positions_[p];
    at.offense = codes[entry].offense;
    if (!MayPlay(records[entry], outOfGame[entry])) continue;
    playableSet_.Add(p);
    playableByCode_[at.offense == 0 ? positions::kCodeWords.size() : std::countr_zero(at.offense)].Add(p);
  }
  backsAndReceivers_ = PlayableAmong(kBacks | kReceivers);
}

PlayerSet Filler::DefendersAmong(CodeSet codes) const {
  PlayerSet players;
  for (; codes != 0; codes &= codes - 1) {
    const auto& words = defendersByCode_[std::countr_zero(codes)];
    players = players | PlayerSet::Of(words[0], words[1]);
  }
  return players;
}

PlayerSet Filler::PlayableAmong(CodeSet codes) const {
  PlayerSet players;
  for (; codes != 0; codes &= codes - 1) players = players | playableByCode_[std::countr_zero(codes)];
  return players;
}

void Filler::PrepareSpecial() {
  Prepare();
  if (specialPrepared_) return;
  specialPrepared_ = true;
  for (int p = 1; p <= players_; ++p) positions_[p].special = CodesOf(p).special;
}

bool Filler::MayPlay(const PlayerRecord& r, int outOfGame) const {
  if (sw_.GameInProgress && r.InjuryGames != 0) return false;
  if (r.TeamNumber == 0 || r.TeamNumber == 255) return false;
  if (r.Status == 99) return false;
  return outOfGame < 1;
}

// Game tables of both slots. The filler sets rests itself and never a usage penalty, so a table it has cleared stays
// clear until it rests someone.
void Filler::ClearGameTables(bool rested, bool penalties) {
  if (rested && !restedClear_) {
    ts_.RestedPlayers.fill(0);
    restedClear_ = true;
  }
  if (penalties && !penaltiesClear_) {
    ts_.RushingUsagePenalties.fill(0);
    ts_.ReceivingUsagePenalties.fill(0);
    ts_.PassingUsagePenalties.fill(0);
    penaltiesClear_ = true;
  }
}

void Filler::Run(std::optional<std::pair<LineupSet, LineupSet>> emptied, const PerLineupPlaceSlot<Byte>* offenseBefore) {
  sit_.ScoreMargin = sit_.ScoreBySlot[slot_] - sit_.ScoreBySlot[3 - slot_];
  if (!sw_.GameInProgress) {
    ts_.OutOfGameFlags.fill(0);
    ClearGameTables(true, true);
  }
  if (!sw_.SkipLineupFill) {
    sw_.RedrawLineups = true;
    FillDefense();
    FillOffense();
    FillSpecialTeams();
  }
  if (emptied && offenseBefore) {
    RatePlatoons(state_, slot_, emptied->first | filledOffense_, emptied->second | filledDefense_, *offenseBefore);
  } else if (emptied) {
    RatePlatoons(state_, slot_, emptied->first | filledOffense_, emptied->second | filledDefense_);
  } else {
    RatePlatoons(state_, slot_);
  }
}

// ---- defence ---------------------------------------------------------------------------

// The kinds of defence by how they weigh a defender (Defender::scores).
constexpr int kBaseDefense = 0;
constexpr int kRunDefense = 1;
constexpr int kPassDefense = 2;

int DefenseKind(int lineup) {
  if (lineup == kBasic1 || lineup == kBasic2) return kBaseDefense;
  if (lineup == kRun1 || lineup == kRun2) return kRunDefense;
  return kPassDefense;
}

// The fixed score a defender with a defensive position is offered at a place, from his
// score for the kind of defence: a thousand more when his position fits the place.
constexpr long long DefenseOffer(long long kindScore, bool fits) { return kindScore + 10 + (fits ? 1000 : 0); }

void Filler::PrepareDefense() {
  Prepare();
  if (defensePrepared_) return;
  defensePrepared_ = true;
  defendersByCode_ = {};
  topDefenseScores_ = {};
  playableSet_.ForEach([&](int p) {
    const PlayerRecord& r = Player(p);
    Defender& d = defenders_[p];
    d.position = CodesOf(p).defense;
    d.scores[kBaseDefense] = r.RunDefense + r.PassDefense + r.PassRush;
    d.scores[kRunDefense] = 3 * r.RunDefense + r.PassDefense + r.PassRush;
    d.scores[kPassDefense] = r.RunDefense + 3 * r.PassDefense + 3 * r.PassRush;
    if (d.position == kBlank) return;
    positionedDefenders_.Add(p);
    if (d.position != 0) defendersByCode_[std::countr_zero(d.position)][p >> 6] |= std::uint64_t{1} << (p & 63);
    for (int kind = 0; kind < 3; ++kind) topDefenseScores_[kind] = std::max(topDefenseScores_[kind], d.scores[kind]);
  });
}

void Filler::FillDefense() {
  const EmptyPlaces empty = EmptyPlacesOf(ts_.DefenseLineups, slot_);
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    if (empty[lineup] == 0) continue;
    // The order the places are filled in: the ends, the first tackle, place 5, the other
    // tackle, places 6 and 7 (7 first in the base defences), then the secondary.
    const bool basic = lineup == kBasic1 || lineup == kBasic2;
    const std::array<int, 11> order = {2, 1, 3, 5, 4, basic ? 7 : 6, basic ? 6 : 7, 8, 9, 10, 11};
    const int kind = DefenseKind(lineup);
    std::optional<Candidates> candidates;
    for (int place : order) {
      if ((empty[lineup] >> place & 1u) == 0) continue;
      PrepareDefense();
      if (!candidates) candidates.emplace(*this, lineup, ts_.DefenseLineups, ts_.DefenseLineupSlots);
      contest_.Clear();
      const CodeSet fits = kDefenseFits[lineup][place];
      // Those who fit the place score 1000 more: the others are offered only when one of
      // them could still take the place.
      const PlayerSet positioned = candidates->Players() & positionedDefenders_;
      const PlayerSet fitting = positioned & DefendersAmong(fits);
      fitting.ForEach([&](int p) {
        if (!candidates->Listed(p)) OfferForDefense(kind, fits, p);
      });
      if (contest_.CouldTakeOver(1, DefenseOffer(topDefenseScores_[kind], false))) {
        positioned.Without(fitting).ForEach([&](int p) {
          if (!candidates->Listed(p)) OfferForDefense(kind, fits, p);
        });
      }
      // A player without a defensive position draws a low score.
      constexpr LowScore blank{0, 3};
      candidates->Players().ForEachWhile([&](int p) {
        if (candidates->Listed(p)) return true;
        if (!contest_.CouldTakeOver(p, blank.Highest())) return false;
        if (defenders_[p].position == kBlank) contest_.OfferLow(p, blank, [this](long n) { return rnd(n); });
        return true;
      });
      const int best = contest_.Best();
      if (best == 0) continue;
      ts_.DefenseLineups(lineup, place, slot_) = static_cast<Byte>(best);
      ts_.DefenseLineupSlots(lineup, slot_, best) = static_cast<Byte>(place);
      filledDefense_.Add(lineup);
      candidates->Remove(best);
    }
  }
}

// The fixed score of a defender with a defensive position at a place of a defence of kind
// `kind` whose codes are `fits` (kDefenseFits); a player without one has none.
void Filler::OfferForDefense(int kind, CodeSet fits, int p) {
  const Defender& d = defenders_[p];
  contest_.Offer(p, DefenseOffer(d.scores[kind], In(d.position, fits)));
}

// ---- offence ---------------------------------------------------------------------------

void Filler::FillOffense() {
  const EmptyPlaces empty = EmptyPlacesOf(ts_.OffenseLineups, slot_);
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    std::optional<Candidates> candidates;
    for (unsigned open = empty[lineup]; open != 0; open &= open - 1) {  // in rising place order
      const int place = std::countr_zero(open);
      Prepare();
      if (!candidates) candidates.emplace(*this, lineup, ts_.OffenseLineups, ts_.OffenseLineupSlots);
      // Those who play the place are offered their fixed scores, each after his rest check
      // (in roster order, as the checks and the quarterbacks' scores draw).
      const CodeSet plays = PlaysPlace(lineup, place);
      const PlayerSet playing = PlayableAmong(plays);
      contest_.Clear();
      if (place > 6) {
        // Nobody is weighed for rest on the line and a lineman's score reads no game table,
        // so clearing the tables after each candidate's turn is clearing them once.
        if (clearsForGameKind_ && !candidates->Empty()) ClearForGameKind();
        (candidates->Players() & playing).ForEach([&](int p) {
          if (!candidates->Listed(p)) contest_.Offer(p, FixedScore(lineup, place, p));
        });
      } else if (place <= 5 && keepsPicks_) {
        ContestKeepingPicks(lineup, place, playing, *candidates);
      } else {
        const int kind = SkillScoreKind(lineup, place);
        const PerSlotPlayer<Byte>& penalties = PenaltiesAt(kind);
        RestCheckedOrScored(place, playing, candidates->Players()).ForEach([&](int p) {
          if (candidates->Listed(p)) return;
          CheckRest(place, p);
          if (clearsForGameKind_) ClearForGameKind();
          if (!playing.Has(p)) return;
          contest_.Offer(p, place == 6 ? QuarterbackScore(p) : SkillPlaceScore(lineup, place, kind, penalties, p));
        });
      }
      // The others' low scores, while one could still win: most places are taken by a
      // fixed score above them all.
      const LowScores low = LowScoresAt(lineup, place);
      const long long highest = low.Highest();
      candidates->Players().Without(playing).ForEachWhile([&](int p) {
        if (candidates->Listed(p)) return true;
        if (!contest_.CouldTakeOver(p, highest)) return false;
        const CodeSet position = positions_[p].offense;
        const LowScore& score = In(position, low.nearOffense) ? low.near
                                : low.nearDefense != 0 && In(CodesOf(p).defense, low.nearDefense)
                                    ? low.defensive
                                    : low.other;
        contest_.OfferLow(p, score, [this](long n) { return rnd(n); });
        return true;
      });
      const int best = contest_.Best();
      if (best == 0) continue;
      ts_.OffenseLineups(lineup, place, slot_) = static_cast<Byte>(best);
      ts_.OffenseLineupSlots(lineup, slot_, best) = static_cast<Byte>(place);
      filledOffense_.Add(lineup);
      candidates->Remove(best);
    }
  }
}

// A runner's or receiver's place during a league game: the contest of RestCheckedOrScored,
// with its pick kept for the next place of the kind. The rest checks touch only their own
// players and no score draws, so the checks come first, in roster order, and the scores
// after. Nothing a score reads changes during the fill but whether its player is rested,
// and in a league game a rest only begins and lowers his score. So when every candidate
// who plays the place was offered at the last place of its kind, and its pick is one of
// them and as rested as he was, the pick is the best again; and each of them was rested
// then for his usage penalty, as his score rests him. A refill mostly empties the same
// place of several line-ups, with the same players around it.
void Filler::ContestKeepingPicks(int lineup, int place, const PlayerSet& playing, const Candidates& candidates) {
  const PlayerSet& players = candidates.Players();
  // Whoever is idle would come to nothing (RestCheckedOrScored).
  (players & backsAndReceivers_).Without(restChecksIdle_[kRunnerOrReceiverPlace]).ForEach([&](int p) {
    if (!candidates.Listed(p)) CheckRest(place, p);
  });
  const int kind = SkillScoreKind(lineup, place);
  Pick& pick = picks_[kind] ? *picks_[kind] : picks_[kind].emplace();
  const PlayerSet offered = players & playing;
  if (pick.player != 0 && offered.Without(pick.offered).Empty() && offered.Has(pick.player) &&
      !candidates.Listed(pick.player) && Rested(pick.player) == pick.rested) {
    contest_.Offer(pick.player, pick.score);
    return;
  }
  const PerSlotPlayer<Byte>& penalties = PenaltiesAt(kind);
  pick.offered = PlayerSet();
  offered.ForEach([&](int p) {
    if (candidates.Listed(p)) return;
    pick.offered.Add(p);
    contest_.Offer(p, SkillPlaceScore(lineup, place, kind, penalties, p));
  });
  pick.player = contest_.Best();
  pick.score = contest_.BestScore();
  pick.rested = pick.player != 0 && Rested(pick.player);
}

// The candidates at a place off the line (1-6) whose rest check or fixed score can come to
// anything. During an exhibition the game tables are cleared after every check, and once
// it has started a fixed score may rest its player until the next check clears him again,
// so everyone keeps his turn. Otherwise a check touches only its own player and no other's
// score (outside a game no usage penalty is left to rest a player at his score, and the
// rest a check gives is cleared straight after it): the check at a runner's or receiver's
// place weighs only backs and receivers (who include everyone who plays it), and the
// quarterback's place weighs everyone. Nor is one whose check of the kind came to nothing
// already (CheckRest), unless he plays the place: most of a place's turns are such players
// after the first line-up is filled.
PlayerSet Filler::RestCheckedOrScored(int place, const PlayerSet& playing, const PlayerSet& candidates) const {
  if (exhibition_ && sw_.GameInProgress) return candidates;
  if (place == 6) return candidates.Without(restChecksIdle_[kQuarterbackPlace].Without(playing));
  return (candidates & backsAndReceivers_).Without(restChecksIdle_[kRunnerOrReceiverPlace].Without(playing));
}

// A runner or receiver who has been used beyond his real season, or a first choice in a
// game already decided, is rested: he loses the bonuses that make him the pick.
void Filler::CheckRest(int place, int p) {
  // Linemen are never rested, and resting him again would change nothing, so nothing is
  // weighed or drawn for them. Nothing the check reads changes during the fill, so a
  // check that neither drew nor rested him would do the same again at every other empty
  // place of its kind.
  if (place > 6) return;
  PlayerSet& idle = restChecksIdle_[place <= 5 ? kRunnerOrReceiverPlace : kQuarterbackPlace];
  if (idle.Has(p)) return;
  // During a league game nothing clears a rest while the line-ups are filled, so the check
  // of a rested player comes to nothing at every other place of its kind as well.
  const bool restsHold = !clearsForGameKind_;
  if (Rested(p)) {
    if (restsHold) idle.Add(p);
    return;
  }
  const std::uint64_t drawsBefore = rng_.DrawCount();
  WeighRest(place, p);
  if (Rested(p) ? restsHold : rng_.DrawCount() == drawsBefore) idle.Add(p);
}

void Filler::WeighRest(int place, int p) {
  const CodeSet position = positions_[p].offense;

  if (place <= 5) {
    // A back is weighed by his carries; a receiver who is not also a back by his catches.
    const bool back = In(position, kBacks);
    if (back || In(position, kReceivers)) {
      // More games played than a draw of 3 or 4, and more use in this game than a draw
      // (each drawn only when it decides).
      if (DrawBelow(rng_, 2, ts_.SlotGamesPlayed[slot_] - 2.0) && sit_.Quarter < 5 &&
          DrawBelow(rng_, back ? 5 : 2, back ? Game(p).RushAttempts : Game(p).Receptions)) {
        const StatLineRecord& real = Real(p);
        const StatLineRecord& league = League(p);
        const double leagueCount = back ? league.RushAttempts : league.Receptions;
        const double realCount = back ? real.RushAttempts : real.Receptions;
        if (leagueCount > realCount * ts_.SeasonLengthRatios[slot_] && DrawBelow(rng_, 5, 5)) Rest(p);
        if (leagueCount / (league.Games + 1.0) > realCount / (real.Games + 1.0)) Rest(p);
      }
    }
    if (sit_.LopsidedGame) {
      const DepthRankRecord& ranks = Ranks(p);
      if (position == Codes({"RB"}) && (ranks.RunningBackRank == 10 || ranks.BlockingBackRank == 10)) Rest(p);
      if (position == Codes({"WR"}) && ranks.WideReceiverRank > 8) Rest(p);
      if (position == Codes({"TE"}) && ranks.TightEndRank == 10) Rest(p);
    }
  } else {
    if (sw_.GameInProgress && sit_.Quarter > 1 &&
        League(p).PassAttempts + Game(p).PassAttempts > Real(p).PassAttempts * ts_.SeasonLengthRatios[slot_])
      Rest(p);
    if (sit_.LopsidedGame && Ranks(p).QuarterbackRank == 10) Rest(p);
  }
}

// Outside a game nobody is rested and no usage penalty counts; in an exhibition nobody
// is rested, and usage penalties count only once the game has started. It comes after
// every check of a fill from nothing, and the tables are nearly always clear already.
void Filler::ClearForGameKind() {
  if (restedClear_ && penaltiesClear_) return;
  if (!sw_.GameInProgress)
    ClearGameTables(true, true);
  else if (exhibition_)
    ClearGameTables(true, !sw_.GameStarted);
}

// A runner's carries (or a receiver's catches) as the filler weighs them: his real-life
// figure, raised for a player whose real season was short, and during a league game
// scaled against how much he has been used so far this season.
double Filler::UsageFigure(double real, double realGames, double leagueAndGame, double leagueGames) const {
  double figure = real;
  if (!sw_.GameInProgress || exhibition_) return figure;
  const int seasonGames = ts_.SeasonGames[slot_];
  if (seasonGames > 0) {
    const double share = realGames / seasonGames;
    if (share < 0.5)
      figure *= 1.5;
    else if (share < 0.7)
      figure *= 1.3;
    else if (share < 0.9)
      figure *= 1.1;
  }
  if (sw_.GameStarted && sit_.QuarterClock < rules_.LeagueRules.QuarterMinutes * 60) {
    const double perGame = real / (realGames > 0 ? realGames : 1);
    const double pace = leagueAndGame / (leagueGames + 1);
    const double q = pace / (0.1 + perGame);
    if (q > 1.3)
      figure *= 0.1;
    else if (q > 1.15)
      figure *= 0.25;
    else if (q > 1)
      figure *= 0.5;
    else if (q < 0.4)
      figure *= 4;
    else if (q < 0.55)
      figure *= 3;
    else if (q < 0.7)
      figure *= 2;
    else if (q < 0.85)
      figure *= 1.75;
    else if (q < 1)
      figure *= 1.5;
  }
  return figure;
}

long long Filler::WorkOutUsage(Usage kind, int p) {
  const StatLineRecord& real = Real(p);
  const StatLineRecord& league = League(p);
  const StatLineRecord& game = Game(p);
  const long long figure =
      kind == Usage::Runs
          ? RoundHalfEven(
                UsageFigure(real.RushAttempts, real.Games, league.RushAttempts + game.RushAttempts, league.Games))
          : RoundHalfEven(UsageFigure(real.Receptions, real.Games, league.Receptions + game.Receptions, league.Games));
  const auto k = static_cast<std::size_t>(kind);
  usage_[k][p] = figure;
  usageKnown_[k].Add(p);
  return figure;
}

// The fixed score of a player who plays the place (PlaysPlace); at the quarterback's
// place it holds draws.
long long Filler::FixedScore(int lineup, int place, int p) {
  if (place == 6) return QuarterbackScore(p);
  if (place > 6) {
    // A lineman who plays the place scores his blocking plus 1000.
    const PlayerRecord& r = Player(p);
    return r.RunBlock + r.PassBlock + 1000LL;
  }
  const int kind = SkillScoreKind(lineup, place);
  return SkillPlaceScore(lineup, place, kind, PenaltiesAt(kind), p);
}

// A player not rested gets 1000 more, and in a game still in doubt 1000 per step on the
// matching depth chart.
const SkillScore& Filler::WorkOutSkillScore(int lineup, int place, int kind, int p) {
  long long score = 0;
  int rank = 0;
  switch (place) {
    case 1:
      score = UsageOf(Usage::Runs, p) + 5;
      rank = Ranks(p).RunningBackRank;
      break;
    case 2:
      if (lineup == 4 || lineup == 5) {
        score = UsageOf(Usage::Catches, p) + 5;
        rank = Ranks(p).WideReceiverRank;
      } else {
        score = UsageOf(Usage::Runs, p);
        // The lead blocker of the base sets, once backs blocked as well as carried.
        if ((lineup == 1 || lineup == 2) && ts_.SlotTeams[slot_].BaseYear > 1984)
          score += 15LL * Player(p).RunBlock * Player(p).Durability;
        score += 5;
        rank = Ranks(p).BlockingBackRank;
      }
      break;
    case 3:
    case 4:
      if (place == 4 && lineup >= 6) {
        score = UsageOf(Usage::Catches, p) + 25LL * Player(p).RunBlock;
        rank = Ranks(p).TightEndRank;
      } else {
        score = UsageOf(Usage::Catches, p) + (place == 3 ? 10 : 5);
        rank = Ranks(p).WideReceiverRank;
      }
      break;
    default:
      score = UsageOf(Usage::Catches, p) + 15LL * Player(p).RunBlock + 10;
      rank = Ranks(p).TightEndRank;
      break;
  }
  skillScoresKnown_[kind].Add(p);
  SkillScore& known = skillScores_[kind][p];
  known = {score, 1000 + (sit_.LopsidedGame ? 0 : 1000LL * rank)};
  return known;
}

// The quarterback with passes left in his real season is preferred; at the opening of a
// game and outside league play only his real attempts count.
long long Filler::QuarterbackScore(int p) {
  const DepthRankRecord& ranks = Ranks(p);
  const Byte penalty = ts_.PassingUsagePenalties(slot_, p);
  const long long attempts = Real(p).PassAttempts;
  const long long used = static_cast<long long>(League(p).PassAttempts) + Game(p).PassAttempts;
  const bool opening = sit_.Quarter == 1 && sit_.QuarterClock == rules_.LeagueRules.QuarterMinutes * 60;

  long long score = 0;
  if (exhibition_ || !sw_.GameInProgress || (!sw_.GameStarted && penalty == 0) || opening)
    score = attempts;
  else if (used < attempts)
    score = attempts - used + 5;
  else
    score = RoundHalfEven(static_cast<double>(attempts) / 10.0) + 5;
  if (penalty != 0) Rest(p);

  score += rnd(3) + 5;
  if (score < 1) score = rnd(5);
  if (!Rested(p) && attempts > 20) score += 1000;
  if (sit_.LopsidedGame && ranks.QuarterbackRank == 10) score = RoundHalfEven(static_cast<double>(score) / 100.0);
  if (!Rested(p) && !sit_.LopsidedGame) score += 1000LL * ranks.QuarterbackRank;
  score += 10;
  if (penalty != 0 && opening) score = rnd(3) + 5;
  return score;
}

// ---- kicking and return jobs -----------------------------------------------------------

void Filler::FillSpecialTeams() {
  const bool markPlayers = !sw_.GameInProgress;
  // Return men are chosen by what they have left of their real season only during a
  // league game under the season usage rule.
  const bool byRealSeasonOnly =
      !sw_.GameInProgress || sw_.GameType == GameKind::Exhibition || !rules_.SeasonUsagePenaltiesRule;

  // Gunners.
  for (int g = 1; g <= 2; ++g) {
    if (ts_.SpecialTeamers(g, slot_) != 0) continue;
    Prepare();
    Best best;
    for (int p = 1; p <= players_; ++p) {
      if (!MayPlay(p) || ts_.SpecialTeamers(1, slot_) == p || ts_.SpecialTeamers(2, slot_) == p) continue;
      const PlayerRecord& r = Player(p);
      long long score = rnd(5);
      if (In(positions_[p].offense, Codes({"WR", "RB-WR"}))) score += Real(p).Receptions < 21 ? 10 : 5;
      if (In(CodesOf(p).defense, Codes({"DB", "S", "CB"}))) score += r.PassDefense < 5 ? 10 : 5;
      if (r.GunnerSpecialist == 1) score += 100;
      best.Offer(p, score);
    }
    if (best.player() == 0) continue;
    ts_.SpecialTeamers(g, slot_) = best.player();
    if (markPlayers) ts_.Players(slot_, best.player()).GunnerSlot = static_cast<Byte>(g);
  }

  // The one-man jobs, filled in this order when empty: each player who may play is scored
  // for the job and the best score takes it (for the punt returner an equal later score
  // takes over). The long snapper and the holder are marked on the roster even during a
  // game; the others only outside one. Each job keeps its own scoring in a tuple, filled
  // in order: most fills find every job held, and setting them up then costs next to nothing.
  const std::tuple jobs = {
      OneManJob{ts_.LongSnappers[slot_], &PlayerRecord::IsLongSnapper, true, false,
       [&](int p) {
         const PlayerRecord& r = Player(p);
         long long score = In(positions_[p].offense, Codes({"C", "C-G", "C-T", "OL"})) ? r.RunBlock + 10LL : rnd(5);
         if (r.LongSnapSpecialist == 1) score += 100;
         return score;
       }},
      OneManJob{ts_.Holders[slot_], &PlayerRecord::IsHolder, true, false,
       [&](int p) {
         const PlayerRecord& r = Player(p);
         long long score = rnd(5);
         if (In(positions_[p].offense, Codes({"QB", "QB-RB"}))) {
           const int attempts = Real(p).PassAttempts;
           score += rnd(5) + (attempts < 101 ? 10 : attempts <= 200 ? 3 : 5);
         }
         if (In(positions_[p].special, Codes({"P", "K-P"}))) score += rnd(10) + 10;
         if (r.HoldSpecialist == 1) score += 100;
         return score;
       }},
      OneManJob{ts_.FieldGoalKickers[slot_], &PlayerRecord::IsFieldGoalKicker, false, false,
       [&](int p) -> long long {
         const Positions& pos = positions_[p];
         if (In(pos.special, kKickers)) return Real(p).FieldGoalAttempts + 100LL;
         if (pos.special == Codes({"P"})) return rnd(5) + 20;
         if (pos.offense == Codes({"QB"})) return rnd(3) + 10;
         if (pos.offense == kBlank || pos.offense == Codes({"RB"})) return rnd(3) + 5;
         return rnd(3);
       }},
      OneManJob{ts_.KickoffKickers[slot_], &PlayerRecord::IsKickoffKicker, false, false,
       [&](int p) -> long long {
         const Positions& pos = positions_[p];
         if (In(pos.special, kKickers)) return Player(p).KickoffDistance + 100LL;
         if (pos.special == Codes({"P"})) return rnd(5) + 20;
         return rnd(5);
       }},
      OneManJob{ts_.Punters[slot_], &PlayerRecord::IsPunter, false, false,
       [&](int p) -> long long {
         const Positions& pos = positions_[p];
         if (In(pos.special, kPunters)) return Real(p).Punts * 10LL;
         if (pos.special == Codes({"K"})) return rnd(5) + 20;
         if (pos.offense == Codes({"QB"})) return rnd(3) + 10;
         return rnd(5);
       }},
      OneManJob{ts_.PuntReturners[slot_], &PlayerRecord::IsPuntReturner, false, true,
       [&](int p) -> long long {
         const Positions& pos = positions_[p];
         if (pos.special == Codes({"KR"})) return rnd(3) + 5;
         if (In(pos.special, kReturnSpecialists))
           return byRealSeasonOnly ? Real(p).PuntReturns + 5LL
                                   : static_cast<long long>(Real(p).PuntReturns) - League(p).PuntReturns + 100;
         if (In(pos.offense, Codes({"RB", "WR", "RB-WR"}))) return rnd(3) + 1;
         return 1;
       }},
  };
  const auto fill = [&](const auto& job) {
    if (job.holder != 0) return;
    PrepareSpecial();
    Best best(job.laterTies);
    for (int p = 1; p <= players_; ++p)
      if (MayPlay(p)) best.Offer(p, job.score(p));
    if (best.player() == 0) return;
    job.holder = best.player();
    if (markPlayers || job.alwaysMarked) ts_.Players(slot_, best.player()).*job.mark = 1;
  };
  std::apply([&](const auto&... job) { (fill(job), ...); }, jobs);

  // Kick returners.
  for (int k = 1; k <= 3; ++k) {
    if (ts_.KickReturners(k, slot_) != 0) continue;
    PrepareSpecial();
    Best best;
    for (int p = 1; p <= players_; ++p) {
      if (!MayPlay(p)) continue;
      if (ts_.KickReturners(1, slot_) == p || ts_.KickReturners(2, slot_) == p || ts_.KickReturners(3, slot_) == p)
        continue;
      const Positions& pos = positions_[p];
      long long score = 0;
      if (In(pos.special, kKickReturnSpecialists))
        score = byRealSeasonOnly ? Real(p).KickReturns + 5LL
                                 : static_cast<long long>(Real(p).KickReturns) - League(p).KickReturns + 150;
      else if (pos.special == Codes({"PR"}))
        score = rnd(5) + 2;
      else if (In(pos.offense, Codes({"RB", "WR", "RB-WR"})))
        score = rnd(3) + 1;
      else
        score = 1;
      best.Offer(p, score);
    }
    if (best.player() == 0) continue;
    ts_.KickReturners(k, slot_) = static_cast<Byte>(best.player());
    if (markPlayers) ts_.Players(slot_, best.player()).KickReturnerSlot = static_cast<Byte>(k);
  }
}

}  // namespace

void FillLineups(Game& state, const RulesState& rules, Random& rng, int slot) {
  if (slot < 1 || slot > kSlots) return;
  Filler filler(state, rules, rng, slot);
  filler.Run();
}

void FillLineupsCandidateByCandidate(Game& state, const RulesState& rules, Random& rng, int slot) {
  if (slot < 1 || slot > kSlots) return;
  Filler filler(state, rules, rng, slot, false);
  filler.Run();
}

void RefillLineups(Game& state, const RulesState& rules, Random& rng, int slot, LineupSet emptiedOffense,
                   LineupSet emptiedDefense, const PerLineupPlaceSlot<Byte>* offenseBefore) {
  if (slot < 1 || slot > kSlots) return;
  Filler filler(state, rules, rng, slot);
  filler.Run(std::pair(emptiedOffense, emptiedDefense), offenseBefore);
}

void RefillRestedLineups(Game& state, const RulesState& rules, Random& rng, int slot, LineupSet emptied,
                         const PerLineupPlaceSlot<Byte>& before) {
  if (slot < 1 || slot > kSlots) return;
  Filler filler(state, rules, rng, slot);
  filler.Run(std::pair(emptied, LineupSet()), &before);
}

}  // namespace tolvane

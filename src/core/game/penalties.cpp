// When a flag is thrown on a scrimmage play, and the call of a penalty: the players who may
// be named for it, the hand-off to the foul table of its kind, and what every call finishes.

#include "core/game/penalties.hpp"

#include <array>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/narration/narration.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

// A player drawn again for not fitting the foul is drawn at most this often; the last one
// drawn is named then.
constexpr int kMaxOffenderDraws = 100;

long Draw(Random& rng, long n) { return rng.RandomNumber(n); }

bool Blitzing(const Game& state, int player) {
  return ValidPlayer(player) && state.calls.BlitzingPlayers[player] == 1;
}

const PlayerRecord* OffencePlayer(const Game& state, int place) {
  const int o = state.situation.OffenseSlot;
  const int player = OffensePlayerAt(state, place);
  return ValidSlot(o) && ValidPlayer(player) ? &state.teamSlots.Players(o, player) : nullptr;
}

const PlayerRecord* DefencePlayer(const Game& state, int place) {
  const int d = state.situation.DefenseSlot;
  const int player = DefensePlayerAt(state, place);
  return ValidSlot(d) && ValidPlayer(player) ? &state.teamSlots.Players(d, player) : nullptr;
}

// A player's last name without its trailing blanks, nothing for an empty place, written
// over `name` in place: a flag names eight players, and a name handed over in a text of its
// own would be made and copied once more for each.
void PutLastName(std::string& name, const Game& state, int slot, int player) {
  if (!ValidSlot(slot) || !ValidPlayer(player)) {
    name.clear();
    return;
  }
  name.assign(TrimmedRight(state.teamSlots.PlayerLastNames(slot, player)));
}
void PutOffenceName(std::string& name, const Game& state, int place) {
  PutLastName(name, state, state.situation.OffenseSlot, OffensePlayerAt(state, place));
}
void PutDefenceName(std::string& name, const Game& state, int place) {
  PutLastName(name, state, state.situation.DefenseSlot, DefensePlayerAt(state, place));
}

int Rating(const PlayerRecord* r, Byte PlayerRecord::*field) { return r != nullptr ? r->*field : 0; }

// The offensive lineman named: strong run blockers are drawn again; then, one time in
// three, five match-ups against the pass rush, in which a beaten lineman is the one.
int DrawOffensiveLineman(Game& state, Random& rng) {
  int place = 6 + static_cast<int>(Draw(rng, 5));
  for (int again = 1; again <= kMaxOffenderDraws; ++again) {
    if (!(Draw(rng, 10) < 9)) break;
    if (!(Rating(OffencePlayer(state, place), &PlayerRecord::RunBlock) >= Draw(rng, 7) + 3)) break;
    place = 6 + static_cast<int>(Draw(rng, 5));
  }
  if (Draw(rng, 3) == 1) {
    for (int round = 1; round <= 5; ++round) {
      int lineman = 0, defender = 0;
      switch (Draw(rng, 5)) {
        case 1: lineman = 11, defender = 1; break;
        case 2: lineman = 10, defender = 3; break;
        case 3: lineman = 8, defender = 2; break;
        case 4: lineman = 7, defender = 4; break;
        default: lineman = 8, defender = static_cast<int>(Draw(rng, 2)); break;
      }
      const PlayerRecord* rusher = DefencePlayer(state, defender);
      if (Draw(rng, 4) + Rating(OffencePlayer(state, lineman), &PlayerRecord::RunBlock) <
          Rating(rusher, &PlayerRecord::RunDefense) + Rating(rusher, &PlayerRecord::PassRush))
        place = lineman;
    }
  }
  return place;
}

// Defensive linemen with many real-life sacks are named more often.
int DrawDefensiveLineman(Game& state, Random& rng) {
  const int d = state.situation.DefenseSlot;
  int place = static_cast<int>(Draw(rng, 4));
  for (int again = 1; again <= kMaxOffenderDraws; ++again) {
    if (Draw(rng, 2) != 1) break;
    const int player = DefensePlayerAt(state, place);
    const int sacks =
        ValidSlot(d) && ValidPlayer(player) ? state.teamSlots.PlayerStats(StatKind::RealLife, d, player).Sacks : 0;
    if (!(sacks < Draw(rng, 15))) break;
    place = static_cast<int>(Draw(rng, 4));
  }
  return place;
}

// Good linebackers and defensive backs are drawn again, half of the time.
int DrawLinebacker(Game& state, Random& rng) {
  int place = 3 + static_cast<int>(Draw(rng, 4));
  for (int again = 1; again <= kMaxOffenderDraws; ++again) {
    if (Draw(rng, 2) != 1) break;
    const PlayerRecord* r = DefencePlayer(state, place);
    const int ratings = Rating(r, &PlayerRecord::PassRush) + Rating(r, &PlayerRecord::RunDefense) +
                        Rating(r, &PlayerRecord::PassDefense);
    if (!(ratings >= Draw(rng, 10))) break;
    place = 3 + static_cast<int>(Draw(rng, 4));
  }
  return place;
}

int DrawDefensiveBack(Game& state, Random& rng) {
  // The pass platoons put more backs on the field: nickel from place 7, dime 6, quarter 5.
  const int platoon = state.situation.DefenseLineupNumber;
  const int first = platoon == 3 ? 7 : platoon == 4 ? 6 : platoon == 5 ? 5 : 8;
  const long count = 12 - first;
  int place = first - 1 + static_cast<int>(Draw(rng, count));
  for (int again = 1; again <= kMaxOffenderDraws; ++again) {
    if (Draw(rng, 2) != 1) break;
    if (!(Rating(DefencePlayer(state, place), &PlayerRecord::PassDefense) >= Draw(rng, 10))) break;
    place = first - 1 + static_cast<int>(Draw(rng, count));
  }
  return place;
}

void PickOffenderCandidates(Game& state, Random& rng) {
  LastPlay& p = state.lastPlay;
  NarrationState& n = state.narration;
  const Situation& s = state.situation;
  PutOffenceName(p.PenaltyLinemanName, state, DrawOffensiveLineman(state, rng));
  PutOffenceName(p.PenaltyBackName, state, static_cast<int>(Draw(rng, 5)));
  PutOffenceName(n.QuarterbackName, state, s.SpecialFormation == 5 ? 1 : 6);
  PutDefenceName(p.PenaltyDefLinemanName, state, DrawDefensiveLineman(state, rng));
  PutDefenceName(p.PenaltyLinebackerName, state, DrawLinebacker(state, rng));
  const int back = DrawDefensiveBack(state, rng);
  PutDefenceName(p.PenaltyDefBackName, state, back);
  PutLastName(n.CoverManName, state, s.DefenseSlot, PenaltyCoverMan(state));
  if (p.Tackler > 0) {
    PutLastName(p.PenaltyTacklerName, state, s.DefenseSlot, p.Tackler);
  } else if (p.PlayYards < Draw(rng, 5)) {
    p.PenaltyTacklerName = p.PenaltyDefLinemanName;
  } else if (p.PlayYards > 9) {
    p.PenaltyTacklerName = p.PenaltyDefBackName;
  } else {
    p.PenaltyTacklerName = p.PenaltyLinebackerName;
  }
  if (p.OffsettingFouls) {
    for (std::string* name : {&p.PenaltyLinemanName, &p.PenaltyBackName, &n.QuarterbackName, &p.PenaltyDefLinemanName,
                              &p.PenaltyLinebackerName, &p.PenaltyDefBackName, &n.CoverManName, &p.PenaltyTacklerName})
      name->clear();
  }
}

// The penalty as the play-by-play tells it, below the play's lines: the foul, who committed
// it, its yards and what the team fouled against made of it.
std::string PenaltyLine(const LastPlay& p) {
  if (p.OffsettingFouls) return "Penalty: " + p.PenaltyText + ", offsetting fouls";
  std::string line = "Penalty: " + p.PenaltyText;
  if (p.PenaltyYards != 0) line += ", " + std::to_string(std::abs(p.PenaltyYards)) + " yards";
  line += p.PenaltyDecision == PenaltyChoice::Decline ? ", declined" : ", accepted";
  return line;
}

bool BeforeTheSnap(FoulKind kind) { return kind == FoulKind::OffensePreSnap || kind == FoulKind::DefensePreSnap; }

bool LateInHalf(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const bool halfEnds = s.Quarter == 2 || s.Quarter == 4 || s.Quarter == 5 || s.Quarter == 6;
  return halfEnds && s.QuarterClock < Draw(rng, 20) + 30;
}

// The factors a flag's rates are scaled by in steps 5-7: the playoffs and the end of the
// season, an early or a late down, and the last minutes or the rest of the game.
enum RateFactor { kTight, kEarlyDown, kLate, kOpenClock, kRateFactors };
constexpr std::array<double, kRateFactors> kRateFactorValues = {0.8, 1.1, 0.7, 1.03};

// The rates below kTabledRates scaled by each factor, rounded half to even, worked out
// once when the program starts.
constexpr int kTabledRates = 512;
using ScaledRates = std::array<std::array<int, kTabledRates>, kRateFactors>;
const ScaledRates kScaledRates = [] {
  ScaledRates scaled{};
  for (int f = 0; f < kRateFactors; ++f)
    for (int r = 0; r < kTabledRates; ++r) scaled[f][r] = static_cast<int>(RoundHalfEven(r * kRateFactorValues[f]));
  return scaled;
}();

// A rate scaled by a factor, rounded half to even. Every play scales its two rates three
// times or more, and the rates are small whole numbers: a rate in the table is looked up,
// any other worked out as it comes, in the same arithmetic.
inline int Scaled(int rate, RateFactor factor) {
  if (rate >= 0 && rate < kTabledRates) return kScaledRates[factor][rate];
  return static_cast<int>(RoundHalfEven(rate * kRateFactorValues[factor]));
}

// A rate through steps 5-7 in turn: the playoffs' factor twice when the play is tight, then
// the down's factor and the clock's.
int ScaledInTurn(int rate, bool tight, RateFactor down, RateFactor clock) {
  if (tight) {
    rate = Scaled(rate, kTight);
    rate = Scaled(rate, kTight);
  }
  rate = Scaled(rate, down);
  return Scaled(rate, clock);
}

// The rates below kTabledRates through steps 5-7, by tight play, a late down and a late
// clock, worked out once when the program starts from the scalings one by one: every play
// takes its two rates through the steps, each a lookup here instead of four or six.
using RatesInTurn = std::array<std::array<std::array<std::array<int, kTabledRates>, 2>, 2>, 2>;
const RatesInTurn kRatesInTurn = [] {
  RatesInTurn table{};
  for (int tight = 0; tight < 2; ++tight)
    for (int lateDown = 0; lateDown < 2; ++lateDown)
      for (int lateClock = 0; lateClock < 2; ++lateClock)
        for (int r = 0; r < kTabledRates; ++r)
          table[tight][lateDown][lateClock][r] =
              ScaledInTurn(r, tight == 1, lateDown == 1 ? kLate : kEarlyDown, lateClock == 1 ? kLate : kOpenClock);
  return table;
}();

int RateInTurn(int rate, bool tight, bool lateDown, bool lateClock) {
  if (rate >= 0 && rate < kTabledRates) return kRatesInTurn[tight][lateDown][lateClock][rate];
  return ScaledInTurn(rate, tight, lateDown ? kLate : kEarlyDown, lateClock ? kLate : kOpenClock);
}

}  // namespace

int PenaltyCoverMan(const Game& state) {
  const int target = state.calls.BallCarrier;
  const int cover = ValidPlayer(target) ? state.calls.CoverageAssignments[target] : 0;
  if (ValidPlayer(cover) && !Blitzing(state, cover)) return cover;
  const int deep = DefensePlayerAt(state, 11);
  const int other = DefensePlayerAt(state, 10);
  return Blitzing(state, deep) && !Blitzing(state, other) ? other : deep;
}

void CallPenalty(ProgramState& state) {
  Situation& s = state.situation;
  LastPlay& p = state.lastPlay;
  GameSwitches& w = state.switches;

  // 1-3.
  p.ClockStops = true;
  w.HurryUpActive = false;
  w.HurryUpRequested = false;
  p.PenaltyAutoDecline = p.PenaltyEnforced = p.PenaltyAddedToPlay = false;
  p.PenaltyLossOfDown = p.PenaltyAutoFirstDown = p.PenaltyAutoAccept = false;
  p.PenaltyDecision = PenaltyChoice::Undecided;
  p.PenaltyText.clear();
  p.PenaltyYards = 10;
  try {
    PickOffenderCandidates(state, state.rng);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Penalty offenders", e.what());
  }
  p.PenaltyOffenderName = "Team";
  p.FlaggedPenaltyName = PenaltyKindWord(p.PenaltyKind);
  // A foul before the snap is told as a play of its own.
  const bool beforeSnap = BeforeTheSnap(p.PenaltyKind);
  if (beforeSnap && Shown(state)) {
    StartPlayLines(state.narration);
    state.narration.PlayLinesTold = false;
  }

  // 4. The foul table of the kind; the team fouled against decides.
  try {
    switch (p.PenaltyKind) {
      case FoulKind::Offense:
        p.PenaltyDecidingSlot = s.DefenseSlot;
        CallOffensiveFoul(state);
        break;
      case FoulKind::DefensePreSnap:
        p.PenaltyDecidingSlot = s.OffenseSlot;
        CallDefensivePreSnapFoul(state);
        break;
      case FoulKind::OffensePreSnap:
        p.PenaltyDecidingSlot = s.DefenseSlot;
        CallOffensivePreSnapFoul(state);
        break;
      case FoulKind::KickoffOutOfBounds:
        p.PenaltyDecidingSlot = s.OffenseSlot;
        CallKickoffOutOfBounds(state);
        break;
      case FoulKind::KickReturn:
        p.PenaltyDecidingSlot = state.calls.PlayKind == 3 ? s.OffenseSlot : s.DefenseSlot;
        CallKickReturnFoul(state);
        break;
      case FoulKind::Defense:
      case FoulKind::None:  // no kind set: called as the defence's foul
        p.PenaltyDecidingSlot = s.OffenseSlot;
        CallDefensiveFoul(state);
        break;
    }
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Penalty " + std::string(PenaltyKindWord(p.PenaltyKind)), e.what());
  }

  // 5. Offsetting fouls belong to this flag only; a later kick play must not find them.
  w.HurryUpRequested = false;
  w.HurryUpActive = false;
  p.OffsettingFouls = false;
  if (p.PenaltyEnforced) p.TouchdownFlag = false;
  // The board shows the foul's yards before it is told; a foul before the snap moves the
  // formations too.
  if (beforeSnap && Shown(state)) RedrawGame(state, *state.display);
  else UpdateGameDisplay(state, *state.display, true);
  if (Shown(state)) {
    TellAfterPlay(state, PenaltyLine(p));
    if (beforeSnap) {
      // The foul is shown as a play of its own: a network host's client is sent it as one.
      const NarrationState& n = state.narration;
      if (state.switches.InternetHost && !n.PlayLinesTold && n.PbpLineCount >= 1)
        SendPlayByPlay(state, state.playReports);
      ShowFoulBeforeSnap(state);
    }
  }
}

bool CheckPreSnapFlag(ProgramState& state) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  // The play clock ran out: there is no snap to play, in any period.
  if (c.PlayCall == OffenseCall::Delay) {
    p.PenaltyKind = FoulKind::OffensePreSnap;
    CallPenalty(state);
    return true;
  }
  if (IsCollegeOvertime(state, state.rules) || c.PlayCall == OffenseCall::QbKneel
      || s.TryState == Try::TwoPoint) return false;

  const long d = Draw(state.rng, 656);
  const int pace = ValidSlot(s.OffenseSlot) ? state.flow.OffensePaces[s.OffenseSlot] : 0;
  FoulKind kind = FoulKind::None;
  if (d >= 1 && d <= 9) {
    kind = FoulKind::OffensePreSnap;
  } else if (d >= 11 && d <= 19) {
    kind = FoulKind::DefensePreSnap;
  } else if (d >= 21 && d <= 34) {
    if (state.switches.HurryUpRequested) kind = FoulKind::OffensePreSnap;
  } else if (d >= 55 && d <= 62) {
    if (pace == 1) kind = FoulKind::OffensePreSnap;
  } else if (d >= 63 && d <= 73) {
    if (pace == 2) kind = FoulKind::OffensePreSnap;
  } else if (d >= 74 && d <= 76) {
    if (pace == 3) kind = FoulKind::OffensePreSnap;
  } else if (d >= 77 && d <= 86) {
    if (c.BlitzerCount >= Draw(state.rng, 3)) kind = FoulKind::DefensePreSnap;
  } else if (d >= 91 && d <= 130) {
    // Fourth and short in the field-goal fringe: both lines try to draw the other offside.
    if (s.Down == 4 && s.YardsToGo >= 2 && s.YardsToGo <= 5 && s.YardsToGoal >= 11 && s.YardsToGoal <= 49 &&
        s.GameSecondsLeft > 120)
      kind = Draw(state.rng, 3) == 1 ? FoulKind::OffensePreSnap : FoulKind::DefensePreSnap;
  } else if (d >= 135 && d <= 285) {
    if (p.AudibleCalled) kind = FoulKind::OffensePreSnap;
  }
  if (kind == FoulKind::None) return false;
  p.PenaltyKind = kind;
  CallPenalty(state);
  return true;
}

void DecidePostPlayFlag(Game& state, const RulesState& rules, Random& rng) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const SlotState& t = state.teamSlots;
  const int o = ValidSlot(s.OffenseSlot) ? s.OffenseSlot : 1;
  const int d = ValidSlot(s.DefenseSlot) ? s.DefenseSlot : 2;
  const bool pass = c.PlayKind == 2;

  // 1-4. The rates of the two teams, and of the play.
  const int year = t.SlotTeams[o].BaseYear;
  p.PenaltyEraAdjust = year == 2005 ? 8 : year > 2003 ? 9 : year >= 1979 ? 0 : -3;
  int offence = p.PenaltyEraAdjust + 6 * t.SlotTeams[o].PenaltyRating + 39 + (o == 1 ? 3 : -3);
  int play = offence + p.PenaltyEraAdjust + 6 * t.SlotTeams[d].PenaltyRating + 4;
  if (pass) {
    offence += 5;
    play += 6;
    if (c.PlayCall == OffenseCall::Long) play += 3;
    if (c.PlayCall == OffenseCall::Bomb) play += 5;
  }
  // 5-7. Tighter play in the playoffs and at the end of the season, on late downs and late
  // in the game.
  // The factors are settled first (the clock's with a draw), and each rate then taken
  // through them in turn.
  const TeamRecord& team = t.SlotTeams[o];
  const bool tight = state.switches.PlayoffGame || team.Wins + team.Losses + team.Ties >= t.SeasonGames[o];
  const bool lateDown = s.Down > 2;
  const bool lateClock = s.Quarter >= 4 && s.QuarterClock < Draw(rng, 300) + 120;
  offence = RateInTurn(offence, tight, lateDown, lateClock);
  play = RateInTurn(play, false, lateDown, lateClock);

  // 8. A receiver too good for his cover man draws more flags.
  if (pass && (p.PassOutcome == Pass::Complete || p.PassOutcome == Pass::Incomplete ||
               p.PassOutcome == Pass::Intercepted || p.PassOutcome == Pass::Sack)) {
    bool on = true;
    if (c.CoverageType == Coverage::Zone && Draw(rng, 2) == 1) on = false;
    if (on && (p.PassOutcome == Pass::Complete || p.PassOutcome == Pass::Intercepted || p.PassOutcome == Pass::Sack) &&
        Draw(rng, 3) <= 2)
      on = false;
    if (on) {
      const int target = c.BallCarrier;
      const double q = ValidPlayer(target) && p.BaselineReceptions > 0
                           ? t.PlayerStats(StatKind::RealLife, o, target).Receptions / p.BaselineReceptions * 5.5
                           : 0;
      const int cover = PenaltyCoverMan(state);
      const int defence = ValidPlayer(cover) ? t.Players(d, cover).PassDefense : 0;
      play += static_cast<int>(RoundHalfEven(3 * (q - defence)));
    }
  }
  p.OffensePenaltyRate = offence;
  p.PlayPenaltyRate = play;

  // 9-10. The flag, and the first filters.
  p.FlagOnPlay = Draw(rng, 1000) < play;
  if (p.SafetyFlag) p.OffsettingFouls = false;
  if (p.FlagOnPlay) {
    const bool tooMany =
        Draw(rng, 3) == 1 && (state.stats.PenaltiesBySlot[o] >= s.Quarter + Draw(rng, 2 * s.Quarter + 3) ||
                                state.stats.PenaltiesBySlot[d] >= s.Quarter + Draw(rng, 2 * s.Quarter + 3));
    const bool blowout = Draw(rng, 3) == 1 && std::abs(s.ScoreBySlot[1] - s.ScoreBySlot[2]) > Draw(rng, 10) + 15;
    const bool bigPlay = Draw(rng, 10) <= 7 && (p.TouchdownFlag || p.PlayYards > Draw(rng, 29) + 20);
    if (tooMany || blowout || bigPlay || IsCollegeOvertime(state, rules) || p.SafetyFlag
        || c.PlayCall == OffenseCall::FakePassHolder ||
        s.YardsToGo == 0 || p.PlayYards == s.YardsToGo || c.PlayCall == OffenseCall::QbKneel || LateInHalf(state, rng) ||
        s.TryState == Try::TwoPoint || p.PuntResult == Punt::Blocked || (s.Quarter > 4 && BothComputer(state.situation)))
      p.FlagOnPlay = false;
  }
  if (!p.FlagOnPlay) {
    p.PenaltyYards = 0;
    return;
  }

  // 11. A defence that jumped offside, and the personal fouls.
  if (Draw(rng, 25) == 1) state.calls.DefenseJumpedOffside = true;
  if (Draw(rng, 25) == 1) {
    const long r = Draw(rng, 100);
    if (r == 1) p.NarrationPenalty = ForcedFoul::Spearing;
    else if (r == 2) p.NarrationPenalty = ForcedFoul::Unsportsmanlike;
    else if (r <= 4 || r >= 51) p.NarrationPenalty = ForcedFoul::GraspingFacemask;
    else if (r <= 30) p.NarrationPenalty = ForcedFoul::Roughness;
    else p.NarrationPenalty = ForcedFoul::TwistingFacemask;
  }
}

namespace {

// Steps 14-15 of a flag that stands after the second filters: a routine of its own, as only a
// few plays come to it and every play sets up the frame of the routine it is in.
[[gnu::noinline]] void SettleFlaggedSide(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const int o = ValidSlot(s.OffenseSlot) ? s.OffenseSlot : 1;
  const int d = ValidSlot(s.DefenseSlot) ? s.DefenseSlot : 2;

  // 14. Which side fouled; a team flagged more often than the other is given the benefit.
  p.PenaltyKind = Draw(rng, p.PlayPenaltyRate) <= p.OffensePenaltyRate ? FoulKind::Offense : FoulKind::Defense;
  const int fouling = p.PenaltyKind == FoulKind::Offense ? o : d;
  const int other = fouling == o ? d : o;
  for (int k = 0; k <= 3 && p.FlagOnPlay; ++k)
    if (Draw(rng, 2) == 1 &&
        state.stats.PenaltiesBySlot[fouling] >= state.stats.PenaltiesBySlot[other] + Draw(rng, 2) + k)
      p.FlagOnPlay = false;
  if (!p.FlagOnPlay && Draw(rng, 3) == 1) {
    p.FlagOnPlay = true;
    p.PenaltyKind = p.PenaltyKind == FoulKind::Offense ? FoulKind::Defense : FoulKind::Offense;
  }

  // 15. Fouls the narration told of are called.
  const ForcedFoul told = p.NarrationPenalty;
  if (IsOneOf(told, {ForcedFoul::DefenseInterference, ForcedFoul::DefenseHolding, ForcedFoul::DefenseLateHit,
                     ForcedFoul::DefenseEncroachment})) {
    p.PenaltyKind = FoulKind::Defense;
    p.FlagOnPlay = true;
  } else if (told == ForcedFoul::OffenseInterference) {
    p.PenaltyKind = FoulKind::Offense;
    p.FlagOnPlay = true;
  }
  if (c.DefenseJumpedOffside) {
    p.PenaltyKind = FoulKind::Defense;
    p.NarrationPenalty = ForcedFoul::DefenseEncroachment;
    p.FlagOnPlay = true;
  }
}

}  // namespace

void FinishPostPlayFlag(Game& state, const RulesState& rules, Random& rng) {
  const Situation& s = state.situation;
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;

  // 13. The second filters.
  if (c.DefenseJumpedOffside) {
    p.NarrationPenalty = ForcedFoul::DefenseEncroachment;
    p.PenaltyFlagLine = state.narration.OffsideLine;
  }
  if (p.FlagOnPlay) {
    if (Draw(rng, 3) <= 2 && (p.TouchdownFlag || p.PlayYards > Draw(rng, 59))) p.FlagOnPlay = false;
    if (IsCollegeOvertime(state, rules)) p.FlagOnPlay = false;
  }
  p.OffsettingFouls = false;
  if (p.SafetyFlag || s.YardsToGo == 0 || (p.PlayYards == s.YardsToGo && !p.TouchdownFlag)) p.FlagOnPlay = false;
  if (p.FlagOnPlay && Draw(rng, 50) == 1 && !p.TouchdownFlag && p.PassOutcome != Pass::Intercepted &&
      p.FumbleResult == Fumble::None)
    p.OffsettingFouls = true;
  // (A first-down measurement takes place only on a gain of exactly the yards to go, which
  // the filters above have cleared already.)
  if (p.FlagOnPlay && (c.PlayCall == OffenseCall::QbKneel || LateInHalf(state, rng))) p.FlagOnPlay = false;
  if (s.TryState == Try::TwoPoint || p.PuntResult == Punt::Blocked) {
    p.FlagOnPlay = false;
    p.PenaltyFlagLine = 0;
  }
  if (!p.FlagOnPlay) p.OffsettingFouls = false;

  // 14-15. The side of a flag that stands.
  if (p.FlagOnPlay) SettleFlaggedSide(state, rng);

  // 16. The narration line of the flag.
  if (!p.FlagOnPlay) {
    p.NarrationPenalty = ForcedFoul::None;
    p.PenaltyFlagLine = 0;
  } else {
    SetPenaltyFlagLine(state, rng);
  }
}

}  // namespace tolvane

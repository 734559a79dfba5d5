/*
 * Turns the result of a play into frame by frame targets for both teams' markers and the ball,
 * then supplies the numbers needed to show that plan. PlanPlay builds a Planner from the
 * formation; Run finds the slots of the players involved, lets one planner per kind of play fill
 * shared tables, appends a fumble return and has Cut copy the result into a FramePlan. Steps run
 * in a fixed order because later ones read or overwrite earlier ones. The free functions cover
 * field direction, substeps, ball flight, sounds and pauses; BallFlightTarget also changes the
 * plan it is given.
 */
#include "core/display/play_animation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/display/display_common.hpp"
#include "core/game/game_common.hpp"
#include "core/narration/play_by_play.hpp"

namespace tolvane::display {

namespace {

using detail::Platoon;
using detail::ValidPlayer;

// The planners may run past frame 30 (a long completion and a long return) and look a few
// frames before the first; they work on wider tables and the plan keeps frames 0..30.
inline constexpr int kFirstWorkFrame = -10;
inline constexpr int kLastWorkFrame = 99;

// Clamps symmetrically around the middle of the field, so limit must not be negative: Hold(-25,
// 22) is -22.
int Hold(int value, int limit) { return std::clamp(value, -limit, limit); }
int CInt(double x) { return static_cast<int>(RoundHalfEven(x)); }
int IntOf(double x) { return static_cast<int>(Int(x)); }

// The QB's left-handed passers roll out to their left.
bool RollsLeft(const std::string& fullName) {
  const std::string name = Trim(fullName);
  return name == "Steve Young" || name == "Mark Brunell" || name == "Michael Vick";
}

// Where a defender who took the ball cuts in the frame before and the frame of the catch,
// by the called route and the side the target started on (his formation lateral).
std::optional<std::pair<int, int>> TurnoverLaterals(Route route, int a, int r5, int r3) {
  // Positive start laterals give negative results because formation laterals carry the opposite
  // sign to the plan's. For Route::Out with a = 6 and r5 = 2 the cut is -9 in the frame before and
  // -13 in the frame of the catch.
  if (IsOneOf(route, {Route::Out, Route::Flat, Route::Screen, Route::Fly})) {
    if (a >= 5) return std::pair{-7 - r5, -11 - r5};
    if (a >= 0) return std::pair{-6 - r5, -11 - r5};
    if (a >= -4) return std::pair{6 + r5, 11 + r5};
    return std::pair{7 + r5, 11 + r5};
  }
  // The nearer the target started to the middle, the smaller the cut. With a = 2, r5 = 4 and r3 =
  // 1 the pair is -4 and -1.
  if (IsOneOf(route, {Route::Hitch, Route::Cross, Route::Straight, Route::Post, Route::Seam, Route::Isolate})) {
    if (a > 9) return std::pair{-9 - r5, -11 - r5};
    if (a >= 5) return std::pair{-3 - r5, -3 - r5};
    if (a >= 0) return std::pair{-r5, -r3};
    if (a >= -4) return std::pair{r5, r5};
    if (a >= -9) return std::pair{3 + r5, 3 + r5};
    return std::pair{9 + r5, 11 + r5};
  }
  // Routes in neither list give no cut, and the callers then keep the laterals they copied from
  // the carrier.
  return std::nullopt;
}

// Holds all working state for one play. The four tables are indexed by frame and lineup slot, and
// kNoTarget marks a spot not planned yet. fc_ is the current last frame: planners set it, return
// planners extend it, and Cut reads it at the end.
class Planner {
 public:
  // Frames up to 1 are filled with 0 and later ones with kNoTarget, after which frame 0 takes the
  // formation. Code that steps back to frame 1 therefore finds a real number, while unplanned
  // later frames can still be recognised and filled.
  Planner(const Game& state, const RulesState& rules, const FormationFrame& formation, Random& rng)
      : st_(state), rules_(rules), s_(state.situation), c_(state.calls), p_(state.lastPlay), rng_(rng) {
    // An offence slot other than 2 is read as 1, so off_ and def_ are the two different teams
    // whatever the input.
    off_ = s_.OffenseSlot == 2 ? 2 : 1;
    def_ = off_ == 1 ? 2 : 1;
    offPlatoon_ = Platoon(s_.OffenseLineupNumber);
    defPlatoon_ = Platoon(s_.DefenseLineupNumber);
    for (int f = kFirstWorkFrame; f <= kLastWorkFrame; ++f) {
      for (int slot = 0; slot <= 11; ++slot) {
        const int fill = f >= 2 ? kNoTarget : 0;
        OL(f, slot) = OD(f, slot) = DL(f, slot) = DD(f, slot) = fill;
      }
    }
    for (int slot = 1; slot <= 11; ++slot) {
      const auto at = static_cast<std::size_t>(slot - 1);
      OL(0, slot) = formation.offenseLateral[at];
      OD(0, slot) = formation.offenseDepth[at];
      DL(0, slot) = formation.defenseLateral[at];
      DD(0, slot) = formation.defenseDepth[at];
    }
    // These two are copied because PlanKickoff may change them while the game state is read only;
    // the adjusted values leave through the plan.
    kickoffDistance_ = p_.KickoffDistance;
    kickReturnerUsed_ = p_.KickReturnerUsed;
  }

  FramePlan Run();

 private:
  // ---- Tables and small helpers ----
  int& OL(int f, int slot) { return offLat_(f, slot); }
  int& OD(int f, int slot) { return offDep_(f, slot); }
  int& DL(int f, int slot) { return defLat_(f, slot); }
  int& DD(int f, int slot) { return defDep_(f, slot); }
  int& Holder(int f) { return holder_[f]; }
  int& InAir(int f) { return inAir_[f]; }
  static bool InWork(int f) { return f >= kFirstWorkFrame && f <= kLastWorkFrame; }
  // The planner's draws all pass through here, so adding, dropping or reordering a call shifts
  // every later draw and changes the rest of the plan for the same generator state.
  long R(long n) { return rng_.RandomNumber(n); }
  bool Chance(long n) { return R(n) == 1; }

  int OffPlayer(int slot) const {
    // Slots outside 1 to 11 give 0 instead of reading past the lineup, so a role that was not
    // found can be passed in as slot 0.
    return slot >= 1 && slot <= 11 ? st_.teamSlots.OffenseLineups(offPlatoon_, slot, off_) : 0;
  }
  int DefPlayer(int slot) const {
    return slot >= 1 && slot <= 11 ? st_.teamSlots.DefenseLineups(defPlatoon_, slot, def_) : 0;
  }
  const PlayerRecord* OffRecord(int slot) const {
    const int p = OffPlayer(slot);
    // The player number is checked before it is used as an index; callers must handle the null
    // that an unfilled place gives.
    return ValidPlayer(p) ? &st_.teamSlots.Players(off_, p) : nullptr;
  }
  const PlayerRecord* DefRecord(int slot) const {
    const int p = DefPlayer(slot);
    return ValidPlayer(p) ? &st_.teamSlots.Players(def_, p) : nullptr;
  }
  // The last offence place whose player is `player`; 0 when none.
  int OffSlotOf(int player) const {
    int found = 0;
    // An invalid number must leave here first, or it could match a lineup place that holds the
    // same invalid number.
    if (!ValidPlayer(player)) return 0;
    for (int slot = 1; slot <= 11; ++slot)
      if (OffPlayer(slot) == player) found = slot;
    return found;
  }
  int DefSlotOf(int player) const {
    // As on offence, the last matching place wins and 0 means the player is not in the lineup;
    // callers use that 0 as "no such role".
    int found = 0;
    if (!ValidPlayer(player)) return 0;
    for (int slot = 1; slot <= 11; ++slot)
      if (DefPlayer(slot) == player) found = slot;
    return found;
  }
  // The offence position as the plans read it; `hbAsTe` for the receivers' routes.
  positions::CodeSet Position(int slot, bool hbAsTe = false) const {
    // Combined positions are settled by the slot: an RB-WR is a back in slots 1 and 2 and a wide
    // receiver elsewhere, and a TE-WR is a tight end only in slot 5. A place without a valid
    // player reads as blank and so matches none of the position tests.
    const PlayerRecord* r = OffRecord(slot);
    const positions::CodeSet code = r != nullptr ? positions::CodeOfField(r->OffensePosition) : positions::kBlank;
    if (code == positions::Codes({"RB-WR"})) return slot <= 2 ? positions::Codes({"RB"}) : positions::Codes({"WR"});
    if (code == positions::Codes({"TE-WR"})) return slot == 5 ? positions::Codes({"TE"}) : positions::Codes({"WR"});
    if (hbAsTe && code == positions::Codes({"HB"})) return positions::Codes({"TE"});
    return code;
  }
  positions::CodeSet DefPosition(int slot) const {
    const PlayerRecord* r = DefRecord(slot);
    return r != nullptr ? positions::CodeOfField(r->DefensePosition) : positions::kBlank;
  }
  bool DefLineman(int slot) const { return positions::In(DefPosition(slot), positions::Codes({"DE", "DT", "DL"})); }
  bool Blitzes(int slot) const {
    // The blitz table is indexed by player number, not by slot, so the number must be valid before
    // the lookup.
    const int p = DefPlayer(slot);
    return ValidPlayer(p) && c_.BlitzingPlayers[p] == 1;
  }
  // A receiver's own start lateral in the plan's signs.
  int Lane(int slot) { return -OL(0, slot); }
  // Moves a lateral away from the middle, with 0 counted as the negative side: Out(-10, 3) is -13
  // and Out(0, 3) is -3.
  static int Out(int lateral, int k) { return lateral <= 0 ? lateral - k : lateral + k; }
  // Moves a lateral toward the middle and may carry it across: In(-4, 6) is 2.
  static int In(int lateral, int k) { return lateral <= 0 ? lateral + k : lateral - k; }
  // In special formation 5 the ball starts with slot 1 instead of slot 6, and Run sets the holder
  // of frames 1 and 2 to match.
  int Quarterback() const { return s_.SpecialFormation == 5 ? 1 : 6; }
  bool Touchdown() const { return p_.TouchdownFlag; }

  // ---- Planners ----
  void Participants();
  void PlanRunPlay();
  void PlanSidelineFinish();
  void BlockingPattern();
  bool Room();
  void PlanPassPlay();
  void PlanReceiverRoute(int slot);
  void ScreenBlockers(int receiver, int lane);
  void InterceptionReturn();
  void Chase(int chaser, bool offenseChases, int last, int returnFrames, int runnerSlot);
  void PlanDefenseAndPursuit();
  void Pursue(int slot, int which);
  void PlanPunt();
  void PlanKickoff();
  void PlanPlaceKick();
  void PlanFumbleReturn(bool defence);
  FramePlan Cut();

  const Game& st_;
  const RulesState& rules_;
  const Situation& s_;
  const Calls& c_;
  const LastPlay& p_;
  Random& rng_;
  int off_ = 1, def_ = 2, offPlatoon_ = 1, defPlatoon_ = 1;

  // The frame range is wider than the finished plan, so a long return can be laid out in full and
  // shortened afterwards by Cut.
  Arr2<int, kFirstWorkFrame, kLastWorkFrame, 0, 11> offLat_, offDep_, defLat_, defDep_;
  Arr<int, kFirstWorkFrame, kLastWorkFrame> holder_, inAir_;
  int fc_ = 0;  // the plan's last frame
  // Frame numbers of the two turnover events; 0 means the play had none.
  int interceptionFrame_ = 0, fumbleFrame_ = 0;
  // These are lineup slots, not player numbers, and 0 means nobody. The slot may belong to either
  // team, depending on the role and the kind of play.
  int carrier_ = 0, passer_ = 0, interceptor_ = 0, tackler_ = 0, pursuerOne_ = 0, pursuerTwo_ = 0;
  int recoverer_ = 0, calledTarget_ = 0;
  // routeDepth_ and routeFrames_ are scratch values shared by successive PlanReceiverRoute calls.
  // Only targetRouteFrames_ survives the loop over the receivers, and the throw frame is built
  // from it.
  int runLateral_ = 0, routeDepth_ = 0, routeFrames_ = 0, targetRouteFrames_ = 0;
  int kickLandingLateral_ = 0, kickoffDistance_ = 0, kickReturnerUsed_ = 0;
};

// ---- Participants ----

void Planner::Participants() {
  // Runs before the planners, which expect these slots to be set. One defender may fill several
  // roles, and a sacker counts as the tackler on a sack. A role whose player is not in the lineup
  // stays 0 and its step is skipped.
  for (int slot = 1; slot <= 11; ++slot) {
    const int q = DefPlayer(slot);
    if (!ValidPlayer(q)) continue;
    if ((p_.PassOutcome == Pass::Sack && q == p_.Sacker) || q == p_.Tackler) tackler_ = slot;
    if (q == p_.PursuerOne) pursuerOne_ = slot;
    if (q == p_.PursuerTwo) pursuerTwo_ = slot;
    if (q == p_.Interceptor) interceptor_ = slot;
  }
  // A lost fumble is looked up in the defence's lineup and a kept one in the offence's, so the
  // slot has to be read together with FumbleResult.
  if (p_.FumbleResult == Fumble::Lost) recoverer_ = DefSlotOf(p_.FumbleRecoveredBy);
  if (p_.FumbleResult == Fumble::Kept) recoverer_ = OffSlotOf(p_.FumbleRecoveredBy);
}

// ---- Runs ----

bool Planner::Room() {
  // Decides whether the line opens a gap, more readily for a longer gain. The draws are taken into
  // locals first, so all three are used up whichever test succeeds and later draws do not shift.
  const long seven = R(7), five = R(5), ten = R(10);
  return seven < p_.PlayYards || five == 1 || (p_.PlayYards > 10 && ten < 10);
}

// Lays out a run in overwriting steps: carrier path, line and blocks, quarterback, receivers, then
// special finishes. Moving a step changes the result, since the surge is built on the blocking
// pattern's frame 2 and the reverse must come after the step that moves slots 1 to 5.
void Planner::PlanRunPlay() {
  const OffenseCall& call = c_.PlayCall;
  const int yards = p_.PlayYards;
  const int qb = Quarterback();
  // 1. The carrier.
  for (int f = 1; f <= kLastWorkFrame; ++f) InAir(f) = Holder(f) = 0;
  carrier_ = OffSlotOf(c_.BallCarrier);
  if (call == OffenseCall::FakeRun || call == OffenseCall::FakeRunKicker) carrier_ = 6;
  if (call == OffenseCall::FakeRunHolder) carrier_ = 1;
  // A carrier who is not in the offence's lineup falls back to slot 1, since every path below
  // needs a slot from 1 to 11.
  if (carrier_ == 0) carrier_ = 1;
  const int k = carrier_;
  // 2. Who holds the ball.
  for (int f = 1; f <= kLastAnimationFrame; ++f) Holder(f) = f <= 2 ? qb : k;
  // 3. Frames.
  fc_ = std::max(IntOf(std::abs(yards) / 5.0) + 3, 4);
  if (yards > 5) fc_ = std::max(fc_, 6);
  int start = 3;
  // Slower plays start the run upfield later and get extra frames for the backfield action: a
  // 12-yard scramble has 6 + 2 = 8 frames and leaves the line in frame 5.
  if (call == OffenseCall::Scramble) start = 5, fc_ += 2;
  if (IsOneOf(call, {OffenseCall::Sweep, OffenseCall::Pitch, OffenseCall::Bootleg,
                     OffenseCall::EndAround})) start = 4, fc_ += 1;
  if (call == OffenseCall::Reverse || call == OffenseCall::DoubleReverse) start = 5, fc_ += 1;
  // 4. The carrier runs ahead 5 yards a frame.
  for (int f = start; f <= fc_; ++f) OD(f, k) = std::min(5 * (f - start), yards - 3);
  // The last frame is set to the exact gain so that the marker stops where the play ended; on a
  // score he runs a few yards past the goal line instead.
  OD(fc_, k) = yards >= s_.YardsToGoal ? s_.YardsToGoal + static_cast<int>(R(4)) : yards;
  // 5. The run's aim.
  const int sided = c_.RunSide == FieldSide::Right ? -1 : 1;
  int aim = 0;
  // The formation sign is opposite to the plan's, so a start below 1 is a plan lane of 0 or more
  // and the aim of -14 takes him across to the other side.
  if (call == OffenseCall::Reverse) aim = OL(0, k) < 1 ? -14 : 14;
  else if (call == OffenseCall::EndAround) aim = OL(0, k) < 1 ? -12 : 12;
  else if (call == OffenseCall::Sweep) aim = sided * (-3 - static_cast<int>(R(2)));
  else if (IsFakeRun(call)) {
    aim = -9 - static_cast<int>(R(2));
    if (Chance(2)) aim = -aim;
  } else if (call == OffenseCall::Pitch || call == OffenseCall::Bootleg) {
    aim = -4 - static_cast<int>(R(3));
    if (p_.OutOfBounds) aim -= 2 + static_cast<int>(R(2));
    aim *= sided;
  } else if (call == OffenseCall::Dive) aim = static_cast<int>(R(2) - R(2));
  else if (call == OffenseCall::OffTackle) aim = sided * (-3 - static_cast<int>(R(2)));
  else if (call == OffenseCall::Trap) aim = sided * (-2 - static_cast<int>(R(2)));
  // Calls not listed above keep aim 0 and go straight ahead. The value is kept because
  // PlanSidelineFinish picks the sideline from its sign and the finished plan reports it.
  runLateral_ = aim;
  // 6. The carrier's first spot.
  if (call == OffenseCall::Sweep) OD(2, k) = OD(0, k) + 2;
  else if (call == OffenseCall::Pitch) {
    // The back waits at his formation depth while the pitch travels. These writes come after the
    // general advance and replace what it put in frame 4.
    OD(2, k) = OD(3, k) = OD(0, k);
    OD(4, k) = OD(0, k) + 1;
  } else if (call == OffenseCall::OffTackle) OD(2, k) = -5;
  else if (IsOneOf(call, {OffenseCall::Dive, OffenseCall::Trap, OffenseCall::OverTop})) OD(2, k) = -3;
  else OD(2, k) = -6;
  // 7. The carrier's laterals.
  const double L = aim;
  if (call == OffenseCall::Pitch) {
    // Fractions of the aim spread the move over the frames: an aim of 6 gives 3, 4, 5 and 6 in
    // frames 2 to 5.
    OL(2, k) = IntOf(0.5 * L), OL(3, k) = IntOf(0.7 * L), OL(4, k) = IntOf(0.9 * L), OL(5, k) = aim;
  } else if (call == OffenseCall::Bootleg || call == OffenseCall::EndAround) {
    // The first step goes against the run before he turns back: an aim of 5 gives -1, 2, 4 and 6.
    OL(2, k) = -IntOf(0.3 * L), OL(3, k) = IntOf(0.5 * L), OL(4, k) = IntOf(0.9 * L), OL(5, k) = IntOf(1.3 * L);
  } else if (call == OffenseCall::Reverse) {
    // He starts on his own side, reaches the middle in frame 4 and ends beyond the aim: 14 gives
    // -11, -5, 0, 9 and 18.
    OL(2, k) = -IntOf(0.8 * L), OL(3, k) = -IntOf(0.4 * L), OL(4, k) = IntOf(0.01 * L);
    OL(5, k) = IntOf(0.7 * L), OL(6, k) = IntOf(1.3 * L);
  } else {
    OL(2, k) = IntOf(0.2 * L), OL(3, k) = IntOf(0.6 * L), OL(4, k) = aim;
  }
  // 8. On a scramble the receivers run their routes.
  if (call == OffenseCall::Scramble)
    for (int slot = 1; slot <= 5; ++slot) PlanReceiverRoute(slot);
  // 9. Release and drift of the line, the tight ends and the other backs.
  auto drifts = [&](int slot) {
    // Selects the men who drift with the play: the line, tight ends and backs without the ball.
    // The carrier must be left out or his planned path would be overwritten.
    const positions::CodeSet pos = Position(slot);
    return slot >= 7 || pos == positions::Codes({"TE"}) || (pos == positions::Codes({"RB"}) && slot != k);
  };
  auto firstStep = [&] { return Chance(2) ? static_cast<int>(R(2) - R(2)) : 0; };
  for (int slot = 1; slot <= 11; ++slot) {
    if (!drifts(slot)) continue;
    OD(2, slot) = firstStep();
    // On a scramble BlockingPattern sets the line's depths for frames 2 to 5, so no forward drift
    // is built here.
    if (call == OffenseCall::Scramble) continue;
    for (int f = 3; f <= 7; ++f) {
      int step = 0;
      if (yards > 0) {
        // The longer the gain, the likelier e is 1, which shrinks the amount taken off the step.
        // Locals fix the order of these draws, because C++ does not say which operand of a
        // subtraction is evaluated first.
        const long e = R(4) + R(7) < yards ? 1 : 2;
        const long ahead = R(3);
        step = static_cast<int>(ahead - R(e));
      } else {
        step = static_cast<int>(R(2) - R(2));
      }
      OD(f, slot) = OD(f - 1, slot) + step;
    }
    if (slot <= 5 && Position(slot) == positions::Codes({"TE"})) OD(2, slot) = firstStep();
  }
  // 10. The line spreads on its own spacing.
  for (int slot = 7; slot <= 11; ++slot) {
    // Slots 7 to 11 stand at -6, -3, 0, 3 and 6, with a possible small shift from the next line.
    // This replaces the formation's frame 0 laterals, and the off-tackle pattern uses them as they
    // stand, without the change of sign that Lane makes.
    OL(0, slot) = 3 * (slot - 9);
    if (R(3) <= 2) OL(0, slot) += static_cast<int>(R(2) - R(2));
  }
  // 11. The blocking pattern of the call.
  BlockingPattern();
  // 12. Surge of a good run.
  int g = 0;
  // Sets the bound of the surge: 3 beyond ten yards, 2 when the gain beats a draw, otherwise 0 for
  // no surge.
  if (yards > 10) g = 3;
  else if (R(5) < yards) g = 2;
  if (g > 0 && !IsOneOf(call, {OffenseCall::Draw, OffenseCall::Scramble, OffenseCall::DelayDraw})) {
    // Rebuilds the line's depth from frame 2 on, replacing pattern depths in later frames but
    // leaving the laterals. Draws and scrambles are excluded because their linemen drop back as if
    // to pass block.
    for (int slot = 7; slot <= 11; ++slot)
      for (int f = 3; f <= 15; ++f) OD(f, slot) = OD(f - 1, slot) + static_cast<int>(R(g));
  }
  // 13. The quarterback.
  OD(1, qb) = -4;
  // When the quarterback is the carrier his path is already planned and must not be replaced by
  // the handoff moves.
  if (qb != k) {
    if (call == OffenseCall::Pitch || call == OffenseCall::Bootleg) OD(2, qb) = -4;
    else if (call == OffenseCall::OffTackle || call == OffenseCall::Sweep) OD(2, qb) = OD(0, qb) - 1;
    else if (IsOneOf(call, {OffenseCall::Dive, OffenseCall::OverTop, OffenseCall::Trap})) {
    } else if (call == OffenseCall::QbKneel) {
      OD(2, qb) = -1;
      OD(3, qb) = yards;
    } else {
      OD(2, qb) = -6;
    }
    // After the handoff he drops to six yards deep. A pitch is left out, and so is a kneel, whose
    // frame 3 already holds the result of the play.
    if (call != OffenseCall::Pitch && call != OffenseCall::QbKneel) OD(3, qb) = -6;
  }
  if (call == OffenseCall::Pitch || call == OffenseCall::Sweep) {
    // The holder changes from the quarterback in frame 2 to the carrier in frame 3, and this mark
    // makes the ball travel between them.
    InAir(3) = 1;
    OL(2, qb) = c_.RunSide == FieldSide::Right ? 2 : -2;
  }
  // Puts both men on the same lateral in frame 2 so the handoff meets. It has to follow the
  // carrier's laterals, and for a sweep it replaces the quarterback's sidestep set just above.
  if (IsOneOf(call, {OffenseCall::Dive, OffenseCall::Trap, OffenseCall::OffTackle, OffenseCall::Sweep,
                     OffenseCall::Draw, OffenseCall::DelayDraw})) OL(2, qb) = OL(2, k);
  // 14. A kneel: the quarterback goes down where he stands.
  if (call == OffenseCall::QbKneel) OD(2, 6) = OD(3, 6) = yards;
  // 15. Receivers and backs run downfield in their lanes.
  for (int slot = 1; slot <= 5; ++slot) {
    // The carrier keeps his own path. The others build on frame 1, where depth is 0, so they run
    // from the line whatever depth they lined up at.
    if (slot == k) continue;
    const positions::CodeSet pos = Position(slot);
    for (int f = 2; f <= 9; ++f) {
      int step = 0;
      // Tight ends and backs gain a yard a frame. Wide receivers gain four yards at first and
      // three after a frame that is drawn anew each time, and other positions stay level.
      if (positions::In(pos, positions::Codes({"TE", "HB", "RB"}))) step = 1;
      else if (pos == positions::Codes({"WR"})) step = f <= R(2) + 3 ? 4 : 3;
      OD(f, slot) = OD(f - 1, slot) + step;
      OL(f, slot) = Lane(slot) + static_cast<int>(R(3) - R(3));
    }
  }
  // Replaces the length worked out from the yards, since a kneel is over in frame 2.
  if (call == OffenseCall::QbKneel) fc_ = 2;
  // 16. A cut.
  if (Chance(2)) {
    const int f = static_cast<int>(R(4)) + 3;
    // An unplanned lateral must be skipped: adding to kNoTarget would turn the marker for "no
    // spot" into an ordinary number and hide the gap from the later fill.
    if (OL(f, k) != kNoTarget) OL(f, k) = Hold(OL(f, k) + static_cast<int>(R(4) - R(4)), 16);
  }
  // 17. The reverse: a second handoff.
  if (call == OffenseCall::Reverse) {
    // Slot 1 takes the first handoff, so he shares the quarterback's spot in frame 2 and the
    // carrier's in frame 3 and holds the ball there. This follows the receiver step and the cut,
    // which could otherwise change one of the two spots afterwards.
    OD(2, 1) = OD(2, qb), OL(2, 1) = OL(2, qb);
    Holder(3) = 1;
    OD(3, 1) = OD(3, k), OL(3, 1) = OL(3, k);
  }
  // 18.
  if (p_.OutOfBounds) PlanSidelineFinish();
  // The fumble belongs to the last frame of the run itself; Run adds the return later, after fc_
  // has been recorded here.
  if (p_.FumbleResult != Fumble::None) fumbleFrame_ = fc_;
  // Must come last, because the defence reacts to the finished carrier path and to the final fc_.
  PlanDefenseAndPursuit();
}

// Sets the linemen's early frames by call. Depths from frame 3 on may still be replaced by the
// surge in PlanRunPlay, while the laterals set here stay. Calls without a branch keep the drift
// already planned.
void Planner::BlockingPattern() {
  const OffenseCall& call = c_.PlayCall;
  const bool right = c_.RunSide == FieldSide::Right;
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  if (call == OffenseCall::Scramble) {
    // Forms a pocket that then stands still through frame 5: slot 9 drops least and the two ends
    // can drop the furthest.
    for (int slot = 7; slot <= 11; ++slot) {
      if (slot == 9) OD(2, slot) = Chance(2) ? -3 - r(2) : -3;
      else if (slot == 7 || slot == 11) OD(2, slot) = -3 - r(3);
      else OD(2, slot) = -3 - r(2);
      for (int f = 3; f <= 5; ++f) OD(f, slot) = OD(2, slot);
    }
  } else if (call == OffenseCall::Draw || call == OffenseCall::DelayDraw) {
    // Looks like a pass set at first, but each later frame adds a small shift forward or back to
    // the one before.
    for (int slot = 7; slot <= 11; ++slot) {
      if (slot == 9) OD(2, slot) = Chance(3) ? -3 - r(2) : -3;
      else if (slot == 7 || slot == 11) OD(2, slot) = -4 - r(2);
      else OD(2, slot) = -3 - r(2);
      for (int f = 3; f <= 5; ++f) OD(f, slot) = OD(f - 1, slot) + r(2) - r(2);
    }
    // When Room succeeds the line parts to both sides; otherwise no laterals are set and the gap
    // stays shut.
    if (Room()) {
      OL(2, 9) = -r(3);
      OL(2, 8) = -2 - r(2);
      OL(2, 10) = 2 + r(2);
      OL(2, 7) = -5 - r(3);
      OL(2, 11) = 5 + r(3);
    }
  } else if (call == OffenseCall::Dive) {
    // The middle man goes to a random side while the others spread from him, wider for slots 8 and
    // 10 than on a draw.
    if (Room()) {
      OL(2, 9) = Chance(2) ? r(3) : -r(3);
      OL(2, 8) = -3 - r(4);
      OL(2, 10) = 3 + r(4);
      OL(2, 7) = -5 - r(3);
      OL(2, 11) = 5 + r(3);
    }
  } else if (call == OffenseCall::OffTackle) {
    // A run to the right aims at a positive lateral while sign is -1, so the line slides away from
    // the side the carrier heads for.
    const int sign = right ? -1 : 1;
    for (int slot = 7; slot <= 11; ++slot) {
      const PlayerRecord* rec = OffRecord(slot);
      const int block = rec != nullptr ? rec->RunBlock : 0;
      // A strong blocker gains one more yard when a coin toss succeeds and RunBlock reaches 5 plus
      // a draw. A lineman without a record counts as 0 and so cannot pass this test.
      auto strong = [&] { return Chance(2) && block >= R(5) + 5 ? 1 : 0; };
      OL(2, slot) = OL(0, slot) + sign * (r(2) - 1);
      OL(2, slot) += sign * strong();
      OL(3, slot) = OL(2, slot) + sign * (r(3) - 1);
      OL(3, slot) += sign * strong();
    }
    if (Room()) {
      if (right) OL(3, 11) -= r(2);
      else OL(3, 7) += r(2);
    }
  } else if (call == OffenseCall::Sweep) {
    // The guards pull: (depth, lateral) by frame.
    if (right) {
      // Slots 8 and 10 leave the line, run behind it at depth -2 for two frames and then turn
      // upfield ahead of the carrier. The laterals are positive here and negative in the other
      // branch, in line with the sign of the aim.
      OD(2, 8) = -2, OL(2, 8) = 4;
      OD(3, 8) = -2, OL(3, 8) = 6;
      OD(4, 8) = r(4) - r(2), OL(4, 8) = 8;
      OD(5, 8) = r(7) - r(2), OL(5, 8) = r(4) + 6;
      OD(6, 8) = r(4) - r(4) - r(2), OL(6, 8) = r(4) + 5;
      OD(2, 10) = -2, OL(2, 10) = r(3) + 5;
      OD(3, 10) = -2, OL(3, 10) = 9;
      OD(4, 10) = r(4) - r(2), OL(4, 10) = r(4) + 9;
      OD(5, 10) = r(7) - r(2), OL(5, 10) = r(4) + 8;
      OD(6, 10) = r(4) + r(4) - r(2), OL(6, 10) = r(4) + 8;
    } else {
      OD(2, 8) = -2, OL(2, 8) = -5 - r(2);
      OD(3, 8) = -2, OL(3, 8) = -8 - r(3);
      OD(4, 8) = r(4) - r(2), OL(4, 8) = -9 - r(4);
      OD(5, 8) = r(7) - r(2), OL(5, 8) = -8 - r(4);
      OD(6, 8) = r(4) + r(4) - r(2), OL(6, 8) = -8 - r(4);
      OD(2, 10) = -2, OL(2, 10) = -2 - r(2);
      OD(3, 10) = -2, OL(3, 10) = -4 - r(3);
      OD(4, 10) = r(4) - r(2), OL(4, 10) = -7 - r(3);
      OD(5, 10) = r(7) - r(2), OL(5, 10) = -5 - r(4);
      OD(6, 10) = r(4) + r(4) - r(2), OL(6, 10) = -5 - r(4);
    }
  }
}

// Bends the carrier's last three frames to the sideline on the side of runLateral_, so the caller
// must set that and fc_ first. With runLateral_ at 5, laterals of 4 and 5 become 16 and 19 before
// the sideline itself, which avoids one sudden jump. A runner who is already wider keeps his spot,
// up to the limits.
void Planner::PlanSidelineFinish() {
  const int k = carrier_;
  const bool right = runLateral_ >= 0;
  const int last = fc_;
  // A very short play reaches back to low frame numbers, so the earliest one touched is checked
  // against the table first.
  if (!InWork(last - 2)) return;
  OL(last, k) = right ? kSidelineLateral : -kSidelineLateral;
  int& before = OL(last - 1, k);
  if (right && before < 19) before = 19;
  if (!right && before > -19) before = -19;
  before = Hold(before, kSidelineLateral);
  int& earlier = OL(last - 2, k);
  if (right && earlier < 16) earlier = 16;
  if (!right && earlier > -16) earlier = -16;
}

// ---- Passes ----

void Planner::PlanReceiverRoute(int p) {
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  // Each call resets this to the target's lane, which is the value PlanSidelineFinish and the
  // finished plan need on passes.
  runLateral_ = Lane(carrier_);
  const int L = Lane(p);
  const positions::CodeSet pos = Position(p, true);
  // The target is the man the ball finally went to; the called man is the one the play was first
  // meant for. They can be two different slots, and each gets a route of his own.
  const bool target = p == carrier_;
  const bool called = ValidPlayer(OffPlayer(p)) && OffPlayer(p) == p_.OriginalBallCarrier;
  // 2. The depth class.
  const int w = r(100);
  OffenseCall depthClass = OffenseCall::None;
  if (pos == positions::Codes({"RB"})) depthClass = w <= 95 ? OffenseCall::Short : OffenseCall::Medium;
  else if (pos == positions::Codes({"TE"})) depthClass = w <= 60 ? OffenseCall::Short : w <= 62 ? OffenseCall::Long : OffenseCall::Medium;
  else if (pos == positions::Codes({"WR"})) depthClass = w <= 10 ? OffenseCall::Short : w <= 31 ? OffenseCall::Long : w <= 75 ? OffenseCall::Bomb : OffenseCall::Medium;
  else depthClass = w <= 60 ? OffenseCall::Short : (w == 81 || w == 82) ? OffenseCall::Long : OffenseCall::Medium;
  Route route = Chance(5) ? Route::Slant : Route::Hitch;
  // The draw is replaced for the two men who matter. When one slot is both target and called man,
  // the original call is assigned last and wins.
  if (target) depthClass = c_.PlayCall, route = c_.PassRoute;
  if (called) depthClass = p_.OriginalPlayCall;
  // 3. The depth.
  if (depthClass == OffenseCall::Short || depthClass == OffenseCall::Secondary) {
    // Backs and some tight ends turn short routes into flats. The random route is settled here
    // because the depth below depends on it: flats start behind the line.
    if ((pos == positions::Codes({"RB"}) && R(3) <= 2) || (pos == positions::Codes({"TE"}) && Chance(3))) route = Route::Flat;
    routeDepth_ = route == Route::Flat ? -3 - r(3) : r(3) + 2;
  } else if (depthClass == OffenseCall::Medium) {
    routeDepth_ = route == Route::Fade ? s_.YardsToGoal + r(5) : r(4) + 7;
  } else if (depthClass == OffenseCall::Long || depthClass == OffenseCall::FleaFlicker) {
    if (Chance(3)) route = Route::Straight;
    routeDepth_ = r(6) + 17;
  } else if (depthClass == OffenseCall::Bomb) {
    route = Chance(3) ? Route::Post : Route::Fly;
    routeDepth_ = r(5) + 30;
  }
  if (target) {
    // The target runs to where the ball really went, not to a drawn depth. On a completion he also
    // stays a yard short of the gain: 12 air yards on a 10-yard play become 9.
    routeDepth_ = p_.AirYards;
    if (p_.PassOutcome == Pass::Complete) routeDepth_ = std::min(routeDepth_, p_.PlayYards - 1);
  }
  // 4. The route.
  if (target) route = c_.PassRoute;
  if (called) route = p_.OriginalPassRoute;
  // Receivers who are neither target nor called man get a hitch instead of repeating the route of
  // one of them.
  if (!target && route == c_.PassRoute) route = Route::Hitch;
  if (!called && route == p_.OriginalPassRoute) route = Route::Hitch;
  // 5. Key frames.
  const int D = routeDepth_;
  // Takes a share of the route's depth, rounded to a whole yard: with D = 10, m(0.3) is 3.
  auto m = [&](double x) { return CInt(x * D); };
  auto key = [&](int f, int depth, int lateral) {
    // Depth and lateral are written together so a key frame is a complete spot. Frames without a
    // key stay open and later take the nearest earlier spot in PlanDefenseAndPursuit.
    OD(f, p) = depth;
    OL(f, p) = lateral;
  };
  const OffenseCall& cls = depthClass;
  if (cls == OffenseCall::Short) {
    // routeFrames_ fixes when the ball arrives. Here it is 2 with the last key in frame 3, and
    // PlanPassPlay throws in frame 2 + 2 - 1 = 3.
    if (route == Route::Hitch) routeFrames_ = 2, key(2, m(0.5), L), key(3, D, L);
    else if (route == Route::Straight) routeFrames_ = 2, key(2, m(0.4), L), key(3, D, L);
    else if (route == Route::Flat) {
      routeFrames_ = 3;
      // A man who starts inside is first moved eight yards out. From lane -3 he goes to -8, then
      // -11 and ends at -20.
      const int F = Hold(L < -7 || L > 7 ? L : (L <= 0 ? -8 : 8), 22);
      key(2, D - 3, F);
      const int out = Hold(Out(F, 3), 17);
      key(3, D - 2, out);
      key(4, D, out < 0 ? -20 : 20);
    } else if (route == Route::Shovel) {
      routeFrames_ = 2;
      key(2, D, r(3) - r(3));
      key(3, D, r(3) - r(3));
    } else if (route == Route::Slant) {
      routeFrames_ = 3, key(2, m(0.3), CInt(0.6 * L)), key(3, m(0.6), CInt(0.3 * L)), key(4, D, 0);
    } else if (route == Route::Out) {
      routeFrames_ = 3, key(2, D - 4, L), key(3, D - 2, Hold(Out(L, 4), 19)), key(4, D, Hold(Out(L, 8), 21));
    } else if (route == Route::Cross) {
      routeFrames_ = 3, key(2, m(0.5), L), key(3, D, L), key(4, D, In(L, 6));
    }
  } else if (IsOneOf(cls, {OffenseCall::Medium, OffenseCall::RbPass, OffenseCall::WrPass})) {
    if (route == Route::Fade) {
      routeFrames_ = 3;
      // Starts at least nine yards wide, reaches the sideline in frame 3 and finishes beyond the
      // goal line: the last depth comes from YardsToGoal, not from D.
      const int F = Hold(L < -9 || L > 9 ? L : (L <= 0 ? -9 : 9), 22);
      const int side = F <= 0 ? -kSidelineLateral : kSidelineLateral;
      key(2, D - 3, F);
      key(3, D - 2, side);
      key(4, s_.YardsToGoal + r(6), side);
    } else if (IsOneOf(route, {Route::Hitch, Route::Seam, Route::Isolate})) {
      routeFrames_ = 3;
      // He runs two yards too far and comes back to the ball: for D = 9 the depths are 4, 11 and
      // 9.
      key(2, m(0.5), L);
      key(3, D + 2, L);
      key(4, D, L + r(2) - r(2));
    } else if (route == Route::Straight) {
      routeFrames_ = 3, key(2, m(0.33), L), key(3, m(0.66), L), key(4, D, L);
    } else if (route == Route::Out) {
      routeFrames_ = 4, key(2, m(0.5), L), key(3, D - 1, L), key(4, D, Out(L, 3)), key(5, D, Hold(Out(L, 8), 22));
    } else if (route == Route::Cross) {
      // The break comes at full depth and can cross the middle: lane -8 gives -3 and then 3.
      routeFrames_ = 4, key(2, CInt(D / 2.0), L), key(3, D, L), key(4, D, In(L, 5)), key(5, D, In(L, 11));
    } else {
      routeFrames_ = 4;
      key(2, m(0.25), CInt(0.75 * L)), key(3, m(0.5), CInt(0.5 * L)), key(4, m(0.75), CInt(0.25 * L)), key(5, D, 0);
    }
  } else if (cls == OffenseCall::Long || cls == OffenseCall::FleaFlicker) {
    if (IsOneOf(route, {Route::Hitch, Route::Straight})) {
      routeFrames_ = 5;
      key(2, m(0.2), L), key(3, m(0.4), L), key(4, m(0.6), L), key(5, m(0.8), L), key(6, D, L);
    } else if (route == Route::Out) {
      routeFrames_ = 5;
      key(2, m(0.25), L), key(3, m(0.5), L), key(4, m(0.75), L), key(5, D - 1, L), key(6, D, Hold(Out(L, 8), 22));
    } else if (route == Route::Cross) {
      routeFrames_ = 5;
      key(2, m(0.33), L), key(3, m(0.66), L), key(4, D, L), key(5, D, In(L, 6)), key(6, D, In(L, 13));
    } else if (route == Route::Slant) {
      routeFrames_ = 5;
      // The lane closes to a third of its width instead of to the middle. With L = 12, c is 4 and
      // the laterals run 11, 10, 8, 6 and finally 4.
      const double c = L / 3.0;
      key(2, m(0.15), IntOf(0.9 * (L - c) + c));
      key(3, m(0.3), IntOf(0.75 * (L - c) + c));
      key(4, m(0.55), IntOf(0.5 * (L - c) + c));
      key(5, m(0.75), IntOf(0.25 * (L - c) + c));
      key(7, D, CInt(c));
    }
  } else if (cls == OffenseCall::Bomb) {
    if (route == Route::Fly) {
      routeFrames_ = 6;
      key(2, m(0.15), L), key(3, m(0.32), L), key(4, m(0.49), L), key(5, m(0.66), L), key(6, m(0.83), L), key(7, D, L);
    } else if (route == Route::Post) {
      routeFrames_ = 6;
      // The lateral shrinks by a fifth of the lane with each key until the receiver reaches the
      // middle.
      key(2, m(0.15), L), key(3, m(0.32), CInt(0.8 * L)), key(4, m(0.49), CInt(0.6 * L));
      key(5, m(0.66), CInt(0.4 * L)), key(6, m(0.83), CInt(0.2 * L)), key(9, D, 0);
    }
  } else if (cls == OffenseCall::Secondary) {
    // The length varies from play to play, so the final spot is written through frame 7 and he is
    // standing there whenever the ball comes.
    routeFrames_ = r(3) + 3;
    key(2, m(0.3), L), key(3, m(0.6), L);
    for (int f = 4; f <= 7; ++f) key(f, D, L);
  } else if (cls == OffenseCall::Screen) {
    routeFrames_ = 4;
    const int F = Hold(L < -7 || L > 7 ? L : (L <= 0 ? -6 : 6), 15);
    const int out = Hold(Out(F, 3), 15);
    key(2, D - 7, L), key(3, D - 7, F), key(4, D - 4, out), key(5, D, Out(out, 2));
    // Must follow the keys above, because the blockers are placed from the receiver's spots in
    // frames 3 to 5.
    ScreenBlockers(p, L);
  }
  // 6.
  if (target) {
    // Saved now, since the next receiver's call overwrites routeFrames_.
    targetRouteFrames_ = routeFrames_;
    // fc_ still holds the 2 frames of the drop here. A route of 3 frames gives 5, one more than
    // the throw frame 4 that PlanPassPlay works out afterwards.
    if (p_.PassOutcome == Pass::Intercepted) interceptionFrame_ = routeFrames_ + fc_;
  }
}

// Two linemen lead the screen: each takes the receiver's spot of the next frame, a few yards on.
void Planner::ScreenBlockers(int receiver, int lane) {
  // Picks the two linemen on the receiver's side: slots 7 and 8 for a lane of 0 or less, otherwise
  // 10 and 11.
  const int first = lane <= 0 ? 7 : 10;
  for (int f = 2; f <= 4; ++f) {
    for (int slot = first; slot <= first + 1; ++slot) {
      // The lead over the receiver's next spot shrinks from frame to frame, so he closes up behind
      // his blockers.
      const int ahead = f == 2 ? static_cast<int>(R(6)) + 3 : f == 3 ? static_cast<int>(R(5)) + 2 : static_cast<int>(R(3));
      const int aside = static_cast<int>(R(3));
      OD(f, slot) = OD(f + 1, receiver) + ahead;
      // One blocker keeps to the negative side of him and the other to the positive side, leaving
      // a lane between them.
      OL(f, slot) = OL(f + 1, receiver) + (slot == first ? -aside : aside);
    }
  }
}

// Lays out a pass: drop, protection, routes, throw frame, run after the catch, then the defence.
// The routes must be planned before the throw frame, which depends on the target's route, and an
// interception return is added only once the defence has its spots.
void Planner::PlanPassPlay() {
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  const OffenseCall& call = c_.PlayCall;
  const int yards = p_.PlayYards;
  const bool sack = p_.PassOutcome == Pass::Sack;
  const int Q = Quarterback();
  // 1. The target and the receiver the call was made for.
  carrier_ = OffSlotOf(c_.BallCarrier);
  calledTarget_ = OffSlotOf(p_.OriginalBallCarrier);
  // 2. The drop.
  fc_ = 2;
  // The loss decides how deep the quarterback drops. A sack for -4 is quick, one for -10 is deep,
  // and losses of 6 to 8 take the ordinary drop of a pass that gets away.
  const bool deep = sack && yards < -8;
  const bool quick = sack && yards >= -5;
  OD(2, Q) = quick ? -4 - r(2) : deep ? -7 - r(4) : -6 - r(2);
  Holder(2) = Q;
  // v is the line's base depth, further back on a deep sack. A screen replaces it with 0, so the
  // line holds while the quarterback goes back to nine yards.
  int v = quick ? 1 - r(2) : deep ? -1 - r(2) : -r(2);
  if (call == OffenseCall::Screen) v = 0, OD(2, Q) = -9;
  // 3. Pass protection.
  for (int slot = 7; slot <= 11; ++slot) OD(2, slot) = Chance(2) ? v - r(2) : v;
  OD(2, 7) = v - r(3);
  OD(2, 11) = v - r(3);
  OD(2, 8) = v - r(2);
  OD(2, 10) = v - r(2);
  // 4. The rollout.
  if (c_.RolloutOption) {
    // The roll widens with the frames: roll = 8 gives 5, 7 and 9, or -5, -7 and -9 for a passer
    // who rolls left. Without a player record he rolls right.
    const int roll = r(3) + 6;
    const PlayerRecord* qb = OffRecord(Q);
    const bool left = qb != nullptr && RollsLeft(qb->FullName);
    OL(2, Q) = left ? 3 - roll : roll - 3;
    OL(3, Q) = left ? 1 - roll : roll - 1;
    for (int f = 4; f <= 6; ++f) OL(f, Q) = left ? -roll - 1 : roll + 1;
    if (st_.narration.PasserOnTheRun)
      for (int f = 4; f <= 6; ++f) OL(f, Q) += r(3);
  }
  // 5. Eligible receivers: blockers and routes.
  const bool trickPass = IsOneOf(call, {OffenseCall::RbPass, OffenseCall::WrPass});
  const bool fleaFlicker = p_.OriginalPlayCall == OffenseCall::FleaFlicker;
  // Stays 0 when the passer is not among slots 1 to 5, and step 8 then falls back to slot 6.
  int trickPasser = 0;
  for (int slot = 1; slot <= 5; ++slot)
    if (ValidPlayer(c_.Passer) && OffPlayer(slot) == c_.Passer) trickPasser = slot;
  for (int slot = 1; slot <= 5; ++slot) {
    // In special formation 5 slot 1 is the passer and must not be sent on a route.
    if (s_.SpecialFormation == 5 && slot == 1) continue;
    const positions::CodeSet pos = Position(slot);
    const int lane = Lane(slot);
    bool blocks = false;
    if ((positions::In(pos, positions::Codes({"RB", "TE"}))) && slot != carrier_ && slot != calledTarget_)
      blocks = c_.MaxProtectOption || R(5) < 5;
    // The man who will throw must not run a route; step 8 places him behind his starting spot.
    if (trickPass && slot == trickPasser) blocks = true;
    if (fleaFlicker && slot == 1) blocks = true;
    if (!blocks) {
      PlanReceiverRoute(slot);
      continue;
    }
    if (pos == positions::Codes({"TE"})) {
      // A blocker gets a single planned spot just behind the line, and the gap fill keeps him
      // there for the rest of the play.
      OD(2, slot) = -r(2);
      OL(2, slot) = lane + r(2) - r(2);
    } else if (pos == positions::Codes({"RB"}) && !(fleaFlicker && slot == 1)) {
      OD(2, slot) = -r(3);
      OL(2, slot) = lane + r(2) - r(2);
    }
  }
  // 6. The play fake and the flea flicker.
  if (Position(1) == positions::Codes({"RB"}) && (c_.PlayFakeOption || fleaFlicker)) {
    // Slot 1 comes to the quarterback's side of the line in the middle of the field and then runs
    // up to it, as if he had the ball.
    OD(2, 1) = -3, OL(2, 1) = 0;
    OD(3, 1) = 0, OL(3, 1) = 0;
    if (fleaFlicker) {
      Holder(3) = 1;
      InAir(3) = 1;
      Holder(4) = Q;
      // The exchange with the back takes two more frames, which the next step carries into the
      // throw frame: a 3-frame route is thrown in frame 6 instead of 4.
      fc_ = 4;
    }
  }
  // 7. The throw frame.
  fc_ += targetRouteFrames_ - 1;
  for (int f = 1; f <= fc_; ++f) Holder(f) = Q;
  // 8. A back, receiver or tight end throws after a pitch.
  if (trickPass) {
    InAir(3) = 1;
    // Frame 3 is the pitch to this man. He holds the ball from there to the throw and stands six
    // yards behind his starting depth.
    passer_ = trickPasser != 0 ? trickPasser : 6;
    for (int f = 3; f <= fc_; ++f) Holder(f) = passer_;
    for (int f = 2; f <= 4; ++f) OD(f, passer_) = OD(0, passer_) - 6, OL(f, passer_) = Lane(passer_);
  }
  // 9. The throw.
  if (!sack && fc_ >= 1) {
    InAir(fc_) = 1;
    Holder(fc_) = carrier_;
  }
  // 10. The run after the catch.
  if (p_.PassOutcome == Pass::Complete) {
    const int rest = yards - p_.AirYards;
    // One more frame for each full five yards after the catch: 12 yards give 2 frames at a pace of
    // 6. A shorter run adds none, and the check on extra also prevents a division by zero.
    const int extra = p_.AirYards < yards ? IntOf(rest / 5.0) : 0;
    if (extra > 0) {
      const int pace = IntOf(static_cast<double>(rest) / extra);
      for (int i = 1; i <= extra; ++i) {
        Holder(fc_ + i) = carrier_;
        OD(fc_ + i, carrier_) = std::min(pace * (i + 2) + p_.AirYards, yards - 1);
      }
      fc_ += extra;
    }
    // Sets the last frame whether or not any were added, past the goal line on a score and
    // otherwise a yard short of the gain.
    OD(fc_, carrier_) = yards >= s_.YardsToGoal ? s_.YardsToGoal + r(7) + 2 : yards - 1;
  }
  // 11. The passer's feet.
  for (int f = 2; f <= fc_; ++f) OL(f, Q) = (OL(f, Q) == kNoTarget ? 0 : OL(f, Q)) + r(2) - r(2);
  // 12. The sack.
  if (sack && fc_ >= 2) {
    // The quarterback is brought close to the final loss one frame before the end so that he does
    // not jump there.
    OD(fc_ - 1, Q) = yards + r(2) - r(2);
    OD(fc_, Q) = yards;
  }
  // 13.
  if (p_.OutOfBounds) {
    runLateral_ = Lane(carrier_);
    PlanSidelineFinish();
  }
  if (p_.FumbleResult != Fumble::None) fumbleFrame_ = fc_;
  PlanDefenseAndPursuit();
  // Follows the defence step because it replaces the interceptor's coverage spots around the catch
  // and moves fc_ past the throw.
  if (p_.PassOutcome == Pass::Intercepted) InterceptionReturn();
}

// The interceptor's laterals in the throw frame and the one before, by the called route
// and the side the target started on.
void Planner::InterceptionReturn() {
  const int T = fc_;
  const int I = p_.InterceptionSpot;
  const int d = interceptor_;
  // If the interceptor is not in the defence's lineup there is nobody to run the ball back, and
  // the plan ends with the throw.
  if (d == 0 || T < 1) return;
  // 1.
  const int holds[3] = {5, 10, 15};
  for (int back = 1; back <= 3; ++back) {
    if (T - back < 1) break;
    int& depth = DD(T - back, d);
    depth = std::clamp(depth, I - holds[back - 1], I + holds[back - 1]);
  }
  DD(T, d) = I;
  for (int f = std::max(T - 1, 1); f <= T; ++f)
    DL(f, d) = OL(f, carrier_) + static_cast<int>(R(3) - R(3));
  // 2.
  const int a = OL(0, carrier_);
  const int r5 = static_cast<int>(R(5));
  const int r3 = static_cast<int>(R(3));
  if (const auto cut = TurnoverLaterals(c_.PassRoute, a, r5, r3)) {
    if (T - 1 >= 1) DL(T - 1, d) = cut->first;
    DL(T, d) = cut->second;
  }
  // 3. The return, 7 yards a frame back toward the passer's goal.
  Holder(T) = d;
  // A return of 16 yards takes 3 frames with steps of 7, 7 and 2, so from 20 he goes to 13, 6 and
  // 4. A return of 0 still gets one frame, which shows him with the ball.
  const int n = IntOf(p_.InterceptionReturnYards / 7.0) + 1;
  int left = p_.InterceptionReturnYards;
  for (int i = 1; i <= n; ++i) {
    const int step = std::min(7, left);
    left -= step;
    Holder(T + i) = d;
    DD(T + i, d) = DD(T + i - 1, d) - step;
  }
  fc_ = T + n;
  // Carries his lateral forward through open frames. Frame 2 goes back to frame 0, because frame 1
  // only holds the constructor's 0 and not a real spot.
  for (int f = 2; f <= fc_; ++f)
    if (DL(f, d) == kNoTarget) DL(f, d) = f == 2 ? DL(0, d) : DL(f - 1, d);
  // 4.
  DD(fc_, d) += Touchdown() ? -static_cast<int>(R(7)) : 3;
  // 5. Two offensive players chase him.
  int one = std::abs(I - p_.InterceptionReturnYards) <= 5 ? static_cast<int>(R(11)) : 0;
  if (p_.AirYards > 20) one = 0;
  const int gap = I - p_.InterceptionReturnYards;
  // The place where the return ended decides who is near: far behind the line a slot from the
  // receivers' group, around it any slot, well downfield one from 6 up. A catch at 15 with 40
  // yards back gives -25 and so the first group.
  int two = gap < -20 ? static_cast<int>(R(5)) : gap < 11 ? static_cast<int>(R(11)) : static_cast<int>(R(5)) + 6;
  const bool likely = R(3) <= 2;
  // The target is the most natural chaser and is used after the likely draw or on a very short
  // return.
  if (likely || p_.InterceptionReturnYards < R(5) + 3) two = carrier_;
  Chase(one, true, fc_, n, d);
  Chase(two, true, fc_, n, d);
}

// A chaser follows the runner half a frame behind and ends on his last spot.
void Planner::Chase(int chaser, bool offenseChases, int last, int returnFrames, int runner) {
  // Slot 0 is how callers say "no chaser", and the call then changes nothing.
  if (chaser < 1 || chaser > 11 || runner < 1) return;
  // References choose the tables by side, so one body serves both teams; the runner is read from
  // the opposite side's tables.
  auto& chDepth = offenseChases ? offDep_ : defDep_;
  auto& chLateral = offenseChases ? offLat_ : defLat_;
  auto& rnDepth = offenseChases ? defDep_ : offDep_;
  auto& rnLateral = offenseChases ? defLat_ : offLat_;
  for (int k = 9; k >= 1; --k) {
    // Limits the chase to the return. With last = 12 and 4 return frames, k runs 3, 2, 1 and fills
    // frames 8, 9 and 10, none before the ball was taken.
    if (k >= returnFrames) continue;
    const int f = last - k - 1;
    if (f < 1) continue;
    // The mean of two neighbouring frames puts him between the runner's spots: 13 and 7 give 10.
    chDepth(f, chaser) = CInt((rnDepth(f, runner) + rnDepth(f - 1, runner)) / 2.0);
    chLateral(f, chaser) = CInt((rnLateral(f, runner) + rnLateral(f - 1, runner)) / 2.0);
  }
  chDepth(last, chaser) = rnDepth(last, runner);
  chLateral(last, chaser) = rnLateral(last, runner);
  if (Touchdown()) chDepth(last, chaser) = rnDepth(last, runner) - static_cast<int>(R(3)) - static_cast<int>(R(3));
}

// ---- The defence ----

void Planner::PlanDefenseAndPursuit() {
  // Completes the offence's frames and then layers the defence: start spots, blitz, rush,
  // coverage, drift and pursuit. Each layer overwrites the one before, so the tackler's final spot
  // is set at the very end. The caller must have fixed fc_ and the carrier already.
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  const bool sack = p_.PassOutcome == Pass::Sack;
  const bool passing = p_.PassOutcome != Pass::None;
  const int yards = p_.PlayYards;
  // 1. A sack ends sooner, on the quarterback.
  if (sack) {
    // On a sack the drift is skipped and pursuers run at slot 6, the man with the ball.
    carrier_ = 6;
    // Only longer plays are shortened: 6 frames become 4.8, rounded to 5, while 4 stay 4.
    if (fc_ > 4) fc_ = CInt(0.8 * fc_);
  }
  const int k = carrier_;
  // 2. The rushers pursue.
  if (const int slot = DefSlotOf(p_.HurryingRusher); slot != 0) pursuerOne_ = slot;
  if (const int slot = DefSlotOf(p_.SecondRusher); slot != 0) pursuerTwo_ = slot;
  // 3. The offence's gaps: the nearest earlier frame's spot.
  for (int slot = 1; slot <= 6; ++slot) {
    // Closes the gaps for slots 1 to 6, which the coverage and pursuit below read as real spots.
    // Frame 1 is never left open, so the backward search is sure to find a value.
    for (int f = fc_; f >= 2; --f) {
      // Keeps runners from leaving the picture behind the goal: anyone more than five yards past
      // the line is put back near it.
      if (OD(f, slot) > s_.YardsToGoal + 5) OD(f, slot) = s_.YardsToGoal + r(4) + 3;
      for (auto* table : {&offLat_, &offDep_}) {
        if ((*table)(f, slot) != kNoTarget) continue;
        for (int e = f - 1; e >= 1; --e) {
          if ((*table)(e, slot) != kNoTarget) {
            (*table)(f, slot) = (*table)(e, slot);
            break;
          }
        }
      }
    }
  }
  // 4. The defence starts two yards off its formation spot; 5. by the coverage depth.
  const CoverDepth cover = c_.CoverageDepth;
  const int coverShift = cover == CoverDepth::Tight ? -3 : cover == CoverDepth::Short ? -1
                         : cover == CoverDepth::Deep ? 1 : cover == CoverDepth::VeryDeep ? 3 : 0;
  for (int d = 1; d <= 11; ++d) {
    // The formation depth changes sign: -5 becomes 7, and tight coverage then makes it 4. Linemen
    // ignore both and stand right at the line.
    DD(2, d) = 2 - DD(0, d);
    DL(2, d) = DL(0, d);
    if (DefLineman(d)) DD(2, d) = r(2) - 1;
    else DD(2, d) += coverShift;
  }
  // 6. Blitzers, twice over.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int d = 1; d <= 11; ++d) {
      if (Blitzes(d)) {
        int& m = DL(2, d);
        // Blitzers move toward the middle, further the wider they start; those already inside only
        // shift a little.
        if (m < -13) m += 3 + r(3);
        else if (m <= -7) m += 1 + r(2);
        else if (m <= 6) m += r(2) - r(2);
        else if (m <= 13) m -= 1 + r(2);
        else m -= 3 + r(3);
        DD(2, d) -= r(4) + 1;
        // A blitzer who would still be on his own side is put across the line in frame 2, so the
        // rush can be seen from the start.
        if (DD(2, d) >= 0) DD(2, d) = -r(2);
      }
      // The man who gets the sack has a head start of two yards unless he is already two yards
      // deep.
      if (sack && ValidPlayer(p_.Sacker) && DefPlayer(d) == p_.Sacker && DD(2, d) > -2) DD(2, d) -= 2;
    }
  }
  // 7. The pass rush.
  if (passing) {
    for (int d = 1; d <= 11; ++d) {
      if (!positions::In(DefPosition(d), positions::Codes({"DL", "DT", "DE", "DE-LB"}))) continue;
      const PlayerRecord* rec = DefRecord(d);
      const int rush = rec != nullptr ? rec->PassRush : 0;
      // Strength bounds the next draw, so it limits the yards gained in a frame. PassRush can add
      // one to it after a coin toss, and a missing record counts as 0 and rarely or never earns
      // that.
      auto push = [&] { return r(2) + (Chance(2) && R(2) < rush ? 1 : 0); };
      int strength = push();
      if (p_.OriginalPlayCall == OffenseCall::Screen) strength += r(2);
      // Frame 4 builds on frame 3, so a strong first push is kept and the rusher goes on closing
      // in.
      DD(3, d) = DD(2, d) - r(strength);
      strength = push();
      DD(4, d) = DD(3, d) - r(strength);
    }
  }
  // 8. Coverage of the eligible receivers.
  if (passing) {
    const std::vector<int>& free = st_.flow.FreeDefenderSlots;
    // Free defenders are counted from 1, and 0 is returned when the list is too short, which
    // switches off the help that asked for him.
    auto freeDefender = [&](int a) { return static_cast<int>(free.size()) >= a ? free[static_cast<std::size_t>(a - 1)] : 0; };
    for (int p = 1; p <= 5; ++p) {
      const int q = OffPlayer(p);
      // Coverage is stored by player number on both sides: the receiver's number gives the
      // defender's number, which then has to be turned into a slot.
      const int c = ValidPlayer(q) ? DefSlotOf(c_.CoverageAssignments[q]) : 0;
      const bool marked = p == k || (ValidPlayer(q) && q == p_.OriginalBallCarrier);
      const bool hasLast = OD(fc_, p) != kNoTarget && OL(fc_, p) != kNoTarget;
      // Defenders follow only once the receiver is past the line, so routes still in the backfield
      // do not pull them forward.
      auto running = [&](int f) { return OD(f, p) != kNoTarget && OD(f, p) > 0 && OL(f, p) != kNoTarget; };
      // 1. Man coverage.
      if (c != 0 && !Blitzes(c)) {
        for (int f = 2; f <= fc_; ++f) {
          if (!running(f)) continue;
          DL(f, c) = OL(f, p);
          // Stays a few yards deeper than the receiver in each frame, on the same lateral.
          DD(f, c) = OD(f, p) + r(2) + 2;
          if (hasLast) {
            int x = r(3) + 1;
            // The cushion in the last frame shows how well the target was covered. At level 1 a
            // draw of 2 leaves the defender 6 yards off, otherwise 4.
            if (f == fc_ && marked) x = st_.narration.TargetCoverageLevel == 1 ? r(3) + 4 : r(2) + 2;
            if (f == 2) x += 2;
            DL(fc_, c) = OL(fc_, p);
            // The last frame is rewritten in each round, so it has a spot even when the receiver
            // is not past the line at the end. If he is, the round for fc_ itself has the final
            // say.
            DD(fc_, c) = OD(fc_, p) + x;
          }
        }
      }
      // 2. Deep help on long passes.
      const int helper = freeDefender(1);
      // The first free defender helps only when he is not already tied to a doubled receiver. The
      // chance is drawn for each receiver in turn, so a later one can take him over.
      if ((c_.PlayCall == OffenseCall::Long || c_.PlayCall == OffenseCall::Bomb) && helper != 0
          && c_.DoubledReceivers[1] == 0 && Chance(3)) {
        for (int f = 2; f <= fc_; ++f) {
          if (!running(f) || (c != 0 && Blitzes(c))) continue;
          DL(f, helper) = OL(f, p);
          DD(f, helper) = OD(f, p) + r(7);
          if (hasLast) {
            DL(fc_, helper) = OL(fc_, p);
            DD(fc_, helper) = OD(fc_, p) + r(6);
          }
        }
        // Keeps the deep man from starting close to the line when no route or an early one set his
        // frame 2.
        if (DD(2, helper) < 5) DD(2, helper) = r(7) + 4;
      }
      // 3. Double coverage.
      for (int a = 1; a <= 2; ++a) {
        const int extra = freeDefender(a);
        // The a-th doubled receiver belongs to the a-th free defender. Without a valid player or a
        // free man the double is left out.
        if (!ValidPlayer(q) || c_.DoubledReceivers[a] != q || extra == 0) continue;
        for (int f = 2; f <= fc_; ++f) {
          if (!running(f)) continue;
          DL(f, extra) = OL(f, p);
          // Frame 2 lies halfway between the receiver's formation depth and his first spot, so the
          // extra man comes over gradually.
          DD(f, extra) = f == 2 ? CInt((OD(2, p) + OD(0, p)) / 2.0) : OD(f, p) + r(5);
          if (hasLast) {
            DL(fc_, extra) = OL(fc_, p);
            const int behind = f == fc_ ? r(4) : a == 1 ? r(3) + r(3) : r(2) + r(3);
            DD(fc_, extra) = OD(fc_, p) + behind;
          }
        }
        if (DD(2, extra) < 5) DD(2, extra) = r(7) + 4;
      }
    }
  }
  // 9. Everybody drifts toward the ball.
  if (!sack) {
    // Runs start the drift in frame 3. Passes wait for the first frame with the ball in the air,
    // so coverage stays as planned until then; if there is none the start lies past fc_ and nobody
    // drifts.
    int first = c_.PlayKind == 2 ? 0 : 3;
    if (c_.PlayKind == 2) {
      for (int f = 1; f <= fc_ && first == 0; ++f)
        if (InAir(f) == 1) first = f;
      if (first == 0) first = fc_ + 1;
    }
    int start = kFirstWorkFrame;  // no limit until a frame sets one
    for (int d = 1; d <= 11; ++d) {
      for (int f = std::max(first, 2); f <= fc_; ++f) {
        if (OL(f, k) != kNoTarget && DL(f - 1, d) != kNoTarget) {
          // Moves a tenth of the way to the ball with a little jitter: from 10 toward 0 gives 9.
          // Where the frame before has a spot, this replaces the coverage lateral of step 8.
          DL(f, d) = CInt((9.0 * DL(f - 1, d) + OL(f, k)) / 10.0) + (f == 2 ? 0 : r(3) - r(3));
          // Depth follows later on a good gain and at once on a play that gains nothing. start is
          // not reset between defenders, so the value carries over to the next one.
          if (yards > R(3) + 3) start = 5;
          else if (yards < 1) start = 2;
        }
        if (OD(f, k) != kNoTarget && DD(f - 1, d) != kNoTarget && f >= start)
          DD(f, d) = CInt((4.0 * DD(f - 1, d) + OD(f, k)) / 5.0);
      }
      // Brings everyone back to at most one yard across the line in frame 2. Outside sacks this
      // also limits the blitzers' start set in step 6.
      if (DD(2, d) < -1) DD(2, d) = -1;
    }
  }
  // 10. Who pursues.
  bool clear = false;
  // A long completion or run has usually broken free, so the pursuers are dropped. This affects
  // only the two pursuers; the tackler is handled separately.
  if (c_.PlayKind == 2 && yards > R(20) + 20) clear = true;
  {
    const long a = R(3), b = R(3);
    if (yards > a + b && R(4) < 4) clear = true;
  }
  // Nobody runs down a carrier when the pass was not caught by the offence; InterceptionReturn
  // brings its own chasers.
  if (p_.PassOutcome == Pass::Intercepted || p_.PassOutcome == Pass::Incomplete) clear = true;
  if (clear) pursuerOne_ = pursuerTwo_ = 0;
  if (Chance(5)) pursuerOne_ = 0;
  if (Chance(5)) pursuerTwo_ = 0;
  // 11. The pursuit; the tackler ends on the carrier.
  if (pursuerOne_ != 0) Pursue(pursuerOne_, 1);
  if (pursuerTwo_ != 0) Pursue(pursuerTwo_, 2);
  if (tackler_ != 0) {
    Pursue(tackler_, 3);
    // 12. After a fumble lost the tackler still ends on the carrier.
    if (!Touchdown() || p_.FumbleResult == Fumble::Lost) {
      DL(fc_, tackler_) = OL(fc_, k);
      DD(fc_, tackler_) = yards;
    }
  }
}

// Moves a defender toward the carrier frame by frame as a weighted mean of both spots, starting
// from his own frame 2. The share closed grows from a quarter for which = 2 through a third for 1
// to half for 3: with the carrier at 9 and the defender at 3 the depths are 4.5, 5 and 6 before
// jitter and rounding.
void Planner::Pursue(int d, int which) {
  const int k = carrier_;
  const int yards = p_.PlayYards;
  for (int f = 3; f <= fc_; ++f) {
    double C = OD(f, k);
    // On a gaining play a carrier still in the backfield counts as one yard past the line, so
    // pursuers are not drawn too far across it.
    if (yards > 0) C = std::max(C, 1.0);
    const double Cl = OL(f, k);
    const double P = DD(f - 1, d);
    const double Pl = DL(f - 1, d);
    double lateral = which == 1 ? (Cl + 2 * Pl) / 3 : which == 2 ? (Cl + 3 * Pl) / 4 : (Cl + Pl) / 2;
    if (Chance(2)) lateral += static_cast<double>(R(2) - R(2));
    double depth = 0;
    if (which == 1) {
      depth = (C + 2 * P) / 3 + static_cast<double>(R(3) - R(3));
      if (DefPlayer(d) == p_.HurryingRusher) depth = (C + P) / 2 + static_cast<double>(R(2) - R(2));
      // Holds his ground rather than coming up short of where the play ends. With 12 yards gained,
      // P = 8 and C = 2 the mean of 6 is refused and he stays at 8.
      if (depth < P && depth <= yards) depth = P;
    } else if (which == 2) {
      depth = (C + 3 * P) / 4 + static_cast<double>(R(3) - R(3));
      if (depth < P && depth <= yards) depth = P;
      // Comes after the hold above, unlike in the first branch, so the second rusher may move up
      // toward the ball even when it is short of the gain.
      if (DefPlayer(d) == p_.SecondRusher) depth = (C + P) / 2 + static_cast<double>(R(2) - R(2));
    } else {
      depth = (C + P) / 2 + static_cast<double>(R(3) - R(3));
    }
    DL(f, d) = CInt(lateral);
    DD(f, d) = CInt(depth);
  }
}

// ---- Kicks ----

void Planner::PlanPunt() {
  // Plans the kick with the punting team in the offence tables and the return team in the defence
  // tables, where slot 1 is the returner. PlanDefenseAndPursuit is not used, so every spot that
  // matters has to be set here.
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  const Punt result = p_.PuntResult;
  const bool blocked = result == Punt::Blocked;
  // 1. The blocker.
  const int blocker = blocked ? r(5) + 2 : 0;
  // 2. Where the ball lands.
  kickLandingLateral_ = r(9) - r(9);
  if (c_.PlayCall == OffenseCall::PuntSideline || Chance(4)) {
    kickLandingLateral_ = r(5) + 12;
    if (Chance(2)) kickLandingLateral_ = r(6);
  }
  if (result == Punt::OutOfBounds) kickLandingLateral_ = Chance(2) ? 24 : -24;
  // A blocked ball stays in the middle, whatever the sideline draws above chose.
  if (blocked) kickLandingLateral_ = 0;
  // 3. The kick, the returner and the rush.
  fc_ = 5;
  InAir(3) = 1;
  // The returner stands where the punt comes down; on a block he waits at a drawn depth and does
  // not take part.
  DD(3, 1) = blocked ? r(5) + 20 : p_.PuntDistance;
  const int rusher = r(5) + 6;
  DL(3, rusher) = 0;
  DD(3, rusher) = -3 - r(4);
  Holder(4) = 1;
  if (blocked) {
    Holder(4) = blocker;
    DL(3, blocker) = 0, DD(3, blocker) = -5 - r(3);
    DL(4, blocker) = 0, DD(4, blocker) = -15;
  }
  // 4. The coverage.
  const int d20 = std::min(p_.PuntDistance, 20);
  for (int p = 1; p <= 11; ++p) {
    // Slot 6 kicks and does not run with the coverage.
    if (p == 6) continue;
    OL(2, p) = Hold(Lane(p) + r(2) - r(2), 15);
    OL(3, p) = Hold(Lane(p) + r(7) - r(7), 11);
    OD(2, p) = p <= 2 ? r(3) + 10 : r(5) - r(5);
    // On short punts d20 is the punt's own distance, so these men do not run far past the ball.
    if (p == 2 || p == 4) OD(3, p) = d20 - r(10) + r(3);
    else if (p == 9) OD(3, p) = d20 - r(10) - r(5);
    else OD(3, p) = blocked ? r(5) + 3 : r(15) + 15;
  }
  // 5. The return team.
  for (int d : {2, 4}) {
    DD(2, d) = OD(2, d) + r(3) - r(3);
    DL(2, d) = OL(2, d) + r(2) - r(2);
  }
  const int ret = p_.PuntReturnYards;
  // The longer the return, the further his blockers stand in front of the coverage: 25 yards give
  // -5.
  const int h = ret > 30 ? -7 : ret > 20 ? -5 : ret >= 11 ? -3 : 0;
  for (int d = 2; d <= 11; ++d) {
    if (d == 6) continue;
    // Each blocker is paired with the coverage man of the same slot. On a blocked punt only the
    // lateral changes, which keeps the depths of the men who rushed the kick.
    DL(3, d) = OL(3, d) + r(3) - r(3);
    if (!blocked) DD(3, d) = OD(3, d) + h + r(5) - r(5);
  }
  // 6. By the result.
  if (result == Punt::Touchback) {
    fc_ = 3;
    DD(3, 1) = 95 - s_.YardsToGoal;
  } else if (result == Punt::OutOfBounds) {
    fc_ = 5;
  } else if (result == Punt::FairCatch) {
    fc_ = 4;
  } else if (blocked) {
    fc_ = 3;
  } else {
    // A return of 12 yards gives 2 + 4 = 6 frames. After a 40-yard punt he goes 40, 35, 30, and
    // the line after the loop sets the last one to 40 - 12 + 2 = 30.
    fc_ = IntOf(std::abs(ret) / 5.0) + 4;
    for (int f = 4; f <= fc_; ++f) {
      Holder(f) = 1;
      DD(f, 1) = DD(f - 1, 1) - 5;
    }
    DD(fc_, 1) = p_.PuntDistance - ret + 2;
    DL(3, 1) = kickLandingLateral_;
    for (int f = 4; f <= fc_; ++f) {
      // Both limits are drawn anew for each frame, so the swing is wide at first, narrower later
      // and ends at no fixed frame.
      const long early = R(3) + 3, late = R(3) + 7;
      int move = 0;
      if (f < early) move = r(5) - r(5);
      else if (f > late) move = 0;
      else move = r(3) - r(3);
      DL(f, 1) = DL(f - 1, 1) + move;
    }
    carrier_ = 1;
    // The punting team's second man makes the tackle.
    OD(fc_ - 1, 2) = p_.PuntDistance - ret + r(2) - r(2);
    OL(fc_ - 1, 2) = DL(fc_ - 1, 1) + r(3) - r(3);
    if (!Touchdown()) OD(fc_, 2) = DD(fc_, 1), OL(fc_, 2) = DL(fc_, 1);
    if (p_.FumbleResult != Fumble::None) fumbleFrame_ = fc_;
  }
}

// Here the receiving team is in the offence tables and the kicking team, with its kicker in slot
// 6, in the defence tables. The length first set to 5 is replaced once the return yards are used,
// and the roles found by Participants are replaced by random slots.
void Planner::PlanKickoff() {
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  const bool onside = c_.PlayCall == OffenseCall::KickOnside;
  const int line = st_.flow.KickoffLine;
  const int k0 = KickoffSpot(rules_.KickoffYardLine + p_.KickoffPenaltyShift);
  // 1. The landing.
  if (kickReturnerUsed_ < 1) kickReturnerUsed_ = 1;
  // The table index is limited to a real slot, while the member keeps its value for the finished
  // plan.
  const int ret = std::clamp(kickReturnerUsed_, 1, 11);
  kickLandingLateral_ = r(9) - r(9);
  if (c_.PlayCall == OffenseCall::KickAngle || Chance(4)) {
    kickLandingLateral_ = r(5) + 10;
    if (Chance(2)) kickLandingLateral_ = -kickLandingLateral_;
  }
  if (p_.KickoffOutOfBounds) {
    // A kick out of bounds gets a new distance and a lateral on one of the sidelines. The adjusted
    // distance reaches SubSteps and BallFlightTarget through the plan.
    kickoffDistance_ = k0 - r(10) - r(5);
    kickLandingLateral_ = Chance(2) ? kSidelineLateral : -kSidelineLateral;
  }
  // 2. The returner waits where it lands.
  OL(3, ret) = kickLandingLateral_ + (s_.OffenseSlot == 1 ? -1 : 1);
  // The one-yard offset beside the ball could put him past the sideline, so it is limited again.
  if (p_.KickoffOutOfBounds) OL(3, ret) = Hold(OL(3, ret), kSidelineLateral);
  int returnerLateral = kickLandingLateral_;
  // 3. The kicker's approach and the cover depth.
  fc_ = 5;
  DL(2, 6) = 0;
  DD(2, 6) = DD(0, 6) + s_.YardsToGoal - line + 9;
  const int cover = p_.PlayYards > R(10) + 25 ? r(10) + 20 : p_.PlayYards + r(5) + 5;
  // 4. The kick.
  InAir(3) = 1;
  Holder(3) = 6;
  OD(3, ret) = CInt((100.0 - kickoffDistance_ - line) / 99.0);
  // 5. The receiving team drops back to block.
  for (int p = 4; p <= 11; ++p) {
    // The returner has his own path and must not be moved with the blockers.
    if (p == ret) continue;
    if (onside) {
      OD(3, p) = CInt((100.0 - kickoffDistance_ - line) / 99.0);
    } else {
      OD(3, p) = CInt((100.0 - line) / 99.0 + OD(0, p) + line - 2) - (r(5) + 25);
      if (p >= 7) OD(3, p) -= r(3) + 3;
    }
    for (int f = 4; f <= 19; ++f) {
      // Blockers move up quickly until about frame 6 and then only shift in place. The limit is
      // drawn again each frame, and depths are filled well beyond a usual return.
      const long threshold = R(2) + 5;
      OD(f, p) = OD(f - 1, p) + (f > threshold ? r(2) - r(2) : r(4) + r(3));
    }
  }
  // 6. The return.
  fc_ = IntOf(p_.PlayYards / 5.0) + 3;
  // The loop reaches frame 4 even when a short return ends in frame 3, so the frame after the kick
  // also has the returner as holder.
  for (int f = 4; f <= std::max(fc_, 4); ++f) {
    Holder(f) = ret;
    OD(f, ret) = OD(f - 1, ret) + 5;
    if (f == 5) {
      // In frame 5 he makes his main move, now and then a sharp cut of more than seven yards;
      // later frames bring only small shifts.
      if (Chance(5)) returnerLateral += Chance(2) ? 7 + r(3) : -7 - r(3);
      else returnerLateral += r(9) - r(9);
    } else if (f > 5 && Chance(3)) {
      returnerLateral += r(5) - r(5);
    }
    returnerLateral = Hold(returnerLateral, 20);
    OL(f, ret) = returnerLateral;
  }
  // The last two frames are tied to the real return yards, replacing the steady five yards a
  // frame.
  if (fc_ >= 2) OD(fc_ - 1, ret) = p_.PlayYards - 3;
  OD(fc_, ret) = p_.PlayYards;
  if (Touchdown() && p_.FumbleResult == Fumble::None) OD(fc_, ret) = p_.PlayYards + r(3) + 3;
  // 7. The kicking team covers.
  const int end = p_.PlayYards + k0 - kickoffDistance_;
  auto anyButKicker = [&] {
    const int slot = r(10);
    // The kicker's slot is swapped for 11, so he is not picked to chase. The three picks are
    // independent and may name the same man.
    return slot == 6 ? 11 : slot;
  };
  tackler_ = anyButKicker();
  pursuerOne_ = anyButKicker();
  pursuerTwo_ = anyButKicker();
  // On a long return the pursuers are usually dropped, which leaves the runner in the open.
  if (p_.PlayYards > R(40) + 30) {
    if (R(6) <= 5) pursuerOne_ = 0;
    if (R(6) <= 5) pursuerTwo_ = 0;
  }
  if (onside) pursuerOne_ = pursuerTwo_ = 0;
  auto chasing = [&](int d) { return d == tackler_ || d == pursuerOne_ || d == pursuerTwo_; };
  for (int d = 1; d <= 11; ++d) {
    if (d == 6) {
      DD(3, d) = cover + 10;
      continue;
    }
    DD(3, d) = cover + r(7) - r(7);
    DL(3, d) = DL(0, d);
  }
  for (int f = 4; f <= fc_ - 1; ++f) {
    const long sprint = R(4) + 8;
    for (int d = 1; d <= 11; ++d) {
      if (d == 6) continue;
      DD(f, d) = DD(f - 1, d) + r(3) - r(3);
      DL(f, d) = DL(f - 1, d);
      // Chasers close a third of the distance more often than the rest: from 9 toward a returner
      // at 0 the lateral becomes 6.
      if ((chasing(d) || Chance(3)) && Chance(3)) DL(f, d) = CInt((2.0 * DL(f, d) + OL(f, ret)) / 3.0);
      // Late in a long return chasers leave the coverage line and run back with the play, four
      // yards a frame. With cover 25, frame 10 gives 38 less a draw.
      if (chasing(d) && f > sprint) DD(f, d) = cover + 4 * (f - 6) - 3 - r(3);
    }
  }
  for (int d : {pursuerOne_, pursuerTwo_})
    if (d != 0) DD(fc_, d) = end + r(5) - r(5);
  if (!Touchdown() && tackler_ != 0) {
    DD(fc_, tackler_) = p_.PlayYards + 1;
    // The last three frames share the returner's lateral, so the tackler runs in on him instead of
    // jumping there. A score leaves him on his own path.
    for (int f = std::max(fc_ - 2, 1); f <= fc_; ++f) DL(f, tackler_) = OL(f, ret);
  }
  // 8.
  carrier_ = ret;
  if (p_.FumbleResult != Fumble::None) fumbleFrame_ = fc_;
}

// Both kinds of place kick share one short plan: the ball goes up in frame 3, slot 1 is the holder
// from then on and slot 6 steps to the middle five yards back. Result and direction of the kick
// are left to BallFlightTarget.
void Planner::PlanPlaceKick() {
  fc_ = 5;
  for (int f = 3; f <= 5; ++f) Holder(f) = 1;
  InAir(3) = 1;
  OL(2, 6) = 0;
  OD(2, 6) = -5;
  if (p_.FumbleResult != Fumble::None) fumbleFrame_ = 5;
}

// A fumble recovered and run back: by the defence toward the offence's goal, or by the
// offence on toward the goal it attacks. The other side chases.
void Planner::PlanFumbleReturn(bool defence) {
  // Appends the return to a finished plan, so it runs from Run after the play's own planner and
  // starts in that planner's last frame.
  auto r = [&](long n) { return static_cast<int>(R(n)); };
  if (carrier_ == 0) carrier_ = 1;
  const int rec = recoverer_;
  // Without a recoverer in the expected lineup the plan is left as it was.
  if (rec == 0) return;
  const int T = std::max(fc_, 1);
  auto& depth = defence ? defDep_ : offDep_;
  auto& lateral = defence ? defLat_ : offLat_;
  // 1. The recovery spot.
  depth(T, rec) = p_.PlayYards;
  // The ball lies where the carrier was, so the recoverer is brought to that lateral unless the
  // route's cut below replaces it.
  for (int f = std::max(T - 1, 1); f <= T; ++f) lateral(f, rec) = OL(f, carrier_) + r(3) - r(3);
  const int a = OL(0, carrier_);
  const int r5 = r(5), r3 = r(3);
  if (const auto cut = TurnoverLaterals(c_.PassRoute, a, r5, r3)) {
    if (T - 1 >= 1) lateral(T - 1, rec) = cut->first;
    lateral(T, rec) = cut->second;
  }
  // 2. The run back, 7 yards a frame.
  Holder(T) = rec;
  // The same steps as an interception return: 10 yards take 2 frames of 7 and 3. way gives the
  // direction, down in depth for the defence and up for the offence.
  const int n = IntOf(p_.FumbleReturnYards / 7.0) + 1;
  int left = p_.FumbleReturnYards;
  const int way = defence ? -1 : 1;
  for (int i = 1; i <= n; ++i) {
    const int step = std::min(7, left);
    left -= step;
    Holder(T + i) = rec;
    depth(T + i, rec) = depth(T + i - 1, rec) + way * step;
  }
  fc_ = T + n;
  for (int f = 2; f <= fc_; ++f)
    if (lateral(f, rec) == kNoTarget) lateral(f, rec) = f == 2 ? lateral(0, rec) : lateral(f - 1, rec);
  if (Touchdown()) {
    depth(fc_, rec) -= r(7);
    // A return that scores is shown without chasers.
    return;
  }
  depth(fc_, rec) += 3;
  // 3. The chasers.
  int one = std::abs(p_.PlayYards - p_.FumbleReturnYards) <= 5 ? r(11) : 0;
  if (p_.AirYards > 20) one = 0;
  const int gap = p_.PlayYards - p_.FumbleReturnYards;
  int two = gap < -20 ? r(5) : gap < 11 ? r(11) : r(5) + 6;
  const bool likely = R(3) <= 2;
  if (likely || p_.FumbleReturnYards < R(5) + 3) two = carrier_;
  // Passing defence as the second argument makes the offence chase when the defence has the ball,
  // and the other way round.
  Chase(one, defence, fc_, n, rec);
  Chase(two, defence, fc_, n, rec);
}

// ---- The whole plan ----

FramePlan Planner::Run() {
  // Must come first, since the planners read and sometimes replace the slots it finds.
  Participants();
  switch (c_.PlayKind) {
    case 1: PlanRunPlay(); break;
    case 2: PlanPassPlay(); break;
    case 3: PlanPunt(); break;
    case 4:
    case 6: PlanPlaceKick(); break;
    case 5: PlanKickoff(); break;
    // An unknown kind of play is planned by nobody: fc_ stays 0 and only the formation and open
    // frames come out.
    default: break;
  }
  // Done after the play itself because the return starts at fc_ and makes the plan longer.
  if (p_.FumbleResult == Fumble::Lost) PlanFumbleReturn(true);
  if (p_.FumbleResult == Fumble::Kept) PlanFumbleReturn(false);
  // Set last so that no planner can overwrite it: in this formation slot 1 has the ball from the
  // start.
  if (s_.SpecialFormation == 5) Holder(1) = Holder(2) = 1;
  return Cut();
}

// The tables hold 30 frames: a longer plan keeps its first 29 and ends on its own last
// frame, so the markers still finish where the play did.
FramePlan Planner::Cut() {
  FramePlan plan;
  const int last = std::clamp(fc_, 0, kLastWorkFrame);
  const int count = std::min(last, kLastAnimationFrame);
  for (int f = 0; f <= kLastAnimationFrame; ++f) {
    // With 34 planned frames count is 30: frames 0 to 29 are copied as they are and frame 30 takes
    // frame 34. Shorter plans are copied one to one.
    const int from = f == count && last > count ? last : f;
    for (int slot = 0; slot <= 11; ++slot) {
      plan.offenseLateral(f, slot) = offLat_(from, slot);
      plan.offenseDepth(f, slot) = offDep_(from, slot);
      plan.defenseLateral(f, slot) = defLat_(from, slot);
      plan.defenseDepth(f, slot) = defDep_(from, slot);
    }
    // The ball arrays are filled from frame 1 on; frame 0 is only the formation.
    if (f >= 1) {
      plan.ballHolderSlot[f] = holder_[from];
      plan.ballInAirFrames[f] = inAir_[from];
    }
  }
  plan.animationFrameCount = count;
  // Event frames are held to the last frame kept, so a fumble in frame 33 is reported in frame 30
  // and can still be shown.
  auto within = [&](int frame) { return frame > count ? count : frame; };
  plan.interceptionFrame = within(interceptionFrame_);
  plan.fumbleFrame = within(fumbleFrame_);
  plan.carrierSlot = carrier_;
  plan.passerSlot = passer_;
  plan.interceptorSlot = interceptor_;
  plan.tacklerSlot = tackler_;
  plan.pursuerOneSlot = pursuerOne_;
  plan.pursuerTwoSlot = pursuerTwo_;
  plan.recovererSlot = recoverer_;
  plan.calledTargetSlot = calledTarget_;
  plan.runLateral = runLateral_;
  plan.kickLandingLateral = kickLandingLateral_;
  plan.kickoffDistance = kickoffDistance_;
  plan.kickReturnerUsed = kickReturnerUsed_;
  return plan;
}

// A spot of a table in frame f, or the nearest earlier frame's when f has none.
int Latest(const Arr2<int, 0, kLastAnimationFrame, 0, 11>& table, int frame, int slot) {
  // The frame is clamped to the table first, and 0 is returned when no frame up to it has a spot.
  for (int f = std::clamp(frame, 0, kLastAnimationFrame); f >= 0; --f)
    if (table(f, slot) != kNoTarget) return table(f, slot);
  return 0;
}

}  // namespace

// A new Planner for each call means no state is carried from one play to the next; what does carry
// on is the generator.
FramePlan PlanPlay(const Game& state, const RulesState& rules, const FormationFrame& formation, Random& rng) {
  return Planner(state, rules, formation, rng).Run();
}

// ---- The player's arithmetic ----

FieldMapping MappingOf(const Game& state) {
  const Situation& s = state.situation;
  FieldMapping map;
  // Direction of play along x: 1 toward higher values, -1 when team 2 has the ball. Callers
  // multiply yards by it.
  map.s = s.OffenseSlot == 2 ? -1 : 1;
  // At a kickoff the receiving team has the ball and the spot is where it is caught.
  map.lineX = map.s == 1 ? 110.0 - s.YardsToGoal : s.YardsToGoal + 10.0;
  return map;
}

// Chooses into how many steps a frame is split, so long flights move smoothly. The rules are
// applied in order, and those for kicks replace the number found before them.
int SubSteps(const Game& state, const FramePlan& plan, int frame) {
  const Calls& c = state.calls;
  const LastPlay& p = state.lastPlay;
  const bool flies = frame >= 1 && frame <= kLastAnimationFrame && plan.ballInAirFrames[frame] == 1;
  int n = 10;
  if (flies) {
    if (c.PlayCall == OffenseCall::Long || c.PlayCall == OffenseCall::FleaFlicker) n = 20;
    else if (c.PlayCall == OffenseCall::Bomb) n = 30;
    else n = 15;
  }
  // Added on top and in every frame of the play, in the air or not: a Bomb with this route has 35
  // steps while the ball flies.
  if (c.PlayKind == 2 && c.PassRoute == Route::Out) n += 5;
  if (c.PlayKind == 3 && flies && p.PuntResult != Punt::None) n = p.PuntResult == Punt::Blocked ? 10 : 40;
  // Grows with the length of the kick: 20 yards to the goal line give 37 steps.
  if (flies && c.PlayKind == 4) n = state.situation.YardsToGoal + 17;
  if (c.PlayKind == 5) {
    if (flies && plan.kickoffDistance > 0) n = 40;
    // Comes after the rule for flying kickoffs, so a short kick gets 15 steps in all its frames.
    if (plan.kickoffDistance >= 1 && plan.kickoffDistance <= 19) n = 15;
  }
  return std::max(n, 1);
}

// Runs and passes draw one of two choices; other kinds return 0 and take no draw from the
// generator.
int FrameTwoSound(const Game& state, Random& rng) {
  const int kind = state.calls.PlayKind;
  return kind == 1 || kind == 2 ? static_cast<int>(rng.RandomNumber(2)) : 0;
}

// Works out where the ball should land in field coordinates. It is not a pure query: on a trick
// pass it sets the plan's passer and on a punt it moves the returner in frame 3, so it should be
// called before those spots are used.
BallFlight BallFlightTarget(const Game& state, FramePlan& plan, const FieldMapping& map, int frame,
                            double ballX, double tipX, double goalPostHalfHeight, Random& rng) {
  const Calls& c = state.calls;
  const LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  auto R = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const int f = std::clamp(frame, 1, kLastAnimationFrame);
  BallFlight to;
  switch (c.PlayKind) {
    case 1:
    case 2: {
      double depth = 0, lateral = 0;
      // Without a known interceptor slot the ball goes to the carrier's spot instead, as on any
      // other pass.
      if (p.PassOutcome == Pass::Intercepted && plan.interceptorSlot != 0) {
        depth = Latest(plan.defenseDepth, f, plan.interceptorSlot);
        lateral = Latest(plan.defenseLateral, f, plan.interceptorSlot);
      } else {
        int slot = plan.carrierSlot;
        // In frame 3 of these calls the ball is the pitch to the man who will throw, not the pass
        // itself. Slot 6 is the fallback, as in PlanPassPlay.
        if (f == 3 && IsOneOf(c.PlayCall, {OffenseCall::RbPass, OffenseCall::WrPass})) {
          int passer = 6;
          const int platoon = Platoon(s.OffenseLineupNumber);
          const int off = s.OffenseSlot == 2 ? 2 : 1;
          for (int q = 1; q <= 5; ++q)
            if (ValidPlayer(c.Passer) && state.teamSlots.OffenseLineups(platoon, q, off) == c.Passer) passer = q;
          plan.passerSlot = passer;
          slot = passer;
        }
        depth = Latest(plan.offenseDepth, f, slot);
        lateral = Latest(plan.offenseLateral, f, slot);
      }
      to.x = map.X(depth);
      to.y = map.Y(lateral);
      if (p.PassOutcome == Pass::Incomplete && !p.DroppedPass) {
        // An incompletion is normally overthrown in the direction of play. Only deep balls may
        // fall short, and dropped passes are left out because they did reach the receiver.
        double miss = (R(300) + 300) / kTwipsPerYard;
        if (R(7) == 1 && p.AirYards > R(10) + 30) miss = -miss;
        to.x += map.s * miss;
      }
      // Comes after the miss and overrides it: a tipped ball goes to the middle, and an incomplete
      // one ends just beyond tipX.
      if (p.PassTippedAtLine) {
        to.y = 0;
        if (p.PassOutcome == Pass::Incomplete) to.x = tipX + 0.6 * map.s;
      }
      break;
    }
    case 3: {
      // A 40-yard punt travels 40 + 14 + 1.5 = 55.5 yards from ballX. A blocked one keeps only the
      // 1.5.
      int flight = p.PuntDistance + 14;
      if (p.PuntResult == Punt::Touchback) flight += 3 + R(5);
      if (p.PuntResult == Punt::Blocked) flight = 0;
      to.x = ballX + map.s * (flight + 1.5);
      to.y = map.Y(plan.kickLandingLateral);
      int lateral = plan.kickLandingLateral - 2 * map.s + (s.DefenseSlot == 2 ? 3 : 0);
      if (p.PuntResult == Punt::OutOfBounds) lateral = std::clamp(lateral, -kSidelineLateral, kSidelineLateral);
      // Moves the returner beside the landing point so that marker and ball meet. It replaces the
      // lateral set by PlanPunt.
      plan.defenseLateral(3, 1) = lateral;
      if (p.PuntResult == Punt::Touchback) plan.defenseDepth(3, 1) = s.YardsToGoal - R(5) - 3;
      break;
    }
    case 5: {
      const int flight = plan.kickoffDistance - (s.DefenseSlot == 1 ? 2 : 1);
      // The direction is reversed because the receiving team counts as the offence at a kickoff. A
      // distance of 60 from team 1 gives 58 + 1.5 = 59.5 yards.
      to.x = ballX - map.s * (flight + 1.5);
      to.y = map.Y(plan.kickLandingLateral);
      break;
    }
    case 4:
    case 6: {
      // A kicked try keeps its result with the try; a field goal with the play.
      bool good = p.FieldGoalResult == FieldGoal::Good;
      bool missed = p.FieldGoalResult == FieldGoal::Missed;
      bool blocked = p.FieldGoalResult == FieldGoal::Blocked;
      // During a try the field goal result does not describe this kick, so all three flags are
      // replaced together.
      if (s.PlayCallMode == PlayPhase::ExtraPoint) {
        good = s.TryState == Try::KickGood;
        missed = s.TryState == Try::KickMissed;
        blocked = s.TryState == Try::KickBlocked;
      }
      // Off the picture beyond the goal being attacked.
      to.x = map.s == 1 ? 125.0 : -0.5;
      const double h = goalPostHalfHeight * kTwipsPerYard;
      if (good) {
        const long k = RoundHalfEven(0.95 * h);
        // The difference of two equal draws centres on 0 and stays within 95 percent of the half
        // width, so a good kick passes between the posts.
        to.y = static_cast<double>(rng.RandomNumber(k) - rng.RandomNumber(k)) / kTwipsPerYard;
      } else if (missed) {
        const bool high = R(2) == 1;
        // A miss lies at least 35 twips beyond the post, on either side with equal chance, so it
        // cannot look good.
        const double off = h + 35 + R(100);
        to.y = (high ? off : -off) / kTwipsPerYard;
      } else if (blocked) {
        // A blocked kick drops behind the line.
        to.x = map.lineX - map.s * 7.0;
        to.y = 0;
      }
      break;
    }
    default:
      to.x = ballX;
      break;
  }
  return to;
}

bool HomeSuccess(const Game& state, Random& rng) { return HomeCrowdCheers(state, rng); }

// Returns the sounds in the order they are to be heard, possibly none. Each HomeSuccess call
// passes the generator on and is made separately, and the first is skipped when the whistle is
// switched off.
std::vector<int> ClosingSounds(const Game& state, const SettingsRecord& settings, Random& rng) {
  std::vector<int> sounds;
  if (settings.SoundEffects == 0) return sounds;
  if (settings.WhistleSound != 0 && !HomeSuccess(state, rng)) sounds.push_back(kSoundWhistle);
  if (HomeSuccess(state, rng))
    sounds.push_back(state.lastPlay.PlayYards > 50 && state.lastPlay.TouchdownFlag ? kSoundBigCheer : kSoundCheer);
  return sounds;
}

// Speeds above 10 are replaced by 3 and negative ones by 0, so both pauses below stay within
// bounds: 15 gives 3, and 10 stays 10.
int EffectiveVideoSpeed(int videoSpeed) { return videoSpeed > 10 ? 3 : std::max(videoSpeed, 0); }
int FramePauseMs(int videoSpeed) { return EffectiveVideoSpeed(videoSpeed) * 5; }
// Unlike the pause between frames this one does not vanish at speed 0: (0 + 5) * 3 = 15.
int ClosingPauseMs(int videoSpeed) { return (EffectiveVideoSpeed(videoSpeed) + 5) * 3; }

}  // namespace tolvane::display

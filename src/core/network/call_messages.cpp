/*
 * Turns play calls, line-ups, penalty answers and clock choices into fixed-length byte messages,
 * and turns received ones back into game state. A builder copies values from the game into a
 * record and encodes it. A reader checks kind and length, decodes the record and refuses values
 * out of range, naming the first bad field. A store function then writes an accepted offensive,
 * defensive or line-up record into the receiving game; it relies on the reader's checks, so it
 * should be given only records a reader returned. Player number 0 means nobody throughout.
 */
#include "core/network/call_messages.hpp"

#include <algorithm>

#include "core/data/defense_looks.hpp"
#include "core/data/offense_words.hpp"
#include "core/data/play_phase.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

std::string YesNo(bool v) { return v ? "Y" : "N"; }
bool IsYes(const std::string& v) { return v == "Y"; }

// The buffer starts as blanks over the full length of the kind, so bytes after the record go out
// as blanks. The record must not be longer than that length, because first() past the end of a
// span is undefined.
template <class R>
Bytes Message(MessageKind kind, const R& r) {
  Bytes out(MessageLength(kind), Byte{' '});
  EncodeRecord(r, std::span<Byte>(out).first(RecordSize<R>));
  return out;
}

// The minimum keeps first() inside the span for a short message; the callers here have already
// checked the exact length through KnownKind.
template <class R>
R Read(std::span<const Byte> message) {
  return DecodeRecord<R>(message.first(std::min(message.size(), RecordSize<R>)));
}

// The length must equal that of the kind in the header, not merely reach it. Reads at fixed
// offsets, such as message[kHeaderLength], depend on this check having passed.
bool KnownKind(std::span<const Byte> message, std::initializer_list<MessageKind> kinds) {
  const std::optional<MessageKind> kind = KindOfHeader(message);
  if (!kind || message.size() != MessageLength(*kind)) return false;
  return std::find(kinds.begin(), kinds.end(), *kind) != kinds.end();
}

// A one-letter switch as sent: "Y", "N", or blank (none set).
bool Switch(const std::string& v) { return v.empty() || v == "Y" || v == "N"; }
bool Side(const std::string& v) { return v.empty() || v == "L" || v == "R"; }

// Anything but L or R becomes None, so the blank that Side accepts ends up as no side.
FieldSide SideOf(const std::string& v) {
  return v == "L" ? FieldSide::Left : v == "R" ? FieldSide::Right : FieldSide::None;
}

}  // namespace

// ---- building ---------------------------------------------------------------------

Bytes OffenseCallMessage(const Game& game, bool tryForTwo) {
  const Calls& c = game.calls;
  const Situation& s = game.situation;
  const int o = s.OffenseSlot;
  OffenseCallRecord r;
  r.Kind = tryForTwo ? "EXTRAPOINTOFFENSE" : "OFFENSE";
  // Clamped before narrowing, so 40000 goes out as 32767 and not as whatever the cast would make
  // of it.
  r.PlayChoice = static_cast<Integer>(std::clamp(s.PlayChoice, -32768, 32767));
  r.PlayCall = std::string(OffenseCallWord(c.PlayCall));
  r.PlayKind = ClampedByte(c.PlayKind);
  r.PassRoute = std::string(RouteWord(c.PassRoute));
  r.BallCarrier = ClampedByte(c.BallCarrier);
  r.Passer = ClampedByte(c.Passer);
  r.OffenseLineupNumber = ClampedByte(s.OffenseLineupNumber);
  // Positions 1 and 7 hold side letters, the others Y or N. ReadOffenseCall and StoreOffenseCall
  // use the same numbering, so a change of position has to be made in all three.
  r.Options[1] = std::string(SideLetter(c.RunSide));
  r.Options[2] = YesNo(c.MotionOption);
  r.Options[3] = YesNo(c.PlayFakeOption);
  r.Options[4] = YesNo(c.ShotgunOption);
  r.Options[5] = YesNo(c.RolloutOption);
  r.Options[6] = YesNo(c.RunCounterOption);
  r.Options[7] = std::string(SideLetter(c.StrongSide));
  r.Options[8] = YesNo(c.HeadOutOfBoundsOption);
  r.Options[9] = YesNo(c.StayInBoundsOption);
  r.Options[10] = YesNo(c.MaxProtectOption);
  r.Options[11] = YesNo(c.NoDumpOffOption);
  r.Options[12] = YesNo(c.RunSafeOption);
  r.TryField = tryForTwo ? "TRYTWO" : "";
  r.HurryUpRequested = YesNo(game.switches.HurryUpRequested);
  for (int slot = 1; slot <= kSlots; ++slot) {
    r.ShowClockFlags[slot] = YesNo(game.flow.ShowClockFlags[slot]);
    r.RbWideFlags[slot] = ClampedByte(c.RbWideFlags[slot]);
    r.RbWideSlots[slot] = ClampedByte(c.RbWideSlots[slot]);
    r.RbWidePlayers[slot] = ClampedByte(c.RbWidePlayers[slot]);
  }
  r.NoScrambleOption = YesNo(c.NoScrambleOption);
  // The slot is an index, so it is checked first; without a valid one the pace and audibles keep
  // the record's initial values.
  if (o >= 1 && o <= kSlots) {
    r.Pace = ClampedByte(game.flow.OffensePaces[o]);
    for (int look = 1; look <= 8; ++look) r.Audibles[look] = ClampedByte(game.flow.AudiblesByLook(o, look));
  }
  r.SpecialFormation = ClampedByte(s.SpecialFormation);
  // The kind given here only sets the length; r.Kind says whether this is a try. A try is
  // therefore sent at the length of an ordinary offensive call.
  return Message(MessageKind::Offense, r);
}

// The game is not const because out-of-range calls are corrected in the game itself before they
// are copied, which keeps the sender's own state equal to what it sends for those fields.
Bytes DefenseCallMessage(Game& game) {
  Calls& c = game.calls;
  Situation& s = game.situation;
  // A number outside the roster range becomes 0, nobody, and is not moved to the nearest valid
  // player.
  auto player = [](int& v) {
    if (v < 0 || v > kMaxPlayers) v = 0;
  };
  player(c.KeyedPlayer);
  player(c.DoubledReceivers[1]);
  player(c.DoubledReceivers[2]);
  player(c.TripleCoveredReceiver);
  if (s.DefenseLineupNumber < 1 || s.DefenseLineupNumber > kLineups) s.DefenseLineupNumber = 1;
  // The count and the flags below are bounded separately; neither is worked out from the other.
  if (c.BlitzerCount > kMaxBlitzers) c.BlitzerCount = kMaxBlitzers;
  if (c.BlitzerCount < 0) c.BlitzerCount = 0;
  // A bad flag is switched off: 2 becomes 0, not 1.
  for (int& b : c.BlitzingPlayers.items)
    if (b > 1 || b < 0) b = 0;
  for (Byte& f : c.SwapCornersFlags.items)
    if (f > 1) f = 0;

  DefenseCallRecord r;
  r.Kind = s.PlayCallMode == PlayPhase::ExtraPointDefense ? "EXTRAPOINTDEFENSE" : "DEFENSE";
  r.DefenseCall = std::string(DefensivePlayWord(c.DefenseCall));
  r.CoverageType = std::string(CoverageWord(c.CoverageType));
  r.CoverageDepth = std::string(CoverDepthWord(c.CoverageDepth));
  r.KeyedPlayer = ClampedByte(c.KeyedPlayer);
  r.DoubledReceivers[1] = ClampedByte(c.DoubledReceivers[1]);
  r.DoubledReceivers[2] = ClampedByte(c.DoubledReceivers[2]);
  r.BlitzerCount = ClampedByte(c.BlitzerCount);
  r.LineShading = std::string(ShadeWord(c.LineShading));
  r.DefenseLineupNumber = ClampedByte(s.DefenseLineupNumber);
  r.SuppressTouchdown = YesNo(game.lastPlay.SuppressTouchdown);
  r.TryState = s.TryState == Try::TwoPoint ? "TRYTWO" : "";
  for (int p = 1; p <= kMaxPlayers; ++p) r.BlitzingPlayers[p] = ClampedByte(c.BlitzingPlayers[p]);
  for (int slot = 1; slot <= kSlots; ++slot) {
    r.ShowClockFlags[slot] = YesNo(game.flow.ShowClockFlags[slot]);
    r.SwapCornersFlags[slot] = c.SwapCornersFlags[slot];
  }
  r.DefenseStyle = std::string(AggressionWord(c.DefenseStyle));
  r.PassSpread = std::string(SpreadWord(c.PassSpread));
  r.TripleCoveredReceiver = ClampedByte(c.TripleCoveredReceiver);
  // Both the spy and the pace are read at the defending slot, and both keep the record's initial
  // values when that slot is out of range.
  const int d = s.DefenseSlot;
  if (d >= 1 && d <= kSlots) {
    r.QBSpy = ClampedByte(c.QBSpies[d]);
    r.Pace = ClampedByte(game.flow.OffensePaces[d]);
  }
  return Message(MessageKind::Defense, r);
}

Bytes KickCallMessage(const Game& game, PlayPhase phase) {
  const Calls& c = game.calls;
  const SlotState& t = game.teamSlots;
  KickCallRecord r;
  r.Kind = std::string(PlayPhaseWord(phase));
  r.PlayCall = std::string(OffenseCallWord(c.PlayCall));
  // This field carries two vocabularies: field-goal defence words in the field-goal return phase,
  // return words in the others. ReadKickCall chooses its parser by the same distinction, using the
  // text in Kind.
  r.ReturnTeamCall = phase == PlayPhase::FieldGoalReturn ? std::string(FieldGoalDefenseWord(c.FieldGoalDefenseCall))
                                                         : std::string(ReturnCallWord(c.ReturnTeamCall));
  r.WatchFakeCall = YesNo(c.WatchFakeCall);
  r.WatchOnsideCall = YesNo(c.WatchOnsideCall);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The index order differs: the record is addressed by slot and then returner, the game by
    // returner and then slot.
    for (int k = 1; k <= 3; ++k) r.KickReturners(slot, k) = t.KickReturners(k, slot);
    r.PuntReturners[slot] = ClampedByte(t.PuntReturners[slot]);
    r.FieldGoalKickers[slot] = ClampedByte(t.FieldGoalKickers[slot]);
    r.Punters[slot] = ClampedByte(t.Punters[slot]);
    r.KickoffKickers[slot] = ClampedByte(t.KickoffKickers[slot]);
  }
  r.PhaseAgain = r.Kind;
  // Every kicking phase's message has the one layout and length.
  return Message(MessageKind::Kickoff, r);
}

Bytes LineupMessage(const Game& game, int slot) {
  const SlotState& t = game.teamSlots;
  LineupRecord r;
  r.Kind = "LINEUP";
  for (int k = 1; k <= kLineups; ++k)
    for (int p = 1; p <= kLineupPlaces; ++p) {
      r.Block[LineupOffenseByte(k, p)] = t.OffenseLineups(k, p, slot);
      r.Block[LineupDefenseByte(k, p)] = t.DefenseLineups(k, p, slot);
    }
  // k starts at 1, so the first returner lies one byte after kLineupKickReturnerByte;
  // ApplyOpponentLineup reads with the same offset.
  for (int k = 1; k <= 3; ++k) r.Block[kLineupKickReturnerByte + k] = t.KickReturners(k, slot);
  r.Block[kLineupPuntReturnerByte] = ClampedByte(t.PuntReturners[slot]);
  r.Block[kLineupKickoffKickerByte] = ClampedByte(t.KickoffKickers[slot]);
  r.Block[kLineupFieldGoalKickerByte] = ClampedByte(t.FieldGoalKickers[slot]);
  r.Block[kLineupPunterByte] = ClampedByte(t.Punters[slot]);
  r.Block[kLineupFirstSpecialTeamerByte] = ClampedByte(t.SpecialTeamers(1, slot));
  r.Block[kLineupSecondSpecialTeamerByte] = ClampedByte(t.SpecialTeamers(2, slot));
  r.Block[kLineupHolderByte] = ClampedByte(t.Holders[slot]);
  r.Block[kLineupLongSnapperByte] = ClampedByte(t.LongSnappers[slot]);
  // Clamped to a real line-up number, because ReadLineup refuses the whole message when this byte
  // is out of range.
  r.Block[kLineupNumberByte] = ClampedByte(std::clamp(game.situation.OffenseLineupNumber, 1, kLineups));
  return Message(MessageKind::Lineup, r);
}

Bytes PenaltyMessage(bool accept) {
  Bytes out = MakeMessage(MessageKind::Penalty);
  // The answer is the first byte after the header, where ReadPenaltyDecision looks for it.
  out[kHeaderLength] = accept ? Byte{'A'} : Byte{'D'};
  return out;
}

Bytes ClockChoiceMessage(char code) {
  Bytes out = MakeMessage(MessageKind::ClockChoice);
  // ClockChoiceOf reads the last byte of the message, so the two agree only while this kind is
  // exactly one byte longer than its header.
  out[kHeaderLength] = static_cast<Byte>(code);
  return out;
}

// ---- reading ----------------------------------------------------------------------

bool MessageBounds::Player(int slot, int player) const {
  // Tested before the slot, so nobody is accepted even when the slot itself is invalid.
  if (player == 0) return true;
  if (slot < 1 || slot > kSlots) return false;
  // With 45 players in the slot and kMaxPlayers no lower, 45 passes and 46 fails.
  return player >= 1 && player <= std::min(playerCounts[slot], kMaxPlayers);
}

MessageBounds BoundsOf(const Game& game) {
  MessageBounds b;
  for (int slot = 1; slot <= kSlots; ++slot) b.playerCounts[slot] = game.teamSlots.PlayerCounts[slot];
  return b;
}

// On refusal the result is empty and error names the first field that failed; on success error is
// left as it was. The slot is that of the offence, whose roster limits the carrier, passer and
// split backs.
std::optional<OffenseCallRecord> ReadOffenseCall(std::span<const Byte> message, const MessageBounds& bounds, int slot,
                                                 std::string& error) {
  if (!KnownKind(message, {MessageKind::Offense, MessageKind::OffPlayer, MessageKind::ExtraPointOffense,
                           MessageKind::ExtraPointOffPlayer})) {
    error = "not an offensive call";
    return std::nullopt;
  }
  OffenseCallRecord r = Read<OffenseCallRecord>(message);
  auto fail = [&](const char* what) {
    error = std::string("offensive call: ") + what;
    return std::nullopt;
  };
  // An empty word is accepted and later stored as no play; a word that is present must be one the
  // parser knows.
  if (!r.PlayCall.empty() && !ParseOffenseCall(r.PlayCall)) return fail("play");
  if (!r.PassRoute.empty() && !ParseRoute(r.PassRoute)) return fail("route");
  if (r.PlayKind > 6) return fail("kind of play");
  if (!bounds.Player(slot, r.BallCarrier)) return fail("ball carrier");
  if (!bounds.Player(slot, r.Passer)) return fail("passer");
  if (r.OffenseLineupNumber < 1 || r.OffenseLineupNumber > kLineups) return fail("platoon");
  if (!Side(r.Options[1]) || !Side(r.Options[7])) return fail("side");
  // Position 7 is skipped because it holds a side letter, already checked with position 1.
  for (int k = 2; k <= 12; ++k)
    if (k != 7 && !Switch(r.Options[k])) return fail("option");
  if (!Switch(r.NoScrambleOption) || !Switch(r.ShowClockFlags[1]) || !Switch(r.ShowClockFlags[2]))
    return fail("option");
  if (!r.TryField.empty() && r.TryField != "TRYTWO") return fail("try");
  for (int k = 1; k <= 2; ++k) {
    if (r.RbWideFlags[k] > 1) return fail("split-wide back");
    // Place 0 is accepted along with 1 to kLineupPlaces.
    if (r.RbWideSlots[k] > kLineupPlaces) return fail("split-wide back");
    if (!bounds.Player(slot, r.RbWidePlayers[k])) return fail("split-wide back");
  }
  if (r.Pace > 4) return fail("pace");
  for (Byte a : r.Audibles.items)
    if (a > 8) return fail("audible");
  if (r.SpecialFormation > 5) return fail("formation");
  return r;
}

std::optional<DefenseCallRecord> ReadDefenseCall(std::span<const Byte> message, const MessageBounds& bounds, int slot,
                                                 std::string& error) {
  if (!KnownKind(message, {MessageKind::Defense, MessageKind::ExtraPointDefense})) {
    error = "not a defensive call";
    return std::nullopt;
  }
  DefenseCallRecord r = Read<DefenseCallRecord>(message);
  auto fail = [&](const char* what) {
    error = std::string("defensive call: ") + what;
    return std::nullopt;
  };
  // Only the play may be empty by an explicit rule. The words that follow go straight to their
  // parsers, so an empty one passes only if its parser takes it.
  if (!r.DefenseCall.empty() && !ParseDefensivePlay(r.DefenseCall)) return fail("play");
  if (!ParseCoverage(r.CoverageType)) return fail("coverage");
  if (!ParseCoverDepth(r.CoverageDepth)) return fail("depth");
  if (!ParseShade(r.LineShading)) return fail("shading");
  if (!ParseAggression(r.DefenseStyle)) return fail("style");
  if (!ParseSpread(r.PassSpread)) return fail("spread");
  // The players keyed, doubled and tripled are the offence's.
  const int offence = slot == 1 ? 2 : 1;
  if (!bounds.Player(offence, r.KeyedPlayer)) return fail("keyed player");
  if (!bounds.Player(offence, r.DoubledReceivers[1]) || !bounds.Player(offence, r.DoubledReceivers[2]))
    return fail("doubled receiver");
  if (!bounds.Player(offence, r.TripleCoveredReceiver)) return fail("triple coverage");
  if (r.DefenseLineupNumber < 1 || r.DefenseLineupNumber > kLineups) return fail("platoon");
  if (r.BlitzerCount > kMaxBlitzers) return fail("blitzers");
  // The flags are counted afresh, since BlitzerCount is only a number the sender supplied. Each is
  // held to kMaxBlitzers, but the two need not match.
  int blitzers = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (r.BlitzingPlayers[p] > 1) return fail("blitzer");
    if (r.BlitzingPlayers[p] == 1) {
      // The position in the array is itself the player number, so a flag set beyond the defence's
      // roster is refused.
      if (!bounds.Player(slot, p)) return fail("blitzer");
      ++blitzers;
    }
  }
  if (blitzers > kMaxBlitzers) return fail("blitzers");
  if (!Switch(r.ShowClockFlags[1]) || !Switch(r.ShowClockFlags[2])) return fail("clock flag");
  if (r.SwapCornersFlags[1] > 1 || r.SwapCornersFlags[2] > 1) return fail("corner swap");
  if (!bounds.Player(slot, r.QBSpy)) return fail("spy");
  return r;
}

std::optional<KickCallRecord> ReadKickCall(std::span<const Byte> message, const MessageBounds& bounds,
                                           std::string& error) {
  if (!KnownKind(message, {MessageKind::Kickoff, MessageKind::KickReturn, MessageKind::Punt, MessageKind::PuntReturn,
                           MessageKind::FieldGoal, MessageKind::FieldGoalReturn, MessageKind::ExtraPoint})) {
    error = "not a kicking call";
    return std::nullopt;
  }
  KickCallRecord r = Read<KickCallRecord>(message);
  auto fail = [&](const char* what) {
    error = std::string("kicking call: ") + what;
    return std::nullopt;
  };
  if (!r.PlayCall.empty() && !ParseOffenseCall(r.PlayCall)) return fail("play");
  if (r.Kind == "FIELDGOALRETURN") {
    if (!r.ReturnTeamCall.empty() && !ParseFieldGoalDefense(r.ReturnTeamCall)) return fail("return call");
  } else if (!r.ReturnTeamCall.empty() && !ParseReturnCall(r.ReturnTeamCall)) {
    return fail("return call");
  }
  if (!Switch(r.WatchFakeCall) || !Switch(r.WatchOnsideCall)) return fail("watch call");
  // The message names kickers and returners for each slot, so each is checked against its own
  // slot's roster and the function needs no slot argument.
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int k = 1; k <= 3; ++k)
      if (!bounds.Player(slot, r.KickReturners(slot, k))) return fail("kick returner");
    if (!bounds.Player(slot, r.PuntReturners[slot]) || !bounds.Player(slot, r.FieldGoalKickers[slot]) ||
        !bounds.Player(slot, r.Punters[slot]) || !bounds.Player(slot, r.KickoffKickers[slot]))
      return fail("kicker");
  }
  return r;
}

// Besides ranges, this refuses a line-up that names one player twice. The two groups of places of
// a line-up are compared separately, for line-up 1 from bytes 13 and 109 on, so a player may stand
// once in each; 0 may repeat. Those offsets are written out and must agree with LineupOffenseByte
// and LineupDefenseByte.
std::optional<LineupRecord> ReadLineup(std::span<const Byte> message, const MessageBounds& bounds, int slot,
                                       std::string& error) {
  if (!KnownKind(message, {MessageKind::Lineup})) {
    error = "not a line-up";
    return std::nullopt;
  }
  LineupRecord r = Read<LineupRecord>(message);
  auto fail = [&](const char* what) {
    error = std::string("line-up: ") + what;
    return std::nullopt;
  };
  // Every byte before the line-up number is treated as a player number, so any other kind of value
  // added to the block has to go after it.
  for (int b = 0; b < kLineupNumberByte; ++b)
    if (!bounds.Player(slot, r.Block[b])) return fail("player");
  if (r.Block[kLineupNumberByte] < 1 || r.Block[kLineupNumberByte] > kLineups) return fail("platoon");
  // A player holds one place of a line-up at most.
  for (int k = 1; k <= kLineups; ++k)
    for (int base : {12 * k, 96 + 12 * k})
      for (int p = 1; p <= kLineupPlaces; ++p)
        for (int q = p + 1; q <= kLineupPlaces; ++q)
          if (r.Block[base + p] != 0 && r.Block[base + p] == r.Block[base + q]) return fail("player in two places");
  return r;
}

// There are three outcomes: accepted, declined, and no valid answer. Callers must test that a
// value is present before reading it, because declined is a present value of false.
std::optional<bool> ReadPenaltyDecision(std::span<const Byte> message) {
  if (!KnownKind(message, {MessageKind::Penalty})) return std::nullopt;
  const Byte letter = message[kHeaderLength];
  if (letter == 'A') return true;
  if (letter == 'D') return false;
  return std::nullopt;
}

char ClockChoiceOf(std::span<const Byte> message) {
  // An empty message counts as N. Otherwise the last byte is returned as it is, with no check of
  // the kind or the letter.
  return message.empty() ? 'N' : static_cast<char>(message.back());
}

// ---- applying ---------------------------------------------------------------------

void StoreOffenseCall(Game& game, const OffenseCallRecord& r) {
  Calls& c = game.calls;
  Situation& s = game.situation;
  s.PlayChoice = r.PlayChoice;
  c.BallCarrier = r.BallCarrier;
  // A number out of range falls back to line-up 1 here as well, although ReadOffenseCall already
  // refuses it.
  s.OffenseLineupNumber = r.OffenseLineupNumber > kLineups || r.OffenseLineupNumber < 1 ? 1 : r.OffenseLineupNumber;
  c.PlayKind = r.PlayKind;
  // The receiving game's own OffenseSlot decides where pace and audibles go, so it must be set
  // before the call is stored. With no valid slot they are dropped and the rest is still stored.
  const int o = s.OffenseSlot;
  if (o >= 1 && o <= kSlots) {
    game.flow.OffensePaces[o] = r.Pace;
    for (int look = 1; look <= 8; ++look) game.flow.AudiblesByLook(o, look) = r.Audibles[look];
  }
  c.PlayCall = ParseOffenseCall(r.PlayCall).value_or(OffenseCall::None);
  c.PassRoute = ParseRoute(r.PassRoute).value_or(Route::None);
  c.RunSide = SideOf(r.Options[1]);
  // Only Y switches an option on; N and blank both store false, which also clears what an earlier
  // call had left set.
  c.MotionOption = IsYes(r.Options[2]);
  c.PlayFakeOption = IsYes(r.Options[3]);
  c.ShotgunOption = IsYes(r.Options[4]);
  c.RolloutOption = IsYes(r.Options[5]);
  c.RunCounterOption = IsYes(r.Options[6]);
  c.StrongSide = SideOf(r.Options[7]);
  c.HeadOutOfBoundsOption = IsYes(r.Options[8]);
  c.StayInBoundsOption = IsYes(r.Options[9]);
  c.MaxProtectOption = IsYes(r.Options[10]);
  c.NoDumpOffOption = IsYes(r.Options[11]);
  c.RunSafeOption = IsYes(r.Options[12]);
  c.NoScrambleOption = IsYes(r.NoScrambleOption);
  s.SpecialFormation = r.SpecialFormation;
  c.Passer = r.Passer;
  for (int k = 1; k <= 2; ++k) {
    c.RbWideFlags[k] = r.RbWideFlags[k];
    c.RbWideSlots[k] = r.RbWideSlots[k];
    c.RbWidePlayers[k] = r.RbWidePlayers[k];
    game.flow.ShowClockFlags[k] = IsYes(r.ShowClockFlags[k]);
  }
}

void StoreDefenseCall(Game& game, const DefenseCallRecord& r) {
  Calls& c = game.calls;
  Situation& s = game.situation;
  // Copied without a fallback, unlike the offensive number, so the range check in ReadDefenseCall
  // is what keeps it valid.
  s.DefenseLineupNumber = r.DefenseLineupNumber;
  c.DefenseCall = ParseDefensivePlay(r.DefenseCall).value_or(DefensivePlay::None);
  // A delay called by the defence replaces the offence's play. StoreOffenseCall writes the same
  // field, so storing an offensive call after this one would undo the delay.
  if (c.DefenseCall == DefensivePlay::Delay) c.PlayCall = OffenseCall::Delay;
  // The fallbacks here and below apply when a word does not parse, so each setting ends with a
  // definite value.
  c.CoverageDepth = ParseCoverDepth(r.CoverageDepth).value_or(CoverDepth::Normal);
  const int d = s.DefenseSlot;
  if (d >= 1 && d <= kSlots) c.QBSpies[d] = r.QBSpy;
  c.CoverageType = ParseCoverage(r.CoverageType).value_or(Coverage::Zone);
  c.LineShading = ParseShade(r.LineShading).value_or(Shade::Normal);
  c.DefenseStyle = ParseAggression(r.DefenseStyle).value_or(Aggression::Normal);
  c.PassSpread = ParseSpread(r.PassSpread).value_or(Spread::Normal);
  c.KeyedPlayer = r.KeyedPlayer;
  c.DoubledReceivers[1] = r.DoubledReceivers[1];
  c.DoubledReceivers[2] = r.DoubledReceivers[2];
  c.TripleCoveredReceiver = r.TripleCoveredReceiver;
  for (int k = 1; k <= kSlots; ++k) {
    game.flow.ShowClockFlags[k] = IsYes(r.ShowClockFlags[k]);
    c.SwapCornersFlags[k] = r.SwapCornersFlags[k];
  }
  for (int p = 1; p <= kMaxPlayers; ++p) c.BlitzingPlayers[p] = r.BlitzingPlayers[p];
  c.BlitzerCount = std::min<int>(r.BlitzerCount, kMaxBlitzers);
}

void ApplyOpponentLineup(Game& game, const LineupRecord& r, int slot) {
  // The places say which player stands where, and the entries say where each player stands. The
  // two tables mirror each other and must be changed together.
  SlotState& t = game.teamSlots;
  // Line-up by line-up, the players who leave a place lose their entry before those who
  // come take theirs: a player moved from one place to another keeps the new one.
  auto apply = [&](PerLineupPlaceSlot<Byte>& places, PerLineupSlotPlayer<Byte>& entries, int k, int base) {
    // Two passes are needed. If player 12 moves from place 5 to place 3, a single pass would write
    // his entry as 3 and then clear it on reaching place 5; clearing all the leavers first leaves
    // it at 3.
    for (int p = 1; p <= kLineupPlaces; ++p) {
      const Byte leaving = places(k, p, slot);
      if (leaving >= 1 && leaving <= kMaxPlayers) entries(k, slot, leaving) = 0;
    }
    for (int p = 1; p <= kLineupPlaces; ++p) {
      const Byte coming = r.Block[base + p];
      places(k, p, slot) = coming;
      // An empty place, 0, is stored in the table of places but has no entry to update.
      if (coming >= 1 && coming <= kMaxPlayers) entries(k, slot, coming) = static_cast<Byte>(p);
    }
  };
  for (int k = 1; k <= kLineups; ++k) {
    // Place 0 gives the byte just before the first place, so that adding p from 1 upwards reaches
    // each place in turn.
    apply(t.OffenseLineups, t.OffenseLineupSlots, k, LineupOffenseByte(k, 0));
    apply(t.DefenseLineups, t.DefenseLineupSlots, k, LineupDefenseByte(k, 0));
  }
  for (int k = 1; k <= 3; ++k) t.KickReturners(k, slot) = r.Block[kLineupKickReturnerByte + k];
  t.PuntReturners[slot] = r.Block[kLineupPuntReturnerByte];
  t.KickoffKickers[slot] = r.Block[kLineupKickoffKickerByte];
  t.FieldGoalKickers[slot] = r.Block[kLineupFieldGoalKickerByte];
  t.Punters[slot] = r.Block[kLineupPunterByte];
  t.SpecialTeamers(1, slot) = r.Block[kLineupFirstSpecialTeamerByte];
  t.SpecialTeamers(2, slot) = r.Block[kLineupSecondSpecialTeamerByte];
  t.Holders[slot] = r.Block[kLineupHolderByte];
  t.LongSnappers[slot] = r.Block[kLineupLongSnapperByte];
  // The game has one such number, not one per slot, so it is replaced whichever slot the line-up
  // belongs to.
  game.situation.OffenseLineupNumber = r.Block[kLineupNumberByte];
}

}  // namespace tolvane

/*
 * Carries a running game from the host to the client as fixed-length messages, one kind for each
 * sort of news. On the host, a builder copies game state into a record, clamps the numbers to the
 * width of their fields and has Message lay the record out in a blank-filled buffer. On the
 * client, a Read function decodes the bytes and refuses what does not fit, and the matching Apply
 * function writes the record into the client's Game. The Apply functions use slots from the record
 * as indexes, so Read must have accepted the record first. PlayboxMessage and PlayByPlayMessage
 * also change the host's own state.
 */
#include "core/network/host_messages.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/data/defense_looks.hpp"
#include "core/data/kick_results.hpp"
#include "core/data/offense_words.hpp"
#include "core/data/penalty_call.hpp"
#include "core/data/play_odds_state.hpp"
#include "core/data/play_phase.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

std::string YesNo(bool v) { return v ? "Y" : "N"; }
// Whatever is not exactly "Y" counts as no, so a blank flag turns a switch off when it is applied.
bool IsYes(const std::string& v) { return v == "Y"; }
// Accepts what a flag field may hold on arrival. Blank passes as well as "Y" and "N", and IsYes
// later takes the blank for no.
bool Switch(const std::string& v) { return v.empty() || v == "Y" || v == "N"; }
// The guard used before a number serves as an index into the pairs, which run from 1 to 2. Slot 0
// stands for no side yet and fails here.
bool Slot(int v) { return v == 1 || v == 2; }
// A platoon the host sends as 0 (none yet) is the first.
int Platoon(Byte v) { return v >= 1 && v <= kLineups ? v : 1; }

// Lays a record out as a message of the full length for its kind. The encoded record must not be
// longer than that length, because `first` takes RecordSize<R> bytes from the buffer. The caller
// sets Kind beforehand, as the receiving ReadKind tells messages apart by their header.
template <class R>
Bytes Message(MessageKind kind, const R& r) {
  // The buffer starts as blanks, so the room between the end of the record and the end of the
  // message goes out as filler.
  Bytes out(MessageLength(kind), Byte{' '});
  EncodeRecord(r, std::span<Byte>(out).first(RecordSize<R>));
  return out;
}

// The first step of the Read functions for records: gives the record, or nothing when length or
// header is wrong. The values inside are not judged here; that is left to the caller.
template <class R>
std::optional<R> ReadKind(std::span<const Byte> message, MessageKind kind) {
  // The length is compared first, so the header is looked at only in a message of the full size,
  // and the `first` below cannot reach past the end.
  if (message.size() != MessageLength(kind) || KindOfHeader(message) != kind) return std::nullopt;
  return DecodeRecord<R>(message.first(RecordSize<R>));
}

// How a pass ended, as the play-by-play message carries it.
constexpr std::array<std::pair<Pass, std::string_view>, 8> kPassWords{{
    {Pass::None, ""},
    {Pass::Complete, "C"},
    {Pass::Incomplete, "I"},
    {Pass::Intercepted, "IN"},
    {Pass::Sack, "S"},
    {Pass::Scramble, "SC"},
    {Pass::DumpOff, "DO"},
    {Pass::Nullified, "NU"},
}};

// Writes the outcome for the wire and ParsePass reads it back from the same table, so a new Pass
// value needs a row there. Without one it would go out as "" and come back as Pass::None.
std::string_view PassWord(Pass p) {
  for (const auto& [value, word] : kPassWords)
    if (value == p) return word;
  return "";
}

// An empty word matches the table's first row and gives Pass::None. An unknown word gives nothing,
// which makes ReadPlayByPlay refuse the message.
std::optional<Pass> ParsePass(std::string_view word) {
  for (const auto& [value, word2] : kPassWords)
    if (word2 == word) return value;
  return std::nullopt;
}

// Reads a word back by trying the listed values against PuntWord, so the spelling lives in one
// place. A Punt value absent from this list could be sent but would be refused on arrival.
std::optional<Punt> ParsePunt(std::string_view word) {
  for (Punt p : {Punt::None, Punt::Returned, Punt::FairCatch, Punt::Touchback, Punt::OutOfBounds, Punt::Blocked,
                 Punt::Fumbled})
    if (PuntWord(p) == word) return p;
  // A blank field means no punt, whatever word PuntWord gives for Punt::None.
  if (word.empty()) return Punt::None;
  return std::nullopt;
}

// Works like ParsePunt, with PenaltyKindWord as the source of the words, but has no separate rule
// for a blank: it passes only if one of the listed kinds has the empty word.
std::optional<FoulKind> ParseFoulKind(std::string_view word) {
  for (FoulKind k : {FoulKind::None, FoulKind::Offense, FoulKind::Defense, FoulKind::OffensePreSnap,
                     FoulKind::DefensePreSnap, FoulKind::KickoffOutOfBounds, FoulKind::KickReturn})
    if (PenaltyKindWord(k) == word) return k;
  return std::nullopt;
}

// The phases in which coverage is forced to Zone. PlayboxMessage applies this on the host and
// ApplyPlaybox on the client, so both sides hold the same coverage for a kick. Phases not listed,
// such as ExtraPointOffense, leave the coverage as it was called.
bool IsKickingPhase(PlayPhase p) {
  switch (p) {
    case PlayPhase::FieldGoal:
    case PlayPhase::FieldGoalReturn:
    case PlayPhase::Punt:
    case PlayPhase::PuntReturn:
    case PlayPhase::ExtraPoint:
    case PlayPhase::Kickoff:
    case PlayPhase::KickReturn: return true;
    default: return false;
  }
}

// A Variant holding a Double: the type code 5 as a two-byte number, then the Double.
void PutVariantDouble(Arr<Byte, 1, 20>& out, int at, double v) {
  // `at` counts from 1 while `items` counts from 0, so items[at + 1] is element at + 2. With at =
  // 1 the type code fills elements 1 and 2 and the Double elements 3 to 10; with at = 11 they are
  // 11, 12 and 13 to 20, which ends exactly at the array's last element.
  out[at] = 5;
  out[at + 1] = 0;
  std::memcpy(&out.items[static_cast<std::size_t>(at + 1)], &v, sizeof v);
}

// The reverse of PutVariantDouble, with the same offsets. Gives nothing when the type code is not
// 5 in two bytes, low byte first, or when the number is infinite or not a number.
std::optional<double> GetVariantDouble(const Arr<Byte, 1, 20>& in, int at) {
  if (in[at] != 5 || in[at + 1] != 0) return std::nullopt;
  double v = 0;
  std::memcpy(&v, &in.items[static_cast<std::size_t>(at + 1)], sizeof v);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string NumberText(double v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// Reads what NumberText wrote. Parsing stops at the first character that is not part of the
// number, so "12.5 x" gives 12.5. Text that is empty, unreadable or out of range gives 0, and so
// do "inf" and "nan", which from_chars would otherwise accept.
double NumberOf(const std::string& text) {
  double v = 0;
  const std::string t = Trim(text);
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc{} && std::isfinite(v) ? v : 0;
}

// Encodes a stat line into the 100 bytes that one row of the update message has room for.
// ApplyStatsUpdate decodes the same 100 bytes on the client.
Arr<Byte, 1, 100> LineImage(const StatLineRecord& line) {
  Arr<Byte, 1, 100> out;
  EncodeRecord(line, std::span<Byte>(out.items.data(), out.items.size()));
  return out;
}

// A player's game line, or an empty one when the pair names nobody.
StatLineRecord GameLineOf(const Game& game, int slot, int player) {
  // Both numbers are tested before the lookup because callers pass 0 for a side or a player that
  // does not exist. The pair 0, 0 therefore yields an empty line, not a read outside the table.
  if (!Slot(slot) || player < 1 || player > kMaxPlayers) return {};
  return game.teamSlots.PlayerStats(StatKind::Game, slot, player);
}

}  // namespace

// ---- building (host) ----------------------------------------------------------------

Bytes PlayboxMessage(ProgramState& state) {
  // Builds the message that precedes a play call: who is on the field, who has which job and which
  // phase is on. It is not a pure read, since in a kicking phase it also changes the host's
  // coverage and its display.
  Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  // This comes before the record is filled and acts on the host itself, so that the host's call
  // agrees with the Zone that ApplyPlaybox sets on the client for the same phases. `state.display`
  // is used without a test and must be set by then.
  if (IsKickingPhase(s.PlayCallMode)) {
    state.calls.CoverageType = Coverage::Zone;
    state.display->SetCoverageOptionZone();
  }
  PlayboxRecord r;
  r.Kind = "PLAYBOX";
  r.PlayCallMode = std::string(PlayPhaseWord(s.PlayCallMode));
  r.OffenseSlot = ClampedByte(s.OffenseSlot);
  r.DefenseSlot = ClampedByte(s.DefenseSlot);
  r.OffenseLineupNumber = ClampedByte(s.OffenseLineupNumber);
  r.DefenseLineupNumber = ClampedByte(s.DefenseLineupNumber);
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int k = 1; k <= kLineups; ++k)
      for (int p = 1; p <= kLineupPlaces; ++p) {
        // The indexes change order on the way out: the game keeps (line-up, place, slot), the
        // message (slot, place, line-up). ApplyPlaybox turns them back, so the two must be changed
        // together.
        r.OffenseLineups(slot, p, k) = t.OffenseLineups(k, p, slot);
        r.DefenseLineups(slot, p, k) = t.DefenseLineups(k, p, slot);
      }
    for (int k = 1; k <= 3; ++k) r.KickReturners(slot, k) = t.KickReturners(k, slot);
    r.PuntReturners[slot] = ClampedByte(t.PuntReturners[slot]);
    r.Punters[slot] = ClampedByte(t.Punters[slot]);
    r.FieldGoalKickers[slot] = ClampedByte(t.FieldGoalKickers[slot]);
    r.KickoffKickers[slot] = ClampedByte(t.KickoffKickers[slot]);
    r.SwapCornersFlags[slot] = state.calls.SwapCornersFlags[slot];
    r.FirstSpecialTeamers[slot] = ClampedByte(t.SpecialTeamers(1, slot));
    r.SecondSpecialTeamers[slot] = ClampedByte(t.SpecialTeamers(2, slot));
    r.LongSnappers[slot] = ClampedByte(t.LongSnappers[slot]);
    r.Holders[slot] = ClampedByte(t.Holders[slot]);
    r.RbWideFlags[slot] = ClampedByte(state.calls.RbWideFlags[slot]);
    r.RbWideSlots[slot] = ClampedByte(state.calls.RbWideSlots[slot]);
    r.RbWidePlayers[slot] = ClampedByte(state.calls.RbWidePlayers[slot]);
  }
  // The host's request arrives as the client's HurryUpActive, a different switch from the one read
  // here.
  r.HurryUpRequested = YesNo(state.switches.HurryUpRequested);
  r.SafetyFlag = YesNo(state.lastPlay.SafetyFlag);
  // The wind has two states on the wire. ApplyPlaybox takes "+" as AtBack and whatever else it
  // finds as Against.
  r.WindSign = s.WindSign == WindSide::AtBack ? "+" : "-";
  r.PlayClockOn = YesNo(state.flow.PlayClockOn);
  r.OffensePlayClock = ClampedByte(state.setup.Settings.OffensePlayClock);
  r.DefensePlayClock = ClampedByte(state.setup.Settings.DefensePlayClock);
  r.SpecialFormation = ClampedByte(s.SpecialFormation);
  // The pace is looked up by the offense's slot, so it is read only when that slot is 1 or 2.
  // Otherwise the record's initial value goes out.
  if (Slot(s.OffenseSlot)) r.Pace = ClampedByte(state.flow.OffensePaces[s.OffenseSlot]);
  r.ShotgunOption = YesNo(state.calls.ShotgunOption);
  return Message(MessageKind::PlayBox, r);
}

// Sends the score, clock, down and drive totals. Unlike PlayboxMessage it leaves the game
// untouched, and the client copies the numbers over its own through ApplyScoreboard.
Bytes ScoreboardMessage(const Game& game) {
  const Situation& s = game.situation;
  ScoreboardRecord r;
  r.Kind = "SCOREBOARD";
  r.Quarter = ClampedByte(s.Quarter);
  r.Down = ClampedByte(s.Down);
  r.YardsToGo = ClampedByte(s.YardsToGo);
  r.YardsToGoal = ClampedByte(s.YardsToGoal);
  // The clock goes into a signed Integer field, not a Byte, since a quarter's seconds can exceed
  // 255.
  r.QuarterClock = ClampedInteger(s.QuarterClock);
  r.OffenseSlot = ClampedByte(s.OffenseSlot);
  r.DefenseSlot = ClampedByte(s.DefenseSlot);
  r.OffenseLineupNumber = ClampedByte(s.OffenseLineupNumber);
  r.DefenseLineupNumber = ClampedByte(s.DefenseLineupNumber);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // A score above 255 cannot travel; the message has no wider field.
    r.ScoreBySlot[slot] = ClampedByte(s.ScoreBySlot[slot]);
    r.TimeoutsLeft[slot] = ClampedByte(s.TimeoutsLeft[slot]);
  }
  r.HurryUpRequested = YesNo(game.switches.HurryUpRequested);
  r.DrivePlays = ClampedByte(s.DrivePlays);
  r.DriveYards = ClampedInteger(s.DriveYards);
  r.DriveSeconds = ClampedInteger(s.DriveSeconds);
  return Message(MessageKind::Scoreboard, r);
}

// A short form of the situation which also tells which slot belongs to the client and which to the
// host. ReadClock refuses it unless those two and both sides of the ball are 1 or 2, so it makes
// sense only once the slots are assigned.
Bytes ClockMessage(const Game& game) {
  const Situation& s = game.situation;
  ClockRecord r;
  r.Kind = "CLOCK";
  r.Down = ClampedByte(s.Down);
  r.YardsToGo = ClampedByte(s.YardsToGo);
  r.QuarterClock = ClampedInteger(s.QuarterClock);
  r.Quarter = ClampedByte(s.Quarter);
  r.ClientSlot = ClampedByte(game.switches.ClientSlot);
  r.HostSlot = ClampedByte(game.switches.HostSlot);
  r.OffenseSlot = ClampedByte(s.OffenseSlot);
  r.DefenseSlot = ClampedByte(s.DefenseSlot);
  return Message(MessageKind::Clock, r);
}

// Sends the flag on the last play: its kind as a word, its six yes or no properties and the slot
// that must decide on it. A deciding slot of 0 is accepted by ReadReferee, so a penalty may leave
// nobody to decide.
Bytes RefereeMessage(const Game& game) {
  const LastPlay& l = game.lastPlay;
  RefereeRecord r;
  r.Kind = "REFEREE";
  r.PenaltyKind = std::string(PenaltyKindWord(l.PenaltyKind));
  r.PenaltyLossOfDown = YesNo(l.PenaltyLossOfDown);
  r.PenaltyAutoFirstDown = YesNo(l.PenaltyAutoFirstDown);
  r.PenaltyAddedToPlay = YesNo(l.PenaltyAddedToPlay);
  r.PenaltyAutoAccept = YesNo(l.PenaltyAutoAccept);
  r.PenaltyAutoDecline = YesNo(l.PenaltyAutoDecline);
  r.PenaltyEnforced = YesNo(l.PenaltyEnforced);
  r.PenaltyDecidingSlot = ClampedByte(l.PenaltyDecidingSlot);
  r.PenaltyText = l.PenaltyText;
  r.PlayYards = ClampedInteger(l.PlayYards);
  r.PenaltyYards = ClampedInteger(l.PenaltyYards);
  r.FlaggedPenaltyName = l.FlaggedPenaltyName;
  return Message(MessageKind::Referee, r);
}

Bytes CoinTossFormMessage(const Game& game, const std::string& caption) {
  CoinTossFormRecord r;
  r.Kind = "COINTOSSFORM";
  // The clamp to 0..9 keeps the text to one digit. The slots travel as characters here and not as
  // byte values, unlike in most of the other records.
  r.WinnerSlot = std::to_string(std::clamp(game.flow.CoinTossWinnerSlot, 0, 9));
  r.ChooserSlot = std::to_string(std::clamp(game.flow.TossChooserSlot, 0, 9));
  r.Caption = caption;
  return Message(MessageKind::CoinTossForm, r);
}

// Sends a challenge with its chance of being upheld. The chance is written twice, once through the
// record and once straight into the bytes, and the second writing is the one that counts.
Bytes DisplayChallengeMessage(const Game& game, const std::string& text) {
  const LastPlay& l = game.lastPlay;
  DisplayChallengeRecord r;
  r.Kind = "DISPLAY-CHALLENGE";
  r.Text = text;
  const std::string chance = std::to_string(std::clamp(l.ChallengeReversalChance, 0, 100));
  // Pads to three characters: 7 becomes two blanks and "7", 45 one blank and "45", 100 stays as it
  // is. The clamp to 0..100 above keeps the length between 1 and 3; a longer text would make 3 -
  // size wrap round to a huge count.
  r.ReversalChance = std::string(3 - chance.size(), ' ') + chance;
  r.ChallengingSlot = std::to_string(std::clamp(l.ChallengingSlot, 0, 9));
  r.BoothReview = YesNo(l.BoothReview);
  Bytes out = Message(MessageKind::DisplayChallenge, r);
  // The chance stands right-aligned: its leading blanks are kept as they are.
  std::copy(r.ReversalChance.begin(), r.ReversalChance.end(), out.begin() + 220);
  return out;
}

// Has no record behind it: the text is copied straight after the header. Text beyond 150
// characters is cut off, and a shorter one leaves the rest as MakeMessage made it.
Bytes ChallengeResultsMessage(const std::string& text) {
  Bytes out = MakeMessage(MessageKind::ChallengeResults);
  const std::size_t n = std::min<std::size_t>(text.size(), 150);
  std::copy_n(text.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(kHeaderLength));
  return out;
}

// Builds the account of the play just run: the narration, both calls, the odds behind the play and
// its outcome. It takes the game as changeable because it may fill in KickReturnerUsed. Several
// numbers are tidied on the way so that ReadPlayByPlay does not refuse the whole message for one
// stray value.
Bytes PlayByPlayMessage(Game& game) {
  const NarrationState& n = game.narration;
  const Calls& c = game.calls;
  const LastPlay& l = game.lastPlay;
  const Situation& s = game.situation;
  // PlayCount does not yet include the play being told, so its entry in the by-play lists is one
  // further on: with 12 plays counted, entry 13 is sent. ApplyPlayByPlay makes the same sum from
  // the client's PlayCount.
  const int play = s.PlayCount + 1;
  // A returner of 0 is set to 1 in the game itself, so that host and client go on with the same
  // number. `l` refers to the same object and sees the change.
  if (l.KickReturnerUsed == 0) game.lastPlay.KickReturnerUsed = 1;

  PlayByPlayRecord r;
  r.Kind = "PLAYBYPLAY";
  // The client refuses a count above kSentNarrationLines, so a longer narration is cut to that
  // many lines and the count sent is the cut one.
  const int lines = std::clamp(n.PbpLineCount, 0, kSentNarrationLines);
  r.PbpLineCount = ClampedByte(lines);
  for (int i = 1; i <= lines; ++i) {
    r.Lines[i] = n.PlayTextLines[i].substr(0, 40);
    r.SoundCodes[i] = n.LineSoundCodes[i];
    r.LineBallSpots[i] = n.LineBallSpots[i];
    r.LineBallInAirFlags[i] = n.LineBallInAirFlags[i];
  }
  r.PenaltyFlagLine = ClampedByte(l.PenaltyFlagLine > lines ? 0 : l.PenaltyFlagLine);
  r.DefenseCall = std::string(DefensivePlayWord(c.DefenseCall));
  r.CoverageType = std::string(CoverageWord(c.CoverageType));
  r.CoverageDepth = std::string(CoverDepthWord(c.CoverageDepth));
  r.LineShading = std::string(ShadeWord(c.LineShading));
  r.PlayKind = ClampedByte(c.PlayKind);
  // Numbers above kMaxPlayers name no player and become 0, here and for the doubled and
  // triple-covered receivers below. ReadPlayByPlay would turn down the message for such a number.
  r.KeyedPlayer = ClampedByte(c.KeyedPlayer > kMaxPlayers ? 0 : c.KeyedPlayer);
  for (int k = 1; k <= 2; ++k) r.DoubledReceivers[k] = ClampedByte(c.DoubledReceivers[k] > kMaxPlayers ? 0 : c.DoubledReceivers[k]);
  r.PassSpread = std::string(SpreadWord(c.PassSpread));
  r.DefenseStyle = std::string(AggressionWord(c.DefenseStyle));
  r.TripleCoveredReceiver = ClampedByte(c.TripleCoveredReceiver > kMaxPlayers ? 0 : c.TripleCoveredReceiver);
  r.PlayKindByPlay = ClampedByte(ByPlayOrZero(game.flow.PlayKindByPlay, play));
  // The call lines are indexed directly, so the list's size is tested first. If the play has no
  // entry, the lines keep their initial state in the record.
  if (play <= game.flow.OffenseCallLinesByPlay.size())
    for (int k = 1; k <= 4; ++k) r.OffenseCallLines[k] = game.flow.OffenseCallLinesByPlay[play][k];
  if (play <= game.flow.DefenseCallLinesByPlay.size())
    for (int k = 1; k <= 6; ++k) r.DefenseCallLines[k] = game.flow.DefenseCallLinesByPlay[play][k];
  const PlayOdds& o = game.odds;
  // ByPlayOrZero is used for the odds so that a play with no entry sends zeros: a run has no pass
  // odds to report, for instance.
  r.RunAverageGain = ByPlayOrZero(o.RunAverageGainByPlay, play);
  r.RunGainChance = ClampedInteger(ByPlayOrZero(o.RunGainChanceByPlay, play));
  r.RunGain10Chance = ByPlayOrZero(o.RunGain10ChanceByPlay, play);
  r.RunGain30Chance = ByPlayOrZero(o.RunGain30ChanceByPlay, play);
  r.RunWorstGain = ClampedInteger(ByPlayOrZero(o.RunWorstGainByPlay, play));
  r.FumbleChance = ByPlayOrZero(o.FumbleChanceByPlay, play);
  r.PlayResult = ByPlayOrZero(o.PlayResultByPlay, play);
  r.CompletionChance = ByPlayOrZero(o.CompletionChanceByPlay, play);
  r.IncompletionChance = ByPlayOrZero(o.IncompletionChanceByPlay, play);
  r.InterceptionChance = ByPlayOrZero(o.InterceptionChanceByPlay, play);
  r.SackChance = ByPlayOrZero(o.SackChanceByPlay, play);
  r.QbRunChance = ByPlayOrZero(o.QbRunChanceByPlay, play);
  // This one chance travels as text, unlike its neighbours. The client turns it back with
  // NumberOf.
  r.DumpoffChance = NumberText(ByPlayOrZero(o.DumpoffChanceByPlay, play));
  r.PassAverageGain = ByPlayOrZero(o.PassAverageGainByPlay, play);
  // The kick odds stay 0: the client shows a kick's odds from nothing else.
  r.BadSnapOdds = ClampedInteger(c.BadSnapOdds);
  r.BustedPlayOdds = ClampedInteger(l.BustedPlayOdds);
  r.PlayYards = ClampedInteger(l.PlayYards);
  r.PassRoute = std::string(RouteWord(c.PassRoute));
  r.PlayCall = std::string(OffenseCallWord(c.PlayCall));
  r.RunSide = std::string(SideLetter(c.RunSide));
  r.ShotgunOption = YesNo(c.ShotgunOption);
  r.RolloutOption = YesNo(c.RolloutOption);
  // Whatever marks a blitzer on the host is reduced to 1, since the client accepts only 0 or 1 for
  // each player.
  for (int p = 1; p <= kMaxPlayers; ++p) r.BlitzingPlayers[p] = ClampedByte(c.BlitzingPlayers[p] != 0 ? 1 : 0);
  r.BallCarrier = ClampedByte(c.BallCarrier);
  r.Tackler = ClampedByte(l.Tackler);
  r.SpecialFormation = ClampedByte(s.SpecialFormation);
  r.PuntDistance = ClampedInteger(l.PuntDistance);
  r.PassOutcome = std::string(PassWord(l.PassOutcome));
  r.PuntResult = std::string(PuntWord(l.PuntResult));
  r.PlayCallMode = std::string(PlayPhaseWord(s.PlayCallMode));
  r.YardsToGoal = ClampedByte(s.YardsToGoal);
  r.Interceptor = ClampedByte(l.Interceptor);
  r.OffenseLineupNumber = ClampedByte(s.OffenseLineupNumber);
  r.DefenseLineupNumber = ClampedByte(s.DefenseLineupNumber);
  r.KickoffDistance = ClampedByte(l.KickoffDistance);
  r.KickReturnerUsed = ClampedByte(game.lastPlay.KickReturnerUsed);
  r.Sacker = ClampedByte(l.Sacker);
  r.HurryingRusher = ClampedByte(l.HurryingRusher);
  r.PuntReturnYards = ClampedInteger(l.PuntReturnYards);
  Bytes out = Message(MessageKind::PlayByPlay, r);
  // Lines above the count are not written: their room stays as filler.
  for (int i = lines + 1; i <= kSentNarrationLines; ++i)
    std::fill_n(out.begin() + 21 + 40 * (i - 1), 40, Byte{' '});
  return out;
}

// Builds the update after a play: the stat lines of the players involved, both teams' totals, the
// usage and injury tables and the newest log rows. Totals are sent in full and not as changes, so
// applying the same update twice leaves the same team totals. `replayChallenges` and
// `twoPointRule` come from the caller because they are not read from the game.
Bytes StatsUpdateMessageOf(const Game& game, int replayChallenges, bool twoPointRule) {
  const GameStats& g = game.stats;
  const Situation& s = game.situation;
  const SlotState& t = game.teamSlots;
  const LastPlay& l = game.lastPlay;
  const StatsUpdatePlayers& who = g.StatsUpdateMessage;
  StatsUpdateRecord r;
  r.Kind = "UPDATE";
  // These are the sides of the play that was run. They can differ from the OffenseSlot and
  // DefenseSlot set near the end, which tell who has the ball now, for example after a turnover.
  r.PlayOffenseSlot = ClampedByte(who.OffenseSlot);
  r.PlayDefenseSlot = ClampedByte(who.DefenseSlot);
  r.PlayOffenseLineupNumber = ClampedByte(who.OffenseLineupNumber);
  r.PlayDefenseLineupNumber = ClampedByte(who.DefenseLineupNumber);
  for (int p = 1; p <= kLineupPlaces; ++p) {
    r.OffensePlayers[p] = ClampedByte(who.OffensePlayers[p]);
    r.DefensePlayers[p] = ClampedByte(who.DefensePlayers[p]);
  }
  // A side that has not run a play names nobody, and a side names only its own players: a
  // number left from a play of the other side (a tackle on a return) beyond this side's
  // roster goes out as nobody, as the client would refuse it.
  auto player = [&t](int slot, int v) {
    // With 53 players on a side, number 60 becomes 0. The slot is tested first so that
    // PlayerCounts is not read at 0, and the smaller of count and kMaxPlayers is the upper limit.
    return ClampedByte(Slot(slot) && v >= 0 && v <= std::min<int>(t.PlayerCounts[slot], kMaxPlayers) ? v : 0);
  };
  r.BallCarrier = player(who.OffenseSlot, game.calls.BallCarrier);
  r.Passer = player(who.OffenseSlot, game.calls.Passer);
  r.Tackler = player(who.DefenseSlot, l.Tackler);
  r.PassDefender = player(who.DefenseSlot, l.PassDefender);
  r.Interceptor = player(who.DefenseSlot, l.Interceptor);
  r.HurryingRusher = player(who.DefenseSlot, l.HurryingRusher);
  // Row k of the message belongs to pair k here, and `owners` in ApplyStatsUpdate repeats the
  // order, so the two lists must be kept alike. The pairs are taken from the record after
  // clean-up, which means a number turned into 0 gets an empty line. Pair 0 names nobody.
  const std::array<std::pair<int, int>, 7> lines{{{0, 0},
                                                  {r.PlayOffenseSlot, r.BallCarrier},
                                                  {r.PlayOffenseSlot, r.Passer},
                                                  {r.PlayDefenseSlot, r.Tackler},
                                                  {r.PlayDefenseSlot, r.PassDefender},
                                                  {r.PlayDefenseSlot, r.Interceptor},
                                                  {r.PlayDefenseSlot, r.HurryingRusher}}};
  for (int k = 0; k <= 6; ++k) {
    // The rows hold encoded bytes, not fields. One player may appear in two pairs, such as a
    // passer who also carried the ball; both rows then hold the same line.
    const Arr<Byte, 1, 100> image = LineImage(GameLineOf(game, lines[static_cast<std::size_t>(k)].first,
                                                         lines[static_cast<std::size_t>(k)].second));
    for (int b = 1; b <= 100; ++b) r.Lines(b, k) = image[b];
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    r.FirstDowns[slot] = ClampedByte(g.FirstDownsBySlot[slot]);
    r.Turnovers[slot] = ClampedByte(g.TurnoversBySlot[slot]);
    r.ThirdDownAttempts[slot] = ClampedByte(g.ThirdDownAttemptsBySlot[slot]);
    r.ThirdDownConversions[slot] = ClampedByte(g.ThirdDownConversionsBySlot[slot]);
    r.FourthDownAttempts[slot] = ClampedByte(g.FourthDownAttemptsBySlot[slot]);
    r.FourthDownConversions[slot] = ClampedByte(g.FourthDownConversionsBySlot[slot]);
    // Period and slot change places between the game and the message. ApplyStatsUpdate swaps them
    // back.
    for (int q = 1; q <= kScorePeriods; ++q) r.ScoreByQuarter(q, slot) = ClampedByte(s.ScoreByQuarter(slot, q));
    r.KickReturns[slot] = ClampedByte(g.KickReturnsBySlot[slot]);
    r.KickReturnYards[slot] = ClampedInteger(g.KickReturnYardsBySlot[slot]);
    r.Fumbles[slot] = ClampedByte(g.FumblesBySlot[slot]);
    r.Safeties[slot] = ClampedByte(g.SafetiesBySlot[slot]);
    // The offset is 1 for slot 1 and 11 for slot 2: ten bytes each, two for the type code and
    // eight for the number.
    PutVariantDouble(r.SeasonLengthRatios, 1 + 10 * (slot - 1), t.SeasonLengthRatios[slot]);
    r.RushAttempts[slot] = ClampedByte(g.RushAttemptsBySlot[slot]);
    r.RushYards[slot] = ClampedInteger(g.RushYardsBySlot[slot]);
    r.PassAttempts[slot] = ClampedByte(g.PassAttemptsBySlot[slot]);
    r.PassCompletions[slot] = ClampedByte(g.PassCompletionsBySlot[slot]);
    r.PassYards[slot] = ClampedInteger(g.PassYardsBySlot[slot]);
    r.RushingTouchdowns[slot] = ClampedByte(g.RushingTouchdownsBySlot[slot]);
    r.InterceptionsThrown[slot] = ClampedByte(g.InterceptionsThrownBySlot[slot]);
    r.TimesSacked[slot] = ClampedByte(g.TimesSackedBySlot[slot]);
    r.TouchdownPasses[slot] = ClampedByte(g.TouchdownPassesBySlot[slot]);
    r.ExtraPointAttempts[slot] = ClampedByte(g.ExtraPointAttemptsBySlot[slot]);
    r.ExtraPointsMade[slot] = ClampedByte(g.ExtraPointsMadeBySlot[slot]);
    r.FieldGoalAttempts[slot] = ClampedByte(g.FieldGoalAttemptsBySlot[slot]);
    r.FieldGoalsMade[slot] = ClampedByte(g.FieldGoalsMadeBySlot[slot]);
    r.Punts[slot] = ClampedByte(g.PuntsBySlot[slot]);
    r.PuntYards[slot] = ClampedInteger(g.PuntYardsBySlot[slot]);
    r.PuntReturns[slot] = ClampedByte(g.PuntReturnsBySlot[slot]);
    r.PuntReturnYards[slot] = ClampedInteger(g.PuntReturnYardsBySlot[slot]);
    r.SackYardsLost[slot] = ClampedInteger(g.SackYardsLostBySlot[slot]);
    r.Penalties[slot] = ClampedByte(g.PenaltiesBySlot[slot]);
    r.PenaltyYards[slot] = ClampedInteger(g.PenaltyYardsBySlot[slot]);
    // The message carries whole seconds, so fractions are rounded off. In the default rounding
    // mode a half goes to the even number: 754.5 is sent as 754 and 755.5 as 756.
    r.PossessionSeconds[slot] =
        static_cast<Long>(std::nearbyint(t.TeamMiscs[slot].PossessionSeconds[StatKind::Game]));
    r.TimeoutsLeft[slot] = ClampedByte(s.TimeoutsLeft[slot]);
    r.ChallengesLeft[slot] = ClampedByte(s.ChallengesLeft[slot]);
    // Runs over the full kMaxPlayers and not just the team's count, so the client gets a value for
    // each place in the tables. The indexes are (player, slot) in the message and (slot, player)
    // in the game.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      r.RushingUsage(p, slot) = t.RushingUsagePenalties(slot, p);
      r.ReceivingUsage(p, slot) = t.ReceivingUsagePenalties(slot, p);
      r.PassingUsage(p, slot) = t.PassingUsagePenalties(slot, p);
      r.OutOfGame(p, slot) = ClampedByte(t.OutOfGameFlags(slot, p));
      r.InjuryGames(p, slot) = t.Players(slot, p).InjuryGames;
    }
  }
  // The count always goes out, but just one row comes with it, the newest. The client files that
  // row under this number, so a client that misses an update has a gap in its log.
  r.PlayLogCount = ClampedInteger(g.PlayLogCount);
  if (g.PlayLogCount >= 1 && g.PlayLogCount <= g.PlayLog.size())
    EncodeRecord(g.PlayLog[g.PlayLogCount], std::span<Byte>(r.PlayLogRow.items.data(), r.PlayLogRow.items.size()));
  else
    r.PlayLogRow.fill(Byte{' '});
  r.ScoringLineCount = ClampedByte(g.ScoringLineCount);
  // The same bounds test guards the scoring line. With no scoring yet the count is 0 and the line
  // stays empty, which the client recognises by the count.
  if (g.ScoringLineCount >= 1 && g.ScoringLineCount <= g.ScoringSummaryLines.size())
    r.ScoringLine = g.ScoringSummaryLines[g.ScoringLineCount];
  r.HurryUpRequested = YesNo(game.switches.HurryUpRequested);
  r.TwoPointRule = twoPointRule ? "YES" : "NO";
  r.ReplayChallenges = ClampedByte(replayChallenges);
  r.Temperature = ClampedInteger(game.weather.Temperature);
  r.WindText = game.weather.WindText;
  r.WeatherText = game.weather.WeatherText;
  r.RainLevel = ClampedByte(game.weather.RainLevel);
  r.SnowLevel = ClampedByte(game.weather.SnowLevel);
  r.StadiumName = game.weather.GamePark.StadiumName;
  r.City = game.weather.GamePark.Location;
  r.OffenseSlot = ClampedByte(s.OffenseSlot);
  r.DefenseSlot = ClampedByte(s.DefenseSlot);
  r.OffenseLineupNumber = ClampedByte(s.OffenseLineupNumber);
  r.DefenseLineupNumber = ClampedByte(s.DefenseLineupNumber);
  return Message(MessageKind::Update, r);
}

// The lines were gathered elsewhere in the game's stats. A copy is taken so that setting Kind,
// which the header needs, does not touch the game.
Bytes SpecialUpdateMessageOf(const Game& game) {
  SpecialUpdateMessage r = game.stats.SpecialUpdate;
  r.Kind = "UPDATESPECIAL";
  return Message(MessageKind::UpdateSpecial, r);
}

// ---- reading (client) ---------------------------------------------------------------

namespace {

// Puts the eleven places of each line-up, the returners and the kicking jobs of both slots to the
// bounds. One bad number is enough to refuse the whole message, as ApplyPlaybox uses line-up
// numbers as indexes into OutOfGameFlags.
bool LineupsFit(const MessageBounds& b, const PlayboxRecord& r) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int k = 1; k <= kLineups; ++k)
      for (int p = 1; p <= kLineupPlaces; ++p)
        if (!b.Player(slot, r.OffenseLineups(slot, p, k)) || !b.Player(slot, r.DefenseLineups(slot, p, k)))
          return false;
    for (int k = 1; k <= 3; ++k)
      if (!b.Player(slot, r.KickReturners(slot, k))) return false;
    for (Byte v : {r.PuntReturners[slot], r.Punters[slot], r.FieldGoalKickers[slot], r.KickoffKickers[slot],
                   r.FirstSpecialTeamers[slot], r.SecondSpecialTeamers[slot], r.LongSnappers[slot], r.Holders[slot]})
      if (!b.Player(slot, v)) return false;
  }
  return true;
}

}  // namespace

// Checks run from the general to the particular, and the first failure names itself in `error`.
// LineupsFit and ApplyPlaybox both rely on what has been established here. On success `error` is
// left alone, so the caller should judge by the result and not by the text.
std::optional<PlayboxRecord> ReadPlaybox(std::span<const Byte> message, const MessageBounds& bounds,
                                         std::string& error) {
  std::optional<PlayboxRecord> r = ReadKind<PlayboxRecord>(message, MessageKind::PlayBox);
  auto fail = [&](const char* what) {
    error = std::string("PLAYBOX: ") + what;
    return std::nullopt;
  };
  if (!r) return fail("kind");
  // ApplyPlaybox indexes the paces by the offense's slot, so 0 cannot pass, and one team cannot be
  // on both sides of the ball.
  if (!Slot(r->OffenseSlot) || !Slot(r->DefenseSlot) || r->OffenseSlot == r->DefenseSlot) return fail("slots");
  // 0 passes on purpose: the host sends it when no platoon is chosen, and Platoon turns it into 1
  // when the record is applied.
  if (r->OffenseLineupNumber > kLineups || r->DefenseLineupNumber > kLineups) return fail("platoon");
  if (!LineupsFit(bounds, *r)) return fail("player");
  if (!Switch(r->HurryUpRequested) || !Switch(r->SafetyFlag) || !Switch(r->PlayClockOn) || !Switch(r->ShotgunOption))
    return fail("switch");
  for (int k = 1; k <= 2; ++k)
    if (r->RbWideFlags[k] > 1 || r->RbWideSlots[k] > kLineupPlaces) return fail("split-wide back");
  return r;
}

// Refuses a scoreboard whose slots, quarter or platoons are out of range. Down and distance are
// taken as they come; DownAndDistance copes with a down outside 1..4 by showing none.
std::optional<ScoreboardRecord> ReadScoreboard(std::span<const Byte> message, std::string& error) {
  std::optional<ScoreboardRecord> r = ReadKind<ScoreboardRecord>(message, MessageKind::Scoreboard);
  auto fail = [&](const char* what) {
    error = std::string("SCOREBOARD: ") + what;
    return std::nullopt;
  };
  if (!r) return fail("kind");
  if (!Slot(r->OffenseSlot) || !Slot(r->DefenseSlot)) return fail("slots");
  // One more than the number of score periods is still accepted as a quarter.
  if (r->Quarter > kScorePeriods + 1) return fail("quarter");
  if (r->OffenseLineupNumber > kLineups || r->DefenseLineupNumber > kLineups) return fail("platoon");
  return r;
}

// Gives the same error for a wrong kind and for a bad slot, so the text does not tell the two
// apart.
std::optional<ClockRecord> ReadClock(std::span<const Byte> message, std::string& error) {
  std::optional<ClockRecord> r = ReadKind<ClockRecord>(message, MessageKind::Clock);
  if (!r || !Slot(r->OffenseSlot) || !Slot(r->DefenseSlot) || !Slot(r->ClientSlot) || !Slot(r->HostSlot)) {
    error = "CLOCK: situation";
    return std::nullopt;
  }
  return r;
}

// The kind of foul must be a known word. The six flags may be blank, which ApplyReferee takes as
// no.
std::optional<RefereeRecord> ReadReferee(std::span<const Byte> message, std::string& error) {
  std::optional<RefereeRecord> r = ReadKind<RefereeRecord>(message, MessageKind::Referee);
  auto fail = [&](const char* what) {
    error = std::string("REFEREE: ") + what;
    return std::nullopt;
  };
  if (!r) return fail("kind");
  if (!ParseFoulKind(r->PenaltyKind)) return fail("kind of foul");
  for (const std::string* v : {&r->PenaltyLossOfDown, &r->PenaltyAutoFirstDown, &r->PenaltyAddedToPlay,
                               &r->PenaltyAutoAccept, &r->PenaltyAutoDecline, &r->PenaltyEnforced})
    if (!Switch(*v)) return fail("switch");
  if (r->PenaltyDecidingSlot > 2) return fail("deciding slot");
  return r;
}

// Tests the words of the calls and outcome, the counts and the player numbers. ApplyPlayByPlay
// still has a fallback for each word, but after this check it comes into play only where a blank
// was let through.
std::optional<PlayByPlayRecord> ReadPlayByPlay(std::span<const Byte> message, const MessageBounds& bounds,
                                               std::string& error) {
  std::optional<PlayByPlayRecord> r = ReadKind<PlayByPlayRecord>(message, MessageKind::PlayByPlay);
  auto fail = [&](const char* what) {
    error = std::string("PLAYBYPLAY: ") + what;
    return std::nullopt;
  };
  if (!r) return fail("kind");
  if (r->PbpLineCount > kSentNarrationLines) return fail("line count");
  // The flag line may equal the count but not pass it. With no lines at all it must be 0.
  if (r->PenaltyFlagLine > r->PbpLineCount) return fail("flag line");
  // Phase, play, route and defensive call may be blank, since a play need not have them; a word
  // that is there must be known. The coverage settings after them get no such exception and must
  // parse as they stand.
  if (!r->PlayCallMode.empty() && !ParsePlayPhase(r->PlayCallMode)) return fail("phase");
  if (!r->PlayCall.empty() && !ParseOffenseCall(r->PlayCall)) return fail("play");
  if (!r->PassRoute.empty() && !ParseRoute(r->PassRoute)) return fail("route");
  if (!r->DefenseCall.empty() && !ParseDefensivePlay(r->DefenseCall)) return fail("defence");
  if (!ParseCoverage(r->CoverageType) || !ParseCoverDepth(r->CoverageDepth) || !ParseShade(r->LineShading) ||
      !ParseSpread(r->PassSpread) || !ParseAggression(r->DefenseStyle))
    return fail("coverage");
  if (!ParsePass(r->PassOutcome) || !ParsePunt(r->PuntResult)) return fail("outcome");
  if (r->OffenseLineupNumber > kLineups || r->DefenseLineupNumber > kLineups) return fail("platoon");
  // These are tested against the size of the tables and not the roster of one side. 0 passes and
  // means nobody.
  for (Byte p : {r->KeyedPlayer, r->DoubledReceivers[1], r->DoubledReceivers[2], r->TripleCoveredReceiver,
                 r->BallCarrier, r->Tackler, r->Interceptor, r->Sacker, r->HurryingRusher})
    if (p > kMaxPlayers) return fail("player");
  for (Byte b : r->BlitzingPlayers.items)
    if (b > 1) return fail("blitzer");
  // An unknown formation is no reason to lose the play: it is replaced by 0, the same as
  // ApplyPlayByPlay and ApplyPlaybox do.
  if (r->SpecialFormation > 5) r->SpecialFormation = 0;
  (void)bounds;
  return r;
}

// Checks what ApplyStatsUpdate will use as indexes or sizes. The player numbers are tested against
// the sides of the play, not against the sides that have the ball afterwards.
std::optional<StatsUpdateRecord> ReadStatsUpdate(std::span<const Byte> message, const MessageBounds& bounds,
                                                 std::string& error) {
  std::optional<StatsUpdateRecord> r = ReadKind<StatsUpdateRecord>(message, MessageKind::Update);
  auto fail = [&](const char* what) {
    error = std::string("UPDATE: ") + what;
    return std::nullopt;
  };
  if (!r) return fail("kind");
  // The play's sides are 0 before the first play from scrimmage.
  if (r->PlayOffenseSlot > 2 || r->PlayDefenseSlot > 2 || !Slot(r->OffenseSlot) || !Slot(r->DefenseSlot))
    return fail("slots");
  for (Byte n : {r->PlayOffenseLineupNumber, r->PlayDefenseLineupNumber, r->OffenseLineupNumber, r->DefenseLineupNumber})
    if (n > kLineups) return fail("platoon");
  if (r->LineZeroSlot > 2) return fail("slots");
  const int o = r->PlayOffenseSlot;
  const int d = r->PlayDefenseSlot;
  if (!bounds.Player(o, r->BallCarrier) || !bounds.Player(o, r->Passer) || !bounds.Player(d, r->Tackler) ||
      !bounds.Player(d, r->PassDefender) || !bounds.Player(d, r->Interceptor) || !bounds.Player(d, r->HurryingRusher) ||
      (r->LineZeroSlot != 0 && !bounds.Player(r->LineZeroSlot, r->LineZeroPlayer)))
    return fail("player");
  // Both ratios must be finite numbers in the form PutVariantDouble writes. A message with one
  // missing is refused, although ApplyStatsUpdate could fall back on 1.0.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (!GetVariantDouble(r->SeasonLengthRatios, 1 + 10 * (slot - 1))) return fail("season length");
  // Both counts decide how far ApplyStatsUpdate enlarges its lists, so a negative log count and
  // more than 200 scoring lines are turned down here.
  if (r->PlayLogCount < 0 || r->ScoringLineCount > 200) return fail("counts");
  // The two-point rule is written out as "YES" or "NO" and must be one of them. Blank is not
  // accepted, in contrast to the hurry-up switch.
  if (!Switch(r->HurryUpRequested) || (r->TwoPointRule != "YES" && r->TwoPointRule != "NO")) return fail("switch");
  return r;
}

// Up to five players come with this message, each with his slot. An index of 0 means the role is
// empty, and its slot is then not looked at.
std::optional<SpecialUpdateMessage> ReadSpecialUpdate(std::span<const Byte> message, const MessageBounds& bounds,
                                                      std::string& error) {
  std::optional<SpecialUpdateMessage> r = ReadKind<SpecialUpdateMessage>(message, MessageKind::UpdateSpecial);
  if (!r) {
    error = "UPDATESPECIAL: kind";
    return std::nullopt;
  }
  const std::array<std::pair<Byte, Byte>, 5> pairs{{{r->TacklerIndex, r->TacklerSlot},
                                                    {r->KickerIndex, r->KickerSlot},
                                                    {r->PunterIndex, r->PunterSlot},
                                                    {r->ReturnerIndex, r->ReturnerSlot},
                                                    {r->RecovererIndex, r->RecovererSlot}}};
  for (const auto& [player, slot] : pairs)
    if (player != 0 && (!Slot(slot) || !bounds.Player(slot, player))) {
      error = "UPDATESPECIAL: player";
      return std::nullopt;
    }
  return r;
}

// ---- applying (client) --------------------------------------------------------------

DownTexts DownAndDistance(const Situation& s) {
  // Phases without a down to show return these texts as they were created, without setting
  // `shown`.
  DownTexts t;
  switch (s.PlayCallMode) {
    case PlayPhase::ExtraPoint:
    case PlayPhase::Kickoff:
    case PlayPhase::KickReturn:
    case PlayPhase::ExtraPointOffense:
    case PlayPhase::ExtraPointDefense: return t;
    default: break;
  }
  static constexpr std::array<const char*, 5> kDowns{"", "1st", "2nd", "3rd", "4th"};
  // A down outside 1..4 gives an empty text and not a read past the table, so the label then
  // begins with " and ".
  const std::string down = s.Down >= 1 && s.Down <= 4 ? kDowns[static_cast<std::size_t>(s.Down)] : "";
  std::string distance = std::to_string(s.YardsToGo);
  if (s.YardsToGo == 0) distance = "inches";
  // Stands last so that it wins over the number and over "inches". On 1st down with 10 to go and 8
  // to the goal, the label is "1st and goal"; with 10 to go and 40 to the goal it is "1st and 10".
  if (s.YardsToGo >= s.YardsToGoal) distance = "goal";
  t.downLabel = down + " and " + distance;
  // The second label drops the "and" and uses two blanks, as in "3rd  7". It tests for 0 yards
  // itself, so it says "inches" even where the first label says "goal".
  t.offenseDownLabel = s.YardsToGo == 0 ? down + " inches" : down + "  " + distance;
  t.shown = true;
  return t;
}

// Tells which slot makes the decision in the current phase, or 0 if the phase belongs to neither.
// Note the kickoff: Kickoff gives the DefenseSlot and KickReturn the OffenseSlot, the reverse of
// Punt and PuntReturn.
int DecidingSlot(const Situation& s) {
  switch (s.PlayCallMode) {
    case PlayPhase::Offense:
    case PlayPhase::OffensePlayer:
    case PlayPhase::ExtraPointOffense:
    case PlayPhase::ExtraPointOffensePlayer:
    case PlayPhase::ExtraPoint:
    case PlayPhase::FieldGoal:
    case PlayPhase::Punt:
    case PlayPhase::KickReturn: return s.OffenseSlot;
    case PlayPhase::Defense:
    case PlayPhase::ExtraPointDefense:
    case PlayPhase::FieldGoalReturn:
    case PlayPhase::PuntReturn:
    case PlayPhase::Kickoff: return s.DefenseSlot;
    default: return 0;
  }
}

// Tells whether the person at this machine may call now. If the deciding slot is 2 and the host
// has slot 1, the host gets false and a client in slot 2 gets true. When neither Internet switch
// is on, the answer is always true, as it is in a phase that nobody decides.
bool MyTurnToCall(const GameSwitches& w, const Situation& s) {
  const int deciding = DecidingSlot(s);
  if (deciding == 0) return true;
  if (w.InternetHost && w.HostSlot != deciding) return false;
  if (w.InternetClient && w.ClientSlot != deciding) return false;
  return true;
}

// Makes the client's game match the host's before a call. The record must have passed ReadPlaybox
// with this game's rosters, because slots and line-up numbers are used as indexes without another
// test.
void ApplyPlaybox(Game& game, SettingsRecord& settings, const PlayboxRecord& r) {
  Situation& s = game.situation;
  Calls& c = game.calls;
  SlotState& t = game.teamSlots;
  // A side is needed before a formation is called, so None becomes Right; a side already chosen is
  // kept.
  if (c.StrongSide == FieldSide::None) c.StrongSide = FieldSide::Right;
  game.flow.PlayClockOn = IsYes(r.PlayClockOn);
  settings.OffensePlayClock = r.OffensePlayClock;
  settings.DefensePlayClock = r.DefensePlayClock;
  game.switches.HurryUpActive = IsYes(r.HurryUpRequested);
  s.OffenseLineupNumber = Platoon(r.OffenseLineupNumber);
  s.DefenseLineupNumber = Platoon(r.DefenseLineupNumber);
  s.OffenseSlot = r.OffenseSlot;
  s.DefenseSlot = r.DefenseSlot;
  game.lastPlay.SafetyFlag = IsYes(r.SafetyFlag);
  s.WindSign = r.WindSign == "+" ? WindSide::AtBack : WindSide::Against;
  // Must follow the assignment of OffenseSlot above, which is the index here. A pace above 5 is
  // ignored and the old one stays.
  if (r.Pace <= 5) game.flow.OffensePaces[s.OffenseSlot] = r.Pace;
  s.SpecialFormation = r.SpecialFormation > 5 ? 0 : r.SpecialFormation;
  for (int slot = 1; slot <= kSlots; ++slot) {
    t.KickoffKickers[slot] = r.KickoffKickers[slot];
    t.FieldGoalKickers[slot] = r.FieldGoalKickers[slot];
    t.Punters[slot] = r.Punters[slot];
    t.PuntReturners[slot] = r.PuntReturners[slot];
    for (int k = 1; k <= 3; ++k) t.KickReturners(k, slot) = r.KickReturners(slot, k);
    t.SpecialTeamers(1, slot) = r.FirstSpecialTeamers[slot];
    t.SpecialTeamers(2, slot) = r.SecondSpecialTeamers[slot];
    t.Holders[slot] = r.Holders[slot];
    t.LongSnappers[slot] = r.LongSnappers[slot];
    for (int k = 1; k <= kLineups; ++k)
      for (int p = 1; p <= kLineupPlaces; ++p) {
        const Byte off = r.OffenseLineups(slot, p, k);
        const Byte def = r.DefenseLineups(slot, p, k);
        t.OffenseLineups(k, p, slot) = off;
        t.DefenseLineups(k, p, slot) = def;
        // A player in a line-up is in the game again.
        if (off >= 1) t.OutOfGameFlags(slot, off) = 0;
        // Clearing the flag here undoes what an earlier stats update set, so that a returning
        // player is not left out on the client. Entries of 0 are empty places and have no flag to
        // clear.
        if (def >= 1) t.OutOfGameFlags(slot, def) = 0;
      }
    c.SwapCornersFlags[slot] = r.SwapCornersFlags[slot] > 1 ? 1 : r.SwapCornersFlags[slot];
  }
  s.PlayCallMode = ParsePlayPhase(Trim(r.PlayCallMode)).value_or(PlayPhase::Offense);
  // A missing or unknown phase becomes Offense here, whereas ApplyPlayByPlay falls back on None.
  if (s.PlayCallMode == PlayPhase::None) s.PlayCallMode = PlayPhase::Offense;
  // Needs the phase set just above. It mirrors the Zone that PlayboxMessage sets on the host.
  if (IsKickingPhase(s.PlayCallMode)) c.CoverageType = Coverage::Zone;
  // Only in the Defense phase are the host's split backs and shotgun taken over. In the other
  // phases the client keeps the values it holds, so its own offensive choices are not overwritten.
  if (s.PlayCallMode == PlayPhase::Defense) {
    for (int k = 1; k <= 2; ++k) {
      c.RbWideFlags[k] = r.RbWideFlags[k];
      c.RbWideSlots[k] = r.RbWideSlots[k];
      c.RbWidePlayers[k] = r.RbWidePlayers[k];
    }
    c.ShotgunOption = IsYes(r.ShotgunOption);
  }
}

// Overwrites the client's situation with the host's numbers. Scores are replaced and not added to,
// so a repeated message does no harm. A platoon of 0 becomes 1, and the host's hurry-up request
// sets the client's HurryUpActive.
void ApplyScoreboard(Game& game, const ScoreboardRecord& r) {
  Situation& s = game.situation;
  s.QuarterClock = r.QuarterClock;
  s.Down = r.Down;
  s.YardsToGo = r.YardsToGo;
  s.Quarter = r.Quarter;
  s.YardsToGoal = r.YardsToGoal;
  s.DrivePlays = r.DrivePlays;
  s.DriveSeconds = r.DriveSeconds;
  s.DriveYards = r.DriveYards;
  s.OffenseSlot = r.OffenseSlot;
  s.OffenseLineupNumber = Platoon(r.OffenseLineupNumber);
  s.DefenseSlot = r.DefenseSlot;
  s.DefenseLineupNumber = Platoon(r.DefenseLineupNumber);
  game.switches.HurryUpActive = IsYes(r.HurryUpRequested);
  for (int slot = 1; slot <= kSlots; ++slot) {
    s.ScoreBySlot[slot] = r.ScoreBySlot[slot];
    s.TimeoutsLeft[slot] = r.TimeoutsLeft[slot];
  }
}

// Replaces the whole description of the penalty, including flags that are now off, so nothing of
// the previous foul stays behind. The deciding slot may be 0.
void ApplyReferee(Game& game, const RefereeRecord& r) {
  LastPlay& l = game.lastPlay;
  l.FlaggedPenaltyName = Trim(r.FlaggedPenaltyName);
  l.PenaltyKind = ParseFoulKind(r.PenaltyKind).value_or(FoulKind::None);
  l.PenaltyText = r.PenaltyText;
  l.PenaltyAddedToPlay = IsYes(r.PenaltyAddedToPlay);
  l.PenaltyEnforced = IsYes(r.PenaltyEnforced);
  l.PenaltyAutoFirstDown = IsYes(r.PenaltyAutoFirstDown);
  l.PenaltyLossOfDown = IsYes(r.PenaltyLossOfDown);
  l.PenaltyAutoAccept = IsYes(r.PenaltyAutoAccept);
  l.PenaltyAutoDecline = IsYes(r.PenaltyAutoDecline);
  l.PenaltyYards = r.PenaltyYards;
  l.PenaltyDecidingSlot = r.PenaltyDecidingSlot;
  l.PlayYards = r.PlayYards;
}

// Takes over the play the host has run, for the client to narrate. The record must have passed
// ReadPlayByPlay, as the line count and the player numbers are used unchecked.
void ApplyPlayByPlay(Game& game, const PlayByPlayRecord& r) {
  NarrationState& n = game.narration;
  Calls& c = game.calls;
  LastPlay& l = game.lastPlay;
  Situation& s = game.situation;
  // Spots and ball-in-air flags are cleared for all lines before the new ones are written, so a
  // shorter play does not keep those of a longer one. Old text above the count does stay;
  // PbpLineCount marks where the valid lines end.
  n.LineBallSpots.fill(0);
  n.LineBallInAirFlags.fill(0);
  n.PbpLineCount = r.PbpLineCount;
  // Keeps the highest count seen: if 9 lines were reached and this play has 6, the value stays 9.
  n.PbpLinesReached = std::max(n.PbpLinesReached, n.PbpLineCount);
  for (int i = 1; i <= r.PbpLineCount; ++i) {
    n.PlayTextLines[i] = r.Lines[i];
    n.LineSoundCodes[i] = r.SoundCodes[i];
    n.LineBallInAirFlags[i] = r.LineBallInAirFlags[i];
    n.LineBallSpots[i] = r.LineBallSpots[i];
  }
  c.PlayKind = r.PlayKind;
  l.Sacker = r.Sacker;
  l.HurryingRusher = r.HurryingRusher;
  l.PuntReturnYards = r.PuntReturnYards;
  l.PenaltyFlagLine = r.PenaltyFlagLine;
  c.PlayCall = ParseOffenseCall(Trim(r.PlayCall)).value_or(OffenseCall::None);
  c.PassRoute = ParseRoute(Trim(r.PassRoute)).value_or(Route::None);
  c.RunSide = r.RunSide == "L" ? FieldSide::Left : r.RunSide == "R" ? FieldSide::Right : FieldSide::None;
  l.PassOutcome = ParsePass(Trim(r.PassOutcome)).value_or(Pass::None);
  l.PuntResult = ParsePunt(Trim(r.PuntResult)).value_or(Punt::None);
  l.PlayYards = r.PlayYards;
  l.PuntDistance = r.PuntDistance;
  l.KickoffDistance = r.KickoffDistance;
  l.KickReturnerUsed = r.KickReturnerUsed;
  c.BallCarrier = r.BallCarrier;
  l.Tackler = r.Tackler;
  l.Interceptor = r.Interceptor;
  l.BustedPlayOdds = r.BustedPlayOdds;
  c.BadSnapOdds = r.BadSnapOdds;
  c.DefenseCall = ParseDefensivePlay(r.DefenseCall).value_or(DefensivePlay::None);
  c.DefenseStyle = ParseAggression(r.DefenseStyle).value_or(Aggression::Normal);
  c.PassSpread = ParseSpread(r.PassSpread).value_or(Spread::Normal);
  c.LineShading = ParseShade(r.LineShading).value_or(Shade::Normal);
  c.CoverageType = ParseCoverage(r.CoverageType).value_or(Coverage::Zone);
  c.CoverageDepth = ParseCoverDepth(r.CoverageDepth).value_or(CoverDepth::Normal);
  c.KeyedPlayer = r.KeyedPlayer;
  c.DoubledReceivers[1] = r.DoubledReceivers[1];
  c.DoubledReceivers[2] = r.DoubledReceivers[2];
  c.TripleCoveredReceiver = r.TripleCoveredReceiver;
  for (int p = 1; p <= kMaxPlayers; ++p) c.BlitzingPlayers[p] = r.BlitzingPlayers[p];
  c.ShotgunOption = IsYes(r.ShotgunOption);
  c.RolloutOption = IsYes(r.RolloutOption);
  s.SpecialFormation = r.SpecialFormation > 5 ? 0 : r.SpecialFormation;
  s.PlayCallMode = ParsePlayPhase(Trim(r.PlayCallMode)).value_or(PlayPhase::None);
  s.YardsToGoal = r.YardsToGoal;
  s.OffenseLineupNumber = Platoon(r.OffenseLineupNumber);
  s.DefenseLineupNumber = Platoon(r.DefenseLineupNumber);

  // The play-analysis entry of the play the host has just run.
  const int play = s.PlayCount + 1;
  GameFlow& f = game.flow;
  PlayOdds& o = game.odds;
  // The entry is chosen by the client's own PlayCount, as the builder sends no play number. The
  // two machines must have counted the same plays, or the analysis lands on the wrong one.
  for (int k = 1; k <= 4; ++k) ByPlay(f.OffenseCallLinesByPlay, play)[k] = Trim(r.OffenseCallLines[k]);
  for (int k = 1; k <= 6; ++k) ByPlay(f.DefenseCallLinesByPlay, play)[k] = Trim(r.DefenseCallLines[k]);
  ByPlay(f.PlayKindByPlay, play) = r.PlayKindByPlay;
  ByPlay(o.PlayResultByPlay, play) = r.PlayResult;
  // ReadPlayByPlay does not test the odds, so infinities and values that are not numbers are
  // turned into 0 before they are stored.
  auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
  ByPlay(o.RunAverageGainByPlay, play) = finite(r.RunAverageGain);
  ByPlay(o.RunGainChanceByPlay, play) = r.RunGainChance;
  ByPlay(o.RunGain10ChanceByPlay, play) = finite(r.RunGain10Chance);
  ByPlay(o.RunGain30ChanceByPlay, play) = finite(r.RunGain30Chance);
  ByPlay(o.RunWorstGainByPlay, play) = r.RunWorstGain;
  ByPlay(o.FumbleChanceByPlay, play) = finite(r.FumbleChance);
  ByPlay(o.PassAverageGainByPlay, play) = finite(r.PassAverageGain);
  ByPlay(o.CompletionChanceByPlay, play) = finite(r.CompletionChance);
  ByPlay(o.IncompletionChanceByPlay, play) = finite(r.IncompletionChance);
  ByPlay(o.InterceptionChanceByPlay, play) = finite(r.InterceptionChance);
  ByPlay(o.SackChanceByPlay, play) = finite(r.SackChance);
  ByPlay(o.QbRunChanceByPlay, play) = finite(r.QbRunChance);
  ByPlay(o.DumpoffChanceByPlay, play) = NumberOf(r.DumpoffChance);
  ByPlay(o.PuntAverageByPlay, play) = finite(r.KickOdds[1]);
  ByPlay(o.PuntReturnAverageByPlay, play) = finite(r.KickOdds[2]);
  ByPlay(o.KickoffDistanceByPlay, play) = finite(r.KickOdds[3]);
  ByPlay(o.KickReturnAverageByPlay, play) = finite(r.KickOdds[4]);
  ByPlay(o.FieldGoalChanceByPlay, play) = finite(r.KickOdds[5]);
  n.PbpReplaying = false;
}

// Brings the client's statistics, injuries and logs up to the host's. The result tells for each
// slot whether a player was taken out of a line-up or a job, so the caller knows which team has
// places to fill.
PerSlot<bool> ApplyStatsUpdate(Game& game, RulesState& rules, const StatsUpdateRecord& r) {
  GameStats& g = game.stats;
  Situation& s = game.situation;
  SlotState& t = game.teamSlots;
  // Collects the bytes of row k, counted from 1 in the message and from 0 in the image, and
  // decodes them as one stat line.
  auto line = [&](int k) {
    std::array<Byte, 100> image{};
    for (int b = 1; b <= 100; ++b) image[static_cast<std::size_t>(b - 1)] = r.Lines(b, k);
    return DecodeRecord<StatLineRecord>(std::span<const Byte>(image));
  };
  const std::array<std::pair<int, int>, 7> owners{{{r.LineZeroSlot, r.LineZeroPlayer},
                                                   {r.PlayOffenseSlot, r.BallCarrier},
                                                   {r.PlayOffenseSlot, r.Passer},
                                                   {r.PlayDefenseSlot, r.Tackler},
                                                   {r.PlayDefenseSlot, r.PassDefender},
                                                   {r.PlayDefenseSlot, r.Interceptor},
                                                   {r.PlayDefenseSlot, r.HurryingRusher}}};
  for (int k = 0; k <= 6; ++k) {
    const auto [slot, player] = owners[static_cast<std::size_t>(k)];
    // Rows whose owner is 0 are skipped, so the empty lines sent for absent roles do not wipe out
    // anybody's statistics. For the rest the whole game line is replaced.
    if (Slot(slot) && player >= 1 && player <= kMaxPlayers) t.PlayerStats(StatKind::Game, slot, player) = line(k);
  }
  game.switches.GameInProgress = true;
  s.OffenseSlot = r.OffenseSlot;
  s.DefenseSlot = r.DefenseSlot;
  s.OffenseLineupNumber = Platoon(r.OffenseLineupNumber);
  s.DefenseLineupNumber = Platoon(r.DefenseLineupNumber);
  rules.LeagueRules.ReplayChallenges = r.ReplayChallenges;

  PerSlot<bool> takenOff{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    t.TeamMiscs[slot].PossessionSeconds[StatKind::Game] = r.PossessionSeconds[slot];
    s.ChallengesLeft[slot] = r.ChallengesLeft[slot];
    g.PenaltiesBySlot[slot] = r.Penalties[slot];
    g.PenaltyYardsBySlot[slot] = r.PenaltyYards[slot];
    g.SackYardsLostBySlot[slot] = r.SackYardsLost[slot];
    g.FirstDownsBySlot[slot] = r.FirstDowns[slot];
    g.TurnoversBySlot[slot] = r.Turnovers[slot];
    g.KickReturnsBySlot[slot] = r.KickReturns[slot];
    g.KickReturnYardsBySlot[slot] = r.KickReturnYards[slot];
    g.FumblesBySlot[slot] = r.Fumbles[slot];
    g.ThirdDownAttemptsBySlot[slot] = r.ThirdDownAttempts[slot];
    g.ThirdDownConversionsBySlot[slot] = r.ThirdDownConversions[slot];
    g.FourthDownAttemptsBySlot[slot] = r.FourthDownAttempts[slot];
    g.FourthDownConversionsBySlot[slot] = r.FourthDownConversions[slot];
    for (int q = 1; q <= kScorePeriods; ++q) s.ScoreByQuarter(slot, q) = r.ScoreByQuarter(q, slot);
    g.SafetiesBySlot[slot] = r.Safeties[slot];
    // The fallback of 1.0 also keeps the ratio usable for a record that did not come through
    // ReadStatsUpdate.
    t.SeasonLengthRatios[slot] = GetVariantDouble(r.SeasonLengthRatios, 1 + 10 * (slot - 1)).value_or(1.0);
    g.RushAttemptsBySlot[slot] = r.RushAttempts[slot];
    g.RushYardsBySlot[slot] = r.RushYards[slot];
    g.PassAttemptsBySlot[slot] = r.PassAttempts[slot];
    g.PassCompletionsBySlot[slot] = r.PassCompletions[slot];
    g.PassYardsBySlot[slot] = r.PassYards[slot];
    g.RushingTouchdownsBySlot[slot] = r.RushingTouchdowns[slot];
    g.InterceptionsThrownBySlot[slot] = r.InterceptionsThrown[slot];
    g.TimesSackedBySlot[slot] = r.TimesSacked[slot];
    g.TouchdownPassesBySlot[slot] = r.TouchdownPasses[slot];
    g.ExtraPointAttemptsBySlot[slot] = r.ExtraPointAttempts[slot];
    g.ExtraPointsMadeBySlot[slot] = r.ExtraPointsMade[slot];
    g.FieldGoalAttemptsBySlot[slot] = r.FieldGoalAttempts[slot];
    g.FieldGoalsMadeBySlot[slot] = r.FieldGoalsMade[slot];
    g.PuntsBySlot[slot] = r.Punts[slot];
    g.PuntYardsBySlot[slot] = r.PuntYards[slot];
    g.PuntReturnsBySlot[slot] = r.PuntReturns[slot];
    g.PuntReturnYardsBySlot[slot] = r.PuntReturnYards[slot];
    for (int p = 1; p <= kMaxPlayers; ++p) {
      PlayerRecord& player = t.Players(slot, p);
      // A player whose TeamNumber is 0 or 255 is passed over: his usage, flag and injury stay as
      // they are, and the line-ups are not searched for him.
      if (player.TeamNumber == 0 || player.TeamNumber == 255) continue;
      t.ReceivingUsagePenalties(slot, p) = r.ReceivingUsage(p, slot);
      t.RushingUsagePenalties(slot, p) = r.RushingUsage(p, slot);
      t.PassingUsagePenalties(slot, p) = r.PassingUsage(p, slot);
      t.OutOfGameFlags(slot, p) = r.OutOfGame(p, slot);
      player.InjuryGames = r.InjuryGames(p, slot);
      // Must come after the flag and the injury have been stored, since it reads the new values. A
      // player with neither an injury nor a flag stays where he is, and the search below is
      // spared.
      if (player.InjuryGames == 0 && t.OutOfGameFlags(slot, p) <= 0) continue;
      // Off the field: out of every line-up and of the jobs that need him on it.
      bool held = false;
      for (int k = 1; k <= kLineups; ++k) {
        // The place lists by player are cleared whether or not he is found in a line-up. `held` is
        // set only when a line-up or job really named him: an injured reserve who held nothing
        // does not mark his team.
        t.OffenseLineupSlots(k, slot, p) = 0;
        t.DefenseLineupSlots(k, slot, p) = 0;
        for (int place = 1; place <= kLineupPlaces; ++place) {
          if (t.OffenseLineups(k, place, slot) == p) t.OffenseLineups(k, place, slot) = 0, held = true;
          if (t.DefenseLineups(k, place, slot) == p) t.DefenseLineups(k, place, slot) = 0, held = true;
        }
      }
      if (t.FieldGoalKickers[slot] == p) t.FieldGoalKickers[slot] = 0, held = true;
      if (t.Punters[slot] == p) t.Punters[slot] = 0, held = true;
      if (t.PuntReturners[slot] == p) t.PuntReturners[slot] = 0, held = true;
      // He may stand in more than one of the three returner places, so the search does not stop at
      // the first.
      for (int k = 1; k <= 3; ++k)
        if (t.KickReturners(k, slot) == p) t.KickReturners(k, slot) = 0, held = true;
      if (held) takenOff[slot] = true;
    }
  }
  game.weather.RainLevel = r.RainLevel;
  game.weather.SnowLevel = r.SnowLevel;
  game.weather.GamePark.StadiumName = Trim(r.StadiumName).substr(0, 25);
  game.weather.GamePark.Location = Trim(r.City).substr(0, 25);
  game.weather.WindText = Trim(r.WindText);
  game.weather.WeatherText = Trim(r.WeatherText);
  game.weather.Temperature = r.Temperature;
  // The newest scoring line is taken whenever it comes: a try completes its touchdown's
  // line after the touchdown's own update.
  if (r.ScoringLineCount >= 1 && r.ScoringLineCount >= g.ScoringLineCount) {
    g.ScoringLineCount = r.ScoringLineCount;
    if (g.ScoringSummaryLines.size() < r.ScoringLineCount) g.ScoringSummaryLines.resize(r.ScoringLineCount);
    g.ScoringSummaryLines[r.ScoringLineCount] = r.ScoringLine;
  }
  // Unlike the scoring line, a log row is taken only when the count has grown, so a repeated
  // update does not rewrite the last row. The count can jump by more than one; the rows in between
  // then get no text from this message.
  if (g.PlayLogCount < r.PlayLogCount) {
    g.PlayLogCount = r.PlayLogCount;
    if (g.PlayLog.size() < r.PlayLogCount) g.PlayLog.resize(r.PlayLogCount);
    const PlayLogLine row =
        DecodeRecord<PlayLogLine>(std::span<const Byte>(r.PlayLogRow.items.data(), r.PlayLogRow.items.size()));
    PlayLogLine& mine = g.PlayLog[r.PlayLogCount];
    // Seven of the nine columns: the formations stay the client's.
    mine.DownDistance = row.DownDistance;
    mine.FieldPosition = row.FieldPosition;
    mine.ClockText = row.ClockText;
    mine.ResultText = row.ResultText;
    mine.OffensiveCall = row.OffensiveCall;
    mine.DefensiveCall = row.DefensiveCall;
    mine.ScoreText = row.ScoreText;
  }
  for (int slot = 1; slot <= kSlots; ++slot) s.TimeoutsLeft[slot] = r.TimeoutsLeft[slot];
  rules.TwoPointRule = r.TwoPointRule == "YES";
  return takenOff;
}

// Replaces the game lines of the players named in the special update. They are full lines and not
// additions, so a second arrival changes nothing.
void ApplySpecialUpdate(Game& game, const SpecialUpdateMessage& r) {
  const std::array<std::tuple<Byte, Byte, const StatLineImage*>, 5> pairs{{{r.TacklerIndex, r.TacklerSlot, &r.TacklerLine},
                                                                           {r.KickerIndex, r.KickerSlot, &r.KickerLine},
                                                                           {r.PunterIndex, r.PunterSlot, &r.PunterLine},
                                                                           {r.ReturnerIndex, r.ReturnerSlot, &r.ReturnerLine},
                                                                           {r.RecovererIndex, r.RecovererSlot, &r.RecovererLine}}};
  for (const auto& [player, slot, image] : pairs) {
    // Empty roles are skipped, and the range is tested again here although ReadSpecialUpdate has
    // done so, because both numbers index the stats table directly.
    if (player == 0 || !Slot(slot) || player > kMaxPlayers) continue;
    game.teamSlots.PlayerStats(StatKind::Game, slot, player) =
        DecodeRecord<StatLineRecord>(std::span<const Byte>(image->items.data(), image->items.size()));
  }
}

}  // namespace tolvane

/*
 * Builds the texts, score bookings, log entries and network messages that kicking plays need. The
 * functions keep nothing of their own: they read and change the game state passed in, so the order
 * of calls decides what a text shows. NarrationScoreLine, for instance, includes new points only
 * if AddPoints ran before it. Name lookups turn an invalid slot or player into blank text.
 * Messages are first stored in the state's stats and then sent; a fake kick leaves this path by
 * filling in the calls and starting an ordinary play.
 */
#include "core/game/kicking_play_common.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/data/numbers.hpp"
#include "core/data/short_text.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/narration/narration.hpp"
#include "core/resolution/play_common.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_reports.hpp"
#include "core/results/scoring_summary.hpp"

namespace tolvane {

namespace {

// Room for any of the clock and drive texts: four whole numbers with their signs and marks.
using FigureText = ShortText<64>;

// Seconds in two digits: a 0 before one below ten.
template <std::size_t N>
ShortText<N>& TwoDigits(ShortText<N>& text, int n) {
  if (n < 10) text << '0';
  return text << n;
}

// Minutes and seconds of a clock, the minutes as the largest whole number of them.
struct ClockFigures {
  int minutes;
  int seconds;
};
ClockFigures SplitClock(int clock) {
  const int minutes = static_cast<int>(Int(clock / 60.0));
  // Seconds are what the minutes leave over, so both parts always add up to the clock: 125 gives 2
  // and 5.
  return {minutes, clock - 60 * minutes};
}

// Packs a player's game line into the fixed-size image used by the special update. Player 0 or an
// invalid pair gives an image of spaces.
StatLineImage ImageOf(const Game& state, const UpdatePair& pair) {
  StatLineImage image;
  if (pair.player == 0 || !ValidSlot(pair.slot) || !ValidPlayer(pair.player)) {
    image.fill(' ');
    return image;
  }
  const Bytes bytes = EncodeRecord(state.teamSlots.PlayerStats(StatKind::Game, pair.slot, pair.player));
  // The image is indexed from 1 and the encoded bytes from 0, hence the shift.
  for (std::size_t i = 0; i < kStatLineImageBytes; ++i) image[static_cast<int>(i) + 1] = bytes[i];
  return image;
}

// Clamping keeps an out-of-range number from wrapping round in the cast: 300 becomes 255, not 44.
Byte AsByte(int n) { return static_cast<Byte>(std::clamp(n, 0, 255)); }

}  // namespace

std::string SlotAbbreviation(const Game& state, int slot) {
  std::string code = ValidSlot(slot) ? state.teamSlots.SlotTeams[slot].Abbreviation.substr(0, 3) : std::string();
  // Exactly three characters come back in every case, so a two-letter code gets a trailing space
  // and an invalid slot gives three spaces.
  code.resize(3, ' ');
  return code;
}

std::string SlotCity(const Game& state, int slot) {
  return ValidSlot(slot) ? TrimRight(state.teamSlots.SlotTeams[slot].City) : std::string();
}

std::string PlayerLastName(const Game& state, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? TrimRight(state.teamSlots.PlayerLastNames(slot, player))
                                                : std::string();
}

// Unlike PlayerLastName this makes no copy, so use the view only while the name in the state stays
// unchanged.
std::string_view PlayerLastNameView(const Game& state, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? TrimmedRight(state.teamSlots.PlayerLastNames(slot, player))
                                                : std::string_view();
}

std::string PlayerShortName(const Game& state, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? TrimRight(state.teamSlots.Players(slot, player).ShortName)
                                                : std::string();
}

// The texts below are built in place, each handed out in one piece: a kick's play builds
// several of them, and piecing each together from temporary texts cost it more than the rest
// of its log and summary lines.
std::string KickClockText(int quarterClock) {
  const auto [minutes, seconds] = SplitClock(quarterClock);
  FigureText text;
  // The space stands where a minus sign would, so 65 seconds reads " 1:05" here and "1:05" in
  // TrimmedClockText.
  if (minutes >= 0) text << ' ';
  TwoDigits(text << minutes << ':', seconds);
  return text.str();
}

std::string TrimmedClockText(int quarterClock) {
  const auto [minutes, seconds] = SplitClock(quarterClock);
  FigureText text;
  TwoDigits(text << minutes << ':', seconds);
  return text.str();
}

// Plays, yards and time of the drive, with a closing space: 7 plays, 45 yards and 185 seconds give
// "(7-45-3:05) ".
std::string DriveText(const Situation& s) {
  const auto [minutes, seconds] = SplitClock(s.DriveSeconds);
  FigureText text;
  text << '(' << s.DrivePlays << '-' << s.DriveYards << '-' << minutes << ':';
  TwoDigits(text, seconds) << ") ";
  return text.str();
}

std::string NarrationScoreLine(const Game& state) {
  const Situation& s = state.situation;
  auto city = [&state](int slot) {
    return ValidSlot(slot) ? TrimmedRight(state.teamSlots.SlotTeams[slot].City) : std::string_view();
  };
  const std::string_view one = city(1), two = city(2);
  FigureText first, second;
  first << ' ' << s.ScoreBySlot[1] << ' ';
  second << ' ' << s.ScoreBySlot[2];
  std::string line;
  line.reserve(one.size() + first.size() + two.size() + second.size());
  line.append(one).append(first.view()).append(two).append(second.view());
  return line;
}

// playPart follows the three-character abbreviation directly, so it must bring its own separator.
void StartScoringEntry(Game& state, int slot, const std::string& playPart) {
  AddScoringSummaryLine(state, TrimmedNumber(state.situation.Quarter) + " " + SlotAbbreviation(state, slot) + playPart);
}

void ReportLive(Game& state, PlayReports* reports, const std::string& text) {
  state.stats.LiveUpdateText = text;
  SendLiveUpdates(state, reports);
}

void AddPoints(Game& state, int slot, int points, int quarter) {
  if (!ValidSlot(slot)) return;
  Situation& s = state.situation;
  s.ScoreBySlot[slot] += points;
  // A quarter beyond kScorePeriods is booked in the last period, which keeps the period scores in
  // step with the total.
  s.ScoreByQuarter(slot, std::clamp(quarter, 1, kScorePeriods)) += points;
}

void PublishNarration(ProgramState& state) {
  // The flag line is set before the narration is sent or shown, so that both steps come after it.
  if (Shown(state) && state.lastPlay.FlagOnPlay) SetPenaltyFlagLine(state, state.rng);
  if (state.switches.InternetHost) SendPlayByPlay(state, state.playReports);
  state.narration.PbpReplaying = false;
  if (Shown(state)) ShowPlayByPlay(state);
}

// Returns null for an invalid slot or player, so callers must test the pointer.
StatLineRecord* GameLineOf(Game& state, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? &state.teamSlots.PlayerStats(StatKind::Game, slot, player) : nullptr;
}

void MarkPlayed(Game& state, int slot, int player) {
  // Set rather than added to, so a player marked on several plays still has one game.
  if (StatLineRecord* line = GameLineOf(state, slot, player)) line->Games = 1;
}

// Draws a player and a threshold together and accepts him if his real receptions exceed it, which
// favours frequent receivers. Both numbers are drawn afresh after a miss.
int DrawFakePassTarget(Game& state, Random& rng, int slot) {
  for (int cycle = 0; cycle < resolution::kMaxDrawCycles; ++cycle) {
    const int p = static_cast<int>(rng.RandomNumber(60));
    if (rng.RandomNumber(5) < resolution::RealLine(state, slot, p).Receptions) return p;
  }
  // Reached when no draw succeeded within the limit, as when nobody has a reception. The player
  // with the most then gets the ball; a tie goes to the lowest number, so player 1 is the answer
  // if all have none.
  int best = 1;
  for (int p = 2; p <= 60; ++p)
    if (resolution::RealLine(state, slot, p).Receptions > resolution::RealLine(state, slot, best).Receptions) best = p;
  return best;
}

void LogKickPreSnapFoul(Game& state, int kickSlot, int foulingSlot, bool fake,
                        const std::string& fakeCall) {
  // Only a fake opens its own log entry here; otherwise the result goes into the row that is
  // already current.
  if (fake) {
    StartPlayLogEntry(state);
    PutColumn(CurrentPlayLogRow(state.stats).OffensiveCall, fakeCall);
  }
  const LastPlay& play = state.lastPlay;
  // A 5-yard foul by XYZ on a kick by ABC reads "ABC PenXYZ5(name)"; the sign of the yardage is
  // dropped.
  PutColumn(CurrentPlayLogRow(state.stats).ResultText,
            SlotAbbreviation(state, kickSlot) + " Pen" + TrimRight(SlotAbbreviation(state, foulingSlot)) +
                TrimmedNumber(std::abs(play.PenaltyYards)) + "(" + play.PenaltyOffenderName + ")");
}

// The calls must be complete before RunPlay, which receives nothing but the state. On a pass
// `player` throws to a drawn target; on a run he carries the ball himself and Passer keeps its
// earlier value.
void RunFakeKick(ProgramState& state, int slot, bool pass, int player) {
  Calls& calls = state.calls;
  if (pass) {
    calls.PlayKind = 2;
    calls.BallCarrier = DrawFakePassTarget(state, state.rng, slot);
    calls.Passer = player;
  } else {
    calls.PlayKind = 1;
    calls.BallCarrier = player;
  }
  Routines(state).RunPlay(state);
}

// Someone who took no part is passed as player 0 and goes out as index 0 with a blank line.
SpecialUpdateMessage BuildSpecialUpdate(const Game& state, const SpecialTeamsParticipants& who) {
  SpecialUpdateMessage m;
  m.Kind = kSpecialUpdateKind;
  m.TacklerIndex = AsByte(who.tackler.player);
  m.TacklerSlot = AsByte(who.tackler.slot);
  m.KickerIndex = AsByte(who.kicker.player);
  m.KickerSlot = AsByte(who.kicker.slot);
  m.PunterIndex = AsByte(who.punter.player);
  m.PunterSlot = AsByte(who.punter.slot);
  m.ReturnerIndex = AsByte(who.returner.player);
  m.ReturnerSlot = AsByte(who.returner.slot);
  m.RecovererIndex = AsByte(who.recoverer.player);
  m.RecovererSlot = AsByte(who.recoverer.slot);
  m.TacklerLine = ImageOf(state, who.tackler);
  m.KickerLine = ImageOf(state, who.kicker);
  m.PunterLine = ImageOf(state, who.punter);
  m.ReturnerLine = ImageOf(state, who.returner);
  m.RecovererLine = ImageOf(state, who.recoverer);
  return m;
}

void SendSpecialTeamsUpdate(Game& state, PlayReports* reports, GameWaits& waits,
                            const SpecialTeamsParticipants& who) {
  if (!state.switches.InternetHost) return;
  state.stats.SpecialUpdate = BuildSpecialUpdate(state, who);
  SendSpecialUpdate(state, reports);
  HostPause(state, waits);
}

// Waits a quarter of a second under the hourglass, only on a host whose game is shown; other games
// run on without delay.
void HostPause(const Game& state, GameWaits& waits) {
  if (!state.switches.InternetHost || !Shown(state)) return;
  waits.Hourglass(true);
  waits.Pause(0.25);
  waits.Hourglass(false);
}

}  // namespace tolvane

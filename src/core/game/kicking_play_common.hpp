#pragma once
// What the four kicking plays (kickoff, punt, field goal, try after a touchdown) share:
// the clock, drive and score texts of their scoring entries and narration, the team and
// player names they print, the publishing of a finished play's narration, and the
// network host's special-teams update.

#include <string>
#include <string_view>

#include "core/data/short_text.hpp"
#include "core/data/state.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

// The team code of a slot as stored, blank-padded to 3 characters ("NY ").
std::string SlotAbbreviation(const Game& state, int slot);
// The same code put after what `text` holds, for a text built in place.
template <std::size_t N>
ShortText<N>& AppendTeamCode(ShortText<N>& text, const Game& state, int slot) {
  const std::string_view code =
      ValidSlot(slot) ? std::string_view(state.teamSlots.SlotTeams[slot].Abbreviation).substr(0, 3) : std::string_view();
  text << code;
  for (std::size_t i = code.size(); i < 3; ++i) text << ' ';
  return text;
}
// A number put after what `text` holds as NumberText writes it: " 45", "-3".
template <std::size_t N>
ShortText<N>& AppendNumberText(ShortText<N>& text, long long n) {
  if (n >= 0) text << ' ';
  return text << n;
}
// The slot's city, right-trimmed.
std::string SlotCity(const Game& state, int slot);
// A player's last name and short name, right-trimmed; empty for no player.
std::string PlayerLastName(const Game& state, int slot, int player);
std::string PlayerShortName(const Game& state, int slot, int player);
// The last name as PlayerLastName gives it, read in place.
std::string_view PlayerLastNameView(const Game& state, int slot, int player);

// Minutes as the number texts write them (a leading blank unless negative), a colon and
// two digits of seconds: 725 -> " 12:05", 545 -> " 9:05".
std::string KickClockText(int quarterClock);
// The same without the leading blank: "12:05".
std::string TrimmedClockText(int quarterClock);
// The current drive: "(8-75-4:05) " for 8 plays, 75 yards and 4 minutes 5 seconds.
std::string DriveText(const Situation& situation);
// The score as the narration says it: "Northport 10 Easton 7".
std::string NarrationScoreLine(const Game& state);

// Starts a scoring-summary entry of the current quarter for `slot`: quarter, team code,
// then `playPart` (" TD Smith 95 kick return").
void StartScoringEntry(Game& state, int slot, const std::string& playPart);
// Sets the live-report text and sends it to `reports` (none: nothing is sent).
void ReportLive(Game& state, PlayReports* reports, const std::string& text);

// Points to a slot, in its score and in the column of `quarter` (overtime periods share
// the last columns).
void AddPoints(Game& state, int slot, int points, int quarter);

// The narration of a finished kicking play goes out: the flag's line when a flag fell, the
// play to the network client, then (with display) the lines with their sounds.
void PublishNarration(ProgramState& state);

// The current-game line of a player; null for no player.
StatLineRecord* GameLineOf(Game& state, int slot, int player);
// The player has played in this game.
void MarkPlayed(Game& state, int slot, int player);

// The pass target of a fake kick: players of the first sixty of the kicking team are drawn
// until one who catches passes passes the test; after many misses, the one with the most
// catches.
int DrawFakePassTarget(Game& state, Random& rng, int slot);

// The play-log row of a foul before the snap of a kick by `kickSlot`, committed by
// `foulingSlot`: a fake has no row of its own yet, so one is opened with `fakeCall` in its
// call column; the result column reads "NY PenBOS5(Smith)".
void LogKickPreSnapFoul(Game& state, int kickSlot, int foulingSlot, bool fake,
                        const std::string& fakeCall);

// A faked kick of `slot` is run as a scrimmage play: a pass by `player` to a drawn target
// when `pass`, otherwise a run by `player`.
void RunFakeKick(ProgramState& state, int slot, bool pass, int player);

// A player and his team slot as the special-teams update names them; 0 = none.
struct UpdatePair {
  int player = 0;
  int slot = 0;
};
struct SpecialTeamsParticipants {
  UpdatePair tackler, kicker, punter, returner, recoverer;
};

// The update message of the players a kick touched, with their current-game lines.
SpecialUpdateMessage BuildSpecialUpdate(const Game& state, const SpecialTeamsParticipants& who);
// On the network host: the message is built into state.stats.SpecialUpdate and sent, and
// the host of a game on the screen waits a quarter of a second on `waits`. Does nothing on
// other machines.
void SendSpecialTeamsUpdate(Game& state, PlayReports* reports, GameWaits& waits, const SpecialTeamsParticipants& who);

// The host's quarter-second pause with the hourglass after a kicking play, in a game on
// the screen.
void HostPause(const Game& state, GameWaits& waits);

}  // namespace tolvane

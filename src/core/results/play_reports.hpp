#pragma once
// Where the play statistics send what others may want to hear about: live score reports
// to the league members (a score, a milestone, a bad day) and, on the host of a network
// game, the statistics update of the play just booked (and the play's narration before it).
// Nothing listens unless a front end installs its own listener in ProgramState::playReports.
// A listener is handed the game alone: what it sends is read from the game just played.

#include "core/data/play_phase.hpp"

namespace tolvane {

struct Game;

class PlayReports {
 public:
  virtual ~PlayReports() = default;
  // A live score report of game.stats.LiveUpdateText.
  virtual void SendLiveUpdates(const Game& game) = 0;
  // The network host's narration and result of a scrimmage play, once its flag is decided.
  virtual void SendPlayByPlay(const Game& /*game*/) {}
  // The network host's special-teams update of game.stats.SpecialUpdate ("UPDATESPECIAL").
  virtual void SendSpecialUpdate(const Game& /*game*/) {}
  // The network host's update after a play (participants, game lines, play-log row).
  virtual void SendStatsUpdate(const Game& game) = 0;
  // The network host's word to the client that the game is over ("GAMEDONE").
  virtual void SendGameDone(const Game& /*game*/) {}
  // The network host's line-ups of both teams after a player was taken out ("LINEUP").
  virtual void SendLineup(const Game& /*game*/) {}
  // This machine's line-ups of slot `slot` after the roster screen closed over a network
  // game ("LINEUP": the seven offensive and seven defensive platoons, the kicking and
  // return jobs and the platoon in use).
  virtual void SendSlotLineup(const Game& /*game*/, int /*slot*/) {}
  // The network host's situation: the call now due, with the scoreboard before it
  // ("SCOREBOARD", "PLAYBOX"); the scoreboard alone when the game screen refreshes it.
  virtual void SendPlaybox(const Game& /*game*/) {}
  virtual void SendScoreboard(const Game& /*game*/) {}
  // The network client's call, complete, for the phase it answered; the host runs it.
  virtual void SendClientCall(Game& /*game*/, PlayPhase /*answered*/) {}
  // The network client's user asks for a timeout of its team ("TIMEOUT").
  virtual void SendTimeoutRequest(const Game& /*game*/) {}
};

// The calls as the engine makes them, to the listener the program installed
// (ProgramState::playReports): nothing happens when none is.
void SendLiveUpdates(const Game& game, PlayReports* reports);
void SendPlayByPlay(const Game& game, PlayReports* reports);
void SendSpecialUpdate(const Game& game, PlayReports* reports);
void SendStatsUpdate(const Game& game, PlayReports* reports);
void SendGameDone(const Game& game, PlayReports* reports);
void SendLineup(const Game& game, PlayReports* reports);
void SendSlotLineup(const Game& game, PlayReports* reports, int slot);
// On the network host only, and never once the final whistle has blown. Before the call of
// a kicking phase the host's own coverage becomes zone (the message carries none).
void SendPlaybox(Game& game, PlayReports* reports);
void SendScoreboard(const Game& game, PlayReports* reports);
// On the network client only.
void SendClientCall(Game& game, PlayReports* reports, PlayPhase answered);
void SendTimeoutRequest(const Game& game, PlayReports* reports);

}  // namespace tolvane

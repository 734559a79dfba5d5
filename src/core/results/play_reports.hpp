#pragma once
// Where the play statistics send what others may want to hear about: live score reports
// to the league members (a score, a milestone, a bad day) and, on the host of a network
// game, the statistics update of the play just booked (and the play's narration before it).
// Nothing listens unless a front end installs its own listener in ProgramState::playReports.

namespace tolvane {

struct ProgramState;

class PlayReports {
 public:
  virtual ~PlayReports() = default;
  // A live score report of state.stats.LiveUpdateText.
  virtual void SendLiveUpdates(const ProgramState& state) = 0;
  // The network host's narration and result of a scrimmage play, once its flag is decided.
  virtual void SendPlayByPlay(const ProgramState& /*state*/) {}
  // The network host's update after a play (participants, game lines, play-log row).
  virtual void SendStatsUpdate(const ProgramState& state) = 0;
  // The network host's word to the client that the game is over ("GAMEDONE").
  virtual void SendGameDone(const ProgramState& /*state*/) {}
  // The network host's line-ups of both teams after a player was taken out ("LINEUP").
  virtual void SendLineup(const ProgramState& /*state*/) {}
};

// The two calls as the engine makes them: nothing happens when no listener is installed.
void SendLiveUpdates(const ProgramState& state);
void SendPlayByPlay(const ProgramState& state);
void SendStatsUpdate(const ProgramState& state);
void SendGameDone(const ProgramState& state);
void SendLineup(const ProgramState& state);

}  // namespace tolvane

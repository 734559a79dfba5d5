#pragma once
// How the game engine reaches the game window without knowing about windows: what it shows
// (scoreboard, field, narration, animation, play-calling box), the modal decisions taken
// inside a play, and the pauses. The desktop program supplies the real windows; the silent
// implementations answer as a computer coach would and never wait.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/clock_action.hpp"

namespace tolvane {

struct Game;

// Thrown by a window's port when the game is stopped (the window closed, the program
// ending) to unwind the game to its start: not a failure, and so not a std::exception.
// Whatever catches everything lets it through.
struct GameStopped {};

// Each method takes what its implementations read of the game; a window that shows the
// league's values as well reads them through its own reference to the program's state.
class GameDisplay {
 public:
  virtual ~GameDisplay() = default;
  virtual void UpdateGameDisplay(const Game& game) = 0;  // scoreboard and side panes
  virtual void DrawOffenseFormation(const Game& game) = 0;
  virtual void DrawDefenseFormation(const Game& game) = 0;
  // The frame of the current phase with the numbered menu of GameFlow::PlayMenu.
  virtual void SetFbPlayCallingBox(const Game& game) = 0;
  // Option, coverage, blitz, split-wide and spy controls as SetupPlayOptions prepared them.
  virtual void ShowPlayOptions(const Game& game) = 0;
  virtual void SetFieldGoalButton(bool enabled, const std::string& caption) = 0;
  virtual void SetPlayClock(bool shown, const std::string& text) = 0;
  virtual void SetPaceLabels(const std::string& defence, const std::string& offence) = 0;
  virtual void ShowQuarterbackPhoto(const std::filesystem::path& file) = 0;  // empty: none
  virtual void SetCoverageOptionZone() = 0;
  // The play-by-play panel (labels 1..25). StartPlayByPlay opens it: for a new play every
  // label is emptied, the flag hidden and the header (the defence's call) shown as busy,
  // and the window takes no call until FinishPlayByPlay; for a stored play the header reads
  // "Replay".
  virtual void StartPlayByPlay(const std::string& /*header*/, bool /*newPlay*/) {}
  // One narration line of a new play on its label, with its sound effect (already played);
  // `flag` shows the penalty flag at this label.
  virtual void ShowNarrationLine(int label, const std::string& text, int soundCode, bool flag) = 0;
  // A label's text without a sound: a stored play's film line, the defence's summary.
  virtual void SetPbpLabel(int /*label*/, const std::string& /*text*/) {}
  virtual void FinishPlayByPlay() {}
  virtual void AnimatePlay(const Game& game) = 0;
  virtual void HideGameWindow() = 0;
  // After a zoom: the game preferences again, then the game window.
  virtual void ReturnFromZoom(Game& game) = 0;
  // The end of the game: the call list is emptied, hidden while the game-over window is
  // open (modal: box score, film and mail of the game just played) and shown again.
  virtual void ClearCallList() {}
  virtual void ShowCallList(bool /*shown*/) {}
  virtual void ShowGameOverWindow(Game& /*game*/) {}
};

class GameDecisions {
 public:
  virtual ~GameDecisions() = default;
  // Coin toss: the chooser (TossChooserSlot) receives, kicks or defers; the window sets
  // OffenseSlot, DefenseSlot, OpeningKickerSlot, OpeningReceiverSlot, SecondHalfChooserSlot.
  virtual void CoinToss(Game& game) = 0;
  // Second half: SecondHalfChooserSlot kicks or receives (OffenseSlot, DefenseSlot).
  virtual void SecondHalfChoice(Game& game) = 0;
  // Penalty accept or decline: settles PenaltyDecision.
  virtual void PenaltyDecision(Game& game) = 0;
  // Replay challenge, shown after every play with a pending review unless both coaches are
  // computers: true when the challenging coach throws the flag. A booth review and a
  // computer coach's challenge go ahead whatever the answer; the window only shows them.
  // A window that runs the review itself (ReviewChallenge) to show its finding leaves
  // ChallengeOutcome set, and the review is not drawn again.
  virtual bool ReplayChallenge(Game& game) = 0;
  // Clock management after a play: the clock's action before the next snap.
  virtual ClockAction ClockManagement(Game& game) = 0;
  // The self-closing game message box.
  virtual void GameMessage(Game& game, const std::string& text) = 0;
  // One entry of the ten-minute ticker.
  virtual void TickerEntry(const std::string& score, const std::string& lastScore, const std::string& time) = 0;
};

class GameWaits {
 public:
  virtual ~GameWaits() = default;
  virtual void Pause(double seconds) = 0;  // wall-clock pause, the window frozen
  virtual void Hourglass(bool on) = 0;
};

class SilentGameDisplay : public GameDisplay {
 public:
  void UpdateGameDisplay(const Game&) override {}
  void DrawOffenseFormation(const Game&) override {}
  void DrawDefenseFormation(const Game&) override {}
  void SetFbPlayCallingBox(const Game&) override {}
  void ShowPlayOptions(const Game&) override {}
  void SetFieldGoalButton(bool, const std::string&) override {}
  void SetPlayClock(bool, const std::string&) override {}
  void SetPaceLabels(const std::string&, const std::string&) override {}
  void ShowQuarterbackPhoto(const std::filesystem::path&) override {}
  void SetCoverageOptionZone() override {}
  void ShowNarrationLine(int, const std::string&, int, bool) override {}
  void AnimatePlay(const Game&) override {}
  void HideGameWindow() override {}
  void ReturnFromZoom(Game&) override {}
};

// Answers as a computer coach would: the toss winner receives, the second half keeps the
// default, a penalty takes the computer coach's (or the forced) answer, no challenge, no clock change.
class SilentGameDecisions : public GameDecisions {
 public:
  void CoinToss(Game& game) override;
  void SecondHalfChoice(Game&) override {}
  void PenaltyDecision(Game& game) override;
  bool ReplayChallenge(Game&) override { return false; }
  ClockAction ClockManagement(Game&) override { return ClockAction::None; }
  void GameMessage(Game&, const std::string& text) override { messages.push_back(text); }
  void TickerEntry(const std::string& score, const std::string& lastScore, const std::string& time) override {
    tickerEntries.push_back(score + "|" + lastScore + "|" + time);
  }
  std::vector<std::string> messages;
  std::vector<std::string> tickerEntries;
};

class SilentGameWaits : public GameWaits {
 public:
  void Pause(double) override {}
  void Hourglass(bool) override {}
};

}  // namespace tolvane

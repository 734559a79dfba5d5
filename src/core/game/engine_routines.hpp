#pragma once
// The routines the game flow runs, as the program plays them: the scrimmage play, the four
// kicking plays, the computer coaches, and the statistics, play log, scoring summary and
// end of game. A program installs one in ProgramState::playRoutines before it starts a game.

#include "core/data/play_routines.hpp"

namespace tolvane {

class EngineRoutines : public PlayRoutines {
 public:
  void RunPlay(ProgramState& state) override;
  void RunKickoff(ProgramState& state) override;
  void RunPunt(ProgramState& state) override;
  void RunFieldGoal(ProgramState& state) override;
  void RunExtraPointTry(ProgramState& state) override;

  void CallOffensePlay(Game& game, const RulesState& rules, Random& rng) override;
  void CallDefensePlay(Game& game, Random& rng) override;

  void StartPlayLogEntry(Game& game) override;
  void UpdatePlayStats(ProgramState& state) override;
  void FinishGame(ProgramState& state) override;
  void PrepareGameEnd(ProgramState& state, Game& scratch) override;
  void SaveBoxScore(const League& league, Game& game, const std::filesystem::path& file) override;

  int PlayCount(const Game& game) const override;
  int PlayLogCount(const Game& game) const override;
  void AddPlayLogRow(Game& game) override;
  std::string PlayLogText(const Game& game, int row, PlayLogColumn column) const override;
  void SetPlayLogText(Game& game, int row, PlayLogColumn column, std::string_view text) override;
  std::string LatestScoringSummaryLine(const Game& game) const override;
  void AddTeamGameTotal(Game& game, TeamGameTotal total, int slot, int amount) override;

  // The engine's routines keep nothing of their own: every game may use them at once.
  bool PlaysSideBySide() const override { return true; }
};

}  // namespace tolvane

#pragma once
// What the game flow needs from the play formulas, the special-teams plays, the computer
// coaches and the statistics keeper. The programs plug the real routines in through
// `ProgramState::playRoutines`; a game cannot be played without them.

#include <filesystem>
#include <string>
#include <string_view>

namespace tolvane {

struct Game;
struct League;
struct ProgramState;
struct RulesState;
class Random;

// Columns of a play-log row.
enum class PlayLogColumn {
  DownDistance,        // 5 characters
  ClockText,           // 6
  FieldPosition,
  OffensiveFormation,  // 3
  DefensiveFormation,  // 7
  OffensiveCall,       // 21
  DefensiveCall,       // 21
  ResultText,          // 25
  ScoreText,           // 6
};

// Per-slot totals of the current game that the rules of the game add to.
enum class TeamGameTotal {
  FirstDowns,
  ThirdDownAttempts,
  ThirdDownConversions,
  FourthDownAttempts,
  FourthDownConversions,
  PassAttempts,
};

class PlayRoutines {
 public:
  virtual ~PlayRoutines() = default;

  // The plays. Each plays through the other ports and the league as well as the game, and
  // so takes the whole running program. Each leaves the next phase in PlayCallMode and resets the per-play flags.
  virtual void RunPlay(ProgramState& state) = 0;           // scrimmage play, snap to whistle
  virtual void RunKickoff(ProgramState& state) = 0;
  virtual void RunPunt(ProgramState& state) = 0;
  virtual void RunFieldGoal(ProgramState& state) = 0;
  virtual void RunExtraPointTry(ProgramState& state) = 0;  // kicked or two-point, by TryState

  // The computer coach's calls for the side on offence and on defence.
  virtual void CallOffensePlay(Game& game, const RulesState& rules, Random& rng) = 0;
  virtual void CallDefensePlay(Game& game, Random& rng) = 0;

  // Statistics, play log and box score.
  virtual void StartPlayLogEntry(Game& game) = 0;
  // These two reach past the game: booking sends the host's statistics update through the
  // report port and sets a league rule, and the end of the game writes the league's files.
  virtual void UpdatePlayStats(ProgramState& state) = 0;
  virtual void FinishGame(ProgramState& state) = 0;  // end-of-game processing; runs once per game
  // Makes ahead, on the thread that played the game and with `scratch` to work in, what
  // FinishGame can make without the league's files and tables as the ends before it leave
  // them; nothing by default. Reads and writes no file.
  virtual void PrepareGameEnd(ProgramState&, Game&) {}
  // The box score reads the league's tables and preferences beside the game.
  virtual void SaveBoxScore(const League& league, Game& game, const std::filesystem::path& file) = 0;

  virtual int PlayCount(const Game& game) const = 0;
  virtual int PlayLogCount(const Game& game) const = 0;
  virtual void AddPlayLogRow(Game& game) = 0;  // a blank row at PlayLogCount + 1
  virtual std::string PlayLogText(const Game& game, int row, PlayLogColumn column) const = 0;
  virtual void SetPlayLogText(Game& game, int row, PlayLogColumn column, std::string_view text) = 0;
  // The newest line of the scoring summary; empty when nobody has scored.
  virtual std::string LatestScoringSummaryLine(const Game& game) const = 0;
  virtual void AddTeamGameTotal(Game& game, TeamGameTotal total, int slot, int amount) = 0;

  // Whether several games may be played through these routines at once, each on a thread
  // of its own: routines that keep nothing of their own between calls. Routines that count
  // or remember what they are asked play one game at a time.
  virtual bool PlaysSideBySide() const { return false; }
};

}  // namespace tolvane

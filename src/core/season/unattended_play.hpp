#pragma once
// Unattended play of scheduled games: the engine side of the autoplay window. The user
// marks games week by week and sets who coaches each side; "Play" then starts the marked
// game with the lowest index in the schedule. A game between two computer coaches at the
// instant speed is played to its end at once, without display, and the chain asks
// for the next game on the window's next timer tick; the first game that needs a human
// coach or a display is handed to the game set-up and game windows, and the chain stops.
// The window shows the week and the standings and passes its clicks here; everything it
// is told goes through state.messages.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/game/game_start.hpp"
#include "core/season/schedule_editor.hpp"

namespace tolvane {

inline constexpr const char* kAutoplayTitle = "Autoplay Schedule";
inline constexpr const char* kNoGamesMarkedText = "No games are marked to play";
inline constexpr const char* kAllGamesPlayedText = "All requested games have been played.";

// Plays the game of the two teams already loaded into the slots to its end without a
// window: computer coaches on both sides, no display, as a scheduled game. Needs the play
// routines installed in the state. `loaded` tells how the teams came into the slots.
void QuickAutoLoadAndPlay(ProgramState& state, SlotsLoaded loaded = SlotsLoaded::Kept);
// QuickAutoLoadAndPlay up to its first play: the game set up and started, to be played by
// SetPlaybox.
void StartQuickGame(ProgramState& state, SlotsLoaded loaded);

enum class AutoplayOutcome {
  Nothing,        // the tick had nothing to start (no request, or paused)
  NoGamesMarked,  // Play found no marked game; the user has been told
  AllPlayed,      // no marked game is left; the user has been told and the chain has ended
  GamePlayed,     // a game without display was played to its end; the chain goes on
  HandedOver,     // a game with display is set up; the front end opens its windows
  Stopped,        // the game could not be started or did not finish; the user has been told
};

struct AutoplayStep {
  AutoplayOutcome outcome = AutoplayOutcome::Nothing;
  int entry = 0;  // the schedule entry started, 0 when none
};

// The autoplay window's state and commands. The window owns one and calls Activate each
// time it becomes active.
//
// Games between two computer coaches at the instant speed are played a week at a time:
// the marked game with the lowest index and the marked games after it in the schedule
// that are of its week, are played without display too and share no team with a game
// before them (the first marked game that is not ends the batch). Each game draws its own
// generator from the league's in schedule order, on this thread; the games are then set up,
// loaded and played side by side on Jobs() threads, each in a game of its own, reading the
// league as it stood before the batch; and the end of each game is applied to the league in
// schedule order, on this thread, which alone writes the league, as soon as the game and
// those before it are played (the rest of the batch plays on meanwhile). The results are
// therefore the same for any number of jobs. A league that writes the score ticker plays
// its games one at a time, on this thread (its ticker is written during the plays).
class AutoplayChain {
 public:
  explicit AutoplayChain(ProgramState& state);
  ~AutoplayChain();
  AutoplayChain(const AutoplayChain&) = delete;
  AutoplayChain& operator=(const AutoplayChain&) = delete;

  // How many games are played at once: `jobs`, or for 0 all cores (as it is unless set),
  // each batch then taking as many of them as the machine's other programs leave free.
  void SetJobs(int jobs);
  // The most games played at once.
  int Jobs() const { return jobs_; }
  // Told of every game played to its end, right after its end is applied (the state then
  // holds the game); false stops the chain after it. Play and Tick then return the last
  // game played, already told, or the step that stopped the chain.
  using GameObserver = std::function<bool(const AutoplayStep&)>;
  void SetGameObserver(GameObserver observer) { observer_ = std::move(observer); }
  // The observer stopped the chain (the step returned was told to it already).
  bool StoppedByObserver() const { return stoppedByObserver_; }

  // The window becomes active: no playoff game and no request pending, the schedule read
  // again, and the week shown the earliest one with a game still to play (the last week
  // when every game is played). Throws FileError when SKED cannot be read.
  void Activate();

  // ---- Marking (the front end redisplays the week after each) ----
  // A click on a game's status: marked and unmarked in turn; a played game stays and the
  // user is told.
  void ClickStatus(int entry);
  // A click on a coach letter of a game still to play: "C" and "H" change places.
  void ClickCoach(int entry, GameSide side);
  void SelectWeek();    // every unplayed game of the week shown is marked
  void UnselectWeek();  // every marked game of the week shown is unmarked
  void SelectAll();
  void UnselectAll();
  void NextWeek();      // up to week 50
  void PreviousWeek();  // down to week 1
  // The week shown: set at activation and followed by the chain's games.
  int Week() const { return week_; }
  // "Ten Minute Ticker": the league's ticker rule for the games played from here, until
  // the rules are loaded again; the rules file is not written.
  void SetTicker(bool on);
  bool TickerOn() const;

  // ---- Playing ----
  // "Play": saves the marks, then starts the marked game with the lowest index.
  AutoplayStep Play();
  // The chain's timer: starts the next game when one is requested and the chain is not
  // paused.
  AutoplayStep Tick();
  // "Pause": the chain stops after the current game; the marks stay and are saved.
  void Pause();
  // "Cancel": every mark of the schedule is removed and the schedule saved; the window
  // closes and the main menu rebuilds its panels.
  void Cancel();

  // Once the chain's timer has started a game since the window was last activated.
  bool StartedByTimer() const { return startedByTimer_; }
  // The chain waits for "Play" after the current game.
  bool Paused() const { return paused_; }

 private:
  AutoplayStep Stop(int entry, const std::string& why);
  // The marked games played beside `first` (itself the first of them), in schedule order.
  std::vector<int> BatchFrom(int first) const;
  // Sets up `game`, made new, as the game of schedule entry `entry` (`record`), to be played
  // without display, but for its teams.
  static void PrepareQuickGame(Game& game, int entry, const ScheduleGameRecord& record);
  // Loads the teams of the game prepared in `seat` and starts it. Throws what the load throws.
  static void LoadQuickGame(ProgramState& seat);
  // Plays the games of `entries`, the first set up already in the state's game.
  AutoplayStep PlayBatch(const std::vector<int>& entries);
  // The end of the game in the state, played to its end elsewhere, applied to the league,
  // with what follows for the chain. The step of the game.
  AutoplayStep FinishQuickGame(int entry);
  struct SideBySide;
  std::unique_ptr<SideBySide> sideBySide_;
  int jobs_ = 1;
  bool freeCoresOnly_ = true;  // all cores asked for: each batch takes the free ones
  GameObserver observer_;
  bool stoppedByObserver_ = false;
  // Takes the schedule as it stands as the saved one, after a save of the whole schedule.
  void KeepSavedSchedule();
  // Takes the schedule as the game just played at `entry` left it as the saved one.
  void KeepGameEntry(int entry);
  bool SaveMarks(int entry, AutoplayStep& failed);

  ProgramState& state_;
  int week_ = 1;
  bool startedByTimer_ = false;
  bool paused_ = false;
  // The schedule as the last game of the chain saved it; a game started by the timer saves
  // it again only when it has changed since (a mark or coach letter set in between).
  // It is taken whole after a save of the whole schedule, and after a game only the game's
  // own entry is taken again; it stands for the schedule only while savedScheduleValid_
  // is set.
  List1<ScheduleGameRecord> savedSchedule_;
  bool savedScheduleValid_ = false;
  int savedScheduleCount_ = 0;
  // The schedule's change stamp when the copy was last the same as the schedule: the games
  // of the schedule not reached since are still the copy's, and are not compared again.
  std::uint64_t savedScheduleStamp_ = 0;
  bool ScheduleUnchanged() const;
};

// A game handed over by the chain, once its set-up window has closed: the switches of a
// game with display. True when the game window is to be shown (a human coach, or two
// computer coaches at the regular speed); the front end then prepares the first play with
// SetPlaybox.
bool BeginHandedOverGame(Game& state, const SetupState& setup);

// How often a run without a window puts the games played since its last save on disk.
inline constexpr std::chrono::seconds kUnattendedSaveInterval{5};

// The saves of a chain's games: the games go to disk together, every
// kUnattendedSaveInterval and when the chain ends or waits for the user, each of them whole
// or not at all. A save that fails is told, kept in state.stats.FinishGameFailures, and
// loses the games it held (the league is as it was before them).
class AutoplaySaves {
 public:
  explicit AutoplaySaves(ProgramState& state) : state_(state), batch_(kUnattendedSaveInterval) {}
  // A game's end has been applied.
  void GamePlayed() { ++unsaved_; }
  // Saves when the interval has passed (or `always`); false when the save failed.
  bool Save(bool always);

 private:
  ProgramState& state_;
  SaveBatch batch_;
  int unsaved_ = 0;
};

// What the timer does until the chain ends, for runs without a window: Play, then a tick
// while the next game is requested. `afterGame` is called after every step that started a
// game (played, handed over or stopped). Returns the step that ended the chain.
// The games go to disk together, every kUnattendedSaveInterval and when the chain ends,
// each of them whole or not at all. A save that fails is told, kept in
// state.stats.FinishGameFailures and ends the chain with a Stopped step (also given to
// `afterGame`); the games since the last save are then in no file.
AutoplayStep RunAutoplayChain(AutoplayChain& chain, ProgramState& state,
                              const std::function<void(const AutoplayStep&)>& afterGame = {});

}  // namespace tolvane

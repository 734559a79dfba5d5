#pragma once
// The game window (form GAMEFORM): where a game is watched and coached. It shows the
// state of the game, takes every call of a human coach through the six call frames, the
// numbered call list and typed codes, runs the play clock, and offers the reports and
// options of the game. It keeps no football rule of its own: every answer goes to the
// engine through the same calls a computer coach uses, and the engine reaches the window
// through GameDisplay.
//
// The scoreboard, the field and the two side panes are widgets of their own; the window
// holds a named area for each (InstallScoreboard, InstallFieldView, InstallSidePane) and
// shows a plain status text until they are installed.
//
// Activation starts or resumes the game; the close box abandons it after "Are you sure?",
// and the instance is released so that the next game starts with a new one.
//
// The engine's work for the game (starting it, every play called, the computer coaches'
// plays with their narration, pauses and decisions) runs on a game thread of the window's
// own (GameThread): the window thread only draws what the engine hands over, answers
// clicks and keys, and opens the decision windows over the game window. While the game
// thread works the window takes no call and reads nothing of the game. However the game
// ends, gameEnded tells the window that started it.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/game_windows.hpp"
#include "core/data/state.hpp"
#include "core/game/engine_routines.hpp"
#include "core/gamescreen/call_controls.hpp"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace tolvane::ui {

class ClickableLabel;
class GameThread;
class HorizontalFieldView;
class MessageService;
class WindowHost;

class GameWindow : public QMainWindow, public GameDisplay {
  Q_OBJECT
 public:
  GameWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent = nullptr);
  ~GameWindow() override;

  // The areas the field widgets go into; the window takes ownership.
  void InstallScoreboard(QWidget* scoreboard);
  void InstallFieldView(QWidget* field);
  void InstallSidePane(int slot, QWidget* pane);  // slot 1 visitor, 2 home

  // Starts, resumes or refreshes the game; runs whenever the window becomes active.
  void Form_Activate();
  // Whose call it is: green on the machine that makes the call now due, red on the other;
  // the narration frame's border takes the same colour.
  void UpdateTurnLight();
  // The light and the narration's border as `MyTurnToCall` stands, without asking the phase
  // (a call the client sent leaves its phase, but not its turn, to the host's answer).
  void ShowTurnLight();

  // Play calling.
  void FbPlayCallingBoxCommand(int index);  // a call button of the phase's frame
  void QuickCommand(int button);
  void SpecialOffenseCommand(int button);
  void DefCommand(int button);
  void ComputerCallCommand();
  void FieldGoalCommand();
  void PuntCommand();
  void TimeoutCommand();
  void KeyDoubleCommand(int button);
  void BackToDefenseCommand();
  void List1_KeyPress(QChar key, bool escape = false);

  // The panel's "< Previous" (-1) and "Next >" (+1): the stored plays, one at a time.
  void PageCommand(int step);
  // The side tabs' "<" (-1) and ">" (+1), or a click on their play-by-play picture (0): a
  // stored play shown again in the tab pictures and the analysis.
  void PbpRedisplayCommand(int step);
  // What the side tabs' play-by-play pictures show now.
  const QStringList& TabPlayByPlay() const { return tabPbpLines_; }
  QString AnalysisText(int row, int column) const;  // the odds grid of the play on show
  // Commands and views.
  void BoxScoreView();
  // The scouting report of the side that is not calling now, beside the game.
  void ScoutCommand();
  void PbpView();
  void InjuryView();
  void SetupCommand();
  void AudibleCommand();
  void MatchCommand();
  // The visitor's (1) or home (2) line-ups: the roster screen over the game.
  void LineupCommand(int slot);
  // "Verify Team Data": the game's two teams against a league folder's files.
  void VerifyTeamDataCommand();
  void ScreenResetCommand();
  void PauseClockCommand();
  // A page of a side tab chosen (slot 1 visitor, 2 home): kept in the preferences, and the
  // tabs' play-by-play moves one play on.
  void LineupTab_Click(int slot, int tab);
  // A place (1..11) of a side's players on the field clicked: that player's card beside
  // the game.
  void LineupGrid_Click(int slot, int place);

  // Line-up, platoon and option controls.
  void OffensePlatoonList_Click(int row);
  void DefensePlatoonList_Click(int row);
  // A player's marker on the field clicked: the quick substitution for his place.
  void MarkerClicked(bool offense, int place);

  // The play clock's tick (every second by its timer; tests call it themselves).
  void Timer1_Timer();
  QTimer* PlayClockTimer() const { return timer1_; }

  // While a play is animated the window takes no call.
  void SetPlayAnimating(bool animating) { playAnimating_ = animating; }
  bool PlayAnimating() const { return playAnimating_; }
  // The whole-field view the plays are replayed on; none: no replay.
  void SetAnimationView(HorizontalFieldView* view) { animationView_ = view; }
  // Gets the sound code of each replayed frame's narration line and the closing crowd or
  // whistle; none: silent.
  void SetLineSoundHook(std::function<void(int lineSoundCode)> hook) { lineSound_ = std::move(hook); }
  bool Busy() const;
  // The engine works on the game thread now (a play, the computer's plays).
  bool GameWorking() const;
  GameThread* Thread() const { return gameThread_; }
  // A step of the game run once before its first activation, on the game's thread (the
  // network host's opening toss, which waits for its client).
  void SetOpeningStep(std::function<void()> step) { openingStep_ = std::move(step); }
  QListWidget* CallList() const { return list1_; }
  // The frame on show, by its form name; empty when none.
  QString ShownFrame() const;

  // GameDisplay.
  void UpdateGameDisplay(const Game& game) override;
  void DrawOffenseFormation(const Game& game) override;
  void DrawDefenseFormation(const Game& game) override;
  // The menu and frame of the game's phase; the preferences come from the window's own state.
  void SetFbPlayCallingBox(const Game& game) override;
  // The option, coverage, blitz, split-back, spy and platoon controls as the calls stand.
  void ShowPlayOptions(const Game&) override { SyncControls(); }
  void SetFieldGoalButton(bool enabled, const std::string& caption) override;
  void SetPlayClock(bool shown, const std::string& text) override;
  void SetPaceLabels(const std::string& defence, const std::string& offence) override;
  void ShowQuarterbackPhoto(const std::filesystem::path& file) override;
  void SetCoverageOptionZone() override {}
  // The play-by-play panel: 25 labels, the flag, the paging buttons.
  void StartPlayByPlay(const std::string& header, bool newPlay) override;
  void ShowNarrationLine(int label, const std::string& text, int soundCode, bool flag) override;
  void SetPbpLabel(int label, const std::string& text) override;
  void FinishPlayByPlay() override;
  // Replays the play just resolved on the whole-field view (nothing with the vertical one);
  // the window takes no call meanwhile.
  void AnimatePlay(const Game& game) override;
  void HideGameWindow() override;
  void ReturnFromZoom(Game& game) override;
  void ClearCallList() override;
  void ShowCallList(bool shown) override;
  // The play-by-play panel put away, as its Continue button does.
  void HidePlayByPlay();
  void ShowGameOverWindow(Game& game) override;

 public Q_SLOTS:
  // The ticker of the league's other games (LiveUpdateLabel): a live report received.
  void ShowLiveUpdate(const QString& text);

 Q_SIGNALS:
  // The game is over, abandoned or stopped by a failure; emitted once per game.
  void gameEnded();
  // For the scoreboard and field widgets: the engine asked for a redraw.
  void GameDisplayChanged();
  void OffenseFormationChanged();
  void DefenseFormationChanged();
  // The game preferences opened from the window were closed: the marker style may change.
  void PreferencesClosed();
  // For the side tabs: the lines of their play-by-play pictures.
  void TabPlayByPlayChanged(const QStringList& lines);

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class GameWindowPort;
  // Runs `task` (engine work) on the game thread, then `after` on the window thread; both
  // at once where games run on the window thread.
  void RunGame(std::function<void()> task, std::function<void()> after = {});
  void GameTaskFinished();
  // Opens a window of the game over this one; `then` when it closes (no loop of its own
  // where games have their thread).
  void OpenOverGame(const QString& form, std::function<void()> then);
  void GameTaskFailed(const QString& what);
  // Emits gameEnded when the game has ended and the window is down.
  void NoteGameEnd();
  // The abandoned game dropped (once), and the end told.
  void DropAbandonedGame();
  // "Yes" to "End The Game In Progress?": the game stops and the window goes.
  void AbandonFromCloseBox();
  // The replay of a play, from the game thread: the frames are made there and drawn here.
  void AnimatePlayFromGame(GameThread& thread);
  void BuildMenus();
  QWidget* BuildPlayBox();
  QWidget* BuildNarrationPanel();
  QWidget* Area(const char* name, const QString& accessible);
  void Install(QWidget* area, QWidget* widget);
  QPushButton* Button(const QString& name, const QString& caption, QWidget* parent);
  // A drop-down list of a call frame holding `items`; like the buttons, it leaves the
  // keyboard to the call list.
  QComboBox* CallListBox(const QString& name, const QString& accessibleName, const std::vector<std::string>& items,
                         QWidget* parent);
  // A call's text as a button caption ("&" shown, not taken as a shortcut).
  static QString CallCaption(const std::string& item);
  void ShowFrame(QWidget* frame);
  void SettleCallBox();
  void ShowReport(const QString& title, const std::vector<std::string>& lines, const std::string& kind);
  bool CallerGuards();  // the network guard: not while the other machine calls
  void HandOverCall();  // PlayCalled for the choice in PlayChoice
  void SetKeyDoubleOptions();
  void KeyDoubleCalled();
  void RefreshStatus();
  void ArrangePbpLabels();
  void BuildAnalysis(QWidget* area);
  void ShowAnalysis();
  void SetPbpLabelText(int label, const std::string& text);
  void FocusCallList();
  // A window of the game closed: the game window comes back on top, active, with the
  // keyboard on the call list (unless another window of the game is still up over it).
  void RegainFocus();
  bool OwnsWindow(const QWidget* window) const;
  void BuildOffenseOptions(QGridLayout* grid);
  void BuildDefenseOptions(QGridLayout* grid);
  void SyncControls();
  void RecaptionDefense();
  // The network guard alone: nothing while the other machine must answer.
  bool MyTurn() const { return state_.flow.MyTurnToCall; }

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  EngineRoutines routines_;

  QWidget* scoreboardArea_ = nullptr;
  QWidget* fieldArea_ = nullptr;
  std::array<QWidget*, 3> sideAreas_{};
  QLabel* statusLabel_ = nullptr;
  QLabel* messageShape_ = nullptr;  // the turn light
  QLabel* playClockLabel_ = nullptr;
  std::array<ClickableLabel*, 3> timeoutLabels_{};
  ClickableLabel* liveUpdateLabel_ = nullptr;

  QWidget* playBox_ = nullptr;
  QStackedWidget* frameStack_ = nullptr;  // the six call frames and an empty page
  QWidget* noFrame_ = nullptr;
  QListWidget* list1_ = nullptr;
  QWidget* offenseFrame_ = nullptr;
  QWidget* specialOffenseFrame_ = nullptr;
  QWidget* offPlayerFrame_ = nullptr;
  QWidget* defenseFrame_ = nullptr;
  QWidget* defPlayerFrame_ = nullptr;
  QWidget* specialTeamsFrame_ = nullptr;
  std::array<QPushButton*, 7> offPlayerCommands_{};
  std::array<QPushButton*, 16> defCommands_{};
  std::array<QPushButton*, 8> specialCommands_{};
  std::array<QPushButton*, 9> keyDoubleCommands_{};
  std::array<QRadioButton*, 4> keyDoubleOptions_{};
  QPushButton* fgCommand_ = nullptr;
  QPushButton* offenseComputer_ = nullptr;
  QPushButton* defenseComputer_ = nullptr;
  std::array<ClickableLabel*, 3> paceLabels_{};
  QLabel* qbPhoto_ = nullptr;
  QLabel* specialPicture_ = nullptr;

  std::array<QCheckBox*, kCallOptions> optionChecks_{};
  QPushButton* strongCommand_ = nullptr;
  QComboBox* formationsList_ = nullptr;
  std::array<QCheckBox*, 3> rbWideChecks_{};  // 1..2
  QComboBox* offensePlatoonList_ = nullptr;
  QComboBox* defensePlatoonList_ = nullptr;
  std::array<std::vector<QRadioButton*>, 5> settingOptions_;  // by DefenseSetting
  QComboBox* passSpreadList_ = nullptr;
  QPushButton* swapCommand_ = nullptr;
  QComboBox* spyList_ = nullptr;
  std::array<QCheckBox*, 9> blitzChecks_{};  // 1..8
  QListWidget* blitzList_ = nullptr;
  bool syncing_ = false;
  QHBoxLayout* bottomRow_ = nullptr;  // the call box, the narration and the call list
  QScrollArea* gameScroll_ = nullptr;

  QWidget* narration_ = nullptr;
  QLabel* narrationHeader_ = nullptr;
  QWidget* pbpPicture_ = nullptr;
  std::array<QLabel*, kPbpLabels + 1> pbpLabels_{};  // 1-based
  QLabel* flagLabel_ = nullptr;
  int flagLine_ = 0;  // the label the flag stands beside (it follows the label when it moves)
  QPushButton* previousCommand_ = nullptr;
  QPushButton* nextCommand_ = nullptr;
  QWidget* analysis_ = nullptr;
  QLabel* offenseAnalysis_ = nullptr;
  QLabel* defenseAnalysis_ = nullptr;
  QTableWidget* analysisGrid_ = nullptr;

  // The side tabs' play-by-play from the film of the play shown; a new play's lines end
  // with an empty line and the defence's summary.
  void ShowTabPlayByPlay(bool newPlay);
  QStringList tabPbpLines_;
  bool newPlayShowing_ = false;  // from the start of a new play's lines to their end
  bool tabsNewPlay_ = false;     // the tabs show the newest play as it was told
  bool regainPending_ = false;

  QAction* visitorLineup_ = nullptr;
  QAction* homeLineup_ = nullptr;
  QAction* verifyTeamData_ = nullptr;

  QTimer* timer1_ = nullptr;
  std::string firstCodeKey_;  // the first key of a two-key code typed so far
  int keyDoubleChoice_ = 0;
  int doublesChosen_ = 0;
  bool playAnimating_ = false;
  HorizontalFieldView* animationView_ = nullptr;  // a child of the field area
  std::function<void(int)> lineSound_;
  bool activating_ = false;
  bool abandoned_ = false;
  GameThread* gameThread_ = nullptr;  // none: games run on the window thread
  std::function<void()> openingStep_;
  std::unique_ptr<GameDisplay> port_;  // the engine's door to this window
  std::function<void()> afterTask_;
  bool turnBeforeTask_ = false;  // whose call it was when the task began (a call sent ends it)
  bool endSignalled_ = false;
  bool dropped_ = false;
  bool askingToEnd_ = false;
};

// Whether new game windows run their games on a game thread (the program's way) or on the
// window thread, as the oldest window tests drive them.
void SetGamesOnTheirThread(bool on);
bool GamesOnTheirThread();

// Puts the scoreboard, the two side tabs with the coverage grid and the field view the
// preferences choose into the window's areas, redrawn whenever the engine shows the game.
void InstallFieldDisplay(GameWindow& window, ProgramState& state);
// Registers the game window, with its field display, under its form name.
void RegisterGameWindow(WindowHost& windows, ProgramState& state, MessageService& messages);

}  // namespace tolvane::ui

#pragma once
// The play-analysis board: two league teams, one snap put together (platoons, calls,
// options, coverage, field position, weather), and the engine's own odds for it from the
// same formulas a game runs. The board works in a program state of its own, so nothing of
// the running program or of a game changes.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// The offensive call items in the order the board lists them ("11 Dive" ... "79 Hook & Ladder").
const std::vector<std::string>& AnalysisOffenseItems();
// The texts of the board's fixed lists.
const std::vector<std::string>& AnalysisPrecipitationItems();  // "Clear" ... "Heavy Snow"
const std::vector<std::string>& AnalysisWindItems();           // "Calm", "+ 0-5" ... "- 40+"
const std::vector<std::string>& AnalysisDefenseItems();        // "Basic" ... "Prevent"
const std::vector<std::string>& AnalysisOffensePlatoons();     // "Basic 1" ... "Run 2"
const std::vector<std::string>& AnalysisDefensePlatoons();     // "Basic 1", "Basic 2", "Nickel" ...
const std::vector<std::string>& AnalysisFormationItems();      // " Standard Formation" ...
const std::vector<std::string>& AnalysisLineItems();           // "Normal", "Inside" ...
const std::vector<std::string>& AnalysisStyleItems();
const std::vector<std::string>& AnalysisSpreadItems();
const std::vector<std::string>& AnalysisDepthItems();
inline constexpr int kAnalysisLowestTemperature = -20;
inline constexpr int kAnalysisHighestTemperature = 110;
inline constexpr const char* kFadeMessage = "You must be inside the 20 for the fade!";
inline constexpr const char* kFadeTitle = "Illegal play call";

// The named teams, sorted by name (A to Z).
std::vector<int> AnalysisTeamOrder(const LeagueTables& league);

// The result grid: label and value per row; empty when the snap cannot be analysed.
struct AnalysisGrid {
  bool valid = false;
  std::vector<std::pair<std::string, std::string>> rows;
};

enum class AnalysisOption {
  Motion, PlayFake, Rollout, Shotgun, RunCounter, NoScramble, HeadOutOfBounds, StayInBounds, MaxProtect,
  NoDumpOff, RunSafe
};
inline constexpr int kAnalysisOptions = 11;

// A blitz box: shown (with its caption) or hidden, and marked.
struct BlitzBox {
  bool shown = false;
  bool marked = false;
  std::string caption;
};
inline constexpr int kBlitzBoxes = 8;

class PlayAnalysisBoard {
 public:
  // The board's state starts from the program's preferences, league tables and rules.
  explicit PlayAnalysisBoard(const League& program);

  // Teams (team numbers; 0 = none). Loading a team chooses its "Basic 1" platoon.
  // Throws FileError when the team cannot be read.
  void ChooseOffenseTeam(int teamNumber);
  void ChooseDefenseTeam(int teamNumber);
  void ChooseOffensePlatoon(int platoon);  // 1..7; nothing before an offensive team
  void ChooseDefensePlatoon(int platoon);  // 1..7
  void ChooseBallCarrier(int place);       // 1..6 of the offensive platoon, 0 none

  // Returns the fade message when "48 Corner Fade" is picked outside the 20 (the call
  // in force stays), else empty.
  std::string ChooseOffenseCall(const std::string& item);
  void ChooseDefenseCall(int item);  // index of AnalysisDefenseItems; -1 none
  void ChooseCoverage(bool man);
  void ChooseDepth(int item);
  void ChooseSpread(int item);
  void ChooseLine(int item);
  void ChooseStyle(int item);
  void ChooseKey(int item);                // 0 none, 1..6 a place, 7 "Run Stuff"
  void ChooseDouble(int which, int item);  // which 1..2; 0 none, 1..6 a place
  void ChooseWind(int item);
  void ChooseYardsToGoal(int yards);       // 1..80
  void ChooseTemperature(int degrees);     // -20..110
  void ChoosePrecipitation(int item);
  void ChooseFormation(int item);
  void SetOffenseAtHome(bool home);
  // A box ticked or unticked, with the boxes it unticks.
  void SetOption(AnalysisOption option, bool on);
  bool Option(AnalysisOption option) const { return options_[static_cast<int>(option)]; }
  void SetRbWide(int k, bool on);
  void ToggleStrongSide();  // "L" <-> "R"; the caption is "Strong-" and the side
  std::string StrongSide() const { return std::string(SideLetter(state_->calls.StrongSide)); }
  void SetSwapCorners(bool on);
  void ToggleBlitz(int box);  // 1..8

  // What the lists show.
  std::vector<std::string> OffensePlayerLines() const;  // places 1..6
  std::array<std::string, 2> RbWideCaptions() const;    // empty = box hidden
  std::array<BlitzBox, kBlitzBoxes> BlitzBoxes() const { return blitz_; }
  std::vector<std::string> CoverageLines();              // empty before both teams

  // The analysis of the snap as it stands.
  AnalysisGrid Analyse();

  // Whether the key and double lists take a choice for the defensive call and coverage.
  bool KeyListEnabled() const { return keyEnabled_; }
  bool DoubleListsEnabled() const { return doublesEnabled_; }
  bool CoverageIsMan() const { return state_->calls.CoverageType == Coverage::Man; }

  // The board's own game: its teams, calls and situation as the board has set them.
  Game& BoardGame() { return *state_; }
  const Game& BoardGame() const { return *state_; }

 private:
  int OffenseAt(int place) const;
  int DefenseAt(int place) const;
  void LoadSlot(int slot, int teamNumber);
  void RebuildBlitzBoxes();
  void RebuildRbWide();

  std::unique_ptr<ProgramState> state_;
  WindSide windSign_ = WindSide::AtBack;  // for the offence
  std::array<bool, kAnalysisOptions> options_{};
  std::array<BlitzBox, kBlitzBoxes> blitz_{};
  int firstBlitzPlace_ = 4;
  int defenseItem_ = -1;
  int keyItem_ = 0;
  std::array<int, 2> doubleItems_{0, 0};
  int styleItem_ = 0;
  int precipitationItem_ = 0;
  int temperature_ = 70;
  bool offenseAtHome_ = false;  // the home mark: the home-field edge and the park
  bool keyEnabled_ = false;
  bool doublesEnabled_ = false;
};

}  // namespace tolvane

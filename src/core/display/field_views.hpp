#pragma once
// The two field views as geometry: where the 22 markers stand and what they say, with the
// rows, yard lines and end zone of the vertical view and the formation in yards (the
// frame before the snap) of the horizontal view. Plain numbers; the windows draw them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/display/scoreboard.hpp"

namespace tolvane::display {

// The vertical view's places are laid out for a field of this size in twips and rescaled.
inline constexpr double kReferenceFieldWidth = 10318.18;
inline constexpr double kReferenceFieldHeight = 3596.859;
inline constexpr int kFieldRows = 13;  // yard rows shown; the ball's row is row 6

struct Marker {
  double left = 0;  // top-left corner of the marker's frame
  double top = 0;
  std::string caption;
  std::string tip;
  std::string stat;  // the statistics caption (vertical view only)
};

// Sizes of the vertical view in one unit (twips or pixels alike): the field picture, the
// whole game window (the markers are sized by it) and the left edge of the inset field map
// when it is shown.
struct VerticalSize {
  double width = kReferenceFieldWidth;
  double height = kReferenceFieldHeight;
  double windowWidth = 14400;
  double windowHeight = 11220;
  std::optional<double> insetLeft;
};

struct FieldRow {
  double y = 0;  // height of the row's hash marks
  int yard = 0;  // yards to the goal the offence attacks
  bool leftHash = false;
  bool rightHash = false;
};

struct YardLine {
  double y = 0;
  int number = 0;  // the yard number written at both edges
};

struct VerticalField {
  std::array<FieldRow, kFieldRows> rows;
  std::vector<YardLine> yardLines;           // at most three
  std::optional<double> goalLineY;           // the end zone lies above this line
  std::optional<double> ownGoalLineY;        // the offence's own end zone lies below it
  std::optional<double> insetBall;           // the ball's place on the inset, 0..1 from its top
  double markerWidth = 0;
  double markerHeight = 0;
  std::array<Marker, 11> offense;  // by line-up place
  std::array<Marker, 11> defense;
  TeamColours offenseColours;
  TeamColours defenseColours;
  int wideReceivers = 0;
};

VerticalField BuildVerticalField(const Game& state, const SettingsRecord& settings, const VerticalSize& size);

// How the vertical view's markers look, from the preferences: a square or rounded frame and
// the text's weight and size in points. The horizontal view's markers keep their own look.
enum class MarkerBorder { Square, Rounded };
struct MarkerStyle {
  MarkerBorder border = MarkerBorder::Square;
  bool bold = false;
  int fontSize = 8;  // points; the frame is 25 twips high and 300 wide per point
  bool operator==(const MarkerStyle&) const = default;
};
MarkerStyle MarkerStyleOf(const SettingsRecord& settings);
// An unattended scheduled game between two computer coaches keeps the style it has.
bool MarkerStyleApplies(const Game& state);

// The formation before the snap, in whole yards from the ball, by line-up place 1..11.
// Offence: lateral positive toward its left, depth negative behind the line. Defence:
// lateral positive toward its own left, depth negative away from the line. -99: no place.
struct FormationFrame {
  std::array<int, 11> offenseLateral{};
  std::array<int, 11> offenseDepth{};
  std::array<int, 11> defenseLateral{};
  std::array<int, 11> defenseDepth{};
  std::array<std::string, 11> offenseTexts;
  std::array<std::string, 11> defenseTexts;
  std::array<std::string, 11> offenseTips;
  std::array<std::string, 11> defenseTips;
  int yardsToGoal = 0;  // the ball's spot; the kick spot at a kickoff
  int wideReceivers = 0;
};

FormationFrame BuildFormationFrame(const Game& state, const RulesState& rules, const SettingsRecord& settings);

// The horizontal view: the whole field, 120 yards from end line to end line, the visitor
// moving right. Places in yards: x from the left end line, y from the top sideline edge of
// the picture's middle (negative up).
struct HorizontalMarker {
  double x = 0;  // centre
  double y = 0;
  std::string text;
  std::string tip;
};

// The ball's border while a play is replayed: black on the ground, white in the air, red
// in the frame of a fumble, yellow when the pass is intercepted. None outside a replay.
enum class BallBorder { None, Black, White, Red, Yellow };

struct HorizontalField {
  FormationFrame frame;
  double ballX = 0;                    // the ball's place in yards from the left end line
  double ballY = 0;                    // across, from the middle (moves only in a replay)
  BallBorder ballBorder = BallBorder::None;
  std::optional<double> firstDownX;    // the first-down line
  std::array<double, 2> goalPostX{};   // left and right goal posts
  std::string down;                    // the down number beside the ball ("" before the game)
  std::array<HorizontalMarker, 11> offense;
  std::array<HorizontalMarker, 11> defense;
  TeamColours offenseColours;
  TeamColours defenseColours;
};

HorizontalField BuildHorizontalField(const Game& state, const RulesState& rules, const SettingsRecord& settings);

// The ball's left edge for a team slot and its distance to the goal it attacks, on a
// picture `width` wide with a ball mark `ballWidth` wide.
double HorizontalBallLeft(int slot, int yardsToGoal, double width, double ballWidth);

}  // namespace tolvane::display

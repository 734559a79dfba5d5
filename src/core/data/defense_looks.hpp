#pragma once
// How the defence lines up against the play: its call, its style, the shading of its line,
// the spread and kind and depth of its pass coverage; and the answers of the team facing a
// punt or a field goal. The game compares these values; their words are written only where
// the play log, the narration, the windows and a halted game's header show them.

#include <optional>
#include <string_view>

namespace tolvane {

// The defence's call for a play from scrimmage: "BASIC", "KEY" (a basic defence keying a
// runner), "DOUBLE" (a basic defence doubling a receiver), "RUN", "RUN-STUFF", "PASS",
// "PREVENT", "GOALLINE"; "DELAY" when the offence let the play clock run out; None ("")
// before any call.
enum class DefensivePlay { None, Basic, Key, Double, Run, RunStuff, Pass, Prevent, GoalLine, Delay };

// How hard the defence plays: "NORMAL", "AGGRESSIVE", "CONSERVATIVE".
enum class Aggression { Normal, Aggressive, Conservative };
// Where the defensive line shades: "NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT".
enum class Shade { Normal, Inside, Outside, Left, Right };
// Where the pass coverage leans: "NORMAL", "OUT" (to the sidelines), "IN" (to the middle).
enum class Spread { Normal, Out, In };
// The pass coverage: "ZONE" or "MAN".
enum class Coverage { Zone, Man };
// How deep the coverage plays: "NORMAL", "TIGHT", "SHORT", "DEEP", "VERYDEEP".
enum class CoverDepth { Normal, Tight, Short, Deep, VeryDeep };
// The receiving team's answer to a punt: "RETURN", "BLOCK", "LETROLL", "FAIRCATCH",
// "WATCHFAKES"; None ("") before it answers.
enum class ReturnCall { None, Return, Block, LetRoll, FairCatch, WatchFakes };
// The defence's answer to a field goal: "BLOCK" or "WATCHFAKES"; None ("") before it answers.
enum class FieldGoalDefense { None, Block, WatchFakes };

// The word of each value; None is "".
std::string_view DefensivePlayWord(DefensivePlay call);
std::string_view AggressionWord(Aggression style);
std::string_view ShadeWord(Shade shade);
std::string_view SpreadWord(Spread spread);
std::string_view CoverageWord(Coverage coverage);
std::string_view CoverDepthWord(CoverDepth depth);
std::string_view ReturnCallWord(ReturnCall call);
std::string_view FieldGoalDefenseWord(FieldGoalDefense call);

// The value of a word as written above, upper case; any other word gives nothing. A
// defensive call is also read as a halted game's header keeps it: trailing blanks and the
// header's cut to 8 characters ("RUN-STUF") are taken.
std::optional<DefensivePlay> ParseDefensivePlay(std::string_view word);
std::optional<Aggression> ParseAggression(std::string_view word);
std::optional<Shade> ParseShade(std::string_view word);
std::optional<Spread> ParseSpread(std::string_view word);
std::optional<Coverage> ParseCoverage(std::string_view word);
std::optional<CoverDepth> ParseCoverDepth(std::string_view word);
std::optional<ReturnCall> ParseReturnCall(std::string_view word);
std::optional<FieldGoalDefense> ParseFieldGoalDefense(std::string_view word);

}  // namespace tolvane

#pragma once
// The play-by-play narration of a resolved play. BuildPlayDescription writes the play's
// lines into state.narration (PlayTextLines 1..PbpLineCount with their sound codes, ball
// spots and in-air marks); the builders below are the pieces it is made of. The play
// driver and the special-teams routines call BuildPlayDescription only for a game that is
// shown; a game played without display has no narration.

#include <string>

namespace tolvane {

struct ProgramState;
struct Game;
struct NarrationState;
struct PhraseTable;
struct RulesState;
struct SettingsRecord;
class Random;

// Empties the lines before a scrimmage play: no text, no sound, no spot (999), not in the air.
void StartPlayLines(NarrationState& narration);
// No line of the play has a ball spot (999) or the ball in the air.
void ClearLineBallMarks(NarrationState& narration);

// The whole narration of the current play, its phrases drawn from the league's phrase table.
// An error inside a builder ends the narration where it stands; the lines written so far
// remain.
void BuildPlayDescription(Game& state, const RulesState& rules, const SettingsRecord& settings,
                          const PhraseTable& phrases, Random& rng);

// The narration of a try after a touchdown; for a two-point try it settles TryState
// (TwoPointGood or TwoPointFailed) and TouchdownFlag.
void DescribeTry(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
// Remarks on wind, weather, a slick field and fans leaving.
void AddConditionsComment(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
// Wind remarks of a kick or run.
void AddWindComment(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// The end of a ball carrier's run: tackle, out of bounds, result line.
void DescribeTackle(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeOutOfBounds(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribePlayResult(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// Passes.
void DescribePassPlay(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeTimeToThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeSack(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribePassThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeCoverage(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeThrownAway(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeBrokenUp(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeNicePass(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeIntendedReceiver(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeTippedAtLine(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeCatch(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeIncompletion(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeInterception(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeInterceptionReturn(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeHighThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeLowThrow(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeReceiverHit(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeRunAfterCatch(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeDropback(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeScramble(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// Runs.
void DescribeRunPlay(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// Kicks.
void DescribeKick(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeSteppedOut(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeKickTry(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);
void DescribeKickReturn(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// Colour lines on the players' game and season after a shown run or pass without a fumble.
void AddMilestoneCommentary(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// Puts the lines of the play just narrated on the game window's panel one by one (lines
// past the 25th on the last label), each with its sound when sound effects are on and the
// penalty flag at PenaltyFlagLine, after the play's replay on the whole field when the
// preferences ask for it. The lines are paced at the play-by-play speed through the
// engine's waits (not while the whole field replays the play), with the pauses of the
// pause preference around them; the play is counted and kept in the film with the
// defence's summary, and the home crowd cheers on the last line. While PbpReplaying is set
// it shows the stored play PbpShownPlay instead and changes nothing (PagePlayByPlay).
// Nothing is shown in a game without display.
void ShowPlayByPlay(ProgramState& state);

// A line of the play driver's own after the play's narration: the penalty called, the
// review's finding, the end of a quarter or half. Once the play's lines are on the panel it
// is shown at once below them (the defence's summary moves down) and kept in the play's
// film; before that it joins the play's lines. Nothing in a game without display.
void TellAfterPlay(ProgramState& state, const std::string& text);

// A foul before the snap is a play of its own on the panel: the lines told since the last
// play (the foul), shown at once without a replay on the field.
void ShowFoulBeforeSnap(ProgramState& state);

}  // namespace tolvane

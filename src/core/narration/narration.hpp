#pragma once
// The play-by-play narration of a resolved play. BuildPlayDescription writes the play's
// lines into state.narration (PlayTextLines 1..PbpLineCount with their sound codes, ball
// spots and in-air marks); the builders below are the pieces it is made of. The play
// driver and the special-teams routines call BuildPlayDescription only for a game that is
// shown; a game played without display has no narration.

#include <string>

namespace tolvane {

struct ProgramState;
struct NarrationState;

// The play-call word the narration gives a pass that bounced off its receiver's hands to
// another player (no other play call uses it).
inline constexpr const char* kRareTipMarker = "TIPDRILL";

// Empties the lines before a scrimmage play: no text, no sound, no spot (999), not in the air.
void StartPlayLines(NarrationState& narration);

// The whole narration of the current play. An error inside a builder ends the narration
// where it stands; the lines written so far remain.
void BuildPlayDescription(ProgramState& state);

// The narration of a try after a touchdown; for a two-point try it settles TryState
// ("2YES"/"2NO") and TouchdownFlag.
void DescribeTry(ProgramState& state);
// Remarks on wind, weather, a slick field and fans leaving.
void AddConditionsComment(ProgramState& state);
// Wind remarks of a kick or run.
void AddWindComment(ProgramState& state);

// The end of a ball carrier's run: tackle, out of bounds, result line.
void DescribeTackle(ProgramState& state);
void DescribeOutOfBounds(ProgramState& state);
void DescribePlayResult(ProgramState& state);

// Passes.
void DescribePassPlay(ProgramState& state);
void DescribeTimeToThrow(ProgramState& state);
void DescribeSack(ProgramState& state);
void DescribePassThrow(ProgramState& state);
void DescribeCoverage(ProgramState& state);
void DescribeThrownAway(ProgramState& state);
void DescribeBrokenUp(ProgramState& state);
void DescribeNicePass(ProgramState& state);
void DescribeIntendedReceiver(ProgramState& state);
void DescribeTippedAtLine(ProgramState& state);
void DescribeCatch(ProgramState& state);
void DescribeIncompletion(ProgramState& state);
void DescribeInterception(ProgramState& state);
void DescribeInterceptionReturn(ProgramState& state);
void DescribeHighThrow(ProgramState& state);
void DescribeLowThrow(ProgramState& state);
void DescribeReceiverHit(ProgramState& state);
void DescribeRunAfterCatch(ProgramState& state);
void DescribeDropback(ProgramState& state);
void DescribeScramble(ProgramState& state);

// Runs.
void DescribeRunPlay(ProgramState& state);

// Kicks.
void DescribeKick(ProgramState& state);
void DescribeSteppedOut(ProgramState& state);
void DescribeKickTry(ProgramState& state);
void DescribeKickReturn(ProgramState& state);

// Colour lines on the players' game and season after a shown run or pass without a fumble.
void AddMilestoneCommentary(ProgramState& state);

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

}  // namespace tolvane

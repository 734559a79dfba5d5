#pragma once
// Replay review after a scrimmage play: the close calls a team may challenge (a ball spot
// at the line to gain, a fumble, the goal line, a trapped catch or interception), the
// booth's own reviews late in a half, the computer coach's decision, the reversal or
// confirmation of the ruling with its counting, and the booking of the play afterwards.

#include "core/data/state.hpp"

namespace tolvane {

// Decides whether the play holds a reviewable ruling: ChallengeSituation (None = none),
// ChallengingSlot (the side the ruling went against), ChallengeReversalChance (0 without a
// reviewable ruling) and BoothReview. Nothing is reviewable without challenges in the
// league's rules, after a safety, a flag or a play that does not stand, or for a team
// without challenges or timeouts left (unless the booth reviews).
void CheckChallengeablePlay(Game& state, const RulesState& rules, Random& rng);

// The review reverses the ruling of ChallengeSituation: ChallengeOutcome won, the play's
// result changed (interception, catch, touchdown, fumble or spot); a coach's challenge
// costs one challenge but no timeout, and a team that has won its first two gets a third.
// ChallengeResultText tells the finding.
void ChallengeWin(Game& state, Random& rng);

// The ruling stands: ChallengeOutcome lost; a coach's challenge costs one challenge and
// one timeout. ChallengeResultText tells the finding.
void ChallengeLose(Game& state);

// The review: a draw of 1..100 at or under ChallengeReversalChance reverses the ruling
// (ChallengeWin), any other confirms it (ChallengeLose).
void ReviewChallenge(Game& state, Random& rng);

// After the whistle: finds a reviewable ruling, books the play's statistics and down and
// distance (at once, or after the review), runs the game clock, lets a computer coach
// decide whether it challenges, reviews (between two computer coaches by itself, else
// through GameDecisions::ReplayChallenge), and adds the challenge's play-log row and
// narration line.
void ReviewAndBookPlay(ProgramState& state);

}  // namespace tolvane

/*
 * Walks the draft order cell by cell and turns picks into placements on teams. Each pass of the
 * walk looks up the first open cell again from the log, so progress lives in the log's marks and
 * not in a loop counter. Computer picks go through the same function as a pick made for the cell
 * on the clock, which works on a copy of the state until the placement succeeds. The pause flags
 * are carried by the caller's press object and tested at the start of the next pass.
 */
#include "core/career/draft_board.hpp"

#include "core/career/draft_order.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/career/team_need.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The first cell of the order with a team whose pick is not made: true with it in `state`.
bool FindOpenCell(DraftState& state) {
  // Cleared first so that a finished draft leaves no team on the clock. The round and pick keep
  // their old values in that case.
  state.DraftingTeam = 0;
  for (int r = 1; r <= std::min<int>(state.log.Rounds, kDraftRounds); ++r)
    for (int p = 1; p <= kDraftPicks; ++p) {
      if (state.log.DraftOrder(r, p) == 0 || state.log.PicksMade(r, p) == 1) continue;
      state.CurrentRound = r;
      state.CurrentPick = p;
      state.DraftingTeam = state.log.DraftOrder(r, p);
      return true;
    }
  return false;
}

// Whether a later pick of round `round` than `pick` has a team, made or not.
bool RoundGoesOn(const DraftLogRecord& log, int round, int pick) {
  // Cells without a team are passed over, so a round whose remaining cells are all empty counts as
  // finished.
  for (int p = pick + 1; p <= kDraftPicks; ++p)
    if (log.DraftOrder(round, p) != 0) return true;
  return false;
}

DraftStopReport Stopped(DraftStop stop, std::string text = {}, std::string title = {}) {
  return {stop, std::move(text), std::move(title)};
}

}  // namespace

void SettleBoardOptions(DraftLogRecord& log) {
  if (log.PauseMode == 0 || log.PauseMode > 3) log.PauseMode = static_cast<Byte>(DraftPause::AfterDraft);
  if (log.OrderStyle == 0 || log.OrderStyle > 2) log.OrderStyle = static_cast<Byte>(DraftOrderStyle::Standard);
}

DraftPlacement MakeRoundPick(League& league, Game& game, DraftState& state, const DraftRoster& roster, int agent) {
  const int r = state.CurrentRound;
  const int p = state.CurrentPick;
  const int team = state.DraftingTeam;
  // After the last pick the state still points at a cell already marked as made, so the mark is
  // tested as well as the ranges.
  if (r < 1 || r > kDraftRounds || p < 1 || p > kDraftPicks || state.log.PicksMade(r, p) == 1) {
    DraftPlacement none;
    none.outcome = PlacementOutcome::NotAvailable;
    none.text = "No pick is on the clock: press Continue Draft.";
    none.title = "No pick on the clock!";
    return none;
  }
  // The cell, mark and text are set in a copy, which the callback saves as part of the placement.
  // The live state takes the copy over only on a Placed outcome, so a refusal or an exception
  // leaves the cell open.
  DraftState after = state;
  after.log.DraftOrder(r, p) = static_cast<Byte>(team);
  after.log.PicksMade(r, p) = 1;
  if (agent >= 1 && agent <= league.agents.Agents.size())
    SetPickText(after, r, p, PickText(league.league.TeamCities[team], league.agents.Agents[agent]));
  const DraftPlacement placed =
      PutPlayerOnTeam(league, game, roster.slot, roster.team, agent, team, [&] { SaveDraftLog(league, after); });
  if (placed.outcome == PlacementOutcome::Placed) state = std::move(after);
  return placed;
}

DraftPlacement MakeManualPick(League& league, Game& game, const DraftRoster& roster, int agent, int team) {
  // No callback is passed here, unlike in the round pick, so the placement has no draft log to
  // save.
  return PutPlayerOnTeam(league, game, roster.slot, roster.team, agent, team);
}

DraftStopReport ContinueDraft(League& league, Game& game, DraftState& state, const DraftRoster& roster,
                              DraftPress& press, Random& rng) {
  const auto pause = static_cast<DraftPause>(state.log.PauseMode);
  for (;;) {
    // 1.
    if (!FindOpenCell(state))
      return Stopped(DraftStop::DraftComplete, "Round-By-Round Draft Is Complete!", "Round-By-Round Draft Is Complete!");
    const int r = state.CurrentRound;
    const int p = state.CurrentPick;
    if (pause == DraftPause::AfterEachPick && press.pause) return Stopped(DraftStop::PausedAfterPick);
    // By now the open cell lies in the following round: with round 2 finished, r is 3, which
    // equals 2 + 1, and the message names round r - 1.
    if (pause == DraftPause::AfterEachRound && press.pause && r == press.lastRoundFinished + 1) {
      const std::string text = "Round " + std::to_string(r - 1) + " is complete!";
      return Stopped(DraftStop::RoundComplete, text, text);
    }
    // A log from another league may name a team this league does not have: nobody drafts there.
    const int team = state.DraftingTeam;
    if (!IsDraftTeam(league.league, team)) {
      const std::string text = "Round " + std::to_string(r) + ", pick " + std::to_string(p) +
                               " of the draft order names no team of this league. Enter a team there in the draft order.";
      return Stopped(DraftStop::NoSuchTeam, text, "No drafting team!");
    }
    // 4.
    if (state.log.GeneralManagers[team] == 0) {
      // The pool is loaded again before control goes back to the user, who chooses from it.
      LoadAgents(league, rng);
      return Stopped(DraftStop::HumanOnClock);
    }
    // 5.
    if (state.olderLoopDraftLog)
      return Stopped(DraftStop::LogKept, "The draft log holds the loop draft's log, which was kept: no pick is recorded.",
                     "Draft log kept");
    const FreeAgentChoice choice = FindFreeAgent(league, game.teamSlots, roster.slot, roster.team, team, rng);
    if (choice.agent == 0)
      return Stopped(DraftStop::NoAgentLeft, "There are no more available free agents!",
                     "There are no more available free agents!");
    const DraftPlacement placed = MakeRoundPick(league, game, state, roster, choice.agent);
    if (placed.outcome == PlacementOutcome::TeamFull) return Stopped(DraftStop::TeamFull, placed.text, placed.title);
    if (placed.outcome != PlacementOutcome::Placed)
      return Stopped(DraftStop::NoAgentLeft, placed.text, placed.title);
    // Set after the pick but acted on in the next pass, when the next open cell is already on the
    // clock. After the very last pick the completion test comes first, so the draft ends instead
    // of pausing.
    if (pause == DraftPause::AfterEachPick) press.pause = true;
    if (pause == DraftPause::AfterEachRound) {
      press.lastRoundFinished = r;
      press.pause = !RoundGoesOn(state.log, r, p);
    }
  }
}

}  // namespace tolvane

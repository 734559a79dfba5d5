/*
 * Makes the picks of one press of the draft button, each written to disk as one unit.
 * RunLoopDraftPick guards RunPicks, whose loop handles one pick per turn: it settles the drafting
 * team, then the agent, checks the roster's room, asks a human manager, and leaves the writing to
 * the pool, which gets the pick's record and the draft log through a callback. The draft state and
 * the window's context are shared by reference, so the caller sees changes as they happen. With
 * the order in use the loop goes round again while a computer team is next.
 */
#include "core/career/loop_draft_pick.hpp"

#include <algorithm>

#include "core/career/draft_placement.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/career/loop_draft_log.hpp"
#include "core/career/team_need.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr int kDraftSlot = 2;  // the slot the drafting team is loaded into

// The range test stands first because `TeamCities` is indexed by `team`: an empty clock gives 0,
// which must fail before the lookup. A city of blanks counts as no team.
bool NamedTeam(const League& league, int team) {
  return team >= 1 && team <= kMaxTeams && !TrimRight(league.league.TeamCities[team]).empty();
}

std::string TeamName(const League& league, int team) {
  return team >= 1 && team <= kMaxTeams ? TrimRight(league.league.TeamCities[team]) : std::string();
}

// An agent number can outlive the pool it came from, so it is checked against both the count and
// the array before the entry is read. Number 0, meaning nobody, fails at the first test.
bool Available(const League& league, int agent) {
  const FreeAgentPool& pool = league.agents;
  return agent >= 1 && agent <= pool.AgentCount && agent <= pool.Agents.size() && pool.Agents[agent].TeamNumber == 255;
}

}  // namespace

// The leading :: is needed: inside the member the plain name finds the member itself, which takes
// one argument, and the call would not compile.
void SharedDraftPool::LoadAgents(League& league) { ::tolvane::LoadAgents(league, league.leagueRng); }

int SharedDraftPool::SuggestAgent(League& league, Game& scratch, int team) {
  // Nothing is held in the scratch game's slots: the team is read from its roster file.
  return FindFreeAgent(league, scratch.teamSlots, 1, 0, team, league.leagueRng).agent;
}

std::optional<DraftPoolRefusal> SharedDraftPool::PlaceAgent(League& league, Game& scratch, int team, int agent,
                                                            const std::function<void()>& alsoWrite) {
  const DraftPlacement placed = PutPlayerOnTeam(league, scratch, 1, 0, agent, team, alsoWrite);
  if (placed.outcome == PlacementOutcome::Placed) return std::nullopt;
  return DraftPoolRefusal{placed.text, placed.title};
}

std::string LoopDraftPlayerText(const PlayerRecord& agent) {
  return Trim(agent.FullName) + " " + Trim(agent.OffensePosition) + " " + Trim(agent.DefensePosition) + " " +
         Trim(agent.SpecialPosition);
}

int OwnPlayerCount(League& league, Game& scratch, int team) {
  // Overwrites slot 2 of the scratch game, so a caller must not keep anything there across this
  // call.
  LoadTeam(league, scratch, kDraftSlot, team);
  const SlotState& ts = scratch.teamSlots;
  int count = 0;
  for (int p = 1; p <= std::min<int>(ts.PlayerCounts[kDraftSlot], kMaxRosterPlayers); ++p)
    if (ts.Players(kDraftSlot, p).TeamNumber == team) ++count;
  return count;
}

namespace {

LoopDraftPickResult RunPicks(League& league, LoopDraftState& draft, Game& scratch, DraftPool& pool,
                             LoopDraftPickContext& context, LoopDraftPickResult& result);

}  // namespace

LoopDraftPickResult RunLoopDraftPick(League& league, LoopDraftState& draft, Game& scratch, DraftPool& pool,
                                     LoopDraftPickContext& context) {
  // Lives out here and goes into RunPicks by reference, so a read error late in a run keeps what
  // came before it: if the fourth pick fails to read, `picks` still says 3 beside PickFailed.
  LoopDraftPickResult result;
  try {
    return RunPicks(league, draft, scratch, pool, context, result);
  } catch (const FileError& e) {
    // A team or the free agents could not be read: the pick stops before anything is written.
    league.messages->MessageBox(std::string("The draft cannot go on: ") + e.what(), "Draft stopped",
                                MessageIcon::Exclamation);
    result.stop = LoopDraftStop::PickFailed;
    return result;
  }
}

namespace {

LoopDraftPickResult RunPicks(League& league, LoopDraftState& draft, Game& scratch, DraftPool& pool,
                             LoopDraftPickContext& context, LoopDraftPickResult& result) {
  Messages& messages = *league.messages;
  const int teamCount = static_cast<int>(LoopDraftTeams(league.league.TeamCities).size());
  // Read once for the whole run: a callback that flips the switch takes effect at the next press.
  // The pause, announcement and manager settings are read anew on each turn.
  const bool useOrder = draft.UseDraftOrder;
  auto stop = [&](LoopDraftStop why) {
    result.stop = why;
    return result;
  };
  // A pick outside the order's range gives 0, which NamedTeam refuses, so a bad pick number ends
  // in a message and not in a bad index.
  auto onClock = [&]() -> int {
    const long pick = draft.LoopDraftPick;
    return pick >= 1 && pick <= kMaxTeams ? draft.DraftPickOrder[static_cast<int>(pick)] : 0;
  };

  for (;;) {
    // A reference into the context: assigning `team` also moves the drafting team the window sees.
    int& team = context.draftingTeam;
    // 1 - 2.
    if (useOrder && draft.LoopDraftRound * draft.LoopDraftPick == 1) team = onClock();
    if (!NamedTeam(league, team)) {
      messages.MessageBox("You must select a team to be the active drafting team!", "No drafting team selected!",
                          MessageIcon::None);
      return stop(LoopDraftStop::NoDraftingTeam);
    }
    // 3.
    if (useOrder) {
      // The round moves past the last one when the draft ends: with 7 rounds the test first holds
      // at round 8. A run of computer picks that completes the last round meets it on its next
      // turn.
      if (draft.LoopDraftRound - 1 >= draft.LoopDraftRounds) {
        messages.MessageBox("The draft is finished!", "Draft Complete!", MessageIcon::None);
        result.listStale = true;
        return stop(LoopDraftStop::Finished);
      }
      team = onClock();
      // Looks at all places in use, not only the one on the clock, so a gap at place 9 stops the
      // draft already at pick 1.
      for (int i = 1; i <= std::min(teamCount, kMaxTeams); ++i)
        if (draft.DraftPickOrder[i] == 0) {
          messages.MessageBox("Draft order is incomplete!", "Draft Order Incomplete!", MessageIcon::None);
          return stop(LoopDraftStop::OrderIncomplete);
        }
    }
    // 4.
    if (!NamedTeam(league, team)) {
      messages.MessageBox("There is not a drafting team selected!", "No drafting team selected!", MessageIcon::None);
      return stop(LoopDraftStop::NoDraftingTeam);
    }
    const std::string teamName = TeamName(league, team);
    // 5. A team drafting without the order is computer-managed from then on.
    if (!useOrder) {
      // This also means the confirmation below is not asked for a pick without the order, since it
      // is put to human managers only.
      draft.LoopDraftManagers[team] = GeneralManager::Computer;
      result.managersChanged = true;
    } else if (draft.LoopDraftManagers[team] == GeneralManager::Computer) {
      // Replaces whatever agent the window had chosen; a computer team does not take over a
      // selection left from before.
      context.draftedAgent = pool.SuggestAgent(league, scratch, team);
      if (draft.AnnounceComputerPicks && Available(league, context.draftedAgent))
        messages.MessageBox(Trim(league.agents.Agents[context.draftedAgent].FullName) + " selected by " + teamName,
                            "Round:" + std::to_string(draft.LoopDraftRound) + "  Pick:" +
                                std::to_string(draft.LoopDraftPick),
                            MessageIcon::None);
    }
    // 6. An agent taken since he was suggested is no longer to be had.
    if (!Available(league, context.draftedAgent)) context.draftedAgent = 0;
    if (context.draftedAgent == 0 && context.highlightedAgent) context.draftedAgent = context.highlightedAgent();
    // The highlighted row may be stale too, so its agent passes the same test as a suggested one.
    if (!Available(league, context.draftedAgent)) context.draftedAgent = 0;
    if (context.draftedAgent == 0) {
      messages.MessageBox("You must highlight a player to draft!", "No player selected!", MessageIcon::None);
      return stop(LoopDraftStop::NoPlayer);
    }
    if (OwnPlayerCount(league, scratch, team) >= kMaxRosterPlayers) {
      messages.MessageBox("This team is full!", "75 players!", MessageIcon::None);
      return stop(LoopDraftStop::TeamFull);
    }
    // 7 - 8.
    const int agent = context.draftedAgent;
    // A copy, taken before the placement overwrites the agent's entry, so the pick's record and
    // the messages describe him as he was drafted.
    const PlayerRecord drafted = league.agents.Agents[agent];
    const std::string player = LoopDraftPlayerText(drafted);
    if (draft.LoopDraftManagers[team] == GeneralManager::Human &&
        !messages.AskYesNo("Select " + player + " to play for " + teamName + "?",
                           "Confirm drafting " + player + " for " + teamName + "??", true))
      return stop(LoopDraftStop::Declined);
    // 9 - 12. The roster, the AGENTS entry, the pick's record and the draft's state after
    // the pick (the order moved on) are one unit: a draft cut short after it goes on at the
    // next pick, never making this one again.
    const long round = draft.LoopDraftRound;
    const long pick = draft.LoopDraftPick;
    // The order advances on a copy. A refusal or a file error drops the copy, and `draft` still
    // stands at this pick; `round` and `pick` keep the old numbers for the record.
    LoopDraftState after = draft;
    if (useOrder) AdvanceLoopDraftPick(after, teamCount);
    try {
      const std::optional<DraftPoolRefusal> refusal = pool.PlaceAgent(league, scratch, team, agent, [&] {
        if (useOrder)
          AppendLoopDraftPick(league,
                              MakeLoopDraftPickRecord(round, pick, team, league.league.TeamCities[team], drafted));
        // Logs `after` and not `draft`: the file must already name the next pick when the
        // placement becomes final.
        UpdateDraftLog(league, after);
      });
      if (refusal) {
        if (!refusal->text.empty()) messages.MessageBox(refusal->text, refusal->title, MessageIcon::Exclamation);
        return stop(LoopDraftStop::PickFailed);
      }
    } catch (const FileError& e) {
      messages.MessageBox("The pick of " + Trim(drafted.FullName) + " for " + teamName + " could not be saved: " +
                              e.what() + "\nNothing has changed: he is still available.",
                          "Pick not saved", MessageIcon::Exclamation);
      return stop(LoopDraftStop::PickFailed);
    }
    ++result.picks;
    result.currentPick = player;
    // 13.
    context.draftedAgent = 0;
    result.listStale = true;
    // Without the order there is one pick per press, and round and pick stay where they are.
    if (!useOrder) return stop(LoopDraftStop::PickMade);
    // 14.
    draft.LoopDraftRound = after.LoopDraftRound;
    draft.LoopDraftPick = after.LoopDraftPick;
    team = onClock();
    // 15.
    if (context.pickMade) context.pickMade();
    if (draft.LoopDraftRound != round) {
      const long completed = round;
      if (context.roundEnded) context.roundEnded();
      // Asked after rounds 5, 10, 15 and so on up to 50. The draft has already moved on by now, so
      // a No loses nothing and the next press continues with the new round.
      if (completed % 5 == 0 && completed <= kMostLoopDraftRounds) {
        const std::string question = std::to_string(completed) + " rounds have been completed. Continue drafting?";
        if (!messages.AskYesNo(question, question, true)) return stop(LoopDraftStop::RoundsCompleted);
      }
      if (draft.PauseAfterRound &&
          messages.AskYesNo("End of round " + std::to_string(completed) + ", pause draft?",
                            "End of Round " + std::to_string(completed), false))
        return stop(LoopDraftStop::PausedAtRound);
    }
    // 16.
    if (!NamedTeam(league, team) || draft.LoopDraftManagers[team] != GeneralManager::Computer)
      return stop(draft.LoopDraftManagers[team] == GeneralManager::Human && NamedTeam(league, team)
                      ? LoopDraftStop::HumanOnClock
                      : LoopDraftStop::PickMade);
  }
}

}  // namespace

}  // namespace tolvane

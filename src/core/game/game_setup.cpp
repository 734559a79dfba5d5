/*
 * Holds the rules for getting a game ready: picking teams from the division lists, settling the
 * toss, filling in the kickoff state and keeping the stadium table. The game functions write to
 * the shared flow and situation records, where slots 1 and 2 stand for the two sides and each
 * choice has to leave them paired. A toss winner and loser must be in place before the new-game
 * state is set, since that state takes its offence and defence from them. The remaining functions
 * turn league tables and settings into list rows, captions, pauses or refusal texts.
 */
#include "core/game/game_setup.hpp"

#include <cstdlib>
#include <span>
#include <utility>

#include "core/data/directory.hpp"
#include "core/data/exchange_sorts.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/weather.hpp"

namespace tolvane {

// ---- Choosing the teams ----

int TeamListDivision(int page, int list) {
  // A result of 0 marks a bad page or list, and the base and row functions test for it before they
  // compute anything. List 3 is division 3 on page 0 and division 12 on page 1.
  if (list < 1 || list > kTeamLists || page < 0 || page >= kTeamListPages) return 0;
  return page == 0 ? list : 9 + list;
}

int TeamListBase(int page, int list) {
  if (TeamListDivision(page, list) == 0) return 0;
  // Page 1 carries on where page 0 ends: list 9 of page 0 covers teams 73 to 84, so list 1 here
  // starts at 85 and list 9 at 181.
  if (page == 1) return 84 + 12 * (list - 1) + 1;
  // Page 0: the six eight-team divisions in the order 1, 2, 3, 4, 5, 6 stand on team
  // numbers 1, 17, 33, 9, 25, 41; divisions 7 to 9 hold twelve teams from 49 on.
  static constexpr int kBases[kTeamLists + 1] = {0, 1, 17, 33, 9, 25, 41, 49, 61, 73};
  return kBases[list];
}

int TeamListRows(int page, int list) {
  if (TeamListDivision(page, list) == 0) return 0;
  return page == 0 && list <= 6 ? 8 : 12;
}

int TeamAtRow(int page, int list, int row) {
  // For a bad page or list the row count is 0, so this one test turns away every row. Page 0, list
  // 4, row 2 gives 9 + 2 = 11.
  if (row < 0 || row >= TeamListRows(page, list)) return 0;
  return TeamListBase(page, list) + row;
}

std::string TeamChoiceCaption(const TeamRecord& team) {
  std::string caption = TrimRight(team.City);
  if (team.Wins + team.Losses + team.Ties > 0) {
    caption += " " + std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
    if (team.Ties > 0) caption += "-" + std::to_string(team.Ties);
  }
  return caption;
}

std::optional<std::string> TeamChoiceRefusal(const LeagueTables& league, int visitor, int home) {
  // The range test comes first because the number is used as an index into the city table. A city
  // of blanks counts as no team.
  auto named = [&](int team) { return team >= 1 && team <= kMaxTeams && !TrimRight(league.TeamCities[team]).empty(); };
  if (!named(visitor) || !named(home)) return "You must select two teams for a game!";
  if (visitor == home) return "Visiting and Home teams must be different!";
  return std::nullopt;
}

int HomeParkNumber(int parkNumber) { return parkNumber <= 0 ? 1 : parkNumber; }

// ---- Game preferences ----

SetupMode SetupModeOf(const GameSwitches& switches) {
  if (!switches.GameInProgress) return SetupMode::PreferencesOnly;
  return switches.GameStarted ? SetupMode::RunningGame : SetupMode::NewGame;
}

std::vector<std::string> PlayClockEntries() {
  std::vector<std::string> entries;
  entries.reserve(kPlayClockEntries);
  // Index 0 stands for 5 seconds, so index i reads i + 5 seconds; the loop bounds and
  // kPlayClockEntries have to change together.
  for (int seconds = 5; seconds <= 180; ++seconds) entries.push_back(std::to_string(seconds) + " seconds");
  return entries;
}

void RepairPlayClocks(SettingsRecord& settings) {
  if (settings.UsePlayClock > 1) settings.UsePlayClock = 0;
  if (settings.OffensePlayClock > 180) settings.OffensePlayClock = 30;
  if (settings.DefensePlayClock > 180) settings.DefensePlayClock = 15;
}

const std::vector<ZoomEntry>& ZoomEntries() {
  // The order is the order of the list, and ZoomIndex returns positions in it. "None" must stay
  // first, because an unknown target falls back to index 0.
  static const std::vector<ZoomEntry> entries = {
      {"None", Zoom::None},
      {"End 1st quarter", Zoom::EndFirstQuarter},
      {"Two minutes 1st half", Zoom::TwoMinutesFirstHalf},
      {"End 1st half", Zoom::EndFirstHalf},
      {"End 3rd quarter", Zoom::EndThirdQuarter},
      {"Six minutes 4th quarter", Zoom::SixMinutesFourthQuarter},
      {"Two minutes 4th quarter", Zoom::TwoMinutesFourthQuarter},
  };
  return entries;
}

int ZoomIndex(Zoom target) {
  const auto& entries = ZoomEntries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (target == entries[i].target) return static_cast<int>(i);
  return 0;
}

int GameSecondsLeft(int quarterMinutes, int quarter, int quarterClock) {
  // From the fourth quarter on, overtime included, only the running clock counts. With 15-minute
  // quarters and 2:00 left in the second, the result is 1800 + 120 = 1920 seconds.
  if (quarter >= 4) return quarterClock;
  return quarterMinutes * 60 * (4 - quarter) + quarterClock;
}

void SetNewGameState(Game& state, const RulesState& rules, Random& rng, bool receive) {
  GameFlow& f = state.flow;
  Situation& s = state.situation;
  GameStats& g = state.stats;

  // 1.
  s.OffenseSlot = receive ? f.CoinTossWinnerSlot : f.TossLoserSlot;
  s.DefenseSlot = receive ? f.TossLoserSlot : f.CoinTossWinnerSlot;
  f.OpeningKickerSlot = s.DefenseSlot;
  f.OpeningReceiverSlot = s.OffenseSlot;

  // 2.-3.
  s.OffenseLineupNumber = s.DefenseLineupNumber = 1;
  f.StartingTimeouts.fill(3);
  s.ScoreBySlot.fill(0);
  s.QuarterClock = QuarterSeconds(rules);
  s.Quarter = 1;
  s.Down = 1;
  s.YardsToGo = 10;

  // 4.-5.
  s.YardsToGoal = KickoffSpot(rules);
  state.calls.PlayCall = OffenseCall::Kickoff;
  s.TimeoutsLeft.fill(3);
  g.TurnoversBySlot.fill(0);
  g.FirstDownsBySlot.fill(0);
  g.SackYardsLostBySlot.fill(0);
  g.PenaltiesBySlot.fill(0);
  g.PenaltyYardsBySlot.fill(0);

  // 6. Two computer coaches: the opening kickoff is drawn afresh.
  if (state.switches.ComputerOnlyGame) {
    // The draw replaces the slots set in step 1, so `receive` has no effect on who gets the ball
    // here. The number drawn serves directly as a slot, and the kicker is derived from it to keep
    // the two sides different.
    rng.SeedFromClock();
    const int receiver = static_cast<int>(rng.RandomNumber(2));
    s.OffenseSlot = f.OpeningReceiverSlot = receiver;
    s.DefenseSlot = f.OpeningKickerSlot = OtherSlot(receiver);
  }

  // 7.
  s.LopsidedGame = false;
  f.TwoMinuteWarningsGiven[2] = f.TwoMinuteWarningsGiven[4] = false;
  s.ScoreByQuarter.fill(0);
  g.ScoringLineCount = 0;
  state.calls.CoverageType = Coverage::Zone;
  state.calls.CoverageDepth = CoverDepth::Normal;
  s.PlayCallMode = PlayPhase::Kickoff;
}

void ApplyZoom(Game& state, const RulesState& rules) {
  GameSwitches& w = state.switches;
  Situation& s = state.situation;
  if (w.ZoomTarget == Zoom::None) return;
  const int minutes = QuarterSeconds(rules) / 60;
  s.GameSecondsLeft = GameSecondsLeft(minutes, s.Quarter, s.QuarterClock);
  // The comparison is strict: a zoom whose point has been reached or passed changes nothing. The
  // coach types must be saved before they are overwritten, or the real coaches would be lost.
  if (s.GameSecondsLeft > ZoomSecondsLeft(w.ZoomTarget)) {
    state.flow.SavedCoachTypes = s.CoachTypes;
    s.CoachTypes.fill(CoachKind::Computer);
    state.flow.GamePbpSpeed = 0;
  }
}

void PrepareTossDisplay(Game& state, Random& rng) {
  GameFlow& f = state.flow;
  // A toss already drawn is kept, so calling this again does not change the winner. A fresh draw
  // provisionally makes the winner the receiver.
  if (f.CoinTossWinnerSlot == 1 || f.CoinTossWinnerSlot == 2) return;
  rng.SeedFromClock();
  f.CoinTossWinnerSlot = static_cast<int>(rng.RandomNumber(2));
  f.TossLoserSlot = OtherSlot(f.CoinTossWinnerSlot);
  state.situation.OffenseSlot = f.OpeningReceiverSlot = f.CoinTossWinnerSlot;
  state.situation.DefenseSlot = f.OpeningKickerSlot = f.TossLoserSlot;
}

std::string TossWinnerCaption(const Game& state) {
  const int winner = state.flow.CoinTossWinnerSlot;
  if (!ValidSlot(winner)) return {};
  return TrimRight(state.teamSlots.SlotTeams[winner].City) + " won the toss";
}

int SetupMonth(int homeGamesPlayed, bool playoffGame) {
  return playoffGame ? 6 : MonthByGamesPlayed(homeGamesPlayed);
}

// ---- Coin toss ----

bool ApplyTossChoice(GameFlow& f, Situation& s, TossChoice choice) {
  const int chooser = f.TossChooserSlot;
  const int other = OtherSlot(chooser);
  switch (choice) {
    case TossChoice::Receive:
      s.OffenseSlot = chooser;
      s.DefenseSlot = other;
      break;
    case TossChoice::Kick:
      s.OffenseSlot = other;
      s.DefenseSlot = chooser;
      break;
    case TossChoice::Defer:
      // Only the choosers change here; offence and defence wait for the next call, which then runs
      // with the toss loser as chooser. If slot 1 wins and defers, slot 2 chooses, and its Receive
      // makes slot 2 the offence and slot 1 the defence.
      f.SecondHalfChooserSlot = f.CoinTossWinnerSlot;
      f.TossChooserSlot = f.TossLoserSlot;
      return true;
  }
  // Either way the side that did not choose holds the second-half choice and, unless its
  // coach chooses otherwise then, receives the second-half kickoff.
  f.OpeningKickerSlot = other;
  f.OpeningReceiverSlot = chooser;
  return false;
}

bool DeferOffered(LeagueKind leagueType, const GameSwitches& switches) {
  return leagueType != LeagueKind::Pro && !switches.InternetHost && !switches.InternetClient;
}

// ---- Game message box ----

bool MessageBoxClosesItself(const PerSlot<CoachKind>& coachTypes, const GameSwitches& switches) {
  return (coachTypes[1] == CoachKind::Computer && coachTypes[2] == CoachKind::Computer) || switches.InternetHost ||
         switches.InternetClient;
}

long MessageBoxPauseSteps(long pbpSpeed) { return pbpSpeed * 800000 + 5000000; }

// At 4000 steps to a millisecond, speed 5 gives 9,000,000 / 4000 = 2250 ms, and speed 0 still
// pauses 1250 ms.
long MessageBoxPauseMilliseconds(long pbpSpeed) { return MessageBoxPauseSteps(pbpSpeed) / 4000; }

// ---- Stadium editor ----

ParkRecord NewStadium() {
  ParkRecord park = NeutralPark();
  park.StadiumName = "Noname";
  return park;
}

std::vector<int> StadiumListOrder(const LeagueTables& league) {
  const int count = league.StadiumCount;
  // One extra element is allocated so that stadium numbers, which start at 1, can be used as
  // indexes and place 0 stays free for the neutral park.
  std::vector<int> order(count + 1);
  // Names compare as their full 25-character fields.
  std::vector<std::string> keys(count + 1);
  for (int k = 1; k <= count; ++k) {
    order[k] = k;
    keys[k] = league.Stadiums[k].StadiumName;
    // Padding with blanks, or cutting to 25 characters, makes short and long names compare at
    // equal length.
    keys[k].resize(25, ' ');
  }
  // Only the numbers are moved; the keys stay put and are looked up by stadium number. Place 0 is
  // left out of the sort and filled afterwards, so stadium 1 appears both there and at its sorted
  // place.
  ExchangeSortForward(std::span(order).subspan(1), [&keys](int k) -> const std::string& { return keys[k]; },
                      SortOrder::LowFirst);
  order[0] = 1;
  return order;
}

StadiumAdded AddStadium(LeagueTables& league) {
  StadiumAdded added;
  if (league.StadiumCount >= kMaxStadiums) {
    added.refusal = "The stadium table is full: it holds " + std::to_string(kMaxStadiums) +
                    " stadiums. Change one of them instead.";
    return added;
  }
  // Brings the table to exactly the counted length before appending, so that the new entry's
  // position matches the number returned. The count is then taken from the table itself.
  league.Stadiums.resize(league.StadiumCount);
  league.Stadiums.push_back(NewStadium());
  league.StadiumCount = league.Stadiums.size();
  added.number = league.StadiumCount;
  return added;
}

std::optional<std::string> StadiumSaveRefusal(const LeagueTables& league) {
  // The loop stops at the shorter of the count and the table, so a count that runs ahead cannot
  // index past the end. The first six characters must equal the marker exactly, case included;
  // what follows them in the name is free.
  for (int k = 1; k <= league.StadiumCount && k <= league.Stadiums.size(); ++k)
    if (league.Stadiums[k].StadiumName.compare(0, 6, kMarkerStadium) == 0) return std::nullopt;
  return std::string("The stadiums cannot be saved: the program needs a stadium whose name begins with \"") +
         kMarkerStadium + "\" to start. Give that name back to it, or press Cancel to drop the changes.";
}

}  // namespace tolvane

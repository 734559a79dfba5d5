#include "core/game/injuries.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/coach/lineups.hpp"
#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/open_draws.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/text.hpp"
#include "core/data/vector_copies.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_options.hpp"
#include "core/narration/narrator.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

// Bounds of the redraws that could otherwise go on for ever; when a bound is reached the
// last draw stands, or nobody is picked.
constexpr int kPickTries = 20;
constexpr int kDrawsPerTry = 20;
constexpr int kPlaceRedraws = 20;
// A play with more narration lines than this gets no injury or breather.
constexpr int kMaxLinesForInjury = 17;

long R(Random& rng, long n) { return rng.RandomNumber(n); }

void AddLine(Game& state, const std::string& text) { narration::AddPlayLine(state.narration, text); }

bool InjuriesOn(const RulesState& rules) { return rules.InjuriesRule; }

const PlayerRecord& Record(const Game& state, int slot, int player) {
  return state.teamSlots.Players(slot, player);
}

std::string LastName(const Game& state, int slot, int player) {
  return TrimRight(state.teamSlots.PlayerLastNames(slot, player));
}

std::string TeamName(const Game& state, int slot) { return TrimRight(state.teamSlots.SlotTeams[slot].City); }

// The length of a text without the blanks around it, counted in place: the check after
// every play asks it of the game's injury list.
std::size_t TrimmedLength(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  return s.find_last_not_of(' ') - first + 1;
}

// The special-teams positions of kickers and punters; a player who holds the team's
// kicking or punting job counts as one whatever his listed position.
bool IsKicker(const Game& state, int slot, int player) {
  if (coach::In(SpecialCode(state, slot, player), coach::Codes({"P", "K", "K-P"}))) return true;
  const SlotState& t = state.teamSlots;
  return t.FieldGoalKickers[slot] == player || t.KickoffKickers[slot] == player || t.Punters[slot] == player;
}

// Keeps the places the player holds in every line-up for his return.
void SavePlaces(Game& state, int slot, int player) {
  SlotState& t = state.teamSlots;
  const auto offence = PlacesHeldBy(t.OffenseLineups, slot, player);
  const auto defence = PlacesHeldBy(t.DefenseLineups, slot, player);
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    t.SavedOffenseLineupSlots(lineup, slot, player) = offence[lineup];
    t.SavedDefenseLineupSlots(lineup, slot, player) = defence[lineup];
  }
}

// The player sits out until the return check brings him back.
void SitOut(Game& state, int slot, int player) {
  state.teamSlots.OutOfGameFlags(slot, player) = 1;
  state.flow.InjuryReturnOption = true;
}

void RecordTakenOut(Game& state, int slot, int player) {
  LastPlay& p = state.lastPlay;
  p.InjuredPlayerSlot = slot;
  p.InjuredPlayer = player;
}

// ---- injury ------------------------------------------------------------------------------

struct Candidate {
  int slot = 0;
  int player = 0;
  int missed = 0;      // m: the team's games he has not played in the league season
  int realMissed = 0;  // r: the games of the season he missed in real life
};

void MissedGames(const Game& state, Candidate& c) {
  c.missed = c.realMissed = 0;
  if (!ValidSlot(c.slot) || !ValidPlayer(c.player)) return;
  const SlotState& t = state.teamSlots;
  const TeamRecord& team = t.SlotTeams[c.slot];
  const int played = team.Wins + team.Losses + team.Ties;
  c.missed = std::max(played - static_cast<int>(t.PlayerStats(StatKind::Season, c.slot, c.player).Games), 0);
  c.realMissed =
      std::max(t.SeasonGames[c.slot] - static_cast<int>(t.PlayerStats(StatKind::RealLife, c.slot, c.player).Games), 0);
}

int Durability(const Game& state, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? Record(state, slot, player).Durability : 0;
}

Candidate DrawCandidate(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  Candidate pick;
  pick.slot = static_cast<int>(R(rng, 2));
  int place = static_cast<int>(R(rng, 11));
  if (pick.slot == s.OffenseSlot) {
    const int o = s.OffenseSlot;
    const int quarterback = OffensePlayerAt(state, 6);
    // On a run the quarterback is hurt only when he carried the ball.
    if (c.PlayKind == 1 && c.BallCarrier != quarterback) {
      for (int k = 0; place == 6 && k < kPlaceRedraws; ++k) place = static_cast<int>(R(rng, 11));
      if (place == 6) place = 0;
    }
    pick.player = OffensePlayerAt(state, place);
    const bool carrierDraw = R(rng, 5) == 1;
    const bool carrierWeak = Durability(state, o, c.BallCarrier) < R(rng, 5);
    if (carrierDraw && carrierWeak && ValidPlayer(c.BallCarrier)) pick.player = c.BallCarrier;
    if (state.lastPlay.PassOutcome == Pass::Sack && ValidPlayer(quarterback)) {
      const int durability = Durability(state, o, quarterback);
      const bool hit = R(rng, 2) == 1;
      const bool weak = R(rng, 2) + 2 >= durability;
      if (hit && weak) pick.player = quarterback;
      const bool hardHit = R(rng, 10) == 1;
      const bool weaker = R(rng, 5) >= durability;
      if (hardHit && weaker) pick.player = quarterback;
    }
  } else {
    pick.player = DefensePlayerAt(state, place);
  }
  MissedGames(state, pick);
  return pick;
}

// Draws until a player who missed real-life games he has not yet missed in the league is
// found; otherwise the last candidate drawn stands.
Candidate PickInjured(Game& state, Random& rng) {
  Candidate pick;
  for (int attempt = 1; attempt <= kPickTries; ++attempt) {
    for (int draw = 1; draw <= kDrawsPerTry; ++draw) {
      pick = DrawCandidate(state, rng);
      if (R(rng, 10) > 5) break;
      if (pick.missed < pick.realMissed) return pick;
    }
  }
  return pick;
}

// A player of the roster who can play the position, with more than `least` of the figure.
template <class Figure>
bool HasStandIn(const Game& state, int slot, const std::string& position, int least, Figure figure) {
  const SlotState& t = state.teamSlots;
  for (int q = 1; q <= std::min<int>(t.PlayerCounts[slot], kMaxPlayers); ++q) {
    const PlayerRecord& r = t.Players(slot, q);
    if (t.OutOfGameFlags(slot, q) != 0 || r.InjuryGames != 0 || r.Status == 99) continue;
    if (Trim(r.OffensePosition) != position) continue;
    if (figure(t.PlayerStats(StatKind::RealLife, slot, q)) > least) return true;
  }
  return false;
}

// A team keeps its only passer, runner or receiver of note.
bool Protected(const Game& state, const Candidate& c) {
  if (c.slot != state.situation.OffenseSlot) return false;
  const positions::CodeSet position = positions::CodeOfField(Record(state, c.slot, c.player).OffensePosition);
  if (c.player == OffensePlayerAt(state, 6) &&
      !HasStandIn(state, c.slot, "QB", 20, [](const StatLineRecord& l) { return static_cast<int>(l.PassAttempts); }))
    return true;
  if (position == positions::Codes({"RB"}) &&
      !HasStandIn(state, c.slot, "RB", 20, [](const StatLineRecord& l) { return static_cast<int>(l.RushAttempts); }))
    return true;
  if (position == positions::Codes({"WR"}) &&
      !HasStandIn(state, c.slot, "WR", 10, [](const StatLineRecord& l) { return static_cast<int>(l.Receptions); }))
    return true;
  return false;
}

int InjuryLengthFor(Game& state, Random& rng, const Candidate& c) {
  const PlayerRecord& r = Record(state, c.slot, c.player);
  const int m = c.missed;
  const int realMissed = c.realMissed;
  const bool keep = R(rng, 100) < 100;
  int length = m >= realMissed && keep ? 0 : 1;
  if (R(rng, 10) < 10 && m + length < realMissed)
    length = std::max(realMissed - m + static_cast<int>(R(rng, 2)) - static_cast<int>(R(rng, 2)), 0);
  if (r.Durability == 5) length = 0;
  if (r.Durability == 4 && length > 1) length = static_cast<int>(R(rng, 2));
  const bool passer =
      state.teamSlots.PlayerStats(StatKind::RealLife, c.slot, c.player).PassAttempts > R(rng, 200) + 300;
  const bool spared = R(rng, 10) < 10;
  if (passer && spared) length = 0;
  const bool light = R(rng, 100) < 31;
  if (light && length < R(rng, 10)) length = 0;
  // Whatever the draws, a kicker or punter is only shaken up.
  if (IsKicker(state, c.slot, c.player)) length = 0;
  return length;
}

std::string LengthText(int length) {
  if (length == 1) return "Out this game.";
  if (length > 1) return "Out this game plus" + NumberText(length - 1) + " game(s).";
  return "Just shaken up";
}

void CheckInjury(Game& state, Random& rng, PlayReports* reports) {
  LastPlay& p = state.lastPlay;
  SlotState& t = state.teamSlots;

  // 1-3.
  const Candidate c = PickInjured(state, rng);
  if (!ValidSlot(c.slot) || !ValidPlayer(c.player)) return;
  if (c.missed >= c.realMissed && R(rng, 10) <= 9) return;
  if (Protected(state, c)) return;

  // 4-5.
  p.InjuryOnPlay = true;
  const int length = InjuryLengthFor(state, rng, c);
  p.InjuryLength = length;
  if (length == 0) SitOut(state, c.slot, c.player);
  if (state.flow.InjuryReturnOption) SavePlaces(state, c.slot, c.player);

  // 6.
  static const char* const kDown[] = {"someone is down",         "injured player on the field",
                                      "injury on the field",     "injury timeout",
                                      "injury down on the field", "we have an injured player",
                                      "someone is getting up slowly"};
  const long d = R(rng, 10);
  AddLine(state, d <= 7 ? kDown[d - 1] : "there's an injury on the field");
  const std::string last = LastName(state, c.slot, c.player);
  AddLine(state, "It's " + last + " from " + TeamName(state, c.slot));
  if (length >= R(rng, 3) + 2) AddLine(state, "this looks bad");
  AddLine(state, LengthText(length));
  AddLine(state, "");
  p.ClockStops = true;

  // 7.
  const std::string code = TrimRight(t.SlotTeams[c.slot].Abbreviation);
  if (length > 0) {
    state.stats.InjuryList += ", " + last + "(" + code + "-" + NumberText(length - 1) + ")";
    t.PlayerStats(StatKind::Game, c.slot, c.player).InjuryGamesOut = static_cast<Byte>(std::min(length, 255));
  }
  if (length > 1) {
    state.stats.LiveUpdateText = code + " Injury: " + TrimRight(t.PlayerFirstNames(c.slot, c.player)) + " " + last +
                                 NumberText(length - 1) + " game(s)";
    SendLiveUpdates(state, reports);
  }

  // 8.
  RecordTakenOut(state, c.slot, c.player);
}

// ---- breather ----------------------------------------------------------------------------

int Age(const Game& state, int slot, int player) {
  return ValidSlot(slot) && ValidPlayer(player) ? Record(state, slot, player).Age : 0;
}

// A tired offensive lineman, or 0.
int TiredLineman(Game& state, Random& rng) {
  const int o = state.situation.OffenseSlot;
  const int quarter = state.situation.Quarter;
  const bool late = quarter >= R(rng, 2) + 2;
  const bool drawn = R(rng, 20) == 1;
  if (!(late && drawn)) return 0;
  int player = OffensePlayerAt(state, static_cast<int>(R(rng, 5)) + 6);
  if (ValidPlayer(player) && Record(state, o, player).OffenseSlots[1] == 0) player = 0;
  if (ValidPlayer(player)) {
    const bool lucky = R(rng, 2) == 1;
    const bool tough = R(rng, 5) < Durability(state, o, player);
    if (lucky && tough) player = 0;
  }
  if (quarter >= R(rng, 2) + 2) {
    const int older = OffensePlayerAt(state, static_cast<int>(R(rng, 5)) + 6);
    if (ValidPlayer(older) && Age(state, o, older) >= R(rng, 10) + 30) player = older;
  }
  return ValidPlayer(player) ? player : 0;
}

// A tired defender, or 0.
int TiredDefender(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const SlotState& t = state.teamSlots;
  const int o = s.OffenseSlot;
  const int d = s.DefenseSlot;
  const int quarter = s.Quarter;
  const int drive = s.DrivePlays;
  const bool pass = c.PlayKind == 2;
  const int coverMan = ValidPlayer(c.BallCarrier) ? c.CoverageAssignments[c.BallCarrier] : 0;
  const int coverAge = Age(state, d, coverMan);

  bool due = false;
  {
    const bool longDrive = drive > R(rng, 4) + 4;
    const bool drawn = R(rng, 2) == 1;
    const bool late = quarter >= R(rng, 4);
    due = due || (longDrive && drawn && late);
  }
  {
    const bool hot = state.weather.Temperature > R(rng, 20) + 80;
    const bool late = quarter >= R(rng, 4);
    due = due || (drive > 4 && hot && late);
  }
  {
    const bool late = quarter >= R(rng, 2) + 2;
    const bool drawn = R(rng, 10) == 1;
    due = due || (late && drawn);
  }
  {
    const bool late = quarter >= R(rng, 2) + 2;
    const bool longDrive = drive > R(rng, 3) + 3;
    const bool onField =
        ValidSlot(o) && ValidSlot(d) &&
        t.TeamMiscs[o].PossessionSeconds[StatKind::Game] > 1.25 * t.TeamMiscs[d].PossessionSeconds[StatKind::Game];
    due = due || (late && longDrive && onField);
  }
  {
    const bool late = quarter >= R(rng, 2) + 2;
    const bool drawn = R(rng, 3) == 1;
    const bool gain = p.PlayYards > R(rng, 20) + 10;
    due = due || (late && drawn && gain);
  }
  if (pass && p.PlayYards > 30) {
    const bool late = quarter >= R(rng, 2) + 2;
    const bool old = coverAge > R(rng, 7) + 27;
    due = due || (late && old && ValidPlayer(coverMan));
  }
  if (!due) return 0;

  int place = static_cast<int>(R(rng, 4));
  if (R(rng, 4) == 1) place = static_cast<int>(R(rng, 7));
  if (pass && p.PlayYards > R(rng, 20) + 10) place = static_cast<int>(R(rng, 11));
  int player = DefensePlayerAt(state, place);
  if (ValidPlayer(player) && Record(state, d, player).DefenseSlots[1] == 0) player = 0;
  if (quarter >= 2 && pass && p.PlayYards > 20) {
    const bool late = quarter >= R(rng, 2) + 2;
    const bool old = coverAge > R(rng, 7) + 27;
    if (late && old && ValidPlayer(coverMan)) player = coverMan;
  }
  if (ValidPlayer(player)) {
    const bool lucky = R(rng, 3) == 1;
    const bool tough = R(rng, 5) < Durability(state, d, player);
    if (lucky && tough) player = 0;
  }
  if (quarter >= R(rng, 2) + 2) {
    const int older = DefensePlayerAt(state, static_cast<int>(R(rng, 7)));
    if (ValidPlayer(older) && Age(state, d, older) >= R(rng, 10) + 30) player = older;
  }
  return ValidPlayer(player) ? player : 0;
}

// The ball carrier when he needs a rest, or 0.
int TiredCarrier(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const SlotState& t = state.teamSlots;
  const int o = s.OffenseSlot;
  const int carrier = c.BallCarrier;
  if (!ValidSlot(o) || !ValidPlayer(carrier)) return 0;
  const double quarter = std::max(s.Quarter, 1);
  const coach::CodeSet position = OffenseCode(state, o, carrier);
  const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, o, carrier);
  const StatLineRecord& game = t.PlayerStats(StatKind::Game, o, carrier);

  bool tired = false;
  if (c.PlayKind == 1 && coach::In(position, coach::Codes({"RB", "HB"})) && game.RushAttempts > 1) {
    const double q = real.RushAttempts / (real.Games + 1.0) / 4.0;
    const double carries = game.RushAttempts;
    if (carries / (quarter - 0.5) > 1.5 * q) tired = true;
    const bool late = quarter >= R(rng, 3);
    const bool many = carries > R(rng, 5) + 10;
    if (late && many && c.KeyedPlayer == carrier && q < carries / quarter) tired = true;
  }
  if (c.PlayKind == 1 && p.PlayYards > 30 && carrier != OffensePlayerAt(state, 6)) tired = true;
  if (c.PlayKind == 2 && coach::In(position, coach::Codes({"WR", "TE", "TE-WR"})) && game.Receptions > 1) {
    const double q = real.Receptions / (real.Games + 1.0) / 4.0;
    const double catches = game.Receptions;
    if (catches / (quarter - 0.5) > 1.5 * q) tired = true;
    for (int k = 1; k <= 2; ++k) {
      const bool late = quarter >= R(rng, 3);
      const bool many = catches > R(rng, 2) + 3;
      if (late && many && c.DoubledReceivers[k] == carrier && q < catches / quarter) tired = true;
    }
  }
  if (c.PlayKind == 2 && p.AirYards > 35) tired = true;
  if (c.PlayCall == OffenseCall::Bomb) tired = true;
  return tired ? carrier : 0;
}

void CheckBreather(Game& state, Random& rng) {
  LastPlay& p = state.lastPlay;
  const Situation& s = state.situation;
  int slot = 0;
  int player = 0;
  if (const int lineman = TiredLineman(state, rng); lineman != 0) {
    slot = s.OffenseSlot;
    player = lineman;
  }
  if (const int defender = TiredDefender(state, rng); defender != 0) {
    slot = s.DefenseSlot;
    player = defender;
  }
  if (const int carrier = TiredCarrier(state, rng); carrier != 0) {
    slot = s.OffenseSlot;
    player = carrier;
  }
  if (!ValidSlot(slot) || !ValidPlayer(player)) {
    p.InjuryOnPlay = false;
    p.InjuredPlayer = p.InjuredPlayerSlot = 0;
    p.InjuryLength = 0;
    return;
  }

  p.InjuryOnPlay = true;
  p.InjuryLength = 0;
  const std::string last = LastName(state, slot, player);
  const long first = R(rng, 10);
  if (first <= 4) AddLine(state, last + " from " + TeamName(state, slot) + " is tired");
  else if (first <= 6) AddLine(state, last + " looks fatigued");
  else if (first <= 8) AddLine(state, last + " needs a breather");
  else AddLine(state, last + " looks tired");
  const long second = R(rng, 10);
  if (second == 1) AddLine(state, "he'll sit a few plays");
  else if (second == 2) AddLine(state, "he'll need to sit awhile");
  else if (second <= 4) AddLine(state, "he'll rest a few plays");
  else if (second <= 6) AddLine(state, "he'll sit awhile");
  else AddLine(state, "he'll need to sit a few plays");
  SitOut(state, slot, player);
  SavePlaces(state, slot, player);
  RecordTakenOut(state, slot, player);
}

// ---- the checks after the whistle --------------------------------------------------------

// The extra points and field goals, which the check after a play passes over; a switch,
// as the check runs after every play.
bool IsTryOrFieldGoal(PlayPhase phase) {
  switch (phase) {
    case PlayPhase::ExtraPoint:
    case PlayPhase::ExtraPointOffense:
    case PlayPhase::ExtraPointDefense:
    case PlayPhase::ExtraPointOffensePlayer:
    case PlayPhase::FieldGoal:
    case PlayPhase::FieldGoalReturn:
      return true;
    default:
      return false;
  }
}

bool NothingToCheck(Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  if (p.FumbleResult != Fumble::None || p.PassOutcome == Pass::Intercepted || p.SafetyFlag || p.TouchdownFlag ||
      p.FlagOnPlay || s.Down == 4)
    return true;
  // The plays the situation settles come before the drawn reasons, which then draw nothing.
  if (IsTryOrFieldGoal(s.PlayCallMode)) return true;
  if (p.PossessionChanged) return true;
  if (s.QuarterClock < 180 && (s.Quarter == 2 || s.Quarter > 3)) return true;
  if (state.calls.PlayCall == OffenseCall::QbKneel) return true;
  // A long list of the injured (longer than a draw from 31 to 70 letters) ends the checks.
  if (DrawBelow(rng, 40, static_cast<double>(TrimmedLength(state.stats.InjuryList)) - 30)) return true;
  return state.switches.PlayoffGame && R(rng, 2) == 1;
}

// Rules that call for a breather on this play. Each rule draws its own numbers, so once
// one holds the others cannot change the answer and draw nothing; a rule draws only while
// its other conditions hold.
bool BreatherCalledFor(const Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const SlotState& t = state.teamSlots;
  const int quarter = s.Quarter;
  const int o = s.OffenseSlot;

  // A hot day (hotter than a draw from 81 to 100 degrees), from a quarter drawn from the
  // second or third on.
  if (s.DrivePlays > 3 && DrawBelow(rng, 20, state.weather.Temperature - 80) && DrawAtMost(rng, 2, quarter - 2) &&
      R(rng, 4) == 1)
    return true;
  // A long play.
  if ((p.PlayYards > 30 || p.AirYards > 30) && R(rng, 3) == 1) return true;
  // A very long gain: longer than a draw from 51 to 70 yards.
  if (DrawBelow(rng, 20, p.PlayYards - 50)) return true;
  // A long drive, late in the game.
  if (DrawBelow(rng, 4, s.DrivePlays - 4) && DrawBelow(rng, 3, quarter)) return true;
  // Late in the game.
  if (DrawBelow(rng, 2, quarter) && R(rng, 10) == 1) return true;
  if (c.PlayCall == OffenseCall::Bomb && R(rng, 4) == 1) return true;

  const int carrier = c.BallCarrier;
  if (ValidSlot(o) && ValidPlayer(carrier)) {
    const coach::CodeSet position = OffenseCode(state, o, carrier);
    const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, o, carrier);
    const StatLineRecord& game = t.PlayerStats(StatKind::Game, o, carrier);
    const double q = std::max(quarter, 1);
    // A workhorse runner: many more carries than his share of a real-life game.
    if (c.PlayKind == 1 && coach::In(position, coach::Codes({"RB", "HB", "QB"}))) {
      const double share = real.RushAttempts / (real.Games + 1.0) / 4.0;
      const double carries = game.RushAttempts;
      if (carries >= 5) {
        if (carries / (q - 0.5) > 3 * share + 1 && DrawAtMost(rng, 5, quarter)) return true;
        if (c.KeyedPlayer == carrier && carries / q > share && DrawAtMost(rng, 5, quarter) &&
            DrawBelow(rng, 10, p.PlayYards - 10) && DrawBelow(rng, 15, carries - 10))
          return true;
      }
    }
    // A busy receiver.
    if (c.PlayKind == 2 && coach::In(position, coach::Codes({"WR", "TE", "TE-WR"}))) {
      const double share = real.Receptions / (real.Games + 1.0) / 4.0;
      const double catches = game.Receptions;
      if (catches >= 2) {
        if (catches / (q - 0.5) > 2 * share + 1) return true;
        for (int k = 1; k <= 2; ++k) {
          if (c.DoubledReceivers[k] != carrier || !(catches / q > share)) continue;
          if (DrawAtMost(rng, 5, quarter) && DrawBelow(rng, 2, catches - 3)) return true;
        }
      }
    }
  }
  // A deep pass.
  return c.PlayKind == 2 && p.AirYards > 35 && DrawAtMost(rng, 5, quarter) && R(rng, 3) == 1;
}

bool BreatherDue(const Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const Calls& c = state.calls;
  const int quarter = s.Quarter;
  // Early in a drive, late in the game and in overtime nobody is rested, whatever the rules
  // would call for: they are not drawn then.
  const bool shortDrive = s.DrivePlays < 3;
  if (shortDrive && c.PlayKind == 1 && p.PlayYards < 10) return false;
  if (shortDrive && c.PlayKind == 2 && p.AirYards < 30) return false;
  if (quarter == 4 && s.QuarterClock < 300) return false;
  if (quarter > 4) return false;
  if (!BreatherCalledFor(state, rng)) return false;
  if (state.switches.PlayoffGame && R(rng, 2) == 1) return false;
  return true;
}

void RedrawAfterTakenOut(ProgramState& state) {
  if (!Shown(state)) return;
  state.display->DrawOffenseFormation(state);
  state.display->DrawDefenseFormation(state);
  UpdateGameDisplay(state, *state.display);
}

}  // namespace

void CheckInjuryAndFatigue(Game& state, const RulesState& rules, Random& rng, PlayReports* reports) {
  LastPlay& p = state.lastPlay;
  p.InjuredPlayer = p.InjuredPlayerSlot = 0;
  p.InjuryOnPlay = false;
  if (p.FatigueCheckDue != 1 && !InjuriesOn(rules)) return;
  if (state.narration.PbpLineCount > kMaxLinesForInjury) return;
  AddLine(state, "");
  if (p.FatigueCheckDue == 1) CheckBreather(state, rng);
  else CheckInjury(state, rng, reports);
}

void StartFight(Game& state, const RulesState& rules, Random& rng, PlayReports* reports) {
  const Situation& s = state.situation;
  LastPlay& p = state.lastPlay;

  // 1.
  AddLine(state, "");
  const long start = R(rng, 10);
  AddLine(state, start == 1   ? "fists are flying"
                 : start == 2 ? "some pushing and shoving going on"
                              : "there is a fight on the field");

  // 2.
  const long roll = R(rng, 100);
  long ejections = 0;
  if (roll == 1) {
    ejections = R(rng, 100) == 1 ? R(rng, 10) : R(rng, 5);
  } else if (roll <= 50) {
    ejections = 1;
  } else if (roll <= 70) {
    ejections = 2;
  }
  if (ejections > 2) AddLine(state, "nasty one!");
  if (ejections == 0) {
    AddLine(state, "no ejections");
    return;
  }

  // 3.
  for (long k = 1; k <= ejections; ++k) {
    p.InjuryLength = 1;
    const int slot = static_cast<int>(R(rng, 2));
    int player = 0;
    if (slot == s.OffenseSlot) {
      int place = static_cast<int>(R(rng, 11));
      if (R(rng, 10) < 10) place = static_cast<int>(R(rng, 5)) + 6;
      player = OffensePlayerAt(state, place);
    } else {
      int place = static_cast<int>(R(rng, 11));
      if (R(rng, 5) < 5) place = static_cast<int>(R(rng, 7));
      player = DefensePlayerAt(state, place);
    }
    if (!ValidPlayer(player)) continue;  // an empty place: nobody to send off
    const std::string last = LastName(state, slot, player);
    const long line = R(rng, 10);
    AddLine(state, line == 1   ? last + " is being tossed!"
                   : line == 2 ? last + " is being asked to leave!"
                   : line == 3 ? last + " is done for the day!"
                   : line == 4 ? "they're ejecting " + last
                               : last + " is being ejected!");
    RemoveInjuredPlayer(state, rules, rng, reports, slot, player);
  }
}

void RemoveInjuredPlayer(Game& state, const RulesState& rules, Random& rng, PlayReports* reports, int slot,
                         int player) {
  LastPlay& p = state.lastPlay;
  SlotState& t = state.teamSlots;

  // 1.
  if (!ValidSlot(slot) || !ValidPlayer(player)) return;

  // 2.
  const int length = std::clamp(p.InjuryLength, 0, 255);
  t.Players(slot, player).InjuryGames = static_cast<Byte>(length);
  if (length > 0) {
    t.PlayerStats(StatKind::Game, slot, player).InjuryGamesOut = static_cast<Byte>(length);
    t.PlayerStats(StatKind::Season, slot, player).InjuryGamesOut = static_cast<Byte>(length - 1);
  }

  // 3.
  const PerLineupPlaceSlot<Byte> offenseBefore = t.OffenseLineups;  // as last rated
  // The line-ups he leaves a place in.
  const LineupSet emptiedOffense = TakeOutOfLineups(t.OffenseLineups, t.OffenseLineupSlots, slot, player);
  const LineupSet emptiedDefense = TakeOutOfLineups(t.DefenseLineups, t.DefenseLineupSlots, slot, player);

  // 4. A rested player keeps his kicking and return jobs, and so does a kicker who is only
  // shaken up: he is back for his next kick.
  const bool breather = length == 0 && p.FatigueCheckDue == 1;
  const bool shakenKicker = length == 0 && IsKicker(state, slot, player);
  if (!breather && !shakenKicker) {
    auto off = [player](auto& job) {
      if (job == player) job = 0;
    };
    off(t.FieldGoalKickers[slot]);
    off(t.KickoffKickers[slot]);
    off(t.Punters[slot]);
    off(t.PuntReturners[slot]);
    for (int k = 1; k <= 3; ++k) off(t.KickReturners(k, slot));
    off(t.Holders[slot]);
    off(t.LongSnappers[slot]);
    for (int k = 1; k <= 2; ++k) off(t.SpecialTeamers(k, slot));
  }

  // 5.
  RefillLineups(state, rules, rng, slot, emptiedOffense, emptiedDefense, &offenseBefore);
  if (state.switches.InternetHost) SendLineup(state, reports);
}

void CheckInjuriesAndBreathers(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  Situation& s = state.situation;
  GameSwitches& w = state.switches;
  p.InjuryOnPlay = false;

  // 1.
  if (NothingToCheck(state, state.rng)) return;

  // 2.
  p.FatigueCheckDue = 0;
  p.InjuryLength = 0;
  long plays = 6L * state.rules.LeagueRules.InjuryFrequency + 6;
  if (w.PlayoffGame) plays *= 3;
  if (InjuriesOn(state.rules) && R(state.rng, plays) == 1) {
    p.InjuredPlayerSlot = 0;
    p.InjuryOnPlay = false;
    CheckInjuryAndFatigue(state, state.rules, state.rng, state.playReports);
    if (p.InjuryOnPlay) {
      w.HurryUpRequested = w.HurryUpActive = false;
      RedrawAfterTakenOut(state);
    }
  }

  // 3.
  if (!p.InjuryOnPlay && s.Quarter > 2 && R(state.rng, 1200) == 1)
    StartFight(state, state.rules, state.rng, state.playReports);

  // 4.
  p.FatigueCheckDue = 0;
  s.GameSecondsLeft = s.Quarter >= 4 ? s.QuarterClock : 900;
  if (state.rules.LeagueRules.GameFatigue == 0 || p.InjuryOnPlay || state.calls.PlayKind >= 3 ||
      s.GameSecondsLeft <= 300)
    return;
  if (DrawAbove(state.rng, 3, s.Quarter - 1)) return;  // below a quarter drawn from 1..3
  if (!BreatherDue(state, state.rng)) return;
  p.FatigueCheckDue = 1;
  CheckInjuryAndFatigue(state, state.rules, state.rng, state.playReports);
  if (p.InjuryOnPlay) RedrawAfterTakenOut(state);
}

namespace {

// Which sides have a flag other than 0 in the table (bit 0 the first slot, bit 1 the
// second): a side without one has nobody out of the game for now, and its roster is not
// walked. Asked on most plays of a game once someone has sat out, mostly with nobody out:
// the whole table is then read. The flags of the two sides alternate in the table, so eight
// running ors over it (the even ones the first side's) with no compare and no early exit
// compile to a few wide ors instead of a test and a branch for every flag. On x86-64 an AVX2 copy takes eight flags a step
// where the processor has AVX2; any other processor runs the baseline copy, four a step.
TOLVANE_AVX2_COPIES
unsigned SidesWithFlags(const PerSlotPlayer<int>& outOfGame) {
  static_assert(kSlots == 2 && PerSlotPlayer<int>::N1 == 2, "the two sides' flags alternate in the table");
  const auto& flags = outOfGame.items;
  constexpr std::size_t kCount = PerSlotPlayer<int>::Count;
  constexpr std::size_t kLanes = 8;
  constexpr std::size_t kBlocks = kCount / kLanes * kLanes;
  // Lane j gathers the flags at j, j + 8, ...: the even lanes hold the first side's.
  // Written out whole, the look is one wide or a block.
  std::array<int, kLanes> lanes{};
#pragma GCC unroll 32
  for (std::size_t i = 0; i < kBlocks; i += kLanes)
    for (std::size_t j = 0; j < kLanes; ++j) lanes[j] |= flags[i + j];
#pragma GCC unroll 8
  for (std::size_t i = kBlocks; i < kCount; ++i) lanes[i - kBlocks] |= flags[i];
  int first = 0;
  int second = 0;
  for (std::size_t j = 0; j < kLanes; j += 2) {
    first |= lanes[j];
    second |= lanes[j + 1];
  }
  return (first != 0 ? 1U : 0U) | (second != 0 ? 2U : 0U);
}

}  // namespace

void CheckPlayerReturns(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  SlotState& t = state.teamSlots;
  const Situation& s = state.situation;
  const int kind = state.calls.PlayKind;
  if ((kind != 1 && kind != 2) || !state.flow.InjuryReturnOption) return;
  const bool drawn = R(state.rng, 10) < 10;
  if (!drawn && s.QuarterClock != QuarterSeconds(state.rules)) return;

  // 1-2.
  if (p.InjuryOnPlay || state.switches.HurryUpRequested) return;
  AddLine(state, "");

  // 3. Once the first player has come back nobody sits out on most plays, and a side
  // without one draws and writes nothing in the roster's scan below: one look over all the
  // flags spares it then. Nothing in the scan puts a player out, so the look taken before it
  // holds for the second side too.
  const unsigned sides = SidesWithFlags(t.OutOfGameFlags);
  if (sides == 0) return;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if ((sides & (1U << (slot - 1))) == 0) continue;
    const int players = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int player = 1; player <= players; ++player) {
      if (t.OutOfGameFlags(slot, player) != 1) continue;
      if (R(state.rng, 3) != 1) continue;
      AddLine(state, LastName(state, slot, player) + " may return for " + Trim(t.SlotTeams[slot].City));
      LineupSet backOffense, backDefense;  // the line-ups he takes a place in again
      const PerLineupPlaceSlot<Byte> offenseBefore = t.OffenseLineups;  // as last rated
      for (int lineup = 1; lineup <= kLineups; ++lineup) {
        const int offence = t.SavedOffenseLineupSlots(lineup, slot, player);
        if (offence >= 1 && offence <= kLineupPlaces) {
          const int holder = t.OffenseLineups(lineup, offence, slot);
          if (ValidPlayer(holder)) t.OffenseLineupSlots(lineup, slot, holder) = 0;
          t.OffenseLineupSlots(lineup, slot, player) = static_cast<Byte>(offence);
          t.OffenseLineups(lineup, offence, slot) = static_cast<Byte>(player);
          backOffense.Add(lineup);
        }
        const int defence = t.SavedDefenseLineupSlots(lineup, slot, player);
        if (defence >= 1 && defence <= kLineupPlaces) {
          const int holder = t.DefenseLineups(lineup, defence, slot);
          if (ValidPlayer(holder)) t.DefenseLineupSlots(lineup, slot, holder) = 0;
          t.DefenseLineupSlots(lineup, slot, player) = static_cast<Byte>(defence);
          t.DefenseLineups(lineup, defence, slot) = static_cast<Byte>(player);
          backDefense.Add(lineup);
        }
        t.SavedOffenseLineupSlots(lineup, slot, player) = 0;
        t.SavedDefenseLineupSlots(lineup, slot, player) = 0;
      }
      t.OutOfGameFlags(slot, player) = 0;
      // The line-ups he came back to are all that changed since they were last rated.
      RefillLineups(state, state.rules, state.rng, slot, backOffense, backDefense, &offenseBefore);
      if (Shown(state)) {
        FillLineups(state, state.rules, state.rng, slot);
        state.display->DrawOffenseFormation(state);
        state.display->DrawDefenseFormation(state);
        UpdateGameDisplay(state, *state.display);
        AssignPassCoverage(state);
      }
    }
  }
}

}  // namespace tolvane

/*
 * Turns one set-up message into a complete running game in the program state, and works out what
 * the message does not carry. IntGameSetup drives it: it resets the state, copies players and
 * situation, estimates games played, builds line-ups and then lays the host's own line-ups and
 * roles over them. The place maps and platoon ratings are derived from the line-up tables, so they
 * come after that last copy. Team, player, place and platoon indexes count from 1, and 0 in a
 * line-up means nobody.
 */
#include "core/gamescreen/internet_game_setup.hpp"

#include <algorithm>
#include <cmath>

#include "core/coach/lineups.hpp"
#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/play_phase.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/game/game_start.hpp"

namespace tolvane {

// The result feeds SetupRealGames as the full season from which a player's missed games are taken
// off. Both ends of each span count: 1961 gives 12, 1962 gives 14, 1978 gives 16, and so does a
// year before 1940.
int SetupSeasonGames(int baseYear) {
  if (baseYear >= 1940 && baseYear <= 1961) return 12;
  if (baseYear >= 1962 && baseYear <= 1977) return 14;
  return 16;
}

// An estimate from durability, replaced by the real count when there is one. The floor of 6 comes
// last and so holds for both: durability 1 in a 12-game season gives 4.5, rounded to 4, raised to
// 6, and a real count of 3 also becomes 6.
int SetupRealGames(int durability, int seasonGames, int realGames) {
  int games = 12;
  switch (durability) {
    case 5: games = seasonGames; break;
    case 4: games = seasonGames - 1; break;
    // The season lengths used here are even, so the subtraction ends in a half and the tie goes to
    // the even number: 16 games give 12.5 and then 12, 14 games give 10.5 and then 10.
    case 3: games = static_cast<int>(RoundHalfEven(seasonGames - 3.5)); break;
    case 2: games = static_cast<int>(RoundHalfEven(seasonGames - 5.5)); break;
    case 1: games = static_cast<int>(RoundHalfEven(seasonGames - 7.5)); break;
    // A durability outside 1 to 5 keeps the starting value of 12, whatever the season length.
    default: break;
  }
  if (realGames > 0) games = realGames;
  return std::max(games, 6);
}

namespace {

// The line is places 7 to 11, mirrored around 9, so 7 and 11 share one set of codes and 8 and 10
// another. A combined code such as "G-T" fits both of its positions and "OL" fits all five places.
bool FitsLinePlace(int place, positions::CodeSet code) {
  switch (place) {
    case 7:
    case 11: return positions::In(code, positions::Codes({"T", "G-T", "C-T", "OL"}));
    case 8:
    case 10: return positions::In(code, positions::Codes({"G", "G-T", "C-G", "OL"}));
    case 9: return positions::In(code, positions::Codes({"C", "C-T", "C-G", "OL"}));
    default: return false;
  }
}

// The union of the codes FitsLinePlace accepts. It serves to spot a lineman who stands at one of
// the places 1 to 5.
bool IsLineCode(positions::CodeSet code) {
  return positions::In(code, positions::Codes({"C", "G", "T", "C-G", "OL", "C-T", "G-T"}));
}

// The line-up maps (each player's place in each line-up) from the line-up tables.
void MapLineupPlaces(SlotState& ts, int slot) {
  // Cleared first, because the second pass writes only players who are in a line-up; a player no
  // longer in one would otherwise keep his old place.
  for (int k = 1; k <= kLineups; ++k)
    for (int p = 1; p <= kMaxPlayers; ++p) {
      ts.OffenseLineupSlots(k, slot, p) = 0;
      ts.DefenseLineupSlots(k, slot, p) = 0;
    }
  for (int k = 1; k <= kLineups; ++k)
    for (int place = 1; place <= kLineupPlaces; ++place) {
      // The range check skips empty places and keeps a bad number from indexing past the map. A
      // player listed twice in one line-up ends with the higher place.
      if (const int p = ts.OffenseLineups(k, place, slot); p >= 1 && p <= kMaxPlayers)
        ts.OffenseLineupSlots(k, slot, p) = static_cast<Byte>(place);
      if (const int p = ts.DefenseLineups(k, place, slot); p >= 1 && p <= kMaxPlayers)
        ts.DefenseLineupSlots(k, slot, p) = static_cast<Byte>(place);
    }
}

}  // namespace

// Reads the line-up tables and the player records of the slot, so both must be final before the
// call. Empty places add nothing, which leaves a short line-up with lower totals.
void RateSetupPlatoons(Game& game, int slot) {
  SlotState& ts = game.teamSlots;
  for (int k = 1; k <= kLineups; ++k) {
    long long run = 0, pass = 0, rush = 0;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int p = ts.DefenseLineups(k, place, slot);
      if (p < 1 || p > kMaxPlayers) continue;
      const PlayerRecord& player = ts.Players(slot, p);
      if (CheckDefenseSlotFit(k, place, TrimRight(player.DefensePosition))) {
        run += player.RunDefense;
        pass += player.PassDefense;
        rush += player.PassRush;
      } else {
        // The running total is rounded at each such player, not once at the end, so the order of
        // places can matter: 10 plus 0.7 x 5 is 13.5, rounded to 14, then plus 0.7 x 4 is 16.8,
        // rounded to 17, where a single rounding of 16.3 would give 16.
        run = RoundHalfEven(static_cast<double>(run) + 0.7 * player.RunDefense);
        pass = RoundHalfEven(static_cast<double>(pass) + 0.7 * player.PassDefense);
        rush = RoundHalfEven(static_cast<double>(rush) + 0.7 * player.PassRush);
      }
    }
    ts.DefenseRunRatings(k, slot) = static_cast<int>(run);
    ts.DefensePassRatings(k, slot) = static_cast<int>(pass);
    ts.DefenseRushRatings(k, slot) = static_cast<int>(rush);
    ts.DefenseTotalRatings(k, slot) = static_cast<int>(run + pass + rush);

    int offenseRun = 0, offensePass = 0;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int p = ts.OffenseLineups(k, place, slot);
      // Place 6 counts toward neither offensive total, whoever stands there.
      if (p < 1 || p > kMaxPlayers || place == 6) continue;
      const PlayerRecord& player = ts.Players(slot, p);
      const positions::CodeSet code = positions::CodeOfFieldAsWritten(player.OffensePosition);
      if (place >= 7) {
        if (FitsLinePlace(place, code)) {
          offenseRun += player.RunBlock;
          offensePass += player.PassBlock;
        } else {
          // Here each player's share is cut down by itself before it is added: a block rating of 5
          // gives 3.5 and adds 3.
          offenseRun += static_cast<int>(std::floor(0.7 * player.RunBlock));
          offensePass += static_cast<int>(std::floor(0.7 * player.PassBlock));
        }
      } else {
        // Places 1 to 5 add to the run total only. A lineman rated 6 adds 4 here, and one rated 2
        // still adds 1.
        offenseRun += IsLineCode(code) ? std::max(player.RunBlock - 2, 1) : player.RunBlock;
      }
    }
    ts.OffenseRunRatings(k, slot) = offenseRun;
    ts.OffensePassRatings(k, slot) = offensePass;
  }
}

void IntGameSetup(ProgramState& state, const GameSetupMessage& message) {
  // The resets come before any copying, so that the message's values are the ones left standing.
  state.NewGame();
  state.run.HostsGameCopy = true;
  InitializeGame(state);
  // The speed is this machine's own setting and is not taken from the message.
  state.flow.GamePbpSpeed = state.setup.PbpSpeed;

  const GameSetupRecord& r = message.game;
  SlotState& ts = state.teamSlots;
  Situation& s = state.situation;
  GameSwitches& w = state.switches;
  GameStats& stats = state.stats;

  // The teams.
  for (int slot = 1; slot <= kSlots; ++slot) {
    ts.SlotTeams[slot] = message.teams[slot];
    ts.TeamMiscs[slot] = message.teamMiscs[slot];
    ts.CoachPrograms[slot] = message.coachPrograms[slot];
    // Runs over the whole roster size rather than the player count, so unused places are
    // overwritten too.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const SetupPlayerBlock& b = message.players(slot, p);
      ts.Players(slot, p) = b.Player;
      ts.PlayerStats(StatKind::RealLife, slot, p) = b.RealLine;
      ts.PlayerStats(StatKind::Season, slot, p) = b.SeasonLine;
      ts.PlayerStats(StatKind::Game, slot, p) = b.GameLine;
      ts.PassSplits(StatKind::Season, slot, p) = b.SeasonPassSplits;
      ts.PassSplits(StatKind::Game, slot, p) = b.GamePassSplits;
      ts.RushReceiveSplits(StatKind::Season, slot, p) = b.SeasonRushReceiveSplits;
      ts.RushReceiveSplits(StatKind::Game, slot, p) = b.GameRushReceiveSplits;
      ts.PlayerExtras(slot, p) = b.Extra;
      ts.DepthRanks(slot, p) = b.DepthRanks;
    }
    // Needs the slot's player records, hence after the loop that copies them.
    ReadPositionCodes(ts, slot);
  }

  // The game block.
  state.weather.GamePark.Location.clear();
  state.weather.ParkNumber = r.ParkNumber;
  for (int slot = 1; slot <= kSlots; ++slot) {
    ts.SlotTeamNumbers[slot] = r.SlotTeamNumbers[slot];
    // Held to the roster size, so that a loop up to this count stays inside the player arrays.
    ts.PlayerCounts[slot] = std::min<Byte>(r.PlayerCounts[slot], kMaxPlayers);
  }
  state.weather.SnowLevel = r.SnowLevel;
  state.weather.RainLevel = r.RainLevel;
  // A phase text that cannot be parsed becomes None instead of stopping the set-up.
  s.PlayCallMode = ParsePlayPhase(Trim(r.PlayCallMode)).value_or(PlayPhase::None);
  s.QuarterClock = r.QuarterClock;
  s.Quarter = r.Quarter;
  s.Down = r.Down;
  s.YardsToGo = r.YardsToGo;
  s.YardsToGoal = r.YardsToGoal;
  s.OffenseSlot = r.OffenseSlot;
  s.DefenseSlot = r.DefenseSlot;
  s.OffenseLineupNumber = r.OffenseLineupNumber;
  s.DefenseLineupNumber = r.DefenseLineupNumber;
  w.ClientSlot = r.ClientSlot;
  w.HostSlot = r.HostSlot;
  w.InternetClient = true;
  w.InternetHost = false;
  state.rules.TwoPointRule = Trim(r.TwoPointRule) == "YES";
  w.NoDisplayMode = false;
  s.CoachTypes.fill(CoachKind::Human);
  w.GameInProgress = true;
  w.FormCallerMode = WindowContext::Game;
  // Only a real slot number is taken; with any other value the kicker, and likewise the receiver
  // below, stays as the resets left it.
  if (r.OpeningKickerSlot == 1 || r.OpeningKickerSlot == 2) state.flow.OpeningKickerSlot = r.OpeningKickerSlot;
  if (r.OpeningReceiverSlot == 1 || r.OpeningReceiverSlot == 2) state.flow.OpeningReceiverSlot = r.OpeningReceiverSlot;

  // Score, scoring lines and the team totals of the game so far.
  for (int slot = 1; slot <= kSlots; ++slot) {
    s.ScoreBySlot[slot] = r.ScoreBySlot[slot];
    // The message holds the quarter first and the slot second, the state the other way round.
    for (int q = 1; q <= kScorePeriods; ++q) s.ScoreByQuarter(slot, q) = r.ScoreByQuarter(q, slot);
    stats.KickReturnsBySlot[slot] = r.KickReturns[slot];
    stats.KickReturnYardsBySlot[slot] = r.KickReturnYards[slot];
    stats.SafetiesBySlot[slot] = r.Safeties[slot];
    stats.RushAttemptsBySlot[slot] = r.RushAttempts[slot];
    stats.RushYardsBySlot[slot] = r.RushYards[slot];
    stats.PassAttemptsBySlot[slot] = r.PassAttempts[slot];
    stats.PassCompletionsBySlot[slot] = r.PassCompletions[slot];
    stats.PassYardsBySlot[slot] = r.PassYards[slot];
    stats.RushingTouchdownsBySlot[slot] = r.RushingTouchdowns[slot];
    stats.InterceptionsThrownBySlot[slot] = r.InterceptionsThrown[slot];
    stats.TimesSackedBySlot[slot] = r.TimesSacked[slot];
    stats.TouchdownPassesBySlot[slot] = r.TouchdownPasses[slot];
    stats.ExtraPointAttemptsBySlot[slot] = r.ExtraPointAttempts[slot];
    stats.ExtraPointsMadeBySlot[slot] = r.ExtraPointsMade[slot];
    stats.FieldGoalAttemptsBySlot[slot] = r.FieldGoalAttempts[slot];
    stats.FieldGoalsMadeBySlot[slot] = r.FieldGoalsMade[slot];
    stats.PuntsBySlot[slot] = r.Punts[slot];
    stats.PuntYardsBySlot[slot] = r.PuntYards[slot];
    stats.PuntReturnsBySlot[slot] = r.PuntReturns[slot];
    stats.PuntReturnYardsBySlot[slot] = r.PuntReturnYards[slot];
  }
  // The count is capped at the lines the message can hold, which keeps the loop below inside its
  // array. Message lines count from 1, while the list is filled from its front.
  const int lines = std::min<int>(r.ScoringLineCount, kSetupScoringLines);
  stats.ScoringLineCount = lines;
  stats.ScoringSummaryLines.clear();
  for (int i = 1; i <= lines; ++i) stats.ScoringSummaryLines.push_back(r.ScoringSummaryLines[i]);

  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      ts.RushingUsagePenalties(slot, p) = r.RushingUsagePenalties(p, slot);
      ts.ReceivingUsagePenalties(slot, p) = r.ReceivingUsagePenalties(p, slot);
      ts.PassingUsagePenalties(slot, p) = r.PassingUsagePenalties(p, slot);
      const PlayerRecord& player = ts.Players(slot, p);
      // The roles marked in the players' own records are in place before BuildLineups runs; the
      // host's current roles replace them further down. When several players carry the same mark,
      // the last one stands.
      if (player.KickReturnerSlot >= 1 && player.KickReturnerSlot <= 3)
        ts.KickReturners(player.KickReturnerSlot, slot) = static_cast<Byte>(p);
      if (player.IsPuntReturner == 1) ts.PuntReturners[slot] = p;
      if (player.IsPunter == 1) ts.Punters[slot] = p;
      if (player.IsFieldGoalKicker == 1) ts.FieldGoalKickers[slot] = p;
      if (player.IsKickoffKicker == 1) ts.KickoffKickers[slot] = p;
    }
    ts.SeasonGames[slot] = SetupSeasonGames(ts.SlotTeams[slot].BaseYear);
    for (int p = 1; p <= kMaxPlayers; ++p) {
      StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, slot, p);
      // The real count must be read before the line below fills it in, or an estimate would pass
      // for a real count.
      const int games = SetupRealGames(ts.Players(slot, p).Durability, ts.SeasonGames[slot], real.Games);
      ts.RealGamesByPlayer(slot, p) = static_cast<Byte>(games);
      // Only an empty count is filled. A real count of 3 stays 3 in the line, while the player's
      // entry in RealGamesByPlayer is 6.
      if (real.Games == 0) real.Games = static_cast<Byte>(games);
    }
  }
  // Has to run before the next loop, which puts the host's line-ups over the tables; the other way
  // round the host's substitutions could be lost.
  for (int slot = 1; slot <= kSlots; ++slot) BuildLineups(state, slot);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The line-ups are the host's as they stand, which may hold places the players' own
    // records do not (a place the line-up filler took during the game).
    for (int k = 1; k <= kLineups; ++k)
      for (int place = 1; place <= kLineupPlaces; ++place) {
        // The index order differs: slot, place, platoon in the message, but platoon, place, slot
        // in the state.
        ts.OffenseLineups(k, place, slot) = r.OffenseLineups(slot, place, k);
        ts.DefenseLineups(k, place, slot) = r.DefenseLineups(slot, place, k);
      }
    // Taken from the tables just written, so that maps and line-ups agree.
    MapLineupPlaces(ts, slot);
    ts.SpecialTeamers(1, slot) = r.FirstSpecialTeamers[slot];
    ts.SpecialTeamers(2, slot) = r.SecondSpecialTeamers[slot];
    ts.LongSnappers[slot] = r.LongSnappers[slot];
    ts.Holders[slot] = r.Holders[slot];
    ts.FieldGoalKickers[slot] = r.FieldGoalKickers[slot];
    ts.Punters[slot] = r.Punters[slot];
    ts.PuntReturners[slot] = r.PuntReturners[slot];
    ts.KickoffKickers[slot] = r.KickoffKickers[slot];
    for (int k = 1; k <= 3; ++k) ts.KickReturners(k, slot) = r.KickReturners(slot, k);
    // Last for the slot, since the ratings are sums over the line-ups copied above.
    RateSetupPlatoons(state, slot);
  }

  // Months 8 to 13 become 1 to 6, so 8 gives 1 and 13 gives 6. Any other month leaves the weather
  // month as it was.
  if (r.Month >= 8 && r.Month <= 13) state.weather.WeatherMonth = r.Month - 7;
  // The host's kind of game; nothing from a host that does not say.
  if (r.GameTypeLetter == static_cast<Byte>(GameKind::League) || r.GameTypeLetter == static_cast<Byte>(GameKind::Exhibition))
    w.GameType = static_cast<GameKind>(r.GameTypeLetter);
  state.weather.Temperature = r.Temperature;
  state.weather.WindText = TrimRight(r.WindText);
  state.weather.WeatherText = TrimRight(r.WeatherText);
  for (int slot = 1; slot <= kSlots; ++slot) SplitPlayerNames(ts, slot);
  w.GameStarted = true;
  w.InternetGameReady = true;
  // The client may not call yet; until this flag is set, MatchupMayOpen also keeps the match-up
  // window shut.
  state.flow.MyTurnToCall = false;
}

}  // namespace tolvane

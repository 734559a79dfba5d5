/*
 * Packs a whole game into the one fixed-length GAME-COMING message and unpacks it on the other
 * machine. BuildGameSetupMessage gathers the state of play in a GameSetupRecord, then writes it
 * and each slot's team, coach and player records at fixed offsets. ReadGameSetupMessage decodes
 * from the same offsets, refuses a message whose slots, quarter, clock or phase of play a game
 * cannot have, and repairs lesser values. Both walk a player's records in the same order, so a
 * change to one needs the same change in the other. Passwords and contact details are removed at
 * both ends.
 */
#include "core/network/game_setup_message.hpp"

#include <algorithm>

#include "core/data/file_names.hpp"
#include "core/data/play_phase.hpp"
#include "core/data/text.hpp"
#include "core/network/game_messages.hpp"

namespace tolvane {

namespace {

// A player's ten records start 100 bytes apart: the player record at 0, the game's stat line at
// 300, the depth ranks at 900.
constexpr std::size_t kChunk = 100;
// Counted from the start of the coach's record, not of the message; the blanks cover its bytes 973
// to 985.
constexpr std::size_t kPasswordAt = 973;      // CoachProgramRecord.Password, then PasswordSet
constexpr std::size_t kPasswordBytes = 13;
// Counted from the start of the team's record: bytes 316 to 415, inside the 420 from one slot's
// record to the next.
constexpr std::size_t kContactAt = 316;       // TeamRecord.ContactAddress .. ContactValid
constexpr std::size_t kContactBytes = 100;


// The record's whole length must lie inside `out` from `at` on; subspan takes that as given.
template <class R>
void Put(Bytes& out, std::size_t at, const R& record) {
  EncodeRecord(record, std::span<Byte>(out).subspan(at, RecordSize<R>));
}

// Rests on the length check that opens ReadGameSetupMessage: the fixed offsets are used only once
// the message has its full size.
template <class R>
R Get(std::span<const Byte> message, std::size_t at) {
  return DecodeRecord<R>(message.subspan(at, RecordSize<R>));
}

// What a peer names as a picture or sound is only ever a bare name inside its folder.
void KeepBareName(std::string& name) {
  // A name that fails the test is emptied, not cut down to its last part, so the record then names
  // no file at all.
  if (!name.empty() && !IsBareFileName(name)) name.clear();
}

// 0 stands for no player and passes unchanged; a number above kMaxPlayers becomes 0, so a peer's
// entry cannot point past the last player.
Byte PlayerOrNone(Byte player) { return player <= kMaxPlayers ? player : Byte{0}; }

}  // namespace

// `game` is not const because stray line-up entries and negative yards to goal are mended in the
// game itself, so the host goes on with the mended values too.
Bytes BuildGameSetupMessage(Game& game, bool twoPointRule) {
  SlotState& ts = game.teamSlots;
  Situation& s = game.situation;
  GameStats& stats = game.stats;

  // A stray line-up entry names no player on either machine.
  for (Byte& entry : ts.OffenseLineups.items)
    if (entry > 100) entry = 0;
  for (Byte& entry : ts.DefenseLineups.items)
    if (entry > 100) entry = 0;
  if (s.YardsToGoal < 0) s.YardsToGoal = 0;

  GameSetupRecord r;
  r.ClientSlot = ClampedByte(game.switches.ClientSlot);
  r.HostSlot = ClampedByte(game.switches.HostSlot);
  r.TwoPointRule = twoPointRule ? "YES" : "NO";
  r.ParkNumber = ClampedInteger(game.weather.ParkNumber);
  r.Quarter = ClampedByte(s.Quarter);
  r.QuarterClock = ClampedInteger(s.QuarterClock);
  r.Down = ClampedByte(s.Down);
  r.YardsToGo = ClampedByte(s.YardsToGo);
  r.PlayCallMode = std::string(PlayPhaseWord(s.PlayCallMode));
  // The block has room for 40 scoring lines; the count never claims more than it holds.
  const int lines = std::min({stats.ScoringLineCount, kSetupScoringLines, stats.ScoringSummaryLines.size()});
  // A game with 55 lines, in an array that holds them, sends the first 40 and a count of 40. A
  // count below 1 goes out as 0 and the loop copies nothing.
  r.ScoringLineCount = lines >= 1 ? ClampedByte(lines) : Byte{0};
  for (int i = 1; i <= lines; ++i) r.ScoringSummaryLines[i] = stats.ScoringSummaryLines[i];
  r.GameStarted = game.switches.GameStarted ? "Y" : "";
  r.OffenseSlot = ClampedByte(s.OffenseSlot);
  r.DefenseSlot = ClampedByte(s.DefenseSlot);
  r.OffenseLineupNumber = ClampedByte(s.OffenseLineupNumber);
  r.DefenseLineupNumber = ClampedByte(s.DefenseLineupNumber);
  r.YardsToGoal = ClampedByte(s.YardsToGoal);
  // Without an opening kicker or receiver above 0 the record keeps its own default for the field.
  if (game.flow.OpeningKickerSlot > 0) r.OpeningKickerSlot = ClampedByte(game.flow.OpeningKickerSlot);
  if (game.flow.OpeningReceiverSlot > 0) r.OpeningReceiverSlot = ClampedByte(game.flow.OpeningReceiverSlot);
  r.WindShort = game.weather.WindText.substr(0, 6);
  r.WeatherText = game.weather.WeatherText;
  r.SnowLevel = ClampedByte(game.weather.SnowLevel);
  r.RainLevel = ClampedByte(game.weather.RainLevel);
  // The record counts from 8: a WeatherMonth of 1 goes out as 8 and 6 as 13. Outside 1 to 6 the
  // record's default stays.
  if (game.weather.WeatherMonth >= 1 && game.weather.WeatherMonth <= 6)
    r.Month = static_cast<Byte>(game.weather.WeatherMonth + 7);
  r.Temperature = ClampedInteger(game.weather.Temperature);
  r.WindText = game.weather.WindText;
  // The letter is the enum's own value, so changing the values of GameKind changes the message.
  // Other kinds of game leave the field at its default.
  if (game.switches.GameType == GameKind::League || game.switches.GameType == GameKind::Exhibition)
    r.GameTypeLetter = static_cast<Byte>(game.switches.GameType);

  for (int slot = 1; slot <= kSlots; ++slot) {
    r.SlotTeamNumbers[slot] = ClampedByte(ts.SlotTeamNumbers[slot]);
    // The message has blocks for kMaxPlayers players a slot, so the count never claims more than
    // are sent.
    r.PlayerCounts[slot] = ClampedByte(std::min<int>(ts.PlayerCounts[slot], kMaxPlayers));
    r.ScoreBySlot[slot] = ClampedByte(s.ScoreBySlot[slot]);
    // The record has the quarter first and the slot second, the game the other way round.
    for (int q = 1; q <= kScorePeriods; ++q) r.ScoreByQuarter(q, slot) = ClampedByte(s.ScoreByQuarter(slot, q));
    for (int k = 1; k <= kLineups; ++k)
      for (int p = 1; p <= kLineupPlaces; ++p) {
        // The first and last indexes trade places: the game's (2, 5, 1), line-up 2, place 5, slot
        // 1, goes to the record's (1, 5, 2). Both are plain numbers, so a mix-up would still
        // compile.
        r.OffenseLineups(slot, p, k) = ts.OffenseLineups(k, p, slot);
        r.DefenseLineups(slot, p, k) = ts.DefenseLineups(k, p, slot);
      }
    r.FieldGoalKickers[slot] = ClampedByte(ts.FieldGoalKickers[slot]);
    r.KickoffKickers[slot] = ClampedByte(ts.KickoffKickers[slot]);
    r.Punters[slot] = ClampedByte(ts.Punters[slot]);
    r.PuntReturners[slot] = ClampedByte(ts.PuntReturners[slot]);
    for (int k = 1; k <= 3; ++k) r.KickReturners(slot, k) = ts.KickReturners(k, slot);
    r.KickReturns[slot] = ClampedByte(stats.KickReturnsBySlot[slot]);
    r.KickReturnYards[slot] = ClampedInteger(stats.KickReturnYardsBySlot[slot]);
    r.Safeties[slot] = ClampedByte(stats.SafetiesBySlot[slot]);
    r.RushAttempts[slot] = ClampedByte(stats.RushAttemptsBySlot[slot]);
    r.RushYards[slot] = ClampedInteger(stats.RushYardsBySlot[slot]);
    r.PassAttempts[slot] = ClampedByte(stats.PassAttemptsBySlot[slot]);
    r.PassCompletions[slot] = ClampedByte(stats.PassCompletionsBySlot[slot]);
    r.PassYards[slot] = ClampedInteger(stats.PassYardsBySlot[slot]);
    r.RushingTouchdowns[slot] = ClampedByte(stats.RushingTouchdownsBySlot[slot]);
    r.InterceptionsThrown[slot] = ClampedByte(stats.InterceptionsThrownBySlot[slot]);
    r.TimesSacked[slot] = ClampedByte(stats.TimesSackedBySlot[slot]);
    r.TouchdownPasses[slot] = ClampedByte(stats.TouchdownPassesBySlot[slot]);
    r.ExtraPointAttempts[slot] = ClampedByte(stats.ExtraPointAttemptsBySlot[slot]);
    r.ExtraPointsMade[slot] = ClampedByte(stats.ExtraPointsMadeBySlot[slot]);
    r.FieldGoalAttempts[slot] = ClampedByte(stats.FieldGoalAttemptsBySlot[slot]);
    r.FieldGoalsMade[slot] = ClampedByte(stats.FieldGoalsMadeBySlot[slot]);
    r.Punts[slot] = ClampedByte(stats.PuntsBySlot[slot]);
    r.PuntYards[slot] = ClampedInteger(stats.PuntYardsBySlot[slot]);
    r.PuntReturns[slot] = ClampedByte(stats.PuntReturnsBySlot[slot]);
    r.PuntReturnYards[slot] = ClampedInteger(stats.PuntReturnYardsBySlot[slot]);
    for (int p = 1; p <= kMaxPlayers; ++p) {
      // The indexes turn round here as well: player first in the record, slot first in the game.
      r.RushingUsagePenalties(p, slot) = ts.RushingUsagePenalties(slot, p);
      r.ReceivingUsagePenalties(p, slot) = ts.ReceivingUsagePenalties(slot, p);
      r.PassingUsagePenalties(p, slot) = ts.PassingUsagePenalties(slot, p);
    }
    // Trimmed before the cut, so blanks at the end do not matter. The same name also travels
    // inside the slot's TeamMiscs record.
    r.LogoFiles[slot] = TrimRight(ts.TeamMiscs[slot].LogoFile).substr(0, 25);
    r.FirstSpecialTeamers[slot] = ClampedByte(ts.SpecialTeamers(1, slot));
    r.SecondSpecialTeamers[slot] = ClampedByte(ts.SpecialTeamers(2, slot));
    r.LongSnappers[slot] = ClampedByte(ts.LongSnappers[slot]);
    r.Holders[slot] = ClampedByte(ts.Holders[slot]);
  }

  // Starts as zero bytes, not the blanks MakeMessage uses; whatever no record below covers stays
  // zero.
  Bytes out(kGameSetupLength, 0);
  const Bytes header = MessageHeader(MessageKind::GameComing);
  std::copy(header.begin(), header.end(), out.begin());
  Put(out, kGameBlockAt, r);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Slots count from 1 but offsets from 0: slot 1's records stand at the base offsets and slot
    // 2's one stride further on.
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    Put(out, kTeamMiscAt + 1000 * i, ts.TeamMiscs[slot]);

    // The other machine needs no password: the program's own, its flag and its hash stay here.
    CoachProgramRecord coach = ts.CoachPrograms[slot];
    // `coach` is a copy, so the host's own program keeps its password.
    coach.Password.clear();
    coach.PasswordSet = 0;
    coach.PasswordHash = {};
    const std::size_t coachAt = kCoachProgramAt + kCoachProgramChunk * i;
    Put(out, coachAt, coach);
    // Must follow the Put, which writes the whole record and would otherwise lay its own bytes
    // over the blanks.
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(coachAt + kPasswordAt), kPasswordBytes, Byte{' '});

    // Nor the coach's address, telephone and e-mail.
    TeamRecord team = ts.SlotTeams[slot];
    const std::size_t teamAt = kTeamRecordAt + 420 * i;
    Put(out, teamAt, team);
    // `team` still holds the contact details when it is encoded; only this fill, made after the
    // Put, takes them out of the message.
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(teamAt + kContactAt), kContactBytes, Byte{' '});

    // Goes through every place up to kMaxPlayers, not just PlayerCounts, so the layout is the same
    // for a short roster.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      std::size_t at = PlayerBlockOffset(slot, p);
      Put(out, at, ts.Players(slot, p));
      // `at` moves on before each write, so the lines must keep their order: taking one out shifts
      // all the records after it by 100 bytes.
      Put(out, at += kChunk, ts.PlayerStats(StatKind::RealLife, slot, p));
      Put(out, at += kChunk, ts.PlayerStats(StatKind::Season, slot, p));
      Put(out, at += kChunk, ts.PlayerStats(StatKind::Game, slot, p));
      Put(out, at += kChunk, ts.PassSplits(StatKind::Season, slot, p));
      Put(out, at += kChunk, ts.PassSplits(StatKind::Game, slot, p));
      Put(out, at += kChunk, ts.RushReceiveSplits(StatKind::Season, slot, p));
      Put(out, at += kChunk, ts.RushReceiveSplits(StatKind::Game, slot, p));
      Put(out, at += kChunk, ts.PlayerExtras(slot, p));
      Put(out, at += kChunk, ts.DepthRanks(slot, p));
    }
  }
  return out;
}

// Returns null with `error` set when the message is refused; on success `error` is left as it was.
// Values with a harmless substitute are mended instead of refused.
std::unique_ptr<GameSetupMessage> ReadGameSetupMessage(std::span<const Byte> message, std::string& error) {
  if (message.size() != kGameSetupLength || KindOfHeader(message) != MessageKind::GameComing) {
    error = "The game set-up message has the wrong length or kind.";
    return nullptr;
  }
  auto m = std::make_unique<GameSetupMessage>();
  // A reference into the result, so the repairs below are what the caller gets.
  GameSetupRecord& r = m->game;
  r = Get<GameSetupRecord>(message, kGameBlockAt);

  const auto isSlot = [](int v) { return v == 1 || v == 2; };
  // Each pair must be slots 1 and 2 in either order: host 1 with client 2 passes, 1 with 1 or 0
  // with 2 does not.
  if (!isSlot(r.ClientSlot) || !isSlot(r.HostSlot) || r.ClientSlot == r.HostSlot || !isSlot(r.OffenseSlot) ||
      !isSlot(r.DefenseSlot) || r.OffenseSlot == r.DefenseSlot) {
    error = "The game set-up message names team slots a game does not have.";
    return nullptr;
  }
  // Both ends of the clock's range count: 0 and 900 pass, 901 is refused.
  if (r.Quarter < 1 || r.Quarter > kScorePeriods || r.QuarterClock < 0 || r.QuarterClock > 900) {
    error = "The game set-up message holds a quarter or clock a game does not have.";
    return nullptr;
  }
  // Only tested here; the record keeps the phase as text, untrimmed, and whoever uses it parses it
  // again.
  if (!ParsePlayPhase(Trim(r.PlayCallMode))) {
    error = "The game set-up message names a phase of play this program does not know.";
    return nullptr;
  }
  // A line-up number outside 1 to kLineups falls back to the first line-up, and below a down
  // outside 1 to 4 becomes the first.
  if (r.OffenseLineupNumber < 1 || r.OffenseLineupNumber > kLineups) r.OffenseLineupNumber = 1;
  if (r.DefenseLineupNumber < 1 || r.DefenseLineupNumber > kLineups) r.DefenseLineupNumber = 1;
  if (r.Down < 1 || r.Down > 4) r.Down = 1;
  if (r.YardsToGoal > 100) r.YardsToGoal = 100;
  if (r.ScoringLineCount > kSetupScoringLines) r.ScoringLineCount = kSetupScoringLines;
  for (int i = r.ScoringLineCount + 1; i <= kSetupScoringLines; ++i) r.ScoringSummaryLines[i].clear();
  for (Byte& entry : r.OffenseLineups.items) entry = PlayerOrNone(entry);
  for (Byte& entry : r.DefenseLineups.items) entry = PlayerOrNone(entry);
  for (Byte& entry : r.KickReturners.items) entry = PlayerOrNone(entry);
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (r.PlayerCounts[slot] > kMaxPlayers) r.PlayerCounts[slot] = kMaxPlayers;
    // These fields hold one player a slot, so one loop covers them; KickReturners has three a slot
    // and is mended above.
    for (Arr<Byte, 1, 2>* jobs : {&r.FieldGoalKickers, &r.KickoffKickers, &r.Punters, &r.PuntReturners,
                                  &r.FirstSpecialTeamers, &r.SecondSpecialTeamers, &r.LongSnappers, &r.Holders})
      (*jobs)[slot] = PlayerOrNone((*jobs)[slot]);
    KeepBareName(r.LogoFiles[slot]);
  }

  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    TeamMiscRecord& misc = m->teamMiscs[slot];
    misc = Get<TeamMiscRecord>(message, kTeamMiscAt + 1000 * i);
    KeepBareName(misc.LogoFile);
    KeepBareName(misc.FightSongFile);
    KeepBareName(misc.VerticalEndZoneFile);
    for (std::string& name : misc.EndZoneFiles.items) KeepBareName(name);
    for (std::string& name : misc.FieldFiles.items) KeepBareName(name);

    CoachProgramRecord& coach = m->coachPrograms[slot];
    coach = Get<CoachProgramRecord>(message, kCoachProgramAt + kCoachProgramChunk * i);
    // Cleared whatever the bytes say. The sender's blanks also lie over PasswordSet and need not
    // decode as 0, so the flag is set outright.
    coach.Password.clear();
    coach.PasswordSet = 0;
    coach.PasswordHash = {};

    TeamRecord& team = m->teams[slot];
    team = Get<TeamRecord>(message, kTeamRecordAt + 420 * i);
    // As with the password, nothing the peer put here is kept, and ContactValid is set to 0
    // because the blanks sent over it need not read as 0.
    team.ContactAddress.clear();
    team.ContactCity.clear();
    team.ContactState.clear();
    team.ContactZip.clear();
    team.ContactPhone.clear();
    team.ContactEmail.clear();
    team.ContactValid = 0;

    for (int p = 1; p <= kMaxPlayers; ++p) {
      SetupPlayerBlock& b = m->players(slot, p);
      std::size_t at = PlayerBlockOffset(slot, p);
      b.Player = Get<PlayerRecord>(message, at);
      // The same steps as in BuildGameSetupMessage. The three stat lines share one type, so
      // swapping two of them would compile and decode without an error, yet give a player the
      // wrong figures.
      b.RealLine = Get<StatLineRecord>(message, at += kChunk);
      b.SeasonLine = Get<StatLineRecord>(message, at += kChunk);
      b.GameLine = Get<StatLineRecord>(message, at += kChunk);
      b.SeasonPassSplits = Get<PassSplitsRecord>(message, at += kChunk);
      b.GamePassSplits = Get<PassSplitsRecord>(message, at += kChunk);
      b.SeasonRushReceiveSplits = Get<RushReceiveSplitsRecord>(message, at += kChunk);
      b.GameRushReceiveSplits = Get<RushReceiveSplitsRecord>(message, at += kChunk);
      b.Extra = Get<PlayerExtraRecord>(message, at += kChunk);
      b.DepthRanks = Get<DepthRankRecord>(message, at += kChunk);
    }
  }
  return m;
}

}  // namespace tolvane

/*
 * Builds the whole program state of one finished game in memory. The constructor runs its seven
 * steps once, none overwriting what another has set, and the result is reached through `s`. The
 * figures hang together: many team counters are sums of player lines, the scoring lines lead up to
 * the final score, and the names in the texts belong to players with matching lines. A change to
 * one figure therefore often has to be carried into others. Slots, players, quarters and splits
 * count from 1, and slot 1 is the visitor.
 */
#pragma once
// A finished league game, filled in as the game would have left it: both teams in their
// slots with their players' game lines and splits, the team counters, the line score,
// the scoring summary, the play log, the weather and the injuries. Riverton (slot 1,
// visitor) beat Lakeport 27-17 in regulation.

#include <memory>
#include <string>

#include "core/data/state.hpp"
#include "core/results/play_log.hpp"

namespace tolvane::test {

// The fixture does not write this date into the state; a test that needs it has to pass it on
// itself.
inline constexpr const char* kBoxDate = "03-09-2005";

struct BoxFixture {
  // Must stay ahead of `s`, which is bound to the object it owns; members are initialised in the
  // order they are declared.
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;

  BoxFixture() {
    Teams();
    VisitorLines();
    HomeLines();
    Counters();
    ScoringAndLineScore();
    Log();
    GameSituation();
  }

  // Returns a reference into the state, so writing through it changes the player's line for this
  // game and no other kind of statistics.
  StatLineRecord& Line(int slot, int p) { return s.teamSlots.PlayerStats(StatKind::Game, slot, p); }

  void Player(int slot, int p, const char* shortName, int teamNumber) {
    PlayerRecord& r = s.teamSlots.Players(slot, p);
    r.ShortName = shortName;
    r.TeamNumber = static_cast<Byte>(teamNumber);
  }

  // Splits that follow from the player's index, so a round trip shows every element.
  void Splits(int slot, int p) {
    // Both records are those of the game itself, like the line that Line returns for the same
    // player.
    PassSplitsRecord& pass = s.teamSlots.PassSplits(StatKind::Game, slot, p);
    RushReceiveSplitsRecord& run = s.teamSlots.RushReceiveSplits(StatKind::Game, slot, p);
    for (int j = 1; j <= 8; ++j) {
      // For slot 1, player 1, split 1 this gives 12: 12 attempts, 6 completions, 12 * 7 - 40 = 44
      // yards and 12 * 2 - 30 = -6 rushing yards, so negative values occur too. The splits do not
      // add up to the player's line: his eight hold 12 + 13 + ... + 19 = 124 attempts, while the
      // line has 28.
      const int v = slot * 10 + p + j;
      pass.Attempts[j] = static_cast<Integer>(v);
      pass.Completions[j] = static_cast<Integer>(v / 2);
      pass.Yards[j] = static_cast<Integer>(v * 7 - 40);
      pass.Touchdowns[j] = static_cast<Byte>(j % 2);
      // Set for splits 3 and 6; the sacks on the next line fall on 4 and 8, so the two flags never
      // meet in one split.
      pass.Interceptions[j] = static_cast<Byte>(j % 3 == 0);
      pass.Sacks[j] = static_cast<Byte>(j % 4 == 0);
      run.Targets[j] = static_cast<Byte>(v % 7);
      run.Receptions[j] = static_cast<Byte>(v % 5);
      run.ReceivingYards[j] = static_cast<Integer>(v * 3);
      run.ReceivingTouchdowns[j] = static_cast<Byte>(j == 3);
      run.RushAttempts[j] = static_cast<Byte>(v % 9);
      run.RushYards[j] = static_cast<Integer>(v * 2 - 30);
      run.RushTouchdowns[j] = static_cast<Byte>(j == 1);
      run.RushGains[j] = static_cast<Byte>(v % 6);
    }
  }

  void Teams() {
    SlotState& t = s.teamSlots;
    TeamRecord& v = t.SlotTeams[1];
    v.City = "Riverton";
    v.Nickname = "Rams";
    v.Abbreviation = "RIV";
    v.BaseYear = 1985;
    v.Wins = 5;
    v.Losses = 3;
    v.Ties = 1;
    TeamRecord& h = t.SlotTeams[2];
    h.City = "Lakeport";
    h.Nickname = "Lancers";
    h.Abbreviation = "LAK";
    h.BaseYear = 1985;
    h.Wins = 6;
    h.Losses = 3;
    // The same numbers, 7 and 12, are given to the players below as their TeamNumber; the two
    // places have to agree.
    t.SlotTeamNumbers[1] = 7;
    t.SlotTeamNumbers[2] = 12;
    // Must match the lengths of the name lists below. The visitors' 14 includes the released
    // player.
    t.PlayerCounts[1] = 14;
    t.PlayerCounts[2] = 12;
    t.SeasonGames[1] = 16;
    t.SeasonGames[2] = 16;
    const char* visitors[] = {"Ames", "Baxter", "Coleman", "Dawson", "Ellison", "Fuller", "Grant",
                              "Hughes", "Ingram", "Jackson", "Kirby", "Lowe", "Mercer", "Nolan"};
    // Names are stored from 0 and players from 1, hence p - 1. Player 14 gets team number 255
    // instead of 7, which marks him as no longer on the team although his line is still there.
    for (int p = 1; p <= 14; ++p) Player(1, p, visitors[p - 1], p == 14 ? 255 : 7);
    const char* home[] = {"Oakes", "Pryor", "Quinn", "Reyes", "Sutton", "Tate",
                          "Upton", "Vance", "Walsh", "Xavier", "Young", "Zeller"};
    for (int p = 1; p <= 12; ++p) Player(2, p, home[p - 1], 12);
  }

  void VisitorLines() {
    StatLineRecord* l = &Line(1, 1);  // quarterback
    l->PassAttempts = 28; l->PassCompletions = 17; l->PassYards = 231; l->PassTouchdowns = 2;
    l->InterceptionsThrown = 1; l->PassLong = 44; l->TimesSacked = 2; l->Passes25Plus = 3; l->BadPasses = 4;
    l->RushAttempts = 3; l->RushYards = 12; l->RushLong = 7; l->RushFirstDowns = 1; l->Fumbles = 1;
    l = &Line(1, 2);  // running back
    l->RushAttempts = 18; l->RushYards = 87; l->RushLong = 23; l->RushTouchdowns = 1; l->Rushes10Plus = 3;
    l->RushFirstDowns = 5; l->Targets = 3; l->Receptions = 2; l->ReceivingYards = 15; l->ReceivingLong = 9;
    l = &Line(1, 3);
    l->RushAttempts = 6; l->RushYards = 19; l->RushLong = 8; l->RushFirstDowns = 1;
    l->KickReturns = 3; l->KickReturnYards = 64; l->KickReturnLong = 27;
    l = &Line(1, 4);  // receivers
    l->Targets = 9; l->Receptions = 6; l->ReceivingYards = 98; l->ReceivingLong = 44; l->ReceivingTouchdowns = 1;
    l->Receptions25Plus = 2; l->ReceivingFirstDowns = 5; l->Drops = 1;
    l->PuntReturns = 2; l->PuntReturnYards = 18; l->FairCatches = 1; l->PuntReturnLong = 12;
    l = &Line(1, 5);
    l->Targets = 7; l->Receptions = 5; l->ReceivingYards = 71; l->ReceivingLong = 26; l->Receptions25Plus = 1;
    l->ReceivingFirstDowns = 3; l->ReceivingTouchdowns = 1;
    l = &Line(1, 6);
    l->Targets = 5; l->Receptions = 4; l->ReceivingYards = 47; l->ReceivingLong = 18; l->ReceivingFirstDowns = 2;
    l = &Line(1, 7);  // kicker
    l->ExtraPointAttempts = 3; l->ExtraPointsMade = 3; l->FieldGoalAttempts = 3; l->FieldGoalsMade = 2;
    l->FieldGoalLong = 47; l->FieldGoalAttempts40Plus = 2; l->FieldGoalsMade40Plus = 1;
    l = &Line(1, 8);  // punter
    l->Punts = 4; l->PuntYards = 171; l->PuntLong = 52; l->PuntTouchbacks = 1; l->PuntsInside20 = 1;
    l->PuntReturnsAllowed = 2; l->PuntReturnYardsAllowed = 15;
    l = &Line(1, 9);  // defence
    // With the sack of player 13 this makes 3 sacks for 14 + 7 = 21 yards, the times sacked and
    // yards lost that Counters gives the home team.
    l->Tackles = 5; l->Sacks = 2; l->Hurries = 3; l->Stuffs = 1; l->SackYards = 14;
    l = &Line(1, 10);
    l->Tackles = 11; l->Stuffs = 2; l->ForcedFumbles = 1; l->FumblesRecovered = 1; l->Deflections = 1;
    l = &Line(1, 11);
    l->Tackles = 4; l->Deflections = 2; l->Interceptions = 1; l->InterceptionYards = 23; l->InterceptionLong = 23;
    l = &Line(1, 12);
    l->Tackles = 6; l->Interceptions = 1; l->Hurries = 1;
    l = &Line(1, 13);
    l->Sacks = 1; l->SackYards = 7;
    l = &Line(1, 14);  // released during the week: his line counts for nobody
    // These 4 attempts and 40 yards are left out of the team's 27 and 118, so a total that wrongly
    // took him in would read 31 and 158.
    l->Tackles = 9; l->RushAttempts = 4; l->RushYards = 40;
    // Players 1 to 6 are the ones who pass, run or catch in the lines above; the other players get
    // no splits.
    for (int p : {1, 2, 3, 4, 5, 6}) Splits(1, p);
  }

  void HomeLines() {
    // A passer with four attempts and no completion, which gives a zero passing total. His -3
    // rushing yards count in the team's sum: -3 + 104 + 33 = 134.
    StatLineRecord* l = &Line(2, 1);
    l->PassAttempts = 4; l->InterceptionsThrown = 2; l->TimesSacked = 3; l->BadPasses = 1;
    l->RushAttempts = 2; l->RushYards = -3; l->RushLong = 1;
    l = &Line(2, 2);
    l->RushAttempts = 21; l->RushYards = 104; l->RushLong = 31; l->RushTouchdowns = 1; l->Rushes10Plus = 4;
    l->RushFirstDowns = 6; l->Fumbles = 1; l->KickReturns = 4; l->KickReturnYards = 88; l->KickReturnLong = 34;
    l = &Line(2, 3);
    l->RushAttempts = 9; l->RushYards = 33; l->RushLong = 9; l->RushFirstDowns = 2; l->RushTouchdowns = 1;
    l = &Line(2, 4);  // thrown at, never caught
    l->Targets = 3; l->PuntReturns = 3; l->PuntReturnYards = 22; l->PuntReturnLong = 14;
    l = &Line(2, 5);
    l->ExtraPointAttempts = 2; l->ExtraPointsMade = 2; l->FieldGoalAttempts = 1; l->FieldGoalsMade = 1;
    l->FieldGoalLong = 33;
    l = &Line(2, 6);
    l->Punts = 6; l->PuntYards = 240; l->PuntLong = 55; l->PuntsInside20 = 2; l->PuntReturnsAllowed = 2;
    l->PuntReturnYardsAllowed = 18;
    l = &Line(2, 7);
    l->Tackles = 4; l->Sacks = 1; l->Hurries = 2;
    l = &Line(2, 8);
    l->Tackles = 9; l->Stuffs = 1; l->FumblesRecovered = 1;
    l = &Line(2, 9);
    l->Tackles = 7; l->Deflections = 1; l->ForcedFumbles = 1;
    l = &Line(2, 10);
    l->Tackles = 3; l->Interceptions = 1; l->InterceptionYards = 12; l->InterceptionLong = 12; l->Deflections = 2;
    l = &Line(2, 11);
    l->Tackles = 5;
    l = &Line(2, 12);
    l->Tackles = 2; l->Hurries = 1;
    // Player 4 was only thrown at, but he gets splits as well, together with the passer and the
    // two runners.
    for (int p : {1, 2, 3, 4}) Splits(2, p);
  }

  void Counters() {
    GameStats& g = s.stats;
    // Takes the visitor's value first and the home team's second, and stores them under slots 1
    // and 2. The rows that follow have to keep that order.
    auto set = [](PerSlot<int>& counter, int visitor, int home) {
      counter[1] = visitor;
      counter[2] = home;
    };
    set(g.RushAttemptsBySlot, 27, 32);
    set(g.RushYardsBySlot, 118, 134);
    set(g.RushingTouchdownsBySlot, 1, 2);
    set(g.PassAttemptsBySlot, 28, 4);
    set(g.PassCompletionsBySlot, 17, 0);
    set(g.PassYardsBySlot, 231, 0);
    set(g.TouchdownPassesBySlot, 2, 0);
    set(g.InterceptionsThrownBySlot, 1, 2);
    set(g.TimesSackedBySlot, 2, 3);
    set(g.SackYardsLostBySlot, 13, 21);
    set(g.FumblesBySlot, 1, 1);
    set(g.TurnoversBySlot, 1, 3);
    set(g.InterceptionReturnYardsBySlot, 23, 12);
    set(g.SafetiesBySlot, 0, 0);
    set(g.FirstDownsBySlot, 19, 14);
    set(g.ThirdDownAttemptsBySlot, 12, 13);
    set(g.ThirdDownConversionsBySlot, 5, 4);
    set(g.FourthDownAttemptsBySlot, 1, 2);
    set(g.FourthDownConversionsBySlot, 1, 0);
    set(g.PenaltiesBySlot, 5, 7);
    set(g.PenaltyYardsBySlot, 45, 60);
    set(g.PuntsBySlot, 4, 6);
    set(g.PuntYardsBySlot, 171, 240);
    set(g.PuntReturnsBySlot, 2, 3);
    set(g.PuntReturnYardsBySlot, 18, 22);
    set(g.KickReturnsBySlot, 3, 4);
    set(g.KickReturnYardsBySlot, 64, 88);
    set(g.ExtraPointAttemptsBySlot, 3, 2);
    set(g.ExtraPointsMadeBySlot, 3, 2);
    set(g.FieldGoalAttemptsBySlot, 3, 1);
    set(g.FieldGoalsMadeBySlot, 2, 1);

    SlotState& t = s.teamSlots;
    // The two times add up to 3600 seconds, the full 60 minutes of regulation, with fractions that
    // a reader of the state has to round or keep.
    t.TeamMiscs[1].PossessionSeconds[StatKind::Game] = 1795.6;
    t.TeamMiscs[2].PossessionSeconds[StatKind::Game] = 1804.4;
    t.TeamMiscs[2].ChallengesMade[StatKind::Game] = 1;
    t.TeamMiscs[1].RushFirstDowns[StatKind::Game] = 7;
    t.TeamMiscs[2].DefensiveFormationUse(3, StatKind::Game) = 11;
    // Player 9 is Ingram, whose two games out also stand in the injury list that GameSituation
    // sets. Player 11 of the home team is flagged as out but gets no number of games.
    t.OutOfGameFlags(1, 9) = 1;
    t.Players(1, 9).InjuryGames = 2;
    t.OutOfGameFlags(2, 11) = 1;
  }

  void ScoringAndLineScore() {
    tolvane::Situation& sit = s.situation;
    // The quarters add up to the final score: 7 + 10 + 3 + 7 = 27 and 0 + 7 + 7 + 3 = 17.
    const int visitor[] = {7, 10, 3, 7};
    const int home[] = {0, 7, 7, 3};
    for (int q = 1; q <= 4; ++q) {
      sit.ScoreByQuarter(1, q) = visitor[q - 1];
      sit.ScoreByQuarter(2, q) = home[q - 1];
    }
    sit.ScoreBySlot[1] = 27;
    sit.ScoreBySlot[2] = 17;
    const char* lines[] = {
        "1 RIV Dawson 44 yd pass from Ames (Grant kick)  6:12",
        "2 LAK Pryor 31 yd run (Sutton kick) 14:02",
        "2 RIV Baxter 2 yd run (Grant kick)  8:40",
        "2 RIV Grant 47 yd field goal  0:03",
        "3 LAK Quinn 4 yd run (Sutton kick)  9:55",
        "3 RIV Grant 29 yd field goal  1:10",
        "4 LAK Sutton 33 yd field goal 11:21",
        "4 RIV Ellison 26 yd pass from Ames (Grant kick)  3:47"};
    // The score after each line above, visitor first, so the two lists must stay equally long and
    // in step. The second quarter goes from 7-0 to 17-7, which matches the 10 and 7 in the line
    // score.
    const char* scores[] = {" 7-0", " 7-7", "14-7", "17-7", "17-14", "20-14", "20-17", "27-17"};
    GameStats& g = s.stats;
    for (int i = 0; i < 8; ++i) {
      std::string line = lines[i];
      // Pads the text to 74 characters, so that after one more blank every score starts in the
      // same column. A longer text would be cut here.
      line.resize(74, ' ');
      g.ScoringSummaryLines.push_back(line + " " + scores[i]);
    }
    // The count is kept apart from the list and has to equal the number of lines added.
    g.ScoringLineCount = 8;
  }

  void Row(const char* down, const char* spot, const char* clock, const char* result, const char* offForm,
           const char* offCall, const char* defForm, const char* defCall, const char* score = "") {
    GameStats& g = s.stats;
    // The count goes up first because rows are numbered from 1: the first call fills row 1, and
    // the count is always the number of the last row.
    ++g.PlayLogCount;
    PlayLogLine& row = PlayLogRow(g, g.PlayLogCount);
    // Clears the row, so a field not set below cannot keep an earlier value.
    row = PlayLogLine{};
    row.DownDistance = down;
    row.FieldPosition = spot;
    row.ClockText = clock;
    row.ResultText = result;
    row.OffensiveFormation = offForm;
    row.OffensiveCall = offCall;
    row.DefensiveFormation = defForm;
    row.DefensiveCall = defCall;
    row.ScoreText = score;
  }

  void Log() {
    // A quarter heading is a row with nothing but its result text. The log is a sample of 11 rows
    // and not the whole game, so only three of the eight scores appear in it.
    Row("", "", "", "1st Quarter", "", "", "", "");
    // The blanks inside these texts are part of the values: down and distance take four
    // characters, position and clock five.
    Row("  KO", "own35", "15:00", "Coleman 27 yd return", "--", "Kickdeep", "--", "Return");
    Row("1 10", "own27", "14:55", "Baxter 4 yds", "B1", "Dive", "B1  Z", "Basic");
    Row("2  6", "own31", "14:20", "Ames to Dawson 44yds/TD/F", "P1", "Hook&Lad lateral deep", "Ni dMo",
        "Prevent deep zone end", "7-0");
    Row("", "", "", "2nd Quarter", "", "", "", "");
    Row("3  2", " opp8", " 2:05", "Pryor 31 yds/TD", "R1", "Sweep", "R2 tZ", "Run", "7-7");
    Row("4  1", "   50", " 0:40", "Tate punt 44 yds", "--", "Pt-deep", "--", "Return");
    Row("", "", "", "3rd Quarter", "", "", "", "");
    Row("1 10", "own20", "15:00", "Oakes intercepted", "P2", "Long", "Di vZo", "Pass");
    Row("", "", "", "4th Quarter", "", "", "", "");
    Row("1 10", "opp26", " 3:47", "Ames to Ellison 26 yds/TD", "B2", "Medium", "B2  M", "Basic", "27-17");
  }

  void GameSituation() {
    tolvane::Situation& sit = s.situation;
    // One past the fourth quarter with no time left, together with GameOver below, is how this
    // state shows a game that ended in regulation.
    sit.Quarter = 5;
    sit.QuarterClock = 0;
    sit.Down = 1;
    sit.YardsToGo = 10;
    sit.YardsToGoal = 65;
    sit.PlayCallMode = PlayPhase::None;
    sit.OffenseSlot = 2;
    sit.DefenseSlot = 1;
    sit.CoachTypes[1] = CoachKind::Human;
    sit.CoachTypes[2] = CoachKind::Computer;
    // Fewer than the three that each team started with, and different for each slot, so mixed-up
    // slots would show.
    sit.TimeoutsLeft[1] = 1;
    sit.TimeoutsLeft[2] = 2;
    s.flow.StartingTimeouts[1] = 3;
    s.flow.StartingTimeouts[2] = 3;
    sit.ChallengesLeft[1] = 2;
    sit.ChallengesLeft[2] = 1;
    sit.OffenseLineupNumber = 2;
    sit.DefenseLineupNumber = 3;
    s.flow.TwoMinuteWarningsGiven[2] = true;
    s.flow.TwoMinuteWarningsGiven[4] = true;
    s.flow.CoinTossWinnerSlot = 2;
    // The kicker and receiver slots fit the play log, where the visitor's Coleman returns the
    // opening kickoff.
    s.flow.OpeningKickerSlot = 2;
    s.flow.OpeningReceiverSlot = 1;
    s.flow.GamePbpSpeed = 5;
    s.calls.PlayCall = OffenseCall::Kickoff;
    s.calls.DefenseCall = DefensivePlay::Basic;

    GameSwitches& sw = s.switches;
    sw.GameType = GameKind::League;
    sw.GameOver = true;
    sw.GameStarted = true;
    sw.ScheduleGame = true;
    // The two indexes differ on purpose by one, so a reader that confused them would get a wrong
    // value.
    s.switches.ScheduleIndex = 40;
    s.switches.ScheduleGameIndex = 41;

    GameWeather& w = s.weather;
    w.GamePark.StadiumName = "Riverfront Stadium";
    w.Temperature = 45;
    w.WindText = "10-20";
    // Lies within the range given as text on the line above; the two are set separately and have
    // to be kept in agreement.
    w.WindSpeed = 14;
    w.WeatherText = "Light Rain";
    w.FieldConditionFactor = -0.25;
    w.RainLevel = 1;

    // Player 10 of the visitors, who has 11 tackles, a forced fumble and a recovery in
    // VisitorLines.
    s.stats.PlayerOfGameName = "Jackson";
    s.stats.InjuryList = "Ingram (RIV) 2 games";
    s.stats.GameResult.Week = 9;
  }
};

}  // namespace tolvane::test

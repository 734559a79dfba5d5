#pragma once
// What a game accumulates play by play besides the players' own game lines: the play log,
// the scoring summary, the live-report text and the teams' game counters. Cleared when a
// game starts, stored in the box file and the halted-game autosaves.

#include <array>
#include <string>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/record.hpp"
#include "core/data/short_text.hpp"
#include "core/data/slots.hpp"
#include "core/data/kicking_update_record.hpp"

namespace tolvane {

// One row of the play log: nine fixed-width columns, 100 characters in all. In memory each
// column holds its text cut to the column's width, in a room of the column's width: a game
// writes some nine columns a play, and none of them goes through the allocator. The padded
// 100-character form is the one the box file and the printed play-by-play use
// (PlayLogRowText).
struct PlayLogLine {
  static constexpr std::size_t kDownDistanceWidth = 5;
  static constexpr std::size_t kFieldPositionWidth = 6;
  static constexpr std::size_t kClockTextWidth = 6;
  static constexpr std::size_t kResultTextWidth = 25;
  static constexpr std::size_t kOffensiveFormationWidth = 3;
  static constexpr std::size_t kOffensiveCallWidth = 21;
  static constexpr std::size_t kDefensiveFormationWidth = 7;
  static constexpr std::size_t kDefensiveCallWidth = 21;
  static constexpr std::size_t kScoreTextWidth = 6;

  ShortText<kDownDistanceWidth> DownDistance;              // "3  5", "1 10"; "  KO" on a kickoff
  ShortText<kFieldPositionWidth> FieldPosition;            // " opp8", "own20", "   50"
  ShortText<kClockTextWidth> ClockText;                    // " 7:05", "12:30"
  ShortText<kResultTextWidth> ResultText;                  // the play's result, or a heading such as "2nd Quarter"
  ShortText<kOffensiveFormationWidth> OffensiveFormation;  // "B1".."R2"; "--" on kicks
  ShortText<kOffensiveCallWidth> OffensiveCall;
  ShortText<kDefensiveFormationWidth> DefensiveFormation;  // platoon, depth, coverage and spread letters: "Ni dM"
  ShortText<kDefensiveCallWidth> DefensiveCall;
  ShortText<kScoreTextWidth> ScoreText;                    // "14-7", only on a scoring play's row
  bool operator==(const PlayLogLine&) const = default;
};

template <class R>
  requires std::same_as<R, PlayLogLine>
struct RecordLayout<R> {
  static constexpr const char* name = "PlayLogLine";
  static constexpr std::size_t size = 100;
  static constexpr auto fields = std::make_tuple(
      field("DownDistance", 0, R::kDownDistanceWidth, &R::DownDistance),
      field("FieldPosition", 5, R::kFieldPositionWidth, &R::FieldPosition),
      field("ClockText", 11, R::kClockTextWidth, &R::ClockText),
      field("ResultText", 17, R::kResultTextWidth, &R::ResultText),
      field("OffensiveFormation", 42, R::kOffensiveFormationWidth, &R::OffensiveFormation),
      field("OffensiveCall", 45, R::kOffensiveCallWidth, &R::OffensiveCall),
      field("DefensiveFormation", 66, R::kDefensiveFormationWidth, &R::DefensiveFormation),
      field("DefensiveCall", 73, R::kDefensiveCallWidth, &R::DefensiveCall),
      field("ScoreText", 94, R::kScoreTextWidth, &R::ScoreText));
};

// What the network host sends the client about the players on the field after a play.
struct StatsUpdatePlayers {
  int OffenseSlot = 0;
  int DefenseSlot = 0;
  int OffenseLineupNumber = 0;
  int DefenseLineupNumber = 0;
  Arr<int, 1, kLineupPlaces> OffensePlayers;  // player index per place of the line-up in use
  Arr<int, 1, kLineupPlaces> DefensePlayers;
  bool operator==(const StatsUpdatePlayers&) const = default;
};

struct GameStats {
  // The play log: rows 1..PlayLogCount are in use; the list grows as the game needs.
  List1<PlayLogLine> PlayLog;
  int PlayLogCount = 0;

  // One line per score: quarter, team, play text and clock, then the running score from
  // column 76 once the score is complete.
  List1<std::string> ScoringSummaryLines;
  int ScoringLineCount = 0;
  std::string LiveUpdateText;  // the text of the next live score report
  std::string ScoreClockText;  // the clock of the scoring play, minutes right-aligned

  // The teams' counters for this game, per slot. The play statistics keep the rushing,
  // passing, sack, fumble, turnover and interception-return counts; the downs, penalty
  // and clock routines and the special-teams plays keep the others.
  PerSlot<int> RushAttemptsBySlot;
  PerSlot<int> RushYardsBySlot;
  PerSlot<int> RushingTouchdownsBySlot;
  PerSlot<int> PassAttemptsBySlot;
  PerSlot<int> PassCompletionsBySlot;
  PerSlot<int> PassYardsBySlot;
  PerSlot<int> TouchdownPassesBySlot;
  PerSlot<int> InterceptionsThrownBySlot;
  PerSlot<int> TimesSackedBySlot;
  PerSlot<int> SackYardsLostBySlot;
  PerSlot<int> FumblesBySlot;
  PerSlot<int> TurnoversBySlot;
  PerSlot<int> InterceptionReturnYardsBySlot;
  PerSlot<int> SafetiesBySlot;
  PerSlot<int> FirstDownsBySlot;
  PerSlot<int> ThirdDownAttemptsBySlot;
  PerSlot<int> ThirdDownConversionsBySlot;
  PerSlot<int> FourthDownAttemptsBySlot;
  PerSlot<int> FourthDownConversionsBySlot;
  PerSlot<int> PenaltiesBySlot;
  PerSlot<int> PenaltyYardsBySlot;
  PerSlot<int> NetOffenseBySlot;
  PerSlot<int> PuntsBySlot;
  PerSlot<int> PuntYardsBySlot;
  PerSlot<int> PuntReturnsBySlot;
  PerSlot<int> PuntReturnYardsBySlot;
  PerSlot<int> KickReturnsBySlot;
  PerSlot<int> KickReturnYardsBySlot;
  PerSlot<int> ExtraPointAttemptsBySlot;
  PerSlot<int> ExtraPointsMadeBySlot;
  PerSlot<int> FieldGoalAttemptsBySlot;
  PerSlot<int> FieldGoalsMadeBySlot;

  StatsUpdatePlayers StatsUpdateMessage;  // filled on the network host before it is sent
  SpecialUpdateMessage SpecialUpdate;     // the host's update after a kickoff or punt

  std::string PlayerOfGameName;  // short name, or a single blank when nobody qualified
  std::string InjuryList;        // the game's injuries as one text
  GameScoreRecord GameResult;    // the game-score record in hand

  // Totals the team statistic lists rebuild from the players' lines of one statistics
  // kind (for the game, kind 3, next to the running counters above).
  PerSlot<int> RushingFirstDownsBySlot;
  PerSlot<int> Runs10PlusBySlot;
  PerSlot<int> LongestRunBySlot;
  PerSlot<int> ReceptionsBySlot;
  PerSlot<int> ReceivingYardsBySlot;
  PerSlot<int> ReceivingTouchdownsBySlot;
  PerSlot<int> ReceivingFirstDownsBySlot;
  PerSlot<int> Receptions25PlusBySlot;
  PerSlot<int> DroppedPassesBySlot;
  PerSlot<int> LongestReceptionBySlot;
  PerSlot<int> LongestPassBySlot;
  PerSlot<int> Completions25PlusBySlot;
  PerSlot<int> BadPassesBySlot;
  PerSlot<int> LongestKickReturnBySlot;
  PerSlot<int> KickReturnTouchdownsBySlot;
  PerSlot<int> FairCatchesBySlot;
  PerSlot<int> LongestPuntReturnBySlot;
  PerSlot<int> PuntReturnTouchdownsBySlot;
  PerSlot<int> TacklesBySlot;
  PerSlot<int> SacksBySlot;
  PerSlot<int> PassDeflectionsBySlot;
  PerSlot<int> HurriesBySlot;
  PerSlot<int> StuffsBySlot;
  PerSlot<int> FumblesRecoveredBySlot;
  PerSlot<int> FumbleTouchdownsBySlot;
  PerSlot<int> InterceptionsBySlot;
  PerSlot<int> LongestInterceptionReturnBySlot;
  PerSlot<int> InterceptionTouchdownsBySlot;
  // Whom the booking has marked as having played, so that a play on a platoon already
  // marked marks nobody again: for each slot's offensive and defensive line-ups, the
  // line-ups as they stood when last marked and the platoons marked since they last
  // changed (bit n for platoon n). Made new with the game, as the game lines start at zero.
  struct MarkedPlatoons {
    std::array<Byte, kLineups * kLineupPlaces> lineups{};
    unsigned platoons = 0;
  };
  PerSlot<MarkedPlatoons> MarkedOffensePlatoons;
  PerSlot<MarkedPlatoons> MarkedDefensePlatoons;

  std::vector<std::string> FinishGameFailures;  // what the end of the last game could not save
  // The league game's number in SCORES, which its box file takes (BOX<n>.BOX); 0 for a game
  // that is no league game or whose results could not be saved.
  int FinishedGameNumber = 0;
  // The steps of this game that failed, each with the moment of the game it failed at; the
  // game went on without them.
  std::vector<std::string> StepFailures;
};

}  // namespace tolvane

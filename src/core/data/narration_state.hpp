#pragma once
// The play-by-play: the phrase table kept for the whole run (PhraseTable), and what the
// narration of one play writes and reads (NarrationState): its lines with their sounds,
// ball spots and in-air marks, the wordings drawn for the play, and the name texts and
// per-play marks the phrase builders share.

#include <string>

#include "core/data/arrays.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/record.hpp"

namespace tolvane {

inline constexpr int kPhrases = 200;      // stock phrases
inline constexpr int kWordings = 20;      // wordings of each phrase; wording 1 is built in
inline constexpr int kPhraseLength = 30;  // characters of a wording, blank-padded

// Lines of one play. The display shows 25 and the play driver resets entries 0..25 before
// every play; the builders and the driver's own remarks may run past that, so the lists
// hold more, and a line added beyond the last entry overwrites the last one.
inline constexpr int kPbpLineCapacity = 100;

// Sound codes of LineSoundCodes.
inline constexpr Byte kSoundNone = 0, kSoundTackle = 1, kSoundLongBlock = 2, kSoundBlock = 3, kSoundPass = 4,
                      kSoundKick = 5, kSoundCheer = 6, kSoundBigCheer = 7, kSoundWhistle = 8;
// LineBallSpots of a line without a spot, which also ends the list.
inline constexpr Integer kNoBallSpot = 999;
// Lines of each play the game film file holds.
inline constexpr int kFilmLinesPerPlay = 20;
// Lines of each play the film buffer of a game keeps for paging: the panel's 25 and the
// defence's summary, which a long play puts on line 26. The film file takes the first 20.
inline constexpr int kFilmLinesKept = 26;
// Labels of the play-by-play panel; later lines of a long play all go to the last one.
inline constexpr int kPbpLabels = 25;

// The phrase table of FBpbp: loaded at start-up, edited in place by the phrase editor.
struct PhraseTable {
  Arr<std::string, 1, kPhrases> DefaultPhrases;                 // 30 characters, blank-padded
  Arr2<std::string, 1, kWordings, 1, kPhrases> PhraseWordings;  // (wording, phrase), 30 characters
};

struct NarrationState {
  // The lines of the current play, 1-based; PbpLineCount is the last line written.
  int PbpLineCount = 0;
  // The highest line count since the lines were last cleared. A line is written only at
  // or below the count, so no line above this one holds text and the clearing before the
  // next play stops here; whatever sets the count back raises it first.
  int PbpLinesReached = 0;
  Arr<std::string, 0, kPbpLineCapacity> PlayTextLines;
  Arr<Byte, 0, kPbpLineCapacity> LineSoundCodes;
  Arr<Integer, 0, kPbpLineCapacity> LineBallSpots;       // yards to the goal attacked; 999 none
  Arr<Integer, 0, kPbpLineCapacity> LineBallInAirFlags;  // 1 while the ball is in the air

  // One wording of each phrase, drawn for the current play, right-trimmed.
  Arr<std::string, 1, kPhrases> PlayPhrases;

  // Name texts prepared before the builders run.
  std::string OffenseCoachName;
  std::string HolderName;
  std::string LongSnapperName;
  std::string PunterName;
  std::string FirstBackName;
  std::string PasserName;
  std::string KickerName;
  std::string QuarterbackName;
  // The ball carrier's position code: on a run his offence code (the quarterback's and the
  // back's place of the direct snap read as theirs), on a pass his class (QB, RB, WR or TE).
  positions::CodeSet CarrierCode = positions::kBlank;

  // For the play driver: the measurement wordings and the line of the offside remark.
  std::string MeasurementPhrase;
  std::string MeasurementResultPhrase;
  int OffsideLine = 0;
  // On while the game window pages through plays already shown; a new play is shown only
  // when it is off.
  bool PbpReplaying = false;
  // The stored play the panel shows (1..PlayCount): the newest after each new play, moved
  // by the paging buttons.
  int PbpShownPlay = 0;
  // True while the play-by-play display runs (its lines are being shown).
  bool PbpShowing = false;
  // True once the current play's lines are on the panel: a line the driver tells after that
  // (the penalty called, a review, the end of a quarter) goes below them at once.
  bool PlayLinesTold = false;

  // Where the play ends, as told.
  std::string EndSpotText;
  int EndSpotYardLine = 0;

  // Marks of a pass narration, reset at the start of every pass.
  std::string RouteWord;
  std::string CoverManName;
  std::string ThrowLine;
  int TargetCoverageLevel = 0;  // 0 not told, 1 open, 2 covered, 3 double, 4 triple covered
  bool NicePass = false;
  int AcrobaticCatch = 0;
  bool ReceiverNotNamed = false;
  int CoverageDescribed = 0;
  int BallBobbled = 0;
  int WrestledForBall = 0;
  int ReceiverHit = 0;
  int UncatchablePass = 0;
  bool PasserOnTheRun = false;

  // The game film: the lines of every play shown, by play number (1-based), and the lines
  // put below them (a penalty, a separator, the defence's summary).
  List1<Arr<std::string, 1, kFilmLinesKept>> GameFilmLines;

  // Line-up places drawn by the builders (the ladder lateral, the tipped ball, a dive's lineman).
  int LineupSlotIndex = 0;
  int InnerIndex = 0;
  bool operator==(const NarrationState&) const = default;
};

}  // namespace tolvane

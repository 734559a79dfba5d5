// The narration driver: the names the builders use, the scene before the snap, the
// builder of the play's kind, the result lines, and the try after a touchdown.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "core/data/position_codes.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/narrator.hpp"
#include "core/narration/phrases.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

using narration::Narrator;
using narration::Plain;

namespace {

// Line-up places count from 1. PrepareNames takes the man at place 6 as quarterback and picks run
// blockers from the places after him.
constexpr int kQuarterbackPlace = 6;

// Anything outside 1 to 3 reads "4th", so a quarter of 5 or 6 would too. ClockLine leaves the
// clock untold in those quarters, so that wording never reaches a line.
std::string Ordinal(int number) {
  switch (number) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return "4th";
  }
}

// The game clock as the scoreboard shows it: minutes, ":" and two-digit seconds ("4:12").
std::string ClockText(int seconds) {
  // Without the clamp a negative clock would give a negative quotient and remainder and print two
  // minus signs. 65 seconds gives 1 and 5, and the added "0" makes "1:05".
  if (seconds < 0) seconds = 0;
  const int s = seconds % 60;
  return Plain(seconds / 60) + ":" + (s < 10 ? "0" : "") + Plain(s);
}

// The number in the first two characters of the wind text ("10-20" 10, "5-15" 5, "Calm" 0).
int WindValue(const std::string& windText) {
  // Reading stops at the first character that is not a digit. "5-15" yields 5 because the dash
  // ends the loop, "Calm" ends it at once and keeps 0, and an empty text never enters it.
  int value = 0;
  for (std::size_t i = 0; i < 2 && i < windText.size(); ++i) {
    const char c = windText[i];
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The place 1..11 the player fills in the offence's line-up in use, 0 when none.
int OffensePlaceOf(const Narrator& r, int player) {
  // Player 0 means nobody. Without this return, an unfilled place holding 0 would match and be
  // reported as his place.
  if (player == 0) return 0;
  for (int place = 1; place <= kLineupPlaces; ++place)
    if (r.OffenseAt(place) == player) return place;
  return 0;
}

// Fills the names and flags that the later line builders read, so it has to run before any of
// them. It takes the two blocker draws on every play, passes and kicks included, so removing or
// skipping them shifts the random sequence for everything told afterwards.
void PrepareNames(Narrator& r) {
  NarrationState& n = r.n;
  const TeamRecord& team = r.t.SlotTeams[r.off];
  n.OffenseCoachName = TrimRight(team.CoachName);
  // A team without a coach name still needs a subject for lines such as "is firmly in control", so
  // the nickname stands in: "the <nickname> coach".
  if (Trim(n.OffenseCoachName).empty()) n.OffenseCoachName = "the " + TrimRight(team.Nickname) + " coach";
  n.HolderName = r.LastNameRaw(r.off, r.t.Holders[r.off]);
  n.LongSnapperName = Trim(r.LastNameRaw(r.off, r.t.LongSnappers[r.off]));
  n.PunterName = r.LastName(r.off, r.t.Punters[r.off]);
  n.FirstBackName = r.LastName(r.off, r.OffenseAt(1));
  const int carrier = r.calls.BallCarrier;
  r.play.ReverseManName = r.LastName(r.off, r.OffenseAt(4));
  // The man at place 4 is the default for the reverse. When he is carrying the ball himself, the
  // man at place 5 takes the name instead, so one player is not named in both roles.
  if (carrier != 0 && carrier == r.OffenseAt(4)) r.play.ReverseManName = r.ShortName(r.off, r.OffenseAt(5));
  // On a fake pass the punter throws, so his name replaces that of the passer in the calls.
  n.PasserName = r.Call() == OffenseCall::FakePass ? r.ShortName(r.off, r.t.Punters[r.off]) : r.LastName(r.off, r.calls.Passer);
  n.KickerName = r.LastName(r.off, r.t.FieldGoalKickers[r.off]);
  // Formation 5 is the one FormationLines calls the single wing. There the man at place 1 is named
  // wherever the lines speak of the quarterback.
  n.QuarterbackName = r.sit.SpecialFormation == 5 ? r.ShortName(r.off, r.OffenseAt(1))
                                                  : r.LastName(r.off, r.OffenseAt(kQuarterbackPlace));
  r.play.BallCarrierName = r.LastName(r.off, carrier);

  // The ball carrier's class.
  const positions::CodeSet position = r.OffenseCode(carrier);
  const int place = OffensePlaceOf(r, carrier);
  positions::CodeSet cls;
  // The order of these tests matters. Whoever carries from place 6 is "QB" whatever his listed
  // code, while a listed quarterback carrying from elsewhere becomes "RB". Mixed codes are settled
  // by place: an "RB-WR" at place 4 is a receiver but at place 1 a back, and a "TE-WR" is a tight
  // end only at place 5. With no carrier the place is 0, so the place tests fail.
  if (carrier != 0 && carrier == r.OffenseAt(kQuarterbackPlace))
    cls = positions::Codes({"QB"});
  else if (positions::In(position, positions::Codes({"RB", "QB", "QB-WR", "QB-RB"})))
    cls = positions::Codes({"RB"});
  else if (position == positions::Codes({"RB-WR"}))
    cls = place >= 3 && place <= 5 ? positions::Codes({"WR"}) : positions::Codes({"RB"});
  else if (position == positions::Codes({"TE"}))
    cls = positions::Codes({"TE"});
  else if (position == positions::Codes({"WR"}))
    cls = positions::Codes({"WR"});
  else if (position == positions::Codes({"TE-WR"}))
    cls = place == 5 ? positions::Codes({"TE"}) : positions::Codes({"WR"});
  else
    cls = place == 5 ? positions::Codes({"TE"}) : positions::Codes({"RB"});
  n.CarrierCode = cls;

  // The lineman the run goes behind.
  int blocker = static_cast<int>(r.Draw(5)) + 6;
  // A second draw bends the first choice of blocker. 5 or 7 moves it to the side of the run, place
  // 8 on the left and 10 on the right; 6 puts it at place 9; other values keep the first draw,
  // where 2 for instance means place 8.
  const long side = r.Draw(7);
  if (side == 5 || side == 7) {
    if (r.calls.RunSide == FieldSide::Left) blocker = 8;
    if (r.calls.RunSide == FieldSide::Right) blocker = 10;
  }
  if (side == 6) blocker = 9;
  // These calls go wide of the draws above: place 7 for a run to the left, place 11 for any other
  // side value. The test comes last so that it overrides them.
  if (IsOneOf(r.Call(), {OffenseCall::Trap, OffenseCall::OffTackle, OffenseCall::Pitch,
                         OffenseCall::Sweep})) blocker = r.calls.RunSide == FieldSide::Left ? 7 : 11;
  r.play.RunBlockerName = r.LastName(r.off, r.OffenseAt(blocker));

  r.play.PassDefenderName = TrimRight(r.play.PassDefenderName);

  // Both flags are cleared first because the loop only ever sets them; otherwise the previous
  // play's blitz would be told again by BlitzLines.
  r.play.SafetyBlitzing = false;
  r.play.CornerBlitzing = false;
  // The scan starts at place 4, the same range BlitzLines uses to collect names, so the flags and
  // the names describe the same defenders.
  for (int place = 4; place <= kLineupPlaces; ++place) {
    const int defender = r.DefenseAt(place);
    if (!r.Blitzing(defender)) continue;
    const positions::CodeSet pos = positions::CodeOfFieldAsWritten(r.Player(r.def, defender).DefensePosition);
    if (pos == positions::Codes({"S"})) r.play.SafetyBlitzing = true;
    if (pos == positions::Codes({"CB"})) r.play.CornerBlitzing = true;
  }
}

void DownAndDistance(Narrator& r) {
  const std::string d = Ordinal(r.sit.Down);
  std::string dd;
  // Zero yards to go is tested before the goal case, so a ball inches short of the line gets one
  // of the "inches" wordings even when the goal is equally near.
  if (r.sit.YardsToGo == 0) {
    const long k = r.Draw(10);
    dd = d + (k == 1 ? " and less than a foot" : k == 2 ? " and a foot" : " and inches");
  } else if (r.sit.YardsToGo == r.sit.YardsToGoal) {
    // When the first-down distance equals the distance to the goal there is no line to gain short
    // of it: 8 to go with 8 yards left reads "and goal", but 8 to go with 20 left reads "and 8".
    dd = d + " and goal";
  } else {
    dd = d + " and " + Plain(r.sit.YardsToGo);
  }
  const std::string y = Plain(narration::YardLineNumber(r.sit.YardsToGoal));
  const long k = r.Draw(10);
  // Draws 1 to 5 each select a rarer layout, some split over two lines; 5 leaves the yard line out
  // altogether. The remaining draws share the usual one-line form.
  if (k == 1) {
    r.AddLine(dd + " at the " + y);
  } else if (k == 2) {
    r.AddLine("from the " + y);
    r.AddLine(dd);
  } else if (k == 3) {
    r.AddLine(dd);
    r.AddLine("from the " + y);
  } else if (k == 4) {
    r.AddLine(dd);
    r.AddLine("at the " + y);
  } else if (k == 5) {
    r.AddLine(dd);
  } else {
    r.AddLine(dd + " from the " + y);
  }
}

// The clock line; returns whether it was told.
bool ClockLine(Narrator& r) {
  // The odds rise as the clock runs down, because the clock has to be below a random limit. With
  // 300 seconds left in the first quarter, a limit draw of 350 passes and one of 200 fails, and a
  // one-in-ten draw must succeed as well.
  const int q = r.sit.Quarter;
  const int clock = r.sit.QuarterClock;
  bool told = false;
  if (q == 1) {
    // Each condition is stored in its own variable so that both draws are taken. Joining them in
    // one && expression would skip the second draw whenever the first failed and change the random
    // sequence.
    const bool a = clock < r.Draw(500);
    const bool b = r.OneIn(10);
    told = a && b;
  } else if (q == 2) {
    const bool a = clock < r.Draw(600);
    const bool b = r.OneIn(8);
    const bool c = clock < r.Draw(240);
    const bool d = r.OneIn(7);
    told = (a && b) || (c && d);
  } else if (q == 3) {
    const bool a = clock < r.Draw(700);
    const bool b = r.OneIn(7);
    told = a && b;
  } else if (q == 4) {
    // The second and fourth quarters have an extra pair of draws with a lower time limit, which
    // makes the closing minutes more likely to be told. Either pair is enough.
    const bool a = clock < r.Draw(800);
    const bool b = r.OneIn(7);
    const bool c = clock < r.Draw(300);
    const bool d = r.OneIn(3);
    told = (a && b) || (c && d);
  }
  // The wording is drawn and the text built before the result is consulted, so these draws are
  // spent even when no clock line is added.
  const long k = r.Draw(10);
  std::string text = ClockText(clock) +
                     (k == 1   ? " to go in the "
                      : k <= 4 ? " left in the "
                               : " in the ") +
                     Ordinal(q);
  if (q == 4 && r.OneIn(2)) text = ClockText(clock) + " left in the game";
  if (told) r.AddLine(text);
  return told;
}

// Mostly follows the clock: if ClockLine spoke, the score usually comes too, and otherwise only
// the rare draws by quarter bring it in. The text is worked out in either case, so its draws do
// not depend on whether it will be told.
void ScoreLine(Narrator& r, bool clockTold) {
  const int q = r.sit.Quarter;
  // The draw stands on the left of && so that it is taken even when the clock was not told.
  // Swapping the operands would change how many draws a play uses.
  bool told = r.Draw(4) < 4 && clockTold;
  if (q == 2 && r.OneIn(15)) told = true;
  if (q == 3 && r.OneIn(10)) told = true;
  if ((q == 4 || q == 5 || q == 6) && r.OneIn(7)) told = true;
  const TeamRecord& team = r.t.SlotTeams[r.off];
  const std::string name = r.OneIn(3) ? TrimRight(team.Nickname) : TrimRight(team.City);
  const int m = r.sit.ScoreMargin;
  std::string text;
  // The margin is the offence's score minus the defence's, set by BuildPlayDescription before the
  // scene. At -7 the sign is turned, giving "down by 7"; positive margins are printed as they are.
  if (m < 0) {
    const long k = r.Draw(10);
    text = name + (k <= 2 ? " down by " : k <= 4 ? " down " : " trailing by ") + Plain(-m);
  } else if (m == 0) {
    text = "tie score";
    if (r.sit.ScoreBySlot[1] == 0 && r.sit.ScoreBySlot[2] == 0) {
      text = "no score";
      // The later the quarter, the more draws fall below it. In the third quarter a 1 or 2 gives
      // "still scoreless", while a 3 leaves "no score".
      if (r.Draw(5) < q) text = "still scoreless";
    }
  } else {
    const long k = r.Draw(10);
    text = name + (k <= 2 ? " ahead by " : k <= 4 ? " leads by " : k == 5 ? " up " : " by ") + Plain(m);
    // The coach's remark needs a lead of 18 or more and 150 to 200 seconds left in the fourth
    // quarter. It is added straight away, so it can appear without a score line, and it comes
    // before that line when both are told.
    const bool late = m > 17 && q == 4 && r.sit.QuarterClock >= 150 && r.sit.QuarterClock <= 200;
    if (r.OneIn(5) && late) {
      const long c = r.Draw(10);
      r.AddLine(r.n.OffenseCoachName + (c == 1   ? " can put this one in the 'W' column"
                                        : c == 2 ? " is feeling pretty good"
                                                 : " is firmly in control"));
    }
  }
  if (told) r.AddLine(text);
}

void FormationLines(Narrator& r) {
  int backs = 0;
  for (int place = 1; place <= 5; ++place) {
    const positions::CodeSet pos = r.OffenseCode(r.OffenseAt(place));
    if (positions::In(pos, positions::Codes({"RB", "HB"}))) ++backs;
  }
  // The count is kept in the flow state as well as used here. It covers places 1 to 5 only and
  // takes no account of where those backs line up.
  r.s.flow.RunningBackCount = backs;
  const int sf = r.sit.SpecialFormation;
  if (backs == 2 && sf == 1) r.AddLine(r.Draw(10) <= 2 ? "from the I" : "I formation");
  if (backs >= 1 && sf == 2) r.AddLine("empty backfield");
  if (r.s.flow.WideReceiverCount == 3 && sf == 3) r.AddLine("trips left");
  if (r.s.flow.WideReceiverCount == 3 && sf == 4) r.AddLine("trips right");
  if (sf == 5) r.AddLine("single wing formation");

  // Both arrays are read from index 1, one entry per back. Only a flag of exactly 1 produces a
  // line.
  for (int back = 1; back <= 2; ++back) {
    if (r.calls.RbWideFlags[back] != 1) continue;
    const long k = r.Draw(10);
    r.AddLine(r.ShortName(r.off, r.calls.RbWidePlayers[back]) + (k <= 3   ? " split outside"
                                                                 : k <= 5 ? " split out wide"
                                                                 : k == 6 ? " lines up outside"
                                                                          : " in the slot"));
  }
}

void OptionLines(Narrator& r) {
  const std::string& q = r.n.QuarterbackName;
  if (r.s.switches.HurryUpRequested) r.AddLine(r.OneIn(10) ? r.OffenseCity() + " in a hurry up" : r.Phrase(34));
  if (r.calls.ShotgunOption) {
    const long k = r.Draw(10);
    r.AddLine(k == 1   ? "shotgun"
              : k == 2 ? "shotgun formation"
              : k == 3 ? q + " from the shotgun"
              : k == 4 ? q + " in a shotgun formation"
                       : r.Phrase(36));
  }
  if (r.calls.MotionOption) r.AddLine(r.Phrase(37));
  // The quarterback's own audible is left out here because BuildPlayDescription tells it at the
  // very end, with the coach's displeasure.
  if (r.play.AudibleCalled && !r.play.QuarterbackAudible) r.AddLine(q + " " + r.Phrase(38));
}

void DefenseLines(Narrator& r) {
  const DefensivePlay call = r.calls.DefenseCall;
  if (call == DefensivePlay::Prevent) {
    if (r.Draw(10) >= 6) r.AddLine("prevent defense");
  } else if (call == DefensivePlay::GoalLine) {
    r.AddLine(r.Draw(10) <= 3 ? "stacked line" : "goal line defense");
    // A goal-line defence is called risky only well away from the goal. With 65 yards to go a draw
    // of 20 gives 60 and the remark is made; a draw of 28 gives 68 and it is not.
    if (r.Draw(30) + 40 < r.ToGoal()) {
      const long k = r.Draw(10);
      r.AddLine(k <= 3 ? "very risky defense" : k == 4 ? "gutsy defense here" : "pretty risky defense here!");
    }
  }
  if (r.calls.DefenseJumpedOffside) {
    const long k = r.Draw(10);
    r.AddLine(k <= 3   ? r.DefenseCity() + " jumped"
              : k == 4 ? r.DefenseCity() + " jumped offside"
              : k == 5 ? "the defense jumped"
                       : "someone jumped offside");
    // The line number is taken right after the jump is told and before the free-play line is
    // added, so that it refers to the jump and not to the line that follows.
    r.n.OffsideLine = r.Line();
    if (r.calls.PlayKind == 2) {
      const std::string& q = r.n.QuarterbackName;
      const long f = r.Draw(10);
      r.AddLine(f <= 2   ? "free play for " + r.OffenseCity()
                : f == 3 ? "a free play for " + q
                : f == 4 ? q + " will get a free play"
                         : "free play for " + q);
    }
  }
}

void BlitzLines(Narrator& r) {
  const int count = r.calls.BlitzerCount;
  if (count <= 0) return;
  std::vector<int> blitzers;
  // Names are gathered in line-up order, each place once. The list can therefore be shorter than
  // the blitzer count, which is why the branches below compare the two or go through the guarded
  // name lookup.
  for (int place = 4; place <= kLineupPlaces; ++place)
    if (r.Blitzing(r.DefenseAt(place))) blitzers.push_back(r.DefenseAt(place));
  auto name = [&](std::size_t i) { return i < blitzers.size() ? r.LastName(r.def, blitzers[i]) : std::string(); };
  // The count is of marks, and a blitzer may have been marked twice: fewer players blitz
  // than the count says. The line names those who do, with the draws the count's line
  // takes, so that no name is left empty.
  if (count >= 2 && count <= 4 && blitzers.size() < static_cast<std::size_t>(count)) {
    // This mirrors the wording draw of the two-man line further down, where 1 or 2 means
    // "blitzing". It is taken only for a count of 2, since the lines for 3 and 4 draw nothing.
    const bool onTheBlitz = count == 2 && r.Draw(3) > 2;
    std::string names;
    // The last name is joined with "and", the earlier ones with commas. A count of 4 with three
    // players found gives "A, B and C"; a single player gets no joiner.
    for (std::size_t i = 0; i < blitzers.size(); ++i)
      names += (i == 0 ? "" : i + 1 == blitzers.size() ? " and " : ", ") + name(i);
    if (!names.empty()) r.AddLine(names + (onTheBlitz ? " on the blitz" : " blitzing"));
  } else if (count == 1) {
    if (!blitzers.empty()) r.AddLine(r.ShortName(r.def, blitzers[0]) + " blitzing");
  } else if (count == 2) {
    r.AddLine(name(0) + " and " + name(1) + (r.Draw(3) <= 2 ? " blitzing" : " on the blitz"));
  } else if (count == 3) {
    r.AddLine(name(0) + ", " + name(1));
    r.AddLine("and " + name(2) + " blitzing");
  } else if (count == 4) {
    r.AddLine(name(0) + ", " + name(1) + ", " + name(2));
    r.AddLine("and " + name(3) + " blitzing!");
  } else {
    const std::string number = Plain(count);
    const long k = r.Draw(10);
    r.AddLine(k <= 3   ? "All out BLITZ!"
              : k == 4 ? "they're blitzing the farm!"
              : k == 5 ? number + " players on the blitz!"
              : k == 6 ? "they're blitzing " + number + "!"
                       : "they're blitzing " + number + " players!");
  }
  // Bigger blitzes skip these lines. The flags come from PrepareNames, and both lines are added if
  // a safety and a cornerback are coming.
  if (count <= 2) {
    if (r.play.SafetyBlitzing) r.AddLine("safety blitz!");
    if (r.play.CornerBlitzing) r.AddLine("corner blitz!");
  }

  // The pickup of the rush on a pass.
  if (r.calls.PlayKind != 2) return;
  // Only completions and incompletions can have the rush picked up. A completion passes on any
  // draw below 10, an incompletion only on one below 3; for other outcomes no pickup is told and
  // no draw is taken.
  bool pickup = false;
  if (r.Outcome() == Pass::Complete) pickup = r.Draw(10) < 10;
  else if (r.Outcome() == Pass::Incomplete) pickup = r.Draw(10) < 3;
  if (!pickup) return;
  std::string k = r.OffenseCity();
  if (r.Draw(3) < 3) {
    // Starting at -1 lets a back whose ratings add up to 0 still be chosen, and the strict
    // comparison keeps the earlier place on a tie. The ball carrier is passed over, as is anyone
    // whose code is not exactly "RB". If nobody qualifies, the offence's city stays as the
    // subject.
    int best = 0, bestBlock = -1;
    for (int place = 1; place <= 5; ++place) {
      const int player = r.OffenseAt(place);
      if (player == 0 || player == r.calls.BallCarrier || r.OffenseCode(player) != positions::Codes({"RB"})) continue;
      const PlayerRecord& p = r.Player(r.off, player);
      const int block = p.PassBlock + p.RunBlock;
      if (block > bestBlock) {
        best = player;
        bestBlock = block;
      }
    }
    if (best != 0) k = r.ShortName(r.off, best);
  }
  const long d = r.Draw(10);
  r.AddLine(d <= 2   ? "picked up by " + k
            : d <= 4 ? k + " picks him up"
            : d == 5 ? k + " got him"
            : d <= 7 ? "blocked by " + k
                     : k + " picks it up");
  // With more than one blitzer the singular line just added is overwritten by one about the whole
  // protection. The singular wording's draw has been spent by then.
  if (count > 1) {
    const std::string city = r.OffenseCity();
    const long e = r.Draw(10);
    r.ReplaceLine(e == 1   ? "they pick it up well"
                  : e <= 3 ? "well blocked"
                  : e <= 5 ? "well blocked by " + city
                  : e <= 7 ? city + " blocks it well"
                           : "they pick it up");
    if (count > 2) r.Append("!");
  }
}

void DriveLines(Narrator& r) {
  const NarrationState& n = r.n;
  if (r.OneIn(20)) r.AddLine(n.QuarterbackName + " " + r.Phrase(39));
  if (r.OneIn(3) && r.sit.DrivePlays == 0) AddConditionsComment(r.s, r.rules, r.settings, r.rng);

  // Both draws are stored before the test, so neither is skipped. A draw of 3 demands more than 8
  // plays, and the drive must also have covered at least 40 yards.
  const bool oneIn3 = r.OneIn(3);
  const bool longEnough = r.Draw(5) + 5 < r.sit.DrivePlays;
  if (oneIn3 && longEnough && r.sit.DriveYards >= 40) {
    const std::string p = Plain(r.sit.DrivePlays), y = Plain(r.sit.DriveYards);
    r.AddLine(r.Draw(10) <= 3 ? p + " play " + y + " yard drive"
                              : "current drive is " + p + " plays and " + y + " yards");
    const std::string time = ClockText(r.sit.DriveSeconds);
    r.AddLine(r.Draw(10) <= 3 ? "they've used " + time + " on the clock" : time + " off the clock");
  }

  if (r.calls.PlayKind < 3) {
    // A long drive is measured in seconds here: a draw of 100 requires more than 450 seconds, or
    // seven and a half minutes.
    const bool longDrive = r.Draw(200) + 350 < r.sit.DriveSeconds;
    if (r.OneIn(3) && longDrive) r.AddLine(r.Phrase(129));
  }
  // The odds are drawn for every play that reaches this point, while the lines are limited to runs
  // and passes that are not already a bad-snap call.
  const bool badSnap = r.OneIn(r.calls.BadSnapOdds);
  if ((r.calls.PlayKind == 1 || r.calls.PlayKind == 2) && r.Call() != OffenseCall::BadSnap && badSnap) {
    r.AddLine(r.Phrase(147));
    r.AddLine(r.Phrase(161));
  }
}

void SceneLines(Narrator& r) {
  // The scene is told for plays from scrimmage only. A fake kick is recognised by the original
  // call, because the call in force may by then be an ordinary run or pass.
  const bool sceneKind =
      !IsOneOf(r.sit.PlayCallMode, {PlayPhase::FieldGoal, PlayPhase::FieldGoalReturn, PlayPhase::Punt,
                                    PlayPhase::PuntReturn, PlayPhase::Kickoff, PlayPhase::KickReturn}) &&
      r.calls.PlayKind < 5 && r.Call() != OffenseCall::FumblePunt && !IsFakeKick(r.play.OriginalPlayCall);
  if (!sceneKind) return;
  // The two measurement phrases are stored before the short-narration return, so they are filled
  // in for short narration as well.
  r.n.MeasurementPhrase = r.Phrase(157);
  r.n.MeasurementResultPhrase = r.Phrase(160);
  if (r.ShortPbp()) return;

  DownAndDistance(r);
  // The argument is evaluated first, so the clock line is added before the score line and its
  // result decides how likely the score is.
  ScoreLine(r, ClockLine(r));
  // Told on fourth down with 2 to 5 yards to go, 11 to 49 yards from the goal and more than two
  // minutes left, provided the play ended in neither a punt nor a field goal try.
  if (r.play.PuntResult == Punt::None && r.play.FieldGoalResult == FieldGoal::None && r.sit.Down == 4 &&
      r.sit.YardsToGo >= 2 && r.sit.YardsToGo <= 5 && r.ToGoal() >= 11 && r.ToGoal() <= 49 &&
      r.sit.GameSecondsLeft > 120)
    r.AddLine(r.n.QuarterbackName + " is trying to draw them offside");
  FormationLines(r);
  OptionLines(r);
  DefenseLines(r);
  BlitzLines(r);
  DriveLines(r);
}

// A rare false alarm, made of text only: the flag it stores is the only play field it changes. The
// draw comes first on every call, then a real fumble, a touchdown or a ball out of bounds cancels
// it, since the lines would contradict those results.
void PhantomFumble(Narrator& r) {
  bool phantom = r.OneIn(2500);
  if (r.play.OutOfBounds || r.play.TouchdownFlag || r.play.FumbleResult != Fumble::None) phantom = false;
  r.play.PhantomFumble = phantom;
  if (!phantom) return;
  // The offset of 3 turns draws 1 to 8 into places 4 to 11, the range that is also searched for
  // blitzers.
  const int defender = r.DefenseAt(static_cast<int>(r.Draw(8)) + 3);
  r.AddLine("fumble!");
  r.AddLine("recovered by " + r.ShortName(r.def, defender) + "(" + TrimRight(r.t.SlotTeams[r.def].Abbreviation) + ")");
  const long k = r.Draw(10);
  r.AddLine(k == 1 ? "he'll score!" : k == 2 ? "return of 5" : "no return");
  r.AddLine("wait a minute");
  r.AddLine(r.Draw(10) <= 3 ? "the whistle blew!" : "the refs didn't see it!");
  r.AddLine("no fumble!");
}

// The ball spots of the lines before any line has one. Copied whole at the start of every
// play, which costs a few moves where a fill runs over every line.
constexpr auto kNoBallSpots = [] {
  Arr<Integer, 0, kPbpLineCapacity> spots;
  spots.items.fill(kNoBallSpot);
  return spots;
}();

// The outcome is read as a pass result only when the play kind is 2. BuildPlayDescription uses
// this both to blow the whistle and to leave out the lines about where the play ended.
bool IncompleteOrIntercepted(const Narrator& r) {
  return r.calls.PlayKind == 2 && (r.Outcome() == Pass::Incomplete || r.Outcome() == Pass::Intercepted);
}

}  // namespace

void StartPlayLines(NarrationState& narration) {
  // Only the lines up to the highest count can hold text; each keeps its buffer.
  const int last = narration::ClampLine(std::max(narration.PbpLineCount, narration.PbpLinesReached));
  for (int line = 0; line <= last; ++line) narration.PlayTextLines[line].clear();
  narration.PbpLineCount = 0;
  narration.PbpLinesReached = 0;
  narration.PlayLinesTold = false;
  narration.LineSoundCodes.fill(kSoundNone);
  ClearLineBallMarks(narration);
}

void ClearLineBallMarks(NarrationState& narration) {
  narration.LineBallSpots = kNoBallSpots;
  narration.LineBallInAirFlags.fill(0);
}

// Runs the narration in a fixed order: names, phrases, score margin, then either the try or the
// scene with the builder for the play kind, and finally the whistle and result lines. The margin
// has to be set before the scene because ScoreLine and AddConditionsComment read it.
void BuildPlayDescription(Game& state, const RulesState& rules, const SettingsRecord& settings,
                          const PhraseTable& phrases, Random& rng) {
  Narrator r(state, rules, settings, rng);
  // Only exceptions derived from std::exception are stopped here; anything else still reaches the
  // caller.
  try {
    PrepareNames(r);
    DrawPlayPhrases(state, phrases, rng);
    r.sit.ScoreMargin = r.sit.ScoreBySlot[r.off] - r.sit.ScoreBySlot[r.def];
    if (r.sit.TryState == Try::Kick || r.sit.TryState == Try::TwoPoint) {
      DescribeTry(state, rules, settings, rng);
    } else {
      SceneLines(r);
      switch (r.calls.PlayKind) {
        case 1:
          DescribeRunPlay(state, rules, settings, rng);
          break;
        case 2:
          DescribePassPlay(state, rules, settings, rng);
          break;
        case 3:
          DescribeKick(state, rules, settings, rng);
          break;
        case 4:
          DescribeKickTry(state, rules, settings, rng);
          break;
        case 5:
          DescribeKickReturn(state, rules, settings, rng);
          break;
        default:
          break;
      }
      const int kind = r.calls.PlayKind;
      if ((IncompleteOrIntercepted(r) || kind == 3 || kind == 5) && !r.play.TouchdownFlag && r.VerticalField())
        r.Sound(kSoundWhistle);
      // The closing lines belong to runs and to passes that were neither incomplete nor
      // intercepted. Kicks are excluded by kind and phase, and a fumbled pitch skips the result
      // line but can still go out of bounds.
      if (!IsOneOf(r.sit.PlayCallMode, {PlayPhase::Kickoff, PlayPhase::KickReturn}) && kind < 3 &&
          !IncompleteOrIntercepted(r)) {
        if (r.play.OutOfBounds) DescribeOutOfBounds(state, rules, settings, rng);
        if (!r.play.PitchFumbled) DescribePlayResult(state, rules, settings, rng);
        PhantomFumble(r);
      }
    }
    if (r.play.QuarterbackAudible) {
      r.AddLine(r.n.OffenseCoachName + " is not pleased");
      r.AddLine(r.n.QuarterbackName + " called the wrong play");
    }
  } catch (const std::exception& e) {
    // The play goes on with the lines written so far.
    RecordStepFailure(state, "Play description", e.what());
  }
}

// For a kick it writes a single line and stops. For two points it lets the run or pass builder
// tell the play and then judges it by the yards gained. The verdict overwrites TryState, so it
// must run once per try: a second call would no longer find TwoPoint and would tell a kick.
void DescribeTry(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  NarrationState& n = r.n;
  n.PlayTextLines.fill(std::string());
  n.PbpLineCount = 1;
  if (r.sit.TryState != Try::TwoPoint) {
    n.PlayTextLines[1] = n.KickerName + " " + r.Phrase(179);
    n.PbpLineCount = 2;
    return;
  }
  n.PlayTextLines[1] = r.Draw(10) <= 2 ? r.Phrase(97) : "they're going for two";
  if (r.calls.PlayKind == 1) DescribeRunPlay(state, rules, settings, rng);
  if (r.calls.PlayKind == 2) DescribePassPlay(state, rules, settings, rng);
  if (r.Yards() > 1) r.play.TouchdownFlag = true;
  // Two yards are enough to score. A gain of 2 sets the touchdown flag and TwoPointGood; a gain of
  // 1 leaves the flag alone and gives TwoPointFailed.
  if (r.Yards() >= 2) {
    r.AddLine(r.Phrase(100));
    r.sit.TryState = Try::TwoPointGood;
  } else {
    r.AddLine(r.Phrase(101));
    r.sit.TryState = Try::TwoPointFailed;
  }
  // Spots are yards from the goal being attacked, so 0 puts the ball on the goal line for either
  // verdict.
  r.Spot(0);
}

void AddConditionsComment(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  if (r.ShortPbp()) return;
  const int v = WindValue(state.weather.WindText);
  const std::string& weather = state.weather.WeatherText;
  const int q = r.sit.Quarter;
  {
    // The wind must beat a random limit: at 20, a draw of 5 gives 15 and passes, while 12 gives 22
    // and fails. The stricter test further down is independent and uses the same phrase number, so
    // both can add a wind line.
    const bool windy = v > r.Draw(30) + 10;
    if (r.OneIn(5) && windy) r.AddLine(r.Phrase(145));
  }
  {
    // Rain and snow become likelier subjects as the game goes on, and from the fourth quarter the
    // draw no longer holds them back. Plain rain or snow sometimes has its line replaced by the
    // phrase used for the heavy kind.
    const bool late = r.Draw(3) < q;
    if (r.OneIn(10) && late) {
      if (weather == "Light Rain") {
        r.AddLine(r.Phrase(123));
      } else if (weather == "Rain") {
        r.AddLine(r.Phrase(123));
        if (r.OneIn(3)) r.ReplaceLine(r.Phrase(125));
      } else if (weather == "Heavy Rain") {
        r.AddLine(r.Phrase(125));
      } else if (weather == "Light Snow") {
        r.AddLine(r.Phrase(124));
      } else if (weather == "Snow") {
        r.AddLine(r.Phrase(124));
        if (r.OneIn(3)) r.ReplaceLine(r.Phrase(126));
      } else if (weather == "Heavy Snow") {
        r.AddLine(r.Phrase(126));
      }
    }
  }
  if (r.Draw(3) < q && IsOneOf(weather, {"Heavy Rain", "Heavy Snow", "Snow", "Rain"})) r.AddLine(r.Phrase(146));
  {
    const bool windy = v > r.Draw(10) + 20;
    if (r.OneIn(7) && windy) r.AddLine(r.Phrase(145));
  }
  {
    // The limit on remaining time is itself drawn, a draw of 100 giving 300 seconds. The absolute
    // margin makes the comment apply whichever team leads by more than 20.
    const bool late = r.sit.GameSecondsLeft < r.Draw(200) + 200;
    const bool third = r.OneIn(3);
    if (late && std::abs(r.sit.ScoreMargin) > 20 && third) r.AddLine(r.Phrase(128));
  }
}

void AddWindComment(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng) {
  Narrator r(state, rules, settings, rng);
  const std::string& windText = state.weather.WindText;
  const int v = WindValue(windText);
  if (v > r.Draw(10) + 20) r.AddLine(r.Phrase(145));
  // The strength is matched as text here, not by the number. "10-20" gives "10", while "5-15"
  // gives "5-", which matches neither group, so light winds get no remark about direction. An
  // empty text is harmless because substr from 0 is valid.
  const std::string cls = windText.substr(0, 2);
  // Any sign other than AtBack is told as kicking against the wind.
  const bool withWind = r.sit.WindSign == WindSide::AtBack;
  if (cls == "10" || cls == "15") {
    if (r.Draw(10) <= 4) r.AddLine(r.Phrase(withWind ? 131 : 134));
  } else if (cls == "20" || cls == "30" || cls == "40") {
    if (r.Draw(10) <= 8) r.AddLine(r.Phrase(withWind ? 132 : 135));
  }
}

}  // namespace tolvane

/*
 * Moves a football game from one call to the next. SetPlaybox loops over the current phase: where
 * a computer coach is due it makes the call or runs the play and goes round again, and where a
 * person is due it fills PlayMenu, shows the calling box and returns. Kicks and plays take two
 * phases, one for each side, and the second side's answer starts the routine that plays them out.
 * The phase, the slots and the clock live in state.situation, the choices in state.calls, so every
 * helper here reads or writes that shared state. The Computer... functions only choose a call;
 * SetPlaybox stores it and moves the phase.
 */
#include "core/game/playbox.hpp"

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_clock.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/play_options.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

// A slot that is not valid gives Unset, so tests for a computer coach fail and the phase is left
// to a person instead of indexing CoachTypes out of range.
CoachKind CoachOf(const Game& state, int slot) {
  return ValidSlot(slot) ? state.situation.CoachTypes[slot] : CoachKind::Unset;
}

// Draws without asking Shown first. Callers that may run in a hidden game test it themselves.
void DrawBoth(Game& state, GameDisplay& display) {
  display.DrawDefenseFormation(state);
  display.DrawOffenseFormation(state);
  UpdateGameDisplay(state, display);
}

// Step 6: how far a field goal would be and how far the kicker reaches.
void ShowFieldGoalRange(Game& state, const RulesState& rules, GameDisplay& display) {
  GameFlow& f = state.flow;
  const FieldGoalReach reach = FieldGoalRange(state, rules);
  // Distance and range are stored before the Shown test, so a hidden game has them up to date as
  // well.
  f.FieldGoalDistance = reach.distance;
  f.KickerRange = reach.range;
  if (!Shown(state)) return;
  // A range of 45 against a distance of 48 turns the button off and labels it "FG (45 max)"; equal
  // values still leave it on.
  if (f.KickerRange < f.FieldGoalDistance)
    display.SetFieldGoalButton(false, "FG (" + std::to_string(f.KickerRange) + " max)");
  else
    display.SetFieldGoalButton(true, "Field Goal");
}

// The codes do not rise with speed: 1 and 2 are the fast paces, 3 and 4 the slow ones, and any
// other value, 0 included, reads as Normal.
std::string PaceWord(int pace) {
  switch (pace) {
    case 1: return "Fast";
    case 2: return "Very Fast";
    case 3: return "Slow";
    case 4: return "Very Slow";
    default: return "Normal";
  }
}

}  // namespace

// Pads to two digits below ten: 7 gives ":07" and 25 gives ":25".
std::string PlayClockText(int seconds) {
  return ":" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds);
}

namespace {

// Step 15: the play clock of the calling side.
void ArmPlayClock(Game& state, const SettingsRecord& settings, GameDisplay& display) {
  GameFlow& f = state.flow;
  const PlayPhase& phase = state.situation.PlayCallMode;
  // A network client keeps the PlayClockOn it already has; its own settings do not decide it.
  if (!state.switches.InternetClient) f.PlayClockOn = settings.UsePlayClock != 0;
  const bool shown = f.PlayClockOn && Shown(state) &&
                     (phase == PlayPhase::Offense || phase == PlayPhase::Defense || phase == PlayPhase::OffensePlayer);
  if (!shown) {
    // 999 marks a clock that is not running. It is also meant to lie above the offence's full
    // count, so that the range test below starts a fresh count when the clock comes back.
    f.PlayClockSeconds = 999;
    if (Shown(state)) display.SetPlayClock(false, "");
    return;
  }
  if (phase == PlayPhase::Offense) {
    const int full = settings.OffensePlayClock + 5;
    // A count already under way is kept, so opening the box again does not give the offence more
    // time. With a setting of 25 the full count is 30: 12 stays 12, while 0 or 999 becomes 30.
    // OffensePlayer has no branch here, so picking the ball carrier goes on with the same count.
    if (f.PlayClockSeconds < 1 || f.PlayClockSeconds > full) f.PlayClockSeconds = full;
  } else if (phase == PlayPhase::Defense) {
    // The defence, unlike the offence, starts from its full count each time this is reached.
    f.PlayClockSeconds = settings.DefensePlayClock + 5;
  }
  f.PlayClockText = PlayClockText(f.PlayClockSeconds);
  display.SetPlayClock(true, f.PlayClockText);
}

// The quarterback's photo on the offence frame. Only a plain picture name inside the photo
// folder is used; files too short to be a picture are cleared away as before.
void ShowQuarterbackPhoto(Game& state, const fs::path& programFolder, GameDisplay& display) {
  GameFlow& f = state.flow;
  f.QuarterbackPhoto.clear();
  const int o = state.situation.OffenseSlot;
  const int qb = OffensePlayerAt(state, 6);
  std::string name = ValidSlot(o) && ValidPlayer(qb) ? Trim(state.teamSlots.PlayerExtras(o, qb).PhotoFile) : "";
  // The last four characters are compared, which is why "JPEG" stands in the list without its dot.
  // Names shorter than four characters give an empty extension and no photo.
  const std::string ext = name.size() >= 4 ? UpperCase(name.substr(name.size() - 4)) : "";
  const bool picture = ext == ".BMP" || ext == ".GIF" || ext == ".JPG" || ext == "JPEG";
  // The name must not lead out of the photo folder, because the file it points to may be deleted
  // below.
  const bool plain = name.find_first_of("/\\:") == std::string::npos && name != "." && name != "..";
  if (picture && plain) {
    const fs::path file = FindFile(programFolder / "PlayerPhotos", name);
    const std::size_t length = FileLength(file);
    std::error_code ec;
    // Under 20 bytes the file is removed, over 50 it is shown, and from 20 to 50 it is neither
    // shown nor touched. The error code keeps a failed removal from throwing.
    if (length < 20)
      fs::remove(file, ec);
    else if (length > 50)
      f.QuarterbackPhoto = file;
  }
  // Called in every case: an empty path tells the display that there is no photo, so the previous
  // quarterback's does not simply stay by omission.
  display.ShowQuarterbackPhoto(f.QuarterbackPhoto);
}

// Lists only the penalties that are not zero, and gives an empty string when there are none.
// Rushing 2, receiving 0 and passing 1 give "(Fatigue:Rush2 Pass1 )", with the space before the
// bracket.
std::string UsageText(const Game& state, int slot, int player) {
  const SlotState& t = state.teamSlots;
  const int rush = t.RushingUsagePenalties(slot, player);
  const int rec = t.ReceivingUsagePenalties(slot, player);
  const int pass = t.PassingUsagePenalties(slot, player);
  if (rush == 0 && rec == 0 && pass == 0) return "";
  std::string text = "(Fatigue:";
  if (rush != 0) text += "Rush" + std::to_string(rush) + " ";
  if (rec != 0) text += "Rec" + std::to_string(rec) + " ";
  if (pass != 0) text += "Pass" + std::to_string(pass) + " ";
  return text + ")";
}

// Appends one line for each of places 1 to 6, so it relies on SetPlaybox having cleared PlayMenu.
// A place without a valid player still gets its line, which keeps line and place number in step.
void BallCarrierMenu(Game& state) {
  GameFlow& f = state.flow;
  CountOffensePersonnel(state);
  const int o = state.situation.OffenseSlot;
  for (int place = 1; place <= 6; ++place) {
    const int player = OffensePlayerAt(state, place);
    const std::string last = ValidSlot(o) && ValidPlayer(player) ? TrimRight(state.teamSlots.PlayerLastNames(o, player)) : "";
    std::string item = "  " + NumberText(place) + " " + last;
    // The test for above 0 keeps an unset lead blocker from matching; the chosen one is listed as
    // FB whatever his usual position.
    if (f.LeadBlockerSlot > 0 && f.LeadBlockerSlot == place)
      item += " FB";
    else
      item += " " + OffensePositionOf(state, o, player) + "  ";
    if (ValidSlot(o) && ValidPlayer(player)) item += UsageText(state, o, player);
    f.PlayMenu.push_back(item);
  }
}

void OffenceMenu(GameFlow& f) {
  f.PlayMenu = {" 11 Dive",       " 12 Draw",        " 13 Trap-L",      " 14 Trap-R",      " 15 Off Tkle-L",
                " 16 Off Tkle-R", " 21 Sweep-L",     " 22 Sweep-R",     " 23 Pitch-L",     " 24 Pitch-R",
                " 25 QB Bootleg", " 31 S-Cross",     " 32 S-Slant",     " 33 S-Hitch",     " 34 S-Out",
                " 35 S-Flat",     " 36 Screen",      " 41 M-Cross",     " 42 M-Slant",     " 43 M-Hitch",
                " 44 M-Out",      " 45 M-Straight",  " 46 Med Seam",    " 47 Med Isolate", " 48 CornerFade",
                " 51 L-Cross",    " 52 L-Slant",     " 53 L-Hitch",     " 54 L-Out",       " 55 L-Straight",
                " 61 Bomb Post",  " 62 Bomb Fly",    " 70 EndAround",   " 71 Reverse",     " 88 Punt",
                " 99 Field Goal"};
}

void DefenceMenu(Game& state) {
  GameFlow& f = state.flow;
  // Has to run before the menu is built, as items 8 and 9 take their names from the two blitzers
  // it stores in state.calls. If a blitzer is not a valid player, the item stays in the menu
  // without a name.
  FindBestBlitzers(state);
  const int d = state.situation.DefenseSlot;
  auto shortName = [&](int player) {
    return ValidSlot(d) && ValidPlayer(player) ? Trim(state.teamSlots.Players(d, player).ShortName) : std::string();
  };
  f.PlayMenu = {" 1 Basic", " 2 Basic + Key", " 3 Basic + Double", " 4 Run", " 5 Pass", " 6 Goal Line", " 7 Prevent",
                " 8 Basic - Blitz " + shortName(state.calls.BestBlitzer),
                " 9 Basic - Blitz " + shortName(state.calls.SecondBlitzer),
                " 045 Pass - Tight", " 055 Pass - Short", " 065 Pass - Deep", " 075 Pass - Very Deep",
                " 924 Run - Inside", " 934 Run - Outside"};
}

bool IsTryTwo(const Game& state) { return state.situation.TryState == Try::TwoPoint; }

// Asked on every round of the play box: the loop reads it in place.
[[gnu::always_inline]] inline bool ComputerAnswersInPlace(const Game& state) {
  // Which slot answers depends on the phase. On a kickoff the kicking side sits in DefenseSlot and
  // the receiving side in OffenseSlot, while on punts and field goals the kicking side is
  // OffenseSlot. The two Both... switches count only in the ordinary offence and defence phases,
  // not in the kicking ones. A phase not named here, such as None, gives false and so ends the
  // loop in SetPlaybox.
  const Situation& s = state.situation;
  const PlayPhase& phase = s.PlayCallMode;
  if (IsOffensePhase(phase))
    return CoachOf(state, s.OffenseSlot) == CoachKind::Computer || state.switches.BothOffensesComputer;
  if (IsDefensePhase(phase))
    return CoachOf(state, s.DefenseSlot) == CoachKind::Computer || state.switches.BothDefensesComputer;
  if (phase == PlayPhase::FieldGoal || phase == PlayPhase::Punt || phase == PlayPhase::ExtraPoint ||
      phase == PlayPhase::KickReturn || phase == PlayPhase::OffensePlayer ||
      phase == PlayPhase::ExtraPointOffensePlayer)
    return CoachOf(state, s.OffenseSlot) == CoachKind::Computer;
  if (phase == PlayPhase::FieldGoalReturn || phase == PlayPhase::PuntReturn || phase == PlayPhase::Kickoff)
    return CoachOf(state, s.DefenseSlot) == CoachKind::Computer;
  return false;
}

}  // namespace

bool ComputerAnswers(const Game& state) { return ComputerAnswersInPlace(state); }

OffenseCall ComputerKickoffCall(Game& state, Random& rng) {
  const Situation& s = state.situation;
  // Outside the fourth quarter, overtime included, the kick is always deep.
  if (s.Quarter != 4 || !ValidSlot(s.DefenseSlot) || !ValidSlot(s.OffenseSlot)) return OffenseCall::KickDeep;
  // Seen from the kicking side, which is DefenseSlot here: a negative margin means the kicker is
  // behind.
  const int margin = s.ScoreBySlot[s.DefenseSlot] - s.ScoreBySlot[s.OffenseSlot];
  if (margin < 0) {
    const int behind = -margin;
    // The window is the time left below which an onside kick is tried, and it widens with the
    // deficit. Ten points behind with a roll of 60 gives 300 seconds: at 290 the kick is onside,
    // at 310 deep.
    long window = 0;
    if (behind > 14)
      window = rng.RandomNumber(180) + 360;
    else if (behind >= 8)
      window = rng.RandomNumber(180) + 240;
    else
      window = rng.RandomNumber(60) + 120;
    return s.QuarterClock < window ? OffenseCall::KickOnside : OffenseCall::KickDeep;
  }
  if (margin > 0) {
    // The roll is made before the clock is looked at, so a leading kicker uses up a random number
    // even when it is too early for a squib.
    const bool squib = rng.RandomNumber(2) == 1;
    return s.QuarterClock < 120 && squib ? OffenseCall::KickSquib : OffenseCall::KickDeep;
  }
  return OffenseCall::KickDeep;
}

// Returns 1 for the kick and 2 for the two-point try. The score only matters in the fourth quarter
// and with the two-point rule on.
int ComputerTryChoice(Game& state, const RulesState& rules, Random& rng) {
  const Situation& s = state.situation;
  int choice = 1;
  if (rules.TwoPointRule && s.Quarter == 4 && ValidSlot(s.OffenseSlot) && ValidSlot(s.DefenseSlot)) {
    // The offence's lead before the try is scored. At -2 two points tie the game, and at 1 they
    // make the lead 3.
    const int m = s.ScoreBySlot[s.OffenseSlot] - s.ScoreBySlot[s.DefenseSlot];
    if (m == 1 || m == 5 || m == -5 || m == -2) {
      // These margins call for two only late on: a roll of 100 makes the limit 580 seconds. The
      // margins in the next branch do so at any time in the quarter.
      if (s.QuarterClock < rng.RandomNumber(500) + 480) choice = 2;
    } else if (m == 8 || m == 12 || m == -16 || m == -12 || m == -10 || m == -9) {
      choice = 2;
    }
  }
  // Comes last and overrides the choice above, whatever TwoPointRule says: from the third overtime
  // possession on the answer is 2.
  if (IsCollegeOvertime(state, rules) && ValidSlot(s.OffenseSlot) && s.OvertimePossessions[s.OffenseSlot] > 2) choice = 2;
  return choice;
}

OffenseCall ComputerPuntCall(Game& state, Random& rng) {
  // A roll of 3 sets the limit at 53 yards: from 50 the punt goes for the sideline, from 60 it
  // goes deep.
  return state.situation.YardsToGoal <= rng.RandomNumber(5) + 50 ? OffenseCall::PuntSideline : OffenseCall::PuntDeep;
}

ReturnCall ComputerPuntReturnCall(Game& state, Random& rng) {
  const int ytg = state.situation.YardsToGoal;
  ReturnCall call = ReturnCall::Return;
  // YardsToGoal is still the punting side's distance, so a small value means a punt from close in.
  // A roll of 5 lets the ball roll from under 40 yards.
  if (ytg < rng.RandomNumber(15) + 35) call = ReturnCall::LetRoll;
  const long near = rng.RandomNumber(10);
  const long half = rng.RandomNumber(2);
  // A block needs a punter deep in his own end and a coin roll: with near at 4, more than 84 yards
  // to go. That is far from the distances for LetRoll, so the two choices do not compete.
  if (ytg > near + 80 && half == 1) call = ReturnCall::Block;
  return call;
}

void SetPlaybox(ProgramState& state) {
  GameFlow& f = state.flow;
  Situation& s = state.situation;
  Calls& c = state.calls;
  GameSwitches& w = state.switches;
  // A step asked for from inside a running play is taken by the loop that runs the play.
  if (f.EngineBusy > 0) return;
  EngineBusyScope busy(state);

  // Entry.
  if (s.PlayCallMode == PlayPhase::None && !w.GameOver) s.PlayCallMode = PlayPhase::Offense;
  if (s.OffenseLineupNumber < 1) s.OffenseLineupNumber = 1;
  if (s.DefenseLineupNumber < 1) s.DefenseLineupNumber = 1;
  if (s.SpecialFormation != 0 && Shown(state)) state.display->DrawOffenseFormation(state);
  const bool client = w.InternetClient;
  const bool instant = InstantComputerGame(state.setup, state.run);
  // Set afresh on each entry, so a hidden state left from earlier does not outlast a change of
  // coaches. A client leaves the switch as it is.
  if (!client)
    w.NoDisplayMode = ValidSlot(s.OffenseSlot) && ValidSlot(s.DefenseSlot) &&
                      CoachOf(state, s.OffenseSlot) == CoachKind::Computer &&
                      CoachOf(state, s.DefenseSlot) == CoachKind::Computer && instant;

  // Each turn handles one phase. With two computer coaches, Offense stores a call and moves to
  // Defense, the next turn calls the defence and runs the play, and the turn after that starts
  // from the phase the play left behind.
  for (int answers = 0; answers < kMaxComputerAnswers; ++answers) {
    if (!client) {
      ShowFieldGoalRange(state, state.rules, *state.display);
      // The offence is derived from the defence on every turn, so a change of possession has to
      // set DefenseSlot; a change to OffenseSlot alone is overwritten here.
      s.OffenseSlot = OtherSlot(s.DefenseSlot);
      if (w.RedrawLineups && Shown(state)) {
        DrawBoth(state, *state.display);
        w.RedrawLineups = false;
      }
      if (!w.GameStarted) DrawBoth(state, *state.display);
      // Quarters still to come plus the clock. With 900-second quarters, 300 seconds left in the
      // second give 900 * 2 + 300 = 2100. From the fourth quarter on only the clock counts.
      s.GameSecondsLeft = s.Quarter < 4 ? QuarterSeconds(state.rules) * (4 - s.Quarter) + s.QuarterClock : s.QuarterClock;

      // A zoom whose target has already passed ends here.
      if (w.ZoomTarget != Zoom::None && s.GameSecondsLeft <= ZoomSecondsLeft(w.ZoomTarget)) {
        // Gives both slots back the coaches saved for them; a slot with nothing saved keeps its
        // present coach.
        for (int slot = 1; slot <= 2; ++slot)
          if (f.SavedCoachTypes[slot] != CoachKind::Unset) s.CoachTypes[slot] = f.SavedCoachTypes[slot];
        f.GamePbpSpeed = state.setup.PbpSpeed;
        w.NoDisplayMode = false;
        w.ZoomTarget = Zoom::None;
        DrawBoth(state, *state.display);
      }
      // Needed after the zoom block, which switches the display on even where two computer coaches
      // play an instant game.
      if (BothComputer(state.situation) && instant) w.NoDisplayMode = true;

      if (w.GameOver && !w.GameDoneProcessed) {
        // None matches no branch below, so no further play is called. GameDoneProcessed is set
        // only after FinishGame, and the early return leaves it false, which lets the later entry
        // come through here and finish the game once.
        s.PlayCallMode = PlayPhase::None;
        // The end of a game played beside others is applied by the thread that holds the
        // league; it enters here again to do so, and finds the game as it is left here.
        if (state.run.FinishElsewhere) return;
        UpdateGameDisplay(state, *state.display, true);
        RunRoutine(state, [&](PlayRoutines& r) { r.FinishGame(state); });
        w.GameDoneProcessed = true;
        w.NoDisplayMode = false;
        state.display->HideGameWindow();
      }
      w.GameStarted = true;
      // Before every step of a shown game the scoreboard and the field show where the game
      // is: a kick or a play between two computer coaches leaves them as they were.
      if (Shown(state) && !w.GameOver) DrawBoth(state, *state.display);
    }

    // Pace labels.
    f.OffensePaceText.clear();
    f.DefensePaceText.clear();
    if (Shown(state) && ValidSlot(s.OffenseSlot) && ValidSlot(s.DefenseSlot)) {
      f.OffensePaceText = "Pace: " + PaceWord(f.OffensePaces[s.OffenseSlot]);
      f.DefensePaceText = "Pace: " + PaceWord(f.OffensePaces[s.DefenseSlot]);
      state.display->SetPaceLabels(f.DefensePaceText, f.OffensePaceText);
    }
    ArmPlayClock(state, state.setup.Settings, *state.display);
    if (!client && ValidSlot(s.OffenseSlot) && ValidSlot(s.DefenseSlot) &&
        CoachOf(state, s.OffenseSlot) == CoachKind::Computer &&
        CoachOf(state, s.DefenseSlot) == CoachKind::Computer && instant)
      w.NoDisplayMode = true;
    if (Shown(state)) SetupPlayOptions(state, *state.display);
    // Cleared on every turn, because some menus append and a phase answered by the computer should
    // leave no old items.
    f.PlayMenu.clear();

    // Act on the phase.
    const PlayPhase phase = s.PlayCallMode;
    // Taken together with the phase copy before the branches, which change PlayCallMode; both must
    // describe the phase this turn began with.
    const bool computer = ComputerAnswersInPlace(state);
    bool again = false;

    if (phase == PlayPhase::FieldGoal) {
      if (computer) {
        c.PlayCall = OffenseCall::FieldGoal;
        // Only the call is stored here. The kick itself runs in the next phase, once the other
        // side has answered.
        s.PlayCallMode = PlayPhase::FieldGoalReturn;
        again = true;
      } else {
        f.PlayMenu = {" 1 Kick Field Goal", " 2 Fake - Holder Run", " 3 Fake - Kicker Run", " 4 Fake - Holder Pass",
                      " 5 Return To Offense"};
      }
    } else if (phase == PlayPhase::FieldGoalReturn) {
      if (Shown(state)) {
        c.PlayKind = 4;
        state.display->DrawDefenseFormation(state);
        state.display->DrawOffenseFormation(state);
      }
      if (computer) {
        c.FieldGoalDefenseCall = FieldGoalDefense::Block;
        RunRoutine(state, [&](PlayRoutines& r) { r.RunFieldGoal(state); });
        again = true;
      } else {
        f.PlayMenu = {" 1 Block Kick", " 2 Watch Fakes"};
      }
    } else if (phase == PlayPhase::Punt) {
      if (computer) {
        c.PlayCall = ComputerPuntCall(state, state.rng);
        s.PlayCallMode = PlayPhase::PuntReturn;
        again = true;
      } else {
        f.PlayMenu = {" 1 Punt Deep", " 2 Punt Sideline"};
        // With SafetyFlag set the kick cannot be avoided: no fakes and no way back to the offence
        // are offered.
        if (!state.lastPlay.SafetyFlag)
          for (const char* item : {" 3 Fake - Punter Run", " 4 Fake - Punter Pass", " 5 Return To Offense"})
            f.PlayMenu.push_back(item);
      }
    } else if (phase == PlayPhase::PuntReturn) {
      if (computer) {
        // Clears a choice that may remain from an earlier punt, as the computer's answer is given
        // by ReturnTeamCall alone.
        c.WatchFakeCall = false;
        c.ReturnTeamCall = ComputerPuntReturnCall(state, state.rng);
        RunRoutine(state, [&](PlayRoutines& r) { r.RunPunt(state); });
        again = true;
      } else {
        f.PlayMenu = {" 1 Punt Return", " 2 Punt Block", " 3 Let Punt Roll", " 4 Fair Catch", " 5 Watch Fake Punt"};
      }
    } else if (phase == PlayPhase::ExtraPoint) {
      s.YardsToGoal = 2;
      if (Shown(state)) DrawBoth(state, *state.display);
      if (computer) {
        if (ComputerTryChoice(state, state.rules, state.rng) == 1) {
          s.TryState = Try::Kick;
          RunRoutine(state, [&](PlayRoutines& r) { r.RunExtraPointTry(state); });
          s.Down = 1;
          s.YardsToGo = 10;
          s.YardsToGoal = KickoffSpot(state.rules);
          ResetPlayFlags(state);
          s.PlayCallMode = PlayPhase::Kickoff;
          // Comes after the kickoff values so that what it writes for the overtime possession is
          // not overwritten by them.
          if (IsCollegeOvertime(state, state.rules)) StartCollegeOvertimePossession(s);
        } else {
          // A two-point try is not run here: it passes through the extra-point offence and defence
          // phases, and the defence branch runs it.
          s.TryState = Try::TwoPoint;
          s.PlayCallMode = PlayPhase::ExtraPointOffense;
        }
        again = true;
      } else {
        f.PlayMenu = {" 1 Kick Extra Point"};
        const bool onlyTwo = IsCollegeOvertime(state, state.rules) && ValidSlot(s.OffenseSlot) && s.OvertimePossessions[s.OffenseSlot] >= 3;
        if (state.rules.TwoPointRule && !onlyTwo) f.PlayMenu.push_back(" 2 Try For Two");
      }
    } else if (phase == PlayPhase::Kickoff) {
      if (Shown(state)) DrawBoth(state, *state.display);
      if (computer) {
        c.PlayCall = ComputerKickoffCall(state, state.rng);
        s.PlayCallMode = PlayPhase::KickReturn;
        again = true;
      } else {
        f.PlayMenu = {" 1 Kick Deep", " 2 Kick Angle", " 3 Kick Squib", " 4 Kick Onside"};
      }
    } else if (phase == PlayPhase::KickReturn) {
      if (computer) {
        RunRoutine(state, [&](PlayRoutines& r) { r.RunKickoff(state); });
        again = true;
      } else {
        f.PlayMenu = {" 1 Return", " 2 Watch Onside"};
      }
    } else if (IsOffensePhase(phase)) {
      // The last play's call and options are wiped before either kind of coach chooses, so none
      // carries over into this play.
      c.PlayCall = OffenseCall::None;
      c.RunCounterOption = c.RolloutOption = c.ShotgunOption = c.QbOptionPlay = false;
      c.NoScrambleOption = c.PlayFakeOption = c.StayInBoundsOption = c.HeadOutOfBoundsOption = false;
      if (Shown(state)) ShowQuarterbackPhoto(state, state.setup.ProgramFolder, *state.display);
      if (computer) {
        RunRoutine(state, [&](PlayRoutines& r) { r.CallOffensePlay(state, state.rules, state.rng); });
        // On a two-point try the coach's call is dropped, which keeps both kicking branches below
        // from being taken.
        if (IsTryTwo(state)) c.PlayCall = OffenseCall::None;
        if (Shown(state) && (w.RedrawLineups || c.ShotgunOption)) state.display->DrawOffenseFormation(state);
        if (c.PlayCall == OffenseCall::Punt) {
          // The Punt phase is skipped on this path, so the choice between deep and sideline that
          // it would make is made here.
          c.PlayCall = ComputerPuntCall(state, state.rng);
          s.PlayCallMode = PlayPhase::PuntReturn;
        } else if (c.PlayCall == OffenseCall::FieldGoalTry || c.PlayCall == OffenseCall::FieldGoal) {
          // Both field goal calls become the one value that the FieldGoal phase stores too.
          c.PlayCall = OffenseCall::FieldGoal;
          s.PlayCallMode = PlayPhase::FieldGoalReturn;
        } else if (s.PlayCallMode == phase) {
          // (The coach may already have moved to a kicking phase itself on fourth down.)
          s.PlayCallMode = phase == PlayPhase::Offense ? PlayPhase::Defense : PlayPhase::ExtraPointDefense;
        }
        again = true;
      } else {
        OffenceMenu(f);
      }
    } else if (phase == PlayPhase::OffensePlayer || phase == PlayPhase::ExtraPointOffensePlayer) {
      if (computer) {
        // Only a human picks the ball carrier; a computer coach calls the play afresh.
        s.PlayCallMode = phase == PlayPhase::OffensePlayer ? PlayPhase::Offense : PlayPhase::ExtraPointOffense;
        again = true;
      } else {
        BallCarrierMenu(state);
      }
    } else if (IsDefensePhase(phase)) {
      c.DefenseStyle = Aggression::Normal;
      c.CoverageDepth = CoverDepth::Normal;
      c.PassSpread = Spread::Normal;
      if (computer) {
        RunRoutine(state, [&](PlayRoutines& r) { r.CallDefensePlay(state, state.rng); });
        if (Shown(state) && w.RedrawLineups) {
          state.display->DrawDefenseFormation(state);
          UpdateGameDisplay(state, *state.display);
        }
        if (!IsTryTwo(state)) {
          // A client stops once the defensive call is made and does not run the play itself.
          if (client) return;
          RunRoutine(state, [&](PlayRoutines& r) { r.RunPlay(state); });
        } else {
          RunRoutine(state, [&](PlayRoutines& r) { r.RunExtraPointTry(state); });
          if (IsCollegeOvertime(state, state.rules)) StartCollegeOvertimePossession(s);
        }
        w.RedrawLineups = false;
        again = true;
      } else {
        DefenceMenu(state);
      }
    }

    if (!again) {
      if (Shown(state)) state.display->SetFbPlayCallingBox(state);
      // A human answers: on the network host the client hears which call is due.
      if (w.InternetHost) {
        // SendPlaybox may change the coverage, so the old value is kept and the option on screen
        // is touched only if it differs.
        const Coverage before = c.CoverageType;
        SendPlaybox(state, state.playReports);
        if (c.CoverageType != before && Shown(state)) state.display->SetCoverageOptionZone();
      }
      return;
    }
  }
  // The routines kept answering without moving the game on: give the window back rather
  // than hang; the schedule's stall check or the user takes it from here.
}

}  // namespace tolvane

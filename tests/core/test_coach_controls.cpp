// The coach's controls in a game without the window: option boxes and the boxes they
// clear, formations and split backs, blitz candidates, platoon choices and what they
// redraw, quick substitution on a roster of mixed positions, the audible table and the
// match-up analysis with its play-clock limits.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game/audibles.hpp"
#include "core/game/play_options.hpp"
#include "core/gamescreen/audible_setup.hpp"
#include "core/gamescreen/call_controls.hpp"
#include "core/gamescreen/matchup.hpp"
#include "core/gamescreen/play_calling.hpp"
#include "core/gamescreen/quick_substitution.hpp"
#include "support/game_doubles.hpp"
#include "support/phase_words.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Counts redraws instead of painting, one counter for each kind of drawing; other display calls go
// to the silent base class. Tests note a counter before an action and compare it afterwards, so a
// missing redraw and a needless one both show up.
class RecordingDisplay : public SilentGameDisplay {
 public:
  void DrawOffenseFormation(const Game&) override { ++offense; }
  void DrawDefenseFormation(const Game&) override { ++defense; }
  void UpdateGameDisplay(const Game&) override { ++scoreboard; }
  int offense = 0, defense = 0, scoreboard = 0;
};

// Keeps each message box as "text|title" in the order shown, so a refusal can be compared as one
// string. Yes-or-no questions are answered with yes at once, so a test never waits for input.
class KeptMessages : public Messages {
 public:
  void MessageBox(const std::string& text, const std::string& title, MessageIcon) override {
    shown.push_back(text + "|" + title);
  }
  bool AskYesNo(const std::string&, const std::string&, bool) override { return true; }
  std::vector<std::string> shown;
};

// Two teams in a game in the second quarter, the visitor's human coach on offence. The
// reverse line-up maps match the tables of the doubles' teams.
struct ControlsTest : ::testing::Test {
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  RecordingDisplay display;
  KeptMessages messages;

  ControlsTest() {
    // The state only holds the addresses of these two fixture members, so redraws and messages
    // caused by the code under test land in the counters and the list that the tests read.
    state->display = &display;
    state->messages = &messages;
    Situation& s = state->situation;
    s.CoachTypes[1] = CoachKind::Human;
    s.Quarter = 2;
    // With the second quarter at 600 seconds the game is well past the opening kickoff, when a
    // click on the platoon list is ignored; the kickoff test sets its own quarter and clock.
    s.QuarterClock = 600;
    s.PlayCallMode = PlayPhase::Offense;
    state->switches.GameInProgress = true;
    state->switches.GameStarted = true;
    SlotState& t = state->teamSlots;
    // Each listed player must carry his own slot as team number, because a player with another
    // number counts as gone from the team and drops out of the substitution lists.
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= t.PlayerCounts[slot]; ++p) t.Players(slot, p).TeamNumber = static_cast<Byte>(slot);
    Remap();
  }

  // Rebuilds the player-to-place maps from the place-to-player tables for both slots and every
  // line-up. Only the constructor calls it: a test that later writes a line-up table directly
  // leaves the reverse maps as they were.
  void Remap() {
    SlotState& t = state->teamSlots;
    for (int lineup = 1; lineup <= kLineups; ++lineup)
      for (int slot = 1; slot <= 2; ++slot) {
        // Clearing comes first, since the loop below writes only players who hold a place; without
        // it a benched player would keep an old place and look as if he were in the line-up.
        for (int p = 1; p <= kMaxPlayers; ++p) t.OffenseLineupSlots(lineup, slot, p) = t.DefenseLineupSlots(lineup, slot, p) = 0;
        for (int place = 1; place <= kLineupPlaces; ++place) {
          t.OffenseLineupSlots(lineup, slot, t.OffenseLineups(lineup, place, slot)) = static_cast<Byte>(place);
          t.DefenseLineupSlots(lineup, slot, t.DefenseLineups(lineup, place, slot)) = static_cast<Byte>(place);
        }
      }
  }
  // A player added to a slot's roster, placed nowhere.
  int AddPlayer(int slot, const std::string& offense, const std::string& defense, const std::string& name) {
    SlotState& t = state->teamSlots;
    // The count is raised first, so the new player gets the next free number: a roster of 20 makes
    // him 21. Both reverse maps can stay as they are, because he stands in no line-up yet.
    const int p = ++t.PlayerCounts[slot];
    PlayerRecord& r = t.Players(slot, p);
    r.OffensePosition = offense;
    r.DefensePosition = defense;
    r.ShortName = name;
    r.TeamNumber = static_cast<Byte>(slot);
    // This call gets only the slot and the number, so the position strings must already be in the
    // record when it runs.
    ReadPositionCodes(t, slot, p);
    return p;
  }
  // Turns the play call over to the defence with a human coach in slot 2. Slot 1 keeps its human
  // coach from the constructor, and tests that defend then look at index 2 of the tables held per
  // slot.
  void Defend() {
    state->situation.PlayCallMode = PlayPhase::Defense;
    state->situation.CoachTypes[2] = CoachKind::Human;
  }
};

// ---- Options and formations ----

TEST_F(ControlsTest, OptionBoxesClearTheirPartners) {
  using O = CallOption;
  struct Case {
    O checked;
    bool on;
    std::vector<O> before, after;
  };
  // Each row gives the boxes checked beforehand, the box being changed, and the full set that must
  // be on afterwards. The motion row shows a box without partners: three other options are on and
  // all of them survive.
  const std::vector<Case> cases = {
      {O::PlayFake, true, {O::RunCounter}, {O::PlayFake}},
      {O::RunCounter, true, {O::PlayFake}, {O::RunCounter}},
      {O::HeadOutOfBounds, true, {O::StayInBounds}, {O::HeadOutOfBounds}},
      {O::StayInBounds, true, {O::HeadOutOfBounds}, {O::StayInBounds}},
      {O::Rollout, true, {O::RunCounter}, {O::Rollout}},
      // Switching the rollout off leaves the counter alone; unchecking frees no partner.
      {O::Rollout, false, {O::Rollout, O::RunCounter}, {O::RunCounter}},
      {O::PlayFake, false, {O::PlayFake, O::MaxProtect}, {O::MaxProtect}},
      {O::Motion, true, {O::NoScramble, O::RunSafe, O::NoDumpOff}, {O::Motion, O::NoScramble, O::RunSafe, O::NoDumpOff}},
  };
  for (const Case& c : cases) {
    state->calls = Calls{};
    // The starting boxes go through the same setter as the tested one, so their own clearing rules
    // apply while they are set; a starting list must not hold two options that clear each other.
    for (O o : c.before) SetCallOption(*state, *state->display, o, true);
    SetCallOption(*state, *state->display, c.checked, c.on);
    // Every option is checked, not just the partners, so a setter that clears or sets an unrelated
    // box fails too.
    for (int k = 0; k < kCallOptions; ++k) {
      const O o = static_cast<O>(k);
      const bool expected = std::find(c.after.begin(), c.after.end(), o) != c.after.end();
      EXPECT_EQ(CallOptionOn(state->calls, o), expected)
          << CallOptionCaption(c.checked) << (c.on ? " on" : " off") << ": " << CallOptionCaption(o);
    }
  }
  EXPECT_EQ(CallOptionCaption(O::PlayFake), "02 Play Action");
}

TEST_F(ControlsTest, FormationsAndSplitBacks) {
  Situation& s = state->situation;
  Calls& c = state->calls;
  // Two backs in the backfield: the I-formation stands and takes the shotgun away.
  c.ShotgunOption = true;
  FormationChoice choice = ChooseFormation(*state, *state->display, 1);
  EXPECT_EQ(choice.formation, 1);
  EXPECT_EQ(choice.listText, "");
  EXPECT_FALSE(c.ShotgunOption);
  // The shotgun turns it back into the standard formation, and redraws.
  const int drawn = display.offense;
  SetCallOption(*state, *state->display, CallOption::Shotgun, true);
  EXPECT_EQ(s.SpecialFormation, 0);
  EXPECT_EQ(display.offense, drawn + 1);
  // A back split wide: the I-formation is refused back to the standard formation.
  SetCallOption(*state, *state->display, CallOption::Shotgun, false);
  // The flag for back 1 is what makes the next choice of formation 1 come back as 0. The list text
  // is empty when a choice stands and filled when the result differs from what was asked, as in
  // the two fallbacks below.
  choice = SetBackSplitWide(*state, *state->display, 1, true);
  EXPECT_EQ(c.RbWideFlags[1], 1);
  choice = ChooseFormation(*state, *state->display, 1);
  EXPECT_EQ(choice.formation, 0);
  EXPECT_EQ(choice.listText, "Standard Formation");
  // Trips stay whatever the backs do; an empty backfield falls back when a back moves.
  EXPECT_EQ(ChooseFormation(*state, *state->display, 3).formation, 3);
  // The empty backfield is accepted while back 1 is split wide. Moving him back in then breaks it,
  // and the setter itself returns formation 0, so the caller learns of the change without choosing
  // a formation again.
  EXPECT_EQ(ChooseFormation(*state, *state->display, 2).formation, 2);
  choice = SetBackSplitWide(*state, *state->display, 1, false);
  EXPECT_EQ(choice.formation, 0);
  EXPECT_EQ(choice.listText, "None");
  EXPECT_EQ(c.RbWideFlags[1], 0);
  // The strong side flips and redraws.
  c.StrongSide = FieldSide::Right;
  ToggleStrongSide(*state, *state->display);
  EXPECT_EQ(c.StrongSide, FieldSide::Left);
  ToggleStrongSide(*state, *state->display);
  EXPECT_EQ(c.StrongSide, FieldSide::Right);
}

TEST_F(ControlsTest, DefensiveSettingsAndSpread) {
  Defend();
  struct Case {
    DefenseSetting setting;
    int index;
    std::string_view word;
    // The lambdas in the table capture nothing, which lets them convert to this plain function
    // pointer; one that captured a variable would not compile here.
    std::string_view (*chosen)(const Calls&);  // the word of the setting as the calls hold it
    bool redrawn;
  };
  const std::vector<Case> cases = {
      {DefenseSetting::Line, 5, "RIGHT", [](const Calls& k) { return ShadeWord(k.LineShading); }, false},
      {DefenseSetting::Style, 2, "AGGRESSIVE", [](const Calls& k) { return AggressionWord(k.DefenseStyle); }, false},
      {DefenseSetting::Coverage, 2, "MAN", [](const Calls& k) { return CoverageWord(k.CoverageType); }, false},
      {DefenseSetting::Depth, 5, "VERYDEEP", [](const Calls& k) { return CoverDepthWord(k.CoverageDepth); }, true},
      {DefenseSetting::Spread, 3, "IN", [](const Calls& k) { return SpreadWord(k.PassSpread); }, true},
  };
  for (const Case& c : cases) {
    // Read anew in each round, because the depth and spread rows raise the counter. The first
    // three settings must leave it alone, so a redraw too many fails as well.
    const int before = display.defense;
    ChooseDefenseSetting(*state, *state->display, c.setting, c.index);
    EXPECT_EQ(c.chosen(state->calls), c.word);
    EXPECT_EQ(DefenseSettingIndex(state->calls, c.setting), c.index);
    EXPECT_EQ(display.defense > before, c.redrawn) << c.word;
  }
  // This list has its own numbering: item 1 gives Out, while item 3 is no spread at all but the
  // corner swap. The swap is a toggle, so item 3 sets the flag for slot 2 and the direct call
  // after it takes the flag away again.
  ChoosePassSpreadItem(*state, *state->display, 1);
  EXPECT_EQ(state->calls.PassSpread, Spread::Out);
  ChoosePassSpreadItem(*state, *state->display, 3);  // "99 Swap CBs"
  EXPECT_EQ(state->calls.SwapCornersFlags[2], 1);
  SwapCornerbacks(*state, *state->display);
  EXPECT_EQ(state->calls.SwapCornersFlags[2], 0);
}

TEST_F(ControlsTest, BlitzTogglesFollowTheCandidateChecks) {
  Defend();
  // The list must be built before any toggle, since it fixes the place at which the candidates
  // start.
  ListBlitzers(*state);
  // Places 1-4 are the line, so the candidates start at place 5 (player 16).
  ASSERT_EQ(state->flow.FirstBlitzSlot, 5);
  // Candidates count from 1 at the first blitz place: candidate 2 stands at place 5 + 2 - 1 = 6,
  // which holds player 17. That is why the flag of player 17 is checked below.
  ToggleBlitzCandidate(*state, 2);  // the list's entry 1
  EXPECT_EQ(state->flow.BlitzCandidateChecks[2], 1);
  EXPECT_EQ(state->calls.BlitzerCount, 1);
  EXPECT_EQ(state->calls.BlitzingPlayers[17], 1);
  ToggleBlitzCandidate(*state, 2);  // the box, whatever it shows
  EXPECT_EQ(state->flow.BlitzCandidateChecks[2], 0);
  EXPECT_EQ(state->calls.BlitzerCount, 0);
  EXPECT_EQ(state->calls.BlitzingPlayers[17], 0);
  // A typed "81" checks candidate 1; typed again it leaves him blitzing.
  std::string firstKey;
  // Unlike the box, the typed code sets and does not toggle, so the count stays at 1 in the second
  // round. The first key is remembered in the string passed by reference, and the second round
  // also needs the finished pair to leave it ready for a new '8'.
  for (int round = 0; round < 2; ++round) {
    PlayCodeKey(*state, firstKey, '8');
    EXPECT_EQ(PlayCodeKey(*state, firstKey, '1'), KeyFollowUp::BlitzerChecked);
    EXPECT_EQ(state->calls.BlitzingPlayers[16], 1);
    EXPECT_EQ(state->calls.BlitzerCount, 1);
  }
}

// ---- Platoons ----

TEST_F(ControlsTest, SamePlatoonAgainDoesNotRedrawTheOffence) {
  EXPECT_EQ(ChoosePlatoon(*state, state->rules, state->rng, *state->display, 3), PlatoonOutcome::Changed);
  EXPECT_EQ(state->situation.OffenseLineupNumber, 3);
  // Taken after the real change from platoon 1 to 3, so that the repeated choice can be held to
  // exactly no further redraw.
  const int drawn = display.offense;
  EXPECT_GE(drawn, 1);
  EXPECT_EQ(ChoosePlatoon(*state, state->rules, state->rng, *state->display, 3), PlatoonOutcome::Unchanged);
  EXPECT_EQ(display.offense, drawn);
  // The typed code takes the same road.
  std::string firstKey;
  PlayCodeKey(*state, firstKey, 'P');
  // The follow-up tells that a platoon code was completed, not that the platoon differs: 3 is
  // already in use, the answer is still PlatoonChanged, and the redraw count does not move.
  EXPECT_EQ(PlayCodeKey(*state, firstKey, '3'), KeyFollowUp::PlatoonChanged);
  EXPECT_EQ(display.offense, drawn);
  PlayCodeKey(*state, firstKey, 'p');
  PlayCodeKey(*state, firstKey, '2');
  EXPECT_EQ(state->situation.OffenseLineupNumber, 2);
  EXPECT_GT(display.offense, drawn);
}

TEST_F(ControlsTest, PlatoonListIgnoredAtTheOpeningKickoff) {
  // Only the very first moment is barred: 900 seconds left in the first quarter ignores the click
  // and keeps platoon 1, while one second later, at 899, the same click goes through.
  state->situation.Quarter = 1;
  state->situation.QuarterClock = 900;
  EXPECT_EQ(PlatoonListClicked(*state, state->rules, state->rng, *state->display, 4), PlatoonOutcome::Ignored);
  EXPECT_EQ(state->situation.OffenseLineupNumber, 1);
  state->situation.QuarterClock = 899;
  EXPECT_EQ(PlatoonListClicked(*state, state->rules, state->rng, *state->display, 4), PlatoonOutcome::Changed);
  EXPECT_EQ(state->situation.OffenseLineupNumber, 4);
}

TEST_F(ControlsTest, DefensivePlatoonRecaptionsTheButtonsAndSpyList) {
  Defend();
  SlotState& t = state->teamSlots;
  // The two blitz buttons name the best pass rushers in falling order, so 18 with a 9 comes on the
  // first and 17 with a 7 on the second.
  t.Players(2, 18).PassRush = 9;  // the best blitzer
  t.Players(2, 17).PassRush = 7;
  state->calls.QBSpies[2] = 17;
  // Choosing the platoon already in use still refreshes the spy list, even though the outcome is
  // Unchanged and nothing is redrawn. Player 17 is the spy, so entry 2 is selected: 0 is "None"
  // and 16 comes before him.
  EXPECT_EQ(ChoosePlatoon(*state, state->rules, state->rng, *state->display, 1), PlatoonOutcome::Unchanged);
  const std::array<std::string, 15> captions = DefenseButtonCaptions(*state);
  EXPECT_EQ(captions[0], "1 Basic");
  EXPECT_EQ(captions[7], "8 Basic - Blitz BET18");
  EXPECT_EQ(captions[8], "9 Basic - Blitz BET17");
  EXPECT_EQ(captions[9], "045 Pass - Tight");
  EXPECT_EQ(captions[14], "934 Run - Outside");
  const std::vector<std::string> spies = {"None", "ILB BET16", "OLB BET17", "OLB BET18"};
  EXPECT_EQ(state->flow.QBSpyListTexts, spies);
  EXPECT_EQ(state->flow.QBSpySelected, 2);
  // The argument is a position in the spy list, not a player number: entry 3 is player 18, and
  // entry 0 stores 0 for no spy.
  ChooseSpy(*state, 3);
  EXPECT_EQ(state->calls.QBSpies[2], 18);
  ChooseSpy(*state, 0);
  EXPECT_EQ(state->calls.QBSpies[2], 0);
  EXPECT_EQ(display.defense, 0);  // the same platoon redraws nothing
  EXPECT_EQ(PlatoonListItems(false)[2], "P3-Nickel");
}

// ---- Quick substitution ----

TEST_F(ControlsTest, LinebackerSafetyFitsByPlaceAndPlatoon) {
  struct Case {
    int lineup, place;
    std::string candidate;
    bool fits;
  };
  // Whether an LB-S is replaced as a linebacker or as a safety depends on where he stands. In
  // line-up 1, place 7 takes an OLB and place 10 a safety, while places 8 and 9 refuse the
  // candidates tried there. Even another LB-S fits only at some places: refused at place 3 of
  // line-up 2, accepted at place 5.
  const std::vector<Case> cases = {
      {1, 7, "OLB", true},  {1, 8, "LB", false},  {1, 9, "S", false},   {1, 10, "S", true},
      {3, 6, "ILB", true},  {3, 7, "LB", false},  {3, 9, "S", true},    {3, 8, "S", false},
      {4, 5, "LB", true},   {4, 6, "LB", false},  {4, 8, "S", true},    {5, 4, "LB", false},
      {5, 5, "LB", false},  {5, 7, "S", true},    {6, 9, "LB", true},   {7, 10, "S", true},
      {6, 9, "S", false},   {2, 3, "LB-S", false}, {2, 5, "LB-S", true}, {1, 10, "CB", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitsReplacedPosition(positions::CodeOf("LB-S"), positions::CodeOf(c.candidate), c.lineup, c.place), c.fits)
        << "line-up " << c.lineup << " place " << c.place << " " << c.candidate;
  // The replaced position comes first and the rule is not symmetric: a tight end may stand in for
  // a halfback, but not the other way round. Equal positions are not enough either, as the kicker
  // shows.
  EXPECT_TRUE(FitsReplacedPosition(positions::CodeOf("HB"), positions::CodeOf("TE"), 1, 1));
  EXPECT_FALSE(FitsReplacedPosition(positions::CodeOf("TE"), positions::CodeOf("HB"), 1, 5));
  EXPECT_FALSE(FitsReplacedPosition(positions::CodeOf("K"), positions::CodeOf("K"), 1, 1));
}

TEST_F(ControlsTest, QuickSubstitutionCandidatesAndExclusions) {
  Defend();
  SlotState& t = state->teamSlots;
  // Place 8, a cornerback (player 19); the other corner (20) is placed at 9.
  const int db = AddPlayer(2, "", "DB", "Reserve");
  const int hurt = AddPlayer(2, "", "CB", "Hurt");
  // Each of the next players could play corner and has exactly one thing against him: injury, out
  // of the game, status, or another team. If one exclusion stops working, his name appears in the
  // list and points to it.
  t.Players(2, hurt).InjuryGames = 2;
  const int out = AddPlayer(2, "", "CB", "Gone");
  t.OutOfGameFlags(2, out) = 1;
  const int inactive = AddPlayer(2, "", "CB", "Idle");
  t.Players(2, inactive).Status = 99;
  const int traded = AddPlayer(2, "", "CB", "Traded");
  t.Players(2, traded).TeamNumber = 9;
  AddPlayer(2, "", "S", "Safety");  // no corner
  t.Players(2, 19).RunDefense = 3;
  t.Players(2, 19).PassRush = 1;
  t.Players(2, 19).PassDefense = 8;
  const SubstitutionPlace at{2, LineupSide::Defense, 8};
  std::vector<std::string> texts;
  for (const SubstituteEntry& e : SubstituteCandidates(*state, at)) texts.push_back(e.text);
  // The three figures are run defence, pass rush and pass defence, followed by their sum: 3 + 1 +
  // 8 = 12. The star marks the man who holds the place now. Player 20 is missing because he
  // already stands at place 9.
  const std::vector<std::string> expected = {"CB  BET19  3/1/8     12 *", "DB  Reserve  0/0/0     0"};
  EXPECT_EQ(texts, expected);

  // The reserve takes the place: both maps follow, the holder is free again.
  Substitute(*state, at, db);
  EXPECT_EQ(t.DefenseLineups(1, 8, 2), db);
  EXPECT_EQ(t.DefenseLineupSlots(1, 2, db), 8);
  EXPECT_EQ(t.DefenseLineupSlots(1, 2, 19), 0);
  // Seen from place 9 the roles have changed: player 19 is free and offered, the reserve is gone
  // because he now holds place 8, and player 20 is listed as the holder with the star.
  const SubstitutionPlace other{2, LineupSide::Defense, 9};
  texts.clear();
  for (const SubstituteEntry& e : SubstituteCandidates(*state, other)) texts.push_back(e.text.substr(0, 9));
  EXPECT_EQ(texts, (std::vector<std::string>{"CB  BET19", "CB  BET20"}));
  EXPECT_EQ(SubstituteCandidates(*state, other)[1].text.back(), '*');
}

TEST_F(ControlsTest, QuickSubstitutionOnOffenceAndItsStatistics) {
  SlotState& t = state->teamSlots;
  // A double position fits if it covers the place, so C-G is offered for the centre. On offence
  // the text shows run block and pass block without a sum.
  const int guard = AddPlayer(1, "C-G", "", "Swing");
  t.Players(1, guard).RunBlock = 6;
  t.Players(1, guard).PassBlock = 4;
  // Place 9, the centre: the guard fits, the holder is marked.
  const SubstitutionPlace centre{1, LineupSide::Offense, 9};
  std::vector<std::string> texts;
  for (const SubstituteEntry& e : SubstituteCandidates(*state, centre)) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"C  ALP9 0/0 *", "C-G  Swing 6/4"}));
  Substitute(*state, centre, guard);
  EXPECT_EQ(t.OffenseLineups(1, 9, 1), guard);
  EXPECT_EQ(t.OffenseLineupSlots(1, 1, guard), 9);
  EXPECT_EQ(t.OffenseLineupSlots(1, 1, 9), 0);
  EXPECT_EQ(QuickSubCaption(*state, 1, guard), "Quick sub for Swing");

  // A quarterback without real-life passes rates 0.0.
  const SubstitutionPlace passer{1, LineupSide::Offense, 6};
  const std::vector<StatsLine> lines = HolderStatsLines(*state, passer, 6);
  std::vector<std::string> shown;
  for (const StatsLine& l : lines) shown.push_back(l.text);
  // The lines are searched for anywhere in the list, so the test fixes their wording and spacing
  // but not their order.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "             (0.0)"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), " Passing: 0- 0   0 Td  0 Int"), shown.end());
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const StatsLine& l) { return l.bold && l.text == "       Today"; }));
}

TEST_F(ControlsTest, QuickSubstitutionRefusals) {
  struct Case {
    std::string coach, phase;
    bool hurry;
    LineupSide side;
    std::string message;  // empty: it opens
  };
  // Each refusal is written as text and title joined by a bar, the form in which KeptMessages
  // stores it. The rows cover another coach's team, the hurry-up, and a side whose play call is
  // not open at the moment.
  const std::vector<Case> cases = {
      {"C", "OFFENSE", false, LineupSide::Offense, "You can only change your team!|Illegal choice"},
      {"H", "OFFENSE", true, LineupSide::Offense, "Invalid choice!|Lineups can't be changed while in a hurry up"},
      {"H", "OFFPLAYER", false, LineupSide::Offense, "You can't change the offense now|Invalid choice!"},
      {"H", "OFFENSE", false, LineupSide::Offense, ""},
      {"H", "OFFENSE", false, LineupSide::Defense, "You can't change the defense now|Invalid choice!"},
      {"H", "DEFENSE", true, LineupSide::Defense, "Invalid choice!|Lineups can't be changed while in a hurry up"},
      {"H", "DEFENSE", false, LineupSide::Defense, ""},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    // Both slots get the same kind of coach, so a row does not depend on which slot owns the side
    // being tried.
    state->situation.CoachTypes[1] = state->situation.CoachTypes[2] = ParseCoachKind(c.coach);
    state->situation.PlayCallMode = test::PhaseOf(c.phase);
    state->switches.HurryUpActive = c.hurry;
    EXPECT_EQ(QuickSubAllowed(*state, *state->display, *state->messages, c.side), c.message.empty()) << c.phase;
    EXPECT_EQ(messages.shown.empty() ? std::string() : messages.shown.back(), c.message);
  }
}

// ---- Audibles ----

TEST_F(ControlsTest, AudibleTableStoredClearedAndUsedAtTheLine) {
  state->rules.LeagueRules.AllowAudibles = 1;
  state->situation.YardsToGoal = 50;
  state->teamSlots.Players(1, 6).Audible = 5;
  for (int p = 1; p <= 5; ++p) state->teamSlots.PlayerStats(StatKind::RealLife, 1, p).RushAttempts = 200;
  EXPECT_EQ(AudibleRatingText(*state), "ALP6 audible: 5");
  for (int look = 1; look <= kAudibleLookCount; ++look) SetAudible(*state, look, look);
  // Look 3 already holds play 3 from the loop above, so the check that each look still equals its
  // own number also proves that the refused 9 changed nothing.
  SetAudible(*state, 3, 9);  // not a play: kept as it was
  for (int look = 1; look <= kAudibleLookCount; ++look) EXPECT_EQ(state->flow.AudiblesByLook(1, look), look);
  EXPECT_EQ(state->flow.AudiblesByLook(2, 1), 0);

  // Against the dime (look 2, an inside run), a pass call changes at the line.
  state->situation.DefenseLineupNumber = 4;
  state->calls.PlayCall = OffenseCall::Short;
  state->calls.CoverageDepth = CoverDepth::Normal;
  // With the table emptied and only look 2 filled, a change at the line can come from no other
  // entry.
  ClearAudibles(*state);
  SetAudible(*state, 2, 2);
  state->rng.ScriptNumber(5, 9);     // the quarterback carries it out
  state->rng.ScriptNumber(2, 3000);  // no audible of his own
  state->rng.ScriptNumber(2, 1500);
  CheckAudibles(*state);
  EXPECT_TRUE(state->lastPlay.AudibleCalled);
  EXPECT_EQ(state->calls.PlayKind, 1);
  // The table names a kind of run and not one play, so any of these four inside runs is a correct
  // result.
  EXPECT_TRUE(state->calls.PlayCall == OffenseCall::Dive || state->calls.PlayCall == OffenseCall::Trap
              || state->calls.PlayCall == OffenseCall::Draw ||
              state->calls.PlayCall == OffenseCall::OffTackle)
      << state->calls.PlayCall;

  // Cleared, nothing changes at the line.
  ClearAudibles(*state);
  for (int look = 1; look <= kAudibleLookCount; ++look) EXPECT_EQ(AudibleFor(*state, look), 0);
  // The first audible replaced the call with a run, so the pass has to be put back. AudibleCalled
  // is still true from that round and is not reset here: the check must clear it itself when
  // nothing changes.
  state->calls.PlayCall = OffenseCall::Short;
  state->rng.ScriptNumber(1, 9);
  state->rng.ScriptNumber(2, 3000);
  state->rng.ScriptNumber(2, 1500);
  CheckAudibles(*state);
  EXPECT_FALSE(state->lastPlay.AudibleCalled);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Short);
}

// ---- Match-ups ----

TEST(Matchup, BaselineReceptionsByYear) {
  // Most steps are pinned on both sides, such as 1944 with 15 and 1945 with 30. Single years that
  // break the trend have rows of their own: 1982 drops to 25 between two years of 38, and 1987 to
  // 35.
  const std::map<int, double> cases = {
      {1930, 15}, {1944, 15}, {1945, 30}, {1959, 30}, {1960, 31}, {1966, 31}, {1967, 32}, {1968, 35},
      {1972, 34}, {1975, 34}, {1977, 35}, {1978, 38}, {1982, 25}, {1983, 38}, {1984, 40}, {1985, 40},
      {1987, 35}, {1990, 40}, {1991, 43}, {1992, 41}, {1993, 43.5}, {1994, 43.5}, {1995, 46}, {1996, 44},
      {1997, 43}, {1999, 43}, {2000, 44}, {2001, 43}, {2004, 43}};
  for (const auto& [year, baseline] : cases) EXPECT_EQ(BaselineReceptionsForYear(year), baseline) << year;
}

TEST(Matchup, RatingWords) {
  // The scale is centred on 5, and values beyond its ends take the outermost word. The written-out
  // sums follow the rating formulas: 5 - (10 - 30) / 4 = 10 gives "Excellent+", 5 - (50 - 30) / 4
  // = 0 gives "Very Poor-", and 5 + (60 - 50) / 15 is about 5.67, "Above Average".
  const std::vector<std::pair<double, std::string>> cases = {
      {5.5, "Above Average"}, {4.5, "Below Average"}, {6.5, "Above Average"}, {0.5, "Very Poor-"},
      {5 - (30 - 30) / 4.0, "Average"}, {5 - (10 - 30) / 4.0, "Excellent+"}, {5 - (8 - 30) / 4.0, "Excellent+"},
      {5 - (50 - 30) / 4.0, "Very Poor-"}, {5 - (60 - 30) / 4.0, "Very Poor-"},
      {5 + (60 - (40 + 10.0 * 5 - 40)) / 15, "Above Average"}, {9.49, "Excellent"}, {-3, "Very Poor-"}};
  for (const auto& [value, word] : cases) EXPECT_EQ(MatchupRatingWord(value), word) << value;
}

TEST_F(ControlsTest, MatchupPairingAndGrids) {
  SlotState& t = state->teamSlots;
  t.PlayerStats(StatKind::RealLife, 1, 3).Receptions = 60;  // the first wide receiver
  t.PlayerStats(StatKind::RealLife, 1, 4).Receptions = 30;
  t.SlotTeams[1].BaseYear = 1985;
  // The Dime's sixth defensive back at place 10 counts a flat 400, above a rated safety.
  for (int place = 1; place <= 11; ++place) t.DefenseLineups(4, place, 2) = static_cast<Byte>(place + 11);
  const MatchupPairing dime = PairReceivers(*state, 1, 2, 1, 4);
  EXPECT_EQ(dime.receivers[1], 3);
  EXPECT_EQ(dime.receivers[2], 4);
  EXPECT_EQ(dime.receivers[3], 5);  // the tight end
  // Three receivers against the Dime: eight places considered. The corner at place 8 (19)
  // scores 405, the safety at place 10 (21) a flat 400 although he is not among them, the
  // outside linebacker at 7 (18) 104 and 20 for his place.
  EXPECT_EQ(dime.defenders[1], 19);
  EXPECT_EQ(dime.defenders[2], 21);
  EXPECT_EQ(dime.defenders[3], 18);
  // The swap exchanges the first two defenders after they have been ranked. The flag is put back
  // below, because the grids that follow expect the normal pairing.
  state->calls.SwapCornersFlags[2] = 1;
  const MatchupPairing swapped = PairReceivers(*state, 1, 2, 1, 4);
  EXPECT_EQ(swapped.defenders[1], 21);
  EXPECT_EQ(swapped.defenders[2], 19);
  state->calls.SwapCornersFlags[2] = 0;

  // The count is set to a known value so the next lines can show that rating a match-up leaves it
  // as the game had it.
  const int backs = state->flow.RunningBackCount = 2;
  const MatchupGrids grids = RateMatchup(*state, 1, 1);
  EXPECT_EQ(state->flow.RunningBackCount, backs);
  EXPECT_EQ(state->lastPlay.BaselineReceptions, 40);
  ASSERT_EQ(grids.man.size(), 6u);
  EXPECT_EQ(grids.man[0].label, "Average Man Def");
  EXPECT_EQ(grids.man[1].label, "ALP3 (60) vs BET20 (6)");
  // The baseline for 1985 is 40 and the defender's 6 counts ten times, so the receiver's 60 is set
  // against 40 + 60 - 40 = 60. The difference is 0 and the value is 5, "Average".
  EXPECT_EQ(grids.man[1].word, MatchupRatingWord(5 + (60 - (40 + 60 - 40)) / 15.0));
  ASSERT_EQ(grids.zone.size(), 4u);
  EXPECT_EQ(grids.zone[3].label, "Long Zone");
  EXPECT_EQ(grids.zone[3].word, grids.zone[1].word);  // the short-zone figure again
  // Only two corners in "Basic 2": the third receiver is shown against nobody.
  for (int place = 1; place <= 11; ++place) t.DefenseLineups(2, place, 2) = 0;
  t.DefenseLineups(2, 8, 2) = 19;
  t.DefenseLineups(2, 9, 2) = 20;
  const MatchupGrids thin = RateMatchup(*state, 1, 2);
  // A missing defender leaves an empty name and a rating of 0, hence the two spaces after "vs".
  // The row stays in the grid, and 0 against 40 + 0 - 40 gives 5 again.
  EXPECT_EQ(thin.man[3].label, "ALP5 (0) vs  (0)");
  EXPECT_EQ(thin.man[3].word, MatchupRatingWord(5 + (0 - (40 + 0 - 40)) / 15.0));
  ASSERT_EQ(grids.run.size(), 10u);
  EXPECT_EQ(grids.run[4].label, "Off Tackle-L");
  EXPECT_EQ(grids.run[9].label, "Pitch-R");
  // The run rows mirror left and right: the defence's run stopping (not rated again here)
  // even on both sides reads the same both ways; weak on the left, the left rows rate higher.
  auto runRows = [&](int left, int right) {
    t.RunStopLeftRatings(1, 2) = left;
    t.RunStopRightRatings(1, 2) = right;
    t.RunStopMiddleRatings(1, 2) = 0;
    t.DefenseRunRatings(1, 2) = 0;
    return RateMatchup(*state, 1, 1).run;
  };
  const std::vector<MatchupRow> even = runRows(20, 20);
  // From row 2 on the runs come in pairs, left on the even row and right on the odd one after it;
  // rows 0 and 1 are not part of the mirroring.
  for (int row = 2; row <= 8; row += 2) {
    EXPECT_EQ(even[row].adjustment, even[row + 1].adjustment) << even[row].label;
    EXPECT_EQ(even[row].word, even[row + 1].word) << even[row].label;
  }
  const std::vector<MatchupRow> weakLeft = runRows(-60, 60);
  // The adjustments are texts, so they are turned into numbers first; compared as strings, signs
  // and digits would sort in the wrong order.
  for (int row = 2; row <= 8; row += 2)
    EXPECT_GT(std::stod(weakLeft[row].adjustment), std::stod(weakLeft[row + 1].adjustment)) << weakLeft[row].label;
  // The first row must not react to the sides: 20 and 20 give it the same figure as -60 and 60.
  EXPECT_EQ(weakLeft[0].adjustment, even[0].adjustment);
}

TEST_F(ControlsTest, MatchupPlayClockLimits) {
  GameFlow& f = state->flow;
  struct Case {
    bool clockOn;
    int seconds;
    bool opens, closes;
  };
  // At exactly 10 seconds both answers are yes: the match-up may still open and must also close.
  // From 11 it may stay open, at 9 it no longer opens. With the clock off the seconds do not
  // count, so 3 is no obstacle.
  const std::vector<Case> cases = {
      {true, 9, false, true}, {true, 10, true, true}, {true, 11, true, false}, {true, 12, true, false},
      {false, 3, true, false}};
  for (const Case& c : cases) {
    f.PlayClockOn = c.clockOn;
    f.PlayClockSeconds = c.seconds;
    EXPECT_EQ(MatchupMayOpen(*state), c.opens) << c.seconds;
    EXPECT_EQ(MatchupMustClose(*state), c.closes) << c.seconds;
  }
  // The last row leaves the play clock off, and that is what gives "N/A" in place of a time.
  EXPECT_EQ(MatchupClockText(*state), "N/A");
  // Without the turn to call the match-up stays shut even with the clock off, which alone would
  // have let it open.
  f.MyTurnToCall = false;
  f.PlayClockOn = false;
  EXPECT_FALSE(MatchupMayOpen(*state));
}

}  // namespace
}  // namespace tolvane

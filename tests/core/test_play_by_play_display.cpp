// The play-by-play panel: the pace of its lines and pauses on a recording clock, the sound
// files of the line codes through a fake sound sink, the home crowd at the end of a play,
// where a long play's lines and the defence's summary land on the 25 labels and in the
// film, the header texts of the defence's call, and paging through the stored plays.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/play_by_play.hpp"
#include "support/pass_letters.hpp"
#include "support/phase_words.hpp"
#include "support/kick_words.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

class RecordingWaits : public GameWaits {
 public:
  void Pause(double seconds) override { pauses.push_back(seconds); }
  void Hourglass(bool on) override { hourglass.push_back(on); }
  double Total() const { return std::accumulate(pauses.begin(), pauses.end(), 0.0); }
  std::vector<double> pauses;
  std::vector<bool> hourglass;
};

class FakeSoundSink : public SoundSink {
 public:
  void PlaySoundFile(const std::string& name) override { files.push_back(name); }
  std::vector<std::string> files;
};

// The panel as the window would show it: the label texts, the flag's label, the header.
class RecordingPanel : public SilentGameDisplay {
 public:
  void StartPlayByPlay(const std::string& text, bool newPlay) override {
    header = text;
    flagLabel = 0;
    ++(newPlay ? newPlays : replays);
    if (newPlay) labels.clear();
    else
      for (int l = 1; l < kPbpLabels; ++l) labels.erase(l);
  }
  void ShowNarrationLine(int label, const std::string& text, int, bool flag) override {
    labels[label] = text;
    lineLabels.push_back(label);
    if (flag) flagLabel = label;
  }
  void SetPbpLabel(int label, const std::string& text) override { labels[label] = text; }
  void FinishPlayByPlay() override { ++finished; }
  std::string Label(int l) const {
    auto it = labels.find(l);
    return it == labels.end() ? std::string() : it->second;
  }
  std::string header;
  std::map<int, std::string> labels;
  std::vector<int> lineLabels;
  int flagLabel = 0, newPlays = 0, replays = 0, finished = 0;
};

class PlayByPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<ProgramState>();
    ProgramState& s = *state;
    s.waits = &waits;
    s.sounds = &sink;
    s.display = &panel;
    s.rng.Seed(7);
    s.situation.CoachTypes[1] = CoachKind::Computer;
    s.situation.CoachTypes[2] = CoachKind::Computer;
    s.situation.OffenseSlot = 1;
    s.situation.DefenseSlot = 2;
    s.situation.YardsToGoal = 60;
    s.situation.DefenseLineupNumber = 1;
    s.calls.PlayKind = 1;
    s.calls.DefenseCall = DefensivePlay::Basic;
    s.calls.CoverageType = Coverage::Zone;
    s.calls.CoverageDepth = CoverDepth::Normal;
    s.lastPlay.FumbleResult = Fumble::None;
    for (int p = 1; p <= 11; ++p) s.teamSlots.Players(1, p).ShortName = "Off" + std::to_string(p) + "   ";
  }

  // A play of `count` lines "line 1", "line 2", ...
  void Lines(int count, Byte sound = kSoundNone) {
    NarrationState& n = state->narration;
    StartPlayLines(n);
    n.PbpLineCount = count;
    for (int i = 1; i <= count; ++i) {
      n.PlayTextLines[i] = "line " + std::to_string(i) + "  ";
      n.LineSoundCodes[i] = sound;
    }
  }

  std::unique_ptr<ProgramState> state;
  RecordingWaits waits;
  FakeSoundSink sink;
  RecordingPanel panel;
};

// The pauses of a new play: the header (a human coaching), one per line at the narration
// speed (with a floor while sounds play, none while the whole field replays the play), the
// network's and the pause preference's after the lines.
TEST_F(PlayByPlayTest, LinesArePacedAtTheNarrationSpeedWithThePausesAroundThem) {
  struct Case {
    const char* what;
    long speed;
    int pause;
    bool human, sounds, network, wholeFieldReplay;
    std::vector<double> expected;
  };
  const double s5 = 5.0 / 14, s7 = 7.0 / 14;
  const Case cases[] = {
      {"speed 0 between computers waits nothing", 0, 0, false, false, false, false, {}},
      {"a human coach: the header first", 7, 0, true, false, false, false, {0.75, s7, s7, s7}},
      {"sounds hold each line at least 0.2 s", 0, 0, false, true, false, false, {0.2, 0.2, 0.2}},
      {"a slow line is not shortened by sounds", 5, 0, false, true, false, false, {s5, s5, s5}},
      {"pause 10 in a network game", 5, 10, true, false, true, false, {1.75, s5, s5, s5, 0.3, 4.0}},
      {"the whole-field replay sets the pace", 7, 0, true, true, false, true, {0.75}},
  };
  for (const Case& c : cases) {
    ProgramState& s = *state;
    waits.pauses.clear();
    s.setup.PbpSpeed = c.speed;
    s.setup.Settings.PbpPause = static_cast<Byte>(c.pause);
    s.setup.Settings.SoundEffects = c.sounds ? 1 : 0;
    s.setup.Settings.ShowVideo = c.wholeFieldReplay ? 1 : 0;
    s.setup.Settings.FieldView = c.wholeFieldReplay ? 1 : 0;
    s.situation.CoachTypes[1] = c.human ? CoachKind::Human : CoachKind::Computer;
    s.switches.InternetHost = c.network;
    Lines(3);
    ShowPlayByPlay(s);
    ASSERT_EQ(waits.pauses.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(waits.pauses[i], c.expected[i], 1e-9) << c.what;
  }
  // The vertical view with the video on has no replay: its lines are paced.
  waits.pauses.clear();
  state->setup.Settings.ShowVideo = 1;
  state->setup.Settings.FieldView = 0;
  state->setup.Settings.SoundEffects = 0;
  state->setup.PbpSpeed = 7;
  state->situation.CoachTypes[1] = CoachKind::Computer;
  state->switches.InternetHost = false;
  state->setup.Settings.PbpPause = 0;
  waits.hourglass.clear();
  Lines(4);
  ShowPlayByPlay(*state);
  EXPECT_NEAR(waits.Total(), 4 * 0.5, 1e-9);
  EXPECT_EQ(waits.hourglass, (std::vector<bool>{true, false}));  // busy while the lines come
}

TEST_F(PlayByPlayTest, EachSoundCodeHasItsFileAndItsDraw) {
  struct Case {
    int code;
    bool whistle;
    long draw, of;  // of 0: no draw is made
    const char* file;
  };
  const Case cases[] = {
      {kSoundTackle, false, 3, 5, "QVF tackle 3.wav"},
      {kSoundLongBlock, false, 2, 2, "QVF block long 2.wav"},
      {kSoundBlock, false, 8, 8, "QVF block 8.wav"},
      {kSoundPass, false, 1, 1, "QVF pass 1.wav"},
      {kSoundKick, false, 4, 4, "QVF kick 4.wav"},
      {kSoundCheer, false, 1, 5, "QVF cheer 1.wav"},
      {kSoundBigCheer, false, 0, 0, "QVF cheer 5.wav"},
      {kSoundWhistle, true, 2, 3, "QVF Referee Whistle 2.wav"},
      {kSoundWhistle, false, 0, 0, ""},
      {kSoundNone, true, 0, 0, ""},
      {9, true, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Random rng(1);
    if (c.of > 0) rng.ScriptNumber(c.draw, c.of);
    EXPECT_EQ(SoundFileName(c.code, c.whistle, rng), c.file) << c.code;
    EXPECT_EQ(rng.DrawCount(), c.of > 0 ? 1u : 0u) << c.code;
    EXPECT_EQ(rng.ScriptedLeft(), 0u) << c.code;
  }
}

// Line by line, each line's sound goes to the sink as it is shown; the whistle only with
// its preference; with sounds off nothing is played and nothing drawn.
TEST_F(PlayByPlayTest, LineSoundsGoToTheSinkOnlyWithSoundEffects) {
  ProgramState& s = *state;
  s.situation.OffenseSlot = 1;  // the visitor's short gain: no crowd
  s.lastPlay.PlayYards = 2;
  for (int whistle : {0, 1}) {
    sink.files.clear();
    s.setup.Settings.SoundEffects = 1;
    s.setup.Settings.WhistleSound = static_cast<Byte>(whistle);
    Lines(4);
    s.narration.LineSoundCodes[1] = kSoundPass;
    s.narration.LineSoundCodes[2] = kSoundBlock;
    s.narration.LineSoundCodes[4] = kSoundWhistle;
    ShowPlayByPlay(s);
    ASSERT_EQ(sink.files.size(), whistle ? 3u : 2u);
    EXPECT_EQ(sink.files[0], "QVF pass 1.wav");
    EXPECT_EQ(sink.files[1].rfind("QVF block ", 0), 0u);
    if (whistle) { EXPECT_EQ(sink.files[2].rfind("QVF Referee Whistle ", 0), 0u); }
    EXPECT_EQ(s.narration.LineSoundCodes[2], kSoundNone);  // emptied at the end
  }
  sink.files.clear();
  s.setup.Settings.SoundEffects = 0;
  Lines(3, kSoundTackle);
  const auto draws = s.rng.DrawCount();
  ShowPlayByPlay(s);
  EXPECT_TRUE(sink.files.empty());
  EXPECT_EQ(s.rng.DrawCount(), draws);
}

// The crowd after the lines: on the last line, the big cheer for a long home touchdown;
// never for a kickoff or a try kick, nor for the visitor's success.
TEST_F(PlayByPlayTest, TheHomeCrowdCheersOnTheLastLine) {
  struct Case {
    const char* what;
    int kind, offense, yards;
    bool touchdown;
    const char* pass;
    const char* punt;
    const char* cheer;  // the file's stem, "" for none
  };
  const Case cases[] = {
      {"long home touchdown run", 1, 2, 60, true, "", "", "QVF cheer 5.wav"},
      {"short home touchdown pass", 2, 2, 12, true, "C", "", "QVF cheer "},
      {"home touchdown pass intercepted", 2, 2, 12, true, "I", "", ""},
      {"visitor touchdown", 1, 1, 60, true, "", "", ""},
      {"home defence intercepts", 2, 1, 0, false, "I", "", "QVF cheer "},
      {"home defence stops a run for -4", 1, 1, -4, false, "", "", "QVF cheer "},
      {"home team blocks a punt", 3, 1, 0, false, "", "BK", "QVF cheer "},
      {"home kickoff return touchdown", 5, 2, 95, true, "", "", ""},
      {"home try kick", 6, 2, 0, false, "", "", ""},
  };
  for (const Case& c : cases) {
    ProgramState& s = *state;
    sink.files.clear();
    s.setup.Settings.SoundEffects = 1;
    s.calls.PlayKind = c.kind;
    s.situation.OffenseSlot = c.offense;
    s.situation.DefenseSlot = 3 - c.offense;
    s.lastPlay.PlayYards = c.yards;
    s.lastPlay.TouchdownFlag = c.touchdown;
    s.lastPlay.PassOutcome = test::PassOf(c.pass);
    s.lastPlay.PuntResult = test::PuntOf(c.punt);
    s.rng.ScriptNumber(20, 20);  // a home gain must top 40
    Lines(5);
    ShowPlayByPlay(s);
    s.rng.ClearScript();
    if (std::string(c.cheer).empty()) {
      EXPECT_TRUE(sink.files.empty()) << c.what;
    } else {
      ASSERT_EQ(sink.files.size(), 1u) << c.what;
      EXPECT_EQ(sink.files[0].rfind(c.cheer, 0), 0u) << c.what << ": " << sink.files[0];
    }
  }
  // On the whole field with the video on, the crowd is heard for 0.2 s.
  waits.pauses.clear();
  sink.files.clear();
  state->setup.Settings.ShowVideo = 1;
  state->setup.Settings.FieldView = 1;
  state->calls.PlayKind = 1;
  state->situation.OffenseSlot = 2;
  state->situation.DefenseSlot = 1;
  state->lastPlay.PlayYards = 70;
  state->lastPlay.TouchdownFlag = true;
  state->lastPlay.PassOutcome = Pass::None;
  Lines(2);
  ShowPlayByPlay(*state);
  ASSERT_EQ(sink.files.size(), 1u);
  EXPECT_EQ(sink.files[0], "QVF cheer 5.wav");
  EXPECT_EQ(waits.pauses, std::vector<double>{0.2});
}

// Lines past the 25th all go to label 25, one replacing the other; the summary goes two
// labels below the last line but never below label 24, and the film keeps the play with a
// separator and the summary under it.
TEST_F(PlayByPlayTest, LongPlaysAndTheSummaryLandWhereThePanelHasRoom) {
  struct Case {
    int lines;
    int summaryLabel;
    const char* label25;
  };
  for (const Case c : {Case{27, 24, "line 27"}, Case{23, 24, ""}, Case{5, 7, ""}}) {
    ProgramState& s = *state;
    panel.lineLabels.clear();
    s.calls.BlitzerCount = 2;
    s.lastPlay.PenaltyFlagLine = 25;
    Lines(c.lines);
    ShowPlayByPlay(s);
    const std::string summary = "Basic-1 'BASIC' Bz2   zone";
    ASSERT_EQ(static_cast<int>(panel.lineLabels.size()), c.lines);
    for (int i = 1; i <= c.lines; ++i) EXPECT_EQ(panel.lineLabels[static_cast<std::size_t>(i - 1)], std::min(i, 25));
    for (int l = 1; l < c.summaryLabel; ++l)
      EXPECT_EQ(panel.Label(l), l <= c.lines ? "line " + std::to_string(l) : "") << c.lines;
    EXPECT_EQ(panel.Label(c.summaryLabel), summary) << c.lines;
    EXPECT_EQ(panel.Label(25), c.label25) << c.lines;
    EXPECT_EQ(panel.flagLabel, c.lines >= 25 ? 25 : 0);
    EXPECT_EQ(panel.header, summary);

    const int play = s.situation.PlayCount;
    const auto& film = s.narration.GameFilmLines[play];
    for (int l = 1; l < c.summaryLabel && l <= c.lines; ++l) EXPECT_EQ(film[l], "line " + std::to_string(l));
    EXPECT_EQ(film[c.summaryLabel + 1], ".....") << c.lines;
    EXPECT_EQ(film[c.summaryLabel + 2], summary) << c.lines;
    EXPECT_EQ(s.narration.PbpShownPlay, play);
  }
  // A kick has no summary: its label stays empty and the film has no separator.
  state->calls.PlayKind = 3;
  Lines(4);
  ShowPlayByPlay(*state);
  EXPECT_EQ(panel.Label(6), "");
  EXPECT_EQ(state->narration.GameFilmLines[state->situation.PlayCount][7], "");
}

TEST_F(PlayByPlayTest, TheHeaderAndTheSummaryTellTheDefencesCall) {
  struct Case {
    const char* what;
    int kind, lineup;
    const char* mode;
    const char* call;
    const char* depth;
    const char* coverage;
    int blitzers, keyed, doubled1, doubled2, triple;
    const char* spread;
    const char* shading;
    const char* style;
    const char* header;
    const char* summary;
  };
  const Case cases[] = {
      {"basic, keyed and doubled", 2, 3, "DEFENSE", "BASIC", "DEEP", "ZONE", 2, 1, 3, 4, 0, "NORMAL", "NORMAL", "NORMAL",
       "Nickel 'BASIC' Bz2 Key-Off1 Dbl-Off3 & Off4 d-zone", "Nickel 'BASIC' Bz2 Key-Off1 Dbl-Off3 & Off4 d-zone"},
      {"pass ignores the key", 2, 4, "DEFENSE", "PASS", "VERYDEEP", "MAN", 0, 1, 3, 0, 5, "IN", "OUTSIDE", "AGGRESSIVE",
       "Dime 'PASS' Dbl-Off3 Triple-Off5 vd-man-in line-out aggressive",
       "Dime 'PASS' Dbl-Off3 Triple-Off5 vd-man-in line-out aggressive"},
      {"run keys a runner", 1, 6, "DEFENSE", "RUN", "TIGHT", "ZONE", 0, 2, 0, 0, 0, "OUT", "LEFT", "CONSERVATIVE",
       "Run-1 'RUN'-Off2 t-zone-out line-L conservative", "Run-1 'RUN' Key-Off2 t-zone-out line-L conservative"},
      {"goal line, short", 1, 7, "DEFENSE", "GOALLINE", "SHORT", "ZONE", 1, 0, 0, 0, 0, "NORMAL", "INSIDE", "NORMAL",
       "Run-2 'GOALLINE' Bz1 s-zone line-I", "Run-2 'GOALLINE' Bz1 s-zone line-I"},
      {"punt", 3, 1, "PUNT", "", "NORMAL", "ZONE", 0, 0, 0, 0, 0, "NORMAL", "RIGHT", "NORMAL", "Punt: puntdeep/return line-R",
       ""},
      {"field goal", 4, 1, "FIELDGOAL", "", "NORMAL", "ZONE", 0, 0, 0, 0, 0, "NORMAL", "NORMAL", "NORMAL", "Field Goal Attempt",
       ""},
      {"kickoff", 5, 1, "KICKOFF", "", "NORMAL", "ZONE", 0, 0, 0, 0, 0, "NORMAL", "NORMAL", "NORMAL", "Kickoff: kickonside", ""},
      {"try kick", 6, 1, "EXTRAPOINT", "", "NORMAL", "ZONE", 0, 0, 0, 0, 0, "NORMAL", "NORMAL", "NORMAL", "Extra Point", ""},
  };
  for (const Case& c : cases) {
    ProgramState& s = *state;
    Calls& k = s.calls;
    k.PlayKind = c.kind;
    s.situation.DefenseLineupNumber = c.lineup;
    s.situation.PlayCallMode = test::PhaseOf(c.mode);
    k.DefenseCall = test::PlayOf(c.call);
    k.CoverageDepth = test::DepthOf(c.depth);
    k.CoverageType = test::CoverageOf(c.coverage);
    k.BlitzerCount = c.blitzers;
    k.KeyedPlayer = c.keyed;
    k.DoubledReceivers[1] = c.doubled1;
    k.DoubledReceivers[2] = c.doubled2;
    k.TripleCoveredReceiver = c.triple;
    k.PassSpread = test::SpreadOf(c.spread);
    k.LineShading = test::ShadeOf(c.shading);
    k.DefenseStyle = test::StyleOf(c.style);
    k.PlayCall = c.kind == 3 ? OffenseCall::PuntDeep : c.kind == 5 ? OffenseCall::KickOnside : OffenseCall::None;
    k.ReturnTeamCall = ReturnCall::Return;
    EXPECT_EQ(DefenseCallText(s, false), c.header) << c.what;
    EXPECT_EQ(DefenseCallText(s, true), c.summary) << c.what;
  }
  state->calls.KeyedPlayer = 999;  // no key
  state->calls.DefenseCall = DefensivePlay::Run;
  state->calls.PlayKind = 1;
  EXPECT_EQ(DefenseCallText(*state, false).find("Off"), std::string::npos);
}

// The analysis of a play: its odds by kind, formatted for the grid, and what it came to.
TEST_F(PlayByPlayTest, TheAnalysisGridShowsThePlaysOddsAndResult) {
  struct Case {
    const char* what;
    int kind;
    const char* passOutcome;
    int yards;
    const char* storedResult;  // a kick's result, stored by its own routine
    std::vector<std::pair<std::string, std::string>> rows;
    const char* result;
  };
  const Case cases[] = {
      {"run", 1, "", 12, "", {{"Average Gain", " 4.3"}, {"Gain%", "55.0"}, {"Gain of 10+", "12.5"},
                               {"Gain of 30+", " 1.0"}, {"Worst", "  -3"}, {"Fumble%", " 0.8"}}, "  12"},
      {"run for nothing", 1, "", 0, "", {}, " 0"},
      {"sack", 2, "K", -7, "", {{"Complete", "61.0"}, {"Incomplete", "30.0"}, {"Intercepted", " 3.0"},
                                {"Sacked", " 6.0"}, {"Quarterback Run", " 2.0"}, {"Dumpoff", " 9.5"},
                                {"Average Gain", "11.2"}}, "Sack"},
      {"interception", 2, "I", 0, "", {}, " Int"},
      {"incompletion", 2, "X", 0, "", {}, " Inc"},
      {"completion of 100% odds", 2, "C", 23, "", {{"Complete", "100.0"}}, "  23"},
      {"punt", 3, "", 0, "TB", {{"Punt", "41.5"}, {"Ret", "8.0"}}, "TB"},
      {"field goal", 4, "", 0, "", {{"FG%", "77.0"}}, ""},
      {"kickoff", 5, "", 25, "", {{"Kick", "64.0"}, {"Ret", "22.5"}}, "  25"},
  };
  for (const Case& c : cases) {
    ProgramState& s = *state;
    PlayOdds& o = s.odds;
    const int play = s.situation.PlayCount + 1;
    s.calls.PlayKind = c.kind;
    s.calls.PlayCall = OffenseCall::Dive;
    s.lastPlay.PassOutcome = test::PassOf(c.passOutcome);
    s.lastPlay.PlayYards = c.yards;
    ByPlay(s.flow.PlayKindByPlay, play) = c.kind <= 2 ? c.kind : 0;
    if (c.kind >= 3) ByPlay(o.PlayKindByPlay, play) = c.kind;
    ByPlay(o.RunAverageGainByPlay, play) = 4.3;
    ByPlay(o.RunGainChanceByPlay, play) = 55;
    ByPlay(o.RunGain10ChanceByPlay, play) = 12.5;
    ByPlay(o.RunGain30ChanceByPlay, play) = 1.0;
    ByPlay(o.RunWorstGainByPlay, play) = -3;
    ByPlay(o.FumbleChanceByPlay, play) = 0.8;
    ByPlay(o.CompletionChanceByPlay, play) = c.kind == 2 && c.yards == 23 ? 100.0 : 61.0;
    ByPlay(o.IncompletionChanceByPlay, play) = 30.0;
    ByPlay(o.InterceptionChanceByPlay, play) = 3.0;
    ByPlay(o.SackChanceByPlay, play) = 6.0;
    ByPlay(o.QbRunChanceByPlay, play) = 2.0;
    ByPlay(o.DumpoffChanceByPlay, play) = 9.5;
    ByPlay(o.PassAverageGainByPlay, play) = 11.2;
    ByPlay(o.PuntAverageByPlay, play) = 41.5;
    ByPlay(o.PuntReturnAverageByPlay, play) = 8.0;
    ByPlay(o.FieldGoalChanceByPlay, play) = 77.0;
    ByPlay(o.KickoffDistanceByPlay, play) = 64.0;
    ByPlay(o.KickReturnAverageByPlay, play) = 22.5;
    ByPlay(o.PlayResultByPlay, play) = c.storedResult;
    Lines(2);
    ShowPlayByPlay(s);
    ASSERT_EQ(s.situation.PlayCount, play);
    const PlayAnalysis a = AnalyzePlay(s, play);
    for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(a.rows.at(r), c.rows[r]) << c.what;
    EXPECT_EQ(a.result, c.result) << c.what;
    if (c.kind >= 3) {
      const char* call = c.kind == 3 ? "Punt" : c.kind == 4 ? "Field Goal" : "Kickoff";
      EXPECT_EQ(a.offenseCaption, std::string("  ") + call) << c.what;
      EXPECT_EQ(a.defenseCaption, std::string("  ") + call) << c.what;
      EXPECT_EQ(a.offenseLines.back(), "") << c.what;  // no bad snap on a kick
    } else {
      EXPECT_EQ(a.offenseLines.back(), " Bad Snap: 1/100") << c.what;
    }
  }
}

// A display that fails in the middle of a play: the failure goes on to the play's step
// record, and the panel is closed and the hourglass gone, so the window takes calls again.
TEST_F(PlayByPlayTest, AFailingLineClosesThePanelAndGoesOn) {
  struct FailingPanel : RecordingPanel {
    void ShowNarrationLine(int label, const std::string& text, int sound, bool flag) override {
      RecordingPanel::ShowNarrationLine(label, text, sound, flag);
      if (label == 2) throw std::runtime_error("no line 2");
    }
  } failing;
  state->display = &failing;
  Lines(3);
  EXPECT_THROW(ShowPlayByPlay(*state), std::runtime_error);
  EXPECT_EQ(failing.finished, 1);
  EXPECT_EQ(waits.hourglass, (std::vector<bool>{true, false}));
  EXPECT_FALSE(state->narration.PbpShowing);
}

// Paging shows stored plays from the film, one play at a time and never past the first or
// the last; it adds no play, plays no sound, waits for nothing and changes no possession.
TEST_F(PlayByPlayTest, PagingIsClampedToThePlaysPlayedAndChangesNothing) {
  ProgramState& s = *state;
  s.setup.Settings.SoundEffects = 1;
  s.setup.PbpSpeed = 5;
  for (int play = 1; play <= 3; ++play) {
    Lines(2, kSoundTackle);
    s.narration.PlayTextLines[1] = "play " + std::to_string(play);
    ShowPlayByPlay(s);
  }
  ASSERT_EQ(s.situation.PlayCount, 3);
  waits.pauses.clear();
  waits.hourglass.clear();
  sink.files.clear();
  s.lastPlay.PenaltyFlagLine = 1;
  const auto draws = s.rng.DrawCount();
  const int newPlays = panel.newPlays;

  const std::vector<std::pair<int, int>> steps = {{-1, 2}, {-1, 1}, {-1, 1}, {1, 2}, {1, 3}, {1, 3}, {1, 3}};
  for (const auto& [step, shown] : steps) {
    PagePlayByPlay(s, *s.display, step);
    EXPECT_EQ(s.narration.PbpShownPlay, shown);
    EXPECT_EQ(panel.header, "Replay");
    EXPECT_EQ(panel.Label(1), "play " + std::to_string(shown));
    EXPECT_EQ(panel.Label(2), "line 2");
    EXPECT_EQ(panel.flagLabel, 0);
    EXPECT_FALSE(s.narration.PbpReplaying);
  }
  EXPECT_EQ(s.situation.PlayCount, 3);
  EXPECT_EQ(s.narration.GameFilmLines.size(), 3);
  EXPECT_EQ(panel.newPlays, newPlays);
  EXPECT_EQ(panel.replays, static_cast<int>(steps.size()));
  EXPECT_TRUE(sink.files.empty());
  EXPECT_TRUE(waits.pauses.empty());
  EXPECT_TRUE(waits.hourglass.empty());
  EXPECT_EQ(s.rng.DrawCount(), draws);
  EXPECT_EQ(s.situation.OffenseSlot, 1);
  EXPECT_EQ(s.situation.DefenseSlot, 2);

  // Before the first play there is nothing to page through.
  auto fresh = std::make_unique<ProgramState>();
  RecordingPanel quiet;
  fresh->display = &quiet;
  PagePlayByPlay(*fresh, *fresh->display, -1);
  PagePlayByPlay(*fresh, *fresh->display, 1);
  EXPECT_EQ(quiet.replays, 0);
  EXPECT_EQ(fresh->narration.PbpShownPlay, 0);
}

}  // namespace
}  // namespace tolvane

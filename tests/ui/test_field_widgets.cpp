// The field display widgets, offscreen, on a game state built from the sample league (no
// game window): the scoreboard, the side panes and both field views in three situations
// (scrimmage, punt, kickoff), each saved as a picture under the build folder's screenshots.
#include <QtTest>
#include <fstream>

#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_options.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "ui/common/media.hpp"
#include "ui/field/field_widgets.hpp"

using namespace tolvane;

class TestFieldWidgets : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::SampleLeague> league_;

  ProgramState& State() { return *league_->state; }

  void Situation(const std::string& mode, int yardsToGoal) {
    ProgramState& s = State();
    s.situation.PlayCallMode = mode;
    s.situation.YardsToGoal = yardsToGoal;
    s.situation.YardsToGo = 10;
    s.situation.Down = 1;
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 425;
    s.situation.OffenseSlot = 1;
    s.situation.DefenseSlot = 2;
    s.situation.OffenseLineupNumber = 1;
    s.situation.DefenseLineupNumber = 1;
    s.switches.GameStarted = true;
    CountOffensePersonnel(s);
    AssignPassCoverage(s);
  }

 private slots:
  void initTestCase() {
    league_ = std::make_unique<test::SampleLeague>();
    ProgramState& s = State();
    test::LoadLeagueTeam(s, 1, 1);
    test::LoadLeagueTeam(s, 2, 2);
    s.setup.LogoFolder = league_->folder.path() / "TeamLogos";
    QVERIFY(ui::InstallShippedMedia(league_->folder.path()).isEmpty());
    s.setup.Settings.DisplayInsetField = 1;
    s.setup.Settings.OffensiveStatsOnField = 1;
    s.setup.Settings.ShowEndZoneLogos = 1;
    s.weather.Temperature = 48;
    s.weather.WeatherText = "None";
    s.weather.WindText = "10-20";
    s.flow.KickoffLine = 35;
    s.rules.KickoffYardLine = 35;
    s.flow.CoinTossWinnerSlot = 2;
    s.situation.TimeoutsLeft[1] = 3;
    s.situation.TimeoutsLeft[2] = 2;
    s.situation.ScoreBySlot[1] = 10;
    s.situation.ScoreBySlot[2] = 7;
  }

  void BothViewsInThreeSituations() {
    struct Case {
      const char* name;
      const char* mode;
      int yardsToGoal;
      int rain, snow;
    };
    const Case cases[] = {{"scrimmage", "OFFENSE", 35, 0, 0}, {"punt", "PUNT", 72, 1, 0}, {"kickoff", "KICKOFF", 65, 0, 1}};
    for (const Case& c : cases) {
      Situation(c.mode, c.yardsToGoal);
      State().weather.RainLevel = c.rain;
      State().weather.SnowLevel = c.snow;

      ui::VerticalFieldView vertical;
      vertical.resize(1000, 350);
      vertical.Refresh(State());
      QCOMPARE(vertical.VisibleMarkers(), 22);
      QVERIFY(test::SaveScreenshot(vertical, QString("field-vertical-%1").arg(c.name)));

      ui::HorizontalFieldView horizontal;
      horizontal.resize(1200, 533);
      horizontal.Refresh(State());
      QCOMPARE(horizontal.VisibleMarkers(), 22);
      QVERIFY(test::SaveScreenshot(horizontal, QString("field-horizontal-%1").arg(c.name)));
    }
    // High-DPI: the same view drawn at twice the pixels is still laid out by its own size.
    ui::HorizontalFieldView sharp;
    sharp.resize(600, 266);
    sharp.Refresh(State());
    QImage twice(1200, 532, QImage::Format_ARGB32);
    twice.setDevicePixelRatio(2);
    sharp.render(&twice);
    QVERIFY(twice.save(test::ScreenshotFolder() + "/field-horizontal-hidpi.png"));
  }

  void MarkersAnswerALeftClick() {
    Situation("OFFENSE", 35);
    std::vector<std::pair<bool, int>> clicks;
    const ui::MarkerClick record = [&clicks](bool offense, int place) { clicks.emplace_back(offense, place); };
    ui::VerticalFieldView vertical;
    vertical.resize(1000, 350);
    vertical.Refresh(State());
    vertical.SetMarkerClick(record);
    ui::HorizontalFieldView horizontal;
    horizontal.resize(1200, 533);
    horizontal.Refresh(State());
    horizontal.SetMarkerClick(record);
    for (QWidget* view : {static_cast<QWidget*>(&vertical), static_cast<QWidget*>(&horizontal)}) {
      auto centre = [&](bool offense, int place) {
        return (view == &vertical ? vertical.MarkerCentre(offense, place) : horizontal.MarkerCentre(offense, place))
            .toPoint();
      };
      clicks.clear();
      QTest::mouseClick(view, Qt::LeftButton, {}, centre(true, 6));   // the quarterback
      QTest::mouseClick(view, Qt::RightButton, {}, centre(true, 6));  // not a left click
      QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, 1));      // no marker there
      QCOMPARE(clicks.size(), std::size_t(1));
      QCOMPARE(clicks[0], std::make_pair(true, 6));
    }
  }

  void ScoreboardAndPanes() {
    Situation("OFFENSE", 15);
    ProgramState& s = State();
    UpdateDisplayedSituation(s);
    ui::ScoreboardWidget board;
    board.resize(700, 120);
    board.Refresh(s);
    QVERIFY(board.Shown().downs.redZone);
    QCOMPARE(QString::fromStdString(board.Shown().clock), QString("7:05"));
    QVERIFY(test::SaveScreenshot(board, "field-scoreboard"));

    ui::SidePanesWidget panes;
    panes.resize(700, 700);
    panes.Refresh(s);
    QCOMPARE(static_cast<int>(panes.Shown().panes[0].lineup.size()), 11);
    QVERIFY(test::SaveScreenshot(panes, "field-side-panes"));
    Situation("PUNT", 70);
    panes.Refresh(s);
    QVERIFY(panes.Shown().panes[1].specialTeams);
    QVERIFY(test::SaveScreenshot(panes, "field-side-panes-punt"));
  }

  void AShortLogoGivesThePlaceholder() {
    const std::filesystem::path folder = league_->folder.path() / "TeamLogos";
    std::ofstream(folder / "short.jpg", std::ios::binary) << std::string(49, 'x');
    const QImage placeholder = ui::LoadLogo({}).toImage();
    QVERIFY(!placeholder.isNull());
    QCOMPARE(ui::LoadLogo(folder / "short.jpg").toImage(), placeholder);
    QVERIFY(ui::LoadLogo(folder / "Tolvane.jpg").toImage() != placeholder);
  }
};

QTEST_MAIN(TestFieldWidgets)
#include "test_field_widgets.moc"

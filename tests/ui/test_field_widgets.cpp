// The field display widgets, offscreen, on a game state built from the sample league (no
// game window): the scoreboard, the two side tabs with the coverage grid, both field views
// in three situations (scrimmage, punt, kickoff) and the vertical view's marker style, each
// saved as a picture under the build folder's screenshots.
#include <QtTest>
#include <fstream>

#include "core/data/text.hpp"
#include "core/display/side_panes.hpp"
#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_options.hpp"
#include "core/season/sample_league.hpp"
#include "support/gui_suite.hpp"
#include "support/phase_words.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/field/field_colours.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/field/side_tabs.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_field_widgets {

using namespace tolvane;

class TestFieldWidgets : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::SampleLeague> league_;

  ProgramState& State() { return *league_->state; }

  void Situation(const std::string& mode, int yardsToGoal) {
    ProgramState& s = State();
    s.situation.PlayCallMode = test::PhaseOf(mode);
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
  // Every team of a 32-team sample league, on its home and road colours and on a hand-made
  // set of poor pairs: the text drawn on a team's colours reads at a contrast of 4.5 or more.
  void TeamTextsReadOnTheirColours() {
    test::SampleLeague league(32, 3);
    ProgramState& s = *league.state;
    int pairs = 0;
    for (int team : SampleTeamNumbers(32)) {
      test::LoadLeagueTeam(s, 1, team);
      const TeamMiscRecord& m = s.teamSlots.TeamMiscs[1];
      for (const display::TeamColours& c : {display::TeamColours{m.HomeForeColor, m.HomeBackColor},
                                            display::TeamColours{m.RoadForeColor, m.RoadBackColor}}) {
        const auto [fore, back] = ui::TeamColoursOf(c, ui::kHomeFallback);
        QVERIFY2(ui::ContrastRatio(fore, back) >= ui::kReadableContrast,
                 qPrintable(QString("team %1: %2 on %3").arg(team).arg(fore.name(), back.name())));
        ++pairs;
      }
    }
    QCOMPARE(pairs, 64);
    // Stored as 0x00BBGGRR: dark text on purple, grey on dark grey, yellow on white.
    const struct {
      Long fore, back;
    } poor[] = {{0x202020, 0x800080}, {0x808080, 0x404040}, {0x00FFFF, 0xFFFFFF}, {0x000000, 0x000001}};
    for (const auto& p : poor) {
      const auto [fore, back] = ui::TeamColoursOf({p.fore, p.back}, ui::kVisitorFallback);
      QVERIFY(ui::ContrastRatio(fore, back) >= ui::kReadableContrast);
    }
    // A pair that reads well keeps its text colour.
    QCOMPARE(ui::TeamColoursOf({0xFFFFFF, 0x800000}, ui::kVisitorFallback).first, QColor(Qt::white));
  }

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

    ui::SideTabWidget visitor(1), home(2);
    ui::CoverGridWidget cover;
    visitor.resize(330, 640);
    home.resize(330, 640);
    cover.resize(330, 130);
    for (QWidget* w : std::initializer_list<QWidget*>{&visitor, &home, &cover}) w->show();
    auto refresh = [&] {
      board.Refresh(s);
      const display::SidePanes panes = display::BuildSidePanes(s, s.setup.Settings);
      visitor.Refresh(panes, board.Shown(), s.setup.Settings.ScreenTabFont);
      home.Refresh(panes, board.Shown(), s.setup.Settings.ScreenTabFont);
      cover.Refresh(panes);
    };
    auto grid = [](ui::SideTabWidget& tab) {
      return tab.findChild<QTableWidget*>(QString("LineupGrid%1").arg(tab.Slot()));
    };
    s.setup.Settings.LineupTabs[1] = 0;
    s.setup.Settings.LineupTabs[2] = 0;
    refresh();
    QCOMPARE(visitor.objectName(), QString("LineupTab1"));
    QCOMPARE(visitor.tabText(0), QString::fromStdString(Trim(s.teamSlots.SlotTeams[1].Abbreviation)));
    QCOMPARE(home.tabText(0), QString::fromStdString(Trim(s.teamSlots.SlotTeams[2].Abbreviation)));
    for (ui::SideTabWidget* tab : {&visitor, &home}) {
      QCOMPARE(grid(*tab)->rowCount(), 11);
      QCOMPARE(grid(*tab)->columnCount(), 3);
      QVERIFY(!grid(*tab)->item(10, 1)->text().isEmpty());  // a last name in place 11
    }
    QCOMPARE(cover.item(0, 0)->text(), QString("Receiver"));
    QCOMPARE(cover.item(0, 1)->text(), QString("Cover Man"));
    QVERIFY(!cover.item(1, 0)->text().isEmpty());
    QVERIFY(test::SaveScreenshot(visitor, "field-side-tab-visitor-lineup"));
    QVERIFY(test::SaveScreenshot(cover, "field-cover-grid"));

    // Each tab shows the page the preferences keep for it.
    s.setup.Settings.LineupTabs[2] = 1;
    refresh();
    QCOMPARE(visitor.currentIndex(), 0);
    QCOMPARE(home.currentIndex(), 1);
    QCOMPARE(home.findChild<QLabel*>("WeatherLabel2")->text(), ui::FromFileText(board.Shown().weather));
    QVERIFY(home.findChild<QLabel*>("GameStatsPicture2")->text().contains("First Downs"));
    QVERIFY(test::SaveScreenshot(home, "field-side-tab-home-game"));

    // A punt: both teams list their eleven special-team units in one column.
    Situation("PUNT", 70);
    refresh();
    for (ui::SideTabWidget* tab : {&visitor, &home}) {
      QCOMPARE(grid(*tab)->columnCount(), 1);
      QCOMPARE(grid(*tab)->rowCount(), 11);
      QVERIFY(grid(*tab)->item(2, 0)->text().endsWith(" P"));
      QVERIFY(grid(*tab)->item(8, 0)->text().endsWith(" HLD"));
    }
    s.setup.Settings.LineupTabs[2] = 0;
    refresh();
    QVERIFY(test::SaveScreenshot(home, "field-side-tab-home-punt"));
  }

  // The logos on both pages of a side tab: a missing or short file gives the placeholder,
  // and they are read again only at a first down or when a game resumes.
  void SideTabLogos() {
    ProgramState& s = State();
    Situation("OFFENSE", 40);
    const std::filesystem::path folder = league_->folder.path() / "TeamLogos";
    std::ofstream(folder / "short.jpg", std::ios::binary) << std::string(49, 'x');
    TeamMiscRecord& visitorMisc = s.teamSlots.TeamMiscs[1];
    TeamMiscRecord& homeMisc = s.teamSlots.TeamMiscs[2];
    const std::string ownLogo = homeMisc.LogoFile;
    auto shown = [&](ui::SideTabWidget& tab, int copy) { return tab.Logo(copy).toImage(); };
    auto refresh = [&](ui::SideTabWidget& tab) {
      const display::SidePanes panes = display::BuildSidePanes(s, s.setup.Settings);
      tab.Refresh(panes, display::BuildScoreboard(s, s.rules, s.setup.LogoFolder), s.setup.Settings.ScreenTabFont);
    };

    visitorMisc.LogoFile = "nothere.jpg";
    ui::SideTabWidget missing(1);
    refresh(missing);
    const QImage placeholder = shown(missing, 0);
    QVERIFY(!placeholder.isNull());

    visitorMisc.LogoFile = "short.jpg";
    s.situation.Down = 3;  // the first display reads the logos whatever the down
    ui::SideTabWidget visitor(1), home(2);
    refresh(visitor);
    refresh(home);
    QCOMPARE(shown(visitor, 0), placeholder);
    QCOMPARE(shown(visitor, 1), placeholder);
    QVERIFY(shown(home, 0) != placeholder);
    QCOMPARE(shown(home, 1), shown(home, 0));
    QCOMPARE(home.findChild<QLabel*>("SmallLogoImage4")->pixmap().toImage(), shown(home, 0));

    // A new logo name in mid-drive waits for the next first down.
    homeMisc.LogoFile = "short.jpg";
    s.situation.Down = 2;
    refresh(home);
    QVERIFY(shown(home, 0) != placeholder);
    s.situation.Down = 1;
    refresh(home);
    QCOMPARE(shown(home, 0), placeholder);
    QCOMPARE(shown(home, 1), placeholder);
    homeMisc.LogoFile = ownLogo;
    s.switches.ResumingGame = true;
    s.situation.Down = 2;
    refresh(home);
    QVERIFY(shown(home, 0) != placeholder);
    s.switches.ResumingGame = false;
  }

  // The marker style of the vertical view: square or rounded frames, and the texts' weight
  // and size, drawn as the preferences say.
  void VerticalMarkerStyle() {
    Situation("OFFENSE", 40);
    ProgramState& s = State();
    ui::VerticalFieldView view;
    view.resize(1000, 350);
    view.Refresh(s);
    const display::VerticalField& field = view.Shown();
    const double sx = view.width() / display::kReferenceFieldWidth;
    const double sy = view.height() / display::kReferenceFieldHeight;
    // The receiver furthest left: no other marker overlaps his frame.
    const display::Marker& wide = *std::min_element(field.offense.begin(), field.offense.end(),
                                                    [](const auto& a, const auto& b) { return a.left < b.left; });
    const QRect frame = QRectF(wide.left * sx, wide.top * sy, field.markerWidth * sx, field.markerHeight * sy).toRect();
    const auto [fore, back] = ui::TeamColoursOf(field.offenseColours, ui::kVisitorFallback);
    auto draw = [&](display::MarkerBorder border, bool bold, int size) {
      view.SetMarkerStyle({border, bold, size});
      return view.grab().toImage();
    };
    // Pixels of the frame's inside that are not its fill: the text's ink.
    auto ink = [&](const QImage& image) {
      int n = 0;
      for (int y = frame.top() + 3; y < frame.bottom() - 2; ++y)
        for (int x = frame.left() + 3; x < frame.right() - 2; ++x)
          if (image.pixelColor(x, y) != back) ++n;
      return n;
    };
    const QImage square = draw(display::MarkerBorder::Square, false, 8);
    const QImage rounded = draw(display::MarkerBorder::Rounded, false, 8);
    const QPoint corner = frame.topLeft();
    const QPoint outside = frame.topLeft() - QPoint(3, 3);
    QCOMPARE(square.pixelColor(corner), fore);
    QVERIFY(rounded.pixelColor(corner) != fore);
    QCOMPARE(rounded.pixelColor(corner), rounded.pixelColor(outside));  // the field shows in the corner
    QVERIFY(test::SaveScreenshot(view, "field-vertical-rounded-markers"));

    const int regular = ink(square);
    const int bold = ink(draw(display::MarkerBorder::Square, true, 8));
    const int larger = ink(draw(display::MarkerBorder::Square, false, 12));
    QVERIFY(regular > 0);
    QVERIFY2(bold > regular, qPrintable(QString("bold %1, regular %2").arg(bold).arg(regular)));
    QVERIFY2(larger > regular, qPrintable(QString("12 points %1, 8 points %2").arg(larger).arg(regular)));
    QCOMPARE(view.MarkerStyle(), (display::MarkerStyle{display::MarkerBorder::Square, false, 12}));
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

TOLVANE_GUI_SUITE(TestFieldWidgets)

}  // namespace gui_field_widgets

#include "test_field_widgets.moc"

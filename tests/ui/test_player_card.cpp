// The player card (PLAYERFORM) and the player search (searchform) over a sample league: the
// card's activation rules as a table, its list of the roster screen's players, the free
// agent of a draft window in entry 76, the game log's rows, the redraw of the game beneath
// it, the search's filters and double click, and a league folder left byte for byte as it
// was. Screenshots of the card's six pages, of the card over a game and of the search.
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <map>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/teams/player_search.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/player_card_window.hpp"
#include "ui/teams/player_search_window.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/team_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_player_card {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using ui::PlayerCardWindow;
using ui::PlayerSearchWindow;
using ui::RosterWindow;
using ui::FromFileText;

// Counts the redraws of the game beneath the card.
struct CountedRedraw : ui::GameRedraw {
  // The count is held by reference because the card takes ownership of this object; the test then
  // reads the number from the fixture's own field.
  explicit CountedRedraw(ProgramState& s, int& count) : s_(s), count_(count) {}
  // The switch is read from the state at each call, so a test can start or end a game after the
  // card has been given this object.
  bool GameInProgress() const override { return s_.switches.GameInProgress; }
  void UpdateGameDisplay() override { ++count_; }
  void DrawOffenseFormation() override {}
  void DrawDefenseFormation() override {}
  ProgramState& s_;
  int& count_;
};

// Every file of a folder with its bytes.
std::map<std::string, Bytes> FolderBytes(const fs::path& folder) {
  // Keys are paths relative to the folder, so comparing two of these maps shows an added, removed
  // or renamed file as well as changed bytes. Folders themselves are skipped, so a new empty
  // folder would not show.
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return files;
}

// The order of the members matters: the state is taken from the league and the host is given the
// owner widget, so each must be declared before the member that uses it.
struct Fixture {
  test::SampleLeague league{4, 3};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};
  // What a test wants done with a modal window, by the window's object name. It stands in for the
  // user while the window is open.
  std::map<QString, std::function<void(QWidget*)>> onModal;
  int redraws = 0;

  // The message service is put in place before the windows are registered, since they are handed
  // the same object. Its script answers every message with OK, so no message box waits for a user.
  Fixture() {
    SaveSetup(s);
    s.messages = &messages;
    messages.SetScript([](const ui::MessageRequest&) { return QMessageBox::Ok; });
    ui::RegisterTeamWindows(host, s, messages);
    ui::RegisterCoachingWindows(host, s);
    ui::RegisterReportWindows(host, s);
    // Runs for each modal window: first the test's action for its name, if there is one, then the
    // window is hidden. Without the hiding a modal opening would have nobody to end it. The
    // visibility check leaves alone a window the action has already closed.
    host.SetModalScript([this](QWidget* w) {
      auto it = onModal.find(w->objectName());
      if (it != onModal.end()) it->second(w);
      if (w->isVisible()) w->hide();
    });
    // Loading the card works only once the windows are registered, so this comes last.
    Card().SetGameRedraw(std::make_unique<CountedRedraw>(s, redraws));
  }
  // The message service is destroyed before the league, being declared after it. The state inside
  // the league must therefore stop pointing at it first.
  ~Fixture() { s.messages = &s.silentMessages; }

  // The tests rely on getting the same window at every call: the redraw counter set in the
  // constructor has to be on the card that a test shows later.
  PlayerCardWindow& Card() { return *qobject_cast<PlayerCardWindow*>(host.Load("PLAYERFORM")); }
  SlotState& Slots() { return s.teamSlots; }
  // Empties the slots, then loads the team into slot 1. The team number is entered here as well,
  // because Find() compares each player's team with it.
  void LoadSlot1(int team) {
    MakeSlotsNew(s.teamSlots);
    LoadTeam(s, s, 1, team);
    s.teamSlots.SlotTeamNumbers[1] = team;
  }
  // The switches are set before the window is loaded and shown, so that it comes up as the roster
  // of slot 1 with no game going on. The window stays open, and the caller hides it at the end.
  RosterWindow& Roster(int team = 1) {
    LoadSlot1(team);
    s.switches.GameInProgress = false;
    s.switches.FormCallerMode = WindowContext::Roster;
    s.switches.RosterSlot = 1;
    auto* w = qobject_cast<RosterWindow*>(host.Load("ROSTERFORM"));
    w->show();
    return *w;
  }
  // Shows the card for `player` of slot 1 (modeless, as a test looks at it).
  PlayerCardWindow& Show(int player) {
    // show() does nothing on a window that is already visible. Hiding it first makes each call a
    // new showing, so the card picks up records that the test has changed in between.
    PlayerCardWindow& card = Card();
    card.hide();
    card.SetPlayer(1, player);
    card.show();
    return card;
  }
  // The first player of slot 1 for whom `match` holds.
  int Find(const std::function<bool(const PlayerRecord&)>& match) {
    // Entries count from 1. An entry whose team number differs from the slot's is passed over even
    // if it would match.
    for (int p = 1; p <= Slots().PlayerCounts[1]; ++p)
      if (Slots().Players(1, p).TeamNumber == Slots().SlotTeamNumbers[1] && match(Slots().Players(1, p))) return p;
    // Since entries start at 1, 0 can only mean that nobody matched.
    return 0;
  }
};

QString Text(QLabel* l) { return l->text(); }

}  // namespace

// Every test slot builds a Fixture of its own, so the records and switches changed by one test do
// not reach the next.
class PlayerCardTest : public QObject {
  Q_OBJECT
 private slots:
  // The card's opening page and log view depend on two things, the roster screen's tab and the
  // player's positions. Each row of the table sets both and names the page and view expected.
  void ActivationChoosesPagesAndLogViews() {
    Fixture f;
    RosterWindow& roster = f.Roster(1);
    // The last two fields are indexes: page is that of the statistics tabs, view that of the game
    // log's tabs.
    struct Case {
      const char* name;
      std::function<void(PlayerRecord&)> make;
      RosterTab tab;
      int page;
      int view;
    };
    // The rows share one player record and run in order, so a field that a row leaves alone keeps
    // its earlier value. The quarterback row, for example, still has "KR" as special position, and
    // the receiver row still has "CB" on defense. Compare the rows with "RB": the Quarterbacks tab
    // gives view 2, the Skill tab view 0, so the tab decides. Within the Skill tab "WR" gives 1
    // and "RB" 0, so there the position decides.
    const Case cases[] = {
        {"kicker", [](PlayerRecord& r) { r.OffensePosition = r.DefensePosition = "", r.SpecialPosition = "K"; },
         RosterTab::Kicking, 2, 0},
        {"returner", [](PlayerRecord& r) { r.OffensePosition = r.DefensePosition = "", r.SpecialPosition = "KR"; },
         RosterTab::Returns, 1, 0},
        {"quarterback page", [](PlayerRecord& r) { r.OffensePosition = "RB"; }, RosterTab::Quarterbacks, 0, 2},
        {"defensive line", [](PlayerRecord& r) { r.OffensePosition = "", r.DefensePosition = "DE"; },
         RosterTab::DefensiveLine, 4, 3},
        {"linebackers", [](PlayerRecord& r) { r.OffensePosition = "", r.DefensePosition = "LB"; },
         RosterTab::Linebackers, 4, 3},
        {"defensive backs", [](PlayerRecord& r) { r.OffensePosition = "", r.DefensePosition = "CB"; },
         RosterTab::DefensiveBacks, 4, 3},
        {"receiver", [](PlayerRecord& r) { r.OffensePosition = "WR"; }, RosterTab::Skill, 0, 1},
        {"runner", [](PlayerRecord& r) { r.OffensePosition = "RB"; }, RosterTab::Skill, 0, 0},
    };
    for (const Case& c : cases) {
      // Tab and positions must both be set before the card is shown, because the choice is made at
      // its showing.
      roster.ROSTERTAB_Click(static_cast<int>(c.tab));
      c.make(f.Slots().Players(1, 5));
      PlayerCardWindow& card = f.Show(5);
      QCOMPARE(card.StatTabs()->currentIndex(), c.page);
      QVERIFY2(card.LogTabs()->currentIndex() == c.view, c.name);
    }
    roster.hide();
  }

  // Walks one player, entry 4 of slot 1, through the forms of the name line, then shows a free
  // agent on the same card. Each change to a record is followed by a new Show(), as the labels are
  // filled at the showing.
  void NamesNumbersTeamAndFreeAgent() {
    Fixture f;
    f.LoadSlot1(2);
    SlotState& ts = f.Slots();
    const std::string first = TrimRight(ts.PlayerFirstNames(1, 4)), last = TrimRight(ts.PlayerLastNames(1, 4));
    const QString name = FromFileText(first + " " + last);
    // Entries 1 to 4 all get number 0, which makes the team look like one without uniform numbers.
    for (int p = 1; p <= 3; ++p) ts.Players(1, p).UniformNumber = 0;
    ts.Players(1, 4).UniformNumber = 0;
    QCOMPARE(Text(f.Show(4).NameLabel()), name);  // no numbers on this team
    QCOMPARE(f.Card().windowTitle(), name);
    ts.Players(1, 2).UniformNumber = 7;
    // Player 4 still has 0, but now player 2 wears 7. In a team that uses numbers a 0 is a real
    // one and is written with two digits, "00".
    QCOMPARE(Text(f.Show(4).NameLabel()), "00  " + name);
    // A number of three digits is left out, and the name stands alone as in a team without
    // numbers.
    ts.Players(1, 4).UniformNumber = 150;
    QCOMPARE(Text(f.Show(4).NameLabel()), name);
    ts.Players(1, 4).UniformNumber = 23;
    QCOMPARE(Text(f.Show(4).NameLabel()), "23  " + name);
    // The team colour is one integer with red in the lowest byte, then green, then blue: 0x0000FF
    // is pure red and 0xFF0000 pure blue.
    QCOMPARE(f.Card().NameLabel()->palette().color(QPalette::Window), QColor(ts.TeamMiscs[1].HomeBackColor & 0xFF,
                                                                             (ts.TeamMiscs[1].HomeBackColor >> 8) & 0xFF,
                                                                             (ts.TeamMiscs[1].HomeBackColor >> 16) & 0xFF));
    QCOMPARE(Text(f.Card().CityLabel()), FromFileText(TrimRight(ts.SlotTeams[1].City)));
    QVERIFY(!Text(f.Card().NicknameLabel()).isEmpty());
    // With city and nickname alike the nickname label stays empty, so the same word is not shown
    // twice.
    ts.SlotTeams[1].Nickname = ts.SlotTeams[1].City;
    QVERIFY(Text(f.Show(4).NicknameLabel()).isEmpty());
    // The total is the plain sum of the player's three defensive ratings.
    QCOMPARE(f.Card().RatingLabel("TOTlabel")->text().toInt(), ts.Players(1, 4).RunDefense +
                                                                  ts.Players(1, 4).PassDefense +
                                                                  ts.Players(1, 4).PassRush);

    // A free agent loaded by a draft window into entry 76.
    PlayerEntry agent;
    agent.Player.FullName = "Agent,Frank";
    // 255 is the team number of a player without a team.
    agent.Player.TeamNumber = 255;
    agent.Player.OffensePosition = "WR";
    // The stored year is 1850 less than the one shown: 150 + 1850 gives the "2000" expected below.
    agent.RealLine.SeasonYear = 150;
    agent.Extra.PhotoFile = ts.PlayerExtras(1, 4).PhotoFile;
    PlayerCardWindow& card = f.Card();
    card.hide();
    card.SetFreeAgent(1, agent);
    card.show();
    QCOMPARE(Text(card.CityLabel()), QString("Free Agent"));
    QVERIFY(Text(card.NicknameLabel()).isEmpty());
    // A free agent's name appears as the full name field has it, last name first, and not as first
    // and last name like the players above.
    QCOMPARE(Text(card.NameLabel()), QString("Agent,Frank"));
    QCOMPARE(card.NameLabel()->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(card.NameLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(Text(card.YearLabel()), QString("2000"));
    QVERIFY(card.PhotoLabel()->parentWidget()->isHidden());
    QCOMPARE(card.LogGrid()->rowCount(), 1);  // the free agent's log stays empty
    test::SaveScreenshot(card, "PLAYERFORM-free-agent");
  }

  // A photo name comes from the league's data, so the card must show a picture only if the name
  // leads to a file in the photo folder itself.
  void PhotoOnlyByABareNameInsideThePhotoFolder() {
    Fixture f;
    f.LoadSlot1(1);
    f.s.setup.PhotoFolder = f.s.setup.ProgramFolder / "PlayerPhotos";  // as the main menu sets it
    const fs::path photos = f.s.setup.PhotoFolder;
    fs::create_directories(photos);
    QImage picture(60, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(QString::fromStdString((photos / "Face.png").string())));
    // This picture really exists one folder up. The row "../Outside.png" therefore fails because
    // of its path and not for want of a file.
    QVERIFY(picture.save(QString::fromStdString((photos.parent_path() / "Outside.png").string())));
    struct Case {
      const char* name;
      bool shown;
    };
    // "face.PNG" must find Face.png, so upper and lower case do not count, even where the file
    // system tells them apart. A missing file and an empty name both leave the frame hidden.
    for (const Case& c : {Case{"Face.png", true}, Case{"face.PNG", true}, Case{"../Outside.png", false},
                          Case{"Missing.png", false}, Case{"", false}}) {
      f.Slots().PlayerExtras(1, 3).PhotoFile = c.name;
      PlayerCardWindow& card = f.Show(3);
      // The frame around the label is what is shown or hidden, so the check asks the label's
      // parent.
      QVERIFY2(card.PhotoLabel()->parentWidget()->isVisibleTo(&card) == c.shown, c.name);
    }
  }

  void ListShowsTheRosterPlayersAndKeepsTheActivationLabels() {
    Fixture f;
    RosterWindow& roster = f.Roster(1);
    roster.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    // A copy of the roster's order; the card's list must have the same players in the same places.
    const std::vector<int> listed = roster.Model()->Players();
    SlotState& ts = f.Slots();
    const int first = listed[0], second = listed[1];
    // The first two players get different specialties, and the second a year of his own. If a
    // click in the list refilled these labels, the comparisons at the end would notice.
    ts.Players(1, first).GunnerSpecialist = 1;
    ts.Players(1, first).HoldSpecialist = ts.Players(1, first).LongSnapSpecialist = 0;
    ts.Players(1, second).GunnerSpecialist = 0;
    ts.Players(1, second).HoldSpecialist = 1;
    ts.PlayerStats(StatKind::RealLife, 1, second).SeasonYear = 100;
    PlayerCardWindow& card = f.Show(first);
    QCOMPARE(card.PlayerList()->count(), static_cast<int>(listed.size()));
    QCOMPARE(card.PlayerList()->item(1)->text(), FromFileText(CardListLine(ts, 1, second)));
    const QString special = Text(card.SpecialLabel()), year = Text(card.YearLabel());
    QCOMPARE(special, QString("Gunner"));
    // Row 1 is the second player. The click changes the player and the name line, while the
    // special and year labels keep what the showing put there.
    card.PlayerList_Click(1);
    QCOMPARE(card.Player(), second);
    QVERIFY(Text(card.NameLabel()).endsWith(FromFileText(TrimRight(ts.PlayerLastNames(1, second)))));
    QCOMPARE(Text(card.SpecialLabel()), special);
    QCOMPARE(Text(card.YearLabel()), year);
    roster.hide();
  }

  void StatisticsPagesAndTheGameLog() {
    Fixture f;
    f.LoadSlot1(1);
    SlotState& ts = f.Slots();
    const int qb = f.Find([](const PlayerRecord& r) { return Trim(r.OffensePosition) == "QB"; });
    QVERIFY(qb > 0);
    ts.SlotGamesPlayed[1] = 5;  // no SCORES yet: the five rows stay empty
    PlayerCardWindow& card = f.Show(qb);
    // Seven rows are the title, one for each of the 5 games and the total line " T". With 24 games
    // the same sum gives 26 further down.
    QCOMPARE(card.LogGrid()->rowCount(), 7);
    QCOMPARE(PlayerCardWindow::GridLines(card.LogGrid(), 0).first(), QString("Wk"));
    QCOMPARE(PlayerCardWindow::GridLines(card.LogGrid(), 0).last(), QString(" T"));
    QVERIFY(card.StatGrid(3)->isVisibleTo(&card));
    // Outside a game there are the title and two lines of statistics. The test over a game expects
    // one line more.
    QCOMPARE(card.StatGrid(3)->rowCount(), 3);
    QVERIFY(PlayerCardWindow::GridLines(card.StatGrid(3)).first().startsWith("Passing     Att"));
    // The new number of games reaches the grid when the change of log view fills it again.
    ts.SlotGamesPlayed[1] = 24;
    card.LogTabs()->setCurrentIndex(3);
    QCOMPARE(card.LogGrid()->rowCount(), 26);
    QCOMPARE(card.LogGrid()->item(0, 1)->text(), QString("Tackle Stuff Sack  Int  PassDf"));

    // One screenshot name for each page, in the order of the tabs; the loop over kCardPages
    // indexes this list, so a new page needs a name here.
    const char* names[] = {"offense", "returns", "kicking", "punting", "defense", "play-analysis"};
    for (int page = 0; page < kCardPages; ++page) {
      card.StatTabs()->setCurrentIndex(page);
      // The last page has three analysis grids of its own in place of the statistics grids.
      if (page == 5) {
        for (int k = 1; k <= 3; ++k) QVERIFY(card.AnalysisGrid(k)->isVisibleTo(&card));
        QCOMPARE(card.AnalysisGrid(1)->rowCount(), 9);
        QCOMPARE(card.AnalysisGrid(3)->rowCount(), 10);
      } else {
        QVERIFY(card.StatGrid(1)->isVisibleTo(&card));
        // Grid 0 belongs to the first page alone, while grid 1 is seen on every page but the
        // analysis.
        QCOMPARE(card.StatGrid(0)->isVisibleTo(&card), page == 0);
      }
      card.resize(1000, 720);
      test::SaveScreenshot(card, QString("PLAYERFORM-%1").arg(names[page]));
    }
  }

  void OverAGameTheCardShowsTheGameAndOkRedraws() {
    Fixture f;
    f.LoadSlot1(1);
    const int qb = f.Find([](const PlayerRecord& r) { return Trim(r.OffensePosition) == "QB"; });
    // The attempts are entered before the card is shown; 12 is the number looked for in the "Game"
    // line.
    f.Slots().PlayerStats(StatKind::Game, 1, qb).PassAttempts = 12;
    f.s.switches.GameInProgress = true;
    PlayerCardWindow& card = f.Show(qb);
    // During a game a fourth row, "Game", follows the three seen without one.
    QCOMPARE(card.StatGrid(3)->rowCount(), 4);
    QVERIFY(PlayerCardWindow::GridLines(card.StatGrid(3)).last().startsWith("Game         12"));
    card.resize(1000, 720);
    test::SaveScreenshot(card, "PLAYERFORM-game-set");
    QTest::mouseClick(card.OkButton(), Qt::LeftButton);
    QVERIFY(card.isHidden());
    // Closing the card with OK redraws the game beneath it exactly once.
    QCOMPARE(f.redraws, 1);

    f.s.switches.GameInProgress = false;
    f.Show(qb);
    // With no game going on there is nothing to redraw, so the count stays at 1 from the closing
    // before.
    card.Command1_Click();
    QCOMPARE(f.redraws, 1);
  }

  void SearchFiltersListsAndOpensTheCard() {
    Fixture f;
    f.LoadSlot1(3);
    const PlayerRecord wanted = f.Slots().Players(1, 6);
    const std::string prefix = wanted.FullName.substr(0, 3);
    // Taken before the search window is loaded, so that anything the search or the card writes
    // would show in the comparison at the end.
    const std::map<std::string, Bytes> before = FolderBytes(f.s.setup.LeagueFolder);
    auto* search = qobject_cast<PlayerSearchWindow*>(f.host.Load("searchform"));
    QVERIFY(search != nullptr);
    search->show();
    // The spy has to exist before a search starts. It serves all three searches, each wait()
    // looking for a signal that comes after its own call.
    QSignalSpy finished(search, &PlayerSearchWindow::SearchFinished);

    // Typed in small letters on purpose: the filter must match names without regard to case.
    QString lower = FromFileText(prefix).toLower();
    QTest::keyClicks(search->NameFilter(), lower);
    QTest::keyClick(search->NameFilter(), Qt::Key_Return);  // Enter searches
    // The search is still running when the key press returns, so the hits are read only after its
    // finishing signal.
    QVERIFY(search->Searching());
    QVERIFY(finished.wait(20000));
    QVERIFY(!search->Hits().empty());
    int line = -1;
    for (std::size_t i = 0; i < search->Hits().size(); ++i) {
      const PlayerSearchHit& hit = search->Hits()[i];
      // The first four characters of a hit's line come before the name, so the comparison starts
      // at the fifth.
      QVERIFY(QString::fromStdString(hit.line.substr(4)).startsWith(lower, Qt::CaseInsensitive));
      if (hit.team == 3 && hit.player == 6) line = static_cast<int>(i);
    }
    QVERIFY(line >= 0);
    QCOMPARE(search->FoundLabel()->text(), QString("%1 Players Found").arg(search->Hits().size()));
    search->resize(520, 560);
    test::SaveScreenshot(*search, "searchform-hits");

    // A double click opens the card of that player, modal.
    QString shownName;
    // Filled by the action below while the card is open. The double click returns only after the
    // card is hidden, so both values can be read straight after it.
    int shownPlayer = 0;
    f.onModal["PLAYERFORM"] = [&](QWidget* w) {
      auto* card = qobject_cast<PlayerCardWindow*>(w);
      shownName = card->NameLabel()->text();
      shownPlayer = card->Player();
    };
    search->List_DblClick(line);
    QCOMPARE(shownPlayer, 6);
    QVERIFY(shownName.endsWith(FromFileText(TrimRight(f.Slots().PlayerLastNames(1, 6)))));
    search->List_DblClick(-1);  // no line: nothing opens
    search->List_DblClick(static_cast<int>(search->Hits().size()));

    // The offensive filter: every hit's code begins with it; no match says so.
    search->ClearFilter_Click();
    // The name typed earlier must be gone, or it would still narrow the search for the offensive
    // position.
    QVERIFY(search->NameFilter()->text().isEmpty());
    QTest::keyClicks(search->OffenseFilter(), "qb");
    search->SearchCommand_Click();
    QVERIFY(finished.wait(20000));
    QVERIFY(!search->Hits().empty());
    for (const PlayerSearchHit& hit : search->Hits()) {
      // A hit names its player by team and entry, so the team is loaded into slot 1 to look at the
      // record itself.
      LoadTeam(f.s, f.s, 1, hit.team);
      QVERIFY(f.Slots().Players(1, hit.player).OffensePosition.substr(0, 2) == "QB");
    }
    search->ClearFilter_Click();
    QTest::keyClicks(search->NameFilter(), "Zzzz");
    search->SearchCommand_Click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(search->FoundLabel()->text(), QString("0 Players Found"));
    QCOMPARE(search->List()->model()->rowCount(), 0);
    search->CancelCommand_Click();
    QVERIFY(search->isHidden());

    // Neither the search nor the card changed a league file.
    QVERIFY(FolderBytes(f.s.setup.LeagueFolder) == before);
  }

  void TheCardFromTheRosterChangesNoLeagueFile() {
    Fixture f;
    RosterWindow& roster = f.Roster(2);
    // Taken once the roster is open, so the comparison covers only what the card does.
    const std::map<std::string, Bytes> before = FolderBytes(f.s.setup.LeagueFolder);
    int shown = 0;
    f.onModal["PLAYERFORM"] = [&](QWidget* w) {
      auto* card = qobject_cast<PlayerCardWindow*>(w);
      shown = card->Player();
      // Moves to another player and to the analysis page, so that these paths too are covered by
      // the comparison of the files.
      card->PlayerList_Click(2);
      card->StatTabs()->setCurrentIndex(5);
    };
    roster.Grid_DblClick(0);
    // A grid row is not an entry number; the roster's model turns row 0 into the player that the
    // card must show.
    QCOMPARE(shown, roster.Model()->PlayerAt(0));
    QVERIFY(FolderBytes(f.s.setup.LeagueFolder) == before);
    roster.hide();
  }
};

TOLVANE_GUI_SUITE(PlayerCardTest)

}  // namespace gui_player_card

#include "test_player_card.moc"

// The windows after a game and between games, offscreen, driven as a user drives them:
// the game-over window's score, mail buttons, reports, film and Exit; the mail buttons
// against a real SMTP server; the film library and viewer; the big-game chart and the
// ticker; resuming a halted game from the main menu; the scenario's checks; the mail
// settings. Every window is saved as a picture under the build folder's screenshots.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QScreen>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/engine_routines.hpp"
#include "core/season/resume.hpp"
#include "core/network/address_book.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/results/big_games.hpp"
#include "platform/mail/smtp_mail.hpp"
#include "support/big_game_records.hpp"
#include "support/gui_suite.hpp"
#include "support/league_game_fixture.hpp"
#include "support/screenshots.hpp"
#include "support/text_fit.hpp"
#include "support/smtp_server.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/aftergame/after_game_windows.hpp"
#include "ui/aftergame/big_game_windows.hpp"
#include "ui/aftergame/film_windows.hpp"
#include "ui/aftergame/game_over_window.hpp"
#include "ui/aftergame/resume_windows.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_after_game_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using test::Child;
using test::Click;

// Replaces the field's whole text at once and sends no key events. setText passes by any validator
// on the field, so the mail settings test can put raw line breaks into a field with it.
void Type(QWidget* w, const char* name, const QString& text) { Child<QLineEdit>(w, name)->setText(text); }

// Highlights row `row` of a list as a click on it does.
void Highlight(QWidget* w, const char* name, int row) {
  // Rows count from 0, and the row must exist, because item(row) is null past the end.
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list itself.
  auto* list = Child<QListWidget>(w, name);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList Items(QWidget* w, const char* name) {
  QStringList out;
  auto* list = Child<QListWidget>(w, name);
  for (int k = 0; k < list->count(); ++k) out << list->item(k)->text();
  return out;
}

// The league's address book: members 1..4, the last one the statistician who wants no
// game reports; `reports` false: nobody wants them.
void WriteBook(const fs::path& league, bool reports = true) {
  // Member k sits at index k in the book; the empty entries at index 0 of the two arrays keep them
  // in step with that numbering.
  AddressBookRecord book;
  const char* names[] = {"", "Al Member", "Bea Member", "Cy Member", "Stat Member"};
  // Cy wants reports just as Al and Bea do, yet the sending test expects the box score to go to Al
  // and Bea alone. His record differs from theirs in name and address only, so changing this
  // address changes what that test proves.
  const char* emails[] = {"", "al@example.org", "bea@example.org", "c@x.io", "stats@example.org"};
  for (int k = 1; k <= 4; ++k) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = names[k];
    book.MemberEmails[k] = emails[k];
    // Members 1 to 3 get 1 when reports is true. Member 4 gets 0 either way, so the statistician
    // can receive a box score only as statistician and never as a reader of game reports.
    book.AutoReport[k] = reports && k != 4 ? 1 : 0;
  }
  book.StatisticianMember = 4;
  // The file starts with a blank record and the filled book follows it. Both are joined into one
  // block and written from record 1, so the order of the two encodings decides which record the
  // book lands in.
  Bytes record = EncodeRecord(AddressBookRecord{});
  const Bytes second = EncodeRecord(book);
  record.insert(record.end(), second.begin(), second.end());
  RecordFile(league / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
}

// The after-game windows over a program state, with a modal script that hands each modal
// window to the step the test gives for its form, then puts it away.
struct Windows {
  // The state is borrowed and must outlive this object. The members below depend on their order:
  // host takes the address of owner, and messages may point at ownMessages, so each is declared
  // after what it uses.
  ProgramState& s;
  QWidget owner;
  ui::WindowHost host{&owner};
  ui::MessageService ownMessages;
  // Points at the caller's service when one is given, else at ownMessages. A copy of this struct
  // would still point into the first one, as would the callbacks that capture this.
  ui::MessageService* messages;
  // Keyed by the object name of the window. A form without an entry is still noted in opened and
  // then hidden, so a test needs steps just for the windows it wants to act on.
  std::map<QString, std::function<void(QWidget*)>> steps;
  QStringList opened;
  int networkClosed = 0;

  // The state keeps a pointer to the message service after this returns. Without a shared service
  // that pointer leads into this object, so the state must not tell anything once the object is
  // gone.
  explicit Windows(ProgramState& state, ui::MessageService* shared = nullptr)
      : s(state), messages(shared != nullptr ? shared : &ownMessages) {
    s.messages = messages;
    // Yes is just the starting answer; a test that needs another one calls SetScript again before
    // it opens the window.
    messages->SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    ui::RegisterAfterGameWindows(host, s, *messages, ui::DesktopMailServices(s, host, &owner),
                                 [this] { ++networkClosed; });
    ui::RegisterReportWindows(host, s);
    // A step may press a button that opens a further modal window, and then this script runs again
    // inside itself. A running step may therefore set the steps of other forms, since a map keeps
    // its iterators valid when entries are added, but it must not replace its own entry, which
    // would destroy the function being run.
    host.SetModalScript([this](QWidget* w) {
      const QString form = w->objectName();
      opened << form;
      auto step = steps.find(form);
      if (step != steps.end()) step->second(w);
      // Put away what the step left open; the game-over window and the scenario close
      // only through their own checks, so they are hidden.
      if (w->isVisible()) w->hide();
    });
  }
  QStringList Told() const { return test::ShownTexts(*messages); }
  // Gives an empty string when nothing was told, so a test can compare with QString() and back()
  // is not called on an empty list.
  QString LastTold() const { return Told().isEmpty() ? QString() : Told().back(); }
};

// The lines the report viewer holds, each followed by a line end.
QString ShownText(const ui::ReportViewerWindow& viewer) {
  // The text ends in a line end, so splitting it at line ends gives one empty entry after the last
  // line.
  QString text;
  for (const std::string& line : viewer.Lines()) text += ui::FromFileText(line) + "\n";
  return text;
}

// A finished league game (Riverton 27, Lakeport 17) with its windows.
struct FinishedGame {
  // The order of the members matters: s refers into game, and w is built on s. They are destroyed
  // the other way round, so the windows go before the state they use.
  test::LeagueGameFixture game;
  ProgramState& s = game.s;
  Windows w{s};
  FinishedGame() {
    s.switches.GameType = GameKind::League;
    // Set to true so that the exit test can see the game-over window turn it to false.
    s.switches.GameInProgress = true;
  }
  QString reportKind;  // the kind of the last report shown
  // The report the viewer showed for a game-over button, each line followed by a line end;
  // the viewer is then left through E&xit.
  QString Report(const char* button, bool expanded = false) {
    // Both steps below capture this local or the parameters by reference and stay in the map after
    // the return. Whoever opens either form later without calling Report again must first replace
    // its step.
    QString text;
    w.steps["STATREPORT"] = [&](QWidget* r) {
      // The host hands out plain widgets, and the cast is not checked at run time. It holds as
      // long as STATREPORT is registered as the report viewer.
      auto* viewer = static_cast<ui::ReportViewerWindow*>(r);
      text = ShownText(*viewer);
      reportKind = QString::fromStdString(viewer->Kind());
      viewer->ExitReport();
    };
    w.steps["GAMEDONEFORM"] = [&](QWidget* g) {
      // One of the two options is clicked on each opening, so the report does not depend on what
      // an earlier opening left chosen.
      Click(g, expanded ? "Option2" : "Option1");
      Click(g, button);
    };
    // A modal opening comes back after the script has run, and the report window opens inside that
    // script, so text is filled by the time it is returned.
    w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    return text;
  }
};

// The film buffer holding `count` plays; the first line of each names it.
void KeepPlays(ProgramState& s, int count) {
  // The plays and their lines count from 1. The list is emptied before it is resized, so a second
  // call leaves no line of the earlier plays behind: nine plays followed by twelve gives twelve
  // fresh ones.
  auto& film = s.narration.GameFilmLines;
  film.clear();
  film.resize(count);
  for (int p = 1; p <= count; ++p) {
    film[p][1] = "Play " + std::to_string(p);
    film[p][2] = "Smith runs for " + std::to_string(p) + " yards";
  }
}


}  // namespace

// Each private slot is a test that QtTest runs on its own, and each builds its own fixture, so
// they share no state and can run in any order. Many checks sit inside steps: a failing QVERIFY or
// QCOMPARE there leaves the step alone, the window is put away, and the rest of the test still
// runs with the failure recorded.
class TestAfterGameWindows : public QObject {
  Q_OBJECT

 private slots:
  // ---- the game-over window --------------------------------------------------------

  void GameOverShowsTheScoreAndOffersEachMailOncePerGame() {
    FinishedGame g;
    struct Case {
      const char* what;
      const char* gameType;
      bool client;
      int boxSent, statisticianSent;
      bool frame, box, statistician;
      bool hostsGameCopy = false;  // the client's copy of the host's game, its link closed
    };
    // The first three rows differ only in the sent marks, and a mark shuts only its own button: 1
    // and 0 give box false, statistician true. In the last three the frame is disabled, and Qt
    // then reports the buttons inside it as disabled too, whatever the marks say.
    const Case cases[] = {
        {"league game", "L", false, 0, 0, true, true, true},
        {"box score tried", "L", false, 1, 0, true, false, true},
        {"statistician tried", "L", false, 0, 1, true, true, false},
        {"exhibition", "E", false, 0, 0, false, false, false},
        {"network client", "L", true, 0, 0, false, false, false},
        {"network client after the link", "L", false, 0, 0, false, false, false, true},
    };
    // One state serves all the cases, so each round sets every switch the case names; otherwise a
    // value from the row before would leak into the next.
    for (const Case& c : cases) {
      g.s.switches.GameType = ParseGameKind(c.gameType);
      g.s.switches.InternetClient = c.client;
      g.s.run.HostsGameCopy = c.hostsGameCopy;
      g.s.flow.BoxScoreSent = c.boxSent;
      g.s.flow.StatisticianSent = c.statisticianSent;
      // Set back to Computer before each opening. The window leaves it at Human, so without this
      // line the check inside the step would prove nothing after the first case.
      g.s.situation.CoachTypes[2] = CoachKind::Computer;
      g.w.steps["GAMEDONEFORM"] = [&](QWidget* w) {
        QCOMPARE(Child<QLabel>(w, "Label1")->text(), QString("Riverton"));
        QCOMPARE(Child<QLabel>(w, "Label2")->text(), QString("Lakeport"));
        QCOMPARE(Child<QLabel>(w, "Label3")->text(), QString("27"));
        QCOMPARE(Child<QLabel>(w, "Label4")->text(), QString("17"));
        QVERIFY2(Child<QGroupBox>(w, "EmailFrame")->isEnabled() == c.frame, c.what);
        QVERIFY2(Child<QPushButton>(w, "SendBoxScoreCommand")->isEnabled() == c.box, c.what);
        QVERIFY2(Child<QPushButton>(w, "StatisticianCommand")->isEnabled() == c.statistician, c.what);
        // Both coaches are human while the window is up.
        QCOMPARE(g.s.situation.CoachTypes[2], CoachKind::Human);
        // No close box: closing leaves the window up.
        w->close();
        QVERIFY(w->isVisible());
        if (QString(c.what) == "league game") QVERIFY(test::SaveScreenshot(*w, "game_over"));
        // Within a 1024 by 768 screen, each text whole.
        QVERIFY(w->frameGeometry().width() <= 1024 && w->frameGeometry().height() <= 768 - 40);
        QVERIFY(test::OnScreen(*w, w->screen()->availableGeometry()));
        const QStringList cut = test::CutTexts(*w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
      };
      g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    }
  }

  void ReportButtonsShowTheGameInTheReportWindow() {
    FinishedGame g;
    // Report stores the kind of the latest report only, so reportKind is compared straight after
    // each call and before the next button is tried.
    const QString box = g.Report("Command2");
    QCOMPARE(g.reportKind, QString("BOXSCORE"));
    const QString pbp = g.Report("Command3");
    QCOMPARE(g.reportKind, QString("FINEPRINT"));
    const QString both = g.Report("Command4");
    QCOMPARE(g.reportKind, QString("BOXSCORE"));
    QVERIFY(box.contains("Riverton") && box.contains("Lakeport"));
    QVERIFY(!pbp.isEmpty());
    // Both: the box score, two empty lines, the play-by-play.
    QCOMPARE(both, box + "\n\n" + pbp);
    const QString expanded = g.Report("Command2", true);
    // The expanded box score must differ from the short one and still begin with the same first
    // line, which is cut from box at its first line end.
    QVERIFY(expanded != box && expanded.startsWith(box.left(box.indexOf("\n"))));
    // The hand-off file is gone once the viewer was left through E&xit.
    QVERIFY(!fs::exists(g.s.setup.ProgramFolder / kReportFileName));

    // Replaces the step left by Report, which refers to a local that no longer exists. This one
    // does not leave the viewer through its exit, so the script hides it.
    g.w.steps["STATREPORT"] = [](QWidget* r) { QVERIFY(test::SaveScreenshot(*r, "game_over_report")); };
    g.w.steps["GAMEDONEFORM"] = [](QWidget* w) { Click(w, "Command2"); };
    g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
  }

  void ExitTellsThePlayoffNewsClosesTheConnectionAndEndsTheGame() {
    FinishedGame g;
    g.s.switches.PlayoffGame = true;
    // With this number in a playoff game the expected news is the championship message, not that
    // of an earlier round.
    g.s.switches.PlayoffGameNumber = 15;
    g.s.switches.InternetHost = true;
    // Slot 1 is Riverton, the winner with 27 to 17. The trailing blanks are there on purpose: the
    // message must show the name without them.
    g.s.teamSlots.SlotTeams[1].CoachName = "Vic Coach   ";
    // Escape must take the same way out as the Command1 button, which the local game further down
    // presses.
    g.w.steps["GAMEDONEFORM"] = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
    g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    QCOMPARE(g.w.LastTold(), QString("Congratulations to Vic Coach on your Tolvane Football Championship!"));
    QCOMPARE(g.w.networkClosed, 1);
    QVERIFY(!g.s.switches.GameInProgress);
    QVERIFY(g.s.switches.RefreshNews);
    // Leaving the game also empties the team slots; a city left here would show that the exit
    // stopped halfway.
    QCOMPARE(g.s.teamSlots.SlotTeams[1].City, std::string());

    // A game that was no network game has no connection to close.
    FinishedGame local;
    local.w.steps["GAMEDONEFORM"] = [](QWidget* w) { Click(w, "Command1"); };
    local.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    QCOMPARE(local.w.networkClosed, 0);
    QVERIFY(local.w.Told().isEmpty());
  }

  // ---- the mail buttons --------------------------------------------------------------

  void MailButtonsSendToARealServerOnceEach() {
    // Declared before the server, so the folder the server was started on is removed after the
    // server itself is gone.
    test::TempFolder out;
    test::SmtpServer server;
    if (!server.Start(out.path())) QSKIP("no SMTP server for the test: install python3-aiosmtpd");
    FinishedGame g;
    WriteBook(g.s.setup.LeagueFolder);
    // Names the file that the statistician's mail is made from. The bytes written next need not be
    // a real saved game, since the test looks at the names and not at the contents of the zip.
    g.s.box.GameFileName = "BOX2.BOX";
    WriteWholeFile(g.s.setup.LeagueFolder / "BOX2.BOX", std::string_view("saved game bytes"));
    // The first sign-on asks for the settings.
    g.w.steps["MAILSETUP"] = [&](QWidget* d) {
      Type(d, "ServerText", "127.0.0.1");
      Child<QSpinBox>(d, "PortText")->setValue(server.port());
      Child<QComboBox>(d, "SecurityCombo")->setCurrentIndex(2);
      Type(d, "SenderText", "coach@example.org");
      QVERIFY(test::SaveScreenshot(*d, "mail_settings"));
      Click(d, "OkCommand");
      QVERIFY(!d->isVisible());
    };
    // The first click runs the settings dialog inside it, and the mail goes out once the dialog is
    // accepted. The second click finds the settings saved, which is why MAILSETUP appears only
    // once in opened below.
    g.w.steps["GAMEDONEFORM"] = [&](QWidget* w) {
      auto* box = Child<QPushButton>(w, "SendBoxScoreCommand");
      auto* statistician = Child<QPushButton>(w, "StatisticianCommand");
      box->click();
      QVERIFY(server.Has(1));
      QVERIFY(!box->isEnabled());
      statistician->click();
      QVERIFY2(server.Has(2), qPrintable(g.w.LastTold()));
      QVERIFY(!statistician->isEnabled());
    };
    g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    QCOMPARE(g.w.opened, (QStringList{"GAMEDONEFORM", "MAILSETUP"}));
    QVERIFY(g.w.Told().isEmpty());
    // Member 4 has no automatic reports and so is missing here, but is the one recipient of the
    // second mail.
    QCOMPARE(server.Recipients(1), (std::vector<std::string>{"al@example.org", "bea@example.org"}));
    // The line ends on both sides make sure that the subject is a header line of its own and that
    // nothing follows the score.
    QVERIFY(server.Message(1).find("\r\nSubject: Riverton 27 Lakeport 17\r\n") != std::string::npos);
    QCOMPARE(server.Recipients(2), std::vector<std::string>{"stats@example.org"});
    const std::string statisticianMail = server.Message(2);
    QVERIFY(statisticianMail.find("\r\nSubject: Riverton 27 Lakeport 17 .xbx game file\r\n") != std::string::npos);
    QVERIFY(statisticianMail.find("filename=\"Riverton 27 Lakeport 17.zip\"") != std::string::npos);
    QVERIFY(fs::exists(g.s.setup.LeagueFolder / "Riverton 27 Lakeport 17.zip"));
    // The settings are kept without any password.
    const std::optional<MailSettings> kept = ReadMailSettings(g.s.setup.ProgramFolder);
    QVERIFY(kept.has_value());
    QCOMPARE(kept->port, server.port());
    QCOMPARE(kept->sender, std::string("coach@example.org"));

    // Shown again in the same game: both mails stay done.
    g.w.steps["GAMEDONEFORM"] = [](QWidget* w) {
      QVERIFY(!Child<QPushButton>(w, "SendBoxScoreCommand")->isEnabled());
      QVERIFY(!Child<QPushButton>(w, "StatisticianCommand")->isEnabled());
    };
    g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
  }

  void MailThatCannotGoOutIsToldAndTriedOnce() {
    struct Case {
      const char* what;
      bool settings;  // MAILSETUP given before
      bool reports;   // members want game reports
      QString told;
      bool stillOffered;
    };
    // Only a real attempt uses up the button. In the first row the sending fails and the button is
    // shut; in the other two nothing was tried, so the mail is still on offer. An empty told means
    // that cancelling is passed over in silence.
    const Case cases[] = {
        {"nobody listens", true, true, "Unable to send boxscore!", false},
        {"no member wants it", true, false, "No members are specified to receive game boxes!", true},
        {"settings dialog cancelled", false, true, QString(), true},
    };
    for (const Case& c : cases) {
      // A new game for each case, so neither saved settings nor messages of one case reach the
      // next.
      FinishedGame g;
      WriteBook(g.s.setup.LeagueFolder, c.reports);
      if (c.settings) {
        MailSettings settings;
        settings.server = "127.0.0.1";
        // No server is started on this port, so the connection attempt fails.
        settings.port = test::FreePort();
        settings.security = MailSecurity::None;
        settings.sender = "coach@example.org";
        WriteMailSettings(g.s.setup.ProgramFolder, settings);
      }
      // Set for all the cases, but it may run only where no settings were saved; the last check of
      // the loop compares exactly that.
      g.w.steps["MAILSETUP"] = [](QWidget* d) { Click(d, "CancelCommand"); };
      g.w.steps["GAMEDONEFORM"] = [&](QWidget* w) {
        auto* box = Child<QPushButton>(w, "SendBoxScoreCommand");
        box->click();
        QVERIFY2(box->isEnabled() == c.stillOffered, c.what);
      };
      g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
      QCOMPARE(g.w.LastTold(), c.told);
      QCOMPARE(g.w.opened.contains("MAILSETUP"), !c.settings);
    }
  }

  void MailSettingsRefuseWhatCannotGoOnTheWire() {
    FinishedGame g;
    g.w.steps["MAILSETUP"] = [&](QWidget* d) {
      struct Case {
        const char* server;
        const char* sender;
        const char* user;
        bool kept;
      };
      // Each refused row has one fault. Line ends separate headers and commands in SMTP, so a
      // break inside the sender or the user name would start a line of its own, as the Bcc row
      // shows. The row that is kept must stay last, because it closes the dialog that the others
      // are typed into.
      const Case cases[] = {
          {"", "me@example.org", "", false},
          {"smtp.example.org", "not an address", "", false},
          {"smtp.example.org", "me@example.org\r\nBcc: x@example.org", "", false},
          {"smtp.example.org", "me@example.org", "me\nRCPT", false},
          {"smtp.example.org", "me@example.org", "me", true},
      };
      for (const Case& c : cases) {
        Type(d, "ServerText", c.server);
        Type(d, "SenderText", c.sender);
        Type(d, "UserText", c.user);
        Click(d, "OkCommand");
        QVERIFY2(d->isVisible() == !c.kept, c.sender);
        // The refused rows must leave no settings behind, not even in part; this works because the
        // game starts with none saved.
        QCOMPARE(ReadMailSettings(g.s.setup.ProgramFolder).has_value(), c.kept);
      }
    };
    g.w.host.Open("MAILSETUP", ui::Modality::Modal);
    // One message for each of the four refusals, and none for the row that was kept.
    QCOMPARE(g.w.Told().size(), 4);
    const MailSettings kept = *ReadMailSettings(g.s.setup.ProgramFolder);
    QCOMPARE(kept.server, std::string("smtp.example.org"));
    QCOMPARE(kept.userName, std::string("me"));
    // The test never touches the security or the port, so these two checks pin the dialog's
    // defaults: STARTTLS on 587, the usual port for handing in mail.
    QCOMPARE(kept.security, MailSecurity::StartTls);
    QCOMPARE(kept.port, 587);
  }

  // ---- films --------------------------------------------------------------------------

  void FilmsAreSavedListedPagedAndDeleted() {
    FinishedGame g;
    const fs::path league = g.s.setup.LeagueFolder;
    // Nine plays are too few for a film and twelve are enough, so the limit lies above 9 and not
    // above 12. The same button step serves both tries.
    KeepPlays(g.s, 9);
    g.w.steps["GAMEDONEFORM"] = [](QWidget* w) { Click(w, "Command5"); };
    g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    QCOMPARE(g.w.LastTold(), QString("Play-By-Play is not available!"));
    KeepPlays(g.s, 12);
    g.s.narration.GameFilmLines[12][20] = std::string(60, 'x');  // cut at 50 in the viewer
    g.w.host.Open("GAMEDONEFORM", ui::Modality::Modal);
    // The double blank and the blank before the dot belong to the file name, and the list in the
    // library must show them unchanged.
    QCOMPARE(g.w.LastTold(), QString("Game film has been saved as RIV 27  LAK 17 .VID"));
    QVERIFY(fs::exists(league / "RIV 27  LAK 17 .VID"));
    // A film far shorter than one full play. Its name sorts before RIV, which puts it in row 0 of
    // the library's list.
    WriteWholeFile(league / "Other 3  Two 0 .VID", std::string_view("one line\r\n"));

    // Drops the two messages about saving, so that the comparison at the end sees just what the
    // library tells.
    g.w.ownMessages.ClearHistory();
    g.w.steps["FBFILM"] = [](QWidget* v) {
      auto* viewer = static_cast<ui::FilmViewerWindow*>(v);
      auto* label = Child<QLabel>(v, "PlayLabel");
      QCOMPARE(label->text(), QString(" 1 of  12"));
      const QStringList first = Child<QLabel>(v, "FilmPage")->text().split('\n');
      QCOMPARE(first.size(), 21);
      // A page line is one blank and then the text filled up to 50 characters: "Play 1" has 6, so
      // 44 blanks follow.
      QCOMPARE(first[0], " " + QString("Play 1").leftJustified(50));
      QCOMPARE(Child<QScrollBar>(v, "HScroll")->maximum(), 12);
      struct Step {
        const char* button;
        int play;
      };
      // Walks over both ends. From play 1, previous stays at 1, next gives 2, last gives 12, next
      // stays at 12, and first goes back to 1.
      const Step steps[] = {{"PreviousPlayCommand", 1}, {"NextPlayCommand", 2}, {"LastPlayCommand", 12},
                            {"NextPlayCommand", 12},    {"FirstPlayCommand", 1}};
      for (const Step& s : steps) {
        Click(v, s.button);
        QVERIFY2(viewer->CurrentPlay() == s.play, s.button);
      }
      QCOMPARE(Child<QScrollBar>(v, "HScroll")->value(), 1);  // the buttons leave the bar alone
      // This moves the page because the bar still stands at 1. Setting a scroll bar to the value
      // it already has sends no signal, so the page would stay where it was.
      Child<QScrollBar>(v, "HScroll")->setValue(12);
      QCOMPARE(label->text(), QString(" 12 of  12"));
      const QStringList lines = Child<QLabel>(v, "FilmPage")->text().split('\n');
      QCOMPARE(lines[19], " " + QString(50, 'x'));
      QVERIFY(test::SaveScreenshot(*v, "film_viewer"));
      QTest::keyClick(v, Qt::Key_Escape);
      QVERIFY(!v->isVisible());
    };
    g.w.steps["FBGAMEFILMS"] = [&](QWidget* w) {
      QCOMPARE(Items(w, "File1"), (QStringList{"Other 3  Two 0 .VID", "RIV 27  LAK 17 .VID"}));
      // View and delete are pressed before any row is highlighted, and each must answer with its
      // own message and change nothing.
      Click(w, "ViewCommand");
      Click(w, "Command2");
      QVERIFY(test::SaveScreenshot(*w, "film_library"));
      Highlight(w, "File1", 1);
      Click(w, "ViewCommand");
      // The short film gets its one play padded out.
      g.w.steps["FBFILM"] = [](QWidget* v) {
        QCOMPARE(Child<QLabel>(v, "PlayLabel")->text(), QString(" 1 of  1"));
      };
      Highlight(w, "File1", 0);
      Click(w, "ViewCommand");
      Click(w, "Command2");  // deletes without asking
      QCOMPARE(Items(w, "File1"), QStringList{"RIV 27  LAK 17 .VID"});
    };
    g.w.host.Open("FBGAMEFILMS", ui::Modality::Modal);
    // Exactly these two messages: the later views and the deletion of the highlighted film say
    // nothing.
    QCOMPARE(g.w.Told(), (QStringList{"You must highlight a film to view!", "You must highlight a film to delete!"}));
    QVERIFY(!fs::exists(league / "Other 3  Two 0 .VID"));
    QVERIFY(fs::exists(league / "RIV 27  LAK 17 .VID"));
  }

  // ---- big games and the ticker ---------------------------------------------------------

  void BigGameChartRanksTheChosenCategory() {
    FinishedGame g;
    const std::pair<const char*, int> passers[] = {{"Passer A", 350}, {"Passer B", 420}, {"Passer C", 310}};
    const std::pair<const char*, int> walls[] = {{"Wall A", 150}, {"Wall B", 90}, {"Wall C", 180}};
    // The two categories are added in turn, so their records lie mixed and the chart has to pick
    // out its own.
    for (int k = 0; k < 3; ++k) {
      AppendBigGame(g.s, test::BigGameOf(passers[k].first, passers[k].second, "PASS300"));
      AppendBigGame(g.s, test::BigGameOf(walls[k].first, walls[k].second, "DEFENSE200"));
    }
    QStringList report;
    g.w.steps["STATREPORT"] = [&](QWidget* r) {
      auto* viewer = static_cast<ui::ReportViewerWindow*>(r);
      report = ShownText(*viewer).split('\n');
      QCOMPARE(viewer->Kind(), std::string("BIGGAME"));
      QVERIFY(test::SaveScreenshot(*r, "big_game_report"));
    };
    // Opened modeless, so the modal script does not handle this window and Open gives it back
    // while it is still up. The report it opens does run through the STATREPORT step.
    QWidget* w = g.w.host.Open("BIGGAMEFORM", ui::Modality::Modeless);
    QVERIFY(w != nullptr && w->isVisible());
    QCOMPARE(Child<QLineEdit>(w, "Text1")->text(), QString("40"));
    QVERIFY(Child<QRadioButton>(w, "Option1_1")->isChecked());
    QVERIFY(test::SaveScreenshot(*w, "big_game_chart"));
    struct Case {
      const char* option;
      const char* quantity;
      QStringList names;
    };
    // Passers rank from high to low: 420, 350, 310. The defence ranks the other way, 90, 150, 180,
    // so Wall B leads. A quantity above the number of records lists what there is, 2 cuts the
    // third passer, and a category without records gives no names.
    const Case cases[] = {
        {"Option1_1", "40", {"Passer B", "Passer A", "Passer C"}},
        {"Option1_1", "2", {"Passer B", "Passer A"}},
        {"Option1_8", "5", {"Wall B", "Wall A", "Wall C"}},
        {"Option1_6", "40", {}},
    };
    for (const Case& c : cases) {
      Click(w, c.option);
      Type(w, "Text1", c.quantity);
      Click(w, "Command1");
      QVERIFY2(report.size() >= 2 && report[1].isEmpty(), c.option);
      QStringList names;
      // The name is taken from the 10 characters after the first 4 of a row. Empty lines are
      // passed over, among them the one that the final line end leaves.
      for (int k = 2; k < report.size(); ++k)
        if (!report[k].isEmpty()) names << report[k].mid(4, 10).trimmed();
      QCOMPARE(names, c.names);
    }
    Click(w, "Command2");
    QVERIFY(!w->isVisible());
  }

  void TickerEntriesShowOneAtATime() {
    FinishedGame g;
    // Nothing below names this object again, but it is built before the first use of g.s.decisions
    // and stays in scope for both entries.
    ui::GameSetupWindows setup(g.s, g.w.host, *g.w.messages);
    QStringList shown;
    g.w.steps["TICKERFORM"] = [&](QWidget* t) {
      // Joined as score, time, last score, while TickerEntry takes score, last score, time. The
      // different order shows that each text reaches its own label.
      shown << Child<QLabel>(t, "SCORELABEL")->text() + "|" + Child<QLabel>(t, "TIMELABEL")->text() + "|" +
                   Child<QLabel>(t, "LASTSCORELABEL")->text();
      if (shown.size() == 1) QVERIFY(test::SaveScreenshot(*t, "ticker"));
      Click(t, "Command1");
    };
    g.s.decisions->TickerEntry("Ashton 14  Brook 10", "Ashton - Lee 12 yd pass", "04:12 in the 2nd");
    g.s.decisions->TickerEntry("Cove 3  Dale 0", "Cove - Kim 40 yd FG", "10:00 in the OT");
    QCOMPARE(shown, (QStringList{"Ashton 14  Brook 10|04:12 in the 2nd|Ashton - Lee 12 yd pass",
                                 "Cove 3  Dale 0|10:00 in the OT|Cove - Kim 40 yd FG"}));
  }

  // ---- resume and scenario ------------------------------------------------------------------

  void ResumeFromTheMainMenuGoesOnInTheGameWindow() {
    // A league game halted in the third quarter while the defence was calling.
    test::LeagueGameFixture game;
    EngineRoutines routines;
    ProgramState& s = game.s;
    // The fixture holds a finished game, so it is put back into play before it can be halted.
    s.switches.GameOver = false;
    s.switches.ComputerOnlyGame = false;
    s.situation.CoachTypes[1] = CoachKind::Human;
    s.situation.CoachTypes[2] = CoachKind::Computer;
    s.situation.PlayCallMode = PlayPhase::Defense;
    s.situation.Quarter = 3;
    s.situation.QuarterClock = 400;
    s.playRoutines = &routines;
    SaveHaltedGame(s);
    // The second save is needed: the list of saved games later shows Previous Play.HAL beside RIV
    // @ LAK.HAL, and no other step of this test writes that file.
    SaveHaltedGame(s);
    const Bytes whole = ReadWholeFile(game.league() / "RIV @ LAK.HAL");
    QVERIFY(whole.size() >= kFewestHaltedGameBytes);
    // One byte fewer than the least a halted game can have, which makes it the longest file that
    // must still be refused for its length.
    WriteWholeFile(game.league() / "Short.HAL", std::span<const Byte>(whole.data(), kFewestHaltedGameBytes - 1));

    // The program started afresh on the same league.
    auto fresh = std::make_unique<ProgramState>();
    ProgramState& r = *fresh;
    r.setup.ProgramFolder = game.league();
    r.setup.LeagueFolder = game.league();
    r.playRoutines = &routines;
    r.league.TeamCities = s.league.TeamCities;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(r, &host);
    // Empty mail services are enough here, since no step of this test sends mail.
    ui::RegisterAfterGameWindows(host, r, menu.Messages(), ui::MailServices{});
    menu.RefreshCommands();
    QVERIFY(!menu.Command("RESUME")->isEnabled());  // no game window yet
    host.Register("GAMEFORM", [](QWidget* parent) { return new QWidget(parent); });
    // The command does not follow the registration by itself; it is worked out again when the menu
    // is refreshed.
    menu.RefreshCommands();
    QVERIFY(menu.Command("RESUME")->isEnabled());
    QStringList opened;
    // The modal script sees modal windows only, so this signal is what notes the forms of both
    // kinds, the game window included.
    QObject::connect(&host, &ui::WindowHost::WindowOpening,
                     [&](const QString& form, QWidget*, ui::Modality) { opened << form; });
    // Read by the script at each opening: empty means press Cancel, otherwise it is the exact name
    // of the file to double-click.
    QString pick;
    host.SetModalScript([&](QWidget* w) {
      QCOMPARE(Items(w, "File1"), (QStringList{"Previous Play.HAL", "RIV @ LAK.HAL", "Short.HAL"}));
      if (pick.isEmpty()) {
        QVERIFY(test::SaveScreenshot(*w, "resume_choices"));
        Click(w, "CancelCommand");
        return;
      }
      auto* list = Child<QListWidget>(w, "File1");
      QListWidgetItem* item = list->findItems(pick, Qt::MatchExactly).front();
      const QPoint at = list->visualItemRect(item).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      QVERIFY(!w->isVisible());  // a double click picks the game and closes the list
      if (w->isVisible()) w->hide();
    });
    menu.Messages().SetScript(ui::AlwaysAnswer(QMessageBox::Ok));

    // Cancelled: nothing happens.
    menu.Command("RESUME")->trigger();
    // Cancelling opened the list and nothing else. No message may come of it either, as the
    // comparison after the damaged file expects a single one.
    QCOMPARE(opened, QStringList{"RESUMECHOICES"});
    QVERIFY(!r.switches.GameInProgress);
    // A damaged file is refused and no game window opens.
    pick = "Short.HAL";
    menu.Command("RESUME")->trigger();
    QCOMPARE(test::ShownTexts(menu.Messages()), QStringList{"The game file Short.HAL is corrupt!"});
    QVERIFY(!opened.contains("GAMEFORM"));
    QVERIFY(!r.switches.GameInProgress);
    // The game's own autosave: the game goes on with the offence calling, in the game window.
    pick = "RIV @ LAK.HAL";
    menu.Command("RESUME")->trigger();
    QCOMPARE(opened.back(), QString("GAMEFORM"));
    QVERIFY(r.switches.GameInProgress && r.switches.GameStarted);
    QCOMPARE(r.situation.PlayCallMode, PlayPhase::Offense);
    // The fresh state was never given a quarter, so the 3 can come only from the halted game's
    // file.
    QCOMPARE(r.situation.Quarter, 3);
  }

  void ResumeChoicesDeleteOnlyWhenConfirmed() {
    FinishedGame g;
    const fs::path league = g.s.setup.LeagueFolder;
    for (const char* name : {"A @ B.HAL", "Previous Play.HAL", "Quarter 2.HAL"})
      WriteWholeFile(league / name, std::string_view("x"));
    // The script refers to this variable, so the steps change the reply by assigning to it and
    // need no new script.
    QMessageBox::StandardButton answer = QMessageBox::No;
    g.w.messages->SetScript([&](const ui::MessageRequest&) { return answer; });
    auto rightClick = [](QWidget* w, int row) {
      auto* list = Child<QListWidget>(w, "File1");
      // A negative row means a click near the lower left corner of the list, below the three rows,
      // where no item lies.
      const QPoint at =
          row < 0 ? QPoint(5, list->viewport()->height() - 5) : list->visualItemRect(list->item(row)).center();
      QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    };
    g.w.steps["RESUMECHOICES"] = [&](QWidget* w) {
      rightClick(w, -1);  // nothing highlighted: nothing asked
      QVERIFY(g.w.Told().isEmpty());
      Highlight(w, "File1", 1);
      rightClick(w, 0);  // the highlighted game is the one asked about
      // The click was on row 0 but the question names row 1, the highlighted one. The answer is
      // still No, so three files remain.
      QCOMPARE(g.w.LastTold(), QString("Delete Previous Play.HAL"));
      QCOMPARE(Items(w, "File1").size(), 3);
      answer = QMessageBox::Yes;
      Highlight(w, "File1", 1);
      rightClick(w, 1);
      QCOMPARE(Items(w, "File1"), (QStringList{"A @ B.HAL", "Quarter 2.HAL"}));
      answer = QMessageBox::No;
      // The refused clearing comes first; both remaining games must survive it before the
      // confirmed one empties the list.
      Click(w, "CLEARCommand");
      QCOMPARE(g.w.LastTold(), QString("Clear All Saved Games?"));
      QCOMPARE(Items(w, "File1").size(), 2);
      answer = QMessageBox::Yes;
      Click(w, "CLEARCommand");
      QVERIFY(Items(w, "File1").isEmpty());
    };
    g.w.host.Open("RESUMECHOICES", ui::Modality::Modal);
    QVERIFY(!fs::exists(league / "A @ B.HAL"));
  }

  void ScenarioChecksThenPlacesTheGame() {
    FinishedGame g;
    // Sets the limit for the clock checks: with 15-minute quarters, 15:01 must be refused.
    g.s.rules.LeagueRules.QuarterMinutes = 15;
    // A fixed seed, so that the random scenario at the end draws the same values on each run.
    g.s.rng.Seed(7);
    g.w.messages->SetScript(ui::AlwaysAnswer(QMessageBox::No));
    g.w.steps["SCENARIOFORM"] = [&](QWidget* w) {
      QCOMPARE(Child<QLabel>(w, "VISITORLabel")->text(), QString("Riverton 0"));
      QCOMPARE(Items(w, "POSSLIST"), (QStringList{"Riverton with possession", "Lakeport with possession",
                                                  "Riverton kicking off", "Lakeport kicking off", "Random"}));
      QCOMPARE(Child<QListWidget>(w, "POSSLIST")->currentRow(), 0);
      QCOMPARE(Child<QLineEdit>(w, "YARDSTOGOALText")->text(), QString("80"));
      struct Case {
        const char* quarter;
        const char* minutes;
        const char* seconds;
        const char* toGo;
        QString told;
      };
      // Each row has one fault: the quarter, a clock one second over the full quarter, an empty
      // clock, and no distance to go.
      const Case refused[] = {{"6", "5", "0", "10", "Invalid Quarter!"},
                              {"2", "15", "1", "10", "Invalid Time!"},
                              {"2", "0", "0", "10", "Invalid Time!"},
                              {"2", "5", "0", "0", "Invalid To Go Distance!"}};
      for (const Case& c : refused) {
        // All four fields are typed again in each round, so the fault of the row before does not
        // linger and bring up the wrong message.
        Type(w, "QUARTERText", c.quarter);
        Type(w, "MINUTESText", c.minutes);
        Type(w, "SECONDSText", c.seconds);
        Type(w, "TOGOText", c.toGo);
        Click(w, "Command1");
        QVERIFY2(w->isVisible(), c.told.toLatin1());
        QCOMPARE(g.w.LastTold(), c.told);
        w->close();  // the close box runs the same checks
        QVERIFY(w->isVisible());
      }
      Type(w, "QUARTERText", "4");
      Type(w, "MINUTESText", "1");
      Type(w, "SECONDSText", "59");
      Type(w, "TOGOText", "10");
      Type(w, "YARDSTOGOALText", "5");
      Type(w, "HOMESCORE", "21");
      Highlight(w, "POSSLIST", 1);
      QVERIFY(test::SaveScreenshot(*w, "scenario"));
      Click(w, "Command1");
      QVERIFY(!w->isVisible());
    };
    g.w.host.Open("SCENARIOFORM", ui::Modality::Modal);
    // Worked through from the entries: 1:59 is 60 + 59 = 119 seconds; 10 to go with the goal 5
    // yards away is cut to 5; row 1 of the list gives Lakeport, slot 2, the ball; and the home
    // score goes to the same slot.
    QCOMPARE(g.s.situation.Quarter, 4);
    QCOMPARE(g.s.situation.QuarterClock, 119);
    QCOMPARE(g.s.situation.YardsToGo, 5);  // goal to go
    QCOMPARE(g.s.situation.OffenseSlot, 2);
    QCOMPARE(g.s.situation.ScoreBySlot[2], 21);

    // "&Random" shows what it drew and places it.
    g.w.steps["SCENARIOFORM"] = [&](QWidget* w) {
      Click(w, "RANDOMCommand");
      QVERIFY(!w->isVisible());
      QCOMPARE(Child<QLineEdit>(w, "QUARTERText")->text().toInt(), g.s.situation.Quarter);
      QCOMPARE(Child<QLineEdit>(w, "DOWNText")->text().toInt(), g.s.situation.Down);
      QCOMPARE(Child<QLineEdit>(w, "VISITORSCORE")->text().toInt(), g.s.situation.ScoreBySlot[1]);
    };
    g.w.host.Open("SCENARIOFORM", ui::Modality::Modal);
  }
};

TOLVANE_GUI_SUITE(TestAfterGameWindows)

}  // namespace gui_after_game_windows

#include "test_after_game_windows.moc"

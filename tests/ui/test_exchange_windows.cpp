// The exchange windows over sample leagues: the main menu opens each of them; games go
// from one copy of a league to another through the export and import windows; coaches are
// exported and imported; a team comes from another league folder; the league files are zipped and
// mailed to a real SMTP server on the loopback address, and a server that is gone ends in
// "Unable to send files!" with the archive kept.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <map>

#include "core/data/files.hpp"
#include "core/data/team_password.hpp"
#include "core/data/team_records.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/league/coach_exchange.hpp"
#include "core/league/game_exchange.hpp"
#include "core/network/address_book.hpp"
#include "core/season/computer_game.hpp"
#include "platform/mail/smtp_mail.hpp"
#include "platform/zip_archive.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/smtp_server.hpp"
#include "support/temp_folder.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/exchange/exchange_windows.hpp"
#include "ui/exchange/export_coaches_window.hpp"
#include "ui/exchange/export_games_window.hpp"
#include "ui/exchange/import_coaches_window.hpp"
#include "ui/exchange/import_games_window.hpp"
#include "ui/exchange/import_team_window.hpp"
#include "ui/exchange/zip_league_files_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_exchange_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// A sample league of four teams that has played one league game, teams 1 at 2.
struct Fixture {
  // Declared first because `s` refers into it. The same arguments are used for each Fixture, so
  // two of them start as two copies of one league.
  test::SampleLeague league{4, 7};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  bool answer = true;

  Fixture() {
    SaveSetup(s);
    // One standing reply serves all questions here, while a message without a Yes button gets Ok.
    messages.SetScript([this](const ui::MessageRequest& r) {
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      return answer ? QMessageBox::Yes : QMessageBox::No;
    });
    s.messages = &messages;
  }
  // `messages` is destroyed before the league, so the state must stop pointing at it first.
  ~Fixture() { s.messages = &s.silentMessages; }
  void PlayOneGame() {
    ComputerGameRequest request;
    request.Visitor = 1;
    request.Home = 2;
    request.LeagueGame = true;
    // A failed QVERIFY returns from this helper alone: the test is marked as failed, but the
    // calling test goes on without a finished game.
    QVERIFY(PlayComputerGame(s, request).Played);
  }
  QStringList Texts() const { return test::ShownTexts(messages); }
};

// Called from a modal script for each window it opens. As QFAIL returns from this function only,
// the caller still saves its screenshot and hides the window.
void CheckControls(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // Widgets without a name and those Qt makes inside its own controls, named "qt_...", are not
    // the window's own controls and are passed over.
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    if (control && w->accessibleName().isEmpty())
      QFAIL(qPrintable(window.objectName() + ": " + w->objectName() + " has no accessible name"));
  }
  // A label that carries a picture shows no text, so its text format does not matter.
  for (QLabel* l : window.findChildren<QLabel*>())
    if (l->pixmap().isNull() && l->textFormat() != Qt::PlainText)
      QFAIL(qPrintable(window.objectName() + ": " + l->objectName() + " is not plain text"));
}

QString Folder(const fs::path& p) { return QString::fromStdString(p.string()); }

// Members 1..5 of the league's address book: 2 wants no reports, 4 has a line break in
// its address, 5 is not in use.
void WriteExchangeBook(const fs::path& league) {
  AddressBookRecord book;
  book.LeagueName = "Tolvane";
  // Place 0 is a filler, so that the index is the member's number, counted from 1.
  const char* names[] = {"", "Al Member", "Bea Member", "Cy Member", "Dee Member", "Eve Member"};
  const char* emails[] = {"", "al@example.org", "bea@example.org", "cy@example.org",
                          "dee@example.org\r\nRCPT TO:<x@example.org>", "eve@example.org"};
  for (int k = 1; k <= 5; ++k) {
    book.MemberInUse[k] = k == 5 ? 0 : 1;
    book.MemberNames[k] = names[k];
    book.MemberEmails[k] = emails[k];
    book.AutoReport[k] = k == 2 ? 0 : 1;
  }
  // The filled record follows a blank one, and both are written as one block starting at record 1.
  // The book therefore begins after the length of one encoded AddressBookRecord.
  Bytes record = EncodeRecord(AddressBookRecord{});
  const Bytes second = EncodeRecord(book);
  record.insert(record.end(), second.begin(), second.end());
  RecordFile(league / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
}

ui::MailServices LoopbackMail(const fs::path& programFolder, int port) {
  ui::MailServices mail;
  // The port is captured by value because the function is called long after LoopbackMail has
  // returned. Each call makes a new sender with its own settings.
  mail.sender = [port]() -> std::unique_ptr<MailSender> {
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = port;
    settings.security = MailSecurity::None;
    settings.sender = "keeper@example.org";
    return std::make_unique<SmtpMailSender>(settings, [](const MailSettings&) { return std::string(); });
  };
  // The real zip service is used, so the tests can open the archive and list what is in it.
  mail.zip = [] { return std::make_unique<LibzipService>(); };
  return mail;
}

}  // namespace

class ExchangeWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensEveryExchangeWindow() {
    Fixture f;
    f.PlayOneGame();
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(f.s, &host);
    // IMPORTTEAMFORM is missing here because the test opens it through the host by name and not
    // through a menu command.
    const QStringList commands = {"EXPORTGAMES", "IMPORTGAMES", "EXPORTCOACHES", "IMPORTCOACHES", "ZIPLEAGUEFILES"};
    // Before the windows are registered their commands must be off. They come on through the
    // registration followed by RefreshCommands, so both steps are needed and in that order.
    for (const QString& c : commands) QVERIFY2(!menu.Command(c)->isEnabled(), qPrintable(c));
    // Empty mail services are enough, as the windows are merely opened and hidden and nothing is
    // sent.
    ui::RegisterExchangeWindows(host, f.s, ui::MailServices{});
    menu.RefreshCommands();
    QStringList opened;
    host.SetModalScript([&](QWidget* w) {
      opened << w->objectName();
      w->resize(w->sizeHint());
      CheckControls(*w);
      QVERIFY(test::SaveScreenshot(*w, w->objectName()));
      w->hide();
    });
    for (const QString& c : commands) {
      QVERIFY2(menu.Command(c)->isEnabled(), qPrintable(c));
      menu.Command(c)->trigger();
    }
    host.Open("IMPORTTEAMFORM", ui::Modality::Modal);
    // Sorted so that the comparison depends on which windows opened and not on the order of the
    // commands. It also fails if one opened twice.
    opened.sort();
    QCOMPARE(opened, (QStringList{"EXPORTCOACHESFORM", "EXPORTGAMESFORM", "FBZIPLEAGUEFILES", "IMPORTCOACHESFORM",
                                  "IMPORTGAMESFORM", "IMPORTTEAMFORM"}));
    QVERIFY(f.Texts().isEmpty());
  }

  void GamesGoFromOneCopyToAnotherThroughTheWindows() {
    Fixture first;
    first.PlayOneGame();
    // This league has not played the game, so a finished game found in it later must have come
    // through the exchange folder.
    Fixture second;
    test::TempFolder exchange;

    ui::ExportGamesWindow out(first.s);
    out.show();
    QCOMPARE(out.List()->count(), 1);
    // Nothing is marked yet, so the export refuses and the window stays open for the next steps.
    out.Button("Command3")->click();
    QCOMPARE(first.Texts(), QStringList{"There are no boxes marked for export!"});
    out.Browser()->SetFolder(Folder(exchange.path()));
    // Command1 marks the games, a double click takes the mark off again, and a second Command1
    // restores it. The mark is the first two characters of the row: "* " when marked, two blanks
    // when not.
    out.Button("Command1")->click();
    QVERIFY(out.List()->item(0)->text().startsWith("* "));
    out.List1_DblClick(0);
    QVERIFY(out.List()->item(0)->text().startsWith("  "));
    out.Button("Command1")->click();
    QVERIFY(test::SaveScreenshot(out, "EXPORTGAMESFORM_marked"));
    out.Button("Command3")->click();
    QCOMPARE(first.Texts().back(), QString("Export Complete"));
    QVERIFY(!out.isVisible());
    QCOMPARE(GameFilesIn(exchange.path()).size(), std::size_t{1});

    ui::ImportGamesWindow in(second.s);
    in.show();
    in.Browser()->SetFolder(Folder(exchange.path()));
    QCOMPARE(in.Files()->count(), 1);
    in.File1_DblClick(0);
    in.File1_DblClick(0);  // chosen once only
    QCOMPARE(in.Chosen()->count(), 1);
    QVERIFY(test::SaveScreenshot(in, "IMPORTGAMESFORM_chosen"));
    in.Button("Command1")->click();
    // The whole list of messages is compared, so a further message or question during the import
    // would fail here.
    QCOMPARE(second.Texts(), QStringList{kImportCompleteText});
    QVERIFY(!in.isVisible());
    QCOMPARE(FinishedGames(second.s).size(), std::size_t{1});
    // The import takes the game file away once it is applied, so the same game cannot be imported
    // from this folder again.
    QVERIFY(GameFilesIn(exchange.path()).empty());

    // Nothing chosen: told, nothing read.
    second.messages.ClearHistory();
    // The same window is shown a second time. The game chosen before must be gone from its list,
    // otherwise this click would try to import it again.
    in.show();
    in.Button("Command1")->click();
    QCOMPARE(second.Texts(), QStringList{kNoGamesChosenText});
  }

  void CoachesAreExportedForTheMarkedTeamsAndImportedAgain() {
    Fixture f;
    test::TempFolder exchange;
    ui::ExportCoachesWindow w(f.s);
    w.show();
    QCOMPARE(w.List()->count(), 4);
    w.Button("Command1")->click();
    QCOMPARE(f.Texts(), QStringList{"There are no coaches marked for export!"});
    w.Browser()->SetFolder(Folder(exchange.path()));
    // Rows count from 0, so 1 and 3 are the second and fourth of the four teams. Two marked rows
    // must give two files.
    w.List1_DblClick(1);
    w.List1_DblClick(3);
    QVERIFY(w.List()->item(1)->text().startsWith("*"));
    w.Button("Command1")->click();
    QCOMPARE(f.Texts().back(), QString("Finished Exporting Coaches!"));
    int files = 0;
    // Each comparison adds 1 or 0. Files with another extension are not counted, and ".COA" must
    // match in upper case.
    for (const auto& e : fs::directory_iterator(exchange.path())) files += e.path().extension() == ".COA";
    QCOMPARE(files, 2);

    // The import takes every coach file of the folder and removes each it applied.
    ui::ImportCoachesWindow in(f.s);
    test::TempFolder empty;
    in.show();
    in.Browser()->SetFolder(Folder(empty.path()));
    f.messages.ClearHistory();
    in.Button("Command1")->click();
    QCOMPARE(f.Texts(), QStringList{"No coaching files in this folder!"});
    in.Browser()->SetFolder(Folder(exchange.path()));
    QCOMPARE(in.Files()->count(), 2);
    in.Button("Command1")->click();
    // The import runs on a worker, so its last message comes some time after the click; the macro
    // keeps events running while it waits. The history still holds the message about the empty
    // folder, so back() has something to read from the start.
    QTRY_COMPARE(f.Texts().back(), QString("Finished importing coaches!"));
    QVERIFY(!in.isVisible());
    QVERIFY(fs::is_empty(exchange.path()));
  }

  // A protected team's password is asked in a box over the import window, the import waiting
  // on its worker meanwhile with the window's controls off: a cancelled box or a wrong
  // password leaves the file where it is, the right password applies it.
  void AProtectedTeamsPasswordIsAskedOverTheImportWindow() {
    Fixture f;
    test::TempFolder exchange;
    // Exported before the password is set, so the file is made without one and the password is met
    // at the import.
    QVERIFY(ExportCoaches(f.s, {2}, exchange.path()).ok());
    const fs::path file = exchange.path() / CoachFileName(f.s, 2);
    QVERIFY(fs::exists(file));
    {
      RecordFile coaches(f.s.LeagueFile("COACHES"), kCoachesRecordLength);
      CoachProgramRecord program = coaches.read<CoachProgramRecord>(2);
      SetTeamPassword(program, "OWNPW");
      coaches.write(2, program);
    }
    ui::ImportCoachesWindow in(f.s);
    // Looks the box up afresh at each call and accepts only a visible one, so the result may be
    // null and callers have to wait for it.
    const auto openBox = [&in]() -> QInputDialog* {
      for (QInputDialog* box : in.findChildren<QInputDialog*>("PASSWORDCHECK"))
        if (box->isVisible()) return box;
      return nullptr;
    };
    struct Case {
      const char* typed;
      bool accepted;
      bool imported;
      const char* told;
    };
    // The order matters, since the right password uses up the file. In the first case the right
    // password is typed but the box is cancelled, which shows that cancelling counts and not the
    // text. The second sends a wrong one. Both must leave the file for the third.
    for (const Case& c : {Case{"OWNPW", false, false, "protected by a password"},
                          Case{"nope", true, false, "Access Denied!"}, Case{"OWNPW", true, true, nullptr}}) {
      f.messages.ClearHistory();
      in.show();
      in.Browser()->SetFolder(Folder(exchange.path()));
      QCOMPARE(in.Files()->count(), 1);
      in.Button("Command1")->click();
      // The box appears only after the worker has reached the protected team and events have run,
      // so it cannot be expected right after the click.
      QTRY_VERIFY(openBox() != nullptr);
      QInputDialog* box = openBox();
      QCOMPARE(box->parentWidget(), &in);
      // Modal to its window: the box blocks the import window it belongs to and not the other
      // windows of the program.
      QCOMPARE(box->windowModality(), Qt::WindowModal);
      QCOMPARE(box->textEchoMode(), QLineEdit::Password);
      QVERIFY(in.Busy());
      QVERIFY(!in.Button("Command1")->isEnabled());
      // A second import or a close asked for while the box is up is refused.
      in.Command1_Click();
      in.Command2_Click();
      QVERIFY(in.isVisible());
      // Hidden boxes are counted too, so this also requires that the boxes of earlier rounds are
      // gone.
      QCOMPARE(in.findChildren<QInputDialog*>("PASSWORDCHECK").size(), 1);
      box->setTextValue(c.typed);
      if (c.accepted) {
        box->accept();
      } else {
        box->reject();
      }
      // Closing the box lets the worker go on; the window's state and the file may be checked only
      // when it has finished.
      QTRY_VERIFY(!in.Busy());
      QVERIFY(in.Button("Command1")->isEnabled());
      QVERIFY(!in.isVisible());
      // The closing message is the same in all three cases, so it does not tell whether the team
      // was imported. The file does: it is gone exactly when the import was applied.
      QCOMPARE(f.Texts().back(), QString("Finished importing coaches!"));
      if (c.told != nullptr) QVERIFY2(f.Texts().join('\n').contains(c.told), qPrintable(f.Texts().join('\n')));
      QCOMPARE(fs::exists(file), !c.imported);
    }
  }

  void ATeamComesFromAnotherLeagueFolder() {
    test::SampleLeague other{8, 5};
    Fixture f;
    ui::ImportTeamWindow w(f.s);
    // The target is a place in this league and not a number in the other one. Here row 6 of the
    // list is team 7 there and becomes team 12 here, with its data in FB3.12.
    w.SetImportTarget(12);
    w.show();
    w.Browser()->SetFolder(Folder(other.state->setup.LeagueFolder));
    QCOMPARE(w.Teams()->count(), 8);
    w.Button("IMPORTCommand")->click();
    QCOMPARE(f.Texts(), QStringList{"A team has not been selected!"});
    w.TEAMLIST_Click(6);
    QCOMPARE(w.ChosenTeam(), 7);
    QVERIFY(test::SaveScreenshot(w, "IMPORTTEAMFORM_chosen"));
    w.Button("IMPORTCommand")->click();
    QVERIFY(!w.isVisible());
    // Blanks at the end of the city are cut off before it is compared with the text of the list.
    QCOMPARE(QString::fromStdString(TrimRight(f.s.league.TeamCities[12])), w.Teams()->item(6)->text());
    QVERIFY(fs::exists(f.s.LeagueFile("FB3.12")));
  }

  void LeagueFilesAreZippedAndMailedToTheMembersWithReports() {
    // Declared before the server, so the folder it was started with outlives it.
    test::TempFolder out;
    test::SmtpServer server;
    // QSKIP leaves the test here, so a machine without the Python package reports it as skipped
    // and not as failed.
    if (!server.Start(out.path())) QSKIP("no SMTP server for the test: install python3-aiosmtpd");
    Fixture f;
    f.PlayOneGame();
    WriteExchangeBook(f.s.setup.LeagueFolder);
    // The window is made after the server has started, as the port is asked from the server.
    ui::ZipLeagueFilesWindow w(f.s, LoopbackMail(f.s.setup.ProgramFolder, server.port()));
    w.show();
    QCOMPARE(w.NameBox()->text(), QString("LeagueFile.zip"));
    QCOMPARE(w.Grid()->rowCount(), 1);
    w.Check("ScheduleCheck")->setChecked(true);
    w.Check("BoxScoreCheck")->setChecked(true);
    // A click in column 1 of the first row turns the game's box score to "Yes"; that choice brings
    // BOX1.BOX into the archive.
    w.GameGrid_Click(0, 1);
    QCOMPARE(w.Grid()->item(0, 1)->text(), QString("Yes"));
    // The blanks around the name are dropped and the ending is added: "  Week 1 " becomes "Week
    // 1.zip".
    w.NameBox()->setText("  Week 1 ");
    QVERIFY(test::SaveScreenshot(w, "FBZIPLEAGUEFILES_chosen"));
    w.Button("Command4")->click();
    QVERIFY2(server.Has(1), qPrintable(f.Texts().join(" | ")));
    QVERIFY(!w.isVisible());
    const fs::path archive = f.s.setup.LeagueFolder / "Week 1.zip";
    QVERIFY(fs::exists(archive));
    LibzipService zip;
    // The comparison is exact, in number and order: the schedule first, then the one chosen box
    // score.
    QCOMPARE(zip.ListMembers(archive), (std::vector<std::string>{"SKED", "BOX1.BOX"}));
    // Of the five members, 2, 4 and 5 drop out, which leaves 1 and 3. The address with the line
    // break must not bring in the one that follows it either.
    QCOMPARE(server.Recipients(1), (std::vector<std::string>{"al@example.org", "cy@example.org"}));
    const std::string mail = server.Message(1);
    // The line breaks on both sides make sure that this is a whole header line and not part of
    // another.
    QVERIFY(mail.find("\r\nSubject: Tolvane League Files\r\n") != std::string::npos);
    QVERIFY(mail.find("filename=\"Week 1.zip\"") != std::string::npos);
    QVERIFY(mail.find("RCPT TO") == std::string::npos);
    // The first message, since the archive is saved before it is mailed.
    QCOMPARE(f.Texts().front(), QString::fromStdString("The file 'Week 1.zip' has been saved in the folder " +
                                                        f.s.setup.LeagueFolder.string()));

    // A blank name is refused; the window stays.
    f.messages.ClearHistory();
    w.show();
    w.NameBox()->setText("   ");
    w.Button("Command4")->click();
    QCOMPARE(f.Texts(), QStringList{"You must specify a zip file!"});
    QVERIFY(w.isVisible());
  }

  void AServerThatIsGoneLeavesTheArchive() {
    Fixture f;
    WriteExchangeBook(f.s.setup.LeagueFolder);
    // Nobody listens on this port.
    ui::ZipLeagueFilesWindow w(f.s, LoopbackMail(f.s.setup.ProgramFolder, test::FreePort()));
    w.show();
    w.Check("PlayerCheck")->setChecked(true);
    // A name that already ends in ".ZIP" is kept as typed; no second ending is added.
    w.NameBox()->setText("LEAGUE.ZIP");
    w.Button("Command4")->click();
    QVERIFY(fs::exists(f.s.setup.LeagueFolder / "LEAGUE.ZIP"));
    QVERIFY(f.Texts().back().startsWith("Unable to send files!"));
    QVERIFY(!w.isVisible());
    LibzipService zip;
    const std::vector<std::string> members = zip.ListMembers(f.s.setup.LeagueFolder / "LEAGUE.ZIP");
    // Only the first member is checked, so the test does not depend on how many player files the
    // league has.
    QCOMPARE(members.front(), std::string("FB3.1"));

    // An address book without members: told so, the window stays.
    RecordFile(f.s.setup.LeagueFolder / kAddressBookFile, kAddressBookRecordLength)
        .writeRaw(1, Bytes(kAddressBookRecordLength, 0));
    f.messages.ClearHistory();
    w.show();
    w.Button("Command4")->click();
    QCOMPARE(f.Texts().back(), QString("Your league address book is empty!"));
    QVERIFY(w.isVisible());
  }
};

TOLVANE_GUI_SUITE(ExchangeWindowsTest)

}  // namespace gui_exchange_windows

#include "test_exchange_windows.moc"

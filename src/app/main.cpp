// The desktop program. Its program folder is the default one (DefaultProgramFolder), made
// on the first start.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <link.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/data/program_build.hpp"

#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/startup.hpp"
#include "ui/aftergame/after_game_windows.hpp"
#include "ui/common/application.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/common/sound_player.hpp"
#include "ui/common/waits.hpp"
#include "ui/game/analysis_windows.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/exchange/exchange_windows.hpp"
#include "ui/archive/archive_windows.hpp"
#include "ui/career/career_windows.hpp"
#include "ui/league/league_windows.hpp"
#include "ui/reports/leaders_window.hpp"
#include "ui/reports/league_reports.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/game/game_window.hpp"
#include "ui/network/live_reports_window.hpp"
#include "ui/network/network_windows.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/season/season_windows.hpp"
#include "ui/teams/team_menu_window.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: tolvane [--help] [--version] [--startup-time] [--game-port PORT] [--game-address ADDRESS]\n"
    "               [--report-port PORT] [--announcement-port PORT] [Qt options]\n"
    "\n"
    "Tolvane Football, the desktop program: opens its main menu on the current league of the\n"
    "program folder, \"Tolvane Football\" in $XDG_DATA_HOME (or in ~/.local/share).\n"
    "\n"
    "  --help     Show this text and end\n"
    "  --version  Show the version and end\n"
    "  --startup-time\n"
    "             Start as usual, and once the main menu is shown print the time it took\n"
    "             (from the start of the process, and of it in the program itself) with the\n"
    "             number of libraries loaded, then end\n"
    "  --game-port PORT\n"
    "             The TCP port of head-to-head games: the host listens on it and the client\n"
    "             calls it (1 to 65535; default 1451)\n"
    "  --game-address ADDRESS\n"
    "             The address of this machine the host, the live reports and the address\n"
    "             announcements listen on (default: all of them)\n"
    "  --report-port PORT\n"
    "             The TCP port of live game reports (1 to 65535; default 1453)\n"
    "  --announcement-port PORT\n"
    "             The TCP port of address announcements (1 to 65535; default 1454)\n"
    "\n"
    "Qt's own options (such as -platform NAME) are taken as well. tolvane-cli plays games\n"
    "and seasons without windows: tolvane-cli help lists its commands.\n";

// --help and --version are answered on the terminal, before a window (or a display) is
// needed. -1 when the program is to start.
int AnswerOnTerminal(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[k], "--version") == 0) {
      std::printf("tolvane %s\n", tolvane::kProgramVersion);
      return 0;
    }
  }
  return -1;
}

// The time since the process started, in milliseconds: from its start time (in clock
// ticks since boot, /proc/self/stat), so the loading of the libraries before main counts.
// -1 when it cannot be read.
double MsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text;
  std::getline(stat, text);
  const std::size_t afterName = text.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  // Field 3 (the state) is the first after the name; the start time is field 22.
  for (int k = 3; k < 22 && fields >> field; ++k) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const double nowMs = static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
  return nowMs - static_cast<double>(startTicks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int LoadedLibraries() {
  int count = 0;
  dl_iterate_phdr([](dl_phdr_info*, std::size_t, void* data) { return ++*static_cast<int*>(data), 0; }, &count);
  return count;
}

// Takes --startup-time out of the command line; true when it was there.
bool TakeStartupTimeOption(int& argc, char** argv) {
  bool found = false;
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--startup-time") == 0)
      found = true;
    else
      argv[kept++] = argv[k];
  }
  argc = kept;
  argv[argc] = nullptr;
  return found;
}

// Prints the start-up time once the window is first shown on the screen (after its first
// paint) and ends the program.
class StartupTimer : public QObject {
 public:
  StartupTimer(std::chrono::steady_clock::time_point mainStart, QWindow* window)
      : mainStart_(mainStart), window_(window) {
    window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed() && !done_) {
      done_ = true;
      // The expose event paints the window; the figure is taken once that is done.
      QTimer::singleShot(0, this, [this] {
        const double inMain =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart_).count();
        const double total = MsSinceProcessStart();
        std::printf("Start-up: %.0f ms from the start of the process to the main menu shown (%.0f ms of it in the "
                    "program, the rest loading its libraries); %d libraries loaded\n",
                    total, inMain, LoadedLibraries());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::chrono::steady_clock::time_point mainStart_;
  QWindow* window_;
  bool done_ = false;
};

// Takes --game-port, --game-address, --report-port and --announcement-port out of the
// command line; false, with the wrong word told, when one is wrong.
bool TakeNetworkOptions(int& argc, char** argv, tolvane::ui::InternetOptions& options,
                        tolvane::LeagueNetworkOptions& league) {
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    const bool gamePort = std::strcmp(argv[k], "--game-port") == 0;
    const bool reportPort = std::strcmp(argv[k], "--report-port") == 0;
    const bool announcementPort = std::strcmp(argv[k], "--announcement-port") == 0;
    const bool port = gamePort || reportPort || announcementPort;
    const bool address = std::strcmp(argv[k], "--game-address") == 0;
    if (!port && !address) {
      argv[kept++] = argv[k];
      continue;
    }
    if (k + 1 >= argc) {
      std::fprintf(stderr, "The option \"%s\" needs a value; tolvane --help lists the options.\n", argv[k]);
      return false;
    }
    const char* value = argv[++k];
    if (address) {
      options.listenAddress = value;
      league.listenAddress = value;
      continue;
    }
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || number < 1 || number > 65535) {
      std::fprintf(stderr, "The port \"%s\" of %s is no port from 1 to 65535; tolvane --help lists the options.\n",
                   value, argv[k - 1]);
      return false;
    }
    const auto chosen = static_cast<std::uint16_t>(number);
    if (gamePort) options.port = chosen;
    if (reportPort) league.reportPort = chosen;
    if (announcementPort) league.announcementPort = chosen;
  }
  argc = kept;
  argv[argc] = nullptr;
  return true;
}

// Qt's own command-line options: those that take a value, and those that do not. Qt reads
// each with one dash or two, and "-style=NAME" as well as "-style NAME".
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "title", "visual", "style", "stylesheet",
    "qmljsdebugger", "dialogs", "fontengine"};
constexpr std::string_view kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// Names a word of the command line that neither this program nor Qt takes, before Qt is
// started: Qt needs a display first, and would end without one before the word is told.
bool OnlyKnownOptions(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    std::string_view word = argv[k];
    std::string_view name = word;
    if (name.starts_with("--")) name.remove_prefix(2);
    else if (name.starts_with("-")) name.remove_prefix(1);
    else name = {};
    const bool inlineValue = name.find('=') != std::string_view::npos;
    name = name.substr(0, name.find('='));
    const auto among = [name](const auto& names) {
      return std::find(std::begin(names), std::end(names), name) != std::end(names);
    };
    if (among(kQtOptionsWithValue)) {
      if (!inlineValue) ++k;  // its value
      continue;
    }
    if (among(kQtFlags) && !inlineValue) continue;
    std::fprintf(stderr, "Unknown option \"%s\"; tolvane --help lists the options.\n", argv[k]);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto mainStart = std::chrono::steady_clock::now();
  if (const int answered = AnswerOnTerminal(argc, argv); answered >= 0) return answered;
  const bool timeStartup = TakeStartupTimeOption(argc, argv);
  tolvane::ui::InternetOptions internet;
  tolvane::LeagueNetworkOptions leagueNetwork;
  if (!TakeNetworkOptions(argc, argv, internet, leagueNetwork)) return 2;
  if (!OnlyKnownOptions(argc, argv)) return 2;
  tolvane::ui::PrepareScreenScaling();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tolvane Football");
  QApplication::setApplicationVersion(tolvane::kProgramVersion);
  // What Qt has not taken of the command line is no option of this program.
  if (argc > 1) {
    std::fprintf(stderr, "Unknown option \"%s\"; tolvane --help lists the options.\n", argv[1]);
    return 2;
  }

  auto state = std::make_unique<tolvane::ProgramState>();
  const std::filesystem::path folder = tolvane::DefaultProgramFolder();
  std::error_code ec;
  bool usable = !folder.empty();
  if (usable) {
    std::filesystem::create_directories(folder, ec);
    usable = std::filesystem::is_directory(folder, ec);
  }
  if (!usable) {
    const QString where = folder.empty() ? QStringLiteral("neither XDG_DATA_HOME nor HOME names a folder")
                                         : QString::fromStdString(folder.string());
    QMessageBox box(QMessageBox::Critical, "Tolvane Football", "The program folder cannot be made: " + where);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
  }
  state->setup.ProgramFolder = folder;
  // A program folder without preferences has never been started: its first start offers the
  // sample league when it has no league of its own.
  const bool firstStart = !tolvane::FileExists(tolvane::FindFile(folder, "SETWINFB.DAT"));
  // Reports reach the viewer through a folder of the user's own: the program folder may be
  // shared or read-only. Without one they go through the program folder.
  state->setup.ReportFolder = tolvane::DefaultReportFolder();
  if (!state->setup.ReportFolder.empty()) {
    std::filesystem::create_directories(state->setup.ReportFolder, ec);
    if (!std::filesystem::is_directory(state->setup.ReportFolder, ec)) {
      tolvane::RecordStartupProblem(*state, state->setup.ReportFolder,
                                    "the folder cannot be made; reports go through the program folder");
      state->setup.ReportFolder.clear();
    }
  }
  if (const std::string problem = tolvane::InstallShippedFiles(state->setup.ProgramFolder); !problem.empty()) {
    QMessageBox box(QMessageBox::Critical, "Tolvane Football", QString::fromStdString(problem));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
  }
  // A picture or sound that cannot be installed is simply missing: the windows fall back.
  for (const QString& missing : tolvane::ui::PrepareApplication(state->setup.ProgramFolder))
    qWarning("Cannot install %s into the program folder", qPrintable(missing));

  // The league is this program's to write for as long as it is current; a second program
  // is refused, and an interrupted save is put right before anything is loaded. A league
  // this user may not write is opened for viewing only.
  tolvane::ProgramLeagueHold hold("tolvane");
  state->leagueHold = &hold;
  if (const tolvane::PreferredLeague league =
          tolvane::HoldPreferredLeague(*state, hold, tolvane::ReadOnlyLeague::View);
      !league.refusal.empty()) {
    QMessageBox box(QMessageBox::Critical, "Tolvane Football", QString::fromStdString(league.refusal));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
  }
  for (const std::string& notice : hold.RemovedTemporaries()) {
    QMessageBox box(QMessageBox::Information, "Tolvane Football", QString::fromStdString(notice));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }

  // The engine's pauses and hourglass, on the screen.
  tolvane::ui::WindowWaits waits;
  state->waits = &waits;
  // The play-by-play sounds from the program folder; silent without an audio output. A
  // sound module that cannot be opened is told over the main menu.
  QWidget* soundsWindow = nullptr;
  tolvane::ui::SoundPlayer sounds(state->setup.ProgramFolder, [&soundsWindow](const std::string& problem) {
    auto* box = new QMessageBox(QMessageBox::Warning, "Tolvane Football", QString::fromStdString(problem),
                                QMessageBox::Ok, soundsWindow);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
  state->sounds = &sounds;

  tolvane::ui::MainMenuWindow window(*state);
  soundsWindow = &window;
  tolvane::ui::RegisterSeasonWindows(window.Windows(), *state);
  tolvane::ui::RegisterCoachingWindows(window.Windows(), *state);
  tolvane::ui::RegisterLeagueWindows(window.Windows(), *state);
  tolvane::ui::RegisterCareerWindows(window.Windows(), *state);
  // The encyclopedia: its search fills the main menu's player list.
  tolvane::ui::RegisterArchiveWindows(window.Windows(), *state, window.Database());
  tolvane::ui::RegisterAnalysisWindows(window.Windows(), *state);
  // The set-up windows of a game: teams, preferences, toss, message box, stadiums.
  tolvane::ui::GameSetupWindows setupWindows(*state, window.Windows(), window.Messages());
  // After the game and between games: game over, films, big games, ticker, resume, scenario.
  tolvane::ui::RegisterAfterGameWindows(window.Windows(), *state, window.Messages(),
                                        tolvane::ui::DesktopMailServices(*state, window.Windows(), &window),
                                        [&window] { Q_EMIT window.OpponentDisconnected(); });
  // Games, coaches, teams and the league's files exchanged with other users.
  tolvane::ui::RegisterExchangeWindows(window.Windows(), *state,
                                       tolvane::ui::DesktopMailServices(*state, window.Windows(), &window));
  // The team menu with its team editor and slot picker.
  tolvane::ui::RegisterTeamWindows(window.Windows(), *state, window.Messages());
  // The report viewer every report is shown in.
  tolvane::ui::RegisterReportWindows(window.Windows(), *state,
                                     tolvane::ui::DesktopMailServices(*state, window.Windows(), &window).sender);
  // The league leaders with their report.
  tolvane::ui::RegisterLeaderWindows(window.Windows(), *state);
  // The league reports' filter and the team comparison charts.
  tolvane::ui::RegisterLeagueReportWindows(window.Windows(), *state);
  // The game window, where a human coach calls the plays.
  tolvane::ui::RegisterGameWindow(window.Windows(), *state, window.Messages());
  // Head-to-head games: the host's and the client's windows, the team choice and the chat.
  tolvane::ui::InternetSession* internetSession =
      tolvane::ui::RegisterNetworkWindows(window.Windows(), *state, window.Messages(), internet, &window);
  QObject::connect(internetSession, &tolvane::ui::InternetSession::RoleChanged, &window,
                   &tolvane::ui::MainMenuWindow::ShowInternetRole);
  QObject::connect(&window, &tolvane::ui::MainMenuWindow::OpponentDisconnected, internetSession,
                   &tolvane::ui::InternetSession::Disconnect);
  window.SetLinkOwned(true);
  // The league network: address book, live game reports, address announcements, settings.
  tolvane::ui::RegisterLeagueNetworkWindows(window.Windows(), *state, window.Messages(), leagueNetwork, &window);
  window.RefreshCommands();
  if (!window.RunStartup()) return 1;
  if (firstStart) window.OfferSampleLeague();
  // The loaders fall back to the program folder when the league folder cannot be entered.
  if (!tolvane::ViewingOnly(*state) && !tolvane::HoldLeague(*state, state->setup.LeagueFolder)) return 1;
  hold.KeepOnly(state->setup.LeagueFolder);
  // Closing the main window ends the program, whatever other window is still open.
  QObject::connect(&window, &tolvane::ui::MainMenuWindow::ProgramEnds, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  std::unique_ptr<StartupTimer> startupTimer;
  if (timeStartup) {
    window.winId();  // makes the native window the timer watches
    startupTimer = std::make_unique<StartupTimer>(mainStart, window.windowHandle());
  }
  window.showMaximized();
  return QApplication::exec();
}

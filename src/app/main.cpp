// The desktop program. Its program folder is the default one (DefaultProgramFolder), made
// on the first start.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <memory>
#include <system_error>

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
#include "ui/league/league_windows.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/game/game_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/season/season_windows.hpp"

int main(int argc, char** argv) {
  tolvane::ui::PrepareScreenScaling();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tolvane Football");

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
  tolvane::InstallShippedFiles(state->setup.ProgramFolder);
  // A picture or sound that cannot be installed is simply missing: the windows fall back.
  for (const QString& missing : tolvane::ui::PrepareApplication(state->setup.ProgramFolder))
    qWarning("Cannot install %s into the program folder", qPrintable(missing));

  // The league is this program's to write for as long as it is current; a second program
  // is refused, and an interrupted save is put right before anything is loaded.
  tolvane::ProgramLeagueHold hold("tolvane");
  state->leagueHold = &hold;
  if (const tolvane::PreferredLeague league = tolvane::HoldPreferredLeague(*state, hold); !league.refusal.empty()) {
    QMessageBox box(QMessageBox::Critical, "Tolvane Football", QString::fromStdString(league.refusal));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
  }

  // The engine's pauses and hourglass, on the screen.
  tolvane::ui::WindowWaits waits;
  state->waits = &waits;
  // The play-by-play sounds from the program folder; silent without an audio output.
  tolvane::ui::SoundPlayer sounds(state->setup.ProgramFolder);
  state->sounds = &sounds;

  tolvane::ui::MainMenuWindow window(*state);
  tolvane::ui::RegisterSeasonWindows(window.Windows(), *state);
  tolvane::ui::RegisterCoachingWindows(window.Windows(), *state);
  tolvane::ui::RegisterLeagueWindows(window.Windows(), *state);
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
  // The report viewer every report is shown in.
  tolvane::ui::RegisterReportWindows(window.Windows(), *state);
  // The game window, where a human coach calls the plays.
  tolvane::ui::RegisterGameWindow(window.Windows(), *state, window.Messages());
  window.RefreshCommands();
  if (!window.RunStartup()) return 1;
  // The loaders fall back to the program folder when the league folder cannot be entered.
  if (!tolvane::HoldLeague(*state, state->setup.LeagueFolder)) return 1;
  hold.KeepOnly(state->setup.LeagueFolder);
  // Closing the main window ends the program, whatever other window is still open.
  QObject::connect(&window, &tolvane::ui::MainMenuWindow::ProgramEnds, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  window.showMaximized();
  return QApplication::exec();
}

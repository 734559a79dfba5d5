// The desktop program. Its program folder is the folder it is started in.
#include <QApplication>
#include <filesystem>
#include <memory>

#include "core/data/startup.hpp"
#include "ui/season/mainmenu.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tolvane Football");

  auto state = std::make_unique<tolvane::ProgramState>();
  state->setup.ProgramFolder = std::filesystem::current_path();
  tolvane::InstallShippedFiles(state->setup.ProgramFolder);

  tolvane::ui::MAINMENU window(*state);
  if (!window.RunStartup()) return 1;
  // Closing the main window ends the program, whatever other window is still open.
  QObject::connect(&window, &tolvane::ui::MAINMENU::ProgramEnds, &app, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  window.showMaximized();
  return QApplication::exec();
}

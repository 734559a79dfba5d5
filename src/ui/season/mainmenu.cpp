/*
 * Sets up a plain start window with an Exit command and one label, and makes its own message
 * service the program's for as long as it lives. The label stays empty until RunStartup has run
 * the loaders without a fatal stop.
 */
#include "ui/season/mainmenu.hpp"

#include <QMenuBar>
#include <QVBoxLayout>

#include "core/data/startup.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

MAINMENU::MAINMENU(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state), messages_(this) {
  setWindowTitle("Tolvane Football");
  QMenu* file = menuBar()->addMenu("&File");
  QAction* exit = file->addAction("E&xit");
  connect(exit, &QAction::triggered, this, &QWidget::close);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  leagueLabel_ = new QLabel(central);
  leagueLabel_->setTextFormat(Qt::PlainText);
  layout->addWidget(leagueLabel_);
  layout->addStretch();
  setCentralWidget(central);
  resize(640, 400);
  state_.messages = &messages_;
}

MAINMENU::~MAINMENU() {
  // Taken back only while it is still this window's service; one set by another object since then
  // stays. Left in place, the pointer would outlive messages_.
  if (state_.messages == &messages_) state_.messages = &state_.silentMessages;
}

bool MAINMENU::RunStartup() {
  if (RunStartupLoaders(state_) == StartupOutcome::FatalStop) return false;
  ShowLeague();
  return true;
}

void MAINMENU::ShowLeague() {
  leagueLabel_->setText(QString("League folder: %1\nTeams: %2")
                            .arg(QString::fromStdString(state_.setup.LeagueFolder.string()))
                            .arg(NamedTeamCount(state_)));
}

}  // namespace tolvane::ui

/*
 * Holds two dialogs that prepare a game through the shared ProgramState. The first lists the
 * halted games of the league folder, passes a double-clicked one to PickHaltedGame and reads the
 * folder again after each deletion. The second gathers its fields as raw text in a ScenarioEntry,
 * leaves the judging to the core and closes only when the outcome is not Refused. Both are hidden
 * rather than destroyed, so their showEvent fills the lists anew each time.
 */
#include "ui/aftergame/resume_windows.hpp"

#include <QCloseEvent>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/resume_choices.hpp"
#include "ui/aftergame/controls.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

// The length limits only the number of characters. Letters can be typed too, and the text goes
// unchecked to ApplyScenario.
QLineEdit* Box(const char* name, const char* accessible, int length, const QString& text, QWidget* parent) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  box->setMaxLength(length);
  box->setMaximumWidth(50);
  return box;
}

}  // namespace

// ---- the halted games -------------------------------------------------------------------

ResumeChoicesWindow::ResumeChoicesWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
  setObjectName("RESUMECHOICES");
  setWindowTitle("Available Games");
  setAccessibleName("Available Games");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Available Games:", this));
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setAccessibleName("Available Games");
  // A list widget gets its mouse events through its viewport, so a filter on the list itself would
  // miss the right click that eventFilter looks for.
  files_->viewport()->installEventFilter(this);
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Pick(item->text()); });
  layout->addWidget(files_, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* clear = NamedButton("&Clear All Saved Games", "CLEARCommand", "Clear All Saved Games", this);
  QPushButton* cancel = NamedButton("&Cancel", "CancelCommand", "Cancel", this);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(clear, &QPushButton::clicked, this, &ResumeChoicesWindow::ClearAll);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  resize(420, 320);
}

void ResumeChoicesWindow::showEvent(QShowEvent* e) {
  Refresh();
  QDialog::showEvent(e);
}

// Clearing destroys the items, so no QListWidgetItem pointer may be used after this call. The
// highlight is lost as well.
void ResumeChoicesWindow::Refresh() {
  files_->clear();
  for (const std::string& name : ListHaltedGames(state_.setup.LeagueFolder)) files_->addItem(FromFileText(name));
}

// The window closes only if the core takes the game; otherwise the list stays up for another
// choice.
void ResumeChoicesWindow::Pick(const QString& name) {
  if (PickHaltedGame(state_, state_.setup.LeagueFolder, ToFileText(name))) hide();
}

void ResumeChoicesWindow::DeleteHighlighted() {
  const QListWidgetItem* item = files_->currentItem();
  // An item can be current without being selected, for example after its highlight was taken off.
  // Both are tested, so that only a visibly highlighted game is deleted.
  if (item == nullptr || !item->isSelected()) return;
  try {
    DeleteHaltedGame(state_, ToFileText(item->text()));
  } catch (const FileError& e) {
    messages_.Inform(QString("The saved game cannot be deleted: ") + e.what(), "Available Games",
                     MessageIcon::Exclamation);
  }
  // Runs after a failure too, so the list shows what is really in the folder.
  Refresh();
}

void ResumeChoicesWindow::ClearAll() {
  try {
    ClearHaltedGames(state_);
  } catch (const FileError& e) {
    messages_.Inform(QString("Not every saved game could be deleted: ") + e.what(), "Available Games",
                     MessageIcon::Exclamation);
  }
  // A failure may come after some games are already gone, so the list is read again in either
  // case.
  Refresh();
}

// Returning true swallows the right click, so the list never sees it and does not move the
// highlight to the row under the pointer. Everything else goes on to the base class.
bool ResumeChoicesWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == files_->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    // The highlighted game is the one asked about, wherever the pointer is.
    DeleteHighlighted();
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

// ---- the scenario ----------------------------------------------------------------------

ScenarioWindow::ScenarioWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("SCENARIOFORM");
  setWindowTitle("Scenario Setup");
  setAccessibleName("Scenario Setup");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Possesion", this), 0, 0);
  possession_ = new QListWidget(this);
  possession_->setObjectName("POSSLIST");
  possession_->setAccessibleName("Possession");
  layout->addWidget(possession_, 1, 0, 6, 1);

  layout->addWidget(new QLabel("Score", this), 0, 1, 1, 2);
  visitor_ = PlainLabel(QString(), this);
  visitor_->setObjectName("VISITORLabel");
  visitor_->setAccessibleName("Visitor");
  home_ = PlainLabel(QString(), this);
  home_->setObjectName("HOMELabel");
  home_->setAccessibleName("Home");
  visitorScore_ = Box("VISITORSCORE", "Visitor score", 2, QString(), this);
  homeScore_ = Box("HOMESCORE", "Home score", 2, QString(), this);
  layout->addWidget(visitor_, 1, 1);
  layout->addWidget(visitorScore_, 1, 2);
  layout->addWidget(home_, 2, 1);
  layout->addWidget(homeScore_, 2, 2);

  quarter_ = Box("QUARTERText", "Quarter", 1, QString(), this);
  minutes_ = Box("MINUTESText", "Minutes", 2, QString(), this);
  seconds_ = Box("SECONDSText", "Seconds", 2, QString(), this);
  // Down, distance and yards to goal start at 1, 10 and 80, while quarter, time and scores start
  // empty. This happens once, here: showEvent leaves these fields alone, so a later showing still
  // has the last entries.
  down_ = Box("DOWNText", "Down", 1, "1", this);
  toGo_ = Box("TOGOText", "To go", 2, "10", this);
  yardsToGoal_ = Box("YARDSTOGOALText", "Yards to goal", 2, "80", this);
  auto* clock = new QHBoxLayout;
  clock->addWidget(new QLabel("Quarter", this));
  clock->addWidget(quarter_);
  clock->addWidget(new QLabel("Time", this));
  clock->addWidget(minutes_);
  clock->addWidget(new QLabel(":", this));
  clock->addWidget(seconds_);
  clock->addStretch(1);
  layout->addLayout(clock, 3, 1, 1, 2);
  auto* spot = new QHBoxLayout;
  spot->addWidget(new QLabel("Down", this));
  spot->addWidget(down_);
  spot->addWidget(new QLabel("To Go", this));
  spot->addWidget(toGo_);
  spot->addWidget(new QLabel("To Goal", this));
  spot->addWidget(yardsToGoal_);
  spot->addStretch(1);
  layout->addLayout(spot, 4, 1, 1, 2);

  auto* buttons = new QHBoxLayout;
  QPushButton* random = NamedButton("&Random", "RANDOMCommand", "Random", this);
  QPushButton* ok = NamedButton("&Ok", "Command1", "Ok", this);
  ok->setDefault(true);
  buttons->addWidget(random);
  buttons->addWidget(ok);
  layout->addLayout(buttons, 6, 1, 1, 2);
  connect(random, &QPushButton::clicked, this, &ScenarioWindow::Random);
  connect(ok, &QPushButton::clicked, this, &ScenarioWindow::Ok);
  resize(520, 260);
}

void ScenarioWindow::showEvent(QShowEvent* e) {
  const SlotState& t = state_.teamSlots;
  // The 0 is fixed text after the trimmed city, not the score: a padded "Utah   " becomes "Utah
  // 0".
  visitor_->setText(FromFileText(TrimRight(t.SlotTeams[1].City) + " 0"));
  home_->setText(FromFileText(TrimRight(t.SlotTeams[2].City) + " 0"));
  possession_->clear();
  for (const std::string& entry : ScenarioPossessionEntries(state_)) possession_->addItem(FromFileText(entry));
  // Preselects the first entry, so there is a possession even if the user never touches the list.
  possession_->setCurrentRow(0);
  // Until Finish records something else, this showing counts as refused. An outcome from an
  // earlier showing cannot be mistaken for a new one.
  outcome_ = ScenarioOutcome::Refused;
  QDialog::showEvent(e);
}

ScenarioEntry ScenarioWindow::Entry() const {
  ScenarioEntry entry;
  entry.quarter = ToFileText(quarter_->text());
  entry.minutes = ToFileText(minutes_->text());
  entry.seconds = ToFileText(seconds_->text());
  entry.down = ToFileText(down_->text());
  entry.toGo = ToFileText(toGo_->text());
  entry.yardsToGoal = ToFileText(yardsToGoal_->text());
  entry.visitorScore = ToFileText(visitorScore_->text());
  entry.homeScore = ToFileText(homeScore_->text());
  // The row number is used directly as the enum value, so the order of ScenarioPossessionEntries
  // must match ScenarioPossession. With no row selected, -1 is clamped to 0.
  entry.possession = static_cast<ScenarioPossession>(std::clamp(possession_->currentRow(), 0, 4));
  return entry;
}

// The reverse of Entry: it puts a drawn scenario into the same fields, with the possession value
// again used as the row.
void ScenarioWindow::Show(const ScenarioEntry& entry) {
  quarter_->setText(FromFileText(entry.quarter));
  minutes_->setText(FromFileText(entry.minutes));
  seconds_->setText(FromFileText(entry.seconds));
  down_->setText(FromFileText(entry.down));
  toGo_->setText(FromFileText(entry.toGo));
  yardsToGoal_->setText(FromFileText(entry.yardsToGoal));
  visitorScore_->setText(FromFileText(entry.visitorScore));
  homeScore_->setText(FromFileText(entry.homeScore));
  possession_->setCurrentRow(static_cast<int>(entry.possession));
}

// Common end of Ok and Random. The outcome is recorded even when refused, but only an accepted one
// hides the window and returns true.
bool ScenarioWindow::Finish(ScenarioOutcome outcome) {
  outcome_ = outcome;
  if (outcome == ScenarioOutcome::Refused) return false;
  // Covers the hide() call: a close event arriving meanwhile is let through by closeEvent and does
  // not apply the scenario a second time.
  closing_ = true;
  hide();
  closing_ = false;
  return true;
}

bool ScenarioWindow::Ok() { return Finish(ApplyScenario(state_, state_, Entry())); }

// RandomScenario returns an outcome itself, so ApplyScenario is not called for the draw. The
// fields are filled before Finish, so a refused draw stays visible; an accepted one closes the
// window at once.
void ScenarioWindow::Random() {
  ScenarioEntry drawn;
  const ScenarioOutcome outcome = RandomScenario(state_, state_, &drawn);
  Show(drawn);
  Finish(outcome);
}

// When Ok succeeds, Finish has already hidden the dialog. QDialog::closeEvent calls reject() only
// for a visible dialog, so the scenario is not placed twice.
void ScenarioWindow::closeEvent(QCloseEvent* e) {
  // The close box places the scenario as "&Ok" does; a refused one keeps the window open.
  if (closing_ || Ok()) QDialog::closeEvent(e);
  else e->ignore();
}

// The base reject() is left out on purpose of the check: it would hide the dialog whatever Ok
// answered.
void ScenarioWindow::reject() {
  // Escape is no way around the checks either.
  Ok();
}

}  // namespace tolvane::ui

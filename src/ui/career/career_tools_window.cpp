/*
 * Turns the check boxes and lists of a dialog into a CareerSteps value, runs it on a worker and
 * reports what came of it. Each showing passes through Form_Activate, which clears the choices and
 * reads the league figures that BeginCommand_Click later relies on for its second question. When
 * the run ends, its completion refreshes the figures, shows messages and the report, then hides
 * the dialog and may open the loop draft. Controls are looked up by object name, so the names
 * given in the constructor must match the strings used elsewhere. While the worker runs, a second
 * start and a cancel are both refused.
 */
#include "ui/career/career_tools_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/tool_progress_bar.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kCareerCaption = "Tolvane Football Career Tools";
constexpr const char* kExecuteQuestion = "Execute Career Tools?";
constexpr const char* kDraftForm = "DRAFTFORM";

struct StepCheck {
  const char* name;
  const char* caption;
};
// The constructor builds the boxes from this table and Form_Activate clears them from it, but
// ChosenSteps reads each box by name, so a new row also needs a line there.
constexpr StepCheck kStepChecks[] = {
    {"EncCheck", "Add Stats To Encyclopedia"},
    {"ResetCheck", "Reset Stats To Zero"},
    {"AgeCheck", "Age All Players One Year"},
    {"RetirementCheck", "Random Retirements"},
};
// displaySTATUS pairs these by position with the texts from CareerStatusTexts, so the order must
// match and there may be no more texts than labels.
constexpr const char* kStatusLabels[] = {"TeamsLabel", "GamesLabel", "UnplayedGamesLabel", "FreeAgentsLabel"};

QComboBox* StepList(QWidget* parent, const char* name, const char* accessibleName) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessibleName);
  list->setEditable(false);
  return list;
}

// A Yes/No question with the error icon, its text as its title.
bool AskAsError(Messages& messages, const std::string& question) {
  // The critical icon can be asked for only through MessageService; another Messages
  // implementation gets the plain question.
  if (auto* service = dynamic_cast<MessageService*>(&messages))
    return service->Ask(FromFileText(question), FromFileText(question), MessageIcon::Critical);
  return messages.AskYesNo(question, question, false);
}

}  // namespace

CareerToolsWindow::CareerToolsWindow(ProgramState& state, WindowHost* windows, EncyclopediaAppend encyclopedia,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      windows_(windows),
      encyclopedia_(std::move(encyclopedia)),
      names_([] {
        // Filled while still mutable, then held as a pointer to const. A run copies the pointer,
        // so the lists stay alive for as long as the run needs them.
        auto names = std::make_shared<RookieNameLists>();
        LoadNames(*names);
        return names;
      }()) {
  PrepareLeagueDialog(*this, "FBCAREERTOOLS", kCareerCaption);
  setFont(ArialFont(8.25));
  worker_ = new WindowWorker(this);

  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  layout->addLayout(frames);

  auto* tools = new QGroupBox("Career Tools", this);
  tools->setObjectName("Frame1");
  auto* toolsLayout = new QVBoxLayout(tools);
  for (const StepCheck& c : kStepChecks) toolsLayout->addWidget(LeagueCheck(tools, c.name, c.caption));

  auto* lists = new QGridLayout;
  lists->addWidget(LeagueLabel(tools, "Label2", "Random Free Agency"), 0, 0);
  QComboBox* agents = StepList(tools, "FreeAgentList", "Random Free Agency");
  agents->addItem("None");
  // The item index times 5 is the percentage, with "None" at index 0; ChosenSteps depends on this
  // spacing.
  for (int k = 1; k <= 20; ++k) agents->addItem(QString("Release %1% Of Players ").arg(k * 5));
  lists->addWidget(agents, 0, 1);
  lists->addWidget(LeagueLabel(tools, "Label1", "Random Rookies"), 1, 0);
  QComboBox* rookies = StepList(tools, "RookieList", "Random Rookies");
  rookies->addItem("None");
  for (int k = 1; k <= 10; ++k) rookies->addItem(QString("%1 Rookies").arg(k * 50));
  lists->addWidget(rookies, 1, 1);
  lists->setColumnStretch(1, 1);
  toolsLayout->addLayout(lists);
  toolsLayout->addWidget(LeagueCheck(tools, "DraftCheck", "Proceed To Draft After Career Tools"));

  auto* buttons = new QHBoxLayout;
  QPushButton* begin = LeagueButton(tools, "BeginCommand", "&Begin");
  QPushButton* cancel = LeagueButton(tools, "Command1", "&Cancel");
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  toolsLayout->addLayout(buttons);
  frames->addWidget(tools, 1);

  auto* status = new QGroupBox("League Status", this);
  status->setObjectName("Frame2");
  auto* statusLayout = new QVBoxLayout(status);
  for (const char* name : kStatusLabels) {
    // The label's own text is what a screen reader reads of it.
    QLabel* label = LeagueLabel(status, name, "");
    statusLayout->addWidget(label);
  }
  statusLayout->addStretch(1);
  frames->addWidget(status);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ToolProgress");
  progress_->setAccessibleName("Progress of the career tools");
  progress_->setVisible(false);
  layout->addWidget(progress_);

  // The encyclopedia's season add and the loop draft come with their own windows.
  Check("EncCheck")->setEnabled(static_cast<bool>(encyclopedia_));
  // Form_Activate tests this again at each showing, because the draft form may be registered after
  // this window is built.
  Check("DraftCheck")->setEnabled(windows_ != nullptr && windows_->Has(kDraftForm));

  connect(begin, &QPushButton::clicked, this, &CareerToolsWindow::BeginCommand_Click);
  connect(cancel, &QPushButton::clicked, this, &CareerToolsWindow::Command1_Click);
}

// These lookups give null for an unknown name or another control type, and callers use the result
// at once, so pass only names set in the constructor.
QCheckBox* CareerToolsWindow::Check(const QString& control) const { return findChild<QCheckBox*>(control); }
QComboBox* CareerToolsWindow::List(const QString& control) const { return findChild<QComboBox*>(control); }
QLabel* CareerToolsWindow::StatusLabel(const QString& control) const { return findChild<QLabel*>(control); }
QPushButton* CareerToolsWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void CareerToolsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous event comes from the window system, for example on restoring a minimised window,
  // and must not wipe the choices already made.
  if (!e->spontaneous()) Form_Activate();
}

void CareerToolsWindow::Form_Activate() {
  // The draft check keeps its state while the window stays loaded.
  for (const StepCheck& c : kStepChecks) Check(c.name)->setChecked(false);
  List("FreeAgentList")->setCurrentIndex(0);
  List("RookieList")->setCurrentIndex(0);
  Check("DraftCheck")->setEnabled(windows_ != nullptr && windows_->Has(kDraftForm));
  progress_->setVisible(false);
  displaySTATUS();
}

void CareerToolsWindow::displaySTATUS() {
  try {
    // If the read fails, a default status replaces the old one, so the labels and the unplayed
    // games test do not work from stale figures.
    status_ = ReadCareerLeagueStatus(state_);
  } catch (const std::exception& e) {
    status_ = CareerLeagueStatus{};
    state_.messages->MessageBox(e.what(), kCareerCaption, MessageIcon::Exclamation);
  }
  const std::vector<std::string> texts = CareerStatusTexts(status_);
  for (std::size_t i = 0; i < texts.size(); ++i) StatusLabel(kStatusLabels[i])->setText(FromFileText(texts[i]));
}

CareerSteps CareerToolsWindow::ChosenSteps() const {
  CareerSteps steps;
  steps.encyclopedia = Check("EncCheck")->isChecked();
  steps.resetStats = Check("ResetCheck")->isChecked();
  steps.age = Check("AgeCheck")->isChecked();
  steps.retire = Check("RetirementCheck")->isChecked();
  // Both amounts come from the item's position: index 3 gives 15 percent and, on the next line,
  // index 2 gives 100 rookies. "None" gives 0.
  steps.releasePercent = List("FreeAgentList")->currentIndex() * 5;
  steps.rookies = List("RookieList")->currentIndex() * 50;
  return steps;
}

void CareerToolsWindow::BeginCommand_Click() {
  if (Busy()) return;
  if (!AskAsError(*state_.messages, kExecuteQuestion)) return;
  // This count dates from the last displaySTATUS call; it is not read again here.
  if (status_.unplayedGames > 0) {
    const std::string question =
        "You still have " + std::to_string(status_.unplayedGames) + " unplayed games....Continue with league tools?";
    if (!AskAsError(*state_.messages, question)) return;
  }
  const CareerSteps steps = ChosenSteps();
  // The work function gets its own copies of the steps, names and encyclopedia function, and only
  // the program state by reference. The completion touches widgets, so it has to run on the GUI
  // thread.
  RunTool<CareerOutcome>(
      *this, *worker_, progress_,
      [&state = state_, steps, names = names_, encyclopedia = encyclopedia_](ToolProgress& progress) {
        return RunCareerTools(state, state, steps, *names, progress, encyclopedia);
      },
      [this](CareerOutcome outcome, const QString& failure, int) {
        // A failure already recorded in the outcome is kept in preference to the one the worker
        // reports.
        if (!failure.isEmpty() && outcome.ok()) outcome.failure = ToFileText(failure);
        progress_->setVisible(false);
        // The league is read again even after a stopped run, and before the messages, so the
        // figures behind them are current.
        displaySTATUS();
        if (!outcome.skipped.empty()) {
          std::string text = "The career tools run that stopped before had done these steps, which were not run again:";
          for (const std::string& step : outcome.skipped) text += "\n" + step;
          state_.messages->MessageBox(text, kCareerCaption, MessageIcon::Information);
        }
        if (!outcome.ok())
          state_.messages->MessageBox("The career tools stopped:\n" + outcome.failure, kCareerCaption,
                                      MessageIcon::Exclamation);
        // A stopped run gets here too: its changes are reported, the window hides and the draft
        // can still open.
        if (windows_ != nullptr)
          ShowReportLines(*windows_, state_, CareerReportLines(outcome.changes), kCareerReportKind, kCareerCaption);
        HideAndDraft();
      });
}

// Going through reject gives the button the same busy test as Esc and the title bar's close
// button.
void CareerToolsWindow::Command1_Click() { reject(); }

void CareerToolsWindow::reject() {
  if (Busy()) return;  // the window closes when its steps are done
  // Set on this way out only; a finished run leaves through accept and does not touch it.
  state_.switches.RefreshNews = true;
  QDialog::reject();
  // The draft box counts on Cancel as well, so the draft can open without any step having been
  // run.
  if (Check("DraftCheck")->isChecked() && windows_ != nullptr && windows_->Has(kDraftForm))
    windows_->Open(kDraftForm, Modality::Modal);
}

// Uses accept, which does not pass through the busy test in reject.
void CareerToolsWindow::HideAndDraft() {
  accept();
  if (Check("DraftCheck")->isChecked() && windows_ != nullptr && windows_->Has(kDraftForm))
    windows_->Open(kDraftForm, Modality::Modal);
}

}  // namespace tolvane::ui

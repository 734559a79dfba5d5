/*
 * Shows one team at a time: a click in the team list loads the team into slot 1, and the caption,
 * score list, statistics grid and one-team report then work from slot_ and team_. In one-team mode
 * the caller names the slot and the list is disabled. A team_ of 0 means none is chosen.
 * Form_Activate refills the lists at each showing and again after a box score or report is handed
 * to the viewer, so OpenForLeague or OpenForTeam must set the mode and team before the window is
 * shown.
 */
#include "ui/reports/team_reports_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/season/league_teams.hpp"
#include "core/teams/team_editor.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/common/waits.hpp"
#include "ui/reports/league_reports.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kTeamReportsTitle = "Team Reports";

// The section check boxes by section, with their control names.
constexpr std::array<const char*, kTeamReportSections> kSectionControls = {
    "Check2", "Check1", "Check4", "DEPTHCheck", "SALARYCheck", "QBANALYSIScheck", "RECANALYSISCheck",
    "RUNANALYSISCheck"};

// Qt makes radio buttons with the same parent exclude each other, so the parent given here decides
// the pair: Real and Computer share one frame, One Team and All Teams another.
QRadioButton* Option(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(caption);
  return b;
}

// Each row is a single string, so its columns line up only in a fixed-pitch font.
QListWidget* FixedPitchList(const char* name, const QString& accessible, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  list->setFont(CourierNewFont(9));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return list;
}

}  // namespace

// Makes and places the controls only; no team is read until the window is shown or opened for a
// team.
TeamReportsWindow::TeamReportsWindow(ProgramState& state, WindowHost& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), windows_(windows) {
  setObjectName("TEAMREPORTS");
  setWindowTitle(kTeamReportsTitle);
  setAccessibleName(kTeamReportsTitle);
  setFont(ArialFont(8.25));

  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TEAMLIST");
  teamList_->setAccessibleName("Teams");
  // Tied to clicks, not to the current row, so Form_Activate can reset the row without loading a
  // team.
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { TEAMLIST_Click(teamList_->row(i)); });

  label1_ = PlainLabel("Choose Team To View", this);
  label1_->setObjectName("Label1");
  label1_->setAccessibleName("Team");
  label1_->setFont(ArialFont(12, true));
  // A label does not paint its own background unless this is set, and LOADTEAMDATA shows the
  // team's colours through it.
  label1_->setAutoFillBackground(true);
  label1_->setAlignment(Qt::AlignCenter);

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setAccessibleName("Team logo");
  image1_->setTextFormat(Qt::PlainText);
  image1_->setAlignment(Qt::AlignCenter);
  image1_->setMinimumSize(96, 96);

  boxScoreList_ = FixedPitchList("BOXSCORELIST", "Game scores", this);
  SetPlainToolTip(boxScoreList_, "Double click to view box score.");
  connect(boxScoreList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { BOXSCORELIST_Click(boxScoreList_->row(i)); });

  statTab_ = new QTabBar(this);
  statTab_->setObjectName("STATtab");
  statTab_->setAccessibleName("Statistics category");
  for (const char* caption : kTeamStatTabCaptions) statTab_->addTab(caption);
  // Any click on a tab draws it again, the shown one too.
  connect(statTab_, &QTabBar::tabBarClicked, this, [this](int index) {
    // The click can be announced before the bar has moved to the new tab. DisplayTeam reads the
    // current index, so the tab is set first. A click beside the tabs gives -1, which leaves the
    // current tab and just redraws it.
    if (index >= 0 && index != statTab_->currentIndex()) statTab_->setCurrentIndex(index);
    DisplayTeam();
  });
  statGrid_ = FixedPitchList("STATgrid", "Statistics", this);
  statGrid_->setSelectionMode(QAbstractItemView::NoSelection);

  // The report.
  auto* frame1 = new QGroupBox("Player Stats", this);
  frame1->setObjectName("Frame1");
  option1_ = Option("Option1", "Real", frame1);
  option2_ = Option("Option2", "Computer", frame1);
  // One button of each pair starts checked, so a report always has a definite kind and view.
  option1_->setChecked(true);
  auto* kindBox = new QHBoxLayout(frame1);
  kindBox->addWidget(option1_);
  kindBox->addWidget(option2_);

  auto* frame2 = new QGroupBox("Team Report", this);
  frame2->setObjectName("Frame2");
  auto* checks = new QVBoxLayout(frame2);
  for (int k = 0; k < kTeamReportSections; ++k) {
    const QString caption = TeamReportSectionCaption(static_cast<TeamReportSection>(k));
    auto* check = new QCheckBox(caption, frame2);
    // The loop number serves as the section's enum value, its place in kSectionControls and its
    // place in sections_. Choice and SetChoice count the same way, so a new section must be added
    // to the table at the place of its enum value.
    check->setObjectName(kSectionControls[static_cast<std::size_t>(k)]);
    check->setAccessibleName(caption);
    sections_[static_cast<std::size_t>(k)] = check;
    checks->addWidget(check);
  }
  SetPlainToolTip(sections_[static_cast<std::size_t>(TeamReportSection::Roster)], "Include roster in yearbook.");
  // The view options sit in a frame of their own so that Form_Activate can disable both at once
  // while the section boxes and the build button stay usable.
  frame3_ = new QGroupBox("View", frame2);
  frame3_->setObjectName("Frame3");
  viewOne_ = Option("ViewOneOption", "One Team", frame3_);
  viewAll_ = Option("ViewAllOptions", "All Teams", frame3_);
  viewOne_->setChecked(true);
  auto* view = new QVBoxLayout(frame3_);
  view->addWidget(viewOne_);
  view->addWidget(viewAll_);
  checks->addWidget(frame3_);
  QPushButton* build = CommandButton("Command4", "Build/View &Report", frame2);
  connect(build, &QPushButton::clicked, this, &TeamReportsWindow::Command4_Click);
  checks->addWidget(build);

  QPushButton* exit = CommandButton("Command1", "E&xit", this);
  connect(exit, &QPushButton::clicked, this, &TeamReportsWindow::Command1_Click);

  auto* layout = new QGridLayout(this);
  layout->addWidget(label1_, 0, 0, 1, 2);
  layout->addWidget(teamList_, 1, 0);
  layout->addWidget(image1_, 2, 0);
  // Spans two rows, standing beside both the team list and the logo.
  layout->addWidget(boxScoreList_, 1, 1, 2, 1);
  layout->addWidget(statTab_, 3, 0, 1, 2);
  layout->addWidget(statGrid_, 4, 0, 1, 2);
  auto* side = new QVBoxLayout;
  side->addWidget(frame2);
  side->addWidget(frame1);
  side->addStretch(1);
  side->addWidget(exit);
  layout->addLayout(side, 0, 2, 5, 1);
  layout->setColumnStretch(0, 2);
  layout->setColumnStretch(1, 3);
  layout->setRowStretch(1, 1);
  layout->setRowStretch(4, 2);
  resize(960, 700);
}

// Spontaneous show events come from the window system, as when a minimized window is restored.
// Those leave the lists and the selection alone; only a showing by the program refills them.
void TeamReportsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

// Escape and the title bar's close button arrive here, so they reset the same state as the Exit
// button instead of just closing the dialog.
void TeamReportsWindow::reject() { Command1_Click(); }

// Goes back to slot 1, the slot TEAMLIST_Click loads into, with no team chosen. The team and score
// lists are left for Form_Activate to refill.
void TeamReportsWindow::OpenForLeague() {
  leagueMode_ = true;
  slot_ = 1;
  team_ = 0;
  statGrid_->clear();
  label1_->setText("Choose Team To View");
  // Puts the window's own colours back over those of the last team shown.
  label1_->setPalette(palette());
  image1_->clear();
}

// Loads nothing: the team must already be in the slot, whose stored number is taken. A slot out of
// range is brought to the nearest valid one, so 0 becomes 1. Just the grid is drawn here; the
// caption and the scores follow when Form_Activate runs.
void TeamReportsWindow::OpenForTeam(int slot) {
  leagueMode_ = false;
  slot_ = std::clamp(slot, 1, kSlots);
  team_ = state_.teamSlots.SlotTeamNumbers[slot_];
  DisplayTeam();
}

// The choice between one team and all teams is not part of the result; Command4_Click reads that
// from viewAll_ itself.
TeamReportChoice TeamReportsWindow::Choice() const {
  TeamReportChoice choice;
  for (int k = 0; k < kTeamReportSections; ++k)
    choice.Check(static_cast<TeamReportSection>(k), sections_[static_cast<std::size_t>(k)]->isChecked());
  choice.realPlayerStats = option1_->isChecked();
  return choice;
}

void TeamReportsWindow::SetChoice(const TeamReportChoice& choice) {
  for (int k = 0; k < kTeamReportSections; ++k)
    sections_[static_cast<std::size_t>(k)]->setChecked(choice.Checked(static_cast<TeamReportSection>(k)));
  (choice.realPlayerStats ? option1_ : option2_)->setChecked(true);
}

// Counts in league mode only: Form_Activate checks One Team again in one-team mode, and
// Command4_Click tests the mode as well.
void TeamReportsWindow::SetAllTeams(bool all) { (all ? viewAll_ : viewOne_)->setChecked(true); }

// Sets the window up for its mode and draws team_ again if there is one. It also runs after a
// report, so the list loses its current row while the chosen team stays in the caption and the
// score list.
void TeamReportsWindow::Form_Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  boxScoreList_->clear();
  if (!leagueMode_) {
    teamList_->setEnabled(false);
    LoadGameScores();
    viewOne_->setChecked(true);
    frame3_->setEnabled(false);
  } else {
    teamList_->setEnabled(true);
    frame3_->setEnabled(true);
  }
  // teams_ and the list are filled in the same order, because TEAMLIST_Click uses the clicked row
  // as an index into teams_.
  teams_ = TeamsByName(state_);
  teamList_->clear();
  for (int team : teams_) teamList_->addItem(FromFileText(Trim(CityName(state_, team))));
  teamList_->setCurrentRow(-1);
  if (team_ != 0) {
    LoadGameScores();
    LOADTEAMDATA();
  }
}

void TeamReportsWindow::TEAMLIST_Click(int entry) {
  if (entry < 0 || entry >= static_cast<int>(teams_.size())) return;
  // Both are reset before the load, so they stay reset even if the load then fails.
  state_.switches.GameInProgress = false;
  state_.teamSlots.PlayerGameLogTable.fill(CombinedSplitsRecord{});
  const int team = teams_[static_cast<std::size_t>(entry)];
  try {
    LoadTeam(state_, state_, 1, team);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team could not be read:\n") + e.what(), kTeamReportsTitle,
                                MessageIcon::Exclamation);
    return;
  }
  // Changed only once LoadTeam has returned, so after a failed load the window still names the
  // earlier team. The scores, caption and grid below read these values and must come after them.
  slot_ = 1;
  team_ = team;
  state_.teamSlots.SlotTeamNumbers[1] = team;
  LoadGameScores();
  LOADTEAMDATA();
  DisplayTeam();
}

// Fills games_ and the list together, since BOXSCORELIST_Click takes row n of the list as record
// n. After a failure both are empty, so no old game of another team can be opened.
void TeamReportsWindow::LoadGameScores() {
  try {
    // The qualifier is needed: inside the class the plain name finds this method, not the
    // namespace function.
    games_ = tolvane::LoadGameScores(state_, team_);
  } catch (const std::exception& e) {
    games_ = {};
    state_.messages->MessageBox(std::string("The game scores could not be read:\n") + e.what(), kTeamReportsTitle,
                                MessageIcon::Exclamation);
  }
  boxScoreList_->clear();
  for (const std::string& line : games_.lines) boxScoreList_->addItem(FromFileText(line));
}

// Reads the records in slot_, so the team must be loaded first. Ties show only when there are
// some: 10 wins, 6 losses and no ties give "10-6" after the city, while 10, 5 and 1 give "10-5-1".
void TeamReportsWindow::LOADTEAMDATA() {
  const TeamRecord& t = state_.teamSlots.SlotTeams[slot_];
  std::string caption = Trim(t.City) + " " + std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  if (t.Ties != 0) caption += "-" + std::to_string(t.Ties);
  label1_->setText(FromFileText(caption));
  const TeamMiscRecord& misc = state_.teamSlots.TeamMiscs[slot_];
  QPalette p = label1_->palette();
  p.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
  p.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
  label1_->setPalette(p);
  // The logo is a bare file name of the logo folder; one that cannot be shown leaves the
  // picture as it was.
  const std::filesystem::path logo = PicturePreviewFile(state_.setup.LogoFolder, Trim(misc.LogoFile));
  if (logo.empty()) return;
  const QPixmap picture = LoadPictureFile(logo, 0);
  // Fits the picture into 96 by 96 without distorting it: one of 200 by 100 becomes 96 by 48.
  if (!picture.isNull()) image1_->setPixmap(picture.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The grid is emptied before the test for a team, so with none chosen it stays blank. The clamp
// keeps the cast within the ten tabs; an index of -1, which Qt gives for no current tab, becomes
// the first.
void TeamReportsWindow::DisplayTeam() {
  statGrid_->clear();
  if (team_ == 0) return;
  const auto tab = static_cast<TeamStatTab>(std::clamp(statTab_->currentIndex(), 0, 9));
  for (const std::string& line : TeamStatTabLines(state_, slot_, team_, tab)) statGrid_->addItem(FromFileText(line));
}

// A game without a box score is an ordinary case with its own message, apart from a failure to
// read one. In both cases the window is left as it is.
void TeamReportsWindow::BOXSCORELIST_Click(int entry) {
  if (entry < 0 || entry >= static_cast<int>(games_.records.size())) return;
  BoxScoreText box;
  try {
    box = GameBoxScore(state_, games_.records[static_cast<std::size_t>(entry)]);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The box score could not be read:\n") + e.what(), kTeamReportsTitle,
                                MessageIcon::Exclamation);
    return;
  }
  if (!box.available) {
    state_.messages->MessageBox(kBoxScoreMissingText, kBoxScoreMissingTitle, MessageIcon::None);
    return;
  }
  ShowReportLines(windows_, state_, box.lines, kBoxScoreReportKind, kTeamReportsTitle);
  Form_Activate();
}

// All Teams needs league mode as well as the option; otherwise the report covers just the team in
// slot_. The sections and the player kind are read once at the start, so both ways work from a
// fixed choice.
void TeamReportsWindow::Command4_Click() {
  const TeamReportChoice choice = Choice();
  if (viewAll_->isChecked() && leagueMode_) {
    // Every team is loaded on the worker, the progress over this window meanwhile.
    BuildReportWithProgress<TeamReportRun>(
        this, kTeamReportsTitle,
        [&state = state_, choice, teams = teams_](const ReportProgress& progress) {
          return BuildAllTeamsReport(state, state, choice, teams, progress);
        },
        [this](TeamReportRun run, const QString& failure) {
          if (!failure.isEmpty()) {
            state_.messages->MessageBox("The team report could not be built:\n" + ToFileText(failure), kTeamReportsTitle,
                                        MessageIcon::Exclamation);
            return;
          }
          // Has to happen before ShowBuiltReport, whose Form_Activate draws the caption from the
          // records in the slot.
          try {
            // The team shown goes back into the slot the report loaded every team into.
            if (team_ != 0) {
              LoadTeam(state_, state_, 1, team_);
              state_.teamSlots.SlotTeamNumbers[1] = team_;
            } else {
              // The score list still stays empty, as Form_Activate clears it and loads no games
              // while team_ is 0.
              games_ = std::move(run.lastGames);
            }
          } catch (const std::exception& e) {
            state_.messages->MessageBox(std::string("The team report could not be built:\n") + e.what(), kTeamReportsTitle,
                                        MessageIcon::Exclamation);
            return;
          }
          ShowBuiltReport(run.lines, run.kind);
        });
    return;
  }
  if (team_ == 0) {  // with no team chosen there is nothing to report
    ShowBuiltReport({}, std::nullopt);
    return;
  }
  std::vector<std::string> lines;
  std::optional<std::string> kind;
  try {
    // Lives only within the try block, so it is gone before a message box or the viewer comes up.
    HourglassPointer hourglass;
    PrintedText out;
    kind = BuildReport(state_, state_, choice, slot_, team_, games_, out);
    lines = out.TakeLines();
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team report could not be built:\n") + e.what(), kTeamReportsTitle,
                                MessageIcon::Exclamation);
    return;
  }
  ShowBuiltReport(lines, kind);
}

// Expects the shown team to be back in its slot, because Form_Activate then redraws from it. A
// report without a kind is passed on with none.
void TeamReportsWindow::ShowBuiltReport(const std::vector<std::string>& lines, const std::optional<std::string>& kind) {
  if (kind) {
    ShowReportLines(windows_, state_, lines, *kind, kTeamReportsTitle);
  } else {
    ShowReportLines(windows_, state_, lines, std::nullopt, kTeamReportsTitle);
  }
  Form_Activate();
}

// The window is hidden, not destroyed, so team_ is cleared here; otherwise the next showing in
// league mode could bring the old team back.
void TeamReportsWindow::Command1_Click() {
  team_ = 0;
  state_.switches.FormCallerMode = WindowContext::None;
  hide();
}

}  // namespace tolvane::ui

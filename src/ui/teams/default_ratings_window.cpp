/*
 * Shows a dialog that takes team and league figures, lets the user tick groups of ratings and
 * calculates those for one team. Showing it loads the league averages into their fields and writes
 * them back. Calculating asks for confirmation, reads the fields and boxes into plain structures,
 * checks them, and only then changes ratings and saves the typed league figures. Fields are
 * matched to figures by array position and check boxes by object name, so the tables below and the
 * reading methods must change together.
 */
#include "ui/teams/default_ratings_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/data/files.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kDefaultRatingsCaption = "Calculate Default Ratings";

struct FieldControl {
  const char* name;
  const char* label;
};
// TypedTeamFigures reads these by index, so reordering rows would silently put a number into the
// wrong figure.
constexpr FieldControl kTeamFields[] = {
    {"TeamRushText", "Team Rushing Ave"},         {"TeamSackedText", "Times Sacked/100 Att"},
    {"OppRushText", "Opponent Rushing"},          {"OppCompletionText", "Opp Completion%"},
    {"OppYardsText", "Opp Yards/Comp"},           {"TeamSacksText", "Sacks/100 Att"},
};
// The order is relied on twice: by the values array in Form_Activate and by the indexes in
// TypedLeagueAverages.
constexpr FieldControl kLeagueFields[] = {
    {"LeagueRushText", "Rushing Ave"},
    {"LeagueCompletionText", "Completion%"},
    {"LeagueYardsText", "Yards/Comp"},
    {"LeagueSacksText", "Sacks/100 Att"},
};
// The names are the keys CheckedGroups looks up, while the order only decides the place in the
// grid.
constexpr FieldControl kGroupChecks[] = {
    {"DurabilityCheck", "Durability"},
    {"RushingStyleCheck", "Rushing Style"},
    {"ShortYardageCheck", "Rushing Short Yardage"},
    {"BreakawayCheck", "Rushing Breakaway"},
    {"AudibleCheck", "QB Audible"},
    {"PressureCheck", "QB Pressure"},
    {"SkillBlockingCheck", "Skill Blocking "},
    {"LinemenBlockingCheck", "Linemen Blocking *"},
    {"DefensiveCheck", "Defensive Ratings *"},
};

// A frame of labelled number fields, each taking at most four characters.
template <std::size_t N>
QGroupBox* FieldFrame(QWidget* parent, const char* name, const char* title, const FieldControl (&fields)[N],
                      std::array<QLineEdit*, N>& boxes) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  auto* grid = new QGridLayout(frame);
  for (std::size_t i = 0; i < N; ++i) {
    // The label's object name derives from the field's: TeamRushText gives TeamRushLabel.
    QLabel* label = LeagueLabel(frame, QString(fields[i].name).replace("Text", "Label"), fields[i].label);
    boxes[i] = LeagueText(frame, fields[i].name, fields[i].label, 4);
    // Five digits' width plus 12 pixels leaves some room around the four characters allowed.
    boxes[i]->setMaximumWidth(QFontMetrics(boxes[i]->font()).horizontalAdvance("00000") + 12);
    label->setBuddy(boxes[i]);
    grid->addWidget(label, static_cast<int>(i), 0);
    grid->addWidget(boxes[i], static_cast<int>(i), 1);
  }
  grid->setColumnStretch(0, 1);
  return frame;
}

double FieldValue(const QLineEdit* box) { return LeadingNumber(ToFileText(box->text())); }

}  // namespace

DefaultRatingsWindow::DefaultRatingsWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages) {
  PrepareLeagueDialog(*this, "FBRATINGSFORM", kDefaultRatingsCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  auto* figures = new QHBoxLayout;
  figures->addWidget(FieldFrame(this, "TeamFrame", "Team Data", kTeamFields, teamFields_));
  // Aligned to the top because this frame has four rows beside the team frame's six and would
  // otherwise be stretched to match.
  figures->addWidget(FieldFrame(this, "LeagueFrame", "League Data", kLeagueFields, leagueFields_), 0, Qt::AlignTop);
  layout->addLayout(figures);

  auto* groups = new QGroupBox("Select Ratings To Create", this);
  groups->setObjectName("RatingsFrame");
  auto* checks = new QGridLayout(groups);
  int i = 0;
  for (const FieldControl& c : kGroupChecks) {
    // Three boxes to a row: AudibleCheck, at i = 4, lands in row 1, column 1.
    checks->addWidget(LeagueCheck(groups, c.name, c.label), i / 3, i % 3);
    ++i;
  }
  QLabel* note = LeagueLabel(groups, "NoteLabel",
                             "* Require starting lineups, team data, opponent data and league data. It is also "
                             "recommended that all available statistical data be used.");
  note->setWordWrap(true);
  // The nine boxes fill rows 0 to 2, so the note takes row 3 across all three columns. A tenth box
  // would collide with it.
  checks->addWidget(note, 3, 0, 1, 3);
  layout->addWidget(groups);

  auto* buttons = new QHBoxLayout;
  calculate_ = LeagueButton(this, "CalculateCommand", "&Calculate Ratings");
  cancel_ = LeagueButton(this, "CancelCommand", "&Cancel");
  buttons->addStretch(1);
  buttons->addWidget(calculate_);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(calculate_, &QPushButton::clicked, this, &DefaultRatingsWindow::CalculateRatings_Click);
  connect(cancel_, &QPushButton::clicked, this, &DefaultRatingsWindow::Cancel_Click);
}

// Gives null when no check box has that name. CheckedGroups uses the result directly, so a renamed
// box must be renamed there as well.
QCheckBox* DefaultRatingsWindow::Check(const QString& control) const { return findChild<QCheckBox*>(control); }

void DefaultRatingsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored. Skipping them keeps league figures the user has typed from being overwritten.
  if (!e->spontaneous()) Form_Activate();
}

void DefaultRatingsWindow::Form_Activate() {
  LeagueAverages averages;
  try {
    averages = ReadLeagueAverages(state_);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The league figures could not be read: ") + e.what()), kDefaultRatingsCaption,
                     MessageIcon::Exclamation);
  }
  // Same order as kLeagueFields; the loop below pairs them by index, so it needs one value for
  // each field.
  const double values[] = {averages.RushingAverage, averages.CompletionPercent, averages.YardsPerCompletion,
                           averages.SacksPer100Attempts};
  for (std::size_t k = 0; k < leagueFields_.size(); ++k)
    leagueFields_[k]->setText(QString::fromStdString(ShortestNumberText(values[k])));
  // The file keeps just the four numbers shown.
  try {
    WriteLeagueAverages(state_, averages);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The league figures could not be written: ") + e.what()), kDefaultRatingsCaption,
                     MessageIcon::Exclamation);
  }
}

// Reads the fields afresh on each call, with indexes following kTeamFields: 3 is
// OppCompletionText, the opponents' completion percentage.
TeamFigures DefaultRatingsWindow::TypedTeamFigures() const {
  TeamFigures t;
  t.RushingAverage = FieldValue(teamFields_[0]);
  t.SackedRate = FieldValue(teamFields_[1]);
  t.OpponentRushingAverage = FieldValue(teamFields_[2]);
  t.OpponentCompletionPercent = FieldValue(teamFields_[3]);
  t.OpponentYardsPerCompletion = FieldValue(teamFields_[4]);
  t.SackRate = FieldValue(teamFields_[5]);
  return t;
}

LeagueAverages DefaultRatingsWindow::TypedLeagueAverages() const {
  LeagueAverages a;
  a.RushingAverage = FieldValue(leagueFields_[0]);
  a.CompletionPercent = FieldValue(leagueFields_[1]);
  a.YardsPerCompletion = FieldValue(leagueFields_[2]);
  a.SacksPer100Attempts = FieldValue(leagueFields_[3]);
  return a;
}

RatingGroups DefaultRatingsWindow::CheckedGroups() const {
  RatingGroups g;
  g.Durability = Check("DurabilityCheck")->isChecked();
  g.RushingStyle = Check("RushingStyleCheck")->isChecked();
  g.ShortYardage = Check("ShortYardageCheck")->isChecked();
  g.Breakaway = Check("BreakawayCheck")->isChecked();
  g.Audible = Check("AudibleCheck")->isChecked();
  g.Pressure = Check("PressureCheck")->isChecked();
  g.SkillBlocking = Check("SkillBlockingCheck")->isChecked();
  g.LinemenBlocking = Check("LinemenBlockingCheck")->isChecked();
  g.Defensive = Check("DefensiveCheck")->isChecked();
  return g;
}

// Declining the question leaves the window open with the entries untouched.
void DefaultRatingsWindow::CalculateRatings_Click() {
  // B.
  if (!messages_.Ask(kRatingsQuestion, kRatingsQuestion)) return;
  // C.
  const TeamFigures team = TypedTeamFigures();
  const LeagueAverages league = TypedLeagueAverages();
  const RatingGroups groups = CheckedGroups();
  // Both refusals return before ratings are calculated or the file is written, and the window
  // stays open so the user can fill in figures or untick a group.
  switch (CheckRatingInputs(state_.teamSlots, slot_, groups, team, league)) {
    case RatingsInputCheck::InsufficientLinemenData:
      messages_.Inform(kInsufficientLinemenText, kInsufficientLinemenText, MessageIcon::Exclamation);
      return;
    case RatingsInputCheck::InsufficientDefensiveData:
      messages_.Inform(kInsufficientDefenseText, kInsufficientDefenseText, MessageIcon::Exclamation);
      return;
    case RatingsInputCheck::Ok:
      break;
  }
  // D.
  CalculateDefaultRatings(state_.teamSlots, slot_, groups, team, league);
  // E.
  try {
    // Saved after the calculation, so a failed write costs only the stored league figures: the new
    // ratings remain and the window still closes.
    WriteLeagueAverages(state_, league);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The league figures could not be written: ") + e.what()), kDefaultRatingsCaption,
                     MessageIcon::Exclamation);
  }
  hide();
}

// Hiding keeps the dialog object, so team figures and ticks are still there at the next showing,
// while Form_Activate refills the league fields. Cancelling does not undo the write made when the
// window was shown.
void DefaultRatingsWindow::Cancel_Click() { hide(); }

}  // namespace tolvane::ui

/*
 * Lets the user pick what goes into the league's website and runs the build. The constructor fills
 * two lists and three check boxes, Choices turns them into row numbers and flags, and BuildWebsite
 * passes these with the league to the core function of the same name. The outcome decides what
 * follows: notes are shown first, then either a failure, which leaves the window open, or the
 * closing message, after which it hides.
 */
#include "ui/archive/website_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kWebsiteCaption = "Create League Website";

QStringList Entries(const std::vector<std::string>& entries) {
  QStringList list;
  for (const std::string& e : entries) list << QString::fromStdString(e);
  return list;
}

// A list as tall as `rows` of its entries, one of which is always chosen.
QListView* ChoiceList(QWidget* parent, const QString& name, const QString& label, QStringListModel* model, int rows) {
  QListView* view = LeagueListView(parent, name, label, model);
  // Room for the rows, the frame on both sides and 4 pixels to spare: 7 rows of 17 pixels with a
  // 1-pixel frame give 119 + 2 + 4 = 125. The height is measured on the first row, so the model
  // must be filled before this call.
  view->setMinimumHeight(view->sizeHintForRow(0) * rows + 2 * view->frameWidth() + 4);
  view->setCurrentIndex(model->index(0, 0));
  return view;
}

// A view without a current entry counts as its first row, so the caller never gets -1.
int ChosenRow(const QListView* view) {
  const QModelIndex index = view->currentIndex();
  return index.isValid() ? index.row() : 0;
}

}  // namespace

WebsiteWindow::WebsiteWindow(League& league, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league) {
  PrepareLeagueDialog(*this, "FBCREATEWEBSITE", kWebsiteCaption);
  auto* layout = new QVBoxLayout(this);

  auto* frame = new QGroupBox("Reports To Include", this);
  frame->setObjectName("Frame1");
  frame->setAccessibleName("Reports To Include");
  auto* grid = new QGridLayout(frame);
  // The models belong to the window and so live as long as the views that show them. They are
  // filled once, here, and a row number refers to the order of these entries.
  games_ = new QStringListModel(Entries(WebsiteBoxScoreEntries()), this);
  weeks_ = new QStringListModel(Entries(WebsiteScheduleEntries()), this);
  QLabel* gamesLabel = LeagueLabel(frame, "Label2", "Boxscores");
  QLabel* weeksLabel = LeagueLabel(frame, "Label3", "Schedule");
  gameList_ = ChoiceList(frame, "GameList", "Boxscores", games_, 7);
  skedList_ = ChoiceList(frame, "SkedList", "Schedule", weeks_, 7);
  gamesLabel->setBuddy(gameList_);
  weeksLabel->setBuddy(skedList_);
  grid->addWidget(gamesLabel, 0, 0);
  grid->addWidget(weeksLabel, 0, 1);
  grid->addWidget(gameList_, 1, 0);
  grid->addWidget(skedList_, 1, 1);
  teamPages_ = LeagueCheck(frame, "TeamPagesCheck", "Team Pages");
  leaders_ = LeagueCheck(frame, "LeadersCheck", "League Leaders");
  teamCompare_ = LeagueCheck(frame, "TeamCompareCheck", "Team Compare Charts");
  grid->addWidget(teamPages_, 2, 0, 1, 2);
  grid->addWidget(leaders_, 3, 0, 1, 2);
  grid->addWidget(teamCompare_, 4, 0, 1, 2);
  // Spare height goes to the row of the two lists, not to the labels or check boxes.
  grid->setRowStretch(1, 1);
  layout->addWidget(frame, 1);

  QLabel* note = LeagueLabel(this, "Label1", "Note: Standings are included on the league home page.");
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QHBoxLayout;
  build_ = LeagueButton(this, "Command1", "&Build Website");
  cancel_ = LeagueButton(this, "Command2", "&Cancel");
  buttons->addStretch();
  buttons->addWidget(build_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  connect(build_, &QPushButton::clicked, this, &WebsiteWindow::BuildWebsite);
  // The cancel button: Escape and the close box hide the window too (QDialog::reject).
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Looks a check box up by its control name; any other name gives null.
QCheckBox* WebsiteWindow::Check(const QString& control) const {
  if (control == "TeamPagesCheck") return teamPages_;
  if (control == "LeadersCheck") return leaders_;
  if (control == "TeamCompareCheck") return teamCompare_;
  return nullptr;
}

QPushButton* WebsiteWindow::Button(const QString& control) const {
  if (control == "Command1") return build_;
  if (control == "Command2") return cancel_;
  return nullptr;
}

// The lists are handed on as row numbers counted from 0, not as texts, so their meaning rests on
// the order in which the core supplied the entries.
WebsiteChoices WebsiteWindow::Choices() const {
  WebsiteChoices choices;
  choices.boxScores = ChosenRow(gameList_);
  choices.firstWeek = ChosenRow(skedList_);
  choices.teamPages = teamPages_->isChecked();
  choices.leaders = leaders_->isChecked();
  choices.teamCompare = teamCompare_->isChecked();
  return choices;
}

void WebsiteWindow::BuildWebsite() {
  WebsiteOutcome outcome;
  {
    // The inner block ends the hourglass before any message box opens, so the user does not answer
    // one under a busy pointer.
    HourglassPointer hourglass;
    // The namespace is needed: inside this method the plain name would find the member function,
    // which takes no arguments.
    outcome = tolvane::BuildWebsite(league_, Choices());
  }
  // Notes are told whether or not the build finished, and before its result. Each problem gets a
  // line of its own, so two problems make a message of three lines.
  if (!outcome.problems.empty()) {
    std::string text = "Notes on the website:";
    for (const std::string& p : outcome.problems) text += "\n" + p;
    league_.messages->MessageBox(text, kWebsiteCaption, MessageIcon::Exclamation);
  }
  if (!outcome.finished) {
    // The pages written before the failure are whole; the window stays for another try.
    league_.messages->MessageBox("The website was not finished. " + outcome.failure, kWebsiteCaption,
                                 MessageIcon::Exclamation);
    // Returning before accept() keeps the window and its choices on the screen.
    return;
  }
  league_.messages->MessageBox(kWebsiteFinished, kWebsiteFinished, MessageIcon::None);
  // Runs only after the message is answered; it hides the dialog with the Accepted result, where
  // Cancel gives Rejected.
  accept();
}

}  // namespace tolvane::ui

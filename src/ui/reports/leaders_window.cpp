/*
 * Ranks the league's rushers, receivers and passers in three grids and builds a wider leaders
 * report from the categories and counts the user sets. The settings in state_ are the meeting
 * point: the lists write to them at once, the boxes when the window is refreshed or left, and
 * LoadLeaders fills the boxes from them. A load runs on loader_ and hands its LeaderSet to
 * TakeLoaded, which keeps it in set_ and draws the grids. The report is then made from a copy of
 * set_ and needs no new load.
 */
#include "ui/reports/leaders_window.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/setup.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/reports/report_viewer.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kLeadersForm = "LEADERFORM";
constexpr const char* kLeadersCaption = "Tolvane Football League Leaders";
// The most rows each grid shows; a shorter list of candidates gives fewer.
constexpr int kRushingRows = 100;
constexpr int kReceivingRows = 100;
constexpr int kPassingRows = 50;
// Column widths are kept in twips and scaled by the window's width over 14,400.
constexpr double kWidthDivisor = 14400.0;

// Entry i names the check box of LeaderCategories()[i], so the two must keep the same order.
const char* const kCheckNames[kLeaderCategories] = {
    "RUSHINGCHECK",   "RECEIVINGCheck",  "PASSINGCheck", "INTERCEPTIONSCheck", "SACKSCheck",   "TACKLESCheck",
    "KICKRETURNSCheck", "PUNTRETURNSCHECK", "KICKINGCheck", "PUNTINGCheck",       "FUMBLESCheck", "ScoringCheck"};

// Grids 0 and 1 share the ten widths, grid 2 has fourteen; each list has one width for each
// heading that DisplayLeaders gives the grid, so a column added there needs a width here.
const std::vector<int>& GridTwips(int grid) {
  static const std::vector<int> rushing = {350, 1250, 550, 550, 550, 550, 550, 550, 550, 550};
  static const std::vector<int> passing = {350, 1050, 475, 475, 475, 475, 550, 475, 350, 350, 475, 350, 475, 550};
  return grid == 2 ? passing : rushing;
}

QString Whole(long long n) { return QString::number(n); }
QString Tenths(double x, const char* pattern) { return QString::fromStdString(PatternText(x, pattern)); }

// A number typed into a count box, as the settings keep it.
long long BoxNumber(const QLineEdit* box) { return TypedWholeNumber(ToFileText(box->text())); }

QString NumberAsTyped(double x) {
  return std::floor(x) == x && std::fabs(x) < 1e15 ? QString::number(static_cast<long long>(x))
                                                     : QString::number(x, 'g', 15);
}

}  // namespace

// ---- the grid model ---------------------------------------------------------------------

void LeaderGridModel::SetRows(QStringList heading, std::vector<QStringList> rows) {
  // Heading and rows change inside one reset, so a view does not meet new rows under an old column
  // count.
  beginResetModel();
  heading_ = std::move(heading);
  rows_ = std::move(rows);
  endResetModel();
}

int LeaderGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LeaderGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : heading_.size(); }

QVariant LeaderGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const QStringList& row = rows_[static_cast<std::size_t>(index.row())];
  // A row shorter than the heading shows blanks at its end.
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return index.column() < row.size() ? row[index.column()] : QString();
  // Columns 1 and 2 hold the player's name and team and read from the left; the rank and the
  // figures line up on the right, as headerData does for the titles.
  if (role == Qt::TextAlignmentRole)
    return index.column() == 1 || index.column() == 2 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant LeaderGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= heading_.size()) return {};
  // The headings are written with leading spaces, which are cut here: "  Att" shows as "Att".
  if (role == Qt::DisplayRole) return heading_[section].trimmed();
  if (role == Qt::TextAlignmentRole)
    return section == 1 || section == 2 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                         : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

// ---- the window -------------------------------------------------------------------------

LeadersWindow::LeadersWindow(ProgramState& state, WindowHost& windows, QWidget* parent)
    : QDialog(parent), state_(state), windows_(windows) {
  PrepareLeagueDialog(*this, kLeadersForm, kLeadersCaption);
  BuildControls();
  // Form_Load: the saved source and filter chosen (and saved again), the players loaded.
  filling_ = true;
  // Selecting a row sends currentRowChanged. While filling_ is set the connected handlers skip it,
  // so the settings are saved by the two direct calls below and not a second time by the signals.
  source_->setCurrentRow(state_.setup.Settings.LeaderSource);
  teams_->setCurrentRow(state_.setup.Settings.LeaderTeamFilter);
  filling_ = false;
  LeaderZlist_Click(source_->currentRow());
  ConferenceList_Click(teams_->currentRow());
  // Made before LoadLeaders, which starts it; until then Loading() finds a null loader_ and
  // answers false.
  loader_ = new WindowWorker(this);
  LoadLeaders();
}

void LeadersWindow::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(6, 6, 6, 6);

  // The three grids: rushing and receiving above, passing below beside the choices.
  const char* gridNames[3] = {"RushGrid", "CatchGrid", "PassGrid"};
  const char* gridTitles[3] = {"Rushing leaders", "Receiving leaders", "Passing leaders"};
  for (int g = 0; g < 3; ++g) {
    models_[g] = new LeaderGridModel(this);
    auto* view = new QTableView(this);
    view->setObjectName(gridNames[g]);
    view->setAccessibleName(gridTitles[g]);
    view->setModel(models_[g]);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    // The twips widths were made for a small grid font.
    QFont small = view->font();
    small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
    view->setFont(small);
    view->horizontalHeader()->setFont(small);
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(small).height() + 3);
    view->horizontalHeader()->setHighlightSections(false);
    grids_[g] = view;
  }
  auto* top = new QHBoxLayout;
  top->addWidget(grids_[0], 1);
  top->addWidget(grids_[1], 1);
  root->addLayout(top, 1);

  // The passing grid beside the choices, which keep their whole size: every choice and
  // both Default buttons in view at 1024 by 768, the passing grid the rest of the width.
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(grids_[2], 1);

  auto* choices = new QWidget(this);
  choices->setObjectName("ChoicesPanel");
  auto* side = new QVBoxLayout(choices);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(4);

  // Source with Refresh and Exit, the team filter, and the defaults for every count.
  auto* lists = new QHBoxLayout;
  source_ = new QListWidget(choices);
  source_->setObjectName("LeaderZlist");
  source_->setAccessibleName("Statistics");
  source_->addItems({"Real Statistics", "Computer Statistics"});
  // Room for exactly the two entries. The size is taken from row 0, so the items must be added
  // first.
  source_->setFixedHeight(source_->sizeHintForRow(0) * 2 + 2 * source_->frameWidth() + 2);
  source_->setFixedWidth(source_->sizeHintForColumn(0) + 2 * source_->frameWidth() + 8);
  auto* sourceBox = new QVBoxLayout;
  sourceBox->addWidget(LeagueLabel(choices, "SourceLabel", "Statistics"));
  sourceBox->addWidget(source_);
  auto* refresh = new QPushButton("Refresh", choices);
  refresh->setObjectName("Command6");
  refresh->setAccessibleName("Refresh");
  refresh->setDefault(true);
  auto* exit = LeagueButton(choices, "Command2", "E&xit ");
  sourceBox->addWidget(refresh);
  sourceBox->addWidget(exit);
  sourceBox->addStretch();
  lists->addLayout(sourceBox);
  connect(refresh, &QPushButton::clicked, this, &LeadersWindow::Command6_Click);
  connect(exit, &QPushButton::clicked, this, &LeadersWindow::Command2_Click);
  auto* conference = new QGroupBox("Conference", choices);
  conference->setObjectName("ConferenceFrame");
  auto* conferenceLayout = new QVBoxLayout(conference);
  conferenceLayout->setContentsMargins(4, 2, 4, 4);
  teams_ = new QListWidget(conference);
  teams_->setObjectName("ConferenceList");
  teams_->setAccessibleName("Conference");
  teams_->addItems({"All Teams", "Conference 1", "Conference 2"});
  // The row number is what the settings keep as the team filter: 0 for all teams, 1 and 2 for the
  // conferences, and d + 2 for division d, so division 1 is row 3. Entries put in before these
  // would change what a saved filter selects.
  for (int d = 1; d <= kLeaderDivisions; ++d)
    teams_->addItem("Division:" + FromFileText(state_.league.DivisionNames[d]));
  // Five entries are in view; the rest are reached by scrolling.
  teams_->setFixedHeight(teams_->sizeHintForRow(0) * 5 + 2 * teams_->frameWidth());
  // As wide as a division's entry, not the list's default width: the passing grid has the rest.
  teams_->setMinimumWidth(teams_->fontMetrics().horizontalAdvance("Division:Lakeshore") +
                          teams_->verticalScrollBar()->sizeHint().width() + 2 * teams_->frameWidth() + 8);
  // Ignored makes the layout disregard the list's own width hint, so the minimum set above is what
  // counts.
  teams_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  conferenceLayout->addWidget(teams_);
  lists->addWidget(conference, 1);
  connect(source_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) LeaderZlist_Click(row);
  });
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) ConferenceList_Click(row);
  });

  // The defaults for every count, one frame for each column of counts.
  auto* defaults = new QVBoxLayout;
  // Builds one frame with its box and button. The new box is returned through `text`, which is the
  // member itself (primaryDefault_ or secondaryDefault_), and the button is returned for the
  // caller to connect.
  auto makeDefault = [&](const char* frameName, const char* title, const char* textName, const char* buttonName,
                         QLineEdit*& text) {
    auto* frame = new QGroupBox(title, choices);
    frame->setObjectName(frameName);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 4);
    text = LeagueText(frame, textName, QString(title) + " default", 3);
    // These two numbers are not taken from the settings: each new window starts with 40 and 10,
    // and they reach the count boxes when a Default button is pressed.
    text->setText(frameName == QString("PrimaryFrame") ? "40" : "10");
    text->setFixedWidth(text->fontMetrics().horizontalAdvance("0000") + 12);
    auto* button = LeagueButton(frame, buttonName, "Default");
    layout->addWidget(text);
    layout->addWidget(button);
    defaults->addWidget(frame);
    return button;
  };
  auto* primaryButton = makeDefault("PrimaryFrame", "Primary Leaders", "PRIMARYText", "Command1", primaryDefault_);
  auto* secondaryButton = makeDefault("SecondaryFrame", "Secondary", "SECONDARYTEXT", "Command3", secondaryDefault_);
  connect(primaryButton, &QPushButton::clicked, this, &LeadersWindow::Command1_Click);
  connect(secondaryButton, &QPushButton::clicked, this, &LeadersWindow::Command3_Click);
  defaults->addStretch();
  lists->addLayout(defaults);
  side->addLayout(lists);

  // The categories with their counts, in two columns of six.
  auto* options = new QGroupBox("Custom Leader Board Options", choices);
  options->setObjectName("OptionsFrame");
  auto* grid = new QGridLayout(options);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(4);
  grid->setContentsMargins(4, 2, 4, 4);
  // Each half takes three grid columns, check box, primary and secondary, so the headings stand in
  // columns 1 and 2 and again in 4 and 5.
  for (int half = 0; half < 2; ++half) {
    for (int c = 1; c <= 2; ++c) {
      QLabel* heading = LeagueLabel(options, QString(c == 1 ? "PrimaryHeading%1" : "SecondaryHeading%1").arg(half + 1),
                                    c == 1 ? "Primary Leaders" : "Secondary    Leaders");
      heading->setWordWrap(true);
      heading->setMaximumWidth(heading->fontMetrics().horizontalAdvance("Secondary") + 4);
      grid->addWidget(heading, 0, half * 3 + c);
    }
  }
  // Categories count from 1 and the arrays from 0. The first six fill the left half and the next
  // six the right: k = 8 gives row 1 + 7 % 6 = 2 and column 7 / 6 * 3 = 3, with its boxes in
  // columns 4 and 5.
  for (int k = 1; k <= kLeaderCategories; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const QString caption = QString::fromUtf8(CategoryCaption(LeaderCategories()[i]).data(),
                                              static_cast<qsizetype>(CategoryCaption(LeaderCategories()[i]).size()));
    checks_[i] = LeagueCheck(options, kCheckNames[i], caption);
    primary_[i] = LeagueText(options, QString("MAXTEXT%1").arg(k), caption + " primary leaders", 3);
    secondary_[i] = LeagueText(options, QString("OPTIONText%1").arg(k), caption + " secondary leaders", 2);
    const int width = primary_[i]->fontMetrics().horizontalAdvance("000") + 14;
    primary_[i]->setFixedWidth(width);
    secondary_[i]->setFixedWidth(width);
    const int row = 1 + (k - 1) % 6;
    const int column = (k - 1) / 6 * 3;
    grid->addWidget(checks_[i], row, column);
    grid->addWidget(primary_[i], row, column + 1);
    grid->addWidget(secondary_[i], row, column + 2);
  }
  auto* clear = LeagueButton(options, "Command5", "&Clear Choices");
  auto* all = LeagueButton(options, "Command4", "Select &All Categories");
  auto* view = LeagueButton(options, "VIEWCommand", "Build/View Report");
  // Rows 1 to 6 belong to the categories, so the buttons begin at row 7.
  grid->addWidget(clear, 7, 0, 1, 3);
  grid->addWidget(all, 7, 3, 1, 3);
  grid->addWidget(view, 8, 0, 1, 6);
  side->addWidget(options);
  connect(clear, &QPushButton::clicked, this, &LeadersWindow::Command5_Click);
  connect(all, &QPushButton::clicked, this, &LeadersWindow::Command4_Click);
  connect(view, &QPushButton::clicked, this, &LeadersWindow::VIEWCommand_Click);

  progress_ = new QProgressBar(choices);
  progress_->setObjectName("LoadProgress");
  progress_->setAccessibleName("Loading the leaders");
  progress_->setVisible(false);
  side->addWidget(progress_);
  side->addStretch();

  choices->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  bottom->addWidget(choices, 0, Qt::AlignTop);
  root->addLayout(bottom, 0);
  resize(1016, 728);
}

// False means that the file was not written and the user has been told. The settings in state_ are
// left as they are, and Command6_Click uses the answer to decide whether they may be read back.
// Errors other than FileError pass through to the caller.
bool LeadersWindow::SavePreferences() {
  try {
    SaveSetup(state_);
    return true;
  } catch (const FileError& e) {
    // The choice holds for this run all the same.
    state_.messages->MessageBox(std::string("The preferences cannot be saved: ") + e.what(), kLeadersCaption,
                                MessageIcon::Exclamation);
    return false;
  }
}

// Saves the choice but loads nothing: the grids keep the former source until Refresh. An index of
// -1, no row selected, is ignored.
void LeadersWindow::LeaderZlist_Click(int index) {
  if (index < 0) return;
  state_.setup.Settings.LeaderSource = static_cast<Byte>(index);
  SavePreferences();
}

// The row is stored as the filter itself, under the numbering that BuildControls gives the list,
// and like the source it takes effect at the next load.
void LeadersWindow::ConferenceList_Click(int index) {
  if (index < 0) return;
  state_.setup.Settings.LeaderTeamFilter = static_cast<Byte>(index);
  SavePreferences();
}

// Fills the boxes from the settings, then reads the leaders on the worker while the window stays
// alive. Counts typed but not yet stored are overwritten here, so Command6_Click stores them
// before it calls this. A call during a running load does nothing.
void LeadersWindow::LoadLeaders() {
  if (Loading()) return;
  // The counts as kept, or the defaults where the settings keep none.
  const LeaderChoices choices = LeaderChoicesFromSettings(state_.setup.Settings);
  for (int k = 1; k <= kLeaderCategories; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    primary_[i]->setText(Whole(choices.primaryCounts[i]));
    secondary_[i]->setText(Whole(choices.secondaryCounts[i]));
    checks_[i]->setChecked(choices.checked[i]);
  }
  progress_->setValue(0);
  // The load reads the league's files as this thread sees them and writes nothing.
  FileTransaction* open = FileTransaction::Active();
  // Shared by the two functions below: the load fills the set and `done` moves it out afterwards,
  // so it lives as long as either of them needs it.
  auto loaded = std::make_shared<LeaderSet>();
  WindowWorker* worker = loader_;
  const League& league = state_;
  QProgressBar* bar = progress_;
  // `choices` and the step function are captured as copies. The lists stay usable during a load,
  // and a click there changes the settings for the next load without touching this one.
  auto load = [worker, bar, open, loaded, &league, choices, step = loadStep_] {
    const ReadingThrough reading(open);
    *loaded = tolvane::LoadLeaders(league, choices.source, choices.teamFilter, [worker, bar, step](int done, int total) {
      // The bar is not touched from the load itself; its update is handed to Report as a function.
      worker->Report([bar, done, total] {
        // A small load shows no bar: it stays hidden for 8 teams and appears for 9.
        bar->setVisible(total > 8);
        bar->setRange(0, total);
        bar->setValue(done);
        bar->setFormat("Loading teams: %v of %m");
      });
      // Called straight from the load, not through Report, and skipped when no step function is
      // set.
      if (step) step(done);
    });
  };
  // The pointer and the buttons are put back before TakeLoaded, which may open a message box;
  // otherwise the box would stand under the wait cursor. A failure of the load as a whole joins
  // the list of files that could not be read.
  auto done = [this, loaded](const QString& failure) {
    QApplication::restoreOverrideCursor();
    EnableCommands(true);
    progress_->setVisible(false);
    if (!failure.isEmpty()) loaded->problems.push_back(ToFileText(failure));
    TakeLoaded(std::move(*loaded));
  };
  EnableCommands(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Override cursors stack, so the one set above needs exactly one restore: in `done` after a
  // load, or here when Start refuses.
  if (!loader_->Start(std::move(load), std::move(done))) {
    QApplication::restoreOverrideCursor();
    EnableCommands(true);
  }
}

bool LeadersWindow::Loading() const { return loader_ != nullptr && loader_->Running(); }

// Reaches every push button in the window, Exit and both Default buttons included. The lists,
// check boxes and count boxes are not push buttons and stay as they are.
void LeadersWindow::EnableCommands(bool enabled) {
  for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(enabled);
}

// Unreadable files do not stop the display: the user is told which they are, then the players that
// were read are ranked and shown.
void LeadersWindow::TakeLoaded(LeaderSet loaded) {
  set_ = std::move(loaded);
  if (!set_.problems.empty()) {
    std::string text = "These files could not be read; their players are not listed:";
    for (const std::string& p : set_.problems) text += "\n" + p;
    state_.messages->MessageBox(text, kLeadersCaption, MessageIcon::Exclamation);
  }
  DisplayLeaders();
}

// The ranking is done on set_ itself, and that order is the one each report later starts from.
void LeadersWindow::DisplayLeaders() {
  RankShownLeaders(set_);
  // Makes a grid's rows from one category. Rank, name and team come first, then the cells that
  // `row` draws from the player's statistics; these must follow the order of the headings passed
  // to SetRows beside it.
  auto rankedRows = [this](LeaderCategory c, int most, auto row) {
    std::vector<QStringList> rows;
    const std::vector<int>& list = set_.Candidates(c);
    // Ranks start at 1 and list positions at 0. With 30 candidates and a limit of 100, 30 rows are
    // made.
    for (int r = 1; r <= std::min<int>(most, static_cast<int>(list.size())); ++r) {
      const int e = list[static_cast<std::size_t>(r - 1)];
      const int team = set_.Player(e).TeamNumber;
      // A team number outside 1 to kMaxTeams gets a blank team cell and is not used as an index.
      rows.push_back(QStringList{Whole(r), FromFileText(set_.Player(e).ShortName),
                                 FromFileText(team >= 1 && team <= kMaxTeams ? set_.teamAbbrevs[team] : "")} +
                     row(set_.Line(e)));
    }
    return rows;
  };
  models_[0]->SetRows({"", "Rushing", "", "  Att", " Yds", "  Ave", "  10+", "   FD", "   Lg", "   TD"},
                      rankedRows(LeaderCategory::Rushing, kRushingRows, [](const StatLineRecord& s) {
                        return QStringList{Whole(s.RushAttempts),   Whole(s.RushYards),
                                           Tenths(Quotient(s.RushYards, s.RushAttempts), "#0.0"),
                                           Whole(s.Rushes10Plus),   Whole(s.RushFirstDowns),
                                           Whole(s.RushLong),       Whole(s.RushTouchdowns)};
                      }));
  models_[1]->SetRows({"", "Receiving", "", "  No", "Drop", " Yds", "  Ave", "  25+", "    Lg", "    TD"},
                      rankedRows(LeaderCategory::Receiving, kReceivingRows, [](const StatLineRecord& s) {
                        return QStringList{Whole(s.Receptions),       Whole(s.Drops),
                                           Whole(s.ReceivingYards),
                                           Tenths(Quotient(s.ReceivingYards, s.Receptions), "#0.0"),
                                           Whole(s.Receptions25Plus), Whole(s.ReceivingLong),
                                           Whole(s.ReceivingTouchdowns)};
                      }));
  models_[2]->SetRows(
      {"", "Passing", "", " Att", "Cmp", " C%", " Yds", " Ave", "Lg", "Int", " I%", "TD", "TD%", "Rate"},
      rankedRows(LeaderCategory::Passing, kPassingRows, [](const StatLineRecord& s) {
        // The average here is yards for each completion, not each attempt: 18 of 30 for 225 yards
        // gives 60.0 under C% and 12.5 under Ave. The three percentages are taken over attempts.
        return QStringList{Whole(s.PassAttempts),
                           Whole(s.PassCompletions),
                           Tenths(100 * Quotient(s.PassCompletions, s.PassAttempts), "##0.0"),
                           Whole(s.PassYards),
                           Tenths(Quotient(s.PassYards, s.PassCompletions), "#0.0"),
                           Whole(s.PassLong),
                           Whole(s.InterceptionsThrown),
                           Tenths(100 * Quotient(s.InterceptionsThrown, s.PassAttempts), "##0.0"),
                           Whole(s.PassTouchdowns),
                           Tenths(100 * Quotient(s.PassTouchdowns, s.PassAttempts), "##0.0"),
                           Tenths(LeadersPasserRating(s), "##0.0")};
      }));
  // The resets above can leave the header with fresh sections at its default widths, so the widths
  // are set again.
  ScaleGridColumns();
}

// The scale comes from the width of the whole window, not of a grid. At 1016 pixels it is 1016 /
// 14400, about 0.0706, so the 1250 twips of a name column become 88 pixels and the 350 of a rank
// column 25.
void LeadersWindow::ScaleGridColumns() {
  const double scale = width() / kWidthDivisor;
  for (int g = 0; g < 3; ++g) {
    const std::vector<int>& twips = GridTwips(g);
    // Before the first load the models have no columns, so a resize that early sets nothing.
    for (int c = 0; c < static_cast<int>(twips.size()) && c < models_[g]->columnCount(); ++c)
      grids_[g]->setColumnWidth(c, static_cast<int>(std::lround(twips[static_cast<std::size_t>(c)] * scale)));
  }
}

void LeadersWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  ScaleGridColumns();
}

LeaderChoices LeadersWindow::ChoicesFromBoxes() const {
  // Starts from the settings so that the source and the filter, which have no box here, are
  // carried over; the checks and counts are then replaced by what the window shows.
  LeaderChoices c = LeaderChoicesFromSettings(state_.setup.Settings);
  for (int k = 1; k <= kLeaderCategories; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    c.checked[i] = checks_[i]->isChecked();
    c.primaryCounts[i] = BoxNumber(primary_[i]);
    c.secondaryCounts[i] = BoxNumber(secondary_[i]);
  }
  return c;
}

bool LeadersWindow::StoreWindow() {
  StoreLeaderChoices(ChoicesFromBoxes(), state_.setup.Settings);
  return SavePreferences();
}

void LeadersWindow::Command6_Click() {
  // The settings read back as saved; when they could not be saved, as they are in memory.
  if (Loading()) return;
  // Read back only after a successful save: otherwise the older file would replace the counts just
  // stored in memory.
  if (StoreWindow()) LoadSetup(state_);
  LoadLeaders();
}

void LeadersWindow::Command2_Click() {
  // The window stays until its load is done: the load fills it.
  if (Loading()) return;
  // The loaded players are dropped here, so a window shown again would need a new load before its
  // report had any. The choices are stored before hiding, and a failed save shows its message but
  // does not keep the window open.
  set_ = LeaderSet{};
  StoreWindow();
  hide();
  // Ends the dialog through done(), since reject() is overridden to call this method and would
  // come round again.
  done(QDialog::Rejected);
}

void LeadersWindow::reject() { Command2_Click(); }

// Puts one number into all the primary boxes. Nothing is saved yet: Refresh or Exit stores the
// boxes, and a report reads them directly.
void LeadersWindow::Command1_Click() {
  const QString n = NumberAsTyped(LeadingNumber(ToFileText(primaryDefault_->text())));
  for (QLineEdit* box : primary_) box->setText(n);
}

void LeadersWindow::Command3_Click() {
  const QString n = NumberAsTyped(LeadingNumber(ToFileText(secondaryDefault_->text())));
  for (QLineEdit* box : secondary_) box->setText(n);
}

void LeadersWindow::Command5_Click() {
  for (QCheckBox* c : checks_) c->setChecked(false);
}

// Checks the boxes and leaves the counts alone; a category's own count still applies.
void LeadersWindow::Command4_Click() {
  for (QCheckBox* c : checks_) c->setChecked(true);
}

// Uses the checks and counts as they stand in the window, stored or not, with the players of the
// last load. A source or team filter chosen since then changes the choices passed on, but not the
// players in set_.
std::vector<std::string> LeadersWindow::ViewCommandRoutine() {
  // Each report starts from the order the grids left, so asking twice gives one report.
  LeaderSet ranked = set_;
  return LeadersReportLines(state_, ranked, ChoicesFromBoxes());
}

void LeadersWindow::VIEWCommand_Click() {
  std::vector<std::string> lines;
  {
    // The inner block ends the hourglass before the report is shown, so the viewer does not open
    // under it.
    HourglassPointer hourglass;
    lines = ViewCommandRoutine();
  }
  ShowReportLines(windows_, state_, lines, kLeadersReportKind, kLeadersCaption);
}

// The factory keeps references to host and state, so both must outlive the registration. Each call
// of it makes a new window, whose constructor begins loading at once.
void RegisterLeaderWindows(WindowHost& host, ProgramState& state) {
  host.Register(kLeadersForm, [&host, &state](QWidget* parent) { return new LeadersWindow(state, host, parent); });
}

}  // namespace tolvane::ui

#include "ui/league/rules_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kRulesCaption = "Tolvane Football Rules Menu";

struct RuleCheck {
  const char* name;
  const char* caption;
  bool RulesForm::*value;
};
constexpr RuleCheck kChecks[] = {
    {"HOMEFIELDCHECK", "Homefield Advantage", &RulesForm::HomeField},
    {"TWOPOINTCHECK", "Two Point Conversions", &RulesForm::TwoPoint},
    {"TICKERCHECK", "Ten Minute Ticker", &RulesForm::Ticker},
    {"AudibleCheck", "Allow Audibles", &RulesForm::Audibles},
    {"INJURYRULECHECK", "Injuries", &RulesForm::Injuries},
    {"SEASONFATIGUECHECK", "Season Usage Penalties", &RulesForm::SeasonUsage},
    {"GAMEFATIGUECHECK", "Game Usage Penalties", &RulesForm::GameUsage},
    {"SpecialTeamsCheck", "Special Teams Usage Penalties", &RulesForm::SpecialTeamsUsage},
    {"QuarterbackCheck", "Quarterback Game Usage Penalties", &RulesForm::QuarterbackUsage},
    {"GameRestCheck", "Game Fatigue", &RulesForm::GameFatigue},
    {"SalaryCapCheck", "Use Salary Cap", &RulesForm::SalaryCap},
};

// An option's value is the number of its rule: an enum's value, or a yard line.
struct OptionControl {
  const char* name;
  const char* caption;
  int value;
};
constexpr OptionControl kLeagueTypes[] = {{"PROOPTION", "Pro League", static_cast<int>(LeagueKind::Pro)},
                                          {"DRAFTOPTION", "Draft League", static_cast<int>(LeagueKind::Draft)},
                                          {"COLLEGEOPTION", "College League", static_cast<int>(LeagueKind::College)}};
constexpr OptionControl kMissSpots[] = {
    {"KICKSPOTOPTION", "Kick Spot", static_cast<int>(MissSpot::KickSpot)},
    {"SCRIMMAGELINEOPTION", "Scrimmage Line", static_cast<int>(MissSpot::ScrimmageLine)},
    {"YARD20OPTION", "20 Yard Line", static_cast<int>(MissSpot::TwentyYardLine)}};
constexpr OptionControl kGoalPosts[] = {{"ENDLINEOPTION", "Endline", static_cast<int>(GoalPostLine::EndLine)},
                                        {"GOALLINEOPTION", "Goaline", static_cast<int>(GoalPostLine::GoalLine)}};
constexpr OptionControl kKickoffLines[] = {{"Option30", "30", 30}, {"Option35", "35", 35}, {"Option40", "40", 40}};

QStringList Entries(const std::vector<std::string>& entries) {
  QStringList list;
  for (const std::string& e : entries) list << QString::fromStdString(e);
  return list;
}

// The list emptied and filled: reopening the window never doubles it.
void Refill(QComboBox* list, const std::vector<std::string>& entries, int selected) {
  list->clear();
  list->addItems(Entries(entries));
  list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : 0);
}

// The option of `value` selected; none when there is no value or no option has it.
void SelectOption(QButtonGroup* group, std::optional<int> value) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(value && b->property("rule").toInt() == *value);
  group->setExclusive(true);
}

template <class E>
std::optional<int> OptionValue(std::optional<E> value) {
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<int> SelectedOption(const QButtonGroup* group) {
  const QAbstractButton* b = group->checkedButton();
  if (b == nullptr) return std::nullopt;
  return b->property("rule").toInt();
}

template <class E>
std::optional<E> SelectedRule(const QButtonGroup* group) {
  const std::optional<int> value = SelectedOption(group);
  if (!value) return std::nullopt;
  return static_cast<E>(*value);
}

}  // namespace

RulesWindow::RulesWindow(League& league, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), league_(league) {
  PrepareLeagueDialog(*this, "RULESMENU", kRulesCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QGridLayout(this);

  // The league's length and the game rules.
  auto* game = new QGroupBox("Game Rules", this);
  game->setObjectName("GameFrame");
  auto* gameLayout = new QGridLayout(game);
  gameLayout->addWidget(LeagueLabel(game, "YearLabel", "Rules Year"), 0, 0);
  gameLayout->addWidget(LeagueText(game, "Text1", "Rules Year", 5), 0, 1);
  gameLayout->addWidget(LeagueLabel(game, "GamesLabel", "Games Per Season"), 1, 0);
  gameLayout->addWidget(LeagueText(game, "Text2", "Games Per Season", 3), 1, 1);
  int row = 2;
  for (const RuleCheck& c : kChecks) {
    if (QString(c.name) == "SalaryCapCheck") continue;
    gameLayout->addWidget(LeagueCheck(game, c.name, c.caption), row++, 0, 1, 2);
  }
  layout->addWidget(game, 0, 0, 3, 1);

  // The lists.
  auto list = [](QWidget* parent, const QString& name, const QString& accessible) {
    auto* l = new QComboBox(parent);
    l->setObjectName(name);
    l->setAccessibleName(accessible);
    return l;
  };
  auto* lists = new QGroupBox("Game Settings", this);
  lists->setObjectName("ListFrame");
  auto* listsLayout = new QGridLayout(lists);
  listsLayout->addWidget(LeagueLabel(lists, "HomefieldLabel", "Homefield Advantage"), 0, 0);
  listsLayout->addWidget(list(lists, "HomefieldList", "Homefield Advantage"), 0, 1);
  listsLayout->addWidget(LeagueLabel(lists, "ChallengeLabel", "Replay Challenges/Team"), 1, 0);
  listsLayout->addWidget(list(lists, "ChallengeList", "Replay Challenges/Team"), 1, 1);
  listsLayout->addWidget(LeagueLabel(lists, "MinuteLabel", "Minutes/Quarter"), 2, 0);
  listsLayout->addWidget(list(lists, "MinuteList", "Minutes/Quarter"), 2, 1);
  listsLayout->addWidget(LeagueLabel(lists, "InjuryLabel", "Injury Frequency"), 3, 0);
  listsLayout->addWidget(list(lists, "InjuryList", "Injury Frequency"), 3, 1);
  layout->addWidget(lists, 0, 1);

  const char* levels[] = {"Mild", "Moderate", "Major"};
  auto usage = [&](const QString& title, const QString& frameName, const QString& listName) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(frameName);
    auto* grid = new QGridLayout(frame);
    for (int k = 1; k <= 3; ++k) {
      grid->addWidget(LeagueLabel(frame, QString("%1Label%2").arg(listName).arg(k), levels[k - 1]), k - 1, 0);
      grid->addWidget(list(frame, QString("%1%2").arg(listName).arg(k), QString("%1 %2").arg(title, levels[k - 1])),
                      k - 1, 1);
    }
    return frame;
  };
  layout->addWidget(usage("Season Usage Penalties Start At:", "SeasonFrame", "SeasonList"), 1, 1);
  layout->addWidget(usage("Game Usage Penalties Start At:", "GameFrame2", "GameList"), 2, 1);
  auto* defaults = LeagueButton(this, "Command3", "Default Usage Penalties");
  layout->addWidget(defaults, 3, 1);

  // Salary cap, league type and the field.
  auto* cap = new QGroupBox("Salary Cap", this);
  cap->setObjectName("SalaryFrame");
  auto* capLayout = new QHBoxLayout(cap);
  capLayout->addWidget(LeagueCheck(cap, "SalaryCapCheck", "Use Salary Cap"));
  QLineEdit* salary = LeagueText(cap, "SALARYTEXT", "Salary cap in thousands", 7);
  SetPlainToolTip(salary, "Salary cap in thousands.");
  capLayout->addWidget(salary);
  layout->addWidget(cap, 3, 0);

  auto options = [&](const QString& title, const QString& frameName, const auto& controls) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(frameName);
    auto* box = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (const OptionControl& o : controls) {
      auto* b = new QRadioButton(o.caption, frame);
      b->setObjectName(o.name);
      b->setAccessibleName(QString("%1 %2").arg(title, o.caption));
      b->setProperty("rule", o.value);
      group->addButton(b);
      box->addWidget(b);
    }
    return std::pair{frame, group};
  };
  auto* field = new QHBoxLayout;
  auto [typeFrame, types] = options("League Type", "TypeFrame", kLeagueTypes);
  auto [spotFrame, spots] = options("Field Goal Miss Line", "MissFrame", kMissSpots);
  auto [postFrame, posts] = options("Goalpost Location", "PostFrame", kGoalPosts);
  auto [kickFrame, kicks] = options("Kickoff Line", "KickoffFrame", kKickoffLines);
  leagueTypes_ = types;
  missSpots_ = spots;
  goalPosts_ = posts;
  kickoffLines_ = kicks;
  for (QGroupBox* f : {typeFrame, spotFrame, postFrame, kickFrame}) field->addWidget(f);
  layout->addLayout(field, 4, 0, 1, 2);

  label3_ = LeagueLabel(this, "Label3", "");
  label3_->setAccessibleName("League folder");
  layout->addWidget(label3_, 5, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  auto* save = LeagueButton(this, "Command2", "&Save Changes");
  auto* cancel = LeagueButton(this, "Command1", "&Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 6, 0, 1, 2);

  connect(defaults, &QPushButton::clicked, this, &RulesWindow::Command3_Click);
  connect(save, &QPushButton::clicked, this, &RulesWindow::Command2_Click);
  connect(cancel, &QPushButton::clicked, this, &RulesWindow::Command1_Click);
}

QLineEdit* RulesWindow::Text(const QString& control) const { return findChild<QLineEdit*>(control); }
QCheckBox* RulesWindow::Check(const QString& control) const { return findChild<QCheckBox*>(control); }
QComboBox* RulesWindow::List(const QString& control) const { return findChild<QComboBox*>(control); }
QRadioButton* RulesWindow::Option(const QString& control) const { return findChild<QRadioButton*>(control); }
QPushButton* RulesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void RulesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void RulesWindow::Form_Activate() {
  Button("Command2")->setEnabled(true);
  const RulesForm form = OpenRulesForm(league_);
  label3_->setText(PathText(league_.setup.LeagueFolder));
  Show(form);
}

void RulesWindow::Show(const RulesForm& f) {
  Text("Text1")->setText(QString::fromStdString(f.YearText));
  Text("Text2")->setText(QString::fromStdString(f.SeasonGamesText));
  Text("SALARYTEXT")->setText(QString::fromStdString(f.SalaryText));
  for (const RuleCheck& c : kChecks) Check(c.name)->setChecked(f.*c.value);
  Refill(List("HomefieldList"), HomeFieldEntries(), f.HomeFieldIndex);
  Refill(List("ChallengeList"), ChallengeEntries(), f.ChallengeIndex);
  Refill(List("MinuteList"), MinuteEntries(), f.MinuteIndex);
  Refill(List("InjuryList"), InjuryEntries(), f.InjuryIndex);
  for (int k = 1; k <= 3; ++k) {
    Refill(List(QString("SeasonList%1").arg(k)), SeasonUsageEntries(), f.SeasonUsageIndex[k]);
    Refill(List(QString("GameList%1").arg(k)), GameUsageEntries(), f.GameUsageIndex[k]);
  }
  SelectOption(leagueTypes_, OptionValue(f.LeagueType));
  SelectOption(missSpots_, OptionValue(f.MissedFieldGoalSpot));
  SelectOption(goalPosts_, OptionValue(f.GoalPost));
  SelectOption(kickoffLines_, f.KickoffLine == 0 ? std::nullopt : std::optional<int>(static_cast<int>(f.KickoffLine)));
}

RulesForm RulesWindow::ShownForm() const {
  RulesForm f;
  f.YearText = ToFileText(Text("Text1")->text());
  f.SeasonGamesText = ToFileText(Text("Text2")->text());
  f.SalaryText = ToFileText(Text("SALARYTEXT")->text());
  for (const RuleCheck& c : kChecks) f.*c.value = Check(c.name)->isChecked();
  f.HomeFieldIndex = List("HomefieldList")->currentIndex();
  f.ChallengeIndex = List("ChallengeList")->currentIndex();
  f.MinuteIndex = List("MinuteList")->currentIndex();
  f.InjuryIndex = List("InjuryList")->currentIndex();
  for (int k = 1; k <= 3; ++k) {
    f.SeasonUsageIndex[k] = List(QString("SeasonList%1").arg(k))->currentIndex();
    f.GameUsageIndex[k] = List(QString("GameList%1").arg(k))->currentIndex();
  }
  f.LeagueType = SelectedRule<LeagueKind>(leagueTypes_);
  f.MissedFieldGoalSpot = SelectedRule<MissSpot>(missSpots_);
  f.GoalPost = SelectedRule<GoalPostLine>(goalPosts_);
  f.KickoffLine = SelectedOption(kickoffLines_).value_or(0);
  return f;
}

void RulesWindow::Command3_Click() {
  RulesForm f = ShownForm();
  SetDefaultUsagePenalties(f);
  for (int k = 1; k <= 3; ++k) {
    List(QString("SeasonList%1").arg(k))->setCurrentIndex(f.SeasonUsageIndex[k]);
    List(QString("GameList%1").arg(k))->setCurrentIndex(f.GameUsageIndex[k]);
  }
}

void RulesWindow::Command2_Click() {
  try {
    // An invalid year is refused with its message; the window stays.
    if (!SaveRulesForm(league_, ShownForm())) return;
  } catch (const std::exception& e) {
    league_.messages->MessageBox(std::string("The rules could not be saved: ") + e.what(), kRulesCaption,
                                MessageIcon::Exclamation);
    return;
  }
  accept();
}

void RulesWindow::Command1_Click() { reject(); }

void RulesWindow::reject() {
  CancelRulesForm(league_);
  QDialog::reject();
}

}  // namespace tolvane::ui

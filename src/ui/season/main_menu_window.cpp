#include "ui/season/mainmenu.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "core/season/main_menu.hpp"
#include "core/season/news_panels.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

// The five menus a game in progress disables; "&Internet" stays usable during a game.
constexpr const char* kGameMenus[] = {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS", "UTILITIES"};

struct MenuTitle {
  const char* control;
  const char* caption;
};
constexpr MenuTitle kMenuBar[] = {
    {"PLAYGAME", "&Play"},           {"ORGANIZE", "&Organize"}, {"SETUPMENU", "&Setup"},
    {"REPORTS", "&Reports"},         {"InternetTools", "&Internet"}, {"UTILITIES", "&Utilities"},
};

const QColor kPanelBackground(255, 222, 173);  // light orange
const QColor kMenuGreen(0, 128, 0);

}  // namespace

const std::vector<MAINMENU::MenuCommand>& MAINMENU::MenuCommands() {
  // Later windows are wired by giving their command a handler here.
  static const std::vector<MenuCommand> commands = {
      {"PLAYGAME", nullptr, "EXHIBITION", "&Exhibition Game", nullptr},
      {"PLAYGAME", nullptr, "SCENARIOGAME", "&Scenario Game", nullptr},
      {"PLAYGAME", nullptr, "PLAYOFFMENU", "&Playoffs", nullptr},
      {"PLAYGAME", nullptr, "League", "&Unscheduled League Game", nullptr},
      {"PLAYGAME", nullptr, "AUTOPLAYGAME", "Scheduled &League Game(s)", nullptr},
      {"PLAYGAME", nullptr, "RESUME", "&Resume Game", nullptr},

      {"ORGANIZE", nullptr, "TEAMS", "&Teams ", nullptr},
      {"ORGANIZE", nullptr, "LEAGUETOOLS", "&League Tools", nullptr},
      {"ORGANIZE", nullptr, "SCHEDULELEAGUE", "&Schedule", nullptr},
      {"ORGANIZE", nullptr, "RULES", "&Rules", nullptr},
      {"ORGANIZE", "&Draft", "DraftPlayers", "Draft Players", nullptr},
      {"ORGANIZE", "&Draft", "ModifyDraftOrder", "Modify Draft Order", nullptr},
      {"ORGANIZE", "&Draft", "ModifyGeneralManagersMenu", "Modify General Managers", nullptr},
      {"ORGANIZE", nullptr, "ENCYCLOPEDIA", "&Encyclopedia", nullptr},
      {"ORGANIZE", nullptr, "PLAYERSEARCH", "Pla&yer Search", nullptr},
      {"ORGANIZE", nullptr, "EDITRECORDS", "Edit Records", nullptr},
      {"ORGANIZE", nullptr, "CAREERTOOLS", "&Career Tools", nullptr},
      {"ORGANIZE", nullptr, "MODELLEAGUE", "&Model League", nullptr},
      {"ORGANIZE", nullptr, "LEAGUENOTEBOOK", "League Notebook", nullptr},

      {"SETUPMENU", nullptr, "GAMEPREFERENCES", "&Game Preferences", nullptr},
      {"SETUPMENU", nullptr, "INSTALLSEASON", "&Install Season", nullptr},
      {"SETUPMENU", nullptr, "ACTIVESEASON", "&Active Season", nullptr},
      {"SETUPMENU", nullptr, "PLAYBYPLAY", "Play-&By-Play", nullptr},
      {"SETUPMENU", nullptr, "PARKS", "Stadiums", nullptr},

      {"REPORTS", "&League", "STANDINGS", "&Standings", nullptr},
      {"REPORTS", "&League", "POWERRANKINGS", "&Power Rankings", nullptr},
      {"REPORTS", "&League", "INJURIES", "&Injuries", nullptr},
      {"REPORTS", "&League", "SALARYCAP", "Salary &Cap", nullptr},
      {"REPORTS", "&League", "DIRECTORY", "&Directory", nullptr},
      {"REPORTS", "&League", "RECORDS", "&Records", nullptr},
      {"REPORTS", "&League", "BIGGAMES", "&Big Games", nullptr},
      {"REPORTS", "&League", "TEAMCOMPARE", "&Team Compare", nullptr},
      {"REPORTS", "&League", "AWARDS", "&Awards", nullptr},
      {"REPORTS", nullptr, "TEAMSTATS", "&Team", nullptr},
      {"REPORTS", nullptr, "LEAGUELEADERS", "L&eaders", nullptr},
      {"REPORTS", nullptr, "WEEKREPORTS", "&Week Reports", nullptr},
      {"REPORTS", nullptr, "PLAYERGAMELOGS", "Player &Game Logs", nullptr},
      {"REPORTS", "&Team Rating Analysis", "OFFENSIVEANAL", "&Offense", nullptr},
      {"REPORTS", "&Team Rating Analysis", "DEFENSIVEANAL", "&Defense", nullptr},
      {"REPORTS", nullptr, "VIEWDATABASE", "&Database", nullptr},
      {"REPORTS", nullptr, "GAMEBOARDANAL", "Play Analysis", nullptr},
      {"REPORTS", nullptr, "GAMEFILMS", "Game &Films", nullptr},

      {"InternetTools", nullptr, "InternetSetup", "&Internet Setup", nullptr},
      {"InternetTools", nullptr, "HostGameSession", "&Host Game Session", nullptr},
      {"InternetTools", nullptr, "JoinGameSession", "&Join Game Session", nullptr},
      {"InternetTools", nullptr, "InternetDisconnect", "Disconnect From Internet Opponent", nullptr},
      {"InternetTools", nullptr, "InternetChat", "&Chat", nullptr},
      {"InternetTools", nullptr, "InternetGameReports", "&Live Game Reports", nullptr},
      {"InternetTools", nullptr, "FindIpAddress2006", "&Find IP Address", nullptr},
      {"InternetTools", nullptr, "LeagueAddressBook", "League &Address Book", nullptr},
      {"InternetTools", nullptr, "CREATEWEBSITEMENU", "Create Website", nullptr},

      {"UTILITIES", nullptr, "BACKUPLEAGUE", "&Backup League", nullptr},
      {"UTILITIES", nullptr, "EXPORTGAMES", "&Export Games", nullptr},
      {"UTILITIES", nullptr, "IMPORTGAMES", "&Import Games", nullptr},
      {"UTILITIES", nullptr, "EXPORTCOACHES", "E&xport Coaches", nullptr},
      {"UTILITIES", nullptr, "IMPORTCOACHES", "I&mport Coaches", nullptr},
      {"UTILITIES", nullptr, "CREATEBLANKLEAGUE", "Create B&lank League", nullptr},
      {"UTILITIES", nullptr, "COPYDATABASEMENU", "Copy Data Base", nullptr},
      {"UTILITIES", nullptr, "ZIPLEAGUEFILES", "&Zip League Files", nullptr},
  };
  return commands;
}

const std::vector<MAINMENU::ButtonCommand>& MAINMENU::ButtonCommands() {
  static const std::vector<ButtonCommand> buttons = {
      {"Label5", "Play", "AUTOPLAYGAME"},
      {"ROSTERLABEL", "Rosters", "TEAMS"},
      {"DataBaseLabel", "Database", "VIEWDATABASE"},
      {"TeamStatsLabel", "Team Stats", "TEAMSTATS"},
      {"Label3", "Standings", "STANDINGS"},
      {"LeagueToolsLabel", "League Tools", "LEAGUETOOLS"},
      {"SetupLabel", "Active Season", "ACTIVESEASON"},
      {"ExitLabel", "Exit", nullptr},
  };
  return buttons;
}

MAINMENU::MAINMENU(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state), messages_(this) {
  setObjectName("MAINMENU");
  setWindowTitle("Tolvane Football");
  BuildMenus();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(BuildButtons());

  auto* panels = new QHBoxLayout;
  panels->addWidget(BuildPanel("Standings", "Label1", picture1_, "Picture1"), 1);
  panels->addWidget(BuildPanel("Leaders", "Label6", picture2_, "Picture2"), 1);
  layout->addLayout(panels, 1);

  currentLabel_ = PlainLabel(QString(), central);
  currentLabel_->setObjectName("CurrentLabel");
  currentLabel_->setAlignment(Qt::AlignCenter);
  currentLabel_->setStyleSheet(QString("color: %1;").arg(kMenuGreen.name()));
  layout->addWidget(currentLabel_);

  messageLabel_ = PlainLabel(QString(), central);
  messageLabel_->setObjectName("MessageLabel");
  messageLabel_->setAlignment(Qt::AlignCenter);
  QFont messageFont("Arial", 12);
  messageFont.setBold(true);
  messageFont.setItalic(true);
  messageLabel_->setFont(messageFont);
  messageLabel_->setStyleSheet("color: red;");
  layout->addWidget(messageLabel_);
  setCentralWidget(central);

  // Esc runs the Exit button, as long as that button is enabled.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (Button("ExitLabel")->isEnabled()) ExitLabel_Click();
  });

  // The window that had the focus last before this one is told apart on activation.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &MAINMENU::NoteFocusWindow);

  resize(1000, 640);
  state_.messages = &messages_;
}

MAINMENU::~MAINMENU() {
  if (state_.messages == &messages_) state_.messages = &state_.silentMessages;
}

void MAINMENU::BuildMenus() {
  std::vector<std::pair<QString, QMenu*>> submenus;
  for (const MenuTitle& title : kMenuBar) {
    QMenu* menu = menuBar()->addMenu(title.caption);
    menu->setObjectName(title.control);
    for (const char* gameMenu : kGameMenus)
      if (QString(gameMenu) == title.control) gameMenus_.push_back(menu);
  }
  for (const MenuCommand& c : MenuCommands()) {
    QMenu* menu = Menu(c.menu);
    if (c.submenu != nullptr) {
      const QString key = QString(c.menu) + "/" + c.submenu;
      auto found = std::find_if(submenus.begin(), submenus.end(), [&](const auto& s) { return s.first == key; });
      if (found == submenus.end()) {
        submenus.emplace_back(key, menu->addMenu(c.submenu));
        found = submenus.end() - 1;
      }
      menu = found->second;
    }
    QAction* action = menu->addAction(c.caption);
    action->setObjectName(c.control);
    if (c.handler == nullptr) {
      action->setEnabled(false);
    } else {
      const auto handler = c.handler;
      connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
  }
}

QWidget* MAINMENU::BuildButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  QFont font("Arial");
  font.setPointSizeF(9.75);
  font.setBold(true);
  for (const ButtonCommand& b : ButtonCommands()) {
    auto* button = new QPushButton(b.caption, row);
    button->setObjectName(b.control);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString("QPushButton { background-color: %1; color: white; padding: 4px 10px; }"
                                  "QPushButton:disabled { background-color: #7fa97f; color: #e0e0e0; }")
                              .arg(kMenuGreen.name()));
    if (b.runs == nullptr) {
      connect(button, &QPushButton::clicked, this, &MAINMENU::ExitLabel_Click);
    } else {
      const QString runs = b.runs;
      connect(button, &QPushButton::clicked, this, [this, runs] {
        if (QAction* command = Command(runs); command != nullptr && command->isEnabled()) command->trigger();
      });
    }
    button->setEnabled(b.runs == nullptr || ButtonAvailable(b.control));
    layout->addWidget(button);
  }
  layout->addStretch();
  return row;
}

QWidget* MAINMENU::BuildPanel(const QString& title, const QString& headerName, QTableWidget*& table,
                              const QString& name) {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* header = PlainLabel(title, box);
  header->setObjectName(headerName);
  header->setAlignment(Qt::AlignCenter);
  QFont headerFont = header->font();
  headerFont.setBold(true);
  header->setFont(headerFont);
  layout->addWidget(header);

  table = new QTableWidget(box);
  table->setObjectName(name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->setShowGrid(false);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setWordWrap(false);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Base, kPanelBackground);
  palette.setColor(QPalette::Text, Qt::black);
  table->setPalette(palette);
  // A click on a panel only repaints it.
  connect(table, &QTableWidget::cellClicked, this, &MAINMENU::PaintNews, Qt::QueuedConnection);
  layout->addWidget(table, 1);
  return box;
}

bool MAINMENU::ButtonAvailable(const QString& control) const {
  for (const ButtonCommand& b : ButtonCommands()) {
    if (control != b.control) continue;
    if (b.runs == nullptr) return true;
    for (const MenuCommand& c : MenuCommands())
      if (QString(c.control) == b.runs) return c.handler != nullptr;
  }
  return false;
}

QAction* MAINMENU::Command(const QString& control) const { return findChild<QAction*>(control); }
QPushButton* MAINMENU::Button(const QString& control) const { return findChild<QPushButton*>(control); }
QMenu* MAINMENU::Menu(const QString& control) const { return findChild<QMenu*>(control); }

void MAINMENU::SetCommandsEnabled(bool enabled) {
  for (QMenu* menu : gameMenus_) menu->menuAction()->setEnabled(enabled);
  for (const ButtonCommand& b : ButtonCommands()) Button(b.control)->setEnabled(enabled && ButtonAvailable(b.control));
}

// ---- start-up, activation, exit ------------------------------------------------------

bool MAINMENU::RunStartup() { return Form_Initialize() && Form_Load(); }

bool MAINMENU::Form_Initialize() { return InitializeMainMenu(state_) == StartupOutcome::Ready; }

bool MAINMENU::Form_Load() {
  messageLabel_->clear();
  return LoadMainMenu(state_) == StartupOutcome::Ready;
}

void MAINMENU::Form_Activate() {
  GameSwitches& sw = state_.switches;
  if (sw.NoDisplayMode) return;  // an unattended game is running
  if (activating_) return;
  activating_ = true;
  activatedOnce_ = true;
  if (!sw.InternetHost && !sw.InternetClient) Command("InternetChat")->setEnabled(false);
  SetCommandsEnabled(!sw.GameInProgress);
  if (sw.GameOver) {
    sw.GameInProgress = false;
    SetCommandsEnabled(true);
  }
  sw.ProjectionToolsOn = false;  // the season projection button is never shown
  SetNews();
  sw.AutoplayContinue = false;
  if (!sw.GameInProgress) ReloadOutsideGame(state_);
  currentLabel_->setText(QString::fromStdString(CurrentLeagueText(state_)));
  state_.rng.SeedFromClock();
  activating_ = false;
}

void MAINMENU::NoteFocusWindow(QWindow* focus) {
  if (focus == nullptr || focus == windowHandle()) return;
  returnFromWindow_ = true;
  returnFromMessageBox_ = false;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == focus) returnFromMessageBox_ = qobject_cast<QMessageBox*>(top) != nullptr;
}

bool MAINMENU::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowActivate: {
      // Only a window of this program closing or giving way returns to the main menu; a
      // message box or another program doing so does not.
      const bool back = !activatedOnce_ || (returnFromWindow_ && !returnFromMessageBox_);
      returnFromWindow_ = returnFromMessageBox_ = false;
      if (back) Form_Activate();
      break;
    }
    case QEvent::Show:
      // Should the platform never make the window active, the first activation still runs.
      if (!activatedOnce_)
        QTimer::singleShot(0, this, [this] {
          if (!activatedOnce_) Form_Activate();
        });
      break;
    default: break;
  }
  return QMainWindow::event(e);
}

void MAINMENU::closeEvent(QCloseEvent* e) {
  // Nothing is saved and nothing is asked, also during a game: its autosave stays on disk.
  e->accept();
  Q_EMIT ProgramEnds();
}

void MAINMENU::ExitLabel_Click() { close(); }

// ---- news panels ---------------------------------------------------------------------

void MAINMENU::SetNews() {
  GameSwitches& sw = state_.switches;
  PaintNews();
  if (sw.GameInProgress) return;
  if (!sw.RefreshNews) {
    PaintNews();
    return;
  }
  newsStandingsLines_.clear();
  newsRankingLines_.clear();
  BuildMainMenuStandings();
  BuildLeaders();
  PaintNews();
  sw.RefreshNews = false;
}

void MAINMENU::BuildMainMenuStandings() { newsStandingsLines_ = StandingsNewsLines(state_); }

void MAINMENU::BuildLeaders() { newsRankingLines_ = RankingNewsLines(state_); }

namespace {

void FillPanel(QTableWidget* table, const std::vector<std::vector<std::string>>& columns, const QFont& font) {
  table->clear();
  table->setFont(font);
  std::size_t rows = 0;
  for (const auto& column : columns) rows = std::max(rows, column.size());
  table->setColumnCount(static_cast<int>(columns.size()));
  table->setRowCount(static_cast<int>(rows));
  const int lineHeight = QFontMetrics(font).lineSpacing() + 1;
  table->verticalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setDefaultSectionSize(lineHeight);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const auto& column = columns[static_cast<std::size_t>(c)];
    for (int r = 0; r < static_cast<int>(column.size()); ++r)
      table->setItem(r, c, new QTableWidgetItem(FromFileText(column[static_cast<std::size_t>(r)])));
  }
  table->resizeColumnsToContents();
}

}  // namespace

void MAINMENU::PaintNews() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(state_.setup.Settings.NewsFontSize + 1);
  const StandingsColumns standings = StandingsPanelColumns(newsStandingsLines_);
  std::vector<std::vector<std::string>> columns = {standings.first};
  if (!standings.second.empty()) columns.push_back(standings.second);
  FillPanel(picture1_, columns, font);
  FillPanel(picture2_, {RankingPanelLines(newsRankingLines_)}, font);
}

}  // namespace tolvane::ui

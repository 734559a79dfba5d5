/*
 * Runs the program's main window: menus and buttons that open the other windows, two news panels,
 * and the steps of start-up and return. One command table drives the menus, the buttons and what
 * is enabled; a choice passes CommandReady and RunCommand, then goes to a method of its own or to
 * OpenCommandForm. RunStartup prepares the state and loads the data. Form_Activate runs when
 * control comes back from another of the program's windows, sets the lock on the commands and
 * refreshes the news. A game window reports its end to GameEnded. These steps share ProgramState,
 * above all its switches.
 */
#include "ui/season/main_menu_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/data/rules.hpp"
#include "core/league/league_folders.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/season/main_menu.hpp"
#include "core/season/main_menu_commands.hpp"
#include "core/season/news_panels.hpp"
#include "core/season/resume.hpp"
#include "core/season/sample_league.hpp"
#include "platform/network/network_module.hpp"
#include "ui/career/draft_board_window.hpp"
#include "ui/career/draft_order_window.hpp"
#include "ui/career/general_managers_window.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/waits.hpp"
#include "ui/reports/league_reports.hpp"
#include "ui/reports/team_reports_window.hpp"
#include "ui/season/season_data_tools.hpp"

namespace tolvane::ui {

namespace {

// The five menus a game in progress disables; "&Internet" stays usable during a game.
constexpr const char* kGameMenus[] = {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS", "UTILITIES"};

// The control name becomes the menu's object name, by which Menu finds it and to which a command's
// menu field refers.
struct MenuTitle {
  const char* control;
  const char* caption;
};
// The menus appear in this order. A command can name only a menu listed here, because BuildMenus
// uses what Menu returns without testing it.
constexpr MenuTitle kMenuBar[] = {
    {"PLAYGAME", "&Play"},           {"ORGANIZE", "&Organize"}, {"SETUPMENU", "&Setup"},
    {"REPORTS", "&Reports"},         {"InternetTools", "&Internet"}, {"UTILITIES", "&Utilities"},
};

// The commands that write to the current league (or play games, which do): off while the
// league is open for viewing only. Choosing, installing or making another league stays on.
constexpr const char* kLeagueWritingCommands[] = {
    "EXHIBITION",     "SCENARIOGAME",     "PLAYOFFMENU",      "League",          "AUTOPLAYGAME",   "RESUME",
    "LEAGUETOOLS",    "SCHEDULELEAGUE",   "RULES",            "DraftPlayers",    "ModifyDraftOrder",
    "ModifyGeneralManagersMenu",          "EDITRECORDS",      "CAREERTOOLS",     "MODELLEAGUE",    "LEAGUENOTEBOOK",
    "HostGameSession", "JoinGameSession", "LeagueAddressBook", "IMPORTGAMES",    "IMPORTCOACHES",
    "CREATEWEBSITEMENU",
};

// The comparison is exact, case included: "League" is in the list and "LEAGUE" would not match. A
// new command that changes league files must be added to the list, or it stays usable while the
// league is open for viewing only.
bool WritesLeague(const QString& control) {
  for (const char* c : kLeagueWritingCommands)
    if (control == c) return true;
  return false;
}

const QColor kPanelBackground(255, 222, 173);  // light orange
const QColor kMenuGreen(0, 128, 0);

// These short names keep the rows of the command table narrow: the first two give the modality a
// window opens with, the other two its lifetime.
constexpr Modality M = Modality::Modal;
constexpr Modality ML = Modality::Modeless;
constexpr Lifetime K = Lifetime::Kept;
constexpr Lifetime R = Lifetime::Released;

}  // namespace

using W = MainMenuWindow;

// A row holds the menu, the submenu or null, the control name, the caption, the window, its
// modality and lifetime, a method or null, a window to open first or null, and the ready mark.
// Without a method RunCommand calls OpenCommandForm. The vector is static and does not change
// after it is made, so the menu actions and running_ may keep pointers into it.
const std::vector<W::MenuCommand>& W::MenuCommands() {
  // A command that is not `ready` needs a step of its own that is not part of the program
  // yet (the report it builds); it stays disabled until then.
  static const std::vector<MenuCommand> commands = {
      {"PLAYGAME", nullptr, "EXHIBITION", "&Exhibition Game", "GAMETEAMS", M, K, &W::Exhibition, nullptr, true},
      {"PLAYGAME", nullptr, "SCENARIOGAME", "&Scenario Game", "GAMETEAMS", M, K, &W::ScenarioGame, nullptr, true},
      {"PLAYGAME", nullptr, "PLAYOFFMENU", "&Playoffs", "FBPLAYOFFS", M, K, &W::Playoffs, nullptr, true},
      {"PLAYGAME", nullptr, "League", "&Unscheduled League Game", "GAMETEAMS", M, K, &W::UnscheduledLeague, nullptr,
       true},
      {"PLAYGAME", nullptr, "AUTOPLAYGAME", "Scheduled &League Game(s)", "AUTOPLAYSKED", M, K, &W::ScheduledLeague,
       nullptr, true},
      {"PLAYGAME", nullptr, "RESUME", "&Resume Game", "GAMEFORM", ML, K, &W::Resume, "RESUMECHOICES", true},

      {"ORGANIZE", nullptr, "TEAMS", "&Teams ", "TEAMMENU", M, K, nullptr, nullptr, true},
      {"ORGANIZE", nullptr, "LEAGUETOOLS", "&League Tools", "FBLEAGUETOOLS", M, K, nullptr, nullptr, true},
      {"ORGANIZE", nullptr, "SCHEDULELEAGUE", "&Schedule", "SCHEDULEMENU", M, K, &W::Schedule, nullptr, true},
      {"ORGANIZE", nullptr, "RULES", "&Rules", "RULESMENU", M, K, &W::Rules, nullptr, true},
      {"ORGANIZE", "&Draft", "DraftPlayers", "Draft Players", "FBdraft", M, K, &W::DraftPlayers, nullptr, true},
      {"ORGANIZE", "&Draft", "ModifyDraftOrder", "Modify Draft Order", "FBDRAFTORDER", M, K, &W::ModifyDraftOrder,
       nullptr, true},
      {"ORGANIZE", "&Draft", "ModifyGeneralManagersMenu", "Modify General Managers", "FBDRAFTGENERALMANAGERS", M, K,
       &W::ModifyGeneralManagers, nullptr, true},
      {"ORGANIZE", nullptr, "ENCYCLOPEDIA", "&Encyclopedia", "FBENCYCLOPEDIA", M, K, &W::Encyclopedia, nullptr, true},
      {"ORGANIZE", nullptr, "PLAYERSEARCH", "Pla&yer Search", "searchform", M, K, nullptr, nullptr, true},
      {"ORGANIZE", nullptr, "EDITRECORDS", "Edit Records", "FBEDITRECORDS", M, K, nullptr, nullptr, true},
      {"ORGANIZE", nullptr, "CAREERTOOLS", "&Career Tools", "FBCAREERTOOLS", M, K, nullptr, nullptr, true},
      {"ORGANIZE", nullptr, "MODELLEAGUE", "&Model League", "FBMODEL", M, K, nullptr, nullptr, true},
      {"ORGANIZE", nullptr, "LEAGUENOTEBOOK", "League Notebook", "FBLEAGUENOTEBOOK", M, K, nullptr, nullptr, true},

      {"SETUPMENU", nullptr, "GAMEPREFERENCES", "&Game Preferences", "GAMESETUP", M, K, nullptr, nullptr, true},
      {"SETUPMENU", nullptr, "INSTALLSEASON", "&Install Season", "INSTALLSEASONForm", M, K, nullptr, nullptr, true},
      {"SETUPMENU", nullptr, "ACTIVESEASON", "&Active Season", "SETUPFORM", M, K, nullptr, nullptr, true},
      {"SETUPMENU", nullptr, "PLAYBYPLAY", "Play-&By-Play", "DESCRIP", M, K, nullptr, nullptr, true},
      {"SETUPMENU", nullptr, "PARKS", "Stadiums", "PARKFORM", M, R, nullptr, nullptr, true},

      {"REPORTS", "&League", "STANDINGS", "&Standings", "STATREPORT", M, K, &W::Standings, nullptr, true},
      {"REPORTS", "&League", "POWERRANKINGS", "&Power Rankings", "STATREPORT", M, K, &W::PowerRankings, nullptr,
       true},
      {"REPORTS", "&League", "INJURIES", "&Injuries", "STATREPORT", M, K, &W::Injuries, nullptr, true},
      {"REPORTS", "&League", "SALARYCAP", "Salary &Cap", "STATREPORT", M, K, &W::SalaryCap, nullptr, true},
      {"REPORTS", "&League", "DIRECTORY", "&Directory", "STATREPORT", M, K, &W::Directory, nullptr, true},
      {"REPORTS", "&League", "RECORDS", "&Records", "STATREPORT", M, K, &W::Records, nullptr, true},
      {"REPORTS", "&League", "BIGGAMES", "&Big Games", "BIGGAMEFORM", ML, K, nullptr, nullptr, true},
      {"REPORTS", "&League", "TEAMCOMPARE", "&Team Compare", "TEAMCOMPAREFORM", M, R, nullptr, "FBREPORTVALID", true},
      {"REPORTS", "&League", "AWARDS", "&Awards", "STATREPORT", M, K, &W::Awards, "FBREPORTVALID", true},
      {"REPORTS", nullptr, "TEAMSTATS", "&Team", "TEAMREPORTS", M, K, &W::TeamReports, nullptr, true},
      {"REPORTS", nullptr, "LEAGUELEADERS", "L&eaders", "LEADERFORM", M, R, nullptr, nullptr, true},
      {"REPORTS", nullptr, "WEEKREPORTS", "&Week Reports", "FBWEEKREPORTS", M, K, &W::WeekReports, nullptr, true},
      {"REPORTS", nullptr, "PLAYERGAMELOGS", "Player &Game Logs", "FBGAMELOG", M, K, nullptr, nullptr, true},
      {"REPORTS", "&Team Rating Analysis", "OFFENSIVEANAL", "&Offense", "OFFENSIVEANALYSIS", ML, K, nullptr,
       "FBREPORTVALID", true},
      {"REPORTS", "&Team Rating Analysis", "DEFENSIVEANAL", "&Defense", "DEFENSIVEANALYSIS", ML, K, nullptr,
       "FBREPORTVALID", true},
      {"REPORTS", nullptr, "VIEWDATABASE", "&Database", "FBDATABASE", M, K, &W::ViewDatabase, nullptr, true},
      {"REPORTS", nullptr, "GAMEBOARDANAL", "Play Analysis", "FBGAMEBOARD", M, K, nullptr, nullptr, true},
      {"REPORTS", nullptr, "GAMEFILMS", "Game &Films", "FBGAMEFILMS", M, K, nullptr, nullptr, true},

      {"InternetTools", nullptr, "InternetSetup", "&Internet Setup", "FBInternetSettings", ML, K, nullptr, nullptr,
       true},
      {"InternetTools", nullptr, "HostGameSession", "&Host Game Session", "FbInternetHost", ML, K, nullptr, nullptr,
       true},
      {"InternetTools", nullptr, "JoinGameSession", "&Join Game Session", "FbInternetClient", ML, K, nullptr, nullptr,
       true},
      {"InternetTools", nullptr, "InternetDisconnect", "Disconnect From Internet Opponent", nullptr, M, K,
       &W::InternetDisconnect, nullptr, true},
      {"InternetTools", nullptr, "InternetChat", "&Chat", "FbInternetChat", ML, K, nullptr, nullptr, true},
      {"InternetTools", nullptr, "InternetGameReports", "&Live Game Reports", "FBInternetLiveUpdates", ML, K,
       &W::LiveGameReports, nullptr, true},
      {"InternetTools", nullptr, "FindIpAddress2006", "&Find IP Address", nullptr, M, K, &W::FindIpAddress, nullptr,
       true},
      {"InternetTools", nullptr, "LeagueAddressBook", "League &Address Book", "FBADDRESSBOOK", ML, K, nullptr, nullptr,
       true},
      {"InternetTools", nullptr, "CREATEWEBSITEMENU", "Create Website", "FBCREATEWEBSITE", M, K, nullptr, nullptr, true},

      {"UTILITIES", nullptr, "BACKUPLEAGUE", "&Backup League", "BACKUPLEAGUEFORM", ML, K, nullptr, nullptr, true},
      {"UTILITIES", nullptr, "EXPORTGAMES", "&Export Games", "EXPORTGAMESFORM", M, K, &W::ExportGames, nullptr, true},
      {"UTILITIES", nullptr, "IMPORTGAMES", "&Import Games", "IMPORTGAMESFORM", M, K, nullptr, nullptr, true},
      {"UTILITIES", nullptr, "EXPORTCOACHES", "E&xport Coaches", "EXPORTCOACHESFORM", M, K, nullptr, nullptr, true},
      {"UTILITIES", nullptr, "IMPORTCOACHES", "I&mport Coaches", "IMPORTCOACHESFORM", M, R, nullptr, nullptr, true},
      {"UTILITIES", nullptr, "CREATEBLANKLEAGUE", "Create B&lank League", "BLANKLEAGUE", M, K, nullptr, nullptr, true},
      {"UTILITIES", nullptr, "COPYDATABASEMENU", "Copy Data Base", "FBCOPYDATABASE", M, K, nullptr, nullptr, true},
      {"UTILITIES", nullptr, "ZIPLEAGUEFILES", "&Zip League Files", "FBZIPLEAGUEFILES", M, K, &W::ZipLeagueFiles,
       nullptr, true},
  };
  return commands;
}

// A button only names a menu command, so it runs and is enabled under the rules of that command. A
// null name marks the Exit button, which closes the window instead.
const std::vector<W::ButtonCommand>& W::ButtonCommands() {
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

namespace {

// Returns a pointer into the static table, which stays valid, or null for a name that no command
// has.
const W::MenuCommand* FindCommand(const QString& control) {
  for (const W::MenuCommand& c : W::MenuCommands())
    if (control == c.control) return &c;
  return nullptr;
}

}  // namespace

// Makes a window host of its own when the caller passes none, so windows_ is not null afterwards.
// The order of the steps matters: menus, buttons and panel headers must exist before
// RefreshCommands at the end, which looks them up by name or pointer and does not test them.
MainMenuWindow::MainMenuWindow(ProgramState& state, WindowHost* windows, QWidget* parent)
    : QMainWindow(parent), state_(state), windows_(windows != nullptr ? windows : new WindowHost(this)),
      messages_(this) {
  setObjectName("MAINMENU");
  setWindowTitle("Tolvane Football");
  setAccessibleName("Tolvane Football main menu");
  BuildMenus();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(6);
  layout->addWidget(BuildButtons());

  // The panels between two columns of pictures.
  auto* middle = new QHBoxLayout;
  middle->setSpacing(10);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->addStretch(1);
  left->addWidget(BuildPicture("Image1", "menu-football", "Football"), 0, Qt::AlignHCenter);
  left->addStretch(1);
  left->addWidget(BuildPicture("Image5", "menu-helmet", "Helmet"), 0, Qt::AlignHCenter);
  left->addStretch(1);
  right->addStretch(1);
  right->addWidget(BuildPicture("Image3", "menu-goalpost", "Goal post"), 0, Qt::AlignHCenter);
  right->addStretch(1);
  right->addWidget(BuildPicture("OldPlayerImage", "menu-oldplayer", "Player of the early days"), 0, Qt::AlignHCenter);
  right->addStretch(1);
  middle->addLayout(left);
  middle->addWidget(BuildPanel("Standings", "Label1", picture1_, "Picture1"), 1);
  middle->addWidget(BuildPanel("Leaders", "Label6", picture2_, "Picture2"), 1);
  middle->addLayout(right);
  layout->addLayout(middle, 1);

  currentLabel_ = PlainLabel(QString(), central);
  currentLabel_->setObjectName("CurrentLabel");
  currentLabel_->setAccessibleName("Current league");
  currentLabel_->setAlignment(Qt::AlignCenter);
  currentLabel_->setFont(ArialFont(9.75, true));
  currentLabel_->setStyleSheet(QString("color: %1;").arg(kMenuGreen.name()));
  layout->addWidget(currentLabel_);

  messageLabel_ = PlainLabel(QString(), central);
  messageLabel_->setObjectName("MessageLabel");
  messageLabel_->setAccessibleName("Network role");
  messageLabel_->setAlignment(Qt::AlignCenter);
  messageLabel_->setFont(ArialFont(12, true, true));
  messageLabel_->setStyleSheet("color: red;");
  layout->addWidget(messageLabel_);

  // A picture source for the game display: the logo of a team without one.
  dummyImage_ = new QLabel(central);
  dummyImage_->setObjectName("DummyImage");
  dummyImage_->setAccessibleName("Placeholder logo");
  // Its picture is read when the game display first asks for it.
  dummyImage_->hide();
  BuildHiddenButtons(central);
  setCentralWidget(central);

  // Esc runs the Exit button, as long as that button is enabled.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (Button("ExitLabel")->isEnabled()) ExitLabel_Click();
  });

  // A game window tells when its game ended (its close box, its game-over window, a
  // failure), whether or not this window is activated afterwards.
  if (windows_ != nullptr)
    connect(windows_, &WindowHost::WindowOpening, this, [this](const QString& form, QWidget* window, Modality) {
      // The signal and slot are given by name, so the class of the game window need not be known
      // here. A kept window can open more than once; the unique connection prevents a second one,
      // which would run GameEnded twice for one game.
      if (form == "GAMEFORM" && window != nullptr)
        connect(window, SIGNAL(gameEnded()), this, SLOT(GameEnded()), Qt::UniqueConnection);
    });

  // The window that had the focus last before this one is told apart on activation.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainMenuWindow::NoteFocusWindow);

  // The panels were designed 5550 by 4830 twips each on a maximised window.
  setMinimumSize(TwipsSize(12000, 7200));
  // Within the screen from the start: without a window manager the program's maximise is
  // never carried out, and the window keeps the size it is given here.
  QSize size = TwipsSize(17000, 9600);
  // Without a screen the pointer is null and the design size stands.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
  // From here on messages sent through the state appear in this window's message boxes. The
  // destructor must undo this, because messages_ is a member.
  state_.messages = &messages_;
  RefreshCommands();
}

MainMenuWindow::~MainMenuWindow() {
  // Messages go back to the silent receiver before messages_ is destroyed. The test leaves a
  // receiver alone that has been installed by someone else in the meantime.
  if (state_.messages == &messages_) state_.messages = &state_.silentMessages;
}

void MainMenuWindow::BuildMenus() {
  // Submenus are known by menu and caption together. "REPORTS/&League" is made for the first
  // command that asks for it and found again for the eight that follow, while the same caption
  // under another menu would get a submenu of its own.
  std::vector<std::pair<QString, QMenu*>> submenus;
  for (const MenuTitle& title : kMenuBar) {
    QMenu* menu = menuBar()->addMenu(title.caption);
    menu->setObjectName(title.control);
    menu->setAccessibleName(QString(title.caption).remove('&'));
    for (const char* gameMenu : kGameMenus)
      if (QString(gameMenu) == title.control) gameMenus_.push_back(menu);
  }
  for (const MenuCommand& c : MenuCommands()) {
    // Works because the loop above has already made and named the menus.
    QMenu* menu = Menu(c.menu);
    if (c.submenu != nullptr) {
      const QString key = QString(c.menu) + "/" + c.submenu;
      auto found = std::find_if(submenus.begin(), submenus.end(), [&](const auto& s) { return s.first == key; });
      if (found == submenus.end()) {
        // The submenu takes its place where its first command stands in the table, so the order of
        // the rows is the order on screen.
        submenus.emplace_back(key, menu->addMenu(c.submenu));
        // Adding an element may move the others in memory, so the iterator is taken again from the
        // end.
        found = submenus.end() - 1;
      }
      menu = found->second;
    }
    QAction* action = menu->addAction(c.caption);
    // Command finds the action by this name, so a control name may occur only once in the table.
    action->setObjectName(c.control);
    // The lambda keeps a pointer to the table row, because the reference c lasts for only one turn
    // of the loop.
    const MenuCommand* command = &c;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(*command); });
  }
}

QWidget* MainMenuWindow::BuildButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  // One style for the row's buttons, read once rather than once a button.
  row->setStyleSheet(QString("QPushButton { background-color: %1; color: white; padding: 4px 12px;"
                             " border: 1px solid #004d00; border-radius: 3px; }"
                             "QPushButton:hover { background-color: #1a9a1a; }"
                             "QPushButton:disabled { background-color: #8fb98f; color: #eef3ee; }")
                         .arg(kMenuGreen.name()));
  for (const ButtonCommand& b : ButtonCommands()) {
    auto* button = new QPushButton(b.caption, row);
    button->setObjectName(b.control);
    button->setAccessibleName(b.caption);
    button->setFont(ArialFont(9.75, true));
    // The buttons take no keyboard focus, so Space and Enter do not press one that was clicked
    // before.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(TwipsToPixels(420));
    if (b.runs == nullptr) {
      connect(button, &QPushButton::clicked, this, &MainMenuWindow::ExitLabel_Click);
    } else {
      // The lambda copies the name and looks the command up at the click, so it depends on neither
      // the loop variable nor the button's state at the time it was made.
      const QString runs = b.runs;
      connect(button, &QPushButton::clicked, this, [this, runs] {
        if (const MenuCommand* c = FindCommand(runs); c != nullptr && CommandReady(runs)) RunCommand(*c);
      });
    }
    layout->addWidget(button);
  }
  layout->addStretch(1);
  // The league's emblem; other windows take it as their logo picture.
  layout->addWidget(BuildPicture("Image2", "menu-logo", "League emblem"));
  return row;
}

// Makes a label that is exactly as large as its scaled picture, and adds it to decorations_,
// through which Form_Load hides and Form_Activate shows the pictures together.
QLabel* MainMenuWindow::BuildPicture(const QString& name, const QString& art, const QString& accessibleName) {
  auto* picture = new QLabel(this);
  picture->setObjectName(name);
  picture->setAccessibleName(accessibleName);
  QPixmap pixmap = ArtPicture(art);
  // The emblem sits in the row of buttons; the others beside the panels.
  pixmap = name == "Image2" ? pixmap.scaledToHeight(TwipsToPixels(900), Qt::SmoothTransformation)
                            : pixmap.scaled(TwipsSize(1500, 1800), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  picture->setPixmap(pixmap);
  // The fixed size keeps the layouts from stretching the label. An empty picture would give a
  // label of 0 by 0.
  picture->setFixedSize(pixmap.size());
  // Hidden while the window loads; every activation shows them.
  picture->setVisible(false);
  decorations_.push_back(picture);
  return picture;
}

// Builds a header above a table and returns the table through the reference, which is how
// picture1_ and picture2_ get their values. The header goes to label1_ for the name "Label1" and
// to label6_ for any other, so a third panel would need a pointer of its own.
QWidget* MainMenuWindow::BuildPanel(const QString& title, const QString& headerName, QTableWidget*& table,
                                    const QString& name) {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* header = new ClickableLabel(title, box);
  header->setObjectName(headerName);
  header->setAccessibleName(title + " preferences");
  header->setAlignment(Qt::AlignCenter);
  header->setFont(ArialFont(12, true));
  // Both states have the same colour, so a header does not turn grey when RefreshCommands disables
  // it for want of the GAMESETUP window.
  header->setStyleSheet(QString("QLabel { color: %1; } QLabel:disabled { color: %1; }").arg(kMenuGreen.name()));
  connect(header, &ClickableLabel::clicked, this, &MainMenuWindow::NewsHeader_Click);
  (headerName == "Label1" ? label1_ : label6_) = header;
  layout->addWidget(header);

  table = new QTableWidget(box);
  table->setObjectName(name);
  table->setAccessibleName(title);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  // With no focus and no selection the table is a plain display, and the keyboard stays with the
  // main window.
  table->setFocusPolicy(Qt::NoFocus);
  table->setShowGrid(false);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setWordWrap(false);
  table->setMinimumHeight(TwipsToPixels(4830));
  QPalette palette = table->palette();
  palette.setColor(QPalette::Base, kPanelBackground);
  palette.setColor(QPalette::Text, Qt::black);
  table->setPalette(palette);
  // A click on a panel only repaints it.
  connect(table, &QTableWidget::cellClicked, this, &MainMenuWindow::PaintNews, Qt::QueuedConnection);
  layout->addWidget(table, 1);
  return box;
}

void MainMenuWindow::BuildHiddenButtons(QWidget* parent) {
  // The season-data tools run from buttons that are never seen. The statistics check is
  // kept off screen but reachable through its access key Alt+L; the others stay hidden.
  struct Hidden {
    const char* control;
    const char* caption;
  };
  constexpr Hidden hidden[] = {
      {"Command1", "&League Stat Check Disabled After Testing..WILL BE DISPLAYED OFF SCREEN"},
      {"Command2", "STARTER LIST BY TEAM"},
      {"CONVERSIONCommand", "Stats Conversion"},
      {"ProjectionCommand", "Projection Year Advancement"},
  };
  for (const Hidden& h : hidden) {
    auto* button = new QPushButton(h.caption, parent);
    button->setObjectName(h.control);
    button->setAccessibleName(QString(h.caption).remove('&'));
    button->setFocusPolicy(Qt::NoFocus);
    // Qt does not run the access key of a hidden button, so Command1 is moved out of view instead.
    // At x -999 with a width of 1 it lies wholly outside its parent.
    button->setGeometry(-999, 0, 1, 1);
    if (QString(h.control) == "Command1")
      command1_ = button;
    else
      button->hide();
    if (QString(h.control) == "ProjectionCommand") projectionCommand_ = button;
  }
  // Needs the host by reference, which the constructor has made sure of, and must exist before the
  // connections below name it as the receiver.
  seasonTools_ = new SeasonDataTools(state_, *windows_, this);
  connect(command1_, &QPushButton::clicked, seasonTools_, &SeasonDataTools::StatisticsCheck);
  connect(Button("Command2"), &QPushButton::clicked, seasonTools_, &SeasonDataTools::StarterList);
  connect(Button("CONVERSIONCommand"), &QPushButton::clicked, seasonTools_, &SeasonDataTools::Conversion);
  connect(projectionCommand_, &QPushButton::clicked, this, [this] {
    if (!seasonTools_->Projection()) projectionCommand_->hide();
  });
}

// This search and the two after it go by object name and type, and give null when no child
// matches. Renaming a control therefore breaks the code that asks for it, without an error from
// the compiler.
QAction* MainMenuWindow::Command(const QString& control) const { return findChild<QAction*>(control); }
QPushButton* MainMenuWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }
QMenu* MainMenuWindow::Menu(const QString& control) const { return findChild<QMenu*>(control); }

// The hidden label serves as the cache: the first call reads the picture into it and later calls
// return what it holds.
QPixmap MainMenuWindow::PlaceholderLogo() const {
  if (dummyImage_->pixmap().isNull()) dummyImage_->setPixmap(ArtPicture("logo-placeholder"));
  return dummyImage_->pixmap();
}

// Decides whether a command can run now. An unknown name, a row that is not ready, a writing
// command in a league open for viewing only, and a window the host does not have each give false.
// The menus, the buttons and RunCommand ask here, so a new condition of this kind belongs in this
// method.
bool MainMenuWindow::CommandReady(const QString& control) const {
  const MenuCommand* c = FindCommand(control);
  if (c == nullptr || !c->ready) return false;
  if (ViewingOnly(state_) && WritesLeague(control)) return false;
  // A row may have no window, as FindIpAddress2006 has none; its own method then does the work.
  if (c->form != nullptr && !windows_->Has(c->form)) return false;
  return c->firstForm == nullptr || windows_->Has(c->firstForm);
}

// The Exit button names no command and so is ready in any league, though SetCommandsEnabled can
// still switch it off.
bool MainMenuWindow::ButtonReady(const ButtonCommand& b) const { return b.runs == nullptr || CommandReady(b.runs); }

// Sets each action from CommandReady and from the state of the link, then the panel headers, the
// game menus and the buttons. It has to run again when the league, its read-only state or the link
// changes, since the actions do not follow these by themselves.
void MainMenuWindow::RefreshCommands() {
  const GameSwitches& sw = state_.switches;
  // Kept so that Form_Activate can notice a change of the read-only state.
  viewingOnly_ = ViewingOnly(state_);
  for (const MenuCommand& c : MenuCommands()) {
    bool enabled = CommandReady(c.control);
    // Chat needs a network game; the network windows enable it when one starts. A machine
    // that is host or client of a link hosts or joins no other.
    if (QString(c.control) == "InternetChat") enabled = enabled && ConnectedToOpponent(sw);
    if (QString(c.control) == "HostGameSession" || QString(c.control) == "JoinGameSession")
      enabled = enabled && !ConnectedToOpponent(sw);
    Command(c.control)->setEnabled(enabled);
  }
  label1_->setEnabled(windows_->Has("GAMESETUP"));
  label6_->setEnabled(windows_->Has("GAMESETUP"));
  // The stored value is passed back in, so a lock already set for a game or a client stays in
  // force while the buttons take on their commands' new readiness.
  SetCommandsEnabled(commandsEnabled_);
}

// Locks or opens the game menus and the row of buttons, and remembers which. The actions inside
// the menus keep their own state, so opening the lock does not enable a command that is not ready.
// Exit is one of the buttons locked, and with it Esc.
void MainMenuWindow::SetCommandsEnabled(bool enabled) {
  commandsEnabled_ = enabled;
  for (QMenu* menu : gameMenus_) menu->menuAction()->setEnabled(enabled);
  for (const ButtonCommand& b : ButtonCommands()) Button(b.control)->setEnabled(enabled && ButtonReady(b));
}

// ---- running a command ---------------------------------------------------------------

void MainMenuWindow::RunCommand(const MenuCommand& c) {
  // The action may have been enabled under an earlier state of the league or the link, so the
  // command is tested again when it is chosen.
  if (!CommandReady(c.control)) return;
  // Should a command run while another still waits in a modal window, the outer one is kept here
  // and put back at the end, so that each finds its own row in running_.
  const MenuCommand* outer = running_;
  running_ = &c;
  try {
    if (c.run != nullptr)
      (this->*c.run)();
    else
      OpenCommandForm();
  } catch (const std::exception& e) {
    // A command that fails says why; the program goes on.
    messages_.Inform(QString::fromLocal8Bit(e.what()), QString(c.caption).remove('&'), MessageIcon::Exclamation);
  }
  // Reached after a caught exception too, since the handler goes on instead of leaving.
  running_ = outer;
}

// Takes the windows from running_, so it may be called only from within RunCommand. A first window
// is modal and has closed before the command's own window opens.
void MainMenuWindow::OpenCommandForm() {
  const MenuCommand& c = *running_;
  if (c.firstForm != nullptr) windows_->Open(c.firstForm, Modality::Modal);
  if (c.form != nullptr) windows_->Open(c.form, c.modality, c.lifetime);
}

// The state is prepared for the kind of game before the window opens. This is what tells
// exhibition, scenario and unscheduled league games apart, as all three open GAMETEAMS.
void MainMenuWindow::Launch(GameLauncher launcher) {
  PrepareGameLaunch(state_, launcher);
  OpenCommandForm();
}

void MainMenuWindow::Exhibition() { Launch(GameLauncher::Exhibition); }
void MainMenuWindow::UnscheduledLeague() { Launch(GameLauncher::UnscheduledLeague); }
void MainMenuWindow::ScenarioGame() { Launch(GameLauncher::Scenario); }
void MainMenuWindow::Playoffs() { Launch(GameLauncher::Playoffs); }
void MainMenuWindow::ScheduledLeague() { Launch(GameLauncher::ScheduledLeague); }

void MainMenuWindow::Resume() {
  // The choice window leaves its pick in this field. Clearing it first means that a name found
  // afterwards is a new pick and not the one from an earlier game.
  state_.box.GameFileName.clear();
  windows_->Open("RESUMECHOICES", Modality::Modal);
  if (state_.box.GameFileName.empty()) return;  // nothing picked
  // The halted game must be back in the state before GAMEFORM opens to show it; with any other
  // outcome no window opens.
  if (ResumeHaltedGame(state_, state_.box.GameFileName) != ResumeOutcome::Resumed) return;
  if (state_.switches.InternetHost && windows_->Has("FBINTERNETCALL"))
    windows_->Open("FBINTERNETCALL", Modality::Modal);
  windows_->Open("GAMEFORM", Modality::Modeless);
}

void MainMenuWindow::DraftPlayers() {
  // Load gives the window without opening it, so it can be prepared for this opener before it is
  // seen. The cast gives null for a missing window or one of another class, and the preparation is
  // then skipped. The draft order and the general managers below work the same way.
  if (auto* board = qobject_cast<DraftBoardWindow*>(windows_->Load("FBdraft"))) board->PrepareFromMainMenu();
  OpenCommandForm();
  // The pool is read again at the next opening.
  state_.agents = FreeAgentPool{};
}

void MainMenuWindow::ModifyDraftOrder() {
  if (auto* order = qobject_cast<DraftOrderWindow*>(windows_->Load("FBDRAFTORDER"))) order->PrepareFromMainMenu();
  OpenCommandForm();
}

void MainMenuWindow::ModifyGeneralManagers() {
  if (auto* managers = qobject_cast<GeneralManagersWindow*>(windows_->Load("FBDRAFTGENERALMANAGERS")))
    managers->PrepareFromMainMenu();
  OpenCommandForm();
}

void MainMenuWindow::Schedule() {
  // Loaded at each choice of the command and before the window opens, so the window starts from
  // the schedule just read. Rules does the same for the rules.
  LoadSchedule(state_);
  OpenCommandForm();
}

void MainMenuWindow::Rules() {
  LoadRules(state_);
  OpenCommandForm();
}

void MainMenuWindow::Encyclopedia() {
  // ViewDatabase fills the same database_, so entries left from an earlier view are dropped before
  // the encyclopedia opens.
  database_.Entries.clear();
  OpenCommandForm();
}

void MainMenuWindow::TeamReports() {
  // OpenForLeague comes before the window opens, so it appears already set for the league even if
  // it was last used for something else.
  if (auto* reports = qobject_cast<TeamReportsWindow*>(windows_->Load("TEAMREPORTS"))) reports->OpenForLeague();
  // The window is the main menu's again when the roster screen had it last.
  windows_->Open("TEAMREPORTS", Modality::Modal, Lifetime::Kept, this);
}

void MainMenuWindow::WeekReports() {
  // The autoplay window's timer takes a step only while this switch is set, so no scheduled game
  // starts behind the reports.
  state_.switches.AutoplayContinue = false;
  OpenCommandForm();
}

void MainMenuWindow::ViewDatabase() {
  {
    // Lives only in this block, so the wait pointer is gone before the modal window opens and does
    // not last as long as that window does.
    HourglassPointer hourglass;
    database_ = PreparePlayerDatabase(state_);
  }
  OpenCommandForm();
}

// These seven methods call the report functions directly and not OpenCommandForm. The windows
// named in their table rows are not opened from here, but CommandReady still requires the host to
// have them.
void MainMenuWindow::Standings() { ShowStandingsReport(*windows_, state_); }
void MainMenuWindow::Records() { ShowRecordsReport(*windows_, state_); }
void MainMenuWindow::PowerRankings() { ShowPowerRankings(*windows_, state_); }
void MainMenuWindow::SalaryCap() { ShowSalaryCapReport(*windows_, state_, this); }
void MainMenuWindow::Directory() { ShowDirectoryReport(*windows_, state_); }
void MainMenuWindow::Injuries() { ShowInjuryReport(*windows_, state_, this); }
void MainMenuWindow::Awards() { ShowAwardsReport(*windows_, state_, this); }

void MainMenuWindow::LiveGameReports() {
  // Live scores are received until the program ends; the saved preferences stay as they are.
  state_.setup.Settings.ReceiveLiveUpdates = 1;
  OpenCommandForm();
}

void MainMenuWindow::FindIpAddress() {
  // The machine's address on its network comes from the network module.
  std::string problem;
  // A null result means that the module could not be opened; the reason in problem then goes into
  // the message.
  NetworkModule* network = OpenNetworkModule(problem);
  if (network == nullptr) {
    messages_.Inform(QString::fromStdString("The address cannot be found: " + problem + "."), "Current IP Address",
                     MessageIcon::Exclamation);
    return;
  }
  messages_.Inform(QString::fromStdString(OwnAddressText(network->InterfaceAddress())), "Current IP Address");
}

void MainMenuWindow::InternetDisconnect() {
  GameSwitches& sw = state_.switches;
  // The menu item stays enabled without a link, so the case is answered here with a message.
  if (!ConnectedToOpponent(sw)) {
    messages_.Inform(kNotConnectedText, kNotConnectedText);
    return;
  }
  if (!messages_.Ask(kDisconnectQuestion, kDisconnectQuestion, MessageIcon::Critical)) return;
  // The link's owner closes the host's and the client's sockets and lets the switches go,
  // on the game's own thread while a game works there.
  if (!linkOwned_) DisconnectFromOpponent(sw, state_.flow);
  // Also during a game; the next activation applies the game-in-progress rule again.
  SetCommandsEnabled(true);
  // When linkOwned_ is set, nothing above has touched the link itself, and the owner learns of the
  // user's answer through this signal.
  Q_EMIT OpponentDisconnected();
  PaintNews();
}

// Shows the part this machine plays in a link, or clears the text for none, and sets the lock on
// the commands to match.
void MainMenuWindow::ShowInternetRole(InternetRole role) {
  messageLabel_->setText(role == InternetRole::Host     ? QStringLiteral("Internet Host")
                         : role == InternetRole::Client ? QStringLiteral("Internet Client")
                                                        : QString());
  // Draws at once instead of waiting for the event loop, so the text is right even if the caller
  // goes on working.
  messageLabel_->repaint();
  // Must come before the two lines below, because it ends by applying the old lock again. A client
  // is then locked, the end of a link follows the game in progress, and becoming host leaves the
  // lock as it was.
  RefreshCommands();
  if (role == InternetRole::Client) SetCommandsEnabled(false);
  if (role == InternetRole::None) SetCommandsEnabled(!state_.switches.GameInProgress);
}

void MainMenuWindow::ExportGames() {
  // Tested before the window opens, so a league with nothing to export gets a message in place of
  // an empty choice.
  if (!LeagueHasGamesToExport(state_.setup.LeagueFolder)) {
    messages_.Inform(kNoGamesText, kNoGamesTitle);
    return;
  }
  OpenCommandForm();
}

void MainMenuWindow::ZipLeagueFiles() {
  // The marker must be present in the program folder before the window opens. When it cannot be
  // made, the message names the folder and the command ends.
  if (!EnsureZipMarker(state_.setup.ProgramFolder)) {
    messages_.Inform("The file GAMEPSECS cannot be made in " + QString::fromStdString(state_.setup.ProgramFolder.string()),
                     "Zip League Files", MessageIcon::Exclamation);
    return;
  }
  OpenCommandForm();
}

void MainMenuWindow::NewsHeader_Click() {
  if (!windows_->Has("GAMESETUP")) return;
  // Makes the next Form_Activate outside a game build the news again, so that preferences changed
  // in the set-up window show in the panels.
  state_.switches.RefreshNews = true;
  windows_->Open("GAMESETUP", Modality::Modal);
}

// ---- start-up, activation, exit ------------------------------------------------------

bool MainMenuWindow::RunStartup() {
  // Form_Load runs only after Form_Initialize has succeeded. The problems are shown in either
  // case, since files that could not be used matter just as much after a failed start.
  const bool ready = Form_Initialize() && Form_Load();
  ShowStartupProblems();
  if (ready && ViewingOnly(state_))
    state_.messages->MessageBox(ViewOnlyNotice(state_), "Read-only league", MessageIcon::Information);
  return ready;
}

// Returns true only when the sample league has been made and opened. A league that already has
// teams, a refusal and a failure each give false.
bool MainMenuWindow::OfferSampleLeague() {
  // One city that is not blank is enough to count as a league. Trailing blanks are trimmed first,
  // so a field of spaces is taken as empty.
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!TrimRight(state_.league.TeamCities[n]).empty()) return false;
  const std::string question =
      "This program folder has no league yet. Make the sample league (32 teams with their players and "
      "schedule) and open it?";
  if (!state_.messages->AskYesNo(question, "Sample league", false)) return false;
  // Making the league works on the live state, so the folder is kept and put back on both paths.
  // After a failure the program stays in its old league; after success ChooseLeagueFolder makes
  // the change to the new folder itself.
  const std::filesystem::path before = state_.setup.LeagueFolder;
  SampleLeagueSummary made;
  try {
    // Destroyed as soon as the try block is left, so the ordinary pointer is back before the
    // handler's message appears.
    HourglassPointer hourglass;
    made = MakeSampleLeague(state_, state_, SampleLeagueOptions{});
  } catch (const std::exception& e) {
    state_.setup.LeagueFolder = before;
    state_.messages->MessageBox(std::string("The sample league could not be made: ") + e.what(), "Sample league",
                                MessageIcon::Exclamation);
    return false;
  }
  state_.setup.LeagueFolder = before;
  if (!ChooseLeagueFolder(state_, state_, made.Folder)) return false;
  // The panels still hold the news of the state before; the next activation builds them from the
  // new league.
  state_.switches.RefreshNews = true;
  RefreshCommands();
  return true;
}

// Puts the problems into one message, so the user confirms once however many files failed.
void MainMenuWindow::ShowStartupProblems() {
  const std::vector<StartupProblem>& problems = state_.startupProblems;
  if (problems.empty()) return;
  std::string text = "These files could not be used; the program goes on without them:";
  for (const StartupProblem& problem : problems) text += "\n\n" + problem.file + ":\n" + problem.reason;
  state_.messages->MessageBox(text, "Start-up problems", MessageIcon::Exclamation);
}

bool MainMenuWindow::Form_Initialize() { return InitializeMainMenu(state_, state_) == StartupOutcome::Ready; }

bool MainMenuWindow::Form_Load() {
  // The penalty window is made here, hidden, at its size.
  if (QWidget* referee = windows_->Load("REFEREE")) referee->resize(TwipsSize(8300, 4000));
  messageLabel_->clear();
  for (QLabel* picture : decorations_) picture->hide();
  // A failed load ends here, so the live updates window is not opened and RunStartup reports
  // false.
  if (LoadMainMenu(state_, state_) != StartupOutcome::Ready) return false;
  if (state_.setup.Settings.AlwaysShowLiveUpdates == 1 && windows_->Has("FBInternetLiveUpdates"))
    windows_->Open("FBInternetLiveUpdates", Modality::Modeless);
  return true;
}

// Brings the window up to date on a return to it. The lock is set from the game switches first, a
// finished game then releases it, and only after that come the news and the reload, both of which
// depend on whether a game is still in progress.
void MainMenuWindow::Form_Activate() {
  GameSwitches& sw = state_.switches;
  if (sw.NoDisplayMode) return;  // an unattended game is running
  // A step below may open a message or otherwise activate the window again; the flag makes such a
  // nested call return at once.
  if (activating_) return;
  activating_ = true;
  // From now on event requires a sign that another of the program's windows had the focus; only
  // the first activation does without one.
  activatedOnce_ = true;
  if (!ConnectedToOpponent(sw)) Command("InternetChat")->setEnabled(false);
  // A network client stays locked while it is one.
  SetCommandsEnabled(!sw.GameInProgress && !sw.InternetClient);
  // Takes the finished game out of progress here, so that the steps below rebuild the news and
  // reload the data as they do outside a game.
  if (sw.GameOver) {
    sw.GameInProgress = false;
    SetCommandsEnabled(true);
  }
  for (QLabel* picture : decorations_) picture->show();
  SetNews();
  command1_->setGeometry(-999, 0, 1, 1);
  // The autoplay chain takes no further step by its timer once the main menu is active again.
  sw.AutoplayContinue = false;
  if (!sw.GameInProgress) ReloadOutsideGame(state_);
  // Another league chosen over a read-only one brings its commands back.
  if (viewingOnly_ != ViewingOnly(state_)) RefreshCommands();
  // viewingOnly_ is up to date here, because RefreshCommands has just renewed it if it had
  // changed.
  currentLabel_->setText(QString::fromStdString(CurrentLeagueText(state_)) + (viewingOnly_ ? " (read-only)" : ""));
  state_.leagueRng.SeedFromClock();
  activating_ = false;
}

// Clears the game's switches before calling Form_Activate, which would return at once with
// NoDisplayMode still set and would keep the commands locked with GameInProgress set. It makes the
// call itself because showing and raising the window need not activate it.
void MainMenuWindow::GameEnded() {
  GameSwitches& sw = state_.switches;
  sw.GameInProgress = false;
  sw.NoDisplayMode = false;
  sw.RefreshNews = true;
  if (!isVisible()) show();
  raise();
  Form_Activate();
}

void MainMenuWindow::NoteFocusWindow(QWindow* focus) {
  // The focus is null when it goes to another program. That case and the main window itself leave
  // the record as it is, so a window noted earlier still counts.
  if (focus == nullptr || focus == windowHandle()) return;
  returnFromWindow_ = true;
  returnFromMessageBox_ = false;
  // A QWindow does not tell what kind of widget it belongs to, so the top-level widgets are
  // searched for its owner. After a message box the flag is true and event does not run
  // Form_Activate; a window with no owner found counts as an ordinary one.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == focus) returnFromMessageBox_ = qobject_cast<QMessageBox*>(top) != nullptr;
}

bool MainMenuWindow::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowActivate: {
      // Only a window of this program closing or giving way returns to the main menu; a
      // message box or another program doing so does not.
      const bool back = !activatedOnce_ || (returnFromWindow_ && !returnFromMessageBox_);
      // The marks serve for one activation. Without this, coming back later from another program
      // would pass for a return from the window noted before.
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
  // Neither case returns early, so the base class still handles the event.
  return QMainWindow::event(e);
}

void MainMenuWindow::closeEvent(QCloseEvent* e) {
  // Nothing is saved and nothing is asked, also during a game: its autosave stays on disk.
  e->accept();
  Q_EMIT ProgramEnds();
}

// Goes the way of the close box, so closeEvent and its signal serve both.
void MainMenuWindow::ExitLabel_Click() { close(); }

// ---- news panels ---------------------------------------------------------------------

void MainMenuWindow::SetNews() {
  GameSwitches& sw = state_.switches;
  PaintNews();
  // RefreshNews stays set during a game, so the first activation after the game makes up for the
  // rebuild left out here.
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
  // Later activations only repaint the lines held, until something sets the switch again.
  sw.RefreshNews = false;
}

void MainMenuWindow::BuildMainMenuStandings() { newsStandingsLines_ = StandingsNewsLines(state_); }

void MainMenuWindow::BuildLeaders() { newsRankingLines_ = RankingNewsLines(state_); }

namespace {

using PanelColumns = std::vector<std::vector<std::string>>;

// The room a panel's lines take in `font`: the longest line of each column, and the rows.
QSize PanelTextSize(const PanelColumns& columns, const QFont& font) {
  const QFontMetrics metrics(font);
  // One character's width stands for all, which holds only for a fixed-pitch font such as the
  // Courier New that PaintNews passes. At 8 pixels a character, a column whose longest line has 40
  // takes 40 * 8 + 2 * 8 = 336.
  const int charWidth = metrics.horizontalAdvance('0');
  const int padding = 2 * metrics.horizontalAdvance(' ');
  int width = 0;
  std::size_t rows = 0;
  for (const auto& column : columns) {
    std::size_t longest = 0;
    for (const std::string& line : column) longest = std::max(longest, line.size());
    width += static_cast<int>(longest) * charWidth + padding;
    rows = std::max(rows, column.size());
  }
  // The extra pixel for each row must match the line height in FillPanel, or the size reckoned
  // here would not be the size drawn.
  return {width, static_cast<int>(rows) * (metrics.lineSpacing() + 1)};
}

void FillPanel(QTableWidget* table, const PanelColumns& columns, const QFont& font) {
  // Deletes the old items, so a repaint should not run inside the table's own click handling; the
  // queued connection in BuildPanel sees to that.
  table->clear();
  table->setFont(font);
  std::size_t rows = 0;
  // Columns may differ in length. The longest sets the number of rows, and cells below a shorter
  // one have no item.
  for (const auto& column : columns) rows = std::max(rows, column.size());
  table->setColumnCount(static_cast<int>(columns.size()));
  table->setRowCount(static_cast<int>(rows));
  const int lineHeight = QFontMetrics(font).lineSpacing() + 1;
  // The style's minimum could be taller than a line of a small font and would stretch the rows
  // beyond what PanelTextSize reckoned.
  table->verticalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setDefaultSectionSize(lineHeight);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const auto& column = columns[static_cast<std::size_t>(c)];
    for (int r = 0; r < static_cast<int>(column.size()); ++r)
      table->setItem(r, c, new QTableWidgetItem(FromFileText(column[static_cast<std::size_t>(r)])));
  }
  // Has to follow the filling, since it measures the items.
  table->resizeColumnsToContents();
}

}  // namespace

// Lays out the lines held in newsStandingsLines_ and newsRankingLines_ without building them, so a
// resize or a click can call it freely. It measures both panels in the chosen font, finds one
// scale that suits both, and fills them with the scaled font.
void MainMenuWindow::PaintNews() {
  const QFont base = CourierNewFont(state_.setup.Settings.NewsFontSize + 1);
  const StandingsColumns standings = StandingsPanelColumns(newsStandingsLines_);
  PanelColumns left = {standings.first};
  // An empty second column is left out, because PanelTextSize would still count its padding.
  if (!standings.second.empty()) left.push_back(standings.second);
  const PanelColumns right = {RankingPanelLines(newsRankingLines_)};

  // Each panel is at least as wide as its lines in the chosen font, so nothing is cut off;
  // on a larger window both panels take a larger font, as far as their lines still fit. A
  // window too narrow for the chosen font (a 1024-pixel screen and a league of many
  // divisions) takes a smaller one, down to three quarters of it, rather than cut lines.
  constexpr double kLeastScale = 0.75;
  const QSize leftText = PanelTextSize(left, base);
  const QSize rightText = PanelTextSize(right, base);
  // Asked of the size hint, which is known even while the scroll bar is hidden, so its room is
  // kept free in either case.
  const int scrollBar = picture1_->verticalScrollBar()->sizeHint().width();
  picture1_->setMinimumWidth(int(std::ceil(leftText.width() * kLeastScale)) + 2 * picture1_->frameWidth() + scrollBar);
  picture2_->setMinimumWidth(int(std::ceil(rightText.width() * kLeastScale)) + 2 * picture2_->frameWidth() + scrollBar);
  // The largest enlargement. Each call of fit can only lower it, so the tighter panel decides the
  // font of both.
  double scale = 1.6;
  auto fit = [&scale, scrollBar](const QTableWidget* table, QSize text) {
    // An empty panel sets no limit, and its zero width or height must not become a divisor.
    if (text.isEmpty()) return;
    // The scroll bar is vertical, so its width comes off the width alone; the frame counts twice
    // each way.
    const QSize room = table->size() - QSize(2 * table->frameWidth() + scrollBar, 2 * table->frameWidth());
    scale = std::min({scale, double(room.width()) / text.width(), double(room.height()) / text.height()});
  };
  fit(picture1_, leftText);
  fit(picture2_, rightText);
  // With a base of 9 points and a scale of 1.3 the size is 11.7, which becomes 11.5. A scale of
  // 0.6 is raised to 0.75 and gives 6.75, which becomes 6.5. Rounding goes down, so a font that
  // fits is not made too large again.
  QFont font = base;
  // Whole half points, so that the panels do not change font for every pixel of a resize.
  font.setPointSizeF(std::floor(base.pointSizeF() * std::max(kLeastScale, scale) * 2) / 2);
  FillPanel(picture1_, left, font);
  FillPanel(picture2_, right, font);
}

void MainMenuWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The panels take their font from their size once the layout has settled.
  if (!repaintPending_) {
    // One repaint serves all the resizes that arrive before the event loop reaches it.
    repaintPending_ = true;
    QTimer::singleShot(0, this, [this] {
      // Cleared before painting, so a resize that the painting brings about can ask for a repaint
      // of its own.
      repaintPending_ = false;
      PaintNews();
    });
  }
}

}  // namespace tolvane::ui

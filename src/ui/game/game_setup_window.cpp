/*
 * Builds and runs the preferences dialog, which edits the saved settings at all times and the
 * choices for the current game while one is in progress. The constructor lays out two columns
 * once; each showing then runs Activate, which refills the controls from the shared ProgramState.
 * Scroll bars, lists, colours and some options write to that state as soon as they change, while
 * check boxes and coach choices wait for Ok. Ok stores them and, in a game, applies the choices
 * and may start the opening toss. Two flags steer this: activating_ mutes option handlers during a
 * refill, and finishing_ stops a second Ok.
 */
#include "ui/game/game_setup_window.hpp"

#include "platform/network/network_module.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <exception>
#include <tuple>

#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/game/game_setup.hpp"
#include "core/game/ticker.hpp"
#include "core/game/weather.hpp"
#include "core/season/game_setup_flow.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kGameSetupTitle = "Tolvane Game Preferences";
// Entry 0 is blank so that a month number from 1 to 6 indexes both tables directly: 1 is August
// and 6 is January. The same numbers serve as button ids in monthGroup_ and as WeatherMonth.
const char* const kMonthNames[7] = {"", "August", "September", "October", "November", "December", "January"};
const char* const kMonthControls[7] = {"",           "AUGUSTOPTION",  "SEPTEMBEROPTION", "OCTOBEROPTION",
                                       "NOVEMBEROPTION", "DECEMBEROPTION", "JANUARYOPTION"};


// The machine's address, from the network module; none without it (the network windows
// name the missing module).
QString OwnNetworkAddress() {
  // The reason for a failed open is dropped here; the caller just gets an empty string and shows
  // no address.
  std::string problem;
  NetworkModule* network = OpenNetworkModule(problem);
  return network != nullptr ? QString::fromStdString(network->OwnAddress()) : QString();
}

// The position of an entry is the value that gets stored, so reordering a list or inserting into
// its middle changes the meaning of settings already saved.
QComboBox* List(const char* name, const char* accessible, const QStringList& entries, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  box->addItems(entries);
  return box;
}

// Both ends are included: Numbers(1, 3) gives "1", "2", "3", and a start above the end gives an
// empty list. As lists store positions, "12" in a list that starts at 1 is stored as 11.
QStringList Numbers(int from, int to, const QString& prefix = QString()) {
  QStringList out;
  for (int n = from; n <= to; ++n) out << prefix + QString::number(n);
  return out;
}

QScrollBar* Bar(const char* name, const char* accessible, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setAccessibleName(accessible);
  // The bar clamps whatever it is given to 0 to 10, so a larger stored value shows as 10.
  bar->setRange(0, 10);
  bar->setPageStep(1);
  bar->setMinimumWidth(150);
  return bar;
}

QRadioButton* Option(const char* name, const char* caption, QWidget* parent) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  o->setAccessibleName(caption);
  return o;
}

// Starts empty; the text comes from Activate and the Show methods on each showing.
QLabel* WeatherLabel(const char* name, const char* accessible, QWidget* parent) {
  QLabel* label = PlainLabel(QString(), parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  return label;
}

// Only an exact 1 ticks the box. A byte such as 2 leaves it clear, which is why Activate first
// brings some settings into the range 0 to 1.
void SetCheck(QCheckBox* box, Byte value) { box->setChecked(value == 1); }

}  // namespace

// The state, window host and message service are held by reference and must outlive the window.
// Both columns have to be in the layout before the two Build methods run, because those fetch
// their column by position: 0 for the preferences, 1 for the game.
GameSetupWindow::GameSetupWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), windows_(windows), messages_(messages) {
  setObjectName("GAMESETUP");
  setWindowTitle(kGameSetupTitle);
  setAccessibleName("Game preferences");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  setLayout(layout);
  BuildPreferences();
  BuildGame();
  resize(900, 720);
}

QCheckBox* GameSetupWindow::Check(const char* name, const char* caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setAccessibleName(caption);
  return box;
}

void GameSetupWindow::BuildPreferences() {
  // Relies on the left column being item 0 of the outer layout; the cast is unchecked, so another
  // item put in front of it would break this.
  auto* column = static_cast<QVBoxLayout*>(layout()->itemAt(0)->layout());
  // The handlers below capture this reference. It names a member inside state_, so it stays valid
  // for as long as the state does, even when the settings are loaded again.
  SettingsRecord& s = state_.setup.Settings;

  // Narration.
  auto* pbp = new QGroupBox("Play-By-Play", this);
  pbp->setObjectName("PbpFrame");
  auto* g = new QGridLayout(pbp);
  pbpSpeed_ = Bar("HScroll1", "Play-by-play speed", pbp);
  pbpPause_ = Bar("HScroll2", "Play-by-play pause between plays", pbp);
  auto* speedRow = new QHBoxLayout;
  speedRow->addWidget(new QLabel("Fast", pbp));
  speedRow->addWidget(pbpSpeed_, 1);
  speedRow->addWidget(new QLabel("Slow ", pbp));
  g->addWidget(new QLabel("< PBP Speed >", pbp), 0, 0);
  g->addLayout(speedRow, 0, 1);
  g->addWidget(new QLabel("< PBP Pause between Plays >", pbp), 1, 0);
  g->addWidget(pbpPause_, 1, 1);
  clickToHide_ = Check("ClickToHidePbpCheck", "Always Click To Hide PBP", pbp);
  shortPbp_ = Check("ShortPBPCheck", "Short Play-By-play", pbp);
  pbpBold_ = Check("PBPfontBoldCheck", "PBP Font Bold", pbp);
  g->addWidget(clickToHide_, 2, 0);
  g->addWidget(shortPbp_, 2, 1);
  g->addWidget(pbpBold_, 3, 0);
  pbpFont_ = List("PBPFontList", "Play-by-play font size", {"Very Small", "Small", "Average", "Large", "Very Large"}, pbp);
  g->addWidget(pbpFont_, 3, 1);
  auto* back = new QPushButton("Background Color", pbp);
  back->setObjectName("Command4");
  back->setAccessibleName("Background Color");
  auto* fore = new QPushButton("Foreground Color", pbp);
  fore->setObjectName("Command3");
  fore->setAccessibleName("Foreground Color");
  // In a dialog a focused button with auto-default on would take the Enter key. Turning it off
  // leaves Enter to "&Ok".
  for (QPushButton* b : {back, fore}) b->setAutoDefault(false);
  connect(back, &QPushButton::clicked, this, [this] { PickColour(true); });
  connect(fore, &QPushButton::clicked, this, [this] { PickColour(false); });
  g->addWidget(back, 4, 0);
  g->addWidget(fore, 4, 1);
  sample_ = PlainLabel("Smith runs up the middle for a gain of 4.", pbp);
  sample_->setObjectName("PBPlabel");
  sample_->setAccessibleName("Sample play-by-play line");
  sample_->setAutoFillBackground(true);
  sample_->setMargin(4);
  g->addWidget(sample_, 5, 0, 1, 2);
  column->addWidget(pbp);

  // Field display.
  auto* shown = new QGroupBox("Display", this);
  shown->setObjectName("DisplayFrame");
  auto* d = new QGridLayout(shown);
  display_ = List("DisplayList", "Field view", {"Vertical Display", "Horizontal Display"}, shown);
  playerFont_ = List("FontList", "Player font size", Numbers(1, 20), shown);
  labelBorder_ = List("PlayerLabelBorderList", "Player label border", {"Square", "Rounded"}, shown);
  tabFont_ = List("ScreenTabFont", "Screen tab font size", Numbers(1, 14, " "), shown);
  d->addWidget(display_, 0, 0);
  d->addWidget(labelBorder_, 0, 1);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(new QLabel("Player Font", shown));
  fontRow->addWidget(playerFont_);
  fontRow->addWidget(new QLabel("Tab Font", shown));
  fontRow->addWidget(tabFont_);
  d->addLayout(fontRow, 1, 0, 1, 2);
  playerBold_ = Check("PlayerFontBoldCheck", "Player Font Bold", shown);
  uniform_ = Check("UniformCheck", "Display Uniform Numbers", shown);
  endZone_ = Check("EndZoneCheck", "Display End Zone Logos", shown);
  offenseStats_ = Check("OffensiveStatsCheck", "Offensive Stats On Field", shown);
  defenseStats_ = Check("DefensiveStatsCheck", "Defensive Stats On Field", shown);
  hideOptions_ = Check("HideCheck", "Hide Offensive Options", shown);
  video_ = Check("ChalkboardCheck", "Show Video", shown);
  inset_ = Check("DisplayInsetCheck", "Display Inset Field (Vertical Only)", shown);
  const QList<QCheckBox*> checks = {playerBold_, uniform_, endZone_, offenseStats_, defenseStats_, hideOptions_, video_, inset_};
  // Fills two columns from row 2 down: box 5 lands in row 2 + 5 / 2 = 4, column 1. Eight boxes
  // take rows 2 to 5, so the video speed sits in row 6; a ninth box would collide with it.
  for (int i = 0; i < checks.size(); ++i) d->addWidget(checks[i], 2 + i / 2, i % 2);
  videoSpeed_ = Bar("VideoScroll", "Video speed", shown);
  d->addWidget(new QLabel("<Video Speed>", shown), 6, 0);
  d->addWidget(videoSpeed_, 6, 1);
  column->addWidget(shown);

  // Sounds, main menu news and the play clock.
  auto* sounds = new QGroupBox("Sounds", this);
  sounds->setObjectName("SoundFrame");
  auto* so = new QGridLayout(sounds);
  sound_ = Check("SoundCheck", "Sound Effects", sounds);
  whistle_ = Check("WhistleCheck", "Whistle Sound Effect", sounds);
  teamTd_ = Check("TeamTdCheck", "Team TD Music", sounds);
  // The box is never put in the layout, yet it still carries the stored value from Activate to
  // StorePreferences, so the setting survives "&Ok" without being shown.
  teamTd_->hide();
  penaltyPause_ = Check("DelayReveailingPenaltiesCheck", "Penalty Display Pause", sounds);
  so->addWidget(sound_, 0, 0);
  so->addWidget(whistle_, 0, 1);
  so->addWidget(penaltyPause_, 1, 0);
  column->addWidget(sounds);

  auto* news = new QGroupBox("Main Menu", this);
  news->setObjectName("NewsFrame");
  auto* ne = new QHBoxLayout(news);
  newsFont_ = List("OpeningFontCheck", "Main menu font size", Numbers(1, 20), news);
  newsLeaders_ = List("OpeningLeadersList", "Main menu leaders order", {"Yards/Play", "Yards/Game", "Points/Game"}, news);
  ne->addWidget(new QLabel("Font", news));
  ne->addWidget(newsFont_);
  ne->addWidget(new QLabel("Leaders", news));
  ne->addWidget(newsLeaders_);
  ne->addStretch(1);
  column->addWidget(news);

  playClockFrame_ = new QGroupBox("Play Clock", this);
  playClockFrame_->setObjectName("PlayClockFrame");
  auto* pc = new QHBoxLayout(playClockFrame_);
  playClock_ = Check("PlayClockCheck", "Use Play Clock", playClockFrame_);
  QStringList clocks;
  for (const std::string& e : PlayClockEntries()) clocks << QString::fromStdString(e);
  offenseClock_ = List("OffenseList", "Offense play clock", clocks, playClockFrame_);
  defenseClock_ = List("DefenseList", "Defense play clock", clocks, playClockFrame_);
  pc->addWidget(playClock_);
  pc->addWidget(new QLabel("Offense", playClockFrame_));
  pc->addWidget(offenseClock_);
  pc->addWidget(new QLabel("Defense", playClockFrame_));
  pc->addWidget(defenseClock_);
  column->addWidget(playClockFrame_);
  column->addStretch(1);

  // Values stored the moment they change.
  connect(pbpSpeed_, &QScrollBar::valueChanged, this, [this](int v) { state_.setup.PbpSpeed = v; });
  // valueChanged also fires when Activate moves a bar, so the clamped value is written back then.
  // The range of 0 to 10 makes the cast to Byte lossless.
  connect(pbpPause_, &QScrollBar::valueChanged, this, [&s](int v) { s.PbpPause = static_cast<Byte>(v); });
  connect(videoSpeed_, &QScrollBar::valueChanged, this, [&s](int v) { s.VideoSpeed = static_cast<Byte>(v); });
  // Uses activated, which fires only on a choice by the user, so setting the current index in
  // Activate writes nothing back. A stored value that is out of range therefore stays until the
  // user picks an entry.
  auto live = [this](QComboBox* box, auto store) {
    connect(box, &QComboBox::activated, this, [box, store](int) {
      if (box->currentIndex() >= 0) store(box->currentIndex());
    });
  };
  // The sample is redrawn after the store because ShowSampleLine reads the size from the settings,
  // not from the list.
  live(pbpFont_, [this, &s](int i) {
    s.PbpFontSize = static_cast<Byte>(i);
    ShowSampleLine();
  });
  live(newsFont_, [&s](int i) { s.NewsFontSize = static_cast<Byte>(i); });
  live(newsLeaders_, [&s](int i) { s.NewsLeadersSort = static_cast<Byte>(i); });
  live(display_, [&s](int i) { s.FieldView = static_cast<Byte>(i); });
  live(playerFont_, [&s](int i) { s.PlayerFontSize = static_cast<Byte>(i); });
  live(labelBorder_, [&s](int i) { s.PlayerLabelBorder = static_cast<Byte>(i); });
  live(tabFont_, [&s](int i) { s.ScreenTabFont = static_cast<Byte>(i); });
  live(offenseClock_, [&s](int i) { s.OffensePlayClock = static_cast<Integer>(i); });
  live(defenseClock_, [&s](int i) { s.DefensePlayClock = static_cast<Integer>(i); });
}

void GameSetupWindow::BuildGame() {
  // The right column must be item 1 of the outer layout, as set up by the constructor.
  auto* column = static_cast<QVBoxLayout*>(layout()->itemAt(1)->layout());

  auto* coaches = new QHBoxLayout;
  visitorFrame_ = new QGroupBox("Visiting Coach", this);
  visitorFrame_->setObjectName("VisitorFrame");
  homeFrame_ = new QGroupBox("Home Coach", this);
  homeFrame_->setObjectName("HomeFrame");
  visitorComputer_ = Option("VISITORCOMPUTER", "Computer", visitorFrame_);
  visitorHuman_ = Option("VISITORHUMAN", "Human", visitorFrame_);
  homeComputer_ = Option("HOMECOMPUTER", "Computer", homeFrame_);
  homeHuman_ = Option("HOMEHUMAN", "Human", homeFrame_);
  visitorComputer_->setAccessibleName("Visiting coach computer");
  visitorHuman_->setAccessibleName("Visiting coach human");
  homeComputer_->setAccessibleName("Home coach computer");
  homeHuman_->setAccessibleName("Home coach human");
  // Each pair of options gets its own group box as parent. Radio buttons exclude each other among
  // siblings, so the two coaches are chosen independently.
  for (auto [frame, a, b] : {std::tuple{visitorFrame_, visitorComputer_, visitorHuman_},
                             std::tuple{homeFrame_, homeComputer_, homeHuman_}}) {
    auto* l = new QVBoxLayout(frame);
    l->addWidget(a);
    l->addWidget(b);
    coaches->addWidget(frame, 1);
  }
  column->addLayout(coaches);

  auto* help = new QHBoxLayout;
  computerFrame_ = new QGroupBox("Computer Coach", this);
  computerFrame_->setObjectName("ComputerFrame");
  auto* cf = new QVBoxLayout(computerFrame_);
  bothDefenses_ = Check("BOTHDEFENSECheck", "Both Defenses", computerFrame_);
  bothOffenses_ = Check("BOTHOFFENSECheck", "Both Offenses", computerFrame_);
  cf->addWidget(bothDefenses_);
  cf->addWidget(bothOffenses_);
  help->addWidget(computerFrame_, 1);
  auto* speed = new QGroupBox("Comp vs Comp Speed", this);
  speed->setObjectName("SpeedFrame");
  auto* sp = new QVBoxLayout(speed);
  instant_ = Option("INSTANTOPTION", "Instant", speed);
  regular_ = Option("REGULAROPTION", "Regular", speed);
  sp->addWidget(instant_);
  sp->addWidget(regular_);
  // toggled fires for the option switched off as well as for the one switched on, so the test of
  // "on" lets just the new choice store. The activating_ test keeps a refill from writing to the
  // state it is reading.
  connect(instant_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !activating_) state_.setup.ComputerGameSpeed = GameSpeed::Instant;
  });
  connect(regular_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !activating_) state_.setup.ComputerGameSpeed = GameSpeed::Regular;
  });
  help->addWidget(speed, 1);
  column->addLayout(help);

  auto* kinds = new QHBoxLayout;
  kindFrame_ = new QGroupBox("Game Type", this);
  kindFrame_->setObjectName("GameTypeFrame");
  auto* kf = new QVBoxLayout(kindFrame_);
  leagueGame_ = Option("LEAGUEOPTION", "League", kindFrame_);
  exhibitionGame_ = Option("EXHIBITIONOPTION", "Exhibition", kindFrame_);
  kf->addWidget(leagueGame_);
  kf->addWidget(exhibitionGame_);
  // Takes effect at once, without waiting for "&Ok", and is muted during a refill like the speed
  // options.
  connect(leagueGame_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !activating_) state_.switches.GameType = GameKind::League;
  });
  connect(exhibitionGame_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !activating_) state_.switches.GameType = GameKind::Exhibition;
  });
  kinds->addWidget(kindFrame_, 1);
  auto* box = new QGroupBox("Box Score", this);
  box->setObjectName("BoxScoreFrame");
  auto* bf = new QVBoxLayout(box);
  traditional_ = Option("TRADITIONOPTION", "Tradition", box);
  expanded_ = Option("EXPANDEDOPTION", "Expanded", box);
  bf->addWidget(traditional_);
  bf->addWidget(expanded_);
  kinds->addWidget(box, 1);
  tossFrame_ = new QGroupBox(this);
  tossFrame_->setObjectName("Frame7");
  auto* tf = new QVBoxLayout(tossFrame_);
  receive_ = Option("RECEIVE1STHALF", "Receive 1st Half", tossFrame_);
  kick_ = Option("KICKOFF1ST", "Kick 1st Half", tossFrame_);
  // Set once here and not touched by Activate, so the last choice made in this pair is still there
  // at the next showing.
  receive_->setChecked(true);
  tf->addWidget(receive_);
  tf->addWidget(kick_);
  kinds->addWidget(tossFrame_, 1);
  column->addLayout(kinds);

  auto* zoomRow = new QHBoxLayout;
  zoomRow->addWidget(new QLabel("Zoom to", this));
  zoom_ = List("ZOOMCombo", "Zoom to", {}, this);
  // The order must match the numbering behind ZoomIndex and GameChoices, since Activate selects by
  // index and Ok hands the current index back.
  for (const ZoomEntry& z : ZoomEntries()) zoom_->addItem(z.text);
  zoomRow->addWidget(zoom_, 1);
  ticker_ = new QPushButton("Ten Minute Ticker", this);
  ticker_->setObjectName("TickerCommand");
  ticker_->setAccessibleName("Ten Minute Ticker");
  ticker_->setAutoDefault(false);
  connect(ticker_, &QPushButton::clicked, this, [this] { ShowScoreTicker(state_); });
  zoomRow->addWidget(ticker_);
  column->addLayout(zoomRow);

  // Stadium, month, weather and the line.
  auto* weather = new QGroupBox("Weather", this);
  weather->setObjectName("WeatherFrame");
  auto* wg = new QGridLayout(weather);
  stadiumName_ = WeatherLabel("Label1", "Stadium", weather);
  stadiumName_->setFont(ArialFont(10, true));
  wg->addWidget(stadiumName_, 0, 0, 1, 2);
  stadiums_ = new QListWidget(weather);
  stadiums_->setObjectName("List1");
  stadiums_->setAccessibleName("Stadiums");
  stadiums_->setToolTip("Double-click a stadium to play there.");
  stadiums_->setMinimumHeight(110);
  // A single click only selects a row; the park changes on a double-click. Rows count from 0 and
  // stadiums from 1, which ChooseStadium converts.
  connect(stadiums_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseStadium(stadiums_->row(item)); });
  wg->addWidget(stadiums_, 1, 0, 1, 2);
  monthFrame_ = new QGroupBox("Month", weather);
  monthFrame_->setObjectName("MonthFrame");
  auto* mf = new QGridLayout(monthFrame_);
  monthGroup_ = new QButtonGroup(this);
  // Three months to a column: December, m = 5, goes to row (5 - 1) % 3 = 1 and column (5 - 1) / 3
  // = 1. The id given to the group is the month number, so checkedId() can be used as the month,
  // with -1 when none is checked.
  for (int m = 1; m <= 6; ++m) {
    months_[m] = Option(kMonthControls[m], kMonthNames[m], monthFrame_);
    monthGroup_->addButton(months_[m], m);
    mf->addWidget(months_[m], (m - 1) % 3, (m - 1) / 3);
    // clicked comes only from the user, not from setChecked, so restoring a month on a refill does
    // not draw new weather. Clicking the month already chosen does draw again.
    connect(months_[m], &QRadioButton::clicked, this, [this, m] { ChooseMonth(m); });
  }
  // Spans rows 2 to 5, beside the four weather labels in column 1.
  wg->addWidget(monthFrame_, 2, 0, 4, 1);
  temperature_ = WeatherLabel("TEMPLABEL", "Temperature", weather);
  wind_ = WeatherLabel("WINDLABEL", "Wind", weather);
  precipitation_ = WeatherLabel("PRECIPLABEL", "Precipitation", weather);
  homeField_ = WeatherLabel("HOMEFIELDLABEL", "Home-field advantage", weather);
  wg->addWidget(temperature_, 2, 1);
  wg->addWidget(wind_, 3, 1);
  wg->addWidget(precipitation_, 4, 1);
  wg->addWidget(homeField_, 5, 1);
  spread_ = WeatherLabel("SPREADLABEL", "Point spread", weather);
  spread_->setFont(ArialFont(10, true));
  wg->addWidget(spread_, 6, 0, 1, 2);
  column->addWidget(weather, 1);

  auto* net = new QHBoxLayout;
  disableInternet_ = Check("DISABLEINTERNET", "Disable Internet", this);
  ip_ = WeatherLabel("ipLabel", "Own network address", this);
  net->addWidget(disableInternet_);
  net->addStretch(1);
  net->addWidget(ip_);
  column->addLayout(net);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command2");
  ok->setAccessibleName("Ok");
  // Enter presses this button from anywhere that does not use the key itself; the other push
  // buttons have auto-default off.
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  cancel->setAccessibleName("Cancel");
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &GameSetupWindow::Ok);
  connect(cancel, &QPushButton::clicked, this, &GameSetupWindow::Cancel);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
}

void GameSetupWindow::showEvent(QShowEvent* e) {
  // Runs before the base handler, so the controls are filled by the time the dialog is processed
  // as shown.
  Activate();
  QDialog::showEvent(e);
}

// Brings every showing in line with the state. Settings are loaded first, repaired where out of
// range, and only then copied to the controls; weather and stadium come last because they depend
// on the game's teams. What can be changed depends on three things: a game in progress, a game
// already started, and a network game.
void GameSetupWindow::Activate() {
  // Stays set until the end of this method, so that checking options below does not store them as
  // if the user had chosen them. Clearing finishing_ makes "&Ok" work again after an earlier
  // showing was closed.
  activating_ = true;
  finishing_ = false;
  ProgramState& st = state_;
  GameSwitches& w = st.switches;
  SettingsRecord& s = st.setup.Settings;
  const bool network = w.InternetHost || w.InternetClient;
  const bool inGame = w.GameInProgress;
  const bool started = w.GameStarted;

  // 1.-3.
  LoadSetup(st);
  // Any text but an exact "Y" counts as internet allowed; StorePreferences writes "Y" or "N".
  disableInternet_->setChecked(st.setup.DisableInternetOption == "Y");
  // A field view outside the two known ones falls back to vertical, the first entry. The two flags
  // below go the other way: anything above 1 counts as on, since SetCheck would otherwise show it
  // as off.
  if (s.FieldView > 1) s.FieldView = 0;
  if (s.DisplayInsetField > 1) s.DisplayInsetField = 1;
  if (s.PlayerFontBold > 1) s.PlayerFontBold = 1;
  // An index past the end selects nothing: with five sizes a stored 7 gives -1, and the list stays
  // blank instead of showing a wrong size. The lists below follow the same rule.
  pbpFont_->setCurrentIndex(s.PbpFontSize < pbpFont_->count() ? s.PbpFontSize : -1);
  newsFont_->setCurrentIndex(s.NewsFontSize < newsFont_->count() ? s.NewsFontSize : -1);
  newsLeaders_->setCurrentIndex(s.NewsLeadersSort < newsLeaders_->count() ? s.NewsLeadersSort : -1);
  display_->setCurrentIndex(s.FieldView);
  playerFont_->setCurrentIndex(s.PlayerFontSize < playerFont_->count() ? s.PlayerFontSize : -1);
  labelBorder_->setCurrentIndex(s.PlayerLabelBorder < labelBorder_->count() ? s.PlayerLabelBorder : -1);
  tabFont_->setCurrentIndex(s.ScreenTabFont < tabFont_->count() ? s.ScreenTabFont : -1);
  SetCheck(hideOptions_, s.HideOffensiveOptions);
  SetCheck(sound_, s.SoundEffects);
  SetCheck(whistle_, s.WhistleSound);
  // A value above 1 leaves the hidden box as it was, and the next "&Ok" stores that box as 0 or 1.
  if (s.TeamTouchdownMusic <= 1) SetCheck(teamTd_, s.TeamTouchdownMusic);

  // 4.-7.
  const bool coachesOpen = inGame && !network;
  // Coaches can be switched in the middle of a game, as only a game in progress is required, not
  // one that has yet to start. A network game keeps both frames closed.
  visitorFrame_->setEnabled(coachesOpen);
  homeFrame_->setEnabled(coachesOpen);
  ShowSampleLine();
  // Needs all three at once: the league rule, a started game and a game from the schedule.
  ticker_->setEnabled(st.rules.TickerRule && started && w.ScheduleGame);
  formOpen_ = true;
  // A network client cannot set the clocks here. It also skips their repair below, and
  // StorePreferences leaves its clock settings alone.
  playClockFrame_->setEnabled(!w.InternetClient);

  // 8.-9.
  SetCheck(clickToHide_, s.AlwaysClickToHidePbp);
  SetCheck(shortPbp_, s.ShortPlayByPlay);
  SetCheck(pbpBold_, s.PbpFontBold);
  SetCheck(playerBold_, s.PlayerFontBold);
  SetCheck(uniform_, s.ShowUniformNumbers);
  SetCheck(endZone_, s.ShowEndZoneLogos);
  SetCheck(offenseStats_, s.OffensiveStatsOnField);
  SetCheck(defenseStats_, s.DefensiveStatsOnField);
  SetCheck(penaltyPause_, s.PenaltyDisplayPause);
  SetCheck(video_, s.ShowVideo);
  SetCheck(inset_, s.DisplayInsetField);
  if (!w.InternetClient) RepairPlayClocks(s);
  SetCheck(playClock_, s.UsePlayClock);
  offenseClock_->setCurrentIndex(s.OffensePlayClock < kPlayClockEntries ? s.OffensePlayClock : -1);
  defenseClock_->setCurrentIndex(s.DefensePlayClock < kPlayClockEntries ? s.DefensePlayClock : -1);

  // 10.-13.
  ShowSpread();
  const QString address = OwnNetworkAddress();
  // Fewer than four characters is taken as no address, which also covers the empty result without
  // a network module; the label is then blank.
  ip_->setText(address.size() >= 4 ? "IP:" + address : QString());
  zoom_->setEnabled(w.HostSlot < 1);

  // 14. The toss as it stands, a winner drawn when there is none yet.
  if (!network && (!started || st.flow.CoinTossWinnerSlot == 0)) {
    PrepareTossDisplay(st, st.rng);
    tossFrame_->setTitle(FromFileText(TossWinnerCaption(st)));
  }

  // 15.-20.
  w.NoDisplayMode = false;
  zoom_->setCurrentIndex(ZoomIndex(w.ZoomTarget));
  // With neither kind set, this asks for an unchecked Exhibition option, so a fresh window shows
  // no choice at all instead of a false one.
  const bool known = w.GameType == GameKind::League || w.GameType == GameKind::Exhibition;
  (w.GameType == GameKind::League ? leagueGame_ : exhibitionGame_)->setChecked(known);
  (st.setup.BoxStyle == BoxScoreStyle::Expanded ? expanded_ : traditional_)->setChecked(true);
  ShowWeatherLabels();
  // When this moves the bar, its handler stores the clamped value: a speed of 14 becomes 10 in the
  // setup as well.
  pbpSpeed_->setValue(static_cast<int>(st.setup.PbpSpeed));
  pbpPause_->setValue(s.PbpPause);
  // Replaced before the bar sees it; otherwise a value of 200 would be clamped to 10, the far end,
  // instead of the middling 3.
  if (s.VideoSpeed > 10) s.VideoSpeed = 3;
  videoSpeed_->setValue(s.VideoSpeed);
  const SlotState& t = st.teamSlots;
  // Slot 1 is the visitor and slot 2 the home team. Team numbers start at 1, so an empty slot
  // skips the table and yields an empty title, which is replaced below.
  visitorFrame_->setTitle(FromFileText(TrimRight(t.SlotTeamNumbers[1] >= 1 ? st.league.TeamCities[t.SlotTeamNumbers[1]] : "")));
  homeFrame_->setTitle(FromFileText(TrimRight(t.SlotTeamNumbers[2] >= 1 ? st.league.TeamCities[t.SlotTeamNumbers[2]] : "")));
  // Without a game the slots hold no teams of this game: the frames keep their own names.
  if (!inGame || visitorFrame_->title().isEmpty()) visitorFrame_->setTitle("Visiting Coach");
  if (!inGame || homeFrame_->title().isEmpty()) homeFrame_->setTitle("Home Coach");
  // Outside a game this overwrites the caption that the toss step above may have put there.
  if (!inGame) tossFrame_->setTitle("Coin Toss");
  (st.situation.CoachTypes[1] == CoachKind::Computer ? visitorComputer_ : visitorHuman_)->setChecked(true);
  (st.situation.CoachTypes[2] == CoachKind::Computer ? homeComputer_ : homeHuman_)->setChecked(true);
  (st.setup.ComputerGameSpeed == GameSpeed::Regular ? regular_ : instant_)->setChecked(true);
  // Toss, game type, month and stadium are fixed once the game has started. Before that, this also
  // reopens the month and stadium controls that Ok disabled at the last showing. The casts give
  // the braced list a single element type.
  for (QWidget* c : {static_cast<QWidget*>(tossFrame_), static_cast<QWidget*>(kindFrame_),
                     static_cast<QWidget*>(monthFrame_), static_cast<QWidget*>(stadiums_)})
    c->setEnabled(!started);

  // 21.-23.
  if (!started) PrepareStadiumAndMonth();
  if (inGame) {
    // Stadiums count from 1 to StadiumCount. Any other park number leaves the label as it is
    // rather than reading outside the table.
    const int park = st.weather.ParkNumber;
    if (park >= 1 && park <= st.league.StadiumCount)
      stadiumName_->setText("At: " + FromFileText(TrimRight(st.league.Stadiums[park].StadiumName)));
  }
  bothDefenses_->setChecked(w.BothDefensesComputer);
  bothOffenses_->setChecked(w.BothOffensesComputer);
  tossFrame_->setVisible(!started);
  // Last on purpose: from here on a toggled option is a choice by the user and is stored.
  activating_ = false;
}

// Readies park, month and weather for a game that has not started. With WeatherDrawn at 0 it takes
// the home team's park, fills the stadium list and picks a month from the games the home team has
// played. If that month is new, ChooseMonth draws the weather and sets WeatherDrawn to 1, so the
// second block is skipped and nothing is drawn twice. If the month was already checked, the second
// block does the drawing.
void GameSetupWindow::PrepareStadiumAndMonth() {
  ProgramState& st = state_;
  const TeamRecord& home = st.teamSlots.SlotTeams[2];
  try {
    if (st.flow.WeatherDrawn == 0) {
      st.weather.ParkNumber = home.ParkNumber;
      // Cleared first, since the window is reused and a second fill would list each stadium twice.
      // Row k - 1 must hold stadium k, because ChooseStadium turns rows into numbers.
      stadiums_->clear();
      for (int k = 1; k <= st.league.StadiumCount; ++k)
        stadiums_->addItem(FromFileText(TrimRight(st.league.Stadiums[k].StadiumName)));
      const int month = SetupMonth(home.Wins + home.Losses + home.Ties, st.switches.PlayoffGame);
      if (monthGroup_->checkedId() != month) {
        // setChecked does not emit clicked, so ChooseMonth has to be called by hand.
        months_[month]->setChecked(true);
        ChooseMonth(month);
      }
    }
    if (st.flow.WeatherDrawn != 1) {
      // checkedId() is -1 when no month is checked; that is passed on as 0.
      st.weather.WeatherMonth = monthGroup_->checkedId() >= 1 ? monthGroup_->checkedId() : 0;
      SetWeather(st, st);
      // Read back after the draw, so the checked option agrees with the month SetWeather leaves in
      // the state.
      if (st.weather.WeatherMonth >= 1) months_[st.weather.WeatherMonth]->setChecked(true);
    }
  } catch (const std::exception& e) {
    messages_.Inform("The weather cannot be drawn:\n" + QString::fromLocal8Bit(e.what()), kGameSetupTitle,
                     MessageIcon::Exclamation);
  }
  ShowWeatherLabels();
}

// Serves both a click and PrepareStadiumAndMonth. It does nothing once the game has started or for
// a month outside 1 to 6, so weather in play cannot be redrawn from here.
void GameSetupWindow::ChooseMonth(int month) {
  ProgramState& st = state_;
  if (st.switches.GameStarted || month < 1 || month > 6) return;
  st.weather.WeatherMonth = month;
  st.flow.WeatherDrawn = 0;
  try {
    SetWeather(st, st);
  } catch (const std::exception& e) {
    messages_.Inform("The weather cannot be drawn:\n" + QString::fromLocal8Bit(e.what()), kGameSetupTitle,
                     MessageIcon::Exclamation);
  }
  // Marks the draw as done even when it failed and was reported, so PrepareStadiumAndMonth does
  // not go on to a second attempt and a second message.
  st.flow.WeatherDrawn = 1;
  ShowWeatherLabels();
}

// Takes a list row: row 0 is stadium 1. The weather is drawn anew for the chosen park with the
// month now checked. A row outside the stadium table is ignored.
void GameSetupWindow::ChooseStadium(int index) {
  ProgramState& st = state_;
  if (index < 0 || index >= st.league.StadiumCount) return;
  st.weather.ParkNumber = index + 1;
  stadiumName_->setText("At: " + FromFileText(TrimRight(st.league.Stadiums[index + 1].StadiumName)));
  st.flow.WeatherDrawn = 0;
  st.weather.WeatherMonth = monthGroup_->checkedId() >= 1 ? monthGroup_->checkedId() : 0;
  try {
    SetWeather(st, st);
  } catch (const std::exception& e) {
    messages_.Inform("The weather cannot be drawn:\n" + QString::fromLocal8Bit(e.what()), kGameSetupTitle,
                     MessageIcon::Exclamation);
  }
  ShowWeatherLabels();
}

void GameSetupWindow::ShowWeatherLabels() {
  ProgramState& st = state_;
  // Changes the state, not just the label, and must come before the wind label is built from that
  // state.
  if (st.weather.GamePark.Surface == 1) st.weather.WindText = "Dome";
  temperature_->setText(FromFileText(TemperatureLabel(st)));
  wind_->setText(FromFileText(WindLabel(st)));
  precipitation_->setText(FromFileText(PrecipitationLabel(st)));
  // Without a value the label keeps its text; ShowSpread treats it the same way.
  if (const auto label = HomeFieldLabel(st, st)) homeField_->setText(FromFileText(*label));
}

void GameSetupWindow::ShowSpread() {
  spread_->setText(FromFileText(PointSpreadText(state_, state_)));
  if (const auto label = HomeFieldLabel(state_, state_)) homeField_->setText(FromFileText(*label));
}

void GameSetupWindow::ShowSampleLine() {
  const SettingsRecord& s = state_.setup.Settings;
  QPalette p = sample_->palette();
  p.setColor(QPalette::Window, StoredColour(s.PbpBackColor));
  p.setColor(QPalette::WindowText, StoredColour(s.PbpForeColor));
  sample_->setPalette(p);
  // One point size for each of the five entries in the font list: entry 3, "Large", gives 11. A
  // stored size past the end uses 9, the same as "Average".
  static constexpr double kSizes[5] = {7, 8, 9, 11, 13};
  sample_->setFont(ArialFont(s.PbpFontSize < 5 ? kSizes[s.PbpFontSize] : 9, pbpBold_->isChecked()));
}

void GameSetupWindow::PickColour(bool background) {
  SettingsRecord& s = state_.setup.Settings;
  // A reference to the chosen setting, so one path serves both colours and the assignment below
  // lands in the settings directly.
  Long& stored = background ? s.PbpBackColor : s.PbpForeColor;
  const QColor chosen = QColorDialog::getColor(StoredColour(stored), this, background ? "Background Color" : "Foreground Color");
  // Closing the colour dialog without a choice returns an invalid colour, and the stored one
  // stays. A colour that is chosen is stored at once, without waiting for "&Ok".
  if (!chosen.isValid()) return;
  stored = ColourToStore(chosen);
  ShowSampleLine();
}

// Copies the check boxes to the settings for Ok, with or without a game. Sliders and most lists
// are absent because their handlers have already stored them.
void GameSetupWindow::StorePreferences() {
  ProgramState& st = state_;
  SettingsRecord& s = st.setup.Settings;
  const bool client = st.switches.InternetClient;
  auto bit = [](QCheckBox* box) { return static_cast<Byte>(box->isChecked() ? 1 : 0); };
  st.setup.DisableInternetOption = disableInternet_->isChecked() ? "Y" : "N";
  s.AlwaysClickToHidePbp = bit(clickToHide_);
  s.PbpFontBold = bit(pbpBold_);
  s.ShowUniformNumbers = bit(uniform_);
  s.ShowEndZoneLogos = bit(endZone_);
  s.HideOffensiveOptions = bit(hideOptions_);
  s.SoundEffects = bit(sound_);
  s.WhistleSound = bit(whistle_);
  s.TeamTouchdownMusic = bit(teamTd_);
  s.PenaltyDisplayPause = bit(penaltyPause_);
  s.ShowVideo = bit(video_);
  s.DisplayInsetField = bit(inset_);
  // On a network client, short play-by-play and the play clock keep the values they have, matching
  // the closed clock frame in Activate.
  if (!client) {
    s.ShortPlayByPlay = bit(shortPbp_);
    s.UsePlayClock = bit(playClock_);
    if (playClock_->isChecked()) st.flow.PlayClockOn = true;
    // A blank list reports -1; skipping it keeps the stored clock instead of writing a negative
    // index.
    if (offenseClock_->currentIndex() >= 0) s.OffensePlayClock = static_cast<Integer>(offenseClock_->currentIndex());
    if (defenseClock_->currentIndex() >= 0) s.DefensePlayClock = static_cast<Integer>(defenseClock_->currentIndex());
  }
}

// Stores the preferences, then takes one of two ways. Without a game it saves the setup and hides.
// In a game it gathers the choices, applies them and, if that made a new game, goes on to the
// scenario window and the toss. Escape, the close box and Cancel in a new game end up here too.
void GameSetupWindow::Ok() {
  if (finishing_) return;
  // Set before any work, because the scenario window opens while this one is still visible and a
  // second "&Ok" or Escape would otherwise apply the choices twice. Activate clears it.
  finishing_ = true;
  ProgramState& st = state_;
  GameSwitches& w = st.switches;
  // Closes month and stadium so that the weather cannot be redrawn while the choices are being
  // applied.
  monthFrame_->setEnabled(false);
  stadiums_->setEnabled(false);
  try {
    StorePreferences();
    if (!w.GameInProgress) {
      SaveSetup(st);
      hide();
      return;
    }
    SettingsRecord& s = st.setup.Settings;
    s.OffensiveStatsOnField = offenseStats_->isChecked() ? 1 : 0;
    s.DefensiveStatsOnField = defenseStats_->isChecked() ? 1 : 0;
    s.PlayerFontBold = playerBold_->isChecked() ? 1 : 0;
    st.setup.PbpSpeed = pbpSpeed_->value();
    // Index 1 is the visitor and 2 the home team, as in the team slots. An unchecked Computer
    // option counts as Human.
    GameChoices choices;
    choices.CoachTypes[1] = visitorComputer_->isChecked() ? CoachKind::Computer : CoachKind::Human;
    choices.CoachTypes[2] = homeComputer_->isChecked() ? CoachKind::Computer : CoachKind::Human;
    choices.BothDefensesComputer = bothDefenses_->isChecked();
    choices.BothOffensesComputer = bothOffenses_->isChecked();
    choices.ZoomIndex = zoom_->currentIndex();
    choices.ExpandedBoxScore = expanded_->isChecked();
    choices.ReceiveFirstHalf = receive_->isChecked();
    // The result tells a new game from changes to a running one, and only a new game goes on to
    // the scenario and the toss.
    const bool newGame = ApplyGameChoices(st, st, choices);
    formOpen_ = false;
    // Opened modally and ahead of the toss; a host without that window simply goes on.
    if (newGame && w.ScenarioGame && windows_.Has("SCENARIOFORM")) windows_.Open("SCENARIOFORM", Modality::Modal);
    // The network host's toss waits for its client: the game runs it once the client has
    // set the game up.
    const bool networkHost = w.InternetHost && (w.ClientSlot == 1 || w.ClientSlot == 2);
    if (newGame && !networkHost) RunOpeningToss(st);
  } catch (const std::exception& e) {
    // The window still closes after this message, and whatever was written to the state before the
    // failure stays there.
    messages_.Inform("The preferences cannot be saved:\n" + QString::fromLocal8Bit(e.what()), kGameSetupTitle,
                     MessageIcon::Exclamation);
  }
  formOpen_ = false;
  hide();
}

// What it does depends on the game: a new game goes through Ok, and otherwise the window just
// hides. Settings whose handlers store at once keep their new values; check boxes and coach
// choices are dropped because they are read only in Ok.
void GameSetupWindow::Cancel() {
  GameSwitches& w = state_.switches;
  switch (SetupModeOf(w)) {
    case SetupMode::NewGame: Ok(); return;  // a new game cannot be left from here
    case SetupMode::RunningGame: formOpen_ = false; break;
    case SetupMode::PreferencesOnly: break;
  }
  finishing_ = true;
  hide();
}

// QDialog calls this for Escape, so that key stores and closes like "&Ok" instead of discarding.
void GameSetupWindow::reject() { Ok(); }

void GameSetupWindow::closeEvent(QCloseEvent* e) {
  // A window that is hidden or already finishing is left to the base class, so the choices are not
  // applied again.
  if (finishing_ || !isVisible()) {
    QDialog::closeEvent(e);
    return;
  }
  // The close box works only once the game has started; it then stores as "&Ok" does.
  if (!state_.switches.GameStarted) {
    // Without this the dialog would close on a new game before its choices were applied.
    e->ignore();
    return;
  }
  Ok();
  e->accept();
}

}  // namespace tolvane::ui

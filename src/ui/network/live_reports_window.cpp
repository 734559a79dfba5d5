/*
 * Shows the league network's two dialogs and registers them, with the address book window, around
 * one shared service. The reports window draws its grid straight from the service's list and
 * follows the service's signals: a changed list resets the model, and an announcement adds a line
 * to the notes. Both dialogs edit the same screen name and address in the settings, storing them
 * as the user types and reading them again at each show. Closing either one saves the preferences
 * and hides it, so it keeps its connections for the next show.
 */
#include "ui/network/live_reports_window.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"
#include "ui/network/address_book_window.hpp"
#include "ui/network/league_network_controls.hpp"

namespace tolvane::ui {

namespace {

constexpr Qt::WindowFlags kLeagueDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr const char* kSendAddressCaption = "Send Dynamic IP Address to  League Members";
constexpr const char* kDynamicAddressNote =
    "To receive scores with a dynamic IP address your screen name must match your member name in the league "
    "address book.";
// Per cent of the grid's width; the hidden id column has none.
constexpr int kColumnWidths[LiveReportModel::kColumns] = {3, 5, 17, 17, 35, 16, 11, 0};
// Titles, width shares and the column table in LiveReportModel::data are matched by position, so a
// column added or moved must change in all three. Both columns headed "Time" are intended: column
// 1 shows the row's clock and column 6 its received time.
constexpr const char* kColumnTitles[LiveReportModel::kColumns] = {"Qtr",       "Time",   "Visitor", "Home",
                                                                  "Highlight", "League", "Time",    "Id"};

void TakeMenuIcon(QWidget* window, QWidget* parent) {
  if (parent != nullptr) window->setWindowIcon(parent->window()->windowIcon());
}

// The own screen name and address boxes with the send button, as both windows have them.
QWidget* OwnAddressBoxes(QWidget* parent, QLineEdit*& screenName, QLineEdit*& address, QPushButton*& send) {
  auto* box = new QGroupBox("Dynamic IP Address", parent);
  box->setObjectName("DynamicAddressFrame");
  auto* layout = new QVBoxLayout(box);
  QLabel* note = PlainLabel(kDynamicAddressNote, box);
  note->setObjectName("DynamicAddressLabel");
  note->setAccessibleName("Dynamic IP address");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* row = new QHBoxLayout;
  screenName = NetworkLineEdit("MyScreenNameText", "My Screen Name", box);
  address = NetworkLineEdit("MyIpAddressText", "My IP Address", box);
  row->addWidget(PlainLabel("My Screen Name", box));
  row->addWidget(screenName, 1);
  row->addWidget(PlainLabel("My IP Address", box));
  row->addWidget(address, 1);
  layout->addLayout(row);
  send = CommandButton("IpSendCommand", kSendAddressCaption, box);
  layout->addWidget(send, 0, Qt::AlignLeft);
  return box;
}

void ShowOwnTexts(ProgramState& state, QLineEdit* screenName, QLineEdit* address) {
  // The stored texts lose their blanks on either side.
  state.setup.Settings.ScreenName = Trim(state.setup.Settings.ScreenName);
  state.setup.Settings.OwnAddress = Trim(state.setup.Settings.OwnAddress);
  // Setting a text from code does not emit textEdited, so filling the boxes does not run the store
  // handlers connected to them.
  screenName->setText(FromFileText(state.setup.Settings.ScreenName));
  address->setText(FromFileText(state.setup.Settings.OwnAddress));
}

}  // namespace

// ---- the grid's model ----

LiveReportModel::LiveReportModel(LiveReportList& reports, QObject* parent)
    : QAbstractTableModel(parent), reports_(reports) {}

// A valid parent means a cell, and cells of a flat table have no children. The top-level count is
// read from the service's list at each call, as the model keeps no copy.
int LiveReportModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(reports_.Rows().size());
}

int LiveReportModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant LiveReportModel::data(const QModelIndex& index, int role) const {
  // The row is checked against the list as it is now, since an index may have been made before the
  // list was emptied.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  // Screen readers get the same text as the display; other roles fall back to the view's defaults.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const LiveReportRow& row = reports_.Rows()[static_cast<std::size_t>(index.row())];
  const std::string* columns[kColumns] = {&row.quarter,   &row.clock,  &row.visitor,  &row.home,
                                          &row.highlight, &row.league, &row.received, &row.id};
  return ShownText(*columns[index.column()]);
}

QVariant LiveReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns) return {};
  return QString(kColumnTitles[section]);
}

// The list is changed by others without telling the model, so every change must be followed by
// this call. The reset makes the views read all rows again, and it drops the selection.
void LiveReportModel::Refresh() {
  beginResetModel();
  endResetModel();
}

// ---- FBInternetLiveUpdates ----

LiveReportsWindow::LiveReportsWindow(ProgramState& state, LiveReportService& service, MessageService& messages,
                                     QWidget* parent)
    : QDialog(parent, kLeagueDialogFlags), state_(state), service_(service), messages_(messages),
      model_(service.Reports(), this) {
  setObjectName("FBInternetLiveUpdates");
  setWindowTitle("Live Game Reports");
  setAccessibleName("Live Game Reports");
  TakeMenuIcon(this, parent);

  auto* layout = new QVBoxLayout(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("ScoreGrid");
  grid_->setAccessibleName("Live game reports");
  // The model is set before the id column is hidden, because the header ignores a column it does
  // not have yet.
  grid_->setModel(&model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  grid_->setWordWrap(false);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setColumnHidden(LiveReportModel::kColumns - 1, true);
  layout->addWidget(grid_, 3);

  noteList_ = new QListView(this);
  noteList_->setObjectName("AnnouncementList");
  noteList_->setAccessibleName("Address announcements received");
  noteList_->setModel(&notes_);
  noteList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  noteList_->setMaximumHeight(90);
  layout->addWidget(noteList_, 1);

  // Stays hidden until StartListening has a problem to show, so it takes no room in the layout
  // when all went well.
  status_ = PlainLabel(QString(), this);
  status_->setObjectName("StatusLabel");
  status_->setAccessibleName("Listening");
  status_->setWordWrap(true);
  status_->setStyleSheet("color: #a00000;");
  status_->hide();
  layout->addWidget(status_);

  QPushButton* send = nullptr;
  layout->addWidget(OwnAddressBoxes(this, myScreenName_, myAddress_, send));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* clear = CommandButton("Command2", "Clear", this);
  QPushButton* hideButton = CommandButton("Command1", "Hide", this);
  buttons->addWidget(clear);
  buttons->addWidget(hideButton);
  layout->addLayout(buttons);

  connect(clear, &QPushButton::clicked, this, &LiveReportsWindow::ClearReports);
  connect(hideButton, &QPushButton::clicked, this, &LiveReportsWindow::HideWindow);
  connect(send, &QPushButton::clicked, this, &LiveReportsWindow::SendAddress);
  // textEdited fires for typing only. What is typed goes into the settings at once and reaches the
  // saved preferences with the next save, without a button of its own.
  connect(myScreenName_, &QLineEdit::textEdited, this, [this](const QString& t) { StoreScreenName(state_, t); });
  connect(myAddress_, &QLineEdit::textEdited, this, [this](const QString& t) { StoreOwnAddress(state_, t); });
  connect(&service_, &LiveReportService::ReportsChanged, this, [this] { model_.Refresh(); });
  connect(&service_, &LiveReportService::AnnouncementNoted, this, [this](const QString& note) {
    const int row = notes_.rowCount();
    notes_.insertRows(row, 1);
    notes_.setData(notes_.index(row), note);
    // New notes go at the end, so the oldest leave from the top. With the 201st note, 201 - 200 =
    // 1 row is removed.
    if (notes_.rowCount() > 200) notes_.removeRows(0, notes_.rowCount() - 200);
    noteList_->scrollToBottom();
  });

  // The load: where the window was last, the listening by the switches, an empty grid.
  FitToScreen(this, QSize(900, 520));
  const SettingsRecord& settings = state_.setup.Settings;
  // A stored place with neither coordinate above 0 counts as none, and the window stays where it
  // is.
  if (settings.LiveUpdatesLeft > 0 || settings.LiveUpdatesTop > 0)
    move(static_cast<int>(settings.LiveUpdatesLeft), static_cast<int>(settings.LiveUpdatesTop));
  StartListening();
  // The list belongs to the service, so making this window also discards reports that were
  // gathered before it existed.
  ClearReports();
}

// Run at the load and again at each show. An empty result clears and hides an earlier problem
// text, so the line tells of the latest attempt only.
void LiveReportsWindow::StartListening() {
  const QString problems = service_.StartListening();
  status_->setText(problems);
  status_->setVisible(!problems.isEmpty());
}

void LiveReportsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // "&Live Game Reports" turns receiving on: a window loaded before listens from now on.
  StartListening();
  // The other dialog edits the same two settings, so the boxes are filled again at each show.
  Form_Activate();
  SetColumnWidths();
}

void LiveReportsWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  SetColumnWidths();
}

void LiveReportsWindow::SetColumnWidths() {
  // The shares of the grid's width, the quarter and the clock at least as wide as their
  // texts, all of them scaled to fit the grid without a scroll bar.
  const QFontMetrics metrics(grid_->font());
  // The viewport is the area inside the frame and any scroll bar, which is the width the columns
  // have to share.
  const int width = grid_->viewport()->width();
  int widths[LiveReportModel::kColumns - 1];
  int total = 0;
  for (int c = 0; c < LiveReportModel::kColumns - 1; ++c) {
    // At a width of 1000 with no text minimum in force, the shares give 30, 50, 170, 170, 350, 160
    // and 110, a total of 1040. Scaling then turns the highlight column's 350 into 350 * 1000 /
    // 1040 = 336. Integer division rounds down, so the columns together cannot exceed the width.
    widths[c] = width * kColumnWidths[c] / 100;
    if (c == 0) widths[c] = std::max(widths[c], metrics.horizontalAdvance("Qtr") + 14);
    if (c == 1) widths[c] = std::max(widths[c], metrics.horizontalAdvance("  12:00") + 14);
    total += widths[c];
  }
  for (int c = 0; c < LiveReportModel::kColumns - 1; ++c)
    grid_->setColumnWidth(c, total > 0 ? widths[c] * width / total : 0);
}

void LiveReportsWindow::Form_Activate() { ShowOwnTexts(state_, myScreenName_, myAddress_); }

void LiveReportsWindow::ClearReports() {
  // Clearing goes past the model, so the refresh must follow or the grid would still count rows
  // that are gone.
  service_.Reports().Clear();
  model_.Refresh();
}

// x() and y() include the window frame, as move() in the constructor does, so the window comes
// back to the same spot without drifting by the title bar. Hiding does not stop the listening:
// reports and notes still arrive in the hidden window.
void LiveReportsWindow::HideWindow() {
  state_.setup.Settings.LiveUpdatesLeft = x();
  state_.setup.Settings.LiveUpdatesTop = y();
  SavePreferences(state_);
  hide();
}

// QDialog sends both Esc and the title bar's close button here, so each way out keeps the place.
// The base method is not called, and no rejected signal is emitted.
void LiveReportsWindow::reject() { HideWindow(); }

// Sends what the boxes show now; refusals and the lack of member addresses are told by the service
// through the message service.
void LiveReportsWindow::SendAddress() {
  service_.SendAnnouncement(myAddress_->text(), myScreenName_->text(), messages_);
}

// ---- FBInternetSettings ----

InternetSettingsWindow::InternetSettingsWindow(ProgramState& state, LiveReportService& service,
                                               MessageService& messages, QWidget* parent)
    : QDialog(parent, kLeagueDialogFlags), state_(state), service_(service), messages_(messages) {
  setObjectName("FBInternetSettings");
  setWindowTitle("Internet Settings");
  setAccessibleName("Internet Settings");
  TakeMenuIcon(this, parent);

  auto* layout = new QVBoxLayout(this);
  auto* switches = new QGroupBox("Live Score Updates", this);
  switches->setObjectName("LiveUpdatesFrame");
  auto* switchLayout = new QVBoxLayout(switches);
  // Makes one check box whose caption is also its accessible name. The boxes appear in the order
  // of the calls.
  auto check = [&](const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, switches);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    switchLayout->addWidget(box);
    return box;
  };
  receive_ = check("ReceiveLiveScoreUpdatesCheck", "Receive Live Score Updates");
  send_ = check("SendLiveScoreUpdatesCheck", "Send Live Score Updates");
  always_ = check("AlwaysDisplayLiveUpdatesCheck",
                  "Always Display Live Score Updates Box When Opening Tolvane Software");
  layout->addWidget(switches);
  QPushButton* sendAddress = nullptr;
  layout->addWidget(OwnAddressBoxes(this, myScreenName_, myAddress_, sendAddress));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* ok = CommandButton("OkCommand", "Ok", this);
  buttons->addWidget(ok);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &InternetSettingsWindow::OkCommand);
  connect(sendAddress, &QPushButton::clicked, this, &InternetSettingsWindow::SendAddress);
  connect(myScreenName_, &QLineEdit::textEdited, this, [this](const QString& t) { StoreScreenName(state_, t); });
  connect(myAddress_, &QLineEdit::textEdited, this, [this](const QString& t) { StoreOwnAddress(state_, t); });
  FitToScreen(this, QSize(640, 340));
  // The load reads the address book the announcement goes to.
  LoadAddressBook(state_);
}

void InternetSettingsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void InternetSettingsWindow::Form_Activate() {
  ShowOwnTexts(state_, myScreenName_, myAddress_);
  const SettingsRecord& settings = state_.setup.Settings;
  // Only the value 1 counts as on. Any other number shows an empty box, and is then stored as 0
  // when the dialog closes.
  receive_->setChecked(settings.ReceiveLiveUpdates == 1);
  send_->setChecked(settings.SendLiveUpdates == 1);
  always_->setChecked(settings.AlwaysShowLiveUpdates == 1);
}

// Stores the switches without opening or closing a socket. The service reads the receive and send
// switches when the live reports window is next loaded or shown.
void InternetSettingsWindow::OkCommand() {
  SettingsRecord& settings = state_.setup.Settings;
  settings.ReceiveLiveUpdates = receive_->isChecked() ? 1 : 0;
  settings.SendLiveUpdates = send_->isChecked() ? 1 : 0;
  settings.AlwaysShowLiveUpdates = always_->isChecked() ? 1 : 0;
  SavePreferences(state_);
  hide();
}

// There is no way to leave without storing: Esc and the close button keep the ticks just as the
// button does.
void InternetSettingsWindow::reject() { OkCommand(); }

void InternetSettingsWindow::SendAddress() {
  service_.SendAnnouncement(myAddress_->text(), myScreenName_->text(), messages_);
}

// ---- registration ----

LiveReportService* RegisterLeagueNetworkWindows(WindowHost& host, ProgramState& state, MessageService& messages,
                                                LeagueNetworkOptions options, QObject* owner,
                                                std::unique_ptr<Network> network) {
  // The service is a child of the owner and the window factories below keep a plain pointer to it,
  // along with references to the state and the message service. All three must outlive the host's
  // use of the factories.
  auto* service = new LiveReportService(state, host, std::move(options), std::move(network), owner);
  service->Install();
  // The ticker of each game window.
  QObject::connect(&host, &WindowHost::WindowOpening, service, [service](const QString& form, QWidget* window, Modality) {
    // The connection is made by name, so this code needs no game window class, but a renamed slot
    // shows up only as a warning at run time. The unique connection keeps a game window that opens
    // several times from getting each ticker more than once; Qt offers that check for slots, not
    // for lambdas.
    if (form == "GAMEFORM" && window != nullptr)
      QObject::connect(service, SIGNAL(TickerShown(QString)), window, SLOT(ShowLiveUpdate(QString)),
                       Qt::UniqueConnection);
  });
  host.Register("FBADDRESSBOOK", [&state](QWidget* parent) { return new AddressBookWindow(state, parent); });
  host.Register("FBInternetLiveUpdates", [&state, service, &messages](QWidget* parent) {
    return new LiveReportsWindow(state, *service, messages, parent);
  });
  host.Register("FBInternetSettings", [&state, service, &messages](QWidget* parent) {
    return new InternetSettingsWindow(state, *service, messages, parent);
  });
  return service;
}

}  // namespace tolvane::ui

/*
 * Forwards each engine report to the listener installed earlier and, when live reports are wanted,
 * copies the game's report and queues it to the window thread, which sends it out through the
 * league network. Reports coming in take the opposite path: the network calls back, new ones enter
 * the list, and the list and ticker signals go out once the batch has been taken. A one-second
 * timer drives the network's periodic work. Sending, listening and the callbacks share the league
 * object and the settings, so all of them belong on the window thread.
 */
#include "ui/network/live_report_service.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QMetaObject>
#include <QTime>
#include <utility>

#include "core/data/text.hpp"
#include "core/game/weather.hpp"
#include "core/network/address_book.hpp"
#include "platform/network/network_module.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/network/league_network_controls.hpp"

namespace tolvane::ui {

// The order of the members in the header matters: the league is built from the options and the
// network, so both must be initialised before it, and on destruction it goes before the network it
// was given. A null network selects the late-made one, whose problems are reported through the
// callback.
LiveReportService::LiveReportService(ProgramState& state, WindowHost& windows, LeagueNetworkOptions options,
                                     std::unique_ptr<tolvane::Network> network, QObject* parent)
    : QObject(parent), state_(state), windows_(windows), options_(std::move(options)),
      network_(network ? std::move(network) : MakeLateNetwork([this](const std::string& problem) {
        // Told over the window in front, once the report that wanted the network is done.
        QTimer::singleShot(0, this, [problem] {
          auto* box = new QMessageBox(QMessageBox::Warning, "Tolvane Football", QString::fromStdString(problem),
                                      QMessageBox::Ok, QApplication::activeWindow());
          box->setTextFormat(Qt::PlainText);
          box->setAttribute(Qt::WA_DeleteOnClose);
          box->open();
        });
      })),
      league_(std::make_unique<LeagueNetwork>(*network_, static_cast<LeagueNetworkEvents&>(*this), options_)) {
  ticks_.setInterval(1000);
  connect(&ticks_, &QTimer::timeout, this, [this] { league_->Tick(); });
  ticks_.start();
}

// Puts the earlier listener back while this service still heads the chain, so the engine does not
// go on calling a destroyed object.
LiveReportService::~LiveReportService() {
  if (state_.playReports == this) state_.playReports = next_;
}

void LiveReportService::Install() {
  // A second installation must do nothing: next_ would become this service itself, and each
  // forwarded call would then recurse without end.
  if (state_.playReports == this) return;
  next_ = state_.playReports;
  state_.playReports = this;
}

// ---- the engine's calls, on the game's thread ----

void LiveReportService::SendLiveUpdates(const Game& game) {
  // The earlier listener gets its call before the switches are looked at, so turning live reports
  // off here does not silence it.
  if (next_ != nullptr) next_->SendLiveUpdates(game);
  if (!LiveReportWanted(state_.setup.Settings, game)) return;
  LiveReportContent content = LiveReportContentOf(game, PointSpreadText(state_, game));
  // The queued call owns its content and holds no reference to the game, which may have moved on
  // by the time the window thread runs it.
  QMetaObject::invokeMethod(this, [this, content = std::move(content)] { SendReport(content); },
                            Qt::QueuedConnection);
}

void LiveReportService::SendPlayByPlay(const Game& game) {
  if (next_ != nullptr) next_->SendPlayByPlay(game);
}
void LiveReportService::SendSpecialUpdate(const Game& game) {
  if (next_ != nullptr) next_->SendSpecialUpdate(game);
}
void LiveReportService::SendStatsUpdate(const Game& game) {
  if (next_ != nullptr) next_->SendStatsUpdate(game);
}
void LiveReportService::SendGameDone(const Game& game) {
  if (next_ != nullptr) next_->SendGameDone(game);
}
void LiveReportService::SendLineup(const Game& game) {
  if (next_ != nullptr) next_->SendLineup(game);
}
void LiveReportService::SendSlotLineup(const Game& game, int slot) {
  if (next_ != nullptr) next_->SendSlotLineup(game, slot);
}

// ---- the window thread ----

QString LiveReportService::StartListening() {
  QString problems;
  std::string error;
  // A switch that is off skips the listen call, so it adds no problem text. The two ports are
  // tried independently: a failure on the first is noted and the second still gets its turn.
  if (state_.setup.Settings.ReceiveLiveUpdates == 1 && !league_->ListenForReports(error))
    problems += QString("Live game reports cannot be received on port %1: %2\n")
                    .arg(options_.reportPort)
                    .arg(QString::fromStdString(error));
  error.clear();
  if (state_.setup.Settings.SendLiveUpdates == 1 && !league_->ListenForAnnouncements(error))
    problems += QString("Address announcements cannot be received on port %1: %2\n")
                    .arg(options_.announcementPort)
                    .arg(QString::fromStdString(error));
  return problems.trimmed();
}

void LiveReportService::SendReport(const LiveReportContent& content) {
  // The live-report window is loaded, hidden, when the first report goes out: its load
  // starts the listening.
  windows_.Load("FBInternetLiveUpdates");
  league_->SendReport(content, state_.addressBook.AddressBook[1]);
}

void LiveReportService::SendAnnouncement(const QString& ownAddress, const QString& screenName,
                                         MessageService& messages) {
  const std::string refusal = AnnouncementRefusal(ToFileText(ownAddress), ToFileText(screenName));
  if (!refusal.empty()) {
    messages.Inform(QString::fromStdString(refusal), QString::fromStdString(refusal));
    return;
  }
  // Reached only when the announcement was not refused, so a refusal leaves the receive switch as
  // it was. The switch changes in memory; this method does not save the preferences.
  state_.setup.Settings.ReceiveLiveUpdates = 1;
  int started = 0;
  {
    // The inner block ends the hourglass before the message about missing addresses can open.
    HourglassPointer hourglass;
    started = league_->SendAnnouncement(state_.addressBook.AddressBook[1], ToFileText(screenName),
                                        ToFileText(ownAddress));
  }
  if (started == 0) messages.Inform(kNoMemberAddressesText, kNoMemberAddressesText);
}

void LiveReportService::ReportReceived(const LiveReport& report) {
  // A report the list does not take ends here, so it causes neither a redraw nor a ticker.
  if (!reports_.Add(report, QTime::currentTime().toString("hh:mm:ss").toStdString())) return;
  listChanged_ = true;
  const GameSwitches& sw = state_.switches;
  if (!sw.GameInProgress) return;
  const SlotState& t = state_.teamSlots;
  if (ReportAboutGame(report, t.SlotTeams[1].City, t.SlotTeams[2].City)) return;
  // A later report of the same batch overwrites this text. Three new reports about other games
  // give one list signal, one ticker with the last report's text and one beep.
  ticker_ = ShownText(LiveTickerText(report));
}

void LiveReportService::ReportsTaken() {
  // The list and the ticker are shown once for the reports of a turn.
  if (std::exchange(listChanged_, false)) Q_EMIT ReportsChanged();
  if (ticker_.isEmpty()) return;
  // The exchange empties the stored text before the slots run, so the same ticker is not shown
  // again by the next batch.
  Q_EMIT TickerShown(std::exchange(ticker_, QString()));
  QApplication::beep();
}

void LiveReportService::AnnouncementReceived(const IpAnnouncement& announcement, const std::string& sender) {
  // Applied before the note is made, because the note is worded from the match and from the
  // address book as it stands afterwards.
  const AnnouncementMatch match = ApplyIpAnnouncement(state_, announcement, sender);
  Q_EMIT AnnouncementNoted(
      ShownText(AnnouncementNote(state_.addressBook.AddressBook[1], announcement, match, sender)));
}

}  // namespace tolvane::ui

#pragma once
// The program's side of the league network: the engine's live-report listener (installed
// in ProgramState::playReports; the other reports go on to the listener installed before
// it), the sockets of ports 1453 and 1454, the list of reports received, the ticker of the
// game window and the announcements that arrive.
//
// The engine calls SendLiveUpdates on the game's thread: the report is read from the game
// there and handed to the window thread, where the sockets live.

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "core/data/state.hpp"
#include "core/network/league_network.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane::ui {

class WindowHost;
class MessageService;

class LiveReportService : public QObject, public PlayReports, private LeagueNetworkEvents {
  Q_OBJECT
 public:
  LiveReportService(ProgramState& state, WindowHost& windows, LeagueNetworkOptions options,
                    std::unique_ptr<Network> network, QObject* parent = nullptr);
  ~LiveReportService() override;

  // Installs this service as the engine's listener; what it does not handle goes on to the
  // listener that was installed before.
  void Install();

  // PlayReports, on the game's thread.
  void SendLiveUpdates(const Game& game) override;
  void SendPlayByPlay(const Game& game) override;
  void SendSpecialUpdate(const Game& game) override;
  void SendStatsUpdate(const Game& game) override;
  void SendGameDone(const Game& game) override;
  void SendLineup(const Game& game) override;
  void SendSlotLineup(const Game& game, int slot) override;

  // On the window thread: the live-report window's load starts listening by the switches;
  // an empty text when all went well, else why not.
  QString StartListening();
  void SendReport(const LiveReportContent& content);
  // "Send Dynamic IP Address to League Members" from either window, with its two boxes.
  void SendAnnouncement(const QString& ownAddress, const QString& screenName, MessageService& messages);

  LiveReportList& Reports() { return reports_; }
  LeagueNetwork& Links() { return *league_; }
  const LeagueNetworkOptions& Options() const { return options_; }

 Q_SIGNALS:
  void ReportsChanged();
  void TickerShown(const QString& text);
  void AnnouncementNoted(const QString& note);

 private:
  void ReportReceived(const LiveReport& report) override;
  void ReportsTaken() override;
  void AnnouncementReceived(const IpAnnouncement& announcement, const std::string& sender) override;

  ProgramState& state_;
  WindowHost& windows_;
  LeagueNetworkOptions options_;
  std::unique_ptr<tolvane::Network> network_;
  std::unique_ptr<LeagueNetwork> league_;
  LiveReportList reports_;
  bool listChanged_ = false;
  QString ticker_;  // the ticker of the newest report not about this machine's game
  PlayReports* next_ = nullptr;
  QTimer ticks_;
};

}  // namespace tolvane::ui

#pragma once
// The league network's windows: the live game reports (form FBInternetLiveUpdates) with the
// grid of reports received and the address announcement, and the internet settings (form
// FBInternetSettings) with the three live-report switches.

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTableView>
#include <memory>

#include "core/data/state.hpp"
#include "core/network/league_network.hpp"
#include "ui/network/live_report_service.hpp"

namespace tolvane::ui {

class MessageService;
class WindowHost;

// The reports received, newest first: "Qtr", "Time", "Visitor", "Home", "Highlight",
// "League", "Time" and the hidden id.
class LiveReportModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kColumns = 8;
  explicit LiveReportModel(LiveReportList& reports, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void Refresh();

 private:
  LiveReportList& reports_;
};

class LiveReportsWindow : public QDialog {
  Q_OBJECT
 public:
  LiveReportsWindow(ProgramState& state, LiveReportService& service, MessageService& messages,
                    QWidget* parent = nullptr);

  void Form_Activate();
  void ClearReports();  // "Clear"
  void HideWindow();    // "Hide": the place kept in the preferences, which are saved
  void SendAddress();   // "Send Dynamic IP Address to  League Members"

  QTableView* Grid() const { return grid_; }
  LiveReportModel& Model() { return model_; }
  QStringListModel& Notes() { return notes_; }
  QLabel* Status() const { return status_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;  // Esc is "Hide"

 private:
  void SetColumnWidths();
  void StartListening();

  ProgramState& state_;
  LiveReportService& service_;
  MessageService& messages_;
  LiveReportModel model_;
  QStringListModel notes_;
  QTableView* grid_;
  QListView* noteList_;
  QLineEdit* myScreenName_;
  QLineEdit* myAddress_;
  QLabel* status_;
};

class InternetSettingsWindow : public QDialog {
  Q_OBJECT
 public:
  InternetSettingsWindow(ProgramState& state, LiveReportService& service, MessageService& messages,
                         QWidget* parent = nullptr);

  void Form_Activate();
  void OkCommand();  // the three switches stored and the preferences saved
  void SendAddress();

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc is "Ok"

 private:
  ProgramState& state_;
  LiveReportService& service_;
  MessageService& messages_;
  QLineEdit* myScreenName_;
  QLineEdit* myAddress_;
  QCheckBox* receive_;
  QCheckBox* send_;
  QCheckBox* always_;
};

// The league network's windows and the service they share, made here as a child of `owner`
// and installed as the engine's live-report listener.
LiveReportService* RegisterLeagueNetworkWindows(WindowHost& host, ProgramState& state, MessageService& messages,
                                                LeagueNetworkOptions options, QObject* owner,
                                                std::unique_ptr<Network> network = nullptr);

}  // namespace tolvane::ui

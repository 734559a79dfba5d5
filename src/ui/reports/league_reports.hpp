#pragma once
// The league reports of the main menu: each is written from the league's files by the
// engine and shown in the report viewer. A report that loads every team shows how far it
// got in a progress window meanwhile. The report filter and the team comparison charts are
// registered here too.

#include <QWidget>

#include "core/data/state.hpp"
#include "core/reports/league_report_common.hpp"
#include "ui/common/window_host.hpp"

class QProgressDialog;

namespace tolvane::ui {

// FBREPORTVALID (kept) and TEAMCOMPAREFORM.
void RegisterLeagueReportWindows(WindowHost& host, ProgramState& state);

// A progress window over `parent` for as long as it lives, with the engine's callback.
class ReportLoadProgress {
 public:
  ReportLoadProgress(QWidget* parent, const QString& title);
  ~ReportLoadProgress();
  ReportLoadProgress(const ReportLoadProgress&) = delete;
  ReportLoadProgress& operator=(const ReportLoadProgress&) = delete;
  ReportProgress Callback();

 private:
  QProgressDialog* dialog_;
};

void ShowStandingsReport(WindowHost& windows, ProgramState& state);
void ShowRecordsReport(WindowHost& windows, ProgramState& state);
void ShowPowerRankings(WindowHost& windows, ProgramState& state);
// Tells that the league has no salary cap, when it has none.
void ShowSalaryCapReport(WindowHost& windows, ProgramState& state, QWidget* parent);
void ShowDirectoryReport(WindowHost& windows, ProgramState& state);
void ShowInjuryReport(WindowHost& windows, ProgramState& state, QWidget* parent);
// The awards of the teams of the report filter, combined positions drawn from the league's
// generator.
void ShowAwardsReport(WindowHost& windows, ProgramState& state, QWidget* parent);

}  // namespace tolvane::ui

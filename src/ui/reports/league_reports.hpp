#pragma once
// The league reports of the main menu: each is written from the league's files by the
// engine and shown in the report viewer. A report that loads every team is built on a
// worker and shows how far it got in a progress window meanwhile; the report viewer opens
// once it is built. The report filter and the team comparison charts are
// registered here too.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "core/data/state.hpp"
#include "core/reports/league_report_common.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

// FBREPORTVALID (kept) and TEAMCOMPAREFORM.
void RegisterLeagueReportWindows(WindowHost& host, ProgramState& state);

// Runs `build` on the report worker of `parent`, a progress window over `parent` showing
// how far it got, then `then` on the window thread with the failure's text (empty when it
// built). One report of a window at a time: false, and nothing runs, while one is built.
// `build` takes what it uses by value or from the league, never from the window.
bool BuildReportWithProgress(QWidget* parent, const QString& title,
                             std::function<void(const ReportProgress& progress)> build,
                             std::function<void(const QString& failure)> then);
// The same with what `build` returns handed to `then`.
template <typename Built>
bool BuildReportWithProgress(QWidget* parent, const QString& title, std::function<Built(const ReportProgress&)> build,
                             std::function<void(Built built, const QString& failure)> then) {
  auto built = std::make_shared<Built>();
  return BuildReportWithProgress(
      parent, title, [built, build = std::move(build)](const ReportProgress& progress) { *built = build(progress); },
      [built, then = std::move(then)](const QString& failure) { then(std::move(*built), failure); });
}
// Whether a report of `parent` is being built.
bool BuildingReport(const QWidget* parent);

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

#pragma once
// Showing a report: every window hands its report to the report viewer (STATREPORT) through
// these. A report writer of the engine writes the hand-off file (HandOffReport, in
// core/reports/report_handoff.hpp); the window then shows it:
//
//   ShowHandedOffReport(windows_, ViewBigGameChart(state_, option, quantity));
//
// or hands off and shows lines it has at hand in one step:
//
//   ShowReportLines(windows_, state_, ScheduleReportLines(state_), "SCHEDULE", "Schedule Menu");
//
// From windows and menus the viewer is modal and maximized, and the call returns when it is
// hidden again; beside a game it is modeless, in its own size, and the game goes on.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/state.hpp"
#include "core/network/mail.hpp"
#include "core/reports/report_handoff.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

// Registers the viewer (STATREPORT), the week reports (FBWEEKREPORTS) and the team reports
// (TEAMREPORTS) with the host; the viewer's game redraw goes through the game display port
// of `state`, and it mails reports through `mail` (the mail service's sender; none: a report
// cannot be mailed).
void RegisterReportWindows(WindowHost& host, ProgramState& state,
                           std::function<std::unique_ptr<MailSender>()> mail = {});

// The report, in the viewer opened modal from a window or a menu.
// `over`, when given, is the window the viewer stands over (it comes back when it closes).
void ShowHandedOffReport(WindowHost& windows, const HandedOffReport& report, QWidget* over = nullptr);
// The report, in the viewer opened beside the game, which goes on; `game`, when given, is
// the game window the viewer belongs to (it comes back on top when the viewer closes).
void ShowHandedOffReportOverGame(WindowHost& windows, const HandedOffReport& report, QWidget* game = nullptr);

// Hands `lines` off as a report of `kind` (std::nullopt: the viewer keeps its kind) and shows
// them, modal or beside a game. A hand-off file that cannot be written is told in a message
// titled `title`, and false returned.
bool ShowReportLines(WindowHost& windows, League& league, const std::vector<std::string>& lines,
                     std::optional<std::string_view> kind, const std::string& title,
                     Modality modality = Modality::Modal, QWidget* game = nullptr);

}  // namespace tolvane::ui

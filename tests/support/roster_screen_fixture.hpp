#pragma once
// The roster screen over a sample league, as the team menu hands it over, with every
// message and question scripted: the base of the window tests of the roster screen and of
// the windows it opens.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>

#include "core/data/setup.hpp"
#include "core/data/slots.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "support/sample_league.hpp"
#include "support/window_fixture.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/team_menu_window.hpp"

namespace tolvane::test {

struct RosterScreenFixture {
  explicit RosterScreenFixture(int teams = 4, std::uint64_t seed = 3) : league(teams, seed) {
    SaveSetup(s);
    s.setup.ReportFolder = s.setup.ProgramFolder;
    messages.SetScript([this](const ui::MessageRequest& r) {
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      return answers.isEmpty() || answers.takeFirst() ? QMessageBox::Yes : QMessageBox::No;
    });
    s.messages = &messages;
    ui::RegisterTeamWindows(host, s, messages);
    ui::RegisterCoachingWindows(host, s);
    ui::RegisterReportWindows(host, s);
    host.SetModalScript([this](QWidget* w) {
      auto it = onModal.find(w->objectName());
      if (it != onModal.end()) it->second(w);
      if (w->isVisible()) w->hide();
    });
  }
  ~RosterScreenFixture() { s.messages = &s.silentMessages; }

  // The team as the team menu hands it over: loaded into slot 1, context "ROSTER".
  ui::RosterWindow& Roster(int team = 1) {
    MakeSlotsNew(s.teamSlots);
    LoadTeam(s, s, 1, team);
    s.teamSlots.SlotTeamNumbers[1] = team;
    s.switches.GameInProgress = false;
    s.switches.FormCallerMode = WindowContext::Roster;
    s.switches.RosterSlot = 1;
    auto* w = qobject_cast<ui::RosterWindow*>(host.Load("ROSTERFORM"));
    w->resize(1024, 740);
    w->show();
    return *w;
  }
  QStringList Texts() const { return ShownTexts(messages); }

  SampleLeague league;
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QList<bool> answers;  // Yes/No questions answered in turn, then Yes
  QWidget owner;
  ui::WindowHost host{&owner};
  // What each modal window does when it comes up, by form name; none = closed at once.
  std::map<QString, std::function<void(QWidget*)>> onModal;
};

}  // namespace tolvane::test

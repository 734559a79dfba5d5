#pragma once
// What the window tests read back: the schedule as saved on disk, and the texts of the
// boxes and questions a window showed; and stand-ins for the windows a window opens.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::test {

// The league's SKED as a new program would load it.
inline List1<ScheduleGameRecord> SavedSchedule(const ProgramState& s) {
  League fresh;
  fresh.setup.LeagueFolder = s.setup.LeagueFolder;
  fresh.league.TeamCities = s.league.TeamCities;
  LoadSchedule(fresh);
  return fresh.league.Schedule;
}

inline QStringList ShownTexts(const ui::MessageService& messages) {
  QStringList t;
  for (const auto& m : messages.History()) t << m.text;
  return t;
}

// Stands a plain window in for each of `forms`, and has every modal opening note its
// window's name in `opened` and close it at once.
inline void StandInForms(ui::WindowHost& host, std::initializer_list<const char*> forms, QStringList& opened) {
  for (const char* form : forms)
    host.Register(form, [form](QWidget* parent) {
      auto* w = new QWidget(parent, Qt::Window);
      w->setObjectName(form);
      return w;
    });
  host.SetModalScript([&opened](QWidget* w) {
    opened << w->objectName();
    w->hide();
  });
}

}  // namespace tolvane::test

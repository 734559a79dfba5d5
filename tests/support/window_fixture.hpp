#pragma once
// What the window tests read back: the schedule as saved on disk, and the texts of the
// boxes and questions a window showed.

#include <QString>
#include <QStringList>

#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"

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

}  // namespace tolvane::test

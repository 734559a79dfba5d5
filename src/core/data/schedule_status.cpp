/*
 * Turns a schedule status into its one letter and back; the any-case form goes through that text,
 * so 'p' becomes "P" and then Played, while Unset stays Unset.
 */
#include "core/data/schedule_status.hpp"

#include "core/data/text.hpp"

namespace tolvane {

ScheduleStatus ParseScheduleStatus(std::string_view letter) {
  if (letter.empty()) return ScheduleStatus::Unset;
  return static_cast<ScheduleStatus>(static_cast<unsigned char>(letter.front()));
}

std::string ScheduleStatusLetter(ScheduleStatus status) {
  if (status == ScheduleStatus::Unset) return {};
  return std::string(1, static_cast<char>(status));
}

ScheduleStatus ScheduleStatusAnyCase(ScheduleStatus status) {
  return ParseScheduleStatus(UpperCase(ScheduleStatusLetter(status)));
}

}  // namespace tolvane

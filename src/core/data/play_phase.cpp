#include "core/data/play_phase.hpp"

#include <array>
#include <utility>

namespace tolvane {

namespace {

constexpr std::array<std::pair<PlayPhase, std::string_view>, 14> kPhaseWords{{
    {PlayPhase::None, ""},
    {PlayPhase::Kickoff, "KICKOFF"},
    {PlayPhase::KickReturn, "KICKRETURN"},
    {PlayPhase::Offense, "OFFENSE"},
    {PlayPhase::Defense, "DEFENSE"},
    {PlayPhase::OffensePlayer, "OFFPLAYER"},
    {PlayPhase::Punt, "PUNT"},
    {PlayPhase::PuntReturn, "PUNTRETURN"},
    {PlayPhase::FieldGoal, "FIELDGOAL"},
    {PlayPhase::FieldGoalReturn, "FIELDGOALRETURN"},
    {PlayPhase::ExtraPoint, "EXTRAPOINT"},
    {PlayPhase::ExtraPointOffense, "EXTRAPOINTOFFENSE"},
    {PlayPhase::ExtraPointDefense, "EXTRAPOINTDEFENSE"},
    {PlayPhase::ExtraPointOffensePlayer, "EXTRAPOINTOFFPLAYER"},
}};

// The saved game's header keeps 15 characters of the word.
constexpr std::size_t kHeaderWordLength = 15;

}  // namespace

std::string_view PlayPhaseWord(PlayPhase phase) {
  for (const auto& [p, word] : kPhaseWords)
    if (p == phase) return word;
  return "";
}

std::optional<PlayPhase> ParsePlayPhase(std::string_view word) {
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  for (const auto& [phase, full] : kPhaseWords)
    if (word == full || (word.size() == kHeaderWordLength && full.substr(0, kHeaderWordLength) == word)) return phase;
  return std::nullopt;
}

}  // namespace tolvane

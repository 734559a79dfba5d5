/*
 * Translates between the calling phase and its saved-game word through one table that both
 * directions share, so a phase's word is changed in a single place.
 */
#include "core/data/play_phase.hpp"

#include "core/data/word_table.hpp"

namespace tolvane {

namespace {

constexpr WordTable<PlayPhase, 14> kPhaseWords{{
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

std::string_view PlayPhaseWord(PlayPhase phase) { return WordOf(kPhaseWords, phase); }

// Some words are longer than the header keeps, yet their cuts stay distinct: EXTRAPOINTOFFENSE
// comes back as EXTRAPOINTOFFEN and EXTRAPOINTOFFPLAYER as EXTRAPOINTOFFPL. A new word must also
// differ within its first 15 characters.
std::optional<PlayPhase> ParsePlayPhase(std::string_view word) {
  return ValueOfField(kPhaseWords, word, kHeaderWordLength);
}

}  // namespace tolvane

/*
 * Turns a flag's foul kind and the accept-or-decline decision into their short fixed words, each
 * through one switch that names every enumerator.
 */
#include "core/data/penalty_call.hpp"

namespace tolvane {

std::string_view PenaltyKindWord(FoulKind kind) {
  switch (kind) {
    case FoulKind::None: return "N";
    case FoulKind::Offense: return "OFF";
    case FoulKind::Defense: return "DEF";
    case FoulKind::OffensePreSnap: return "OFFPRE";
    case FoulKind::DefensePreSnap: return "DEFPRE";
    case FoulKind::KickoffOutOfBounds: return "KICKOB";
    case FoulKind::KickReturn: return "CLIP";
  }
  // Reached only by a value outside the enumerators, which then reads as no flag.
  return "N";
}

std::string_view PenaltyChoiceLetter(PenaltyChoice choice) {
  switch (choice) {
    case PenaltyChoice::Undecided: return "";
    case PenaltyChoice::Accept: return "A";
    case PenaltyChoice::Decline: return "D";
  }
  return "";
}

}  // namespace tolvane

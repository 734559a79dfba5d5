/*
 * Turns kick outcomes into other forms without keeping state: a punt's into its display word, a
 * field goal's into a try's state.
 */
#include "core/data/kick_results.hpp"

namespace tolvane {

std::string_view PuntWord(Punt result) {
  switch (result) {
    case Punt::None: return "";
    case Punt::Unsettled: return " ";
    case Punt::Returned: return "RET";
    case Punt::FairCatch: return "FC";
    case Punt::Touchback: return "TB";
    case Punt::OutOfBounds: return "OB";
    case Punt::Blocked: return "BK";
    case Punt::Fumbled: return "F";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

Try KickedTry(FieldGoal kick) {
  switch (kick) {
    case FieldGoal::Good: return Try::KickGood;
    case FieldGoal::Missed: return Try::KickMissed;
    case FieldGoal::Blocked: return Try::KickBlocked;
    case FieldGoal::Fumbled: return Try::KickFumbled;
    // A nullified kick settles nothing, so the try stays as chosen, just as before the kick.
    case FieldGoal::None:
    case FieldGoal::Nullified: return Try::Kick;
  }
  return Try::Kick;
}

}  // namespace tolvane

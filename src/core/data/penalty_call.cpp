#include "core/data/penalty_call.hpp"

namespace tolvane {

std::string_view PenaltyChoiceLetter(PenaltyChoice choice) {
  switch (choice) {
    case PenaltyChoice::Undecided: return "";
    case PenaltyChoice::Accept: return "A";
    case PenaltyChoice::Decline: return "D";
  }
  return "";
}

}  // namespace tolvane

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
  return "";
}

}  // namespace tolvane

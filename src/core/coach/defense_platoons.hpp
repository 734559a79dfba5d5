#pragma once
// The defence's seven line-ups by number, as the coach programs and the line-up builder
// name them.

namespace tolvane::coach {

enum DefensePlatoon : int { kBasic1 = 1, kBasic2 = 2, kNickel = 3, kDime = 4, kQuarter = 5, kRun1 = 6, kRun2 = 7 };

}  // namespace tolvane::coach

#pragma once
// The user's preferences: SETWINFB.DAT (two comma-separated lines) and SETUP2001.

#include <string_view>

#include "core/data/state.hpp"

namespace tolvane {

// The computer-game speed as the preferences file spells it: "REGULAR" is regular, any
// other word (an empty or a damaged one too) instant.
GameSpeed ParseGameSpeed(std::string_view word);
std::string_view GameSpeedWord(GameSpeed speed);
// The box-score style as the preferences file spells it: "" is unset, "EXPANDED" expanded,
// any other word (a damaged one too) traditional. Unset is written back as the empty text.
BoxScoreStyle ParseBoxScoreStyle(std::string_view word);
std::string_view BoxScoreStyleWord(BoxScoreStyle style);

// Reads both files (creating or completing them with defaults), repairs what is out of
// range and fills the statistic-category names. Never fails visibly. The caller sets
// `setup.ProgramFolder` first.
void LoadSetup(League& state);

// Writes both files from the state. Throws FileError.
void SaveSetup(const League& state);

// Names of the 63 statistic categories of the record book.
const Arr<std::string, 1, 63>& StatCategoryNameTable();

}  // namespace tolvane

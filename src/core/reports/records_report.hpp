#pragma once
// The league records report: for each of the 63 statistic categories the single-game
// record and the season record side by side, grouped by kind with empty lines.

#include <string>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/league_records.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kRecordsKind = "RECORDS";
inline constexpr int kLeagueRecordCategories = 63;

// The caption of category c (1..63).
const char* RecordCategoryCaption(int category);

// The report's lines from the record book (entry c the game record of category c, entry
// c + 100 its season record).
std::vector<std::string> RecordsLines(const Arr<LeagueRecordEntry, 1, kLeagueRecordEntries>& records);

// The record book of the current league, read afresh. Throws FileError.
std::vector<std::string> BuildRecords(League& league);

}  // namespace tolvane

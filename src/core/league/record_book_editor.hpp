#pragma once
// The record-book editor's logic: stepping through the 200 entries of the record book
// (1..63 single-game records of each statistic category, 101..163 season records) and
// editing one entry's figure, holder, team and date in memory until Save.

#include <string>

#include "core/data/state.hpp"

namespace tolvane {

class RecordBookEditor {
 public:
  // Reads the record book from its file and shows entry 1. Throws FileError.
  explicit RecordBookEditor(League& state);

  int entry() const { return entry_; }
  void Previous();     // one back, not below 1
  void Next();         // one on, not above 200
  void FirstGame();    // entry 1
  void FirstSeason();  // entry 101

  // "Rushing Att/Game", "Punt Long/Season"; "/Game" or "/Season" alone for an entry of
  // no category.
  std::string Heading() const;
  std::string FigureText() const;  // the figure without a leading blank
  std::string HolderText() const;
  std::string TeamText() const;
  std::string DateText() const;

  // The figure box's text: its leading number rounded (0 when it has none).
  void SetFigure(const std::string& text);
  // Holder, team and date: left-justified, cut to 10, 3 and 12 characters.
  void SetHolder(const std::string& text);
  void SetTeam(const std::string& text);
  void SetDate(const std::string& text);

  void Save();    // writes the record book; throws FileError
  void Cancel();  // drops the edits: the record book is read back from its file

 private:
  LeagueRecordEntry& current() { return state_.league.LeagueRecords[entry_]; }
  const LeagueRecordEntry& current() const { return state_.league.LeagueRecords[entry_]; }
  League& state_;
  int entry_ = 1;
};

}  // namespace tolvane

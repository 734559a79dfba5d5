/*
 * Steps through the record book and edits its entries in place in the league's memory, keeping no
 * copy of its own. Constructing the editor loads the book from its file, the setters change the
 * entry shown, and Save writes the book while Cancel reloads it. Moving between entries neither
 * saves nor drops edits, so those to several entries are kept or dropped together.
 */
#include "core/league/record_book_editor.hpp"

#include <cmath>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/season_files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr int kSeasonRecords = 100;  // entry 100 + k is the season record of category k

// The cut comes before the trim, so blanks left at the cut go too: "AB   CD" at width 3 gives
// "AB".
std::string Fitted(const std::string& text, std::size_t width) { return TrimRight(text.substr(0, width)); }

}  // namespace

RecordBookEditor::RecordBookEditor(League& state) : state_(state) { LoadRecords(state_); }

void RecordBookEditor::Previous() { entry_ = entry_ > 1 ? entry_ - 1 : 1; }
void RecordBookEditor::Next() { entry_ = entry_ < kLeagueRecordEntries ? entry_ + 1 : kLeagueRecordEntries; }
void RecordBookEditor::FirstGame() { entry_ = 1; }
void RecordBookEditor::FirstSeason() { entry_ = kSeasonRecords + 1; }

std::string RecordBookEditor::Heading() const {
  const bool season = entry_ > kSeasonRecords;
  // Entry 163 is category 63 of the season records. Entries 64 to 100 and 164 to 200 give a
  // category above 63, which the check below keeps out of the name table.
  const int category = season ? entry_ - kSeasonRecords : entry_;
  const auto& names = StatCategoryNameTable();
  const std::string name = category >= 1 && category <= 63 ? names[category] : "";
  return name + (season ? "/Season" : "/Game");
}

std::string RecordBookEditor::FigureText() const { return std::to_string(current().Value); }
std::string RecordBookEditor::HolderText() const { return TrimRight(current().Holder); }
std::string RecordBookEditor::TeamText() const { return TrimRight(current().TeamCode); }
std::string RecordBookEditor::DateText() const { return TrimRight(current().When); }

void RecordBookEditor::SetFigure(const std::string& text) {
  const double v = LeadingNumber(text);
  // Halves go to the even neighbour, 12.5 to 12; the limits below then hold the figure to the
  // signed 16-bit range, so 40000 is stored as 32767.
  long long n = std::isfinite(v) ? RoundHalfEven(v) : 0;
  if (n > 32767) n = 32767;
  if (n < -32768) n = -32768;
  current().Value = static_cast<Integer>(n);
}

void RecordBookEditor::SetHolder(const std::string& text) { current().Holder = Fitted(text, 10); }
void RecordBookEditor::SetTeam(const std::string& text) { current().TeamCode = Fitted(text, 3); }
void RecordBookEditor::SetDate(const std::string& text) { current().When = Fitted(text, 12); }

void RecordBookEditor::Save() { SaveRecords(state_); }

// The file itself is not written again, so it stays byte for byte as it was.
void RecordBookEditor::Cancel() { LoadRecords(state_); }

}  // namespace tolvane

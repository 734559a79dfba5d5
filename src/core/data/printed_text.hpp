#pragma once
// Printed report lines, as every report of the program is written: the box score, the
// statistics reports, the league reports, the panels of the player card. PrintedText takes
// the items of print statements one after another and cuts them into lines the way the
// print statement does:
//   - items follow one another with nothing between them (Text, Number, NumberItem, Field);
//   - a statement that ends in a semicolon goes on on the same line: simply write the next
//     item; a statement without one ends the line: EndLine();
//   - an item followed by a comma ends at the start of the next 14-column print zone
//     (columns 1, 15, 29, 43, ...): Zone();
//   - Tab(n) pads with blanks to column n (columns count from 1), or goes on at column n of
//     a new line when the line is already past it; Spc(n) writes n blanks, none when n is
//     not positive;
//   - a number printed as a number takes its sign character (a blank when it is not
//     negative) and a trailing blank: NumberItem(7) writes " 7 ", NumberItem(-7) "-7 ".
//     A number turned into text keeps the sign character only: NumberText (numbers.hpp).
//
//   PrintedText out;
//   out.Text("Team").Tab(20).NumberItem(wins).Zone().Text(PatternText(pct, "#.000")).EndLine();
//
// The rest of a report writer's toolkit:
//   - number patterns "#0", "##0.0", "#.000", "#,###,##0", "###": PatternText
//     (number_patterns.hpp); the quick fixed layouts of the box score are below;
//   - rounding: RoundedTenth (a shown average, halves up), Quotient (0 for a divisor of 0),
//     RoundHalfEven (a real stored as a whole number) (numbers.hpp);
//   - a typed number: LeadingNumber and TypedWholeNumber (files.hpp);
//   - the exchange sorts and the stable insertion sort (exchange_sorts.hpp);
//   - text files of lines, one character a byte, CR LF: text_lines.hpp;
//   - handing a report to the viewer, and its emphasis rules: core/reports/.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// Where the lines of a text go as they are finished, for a writer that puts each line in
// its place at once: kept lines would each be a string of their own, copied again.
class LineSink {
 public:
  virtual void TakeLine(std::string_view line) = 0;

 protected:
  ~LineSink() = default;
};

class PrintedText {
 public:
  // The width of a print zone: a comma moves to column 1 + 14k.
  static constexpr int kZoneWidth = 14;

  PrintedText() = default;
  // Each finished line goes to `sink` instead of being kept: Lines() stays empty.
  explicit PrintedText(LineSink& sink) : sink_(&sink) {}

  // A text item, written unchanged.
  PrintedText& Text(std::string_view s);
  // Moves to column n: blanks up to it; when the line is already past it, the text
  // goes on at column n of a new line. A column below 1 counts as 1.
  PrintedText& Tab(int column);
  // n blanks; none when n is 0 or less.
  PrintedText& Spc(int n);
  // The comma after an item: blanks up to the start of the next print zone. At the start
  // of a zone it moves on to the following one, so every comma moves.
  PrintedText& Zone();
  // `text` right-aligned so that it ends in the field's last column; a longer text is
  // written whole.
  PrintedText& Field(std::string_view text, int width);
  // A whole number in decimal, "-" before a negative one (std::to_string's text), written
  // in place without a text of its own: a number already turned into a column's text.
  PrintedText& Number(long long n);
  // A whole number printed as a number: its sign character and a trailing blank (" 7 ",
  // "-7 ").
  PrintedText& NumberItem(long long n);
  PrintedText& EndLine();
  // Text(line) then EndLine(); on a fresh line the text becomes the line without a copy.
  PrintedText& Line(std::string line);
  // Ends the line only when something is written on it.
  PrintedText& EndOpenLine();

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines, with a line left open ended.
  std::vector<std::string> TakeLines();
  // The column the next character goes to (1 on a fresh line).
  int Column() const { return static_cast<int>(current_.size()) + 1; }

 private:
  std::vector<std::string> lines_;
  std::string current_;
  bool open_ = false;
  LineSink* sink_ = nullptr;
};

// Fixed number layouts of the box score and the statistics columns, written without the
// general pattern reader (they run for every player of every game).
// "##0", "#0", "0": at least one digit.
std::string WholeText(long long n);
// "###": nothing for zero.
std::string WholeOrBlank(long long n);
// "#0.0": one decimal, halves away from zero.
std::string TenthsText(double x);

}  // namespace tolvane

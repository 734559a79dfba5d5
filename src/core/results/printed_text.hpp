#pragma once
// Printed report lines as the box score and the statistics reports are laid out: text
// written one piece after another, a tab to a 1-based column (blanks up to it, or a new
// line when the line is already past it), and numbers right-aligned in fixed fields.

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
  PrintedText() = default;
  // Each finished line goes to `sink` instead of being kept: Lines() stays empty.
  explicit PrintedText(LineSink& sink) : sink_(&sink) {}

  PrintedText& Text(std::string_view s);
  // Moves to column n: blanks up to it; when the line is already past it, the text
  // goes on at column n of a new line.
  PrintedText& Tab(int column);
  // `text` right-aligned so that it ends in the field's last column; a longer text is
  // written whole.
  PrintedText& Field(std::string_view text, int width);
  // A whole number in decimal, "-" before a negative one (std::to_string's text), written
  // in place without a text of its own.
  PrintedText& Number(long long n);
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

// Number formats of the printed columns.
// "##0", "#0", "0": at least one digit.
std::string WholeText(long long n);
// "###": nothing for zero.
std::string WholeOrBlank(long long n);
// "#0.0": one decimal, halves away from zero.
std::string TenthsText(double x);
// A percentage or average "rounded" before printing: ten times the value plus 0.5,
// decimals cut off (halves go up).
double RoundedTenth(double x);
// numerator / divisor, 0 when the divisor is 0.
double Quotient(double numerator, double divisor);

}  // namespace tolvane

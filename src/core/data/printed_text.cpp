/*
 * Builds report lines in one growing buffer whose length gives the print column. Items append to
 * it, and ending a line hands it to the sink or the kept list. A separate open flag records that
 * an item was written, so even an empty text makes a line that EndOpenLine will end.
 */
#include "core/data/printed_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tolvane {

PrintedText& PrintedText::Text(std::string_view s) {
  current_ += s;
  open_ = true;
  return *this;
}

PrintedText& PrintedText::Tab(int column) {
  if (column < 1) column = 1;
  // Ending the line puts the column back to 1, so the next test pads the new line: Tab(20) at
  // column 25 writes 19 blanks there.
  if (Column() > column) EndLine();
  if (Column() < column) current_.append(static_cast<std::size_t>(column - Column()), ' ');
  open_ = true;
  return *this;
}

PrintedText& PrintedText::Spc(int n) {
  if (n > 0) current_.append(static_cast<std::size_t>(n), ' ');
  open_ = true;
  return *this;
}

PrintedText& PrintedText::Zone() {
  // Counted from zero so that a zone's last column stays in it: column 14 gives 15, column 15
  // gives 29.
  const int next = (Column() - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1;
  current_.append(static_cast<std::size_t>(next - Column()), ' ');
  open_ = true;
  return *this;
}

PrintedText& PrintedText::Field(std::string_view text, int width) {
  if (static_cast<int>(text.size()) < width) current_.append(width - text.size(), ' ');
  return Text(text);
}

PrintedText& PrintedText::Number(long long n) {
  char digits[24];  // the 19 digits and the sign of the longest
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, n);
  return Text(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

PrintedText& PrintedText::NumberItem(long long n) {
  if (n >= 0) current_ += ' ';
  Number(n);
  current_ += ' ';
  return *this;
}

PrintedText& PrintedText::EndLine() {
  // The line is copied out at its length and the buffer keeps its room for the next one:
  // grown afresh for every line, a line of some 70 characters would be moved some three
  // times on the way.
  if (sink_ != nullptr)
    sink_->TakeLine(current_);
  else
    lines_.emplace_back(current_);
  current_.clear();
  open_ = false;
  return *this;
}

PrintedText& PrintedText::Line(std::string line) {
  if (current_.empty()) {
    if (sink_ != nullptr)
      sink_->TakeLine(line);
    else
      lines_.push_back(std::move(line));
    open_ = false;
    return *this;
  }
  return Text(line).EndLine();
}

PrintedText& PrintedText::EndOpenLine() {
  if (open_) EndLine();
  return *this;
}

std::vector<std::string> PrintedText::TakeLines() {
  EndOpenLine();
  std::vector<std::string> out = std::move(lines_);
  // A moved-from vector has no promised content; clearing it lets the object collect lines again.
  lines_.clear();
  return out;
}

std::string WholeText(long long n) { return std::to_string(n); }

std::string WholeOrBlank(long long n) { return n == 0 ? std::string() : std::to_string(n); }

std::string TenthsText(double x) {
  const long long tenths = std::llround(x * 10);
  const long long whole = std::llabs(tenths) / 10;
  const long long tenth = std::llabs(tenths) % 10;
  // The sign comes from the rounded tenths, since the whole part loses it: -0.5 gives "-0.5",
  // while -0.04 rounds to "0.0".
  return (tenths < 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(tenth);
}

}  // namespace tolvane

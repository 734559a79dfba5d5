/*
 * Turns a finished replay report into fixed-width text on a stream. A block of pooled figures per
 * rate comes first, then a line per player, then the furthest rows in the same layout. Numbers
 * become text first and are padded afterwards, so columns line up only while the widths in a
 * heading and in its rows agree. Nothing here computes statistics beyond the difference of two
 * pooled rates.
 */
#include "app/cli/replay_players.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/cli/cli_context.hpp"

namespace tolvane::cli {

namespace {

// A rate absent from the rules gets the first rule, so the rule table must not be empty.
const PlayerRateRule& RuleOf(PlayerRate rate) {
  for (const PlayerRateRule& rule : PlayerRateRules())
    if (rule.rate == rate) return rule;
  return PlayerRateRules().front();
}

// A rate as it is shown: a percentage with one decimal, yards with two.
std::string Figure(PlayerRate rate, double v) {
  char text[32];
  const bool percent = RuleOf(rate).percent;
  // A percentage is held as a fraction: 0.643 prints as 64.3.
  std::snprintf(text, sizeof text, percent ? "%.1f" : "%.2f", percent ? 100 * v : v);
  return text;
}

// Zero gets a plus too: "0.0" becomes "+0.0".
std::string Signed(std::string text) { return text[0] == '-' ? text : "+" + text; }

std::string Share(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f %%", 100 * share);
  return text;
}

std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string Right(const std::string& text, std::size_t width) {
  // The sizes are unsigned, so the comparison keeps the subtraction from wrapping; longer text
  // stays whole and pushes the line wider.
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

std::string Left(std::string text, std::size_t width) {
  // Without the maximum, resize would cut a text longer than its column.
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// Team, name and rate, then real, replayed, spread and z.
void PrintRow(std::ostream& out, const PlayerRateRow& row) {
  std::string line = Left(TerminalText(row.TeamAbbreviation), 5) + Left(TerminalText(row.Name), 22) +
                     Left(RuleOf(row.rate).name, 19);
  line += Right(Figure(row.rate, row.real), 8) + Right(Figure(row.rate, row.replay), 8);
  // An unjudged row shows a dash for both its spread and its z.
  line += Right(row.judged ? Figure(row.rate, row.spread) : "-", 8);
  line += Right(row.judged ? Signed(Fixed(row.z, 1)) : "-", 7);
  out << line << "\n";
}

}  // namespace

void PrintPlayerReplay(std::ostream& out, const PlayerReplayReport& report) {
  out << "\nPlayers: " << report.regulars << " regulars (passers 200+ attempts, runners 100+ carries, "
      << "receivers 40+ catches, kickers 15+ field-goal tries), " << report.seasons << " season"
      << (report.seasons == 1 ? "" : "s") << "\n";
  out << Left("", 22) << Right("Players", 8) << Right("Real", 8) << Right("Replay", 8) << Right("Diff", 8)
      << Right("1 SD", 8) << Right("2 SD", 8) << Right("Slope", 8) << "\n";
  for (const PlayerRateSummary& s : report.summaries) {
    // Diff is rounded on its own, not taken from the printed figures: 60.04 % and 60.16 % show as
    // 60.0 and 60.2 with +0.1. The slope needs at least two players.
    out << Left(RuleOf(s.rate).name, 22) << Right(std::to_string(s.players), 8) << Right(Figure(s.rate, s.real), 8)
        << Right(Figure(s.rate, s.replay), 8) << Right(Signed(Figure(s.rate, s.replay - s.real)), 8)
        << Right(s.judged > 0 ? Share(s.within1) : "-", 8) << Right(s.judged > 0 ? Share(s.within2) : "-", 8)
        << Right(s.players > 1 ? Fixed(s.slope, 2) : "-", 8) << "\n";
  }
  // The 24 blanks span Real, Replay and Diff, which have no common unit across rates.
  out << Left("All rates", 22) << Right(std::to_string(report.all.players), 8) << Right("", 24)
      << Right(report.all.judged > 0 ? Share(report.all.within1) : "-", 8)
      << Right(report.all.judged > 0 ? Share(report.all.within2) : "-", 8) << "\n";

  // These widths must match those in PrintRow.
  const std::string heading = Left("Team", 5) + Left("Player", 22) + Left("Rate", 19) + Right("Real", 8) +
                              Right("Replay", 8) + Right("SD", 8) + Right("z", 7);
  out << "\n" << heading << "\n";
  for (const PlayerRateRow& row : report.rows) PrintRow(out, row);
  if (!report.furthest.empty()) {
    out << "\nFurthest from their real rates\n" << heading << "\n";
    for (const PlayerRateRow& row : report.furthest) PrintRow(out, row);
  }
}

}  // namespace tolvane::cli

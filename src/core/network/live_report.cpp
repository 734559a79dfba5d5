/*
 * Makes live reports from the state of a game and turns received bytes back into reports, list
 * rows and ticker text. On the sending side LiveReportWanted decides, LiveReportContentOf fixes
 * the texts, and BuildLiveReport encodes them as one record. On the receiving side
 * LiveReportReceiver carries an unfinished report from one call to the next, and LiveReportList
 * keeps the rows, newest first. The remaining functions work only on what they are passed.
 */
#include "core/network/live_report.hpp"

#include <algorithm>
#include <cstdio>

#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Gives a text such as "Boston 21". FieldCity splits it at the last blank, so the score must stay
// the last word.
std::string TeamField(const Game& game, int slot) {
  return Trim(game.teamSlots.SlotTeams[slot].City) + " " + std::to_string(game.situation.ScoreBySlot[slot]);
}

// 125 seconds give "2:05"; a negative clock shows as "0:00".
std::string GameClockText(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

// A zero, a blank or a line end cannot begin a report, so the receiver skips them between reports.
bool ReportStart(Byte b) { return b >= '1' && b <= '9'; }

// The city of a visitor or home field: the text before its score.
std::string_view FieldCity(std::string_view field) {
  field = std::string_view(field).substr(0, field.find_last_not_of(' ') + 1);
  // "New York 14" gives "New York". Without a score the last word "York" is no number and the
  // whole field is the city, so two-word names survive.
  const std::size_t blank = field.find_last_of(' ');
  if (blank == std::string_view::npos) return field;
  const std::string_view score = field.substr(blank + 1);
  const bool number = !score.empty() && std::all_of(score.begin(), score.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '-';
  });
  return number ? field.substr(0, blank) : field;
}

// Case and anything past seven characters are ignored: "San Francisco" and "SAN FRAN" both become
// "san fra".
std::string FirstSeven(std::string_view text) { return LowerCase(Trim(text).substr(0, 7)); }

}  // namespace

bool LiveReportWanted(const SettingsRecord& settings, const Game& game) {
  if (settings.SendLiveUpdates != 1) return false;
  if (game.stats.LiveUpdateText.empty()) return false;
  if (game.switches.InternetClient) return false;
  // Both conditions are needed: a computer game that is displayed still reports.
  if (BothComputer(game.situation) && game.switches.NoDisplayMode) return false;
  return true;
}

LiveReportContent LiveReportContentOf(const Game& game, std::string_view spreadText) {
  LiveReportContent c;
  c.quarter = std::to_string(game.situation.Quarter);
  c.clock = GameClockText(game.situation.QuarterClock);
  c.visitor = TeamField(game, 1);
  c.home = TeamField(game, 2);
  c.highlight = game.stats.LiveUpdateText;
  // Both texts are prepared, since the same content may go out as a highlight now and as an
  // underway report to a link opening later.
  c.underway = kGameUnderway + Trim(spreadText);
  c.exhibition = game.switches.GameType == GameKind::Exhibition;
  return c;
}

std::string ReportIdText(long first, long second) {
  char text[48];  // room for two numbers of any size
  // Each number is right-aligned in five places: 123 and 31999 give "  12331999", ten characters.
  std::snprintf(text, sizeof text, "%5ld%5ld", first, second);
  return text;
}

Bytes BuildLiveReport(const LiveReportContent& content, bool underway, const AddressBookRecord& book,
                      std::string_view reportId) {
  LiveReport r;
  r.Quarter = content.quarter;
  r.Clock = content.clock;
  r.Visitor = content.visitor;
  r.Home = content.home;
  r.Highlight = underway ? content.underway : content.highlight;
  // The exhibition label takes the place of the league name, and LiveTickerText recognises
  // exhibitions by it.
  r.League = content.exhibition ? std::string(kExhibitionLeague) : book.LeagueName.substr(0, 20);
  r.ReportId = std::string(reportId);
  return EncodeRecord(r);
}

LiveReport ReadLiveReport(std::span<const Byte> text) {
  // The length is capped first because taking more bytes than a span holds is undefined.
  return DecodeRecord<LiveReport>(text.first(std::min(text.size(), kLiveReportLength)));
}

std::vector<LiveReport> LiveReportReceiver::Take(std::span<const Byte> bytes) {
  std::vector<LiveReport> reports;
  std::size_t used = 0;
  // Whatever is buffered is less than one report, so only the new bytes can complete one.
  auto next = [&]() -> bool {
    // Stray bytes are dropped until a report can begin.
    if (buffer_.empty()) {
      while (used < bytes.size() && !ReportStart(bytes[used])) ++used;
      if (used == bytes.size()) return false;
    }
    // If an earlier call left a report 10 bytes short, 10 are taken here and the rest is searched
    // for the next start.
    const std::size_t want = kLiveReportLength - buffer_.size();
    const std::size_t take = std::min(want, bytes.size() - used);
    buffer_.insert(buffer_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(used),
                   bytes.begin() + static_cast<std::ptrdiff_t>(used + take));
    used += take;
    if (buffer_.size() < kLiveReportLength) return false;
    reports.push_back(ReadLiveReport(buffer_));
    buffer_.clear();
    return true;
  };
  while (next()) {
  }
  return reports;
}

LiveReportRow LiveReportRowOf(const LiveReport& report, std::string_view timeOfDay) {
  LiveReportRow row;
  row.quarter = report.Quarter + "   ";
  const std::string clock = Trim(report.Clock);
  // Shorter clocks get more blanks in front: three for ":45", two for "5:00", none for "15:00".
  row.clock = (clock.size() == 3 ? "   " : clock.size() == 4 ? "  " : "") + report.Clock;
  row.visitor = report.Visitor;
  row.home = report.Home;
  row.highlight = report.Highlight;
  row.league = report.League;
  row.received = std::string(timeOfDay);
  row.id = report.ReportId;
  row.id.resize(10, ' ');
  return row;
}

bool LiveReportList::Add(const LiveReport& report, std::string_view timeOfDay) {
  // Rows hold ids padded to ten characters, so both sides are compared trimmed. A known id leaves
  // the list unchanged.
  const std::string_view id = Trimmed(report.ReportId);
  for (const LiveReportRow& row : rows_)
    if (Trimmed(row.id) == id) return false;
  rows_.insert(rows_.begin(), LiveReportRowOf(report, timeOfDay));
  // New rows go in at the front, so this cuts the oldest; an id that has dropped off can be added
  // again.
  if (rows_.size() > kMaxRows) rows_.resize(kMaxRows);
  return true;
}

// Visitor and home must each match in their own place; the same two cities swapped are another
// game.
bool ReportAboutGame(const LiveReport& report, std::string_view visitorCity, std::string_view homeCity) {
  return FirstSeven(FieldCity(report.Visitor)) == FirstSeven(visitorCity) &&
         FirstSeven(FieldCity(report.Home)) == FirstSeven(homeCity);
}

// Gives for instance "2 5:00  Boston 7  Miami 3" and then the highlight; an exhibition shows its
// label instead.
std::string LiveTickerText(const LiveReport& report) {
  std::string text = Trim(report.Quarter) + " " + Trim(report.Clock) + "  " + Trim(report.Visitor) + "  " +
                     Trim(report.Home);
  if (Trim(report.League) == kExhibitionLeague)
    text += " Exhibition";
  else
    text += "    " + Trim(report.Highlight);
  return text;
}

}  // namespace tolvane

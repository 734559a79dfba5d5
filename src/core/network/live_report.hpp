#pragma once
// Live score reports: the 160-character text a machine sends every league member while one
// of its games is played (TCP port 1453, no header, no end mark), read back by the members'
// machines into their list of reports and the ticker of their own game window.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/record.hpp"

namespace tolvane {

struct Game;
struct SettingsRecord;

inline constexpr std::uint16_t kLiveReportPort = 1453;
inline constexpr std::uint16_t kIpAnnouncementPort = 1454;
// The accepting side answers every connection of the league network with this; the
// connecting side sends its text only when the answer has arrived.
inline constexpr std::string_view kConnectionGreeting = "JUNK TO ENSURE CONNECTION";
inline constexpr std::size_t kLiveReportLength = 160;
inline constexpr const char* kGameUnderway = "Game Underway: ";
inline constexpr const char* kExhibitionLeague = "Exhibition";

struct LiveReport {
  std::string Quarter;    // the quarter, left-aligned
  std::string Clock;      // the game clock as the game window shows it ("7:32")
  std::string Visitor;    // city, a blank and the score
  std::string Home;
  std::string Highlight;  // what happened
  std::string League;     // the sender's league name, or "Exhibition"
  std::string ReportId;   // two numbers 1..32000, each right-aligned in 5
  bool operator==(const LiveReport&) const = default;
};

template <class R>
  requires std::same_as<R, LiveReport>
struct RecordLayout<R> {
  static constexpr const char* name = "LiveReport";
  static constexpr std::size_t size = kLiveReportLength;
  static constexpr auto fields = std::make_tuple(
      field("Quarter", 0, 2, &R::Quarter), field("Clock", 2, 8, &R::Clock), field("Visitor", 10, 20, &R::Visitor),
      field("Home", 30, 20, &R::Home), field("Highlight", 50, 80, &R::Highlight), field("League", 130, 20, &R::League),
      field("ReportId", 150, 10, &R::ReportId));
};

// What a game hands the sender for one report: every field but the league and the id,
// which the sender adds for each member. `underway` is the highlight of the first report
// on a new link: "Game Underway: " and the point spread.
struct LiveReportContent {
  std::string quarter;
  std::string clock;
  std::string visitor;
  std::string home;
  std::string highlight;
  std::string underway;
  bool exhibition = false;
};

// Whether the game's report goes out: the sending switch on, a text to report, not the
// client of a head-to-head game, and not a game between computer coaches played unseen.
bool LiveReportWanted(const SettingsRecord& settings, const Game& game);
// The report of game.stats.LiveUpdateText; `spreadText` is the point spread as the game's
// set-up shows it.
LiveReportContent LiveReportContentOf(const Game& game, std::string_view spreadText);

// "    7" and "32000": each number right-aligned in 5.
std::string ReportIdText(long first, long second);
// The 160 bytes of a report to one member.
Bytes BuildLiveReport(const LiveReportContent& content, bool underway, const AddressBookRecord& book,
                      std::string_view reportId);
// A report from its 160 bytes (fewer read as blanks).
LiveReport ReadLiveReport(std::span<const Byte> text);

// The reports of one connection. Stray bytes ahead of a report (anything but a digit 1..9
// where a report would begin) are dropped; every complete report is taken; what is left is
// less than one report, so the connection never holds more than one text.
class LiveReportReceiver {
 public:
  std::vector<LiveReport> Take(std::span<const Byte> bytes);
  std::size_t Buffered() const { return buffer_.size(); }

 private:
  Bytes buffer_;
};

// One row of the list of reports, its columns as shown.
struct LiveReportRow {
  std::string quarter;    // the quarter and three blanks
  std::string clock;      // right-aligned by blanks in front of a short clock
  std::string visitor;
  std::string home;
  std::string highlight;
  std::string league;
  std::string received;   // the receiving machine's time of day
  std::string id;         // the report's 10-character id (hidden)
};
LiveReportRow LiveReportRowOf(const LiveReport& report, std::string_view timeOfDay);

// The list of reports received, newest first. A report whose id is that of any row listed
// is dropped. The list keeps the newest kMaxRows.
class LiveReportList {
 public:
  static constexpr std::size_t kMaxRows = 1000;
  // False when the report was dropped as one listed already.
  bool Add(const LiveReport& report, std::string_view timeOfDay);
  void Clear() { rows_.clear(); }
  const std::vector<LiveReportRow>& Rows() const { return rows_; }  // [0] the newest

 private:
  std::vector<LiveReportRow> rows_;
};

// Whether a report is about the game this machine plays: the cities of its visitor and
// home fields begin as the two teams' cities do (7 characters, case ignored).
bool ReportAboutGame(const LiveReport& report, std::string_view visitorCity, std::string_view homeCity);
// The ticker line of the game window: quarter, clock, visitor and home, then the
// highlight (or " Exhibition" for an exhibition game).
std::string LiveTickerText(const LiveReport& report);

}  // namespace tolvane

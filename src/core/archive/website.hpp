#pragma once
// The league website: the pages of website_pages.hpp built from the current league's files
// and written into the folder WEBSITE of the league folder, in a fixed order: the home page,
// the record book, then as chosen the leaders, the two team comparison charts, one page per
// team and one per recent game. Each page is written whole through a temporary file, so a
// build that stops leaves every page it wrote whole; pages of earlier builds stay in the
// folder, and the home page links only the pages this build writes. The same league gives
// the same bytes.
//
//   WebsiteChoices choices;
//   choices.boxScores = 1;  // "Last 10"
//   const WebsiteOutcome outcome = BuildWebsite(league, choices);
//   if (!outcome.finished) tell(outcome.failure);

#include <functional>
#include <string>
#include <vector>

#include "core/archive/website_pages.hpp"
#include "core/data/game_score_record.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kWebsiteFinished = "Website finished!";

// The choices of the website window.
struct WebsiteChoices {
  int boxScores = 0;  // the "Boxscores" list: 0 "None", 1..5 the last 10..50 games, 6 "All Games"
  int firstWeek = 0;  // the "Schedule" list: 0 "None", else the first of the three weeks shown
  bool teamPages = false;
  bool leaders = false;
  bool teamCompare = false;
};
inline constexpr int kWebsiteBoxChoices = 7;
inline constexpr int kWebsiteAllGames = 6;
inline constexpr int kWebsiteLastWeekChoice = 20;

// The entries of the two lists, in order.
std::vector<std::string> WebsiteBoxScoreEntries();  // "None", "Last 10", ..., "All Games"
std::vector<std::string> WebsiteScheduleEntries();  // "None", "Start with week 1", ...

// The games the build lists, read from SCORES: the number of its records + 1 (the first
// record past its end, which reads as no game), and each visitor record r from there down,
// every second record, within the chosen span, that names a team: newest first.
struct RecentGame {
  long record = 0;
  GameScoreRecord score;
};
struct RecentScores {
  long recordLimit = 1;
  std::vector<RecentGame> games;
};
// Throws FileError when SCORES is there but cannot be read.
RecentScores ReadRecentScores(const League& league, int boxScores);

// "Visitor 21 Home 17": the trimmed directory names of the record's two teams and their points.
std::string WebsiteGameText(const League& league, const GameScoreRecord& score);

// Called as each page is begun: its file name, the pages written so far and how many the
// build writes in all.
using WebsiteProgress = std::function<void(const std::string& page, int done, int total)>;

struct WebsiteOutcome {
  bool finished = false;
  std::vector<std::string> pages;  // the file names written, in order
  std::string failure;             // why the build stopped, naming the page
  // What the pages went on without (a roster the leaders could not read), one line each.
  std::vector<std::string> problems;
};

// Builds the website of the current league. Changes in memory: the schedule (read afresh),
// the record book, the report filter (every division and team, as the comparison charts
// read it). A failure stops the build; its outcome names the page and the reason.
WebsiteOutcome BuildWebsite(League& league, const WebsiteChoices& choices, const WebsiteProgress& progress = {});

}  // namespace tolvane

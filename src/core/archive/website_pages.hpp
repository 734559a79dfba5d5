#pragma once
// The pages of the league website as texts: the home page with the standings and its links,
// and the record book, leaders, team comparison, team and box-score pages, each a report
// wrapped in one fixed HTML skeleton around a preformatted block. Every text that comes
// from league data (Windows-1252) is written in UTF-8 with & < > " ' as entities, so a name
// can never become markup; every attribute value is quoted. Lines end with CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/shown_text.hpp"

namespace tolvane {

inline constexpr const char* kWebsiteFolderName = "WEBSITE";
inline constexpr const char* kHomePageFile = "Index.htm";
inline constexpr const char* kRecordsPageFile = "RECORDS.htm";
inline constexpr const char* kLeadersPageFile = "LEADERS.htm";
inline constexpr const char* kOffensePageFile = "Offense.htm";
inline constexpr const char* kDefensePageFile = "Defense.htm";
// The one line inside every page's <ADDRESS>.
inline constexpr const char* kWebsiteFooter = "Created with Tolvane Football";

// "TeamPage<n>.htm" and "BOX<r>.htm".
std::string TeamPageFile(int team);
std::string BoxPageFile(long scoreRecord);

// A league text as a page shows it: HtmlText of core/data/shown_text.hpp.

// The value of an <IMG SRC> for a picture name stored in a league file: the trimmed name
// percent-encoded (every byte but letters, digits and - . _ ~), so it is one bare file name
// of the page's folder whatever it holds; empty when the name is empty or more than a bare
// file name (a separator, a drive, "." or ".."): then the page shows no picture.
std::string PictureSource(std::string_view storedName);

// "<H1>", the text, blanks to the start of the next 14-column print zone, "</H1>": the
// zones are counted on the text as the page holds it.
std::string ZonedHeading(std::string_view pageText);

// A link of the home page: the file it leads to and its text (league text, as stored).
struct WebsiteLink {
  std::string file;
  std::string text;
};

// One week of the home page's "Upcoming Games": its games as "Visitor @ Home" (league text).
struct UpcomingWeek {
  int week = 0;
  std::vector<std::string> games;
};

// The league's picture the home and report pages show at their top, when it lies beside them.
inline constexpr const char* kLeaguePictureFile = "LEAGUE.BMP";

struct HomePage {
  std::string leagueName;              // as stored
  bool leaguePicture = false;          // LEAGUE.BMP lies beside the page
  std::vector<std::string> standings;  // the standings report's lines
  // The pages beside the record book that this build writes, linked in the link block.
  bool linkLeaders = false;
  bool linkCompare = false;
  // Shown only when chosen: the box-score pages, newest first; the weeks with upcoming
  // games; the team pages in name order.
  std::optional<std::vector<WebsiteLink>> recentGames;
  std::optional<std::vector<UpcomingWeek>> upcomingWeeks;
  std::optional<std::vector<WebsiteLink>> teamPages;
};

std::string HomePageText(const HomePage& page);

// The record book, leaders and team comparison pages: the league name heads each; the
// leaders page turns each category heading ("League Le" after leading blanks) into a red
// second-level heading after a rule.
// `leaguePicture`: LEAGUE.BMP lies beside the page, which then shows it.
std::string RecordsPageText(std::string_view leagueName, const std::vector<std::string>& report, bool leaguePicture);
std::string LeadersPageText(std::string_view leagueName, const std::vector<std::string>& report, bool leaguePicture);
std::string ComparePageText(std::string_view leagueName, const std::vector<std::string>& report, bool leaguePicture);

// A team page: its title is the trimmed name, and a blank and the trimmed nickname when the
// nickname is not the name; the coach name is shown as stored, 20 characters; a separator
// line of the team report (first character after leading blanks ".") becomes a rule.
struct TeamPageHeading {
  std::string name;
  std::string nickname;
  std::string coach;
  std::string logo;  // the stored logo file name
};
std::string TeamPageTitle(const TeamPageHeading& heading);
std::string TeamPageText(const TeamPageHeading& heading, const std::vector<std::string>& report);

// The box-score page lays out at most this many stored lines of the box file.
inline constexpr int kBoxPageLines = 350;
// After the fine print's end mark the page goes on with the line after this one.
inline constexpr int kBoxPageLineAfterFinePrint = 345;

// A box-score page: `gameText` ("Visitor 21 Home 17") as its heading and the stored lines of
// the box file (end marks and all, at most kBoxPageLines): an "ENDBOX" or "ENDFINEPRINT"
// line becomes a rule, and the first line that begins "GAME" in any case ends the block
// with "</PRE>" on that line.
std::string BoxPageText(std::string_view gameText, const std::vector<std::string>& storedLines);

}  // namespace tolvane

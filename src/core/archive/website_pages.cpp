/*
 * Turns league data the caller has already read into the complete HTML text of each website page;
 * no file is read or written here. A page function fills a Page strictly in output order: the
 * head, the headings down to an open PRE block, the report's lines, then PageEnd for the closing
 * tags and Take for the text. League and report text passes through HtmlText on its way in and
 * logo names through PictureSource, while fixed words and page file names go in as they stand. The
 * page functions share no state, so their order is free.
 */
#include "core/archive/website_pages.hpp"

#include <algorithm>
#include <cstdio>

#include "core/data/file_names.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kLeaguePicture = kLeaguePictureFile;
constexpr const char* kCourierFont = "<FONT   FACE=\"COURIER NEW\">";
constexpr const char* kBaseFont = "<BASEFONT FACE=\"COURIER NEW\">";
constexpr const char* kNavyBaseFont = "<BASEFONT FACE=\"COURIER NEW\" COLOR=\"NAVY\">";
constexpr const char* kBlueFont = "<FONT  COLOR=\"BLUE\">";
constexpr const char* kBlueArialFont = "<FONT  COLOR=\"BLUE\" FACE=\"ARIAL\">";
// Left open on purpose: the quoted file name starts the next line, and HTML allows a line break
// between the equals sign and the value.
constexpr const char* kLinkStart = "<A HREF=";
constexpr const char* kLinkGap = "       ";  // seven blanks between the links of the link block

// A page's text, line by line.
class Page {
 public:
  Page& Line(std::string_view line) {
    text_.append(line);
    text_.append(kLineEnd);
    return *this;
  }
  // Text that the next piece goes on after, on the same line.
  Page& Piece(std::string_view piece) {
    text_.append(piece);
    return *this;
  }
  // Moves the text out, so it comes last, after PageEnd.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// "<HTML>" to the title: the charset comes first, inside the first bytes as it must.
void PageStart(Page& page) {
  // HEAD stays open here; PageEnd closes it, after BODY.
  page.Line("<htmL>").Line("<HEAD>").Line("<META CHARSET=\"UTF-8\">");
}

void TitleLine(Page& page, std::string_view pageText) {
  page.Line("<TITLE>" + std::string(pageText) + "</TITLE>");
}

// Escapes nothing, so the value must hold no quotation mark: callers pass fixed names, page file
// names or the result of PictureSource.
std::string Quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

void PageEnd(Page& page) {
  // PRE is closed first, so the rule and the address lie outside the preformatted block; each page
  // must have opened PRE and the Courier FONT before.
  page.Line("</PRE>").Line("</FONT>").Line("<HR>").Line("<ADDRESS>").Line(kWebsiteFooter).Line("</ADDRESS>");
  page.Line("</BODY>").Line("</HEAD>").Line("</htmL>");
}

// Needs the PRE block already open, since the reports align their columns with blanks.
void PlainBody(Page& page, const std::vector<std::string>& report) {
  page.Line(kBaseFont);
  for (const std::string& line : report) page.Line(HtmlText(line));
}

// The heading of the record book, leaders and comparison pages, down to "<PRE>".
void ReportPageStart(Page& page, std::string_view leagueName, std::string_view headingWords, bool leftPicture,
                     bool leaguePicture) {
  // Made HTML once, for both title and heading; headingWords is added as it stands, so it must be
  // fixed words.
  const std::string name = HtmlText(leagueName);
  PageStart(page);
  TitleLine(page, name);
  // A page links only a picture that lies beside it.
  if (leaguePicture && leftPicture)
    page.Line("<IMG SRC=" + Quoted(kLeaguePicture) + " ALIGN=\"LEFT\" HEIGHT = \"100\">");
  else if (leaguePicture)
    page.Line("<IMG SRC=" + Quoted(kLeaguePicture) + " ALIGN=\"RIGHT\">");
  page.Line(kBlueFont).Line(ZonedHeading(name + std::string(headingWords))).Line("</FONT>");
  // Goes by the layout asked for, not by the picture: the record book gets this rule even when it
  // shows no picture.
  if (leftPicture) page.Line("<HR>");
  page.Line(kCourierFont).Line("<BODY>").Line("<PRE>");
}

// The view points into the caller's line; a line of blanks alone gives an empty view, on which the
// callers' substr(0, n) is still valid.
std::string_view AfterLeadingBlanks(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  return line;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string TeamPageFile(int team) { return "TeamPage" + std::to_string(team) + ".htm"; }
std::string BoxPageFile(long scoreRecord) { return "BOX" + std::to_string(scoreRecord) + ".htm"; }

// An empty result means no picture, which callers test for. The name is encoded byte by byte after
// conversion to UTF-8: a blank becomes %20, and the single Cp1252 byte E9 becomes %C3%A9.
std::string PictureSource(std::string_view storedName) {
  const std::string name = Trim(storedName);
  if (!IsBareFileName(name)) return {};
  std::string out;
  for (unsigned char c : Cp1252ToUtf8(name)) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the closing zero; c is unsigned, so it never
      // needs more than two digits.
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      out += code;
    }
  }
  return out;
}

// The text goes in unescaped, so a caller with league text must pass it through HtmlText first.
std::string ZonedHeading(std::string_view pageText) {
  PrintedText line;
  line.Text("<H1>").Text(pageText).Zone().Text("</H1>").EndLine();
  return line.TakeLines().front();
}

std::string HomePageText(const HomePage& home) {
  Page page;
  const std::string name = HtmlText(home.leagueName);
  PageStart(page);
  TitleLine(page, name);
  if (home.leaguePicture) page.Line("<IMG SRC=" + Quoted(kLeaguePicture) + " ALIGN=\"LEFT\" HEIGHT = \"100\">");
  page.Line("<HR>").Line(kBlueFont);
  page.Line("<H1>" + name + "</H1>").Line("</FONT>").Line("<HR>").Line(kCourierFont).Line("<BODY>").Line("<PRE>");
  PlainBody(page, home.standings);
  page.Line("<HR>");

  // The link block: each link's file begins the line after its "<A HREF=".
  struct BlockLink {
    const char* file;
    const char* text;
    const char* after;  // what follows its "</A>"
  };
  // The record book is always linked, so the list is never empty; the loop below relies on that to
  // close the link opened before it.
  std::vector<BlockLink> links = {{kRecordsPageFile, "League Record Book", ""}};
  if (home.linkLeaders) links.push_back({kLeadersPageFile, "League Leaders", ""});
  if (home.linkCompare) {
    links.push_back({kOffensePageFile, "Team Offense", "<HR>"});
    links.push_back({kDefensePageFile, "Team Defense", ""});
  }
  // Opens the first link; each link but the last then opens the one after it. An "after" text is
  // written only when another link follows, so the rule of "Team Offense" falls between the two
  // comparison links.
  page.Line(kLinkStart);
  for (std::size_t i = 0; i < links.size(); ++i) {
    const std::string link = Quoted(links[i].file) + ">" + links[i].text;
    if (i + 1 < links.size())
      page.Line(link + "</A>" + links[i].after + kLinkGap + kLinkStart);
    else
      page.Line(link).Line("</A></P>");
  }
  page.Line("<HR>");

  // An unset list leaves the section out; a set but empty one still gives the heading and the
  // rule.
  if (home.recentGames) {
    page.Line(kBlueArialFont).Line(ZonedHeading("Recent Games")).Line("</FONT>");
    for (const WebsiteLink& game : *home.recentGames)
      page.Line(kLinkStart).Line(Quoted(game.file) + ">" + HtmlText(game.text) + "</A>");
    page.Line("<HR>");
  }
  if (home.upcomingWeeks) {
    page.Line(kBlueArialFont).Line(ZonedHeading("Upcoming Games")).Line("</FONT>");
    for (const UpcomingWeek& week : *home.upcomingWeeks) {
      if (week.games.empty()) continue;
      page.Line(" ").Line("Week " + std::to_string(week.week));
      for (const std::string& game : week.games) page.Line(HtmlText(game));
    }
    page.Line("<HR>");
  }
  if (home.teamPages) {
    for (const WebsiteLink& team : *home.teamPages)
      page.Line(kLinkStart).Line(Quoted(team.file) + ">" + HtmlText(team.text)).Line("</A>");
  }
  PageEnd(page);
  return page.Take();
}

std::string RecordsPageText(std::string_view leagueName, const std::vector<std::string>& report, bool leaguePicture) {
  Page page;
  ReportPageStart(page, leagueName, " Records", true, leaguePicture);
  PlainBody(page, report);
  PageEnd(page);
  return page.Take();
}

std::string LeadersPageText(std::string_view leagueName, const std::vector<std::string>& report, bool leaguePicture) {
  Page page;
  ReportPageStart(page, leagueName, " Leaders", false, leaguePicture);
  page.Line(kBaseFont);
  // PlainBody does not serve here, because category headings leave the Courier text for a rule and
  // a red H2.
  for (const std::string& line : report) {
    // Each category's heading, "  League Leaders: Rushing"; the same words in capitals are
    // no heading.
    if (AfterLeadingBlanks(line).substr(0, 9) == "League Le") {
      page.Line("<HR>").Line("<FONT COLOR=\"RED\" FACE=\"ARIAL\">").Line("<H2>  " + HtmlText(line) + "</H2>");
      page.Line("</FONT>").Line("");
    } else {
      page.Line(HtmlText(line));
    }
  }
  PageEnd(page);
  return page.Take();
}

std::string ComparePageText(std::string_view leagueName, const std::vector<std::string>& report, bool leaguePicture) {
  Page page;
  ReportPageStart(page, leagueName, " Team Rankings", false, leaguePicture);
  PlainBody(page, report);
  PageEnd(page);
  return page.Take();
}

// Equal name and nickname are shown once: "Dayton" and "Dayton" give "Dayton", "Dayton" and "Owls"
// give "Dayton Owls". The result is plain text, still to go through HtmlText.
std::string TeamPageTitle(const TeamPageHeading& heading) {
  const std::string name = Trim(heading.name);
  const std::string nickname = Trim(heading.nickname);
  return nickname == name ? name : name + " " + nickname;
}

std::string TeamPageText(const TeamPageHeading& heading, const std::vector<std::string>& report) {
  Page page;
  const std::string title = HtmlText(TeamPageTitle(heading));
  PageStart(page);
  // Title and logo share one line, which the empty Line below ends with or without a logo.
  page.Piece("<TITLE>" + title + "</TITLE>");
  if (const std::string logo = PictureSource(heading.logo); !logo.empty())
    page.Piece("<IMG SRC=" + Quoted(logo) + " Align = \"RIGHT\" HEIGHT = \"100\">");
  page.Line("");
  page.Line(kBlueFont).Line("<H1>" + title + "    </H1></FONT>");
  std::string coach = heading.coach;
  // Pads but never cuts: 8 characters get 12 blanks, 25 stay whole. It is done before HtmlText, so
  // escapes do not count towards the 20.
  if (coach.size() < 20) coach.resize(20, ' ');
  page.Line("<H1>" + HtmlText(coach) + "</H1>").Line("<HR>").Line(kCourierFont).Line("<BODY>").Line("<PRE>");
  page.Line(kNavyBaseFont);
  for (const std::string& line : report) {
    // A line whose first nonblank character is a dot is a separator: its text is dropped for a
    // rule and an empty line.
    if (AfterLeadingBlanks(line).substr(0, 1) == ".")
      page.Line("<HR>").Line("");
    else
      page.Line(HtmlText(line));
  }
  PageEnd(page);
  return page.Take();
}

std::string BoxPageText(std::string_view gameText, const std::vector<std::string>& storedLines) {
  Page page;
  PageStart(page);
  page.Line("<H1>" + HtmlText(gameText) + "</H1>").Line("<HR>").Line(kCourierFont).Line("<BODY>").Line("<PRE>");
  page.Line(kNavyBaseFont);
  // No stored lines give a page with just the heading, so the home page's link still has a target.
  const int count = std::min(static_cast<int>(storedLines.size()), kBoxPageLines);
  // Counts lines from 1 and gives an empty view outside the list, which the jump below can reach.
  auto lineAt = [&](int k) -> std::string_view {
    return k >= 1 && k <= static_cast<int>(storedLines.size()) ? std::string_view(storedLines[k - 1]) : "";
  };
  for (int k = 1; k <= count; ++k) {
    const std::string_view s = Trimmed(lineAt(k));
    if (s.starts_with("ENDFINEPRINT")) {
      page.Line("<HR>");
      // Jumps forward only, so the loop always ends. The line landed on is not printed, but the
      // GAME test below reads it.
      if (k < kBoxPageLineAfterFinePrint) k = kBoxPageLineAfterFinePrint;
    } else if (s.starts_with("ENDBOX")) {
      page.Line("<HR>");
    } else {
      // Printed with its own blanks; the trimmed view only finds the markers. The line end waits
      // until after the GAME test.
      page.Piece(HtmlText(lineAt(k)));
    }
    // The fine print's last line: "</PRE>" closes the block on it.
    if (UpperCase(lineAt(k).substr(0, 4)) == "GAME") break;
    page.Line("");
  }
  PageEnd(page);
  return page.Take();
}

}  // namespace tolvane

// The league website opened as a visitor opens it: headless Chromium loads the home page
// and a team page of a league whose names, coach and logo are written to break out of
// their text (a league "<b>B</b> & Co", a team "A&B <i>X</i>", a coach with quotes, a logo
// "x.jpg onerror=alert(1)"), and its document must hold them as text: no element or
// attribute of theirs, one picture source for the logo, and every link of the home page
// leads to a page the build wrote. Pictures of both pages go to the screenshots folder.
// Without a Chromium that runs here the test says "SKIP: " and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/archive/website.hpp"
#include "core/data/files.hpp"
#include "core/data/team_records.hpp"
#include "support/week_league.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ShellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Headless Chromium as a closed network allows it: no sandbox (tests may run as root),
// no GPU, nothing fetched in the background, a profile of its own.
class Chromium {
 public:
  explicit Chromium(const fs::path& work) : work_(work) {
    const char* candidates[] = {"/usr/bin/chromium", "/usr/bin/chromium-browser"};
    for (const char* c : candidates)
      if (fs::exists(c)) program_ = c;
  }
  bool Found() const { return !program_.empty(); }

  // Runs Chromium on `page` with `what` ("--dump-dom", "--screenshot=..."); its standard
  // output, or nothing when it failed.
  std::string Run(const fs::path& page, const std::string& what) const {
    const fs::path out = work_ / "chromium.out";
    const fs::path err = work_ / "chromium.err";
    const std::string command =
        "timeout 120 " + ShellQuoted(program_) +
        " --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run --no-default-browser-check"
        " --disable-background-networking --disable-component-update --disable-sync --disable-default-apps"
        " --disable-extensions --hide-scrollbars --user-data-dir=" +
        ShellQuoted((work_ / "profile").string()) + " " + what + " " + ShellQuoted("file://" + page.string()) + " >" +
        ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string());
    const int rc = std::system(command.c_str());
    if (rc != 0) {
      lastError_ = "exit status " + std::to_string(rc) + ": " + ReadText(err).substr(0, 400);
      return {};
    }
    return ReadText(out);
  }
  const std::string& LastError() const { return lastError_; }

 private:
  fs::path work_;
  std::string program_;
  mutable std::string lastError_;
};

int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string ScreenshotFolder() {
#ifdef TOLVANE_SCREENSHOT_DIR
  return TOLVANE_SCREENSHOT_DIR;
#else
  return (fs::current_path() / "screenshots").string();
#endif
}

TEST(WebsiteInBrowser, LeagueTextsStayTextAndEveryLinkLeadsToAPage) {
  test::WeekLeague league;
  const char* names[] = {"", "A&B <i>X</i>", "Lakeport", "Alder Bay", "Marston"};
  for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(league.folder.path(), n, n <= 4 ? names[n] : "");
  league.s.league.TeamCities[1] = names[1];
  league.s.rules.LeagueName = "<b>B</b> & Co";
  {
    RecordFile teams(league.folder.path() / "TEAMS", kTeamsRecordLength);
    TeamRecord team = teams.read<TeamRecord>(1);
    team.Nickname = "A&B <i>X</i>";
    team.CoachName = "Jo \"Ace\" O'Neil";
    teams.write(1, team);
    RecordFile misc(league.folder.path() / "TEAMMISC", kTeamMiscRecordLength);
    TeamMiscRecord extras = misc.read<TeamMiscRecord>(1);
    extras.LogoFile = "x.jpg onerror=alert(1)";
    misc.write(1, extras);
  }
  league.AddGame({1, 1, 2, 21, 17}, [](Game&) {});
  league.AddGame({1, 3, 4, 10, 13}, [](Game&) {});
  WebsiteChoices choices;
  choices.boxScores = 1;
  choices.firstWeek = 1;
  choices.teamPages = choices.leaders = choices.teamCompare = true;
  // The logo lies beside the pages, under its odd name: the team page shows it.
  fs::create_directories(league.folder.path() / "WEBSITE");
  WriteWholeFile(league.folder.path() / "WEBSITE" / "x.jpg onerror=alert(1)", std::string("jpg"));
  const WebsiteOutcome outcome = BuildWebsite(league.s, choices);
  ASSERT_TRUE(outcome.finished) << outcome.failure;
  const fs::path site = league.folder.path() / "WEBSITE";

  Chromium chromium(league.folder.path());
  if (!chromium.Found()) {
    std::cout << "SKIP: chromium is not installed (scripts/bootstrap installs the Debian package chromium)\n";
    GTEST_SKIP();
  }
  const std::string home = chromium.Run(site / "Index.htm", "--dump-dom");
  if (home.find("<html") == std::string::npos) {
    std::cout << "SKIP: chromium cannot run here: " << chromium.LastError() << "\n";
    GTEST_SKIP();
  }
  const std::string team = chromium.Run(site / "TeamPage1.htm", "--dump-dom");
  ASSERT_NE(team.find("<html"), std::string::npos) << chromium.LastError();

  for (const std::string* dom : {&home, &team}) {
    const std::string lower = Lower(*dom);
    // The names are text: no element and no attribute of theirs.
    EXPECT_EQ(Count(lower, "<b>"), 0) << *dom;
    EXPECT_EQ(Count(lower, "<i>"), 0) << *dom;
    EXPECT_EQ(Count(lower, "onerror="), 0) << *dom;
    EXPECT_NE(dom->find("A&amp;B &lt;i&gt;X&lt;/i&gt;"), std::string::npos) << *dom;
    EXPECT_NE(dom->find("Jo \"Ace\" O'Neil"), std::string::npos) << *dom;
    // The document is read as UTF-8, as it says.
    EXPECT_NE(lower.find("<meta charset=\"utf-8\">"), std::string::npos) << *dom;
  }
  EXPECT_NE(home.find("<title>&lt;b&gt;B&lt;/b&gt; &amp; Co</title>"), std::string::npos) << home;
  EXPECT_NE(home.find("<h1>&lt;b&gt;B&lt;/b&gt; &amp; Co</h1>"), std::string::npos) << home;
  // One picture on the team page, its logo, by one encoded file name.
  EXPECT_EQ(Count(Lower(team), "<img"), 1) << team;
  EXPECT_EQ(Count(team, "src=\"x.jpg%20onerror%3Dalert%281%29\""), 1) << team;

  // Every link of the home page leads to a page of the build.
  static const std::regex href("href=\"([^\"]*)\"");
  std::vector<std::string> links;
  for (auto it = std::sregex_iterator(home.begin(), home.end(), href); it != std::sregex_iterator(); ++it)
    links.push_back((*it)[1]);
  EXPECT_EQ(links.size(), 4u + 2u + 4u);  // the link block, two games, four teams
  for (const std::string& link : links) {
    EXPECT_TRUE(std::find(outcome.pages.begin(), outcome.pages.end(), link) != outcome.pages.end()) << link;
    EXPECT_TRUE(fs::is_regular_file(site / link)) << link;
  }

  fs::create_directories(ScreenshotFolder());
  for (const char* page : {"Index.htm", "TeamPage1.htm"}) {
    const fs::path picture = fs::path(ScreenshotFolder()) / ("website_" + fs::path(page).stem().string() + ".png");
    chromium.Run(site / page, "--window-size=1024,768 --screenshot=" + ShellQuoted(picture.string()));
    EXPECT_TRUE(fs::exists(picture)) << picture << ": " << chromium.LastError();
  }
}

}  // namespace
}  // namespace tolvane

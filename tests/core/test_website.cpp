// The league website without its window: the pages a build writes for each choice and the
// links of the home page, the home page of a small league against its expected file, the
// conversions of the leaders, team and box-score pages, league texts that must stay text,
// the box file's layouts, and builds that stop part way (a file where the folder should be,
// a page that cannot be replaced, a full disk at every write step).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/archive/website.hpp"
#include "core/archive/website_pages.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/league_records.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"
#include "core/reports/leaders.hpp"
#include "core/reports/standings_report.hpp"
#include "support/golden.hpp"
#include "support/week_league.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
  const Bytes bytes = ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}

// The links of a page, in order.
std::vector<std::string> Links(const std::string& page) {
  static const std::regex href("HREF=\\s*\"([^\"]*)\"");
  std::vector<std::string> links;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it)
    links.push_back((*it)[1]);
  return links;
}

// The four small teams of the week league, named in CITY, with nicknames and coaches, and
// the league's name; games are added to SCORES as the week league adds them.
struct WebsiteLeague : test::WeekLeague {
  WebsiteLeague() {
    s.rules.LeagueName = "Fixture League";
    // The leaders window's counts, as a user sets them (a new preferences file holds 0).
    for (int k = 1; k <= kLeaderCategories; ++k) {
      s.setup.Settings.LeaderCounts[k] = 5;
      s.setup.Settings.LeaderOptions[k] = 3;
    }
    for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(folder.path(), n, s.league.TeamCities[n]);
    SetTeam(1, "Rivermen", "Ann Hale");
    SetTeam(2, "Lakeport", "Bo Lind");  // the nickname is the name
    SetTeam(3, "Oaks", "Cy Moss");
    SetTeam(4, "Mariners", "Di Park");
  }
  void SetTeam(int n, const std::string& nickname, const std::string& coach) {
    RecordFile teams(folder.path() / "TEAMS", kTeamsRecordLength);
    TeamRecord r = teams.read<TeamRecord>(n);
    r.Nickname = nickname;
    r.CoachName = coach;
    teams.write(n, r);
  }
  void WriteSchedule(std::vector<ScheduleGameRecord> games) {
    RecordFile sked(folder.path() / "SKED", kScheduleRecordLength);
    for (std::size_t g = 0; g < games.size(); ++g) {
      games[g].FormatVersion = kScheduleFormatVersion;
      sked.write(static_cast<long>(g + 1), games[g]);
    }
  }
  void AddGames(int count, bool boxes = true) {
    for (int g = 0; g < count; ++g)
      AddGame({g + 1, g % 4 + 1, (g + 1) % 4 + 1, 20 + g, 10 + g}, [](Game&) {}, boxes);
  }
  fs::path Site() const { return folder.path() / "WEBSITE"; }
  std::string Page(const std::string& name) const { return FileText(Site() / name); }
  std::vector<std::string> SiteFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Site())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::map<std::string, std::string> SitePages() const {
    std::map<std::string, std::string> pages;
    for (const std::string& name : SiteFiles()) pages[name] = Page(name);
    return pages;
  }
};

WebsiteChoices Everything(int boxScores) {
  WebsiteChoices c;
  c.boxScores = boxScores;
  c.firstWeek = 1;
  c.teamPages = c.leaders = c.teamCompare = true;
  return c;
}

// ---- the pages of a build -------------------------------------------------------------------

TEST(WebsitePageSet, EveryChoiceWritesItsPagesAndTheHomePageLinksOnlyThose) {
  WebsiteLeague league;
  league.AddGames(6);
  // A page of an earlier build stays; a page named in other letters is the same page.
  fs::create_directory(league.Site());
  WriteWholeFile(league.Site() / "OLD.htm", std::string("old page"));
  WriteWholeFile(league.Site() / "index.HTM", std::string("old home page"));

  std::vector<std::string> told;
  const WebsiteOutcome full = BuildWebsite(league.s, Everything(1), [&](const std::string& page, int done, int total) {
    told.push_back(page + " " + std::to_string(done) + "/" + std::to_string(total));
  });
  ASSERT_TRUE(full.finished) << full.failure;
  EXPECT_TRUE(full.problems.empty());
  const std::vector<std::string> expected = {
      "index.HTM",     "RECORDS.htm",   "LEADERS.htm",   "Offense.htm",   "Defense.htm",
      "TeamPage3.htm", "TeamPage2.htm", "TeamPage4.htm", "TeamPage1.htm", "BOX11.htm",
      "BOX9.htm",      "BOX7.htm",      "BOX5.htm",      "BOX3.htm",      "BOX1.htm"};
  std::vector<std::string> written = full.pages;
  written[0] = "index.HTM";  // the page the home page's name found
  EXPECT_EQ(full.pages[0], "Index.htm");
  EXPECT_EQ(written, expected);
  std::vector<std::string> files = expected;
  files.push_back("OLD.htm");
  std::sort(files.begin(), files.end());
  EXPECT_EQ(league.SiteFiles(), files);
  EXPECT_EQ(told.front(), "Index.htm 0/15");
  EXPECT_EQ(told.back(), " 15/15");

  const std::string home = league.Page("index.HTM");
  EXPECT_EQ(Links(home), (std::vector<std::string>{"RECORDS.htm", "LEADERS.htm", "Offense.htm", "Defense.htm",
                                                   "BOX11.htm", "BOX9.htm", "BOX7.htm", "BOX5.htm", "BOX3.htm",
                                                   "BOX1.htm", "TeamPage3.htm", "TeamPage2.htm", "TeamPage4.htm",
                                                   "TeamPage1.htm"}));
  EXPECT_NE(home.find("\"BOX11.htm\">Lakeport 25 Alder Bay 15</A>"), std::string::npos) << home;

  // Built again, every page is the same to the byte.
  const std::map<std::string, std::string> first = league.SitePages();
  ASSERT_TRUE(BuildWebsite(league.s, Everything(1)).finished);
  EXPECT_EQ(league.SitePages(), first);

  // "None" and no checks: the home page and the record book, and links to the record book
  // alone; the pages of the build before stay.
  const WebsiteOutcome least = BuildWebsite(league.s, WebsiteChoices{});
  ASSERT_TRUE(least.finished) << least.failure;
  EXPECT_EQ(least.pages, (std::vector<std::string>{"Index.htm", "RECORDS.htm"}));
  EXPECT_EQ(Links(league.Page("index.HTM")), std::vector<std::string>{"RECORDS.htm"});
  EXPECT_EQ(league.SiteFiles(), files);

  // All games; the schedule's three weeks from week 1.
  WebsiteChoices all;
  all.boxScores = kWebsiteAllGames;
  const WebsiteOutcome allGames = BuildWebsite(league.s, all);
  EXPECT_EQ(allGames.pages.size(), 8u);
  EXPECT_EQ(allGames.pages.back(), "BOX1.htm");

  // Leaders counts of zero: a page without leaders, and the report's word about it once.
  league.s.setup.Settings.LeaderCounts.fill(0);
  WebsiteChoices leaders;
  leaders.leaders = true;
  const WebsiteOutcome none = BuildWebsite(league.s, leaders);
  EXPECT_TRUE(none.finished);
  EXPECT_EQ(none.problems, std::vector<std::string>{std::string("LEADERS.htm: ") + kZeroLeadersText +
                                                    " (the counts of the Leaders window)"});
  EXPECT_EQ(league.s.messages, &league.s.silentMessages);
  EXPECT_TRUE(league.s.silentMessages.shown.empty());
}

TEST(WebsiteRecentGames, TheChosenSpanCountsTwoRecordsAGameFromThePastTheEndRecord) {
  WebsiteLeague league;
  league.AddGames(25, false);
  struct Case {
    int choice;
    long firstRecord, lastRecord;
    std::size_t games;
  } cases[] = {
      {0, 0, 0, 0},    // "None": no games
      {1, 49, 31, 10}, // the record past the end (51) counts among the ten
      {2, 49, 11, 20},
      {3, 49, 1, 25},
      {6, 49, 1, 25},
  };
  for (const Case& c : cases) {
    const RecentScores recent = ReadRecentScores(league.s, c.choice);
    EXPECT_EQ(recent.recordLimit, 51);
    ASSERT_EQ(recent.games.size(), c.games) << c.choice;
    if (c.games == 0) continue;
    EXPECT_EQ(recent.games.front().record, c.firstRecord);
    EXPECT_EQ(recent.games.back().record, c.lastRecord);
  }
  // The game's text names the visitor first, also from a home record (a score file cut off
  // inside a game puts one where a visitor's record stands).
  GameScoreRecord home;
  home.Team = 2;
  home.Opponent = 1;
  home.Points = 17;
  home.OppPoints = 21;
  home.Side = 2;
  EXPECT_EQ(WebsiteGameText(league.s, home), "Riverton 21 Lakeport 17");
  home.Side = 1;
  EXPECT_EQ(WebsiteGameText(league.s, home), "Lakeport 17 Riverton 21");
  home.Opponent = 200;  // no team number
  EXPECT_EQ(WebsiteGameText(league.s, home), "Lakeport 17  21");

  // A missing score file: one record past its end, and no games.
  test::WeekLeague empty;
  EXPECT_EQ(ReadRecentScores(empty.s, 6).recordLimit, 1);
  EXPECT_TRUE(ReadRecentScores(empty.s, 6).games.empty());
}

// ---- the home page ------------------------------------------------------------------------

TEST(WebsiteHomePage, ASmallLeagueWithItsGamesWeeksAndTeams) {
  WebsiteLeague league;
  league.AddGame({1, 1, 2, 21, 17}, [](Game&) {}, false);
  league.AddGame({1, 4, 3, 10, 13}, [](Game&) {}, false);
  using S = ScheduleStatus;
  league.WriteSchedule({
      test::ScheduledGame(18, 3, 4),  // before the chosen week
      test::ScheduledGame(19, 1, 2),
      test::ScheduledGame(19, 3, 4, S::Next),  // marked to play, or erased: not listed
      test::ScheduledGame(19, 4, 1, S::Played),
      test::ScheduledGame(20, 2, 3, S::Erased),
      test::ScheduledGame(20, 3, 1),
      test::ScheduledGame(21, 2, 4),
      test::ScheduledGame(22, 1, 3),  // after the three weeks
  });
  WebsiteChoices choices;
  choices.boxScores = 1;
  choices.firstWeek = 19;
  choices.teamPages = true;
  // The league's picture beside the pages: the home page shows it.
  fs::create_directory(league.Site());
  WriteWholeFile(league.Site() / "LEAGUE.BMP", std::string("BM"));
  const WebsiteOutcome outcome = BuildWebsite(league.s, choices);
  ASSERT_TRUE(outcome.finished) << outcome.failure;

  const std::string page = league.Page("Index.htm");
  const std::vector<std::string> lines = SplitTextLines(page);
  EXPECT_EQ(JoinTextLines(lines), page);  // every line ends with CR LF
  // The expected file holds the standings report's place, which its own test covers.
  const std::vector<std::string> standings = BuildStandings(league.s);
  ASSERT_FALSE(standings.empty());
  const auto base = std::find(lines.begin(), lines.end(), "<BASEFONT FACE=\"COURIER NEW\">");
  ASSERT_NE(base, lines.end());
  ASSERT_GE(lines.end() - base, static_cast<long>(standings.size()) + 1);
  EXPECT_EQ(std::vector<std::string>(base + 1, base + 1 + static_cast<long>(standings.size())), standings);
  std::vector<std::string> shown(lines.begin(), base + 1);
  shown.push_back("{standings}");
  shown.insert(shown.end(), base + 1 + static_cast<long>(standings.size()), lines.end());
  test::ExpectGolden("website_index.htm", shown);
}

TEST(WebsitePageSet, PagesLinkOnlyThePicturesBesideThem) {
  WebsiteLeague league;
  league.AddGames(2);
  {
    RecordFile misc(league.s.LeagueFile("TEAMMISC"), kTeamMiscRecordLength);
    for (int team : {1, 2}) {
      TeamMiscRecord extras = misc.read<TeamMiscRecord>(team);
      extras.LogoFile = "logo" + std::to_string(team) + ".jpg";
      misc.write(team, extras);
    }
  }
  // Nothing beside the pages: no page links a picture.
  ASSERT_TRUE(BuildWebsite(league.s, Everything(1)).finished);
  for (const auto& [name, page] : league.SitePages())
    EXPECT_EQ(page.find("<IMG"), std::string::npos) << name;
  // The league's picture and team 2's logo put beside them: those, and only those, are shown;
  // a link in a picture's place is no picture.
  WriteWholeFile(league.Site() / "LEAGUE.BMP", std::string("BM"));
  WriteWholeFile(league.Site() / "logo2.jpg", std::string("jpg"));
  std::error_code ec;
  fs::create_symlink(league.Site() / "logo2.jpg", league.Site() / "logo1.jpg", ec);
  ASSERT_TRUE(BuildWebsite(league.s, Everything(1)).finished);
  const std::map<std::string, std::string> pages = league.SitePages();
  for (const char* name : {"Index.htm", "RECORDS.htm", "LEADERS.htm", "Offense.htm", "Defense.htm"})
    EXPECT_NE(pages.at(name).find("<IMG SRC=\"LEAGUE.BMP\""), std::string::npos) << name;
  EXPECT_NE(pages.at("TeamPage2.htm").find("<IMG SRC=\"logo2.jpg\""), std::string::npos);
  EXPECT_EQ(pages.at("TeamPage1.htm").find("<IMG"), std::string::npos);
}

// ---- conversions of the report pages ----------------------------------------------------------

// The lines of a page between "<PRE>" and "</PRE>", without the base font line.
std::vector<std::string> Body(const std::string& page) {
  std::vector<std::string> lines = SplitTextLines(page);
  const auto pre = std::find(lines.begin(), lines.end(), "<PRE>");
  EXPECT_NE(pre, lines.end());
  std::vector<std::string> body(pre + 2, lines.end());
  const auto end = std::find_if(body.begin(), body.end(), [](const std::string& l) { return l.ends_with("</PRE>"); });
  EXPECT_NE(end, body.end());
  body.erase(end + 1, body.end());
  return body;
}

TEST(WebsitePageRules, LeaderHeadingsTeamSeparatorsAndBoxMarks) {
  struct Case {
    const char* what;
    std::string page;
    std::vector<std::string> body;
  };
  const std::string padding(96, ' ');
  std::vector<std::string> shortBox = {"Top line" + padding, "ENDBOX", "", "Fine print", "Game" + padding,
                                       "GAME", "ENDFINEPRINT", "After the end"};
  // A fine print without its last line: the end mark goes on from line 346, and the page
  // ends after line 350.
  std::vector<std::string> longBox(360, "x");
  longBox[9] = "  ENDFINEPRINT";
  longBox[345] = "line 346";
  longBox[349] = "line 350";
  const Case cases[] = {
      {"leaders",
       LeadersPageText("L", {"  League Leaders: Rushing", "LEAGUE LEADERS", " League Le", "  1 Ames  <A>"}, true),
       {"<HR>", "<FONT COLOR=\"RED\" FACE=\"ARIAL\">", "<H2>    League Leaders: Rushing</H2>", "</FONT>", "",
        "LEAGUE LEADERS", "<HR>", "<FONT COLOR=\"RED\" FACE=\"ARIAL\">", "<H2>   League Le</H2>", "</FONT>", "",
        "  1 Ames  &lt;A&gt;", "</PRE>"}},
      {"team",
       TeamPageText({"Riverton", "Rivermen", "Ann Hale", ""}, {".ROSTER", "   .", "-----", "Rushing  .  5", ""}),
       {"<HR>", "", "<HR>", "", "-----", "Rushing  .  5", "", "</PRE>"}},
      {"box with its GAME line", BoxPageText("A 1 B 2", shortBox),
       {"Top line" + padding, "<HR>", "", "", "Fine print", "Game" + padding + "</PRE>"}},
      {"box without one", BoxPageText("A 1 B 2", longBox), {}},
      {"box of a missing file", BoxPageText("A 1 B 2", {}), {"</PRE>"}},
  };
  for (const Case& c : cases) {
    if (c.body.empty()) continue;
    EXPECT_EQ(Body(c.page), c.body) << c.what;
  }
  std::vector<std::string> expected(9, "x");
  expected.insert(expected.end(), {"<HR>", "", "line 346", "x", "x", "x", "line 350", "</PRE>"});
  EXPECT_EQ(Body(BoxPageText("A 1 B 2", longBox)), expected);
}

TEST(WebsitePageRules, TeamTitlesLogosAndTheCoachLine) {
  struct Case {
    TeamPageHeading heading;
    const char* titleLine;
    const char* nameLine;
  } cases[] = {
      {{"Lakeport", "Lakeport", "Bo Lind", "Lake.jpg"},
       "<TITLE>Lakeport</TITLE><IMG SRC=\"Lake.jpg\" Align = \"RIGHT\" HEIGHT = \"100\">",
       "<H1>Lakeport    </H1></FONT>"},
      {{"Riverton", "Rivermen  ", "Ann Hale", "..\\Logos\\x.jpg"}, "<TITLE>Riverton Rivermen</TITLE>",
       "<H1>Riverton Rivermen    </H1></FONT>"},
      {{"A&B <i>X</i>", "A&B <i>X</i>", "Jo \"Ace\" O'Neil", "x.jpg onerror=alert(1)"},
       "<TITLE>A&amp;B &lt;i&gt;X&lt;/i&gt;</TITLE><IMG SRC=\"x.jpg%20onerror%3Dalert%281%29\" Align = \"RIGHT\" "
       "HEIGHT = \"100\">",
       "<H1>A&amp;B &lt;i&gt;X&lt;/i&gt;    </H1></FONT>"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = SplitTextLines(TeamPageText(c.heading, {}));
    EXPECT_EQ(lines.at(3), c.titleLine);
    EXPECT_EQ(lines.at(5), c.nameLine);
  }
  const std::vector<std::string> lines = SplitTextLines(TeamPageText(cases[2].heading, {}));
  EXPECT_EQ(lines.at(6), "<H1>Jo &quot;Ace&quot; O&#39;Neil     </H1>");  // 20 characters, as stored
}

TEST(WebsiteTexts, LeagueTextsStayTextAndPicturesStayBareNames) {
  struct Text {
    std::string stored, shown;
  } texts[] = {
      {"<b>B</b> & Co", "&lt;b&gt;B&lt;/b&gt; &amp; Co"},
      {"Jo \"Ace\" O'Neil", "Jo &quot;Ace&quot; O&#39;Neil"},
      {"Montr\xE9" "al \x80", "Montr\xC3\xA9" "al \xE2\x82\xAC"},  // Windows-1252 in, UTF-8 out
      {std::string("A\0B\x01", 4), "A B "},                        // unwritten bytes show as blanks
  };
  for (const Text& t : texts) EXPECT_EQ(HtmlText(t.stored), t.shown) << t.stored;
  struct Picture {
    std::string stored, source;
  } pictures[] = {
      {"Tolvane.jpg  ", "Tolvane.jpg"},
      {"x.jpg onerror=alert(1)", "x.jpg%20onerror%3Dalert%281%29"},
      {"Caf\xE9 \"logo\".jpg", "Caf%C3%A9%20%22logo%22.jpg"},
      {"a/b.jpg", ""},
      {"..\\b.jpg", ""},
      {"C:logo.jpg", ""},
      {"..", ""},
      {"", ""},
  };
  for (const Picture& p : pictures) EXPECT_EQ(PictureSource(p.stored), p.source) << p.stored;
  // The next zone from the column after the text: 29 here, whatever the entities add.
  EXPECT_EQ(ZonedHeading("Fixture League Records"), "<H1>Fixture League Records  </H1>");
  EXPECT_EQ(ZonedHeading("A &amp; B Records"), "<H1>A &amp; B Records       </H1>");
  EXPECT_EQ(ZonedHeading("A League of Its Own Records"), "<H1>A League of Its Own Records           </H1>");
}

// ---- box-score pages from the box files ------------------------------------------------------

TEST(WebsiteBoxPages, TheCurrentLayoutFromItsFirstLineTheOlderByItsOwnAndAMissingFile) {
  WebsiteLeague league;
  league.AddGame({1, 1, 2, 21, 17}, [](Game&) {});
  // An older box file: 80-character lines from record 36.
  league.AddGame({1, 3, 4, 7, 3, "Clear", 0, 2}, [](Game&) {}, false);
  Bytes older(80 * 750, static_cast<Byte>(' '));
  auto put = [&](int record, const std::string& text) {
    std::copy(text.begin(), text.end(), older.begin() + 80L * (record - 1));
  };
  put(35, "Not text");
  put(36, "Older box score");
  put(37, "ENDBOX");
  put(161, "Older fine print");
  put(162, "GAME");
  WriteWholeFile(league.folder.path() / "BOX2.BOX", older);
  league.AddGame({2, 1, 3, 0, 0}, [](Game&) {}, false);  // its box file is missing

  WebsiteChoices choices;
  choices.boxScores = 1;
  ASSERT_TRUE(BuildWebsite(league.s, choices).finished);

  const Bytes box = ReadWholeFile(league.folder.path() / "BOX1.BOX");
  const std::string first(reinterpret_cast<const char*>(box.data()) + 34 * 100, 100);
  const std::vector<std::string> current = Body(league.Page("BOX1.htm"));
  EXPECT_EQ(current.front(), HtmlText(first));  // the text from record 35
  EXPECT_EQ(std::count(current.begin(), current.end(), "<HR>"), 1);  // its ENDBOX
  EXPECT_TRUE(current.back().ends_with("</PRE>"));
  EXPECT_EQ(UpperCase(current.back().substr(0, 4)), "GAME");
  const std::vector<std::string> page = SplitTextLines(league.Page("BOX1.htm"));
  EXPECT_EQ(page.at(3), "<H1>Riverton 21 Lakeport 17</H1>");

  const std::vector<std::string> old = Body(league.Page("BOX3.htm"));
  EXPECT_EQ(old.front(), "Older box score" + std::string(65, ' '));
  EXPECT_EQ(old.at(1), "<HR>");
  EXPECT_EQ(old.back(), "GAME" + std::string(76, ' ') + "</PRE>");

  EXPECT_EQ(Body(league.Page("BOX5.htm")), std::vector<std::string>{"</PRE>"});
}

// ---- builds that stop --------------------------------------------------------------------------

TEST(WebsiteFailures, AFileWhereTheFolderGoesAndAPageThatCannotBeReplaced) {
  WebsiteLeague league;
  WriteWholeFile(league.Site(), std::string("not a folder"));
  WebsiteOutcome outcome = BuildWebsite(league.s, WebsiteChoices{});
  EXPECT_FALSE(outcome.finished);
  EXPECT_TRUE(outcome.pages.empty());
  EXPECT_TRUE(outcome.failure.starts_with("Index.htm could not be written: ")) << outcome.failure;
  EXPECT_NE(outcome.failure.find("WEBSITE is a plain file, not a folder"), std::string::npos) << outcome.failure;
  EXPECT_EQ(FileText(league.Site()), "not a folder");

  // A folder where the leaders page goes: the build stops before its first page (every kind
  // of thing in a page's place is tried in test_write_obstacles.cpp).
  fs::remove(league.Site());
  fs::create_directories(league.Site() / "LEADERS.htm" / "inside");
  WebsiteChoices choices;
  choices.leaders = choices.teamCompare = true;
  outcome = BuildWebsite(league.s, choices);
  EXPECT_FALSE(outcome.finished);
  EXPECT_TRUE(outcome.pages.empty());
  EXPECT_TRUE(outcome.failure.starts_with("LEADERS.htm could not be written: ")) << outcome.failure;
  EXPECT_EQ(league.SiteFiles(), (std::vector<std::string>{"LEADERS.htm"}));
}

// Run only by the test below, in a program of its own: the file-write fault is read once
// per program. Builds the website of the league folder the environment names and writes
// how it ended into "outcome.txt" there.
TEST(WebsiteFullDisk, DISABLED_BuildInTheLeagueNamed) {
  const char* folder = std::getenv("TOLVANE_WEBSITE_LEAGUE");
  ASSERT_NE(folder, nullptr);
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = state->setup.LeagueFolder = folder;
  state->rules.LeagueName = "Fixture League";
  LoadCities(*state);
  WebsiteChoices choices;
  choices.leaders = choices.teamCompare = choices.teamPages = true;
  const WebsiteOutcome outcome = BuildWebsite(*state, choices);
  std::ofstream(fs::path(folder) / "outcome.txt") << (outcome.finished ? "finished" : "stopped") << "\n"
                                                   << outcome.failure << "\n";
}

// Builds the website in a program of its own, with the file-write fault `fault` ("" for
// none); returns the lines of its outcome.
std::vector<std::string> BuildInOwnProgram(const fs::path& league, const std::string& fault) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("TOLVANE_WEBSITE_LEAGUE", league.c_str(), 1);
    if (fault.empty())
      ::unsetenv("TOLVANE_FILE_FAULT");
    else
      ::setenv("TOLVANE_FILE_FAULT", fault.c_str(), 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    const char* args[] = {"core_tests", "--gtest_filter=WebsiteFullDisk.DISABLED_BuildInTheLeagueNamed",
                          "--gtest_also_run_disabled_tests", nullptr};
    ::execv("/proc/self/exe", const_cast<char* const*>(args));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fault;
  return SplitTextLines(FileText(league / "outcome.txt"));
}

TEST(WebsiteFullDisk, EveryPageWrittenBeforeTheFaultIsWhole) {
  WebsiteLeague league;
  league.AddGames(2, false);
  ASSERT_EQ(BuildInOwnProgram(league.folder.path(), "").at(0), "finished");
  const std::map<std::string, std::string> whole = league.SitePages();
  ASSERT_EQ(whole.size(), 9u);
  int stopped = 0;
  for (int step = 1; step <= 60; ++step) {
    fs::remove_all(league.Site());
    const std::vector<std::string> outcome = BuildInOwnProgram(league.folder.path(), "fail:" + std::to_string(step));
    ASSERT_EQ(outcome.size(), 2u);
    if (outcome[0] == "finished") break;
    ++stopped;
    EXPECT_NE(outcome[1].find(" could not be written: "), std::string::npos) << outcome[1];
    EXPECT_NE(outcome[1].find("No space left on device"), std::string::npos) << outcome[1];
    // Every page there is whole; the temporary file of the one that failed is gone.
    for (const auto& [name, text] : league.SitePages()) {
      ASSERT_TRUE(whole.contains(name)) << name << " at step " << step;
      EXPECT_EQ(text, whole.at(name)) << name << " at step " << step;
    }
    const std::string failed = outcome[1].substr(0, outcome[1].find(' '));
    EXPECT_FALSE(fs::exists(league.Site() / failed)) << failed << " at step " << step;
  }
  // Three steps a page: the temporary file begun, half written, put in place.
  EXPECT_EQ(stopped, 27);
}

}  // namespace
}  // namespace tolvane

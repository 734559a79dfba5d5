#include "core/archive/website.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/data/exchange_sorts.hpp"
#include "core/data/files.hpp"
#include "core/data/plain_files.hpp"
#include "core/data/messages.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/reports/box_score_view.hpp"
#include "core/reports/leaders.hpp"
#include "core/reports/records_report.hpp"
#include "core/reports/standings_report.hpp"
#include "core/reports/team_compare.hpp"
#include "core/results/team_stat_tabs.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/team_report.hpp"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kScoresFile = "SCORES";
// SCORES holds two records a game, visitor first: the chosen games span twice their number.
constexpr long kRecordsPerListedGame = 2;
constexpr long kGamesPerBoxChoice = 10;

// The directory name of a team number, trimmed; empty for a free or impossible number.
std::string TrimmedCity(const League& league, int team) { return Trim(CityName(league, team)); }

// The named teams in the order of their names, by the exchange sort of the team lists.
std::vector<int> TeamsInNameOrder(const League& league) {
  std::vector<int> teams = OccupiedTeams(league);
  ExchangeSortForward(teams, [&](int t) { return league.league.TeamCities[t]; }, SortOrder::LowFirst);
  return teams;
}

// The label of a team's link on the home page: its name, its nickname when that is not the
// name, and its coach.
std::string TeamLinkText(const std::string& name, const TeamRecord& team) {
  const std::string nickname = Trim(team.Nickname);
  const std::string coach = Trim(team.CoachName);
  if (nickname == name) return name + "   " + coach;
  return name + "  " + nickname + "  " + coach;
}

std::vector<UpcomingWeek> UpcomingWeeks(const League& league, int firstWeek) {
  std::vector<UpcomingWeek> weeks;
  const auto& schedule = league.league.Schedule;
  const int count = std::min(league.league.ScheduleCount, schedule.size());
  for (int week = firstWeek; week <= firstWeek + 2; ++week) {
    UpcomingWeek listed;
    listed.week = week;
    for (int g = 1; g <= count; ++g) {
      const ScheduleGameRecord& game = schedule[g];
      if (game.Week != week) continue;
      if (game.Status != ScheduleStatus::Unplayed && game.Status != ScheduleStatus::Played) continue;
      listed.games.push_back(TrimmedCity(league, game.VisitorTeam) + " @ " + TrimmedCity(league, game.HomeTeam));
    }
    weeks.push_back(std::move(listed));
  }
  return weeks;
}

// The league's messages go to `taken` for as long as this lives.
class MessagesTakenBy {
 public:
  MessagesTakenBy(League& league, Messages& taken) : league_(league), saved_(league.messages) {
    league.messages = &taken;
  }
  ~MessagesTakenBy() { league_.messages = saved_; }
  MessagesTakenBy(const MessagesTakenBy&) = delete;
  MessagesTakenBy& operator=(const MessagesTakenBy&) = delete;

 private:
  League& league_;
  Messages* saved_;
};

// The leaders report of the website: every category of every team, with the source and
// counts the leaders window keeps, ranked as that window ranks them. What the report would
// tell the user category by category (counts of zero) is kept once, with the page's name,
// among the build's problems.
std::vector<std::string> WebsiteLeadersReport(League& league, std::vector<std::string>& problems) {
  LeaderChoices choices = LeaderChoicesFromSettings(league.setup.Settings);
  choices.checked.fill(true);
  choices.teamFilter = 0;
  LeaderSet set = LoadLeaders(league, choices.source, choices.teamFilter);
  problems.insert(problems.end(), set.problems.begin(), set.problems.end());
  RankShownLeaders(set);
  SilentMessages told;
  std::vector<std::string> lines;
  {
    const MessagesTakenBy taken(league, told);
    lines = LeadersReportLines(league, set, choices);
  }
  std::vector<std::string> seen;
  for (const SilentMessages::Shown& m : told.shown) {
    if (std::find(seen.begin(), seen.end(), m.text) != seen.end()) continue;
    seen.push_back(m.text);
    problems.push_back(std::string(kLeadersPageFile) + ": " + m.text + " (the counts of the Leaders window)");
  }
  return lines;
}

// A page is written only over a page: a link, a pipe or a folder under its name is refused
// before anything is written, so nothing goes to what a link points at.
void RequirePage(const fs::path& file) { RequirePlainFile(file, "the page is not written over it"); }

// Writes the pages one by one into the website folder, telling the progress; a page's
// file is found without regard to case, so a page of an earlier build is replaced.
class PageWriter {
 public:
  PageWriter(fs::path folder, WebsiteOutcome& outcome, const WebsiteProgress& progress, int total)
      : folder_(std::move(folder)), outcome_(outcome), progress_(progress), total_(total) {}

  // The page about to be made: named in the progress and in a failure.
  void Begin(const std::string& page) {
    current_ = page;
    if (progress_) progress_(page, static_cast<int>(outcome_.pages.size()), total_);
  }
  void Write(const std::string& text) {
    const fs::path file = FindFile(folder_, current_);
    RequirePage(file);
    WriteWholeFile(file, text);
    outcome_.pages.push_back(current_);
  }
  const std::string& Current() const { return current_; }

 private:
  fs::path folder_;
  WebsiteOutcome& outcome_;
  const WebsiteProgress& progress_;
  int total_;
  std::string current_;
};

// The folder WEBSITE of the league folder, made when it is missing. Throws FileError when
// it cannot be made or something else holds its name: a link (to a folder elsewhere too),
// a file, a pipe.
fs::path WebsiteFolder(const League& league) {
  const fs::path folder = FindFile(league.setup.LeagueFolder, kWebsiteFolderName);
  RequirePlainFolder(folder, "the pages cannot go into it");
  std::error_code ec, looked;
  if (fs::is_directory(fs::symlink_status(folder, looked))) return folder;
  if (!fs::create_directory(folder, ec)) {
    RequirePlainFolder(folder, "the pages cannot go into it");  // made meanwhile, as something else
    if (!fs::is_directory(fs::symlink_status(folder, looked)))
      throw FileError("Cannot make the folder " + folder.string() + ": " + ec.message());
  }
  return folder;
}

}  // namespace

std::vector<std::string> WebsiteBoxScoreEntries() {
  return {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
}

std::vector<std::string> WebsiteScheduleEntries() {
  std::vector<std::string> entries = {"None"};
  for (int week = 1; week <= kWebsiteLastWeekChoice; ++week) entries.push_back("Start with week " + std::to_string(week));
  return entries;
}

RecentScores ReadRecentScores(const League& league, int boxScores) {
  RecentScores recent;
  const Bytes scores = ReadWholeFile(league.LeagueFile(kScoresFile));  // a missing file holds no games
  recent.recordLimit =
      static_cast<long>(std::floor(static_cast<double>(scores.size()) / kScoresRecordLength + 0.9)) + 1;
  if (boxScores <= 0) return recent;
  const long span = boxScores >= kWebsiteAllGames ? recent.recordLimit
                                                  : kRecordsPerListedGame * kGamesPerBoxChoice * boxScores;
  for (long r = recent.recordLimit; r > 0 && r >= recent.recordLimit - span; r -= kRecordsPerListedGame) {
    const GameScoreRecord score = RecordAt<GameScoreRecord>(scores, kScoresRecordLength, r);
    if (score.Team == 0) continue;  // the record past the end, or an empty one
    recent.games.push_back({r, score});
  }
  return recent;
}

std::string WebsiteGameText(const League& league, const GameScoreRecord& score) {
  // The visitor's record, as a rule; a home record (a score file cut off inside a game puts
  // one there) still names the visitor first.
  const bool home = score.Side == 2;
  const int visitor = home ? score.Opponent : score.Team;
  const int homeTeam = home ? score.Team : score.Opponent;
  const int visitorPoints = home ? score.OppPoints : score.Points;
  const int homePoints = home ? score.Points : score.OppPoints;
  return TrimmedCity(league, visitor) + " " + std::to_string(visitorPoints) + " " + TrimmedCity(league, homeTeam) +
         " " + std::to_string(homePoints);
}

namespace {

// Whether a picture a page would show lies beside the pages, as a file of that very name: a
// page links no picture that is not there.
bool PictureBeside(const fs::path& folder, const std::string& storedName) {
  const std::string name = Trim(storedName);
  if (PictureSource(name).empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(folder / name, ec));
}

}  // namespace

WebsiteOutcome BuildWebsite(League& league, const WebsiteChoices& choices, const WebsiteProgress& progress) {
  WebsiteOutcome outcome;
  const bool boxPages = choices.boxScores > 0;
  std::optional<PageWriter> writer;
  std::string page = kHomePageFile;
  try {
    // What the home page lists, read before anything is written.
    const RecentScores recent = ReadRecentScores(league, choices.boxScores);
    const fs::path folder = WebsiteFolder(league);
    const std::vector<int> teams = choices.teamPages ? TeamsInNameOrder(league) : std::vector<int>{};
    std::vector<TeamRecord> teamRecords(teams.size());
    {
      RecordFile teamFile(league.LeagueFile("TEAMS"), kTeamsRecordLength);
      for (std::size_t i = 0; i < teams.size(); ++i) teamRecords[i] = teamFile.read<TeamRecord>(teams[i]);
    }
    LoadSchedule(league);

    // Every page this build writes, looked at before the first is written: a build refused
    // for what lies under a page's name writes none.
    std::vector<std::string> pages = {kHomePageFile, kRecordsPageFile};
    if (choices.leaders) pages.push_back(kLeadersPageFile);
    if (choices.teamCompare) pages.insert(pages.end(), {kOffensePageFile, kDefensePageFile});
    for (const int team : teams) pages.push_back(TeamPageFile(team));
    if (boxPages)
      for (const RecentGame& game : recent.games) pages.push_back(BoxPageFile(game.record));
    for (const std::string& name : pages) {
      page = name;
      RequirePage(FindFile(folder, name));
    }
    page = kHomePageFile;
    const int total = static_cast<int>(pages.size());
    writer.emplace(folder, outcome, progress, total);

    writer->Begin(kHomePageFile);
    HomePage home;
    home.leagueName = league.rules.LeagueName;
    const bool leaguePicture = PictureBeside(folder, kLeaguePictureFile);
    home.leaguePicture = leaguePicture;
    home.standings = BuildStandings(league);
    home.linkLeaders = choices.leaders;
    home.linkCompare = choices.teamCompare;
    if (boxPages) {
      home.recentGames.emplace();
      for (const RecentGame& game : recent.games)
        home.recentGames->push_back({BoxPageFile(game.record), WebsiteGameText(league, game.score)});
    }
    if (choices.firstWeek > 0) home.upcomingWeeks = UpcomingWeeks(league, choices.firstWeek);
    if (choices.teamPages) {
      home.teamPages.emplace();
      for (std::size_t i = 0; i < teams.size(); ++i)
        home.teamPages->push_back({TeamPageFile(teams[i]), TeamLinkText(TrimmedCity(league, teams[i]), teamRecords[i])});
    }
    writer->Write(HomePageText(home));

    writer->Begin(kRecordsPageFile);
    writer->Write(RecordsPageText(league.rules.LeagueName, BuildRecords(league), leaguePicture));

    if (choices.leaders) {
      writer->Begin(kLeadersPageFile);
      writer->Write(
          LeadersPageText(league.rules.LeagueName, WebsiteLeadersReport(league, outcome.problems), leaguePicture));
    }

    if (choices.teamCompare) {
      // Every division and team, as the comparison charts of the website always were.
      league.reportFilter.SelectedDivisions.fill(1);
      league.reportFilter.SelectedTeams.fill(1);
      writer->Begin(kOffensePageFile);
      TeamComparison comparison = TeamComparison::Read(league);
      // The chart window's own order of rankings: the defence's, then the offence's.
      comparison.SelectSide(ChartSide::Defense);
      comparison.SelectSide(ChartSide::Offense);
      writer->Write(ComparePageText(league.rules.LeagueName,
                                    BuildCompareCharts(comparison, league.rules.LeagueName, kCompareMainCountDefault,
                                                       kCompareSecondaryCountDefault),
                                    leaguePicture));
      writer->Begin(kDefensePageFile);
      comparison.SelectSide(ChartSide::Defense);
      writer->Write(ComparePageText(league.rules.LeagueName,
                                    BuildCompareCharts(comparison, league.rules.LeagueName, kCompareMainCountDefault,
                                                       kCompareSecondaryCountDefault),
                                    leaguePicture));
    }

    if (choices.teamPages) {
      auto game = std::make_unique<Game>();
      TeamRecordFiles files;
      TeamReportChoice report;
      report.Check(TeamReportSection::TeamStats);
      report.Check(TeamReportSection::PlayerStats);
      report.Check(TeamReportSection::Roster);
      report.realPlayerStats = false;  // "Computer": the league season
      RecordFile miscFile(league.LeagueFile("TEAMMISC"), kTeamMiscRecordLength);
      for (std::size_t i = 0; i < teams.size(); ++i) {
        const int team = teams[i];
        writer->Begin(TeamPageFile(team));
        LoadTeam(league, *game, 1, team, files);
        game->teamSlots.SlotTeamNumbers[1] = static_cast<Byte>(team);
        const TeamGames games = LoadGameScores(league, team);
        PrintedText out;
        BuildReport(league, *game, report, 1, team, games, out);
        TeamPageHeading heading;
        heading.name = TrimmedCity(league, team);
        heading.nickname = teamRecords[i].Nickname;
        heading.coach = teamRecords[i].CoachName;
        heading.logo = miscFile.read<TeamMiscRecord>(team).LogoFile;
        if (!PictureBeside(folder, heading.logo)) heading.logo.clear();
        writer->Write(TeamPageText(heading, out.TakeLines()));
      }
    }

    if (boxPages) {
      for (const RecentGame& game : recent.games) {
        writer->Begin(BoxPageFile(game.record));
        const BoxTextForm form = BoxTextFormOf(game.score.BoxFormat);
        const BoxScoreText text =
            ReadStoredBoxLines(league.LeagueFile(BoxTextFileName(game.score.BoxNumber, form)), form, kBoxPageLines);
        writer->Write(BoxPageText(WebsiteGameText(league, game.score),
                                  text.available ? text.lines : std::vector<std::string>{}));
      }
    }
  } catch (const std::exception& e) {
    // Every page written before is whole; the one named is not there, or is as it was.
    outcome.failure = (writer ? writer->Current() : page) + " could not be written: " + e.what();
    return outcome;
  }
  if (progress) progress("", static_cast<int>(outcome.pages.size()), static_cast<int>(outcome.pages.size()));
  outcome.finished = true;
  return outcome;
}

}  // namespace tolvane

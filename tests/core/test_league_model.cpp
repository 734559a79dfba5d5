// League modelling over three small league folders: the base league's teams with the new
// data's players matched by name (letter case aside, blanks not), the rest as free agents,
// an older roster's players taken by its layout, the new league's statistics reset and the
// new folder current; the three "Missing folder" checks, the overwrite question and a new
// folder that is one of the sources refused with every folder as it was.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/league/league_model.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

// Answers every question with `yes` and keeps what was shown.
class ScriptedMessages : public Messages {
 public:
  void MessageBox(const std::string& text, const std::string& title, MessageIcon) override {
    shown.push_back(title + ": " + text);
  }
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    shown.push_back(title + "? " + text);
    return yes;
  }
  bool yes = true;
  std::vector<std::string> shown;
};

using Snapshot = std::map<std::string, Bytes>;

// Every file under `root`, by its path below it.
Snapshot Files(const fs::path& root) {
  Snapshot files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadWholeFile(e.path());
  return files;
}

PlayerEntry& Named(test::TestTeam& t, const std::string& name, const std::string& offense,
                   const std::string& defense = "") {
  PlayerEntry& e = t.AddPlayer(name, offense, defense);
  e.Player.OffenseSlots.fill(3);
  e.Player.IsPunter = 1;
  e.Player.InjuryGames = 2;
  e.Player.Status = 99;
  e.SeasonLine.Games = 5;
  e.PassSplits.Attempts[1] = 12;
  e.DepthRanks.QuarterbackRank = 10;
  e.Extra.ContractText = "2 years";
  return e;
}

struct ModelFixture {
  test::TempFolder root;
  fs::path program = root.path() / "Program";
  fs::path base = root.path() / "Base";
  fs::path data = root.path() / "Data";
  fs::path target = root.path() / "New League";
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  ScriptedMessages messages;
  SilentProgress progress;

  ModelFixture() {
    for (const fs::path& p : {program, base, data}) {
      fs::create_directories(p);
      // A whole team directory: the loader completes a shorter one with blank names.
      for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(p, n, "");
    }
    state->setup.ProgramFolder = program;
    state->setup.LeagueFolder = base;
    state->messages = &messages;

    // Base: team 2 and team 5 both have a "Smith,John"; team 5 the twins' name.
    test::TestTeam alpha = test::MakeTestTeam(2, "Alphaville");
    Named(alpha, "Smith,John", "RB");
    Named(alpha, "Only,Base", "QB");
    Named(alpha, "Jones,Bob", "WR");
    test::TestTeam beta = test::MakeTestTeam(5, "Betatown");
    Named(beta, "Smith,John", "TE");
    Named(beta, "Twin,Tom", "G");
    Named(beta, "Released,Ray", "T").Player.TeamNumber = 255;
    beta.team.FormatVersion = 2001;  // the base's own layout does not matter to the new league
    for (const test::TestTeam* t : {&alpha, &beta}) test::WriteCity(base, t->number, t->team.City);
    test::WriteTeam(base, alpha);
    test::WriteOlderTeam(base, beta);
    League rules;
    rules.setup.LeagueFolder = base;
    rules.rules.LeagueName = "Base League";
    SaveRules(rules);

    // New data: team 1 in the current layout, team 9 in the older one.
    test::TestTeam gamma = test::MakeTestTeam(1, "Gammaburg");
    Named(gamma, "SMITH,JOHN", "RB").RealLine.RushYards = 1234;
    Named(gamma, "Jones, Bob", "WR");
    Named(gamma, "Twin,Tom", "G").RealLine.Games = 11;
    Named(gamma, "Released,Ray", "T").Player.TeamNumber = 255;
    Named(gamma, "Newcomer,Ned", "DE", "DE");
    test::TestTeam delta = test::MakeTestTeam(9, "Deltaport");
    delta.team.FormatVersion = 2001;
    Named(delta, "Twin,Tom", "C").RealLine.Games = 9;
    for (const test::TestTeam* t : {&gamma, &delta}) test::WriteCity(data, t->number, t->team.City);
    test::WriteTeam(data, gamma);
    test::WriteOlderTeam(data, delta);
  }

  LeagueModelOutcome Model(const std::string& newLeague) {
    return ModelLeague(*state, *state, {base.string(), data.string(), newLeague}, progress);
  }
  std::vector<PlayerEntry> Agents() const {
    const Bytes bytes = ReadWholeFile(target / "AGENTS");
    std::vector<PlayerEntry> out;
    for (int p = 1; static_cast<std::size_t>(p) * kEntryBytes <= bytes.size(); ++p) out.push_back(EntryAt(bytes, p));
    return out;
  }
};

std::vector<std::string> Names(const std::vector<PlayerEntry>& entries) {
  std::vector<std::string> names;
  for (const PlayerEntry& e : entries) names.push_back(e.Player.FullName);
  return names;
}

TEST(LeagueModel, TheNewDataPlayersJoinTheBaseTeamsOfTheirNames) {
  ModelFixture f;
  const Snapshot base = Files(f.base);
  const Snapshot data = Files(f.data);
  const LeagueModelOutcome out = f.Model(f.target.string());
  ASSERT_TRUE(out.built) << (f.messages.shown.empty() ? "" : f.messages.shown.back());
  EXPECT_EQ(out.newLeagueText, f.target.string() + "/");
  // The sources are only read.
  EXPECT_EQ(Files(f.base), base);
  EXPECT_EQ(Files(f.data), data);

  // The base league's frame: directory, team records in the current layout, rules.
  const Bytes city = ReadWholeFile(f.target / "CITY");
  EXPECT_EQ(RecordAt<CityRecord>(city, kCityRecordLength, 2).Name, "Alphaville");
  EXPECT_EQ(RecordAt<CityRecord>(city, kCityRecordLength, 5).Name, "Betatown");
  EXPECT_EQ(RecordAt<CityRecord>(city, kCityRecordLength, 1).Name, "");
  const RecordFile teams(f.target / "TEAMS", kTeamsRecordLength);
  EXPECT_EQ(teams.read<TeamRecord>(5).City, "Betatown");
  EXPECT_EQ(teams.read<TeamRecord>(5).FormatVersion, kTeamFormatVersion);
  EXPECT_EQ(f.state->rules.LeagueName, "Base League");

  // "SMITH,JOHN" joins the lowest team with a Smith, John; both twins join team 5, the
  // older team's with empty splits, extras and ranks.
  const std::vector<PlayerEntry> alpha = test::ReadRoster(f.target, 2);
  const std::vector<PlayerEntry> beta = test::ReadRoster(f.target, 5);
  EXPECT_EQ(Names(alpha), std::vector<std::string>{"SMITH,JOHN"});
  EXPECT_EQ(Names(beta), (std::vector<std::string>{"Twin,Tom", "Twin,Tom"}));
  EXPECT_EQ(alpha[0].RealLine.RushYards, 1234);
  EXPECT_EQ(beta[0].RealLine.Games, 11);
  EXPECT_EQ(beta[1].RealLine.Games, 9);
  EXPECT_EQ(beta[1].PassSplits, PassSplitsRecord{});
  EXPECT_EQ(beta[0].Extra.ContractText, "2 years");
  EXPECT_EQ(beta[1].Extra.ContractText, "");
  EXPECT_EQ(beta[1].DepthRanks.QuarterbackRank, 0);
  for (const PlayerEntry& e : {alpha[0], beta[0], beta[1]}) {
    // Places, jobs, injuries and inactivity cleared, usage at the middle; statistics reset.
    EXPECT_EQ(e.Player.OffenseSlots[1], 0);
    EXPECT_EQ(e.Player.IsPunter, 0);
    EXPECT_EQ(e.Player.InjuryGames, 0);
    EXPECT_EQ(e.Player.Status, 0);
    EXPECT_EQ(e.Player.RushingUsage, 3);
    EXPECT_EQ(e.SeasonLine.Games, 0);
  }
  // The name with a blank after its comma and the newcomer are free agents; released
  // players of either league and the base's own players are gone.
  const std::vector<PlayerEntry> agents = f.Agents();
  EXPECT_EQ(Names(agents), (std::vector<std::string>{"Jones, Bob", "Newcomer,Ned"}));
  for (const PlayerEntry& e : agents) EXPECT_EQ(e.Player.TeamNumber, 255);

  // The new league is the current one, also at the next start.
  EXPECT_EQ(f.state->setup.LeagueFolder, f.target);
  ProgramState next;
  next.setup.ProgramFolder = f.program;
  LoadSetup(next);
  EXPECT_EQ(fs::weakly_canonical(next.setup.LeagueFolder), fs::weakly_canonical(f.target));
}

TEST(LeagueModel, BlankFieldsNoToTheQuestionAndASourceAsTheNewFolderChangeNothing) {
  ModelFixture f;
  struct Case {
    const char* what;
    std::string base, data, target;
    std::string told;  // the start of the last message
  };
  const std::string b = f.base.string(), d = f.data.string(), t = f.target.string();
  const Case cases[] = {
      {"no base", "  ", d, t, "Missing folder: You must specify an 'Original' folder for the new league file!"},
      {"no data", b, "", t, "Missing folder: You must specify a folder to obtain data from!"},
      {"no target", b, d, " ", "Missing folder: You must specify a folder for the new league file!"},
      {"the base again", b, d, b + "/", "New league folder: "},
      {"the data through another spelling", b, d, (f.root.path() / "Base" / ".." / "Data").string() + "//",
       "New league folder: "},
      {"a source without a league", (f.root.path() / "Empty").string(), d, t, "Missing folder: There is no league"},
  };
  fs::create_directory_symlink(f.data, f.root.path() / "Data link");
  fs::create_directories(f.root.path() / "Empty");
  const Snapshot before = Files(f.root.path());
  for (const Case& c : cases) {
    f.messages.shown.clear();
    EXPECT_FALSE(ModelLeague(*f.state, *f.state, {c.base, c.data, c.target}, f.progress).built) << c.what;
    ASSERT_FALSE(f.messages.shown.empty()) << c.what;
    EXPECT_EQ(f.messages.shown.back().rfind(c.told, 0), 0u) << c.what << ": " << f.messages.shown.back();
  }
  EXPECT_FALSE(f.Model((f.root.path() / "Data link").string()).built);
  EXPECT_EQ(Files(f.root.path()), before);
  EXPECT_FALSE(fs::exists(f.target));

  // An existing folder with a file is overwritten only after a Yes.
  fs::create_directories(f.target);
  WriteWholeFile(f.target / "FB3.2", "old roster");
  WriteWholeFile(f.target / "NOTES", "kept");
  const Snapshot existing = Files(f.root.path());
  f.messages.yes = false;
  EXPECT_FALSE(f.Model(f.target.string()).built);
  EXPECT_EQ(f.messages.shown.back(), f.target.string() + "/ already exists, overwrite?? " + f.target.string() +
                                         "/ already exists, overwrite?");
  EXPECT_EQ(Files(f.root.path()), existing);
  EXPECT_EQ(f.state->setup.LeagueFolder, f.base);

  f.messages.yes = true;
  ASSERT_TRUE(f.Model(f.target.string()).built);
  EXPECT_EQ(Names(test::ReadRoster(f.target, 2)), std::vector<std::string>{"SMITH,JOHN"});
  const Bytes notes = ReadWholeFile(f.target / "NOTES");
  EXPECT_EQ(std::string(notes.begin(), notes.end()), "kept");
}

TEST(LeagueModel, AFileThatCannotBeReadStopsItWithTheNewFolderAsItWas) {
  ModelFixture f;
  fs::create_directories(f.target);
  WriteWholeFile(f.target / "FB3.2", "old roster");
  const Snapshot before = Files(f.target);
  // A roster of the new data that is a link, not a file of its own.
  fs::remove(test::RosterPath(f.data, 9));
  fs::create_symlink(test::RosterPath(f.data, 1), test::RosterPath(f.data, 9));
  EXPECT_FALSE(f.Model(f.target.string()).built);
  ASSERT_FALSE(f.messages.shown.empty());
  const std::string told = f.messages.shown.back();
  EXPECT_NE(told.find("could not be built"), std::string::npos) << told;
  EXPECT_NE(told.find("FB3.9"), std::string::npos) << told;
  EXPECT_EQ(Files(f.target), before);
  EXPECT_EQ(f.state->setup.LeagueFolder, f.base);
}

}  // namespace
}  // namespace tolvane

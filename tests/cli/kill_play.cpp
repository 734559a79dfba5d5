// A season that survives being killed, two programs at once, and a full disk:
// kill_play CLI CHECK WORK.
//
// A small sample league is made in WORK. Then tolvane-cli play --all, four games of a week
// at once (--jobs 4), is killed at each step
// of the file writes of its first games (through the file layer's fault injection) and at
// random moments; after each kill the league is checked as the next program that writes
// would find it (check_season --partial), and from time to time a resumed run plays the
// season to its end and the whole season is checked. The statistics reset of the played
// season, killed at each step of its writes, leaves the season played or reset. A disk
// that fills up at a step of the end of a game must leave the game unsaved in every file.
// A second play while one runs is refused, naming the first; the view-only commands write
// nothing.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string cli, check;
fs::path work, league, pristine;
int failures = 0;

void Fail(const std::string& text) {
  ++failures;
  std::cout << "FAIL: " << text << std::endl;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts a program with its output in WORK/out and WORK/err; `fault` goes into
// TOLVANE_FILE_FAULT when not empty.
pid_t Spawn(const std::vector<std::string>& args, const std::string& fault = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!fault.empty()) ::setenv("TOLVANE_FILE_FAULT", fault.c_str(), 1);
    else ::unsetenv("TOLVANE_FILE_FAULT");
    const int out = ::open((work / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((work / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

struct Ended {
  bool killed = false;
  int code = -1;
};

Ended Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  Ended e;
  e.killed = WIFSIGNALED(status);
  if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
  return e;
}

Ended Run(const std::vector<std::string>& args, const std::string& fault = {}) { return Wait(Spawn(args, fault)); }

std::vector<std::string> Cli(std::vector<std::string> args) {
  args.insert(args.begin(), {cli, "--program", work.string()});
  return args;
}

int Games() { return static_cast<int>(fs::file_size(league / "SKED") / 350); }

void Restore() {
  fs::remove_all(league);
  fs::copy(pristine, league, fs::copy_options::recursive);
}

// The league as the next program that writes finds it.
bool CheckPartial(const std::string& after) {
  const Ended e = Run({check, league.string(), std::to_string(Games()), "--partial"});
  if (e.code != 0) {
    Fail("after " + after + " the league does not add up:\n" + ReadText(work / "out"));
    return false;
  }
  return true;
}

// A resumed run plays the rest of the season, which then adds up.
void ResumeAndCheck(const std::string& after) {
  const Ended e = Run(Cli({"play", "--all", "--seed", "2", "--jobs", "4"}));
  if (e.code != 0) Fail("the run resumed after " + after + " failed:\n" + ReadText(work / "err"));
  const Ended c = Run({check, league.string(), std::to_string(Games())});
  if (c.code != 0) Fail("the season resumed after " + after + " does not add up:\n" + ReadText(work / "out"));
}

// Every file of a folder (not below): its bytes, inode and change time.
using FolderState = std::map<std::string, std::tuple<std::string, ino_t, long long>>;
FolderState Snapshot(const fs::path& folder) {
  FolderState s;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    struct stat st {};
    ::stat(entry.path().c_str(), &st);
    s[entry.path().filename().string()] = {ReadText(entry.path()), st.st_ino,
                                           st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }
  return s;
}

// The contents of every file of a folder (not below) but its lock, which names its holder.
using LeagueFiles = std::map<std::string, std::string>;
LeagueFiles FilesOf(const fs::path& folder) {
  LeagueFiles files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != "LEAGUE.LCK")
      files[entry.path().filename().string()] = ReadText(entry.path());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: kill_play CLI CHECK WORK\n";
    return 2;
  }
  cli = fs::absolute(argv[1]).string();
  check = fs::absolute(argv[2]).string();
  work = fs::absolute(argv[3]);
  fs::remove_all(work);
  fs::create_directories(work);
  league = work / "Kill";
  pristine = work / "pristine";

  if (Run(Cli({"sample-league", "--teams", "4", "--seed", "5", "--name", "Kill"})).code != 0) {
    std::cout << "sample-league failed: " << ReadText(work / "err") << "\n";
    return 1;
  }
  fs::copy(league, pristine, fs::copy_options::recursive);

  // An undisturbed run, for its length.
  const auto start = std::chrono::steady_clock::now();
  if (Run(Cli({"play", "--all", "--seed", "1", "--jobs", "4"})).code != 0) Fail("the undisturbed run failed");
  const auto runTime = std::chrono::steady_clock::now() - start;
  if (Run({check, league.string(), std::to_string(Games())}).code != 0)
    Fail("the undisturbed season does not add up:\n" + ReadText(work / "out"));

  // The statistics reset of the played season, killed at each step of its writes: the
  // league the next writer finds is the played season or the reset one, never a mix.
  {
    const fs::path played = work / "played";
    fs::remove_all(played);
    fs::copy(league, played, fs::copy_options::recursive);
    auto restorePlayed = [&] {
      fs::remove_all(league);
      fs::copy(played, league, fs::copy_options::recursive);
    };
    // A command that writes loads and saves team 1 as it starts (the rules' loader): the
    // played season as such a command leaves it, for a reset killed after its start.
    const LeagueFiles untouched = FilesOf(league);
    if (Run(Cli({"play"})).code != 0) Fail("play on the played season failed:\n" + ReadText(work / "err"));
    const LeagueFiles started = FilesOf(league);
    restorePlayed();
    if (Run(Cli({"reset-stats", "--yes"})).code != 0) Fail("the undisturbed reset failed:\n" + ReadText(work / "err"));
    CheckPartial("an undisturbed reset");
    const LeagueFiles reset = FilesOf(league);
    if (reset == untouched) Fail("the reset changed nothing");
    int resetStep = 1;
    for (; resetStep <= 400; ++resetStep) {
      restorePlayed();
      const Ended e = Run(Cli({"reset-stats", "--yes"}), "kill:" + std::to_string(resetStep));
      if (!e.killed) break;
      const std::string what = "a kill of the reset at write step " + std::to_string(resetStep);
      if (!CheckPartial(what)) continue;
      const LeagueFiles after = FilesOf(league);
      if (after != untouched && after != started && after != reset) {
        std::string differ;
        for (const auto& [name, bytes] : reset)
          if (!after.contains(name) || after.at(name) != bytes) differ += " " + name;
        Fail(what + " left a league neither reset nor untouched; apart from the reset:" + differ);
      }
    }
    std::cout << "reset killed at " << resetStep - 1 << " write steps\n";
    restorePlayed();
  }

  // Killed at each step of the writes of the first games.
  int step = 1;
  for (; step <= 160; ++step) {
    Restore();
    const Ended e = Run(Cli({"play", "--all", "--seed", "1", "--jobs", "4"}), "kill:" + std::to_string(step));
    if (!e.killed) break;  // the run has fewer steps
    const std::string what = "a kill at write step " + std::to_string(step);
    if (CheckPartial(what) && step % 16 == 0) ResumeAndCheck(what);
  }
  std::cout << "killed at " << step - 1 << " write steps\n";

  // A save killed with its journal in place, the journal then damaged: the next writer
  // refuses the league, naming the journal, and what the message advises (the league
  // folder put back from a copy made before that save) leaves a league that adds up and
  // plays on.
  {
    bool journalLeft = false;
    for (int at = 1; at <= 160 && !journalLeft; ++at) {
      Restore();
      const Ended e = Run(Cli({"play", "--all", "--seed", "1", "--jobs", "4"}), "kill:" + std::to_string(at));
      if (!e.killed) break;
      journalLeft = fs::exists(league / "LEAGUE.JNL");
    }
    if (!journalLeft) {
      Fail("no kill left a save's journal in place");
    } else {
      const std::string journal = ReadText(league / "LEAGUE.JNL");
      std::ofstream(league / "LEAGUE.JNL", std::ios::binary | std::ios::trunc) << journal.substr(0, journal.size() / 2);
      const Ended refused = Run(Cli({"play", "--all", "--seed", "1"}));
      const std::string err = ReadText(work / "err");
      if (refused.code == 0 || err.find((league / "LEAGUE.JNL").string()) == std::string::npos ||
          err.find("Put back the whole league folder from a copy made before that save") == std::string::npos)
        Fail("a damaged journal was not refused with its advice:\n" + err);
      // The advice followed: the whole folder from the copy made before the save.
      Restore();
      if (CheckPartial("the league put back after a damaged journal")) ResumeAndCheck("a damaged journal");
    }
  }

  // A full disk at a step of the end of a game: the game is in no file.
  for (int at : {4, 9, 14, 19, 25, 31}) {
    Restore();
    const Ended e = Run(Cli({"play", "--all", "--seed", "1", "--jobs", "4"}), "fail:" + std::to_string(at));
    const std::string err = ReadText(work / "err");
    const std::string what = "a full disk at write step " + std::to_string(at);
    if (e.killed || e.code != 1) Fail(what + " did not end the run with a failure");
    if (err.find("No space left on device") == std::string::npos || err.find(league.string()) == std::string::npos)
      Fail(what + " was not told with the file:\n" + err);
    for (std::size_t at = err.find("Cannot write "); at != std::string::npos; at = err.find("Cannot write ", at + 1)) {
      const std::size_t why = err.find(": ", at);
      if (why != std::string::npos && err.compare(why + 2, 13, "Cannot write ") == 0)
        Fail(what + " told the file twice:\n" + err);
    }
    if (ReadText(work / "out").find("the season is over") != std::string::npos)
      Fail(what + " was followed by the end of the season:\n" + ReadText(work / "out"));
    CheckPartial(what);
  }

  // A save that fails says what becomes of its games: lost when it failed before the
  // journal was in place, kept and put in place by the next writer when it failed after.
  {
    int lost = 0, kept = 0;
    for (int at = 1; at <= 80; ++at) {
      Restore();
      const Ended e = Run(Cli({"play", "--games", "3", "--seed", "1"}), "fail:" + std::to_string(at));
      if (e.code == 0) break;  // the run has fewer steps
      const std::string err = ReadText(work / "err");
      const std::string out = ReadText(work / "out");  // before the check writes its own
      const std::string what = "a failed write at step " + std::to_string(at) + " of three games";
      if (!CheckPartial(what)) continue;
      // The games played (one line each) and, of them, those the failed save held (a save
      // every five seconds may have put the first ones on disk before).
      // Two records of 40 bytes a game, the last one short of its blank end.
      const long long games = fs::exists(league / "SCORES") ? (fs::file_size(league / "SCORES") + 40) / 80 : 0;
      long long played = 0;
      for (std::size_t at = out.find("Week "); at != std::string::npos; at = out.find("Week ", at + 1)) ++played;
      const std::size_t last = err.find("The results of the last ");
      const long long held = last == std::string::npos ? 0 : std::atoll(err.c_str() + last + 24);
      if (err.find("the league is as it was before them") != std::string::npos) {
        ++lost;
        if (games != played - held)
          Fail(what + " said " + std::to_string(held) + " of " + std::to_string(played) +
               " games were lost, but the next writer found " + std::to_string(games));
      } else if (err.find("are put in place when the league is next opened") != std::string::npos) {
        ++kept;
        if (games != played)
          Fail(what + " said the " + std::to_string(played) + " games were kept, but the next writer found " +
               std::to_string(games));
      }
    }
    std::cout << "failed saves: " << lost << " lost, " << kept << " kept\n";
    if (kept == 0 || lost == 0) Fail("the failed writes did not fall on both sides of the point of no return");
  }

  // Killed at random moments of the season.
  std::mt19937 rng(22);
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
  for (int trial = 1; trial <= 10; ++trial) {
    Restore();
    const pid_t pid = Spawn(Cli({"play", "--all", "--seed", "1", "--jobs", "4"}));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long long>(0, longest)(rng)));
    ::kill(pid, SIGKILL);
    Wait(pid);
    const std::string what = "a kill at random moment " + std::to_string(trial);
    if (CheckPartial(what) && trial % 3 == 0) ResumeAndCheck(what);
  }

  // Two programs at once: while a run holds the league (stopped in its tracks), a second
  // run is refused, naming the first, and the view-only commands still work and change
  // nothing. A first game is played before, so that there is a box score to look at.
  Restore();
  if (Run(Cli({"play", "--games", "1", "--seed", "4"})).code != 0) Fail("the first game failed");
  const pid_t first = Spawn(Cli({"play", "--all", "--seed", "1", "--jobs", "4"}));
  const std::string holder = "tolvane-cli " + std::to_string(first) + "\n";
  for (int i = 0; i < 2000 && ReadText(league / "LEAGUE.LCK") != holder; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ::kill(first, SIGSTOP);
  if (ReadText(league / "LEAGUE.LCK") != holder) Fail("the first run never held the league");
  // The second one writes its own output files; the first one's stay open on the old ones.
  fs::rename(work / "out", work / "first-out");
  fs::rename(work / "err", work / "first-err");
  const Ended second = Run(Cli({"play", "--all", "--seed", "3"}));
  const std::string refused = ReadText(work / "err");
  if (second.code == 0 ||
      refused.find("This league is in use by tolvane-cli (process " + std::to_string(first) + ")") == std::string::npos)
    Fail("a second play was not refused:\n" + refused);
  const FolderState leagueWhileHeld = Snapshot(league);
  FolderState programWhileHeld = Snapshot(work);
  for (const std::vector<std::string>& view : {std::vector<std::string>{"startup"}, {"box", "1"}}) {
    if (Run(Cli(view)).code != 0) Fail(view[0] + " failed while a play ran:\n" + ReadText(work / "err"));
  }
  FolderState programAfterViews = Snapshot(work);
  for (const char* output : {"out", "err"}) {  // this test's own files
    programWhileHeld.erase(output);
    programAfterViews.erase(output);
  }
  if (Snapshot(league) != leagueWhileHeld) Fail("a view-only command wrote into the league while a play ran");
  if (programAfterViews != programWhileHeld) Fail("a view-only command wrote into the program folder while a play ran");
  ::kill(first, SIGCONT);
  if (Wait(first).code != 0) Fail("the first run did not finish after the second was refused");
  if (Run({check, league.string(), std::to_string(Games())}).code != 0)
    Fail("the season of the first run does not add up:\n" + ReadText(work / "out"));

  // The view-only commands change no file of the league or the program folder.
  const FolderState leagueBefore = Snapshot(league), programBefore = Snapshot(work);
  for (const std::vector<std::string>& view : {std::vector<std::string>{"startup"}, {"box", "1"}}) {
    if (Run(Cli(view)).code != 0) Fail(view[0] + " failed: " + ReadText(work / "err"));
  }
  FolderState programAfter = Snapshot(work);
  for (const char* output : {"out", "err"}) {  // this test's own files
    programAfter.erase(output);
  }
  FolderState before = programBefore;
  before.erase("out");
  before.erase("err");
  if (Snapshot(league) != leagueBefore) Fail("a view-only command wrote into the league");
  if (programAfter != before) Fail("a view-only command wrote into the program folder");

  // A team name with control characters reaches the terminal with them replaced. The
  // directory holds one 15-byte name per team number.
  Restore();
  {
    std::string cities = ReadText(league / "CITY");
    const std::size_t at = cities.find_first_not_of(' ');
    const std::size_t record = at / 15;
    const std::string hostile = "\x1b[2J\x07\x7f\x81";  // clear screen, bell, delete, an unassigned byte
    cities.replace(record * 15, hostile.size(), hostile);
    std::ofstream(league / "CITY", std::ios::binary | std::ios::trunc) << cities;
  }
  if (Run(Cli({"play", "--all", "--seed", "1", "--jobs", "4"})).code != 0) Fail("the season with a hostile name failed");
  const std::string shown = ReadText(work / "out") + ReadText(work / "err");
  if (shown.find('\x1b') != std::string::npos || shown.find('\x07') != std::string::npos ||
      shown.find("\xc2\x81") != std::string::npos)
    Fail("a control character reached the terminal");
  if (shown.find("?[2J???") == std::string::npos) Fail("the hostile name was not shown with its controls replaced");

  // Preferences naming a folder that holds no league: the view-only commands and the
  // commands that write alike leave it as it was.
  {
    const fs::path foreign = work / "Documents";
    fs::create_directories(foreign);
    std::ofstream(foreign / "letter.txt") << "not a league";
    const std::string settings = ReadText(work / "SETWINFB.DAT");
    std::ofstream(work / "SETWINFB.DAT", std::ios::binary | std::ios::trunc)
        << "\"" << foreign.string() << "\",10,\"\",5,\"INSTANT\",\"\",\"YES\"\r\n";
    const FolderState before = Snapshot(foreign);
    Run(Cli({"box", "1"}));
    Run(Cli({"startup"}));
    const Ended play = Run(Cli({"play", "--all"}));
    if (play.code == 0) Fail("play ran in a folder that holds no league");
    if (ReadText(work / "err").find("holds no league") == std::string::npos)
      Fail("play in a folder that holds no league was not told:\n" + ReadText(work / "err"));
    if (Snapshot(foreign) != before || fs::exists(foreign / "LEAGUE.LCK"))
      Fail("a command wrote into a folder that holds no league");
    std::ofstream(work / "SETWINFB.DAT", std::ios::binary | std::ios::trunc) << settings;
  }

  if (failures > 0) {
    std::cout << failures << " failures\n";
    return 1;
  }
  std::cout << "The league survived every kill and every full disk\n";
  return 0;
}

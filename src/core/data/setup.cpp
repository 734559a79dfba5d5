/*
 * Loads, repairs and saves the preferences, which live in two files: a comma-separated text read
 * item by item, and a settings file of which record 1 is used. LoadSetup reads the text, completes
 * it with defaults and writes it back, then reads the record and repairs the values in memory, so
 * a failed read of one file does not stop the other. SaveSetup writes the same items in the same
 * order, so the default lines, the reads and both writers must change together.
 */
#include "core/data/setup.hpp"

#include "core/data/files.hpp"

namespace tolvane {

namespace {

constexpr const char* kSetupFile = "SETWINFB.DAT";
constexpr const char* kSettingsFile = "SETUP2001";
constexpr Long kWhite = 16777215;

// The league folder as the preferences keep it: blank for the program folder, relative to
// the program folder for a league inside it, absolute otherwise.
fs::path LeagueFolderFromText(const fs::path& programFolder, const std::string& text) {
  // Spaces alone count as blank. LeagueFolderText returns the empty text for the program folder
  // itself, so the two functions undo each other there.
  if (text.find_first_not_of(' ') == std::string::npos) return programFolder;
  fs::path p(text);
  return p.is_absolute() ? p : (programFolder / p).lexically_normal();
}

// A league inside the program folder is kept relative to it, so that a copy of the program
// folder works on its own copy of the league.
std::string LeagueFolderText(const fs::path& programFolder, const fs::path& leagueFolder) {
  const fs::path program = programFolder.lexically_normal();
  const fs::path league = leagueFolder.lexically_normal();
  const fs::path inside = league.lexically_relative(program);
  if (league == program || inside == ".") return "";
  // An empty result means there is no relative form, as between two drives, and a leading ".."
  // means the league lies outside the program folder; both keep the path as given. With the
  // program in C:/FB, C:/FB/PRO becomes "PRO", while C:/PRO would be "../PRO" and stays whole.
  if (!program.is_absolute() || inside.empty() || *inside.begin() == "..") return leagueFolder.string();
  return inside.string();
}

void RepairSettings(SetupState& s) {
  SettingsRecord& r = s.Settings;
  if (r.ScreenTabFontMark == 0 || r.ScreenTabFontMark > 14) {
    r.ScreenTabFont = 9;
    r.ScreenTabFontMark = 1;
  }
  if (r.PbpPause > 10) r.PbpPause = 5;
  if (r.ShortPlayByPlay > 1) r.ShortPlayByPlay = 0;
  // Equal colours would hide the text, so both are replaced: zero in both fields becomes white
  // behind and zero in front.
  if (r.PbpBackColor == r.PbpForeColor) {
    r.PbpBackColor = kWhite;
    r.PbpForeColor = 0;
  }
  if (r.OffensiveStatsOnField > 1) r.OffensiveStatsOnField = 1;
  if (r.DefensiveStatsOnField > 1) r.DefensiveStatsOnField = 1;
  if (r.PlayerFontSize == 0 || r.PlayerFontSize > 20) r.PlayerFontSize = 7;
  // Any mark but 8 makes these fields take their defaults together; the mark then becomes 8, so
  // once saved, later loads leave the stored choices alone. The news marks work the same way, and
  // the whistle mark does so with 1.
  if (r.PbpFontMark != 8) {
    r.PbpFontBold = 1;
    r.PbpFontSize = 2;
    r.PbpFontMark = 8;
  }
  if (r.NewsFontMark != 8) {
    r.NewsFontSize = 8;
    r.NewsFontMark = 8;
  }
  if (r.NewsSortMark != 8) {
    r.NewsLeadersSort = 0;
    r.NewsSortMark = 8;
  }
  if (r.PenaltyDisplayPause > 1) r.PenaltyDisplayPause = 1;
  if (r.AlwaysShowLiveUpdates > 1) r.AlwaysShowLiveUpdates = 0;
  if (r.AlwaysClickToHidePbp > 1) r.AlwaysClickToHidePbp = 0;
  if (r.PlayerLabelBorder > 1) r.PlayerLabelBorder = 0;
  if (r.DisplayInsetField > 1) r.DisplayInsetField = 1;
  if (r.LiveUpdatesLeft < 0) r.LiveUpdatesLeft = 0;
  if (r.LiveUpdatesTop < 0) r.LiveUpdatesTop = 0;
  // LoadSetup makes this check too, but skips it when reading the preferences throws; here it runs
  // either way.
  if (s.PlayByPlayLength != "SHORT") s.PlayByPlayLength = "LONG";
  if (r.LeaderSource > 1) r.LeaderSource = 0;
  if (r.LeaderTeamFilter > 21) r.LeaderTeamFilter = 0;
  if (r.WhistleMark != 1) {
    r.WhistleSound = 1;
    r.WhistleMark = 1;
  }
}

}  // namespace

const Arr<std::string, 1, 63>& StatCategoryNameTable() {
  static const Arr<std::string, 1, 63> names = [] {
    // The list must hold exactly 63 names: a shorter one would still compile, leaving null
    // pointers that no std::string may be built from. It counts from 0 and the table from 1, so
    // names[1] is "Rushing Att" and names[63] is "Punt Long".
    static const char* const list[63] = {
        "Rushing Att",    "Rushing Yards",  "Rushing TDs",    "Rushing Long",   "Rushing 10+",
        "Rushing FDs",    "Fumbles",        "Fumble Rec",     "Fumble TD",      "Total Off",
        "Total Ret",      "Touchdowns",     "Kicker Pts",     "Receptions",     "Rec Yards",
        "Rec Long",       "Rec TDs",        "Rec 25+",        "Rec FDs",        "Drops",
        "Catch Att",      "Receiving RAC",  "Off Mistakes",   "Passing Att",    "Passing Comp",
        "Passing Yds",    "Passing Int",    "Passing Long",   "Passing TD",     "Passing Sacks",
        "Bad Throws",     "Punt Returns",   "Punt Ret Yards", "Fair Catches",   "Punt Ret Long",
        "Punt Ret TD",    "Kick Returns",   "Kick Ret Yards", "Kick Ret Long",  "Kick Ret TD",
        "Extra Pt Att",   "Extra Pt Made",  "Field Goal Att", "Field Goal Made", "Field Goal Long",
        "Field Goal 40+", "Field Goal 50+", "Interceptions",  "Int Ret Yards",  "Int Long",
        "Int TDs",        "Tackles",        "Sacks",          "Sack Yards",     "Stuffs",
        "Stuff Yards",    "Deflections",    "Hurries",        "Safeties",       "Punts",
        "Punt Yards",     "Punts Blocked",  "Punt Long"};
    Arr<std::string, 1, 63> a;
    for (int k = 1; k <= 63; ++k) a[k] = list[k - 1];
    return a;
  }();
  return names;
}

GameSpeed ParseGameSpeed(std::string_view word) {
  // The match is exact, so an empty text, "regular" or an unknown word all give Instant.
  return word == "REGULAR" ? GameSpeed::Regular : GameSpeed::Instant;
}

std::string_view GameSpeedWord(GameSpeed speed) {
  return speed == GameSpeed::Regular ? "REGULAR" : "INSTANT";
}

BoxScoreStyle ParseBoxScoreStyle(std::string_view word) {
  // Only the empty text stays Unset, so that a style nobody chose is written back as empty; an
  // unknown word counts as Traditional.
  if (word.empty()) return BoxScoreStyle::Unset;
  return word == "EXPANDED" ? BoxScoreStyle::Expanded : BoxScoreStyle::Traditional;
}

std::string_view BoxScoreStyleWord(BoxScoreStyle style) {
  switch (style) {
    case BoxScoreStyle::Unset: return "";
    case BoxScoreStyle::Traditional: return "TRADITIONAL";
    case BoxScoreStyle::Expanded: return "EXPANDED";
  }
  return "";
}

void LoadSetup(League& state) {
  SetupState& s = state.setup;
  // Set before anything can throw: the folder from the file replaces it only once all items are
  // read, so a failed read leaves the program folder as the league folder.
  s.LeagueFolder = s.ProgramFolder;

  const fs::path file = FindFile(s.ProgramFolder, kSetupFile);
  try {
    Bytes raw = ReadWholeFile(file);
    std::string content(raw.begin(), raw.end());
    // Without this line end the first default item would run into the last item of the file.
    if (!content.empty() && content.back() != '\n') content += "\r\n";

    // A default pair of lines goes after what the file holds, so that existing values
    // win and a new or incomplete file is completed.
    // A file completed before any preferences were read holds an empty speed, read as instant.
    const std::string_view speedDefault =
        s.ComputerGameSpeed == GameSpeed::Regular ? GameSpeedWord(GameSpeed::Regular) : "";
    CsvLineWriter defaults;
    defaults.text(s.ProgramFolder.string()).number(s.BallSpeed).text("").number(5).text(speedDefault)
        .text("").text(s.ExtraRuleFlag).endLine();
    defaults.text("").text("").text(BoxScoreStyleWord(s.BoxStyle)).text("").text(s.SetupSpareText)
        .text(s.DisableInternetOption);
    // The first of these five fills the spare item after DisableInternetOption and the other four
    // the RulesSpareText items. That makes 18 default items, exactly as many as are read below, so
    // even an empty file yields every value.
    for (int i = 0; i < 5; ++i) defaults.text(s.RulesSpareText);
    defaults.endLine();
    content += defaults.str();

    // Items are known by position alone, so each one must be read, even when unused, to keep those
    // after it in step.
    CsvItemReader in(content);
    const std::string league = in.text();
    s.BallSpeed = static_cast<long>(in.number());
    const std::string unused13 = in.text();
    s.PbpSpeed = static_cast<long>(in.number());
    const std::string speed = in.text();  // written back as it stands
    s.ComputerGameSpeed = ParseGameSpeed(speed);
    const std::string unused16 = in.text();
    s.ExtraRuleFlag = in.text();
    const std::string unused21 = in.text();
    s.PlayByPlayLength = in.text();
    const std::string boxStyle = in.text();  // written back as it stands
    s.BoxStyle = ParseBoxScoreStyle(boxStyle);
    const std::string unused24 = in.text();
    s.SetupSpareText = in.text();
    s.DisableInternetOption = in.text();
    in.text();  // spare, written back empty
    // Four items go into one field: the last one read stays, and all four are written back with
    // it.
    for (int i = 0; i < 4; ++i) s.RulesSpareText = in.text();
    if (s.PlayByPlayLength != "SHORT") s.PlayByPlayLength = "LONG";
    s.LeagueFolder = LeagueFolderFromText(s.ProgramFolder, league);

    CsvLineWriter out;
    // The folder goes back as the text that was read, not as the resolved path, so a relative
    // league folder stays relative.
    out.text(league).number(s.BallSpeed).text(unused13).number(s.PbpSpeed).text(speed)
        .text(unused16).text(s.ExtraRuleFlag).endLine();
    out.text(unused21).text(s.PlayByPlayLength).text(boxStyle).text(unused24).text(s.SetupSpareText)
        .text(s.DisableInternetOption).text("");
    for (int i = 0; i < 4; ++i) out.text(s.RulesSpareText);
    out.endLine();
    WriteWholeFileIfChanged(file, out.str());
  } catch (const std::exception& e) {
    // Preferences never stop the program: it carries on with what it has.
    RecordStartupProblem(state, file, std::string(e.what()) + "; the preferences stay as they were");
  }

  // These limits apply after the write-back: a BallSpeed of 501 stays in the file while the
  // program uses 10, until SaveSetup stores the repaired value.
  if (s.BallSpeed > 500 || s.BallSpeed < 0) s.BallSpeed = 10;
  if (s.PbpSpeed > 10) s.PbpSpeed = 5;

  const fs::path settingsFile = FindFile(s.ProgramFolder, kSettingsFile);
  // A separate try, so that trouble with the preferences text does not keep the settings record
  // from being read.
  try {
    RecordFile settings(settingsFile, kSetupRecordLength);
    if (!FileExists(settings.path())) WriteWholeFile(settings.path(), std::string_view{});
    s.Settings = settings.read<SettingsRecord>(1);
  } catch (const std::exception& e) {
    // Without a readable settings record the defaults stand, repaired below.
    RecordStartupProblem(state, settingsFile, std::string(e.what()) + "; the default settings are used");
  }

  // Runs after both try blocks, so it also covers values left in place by a failed read.
  RepairSettings(s);
  s.StatCategoryNames = StatCategoryNameTable();
}

// Unlike LoadSetup, this writes the unused items as empty and spells the speed and box style from
// their parsed values, so an unknown speed word becomes "INSTANT". Errors are not caught here, and
// if writing the text throws, the settings record is not written.
void SaveSetup(const League& state) {
  const SetupState& s = state.setup;
  CsvLineWriter out;
  out.text(LeagueFolderText(s.ProgramFolder, s.LeagueFolder)).number(s.BallSpeed).text("").number(s.PbpSpeed)
      .text(GameSpeedWord(s.ComputerGameSpeed)).text("").text(s.ExtraRuleFlag).endLine();
  out.text("").text(s.PlayByPlayLength).text(BoxScoreStyleWord(s.BoxStyle)).text("").text(s.SetupSpareText)
      .text(s.DisableInternetOption).text("");
  for (int i = 0; i < 4; ++i) out.text(s.RulesSpareText);
  out.endLine();
  WriteWholeFile(FindFile(s.ProgramFolder, kSetupFile), out.str());

  RecordFile settings(FindFile(s.ProgramFolder, kSettingsFile), kSetupRecordLength);
  settings.write(1, s.Settings);
}

}  // namespace tolvane

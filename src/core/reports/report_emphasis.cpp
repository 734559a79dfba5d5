#include "core/reports/report_emphasis.hpp"

#include <initializer_list>
#include <string>

#include "core/data/text.hpp"

namespace tolvane {

namespace {

using TextPatterns = std::initializer_list<std::string_view>;

// The first `width` characters of `text` (all of it when shorter) equal `pattern`: a pattern
// shorter than the width matches only a text that is exactly the pattern.
bool FirstCharsAre(std::string_view text, std::size_t width, std::string_view pattern) {
  return text.substr(0, width) == pattern;
}

bool MatchesAny(TextPatterns patterns, auto matches) {
  for (std::string_view p : patterns)
    if (matches(p)) return true;
  return false;
}

std::string_view BlanksOff(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The line, leading blanks removed, begins with one of the patterns (case counting).
bool LineStartsWith(std::string_view line, TextPatterns patterns) {
  const std::string_view text = BlanksOff(line);
  return MatchesAny(patterns, [&](std::string_view p) { return text.starts_with(p); });
}

// The line, trailing blanks removed, ends with one of the patterns.
bool LineEndsWith(std::string_view line, TextPatterns patterns) {
  const std::string_view text = TrimmedRight(line);
  return MatchesAny(patterns, [&](std::string_view p) { return text.ends_with(p); });
}

// The first `width` characters of the line, leading blanks kept, are one of the patterns.
bool FirstCharsAreOneOf(std::string_view line, std::size_t width, TextPatterns patterns) {
  return MatchesAny(patterns, [&](std::string_view p) { return FirstCharsAre(line, width, p); });
}

// The same, upper-cased; `trimmed` removes the leading blanks first.
bool FirstUpperAreOneOf(std::string_view line, std::size_t width, TextPatterns patterns, bool trimmed = false) {
  const std::string upper = UpperCase((trimmed ? BlanksOff(line) : line).substr(0, width));
  return FirstCharsAreOneOf(upper, width, patterns);
}

struct EmphasisMarks {
  LineEmphasis e;
  void Bold() { e.bold = true; }
  void Underline() { e.underline = true; }
  void BoldUnderline() { e.bold = e.underline = true; }
  void Title() { e.title = e.bold = true; }
};

}  // namespace

LineEmphasis EmphasisOf(std::string_view kind, int n, std::string_view line, std::string_view nextLine,
                        ReportMedium medium) {
  const bool screen = medium == ReportMedium::Screen;
  // A kind set by a kind-switch line behaves as the kind without its dot.
  const std::string_view base = kind.starts_with('.') ? kind.substr(1) : kind;
  auto is = [&base](TextPatterns kinds) { return MatchesAny(kinds, [&](std::string_view k) { return base == k; }); };
  EmphasisMarks x;

  // The rules of every report.
  if (screen && n == 1 && !Trimmed(line).empty()) x.BoldUnderline();
  if (!is({"TENDENCIES", "QBANALYSIS", "RECANALYSIS", "RUNANALYSIS"}) &&
      LineStartsWith(line, {"1st", "2nd", "3rd", "4th", "5th", "Ove"}))
    x.BoldUnderline();

  if (is({"DATABASE"})) {
    if (n == 1) x.BoldUnderline();
  } else if (is({"WEEK"})) {
    if (n == 1) x.Title();
    if (LineStartsWith(line, {"Game ", "Rushi", "Recei", "Passi", "Defen", "Speci"})) x.BoldUnderline();
  } else if (is({"QBANALYSIS"})) {
    if (n == 2) x.Title();
    if (LineEndsWith(line, {"Rate"})) x.BoldUnderline();
  } else if (is({"RECANALYSIS", "RUNANALYSIS"})) {
    if (n == 2) x.Title();
    if (LineEndsWith(line, {"TD"})) x.BoldUnderline();
  } else if (is({"DEPTH"})) {
    if (LineStartsWith(line, {"Bas", "Tot"})) x.Bold();
    if (LineStartsWith(line, {"Off", "Def"})) x.BoldUnderline();
  } else if (is({"AWARDS"})) {
    // Awards print plain.
    if (screen && n == 1) x.Title();
    if (screen && LineStartsWith(line, {"Offe", "Defe", "Spec"})) x.Bold();
  } else if (is({"SCHEDULE", "POWER", "FINEPRINT"})) {
    if (n == 1) x.Title();
  } else if (is({"PLAYTEXT"})) {
    if (line.starts_with('*')) {
      x.Bold();
      if (n == 1) x.Title();
    }
  } else if (is({"TEAMCOMPARE"})) {
    if (n == 1) x.Title();
    if (LineStartsWith(line, {"Run", "Net", "Poi", "Rus", "Pas", "Tim", "Fir", "Sac"})) x.Bold();
  } else if (is({"FREEAGENTLIST"})) {
    if (FirstUpperAreOneOf(line, 6, {"FREE A"})) x.BoldUnderline();
    if (line.size() < 20 && FirstUpperAreOneOf(line, 4,
                                               {"QUAR", "RUNN", "WIDE", "TIGH", "CENT", "TACK", "GUAR", "DEF ", "OUTS",
                                                "INSI", "CORN", "SAFE", "KICK", "PUNT", "DEFE"}))
      x.Title();
  } else if (is({"SALARY"})) {
    if (n == 1) x.Title();
    if (FirstUpperAreOneOf(line, 7, {"TOTAL P"})) x.Bold();
  } else if (is({"TENDENCIES", "RECORDS"})) {
    if (n == 1) x.Title();
    if (n == 3) x.Bold();
  } else if (is({"LEADERS"})) {
    if (FirstUpperAreOneOf(line, 14, {"LEAGUE LEADERS"}, true)) x.Title();
    if (n == 1) x.Title();
    if (n == 3) x.Underline();
    const TextPatterns headings = {"ATT C", "PASS ", "KICK ", "PASS",  "RECEI", "NO  Y", "REC  ", "ATT Y", "INTER", "YARDS",
                               "TOUCH", "KICK",  "NO FC", "PUNT",  "STUFF", "FORCE", "SACK",  "FUMBL", "FGA F", "FIELD",
                               "EXTRA", "NO YA", "PUNTS", "NET A", "PASSI", "RUSHI", "PUNT ", "SACK ", "TOT  "};
    if (FirstUpperAreOneOf(line, 5, headings, true)) x.Bold();
    if (screen ? FirstUpperAreOneOf(line, 5, {"ATT  ", "INT R"}, true) : FirstUpperAreOneOf(line, 5, {"ATT"}, true))
      x.Bold();
  } else if (is({"TEAMSTATS"})) {
    if (LineStartsWith(line, {"Team", "Scor"})) x.BoldUnderline();
    // On paper a statistics section that a ".TEAMSTATS" line opened has its title second.
    if (n == (!screen && kind == ".TEAMSTATS" ? 2 : 1)) x.Title();
  } else if (is({"ROSTER"})) {
    if (n == 1) x.Bold();
    if (LineStartsWith(line, {"Run", "Off", "Def", "Spe", "Lin", "Qua"})) x.BoldUnderline();
  } else if (is({"BIGGAME"})) {
    if (n == 1) x.Title();
    if (n == 3) x.Bold();
  } else if (is({"STANDINGS"})) {
    if (n == 1) x.Title();
    // The division headings end in "Conference", or in " Internet" with that column shown.
    if (screen ? LineEndsWith(line, {"net", "nce"}) : LineEndsWith(line, {"rnet", "ence"})) x.BoldUnderline();
  } else if (is({"BOXSCORE", "TEAMREPORT"})) {
    // The box score's two score lines; a team report (but one a ".TEAMREPORT" line opened)
    // has its title instead.
    if (kind != "TEAMREPORT" && (n == 3 || n == 4)) x.Bold();
    if (base == "TEAMREPORT" && n == 1) x.Title();
    // The statistics sections' headings stand in column 1.
    if (FirstCharsAreOneOf(line, 7,
                           {"Ints   ", "Recover", "Fumbles", "Interce", "Sacks  ", "Tackles", "Rushing", "Receivi",
                            "Passing", "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re", "Kicking", "Punting"}) ||
        FirstCharsAreOneOf(line, 7, screen ? TextPatterns{"Int Yds"} : TextPatterns{"Sacks"}))
      x.BoldUnderline();
    if (LineStartsWith(nextLine, {"First"})) x.Bold();
  }
  return x.e;
}

}  // namespace tolvane

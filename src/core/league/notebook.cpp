/*
 * Keeps each notebook page as one quoted field in its own text file and lists the teams that have
 * a name. Reading goes from page number to path, raw bytes, parser and trimmed text; writing runs
 * the formatter and replaces the whole file. The parser undoes the formatter's quote doubling, so
 * the two must change together.
 */
#include "core/league/notebook.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"

namespace tolvane {

fs::path NotesFile(const League& state, int page) {
  if (page == kLeaguePage) return state.LeagueFile("Notes LEAGUE.TXT");
  return state.LeagueFile("Notes " + SafeFileNamePart(TrimRight(state.league.TeamCities[page])) + ".TXT");
}

std::string FirstNotesField(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::string out;
  // Only a quote not followed by another ends the field: "a ""b""",x gives a "b" and the rest is
  // ignored. Without a closing quote the text runs to the end of the content.
  if (i < s.size() && s[i] == '"') {
    for (++i; i < s.size(); ++i) {
      if (s[i] != '"') {
        out += s[i];
      } else if (i + 1 < s.size() && s[i + 1] == '"') {
        out += '"';
        ++i;
      } else {
        break;
      }
    }
    return out;
  }
  while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') out += s[i++];
  return out;
}

std::string NotesFileText(std::string_view text) {
  std::string out = "\"";
  for (char c : TrimRight(text)) {
    out += c;
    if (c == '"') out += '"';
  }
  out += "\"\r\n";
  return out;
}

std::string ReadNotes(League& state, int page) {
  const fs::path file = NotesFile(state, page);
  try {
    if (!FileExists(file)) WriteWholeFile(file, std::string_view{});
    const Bytes raw = ReadWholeFile(file);
    // A file just created above has no bytes and returns here; a page saved blank is 4 bytes, two
    // quotes and the line end, and parses to an empty text.
    if (raw.size() <= 3) return {};
    return TrimRight(FirstNotesField(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size())));
  } catch (const std::exception& e) {
    // A page that cannot be read shows empty; writing it will say why.
    RecordStartupProblem(state, file, std::string(e.what()) + "; the notes page shows empty");
    return {};
  }
}

void WriteNotes(const League& state, int page, const std::string& text) {
  WriteWholeFile(NotesFile(state, page), NotesFileText(text));
}

std::vector<int> NotebookTeams(const League& state) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(state.league.TeamCities[n]).empty()) teams.push_back(n);
  // Teams with equal names stay in number order.
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
    return LowerCase(TrimRight(state.league.TeamCities[a])) < LowerCase(TrimRight(state.league.TeamCities[b]));
  });
  return teams;
}

}  // namespace tolvane

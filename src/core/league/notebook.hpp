#pragma once
// The league notebook's files: one page of free text for the league and one per team, each
// kept in the league folder as a single quoted text field.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

namespace fs = std::filesystem;

inline constexpr int kLeaguePage = 0;  // pages 1..192 are the teams'

// "Notes LEAGUE.TXT", or "Notes <team name>.TXT" with the name made safe as a file name,
// so a team's notes always stay inside the league folder. Teams of the same name share it.
fs::path NotesFile(const League& state, int page);

// The page's text (trailing blanks removed); the file is created empty when missing. A
// file of 3 bytes or less, or one that cannot be read, is an empty page.
std::string ReadNotes(League& state, int page);

// Replaces the page's file with the text (trailing blanks removed) as one quoted field, a
// double quote inside written twice. Throws FileError.
void WriteNotes(const League& state, int page, const std::string& text);

// The first field of a notes file: a quoted text (a doubled quote stands for one; line
// breaks belong to the text) or, unquoted, the text up to a comma or the line's end.
std::string FirstNotesField(std::string_view content);
// A text as one quoted field and its line end.
std::string NotesFileText(std::string_view text);

// Team numbers with a name, sorted by name (letters compared without regard to case).
std::vector<int> NotebookTeams(const League& state);

}  // namespace tolvane

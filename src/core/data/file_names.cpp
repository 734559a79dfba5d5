/*
 * Makes file names out of arbitrary text and checks that names and paths stay in their folder.
 * SafeFileName never refuses: it cleans single characters through SafeFileNamePart, then repairs
 * what depends on the whole name. IsBareFileName judges the text alone, while LiesInsideFolder
 * asks the file system where a path leads. FileInsideFolder runs a text check, the lookup and
 * LiesInsideFolder in that order, and throws when either check fails.
 */
#include "core/data/file_names.hpp"

#include <algorithm>
#include <array>

#include "core/data/files.hpp"
#include "core/data/text.hpp"

namespace tolvane {

std::string SafeFileNamePart(const std::string& code) {
  std::string out;
  for (char ch : code) {
    // Unsigned, since a plain char may be negative for bytes from 128 up, and the test below 32
    // would then replace the bytes of accented letters.
    const unsigned char u = static_cast<unsigned char>(ch);
    const bool bad = u < 32 || u == 127 || ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' ||
                     ch == '"' || ch == '<' || ch == '>' || ch == '|';
    out += bad ? '_' : ch;
  }
  return out;
}

namespace {

bool IsDeviceName(std::string_view stem) {
  static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  const std::string upper = UpperCase(TrimRight(stem));
  if (std::find(kPlain.begin(), kPlain.end(), upper) != kPlain.end()) return true;
  // Exactly one digit from 1 to 9 counts: "com1" is a device name, "COM0" and "COM10" are not.
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
         upper[3] <= '9';
}

}  // namespace

std::string SafeFileName(std::string_view name) {
  std::string out = SafeFileNamePart(std::string(name));
  for (char& ch : out) {
    if (ch != '.' && ch != ' ') break;
    ch = '_';
  }
  if (out.empty()) out = "_";
  // The stem ends at the first dot, so "con.tar.gz" is caught as "con" and becomes "_con.tar.gz".
  const std::size_t dot = out.find('.');
  if (IsDeviceName(std::string_view(out).substr(0, dot))) out.insert(0, "_");
  if (out.size() > kMaxBuiltFileName) {
    const std::size_t ext = out.rfind('.');
    // An ending of up to 8 bytes, its dot included, survives the cut: 130 bytes ending in ".zip"
    // become the first 116 plus ".zip". A longer ending is cut like the rest of the name.
    const std::string extension =
        ext != std::string::npos && out.size() - ext <= 8 ? out.substr(ext) : std::string();
    out = out.substr(0, kMaxBuiltFileName - extension.size()) + extension;
  }
  return out;
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char ch : name) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127 || ch == '/' || ch == '\\' || ch == ':') return false;
  }
  return true;
}

bool LiesInsideFolder(const fs::path& folder, const fs::path& path) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return false;
  fs::path target = fs::absolute(path, ec);
  if (ec) return false;
  // A link whose target does not exist yet would still be followed by a write.
  for (int hop = 0; hop < 8 && fs::is_symlink(fs::symlink_status(target, ec)); ++hop) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) return false;
    // A relative target counts from the link's own folder: "/a/b/x" pointing to "../y" gives
    // "/a/b/../y", resolved below to "/a/y", outside "/a/b".
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const fs::path full = fs::weakly_canonical(target, ec);
  if (ec) return false;
  auto b = base.begin();
  auto f = full.begin();
  // Compared part by part, not as text, so "/a/bc" is not taken to lie inside "/a/b".
  for (; b != base.end(); ++b, ++f) {
    if (b->empty() && std::next(b) == base.end()) break;  // a trailing separator
    if (f == full.end() || *b != *f) return false;
  }
  // Something must remain after the folder's parts: the folder itself is not inside itself.
  return f != full.end();
}

fs::path FileInsideFolder(const fs::path& folder, std::string_view name) {
  const std::string text(name);
  if (text.empty() || text == "." || text == ".." || text.find('/') != std::string::npos ||
      text.find('\\') != std::string::npos || text.find('\0') != std::string::npos)
    throw FileError("Refused file name \"" + text + "\": it is not a plain name");
  const fs::path path = FindFile(folder, text);
  // Checked on the path found, since a plain name may still belong to a symbolic link that leads
  // elsewhere.
  if (!LiesInsideFolder(folder, path))
    throw FileError("Refused file name \"" + text + "\": it leads outside " + folder.string());
  return path;
}

}  // namespace tolvane

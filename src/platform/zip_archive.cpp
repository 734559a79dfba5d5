/*
 * Makes, lists and unpacks zip archives through libzip functions looked up at run time. Each
 * operation opens its own archive handle and holds it in an owner that discards it on an
 * exception, so a half-made archive is not written. Creating adds whole files under their bare
 * names and writes them at the close. Extracting looks for one member regardless of letter case,
 * checks its size twice and writes it into the folder only once it is wholly read. Failures of
 * libzip surface as ZipError.
 */
#include "platform/zip_archive.hpp"

#include <zip.h>

#include <memory>

#include "core/data/files.hpp"
#include "core/data/league_file_sizes.hpp"
#include "core/data/text.hpp"
#include "platform/late_library.hpp"

namespace tolvane {

namespace {

// libzip is opened at the first archive, not when the program starts: with the compression
// and cryptography libraries it brings, it is a large part of the relocations the desktop
// program would otherwise do before its first window, for a command few sessions use.
struct ZipLibrary : LateLibrary {
  ZipLibrary() : LateLibrary("libzip.so.4") {}
  decltype(&zip_open) open = nullptr;
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_close) close = nullptr;
  decltype(&zip_strerror) strerror = nullptr;
  decltype(&zip_error_init_with_code) error_init_with_code = nullptr;
  decltype(&zip_error_strerror) error_strerror = nullptr;
  decltype(&zip_error_fini) error_fini = nullptr;
  decltype(&zip_source_file) source_file = nullptr;
  decltype(&zip_source_free) source_free = nullptr;
  decltype(&zip_file_add) file_add = nullptr;
  decltype(&zip_get_num_entries) get_num_entries = nullptr;
  decltype(&zip_get_name) get_name = nullptr;
  decltype(&zip_stat_init) stat_init = nullptr;
  decltype(&zip_stat_index) stat_index = nullptr;
  decltype(&zip_fopen_index) fopen_index = nullptr;
  decltype(&zip_fread) fread = nullptr;
  decltype(&zip_fclose) fclose = nullptr;
  decltype(&zip_file_strerror) file_strerror = nullptr;
};

// The static is filled once, at the first call. The check of `problem` stands outside the
// initialiser, so a library that failed to open makes later calls throw the same error instead of
// calling through null pointers.
const ZipLibrary& Zip() {
  static const ZipLibrary lib = [] {
    ZipLibrary l;
    l.Find(l.open, "zip_open");
    l.Find(l.discard, "zip_discard");
    l.Find(l.close, "zip_close");
    l.Find(l.strerror, "zip_strerror");
    l.Find(l.error_init_with_code, "zip_error_init_with_code");
    l.Find(l.error_strerror, "zip_error_strerror");
    l.Find(l.error_fini, "zip_error_fini");
    l.Find(l.source_file, "zip_source_file");
    l.Find(l.source_free, "zip_source_free");
    l.Find(l.file_add, "zip_file_add");
    l.Find(l.get_num_entries, "zip_get_num_entries");
    l.Find(l.get_name, "zip_get_name");
    l.Find(l.stat_init, "zip_stat_init");
    l.Find(l.stat_index, "zip_stat_index");
    l.Find(l.fopen_index, "zip_fopen_index");
    l.Find(l.fread, "zip_fread");
    l.Find(l.fclose, "zip_fclose");
    l.Find(l.file_strerror, "zip_file_strerror");
    return l;
  }();
  if (!lib.problem.empty()) throw ZipError("The zip library cannot be opened: " + lib.problem);
  return lib;
}

// Discards instead of closing: zip_close would write pending changes, which must not happen while
// an exception unwinds CreateArchive. An archive opened for reading has nothing to write.
struct ArchiveCloser {
  void operator()(zip_t* z) const { Zip().discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct MemberCloser {
  void operator()(zip_file_t* f) const { Zip().fclose(f); }
};

std::string OpenErrorText(int code) {
  zip_error_t error;
  Zip().error_init_with_code(&error, code);
  // Copied into a string before the fini call, which frees the text that libzip keeps in the
  // error.
  std::string text = Zip().error_strerror(&error);
  Zip().error_fini(&error);
  return text;
}

Archive OpenForReading(const fs::path& archive) {
  int code = 0;
  zip_t* z = Zip().open(archive.c_str(), ZIP_RDONLY, &code);
  if (!z) throw ZipError("Cannot read the archive " + archive.string() + ": " + OpenErrorText(code));
  return Archive(z);
}

// The last part of a stored name, whichever slash (or a drive's colon) separates it.
std::string_view LastPart(std::string_view name) {
  // "old/CITY" and "C:CITY" both give "CITY", a name with no separator comes back whole, and
  // "old/" gives an empty part.
  const auto cut = name.find_last_of("/\\:");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

}  // namespace

void LibzipService::CreateArchive(const fs::path& archive, std::span<const fs::path> files) {
  int code = 0;
  // ZIP_TRUNCATE drops the members of an archive that already exists, so the result holds only
  // `files`.
  zip_t* raw = Zip().open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!raw) throw ZipError("Cannot create the archive " + archive.string() + ": " + OpenErrorText(code));
  Archive z(raw);
  for (const fs::path& file : files) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw ZipError("There is no file " + file.string() + " to archive");
    // Start 0 and length 0 take the whole file. libzip reads it at the close, not here, so the
    // file must stay in place until then.
    zip_source_t* source = Zip().source_file(z.get(), file.c_str(), 0, 0);
    if (!source) throw ZipError("Cannot archive " + file.string() + ": " + Zip().strerror(z.get()));
    // Only the file name is stored, without its folder. With ZIP_FL_OVERWRITE a later file
    // replaces an earlier one of the same name: a/CITY followed by b/CITY leaves one CITY, with
    // the contents of b's.
    const std::string name = file.filename().string();
    if (Zip().file_add(z.get(), name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      // The archive takes over the source only when the add succeeds; after a failure it is still
      // the caller's to free.
      Zip().source_free(source);
      throw ZipError("Cannot archive " + file.string() + ": " + Zip().strerror(z.get()));
    }
  }
  // The archive is written (to a temporary file that then takes its name) only here.
  if (Zip().close(z.get()) != 0) throw ZipError("Cannot write the archive " + archive.string() + ": " + Zip().strerror(z.get()));
  // A successful close has already freed the handle, so the owner must let go of it or it would be
  // discarded a second time. After a failed close the handle is still live and the owner discards
  // it.
  z.release();
}

std::vector<std::string> LibzipService::ListMembers(const fs::path& archive) {
  Archive z = OpenForReading(archive);
  std::vector<std::string> names;
  const zip_int64_t count = Zip().get_num_entries(z.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    // The raw flag returns the name's bytes as stored, with no conversion of encoding. An entry
    // whose name cannot be had is left out of the list.
    const char* name = Zip().get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (name) names.emplace_back(name);
  }
  return names;
}

// Walks the entries in order and unpacks the first bare name that matches. A match that carries a
// path is only remembered, so with "old/CITY" followed by "city", a request for "CITY" unpacks the
// second. Refused is returned when only such a path matched, Missing when nothing did.
ZipExtract LibzipService::ExtractMember(const fs::path& archive, std::string_view name, const fs::path& folder) {
  Archive z = OpenForReading(archive);
  const std::string wanted = LowerCase(name);
  bool refused = false;
  const zip_int64_t count = Zip().get_num_entries(z.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* stored = Zip().get_name(z.get(), index, ZIP_FL_ENC_RAW);
    if (!stored) continue;
    const std::string_view storedName(stored);
    if (!IsBareMemberName(storedName)) {
      // "../CITY" or "old/CITY" would name a file outside the folder or in another one.
      if (LowerCase(LastPart(storedName)) == wanted) refused = true;
      continue;
    }
    if (LowerCase(storedName) != wanted) continue;

    // A member larger than a league file of its name can be is refused before it is
    // unpacked, by its stated size and, should that lie, as it is read.
    const std::size_t largest = LargestLeagueFile(storedName);
    auto tooLarge = [&](const std::string& size) {
      return ZipMemberTooLarge(std::string(storedName) + " in " + archive.string() + " unpacks to " + size +
                      ", more than a league file " + std::string(storedName) + " can hold (" +
                      std::to_string(largest) + " bytes); not unpacked");
    };
    zip_stat_t st;
    Zip().stat_init(&st);
    // When the size cannot be had or is not marked valid, this check is passed over and the one in
    // the read loop alone keeps the limit.
    if (Zip().stat_index(z.get(), index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) != 0 && st.size > largest)
      throw tooLarge(std::to_string(st.size) + " bytes");
    // Declared after `z`, so the member is closed before its archive is discarded.
    std::unique_ptr<zip_file_t, MemberCloser> member(Zip().fopen_index(z.get(), index, 0));
    if (!member) throw ZipError("Cannot read " + std::string(storedName) + " in " + archive.string() + ": " +
                                Zip().strerror(z.get()));
    Bytes data;
    Byte buffer[65536];
    for (;;) {
      const zip_int64_t n = Zip().fread(member.get(), buffer, sizeof buffer);
      if (n < 0)
        throw ZipError("Cannot read " + std::string(storedName) + " in " + archive.string() + ": " +
                       Zip().file_strerror(member.get()));
      if (n == 0) break;
      // Tested before the append, so `data` never grows past `largest`. With a limit of 100000
      // bytes, a first read of 65536 is kept, and a second of 65536 would make 131072 and throws.
      if (data.size() + static_cast<std::size_t>(n) > largest) throw tooLarge("more than its stated size");
      data.insert(data.end(), buffer, buffer + n);
    }
    try {
      // The member is complete in memory by now, so a read error or an excess of size leaves the
      // folder untouched. A FileError is passed on as ZipError, the type the other failures here
      // use.
      WriteWholeFile(FindFile(folder, storedName), data);
    } catch (const FileError& e) {
      throw ZipError(e.what());
    }
    return ZipExtract::Extracted;
  }
  return refused ? ZipExtract::Refused : ZipExtract::Missing;
}

}  // namespace tolvane

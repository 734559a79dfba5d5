// Random-access files, whole-file rewrites, names without regard to case, the
// comma-separated lines and the random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/data/files.hpp"
#include "core/data/league_records.hpp"
#include "core/data/numbers.hpp"
#include "core/data/random.hpp"
#include "core/data/text.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

TEST(RecordFiles, MissingFileAndRecordsBeyondTheEndReadAsZeros) {
  test::TempFolder dir;
  RecordFile file(dir.path() / "NONE", 30);
  EXPECT_EQ(file.readRaw(3), Bytes(30, 0));
  EXPECT_FALSE(fs::exists(file.path()));

  file.write(2, LeagueRecordEntry{77, "Holder", "ABC", "1/1/2026"});
  EXPECT_EQ(file.byteLength(), 60u);
  EXPECT_EQ(file.readRaw(1), Bytes(30, 0));   // the gap is zeros
  EXPECT_EQ(file.read<LeagueRecordEntry>(2).Value, 77);
  EXPECT_EQ(file.read<LeagueRecordEntry>(9).Holder, "");
}

TEST(RecordFiles, WriteInPlaceKeepsTheOtherRecords) {
  test::TempFolder dir;
  RecordFile file(dir.path() / "R", 15);
  file.write(1, CityRecord{"Alpha"});
  file.write(2, CityRecord{"Beta"});
  file.write(1, CityRecord{"Gamma"});
  EXPECT_EQ(file.read<CityRecord>(1).Name, "Gamma");
  EXPECT_EQ(file.read<CityRecord>(2).Name, "Beta");
}

// Record n of `content` as the file's records of `length` bytes hold it: zeros where the
// file ends.
Bytes RecordOf(const Bytes& content, std::size_t length, long n) {
  Bytes out(length, 0);
  if (n < 1) return out;
  for (std::size_t i = 0; i < length && (n - 1) * length + i < content.size(); ++i) out[i] = content[(n - 1) * length + i];
  return out;
}

TEST(RecordFiles, ARecordReadsTheSameOnDiskAndStagedWhateverTheFileHolds) {
  test::TempFolder dir;
  constexpr std::size_t kLength = 7;
  // Empty, one short record, whole records, whole records and a part of one.
  for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{7}, std::size_t{21}, std::size_t{25}}) {
    Bytes content(size);
    for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<Byte>(i * 37 + 1);
    for (const bool staged : {false, true}) {
      const fs::path path = dir.path() / ("R" + std::to_string(size) + (staged ? "s" : "d"));
      std::optional<FileTransaction> saving;
      if (staged) saving.emplace();
      WriteWholeFile(path, content);
      EXPECT_EQ(fs::exists(path), !staged);
      const RecordFile file(path, kLength);
      for (long n = 0; n <= 5; ++n) {
        SCOPED_TRACE(testing::Message() << size << " bytes, " << (staged ? "staged" : "on disk") << ", record " << n);
        const Bytes expected = RecordOf(content, kLength, n);
        EXPECT_EQ(file.readRaw(n), expected);
        Bytes scratch{9, 9, 9};
        const std::span<const Byte> view = file.viewRaw(n, scratch);
        ASSERT_LE(view.size(), kLength);
        Bytes padded(view.begin(), view.end());
        padded.resize(kLength, 0);
        EXPECT_EQ(padded, expected);
        // What the file holds of the record, no more.
        const std::size_t start = n < 1 ? size : (n - 1) * kLength;
        EXPECT_EQ(view.size(), start >= size ? 0 : std::min(kLength, size - start));
      }
    }
  }
}

TEST(RecordFiles, AWrittenRecordIsPaddedOrCutToItsLengthOnDiskAndStaged) {
  test::TempFolder dir;
  constexpr std::size_t kLength = 5;
  const Bytes before{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (const std::size_t given : {std::size_t{0}, std::size_t{2}, std::size_t{5}, std::size_t{8}})
    for (const long n : {1L, 2L, 4L})
      for (const bool staged : {false, true}) {
        SCOPED_TRACE(testing::Message() << given << " bytes to record " << n << (staged ? ", staged" : ", on disk"));
        const fs::path path = dir.path() / "W";
        WriteWholeFile(path, before);
        Bytes record(given);
        for (std::size_t i = 0; i < given; ++i) record[i] = static_cast<Byte>(100 + i);
        // The record's place, its first bytes from `record`, the rest zeros, the file
        // grown with zeros up to it.
        Bytes expected = before;
        expected.resize(std::max(expected.size(), n * kLength), 0);
        for (std::size_t i = 0; i < kLength; ++i) expected[(n - 1) * kLength + i] = i < given ? record[i] : 0;
        std::optional<FileTransaction> saving;
        if (staged) saving.emplace();
        RecordFile(path, kLength).writeRaw(n, record);
        EXPECT_EQ(ReadWholeFile(path), expected);
        if (saving) saving->Commit();
        EXPECT_EQ(ReadWholeFile(path), expected);
      }
}

TEST(Files, WholeFileRewriteLeavesNoTemporaryBehind) {
  test::TempFolder dir;
  const fs::path p = dir.path() / "SKED";
  WriteWholeFile(p, std::string_view("old contents"));
  WriteWholeFile(p, std::string_view("new"));
  Bytes back = ReadWholeFile(p);
  EXPECT_EQ(std::string(back.begin(), back.end()), "new");
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(Files, AFailedRewriteKeepsTheOldFile) {
  test::TempFolder dir;
  const fs::path p = dir.path() / "sub" / "FILE";
  EXPECT_THROW(WriteWholeFile(p, std::string_view("x")), FileError);
  fs::create_directories(dir.path() / "sub");
  WriteWholeFile(p, std::string_view("kept"));
  fs::permissions(dir.path() / "sub", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {  // root writes anywhere
    EXPECT_THROW(WriteWholeFile(p, std::string_view("lost")), FileError);
  }
  fs::permissions(dir.path() / "sub", fs::perms::owner_all);
  Bytes back = ReadWholeFile(p);
  if (::geteuid() != 0) {
    EXPECT_EQ(std::string(back.begin(), back.end()), "kept");
  }
}

TEST(Files, NamesAreFoundWithoutRegardToCase) {
  test::TempFolder dir;
  std::ofstream(dir.path() / "Fb3.12") << "x";
  EXPECT_EQ(FindFile(dir.path(), "FB3.12").filename(), "Fb3.12");
  EXPECT_EQ(FindFile(dir.path(), "fb3.12").filename(), "Fb3.12");
  EXPECT_EQ(FindFile(dir.path(), "FB3.13").filename(), "FB3.13");  // new files keep their spelling
}

TEST(Files, ANameNotOnDiskIsJoinedToItsFolderAsThePathsJoinIt) {
  // Folders and names of every shape a caller may hand over; none of them is on disk, so
  // the name is the folder and the name joined.
  test::TempFolder dir;
  const std::string base = dir.path().native();
  const std::vector<std::string> folders = {base,          base + "/",   base + "//", base + "/sub/.", base + "/sub/..",
                                            base + "/./x", "",           "/",         "relative-none", "rel/",
                                            ".",           "..",         "./"};
  const std::vector<std::string> names = {"NONE.1", "", "/abs-none", "sub/NONE", ".", "..", "a/", "NONE.2/."};
  for (const std::string& folder : folders)
    for (const std::string& name : names) {
      const fs::path found = FindFile(fs::path(folder), name);
      const fs::path joined = fs::path(folder) / name;
      EXPECT_EQ(found.native(), joined.native()) << "'" << folder << "' + '" << name << "'";
      EXPECT_EQ(found, joined) << "'" << folder << "' + '" << name << "'";
      EXPECT_EQ(std::vector<fs::path>(found.begin(), found.end()), std::vector<fs::path>(joined.begin(), joined.end()))
          << "'" << folder << "' + '" << name << "'";
    }
}

// What a look through the whole folder, made afresh, finds for `name`: the file as spelled
// when it is there, else the first name of the listing that matches without regard to
// case, else the name as spelled.
fs::path FoundByAFreshListing(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec)) return folder / name;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (candidate.size() == name.size() &&
        std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return it->path();
  }
  return folder / name;
}

// Waits until the folder's last change lies further back than its clock's grain, so that a
// listing made now may be kept.
void WaitUntilSettled(const fs::path& folder) {
  for (int tries = 0; tries < 60 && !DiskIdentityOf(folder).settled; ++tries) ::usleep(50'000);
  ASSERT_TRUE(DiskIdentityOf(folder).settled) << folder;
}

TEST(Files, ANameNotSpelledAsOnDiskIsFoundAsAFreshListingFindsIt) {
  // Each step changes the folder behind the program's back after it was listed and kept;
  // every name must then be found as a listing made afresh finds it.
  test::TempFolder top;
  const fs::path dir = top.path() / "League";
  fs::create_directories(dir);
  auto put = [&](const char* name) { std::ofstream(dir / name) << "x"; };
  put("Fb3.12");
  put("TEAMS");
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"as made", [] {}},
      {"a name put in", [&] { put("Records"); }},
      {"a name taken out and another spelling put in", [&] {
         fs::remove(dir / "Records");
         put("rEcords");
       }},
      {"a name renamed", [&] { fs::rename(dir / "rEcords", dir / "RECORDS.OLD"); }},
      {"a name renamed to another spelling", [&] { fs::rename(dir / "Fb3.12", dir / "fB3.12"); }},
      {"the folder replaced by another", [&] {
         fs::rename(dir, top.path() / "Away");
         fs::create_directories(dir);
         put("records");
       }},
      {"the folder taken away", [&] { fs::remove_all(dir); }},
  };
  const std::vector<std::string> names = {"RECORDS", "records", "RECORDS.old", "FB3.12", "fb3.12", "Fb3.12",
                                          "FB3.13",  "teams",   "sub/records", "",       ".",      ".."};
  for (const Step& step : steps) {
    // Looked for once before the change, so that the folder's listing is kept.
    WaitUntilSettled(dir);
    for (const std::string& name : names) FindFile(dir, name);
    step.change();
    for (const std::string& name : names) {
      EXPECT_EQ(FindFile(dir, name).native(), FoundByAFreshListing(dir, name).native())
          << step.what << ": '" << name << "'";
      // Asked for what the disk showed of it, the look finds the same file, and tells its
      // identity when it found it as spelled.
      std::optional<DiskIdentity> seen;
      const fs::path found = FindFile(dir, name, seen);
      EXPECT_EQ(found.native(), FoundByAFreshListing(dir, name).native()) << step.what << ": '" << name << "'";
      if (seen) {
        const DiskIdentity now = DiskIdentityOf(found);
        EXPECT_TRUE(seen->exists && seen->device == now.device && seen->inode == now.inode)
            << step.what << ": '" << name << "'";
      }
    }
  }
}

TEST(Files, TheMessageScratchFileIsRemovedAndItsAbsenceIsNoError) {
  test::TempFolder dir;
  std::ofstream(dir.path() / "tempqvf") << "x";
  std::ofstream(dir.path() / "TEMPQVF.TXT") << "report";
  DeleteTempFile(dir.path());
  EXPECT_FALSE(fs::exists(dir.path() / "tempqvf"));
  EXPECT_TRUE(fs::exists(dir.path() / "TEMPQVF.TXT"));
  EXPECT_NO_THROW(DeleteTempFile(dir.path()));
}

TEST(CsvLines, WrittenWithQuotesAndCrLf) {
  CsvLineWriter w;
  w.text("C:\\League, One").number(-3).text("").endLine().number(5).endLine();
  EXPECT_EQ(w.str(), "\"C:\\League, One\",-3,\"\"\r\n5\r\n");
}

TEST(CsvLines, ReadAsAStreamOfItems) {
  CsvItemReader r("\"East\",\"Central, North\",12\r\n\"\"\r\n-4,\"x\"\r\n3.5,abc,\r\n");
  EXPECT_EQ(r.text(), "East");
  EXPECT_EQ(r.text(), "Central, North");
  EXPECT_EQ(r.number(), 12);
  EXPECT_EQ(r.text(), "");
  EXPECT_EQ(r.number(), -4);
  EXPECT_EQ(r.text(), "x");
  EXPECT_EQ(r.real(), 3.5);
  EXPECT_EQ(r.number(), 0);  // not a number
  EXPECT_EQ(r.text(), "");   // the empty item before the line end
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.text(), "");   // past the end

  // A hand-edited file may hold words the number reader would take for numbers.
  CsvItemReader odd("nan,inf,-inf,1e300,7\r\n");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(odd.number(), 0) << i;
  EXPECT_EQ(odd.number(), 7);
}

TEST(Numbers, RoundingAndTexts) {
  EXPECT_EQ(RoundHalfEven(4.5), 4);
  EXPECT_EQ(RoundHalfEven(5.5), 6);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(3.99), 3);
  EXPECT_EQ(NumberText(45), " 45");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-3), "-3");
  // Reals from damaged files stop at the ends of the range; not a number counts as 0.
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(Int(std::nan("")), 0);
  EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<long long>::max());
  EXPECT_EQ(Int(-INFINITY), std::numeric_limits<long long>::min());
}

// The rounding takes a short way for reals below 2^52 in size: it must agree with the
// library's rounding on halves, on both sides of zero, next to 2^52 and past it.
TEST(Numbers, RoundingAgreesWithTheLibrary) {
  const double two52 = 0x1.0p52;
  const double cases[] = {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                          1e-300, -1e-300, 7.4999999, 1234567.5, 1234568.5, -1234567.5,
                          two52 - 0.5, two52 - 1.5, two52 - 1, two52, two52 + 1, two52 + 2,
                          -(two52 - 0.5), -(two52 - 1.5), -two52, -(two52 + 2), 0x1.0p53 + 2, -0x1.0p62,
                          INFINITY, -INFINITY};
  for (const double x : cases) {
    EXPECT_EQ(RoundHalfEven(x), WholeNumber(std::nearbyint(x))) << x;
  }
  Random rng(7);
  for (int i = 0; i < 20000; ++i) {
    const double x = (rng.Uniform() - 0.5) * std::ldexp(1.0, static_cast<int>(rng.RandomNumber(60)));
    ASSERT_EQ(RoundHalfEven(x), WholeNumber(std::nearbyint(x))) << x;
  }
}

TEST(Texts, Windows1252ToUnicodeAndBack) {
  const std::string file = "Jos\xE9 M\xFCller \x80 \x93q\x94";
  const std::string utf8 = Cp1252ToUtf8(file);
  EXPECT_EQ(utf8, "Jos\u00e9 M\u00fcller \u20ac \u201cq\u201d");
  EXPECT_EQ(Utf8ToCp1252(utf8), file);
  EXPECT_EQ(Utf8ToCp1252("\u4e2d"), "?");
}

TEST(RandomNumbers, RangeAndEvenSpread) {
  Random rng(12345);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(rng.RandomNumber(1), 1);
  EXPECT_EQ(rng.RandomNumber(0), 1);
  const int draws = 60000;
  int counts[7] = {};
  for (int i = 0; i < draws; ++i) {
    long k = rng.RandomNumber(6);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 6);
    ++counts[k];
  }
  // Each face expects 10000 with a standard deviation of about 91; allow five of them.
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(counts[k], draws / 6, 460) << k;

  // The largest uniform value below 1 still gives n, never n + 1.
  for (long n : {6L, 1000L, 32767L}) {
    rng.ScriptValue(std::nextafter(1.0, 0.0));
    EXPECT_EQ(rng.RandomNumber(n), n) << n;
  }
}

TEST(RandomNumbers, SeededRunsRepeatAndScriptedDrawsComeFirst) {
  Random a(7), b(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Uniform(), b.Uniform());
  Random c(7);
  c.ScriptNumber(3, 6);
  c.Script({0.0, 0.999999});
  EXPECT_EQ(c.RandomNumber(6), 3);
  EXPECT_EQ(c.RandomNumber(10), 1);
  EXPECT_EQ(c.RandomNumber(10), 10);
  EXPECT_EQ(c.ScriptedLeft(), 0u);
  c.SetFixedSeed(true);
  Random d(7);  // scripted draws do not move the generator
  c.SeedFromClock();  // kept: the run was given a seed
  EXPECT_EQ(c.Uniform(), d.Uniform());
}

// Seeded leagues, signatures and replays rest on the generator's sequence: it is the 64-bit
// Mersenne Twister's, draw for draw, across many blocks of 312 and after a new seed in the
// middle of a block.
TEST(RandomNumbers, SequenceIsTheMersenneTwisters) {
  for (std::uint64_t seed : {0ull, 1ull, 5489ull, 0x9E3779B97F4A7C15ull, ~0ull}) {
    Random rng(seed);
    std::mt19937_64 reference(seed);
    for (int i = 0; i < 5000; ++i)
      ASSERT_EQ(rng.Uniform(), static_cast<double>(reference() >> 11) * 0x1.0p-53) << seed << " draw " << i;
    rng.Seed(seed + 1);
    reference.seed(seed + 1);
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(rng.Uniform(), static_cast<double>(reference() >> 11) * 0x1.0p-53) << seed + 1 << " draw " << i;
  }
}

// A script can start anywhere in a block: its values come first, then the sequence goes on
// from the very number where it stopped, across the next block, and every draw is counted.
TEST(RandomNumbers, ScriptedDrawsLeaveTheSequenceWhereItWas) {
  struct Case {
    int before;  // draws from the sequence before the script
    std::vector<double> script;
    bool cleared;  // the script is dropped before its values are used
  };
  const Case cases[] = {
      {0, {0.25, 0.75}, false}, {1, {0.5}, false},     {150, {0.125, 0.0, 0.999}, false},
      {311, {0.5}, false},      {312, {0.5}, false},   {700, {}, false},
      {40, {0.3, 0.6}, true},   {312, {0.1}, true},
  };
  for (const Case& c : cases) {
    Random rng(99);
    std::mt19937_64 reference(99);
    auto next = [&reference] { return static_cast<double>(reference() >> 11) * 0x1.0p-53; };
    for (int i = 0; i < c.before; ++i) ASSERT_EQ(rng.Uniform(), next()) << c.before;
    for (double u : c.script) rng.ScriptValue(u);
    if (c.script.empty()) rng.Script({});
    std::size_t scriptedDraws = 0;
    if (c.cleared) {
      rng.ClearScript();
    } else {
      for (double u : c.script) EXPECT_EQ(rng.Uniform(), u) << c.before;
      scriptedDraws = c.script.size();
    }
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(rng.Uniform(), next()) << c.before << " draw " << i;
    EXPECT_EQ(rng.DrawCount(), static_cast<std::uint64_t>(c.before) + scriptedDraws + 400) << c.before;
  }
}

// Numbers drawn a block at a time are RandomNumber's, one by one: from any place in a
// block, across blocks, with scripted values waiting, for any n, and every draw counted.
TEST(RandomNumbers, ABatchIsTheDrawsOneByOne) {
  struct Case {
    int before;  // draws before the batch
    long n;
    std::size_t count;
    std::vector<double> script;  // values waiting when the batch starts
  };
  const Case cases[] = {
      {0, 6, 1, {}},      {0, 192, 2400, {}},  {311, 10, 2, {}},        {312, 32767, 700, {}},
      {5, 1, 50, {}},     {17, 0, 30, {}},     {100, -4, 3, {}},        {40, 12, 5, {0.5, 0.999, 0.0}},
      {311, 3, 4, {0.2}}, {0, 1000000, 1000, {}},
      // Large n, where the whole number of some draws lies within rounding of the next
      // one: every such draw must still give the formula's number.
      {0, 1048575, 100000, {}}, {9, 999983, 100000, {}}, {7, 1048576, 1000, {}},
  };
  for (const Case& c : cases) {
    Random batch(31);
    Random single(31);
    for (int i = 0; i < c.before; ++i) ASSERT_EQ(batch.Uniform(), single.Uniform());
    for (double u : c.script) {
      batch.ScriptValue(u);
      single.ScriptValue(u);
    }
    std::vector<long> drawn(c.count);
    batch.RandomNumbers(c.n, drawn);
    for (std::size_t i = 0; i < c.count; ++i)
      ASSERT_EQ(drawn[i], single.RandomNumber(c.n)) << c.before << " n " << c.n << " draw " << i;
    EXPECT_EQ(batch.DrawCount(), single.DrawCount()) << c.before << " n " << c.n;
    EXPECT_EQ(batch.ScriptedLeft(), 0u);
    for (int i = 0; i < 400; ++i) ASSERT_EQ(batch.Uniform(), single.Uniform()) << c.before << " n " << c.n;
  }
}

}  // namespace
}  // namespace tolvane

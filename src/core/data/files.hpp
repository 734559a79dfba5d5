#pragma once
// Files of the program and league folders: names found without regard to case,
// random-access files of fixed-length records, whole-file rewrites that never leave a
// half-written file behind, and the comma-separated text lines of the settings files.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/record.hpp"

namespace tolvane {

namespace fs = std::filesystem;

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path of `name` inside `folder`: an existing file whose name matches without regard
// to case, or folder/name as spelled when there is none (so it can be created).
fs::path FindFile(const fs::path& folder, std::string_view name);

// Whole file contents; a missing file reads as empty. Throws FileError when it exists but
// cannot be read.
Bytes ReadWholeFile(const fs::path& path);
std::size_t FileLength(const fs::path& path);  // 0 when missing

// Replaces the file with `bytes`: written to a temporary file beside it, flushed, then
// renamed over the old one. Throws FileError.
void WriteWholeFile(const fs::path& path, std::span<const Byte> bytes);
void WriteWholeFile(const fs::path& path, std::string_view text);

// Removes a file that may be missing; throws FileError only when it exists and stays.
void RemoveFile(const fs::path& path);

// Removes the message scratch file TEMPQVF of `folder` (the network senders' record
// buffer), whatever the case of its name; a missing one is no error.
void DeleteTempFile(const fs::path& folder);

// A random-access file of fixed-length records, numbered from 1. A record beyond the end
// reads as zeros; writing beyond the end extends the file with zeros.
class RecordFile {
 public:
  RecordFile(fs::path path, std::size_t recordLength);

  const fs::path& path() const { return path_; }
  std::size_t recordLength() const { return length_; }
  std::size_t byteLength() const { return FileLength(path_); }

  Bytes readRaw(long record) const;
  void writeRaw(long record, std::span<const Byte> bytes);  // bytes.size() <= recordLength

  template <class R>
  R read(long record) const {
    Bytes b = readRaw(record);
    return DecodeRecord<R>(b);
  }
  template <class R>
  void write(long record, const R& r) {
    Bytes b = EncodeRecord(r, length_);
    writeRaw(record, b);
  }

 private:
  fs::path path_;
  std::size_t length_;
};

// Records of a whole file held in memory: record n (from 1) of `data`, zeros past its end.
template <class R>
R RecordAt(std::span<const Byte> data, std::size_t recordLength, long record) {
  const std::size_t start = static_cast<std::size_t>(record - 1) * recordLength;
  if (start >= data.size()) return DecodeRecord<R>({});
  const std::size_t n = std::min(RecordLayout<R>::size, data.size() - start);
  return DecodeRecord<R>(data.subspan(start, n));
}

// ---- comma-separated text lines ------------------------------------------------------
// Items separated by commas, texts in double quotes, numbers bare, lines ended by CR LF.
// Readers take the items in order, as a stream that does not care where lines end.

class CsvLineWriter {
 public:
  CsvLineWriter& text(std::string_view s);
  CsvLineWriter& number(long long n);
  CsvLineWriter& endLine();
  const std::string& str() const { return out_; }

 private:
  void separate();
  std::string out_;
  bool lineStarted_ = false;
};

struct CsvItem {
  std::string text;     // the item without its quotes
  bool quoted = false;
};

class CsvItemReader {
 public:
  explicit CsvItemReader(std::string_view content);
  bool atEnd() const { return pos_ >= items_.size(); }
  std::size_t remaining() const { return items_.size() - pos_; }
  // The next item as a text; "" past the end.
  std::string text();
  // The next item as a number (the leading number of the text, 0 when there is none).
  long long number();
  double real();

 private:
  std::vector<CsvItem> items_;
  std::size_t pos_ = 0;
};

// The leading number of a text, as a line-format number reader takes it: blanks are
// skipped, then digits with an optional sign and decimal part; 0 when none.
double LeadingNumber(std::string_view s);

}  // namespace tolvane

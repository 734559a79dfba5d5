#include "core/data/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/data/files_internal.hpp"
#include "core/data/numbers.hpp"

namespace tolvane {

using namespace files_detail;

// ---- RecordFile ------------------------------------------------------------------

RecordFile::RecordFile(fs::path path, std::size_t recordLength) : path_(std::move(path)), length_(recordLength) {}

namespace {

// Record `record` of the file open as `fd`, read into `scratch`: what the file has of it.
// Throws FileError naming `path`.
std::span<const Byte> ReadRecordAt(int fd, const fs::path& path, std::size_t length, long record, Bytes& scratch) {
  const std::size_t start = static_cast<std::size_t>(record - 1) * length;
  scratch.assign(length, 0);
  std::size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd, scratch.data() + done, length - done, static_cast<off_t>(start + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("Cannot read " + path.string() + ": " + ErrnoText());
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return std::span<const Byte>(scratch).first(done);
}

// Record `record` of `staged`, the file as a transaction holds it.
std::span<const Byte> StagedRecord(const Bytes& staged, std::size_t length, long record) {
  const std::size_t start = static_cast<std::size_t>(record - 1) * length;
  if (start >= staged.size()) return {};
  return std::span<const Byte>(staged).subspan(start, std::min(length, staged.size() - start));
}

}  // namespace

std::span<const Byte> RecordFile::viewRaw(long record, Bytes& scratch) const {
  if (record < 1) return {};
  // A file this thread has staged is read where it is held, without a copy of the record.
  if (const Bytes* staged = Staged(path_)) return StagedRecord(*staged, length_, record);
  const int fd = OpenToRead(path_);
  if (fd < 0) return {};
  try {
    const std::span<const Byte> read = ReadRecordAt(fd, path_, length_, record, scratch);
    ::close(fd);
    return read;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

KeptOpenRecordFile::~KeptOpenRecordFile() { Close(); }

void KeptOpenRecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  open_ = false;
}

std::span<const Byte> KeptOpenRecordFile::viewRaw(long record, Bytes& scratch) {
  if (record < 1) return {};
  const fs::path& path = file_.path();
  if (const Bytes* staged = Staged(path)) return StagedRecord(*staged, file_.recordLength(), record);
  // A change made here since the file was opened may have put another file at its name.
  if (open_ && !watch_.Unchanged(path)) Close();
  if (!open_) {
    watch_ = FileChangeWatch(path);
    fd_ = OpenToRead(path);
    // A missing file is looked for again at the next read.
    if (fd_ < 0) return {};
    open_ = true;
  }
  return ReadRecordAt(fd_, path, file_.recordLength(), record, scratch);
}

Bytes RecordFile::readRaw(long record) const {
  Bytes scratch;
  const std::span<const Byte> view = viewRaw(record, scratch);
  // Read from the disk, the record is already in `scratch`, zeros where the file ends.
  if (!view.empty() && view.data() == scratch.data()) return scratch;
  Bytes out(length_, 0);
  std::copy(view.begin(), view.end(), out.begin());
  return out;
}

void RecordFile::writeRaw(long record, std::span<const Byte> bytes) {
  RefuseWriteWhileReadingThrough(path_);
  if (record < 1) throw FileError("Bad record number in " + path_.string());
  // The record's length of `bytes`, a shorter record made up with zeros in a copy of its own.
  std::span<const Byte> slot = bytes.first(std::min(bytes.size(), length_));
  Bytes padded;
  if (slot.size() < length_) {
    padded.assign(length_, 0);
    std::copy(slot.begin(), slot.end(), padded.begin());
    slot = padded;
  }
  if (FileTransaction* transaction = FileTransaction::Active()) {
    transaction->WriteAt(path_, static_cast<std::size_t>(record - 1) * length_, slot);
    return;
  }
  NoteChange(path_);
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + path_.string() + ": " + ErrnoText());
  const off_t start = static_cast<off_t>(record - 1) * static_cast<off_t>(length_);
  std::size_t done = 0;
  while (done < length_) {
    ssize_t n = ::pwrite(fd, slot.data() + done, length_ - done, start + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = ErrnoText();
      ::close(fd);
      throw FileError("Cannot write " + path_.string() + ": " + why);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throw FileError("Cannot write " + path_.string() + ": " + ErrnoText());
}

// ---- comma-separated text lines ------------------------------------------------------

void CsvLineWriter::separate() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

CsvLineWriter& CsvLineWriter::text(std::string_view s) {
  separate();
  out_ += '"';
  // A double quote cannot be stored inside a quoted item; it is dropped.
  for (char c : s)
    if (c != '"') out_ += c;
  out_ += '"';
  return *this;
}

CsvLineWriter& CsvLineWriter::number(long long n) {
  separate();
  out_ += std::to_string(n);
  return *this;
}

CsvLineWriter& CsvLineWriter::endLine() {
  out_ += "\r\n";
  lineStarted_ = false;
  return *this;
}

CsvItemReader::CsvItemReader(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
  while (i < n) {
    while (i < n && (isBlank(s[i]) || isEnd(s[i]))) ++i;
    if (i >= n) break;
    CsvItem item;
    if (s[i] == '"') {
      item.quoted = true;
      ++i;
      std::size_t start = i;
      while (i < n && s[i] != '"' && !isEnd(s[i])) ++i;
      item.text.assign(s.substr(start, i - start));
      if (i < n && s[i] == '"') ++i;
      // Skip anything up to the separator.
      while (i < n && s[i] != ',' && !isEnd(s[i])) ++i;
    } else {
      std::size_t start = i;
      while (i < n && s[i] != ',' && !isEnd(s[i])) ++i;
      std::size_t end = i;
      while (end > start && isBlank(s[end - 1])) --end;
      item.text.assign(s.substr(start, end - start));
    }
    if (i < n && s[i] == ',') {
      ++i;
      // A comma right before the end of a line leaves one empty item.
      std::size_t j = i;
      while (j < n && isBlank(s[j])) ++j;
      if (j >= n || isEnd(s[j])) {
        items_.push_back(std::move(item));
        items_.push_back(CsvItem{});
        i = j;
        continue;
      }
    }
    items_.push_back(std::move(item));
  }
}

std::string CsvItemReader::text() {
  if (pos_ >= items_.size()) return {};
  return items_[pos_++].text;
}

double LeadingNumber(std::string_view s) {
  std::size_t at = 0;
  auto digitsFrom = [&s](std::size_t from) {
    std::size_t end = from;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
    return end;
  };
  while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
  std::string number;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) number += s[at++];
  std::size_t end = digitsFrom(at);
  bool digits = end > at;
  number += s.substr(at, end - at);
  if (end < s.size() && s[end] == '.') {
    const std::size_t decimals = digitsFrom(end + 1);
    digits = digits || decimals > end + 1;
    number += s.substr(end, decimals - end);
    end = decimals;
  }
  // Only decimal digits make a number: "inf", "nan" and "0x10" are texts.
  if (!digits) return 0;
  if (end < s.size() && (s[end] == 'e' || s[end] == 'E' || s[end] == 'd' || s[end] == 'D')) {
    std::size_t exponent = end + 1;
    std::string sign;
    if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) sign = s[exponent++];
    const std::size_t last = digitsFrom(exponent);
    if (last > exponent) number += "e" + sign + std::string(s.substr(exponent, last - exponent));
  }
  const double v = std::strtod(number.c_str(), nullptr);
  // Beyond any number a file or a box holds: a text.
  return std::isfinite(v) ? v : 0;
}

long long TypedWholeNumber(std::string_view s) { return RoundHalfEven(LeadingNumber(s)); }

long long CsvItemReader::number() {
  const double v = real();
  // "nan", "inf" and numbers beyond any field read as 0.
  if (!(v >= -9.0e18 && v <= 9.0e18)) return 0;
  return static_cast<long long>(v);
}

double CsvItemReader::real() {
  if (pos_ >= items_.size()) return 0;
  return LeadingNumber(items_[pos_++].text);
}

}  // namespace tolvane

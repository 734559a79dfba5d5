#include "core/data/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tolvane {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

fs::path FindFile(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (SameNameIgnoringCase(candidate, name)) return it->path();
  }
  return exact;
}

std::size_t FileLength(const fs::path& path) {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  return ec ? 0 : static_cast<std::size_t>(n);
}

Bytes ReadWholeFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("Cannot read " + path.string());
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("Cannot read " + path.string());
  return data;
}

void WriteWholeFile(const fs::path& path, std::span<const Byte> bytes) {
  fs::path tmp = path;
  tmp += ".tmp~";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + path.string() + ": " + ErrnoText());
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = ErrnoText();
      ::close(fd);
      ::unlink(tmp.c_str());
      throw FileError("Cannot write " + path.string() + ": " + why);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::string why = ErrnoText();
    ::unlink(tmp.c_str());
    throw FileError("Cannot write " + path.string() + ": " + why);
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw FileError("Cannot replace " + path.string());
  }
}

void WriteWholeFile(const fs::path& path, std::string_view text) {
  WriteWholeFile(path, std::span<const Byte>(reinterpret_cast<const Byte*>(text.data()), text.size()));
}

void RemoveFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec && fs::exists(path)) throw FileError("Cannot delete " + path.string());
}

void DeleteTempFile(const fs::path& folder) { RemoveFile(FindFile(folder, "TEMPQVF")); }

// ---- RecordFile ------------------------------------------------------------------

RecordFile::RecordFile(fs::path path, std::size_t recordLength) : path_(std::move(path)), length_(recordLength) {}

Bytes RecordFile::readRaw(long record) const {
  Bytes out(length_, 0);
  if (record < 1) return out;
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return out;
    throw FileError("Cannot read " + path_.string() + ": " + ErrnoText());
  }
  const off_t start = static_cast<off_t>(record - 1) * static_cast<off_t>(length_);
  std::size_t done = 0;
  while (done < length_) {
    ssize_t n = ::pread(fd, out.data() + done, length_ - done, start + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = ErrnoText();
      ::close(fd);
      throw FileError("Cannot read " + path_.string() + ": " + why);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return out;
}

void RecordFile::writeRaw(long record, std::span<const Byte> bytes) {
  if (record < 1) throw FileError("Bad record number in " + path_.string());
  Bytes slot(length_, 0);
  std::memcpy(slot.data(), bytes.data(), std::min(bytes.size(), length_));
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
  std::string t(s);
  const char* p = t.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  char* end = nullptr;
  double v = std::strtod(p, &end);
  if (end == p) return 0;
  return v;
}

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

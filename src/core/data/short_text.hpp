#pragma once
// A short text put together in a buffer of its own. The play log's columns and the call
// lines of every play are a few characters each; building them here instead of from
// temporary strings keeps the allocator and the string copies out of every play. The
// play log's rows hold their columns in texts of this kind, each as wide as its column.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tolvane {

// Text past the capacity is dropped; the capacity is chosen above the widest column the
// text is stored in, which cuts it anyway.
template <std::size_t Capacity>
class ShortText {
 public:
  ShortText() = default;
  explicit ShortText(std::string_view text) { *this << text; }
  // The text replaced by `text`, cut to the capacity.
  ShortText& operator=(std::string_view text) {
    size_ = 0;
    return *this << text;
  }

  ShortText& operator<<(std::string_view text) {
    const std::size_t n = text.size() < Capacity - size_ ? text.size() : Capacity - size_;
    CopyCharacters(room_.data() + size_, text.data(), n);
    size_ += n;
    return *this;
  }
  ShortText& operator<<(const char* text) { return *this << std::string_view(text); }
  ShortText& operator<<(char c) {
    if (size_ < Capacity) room_[size_++] = c;
    return *this;
  }
  // A whole number in decimal, "-" before a negative one. The digits are counted first and
  // then written in their place, from the last one back; a number that does not fit is cut
  // after its leading digits, as any text is.
  ShortText& operator<<(long long value) {
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    if (value < 0) *this << '-';
    // Downs, yards and clock figures: nearly every number written is one or two digits.
    if (magnitude < 10) return *this << static_cast<char>('0' + magnitude);
    if (magnitude < 100) return *this << static_cast<char>('0' + magnitude / 10) << static_cast<char>('0' + magnitude % 10);
    std::size_t digits = 1;
    for (unsigned long long rest = magnitude / 10; rest != 0; rest /= 10) ++digits;
    const std::size_t kept = digits < Capacity - size_ ? digits : Capacity - size_;
    for (std::size_t cut = digits - kept; cut > 0; --cut) magnitude /= 10;
    for (std::size_t i = kept; i-- > 0; magnitude /= 10) room_[size_ + i] = static_cast<char>('0' + magnitude % 10);
    size_ += kept;
    return *this;
  }
  ShortText& operator<<(int value) { return *this << static_cast<long long>(value); }

  // `text` with its capitals A-Z as small letters.
  ShortText& AppendLower(std::string_view text) {
    for (const char c : text) *this << (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return *this;
  }
  // Trailing blanks removed (the file texts' trim).
  ShortText& TrimRight() {
    while (size_ > 0 && room_[size_ - 1] == ' ') --size_;
    return *this;
  }
  // Blanks put before the text until it is `width` characters long (right-aligned).
  ShortText& PadLeft(std::size_t width) {
    if (width > Capacity) width = Capacity;
    if (size_ >= width) return *this;
    const std::size_t blanks = width - size_;
    for (std::size_t i = size_; i-- > 0;) room_[i + blanks] = room_[i];
    for (std::size_t i = 0; i < blanks; ++i) room_[i] = ' ';
    size_ = width;
    return *this;
  }
  // At most the first `n` characters kept.
  ShortText& Cut(std::size_t n) {
    if (n < size_) size_ = n;
    return *this;
  }

  void clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {room_.data(), size_}; }
  std::string str() const { return std::string(view()); }
  // Read wherever a text is read: the trims, the comparisons, the writers of the files.
  operator std::string_view() const { return view(); }

  // Texts compare by their characters, not by what is left in the room past them.
  friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

 private:
  // n characters from `in` to `out`, in place of a call to copy, which costs more than the
  // few characters a column holds. From 4 to 32 characters they go as whole words: two to
  // four words from the text's two ends, which may overlap. Every word is read before any
  // is written, so a text taken from the room it is written to (a column set to a part of
  // itself) comes out as one copied character by character. Shorter texts go one character
  // at a time, through local pointers: a character written could be the size as far as
  // the compiler knows, which it would otherwise read again after every character.
  static void CopyCharacters(char* out, const char* in, std::size_t n) {
    // Each size is tried only in a room it fits in.
    if (Capacity >= 16 && n >= 16 && n <= 32) {
      std::uint64_t words[4];
      std::memcpy(&words[0], in, 8);
      std::memcpy(&words[1], in + 8, 8);
      std::memcpy(&words[2], in + n - 16, 8);
      std::memcpy(&words[3], in + n - 8, 8);
      std::memcpy(out, &words[0], 8);
      std::memcpy(out + 8, &words[1], 8);
      std::memcpy(out + n - 16, &words[2], 8);
      std::memcpy(out + n - 8, &words[3], 8);
    } else if (Capacity >= 8 && n >= 8 && n < 16) {
      std::uint64_t head, tail;
      std::memcpy(&head, in, 8);
      std::memcpy(&tail, in + n - 8, 8);
      std::memcpy(out, &head, 8);
      std::memcpy(out + n - 8, &tail, 8);
    } else if (Capacity >= 4 && n >= 4 && n < 8) {
      std::uint32_t head, tail;
      std::memcpy(&head, in, 4);
      std::memcpy(&tail, in + n - 4, 4);
      std::memcpy(out, &head, 4);
      std::memcpy(out + n - 4, &tail, 4);
    } else {
      for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
    }
  }

  std::array<char, Capacity> room_;
  std::size_t size_ = 0;
};

}  // namespace tolvane

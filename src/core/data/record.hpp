#pragma once
// Fixed-layout records. Each record type is described once by a table of fields
// (name, offset, width, member); one generic reader and one generic writer move the
// record between memory and its bytes. The table is checked at compile time: the fields
// must follow one another without gaps and end exactly at the record's size.
//
// Field kinds: Byte (unsigned 8 bit), Integer (signed 16 bit), Long (signed 32 bit),
// Double (IEEE 64 bit), all little-endian; texts of a fixed width, single-byte,
// padded with blanks (trailing blanks are trimmed on reading); arrays of those.

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/short_text.hpp"

namespace tolvane {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Bytes = std::vector<Byte>;

// A number kept in a record field of one byte or of two, held to the field's range.
constexpr Byte ClampedByte(long long v) { return static_cast<Byte>(v < 0 ? 0 : v > 255 ? 255 : v); }
constexpr Integer ClampedInteger(long long v) {
  return static_cast<Integer>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// ---- element codecs ---------------------------------------------------------------

template <class T>
struct Codec;

template <class T>
  requires std::is_arithmetic_v<T>
struct Codec<T> {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width == sizeof(T); }
  static void read(const Byte* p, std::size_t, T& out) { std::memcpy(&out, p, sizeof(T)); }
  static void write(Byte* p, std::size_t, const T& v) { std::memcpy(p, &v, sizeof(T)); }
};

// Texts: blank padded; reading trims trailing blanks and the zero bytes of a record
// that was never written.
template <>
struct Codec<std::string> {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width > 0; }
  static void read(const Byte* p, std::size_t width, std::string& out) {
    const std::size_t n = TextLength(p, width);
    // Many texts of a record are blank (spares, a position a player does not play): they
    // are emptied where they stand rather than through the string's general replace.
    out.clear();
    // Appended to the emptied text rather than assigned: a text read again in its place has
    // the room already, and an append does not guard against a source inside the text
    // itself, which a field of a record never is.
    if (n != 0) out.append(reinterpret_cast<const char*>(p), n);
  }
  // The length of a field's text without its padding. Most fields are mostly padding
  // (a roster entry holds 90 spare bytes), so whole words of it are passed over first: a
  // byte is a blank or a zero exactly when setting its blank bit (0x20) leaves a blank.
  // The word that holds the text's last character tells where it ends by itself: its
  // padding bytes are the high ones left zero once blanks and zeros are cleared.
  static std::size_t TextLength(const Byte* p, std::size_t n) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020;
    for (std::uint64_t word; n >= sizeof word; n -= sizeof word) {
      std::memcpy(&word, p + n - sizeof word, sizeof word);
      const std::uint64_t marks = (word | kBlanks) ^ kBlanks;
      if (marks != 0) return n - static_cast<std::size_t>(std::countl_zero(marks)) / 8;
    }
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == 0)) --n;
    return n;
  }
  static void write(Byte* p, std::size_t width, const std::string& v) {
    std::size_t n = v.size() < width ? v.size() : width;
    std::memcpy(p, v.data(), n);
    std::memset(p + n, ' ', width - n);
  }
};

// A text held in a room of its own, as wide as its field or wider: read and written as the
// texts above.
template <std::size_t Capacity>
struct Codec<ShortText<Capacity>> {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width > 0 && width <= Capacity; }
  static void read(const Byte* p, std::size_t width, ShortText<Capacity>& out) {
    out = std::string_view(reinterpret_cast<const char*>(p), Codec<std::string>::TextLength(p, width));
  }
  static void write(Byte* p, std::size_t width, const ShortText<Capacity>& v) {
    const std::size_t n = v.size() < width ? v.size() : width;
    std::memcpy(p, v.view().data(), n);
    std::memset(p + n, ' ', width - n);
  }
};

template <class A>
struct ArrayCodec {
  using Elem = std::remove_cvref_t<decltype(A{}.items[0])>;
  static constexpr std::size_t count = A::Count;
  static constexpr bool fits(std::size_t width) {
    return width % count == 0 && Codec<Elem>::fits(width / count);
  }
  static void read(const Byte* p, std::size_t width, A& out) {
    const std::size_t w = width / count;
    for (std::size_t i = 0; i < count; ++i) Codec<Elem>::read(p + i * w, w, out.items[i]);
  }
  static void write(Byte* p, std::size_t width, const A& v) {
    const std::size_t w = width / count;
    for (std::size_t i = 0; i < count; ++i) Codec<Elem>::write(p + i * w, w, v.items[i]);
  }
};

template <class T, int Lo, int Hi>
struct Codec<Arr<T, Lo, Hi>> : ArrayCodec<Arr<T, Lo, Hi>> {};
template <class T, int A, int B, int C, int D>
struct Codec<Arr2<T, A, B, C, D>> : ArrayCodec<Arr2<T, A, B, C, D>> {};
template <class T, int A, int B, int C, int D, int E, int F>
struct Codec<Arr3<T, A, B, C, D, E, F>> : ArrayCodec<Arr3<T, A, B, C, D, E, F>> {};

// ---- field tables -----------------------------------------------------------------

template <class R, class T>
struct Field {
  const char* name;
  std::size_t offset;
  std::size_t width;
  T R::*member;
};

template <class R, class T>
constexpr Field<R, T> field(const char* name, std::size_t offset, std::size_t width, T R::*member) {
  return Field<R, T>{name, offset, width, member};
}

// Specialise for every record: `static constexpr std::size_t size`, `static constexpr
// const char* name` and `static constexpr auto fields = std::make_tuple(field(...), ...)`.
// Write the specialisation as a constrained one,
//   template <class R>
//     requires std::same_as<R, SomeRecord>
//   struct RecordLayout<R> { ... &R::Member ... };
// so that the table, a tuple of a hundred types for the large records, is only built in the
// files that read or write that record; an explicit `template <>` would build every table
// in every file that includes the record.
template <class R>
struct RecordLayout;

template <class R>
consteval bool LayoutIsPacked() {
  bool ok = true;
  std::size_t next = 0;
  std::apply(
      [&](const auto&... f) {
        ((ok = ok && f.offset == next &&
               Codec<std::remove_cvref_t<decltype(std::declval<R>().*(f.member))>>::fits(f.width),
          next = f.offset + f.width),
         ...);
      },
      RecordLayout<R>::fields);
  return ok && next == RecordLayout<R>::size;
}

// Offset and width of a named field, for checks and tools; {size_t(-1), 0} when unknown.
template <class R>
constexpr std::pair<std::size_t, std::size_t> FieldPlace(std::string_view name) {
  std::pair<std::size_t, std::size_t> place{static_cast<std::size_t>(-1), 0};
  std::apply(
      [&](const auto&... f) {
        ((std::string_view(f.name) == name ? (place = {f.offset, f.width}, 0) : 0), ...);
      },
      RecordLayout<R>::fields);
  return place;
}

template <class R>
constexpr std::size_t RecordSize = RecordLayout<R>::size;

// Reads a record from `bytes`; missing bytes (a short buffer) read as zeros.
template <class R>
R DecodeRecord(std::span<const Byte> bytes) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  constexpr std::size_t size = RecordLayout<R>::size;
  Byte buf[size];
  const Byte* p = bytes.data();
  if (bytes.size() < size) {
    std::memset(buf, 0, size);
    if (!bytes.empty()) std::memcpy(buf, bytes.data(), bytes.size());
    p = buf;
  }
  R r{};
  std::apply(
      [&](const auto&... f) {
        (Codec<std::remove_cvref_t<decltype(r.*(f.member))>>::read(p + f.offset, f.width, r.*(f.member)),
         ...);
      },
      RecordLayout<R>::fields);
  return r;
}

// Writes a record into `out`, which must hold at least the record's size.
template <class R>
void EncodeRecord(const R& r, std::span<Byte> out) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  assert(out.size() >= RecordLayout<R>::size);
  std::apply(
      [&](const auto&... f) {
        (Codec<std::remove_cvref_t<decltype(r.*(f.member))>>::write(out.data() + f.offset, f.width,
                                                                    r.*(f.member)),
         ...);
      },
      RecordLayout<R>::fields);
}

// The record's bytes, padded with zeros to `slot` bytes (the record length of its file).
template <class R>
Bytes EncodeRecord(const R& r, std::size_t slot = RecordLayout<R>::size) {
  Bytes out(slot < RecordLayout<R>::size ? RecordLayout<R>::size : slot, 0);
  EncodeRecord(r, std::span<Byte>(out));
  return out;
}

}  // namespace tolvane

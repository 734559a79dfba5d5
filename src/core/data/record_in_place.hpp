#pragma once
// A record read into the place where it is kept. Every member of a record with a table is a
// field of that table, so nothing of what the place held before stays, and its texts keep
// their storage: a table read again and again (a roster at every load, the record book at
// every game) spares the allocator and the copies of a new record each time.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/data/record.hpp"

namespace tolvane {

namespace record_detail {

// An array of numbers: its elements lie next to one another in memory as they do in the
// field (every element as wide as its type, little-endian), so the whole field is one copy.
template <class T>
concept NumberArray = requires(T& a) {
  a.items.data();
  requires std::is_arithmetic_v<std::remove_cvref_t<decltype(a.items[0])>>;
};

template <class T>
inline void ReadField(const Byte* p, std::size_t width, T& out) {
  if constexpr (NumberArray<T>) {
    static_assert(sizeof(out.items) == sizeof(out.items[0]) * T::Count);
    assert(width == sizeof(out.items));
    std::memcpy(out.items.data(), p, sizeof(out.items));
  } else {
    Codec<T>::read(p, width, out);
  }
}

// The length of a text field's text without its padding, as Codec<std::string>::TextLength
// tells it, with the field's width known when compiling. Whole words from the end are
// passed over first; the bytes a field has beyond its whole words (the two of a
// ten-character text, a team's three letters) are read as one more word laid over the
// field's start, whose bytes shared with the words passed over are padding and mark
// nothing. A field narrower than a word is read the same way in the widest pieces it holds:
// no byte is looked at by itself, where a roster entry's dozen texts would otherwise take
// a step for each of their last bytes.
template <class Word, std::size_t Width>
inline std::size_t TextEndInWords(const Byte* p) {
  static_assert(Width >= sizeof(Word));
  constexpr Word kBlanks = static_cast<Word>(0x2020202020202020);
  std::size_t end = Width;
  for (; end >= sizeof(Word); end -= sizeof(Word)) {
    Word word;
    std::memcpy(&word, p + end - sizeof word, sizeof word);
    const Word marks = static_cast<Word>((word | kBlanks) ^ kBlanks);
    if (marks != 0) return end - static_cast<std::size_t>(std::countl_zero(marks)) / 8;
  }
  if constexpr (Width % sizeof(Word) != 0) {
    // The first `end` bytes are left: the word at the field's start holds them.
    Word word;
    std::memcpy(&word, p, sizeof word);
    const Word marks = static_cast<Word>((word | kBlanks) ^ kBlanks);
    if (marks != 0) return sizeof word - static_cast<std::size_t>(std::countl_zero(marks)) / 8;
  }
  return 0;
}

// Whether a field holds only blanks and zeros: its words or'ed together are a word of
// blanks and zeros themselves, as no other byte has a bit besides the blank's.
template <std::size_t Width>
inline bool OnlyPadding(const Byte* p) {
  static_assert(Width >= 8);
  std::uint64_t any = 0;
  for (std::size_t i = 0; i + 8 <= Width; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    any |= word;
  }
  if constexpr (Width % 8 != 0) {
    std::uint64_t word;
    std::memcpy(&word, p + Width - 8, sizeof word);
    any |= word;
  }
  return (any & ~std::uint64_t{0x2020202020202020}) == 0;
}

template <std::size_t Width>
inline std::size_t TextLength(const Byte* p) {
  // A wide field is a spare one (the ninety bytes after a player's depth ranks) and holds
  // nothing: that is told from all its words at once before they are looked at one by one.
  if constexpr (Width >= 64)
    if (OnlyPadding<Width>(p)) return 0;
  if constexpr (Width >= 8)
    return TextEndInWords<std::uint64_t, Width>(p);
  else if constexpr (Width >= 4)
    return TextEndInWords<std::uint32_t, Width>(p);
  else if constexpr (Width >= 2)
    return TextEndInWords<std::uint16_t, Width>(p);
  else
    return Width == 1 && p[0] != ' ' && p[0] != 0 ? 1 : 0;
}

// A text field read as Codec<std::string>::read reads it: emptied where it stands and the
// characters appended.
template <std::size_t Width>
inline void ReadText(const Byte* p, std::string& out) {
  const std::size_t n = TextLength<Width>(p);
  out.clear();
  if (n != 0) out.append(reinterpret_cast<const char*>(p), n);
}

template <class T>
inline void WriteField(Byte* p, std::size_t width, const T& v) {
  if constexpr (NumberArray<T>) {
    assert(width == sizeof(v.items));
    std::memcpy(p, v.items.data(), sizeof(v.items));
  } else {
    Codec<T>::write(p, width, v);
  }
}

// A text field written with its width known when compiling: the field is blanked whole and
// the text laid over it, as Codec<std::string>::write writes it. A name or a position is a
// few characters and a spare text none, so the blanks become a few stores of a fixed size
// and the characters go as at most two words from the text's two ends (which may overlap),
// in place of two calls of a general copy and fill for each of a roster entry's dozen texts.
template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view> && !NumberArray<T>;

template <std::size_t Width>
inline void WriteText(Byte* p, std::string_view v) {
  std::memset(p, ' ', Width);
  const std::size_t n = v.size() < Width ? v.size() : Width;
  // A spare text, a position a player does not play: nothing goes over the blanks.
  if (n == 0) return;
  const char* in = v.data();
  if (n >= 8 && n <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, in, 8);
    std::memcpy(&tail, in + n - 8, 8);
    std::memcpy(p, &head, 8);
    std::memcpy(p + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t head, tail;
    std::memcpy(&head, in, 4);
    std::memcpy(&tail, in + n - 4, 4);
    std::memcpy(p, &head, 4);
    std::memcpy(p + n - 4, &tail, 4);
  } else if (n >= 2 && n < 4) {
    std::uint16_t head, tail;
    std::memcpy(&head, in, 2);
    std::memcpy(&tail, in + n - 2, 2);
    std::memcpy(p, &head, 2);
    std::memcpy(p + n - 2, &tail, 2);
  } else if (n < 2) {
    if (n == 1) p[0] = static_cast<Byte>(in[0]);
  } else {
    std::memcpy(p, in, n);
  }
}

// One field moved with its place, width and member known when compiling: the offsets and
// widths become constants of the moves instead of figures loaded from the table for each
// field, which is most of the work for records of many small fields (a stat line has 74).
template <class R, std::size_t I>
inline void ReadFieldAt(const Byte* p, R& r) {
  constexpr auto f = std::get<I>(RecordLayout<R>::fields);
  using T = std::remove_cvref_t<decltype(r.*(f.member))>;
  if constexpr (std::is_same_v<T, std::string>)
    ReadText<f.width>(p + f.offset, r.*(f.member));
  else
    ReadField(p + f.offset, f.width, r.*(f.member));
}

template <class R, std::size_t I>
inline void WriteFieldAt(const R& r, Byte* p) {
  constexpr auto f = std::get<I>(RecordLayout<R>::fields);
  using T = std::remove_cvref_t<decltype(r.*(f.member))>;
  if constexpr (Text<T>)
    WriteText<f.width>(p + f.offset, r.*(f.member));
  else
    WriteField(p + f.offset, f.width, r.*(f.member));
}

template <class R, std::size_t... I>
inline void ReadFields(const Byte* p, R& r, std::index_sequence<I...>) {
  (ReadFieldAt<R, I>(p, r), ...);
}

template <class R, std::size_t... I>
inline void WriteFields(const R& r, Byte* p, std::index_sequence<I...>) {
  (WriteFieldAt<R, I>(r, p), ...);
}

// Whether field I of the record is a single number (a byte, a count, a rating) rather
// than a text or an array.
template <class R, std::size_t I>
inline constexpr bool kSingleNumberField = std::is_arithmetic_v<
    std::remove_cvref_t<decltype(std::declval<const R&>().*(std::get<I>(RecordLayout<R>::fields).member))>>;

// Whether some field of the record is a single number: records of arrays only move each
// array as one copy already.
template <class R, std::size_t... I>
consteval bool HasSingleNumbers(std::index_sequence<I...>) {
  return (kSingleNumberField<R, I> || ...);
}

// Whether every field of the record is a single number (a stat line, say).
template <class R, std::size_t... I>
consteval bool OnlySingleNumbers(std::index_sequence<I...>) {
  return (kSingleNumberField<R, I> && ...);
}

// Whether every field of the record is an array of numbers (a passer's splits, say).
template <class R, std::size_t... I>
consteval bool OnlyNumberArrays(std::index_sequence<I...>) {
  return (NumberArray<std::remove_cvref_t<decltype(std::declval<const R&>().*(std::get<I>(RecordLayout<R>::fields).member))>> &&
          ...);
}

// Whether the record of arrays lies in memory byte for byte as in its file: as large, and
// every member at its field's offset. Then its fields are one run of bytes in both places
// and the record moves as one copy instead of an array at a time. The places are taken from
// where the compiler put the members, a figure it knows when compiling, so a member declared
// out of the table's order only moves field by field as before.
template <class R, std::size_t... I>
inline bool LaidOutAsInFile(std::index_sequence<I...>) {
  if constexpr (sizeof(R) != RecordSize<R> || !std::is_trivially_copyable_v<R>) {
    return false;
  } else {
    const R r{};
    const auto* base = reinterpret_cast<const Byte*>(&r);
    return ((reinterpret_cast<const Byte*>(&(r.*(std::get<I>(RecordLayout<R>::fields).member))) - base ==
             static_cast<std::ptrdiff_t>(std::get<I>(RecordLayout<R>::fields).offset)) &&
            ...);
  }
}

template <class R>
using FieldIndexes = std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(RecordLayout<R>::fields)>>>;

}  // namespace record_detail

// `r` as DecodeRecord gives the record whose bytes are all at `p`.
template <class R>
void ReadWholeInPlace(const Byte* p, R& r) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  if constexpr (record_detail::OnlyNumberArrays<R>(record_detail::FieldIndexes<R>{})) {
    if (record_detail::LaidOutAsInFile<R>(record_detail::FieldIndexes<R>{})) {
      std::memcpy(static_cast<void*>(&r), p, RecordSize<R>);
      return;
    }
  }
  if constexpr (record_detail::HasSingleNumbers<R>(record_detail::FieldIndexes<R>{})) {
    // The fields are read from a copy of the record that nothing else can write: the
    // compiler then moves the numbers that lie side by side both in the record and in
    // memory (a stat line's opening counts, a player's ratings) as one, where each byte
    // written to the record could otherwise change the file's next one as far as it knows.
    Byte bytes[RecordSize<R>];
    std::memcpy(bytes, p, RecordSize<R>);
    record_detail::ReadFields(bytes, r, record_detail::FieldIndexes<R>{});
  } else {
    record_detail::ReadFields(p, r, record_detail::FieldIndexes<R>{});
  }
}

// `r` as DecodeRecord gives the record at `start` of `data`: bytes past the end of `data`
// read as zeros.
template <class R>
void ReadInPlace(std::span<const Byte> data, std::size_t start, R& r) {
  if (start >= data.size()) {
    r = DecodeRecord<R>({});
    return;
  }
  if (data.size() - start < RecordSize<R>) {
    r = DecodeRecord<R>(data.subspan(start));  // a short last record reads as zeros where it ends
    return;
  }
  ReadWholeInPlace(data.data() + start, r);
}

// The bytes EncodeRecord writes for `r`, written at `out`, which holds at least the
// record's size.
template <class R>
void WriteInPlace(const R& r, std::span<Byte> out) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  assert(out.size() >= RecordSize<R>);
  if constexpr (record_detail::OnlyNumberArrays<R>(record_detail::FieldIndexes<R>{})) {
    if (record_detail::LaidOutAsInFile<R>(record_detail::FieldIndexes<R>{})) {
      std::memcpy(out.data(), static_cast<const void*>(&r), RecordSize<R>);
      return;
    }
  }
  if constexpr (record_detail::OnlySingleNumbers<R>(record_detail::FieldIndexes<R>{})) {
    // A record of single numbers is laid out in a buffer of its own first: what is stored
    // there cannot change the record being read, so the compiler joins the moves of
    // neighbouring fields into wide ones (a stat line's 74 fields take some twenty).
    Byte bytes[RecordSize<R>];
    record_detail::WriteFields(r, bytes, record_detail::FieldIndexes<R>{});
    std::memcpy(out.data(), bytes, sizeof bytes);
  } else {
    record_detail::WriteFields(r, out.data(), record_detail::FieldIndexes<R>{});
  }
}

}  // namespace tolvane

#pragma once
// A record read into the place where it is kept. Every member of a record with a table is a
// field of that table, so nothing of what the place held before stays, and its texts keep
// their storage: a table read again and again (a roster at every load, the record book at
// every game) spares the allocator and the copies of a new record each time.

#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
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
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<Byte>(in[i]);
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

template <class R>
using FieldIndexes = std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(RecordLayout<R>::fields)>>>;

}  // namespace record_detail

// `r` as DecodeRecord gives the record at `start` of `data`: bytes past the end of `data`
// read as zeros.
template <class R>
void ReadInPlace(std::span<const Byte> data, std::size_t start, R& r) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  if (start >= data.size()) {
    r = DecodeRecord<R>({});
    return;
  }
  if (data.size() - start < RecordSize<R>) {
    r = DecodeRecord<R>(data.subspan(start));  // a short last record reads as zeros where it ends
    return;
  }
  if constexpr (record_detail::HasSingleNumbers<R>(record_detail::FieldIndexes<R>{})) {
    // The fields are read from a copy of the record that nothing else can write: the
    // compiler then moves the numbers that lie side by side both in the record and in
    // memory (a stat line's opening counts, a player's ratings) as one, where each byte
    // written to the record could otherwise change the file's next one as far as it knows.
    Byte bytes[RecordSize<R>];
    std::memcpy(bytes, data.data() + start, RecordSize<R>);
    record_detail::ReadFields(bytes, r, record_detail::FieldIndexes<R>{});
  } else {
    record_detail::ReadFields(data.data() + start, r, record_detail::FieldIndexes<R>{});
  }
}

// The bytes EncodeRecord writes for `r`, written at `out`, which holds at least the
// record's size.
template <class R>
void WriteInPlace(const R& r, std::span<Byte> out) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  assert(out.size() >= RecordSize<R>);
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

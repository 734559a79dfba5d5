#pragma once
// A record read into the place where it is kept. Every member of a record with a table is a
// field of that table, so nothing of what the place held before stays, and its texts keep
// their storage: a table read again and again (a roster at every load, the record book at
// every game) spares the allocator and the copies of a new record each time.

#include <cassert>
#include <span>
#include <tuple>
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
  record_detail::ReadFields(data.data() + start, r, record_detail::FieldIndexes<R>{});
}

// The bytes EncodeRecord writes for `r`, written at `out`, which holds at least the
// record's size.
template <class R>
void WriteInPlace(const R& r, std::span<Byte> out) {
  static_assert(LayoutIsPacked<R>(), "record layout has a gap, an overlap or a wrong size");
  assert(out.size() >= RecordSize<R>);
  record_detail::WriteFields(r, out.data(), record_detail::FieldIndexes<R>{});
}

}  // namespace tolvane

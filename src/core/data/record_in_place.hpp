#pragma once
// A record read into the place where it is kept. Every member of a record with a table is a
// field of that table, so nothing of what the place held before stays, and its texts keep
// their storage: a table read again and again (a roster at every load, the record book at
// every game) spares the allocator and the copies of a new record each time.

#include <span>

#include "core/data/record.hpp"

namespace tolvane {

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
  const Byte* p = data.data() + start;
  std::apply(
      [&](const auto&... f) {
        (Codec<std::remove_cvref_t<decltype(r.*(f.member))>>::read(p + f.offset, f.width, r.*(f.member)), ...);
      },
      RecordLayout<R>::fields);
}

}  // namespace tolvane

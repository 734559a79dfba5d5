#pragma once
// Which of a side's seven line-ups a change touched, so only those are rated again.

#include "core/data/slots.hpp"

namespace tolvane {

// A set of line-ups of one side, 1..kLineups.
class LineupSet {
 public:
  constexpr LineupSet() = default;
  static constexpr LineupSet All() { return LineupSet((1u << (kLineups + 1)) - 2); }
  constexpr void Add(int lineup) { bits_ |= 1u << lineup; }
  constexpr bool Has(int lineup) const { return (bits_ >> lineup & 1u) != 0; }
  constexpr LineupSet operator|(LineupSet other) const { return LineupSet(bits_ | other.bits_); }
  constexpr bool operator==(const LineupSet&) const = default;

 private:
  constexpr explicit LineupSet(unsigned bits) : bits_(bits) {}
  unsigned bits_ = 0;
};
inline constexpr LineupSet kAllLineups = LineupSet::All();

}  // namespace tolvane

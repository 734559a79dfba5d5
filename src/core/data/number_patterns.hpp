#pragma once
// Numbers written through a digit pattern such as "#0", "##0.0", "#.000", "#,###,##0",
// "###" or "##.#": a 0 is a digit always written, a # a digit written only when
// significant, a comma groups the whole part by thousands, the point is the decimal point.

#include <string>
#include <string_view>

namespace tolvane {

// `x` through `pattern`. The value is rounded to the pattern's decimals, halves away from
// zero; optional decimals (#) drop their trailing zeros but the point stays ("##.#" writes
// 21 as "21."); with no 0 before the point a zero whole part is left out ("#.0" writes 0.5
// as ".5", "#.000" writes 10/12 as ".833", and "###" writes 0 as nothing at all). A comma
// anywhere in the whole part groups its digits by thousands ("#,###,##0" writes 1234567 as
// "1,234,567"). A value that is not a number is written as 0 through the pattern.
std::string PatternText(double x, std::string_view pattern);

}  // namespace tolvane

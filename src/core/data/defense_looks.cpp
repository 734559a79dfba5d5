#include "core/data/defense_looks.hpp"

#include <array>
#include <cstddef>

namespace tolvane {

namespace {

// Each vocabulary's words in the order of its values.
constexpr std::array<std::string_view, 10> kDefensivePlayWords{
    "", "BASIC", "KEY", "DOUBLE", "RUN", "RUN-STUFF", "PASS", "PREVENT", "GOALLINE", "DELAY"};
constexpr std::array<std::string_view, 3> kAggressionWords{"NORMAL", "AGGRESSIVE", "CONSERVATIVE"};
constexpr std::array<std::string_view, 5> kShadeWords{"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
constexpr std::array<std::string_view, 3> kSpreadWords{"NORMAL", "OUT", "IN"};
constexpr std::array<std::string_view, 2> kCoverageWords{"ZONE", "MAN"};
constexpr std::array<std::string_view, 5> kCoverDepthWords{"NORMAL", "TIGHT", "SHORT", "DEEP", "VERYDEEP"};
constexpr std::array<std::string_view, 6> kReturnCallWords{"", "RETURN", "BLOCK", "LETROLL", "FAIRCATCH", "WATCHFAKES"};
constexpr std::array<std::string_view, 3> kFieldGoalDefenseWords{"", "BLOCK", "WATCHFAKES"};

template <class E, std::size_t N>
std::string_view WordOf(const std::array<std::string_view, N>& words, E value) {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? words[i] : std::string_view();
}

// The empty word of a None is not a word anyone writes: it parses to nothing.
template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::string_view, N>& words, std::string_view word) {
  if (word.empty()) return std::nullopt;
  for (std::size_t i = 0; i < N; ++i)
    if (words[i] == word) return static_cast<E>(i);
  return std::nullopt;
}

// A halted game's header keeps 8 characters of the defence's call.
constexpr std::size_t kHeaderCallLength = 8;

}  // namespace

std::string_view DefensivePlayWord(DefensivePlay call) { return WordOf(kDefensivePlayWords, call); }
std::string_view AggressionWord(Aggression style) { return WordOf(kAggressionWords, style); }
std::string_view ShadeWord(Shade shade) { return WordOf(kShadeWords, shade); }
std::string_view SpreadWord(Spread spread) { return WordOf(kSpreadWords, spread); }
std::string_view CoverageWord(Coverage coverage) { return WordOf(kCoverageWords, coverage); }
std::string_view CoverDepthWord(CoverDepth depth) { return WordOf(kCoverDepthWords, depth); }
std::string_view ReturnCallWord(ReturnCall call) { return WordOf(kReturnCallWords, call); }
std::string_view FieldGoalDefenseWord(FieldGoalDefense call) { return WordOf(kFieldGoalDefenseWords, call); }

std::optional<DefensivePlay> ParseDefensivePlay(std::string_view word) {
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  if (const auto call = ValueOf<DefensivePlay>(kDefensivePlayWords, word)) return call;
  if (word.size() != kHeaderCallLength) return std::nullopt;
  for (std::size_t i = 1; i < kDefensivePlayWords.size(); ++i)
    if (kDefensivePlayWords[i].substr(0, kHeaderCallLength) == word) return static_cast<DefensivePlay>(i);
  return std::nullopt;
}
std::optional<Aggression> ParseAggression(std::string_view word) { return ValueOf<Aggression>(kAggressionWords, word); }
std::optional<Shade> ParseShade(std::string_view word) { return ValueOf<Shade>(kShadeWords, word); }
std::optional<Spread> ParseSpread(std::string_view word) { return ValueOf<Spread>(kSpreadWords, word); }
std::optional<Coverage> ParseCoverage(std::string_view word) { return ValueOf<Coverage>(kCoverageWords, word); }
std::optional<CoverDepth> ParseCoverDepth(std::string_view word) { return ValueOf<CoverDepth>(kCoverDepthWords, word); }
std::optional<ReturnCall> ParseReturnCall(std::string_view word) { return ValueOf<ReturnCall>(kReturnCallWords, word); }
std::optional<FieldGoalDefense> ParseFieldGoalDefense(std::string_view word) {
  return ValueOf<FieldGoalDefense>(kFieldGoalDefenseWords, word);
}

}  // namespace tolvane

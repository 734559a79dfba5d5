/*
 * Turns the values of the defence's choices into the words shown to the user and back again, with
 * one constant table per vocabulary. Each table serves both directions: the Word function looks up
 * a value's row, the Parse function looks up a word's row, so a spelling changed in the table
 * changes in both at once. Nothing here keeps state, and a parser that finds no row answers with
 * an empty optional.
 */
#include "core/data/defense_looks.hpp"

#include <cstddef>

#include "core/data/word_table.hpp"

namespace tolvane {

namespace {

// The None of a vocabulary has no word anyone writes: it is left out, so it is written as ""
// and no word parses to it.
constexpr WordTable<DefensivePlay, 9> kDefensivePlayWords{{
    {DefensivePlay::Basic, "BASIC"},
    {DefensivePlay::Key, "KEY"},
    {DefensivePlay::Double, "DOUBLE"},
    {DefensivePlay::Run, "RUN"},
    {DefensivePlay::RunStuff, "RUN-STUFF"},
    {DefensivePlay::Pass, "PASS"},
    {DefensivePlay::Prevent, "PREVENT"},
    {DefensivePlay::GoalLine, "GOALLINE"},
    {DefensivePlay::Delay, "DELAY"},
}};
// The number in the type is the count of rows. A new value of the enum needs a row here and a
// higher count, or it has no word to be written or read by.
constexpr WordTable<Aggression, 3> kAggressionWords{{
    {Aggression::Normal, "NORMAL"}, {Aggression::Aggressive, "AGGRESSIVE"}, {Aggression::Conservative, "CONSERVATIVE"}}};
constexpr WordTable<Shade, 5> kShadeWords{{{Shade::Normal, "NORMAL"},
                                           {Shade::Inside, "INSIDE"},
                                           {Shade::Outside, "OUTSIDE"},
                                           {Shade::Left, "LEFT"},
                                           {Shade::Right, "RIGHT"}}};
constexpr WordTable<Spread, 3> kSpreadWords{{{Spread::Normal, "NORMAL"}, {Spread::Out, "OUT"}, {Spread::In, "IN"}}};
constexpr WordTable<Coverage, 2> kCoverageWords{{{Coverage::Zone, "ZONE"}, {Coverage::Man, "MAN"}}};
constexpr WordTable<CoverDepth, 5> kCoverDepthWords{{{CoverDepth::Normal, "NORMAL"},
                                                     {CoverDepth::Tight, "TIGHT"},
                                                     {CoverDepth::Short, "SHORT"},
                                                     {CoverDepth::Deep, "DEEP"},
                                                     {CoverDepth::VeryDeep, "VERYDEEP"}}};
// Five rows for six values, because None is left out. "BLOCK" and "WATCHFAKES" also stand in the
// field goal table, so a word means something only together with the question it answers.
constexpr WordTable<ReturnCall, 5> kReturnCallWords{{{ReturnCall::Return, "RETURN"},
                                                     {ReturnCall::Block, "BLOCK"},
                                                     {ReturnCall::LetRoll, "LETROLL"},
                                                     {ReturnCall::FairCatch, "FAIRCATCH"},
                                                     {ReturnCall::WatchFakes, "WATCHFAKES"}}};
constexpr WordTable<FieldGoalDefense, 2> kFieldGoalDefenseWords{
    {{FieldGoalDefense::Block, "BLOCK"}, {FieldGoalDefense::WatchFakes, "WATCHFAKES"}}};

// A halted game's header keeps 8 characters of the defence's call.
constexpr std::size_t kHeaderCallLength = 8;

}  // namespace

// The words stand in constant tables that last as long as the program, so a caller may keep the
// view without copying it.
std::string_view DefensivePlayWord(DefensivePlay call) { return WordOf(kDefensivePlayWords, call); }
std::string_view AggressionWord(Aggression style) { return WordOf(kAggressionWords, style); }
std::string_view ShadeWord(Shade shade) { return WordOf(kShadeWords, shade); }
std::string_view SpreadWord(Spread spread) { return WordOf(kSpreadWords, spread); }
std::string_view CoverageWord(Coverage coverage) { return WordOf(kCoverageWords, coverage); }
std::string_view CoverDepthWord(CoverDepth depth) { return WordOf(kCoverDepthWords, depth); }
std::string_view ReturnCallWord(ReturnCall call) { return WordOf(kReturnCallWords, call); }
std::string_view FieldGoalDefenseWord(FieldGoalDefense call) { return WordOf(kFieldGoalDefenseWords, call); }

// RUN-STUFF, with nine letters, is the only call longer than the header's eight; GOALLINE just
// fits. No two calls share their first eight characters, so a cut word still names one call. A
// longer call added to the table must keep that true.
std::optional<DefensivePlay> ParseDefensivePlay(std::string_view word) {
  return ValueOfField(kDefensivePlayWords, word, kHeaderCallLength);
}
// This parser and those below look the word up without a header length, since only the defensive
// call is read back from a field of fixed width.
std::optional<Aggression> ParseAggression(std::string_view word) { return ValueOf(kAggressionWords, word); }
std::optional<Shade> ParseShade(std::string_view word) { return ValueOf(kShadeWords, word); }
std::optional<Spread> ParseSpread(std::string_view word) { return ValueOf(kSpreadWords, word); }
std::optional<Coverage> ParseCoverage(std::string_view word) { return ValueOf(kCoverageWords, word); }
std::optional<CoverDepth> ParseCoverDepth(std::string_view word) { return ValueOf(kCoverDepthWords, word); }
std::optional<ReturnCall> ParseReturnCall(std::string_view word) { return ValueOf(kReturnCallWords, word); }
std::optional<FieldGoalDefense> ParseFieldGoalDefense(std::string_view word) {
  return ValueOf(kFieldGoalDefenseWords, word);
}

}  // namespace tolvane

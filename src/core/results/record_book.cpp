#include "core/results/record_book.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/data/numbers.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/box_score_text.hpp"

namespace tolvane {

namespace {

using L = const StatLineRecord&;

struct Category {
  long long (*figure)(L);
  bool equalReplaces;
};

// The categories in the order the record book lists them (entry n, season entry 100 + n).
// Returns and kicks keep a record against an equal figure; everything else yields it.
constexpr Category kCategories[kRecordCategories] = {
    {[](L l) -> long long { return l.RushAttempts; }, true},             // 1 Rushing Att
    {[](L l) -> long long { return l.RushYards; }, true},                // 2 Rushing Yards
    {[](L l) -> long long { return l.RushTouchdowns; }, true},           // 3 Rushing TDs
    {[](L l) -> long long { return l.RushLong; }, true},                 // 4 Rushing Long
    {[](L l) -> long long { return l.Rushes10Plus; }, true},             // 5 Rushing 10+
    {[](L l) -> long long { return l.RushFirstDowns; }, true},           // 6 Rushing FDs
    {[](L l) -> long long { return l.Fumbles; }, true},                  // 7 Fumbles
    {[](L l) -> long long { return l.FumblesRecovered; }, true},         // 8 Fumble Rec
    {[](L l) -> long long { return l.FumbleTouchdowns; }, true},         // 9 Fumble TD
    {[](L l) -> long long { return l.RushYards + l.ReceivingYards; }, true},  // 10 Total Off
    {[](L l) -> long long { return l.KickReturnYards + l.PuntReturnYards; }, true},  // 11 Total Ret
    {[](L l) -> long long {  // 12 Touchdowns
       return l.RushTouchdowns + l.ReceivingTouchdowns + l.FumbleTouchdowns + l.KickReturnTouchdowns +
              l.InterceptionTouchdowns + l.PuntReturnTouchdowns;
     },
     true},
    {[](L l) -> long long { return l.ExtraPointsMade + 3LL * l.FieldGoalsMade; }, true},  // 13 Kicker Pts
    {[](L l) -> long long { return l.Receptions; }, true},               // 14 Receptions
    {[](L l) -> long long { return l.ReceivingYards; }, true},           // 15 Rec Yards
    {[](L l) -> long long { return l.ReceivingLong; }, true},            // 16 Rec Long
    {[](L l) -> long long { return l.ReceivingTouchdowns; }, true},      // 17 Rec TDs
    {[](L l) -> long long { return l.Receptions25Plus; }, true},         // 18 Rec 25+
    {[](L l) -> long long { return l.ReceivingFirstDowns; }, true},      // 19 Rec FDs
    {[](L l) -> long long { return l.Drops; }, true},                    // 20 Drops
    {[](L l) -> long long { return l.Targets; }, true},                  // 21 Catch Att
    {[](L l) -> long long { return l.RunAfterCatchYards; }, true},       // 22 Receiving RAC
    {[](L l) -> long long { return l.Fumbles + l.InterceptionsThrown; }, true},  // 23 Off Mistakes
    {[](L l) -> long long { return l.PassAttempts; }, true},             // 24 Passing Att
    {[](L l) -> long long { return l.PassCompletions; }, true},          // 25 Passing Comp
    {[](L l) -> long long { return l.PassYards; }, true},                // 26 Passing Yds
    {[](L l) -> long long { return l.InterceptionsThrown; }, true},      // 27 Passing Int
    {[](L l) -> long long { return l.PassLong; }, true},                 // 28 Passing Long
    {[](L l) -> long long { return l.PassTouchdowns; }, true},           // 29 Passing TD
    {[](L l) -> long long { return l.TimesSacked; }, true},              // 30 Passing Sacks
    {[](L l) -> long long { return l.BadPasses; }, true},                // 31 Bad Throws
    {[](L l) -> long long { return l.PuntReturns; }, false},             // 32 Punt Returns
    {[](L l) -> long long { return l.PuntReturnYards; }, false},         // 33 Punt Ret Yards
    {[](L l) -> long long { return l.FairCatches; }, false},             // 34 Fair Catches
    {[](L l) -> long long { return l.PuntReturnLong; }, false},          // 35 Punt Ret Long
    {[](L l) -> long long { return l.PuntReturnTouchdowns; }, false},    // 36 Punt Ret TD
    {[](L l) -> long long { return l.KickReturns; }, false},             // 37 Kick Returns
    {[](L l) -> long long { return l.KickReturnYards; }, false},         // 38 Kick Ret Yards
    {[](L l) -> long long { return l.KickReturnLong; }, false},          // 39 Kick Ret Long
    {[](L l) -> long long { return l.KickReturnTouchdowns; }, false},    // 40 Kick Ret TD
    {[](L l) -> long long { return l.ExtraPointAttempts; }, false},      // 41 Extra Pt Att
    {[](L l) -> long long { return l.ExtraPointsMade; }, false},         // 42 Extra Pt Made
    {[](L l) -> long long { return l.FieldGoalAttempts; }, false},       // 43 Field Goal Att
    {[](L l) -> long long { return l.FieldGoalsMade; }, false},          // 44 Field Goal Made
    {[](L l) -> long long { return l.FieldGoalLong; }, false},           // 45 Field Goal Long
    {[](L l) -> long long { return l.FieldGoalsMade40Plus; }, false},    // 46 Field Goal 40+
    {[](L l) -> long long { return l.FieldGoalsMade50Plus; }, false},    // 47 Field Goal 50+
    {[](L l) -> long long { return l.Interceptions; }, true},            // 48 Interceptions
    {[](L l) -> long long { return l.InterceptionYards; }, true},        // 49 Int Ret Yards
    {[](L l) -> long long { return l.InterceptionLong; }, true},         // 50 Int Long
    {[](L l) -> long long { return l.InterceptionTouchdowns; }, true},   // 51 Int TDs
    {[](L l) -> long long { return l.Tackles; }, true},                  // 52 Tackles
    {[](L l) -> long long { return l.Sacks; }, true},                    // 53 Sacks
    {[](L l) -> long long { return l.SackYards; }, true},                // 54 Sack Yards
    {[](L l) -> long long { return l.Stuffs; }, true},                   // 55 Stuffs
    {[](L l) -> long long { return l.StuffYards; }, true},               // 56 Stuff Yards
    {[](L l) -> long long { return l.Deflections; }, true},              // 57 Deflections
    {[](L l) -> long long { return l.Hurries; }, true},                  // 58 Hurries
    {[](L l) -> long long { return l.Safeties; }, true},                 // 59 Safeties
    {[](L l) -> long long { return l.Punts; }, false},                   // 60 Punts
    {[](L l) -> long long { return l.PuntYards; }, false},               // 61 Punt Yards
    {[](L l) -> long long { return l.PuntsBlocked; }, false},            // 62 Punts Blocked
    {[](L l) -> long long { return l.PuntLong; }, false},                // 63 Punt Long
};

// The book keeps 16-bit figures; a larger sum is kept at the largest it can hold.
Integer BookValue(long long figure) { return static_cast<Integer>(std::clamp<long long>(figure, -32768, 32767)); }

bool OnSlotTeam(const SlotState& t, int slot, int p) {
  return t.Players(slot, p).TeamNumber == t.SlotTeamNumbers[slot];
}

// A game line worth comparing: no run, catch or completion of 100 yards or more, fewer
// than 100 carries, catches or passes, fewer than 20 returns or kick attempts. Anything
// else is a damaged line that must not reach the book.
bool PlausibleGameLine(const StatLineRecord& l) {
  return l.RushLong < 100 && l.ReceivingLong < 100 && l.PassLong < 100 && l.RushAttempts < 100 &&
         l.Receptions < 100 && l.PassAttempts < 100 && l.ExtraPointAttempts < 20 && l.FieldGoalAttempts < 20 &&
         l.KickReturns < 20;
}

// The figures of every category of one line, category n at [n]. The categories are read
// by constant index, so each figure is computed inline rather than through its pointer;
// no figure (a sum of at most six 16-bit counts) needs more than an int.
using Figures = std::array<int, kRecordCategories + 1>;

template <std::size_t... I>
void FillFigures(const StatLineRecord& line, Figures& figures, std::index_sequence<I...>) {
  ((figures[I + 1] = static_cast<int>(kCategories[I].figure(line))), ...);
}

// Whether any place's figure reaches the least that takes it: one sweep over all 64
// places, a whole number of vector registers. On x86-64 an AVX2 copy compares eight places
// a step where the processor has AVX2; any other processor runs the baseline copy.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
bool TakesAny(const Figures& figures, const Figures& least) {
  int takesAny = 0;
  for (std::size_t n = 0; n < figures.size(); ++n) takesAny |= figures[n] >= least[n] ? 1 : 0;
  return takesAny != 0;
}

// Every place whose figure reaches the least that takes it is taken by the line: its least
// becomes what the line's figure, kept in the book's 16 bits, leaves to take it, and the line
// becomes its holder. No place depends on another, so all 64 are worked at once without a
// branch: a book with many entries still at nothing (a new league's) has most places of
// every line taking. Place 0 never reaches its least.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void TakeEntries(const int* __restrict figures, const int* __restrict bump, int who, int* __restrict least,
                int* __restrict holder, int* __restrict held) {
  // Five arrays that do not overlap (said so above): the compiler works them eight places a step.
  for (std::size_t n = 0; n < std::tuple_size_v<Figures>; ++n) {
    const int takes = figures[n] >= least[n] ? -1 : 0;  // every bit set where the place is taken
    const int kept = std::clamp(figures[n], -32768, 32767);
    least[n] = ((kept + bump[n]) & takes) | (least[n] & ~takes);
    holder[n] = (who & takes) | (holder[n] & ~takes);
    held[n] = (figures[n] & takes) | (held[n] & ~takes);
  }
}

// One pass of the players' lines over the entries of one kind (game or season records).
// It keeps the least figure that takes each entry, in step with the book: most lines take
// nothing and are passed over after one sweep of comparisons. Who took an entry last is
// remembered, and the entry (its figure and its texts) is written once for him when the pass
// ends; until then only the least figures are read by the comparisons that follow.
class BookPass {
 public:
  BookPass(LeagueTables& tables, int offset) : tables_(tables), offset_(offset) {
    for (int n = 1; n <= kRecordCategories; ++n) {
      // An equal figure takes the entry where the category says so, otherwise only a greater one.
      bump_[n] = kCategories[n - 1].equalReplaces ? 0 : 1;
      least_[n] = tables_.LeagueRecords[offset_ + n].Value + bump_[n];
    }
  }

  void Compare(int slot, int p, const StatLineRecord& line) {
    Figures figures;
    figures[0] = std::numeric_limits<int>::min();  // no category 0: it never takes anything
    FillFigures(line, figures, std::make_index_sequence<kRecordCategories>{});
    if (!TakesAny(figures, least_)) return;
    TakeEntries(figures.data(), bump_.data(), slot << 8 | p, least_.data(), holder_.data(), held_.data());
  }

  void WriteNewHolders(Game& state, std::string_view dateText, ReplacedRecordEntries* replaced) const {
    for (int n = 1; n <= kRecordCategories; ++n) {
      if (holder_[n] == 0) continue;
      if (replaced) replaced->emplace_back(offset_ + n, tables_.LeagueRecords[offset_ + n]);
      SetRecordEntry(state, tables_, holder_[n] >> 8, holder_[n] & 0xff, offset_ + n, held_[n], dateText);
    }
  }

 private:
  LeagueTables& tables_;
  int offset_;
  Figures bump_{};
  Figures least_{};
  Figures holder_{};  // slot << 8 | player of the line that took the entry last, 0 for none
  Figures held_{};    // his figure
};

}  // namespace

long long RecordFigure(int category, const StatLineRecord& line) {
  if (category < 1 || category > kRecordCategories) return 0;
  return kCategories[category - 1].figure(line);
}

bool EqualFigureReplaces(int category) {
  return category >= 1 && category <= kRecordCategories && kCategories[category - 1].equalReplaces;
}

void SetRecordEntry(Game& state, LeagueTables& tables, int slot, int player, int entry, long long figure,
                    std::string_view dateText) {
  SlotState& t = state.teamSlots;
  LeagueRecordEntry& e = tables.LeagueRecords[entry];
  e.Value = BookValue(figure);
  e.Holder = t.Players(slot, player).ShortName.substr(0, 10);
  e.TeamCode = TrimRight(t.SlotTeams[slot].Abbreviation);
  e.When = std::string(dateText.substr(0, 10));
  if (t.ReportStatKind == StatKind::Season) e.When = NumberText(t.SlotTeams[slot].BaseYear);
}

void UpdateRecordBook(Game& state, LeagueTables& tables, std::string_view dateText, ReplacedRecordEntries* replaced) {
  SlotState& t = state.teamSlots;
  const std::string today = dateText.empty() ? TodayText() : std::string(dateText);

  // 1. Game records.
  t.ReportStatKind = StatKind::Game;
  BookPass games(tables, 0);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      if (!OnSlotTeam(t, slot, p)) continue;
      StatLineRecord& game = t.PlayerStats(StatKind::Game, slot, p);
      if (!PlausibleGameLine(game)) continue;
      StatLineRecord& season = t.PlayerStats(StatKind::Season, slot, p);
      if (game.KickReturnYards > 500) game.KickReturnYards = 500;
      if (season.KickReturnYards > 2500) season.KickReturnYards = 2500;
      games.Compare(slot, p, game);
    }
  }
  games.WriteNewHolders(state, today, replaced);

  // 2. Season records.
  t.ReportStatKind = StatKind::Season;
  BookPass seasons(tables, kSeasonRecordOffset);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      if (!OnSlotTeam(t, slot, p)) continue;
      seasons.Compare(slot, p, t.PlayerStats(StatKind::Season, slot, p));
    }
  }
  seasons.WriteNewHolders(state, today, replaced);
}

}  // namespace tolvane

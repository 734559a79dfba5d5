/*
 * Prints players' figures as plain text in two forms: a compact box score covering both sides, and
 * a wide sheet for one team. Either form first has BuildTeamStatLists fill the lists of player
 * numbers and the side's totals, then follows each list to the player's stat line and writes name
 * and figures into the PrintedText it was given. Lists count from 1, and an entry is a player's
 * index in his slot's roster. The compact form gathers an entry's figures in a small buffer; the
 * wide form places fixed-width fields at tab columns. The two share ReportStatKind in the slot
 * state: the compact form sets it, the wide form obeys it.
 */
#include "core/results/player_stats_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/team_stat_lists.hpp"

namespace tolvane {

namespace {

// The short name blank-filled and cut to `width`.
std::string NameCut(const PlayerRecord& player, std::size_t width) {
  std::string name = player.ShortName.substr(0, width);
  name.resize(width, ' ');
  return name;
}

// ---- compact form -------------------------------------------------------------------

// An entry's figures gathered in place and handed to the line in one piece, rather than
// each number and dash written into the line on its own. The longest, a passer's three
// counts with interceptions and touchdowns, takes some 40 characters of the room.
class EntryFigures {
 public:
  // The texts are a few characters each, well within the room; one that were not would
  // be cut at its end rather than written past it.
  EntryFigures& Text(std::string_view s) {
    // The room left shrinks as end_ moves, so a full buffer gives n = 0 and the call adds nothing.
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(room_.data() + room_.size() - end_));
    std::memcpy(end_, s.data(), n);
    end_ += n;
    return *this;
  }
  // The number as PrintedText::Number writes it.
  EntryFigures& Number(long long n) {
    // On success to_chars returns the position after the last digit. If the digits do not fit it
    // returns the end of the room, so end_ still cannot pass it.
    end_ = std::to_chars(end_, room_.data() + room_.size(), n).ptr;
    return *this;
  }
  // The view points into this object's own buffer: it must be used while the object lives, and
  // text added later is not part of a view taken earlier.
  std::string_view View() const { return {room_.data(), static_cast<std::size_t>(end_ - room_.data())}; }

 private:
  // Left uninitialised on purpose of speed or not, the bytes from end_ onward hold nothing
  // meaningful; View stops at end_ and so never shows them.
  std::array<char, 80> room_;
  // Points into this same object, so a copy would go on writing into the source's buffer. Pass the
  // object by reference, as the figure callbacks do.
  char* end_ = room_.data();
};

// A side's paragraph of one category: the team's abbreviation, then each entry followed by
// two blanks; entry k (from 1) starts a continuation line when it is in `breaks`. An entry
// is the player's short name and his figures.
class CompactParagraph {
 public:
  // Writes the abbreviation at once, so creating the object already starts the line, and End must
  // follow even when there are no entries. The breaks are not copied: an initializer_list refers
  // to an array owned by the caller's braces, which has to outlive the paragraph.
  CompactParagraph(const Game& state, PrintedText& out, int slot, std::initializer_list<int> breaks)
      : out_(out), breaks_(breaks) {
    // The cut to three keeps the copy below within the four characters of `lead` and leaves the
    // last one blank. A two-letter abbreviation is followed by two blanks.
    const std::string_view abbreviation = std::string_view(state.teamSlots.SlotTeams[slot].Abbreviation).substr(0, 3);
    char lead[4] = {' ', ' ', ' ', ' '};  // the abbreviation blank-filled to three, a blank after it
    std::memcpy(lead, abbreviation.data(), abbreviation.size());
    out_.Text(std::string_view(lead, sizeof lead));
  }
  template <class Figures>
  void Entry(const PlayerRecord& player, const Figures& figures) {
    // Counted before the test, so the first entry is number 1. With breaks 6, 12 and 17 the first
    // line takes entries 1 to 5, the next 6 to 11, then 12 to 16, and the last line takes the
    // rest. The four blanks of a continuation line match the width of the abbreviation and its
    // blank.
    ++entries_;
    if (std::find(breaks_.begin(), breaks_.end(), entries_) != breaks_.end()) out_.EndLine().Text("    ");
    // The name goes straight to the line, trimmed, and the figures follow through the buffer: 12
    // attempts for 48 yards come out as the name, a blank, "12-48" and two blanks.
    out_.Text(TrimmedRight(player.ShortName));
    EntryFigures text;
    text.Text(" ");
    figures(text);
    out_.Text(text.Text("  ").View());
  }
  void End() { out_.EndLine(); }

 private:
  PrintedText& out_;
  std::initializer_list<int> breaks_;
  int entries_ = 0;
};

// The players of a list in its order, each with his figures.
template <class Figures>
void ListEntries(CompactParagraph& paragraph, const Game& state, int slot, const PlayerList& list, int count,
                 const Figures& figures) {
  // `figures` sees just the stat line; the inner lambda binds that line for Entry, which calls it
  // before returning, so capturing by reference is enough.
  for (int k = 1; k <= count; ++k) {
    const int p = list[k];
    const StatLineRecord& line = state.teamSlots.PlayerStats(StatKind::Game, slot, p);
    paragraph.Entry(state.teamSlots.Players(slot, p), [&](EntryFigures& out) { figures(out, line); });
  }
}

// The players of the slot's team with fumbles, with recoveries and with sacks, each list in
// roster order: the three roster paragraphs, found in one walk of the roster.
struct RosterFigures {
  // Entries 1 to the matching count are filled; whatever lies beyond them must not be read.
  PlayerList fumblers, recoverers, sackers;
  int fumblersCount = 0, recoverersCount = 0, sackersCount = 0;
};

RosterFigures FindRosterFigures(const Game& state, int slot, int team) {
  const SlotState& t = state.teamSlots;
  RosterFigures r;
  // The stored player count is capped at kMaxPlayers, so the walk stays within the roster's limit
  // even if the count is larger.
  const int players = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= players; ++p) {
    // A slot's roster can hold players with another team number; they are left out of the lists.
    if (t.Players(slot, p).TeamNumber != team) continue;
    const StatLineRecord& s = t.PlayerStats(StatKind::Game, slot, p);
    // The count is raised before it is used as the index, which keeps the list starting at 1. The
    // three tests are independent, so one player may enter several lists.
    if (s.Fumbles > 0) r.fumblers[++r.fumblersCount] = static_cast<Byte>(p);
    if (s.FumblesRecovered > 0) r.recoverers[++r.recoverersCount] = static_cast<Byte>(p);
    if (s.Sacks > 0) r.sackers[++r.sackersCount] = static_cast<Byte>(p);
  }
  return r;
}

// The dash is a separator and a negative second figure brings its own sign: 3 attempts for -4
// yards print as "3--4".
void Pair(EntryFigures& out, long long a, long long b) { out.Number(a).Text("-").Number(b); }

// ---- expanded form ------------------------------------------------------------------

// A number in the "##0" / "#0" / "0" formats, right-aligned in `width`.
void Whole(PrintedText& out, long long n, int width) { out.Field(WholeText(n), width); }
// "###": blank for zero.
void WholeBlankZero(PrintedText& out, long long n, int width) { out.Field(WholeOrBlank(n), width); }
// "#0.0" / "##0.0".
void Tenths(PrintedText& out, double x, int width) { out.Field(TenthsText(x), width); }

// A six-column grid that runs down the first column, then the second, ...: cell (r, c)
// holds entry r + rows x (c - 1). A cell starts at column 1, 15, 30, 45, 60, 75.
void SixColumnGrid(PrintedText& out, int n, const std::function<void(int entry, int column)>& cell) {
  // Rounds up to whole rows. With n = 7 there are (7 + 5) / 6 = 2 rows: the first holds entries 1,
  // 3, 5 and 7, the second 2, 4 and 6. With n = 0 there are no rows and nothing is written.
  const int rows = (n + 5) / 6;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 6; ++c) {
      const int entry = r + rows * (c - 1);
      // The right-hand columns may run short or stay empty, so positions past the last entry are
      // skipped.
      if (entry <= n) cell(entry, c);
    }
    out.EndLine();
  }
}

// Columns count from 1, so the first cannot use the formula, which would give 0. Column 2 starts
// at 15 and column 6 at 75.
int GridColumn(int c) { return c == 1 ? 1 : 15 * (c - 1); }

}  // namespace

// Prints seven categories, each as a heading, one paragraph per side and a closing line end.
// ReportStatKind stays at Game after the return, so a later PrintTeamPlayerStats reads game lines
// unless the kind is set again in between.
void PrintCompactPlayerStats(Game& state, PrintedText& out) {
  SlotState& t = state.teamSlots;
  t.ReportStatKind = StatKind::Game;

  // A side's lists depend on nothing the paragraphs change: each is built once, only the
  // four lists printed here, and each paragraph reads its side's lists where they were
  // built. The side's totals are made as for any build; the game's own lists are left as
  // they were, since every reader of them builds them first.
  PerSlot<TeamStatLists> built;
  for (int slot = 1; slot <= kSlots; ++slot) {
    BuildTeamStatLists(state, slot, t.SlotTeamNumbers[slot], built[slot], StatListSet::CompactBoxScore);
  }
  PerSlot<RosterFigures> roster;
  for (int slot = 1; slot <= kSlots; ++slot) roster[slot] = FindRosterFigures(state, slot, t.SlotTeamNumbers[slot]);
  // Runs one category for both sides. A new paragraph is made for each slot, which restarts the
  // entry count and writes that side's abbreviation. Every callback is handed the built lists,
  // though the roster categories ignore them and take their players from `roster`.
  auto forEachSlot = [&](const auto& entries, std::initializer_list<int> breaks) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      CompactParagraph paragraph(state, out, slot, breaks);
      entries(paragraph, slot, built[slot]);
      paragraph.End();
    }
    out.EndLine();
  };

  out.Text("Rushing").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists& l) {
        ListEntries(paragraph, state, slot, l.RushersList, l.RushersListCount,
                    [](EntryFigures& out, const StatLineRecord& s) { Pair(out, s.RushAttempts, s.RushYards); });
      },
      {6, 12, 17});

  out.Text("Receiving").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists& l) {
        ListEntries(paragraph, state, slot, l.ReceiversList, l.ReceiversListCount,
                    [](EntryFigures& out, const StatLineRecord& s) { Pair(out, s.Receptions, s.ReceivingYards); });
      },
      {6, 12, 17});

  out.Text("Passing").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists& l) {
        ListEntries(paragraph, state, slot, l.PassersList, l.PassersListCount,
                    [](EntryFigures& out, const StatLineRecord& s) {
                      // Attempts come before completions. A passer with 18 of 30 for 245 yards,
                      // one interception and two touchdowns prints "30-18-245 1 Int 2 TD"; a zero
                      // count of either is left out with its label. These long entries are why the
                      // breaks come sooner here, after three entries.
                      Pair(out, s.PassAttempts, s.PassCompletions);
                      out.Text("-").Number(s.PassYards);
                      if (s.InterceptionsThrown != 0) out.Text(" ").Number(s.InterceptionsThrown).Text(" Int");
                      if (s.PassTouchdowns != 0) out.Text(" ").Number(s.PassTouchdowns).Text(" TD");
                    });
      },
      {4, 7});

  out.Text("Fumbles").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists&) {
        // Entries with a single figure are short, so the breaks at 8 and 15 allow seven to a line.
        const RosterFigures& r = roster[slot];
        ListEntries(paragraph, state, slot, r.fumblers, r.fumblersCount,
                    [](EntryFigures& out, const StatLineRecord& s) { out.Number(s.Fumbles); });
      },
      {8, 15});

  out.Text("Recoveries").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists&) {
        const RosterFigures& r = roster[slot];
        ListEntries(paragraph, state, slot, r.recoverers, r.recoverersCount,
                    [](EntryFigures& out, const StatLineRecord& s) { out.Number(s.FumblesRecovered); });
      },
      {8, 15});

  out.Text("Interceptions").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists& l) {
        ListEntries(paragraph, state, slot, l.InterceptorsList, l.InterceptorsListCount,
                    [](EntryFigures& out, const StatLineRecord& s) { Pair(out, s.Interceptions, s.InterceptionYards); });
      },
      {6, 12, 17});

  out.Text("Sacks   ").EndLine();
  forEachSlot(
      [&](CompactParagraph& paragraph, int slot, const TeamStatLists&) {
        const RosterFigures& r = roster[slot];
        ListEntries(paragraph, state, slot, r.sackers, r.sackersCount,
                    [](EntryFigures& out, const StatLineRecord& s) { out.Number(s.Sacks); });
      },
      {8, 15});
}

// Prints the wide sheet of one team, in the kind of statistics that ReportStatKind holds. The
// references to the totals and lists are taken before the build but refer to the state itself, so
// they show what the build leaves there.
void PrintTeamPlayerStats(Game& state, PrintedText& out, int slot, int teamNumber, PlayerStatsPlace place) {
  SlotState& t = state.teamSlots;
  const GameStats& g = state.stats;
  const TeamStatLists& l = state.statLists;
  // A slot outside 1 to kSlots prints nothing and changes nothing, as the test comes before the
  // build and the first write.
  if (slot < 1 || slot > kSlots) return;
  // During a game the caller's team number is ignored in favour of the team now in the slot.
  if (state.switches.GameInProgress) teamNumber = t.SlotTeamNumbers[slot];
  // Has to run before any section below, because each list, and the totals rows beside them, are
  // read from the state for this slot and team.
  BuildTeamStatLists(state, slot, teamNumber);
  const StatKind kind = t.ReportStatKind;
  // Turns on the limit of 20 kicks or punts per player, which would be wrong for a longer span
  // than one game.
  const bool game = kind == StatKind::Game;
  auto player = [&](int p) -> const PlayerRecord& { return t.Players(slot, p); };
  auto line = [&](int p) -> const StatLineRecord& { return t.PlayerStats(kind, slot, p); };
  const int players = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
  auto belongs = [&](int p) { return t.Players(slot, p).TeamNumber == teamNumber; };

  // 1. The team.
  const TeamRecord& team = t.SlotTeams[slot];
  if (place != PlayerStatsPlace::TeamReport) out.EndLine();
  out.Text(std::to_string(team.BaseYear)).Text(" ").Text(TrimRight(team.City)).Text(" ");
  // Where city and nickname are the same text, it is printed once.
  if (TrimRight(team.Nickname) != TrimRight(team.City)) out.Text(TrimRight(team.Nickname));
  out.EndLine().EndLine();

  // 2. Rushing and receiving side by side.
  out.Text("Rushing").Tab(12).Text("Att  Yds  Ave 10  FD Lg TD").Tab(40).Text("Receiving").Tab(51).Text(
      " Rec Dp  Yds  Ave 25 FD Lg TD");
  out.EndLine();
  const int rushers = l.RushersListCount;
  const int receivers = l.ReceiversListCount;
  // One row more than the longer list, since each side's totals stand directly under its own last
  // player. With 4 rushers and 6 receivers there are 7 rows, with the rushing totals in row 5 and
  // the receiving totals in row 7. With both lists empty, the single row holds both totals.
  for (int k = 1; k <= std::max(rushers, receivers) + 1; ++k) {
    if (k <= rushers) {
      const int p = l.RushersList[k];
      const StatLineRecord& s = line(p);
      out.Text(NameCut(player(p), 10)).Text(" ");
      Whole(out, s.RushAttempts, 3);
      Whole(out, s.RushYards, 5);
      // Averages on the players' rows pass through RoundedTenth before they are formatted; those
      // in the totals go to the formatter as they are.
      Tenths(out, RoundedTenth(Quotient(s.RushYards, s.RushAttempts)), 5);
      Whole(out, s.Rushes10Plus, 3);
      Whole(out, s.RushFirstDowns, 4);
      Whole(out, s.RushLong, 3);
      Whole(out, s.RushTouchdowns, 3);
    } else if (k == rushers + 1) {
      out.Tab(12);
      // More than 999 attempts need four digits and the column has three, so the row is ended
      // without rushing totals.
      if (g.RushAttemptsBySlot[slot] > 999) {
        out.EndLine();
      } else {
        Whole(out, g.RushAttemptsBySlot[slot], 3);
        Whole(out, g.RushYardsBySlot[slot], 5);
        Tenths(out, Quotient(g.RushYardsBySlot[slot], g.RushAttemptsBySlot[slot]), 5);
        Whole(out, g.Runs10PlusBySlot[slot], 3);
        Whole(out, g.RushingFirstDownsBySlot[slot], 4);
        Whole(out, g.LongestRunBySlot[slot], 3);
        Whole(out, g.RushingTouchdownsBySlot[slot], 3);
      }
    }
    if (k <= receivers) {
      const int p = l.ReceiversList[k];
      const StatLineRecord& s = line(p);
      out.Tab(40).Text(NameCut(player(p), 10)).Tab(51);
      // No receptions leaves this cell blank, while the other whole numbers of the row show a
      // zero.
      WholeBlankZero(out, s.Receptions, 4);
      Whole(out, s.Drops, 3);
      Whole(out, s.ReceivingYards, 5);
      Tenths(out, RoundedTenth(Quotient(s.ReceivingYards, s.Receptions)), 5);
      Whole(out, s.Receptions25Plus, 3);
      Whole(out, s.ReceivingFirstDowns, 3);
      Whole(out, s.ReceivingLong, 3);
      Whole(out, s.ReceivingTouchdowns, 3);
    } else if (k == receivers + 1) {
      out.Tab(51);
      WholeBlankZero(out, g.ReceptionsBySlot[slot], 4);
      Whole(out, g.DroppedPassesBySlot[slot], 3);
      Whole(out, g.ReceivingYardsBySlot[slot], 5);
      Tenths(out, Quotient(g.ReceivingYardsBySlot[slot], g.ReceptionsBySlot[slot]), 5);
      Whole(out, g.Receptions25PlusBySlot[slot], 3);
      Whole(out, g.ReceivingFirstDownsBySlot[slot], 3);
      Whole(out, g.LongestReceptionBySlot[slot], 3);
      Whole(out, g.ReceivingTouchdownsBySlot[slot], 3);
    }
    out.EndOpenLine();
  }
  out.EndLine().EndLine();

  // 3. Passing.
  out.Text("Passing").Tab(13).Text("Att Cmp    C%  Yds  Ave  Lg  Bd 25  In    I%   Sk  TD   TD%  Rate").EndLine();
  // Serves the players' rows and the totals row, so both keep the same columns. The parameters
  // follow the printed order and are nearly all int, so the compiler will not notice two of them
  // swapped.
  auto passingColumns = [&](int att, int cmp, int yds, int lg, int bd, int p25, int in, int sk, int td, bool rounded,
                            double rating) {
    auto shown = [&](double x) { return rounded ? RoundedTenth(x) : x; };
    Whole(out, att, 3);
    Whole(out, cmp, 4);
    // The factor 100.0 makes this a floating-point division: 18 of 30 gives 60.0.
    Tenths(out, shown(Quotient(cmp * 100.0, att)), 6);
    Whole(out, yds, 5);
    // This average is per completion, not per attempt: 245 yards on 18 completions give 13.6.
    Tenths(out, shown(Quotient(yds, cmp)), 5);
    Whole(out, lg, 4);
    Whole(out, bd, 4);
    Whole(out, p25, 3);
    Whole(out, in, 4);
    Tenths(out, shown(Quotient(in * 100.0, att)), 6);
    Whole(out, sk, 5);
    Whole(out, td, 4);
    Tenths(out, shown(Quotient(td * 100.0, att)), 6);
    // The rating arrives finished and is not affected by `rounded`.
    Tenths(out, rating, 6);
  };
  for (int k = 1; k <= l.PassersListCount; ++k) {
    const int p = l.PassersList[k];
    const StatLineRecord& s = line(p);
    out.Text(NameCut(player(p), 10)).Tab(13);
    // The argument orders differ: the columns take interceptions before touchdowns,
    // LinePasserRating takes touchdowns before interceptions.
    passingColumns(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassLong, s.BadPasses, s.Passes25Plus,
                   s.InterceptionsThrown, s.TimesSacked, s.PassTouchdowns, true,
                   LinePasserRating(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns,
                                    s.InterceptionsThrown));
    out.EndLine();
  }
  // From 1000 attempts on, the totals row is dropped because its first column is three wide; the
  // line ends after it are written either way.
  if (g.PassAttemptsBySlot[slot] < 1000) {
    out.Tab(13);
    passingColumns(g.PassAttemptsBySlot[slot], g.PassCompletionsBySlot[slot], g.PassYardsBySlot[slot],
                   g.LongestPassBySlot[slot], g.BadPassesBySlot[slot], g.Completions25PlusBySlot[slot],
                   g.InterceptionsThrownBySlot[slot], g.TimesSackedBySlot[slot], g.TouchdownPassesBySlot[slot], false,
                   LinePasserRating(g.PassAttemptsBySlot[slot], g.PassCompletionsBySlot[slot], g.PassYardsBySlot[slot],
                                    g.TouchdownPassesBySlot[slot], g.InterceptionsThrownBySlot[slot]));
  }
  out.EndLine().EndLine();

  // 4. Kicking: every kicker of the team in roster order; a game line of more than 20
  // kicks is not believed.
  out.Text("Kicking").Tab(14).Text("XPA XPM   XP%  FGA FGM   FG%    40+   50+   Lg   Pts").EndLine();
  for (int p = 1; p <= players; ++p) {
    if (!belongs(p)) continue;
    const StatLineRecord& s = line(p);
    // One kind of kick is enough to be listed, so either attempt count may be zero when it serves
    // as the divisor in the percentages below.
    const int kicks = s.ExtraPointAttempts + s.FieldGoalAttempts;
    if (kicks == 0 || (game && kicks > 20)) continue;
    out.Text(NameCut(player(p), 10)).Tab(14);
    Whole(out, s.ExtraPointAttempts, 3);
    Whole(out, s.ExtraPointsMade, 4);
    Tenths(out, RoundedTenth(Quotient(s.ExtraPointsMade * 100.0, s.ExtraPointAttempts)), 6);
    Whole(out, s.FieldGoalAttempts, 5);
    Whole(out, s.FieldGoalsMade, 4);
    Tenths(out, RoundedTenth(Quotient(s.FieldGoalsMade * 100.0, s.FieldGoalAttempts)), 6);
    // The 40+ and 50+ columns are success rates at those distances, not counts.
    Tenths(out, RoundedTenth(Quotient(s.FieldGoalsMade40Plus * 100.0, s.FieldGoalAttempts40Plus)), 7);
    Tenths(out, RoundedTenth(Quotient(s.FieldGoalsMade50Plus * 100.0, s.FieldGoalAttempts50Plus)), 6);
    Whole(out, s.FieldGoalLong, 5);
    // An extra point counts one and a field goal three: 2 and 3 of them make 11 points.
    Whole(out, s.ExtraPointsMade + 3 * s.FieldGoalsMade, 6);
    out.EndLine();
  }
  out.EndLine();

  // 5. Punting.
  out.Text("Punting").Tab(14).Text("  No Yards  Lg TB BK 20   Ret  Yds    Net   Gross").EndLine();
  for (int p = 1; p <= players; ++p) {
    if (!belongs(p)) continue;
    const StatLineRecord& s = line(p);
    // Blocked punts are added so that a punter whose only punts were blocked still gets a row. The
    // averages below divide by Punts alone.
    const int punts = s.Punts + s.PuntsBlocked;
    if (punts == 0 || (game && punts > 20)) continue;
    out.Text(NameCut(player(p), 10)).Tab(14);
    Whole(out, s.Punts, 4);
    Whole(out, s.PuntYards, 6);
    Whole(out, s.PuntLong, 4);
    Whole(out, s.PuntTouchbacks, 3);
    Whole(out, s.PuntsBlocked, 3);
    Whole(out, s.PuntsInside20, 3);
    Whole(out, s.PuntReturnsAllowed, 6);
    Whole(out, s.PuntReturnYardsAllowed, 5);
    // Net takes return yards and 20 yards per touchback off the punt yards. Five punts for 210
    // yards with 30 returned and one touchback give (210 - 30 - 20) / 5 = 32.0, against a gross of
    // 42.0.
    Tenths(out,
           RoundedTenth(Quotient(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts)), 7);
    Tenths(out, RoundedTenth(Quotient(s.PuntYards, s.Punts)), 8);
    out.EndLine();
  }
  out.EndLine();

  // 6. Kick and punt returns side by side.
  out.Text("Kick Returns  No Yards  Ave   Lg TD").Tab(41).Text(" Punt Returns No FC Yards  Ave  Lg TD").EndLine();
  const int kickers = l.KickReturnersListCount;
  const int punters = l.PuntReturnersListCount;
  // The extra row works as in the rushing and receiving table: each side's totals follow its own
  // last returner.
  for (int k = 1; k <= std::max(kickers, punters) + 1; ++k) {
    if (k <= kickers) {
      const int p = l.KickReturnersList[k];
      const StatLineRecord& s = line(p);
      out.Text(NameCut(player(p), 10)).Tab(14);
      Whole(out, s.KickReturns, 3);
      Whole(out, s.KickReturnYards, 6);
      // Return averages go to the formatter without RoundedTenth, for players and totals alike.
      Tenths(out, Quotient(s.KickReturnYards, s.KickReturns), 6);
      Whole(out, s.KickReturnLong, 4);
      Whole(out, s.KickReturnTouchdowns, 3);
    } else if (k == kickers + 1) {
      out.Tab(14);
      Whole(out, g.KickReturnsBySlot[slot], 3);
      Whole(out, g.KickReturnYardsBySlot[slot], 6);
      Tenths(out, Quotient(g.KickReturnYardsBySlot[slot], g.KickReturnsBySlot[slot]), 6);
      Whole(out, g.LongestKickReturnBySlot[slot], 4);
      Whole(out, g.KickReturnTouchdownsBySlot[slot], 3);
    }
    if (k <= punters) {
      const int p = l.PuntReturnersList[k];
      const StatLineRecord& s = line(p);
      // The heading's right half starts at column 41 with a blank, so the names line up under its
      // first letter at 42.
      out.Tab(42).Text(NameCut(player(p), 10)).Tab(54);
      Whole(out, s.PuntReturns, 3);
      Whole(out, s.FairCatches, 3);
      Whole(out, s.PuntReturnYards, 6);
      Tenths(out, Quotient(s.PuntReturnYards, s.PuntReturns), 5);
      Whole(out, s.PuntReturnLong, 4);
      Whole(out, s.PuntReturnTouchdowns, 3);
    } else if (k == punters + 1) {
      out.Tab(54);
      Whole(out, g.PuntReturnsBySlot[slot], 3);
      Whole(out, g.FairCatchesBySlot[slot], 3);
      Whole(out, g.PuntReturnYardsBySlot[slot], 6);
      Tenths(out, Quotient(g.PuntReturnYardsBySlot[slot], g.PuntReturnsBySlot[slot]), 5);
      Whole(out, g.LongestPuntReturnBySlot[slot], 4);
      Whole(out, g.PuntReturnTouchdownsBySlot[slot], 3);
    }
    out.EndOpenLine();
  }
  out.EndLine();

  // 7. Fumbles.
  out.Text("Fumbles").EndLine();
  // ListEntryCount is what bounds the reads of FumblersList here, so the two must still belong
  // together from the build above.
  SixColumnGrid(out, l.ListEntryCount, [&](int entry, int c) {
    const int p = l.FumblersList[entry];
    // The name fills eight characters and the figure starts nine or ten columns after it: 1 and 10
    // in the first cell, 15 and 25 in the second.
    out.Tab(GridColumn(c)).Text(NameCut(player(p), 8)).Tab(10 + 15 * (c - 1));
    Whole(out, line(p).Fumbles, 2);
  });

  // 8. The pass rush and the takeaways, six lists side by side.
  out.EndLine();
  out.Text("Sacks        Hurries      Stuffs       Deflections  Forced Fmb   Fumble Rec").EndLine();
  // Describes one of the side-by-side lists: which players, how many, and how to get the printed
  // figure from a stat line. The lambdas capture nothing, which is what lets them convert to plain
  // function pointers. Their braces in int{...} reject a narrowing conversion, so a field changed
  // to a type wider than int would fail to compile.
  struct Column {
    const PlayerList& list;
    int count;
    int (*figure)(const StatLineRecord&);
  };
  const Column columns[] = {
      {l.SackersList, l.SackersListCount, [](const StatLineRecord& s) { return int{s.Sacks}; }},
      {l.HurriersList, l.HurriersListCount, [](const StatLineRecord& s) { return int{s.Hurries}; }},
      {l.StuffersList, l.StuffersListCount, [](const StatLineRecord& s) { return int{s.Stuffs}; }},
      {l.DeflectorsList, l.DeflectorsListCount, [](const StatLineRecord& s) { return int{s.Deflections}; }},
      {l.ForcedFumblersList, l.ForcedFumblersListCount, [](const StatLineRecord& s) { return int{s.ForcedFumbles}; }},
      {l.FumbleRecoverersList, l.FumbleRecoverersListCount,
       [](const StatLineRecord& s) { return int{s.FumblesRecovered}; }},
  };
  int rows = 0;
  // The longest list sets the number of rows; when all are empty, the heading stands alone.
  for (const Column& c : columns) rows = std::max(rows, c.count);
  for (int k = 1; k <= rows; ++k) {
    // The 6 must match the entries of `columns`, whose order must in turn match the heading, as
    // nothing else ties a list to its title.
    for (int c = 0; c < 6; ++c) {
      // A list that has run out leaves its cell empty. The later ones keep their place because
      // each cell tabs to its own column.
      if (k > columns[c].count) continue;
      const int p = columns[c].list[k];
      // Cells are 13 columns apart, as in the heading: names start at 1, 14, 27 and so on, with
      // the figure nine columns further right.
      out.Tab(1 + 13 * c).Text(NameCut(player(p), 8)).Tab(10 + 13 * c);
      Whole(out, columns[c].figure(line(p)), 2);
    }
    out.EndLine();
  }

  // 9. Tackles; a player listed for other defensive figures but without a tackle leaves
  // his cell blank.
  out.EndLine();
  out.Text("Tackles").EndLine();
  SixColumnGrid(out, l.TacklersListCount, [&](int entry, int c) {
    const int p = l.TacklersList[entry];
    if (line(p).Tackles == 0) return;
    out.Tab(GridColumn(c)).Text(NameCut(player(p), 8)).Tab(10 + 15 * (c - 1));
    Whole(out, line(p).Tackles, 3);
  });

  // 10. Interceptions.
  out.EndLine();
  out.Text("Ints").Tab(10).Text(" No Yds  Ave  Lg TD").EndLine();
  // This loop stops at the last player because the totals are written after it, not inside it as
  // in the two-sided tables.
  for (int k = 1; k <= l.InterceptorsListCount; ++k) {
    const int p = l.InterceptorsList[k];
    const StatLineRecord& s = line(p);
    out.Text(NameCut(player(p), 9)).Tab(11);
    Whole(out, s.Interceptions, 2);
    Whole(out, s.InterceptionYards, 4);
    Tenths(out, RoundedTenth(Quotient(s.InterceptionYards, s.Interceptions)), 5);
    Whole(out, s.InterceptionLong, 4);
    Whole(out, s.InterceptionTouchdowns, 3);
    out.EndLine();
  }
  // Written even when nobody has an interception, so the section then shows the heading and the
  // totals alone.
  out.Tab(11);
  Whole(out, g.InterceptionsBySlot[slot], 2);
  Whole(out, g.InterceptionReturnYardsBySlot[slot], 4);
  Tenths(out, Quotient(g.InterceptionReturnYardsBySlot[slot], g.InterceptionsBySlot[slot]), 5);
  Whole(out, g.LongestInterceptionReturnBySlot[slot], 4);
  Whole(out, g.InterceptionTouchdownsBySlot[slot], 3);
  out.EndLine().EndLine();
}

}  // namespace tolvane

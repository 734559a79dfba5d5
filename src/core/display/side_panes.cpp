/*
 * Lays out the texts of the two side panes and the figures they share: line-ups, player and team
 * statistics, and who covers whom. BuildSidePanes is the entry that fills both panes and then adds
 * the team table and the cover list. The tables rely on fixed character widths, so a label, its
 * padding and its number widths have to be changed together. Most of the code only reads the game,
 * but the offence's player statistics rebuild the stat lists held in it, which is why the game is
 * passed there as changeable.
 */
#include "core/display/side_panes.hpp"

#include <cmath>

#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/text.hpp"
#include "core/display/display_common.hpp"
#include "core/results/team_stat_lists.hpp"

namespace tolvane::display {

namespace {

using detail::Plain;
using detail::Platoon;
using detail::ValidPlayer;

// Cut or filled with blanks to `width` characters.
std::string Fit(const std::string& text, std::size_t width) {
  // The cut comes first and the resize then only adds blanks, so the result has exactly `width`
  // characters, even for an empty text.
  std::string fitted = text.substr(0, width);
  fitted.resize(width, ' ');
  return fitted;
}

// A count right-aligned in `width`; a zero count leaves the column blank.
std::string CountIn(long long n, std::size_t width) { return n == 0 ? std::string(width, ' ') : RightIn(Plain(n), width); }

// A row label with the values starting at the 1-based print column.
std::string Row(const std::string& label, int column, const std::string& values) {
  // The column must be at least 1, as 0 would turn into a huge unsigned width. Column 12 leaves 11
  // characters for the label.
  return Fit(label, static_cast<std::size_t>(column - 1)) + values;
}

// An empty line-up place gives an empty name instead of an index outside the roster.
std::string TrimmedShortName(const Game& state, int slot, int player) {
  return ValidPlayer(player) ? Trim(state.teamSlots.Players(slot, player).ShortName) : "";
}

}  // namespace

// A text that is too long keeps its right end, so that the columns after it do not shift: "1234"
// in 3 characters becomes "234".
std::string RightIn(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

// Fractions of a second are dropped and a negative time counts as 0, so 1865.7 gives "31:05".
std::string PossessionTime(double seconds) {
  const long long whole = std::max(0LL, static_cast<long long>(seconds));
  const long long s = whole % 60;
  return Plain(whole / 60) + ":" + (s < 10 ? "0" : "") + Plain(s);
}

// The extra point phases are not in the list, so during a try the panes keep the ordinary
// line-ups.
bool IsKickingPhase(PlayPhase phase) {
  return IsOneOf(
      phase, {PlayPhase::Kickoff, PlayPhase::KickReturn, PlayPhase::Punt, PlayPhase::PuntReturn, PlayPhase::FieldGoal});
}

// In each row the visitor's figure ends at character 17 and the home team's at 23. Label width,
// number width and gap add up to that: 14 + 3 + 3 + 3 for "Rushing", 11 + 6 + 0 + 6 for
// "Penalties", 13 + 4 + 2 + 4 for "Fourth Down".
std::vector<std::string> TeamGameStatLines(const Game& state) {
  const GameStats& g = state.stats;
  const SlotState& t = state.teamSlots;
  // Calls `value` with slot 1 and then slot 2, so the visitor stands on the left.
  auto both = [](auto value, std::size_t width, const std::string& between) {
    return RightIn(value(1), width) + between + RightIn(value(2), width);
  };
  auto counts = [&](const PerSlot<int>& figure) {
    return both([&](int s) { return Plain(figure[s]); }, 3, "   ");
  };
  auto ratio = [&](const PerSlot<int>& made, const PerSlot<int>& tried, std::size_t width, const std::string& between) {
    return both([&](int s) { return Plain(made[s]) + "-" + Plain(tried[s]); }, width, between);
  };
  std::vector<std::string> lines;
  lines.push_back(Row("", 15, both([&](int s) { return Trim(t.SlotTeams[s].Abbreviation); }, 3, "   ")));
  lines.push_back(Row("First Downs", 15, counts(g.FirstDownsBySlot)));
  lines.push_back(Row("Rushing", 15, counts(g.RushYardsBySlot)));
  // Net of sack yards, as in YardageTally, so that the pane and the scoreboard agree.
  lines.push_back(Row("Passing", 15, both([&](int s) { return Plain(g.PassYardsBySlot[s] - g.SackYardsLostBySlot[s]); }, 3, "   ")));
  lines.push_back(Row("Total", 15, both([&](int s) {
    return Plain(g.RushYardsBySlot[s] + g.PassYardsBySlot[s] - g.SackYardsLostBySlot[s]);
  }, 3, "   ")));
  lines.push_back(Row("Penalties", 12, ratio(g.PenaltiesBySlot, g.PenaltyYardsBySlot, 6, "")));
  lines.push_back(Row("Turnovers", 15, counts(g.TurnoversBySlot)));
  lines.push_back(Row("Third Down", 13, ratio(g.ThirdDownConversionsBySlot, g.ThirdDownAttemptsBySlot, 5, " ")));
  lines.push_back(Row("Fourth Down", 14, ratio(g.FourthDownConversionsBySlot, g.FourthDownAttemptsBySlot, 4, "  ")));
  // The widths differ because the longer label column leaves less room: 11 + 6 + 1 + 5 still ends
  // at 23.
  lines.push_back(Row("Possession", 12,
                      RightIn(PossessionTime(t.TeamMiscs[1].PossessionSeconds[StatKind::Game]), 6) + " " +
                          RightIn(PossessionTime(t.TeamMiscs[2].PossessionSeconds[StatKind::Game]), 5)));
  return lines;
}

// Rows have three cells. In a kicking phase the first holds name and job together and the others
// are empty; otherwise they are position, last name and rating.
std::vector<std::array<std::string, 3>> LineupRows(const Game& state, int slot) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  std::vector<std::array<std::string, 3>> rows;
  if (IsKickingPhase(s.PlayCallMode)) {
    auto unit = [&](int player, const std::string& job) {
      // A job nobody holds still gets its row, showing only the job.
      const std::string name = ValidPlayer(player) ? TrimRight(t.Players(slot, player).ShortName) : "";
      rows.push_back({name + job, "", ""});
    };
    unit(t.FieldGoalKickers[slot], " FG");
    unit(t.KickoffKickers[slot], " KO");
    unit(t.Punters[slot], " P");
    unit(t.PuntReturners[slot], " PR");
    for (int k = 1; k <= 3; ++k) unit(t.KickReturners(k, slot), " KR " + Plain(k));
    unit(t.LongSnappers[slot], " LS");
    unit(t.Holders[slot], " HLD");
    unit(t.SpecialTeamers(1, slot), " ST1");
    unit(t.SpecialTeamers(2, slot), " ST2");
    return rows;
  }
  const bool offence = slot == s.OffenseSlot;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const int player = offence ? t.OffenseLineups(Platoon(s.OffenseLineupNumber), place, slot)
                               : t.DefenseLineups(Platoon(s.DefenseLineupNumber), place, slot);
    if (!ValidPlayer(player)) {
      // The blank row keeps the row index equal to the line-up place less one.
      rows.push_back({"", "", ""});
      continue;
    }
    const PlayerRecord& p = t.Players(slot, player);
    const std::string last = t.PlayerLastNames(slot, player);
    if (offence) {
      // A lead blocker of 0 means there is none. The player who has that task is shown as "FB"
      // instead of his roster position.
      const bool lead = state.flow.LeadBlocker != 0 && player == state.flow.LeadBlocker;
      rows.push_back({lead ? "FB" : Trim(p.OffensePosition), last, p.RunBlock > 0 ? Plain(p.RunBlock) + " " : ""});
    } else {
      // The defender's figure is the sum of his three ratings: 5, 3 and 4 show as "12 ".
      rows.push_back({Trim(p.DefensePosition), last, Plain(p.RunDefense + p.PassRush + p.PassDefense) + " "});
    }
  }
  return rows;
}

// The defence lists the players of its current platoon, the offence its leaders of the game from
// the rebuilt lists. All tables are 21 characters wide, and the headers are spaced to end over
// their columns.
std::vector<std::string> PlayerGameStatLines(Game& state, int slot) {
  SlotState& t = state.teamSlots;
  const Situation& s = state.situation;
  std::vector<std::string> lines;
  if (slot == s.DefenseSlot) {
    lines.push_back("Defense    Tk  Sk Int");
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const int player = t.DefenseLineups(Platoon(s.DefenseLineupNumber), place, slot);
      // Empty places are skipped here, so unlike in LineupRows a row does not tell the place.
      if (!ValidPlayer(player)) continue;
      const StatLineRecord& line = t.PlayerStats(StatKind::Game, slot, player);
      lines.push_back(Fit(t.PlayerLastNames(slot, player), 10) + CountIn(line.Tackles, 3) + CountIn(line.Sacks, 4) +
                      CountIn(line.Interceptions, 4));
    }
    return lines;
  }
  // Set before the lists are built, and the earlier value is not put back here. The lists live in
  // the shared state, so they must be read before another slot's are built.
  t.ReportStatKind = StatKind::Game;
  BuildTeamStatLists(state, slot, t.SlotTeamNumbers[slot]);
  const TeamStatLists& l = state.statLists;
  // An empty list drops its header and closing blank line too. The list counts from 1 and shows at
  // most `most` players, so 7 receivers with a limit of 5 give 5 lines.
  auto section = [&](const char* header, const PlayerList& list, int count, int most, auto line) {
    if (count <= 0) return;
    lines.push_back(header);
    for (int i = 1; i <= std::min(count, most); ++i)
      lines.push_back(line(list[i], t.PlayerStats(StatKind::Game, slot, list[i])));
    lines.push_back("");
  };
  // Zeros are printed here, while the defence's table leaves them blank through CountIn.
  section("Rushing    Att Yds Td", l.RushersList, l.RushersListCount, 3, [&](int p, const StatLineRecord& x) {
    return Fit(t.PlayerLastNames(slot, p), 11) + RightIn(Plain(x.RushAttempts), 3) + RightIn(Plain(x.RushYards), 4) +
           RightIn(Plain(x.RushTouchdowns), 3);
  });
  section("Receiving   No Yds Td", l.ReceiversList, l.ReceiversListCount, 5, [&](int p, const StatLineRecord& x) {
    return Fit(t.PlayerLastNames(slot, p), 11) + RightIn(Plain(x.Receptions), 3) + RightIn(Plain(x.ReceivingYards), 4) +
           RightIn(Plain(x.ReceivingTouchdowns), 3);
  });
  section("Passing   Att Cmp Yds", l.PassersList, l.PassersListCount, 2, [&](int p, const StatLineRecord& x) {
    return Fit(t.PlayerLastNames(slot, p), 10) + RightIn(Plain(x.PassAttempts), 3) +
           RightIn(Plain(x.PassCompletions), 4) + RightIn(Plain(x.PassYards), 4);
  });
  return lines;
}

// Gives five rows in any case, so row and receiver place stay matched; an empty place leaves its
// row blank.
std::vector<CoverRow> CoverRows(const Game& state) {
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  const int off = s.OffenseSlot == 2 ? 2 : 1;
  const int def = off == 1 ? 2 : 1;
  std::vector<CoverRow> rows;
  for (int place = 1; place <= 5; ++place) {
    const int player = t.OffenseLineups(Platoon(s.OffenseLineupNumber), place, off);
    CoverRow row;
    if (ValidPlayer(player)) {
      // These are the player's real-life figures, not those of the current game.
      const StatLineRecord& real = t.PlayerStats(StatKind::RealLife, off, player);
      // The cast keeps the fraction, so 725 yards on 50 catches give 14.5, and the test avoids
      // dividing by zero.
      const double perCatch = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0.0;
      row.receiver = TrimmedShortName(state, off, player) + " " + NumberText(real.Receptions) + " - " + TenthsText(perCatch);
      // Indexed by the receiver's player number; the value is a player number on the defending
      // team. Without a valid one the cover man stays empty.
      const int cover = state.calls.CoverageAssignments[player];
      if (ValidPlayer(cover)) {
        row.coverMan = TrimmedShortName(state, def, cover) + NumberText(t.Players(def, cover).PassDefense);
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Needs a changeable game because of PlayerGameStatLines, which for the offence's slot overwrites
// the stat lists.
SidePanes BuildSidePanes(Game& state, const SettingsRecord& settings) {
  SidePanes panes;
  const Situation& s = state.situation;
  panes.offenseSlot = s.OffenseSlot == 2 ? 2 : 1;
  for (int slot = 1; slot <= 2; ++slot) {
    SidePane& pane = panes.panes[static_cast<std::size_t>(slot - 1)];
    const TeamRecord& team = state.teamSlots.SlotTeams[slot];
    pane.specialTeams = IsKickingPhase(s.PlayCallMode);
    pane.lineup = LineupRows(state, slot);
    pane.playerStats = PlayerGameStatLines(state, slot);
    pane.tabCaption = Trim(team.Abbreviation);
    pane.tab = settings.LineupTabs[slot];
    pane.teamLabel = Trim(team.Nickname);
    // Before the first game the label is the nickname alone; ties are added only when there are
    // some.
    if (team.Wins + team.Losses + team.Ties > 0) {
      pane.teamLabel += NumberText(team.Wins) + "-" + Plain(team.Losses);
      if (team.Ties > 0) pane.teamLabel += "-" + Plain(team.Ties);
    }
    pane.colours = SlotColours(state, slot);
  }
  panes.teamStats = TeamGameStatLines(state);
  panes.cover = CoverRows(state);
  return panes;
}

}  // namespace tolvane::display

// The roster screen's left pane: the "Lineups" page (platoons, places and jobs, strengths,
// autofill and erase) and the "Depth" page (the five depth charts).
#include <QHeaderView>
#include <algorithm>

#include "core/coach/depth_chart.hpp"
#include "core/data/text.hpp"
#include "core/teams/roster_lineups.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/teams/roster_window.hpp"

namespace tolvane::ui {

// ---- line-ups ------------------------------------------------------------------------------

void RosterWindow::SSTab1_Click(int tab) {
  // The tab number is also the value of PlatoonSide and the page of platoonLists_, so these three
  // orders must agree.
  if (tab < 0 || tab > 2) return;
  // A call for another tab only moves the strip and ends; the rest runs in a call made when the
  // strip already shows that tab.
  if (ssTab_->currentIndex() != tab) return ssTab_->setCurrentIndex(tab);
  state_.switches.RosterSide = static_cast<PlatoonSide>(tab);
  platoonLists_->setCurrentIndex(tab);
  // The platoon list shows which platoon the places are of.
  const int shown = std::clamp(state_.switches.RosterLineupShown, 1, kLineups) - 1;
  // Platoons count from 1 and list rows from 0, so platoon 3 is row 2. The third tab has no
  // platoon list to mark.
  if (tab == 0) offenseList_->setCurrentRow(shown);
  if (tab == 1) defenseList_->setCurrentRow(shown);
  DisplayLineupList();
}

void RosterWindow::OffenseList_Click(int item) {
  if (item < 0 || item >= kLineups) return;
  offenseList_->setCurrentRow(item);
  // The side is stored together with the platoon number, since DisplayLineupList reads both to
  // choose its entries.
  state_.switches.RosterLineupShown = item + 1;
  state_.switches.RosterSide = PlatoonSide::Offense;
  DisplayLineupList();
}

void RosterWindow::DefenseList_Click(int item) {
  if (item < 0 || item >= kLineups) return;
  defenseList_->setCurrentRow(item);
  state_.switches.RosterLineupShown = item + 1;
  state_.switches.RosterSide = PlatoonSide::Defense;
  DisplayLineupList();
}

void RosterWindow::DisplayLineupList() {
  GameSwitches& sw = state_.switches;
  // A number out of range is corrected in the shared switches themselves, so later readers such as
  // List9_DblClick get a valid platoon.
  if (sw.RosterLineupShown < 1 || sw.RosterLineupShown > kLineups) sw.RosterLineupShown = 1;
  // Clearing the list loses the current row; it is remembered and set again if the new list is
  // long enough.
  const int current = list9_->currentRow();
  list9_->clear();
  const std::vector<std::string> entries = LineupListEntries(state_, slot_, sw.RosterSide, sw.RosterLineupShown);
  for (const std::string& e : entries) list9_->addItem(FromFileText(e));
  if (current >= 0 && current < list9_->count()) list9_->setCurrentRow(current);
  // The strengths are rated again on every redraw, because a changed place can change them.
  RedoToolTips();
}

void RosterWindow::RedoToolTips() {
  // Both sides are rated by the rows marked in their own lists, whichever side is shown. A list
  // without a marked row gives -1, which becomes platoon 1.
  const int offense = std::max(offenseList_->currentRow(), 0) + 1;
  const int defense = std::max(defenseList_->currentRow(), 0) + 1;
  const PlatoonStrengths s = RatePlatoonStrengths(state_, state_.rules, state_.rng, slot_, offense, defense);
  SetPlainToolTip(defenseList_, FromFileText(s.defense));
  defenseRating_->setText(FromFileText(s.defense));
  SetPlainToolTip(offenseList_, FromFileText(s.offense));
  offenseRating_->setText(FromFileText(s.offense));
}

void RosterWindow::List9_DblClick(int item) {
  // A double click beside every entry places nobody.
  if (item < 0 || item >= list9_->count()) return;
  const GameSwitches& sw = state_.switches;
  const PlatoonSide side = sw.RosterSide;
  const int place = item + 1;
  // The check comes before any change. A missing player is left to its verdict too, so
  // selectedPlayer_ is not tested here.
  const PlacementCheck check = CheckPlacement(state_, slot_, side, sw.RosterLineupShown, place, selectedPlayer_);
  switch (check.verdict) {
    case PlacementVerdict::Ignored: return;
    case PlacementVerdict::NeedPlatoon:
    case PlacementVerdict::NotAvailable:
    case PlacementVerdict::NoPlayer: messages_.Inform(FromFileText(check.text), FromFileText(check.title)); return;
    case PlacementVerdict::OutOfPosition:
      // Playing out of position is the one objection the user can overrule; a refusal leaves the
      // line-up untouched.
      if (!messages_.Ask(FromFileText(check.text), FromFileText(check.title), MessageIcon::Critical)) return;
      break;
    case PlacementVerdict::Fits: break;
  }
  PlacePlayer(state_, slot_, side, sw.RosterLineupShown, place, selectedPlayer_);
  DisplayLineupList();
  list9_->setCurrentRow(item);
}

void RosterWindow::AutofillLineups_Click() {
  // A returned text is the reason for refusing; no text means that the places were filled.
  if (const std::optional<std::string> refusal = AutofillLineups(state_, state_.rules, state_.rng, slot_)) {
    messages_.Inform(FromFileText(*refusal), "Invalid Choice!", MessageIcon::Critical);
    return;
  }
  DisplayLineupList();
}

void RosterWindow::EraseLineups_Click() {
  EraseLineups(state_, slot_);
  DisplayLineupList();
}

// ---- depth charts --------------------------------------------------------------------------

void RosterWindow::DisplayDepthChartGrid() {
  // Charts count from 1 and tabs from 0. The clamp turns the index -1 of a strip without a current
  // tab into the first chart.
  const DepthChart chart = static_cast<DepthChart>(std::clamp(depthTab_->currentIndex(), 0, kDepthCharts - 1) + 1);
  depthGrid_->clearContents();
  depthGrid_->setItem(0, 1, ReadOnlyCell(DepthChartTitle(chart)));
  for (int row = 1; row <= kDepthRows; ++row) depthGrid_->setItem(row, 0, ReadOnlyCell(QString::number(row)));
  const SlotState& ts = state_.teamSlots;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (!OnSlotTeam(ts, slot_, p)) continue;
    const int rank = DepthRankOn(ts.DepthRanks(slot_, p), chart);
    // The ranks run against the rows: rank 10 stands on row 1 and rank 1 on row 10. Ranks outside
    // the rows, such as 0, are not listed, and of two players with the same rank the later one
    // replaces the earlier.
    if (rank >= 1 && rank <= kDepthRows)
      depthGrid_->setItem(11 - rank, 1, ReadOnlyCell(FromFileText(Trim(ts.Players(slot_, p).FullName))));
  }
}

void RosterWindow::DepthTab_Click(int chart) {
  if (chart < 0 || chart >= kDepthCharts) return;
  if (depthTab_->currentIndex() != chart) return depthTab_->setCurrentIndex(chart);
  DisplayDepthChartGrid();
}

void RosterWindow::DepthGrid_Click(int row, int column) {
  const int player = selectedPlayer_;
  // Tested before the cell, so a click on the title or on a row number also gives this message
  // when no player is selected.
  if (player <= 0) {
    messages_.Inform("You must highlight a player to enter!", "You must highlight a player to enter!");
    return;
  }
  // Row 0 holds the chart's title and column 0 the row numbers; neither is a place.
  if (row < 1 || row > kDepthRows || column < 1) return;
  const DepthChart chart = static_cast<DepthChart>(std::clamp(depthTab_->currentIndex(), 0, kDepthCharts - 1) + 1);
  const PlayerRecord& r = state_.teamSlots.Players(slot_, player);
  // Only the offense position decides whether the question is asked, on whichever chart is shown.
  if (!FitsDepthChart(chart, Trim(r.OffensePosition))) {
    const QString question = FromFileText("Use " + Trim(r.FullName) + " out of position?");
    if (!messages_.Ask(question, question)) return;
  }
  PlaceOnDepthChart(state_.teamSlots, slot_, chart, row, player);
  DisplayRosterGrid();
}

void RosterWindow::ComputerDepth_Click() {
  if (!messages_.Ask("Generate Default Depth Charts?", "Generate Default Depth Charts?")) return;
  // The call names a slot and no chart, so it is not limited to the tab on display; hence the
  // question first.
  ComputerDepth(state_.teamSlots, slot_);
  DisplayRosterGrid();
}

void RosterWindow::ClearDepth_Click() {
  if (!messages_.Ask("Clear Depth Charts?", "Clear Depth Charts?")) return;
  ClearDepthCharts(state_.teamSlots, slot_);
  DisplayRosterGrid();
}

}  // namespace tolvane::ui

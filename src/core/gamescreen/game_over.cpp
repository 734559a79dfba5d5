#include "core/gamescreen/game_over.hpp"

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/results/big_games.hpp"

namespace tolvane {

void OpenGameOver(ProgramState& state) {
  GameSwitches& sw = state.switches;
  sw.AutoplayStalled = false;
  sw.ScheduleGame = false;
  sw.NoDisplayMode = false;
  sw.ComputerOnlyGame = false;
  state.situation.CoachTypes[1] = "H";
  state.situation.CoachTypes[2] = "H";
}

std::string PlayoffProgressMessage(const ProgramState& state) {
  if (!state.switches.PlayoffGame) return {};
  const PerSlot<int>& score = state.situation.ScoreBySlot;
  const int winner = score[1] < score[2] ? 2 : 1;  // a tie counts for the visitor
  const TeamRecord& team = state.teamSlots.SlotTeams[winner];
  const int game = state.switches.PlayoffGameNumber;
  if (game == 13 || game == 14) return TrimRight(team.City) + " advances to the Tolvane Football Championship!";
  if (game == 15)
    return "Congratulations to " + TrimRight(team.CoachName) + " on your Tolvane Football Championship!";
  return TrimRight(team.City) + " advances to the next round of the playoffs!";
}

void ExitGameOver(ProgramState& state) {
  OpenGameOver(state);
  if (const std::string news = PlayoffProgressMessage(state); !news.empty())
    state.messages->MessageBox(news, news, MessageIcon::None);
  GameSwitches& sw = state.switches;
  sw.RefreshNews = true;
  sw.GameInProgress = false;
  SlotState& t = state.teamSlots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    t.SlotTeams[slot] = TeamRecord{};
    for (int p = 1; p <= kMaxPlayers; ++p) {
      t.Players(slot, p) = PlayerRecord{};
      for (int kind = 1; kind <= 3; ++kind) t.PlayerStats(kind, slot, p) = StatLineRecord{};
      for (int set = 2; set <= 3; ++set) t.PlayerGameLogTable(set, slot, p) = CombinedSplitsRecord{};
    }
  }
  sw.ScheduleGame = false;
  sw.HostSlot = 0;
  sw.ClientSlot = 0;
}

void ViewBigGameChart(ProgramState& state, int option, const std::string& quantityText) {
  const auto& categories = BigGameChartCategoryList();
  const BigGameChartCategory& category = categories.at(static_cast<std::size_t>(option - 1));
  HandOffReport(state, BigGameChartLines(ReadBigGames(state.setup.LeagueFolder), category, quantityText), "BIGGAME");
}

}  // namespace tolvane

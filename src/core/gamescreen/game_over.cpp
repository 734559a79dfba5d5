#include "core/gamescreen/game_over.hpp"

#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/results/big_games.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/player_stats_text.hpp"

namespace tolvane {

void OpenGameOver(Game& state) {
  GameSwitches& sw = state.switches;
  sw.ScheduleGame = false;
  sw.NoDisplayMode = false;
  sw.ComputerOnlyGame = false;
  state.situation.CoachTypes[1] = CoachKind::Human;
  state.situation.CoachTypes[2] = CoachKind::Human;
}

std::string PlayoffProgressMessage(const Game& state) {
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
  if (const std::string news = PlayoffProgressMessage(state); !news.empty())
    state.messages->MessageBox(news, news, MessageIcon::None);
  // The game-over window mailed or filmed what it needed of the autosave; nothing is left
  // to resume. The network client saved nothing of its copy of the host's game: the saves
  // of these two teams in its league are its own games'.
  if (!state.run.HostsGameCopy) RemoveFinishedExhibitionSaves(state);
  // The game is dropped: between games both sides are the user's, and the main menu
  // rebuilds its panels on what the game left in the league.
  state.DropGame();
  OpenGameOver(state);
  state.switches.RefreshNews = true;
}

void PrintGameOverBoxScore(Game& state, PrintedText& out, bool expanded) {
  SlotState& t = state.teamSlots;
  PrintBoxScoreSummary(state, out);
  if (!expanded) {
    PrintCompactPlayerStats(state, out);
    return;
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    PrintTeamPlayerStats(state, out, slot, t.SlotTeamNumbers[slot], PlayerStatsPlace::BoxScore);
  }
}

HandedOffReport ViewGameOverReport(const League& league, Game& game, GameOverReport report, bool expanded) {
  PrintedText out;
  if (report != GameOverReport::PlayByPlay) PrintGameOverBoxScore(game, out, expanded);
  if (report == GameOverReport::Both) out.EndOpenLine().EndLine().EndLine();
  if (report != GameOverReport::BoxScore) PrintPlayByPlay(game, out);
  return HandOffReport(league, out.TakeLines(), report == GameOverReport::PlayByPlay ? "FINEPRINT" : "BOXSCORE");
}

HandedOffReport ViewBigGameChart(const League& league, int option, const std::string& quantityText) {
  const auto& categories = BigGameChartCategoryList();
  const BigGameChartCategory& category = categories.at(static_cast<std::size_t>(option - 1));
  return HandOffReport(league, BigGameChartLines(ReadBigGames(league.setup.LeagueFolder), category, quantityText),
                       "BIGGAME");
}

}  // namespace tolvane

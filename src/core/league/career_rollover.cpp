#include "core/league/career_rollover.hpp"

#include "core/archive/encyclopedia_add.hpp"
#include "core/archive/encyclopedia_file.hpp"
#include "core/career/aging.hpp"
#include "core/career/career_walk.hpp"
#include "core/career/retirements.hpp"
#include "core/career/rookies.hpp"
#include "core/league/league_tools.hpp"
#include "core/league/stats_reset.hpp"

namespace tolvane {

namespace {

constexpr const char* kRookieStep = "Random Rookies";

// A league tool's failures as the one message that stops the run.
std::string CareerStepFailureText(const char* step, const ToolReport& report) {
  std::string text = step;
  text += ":";
  for (const std::string& f : report.failures) text += "\n" + f;
  return text;
}

CareerProgress StepProgress(ToolProgress& progress, const char* step) {
  return [&progress, step](int done, int total) { progress.Step(step, done, total); };
}

}  // namespace

EncyclopediaAppend CareerEncyclopediaAppend() {
  return [](League& league, ToolProgress& progress) {
    ToolReport report;
    try {
      CareerEnc(league, EncyclopediaPath(league),
                [&progress](int done, int total) { progress.Step(kEncyclopediaStep, done, total); });
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
    }
    return report;
  };
}

CareerOutcome RunCareerTools(League& league, Game& game, const CareerSteps& steps, const RookieNameLists& names,
                             ToolProgress& progress, const EncyclopediaAppend& encyclopedia) {
  CareerOutcome outcome;
  league.leagueRng.SeedFromClock();
  game.switches.RefreshNews = true;
  try {
    // 1. The season as it ended; a failure here keeps the statistics from being reset.
    if (steps.encyclopedia) {
      if (!encyclopedia) {
        outcome.failure = std::string(kEncyclopediaStep) + ": the encyclopedia cannot be written yet.";
        return outcome;
      }
      const ToolReport report = encyclopedia(league, progress);
      if (!report.ok()) {
        outcome.failure = CareerStepFailureText(kEncyclopediaStep, report);
        return outcome;
      }
    }
    // 2.
    if (steps.resetStats) {
      ToolReport report = ResetStats(league, progress);
      // The split lines the slots read from the statistics file went with it.
      game.teamSlots.PlayerGameLogTable.fill(CombinedSplitsRecord{});
      if (report.ok()) report = WeeksOff(league, 99, progress);
      if (!report.ok()) {
        outcome.failure = CareerStepFailureText(kResetStep, report);
        return outcome;
      }
    }
    // 3.
    if (steps.age) AgePlayers(league, StepProgress(progress, "Age All Players One Year"));
    // 4.
    if (steps.retire) RetirePlayers(league, outcome.changes, StepProgress(progress, "Random Retirements"));
    // 5.
    if (steps.releasePercent > 0)
      FreeAgents(league, steps.releasePercent, outcome.changes, StepProgress(progress, "Random Free Agency"));
    // 6. Rookies are written whole or not at all.
    if (steps.rookies > 0) {
      try {
        FileTransaction unit;
        RandomRookies(league, names, steps.rookies);
        unit.Commit();
      } catch (const std::exception& e) {
        league.agents = FreeAgentPool{};
        throw CareerStepError(std::string(kRookieStep) + ": " + e.what());
      }
      league.agents = FreeAgentPool{};
      progress.Step(kRookieStep, 1, 1);
    }
  } catch (const std::exception& e) {
    outcome.failure = e.what();
  }
  return outcome;
}

}  // namespace tolvane

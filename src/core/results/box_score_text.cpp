#include "core/results/box_score_text.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/short_text.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/play_log.hpp"
#include "core/results/player_stats_text.hpp"

namespace tolvane {

namespace {

// Whether a play-log row's clock reads below zero, which ends the printed log. Only a
// text whose first character past the blanks the number reader skips is a minus sign can,
// so the number is read only for such a text; the log is printed every game. A clock is a
// blank or two and digits: a blank is white space and a digit is none in every locale, so
// only another character asks the classification, a call for every character otherwise.
// The clocks the log writes (" 7:05", "12:30") show a digit first or after one blank, which
// is looked at before anything else, in line with the readying of every row.
[[gnu::always_inline]] inline bool ClockBelowZero(std::string_view clock) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (clock.size() >= 2 && (digit(clock[0]) || (clock[0] == ' ' && digit(clock[1])))) return false;
  std::size_t i = 0;
  for (; i < clock.size(); ++i) {
    const char c = clock[i];
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') return false;
    if (!std::isspace(static_cast<unsigned char>(c))) break;
  }
  if (i == clock.size() || clock[i] != '-') return false;
  return LeadingNumber(clock) < 0;
}

constexpr int kLineScorePeriods = 5;  // four quarters and overtime, the columns the line score has
constexpr double kRegulationSeconds = 3600;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A comparison row: the label from column 1, the visitor's value ending at column 22 and
// the home side's at column 33.
void ComparisonRow(PrintedText& out, std::string_view label, std::string_view visitor, std::string_view home) {
  out.Text(label);
  out.Tab(23 - static_cast<int>(visitor.size())).Text(visitor);
  out.Tab(34 - static_cast<int>(home.size())).Text(home);
  out.EndLine();
}

// A side's figures in a comparison row, put together in place: a few numbers, the widest
// of them some 35 characters.
using Figures = ShortText<48>;

Figures Figure(long long n) {
  Figures text;
  text << n;
  return text;
}

Figures Joined(long long a, long long b) {
  Figures text;
  text << a << '-' << b;
  return text;
}

// Minutes and seconds of possession, "31:05", put together in place as the figures are.
Figures PossessionText(double seconds) {
  const long long whole = RoundHalfEven(seconds);
  const int rest = static_cast<int>(whole % 60);
  Figures text;
  text << whole / 60 << ':';
  if (rest < 10) text << '0';
  text << rest;
  return text;
}

}  // namespace

std::string TodayText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday) + "-" + std::to_string(local.tm_year + 1900);
}

void PrintBoxScoreSummary(Game& state, PrintedText& out, std::string_view dateText) {
  SlotState& t = state.teamSlots;
  GameStats& g = state.stats;
  const Situation& sit = state.situation;
  const GameSwitches& sw = state.switches;
  const GameWeather& w = state.weather;
  t.ReportStatKind = StatKind::Game;

  // 1. The banner.
  if (sw.PlayoffGame) out.Text(sw.PlayoffGameNumber == 15 ? "* Championship * " : "* Playoff * ");
  // The texts below are read where they stand, trimmed or not, and the numbers written in
  // place: the box score is printed at every end of game.
  if (dateText.empty())
    out.Text(TodayText());
  else
    out.Text(dateText);
  out.Text("   ");
  out.Text(TrimmedRight(w.GamePark.StadiumName));
  out.Text("    Temp:").Number(w.Temperature).Text(" ").Text("Wind:").Text(w.WindText).Text(" ");
  if (TrimmedRight(w.WeatherText) != "None") out.Text(w.WeatherText).Text(" ");
  if (sw.HostSlot != 0) out.Text(" *Internet*");
  out.Text("   ").Text("MVP:").Text(g.PlayerOfGameName).EndLine();

  // 2. A scenario is marked as such.
  if (sw.ScenarioGame) {
    out.EndLine();
    out.Text(std::string(29, '*') + " Scenario Game Only " + std::string(41, '*')).EndLine();
    out.EndLine();
  }
  out.EndLine();

  // 4. The line score: the completed periods (at least one), overtime only when played
  // and scored in.
  int periods = sit.Quarter - 1;
  if (periods < 1) periods = 1;
  if (t.TeamMiscs[1].PossessionSeconds[StatKind::Game] + t.TeamMiscs[2].PossessionSeconds[StatKind::Game] >
      kRegulationSeconds)
    periods = kLineScorePeriods;
  if (periods > kLineScorePeriods) periods = kLineScorePeriods;
  if (periods >= kLineScorePeriods && sit.ScoreByQuarter(1, periods) == 0 && sit.ScoreByQuarter(2, periods) == 0)
    --periods;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const TeamRecord& team = t.SlotTeams[slot];
    out.Number(team.BaseYear).Text(" ").Text(TrimmedRight(team.City).substr(0, 22));
    if (sw.GameType == GameKind::League) {
      out.Text(" (").Text(Joined(team.Wins, team.Losses));
      if (team.Ties != 0) out.Text("-").Number(team.Ties);
      out.Text(")");
    }
    for (int p = 1; p <= periods; ++p) out.Tab(32 + 4 * p).Field(Figure(sit.ScoreByQuarter(slot, p)), 4);
    out.Tab(58).Field(Figure(sit.ScoreBySlot[slot]), 4).EndLine();
  }

  // 5. The scoring summary.
  out.EndLine();
  const int scoringLines = std::min(g.ScoringLineCount, g.ScoringSummaryLines.size());
  for (int i = 1; i <= scoringLines; ++i) out.Text(TrimmedRight(g.ScoringSummaryLines[i])).EndLine();
  out.EndLine();

  // 6. The two sides compared.
  ComparisonRow(out, "", Trimmed(t.SlotTeams[1].Abbreviation), Trimmed(t.SlotTeams[2].Abbreviation));
  auto row = [&](std::string_view label, auto value) { ComparisonRow(out, label, value(1), value(2)); };
  row("First Downs", [&](int s) { return Figure(g.FirstDownsBySlot[s]); });
  row("Rushes", [&](int s) { return Joined(g.RushAttemptsBySlot[s], g.RushYardsBySlot[s]); });
  row("Passes", [&](int s) {
    Figures passes = Joined(g.PassAttemptsBySlot[s], g.PassCompletionsBySlot[s]);
    passes << '-' << g.PassYardsBySlot[s];
    return passes;
  });
  row("Sacked", [&](int s) { return Joined(g.TimesSackedBySlot[s], g.SackYardsLostBySlot[s]); });
  row("Fumble", [&](int s) { return Figure(g.FumblesBySlot[s]); });
  row("Penalties", [&](int s) { return Joined(g.PenaltiesBySlot[s], g.PenaltyYardsBySlot[s]); });
  row("Turnovers", [&](int s) { return Figure(g.TurnoversBySlot[s]); });
  if (t.TeamMiscs[1].ChallengesMade[StatKind::Game] != 0 || t.TeamMiscs[2].ChallengesMade[StatKind::Game] != 0) {
    row("Challenges", [&](int s) {
      return Joined(t.TeamMiscs[s].ChallengesWon[StatKind::Game], t.TeamMiscs[s].ChallengesMade[StatKind::Game]);
    });
  }
  row("Time", [&](int s) { return PossessionText(t.TeamMiscs[s].PossessionSeconds[StatKind::Game]); });
  row("Third Down", [&](int s) { return Joined(g.ThirdDownConversionsBySlot[s], g.ThirdDownAttemptsBySlot[s]); });
  row("Fourth Down", [&](int s) { return Joined(g.FourthDownConversionsBySlot[s], g.FourthDownAttemptsBySlot[s]); });
  for (int s = 1; s <= kSlots; ++s)
    g.NetOffenseBySlot[s] = g.RushYardsBySlot[s] + g.PassYardsBySlot[s] - g.SackYardsLostBySlot[s];
  row("Net Offense", [&](int s) { return Figure(g.NetOffenseBySlot[s]); });

  // 7. Injuries.
  if (Trimmed(g.InjuryList).empty() && sw.GameOver) g.InjuryList = "none";
  out.EndLine();
  out.Text("Injuries:").Text(g.InjuryList).EndLine();
  out.EndLine();
}

namespace {

// Readies one row as printed; false when its clock ends the printed log.
[[gnu::always_inline]] inline bool ReadyRow(PlayLogLine& row) {
  if (ClockBelowZero(row.ClockText)) return false;
  // The result and the calls print one character short of their columns, which
  // keeps a blank between the columns; the row keeps what was printed.
  row.ResultText.Cut(PlayLogLine::kResultTextWidth - 1);
  row.OffensiveCall.Cut(PlayLogLine::kOffensiveCallWidth - 1);
  row.DefensiveCall.Cut(PlayLogLine::kDefensiveCallWidth - 1);
  return true;
}

}  // namespace

PrintedPlayLog ReadyPlayByPlay(Game& state) {
  GameStats& g = state.stats;
  // The rows the log holds are gone through in place, one after another: the fine print is
  // readied at every end of game, some 180 rows, each of which would otherwise be reached
  // through the log's look-up and its test for growth. A count past the rows held grows the
  // log as it is reached, as PlayLogRow grows it.
  std::vector<PlayLogLine>& rows = g.PlayLog.raw();
  const int held = std::min(g.PlayLogCount, static_cast<int>(rows.size()));
  PlayLogLine* row = rows.data();
  for (int r = 1; r <= held; ++r, ++row)
    if (!ReadyRow(*row)) return {r - 1, false};
  for (int r = std::max(held, 0) + 1; r <= g.PlayLogCount; ++r)
    if (!ReadyRow(PlayLogRow(g, r))) return {r - 1, false};
  return {std::max(g.PlayLogCount, 0), state.switches.GameOver};
}

void PrintPlayByPlay(Game& state, PrintedText& out) {
  const PrintedPlayLog printed = ReadyPlayByPlay(state);
  for (int r = 1; r <= printed.rows; ++r) out.Line(PlayLogRowText(PlayLogRow(state.stats, r)));
  if (printed.gameLine) out.Text("Game").EndLine();
}

void PrintBoxScore(Game& state, PrintedText& out, BoxScoreStyle style, std::string_view dateText) {
  SlotState& t = state.teamSlots;
  PrintBoxScoreSummary(state, out, dateText);
  if (style == BoxScoreStyle::Expanded) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      PrintTeamPlayerStats(state, out, slot, t.SlotTeamNumbers[slot], PlayerStatsPlace::BoxScore);
    }
  } else {
    PrintCompactPlayerStats(state, out);
  }
}

std::vector<std::string> BoxScoreLines(Game& state, BoxScoreStyle style, std::string_view dateText) {
  PrintedText out;
  PrintBoxScore(state, out, style, dateText);
  return out.TakeLines();
}

std::vector<std::string> FinePrintLines(Game& state) {
  PrintedText out;
  PrintPlayByPlay(state, out);
  return out.TakeLines();
}

}  // namespace tolvane

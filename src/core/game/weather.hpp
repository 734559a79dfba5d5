#pragma once
// The game's weather, drawn once from the stadium and the month, and the betting line
// between the two teams.

#include <optional>
#include <string>

#include "core/data/state.hpp"

namespace tolvane {

// Month numbers: 1 August, 2 September, 3 October, 4 November, 5 December, 6 January.
int MonthByGamesPlayed(int gamesPlayed);

// Draws temperature, wind and rain or snow for GameFlow::ParkNumber and WeatherMonth
// (chosen from the home team's games when none is), once per game and never after kickoff.
void SetWeather(League& league, Game& state);

// The labels of the set-up window.
std::optional<std::string> HomeFieldLabel(const League& league, const Game& game);
std::string TemperatureLabel(const Game& state);
std::string WindLabel(const Game& state);
std::string PrecipitationLabel(const Game& state);

// "<nickname> favored by <n>", "Even Matchup", or "No line for this game".
std::string PointSpreadText(const League& league, const Game& game);

}  // namespace tolvane

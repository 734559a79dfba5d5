#pragma once
// The weather and ground of the game in progress: drawn once per game from the home
// team's stadium, saved with the game in the box file and the halted-game autosaves.

#include <string>

#include "core/data/league_records.hpp"

namespace tolvane {

struct GameWeather {
  int ParkNumber = 0;   // stadium record number in FBPARKS
  ParkRecord GamePark;  // the home park
  std::string WeatherText = "None";  // "None", "Dome", "Light Rain", "Rain", ..., "Heavy Snow"
  std::string WindText = "Calm";     // "Calm", "0-5", "0-10", ..., "40+", "Dome"
  int Temperature = 0;               // whole degrees Fahrenheit
  int WindSpeed = 0;                 // miles per hour
  double FieldConditionFactor = 0;   // field speed; below 0 on a wet field
  int SnowLevel = 0;                 // 0 = none
  int RainLevel = 0;                 // 0 = none
  int WeatherMonth = 0;              // 0 none chosen, 1 August .. 6 January
};

}  // namespace tolvane

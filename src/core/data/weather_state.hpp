#pragma once
// The weather and ground of the game in progress, set when the game is set up from the
// home stadium and kept in the box file.

#include <string>

namespace tolvane {

struct WeatherState {
  std::string WeatherText = "None";  // "None", "Dome", "Light Rain" .. "Heavy Snow"
  std::string WindText = "Calm";     // "Calm", "0-5", "0-10", "5-15" .. "40+", "Dome"
  int Temperature = 0;               // whole degrees F
  int WindSpeed = 0;                 // mph
  double FieldConditionFactor = 0;   // field speed; below 0 on a wet field
  int SnowLevel = 0;
  int RainLevel = 0;
};

}  // namespace tolvane

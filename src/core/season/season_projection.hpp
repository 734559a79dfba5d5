#pragma once
// The season projection: the teams of numbers 1 to 48 turned into a projected next season.
// Every player ages a year; his real-life line becomes the 2005 season and its figures are
// scaled by chance by his age (the young improve, the old decline), with extra jitter for
// touchdowns, interceptions, fumbles and longest plays.

#include <string>

namespace tolvane {

struct PlayerRecord;
struct League;
struct StatLineRecord;
class Random;

inline constexpr int kProjectionYear = 2005;
inline constexpr int kProjectionLastTeam = 48;
inline constexpr const char* kProjectionAlreadyMade = "These teams are already listed as 2005!";

// Count * factor, plus 0.5, rounded to the nearest whole number (halves to even): 3 at a
// factor of 1 becomes 4, 2 stays 2.
long long StepRound(double x);

// One player entry projected: his age, his real-life line's season and figures. Every
// count stays inside its field's width.
void ProjectPlayer(PlayerRecord& player, StatLineRecord& real, int baseYear, Random& rng);

struct ProjectionResult {
  bool alreadyMade = false;  // the teams already carry the projection year; nothing changed
  int teams = 0;
};

// Every named team of numbers 1..48, loaded with a copy of the league into a game of its
// own (the league's season length stays as it is), projected and saved.
// Refused (alreadyMade) when the first of them already has the projection year as its base
// year. Draws from program.leagueRng. Throws FileError.
ProjectionResult ProjectSeason(League& program);

}  // namespace tolvane

#pragma once
// The team directory (CITY), the division names (DIVISION) and the stadium table
// (FBPARKS, program folder).

#include <string>

#include "core/data/state.hpp"

namespace tolvane {

// The stadium whose first six letters prove that FBPARKS is the program's own table.
inline constexpr const char* kMarkerStadium = "Tolvan";
inline constexpr const char* kFatalStopText =
    "Tolvane Football has encountered a fatal error. Please contact Zorl Vimm Vavudu";

void LoadCities(League& state);  // a file that cannot be used is a start-up problem
// Whether `folder` holds a league: its team directory CITY or its team file TEAMS.
bool HoldsLeague(const fs::path& folder);
void SaveCities(const League& state);  // throws FileError

// Returns false when the league folder could not be used; the state then runs on the
// program folder for this session, and the user has been told.
bool LoadDivisions(League& state);
void SaveDivisions(const League& state);  // throws FileError

// Loads FBPARKS from the program folder, rewriting record 1 as the neutral park.
// Returns false when the table holds no stadium carrying the marker name (the fatal stop).
bool LoadParks(League& state);
// The fatal stop: its message, then which stadium table stopped the program and what the
// user can do about it, titled with the message alone, with the error icon.
void ShowFatalStop(League& state);
void SaveParks(League& state);  // throws FileError

ParkRecord NeutralPark();
// The stadium table shipped with the program (record 1 the neutral park).
List1<ParkRecord> ShippedParks();
// Writes the shipped table as FBPARKS into `folder`.
void WriteShippedParks(const fs::path& folder);

// Division of a team number: 1..48 lie in divisions 1..6 (eight each, in the order
// 1, 4, 2, 5, 3, 6), 49..192 in divisions 7..18 (twelve each).
int DivisionOfTeam(int teamNumber);
// The report filter's OK: every team number of a chosen division marked in SelectedTeams,
// every other one cleared.
void MarkTeamsOfChosenDivisions(ReportFilter& filter);

// Conference of a division: 1 for 1, 2, 3 and 7; 2 for 4, 5, 6 and 8; 0 for the rest.
int ConferenceOfDivision(int division);

}  // namespace tolvane

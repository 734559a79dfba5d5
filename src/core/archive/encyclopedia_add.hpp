#pragma once
// Adding seasons to the encyclopedia: every player of every named team, one entry each,
// from the current league at the season rollover (CareerEnc) or from a season folder the
// user chooses (the season add). Either add is one piece: its entries are written together
// at the end or, when something fails, none of them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/data/state.hpp"

namespace tolvane {

// `done` of `total` teams read.
using EncyclopediaProgress = std::function<void(int done, int total)>;

struct EncyclopediaAdded {
  int teams = 0;    // named teams read
  int entries = 0;  // entries written
  bool alreadyThere = false;  // the add of a run cut short was found whole: nothing written
};

// What the rollover keeps of its add, so that a run cut short never adds the season twice:
// where the add of such a run began (from the rollover's record), and how to record where
// this add begins before it writes.
struct CareerEncPlace {
  std::optional<std::uint64_t> begunAt;
  std::function<void(std::uint64_t start)> beginning;
};

// The rollover's step: every player of every named team of the current league with the
// season just finished, in team-number and roster order. The copy carries the club's
// season year (its base year) in place of the salary and in its real-life line's year, so
// that a career season is listed under the year it was played; the league is not written.
// Throws FileError (the file as long as before) when a team cannot be read or the
// encyclopedia cannot be written. With `place.begunAt`, the entries found whole there (the
// add of a run cut short got through) are not added again.
EncyclopediaAdded CareerEnc(League& league, const fs::path& encyclopedia, const EncyclopediaProgress& progress = {},
                            const CareerEncPlace& place = {});

// The season add: every player entry of every team named in the team directory of
// `seasonFolder`, as stored (empty roster entries too; the search never lists them). The
// folder is only read, and the program's current league stays as it is. A folder without a
// team directory, or whose directory names no team, adds nothing. Throws FileError as
// CareerEnc.
EncyclopediaAdded AddSeasonFolder(const League& current, const fs::path& seasonFolder, const fs::path& encyclopedia,
                                  const EncyclopediaProgress& progress = {});

}  // namespace tolvane

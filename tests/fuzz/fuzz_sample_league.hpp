#pragma once
// The sample league of the fuzz targets' seeds, in a folder of its own.
#include <cstdint>
#include <memory>

#include "core/data/directory.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane::fuzz {

// The folder is given the stadium table from the engine itself: the fuzz targets stand
// where no shipped files are.
struct FuzzSampleLeague {
  FuzzSampleLeague(int teams, std::uint64_t seed)
      : state((WriteShippedParks(folder.path()), test::OpenSampleLeague(folder.path(), teams, seed))) {}
  test::TempFolder folder;
  std::unique_ptr<ProgramState> state;
};

}  // namespace tolvane::fuzz

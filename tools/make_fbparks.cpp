// Writes the stadium table shipped with the program (FBPARKS) into a folder, from the
// readable table data/parks.csv compiled into the engine.
#include <cstdio>
#include <exception>

#include "core/data/directory.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-fbparks FOLDER\n");
    return 2;
  }
  try {
    tolvane::WriteShippedParks(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

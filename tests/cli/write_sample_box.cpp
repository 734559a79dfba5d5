// Writes the test game's box file: write_sample_box FILE [damaged|short]. "damaged" gives
// slot 1 eighty players, "short" cuts the file to 30,000 bytes.
#include <cstring>
#include <iostream>

#include "core/data/files.hpp"
#include "core/results/box_file.hpp"
#include "support/box_fixture.hpp"

int main(int argc, char** argv) {
  using namespace tolvane;
  if (argc < 2) {
    std::cerr << "usage: write_sample_box FILE [damaged|short]\n";
    return 2;
  }
  test::BoxFixture game;
  Bytes bytes = BuildBoxFile(game.s, game.s, test::kBoxDate);
  if (argc > 2 && std::strcmp(argv[2], "damaged") == 0) bytes[100 + 6] = 80;
  if (argc > 2 && std::strcmp(argv[2], "short") == 0) bytes.resize(30000);
  WriteWholeFile(argv[1], bytes);
  return 0;
}

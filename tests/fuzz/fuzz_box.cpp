// Fuzz target: a box-score file as any bytes, its layout told by its length, loaded into a
// game and printed back.
#include "core/results/box_file.hpp"
#include "fuzz_input.hpp"
#include "support/box_fixture.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  test::BoxFixture game;
  return {BuildBoxFile(game.s, test::kBoxDate), Bytes(kOldBoxFileBytes, 0), Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  const std::span<const Byte> bytes(data, size);
  const BoxLayout layout = BoxLayoutOfLength(size);
  const BoxLoadResult loaded = LoadBoxBytes(*league.state, bytes, layout, "BOX1.BOX");
  if (loaded.ok) StoredBoxScoreText(bytes, layout);
  return 0;
}

// Fuzz target: a box-score file as any bytes, its layout told by its length, loaded into a
// game and printed back.
#include "core/results/box_file.hpp"
#include "fuzz_input.hpp"
#include "support/box_fixture.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  test::BoxFixture game;
  return {BuildBoxFile(game.s, game.s, test::kBoxDate), Bytes(kOldBoxFileBytes, 0), Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  // The load reads no file and no earlier state: a file it refuses changes nothing, and one
  // it takes replaces all it loads. Read as a halted game being resumed, it also takes the
  // game header.
  ProgramState& s = fuzz::ProcessState();
  s.switches.ResumingGame = true;
  const std::span<const Byte> bytes(data, size);
  const BoxLayout layout = BoxLayoutOfLength(size);
  const BoxLoadResult loaded = LoadBoxBytes(s, bytes, layout, "BOX1.BOX");
  if (loaded.ok) StoredBoxScoreText(bytes, layout);
  return 0;
}

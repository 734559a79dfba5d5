// Fuzz target: the body of a GAME-COMING as any bytes (cut or filled with zeros to its
// length), read and, when it reads as a game, made into the client's game.
#include "core/gamescreen/internet_game_setup.hpp"
#include "core/network/game_setup_message.hpp"
#include "fuzz_input.hpp"
#include "link_seeds.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  const Bytes built = BuiltGameSetup();
  return {Bytes(built.begin() + kHeaderLength, built.end()), Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  static ProgramState* const state = new ProgramState;
  Bytes message = MessageHeader(MessageKind::GameComing);
  message.insert(message.end(), data, data + std::min(size, kGameSetupLength - kHeaderLength));
  message.resize(kGameSetupLength, 0);
  std::string error;
  if (const auto read = ReadGameSetupMessage(message, error)) IntGameSetup(*state, *read);
  return 0;
}

#pragma once
// The seeds of the game link's fuzz targets: every kind's message, and a GAME-COMING built
// from a game of the sample league.
#include <vector>

#include "core/network/game_messages.hpp"
#include "core/network/game_setup_message.hpp"
#include "support/sample_league.hpp"

namespace tolvane::fuzz {

inline Bytes BuiltGameSetup() {
  test::SampleLeague league{2, 11};
  ProgramState& s = *league.state;
  s.NewGame();
  test::LoadLeagueTeam(s, 1, 1);
  test::LoadLeagueTeam(s, 2, 2);
  s.switches.ClientSlot = 1;
  s.switches.HostSlot = 2;
  return BuildGameSetupMessage(s, true);
}

// Every kind's message alone, then `prefix` followed by all kinds one after another.
inline std::vector<Bytes> EveryKindSeeds(const Bytes& prefix) {
  std::vector<Bytes> seeds;
  Bytes all = prefix;
  for (const MessageKindInfo& info : MessageKinds()) {
    Bytes m = info.kind == MessageKind::Chat ? ChatMessage("hello")
              : info.kind == MessageKind::HereIsMyName ? HereIsMyNameMessage("Pat")
                                                       : MakeMessage(info.kind);
    if (info.kind == MessageKind::GameComing) m = BuiltGameSetup();
    seeds.push_back(m);
    all.insert(all.end(), m.begin(), m.end());
  }
  seeds.push_back(all);
  return seeds;
}

}  // namespace tolvane::fuzz

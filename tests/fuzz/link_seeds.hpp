#pragma once
// The seeds of the game link's fuzz targets: every kind's message, and a GAME-COMING built
// from a game of the sample league.
#include <vector>

#include "core/data/directory.hpp"
#include "core/game/engine_routines.hpp"
#include "core/gamescreen/head_to_head_client.hpp"
#include "core/gamescreen/head_to_head_host.hpp"
#include "core/gamescreen/internet_game_setup.hpp"
#include "core/network/call_messages.hpp"
#include "core/network/game_messages.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/network/host_messages.hpp"
#include "fuzz_sample_league.hpp"

namespace tolvane::fuzz {

inline Bytes BuiltGameSetup() {
  FuzzSampleLeague league{2, 11};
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

// A host's game that sends nowhere and waits for nobody.
struct SilentHostOutput : HostGameOutput {
  void Send(std::span<const Byte>) override {}
  void Refused(const std::string&) override {}
  bool WaitFor(const std::function<bool()>&) override { return false; }
};

// A head-to-head game of the sample league on the host, set up with its client (the home
// team) and waiting for the client's first call; made once, copied for every input.
inline const ProgramState& MidGameHost() {
  static FuzzSampleLeague league{2, 11};
  static const bool ready = [] {
    ProgramState& s = *league.state;
    s.leagueRng.Seed(5);
    s.leagueRng.SetFixedSeed(true);
    if (!PrepareHostGame(s, {1, 2, 2, false}).empty()) return false;
    SilentHostOutput output;
    HostGame game(s, output, s.silentDecisions);
    game.Install();
    KickOffHostGame(s);
    return true;
  }();
  (void)ready;
  return *league.state;
}

// The state of a program playing the game of `base`: its league and its game, with ports
// of its own.
// `s` made the same as `base` again, over what it holds: its texts and tables keep their
// storage, so that a state kept for a whole run is put back cheaply.
inline void RestoreGame(ProgramState& s, const ProgramState& base) {
  static_cast<League&>(s) = static_cast<const League&>(base);
  static_cast<Game&>(s) = static_cast<const Game&>(base);
  s.messages = &s.silentMessages;
  s.leagueHold = nullptr;
}

inline std::unique_ptr<ProgramState> CopyOfGame(const ProgramState& base) {
  auto s = std::make_unique<ProgramState>();
  RestoreGame(*s, base);
  return s;
}

// The client's side of the same game, set up from the host's GAME-COMING.
inline const ProgramState& MidGameClient() {
  static const std::unique_ptr<ProgramState> client = [] {
    const ProgramState& host = MidGameHost();
    auto s = std::make_unique<ProgramState>();
    s->rules = host.rules;
    s->run.OwnRoutines = std::make_shared<EngineRoutines>();
    std::unique_ptr<ProgramState> copy = CopyOfGame(host);
    std::string error;
    const std::unique_ptr<GameSetupMessage> setup =
        ReadGameSetupMessage(BuildGameSetupMessage(*copy, host.rules.TwoPointRule), error);
    if (setup) IntGameSetup(*s, *setup);
    return s;
  }();
  return *client;
}

// The calls and answers a client sends in a game, built from the client's side.
inline std::vector<Bytes> ClientGameMessages() {
  std::unique_ptr<ProgramState> c = CopyOfGame(MidGameClient());
  c->calls.PlayCall = OffenseCall::Dive;
  c->calls.BallCarrier = c->teamSlots.OffenseLineups(1, 1, 2);
  std::vector<Bytes> out = {OffenseCallMessage(*c, false), OffenseCallMessage(*c, true), LineupMessage(*c, 2),
                            PenaltyMessage(true), ClockChoiceMessage('N'), MakeMessage(MessageKind::Timeout)};
  c->calls.DefenseCall = DefensivePlay::Basic;
  out.push_back(DefenseCallMessage(*c));
  for (PlayPhase p : {PlayPhase::Kickoff, PlayPhase::KickReturn, PlayPhase::Punt, PlayPhase::PuntReturn,
                      PlayPhase::FieldGoal, PlayPhase::FieldGoalReturn, PlayPhase::ExtraPoint})
    out.push_back(KickCallMessage(*c, p));
  return out;
}

// What a host sends in a game, built from the host's side.
inline std::vector<Bytes> HostGameMessages() {
  std::unique_ptr<ProgramState> h = CopyOfGame(MidGameHost());
  h->narration.PbpLineCount = 3;
  for (int i = 1; i <= 3; ++i) h->narration.PlayTextLines[i] = "A line of the play";
  return {PlayboxMessage(*h),        ScoreboardMessage(*h), ClockMessage(*h),
          RefereeMessage(*h),        PlayByPlayMessage(*h), StatsUpdateMessageOf(*h, 2, true),
          SpecialUpdateMessageOf(*h), LineupMessage(*h, 1), CoinTossFormMessage(*h, "Visitors @ Home"),
          DisplayChallengeMessage(*h, "The ruling may be reviewed"), ChallengeResultsMessage("The ruling stands")};
}

}  // namespace tolvane::fuzz

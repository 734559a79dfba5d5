// The two ends of the game link over the in-memory sockets: the call, its answers, the
// failures the user is told of, and what a peer cannot do.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/network/game_links.hpp"
#include "core/network/memory_network.hpp"

namespace tolvane {
namespace {

using namespace std::chrono_literals;

// Each callback becomes one log line, a word and then its argument, so one vector compares both
// the order and the wording of events. An empty message still leaves the blank after the word,
// which is why a caller who cancels shows up as "left ".
struct HostLinkRecorder : HostLinkEvents {
  std::vector<std::string> log;
  std::vector<Frame> messages;
  void CallerNamed(const std::string& name) override { log.push_back("named " + name); }
  void CallerLeft(const std::string& message) override { log.push_back("left " + message); }
  void OpponentLost(const std::string& message) override { log.push_back("lost " + message); }
  void GameReady() override { log.push_back("ready"); }
  void MessageReceived(const Frame& frame) override { messages.push_back(frame); }
};

struct ClientLinkRecorder : ClientLinkEvents {
  std::vector<std::string> log;
  std::vector<Frame> messages;
  void CallFailed(const std::string& message) override { log.push_back("failed " + message); }
  void CallAccepted() override { log.push_back("accepted"); }
  void CallDeclined() override { log.push_back("declined"); }
  void HostBusy() override { log.push_back("busy"); }
  // Only the size is kept; it counts the whole frame, header included.
  void GameComing(const Frame& frame) override { log.push_back("game " + std::to_string(frame.bytes.size())); }
  void LinkLost(const std::string& message) override { log.push_back("lost " + message); }
  void MessageReceived(const Frame& frame) override { messages.push_back(frame); }
};

// A peer that speaks raw bytes: what it receives is kept, what it sends is up to the test.
struct RawLinkPeer : ConnectEvents, ConnectionEvents, ListenerEvents {
  // Null until Connected has run, so a test must pump the network before it calls Send.
  std::unique_ptr<Connection> connection;
  std::unique_ptr<PendingConnect> pending;
  Bytes received;
  bool closed = false;
  bool failed = false;
  // Takes ownership of the connection and registers this peer for its events; without SetEvents
  // neither DataArrived nor ConnectionClosed would be reported here. A further connection would
  // replace the one held.
  void Connected(std::unique_ptr<Connection> c) override {
    connection = std::move(c);
    connection->SetEvents(this);
  }
  void ConnectFailed(ConnectFailure) override { failed = true; }
  // Bytes pile up over all deliveries and are never cleared, so a test that wants one message
  // looks at a prefix of Text().
  void DataArrived(std::span<const Byte> bytes) override { received.insert(received.end(), bytes.begin(), bytes.end()); }
  void ConnectionClosed() override { closed = true; }
  // Lets the same type play the host: given to net.Listen, it treats an incoming connection just
  // like one it made itself.
  void ConnectionRequested(std::unique_ptr<Connection> c) override { Connected(std::move(c)); }
  void Send(const Bytes& b) { connection->Send(b); }
  std::string Text() const { return std::string(received.begin(), received.end()); }
};

// The members are destroyed in reverse order, so both links go before the recorders and the
// network they were constructed with. Keep net and the recorders declared above host and client.
struct GameLinkTest : ::testing::Test {
  MemoryNetwork net;
  HostLinkRecorder hostEvents;
  ClientLinkRecorder clientEvents;
  LinkTimes times;
  std::unique_ptr<HostLink> host;
  std::unique_ptr<ClientLink> client;
  std::uint16_t port = 0;

  void SetUp() override {
    host = std::make_unique<HostLink>(net, hostEvents, times);
    client = std::make_unique<ClientLink>(net, clientEvents, times);
    std::string error;
    // The link is asked to listen on port 0 and the real port is read back afterwards. A fatal
    // failure here keeps the test body from running with an unusable host.
    ASSERT_TRUE(host->Listen("", 0, error)) << error;
    port = host->Port();
  }
  // One Pump carries the whole opening: the connection, the host's ID-REQUEST and the caller's
  // name in reply. Afterwards a free host is Named and the client is Identified, but nothing is
  // accepted yet.
  void CallAndName(const std::string& name = "Pat") {
    client->Call("127.0.0.1", port, name);
    net.Pump();
  }
};

TEST_F(GameLinkTest, TheCallIsNamedAcceptedAndTheGameGoesOver) {
  CallAndName("Pat");
  EXPECT_EQ(hostEvents.log, std::vector<std::string>{"named Pat"});
  EXPECT_EQ(host->state(), HostLink::State::Named);
  EXPECT_EQ(client->state(), ClientLink::State::Identified);

  host->Accept();
  net.Pump();
  EXPECT_EQ(clientEvents.log, std::vector<std::string>{"accepted"});
  EXPECT_TRUE(host->Accepted());

  // MakeMessage without a body still yields a message of full length, so the client sees all
  // 160860 bytes although no real game was packed.
  host->SendGame(MakeMessage(MessageKind::GameComing));
  net.Pump();
  EXPECT_EQ(clientEvents.log.back(), "game 160860");
  client->SendGameReady();
  net.Pump();
  EXPECT_EQ(hostEvents.log.back(), "ready");
  EXPECT_EQ(host->state(), HostLink::State::GameReady);

  // Chat passes both ways once accepted.
  host->Send(ChatMessage("hello client"));
  client->Send(ChatMessage("hello host"));
  net.Pump();
  // Exactly one message on each side also shows that the accept, the game and the ready answer
  // went to their own callbacks and not to MessageReceived. The assertion must come before the
  // index below it.
  ASSERT_EQ(clientEvents.messages.size(), 1u);
  EXPECT_EQ(ChatTextOf(clientEvents.messages[0].bytes), "hello client");
  ASSERT_EQ(hostEvents.messages.size(), 1u);
  EXPECT_EQ(ChatTextOf(hostEvents.messages[0].bytes), "hello host");

  // The host leaves: the client is told.
  host->Close();
  net.Pump();
  EXPECT_EQ(clientEvents.log.back(), std::string("lost ") + kHostConnectionLost);
}

TEST_F(GameLinkTest, ADeclinedCallerIsToldAndTheHostWaitsForTheNext) {
  CallAndName("Pat");
  host->Decline();
  net.Pump();
  EXPECT_EQ(clientEvents.log, std::vector<std::string>{"declined"});
  EXPECT_EQ(client->state(), ClientLink::State::Idle);
  EXPECT_EQ(host->state(), HostLink::State::Listening);
  EXPECT_EQ(host->CallerName(), "");

  // The same client object calls again, which works because the decline brought it back to Idle
  // and the host back to Listening with the old name cleared.
  CallAndName("Lee");
  EXPECT_EQ(hostEvents.log.back(), "named Lee");
}

TEST_F(GameLinkTest, TheClientIsToldWhyACallFails) {
  struct Case {
    std::string address;
    std::uint16_t port;
    std::chrono::seconds wait;
    std::string message;
  };
  // A silent address never answers, so only the client's own time limit can end that call.
  net.MakeSilent("192.0.2.1");
  const std::uint16_t closed = static_cast<std::uint16_t>(port + 1);
  const std::vector<Case> cases = {
      {"127.0.0.1", closed, 0s, "No game session is open at 127.0.0.1."},
      {"192.0.2.1", port, 21s, "192.0.2.1 could not be reached."},
      {"nobody.invalid", port, 0s, "nobody.invalid could not be reached."},
  };
  // The cases share one client, so each must end in Idle before the next Call. The log is cleared
  // first, so that exactly one failure per case is compared.
  for (const Case& c : cases) {
    clientEvents.log.clear();
    client->Call(c.address, c.port, "Pat");
    net.Pump();
    // With a wait of 0s the clock stands still, so those two failures must come from the network.
    // The silent address gets 21 seconds, one more than the 20 the link allows for a connection,
    // and it is Tick that notices the limit has passed.
    net.Advance(c.wait);
    client->Tick();
    net.Pump();
    EXPECT_EQ(clientEvents.log, std::vector<std::string>{"failed " + c.message}) << c.address;
    EXPECT_EQ(client->state(), ClientLink::State::Idle) << c.address;
  }
}

TEST_F(GameLinkTest, ASilentCallerIsClosedAndTheHostListensAgain) {
  RawLinkPeer silent;
  silent.pending = net.Connect("127.0.0.1", port, silent);
  net.Pump();
  EXPECT_EQ(silent.Text(), "ID-REQUEST          ");
  // The limit for giving a name is bracketed: after 4 seconds the caller is still connected, after
  // 4 + 2 = 6 he is closed. Moving the clock is not enough, since the host acts on it in Tick.
  net.Advance(4s);
  host->Tick();
  EXPECT_FALSE(silent.closed);
  net.Advance(2s);
  host->Tick();
  net.Pump();
  EXPECT_TRUE(silent.closed);
  EXPECT_EQ(host->state(), HostLink::State::Listening);
  CallAndName("Pat");
  EXPECT_EQ(hostEvents.log.back(), "named Pat");
}

TEST_F(GameLinkTest, ASecondCallerIsToldTheHostIsBusy) {
  CallAndName("Pat");
  ClientLinkRecorder secondEvents;
  ClientLink second(net, secondEvents, times);
  second.Call("127.0.0.1", port, "Kim");
  net.Pump();
  // The second caller gets his answer without the first being touched: the host keeps Pat's name
  // and stays Named.
  EXPECT_EQ(secondEvents.log, std::vector<std::string>{"busy"});
  EXPECT_EQ(host->CallerName(), "Pat");
  EXPECT_EQ(host->state(), HostLink::State::Named);
  // Still so once the call is accepted.
  host->Accept();
  net.Pump();
  second.Call("127.0.0.1", port, "Kim");
  net.Pump();
  // The log was not cleared, so the second refusal stands beside the first. It also shows that a
  // client turned away as busy can call again.
  EXPECT_EQ(secondEvents.log, (std::vector<std::string>{"busy", "busy"}));
  EXPECT_EQ(clientEvents.log, std::vector<std::string>{"accepted"});
}

TEST_F(GameLinkTest, SilentConnectionsNeverKeepOutACallerWhoNamesHimself) {
  // The peers are held by pointer because the network keeps a reference to each one; a growing
  // vector of plain objects would move them and leave those references dangling.
  std::vector<std::unique_ptr<RawLinkPeer>> silent;
  for (int k = 0; k < 20; ++k) {
    silent.push_back(std::make_unique<RawLinkPeer>());
    silent.back()->pending = net.Connect("127.0.0.1", port, *silent.back());
  }
  net.Pump();
  // Twenty connections were made, yet the host holds no more than waitingCallers of those that
  // have not given a name.
  EXPECT_LE(host->WaitingCallers(), times.waitingCallers);
  CallAndName("Pat");
  EXPECT_EQ(hostEvents.log, std::vector<std::string>{"named Pat"});
  EXPECT_EQ(client->state(), ClientLink::State::Identified);
  // The silent ones are all gone: the oldest made room, the rest were told the host is busy.
  EXPECT_EQ(host->WaitingCallers(), 0u);
  for (const auto& peer : silent) EXPECT_TRUE(peer->closed);
  // One that connects and names itself only after the caller is busy is told so too.
  ClientLinkRecorder lateEvents;
  ClientLink late(net, lateEvents, times);
  late.Call("127.0.0.1", port, "Kim");
  net.Pump();
  EXPECT_EQ(lateEvents.log, std::vector<std::string>{"busy"});
}

TEST_F(GameLinkTest, ACallerGivenTheGameThatNeverSetsItUpIsClosedAndTheHostListensAgain) {
  RawLinkPeer caller;
  caller.pending = net.Connect("127.0.0.1", port, caller);
  net.Pump();
  caller.Send(HereIsMyNameMessage("Mute"));
  net.Pump();
  host->Accept();
  host->SendGame(MakeMessage(MessageKind::GameComing));
  net.Pump();
  EXPECT_EQ(host->state(), HostLink::State::GameSent);
  // The wait is 30 seconds, as the message below says. At 30 - 1 = 29 the host still waits in
  // GameSent; two more seconds make 31, and the next Tick closes the caller and listens again.
  net.Advance(times.gameReadyWait - 1s);
  host->Tick();
  EXPECT_EQ(host->state(), HostLink::State::GameSent);
  net.Advance(2s);
  host->Tick();
  net.Pump();
  EXPECT_EQ(hostEvents.log.back(),
            "lost The caller did not set up the game within 30 seconds; the connection was closed.");
  EXPECT_TRUE(caller.closed);
  EXPECT_EQ(host->state(), HostLink::State::Listening);
  CallAndName("Pat");
  EXPECT_EQ(hostEvents.log.back(), "named Pat");
}

TEST_F(GameLinkTest, AHostThatAnswersAndNeverAsksTheNameIsNamedAsSuch) {
  RawLinkPeer fakeHost;
  std::string error;
  // The listener stays in a local variable because its port is needed for the call. The fake host
  // accepts the connection but sends nothing, so the client never gets an ID-REQUEST.
  auto listener = net.Listen("", 0, fakeHost, error);
  client->Call("127.0.0.1", listener->Port(), "Pat");
  net.Pump();
  net.Advance(times.connectWait + 1s);
  client->Tick();
  net.Pump();
  // The connection was made, so this counts as a lost link and not as a failed call: LinkLost
  // reports it, where an address that never answers goes to CallFailed.
  EXPECT_EQ(clientEvents.log,
            std::vector<std::string>{"lost The computer at 127.0.0.1 answered but did not take the call within 20 "
                                     "seconds."});
  EXPECT_TRUE(fakeHost.closed);
}

TEST_F(GameLinkTest, GameMessagesBeforeTheAcceptChangeNothing) {
  // At the host: only the caller's name counts before Accept.
  RawLinkPeer caller;
  caller.pending = net.Connect("127.0.0.1", port, caller);
  net.Pump();
  // These are valid kinds that come too early. They are passed over without breaking the link, so
  // the name sent after them on the same connection is still taken.
  for (MessageKind k : {MessageKind::Offense, MessageKind::Timeout, MessageKind::GameReady, MessageKind::Chat,
                        MessageKind::Lineup})
    caller.Send(MakeMessage(k));
  caller.Send(HereIsMyNameMessage("Pat"));
  // Giving a name is not enough either: GAME-READY before Accept leaves the host in Named and
  // reports nothing.
  caller.Send(MakeMessage(MessageKind::GameReady));
  net.Pump();
  EXPECT_EQ(hostEvents.log, std::vector<std::string>{"named Pat"});
  EXPECT_TRUE(hostEvents.messages.empty());
  EXPECT_EQ(host->state(), HostLink::State::Named);

  // At the client: GAME-COMING counts only after CALLACCEPTED.
  RawLinkPeer fakeHost;
  std::string error;
  auto listener = net.Listen("", 0, fakeHost, error);
  client->Call("127.0.0.1", listener->Port(), "Pat");
  net.Pump();
  fakeHost.Send(MakeMessage(MessageKind::IdRequest));
  net.Pump();
  EXPECT_EQ(fakeHost.Text().substr(0, 20), "HERE IS MY NAME     ");
  fakeHost.Send(MakeMessage(MessageKind::GameComing));
  fakeHost.Send(MakeMessage(MessageKind::PlayBox));
  fakeHost.Send(ChatMessage("too early"));
  net.Pump();
  // An empty log shows two things: the early messages were not handed on, and they did not cost
  // the client its link.
  EXPECT_TRUE(clientEvents.log.empty());
  EXPECT_TRUE(clientEvents.messages.empty());
  EXPECT_EQ(client->state(), ClientLink::State::Identified);
}

TEST_F(GameLinkTest, UnreadableDataClosesTheLinkWithTheMessage) {
  CallAndName("Pat");
  host->Accept();
  net.Pump();
  // The client's side: a raw host speaks junk.
  RawLinkPeer fakeHost;
  std::string error;
  auto listener = net.Listen("", 0, fakeHost, error);
  ClientLinkRecorder events;
  ClientLink other(net, events, times);
  other.Call("127.0.0.1", listener->Port(), "Pat");
  net.Pump();
  // The name is in lower case and padded with blanks to a full 20-byte header. Names are matched
  // exactly, so this is unreadable at once and needs no waiting.
  fakeHost.Send(Bytes{'o', 'f', 'f', 'e', 'n', 's', 'e', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
  net.Pump();
  EXPECT_EQ(events.log, std::vector<std::string>{std::string("lost ") + kUnreadableData});
  EXPECT_TRUE(fakeHost.closed);

  // The host's side: the accepted client stalls in the middle of a message.
  RawLinkPeer rawClient;
  HostLinkRecorder hostSide;
  HostLink otherHost(net, hostSide, times);
  ASSERT_TRUE(otherHost.Listen("", 0, error));
  rawClient.pending = net.Connect("127.0.0.1", otherHost.Port(), rawClient);
  net.Pump();
  rawClient.Send(HereIsMyNameMessage("Raw"));
  net.Pump();
  otherHost.Accept();
  // Five bytes are less than a header, so the host cannot tell yet whether they are good. Only the
  // time without the rest condemns them, and the Tick after 61 seconds reports the stall.
  rawClient.Send(Bytes{'C', 'H', 'A', 'T', ' '});
  net.Pump();
  net.Advance(61s);
  otherHost.Tick();
  net.Pump();
  EXPECT_EQ(hostSide.log.back(), std::string("lost ") + kPeerStalled);
  EXPECT_TRUE(rawClient.closed);
  EXPECT_EQ(otherHost.state(), HostLink::State::Listening);
}

TEST_F(GameLinkTest, AFloodIsTakenInTurnsThatLetOtherWorkRun) {
  CallAndName("Pat");
  host->Accept();
  net.Pump();
  // All 5000 messages are joined into one Send, so that they arrive together and the client has to
  // divide the work itself.
  Bytes burst;
  for (int i = 0; i < 5000; ++i) {
    const Bytes m = MakeMessage(MessageKind::Scoreboard);
    burst.insert(burst.end(), m.begin(), m.end());
  }
  host->Send(burst);
  net.PumpOnce();  // the burst arrives: one turn of messages only
  EXPECT_EQ(clientEvents.messages.size(), times.messagesPerTurn);
  std::size_t seenByOtherWork = 0;
  // This task is queued while messages are still waiting. It must get its turn before the last of
  // them is delivered, so the count it sees has to be below 5000.
  net.Post([&] { seenByOtherWork = clientEvents.messages.size(); });
  net.Pump();
  EXPECT_EQ(clientEvents.messages.size(), 5000u);
  EXPECT_LT(seenByOtherWork, 5000u);
  EXPECT_TRUE(client->Accepted());
}

// The resident size of this process, in bytes.
std::size_t ResidentBytes() {
  // Reads the Linux process status file. When the line is not there the test is marked as failed
  // and 0 is returned.
  std::ifstream status("/proc/self/status");
  std::string line;
  // The line holds a label, blanks, a number and "kB". Dropping the six characters of "VmRSS:"
  // leaves a text whose leading blanks stoull skips and whose unit it ignores, so 20480 kB gives
  // 20480 * 1024 = 20971520.
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  ADD_FAILURE() << "no VmRSS in /proc/self/status";
  return 0;
}

// Counts what it is handed, keeping nothing.
struct CountingHost : HostLinkEvents {
  std::size_t messages = 0;
  // Holds the last reason given, and empty means the link still stands. A test that goes on with
  // another peer must clear it.
  std::string lost;
  void CallerNamed(const std::string&) override {}
  void CallerLeft(const std::string&) override {}
  void OpponentLost(const std::string& message) override { lost = message; }
  void GameReady() override {}
  void MessageReceived(const Frame&) override { ++messages; }
};
// Stores no frames, so the memory measured is not raised by the recorder itself.
struct CountingClient : ClientLinkEvents {
  std::size_t messages = 0;
  std::string lost;
  void CallFailed(const std::string&) override {}
  void CallAccepted() override {}
  void CallDeclined() override {}
  void GameComing(const Frame&) override {}
  void LinkLost(const std::string& message) override { lost = message; }
  void MessageReceived(const Frame&) override { ++messages; }
};

// Joins as many whole copies as fit into the given size and never cuts one. A 270-byte line-up in
// 262144 bytes goes in 970 times, which makes 261900. The message must not be empty, or the loop
// would never end.
Bytes Repeated(const Bytes& message, std::size_t bytes) {
  Bytes out;
  out.reserve(bytes);
  while (out.size() + message.size() <= bytes) out.insert(out.end(), message.begin(), message.end());
  return out;
}

TEST(GameLinkFlood, WhateverAPeerSendsTheMemoryStaysBoundedAndTheLinkSaysWhy) {
  constexpr std::size_t kLimit = 100u << 20;
  // The highest value seen over both halves of the test. It is never reset, so the single check at
  // the end covers host and client.
  std::size_t most = ResidentBytes();
  const auto measure = [&] { most = std::max(most, ResidentBytes()); };

  // The host: an accepted opponent sends 200 MB of line-ups as fast as they are taken, then
  // one burst bigger than any stream of messages, then chat lines faster than anyone types.
  {
    MemoryNetwork net;
    CountingHost events;
    HostLink host(net, events);
    std::string error;
    ASSERT_TRUE(host.Listen("", 0, error));
    RawLinkPeer opponent;
    opponent.pending = net.Connect("127.0.0.1", host.Port(), opponent);
    net.Pump();
    opponent.Send(HereIsMyNameMessage("Flood"));
    net.Pump();
    host.Accept();
    net.Pump();
    const Bytes chunk = Repeated(MakeMessage(MessageKind::Lineup), 256 * 1024);
    std::size_t sent = 0;
    // Pumping after each chunk lets the host keep up, so the total may be huge without the link
    // being closed. The loop runs 801 times and sends 801 * 970 = 776970 line-ups.
    for (; sent < (200u << 20); sent += chunk.size()) {
      opponent.Send(chunk);
      net.Pump();
      // True for the first chunk at or past each multiple of 16 MB, so the memory is read 13 times
      // and not after all 801 chunks.
      if (sent % (16u << 20) < chunk.size()) measure();
    }
    EXPECT_EQ(events.lost, "");
    EXPECT_EQ(events.messages, sent / 270);

    // Rounded down to whole messages, this is still more than kMostHeld, by 1 to 270 bytes. It
    // goes out in one Send, so the host has no chance to work it off in between.
    opponent.Send(Repeated(MakeMessage(MessageKind::Lineup), kMostHeld + 270));
    net.Pump();
    measure();
    EXPECT_EQ(events.lost, kPeerSentTooMuch);
    EXPECT_TRUE(opponent.closed);

    // Chat: a burst of lines is taken, a steady rate too, a flood of them is not.
    RawLinkPeer chatter;
    chatter.pending = net.Connect("127.0.0.1", host.Port(), chatter);
    net.Pump();
    chatter.Send(HereIsMyNameMessage("Chatter"));
    net.Pump();
    host.Accept();
    // The reason from the first opponent is still there and would spoil the check after the steady
    // chat.
    events.lost.clear();
    const LinkTimes times;
    const std::size_t before = events.messages;
    for (int second = 0; second < 100; ++second) {
      for (int k = 0; k < static_cast<int>(times.chatPerSecond); ++k) chatter.Send(ChatMessage("steady"));
      net.Pump();
      // Moving the clock a second after each batch keeps the rate at exactly chatPerSecond. The
      // flood below never advances it, so all its lines fall into the same moment.
      net.Advance(1s);
    }
    EXPECT_EQ(events.lost, "");
    EXPECT_EQ(events.messages - before, 100 * static_cast<std::size_t>(times.chatPerSecond));
    // The peer learns of the close only through a Pump, hence one for every hundred lines. The
    // upper bound ends the loop even if the host never closes.
    for (int k = 0; k < 100000 && !chatter.closed; ++k) {
      chatter.Send(ChatMessage("flood"));
      if (k % 100 == 0) net.Pump();
    }
    net.Pump();
    EXPECT_EQ(events.lost, kPeerSentTooMuch);
    EXPECT_TRUE(chatter.closed);
  }

  // The client: a host sends 200 MB of scoreboards, then too much at once.
  {
    MemoryNetwork net;
    CountingClient events;
    ClientLink client(net, events);
    RawLinkPeer hostile;
    std::string error;
    auto listener = net.Listen("", 0, hostile, error);
    client.Call("127.0.0.1", listener->Port(), "Pat");
    net.Pump();
    hostile.Send(MakeMessage(MessageKind::IdRequest));
    // Both messages go out before the client has answered the first; it handles them in order,
    // names itself and then counts as accepted.
    hostile.Send(MakeMessage(MessageKind::CallAccepted));
    net.Pump();
    ASSERT_TRUE(client.Accepted());
    const Bytes chunk = Repeated(MakeMessage(MessageKind::Scoreboard), 256 * 1024);
    std::size_t sent = 0;
    for (; sent < (200u << 20); sent += chunk.size()) {
      hostile.Send(chunk);
      net.Pump();
      if (sent % (16u << 20) < chunk.size()) measure();
    }
    EXPECT_EQ(events.lost, "");
    EXPECT_EQ(events.messages, sent / 87);
    // The same overshoot as for the host, with the 87 bytes of a scoreboard.
    hostile.Send(Repeated(MakeMessage(MessageKind::Scoreboard), kMostHeld + 87));
    net.Pump();
    measure();
    EXPECT_EQ(events.lost, kPeerSentTooMuch);
    EXPECT_TRUE(hostile.closed);
  }
  EXPECT_LT(most, kLimit) << "resident size reached " << (most >> 20) << " MB";
}

TEST_F(GameLinkTest, ALostCallerOrOpponentIsReported) {
  CallAndName("Pat");
  client->Cancel();
  net.Pump();
  // Before Accept the host reports CallerLeft with an empty message; after it, the same Cancel is
  // reported as a lost opponent with a reason.
  EXPECT_EQ(hostEvents.log.back(), "left ");
  EXPECT_EQ(host->state(), HostLink::State::Listening);

  CallAndName("Pat");
  host->Accept();
  net.Pump();
  client->Cancel();
  net.Pump();
  EXPECT_EQ(hostEvents.log.back(), std::string("lost ") + kOpponentDisconnected);
}

}  // namespace
}  // namespace tolvane

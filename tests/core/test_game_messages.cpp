// The messages of the game link: headers and simple bodies, and the receiver that cuts the
// stream into whole messages, against valid streams cut anywhere and against hostile ones.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/network/chat_log.hpp"
#include "core/network/game_messages.hpp"
#include "core/network/message_receiver.hpp"

namespace tolvane {
namespace {

std::string FrameString(const Bytes& b) { return std::string(b.begin(), b.end()); }
// A plain literal ends at its first zero byte. A header with a zero inside must come as a
// std::string of given length, as one case below does.
Bytes FrameBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(GameMessages, HeadersAreTheExactNameAndBlanks) {
  EXPECT_EQ(FrameString(MakeMessage(MessageKind::IdRequest)), "ID-REQUEST          ");
  EXPECT_EQ(FrameString(MakeMessage(MessageKind::ClientClockUp)), "CLIENTclockup       ");
  EXPECT_EQ(FrameString(MakeMessage(MessageKind::GameDone)), "GAMEDONE            ");
  EXPECT_EQ(MakeMessage(MessageKind::GameComing).size(), 160860u);

  // The expected kind is empty wherever the header is not a known name, in its exact case,
  // starting at the first byte and followed by nothing but blanks.
  struct Case {
    std::string header;
    std::optional<MessageKind> kind;
  };
  const std::vector<Case> cases = {
      {"GAMEDONE            ", MessageKind::GameDone},
      {"CLIENTclockup       ", MessageKind::ClientClockUp},
      {"CLIENTCLOCKUP       ", std::nullopt},
      {"offense             ", std::nullopt},
      {"OFFENSE             ", MessageKind::Offense},
      {" OFFENSE            ", std::nullopt},
      {"OFFENSEX            ", std::nullopt},
      {std::string("OFFENSE\0            ", 20), std::nullopt},
      {"                    ", std::nullopt},
      {"MSGZORL             ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOfHeader(FrameBytes(c.header)), c.kind) << c.header;
  EXPECT_EQ(KindOfHeader(FrameBytes("GAMEDONE")), std::nullopt);  // no header before 20 bytes
}

TEST(GameMessages, TheCallersNameAndChatLinesAreCutToTheirFields) {
  // The field holds 25 characters after the 20 of the header, 45 in all, so the last two letters
  // of this name are lost.
  const Bytes name = HereIsMyNameMessage("Patricia Alexandra Whitmore");  // 27 characters
  ASSERT_EQ(name.size(), 45u);
  EXPECT_EQ(FrameString(name), "HERE IS MY NAME     Patricia Alexandra Whitmo");
  const std::string thirty(30, 'N');
  const Bytes cut = HereIsMyNameMessage(thirty);
  EXPECT_EQ(FrameString(cut).substr(20), std::string(25, 'N'));
  EXPECT_EQ(CallerNameOf(cut), std::string(25, 'N'));
  EXPECT_EQ(CallerNameOf(HereIsMyNameMessage("")), "");

  std::string line;
  // Letters that differ from place to place show that the first 60 are kept: 75 go in, and 20 + 60
  // = 80 bytes come out.
  for (int i = 0; i < 75; ++i) line += static_cast<char>('a' + i % 26);
  const Bytes chat = ChatMessage(line);
  ASSERT_EQ(chat.size(), 80u);
  EXPECT_EQ(FrameString(chat).substr(0, 20), "CHAT                ");
  EXPECT_EQ(ChatTextOf(chat), line.substr(0, 60));
  EXPECT_EQ(ChatTextOf(ChatMessage("  End Of The 1st Half.  ")), "End Of The 1st Half.");
  // Each control character turns into one blank, so the carriage return and line feed leave two.
  // Blanks at the ends are dropped, those inside stay.
  EXPECT_EQ(ChatTextOf(ChatMessage("bell\a and\r\nreturn")), "bell  and  return");
}

// A valid message of `kind` with a body of random bytes.
Bytes RandomGameMessage(MessageKind kind, std::mt19937& rng) {
  // The body is the full length less the header, for an update 2485 - 20 = 2465 bytes. Random
  // bytes may look like blanks or names, so the receiver can find the end only by the length of
  // the kind.
  Bytes body(MessageLength(kind) - kHeaderLength);
  for (Byte& b : body) b = static_cast<Byte>(rng());
  return MakeMessage(kind, body);
}

TEST(MessageReceiver, ValidMessagesCutIntoSmallPiecesComeOutExactlyAsSent) {
  std::mt19937 rng(20261217);
  const auto t0 = LinkClock::now();
  for (const LinkSide side : {LinkSide::Host, LinkSide::Client}) {
    std::vector<Frame> sent;
    Bytes stream;
    for (int round = 0; round < 3; ++round)
      for (const MessageKindInfo& info : MessageKinds()) {
        // A kind that this side does not take would break the receiver, so it is left out of the
        // valid stream.
        if (!ReceivedBy(side, info.kind)) continue;
        Bytes m = RandomGameMessage(info.kind, rng);
        stream.insert(stream.end(), m.begin(), m.end());
        // The message is moved only after its bytes were copied into the stream; the other way
        // round the stream would get nothing.
        sent.push_back({info.kind, std::move(m)});
      }
    MessageReceiver receiver(side);
    std::vector<Frame> received;
    std::size_t at = 0;
    while (at < stream.size()) {
      // Pieces of 1 to 7 bytes, cut to what is left, so each header is split over several pieces.
      // The fixed seed makes a failure repeat.
      const std::size_t n = std::min<std::size_t>(1 + rng() % 7, stream.size() - at);
      receiver.Append(std::span<const Byte>(stream).subspan(at, n), t0);
      at += n;
      while (std::optional<Frame> f = receiver.Next(t0)) received.push_back(std::move(*f));
      ASSERT_FALSE(receiver.Broken());
    }
    ASSERT_EQ(received.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(received[i].kind, sent[i].kind) << i;
      // Compared inside EXPECT_TRUE so that a mismatch does not print bodies of up to 160860
      // bytes.
      EXPECT_TRUE(received[i].bytes == sent[i].bytes) << i;
    }
    EXPECT_EQ(receiver.Buffered(), 0u);
  }
}

TEST(MessageReceiver, AnUpdateInThreePiecesComesOnceAfterTheThird) {
  std::mt19937 rng(7);
  const Bytes update = RandomGameMessage(MessageKind::Update, rng);
  ASSERT_EQ(update.size(), 2485u);
  MessageReceiver receiver(LinkSide::Client);
  const auto t0 = LinkClock::now();
  const std::span<const Byte> all(update);
  // Fifteen bytes are not yet a header. The next 1000 complete it but make only 1015 of 2485, and
  // the last 1470 finish the message.
  receiver.Append(all.subspan(0, 15), t0);
  EXPECT_FALSE(receiver.Next(t0));
  receiver.Append(all.subspan(15, 1000), t0);
  EXPECT_FALSE(receiver.Next(t0));
  receiver.Append(all.subspan(1015), t0);
  const std::optional<Frame> f = receiver.Next(t0);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->kind, MessageKind::Update);
  EXPECT_FALSE(receiver.Next(t0));
}

TEST(MessageReceiver, TwoMessagesTogetherAndStrayBlanksBeforeOne) {
  Bytes stream = FrameBytes("    ");  // the client passes over blanks between messages
  for (const Bytes& m : {MakeMessage(MessageKind::ClockDone), ChatMessage("hello")})
    stream.insert(stream.end(), m.begin(), m.end());
  MessageReceiver receiver(LinkSide::Client);
  const auto t0 = LinkClock::now();
  receiver.Append(stream, t0);
  // Both messages came in one Append, yet each Next hands over just one, in the order sent.
  EXPECT_EQ(receiver.Next(t0)->kind, MessageKind::ClockDone);
  EXPECT_EQ(receiver.Next(t0)->kind, MessageKind::Chat);
  EXPECT_FALSE(receiver.Next(t0));
  EXPECT_FALSE(receiver.Broken());
}

TEST(MessageReceiver, WhatNoPeerSendsBreaksTheLinkAndHandsOverNothing) {
  std::mt19937 rng(99);
  Bytes junk(300000);
  // The values run from 33 to 122, so there is no blank among them that could be passed over or
  // taken for padding.
  for (Byte& b : junk) b = static_cast<Byte>('!' + rng() % 90);
  const Bytes chat = ChatMessage("short");
  // 50 bytes of chat and the 20 of GAMEDONE make 70, ten short of a chat message. The receiver
  // takes the second header as part of the first body and waits for the rest, so only the stall
  // limit exposes it.
  Bytes shortThenAnother(chat.begin(), chat.begin() + 50);
  for (Byte b : MakeMessage(MessageKind::GameDone)) shortThenAnother.push_back(b);
  Bytes cut(chat.begin(), chat.begin() + 30);
  const Bytes setup = MakeMessage(MessageKind::GameComing);

  struct Case {
    const char* what;
    LinkSide side;
    Bytes stream;
  };
  const std::vector<Case> cases = {
      {"unknown name", LinkSide::Host, FrameBytes("MSGZORL             and more")},
      {"unknown name", LinkSide::Client, FrameBytes("MSGZORL             and more")},
      {"lower case", LinkSide::Host, FrameBytes("offense             " + std::string(431, 'x'))},
      {"upper-case clock-up", LinkSide::Host, FrameBytes("CLIENTCLOCKUP       ")},
      {"set-up to the host", LinkSide::Host, MakeMessage(MessageKind::GameComing)},
      {"call to the client", LinkSide::Client, MakeMessage(MessageKind::Offense)},
      {"short then another", LinkSide::Host, shortThenAnother},
      {"short then another", LinkSide::Client, shortThenAnother},
      {"cut message", LinkSide::Client, cut},
      {"junk", LinkSide::Host, junk},
      {"junk", LinkSide::Client, junk},
      {"header stalled", LinkSide::Client, FrameBytes("GAME-COM")},
      {"message stalled", LinkSide::Client, Bytes(setup.begin(), setup.begin() + 100000)},
  };
  // Bad headers break the receiver in the first round of Next. The cut streams look fine until the
  // clock passes the 60 seconds, so the count goes on over both rounds.
  for (const Case& c : cases) {
    MessageReceiver receiver(c.side, std::chrono::seconds(60));
    const auto t0 = LinkClock::now();
    receiver.Append(c.stream, t0);
    int handed = 0;
    while (receiver.Next(t0)) ++handed;
    // Whatever waits for the rest of a message waits no longer than the stall limit.
    receiver.CheckStall(t0 + std::chrono::seconds(61));
    while (receiver.Next(t0 + std::chrono::seconds(61))) ++handed;
    EXPECT_EQ(handed, 0) << c.what;
    EXPECT_TRUE(receiver.Broken()) << c.what;
    // Breaking also drops what was held, so a broken link keeps no memory, and even a valid
    // message appended later is not taken.
    EXPECT_EQ(receiver.Buffered(), 0u) << c.what;
    receiver.Append(MakeMessage(MessageKind::ClockEnabled), t0);
    EXPECT_FALSE(receiver.Next(t0)) << c.what << ": a broken receiver takes nothing more";
  }
}

TEST(MessageReceiver, AnUnfinishedMessageWaitsUpToTheStallLimit) {
  MessageReceiver receiver(LinkSide::Host, std::chrono::seconds(5));
  const auto t0 = LinkClock::now();
  const Bytes chat = ChatMessage("waiting");
  receiver.Append(std::span<const Byte>(chat).first(40), t0);
  // Exactly 5 seconds is still within the limit; the message may be completed at that moment and
  // is handed over.
  receiver.CheckStall(t0 + std::chrono::seconds(5));
  EXPECT_FALSE(receiver.Broken());
  receiver.Append(std::span<const Byte>(chat).subspan(40), t0 + std::chrono::seconds(5));
  EXPECT_TRUE(receiver.Next(t0 + std::chrono::seconds(5)));
  receiver.CheckStall(t0 + std::chrono::seconds(60));
  EXPECT_FALSE(receiver.Broken()) << "nothing held, nothing stalled";
}

TEST(ChatLog, KeepsTheNewest500LinesAndBeepsAtMostOnceASecond) {
  ChatLog log;
  const auto t0 = LinkClock::now();
  int beeps = 0;
  // The lines come 1 ms apart, from 1 to 10000 ms. Beeps fall at 1, 1001 and so on up to 9001,
  // which makes ten; the next would be due at 10001. Of the lines, 10000 - 500 + 1 = 9501 is the
  // oldest kept.
  for (int i = 1; i <= 10000; ++i)
    beeps += log.AddReceived("line " + std::to_string(i), t0 + std::chrono::milliseconds(i)) ? 1 : 0;
  EXPECT_EQ(log.Lines().size(), 500u);
  EXPECT_EQ(log.Lines().front(), ">line 9501");
  EXPECT_EQ(log.Lines().back(), ">line 10000");
  EXPECT_EQ(beeps, 10);
  log.AddSent("hello");
  EXPECT_EQ(log.Lines().back(), ">hello");
}

}  // namespace
}  // namespace tolvane
